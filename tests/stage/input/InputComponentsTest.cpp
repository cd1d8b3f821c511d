/*
 * Feeds simulated mouse, touch, key and gyroscope input to the stage's input components and checks
 * what they report. Events are queued on a fake source, take effect when a frame runs, and are
 * read by the database's `Update`, whose callbacks become text lines that a test takes and
 * compares. The first three tests step the database this way; the later ones run plain frames or
 * call the components directly. Input source, touch source, platform flag and log listener are
 * global state, so the fixture sets them up and puts them back around each test.
 */
#include <gmock/gmock.h>

#include "binding/data/BindableObjectManager.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/gfx/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputSource.h"
#include "engine/os/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/script/LuaState.h"
#include "shell/core/DontDestroyOnLoadRoot.h"
#include "shell/helpers/CommonUtil.h"
#include "shell/helpers/TouchSource.h"
#include "stage/input/DeviceOrientation.h"
#include "stage/input/InputDatabase.h"
#include "stage/input/InputManager.h"
#include "stage/input/ScreenTouch.h"
#include "stage/input/SmallInputs.h"
#include "stage/input/StageInputTypes.h"
#include "support/gfx/DrawingTest.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A 320 x 240 screen with a queued input source; the database's events are written as lines.
class InputComponents : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        RegisterStageInputTypes();
        Input::Reset(); // No touch of an earlier test is still down.
        Input::SetSource(&m_Input);
        // The listener captures `this`, so its id is kept and `TearDown` must remove it before the
        // fixture goes away. Only errors and exceptions are stored; ordinary log lines and
        // warnings are dropped.
        m_LogId =
            Log::AddListener([this](std::string_view message, std::string_view, LogType type) {
                if (type == LogType::Error || type == LogType::Exception) {
                    m_Errors.emplace_back(message);
                }
            });
        m_Database = MakeRef<InputDatabase>();
        // A scroll has one number, so it is padded with 0: an amount of 30 is noted as "scroll 30
        // 0".
        m_Database->onScrollChanged.Add([this](float amount) { Note("scroll", {amount, 0}); });
        // The second vector of a move is ignored; the expectations see the first one only.
        m_Database->onMoveChanged.Add([this](Vector2 move, Vector2) { Note("move", move); });
        m_Database->onClickEvent.Add([this](Vector2 at) { Note("click", at); });
        m_Database->onDoubleClickEvent.Add([this](Vector2 at) { Note("double", at); });
    }
    // The virtual touch, the touch source and the mobile flag outlive a test, so they are undone
    // here even though only some tests change them. The input source is cleared because it points
    // at `m_Input`, a member of this fixture.
    void TearDown() override {
        InputManager::ResetVirtualTouch();
        ITouchSource::Install(nullptr);
        Application::SetIsMobilePlatform(false);
        Log::RemoveListener(m_LogId);
        Input::SetSource(nullptr);
        DrawingTest::TearDown();
    }
    void Note(const char* what, Vector2 value) {
        // `{:g}` drops trailing zeros, so 100.0 is written "100" and the expected lines stay
        // short.
        m_Heard.push_back(Format("{} {:g} {:g}", what, value.x, value.y));
    }
    // Hands over the lines and leaves the list empty, so each expectation covers only what was
    // heard since the previous call.
    std::vector<std::string> Take() { return std::exchange(m_Heard, {}); }
    /// One frame, then the database's update, as its driver would run it.
    void Update() {
        // The frame must come first: it delivers the queued events that the database then reads.
        // In the other order each event would be seen one update late.
        Frame();
        m_Database->Update();
    }
    void Push(InputEvent event) { m_Input.Push(std::move(event)); }

    // `Input` is given a raw pointer to this source, so it must stay alive until `TearDown` has
    // unset it.
    QueuedInputSource m_Input;
    Ref<InputDatabase> m_Database;
    std::vector<std::string> m_Heard;
    std::vector<std::string> m_Errors;
    int m_LogId = 0;
};

TEST_F(InputComponents, TheDesktopClicksDoubleClicksAndDragsWithTheRightButton) {
    m_Database->m_Components.push_back(MakeRef<InputDesktopComp>());
    Push(InputEvent::MouseMove({100, 100}));
    for (int frame = 0; frame < 60; ++frame) { // Well after the last click, at time 0.
        Frame();
    }
    m_Database->Start();
    // Press and release fall in separate frames, so the component sees the button held for one
    // update before it goes up. One call takes two updates; with the seven idle ones between
    // calls, releases are nine frames apart.
    auto release = [&] {
        Push(InputEvent::MouseDown(0, {100, 100}));
        Update();
        Push(InputEvent::MouseUp(0, {100, 100}));
        Update();
    };
    release();
    for (int frame = 0; frame < 7; ++frame) { // Releases 9 frames, 0.15 s, apart.
        Update();
    }
    release();
    for (int frame = 0; frame < 7; ++frame) {
        Update();
    }
    release();
    // The third release is again a double click: it is measured against the second, and a double
    // click does not start the count afresh.
    EXPECT_THAT(Take(), ElementsAre("click 100 100", "double 100 100", "double 100 100"));

    Push(InputEvent::MouseDown(1, {100, 100}));
    Push(InputEvent::MouseMove({110, 104}));
    Update(); // The frame the button goes down moves nothing.
    Push(InputEvent::MouseMove({120, 108}));
    Update();
    Push(InputEvent::MouseMove({120, 108}));
    Update(); // Nor does a frame without movement.
    // The one step that counts is from (110, 104) to (120, 108), a change of (10, 4). The
    // horizontal part is reported with its sign turned, the vertical part as it is.
    EXPECT_THAT(Take(), ElementsAre("move -10 4"));
    // On the 320 pixel wide screen 80 is half of the half width, 160, which gives 0.5. The height
    // of -500 is far past the half height of 120 and is clamped to -1.
    EXPECT_EQ(InputDatabase::ConvertToScreenNormalVector({80, -500}), Vector2(0.5f, -1.0f));
}

TEST_F(InputComponents, TouchesTapAndPinchOnAPhone) {
    Application::SetIsMobilePlatform(true);
    m_Database->m_Components.push_back(MakeRef<InputMobileComp>());
    struct Tap {
        Vector2 end;
        std::vector<std::string> heard;
    };
    // Both touches start at (100, 100). The first ends 250 pixels away and is no click; the second
    // ends 150 pixels away and still is one, reported where the finger was lifted.
    const Tap taps[] = {{{350, 100}, {}}, {{250, 100}, {"click 250 100"}}};
    for (const Tap& tap : taps) {
        Push(InputEvent::Touch(InputEventType::TouchDown, 0, {100, 100}));
        Update();
        Push(InputEvent::Touch(InputEventType::TouchUp, 0, tap.end));
        Update();
        Update();
        std::vector<std::string> heard;
        for (const std::string& line : Take()) {
            // `rfind` with position 0 tests for a prefix. Lines of other kinds, such as moves from
            // the travelling finger, are not what this part checks.
            if (line.rfind("click", 0) == 0) {
                heard.push_back(line);
            }
        }
        EXPECT_EQ(heard, tap.heard);
    }

    Push(InputEvent::Touch(InputEventType::TouchDown, 0, {100, 100}));
    Push(InputEvent::Touch(InputEventType::TouchDown, 1, {200, 100}));
    Update();
    // Discards whatever the frame in which the two fingers landed reported, so the list below
    // starts with the still frame.
    Take();
    Update(); // Held still: a scroll of 0 every frame.
    // One finger spreads away while the other stays: a positive scroll, whatever the still
    // finger's phase.
    Push(InputEvent::Touch(InputEventType::TouchMove, 1, {230, 100}));
    Update();
    Push(InputEvent::Touch(InputEventType::TouchMove, 1, {190, 100}));
    Update();
    // Scroll is the change in the distance between the fingers, in pixels: 100 to 100 gives 0, 100
    // to 130 gives 30, and 130 to 90 gives -40.
    EXPECT_THAT(Take(), ElementsAre("scroll 0 0", "scroll 30 0", "scroll -40 0"));
}

TEST_F(InputComponents, OffAPhoneATapClicksOnceWhetherOrNotItMovesTheMouse) {
    m_Database->m_Components.push_back(MakeRef<InputDesktopComp>());
    m_Database->m_Components.push_back(MakeRef<InputMobileComp>());
    for (int frame = 0; frame < 60; ++frame) { // Well after the last click, at time 0.
        Frame();
    }
    m_Database->Start();
    // Without a mouse the touch moves it, and the desktop reads the click; beside a mouse (a
    // touch screen, or a window's injected taps) the touch is read as a phone's.
    // The mouse itself, whose own touch the phone's component leaves alone, clicks once too.
    enum class Tap { TouchAlone, TouchBesideAMouse, Mouse };
    for (Tap tap : {Tap::TouchAlone, Tap::TouchBesideAMouse, Tap::Mouse}) {
        m_Input.hasMouse = tap != Tap::TouchAlone;
        if (tap == Tap::Mouse) {
            Push(InputEvent::MouseDown(0, {100, 100}));
            Update();
            Push(InputEvent::MouseUp(0, {100, 100}));
        } else {
            Push(InputEvent::Touch(InputEventType::TouchDown, 5, {100, 100}));
            Update();
            Push(InputEvent::Touch(InputEventType::TouchUp, 5, {100, 100}));
        }
        Update();
        Update();
        std::vector<std::string> clicks;
        for (const std::string& line : Take()) {
            if (line.rfind("click", 0) == 0) {
                clicks.push_back(line);
            }
        }
        // With both components installed, a tap read by each of them would show up here as two
        // clicks. The number printed on failure is the case: 0, 1 or 2 in the order of `Tap`.
        EXPECT_THAT(clicks, ElementsAre("click 100 100")) << static_cast<int>(tap);
        for (int frame = 0; frame < 30; ++frame) { // Not a double click.
            Update();
        }
    }
}

TEST_F(InputComponents, TheCurrentDatabaseIsEmptyWithoutAnAssetAndReachesTheDriver) {
    // Asking for the current database is enough to create it, along with the "InputController"
    // object that drives it.
    InputDatabase* first = InputDatabase::current();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->m_Components.empty());
    GameObject* driverObject = GameObject::Find("InputController");
    ASSERT_NE(driverObject, nullptr);
    auto* driver = driverObject->GetComponent<InputController>();
    EXPECT_EQ(driver->database.Get(), first);
    EXPECT_EQ(InputDatabase::current(), first);

    int firstId = first->GetInstanceID(); // Its memory may go to the next one.
    Object::DestroyImmediate(first);
    InputDatabase* second = InputDatabase::current();
    EXPECT_NE(second->GetInstanceID(), firstId);
    EXPECT_EQ(driver->database.Get(), second); // A database made again is driven too.
    // The driver object is kept and pointed at the new database, so replacing a database does not
    // leave a second driver behind.
    EXPECT_EQ(GameObject::Find("InputController"), driverObject);
}

TEST_F(InputComponents, GyroscopeBindsPublishAndKeepTheSensorOnWhileAnyIsEnabled) {
    Ref<GameObject> holder = GameObject::Create("holder");
    BindableObject* data = BindableObject::New();
    BindableObjectManager::BindDataToGameObject(holder.Get(), data);
    auto* gravity = holder->AddComponent<InputGyroGravityBind>();
    gravity->propName = "gravity";
    auto* rate = holder->AddComponent<InputGyroRotRateBind>();
    Input::gyro()->SetGravity({0.1f, -0.9f, 0.2f});
    Frame();
    Frame();
    // The three gravity components are published as a four-part vector whose last part is 0.
    EXPECT_EQ(data->GetVector("gravity"), Vector4(0.1f, -0.9f, 0.2f, 0.0f));
    EXPECT_TRUE(Input::gyro()->enabled);
    // The sensor is shared by both binds: disabling one leaves it on for the other, and it goes
    // off only with the last.
    rate->SetEnabled(false);
    EXPECT_TRUE(Input::gyro()->enabled);
    gravity->SetEnabled(false);
    EXPECT_FALSE(Input::gyro()->enabled);
    data->Delete();
}

TEST_F(InputComponents, HotKeysPassTheirFilterAtMostTwiceASecond) {
    LuaState lua;
    lua.Create();
    // Registering a callback must not create the hot key component by itself; `Initialize` does
    // that. `heard` is a Lua global, so the later `Run` calls on the same state can read it.
    lua.Run(R"lua(
        heard = {}
        EdgePanControl.RegCallback(function(code) heard[#heard + 1] = code end)
        assert(GameObject.Find("InputManager") == nil or
               GameObject.Find("InputManager"):GetComponent(HotKey) == nil)
        EdgePanControl.Initialize()
        EdgePanControl.RegCallback(function(code) heard[#heard + 1] = code end)
    )lua",
            "=test");
    GameObject* holder = GameObject::Find("InputManager");
    ASSERT_NE(holder, nullptr);
    EXPECT_NE(holder->GetComponent<HotKey>(), nullptr);
    EXPECT_EQ(holder->transform()->parent(), DontDestroyOnLoadRoot::Root()->transform());
    Frame();
    for (int frame = 0; frame < 30; ++frame) { // Past the first half second.
        Frame();
    }
    // Key down and key up get a frame each, so two presses with 16 idle frames between them start
    // 18 frames, 0.3 s, apart.
    auto press = [&](KeyCode key) {
        Push(InputEvent::KeyDown(key));
        Frame();
        Push(InputEvent::KeyUp(key));
        Frame();
    };
    press(KeyCode::Escape);
    for (int frame = 0; frame < 16; ++frame) { // 0.3 s after the first.
        Frame();
    }
    press(KeyCode::Escape);
    for (int frame = 0; frame < 30; ++frame) {
        Frame();
    }
    press(KeyCode::Escape);
    for (int frame = 0; frame < 30; ++frame) {
        Frame();
    }
    press(KeyCode::Return);
    // Of three Escape presses the second comes too soon and is dropped. Return comes over half a
    // second after the third, so it is the key filter and not the interval that keeps it out. Two
    // entries for two accepted presses also show that one callback is in effect, though two were
    // registered.
    EXPECT_EQ(lua.Run("return table.concat(heard, ' ')", "=test")[0].ToString(), "27 27");

    // A key that a script queues on the input facade is the script's: the hot keys ask the
    // engine, and leave it for the script's own `GetKeyDown`. A second on, past the interval.
    for (int frame = 0; frame < 60; ++frame) {
        Frame();
    }
    lua.Run("InputManager.SetKeyDown(KeyCode.Escape)", "=test");
    Frame();
    EXPECT_TRUE(InputManager::GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(lua.Run("return table.concat(heard, ' ')", "=test")[0].ToString(), "27 27");
    lua.Close();
}

TEST_F(InputComponents, TheScriptHelpersReadTheActiveInputsTouches) {
    InputManager::InstallAsTouchSource();
    // The coordinates start at -1, so the "0 0" expected without a touch proves that the helper
    // writes zeros and does not just leave its arguments alone.
    auto touchXY = [] {
        float x = -1;
        float y = -1;
        CommonUtil::GetTouchXY(0, x, y);
        return Format("{:g} {:g}", x, y);
    };
    EXPECT_EQ(touchXY(), "0 0");
    // An injected touch is seen, though the device has none.
    InputManager::SetTouch({40, 30}, TouchPhase::Began, 0);
    EXPECT_EQ(touchXY(), "40 30");
    // Once the simulation ends, the device's touches are read again through the same input.
    InputManager::ResetVirtualTouch();
    Push(InputEvent::Touch(InputEventType::TouchDown, 0, {200, 150}));
    Frame();
    EXPECT_EQ(touchXY(), "200 150");
}

TEST_F(InputComponents, ATouchPadWithoutTravelRestsAtItsMiddle) {
    Ref<GameObject> background = GameObject::Create("bg");
    background->AddComponent<RectTransform>()->SetSizeDelta({160, 160});
    Ref<GameObject> circle = GameObject::Create("circle");
    circle->AddComponent<RectTransform>()->SetSizeDelta({32, 32});
    circle->transform()->SetParent(background->transform(), false);
    auto* pad = background->AddComponent<CrossAreaController>();
    pad->touchCircleBg = background.Get();
    pad->touchCircle = circle.Get();
    std::vector<Vector2> heard;
    // The callback holds a reference to the local `heard`, so the pad must not report a drag once
    // this test has ended.
    pad->OnTouchCircle = [&](Vector2 value) { heard.push_back(value); };

    TouchGesture gesture;
    gesture.gameObject = circle.Get();
    Ref<BaseFinger> finger = MakeRef<BaseFinger>();
    finger->position = {300, 10};
    gesture.AddTouchFinger(finger);
    ScreenTouch::OnUI_Drag(&gesture); // Before `Reset`: no travel on either axis.
    pad->Reset();
    ScreenTouch::OnUI_Drag(&gesture); // Without an interface camera: pixels, clamped.
    // An assertion that stops the test, because the lines below index both entries.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], Vector2(0.5f, 0.5f));
    EXPECT_EQ(heard[1], Vector2(1.0f, 1.0f));
    pad->SetTouchCirclePos({1, 0});
    // The circle can travel (160 - 32) / 2 = 64 units from the middle to each side. A value of 0.5
    // is the middle, so 1 maps to +64 and 0 to -64.
    EXPECT_EQ(circle->transform()->localPosition(), Vector3(64, -64, 0));
    pad->SetEnabled(false);
}

TEST_F(InputComponents, TheDeviceOrientationFollowsADominantGravityAxis) {
    struct Case {
        Vector3 gravity;
        int orientation;
    };
    // The order matters, since the controller carries its orientation from case to case. In the
    // last one x leads y by only 0.1, so the 2 of the case before it must stand; without a margin
    // the larger x would give 4.
    const Case cases[] = {
        {{-0.9f, -0.2f, 0}, 4}, {{0.9f, -0.2f, 0}, 3},  {{0.1f, -0.95f, 0}, 1},
        {{0.1f, 0.95f, 0}, 2},  {{-0.6f, -0.5f, 0}, 2}, // Within the margin: unchanged.
    };
    Ref<GameObject> panel = GameObject::Create("panel");
    auto* rect = panel->AddComponent<RectTransform>();
    rect->SetSizeDelta({300, 100});
    auto* layout = panel->AddComponent<RectTransformDeviceOrientationBehaviour>();
    // The single entry is for orientation 3, which the second case reaches. The orientations after
    // it have no entry, so the panel must still show this layout when the loop ends.
    RectTransformDeviceOrientationBehaviour::OrientationParam tall;
    tall.orientation = 3;
    tall.sizeExchange = 2;
    tall.anchorPosition = {5, 6};
    layout->orientationParams = {tall};
    auto* controller = panel->AddComponent<DeviceOrientationInputController>();
    controller->behaviours = {layout};
    Frame();
    for (const Case& c : cases) {
        Input::gyro()->SetGravity(c.gravity);
        Frame();
        EXPECT_EQ(controller->orientation(), c.orientation) << c.gravity.ToString();
    }
    // Only the landscape-left entry applied: tall, rotated and placed.
    EXPECT_EQ(rect->sizeDelta(), Vector2(100, 300));
    EXPECT_EQ(rect->anchoredPosition(), Vector2(5, 6));
    EXPECT_NEAR(rect->localEulerAngles().z, 90.0f, 1e-3f);

    // Read before the component is added, because enabling it changes the screen's orientation.
    ScreenOrientation before = Screen::orientation();
    auto* rotation = panel->AddComponent<AutoScreenOrientationController>();
    rotation->autorotateToPortraitUpsideDown = false;
    // The field was changed after the component had been added, so it is switched off and on to
    // apply the new value to the screen. Switching it off again must restore both the orientation
    // and the upside-down flag.
    rotation->SetEnabled(false);
    rotation->SetEnabled(true);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::AutoRotation);
    EXPECT_FALSE(Screen::autorotateToPortraitUpsideDown());
    rotation->SetEnabled(false);
    EXPECT_EQ(Screen::orientation(), before);
    EXPECT_TRUE(Screen::autorotateToPortraitUpsideDown());
    EXPECT_THAT(m_Errors, IsEmpty());
}

} // namespace
} // namespace Vantor
