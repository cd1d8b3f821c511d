#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/asset/Resources.h"
#include "engine/core/Base64.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/SettingsStore.h"
#include "engine/net/WebRequest.h"
#include "engine/net/server/LocalServer.h"
#include "engine/os/Application.h"
#include "engine/os/RecordingNativeBridge.h"
#include "engine/reflect/JsonValue.h"
#include "engine/scene/Engine.h"
#include "engine/script/LuaState.h"
#include "services/sdk/QrCodeMobileAppInfo.h"
#include "services/sdk/ServicesSdkTypes.h"
#include "services/sdk/SimpleCollectReport.h"
#include "services/sdk/SimpleSDK.h"
#include "services/sdk/SimpleSDKObject.h"
#include "shell/config/EngineWebRequestUtil.h"
#include "shell/sdk/SDKProxyManager.h"
#include "tools/serve/BeaconCollector.h"

namespace Vantor {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// A desktop QR client whose beacons go to a collector on loopback.
class SimpleCollectReportTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterServicesSdkTypes();
        root = std::filesystem::path(std::getenv("VANTOR_TEST_DIR"));
        std::filesystem::create_directories(root / "resources");
        Resources::SetRoot((root / "resources").string());
        SettingsStore::Instance().Open(root / "settings");
        SettingsStore::Instance().DeleteAll();
        // The collector here speaks plain HTTP, which the setting allows.
        SettingsStore::Instance().SetInt(EngineWebRequestUtil::kPlainHttpReportsKey, 1);
        Application::SetVersion("1.2.3");
        Log::SetOutput([](LogType, std::string_view) {});
        m_Listener = Log::AddListener(
            [this](const LogMessage& message) { lines.push_back(std::string(message.message)); });
        NativeBridge::Install(MakeRef<RecordingNativeBridge>(false));
        server = std::make_unique<LocalServer>(LocalServer::Options{.https = false});
        collector.Install(*server);
        server->Start();
        Start("QKPC");
        QrCodeMobileAppInfo::Clear();
    }
    void TearDown() override {
        SDKProxyManager::Deinitialize();
        SDKProxyManager::SetStandaloneProxyLoader(nullptr);
        Engine::Shutdown();
        server->Stop();
        NativeBridge::Install(nullptr);
        Resources::Clear();
        Log::RemoveListener(m_Listener);
        Log::SetOutput(nullptr);
    }

    void Start(std::string_view kind) {
        SDKProxyManager::Deinitialize();
        Engine::Step();
        std::ofstream(root / "resources" / "simplesdk.asset.json") << Format(
            R"({{"$type": "SimpleSDKConfig", "ActiveConfigIndex": 0,
                "Configs": [{{"$type": "SimpleSDK", "ProductCode": "vt", "ProductId": 77,
                    "PCUseParamType": "{}", "paramPC": {{"ADCode": "ad-7"}},
                    "collectBaseUrl": "{}", "collectSDKUrl": "{}", "collectGameUrl": "{}"}}]}})",
            kind, server->HttpUrl("/_pb.gif"), server->HttpUrl("/_pe.gif"),
            server->HttpUrl("/_pg.gif"));
        Resources::Clear();
        SimpleSDKConfig::InstallAsStandalone();
        SDKProxyManager::Initialize();
    }
    void Send(std::string_view eventName, std::string_view data) {
        SDKProxyManager::Send(R"({"eventName":")" + std::string(eventName) + R"(","eventData":)" +
                              std::string(data) + "}");
    }
    /// Steps frames until the collector has `count` records or a post failed; the network
    /// needs real time, so the wait is bounded.
    bool RunUntilRecords(size_t count) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (collector.Records().size() < count && collector.LastRefusal().empty()) {
            if (std::chrono::steady_clock::now() >= deadline) {
                return false;
            }
            Engine::Step();
        }
        return collector.Records().size() >= count;
    }
    /// Steps frames until every post sent has been answered.
    void Settle() {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (WebRequest::ActiveCount() > 0 && std::chrono::steady_clock::now() < deadline) {
            Engine::Step();
        }
        Engine::Step();
    }
    void LogInAs(std::string_view osType, std::string_view mac, std::string_view imei) {
        JsonValue gc = JsonValue::Object();
        gc.Set("s_mac", mac);
        gc.Set("s_imei", imei);
        gc.Set("qorvp", "ch");
        gc.Set("sdkParams", JsonValue::Parse(R"({"sid":"s1"})"));
        JsonValue obj = JsonValue::Object();
        obj.Set("uid", "u7");
        obj.Set("osType", osType);
        obj.Set("gcInfo", Base64::Encode(gc.Write()));
        QrCodeMobileAppInfo::LoginSuccess(obj);
    }

    std::filesystem::path root;
    std::unique_ptr<LocalServer> server;
    BeaconCollector collector;
    std::vector<std::string> lines;

private:
    int m_Listener = 0;
};

TEST_F(SimpleCollectReportTest, EachEventGoesToItsAddressInTheCollectorsOrder) {
    struct Row {
        const char* event;
        const char* data;
        int type;
    };
    const Row rows[] = {
        {"collectGameBase", R"({"collectType":"101","extra_param":"1"})", 101},
        {"collectGameBase", R"({"collectType":"102","extra_param":3})", 102},
        {"doNetworkError", R"({"errorCode":500,"errorInfo":"down","errorUrl":"u"})", 201},
        {"doPageEvent", R"({"modleID":"m","pagesID":"p","buttonID":"b","ppi":2})", 202},
        {"collectGameDownload", R"({"url":"x","eventType":1,"processState":2,"patchId":"9",
                                    "extraParams":"e"})",
         301},
        {"collectGameStart", R"({"eventId":"e5"})", 302},
        {"updateRoleInfo", R"({"Name":"EnterGame"})", 103},
    };
    for (const Row& row : rows) {
        Send(row.event, row.data);
    }
    ASSERT_TRUE(RunUntilRecords(std::size(rows))) << collector.LastRefusal();
    Settle(); // the client hears the answers a frame or more later
    std::vector<JsonValue> records = collector.Records();
    std::vector<int64_t> types;
    for (JsonValue record : records) {
        types.push_back(record["a5"].AsInt64());
        EXPECT_EQ(record["g"].AsString(), "77");
        EXPECT_EQ(record["h"].AsString(), "1.2.3");
        EXPECT_EQ(record["k"].AsString(), "ad-7");
    }
    EXPECT_THAT(types, testing::UnorderedElementsAre(101, 102, 201, 202, 301, 302, 103));
    for (JsonValue record : records) {
        int64_t type = record["a5"].AsInt64();
        if (type == 102) {
            EXPECT_EQ(record["n"].AsString(), "3"); // the extra parameter as text
        } else if (type == 201) {
            EXPECT_EQ(record["w"].AsInt64(), 500); // data values keep their JSON type
        } else if (type == 103) {
            EXPECT_EQ(record["n"].AsString(), "8");
            EXPECT_EQ(record["e1"].AsInt64(), 1);
        }
    }
    EXPECT_THAT(lines, Contains(HasSubstr("[SimpleCollect] : SetProcessCollect = {")));
    EXPECT_THAT(lines, Contains("[SimpleSDKObject] DoSDKCollectionReport Success!"));
}

TEST_F(SimpleCollectReportTest, AQrLoginReportsItselfAndThePhoneSignsTheRecords) {
    // The login reports the game-base event 103 with "36", which comes back as a beacon.
    LogInAs("1", "m-1", "i-1");
    ASSERT_TRUE(RunUntilRecords(1)) << collector.LastRefusal();
    Send("collectGameBase", R"({"collectType":"103","extra_param":"5"})");
    ASSERT_TRUE(RunUntilRecords(2)) << collector.LastRefusal();
    LogInAs("1", "m-2", "i-1");
    ASSERT_TRUE(RunUntilRecords(3)) << collector.LastRefusal();
    std::map<std::string, std::string> digestOf; // by "n"
    std::vector<std::string> digests;
    for (JsonValue record : collector.Records()) {
        EXPECT_EQ(record["e1"].AsInt64(), 2); // an iOS phone
        EXPECT_EQ(record["m"].AsString(), "u7");
        EXPECT_EQ(record["a"].AsString().substr(0, 2), "m-");
        digests.push_back(record["a6"].AsString());
        digestOf[record["n"].AsString()] = record["a6"].AsString();
    }
    EXPECT_EQ(digestOf.count("36"), 1u);
    EXPECT_EQ(digestOf.count("5"), 1u);
    std::sort(digests.begin(), digests.end());
    // Two of the first login agree; the other MAC gives another digest.
    EXPECT_EQ(std::unique(digests.begin(), digests.end()) - digests.begin(), 2);
}

TEST_F(SimpleCollectReportTest, MissingKeysOtherKindsAndTheGamesOwnReport) {
    Send("doNetworkError", R"({"errorCode":1})");
    Send("collectGameBase", R"({"collectType":"x"})");
    Send("collectGameBase", R"({"collectType":"999","extra_param":"1"})");
    Send("updateRoleInfo", R"({"Name":"Other"})");
    Settle();
    EXPECT_THAT(collector.Records(), IsEmpty());
    EXPECT_THAT(collector.LastRefusal(), IsEmpty());

    // The game's own report goes to the address it names, with the phone's SDK parameters.
    LogInAs("0", "m", "i");
    ASSERT_TRUE(RunUntilRecords(1)) << collector.LastRefusal();
    EXPECT_EQ(collector.Records()[0]["e1"].AsInt64(), 1); // an Android phone
    std::vector<std::string> bodies;
    server->Handle("/report", [&](const ServerRequest& request) {
        bodies.push_back(request.body);
        return ServerResponse{200, {}, "ok"};
    });
    Send("doGameCollectReportData",
         Format(R"({{"gameCollecData":"{{\"x\":1,\"token\":\"t-42\"}}","reportUrl":"{}"}})",
                server->HttpUrl("/report")));
    Settle();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0], R"({"x":1,"token":"t-42","sdk_info":"{\"sid\":\"s1\"}"})");
    // The log shows the report without the credential.
    EXPECT_THAT(lines, Contains(HasSubstr("DoSDKCollectionReport  json : {\"x\":1")));
    EXPECT_THAT(lines, Not(Contains(HasSubstr("t-42"))));

    // A client of another kind sends nothing at all.
    Start("PC");
    Send("doNetworkError", R"({"errorCode":500,"errorInfo":"down","errorUrl":"u"})");
    Settle();
    EXPECT_EQ(collector.Records().size(), 1u);
}

TEST_F(SimpleCollectReportTest, BeaconsGoOverHttpsUnlessASettingAllowsPlainHttp) {
    LocalServer secure(LocalServer::Options{});
    BeaconCollector received;
    received.Install(secure);
    secure.Start();
    WebRequest::SetExtraCertificateAuthority(secure.AuthorityFile());
    // The address as written in the settings, plain: the beacon still travels encrypted.
    std::string https = secure.HttpsUrl("/_pb.gif");
    CollectReportUrlContants::collect_base_url = "http://" + https.substr(https.find("://") + 3);
    SettingsStore::Instance().DeleteKey(EngineWebRequestUtil::kPlainHttpReportsKey);
    SimpleCollectReport::StartReportText(R"({"extra_param":"1"})",
                                         SimpleCollectionType::collect_start);
    Settle();
    EXPECT_EQ(received.Records().size(), 1u) << received.LastRefusal();
    EXPECT_THAT(lines, Not(Contains(HasSubstr("DoSDKCollectionReport  error"))));
    WebRequest::SetExtraCertificateAuthority({});
    secure.Stop();
}

TEST_F(SimpleCollectReportTest, ScriptsReportAndAFailedPostIsOnlyLogged) {
    CollectReportUrlContants::collect_base_url = "http://127.0.0.1:1/_pb.gif";
    LuaState lua;
    lua.Create();
    lua.Run(R"(
        assert(SimpleCollectionType.collect_login == 103)
        SimpleCollectReport.StartReport('{"extra_param":"1"}', SimpleCollectionType.collect_start)
    )",
            "test");
    lua.Close();
    Settle();
    EXPECT_THAT(lines, Contains(HasSubstr("[SimpleSDKObject] DoSDKCollectionReport  error : ")));
}

} // namespace
} // namespace Vantor
