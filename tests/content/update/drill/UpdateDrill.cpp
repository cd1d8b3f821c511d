// One update run as a process of its own, for the fault drill: it may be killed at any moment
// and started again, and must then go on from what it left on disk. On success it checks every
// file that it would mount against the list's checksums and says "verified"; a run that ends
// in a reported failure exits 3, as a player would before its retry.
//
//   vantor-update-drill <data folder> <server address> [write limit in bytes]
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "content/update/CRC32.h"
#include "content/update/IUpdateListener.h"
#include "content/update/PatchesConfig.h"
#include "content/update/UpdateManager.h"
#include "content/update/UpdateTypes.h"
#include "engine/asset/Resources.h"
#include "engine/core/Log.h"
#include "engine/os/Application.h"
#include "engine/os/File.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"
#include "shell/config/AppConfig.h"
#include "shell/config/AppConfigManager.h"
#include "shell/config/ContentSignature.h"

namespace Vantor {
namespace {

// Folds the updater's many callbacks into one end state that Run polls: ended turns true on
// success or on a reported failure, and a non-empty failure tells the two apart. Callbacks with
// empty bodies don't affect the outcome.
class DrillListener final : public Object, public IUpdateListener {
public:
    static void Describe(TypeBuilder<DrillListener>& type) {
        type.Base<Object>().Implements<IUpdateListener>();
    }
    void OnCheckPatches() override {}
    void OnCheckPatchesError(const std::string& error) override { Fail("list: " + error); }
    void OnUpdateLocalResVersion(int32_t) override {}
    void OnUpdateMaxResVersion(int32_t) override {}
    // Nobody is there to confirm the download, so the handle is empty and carries no routine of
    // its own.
    RoutineHandle OnShouldStartDownload(int64_t, int64_t) override { return {}; }
    // Finding nothing to update counts as a failure here, so such a run exits 3.
    void OnNoPatch() override { Fail("no patch"); }
    void OnPatchReceiveData(const std::string&, int64_t) override {}
    void OnPatchDownloadStart(const std::string&, const std::string&) override {}
    void OnPatchDownloadFromBreakPoint(const std::string&, int64_t) override {}
    void OnPatchDownloadProgress(const std::string&, int64_t, int64_t, int64_t) override {}
    void OnPatchDownloadError(const std::string& patch, bool notifyUser, UpdateError,
                              const std::string& error) override {
        // Errors not meant for the user leave ended false, so Run keeps stepping the engine and
        // the updater can go on.
        if (notifyUser) {
            Fail(patch + ": " + error);
        }
    }
    void OnPatchDownloadFinish(const std::string&, int64_t) override {}
    void OnPatchCrcInvalid(const std::string& patch, uint32_t) override {
        Fail(patch + ": checksum");
    }
    void OnPatchCrcFinish(const std::string&) override {}
    void OnPatchUpdateSuccess(const std::vector<Ref<ResPkg>>& pathes) override {
        // Holding the references keeps the items alive until Run has checked their files after the
        // loop.
        mounted = pathes;
        ended = true;
    }
    void OnUpdateStop() override {}
    void OnPkgStartUpdate() override {}
    void OnPkgCompleteUpdate() override {}
    void OnNodePkgDownloadStart(const std::string&) override {}
    void OnNodePkgDownloadProgress(const std::string&, int64_t, int64_t, int64_t) override {}
    void OnNodePkgDownloadError(const std::string&, SegmentedDownloader::ErrorType, int64_t,
                                const std::string&) override {}
    void OnNodePkgDownloadFinish(const std::string&, int64_t) override {}

    // A later failure replaces the text of an earlier one. The text must not be empty, because Run
    // takes an empty failure for success; the callers here all pass some fixed words.
    void Fail(const std::string& why) {
        failure = why;
        ended = true;
    }

    bool ended = false;
    std::string failure;
    std::vector<Ref<ResPkg>> mounted;
};

/// The checksum that the list gives a mounted file, and the file's own.
bool Verified(const ResPkg& item) {
    uint32_t listed = 0;
    if (auto* patch = dynamic_cast<const Patch*>(&item)) {
        listed = patch->Crc;
    } else if (auto* package = dynamic_cast<const Package*>(&item)) {
        listed = package->Crc;
    }
    // A missing file counts as a mismatch, and is ruled out before the read.
    if (!File::Exists(item.Path)) {
        return false;
    }
    std::vector<uint8_t> bytes = File::ReadAllBytes(item.Path);
    // The size is compared first, so a file cut short is rejected without computing its checksum.
    return bytes.size() == item.Size && CRC32::GetCRC32(bytes) == listed;
}

// Returns the process's exit status: 0 verified, 2 bad usage, 3 reported failure, 4 at least one
// mounted file that doesn't match.
int Run(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: vantor-update-drill <data> <server> [write limit]\n");
        return 2;
    }
    std::string data = argv[1];
    std::string server = argv[2];
    if (argc > 3) {
        // A disk that fills up: writes past the limit fail instead of ending the process.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        // The limit applies to the size of a single file, not to the total written: 1048576 lets a
        // file grow to 1 MiB. It is set before the updater starts, so all its writes fall under
        // it.
        limit.rlim_cur = limit.rlim_max = std::strtoull(argv[3], nullptr, 10);
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Log lines are dropped, so the outcome is told by the printed verdict and the exit status.
    Log::SetOutput([](LogType, std::string_view) {});
    RegisterUpdateTypes();
    // The listener's type has to be registered before Finish closes the registration and before
    // MakeRef creates one below.
    Registry::Instance().Register<DrillListener>();
    Registry::Instance().Finish();
    Application::SetDataRoot(data);
    Application::SetVersion("1.3.0");
    Resources::SetRoot(data + "/resources");
    AppConfig::Initialize("vt", "ko-KR");
    // The publisher's key, which a player takes from its application's package.
    std::string key = data + "/content-key.pem";
    ContentSignature::Configure(File::Exists(key) ? File::ReadAllText(key) : "", false);
    AppConfigManager::SetUseHttps(false);
    ClientConfig config;
    std::string host = server.substr(server.find("://") + 3);
    config.cdn_list = "a$" + host + "a/,b$" + host + "b/";
    config.res_url = "res/";
    config.res_version = "7";
    AppConfigManager::m_clientCfg = config;

    // This folder repeats the version set above and the locale set below, so the three have to
    // change together.
    std::string local = AppConfigManager::PatchesHomePath() + "1.3.0/kr/";
    UpdateManager::HomePath = AppConfigManager::PatchesHomePath();
    UpdateManager::PatchesJsonPath = AppConfigManager::PatchesJsonPath();
    UpdateManager::PatchesPath = AppConfigManager::PatchesPath();
    UpdateManager::PackagesPath = AppConfigManager::PackagesPath();
    UpdateManager::CacheJsonPath = local + "update.json";
    UpdateManager::ResCDNUrl = server + "a/";
    UpdateManager::PatchesUrl = server + "a/";
    UpdateManager::ResPath = "res/";
    UpdateManager::Locale = "kr";
    UpdateManager::CDNVersion = "7";
    auto listener = MakeRef<DrillListener>();
    // Installed before Initialize and StartUpdate, so that no callback can come before there is a
    // listener.
    UpdateManager::UpdateListener = listener;
    UpdateManager::Initialize();
    UpdateManager::StartUpdate();
    // The loop has no time limit: it ends when a callback sets ended, so whoever starts the drill
    // must bound its run time.
    while (!listener->ended) {
        Engine::Step();
    }
    int status = 0;
    if (!listener->failure.empty()) {
        std::printf("failed %s\n", listener->failure.c_str());
        status = 3;
    } else {
        // Checking goes on after a mismatch, so one run names all the bad files. An empty list
        // passes and prints "verified 0".
        for (const Ref<ResPkg>& item : listener->mounted) {
            if (!Verified(*item)) {
                std::printf("unverified %s\n", item->Name.c_str());
                status = 4;
            }
        }
        if (status == 0) {
            std::printf("verified %zu\n", listener->mounted.size());
        }
    }
    // Output to a pipe is buffered, so the verdict is pushed out before the teardown, where the
    // process may still be killed.
    std::fflush(stdout);
    UpdateManager::Deinitialize();
    // The local reference still holds the listener after this, so it outlives Deinitialize and the
    // engine's shutdown.
    UpdateManager::UpdateListener = nullptr;
    Engine::Shutdown();
    return status;
}

} // namespace
} // namespace Vantor

int main(int argc, char** argv) {
    return Vantor::Run(argc, argv);
}
