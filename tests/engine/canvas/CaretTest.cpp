/*
 * Checks an input field's caret and selection, mostly by finding coloured columns in a row of
 * screen pixels. The fixture gives the caret, the selection, the text and the field different
 * colours, so that a scan can tell them apart, and focuses the field before each test. Tests then
 * type or set positions, run frames and compare where the colours begin and end. The blinking test
 * reads the caret's state and mesh instead, so it needs no drawing.
 */
#include "ControlsTest.h"

#include "engine/canvas/InputField.h"
#include "engine/canvas/Text.h"
#include "engine/text/Font.h"

namespace Vantor {
namespace {

/// A white input field 240 x 60 in the middle of the screen (x 40 to 280, y 90 to 150) with a
/// black label over all of it, focused by a tap.
class Caret : public Controls {
protected:
    void SetUp() override {
        Controls::SetUp();
        m_Field = Control<InputField>({240, 60}, {0, 0}, "field");
        Ref<GameObject> label = Element("label", m_Field->transform());
        // Anchors at opposite corners with no extra size make the label as large as the field, so
        // its text starts near x = 40 and y = 150.
        RectOf(label.Get())->SetAnchorMin({0, 0});
        RectOf(label.Get())->SetAnchorMax({1, 1});
        RectOf(label.Get())->SetSizeDelta({0, 0});
        m_Label = label->AddComponent<Text>();
        // The label covers the whole field, and the tap below is meant for the field.
        m_Label->SetRaycastTarget(false);
        m_Label->SetColor(Color::black);
        m_Label->SetFont(Font::GetDefault());
        m_Label->SetFontSize(20);
        m_Field->SetTextComponent(m_Label);
        m_Field->customCaretColor = true;
        m_Field->caretColor = Color::red;
        m_Field->caretWidth = 3;
        // A zero rate keeps the caret on, so the pixel checks do not depend on when they are made.
        m_Field->caretBlinkRate = 0;
        m_Field->selectionColor = Color(0, 1, 0, 1);
        Frame();
        Tap({160, 120});
    }

    /// The columns of a screen row whose pixels are near a colour.
    std::vector<int> Columns(int y, Color color) {
        // Columns are gathered from left to right, so front() is the left edge of what was found
        // and back() the right.
        std::vector<int> found;
        for (int x = 40; x < 280; ++x) {
            if (Near(Pixel(x, y), color, 0.1f)) {
                found.push_back(x);
            }
        }
        return found;
    }

    /// The rightmost dark column of a screen row: the end of the drawn text.
    int TextEnd(int y) {
        // Stays -1 if the row has no dark pixel.
        int end = -1;
        for (int x = 40; x < 280; ++x) {
            // Both channels must be low: the red caret and the green selection each fail one of
            // them and are not taken for text.
            if (Pixel(x, y).r < 0.5f && Pixel(x, y).g < 0.5f) {
                end = x;
            }
        }
        return end;
    }

    InputField* m_Field = nullptr;
    Text* m_Label = nullptr;
};

TEST_F(Caret, TheCaretStandsAfterTheTypedTextAndMovesWithTheKeys) {
    VANTOR_NEED_DRAWING();
    m_Input.Push(InputEvent::Typed("Mimi"));
    Frame();
    Frame();
    int y = 150 - 12; // inside the first line
    std::string picture = SavePicture("input-caret");
    int textEnd = TextEnd(y);
    std::vector<int> caret = Columns(y, Color::red);
    ASSERT_FALSE(caret.empty()) << picture;
    EXPECT_EQ(caret.size(), 3u) << "caretWidth " << picture;
    // A glyph's last dark column need not be where its advance ends, so a few pixels of slack are
    // allowed.
    EXPECT_NEAR(caret.front(), textEnd + 1, 3) << picture;

    Key(KeyCode::Home);
    Frame();
    caret = Columns(y, Color::red);
    ASSERT_FALSE(caret.empty());
    EXPECT_LE(caret.front(), 42) << "at the start of the line";

    m_Field->DeactivateInputField();
    Frame();
    EXPECT_TRUE(Columns(y, Color::red).empty()) << "no caret without focus";
}

TEST_F(Caret, TheSelectionIsHighlightedLineByLine) {
    VANTOR_NEED_DRAWING();
    m_Field->SetLineType(InputField::LineType::MultiLineNewline);
    m_Field->SetText("wide line\nab");
    m_Field->SelectAll();
    Frame();
    Frame();
    std::string picture = SavePicture("input-selection");
    int first = 150 - 12;
    // One line lower: 138 - 20 - 3 = 115, the font size plus a little spacing.
    int second = first - m_Label->fontSize() - 3;
    std::vector<int> top = Columns(first, Color::green);
    std::vector<int> bottom = Columns(second, Color::green);
    ASSERT_FALSE(top.empty()) << picture;
    ASSERT_FALSE(bottom.empty()) << picture;
    EXPECT_LE(top.front(), 42);
    EXPECT_LE(bottom.front(), 42);
    EXPECT_GT(top.back(), bottom.back() + 20) << "each line's box ends with its text";
    EXPECT_TRUE(Columns(first, Color::red).empty()) << "no caret while selecting";

    // The second line's "b" alone.
    m_Field->SetSelectionAnchorPosition(11);
    // Positions count the line break: "wide line" takes 0 to 8, the break 9, "a" 10 and "b" 11, so
    // 11 to 12 selects "b".
    m_Field->SetSelectionFocusPosition(12);
    Frame();
    Frame();
    EXPECT_TRUE(Columns(first, Color::green).empty()) << SavePicture("input-selection-one");
    bottom = Columns(second, Color::green);
    ASSERT_FALSE(bottom.empty());
    // The highlight must leave the "a" at the start of the line uncovered.
    EXPECT_GT(bottom.front(), 45);
}

TEST_F(Caret, TheCaretBlinksAtItsRateAndShowsAgainWhenItMoves) {
    m_Field->caretBlinkRate = 2; // on for a quarter second, off for a quarter
    m_Input.Push(InputEvent::Typed("a"));
    Frame();
    ASSERT_NE(m_Field->caretGraphic(), nullptr);
    // The checks are 15 frames apart, a quarter second at 60 frames a second, so each falls in the
    // next phase.
    struct Check {
        int frame;
        bool visible;
    } checks[] = {{5, true}, {20, false}, {35, true}, {50, false}};
    // Starts at 1 for the frame that took in the typed letter, and runs on from one check to the
    // next.
    int frame = 1;
    for (const Check& check : checks) {
        for (; frame < check.frame; ++frame) {
            Frame();
        }
        EXPECT_EQ(m_Field->caretVisible(), check.visible) << "frame " << check.frame;
        // A hidden caret empties its mesh; a visible one is a single quad.
        EXPECT_EQ(m_Field->caretGraphic()->MeshVertices().size(), check.visible ? 4u : 0u);
    }
    // The last check left the caret off, so seeing it now shows that typing restarts the blink.
    m_Input.Push(InputEvent::Typed("b"));
    Frame();
    EXPECT_TRUE(m_Field->caretVisible()) << "typing shows the caret at once";
}

TEST_F(Caret, APasswordsCaretCountsItsStars) {
    VANTOR_NEED_DRAWING();
    m_Field->SetContentType(InputField::ContentType::Password);
    m_Field->SetText("\xf0\x9f\x98\x80xy"); // one character of two units, then two
    // Position 2 is after the first character and 4 at the end, so the caret stands after one star
    // and then after three.
    m_Field->SetCaretPosition(2);
    Frame();
    Frame();
    int y = 150 - 12;
    std::vector<int> caret = Columns(y, Color::red);
    ASSERT_FALSE(caret.empty()) << SavePicture("input-password-caret");
    m_Field->SetCaretPosition(4);
    Frame();
    Frame();
    std::vector<int> end = Columns(y, Color::red);
    ASSERT_FALSE(end.empty());
    int star = end.front() - caret.front();
    EXPECT_GT(star, 10) << "two stars after one";
    // Half the distance between the two carets is one star. Counting units as stars would put the
    // first caret two stars in.
    EXPECT_NEAR(caret.front() - 40, star / 2, 3) << "after the first star";
}

} // namespace
} // namespace Vantor
