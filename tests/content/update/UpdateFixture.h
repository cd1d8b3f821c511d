#pragma once

// What the update tests share: a private folder for the device and one for the content server,
// a loopback server over the latter, a clock that moves one frame at a time, the engine's log,
// and a listener that writes down every call of an update run.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "content/update/CRC32.h"
#include "content/update/IUpdateListener.h"
#include "content/update/PatchesConfig.h"
#include "content/update/UpdateManager.h"
#include "content/update/UpdateTypes.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/SettingsStore.h"
#include "engine/net/WebRequest.h"
#include "engine/net/server/LocalServer.h"
#include "engine/os/Application.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"
#include "shell/config/AppConfigManager.h"
#include "shell/config/ContentSignature.h"
#include "support/net/FaultServer.h"
#include "support/net/LoopbackClock.h"

namespace Vantor::UpdateTests {

namespace fs = std::filesystem;

/// Writes down each call as "Name" or "Name:arguments".
class RecordingUpdateListener final : public Object, public IUpdateListener {
public:
    static void Describe(TypeBuilder<RecordingUpdateListener>& type) {
        type.Base<Object>().Implements<IUpdateListener>();
    }

    void OnCheckPatches() override { Add("CheckPatches"); }
    void OnCheckPatchesError(const std::string& error) override {
        Add("CheckPatchesError:" + error);
    }
    void OnUpdateLocalResVersion(int32_t version) override {
        Add(Format("LocalResVersion:{}", version));
    }
    void OnUpdateMaxResVersion(int32_t version) override {
        Add(Format("MaxResVersion:{}", version));
    }
    RoutineHandle OnShouldStartDownload(int64_t packageBytes, int64_t patchBytes) override {
        Add(Format("ShouldStartDownload:{},{}", packageBytes, patchBytes));
        return {};
    }
    void OnNoPatch() override { Add("NoPatch"); }
    void OnPatchReceiveData(const std::string&, int64_t size) override {
        received += size;
        Inside("ReceiveData");
    }
    void OnPatchDownloadStart(const std::string& patch, const std::string&) override {
        Add("PatchDownloadStart:" + patch);
    }
    void OnPatchDownloadFromBreakPoint(const std::string& patch, int64_t startBytes) override {
        Add(Format("FromBreakPoint:{},{}", patch, startBytes));
    }
    void OnPatchDownloadProgress(const std::string&, int64_t, int64_t, int64_t) override {
        ++progressReports;
        Inside("Progress");
    }
    void OnPatchDownloadError(const std::string& patch, bool notifyUser, UpdateError error,
                              const std::string& errorDesc) override {
        errors.push_back(Format("{},{},{},{}", patch, notifyUser, int(error), errorDesc));
        if (notifyUser) {
            Add(Format("PatchDownloadError:{},{}", patch, int(error)));
        }
    }
    void OnPatchDownloadFinish(const std::string& patch, int64_t size) override {
        Add(Format("PatchDownloadFinish:{},{}", patch, size));
    }
    void OnPatchCrcInvalid(const std::string& patch, uint32_t crc) override {
        Add(Format("CrcInvalid:{},{}", patch, crc));
    }
    void OnPatchCrcFinish(const std::string& patch) override { Add("CrcFinish:" + patch); }
    void OnPatchUpdateSuccess(const std::vector<Ref<ResPkg>>& pathes) override {
        std::string names;
        for (const Ref<ResPkg>& item : pathes) {
            names += (names.empty() ? "" : ",") + item->Name + (item->IsNew ? "*" : "");
        }
        Add("Success:" + names);
    }
    void OnUpdateStop() override { Add("UpdateStop"); }
    void OnPkgStartUpdate() override { Add("PkgStartUpdate"); }
    void OnPkgCompleteUpdate() override { Add("PkgCompleteUpdate"); }
    void OnNodePkgDownloadStart(const std::string& pkg) override { Add("PkgStart:" + pkg); }
    void OnNodePkgDownloadProgress(const std::string&, int64_t, int64_t, int64_t) override {
        Inside("PkgProgress");
    }
    void OnNodePkgDownloadError(const std::string& pkg, SegmentedDownloader::ErrorType type,
                                int64_t, const std::string&) override {
        Add(Format("PkgError:{},{}", pkg, int(type)));
    }
    void OnNodePkgDownloadFinish(const std::string& pkg, int64_t size) override {
        Add(Format("PkgFinish:{},{}", pkg, size));
    }

    /// Whether the run has ended in one of its last calls.
    bool Ended() const {
        for (const std::string& call : calls) {
            for (const char* end : {"Success:", "NoPatch", "CheckPatchesError:", "CrcInvalid:",
                                    "PatchDownloadError:", "UpdateStop", "PkgError:"}) {
                if (call.rfind(end, 0) == 0) {
                    return true;
                }
            }
        }
        return false;
    }

    /// Called once, inside the first callback of that name ("ReceiveData", "Progress",
    /// "PkgProgress", or the name of a recorded call such as "PatchDownloadStart").
    std::string insideOf;
    std::function<void()> inside;

    std::vector<std::string> calls;
    std::vector<std::string> errors;
    int64_t received = 0;
    int progressReports = 0;

private:
    void Add(std::string call) {
        calls.push_back(call);
        Inside(call.substr(0, call.find(':')));
    }
    void Inside(std::string_view callback) {
        if (inside && callback == insideOf) {
            std::function<void()> action = std::move(inside);
            inside = nullptr;
            action();
        }
    }
};

/// Bytes that are the same for the same seed.
inline std::string SeededBytes(size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random() & 0xFF);
    }
    return bytes;
}

inline uint32_t Crc(std::string_view bytes) {
    return CRC32::GetCRC32(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

class UpdateTest : public testing::Test {
protected:
    static constexpr int kForAMinute = -1;

    void SetUp() override {
        RegisterUpdateTypes();
        Registry::Instance().Register<RecordingUpdateListener>();
        Registry::Instance().Finish();
        root = fs::path(std::getenv("VANTOR_TEST_DIR")) /
               testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::create_directories(root / "server");
        Application::SetDataRoot((root / "data").string());
        Application::SetVersion("1.3.0");
        SettingsStore::Instance().Open(root / "settings");
        Log::SetOutput([](LogType, std::string_view) {});
        m_Listener = Log::AddListener(
            [this](const LogMessage& message) { lines.emplace_back(message.message); });
        Clock::Set(&clock);
        // The lists here are written by hand: unsigned, which these tests accept explicitly.
        ContentSignature::Configure("", true);
        faults = std::make_unique<FaultServer>(root / "server");
        server = &faults->Server();
    }

    void TearDown() override {
        UpdateManager::Deinitialize();
        UpdateManager::UpdateListener = nullptr;
        Engine::Shutdown();
        faults.reset();
        server = nullptr;
        ContentSignature::Reset();
        Clock::Set(nullptr);
        Log::RemoveListener(m_Listener);
        Log::SetOutput(nullptr);
    }

    /// A file of the content server, under its folder.
    void Publish(const std::string& path, std::string_view bytes) {
        fs::path file = root / "server" / path;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

    /// One frame, a millisecond later, so that the waits between tries pass quickly; see
    /// `keepToRealTimeWhileRequestsOut`.
    void Step() {
        m_Frames.NextFrame(0.001, keepToRealTimeWhileRequestsOut);
        Engine::Step();
    }

    /// Steps frames until `done` holds: at most `limit` of them, or, by default, for as long as
    /// a minute of real time allows. The loopback server and the copies made beside the frames
    /// work in real time, which a busy machine stretches far beyond any count of frames that
    /// take microseconds each.
    template <class F>
    bool StepUntil(F done, int limit = kForAMinute) {
        auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        for (int i = 0; limit == kForAMinute || i < limit; ++i) {
            if (done()) {
                return true;
            }
            if (limit == kForAMinute && i % 1024 == 0 && std::chrono::steady_clock::now() > until) {
                break;
            }
            Step();
        }
        return done();
    }

    bool Logged(std::string_view text) const {
        for (const std::string& line : lines) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    fs::path root;
    ManualClock clock{10.0};
    /// While a request is out, the clock moves no faster than real time (`LoopbackClock`). Rate
    /// limits count on the clock, so a test of a throttled download that wants to finish quickly
    /// leaves this off.
    bool keepToRealTimeWhileRequestsOut = false;
    /// The content server; `server` is the loopback server underneath, for plain use.
    std::unique_ptr<FaultServer> faults;
    LocalServer* server = nullptr;
    std::vector<std::string> lines;

private:
    int m_Listener = 0;
    LoopbackClock m_Frames{clock};
};

} // namespace Vantor::UpdateTests
