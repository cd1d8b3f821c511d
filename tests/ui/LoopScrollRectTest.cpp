/*
 * Checks a scroll list that shows a long or endless range of items with a few pooled cells. Build
 * makes the view, its content with a layout group and size fitter, a cell template and its pool,
 * and hooks up delegates that name each cell after its item and record the calls. Most tests then
 * fill the list, move it by position, drag, wheel, velocity, scrollbar or tween, and run frames so
 * that cells are recycled. ExpectConsistent ties together the cells' names, the range from
 * itemTypeStart to itemTypeEnd and the pool's spawned copies. Further tests cover failing or
 * destructive delegates, stored content, scripts and drawn pixels.
 */
#include "UITest.h"

#include <optional>

#include "engine/canvas/EventData.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/LayoutGroup.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/Scrollbar.h"
#include "engine/pool/SpawnPool.h"
#include "engine/scene/ObjectJson.h"
#include "engine/script/LuaState.h"
#include "engine/script/LuaValue.h"
#include "engine/tween/Tweens.h"
#include "ui/LoopScrollRect.h"

namespace Vantor {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

/// A recycling list over cells of one template from a pool, with the bindings it heard. The
/// vertical form is 200 x 500 over 50-high cells; the horizontal one 300 x 200 over 100-wide
/// cells.
class LoopScroll : public UITest {
protected:
    // Leaves filling to the caller, who can still change delegates or attach a scrollbar before
    // RefillCells. A gridLines above 0 selects a grid with that many columns, or rows in a
    // horizontal list; passing a constraint overrides that choice, which lets a test ask for an
    // unsuitable one. Each call overwrites the fixture's view, pool, cell and list.
    template <class Form>
    Form* Build(Vector2 viewSize, Vector2 cellSize, int count, int gridLines = 0,
                std::optional<GridLayoutGroup::Constraint> constraint = std::nullopt) {
        Ref<GameObject> canvas = Element("Canvas");
        canvas->AddComponent<Canvas>();
        view = Element("List", canvas->transform());
        RectOf(view.Get())->SetSizeDelta(viewSize);
        Form* form = view->template AddComponent<Form>();
        list = form;
        Ref<GameObject> contentObject = Element("Content", view->transform());
        content = RectOf(contentObject.Get());
        bool vertical = form->directionSign < 0;
        // Vertical content spans the view's width and hangs from its top edge; horizontal content
        // spans the height and starts at the left edge. With the pivot on that same edge, position
        // 0 puts the first cell at the start of the view, and growth at the far end leaves the
        // cells already there in place.
        content->SetAnchorMin(vertical ? Vector2(0, 1) : Vector2(0, 0));
        content->SetAnchorMax(vertical ? Vector2(1, 1) : Vector2(0, 1));
        content->SetPivot(vertical ? Vector2(0.5f, 1) : Vector2(0, 0.5f));
        content->SetSizeDelta({0, 0});
        auto* fitter = contentObject->AddComponent<ContentSizeFitter>();
        if (gridLines > 0) {
            auto* grid = contentObject->AddComponent<GridLayoutGroup>();
            grid->SetCellSize(cellSize);
            grid->SetConstraint(constraint ? *constraint
                                : vertical ? GridLayoutGroup::Constraint::FixedColumnCount
                                           : GridLayoutGroup::Constraint::FixedRowCount);
            grid->SetConstraintCount(gridLines);
        } else if (vertical) {
            auto* line = contentObject->AddComponent<VerticalLayoutGroup>();
            // Without forced expansion the cells keep their preferred length, so the tests can
            // count distances in whole cells.
            line->SetChildForceExpandHeight(false);
        } else {
            auto* line = contentObject->AddComponent<HorizontalLayoutGroup>();
            line->SetChildForceExpandWidth(false);
        }
        if (vertical) {
            // The content is as long as the cells it holds at the moment, not as long as
            // totalCount items would be.
            fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
        } else {
            fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
        }

        poolObject = GameObject::Create("Pool");
        pool = poolObject->AddComponent<SpawnPool>();
        cell = Element("Cell");
        RectOf(cell.Get())->SetSizeDelta(cellSize);
        auto* element = cell->AddComponent<LayoutElement>();
        element->SetPreferredHeight(cellSize.y);
        element->SetPreferredWidth(cellSize.x);
        cell->SetActive(false);
        PrefabPool settings;
        settings.prefab = cell;
        // With no copies made in advance, the pool's counts show what the list itself asked for.
        settings.preloadAmount = 0;
        pool->CreatePrefabPool(settings);

        list->spawnPool = pool;
        list->prefabName = "Cell";
        list->totalCount = count;
        list->SetContent(content);
        // The name records which item a cell shows, and Shown reads the number back from it. A
        // test that replaces this delegate must keep the naming if it still calls
        // ExpectConsistent.
        list->spawnDelegate = [this](Transform* go, int index, bool refresh) {
            bound.push_back(index);
            go->gameObject()->name = Format("Item {}", index);
            if (refresh) {
                ++refreshed;
            }
            ++spawns;
        };
        list->despawnDelegate = [this](Transform*, int index) {
            returned.push_back(index);
            ++despawns;
        };
        Frame();
        return form;
    }

    /// The item indices that the content's children show, first to last.
    std::vector<int> Shown() const {
        std::vector<int> items;
        for (int i = 0; i < content->childCount(); ++i) {
            const std::string& name = content->GetChild(i)->gameObject()->name;
            // Taking everything after the space keeps a minus sign, so "Item -12" from an endless
            // list gives -12.
            items.push_back(std::stoi(name.substr(name.find(' ') + 1)));
        }
        return items;
    }

    /// The indices from `itemTypeStart` to `itemTypeEnd` - 1.
    std::vector<int> Range() const {
        std::vector<int> items;
        for (int i = list->itemTypeStart; i < list->itemTypeEnd; ++i) {
            items.push_back(i);
        }
        return items;
    }

    void ExpectConsistent() { ExpectConsistentWith(pool); }

    void ExpectConsistentWith(SpawnPool* from) {
        EXPECT_THAT(Shown(), ElementsAreArray(Range()));
        // A copy that is out of the pool but not under the content, or the reverse, makes these
        // counts differ. The comparison holds only while the pool serves a single list.
        EXPECT_EQ(static_cast<int>(from->Spawned().size()), content->childCount());
    }

    static Ref<PointerEventData> Pointer(Vector2 at) {
        Ref<PointerEventData> pointer = MakeRef<PointerEventData>();
        pointer->position = at;
        pointer->pressPosition = at;
        return pointer;
    }

    /// Presses at (100, 100) and drags by `by` in screen units, one frame a step.
    void Drag(Vector2 by, bool release = true) {
        // The press position stays at (100, 100) while the pointer moves. With release false the
        // drag stays open, so a test can look at stretched content before it springs back, and
        // must call OnEndDrag itself to let it go.
        Ref<PointerEventData> held = Pointer({100, 100});
        PointerEventData& pointer = *held;
        list->OnInitializePotentialDrag(pointer);
        list->OnBeginDrag(pointer);
        pointer.position += by;
        list->OnDrag(pointer);
        Frame();
        if (release) {
            list->OnEndDrag(pointer);
        }
    }

    Ref<GameObject> view;
    Ref<GameObject> poolObject;
    Ref<GameObject> cell;
    LoopScrollRect* list = nullptr;
    RectTransform* content = nullptr;
    SpawnPool* pool = nullptr;
    std::vector<int> bound;
    std::vector<int> returned;
    int refreshed = 0;
    int spawns = 0;
    int despawns = 0;
};

TEST_F(LoopScroll, AHundredThousandItemsKeepAScreenfulOfCellsInItemOrder) {
    Build<LoopVerticalScrollRect>({200, 500}, {200, 50}, 100000);
    list->RefillCells();
    Frame();
    EXPECT_EQ(list->itemTypeStart, 0);
    EXPECT_GE(list->itemTypeEnd, 10) << "the view is 10 cells high";
    ExpectConsistent();

    // Halfway down by the whole range: the cells there are made from the same few copies.
    list->SetVerticalNormalizedPosition(0.5f);
    Frame();
    ExpectConsistent();
    // About (100000 - 10) / 2 = 49995 items lie before the view; the tolerance leaves room for
    // cells kept beyond its edges.
    EXPECT_NEAR(list->itemTypeStart, 50000, 20);
    int live = content->childCount();
    EXPECT_LE(live, 16);
    EXPECT_NEAR(list->verticalNormalizedPosition(), 0.5f, 0.001f);
    for (int i = 0; i < 30; ++i) {
        // Read afresh in each pass, because the list shifts its content when cells leave one end.
        // The 30 steps of 37 add up to 1110 units, about 22 cells, and as 37 does not divide 50,
        // the view's edges fall at changing places within a cell.
        Vector2 at = content->anchoredPosition();
        content->SetAnchoredPosition({at.x, at.y + 37});
        Frame();
        ExpectConsistent();
    }
    EXPECT_LE(content->childCount(), live + 3);
    // Counts the copies in use and those waiting, so making a new copy for each of the 22 or so
    // cells passed would break the limit.
    EXPECT_LE(pool->CountSpawned("Cell") + pool->CountDespawned("Cell"), 20)
        << "copies are reused, not made per item";

    list->SetVerticalNormalizedPosition(1.0f);
    Frame();
    EXPECT_EQ(list->itemTypeEnd, 100000);
    ExpectConsistent();
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(LoopScroll, RefillRebindsInPlaceAndReturnsTheSurplus) {
    Build<LoopVerticalScrollRect>({200, 500}, {200, 50}, 8);
    list->RefillCells();
    Frame();
    // 8 * 50 = 400 fits into the 500-unit view, so every item has a cell.
    ASSERT_EQ(content->childCount(), 8);
    content->SetAnchoredPosition({0, 40});
    bound.clear();
    list->totalCount = 5;
    list->RefillCells(3);
    // Items 3 and 4 need two cells, so the first two of the eight are rebound where they are and
    // six go back. Each removal moves the next surplus cell to child position 2, which is why the
    // same number is recorded six times.
    EXPECT_THAT(bound, ElementsAreArray({3, 4}));
    EXPECT_THAT(std::vector<int>(returned.end() - 6, returned.end()),
                ElementsAreArray({2, 2, 2, 2, 2, 2}))
        << "the surplus goes back under its child position";
    EXPECT_EQ(list->itemTypeStart, 3);
    EXPECT_EQ(list->itemTypeEnd, 5);
    EXPECT_EQ(content->childCount(), 2);
    // The refill also drops the offset of 40 set above.
    EXPECT_EQ(content->anchoredPosition().y, 0.0f);

    // Refreshing rebinds the same cells to the same items, saying so.
    bound.clear();
    list->RefreshCells();
    EXPECT_THAT(bound, ElementsAreArray({3, 4}));
    // This counter has run since Build, so 2 also shows that neither refill before it passed
    // refresh as true.
    EXPECT_EQ(refreshed, 2);

    // Cleared, the list stays empty until a new count comes.
    list->ClearCells();
    EXPECT_EQ(list->totalCount, 0);
    EXPECT_EQ(content->childCount(), 0);
    list->RefillCells();
    Frame();
    EXPECT_EQ(content->childCount(), 0);
    list->totalCount = 3;
    list->RefillCells();
    Frame();
    EXPECT_THAT(Shown(), ElementsAreArray({0, 1, 2}));
}

TEST_F(LoopScroll, AGridCompletesItsLastLineAndReverseListsGrowAtTheStart) {
    Build<LoopVerticalScrollRect>({200, 500}, {60, 50}, 10, 3);
    list->RefillCells();
    Frame();
    EXPECT_EQ(list->contentConstraintCount(), 3);
    // Ten items in three columns make lines of 3, 3, 3 and 1. The last line holds item 9 alone,
    // and 4 * 50 = 200 units fit into the view.
    EXPECT_THAT(Shown(), ElementsAreArray({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_THAT(errors, IsEmpty());

    // A reversed list grows from the bottom.
    list->ClearCells();
    // Anchored and pivoted at the bottom, the content grows upward as cells are added before the
    // first. The change is made while the list is empty, ahead of the refill.
    content->SetAnchorMin({0, 0});
    content->SetAnchorMax({1, 0});
    content->SetPivot({0.5f, 0});
    list->totalCount = 20;
    list->reverseDirection = true;
    list->RefillCells();
    // A reversed refill begins at the end: itemTypeStart is still at totalCount here, and the next
    // frame lowers it as cells come in before the first.
    EXPECT_EQ(list->itemTypeStart, 20);
    Frame();
    EXPECT_EQ(list->itemTypeEnd, 20) << "nothing is added past the end";
    ASSERT_LT(list->itemTypeStart, 20);
    EXPECT_EQ(Shown().back(), 19);
    ExpectConsistent();
}

TEST_F(LoopScroll, AGridOfTheWrongConstraintIsReportedAndFlexibleWarned) {
    struct Row {
        GridLayoutGroup::Constraint constraint;
        const char* logged;
    } rows[] = {
        {GridLayoutGroup::Constraint::FixedRowCount,
         "LoopVerticalScrollRect: the grid constraint is unsupported"},
        {GridLayoutGroup::Constraint::Flexible, "[LoopScrollRect] Flexible not supported yet"},
    };
    for (const Row& row : rows) {
        // Emptied before Build, which runs a frame in which the message may already be logged. It
        // also keeps the first row's message from counting for the second.
        log.clear();
        Build<LoopVerticalScrollRect>({200, 500}, {60, 50}, 10, 2, row.constraint);
        // An unsuitable constraint is only reported: the configured count is still returned in
        // both cases.
        EXPECT_EQ(list->contentConstraintCount(), 2);
        EXPECT_TRUE(Logged(row.logged)) << row.logged;
        Object::DestroyImmediate(view.Get());
    }
}

TEST_F(LoopScroll, AnEndlessListRunsBothWaysWithAFullScrollbar) {
    Build<LoopVerticalScrollRect>({200, 500}, {200, 50}, -1);
    Ref<GameObject> barObject = Element("Bar", view->transform());
    auto* bar = barObject->AddComponent<Scrollbar>();
    list->SetVerticalScrollbar(bar);
    list->RefillCells();
    Frame();
    for (int i = 0; i < 20; ++i) {
        Vector2 at = content->anchoredPosition();
        // Twenty moves of 60 pull the content down by 1200 units, or 24 cells, so the start has to
        // end up well below -10.
        content->SetAnchoredPosition({at.x, at.y - 60});
        list->SetVelocity(Vector2::zero);
        Frame();
    }
    EXPECT_LT(list->itemTypeStart, -10) << "items before the first have negative indices";
    ExpectConsistent();
    // A count of -1 gives no end to measure against, so the bar shows full size and the position
    // reads as the middle.
    EXPECT_FLOAT_EQ(bar->size(), 1.0f);
    EXPECT_FLOAT_EQ(list->verticalNormalizedPosition(), 0.5f);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(LoopScroll, PullingPastTheTopStretchesAndSpringsBack) {
    Build<LoopVerticalScrollRect>({200, 500}, {200, 50}, 100);
    list->RefillCells();
    Frame();
    Drag({0, -100}, false);
    // The drag of 100 is damped by the usual rubber curve of scroll views: 100 * 0.55 / 500 =
    // 0.11, and 500 * (1 - 1 / 1.11) = 49.55. The sign is negative because the content hangs below
    // the view's top.
    EXPECT_NEAR(content->anchoredPosition().y, -49.55f, 0.01f);
    int live = content->childCount();
    EXPECT_EQ(list->itemTypeStart, 0);
    list->OnEndDrag(*Pointer({100, 0}));
    for (int i = 0; i < 12; ++i) {
        Frame();
    }
    // At least half of the stretch, down to about 24.8 units, must be gone after 12 frames.
    EXPECT_GT(content->anchoredPosition().y, -49.55f * 0.5f) << "0.1 s smoothing";
    for (int i = 0; i < 60; ++i) {
        Frame();
    }
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 0.01f);
    EXPECT_EQ(list->velocity(), Vector2::zero);
    EXPECT_GE(content->childCount(), live - 2);

    // The scale multiplies the damped distance, not the drag: 2 * 49.55 = 99.1, while dragging 200
    // units at scale 1 would give about 90.2.
    list->SetRubberScale(2.0f);
    Drag({0, -100}, false);
    EXPECT_NEAR(content->anchoredPosition().y, -2 * 49.55f, 0.02f);
}

TEST_F(LoopScroll, AFlingSlowsToTheRateAndTheWheelTakesTheLargerAxis) {
    Build<LoopVerticalScrollRect>({200, 500}, {200, 50}, 1000);
    list->RefillCells();
    Frame();
    // Starts well inside the list, so that neither end can brake the fling and disturb the
    // measured velocity.
    list->SetVerticalNormalizedPosition(0.3f);
    Frame();
    list->SetVelocity({0, 1000});
    for (int i = 0; i < 60; ++i) {
        Frame();
    }
    // The velocity decays by a constant factor per unit of time: 1000 becomes 135 over the 60
    // frames, a factor of 0.135.
    EXPECT_NEAR(list->velocity().y, 135.0f, 1.5f);
    ExpectConsistent();

    list->StopMovement();
    // With horizontal movement off, a vertical list may take the wheel's x instead. Here 3
    // outweighs 1, so x drives the movement and keeps its sign, whereas a wheel y of -1 in the
    // other tests moves the content up.
    list->horizontal = false;
    float before = content->anchoredPosition().y;
    Ref<PointerEventData> wheel = Pointer({100, 100});
    wheel->scrollDelta = {3, 1};
    list->OnScroll(*wheel);
    EXPECT_NEAR(content->anchoredPosition().y, before + 3.0f, 0.001f);
}

TEST_F(LoopScroll, TheHorizontalScrollbarSizeCountsTheItemsNotShown) {
    Build<LoopHorizontalScrollRect>({300, 200}, {100, 200}, 10);
    Ref<GameObject> barObject = Element("Bar", view->transform());
    auto* bar = barObject->AddComponent<Scrollbar>();
    list->SetHorizontalScrollbar(bar);
    list->RefillCells();
    Frame();
    Frame();
    ASSERT_EQ(content->childCount(), 3);
    // View length over content length, 300 / 300, times cells shown over all items, 3 / 10, gives
    // 0.3. Content length alone would give a full bar, since only the loaded cells make it up.
    EXPECT_NEAR(bar->size(), 300.0f / 300.0f * 3 / 10, 0.001f);
    EXPECT_NEAR(list->horizontalNormalizedPosition(), 0.0f, 0.001f);
    list->SetHorizontalNormalizedPosition(1.0f);
    Frame();
    EXPECT_EQ(list->itemTypeEnd, 10);
    EXPECT_NEAR(list->horizontalNormalizedPosition(), 1.0f, 0.01f);
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    bar->SetValue(0.0f);
    Frame();
    EXPECT_EQ(list->itemTypeStart, 0) << "the scrollbar's listener moves the list";
    ExpectConsistent();
}

TEST_F(LoopScroll, NormalizedPositionsOfShortAndEmptyLists) {
    Build<LoopHorizontalScrollRect>({300, 200}, {100, 200}, 0);
    // Without items there is nothing to measure, and the result is the middle.
    EXPECT_FLOAT_EQ(list->horizontalNormalizedPosition(), 0.5f);
    list->totalCount = 2;
    list->RefillCells();
    Frame();
    EXPECT_FLOAT_EQ(list->horizontalNormalizedPosition(), 0.0f);
    // Two cells take 200 of the 300 units, so there is no range to scroll and the result jumps
    // between the ends: 0 with the content at the view's edge, 1 once it is moved left. No frame
    // runs before the check, as the list could then pull the content back.
    content->SetAnchoredPosition({-20, 0});
    EXPECT_FLOAT_EQ(list->horizontalNormalizedPosition(), 1.0f)
        << "the view's left edge is right of the first item's";
}

TEST_F(LoopScroll, RefreshByCountRemakesCellsAndGoesToTheEnd) {
    Build<LoopVerticalScrollRect>({200, 500}, {200, 50}, 40);
    list->RefillCells();
    Frame();
    int start = list->itemTypeStart;
    int end = list->itemTypeEnd;
    bound.clear();
    list->RefreshCellsByCount(2);
    EXPECT_EQ(list->itemTypeStart, start);
    EXPECT_EQ(list->itemTypeEnd, end);
    // Only the last two cells are made again, so the range stays as it was and binding begins two
    // before its end; with an end of 12 that would be item 10.
    EXPECT_EQ(bound.front(), end - 2);
    list->RefreshCellsByCount();
    // With the pivot at the top, y is the distance scrolled, and content height minus view height
    // brings the two bottom edges together. Twelve cells, for example, give 600 - 500 = 100.
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, content->sizeDelta().y - 500.0f);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(LoopScroll, FailuresReachTheCallerAndKeepTheCounters) {
    Build<LoopVerticalScrollRect>({200, 500}, {200, 50}, 100);
    list->RefillCells();
    Frame();
    int start = list->itemTypeStart;
    int end = list->itemTypeEnd;

    // Without a pool the cells cannot be given back, so ClearCells must throw while the range
    // still matches the cells on show.
    list->spawnPool = Handle<SpawnPool>();
    EXPECT_THROW(list->ClearCells(), InvalidOperationError);
    EXPECT_EQ(list->itemTypeEnd, end);

    list->spawnPool = pool;
    list->spawnDelegate = [](Transform*, int index, bool) {
        if (index >= 12) {
            throw ArgumentError("no such item");
        }
    };
    // One wheel step now moves 300 units, or six cells, so new cells are needed within OnScroll
    // itself and the exception reaches the caller without a frame in between.
    list->scrollSensitivity = 300;
    Ref<PointerEventData> wheel = Pointer({100, 100});
    wheel->scrollDelta = {0, -1};
    EXPECT_THROW(list->OnScroll(*wheel), ArgumentError);
    EXPECT_EQ(list->itemTypeEnd, 12) << "the throwing binding is not counted";
    EXPECT_EQ(list->itemTypeStart, start);
    // Items from the start up to 11 remain, which means that the copy taken for item 12 must leave
    // the content again when its binding throws.
    EXPECT_EQ(content->childCount(), 12 - start);

    // A delegate that destroys its cell leaves nothing behind to hang on.
    list->despawnDelegate = [](Transform* go, int) { Object::DestroyImmediate(go->gameObject()); };
    list->ClearCells();
    EXPECT_EQ(content->childCount(), 0);
}

// A binding may destroy the list, its object or its content at any call: the list stops at
// once, calls nothing more and reads nothing that was destroyed.
TEST_F(LoopScroll, ADelegateThatDestroysItsListOrItsContentStopsIt) {
    enum class When { Fill, Scroll, Clear };
    enum class Victim { List, Object, Content };
    for (When when : {When::Fill, When::Scroll, When::Clear}) {
        for (Victim victim : {Victim::List, Victim::Object, Victim::Content}) {
            SCOPED_TRACE(testing::Message() << int(when) << " " << int(victim));
            Build<LoopVerticalScrollRect>({200, 500}, {200, 50}, 100);
            // For a fill the list is left empty, so that the first bindings come from the
            // RefillCells under test; scrolling and clearing need cells to begin with.
            if (when != When::Fill) {
                list->RefillCells();
                Frame();
            }
            enum class State { Armed, Struck };
            State state = State::Armed;
            int calls = 0;
            int callsAfter = 0;
            LoopScrollRect* doomed = list;
            auto strike = [&] {
                if (state == State::Struck) {
                    ++callsAfter;
                    return;
                }
                // Strikes at the second call, in the middle of the list's work, with one cell
                // handled and more to come. Both delegates share the counter, since a scroll can
                // bind cells as well as return them.
                if (++calls < 2) {
                    return;
                }
                state = State::Struck;
                switch (victim) {
                case Victim::List:
                    Object::DestroyImmediate(doomed);
                    break;
                case Victim::Object:
                    Object::DestroyImmediate(doomed->gameObject());
                    break;
                case Victim::Content:
                    Object::DestroyImmediate(doomed->content()->gameObject());
                    break;
                }
            };
            // Both delegates refer to locals of this pass, so the list must not outlive it; the
            // view is destroyed at the end of the body unless the strike already did so.
            list->spawnDelegate = [&](Transform*, int, bool) { strike(); };
            list->despawnDelegate = [&](Transform*, int) { strike(); };
            if (when == When::Fill) {
                EXPECT_NO_THROW(list->RefillCells());
            } else if (when == When::Scroll) {
                list->scrollSensitivity = 300;
                Ref<PointerEventData> wheel = Pointer({100, 100});
                wheel->scrollDelta = {0, -1};
                EXPECT_NO_THROW(list->OnScroll(*wheel));
            } else {
                EXPECT_NO_THROW(list->ClearCells());
            }
            // Two frames give any work left for later the chance to call a delegate or to touch a
            // destroyed object.
            Frame();
            Frame();
            EXPECT_EQ(state, State::Struck);
            EXPECT_EQ(callsAfter, 0) << "nothing called after the strike";
            // Striking the object destroys the view, as the list is a component on it. The other
            // two victims leave the view standing, so it is removed here.
            if (!view->IsDestroyed()) {
                Object::DestroyImmediate(view.Get());
            }
            Object::DestroyImmediate(poolObject.Get());
            Frame();
        }
    }
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(LoopScroll, ADesignerSetsItUpInStoredContent) {
    // The $ref numbers name components that carry the matching $id further down in the same text,
    // so the loader has to resolve references to objects it has not reached yet.
    Ref<GameObject> loaded = ObjectJson::Load<GameObject>(R"({
        "$type": "GameObject", "name": "Stored List",
        "components": [
            {"$type": "RectTransform", "sizeDelta": [200, 300]},
            {"$type": "LoopVerticalScrollRect", "content": {"$ref": 1}, "spawnPool": {"$ref": 2},
             "prefabName": "Row", "totalCount": 42, "initOnStart": true, "threshold": 150,
             "reverseDirection": true, "rubberScale": 0.5, "flexibleWidth": 3,
             "movementType": "Clamped"}],
        "children": [{"$type": "GameObject", "name": "Content",
                      "components": [{"$type": "RectTransform", "$id": 1}]},
                     {"$type": "GameObject", "name": "Pool",
                      "components": [{"$type": "SpawnPool", "$id": 2}]}]
    })",
                                                          "list.json");
    auto* stored = loaded->GetComponent<LoopVerticalScrollRect>();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->content(), RectOf(loaded->transform()->Find("Content")->gameObject()));
    EXPECT_TRUE(stored->spawnPool);
    EXPECT_EQ(stored->prefabName, "Row");
    EXPECT_EQ(stored->totalCount, 42);
    EXPECT_TRUE(stored->initOnStart);
    EXPECT_FLOAT_EQ(stored->threshold, 150);
    EXPECT_TRUE(stored->reverseDirection);
    EXPECT_FLOAT_EQ(stored->rubberScale(), 0.5f);
    EXPECT_FLOAT_EQ(stored->flexibleWidth(), 3);
    // Absent from the stored text: -1 comes from the vertical form itself. The minimum width
    // checked below is likewise a default.
    EXPECT_EQ(stored->directionSign, -1);
    EXPECT_EQ(stored->movementType, ScrollRect::MovementType::Clamped);
    EXPECT_FLOAT_EQ(stored->minWidth(), -1);
}

TEST_F(LoopScroll, TheVerticalTweenRunsOverTheWholeRangeAndDiesWithTheList) {
    Build<LoopVerticalScrollRect>({200, 500}, {200, 50}, 200);
    list->RefillCells();
    Frame();
    // The target 1 means the end of all 200 items, not of the loaded cells, so cells must be
    // recycled while the tween runs. The 40 frames outlast its 0.5 s.
    Ref<Tweener> tween = list->DOVerticalNormalizedPos(1.0f, 0.5f);
    for (int i = 0; i < 40; ++i) {
        Frame();
    }
    EXPECT_EQ(list->itemTypeEnd, 200);
    EXPECT_NEAR(list->verticalNormalizedPosition(), 1.0f, 0.01f);
    ExpectConsistent();

    Ref<Tweener> back = list->DOVerticalNormalizedPos(0.0f, 1.0f);
    // One frame puts the tween under way before its list is destroyed. The Ref keeps the tweener
    // itself readable for the check afterwards.
    Frame();
    Object::DestroyImmediate(view.Get());
    Frame();
    EXPECT_FALSE(back->IsActive());
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(LoopScroll, AScriptDrivesPackedAndEndlessListsWithTwoTemplates) {
    LuaState state;
    state.Create();
    // Even items are 40 high and odd ones 60, so ten cells in a row fill the 500-unit view. The
    // script names its cells "Item N" just as Build does, which Shown relies on. The assignment
    // before the return makes globals, because a chunk's locals are out of reach for the chunks
    // run later.
    auto results = state.Run(R"lua(
        local canvas = GameObject("Canvas")
        canvas:AddComponent(RectTransform)
        canvas:AddComponent(Canvas)
        local pool = GameObject("Pool"):AddComponent(SpawnPool)
        local function template(name, height)
            local object = GameObject(name)
            object:AddComponent(RectTransform).sizeDelta = Vector2(200, height)
            object:AddComponent(LayoutElement).preferredHeight = height
            object:SetActive(false)
            local settings = PrefabPool()
            settings.prefab = object
            settings.preloadAmount = 0
            pool:CreatePrefabPool(settings)
        end
        template("Short", 40)
        template("Tall", 60)

        local view = GameObject("List")
        view:AddComponent(RectTransform).parent = canvas.transform
        view.transform.sizeDelta = Vector2(200, 500)
        local list = view:AddComponent(LoopVerticalScrollRect)
        local content = GameObject("Content")
        local rect = content:AddComponent(RectTransform)
        rect.parent = view.transform
        rect.anchorMin = Vector2(0, 1)
        rect.anchorMax = Vector2(1, 1)
        rect.pivot = Vector2(0.5, 1)
        content:AddComponent(VerticalLayoutGroup).childForceExpandHeight = false
        content:AddComponent(ContentSizeFitter).verticalFit = ContentSizeFitter.FitMode.PreferredSize
        list.content = rect
        list.spawnPool = pool
        list.totalCount = 100000
        list.prefabDelegate = function(index) return index % 2 == 0 and "Short" or "Tall" end
        seen = {}
        list.spawnDelegate = function(go, index, refresh) go.gameObject.name = "Item " .. index end
        list.despawnDelegate = function(go, index) seen[#seen + 1] = index end
        drags = {}
        list.beginDragDelegate = function(e) drags[#drags + 1] = "begin" end
        list.dragDelegate = function(e) drags[#drags + 1] = "drag" end
        list.endDragDelegate = function(e) drags[#drags + 1] = "end" end
        list:RefillCells()
        theList, theRect, thePool = list, rect, pool
        return list, rect, pool
    )lua",
                             "list");
    ASSERT_EQ(results.size(), 3u);
    // Puts the script's list and content into the fixture's fields so that the shared checks work
    // on them. The pool field stays null, as Build is not called here, so the pool is handed to
    // ExpectConsistentWith directly.
    list = ScriptCast<LoopVerticalScrollRect*>(results.at(0));
    content = ScriptCast<RectTransform*>(results.at(1));
    ASSERT_TRUE(list && content);
    Frame();
    Frame();
    EXPECT_EQ(list->itemTypeStart, 0);
    EXPECT_GE(content->childCount(), 10);
    EXPECT_EQ(content->GetChild(1)->gameObject()->name, "Item 1");
    EXPECT_NEAR(static_cast<RectTransform*>(content->GetChild(1))->sizeDelta().y, 60, 0.01f);

    // Ten moves of 30 units run without a frame in between, so cells must already be recycled by
    // the drag calls themselves for itemTypeStart to advance. The 300 units equal six cells at 50
    // on average; the check below asks for at least three.
    auto more = state.Run(R"lua(
        local list, rect = theList, theRect
        local pointer = PointerEventData()
        pointer.position = Vector2(100, 100)
        list:OnBeginDrag(pointer)
        for step = 1, 10 do
            pointer.position = Vector2(100, 100 + 30 * step)
            list:OnDrag(pointer)
        end
        list:OnEndDrag(pointer)
        -- Lines that left the top went back, the content shifting down by their length.
        local dragged = list.itemTypeStart
        local tween = list:DOVerticalNormalizedPos(1, 0.25)
        return dragged, tween ~= nil, table.concat(drags, " ")
    )lua",
                          "drag");
    ASSERT_EQ(more.size(), 3u);
    EXPECT_GE(ScriptCast<int>(more.at(0)), 3) << "300 units up passes at least three cells";
    EXPECT_EQ(ScriptCast<std::string>(more.at(2)),
              "begin drag drag drag drag drag drag drag drag drag drag end");
    // Enough frames for the 0.25 s tween to reach the far end of the 100000 items.
    for (int i = 0; i < 30; ++i) {
        Frame();
    }
    EXPECT_EQ(list->itemTypeEnd, 100000);
    ExpectConsistentWith(ScriptCast<SpawnPool*>(results.at(2)));

    // pcall turns the C++ exception into a result and a message that the script can hand back. The
    // range is compared before the pool is restored, and the second ClearCells then shows that the
    // list still works after the failed one.
    auto failed = state.Run(R"lua(
        local list = theList
        local start, finish = list.itemTypeStart, list.itemTypeEnd
        list.spawnPool = nil
        local ok, message = pcall(function() list:ClearCells() end)
        local kept = list.itemTypeStart == start and list.itemTypeEnd == finish
        list.spawnPool = thePool
        list:ClearCells()
        return ok, tostring(message), kept and list.content.childCount == 0
    )lua",
                            "failure");
    ASSERT_EQ(failed.size(), 3u);
    EXPECT_FALSE(ScriptCast<bool>(failed.at(0)));
    EXPECT_THAT(ScriptCast<std::string>(failed.at(1)), testing::HasSubstr("no spawn pool"));
    EXPECT_TRUE(ScriptCast<bool>(failed.at(2)));
    EXPECT_THAT(errors, IsEmpty());
    state.Close();
}

TEST_F(LoopScroll, CellsDrawInItemOrderAndFollowTheWheel) {
    VANTOR_NEED_DRAWING();
    // 200 units hold four cells of 50, and the view is centred on the screen, which places each
    // item at a known height for the pixel checks.
    Build<LoopVerticalScrollRect>({200, 200}, {200, 50}, 1000);
    view->AddComponent<RectMask2D>();
    cell->AddComponent<Image>();
    // Keeps the naming of the delegate it replaces, as ExpectConsistent reads it. Three colours in
    // turn tell neighbouring items apart. The finite count gives no negative indices, so index % 3
    // stays within the array.
    list->spawnDelegate = [](Transform* go, int index, bool) {
        go->gameObject()->name = Format("Item {}", index);
        Color colors[] = {Color::red, Color::blue, Color::green};
        // Copies made before the template had its image get one now.
        auto* image = go->gameObject()->GetComponent<Image>();
        image = image ? image : go->gameObject()->AddComponent<Image>();
        image->SetColor(colors[index % 3]);
    };
    list->RefillCells();
    Frame();
    Frame();
    // The view spans y 20 to 220 on the 320 x 240 screen; item 0 is at its top.
    EXPECT_TRUE(Near(Pixel(160, 200), Color::red));
    // Item 0 covers y 170 to 220, item 1 120 to 170 and item 2 70 to 120, so each sample lies well
    // inside one cell.
    EXPECT_TRUE(Near(Pixel(160, 150), Color::blue));
    EXPECT_TRUE(Near(Pixel(160, 100), Color::green));
    EXPECT_TRUE(Near(Pixel(160, 230), Color::black)) << "clipped above the view";

    list->scrollSensitivity = 25;
    Ref<PointerEventData> wheel = Pointer({160, 120});
    for (int i = 0; i < 5; ++i) {
        wheel->scrollDelta = {0, -1};
        list->OnScroll(*wheel);
        Frame();
    }
    // 125 down: item 2 tops the view, 25 of it gone.
    EXPECT_GE(list->itemTypeStart, 0);
    // Moved up by 125, item 2 reaches from 195 to 245 and is cut off at 220, so y 215 shows its
    // colour. Item 3 lies below it, from 145 to 195, and 3 % 3 = 0 makes it red.
    EXPECT_TRUE(Near(Pixel(160, 215), Color::green));
    EXPECT_TRUE(Near(Pixel(160, 180), Color::red)) << "item 3";
    SavePicture("loop_scroll_rect");
    ExpectConsistent();
}

} // namespace
} // namespace Vantor
