#pragma once

#include "engine/canvas/ScrollRect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/reflect/Callback.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"

namespace Vantor {

class GameObject;
class LoopListView2;
class PointerEventData;
class RectTransform;

/// Turns a recycling list whose items are pages into a pager: a drag longer than `m_dragRang` of
/// a page moves one page forward or back, then the content slides to that page and the page is
/// reported when the slide ends.
class ScrollLoopPage : public Behaviour {
public:
    static void Describe(TypeBuilder<ScrollLoopPage>& type);

    enum class GuestureType { Left = 0, Right = 1, Top = 2, Bottom = 3 };
    enum class MoveType { None = 0, Increment = 1, Reduce = 2 };

    /// The page, when a slide ends.
    Callback<void(int)> onPageChanged;
    /// The swipe's direction (`GuestureType`), when a page change is recognised.
    Callback<void(int)> onGestureHandler;
    /// An item of the list; its size is the page size.
    Handle<RectTransform> prefabItem;
    Handle<LoopListView2> m_loopRect;
    /// The scroll view under the list, whose content slides.
    Handle<ScrollRect> m_scrollRect;
    float m_dragRang = 0.3f;
    /// The longest slide, seconds.
    float m_duration = 0.2f;
    int m_curIndex = 0;
    int m_count = 0;
    Vector2 m_firstPos;
    float m_dragDistance = 0.0f;

    void SetCount(int count);
    /// Jumps there without a slide or a report.
    void MovePanelToIndex(int index);
    void SetCurIndex(int index) { m_curIndex = index; }
    void SetOnPageChangedCallback(Callback<void(int)> changeCallback);
    void SetOnGuestureHandlerCallback(Callback<void(int)> callback);
    /// Slides to a page; `offset` is not used.
    void MoveToIndex(int index, float offset = 0.0f);
    void OnBeginDrag();
    void OnEndDrag();
    MoveType NeedChangePage();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    RectTransform* Content() const;
    bool Vertical() const;
    float PageSize() const;
    void Attach(bool attach);
};

void Describe(TypeBuilder<ScrollLoopPage::GuestureType>& type);
void Describe(TypeBuilder<ScrollLoopPage::MoveType>& type);

/// Snaps a recycling list to whole item steps after every drag, measured from the `snap`
/// marker's anchored position. It makes the scroll view on its object move freely and without
/// inertia.
class ScrollPageHelper : public Behaviour {
public:
    static void Describe(TypeBuilder<ScrollPageHelper>& type);

    Handle<RectTransform> snap;
    float SlideTime = 0.1f;
    Handle<LoopListView2> m_loopRect;
    Handle<ScrollRect> m_scrollRect;
    float lastPos = 0.0f;
    /// The step: the first item template's length along the scroll axis plus its padding.
    float size = 0.0f;

    void GoTo(int index);
    /// Slides the content by `delta` along the scroll axis, then calls `call`.
    void MoveToIndex(float delta, Callback<void()> call = {});
    void OnBeginDrag();
    void OnEndDrag();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    RectTransform* Content() const;
    bool Vertical() const;
};

/// The engine's scroll view, telling of the begin, move and end of each drag.
class ScrollExtend : public ScrollRect {
public:
    static void Describe(TypeBuilder<ScrollExtend>& type);

    using ScrollEvent = Event<void(PointerEventData&)>;
    ScrollEvent onBeginDragEvent;
    ScrollEvent onDragEvent;
    ScrollEvent onEndDragEvent;

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
};

/// Keeps a container at whole units, so that what it holds draws on whole pixels.
class ScrollPos : public Behaviour {
public:
    static void Describe(TypeBuilder<ScrollPos>& type);

    Handle<GameObject> mContainerTrans;
    bool isUseFloolPos = true;
    Vector3 oldPosition;
    Vector3 nowPosition;

protected:
    void LateUpdate() override;
};

} // namespace Vantor
