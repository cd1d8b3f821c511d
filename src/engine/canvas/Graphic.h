#pragma once

#include <vector>

#include "engine/canvas/UIBehaviour.h"
#include "engine/canvas/VertexHelper.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector4.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/Handle.h"

namespace Vantor {

class Camera;
class Canvas;
class Material;
class Texture;
class Tweener;

/// Something drawn on a canvas: it builds a mesh in its rectangle's space when its vertices are
/// dirty, and hands the canvas its mesh, material and texture. Subclasses choose the mesh
/// (`OnPopulateMesh`), the material, the texture, the hit test and their preferred size.
class Graphic : public UIBehaviour, public ICanvasElement {
public:
    static void Describe(TypeBuilder<Graphic>& type);
    ~Graphic() override;

    /// The interface's shared default material.
    static Material* defaultGraphicMaterial();

    Color color() const noexcept { return m_Color; }
    virtual void SetColor(Color color);
    bool raycastTarget() const noexcept { return m_RaycastTarget; }
    void SetRaycastTarget(bool value) { m_RaycastTarget = value; }
    /// Insets of the hit area: left, bottom, right, top.
    Vector4 raycastPadding() const noexcept { return m_RaycastPadding; }
    void SetRaycastPadding(Vector4 value) { m_RaycastPadding = value; }

    /// The material drawn with: the one set, else `defaultMaterial`.
    virtual Material* material() const;
    virtual void SetMaterial(Material* material);
    virtual Material* defaultMaterial() const;
    /// The material after every material modifier on the object (masks) has changed it.
    virtual Material* materialForRendering();
    /// The texture drawn with; white when there is none.
    virtual Texture* mainTexture() const;

    /// The canvas it is drawn on: the nearest active one above it.
    Canvas* canvas() const;
    /// Its place in its canvas's drawing order; -1 when it is not drawn.
    int depth() const noexcept { return m_Depth; }

    virtual void SetAllDirty();
    virtual void SetLayoutDirty();
    virtual void SetVerticesDirty();
    virtual void SetMaterialDirty();
    /// Sizes the rectangle to what is shown, when that has a natural size.
    virtual void SetNativeSize() {}
    /// Whether a screen point hits it: every `ICanvasRaycastFilter` above it (up to a canvas
    /// that overrides sorting) must agree.
    virtual bool Raycast(Vector2 screenPoint, Camera* eventCamera);
    /// Builds the mesh now, without waiting for the rebuild queue.
    void UpdateGeometryNow() { UpdateGeometry(); }

    Rect GetPixelAdjustedRect() const;
    Vector2 PixelAdjustPoint(Vector2 point) const;

    /// Fades the colour to `target` over `duration` seconds; `useAlpha` and `useRGB` choose
    /// which channels move.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha,
                        bool useRGB = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    /// The rebuild queue's entry points.
    void Rebuild(CanvasUpdate update) override;
    bool IsDestroyedElement() const override { return !IsAlive(); }
    Component* ElementComponent() override { return this; }

    /// Raised after its layout, vertices or material were marked dirty.
    Event<void()> onDirtyLayout;
    Event<void()> onDirtyVertices;
    Event<void()> onDirtyMaterial;

    /// The mesh as the canvas draws it, in the rectangle's space.
    const std::vector<UIVertex>& MeshVertices() const noexcept { return m_Vertices; }
    const std::vector<int>& MeshIndices() const noexcept { return m_Indices; }
    /// Counts mesh rebuilds, so that the canvas can tell what changed.
    uint32_t GeometryVersion() const noexcept { return m_GeometryVersion; }
    /// Counts changes of what it is drawn with: material, texture, clip and culling.
    uint32_t MaterialVersion() const noexcept { return m_MaterialVersion; }
    /// The fade that `CrossFadeColor` adds over the colour.
    Color crossFadeColor() const noexcept { return m_FadeColor; }
    void SetCrossFadeColor(Color color);
    /// Whether a rectangle mask culls it now.
    bool IsCulled() const noexcept { return m_Culled; }
    void SetCulled(bool culled);
    /// The clip rectangle of the rectangle masks above it, in its canvas's space.
    bool HasClipRect() const noexcept { return m_HasClip; }
    Vector4 ClipRect() const noexcept { return m_ClipRect; }
    Vector4 ClipSoftness() const noexcept { return m_ClipSoftness; }
    /// Whether the softness is given per edge as 1 - 1 / v for a fade of v units (0: hard), as
    /// soft masks pass it, rather than in units.
    bool ClipSoftnessAsFractions() const noexcept { return m_ClipFractions; }
    /// The softness in units, as the canvas draws it.
    Vector4 ClipSoftnessInUnits() const noexcept;
    void SetClipRect(bool enabled, Vector4 rect, Vector4 softness, bool fractions = false);
    /// For the canvas: its place in the drawing order, and in the canvas's own list.
    void SetDepth(int depth) noexcept { m_Depth = depth; }
    int EntryIndex() const noexcept { return m_EntryIndex; }
    void SetEntryIndex(int index) noexcept { m_EntryIndex = index; }
    void ForgetCanvas();

protected:
    Graphic();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnRectTransformDimensionsChange() override;
    void OnCanvasHierarchyChanged() override;

    /// Fills the mesh: by default a quad over the pixel-adjusted rectangle in the colour.
    virtual void OnPopulateMesh(VertexHelper& helper);
    virtual void UpdateGeometry();
    virtual void UpdateMaterial();

    Ref<Material> m_Material;
    Color m_Color = Color::white;

private:
    void MarkCanvasDirty();

    std::vector<UIVertex> m_Vertices;
    std::vector<int> m_Indices;
    Vector4 m_RaycastPadding;
    Color m_FadeColor = Color::white;
    Vector4 m_ClipRect;
    Vector4 m_ClipSoftness;
    bool m_ClipFractions = false;
    Ref<Tweener> m_Fade;
    Canvas* m_Canvas = nullptr;
    uint32_t m_GeometryVersion = 0;
    uint32_t m_MaterialVersion = 0;
    uint64_t m_CanvasStamp = ~uint64_t(0);
    int m_Depth = -1;
    int m_EntryIndex = -1;
    bool m_RaycastTarget = true;
    bool m_VertsDirty = true;
    bool m_MaterialDirty = true;
    bool m_Culled = false;
    bool m_HasClip = false;
};

/// Something that changes the material a graphic draws with (a stencil mask).
class IMaterialModifier {
public:
    static void Describe(TypeBuilder<IMaterialModifier>& type);
    virtual ~IMaterialModifier() = default;
    virtual Material* GetModifiedMaterial(Material* baseMaterial) = 0;
};

/// Something that rectangle masks clip and cull.
class IClippable {
public:
    static void Describe(TypeBuilder<IClippable>& type);
    virtual ~IClippable() = default;
    virtual void RecalculateClipping() = 0;
    virtual void Cull(const Rect& clipRect, bool validRect) = 0;
    virtual void SetClipRect(const Rect& clipRect, bool validRect) = 0;
    virtual void SetClipSoftness(Vector4 softness) = 0;
};

/// A graphic that stencil masks and rectangle masks can hide.
class MaskableGraphic : public Graphic, public IMaterialModifier, public IClippable {
public:
    static void Describe(TypeBuilder<MaskableGraphic>& type);

    bool maskable() const noexcept { return m_Maskable; }
    void SetMaskable(bool value);
    /// Whether it stays visible where the masks hide it.
    bool isMaskingGraphic() const noexcept { return m_IsMaskingGraphic; }
    void SetIsMaskingGraphic(bool value);

    /// Raised when a rectangle mask starts or stops culling it.
    Event<void(bool)> onCullStateChanged;

    Material* GetModifiedMaterial(Material* baseMaterial) override;
    void RecalculateClipping() override;
    void RecalculateMasking();
    void Cull(const Rect& clipRect, bool validRect) override;
    void SetClipRect(const Rect& clipRect, bool validRect) override;
    void SetClipSoftness(Vector4 softness) override;
    /// Softness per edge (left, bottom, right, top) as 1 - 1 / v for a fade of v units.
    void SetClipSoftnessFractions(Vector4 softness);
    Material* materialForRendering() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnCanvasHierarchyChanged() override;

private:
    void UpdateClipParent();

    Handle<class RectMask2D> m_ParentMask;
    Material* m_MaskMaterial = nullptr;
    bool m_Maskable = true;
    bool m_IsMaskingGraphic = false;
    bool m_ValidClip = false;
};

} // namespace Vantor
