/*
 * Drives the overlay from Lua. The fixture registers the overlay types before it creates the Lua
 * state, and feeds input from a queue. One test sweeps the overlay's script members with junk
 * arguments and then checks that drawing still works; the other runs a script that adds a drawing
 * handler, taps its button and inspects the pixels.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/gfx/RenderTexture.h"
#include "engine/input/Input.h"
#include "engine/input/InputSource.h"
#include "engine/overlay/GUI.h"
#include "engine/overlay/GUILayout.h"
#include "engine/overlay/OverlayTypes.h"
#include "engine/reflect/Registry.h"
#include "engine/script/LuaState.h"
#include "support/gfx/DrawingTest.h"
#include "support/script/ScriptSweep.h"

namespace Vantor {
namespace {

class OverlayScript : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        RegisterOverlayTypes();
        GUI::Install();
        Input::SetSource(&m_Input);
        m_State.Create();
    }
    void TearDown() override {
        // Handlers added by a script are Lua functions, so they are dropped before the state they
        // belong to is closed.
        GUI::drawing.Clear();
        m_State.Close();
        // The source is a member of this fixture, so Input must let go of its address before the
        // fixture is destroyed.
        Input::SetSource(nullptr);
        DrawingTest::TearDown();
    }

    QueuedInputSource m_Input;
    LuaState m_State;
};

bool IsOverlayType(const TypeInfo& type) {
    for (const char* name :
         {"GUI", "GUILayout", "GUIStyle", "GUIStyleState", "GUISkin", "GUILayoutOption"}) {
        if (type.Name() == name) {
            return true;
        }
    }
    return false;
}

TEST_F(OverlayScript, EveryMemberSurvivesJunkArguments) {
    ScriptSweepResult result = SweepScriptApi(m_State, IsOverlayType);
    EXPECT_GT(result.calls, 200);
    EXPECT_THAT(result.failures, testing::IsEmpty());
    EXPECT_TRUE(m_State.IsOpen());
    // The overlay still draws after the sweep's junk.
    GUI::SetSkin(nullptr);
    GUI::SetTargetTexture(nullptr);
    GUI::SetColor(Color::white);
    GUI::SetEnabled(true);
    int drawn = 0;
    GUI::drawing.Add([&] {
        GUILayout::Label("still here");
        ++drawn;
    });
    Frame();
    // With no input waiting, a frame calls the handler twice: once to lay out and once to repaint.
    EXPECT_EQ(drawn, 2);
}

TEST_F(OverlayScript, ScriptsDrawAndHearPresses) {
    VANTOR_NEED_DRAWING();
    m_State.Run(R"lua(
        presses = 0
        local style = GUIStyle(GUI.skin.button)
        style.fontSize = 20
        style.normal.textColor = Color(1, 1, 0, 1)
        scroll = Vector2(0, 0)
        GUI.drawing:Add(function()
            GUILayout.BeginArea(Rect(0, 0, 200, 200))
            scroll = GUILayout.BeginScrollView(scroll, nil, {GUILayout.MaxHeight(150)})
            if GUILayout.Button("Lua", style, {GUILayout.Height(40)}) then
                presses = presses + 1
            end
            GUILayout.EndScrollView()
            GUILayout.EndArea()
        end)
    )lua",
                "draw");
    float height = GUI::screenSize().y;
    // Input counts y from the bottom, so height - 20 is 20 pixels below the top, halfway down the
    // 40-pixel button.
    m_Input.Push(InputEvent::MouseMove({30, height - 20}));
    m_Input.Push(InputEvent::MouseDown(0, {30, height - 20}));
    Frame();
    m_Input.Push(InputEvent::MouseUp(0, {30, height - 20}));
    Frame();
    // The handler runs several times in these two frames, yet the button may report the press in
    // just one of those calls.
    EXPECT_EQ(ScriptCast<int>(m_State.Run("return presses", "read").at(0)), 1);
    // Away from the button, which shows its normal state: the script's yellow text.
    m_Input.Push(InputEvent::MouseMove({300, 10}));
    Frame();
    SavePicture("overlay-script");
    int yellow = 0;
    for (int x = 0; x < 200; ++x) {
        for (int y = 0; y < 45; ++y) {
            // Pixel counts rows from the bottom too, so y = 0 here reads the top row of the
            // screen.
            Color c = Pixel(x, static_cast<int>(height) - 1 - y);
            yellow += c.r > 0.8f && c.g > 0.8f && c.b < 0.3f ? 1 : 0;
        }
    }
    EXPECT_GT(yellow, 10);
}

} // namespace
} // namespace Vantor
