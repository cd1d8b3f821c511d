#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Renderer.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/skeleton2d/Skeleton2D.h"

namespace Vantor {

/// How a skeleton meets sprite masks.
enum class Rig2DMaskMarks { None = 0, Mask = 1, ReverseMask = 2 };
void Describe(TypeBuilder<Rig2DMaskMarks>& type);

/// Sits on a 2D skeleton and controls its animation (play, queue, pause, mix, speed) and its
/// look: grey-out and colour fill through the renderer's property block, sprite-mask
/// interaction, fading by height through an override material, and the render layer.
class Rig2DAnimationController final : public Behaviour {
public:
    static void Describe(TypeBuilder<Rig2DAnimationController>& type);
    ~Rig2DAnimationController() override;

    static constexpr const char* OVERRIDE_SHADER = "Shader Graphs/Sprite-PosY-LerpAlpha";

    bool hasExtraNake = false;
    std::string extraNake;
    Handle<Skeleton2D> skeletonAnimation;
    Handle<MeshRenderer> meshRenderer;

    void OpenAlphaChange(float height, float startY, float stepY);
    void CloseAlphaChange();
    void SetFill(float fillPhase, float r, float g, float b, float a);
    void CancelFill();
    void SetGray(float grayValue);
    void CancelGray();
    void SetMask();
    void SetReverseMask();
    void CancelMask();
    /// Kept for callers; it changes nothing.
    void SetMatStencil(float value);
    void SetMix(const std::string& from, const std::string& to, float duration);
    void PlayAnimation(const std::string& name, float startTime);
    void PauseAnimation(const std::string& name, float stopTime);
    float GetCurrentAnimationElapsedTime() const;
    std::string GetCurrentAnimationName() const;
    void PlayAnimations(const std::vector<std::string>& names);
    void SetRig2DSpeed(float speed);
    void ChangeLayer(int layer);
    void RevertLayer();

    bool isGray() const noexcept { return m_isGray; }
    bool isFilled() const noexcept { return m_setFill; }
    Rig2DMaskMarks maskMark() const noexcept { return m_maskMark; }
    float speed() const noexcept { return m_speed; }
    /// The height-alpha material while it is open; null otherwise.
    Material* overrideMaterial() const { return m_overrideMaterial.Get(); }
    /// Clears the mark and the interaction without refreshing the mesh.
    void ClearMaskMark();

    static int FillColorID();
    static int FillValueID();
    static int GrayPhaseID();
    static int StencilID();

private:
    void OnEnable() override;
    void OnDisable() override;
    Skeleton2D& Skeleton() const;
    MeshRenderer& Renderer() const;
    Material* OriginalMaterial();
    void ResetSpeed();

    Ref<Material> m_originalMaterial;
    Ref<Material> m_overrideMaterial;
    Ref<MaterialPropertyBlock> m_fillProperty;
    bool m_setFill = false;
    Ref<MaterialPropertyBlock> m_grayProperty;
    bool m_isGray = false;
    Rig2DMaskMarks m_maskMark = Rig2DMaskMarks::None;
    float m_speed = 1;
    int m_oldLayer = 0;
};

/// Sits on the parent of several skeletons and pushes one look to all their controllers (mask,
/// grey, fill, height alpha), only what changed, and sorts the group as one.
class Rig2DController final : public Behaviour {
public:
    static void Describe(TypeBuilder<Rig2DController>& type);

    void SetSortingOrder(int order);
    void SetSortingLayerName(const std::string& name);
    void SetSortingLayerID(int id);
    void SetMask();
    void SetReverseMask();
    void CancelMask();
    void SetGray(float value);
    void CancelGray();
    void SetFillPhase(float phase, float r, float g, float b);
    void CancelFill();
    void SetAlphaChangeData(float height, float startY, float stepY);
    void CancelAlpha(bool isDisable);
    void ChangeChildren();
    void DoAlpha(float alpha, float duration);
    /// Kept for callers; it changes nothing.
    void OnChangeLayer();
    void UpdateMask();
    void UpdateAlpha();
    void UpdateGray();
    void UpdateFill();

    /// The controllers it pushes to, found by the last update after `ChangeChildren`.
    const std::vector<Handle<Rig2DAnimationController>>& children() const noexcept {
        return m_rig2DAnimationController;
    }
    Rig2DMaskMarks maskMark() const noexcept { return m_maskMark; }
    bool isGray() const noexcept { return m_isGray; }
    bool isFilled() const noexcept { return m_setFill; }
    bool alphaChangeOpen() const noexcept { return m_alphaChangeOpen; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Refresh();
    SortingGroup& Group() const;

    Handle<SortingGroup> m_sortingGroup;
    std::vector<Handle<Rig2DAnimationController>> m_rig2DAnimationController;
    Rig2DMaskMarks m_maskMark = Rig2DMaskMarks::None;
    bool m_isGray = false;
    float m_grayValue = 1;
    bool m_setFill = false;
    Color m_fillColor = Color::white;
    float m_phaseValue = 0;
    bool m_alphaChangeOpen = false;
    float m_alphaHeight = 2000;
    float m_alphaStartY = 0;
    float m_alphaStepY = 1;
    bool m_isChildrenChange = false;
    bool m_isGrayDirty = false;
    bool m_isMaskDirty = false;
    bool m_isUpdateStencil = false;
    bool m_setFillDirty = false;
    bool m_isAlphaDirty = false;
};

/// Swaps a skeleton renderer's materials through the skeleton's material-override map.
class Rig2DRendererMaterialController final : public Object {
public:
    static void Describe(TypeBuilder<Rig2DRendererMaterialController>& type);
    Rig2DRendererMaterialController();

    void Init(Renderer* renderer);
    void SetMaterials(const std::vector<Ref<Material>>& materials);
    void Restore();
    void SetFloat(const std::string& name, float value);

private:
    Handle<Renderer> m_Renderer;
    Handle<Skeleton2D> m_Skeleton;
    std::vector<Ref<Material>> m_BaseMaterials;
    Ref<MaterialPropertyBlock> m_MaterialPropertyBlock;
};

} // namespace Vantor
