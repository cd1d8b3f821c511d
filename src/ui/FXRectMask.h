#pragma once

#include <vector>

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/UIBehaviour.h"
#include "engine/core/Matrix4x4.h"
#include "engine/gfx/Renderer.h"

namespace Vantor {

/// Clips the scene renderers below it (effects, sprites), which rectangle masks do not reach, to
/// the rectangle of the mask above it: their materials get "ENGINE_UI_CLIP_RECT", "_ClipRect" in
/// the canvas's space and "_ZQ_WorldToUISpace", the root canvas's world-to-local matrix.
class FXRectMask : public UIBehaviour, public IClippable {
public:
    static void Describe(TypeBuilder<FXRectMask>& type);
    ~FXRectMask() override;

    RectTransform* rectTransformOf();

    void RecalculateClipping() override;
    void Cull(const Rect& /*clipRect*/, bool /*validRect*/) override {}
    void SetClipRect(const Rect& clipRect, bool validRect) override;
    void SetClipSoftness(Vector4 /*softness*/) override {}
    /// Collects the renderers again, as after a child was loaded.
    void Refresh();
    void OnChildLoaded() { Refresh(); }

    bool clipEnabled() const noexcept { return m_ClipEnabled; }
    const std::vector<Handle<Renderer>>& subrenderers() const noexcept { return m_Subrenderers; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

public:
    void OnCanvasHierarchyChanged() override;
    void OnRectTransformDimensionsChange() override;

private:
    void Collect();
    void EnableRectClip(const Rect& clipRect);
    void DisableRectClip();
    void UpdateClipParent();
    /// The root canvas's world-to-local matrix; false (with a warning) where none applies.
    bool WorldToUISpace(Matrix4x4& matrix);

    Handle<RectTransform> m_RectTransform;
    Handle<RectMask2D> m_ParentMask;
    std::vector<Handle<Renderer>> m_Subrenderers;
    Rect m_LastClipRect;
    bool m_ClipEnabled = false;
};

} // namespace Vantor
