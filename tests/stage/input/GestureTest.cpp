/*
 * Feeds simulated touches into the input facade, lets the gesture service parse them once per
 * frame, and compares the events it raises, in order. Touches over a button raise `OnUI_` events
 * tied to that object and touches elsewhere raise `On_` events; `On_TouchScreen` comes with both.
 * The path is `SetTouch`, then `Frame`, then the recorded list, which `Take` hands over and
 * empties. Further tests look at the limits of the parser, the service's lifetime, finger lookup,
 * virtual buttons and keys, and the desktop parser. Facade and events are static, so simulated
 * fingers have to be reset between touches.
 */
#include <gmock/gmock.h>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/input/InputSource.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "shell/core/IAppender.h"
#include "shell/core/Logger.h"
#include "stage/input/InputManager.h"
#include "stage/input/ScreenTouch.h"
#include "stage/input/StageInputTypes.h"
#include "support/gfx/DrawingTest.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down the plain messages that reach `Logger`'s appenders.
class HeardByLogger final : public Object, public IAppender {
public:
    static void Describe(TypeBuilder<HeardByLogger>& type) {
        type.Base<Object>().Implements<IAppender>();
    }

    void DoAppend(LogLevel, const LogValue& message) override {
        heard.push_back(message.ToString());
    }
    // The sender is dropped, so a message reads the same in `heard` with or without one.
    void DoAppend(LogLevel level, const LogValue& message, const Object*) override {
        DoAppend(level, message);
    }
    // Messages given as a format with arguments are ignored, so `heard` says nothing about them.
    void DoAppend(LogLevel, std::string_view, std::span<const LogValue>) override {}
    void DoAppend(LogLevel, const Object*, std::string_view, std::span<const LogValue>) override {}
    void Close() override {}
    std::string Name() const override { return "heard"; }
    void SetName(std::string) override {}

    std::vector<std::string> heard;
};

/// A 320 x 240 screen with two interface buttons side by side on the "UI" layer, an event system
/// and the gesture service, driven by injected touches.
class Gestures : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        RegisterCanvasTypes();
        RegisterStageInputTypes();
        Input::SetSource(&m_Input);
        Ref<GameObject> system = GameObject::Create("EventSystem");
        system->AddComponent<EventSystem>();
        Ref<GameObject> canvas = Element("Canvas", nullptr);
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<GraphicRaycaster>();
        // Positions are offsets from the middle of the screen at (160, 120), so the stick is
        // centred on (60, 120) and the button on (260, 120), matching `kStick` and `kButton`. Each
        // box reaches 30 pixels to either side.
        m_Stick = Box(canvas->transform(), {60, 60}, {-100, 0}, "stick");
        m_Button = Box(canvas->transform(), {60, 60}, {100, 0}, "button");
        m_LogId = Log::AddListener([this](std::string_view message, std::string_view, LogType) {
            m_Logs.emplace_back(message);
        });
        // The input manager comes first, since the gesture service reads its touches.
        InputManager::instance();
        m_Touch = ScreenTouch::instance();
        Record();
        // One frame passes before the first touch, so that the canvas and the service are running
        // when a test begins.
        Frame();
    }
    // Appenders, log listener and input source refer to things the test owns, so they are detached
    // before the base teardown. The simulated fingers live in static state and would otherwise
    // show up in the next test.
    void TearDown() override {
        Logger::RemoveAllAppenders(false);
        Log::RemoveListener(m_LogId);
        InputManager::ResetVirtualTouch();
        Input::SetSource(nullptr);
        DrawingTest::TearDown();
    }

    static Ref<GameObject> Element(const char* name, Transform* parent) {
        Ref<GameObject> object = GameObject::Create(name);
        object->AddComponent<RectTransform>();
        object->SetLayer(LayerMask::NameToLayer("UI"));
        if (parent) {
            // `false` keeps the element's local placement instead of its place in the world, which
            // suits rectangles laid out under a canvas.
            object->transform()->SetParent(parent, false);
        }
        return object;
    }
    static GameObject* Box(Transform* parent, Vector2 size, Vector2 at, const char* name) {
        Ref<GameObject> object = Element(name, parent);
        auto* rect = static_cast<RectTransform*>(object->transform());
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(at);
        object->AddComponent<Image>();
        return object.Get();
    }

    /// Every event writes "name" or "name@object".
    void Record() {
// The event list macro applies this once per event. `#Name` turns the event's own name into the
// recorded text, so an event added to that list is recorded without a change here.
#define VANTOR_RECORD(Name)                                                                        \
    ScreenTouch::Name.Add([this](TouchGesture* gesture) { Note(#Name, gesture); });
        VANTOR_SCREEN_TOUCH_EVENTS(VANTOR_RECORD)
#undef VANTOR_RECORD
    }
    void Note(const char* name, TouchGesture* gesture) {
        std::string line = name;
        // A gesture on the scene has no object, and the one it had may be gone; `TryGet` then
        // gives null and the line stays without an `@` part.
        if (GameObject* object = gesture->gameObject.TryGet()) {
            line += "@" + object->name;
        }
        m_Heard.push_back(line);
    }
    std::vector<std::string> Take() {
        // Hands the lines over and leaves the list empty, so the next check covers only what
        // follows.
        return std::exchange(m_Heard, {});
    }

    /// One frame with the simulated finger `index` in `phase` at `at`.
    void Touch(int index, TouchPhase phase, Vector2 at) {
        // To move two fingers within one frame, tests call `InputManager::SetTouch` for the first
        // and this method for the second, because this one also runs the frame.
        InputManager::SetTouch(at, phase, index);
        Frame();
    }

    // At y 200 this point is above both boxes, which end at y 150, so a touch here belongs to the
    // scene.
    static constexpr Vector2 kScene{160, 200};
    static constexpr Vector2 kStick{60, 120};
    static constexpr Vector2 kButton{260, 120};

    QueuedInputSource m_Input;
    GameObject* m_Stick = nullptr;
    GameObject* m_Button = nullptr;
    ScreenTouch* m_Touch = nullptr;
    std::vector<std::string> m_Heard;
    std::vector<std::string> m_Logs;
    int m_LogId = 0;
};

TEST_F(Gestures, ATapOnTheSceneAndOnAButton) {
    Touch(0, TouchPhase::Began, kScene);
    EXPECT_THAT(Take(), ElementsAre("On_TouchStart", "On_TouchScreen"));
    Touch(0, TouchPhase::Ended, kScene);
    EXPECT_THAT(Take(), ElementsAre("On_Click"));
    // The ended finger stays in the simulated list until it is reset. The frame after that lets
    // the parser see it gone, so the next touch begins a new gesture.
    InputManager::ResetVirtualTouch();
    Frame();

    Touch(0, TouchPhase::Began, kButton);
    EXPECT_THAT(Take(), ElementsAre("OnUI_TouchStart@button", "On_TouchScreen@button"));
    Touch(0, TouchPhase::Ended, kButton);
    EXPECT_THAT(Take(), ElementsAre("OnUI_ClickInside@button", "OnUI_Click@button"));
}

TEST_F(Gestures, ALongTapStartsHoldsAndEnds) {
    Touch(0, TouchPhase::Began, kScene);
    Take();
    // The first hold frames raise nothing; then comes a single start, followed by repeated
    // `On_LongTap`. Only the first and last lines are checked, because the number in between
    // depends on the frame length. The release ends the long tap and no longer counts as a click.
    std::vector<std::string> held;
    for (int frame = 0; frame < 30; ++frame) {
        Touch(0, TouchPhase::Stationary, kScene);
        for (std::string& line : Take()) {
            held.push_back(line);
        }
    }
    ASSERT_FALSE(held.empty());
    EXPECT_EQ(held.front(), "On_LongTapStart");
    EXPECT_EQ(held.back(), "On_LongTap");
    Touch(0, TouchPhase::Ended, kScene);
    EXPECT_THAT(Take(), ElementsAre("On_LongTapEnd"));
}

TEST_F(Gestures, AReleaseRightAfterTheLongTapStartEndsTheLongTap) {
    Touch(0, TouchPhase::Began, kScene);
    // Holds the finger until the start event shows up and stops there, so the release falls on the
    // very next frame, before an `On_LongTap` has been raised.
    while (m_Heard.empty() || m_Heard.back() != "On_LongTapStart") {
        Touch(0, TouchPhase::Stationary, kScene);
    }
    Take();
    Touch(0, TouchPhase::Ended, kScene);
    EXPECT_THAT(Take(), ElementsAre("On_LongTapEnd"));
}

TEST_F(Gestures, ADragPassesTheThresholdThenMovesAndEnds) {
    Touch(0, TouchPhase::Began, kScene);
    Take();
    Touch(0, TouchPhase::Moved, kScene + Vector2{10, 0}); // Exactly the threshold: no state.
    EXPECT_THAT(Take(), IsEmpty());
    // The finger moved just 1 pixel since the last frame, so the distance must be counted from
    // where the touch began: 11 is more than 10.
    Touch(0, TouchPhase::Moved, kScene + Vector2{11, 0});
    EXPECT_THAT(Take(), ElementsAre("On_DragStart"));
    Touch(0, TouchPhase::Moved, kScene + Vector2{30, 0});
    EXPECT_THAT(Take(), ElementsAre("On_Drag"));
    Touch(0, TouchPhase::Ended, kScene + Vector2{30, 0});
    EXPECT_THAT(Take(), ElementsAre("On_DragEnd"));
}

TEST_F(Gestures, ADragOnAButtonClicksInsideOnlyWhenReleasedOverIt) {
    struct Case {
        Vector2 releasedAt;
        std::vector<std::string> heard;
    };
    // The button spans x 230 to 290, so a release at 280 is still over it, while `kScene` is not.
    // Neither case raises `OnUI_Click`, which a drag rules out.
    const Case cases[] = {
        {kButton + Vector2{20, 0}, {"OnUI_ClickInside@button", "OnUI_DragEnd@button"}},
        {kScene, {"OnUI_DragEnd@button"}},
    };
    for (const Case& c : cases) {
        InputManager::ResetVirtualTouch();
        Frame();
        Touch(0, TouchPhase::Began, kButton);
        Touch(0, TouchPhase::Moved, kButton + Vector2{20, 0});
        Touch(0, TouchPhase::Moved, c.releasedAt);
        // Drops the lines from the press and the moves, so the comparison covers the release
        // alone.
        Take();
        Touch(0, TouchPhase::Ended, c.releasedAt);
        EXPECT_EQ(Take(), c.heard);
    }
}

TEST_F(Gestures, TwoFingersOnTheScenePinch) {
    Touch(0, TouchPhase::Began, {100, 200});
    Touch(0, TouchPhase::Stationary, {100, 200});
    Take();
    // Finger 0 is reported again without a frame, so that both fingers reach the parser together
    // in the frame run by the next line.
    InputManager::SetTouch({100, 200}, TouchPhase::Stationary, 0);
    Touch(1, TouchPhase::Began, {200, 200});
    EXPECT_THAT(Take(), ElementsAre("On_PinchIn", "On_TouchScreen"));
    // The fingers stand at x 100 and 200, so the pinch starts at 200 - 100 = 100.
    EXPECT_FLOAT_EQ(m_Touch->touchBase()->GetSceneTouchGesture()->pinchDistance, 100.0f);

    // Now 230 - 90 = 140 pixels apart, which is 40 more than before; that difference is the delta
    // checked below.
    InputManager::SetTouch({90, 200}, TouchPhase::Moved, 0);
    Touch(1, TouchPhase::Moved, {230, 200});
    EXPECT_THAT(Take(), ElementsAre("On_Pinch"));
    TouchGesture* pinch = m_Touch->touchBase()->GetSceneTouchGesture();
    EXPECT_FLOAT_EQ(pinch->deltaPinchDistance, 40.0f);
    EXPECT_FLOAT_EQ(pinch->pinchDistance, 140.0f);

    // Two resting fingers leave the distance unchanged, which raises `On_KeepLast` and does not
    // end the pinch.
    InputManager::SetTouch({90, 200}, TouchPhase::Stationary, 0);
    Touch(1, TouchPhase::Stationary, {230, 200});
    EXPECT_THAT(Take(), ElementsAre("On_KeepLast"));

    // Lifting one finger is enough to end the pinch, although finger 0 is still down.
    Touch(1, TouchPhase::Ended, {230, 200});
    EXPECT_THAT(Take(), ElementsAre("On_PinchEnd"));
}

TEST_F(Gestures, OneFingerDragsTheStickWhileASecondHoldsTheButton) {
    Touch(0, TouchPhase::Began, kStick);
    EXPECT_THAT(Take(), ElementsAre("OnUI_TouchStart@stick", "On_TouchScreen@stick"));
    // A move of 20 pixels is past the threshold, so the stick's drag starts in the same frame in
    // which the second finger lands on the button.
    InputManager::SetTouch(kStick + Vector2{20, 0}, TouchPhase::Moved, 0);
    Touch(1, TouchPhase::Began, kButton);
    EXPECT_THAT(Take(), ElementsAre("OnUI_DragStart@stick", "OnUI_TouchStart@button",
                                    "On_TouchScreen@button"));
    for (int frame = 0; frame < 25; ++frame) {
        // The offset grows from 20 to 44, taking the finger to x 104, past the stick's edge at 90.
        // The drag still belongs to the stick, since a gesture keeps the object it began on.
        InputManager::SetTouch(kStick + Vector2{20.0f + frame, 0}, TouchPhase::Moved, 0);
        Touch(1, TouchPhase::Stationary, kButton);
    }
    std::vector<std::string> heard = Take();
    EXPECT_EQ(heard.front(), "OnUI_Drag@stick");
    EXPECT_THAT(heard, testing::Contains("OnUI_LongTapStart@button"));
    EXPECT_EQ(heard.back(), "OnUI_LongTap@button");
    // The button's finger has its own gesture, so the stick's counts one finger and no pinch
    // arises from the two.
    EXPECT_EQ(m_Touch->touchBase()->GetUITouchGestureByGameobject(m_Stick)->validTouchCount, 1);

    // The finger is back over the stick when it lifts, so `OnUI_ClickInside` precedes the end of
    // the drag. The button was held long enough for a long tap, so its release is no click.
    InputManager::SetTouch(kStick, TouchPhase::Ended, 0);
    Touch(1, TouchPhase::Ended, kButton);
    EXPECT_THAT(Take(), ElementsAre("OnUI_ClickInside@stick", "OnUI_DragEnd@stick",
                                    "OnUI_LongTapEnd@button"));
}

TEST_F(Gestures, AOneRecordLimitStillTakesLaterTouches) {
    ScreenTouchBase& parser = *m_Touch->touchBase();
    parser.enableTouchCount = 1;
    // With room for a single record, the one in use must be given up after each touch. If it were
    // not, the second touch would already be refused.
    for (Vector2 at : {kScene, kButton, kScene}) {
        Touch(0, TouchPhase::Began, at);
        Touch(0, TouchPhase::Ended, at);
        InputManager::ResetVirtualTouch();
        Frame();
        Take();
    }
    Touch(0, TouchPhase::Began, kButton);
    EXPECT_THAT(Take(), ElementsAre("OnUI_TouchStart@button", "On_TouchScreen@button"));
    EXPECT_EQ(parser.touchGestureList.size(), 1u);

    // A new finger while the only record still holds the vanished one is refused, and said so.
    InputManager::ResetVirtualTouch();
    Touch(1, TouchPhase::Began, kScene);
    // The vanished finger is closed as if it had been lifted over the button. Finger 1 adds no
    // event of its own.
    EXPECT_THAT(Take(), ElementsAre("OnUI_ClickInside@button", "OnUI_Click@button"));
    EXPECT_THAT(m_Logs, testing::Contains("Touch is exceeded valid count"));
}

TEST_F(Gestures, TheParsersCountMessagesGoThroughTheSystemsLog) {
    Registry::Instance().Register<HeardByLogger>();
    Registry::Instance().Finish();
    auto appender = MakeRef<HeardByLogger>();
    Logger::AddAppender(appender);
    ScreenTouchBase& parser = *m_Touch->touchBase();
    parser.enableTouchCount = 1;
    Touch(0, TouchPhase::Began, kButton);
    InputManager::ResetVirtualTouch();
    Touch(1, TouchPhase::Began, kScene); // The only record still holds the vanished finger.
    // A gesture without fingers makes the two-finger parsing report the low count and return,
    // which gives the second expected message.
    TouchGesture lone;
    parser.ParseTwoFingerGestureStatus(lone);
    EXPECT_THAT(appender->heard,
                ElementsAre("Touch is exceeded valid count", "valid touch count is less than 2"));
}

TEST_F(Gestures, DisablingCutsGesturesOffCrosswise) {
    InputManager::SetTouch(kButton, TouchPhase::Began, 0);
    Touch(1, TouchPhase::Began, kScene);
    Take();
    m_Touch->SetEnabled(false);
    // The gesture on the button ends with `On_Disable` and the one on the scene with
    // `OnUI_Disable`, so a listener has to expect the prefixes the other way round from the other
    // events.
    EXPECT_THAT(Take(), ElementsAre("On_Disable@button", "OnUI_Disable"));

    m_Touch->SetEnabled(true);
    Touch(0, TouchPhase::Ended, kButton);
    EXPECT_THAT(Take(), IsEmpty());
    // Enabling the component again is not all the test does: it also sets `enable` before it
    // expects new events.
    m_Touch->enable = true;
    InputManager::ResetVirtualTouch();
    Touch(0, TouchPhase::Began, kScene);
    EXPECT_THAT(Take(), ElementsAre("On_TouchStart", "On_TouchScreen"));
}

TEST_F(Gestures, OnlyTheLiveServiceDropsTheSubscriptions) {
    Ref<GameObject> second = GameObject::Create("second");
    ScreenTouch* inert = second->AddComponent<ScreenTouch>();
    // While a live service exists, a second component gets no parser. It answers false even for a
    // point over the button, where the live one answers true.
    EXPECT_EQ(inert->touchBase(), nullptr);
    EXPECT_FALSE(inert->IsTouchUIGameObject(kButton, m_Button));
    EXPECT_TRUE(m_Touch->IsTouchUIGameObject(kButton, m_Button));
    // Destroying the inert component must leave the shared events alone; the touch after it is
    // still heard.
    Object::DestroyImmediate(second.Get());
    Touch(0, TouchPhase::Began, kScene);
    EXPECT_THAT(Take(), ElementsAre("On_TouchStart", "On_TouchScreen"));

    // The live service cuts its gestures off as it goes, and then its listeners are dropped.
    Object::DestroyImmediate(m_Touch->gameObject());
    EXPECT_THAT(Take(), ElementsAre("OnUI_Disable"));
    InputManager::ResetVirtualTouch();
    Frame();
    // The old pointer is dead, so the new service is fetched. It raises events as before, but
    // `Record` was not run again, so nothing is written down.
    m_Touch = ScreenTouch::instance();
    Touch(0, TouchPhase::Began, kScene);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(Gestures, LongTapTimeReachesTheParserOnlyThroughTheSetter) {
    // The field alone leaves the parser at its 0.3 seconds; the setter carries the value over to
    // it.
    m_Touch->longTapTime = 5.0f;
    EXPECT_FLOAT_EQ(m_Touch->touchBase()->longTapTime, 0.3f);
    m_Touch->SetLongTapTime(5.0f);
    EXPECT_FLOAT_EQ(m_Touch->touchBase()->longTapTime, 5.0f);
}

TEST_F(Gestures, FingersAreFoundByIdWithTheFirstAsFallback) {
    auto gesture = MakeRef<TouchGesture>();
    EXPECT_EQ(gesture->FindTouchFingerByFingerID(4), nullptr);
    for (int id : {4, 7}) {
        auto finger = MakeRef<BaseFinger>();
        finger->fingerId = id;
        finger->isUpdate = id == 7;
        finger->phase = TouchPhase::Moved;
        gesture->AddTouchFinger(finger);
    }
    EXPECT_EQ(gesture->FindTouchFingerByFingerID(7)->fingerId, 7);
    // An unknown id falls back to the first finger, here 4, so a caller cannot take the result as
    // proof that the id exists. Without fingers the answer is null, and an index past the end also
    // gives null.
    EXPECT_EQ(gesture->FindTouchFingerByFingerID(9)->fingerId, 4);
    EXPECT_EQ(gesture->GetTouchFingerByIndex(2), nullptr);

    gesture->isUIGesture = true;
    gesture->gestureid = 3;
    gesture->gestureType = TouchGestureType::On_Drag;
    // Prepares the gesture for the next frame: fingers not reported since the last call are
    // removed, the rest have their `isUpdate` mark cleared, and the current type moves to
    // `gestureTypeLast`.
    gesture->ResetStatue();
    EXPECT_EQ(gesture->validTouchCount, 1); // The unreported finger 4 is dropped.
    EXPECT_FALSE(gesture->GetTouchFingerByIndex(0)->isUpdate);
    EXPECT_EQ(gesture->gestureTypeLast, TouchGestureType::On_Drag);
    EXPECT_EQ(gesture->gestureType, TouchGestureType::None);
    // `On_KeepLast` is not carried over, so the last type is still the drag. Finger 7 was not
    // reported again after its mark was cleared, so this second call removes it too.
    gesture->gestureType = TouchGestureType::On_KeepLast;
    gesture->ResetStatue();
    EXPECT_EQ(gesture->gestureTypeLast, TouchGestureType::On_Drag);
    EXPECT_EQ(gesture->validTouchCount, 0);
    // Removing from an empty gesture does nothing, and the count does not fall below 0.
    gesture->RemoveTouchFinger(0);
    EXPECT_EQ(gesture->validTouchCount, 0);

    // `Initialize` keeps the gesture's identity: its id and whether it belongs to the interface.
    gesture->Initialize();
    EXPECT_TRUE(gesture->isUIGesture);
    EXPECT_EQ(gesture->gestureid, 3);
    BaseFinger finger;
    finger.position = {5, 6};
    // Without a camera the screen position is returned as it is, with z set to 0.
    EXPECT_EQ(finger.GetWorldPosition(nullptr), Vector3(5, 6, 0));
    EXPECT_FALSE(finger.IsTouchPoint(nullptr, m_Button));
}

TEST_F(Gestures, AFingerWithoutACameraHasNoRaycastHitsAtAll) {
    BaseFinger finger;
    finger.position = {5, 6};
    // No camera gives an empty optional, while a camera that hits nothing gives a present but
    // empty list; callers can tell the two apart.
    EXPECT_FALSE(finger.GetRaycastHit(nullptr, 0).has_value());
    Ref<GameObject> eye = GameObject::Create("Eye");
    auto* camera = eye->AddComponent<Camera>();
    std::optional<std::vector<RaycastHit>> hits = finger.GetRaycastHit(camera, 0);
    ASSERT_TRUE(hits.has_value());
    EXPECT_THAT(*hits, IsEmpty()); // Nothing to hit in this scene.
}

TEST_F(Gestures, TheGyroscopeIsThereOnlyWhenTheInputSourceHasOne) {
    EXPECT_FALSE(InputManager::isGyroAvailable()); // A desktop has none.
    m_Input.hasGyroscope = true;
    EXPECT_TRUE(InputManager::isGyroAvailable());
    // Without an input source the answer is also false, so the check can be made before a source
    // is set.
    Input::SetSource(nullptr);
    EXPECT_FALSE(InputManager::isGyroAvailable());
}

TEST_F(Gestures, SimulatedTouchesReplaceTheRealOnes) {
    InputManager::ResetVirtualTouch();
    InputManager::SetTouch({1, 2}, TouchPhase::Began, 3);
    EXPECT_EQ(InputManager::touchCount(), 1);
    // Index and finger id are different things: the touch at index 0 carries id 3, and index 1 is
    // out of range and throws.
    EXPECT_EQ(InputManager::GetTouch(0).fingerId, 3);
    EXPECT_THROW(InputManager::GetTouch(1), Error);
    InputManager::ResetVirtualMousePosition();
    EXPECT_EQ(InputManager::touchCount(), 0); // Real touches again, though the list holds one.
}

TEST_F(Gestures, VirtualButtonsAxesAndKeys) {
    // The button need not be registered beforehand: pressing an unknown name creates it.
    InputManager::SetButtonDown("Jump");
    EXPECT_TRUE(InputManager::ButtonExists("Jump"));
    // The press is not visible in the frame it was made in. It reads as down for the next frame
    // only, while `GetButton` stays true until a release.
    EXPECT_FALSE(InputManager::GetButtonDown("Jump"));
    Frame();
    EXPECT_TRUE(InputManager::GetButtonDown("Jump"));
    Frame();
    EXPECT_FALSE(InputManager::GetButtonDown("Jump"));
    EXPECT_TRUE(InputManager::GetButton("Jump"));

    // `disableInput` does not stop virtual axes: values set by code still come through.
    InputManager::instance()->disableInput = true;
    InputManager::SetAxis("Horizontal", 0.5f);
    EXPECT_FLOAT_EQ(InputManager::GetAxis("Horizontal"), 0.5f);
    InputManager::SetAxisZero("Horizontal");
    EXPECT_FLOAT_EQ(InputManager::GetAxis("Horizontal"), 0.0f);
    // A second axis of the same name is logged and does not throw, unlike unregistering without a
    // name.
    InputManager::RegisterVirtualAxis(MakeRef<VirtualAxis>("Horizontal"));
    EXPECT_THAT(m_Logs,
                testing::Contains("There is already a virtual axis named Horizontal registered."));
    EXPECT_THROW(InputManager::UnRegisterVirtualAxis(std::nullopt), ArgumentNullError);
    EXPECT_THROW(InputManager::SetMouseButton(0, true), Error);

    // Two presses are queued, and each successful `GetKeyDown` uses one up, so the third call
    // finds none. `anyKeyDown` looks without using one.
    InputManager::SetKeyDown(KeyCode::Escape);
    InputManager::SetKeyDown(KeyCode::Escape);
    EXPECT_TRUE(InputManager::anyKeyDown());
    EXPECT_TRUE(InputManager::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(InputManager::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(InputManager::GetKeyDown(KeyCode::Escape));
}

TEST_F(Gestures, TheDesktopParserPinchesWithTheRightButtonsFinger) {
    struct Case {
        int fingerId;
        TouchPhase phase;
        TouchGestureType state;
    };
    const Case cases[] = {
        {1, TouchPhase::Ended, TouchGestureType::On_PinchEnd},
        {1, TouchPhase::Stationary, TouchGestureType::On_KeepLast},
        {0, TouchPhase::Ended, TouchGestureType::On_PinchEnd}, // The first finger stands in.
    };
    for (const Case& c : cases) {
        auto parser = MakeRef<ScreenTouchStandalone>();
        auto gesture = MakeRef<TouchGesture>();
        auto finger = MakeRef<BaseFinger>();
        finger->fingerId = c.fingerId;
        finger->phase = c.phase;
        gesture->AddTouchFinger(finger);
        // A leftover delta of 3 must be back at 0 afterwards, because the finger did not change
        // the distance in these phases.
        gesture->deltaPinchDistance = 3.0f;
        parser->ParseTwoFingerGestureStatus(*gesture);
        EXPECT_EQ(gesture->gestureType, c.state);
        EXPECT_EQ(gesture->deltaPinchDistance, 0.0f);
    }
    // Through the facade the mouse buttons read as released, so no finger is simulated.
    auto parser = MakeRef<ScreenTouchStandalone>();
    parser->UpdateTouchInfo();
    EXPECT_EQ(parser->GetTouchFinggerByFingerID(0), nullptr);
}

} // namespace
} // namespace Vantor
