/*
 * Brings up the log capture and the Lua host around each test and takes them down again
 * afterwards. A test wraps source text with Script, attaches it with Spawn, moves time on with
 * Frame, and reads the outcome through Lua, Eval, `lines` and `errors`. The listener is added
 * before the host starts and removed after it closes, so messages from both moments are captured.
 */
#pragma once

// What the Lua host's tests share: a host started on a stepped clock, script behaviours made
// from source text, and the engine's log captured.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "content/lua/ContentLuaTypes.h"
#include "content/lua/LuaBehaviour.h"
#include "content/lua/LuaManager.h"
#include "engine/asset/TextAsset.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/os/Application.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vantor::LuaHostTests {

class LuaHostTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterContentLuaTypes();
        if (const char* folder = std::getenv("VANTOR_TEST_DIR")) {
            Application::SetDataRoot(folder);
        }
        // The manual clock goes in before Time::Reset, so that time starts over on it.
        Clock::Set(&m_Clock);
        Time::Reset();
        Log::SetOutput([](LogType, std::string_view) {});
        m_Listener = Log::AddListener([this](const LogMessage& message) {
            lines.push_back(std::string(message.message));
            if (message.type == LogType::Error || message.type == LogType::Exception) {
                errors.push_back(std::string(message.message));
            }
        });
        LuaManager::Initialize();
    }
    void TearDown() override {
        // The host closes while the engine and the listener still exist. The clock is unset last,
        // since m_Clock dies with the fixture.
        LuaManager::Deinitialize();
        Engine::Shutdown();
        Log::RemoveListener(m_Listener);
        Log::SetOutput(nullptr);
        Clock::Set(nullptr);
    }

    void Frame() {
        m_Clock.Advance(1.0 / 60);
        Engine::Step();
    }

    // Valid only while the host runs: LuaEnv() is null after Deinitialize.
    LuaState& Lua() { return *LuaManager::LuaEnv(); }

    /// Runs a chunk in the host's environment, failing the test on a script error.
    void Run(std::string_view code) {
        try {
            Lua().Run(code, "test");
        } catch (const ScriptError& error) {
            ADD_FAILURE() << error.Message() << "\n" << error.Trace();
        }
    }
    template <class T>
    T Eval(std::string_view expression) {
        // Only the first result is converted. Unlike in Run, a script error is not caught here and
        // leaves through the caller.
        return ScriptCast<T>(Lua().Run("return " + std::string(expression), "test").at(0));
    }

    Ref<TextAsset> Script(std::string source, std::string name = "script") {
        Ref<TextAsset> asset = MakeRef<TextAsset>(std::move(source));
        asset->name = std::move(name);
        return asset;
    }

    /// A scene object with a behaviour of `script`, set up before it wakes.
    template <class B = LuaBehaviour>
    Ref<B> Spawn(const Ref<TextAsset>& script, int order = 0, std::string name = "object",
                 std::vector<Variable> variables = {}) {
        Ref<GameObject> object = GameObject::Create(name);
        // On an active object AddComponent would wake the behaviour before its script, order and
        // variables are set.
        object->SetActive(false);
        Ref<B> behaviour(object->AddComponent<B>());
        behaviour->bindScript = script;
        behaviour->updateOrder = order;
        behaviour->bindVariables = std::move(variables);
        object->SetActive(true);
        // Keeps the object referenced for the whole test, even when the caller ignores the result.
        m_Objects.push_back(object);
        return behaviour;
    }

    // Counts lines that contain `part`; a line holding it twice still counts once.
    size_t CountLines(std::string_view part) const {
        size_t count = 0;
        for (const std::string& line : lines) {
            count += line.find(part) != std::string::npos;
        }
        return count;
    }

    // Holds messages of every type, while `errors` repeats just those of type Error and Exception.
    std::vector<std::string> lines;
    std::vector<std::string> errors;

private:
    ManualClock m_Clock;
    int m_Listener = 0;
    std::vector<Ref<GameObject>> m_Objects;
};

} // namespace Vantor::LuaHostTests
