#pragma once

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/script/LuaState.h"
#include "shell/helpers/ShellHelpersTypes.h"

namespace Vantor::HelpersTests {

/// The helpers' types described, a Lua state that sees them, a clock that the test steps, and
/// the engine's log recorded off stderr.
class HelpersTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterShellHelpersTypes();
        Clock::Set(&m_Clock);
        Time::Reset();
        Log::SetOutput([](LogType, std::string_view) {});
        m_Listener = Log::AddListener(
            [this](const LogMessage& message) { log.push_back(std::string(message.message)); });
        state.Create();
    }
    void TearDown() override {
        state.Close();
        Engine::Shutdown();
        Log::RemoveListener(m_Listener);
        Log::SetOutput(nullptr);
        Clock::Set(nullptr);
    }

    void Frame(double seconds = 1.0 / 60) {
        m_Clock.Advance(seconds);
        Engine::Step();
    }

    /// Runs `code` and gives its first result as text ("nil" when there is none).
    std::string Lua(std::string_view code) {
        try {
            std::vector<ScriptValue> results = state.Run(code, "test");
            return results.empty() ? "nil" : results.front().ToString();
        } catch (const ScriptError& error) {
            ADD_FAILURE() << error.Message() << "\n" << error.Trace();
            return "error";
        }
    }
    /// Runs `code`, which must raise; gives the error's message.
    std::string LuaError(std::string_view code) {
        try {
            state.Run(code, "test");
        } catch (const ScriptError& error) {
            return error.Message();
        }
        ADD_FAILURE() << "no error from: " << code;
        return "";
    }

    LuaState state;
    std::vector<std::string> log;

private:
    ManualClock m_Clock;
    int m_Listener = 0;
};

} // namespace Vantor::HelpersTests
