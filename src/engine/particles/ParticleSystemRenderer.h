#pragma once

#include <vector>

#include "engine/gfx/LineRenderer.h"
#include "engine/gfx/Renderer.h"
#include "engine/reflect/Handle.h"

namespace Vantor {

class ParticleSystem;

enum class ParticleSystemRenderMode { Billboard = 0, Stretch = 1 };
/// The order particles are drawn in, back to front.
enum class ParticleSystemSortMode {
    None = 0,
    Distance = 1,
    OldestInFront = 2,
    YoungestInFront = 3
};

/// Draws the particles of the `ParticleSystem` beside it as quads facing the camera, or stretched
/// along their velocity, and their trails with `trailMaterial`. Its bounds are those of the live
/// particles, so culling and the order of transparent renderers follow them. The mesh is built
/// for each camera at draw time, into buffers kept from frame to frame.
class ParticleSystemRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<ParticleSystemRenderer>& type);
    ParticleSystemRenderer();

    ParticleSystemRenderMode renderMode = ParticleSystemRenderMode::Billboard;
    ParticleSystemSortMode sortMode = ParticleSystemSortMode::None;
    /// A stretched particle's length, in particle sizes, plus its speed times `velocityScale`.
    float lengthScale = 2.0f;
    float velocityScale = 0.0f;

    Material* trailMaterial() const;
    void SetTrailMaterial(Material* material);

    /// The soft round particle material that new renderers draw with: blended by alpha over
    /// what is behind.
    static Material* DefaultMaterial();

    Bounds localBounds() const override;
    Mesh* MeshForDraw(const Camera* camera) override;
    Matrix4x4 DrawMatrix() const override;

private:
    ParticleSystem* System() const;
    /// Sizes the trail buffers for `count` particles of a system of `capacity`.
    void ReserveTrails(size_t count, size_t capacity);
    /// Builds the trails into `m_Strip`, their vertices to follow the first `offset`.
    void AddTrails(const ParticleSystem& system, const LineStrip::Style& base, int offset);

    mutable Handle<ParticleSystem> m_System;
    Ref<Mesh> m_Mesh;
    std::vector<Vector4> m_UVs;
    std::vector<int> m_Quads;
    std::vector<int> m_TrailIndices;
    std::vector<uint32_t> m_Order;
    std::vector<float> m_Keys;
    std::vector<Vector3> m_TrailPoints;
    std::vector<float> m_TrailAlong;
    LineStrip m_Strip;
    size_t m_QuadsFilled = 0;
    size_t m_Reserved = 0;
    size_t m_TrailPointsReserved = 0;
    bool m_MeshHadTrails = false;
};

/// Leaves a ribbon behind its object: the object's world position, sampled once a frame after
/// the late updates, kept for `time` seconds. A `time` of the largest float or infinity keeps
/// every point; 0 or less draws nothing.
class TrailRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<TrailRenderer>& type);
    TrailRenderer();
    ~TrailRenderer() override;

    float time = 5.0f;
    float minVertexDistance = 0.1f;
    /// Width along the trail, 0 at the object and 1 at its oldest point, times the multiplier.
    AnimationCurve widthCurve;
    float widthMultiplier = 1.0f;
    Gradient colorGradient;
    LineAlignment alignment = LineAlignment::View;
    LineTextureMode textureMode = LineTextureMode::Stretch;
    /// Whether new points are added; old ones go on fading either way.
    bool emitting = true;

    /// Drops every point.
    void Clear();
    int positionCount() const noexcept { return static_cast<int>(m_Points.size() - m_First); }
    /// Point `index`, the oldest first; `IndexError` outside 0 to `positionCount` - 1.
    Vector3 GetPosition(int index) const;

    Bounds localBounds() const override;
    Mesh* MeshForDraw(const Camera* camera) override;
    Matrix4x4 DrawMatrix() const override { return Matrix4x4::identity; }

    /// Samples every enabled trail; the frame runs it after the late updates.
    static void SampleAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Sample(float now);
    void DropExpired(float now);

    std::vector<Vector3> m_Points;
    std::vector<float> m_Times;
    size_t m_First = 0;
    int m_Slot = -1;
    std::vector<Vector3> m_Draw;
    std::vector<float> m_Along;
    LineStrip m_Strip;
    Ref<Mesh> m_Mesh;
};

} // namespace Vantor
