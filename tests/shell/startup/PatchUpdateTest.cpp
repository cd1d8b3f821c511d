/*
 * Runs updates end to end against a loopback server: `Packer` builds the content, the update
 * manager downloads it, and the start-up component, as its listener, mounts it through PhysFS. Two
 * tests start the run from Lua, one drives the start scene's load and one hands the listener
 * packages made by hand. Tests with packed content keep one order: pack, serve, initialize the
 * resource manager, configure, run. The managers are static, so `TearDown` has to undo what a test
 * set, and the steps collected by `RecordingServices` show when a run has succeeded.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "content/lua/BundleManager.h"
#include "content/resources/ResourceManager.h"
#include "content/update/SegmentedDownloader.h"
#include "content/update/UpdateManager.h"
#include "content/vfs/PhysFS.h"
#include "engine/asset/AssetBundle.h"
#include "engine/asset/AssetLoadQueue.h"
#include "engine/asset/Caching.h"
#include "engine/asset/Resources.h"
#include "engine/asset/TextAsset.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/SettingsStore.h"
#include "engine/net/WebRequest.h"
#include "engine/net/server/LocalServer.h"
#include "engine/os/Application.h"
#include "engine/os/Digest.h"
#include "engine/os/RecordingNativeBridge.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/script/LuaState.h"
#include "shell/analytics/Collections.h"
#include "shell/config/AppConfig.h"
#include "shell/config/AppConfigManager.h"
#include "shell/config/ConfigServices.h"
#include "shell/config/ContentSignature.h"
#include "shell/config/StartupContants.h"
#include "shell/sdk/SDKProxyManager.h"
#include "shell/startup/DefaultStartup.h"
#include "shell/startup/ShellStartupTypes.h"
#include "shell/startup/Startup.h"
#include "support/net/LoopbackClock.h"
#include "tools/pack/Packer.h"

namespace Vantor {
namespace {

namespace fs = std::filesystem;

// Serves both as the name to load and as the key into `bundles`; it matches the source folder
// `assets/game/luamain`.
constexpr const char* kLuaMain = "assets/game/luamain.bundle";

/// Writes down the start-up steps that the listener reports.
class RecordingServices final : public IConfigServices {
public:
    std::string GetSdkValue(std::string_view) override { return {}; }
    void ReportStartupStep(int id) override { steps.push_back(id); }
    void ReportException(int, std::string_view, std::string_view) override {}
    void SetReportSwitches(bool, bool, bool, bool) override {}
    std::vector<int> steps;
};

void WriteFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    // Binary mode keeps the bytes as given, and an existing file is replaced, which is how
    // `WriteSource` moves the main script to a new version.
    std::ofstream(path, std::ios::binary) << bytes;
}

/// A patch update driven from Lua, with the start-up component as the update manager's listener:
/// content packed into an application package, patches and an automatic package of three
/// segments, served from loopback.
class PatchUpdateTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterShellStartupTypes();
        RegisterPackTypes();
        // Each test works in a folder with its own name, so packages, caches and settings do not
        // mix. The environment variable must be set, since a path cannot be built from null.
        root = fs::path(std::getenv("VANTOR_TEST_DIR")) /
               testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::create_directories(root);
        Application::SetDataRoot((root / "data").string());
        // The same version that `Pack` stamps on the content; it is also part of the served paths,
        // as in "/1.0.0/kr/voice.pkg".
        Application::SetVersion("1.0.0");
        SettingsStore::Instance().Open(root / "settings");
        Caching::SetCacheRoot((root / "cache").string());
        Log::SetOutput([](LogType, std::string_view) {});
        m_Listener = Log::AddListener([this](const LogMessage& message) {
            log.emplace_back(message.message);
            // Errors are also kept apart, so a test can demand that there were none while `log`
            // holds every message.
            if (message.type == LogType::Error || message.type == LogType::Exception) {
                errors.emplace_back(message.message);
            }
        });
        // A phone's SDK that answers nothing: the start-up sequence waits at its first step.
        auto bridge = MakeRef<RecordingNativeBridge>();
        bridge->Answer("com.vantor.core.MainActivity", "hasSDKProxyManager", true);
        bridge->Answer("com.ZQ.framework.SDKProxyManager", "InitSDKProxy", true);
        NativeBridge::Install(bridge);
        SDKProxyManager::Initialize();
        IConfigServices::Install(services);
        // The engine reads its time from the manual clock, which `StepUntil` moves on frame by
        // frame.
        Clock::Set(&clock);
        // The public half of the key pair whose private half signs in `Pack`; a mismatch would
        // make the signatures fail to verify.
        ContentSignature::Configure(signingKey.publicKeyPem, false);
    }

    void TearDown() override {
        // The scripts go first, while the managers they refer to still exist.
        state.Close();
        UpdateManager::Deinitialize();
        UpdateManager::UpdateListener = nullptr;
        UpdateManager::HomePath.clear(); // The scripts set the paths again when it is empty.
        ResourceManager::Deinitialize();
        // Requests are aborted before the server they talk to stops.
        WebRequest::AbortAll();
        // Null in a test that serves nothing.
        if (server) {
            server->Stop();
        }
        // Pending loads are finished before the bundles they may read from are unloaded.
        AssetLoadQueue::CompleteAll();
        AssetBundle::UnloadAllAssetBundles(true);
        SDKProxyManager::Deinitialize();
        // `Configure` assigns this field directly, so it is cleared directly too.
        AppConfigManager::m_clientCfg.reset();
        AppConfigManager::Deinitialize();
        AppConfig::Deinitialize();
        Resources::Clear();
        CollectionManager::Reset();
        IConfigServices::Install(nullptr);
        Engine::Shutdown();
        // `clock` is a member of the fixture, so the engine must let go of the pointer before the
        // fixture dies.
        Clock::Set(nullptr);
        NativeBridge::Install(nullptr);
        Caching::SetCacheRoot("");
        ContentSignature::Reset();
        Log::RemoveListener(m_Listener);
        Log::SetOutput(nullptr);
    }

    /// The game's source at one version: its main script says which.
    void WriteSource(std::string_view version) {
        fs::path source = root / "source";
        // For version "one" the file reads `return 'one'`, the text that `LoadMainScript` is
        // compared with. It is the one file that differs between versions.
        WriteFile(source / "assets/game/luamain/init.lua", Format("return '{}'", version));
        WriteFile(source / "assets/game/config/settings.json", R"({"volume": 3})");
        WriteFile(source / "packages/packages.json", R"({"auto": ["voice"]})");
        // Written once per test: the package stays the same from version to version, so a later
        // run has no reason to fetch it again.
        if (!fs::exists(source / "packages/voice/lines.bytes")) {
            // Just over two segments, so that the package arrives in three.
            std::string bytes(2 * SegmentedDownloader::SEGMENT_SIZE + 4096, '\0');
            // The fixed seed makes the bytes the same on each run, and noise hardly compresses, so
            // packing cannot shrink the file below its three segments.
            std::mt19937 random(7);
            std::generate(bytes.begin(), bytes.end(), [&] { return char(random() & 0xFF); });
            WriteFile(source / "packages/voice/lines.bytes", bytes);
        }
    }

    PackResult Pack(int resourceVersion, bool patch) {
        PackOptions options;
        options.source = root / "source";
        // Every version of a test goes to the same output folder, so the server can offer the
        // earlier packages together with the new patch.
        options.output = root / "out";
        options.appVersion = "1.0.0";
        options.resourceVersion = std::to_string(resourceVersion);
        options.patch = patch;
        options.patchLocale = "kr";
        options.signingKeyPem = signingKey.privateKeyPem;
        PackResult result = Packer(options).Run();
        for (const PackedBundle& bundle : result.bundles) {
            // A later pack replaces the entry of the same name, so `bundles` describes the newest
            // version of each bundle.
            bundles[bundle.name] = bundle;
        }
        return result;
    }

    /// The configuration that a boot has loaded by the time scripts run: the locale, and the
    /// content server as the one mirror of the packages.
    void Configure() {
        Resources::SetRoot((root / "resources").string());
        WriteFile(root / "resources/appconfig.asset.json",
                  R"({"$type": "AppConfig", "SupportedLocales": ["kr"], "DefaultLocale": "kr"})");
        // Drops anything cached, so that `AppConfig::Initialize` reads the file just written.
        Resources::Clear();
        AppConfig::Initialize("vt", "ko-KR");
        // The loopback server is started with `https` off.
        AppConfigManager::SetUseHttps(false);
        ClientConfig config;
        config.cdn_list = "local$" + server->HttpUrl("/").substr(std::string("http://").size());
        AppConfigManager::m_clientCfg = config;
        AppConfigManager::InitHomePath();
    }

    /// Steps frames until `done` holds, for at most a minute of real time: the loopback server
    /// and the copies made beside the frames work in real time, which a busy machine stretches
    /// far beyond any count of frames that take microseconds each.
    template <class F>
    bool StepUntil(F done) {
        // Taken from the real clock, not the manual one, so the limit holds however little the
        // frames advance.
        auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        LoopbackClock frames(clock);
        // The condition is tested before each frame, so one that already holds steps none. Callers
        // also rely on these repeated calls to start work or note values from inside the
        // condition.
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) {
                return false;
            }
            // Time moves first, so the frame that follows sees the new time.
            frames.NextFrame(0.001);
            Engine::Step();
        }
        return true;
    }

    /// The game's update script: the configuration's folders, the content server, this start-up
    /// as the listener; then a run, stepped until it has succeeded.
    void RunUpdateFromLua(std::string_view cdnVersion) {
        // `steps` keeps growing over a test, so success means one more entry than before. The
        // second run starts at a count of 1 and waits for 2; without this it would end at once.
        auto before = std::count(services->steps.begin(), services->steps.end(),
                                 StartupContants::update_success);
        // The paths and the listener are set up when `HomePath` is empty, so a second run in the
        // same test just changes the version and starts. A listener that the test installed is
        // kept by the `or`; otherwise the object named "Startup" is looked up.
        state.Run(Format(R"(
            UpdateManager.CDNVersion = "{}"
            if UpdateManager.HomePath == "" then
                UpdateManager.HomePath = AppConfigManager.PatchesHomePath
                UpdateManager.PatchesJsonPath = AppConfigManager.PatchesJsonPath
                UpdateManager.PatchesPath = AppConfigManager.PatchesPath
                UpdateManager.PackagesPath = AppConfigManager.PackagesPath
                UpdateManager.CacheJsonPath = AppConfigManager.PatchesCacheJsonPath
                UpdateManager.ResCDNUrl = "{}"
                UpdateManager.PatchesUrl = "{}"
                UpdateManager.ResPath = ""
                UpdateManager.Locale = "kr"
                UpdateManager.UpdateListener = UpdateManager.UpdateListener or
                    GameObject.Find("Startup"):GetComponent(IUpdateListener)
                UpdateManager.Initialize()
            end
            UpdateManager.StartUpdate()
        )",
                         cdnVersion, server->HttpUrl("/"), server->HttpUrl("/")),
                  "update");
        bool ended = StepUntil([&] {
            return std::count(services->steps.begin(), services->steps.end(),
                              StartupContants::update_success) > before;
        });
        // In a helper, a failed `ASSERT_TRUE` returns from the helper alone; the calling test
        // carries on and may report further failures.
        ASSERT_TRUE(ended) << "the update did not succeed: " << testing::PrintToString(errors);
    }

    /// The text of the main script, loaded through the resource manager with manifest `version`.
    std::string LoadMainScript(int version) {
        // Version 1 gives "main_1.0.0_1", which is both the last part of the URL and the
        // manifest's name.
        std::string manifest = Format("main_1.0.0_{}", version);
        bool loaded = false;
        ResourceManager::LoadAssetBundleManifestFromRemote(
            server->HttpUrl("/streaming/StreamingAssets/main/" + manifest), manifest,
            [&loaded] { loaded = true; });
        Ref<LoadAssetOperation> op;
        bool ready = StepUntil([&] {
            // The asset load has to wait for the manifest, so it starts from inside the condition
            // once the callback has fired; `!op` keeps it from starting again on the next frame.
            if (loaded && !op) {
                op = ResourceManager::LoadAssetAsync(kLuaMain, "init", nullptr);
            }
            return op && op->IsAllDone();
        });
        if (!ready) {
            // A timeout and an asset that is not text return different strings, so a failed
            // comparison tells which it was.
            return "(not loaded)";
        }
        auto* text = dynamic_cast<TextAsset*>(op->GetAsset());
        return text ? std::string(text->text()) : "(none)";
    }

    /// GET requests for files whose names end with `ending`; with `ranged`, only those that
    /// transfer a body (a patch's length is probed first with a GET that stops at the headers).
    std::vector<std::string> RequestsEndingWith(std::string_view ending, bool ranged = true) const {
        std::vector<std::string> found;
        for (const ServerRequest& request : server->Requests()) {
            std::string_view path = request.path;
            // The length is compared first because the subtraction below is unsigned and would
            // wrap for a path shorter than `ending`.
            if (request.method == "GET" && (!ranged || request.Header("Range")) &&
                path.size() >= ending.size() &&
                path.substr(path.size() - ending.size()) == ending) {
                // Repeats are kept, in the server's order: a package fetched in three ranges
                // appears three times.
                found.emplace_back(path);
            }
        }
        return found;
    }

    fs::path root;
    // A fresh key pair for each test, shared by `Pack` and `ContentSignature`.
    Digest::SigningKey signingKey = Digest::NewSigningKey();
    ManualClock clock{10.0};
    // Stays null until a test starts it; `Configure`, `RunUpdateFromLua`, `LoadMainScript` and
    // `RequestsEndingWith` need it.
    std::unique_ptr<LocalServer> server;
    std::shared_ptr<RecordingServices> services = std::make_shared<RecordingServices>();
    std::map<std::string, PackedBundle> bundles;
    LuaState state;
    std::vector<std::string> log;
    std::vector<std::string> errors;

private:
    int m_Listener = 0;
};

TEST_F(PatchUpdateTest, TheStartupMountsWhatARunBringsAndTheNextRunFetchesOnlyTheNewPatch) {
    WriteSource("zero");
    // Version 0 is the installed application; version 1, packed next as a patch, is what the run
    // must bring.
    PackResult application = Pack(0, false);
    WriteSource("one");
    Pack(1, true);
    server = std::make_unique<LocalServer>(
        LocalServer::Options{.root = root / "out/server", .https = false});
    server->Start();
    ResourceManager::SetPackagePath(application.packagePath.string());
    ResourceManager::Initialize();
    ResourceManager::AppendHashToAssetBundleName = true;
    ResourceManager::SetRemoteUrl(server->HttpUrl("/streaming/StreamingAssets/main/"));
    Configure();
    // The update script finds the listener by this object name.
    GameObject::Create("Startup")->AddComponent<DefaultStartup>();
    state.Create();

    RunUpdateFromLua("1");
    // Three ranged requests for the three segments of the voice package and one for the patch. The
    // order in which they reach the server is left open.
    EXPECT_THAT(RequestsEndingWith(".pkg"),
                testing::UnorderedElementsAre("/1.0.0/kr/voice.pkg", "/1.0.0/kr/voice.pkg",
                                              "/1.0.0/kr/voice.pkg", "/1.0.0/kr/0_1.pkg"));
    // Mounted in the run's order, each in front of the one before: the patch wins.
    std::string home = AppConfigManager::PatchesHomePath() + "1.0.0/kr/";
    std::optional<std::vector<std::string>> mounted = PhysFS::GetSearchPath();
    ASSERT_TRUE(mounted);
    // Stops the test before the entries are indexed; more than three are allowed, since the search
    // path may hold others in between.
    ASSERT_GE(mounted->size(), 3u);
    EXPECT_EQ((*mounted)[0], home + "patches/0_1.pkg");
    EXPECT_EQ((*mounted)[1], home + "packages/voice.pkg");
    EXPECT_EQ(mounted->back(), application.packagePath.string());
    // Found without a folder: the package's content sits at the root of what is mounted.
    EXPECT_TRUE(PhysFS::Exists("lines.bytes"));
    // The script changed in version 1 is read from the patch, not downloaded.
    EXPECT_EQ(LoadMainScript(1), "return 'one'");
    // Passing false counts every GET, so even a request that carried no range would show up here.
    EXPECT_THAT(RequestsEndingWith(".bundle", false), testing::IsEmpty());
    // The manifest itself does come from the server, exactly once.
    EXPECT_THAT(RequestsEndingWith("/main_1.0.0_1", false), testing::SizeIs(1));
    EXPECT_THAT(services->steps, testing::IsSupersetOf({StartupContants::update_check_patches,
                                                        StartupContants::update_download_success,
                                                        StartupContants::update_check_crc_valid}));

    // The next patch: only it downloads, and it is mounted in front.
    WriteSource("two");
    Pack(2, true);
    // The server's list covers the whole test, so the new requests are those past this count. With
    // 4 before and 5 after, one is left to compare.
    size_t packagesBefore = RequestsEndingWith(".pkg").size();
    RunUpdateFromLua("2");
    std::vector<std::string> fetched = RequestsEndingWith(".pkg");
    EXPECT_THAT(std::vector<std::string>(fetched.begin() + long(packagesBefore), fetched.end()),
                testing::ElementsAre("/1.0.0/kr/2.pkg"));
    mounted = PhysFS::GetSearchPath();
    ASSERT_TRUE(mounted);
    EXPECT_EQ((*mounted)[0], home + "patches/2.pkg");
    // `bundles` now describes version 2, so this file name belongs to the bundle in the new patch.
    EXPECT_TRUE(PhysFS::Exists(bundles[kLuaMain].fileName));
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(PatchUpdateTest, AStartupThatTheStartSceneDestroyedStillListensAndMounts) {
    WriteSource("zero");
    PackResult application = Pack(0, false);
    WriteSource("one");
    Pack(1, true);
    server = std::make_unique<LocalServer>(
        LocalServer::Options{.root = root / "out/server", .https = false});
    server->Start();
    ResourceManager::SetPackagePath(application.packagePath.string());
    ResourceManager::Initialize();
    ResourceManager::AppendHashToAssetBundleName = true;
    Configure();
    // The `Ref` keeps the component alive after its game object is destroyed below.
    Ref<DefaultStartup> startup(GameObject::Create("Startup")->AddComponent<DefaultStartup>());
    // Set here because the script could no longer find "Startup" in the scene; it keeps a listener
    // that is already there.
    UpdateManager::UpdateListener = InterfaceRef<IUpdateListener>(startup);
    Object::DestroyImmediate(startup->gameObject());
    state.Create();

    RunUpdateFromLua("1");
    std::optional<std::vector<std::string>> mounted = PhysFS::GetSearchPath();
    ASSERT_TRUE(mounted);
    // The patch is at the front, so the component did its mounting without a game object.
    EXPECT_EQ(mounted->front(), AppConfigManager::PatchesHomePath() + "1.0.0/kr/patches/0_1.pkg");
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(PatchUpdateTest, TheStartSceneLoadIsGivenBackOnceTheSceneHasLoaded) {
    WriteSource("zero");
    // A scene with one root object, whose name later proves which scene became active.
    WriteFile(root / "source/assets/game/scenes/start.scene.json",
              R"({"objects": [{"$type": "GameObject", "name": "Start"}]})");
    PackResult application = Pack(0, false);
    server = std::make_unique<LocalServer>(
        LocalServer::Options{.root = root / "out/server", .https = false});
    server->Start();
    ResourceManager::SetPackagePath(application.packagePath.string());
    ResourceManager::Initialize();
    ResourceManager::AppendHashToAssetBundleName = true;
    Configure();
    // Must follow `Configure`, which assigns the whole configuration. The value joins the
    // application version and the resource version given to `Pack`.
    AppConfigManager::m_clientCfg->h5_res_version = "1.0.0_0";
    AssetBundle::InstallSceneLoader();
    BundleManager::luaBundleSuccess = true;
    Ref<DefaultStartup> startup(GameObject::Create("Startup")->AddComponent<DefaultStartup>());
    startup->startScene = "assets/game/scenes/start.scene";

    // Steps 7 and 8: the manifest, the strings, then the start scene.
    startup->OnDownloadServerlistNoUpdate();
    Ref<LoadLevelOperation> load;
    int32_t activeWhileLoading = 0;
    auto done = [&] {
        // Completion is read from the log, because the component has dropped `loadLevelOperation`
        // by the end.
        return std::find(log.begin(), log.end(),
                         "[DefaultStartup] LoadLevelAsync startScene done") != log.end();
    };
    bool reached = StepUntil([&] {
        // The operation is caught while it is in progress. The added reference keeps it readable
        // after the component lets go, and the count taken now includes it.
        if (!load && startup->loadLevelOperation) {
            load = startup->loadLevelOperation;
            activeWhileLoading = ResourceManager::ActiveLoadOperationsCount();
        }
        return done();
    });
    ASSERT_TRUE(reached) << testing::PrintToString(errors);
    ASSERT_TRUE(load);
    EXPECT_EQ(SceneManager::GetActiveScene()->GetRootGameObjects().at(0)->name, "Start");
    EXPECT_FALSE(startup->loadLevelOperation);
    // Given back: the operation holds no bundle and the manager no longer counts it.
    EXPECT_EQ(load->MainBundle(), nullptr);
    // If two operations were active during the load, one remains; a load that was not given back
    // would leave the count unchanged.
    EXPECT_EQ(ResourceManager::ActiveLoadOperationsCount(), activeWhileLoading - 1);
}

TEST_F(PatchUpdateTest, AFileThatWillNotMountIsReportedAndTheRestStillMount) {
    // No server and no configuration are needed, since the listener is called directly.
    ResourceManager::Initialize();
    Ref<DefaultStartup> startup(GameObject::Create("Startup")->AddComponent<DefaultStartup>());
    Ref<ResPkg> missing = MakeRef<Patch>();
    missing->Name = "0_1.pkg";
    // The folder is not created, so mounting this path has to fail.
    missing->Path = (root / "nowhere/0_1.pkg").string();
    missing->IsNew = true;
    Ref<ResPkg> present = MakeRef<Patch>();
    present->Name = "1.pkg";
    // A plain folder stands in for a package file, as PhysFS mounts folders as well as archives.
    present->Path = (root / "patch").string();
    WriteFile(root / "patch/in-the-patch.txt", "here");

    // The failing package comes first, so the second one is mounted only if the loop goes on after
    // a failure.
    startup->OnPatchUpdateSuccess({missing, present});
    // The exact list shows that success is reported before mounting begins and that the failure is
    // reported once.
    EXPECT_THAT(services->steps, testing::ElementsAre(StartupContants::update_success,
                                                      StartupContants::update_mount_patch_failed));
    EXPECT_THAT(errors, testing::Contains(
                            testing::HasSubstr("[DefaultStartup] Mount patch failed:0_1.pkg")));
    EXPECT_TRUE(PhysFS::Exists("in-the-patch.txt"));
}

} // namespace
} // namespace Vantor
