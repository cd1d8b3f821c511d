/*
 * Tests the components that change a UIText on the same object: cutting to a width, spreading
 * characters, vertical columns, a typewriter reveal and a size limit. Most tests make a label with
 * NewText, add one effect and then read back the text, the mesh or the rectangle. Mesh checks call
 * UpdateGeometryNow first, because the vertices are what the effect moves. Widths are measured
 * from the default font at size 20, the size NewText sets, so no glyph width is written into the
 * tests.
 */
#include "UITest.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Layout.h"
#include "engine/core/Text.h"
#include "engine/text/Font.h"
#include "ui/TextEffects.h"
#include "ui/UIText.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TextEffectTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        canvas = OverlayCanvas();
    }

    UIText* NewText(const std::string& value, Vector2 size = {200, 60}, Vector2 at = {0, 0}) {
        Ref<GameObject> object = Element("Label", canvas->transform());
        RectOf(object.Get())->SetSizeDelta(size);
        RectOf(object.Get())->SetAnchoredPosition(at);
        auto* text = object->AddComponent<UIText>();
        text->SetFont(Font::GetDefault());
        text->SetFontSize(20);
        text->SetColor(Color::black);
        text->SetText(value);
        return text;
    }

    // Gives the left edge of each character, reading the mesh as four vertices a character and
    // taking the first of each four. An incomplete group at the end is left out.
    static std::vector<float> Lefts(Graphic* graphic) {
        std::vector<float> lefts;
        const auto& verts = graphic->MeshVertices();
        for (size_t i = 0; i + 4 <= verts.size(); i += 4) {
            lefts.push_back(verts[i].position.x);
        }
        return lefts;
    }

    // Measures one character at size 20. The glyph is requested before its info is read, since a
    // dynamic font knows only the characters asked for. The cast to 16 bits limits this to the
    // basic plane.
    float Advance(char32_t c) {
        Font* font = Font::GetDefault();
        std::string s = ToUtf8(std::u16string(1, static_cast<char16_t>(c)));
        font->RequestCharactersInTexture(s, 20);
        CharacterInfo info;
        font->GetCharacterInfo(static_cast<int>(c), info, 20);
        return static_cast<float>(info.advance);
    }

    Canvas* canvas = nullptr;
};

TEST_F(TextEffectTest, OmittingCutsToTheNearerSideOfTheEdge) {
    UIText* text = NewText("");
    auto* omit = text->gameObject()->AddComponent<TextOmit>();
    float a = Advance('M');
    ASSERT_GT(a, 0.0f);
    struct Case {
        float maxWidth;
        const char* expected;
    };
    // The cut falls on whichever character boundary is nearer to the width. At 2.25 advances, two
    // characters miss it by 0.25 and three by 0.75, so "MM" stays; at 0.4, nothing misses by 0.4
    // and one character by 0.6, so the result is empty.
    const Case cases[] = {{a * 2.5f, "MMM"}, // A tie keeps the character on the edge.
                          {a * 2.25f, "MM"},
                          {a * 3.0f, "MMM"},
                          {a * 0.4f, ""}};
    for (const Case& c : cases) {
        omit->maxWidth = c.maxWidth;
        EXPECT_EQ(omit->StripLength("MMM"), c.expected) << c.maxWidth;
    }
    EXPECT_EQ(omit->CalculateLength("MMM"), static_cast<int>(3 * a));
    omit->maxWidth = a * 2.25f;
    // The suffix comes on top of the width: "MM" already uses up the 2.25 advances and "..." still
    // follows. A value that fits, like the single "M" below, gets no suffix.
    omit->SetValue("MMMM", "...");
    EXPECT_EQ(text->text(), "MM...");
    omit->SetValue("M", "...");
    EXPECT_EQ(text->text(), "M");
    EXPECT_EQ(omit->GetWidth(), static_cast<int>(a));
    // A character beyond the basic plane is kept or cut whole.
    omit->maxWidth = a * 1.2f;
    EXPECT_EQ(omit->StripLength("M\xF0\xA0\x80\x80M"), "M\xF0\xA0\x80\x80");
}

TEST_F(TextEffectTest, SpacingSpreadsEveryCharacterOfShortTexts) {
    struct Case {
        const char* value;
        TextAnchor alignment;
        std::vector<float> shifts;
    };
    // The step is 8 a character, and the alignment picks which point stays put. Left aligned,
    // character i moves by 8 * i. Centred, half the total is taken off, so "ab" gets -4 and 4.
    // Right aligned, the whole total goes, so "abc" gets -16, -8 and 0.
    const Case cases[] = {
        {"ab", TextAnchor::UpperLeft, {0, 8}},
        {"ab", TextAnchor::MiddleCenter, {-4, 4}},
        {"abc", TextAnchor::LowerRight, {-16, -8, 0}},
        {"abcd", TextAnchor::UpperLeft, {0, 0, 0, 0}}, // Beyond the limit.
    };
    for (const Case& c : cases) {
        UIText* text = NewText(c.value);
        text->SetAlignment(c.alignment);
        text->UpdateGeometryNow();
        // Measured before the effect is added to the same label, so the differences hold the
        // spacing alone and not the glyph widths.
        std::vector<float> before = Lefts(text);
        text->gameObject()->AddComponent<TextSpacing>();
        text->UpdateGeometryNow();
        std::vector<float> after = Lefts(text);
        ASSERT_EQ(after.size(), c.shifts.size()) << c.value;
        for (size_t i = 0; i < after.size(); ++i) {
            EXPECT_FLOAT_EQ(after[i] - before[i], c.shifts[i]) << c.value << " " << i;
        }
    }
}

TEST_F(TextEffectTest, AVerticalLineStandsInOneColumn) {
    UIText* text = NewText("abc", {200, 100});
    auto* vertical = text->gameObject()->AddComponent<TextVertical>();
    text->UpdateGeometryNow();
    const auto& verts = text->MeshVertices();
    ASSERT_EQ(verts.size(), 12u);
    for (int i = 0; i < 3; ++i) {
        // Corners 0 and 2 of a quad lie opposite each other, so their average is the middle of the
        // character whatever its glyph size.
        Vector3 centre = (verts[i * 4].position + verts[i * 4 + 2].position) * 0.5f;
        // The rectangle reaches 100 to the right and 50 up from its middle. The column is 20 wide
        // and starts at the right edge, which puts its centre at x 90; the characters follow
        // downwards at y 40, 20 and 0.
        EXPECT_NEAR(centre.x, 100.0f - 10.0f, 0.01f) << i;
        EXPECT_NEAR(centre.y, 50.0f - 10.0f - 20.0f * static_cast<float>(i), 0.01f) << i;
    }
    EXPECT_EQ(vertical->textSpacing, 20.0f);
}

TEST_F(TextEffectTest, ATypewriterRevealsWholeCharactersAndEndsOnce) {
    UIText* text = NewText("");
    auto* show = text->gameObject()->AddComponent<TextShow>();
    std::vector<std::string> seen;
    int ended = 0;
    // The literal is split before "b" because b is a hex digit and would otherwise be read as part
    // of the \x80 escape.
    show->ShowText("a\xF0\xA0\x80\x80"
                   "b",
                   true, 0.05f, [&] { ++ended; });
    for (int i = 0; i < 20; ++i) {
        Frame();
        // Only changes are noted, so the list shows the order of the stages however many frames
        // each one lasts.
        if (seen.empty() || seen.back() != text->text()) {
            seen.push_back(text->text());
        }
    }
    EXPECT_THAT(seen, ElementsAre("", "a", "a\xF0\xA0\x80\x80",
                                  "a\xF0\xA0\x80\x80"
                                  "b"));
    EXPECT_EQ(ended, 1);
    show->ShowTextEnd();
    EXPECT_EQ(text->text(), "a\xF0\xA0\x80\x80"
                            "b")
        << "a finished reveal keeps its text";

    show->ShowText("", true, 0.0f, [&] { ++ended; });
    Frame();
    // The callbacks share one counter, so the rise from 1 to 3 covers ShowTextEnd and the empty
    // reveal together.
    EXPECT_EQ(ended, 3);
    EXPECT_EQ(text->text(), "");

    show->ShowText("long text", true, 10.0f, nullptr);
    // Drops a reveal that would take 10 seconds a step, so that nothing of "long text" shows up in
    // the text set next.
    show->Reset();
    Frame();
    show->ShowText("shown at once", false, 0.1f, [&] { ++ended; });
    EXPECT_EQ(text->text(), "shown at once");
    // Without the typewriter the text is there as soon as ShowText returns, and the count is still
    // 3 at that point.
    EXPECT_EQ(ended, 3);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(TextEffectTest, ALimitCapsTheTextAndSizesItsParent) {
    Ref<GameObject> parent = Element("Box", canvas->transform());
    UIText* text = NewText("limited", {150, 70});
    // NewText puts the label under the canvas. It moves into the box because the limit also
    // resizes the parent's rectangle.
    text->transform()->SetParent(parent->transform(), false);
    auto* layout = text->gameObject()->AddComponent<LayoutElement>();
    auto* limit = text->gameObject()->AddComponent<TextLimit>();
    limit->preferredWidth = 120;
    Frame();
    EXPECT_EQ(layout->preferredWidth(), 120.0f);
    EXPECT_EQ(layout->preferredHeight(), 50.0f);
    EXPECT_EQ(RectOf(parent.Get())->rect().size(), Vector2(160, 80));
}

TEST_F(TextEffectTest, TheEffectsDraw) {
    VANTOR_NEED_DRAWING();
    Ref<GameObject> backdrop = Element("Backdrop", canvas->transform());
    RectOf(backdrop.Get())->SetSizeDelta({320, 240});
    backdrop->AddComponent<Image>()->SetColor(Color::white);
    UIText* column = NewText("竖排文字\n第二列", {120, 200}, {-90, 0});
    column->gameObject()->AddComponent<TextVertical>();
    UIText* spaced = NewText("间距", {140, 30}, {70, 80});
    spaced->SetAlignment(TextAnchor::MiddleCenter);
    spaced->gameObject()->AddComponent<TextSpacing>()->Spacing = 20.0f;
    UIText* cut = NewText("", {140, 30}, {70, 20});
    auto* omit = cut->gameObject()->AddComponent<TextOmit>();
    omit->maxWidth = 80.0f;
    omit->SetValue("一段很长很长的文字", "…");
    UIText* typed = NewText("", {140, 30}, {70, -40});
    typed->gameObject()->AddComponent<TextShow>()->ShowText("打字机效果", true, 0.03f, nullptr);
    for (int i = 0; i < 5; ++i) {
        Frame();
    }
    SavePicture("ui-text-effects");
    // Counted in UTF-16 units, where each of the five characters is one; in UTF-8 bytes each would
    // count as three.
    EXPECT_GT(Utf16Length(typed->text()), 0);
    EXPECT_LT(Utf16Length(typed->text()), 5) << "still revealing";
    EXPECT_THAT(errors, IsEmpty());
}

} // namespace
} // namespace Vantor
