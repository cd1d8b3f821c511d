/*
 * Covers matching, groups, replacing, splitting, syntax errors and escaping of a regular
 * expression class that works on UTF-8 text. Most tests are tables whose rows run through the same
 * few calls, with the pattern printed on failure. Two ways of counting meet here: Index and Length
 * of a match are in UTF-16 units, while Offset, start positions and syntax error positions are in
 * bytes. Broken input and patterns that backtrack too long are expected to throw instead of
 * reporting no match.
 */
#include "engine/os/Regex.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Error.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

TEST(Regex, MatchesWithUnicodeClassesAndReportsUtf16Positions) {
    struct Row {
        const char* pattern;
        RegexOptions options;
        const char* text;
        const char* value; ///< Null: no match.
        int64_t index;
        int64_t length;
    };
    // The positions tell units from bytes: "Привет" has length 6 although it takes 12 bytes in
    // UTF-8. In the last row the capital E lies outside [0-9a-f] and case is not ignored, so there
    // is no match.
    for (const Row& row : std::vector<Row>{
             {R"(\d+)", RegexOptions::None, "level 42", "42", 6, 2},
             {R"(\w+)", RegexOptions::None, "  Привет мир", "Привет", 2, 6},
             {R"(\w+)", RegexOptions::None, "——故事——", "故事", 2, 2},
             {R"(\s)", RegexOptions::None, "a\u00A0b", "\u00A0", 1, 1},
             {"é", RegexOptions::IgnoreCase, "CAFÉ", "É", 3, 1},
             // A character beyond the first plane counts two UTF-16 units.
             {"b", RegexOptions::None, "😀ab", "b", 3, 1},
             {"😀", RegexOptions::None, "a😀", "😀", 1, 2},
             {"^b", RegexOptions::Multiline, "a\nb", "b", 2, 1},
             {"^b", RegexOptions::None, "a\nb", nullptr, 0, 0},
             {"a.b", RegexOptions::Singleline, "a\nb", "a\nb", 0, 3},
             {"a.b", RegexOptions::None, "a\nb", nullptr, 0, 0},
             {"a b # comment", RegexOptions::IgnorePatternWhitespace, "xab", "ab", 1, 2},
             {"//u([0-9a-f]{4})", RegexOptions::None, "x//u0041y", "//u0041", 1, 7},
             {"//u([0-9a-f]{4})", RegexOptions::None, "//u00E9", nullptr, 0, 0},
         }) {
        Regex regex(row.pattern, row.options);
        std::optional<RegexMatch> match = regex.Match(row.text);
        EXPECT_EQ(match.has_value(), row.value != nullptr) << row.pattern << " in " << row.text;
        EXPECT_EQ(regex.IsMatch(row.text), row.value != nullptr) << row.pattern;
        if (match && row.value) {
            EXPECT_EQ(match->Value(), row.value) << row.pattern;
            EXPECT_EQ(match->Index(), row.index) << row.pattern << " in " << row.text;
            EXPECT_EQ(match->Length(), row.length) << row.pattern << " in " << row.text;
        }
    }
}

TEST(Regex, GroupsByNumberAndName) {
    // The named group is numbered by its place among the others, so key is 1, the digits 2 and the
    // semicolon 3. GroupCount is one higher than CaptureCount because group 0 is the whole match.
    Regex regex(R"((?<key>\w+)=(\d+)?(;)?)");
    EXPECT_EQ(regex.CaptureCount(), 3u);
    std::optional<RegexMatch> match = regex.Match("… größe=;");
    ASSERT_TRUE(match);
    EXPECT_EQ(match->GroupCount(), 4u);
    EXPECT_EQ(match->Group(1).value, "größe");
    EXPECT_EQ(match->Group(1).index, 2);
    EXPECT_EQ(match->Group("key")->value, "größe");
    // The digits are optional and absent, so the group exists without success. An unknown name
    // gives null, while a number out of range throws.
    EXPECT_FALSE(match->Group(2).success);
    EXPECT_TRUE(match->Group(3).success);
    EXPECT_EQ(match->Group("missing"), nullptr);
    EXPECT_THROW(match->Group(4), IndexError);

    Regex named(R"((?<key>\w+)=(\d+)?(;)?)", RegexOptions::ExplicitCapture);
    EXPECT_EQ(named.CaptureCount(), 1u) << "plain parentheses only group";
    EXPECT_EQ(named.Match("a=1;")->Group("key")->value, "a");
}

std::vector<std::string> Values(const std::vector<RegexMatch>& matches) {
    std::vector<std::string> values;
    for (const RegexMatch& match : matches) {
        values.push_back(match.Value());
    }
    return values;
}

TEST(Regex, FindsEveryMatchIncludingEmptyOnes) {
    EXPECT_THAT(Values(Regex(R"(\d+)").Matches("1 22 333")), ElementsAre("1", "22", "333"));
    // There is an empty match before the "b", then "aaa", then an empty one at the end. After an
    // empty match the search must move on by a whole character, or it would loop or land inside
    // one; so "ü😀" gives three matches.
    EXPECT_THAT(Values(Regex("a*").Matches("baaa")), ElementsAre("", "aaa", ""));
    EXPECT_THAT(Values(Regex("").Matches("ü😀")), ElementsAre("", "", ""));
    EXPECT_THAT(Values(Regex("x").Matches("")), ElementsAre());
    std::vector<RegexMatch> matches = Regex(".").Matches("a😀b");
    ASSERT_EQ(matches.size(), 3u);
    // Before the "b" stand one unit for "a" and two for the emoji, making index 3; in bytes it is
    // 1 + 4 = 5.
    EXPECT_EQ(matches[2].Index(), 3);
    EXPECT_EQ(matches[2].Offset(), 5u);
}

TEST(Regex, Replaces) {
    struct Row {
        const char* pattern;
        const char* text;
        const char* replacement;
        int64_t count;
        const char* result;
    };
    // A count of -1 replaces every match; 2 stops after the second, so "foo boo" keeps its last
    // two letters. With one group, "$10" reads as group 1 followed by a literal 0.
    for (const Row& row : std::vector<Row>{
             {R"(\s)", " a\tb c ", "", -1, "abc"},
             {R"((\w+)@(\w+))", "me@home", "$2 at $1", -1, "home at me"},
             {R"((?<user>\w+)@)", "me@home", "${user}!", -1, "me!home"},
             {"b", "abc", "[$&]", -1, "a[b]c"},
             {"b", "abc", "$$", -1, "a$c"},
             {"b", "abc", "$0$0", -1, "abbc"},
             {"(b)", "abc", "$2", -1, "a$2c"},           // No such group: as written.
             {"(b)", "abc", "${nope}", -1, "a${nope}c"}, // No such name: as written.
             {"(b)", "abc", "$10", -1, "ab0c"},          // The longest number that is a group.
             {"(b)|(x)", "abc", "[$2]", -1, "a[]c"},     // A group that did not take part.
             {"o", "foo boo", "0", 2, "f00 boo"},
             {"", "ab", "-", -1, "-a-b-"},
             {"x", "abc", "y", -1, "abc"},
         }) {
        EXPECT_EQ(Regex(row.pattern).Replace(row.text, row.replacement, row.count), row.result)
            << row.pattern << " / " << row.replacement;
    }
    Regex unicode("//u([0-9a-f]{4})");
    EXPECT_EQ(unicode.Replace("x//u0041y//u00e9",
                              [](const RegexMatch& match) {
                                  return match.Group(1).value == "0041" ? "A" : "é";
                              }),
              "xAyé");
    // The static form takes the text first, then the pattern, then the replacement.
    EXPECT_EQ(Regex::Replace("a  b   c", R"(\s+)", " "), "a b c");
    EXPECT_TRUE(Regex::IsMatch("ABC", "b", RegexOptions::IgnoreCase));
}

TEST(Regex, Splits) {
    struct Row {
        const char* pattern;
        const char* text;
        int64_t count;
        std::vector<std::string> pieces;
    };
    // The count limits the pieces, not the cuts: with 2, "a,b,c" is cut once and the rest stays
    // whole. An empty pattern also matches at both ends, which gives the empty first and last
    // pieces.
    for (const Row& row : std::vector<Row>{
             {",", "a,b,,c", -1, {"a", "b", "", "c"}},
             {R"(\s*;\s*)", "x ; y;z", -1, {"x", "y", "z"}},
             {"(-)", "1-2", -1, {"1", "-", "2"}}, // Groups come along.
             {"", "abc", -1, {"", "a", "b", "c", ""}},
             {",", "a,b,c", 2, {"a", "b,c"}},
             {",", "a,b,c", 1, {"a,b,c"}},
             {",", "", -1, {""}},
             {"x", "abc", -1, {"abc"}},
         }) {
        EXPECT_THAT(Regex(row.pattern).Split(row.text, row.count), ElementsAreArray(row.pieces))
            << row.pattern << " on " << row.text;
    }
}

TEST(Regex, BadPatternsAreArgumentErrorsWithThePosition) {
    struct Row {
        const char* pattern;
        int64_t position;
    };
    // For the repeated name, ü takes bytes 0 and 1, the first group 2 to 8, and the second n is
    // byte 12, so the position after it is 13.
    for (const Row& row : std::vector<Row>{
             {"(", 1},
             {"ab)", 2},
             {"[a", 2},
             {"ü(?<n>a)(?<n>b)", 13}, // After the repeated name, counted past the two-byte ü.
             {"a{2,1}", 5},
             {"\\", 1},
             {"\xFF", 0}, // Not UTF-8.
         }) {
        try {
            Regex regex(row.pattern);
            ADD_FAILURE() << row.pattern << " compiled";
        } catch (const RegexSyntaxError& error) {
            EXPECT_EQ(error.Position(), row.position) << row.pattern << ": " << error.Message();
            // The specific exception class still reports the general type name.
            EXPECT_EQ(error.TypeName(), "ArgumentError");
            EXPECT_THAT(error.Message(), testing::HasSubstr("position"));
        }
    }
}

TEST(Regex, RefusesBrokenTextAndGivesUpOnRunawayPatterns) {
    Regex regex("a");
    // The "a" at the start would match, but the whole text is checked first, and \xC3 begins a
    // character that never ends.
    EXPECT_THROW(regex.IsMatch("ab\xC3"), ArgumentError);
    EXPECT_THROW(regex.Match("üa", 1), ArgumentError); // Inside a character.
    EXPECT_THROW(regex.Match("a", 5), ArgumentError);
    // Nested repetition that backtracks without end on a near miss.
    Regex runaway("^(\\w+\\s?)*$");
    // The 64 letters can be divided among the repeated \w+ in exponentially many ways, and the "!"
    // makes each of them fail at $.
    std::string nearMiss(64, 'a');
    nearMiss += "!";
    EXPECT_THROW(runaway.IsMatch(nearMiss), InvalidOperationError);
}

TEST(Regex, EscapedTextMatchesItself) {
    for (const char* text :
         {"a.b*c", "(1+2)?", "[x]{3}", "$^|\\", "# not a comment", "tab\there"}) {
        // With pattern whitespace ignored, an unescaped space, tab or # would vanish from the
        // pattern, so Escape has to cover these as well as the operators.
        Regex regex(Regex::Escape(text), RegexOptions::IgnorePatternWhitespace);
        std::optional<RegexMatch> match = regex.Match(std::string("<") + text + ">");
        ASSERT_TRUE(match) << text;
        EXPECT_EQ(match->Value(), text);
    }
}

} // namespace
} // namespace Vantor
