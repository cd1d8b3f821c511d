/*
 * Checks how ClientConfig is read from JSON text, written back and used from Lua. FromJson yields
 * an optional record: keys that are missing keep their defaults, content receives the complete
 * input text, and input it can't read gives an empty optional plus log lines. The fixture
 * registers the types before a test and collects the log during it, so failures can be checked by
 * their messages.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/reflect/Json.h"
#include "engine/scene/Engine.h"
#include "engine/script/LuaState.h"
#include "shell/config/ClientConfig.h"
#include "shell/config/ShellConfigTypes.h"

namespace Vantor {
namespace {

using testing::HasSubstr;

/// Gathers the engine's log, which the logger writes to, and keeps it off stderr.
class LogLines {
public:
    LogLines() {
        // The empty output function silences the log, while the listener still receives the
        // messages that the tests read.
        Log::SetOutput([](LogType, std::string_view) {});
        m_Listener = Log::AddListener(
            [this](const LogMessage& message) { lines.emplace_back(message.message); });
    }
    // The listener captures this, so it has to be removed before lines is destroyed. A null output
    // then replaces the silent one.
    ~LogLines() {
        Log::RemoveListener(m_Listener);
        Log::SetOutput(nullptr);
    }
    std::vector<std::string> lines;

private:
    int m_Listener = 0;
};

class ClientConfigTest : public testing::Test {
protected:
    void SetUp() override { RegisterShellConfigTypes(); }
    void TearDown() override { Engine::Shutdown(); }
    // As a member it exists before SetUp and until after TearDown, so messages from
    // Engine::Shutdown stay off stderr too.
    LogLines log;
};

TEST_F(ClientConfigTest, MissingKeysKeepTheirDefaults) {
    std::optional<ClientConfig> config = ClientConfig::FromJson(R"({"res_url":"res/cn"})");
    ASSERT_TRUE(config);
    struct Case {
        // A pointer to a member lets one loop compare different fields of the same record.
        const std::string ClientConfig::*field;
        const char* value;
    };
    const Case cases[] = {
        {&ClientConfig::h5_res_version, "12.12.12_1"},
        {&ClientConfig::rw_permission, "1"},
        {&ClientConfig::open_third_login, "0"},
        {&ClientConfig::app_use_rgx, "0"},
        {&ClientConfig::cg_type, "0"},
        {&ClientConfig::applyidfa_status, "0"},
        {&ClientConfig::cdn_list, ""},
        {&ClientConfig::res_url, "res/cn"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ((*config).*c.field, c.value);
    }
}

TEST_F(ClientConfigTest, ContentIsTheWholeText) {
    struct Case {
        const char* text;
        const char* cdnList;
    };
    const Case cases[] = {
        {R"({"cdn_list":"a$http://a.test","unknown":7})", "a$http://a.test"},
        // A key named like the field does not win over the parsed text.
        {R"({"content":"forged","cdn_list":"b$x"})", "b$x"},
    };
    for (const Case& c : cases) {
        std::optional<ClientConfig> config = ClientConfig::FromJson(c.text);
        ASSERT_TRUE(config) << c.text;
        EXPECT_EQ(config->content, c.text);
        EXPECT_EQ(config->cdn_list, c.cdnList);
    }
}

TEST_F(ClientConfigTest, UnscrambledTextWithItsNulParses) {
    // Adding the character '\0' appends a real NUL that counts in the size. The parser has to
    // accept it after the closing brace, and content has to keep it.
    std::string text = std::string(R"({"open_https":"1"})") + '\0';
    std::optional<ClientConfig> config = ClientConfig::FromJson(text);
    ASSERT_TRUE(config);
    EXPECT_EQ(config->open_https, "1");
    EXPECT_EQ(config->content, text);
}

TEST_F(ClientConfigTest, TextThatIsNotAnObjectGivesAbsent) {
    // A known key with a value of the wrong type, such as a number for res_url, fails the whole
    // parse, whereas the unknown key holding 7 in the test above is ignored.
    const char* texts[] = {"", "[1,2]", "5", "{\"res_url\":", R"({"res_url":5})", "not json"};
    for (const char* text : texts) {
        // Emptied for each text so that the count of two below belongs to this parse alone. The
        // second line has to end with the input itself.
        log.lines.clear();
        EXPECT_FALSE(ClientConfig::FromJson(text)) << text;
        ASSERT_EQ(log.lines.size(), 2u) << text;
        EXPECT_EQ(log.lines[1], std::string("[AppConfigManager] ClientConfig FromJson:") + text);
    }
}

TEST_F(ClientConfigTest, WritesTheFileKeysInOrderWithoutContent) {
    ClientConfig config;
    config.content = "held";
    std::string json = Json::ToJson(config);
    // These two checks pin the first and last keys and their order. rw_permission shows its
    // default "1", since it was never set.
    EXPECT_THAT(json, testing::StartsWith(R"({"app_comment_url":"","app_download_url":"")"));
    EXPECT_THAT(json, testing::EndsWith(R"("rw_permission":"1","ext_param":""})"));
    EXPECT_THAT(json, testing::Not(HasSubstr("held")));
    std::optional<ClientConfig> back = ClientConfig::FromJson(json);
    ASSERT_TRUE(back);
    // FromJson has put the JSON text into content, while the source record holds "held". Both are
    // emptied so that the comparison covers the fields that were written.
    back->content.clear();
    config.content.clear();
    EXPECT_EQ(*back, config);
}

TEST_F(ClientConfigTest, ScriptsParseAndEditTheRecord) {
    LuaState state;
    state.Create();
    // Lua joins "3" and "4" to "34". The edit changes the field but not content, which still holds
    // the text that was parsed, and the array gives nil.
    std::vector<ScriptValue> results = state.Run(R"(
        local config = ClientConfig.FromJson('{"age_version":"3"}')
        local bad = ClientConfig.FromJson('[]')
        config.age_version = config.age_version .. "4"
        return config.age_version, config.cg_type, config.content, bad == nil
    )",
                                                 "test");
    ASSERT_EQ(results.size(), 4u);
    EXPECT_EQ(results[0].ToString(), "34");
    EXPECT_EQ(results[1].ToString(), "0");
    EXPECT_EQ(results[2].ToString(), R"({"age_version":"3"})");
    EXPECT_EQ(results[3].ToString(), "true");
    state.Close();
}

} // namespace
} // namespace Vantor
