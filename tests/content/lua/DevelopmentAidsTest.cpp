#include "content/lua/QuickTestFolder.h"

#include <chrono>
#include <filesystem>

#include "LuaHostFixture.h"
#include "content/lua/ResourceDebugHelper.h"
#include "engine/asset/Resources.h"
#include "engine/core/SettingsStore.h"
#include "engine/net/server/LocalServer.h"
#include "engine/os/Digest.h"
#include "engine/os/File.h"
#include "engine/os/ZipArchive.h"
#include "engine/reflect/JsonValue.h"
#include "shell/config/AppConfig.h"
#include "shell/config/AppConfigManager.h"

namespace Vantor::LuaHostTests {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, bytes] : QuickTestFolder::luaFiles) {
        keys.push_back(key);
    }
    return keys;
}

/// A quick-test archive served from loopback, signed by a key of this test.
class QuickTestFolderTest : public LuaHostTest {
protected:
    void SetUp() override {
        LuaHostTest::SetUp();
        QuickTestFolder::luaFiles.clear();
        Configure(key.publicKeyPem);
        server.Handle("/test/qeb.zip", [this](const ServerRequest&) {
            return ServerResponse{200, {}, std::string(archive.begin(), archive.end())};
        });
        server.Handle("/test/qeb.zip.sig", [this](const ServerRequest&) {
            return ServerResponse{200, {}, std::string(signature.begin(), signature.end())};
        });
        server.Start();
        ClientConfig config;
        config.cdn_list = "main$" + server.HttpUrl("").substr(7) + ",other$example.invalid";
        config.res_url = "res/test/streaming";
        config.pre_status = "1";
        AppConfigManager::m_clientCfg = config;
        AppConfigManager::SetUseHttps(false);
    }
    void TearDown() override {
        server.Stop();
        AppConfigManager::m_clientCfg.reset();
        QuickTestFolder::luaFiles.clear();
        AppConfig::Deinitialize();
        LuaHostTest::TearDown();
    }

    /// Loads a build configuration whose quick-test key is `keyPem`.
    void Configure(const std::string& keyPem) {
        std::string folder = std::string(std::getenv("VANTOR_TEST_DIR")) + "/resources";
        fs::create_directories(folder);
        JsonValue json = JsonValue::Object();
        json.Set("$type", JsonValue("AppConfig"));
        json.Set("QuickTestKeyPem", JsonValue(keyPem));
        File::WriteAllText(folder + "/appconfig.asset.json", json.Write());
        Resources::SetRoot(folder);
        AppConfig::Deinitialize();
        AppConfig::Initialize("", "");
    }

    void Publish(const std::vector<std::pair<std::string, std::string>>& files) {
        ZipWriter writer;
        for (const auto& [name, text] : files) {
            writer.AddText(name, text);
        }
        archive = writer.Finish();
        signature = Digest::Sign(key.privateKeyPem, archive);
    }

    /// Runs the download on a host behaviour until its callback.
    void Download() {
        auto host = Spawn(Ref<TextAsset>());
        bool called = false;
        QuickTestFolder::StartDownloadOn(host.Get(), [&] { called = true; });
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!called && std::chrono::steady_clock::now() < deadline) {
            Frame();
        }
        EXPECT_TRUE(called);
    }

    Digest::SigningKey key = Digest::NewSigningKey();
    LocalServer server{{.https = false}};
    std::vector<uint8_t> archive;
    std::vector<uint8_t> signature;
};

TEST_F(QuickTestFolderTest, ASignedArchiveFillsTheTableByFileKey) {
    Publish({{"ui/login/LoginView.lua", "return 'view'"},
             {"readme.txt", "skipped"},
             {"x.lua.bak", "kept as x.bak"}});
    Download();
    EXPECT_THAT(Keys(), ElementsAre("LoginView", "x.bak"));
    EXPECT_EQ(CountLines("QuickTestFolder url: " + server.HttpUrl("/test/qeb.zip")), 1u);
    EXPECT_EQ(CountLines("QuickTestFolder Add fileName: LoginView"), 1u);
}

TEST_F(QuickTestFolderTest, ASecondEntryOfOneKeyEndsTheReading) {
    Publish({{"a/View.lua", "return 1"}, {"b/View.lua", "return 2"}, {"c/Other.lua", "return 3"}});
    Download();
    EXPECT_THAT(Keys(), ElementsAre("View"));
    EXPECT_EQ(CountLines("QuickTestFolder error:"), 1u);
}

TEST_F(QuickTestFolderTest, AnArchiveThatDoesNotVerifyIsRefused) {
    Publish({{"View.lua", "return 1"}});
    archive.push_back(0); // Changed after signing.
    Download();
    EXPECT_THAT(Keys(), IsEmpty());
    EXPECT_EQ(CountLines("QuickTestFolder archive refused"), 1u);

    Publish({{"View.lua", "return 1"}});
    Configure(Digest::NewSigningKey().publicKeyPem);
    Download();
    EXPECT_THAT(Keys(), IsEmpty());
}

TEST_F(QuickTestFolderTest, WithoutAConfiguredKeyNoArchiveIsAccepted) {
    Publish({{"View.lua", "return 1"}});
    Configure("");
    Download();
    EXPECT_THAT(Keys(), IsEmpty());
    EXPECT_EQ(CountLines("QuickTestFolder archive refused: no key to verify it"), 1u);

    Configure(key.publicKeyPem);
    Download();
    EXPECT_THAT(Keys(), ElementsAre("View"));
}

TEST_F(QuickTestFolderTest, AFailedRequestStillCallsBack) {
    Publish({{"View.lua", "return 1"}});
    server.AddFault("/test/qeb.zip", ServerFault::ErrorPage(404));
    Download();
    EXPECT_THAT(Keys(), IsEmpty());
    EXPECT_EQ(CountLines("QuickTestFolder download error:"), 1u);
}

TEST_F(QuickTestFolderTest, OnlyAnOpenFolderOverridesABehavioursScript) {
    Publish({{"lua/counter.lua", "which = 'quick test'"}});
    Download();
    Ref<TextAsset> script = Script("which = 'bundle'", "game.ui.counter");
    SettingsStore::Instance().SetInt("loadQuickTestFolder", 0);
    EXPECT_FALSE(QuickTestFolder::IsOpen());
    EXPECT_EQ(LuaTable(Spawn(script)->scriptData()).Get<std::string>("which"), "bundle");
    SettingsStore::Instance().SetInt("loadQuickTestFolder", 1);
    EXPECT_TRUE(QuickTestFolder::IsOpen());
    EXPECT_EQ(LuaTable(Spawn(script)->scriptData()).Get<std::string>("which"), "quick test");
    AppConfigManager::m_clientCfg->pre_status = "0";
    EXPECT_FALSE(QuickTestFolder::IsOpen());
}

// --- Desktop test mode ---------------------------------------------------------------------------

class PCTestModeTest : public LuaHostTest {
protected:
    void SetUp() override {
        LuaHostTest::SetUp();
        root = std::string(std::getenv("VANTOR_TEST_DIR")) + "/desk";
        fs::create_directories(root + "/lua");
        fs::create_directories(root + "/json/ui");
        PCTestMode::luaPath = root + "/lua";
        PCTestMode::jsonPath = root + "/json/";
    }
    void TearDown() override {
        PCTestMode::luaPath.reset();
        PCTestMode::jsonPath.reset();
        LuaHostTest::TearDown();
    }
    std::string root;
};

TEST_F(PCTestModeTest, PathsMapFromBothPacksIntoTheLocalFolders) {
    File::WriteAllText(root + "/json/a.json", "{\"a\": 1}");
    File::WriteAllText(root + "/json/ui/b.json", "{}");
    File::WriteAllText(root + "/json/ui/c.json", "{}");
    File::WriteAllText(root + "/json/ui/notes.txt", "");
    File::WriteAllText(root + "/lua/x.lua", "return 1");

    EXPECT_EQ(PCTestMode::LoadJsonFile("assets/expansionpack/game/data/json/a.json"), "{\"a\": 1}");
    EXPECT_EQ(PCTestMode::LoadJsonFile("Assets/Game/Data/Json/a.json"), "{\"a\": 1}");
    EXPECT_FALSE(PCTestMode::LoadJsonFile("assets/other/a.json"));
    EXPECT_FALSE(PCTestMode::LoadJsonFile("assets/game/data/json/missing.json"));
    EXPECT_EQ(CountLines("Json file not found! "), 1u);
    EXPECT_TRUE(PCTestMode::LoadLuaFile("assets/game/lua/x.lua"));
    EXPECT_FALSE(PCTestMode::LoadLuaFile("assets/game/lua/y.lua"));
    EXPECT_EQ(CountLines("Lua file not found! " + root + "/lua/y.lua"), 1u);

    EXPECT_EQ(PCTestMode::LoadJsonFiles("assets/game/data/json/ui")->size(), 2u);
    EXPECT_FALSE(PCTestMode::LoadJsonFiles("assets/game/data/json/none"));
    EXPECT_TRUE(PCTestMode::LoadJsonFiles("assets/other")->empty());
    EXPECT_TRUE(PCTestMode::WriteJsonFile("assets/game/data/json/new.json", "[]"));
    EXPECT_FALSE(PCTestMode::WriteJsonFile("assets/other/new.json", "[]"));
    EXPECT_EQ(File::ReadAllText(root + "/json/new.json"), "[]");
}

// --- Resource debug sync -------------------------------------------------------------------------

class ResourceDebugTest : public LuaHostTest {
protected:
    void SetUp() override {
        LuaHostTest::SetUp();
        server.Handle("/ui/view.lua", [this](const ServerRequest& request) {
            conditions.push_back(request.Header("If-None-Match").value_or(""));
            if (request.Header("If-None-Match") == tag) {
                return ServerResponse{304, {}, ""};
            }
            return ServerResponse{200, {{"ETag", tag}}, body};
        });
        server.Start();
        ResourceDebugHelper::Initialize(server.HttpUrl("").substr(7), true, false, true);
    }
    void TearDown() override {
        server.Stop();
        ResourceDebugHelper::Reset();
        LuaHostTest::TearDown();
    }

    LocalServer server{{.https = false}};
    std::string body = std::string(1234, 'x');
    std::string tag = "W/\"4d2-12d687\"";
    std::vector<std::string> conditions;
};

TEST_F(ResourceDebugTest, AFetchedFileCarriesItsTimeAndAnUnchangedOneAnswers304) {
    // Reading the file may move its access time (which carries the milliseconds) on a system
    // that updates it lazily: the times are checked before anything reads it.
    std::string local = ResourceDebugHelper::SyncAssets("ui/view.lua");
    EXPECT_EQ(ResourceDebugHelper::DecodeFileTime(local), "12d687");
    ResourceDebugHelper::SyncAssets("ui/view.lua");
    EXPECT_THAT(conditions, ElementsAre("", "W/\"4d2-12d687\""));
    EXPECT_EQ(File::ReadAllText(local), body);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(ResourceDebugTest, PathsThatLeaveTheCacheAreRefused) {
    for (const char* path : {"../escape.lua", "/etc/passwd", "ui/../../x", "a\\..\\b"}) {
        ResourceDebugHelper::Sync(path, Application::temporaryCachePath() + "/UserAssets");
    }
    EXPECT_EQ(server.Requests().size(), 0u);
    EXPECT_EQ(errors.size(), 4u);
}

TEST_F(ResourceDebugTest, AnUnreachableServerIsTriedFiveTimesAndLeavesTheCachedFile) {
    std::string local = ResourceDebugHelper::SyncAssets("ui/view.lua");
    server.AddFault("/ui/view.lua", ServerFault::ErrorPage(500));
    errors.clear();
    EXPECT_EQ(ResourceDebugHelper::SyncAssets("ui/view.lua"), local);
    EXPECT_EQ(errors.size(), 5u);
    EXPECT_EQ(File::ReadAllText(local), body);
}

TEST(ResourceDebugHelper, FileTimesKeepMillisecondsThroughTheAccessTime) {
    std::string file = std::string(std::getenv("VANTOR_TEST_DIR")) + "/timed";
    File::WriteAllText(file, "t");
    ResourceDebugHelper::EncodeFileTime(file, 1234567);
    EXPECT_EQ(ResourceDebugHelper::DecodeFileTime(file), "12d687");
    ResourceDebugHelper::EncodeFileTime(file, 1735689600123);
    EXPECT_EQ(ResourceDebugHelper::DecodeFileTime(file), Format("{:x}", 1735689600123));
}

TEST(ResourceDebugHelper, NothingChangesWithBothDebugSwitchesOff) {
    ResourceDebugHelper::Initialize("127.0.0.1:1", true, false, false);
    EXPECT_TRUE(ResourceDebugHelper::Server().empty());
    EXPECT_FALSE(ResourceDebugHelper::DebugAssets());
}

TEST_F(LuaHostTest, TheBundleNameLogWritesEachNameOnceAcrossRuns) {
    LogCollector::StartLog();
    LogCollector::LogAssetBundle("a.bundle");
    LogCollector::LogAssetBundle("a.bundle");
    LogCollector::LogAssetBundle("");
    LogCollector::StopLog();
    LogCollector::LogAssetBundle("ignored.bundle");
    LogCollector::StartLog();
    LogCollector::LogAssetBundle("a.bundle");
    LogCollector::LogAssetBundle("b.bundle");
    EXPECT_EQ(File::ReadAllText(LogCollector::logfilePath()), "a.bundle\nb.bundle\n");
    LogCollector::StopLog();
}

} // namespace
} // namespace Vantor::LuaHostTests
