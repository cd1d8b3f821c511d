/*
 * Moves list content in whole steps by tweening its anchored position along the list's scroll
 * axis. The page pager and the snap helper both subscribe to the list's drag begin and end: the
 * begin stops a slide under way, the end picks a target from where the content was released and
 * starts a new slide. Their Tweens::Kill calls target the content, so a new slide replaces the old
 * one instead of competing with it. The other two classes work alone, one forwarding drag events
 * to listeners and the other flooring a container's position.
 */
#include "ui/ScrollPaging.h"

#include <cmath>

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/EventData.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"
#include "ui/LoopListItem.h"
#include "ui/LoopListView2.h"

namespace Vantor {

namespace {

/// The lower bound is tested first, so that a minimum above the maximum gives the maximum
/// only for values at or above the minimum.
float ClampLowFirst(float value, float low, float high) {
    // With low 0.2 and high 0.1, a value of 0.15 gives 0.2 but 0.3 gives 0.1.
    if (value < low) {
        return low;
    }
    return value > high ? high : value;
}

int ClampLowFirst(int value, int low, int high) {
    if (value < low) {
        return low;
    }
    return value > high ? high : value;
}

bool IsVertical(ListItemArrangeType type) {
    return type == ListItemArrangeType::TopToBottom || type == ListItemArrangeType::BottomToTop;
}

/// Tweens one anchored coordinate of `content`.
Ref<Tweener> SlideTo(RectTransform* content, bool vertical, float target, float duration) {
    return vertical ? CanvasTweens::DOAnchorPosY(content, target, duration)
                    : CanvasTweens::DOAnchorPosX(content, target, duration);
}

} // namespace

void Describe(TypeBuilder<ScrollLoopPage::GuestureType>& type) {
    using G = ScrollLoopPage::GuestureType;
    type.Value("Left", G::Left)
        .Value("Right", G::Right)
        .Value("Top", G::Top)
        .Value("Bottom", G::Bottom);
}

void Describe(TypeBuilder<ScrollLoopPage::MoveType>& type) {
    using M = ScrollLoopPage::MoveType;
    type.Value("None", M::None).Value("Increment", M::Increment).Value("Reduce", M::Reduce);
}

// --- ScrollLoopPage --------------------------------------------------------------------------

void ScrollLoopPage::Describe(TypeBuilder<ScrollLoopPage>& type) {
    using Self = ScrollLoopPage;
    type.Base<Behaviour>()
        .Field("onPageChanged", &Self::onPageChanged, Script | Assignable)
        .Field("onGestureHandler", &Self::onGestureHandler, Script | Assignable)
        .Field("prefabItem", &Self::prefabItem, Stored | Script)
        .Field("m_loopRect", &Self::m_loopRect, Stored | Script)
        .Field("m_scrollRect", &Self::m_scrollRect, Stored | Script)
        .Field("m_dragRang", &Self::m_dragRang, Stored | Script)
        .Field("m_duration", &Self::m_duration, Stored | Script)
        .Field("m_curIndex", &Self::m_curIndex, Script)
        .Field("m_count", &Self::m_count, Script)
        .Field("m_firstPos", &Self::m_firstPos, Script)
        .Field("m_dragDistance", &Self::m_dragDistance, Script)
        .Method("SetCount", &Self::SetCount, Script)
        .Method("MovePanelToIndex", &Self::MovePanelToIndex, Script)
        .Method("SetCurIndex", &Self::SetCurIndex, Script)
        .Method("SetOnPageChangedCallback", &Self::SetOnPageChangedCallback, Script)
        .Method("SetOnGuestureHandlerCallback", &Self::SetOnGuestureHandlerCallback, Script)
        .Method("MoveToIndex", &Self::MoveToIndex, Script)
        .Defaults(0.0f)
        .Method("OnBeginDrag", &Self::OnBeginDrag, Script)
        .Method("OnEndDrag", &Self::OnEndDrag, Script)
        .Method("NeedChangePage", &Self::NeedChangePage, Script);
}

void ScrollLoopPage::Awake() {
    m_curIndex = 0;
    Attach(true);
}

// The slide is ended first because its completion calls onPageChanged, which is emptied next.
void ScrollLoopPage::OnDestroy() {
    if (RectTransform* content = Content()) {
        Tweens::Kill(content);
    }
    onPageChanged = {};
    onGestureHandler = {};
    // Left attached, the list would go on calling a destroyed pager.
    Attach(false);
}

// Subscribes to or leaves the list's drag events. The callbacks are built anew on each call, so
// Remove has to recognise them by object and method.
void ScrollLoopPage::Attach(bool attach) {
    LoopListView2* list = m_loopRect.TryGet();
    if (!list) {
        return;
    }
    Callback<void()> begin(this, &ScrollLoopPage::OnBeginDrag);
    Callback<void()> end(this, &ScrollLoopPage::OnEndDrag);
    // Removing before adding keeps one subscription however often this is called with true; a
    // second one would move two pages per swipe.
    list->mOnBeginDragAction.Remove(begin);
    list->mOnEndDragAction.Remove(end);
    if (attach) {
        list->mOnBeginDragAction.Add(begin);
        list->mOnEndDragAction.Add(end);
    }
}

RectTransform* ScrollLoopPage::Content() const {
    ScrollRect* scroll = m_scrollRect.TryGet();
    return scroll ? scroll->content() : nullptr;
}

bool ScrollLoopPage::Vertical() const {
    LoopListView2* list = m_loopRect.TryGet();
    return list ? IsVertical(list->ArrangeType()) : false;
}

// Gives 0 without a prefab, which makes MoveToIndex aim at position 0 for whatever index it gets.
float ScrollLoopPage::PageSize() const {
    RectTransform* item = prefabItem.TryGet();
    if (!item) {
        return 0.0f;
    }
    return Vertical() ? item->sizeDelta().y : item->sizeDelta().x;
}

// Sets the page count and the drag threshold: a page 400 wide with m_dragRang 0.3 needs a drag of
// 120. Call it before the first drag, since until then the threshold is 0 and the count is 0.
// Later changes to m_dragRang or the prefab's size take effect only at the next call.
void ScrollLoopPage::SetCount(int count) {
    m_count = count;
    if (RectTransform* item = prefabItem.TryGet()) {
        ScrollRect* scroll = m_scrollRect.TryGet();
        // The axis comes from the scroll view here but from the list's arrangement in PageSize, so
        // the two must be set up to agree.
        bool vertical = scroll && scroll->vertical;
        m_dragDistance = (vertical ? item->sizeDelta().y : item->sizeDelta().x) * m_dragRang;
    }
}

// The index is not checked against m_count, so the caller must pass a valid page. Asking for the
// current page does nothing, even if the content has been dragged off it.
void ScrollLoopPage::MovePanelToIndex(int index) {
    if (index == m_curIndex) {
        return;
    }
    m_curIndex = index;
    if (LoopListView2* list = m_loopRect.TryGet()) {
        list->MovePanelToItemIndex(index, 0.0f);
    }
}

void ScrollLoopPage::SetOnPageChangedCallback(Callback<void(int)> changeCallback) {
    onPageChanged = std::move(changeCallback);
}

void ScrollLoopPage::SetOnGuestureHandlerCallback(Callback<void(int)> callback) {
    onGestureHandler = std::move(callback);
}

void ScrollLoopPage::OnBeginDrag() {
    if (RectTransform* content = Content()) {
        // The slide has to stop before the position is read, or m_firstPos would not be where the
        // drag really starts.
        Tweens::Kill(content);
        m_firstPos = content->anchoredPosition();
    }
}

// Compares the content's position with m_firstPos from OnBeginDrag. It reports the gesture but
// leaves m_curIndex for OnEndDrag to change. Left to right with a threshold of 120, a drag from
// -400 to -550 gives d = -150, so the result is Increment.
ScrollLoopPage::MoveType ScrollLoopPage::NeedChangePage() {
    RectTransform* content = Content();
    LoopListView2* list = m_loopRect.TryGet();
    if (!content || !list) {
        return MoveType::None;
    }
    ListItemArrangeType arrange = list->ArrangeType();
    int axis = IsVertical(arrange) ? 1 : 0;
    float d = content->anchoredPosition()[axis] - m_firstPos[axis];
    // A drag of exactly the threshold already counts as a swipe.
    if (std::fabs(d) < m_dragDistance) {
        return MoveType::None;
    }
    GuestureType gesture = GuestureType::Left;
    MoveType result = MoveType::None;
    // The sign of d that means forward is the sign of the targets in MoveToIndex: positive for
    // TopToBottom and RightToLeft, negative for the other two. Change both switches together, or a
    // swipe would slide the wrong way.
    switch (arrange) {
    case ListItemArrangeType::TopToBottom:
        gesture = d > 0 ? GuestureType::Bottom : GuestureType::Top;
        result = d > 0 ? MoveType::Increment : MoveType::Reduce;
        break;
    case ListItemArrangeType::BottomToTop:
        gesture = d < 0 ? GuestureType::Top : GuestureType::Bottom;
        result = d < 0 ? MoveType::Increment : MoveType::Reduce;
        break;
    case ListItemArrangeType::LeftToRight:
        gesture = d < 0 ? GuestureType::Left : GuestureType::Right;
        result = d < 0 ? MoveType::Increment : MoveType::Reduce;
        break;
    case ListItemArrangeType::RightToLeft:
        gesture = d > 0 ? GuestureType::Right : GuestureType::Left;
        result = d > 0 ? MoveType::Increment : MoveType::Reduce;
        break;
    }
    // The listener runs last because it may destroy the pager; after it only the local result is
    // used.
    if (onGestureHandler) {
        onGestureHandler(static_cast<int>(gesture));
    }
    return result;
}

void ScrollLoopPage::OnEndDrag() {
    // Holds the object in memory while the listener runs, so that IsDestroyed can still be asked
    // afterwards.
    Ref<ScrollLoopPage> keep(this);
    MoveType move = NeedChangePage();
    if (IsDestroyed()) {
        return; // The gesture's listener destroyed the pager: nothing to slide.
    }
    if (move == MoveType::Increment) {
        ++m_curIndex;
    } else if (move == MoveType::Reduce) {
        --m_curIndex;
    }
    // At the ends the index stays put: on page 4 of 5 a forward swipe gives 5, which is clamped
    // back to 4.
    m_curIndex = ClampLowFirst(m_curIndex, 0, m_count - 1);
    // Runs without a page change too, to bring the content back from a short drag. onPageChanged
    // is then called with the unchanged page, so listeners must accept repeats.
    MoveToIndex(m_curIndex);
}

// Does not store index. The report at the end of the slide reads m_curIndex, so a direct caller
// sets that first with SetCurIndex.
void ScrollLoopPage::MoveToIndex(int index, float /*offset*/) {
    ScrollRect* scroll = m_scrollRect.TryGet();
    RectTransform* content = Content();
    if (scroll) {
        // Speed left over from the drag would otherwise move the content against the tween.
        scroll->StopMovement();
    }
    if (content) {
        Tweens::Kill(content);
    }
    LoopListView2* list = m_loopRect.TryGet();
    if (!list || !content) {
        return;
    }
    float s = PageSize();
    float target = 0.0f;
    // With pages of 400, index 2 lies at -800 when running left to right and at 800 when running
    // right to left.
    switch (list->ArrangeType()) {
    case ListItemArrangeType::TopToBottom:
        target = s * static_cast<float>(index);
        break;
    case ListItemArrangeType::BottomToTop:
        target = -s * static_cast<float>(index);
        break;
    case ListItemArrangeType::LeftToRight:
        target = -s * static_cast<float>(index);
        break;
    case ListItemArrangeType::RightToLeft:
        target = s * static_cast<float>(index);
        break;
    }
    bool vertical = IsVertical(list->ArrangeType());
    float current = content->anchoredPosition()[vertical ? 1 : 0];
    // The distance left after a drag of just the threshold is meant to take the full m_duration,
    // and shorter ones proportionally less. With pages of 400, a threshold of 120 and m_duration
    // 0.5, going from -550 to -800 takes 0.5 * 250 / 280, about 0.45 seconds.
    float travel = s - m_dragDistance;
    // A page no longer than the drag distance has no measure of its own: the longest slide.
    float time = travel > 0.0f
                     ? m_duration * std::fabs(std::fabs(target) - std::fabs(current)) / travel
                     : m_duration;
    // With the default m_duration of 0.2 both bounds meet, so each slide takes 0.2 seconds.
    time = ClampLowFirst(time, 0.2f, m_duration);
    // The slide can outlive the pager, so the completion holds a handle, which yields null once
    // the pager is gone, rather than a plain pointer.
    Handle<ScrollLoopPage> self(this);
    SlideTo(content, vertical, target, time)->OnComplete([self] {
        if (ScrollLoopPage* live = self.TryGet(); live && live->onPageChanged) {
            live->onPageChanged(live->m_curIndex);
        }
    });
}

// --- ScrollPageHelper ------------------------------------------------------------------------

void ScrollPageHelper::Describe(TypeBuilder<ScrollPageHelper>& type) {
    using Self = ScrollPageHelper;
    type.Base<Behaviour>()
        .Field("snap", &Self::snap, Stored | Script)
        .Field("SlideTime", &Self::SlideTime, Stored | Script)
        .Field("m_loopRect", &Self::m_loopRect, Script)
        .Field("m_scrollRect", &Self::m_scrollRect, Script)
        .Field("lastPos", &Self::lastPos, Script)
        .Field("size", &Self::size, Script)
        .Method("GoTo", &Self::GoTo, Script)
        .Method("MoveToIndex", &Self::MoveToIndex, Script)
        .Defaults(Callback<void()>())
        .Method("OnBeginDrag", &Self::OnBeginDrag, Script)
        .Method("OnEndDrag", &Self::OnEndDrag, Script);
}

// Both components must sit on this object; if either is missing, no listener is added and the
// helper stays idle.
void ScrollPageHelper::Awake() {
    GameObject* object = gameObject();
    m_scrollRect = object ? object->GetComponent<ScrollRect>() : nullptr;
    m_loopRect = object ? object->GetComponent<LoopListView2>() : nullptr;
    ScrollRect* scroll = m_scrollRect.TryGet();
    LoopListView2* list = m_loopRect.TryGet();
    if (!scroll || !list) {
        return;
    }
    // OnEndDrag does its own pulling back at the ends, so the scroll view must neither spring back
    // nor coast on after release.
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    scroll->inertia = false;
    if (const ItemPrefabConfData* first = list->GetFirstItemPrefab(); first && first->mItemPrefab) {
        if (auto* rect = dynamic_cast<RectTransform*>(first->mItemPrefab->transform())) {
            // A template 100 high with a padding of 10 gives a step of 110.
            size = (scroll->vertical ? rect->rect().height : rect->rect().width) + first->mPadding;
        }
    }
    // Needs size, which is why the template is measured first.
    GoTo(0);
    list->mOnBeginDragAction.Add(Callback<void()>(this, &ScrollPageHelper::OnBeginDrag));
    list->mOnEndDragAction.Add(Callback<void()>(this, &ScrollPageHelper::OnEndDrag));
}

void ScrollPageHelper::OnDestroy() {
    if (LoopListView2* list = m_loopRect.TryGet()) {
        list->mOnBeginDragAction.Remove(Callback<void()>(this, &ScrollPageHelper::OnBeginDrag));
        list->mOnEndDragAction.Remove(Callback<void()>(this, &ScrollPageHelper::OnEndDrag));
    }
    // A slide from GoTo carries a callback into this object, so it must not go on after the object
    // is destroyed.
    if (RectTransform* content = Content()) {
        Tweens::Kill(content);
    }
}

RectTransform* ScrollPageHelper::Content() const {
    ScrollRect* scroll = m_scrollRect.TryGet();
    return scroll ? scroll->content() : nullptr;
}

bool ScrollPageHelper::Vertical() const {
    LoopListView2* list = m_loopRect.TryGet();
    return list ? IsVertical(list->ArrangeType()) : false;
}

void ScrollPageHelper::OnBeginDrag() {
    // Without a marker OnEndDrag starts no slide, so one already running is left to finish.
    if (m_scrollRect && m_loopRect && snap) {
        if (RectTransform* content = Content()) {
            Tweens::Kill(content);
        }
    }
}

// Takes a distance, not an index, and adds it to the position where the previous slide was
// stopped. If the list or the content is gone, call is never run.
void ScrollPageHelper::MoveToIndex(float delta, Callback<void()> call) {
    ScrollRect* scroll = m_scrollRect.TryGet();
    RectTransform* content = Content();
    if (scroll) {
        scroll->StopMovement();
    }
    if (content) {
        Tweens::Kill(content);
    }
    if (!m_loopRect || !content) {
        return;
    }
    bool vertical = Vertical();
    float current = content->anchoredPosition()[vertical ? 1 : 0];
    Ref<Tweener> slide = SlideTo(content, vertical, current + delta, SlideTime);
    if (call) {
        slide->OnComplete(std::move(call));
    }
}

// Vertically, with the marker at 0, content at 50, size 100 and length 1000, index 3 gives
// min(250, 850) = 250 and lands on 300. Index 20 gives min(1950, 850) = 850 and lands on 900, the
// last whole step.
void ScrollPageHelper::GoTo(int index) {
    RectTransform* content = Content();
    if (!m_scrollRect || !m_loopRect || !content) {
        return;
    }
    Tweens::Kill(content);
    int axis = Vertical() ? 1 : 0;
    float p = content->anchoredPosition()[axis];
    RectTransform* marker = snap.TryGet();
    float m = marker ? marker->anchoredPosition()[axis] : 0.0f;
    float length = content->sizeDelta()[axis];
    float o = p - m;
    float delta = std::min(size * static_cast<float>(index) - o, (length - o) - size);
    // OnEndDrag then corrects any remaining offset. Its own slide has no callback, so the chain
    // stops after that one.
    MoveToIndex(delta, Callback<void()>(this, &ScrollPageHelper::OnEndDrag));
}

// Finds the nearest step from the content's offset to the marker, then lets the ends override it.
// Vertically, with the marker at 0 and size 100, a release at 260 slides by 40 to 300 and one at
// 240 slides by -40 to 200. Exactly half a step goes back.
void ScrollPageHelper::OnEndDrag() {
    RectTransform* content = Content();
    RectTransform* marker = snap.TryGet();
    // Without a step there is nothing to snap to.
    if (!m_scrollRect || !m_loopRect || !marker || !content || size == 0.0f) {
        return;
    }
    bool vertical = Vertical();
    int axis = vertical ? 1 : 0;
    float p = content->anchoredPosition()[axis];
    float m = marker->anchoredPosition()[axis];
    float length = content->sizeDelta()[axis];
    // Horizontal content moves towards negative x, so the sign is turned to make q grow with the
    // distance scrolled on both axes.
    float q = vertical ? (p - m) / size : -(p - m) / size;
    float f = q - std::trunc(q);
    float delta = 0.0f;
    if (vertical) {
        delta = f > 0.5f ? size - size * f : -size * f;
        // Before the start f is negative and would only lead to a nearby step: from -130 it would
        // give -100. This goes to the marker itself.
        if (p < m) {
            delta = std::fabs(m - p);
        } else if (p - length - m > 0.0f) {
            // Past the far end it returns to the last step: with length 1000, a release at 1050
            // moves by -(50 + 100) to 900.
            delta = -(std::fabs(p - length - m) + size);
        } else if (p - length - (m - size) > 0.0f) {
            // Within the last step, rounding up would scroll the content out of view, so 960 goes
            // back to 900 instead of on to 1000.
            delta = -size * f;
        }
    } else {
        delta = f > 0.5f ? -(size - size * f) : size * f;
        // The same three cases mirrored: with length 1000 and size 100, both -1050 and -960 end at
        // -900.
        if (p > m) {
            delta = m - p;
        } else if (p + length - m < 0.0f) {
            delta = std::fabs(p + length - m) + size;
        } else if (p + length - (m + size) < 0.0f) {
            delta = size * f;
        }
    }
    MoveToIndex(delta);
}

// --- ScrollExtend ----------------------------------------------------------------------------

void ScrollExtend::Describe(TypeBuilder<ScrollExtend>& type) {
    using Self = ScrollExtend;
    type.Base<ScrollRect>()
        .Field("onBeginDragEvent", &Self::onBeginDragEvent, Script)
        .Field("onDragEvent", &Self::onDragEvent, Script)
        .Field("onEndDragEvent", &Self::onEndDragEvent, Script);
}

// The base class handles the event first, so listeners find the scroll view already updated. The
// reference keeps the object in memory if a listener destroys it; the other two handlers follow
// the same pattern.
void ScrollExtend::OnBeginDrag(PointerEventData& eventData) {
    Ref<ScrollExtend> keep(this);
    ScrollRect::OnBeginDrag(eventData);
    onBeginDragEvent(eventData);
}

void ScrollExtend::OnDrag(PointerEventData& eventData) {
    Ref<ScrollExtend> keep(this);
    ScrollRect::OnDrag(eventData);
    onDragEvent(eventData);
}

void ScrollExtend::OnEndDrag(PointerEventData& eventData) {
    Ref<ScrollExtend> keep(this);
    ScrollRect::OnEndDrag(eventData);
    onEndDragEvent(eventData);
}

// --- ScrollPos -------------------------------------------------------------------------------

void ScrollPos::Describe(TypeBuilder<ScrollPos>& type) {
    using Self = ScrollPos;
    type.Base<Behaviour>()
        .Field("mContainerTrans", &Self::mContainerTrans, Stored | Script)
        .Field("isUseFloolPos", &Self::isUseFloolPos, Stored | Script)
        .Field("oldPosition", &Self::oldPosition, Script)
        .Field("nowPosition", &Self::nowPosition, Script);
}

// Rounds x and y down, so 10.7 becomes 10 and -3.2 becomes -4. The floored value is kept in
// oldPosition, so a container at rest compares equal on the next call and is not written again.
void ScrollPos::LateUpdate() {
    GameObject* container = mContainerTrans.TryGet();
    if (!container || !isUseFloolPos) {
        return;
    }
    nowPosition = container->transform()->localPosition();
    if (nowPosition.x != oldPosition.x || nowPosition.y != oldPosition.y) {
        oldPosition.x = std::floor(nowPosition.x);
        oldPosition.y = std::floor(nowPosition.y);
        container->transform()->SetLocalPosition(oldPosition);
    }
}

} // namespace Vantor
