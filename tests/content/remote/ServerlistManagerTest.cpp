#include "content/remote/ServerlistManager.h"
#include "RemoteFixture.h"
#include "engine/asset/Resources.h"
#include "shell/config/AppConfig.h"

namespace Vantor::RemoteTests {
namespace {

using testing::ElementsAre;

/// Writes down each result as "Success", "Failed:info" or "NoUpdate".
class RecordingListener final : public Object, public IServerlistListener {
public:
    static void Describe(TypeBuilder<RecordingListener>& type) {
        type.Base<Object>().Implements<IServerlistListener>();
    }
    void OnDownloadServerlistSuccess() override { calls.push_back("Success"); }
    void OnDownloadServerlistFailed(std::string errorInfo) override {
        calls.push_back("Failed:" + errorInfo);
    }
    void OnDownloadServerlistNoUpdate() override { calls.push_back("NoUpdate"); }

    std::vector<std::string> calls;
};

constexpr const char* kPath = "/version/vt/client/grp/1/server_list.pkg";

class ServerlistTest : public RemoteTest {
protected:
    void SetUp() override {
        RemoteTest::SetUp();
        Registry::Instance().Register<RecordingListener>();
        Registry::Instance().Finish();
        fs::create_directories(root / "resources");
        Resources::SetRoot((root / "resources").string());
        Resources::Clear();
        UseUpdates(true);
        ServerlistManager::Initialize();
        ServerlistManager::m_ServerListListener = listener;
        ServerlistManager::remoteUrl = Url();
        ServerlistManager::group = "grp";
        ServerlistManager::version = "7";
        ServerlistManager::localPath = AppConfigManager::ServerlistZipPath();
    }
    void TearDown() override {
        ServerlistManager::Deinitialize();
        ServerlistManager::m_ServerListListener = nullptr;
        AppConfig::Deinitialize();
        Resources::Clear();
        RemoteTest::TearDown();
    }

    void UseUpdates(bool on) {
        AppConfig::Deinitialize();
        Resources::Clear();
        std::ofstream(root / "resources" / "appconfig.asset.json")
            << R"({"$type": "AppConfig", "UseServerListUpdate": )" << (on ? "true" : "false")
            << "}";
        AppConfig::Initialize("vt", "zh-CN");
    }

    std::string Run() {
        listener->calls.clear();
        ServerlistManager::UpdateServerlist();
        EXPECT_TRUE(StepUntil([&] { return !listener->calls.empty(); }));
        return listener->calls.empty() ? "" : listener->calls.front();
    }

    std::string StoredVersion() const {
        return SettingsStore::Instance().GetString(ServerlistManager::VERSION_PREFS_KEY, "");
    }

    Ref<RecordingListener> listener = MakeRef<RecordingListener>();
};

TEST_F(ServerlistTest, FetchesOnceThenServesTheCachedListOffline) {
    std::string package = Zip({{"readme.txt", "x"}, {"server_list.json", R"({"s": [1]})"}});
    Publish(kPath, package);

    EXPECT_EQ(Run(), "Success");
    std::vector<ServerRequest> requests = server->Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].target, std::string(kPath) + "?v=7");
    // The version is recorded once the package is on the disk, not before.
    EXPECT_EQ(StoredVersion(), "");
    ServerlistManager::MountPath();
    EXPECT_EQ(*AppConfigManager::SafeReadFile(cache + "server_list.json"),
              Bytes(std::vector<uint8_t>{'{', '"', 's', '"', ':', ' ', '[', '1', ']', '}'}));
    AppConfigManager::FlushWrites();
    EXPECT_EQ(StoredVersion(), "7");
    EXPECT_EQ(ReadFile(cache + "server_list.pkg"), package);
    EXPECT_EQ(ReadFile(cache + "server_list.json"), R"({"s": [1]})");

    // The next start, with the server gone.
    server->Stop();
    fs::remove(cache + "server_list.json");
    EXPECT_EQ(Run(), "NoUpdate");
    ServerlistManager::MountPath();
    AppConfigManager::FlushWrites();
    EXPECT_EQ(ReadFile(cache + "server_list.json"), R"({"s": [1]})");
}

TEST_F(ServerlistTest, DownloadsWhenTheVersionDiffersOrTheCopyIsMissing) {
    Publish(kPath, Zip({{"server_list.json", "[]"}}));
    struct Case {
        const char* stored;
        bool cached;
        const char* result;
    };
    const Case cases[] = {{"7", true, "NoUpdate"}, {"6", true, "Success"}, {"7", false, "Success"}};
    for (const Case& c : cases) {
        SettingsStore::Instance().SetString(ServerlistManager::VERSION_PREFS_KEY, c.stored);
        fs::remove(cache + "server_list.pkg");
        if (c.cached) {
            std::ofstream(cache + "server_list.pkg") << "old";
        }
        size_t before = server->RequestCount(kPath);
        EXPECT_EQ(Run(), c.result) << c.stored << c.cached;
        EXPECT_EQ(server->RequestCount(kPath) - before,
                  std::string(c.result) == "Success" ? 1u : 0u);
        AppConfigManager::m_toWriteList.clear();
    }
}

TEST_F(ServerlistTest, AFailedOrUnreadableDownloadKeepsTheCachedListAndItsVersion) {
    SettingsStore::Instance().SetString(ServerlistManager::VERSION_PREFS_KEY, "6");
    std::ofstream(cache + "server_list.pkg") << "cached";

    EXPECT_EQ(Run(), "Failed:HTTP/1.1 404 Not Found");
    Publish(kPath, "<html>not a package</html>");
    EXPECT_EQ(Run(), "Failed:the server list package is not a readable archive");

    AppConfigManager::FlushWrites();
    EXPECT_EQ(ReadFile(cache + "server_list.pkg"), "cached");
    EXPECT_EQ(StoredVersion(), "6");
    EXPECT_THAT(services->codes,
                ElementsAre(ExceptionErrorCodes::server_list, ExceptionErrorCodes::server_list));
    EXPECT_EQ(services->urls[0], Url(kPath) + "?v=7");
}

TEST_F(ServerlistTest, SwitchedOffItAsksNothingAndUnpacksNothing) {
    UseUpdates(false);
    std::ofstream(cache + "server_list.pkg", std::ios::binary) << Zip({{"server_list.json", "[]"}});
    EXPECT_EQ(Run(), "NoUpdate");
    ServerlistManager::MountPath();
    EXPECT_TRUE(AppConfigManager::m_toWriteList.empty());
    EXPECT_TRUE(server->Requests().empty());
}

TEST_F(ServerlistTest, AnEmptyGroupAsksForTheChannelsList) {
    AppConfigManager::m_sChannelCode = "chan";
    ServerlistManager::group.clear();
    Publish("/version/vt/client/chan/1/server_list.pkg", Zip({{"server_list.json", "[]"}}));
    EXPECT_EQ(Run(), "Success");
    AppConfigManager::m_sChannelCode.clear();
}

TEST_F(ServerlistTest, ADamagedCacheIsLoggedAndWritesNothing) {
    std::ofstream(cache + "server_list.pkg") << "damaged";
    ServerlistManager::MountPath();
    fs::remove(cache + "server_list.pkg");
    ServerlistManager::MountPath();
    EXPECT_TRUE(AppConfigManager::m_toWriteList.empty());
    EXPECT_EQ(std::count(types.begin(), types.end(), LogType::Exception), 2);
}

} // namespace
} // namespace Vantor::RemoteTests
