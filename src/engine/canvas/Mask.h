#pragma once

#include <vector>

#include "engine/canvas/Graphic.h"
#include "engine/core/Vector2Int.h"
#include "engine/gfx/RenderState.h"

namespace Vantor {

class Canvas;
class RectTransform;

/// Shared stencil variants of interface materials: one per material and stencil setting,
/// counted by their users.
class StencilMaterial {
public:
    static void Describe(TypeBuilder<StencilMaterial>& type);

    static Material* Add(Material* baseMaterial, int stencilID, StencilOp operation,
                         CompareFunction compareFunction, ColorWriteMask colorWriteMask,
                         int readMask = 255, int writeMask = 255);
    static void Remove(Material* customMaterial);
    static void ClearAll();
};

/// Hides everything below it outside its graphic's shape, through the stencil buffer; up to
/// eight masks nest.
class Mask : public UIBehaviour, public IMaterialModifier, public ICanvasRaycastFilter {
public:
    static void Describe(TypeBuilder<Mask>& type);

    bool showMaskGraphic() const noexcept { return m_ShowMaskGraphic; }
    void SetShowMaskGraphic(bool value);
    Graphic* graphic() const;
    bool MaskEnabled() const;

    Material* GetModifiedMaterial(Material* baseMaterial) override;
    bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) override;
    /// The stencil masks above a transform, not counting its own, up to its drawing canvas.
    static int StencilDepthAbove(const Transform* at);
    /// The material drawn after the children, which takes the mask's bit back off.
    Material* UnmaskMaterial() const noexcept { return m_UnmaskMaterial; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Dirty();

    Material* m_MaskMaterial = nullptr;
    Material* m_UnmaskMaterial = nullptr;
    bool m_ShowMaskGraphic = true;
};

/// Something that clips the clippables below it.
class IClipper {
public:
    static void Describe(TypeBuilder<IClipper>& type);
    virtual ~IClipper() = default;
    virtual void PerformClipping() = 0;
};

/// The rectangle masks, which the rebuild queue asks to clip after the layout.
class ClipperRegistry {
public:
    static void Describe(TypeBuilder<ClipperRegistry>& type);
    static void Register(IClipper* clipper);
    static void Unregister(IClipper* clipper);
    static void Cull();
};

/// Clips the graphics below it to its rectangle, less a padding on each side (left, bottom,
/// right, top), with soft edges, and culls those that lie wholly outside. No stencil is used,
/// so its children still batch.
class RectMask2D : public UIBehaviour, public IClipper, public ICanvasRaycastFilter {
public:
    static void Describe(TypeBuilder<RectMask2D>& type);
    ~RectMask2D() override;

    Vector4 padding() const noexcept { return m_Padding; }
    void SetPadding(Vector4 padding);
    /// The softness of the edges in canvas units, horizontal and vertical.
    Vector2Int softness() const noexcept { return m_Softness; }
    void SetSoftness(Vector2Int softness);
    /// The clip rectangle in its canvas's space.
    Rect canvasRect() const;
    Canvas* canvas() const;

    void AddClippable(IClippable* clippable);
    void RemoveClippable(IClippable* clippable);
    void PerformClipping() override;
    /// Passes the softness to the masked graphics; the interface kit gives each edge its own.
    virtual void UpdateClipSoftness();
    bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) override;

    /// The rectangle masks above a transform (itself included), nearest first.
    static RectMask2D* NearestAbove(const Transform* at);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override { m_ForceClip = true; }
    void OnCanvasHierarchyChanged() override { m_ForceClip = true; }

    /// The graphics that it masks.
    const std::vector<MaskableGraphic*>& maskableTargets() const noexcept {
        return m_MaskableTargets;
    }

private:
    Rect ClipRectIn(const Canvas& canvas) const;

    std::vector<MaskableGraphic*> m_MaskableTargets;
    std::vector<IClippable*> m_ClipTargets;
    Vector4 m_Padding;
    Vector2Int m_Softness;
    Rect m_LastClipRect;
    uint64_t m_SeenPoses = ~uint64_t(0);
    bool m_ForceClip = true;
    bool m_LastValid = false;
};

} // namespace Vantor
