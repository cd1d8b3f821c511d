#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/asset/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/SettingsStore.h"
#include "engine/os/Application.h"
#include "engine/os/CredentialStore.h"
#include "engine/os/RecordingNativeBridge.h"
#include "engine/reflect/JsonValue.h"
#include "engine/scene/Engine.h"
#include "engine/script/LuaState.h"
#include "services/sdk/ServicesSdkTypes.h"
#include "services/sdk/SimpleSDK.h"
#include "services/sdk/SimpleSDKObject.h"
#include "shell/config/AppConfigManager.h"
#include "shell/sdk/SDKProxyManager.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A build's standalone settings: the second record is active.
constexpr const char* kSettings = R"({
    "$type": "SimpleSDKConfig", "ActiveConfigIndex": 1,
    "Configs": [
        {"$type": "SimpleSDK", "ProductCode": "unused"},
        {"$type": "SimpleSDK", "ProductCode": "vt", "ProductId": 1234, "PCUseParamType": "PC",
         "paramPC": {"channelCode": "pc-ch", "appID": "pc-app", "ADCode": "ad-pc"},
         "paramAndroid": {"channelCode": "an-ch", "patchPath": "https://127.0.0.1/9901/p"},
         "collectBaseUrl": "http://127.0.0.1:9/_pb.gif"}
    ]
})";

class SimpleSDKTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterServicesSdkTypes();
        root = std::filesystem::path(std::getenv("VANTOR_TEST_DIR"));
        std::filesystem::create_directories(root / "resources");
        Resources::SetRoot((root / "resources").string());
        Resources::Clear();
        SettingsStore::Instance().Open(root / "settings");
        SettingsStore::Instance().DeleteAll();
        Application::SetVersion("1.2.3");
        Log::SetOutput([](LogType, std::string_view) {});
        m_Listener = Log::AddListener(
            [this](const LogMessage& message) { lines.push_back(std::string(message.message)); });
        NativeBridge::Install(MakeRef<RecordingNativeBridge>(false));
        WriteSettings(kSettings);
        SimpleSDKConfig::InstallAsStandalone();
        SDKProxyManager::onMsgFromSDKProxy.Add([this](std::string message) {
            JsonValue parsed = JsonValue::Parse(message);
            heard.push_back(parsed["eventName"].AsString() + " " +
                            parsed["eventData"]["code"].AsString());
            messages.push_back(std::move(message));
        });
    }
    void TearDown() override {
        SDKProxyManager::Deinitialize();
        SDKProxyManager::SetStandaloneProxyLoader(nullptr);
        // The account outlives a test in the credential store as it outlives a run.
        CredentialStore::Remove("Vantor.SimpleSDK.vt.Passport");
        CredentialStore::Remove("Vantor.SimpleSDK.vt.Password");
        AppConfigManager::m_clientCfg.reset();
        Engine::Shutdown();
        NativeBridge::Install(nullptr);
        Resources::Clear();
        Log::RemoveListener(m_Listener);
        Log::SetOutput(nullptr);
    }

    void WriteSettings(const char* text) {
        std::ofstream(root / "resources" / "simplesdk.asset.json") << text;
        Resources::Clear();
    }
    /// A new start of the application with the same settings store.
    void Restart() {
        SDKProxyManager::Deinitialize();
        Engine::Step();
        SDKProxyManager::onMsgFromSDKProxy.Add([this](std::string message) {
            heard.push_back(JsonValue::Parse(message)["eventName"].AsString());
        });
        SDKProxyManager::Initialize();
    }
    void Send(std::string_view eventName, std::string_view data = "{}") {
        SDKProxyManager::Send(R"({"eventName":")" + std::string(eventName) + R"(","eventData":)" +
                              std::string(data) + "}");
    }
    bool Logged(std::string_view text) const {
        for (const std::string& line : lines) {
            if (line == text) {
                return true;
            }
        }
        return false;
    }

    std::filesystem::path root;
    std::vector<std::string> lines;
    std::vector<std::string> heard;
    std::vector<std::string> messages;

private:
    int m_Listener = 0;
};

TEST_F(SimpleSDKTest, TheBridgeTakesTheActiveRecordWithoutANativeSdk) {
    SDKProxyManager::Initialize();
    auto* proxy = dynamic_cast<SimpleSDK*>(SDKProxyManager::Proxy());
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->ProductCode, "vt");
    EXPECT_EQ(SDKProxyManager::Get("engineGameVersion"), "1.2.3");
    ASSERT_NE(SimpleSDKObject::Instance(), nullptr);
    EXPECT_EQ(SimpleSDKObject::Instance()->gameObject()->name, "SimpleSDKObject");
    EXPECT_EQ(CollectReportUrlContants::collect_base_url, "http://127.0.0.1:9/_pb.gif");
    // The loaded asset stays as the designers set it.
    proxy->ProductId = 5;
    EXPECT_EQ(SimpleSDKConfig::Load()->ProductId, 1234);
}

TEST_F(SimpleSDKTest, AnIndexOutsideTheListIsAnError) {
    WriteSettings(R"({"$type": "SimpleSDKConfig", "ActiveConfigIndex": 2,
                      "Configs": [{"$type": "SimpleSDK"}]})");
    EXPECT_THROW(SimpleSDKConfig::Load(), IndexError);
    std::filesystem::remove(root / "resources" / "simplesdk.asset.json");
    Resources::Clear();
    EXPECT_THROW(SimpleSDKConfig::Load(), InvalidOperationError);
}

struct AnswerRow {
    const char* key;
    const char* answer;
};

TEST_F(SimpleSDKTest, AnswersQueriesFromTheRecordAndTheDevice) {
    SDKProxyManager::Initialize();
    const AnswerRow rows[] = {
        {"ProductCode", "vt"},
        {"ProductId", "1234"},
        {"ProjectId", "1234"},
        {"ChannelCode", "pc-ch"},
        {"AdCode", "ad-pc"},
        {"SdkParamsAppId", "pc-app"},
        {"PCParamType", "PC"},
        {"IsSimpleSDK", "1"},
        {"HasSelfPermissions", "1"},
        {"QrCodeLoginSupport", "0"},
        {"IsQrCodeLogin", "0"},
        {"MobileAppDevice", "`1"},
        {"ServerID", ""},
        {"PkgAdPlatform", ""},
        {"HasRequisiteSelfPermissions", ""},
        {"PatchPath", "https://127.0.0.1/9901/p"},
    };
    for (const AnswerRow& row : rows) {
        EXPECT_EQ(SDKProxyManager::Get(row.key), row.answer) << row.key;
    }
    EXPECT_EQ(SDKProxyManager::GetWithParam("ProductCode", "x"), "");

    ClientConfig config;
    config.pre_status = "1";
    AppConfigManager::m_clientCfg = config;
    EXPECT_EQ(SDKProxyManager::Get("PatchPath"), "https://127.0.0.1/9902/p");
}

TEST_F(SimpleSDKTest, DeviceLanguagesByTheSdksNames) {
    const AnswerRow rows[] = {
        {"zh_CN.UTF-8", "zh-Hans"},
        {"zh_TW.UTF-8", "zh-Hant"},
        {"en_GB", "en-US"},
        {"ko_KR.UTF-8", "ko-KR"},
        {"ja_JP", "ja-JP"},
        {"vi_VN", "vi-VN"},
        {"C", ""},
        {"pt_BR", ""},
    };
    for (const AnswerRow& row : rows) {
        EXPECT_EQ(SimpleSDK::DeviceLanguageOf(row.key), row.answer) << row.key;
    }
}

TEST_F(SimpleSDKTest, SetValuesShadowAnswersAndAccountsStayOutOfTheSettingsFile) {
    SDKProxyManager::Initialize();
    SDKProxyManager::Set("Passport", "ann@example.org");
    SDKProxyManager::Set("Password", "s3cret-pw");
    SDKProxyManager::Set("ServerID", "12");
    SDKProxyManager::Set("custom", "v");
    EXPECT_EQ(SDKProxyManager::Get("Passport"), "ann@example.org");
    EXPECT_EQ(SimpleSDKObject::Passport(), "ann@example.org");
    EXPECT_EQ(SimpleSDKObject::ServerID(), "12");
    EXPECT_EQ(SimpleSDKObject::Password(), "s3cret-pw");
    EXPECT_EQ(*SimpleSDKObject::SDKParams().Find("custom"), "v");
    EXPECT_FALSE(SettingsStore::Instance().HasKey("Vantor.SimpleSDK.vt.Passport"));

    SettingsStore::Instance().Save();
    std::ifstream file(root / "settings", std::ios::binary);
    std::string stored((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    for (const char* secret : {"s3cret-pw", "ann@example.org"}) {
        EXPECT_THAT(stored, testing::Not(HasSubstr(secret)));
        for (const std::string& line : lines) {
            EXPECT_THAT(line, testing::Not(HasSubstr(secret)));
        }
    }
}

TEST_F(SimpleSDKTest, AnEmailThatEarlierBuildsStoredInTheSettingsMovesToTheCredentialStore) {
    SettingsStore::Instance().SetString("Vantor.SimpleSDK.vt.Passport", "old@example.org");
    SettingsStore::Instance().Save();
    SDKProxyManager::Initialize();
    EXPECT_EQ(SimpleSDKObject::Passport(), "old@example.org");
    EXPECT_FALSE(SettingsStore::Instance().HasKey("Vantor.SimpleSDK.vt.Passport"));
    EXPECT_EQ(SimpleSDKObject::Passport(), "old@example.org");
}

TEST_F(SimpleSDKTest, LocalEventsAnswerBeforeSendReturns) {
    SDKProxyManager::Initialize();
    Send("doCloseSplash");
    Send("doInit");
    Send("doCheckRequisitePermissions");
    Send("doCheckUpdate");
    Send("doLogout");
    Send("doHasSelfPermissions");
    Send("setLanguage", R"({"language":"kr"})");
    Send("collectGameStart", R"({"eventId":"1"})");
    EXPECT_THAT(heard, ElementsAre("sdkSplashFinished 100", "doInit 100",
                                   "doCheckRequisitePermissions 100", "doCheckUpdate 100",
                                   "doLogout 100", "doHasSelfPermissions 100"));
    EXPECT_THAT(messages.back(), HasSubstr(R"("status":"0")"));
    EXPECT_TRUE(Logged("[SimpleSDKObject] StartInit  useType : PC"));
}

TEST_F(SimpleSDKTest, ThePcKindLogsInWithTheStoredAccount) {
    SDKProxyManager::Initialize();
    SDKProxyManager::Set("Passport", "neo");
    SDKProxyManager::Set("Password", "pw");
    Send("doLoginStart");
    Send("doRegister");
    ASSERT_THAT(heard, ElementsAre("doLogin 100", "doLogin 100"));
    JsonValue login = JsonValue::Parse(messages[0]);
    EXPECT_EQ(login["eventData"]["obj"]["pport"].AsString(), "neo");
    EXPECT_EQ(login["eventData"]["obj"]["pword"].AsString(), "pw");
    EXPECT_EQ(login["eventData"]["obj"]["rzType"].AsString(), "2");
}

TEST_F(SimpleSDKTest, TheLoginPanelGoesOnceTheLoginSucceeds) {
    SDKProxyManager::Initialize();
    Send("doLogin"); // No panel template among the resources: an error, nothing shown.
    EXPECT_TRUE(Logged("[StandaloneSDKManager] there is no built-in SimpleLoginPanel"));
    std::ofstream(root / "resources" / "SimpleLoginPanel.template.json")
        << R"({"$type": "GameObject", "name": "SimpleLoginPanel"})";
    Resources::Clear();
    Send("doLogin");
    StandaloneSDKManager* manager = StandaloneSDKManager::instance();
    ASSERT_NE(manager->LoginPanel(), nullptr);
    EXPECT_TRUE(manager->LoginPanel()->activeSelf());
    Send("doLoginStart");
    EXPECT_EQ(manager->LoginPanel(), nullptr);
    EXPECT_THAT(heard, ElementsAre("doLogin 100"));
}

TEST_F(SimpleSDKTest, RecordsOfOtherAnswers) {
    SDKProxyManager::Initialize();
    Send("doShowPrivacyPage");
    Send("doGetBindMobile");
    SimpleSDKObject::DoAssistantLogin();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0], R"({"eventName":"doShowPrivacyPage","eventData":{"code":"100",)"
                           R"("msg":"","obj":{"userUrl":"","privacyUrl":""}}})");
    EXPECT_EQ(messages[1], R"({"eventName":"doGetBindMobile","eventData":{"code":"100",)"
                           R"("msg":"","obj":{"mobile":"","bindUserName":""}}})");
    EXPECT_EQ(messages[2], R"({"eventName":"doGameAssistantLogin","eventData":{"code":"100",)"
                           R"("msg":"","obj":{"serverID":"","roleID":""}}})");
}

TEST_F(SimpleSDKTest, UnknownAndMalformedEventsAreLoggedAndSkipped) {
    SDKProxyManager::Initialize();
    Send("doShare");
    SDKProxyManager::Send("not json");
    SDKProxyManager::Send(R"({"eventData":{}})");
    Send("doOpenBrowser", "null"); // No address: nothing to open.
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_TRUE(Logged("[SimpleSDK] skip doShare"));
}

TEST_F(SimpleSDKTest, ExpansionFileProgressTakesTwentyOneFrames) {
    SDKProxyManager::Initialize();
    Send("doCheckObb");
    for (int frame = 0; frame < 30; ++frame) {
        Engine::Step();
    }
    ASSERT_EQ(messages.size(), 21u);
    JsonValue last = JsonValue::Parse(messages.back());
    EXPECT_EQ(last["eventData"]["obj"]["percent"].AsString(), "100");
    EXPECT_EQ(last["eventData"]["obj"]["currentSize"].AsString(), "102400000");
    EXPECT_EQ(last["eventData"]["obj"]["totalSize"].AsString(), "102400000");
    EXPECT_EQ(JsonValue::Parse(messages[1])["eventData"]["obj"]["currentSize"].AsString(),
              "5120000");
}

TEST_F(SimpleSDKTest, AChosenKindWaitsForTheNextStart) {
    SDKProxyManager::Initialize();
    SDKProxyManager::Set("PCParamType", "Android");
    EXPECT_THAT(heard, ElementsAre("doLogout 100"));
    EXPECT_EQ(SDKProxyManager::Get("PCParamType"), "Android"); // From the set values.
    EXPECT_EQ(SimpleSDKObject::UseType(), PCUseSDKType::PC);
    EXPECT_EQ(SettingsStore::Instance().GetString("Vantor.SimpleSDK.vt.PARAMTYPE"), "Android");
    // Choosing this run's kind again stores it too, so the next start stays PC.
    SDKProxyManager::Set("PCParamType", "PC");
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(SettingsStore::Instance().GetString("Vantor.SimpleSDK.vt.PARAMTYPE"), "PC");

    SDKProxyManager::Set("PCParamType", "Android");
    Restart();
    EXPECT_EQ(SimpleSDKObject::UseType(), PCUseSDKType::Android);
    EXPECT_EQ(SDKProxyManager::Get("ChannelCode"), "an-ch");

    SettingsStore::Instance().SetString("Vantor.SimpleSDK.vt.PARAMTYPE", "QKPC");
    Restart();
    EXPECT_EQ(SimpleSDKObject::UseType(), PCUseSDKType::PC);
}

TEST_F(SimpleSDKTest, ScriptsDriveTheStandaloneSdkThroughTheBridge) {
    SDKProxyManager::Initialize();
    LuaState lua;
    lua.Create();
    lua.Run(R"(
        SDKProxyManager.Send('{"eventName":"doCloseSplash","eventData":{}}')
        assert(SDKProxyManager.Get("IsSimpleSDK") == "1")
        local manager = StandaloneSDKManager.instance
        manager:Initialized()
        manager:SendSDKProxyEvent("doInit", "{}")
    )",
            "test");
    lua.Close();
    EXPECT_THAT(heard, ElementsAre("sdkSplashFinished 100", "doInit 100"));
}

} // namespace
} // namespace Vantor
