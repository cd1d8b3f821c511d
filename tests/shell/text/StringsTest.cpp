/*
 * Checks the lookup of display texts, which takes either a key or a Chinese source text that a
 * JSON map leads to a key. The fixture swaps the static reader of that map for a lambda that
 * counts its calls and hands out whatever the test stored in sourceMap, so a test chooses between
 * a missing, a broken and a good map before it calls Get. Log messages are gathered in a list,
 * which lets the tests tell a silent miss from a reported one. The reader and the log hooks are
 * process-wide, so the teardown takes them back after each test.
 */
#include "shell/text/Strings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "content/resources/ResourceManager.h"
#include "engine/core/Log.h"
#include "engine/os/Application.h"
#include "engine/scene/Engine.h"
#include "engine/script/LuaState.h"
#include "shell/text/ShellTextTypes.h"

namespace Vantor {
namespace {

/// The reader that the system installs, kept before the fixture puts its own in place.
const auto kDefaultReader = Strings::sourceMapReader;

class StringsTest : public testing::Test {
protected:
    // The lambdas capture this, so both the listener and the reader must be gone before the
    // fixture is destroyed.
    void SetUp() override {
        RegisterShellTextTypes();
        Log::SetOutput([](LogType, std::string_view) {});
        m_Listener = Log::AddListener([this](const LogMessage& m) { log.emplace_back(m.message); });
        Strings::sourceMapReader = [this](std::string_view path) -> std::optional<std::string> {
            ++reads;
            EXPECT_EQ(path, Strings::SOURCE_MAP_PATH);
            return sourceMap;
        };
        // Three keys but two texts: ui_blank has no text at its index, the case in which a lookup
        // falls back to the key.
        table->UpdateData({"ui_ok", "ui_cancel", "ui_blank"}, {"확인", "취소"});
    }
    void TearDown() override {
        Strings::Reset();
        Engine::Shutdown();
        Log::RemoveListener(m_Listener);
        Log::SetOutput(nullptr);
    }

    Ref<Strings> table = MakeRef<Strings>();
    // An empty optional stands for a map that the reader could not find.
    std::optional<std::string> sourceMap;
    int reads = 0;
    std::vector<std::string> log;

private:
    int m_Listener = 0;
};

TEST_F(StringsTest, KeysAndSourceTextsGiveTheirText) {
    sourceMap =
        R"({"list": [{"cnStr": "确定", "keyStr": "old"}, {"cnStr": "确定", "keyStr": "ui_ok"},
                             {"cnStr": "空白", "keyStr": "ui_blank"}, {"cnStr": 3}]})";
    EXPECT_EQ(table->Get("ui_ok"), "확인");
    EXPECT_EQ(table->Get("确定"), "확인");     // A later entry of the same text wins.
    EXPECT_EQ(table->Get("空白"), "ui_blank"); // Its key has no text: the key shows.
    EXPECT_EQ(table->Get("unknown"), "unknown");
    EXPECT_EQ(table->ConvertCNKey("空白"), "ui_blank");
    EXPECT_EQ(reads, 1); // Built once, then kept.

    // New lists replace the old ones while the map still leads to ui_ok, so the source text now
    // gives OK.
    table->UpdateData({"ui_ok"}, {"OK"});
    EXPECT_EQ(table->Get("确定"), "OK");
}

TEST_F(StringsTest, AMissingOrBrokenSourceMapIsLookedForAgain) {
    EXPECT_EQ(table->Get("确定"), "确定");
    EXPECT_EQ(table->Get("确定"), "确定");
    // A failed read is not kept: each of the two lookups asked the reader again.
    EXPECT_EQ(reads, 2);
    sourceMap = "{ broken";
    EXPECT_EQ(table->Get("ui_cancel"), "취소");
    EXPECT_FALSE(log.empty());
    sourceMap = R"({"list": [{"cnStr": "取消", "keyStr": "ui_cancel"}]})";
    EXPECT_EQ(table->Get("取消"), "취소");
}

TEST_F(StringsTest, WithoutTheLuaBundlesTheDefaultReaderFindsNoMapAndLogsNothing) {
    Strings::sourceMapReader = kDefaultReader;
    Application::SetDataRoot(std::getenv("VANTOR_TEST_DIR"));
    ResourceManager::Initialize(); // It says that the test has no application package.
    // Drops what the initialization logged, so that the check below sees the lookups alone.
    log.clear();
    EXPECT_EQ(table->Get("确定"), "确定");
    EXPECT_EQ(table->Get("ui_ok"), "확인");
    EXPECT_THAT(log, testing::IsEmpty());
    ResourceManager::Deinitialize();
}

TEST_F(StringsTest, TheTableBeforeItsLoadIsAbsent) {
    // The fixture's own table comes from MakeRef and does not become the shared instance.
    EXPECT_EQ(Strings::Instance(), nullptr);
    EXPECT_THAT(log, testing::Contains("[Strings] Strings not loaded yet!"));
}

TEST_F(StringsTest, AReloadThatCannotStartLeavesNoneWaiting) {
    ResourceManager::Initialize();
    int calls = 0;
    // Before the manifest nothing can load: the error passes, and the next call tries again
    // instead of waiting for a load that never started.
    EXPECT_THROW(Strings::Reload([&] { ++calls; }), InvalidOperationError);
    // The second call must throw as well; had the first left itself marked as loading, this one
    // would queue its callback and return.
    EXPECT_THROW(Strings::Reload([&] { ++calls; }), InvalidOperationError);
    EXPECT_EQ(calls, 0);
    ResourceManager::Deinitialize();
}

TEST_F(StringsTest, ScriptsReadAndReplaceTheLists) {
    LuaState state;
    state.Create();
    state.SetGlobal("table", table.Get());
    std::vector<ScriptValue> result = state.Run(R"(
        table:UpdateData({'a', 'b'}, {'A', 'B'})
        return table:Get('b') .. table.Keys.Count .. tostring(Strings.Instance)
    )",
                                                "test");
    // B is the text of key b, 2 the number of keys after the replacement, and nil the shared
    // instance that was not loaded.
    EXPECT_EQ(result.at(0).ToString(), "B2nil");
    state.Close();
}

} // namespace
} // namespace Vantor
