/*
 * Tests of a cover flow, a strip that shows a window of cells around a current position and wraps
 * at both ends. The root turns picture ids into data records, the view takes drags and clicks and
 * holds the live cells, the layout picks the indices needed and their places, and a pool hands
 * cells out and takes them back. Moves end up in the layout's `CurrentIndex`, fractional during a
 * drag and whole once settled. The tests send simulated input or call the view directly, then run
 * frames until the tweens are done.
 */
#include "UITest.h"

#include <algorithm>
#include <vector>

#include "engine/canvas/EventSystem.h"
#include "engine/core/Error.h"
#include "engine/gfx/Camera.h"
#include "engine/input/Input.h"
#include "engine/input/InputSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/ObjectJson.h"
#include "engine/script/LuaState.h"
#include "engine/tween/Tweens.h"
#include "stage/input/InputManager.h"
#include "stage/input/PointerReceiver.h"
#include "stage/input/ScreenTouch.h"
#include "stage/input/TouchGesture.h"
#include "ui/Cell.h"
#include "ui/CoverFlow.h"
#include "ui/UIImage.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A colour of its own for each picture, so that one pixel tells which cell is in front; index 1 is
// green, for example.
const Color kColors[10] = {
    Color::red,           Color::green,           Color::blue,  Color::yellow,
    Color::cyan,          Color::magenta,         Color::white, Color(1, 0.5f, 0, 1),
    Color(0.5f, 0, 1, 1), Color(0, 0.5f, 0.5f, 1)};

/// A 320 x 240 screen with an overlay canvas, the gesture service, an orthographic main camera
/// that sees the canvas's pixels as world units, and a cover flow of ten pictures (window 5) whose
/// picture cells carry 2D colliders.
class CoverFlowTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        Input::SetSource(&m_Input);
        PointerClicks::Install();
        std::map<std::string, std::vector<Asset>> bundles;
        for (int i = 0; i < 10; ++i) {
            bundles.insert(SpriteBundle(Format("ui/pictures/p{}.png", i), kColors[i], 6, 8));
        }
        Mount(bundles);

        m_System = GameObject::Create("EventSystem");
        m_System->AddComponent<EventSystem>();
        m_Eye = GameObject::Create("eye");
        m_Eye->SetTag("MainCamera");
        m_Eye->transform()->SetPosition({160, 120, -100});
        Camera* camera = m_Eye->AddComponent<Camera>();
        camera->SetOrthographic(true);
        // The size is half the height, so the camera sees 240 units over 240 pixels. Centred on
        // (160, 120), its lower left corner falls on (0, 0), and a world x and y serve as a screen
        // point just as they are, which the tap test relies on.
        camera->SetOrthographicSize(120);
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = Color(0.1f, 0.1f, 0.15f, 1);

        m_Canvas = UI("Canvas", nullptr);
        m_Canvas->AddComponent<Canvas>();
        m_Canvas->AddComponent<GraphicRaycaster>();

        m_Template = UI("picture", nullptr);
        RectOf(m_Template.Get())->SetSizeDelta({60, 80});
        m_Template->AddComponent<UIImage>();
        m_Template->AddComponent<UIImageCell>();
        // The collider has the size of the picture's rectangle, so that a click near the edge of
        // the picture still hits the cell.
        m_Template->AddComponent<BoxCollider2D>()->SetSize({60, 80});
        m_Template->SetActive(false);
        InputManager::instance();
        ScreenTouch::instance();
        BuildFlow();
    }
    // Also called after a test has destroyed the flow, so it replaces `m_Flow`, `view`, `layout`
    // and `root` together; pointers taken from the earlier flow are stale after it. The template
    // and the pool carry over.
    void BuildFlow() {
        m_Flow = UI("flow", m_Canvas->transform());
        m_Flow->SetActive(false); // Wired before it wakes.
        view = m_Flow->AddComponent<CoverFlowView>();
        layout = m_Flow->AddComponent<CoverFlowLayout>();
        layout->m_width = 45;
        layout->m_height = 0;
        layout->m_animTime = 0.25f;
        view->m_cell = m_Template->GetComponent<UIImageCell>();
        view->m_layout = layout;
        root = m_Flow->AddComponent<CoverFlowRoot>();
        root->m_coverFlow = view;
        for (int i = 0; i < 10; ++i) {
            root->m_resid.push_back(Format("ui/pictures/p{}.png", i));
        }
        root->m_numberOfCells = 10;
        m_Flow->SetActive(true);
        Frame();
        root->RefillCells(false);
        // `RefillCells` sets the window to the root's number of cells, ten here, so the smaller
        // window has to come after it. No frame runs between the two, so a window of ten is not
        // laid out and the pool makes five cells.
        layout->m_maxCells = 5;
        Frames(3);
    }
    void TearDown() override {
        // The input manager is a shared instance, so a simulated touch left in it would reach the
        // next test.
        InputManager::ResetVirtualTouch();
        Input::SetSource(nullptr);
        UITest::TearDown();
    }

    static Ref<GameObject> UI(const char* name, Transform* parent) {
        Ref<GameObject> object = Element(name, parent);
        object->SetLayer(LayerMask::NameToLayer("UI"));
        return object;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }
    // Cuts off the fraction and adds a frame, so it does not fall short of the time asked for: 0.5
    // s gives 31 frames, well past the layout's 0.25 s animation.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f) + 1); }

    /// The live cells' data indices, in drawing order (first drawn first).
    std::vector<int> DrawOrder() const {
        std::vector<ICell*> cells;
        for (const Handle<ICell>& cell : view->m_cells) {
            cells.push_back(cell.Get());
        }
        // A later sibling is drawn over an earlier one, so sorting by sibling index gives the
        // drawing order, and the last entry is the cell on top.
        std::sort(cells.begin(), cells.end(), [](ICell* a, ICell* b) {
            return a->transform()->GetSiblingIndex() < b->transform()->GetSiblingIndex();
        });
        std::vector<int> order;
        for (ICell* cell : cells) {
            order.push_back(cell->Index());
        }
        return order;
    }
    // Null when the index lies outside the window, so a caller must check the result or be sure of
    // the window.
    ICell* CellOf(int index) const {
        for (const Handle<ICell>& cell : view->m_cells) {
            if (cell->Index() == index) {
                return cell.Get();
            }
        }
        return nullptr;
    }
    std::vector<int> Indices() const {
        std::vector<int> indices;
        for (const Handle<ICell>& cell : view->m_cells) {
            indices.push_back(cell->Index());
        }
        // Sorted, so that a comparison does not depend on the order in which the cells came to the
        // view.
        std::sort(indices.begin(), indices.end());
        return indices;
    }
    /// One frame with the simulated finger at `at`.
    void Touch(TouchPhase phase, Vector2 at) {
        InputManager::SetTouch(at, phase, 0);
        Frame();
    }
    /// A gesture whose one finger is at `at`, for driving the view's drag directly.
    Ref<TouchGesture> Gesture(Vector2 at) {
        Ref<TouchGesture> gesture = MakeRef<TouchGesture>();
        Ref<BaseFinger> finger = MakeRef<BaseFinger>();
        finger->position = at;
        // A test moves this finger by writing a new position into it and calling `OnDrag` again
        // with the same gesture.
        gesture->AddTouchFinger(finger);
        return gesture;
    }
    // Counts cells in use as well as parked ones: with five on the strip and none parked it is 5.
    // A rise means that the pool had to make a new cell.
    int Pooled() const { return CellPoolService::Instance()->CellCount("UIImageCell"); }

    QueuedInputSource m_Input;
    Ref<GameObject> m_System;
    Ref<GameObject> m_Eye;
    Ref<GameObject> m_Canvas;
    Ref<GameObject> m_Template;
    Ref<GameObject> m_Flow;
    CoverFlowView* view = nullptr;
    CoverFlowLayout* layout = nullptr;
    CoverFlowRoot* root = nullptr;
};

// The indices come in strip order from left to right, not sorted: a window of 5 around 0 of 10
// reaches two back over the end and gives 8, 9, 0, 1, 2. With 3 records a window of 5 shrinks to
// 3, so that no record shows twice.
TEST_F(CoverFlowTest, TheWindowAroundTheCurrentPosition) {
    struct Case {
        int dataCount;
        int window;
        float current;
        std::vector<int> indices;
    };
    const Case cases[] = {
        {10, 5, 0, {8, 9, 0, 1, 2}},
        {10, 4, 0, {9, 0, 1, 2}}, // Even: one more on the right.
        {10, 1, 2.5f, {2}},       // Halves round to the even index.
        {10, 1, 3.5f, {4}},
        {10, 5, 9, {7, 8, 9, 0, 1}},
        {3, 5, 0, {2, 0, 1}}, // No more cells than data.
        {0, 5, 0, {}},
    };
    // Starts with a stray 42 and is used again for each case, so the call must replace what the
    // vector holds. The last case has no data and must leave it empty.
    std::vector<int> indices{42};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dataCount << " " << c.window << " " << c.current);
        layout->m_maxCells = c.window;
        layout->CurrentIndex = c.current;
        layout->GetNeededCellIndexs(indices, c.dataCount);
        EXPECT_EQ(indices, c.indices);
    }
}

// An offset is the signed distance from the front, taken the short way round: of ten records, 9 is
// at -1 and 8 at -2. Each position costs 0.1 of scale and moves the cell by the layout's width of
// 45, so cell 8 stands at x = -90 with scale 0.8.
TEST_F(CoverFlowTest, CellsStandInLineShrinkWithDistanceAndTheFrontDrawsLast) {
    EXPECT_THAT(Indices(), ElementsAre(0, 1, 2, 8, 9));
    struct Case {
        int index;
        float offset;
        float scale;
    };
    for (Case c : {Case{0, 0, 1.0f}, Case{1, 1, 0.9f}, Case{9, -1, 0.9f}, Case{2, 2, 0.8f},
                   Case{8, -2, 0.8f}}) {
        SCOPED_TRACE(c.index);
        ICell* cell = CellOf(c.index);
        ASSERT_NE(cell, nullptr);
        EXPECT_FLOAT_EQ(cell->FlowIndexOffset(), c.offset);
        EXPECT_NEAR(cell->transform()->localScale().x, c.scale, 1e-5f);
        EXPECT_NEAR(cell->transform()->localPosition().x, 45 * c.offset, 1e-4f);
        EXPECT_FALSE(Tweens::IsTweening(cell->transform())); // New cells jump to their place.
        auto* picture = static_cast<UIImageCell*>(cell);
        EXPECT_EQ(picture->cur_res_id, Format("ui/pictures/p{}.png", c.index));
        EXPECT_EQ(picture->parentView.TryGet(), view);
    }
    std::vector<int> order = DrawOrder();
    EXPECT_EQ(order.back(), 0);
    // 1 and 9 are equally far from the front, so either may be drawn first, but both must lie
    // under 0 and over 2 and 8.
    EXPECT_THAT(std::vector<int>(order.end() - 3, order.end() - 1),
                testing::UnorderedElementsAre(1, 9));
    EXPECT_EQ(Pooled(), 5);
    EXPECT_EQ(root->m_CurrentIndex, 0);
    EXPECT_THAT(errors, IsEmpty());
}

// Cell positions are relative to the strip, so moving the strip must leave them as they were. Had
// the layout added the strip's own (40, -30) to them, the front cell would stand away from the
// strip, which the world positions at the end compare.
TEST_F(CoverFlowTest, AStripAwayFromItsParentsOriginKeepsItsCellsAroundItself) {
    m_Flow->transform()->SetLocalPosition({40, -30, 0});
    view->Relayout(false);
    Frame();
    for (int index : {0, 1, 9}) {
        SCOPED_TRACE(index);
        ICell* cell = CellOf(index);
        ASSERT_NE(cell, nullptr);
        Vector3 local = cell->transform()->localPosition();
        EXPECT_NEAR(local.x, 45 * cell->FlowIndexOffset(), 1e-4f);
        EXPECT_NEAR(local.y, 0, 1e-4f);
    }
    Vector3 front = CellOf(0)->transform()->position();
    Vector3 strip = m_Flow->transform()->position();
    EXPECT_NEAR(front.x, strip.x, 1e-3f);
    EXPECT_NEAR(front.y, strip.y, 1e-3f);
    EXPECT_THAT(errors, IsEmpty());
}

// Follows one drag event by event. Moving left raises the index by the share of the screen's width
// crossed since the last event, 0.2 at most.
TEST_F(CoverFlowTest, DragStartsPastTheThresholdAndMovesAtMostTheLargestStep) {
    std::vector<int> clicked;
    view->clickDelegate = [&clicked](int index) { clicked.push_back(index); };
    Ref<TouchGesture> gesture = Gesture({160, 120});
    view->OnUI_DragStart(gesture.Get(), 0);
    EXPECT_THAT(clicked, ElementsAre(0)); // A drag start reports the cell.
    EXPECT_EQ(view->m_dragState, DragState::Starting);

    gesture->GetTouchFingerByIndex(0)->position = {160 - 9.6f, 120}; // 3 % of the width.
    view->OnDrag(gesture.Get());
    EXPECT_EQ(view->m_dragState, DragState::Starting);
    EXPECT_FLOAT_EQ(layout->CurrentIndex, 0);
    // Both moves are 9.6 px, 3 % of 320, yet the drag begins on the second: the threshold is
    // measured from where the finger started, now 6 % away. The index gets the last 3 % alone and
    // not the whole way.
    gesture->GetTouchFingerByIndex(0)->position = {160 - 19.2f, 120};
    view->OnDrag(gesture.Get());
    EXPECT_EQ(view->m_dragState, DragState::Dragging);
    EXPECT_NEAR(layout->CurrentIndex, 0.03f, 1e-5f); // This event already moves.

    gesture->GetTouchFingerByIndex(0)->position = {160 - 19.2f - 96, 120}; // 30 %.
    view->OnDrag(gesture.Get());
    // The 30 % is cut to the largest step: 0.03 + 0.2 = 0.23.
    EXPECT_NEAR(layout->CurrentIndex, 0.23f, 1e-5f);
    for (float x : {300.0f, 400.0f}) { // Back to the right, a largest step each: below 0 wraps.
        gesture->GetTouchFingerByIndex(0)->position = {x, 120};
        view->OnDrag(gesture.Get());
    }
    // The moves from 44.8 to 300 and on to 400 both cross more than 20 % of the width, so each
    // takes off 0.2: 0.23 - 0.4 = -0.17, which wraps to 9.83. Rounded, that is 10, one past the
    // last record; the view's whole index is not wrapped until the drag settles.
    EXPECT_NEAR(layout->CurrentIndex, 0.23f - 0.4f + 10, 1e-4f);
    EXPECT_EQ(view->m_CurrentIndex, 10);

    Ref<TouchGesture> empty = MakeRef<TouchGesture>();
    view->OnDrag(empty.Get()); // A lost finger ends the drag, settled and wrapped.
    EXPECT_EQ(view->m_dragState, DragState::None);
    EXPECT_FLOAT_EQ(layout->CurrentIndex, 0);
    EXPECT_EQ(view->m_CurrentIndex, 0);
}

// `StopDrag` rounds first and wraps afterwards: 9.6 becomes 10 and so 0, -0.6 becomes -1 and so 9.
// It settles the position even though no drag was begun here.
TEST_F(CoverFlowTest, SettlingRoundsHalvesToEvenAndWrapsPastTheEnds) {
    struct Case {
        float current;
        int settled;
    };
    for (Case c : {Case{2.5f, 2}, Case{3.5f, 4}, Case{9.6f, 0}, Case{-0.4f, 0}, Case{-0.6f, 9}}) {
        SCOPED_TRACE(c.current);
        layout->CurrentIndex = c.current;
        view->StopDrag();
        EXPECT_EQ(view->m_CurrentIndex, c.settled);
        EXPECT_FLOAT_EQ(layout->CurrentIndex, static_cast<float>(c.settled));
    }
}

// Injected touches through the gesture service: the cells follow the finger by follow tweens,
// settle on a whole index when it lifts, and the pool makes no more cells however far it goes.
TEST_F(CoverFlowTest, AFingerDragsTheStripAroundAndItSettles) {
    std::vector<int> ended;
    root->dragEndDelegate = [&ended](int index) { ended.push_back(index); };
    Vector2 at{160, 120};
    Touch(TouchPhase::Began, at);
    // Turns true once the neighbour is seen moving by a tween; cells that were set straight to
    // their places would leave it false.
    bool followed = false;
    for (int step = 0; step < 40; ++step) { // 40 x 16 px to the left: about two positions.
        // A step is 5 % of the width. Eight moves take the finger from 160 to 32; the ninth would
        // reach 16, so the loop leaves with x at 296, and that is where the touch is lifted. Eight
        // steps of 0.05 make up to 0.4 of a position, hence the bound of 0.3 below.
        at.x -= 16;
        if (at.x < 20) {
            at.x += 280; // Lift nothing: the finger jumps back, which reads as a drag to the right.
            break;
        }
        Touch(TouchPhase::Moved, at);
        followed = followed || (CellOf(1) && Tweens::IsTweening(CellOf(1)->transform()));
    }
    EXPECT_EQ(view->m_dragState, DragState::Dragging);
    EXPECT_TRUE(followed);
    // Read before the finger lifts, while the position still lies between two cells; the reported
    // ends must equal this value rounded.
    float reached = layout->CurrentIndex;
    EXPECT_GT(reached, 0.3f);
    Touch(TouchPhase::Ended, at);
    InputManager::ResetVirtualTouch();
    EXPECT_EQ(view->m_dragState, DragState::None);
    // Each live cell passes the drag end on; the view reports while it is dirty.
    EXPECT_FALSE(ended.empty());
    EXPECT_THAT(ended, testing::Each(static_cast<int>(Mathf::Round(reached))));
    Seconds(0.5f);
    int front = view->m_CurrentIndex;
    EXPECT_FLOAT_EQ(layout->CurrentIndex, static_cast<float>(front));
    EXPECT_NEAR(CellOf(front)->transform()->localPosition().x, 0, 1e-3f);
    EXPECT_NEAR(CellOf(front)->transform()->localScale().x, 1, 1e-4f);
    EXPECT_EQ(DrawOrder().back(), front);
    EXPECT_EQ(root->m_CurrentIndex, front);

    // Twelve positions over ten records pass the end and return to two already shown. Cells leave
    // and enter the window on the way, but five stay live.
    for (int lap = 0; lap < 12; ++lap) { // Past the end and around again.
        layout->CurrentIndex = static_cast<float>((front + lap) % 10);
        view->Relayout(false);
        Frame();
        EXPECT_EQ(view->m_cells.size(), 5u);
    }
    EXPECT_EQ(Pooled(), 5 + 0); // Cells came back to the pool and went out again.
    EXPECT_THAT(errors, IsEmpty());
}

// Two ways in, tested one after the other: a simulated touch goes through the gesture service and
// reports the index, while a mouse click pushed into the input queue hits the cell's collider and
// moves the strip.
TEST_F(CoverFlowTest, ATapReportsAndAClickOnAColliderBringsTheCellToTheFront) {
    std::vector<int> tapped;
    root->onClickDelegate = [&tapped](int index) { tapped.push_back(index); };
    ICell* right = CellOf(1);
    ASSERT_NE(right, nullptr);
    Vector3 world = right->transform()->position();
    // Cell 1 stands 45 to the right of the centre, at (205, 120), and the camera makes this a
    // screen point too.
    Vector2 screen{world.x, world.y};
    Touch(TouchPhase::Began, screen);
    Touch(TouchPhase::Ended, screen);
    InputManager::ResetVirtualTouch();
    Frame();
    EXPECT_THAT(tapped, ElementsAre(1));

    m_Input.Push(InputEvent::MouseMove(screen));
    m_Input.Push(InputEvent::MouseDown(0, screen));
    Frame();
    m_Input.Push(InputEvent::MouseUp(0, screen));
    Frame();
    // The position is already 1 here, while the cells still travel; their places are checked after
    // the half second below.
    EXPECT_FLOAT_EQ(layout->CurrentIndex, 1);
    EXPECT_EQ(view->m_CurrentIndex, 1);
    Seconds(0.5f);
    EXPECT_EQ(DrawOrder().back(), 1);
    EXPECT_NEAR(CellOf(1)->transform()->localPosition().x, 0, 1e-3f);
    // The window went from 8, 9, 0, 1, 2 to 9, 0, 1, 2, 3. The cell that showed 8 went back to the
    // pool and out again for 3, so the count stays at 5.
    EXPECT_THAT(Indices(), ElementsAre(0, 1, 2, 3, 9));
    EXPECT_EQ(Pooled(), 5);
    VANTOR_NEED_DRAWING();
    SavePicture("cover_flow");
    EXPECT_TRUE(Near(Pixel(160, 120), kColors[1], 0.05f)); // The front picture is on top.
}

TEST_F(CoverFlowTest, ThePoolHandsOutParkedCellsCleanAndRejectsUnknownNibs) {
    CellPoolService* pool = CellPoolService::Instance();
    try {
        pool->CreateCell("Nope");
        ADD_FAILURE() << "no error";
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("No Prefab registered for Nope"));
    }
    // A failed request must leave no trace in the pool's count.
    EXPECT_EQ(pool->CellCount("Nope"), 0);

    // This cell has an index, data, an offset and a listener, all leftovers that its next user
    // must not see.
    ICell* cell = CellOf(2);
    int clicks = 0;
    cell->OnClickEvent.Add([&clicks](Object*, Object*) { ++clicks; });
    cell->SetFlowIndexOffset(2);
    // Switching a cell off is what parks it: it goes inactive and moves under the pool's own
    // object.
    cell->SetActive(false);
    EXPECT_FALSE(cell->gameObject()->activeSelf());
    EXPECT_EQ(cell->transform()->parent(), pool->transform());
    ICell* again = pool->CreateCell("UIImageCell"); // No owner: it stays under the pool.
    EXPECT_EQ(again, cell);
    EXPECT_TRUE(again->IsActive());
    EXPECT_EQ(again->Index(), 0);
    EXPECT_EQ(again->FlowIndexOffset(), 0);
    EXPECT_EQ(again->Data(), nullptr);
    // The listener added above must be gone, or it would count this click.
    again->OnClick();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(again->transform()->parent(), pool->transform());

    // A second template under the same nib replaces the first; cells of the first stay in use.
    Ref<GameObject> other = UI("other", nullptr);
    other->AddComponent<UIImageCell>();
    pool->RegisterCellForNib(other->GetComponent<UIImageCell>(), "UIImageCell");
    // No cell is parked now, so the pool has to make one, and from the newer template: `other` has
    // no `UIImage`, so the cell has none either. The count goes from 5 to 6.
    ICell* fresh = pool->CreateCell("UIImageCell", m_Flow.Get());
    EXPECT_EQ(fresh->gameObject()->GetComponent<UIImage>(), nullptr); // From the new template.
    EXPECT_EQ(fresh->transform()->parent(), m_Flow->transform());
    EXPECT_EQ(Pooled(), 6);
}

TEST_F(CoverFlowTest, DataEditsAndCallbacksThatEndTheView) {
    // There are ten records, so writing at 12 makes thirteen; the gap before it is filled with
    // records that have no picture. The view's `Data` must grow along with the root's list.
    root->ModifyOrAddCellData(12, std::string("ui/pictures/p3.png"));
    ASSERT_EQ(root->m_data.size(), 13u);
    EXPECT_FALSE(root->m_data[11]->_res_id);
    EXPECT_EQ(root->m_data[12]->_res_id, "ui/pictures/p3.png");
    EXPECT_EQ(view->Data.size(), 13u);
    EXPECT_THROW(root->ModifyOrAddCellData(-1, std::nullopt), Error);

    // A picture already shown is not loaded again.
    auto* cell = static_cast<UIImageCell*>(CellOf(0));
    // The cell is told that it already shows `kept`, so a record with the same id must cause no
    // load. The image still naming p0 shows that nothing was loaded.
    cell->cur_res_id = "kept";
    auto record = MakeRef<UIImageCell::QuadCellData>();
    record->_res_id = "kept";
    cell->SetData(record);
    EXPECT_EQ(cell->gameObject()->GetComponent<UIImage>()->resID(), "ui/pictures/p0.png");

    int spawned = 0;
    root->spawnDelegate = [&](GameObject*, int) {
        ++spawned;
        // Uses `Destroy`, so the flow is expected to be gone after the frames that follow; the
        // next test destroys at once, in the middle of the callback.
        Object::Destroy(m_Flow.Get());
    };
    layout->CurrentIndex = 5;
    view->Relayout(false);
    Frames(2);
    EXPECT_GE(spawned, 1);
    EXPECT_FALSE(m_Flow->IsAlive());
    Frames(2);
    EXPECT_THAT(errors, IsEmpty());
}

// A cell callback may destroy the flow, its layout or the cell it is given, at once: the
// relayout stops, calls nothing more and reads nothing that was destroyed.
TEST_F(CoverFlowTest, ACellCallbackThatDestroysTheFlowOrItsCellEndsTheLayoutCleanly) {
    enum class Via { Spawn, Despawn };
    enum class Victim { Flow, Layout, Cell };
    struct Case {
        Via via;
        Victim victim;
    };
    const Case cases[] = {{Via::Spawn, Victim::Flow},     {Via::Spawn, Victim::Layout},
                          {Via::Spawn, Victim::Cell},     {Via::Despawn, Victim::Flow},
                          {Via::Despawn, Victim::Layout}, {Via::Despawn, Victim::Cell}};
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << int(row.via) << " " << int(row.victim));
        int calls = 0;
        int callsAfter = 0;
        bool struck = false;
        auto strike = [&](GameObject* cell, int) {
            if (struck) {
                ++callsAfter;
                return;
            }
            // Strikes on the second call and not the first, so that the relayout is caught midway,
            // with one cell already handled and others still to come.
            if (++calls < 2) {
                return;
            }
            struck = true;
            switch (row.victim) {
            case Victim::Flow:
                Object::DestroyImmediate(m_Flow.Get());
                break;
            case Victim::Layout:
                Object::DestroyImmediate(layout);
                break;
            case Victim::Cell:
                Object::DestroyImmediate(cell);
                break;
            }
        };
        if (row.via == Via::Spawn) {
            root->spawnDelegate = strike;
        } else {
            root->despawnDelegate = strike;
        }
        // Around 5 the window is 3 to 7, which shares no index with 8, 9, 0, 1, 2. The whole
        // window changes, so both the spawn and the despawn callback get the two calls that the
        // strike needs.
        layout->CurrentIndex = 5;
        view->Relayout(false);
        Frames(2);
        EXPECT_TRUE(struck);
        // With a single cell destroyed the flow is still whole and may go on with the others, so
        // later calls are allowed there.
        if (row.victim != Victim::Cell) {
            EXPECT_EQ(callsAfter, 0) << "nothing called after the strike";
        }
        // The delegates refer to this row's locals, so the old flow must go before the row ends.
        // `struck` is already true, so a callback during the destruction does no more than count.
        if (m_Flow->IsAlive()) {
            Object::DestroyImmediate(m_Flow.Get());
        }
        Frames(1);
        BuildFlow();
    }
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(CoverFlowTest, ScriptsFillTheStripAndHearItsCells) {
    LuaState state;
    state.Create();
    state.SetGlobal("root", root);
    // The script uses the same members as the tests do. The lists count from 0 here, unlike Lua's
    // own tables: a write at 4 into three records makes five, and `Data[4]` is the last of them.
    auto results = state.Run(R"lua(
        heard = {}
        root.onClickDelegate = function(index) heard[#heard + 1] = "click " .. index end
        root.despawnDelegate = function(go, index) heard[#heard + 1] = "gone " .. index end
        root.m_numberOfCells = 3
        root:RefillCells(true)
        root:ModifyOrAddCellData(4, "ui/pictures/p4.png")
        return root.m_coverFlow.Data[4]._res_id, #root.m_data
    )lua",
                             "flow");
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].ToString(), "ui/pictures/p4.png");
    EXPECT_EQ(results[1].ToString(), "5");
    Frame();
    // The first argument is null, so the script's delegate has to be served from the index alone.
    view->OnClick(nullptr, 2);
    auto heard = state.Run("return table.concat(heard, ', ')", "heard");
    // The script's list mixes the click with despawns whose number the test does not fix, so it
    // looks for parts of the text and not for the whole.
    EXPECT_THAT(heard.at(0).ToString(), testing::HasSubstr("click 2"));
    EXPECT_THAT(heard.at(0).ToString(), testing::HasSubstr("gone"));
    state.Close();
    EXPECT_THAT(errors, IsEmpty());
}

} // namespace
} // namespace Vantor

namespace Vantor {
namespace {

TEST_F(CoverFlowTest, APackedCoverFlowLoadsItsDesignerFields) {
    // The parts are wired by `$id` and `$ref` in place of code. The view refers to cell 3 before
    // that object appears in the text, so the loader has to resolve references that point forward.
    Ref<GameObject> stored = ObjectJson::Load<GameObject>(R"({"$type": "GameObject",
        "name": "Packed", "components": [
            {"$type": "RectTransform"},
            {"$type": "CoverFlowLayout", "$id": 2, "m_width": 30, "m_height": 2,
             "m_animTime": 0.5, "m_maxCells": 3},
            {"$type": "CoverFlowView", "$id": 4, "m_cell": {"$ref": 3}, "m_layout": {"$ref": 2},
             "m_tapSelectEnabled": false, "m_dragEnabled": true, "m_dragSpeed": 2,
             "m_minDragAmount": 0.1, "m_maxDragAmount": 0.3, "m_bHorizontal": false},
            {"$type": "CoverFlowRoot", "m_coverFlow": {"$ref": 4},
             "m_resid": ["ui/pictures/p4.png", "ui/pictures/p5.png"], "m_numberOfCells": 4}],
        "children": [
            {"$type": "GameObject", "name": "Picture", "active": false, "components": [
                {"$type": "RectTransform", "sizeDelta": [40, 50]},
                {"$type": "UIImage"},
                {"$type": "UIImageCell", "$id": 3}]}]})",
                                                          "flow.template.json");
    Ref<Object> made = Instantiate(stored.Get(), m_Canvas->transform());
    auto* object = static_cast<GameObject*>(made.Get());
    auto* packedLayout = object->GetComponent<CoverFlowLayout>();
    auto* packedView = object->GetComponent<CoverFlowView>();
    auto* packedRoot = object->GetComponent<CoverFlowRoot>();
    ASSERT_NE(packedRoot, nullptr);
    EXPECT_EQ(packedLayout->m_width, 30);
    EXPECT_EQ(packedLayout->m_animTime, 0.5f);
    // The copy must be wired to itself: this has to be the copied layout and not the one in
    // `stored`.
    EXPECT_EQ(packedView->m_layout.TryGet(), packedLayout);
    EXPECT_FALSE(packedView->m_tapSelectEnabled);
    EXPECT_EQ(packedView->m_dragSpeed, 2);
    EXPECT_EQ(packedView->m_minDragAmount, 0.1f);
    EXPECT_EQ(packedView->m_maxDragAmount, 0.3f);
    EXPECT_FALSE(packedView->m_bHorizontal);
    EXPECT_THAT(packedRoot->m_resid, ElementsAre("ui/pictures/p4.png", "ui/pictures/p5.png"));
    EXPECT_EQ(packedLayout->NibInUse, "UIImageCell"); // Registered when the view woke.
    Frame();
    // The stored window is 3; refilling sets it to the root's number of cells, 4.
    packedRoot->RefillCells(false);
    Frames(2);
    EXPECT_EQ(packedLayout->m_maxCells, 4);
    ASSERT_EQ(packedView->m_cells.size(), 4u);
    std::vector<std::optional<std::string>> shown;
    // Asks for the indices one by one, so that the result does not depend on the order of
    // `m_cells`.
    for (int index : {0, 1, 2, 3}) {
        for (const Handle<ICell>& cell : packedView->m_cells) {
            if (cell->Index() == index) {
                shown.push_back(static_cast<UIImageCell*>(cell.Get())->cur_res_id);
            }
        }
    }
    EXPECT_THAT(shown, ElementsAre("ui/pictures/p4.png", "ui/pictures/p5.png", std::nullopt,
                                   std::nullopt)); // Records past the ids have no picture.
    EXPECT_THAT(errors, IsEmpty());
}

} // namespace
} // namespace Vantor
