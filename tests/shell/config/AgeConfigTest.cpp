#include <gmock/gmock.h>

#include "ConfigFixture.h"
#include "engine/net/server/LocalServer.h"
#include "engine/os/File.h"
#include "engine/os/ZipArchive.h"

namespace Vantor::ConfigTests {
namespace {

using testing::ElementsAre;

TEST(AgeConfigRecord, ReadsAnObjectOrAOneElementArray) {
    RegisterShellConfigTypes();
    struct Case {
        const char* text;
        int age;
        const char* msg;
    };
    const Case cases[] = {
        {R"({"pid": 3, "age": 15, "msg": "hi"})", 15, "hi"},
        {R"( [ {"pid": 3, "age": 18, "msg": "hi"} ] )", 18, "hi"},
        // Brackets inside the message are content.
        {R"([{"age": 12, "msg": "[12+] ages [12] and up"}])", 12, "[12+] ages [12] and up"},
        {R"({"unknown": 1})", 0, ""},
    };
    for (const Case& c : cases) {
        std::optional<AgeConfig> config = AgeConfig::FromJson(c.text);
        ASSERT_TRUE(config) << c.text;
        EXPECT_EQ(config->age, c.age);
        EXPECT_EQ(config->msg, c.msg);
        EXPECT_EQ(config->content.front(), '{');
    }
    Log::SetOutput([](LogType, std::string_view) {});
    for (const char* bad : {"", "[1, 2]", "{\"age\": \"old\"}", "{"}) {
        EXPECT_FALSE(AgeConfig::FromJson(bad)) << bad;
    }
    Log::SetOutput(nullptr);
}

std::string AgePackage(std::string_view entry, std::string_view json) {
    ZipWriter zip;
    zip.AddText(entry, json);
    std::vector<uint8_t> bytes = zip.Finish();
    return std::string(bytes.begin(), bytes.end());
}

class AgeConfigTest : public ConfigTest {
protected:
    void SetUp() override {
        ConfigTest::SetUp();
        server.Start();
        WebRequest::SetExtraCertificateAuthority(server.AuthorityFile());
        LoadAppConfig({});
        AppConfigManager::Initialize();
        for (const char* state : {"1", "pre"}) {
            server.Handle(std::string("/GameConfig/vt/age/") + state + "/age.pkg",
                          [this](const ServerRequest&) {
                              std::lock_guard lock(m_Mutex);
                              return ServerResponse{m_Status, {}, m_Package};
                          });
        }
    }
    void TearDown() override {
        server.Stop();
        ConfigTest::TearDown();
    }
    void Remote(std::string_view version, bool pre = false) {
        AppConfigManager::m_clientCfg = ClientConfig::FromJson(
            Format(R"({{"domain_dyn_conf": "127.0.0.1:{}", "age_version": "{}",
                        "pre_status": "{}"}})",
                   server.HttpsPort(), version, pre ? "1" : "0"));
    }
    void Serve(std::string package, int status = 200) {
        std::lock_guard lock(m_Mutex);
        m_Package = std::move(package);
        m_Status = status;
    }
    void Load() {
        listener->calls.clear();
        AppConfigManager::LoadAgeConfig();
        ASSERT_TRUE(StepUntil([&] { return !listener->calls.empty(); }));
        EXPECT_THAT(listener->calls, ElementsAre("AgeComplete"));
    }
    size_t Requests() const {
        return server.RequestCount("/GameConfig/vt/age/1/age.pkg") +
               server.RequestCount("/GameConfig/vt/age/pre/age.pkg");
    }

    LocalServer server{LocalServer::Options{}};

private:
    std::mutex m_Mutex;
    std::string m_Package;
    int m_Status = 200;
};

TEST_F(AgeConfigTest, WithoutAnyPackageTheRecordIsEmptyAndTakesTheStoredVersion) {
    SettingsStore::Instance().SetString("AGE_VERSION", "5");
    Remote("5");
    Load();
    EXPECT_EQ(Requests(), 0u);
    ASSERT_TRUE(AppConfigManager::m_ageCfg);
    EXPECT_EQ(AppConfigManager::m_ageCfg->pid, 0);
    EXPECT_EQ(AppConfigManager::m_ageCfg->age, 0);
    EXPECT_EQ(AppConfigManager::m_ageCfg->msg, "");
    EXPECT_EQ(AppConfigManager::m_ageCfg->version, "5");
}

TEST_F(AgeConfigTest, TheBuiltInTextServesUntilAPackageIsCached) {
    WriteResource("age.json", R"({"pid": 1, "age": 12, "msg": "built in", "version": "2"})");
    Remote("2");
    Load();
    EXPECT_EQ(Requests(), 0u);
    EXPECT_EQ(AppConfigManager::m_ageCfg->msg, "built in");
}

TEST_F(AgeConfigTest, ANewVersionIsFetchedCachedAndRecorded) {
    Serve(AgePackage("age.json", R"({"pid": 9, "age": 15, "msg": "fetched"})"));
    Remote("7");
    Load();
    EXPECT_EQ(server.RequestCount("/GameConfig/vt/age/1/age.pkg"), 1u);
    EXPECT_TRUE(Logged("[AppConfigManager] AgeConfigUrl:https://127.0.0.1:" +
                       std::to_string(server.HttpsPort()) + "/GameConfig/vt/age/1/age.pkg?v=7"));
    EXPECT_EQ(AppConfigManager::m_ageCfg->msg, "fetched");
    EXPECT_EQ(AppConfigManager::m_ageCfg->version, "7");
    EXPECT_EQ(SettingsStore::Instance().GetString("AGE_VERSION"), "7");
    // Queued, and on disk within 16 frames of the writer.
    EXPECT_TRUE(AppConfigManager::IsFileExists(AppConfigManager::AgePackPath()));
    for (int i = 0; i < 16; ++i) {
        AppConfigManager::DoUpdate();
    }
    EXPECT_TRUE(File::Exists(AppConfigManager::AgePackPath()));
    // The package's own version outranks the recorded one; here it has none. The same version
    // again asks nothing and reads the cached package.
    AppConfigManager::m_ageCfg.reset();
    Load();
    EXPECT_EQ(Requests(), 1u);
    EXPECT_EQ(AppConfigManager::m_ageCfg->msg, "fetched");
}

TEST_F(AgeConfigTest, PreReleaseAsksThePreFolder) {
    Serve(AgePackage("age.json", R"({"age": 16})"));
    Remote("8", true);
    Load();
    EXPECT_EQ(server.RequestCount("/GameConfig/vt/age/pre/age.pkg"), 1u);
    EXPECT_EQ(AppConfigManager::m_ageCfg->age, 16);
}

TEST_F(AgeConfigTest, APackageThatDoesNotReadIsNeitherCachedNorRecorded) {
    Serve(AgePackage("age.json", R"({"age": 15, "msg": "good"})"));
    Remote("1");
    Load();
    ASSERT_EQ(AppConfigManager::m_ageCfg->msg, "good");
    AppConfigManager::FlushWrites();
    for (const std::string& bad : {AgePackage("other.json", "{}"),
                                   AgePackage("age.json", "{broken"), std::string("not a zip")}) {
        Serve(bad);
        Remote("2");
        Load();
        EXPECT_EQ(AppConfigManager::m_ageCfg->msg, "good");
        EXPECT_EQ(AppConfigManager::m_ageCfg->version, "1");
        EXPECT_EQ(SettingsStore::Instance().GetString("AGE_VERSION"), "1");
        EXPECT_TRUE(AppConfigManager::m_toWriteList.empty());
    }
    // So the next start asks again.
    EXPECT_EQ(Requests(), 4u);
}

TEST_F(AgeConfigTest, AFailedDownloadIsReportedAndStillEndsTheStep) {
    Serve("", 503);
    Remote("4");
    Load();
    EXPECT_THAT(services->exceptionCodes, ElementsAre(ExceptionErrorCodes::age));
    EXPECT_EQ(SettingsStore::Instance().GetString("AGE_VERSION"), "");
}

} // namespace
} // namespace Vantor::ConfigTests
