/*
 * Clips the renderers below an object to the rectangle of the nearest RectMask2D above it.
 * UpdateClipParent registers with that mask, and SetClipRect passes the rectangle to
 * EnableRectClip, which writes it to the renderers' materials with the matrix into canvas space.
 * The renderer list is a snapshot taken by Collect, so Refresh must run after children change. The
 * last rectangle and the on/off state are remembered so that Refresh can apply them to the new
 * list.
 */
#include "ui/FXRectMask.h"

#include "engine/reflect/Registry.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Shader.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

namespace {

constexpr std::string_view kKeyword = "ENGINE_UI_CLIP_RECT";

/// The one list that every renderer's materials are read into.
std::vector<Ref<Material>>& SharedMaterials() {
    // Kept for the whole run so its storage is reused. Whoever fills it must empty it again before
    // the next renderer.
    static std::vector<Ref<Material>> materials = [] {
        std::vector<Ref<Material>> list;
        list.reserve(10);
        return list;
    }();
    return materials;
}

struct ClipIds {
    int clipRect = Shader::PropertyToID("_ClipRect");
    int worldToUI = Shader::PropertyToID("_ZQ_WorldToUISpace");
};

// The ids are looked up at the first call, not during static initialization, when the shader
// system may not be ready.
const ClipIds& Ids() {
    static const ClipIds ids;
    return ids;
}

} // namespace

FXRectMask::~FXRectMask() = default;

RectTransform* FXRectMask::rectTransformOf() {
    if (!m_RectTransform) {
        m_RectTransform = rectTransform();
    }
    return m_RectTransform.TryGet();
}

void FXRectMask::Collect() {
    m_Subrenderers.clear();
    if (!gameObject()) {
        return;
    }
    std::vector<Component*> found;
    gameObject()->GetComponentsInChildren(TypeOf<Renderer>(), true, found);
    for (Component* renderer : found) {
        // Held as handles, so a renderer destroyed after this snapshot gives null from TryGet and
        // is skipped.
        m_Subrenderers.emplace_back(static_cast<Renderer*>(renderer));
    }
}

void FXRectMask::OnEnable() {
    Collect();
    UpdateClipParent();
}

// Once the component counts as inactive, UpdateClipParent finds no next mask and just leaves the
// previous one. The keyword is turned off separately because it would otherwise stay on in the
// materials.
void FXRectMask::OnDisable() {
    UpdateClipParent();
    if (m_ClipEnabled) {
        DisableRectClip();
    }
}

void FXRectMask::OnDestroy() {
    if (RectMask2D* mask = m_ParentMask.TryGet()) {
        mask->RemoveClippable(this);
    }
    m_ParentMask = nullptr;
}

void FXRectMask::OnCanvasHierarchyChanged() {
    if (isActiveAndEnabled()) {
        UpdateClipParent();
    }
}

void FXRectMask::OnRectTransformDimensionsChange() {
    if (isActiveAndEnabled()) {
        UpdateClipParent();
    }
}

void FXRectMask::RecalculateClipping() {
    UpdateClipParent();
}

void FXRectMask::UpdateClipParent() {
    RectMask2D* next = isActiveAndEnabled() ? RectMask2D::NearestAbove(transform()) : nullptr;
    RectMask2D* previous = m_ParentMask.TryGet();
    // next is dereferenced only when it equals previous, which is not null here, so a null next
    // cannot reach the call. A mask that is still the nearest but switched off is left as well.
    if (previous && (previous != next || !next->isActiveAndEnabled())) {
        previous->RemoveClippable(this);
    }
    if (next && next->isActiveAndEnabled()) {
        next->AddClippable(this);
    }
    m_ParentMask = next;
}

void FXRectMask::Refresh() {
    bool wasOn = m_ClipEnabled;
    // Clipping goes off on the old list first; a renderer that has left the subtree would keep the
    // keyword after Collect. DisableRectClip resets m_ClipEnabled, hence the copy in wasOn.
    if (wasOn) {
        DisableRectClip();
    }
    Collect();
    UpdateClipParent();
    if (wasOn) {
        EnableRectClip(m_LastClipRect);
    }
}

void FXRectMask::SetClipRect(const Rect& clipRect, bool validRect) {
    if (validRect) {
        EnableRectClip(clipRect);
    } else {
        DisableRectClip();
    }
}

// Gives the world-to-local matrix of the root canvas. The matrix is written only when the result
// is true, so callers must not read it after false.
bool FXRectMask::WorldToUISpace(Matrix4x4& matrix) {
    Canvas* last = nullptr;
    for (Transform* at = transform(); at; at = at->parent()) {
        auto* canvas = at->gameObject()->GetComponent<Canvas>();
        if (canvas && canvas->isActiveAndEnabled()) {
            // Overwritten on the way up, so the topmost active canvas remains.
            last = canvas;
        }
    }
    Canvas* root = last ? last->rootCanvas() : nullptr;
    if (!root) {
        return false;
    }
    switch (root->renderMode()) {
    case RenderMode::ScreenSpaceOverlay:
        Log::Warning("Masking effects in ScreenSpaceOverlay mode is not supported.", this);
        return false;
    case RenderMode::ScreenSpaceCamera:
        if (!root->worldCamera()) {
            Log::Warning(
                "Masking effects in ScreenSpaceCamera mode without camera is not supported.", this);
            return false;
        }
        break;
    case RenderMode::WorldSpace:
        if (!root->worldCamera()) {
            Log::Warning("Masking effects in WorldSpace mode without camera is not supported.",
                         this);
            return false;
        }
        break;
    }
    matrix = root->transform()->worldToLocalMatrix();
    return true;
}

void FXRectMask::EnableRectClip(const Rect& clipRect) {
    // Stored before the empty check: if the rectangle arrives before an effect is loaded, a later
    // Refresh finds the new renderers and applies it.
    m_LastClipRect = clipRect;
    m_ClipEnabled = true;
    if (m_Subrenderers.empty()) {
        return;
    }
    Matrix4x4 matrix;
    bool valid = WorldToUISpace(matrix);
    // The shader vector holds two corners, not a size: a rectangle at (10, 20) measuring 100 by 50
    // becomes (10, 20, 110, 70).
    Vector4 rect(clipRect.xMin(), clipRect.yMin(), clipRect.xMax(), clipRect.yMax());
    std::vector<Ref<Material>>& materials = SharedMaterials();
    for (const Handle<Renderer>& handle : m_Subrenderers) {
        Renderer* renderer = handle.TryGet();
        if (!renderer) {
            continue;
        }
        for (const Ref<Material>& material : renderer->sharedMaterials()) {
            materials.push_back(material);
        }
        for (const Ref<Material>& material : materials) {
            if (!material) {
                continue;
            }
            if (valid) {
                material->EnableKeyword(kKeyword);
                material->SetVector(Ids().clipRect, rect);
                material->SetMatrix(Ids().worldToUI, matrix);
            } else {
                // Without a usable canvas the effect is drawn unclipped. m_ClipEnabled stays true,
                // so a later Refresh tries again.
                material->DisableKeyword(kKeyword);
            }
        }
        // Without this the next renderer's pass would also go over the materials of this one.
        materials.clear();
    }
}

// Turns off just the keyword; the rectangle and matrix stay in the materials until EnableRectClip
// writes them again.
void FXRectMask::DisableRectClip() {
    m_ClipEnabled = false;
    for (const Handle<Renderer>& handle : m_Subrenderers) {
        if (Renderer* renderer = handle.TryGet()) {
            for (const Ref<Material>& material : renderer->sharedMaterials()) {
                if (material) {
                    material->DisableKeyword(kKeyword);
                }
            }
        }
    }
}

void FXRectMask::Describe(TypeBuilder<FXRectMask>& type) {
    using Self = FXRectMask;
    // No clipping state is described here; it is built up at run time by OnEnable and SetClipRect.
    type.Base<UIBehaviour>()
        .Implements<IClippable>()
        .Property("rectTransform", &Self::rectTransformOf, Script)
        .Method("Refresh", &Self::Refresh, Script)
        .Method("OnChildLoaded", &Self::OnChildLoaded, Script)
        .Method("RecalculateClipping", &Self::RecalculateClipping, Script)
        .Method("Cull", &Self::Cull, Script)
        .Method("SetClipRect", &Self::SetClipRect, Script)
        .Method("SetClipSoftness", &Self::SetClipSoftness, Script);
}

} // namespace Vantor
