/*
 * Drives JSON trees through parsing, editing and writing, and checks both the text that comes out
 * and the tree it reads back to. Many tests take the same round trip: parse or build a value,
 * write it, parse the result and compare. The others pin exact error messages, the handling of
 * broken UTF-8 and surrogates, and the spelling of numbers that JSON itself cannot hold. The tests
 * share no state, so they can run alone or in any order.
 */
#include "engine/reflect/JsonValue.h"

#include <gtest/gtest.h>

#include "engine/core/Error.h"

namespace Vantor {
namespace {

TEST(JsonValue, KeepsKeyOrderAndIntegersApartFromFloats) {
    // Six members are written but only five keys differ, because "a" comes twice, first as 1.0 and
    // then as 2.5. Both are floats, while "z" is written without a point and must stay an integer.
    JsonValue value = JsonValue::Parse(R"({"z": 1, "a": 1.0, "m": [true, null, "x"], "big":
        18446744073709551615, "neg": -9223372036854775808, "a": 2.5})");
    ASSERT_EQ(value.Size(), 5u);
    std::vector<std::string> keys;
    for (const JsonMember& member : value.Members()) {
        keys.push_back(member.key);
    }
    // A repeated key keeps its first place and its last value.
    EXPECT_EQ(keys, (std::vector<std::string>{"z", "a", "m", "big", "neg"}));
    EXPECT_TRUE(value["z"].IsInteger());
    EXPECT_TRUE(value["a"].IsFloat());
    EXPECT_EQ(value["a"].AsDouble(), 2.5);
    // 18446744073709551615 is the largest 64-bit unsigned value and lies above INT64_MAX. It
    // therefore has a kind of its own, and reading it as signed throws instead of wrapping to -1.
    EXPECT_TRUE(value["big"].IsLargeUnsigned());
    EXPECT_EQ(value["big"].AsUInt64(), UINT64_MAX);
    // The magnitude of INT64_MIN does not fit in an int64_t, so this value fails in a reader that
    // parses the digits as signed and negates them afterwards.
    EXPECT_EQ(value["neg"].AsInt64(), INT64_MIN);
    EXPECT_THROW(value["big"].AsInt64(), InvalidOperationError);
    EXPECT_EQ(value.Write(), R"({"z":1,"a":2.5,"m":[true,null,"x"],"big":18446744073709551615,)"
                             R"("neg":-9223372036854775808})");
}

TEST(JsonValue, BuildsAndEditsByKeyAndIndex) {
    // A default value takes its shape from its first use: a string index turns it into an object,
    // and Append turns the new "tags" member into an array.
    JsonValue root;
    root["name"] = "door";
    root["size"] = 2.0f;
    root["tags"].Append("a");
    root["tags"].Append(3);
    // The array is now null, "a", 3, so the later EraseAt(2) removes the 3 and leaves the two
    // items in the expected text.
    root["tags"].Insert(0, nullptr);
    root.Set("name", "gate"); // Keeps its place.
    root["gone"] = true;
    EXPECT_TRUE(root.Erase("gone"));
    root["tags"].EraseAt(2);
    // The float 2.0f keeps its ".0" in the text. Without it the member would read back as an
    // integer.
    EXPECT_EQ(root.Write(), R"({"name":"gate","size":2.0,"tags":[null,"a"]})");
    EXPECT_EQ(JsonValue::Parse(root.Write()), root);
    EXPECT_THROW(root["tags"][5], IndexError);
    // Find only looks and returns null for a missing key, unlike the string index on a mutable
    // value, which adds the member.
    EXPECT_EQ(root.Find("missing"), nullptr);
}

TEST(JsonValue, WritesTextThatReadsBackTheSame) {
    JsonValue value = JsonValue::Object();
    // The explicit length carries the string past its NUL byte. Built from the literal alone, it
    // would end there.
    value["text"] = std::string("quote \" slash \\ tab \t nul \0 end \x01 \xE2\x82\xAC", 30);
    value["float"] = 0.1f;
    value["double"] = 0.1;
    value["tiny"] = 1e-300;
    std::string text = value.Write();
    // The comma in the searched text matters: it rules out 0.10000000149011612, which is what 0.1f
    // becomes when widened to a double before being printed.
    EXPECT_NE(text.find(R"("float":0.1,)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"(\u0000)"), std::string::npos);
    JsonValue back = JsonValue::Parse(text);
    EXPECT_EQ(back["text"].AsString(), value["text"].AsString());
    // The text 0.1 reads back as the double nearest to 0.1, which differs from 0.1f widened. Only
    // after narrowing are the two equal, so the comparison is made as float.
    EXPECT_EQ(static_cast<float>(back["float"].AsDouble()), 0.1f);
    EXPECT_EQ(back["double"].AsDouble(), 0.1);
    EXPECT_EQ(back["tiny"].AsDouble(), 1e-300);
}

TEST(JsonValue, IndentsButKeepsShortFlatContainersOnOneLine) {
    JsonValue value = JsonValue::Parse(
        R"({"$type": "Transform", "p": {"x": 0, "y": 1, "z": 0}, "list": [], "kids": [{"a": [1, 2]}]})");
    // Objects and arrays that hold only plain values stay on one line, as "p" and the inner [1, 2]
    // do. A container that holds another container is broken up, so even the small object in
    // "kids" takes three lines.
    EXPECT_EQ(value.Write(true), R"({
  "$type": "Transform",
  "p": {"x": 0, "y": 1, "z": 0},
  "list": [],
  "kids": [
    {
      "a": [1, 2]
    }
  ]
})");
}

TEST(JsonValue, NeverWritesBrokenUtf8OrNonFiniteNumbers) {
    JsonValue value = JsonValue::Array();
    // C0 AF is an overlong form and ED A0 80 encodes a surrogate, both forbidden in UTF-8, while
    // the last four bytes are a valid emoji. The literal is split because b and c are hex digits
    // and would be taken into the escape before them.
    value.Append(std::string("a\xC0\xAF"
                             "b\xED\xA0\x80"
                             "c\xF0\x9F\x98\x80"));
    value.Append(std::numeric_limits<double>::infinity());
    // Each bad byte gives one U+FFFD (EF BF BD): two for the overlong form and three for the
    // surrogate. The emoji passes unchanged.
    EXPECT_EQ(value.Write(), "[\"a\xEF\xBF\xBD\xEF\xBF\xBD"
                             "b\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"
                             "c\xF0\x9F\x98\x80\",\"Infinity\"]");
}

TEST(JsonValue, ParseErrorsNameTheFileLineAndColumn) {
    struct Case {
        std::string text;
        std::string message;
    };
    // With a limit of 512 levels, the 513th bracket is the first one refused, hence column 513 in
    // its message.
    std::string deep(600, '[');
    const Case cases[] = {
        {"", "a.json: line 1, column 1: the text is empty"},
        {"{\"a\": 1,\n  \"b\" 2}", "a.json: line 2, column 7: expected ':' after a key"},
        {"[1, 2", "a.json: line 1, column 6: expected ',' or ']' after an item"},
        {"{\"é\": tru}", "a.json: line 1, column 10: invalid value"},
        {"\"\xFF\"", "a.json: line 1, column 2: invalid UTF-8 or an unescaped control character "
                     "in a string"},
        {"\"\\ud800\"", "a.json: line 1, column 2: invalid surrogate pair in a \\u escape"},
        {std::string("[1]\0[2]", 7), "a.json: line 1, column 4: unexpected NUL byte"},
        {"[1] [2]", "a.json: line 1, column 5: unexpected text after the value"},
        {deep, "a.json: line 1, column 513: nested deeper than 512 levels"},
    };
    for (const Case& row : cases) {
        try {
            JsonValue::Parse(row.text, "a.json");
            // Reached only when bad text parses. ADD_FAILURE does not leave the test, so the
            // remaining rows still run.
            ADD_FAILURE() << "parsed: " << row.text;
        } catch (const ParseError& error) {
            EXPECT_EQ(error.Message(), row.message);
        }
    }
}

TEST(JsonValue, SurvivesMangledText) {
    std::string text = R"({"a": [1, 2.5, -3e2, "x\u00e9\n", {"b": null, "c": [true, false]}]})";
    // A fixed seed makes every run try the same 4000 texts, so a failure can be repeated.
    uint32_t seed = 12345;
    // A linear congruential step on uint32_t: the multiplication wraps modulo 2^32, which is well
    // defined for unsigned types.
    auto next = [&] { return seed = seed * 1103515245u + 12345u; };
    for (int round = 0; round < 4000; ++round) {
        std::string mangled = text;
        for (int edits = 1 + next() % 4; edits > 0; --edits) {
            size_t at = next() % mangled.size();
            switch (next() % 3) {
            case 0:
                // The shift skips the low eight bits, which in a generator of this kind repeat
                // after at most 256 steps.
                mangled[at] = static_cast<char>(next() >> 8);
                break;
            case 1:
                mangled.erase(at, 1 + next() % 3);
                break;
            default:
                // The literal holds eight characters that JSON gives a meaning, so the index 0 to
                // 7 picks one of them and stays inside it.
                mangled.insert(at, 1, "{[\"]}:,\\"[next() % 8]);
                break;
            }
            // The next edit takes a remainder by the size, so an emptied text would divide by
            // zero.
            if (mangled.empty()) {
                mangled = "[";
            }
        }
        // Mangled text may be refused with ParseError. If it parses, the tree is written and read
        // again and the two trees are compared. Any other exception fails the test.
        try {
            JsonValue value = JsonValue::Parse(mangled);
            EXPECT_EQ(JsonValue::Parse(value.Write()), value);
        } catch (const ParseError&) {
        }
    }
}

TEST(JsonValue, AsciiEscapingWritesUtf16UnitsAndUnescapingJoinsThem) {
    // "中", an emoji outside the basic plane, DEL and a broken byte.
    JsonValue value = JsonValue::Object();
    value.Set("\xE4\xB8\xAD", std::string("a\xE4\xB8\xAD\xF0\x9F\x98\x80\x7F\xC0z\"\n"));
    std::string ascii = value.Write(false, JsonEscape::Ascii);
    EXPECT_EQ(ascii, R"({"\u4e2d":"a\u4e2d\ud83d\ude00\u007f\ufffdz\"\n"})");
    for (char c : ascii) {
        EXPECT_TRUE(c >= 0x20 && c < 0x7F) << static_cast<int>(c);
    }
    // The stray byte comes back as U+FFFD and not as C0, so a broken string is not restored by the
    // round trip.
    EXPECT_EQ(JsonValue::Parse(ascii)["\xE4\xB8\xAD"].AsString(),
              "a\xE4\xB8\xAD\xF0\x9F\x98\x80\x7F\xEF\xBF\xBDz\"\n");

    struct Case {
        std::string_view json;
        std::string_view plain;
    };
    const Case cases[] = {
        {R"("a\u4e2d\ud83d\ude00")", "\"a\xE4\xB8\xAD\xF0\x9F\x98\x80\""},
        {R"(\ud83d alone)", "\xEF\xBF\xBD alone"},
        {R"(\ude00\ud83d)", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {R"(\" \\ \/ \b\f\n\r\t)", "\" \\ / \b\f\n\r\t"},
        {R"(\u12 short)", "\\u12 short"},
        {"ends in \\", "ends in \\"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JsonValue::UnescapeText(c.json), c.plain) << c.json;
    }
}

} // namespace
// A number too large for a double, or a bare NaN or Infinity, is written as the string that
// records use for it, not as a null that would lose it.
TEST(JsonValue, NonFiniteNumbersAreWrittenAsTheirStrings) {
    // The largest double is about 1.8e308, so 2e308 overflows to infinity.
    JsonValue value = JsonValue::Parse("[2e308, -2e308, NaN, Infinity, 1.5]");
    EXPECT_EQ(value.Write(), R"(["Infinity","-Infinity","NaN","Infinity",1.5])");
    // The second parse meets quoted strings where the first met bare tokens, so the written texts
    // are compared and not the trees.
    EXPECT_EQ(JsonValue::Parse(value.Write()).Write(), value.Write());
}

// A lone low surrogate escape gets through the parser as broken UTF-8: the tree holds U+FFFD for
// each of its bytes, as the writer would, so that writing changes nothing.
TEST(JsonValue, ALoneLowSurrogateReadsAsReplacementCharacters) {
    JsonValue value = JsonValue::Parse(R"({"a\udc00": "b\ude00c"})");
    EXPECT_EQ(value.Write(), "{\"a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\":"
                             "\"b\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"
                             "c\"}");
    EXPECT_EQ(JsonValue::Parse(value.Write()), value);
}

} // namespace Vantor
