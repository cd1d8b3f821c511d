/*
 * Checks a pager that shows any number of pages with three page objects, moving and re-binding
 * them as the current page changes. Build makes the objects and wakes the pager; its callbacks
 * note each bound index and each page report, and tests clear those lists to see what a single
 * action causes. Swipe and Seconds stand in for the finger and the clock. The last test destroys
 * parts of the pager from inside those callbacks.
 */
#include "UITest.h"

#include <cmath>
#include <functional>

#include "engine/canvas/EventData.h"
#include "engine/scene/ObjectJson.h"
#include "engine/tween/Tweens.h"
#include "ui/ScrollController.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A pager of 300-wide pages, each a grid of `rows` x `columns` items, built as it wakes.
class Pager : public UITest {
protected:
    // The holder is inactive while the component is added and its fields are set, so the pager
    // does not wake with them half filled in. The final SetActive(true) wakes it, and items are
    // bound inside that call: tests read the results without running a frame.
    void Build(int rows, int columns, int count) {
        Ref<GameObject> canvas = Element("Canvas");
        canvas->AddComponent<Canvas>();
        holder = Element("Pager", canvas->transform());
        holder->SetActive(false);
        Ref<GameObject> contentObject = Element("Content", holder->transform());
        RectOf(contentObject.Get())->SetSizeDelta({300, 200});
        content = contentObject.Get();
        item = Element("Item");
        RectOf(item.Get())->SetSizeDelta({100, 100});
        pager = holder->AddComponent<ScrollController>();
        pager->page_line = rows;
        pager->line_count = columns;
        pager->content = content;
        pager->go_item = item;
        pager->totalCount = count;
        pager->itemupdate_callback = [this](Transform* go, int index) {
            bound.push_back(index);
            // The name carries the bound index, so a test can tell which item a reused object
            // shows.
            go->gameObject()->name = Format("item {}", index);
            // Calling an empty std::function throws, and most tests leave the hook empty. It runs
            // last because it may destroy the pager that is calling.
            if (onItem) {
                onItem();
            }
        };
        pager->pagechange_callback = [this](int now, int old) {
            reports.push_back(Format("{}<-{}", now, old));
            if (onPage) {
                onPage();
            }
        };
        holder->SetActive(true);
    }

    // At rest on page p this is -300 * p, for example -600 on page 2.
    float ContentX() const { return content->transform()->localPosition().x; }

    /// The page object standing at page `page`'s place.
    GameObject* PageAt(int page) const {
        // Page objects are reused, so their order among the children says nothing about the page
        // they show. The search goes by place instead: page 2 stands at x = 600, and page -1, the
        // spare before the first, at -300.
        for (int i = 0; i < content->transform()->childCount(); ++i) {
            Transform* child = content->transform()->GetChild(i);
            if (std::fabs(child->localPosition().x - 300.0f * static_cast<float>(page)) < 0.01f) {
                return child->gameObject();
            }
        }
        return nullptr;
    }

    /// Which item objects of a page are active, by slot.
    static std::vector<bool> Active(GameObject* page) {
        // Slots follow child order, which is also the order of the items on the page.
        std::vector<bool> active;
        for (int k = 0; k < page->transform()->childCount(); ++k) {
            active.push_back(page->transform()->GetChild(k)->gameObject()->activeSelf());
        }
        return active;
    }

    // Drags from x = 200 in four equal steps and lets go, without a frame in between. With dx =
    // -40 the pointer passes 190, 180, 170 and 160.
    void Swipe(float dx) {
        Ref<PointerEventData> pointer = MakeRef<PointerEventData>();
        pointer->position = {200, 100};
        pager->OnBeginDrag(*pointer);
        for (int i = 1; i <= 4; ++i) {
            pointer->position = {200 + dx * static_cast<float>(i) / 4, 100};
            pager->OnDrag(*pointer);
        }
        pager->OnEndDrag(*pointer);
    }

    // Counts 60 frames to a second and drops any fraction: 0.6 seconds are 36 frames.
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            Frame();
        }
    }

    // A Ref, so that IsDestroyed can still be asked after the object is destroyed. The plain
    // pointers to the content and the pager must not be used after that point; Build sets them
    // anew.
    Ref<GameObject> holder;
    Ref<GameObject> item;
    GameObject* content = nullptr;
    ScrollController* pager = nullptr;
    std::vector<int> bound;
    std::vector<std::string> reports;
    /// Run inside the item and page callbacks, after they note the call.
    std::function<void()> onItem;
    std::function<void()> onPage;
};

// Six items fit on a page, so 14 need three pages. On page 0 the three page objects stand at -1, 0
// and 1, which is why items 0 to 11 are bound at the start. Slot 4 is row 1, column 1, one item
// size of 100 along both axes.
TEST_F(Pager, ThreePagesShowFourteenItemsInGridsOfTwoByThree) {
    Build(2, 3, 14);
    EXPECT_EQ(pager->GetMaxPageNum(), 3);
    EXPECT_EQ(content->transform()->childCount(), 3);
    EXPECT_THAT(bound, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
    EXPECT_FALSE(PageAt(-1)->activeSelf()) << "no page before the first";
    EXPECT_EQ(PageAt(0)->transform()->GetChild(4)->localPosition(), Vector3(100, 100, 0));

    bound.clear();
    pager->ChangePageByPageIndex(2, false);
    EXPECT_EQ(pager->GetCurPageNum(), 2);
    EXPECT_FLOAT_EQ(ContentX(), -600);
    // Page 2 starts at item 12, so only items 12 and 13 are left for its six slots.
    EXPECT_THAT(Active(PageAt(2)), ElementsAre(true, true, false, false, false, false));
    EXPECT_EQ(PageAt(2)->transform()->GetChild(1)->gameObject()->name, "item 13");
    EXPECT_FALSE(PageAt(3)->activeSelf()) << "no page after the last";
    EXPECT_TRUE(PageAt(1)->activeSelf());
    EXPECT_THAT(reports, ElementsAre("2<-0"));

    // Without rows and columns: one page and no items, whatever the count.
    Object::DestroyImmediate(holder.Get());
    Build(0, 0, 5);
    EXPECT_EQ(pager->GetMaxPageNum(), 1);
    EXPECT_EQ(PageAt(0)->transform()->childCount(), 0);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Pager, SwipesPageOnlyPastFiftyUnitsAndReportEvenWhenStaying) {
    Build(2, 3, 14);
    // The step to 180 is exactly 20 units and does not count yet. At 170 the drag begins and takes
    // that point as its origin, so only the last 10 units move the content.
    Swipe(-40);
    EXPECT_EQ(pager->GetCurPageNum(), 0);
    EXPECT_FLOAT_EQ(ContentX(), -10) << "screen units move it from where it passed 20 units";
    Seconds(0.6f);
    EXPECT_NEAR(ContentX(), 0, 0.01f) << "it slides back";

    Swipe(-60);
    Seconds(0.6f);
    EXPECT_EQ(pager->GetCurPageNum(), 1);
    EXPECT_NEAR(ContentX(), -300, 0.01f);

    pager->ChangePageByPageIndex(2, false);
    reports.clear();
    // There is no page after the last one, so a swipe long enough to turn the page slides back and
    // reports the same page twice.
    Swipe(-60);
    Seconds(0.6f);
    EXPECT_EQ(pager->GetCurPageNum(), 2);
    EXPECT_THAT(reports, ElementsAre("2<-2"));

    // Within 20 units nothing moves.
    Swipe(15);
    EXPECT_NEAR(ContentX(), -600, 0.01f);
    EXPECT_EQ(pager->GetCurPageNum(), 2);
}

// With one item per page, page 1 holds items 0, 1 and 2. The way to page 5 takes four steps, and
// each one binds just the page ahead: 3, 4, 5 and 6. The jump is still reported only once.
TEST_F(Pager, AJumpStepsPageByPageAndStopsARunningSlide) {
    Build(1, 1, 8);
    pager->ChangePageByPageIndex(1, false);
    bound.clear();
    reports.clear();
    pager->ChangePageByPageIndex(5, false);
    EXPECT_THAT(bound, ElementsAre(3, 4, 5, 6)) << "one page object re-bound per step";
    EXPECT_THAT(reports, ElementsAre("5<-1"));

    // An unanimated change during a slide stays where it was put.
    pager->NextPage(true);
    Seconds(0.1f);
    pager->ChangePageByPageIndex(2, false);
    // Gives a slide that was not stopped the time to pull the content away from -600.
    Seconds(0.6f);
    EXPECT_EQ(pager->GetCurPageNum(), 2);
    EXPECT_FLOAT_EQ(ContentX(), -600);
}

TEST_F(Pager, NewCountsClampThePageBothWays) {
    Build(2, 3, 14);
    // The last of three pages has index 2, so page 7 becomes 2.
    pager->SetDataList(14, 7);
    EXPECT_EQ(pager->GetCurPageNum(), 2);
    EXPECT_FLOAT_EQ(ContentX(), -600);
    pager->SetDataList(14, -3);
    EXPECT_EQ(pager->GetCurPageNum(), 0) << "a negative page is the first";
    EXPECT_FLOAT_EQ(ContentX(), 0);

    // An empty list still keeps one page: its slots are all inactive, and so are both neighbours.
    pager->SetDataList(0, 0);
    EXPECT_EQ(pager->GetMaxPageNum(), 1);
    EXPECT_FALSE(PageAt(-1)->activeSelf());
    EXPECT_FALSE(PageAt(1)->activeSelf());
    EXPECT_THAT(Active(PageAt(0)), ElementsAre(false, false, false, false, false, false));
    EXPECT_THAT(reports.back(), "0<-0");
}

TEST_F(Pager, WithoutContentOrPagesItSaysSo) {
    Ref<GameObject> lone = Element("Lone");
    // There is no content here when the component wakes, so it logs the problem instead of
    // building pages.
    lone->AddComponent<ScrollController>();
    EXPECT_TRUE(Logged("rect_page can not be null"));

    // The content is named by $ref before the child with that $id appears in the text, so the
    // loader has to resolve references that point forward.
    Ref<GameObject> loaded = ObjectJson::Load<GameObject>(R"({
        "$type": "GameObject", "name": "Stored Pager",
        "components": [
            {"$type": "RectTransform"},
            {"$type": "ScrollController", "page_line": 2, "line_count": 4, "content": {"$ref": 1},
             "start_init": false, "item_shift": [5, -5], "time_changepage": 0.25,
             "totalCount": 30}],
        "children": [{"$type": "GameObject", "name": "Content", "$id": 1,
                      "components": [{"$type": "RectTransform"}]}]
    })",
                                                          "pager.json");
    auto* stored = loaded->GetComponent<ScrollController>();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->page_line, 2);
    EXPECT_EQ(stored->line_count, 4);
    EXPECT_FALSE(stored->start_init);
    EXPECT_EQ(stored->item_shift, Vector2(5, -5));
    EXPECT_FLOAT_EQ(stored->time_changepage, 0.25f);
    EXPECT_EQ(stored->totalCount, 30);
    EXPECT_TRUE(stored->content);
    // No pages have been built for this pager, so new data is refused with an exception.
    EXPECT_THROW(stored->SetDataList(30, 1), InvalidOperationError);
}

// A callback may destroy the pager, its object or its content at any call: the pager stops at
// once, calls nothing more and reads nothing that was destroyed.
TEST_F(Pager, ACallbackThatDestroysItsPagerOrItsContentStopsIt) {
    enum class When { Build, PageChange, SetDataList, PageReport };
    enum class Victim { Pager, Object, Content };
    struct Case {
        When when;
        Victim victim;
    };
    const Case cases[] = {
        {When::Build, Victim::Pager},       {When::Build, Victim::Object},
        {When::Build, Victim::Content},     {When::PageChange, Victim::Pager},
        {When::PageChange, Victim::Object}, {When::PageChange, Victim::Content},
        {When::SetDataList, Victim::Pager}, {When::SetDataList, Victim::Content},
        {When::PageReport, Victim::Pager},  {When::PageReport, Victim::Content},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << int(row.when) << " " << int(row.victim));
        enum class State { Idle, Armed, Struck };
        // Building already runs the callbacks, so for that case the strike has to be armed before
        // Build is called.
        State state = row.when == When::Build ? State::Armed : State::Idle;
        int calls = 0;
        int callsAfter = 0;
        // Lets the first armed call pass and strikes on the second, in the middle of the pager's
        // work. The count rises only while armed, because || skips its right side otherwise.
        auto strike = [&] {
            if (state == State::Struck) {
                ++callsAfter;
            }
            if (state != State::Armed || ++calls < 2) {
                return;
            }
            // Set before the destruction, so that a callback set off by the destruction itself
            // also counts as one too many.
            state = State::Struck;
            switch (row.victim) {
            case Victim::Pager:
                Object::DestroyImmediate(pager);
                break;
            case Victim::Object:
                Object::DestroyImmediate(holder.Get());
                break;
            case Victim::Content:
                Object::DestroyImmediate(content);
                break;
            }
        };
        // To strike in the page report, item calls must not trigger it, so their hook stays empty.
        // That case also starts calls at 1, which makes the first report the one that strikes.
        onItem = row.when == When::PageReport ? std::function<void()>() : strike;
        onPage = strike;
        Build(2, 3, 14);
        if (row.when == When::PageChange) {
            state = State::Armed;
            pager->ChangePageByPageIndex(2, false);
        } else if (row.when == When::SetDataList) {
            state = State::Armed;
            pager->SetDataList(20, 1);
        } else if (row.when == When::PageReport) {
            state = State::Armed;
            calls = 1;
            pager->ChangePageByPageIndex(1, true);
        }
        EXPECT_EQ(state, State::Struck);
        EXPECT_EQ(callsAfter, 0) << "nothing called after the strike";
        // Runs on for a second, so that a slide or update left behind would meet the destroyed
        // objects. Errors logged by it show in the check after the loop.
        Seconds(1);
        // The hooks refer to local variables of this round and must be emptied before those go out
        // of scope.
        onItem = nullptr;
        onPage = nullptr;
        if (!holder->IsDestroyed()) {
            Object::DestroyImmediate(holder.Get());
        }
    }
    EXPECT_THAT(errors, IsEmpty());
}

} // namespace
} // namespace Vantor
