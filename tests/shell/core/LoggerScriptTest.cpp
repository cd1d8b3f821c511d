/*
 * Drives the logger from Lua and compares what arrives at both ends: the engine's log, caught by
 * EngineLogCapture, and the appender calls noted in g_Appended. Each test runs a chunk of script
 * and then checks these records from C++. Both g_Appended and the logger's list of appenders
 * outlive a test, so SetUp empties the first and TearDown the second.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/script/LuaState.h"
#include "shell/core/Logger.h"
#include "shell/core/ShellCoreTypes.h"
#include "support/script/ScriptSweep.h"

namespace Vantor::LogTests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Scripts see `Logger`; `appender` is a recording appender named "lua" and `lamp` a scene
/// object for a context.
class LoggerScriptTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterShellCoreTypes();
        // The recorder needs its own registration: scripts read its Name and pass it where an
        // IAppender is expected.
        Registry::Instance().Register<RecordingAppender>();
        Registry::Instance().Finish();
        g_Appended.clear();
        state.Create();
        state.SetGlobal("appender", appender);
        state.SetGlobal("lamp", lamp);
    }
    void TearDown() override {
        // False removes the appenders without closing them. The logger, the script state and the
        // lamp's reference are let go in turn, so that they no longer hold scene objects when the
        // engine shuts down.
        Logger::RemoveAllAppenders(false);
        state.Close();
        lamp.Reset();
        Engine::Shutdown();
    }

    // A script error becomes a test failure with its Lua trace and does not leave this function,
    // so the checks after the chunk still run.
    void Lua(std::string_view code) {
        try {
            state.Run(code, "test");
        } catch (const ScriptError& error) {
            ADD_FAILURE() << error.Message() << "\n" << error.Trace();
        }
    }

    // Declared first, so it is built before the other members and destroyed after them, and
    // catches what they log.
    EngineLogCapture engine;
    LuaState state;
    Ref<RecordingAppender> appender = MakeRef<RecordingAppender>("lua");
    Ref<GameObject> lamp = GameObject::Create("lamp");
};

// Flattens a call into one line so that a whole script can be compared as a list. Level 2 with a
// context and a format, the text {0} and the argument True becomes "2 context, format: {0} | True
// @lamp". A missing context adds nothing, and one that is not the lamp shows as @other.
std::string Describe(const AppendCall& call, const Object* lamp) {
    std::string text =
        std::to_string(static_cast<int>(call.level)) + " " + call.overload + ": " + call.text;
    for (const std::string& arg : call.args) {
        text += " | " + arg;
    }
    if (call.context) {
        text += call.context == lamp ? " @lamp" : " @other";
    }
    return text;
}

TEST_F(LoggerScriptTest, ScriptsPickTheOverloadByCountAndKind) {
    // For the format functions the first argument decides: an object or nil in front of the format
    // picks the overload with a context, even though nil then leaves that context null.
    Lua(R"lua(
        Logger.AddAppender(appender)
        Logger.Log("plain")
        Logger.Log("here", lamp)
        Logger.LogFormat("{0} of {1}", 1, 2.5)
        Logger.LogFormat(lamp, "{0}", true)
        Logger.LogFormat(nil, "{0:F1}", 3)
        Logger.LogWarning(42)
        Logger.LogWarningFormat("{0}", nil)
        Logger.LogError("e", lamp)
        Logger.LogErrorFormat(lamp, "[{0}]", "x")
        Logger.LogException("boom")
        Logger.LogException("boom", lamp)
    )lua");
    std::vector<std::string> calls;
    for (const AppendCall& call : g_Appended) {
        calls.push_back(Describe(call, lamp.Get()));
    }
    // Appenders get the format as written with its arguments beside it, while the engine's log
    // further down gets the finished text: {0:F1} with 3 is 3.0 there.
    EXPECT_THAT(
        calls, ElementsAre("2 message: plain", "2 message, context: here @lamp",
                           "2 format: {0} of {1} | 1 | 2.5", "2 context, format: {0} | True @lamp",
                           "2 context, format: {0:F1} | 3", "3 message: 42", "3 format: {0} | null",
                           "4 message, context: e @lamp", "4 context, format: [{0}] | x @lamp",
                           "5 message: boom", "5 message, context: boom @lamp"));
    EXPECT_THAT(
        engine.lines,
        ElementsAre(
            EngineLine{LogType::Log, "plain"}, EngineLine{LogType::Log, "here", lamp.Get()},
            EngineLine{LogType::Log, "1 of 2.5"}, EngineLine{LogType::Log, "True", lamp.Get()},
            EngineLine{LogType::Log, "3.0"}, EngineLine{LogType::Warning, "42"},
            EngineLine{LogType::Warning, ""}, EngineLine{LogType::Error, "e", lamp.Get()},
            EngineLine{LogType::Error, "[x]", lamp.Get()}, EngineLine{LogType::Exception, "boom"},
            EngineLine{LogType::Exception, "boom", lamp.Get()}));
}

TEST_F(LoggerScriptTest, SwitchedOffFamiliesTakeTheirArgumentsAndDoNothing) {
    Lua(R"lua(
        Logger.AddAppender(appender)
        Logger.LogDebug("d")
        Logger.LogDebug("d", lamp)
        Logger.LogDebugFormat("{0}", 1)
        Logger.LogDebugFormat(lamp, "{0}", 1)
        Logger.Assert(false)
        Logger.Assert(false, lamp)
        Logger.Assert(false, "text")
        Logger.Assert(false, 5)
        Logger.Assert(false, "text", lamp)
        Logger.Assert(false, {}, lamp)
        Logger.AssertFormat(false, lamp, "{0}", 1)
        Logger.LogAssertion("a")
        Logger.LogAssertion("a", lamp)
        Logger.LogAssertionFormat("{0}", 1)
        Logger.LogAssertionFormat(lamp, "{0}", 1)
    )lua");
    // The chunk has four debug calls and eleven of the assertion family. Assertions go to the
    // engine's log but not to the appenders, so only the debug calls count for g_Appended.
    size_t debug = LogSwitch::Debug ? 4 : 0;
    size_t assertions = LogSwitch::Assertions ? 11 : 0;
    EXPECT_EQ(g_Appended.size(), debug);
    EXPECT_EQ(engine.lines.size(), debug + assertions);
}

TEST_F(LoggerScriptTest, ScriptsManageAppendersButCannotPassOtherObjects) {
    Lua(R"lua(
        assert(appender.Name == "lua")
        assert(LogLevel.Infomation == 2 and LogLevel.Exception == 5)
        Logger.RemoveAppender("lua", true)     -- nothing registered yet
        Logger.AddAppender(appender)
        Logger.AddAppender(appender)
        Logger.Log("once")
        Logger.RemoveAppender("nobody", true)
        Logger.RemoveAppender("lua", true)
        Logger.Log("unheard")
        Logger.AddAppender(appender)
        Logger.RemoveAppender(appender, false)
        Logger.AddAppender(appender)
        Logger.RemoveAllAppenders(true)
        Logger.AddAppender(nil)
        local ok, message = pcall(Logger.AddAppender, lamp)
        assert(not ok, "a scene object is no appender")
        assert(tostring(message):find("AddAppender"), message)
    )lua");
    // Adding the appender twice registers it once, and "unheard" is logged while it is removed,
    // which leaves the single call "once".
    EXPECT_EQ(g_Appended.size(), 1u);
    // One close comes from the removal by name and one from RemoveAllAppenders, both called with
    // true; the removal with false adds none.
    EXPECT_EQ(appender->closes, 2);
}

TEST_F(LoggerScriptTest, EveryLoggerMemberSurvivesJunkArguments) {
    // Limits the sweep to the three types of the logging interface. Comparing addresses works
    // because TypeOf gives the same TypeInfo object for a type each time.
    ScriptSweepResult result = SweepScriptApi(state, [](const TypeInfo& type) {
        return &type == &TypeOf<Logger>() || &type == &TypeOf<IAppender>() ||
               &type == &TypeOf<LogLevel>();
    });
    // A sweep that called next to nothing would have no failures either, so the number of calls is
    // checked as well.
    EXPECT_GT(result.calls, 100);
    EXPECT_THAT(result.failures, IsEmpty());
    EXPECT_TRUE(state.IsOpen());
}

} // namespace
} // namespace Vantor::LogTests
