/*
 * Queued touches and mouse events are fed to an event system one frame at a time, and the tests
 * compare what the boxes under the pointer heard with what they should have heard. The fixture
 * puts a small front box inside a large back box, both centred on the screen, so (160, 120) lies
 * over both and (5, 5) over neither. Listeners on the two boxes write into one shared static list,
 * which keeps the order of events across objects. A test pushes input, runs a frame, then takes
 * the list and empties it for its next step.
 */
#include "CanvasTest.h"

#include "engine/canvas/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/InputSource.h"

namespace Vantor {
namespace {

/// Writes down every pointer event it hears, as "name:event".
class Listener : public Behaviour,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler,
                 public ISelectHandler,
                 public IDeselectHandler {
public:
    static void Describe(TypeBuilder<Listener>& type) { type.Base<Behaviour>(); }
    // One list serves every Listener, so the order between front and back can be checked. Being
    // static it outlives a test, which is why the fixture clears it.
    static std::vector<std::string>& Heard() {
        static std::vector<std::string> heard;
        return heard;
    }
    void Note(const char* what) { Heard().push_back(gameObject()->name + ":" + what); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    // A second quick click is written as "double" instead of "click", so a search for
    // "front:click" finds only first clicks.
    void OnPointerClick(PointerEventData& data) override {
        Note(data.clickCount > 1 ? "double" : "click");
    }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
    void OnDrop(PointerEventData&) override { Note("drop"); }
    void OnSelect(BaseEventData&) override { Note("select"); }
    void OnDeselect(BaseEventData&) override { Note("deselect"); }
};

/// A second drag handler, to show that a drag reaches every handler on the object.
class DragCounter : public Behaviour, public IDragHandler {
public:
    static void Describe(TypeBuilder<DragCounter>& type) { type.Base<Behaviour>(); }
    // Counts calls rather than writing to the shared list, so adding this component leaves the
    // expected event names unchanged.
    void OnDrag(PointerEventData&) override { ++drags; }
    int drags = 0;
};

class Events : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        // Both component types are registered, and the registry finished, before anything below
        // adds a component of them.
        Registry::Instance().Register<Listener>();
        Registry::Instance().Register<DragCounter>();
        Registry::Instance().Finish();
        // Input is handed the address of a fixture member, so TearDown has to take it away before
        // the fixture is destroyed.
        Input::SetSource(&m_Input);
        Listener::Heard().clear();
        Ref<GameObject> system = GameObject::Create("EventSystem");
        m_System = system->AddComponent<EventSystem>();
        system->AddComponent<StandaloneInputModule>();
        m_Canvas = OverlayCanvas();
        m_Canvas->gameObject()->AddComponent<GraphicRaycaster>();
        // On the screen the back box covers x 60 to 260 and y 20 to 220, and the front box x 135
        // to 185 and y 95 to 145. The front box is a child of the back one, so it is hit first,
        // and entering it enters its parent as well.
        m_Back = Box(m_Canvas->transform(), {200, 200}, {0, 0}, Color::white, "back");
        m_Front = Box(m_Back->transform(), {50, 50}, {0, 0}, Color::white, "front");
        m_Back->gameObject()->AddComponent<Listener>();
        m_Front->gameObject()->AddComponent<Listener>();
        Frame();
        // Drops whatever was heard while the scene was set up and ran its first frame, so that
        // exact lists in the tests hold only their own events.
        Listener::Heard().clear();
    }

    void TearDown() override {
        // The source goes first, while m_Input still exists, and the base fixture is taken down
        // last, the reverse of SetUp.
        Input::SetSource(nullptr);
        Input::Reset();
        CanvasTest::TearDown();
    }

    // Each call is one event in a frame of its own, so a down and an up are never handled in the
    // same frame. The finger is number 1, the id that the tests pass to IsPointerOverGameObject.
    void Touch(InputEventType type, Vector2 at) {
        m_Input.Push(InputEvent::Touch(type, 1, at));
        Frame();
    }

    // Leaves an empty list behind, so each call returns just the events since the call before it.
    std::vector<std::string> Take() { return std::exchange(Listener::Heard(), {}); }

    QueuedInputSource m_Input;
    EventSystem* m_System = nullptr;
    Canvas* m_Canvas = nullptr;
    Image* m_Back = nullptr;
    Image* m_Front = nullptr;
};

using testing::ElementsAre;

TEST_F(Events, RaycastAllFindsTheTopmostFirst) {
    // The pointer data is filled in by hand with only a position; no input or frame is needed to
    // cast a ray.
    auto data = MakeRef<PointerEventData>(m_System);
    data->position = {160, 120};
    std::vector<RaycastResult> hits;
    m_System->RaycastAll(*data, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject.TryGet(), m_Front->gameObject());
    EXPECT_EQ(hits[1].gameObject.TryGet(), m_Back->gameObject());
    m_Front->SetRaycastTarget(false);
    // The same vector is passed again with two results still in it. A size of 1 afterwards shows
    // that RaycastAll replaces the contents and does not append.
    m_System->RaycastAll(*data, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject.TryGet(), m_Back->gameObject());
}

TEST_F(Events, ATapClicksWhatWasPressedAndHoverEntersAndExits) {
    Touch(InputEventType::TouchDown, {160, 120});
    EXPECT_TRUE(m_System->IsPointerOverGameObject(1));
    Touch(InputEventType::TouchUp, {160, 120});
    // The hover runs from the front box out to its parent, while down, up and click stop at the
    // front box, the first to handle them. Lifting the finger ends the hover too, hence the two
    // exits after the click.
    EXPECT_THAT(Take(), ElementsAre("front:enter", "back:enter", "front:down", "front:up",
                                    "front:click", "front:exit", "back:exit"));
    EXPECT_TRUE(m_System->IsPointerOverGameObject(1)); // The release is still the interface's.
    // One more frame without input is what ends the claim; a check made straight after the release
    // would still find it.
    Frame();
    EXPECT_FALSE(m_System->IsPointerOverGameObject(1));
}

// What reads input after the event system in the frame (a 3D scene's tap, a camera's drag)
// asks whether the pointer is the interface's: a press belongs to what it began over, from its
// first frame through its release frame, wherever it went.
TEST_F(Events, APressBelongsToWhatItBeganOverThroughItsRelease) {
    enum class Pointer { Touch, Mouse, MouseAsATouch, TouchStandingForTheMouse };
    struct Case {
        const char* name;
        Pointer pointer;
        Vector2 down, up;
        bool over; // From the press through the release frame.
    };
    const Case cases[] = {
        {"a tap on the box", Pointer::Touch, {160, 120}, {160, 120}, true},
        {"a press on the box let go beside it", Pointer::Touch, {160, 120}, {5, 5}, true},
        {"a press beside the box let go on it", Pointer::Touch, {5, 5}, {160, 120}, false},
        {"a click on the box", Pointer::Mouse, {160, 120}, {160, 120}, true},
        {"a click beside the box", Pointer::Mouse, {5, 5}, {5, 5}, false},
        {"a click beside the box let go on it", Pointer::Mouse, {5, 5}, {160, 120}, false},
        {"a click on the box let go beside it", Pointer::MouseAsATouch, {160, 120}, {5, 5}, true},
        {"a click beside the box let go on it", Pointer::MouseAsATouch, {5, 5}, {160, 120}, false},
        {"a touch moving the absent mouse",
         Pointer::TouchStandingForTheMouse,
         {160, 120},
         {160, 120},
         true},
        {"the same beside the box", Pointer::TouchStandingForTheMouse, {5, 5}, {5, 5}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const bool mouse = test.pointer == Pointer::Mouse || test.pointer == Pointer::MouseAsATouch;
        // These two settings and the asked id are all that tell the four pointer kinds apart, so
        // they are set anew for each case.
        m_Input.hasMouse = test.pointer != Pointer::TouchStandingForTheMouse;
        Input::SetMouseActsAsTouch(test.pointer != Pointer::Mouse);
        // The pointer that the components ask about: a finger, or the mouse.
        const int asked = test.pointer == Pointer::Touch ? 1 : -1;
        // Sends one step of the gesture in whichever form the case uses. A mouse ignores the touch
        // phase and takes the two flags, where neither flag means a move; a finger ignores the
        // flags.
        auto push = [&](InputEventType touch, bool mouseDown, bool mouseUp, Vector2 at) {
            if (mouse) {
                m_Input.Push(mouseDown ? InputEvent::MouseDown(0, at)
                             : mouseUp ? InputEvent::MouseUp(0, at)
                                       : InputEvent::MouseMove(at));
            } else {
                m_Input.Push(InputEvent::Touch(touch, 1, at));
            }
            Frame();
        };
        if (mouse) { // Away from the box first, so that no hover is left of the case before.
            push(InputEventType::TouchMove, false, false, {5, 5});
        }
        push(InputEventType::TouchDown, true, false, test.down);
        EXPECT_EQ(m_System->IsPointerOverGameObject(asked), test.over) << "pressed";
        // The path goes through the halfway point: from (160, 120) to (5, 5) that is (82.5, 62.5),
        // still over the back box, and only the next move leaves it. The answer has to stay the
        // same all the way.
        push(InputEventType::TouchMove, false, false, (test.down + test.up) * 0.5f);
        push(InputEventType::TouchMove, false, false, test.up);
        EXPECT_EQ(m_System->IsPointerOverGameObject(asked), test.over) << "held";
        push(InputEventType::TouchUp, false, true, test.up);
        EXPECT_EQ(m_System->IsPointerOverGameObject(asked), test.over) << "released";
        // A mouse keeps its position after the button is up. Let go at (160, 120) it would still
        // hover over the box and count as over it, so it is moved off first. A lifted finger only
        // needs the next frame.
        if (mouse) {
            push(InputEventType::TouchMove, false, false, {5, 5});
        } else {
            Frame();
        }
        EXPECT_FALSE(m_System->IsPointerOverGameObject(asked)) << "after the release";
    }
    // The last case leaves hasMouse false, and the touch setting belongs to Input and not to this
    // fixture, so both are set again after the loop.
    Input::SetMouseActsAsTouch(true);
    m_Input.hasMouse = true;
}

TEST_F(Events, APressReleasedElsewhereIsNoClick) {
    Touch(InputEventType::TouchDown, {160, 120});
    Touch(InputEventType::TouchMove, {162, 121});
    Touch(InputEventType::TouchUp, {5, 5});
    auto heard = Take();
    EXPECT_THAT(heard, testing::Not(testing::Contains("front:click")));
    // The up goes to the object that was pressed, although the finger was lifted at (5, 5),
    // outside both boxes.
    EXPECT_THAT(heard, testing::Contains("front:up"));
}

TEST_F(Events, ADragStartsPastTheThresholdAndReachesEveryHandler) {
    // Sits beside the Listener on the same object, so two components there handle drags.
    auto* counter = m_Front->gameObject()->AddComponent<DragCounter>();
    m_System->SetPixelDragThreshold(10);
    Touch(InputEventType::TouchDown, {160, 120});
    Touch(InputEventType::TouchMove, {165, 120});
    EXPECT_THAT(Take(), testing::Not(testing::Contains("front:begin"))) << "5 pixels: no drag";
    // At 175 the finger is 15 pixels from the press, past the threshold of 10. The moves to 175
    // and 200 are the two drags counted below; the release, at the same place as the last move,
    // adds none.
    Touch(InputEventType::TouchMove, {175, 120});
    Touch(InputEventType::TouchMove, {200, 120});
    // At x 200 the finger has left the front box, which ends at 185, but is still over the back
    // box. So the drop goes to the back box and the end of the drag to the front one.
    Touch(InputEventType::TouchUp, {200, 120});
    auto heard = Take();
    EXPECT_THAT(heard,
                testing::IsSupersetOf({"front:begin", "front:drag", "front:end", "back:drop"}));
    EXPECT_THAT(heard, testing::Not(testing::Contains("front:click"))) << "a drag is no click";
    EXPECT_EQ(counter->drags, 2) << "both handlers on the object heard each drag";
}

TEST_F(Events, TwoQuickTapsMakeADoubleClick) {
    Touch(InputEventType::TouchDown, {160, 120});
    Touch(InputEventType::TouchUp, {160, 120});
    Touch(InputEventType::TouchDown, {160, 120});
    Touch(InputEventType::TouchUp, {160, 120});
    // Only the second tap is heard as "double"; the first was already written as "front:click", so
    // the list is searched and not compared whole.
    EXPECT_THAT(Take(), testing::Contains("front:double"));
}

TEST_F(Events, SelectionMovesAndAPressElsewhereDeselects) {
    m_System->SetSelectedGameObject(m_Front->gameObject());
    EXPECT_EQ(m_System->currentSelectedGameObject(), m_Front->gameObject());
    m_System->SetSelectedGameObject(m_Back->gameObject());
    // The old object is told of its deselection before the new one is told of its selection.
    EXPECT_THAT(Take(), ElementsAre("front:select", "front:deselect", "back:select"));
    // Nothing lies at (5, 5), so the press itself clears the selection, before any release. The
    // exact list below also shows that no box hears a pointer event.
    Touch(InputEventType::TouchDown, {5, 5});
    EXPECT_EQ(m_System->currentSelectedGameObject(), nullptr);
    EXPECT_THAT(Take(), ElementsAre("back:deselect"));
    // Lifts the finger so that the test does not end with a press still held.
    Touch(InputEventType::TouchUp, {5, 5});
}

TEST_F(Events, AGroupThatBlocksNoRaycastsLetsThePointerThrough) {
    auto* group = m_Front->gameObject()->AddComponent<CanvasGroup>();
    // The front box is still drawn and still on top, but rays now pass it and reach its parent at
    // the same point.
    group->SetBlocksRaycasts(false);
    Touch(InputEventType::TouchDown, {160, 120});
    Touch(InputEventType::TouchUp, {160, 120});
    EXPECT_THAT(Take(), testing::Contains("back:click"));
}

TEST_F(Events, AHandlerThatDestroysItsObjectEndsNothingElse) {
    // A script builds its own pointer data and sends a click through the handler kinds.
    auto data = MakeRef<PointerEventData>(m_System);
    EXPECT_TRUE(ExecuteEvents::ExecuteKind(m_Front->gameObject(), data.Get(),
                                           ExecuteEvents::Handler::pointerClickHandler));
    // The Listener on the front box handles drops itself, so the search ends where it starts and
    // does not go on to the parent.
    EXPECT_EQ(ExecuteEvents::GetEventHandlerKind(m_Front->gameObject(),
                                                 ExecuteEvents::Handler::dropHandler),
              m_Front->gameObject());
    Object::DestroyImmediate(m_Front->gameObject());
    EXPECT_FALSE(ExecuteEvents::ExecuteKind(m_Front->gameObject(), data.Get(),
                                            ExecuteEvents::Handler::pointerClickHandler));
    // The same point that hit the front box now reaches the back one, which hears a whole tap.
    Touch(InputEventType::TouchDown, {160, 120});
    Touch(InputEventType::TouchUp, {160, 120});
    EXPECT_THAT(Take(), testing::Contains("back:click"));
}

} // namespace
} // namespace Vantor
