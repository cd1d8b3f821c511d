#include <gmock/gmock.h>

#include "ConfigFixture.h"
#include "engine/script/LuaState.h"

namespace Vantor::ConfigTests {
namespace {

TEST(AppConfigLocale, MapsDeviceLanguageTagsByPrefix) {
    const std::pair<const char*, const char*> cases[] = {
        {"zh-CN", "cn"}, {"zh-Hans-CN", "cn"}, {"zh-CHS", "cn"}, {"zh-Hant-TW", "tw"},
        {"zh-HK", "tw"}, {"en-US", "en"},      {"ja-JP", "jp"},  {"ko-KR", "kr"},
        {"fr-FR", "fr"}, {"de-DE", "de"},      {"vi-VN", "vn"},  {"th-TH", "th"},
        {"pt-BR", ""},   {"en", ""},           {"", ""},         {"zh", ""},
    };
    for (const auto& [tag, locale] : cases) {
        EXPECT_EQ(AppConfig::DeviceLanguageToLocale(tag), locale) << tag;
    }
}

class AppConfigTest : public ConfigTest {};

TEST_F(AppConfigTest, SettlesTheLocaleFromTheStoreTheDeviceOrTheDefault) {
    WriteResource("appconfig.asset.json",
                  R"({"$type": "AppConfig", "DefaultLocale": "cn",
                      "SupportedLocales": ["cn", "tw"]})");
    struct Case {
        const char* stored; ///< Null: none.
        const char* device;
        const char* locale;
        bool written;
    };
    const Case cases[] = {
        {nullptr, "zh-Hant-TW", "tw", true},
        {nullptr, "zh-Hans-CN", "cn", true},
        {nullptr, "pt-BR", "cn", true},
        {"tw", "zh-Hans-CN", "tw", false}, // A supported stored locale wins and is not rewritten.
        {"kr", "zh-Hant-TW", "tw", true},  // An unsupported one is replaced.
    };
    for (const Case& c : cases) {
        SettingsStore& settings = SettingsStore::Instance();
        settings.DeleteAll();
        if (c.stored) {
            settings.SetString(AppConfig::LOCALE_PREFS_KEY, c.stored);
        }
        settings.Save();
        // Whether the file comes back tells whether the store was written.
        std::filesystem::remove(root / "settings");
        AppConfig::Initialize("vt", c.device);
        ASSERT_NE(AppConfig::Instance(), nullptr);
        EXPECT_EQ(AppConfig::Instance()->Locale(), c.locale) << c.device;
        EXPECT_EQ(settings.GetString(AppConfig::LOCALE_PREFS_KEY), c.locale);
        EXPECT_EQ(std::filesystem::exists(root / "settings"), c.written) << c.device;
        if (c.written) {
            SettingsStore reread;
            reread.Open(root / "settings");
            EXPECT_EQ(reread.GetString(AppConfig::LOCALE_PREFS_KEY), c.locale);
        }
        EXPECT_TRUE(Logged(std::string("[AppConfig] Locale : ") + c.locale));
        AppConfig::Deinitialize();
    }
}

TEST_F(AppConfigTest, FallsBackToTheBuiltInAssetAndKeepsThePackagedOneUntouched) {
    WriteResource("appconfig.asset.json", R"({"$type": "AppConfig", "StartupFPS": 24})");
    WriteResource("prod.asset.json", R"({"$type": "AppConfig", "StartupFPS": 60,
                                          "DomainList": ["a", "b"]})");
    AppConfig::Initialize("prod", "en-US");
    EXPECT_EQ(AppConfig::Instance()->StartupFPS, 60);
    EXPECT_EQ(AppConfig::Instance()->DomainList, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(AppConfig::Instance()->ProductCode(), "prod");
    AppConfig::Instance()->StartupFPS = 1;
    // A second Initialize does nothing while a copy is loaded.
    AppConfig::Initialize("other", "en-US");
    EXPECT_EQ(AppConfig::Instance()->ProductCode(), "prod");
    AppConfig::Deinitialize();
    EXPECT_EQ(AppConfig::Instance(), nullptr);

    AppConfig::Initialize("prod", "en-US");
    EXPECT_EQ(AppConfig::Instance()->StartupFPS, 60) << "the packaged asset was changed";
    AppConfig::Deinitialize();
    AppConfig::Initialize("missing", "en-US");
    EXPECT_EQ(AppConfig::Instance()->StartupFPS, 24);
    EXPECT_TRUE(Logged("[AppConfig] Initialize missing not found, fallback to use appconfig"));
}

TEST_F(AppConfigTest, SwitchesOnlyToAnotherSupportedLocale) {
    LoadAppConfig({});
    AppConfig& config = *AppConfig::Instance();
    ASSERT_EQ(config.Locale(), "kr");
    int raised = 0;
    Callback<void()> handler([&] { ++raised; });
    AppConfig::LocaleChanged.Add(handler);
    EXPECT_FALSE(config.SwitchToLocale("kr"));
    EXPECT_FALSE(config.SwitchToLocale("jp"));
    EXPECT_FALSE(config.SwitchToLocale(""));
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(config.SwitchToLocale("cn"));
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(config.Locale(), "cn");
    EXPECT_EQ(SettingsStore::Instance().GetString(AppConfig::LOCALE_PREFS_KEY), "cn");
    EXPECT_TRUE(Logged("[AppConfig] SwitchToLocale : cn"));
    AppConfig::LocaleChanged.Remove(handler);

    EXPECT_EQ(config.SupportedLocalesStr(), "cn,kr");
    EXPECT_EQ(config.PatchLocale(), "cn");
    config.ForcePatchUseDefaultLocale = true;
    EXPECT_EQ(config.PatchLocale(), "kr");
}

TEST_F(AppConfigTest, ScriptsReadWriteAndSwitch) {
    LoadAppConfig({"one.example"});
    LuaState lua;
    lua.Create();
    lua.Run(R"lua(
        local config = AppConfig.Instance
        assert(config.Locale == "kr" and config.ProductCode == "vt")
        assert(config.DomainList[0] == "one.example")
        config.StartupFPS = 45
        config.PatchLocale = "jp" -- has no effect
        assert(config.PatchLocale == "kr")
        switched = 0
        AppConfig.LocaleChanged:Add(function() switched = switched + 1 end)
        assert(config:SwitchToLocale("cn") and not config:SwitchToLocale("xx"))
        assert(switched == 1 and config.SupportedLocalesStr == "cn,kr")
        assert(AppConfig.DeviceLanguageToLocale("ja-JP") == "jp")
    )lua",
            "test");
    EXPECT_EQ(AppConfig::Instance()->StartupFPS, 45);
    lua.Close();
    AppConfig::LocaleChanged.Clear();
}

} // namespace
} // namespace Vantor::ConfigTests
