/*
 * Exercises a virtual list that creates items just around its viewport, together with the position
 * table and the item pool under it. Most tests build a small list in C++ with a factory that
 * records the indexes it is asked for, move the content directly, run a frame and compare what is
 * shown. One long test builds its lists from a Lua script and takes them through six arrangements
 * with real images and texts. Others feed the list bad input: a factory that throws, one that
 * destroys the list, replaced templates and a scrollbar setting it refuses.
 */
#include "UITest.h"

#include "engine/canvas/EventData.h"
#include "engine/canvas/Scrollbar.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/ObjectJson.h"
#include "engine/script/LuaState.h"
#include "engine/text/Font.h"
#include "ui/ItemPosMgr.h"
#include "ui/ListScroller.h"
#include "ui/LoopListItem.h"
#include "ui/LoopListView2.h"
#include "ui/UIText.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Covers the table that turns item indexes into positions. It stores sizes in groups of 100, so
// the counts here are picked to fill, split and drop groups.
TEST(ItemPositions, GroupsOfAHundredKeepSizesTotalsAndPositions) {
    ItemPosMgr positions(20.0f);
    positions.SetItemMaxCount(250, 0);
    ASSERT_EQ(positions.mItemSizeGroupList.size(), 3u);
    // 250 items make groups of 100, 100 and 50; going down to 200 then drops the third and leaves
    // the second full.
    EXPECT_EQ(positions.mItemSizeGroupList[2]->mItemCount, 50);
    EXPECT_FLOAT_EQ(positions.mTotalSize, 250 * 20.0f);
    positions.SetItemMaxCount(200, 0);
    EXPECT_EQ(positions.mItemSizeGroupList.size(), 2u);
    EXPECT_EQ(positions.mItemSizeGroupList[1]->mItemCount, 100);

    float before = positions.GetItemPos(151);
    // Item 150 grows from 20 to 80, so what follows it moves by 60: item 151 goes from 3020 to
    // 3080.
    positions.SetItemSize(150, 80.0f);
    EXPECT_FLOAT_EQ(positions.GetItemPos(151), before + 60.0f);
    EXPECT_FLOAT_EQ(positions.mTotalSize, 200 * 20.0f + 60.0f);
    int index = -1;
    float at = -1.0f;
    // 3010 lies inside item 150, which reaches from 3000 to 3080. The position handed back is the
    // item's start, not the one asked about.
    EXPECT_TRUE(positions.GetItemIndexAndPosAtGivenPos(150 * 20.0f + 10.0f, index, at));
    EXPECT_EQ(index, 150);
    EXPECT_FLOAT_EQ(at, 150 * 20.0f);
    // Past the end the call fails and also resets both outputs, so the 150 and 3000 of the call
    // before do not linger.
    EXPECT_FALSE(positions.GetItemIndexAndPosAtGivenPos(1e6f, index, at));
    EXPECT_EQ(index, 0);
    EXPECT_EQ(at, 0.0f);

    ItemPosMgr grid(20.0f);
    // With 3 items a row, one size counts per row: 10 items need 4 rows, 80 units. Items 0 and 1
    // share a position, and item 3 opens the second row at 20.
    grid.SetItemMaxCount(10, 3);
    EXPECT_FLOAT_EQ(grid.mTotalSize, 4 * 20.0f) << "rows 0, 3, 6 and 9";
    EXPECT_FLOAT_EQ(grid.GetItemPos(1), grid.GetItemPos(0));
    EXPECT_FLOAT_EQ(grid.GetItemPos(3), 20.0f);
    EXPECT_THROW(grid.GetItemPos(500), IndexError);

    // Rows are counted through the whole list: with 3 a row, item 102 starts one, item 100 and
    // 101 share item 99's.
    ItemPosMgr rows(10.0f);
    // The group border at 100 falls in the middle of a row. Item 99 opens row 33 and items 100 and
    // 101, in the next group, must take its position; 102 / 3 = 34 gives 340, and 149 falls in row
    // 49, at 490.
    rows.SetItemMaxCount(150, 3);
    EXPECT_FLOAT_EQ(rows.mTotalSize, 50 * 10.0f);
    EXPECT_FLOAT_EQ(rows.GetItemPos(100), rows.GetItemPos(99));
    EXPECT_FLOAT_EQ(rows.GetItemPos(102), 34 * 10.0f);
    EXPECT_FLOAT_EQ(rows.GetItemPos(149), 49 * 10.0f);
    // Back to one item a row. Both counts end inside the second group, so the growth from 120 to
    // 180 extends a group that exists instead of adding one; item 170 must still get 170 * 10.
    rows.SetItemMaxCount(120, 0);
    rows.SetItemMaxCount(180, 0);
    EXPECT_FLOAT_EQ(rows.GetItemPos(170), 1700.0f) << "added items get their positions";
}

/// A top-to-bottom list of 30-unit items (4 apart) in a 200-unit viewport, built in C++.
class ListFixture : public UITest {
protected:
    // Makes two templates, "Cell" at 30 units and "Tall" at 50, both with 4 units of padding, and
    // initialises the list with the given factory or, if that is empty, with the recording one. An
    // elemType of 0 leaves the kind of element to the count. Tests call this repeatedly, and each
    // call replaces the object, templates and list held by the fixture.
    void Build(int count, int elemType = 0, LoopListView2::Factory factory = {}) {
        Ref<GameObject> root = Element("Canvas");
        root->AddComponent<Canvas>();
        object = Element("List", root->transform());
        RectOf(object.Get())->SetSizeDelta({200, 200});
        auto* scroller = object->AddComponent<ListScroller>();
        Ref<GameObject> content = Element("Content", object->transform());
        scroller->SetContent(RectOf(content.Get()));
        cell = Element("Cell", root->transform());
        RectOf(cell.Get())->SetSizeDelta({180, 30});
        Ref<GameObject> marker = Element("Marker", cell->transform());
        auto* select = cell->AddComponent<LoopListSelectItem>();
        // The marker is the child that selecting an item switches on and off; it also tells copies
        // of this template from those of another.
        select->mSelect = marker.Get();
        cell->SetActive(false);
        tall = Element("Tall", root->transform());
        RectOf(tall.Get())->SetSizeDelta({180, 50});
        tall->SetActive(false);
        list = object->AddComponent<LoopListView2>();
        ItemPrefabConfData conf;
        conf.mItemPrefab = cell;
        conf.mPadding = 4;
        // Copied from the first entry, so the tall template keeps the padding of 4.
        ItemPrefabConfData tallConf = conf;
        tallConf.mItemPrefab = tall;
        list->mItemPrefabDataList = {conf, tallConf};
        list->InitListView(count, factory ? factory : Factory(), elemType, nullptr, 0.0f);
    }

    // The list may ask past its ends, and null tells it there is nothing there. For a valid index
    // the request is recorded and the index stamped into the item, so a test can see both how
    // often an index was filled and which index an item was last filled for.
    LoopListView2::Factory Factory() {
        return [this](LoopListView2* owner, int index) -> LoopListViewItem2* {
            if (index < 0 || index >= owner->ItemTotalCount()) {
                return nullptr;
            }
            asked.push_back(index);
            LoopListViewItem2* item = owner->NewListViewItem("Cell");
            item->mUserIntData1 = index;
            return item;
        };
    }

    // The indexes in the order the list holds its items, so front() is the first one shown.
    std::vector<int> Shown() const {
        std::vector<int> indexes;
        for (LoopListViewItem2* item : list->GetAllItem()) {
            indexes.push_back(item->mItemIndex);
        }
        return indexes;
    }

    // Moves the container itself instead of sending input. In this top-to-bottom list a positive y
    // leads towards higher indexes. The frame is needed for the list to notice the move, recycle
    // what left and fill what came in.
    void Scroll(float y) {
        Vector2 p = list->ContainerTrans()->anchoredPosition();
        list->ContainerTrans()->SetAnchoredPosition({p.x, p.y + y});
        Frame();
    }

    Ref<GameObject> object;
    Ref<GameObject> cell;
    Ref<GameObject> tall;
    LoopListView2* list = nullptr;
    std::vector<int> asked;
};

class ListExtras : public ListFixture {};

// An element without a pool keeps its item, so an index that returns is not filled again; a pooled
// one gives its item up and goes back to the factory. The table pins down where the choice between
// them falls.
TEST_F(ListExtras, ShortListsAskOncePerIndexAndLongOnesEveryTime) {
    struct Case {
        int count;
        int elemType; ///< What `InitListView` is given; 0 lets the count decide.
        LoopListElemType kind;
        bool askedAgain;
    };
    // With kind 0 the limit lies between 14 and 15 items. Kinds 2 and 1 override the count: 100
    // items can do without the pool and 10 can use it.
    const Case cases[] = {
        {14, 0, LoopListElemType::NOUSE_POOL, false},
        {15, 0, LoopListElemType::USE_POOL, true},
        {100, 2, LoopListElemType::NOUSE_POOL, false},
        {10, 1, LoopListElemType::USE_POOL, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Format("{} items, kind {}", c.count, c.elemType));
        Build(c.count, c.elemType);
        EXPECT_EQ(list->ElemType(), c.kind);
        LoopListViewItem2* first = list->GetShownItemByItemIndex(0);
        ASSERT_NE(first, nullptr);
        const ILoopListElem* elem = list->FindElem(0);
        ASSERT_NE(elem, nullptr);
        EXPECT_EQ(elem->GetElemType(), c.kind);
        // Only a short list's element keeps the template that filled its index.
        EXPECT_EQ(elem->GetPrefabName(), c.askedAgain ? "" : "Cell");
        Scroll(300); // index 0 leaves the view and is recycled...
        EXPECT_EQ(list->GetShownItemByItemIndex(0), nullptr);
        // Emptied between the two moves, so just the requests made on the way back count.
        asked.clear();
        Scroll(-300); // ...and comes back.
        ASSERT_NE(list->GetShownItemByItemIndex(0), nullptr);
        bool again = std::find(asked.begin(), asked.end(), 0) != asked.end();
        EXPECT_EQ(again, c.askedAgain);
        if (!c.askedAgain) {
            EXPECT_EQ(list->GetShownItemByItemIndex(0), first) << "the object that showed it";
        }
        // Holds for both kinds: either the item kept its stamp or the factory wrote it anew.
        EXPECT_EQ(list->GetShownItemByItemIndex(0)->mUserIntData1, 0);
        EXPECT_THAT(errors, IsEmpty());
        Object::DestroyImmediate(object.Get());
    }
}

// Even indexes use the short template and odd ones the tall one, so an item brought back for the
// wrong index would show in its template name, not just in its data.
TEST_F(ListExtras, AShortListBringsEachIndexBackInItsOwnTemplateUntilItGrowsLong) {
    // Remembers which object the factory made for an index, to compare it by address once that
    // index has been away and come back.
    std::map<int, LoopListViewItem2*> madeFor;
    Build(12, 0, [&](LoopListView2* owner, int index) -> LoopListViewItem2* {
        if (index < 0 || index >= owner->ItemTotalCount()) {
            return nullptr;
        }
        asked.push_back(index);
        LoopListViewItem2* item = owner->NewListViewItem(index % 2 == 0 ? "Cell" : "Tall");
        item->mUserIntData1 = index;
        madeFor[index] = item;
        return item;
    });
    // 12 items of 30 and 50 units, 4 apart: 524 units in a 200-unit view.
    for (int y : {150, 150, 24, -150, -150, -24}) {
        // 524 units in a view of 200 leave 324 to scroll, which is 150 + 150 + 24: the list goes
        // exactly to its end and back. A step is shorter than the view, so no item is jumped over.
        Scroll(static_cast<float>(y));
    }
    ASSERT_THAT(Shown(), Not(IsEmpty()));
    EXPECT_EQ(Shown().front(), 0);
    std::vector<int> once = asked;
    // Sorting brings a repeated index next to its twin, where adjacent_find sees it. Together with
    // the size of 12 this shows that the whole list was asked for, without repeats.
    std::sort(once.begin(), once.end());
    EXPECT_TRUE(std::adjacent_find(once.begin(), once.end()) == once.end())
        << "each index was filled once";
    EXPECT_EQ(once.size(), 12u) << "the whole list was shown";
    for (LoopListViewItem2* item : list->GetAllItem()) {
        int index = item->mItemIndex;
        std::string name = index % 2 == 0 ? "Cell" : "Tall";
        EXPECT_EQ(item->mItemPrefabName, name) << index;
        EXPECT_EQ(list->FindElem(index)->GetPrefabName(), name) << index;
        EXPECT_EQ(item, madeFor[index]) << "the object that showed " << index;
        EXPECT_EQ(item->mUserIntData1, index);
    }
    EXPECT_EQ(list->CreatedItemCount(), 12) << "one object for each index";

    // Grown long, the list replaces each element by the other kind as its index is asked for,
    // and the factory fills every index that comes into view from then on.
    list->SetListItemCount(40, false, false, 0);
    // 40 items are past the limit for short lists, so the list changes kind at once, while its
    // elements change one by one when their index is next requested.
    EXPECT_EQ(list->ElemType(), LoopListElemType::USE_POOL);
    EXPECT_EQ(list->FindElem(0)->GetElemType(), LoopListElemType::NOUSE_POOL) << "not yet asked";
    asked.clear();
    list->RefreshAllShownItem();
    // The refresh must go to the factory for exactly the shown indexes, in order, although their
    // elements had kept items up to now.
    EXPECT_EQ(asked, Shown());
    EXPECT_EQ(list->FindElem(0)->GetElemType(), LoopListElemType::USE_POOL);
    EXPECT_EQ(list->FindElem(0)->GetPrefabName(), "");
    asked.clear();
    Scroll(300);
    Scroll(-300);
    // Index 0 leaves and returns as it did earlier, but now the factory is asked again, which is
    // the behaviour of a long list.
    EXPECT_NE(std::find(asked.begin(), asked.end(), 0), asked.end());
    EXPECT_THAT(errors, IsEmpty());
}

// The setting is checked when the list is initialised, so each case sets the bar up on a finished
// list and then initialises it a second time.
TEST_F(ListExtras, AScrollbarThatWouldResizeTheViewportIsRefused) {
    struct Case {
        bool vertical; ///< Which bar expands the viewport.
        bool withBar;
        const char* logged; ///< Or null for nothing.
    };
    const Case cases[] = {
        {false, true,
         "ScrollRect.horizontalScrollbarVisibility cannot be set to AutoHideAndExpandViewport"},
        {true, true,
         "ScrollRect.verticalScrollbarVisibility cannot be set to AutoHideAndExpandViewport"},
        {true, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Format("vertical {} bar {}", c.vertical, c.withBar));
        Build(100);
        // Build has already initialised the list once; clearing here leaves just the lines of the
        // second initialisation to judge.
        log.clear();
        errors.clear();
        ScrollRect* scroller = list->ScrollRect();
        Ref<GameObject> bar = Element("Bar", object->transform());
        RectOf(bar.Get())->SetSizeDelta({10, 200});
        auto* scrollbar = bar->AddComponent<Scrollbar>();
        using Visibility = ScrollRect::ScrollbarVisibility;
        if (c.vertical) {
            scroller->SetVerticalScrollbar(c.withBar ? scrollbar : nullptr);
            scroller->SetVerticalScrollbarVisibility(Visibility::AutoHideAndExpandViewport);
        } else {
            scroller->SetHorizontalScrollbar(c.withBar ? scrollbar : nullptr);
            scroller->SetHorizontalScrollbarVisibility(Visibility::AutoHideAndExpandViewport);
        }
        // The same count and a new factory: what matters is that the check runs again with the bar
        // in place.
        list->InitListView(100, Factory(), 0, nullptr, 0.0f);
        int lines = 0;
        for (const std::string& line : errors) {
            // Counted by text, because a repeated initialisation also logs a line of its own. The
            // comparison gives 0 or 1, so the sum is the number of matching lines.
            lines += line.find("cannot be set to AutoHideAndExpandViewport") != std::string::npos;
        }
        // Without a bar the setting has nothing to resize, and no line is expected.
        EXPECT_EQ(lines, c.logged ? 1 : 0);
        if (c.logged) {
            EXPECT_TRUE(Logged(c.logged));
        }
        // The list still works, and its bar follows the content.
        ASSERT_THAT(Shown(), Not(IsEmpty()));
        EXPECT_EQ(Shown().front(), 0);
        // The list scrolls vertically, so the vertical bar is the one whose value has to move with
        // the content.
        if (c.vertical && c.withBar) {
            float before = scrollbar->value();
            Scroll(500);
            EXPECT_NE(scrollbar->value(), before);
        }
        Object::DestroyImmediate(object.Get());
    }
}

TEST_F(ListExtras, AListAndItsScrollerLoadFromATemplate) {
    Ref<GameObject> root = Element("Canvas");
    root->AddComponent<Canvas>();
    // The scroller and the list refer to ids 2 and 3, which are defined further down among the
    // children, so the loader has to settle references that point forward.
    Ref<GameObject> stored = ObjectJson::Load<GameObject>(R"({"$type": "GameObject", "name": "List",
        "components": [
            {"$type": "RectTransform", "sizeDelta": [200, 200]},
            {"$type": "ListScroller", "content": {"$ref": 2}, "movementType": "Clamped",
             "verticalScrollbarVisibility": "AutoHide"},
            {"$type": "LoopListView2", "ArrangeType": "BottomToTop", "mDistanceForNew1": 25,
             "mItemPrefabDataList": [{"mItemPrefab": {"$ref": 3}, "mPadding": 6,
                                      "mInitCreateCount": 2, "mStartPosOffset": 5}]}],
        "children": [
            {"$type": "GameObject", "name": "Content",
             "components": [{"$type": "RectTransform", "$id": 2}]},
            {"$type": "GameObject", "$id": 3, "name": "Row", "active": false,
             "components": [{"$type": "RectTransform", "sizeDelta": [180, 30]}]}]})",
                                                          "list.template.json");
    // The copy is tested, not the loaded template, so the references between scroller, content and
    // row must survive both the loading and the copying.
    Ref<Object> made = Instantiate(stored.Get(), root->transform());
    auto* object = static_cast<GameObject*>(made.Get());
    auto* scroller = object->GetComponent<ListScroller>();
    list = object->GetComponent<LoopListView2>();
    ASSERT_NE(scroller, nullptr);
    ASSERT_NE(list, nullptr);
    // Enumerations are written by name in the template and must come back as their values.
    EXPECT_EQ(scroller->movementType, ScrollRect::MovementType::Clamped);
    EXPECT_EQ(scroller->verticalScrollbarVisibility(), ScrollRect::ScrollbarVisibility::AutoHide);
    EXPECT_EQ(list->ArrangeType(), ListItemArrangeType::BottomToTop);
    EXPECT_EQ(list->mDistanceForNew1, 25.0f);
    list->InitListView(
        50,
        [](LoopListView2* owner, int index) -> LoopListViewItem2* {
            return index >= 0 && index < 50 ? owner->NewListViewItem("Row") : nullptr;
        },
        0, nullptr, 0.0f);
    ASSERT_THAT(Shown(), Not(IsEmpty()));
    // The list has no content setting of its own in the template; it takes its container from the
    // scroller beside it.
    EXPECT_EQ(list->ContainerTrans(), scroller->content());
    LoopListViewItem2* first = list->GetShownItemByIndex(0);
    EXPECT_EQ(first->mPadding, 6.0f);
    // The start offset of 5 shifts the item across the list, while along it the first item begins
    // at 0. The second follows at 30 + 6 = 36, upwards because the list runs from bottom to top.
    EXPECT_EQ(first->CachedRectTransform()->anchoredPosition(), Vector2(5, 0)) << "from the bottom";
    EXPECT_EQ(list->GetShownItemByIndex(1)->CachedRectTransform()->anchoredPosition().y, 36.0f);
    EXPECT_THAT(errors, IsEmpty());
}

// A failing factory is treated like the end of the data: the exception does not leave
// InitListView, and the items made before it stay.
TEST_F(ListExtras, AFactoryThatFailsEndsTheListThereAndIsLogged) {
    Build(100);
    list->InitListView(
        100,
        [this](LoopListView2* owner, int index) -> LoopListViewItem2* {
            // Fails on the fourth item, while the view of 200 units still has room at 34 per item,
            // so the list is certain to ask for it.
            if (index == 3) {
                throw Error("ScriptError", "no data for 3");
            }
            return index >= 0 ? owner->NewListViewItem("Cell") : nullptr;
        },
        0, nullptr, 0.0f);
    EXPECT_THAT(Shown(), ElementsAre(0, 1, 2));
    EXPECT_TRUE(Logged("the item factory failed for index 3"));
    // A further frame must neither lose the three items nor get past the failing index.
    Frame();
    EXPECT_THAT(Shown(), ElementsAre(0, 1, 2));
}

TEST_F(ListExtras, ASecondInitialisationWithTheSameCountRebuildsAndLogs) {
    Build(500);
    // Turned on before the second initialisation, because the test looks at the position table
    // that goes with it.
    list->SetSupportScrollBar(true);
    list->InitListView(500, Factory(), 0, nullptr, 0.0f);
    EXPECT_TRUE(Logged("LoopListView2.InitListView method can be called only once."));
    ASSERT_NE(list->ItemPositions(), nullptr);
    // 500 items fill five groups of 100. Had the unchanged count led the list to skip the work,
    // the table could be missing or too small.
    EXPECT_EQ(list->ItemPositions()->mItemSizeGroupList.size(), 5u) << "positions for 500 items";
    EXPECT_THAT(Shown().front(), 0);
    // 2000 units are about 58 items at 34 each. The limit of 40 leaves room for items the list
    // keeps ahead of the view, and the move by 0 just runs one more frame.
    Scroll(2000);
    Scroll(0);
    EXPECT_GT(Shown().front(), 40);
}

// Takes one list through three separate features in turn; the last step empties it, so new steps
// that need items belong before that.
TEST_F(ListExtras, SelectionThresholdsAndTrim) {
    Build(100);
    list->SetSelect(3);
    // Selecting the same index twice must not make it its own predecessor, so the previous
    // selection is still -1 afterwards.
    list->SetSelect(3);
    EXPECT_EQ(list->CurSelectIndex(), 3);
    EXPECT_EQ(list->PreSelectIndex(), -1);
    // Looks the item up on each call, so it needs the index to be shown at that moment; child 0 is
    // the marker made in Build.
    auto markerOf = [&](int index) {
        return list->GetShownItemByItemIndex(index)->transform()->GetChild(0)->gameObject();
    };
    EXPECT_TRUE(markerOf(3)->activeSelf());
    list->SetSelect(4);
    EXPECT_FALSE(markerOf(3)->activeSelf());
    EXPECT_TRUE(markerOf(4)->activeSelf());
    EXPECT_EQ(list->PreSelectIndex(), 3);
    // -1 clears the selection, and the marker of the item that had it goes off.
    list->SetSelect(-1);
    EXPECT_EQ(list->CurSelectIndex(), -1);
    EXPECT_FALSE(markerOf(4)->activeSelf());

    // A pull of 200 past the start, released: direction 0 once the content settles.
    std::vector<float> pulls;
    list->mOnThresholdScrollAction.Add([&](float direction) { pulls.push_back(direction); });
    // Keeps the scroll view itself from clamping the content or pulling it back, so the offset of
    // the pull stays as the test sets it.
    list->ScrollRect()->movementType = ScrollRect::MovementType::Unrestricted;
    auto data = MakeRef<PointerEventData>(nullptr);
    data->button = PointerEventData::InputButton::Left;
    // The drag is reported to the list's own handlers, without going through the event system; the
    // content is moved by hand in between.
    list->OnBeginDrag(*data);
    Scroll(-250);
    Scroll(-1);
    EXPECT_TRUE(pulls.empty()) << "not while the finger is down";
    list->OnEndDrag(*data);
    // The report comes some frames after the release, so the test waits for it, for at most 300
    // frames.
    FramesUntil([&] { return !pulls.empty(); }, 300);
    EXPECT_THAT(pulls, ElementsAre(0.0f));

    // There is nothing to trim at first; an entry without a template is then what gets removed,
    // and the return value tells the two apart.
    EXPECT_FALSE(list->Trim());
    list->mItemPrefabDataList.push_back(ItemPrefabConfData());
    EXPECT_TRUE(list->Trim());
    // Refreshing with a count of 0 has to take away the shown items as well as set the total.
    list->RefreshListItem(0, true);
    EXPECT_EQ(list->ItemTotalCount(), 0);
    EXPECT_EQ(list->ShownItemCount(), 0);
}

TEST_F(ListExtras, ARebuildShowsOnlyTheNewTemplatesAndKeepsNoItemOfTheOldOne) {
    // The first entry's template is replaced, under its own name or under a new one.
    for (const char* name : {"Cell", "Row"}) {
        // Under its old name the new template can be told apart by its object alone, so a pool
        // found by name would go on handing out copies of the old one.
        SCOPED_TRACE(name);
        // Captured by reference: the factory reads it at every call and so asks for the new name
        // as soon as the test changes it below.
        std::string use = "Cell";
        Build(100, 0, [&](LoopListView2* owner, int index) -> LoopListViewItem2* {
            return index >= 0 && index < 100 ? owner->NewListViewItem(use) : nullptr;
        });
        Scroll(300); // Some items of the old template wait in their pool, others are shown.
        ASSERT_THAT(Shown(), Not(IsEmpty()));
        Ref<GameObject> fresh = Element(name, cell->transform()->parent());
        RectOf(fresh.Get())->SetSizeDelta({180, 40});
        // A child that just the new template has, as "Marker" belongs just to the old one. The two
        // let the test trace any item back to its template.
        Element("Fresh", fresh->transform());
        fresh->SetActive(false);
        list->mItemPrefabDataList[0].mItemPrefab = fresh;
        use = name;

        list->RefreshLoopList();
        Frame();
        ASSERT_THAT(Shown(), Not(IsEmpty()));
        for (LoopListViewItem2* item : list->GetAllItem()) {
            EXPECT_NE(item->transform()->Find("Fresh"), nullptr) << item->mItemIndex;
        }
        // Walks the container's children and not the shown items, so copies of the old template
        // that sit inactive in a pool are found too.
        Transform* container = list->ContainerTrans();
        int active = 0;
        for (int i = 0; i < container->childCount(); ++i) {
            Transform* child = container->GetChild(i);
            EXPECT_EQ(child->Find("Marker"), nullptr)
                << "an old item " << child->gameObject()->name;
            active += child->gameObject()->activeSelf() ? 1 : 0;
        }
        // Active children must match the shown count, so an item dropped by the rebuild but left
        // switched on would be noticed.
        EXPECT_EQ(active, list->ShownItemCount());
        EXPECT_THAT(errors, IsEmpty());
        Object::DestroyImmediate(object.Get());
    }
}

// Works on the pool without a list. Of the three items made up front two are used and given back,
// and the third stays unused as the wrong answer the pool could return.
TEST_F(ListExtras, APoolGivesBackTheObjectThatShowedAnIndexBeforeAnUnusedOne) {
    Ref<GameObject> parent = GameObject::Create("Parent");
    auto* rect = parent->AddComponent<RectTransform>();
    Ref<GameObject> prefab = GameObject::Create("Cell");
    prefab->AddComponent<RectTransform>();
    auto pool = MakeRef<ItemPool>();
    pool->Init(prefab.Get(), 2.0f, 5.0f, 3, rect, SetAsSiblingType::LAST);
    EXPECT_EQ(pool->PooledCount(), 3);
    LoopListViewItem2* a = pool->GetItem(7);
    LoopListViewItem2* b = pool->GetItem(8);
    // The pool does not stamp the index here, the caller does; the later lookups by index go by
    // this value.
    a->mItemIndex = 7;
    b->mItemIndex = 8;
    EXPECT_EQ(a->mPadding, 2.0f);
    EXPECT_EQ(a->mStartPosOffset, 5.0f);
    // Given back in the order b, a and then requested as 7, 8, so neither the first nor the last
    // item returned explains the match, just the index. ClearTmpRecycledItem ends the temporary
    // stage, so the lookup is made against the pool proper.
    pool->RecycleItem(b);
    pool->RecycleItem(a);
    pool->ClearTmpRecycledItem();
    EXPECT_EQ(pool->GetItem(7), a) << "not the never-used one ahead of it";
    EXPECT_EQ(pool->GetItem(8), b);
    int before = b->mItemId;
    // This take has no index to match and gets the one item left. Its id is still higher than that
    // of b, since the ids count takes, not objects.
    EXPECT_GT(pool->GetItem(ItemPool::DEF_INDEX)->mItemId, before) << "a serial on every take";
}

class ListViewTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // Answers that there is no source map, so the texts in these tests come from the mounted
        // string table.
        Strings::sourceMapReader = [](std::string_view) { return std::optional<std::string>(); };
    }
};

/// The main road, from Lua: a 10,000-item list of keyed texts and atlas pictures, in every
/// direction and as a grid, flung, jumped and shrunk.
TEST_F(ListViewTest, AScriptDrivesTenThousandItemsInEveryDirectionAndAsAGrid) {
    // Mounts an atlas with the two pictures the items alternate between, and a string table with a
    // single key. Item 0 has a translation and the other keys have none; the empty error list at
    // the end also covers those.
    Mount({AtlasBundle("ui/atlas/list", {{"odd", Color::red}, {"even", Color::blue}}),
           {std::string(Strings::ASSET_PATH),
            {{std::string(Strings::ASSET_PATH), "Strings",
              Text(R"({"$type": "Strings", "Keys": ["item_0"], "Values": ["first"]})")}}}});
    bool loaded = false;
    Strings::Reload([&] { loaded = true; });
    ASSERT_TRUE(FramesUntil([&] { return loaded; }));
    // Taken once the table has loaded, since its load operation stays open. Each arrangement must
    // come back to this number after its list is destroyed.
    int baseline = ResourceManager::ActiveLoadOperationsCount(); // The string table's own.
    LuaState state;
    state.Create();
    // Build creates the canvas on its first call and reuses it afterwards. Arrangements below 2
    // are vertical: a cell is 70 units along the list and 180 across, or 40 in a grid, so four
    // columns take 160 of the 200. Check returns "ok" or the first problem it meets. Neighbours
    // must be 70 + 4 = 74 apart, or 0 within a grid row: with 4 per row, items 2 and 3 share row
    // 0, while 4 // 4 = 1 puts item 4 in the next.
    state.Run(R"lua(
        function Build(arrange, grid)
            if not root then
                root = GameObject("Canvas")
                root:AddComponent(RectTransform)
                root:AddComponent(Canvas)
            end
            local object = GameObject("List")
            local rect = object:AddComponent(RectTransform)
            rect:SetParent(root.transform, false)
            rect.sizeDelta = Vector2(200, 200)
            object:AddComponent(RectMask2D)
            local scroller = object:AddComponent(ListScroller)
            local content = GameObject("Content")
            local contentRect = content:AddComponent(RectTransform)
            contentRect:SetParent(rect, false)
            contentRect.sizeDelta = Vector2(200, 200)
            scroller.content = contentRect

            local cell = GameObject("Cell")
            local cellRect = cell:AddComponent(RectTransform)
            cellRect:SetParent(root.transform, false)
            cellRect.sizeDelta = (arrange < 2) and Vector2(grid > 0 and 40 or 180, 70)
                                                 or Vector2(70, grid > 0 and 40 or 180)
            local icon = GameObject("Icon")
            local iconRect = icon:AddComponent(RectTransform)
            iconRect:SetParent(cellRect, false)
            iconRect.sizeDelta = Vector2(20, 20)
            icon:AddComponent(UIImage)
            local label = GameObject("Label")
            local labelRect = label:AddComponent(RectTransform)
            labelRect:SetParent(cellRect, false)
            labelRect.sizeDelta = Vector2(120, 24)
            labelRect.anchoredPosition = Vector2(30, 0)
            label:AddComponent(UIText).fontSize = 14
            cell:SetActive(false)

            local list = object:AddComponent(LoopListView2)
            local conf = ItemPrefabConfData()
            conf.mItemPrefab = cell
            conf.mPadding = 4
            list.mItemPrefabDataList = {conf}
            list.ArrangeType = arrange
            list:SetGridCount(grid)
            list:SetPdding(2)
            list.ItemSnapEnable = true
            snapped = {}
            list.mOnSnapItemFinished = function(l, item) snapped[#snapped + 1] = item.ItemIndex end
            asked = {}
            list:InitListView(10000, function(l, index)
                -- The list may ask past its ends; the script says there is nothing there.
                if index < 0 or index >= l.ItemTotalCount then return nil end
                asked[#asked + 1] = index
                local item = l:NewListViewItem("Cell")
                item.UserIntData1 = index
                local image = item.gameObject.transform:GetChild(0).gameObject:GetComponent(UIImage)
                image:SetResID(index % 2 == 0 and "ui/atlas/list/even.png" or "ui/atlas/list/odd.png",
                               true, true, false)
                local text = item.gameObject.transform:GetChild(1).gameObject:GetComponent(UIText)
                -- A font made at run time is copied with a template, so each item takes the
                -- shared one.
                text.font = Font.GetDefault()
                text.TextKey = "item_" .. index
                return item
            end)
            return list, scroller, cell
        end

        -- Right indices, no gaps: consecutive indices, each filled for its own index, packed
        -- one after another along the list (a row at a time in a grid).
        function Check(list, gridCount)
            local n = list.ShownItemCount
            if n == 0 then return "nothing shown" end
            local grid = gridCount
            for i = 0, n - 1 do
                local item = list:GetShownItemByIndex(i)
                if item.UserIntData1 ~= item.ItemIndex then
                    return "item " .. item.ItemIndex .. " was filled for " .. item.UserIntData1
                end
                if i > 0 then
                    local before = list:GetShownItemByIndex(i - 1)
                    if item.ItemIndex ~= before.ItemIndex + 1 then
                        return "gap after " .. before.ItemIndex
                    end
                    local sameRow = grid > 0 and (item.ItemIndex // grid == before.ItemIndex // grid)
                    local a = before.CachedRectTransform.anchoredPosition
                    local b = item.CachedRectTransform.anchoredPosition
                    local main = list.IsVertList and math.abs(b.y - a.y) or math.abs(b.x - a.x)
                    local want = sameRow and 0 or (before.ItemSize + before.Padding)
                    if math.abs(main - want) > 0.01 then
                        return "item " .. item.ItemIndex .. " is " .. main .. " from the one before"
                    end
                end
            end
            return "ok"
        end
    )lua",
              "list");

    // The content moves against the reading direction, which sets the sign of the fling: a
    // top-to-bottom list goes upwards, one from left to right goes to the left.
    struct Case {
        ListItemArrangeType arrange;
        int grid;
        Vector2 fling; ///< Towards the far end of the list.
    };
    const Case cases[] = {
        {ListItemArrangeType::TopToBottom, 0, {0, 4000}},
        {ListItemArrangeType::BottomToTop, 0, {0, -4000}},
        {ListItemArrangeType::LeftToRight, 0, {-4000, 0}},
        {ListItemArrangeType::RightToLeft, 0, {4000, 0}},
        {ListItemArrangeType::TopToBottom, 4, {0, 4000}},
        {ListItemArrangeType::LeftToRight, 3, {-4000, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Format("arrangement {} grid {}", static_cast<int>(c.arrange), c.grid));
        // The chunk stores list, scroller and cell as globals before it returns the list. The
        // later chunks use those names, so they must run in the same state, and the next
        // arrangement overwrites them.
        std::vector<ScriptValue> built =
            state.Run(Format("list, scroller, cell = Build({}, {}) return list",
                             static_cast<int>(c.arrange), c.grid),
                      "build");
        auto* list = ScriptCast<LoopListView2*>(built.at(0));
        ASSERT_NE(list, nullptr);
        // Snap item centres onto the viewport's centre.
        list->mViewPortSnapPivot = {0.5f, 0.5f};
        list->mItemSnapPivot = {0.5f, 0.5f};
        // Runs the script's check and brings back its text, so a failure prints which item was
        // wrong and how.
        auto check = [&] {
            return ScriptCast<std::string>(
                state.Run(Format("return Check(list, {})", c.grid), "check").at(0));
        };
        EXPECT_EQ(check(), "ok");
        EXPECT_EQ(list->GetShownItemByIndex(0)->mItemIndex, 0);
        // Kept as the measure for reuse further down; a grid shows several items per row and so
        // starts with more.
        int shownAtStart = list->ShownItemCount();
        EXPECT_GT(shownAtStart, 3);
        EXPECT_LT(shownAtStart, 60) << "only what is near the viewport exists";

        // A fling: the content glides on, items are recycled and made on the way.
        list->ScrollRect()->SetVelocity(c.fling);
        for (int i = 0; i < 40; ++i) {
            // Checked after each frame and not just at the end, because a gap or a wrongly filled
            // item may last a single frame while items are being recycled.
            Frame();
            ASSERT_EQ(check(), "ok") << "frame " << i;
        }
        EXPECT_GT(list->GetShownItemByIndex(0)->mItemIndex, 10) << "it moved on";
        // The margin of 30 allows for spare items during fast movement; creating one for each
        // index passed would overrun it as the fling goes on.
        EXPECT_LE(list->CreatedItemCount(), shownAtStart + 30) << "items are reused";

        // Once the glide slows down the list snaps the nearest item onto the snap point.
        auto snaps = [&] { return ScriptCast<int>(state.Run("return #snapped", "snaps").at(0)); };
        // The script's snap callback appends to this table, and the wait is limited to 600 frames.
        // A count above zero means the snap has finished, not just begun.
        ASSERT_TRUE(FramesUntil([&] { return snaps() > 0; }, 600));
        EXPECT_EQ(list->CurSnapData().mSnapStatus, SnapStatus::SnapMoveFinish);
        // The distance is a value stored on the item, so it is brought up to date before it is
        // read.
        list->UpdateAllShownItemSnapData();
        LoopListViewItem2* nearest = list->GetShownItemByItemIndex(list->CurSnapNearestItemIndex());
        ASSERT_NE(nearest, nullptr);
        EXPECT_NEAR(nearest->mDistanceWithViewPortSnapCenter, 0.0f, 0.2f);
        EXPECT_EQ(check(), "ok");

        // A jump and a shrink.
        state.Run("list:MovePanelToItemIndex(5000, 0)", "jump");
        EXPECT_EQ(check(), "ok");
        // The item sits at the viewport's leading edge, with a viewport of items either side.
        LoopListViewItem2* target = list->GetShownItemByItemIndex(5000);
        ASSERT_NE(target, nullptr);
        EXPECT_LT(list->GetShownItemByIndex(0)->mItemIndex, 5000);
        // Which edge is the leading one depends on the arrangement, so the target's corners are
        // compared with one side of the view: its top for top-to-bottom, its right side for
        // right-to-left.
        Rect view = list->ScrollRect()->viewRect()->rect();
        Vector3 low = list->GetItemCornerPosInViewPort(target, ItemCornerEnum::LeftBottom);
        Vector3 high = list->GetItemCornerPosInViewPort(target, ItemCornerEnum::RightTop);
        switch (c.arrange) {
        case ListItemArrangeType::TopToBottom:
            EXPECT_NEAR(high.y, view.yMax(), 0.01f);
            break;
        case ListItemArrangeType::BottomToTop:
            EXPECT_NEAR(low.y, view.yMin(), 0.01f);
            break;
        case ListItemArrangeType::LeftToRight:
            EXPECT_NEAR(low.x, view.xMin(), 0.01f);
            break;
        case ListItemArrangeType::RightToLeft:
            EXPECT_NEAR(high.x, view.xMax(), 0.01f);
            break;
        }
        // An index past the end is held to the last item: of 10000 items the last one shown must
        // be 9999.
        state.Run("list:MovePanelToItemIndex(20000, 0)", "beyond");
        EXPECT_EQ(list->GetShownItemByIndex(list->ShownItemCount() - 1)->mItemIndex, 9999);
        EXPECT_EQ(check(), "ok");
        // The list stands at its far end when the count falls to 30, so the shown indexes no
        // longer exist and it has to come back to the new end, item 29.
        state.Run("list:SetListItemCount(30, false)", "shrink");
        Frame();
        EXPECT_EQ(check(), "ok");
        EXPECT_EQ(list->GetShownItemByIndex(list->ShownItemCount() - 1)->mItemIndex, 29);
        state.Run("list:SetListItemCount(0, false)", "empty");
        Frame();
        EXPECT_EQ(list->ShownItemCount(), 0);
        // With no items the container must shrink to nothing along the list; the size across it is
        // not looked at.
        Vector2 size = list->ContainerTrans()->rect().size();
        EXPECT_FLOAT_EQ(list->IsVertList() ? size.y : size.x, 0.0f);

        if (c.arrange == ListItemArrangeType::TopToBottom && c.grid == 0) {
            // The list was emptied just before, so it is filled again for the picture, with 30
            // frames to load the images and come to rest.
            state.Run("list:SetListItemCount(10000, true)", "refill");
            for (int i = 0; i < 30; ++i) {
                Frame();
            }
            SavePicture("ui-list-top-to-bottom");
        }
        // The cell hangs under the canvas and not under the list, so it has to be destroyed
        // separately; the canvas stays for the next arrangement.
        state.Run("Object.Destroy(list.gameObject) Object.Destroy(cell)", "destroy");
        Frame();
        Frame();
        // The items' images loaded atlas pictures, and destroying the items must give those loads
        // back. The two frames before this leave time for the destruction and the releases.
        EXPECT_EQ(ResourceManager::ActiveLoadOperationsCount(), baseline) << "every load released";
    }
    EXPECT_THAT(errors, IsEmpty());
    state.Close();
}

// An item callback may destroy the list, its object or its content at any call: the list stops
// cleanly and nothing reads what was destroyed.
TEST_F(ListExtras, AFactoryThatDestroysItsListStopsIt) {
    enum class When { Init, Move, Scroll };
    enum class Victim { List, Object, Content };
    struct Case {
        When when;
        Victim victim;
    };
    const Case cases[] = {
        {When::Init, Victim::List},    {When::Init, Victim::Object},
        {When::Init, Victim::Content}, {When::Move, Victim::List},
        {When::Move, Victim::Object},  {When::Move, Victim::Content},
        {When::Scroll, Victim::List},  {When::Scroll, Victim::Content},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << int(row.when) << " " << int(row.victim));
        // For Init the strike has to be ready before Build, which calls the factory itself; the
        // other two cases arm it once the list stands.
        bool armed = row.when == When::Init;
        int calls = 0;
        Build(100, 0, [&](LoopListView2* owner, int index) -> LoopListViewItem2* {
            ++calls;
            // The item is made before the strike, while the owner still exists, so the list is
            // also handed back an item whose container may just have been destroyed.
            LoopListViewItem2* item = owner->NewListViewItem("Cell");
            // Waits for the second call, so the list is hit in the middle of its filling, with one
            // item already placed.
            if (armed && calls > 1) {
                // Cleared before the destruction, so a further call cannot strike again, and the
                // check at the end can tell that the strike took place.
                armed = false;
                switch (row.victim) {
                case Victim::List:
                    Object::DestroyImmediate(owner);
                    break;
                case Victim::Object:
                    Object::DestroyImmediate(owner->gameObject());
                    break;
                case Victim::Content:
                    Object::DestroyImmediate(owner->ContainerTrans()->gameObject());
                    break;
                }
            }
            if (item) {
                item->mUserIntData1 = index;
            }
            return item;
        });
        if (row.when == When::Move) {
            armed = true;
            // Calls made while building are forgotten, so the strike again falls on the second
            // call, this time of the jump or the scroll.
            calls = 0;
            list->MovePanelToItemIndex(50, 0.0f);
        } else if (row.when == When::Scroll) {
            armed = true;
            calls = 0;
            Scroll(400);
        }
        // Two more frames give the list's per-frame work a chance to run into what was destroyed.
        Frame();
        Frame();
        // Fails if the factory was not called at least twice after arming, in which case the row
        // would have tested nothing.
        EXPECT_FALSE(armed);
        if (object) {
            Object::DestroyImmediate(object.Get());
        }
    }
}

} // namespace
} // namespace Vantor
