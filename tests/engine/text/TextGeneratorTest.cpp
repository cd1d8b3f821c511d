/*
 * Checks text layout by its numbers alone, without drawing: quads, characters, lines and measured
 * sizes. The layout tests share a fixture with one font, one set of settings and one generator;
 * each changes the settings, calls Populate and reads the generator's results, which the next
 * Populate replaces. Characters and quads are counted by UTF-16 unit of the markup, tags included,
 * so most unit numbers in the tests come from counting through the string. The Font tests at the
 * end cover loading, fallbacks and the growth of the atlas.
 */
#include "engine/text/TextGenerator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "engine/asset/AssetImporters.h"
#include "engine/asset/AssetTypes.h"
#include "engine/core/Error.h"
#include "engine/core/Mathf.h"
#include "engine/core/Text.h"

namespace Vantor {
namespace {

/// Layout over the system's default fonts; skipped where they are not installed.
class TextLayout : public testing::Test {
protected:
    // Skipping here keeps the test body from running, so the tests of this fixture use the font
    // without checking it.
    void SetUp() override {
        m_Font = Font::GetDefault();
        if (!m_Font) {
            GTEST_SKIP() << "the system has no Noto fonts";
        }
        m_Settings.font = m_Font;
        m_Settings.fontSize = 20;
        m_Settings.generationExtents = {400.0f, 200.0f};
        // The origin is the top left corner of the box, so x grows to the right and lines further
        // down have smaller y.
        m_Settings.pivot = {0.0f, 1.0f};
    }

    /// The quad of UTF-16 unit `unit`: top left, top right, bottom right, bottom left.
    std::array<Vector3, 4> QuadOf(int unit) const {
        const auto& v = m_Generator.verts();
        // The checked access below throws for a unit whose line was cut off, since such a unit has
        // no vertices.
        auto at = static_cast<size_t>(unit) * 4;
        return {v.at(at).position, v.at(at + 1).position, v.at(at + 2).position,
                v.at(at + 3).position};
    }
    bool IsEmptyQuad(int unit) const {
        auto q = QuadOf(unit);
        // All four corners have to meet in one point; a quad with width but no height is not
        // empty.
        return q[0] == q[1] && q[1] == q[2] && q[2] == q[3];
    }

    Font* m_Font = nullptr;
    TextGenerationSettings m_Settings;
    TextGenerator m_Generator;
};

TEST_F(TextLayout, EveryUtf16UnitOfTheMarkupHasACharacterAndAQuad) {
    struct Case {
        const char* name;
        std::string text;
        bool rich;
        std::vector<int> drawn; ///< Units that draw a glyph; the others have empty quads.
    };
    // The drawn units are found by counting: in "<b>x</b>y" the tag takes 0 to 2, x is 3, the
    // closing tag takes 4 to 7 and y is 8. In the colour and size case r is 15, the two tags after
    // it take 16 to 23 and 24 to 32, and s is 33.
    const Case cases[] = {
        {"plain", "abc", true, {0, 1, 2}},
        {"a pair of surrogates: the second unit is empty",
         "a\u4E2D\U0002000Bb",
         true,
         {0, 1, 2, 4}},
        {"tags are empty quads", "<b>x</b>y", true, {3, 8}},
        {"colour and size tags", "<color=#ff0000>r</color><size=30>s</size>", true, {15, 33}},
        {"material is consumed unseen", "<material=1>m</material>", true, {12}},
        {"without rich text a tag is text", "<b>x", false, {0, 1, 2, 3}},
        {"an unopened close tag is text", "a</b>", true, {0, 1, 2, 3, 4}},
        {"line feeds and carriage returns", "a\r\nb", true, {0, 3}},
        {"a character that no font has", "a\U0001F600b", true, {0, 3}},
    };
    for (const Case& c : cases) {
        m_Settings.richText = c.rich;
        ASSERT_TRUE(m_Generator.Populate(c.text, m_Settings)) << c.name;
        // Neither bytes nor visible characters: "a\U0001F600b" is 6 bytes and 3 characters, but 4
        // units.
        int units = static_cast<int>(Utf16Length(c.text));
        EXPECT_EQ(m_Generator.characterCount(), units) << c.name;
        EXPECT_EQ(m_Generator.characterCountVisible(), units) << c.name;
        ASSERT_EQ(m_Generator.vertexCount(), units * 4) << c.name;
        for (int unit = 0; unit < units; ++unit) {
            bool expectEmpty = std::find(c.drawn.begin(), c.drawn.end(), unit) == c.drawn.end();
            EXPECT_EQ(IsEmptyQuad(unit), expectEmpty) << c.name << ", unit " << unit;
            if (expectEmpty) {
                // What draws nothing here must not move the pen either, or tags would leave gaps
                // in the text.
                EXPECT_EQ(m_Generator.characters()[static_cast<size_t>(unit)].charWidth, 0.0f)
                    << c.name << ", unit " << unit;
            }
        }
    }
}

// Code that builds triangles or looks for a corner by its number depends on this order.
TEST_F(TextLayout, QuadsRunTopLeftTopRightBottomRightBottomLeft) {
    ASSERT_TRUE(m_Generator.Populate("W", m_Settings));
    auto q = QuadOf(0);
    // Neighbouring corners share a coordinate exactly, so the quad is an upright rectangle.
    EXPECT_LT(q[0].x, q[1].x);
    EXPECT_EQ(q[0].y, q[1].y);
    EXPECT_EQ(q[1].x, q[2].x);
    EXPECT_GT(q[1].y, q[2].y);
    EXPECT_EQ(q[2].y, q[3].y);
    EXPECT_EQ(q[3].x, q[0].x);
    const auto& v = m_Generator.verts();
    EXPECT_LT(v[0].uv0.x, v[1].uv0.x);
    EXPECT_GT(v[0].uv0.y, v[3].uv0.y) << "texture rows run from the bottom";
}

TEST_F(TextLayout, AnIconPlaceholderQuadHasItsSizeAndSitsOnTheBaseline) {
    // The interface kit writes icons as a transparent quad after a 17-unit colour prefix and
    // finds the placeholder's bottom-left corner at vertex 17 * 4 + 3.
    std::string markup = "a<color=#00000000><quad size=32 x=40 y=32 width=40 height=32/></color>b";
    ASSERT_TRUE(m_Generator.Populate(markup, m_Settings));
    ASSERT_EQ(m_Generator.vertexCount(), Utf16Length(markup) * 4);
    // Unit 0 is "a" and the colour tag takes units 1 to 17, so the quad tag begins at 18. The
    // whole tag is drawn through its first unit.
    auto q = QuadOf(18);
    EXPECT_FLOAT_EQ(q[1].x - q[0].x, 40.0f);
    EXPECT_FLOAT_EQ(q[0].y - q[3].y, 32.0f);
    // (1 + 17) * 4 + 3 = 75 is the bottom left corner of unit 18, counted from the "a" before the
    // prefix.
    EXPECT_EQ(m_Generator.verts()[(1 + 17) * 4 + 3].position, q[3]);
    EXPECT_EQ(m_Generator.verts()[(1 + 17) * 4].color.a, 0) << "the colour tag applies";
    const auto& chars = m_Generator.characters();
    EXPECT_FLOAT_EQ(chars[18].charWidth, 40.0f);
    // The tags have no width, so the pen at unit 1 stands where the quad begins, and "b" follows
    // 40 further on.
    EXPECT_FLOAT_EQ(chars.back().cursorPos.x, chars[1].cursorPos.x + 40.0f)
        << "the quad advances the pen by its width";
    // A quad taller than the font raises its line by what it stands above the glyphs.
    std::string tall = "a<quad size=80 width=10 height=80/>";
    ASSERT_TRUE(m_Generator.Populate(tall, m_Settings));
    Font::VerticalMetrics metrics = m_Font->Metrics(20);
    // The quad stands on the baseline, where the glyphs already reach up by the ascent. Only the
    // part above that, 80 - ascent, is added to the usual line height.
    EXPECT_EQ(m_Generator.lines()[0].height,
              Mathf::RoundToInt(metrics.lineHeight + 80.0f - metrics.ascent));
    EXPECT_FLOAT_EQ(QuadOf(1)[0].y, m_Generator.lines()[0].topY) << "its top is the line's";
}

TEST_F(TextLayout, RichTagsColourSizeAndStyleTheirRange) {
    ASSERT_TRUE(m_Generator.Populate("a<color=red>b</color><size=40>c</size><b>d</b>", m_Settings));
    // Refers to the generator's own vertices, so it is read before the next Populate replaces
    // them.
    const auto& v = m_Generator.verts();
    EXPECT_EQ(v[0].color, (Color32{255, 255, 255, 255}));
    // "<color=red>" takes units 1 to 11, which makes b unit 12.
    EXPECT_EQ(v[12 * 4].color, (Color32{255, 0, 0, 255}));
    auto height = [&](int unit) { return QuadOf(unit)[0].y - QuadOf(unit)[3].y; };
    ASSERT_TRUE(m_Generator.Populate("c<size=40>c</size>", m_Settings));
    // The second c is unit 10, after "c" and the nine units of "<size=40>". It should be about
    // twice as tall, 40 against 20; the factor of 1.6 leaves room for rounding.
    EXPECT_GT(height(10), height(0) * 1.6f);
    ASSERT_TRUE(m_Generator.Populate("l<b>l</b>", m_Settings));
    // Unit 4 is the bold l, after "l" and "<b>".
    EXPECT_GT(m_Generator.characters()[4].charWidth, m_Generator.characters()[0].charWidth);
}

TEST_F(TextLayout, WrapsAtUnicodeBreaksAndNeverAtANoBreakSpace) {
    struct Case {
        const char* name;
        std::string text;
        float width;
        std::vector<int> starts;
    };
    // The preferred widths are measured with a box of no width, so they do not depend on wrapping.
    m_Settings.generationExtents = {0.0f, 400.0f};
    float hello = m_Generator.GetPreferredWidth("hello", m_Settings);
    float bound = m_Generator.GetPreferredWidth("hello\u00A0world", m_Settings);
    // Widths are built from measured words so that the cases hold for the font in use. The space
    // stays on the line it ends, so "world" starts at 6. Three Chinese characters at size 20 take
    // 60 of the 65 units and a fourth would need 80, so the second line starts at 3.
    const Case cases[] = {
        {"at the space", "hello world", hello + 10.0f, {0, 6}},
        {"a line feed", "hi\nthere", 400.0f, {0, 3}},
        {"a no-break space binds its words", "ab hello\u00A0world", bound + 5.0f, {0, 3}},
        {"a word longer than the line is cut", "hellohello", hello + 2.0f, {0, 5}},
        {"between Chinese characters", "中文中文中文", 65.0f, {0, 3}},
    };
    for (const Case& c : cases) {
        m_Settings.generationExtents = {c.width, 400.0f};
        ASSERT_TRUE(m_Generator.Populate(c.text, m_Settings));
        std::vector<int> starts;
        for (const UILineInfo& line : m_Generator.lines()) {
            starts.push_back(line.startCharIdx);
        }
        EXPECT_EQ(starts, c.starts) << c.name;
    }
}

TEST_F(TextLayout, NineAlignmentsPlaceTheBlockInItsBox) {
    m_Settings.generationExtents = {300.0f, 120.0f};
    m_Settings.pivot = {0.5f, 0.5f};
    // The anchors are numbered row by row from the top left, so 5 is column 2 and row 1: the right
    // side, middle height.
    for (int anchor = 0; anchor < 9; ++anchor) {
        m_Settings.textAnchor = static_cast<TextAnchor>(anchor);
        ASSERT_TRUE(m_Generator.Populate("Align", m_Settings));
        Rect ink = m_Generator.rectExtents();
        int column = anchor % 3;
        int row = anchor / 3;
        float centreX = ink.x + ink.width * 0.5f;
        float centreY = ink.y + ink.height * 0.5f;
        // The pivot is the middle of the box, so its sides are at -150 and 150. The text's
        // rectangle is compared by its centre, which lies half its width in from the side it is
        // aligned to.
        const float expectX[] = {-150.0f + ink.width * 0.5f, 0.0f, 150.0f - ink.width * 0.5f};
        const float expectY[] = {60.0f - 14.0f, 0.0f, -60.0f + 14.0f};
        EXPECT_NEAR(centreX, expectX[column], 4.0f) << "anchor " << anchor;
        EXPECT_NEAR(centreY, expectY[row], 10.0f) << "anchor " << anchor;
    }
}

TEST_F(TextLayout, TruncationKeepsTheLinesThatFit) {
    float line = m_Font->Metrics(20).lineHeight;
    struct Case {
        float height;
        VerticalWrapMode mode;
        int lines;
        int visible;
    };
    // Only whole lines are kept, so room for 3.5 lines shows 3 and room for 1.5 shows 1. That one
    // line holds 2 units, the "a" and its line feed. With Overflow the height cuts nothing off.
    const Case cases[] = {
        {line * 3.5f, VerticalWrapMode::Truncate, 3, 5},
        {line * 1.5f, VerticalWrapMode::Truncate, 1, 2},
        {line * 0.5f, VerticalWrapMode::Truncate, 0, 0},
        {line * 0.5f, VerticalWrapMode::Overflow, 3, 5},
    };
    for (const Case& c : cases) {
        m_Settings.generationExtents = {300.0f, c.height};
        m_Settings.verticalOverflow = c.mode;
        ASSERT_TRUE(m_Generator.Populate("a\nb\nc", m_Settings));
        EXPECT_EQ(m_Generator.lineCount(), c.lines) << c.height;
        EXPECT_EQ(m_Generator.characterCountVisible(), c.visible) << c.height;
        // All units are still counted when lines are cut, but only the visible ones have vertices.
        // Readers of quads have to go by the visible count.
        EXPECT_EQ(m_Generator.characterCount(), 5);
        EXPECT_EQ(m_Generator.vertexCount(), c.visible * 4);
    }
}

TEST_F(TextLayout, LineSpacingSpreadsLines) {
    ASSERT_TRUE(m_Generator.Populate("a\nb", m_Settings));
    // Tops are subtracted first minus second, because y falls from line to line.
    float single = m_Generator.lines()[0].topY - m_Generator.lines()[1].topY;
    m_Settings.lineSpacing = 2.0f;
    ASSERT_TRUE(m_Generator.Populate("a\nb", m_Settings));
    float twice = m_Generator.lines()[0].topY - m_Generator.lines()[1].topY;
    EXPECT_FLOAT_EQ(twice, single * 2.0f);
    // Spacing widens the step between lines and not the last line itself: one step of two singles
    // plus one single line makes three.
    EXPECT_NEAR(m_Generator.GetPreferredHeight("a\nb", m_Settings), single * 3.0f, 0.01f);
}

TEST_F(TextLayout, BestFitTakesTheLargestSizeThatFits) {
    m_Settings.resizeTextForBestFit = true;
    m_Settings.resizeTextMinSize = 8;
    m_Settings.resizeTextMaxSize = 80;
    std::string text = "The quick brown fox jumps over the lazy dog";
    m_Settings.generationExtents = {200.0f, 60.0f};
    ASSERT_TRUE(m_Generator.Populate(text, m_Settings));
    int small = m_Generator.fontSizeUsedForBestFit();
    // Nothing is cut off at the chosen size, which is what fitting means here.
    EXPECT_EQ(m_Generator.characterCountVisible(), m_Generator.characterCount());
    m_Settings.generationExtents = {400.0f, 200.0f};
    ASSERT_TRUE(m_Generator.Populate(text, m_Settings));
    int large = m_Generator.fontSizeUsedForBestFit();
    EXPECT_GT(large, small);
    EXPECT_LE(large, 80);
    EXPECT_EQ(m_Generator.characterCountVisible(), m_Generator.characterCount());
    // One size larger no longer fits.
    TextGenerationSettings fixed = m_Settings;
    fixed.resizeTextForBestFit = false;
    // This holds only if the box, and not the upper limit of 80, stopped the search; with a larger
    // box size 81 might fit as well.
    fixed.fontSize = large + 1;
    // A generator of its own, with best fit off, lays the text out at exactly this size.
    TextGenerator check;
    ASSERT_TRUE(check.Populate(text, fixed));
    EXPECT_LT(check.characterCountVisible(), check.characterCount());
}

TEST_F(TextLayout, PreferredSizesMeasureTheText) {
    float one = m_Generator.GetPreferredWidth("ab", m_Settings);
    float two = m_Generator.GetPreferredWidth("abab", m_Settings);
    EXPECT_GT(one, 10.0f);
    // Twice the text is about twice the width; the slack covers rounding and the spacing where the
    // two halves meet.
    EXPECT_NEAR(two, one * 2.0f, 1.5f);
    EXPECT_NEAR(m_Generator.GetPreferredWidth("ab  ", m_Settings), one, 0.01f)
        << "trailing spaces hang";
    m_Settings.scaleFactor = 2.0f;
    // The scale enlarges the measured result itself, so a caller working in unscaled units has to
    // divide by it.
    EXPECT_NEAR(m_Generator.GetPreferredWidth("ab", m_Settings), one * 2.0f, 1.0f)
        << "in pixels of the scale";
}

TEST_F(TextLayout, ChineseAndKoreanComeFromTheFallbacks) {
    ASSERT_TRUE(m_Generator.Populate("A中한", m_Settings));
    // Member 0 is the font itself and higher numbers are its fallbacks, so the Latin letter comes
    // from the font and the other two do not.
    EXPECT_EQ(m_Font->FindMember(U'A'), 0);
    EXPECT_GT(m_Font->FindMember(U'中'), 0);
    EXPECT_GT(m_Font->FindMember(U'한'), 0);
    for (const UICharInfo& info : m_Generator.characters()) {
        EXPECT_GT(info.charWidth, 5.0f);
    }
    EXPECT_TRUE(m_Font->HasCharacter("한"));
    // The string form above and this code point form ask the same question, fallbacks included.
    EXPECT_FALSE(m_Font->HasCharacter(0xE000)) << "a private-use code point";
    ASSERT_TRUE(m_Generator.Populate("a\uE000b", m_Settings));
    EXPECT_EQ(m_Generator.characters()[1].charWidth, 0.0f) << "a missing glyph takes no room";
}

// Populate keeps its last layout and does new work only when the text or a setting differs. The
// counter shows which calls really laid out.
TEST_F(TextLayout, TheSameTextIsNotLaidOutTwice) {
    ASSERT_TRUE(m_Generator.Populate("same", m_Settings));
    int before = m_Generator.layoutCount();
    ASSERT_TRUE(m_Generator.Populate("same", m_Settings));
    EXPECT_EQ(m_Generator.layoutCount(), before);
    // Even a setting that moves no glyph counts as a change, since the colours are stored in the
    // vertices.
    m_Settings.color = Color::red;
    ASSERT_TRUE(m_Generator.Populate("same", m_Settings));
    EXPECT_EQ(m_Generator.layoutCount(), before + 1);
    // Drops the kept layout, so the next call works again although neither the text nor the
    // settings changed.
    m_Generator.Invalidate();
    ASSERT_TRUE(m_Generator.Populate("same", m_Settings));
    EXPECT_EQ(m_Generator.layoutCount(), before + 2);
}

TEST_F(TextLayout, StylesDrawDifferentGlyphs) {
    // Returns a value, so it has to use EXPECT: the ASSERT macros can only leave a function that
    // returns nothing. The style it sets stays in the settings until the next call.
    auto inkWidth = [&](FontStyle style) {
        m_Settings.fontStyle = style;
        EXPECT_TRUE(m_Generator.Populate("H", m_Settings));
        return m_Generator.rectExtents().width;
    };
    float normal = inkWidth(FontStyle::Normal);
    EXPECT_GT(inkWidth(FontStyle::Bold), normal);
    EXPECT_GT(inkWidth(FontStyle::Italic), normal);
    // The rim adds to both sides of the letter, hence the larger margin.
    EXPECT_GT(inkWidth(FontStyle::Outline), normal + 1.5f);
}

TEST_F(TextLayout, HostileMarkupAndSettingsStillLayOut) {
    // The length is given for the text with a zero byte, because it would otherwise end after the
    // "a".
    const std::string texts[] = {
        "<size=99999>huge</size>", "<size=-5>x</size><color=nonsense>y</color><quad size=abc/>",
        std::string("a\0b", 3),    "\xff\xfe broken UTF-8 \xc3",
        std::string(5000, 'w'),    "<b><i><b><i>deep</i></b>",
    };
    // Every value here is out of range or contradicts another, such as a smallest size of 500 with
    // a largest of -4. Populate still has to return true.
    TextGenerationSettings odd = m_Settings;
    odd.lineSpacing = std::numeric_limits<float>::quiet_NaN();
    odd.scaleFactor = -3.0f;
    odd.generationExtents = {std::numeric_limits<float>::infinity(), -10.0f};
    odd.textAnchor = static_cast<TextAnchor>(99);
    odd.fontStyle = static_cast<FontStyle>(77);
    odd.resizeTextForBestFit = true;
    odd.resizeTextMinSize = 500;
    odd.resizeTextMaxSize = -4;
    for (const std::string& text : texts) {
        for (const TextGenerationSettings* settings : {&m_Settings, &odd}) {
            ASSERT_TRUE(m_Generator.Populate(text, *settings));
            // Broken UTF-8 has to be counted alike by the layout and by Utf16Length, or unit
            // numbers would no longer match the text.
            EXPECT_EQ(m_Generator.characterCount(), Utf16Length(text));
            // At most, not exactly: lines that do not fit lose their quads.
            EXPECT_LE(m_Generator.vertexCount(), m_Generator.characterCount() * 4);
        }
    }
}

TEST(Font, RejectsWhatIsNotAFont) {
    EXPECT_THROW(Font::FromBytes(SharedBytes::Adopt(std::string("not a font"))), FormatError);
    EXPECT_THROW(Font::FromFile("/no/such/font.ttf"), IOError);
    TextGenerator generator;
    // Settings that were never given a font make Populate return false and leave no vertices,
    // rather than throw.
    EXPECT_FALSE(generator.Populate("x", TextGenerationSettings{}));
    EXPECT_EQ(generator.vertexCount(), 0);
}

TEST(Font, FontFilesAreAssets) {
    RegisterAssetTypes();
    RegisterTextTypes();
    const char* path = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
    if (!std::filesystem::exists(path)) {
        GTEST_SKIP() << "the system has no Noto Sans";
    }
    // Only the name is looked at, so the path need not exist, and the ending counts in either case
    // of letters.
    EXPECT_EQ(AssetImporters::TypeNameForPath("ui/fonts/Title.TTF"), "Font");
    EXPECT_EQ(AssetImporters::TypeNameForPath("ui/fonts/cjk.ttc"), "Font");
    const AssetImporter* importer = AssetImporters::Find("Font");
    ASSERT_NE(importer, nullptr);
    // A font inside a larger stored range: only its own bytes are read.
    std::ifstream file(path, std::ios::binary);
    // Sixteen filler bytes come first, so the font starts at offset 16 and an importer that read
    // the storage from its beginning would find no font.
    std::vector<uint8_t> bundle(16, 0xAB);
    bundle.insert(bundle.end(), std::istreambuf_iterator<char>(file), {});
    Ref<SharedBytes> storage = SharedBytes::Adopt(std::move(bundle));
    AssetSource source;
    source.path = "ui/fonts/body.ttf";
    source.name = "body";
    source.typeName = "Font";
    source.storage = storage;
    // A view into the storage, not a copy, which is why the source carries the storage along with
    // it.
    source.bytes = storage->Bytes().subspan(16);
    auto font = DynamicRefCast<Font>((*importer)(source));
    ASSERT_TRUE(font);
    EXPECT_EQ(font->name, "body");
    EXPECT_EQ(font->familyName(), "Noto Sans");
    EXPECT_TRUE(font->HasCharacter(U'A'));
    // Loaded alone, without fallbacks, this font has no Chinese, unlike the default font in the
    // tests above.
    EXPECT_FALSE(font->HasCharacter(U'中'));
    // Now the view holds nothing but the filler, while a whole font still lies behind it in the
    // storage.
    source.bytes = storage->Bytes().first(16);
    EXPECT_THROW((*importer)(source), FormatError);
}

TEST(Font, FallbacksCannotLeadBackToTheFont) {
    auto a = MakeRef<Font>();
    auto b = MakeRef<Font>();
    // The first link, from b to a, is allowed. Linking a to b would then close a circle in which
    // the search for a character might never end, and a font as its own fallback is the shortest
    // such circle.
    b->SetFallbackFonts({a});
    EXPECT_THROW(a->SetFallbackFonts({b}), ArgumentError);
    EXPECT_THROW(a->SetFallbackFonts({a}), ArgumentError);
}

TEST(Font, TheAtlasGrowsAndSaysSo) {
    Font* font = Font::GetDefault();
    if (!font) {
        GTEST_SKIP() << "the system has no Noto fonts";
    }
    // A font of its own, so its atlas starts out small however many glyphs earlier tests have put
    // into the default font.
    Ref<Font> own = Font::CreateDynamicFontFromOSFont({"Noto Sans CJK SC"}, 16);
    ASSERT_TRUE(own);
    int rebuilt = 0;
    Font* seen = nullptr;
    // The event is shared by all fonts and passes the one that changed, so the handler notes which
    // it was.
    auto handler = Callback<void(Font*)>([&](Font* f) {
        ++rebuilt;
        seen = f;
    });
    Font::textureRebuilt.Add(handler);
    int startWidth = own->texture()->width();
    own->RequestCharactersInTexture("中文字体测试", 40);
    CharacterInfo info;
    ASSERT_TRUE(own->GetCharacterInfo(U'中', info, 40));
    // Copied, because `info` is filled in again once the atlas has grown.
    Vector2 before = info.uvTopRight;
    std::string many;
    // 400 characters at size 40 are meant to outgrow the first texture. The range includes U+4E2D,
    // the character that is compared before and after.
    for (char32_t c = 0x4E00; c < 0x4E00 + 400; ++c) {
        AppendUtf8(many, c);
    }
    own->RequestCharactersInTexture(many, 40);
    // The handler refers to local variables, so it has to be removed before they go out of scope.
    Font::textureRebuilt.Remove(handler);
    EXPECT_GT(own->texture()->width(), startWidth);
    EXPECT_GE(rebuilt, 1);
    EXPECT_EQ(seen, own.Get());
    ASSERT_TRUE(own->GetCharacterInfo(U'中', info, 40));
    // Coordinates are fractions of the texture, so they change with its size even when the glyph
    // stays put: pixel 100 is 0.2 of a width of 500 but 0.1 of 1000.
    EXPECT_NE(info.uvTopRight, before) << "coordinates follow the larger texture";
    EXPECT_GT(info.advance, 30);
    EXPECT_FALSE(own->GetCharacterInfo(U'中', info, 41)) << "not requested at that size";

    // A listener that lays out again, the generator that grew the atlas among others, hears of
    // the change only once that layout is complete.
    TextGenerator generator;
    TextGenerationSettings settings;
    settings.font = own;
    settings.fontSize = 40;
    // Room for everything: 1500 characters at 40 units make about 15 lines of 100.
    settings.generationExtents = {4000.0f, 4000.0f};
    int heard = 0;
    auto relayout = Callback<void(Font*)>([&](Font*) {
        ++heard;
        // Fails if the event arrives in the middle of a layout, when the vertices and the visible
        // count do not match yet.
        EXPECT_EQ(generator.vertexCount(), generator.characterCountVisible() * 4);
        // Calls the generator again from inside its own Populate, so this layout replaces the one
        // that caused the event.
        generator.Populate("again", settings);
    });
    Font::textureRebuilt.Add(relayout);
    std::string more;
    for (char32_t c = 0x5000; c < 0x5000 + 1500; ++c) {
        AppendUtf8(more, c);
    }
    EXPECT_TRUE(generator.Populate(more, settings));
    Font::textureRebuilt.Remove(relayout);
    EXPECT_GE(heard, 1);
    // The generator ends up with the listener's text, "again", and not with the 1500 characters of
    // the outer call: 5 units and 5 * 4 = 20 vertices.
    EXPECT_EQ(generator.characterCount(), 5);
    EXPECT_EQ(generator.vertexCount(), 20);
}

} // namespace
} // namespace Vantor
