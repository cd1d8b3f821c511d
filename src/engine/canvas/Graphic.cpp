/*
 * Keeps an interface element's mesh, material state and clip state, and tells its canvas when any
 * of them changed. Setters mark vertices, material or layout dirty and register the graphic with
 * the update registry. Rebuild then does the marked work at the PreRender step, raises a geometry
 * or material version and marks the drawing canvas dirty. Fade colour, culling and clip rect skip
 * the rebuild and raise a version directly. The maskable part adds stencil materials for masks
 * above, and joins the nearest rect mask, which clips and culls it.
 */
#include "engine/canvas/Graphic.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasUpdateRegistry.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectTransformUtility.h"
#include "engine/core/Log.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Vantor {

namespace {

// One scratch buffer serves all graphics. UpdateGeometry clears it on each run, so whatever is
// built in it must be copied out before another graphic builds.
VertexHelper& SharedHelper() {
    static Ref<VertexHelper> helper = MakeRef<VertexHelper>();
    return *helper;
}

} // namespace

Graphic::Graphic() = default;

Graphic::~Graphic() = default;

// Built on the first call and then shared. Detach hands the reference to the static pointer, so
// the material outlives the local Ref; callers must not release it.
Material* Graphic::defaultGraphicMaterial() {
    static Material* material = [] {
        Ref<Material> made = MakeRef<Material>(Shader::Find("UI/Default"));
        made->name = "Default UI Material";
        made->hideFlags = HideFlags::HideAndDontSave;
        return made.Detach();
    }();
    return material;
}

// OnPopulateMesh writes the colour into the vertices, so a new colour needs new vertices but no
// new material.
void Graphic::SetColor(Color color) {
    if (color != m_Color) {
        m_Color = color;
        SetVerticesDirty();
    }
}

Material* Graphic::defaultMaterial() const {
    return defaultGraphicMaterial();
}

// A material that was destroyed while still assigned counts as none, and the default takes its
// place.
Material* Graphic::material() const {
    Material* own = m_Material.Get();
    return own && own->IsAlive() ? own : defaultMaterial();
}

void Graphic::SetMaterial(Material* material) {
    if (material != m_Material.Get()) {
        m_Material = material;
        SetMaterialDirty();
    }
}

// Passes the material through the modifiers on this object in component order, each one receiving
// the result of the one before. With no modifier, the plain material comes back unchanged.
Material* Graphic::materialForRendering() {
    Material* current = material();
    GameObject* owner = gameObject();
    if (!owner) {
        return current;
    }
    auto components = owner->Components();
    for (size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].Get();
        auto* modifier = dynamic_cast<IMaterialModifier*>(component);
        if (!modifier || !component->IsAlive()) {
            continue;
        }
        if (auto* behaviour = dynamic_cast<Behaviour*>(component);
            behaviour && !behaviour->enabled()) {
            continue;
        }
        current = modifier->GetModifiedMaterial(current);
        // A modifier may add or remove components, so the list is read again before the index
        // moves on.
        components = owner->Components();
    }
    return current;
}

Texture* Graphic::mainTexture() const {
    return Texture2D::whiteTexture();
}

// The result is cached under the hierarchy change counter, and "no canvas" is cached as well. A
// search runs again when the counter moved, when the cached canvas was destroyed, or after
// ForgetCanvas. Disabled canvases are passed over in favour of one further up.
Canvas* Graphic::canvas() const {
    uint64_t stamp = Transform::HierarchyChanges();
    if (stamp == m_CanvasStamp && (!m_Canvas || m_Canvas->IsAlive())) {
        return m_Canvas;
    }
    auto* self = const_cast<Graphic*>(this);
    self->m_Canvas = nullptr;
    for (Transform* at = transform(); at; at = at->parent()) {
        auto* found = at->gameObject()->GetComponent<Canvas>();
        if (found && found->isActiveAndEnabled()) {
            self->m_Canvas = found;
            break;
        }
    }
    self->m_CanvasStamp = stamp;
    return m_Canvas;
}

void Graphic::ForgetCanvas() {
    // The highest 64-bit value is one the change counter does not reach in practice, so the next
    // canvas() call has to search.
    m_CanvasStamp = ~uint64_t(0);
}

// A canvas that does not draw itself is drawn by one above it, so the walk climbs to the first
// enabled canvas that does and marks that one. When there is none, nothing is marked.
void Graphic::MarkCanvasDirty() {
    for (Canvas* at = canvas(); at;) {
        if (at->DrawsItself()) {
            at->SetBatchDirty(this);
            return;
        }
        Transform* above = at->transform()->parent();
        // Clearing this first ends the outer loop when no enabled canvas is found above.
        at = nullptr;
        for (; above; above = above->parent()) {
            auto* found = above->gameObject()->GetComponent<Canvas>();
            if (found && found->isActiveAndEnabled()) {
                at = found;
                break;
            }
        }
    }
}

void Graphic::OnEnable() {
    ForgetCanvas();
    for (Canvas* canvas : Canvas::All()) {
        canvas->SetHierarchyDirty();
    }
    SetAllDirty();
}

void Graphic::OnDisable() {
    // Takes the graphic out of the rebuild queue, so that no pending rebuild runs for a disabled
    // graphic.
    CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this);
    for (Canvas* canvas : Canvas::All()) {
        canvas->SetHierarchyDirty();
    }
    // Goes to the rebuilder directly, since SetLayoutDirty returns early for a graphic that is not
    // active, and the layout must still close the gap.
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Graphic::OnDestroy() {
    CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this);
    // The tween writes to this object through SetCrossFadeColor, so it must not outlive it.
    if (m_Fade) {
        m_Fade->Kill();
        m_Fade = nullptr;
    }
}

void Graphic::OnRectTransformDimensionsChange() {
    if (isActiveAndEnabled()) {
        SetVerticesDirty();
        SetLayoutDirty();
    }
}

void Graphic::OnCanvasHierarchyChanged() {
    ForgetCanvas();
    SetAllDirty();
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

void Graphic::SetLayoutDirty() {
    // Requests made while inactive are dropped here and in the two methods below. Nothing is lost,
    // because OnEnable marks everything dirty again.
    if (!isActiveAndEnabled()) {
        return;
    }
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    onDirtyLayout();
}

void Graphic::SetVerticesDirty() {
    if (!isActiveAndEnabled()) {
        return;
    }
    m_VertsDirty = true;
    CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(this);
    onDirtyVertices();
}

void Graphic::SetMaterialDirty() {
    if (!isActiveAndEnabled()) {
        return;
    }
    m_MaterialDirty = true;
    CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(this);
    onDirtyMaterial();
}

// Registry steps other than PreRender are ignored. The two flags keep the work apart: a colour
// change rebuilds the mesh and leaves the material version alone.
void Graphic::Rebuild(CanvasUpdate update) {
    if (update != CanvasUpdate::PreRender || !IsAlive()) {
        return;
    }
    if (m_VertsDirty) {
        UpdateGeometry();
        m_VertsDirty = false;
    }
    if (m_MaterialDirty) {
        UpdateMaterial();
        m_MaterialDirty = false;
    }
}

void Graphic::OnPopulateMesh(VertexHelper& helper) {
    Rect r = GetPixelAdjustedRect();
    Color32 color(m_Color);
    helper.Clear();
    // Corners run bottom left, top left, top right, bottom right. For a rect from (-50, -10) to
    // (50, 10), vertex 0 is (-50, -10) and vertex 2 is (50, 10). The two triangles share the
    // diagonal from 0 to 2 and wind the same way.
    helper.AddVert({r.xMin(), r.yMin(), 0.0f}, color, {0.0f, 0.0f, 0.0f, 0.0f});
    helper.AddVert({r.xMin(), r.yMax(), 0.0f}, color, {0.0f, 1.0f, 0.0f, 0.0f});
    helper.AddVert({r.xMax(), r.yMax(), 0.0f}, color, {1.0f, 1.0f, 0.0f, 0.0f});
    helper.AddVert({r.xMax(), r.yMin(), 0.0f}, color, {1.0f, 0.0f, 0.0f, 0.0f});
    helper.AddTriangle(0, 1, 2);
    helper.AddTriangle(2, 3, 0);
}

void Graphic::UpdateGeometry() {
    VertexHelper& helper = SharedHelper();
    helper.Clear();
    auto* rect = rectTransform();
    if (rect) {
        Rect r = rect->rect();
        // Only a negative size skips the mesh; a zero size still makes a flat quad. Mesh modifiers
        // run in either case and may then receive an empty helper.
        if (r.width >= 0.0f && r.height >= 0.0f) {
            OnPopulateMesh(helper);
        }
    }
    if (GameObject* owner = gameObject()) {
        auto components = owner->Components();
        for (size_t i = 0; i < components.size(); ++i) {
            Component* component = components[i].Get();
            auto* modifier = dynamic_cast<IMeshModifier*>(component);
            auto* behaviour = dynamic_cast<Behaviour*>(component);
            if (modifier && component->IsAlive() && (!behaviour || behaviour->enabled())) {
                modifier->ModifyMesh(helper);
            }
            components = owner->Components();
        }
    }
    // Copies the result out of the shared helper, then raises the version to show that the mesh is
    // new.
    m_Vertices.assign(helper.vertices().begin(), helper.vertices().end());
    m_Indices.assign(helper.indices().begin(), helper.indices().end());
    ++m_GeometryVersion;
    MarkCanvasDirty();
}

void Graphic::UpdateMaterial() {
    ++m_MaterialVersion;
    MarkCanvasDirty();
}

// Walks from this object up to the root and asks each active filter on the way. A single refusal
// rejects the hit; with no filters the point counts as hit. Whether the point lies inside the rect
// is not tested here.
bool Graphic::Raycast(Vector2 screenPoint, Camera* eventCamera) {
    if (!isActiveAndEnabled()) {
        return false;
    }
    bool ignoreGroups = false;
    for (Transform* at = transform(); at; at = at->parent()) {
        GameObject* owner = at->gameObject();
        bool stop = false;
        auto components = owner->Components();
        for (size_t i = 0; i < components.size(); ++i) {
            Component* component = components[i].Get();
            if (auto* canvas = dynamic_cast<Canvas*>(component);
                canvas && canvas->isActiveAndEnabled() && canvas->overrideSorting()) {
                // A canvas with its own sorting cuts the graphic off from filters further up. The
                // walk stops only after the other filters on this same object have been asked.
                stop = true;
            }
            auto* filter = dynamic_cast<ICanvasRaycastFilter*>(component);
            if (!filter || !component->IsAlive()) {
                continue;
            }
            auto* behaviour = dynamic_cast<Behaviour*>(component);
            if (behaviour && !behaviour->isActiveAndEnabled()) {
                continue;
            }
            auto* group = dynamic_cast<CanvasGroup*>(component);
            if (group) {
                // Once a group ignores its parents, later groups are skipped, though that group
                // itself is still asked. With an inner group that ignores parents inside an outer
                // one that blocks, the outer one has no say. Filters that are not groups still
                // count.
                if (ignoreGroups) {
                    continue;
                }
                if (group->ignoreParentGroups()) {
                    ignoreGroups = true;
                }
            }
            if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) {
                return false;
            }
            components = owner->Components();
        }
        if (stop) {
            break;
        }
    }
    return true;
}

Rect Graphic::GetPixelAdjustedRect() const {
    auto* rect = rectTransform();
    if (!rect) {
        return Rect();
    }
    Canvas* drawing = canvas();
    // The root canvas decides on pixel perfection, not the nested one. The null test must come
    // first, as the other tests use the canvas.
    if (!drawing || drawing->EffectiveRenderMode() == RenderMode::WorldSpace ||
        drawing->scaleFactor() == 0.0f || !drawing->rootCanvas()->pixelPerfect()) {
        return rect->rect();
    }
    return RectTransformUtility::PixelAdjustRect(rect, drawing);
}

Vector2 Graphic::PixelAdjustPoint(Vector2 point) const {
    Canvas* drawing = canvas();
    if (!drawing || !drawing->rootCanvas()->pixelPerfect()) {
        return point;
    }
    return RectTransformUtility::PixelAdjustPoint(point, transform(), drawing);
}

// The stored vertices keep their own colour, so a running fade does not repopulate the mesh at
// each step.
void Graphic::SetCrossFadeColor(Color color) {
    if (color != m_FadeColor) {
        m_FadeColor = color;
        ++m_GeometryVersion; // The canvas bakes the fade into the vertex colours.
        MarkCanvasDirty();
    }
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha,
                             bool useRGB) {
    if (!useRGB && !useAlpha) {
        return;
    }
    // Stops the earlier fade first, or two tweens would write the same colour.
    if (m_Fade) {
        m_Fade->Kill();
        m_Fade = nullptr;
    }
    Color end = target;
    // Channels left out keep their present fade value. From (1, 1, 1, 0.4) towards (1, 0, 0, 1)
    // with colour only, the end is (1, 0, 0, 0.4).
    if (!useRGB) {
        end = Color(m_FadeColor.r, m_FadeColor.g, m_FadeColor.b, target.a);
    } else if (!useAlpha) {
        end = Color(target.r, target.g, target.b, m_FadeColor.a);
    }
    // A zero, negative, infinite or NaN duration sets the end colour at once.
    if (duration <= 0.0f || !Mathf::IsFinite(duration)) {
        SetCrossFadeColor(end);
        return;
    }
    m_Fade = Tweens::ToProperty<Color>(this, &Graphic::crossFadeColor, &Graphic::SetCrossFadeColor,
                                       end, duration);
    m_Fade->SetUpdate(ignoreTimeScale);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // The white is only a filler, because useRGB is false and the present colour channels are
    // kept.
    CrossFadeColor(Color(1.0f, 1.0f, 1.0f, alpha), duration, ignoreTimeScale, true, false);
}

// The mesh is kept while culled, so showing the graphic again needs no geometry rebuild.
void Graphic::SetCulled(bool culled) {
    if (culled != m_Culled) {
        m_Culled = culled;
        ++m_MaterialVersion;
        MarkCanvasDirty();
    }
}

Vector4 Graphic::ClipSoftnessInUnits() const noexcept {
    if (!m_ClipFractions) {
        return m_ClipSoftness;
    }
    auto units = [](float fraction) {
        if (fraction <= 0.0f) {
            return 0.0f;
        }
        // Gives 1 / (1 - f): 0.5 becomes 2 and 0.75 becomes 4. From 1 upwards the division would
        // hit zero or turn negative, so a large constant stands in.
        return fraction < 1.0f ? 1.0f / (1.0f - fraction) : 1e6f;
    };
    return {units(m_ClipSoftness.x), units(m_ClipSoftness.y), units(m_ClipSoftness.z),
            units(m_ClipSoftness.w)};
}

void Graphic::SetClipRect(bool enabled, Vector4 rect, Vector4 softness, bool fractions) {
    // While clipping is off and stays off, a different rect or softness does not count as a
    // change, so the canvas is not marked for it.
    if (enabled != m_HasClip || fractions != m_ClipFractions ||
        (enabled && (rect != m_ClipRect || softness != m_ClipSoftness))) {
        m_HasClip = enabled;
        m_ClipRect = rect;
        m_ClipSoftness = softness;
        m_ClipFractions = fractions;
        ++m_MaterialVersion;
        MarkCanvasDirty();
    }
}

// --- Maskable graphic ------------------------------------------------------------------------

void MaskableGraphic::SetMaskable(bool value) {
    if (value != m_Maskable) {
        m_Maskable = value;
        // Both ways of masking depend on this flag: rect clipping through the parent mask, stencil
        // masking through the material.
        UpdateClipParent();
        SetMaterialDirty();
    }
}

void MaskableGraphic::SetIsMaskingGraphic(bool value) {
    if (value != m_IsMaskingGraphic) {
        m_IsMaskingGraphic = value;
        SetMaterialDirty();
    }
}

Material* MaskableGraphic::GetModifiedMaterial(Material* baseMaterial) {
    int depth = m_Maskable ? Mask::StencilDepthAbove(transform()) : 0;
    Material* made = baseMaterial;
    if (depth > 0 && !m_IsMaskingGraphic) {
        // One low bit for each mask above: depth 1 gives 1, depth 2 gives 3, depth 3 gives 7. The
        // Equal test passes only where all of those bits are set, which is inside every mask, and
        // Keep leaves the stencil as it was.
        int bits = (1 << depth) - 1;
        made = StencilMaterial::Add(baseMaterial, bits, StencilOp::Keep, CompareFunction::Equal,
                                    ColorWriteMask::All, bits, 0);
    }
    // m_MaskMaterial stands for exactly one counted Add. A different result releases the old
    // material and takes over the new count. The same result gives the extra count back, so
    // repeated calls do not pile up. An unmodified base material is stored as null, since it was
    // never added and must not be removed.
    if (m_MaskMaterial != made) {
        if (m_MaskMaterial) {
            StencilMaterial::Remove(m_MaskMaterial);
        }
        m_MaskMaterial = made != baseMaterial ? made : nullptr;
    } else if (made != baseMaterial) {
        StencilMaterial::Remove(made); // Already counted once.
    }
    return made;
}

Material* MaskableGraphic::materialForRendering() {
    return Graphic::materialForRendering();
}

void MaskableGraphic::RecalculateClipping() {
    UpdateClipParent();
}

void MaskableGraphic::RecalculateMasking() {
    SetMaterialDirty();
}

// The clip rect must be in the local space of this graphic's canvas, because the corners are
// brought there before comparing. An invalid rect culls outright; a graphic without a canvas or
// rect transform stays visible.
void MaskableGraphic::Cull(const Rect& clipRect, bool validRect) {
    bool cull = !validRect;
    if (!cull) {
        Canvas* drawing = canvas();
        auto* rect = rectTransform();
        if (drawing && rect) {
            Matrix4x4 toCanvas =
                drawing->transform()->worldToLocalMatrix() * rect->localToWorldMatrix();
            std::array<Vector3, 4> corners = rect->LocalCorners();
            // Starting from a real corner keeps the origin out of the bounds. The box encloses all
            // four corners, so a rotated graphic is culled only when its whole bounding box is
            // outside.
            Vector3 low = toCanvas.MultiplyPoint3x4(corners[0]);
            Vector3 high = low;
            for (const Vector3& corner : corners) {
                Vector3 p = toCanvas.MultiplyPoint3x4(corner);
                low = Vector3::Min(low, p);
                high = Vector3::Max(high, p);
            }
            Rect own = Rect::MinMaxRect(low.x, low.y, high.x, high.y);
            cull = !clipRect.Overlaps(own, true);
        }
    }
    if (cull != IsCulled()) {
        SetCulled(cull);
        onCullStateChanged(cull);
    }
}

void MaskableGraphic::SetClipRect(const Rect& clipRect, bool validRect) {
    // Softness and its mode are passed on as they are, so a moving mask rect does not reset them.
    Graphic::SetClipRect(
        validRect, Vector4(clipRect.xMin(), clipRect.yMin(), clipRect.xMax(), clipRect.yMax()),
        ClipSoftness(), ClipSoftnessAsFractions());
}

void MaskableGraphic::SetClipSoftness(Vector4 softness) {
    Graphic::SetClipRect(HasClipRect(), ClipRect(), softness);
}

void MaskableGraphic::SetClipSoftnessFractions(Vector4 softness) {
    // Marks the values as fractions, which ClipSoftnessInUnits converts when read.
    Graphic::SetClipRect(HasClipRect(), ClipRect(), softness, true);
}

// Moves the graphic from its former rect mask to the nearest one above. One that is not maskable
// or not active has no mask and only leaves the old one.
void MaskableGraphic::UpdateClipParent() {
    RectMask2D* next =
        m_Maskable && isActiveAndEnabled() ? RectMask2D::NearestAbove(transform()) : nullptr;
    RectMask2D* previous = m_ParentMask.TryGet();
    if (previous && (previous != next || !next)) {
        previous->RemoveClippable(this);
        if (!next) {
            // Without a mask nothing calls Cull any more, so a graphic that was culled would stay
            // hidden.
            SetCulled(false);
        }
    }
    if (next) {
        next->AddClippable(this);
    }
    m_ParentMask = next;
}

void MaskableGraphic::OnEnable() {
    Graphic::OnEnable();
    UpdateClipParent();
    SetMaterialDirty();
}

void MaskableGraphic::OnDisable() {
    Graphic::OnDisable();
    UpdateClipParent();
    // Gives back the count held since GetModifiedMaterial. Clearing the pointer prevents a second
    // Remove when the graphic is next enabled.
    if (m_MaskMaterial) {
        StencilMaterial::Remove(m_MaskMaterial);
        m_MaskMaterial = nullptr;
    }
}

void MaskableGraphic::OnCanvasHierarchyChanged() {
    // The base call drops the cached canvas first; a changed hierarchy can also mean a different
    // rect mask above.
    Graphic::OnCanvasHierarchyChanged();
    UpdateClipParent();
}

} // namespace Vantor
