/*
 * Scrolls a content rectangle inside a view by moving its anchored position, driven by drags, the
 * wheel, scrollbars and a per-frame step for inertia and spring-back. UpdateBounds measures view
 * and content in the view's space, and the movement code relies on those two cached rectangles, so
 * it runs before they are used and again after the content moves. CalculateOffset tells how far
 * the content has left an edge open, and the movement type decides what is done about it. During a
 * canvas rebuild the scrollbar data is cached first, the viewport and bars are fitted next, and
 * the bounds and the snapshot used by LateUpdate are taken last.
 */
#include "engine/canvas/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasUpdateRegistry.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectTransformUtility.h"
#include "engine/canvas/Scrollbar.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

namespace {

Rect BoxAround(Vector2 center, Vector2 size) {
    return Rect(center - size * 0.5f, size);
}

RectTransform* RectOf(Scrollbar* scrollbar) {
    return scrollbar ? scrollbar->rectTransform() : nullptr;
}

} // namespace

ScrollRect::~ScrollRect() = default;

RectTransform* ScrollRect::content() const {
    return m_Content.TryGet();
}

void ScrollRect::SetContent(RectTransform* content) {
    m_Content = content;
    SetDirtyCaching();
}

RectTransform* ScrollRect::viewport() const {
    return m_Viewport.TryGet();
}

void ScrollRect::SetViewport(RectTransform* viewport) {
    m_Viewport = viewport;
    SetDirtyCaching();
}

// Without a viewport the scroll view's own rectangle serves as the view.
RectTransform* ScrollRect::viewRect() const {
    RectTransform* view = m_Viewport.TryGet();
    return view ? view : rectTransform();
}

Scrollbar* ScrollRect::horizontalScrollbar() const {
    return m_HorizontalScrollbar.TryGet();
}

Scrollbar* ScrollRect::verticalScrollbar() const {
    return m_VerticalScrollbar.TryGet();
}

void ScrollRect::AttachScrollbar(Scrollbar* scrollbar, int axis, bool attach) {
    if (!scrollbar) {
        return;
    }
    Callback<void(float)> listener(this, axis == 0 ? &ScrollRect::SetHorizontalNormalizedPosition
                                                   : &ScrollRect::SetVerticalNormalizedPosition);
    // Removing first keeps a single registration when a bar is attached twice, for example by the
    // setter and later by OnEnable; otherwise one change would be handled twice.
    scrollbar->onValueChanged.Remove(listener);
    if (attach) {
        scrollbar->onValueChanged.Add(listener);
    }
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* scrollbar) {
    // The old bar is released while the field still refers to it; afterwards it could no longer be
    // reached and would go on driving this view.
    AttachScrollbar(m_HorizontalScrollbar.TryGet(), 0, false);
    m_HorizontalScrollbar = scrollbar;
    // An inactive view does not listen yet; OnEnable attaches the bar later.
    AttachScrollbar(scrollbar, 0, IsActive());
    SetDirtyCaching();
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* scrollbar) {
    AttachScrollbar(m_VerticalScrollbar.TryGet(), 1, false);
    m_VerticalScrollbar = scrollbar;
    AttachScrollbar(scrollbar, 1, IsActive());
    SetDirtyCaching();
}

void ScrollRect::SetHorizontalScrollbarVisibility(ScrollbarVisibility mode) {
    m_HVisibility = mode;
    // The mode feeds the expand flags that UpdateCachedData works out, so a full rebuild is asked
    // for and not just a layout.
    SetDirtyCaching();
}

void ScrollRect::SetVerticalScrollbarVisibility(ScrollbarVisibility mode) {
    m_VVisibility = mode;
    SetDirtyCaching();
}

void ScrollRect::SetHorizontalScrollbarSpacing(float spacing) {
    m_HSpacing = spacing;
    // The spacing is read directly during layout and nothing cached depends on it, so marking the
    // layout is enough.
    SetDirty();
}

void ScrollRect::SetVerticalScrollbarSpacing(float spacing) {
    m_VSpacing = spacing;
    SetDirty();
}

// --- Positions -------------------------------------------------------------------------------

float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    // Guards the division below; a view without size allows no stretch.
    if (viewSize <= 0.0f) {
        return 0.0f;
    }
    // The stretch grows ever more slowly and stays below the view's size. Pulling 100 past the
    // edge of a view of 200 gives (1 - 1 / 1.275) * 200, about 43.
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           Mathf::Sign(overStretching);
}

// Returns the correction that would bring the content back to the edge if it were first moved by
// delta; zero means that no gap opens. Disabled axes are left at zero.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) {
        return offset;
    }
    Vector2 min = m_ContentBounds.min() + delta;
    Vector2 max = m_ContentBounds.max() + delta;
    if (horizontal) {
        float minOffset = m_ViewBounds.xMin() - min.x;
        float maxOffset = m_ViewBounds.xMax() - max.x;
        // With a view of 0..100 and content of 0..300 moved by 20, the left gap gives 0 - 20 =
        // -20. UpdateBounds has made the content at least as large as the view, so both sides
        // cannot show a real gap at once. The small tolerance ignores rounding.
        if (minOffset < -0.001f) {
            offset.x = minOffset;
        } else if (maxOffset > 0.001f) {
            offset.x = maxOffset;
        }
    }
    if (vertical) {
        float maxOffset = m_ViewBounds.yMax() - max.y;
        float minOffset = m_ViewBounds.yMin() - min.y;
        if (maxOffset > 0.001f) {
            offset.y = maxOffset;
        } else if (minOffset < -0.001f) {
            offset.y = minOffset;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* target = content();
    if (!target) {
        return;
    }
    Vector2 current = target->anchoredPosition();
    // An axis that does not scroll keeps its present position, whatever the caller worked out for
    // it.
    if (!horizontal) {
        position.x = current.x;
    }
    if (!vertical) {
        position.y = current.y;
    }
    if (position != current) {
        target->SetAnchoredPosition(position);
        // The cached content bounds are stale after the move, and callers go on to use them.
        UpdateBounds();
    }
}

float ScrollRect::horizontalNormalizedPosition() const {
    // The getter refreshes the cached bounds, which is why constness is cast away; the answer
    // would otherwise lag behind a content moved from outside.
    const_cast<ScrollRect*>(this)->UpdateBounds();
    float hidden = m_ContentBounds.width - m_ViewBounds.width;
    // Nothing is hidden, so there is no range to divide by, and the answer is one end or the
    // other.
    if (hidden <= 0.0f) {
        return m_ViewBounds.xMin() > m_ContentBounds.xMin() ? 1.0f : 0.0f;
    }
    // With a view of 0..100 and content of -50..250, 200 units are hidden and the position is 50 /
    // 200 = 0.25.
    return (m_ViewBounds.xMin() - m_ContentBounds.xMin()) / hidden;
}

float ScrollRect::verticalNormalizedPosition() const {
    const_cast<ScrollRect*>(this)->UpdateBounds();
    float hidden = m_ContentBounds.height - m_ViewBounds.height;
    if (hidden <= 0.0f) {
        return m_ViewBounds.yMin() > m_ContentBounds.yMin() ? 1.0f : 0.0f;
    }
    return (m_ViewBounds.yMin() - m_ContentBounds.yMin()) / hidden;
}

Vector2 ScrollRect::normalizedPosition() const {
    return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedPositionOnAxis(value.x, 0);
    SetNormalizedPositionOnAxis(value.y, 1);
}

void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis) {
    RectTransform* target = content();
    // A NaN or infinite value would end up in the content's position, so it is dropped here.
    // Finite values outside 0 to 1 are taken as they are.
    if (!target || !std::isfinite(value)) {
        return;
    }
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    float hidden = m_ContentBounds.size()[axis] - m_ViewBounds.size()[axis];
    // The inverse of the getter: for a view starting at 0 with 200 units hidden, a value of 0.25
    // puts the content's lower edge at -50.
    float contentMin = m_ViewBounds.min()[axis] - value * hidden;
    Vector2 position = target->anchoredPosition();
    float moved = position[axis] + contentMin - m_ContentBounds.min()[axis];
    // Tiny differences are ignored, so that a value which merely repeats the present position
    // neither moves the content nor kills its velocity.
    if (std::fabs(position[axis] - moved) > 0.01f) {
        position[axis] = moved;
        target->SetAnchoredPosition(position);
        // A position set outright ends any glide on that axis, which would otherwise carry the
        // content away from it.
        m_Velocity[axis] = 0.0f;
        UpdateBounds();
    }
}

// --- Bounds ----------------------------------------------------------------------------------

Rect ScrollRect::GetBounds() const {
    RectTransform* target = content();
    RectTransform* view = viewRect();
    if (!target || !view) {
        return Rect();
    }
    // Starts inside out, so that the first corner sets both limits.
    Vector2 min(std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    Vector2 max(-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max());
    Matrix4x4 toView = view->worldToLocalMatrix();
    // The corners go through world space, so a scaled or rotated content is measured by the
    // upright box around it in the view's space.
    for (const Vector3& corner : target->WorldCorners()) {
        Vector3 local = toView.MultiplyPoint3x4(corner);
        min = Vector2::Min(min, Vector2(local.x, local.y));
        max = Vector2::Max(max, Vector2(local.x, local.y));
    }
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

// Takes the raw sizes, without the widening of small content and without the item update that
// UpdateBounds adds; the layout steps use this one.
void ScrollRect::MeasureBounds() {
    RectTransform* view = viewRect();
    m_ViewBounds = view ? view->rect() : Rect();
    m_ContentBounds = GetBounds();
}

// Reports that no items changed, so UpdateBounds does not force a canvas update on its account.
bool ScrollRect::UpdateItems(const Rect&, const Rect&) {
    return false;
}

void ScrollRect::UpdateBounds(bool updateItems) {
    MeasureBounds();
    RectTransform* target = content();
    if (!target) {
        return;
    }
    if (updateItems && UpdateItems(m_ViewBounds, m_ContentBounds)) {
        // The layout places the items just added before the content is measured again.
        Canvas::ForceUpdateCanvases();
        m_ContentBounds = GetBounds();
    }
    // A content smaller than the view counts as filling it, placed by its pivot, so that it
    // rests where its pivot says instead of anywhere inside.
    Vector2 size = m_ContentBounds.size();
    Vector2 center = m_ContentBounds.center();
    Vector2 pivot = target->pivot();
    // Take a view of -50..50 and content 60 wide centred at -20 with pivot 0: the excess is 40,
    // the centre moves by 20 to 0 and the width becomes 100, so the content's left edge stays at
    // -50 and it fills the view.
    Vector2 excess = m_ViewBounds.size() - size;
    for (int axis = 0; axis < 2; ++axis) {
        if (excess[axis] > 0.0f) {
            center[axis] -= excess[axis] * (pivot[axis] - 0.5f);
            size[axis] = m_ViewBounds.size()[axis];
        }
    }
    m_ContentBounds = BoxAround(center, size);
}

bool ScrollRect::hScrollingNeeded() const {
    // The margin keeps rounding in the layout from making a content of equal size count as too
    // large.
    return m_ContentBounds.width > m_ViewBounds.width + 0.01f;
}

bool ScrollRect::vScrollingNeeded() const {
    return m_ContentBounds.height > m_ViewBounds.height + 0.01f;
}

// The snapshot that LateUpdate compares with to detect a change and to measure the drag velocity.
void ScrollRect::UpdatePrevData() {
    RectTransform* target = content();
    m_PrevPosition = target ? target->anchoredPosition() : Vector2::zero;
    m_PrevViewBounds = m_ViewBounds;
    m_PrevContentBounds = m_ContentBounds;
}

// --- Scrollbars ------------------------------------------------------------------------------

void ScrollRect::UpdateScrollbars(Vector2 offset) {
    // The handles follow the position without telling the scroll view back, so that a stretch
    // past the edge is not undone by the clamped scrollbar value.
    if (Scrollbar* bar = horizontalScrollbar()) {
        // The handle shows the visible share and shrinks while the content is stretched past an
        // edge: a view of 100 over content of 400 with an offset of 20 gives 80 / 400 = 0.2.
        // Content without width fills the bar.
        bar->SetSize(
            m_ContentBounds.width > 0.0f
                ? Mathf::Clamp01((m_ViewBounds.width - std::fabs(offset.x)) / m_ContentBounds.width)
                : 1.0f);
        bar->SetValueWithoutNotify(horizontalNormalizedPosition());
    }
    if (Scrollbar* bar = verticalScrollbar()) {
        bar->SetSize(m_ContentBounds.height > 0.0f
                         ? Mathf::Clamp01((m_ViewBounds.height - std::fabs(offset.y)) /
                                          m_ContentBounds.height)
                         : 1.0f);
        bar->SetValueWithoutNotify(verticalNormalizedPosition());
    }
}

namespace {

void UpdateOneScrollbarVisibility(bool needed, bool axisEnabled,
                                  ScrollRect::ScrollbarVisibility mode, Scrollbar* scrollbar) {
    if (!scrollbar || !scrollbar->gameObject()) {
        return;
    }
    // A permanent bar follows whether its axis may scroll at all; the other modes follow whether
    // the content is larger than the view.
    bool show = mode == ScrollRect::ScrollbarVisibility::Permanent ? axisEnabled : needed;
    if (scrollbar->gameObject()->activeSelf() != show) {
        scrollbar->gameObject()->SetActive(show);
    }
}

} // namespace

void ScrollRect::UpdateScrollbarVisibility() {
    UpdateOneScrollbarVisibility(vScrollingNeeded(), vertical, m_VVisibility, verticalScrollbar());
    UpdateOneScrollbarVisibility(hScrollingNeeded(), horizontal, m_HVisibility,
                                 horizontalScrollbar());
}

// --- Pointer ---------------------------------------------------------------------------------

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) {
        return;
    }
    // Stops a gliding content before any drag has begun.
    m_Velocity = Vector2::zero;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsActive()) {
        return;
    }
    UpdateBounds();
    m_PointerStartLocalCursor = Vector2::zero;
    // If the conversion fails, the start point stays zero and the drag begins all the same.
    RectTransformUtility::ScreenPointToLocalPointInRectangle(
        viewRect(), eventData.position, eventData.pressEventCamera(), m_PointerStartLocalCursor);
    RectTransform* target = content();
    // Drags are measured from this fixed start rather than added up from event to event, so no
    // error builds up.
    m_ContentStartPosition = target ? target->anchoredPosition() : Vector2::zero;
    m_Dragging = true;
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) {
        return;
    }
    // The velocity is left alone, so LateUpdate can let the content glide on or spring back.
    m_Dragging = false;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    DragContent(eventData);
}

// Returns true only when the event was applied to the content; a drag that was never begun,
// another button, an inactive view or a missed plane gives false.
bool ScrollRect::DragContent(PointerEventData& eventData) {
    RectTransform* target = content();
    if (!m_Dragging || eventData.button != PointerEventData::InputButton::Left || !IsActive() ||
        !target) {
        return false;
    }
    Vector2 cursor;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
            viewRect(), eventData.position, eventData.pressEventCamera(), cursor)) {
        return false;
    }
    UpdateBounds();
    Vector2 position = m_ContentStartPosition + (cursor - m_PointerStartLocalCursor);
    // The offset is computed for the step still to be made, since the bounds reflect where the
    // content is now.
    Vector2 offset = CalculateOffset(position - target->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0.0f) {
                // The position has just been pulled back to the edge, and this lets a damped part
                // of the stretch through. Dragged 100 too far in a view of 200, the content ends
                // about 43 past the edge at a rubber scale of 1.
                position[axis] -=
                    RubberDelta(offset[axis], m_ViewBounds.size()[axis]) * rubberScale();
            }
        }
    }
    SetContentAnchoredPosition(position);
    return true;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    RectTransform* target = content();
    if (!IsActive() || !target) {
        return;
    }
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    // The wheel turned up shows what is above: the content goes down.
    delta.y *= -1.0f;
    if (vertical && !horizontal) {
        // A view that scrolls on one axis also takes the wheel's other direction when that one is
        // stronger, so a sideways wheel still moves a vertical list.
        if (std::fabs(delta.x) > std::fabs(delta.y)) {
            delta.y = delta.x;
        }
        delta.x = 0.0f;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) {
            delta.x = delta.y;
        }
        delta.y = 0.0f;
    }
    Vector2 position = target->anchoredPosition() + delta * scrollSensitivity;
    // Elastic movement is not held back here: the content may pass the edge, and LateUpdate brings
    // it back.
    if (movementType == MovementType::Clamped) {
        position += CalculateOffset(position - target->anchoredPosition());
    }
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

// --- The frame -------------------------------------------------------------------------------

void ScrollRect::EnsureLayoutHasRebuilt() {
    // Until a first layout has finished, sizes may not be settled and the bounds would be wrong.
    // While a layout is being rebuilt no second one is started from inside it.
    if (!m_HasRebuiltLayout && !CanvasUpdateRegistry::IsRebuildingLayout()) {
        Canvas::ForceUpdateCanvases();
    }
}

void ScrollRect::LateUpdate() {
    RectTransform* target = content();
    if (!target) {
        return;
    }
    // Listeners run in the middle of this method and may let go of the scroll view, whose members
    // are still used after them.
    Ref<ScrollRect> keep(this);
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    float deltaTime = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2::zero);
    // Without elapsed time nothing can move, and the velocity measured below would divide by zero.
    if (deltaTime > 0.0f) {
        if (!m_Dragging && (offset != Vector2::zero || m_Velocity != Vector2::zero)) {
            Vector2 position = target->anchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                    float speed = m_Velocity[axis];
                    float current = target->anchoredPosition()[axis];
                    // Springs towards the edge. The speed goes in from the last frame and comes
                    // back updated, so the motion continues smoothly across frames.
                    position[axis] =
                        Mathf::SmoothDamp(current, current + offset[axis], speed, elasticity,
                                          std::numeric_limits<float>::infinity(), deltaTime);
                    // The last crawl below one unit per second is cut off so that the content
                    // comes to rest.
                    if (std::fabs(speed) < 1.0f) {
                        speed = 0.0f;
                    }
                    m_Velocity[axis] = speed;
                } else if (inertia) {
                    // A negative rate has no real power; it stops the glide at once.
                    m_Velocity[axis] *= std::pow(std::max(decelerationRate, 0.0f), deltaTime);
                    if (std::fabs(m_Velocity[axis]) < 1.0f) {
                        m_Velocity[axis] = 0.0f;
                    }
                    position[axis] += m_Velocity[axis] * deltaTime;
                } else {
                    m_Velocity[axis] = 0.0f;
                }
            }
            // Gliding into an edge stops there at once, with no stretch.
            if (movementType == MovementType::Clamped) {
                offset = CalculateOffset(position - target->anchoredPosition());
                position += offset;
            }
            SetContentAnchoredPosition(position);
        }
        if (m_Dragging && inertia) {
            // Velocity comes from how far the content really moved since the snapshot, so this has
            // to happen before UpdatePrevData replaces it.
            Vector2 measured = (target->anchoredPosition() - m_PrevPosition) / deltaTime;
            // Blends in a part of the new measurement, a fifth for a frame of 0.02 seconds, so
            // that one jerky frame does not decide the speed on release.
            m_Velocity = Vector2::Lerp(m_Velocity, measured, deltaTime * 10.0f);
        }
    }
    if (m_ViewBounds != m_PrevViewBounds || m_ContentBounds != m_PrevContentBounds ||
        target->anchoredPosition() != m_PrevPosition || m_ReportChange) {
        m_ReportChange = false;
        UpdateScrollbars(offset);
        onValueChanged(normalizedPosition());
        // Taken after the listeners, so a position they set belongs to the snapshot and is not
        // reported as a fresh change in the next frame.
        UpdatePrevData();
    }
    // Outside the change test, because axis flags and visibility modes can change while the bounds
    // stay equal.
    UpdateScrollbarVisibility();
}

// --- Layout ----------------------------------------------------------------------------------

void ScrollRect::Rebuild(CanvasUpdate executing) {
    if (executing == CanvasUpdate::Prelayout) {
        // Comes before the layout, since SetLayoutHorizontal and UpdateScrollbarLayout read the
        // flags and sizes cached here.
        UpdateCachedData();
    }
    if (executing == CanvasUpdate::PostLayout) {
        // Passing false keeps the item update, and the forced canvas update it may cause, out of a
        // rebuild that is already running.
        UpdateBounds(false);
        UpdateScrollbars(Vector2::zero);
        // Makes the result of the layout the new baseline, so LateUpdate does not take it for
        // scrolling.
        UpdatePrevData();
        m_HasRebuiltLayout = true;
    }
}

void ScrollRect::UpdateCachedData() {
    Transform* self = transform();
    RectTransform* hRect = RectOf(horizontalScrollbar());
    RectTransform* vRect = RectOf(verticalScrollbar());
    RectTransform* view = viewRect();
    bool viewIsChild = view && view->parent() == self;
    bool hIsChild = !hRect || hRect->parent() == self;
    bool vIsChild = !vRect || vRect->parent() == self;
    // The viewport is resized only if it and the bars lie directly below the scroll view, as its
    // size is then relative to that rectangle. A missing bar is no obstacle. When the scroll view
    // serves as its own view this is false, so it never resizes itself.
    bool allAreChildren = viewIsChild && hIsChild && vIsChild;
    m_HSliderExpand =
        allAreChildren && hRect && m_HVisibility == ScrollbarVisibility::AutoHideAndExpandViewport;
    m_VSliderExpand =
        allAreChildren && vRect && m_VVisibility == ScrollbarVisibility::AutoHideAndExpandViewport;
    m_HSliderHeight = hRect ? hRect->rect().height : 0.0f;
    m_VSliderWidth = vRect ? vRect->rect().width : 0.0f;
}

void ScrollRect::SetLayoutHorizontal() {
    RectTransform* view = viewRect();
    if (!view || (!m_HSliderExpand && !m_VSliderExpand)) {
        return;
    }
    RectTransform* target = content();
    // The content's size may depend on the view's, as with wrapped text, so it is laid out again
    // before each new measurement.
    auto rebuildContent = [&] {
        if (target) {
            LayoutRebuilder::ForceRebuildLayoutImmediate(target);
        }
        MeasureBounds();
    };
    // The viewport fills the scroll view, then gives up the room of each scrollbar it needs.
    view->SetAnchorMin(Vector2::zero);
    view->SetAnchorMax(Vector2::one);
    view->SetSizeDelta(Vector2::zero);
    view->SetAnchoredPosition(Vector2::zero);
    rebuildContent();
    if (m_VSliderExpand && vScrollingNeeded()) {
        // A bar 20 wide with a spacing of 2 takes 22 units off the view's width.
        view->SetSizeDelta({-(m_VSliderWidth + m_VSpacing), view->sizeDelta().y});
        rebuildContent();
    }
    if (m_HSliderExpand && hScrollingNeeded()) {
        view->SetSizeDelta({view->sizeDelta().x, -(m_HSliderHeight + m_HSpacing)});
        // Only the view's height changed, so the content is measured again without a new layout.
        MeasureBounds();
    }
    // Lowering it may have made the vertical scrollbar needed after all.
    if (m_VSliderExpand && vScrollingNeeded() && view->sizeDelta().x == 0.0f &&
        view->sizeDelta().y < 0.0f) {
        view->SetSizeDelta({-(m_VSliderWidth + m_VSpacing), view->sizeDelta().y});
    }
}

void ScrollRect::SetLayoutVertical() {
    // The horizontal pass has settled the viewport by now, so the bars can be fitted to what it
    // found.
    UpdateScrollbarLayout();
    MeasureBounds();
}

void ScrollRect::UpdateScrollbarLayout() {
    if (m_VSliderExpand) {
        if (RectTransform* bar = RectOf(horizontalScrollbar())) {
            bar->SetAnchorMin({0.0f, bar->anchorMin().y});
            bar->SetAnchorMax({1.0f, bar->anchorMax().y});
            bar->SetAnchoredPosition({0.0f, bar->anchoredPosition().y});
            // The horizontal bar spans the scroll view but stops short of the vertical one when
            // that is needed, so that they do not overlap in the corner.
            bar->SetSizeDelta(
                {vScrollingNeeded() ? -(m_VSliderWidth + m_VSpacing) : 0.0f, bar->sizeDelta().y});
        }
    }
    if (m_HSliderExpand) {
        if (RectTransform* bar = RectOf(verticalScrollbar())) {
            bar->SetAnchorMin({bar->anchorMin().x, 0.0f});
            bar->SetAnchorMax({bar->anchorMax().x, 1.0f});
            bar->SetAnchoredPosition({bar->anchoredPosition().x, 0.0f});
            // The same in the other direction: the vertical bar gives up the height of a needed
            // horizontal one.
            bar->SetSizeDelta(
                {bar->sizeDelta().x, hScrollingNeeded() ? -(m_HSliderHeight + m_HSpacing) : 0.0f});
        }
    }
}

// --- Lifetime --------------------------------------------------------------------------------

void ScrollRect::OnEnable() {
    AttachScrollbar(horizontalScrollbar(), 0, true);
    AttachScrollbar(verticalScrollbar(), 1, true);
    // Registers for the rebuild that fills the cached scrollbar data and marks the first layout as
    // done.
    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(this);
    SetDirty();
}

void ScrollRect::OnDisable() {
    // Taken out of the queue first, so that no pending rebuild reaches a disabled view.
    CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this);
    AttachScrollbar(horizontalScrollbar(), 0, false);
    AttachScrollbar(verticalScrollbar(), 1, false);
    m_Dragging = false;
    // Sizes may change while the view is disabled, so the next use after enabling waits for a
    // layout again.
    m_HasRebuiltLayout = false;
    m_Velocity = Vector2::zero;
    if (RectTransform* rect = rectTransform()) {
        // Marked directly instead of through SetDirty, whose active check could swallow the
        // request.
        LayoutRebuilder::MarkLayoutForRebuild(rect);
    }
}

void ScrollRect::SetDirty() {
    if (IsActive()) {
        LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    }
}

void ScrollRect::SetDirtyCaching() {
    if (IsActive()) {
        // Beyond what SetDirty does, this queues the view itself, so that Rebuild runs and
        // UpdateCachedData sees the new viewport, bars or modes.
        CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(this);
        LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    }
}

} // namespace Vantor
