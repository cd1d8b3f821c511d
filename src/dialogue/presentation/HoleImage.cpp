/*
 * Draws an image with a rectangular opening that follows another UI element, and lets presses
 * through over that element. In each Update a hidden-from-saving child copies the target's
 * placement through MirrorTarget, its corners are turned into a rectangle in the image's own
 * space, and the cover items are fitted to it. OnPopulateMesh then builds the mesh around that
 * rectangle, while IsRaycastLocationValid tests presses against the child. The two subclasses
 * differ in how the child copies the target: as it is, or as a square.
 */
#include "dialogue/presentation/HoleImage.h"

#include <algorithm>

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectTransformUtility.h"
#include "engine/canvas/VertexHelper.h"
#include "engine/gfx/Sprite.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vantor {

void HoleImageBase::CoverItem::Describe(TypeBuilder<CoverItem>& type) {
    type.Field("rectTransform", &CoverItem::rectTransform, Stored | Script)
        .Field("sizeOffset", &CoverItem::sizeOffset, Stored | Script)
        .Constructor<>();
}

void HoleImageBase::Describe(TypeBuilder<HoleImageBase>& type) {
    using H = HoleImageBase;
    type.Base<Image>()
        .Field("m_CoverItems", &H::m_CoverItems, Stored | Script)
        .Field("m_Target", &H::m_Target, Stored)
        .Field("m_Offset", &H::m_Offset, Stored)
        .Property("target", &H::target, Script)
        .Property("offset", &H::offset, Script)
        .Property("targetRect", &H::targetRect, Script)
        .Property("childTarget", &H::childTarget, Script)
        .Method("SetTarget", &H::SetTarget, Script)
        .Method("SetOffset", &H::SetOffset, Script)
        .Method("SetCoverOffset0", &H::SetCoverOffset0, Script);
}

void HoleImage::Describe(TypeBuilder<HoleImage>& type) {
    type.Base<HoleImageBase>();
}

void HoleImageRound::Describe(TypeBuilder<HoleImageRound>& type) {
    using H = HoleImageRound;
    type.Base<HoleImageBase>()
        .Field("m_posOffset", &H::m_posOffset, Stored)
        .Field("m_radiusOffset", &H::m_radiusOffset, Stored)
        .Property("posOffset", &H::posOffset, Script)
        .Property("radiusOffset", &H::radiusOffset, Script)
        .Method("SetPosOffset", &H::SetPosOffset, Script)
        .Method("SetRadiusOffset", &H::SetRadiusOffset, Script);
}

void HoleImageBase::SetTarget(RectTransform* value) {
    m_Target = value;
    // The offset belongs to the previous target, so SetOffset has to be called after SetTarget.
    m_Offset = Vector4();
}

void HoleImageBase::SetCoverOffset0(Vector2 value) {
    // Ignored when there are no cover items or the first has no rectangle; otherwise it shows at
    // the next Update.
    if (!m_CoverItems.empty() && m_CoverItems.front().rectTransform) {
        m_CoverItems.front().sizeOffset = value;
    }
}

void HoleImageBase::Awake() {
    Image::Awake();
    // A second call must not create another child.
    if (m_ChildTarget) {
        return;
    }
    Ref<GameObject> child = GameObject::Create("_ChildTarget");
    child->hideFlags = HideFlags::DontSave;
    auto* rect = child->AddComponent<RectTransform>();
    rect->SetParent(transform(), false);
    m_ChildTarget = rect;
    m_Corners.reserve(4);
}

void HoleImageBase::Update() {
    RectTransform* followed = m_Target.TryGet();
    RectTransform* child = m_ChildTarget.TryGet();
    auto* own = dynamic_cast<RectTransform*>(transform());
    if (followed != nullptr && child != nullptr && own != nullptr && gameObject()->activeSelf()) {
        MirrorTarget(*followed, *child);
        child->GetWorldCorners(m_Corners);
        // The limits start inverted so that the first corner replaces both. Taking the extremes of
        // all corners gives an upright box even for a rotated target: a square of side 100 turned
        // by 45 degrees yields a box about 141 wide.
        Vector2 lo(std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
        Vector2 hi(std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest());
        for (const Vector3& corner : m_Corners) {
            Vector3 local = own->InverseTransformPoint(corner);
            lo = Vector2(std::min(lo.x, local.x), std::min(lo.y, local.y));
            hi = Vector2(std::max(hi.x, local.x), std::max(hi.y, local.y));
        }
        // The offset's x, y, z and w push out the left, bottom, right and top edges. Corners from
        // (10, 20) to (110, 70) with all four at 5 give x 5, y 15, width 110 and height 60.
        float x = lo.x - m_Offset.x;
        float y = lo.y - m_Offset.y;
        m_TargetRectInRectTransform = Rect(x, y, hi.x + m_Offset.z - x, hi.y + m_Offset.w - y);
        const Rect& hole = m_TargetRectInRectTransform;
        for (const CoverItem& item : m_CoverItems) {
            if (RectTransform* cover = item.rectTransform.TryGet()) {
                cover->SetAnchoredPosition(hole.center());
                cover->SetSizeDelta(
                    Vector2(hole.width + item.sizeOffset.x, hole.height + item.sizeOffset.y));
            }
        }
    }
    // Done outside the check so that the mesh is also refreshed once the target is gone and the
    // opening has to close.
    UpdateGeometry();
}

void HoleImage::MirrorTarget(RectTransform& target, RectTransform& child) {
    child.SetPosition(target.position());
    child.SetRotation(target.rotation());
    child.SetLocalScale(target.localScale());
    Rect rect = target.rect();
    // The target's actual size is used, since the sizeDelta of a stretched element is not its
    // size. This holds while the child's own anchors coincide.
    child.SetSizeDelta(Vector2(rect.width, rect.height));
    child.SetPivot(target.pivot());
}

void HoleImageRound::MirrorTarget(RectTransform& target, RectTransform& child) {
    // The size delta below is relative to the anchors, so the child needs the target's anchors for
    // it to mean the same.
    child.SetAnchorMin(target.anchorMin());
    child.SetAnchorMax(target.anchorMax());
    child.SetPivot(target.pivot());
    Vector2 size = target.sizeDelta();
    // The longer side sets the square, and the offset is added to the whole side, not to each
    // edge: 120 by 80 with an offset of 10 gives 130 by 130.
    float side = std::max(size.x, size.y) + m_radiusOffset;
    child.SetSizeDelta(Vector2(side, side));
    child.SetPosition(target.position() + Vector3(m_posOffset.x, m_posOffset.y, 0.0f));
    child.SetRotation(target.rotation());
    child.SetLocalScale(target.localScale());
}

void HoleImageBase::OnPopulateMesh(VertexHelper& helper) {
    helper.Clear();
    Rect r = GetPixelAdjustedRect();
    float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
    Color32 c(color());
    auto vertex = [&](float x, float y, float u, float v) {
        helper.AddVert(Vector3(x, y, 0.0f), c, Vector4(u, v, 0.0f, 0.0f));
    };
    // Without a target the image is one plain quad with no opening.
    if (!m_Target) {
        vertex(x0, y0, 0, 0);
        vertex(x0, y1, 0, 0);
        vertex(x1, y1, 0, 0);
        vertex(x1, y0, 0, 0);
        helper.AddTriangle(0, 1, 2);
        helper.AddTriangle(2, 3, 0);
        return;
    }
    const Rect& hole = m_TargetRectInRectTransform;
    float hx0 = hole.x, hy0 = hole.y, hx1 = hole.x + hole.width, hy1 = hole.y + hole.height;
    // Each vertex outside the opening takes the texture coordinate of the opening's nearest
    // corner. The surrounding bands thus repeat the texture's edge, and the full 0 to 1 range
    // falls inside the opening.
    vertex(x0, y0, 0, 0);   // 0
    vertex(x0, y1, 0, 1);   // 1
    vertex(hx0, y0, 0, 0);  // 2
    vertex(hx0, hy0, 0, 0); // 3
    vertex(hx0, hy1, 0, 1); // 4
    vertex(hx0, y1, 0, 1);  // 5
    vertex(hx1, y0, 1, 0);  // 6
    vertex(hx1, hy0, 1, 0); // 7
    vertex(hx1, hy1, 1, 1); // 8
    vertex(x1, y0, 1, 0);   // 9
    vertex(x1, hy1, 1, 1);  // 10
    vertex(x1, y1, 1, 1);   // 11
    // Four bands, two triangles each: left at full height, top from the opening to the right edge,
    // bottom under the opening, and right up to the opening's top. The indices follow the numbered
    // vertices above, so their order must not change.
    helper.AddTriangle(0, 1, 5);
    helper.AddTriangle(0, 5, 2);
    helper.AddTriangle(4, 5, 11);
    helper.AddTriangle(4, 11, 10);
    helper.AddTriangle(2, 3, 7);
    helper.AddTriangle(2, 7, 6);
    helper.AddTriangle(6, 8, 10);
    helper.AddTriangle(6, 10, 9);
    // With a sprite the middle is filled as well, so the sprite's own transparency shapes the
    // opening; without one it stays an empty rectangle.
    if (sprite() != nullptr) {
        helper.AddTriangle(3, 4, 8);
        helper.AddTriangle(3, 8, 7);
    }
}

bool HoleImageBase::IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) {
    RectTransform* child = m_ChildTarget.TryGet();
    // True means the image takes the press, so with no target it blocks its whole area.
    if (!isActiveAndEnabled() || !m_Target || child == nullptr) {
        return true;
    }
    // Presses over the target pass through to the control below.
    return !RectTransformUtility::RectangleContainsScreenPoint(child, screenPoint, eventCamera);
}

} // namespace Vantor
