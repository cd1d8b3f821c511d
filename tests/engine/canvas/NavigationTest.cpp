/*
 * Key presses are queued as input events, and after each frame the name of the selected control
 * shows where the selection went. The fixture lays out a row of six buttons with one more below
 * the first, and starts with the first selected, so every arrow key acts from a known place. The
 * tests cover the choice of the next control, the repeat of a held key, submitting, and a text
 * field that keeps the keys for itself. The last test needs no scene and checks how two axis
 * values become one direction.
 */
#include "ControlsTest.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/Text.h"
#include "engine/text/Font.h"

namespace Vantor {
namespace {

/// A row of buttons 40 apart across the screen's middle, and one below the first.
class Navigating : public Controls {
protected:
    void SetUp() override {
        Controls::SetUp();
        for (int i = 0; i < 6; ++i) {
            std::string name = "row" + std::to_string(i);
            // The centres run from -100 to 100 in steps of 40, which leaves 10 between buttons 30
            // wide.
            m_Row.push_back(Control<Button>({30, 30}, {-100.0f + 40.0f * i, 0}, name.c_str()));
        }
        m_Below = Control<Button>({30, 30}, {-100, -60}, "below");
        Frame();
        m_System->SetSelectedGameObject(m_Row[0]->gameObject());
    }

    std::string Selected() const {
        GameObject* selected = m_System->currentSelectedGameObject();
        return selected ? selected->name : "";
    }

    // Only queues the event; the caller runs the frames. The key counts as held until Release is
    // queued, which the repeat test needs.
    void Hold(KeyCode key) { m_Input.Push(InputEvent::KeyDown(key)); }
    void Release(KeyCode key) { m_Input.Push(InputEvent::KeyUp(key)); }

    std::vector<Button*> m_Row;
    Button* m_Below = nullptr;
};

TEST_F(Navigating, ArrowKeysMoveTheSelectionByEachControlsNavigation) {
    Navigation vertical;
    vertical.mode = Navigation::Mode::Vertical;
    Navigation none;
    none.mode = Navigation::Mode::None;
    Navigation explicitly;
    explicitly.mode = Navigation::Mode::Explicit;
    // Only the right direction is named. It points two buttons on, past row3, so the result cannot
    // be mistaken for picking the nearest one.
    explicitly.selectOnRight = m_Row[4];
    m_Row[2]->SetNavigation(explicitly);
    m_Row[4]->SetNavigation(vertical);

    struct Step {
        KeyCode key;
        const char* selected;
    } steps[] = {
        {KeyCode::RightArrow, "row1"},
        {KeyCode::LeftArrow, "row0"},
        {KeyCode::DownArrow, "below"},
        {KeyCode::UpArrow, "row0"},
    };
    // Each step starts from where the one before it ended, so their order matters.
    for (const Step& step : steps) {
        Key(step.key);
        EXPECT_EQ(Selected(), step.selected) << static_cast<int>(step.key);
    }
    m_System->SetSelectedGameObject(m_Below->gameObject());
    m_Below->SetNavigation(none);
    Key(KeyCode::UpArrow);
    EXPECT_EQ(Selected(), "below") << "without navigation it stays";
    m_System->SetSelectedGameObject(m_Row[2]->gameObject());
    Key(KeyCode::RightArrow);
    EXPECT_EQ(Selected(), "row4") << "explicit: the control it names";
    Key(KeyCode::RightArrow);
    EXPECT_EQ(Selected(), "row4") << "vertical only";
    m_Row[5]->gameObject()->SetActive(false);
    // Goes back to the default navigation, which would otherwise look to the right. Left at
    // vertical, the selection would stay on row4 for that reason and the inactive row5 would prove
    // nothing.
    m_Row[4]->SetNavigation(Navigation{});
    Key(KeyCode::RightArrow);
    EXPECT_EQ(Selected(), "row4") << "an inactive control is never reached";
    EXPECT_EQ(m_Row[4]->currentSelectionState(), Selectable::SelectionState::Selected);
}

TEST_F(Navigating, AHeldKeyRepeatsAfterTheDelayThenAtTheRate) {
    Hold(KeyCode::RightArrow);
    Frame();
    EXPECT_EQ(Selected(), "row1");
    // The delay is half a second, then ten moves a second.
    struct Check {
        int frame;
        // The checks are 6 frames apart and expect one move each, which is ten a second at 60
        // frames a second. The half second is then 30 frames, so the first repeat falls between
        // frames 28 and 34.
        const char* selected;
    } checks[] = {{20, "row1"}, {28, "row1"}, {34, "row2"}, {40, "row3"}, {46, "row4"}};
    // Starts at 1 because the frame that took the key press has already run, and carries on from
    // one check to the next.
    int frame = 1;
    for (const Check& check : checks) {
        for (; frame < check.frame; ++frame) {
            Frame();
        }
        EXPECT_EQ(Selected(), check.selected) << "frame " << check.frame;
    }
    Release(KeyCode::RightArrow);
    // The release needs a frame of its own; with it, the next press is a new one and moves at once
    // instead of waiting for a repeat.
    Frame();
    Hold(KeyCode::RightArrow);
    Frame();
    EXPECT_EQ(Selected(), "row5") << "pressed again, it moves at once";
    Release(KeyCode::RightArrow);
    Frame();

    auto* module = m_System->gameObject()->GetComponent<StandaloneInputModule>();
    module->repeatDelay = 0.1f;
    Hold(KeyCode::LeftArrow);
    // The press moves from row5 to row4, and the repeat 0.1 seconds, or 6 frames, later moves to
    // row3. With the half-second delay eight frames would give just the first move.
    for (int i = 0; i < 8; ++i) {
        Frame();
    }
    EXPECT_EQ(Selected(), "row3") << "a shorter delay";
}

TEST_F(Navigating, ReturnSubmitsAndNavigationCanBeSwitchedOff) {
    int clicks = 0;
    m_Row[0]->onClick.Add([&] { ++clicks; });
    Key(KeyCode::Return);
    EXPECT_EQ(clicks, 1);
    // Switches off both submitting and moving: afterwards Return adds no click and the right arrow
    // leaves row0 selected.
    m_System->sendNavigationEvents = false;
    Key(KeyCode::Return);
    Key(KeyCode::RightArrow);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Selected(), "row0");
    EXPECT_THAT(m_Errors, testing::IsEmpty());
}

TEST_F(Navigating, AFocusedInputFieldKeepsTheArrowKeys) {
    auto* field = Control<InputField>({100, 30}, {0, 60}, "field");
    Ref<GameObject> label = Element("label", field->transform());
    Text* text = label->AddComponent<Text>();
    text->SetFont(Font::GetDefault());
    field->SetTextComponent(text);
    field->SetText("abc");
    Frame();
    // The field lies 60 above the screen's centre, which is (160, 120), so this tap lands in its
    // middle.
    Tap({160, 180});
    ASSERT_TRUE(field->isFocused());
    Key(KeyCode::LeftArrow);
    EXPECT_EQ(Selected(), "field");
    // Focusing had selected the whole text, so the key goes to the start, 0, and not one letter
    // back from the end, 2.
    EXPECT_EQ(field->caretPosition(), 0) << "the selection collapsed to its start";
}

TEST(MoveDirections, TheLargerAxisOutsideTheDeadZoneWins) {
    // In (-1, 0.5) x is larger, so the result is Left. A tie, as in (0.5, 0.5), goes to the
    // vertical axis, and (0.3, 0.3) is too small to count as a move.
    struct Row {
        float x, y;
        MoveDirection direction;
    } rows[] = {
        {1, 0, MoveDirection::Right},      {-1, 0.5f, MoveDirection::Left},
        {0.2f, 0.9f, MoveDirection::Up},   {0, -1, MoveDirection::Down},
        {0.3f, 0.3f, MoveDirection::None}, {0.5f, 0.5f, MoveDirection::Up},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(BaseInputModule::DetermineMoveDirection(row.x, row.y), row.direction)
            << row.x << ", " << row.y;
    }
}

} // namespace
} // namespace Vantor
