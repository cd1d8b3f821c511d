/*
 * Drives the crash agent from its entry points to the native calls it makes, with a recording
 * bridge in place of the platform side. Reports start either as engine log messages or as explicit
 * ReportException calls, and both end as postException calls that the helpers read back from the
 * bridge. The fixture starts the reporter once the bridge has its answers, so a test begins with
 * the agent already enabled. Much of the checking concerns text: how a message is split into name,
 * reason and stack trace, and which trace lines survive.
 */
#include <gmock/gmock.h>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/os/RecordingNativeBridge.h"
#include "engine/scene/Engine.h"
#include "engine/script/LuaState.h"
#include "shell/core/Logger.h"
#include "shell/crash/CrashAgent.h"
#include "shell/crash/ShellCrashTypes.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr std::string_view kAgent = "com.corvane.faultwing.agent.FaultwingAgent";

/// One exception as the native agent received it.
struct Posted {
    std::string name;
    std::string reason;
    std::string stackTrace;
    bool quit = false;
};

class CrashAgentTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterShellCrashTypes();
        // Silences the output only; messages written to the log still reach the agent.
        Log::SetOutput([](LogType, std::string_view) {});
        // The bridge and its answers must be in place before Initialize, because enabling the
        // agent makes native calls.
        NativeBridge::Install(bridge);
        bridge->Answer(kAgent, "setSdkPackageName", NativeValue());
        bridge->Answer(kAgent, "postException", NativeValue());
        bridge->Answer(kAgent, "printLog", NativeValue());
        bridge->Answer(kAgent, "setSdkConfig", NativeValue());
        CrashReporter::Initialize();
    }
    void TearDown() override {
        // The agent is reset first, while the engine and the bridge are still there, and the
        // bridge is taken away only after the engine has shut down.
        CrashAgent::Reset();
        Engine::Shutdown();
        NativeBridge::Install(nullptr);
        Log::SetOutput(nullptr);
    }
    std::vector<Posted> PostedExceptions() const {
        std::vector<Posted> posted;
        // Covers every call recorded since the last ClearCalls, so a second read in the same test
        // includes the earlier reports again.
        for (const auto& call : bridge->CallsTo(kAgent, "postException")) {
            EXPECT_EQ(call.arguments.at(0).AsInteger(), 4);
            // Arguments 1 to 4 are name, reason, stack trace and quit flag; argument 0 is checked
            // above and not kept.
            posted.push_back({call.arguments.at(1).AsString(), call.arguments.at(2).AsString(),
                              call.arguments.at(3).AsString(), call.arguments.at(4).AsBool()});
        }
        return posted;
    }
    std::vector<int64_t> PrintedLevels() const {
        std::vector<int64_t> levels;
        for (const auto& call : bridge->CallsTo(kAgent, "printLog")) {
            levels.push_back(call.arguments.at(0).AsInteger());
        }
        return levels;
    }

    Ref<RecordingNativeBridge> bridge = MakeRef<RecordingNativeBridge>();
};

TEST_F(CrashAgentTest, EnablesOnceAndPassesThePackageFirst) {
    // SetUp has already enabled the agent, so this second request must add no native calls, which
    // the counts of 1 below confirm.
    CrashAgent::EnableExceptionHandler();
    EXPECT_TRUE(CrashAgent::IsInitialized());
    ASSERT_GE(bridge->Calls().size(), 2u);
    EXPECT_EQ(bridge->Calls()[0].member, "setSdkPackageName");
    EXPECT_EQ(bridge->Calls()[0].arguments.at(0).AsString(), "com.corvane.faultwing");
    EXPECT_EQ(bridge->Calls()[1].member, "setSdkConfig");
    EXPECT_EQ(bridge->Calls()[1].arguments.at(0).AsString(), "EngineVersion");
    CrashAgent::SetUserId("u1");
    EXPECT_EQ(bridge->CountOf(kAgent, "setSdkPackageName"), 1u);
    EXPECT_EQ(bridge->CountOf(kAgent, "setSdkConfig"), 1u);
    EXPECT_EQ(CrashAgent::PluginVersion(), "1.5.1");
}

struct LogRow {
    const char* name;
    LogType type;
    const char* message;
    const char* postedName; ///< Null: nothing is posted.
    const char* reason;
};

TEST_F(CrashAgentTest, EngineLogMessagesBecomeReportsBySeverity) {
    // An Exception message is split at the colon only when the part before it contains the word
    // "Exception"; the reason is then trimmed. "ParseError: bad" lacks the word, so it keeps its
    // full text under the fallback name. The "Unhandled Exception: " prefix triggers a split even
    // for an Error, and the namespace is cut from the type.
    const LogRow rows[] = {
        {"an error keeps its text whole", LogType::Error, "ArgumentError: bad", "EngineLogError",
         "ArgumentError: bad"},
        {"an exception splits its type", LogType::Exception, "NullReferenceException:  no object  ",
         "NullReferenceException", "no object"},
        {"an exception without the word keeps its text", LogType::Exception, "ParseError: bad",
         "EngineLogException", "ParseError: bad"},
        {"an unhandled exception names its short type", LogType::Error,
         "Unhandled Exception: System.InvalidOperationException: bad thing",
         "InvalidOperationException", "bad thing"},
        {"an assertion is below the level", LogType::Assert, "assert", nullptr, nullptr},
        {"a warning never posts", LogType::Warning, "careful", nullptr, nullptr},
        {"an info never posts", LogType::Log, "hello", nullptr, nullptr},
    };
    for (const LogRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Without this, each row would also count the posts of the rows before it.
        bridge->ClearCalls();
        Log::Write(row.type, row.message);
        std::vector<Posted> posted = PostedExceptions();
        if (!row.postedName) {
            EXPECT_TRUE(posted.empty());
            continue;
        }
        ASSERT_EQ(posted.size(), 1u);
        EXPECT_EQ(posted[0].name, row.postedName);
        EXPECT_EQ(posted[0].reason, row.reason);
        EXPECT_FALSE(posted[0].quit);
    }
}

TEST_F(CrashAgentTest, LoggerErrorsArriveThroughTheEngineLog) {
    Logger::LogError("KeyError: no such key");
    std::vector<Posted> posted = PostedExceptions();
    // Exactly one report: the logger's error must not be posted a second time by another route.
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].name, "EngineLogError");
    EXPECT_EQ(posted[0].reason, "KeyError: no such key");
}

TEST_F(CrashAgentTest, RecordsEveryEngineMessageWhenAsked) {
    CrashAgent::ConfigAutoRecordEngineLog(true);
    Log::Write(LogType::Warning, "careful");
    Log::Write(LogType::Log, "hello");
    // The warning is forwarded as 3 and the plain message as 1, in the order written. Recording
    // adds printLog calls without turning these messages into reports.
    EXPECT_THAT(PrintedLevels(), ElementsAre(3, 1));
    EXPECT_TRUE(PostedExceptions().empty());
}

TEST_F(CrashAgentTest, UnhandledExceptionDetailsMoveIntoTheStackTrace) {
    // The first " at " ends the reason, "disk full". The rest is split at each further " at ", and
    // the "[0x00000] in <filename unknown>:0" part is cut from its frame, leaving two lines that
    // each end in a newline.
    Log::Write(LogType::Error, "Unhandled Exception: System.IO.IOException: disk full at "
                               "Store.Write () [0x00000] in <filename unknown>:0 at Main.Run ()");
    std::vector<Posted> posted = PostedExceptions();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].name, "IOException");
    EXPECT_EQ(posted[0].reason, "disk full");
    EXPECT_EQ(posted[0].stackTrace, "Store.Write ()\nMain.Run ()\n");
}

TEST_F(CrashAgentTest, ALuaTracebackLeadsTheStackTrace) {
    // The reason is cut at "stack traceback:", keeping the newline before it. The Lua frames lose
    // their tabs and go ahead of the trace passed in, whose last frame and blank line are dropped.
    CrashAgent::ReportException("LuaError",
                                "ui/main.lua:3: boom\nstack traceback:\n\t[C]: in ?\n\tui/"
                                "main.lua:3: in main chunk",
                                "Lua.Call (at assets/lua/host.lua:9)\nFaultwing.Hook\n\n");
    std::vector<Posted> posted = PostedExceptions();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].reason, "ui/main.lua:3: boom\n");
    EXPECT_EQ(posted[0].stackTrace,
              "[C]: in ?\nui/main.lua:3: in main chunk\nLua.Call (at assets/lua/host.lua:9)\n");
}

TEST_F(CrashAgentTest, StackTraceLinesAreCleaned) {
    std::string reason = "plain";
    // Of five lines two remain. The first is trimmed, and "::" becomes ".." while the colon before
    // the line number stays. The System.Collections line, the "..ctor" line and the blank one are
    // removed.
    EXPECT_EQ(CrashAgent::CleanStackTrace("  Game::Run () (at Assets/Scripts/Run.cs:12)\n"
                                          "System.Collections.Generic.List.Add\n"
                                          "Item..ctor ()\n   \nNative::Frame 0x10\n",
                                          reason),
              "Game..Run () (at Assets/Scripts/Run.cs:12)\nNative..Frame 0x10\n");
    // The reason is handed in as a variable that cleaning can shorten; with no Lua traceback in
    // it, it must come back unchanged.
    EXPECT_EQ(reason, "plain");
}

TEST_F(CrashAgentTest, NamesCarryTheTitlePrefix) {
    CrashAgent::SetTitlePrefix("qa");
    CrashAgent::ReportException("Boom", "it broke", "x");
    std::vector<Posted> posted = PostedExceptions();
    ASSERT_EQ(posted.size(), 1u);
    // Despite being called a prefix, the title follows the name, after a spaced bar.
    EXPECT_EQ(posted[0].name, "Boom   |   qa");
}

TEST_F(CrashAgentTest, AReportWithoutATraceTakesTheCurrentOne) {
    // A plain logged error, and an explicit report whose Lua traceback still leaves the reason.
    Logger::LogError("no trace of its own");
    // An empty trace makes the agent capture the current one. The Lua frame is still taken out of
    // the reason and placed ahead of the captured frames.
    CrashAgent::ReportException("LuaError", "boom\nstack traceback:\n\tui/main.lua:3: in f", "");
    std::vector<Posted> posted = PostedExceptions();
    ASSERT_EQ(posted.size(), 2u);
    for (const Posted& report : posted) {
        // "Empty" would mean that no trace had been captured.
        EXPECT_NE(report.stackTrace, "Empty");
        EXPECT_THAT(report.stackTrace, HasSubstr("at "));
        // Where it was logged from: the agent's report path is among the frames.
        EXPECT_THAT(report.stackTrace, HasSubstr("CrashAgent"));
    }
    EXPECT_EQ(posted[1].reason, "boom\n");
    EXPECT_THAT(posted[1].stackTrace, StartsWith("ui/main.lua:3: in f\nat "));
}

TEST_F(CrashAgentTest, AnAutomaticReportThatQuitsIsTheLast) {
    CrashAgent::ConfigAutoQuitApplication(true);
    // The recording bridge only notes the quit flag, so the process lives on and the test can show
    // that "second" is held back.
    Log::Write(LogType::Error, "first");
    Log::Write(LogType::Error, "second");
    std::vector<Posted> posted = PostedExceptions();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_TRUE(posted[0].quit);
    CrashAgent::ReportException("Caught", "still goes", "x"); // Explicit reports go on.
    // The two are "first" and "Caught"; "second" is still missing.
    EXPECT_EQ(PostedExceptions().size(), 2u);
}

TEST_F(CrashAgentTest, TheUnhandledHookTakesOnlyTheBaseError) {
    // KeyError derives from Error and is ignored, as is a null pointer. Only an exception whose
    // own type is Error gets posted, so a catch by base class alone would not be enough.
    CrashAgent::OnUnhandledException(std::make_exception_ptr(KeyError("derived")));
    CrashAgent::OnUnhandledException(nullptr);
    EXPECT_TRUE(PostedExceptions().empty());
    CrashAgent::OnUnhandledException(std::make_exception_ptr(Error("base")));
    std::vector<Posted> posted = PostedExceptions();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].name, "Error");
    EXPECT_EQ(posted[0].reason, "base");
}

TEST_F(CrashAgentTest, CaughtExceptionsAddTheMessage) {
    CrashAgent::ReportException(ArgumentError("bad value"), "while loading");
    std::vector<Posted> posted = PostedExceptions();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].name, "ArgumentError");
    // The exception's own text comes first, then a newline, three asterisks and the caller's
    // message.
    EXPECT_EQ(posted[0].reason, "bad value\n***while loading");
    EXPECT_FALSE(posted[0].stackTrace.empty());
}

TEST_F(CrashAgentTest, ListenersHearEveryMessageFirstAndNativeFailuresAreSwallowed) {
    std::vector<std::string> heard;
    // The callback writes to a local vector by reference, so it has to be unregistered before the
    // test returns.
    int id = CrashAgent::RegisterLogCallback([&](std::string_view condition, std::string_view,
                                                 LogType) { heard.emplace_back(condition); });
    // From here on each post fails natively, yet Log::Write must return normally and the listener
    // must still hear the error.
    bridge->Fail(kAgent, "postException", "agent crashed");
    Log::Write(LogType::Warning, "w");
    Log::Write(LogType::Error, "e");
    CrashAgent::UnregisterLogCallback(id);
    Log::Write(LogType::Error, "after");
    // The warning is heard although warnings are not posted, and "after" is absent because the
    // listener was already removed.
    EXPECT_THAT(heard, ElementsAre("w", "e"));
}

TEST_F(CrashAgentTest, NothingIsReportedBeforeTheAgentIsEnabled) {
    // Undoes the enabling done in SetUp, so both the explicit report and the logged error below
    // must be dropped.
    CrashAgent::Reset();
    CrashAgent::ReportException("Boom", "m", "s");
    Log::Write(LogType::Error, "e");
    EXPECT_TRUE(PostedExceptions().empty());
}

TEST_F(CrashAgentTest, ScriptsReportThroughTheFacade) {
    LuaState lua;
    lua.Create();
    // Both global names must exist in Lua. The assert does not call IsInitialized; it only
    // requires the value to be neither nil nor false.
    lua.Run("FaultwingAgent.ReportException('LuaBoom', 'bad', 'frame')\n"
            "FaultwingAgent.SetUserId('u7')\nFaultwingAgent.AddSceneData('k', 'v')\n"
            "assert(CrashAgent.IsInitialized)",
            "test");
    lua.Close();
    ASSERT_EQ(PostedExceptions().size(), 1u);
    EXPECT_EQ(PostedExceptions()[0].name, "LuaBoom");
    EXPECT_EQ(bridge->CallsTo(kAgent, "setUserId").at(0).arguments.at(0).AsString(), "u7");
    // AddSceneData reaches the native side under another name, putUserData.
    EXPECT_EQ(bridge->CountOf(kAgent, "putUserData"), 1u);
}

} // namespace
} // namespace Vantor
