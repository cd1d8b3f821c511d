#include <gmock/gmock.h>

#include "ConfigFixture.h"
#include "engine/scene/Transform.h"
#include "engine/script/LuaState.h"
#include "shell/config/TimeUtil.h"
#include "shell/core/DontDestroyOnLoadRoot.h"

namespace Vantor::ConfigTests {
namespace {

using testing::ElementsAre;

class AppConfigManagerTest : public ConfigTest {
protected:
    /// Holds a client configuration read from these members.
    void HoldClientConfig(const std::string& members) {
        AppConfigManager::m_clientCfg = ClientConfig::FromJson("{" + members + "}");
        ASSERT_TRUE(AppConfigManager::m_clientCfg);
    }
};

TEST_F(AppConfigManagerTest, RotatesDomainsRoundTheList) {
    LoadAppConfig({"a.example", "b.example", "c.example"});
    AppConfigManager::Initialize();
    EXPECT_EQ(AppConfigManager::GetCurDomain(), "");
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        seen.push_back(AppConfigManager::GetNextDomain());
    }
    EXPECT_THAT(seen, ElementsAre("a.example", "b.example", "c.example", "a.example"));
    EXPECT_EQ(AppConfigManager::GetCurDomain(), "a.example");
    // Initialize again (after a restart) starts the rotation over.
    AppConfigManager::Initialize();
    EXPECT_EQ(AppConfigManager::m_DomainIndex, -1);
}

TEST_F(AppConfigManagerTest, PutsAddressesOnTheSchemeInUse) {
    struct Case {
        bool https;
        const char* url;
        const char* fixed;
    };
    const Case cases[] = {
        {true, "http://a.example/x", "https://a.example/x"},
        {true, "https://a.example/x", "https://a.example/x"},
        {true, "a.example/x", "https://a.example/x"},
        {false, "https://a.example/x", "http://a.example/x"},
        {false, "https://http://a.example", "http://a.example"},
        {true, "HTTP://a.example", "https://HTTP://a.example"}, // Case-sensitive.
    };
    for (const Case& c : cases) {
        AppConfigManager::SetUseHttps(c.https);
        EXPECT_EQ(AppConfigManager::FixProtocol(c.url), c.fixed) << c.url;
    }
}

TEST_F(AppConfigManagerTest, ComparesVersionsByThreeNumbers) {
    struct Case {
        const char* a;
        const char* b;
        int full;
        int twoParts;
    };
    const Case cases[] = {
        {"1.2.10", "1.2.9", 1, 0}, {"1.2.3", "1.2.3", 0, 0},   {"1.2", "1.2.0", 0, 0},
        {"1.3.0", "1.2.9", 1, 1},  {"0.9.9", "1.0.0", -1, -1}, {"1.x.0", "1.2.0", 0, 0},
        {"2.0", "1.9", 0, 1},      {"1", "2", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AppConfigManager::CheckVersion(c.a, c.b), c.full) << c.a << " " << c.b;
        EXPECT_EQ(AppConfigManager::CheckIOSVersion(c.a, c.b), c.twoParts) << c.a << " " << c.b;
    }
}

TEST_F(AppConfigManagerTest, DerivesStatesFromTheClientConfiguration) {
    // Before any configuration: the defaults of an empty one.
    EXPECT_EQ(AppConfigManager::GetResNotifySize(), -1);
    EXPECT_TRUE(AppConfigManager::GetIsAllowReportStart());
    EXPECT_EQ(AppConfigManager::GetCGType(), CGType::Unshow);

    HoldClientConfig(R"("res_notify_size": "5", "res_notify_mode": "2", "res_notify_type": "x",
                        "report_start": "0", "report_patch": "", "report_exception": "1",
                        "report_page_event": "0", "cg_type": "2", "pre_status": "1",
                        "review_open_state": "1", "mainland_status": "0",
                        "age_version": "7")");
    EXPECT_EQ(AppConfigManager::GetResNotifySize(), 5120);
    EXPECT_EQ(AppConfigManager::GetResNotifyMode(), ResNotifyMode::LocalAreaNetworkOnly);
    EXPECT_EQ(AppConfigManager::GetResNotifyType(), ResNotifyType::Never);
    EXPECT_FALSE(AppConfigManager::GetIsAllowReportStart());
    EXPECT_TRUE(AppConfigManager::GetIsAllowReportPatch());
    EXPECT_TRUE(AppConfigManager::GetIsAllowReportException());
    EXPECT_FALSE(AppConfigManager::GetIsAllowReportPageEvent());
    EXPECT_EQ(AppConfigManager::GetCGType(), CGType::PatchUpdate);
    EXPECT_TRUE(AppConfigManager::IsPreStatus());
    EXPECT_TRUE(AppConfigManager::GetIsUseReviewUrl());
    EXPECT_FALSE(AppConfigManager::GetIsMainLand());
    EXPECT_EQ(AppConfigManager::GetAgeVersion(), "7");
    AppConfigManager::UpdateReportSwitch();
    EXPECT_THAT(services->switches, ElementsAre(std::vector<bool>{false, true, true, false}));
}

TEST_F(AppConfigManagerTest, ReviewStateNeedsTheVersionAndTheAdvertisingPlatform) {
    struct Case {
        const char* versions;
        const char* ads;
        const char* platform;
        bool review;
    };
    const Case cases[] = {
        {"1.0.0,1.2.3", "", "", true},
        {"1.0.0,1.2.3", "default", "", true},
        {"1.2.3", "gdt,toutiao", "gdt", true},
        {"1.2.3", "gdt,toutiao", "ks", false},
        {"1.2.30", "", "", false},
        {"", "", "", false},
    };
    for (const Case& c : cases) {
        services->values["PkgAdPlatform"] = c.platform;
        HoldClientConfig(Format(R"("sh_version_list": "{}", "sh_ad_list": "{}",
                                   "tj_version_list": "{}")",
                                c.versions, c.ads, c.versions));
        EXPECT_EQ(AppConfigManager::GetIsInReviewState(), c.review) << c.versions << " " << c.ads;
        EXPECT_EQ(AppConfigManager::GetIsInCommendState(),
                  std::string(c.versions).find("1.2.3") != std::string::npos &&
                      std::string(c.versions) != "1.2.30");
    }
}

TEST_F(AppConfigManagerTest, ReadsExtraParametersFirstOccurrenceFirst) {
    EXPECT_EQ(AppConfigManager::GetExtParamValue("a"), "");
    HoldClientConfig(R"("ext_param": "a:1;b:2;;a:3;c")");
    AppConfigManager::InitExtParam();
    EXPECT_EQ(AppConfigManager::GetExtParamValue("a"), "1");
    EXPECT_EQ(AppConfigManager::GetExtParamValue("b"), "2");
    EXPECT_EQ(AppConfigManager::GetExtParamValue("c"), "");
    EXPECT_EQ(AppConfigManager::m_dic_ext_param->size(), 2u);
    int errors = 0;
    for (const std::string& line : lines) {
        errors += line.starts_with("InitExtParam error: length not 2, str: ") ? 1 : 0;
    }
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(Logged("InitExtParam error: length not 2, str: c"));
}

TEST_F(AppConfigManagerTest, RecordsTheFirstActivationOfEachVersion) {
    const int64_t day = 1'710'028'800'000; // 2024-03-10 00:00 UTC
    setenv("TZ", "UTC", 1);
    tzset();
    SetNowProvider([&] { return day + 1000; });
    AppConfigManager::SetFirstActivationStatus();
    EXPECT_TRUE(AppConfigManager::FirstActivation());
    EXPECT_TRUE(AppConfigManager::IsFirstActivationDay());
    EXPECT_EQ(SettingsStore::Instance().GetString("INSTALL_VERSION"), "1.2.3");
    EXPECT_EQ(SettingsStore::Instance().GetString("INSTALL_TIME"), std::to_string(day));

    SetNowProvider([&] { return day + 5000; });
    AppConfigManager::SetFirstActivationStatus();
    EXPECT_FALSE(AppConfigManager::FirstActivation());
    EXPECT_TRUE(AppConfigManager::IsFirstActivationDay());

    SetNowProvider([&] { return day + 86'400'000; });
    AppConfigManager::SetFirstActivationStatus();
    EXPECT_FALSE(AppConfigManager::FirstActivation());
    EXPECT_FALSE(AppConfigManager::IsFirstActivationDay());

    Application::SetVersion("1.2.4");
    AppConfigManager::SetFirstActivationStatus();
    EXPECT_TRUE(AppConfigManager::FirstActivation());
    SetNowProvider(nullptr);
}

TEST_F(AppConfigManagerTest, ShowsTheBulletinOnlyInsideItsDates) {
    LoadAppConfig({});
    AppConfigManager::Initialize();
    AppConfigManager::m_sChannelCode = "ch1";
    setenv("TZ", "UTC", 1);
    tzset();
    const int64_t now = TimeUtil::ToUnixTime(DateTime(2026, 5, 1, 12, 0, 0));
    SetNowProvider([&] { return now; });
    struct Case {
        const char* members;
        const char* expected;
        bool reported;
    };
    const Case cases[] = {
        {R"("bulletin_date": "2026-05-01 00:00:00_2026-05-02 00:00:00",
            "domain_dyn_conf": "dyn.example")",
         "Bulletin:https://dyn.example/GameConfig/vt/bulletin/start/kr/ch1.html?v=", true},
        {R"("bulletin_date": "2026-04-01 00:00:00_2026-05-01 12:00:00")", "BulletinEnd", true},
        {R"("bulletin_date": "2026-05-01 12:00:00_2026-06-01 00:00:00")", "BulletinEnd", true},
        {R"("bulletin_date": "")", "BulletinEnd", true},
        {R"("bulletin_date": "garbage_2026-06-01")", "BulletinEnd", true},
        {R"("bulletin_date": "2026-05-01_2026-05-02", "sh_version_list": "1.2.3")", "BulletinEnd",
         false},
    };
    for (const Case& c : cases) {
        HoldClientConfig(c.members);
        listener->calls.clear();
        services->steps.clear();
        AppConfigManager::ShowBulletin();
        ASSERT_EQ(listener->calls.size(), 1u) << c.members;
        EXPECT_TRUE(listener->calls[0].starts_with(c.expected)) << listener->calls[0];
        EXPECT_EQ(services->steps.size(), c.reported ? 1u : 0u) << c.members;
    }
    EXPECT_TRUE(Logged("[AppConfigManager] Inreview, skip bulletin"));
    SetNowProvider(nullptr);
}

TEST_F(AppConfigManagerTest, NamesTheStorageFolders) {
    LoadAppConfig({});
    AppConfigManager::Initialize();
    std::string data = Application::persistentDataPath();
    EXPECT_EQ(AppConfigManager::PatchesHomePath(), data + "/patches/");
    EXPECT_EQ(AppConfigManager::PatchesCacheJsonPath(), data + "/patches/kr_cache.json");
    EXPECT_EQ(AppConfigManager::PatchesJsonPath(), data + "/patches/1.2.3/kr/Patches.json");
    EXPECT_EQ(AppConfigManager::PatchesPath(), data + "/patches/1.2.3/kr/patches/");
    EXPECT_EQ(AppConfigManager::PackagesPath(), data + "/patches/1.2.3/kr/packages/");
    EXPECT_EQ(AppConfigManager::GameCacheHomePath, data + "/gamecache/");
    EXPECT_EQ(AppConfigManager::AgePackPath(), data + "/gamecache/age.pkg");
    EXPECT_EQ(AppConfigManager::ClientConfigZipPath(), data + "/gamecache/cc.pkg");
    EXPECT_EQ(AppConfigManager::ServerlistZipPath(), data + "/gamecache/server_list.pkg");
    EXPECT_TRUE(std::filesystem::is_directory(AppConfigManager::PatchesHomePath()));
    EXPECT_TRUE(std::filesystem::is_directory(AppConfigManager::GameCacheHomePath));
    // The manager's object is kept under the persistent root.
    ASSERT_NE(AppConfigManager::Manager(), nullptr);
    EXPECT_EQ(AppConfigManager::Manager()->gameObject()->name, "AppConfigManager");
    EXPECT_EQ(AppConfigManager::Manager()->transform()->parent(),
              DontDestroyOnLoadRoot::Root()->transform());
    AppConfigManager::Deinitialize();
    EXPECT_EQ(AppConfigManager::Manager(), nullptr);
}

TEST_F(AppConfigManagerTest, ScriptsReachTheManager) {
    LoadAppConfig({"a.example"});
    AppConfigManager::Initialize();
    HoldClientConfig(R"("res_notify_size": "2", "ext_param": "k:v")");
    LuaState lua;
    lua.Create();
    lua.Run(R"lua(
        assert(AppConfigManager.GetResNotifySize() == 2048)
        assert(AppConfigManager.ClientConfig.res_notify_size == "2")
        assert(AppConfigManager.CheckVersion("1.0.1", "1.0.0") == 1)
        assert(AppConfigManager.FixProtocol("x.example") == "https://x.example")
        AppConfigManager.UseHttps = false
        assert(not AppConfigManager.IsUseHttps())
        AppConfigManager.ChannelCode = "ch"
        AppConfigManager.CurVersion = "1.2.3.4"
        assert(AppConfigManager.GetCurrentVersion() == "1.2.3.4")
        assert(AppConfigManager.CurrentPlatform == "app" and AppConfigManager.CurrentEnv == "KR")
        AppConfigManager.InitExtParam()
        assert(AppConfigManager.GetExtParamValue("k") == "v")
        AppConfigManager.SafeWriteFile(AppConfigManager.GameCacheHomePath .. "s.txt", "abc", true)
        assert(AppConfigManager.m_toWriteList.Count == 1)
        assert(AppConfigManager.m_toWriteList[0].path:find("s.txt"))
        assert(AppConfigManager.SafeReadFile(AppConfigManager.GameCacheHomePath .. "s.txt") == "abc")
        assert(AppConfigManager.GetResNotifyMode() == ResNotifyMode.Never)
        assert(AppConfigManager.GetNextDomain == nil)
    )lua",
            "test");
    EXPECT_EQ(AppConfigManager::m_sChannelCode, "ch");
    EXPECT_FALSE(AppConfigManager::m_bUseHttps);
    lua.Close();
}

} // namespace
} // namespace Vantor::ConfigTests
