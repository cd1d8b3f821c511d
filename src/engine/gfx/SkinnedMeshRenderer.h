#pragma once

#include <vector>

#include "engine/gfx/Renderer.h"
#include "engine/reflect/Handle.h"

namespace Vantor {

class Transform;

enum class SkinQuality { Auto = 0, Bone1 = 1, Bone2 = 2, Bone4 = 4 };

/// Draws a mesh bent by bones and blend shapes. Each frame it is drawn, the vertices are moved
/// on the CPU: blend shapes first, then each vertex by up to four bones' transforms times their
/// bind poses.
class SkinnedMeshRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<SkinnedMeshRenderer>& type);

    Mesh* sharedMesh() const;
    void SetSharedMesh(Mesh* mesh);
    /// One per bind pose of the mesh; a missing or destroyed bone leaves its vertices in place.
    std::vector<Handle<Transform>> bones;
    Handle<Transform> rootBone;
    SkinQuality quality = SkinQuality::Auto;
    bool updateWhenOffscreen = false;

    /// 0 .. 100 per shape; `IndexError` outside the mesh's shapes.
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    Bounds localBounds() const override;
    /// Fixes the bounds in the renderer's own space, in place of the bent mesh's.
    void SetLocalBounds(const Bounds& bounds) { m_LocalBounds = bounds; }
    Mesh* MeshForDraw(const Camera* camera) override;
    /// Writes the bent mesh as it is now into `mesh`.
    void BakeMesh(Mesh* mesh);

private:
    void Skin(Mesh& out);

    Ref<Mesh> m_Mesh;
    Ref<Mesh> m_Skinned;
    std::vector<float> m_Weights;
    std::optional<Bounds> m_LocalBounds;
    int m_SkinnedFrame = -1;
};

} // namespace Vantor
