/*
 * Pins down the text helpers with tables of inputs and exact results: bytes and Base64, sizes,
 * names, vectors, digits, patterns, number parsing, markup and searching. Most cases sit on an
 * edge, such as a cut character, a number just out of range or text that is missing rather than
 * empty. Missing text is passed as nullopt, and many helpers take a default that they return when
 * the input cannot be used. The last test also changes the global log output and batch mode, and
 * puts both back.
 */
#include <gtest/gtest.h>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/os/Application.h"
#include "toolkit/EngineExtensions.h"
#include "toolkit/StringUtils.h"

namespace Vantor::QKToolKit::Utilities {
namespace {

using X = EngineExtensions;

std::vector<uint8_t> BytesOf(std::string_view text) {
    // Copies the UTF-8 bytes as they are, with no decoding, so broken sequences can be built too.
    return std::vector<uint8_t>(text.begin(), text.end());
}

TEST(StringUtils, BytesAndBase64) {
    // Six bytes: h, two for é (C3 A9), l, l, o. The first three therefore give "hé", and byte 1
    // alone is half a character, which decodes to U+FFFD.
    std::vector<uint8_t> bytes = BytesOf("héllo");
    EXPECT_EQ(StringUtils::FromBytes(bytes, 0, 3), "hé");
    EXPECT_EQ(StringUtils::FromBytes(bytes, 1, 1), "\uFFFD");
    // Empty input gives empty text even though 5 and 5 lie outside it, while the next call fails
    // because 4 + 3 is past the 6 bytes.
    EXPECT_EQ(StringUtils::FromBytes({}, 5, 5), "");
    EXPECT_THROW(StringUtils::FromBytes(bytes, 4, 3), ArgumentError);
    EXPECT_EQ(StringUtils::ToBytes("ab"), BytesOf("ab"));
    // Empty text yields the given default; missing text without a default stays missing.
    EXPECT_EQ(StringUtils::ToBytes("", BytesOf("d")), BytesOf("d"));
    EXPECT_EQ(StringUtils::ToBytes(std::nullopt), std::nullopt);
    EXPECT_EQ(StringUtils::ToBase64("hé"), "aMOp");
    EXPECT_EQ(StringUtils::FromBase64("aMOp"), "hé");
    EXPECT_EQ(StringUtils::FromBase64(""), "");
    EXPECT_EQ(StringUtils::ToBase64(std::nullopt), std::nullopt);
    EXPECT_THROW(StringUtils::FromBase64("***"), FormatError);
    EXPECT_TRUE(StringUtils::HasUTF8Bom(BytesOf("\xEF\xBB\xBFx")));
    // Two of the three mark bytes are not enough, and the shorter input must not be read past its
    // end.
    EXPECT_FALSE(StringUtils::HasUTF8Bom(BytesOf("\xEF\xBB")));
    EXPECT_EQ(StringUtils::RemoveUTF8Bom("\xEF\xBB\xBFx"), "x");
    EXPECT_EQ(StringUtils::RemoveUTF8Bom("x"), "x");
}

TEST(StringUtils, FormatsByteSizes) {
    struct Case {
        int64_t bytes;
        bool keepWidth;
        const char* text;
    };
    // The unit is chosen before rounding: 1048575 bytes are 1023.999 KB, shown as "1024 KB" and
    // not as "1 MB". With keepWidth the number has four digits, a point and two decimals, so 1536
    // / 1024 = 1.5 becomes "0001.50". Zero and negative sizes give "0 B" in either form.
    const Case cases[] = {
        {0, false, "0 B"},
        {-5, true, "0 B"},
        {512, false, "512  B"},
        {1024, false, "1 KB"},
        {1536, false, "1.5 KB"},
        {1536, true, "0001.50 KB"},
        {(1 << 20) - 1, false, "1024 KB"},
        {int64_t(1) << 40, true, "0001.00 TB"},
        {int64_t(3) << 30, false, "3 GB"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringUtils::NicifyByteSize(c.bytes, c.keepWidth), c.text) << c.bytes;
    }
}

TEST(StringUtils, NamesAndPaths) {
    // The first part loses its two leading characters and comes second in the pair, after the
    // table name. Text without "@" gives an empty pair, but a missing third part, or a first part
    // of one character, is an error.
    EXPECT_EQ(StringUtils::GetDatatableName("xxLead@Table@rest"),
              (std::pair<std::string, std::string>{"Table", "Lead"}));
    EXPECT_EQ(StringUtils::GetDatatableName("plain"), (std::pair<std::string, std::string>{}));
    EXPECT_THROW(StringUtils::GetDatatableName("xxLead@Table"), ArgumentError);
    EXPECT_THROW(StringUtils::GetDatatableName("x@a@b"), ArgumentError);
    EXPECT_EQ(StringUtils::GetPureColumnHeader("n_id", "d"), "id");
    EXPECT_EQ(StringUtils::GetPureColumnHeader("s_name", "d"), "name");
    // Just the known one-letter prefixes are cut; "x_" is not one of them and stays.
    EXPECT_EQ(StringUtils::GetPureColumnHeader("x_id", "d"), "x_id");
    EXPECT_EQ(StringUtils::GetPureColumnHeader(std::nullopt, "d"), "d");
    // The full form turns a backslash into a slash, leaves slashes and "~" alone and escapes é as
    // its two UTF-8 bytes. The simple form escapes the space and "#" here but leaves "%" as it is.
    EXPECT_EQ(StringUtils::UrlEncode("a b\\c#d/é~"), "a%20b/c%23d/%C3%A9~");
    EXPECT_EQ(StringUtils::UrlEncodeSimple("a b#c%"), "a%20b%23c%");
    // Doubled parentheses and the space are accepted, and the unreadable x counts as 0.
    EXPECT_EQ(StringUtils::ToVector3("((1, 2.5,x))"), Vector3(1, 2.5f, 0));
    EXPECT_EQ(StringUtils::ToVector3(""), Vector3(0, 0, 0));
    // Two components are an error here, whereas the extension method below fills the missing one
    // with 0.
    EXPECT_THROW(StringUtils::ToVector3("(1,2)"), IndexError);
    EXPECT_EQ(X::ToVector3("(1,2)"), Vector3(1, 2, 0));
    EXPECT_EQ(X::ToVector2("(1,2,3)"), Vector3(1, 2, 0));
    EXPECT_EQ(X::ToVector3("bad"), Vector3(0, 0, 0));
}

TEST(StringUtils, CharacterDigits) {
    EXPECT_EQ(CharExtensions::ToInt(U'7', -1), 7);
    EXPECT_EQ(CharExtensions::ToInt(U'x', -1), -1);
    EXPECT_EQ(CharExtensions::ToInt(U'\uFF17', -1), 7);  // Full-width 7.
    EXPECT_EQ(CharExtensions::ToInt(U'\u0663', -1), 3);  // Arabic-Indic 3.
    EXPECT_EQ(CharExtensions::ToInt(U'\u2167', -1), -1); // Roman numeral eight is no digit.
}

TEST(EngineExtensionsText, PatternTests) {
    // The tests share one signature, so a plain function pointer selects the one to call and the
    // text converts to an optional on the way in.
    struct Case {
        bool (*test)(const std::optional<std::string>&);
        const char* text;
        bool is;
    };
    const Case cases[] = {
        {&X::IsIP, "192.168.0.1", true},
        {&X::IsIP, "256.1.1.1", false},
        {&X::IsMail, "a.b-c@x.example.com", true},
        {&X::IsMail, "a@b", false},
        {&X::IsUrl, "https://example.com/a-b c?x=1&y=%20", true},
        {&X::IsUrl, "ftp://example.com", false},
        {&X::IsFloat, "1.5", true},
        {&X::IsFloat, "1", false},
        {&X::IsFloat, "١.٥", true}, // Unicode digits.
        {&X::IsInteger, "0123", true},
        {&X::IsInteger, "", false},
        {&X::IsInteger, "1a", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.test(c.text), c.is) << c.text;
    }
    EXPECT_FALSE(X::IsMail(std::nullopt));
    // A long run that backtracks hits the match limit and is no match, quickly.
    EXPECT_FALSE(X::IsMail(std::string(5000, 'a') + "@" + std::string(5000, 'a') + "!"));
}

TEST(EngineExtensionsText, NumbersAndBlanks) {
    // The sign and the digits are both optional, so blanks and a lone sign pass. A second point, a
    // trailing sign, letters and exponents do not.
    for (const char* numeric : {"", "  ", "+", "-", "12", "-1.5", "٣"}) {
        EXPECT_TRUE(X::IsNumeric(numeric)) << numeric;
    }
    for (const char* other : {"1.2.3", "1-", "a", "1e5"}) {
        EXPECT_FALSE(X::IsNumeric(other)) << other;
    }
    EXPECT_TRUE(X::IsNullOrWhiteSpace(" \u3000\t"));
    EXPECT_TRUE(X::IsNullOrWhiteSpace(std::nullopt));
    EXPECT_FALSE(X::IsNullOrWhiteSpace(" x "));
    EXPECT_TRUE(X::IsNullOrEmpty(std::optional<std::string>("")));

    EXPECT_TRUE(X::ToBool(" TRUE ", false));
    EXPECT_FALSE(X::ToBool("false", true));
    // "yes" is neither true nor false, so the default decides.
    EXPECT_TRUE(X::ToBool("yes", true));
    EXPECT_EQ(X::ToInt(" -12 ", 0), -12);
    EXPECT_EQ(X::ToInt("12a", 7), 7);
    // Above the 32-bit limit of 2147483647, so the default comes back instead of a wrapped number.
    EXPECT_EQ(X::ToInt("99999999999", 7), 7);
    EXPECT_EQ(X::ToUInt("4294967295", 1), 4294967295u);
    EXPECT_EQ(X::ToUInt("-1", 1), 1u);
    // This is 2^53 + 1, which a double cannot hold, so a parser that went through double would
    // fail here.
    EXPECT_EQ(X::ToLong("9007199254740993", 0), 9007199254740993);
    // Commas may group digits before the point, but a leading comma or one after the point makes
    // the text unreadable.
    EXPECT_EQ(X::ToFloat("1,234.5", 0), 1234.5f);
    EXPECT_EQ(X::ToFloat("1.5e2", 0), 150.0f);
    EXPECT_EQ(X::ToFloat(",5", -1), -1.0f);
    EXPECT_EQ(X::ToFloat("1.2,5", -1), -1.0f);
    EXPECT_EQ(X::ToDouble(" 2.25 ", 0), 2.25);
    EXPECT_EQ(X::ToDouble(std::nullopt, 3), 3);
}

TEST(EngineExtensionsText, WrappersAndTags) {
    EXPECT_EQ(X::StripRichTextTag("<b>one</b> <color=#f00>two</color>"), "one two");
    // The "<" and ">" stand on different lines, so they are not taken for a tag.
    EXPECT_EQ(X::StripRichTextTag("a < b\n> c"), "a < b\n> c");
    EXPECT_EQ(X::StripRichTextTag(std::nullopt), std::nullopt);
    // The block ends at the first closing mark, giving "a" and not "a]y[b". The flag leaves the
    // marks out, and an unclosed block gives empty text.
    EXPECT_EQ(X::Block("x[a]y[b]", "[", "]", true), "a");
    EXPECT_EQ(X::Block("x[a]y", "[", "]", false), "[a]");
    EXPECT_EQ(X::Block("x[]y", "[", "]", true), "");
    EXPECT_EQ(X::Block("x[a", "[", "]", false), "");
    EXPECT_EQ(X::AppendQueryParameter("u", {}), "u?");
    // Values go in unescaped, so the space survives; escaping is up to the caller.
    EXPECT_EQ(X::AppendQueryParameter("u", {{"a", "1"}, {"b", "x y"}}), "u?a=1&b=x y");
    EXPECT_EQ(X::WithColor("x", Color(1, 0, 0, 1)), "<color=#FF0000FF>x</color>");
    // Channels are clamped to 0..1 before they become hex: 2 gives FF, -1 gives 00, and 0.5 * 255
    // = 127.5 rounds to 80.
    EXPECT_EQ(X::WithColor("x", Color(2, -1, 0.5f, 0)), "<color=#FF008000>x</color>");
    EXPECT_EQ(X::WithSize("x", 24), "<size=24>x</size>");
    EXPECT_EQ(X::WithSize("x", 24.5f), "<size=24.5>x</size>");
    // Quotation marks already present are trimmed first, so the result has exactly one pair.
    EXPECT_EQ(X::WithQuotationMark("\"\"a\"\"", "d"), "\"a\"");
    EXPECT_EQ(X::WithQuotationMark("", "d"), "d");
    EXPECT_EQ(X::WithSquareBracket("[[a]", "d"), "[a]");
    EXPECT_EQ(X::AsLuaTableKey("key", "d"), "[\"key\"]");
    EXPECT_EQ(X::AsLuaTableKey(std::nullopt, "d"), "d");
    // U+9FBB is the last character that counts, and U+9FBC the first that does not.
    EXPECT_TRUE(X::ContainsChinese("a\u9FBB"));
    EXPECT_FALSE(X::ContainsChinese("a\u9FBC"));
    EXPECT_FALSE(X::ContainsChinese(""));
}

TEST(EngineExtensionsText, IndexOfAll) {
    using V = std::optional<std::vector<int64_t>>;
    // The search goes on after the end of a match, so the overlapping hit at 1 is left out.
    EXPECT_EQ(X::IndexOfAll("aaaa", "aa"), V({0, 2}));
    // Positions count UTF-16 units: the emoji takes 0 and 1, so the matches lie at 2 and 4.
    EXPECT_EQ(X::IndexOfAll("😀aaAA", "aa", 0, StringComparison::OrdinalIgnoreCase), V({2, 4}));
    EXPECT_EQ(X::IndexOfAll("aaaa", "aa", 1), V(std::vector<int64_t>{1}));
    EXPECT_EQ(X::IndexOfAll("abc", "x"), V(std::vector<int64_t>{}));
    // Empty or missing input gives no list at all, which differs from the empty list for a search
    // without hits.
    EXPECT_EQ(X::IndexOfAll("", "a"), std::nullopt);
    EXPECT_EQ(X::IndexOfAll("a", std::nullopt), std::nullopt);
    EXPECT_THROW(X::IndexOfAll("a", "a", 5), IndexError);
}

TEST(EngineExtensionsText, PrintsInColourUnlessInBatchMode) {
    std::vector<std::string> lines;
    // The callback holds a reference to the local list, so the output has to be reset before the
    // test returns.
    Log::SetOutput([&](LogType, std::string_view text) { lines.emplace_back(text); });
    X::Print("hi");
    X::Print("red", Color(1, 0, 0, 1));
    X::Print("");
    Application::SetBatchMode(true);
    X::Print("plain");
    Application::SetBatchMode(false);
    Log::SetOutput(nullptr);
    // Four calls give three lines: empty text prints nothing, green is the default colour, and
    // batch mode drops the tag.
    EXPECT_EQ(lines, (std::vector<std::string>{"<color=#00FF00FF>hi</color>",
                                               "<color=#FF0000FF>red</color>", "plain"}));
}

} // namespace
} // namespace Vantor::QKToolKit::Utilities
