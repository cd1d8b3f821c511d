#pragma once

#include <array>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Transform.h"

namespace Vantor {

class Camera;

/// The transform of an interface element: a rectangle placed in its parent's rectangle by
/// anchors (fractions of the parent's size), a pivot (a fraction of its own size), an anchored
/// position (from the anchors' reference point to the pivot) and a size delta (added to the
/// anchors' span). Every value is right as soon as it has been written: the rectangle and the
/// local position follow at once, and so do the children's.
class RectTransform : public Transform {
public:
    static void Describe(TypeBuilder<RectTransform>& type);

    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    Vector2 anchorMin() const noexcept { return m_AnchorMin; }
    void SetAnchorMin(Vector2 value);
    Vector2 anchorMax() const noexcept { return m_AnchorMax; }
    void SetAnchorMax(Vector2 value);
    Vector2 pivot() const noexcept { return m_Pivot; }
    /// Keeps the anchored position: the rectangle moves so that the new pivot is there.
    void SetPivot(Vector2 value);
    Vector2 sizeDelta() const noexcept { return m_SizeDelta; }
    void SetSizeDelta(Vector2 value);
    /// From the anchors' reference point to the pivot, in the parent's space.
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vector3& value);
    /// The lower-left corner relative to the lower-left anchor.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 value);
    /// The upper-right corner relative to the upper-right anchor.
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 value);

    /// The rectangle in its own space: the pivot is the origin.
    Rect rect() const;
    /// The corners in its own space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> LocalCorners() const;
    std::array<Vector3, 4> WorldCorners() const;
    void GetLocalCorners(std::vector<Vector3>& corners) const;
    void GetWorldCorners(std::vector<Vector3>& corners) const;

    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    /// Nothing is deferred; kept for callers that ask for it.
    void ForceUpdateRectTransforms() {}

    /// The parent's rectangle, or an empty one at the origin when the parent is not a
    /// rectangle.
    Rect ParentRect() const;
    /// Counts changes of any rectangle's size or pivot, for a cheap look that nothing moved.
    static uint64_t DimensionChanges() noexcept;

protected:
    /// Moved under another parent in place: the anchors, the size delta and the anchored
    /// position stay, so that the rectangle sits in its new parent as it was laid out.
    void ParentReplaced(Transform* previous, bool worldPositionStays) override;

private:
    /// Writes a new layout and keeps the children's anchored positions.
    void Apply(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 sizeDelta,
               Vector2 anchoredPosition);
    void ParentRectChanged(const Rect& before, const Rect& after);
    static Rect RectIn(const Rect& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                       Vector2 sizeDelta);
    static Vector2 ReferencePoint(const Rect& parent, Vector2 anchorMin, Vector2 anchorMax,
                                  Vector2 pivot);
    void NotifyDimensions();

    Vector2 m_AnchorMin{0.5f, 0.5f};
    Vector2 m_AnchorMax{0.5f, 0.5f};
    Vector2 m_Pivot{0.5f, 0.5f};
    Vector2 m_SizeDelta{100.0f, 100.0f};
};

} // namespace Vantor
