#pragma once

#include <cstdlib>
#include <filesystem>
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
#include "shell/config/AppConfigManager.h"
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
        folder = (std::filesystem::path(std::getenv("VANTOR_TEST_DIR")) /
                  testing::UnitTest::GetInstance()->current_test_info()->name())
                     .string();
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        state.Close();
        AppConfigManager::m_toWriteList.clear();
        AppConfigManager::m_writingList.clear();
        AppConfigManager::m_recordTicks = 0;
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

    /// A path in this test's own folder.
    std::string PathOf(std::string_view name) const { return folder + "/" + std::string(name); }

    LuaState state;
    std::vector<std::string> log;
    std::string folder; ///< This test's own, empty at the start.

private:
    ManualClock m_Clock;
    int m_Listener = 0;
};

} // namespace Vantor::HelpersTests
