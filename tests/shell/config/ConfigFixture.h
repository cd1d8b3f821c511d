/*
 * Puts the static state of the configuration code into a known condition before a test and takes
 * it back afterwards. SetUp points data, settings and resources into a folder named after the test
 * and installs the two recorders, whose vectors the test then reads. It doesn't load a build
 * configuration: a test that needs one calls LoadAppConfig, and does so before
 * AppConfigManager::Initialize. StepUntil then drives the engine's frames, and Logged searches
 * what was logged since SetUp.
 */
#pragma once

// What the configuration tests share: a private data root, settings file and built-in resources
// folder, the engine's log, a recording stand-in for the SDK values and the analytics reports,
// and a recording client configuration listener.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/asset/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/SettingsStore.h"
#include "engine/net/WebRequest.h"
#include "engine/os/Application.h"
#include "engine/reflect/Object.h"
#include "engine/scene/Engine.h"
#include "shell/config/AppConfig.h"
#include "shell/config/AppConfigManager.h"
#include "shell/config/ConfigServices.h"
#include "shell/config/ContentSignature.h"
#include "shell/config/IClientConfigListener.h"
#include "shell/config/ShellConfigTypes.h"

namespace Vantor::ConfigTests {

/// Answers SDK values from a table and writes down every report.
class RecordingServices final : public IConfigServices {
public:
    std::string GetSdkValue(std::string_view name) override {
        // Looks the name up with find, so asking for an unknown value returns an empty string and
        // adds no entry to the table.
        auto it = values.find(std::string(name));
        return it == values.end() ? std::string() : it->second;
    }
    void ReportStartupStep(int eventId) override { steps.push_back(eventId); }
    void ReportException(int errorCode, std::string_view errorUrl,
                         std::string_view errorInfo) override {
        // Joins the three parts with single spaces: code 7, address "u" and text "bad" give "7 u
        // bad". The code also goes into exceptionCodes, so the same index in both lists means the
        // same report.
        exceptions.push_back(Format("{} {} {}", errorCode, errorUrl, errorInfo));
        exceptionCodes.push_back(errorCode);
    }
    void SetReportSwitches(bool start, bool patch, bool exception, bool pageEvent) override {
        // Keeps the order of the parameters: start, patch, exception, pageEvent.
        switches.push_back({start, patch, exception, pageEvent});
    }

    std::map<std::string, std::string> values;
    std::vector<int> steps;
    std::vector<std::string> exceptions;
    std::vector<int> exceptionCodes;
    std::vector<std::vector<bool>> switches;
};

/// Writes down each call as "Name" or "Name:argument".
class RecordingListener final : public Object, public IClientConfigListener {
public:
    // Names the base and the interface for the registry. SetUp registers this type before it calls
    // Finish.
    static void Describe(TypeBuilder<RecordingListener>& type) {
        type.Base<Object>().Implements<IClientConfigListener>();
    }
    void OnLoadRemoteAppCfgFailed(std::string errorInfo) override {
        calls.push_back("Failed:" + errorInfo);
    }
    void OnLoadRemoteAppCfgSuccess() override { calls.push_back("Success"); }
    void OnShowBulletin(std::string strUrl) override { calls.push_back("Bulletin:" + strUrl); }
    void OnShowBulletinEnd() override { calls.push_back("BulletinEnd"); }
    void OnLoadAgeCfgComplete() override { calls.push_back("AgeComplete"); }

    std::vector<std::string> calls;
};

class ConfigTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterShellConfigTypes();
        Registry::Instance().Register<RecordingListener>();
        Registry::Instance().Finish();
        // The environment variable gives the parent folder and the test's own name the folder
        // below it, so tests with different names don't share files.
        root = std::filesystem::path(std::getenv("VANTOR_TEST_DIR")) /
               testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::create_directories(root / "resources");
        Application::SetDataRoot((root / "data").string());
        Application::SetVersion("1.2.3");
        SettingsStore::Instance().Open(root / "settings");
        Resources::SetRoot((root / "resources").string());
        Resources::Clear();
        Log::SetOutput([](LogType, std::string_view) {});
        // The listener captures this, so TearDown has to remove it before the fixture is
        // destroyed.
        m_Listener = Log::AddListener(
            [this](const LogMessage& message) { lines.emplace_back(message.message); });
        IConfigServices::Install(services);
        AppConfigManager::m_ClientListener = listener;
        // The packages here are made by hand: unsigned, which these tests accept explicitly.
        ContentSignature::Configure("", true);
    }

    void TearDown() override {
        // Comes first because a shutdown writes out what is still queued once AppConfigManager is
        // initialized. The lists and paths it uses must not be cleared before that.
        Engine::Shutdown();
        AppConfig::Deinitialize();
        AppConfigManager::Deinitialize();
        // From here on the static members get their starting values back. A write left in a list
        // would otherwise be carried into the next test.
        AppConfigManager::m_ClientListener = nullptr;
        AppConfigManager::m_clientCfg.reset();
        AppConfigManager::m_ageCfg.reset();
        AppConfigManager::m_toWriteList.clear();
        AppConfigManager::m_writingList.clear();
        // The queued writer counts frames. A count left over would make the next test's first
        // write land before its sixteenth frame.
        AppConfigManager::m_recordTicks = 0;
        AppConfigManager::m_DomainIndex = -1;
        AppConfigManager::m_bUseHttps = true;
        IConfigServices::Install(nullptr);
        ContentSignature::Reset();
        WebRequest::SetExtraCertificateAuthority({});
        Log::RemoveListener(m_Listener);
        Log::SetOutput(nullptr);
        Resources::Clear();
    }

    /// A built-in resource file.
    void WriteResource(const std::string& name, const std::string& text) {
        std::ofstream(root / "resources" / name, std::ios::binary) << text;
    }

    /// Loads the build configuration from a built-in "appconfig" with these domains.
    void LoadAppConfig(const std::vector<std::string>& domains, std::string_view product = "vt") {
        std::string list;
        for (const std::string& domain : domains) {
            // The first entry gets no comma: the domains a and b give "a", "b", and an empty list
            // gives an empty array. Names go in unescaped, so they must not contain quotes or
            // backslashes.
            list += (list.empty() ? "\"" : ", \"") + domain + "\"";
        }
        WriteResource("appconfig.asset.json",
                      R"({"$type": "AppConfig", "SupportedLocales": ["cn", "kr"],
                          "DefaultLocale": "kr", "DomainList": [)" +
                          list + "]}");
        AppConfig::Initialize(product, "ko-KR");
    }

    /// Steps frames until `done` holds, at most `limit` of them.
    template <class F>
    bool StepUntil(F done, int limit = 20000) {
        // Checks before each step and once more after the last, so a limit of 2 means at most two
        // steps and three checks. If done() holds at the start, no frame is stepped.
        for (int i = 0; i < limit; ++i) {
            if (done()) {
                return true;
            }
            Engine::Step();
        }
        return done();
    }

    // Matches any part of a line and looks at all lines since SetUp, not just the latest.
    bool Logged(std::string_view text) const {
        for (const std::string& line : lines) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::filesystem::path root;
    std::vector<std::string> lines;
    // The fixture keeps its own reference beside the installed one, so a test can fill values and
    // read the reports directly.
    std::shared_ptr<RecordingServices> services = std::make_shared<RecordingServices>();
    Ref<RecordingListener> listener = MakeRef<RecordingListener>();

private:
    int m_Listener = 0;
};

} // namespace Vantor::ConfigTests
