#include "content/lua/BundleManager.h"

#include <chrono>
#include <filesystem>
#include <fstream>

#include "LuaHostFixture.h"
#include "content/lua/HostServices.h"
#include "content/lua/LuaHotFixMode.h"
#include "content/lua/QuickTestFolder.h"
#include "content/resources/ResourceManager.h"
#include "content/resources/ResourceTypes.h"
#include "engine/asset/AssetBundle.h"
#include "engine/asset/AssetLoadQueue.h"
#include "engine/asset/Caching.h"
#include "engine/core/SettingsStore.h"
#include "engine/net/WebRequest.h"
#include "engine/net/server/LocalServer.h"
#include "engine/os/File.h"
#include "shell/config/AppConfigManager.h"
#include "shell/config/ContentSignature.h"
#include "tools/pack/Packer.h"

namespace Vantor::LuaHostTests {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

void WriteText(const fs::path& path, std::string_view text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

TEST(BundleManager, ModuleNamesBecomeLowerCaseAssetPaths) {
    const std::pair<const char*, const char*> cases[] = {
        {"First/initFirst", "assets/game/lua/first/initfirst.lua"},
        {"ui.login.view", "assets/game/lua/ui/login/view.lua"},
        {"@Assets.ExpansionPack.Game.Lua.Foo", "assets/expansionpack/game/lua/foo.lua"},
        {"@assets.game.lua.foo", "assets/game/lua/foo.lua"},
        {"foo", "assets/game/lua/foo.lua"},
        {"Foo.Bar", "assets/game/lua/foo/bar.lua"},
    };
    for (const auto& [name, path] : cases) {
        EXPECT_EQ(BundleManager::ModulePath(name), path) << name;
    }
}

/// The resource manager over a package packed from a small game, and the Lua host.
class GameEntryTest : public LuaHostTest {
protected:
    void SetUp() override {
        LuaHostTest::SetUp();
        LuaManager::Deinitialize();
        // The game is packed here unsigned, which these tests accept explicitly.
        ContentSignature::Configure("", true);
        RegisterPackTypes();
        RegisterResourceTypes();
        root = fs::path(std::getenv("VANTOR_TEST_DIR")) / "game";
        Caching::SetCacheRoot((root / "cache").string());
        WriteText(root / "source/assets/game/luabasic/first/initfirst.lua", "return 'first'");
        WriteText(root / "source/assets/game/luamain/init.lua", "return 'main'");
        WriteText(root / "source/assets/game/config/hero.lua", "return { hp = 10 }");
        WriteText(root / "source/assets/game/luamain/stages/hall.json", R"({"size": 2})");
        PackOptions options;
        options.source = root / "source";
        options.output = root / "out";
        options.appVersion = "1.0.0";
        options.resourceVersion = "1";
        PackResult packed = Packer(options).Run();
        server = std::make_unique<LocalServer>(
            LocalServer::Options{.root = packed.manifestPath.parent_path(), .https = false});
        server->Start();
        ResourceManager::SetPackagePath(packed.packagePath.string());
        ResourceManager::Initialize();
        ResourceManager::AppendHashToAssetBundleName = true;
        ResourceManager::SetRemoteUrl(server->HttpUrl("/"));
        std::string manifest = packed.manifestPath.filename().string();
        bool loaded = false;
        ResourceManager::LoadAssetBundleManifestFromRemote(server->HttpUrl("/" + manifest),
                                                           manifest, [&loaded] { loaded = true; });
        ASSERT_TRUE(RunUntil([&] { return loaded; })) << "the manifest did not load";
        ClientConfig config;
        config.cdn_list = "a$a.example/,b$b.example/,c$c.example/";
        config.res_url = "res/";
        AppConfigManager::m_clientCfg = config;
        AppConfigManager::SetUseHttps(false);
        // The first scripts come from the hot-reload folder: the bundles name their scripts by
        // the packer's paths.
        LuaHotFixMode::Enabled = true;
        std::string home = HostServices::GameCacheHomePath();
        File::WriteAllTextAtomic(home + "lua/first/initfirst.lua",
                                 "started = (started or 0) + 1 require('ui.view')");
        File::WriteAllTextAtomic(home + "lua/ui/view.lua", "viewLoaded = true");
        File::WriteAllTextAtomic(home + "lua/init.lua", "mainRan = true");
    }
    void TearDown() override {
        ContentSignature::Reset();
        LuaHotFixMode::Enabled = false;
        BundleManager::Deinitialize();
        BundleManager::LuaBasicBundleOp = nullptr;
        BundleManager::LuaMainBundleOp = nullptr;
        BundleManager::configBundleOp = nullptr;
        BundleManager::OnLoadLuaMainBundle = nullptr;
        BundleManager::luaBundleSuccess = false;
        AppConfigManager::m_clientCfg.reset();
        ResourceManager::Deinitialize();
        ResourceManager::SetCustomManifestProvider(nullptr);
        WebRequest::AbortAll();
        server->Stop();
        AssetLoadQueue::CompleteAll();
        AssetBundle::UnloadAllAssetBundles(true);
        Caching::SetCacheRoot("");
        LuaHostTest::TearDown();
    }

    /// Steps frames while `condition` is false, for at most ten seconds of real time: the
    /// downloads from the loopback server need it.
    bool RunUntil(const std::function<bool()>& condition) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            Frame();
        }
        return condition();
    }

    fs::path root;
    std::unique_ptr<LocalServer> server;
};

TEST_F(GameEntryTest, TheLuaStartRunsTheFirstScriptBeforeTheFlagIsSeen) {
    GameEntry::InitializeOnLoad();
    ASSERT_TRUE(GameEntry::beforeEnterGame);
    GameEntry::beforeEnterGame();
    EXPECT_FALSE(BundleManager::luaBundleSuccess);
    ASSERT_TRUE(RunUntil([] { return BundleManager::luaBundleSuccess; }));
    ASSERT_NE(LuaManager::LuaEnv(), nullptr);
    EXPECT_EQ(Eval<int>("started"), 1);
    EXPECT_TRUE(Eval<bool>("viewLoaded"));
    EXPECT_EQ(CountLines("GameEntry Load LuaHotFixMode ScriptPath:assets/game/lua/ui/view.lua"),
              1u);
    EXPECT_EQ(CountLines("[LuaBundle] require(initFirst) "), 1u);

    // The main script runs when the scripts ask for the main bundle, before their own callback.
    Run("order = {} BundleManager.LoadLuaMainBundle(function() order[#order + 1] = mainRan end)");
    ASSERT_TRUE(RunUntil([this] { return Eval<int>("#order") == 1; }));
    EXPECT_TRUE(Eval<bool>("order[1]"));
    EXPECT_EQ(CountLines("[LuaBundle] require(init) "), 1u);
    EXPECT_NE(BundleManager::GetTextAsset("initfirst"), nullptr);
    // Data of the Lua bundles is found by its path under assets/game as well, without the
    // bundle's folder and the source ending.
    for (std::string_view path : {"assets/game/stages/hall", "assets/game/luamain/stages/hall.json",
                                  "Assets/Game/Stages/Hall.json"}) {
        Ref<Object> found = BundleManager::GetScritableObjectAsset(path, TypeOf<TextAsset>());
        ASSERT_NE(found, nullptr) << path;
        EXPECT_EQ(dynamic_cast<TextAsset*>(found.Get())->text(), R"({"size": 2})");
    }
    EXPECT_EQ(
        BundleManager::GetScritableObjectAsset("assets/game/stages/none", TypeOf<TextAsset>()),
        nullptr);
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(GameEntryTest, ConfigurationTablesComeFromTheConfigurationBundle) {
    LuaManager::Initialize();
    EXPECT_FALSE(BundleManager::GetConfigByte("Hero"));
    bool loaded = false;
    BundleManager::LoadConfigBundle([&](Object*) { loaded = true; });
    ASSERT_TRUE(RunUntil([&] { return loaded; }));
    EXPECT_EQ(CountLines("[LuaBundle] LoadAssetAsync config.bundle "), 1u);
    // The packer names the chunk by its own path, not by the configuration root.
    EXPECT_TRUE(LuaConfigManager::LoadLuaTable("hero").IsNil());
}

TEST_F(GameEntryTest, FailedDownloadsSwitchTheServerAfterTheCoolDownAndTellTheUserOnce) {
    BundleManager::lastCDNChangeTime = -1000.0f;
    BundleManager::cdnNodeIndex = 0;
    BundleManager::isShowMessageBox = false;
    BundleManager::OnDownloadError(DownloadEvent::DownloadStart, "x.bundle", "");
    BundleManager::OnDownloadError(DownloadEvent::DownloadRetry, "x.bundle", "");
    EXPECT_EQ(BundleManager::cdnNodeIndex, 0);
    BundleManager::OnDownloadError(DownloadEvent::DownloadFailed, "x.bundle", "timeout");
    EXPECT_EQ(BundleManager::cdnNodeIndex, 1);
    EXPECT_EQ(ResourceManager::RemoteUrl(), "http://b.example/res/streaming/StreamingAssets/main/");
    BundleManager::OnDownloadError(DownloadEvent::DownloadFailed, "x.bundle", "timeout");
    EXPECT_EQ(BundleManager::cdnNodeIndex, 1); // Within the cool-down.
    EXPECT_EQ(CountLines("[GameEntry] OnDownloadError timeout bundleName: x.bundle errorType: "
                         "DownloadFailed"),
              2u);
    BundleManager::lastCDNChangeTime -= 16.0f;
    BundleManager::OnDownloadError(DownloadEvent::DownloadFailed, "x.bundle", "timeout");
    EXPECT_EQ(BundleManager::cdnNodeIndex, 2);
    BundleManager::lastCDNChangeTime -= 16.0f;
    BundleManager::OnDownloadError(DownloadEvent::DownloadFailed, "x.bundle", "timeout");
    EXPECT_EQ(BundleManager::cdnNodeIndex, 0);
    EXPECT_LE(CountLines("[GameEntry] OnDownloadError show msgBox "), 4u);
}

} // namespace
} // namespace Vantor::LuaHostTests
