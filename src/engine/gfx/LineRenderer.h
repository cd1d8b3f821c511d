#pragma once

#include <span>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Gradient.h"
#include "engine/gfx/Renderer.h"

namespace Vantor {

enum class LineAlignment { View = 0, TransformZ = 1 };
enum class LineTextureMode { Stretch = 0, Tile = 1 };

/// Builds ribbons through points into reused buffers: the strips of lines, trails and particle
/// trails. Each point has a place along the ribbon from 0 to 1, which picks its width, its colour
/// and, when stretched, its texture coordinate.
class LineStrip {
public:
    struct Style {
        /// Width along the ribbon, times the multiplier; null is a width of 1.
        const AnimationCurve* width = nullptr;
        float widthMultiplier = 1.0f;
        /// Colour along the ribbon, times the tint; null is white.
        const Gradient* color = nullptr;
        Color tint = Color::white;
        LineAlignment alignment = LineAlignment::View;
        /// Where the camera is, in the points' space (view alignment).
        Vector3 eye{0.0f, 0.0f, -10.0f};
        /// The direction the ribbon faces, in the points' space (transform-Z alignment).
        Vector3 facing{0.0f, 0.0f, -1.0f};
        LineTextureMode textureMode = LineTextureMode::Stretch;
    };

    /// Empties the buffers, keeping their memory.
    void Clear();
    /// Appends a ribbon through `points`; `along` gives each point's place (empty: by distance,
    /// from the first point to the last). Fewer than two points add nothing.
    void Add(std::span<const Vector3> points, std::span<const float> along, const Style& style);
    /// Puts the buffers into `mesh` as its one submesh.
    void ApplyTo(Mesh& mesh) const;

    std::vector<Vector3> vertices;
    std::vector<Vector4> uvs;
    std::vector<Color> colors;
    std::vector<int> indices;

private:
    std::vector<float> m_Along;
};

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
    /// Drops the points that lie within `tolerance` of the chord between the points kept around
    /// them (recursively, keeping the farthest), on the positions as stored. The ends stay; a
    /// negative tolerance counts as 0.
    void Simplify(float tolerance);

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
    std::vector<Vector3> m_Points;
    std::vector<uint8_t> m_Keep;
    LineStrip m_Strip;
    Ref<Mesh> m_Mesh;
};

} // namespace Vantor
