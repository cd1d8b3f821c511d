/*
 * Puts the process-wide services (type registry, settings, log, native bridge, proxy manager) into
 * a known state before each test and takes them down after it. `EchoProxy` records what the
 * manager passes on and closes the loop by calling `SDKProxyManager::Receive` from its own `Send`,
 * so request and answer share one call stack. Calling `Initialize` is left to the test, which can
 * first choose the bridge's answers.
 */
#pragma once

// What the SDK bridge's tests share: a private settings file, the engine's log, a recording
// native layer and a standalone proxy that answers inside `Send`, as the real one does.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SettingsStore.h"
#include "engine/os/Application.h"
#include "engine/os/RecordingNativeBridge.h"
#include "engine/reflect/JsonValue.h"
#include "engine/scene/Engine.h"
#include "shell/sdk/SDKProxyManager.h"
#include "shell/sdk/SDKRecords.h"
#include "shell/sdk/ShellSdkTypes.h"

namespace Vantor::SdkTests {

/// A standalone proxy that writes down every call and answers "doInit" at once.
class EchoProxy final : public Object, public ISDKProxy {
public:
    static void Describe(TypeBuilder<EchoProxy>& type) { type.Base<Object>(); }

    bool InitializeHandler() override {
        calls.push_back("Initialize");
        return true;
    }
    void FinalizeHandler() override { calls.push_back("Finalize"); }
    std::string Get(std::string_view key) override { return "value of " + std::string(key); }
    std::string GetWithParam(std::string_view, std::string_view) override { return {}; }
    void Set(std::string_view key, std::string_view value) override {
        calls.push_back("Set " + std::string(key) + "=" + std::string(value));
    }
    void Send(std::string_view json) override {
        // Recorded before answering, so the entry is already there when a subscriber runs.
        calls.push_back("Send " + std::string(json));
        if (JsonValue::Parse(json)["eventName"].AsString() == "doInit") {
            SDKCommonResult result;
            result.code = "100";
            SDKProxyManager::Receive("doInit", result);
        }
    }

    std::vector<std::string> calls;
};

class SdkTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterShellSdkTypes();
        // The test's own type has to be registered before `Finish`.
        Registry::Instance().Register<EchoProxy>();
        Registry::Instance().Finish();
        // The environment variable must be set: `getenv` returns null otherwise, and a path cannot
        // be built from null.
        std::filesystem::path root = std::filesystem::path(std::getenv("VANTOR_TEST_DIR"));
        SettingsStore::Instance().Open(root / "settings");
        Application::SetVersion("1.2.3");
        // The sink discards the text; the listener below still collects it for `Logged`.
        Log::SetOutput([](LogType, std::string_view) {});
        m_Listener = Log::AddListener(
            [this](const LogMessage& message) { lines.push_back(std::string(message.message)); });
        NativeBridge::Install(bridge);
        // Hands out the fixture's own object, so a test can read in `standalone->calls` what the
        // manager did.
        SDKProxyManager::SetStandaloneProxyLoader([this] { return Ref<Object>(standalone); });
    }

    void TearDown() override {
        // Goes first, while the bridge is still installed, because closing a native proxy calls
        // `CloseSDKProxy` through it.
        SDKProxyManager::Deinitialize();
        SDKProxyManager::onProxySetDelegate = nullptr;
        SDKProxyManager::SetStandaloneProxyLoader(nullptr);
        Engine::Shutdown();
        NativeBridge::Install(nullptr);
        // The listener captures `this`, so it must be gone before the fixture is destroyed.
        Log::RemoveListener(m_Listener);
        Log::SetOutput(nullptr);
    }

    bool Logged(std::string_view text) const {
        for (const std::string& line : lines) {
            // Matches any part of a line, so a test need not know the whole text.
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    Ref<RecordingNativeBridge> bridge = MakeRef<RecordingNativeBridge>();
    Ref<EchoProxy> standalone = MakeRef<EchoProxy>();
    std::vector<std::string> lines;

private:
    int m_Listener = 0;
};

} // namespace Vantor::SdkTests
