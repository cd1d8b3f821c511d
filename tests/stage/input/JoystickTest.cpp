/*
 * Drives on-screen sticks and button pads with simulated fingers and checks the virtual axes,
 * thumb positions and events that come out. Touches go into InputManager, from C++ or from a Lua
 * script, and a following Frame() lets the controls react before a test reads anything. The
 * fixture builds the canvas, event system and Lua state that the tests share. Canvas positions
 * count from the centre and touches from the screen's lower left corner, so the canvas point
 * (-100, 0) is touched at (60, 120).
 */
#include <gmock/gmock.h>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/input/InputSource.h"
#include "engine/scene/GameObject.h"
#include "engine/script/LuaState.h"
#include "stage/input/InputManager.h"
#include "stage/input/Joystick.h"
#include "stage/input/ScreenTouch.h"
#include "stage/input/StageInputTypes.h"
#include "support/gfx/DrawingTest.h"

namespace Vantor {
namespace {

using testing::IsEmpty;

/// A 320 x 240 screen: a stick of 60 x 60 on the left half of the canvas and a pad's right
/// button on the right half, driven by simulated fingers.
class Joysticks : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        RegisterStageInputTypes();
        // The source is a member of the fixture, so TearDown has to unset it before the fixture is
        // destroyed.
        Input::SetSource(&m_Input);
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        m_Canvas = Element("Canvas", nullptr);
        m_Canvas->AddComponent<Canvas>();
        m_Canvas->AddComponent<GraphicRaycaster>();
        // The listener captures `this`; the id is kept so that TearDown can remove it while
        // m_Errors still exists.
        m_LogId =
            Log::AddListener([this](std::string_view message, std::string_view, LogType type) {
                if (type == LogType::Error || type == LogType::Exception) {
                    m_Errors.emplace_back(message);
                }
            });
        InputManager::instance();
        ScreenTouch::instance();
        m_Lua.Create();
    }
    void TearDown() override {
        m_Lua.Close();
        Log::RemoveListener(m_LogId);
        InputManager::ResetVirtualTouch();
        Input::SetSource(nullptr);
        DrawingTest::TearDown();
    }

    // Gives a plain pointer while the local reference ends here, so callers rely on the engine
    // keeping the object alive. The RectTransform has to be added here because Box casts
    // transform() to it unchecked.
    GameObject* Element(const char* name, Transform* parent) {
        Ref<GameObject> object = GameObject::Create(name);
        object->AddComponent<RectTransform>();
        object->SetLayer(LayerMask::NameToLayer("UI"));
        if (parent) {
            object->transform()->SetParent(parent, false);
        }
        return object.Get();
    }
    RectTransform* Box(const char* name, Transform* parent, Vector2 size, Vector2 at) {
        GameObject* object = Element(name, parent);
        auto* rect = static_cast<RectTransform*>(object->transform());
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(at);
        object->AddComponent<Image>();
        return rect;
    }
    /// A stick at the canvas point `at`, made inactive so that its fields are set before its
    /// creation hook.
    Joystick* Stick(JoystickType type, Vector2 at) {
        RectTransform* rect = Box("stick", m_Canvas->transform(), {60, 60}, at);
        rect->gameObject()->SetActive(false);
        auto* stick = rect->gameObject()->AddComponent<Joystick>();
        stick->joystickType = type;
        stick->joystickArea = JoystickArea::Left;
        stick->thumb = Box("thumb", rect, {20, 20}, {0, 0});
        // Touches on the knob belong to the stick.
        Image* knob = stick->thumb->gameObject()->GetComponent<Image>();
        knob->SetRaycastTarget(false);
        knob->SetColor({0.9f, 0.2f, 0.1f, 1.0f});
        rect->gameObject()->GetComponent<Image>()->SetColor({0.4f, 0.4f, 0.45f, 1.0f});
        // Activation comes after the type, area and thumb are set, and the frame after it lets the
        // stick start up before a test touches it.
        rect->gameObject()->SetActive(true);
        Frame();
        return stick;
    }
    // Sets one finger's state for the coming frame. The tests send a resting finger again as
    // Stationary before each Frame() for as long as it is held.
    void Touch(int finger, TouchPhase phase, Vector2 at) {
        InputManager::SetTouch(at, phase, finger);
    }
    // Gives the chunk's first result as text, or an empty string when the chunk returns nothing.
    // Globals set by one chunk are there for the next, since the calls share one Lua state.
    std::string Run(const std::string& source) {
        auto results = m_Lua.Run(source, "=test");
        return results.empty() ? "" : results[0].ToString();
    }

    // Nothing is pushed into this queue here; the fingers reach the controls through
    // InputManager::SetTouch instead.
    QueuedInputSource m_Input;
    GameObject* m_Canvas = nullptr;
    LuaState m_Lua;
    std::vector<std::string> m_Errors;
    int m_LogId = 0;
};

TEST_F(Joysticks, OneFingerDrivesTheStickWhileASecondHoldsAButton) {
    Stick(JoystickType::Static, {-100, 0});
    RectTransform* right = Box("right", m_Canvas->transform(), {60, 60}, {100, 0});
    right->gameObject()->SetActive(false);
    auto* pad = right->gameObject()->AddComponent<BtnJoystick>();
    // Without names of its own the pad would drive "Horizontal", as the next test shows, and the
    // button would mix with the stick's axes.
    pad->horizontalAxisName = "PadX";
    pad->verticalAxisName = "PadY";
    pad->buttonRight = right;
    right->gameObject()->SetActive(true);
    Frame();

    // `stick`, `heard` and `axes` are left global on purpose, because the later chunks use them.
    // The script itself puts the first finger down on the stick's centre, which also covers
    // SetTouch as called from Lua.
    Run(R"lua(
        stick = GameObject.Find("stick"):GetComponent(Joystick)
        heard = {}
        stick.onTouchStart:Add(function() heard[#heard + 1] = "start" end)
        stick.onTouchUp:Add(function() heard[#heard + 1] = "up" end)
        function axes()
            return string.format("%g %g %g", InputManager.GetAxis("Horizontal"),
                InputManager.GetAxis("Vertical"), InputManager.VirtualAxisReference("PadX").GetValue)
        end
        InputManager.SetTouch(Vector2(60, 120), TouchPhase.Began, 0)
    )lua");
    Frame();
    EXPECT_EQ(Run("return tostring(stick:IsInUse()) .. ' ' .. table.concat(heard, ',')"),
              "true start");

    // The stick's finger drags while the second finger comes down on the button and stays.
    Touch(0, TouchPhase::Moved, {80, 120});
    Touch(1, TouchPhase::Began, {260, 120});
    Frame();
    // The offset from the centre (60, 120) is (20.7, -10.2), and the axes are expected to read 20
    // and -11: rounded down, not toward zero, which would give -10. The button still reads 0
    // because it has not been held long enough.
    Touch(0, TouchPhase::Moved, {80.7f, 109.8f});
    Touch(1, TouchPhase::Stationary, {260, 120});
    Frame();
    EXPECT_EQ(Run("return axes()"), "20 -11 0");
    // Thirty frames take the button past its long-tap time, so PadX becomes 1. The stick's offset
    // of 140 is cut to its radius meanwhile.
    for (int frame = 0; frame < 30; ++frame) {
        Touch(0, TouchPhase::Moved, {200, 120}); // Far past the radius: 30 to the right.
        Touch(1, TouchPhase::Stationary, {260, 120});
        Frame();
    }
    EXPECT_EQ(Run("return axes()"), "30 0 1");
    EXPECT_EQ(Run("return tostring(stick:GetThumbPosition())"), "(30.00, 0.00)");
    if (Display::EnsureContext()) {
        // The knob sits on the stick's right edge; the held button is white on the right.
        SavePicture("joystick-held");
        // The stick spans x 30 to 90. With its centre at 60 + 30 = 90, the knob of width 20 covers
        // 80 to 100, so x 90 shows the knob and x 45 the bare stick.
        EXPECT_TRUE(Near(Pixel(90, 120), Color(0.9f, 0.2f, 0.1f, 1.0f), 0.05f));
        EXPECT_TRUE(Near(Pixel(45, 120), Color(0.4f, 0.4f, 0.45f, 1.0f), 0.05f));
    }

    Touch(0, TouchPhase::Ended, {200, 120});
    Touch(1, TouchPhase::Stationary, {260, 120});
    Frame();
    // Lifting finger 0 clears the stick's axes alone; the button stays at 1 until finger 1 lifts.
    // No "move" is listed because the script did not listen for it.
    EXPECT_EQ(Run("return axes() .. ' ' .. table.concat(heard, ',')"), "0 0 1 start,up");
    Touch(1, TouchPhase::Ended, {260, 120});
    Frame();
    EXPECT_EQ(Run("return axes()"), "0 0 0");
    EXPECT_THAT(m_Errors, IsEmpty());
}

TEST_F(Joysticks, AHeldButtonThatMovesIsReleased) {
    RectTransform* right = Box("right", m_Canvas->transform(), {60, 60}, {100, 0});
    right->gameObject()->SetActive(false);
    auto* pad = right->gameObject()->AddComponent<BtnJoystick>();
    pad->buttonRight = right;
    right->gameObject()->SetActive(true);
    Frame();
    // The pad keeps its default axis name here. The lookup follows the frame in which the pad
    // became active, and the assertion stops the test before a null axis is read.
    VirtualAxis* axis = InputManager::VirtualAxisReference("Horizontal");
    ASSERT_NE(axis, nullptr);

    Touch(0, TouchPhase::Began, {260, 120});
    Frame();
    Touch(0, TouchPhase::Stationary, {260, 120});
    Frame();
    EXPECT_EQ(axis->GetValue(), 0.0f); // Shorter than the long-tap time.
    for (int frame = 0; frame < 30; ++frame) {
        Touch(0, TouchPhase::Stationary, {260, 120});
        Frame();
    }
    EXPECT_EQ(axis->GetValue(), 1.0f);
    // The button spans x 230 to 290, so at 280 the finger has moved but is still over it. The axis
    // is read once the finger has lifted as well.
    Touch(0, TouchPhase::Moved, {280, 120});
    Frame();
    Touch(0, TouchPhase::Ended, {280, 120});
    Frame();
    EXPECT_EQ(axis->GetValue(), 0.0f);
}

TEST_F(Joysticks, ADynamicStickComesDownOnlyInItsArea) {
    // `follows` tells whether the stick takes the finger, and `placed` is where the stick then
    // stands on the canvas. For the touch at (60, 60) that is (60 - 160, 60 - 120) = (-100, -60).
    struct Case {
        Vector2 at;
        bool follows;
        Vector2 placed;
    };
    const Case cases[] = {
        {{250, 60}, false, {0, 0}},    // The right half of the canvas.
        {{60, 60}, true, {-100, -60}}, // The left half: the stick jumps there.
    };
    Joystick* stick = Stick(JoystickType::Dynamic, {0, 0});
    // The dynamic stick takes touches on its own object, here as large as the canvas.
    static_cast<RectTransform*>(stick->transform())->SetSizeDelta({320, 240});
    Frame();
    for (const Case& c : cases) {
        Touch(0, TouchPhase::Began, c.at);
        Frame();
        auto* rect = static_cast<RectTransform*>(stick->transform());
        EXPECT_EQ(stick->IsInUse(), c.follows);
        EXPECT_EQ(rect->anchoredPosition(), c.placed);
        Touch(0, TouchPhase::Ended, c.at);
        Frame();
        // Clears the finger's state so that the next case starts with a fresh touch.
        InputManager::ResetVirtualTouch();
        Frame();
        EXPECT_EQ(rect->anchoredPosition(), Vector2(0, 0)); // Back home after the release.
    }
}

TEST_F(Joysticks, AnIdleStickMirrorsItsAxes) {
    Joystick* stick = Stick(JoystickType::Static, {-100, 0});
    std::vector<std::string> heard;
    stick->onTouchStart.Add([&] { heard.push_back("start"); });
    stick->onTouchMove.Add([&] { heard.push_back("move"); });
    stick->onTouchUp.Add([&] { heard.push_back("up"); });
    // No finger is involved: the axis is set from outside and the thumb has to follow. The value
    // counts as a fraction of the radius here, 0.5 * 30 = 15, while a dragged stick reports the
    // offset itself, up to 30.
    InputManager::VirtualAxisReference("Horizontal")->Update(0.5f);
    Frame();
    EXPECT_EQ(stick->thumb->anchoredPosition(), Vector2(15, 0)); // Radius 30.
    // A second frame at an unchanged value, here and again after the return to 0, would show up as
    // a repeated event in `heard`; each event is expected once.
    Frame();
    InputManager::VirtualAxisReference("Horizontal")->Update(0.0f);
    Frame();
    Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "move", "up"}));
    EXPECT_EQ(stick->thumb->anchoredPosition(), Vector2(0, 0));
    Object::DestroyImmediate(stick->gameObject()); // Before the listeners' captures go.
}

// Both sticks use the default axis names. Destroying the one that came second must not take the
// axes from the first; they go when the first, which was there before it, is destroyed.
TEST_F(Joysticks, ASecondStickAdoptsTheAxesAndLeavesThem) {
    Joystick* first = Stick(JoystickType::Static, {-100, 0});
    Joystick* second = Stick(JoystickType::Static, {-100, 50});
    EXPECT_TRUE(InputManager::AxisExists("Horizontal"));
    Object::DestroyImmediate(second->gameObject());
    EXPECT_TRUE(InputManager::AxisExists("Horizontal"));
    Object::DestroyImmediate(first->gameObject());
    EXPECT_FALSE(InputManager::AxisExists("Horizontal"));
}

} // namespace
} // namespace Vantor
