#include <gtest/gtest.h>

#include "engine/core/Base64.h"
#include "engine/core/Error.h"
#include "engine/core/Text.h"
#include "engine/reflect/JsonValue.h"
#include "engine/scene/Engine.h"
#include "engine/script/LuaState.h"
#include "shell/helpers/ShellHelpersTypes.h"
#include "shell/helpers/StringExt.h"

namespace Vantor {
namespace {

Bytes ToBytes(std::string_view text) {
    return Bytes{std::vector<uint8_t>(text.begin(), text.end())};
}

std::string Utf16LeBase64(std::string_view text) {
    std::string bytes;
    for (char16_t unit : ToUtf16(text)) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return Base64::Encode(bytes);
}

TEST(StringExt, ReadsBase64InEachEncoding) {
    const std::string chinese = "配置文件";
    const std::string base64 = StringExt::StrToBase64(chinese);
    EXPECT_EQ(base64, Base64::Encode(chinese));
    EXPECT_EQ(StringExt::Base64ToStr(base64), chinese);
    EXPECT_EQ(StringExt::Base64ToStr2(base64), chinese);
    EXPECT_EQ(StringExt::Base64ToStr4(base64), std::string(chinese.size(), '?'));
    EXPECT_EQ(StringExt::Base64ToStr4(StringExt::StrToBase64("ab-1")), "ab-1");
    EXPECT_EQ(StringExt::Base64ToStr3(Utf16LeBase64("日本 ok 😀")), "日本 ok 😀");
    // Broken input never gives broken text.
    EXPECT_EQ(StringExt::Base64ToStr(Base64::Encode("a\xFF")), "a\uFFFD");
    EXPECT_EQ(StringExt::Base64ToStr3(Base64::Encode(std::string("a\0b", 3))), "a\uFFFD");
    for (const char* bad : {"abc", "a*==", "====", "ab=c"}) {
        EXPECT_THROW(StringExt::Base64ToStr(bad), FormatError) << bad;
        EXPECT_THROW(StringExt::Base64ToStr3(bad), FormatError) << bad;
    }
}

TEST(StringExt, StringDecodeShiftsTheKeyPerBlock) {
    // Ten bytes, a key of four: blocks of three use the key from offsets 0, 1 and 2.
    std::string plain = "0123456789";
    std::string key = "KEYS";
    std::string expected;
    const int shifts[] = {0, 0, 0, 1, 1, 1, 2, 2, 2, 2};
    for (size_t p = 0; p < plain.size(); ++p) {
        expected += static_cast<char>(plain[p] ^ key[(p + shifts[p]) % 4]);
    }
    std::string decoded = StringExt::StringDecode(ToBytes(plain), key);
    EXPECT_EQ(decoded, MakeValidUtf8(expected) + '\0');

    // XOR undoes itself, apart from the added NUL.
    std::string scrambled = expected;
    EXPECT_EQ(StringExt::StringDecode(ToBytes(scrambled), key), plain + '\0');
}

TEST(StringExt, StringDecodeEdges) {
    struct Case {
        std::string data;
        std::string key;
        std::string result;
    };
    const Case cases[] = {
        {"plain", "", "plain"},
        {"", "key", ""},
        {"\x03", "k", std::string("\x68") + '\0'},
        // The key's length counts UTF-16 units: "é" is one unit of two bytes, and only its
        // first byte is used.
        {"AA", "é",
         std::string{static_cast<char>('A' ^ 0xC3), static_cast<char>('A' ^ 0xC3), '\0'}},
    };
    for (const Case& c : cases) {
        std::string expected = MakeValidUtf8(c.result);
        EXPECT_EQ(StringExt::StringDecode(ToBytes(c.data), c.key), expected) << c.data;
    }
}

TEST(StringExt, EmptyOrNull) {
    EXPECT_TRUE(StringExt::IsEmptyOrNull(std::optional<std::string>()));
    EXPECT_TRUE(StringExt::IsEmptyOrNull(std::optional<std::string>("")));
    EXPECT_FALSE(StringExt::IsEmptyOrNull(std::optional<std::string>(" ")));
    EXPECT_FALSE(StringExt::IsEmptyOrNull(std::string_view(" ")));
}

TEST(VerdelHelper, ReadsOnlyStringMembers) {
    JsonValue json = JsonValue::Parse(
        R"({"name":"Mina","count":5,"flag":true,"inner":{"name":"x"},"empty":""})");
    struct Case {
        const char* key;
        const char* value;
    };
    const Case cases[] = {{"name", "Mina"}, {"count", ""}, {"flag", ""},
                          {"inner", ""},    {"empty", ""}, {"missing", ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(VerdelHelper::getJsonValue(json, c.key), c.value) << c.key;
    }
    EXPECT_EQ(VerdelHelper::getJsonValue(JsonValue::Parse("[1]"), "name"), "");
}

TEST(StringExt, ScriptsCallTheHelpers) {
    RegisterShellHelpersTypes();
    LuaState state;
    state.Create();
    std::vector<ScriptValue> results = state.Run(R"(
        local b = StringExt.StrToBase64("hé")
        local ok = pcall(StringExt.Base64ToStr, "***")
        local decoded = StringExt.StringDecode("\3", "k")
        return StringExt.Base64ToStr(b), ok, #decoded, decoded:byte(1), decoded:byte(2)
    )",
                                                 "test");
    ASSERT_EQ(results.size(), 5u);
    EXPECT_EQ(results[0].ToString(), "hé");
    EXPECT_EQ(results[1].ToString(), "false");
    EXPECT_EQ(results[2].ToString(), "2");
    EXPECT_EQ(results[3].ToString(), "104");
    EXPECT_EQ(results[4].ToString(), "0");
    state.Close();
    Engine::Shutdown();
}

} // namespace
} // namespace Vantor
