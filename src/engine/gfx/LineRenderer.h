#pragma once

#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Gradient.h"
#include "engine/gfx/Renderer.h"

namespace Vantor {

enum class LineAlignment { View = 0, TransformZ = 1 };
enum class LineTextureMode { Stretch = 0, Tile = 1 };

/// Draws a strip through points, facing the camera (or the transform's Z), with a width and a
/// colour along its length.
class LineRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<LineRenderer>& type);
    LineRenderer();

    int positionCount() const noexcept { return static_cast<int>(m_Positions.size()); }
    void SetPositionCount(int count);
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, Vector3 position);
    std::vector<Vector3> GetPositions() const { return m_Positions; }
    void SetPositions(const std::vector<Vector3>& positions);

    /// Points in world space, or in the transform's space.
    bool useWorldSpace = true;
    /// Joins the last point to the first.
    bool loop = false;
    LineAlignment alignment = LineAlignment::View;
    LineTextureMode textureMode = LineTextureMode::Stretch;
    /// Width along the line (0 at the start, 1 at the end), times the multiplier.
    AnimationCurve widthCurve;
    float widthMultiplier = 1.0f;
    Gradient colorGradient;

    float startWidth() const;
    void SetStartWidth(float width);
    float endWidth() const;
    void SetEndWidth(float width);
    Color startColor() const;
    void SetStartColor(Color color);
    Color endColor() const;
    void SetEndColor(Color color);

    Bounds localBounds() const override;
    Mesh* MeshForDraw(const Camera* camera) override;
    Matrix4x4 DrawMatrix() const override;

private:
    std::vector<Vector3> m_Positions;
    Ref<Mesh> m_Mesh;
};

} // namespace Vantor
