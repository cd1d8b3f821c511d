/*
 * These tests feed synthetic events through a queue and check the state that Input reports for
 * touches, keys, text, axes and sensors. Time comes from a clock moved by hand, so ramps and tap
 * intervals are exact. An event takes effect on the next frame: a test pushes it, advances a frame
 * and then reads the state. The last test reads the same state from a Lua script and updates Input
 * directly instead of stepping the engine.
 */
#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/reflect/CoreTypes.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneTypes.h"
#include "engine/script/LuaState.h"

namespace Vantor {
namespace {

// Replaces the global clock and input source with the members below, which is why both must be
// detached before the fixture is destroyed.
class InputTest : public testing::Test {
protected:
    void SetUp() override {
        Clock::Set(&m_Clock);
        Time::Reset();
        Input::Install();
        // Input keeps its state globally, so it is reset to stop keys or touches from an earlier
        // test showing up here.
        Input::Reset();
        Input::SetSource(&m_Source);
    }
    // The engine shuts down while the manual clock is still installed. The clock is removed after
    // that, before the member it points to is gone.
    void TearDown() override {
        Input::SetSource(nullptr);
        Engine::Shutdown();
        Clock::Set(nullptr);
    }
    // The clock moves before the engine steps, so the step sees the given number of seconds as
    // having passed.
    void Frame(double seconds = 1.0 / 60.0) {
        m_Clock.Advance(seconds);
        Engine::Step();
    }
    void Push(InputEvent event) { m_Source.Push(std::move(event)); }

    ManualClock m_Clock;
    QueuedInputSource m_Source;
};

TEST_F(InputTest, TheMouseActsAsFingerZero) {
    Push(InputEvent::MouseDown(0, {10, 20}));
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetKey(KeyCode::Mouse0));

    // With no new event the finger stays down but is Stationary. The "down" query holds for one
    // frame, while the "held" query goes on.
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));

    Push(InputEvent::MouseMove({15, 28}));
    Frame();
    Touch moved = Input::GetTouch(0);
    EXPECT_EQ(moved.phase, TouchPhase::Moved);
    // The delta is the movement since the last frame, (15 - 10, 28 - 20) = (5, 8). The raw
    // position stays where the finger first went down.
    EXPECT_EQ(moved.deltaPosition, Vector2(5, 8));
    EXPECT_EQ(moved.rawPosition, Vector2(10, 20));
    EXPECT_EQ(Input::mousePosition(), Vector3(15, 28, 0));

    Push(InputEvent::MouseUp(0, {15, 28}));
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // An ended touch is still listed in the frame that reports it and disappears in the next one.
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);

    Input::SetMouseActsAsTouch(false);
    Push(InputEvent::MouseDown(0, {1, 1}));
    Frame();
    EXPECT_EQ(Input::touchCount(), 0) << "turned off";
    EXPECT_TRUE(Input::GetMouseButton(0));
}

TEST_F(InputTest, EveryPhaseIsSeenEvenWhenATapFitsInOneFrame) {
    Push(InputEvent::Touch(InputEventType::TouchDown, 3, {50, 50}));
    // Press and release arrive in the same frame, yet the release is reported one frame later so
    // that a script can see both Began and Ended.
    Push(InputEvent::Touch(InputEventType::TouchUp, 3, {50, 50}));
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TapsCloseInTimeAndPlaceCount) {
    struct Case {
        const char* name;
        double gap;
        Vector2 second;
        int expected;
    };
    // A second tap 2 pixels away after a short pause raises the count to 2. A pause of 0.6 seconds
    // or a distance of 200 pixels starts again at 1.
    const Case cases[] = {
        {"quick and close", 0.1, {102, 100}, 2},
        {"too slow", 0.6, {100, 100}, 1},
        {"too far", 0.1, {300, 100}, 1},
    };
    for (const Case& c : cases) {
        // Forgets the taps of the previous case, which could otherwise count towards this one.
        Input::Reset();
        Push(InputEvent::Touch(InputEventType::TouchDown, 1, {100, 100}));
        Frame();
        Push(InputEvent::Touch(InputEventType::TouchUp, 1, {100, 100}));
        Frame();
        // This one long frame is the pause between the taps. The frame that delivers the second
        // press adds another 1/60 second.
        Frame(c.gap);
        Push(InputEvent::Touch(InputEventType::TouchDown, 1, c.second));
        Frame();
        ASSERT_EQ(Input::touchCount(), 1) << c.name;
        EXPECT_EQ(Input::GetTouch(0).tapCount, c.expected) << c.name;
        Push(InputEvent::Touch(InputEventType::TouchUp, 1, c.second));
        // One frame reports the release and the next removes the touch, leaving none for the
        // following case.
        Frame();
        Frame();
    }
}

TEST_F(InputTest, KeysAreDownHeldAndUpByCodeAndName) {
    Push(InputEvent::KeyDown(KeyCode::LeftShift));
    Push(InputEvent::KeyDown(KeyCode::A));
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKeyDown("a"));
    EXPECT_TRUE(Input::GetKey("left shift"));
    EXPECT_TRUE(Input::anyKeyDown());
    Frame();
    EXPECT_FALSE(Input::GetKeyDown("a"));
    EXPECT_TRUE(Input::GetKey("a"));
    Push(InputEvent::KeyUp(KeyCode::A));
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
    EXPECT_FALSE(Input::GetKey("a"));
    EXPECT_THROW(Input::GetKey("no such key"), ArgumentError);
    // No key-up event is ever pushed for the shift key. Losing focus has to release it and report
    // it as up, or it would stay held.
    InputEvent lost;
    lost.type = InputEventType::FocusLost;
    Push(lost);
    Frame();
    EXPECT_FALSE(Input::GetKey("left shift")) << "losing focus lets go";
    EXPECT_TRUE(Input::GetKeyUp("left shift"));
}

TEST_F(InputTest, TypedTextAndTheImeComposition) {
    Push(InputEvent::Composition("ni", 2));
    Frame();
    EXPECT_EQ(Input::compositionString(), "ni");
    EXPECT_TRUE(Input::imeIsSelected());
    // Four events in one frame must keep their order in the string, with Backspace and Return
    // entered as the characters \b and \n.
    Push(InputEvent::Typed("你"));
    Push(InputEvent::KeyDown(KeyCode::Backspace));
    Push(InputEvent::Typed("好"));
    Push(InputEvent::KeyDown(KeyCode::Return));
    Frame();
    EXPECT_EQ(Input::inputString(), "你\b好\n");
    EXPECT_EQ(Input::compositionString(), "") << "committing ends the composition";
    Frame();
    EXPECT_EQ(Input::inputString(), "") << "only this frame's text";
    // The mode and the cursor position are passed on to the input source, so they are checked
    // there and not on Input.
    Input::SetImeCompositionMode(IMECompositionMode::Off);
    EXPECT_FALSE(m_Source.textInputActive);
    Input::SetCompositionCursorPos({30, 40});
    EXPECT_EQ(m_Source.textInputArea.position(), Vector2(30, 40));
}

TEST_F(InputTest, ButtonAxesRampAndSnap) {
    Push(InputEvent::KeyDown(KeyCode::RightArrow));
    Frame(0.1);
    // After 0.1 seconds the smoothed value is 3 * 0.1 = 0.3, while the raw value jumps to 1 at
    // once.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.3f, 1e-4f) << "sensitivity 3 per second";
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    // Five more frames would bring the ramp to 0.3 + 1.5 = 1.8, so the value must stop at 1.
    for (int i = 0; i < 5; ++i) {
        Frame(0.1);
    }
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);
    Push(InputEvent::KeyUp(KeyCode::RightArrow));
    Push(InputEvent::KeyDown(KeyCode::A));
    // The opposite key resets the axis to zero before the ramp goes on, giving 0 - 0.3 = -0.3.
    // Without the snap it would only have fallen from 1 to 0.7.
    Frame(0.1);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.3f, 1e-4f) << "snaps through zero";
    EXPECT_TRUE(Input::GetButton("Fire1") == false);
    // The A key is still held here, yet the axis stays at zero in the next frame.
    Input::ResetInputAxes();
    Frame(0.1);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f) << "held keys count again once released";
    EXPECT_THROW(Input::GetAxis("Nope"), ArgumentError);
}

TEST_F(InputTest, MouseMovementAndWheelAxes) {
    // This first move only sets the starting position, so that the next one gives a known
    // difference of (40, -10).
    Push(InputEvent::MouseMove({100, 100}));
    Frame();
    Push(InputEvent::MouseMove({140, 90}));
    Push(InputEvent::Wheel({0, 2}));
    Frame();
    // Movement and wheel are scaled by 0.1: 40 becomes 4, -10 becomes -1, and 2 wheel steps become
    // 0.2.
    EXPECT_NEAR(Input::GetAxis("Mouse X"), 4.0f, 1e-4f);
    EXPECT_NEAR(Input::GetAxis("Mouse Y"), -1.0f, 1e-4f);
    EXPECT_NEAR(Input::GetAxis("Mouse ScrollWheel"), 0.2f, 1e-4f);
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 2));
}

TEST_F(InputTest, AxesComeFromASettingsTable) {
    InputAxis jump;
    jump.name = "Jump";
    jump.positiveButton = "j";
    // The given list replaces the whole table instead of adding to it, so the default axes are
    // gone afterwards.
    Input::SetAxes({jump});
    Push(InputEvent::KeyDown(KeyCode::J));
    Frame();
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
    EXPECT_THROW(Input::GetAxis("Horizontal"), ArgumentError) << "only the given axes exist";
    InputAxis broken;
    broken.name = "Broken";
    broken.positiveButton = "florp";
    // An unknown key name is refused when the table is set, not when the axis is first read.
    EXPECT_THROW(Input::SetAxes({broken}), ArgumentError);
    EXPECT_TRUE(Input::GetButton("Jump")) << "a refused table leaves the old one";
}

TEST_F(InputTest, SensorsAndSingleTouch) {
    InputEvent acceleration;
    acceleration.type = InputEventType::Acceleration;
    acceleration.vector = {0.0f, -1.0f, 0.2f};
    InputEvent orientation;
    orientation.type = InputEventType::Orientation;
    orientation.orientation = static_cast<int>(DeviceOrientation::LandscapeLeft);
    InputEvent gyro;
    gyro.type = InputEventType::Gyroscope;
    gyro.vector = {0.5f, 0.0f, 0.0f};
    Push(acceleration);
    Push(orientation);
    Push(gyro);
    Frame();
    EXPECT_EQ(Input::acceleration(), Vector3(0.0f, -1.0f, 0.2f));
    EXPECT_EQ(Input::deviceOrientation(), DeviceOrientation::LandscapeLeft);
    EXPECT_EQ(Input::gyro()->rotationRate(), Vector3(0.5f, 0.0f, 0.0f));

    // With multi-touch off the first finger is kept. One touch leaves 0 as the sole valid index,
    // so asking for index 1 throws.
    Input::SetMultiTouchEnabled(false);
    Push(InputEvent::Touch(InputEventType::TouchDown, 1, {10, 10}));
    Push(InputEvent::Touch(InputEventType::TouchDown, 2, {90, 90}));
    Frame();
    EXPECT_EQ(Input::touchCount(), 1) << "a second finger is ignored";
    EXPECT_THROW(Input::GetTouch(1), IndexError);
}

TEST(InputScripts, ScriptsReadTheInputState) {
    RegisterCoreTypes();
    RegisterSceneTypes();
    RegisterInputTypes();
    Input::Reset();
    QueuedInputSource source;
    Input::SetSource(&source);
    source.Push(InputEvent::KeyDown(KeyCode::Space));
    source.Push(InputEvent::MouseDown(0, {4, 5}));
    // No engine runs in this test, so Input is told directly to take in the queued events.
    Input::Update();
    LuaState state;
    state.Create();
    // The mouse press counts as finger 0, which gives the script one touch. A failed assert raises
    // a Lua error, and pcall turns the index error into a message the script can check.
    auto results = state.Run(R"lua(
        assert(Input.GetKeyDown("space") and Input.GetKey(KeyCode.Space))
        assert(Input.touchCount == 1)
        local touch = Input.GetTouch(0)
        assert(touch.phase == TouchPhase.Began and touch.fingerId == 0)
        local ok, message = pcall(Input.GetTouch, 5)
        assert(not ok and message:find("out of range"), message)
        return Input.mousePosition.y, Input.GetButton("Jump")
    )lua",
                             "input");
    EXPECT_EQ(ScriptCast<float>(results.at(0)), 5.0f);
    // "Jump" is true because the space key is held.
    EXPECT_TRUE(ScriptCast<bool>(results.at(1)));
    state.Close();
    // The source is a local variable, so Input has to let go of it before the test returns.
    Input::SetSource(nullptr);
}

} // namespace
} // namespace Vantor
