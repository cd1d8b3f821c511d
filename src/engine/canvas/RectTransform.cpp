/*
 * Works out a rectangle and a local position from anchors, pivot, size delta and anchored
 * position, and carries each change down to the child rectangles. The layout setters end in Apply,
 * which stores the new values, moves the local position and hands the old and new rectangle to
 * ParentRectChanged, which recurses while sizes keep changing. The anchored position is not
 * stored: it is the local position minus the anchors' reference point, so it has to be read before
 * the anchors or the pivot are overwritten. Behaviours hear of a new size through
 * NotifyDimensions, after the children below have been updated.
 */
#include "engine/canvas/RectTransform.h"

#include "engine/canvas/UIBehaviour.h"
#include "engine/core/Mathf.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

namespace {

// Shared by all rectangles and raised once for each that changes, so resizing one parent can raise
// it several times.
uint64_t g_DimensionChanges = 0;

Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

// Judges each component separately: a NaN or infinite x keeps the fallback's x while a finite y is
// still taken.
Vector2 Finite(Vector2 value, Vector2 fallback) {
    return {Mathf::IsFinite(value.x) ? value.x : fallback.x,
            Mathf::IsFinite(value.y) ? value.y : fallback.y};
}

} // namespace

uint64_t RectTransform::DimensionChanges() noexcept {
    return g_DimensionChanges;
}

Rect RectTransform::RectIn(const Rect& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                           Vector2 sizeDelta) {
    // Anchors at 0 and 1 in a parent 200 wide with a size delta of -20 give a width of 180; a
    // pivot of 0.5 then puts the left edge at -90.
    Vector2 size((anchorMax.x - anchorMin.x) * parent.width + sizeDelta.x,
                 (anchorMax.y - anchorMin.y) * parent.height + sizeDelta.y);
    return Rect(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y);
}

Vector2 RectTransform::ReferencePoint(const Rect& parent, Vector2 anchorMin, Vector2 anchorMax,
                                      Vector2 pivot) {
    // The pivot picks the point between the two anchors. With anchors 0.25 and 0.75 and a pivot of
    // 0.5 the fraction is 0.5, which in a parent running from -100 to 100 is 0.
    Vector2 anchor = Lerp(anchorMin, anchorMax, pivot);
    return {parent.x + anchor.x * parent.width, parent.y + anchor.y * parent.height};
}

Rect RectTransform::ParentRect() const {
    if (auto* parentRect = dynamic_cast<const RectTransform*>(parent())) {
        return parentRect->rect();
    }
    // With an empty rectangle the anchors add nothing: the size is the size delta and the
    // reference point is the origin.
    return Rect();
}

// Computed afresh on each call, and ParentRect calls this on the parent in turn, so the cost grows
// with the depth of nested rectangles.
Rect RectTransform::rect() const {
    return RectIn(ParentRect(), m_AnchorMin, m_AnchorMax, m_Pivot, m_SizeDelta);
}

Vector2 RectTransform::anchoredPosition() const {
    Vector2 reference = ReferencePoint(ParentRect(), m_AnchorMin, m_AnchorMax, m_Pivot);
    return {localPosition().x - reference.x, localPosition().y - reference.y};
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    // The other four values stay the same, so Apply finds an equal rectangle and neither the
    // children nor the behaviours are told.
    Apply(m_AnchorMin, m_AnchorMax, m_Pivot, m_SizeDelta, Finite(value, anchoredPosition()));
}

Vector3 RectTransform::anchoredPosition3D() const {
    Vector2 a = anchoredPosition();
    return {a.x, a.y, localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(const Vector3& value) {
    Vector3 local = localPosition();
    // Depth is written on its own because Apply keeps the local z it finds. A depth that is not
    // finite leaves the old one.
    if (Mathf::IsFinite(value.z)) {
        local.z = value.z;
        SetLocalPosition(local);
    }
    SetAnchoredPosition({value.x, value.y});
}

void RectTransform::SetAnchorMin(Vector2 value) {
    // The anchored position is evaluated against the old anchors before Apply stores the new ones,
    // so the offset survives and the local position moves.
    Apply(Finite(value, m_AnchorMin), m_AnchorMax, m_Pivot, m_SizeDelta, anchoredPosition());
}

void RectTransform::SetAnchorMax(Vector2 value) {
    Apply(m_AnchorMin, Finite(value, m_AnchorMax), m_Pivot, m_SizeDelta, anchoredPosition());
}

void RectTransform::SetSizeDelta(Vector2 value) {
    Apply(m_AnchorMin, m_AnchorMax, m_Pivot, Finite(value, m_SizeDelta), anchoredPosition());
}

void RectTransform::SetPivot(Vector2 value) {
    // The anchored position stays: the rectangle moves around the pivot's place.
    Apply(m_AnchorMin, m_AnchorMax, Finite(value, m_Pivot), m_SizeDelta, anchoredPosition());
}

Vector2 RectTransform::offsetMin() const {
    Vector2 a = anchoredPosition();
    return {a.x - m_SizeDelta.x * m_Pivot.x, a.y - m_SizeDelta.y * m_Pivot.y};
}

void RectTransform::SetOffsetMin(Vector2 value) {
    value = Finite(value, offsetMin());
    Vector2 offset(value.x - offsetMin().x, value.y - offsetMin().y);
    Vector2 a = anchoredPosition();
    // The upper-right corner stays put. With size delta 100, pivot 0.5 and position 0, moving the
    // lower offset from -50 to -30 gives size delta 80 and position 10, so the upper offset is
    // still 10 + 40 = 50.
    Apply(m_AnchorMin, m_AnchorMax, m_Pivot, m_SizeDelta - offset,
          {a.x + offset.x * (1.0f - m_Pivot.x), a.y + offset.y * (1.0f - m_Pivot.y)});
}

Vector2 RectTransform::offsetMax() const {
    Vector2 a = anchoredPosition();
    return {a.x + m_SizeDelta.x * (1.0f - m_Pivot.x), a.y + m_SizeDelta.y * (1.0f - m_Pivot.y)};
}

void RectTransform::SetOffsetMax(Vector2 value) {
    value = Finite(value, offsetMax());
    Vector2 offset(value.x - offsetMax().x, value.y - offsetMax().y);
    Vector2 a = anchoredPosition();
    // The mirror case, with the lower-left corner fixed: raising the upper offset from 50 to 70
    // gives size delta 120 and position 10, and the lower offset stays 10 - 60 = -50.
    Apply(m_AnchorMin, m_AnchorMax, m_Pivot, m_SizeDelta + offset,
          {a.x + offset.x * m_Pivot.x, a.y + offset.y * m_Pivot.y});
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = axis == Axis::Horizontal ? 0 : 1;
    Vector2 delta = m_SizeDelta;
    Vector2 parentSize = ParentRect().size();
    // The part of the size that the anchors already supply. For a wanted size of 150 with anchors
    // spanning a parent of 200, the size delta becomes -50.
    float span = i == 0 ? (m_AnchorMax.x - m_AnchorMin.x) * parentSize.x
                        : (m_AnchorMax.y - m_AnchorMin.y) * parentSize.y;
    (i == 0 ? delta.x : delta.y) = size - span;
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    bool vertical = edge == Edge::Top || edge == Edge::Bottom;
    bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    float anchor = fromEnd ? 1.0f : 0.0f;
    Vector2 anchorMin = m_AnchorMin;
    Vector2 anchorMax = m_AnchorMax;
    Vector2 delta = m_SizeDelta;
    Vector2 position = anchoredPosition();
    float& min = vertical ? anchorMin.y : anchorMin.x;
    float& max = vertical ? anchorMax.y : anchorMax.x;
    // Both anchors meet on the edge, so their span is zero and the size delta is the whole size.
    min = anchor;
    max = anchor;
    (vertical ? delta.y : delta.x) = size;
    float pivot = vertical ? m_Pivot.y : m_Pivot.x;
    // Distance from the edge to the pivot, negative when measured from the top or right. An inset
    // of 10 and a size of 40 from the right with pivot 0.5 give -10 - 20 = -30.
    float place = fromEnd ? -inset - size * (1.0f - pivot) : inset + size * pivot;
    (vertical ? position.y : position.x) = place;
    Apply(anchorMin, anchorMax, m_Pivot, delta, position);
}

std::array<Vector3, 4> RectTransform::LocalCorners() const {
    Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0.0f), Vector3(r.xMin(), r.yMax(), 0.0f),
            Vector3(r.xMax(), r.yMax(), 0.0f), Vector3(r.xMax(), r.yMin(), 0.0f)};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    std::array<Vector3, 4> corners = LocalCorners();
    const Matrix4x4& toWorld = localToWorldMatrix();
    for (Vector3& corner : corners) {
        corner = toWorld.MultiplyPoint(corner);
    }
    return corners;
}

void RectTransform::GetLocalCorners(std::vector<Vector3>& corners) const {
    auto found = LocalCorners();
    corners.assign(found.begin(), found.end());
}

void RectTransform::GetWorldCorners(std::vector<Vector3>& corners) const {
    auto found = WorldCorners();
    corners.assign(found.begin(), found.end());
}

void RectTransform::Apply(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 sizeDelta,
                          Vector2 anchoredPosition) {
    Rect parentRect = ParentRect();
    // Has to be taken before the fields are overwritten, as the children need the old rectangle to
    // find their old reference point.
    Rect before = RectIn(parentRect, m_AnchorMin, m_AnchorMax, m_Pivot, m_SizeDelta);
    m_AnchorMin = anchorMin;
    m_AnchorMax = anchorMax;
    m_Pivot = pivot;
    m_SizeDelta = sizeDelta;
    Rect after = RectIn(parentRect, anchorMin, anchorMax, pivot, sizeDelta);
    Vector2 reference = ReferencePoint(parentRect, anchorMin, anchorMax, pivot);
    Vector3 local = localPosition();
    Vector3 placed(reference.x + anchoredPosition.x, reference.y + anchoredPosition.y, local.z);
    if (placed != local) {
        SetLocalPosition(placed);
    }
    // The rectangle is relative to its own pivot, so a pure move leaves it equal and stops here;
    // only size or pivot changes go further.
    if (before != after) {
        for (const Ref<Transform>& child : Children()) {
            if (auto* childRect = dynamic_cast<RectTransform*>(child.Get())) {
                childRect->ParentRectChanged(before, after);
            }
        }
        NotifyDimensions();
    }
}

void RectTransform::ParentReplaced(Transform* previous, bool worldPositionStays) {
    // When the world position is to stay, the local position is not shifted to follow the anchors.
    if (worldPositionStays) {
        return;
    }
    auto* previousRect = dynamic_cast<RectTransform*>(previous);
    // ParentRect reads the current parent, so the new parent must already be in place when this
    // runs.
    ParentRectChanged(previousRect ? previousRect->rect() : Rect(), ParentRect());
}

void RectTransform::ParentRectChanged(const Rect& before, const Rect& after) {
    // The anchored position is what stays: the local position follows the anchors.
    Vector2 from = ReferencePoint(before, m_AnchorMin, m_AnchorMax, m_Pivot);
    Vector2 to = ReferencePoint(after, m_AnchorMin, m_AnchorMax, m_Pivot);
    // For anchors at 1, a parent growing from -100..100 to -150..150 moves the reference point
    // from 100 to 150, and the local x rises by 50.
    if (from != to) {
        Vector3 local = localPosition();
        SetLocalPosition({local.x + to.x - from.x, local.y + to.y - from.y, local.z});
    }
    Rect own = RectIn(before, m_AnchorMin, m_AnchorMax, m_Pivot, m_SizeDelta);
    Rect next = RectIn(after, m_AnchorMin, m_AnchorMax, m_Pivot, m_SizeDelta);
    // With coinciding anchors the parent's size does not enter the own size, so the walk down ends
    // here.
    if (own != next) {
        for (const Ref<Transform>& child : Children()) {
            if (auto* childRect = dynamic_cast<RectTransform*>(child.Get())) {
                childRect->ParentRectChanged(own, next);
            }
        }
        NotifyDimensions();
    }
}

void RectTransform::NotifyDimensions() {
    ++g_DimensionChanges;
    GameObject* owner = gameObject();
    if (!owner) {
        return;
    }
    auto components = owner->Components();
    for (size_t i = 0; i < components.size(); ++i) {
        if (auto* behaviour = dynamic_cast<UIBehaviour*>(components[i].Get())) {
            if (behaviour->IsAlive()) {
                behaviour->OnRectTransformDimensionsChange();
            }
        }
        // A callback may add or remove components, so the list is fetched again before the next
        // index is tested against its size.
        components = owner->Components();
    }
}

} // namespace Vantor
