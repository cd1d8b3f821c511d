/*
 * Runs drags against a real recycling list and checks how the pagers settle it: which gesture and
 * page they report, where the content stops, and what happens when a listener destroys something
 * halfway. Build prepares the list, the test activates its holder and calls Init, and AddPager
 * follows where a loop page is wanted. Drag shifts the content, Seconds lets the slide run and At
 * reads where it came to rest. The pager's callbacks write into events, so both the order and the
 * number of reports can be compared.
 */
#include "UITest.h"

#include "engine/canvas/EventData.h"
#include "engine/scene/ObjectJson.h"
#include "ui/ListScroller.h"
#include "ui/LoopListItem.h"
#include "ui/LoopListView2.h"
#include "ui/ScrollPaging.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A recycling list of five pages in a view one page long, with a pager on an object beside it.
class Paging : public UITest {
protected:
    // The page size is used for both the view and the cell, so one cell fills the view. The holder
    // is left inactive so that a test can add further components before it activates the holder
    // and calls Init.
    void Build(ListItemArrangeType arrange, Vector2 page, float padding = 0) {
        Ref<GameObject> root = Element("Canvas");
        root->AddComponent<Canvas>();
        bool vertical = arrange == ListItemArrangeType::TopToBottom ||
                        arrange == ListItemArrangeType::BottomToTop;
        holder = Element("List", root->transform());
        holder->SetActive(false);
        RectOf(holder.Get())->SetSizeDelta(page);
        scroller = holder->AddComponent<ListScroller>();
        scroller->horizontal = !vertical;
        scroller->vertical = vertical;
        Ref<GameObject> content = Element("Content", holder->transform());
        scroller->SetContent(RectOf(content.Get()));
        // NewListViewItem in Init asks for the cell by this name, so the two strings must match.
        // The cell hangs under the canvas and not under the holder, so destroying the holder does
        // not remove it.
        cell = Element("Page", root->transform());
        RectOf(cell.Get())->SetSizeDelta(page);
        cell->SetActive(false);
        list = holder->AddComponent<LoopListView2>();
        list->SetArrangeType(arrange);
        ItemPrefabConfData conf;
        conf.mItemPrefab = cell;
        conf.mPadding = padding;
        list->mItemPrefabDataList = {conf};
    }

    void Init(int count) {
        list->InitListView(
            count,
            [](LoopListView2* owner, int index) -> LoopListViewItem2* {
                // Null tells the list that there is no item at this index.
                if (index < 0 || index >= owner->ItemTotalCount()) {
                    return nullptr;
                }
                return owner->NewListViewItem("Page");
            },
            0, nullptr, 0.0f);
    }

    ScrollLoopPage* AddPager(int pages) {
        Ref<GameObject> object = Element("Pager", holder->transform());
        // Inactive while the list, scroller and item are assigned, so the pager has them when it
        // starts. The count and the callbacks follow after activation.
        object->SetActive(false);
        auto* pager = object->AddComponent<ScrollLoopPage>();
        pager->m_loopRect = list;
        pager->m_scrollRect = scroller;
        pager->prefabItem = RectOf(cell.Get());
        object->SetActive(true);
        pager->SetCount(pages);
        pager->SetOnGuestureHandlerCallback(
            [this](int gesture) { events.push_back(Format("gesture {}", gesture)); });
        pager->SetOnPageChangedCallback(
            [this](int page) { events.push_back(Format("page {}", page)); });
        return pager;
    }

    /// A drag of the list's content by `by` units along its axis, as the list reports it.
    void Drag(float by, int axis) {
        // The shift has to fall between the begin and end actions, or the pager would see no
        // distance. The axis is 0 for x and 1 for y.
        list->mOnBeginDragAction();
        RectTransform* content = scroller->content();
        Vector2 at = content->anchoredPosition();
        at[axis] += by;
        content->SetAnchoredPosition(at);
        list->mOnEndDragAction();
    }

    float At(int axis) const { return scroller->content()->anchoredPosition()[axis]; }

    void Seconds(float seconds) {
        // Counts 60 frames to a second. The added frame makes up for any fraction cut off by the
        // cast: 0.25 seconds gives 15 + 1 = 16 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60) + 1; ++i) {
            Frame();
        }
    }

    Ref<GameObject> holder;
    Ref<GameObject> cell;
    ListScroller* scroller = nullptr;
    LoopListView2* list = nullptr;
    std::vector<std::string> events;
};

TEST_F(Paging, ALoopPageTurnsOnlyPastItsDragDistanceAndClampsToItsPages) {
    Build(ListItemArrangeType::LeftToRight, {600, 300});
    holder->SetActive(true);
    Init(5);
    ScrollLoopPage* pager = AddPager(5);
    // 180 is three tenths of the 600-wide page.
    EXPECT_FLOAT_EQ(pager->m_dragDistance, 180);

    // 150 falls short of 180, so the content slides back to 0. Page 0 is reported all the same
    // once the slide has ended: the report means that the content came to rest, not that the page
    // changed.
    Drag(-150, 0);
    EXPECT_THAT(events, IsEmpty()) << "too short: no gesture";
    Seconds(0.25f);
    EXPECT_NEAR(At(0), 0, 0.01f);
    EXPECT_THAT(events, ElementsAre("page 0"));

    events.clear();
    // 200 passes 180. The gesture is reported as soon as the drag ends, the page once the content
    // has reached -600, one page width to the left.
    Drag(-200, 0);
    EXPECT_THAT(events, ElementsAre("gesture 0")) << "Left, once";
    // These seven frames are too few for the slide; the ten below complete it.
    Seconds(0.1f);
    EXPECT_EQ(events.size(), 1u) << "reported when the slide ends";
    Seconds(0.15f);
    EXPECT_NEAR(At(0), -600, 0.01f);
    EXPECT_THAT(events, ElementsAre("gesture 0", "page 1"));

    events.clear();
    // A turn to the right from page 0 would lead to -1, so the index is held at 0. The jump back
    // to page 0 adds no report of its own, as the exact list below requires.
    pager->MovePanelToIndex(0);
    Frame();
    Drag(200, 0);
    Seconds(0.25f);
    EXPECT_THAT(events, ElementsAre("gesture 1", "page 0")) << "Right, clamped to the first";
    EXPECT_EQ(pager->m_curIndex, 0);
}

// A listener may destroy the pager, its object or the list's content from inside the gesture or
// the page report: the drag ends there, and nothing slides or reports afterwards.
TEST_F(Paging, AListenerThatDestroysItsPagerOrTheContentEndsTheDragCleanly) {
    enum class Victim { Pager, Object, Content };
    enum class When { Gesture, Page };
    struct Case {
        When when;
        Victim victim;
    };
    const Case cases[] = {{When::Gesture, Victim::Pager},
                          {When::Gesture, Victim::Object},
                          {When::Gesture, Victim::Content},
                          {When::Page, Victim::Pager},
                          {When::Page, Victim::Content}};
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << int(row.when) << " " << int(row.victim));
        events.clear();
        Build(ListItemArrangeType::LeftToRight, {600, 300});
        holder->SetActive(true);
        Init(5);
        ScrollLoopPage* pager = AddPager(5);
        int heard = 0;
        auto strike = [&, pager] {
            ++heard;
            switch (row.victim) {
            case Victim::Pager:
                Object::DestroyImmediate(pager);
                break;
            case Victim::Object:
                Object::DestroyImmediate(pager->gameObject());
                break;
            case Victim::Content:
                Object::DestroyImmediate(scroller->content()->gameObject());
                break;
            }
        };
        // The callback takes the place of the recorder set in AddPager. It refers to strike, a
        // local of this round, so the holder with the pager beneath it is destroyed before the
        // round ends.
        if (row.when == When::Gesture) {
            pager->SetOnGuestureHandlerCallback([&](int) { strike(); });
        } else {
            pager->SetOnPageChangedCallback([&](int) { strike(); });
        }
        Drag(-200, 0);
        Seconds(0.5f);
        // The drag left the content at -200, and with the pager destroyed nothing carries it on to
        // -600. The content case is left out because At needs a content to read.
        if (row.when == When::Gesture && row.victim != Victim::Content) {
            EXPECT_NEAR(At(0), -200, 0.01f) << "no slide after the pager is gone";
        }
        // A second drag shows that the destroyed pager no longer hears the list, as heard must
        // stay at 1. Without a content there is nothing for Drag to move.
        if (scroller->content() != nullptr) {
            Drag(-200, 0);
            Seconds(0.5f);
        }
        EXPECT_EQ(heard, 1);
        Object::DestroyImmediate(holder.Get());
        Object::DestroyImmediate(cell.Get());
        Frame();
    }
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Paging, ADestroyedLoopPageLeavesTheListsDragActions) {
    Build(ListItemArrangeType::TopToBottom, {300, 400});
    holder->SetActive(true);
    Init(5);
    // The list may have subscribers of its own, so the test compares with the count before the
    // pager and not with zero.
    size_t before = list->mOnEndDragAction.Count();
    ScrollLoopPage* pager = AddPager(5);
    EXPECT_EQ(list->mOnEndDragAction.Count(), before + 1);
    // 150 was too short on the 600-wide page but turns this 400-high one, since the drag distance
    // follows the page size. A positive shift on y moves the content up, toward the next page.
    Drag(150, 1);
    Seconds(0.25f);
    EXPECT_THAT(events, ElementsAre("gesture 3", "page 1")) << "pushed up: Bottom, forward";
    Object::DestroyImmediate(pager->gameObject());
    EXPECT_EQ(list->mOnEndDragAction.Count(), before);
    // Equal counts show that the begin action was released along with the end action.
    EXPECT_EQ(list->mOnBeginDragAction.Count(), list->mOnEndDragAction.Count());
    // A handler left behind would be called here on a destroyed pager.
    Drag(150, 1);
    Frame();
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Paging, APageHelperSnapsToTheNearerStep) {
    Build(ListItemArrangeType::TopToBottom, {300, 300}, 10);
    Ref<GameObject> marker = Element("Snap", holder->transform());
    auto* helper = holder->AddComponent<ScrollPageHelper>();
    helper->snap = RectOf(marker.Get());
    holder->SetActive(true);
    Init(50);
    Frame();
    EXPECT_FLOAT_EQ(helper->size, 310) << "the template's height plus its padding";
    // With elastic bounds or inertia the scroller would move the content as well and pull against
    // the snap, so the helper has to switch both off.
    EXPECT_EQ(scroller->movementType, ScrollRect::MovementType::Unrestricted);
    EXPECT_FALSE(scroller->inertia);

    // A step of 100 gives easy numbers: 230 is 2.3 steps and settles at 200, 270 is 2.7 and
    // settles at 300, and -40 is -0.4 and returns to 0.
    helper->size = 100;
    struct Row {
        float at, settles;
    } rows[] = {{230, 200}, {270, 300}, {-40, 0}};
    for (const Row& row : rows) {
        list->mOnBeginDragAction();
        scroller->content()->SetAnchoredPosition({0, row.at});
        list->mOnEndDragAction();
        Seconds(0.15f);
        EXPECT_NEAR(At(1), row.settles, 0.01f) << row.at;
    }

    helper->size = 0;
    list->mOnEndDragAction();
    Frame();
    EXPECT_THAT(errors, IsEmpty()) << "no step: nothing to snap to";
}

TEST_F(Paging, AnExtendedScrollViewReportsItsDragsAndScrollPosFloorsTheContainer) {
    Ref<GameObject> root = Element("Canvas");
    root->AddComponent<Canvas>();
    Ref<GameObject> view = Element("View", root->transform());
    RectOf(view.Get())->SetSizeDelta({200, 200});
    auto* scroll = view->AddComponent<ScrollExtend>();
    Ref<GameObject> content = Element("Content", view->transform());
    // At three times the view's height the content has 400 units to scroll, so the drag below has
    // room to move it.
    RectOf(content.Get())->SetSizeDelta({200, 600});
    scroll->SetContent(RectOf(content.Get()));
    std::vector<std::string> heard;
    scroll->onBeginDragEvent.Add([&](PointerEventData&) { heard.push_back("begin"); });
    scroll->onDragEvent.Add([&](PointerEventData&) { heard.push_back("drag"); });
    scroll->onEndDragEvent.Add([&](PointerEventData&) { heard.push_back("end"); });
    Ref<PointerEventData> pointer = MakeRef<PointerEventData>();
    pointer->position = {100, 100};
    // The handlers are called directly, in the order a pointer would cause, without an event
    // system. One event object is reused with a changed position, so the drag covers 30 units
    // upward.
    scroll->OnBeginDrag(*pointer);
    pointer->position = {100, 130};
    scroll->OnDrag(*pointer);
    scroll->OnEndDrag(*pointer);
    EXPECT_THAT(heard, ElementsAre("begin", "drag", "end"));
    EXPECT_NE(RectOf(content.Get())->anchoredPosition().y, 0.0f) << "the view moved as well";

    auto* pos = view->AddComponent<ScrollPos>();
    Ref<GameObject> container = Element("Container", view->transform());
    pos->mContainerTrans = container;
    // Flooring goes downward and not toward zero: 12.7 becomes 12 and -3.2 becomes -4, where
    // truncation would give -3. The depth of 5 is reset to 0.
    container->transform()->SetLocalPosition({12.7f, -3.2f, 5});
    Frame();
    EXPECT_EQ(container->transform()->localPosition(), Vector3(12, -4, 0));
}

TEST_F(Paging, DesignersSetThePagersInStoredContent) {
    // The keys repeat the member names exactly, including the spellings m_dragRang and
    // isUseFloolPos, so a renamed member would no longer match content stored this way.
    Ref<GameObject> loaded = ObjectJson::Load<GameObject>(R"({
        "$type": "GameObject", "name": "Stored",
        "components": [
            {"$type": "RectTransform"},
            {"$type": "ScrollLoopPage", "m_dragRang": 0.5, "m_duration": 0.4},
            {"$type": "ScrollPageHelper", "SlideTime": 0.3},
            {"$type": "ScrollPos", "isUseFloolPos": false}]
    })",
                                                          "pagers.json");
    EXPECT_FLOAT_EQ(loaded->GetComponent<ScrollLoopPage>()->m_dragRang, 0.5f);
    EXPECT_FLOAT_EQ(loaded->GetComponent<ScrollLoopPage>()->m_duration, 0.4f);
    EXPECT_FLOAT_EQ(loaded->GetComponent<ScrollPageHelper>()->SlideTime, 0.3f);
    EXPECT_FALSE(loaded->GetComponent<ScrollPos>()->isUseFloolPos);
}

} // namespace
} // namespace Vantor
