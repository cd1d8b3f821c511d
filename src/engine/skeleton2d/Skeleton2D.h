#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector4.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/skeleton2d/Skeleton2DState.h"

namespace Vantor {

/// Poses a skeleton from its animation state and writes it as one mesh into the object's
/// `MeshFilter`, drawn by the object's `MeshRenderer` (both added when missing): a submesh for
/// each run of slots on one atlas page, in draw order, with the page's material or its
/// replacement from the material-override map.
///
/// Each frame it advances its state by the frame's time times `timeScale` and refreshes the
/// mesh; `Update(delta)` and `RefreshMesh()` do the same on demand.
class Skeleton2D final : public Behaviour {
public:
    static void Describe(TypeBuilder<Skeleton2D>& type);
    ~Skeleton2D() override;

    Skeleton2DData* skeletonData() const { return m_Data.Get(); }
    /// Replaces the skeleton: a fresh state, the setup pose, and the stored animation started.
    void SetSkeletonData(Skeleton2DData* data);
    Skeleton2DState* state() const { return m_State.Get(); }

    /// The animation on track 0; writing a different name starts it there with `loop`.
    std::string AnimationName() const;
    void SetAnimationName(const std::string& name);
    bool loop = true;
    float timeScale = 1;

    /// The colour that every slot is multiplied by.
    Color color() const noexcept { return m_Color; }
    void SetColor(Color color);
    SpriteMaskInteraction maskInteraction() const;
    void SetMaskInteraction(SpriteMaskInteraction interaction);

    /// Draws `replacement` wherever the skeleton would draw `original`.
    void SetMaterialOverride(Material* original, Material* replacement);
    void RemoveMaterialOverride(Material* original);
    void ClearMaterialOverrides();
    Material* GetMaterialOverride(Material* original) const;
    int materialOverrideCount() const noexcept { return static_cast<int>(m_Overrides.size()); }

    /// Moves the state on by `delta` seconds (times `timeScale`) and poses the bones.
    void Update(float delta);
    /// Writes the current pose into the mesh.
    void RefreshMesh();

    /// The world position of a bone in the skeleton's own space after the last pose.
    Vector2 GetBonePosition(const std::string& bone) const;
    /// The rotation of a bone in degrees, in the skeleton's own space, after the last pose.
    float GetBoneRotation(const std::string& bone) const;

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    struct Local {
        float x, y, rotation, scaleX, scaleY;
    };
    struct World {
        float a, b, c, d, x, y;
    };
    struct SlotPose {
        Color color;
        int attachment;
    };
    void ResetPose();
    void Pose();
    void ApplyAnimation(const Skeleton2DTrackEntry& entry, float alpha, std::vector<Local>& bones,
                        std::vector<SlotPose>& slots) const;
    MeshRenderer* EnsureRenderer();
    int FindBoneOrThrow(const std::string& bone) const;
    void StartStoredAnimation();

    Ref<Skeleton2DData> m_Data;
    Ref<Skeleton2DState> m_State;
    std::string m_AnimationName;
    Color m_Color = Color::white;
    std::vector<std::pair<Ref<Material>, Ref<Material>>> m_Overrides;

    std::vector<Local> m_Locals;
    std::vector<Local> m_MixLocals;
    std::vector<World> m_World;
    std::vector<SlotPose> m_Slots;
    std::vector<SlotPose> m_MixSlots;

    Ref<Mesh> m_Mesh;
    std::vector<Vector4> m_UVs; ///< Wide already: the mesh keeps four components.
    std::vector<int> m_Triangles;
    std::vector<int> m_SubmeshEnds;
    std::vector<Ref<Material>> m_Materials;
};

} // namespace Vantor
