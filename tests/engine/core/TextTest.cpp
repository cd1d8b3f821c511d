/*
 * Checks the text functions, which hold strings as UTF-8 but count and cut them in UTF-16 units.
 * Emoji matter throughout, since one is four bytes but two units, so an index can fall inside it.
 * Ill-formed bytes are never refused: they count as U+FFFD, and functions that produce text write
 * that character in their place. The later tests cover splitting, joining, trimming, case and
 * ordering.
 */
#include "engine/core/Text.h"

#include <gtest/gtest.h>

#include "engine/core/Error.h"

namespace Vantor {
namespace {

using Pieces = std::vector<std::string>;

const std::string kEmoji = "\xF0\x9F\x98\x80"; // U+1F600, two UTF-16 units.
// U+FFFD, which stands in for what cannot be decoded.
const std::string kReplacement = "\xEF\xBF\xBD";

TEST(Text, CountsUtf16UnitsOfWellAndIllFormedText) {
    struct Case {
        std::string text;
        int64_t length;
        bool valid;
    };
    // For ill-formed text the length is the number of replacement characters it turns into. A
    // sequence that starts well and breaks off counts once, while bytes that can never begin a
    // valid sequence together count one by one.
    const Case cases[] = {
        {"", 0, true},
        {"abc", 3, true},
        {"\xC3\xA9", 1, true},     // é
        {"\xE4\xB8\xAD", 1, true}, // 中
        {kEmoji, 2, true},
        {"a" + kEmoji + "b", 4, true},
        {kReplacement, 1, true}, // A real U+FFFD is well formed.
        {"\xFF", 1, false},
        {"\x80\x80", 2, false}, // Stray continuation bytes.
        {"\xE2\x82", 1, false}, // A truncated sequence is one subpart.
        {"\xE2\x82"
         "a",
         2, false},
        {"\xC0\x80", 2, false},         // Overlong.
        {"\xED\xA0\x80", 3, false},     // An encoded surrogate.
        {"\xF4\x90\x80\x80", 4, false}, // Beyond U+10FFFF.
        {"\xF0\x9F\x98", 1, false},     // A truncated emoji.
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf16Length(c.text), c.length) << testing::PrintToString(c.text);
        EXPECT_EQ(IsValidUtf8(c.text), c.valid) << testing::PrintToString(c.text);
        // Length, conversion and repair agree, and repair gives well-formed text.
        EXPECT_EQ(static_cast<int64_t>(ToUtf16(c.text).size()), c.length);
        EXPECT_TRUE(IsValidUtf8(MakeValidUtf8(c.text)));
        EXPECT_EQ(Utf16Length(MakeValidUtf8(c.text)), c.length);
    }
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // escape.
    EXPECT_EQ(MakeValidUtf8("a\xFF"
                            "b"),
              "a" + kReplacement + "b");
}

TEST(Text, ConvertsToAndFromUtf16) {
    std::string text = "h\xC3\xA9" + kEmoji + "\xE4\xB8\xAD";
    EXPECT_EQ(ToUtf16(text), u"h\u00E9\U0001F600\u4E2D");
    EXPECT_EQ(ToUtf8(ToUtf16(text)), text);
    // Half a surrogate pair has no UTF-8 form and becomes U+FFFD. The next case has both halves in
    // the wrong order, so they do not join and give two.
    EXPECT_EQ(ToUtf8(u"a\xD83D"), "a" + kReplacement);
    EXPECT_EQ(ToUtf8(std::u16string(u"\xDE00\xD83D"
                                    u"b")),
              kReplacement + kReplacement + "b");
    std::string appended;
    // Neither a surrogate nor a value above 0x10FFFF is a character, so each is replaced.
    AppendUtf8(appended, 0xD800);
    AppendUtf8(appended, 0x110000);
    EXPECT_EQ(appended, kReplacement + kReplacement);
}

TEST(Text, CutsByUtf16UnitsIntoValidText) {
    // In units, a is 0, the emoji 1 and 2, and b 3. In bytes, the emoji starts at 1 and b at 5.
    std::string text = "a" + kEmoji + "b";
    struct Case {
        int64_t start;
        int64_t length;
        std::string expected;
    };
    const Case cases[] = {
        {0, 1, "a"},
        {1, 2, kEmoji},
        {0, 2, "a" + kReplacement}, // Through the pair: its first half.
        {2, 2, kReplacement + "b"}, // Its second half.
        {2, 0, ""},
        {4, 0, ""},
        {0, 4, text},
    };
    for (const Case& c : cases) {
        std::string cut = Utf16Substring(text, c.start, c.length);
        EXPECT_EQ(cut, c.expected) << c.start << "+" << c.length;
        EXPECT_TRUE(IsValidUtf8(cut));
        // A halved emoji becomes U+FFFD, which is one unit, so the cut still has the length asked
        // for.
        EXPECT_EQ(Utf16Length(cut), c.length);
    }
    EXPECT_EQ(Utf16Substring(text, 3), "b");
    EXPECT_EQ(Utf16Substring("x\xFFy", 1, 1), kReplacement);
    // The text is 4 units long. Starting at 4 with length 0 is allowed above, but 5 is past the
    // end.
    EXPECT_THROW(Utf16Substring(text, 5, 0), IndexError);
    EXPECT_THROW(Utf16Substring(text, 0, 5), IndexError);
    EXPECT_THROW(Utf16Substring(text, -1, 1), IndexError);
    // Unit 2 is inside the emoji, so the offset goes back to its first byte.
    EXPECT_EQ(Utf16IndexToByteOffset(text, 2), 1u);
    EXPECT_EQ(ByteOffsetToUtf16Index(text, 5), 3);
}

TEST(Text, FindsByUtf16Index) {
    std::string text = "a" + kEmoji + "b" + kEmoji;
    EXPECT_EQ(Utf16IndexOf(text, kEmoji), 1);
    EXPECT_EQ(Utf16IndexOf(text, kEmoji, 2), 4); // From inside the first pair.
    EXPECT_EQ(Utf16IndexOf(text, "b"), 3);
    EXPECT_EQ(Utf16IndexOf(text, "z"), -1);
    EXPECT_EQ(Utf16IndexOf(text, "", 3), 3);
    EXPECT_EQ(Utf16IndexOf("\xFF"
                           "ab",
                           "b"),
              2);
    // The text has 6 units, so 7 is past the end.
    EXPECT_THROW(Utf16IndexOf(text, "a", 7), IndexError);
    EXPECT_EQ(Utf16LastIndexOf(text, kEmoji), 4);
    EXPECT_EQ(Utf16LastIndexOf(text, "q"), -1);
}

TEST(Text, SplitsKeepingEmptyPieces) {
    using enum SplitOptions;
    struct Case {
        std::string text;
        std::vector<std::string_view> separators;
        SplitOptions options;
        size_t count;
        Pieces expected;
    };
    // A count limits the pieces, and the last one keeps the rest unsplit; empty pieces that are
    // removed do not use it up. Where two separators match at the same place, the one listed first
    // wins, so the order of comma and comma with space changes the result. An empty separator is
    // ignored.
    const Case cases[] = {
        {",a,,b,", {","}, None, SIZE_MAX, {"", "a", "", "b", ""}},
        {",a,,b,", {","}, RemoveEmptyEntries, SIZE_MAX, {"a", "b"}},
        {",a,,b,", {","}, None, 2, {"", "a,,b,"}},
        {"a,,b,c", {","}, RemoveEmptyEntries, 2, {"a", "b,c"}},
        {"a,b,c", {","}, None, 1, {"a,b,c"}},
        {"a,b,c", {","}, None, 0, {}},
        {"", {","}, None, SIZE_MAX, {""}},
        {"", {","}, RemoveEmptyEntries, SIZE_MAX, {}},
        {"a::b:::c", {"::"}, None, SIZE_MAX, {"a", "b", ":c"}},
        {"a, b,c", {", ", ","}, None, SIZE_MAX, {"a", "b", "c"}},
        {"a, b,c", {",", ", "}, None, SIZE_MAX, {"a", " b", "c"}},
        {"1;2|3", {";", "|"}, None, SIZE_MAX, {"1", "2", "3"}},
        {" a , ,b ", {","}, TrimEntries, SIZE_MAX, {"a", "", "b"}},
        {" a , ,b ", {","}, TrimEntries | RemoveEmptyEntries, SIZE_MAX, {"a", "b"}},
        {"abc", {""}, None, SIZE_MAX, {"abc"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            Split(c.text, std::span<const std::string_view>(c.separators), c.options, c.count),
            c.expected)
            << c.text;
    }
    EXPECT_EQ(Split("x=1;y=2", ';'), (Pieces{"x=1", "y=2"}));
    EXPECT_EQ(Split("\xE3\x81\x82\xE3\x80\x81\xE3\x81\x84", U'\u3001'),
              (Pieces{"\xE3\x81\x82", "\xE3\x81\x84"}));
    EXPECT_EQ(Split("a-b_c", {"-", "_"}), (Pieces{"a", "b", "c"}));
}

TEST(Text, JoinsTrimsAndReplaces) {
    EXPECT_EQ(Join(", ", {"a", "b", "c"}), "a, b, c");
    EXPECT_EQ(Join(", ", std::span<const std::string>()), "");
    // Joining with the same separator restores the text, because the empty piece was kept.
    Pieces pieces = Split("a|b||c", '|');
    EXPECT_EQ(Join("|", pieces), "a|b||c");

    EXPECT_EQ(Trim(" \t a b \n"), "a b");
    EXPECT_EQ(Trim("\xE3\x80\x80x\xC2\xA0"), "x"); // Ideographic and no-break spaces.
    EXPECT_EQ(TrimStart("  a  "), "a  ");
    EXPECT_EQ(TrimEnd("  a  "), "  a");
    // The second argument is a set of characters, not a prefix or suffix.
    EXPECT_EQ(Trim("xxhixx", "x"), "hi");
    EXPECT_EQ(TrimStart("--a--", "-"), "a--");
    EXPECT_EQ(TrimEnd("\xC3\xA9!!", "!"), "\xC3\xA9");
    // The two quotation marks share their first byte, so trimming has to match whole characters
    // and not bytes.
    EXPECT_EQ(Trim("\xC2\xAB"
                   "a\xC2\xBB",
                   "\xC2\xAB\xC2\xBB"),
              "a");
    EXPECT_EQ(TrimEnd("a\xC3", "\xEF\xBF\xBD"), "a"); // An ill-formed end reads as U+FFFD.

    // The search goes on after the inserted text, so replacements are not replaced again.
    EXPECT_EQ(Replace("aaa", "a", "bb"), "bbbbbb");
    EXPECT_EQ(Replace("abcabc", "bc", ""), "aa");
    EXPECT_THROW(Replace("abc", "", "x"), ArgumentError);
    EXPECT_TRUE(StartsWith("prefix", "pre"));
    EXPECT_TRUE(EndsWith("prefix", "fix"));
    EXPECT_TRUE(Contains("prefix", "efi"));
    EXPECT_EQ(IndexOf("abcabc", "c", 3), 5u);
    EXPECT_EQ(LastIndexOf("abcabc", "ab"), 3u);
}

TEST(Text, MapsCaseWithoutTheLocale) {
    EXPECT_EQ(ToUpper("stra\xC3\x9F"
                      "e \xC3\xA9 \xC3\xBF"),
              "STRA\xC3\x9F"
              "E \xC3\x89 \xC5\xB8");
    EXPECT_EQ(ToLower("\xCE\xA3\xCE\x91 I \xC4\xB0"), "\xCF\x83\xCE\xB1 i i");
    EXPECT_EQ(ToLower("ABC" + kEmoji), "abc" + kEmoji);
    EXPECT_EQ(ToUpper("a\xFF"), "A" + kReplacement);
    EXPECT_TRUE(EqualsIgnoreCase("Hello", "hELLO"));
    EXPECT_TRUE(EqualsIgnoreCase("\xC3\x89"
                                 "COLE",
                                 "\xC3\xA9"
                                 "cole"));
    EXPECT_TRUE(EqualsIgnoreCase("\xE2\x84\xAA", "k")); // The Kelvin sign.
    EXPECT_FALSE(EqualsIgnoreCase("a", "ab"));
    // These pairs differ by 32, just as a letter and its capital do, but they are not letters.
    // Folding case by flipping that bit would wrongly match them.
    EXPECT_FALSE(EqualsIgnoreCase("[", "{"));
    EXPECT_FALSE(EqualsIgnoreCase("@", "`"));
}

TEST(Text, ComparesByUtf16Units) {
    EXPECT_LT(CompareOrdinal("a", "b"), 0);
    EXPECT_GT(CompareOrdinal("b", "a"), 0);
    EXPECT_EQ(CompareOrdinal("same", "same"), 0);
    EXPECT_LT(CompareOrdinal("a", "ab"), 0);
    EXPECT_LT(CompareOrdinal("B", "a"), 0);
    // U+FF21 sorts after U+1F600 in UTF-16 (0xFF21 > 0xD83D), though not by code point.
    EXPECT_GT(CompareOrdinal("\xEF\xBC\xA1", kEmoji), 0);
    EXPECT_LT(CompareOrdinal(kEmoji, "\xEF\xBC\xA1"), 0);
    // Both emoji share their first unit, 0xD83D, so the second one decides: 0xDE00 against 0xDE01.
    EXPECT_LT(CompareOrdinal("\xF0\x9F\x98\x80", "\xF0\x9F\x98\x81"), 0);
}

} // namespace
} // namespace Vantor
