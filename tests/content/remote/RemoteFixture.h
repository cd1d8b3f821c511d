#pragma once

// What the remote content tests share: a private folder for the device and one for the content
// server, a loopback server over the latter, a clock stepped one frame at a time, the engine's
// log, and a stand-in for the analytics reports.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/remote/RemoteTypes.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/SettingsStore.h"
#include "engine/net/server/LocalServer.h"
#include "engine/os/Application.h"
#include "engine/os/ZipArchive.h"
#include "engine/scene/Engine.h"
#include "shell/config/AppConfigManager.h"
#include "shell/config/ConfigServices.h"
#include "shell/config/ContentSignature.h"

namespace Vantor::RemoteTests {

namespace fs = std::filesystem;

/// Writes down every exception report.
class RecordingServices final : public IConfigServices {
public:
    std::string GetSdkValue(std::string_view) override { return {}; }
    void ReportStartupStep(int) override {}
    void ReportException(int errorCode, std::string_view errorUrl,
                         std::string_view errorInfo) override {
        codes.push_back(errorCode);
        urls.emplace_back(errorUrl);
        (void)errorInfo;
    }
    void SetReportSwitches(bool, bool, bool, bool) override {}

    std::vector<int> codes;
    std::vector<std::string> urls;
};

/// A ZIP archive of these files, in this order, as text.
inline std::string Zip(const std::vector<std::pair<std::string, std::string>>& files) {
    ZipWriter zip;
    for (const auto& [name, content] : files) {
        zip.AddText(name, content);
    }
    std::vector<uint8_t> bytes = zip.Finish();
    return std::string(bytes.begin(), bytes.end());
}

inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class RemoteTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterRemoteTypes();
        root = fs::path(std::getenv("VANTOR_TEST_DIR")) /
               testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::create_directories(root / "server");
        Application::SetDataRoot((root / "data").string());
        SettingsStore::Instance().Open(root / "settings");
        Log::SetOutput([](LogType, std::string_view) {});
        m_Listener = Log::AddListener([this](const LogMessage& message) {
            lines.emplace_back(message.message);
            types.push_back(message.type);
        });
        Clock::Set(&clock);
        IConfigServices::Install(services);
        // The packages here are made by hand: unsigned, which these tests accept explicitly.
        ContentSignature::Configure("", true);
        AppConfigManager::InitHomePath();
        cache = AppConfigManager::GameCacheHomePath;
        server = std::make_unique<LocalServer>(
            LocalServer::Options{.root = root / "server", .https = false});
        server->Start();
    }

    void TearDown() override {
        Engine::Shutdown();
        server->Stop();
        AppConfigManager::m_toWriteList.clear();
        AppConfigManager::m_writingList.clear();
        IConfigServices::Install(nullptr);
        ContentSignature::Reset();
        Clock::Set(nullptr);
        Log::RemoveListener(m_Listener);
        Log::SetOutput(nullptr);
    }

    /// A file of the content server.
    void Publish(std::string_view path, std::string_view bytes) {
        while (path.starts_with('/')) {
            path.remove_prefix(1);
        }
        fs::path file = root / "server" / path;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

    /// The server's address of a path, without a trailing slash for "".
    std::string Url(std::string_view path = "") const {
        std::string base = server->HttpUrl("/");
        base.pop_back();
        return base + std::string(path);
    }

    void Step(double seconds = 0.001) {
        clock.Advance(seconds);
        Engine::Step();
    }

    template <class F>
    bool StepUntil(F done, int limit = 100000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) {
                return true;
            }
            Step();
        }
        return done();
    }

    int CountLogged(std::string_view text) const {
        int count = 0;
        for (const std::string& line : lines) {
            count += line.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    fs::path root;
    std::string cache;
    ManualClock clock{10.0};
    std::unique_ptr<LocalServer> server;
    std::vector<std::string> lines;
    std::vector<LogType> types;
    std::shared_ptr<RecordingServices> services = std::make_shared<RecordingServices>();

private:
    int m_Listener = 0;
};

} // namespace Vantor::RemoteTests
