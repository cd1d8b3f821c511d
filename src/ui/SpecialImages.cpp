/*
 * Three interface graphics that each change one stage of the usual image: the material it is drawn
 * with, the area that accepts a pointer, or the mesh. The first borrows a stencil material that
 * draws outside the enclosing masks and gives it back when it is replaced, disabled or destroyed.
 * The second accepts only points inside a polygon collider, and the third emits no geometry.
 */
#include "ui/SpecialImages.h"

#include "engine/reflect/Registry.h"

#include "engine/canvas/Mask.h"
#include "engine/canvas/RectTransformUtility.h"
#include "engine/canvas/VertexHelper.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

// --- UIHoleImage -----------------------------------------------------------------------------

UIHoleImage::~UIHoleImage() = default;

Material* UIHoleImage::GetModifiedMaterial(Material* baseMaterial) {
    int depth = maskable() ? Mask::StencilDepthAbove(transform()) : 0;
    Mask* own = gameObject() ? gameObject()->GetComponent<Mask>() : nullptr;
    // Outside a mask there is nothing to cut out, and an active mask on the same object also
    // leaves the base material in use. A material borrowed earlier is returned here.
    if (depth <= 0 || (own && own->IsActive())) {
        Release();
        return baseMaterial;
    }
    // One bit for each enclosing mask: depth 2 gives 3.
    int bits = (1 << depth) - 1;
    // "Not equal": drawn where the enclosing masks have not marked the stencil.
    Material* made =
        StencilMaterial::Add(baseMaterial, bits, StencilOp::Keep, CompareFunction::NotEqual,
                             ColorWriteMask::All, bits, bits);
    // The old material goes back only after the new one is taken, so if Add hands out the same one
    // it stays held throughout.
    Release();
    m_HoleMaterial = made;
    return made;
}

void UIHoleImage::Release() {
    if (Material* held = m_HoleMaterial) {
        // Cleared first, so a repeated call, as from OnDisable and then OnDestroy, does not remove
        // the material twice.
        m_HoleMaterial = nullptr;
        StencilMaterial::Remove(held);
    }
}

void UIHoleImage::OnDisable() {
    Release();
    UIImage::OnDisable();
}

void UIHoleImage::OnDestroy() {
    Release();
    UIImage::OnDestroy();
}

// --- UIPolygonImage --------------------------------------------------------------------------

bool UIPolygonImage::IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) {
    // Looked up on first use and again whenever the handle is empty. Without a collider no point
    // is accepted.
    if (!polygon && gameObject()) {
        polygon = gameObject()->GetComponent<PolygonCollider2D>();
    }
    PolygonCollider2D* collider = polygon.TryGet();
    RectTransform* rect = rectTransform();
    if (!collider || !rect) {
        return false;
    }
    Vector3 world;
    if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, screenPoint, eventCamera,
                                                                  world)) {
        return false;
    }
    // The collider is tested in world x and y, so the depth of the hit is dropped.
    return collider->OverlapPoint({world.x, world.y});
}

// --- Empty4Raycast ---------------------------------------------------------------------------

void Empty4Raycast::OnPopulateMesh(VertexHelper& helper) {
    helper.Clear();
}

// --- Descriptions ----------------------------------------------------------------------------

void UIHoleImage::Describe(TypeBuilder<UIHoleImage>& type) {
    type.Base<UIImage>();
}

void UIPolygonImage::Describe(TypeBuilder<UIPolygonImage>& type) {
    type.Base<UIImage>().Method("IsRaycastLocationValid", &UIPolygonImage::IsRaycastLocationValid,
                                Script);
}

void Empty4Raycast::Describe(TypeBuilder<Empty4Raycast>& type) {
    type.Base<MaskableGraphic>();
}

} // namespace Vantor
