/*
 * Runs the SDK's init, login, update and payment flows end to end against a local HTTP server that
 * plays the service. A test writes a settings record with Start, sends events with Send, and steps
 * frames on a manual clock until the answers arrive in heard and messages or a recording panel
 * notes them in shown. Replies come from server threads in real time, while poll intervals and
 * click delays follow the manual clock, so waits use StepUntil and fixed spans use StepSeconds.
 * Much of the state is static, so SetUp and TearDown reset it around each test.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>

#include "engine/asset/Resources.h"
#include "engine/canvas/EventData.h"
#include "engine/core/Base64.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/SettingsStore.h"
#include "engine/net/WebRequest.h"
#include "engine/net/server/LocalServer.h"
#include "engine/os/Application.h"
#include "engine/os/RecordingNativeBridge.h"
#include "engine/reflect/JsonValue.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"
#include "engine/script/LuaState.h"
#include "services/sdk/QrCodeMobileAppInfo.h"
#include "services/sdk/ServicesSdkTypes.h"
#include "services/sdk/SimpleAppUpdateUI.h"
#include "services/sdk/SimpleLoginPanel.h"
#include "services/sdk/SimpleSDK.h"
#include "services/sdk/SimpleSDKObject.h"
#include "shell/config/AppConfigManager.h"
#include "shell/sdk/SDKProxyManager.h"
#include "tools/serve/SdkStandIns.h"
#include "ui/UIButton.h"
#include "ui/UIInputField.h"
#include "ui/UIText.h"
#include "ui/UIToggle.h"

namespace Vantor {

/// A pay panel that records what the flows show on it and, like the real one, starts the payment
/// as soon as it starts.
class RecordingPayPanel : public Component, public IQrCodePanel {
public:
    static void Describe(TypeBuilder<RecordingPayPanel>& type) {
        // The payID in the template's JSON reaches the component through this field.
        type.Base<Component>().Field("payID", &RecordingPayPanel::payID, Stored);
    }
    // Static because the flows create the panels from templates and the tests hold no pointer to
    // them. It outlives each panel, so it is cleared in SetUp and between the rows of a test.
    static inline std::vector<std::string> shown;
    std::string payID;

    void OnQrCodeRefresh(const std::string& code) override { shown.push_back("code " + code); }
    void OnQrCodeTimeOut() override { shown.push_back("expired"); }
    void OnScanSucess() override { shown.push_back("scanned"); }
    void OnPaySucess() override { shown.push_back("paid"); }
    void OnPayFailed() override { shown.push_back("failed"); }

private:
    void Start() override { SimpleSDKObject::StartDoPay(payID); }
};

/// A QR login panel that, like the real one, asks for a login code as soon as it starts.
class RecordingLoginPanel final : public RecordingPayPanel {
public:
    static void Describe(TypeBuilder<RecordingLoginPanel>& type) { type.Base<RecordingPayPanel>(); }

private:
    // Replaces the base class's Start, so this panel asks for a login code and starts no payment.
    void Start() override {
        StandaloneSDKManager::instance()->SendSDKProxyEvent("doLoginStart", "");
    }
};

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr const char* kPhoneChannel = "android-app";

class SdkFlowsTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterServicesSdkTypes();
        Registry::Instance().Register<RecordingPayPanel>();
        Registry::Instance().Register<RecordingLoginPanel>();
        // The recording panels are registered before Finish and before any template that names
        // them is loaded.
        Registry::Instance().Finish();
        RecordingPayPanel::shown.clear();
        QrCodeMobileAppInfo::Clear();
        Clock::Set(&clock);
        root = std::filesystem::path(std::getenv("VANTOR_TEST_DIR"));
        std::filesystem::create_directories(root / "resources");
        Resources::SetRoot((root / "resources").string());
        SettingsStore::Instance().Open(root / "settings");
        SettingsStore::Instance().DeleteAll();
        Application::SetVersion("1.2.3");
        AppConfigManager::SetUseHttps(false);
        // The output is silenced but the listener still receives the messages, and tests search
        // them for secrets and for failures that are reported nowhere else.
        Log::SetOutput([](LogType, std::string_view) {});
        m_Listener = Log::AddListener(
            [this](const LogMessage& message) { lines.push_back(std::string(message.message)); });
        NativeBridge::Install(MakeRef<RecordingNativeBridge>(false));
        // These two panels are the real templates, copied so that the tests can read their actual
        // controls. The QR panels written below are recording ones under the names that the flows
        // load.
        for (const char* name : {"SimpleLoginPanel", "updateDialog_cn"}) {
            std::filesystem::copy_file(Source("resources") / (std::string(name) + ".template.json"),
                                       root / "resources" / (std::string(name) + ".template.json"),
                                       std::filesystem::copy_options::overwrite_existing);
        }
        for (const char* name : {"QrCodePay", "QrCodePay_iOS"}) {
            std::ofstream(root / "resources" / (std::string(name) + ".template.json"))
                << R"({"$type": "GameObject", "name": "Pay", "components": [
                       {"$type": "RecordingPayPanel", "payID": "128"}]})";
        }
        std::ofstream(root / "resources" / "QrCodeLogin.template.json")
            << R"({"$type": "GameObject", "name": "QrLogin", "components": [
                   {"$type": "RecordingLoginPanel"}]})";
        Resources::Clear();

        // The server has to run before a test calls Start, because its address is written into the
        // settings record.
        server = std::make_unique<LocalServer>(LocalServer::Options{.https = false});
        server->Start();
        SdkServeSettings settings;
        // The keys and channels here repeat those that Start writes into the settings record and
        // PhoneLoggedIn puts on the phone. Change them together, or the two sides no longer agree.
        settings.sdkKey = "sdk-key";
        settings.vqKey = "vq-key";
        settings.phoneAppKey = "phone-key";
        settings.channels = {{"an-ch", "android", "an-app", "an-key"},
                             {"pc-ch", "pc", "pc-app", "pc-key"}};
        settings.phoneChannels = {kPhoneChannel, "ios-app", "google-app"};
        standIns = std::make_unique<SdkStandIns>(settings);
        standIns->Install(*server);
        standIns->AddAccount("ann", "s3cret-pw");

        SimpleSDKConfig::InstallAsStandalone();
        SDKProxyManager::onMsgFromSDKProxy.Add([this](std::string message) {
            JsonValue parsed = JsonValue::Parse(message);
            // An entry is the event's name and its code, such as "doInit 100" or "doLogin 101".
            // The parsed message is moved into messages only after both have been read from it.
            heard.push_back(parsed["eventName"].AsString() + " " +
                            parsed["eventData"]["code"].AsString());
            messages.push_back(std::move(parsed));
        });
    }
    // Requests are aborted and the engine is shut down while the server still runs. The clock and
    // the log listener belong to this fixture, so both are detached before it is destroyed.
    void TearDown() override {
        WebRequest::AbortAll();
        SDKProxyManager::Deinitialize();
        SDKProxyManager::SetStandaloneProxyLoader(nullptr);
        AppConfigManager::m_clientCfg.reset();
        Engine::Shutdown();
        server->Stop();
        NativeBridge::Install(nullptr);
        Resources::Clear();
        // The panels copied in would otherwise be found by the next test of the process.
        std::filesystem::remove_all(root / "resources");
        Log::RemoveListener(m_Listener);
        Log::SetOutput(nullptr);
        Clock::Set(nullptr);
    }

    static std::filesystem::path Source(std::string_view folder) {
        return std::filesystem::path(std::getenv("VANTOR_SOURCE_DIR")) / folder;
    }

    /// Starts the SDK with a settings record of the kind whose domains are `domains`.
    void Start(std::string_view kind, const std::vector<std::string>& domains) {
        // An empty list of domains is written as [], which the QR tests use. VQDomain and
        // QrCodeDomain are the local server in either case, so those requests reach it whatever
        // the list holds.
        JsonValue list = JsonValue::Array();
        for (const std::string& domain : domains) {
            list.Append(JsonValue(domain));
        }
        std::string base = server->HttpUrl("");
        std::ofstream(root / "resources" / "simplesdk.asset.json") << R"({
            "$type": "SimpleSDKConfig", "ActiveConfigIndex": 0,
            "Configs": [{"$type": "SimpleSDK", "ProductCode": "vt", "SDKChannelCode": "vt",
                "PCUseParamType": ")" + std::string(kind) + R"(",
                "paramPC": {"channelCode": "pc-ch", "appID": "pc-app", "appKey": "pc-key",
                            "platformFlag": "pc", "ADCode": "ad-pc"},
                "paramAndroid": {"channelCode": "an-ch", "appID": "an-app", "appKey": "an-key",
                                 "platformFlag": "android", "ADCode": "ad-an"},
                "domainlist": )" + list.Write() + R"(,
                "Key": "sdk-key", "VQKey": "vq-key", "VQDomain": ")" + base +
                                                                          R"(",
                "QrCodeDomain": ")" + base + R"(", "QrCodeCheckInterval": 5}]})";
        // The cache is dropped after the file is written and before Initialize, so that an earlier
        // settings record is not used in place of this one.
        Resources::Clear();
        SDKProxyManager::Initialize();
    }

    void Send(std::string_view eventName, std::string_view data = "{}") {
        // The data is spliced in as it stands, so it must itself be valid JSON. Send("doInit")
        // gives {"eventName":"doInit","eventData":{}}.
        SDKProxyManager::Send(R"({"eventName":")" + std::string(eventName) + R"(","eventData":)" +
                              std::string(data) + "}");
    }

    // One frame is 0.05 s on the manual clock, however long it takes to run. Twenty frames make a
    // second of poll or click time.
    void Frame() {
        clock.Advance(0.05);
        Engine::Step();
    }
    /// Steps frames until the test holds; false when it still does not after a while. The
    /// replies come from the server's threads, so the bound is the machine's time, not frames.
    template <class Test>
    bool StepUntil(Test test) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!test() && std::chrono::steady_clock::now() < deadline) {
            Frame();
        }
        // Testing once more lets a condition that came true in the very last frame count as
        // success.
        return test();
    }
    bool Heard(const std::string& what) const {
        return std::find(heard.begin(), heard.end(), what) != heard.end();
    }
    // Counts time on the manual clock, so StepSeconds(0.6) is about twelve frames and says nothing
    // about whether a server reply has arrived. Use StepUntil for that.
    void StepSeconds(double seconds) {
        for (double t = 0; t < seconds; t += 0.05) {
            Frame();
        }
    }

    template <class T>
    static T* On(GameObject* object) {
        // Gives null when the object has no such component, but the object itself must not be
        // null.
        return static_cast<T*>(object->GetComponentInChildren(TypeOf<T>(), true));
    }
    // Calls the control's click handler directly, with no pointer position or hit test. A control
    // that is null or neither a button nor a toggle is ignored without a failure, so a test has to
    // check the effect of its click.
    static void Click(Selectable* control) {
        auto data = MakeRef<PointerEventData>(nullptr);
        data->button = PointerEventData::InputButton::Left;
        if (auto* button = dynamic_cast<UIButton*>(control)) {
            button->OnPointerClick(*data);
        } else if (auto* toggle = dynamic_cast<Toggle*>(control)) {
            toggle->OnPointerClick(*data);
        }
    }
    /// The QR phone that the desktop client logged in with.
    static void PhoneLoggedIn(bool android, std::string channel) {
        // All of this is static state that stays until QrCodeMobileAppInfo::Clear runs in SetUp or
        // the next call overwrites it. A test can therefore pay by phone without first going
        // through a QR login.
        QrCodeMobileAppInfo::isQrCodeLogin = true;
        QrCodeMobileAppInfo::isAndroidLogin = android;
        QrCodeMobileAppInfo::MobileAppChannel = std::move(channel);
        QrCodeMobileAppInfo::MobileAppID = "phone-app";
        QrCodeMobileAppInfo::MobileAppKey = "phone-key";
        QrCodeMobileAppInfo::MobileUid = "p-uid";
        QrCodeMobileAppInfo::MobileSDKToken = "p-token";
        QrCodeMobileAppInfo::MobileModel = "Phone";
    }
    // The cash of 600 and the currencyMoney of 6 differ on purpose to the tests: the value that
    // arrives in the order form shows which of the two the configuration selected.
    static constexpr const char* kOrder =
        R"({"orderNo":"g-1","productId":"60","count":"1","cash":"600","currency":"CNY",)"
        R"("currencyMoney":"6","price":"6.00","serverId":"s1","serverName":"North",)"
        R"("roleId":"r1","roleName":"Ann","iap_product_name":"Gems",)"
        R"("iap_product_price_yuanbao":"60","callbackUrl":"http://127.0.0.1/cb",)"
        R"("callbackInfo":"x"})";

    ManualClock clock{1.0};
    std::filesystem::path root;
    std::unique_ptr<LocalServer> server;
    std::unique_ptr<SdkStandIns> standIns;
    // Every log message since SetUp, in order of arrival.
    std::vector<std::string> lines;
    // Tests that run several rounds clear this between them, and messages too where they read it
    // by index, since the two are filled side by side.
    std::vector<std::string> heard;
    std::vector<JsonValue> messages;

private:
    int m_Listener = 0;
};

TEST_F(SdkFlowsTest, AndroidLogsInThroughItsPanelPastADeadFirstDomain) {
    // Nothing is expected to answer on port 1, so the first domain fails to connect and init goes
    // on to the second. That is why the domain index checked below is 1 and init still ends in a
    // single "doInit 100".
    Start("Android", {"http://127.0.0.1:1", server->HttpUrl("")});
    Send("doInit");
    ASSERT_TRUE(StepUntil([&] { return !heard.empty(); }));
    EXPECT_THAT(heard, ElementsAre("doInit 100"));
    EXPECT_EQ(SimpleSDKObject::DomainIndex(), 1);
    EXPECT_THAT(SimpleSDKObject::UUID(), HasSubstr("uuid-"));
    EXPECT_EQ(
        SDKProxyManager::Get("sendGameAreaData"),
        R"({"currAreaId":"1","areaList":[{"id":"1","name":"North"},{"id":"2","name":"South"}]})");

    Send("doLogin");
    GameObject* panelObject = StandaloneSDKManager::instance()->LoginPanel();
    ASSERT_NE(panelObject, nullptr);
    auto* panel = On<SimpleLoginPanel>(panelObject);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->btn_register->Disable());
    EXPECT_TRUE(panel->btn_pelv->Disable());
    EXPECT_TRUE(panel->toggle_android->isOn());
    EXPECT_FALSE(panel->toggle_pc->isOn());
    EXPECT_EQ(panel->text_pelv->text(), "PELV");

    panel->txt_passport->SetText("ann");
    Click(panel->btn_login.TryGet()); // No password yet: nothing is sent.
    StepSeconds(0.6);                 // Past the button's interval between clicks.
    EXPECT_EQ(server->RequestCount("/zq/pp/sdk/login.do"), 0u);
    panel->txt_password->SetText("s3cret-pw");
    Click(panel->btn_login.TryGet());
    // The first entry is the answer to doInit, so the login's answer is the second.
    ASSERT_TRUE(StepUntil([&] { return heard.size() == 2; }));
    EXPECT_EQ(heard[1], "doLogin 100");
    JsonValue login = messages[1]["eventData"]["obj"];
    EXPECT_FALSE(login["uid"].AsString().empty());
    EXPECT_EQ(login["userId"].AsString(), login["uid"].AsString());
    EXPECT_EQ(login["pword"].AsString(), login["token"].AsString());
    // A successful login closes its panel; the next test shows that a refused one leaves it open.
    EXPECT_EQ(StandaloneSDKManager::instance()->LoginPanel(), nullptr);
    EXPECT_THAT(standIns->Refusals(), IsEmpty());
    // The password went to the service, never to the settings file or the log.
    EXPECT_EQ(FieldOf(standIns->LastForm("/zq/pp/sdk/login.do"), "pwd"), "s3cret-pw");
    // Saving first puts the current settings in the file, so the search below does not read an
    // outdated or missing one.
    SettingsStore::Instance().Save();
    std::ostringstream stored;
    stored << std::ifstream(root / "settings").rdbuf();
    EXPECT_THAT(stored.str(), Not(HasSubstr("s3cret-pw")));
    for (const std::string& line : lines) {
        EXPECT_THAT(line, Not(HasSubstr("s3cret-pw")));
    }
}

TEST_F(SdkFlowsTest, ARefusedLoginShowsItsMessageOnThePanel) {
    Start("Android", {server->HttpUrl("")});
    Send("doInit");
    ASSERT_TRUE(StepUntil([&] { return !heard.empty(); }));
    Send("doLogin");
    // The pointer is used again after the refusal, which works because a refused login keeps the
    // same panel open.
    auto* panel = On<SimpleLoginPanel>(StandaloneSDKManager::instance()->LoginPanel());
    panel->txt_passport->SetText("ann");
    panel->txt_password->SetText("wrong");
    Click(panel->btn_login.TryGet());
    ASSERT_TRUE(StepUntil([&] { return heard.size() == 2; }));
    EXPECT_EQ(heard[1], "doLogin 101");
    ASSERT_NE(StandaloneSDKManager::instance()->LoginPanel(), nullptr);
    EXPECT_EQ(panel->txt_info->text(), "wrong passport or password");
    // Steps past the click interval before the next button is pressed.
    StepSeconds(0.6);

    // Registering the same passport is refused too; a new one logs in.
    panel->txt_passport->SetText("bob");
    panel->txt_password->SetText("pw-b");
    Click(panel->btn_register.TryGet());
    ASSERT_TRUE(StepUntil([&] { return heard.size() == 3; }));
    EXPECT_EQ(heard[2], "doLogin 100");
    // Stays empty although a wrong password was turned down above, so an ordinary failed login is
    // not counted among the refusals.
    EXPECT_THAT(standIns->Refusals(), IsEmpty());
}

TEST_F(SdkFlowsTest, DomainsAreTriedInTurnAndALaterInitStartsAgainAtTheFirst) {
    // One server plays three domains, told apart by the path prefix. Each answers the first
    // request of an init with a 503 page, so init has to run through the whole list.
    for (const char* path : {"/a", "/b", "/c"}) {
        server->AddFault(std::string(path) + "/version/vt/client/android/1/clientConf.json",
                         ServerFault::ErrorPage(503));
    }
    Start("Android", {server->HttpUrl("/a"), server->HttpUrl("/b"), server->HttpUrl("/c")});
    Send("doInit");
    ASSERT_TRUE(StepUntil([&] { return !heard.empty(); }));
    EXPECT_THAT(heard, ElementsAre("doInit 101"));
    EXPECT_THAT(messages[0]["eventData"]["msg"].AsString(), HasSubstr("503"));
    std::vector<std::string> asked;
    for (const ServerRequest& request : server->Requests()) {
        // The first two characters name the domain: "/a/version/vt/..." gives "/a". Exactly three
        // entries also show that no domain was asked twice and that no later init request was
        // sent.
        asked.push_back(request.path.substr(0, 2));
    }
    EXPECT_THAT(asked, ElementsAre("/a", "/b", "/c"));

    Send("doInit");
    ASSERT_TRUE(StepUntil([&] { return heard.size() == 2; }));
    // The first init made requests 0 to 2, so index 3 is the opening request of the second init.
    // It must go to /a again and not carry on from where the first one ended.
    EXPECT_EQ(server->Requests()[3].path.substr(0, 2), "/a");
}

// One answer of the version check. With bigButton only the big update button shows and the user
// cannot decline; otherwise the cancel button shows and lets init finish.
struct UpdateRow {
    const char* forceUpdate;
    bool bigButton;
};

TEST_F(SdkFlowsTest, TheQrKindChecksItsVersionAndMayWaitForTheUpdate) {
    Start("QKPC", {});
    Send("doInit"); // Up to date.
    ASSERT_TRUE(StepUntil([&] { return !heard.empty(); }));
    EXPECT_THAT(heard, ElementsAre("doInit 100"));
    for (UpdateRow row : {UpdateRow{"1", true}, UpdateRow{"2", false}}) {
        SCOPED_TRACE(row.forceUpdate);
        heard.clear();
        // The fixture's version is 1.2.3, so 2.0.0 counts as newer and brings up the dialog.
        standIns->SetUpdate("2.0.0", row.forceUpdate);
        Send("doInit");
        SimpleAppUpdateUI* dialog = nullptr;
        ASSERT_TRUE(StepUntil([&] {
            // The flow creates the dialog itself, so it is looked for among the scene's roots.
            // Destroyed ones are skipped so that the previous row's dialog is not taken for the
            // new one.
            for (const Ref<GameObject>& object : SceneManager::GetActiveScene()->Roots()) {
                if (auto* found = On<SimpleAppUpdateUI>(object.Get());
                    found && !found->IsDestroyed()) {
                    dialog = found;
                }
            }
            return dialog != nullptr;
        }));
        // Half a second without an answer shows that init is waiting for the user and has not
        // merely been slow by a frame.
        StepSeconds(0.5);
        EXPECT_THAT(heard, IsEmpty());
        EXPECT_EQ(dialog->versionText->text(), "2.0.0");
        EXPECT_EQ(dialog->bigUpdateBtn->gameObject()->activeSelf(), row.bigButton);
        EXPECT_EQ(dialog->cancelBtn->gameObject()->activeSelf(), !row.bigButton);
        EXPECT_EQ(dialog->updateUrl(), "https://127.0.0.1/update");
        // Cancelling answers at once, with no frame in between, and counts as a successful init.
        // The forced row has no such way out, so nothing is heard and the dialog is simply
        // removed.
        if (!row.bigButton) {
            Click(dialog->cancelBtn.TryGet());
            EXPECT_THAT(heard, ElementsAre("doInit 100"));
        }
        Object::Destroy(dialog->gameObject());
        Frame();
    }
    EXPECT_THAT(standIns->Refusals(), IsEmpty());
}

// The expected answer in heard also decides which event the test sends: one that begins with
// doInit sends doInit, any other doLoginStart.
struct MalformedRow {
    const char* path;
    const char* reply;
    const char* heard;
};

TEST_F(SdkFlowsTest, MalformedRepliesGiveErrorsNotLogins) {
    // The code must be the text "0": the number 0 is an error. Init accepts an obj that is not an
    // object, whereas a login without a usable obj fails. The first login.do reply lacks its
    // closing brace and must fail although its uid and token can be read. Login makes two
    // requests, login.do and then the one under /rest, and the rows for the second leave the first
    // to the real handler.
    const MalformedRow rows[] = {
        {"/zq/app/sdk/init.do", "not json", "doInit 101"},
        {"/zq/app/sdk/init.do", R"(["code","0"])", "doInit 101"},
        {"/zq/app/sdk/init.do", R"({"code":"1","msg":"m"})", "doInit 101"},
        {"/zq/app/sdk/init.do", R"({"code":0})", "doInit 101"},
        {"/zq/app/sdk/init.do", R"({"code":"0","obj":"text"})", "doInit 100"},
        {"/zq/pp/sdk/login.do", R"({"code":"0","obj":{"uid":"9","token":"t"})", "doLogin 101"},
        {"/zq/pp/sdk/login.do", R"({"code":"7","msg":"locked"})", "doLogin 101"},
        {"/rest/an-ch/v1.0.0/vt/login.do", R"({"code":"0"})", "doLogin 101"},
        {"/rest/an-ch/v1.0.0/vt/login.do", R"({"code":"0","obj":[1,2]})", "doLogin 101"},
        {"/rest/an-ch/v1.0.0/vt/login.do", "\x01\x02", "doLogin 101"},
    };
    Start("Android", {server->HttpUrl("")});
    // The credentials are set directly because doLoginStart is sent without opening a panel to
    // type them into.
    SimpleSDKObject::SetPassport("ann");
    SimpleSDKObject::SetPassword("s3cret-pw");
    for (const MalformedRow& row : rows) {
        SCOPED_TRACE(std::string(row.path) + " " + row.reply);
        std::string reply = row.reply;
        // The status is 200 in every row, so only the body can cause the error. The handler owns a
        // copy of the reply, since it runs on the server's side after this statement has finished.
        server->Handle(row.path, [reply](const ServerRequest&) {
            return ServerResponse{200, {}, reply};
        });
        heard.clear();
        messages.clear();
        bool init = std::string_view(row.heard).starts_with("doInit");
        Send(init ? "doInit" : "doLoginStart");
        ASSERT_TRUE(StepUntil([&] { return !heard.empty(); }));
        EXPECT_THAT(heard, ElementsAre(row.heard));
        if (std::string_view(row.reply) == R"({"code":"1","msg":"m"})") {
            EXPECT_EQ(messages[0]["eventData"]["msg"].AsString(), "m");
        }
        standIns->Install(*server); // The real service again.
    }
}

// The shown list leaves out the payment code itself, which the test checks and removes first.
struct PayRow {
    const char* name;
    bool android;
    const char* channel;
    /// What the phone does once the code is shown: "scan", "pay", "fail", "expire".
    std::vector<std::string> phone;
    std::vector<std::string> shown;
};

TEST_F(SdkFlowsTest, BothPayRoadsGoThroughScannedPaidFailedAndExpired) {
    // The channel decides the road as well as the system: an Android phone on google-app pays by
    // scanning, while one on the phone channel places a mobile order. Only that last row checks
    // the mobile order form.
    const PayRow rows[] = {
        {"scan road paid", false, "ios-app", {"scan", "pay"}, {"scanned", "paid"}},
        {"scan road failed", false, "ios-app", {"scan", "fail"}, {"scanned", "failed"}},
        {"scan road expired", false, "ios-app", {"expire"}, {"expired"}},
        {"google phone pays by scan", true, "google-app", {"pay"}, {"paid"}},
        {"android road paid", true, kPhoneChannel, {"pay"}, {"paid"}},
    };
    // The configuration is in place before any order is sent. A mainland_status of "0" puts the
    // order's cash of 600 in the form; the next test sets "1" and gets 6.
    AppConfigManager::m_clientCfg.emplace();
    AppConfigManager::m_clientCfg->mainland_status = "0";
    Start("QKPC", {});
    for (const PayRow& row : rows) {
        SCOPED_TRACE(row.name);
        PhoneLoggedIn(row.android, row.channel);
        Send("doPay", kOrder);
        ASSERT_TRUE(StepUntil([&] { return !RecordingPayPanel::shown.empty(); }));
        ASSERT_NE(StandaloneSDKManager::instance()->PayPanel(), nullptr);
        ASSERT_THAT(RecordingPayPanel::shown[0], HasSubstr("code PAY-"));
        // With the code entry gone, what remains can be compared with the row's list as a whole.
        RecordingPayPanel::shown.erase(RecordingPayPanel::shown.begin());
        for (const std::string& action : row.phone) {
            // Each action waits for one new entry before the next is taken, so a scan is seen by a
            // poll before the payment replaces it.
            size_t before = RecordingPayPanel::shown.size();
            // Any name other than scan, pay or fail falls through to Expire, so a misspelt action
            // would expire the code.
            action == "scan"   ? standIns->Scan()
            : action == "pay"  ? standIns->Pay()
            : action == "fail" ? standIns->Fail()
                               : standIns->Expire();
            ASSERT_TRUE(StepUntil([&] { return RecordingPayPanel::shown.size() > before; }));
        }
        EXPECT_EQ(RecordingPayPanel::shown, row.shown);
        // Paid, failed and expired are all final here and have to stop the polling.
        EXPECT_FALSE(SimpleSDKObject::QrCodeCheck());
        EXPECT_THAT(heard, IsEmpty()); // The game hears of its purchase from its own server.
        EXPECT_THAT(standIns->Refusals(), IsEmpty());
        if (row.android && std::string_view(row.channel) == kPhoneChannel) {
            FormFields order = standIns->LastForm("/zq/pay/sdk/mobileorder.do");
            // The 128 comes from the panel's template: the panel passes its payID to StartDoPay
            // when it starts.
            EXPECT_EQ(FieldOf(order, "payid"), "128");
            EXPECT_EQ(FieldOf(order, "cash"), "600"); // Not a mainland configuration.
            EXPECT_EQ(FieldOf(order, "ordertype"), "2");
        }
        // The panel is released before shown is cleared, so the next row waits for its own code
        // and is not satisfied by an old entry.
        StandaloneSDKManager::instance()->ReleasePayPanel();
        RecordingPayPanel::shown.clear();
        Frame();
    }
}

TEST_F(SdkFlowsTest, AnAndroidPhoneKeepsPollingOnAFailedResultUntilThePanelCloses) {
    AppConfigManager::m_clientCfg.emplace();
    AppConfigManager::m_clientCfg->mainland_status = "1";
    Start("QKPC", {});
    PhoneLoggedIn(true, kPhoneChannel);
    Send("doPay", kOrder);
    ASSERT_TRUE(StepUntil([&] { return !RecordingPayPanel::shown.empty(); }));
    FormFields order = standIns->LastForm("/zq/pay/sdk/mobileorder.do");
    EXPECT_EQ(FieldOf(order, "cash"), "6");
    EXPECT_EQ(FieldOf(order, "money"), "6");
    standIns->Fail();
    std::string poll = "/rest/android-app/v1.0.0/vt/queryPcZfInfo.do";
    // The failure is set before this wait, and polling that reaches three requests shows that the
    // failed result did not end it. The panel still shows nothing but its code.
    ASSERT_TRUE(StepUntil([&] { return server->RequestCount(poll) >= 3; }));
    EXPECT_THAT(RecordingPayPanel::shown, ElementsAre(HasSubstr("code ")));
    EXPECT_TRUE(SimpleSDKObject::QrCodeCheck());

    // Pressing pay again replaces the running poll instead of adding one.
    SimpleSDKObject::StartDoPay("126");
    // The second code proves that the new order was accepted, so the count that follows measures
    // the state after the second press.
    ASSERT_TRUE(StepUntil([&] { return RecordingPayPanel::shown.size() == 2; }));
    size_t before = server->RequestCount(poll);
    // These 21 seconds hold four polls at an interval of five, or five when one falls at the edge.
    // Two polls running side by side would send about eight and break the limit of five.
    StepSeconds(5 * 4 + 1);
    ASSERT_TRUE(StepUntil([&] { return server->RequestCount(poll) > before; }));
    // One poll every five seconds, not two.
    EXPECT_LE(server->RequestCount(poll) - before, 5u);

    StandaloneSDKManager::instance()->ReleasePayPanel();
    EXPECT_FALSE(SimpleSDKObject::QrCodeCheck());
    EXPECT_EQ(StandaloneSDKManager::instance()->PayPanel(), nullptr);
    // Waits until the client has no request left, so that one from before the close is not counted
    // below.
    ASSERT_TRUE(StepUntil([] { return WebRequest::ActiveCount() == 0; }));
    // A poll sent just before the close may still reach the server after the client has dropped
    // it, so what is counted is the client's own requests: none is started once it has closed.
    int framesWithARequest = 0;
    // Twenty seconds are four poll intervals, enough for a surviving poll to show itself. The
    // active requests are sampled after every frame.
    for (double t = 0; t < 20; t += 0.05) {
        Frame();
        framesWithARequest += WebRequest::ActiveCount() > 0 ? 1 : 0;
    }
    EXPECT_EQ(framesWithARequest, 0);
}

/// Holds the replies of a path until it is opened, so that a test can act while requests wait.
struct ReplyGate {
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;

    void Wait() {
        std::unique_lock lock(mutex);
        // The condition covers spurious wake-ups and a gate that was opened before the wait began.
        // The time limit keeps a server thread from being held for good when a test ends early
        // without opening the gate.
        opened.wait_for(lock, std::chrono::seconds(20), [this] { return open; });
    }
    void Open() {
        {
            // The flag changes under the mutex, so a waiter cannot miss it between its check and
            // its sleep. The gate never closes again, and later requests pass straight through.
            std::lock_guard lock(mutex);
            open = true;
        }
        opened.notify_all();
    }
};

// The functions act on the flow in the order open, pressAgain, close. Both requests wait at one
// gate, so neither reply can arrive before the close.
struct PressedTwiceRow {
    const char* name;
    /// The request that the panel sends, held until the panel has closed.
    const char* path;
    const char* reply;
    std::function<void()> open;
    std::function<void()> pressAgain;
    std::function<void()> close;
};

TEST_F(SdkFlowsTest, ClosingAPanelEndsEveryRequestItStartedAndNoReplyActsAfterwards) {
    auto* manager = StandaloneSDKManager::instance();
    const PressedTwiceRow rows[] = {
        {"pay pressed twice", "/zq/pay/sdk/mobileorder.do",
         R"({"code":"0","obj":{"payInfo":"PAY-1"}})",
         [&] {
             PhoneLoggedIn(true, kPhoneChannel);
             Send("doPay", kOrder);
         },
         [] { SimpleSDKObject::StartDoPay("126"); }, [&] { manager->ReleasePayPanel(); }},
        {"login code refreshed", "/zq/pp/pc/qrCodeInit.do",
         R"({"code":"0","obj":{"uuid":"u1","qrCode":"Q1"}})", [&] { Send("doLogin"); },
         [&] { Send("doLoginStart"); }, [&] { manager->ReleaseLoginPanel(); }},
    };
    // Were a login poll started after all, the phone would have confirmed the login.
    server->Handle("/zq/pp/pc/qrCodeLogin.do", [](const ServerRequest&) {
        return ServerResponse{
            200, {}, R"({"code":"0","obj":{"uid":"p1","vqUid":"v1","vqToken":"t1","osType":"1"}})"};
    });
    AppConfigManager::m_clientCfg.emplace();
    AppConfigManager::m_clientCfg->mainland_status = "0";
    Start("QKPC", {});
    for (const PressedTwiceRow& row : rows) {
        SCOPED_TRACE(row.name);
        // The handler shares ownership of the gate, because it stays installed on the server after
        // this round of the loop has ended.
        auto gate = std::make_shared<ReplyGate>();
        std::string reply = row.reply;
        server->Handle(row.path, [gate, reply](const ServerRequest&) {
            gate->Wait();
            return ServerResponse{200, {}, reply};
        });
        // The count rises when a request arrives, even while its reply is held. Reaching sent + 1
        // and then sent + 2 therefore shows that both requests are waiting at the server before
        // the panel closes.
        size_t sent = server->RequestCount(row.path);
        row.open();
        ASSERT_TRUE(StepUntil([&] { return server->RequestCount(row.path) == sent + 1; }));
        row.pressAgain();
        ASSERT_TRUE(StepUntil([&] { return server->RequestCount(row.path) == sent + 2; }));

        // The close must come before the gate opens. The other way round, a reply could be handled
        // while the panel was still there, and the test would not cover late replies.
        row.close();
        gate->Open();
        ASSERT_TRUE(StepUntil([] { return WebRequest::ActiveCount() == 0; }));
        // A reply that still acted would start a poll, which sends a request every five seconds.
        int framesWithARequest = 0;
        for (double t = 0; t < 20; t += 0.05) {
            Frame();
            framesWithARequest += WebRequest::ActiveCount() > 0 ? 1 : 0;
        }
        EXPECT_EQ(framesWithARequest, 0);
        EXPECT_FALSE(SimpleSDKObject::QrCodeCheck());
        EXPECT_EQ(manager->PayPanel(), nullptr);
        EXPECT_EQ(manager->LoginPanel(), nullptr);
        EXPECT_THAT(heard, IsEmpty());
        // Not even a code was shown, so neither of the held replies reached a panel.
        EXPECT_THAT(RecordingPayPanel::shown, IsEmpty());
    }
}

TEST_F(SdkFlowsTest, ARefusedOrderShowsNoPanel) {
    Start("QKPC", {});
    PhoneLoggedIn(false, "unknown-channel"); // No such REST path: the order fails.
    Send("doPay", kOrder);
    // A refused order raises no event and opens no panel, so its log line is the only sign that
    // the flow has ended. Checking for the panel earlier would pass merely because the reply had
    // not come.
    ASSERT_TRUE(StepUntil([&] {
        return std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
                   return line.starts_with("OnCreateVQOrderFailed: ");
               }) != lines.end();
    }));
    EXPECT_EQ(StandaloneSDKManager::instance()->PayPanel(), nullptr);
}

TEST_F(SdkFlowsTest, AnOrderOfAnotherKindShowsNoPanel) {
    Start("PC", {});
    PhoneLoggedIn(false, "ios-app");
    Send("doPay", kOrder);
    // Here the order itself succeeds and is recorded by the service, but the PC kind has no QR
    // panel to show for it. Waiting for the last request to end gives the reply its chance to open
    // one.
    ASSERT_TRUE(StepUntil([&] { return standIns->Orders().size() == 1; }));
    ASSERT_TRUE(StepUntil([] { return WebRequest::ActiveCount() == 0; }));
    EXPECT_EQ(StandaloneSDKManager::instance()->PayPanel(), nullptr);
}

TEST_F(SdkFlowsTest, TheQrKindLogsInOnceThePhoneConfirmsAndExpiresOnARefusal) {
    // The handler takes replies from the list on the server's threads while the test fills it, so
    // both sides lock this mutex.
    std::mutex mutex;
    std::vector<std::string> polls;
    server->Handle("/zq/pp/pc/qrCodeInit.do", [](const ServerRequest&) {
        return ServerResponse{200, {}, R"({"code":"0","obj":{"uuid":"u1","qrCode":"Q1"}})"};
    });
    server->Handle("/zq/pp/pc/qrCodeLogin.do", [&](const ServerRequest&) {
        std::lock_guard lock(mutex);
        // An empty list answers with uid "0", which means not yet confirmed, so a poll beyond the
        // prepared replies neither logs in nor fails.
        std::string reply =
            polls.empty() ? std::string(R"({"code":"0","obj":{"uid":"0"}})") : polls.front();
        if (!polls.empty()) {
            polls.erase(polls.begin());
        }
        return ServerResponse{200, {}, reply};
    });
    // The phone's channel travels inside this encoded text: its qorvp value, ios-app, is what
    // MobileAppChannel returns after the login.
    std::string gcInfo = Base64::Encode(R"({"qorvp":"ios-app","appkey":"phone-key"})");
    {
        std::lock_guard lock(mutex);
        // Not yet confirmed on the phone: no account, an account "0", no obj at all, no text.
        polls = {R"({"code":"0","obj":{"uid":"0"}})", R"({"code":"0","obj":{}})", R"({"code":"0"})",
                 "not json",
                 R"({"code":"0","obj":{"uid":"p1","vqUid":"v1","vqToken":"t1","pp":"pp",)"
                 R"("osType":"1","appid":"phone-app","gcInfo":")" +
                     gcInfo + R"("}})"};
    }
    Start("QKPC", {});
    Send("doLogin");
    ASSERT_TRUE(StepUntil([&] { return !heard.empty(); }));
    EXPECT_THAT(heard, ElementsAre("doLogin 100"));
    // Four replies that settle nothing and one that confirms make five. An exact count shows that
    // unusable replies do not end the polling and that the login does.
    EXPECT_EQ(server->RequestCount("/zq/pp/pc/qrCodeLogin.do"), 5u);
    EXPECT_THAT(RecordingPayPanel::shown, ElementsAre("code Q1"));
    JsonValue login = messages[0]["eventData"]["obj"];
    // The account the game sees comes from vqUid and vqToken, while the reply's plain uid becomes
    // the passport.
    EXPECT_EQ(login["uid"].AsString(), "v1");
    EXPECT_EQ(login["userId"].AsString(), "v1");
    EXPECT_EQ(login["token"].AsString(), "t1");
    EXPECT_EQ(login["passport"].AsString(), "p1");
    EXPECT_EQ(StandaloneSDKManager::instance()->LoginPanel(), nullptr);
    EXPECT_FALSE(SimpleSDKObject::QrCodeCheck());
    EXPECT_EQ(SimpleSDKObject::UUID(), "u1");
    EXPECT_EQ(SDKProxyManager::Get("IsQrCodeLogin"), "1");
    EXPECT_EQ(SDKProxyManager::Get("MobileAppChannel"), "ios-app");
    EXPECT_TRUE(QrCodeMobileAppInfo::PaysByScan());
    for (const std::string& line : lines) {
        EXPECT_THAT(line, Not(HasSubstr("vqToken"))); // The poll's credentials stay out of the log.
    }

    // A refused poll shows the expired view and stops polling.
    {
        std::lock_guard lock(mutex);
        polls = {R"({"code":"1"})"};
    }
    // Cleared so that the two entries awaited next both belong to this second login.
    RecordingPayPanel::shown.clear();
    Send("doLogin");
    ASSERT_TRUE(StepUntil([&] { return RecordingPayPanel::shown.size() == 2; }));
    EXPECT_THAT(RecordingPayPanel::shown, ElementsAre("code Q1", "expired"));
    EXPECT_FALSE(SimpleSDKObject::QrCodeCheck());
    // The refusal is shown on the panel only: the single entry is still the earlier successful
    // login, and no "doLogin 101" follows.
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(SdkFlowsTest, ThePayInformationIsBuiltOncePerOrder) {
    Start("QKPC", {});
    PhoneLoggedIn(false, "ios-app");
    SimpleSDKObject::StartGetOrder(JsonValue::Parse(kOrder));
    PayOrderInfo* order = SimpleSDKObject::OrderInfo();
    ASSERT_NE(order, nullptr);
    std::string first = order->GetJsonPayInfo_iOS();
    // The change comes after the first call, so an equal second result shows that the text was
    // kept and not built again from the fields.
    order->roleName = "Changed";
    EXPECT_EQ(order->GetJsonPayInfo_iOS(), first);
    // The num comes from the order's count, the money from its currencyMoney, and uid and token
    // from the phone. No frame has been stepped since the order was sent, and productId and order
    // are still empty.
    EXPECT_EQ(Base64::DecodeToString(first),
              R"({"productId":"","num":"1","order":"","uid":"p-uid","token":"p-token",)"
              R"("sid":"s1","roleId":"r1","roleName":"Ann","serverName":"North","money":"6",)"
              R"("produceName":"Gems"})");
    SimpleSDKObject::StartGetOrder(JsonValue::Parse(kOrder));
    // The same pointer is read after the second order, so the record is filled again in place and
    // the changed name is overwritten.
    EXPECT_EQ(order->roleName, "Ann");
}

TEST_F(SdkFlowsTest, ScriptsReachTheFlowsAndTheirRecords) {
    Start("PC", {});
    LuaState lua;
    lua.Create();
    // The value of n is a number in the reply, and getValue gives an empty string for it, whereas
    // the text uid comes back unchanged. An osType of "1" is a phone that is not Android.
    lua.Run(R"(
        assert(SimpleSDKObject.CalcSign("") == "d41d8cd98f00b204e9800998ecf8427e")
        QrCodeMobileAppInfo.onLoginSuccess('{"code":"0","obj":{"uid":"u","osType":"1","n":3}}')
        assert(QrCodeMobileAppInfo.getValue("uid") == "u")
        assert(QrCodeMobileAppInfo.getValue("n") == "")
        assert(QrCodeMobileAppInfo.isAndroidLogin == false)
        SimpleSDKObject.StartRegister(PCUseSDKType.PC)
        assert(SimpleSDKObject.OrderInfo.prodNo == "")
    )",
            "test");
    lua.Close();
    // No frame is stepped in this test, so the login event is delivered within the script's own
    // call. The registration started afterwards adds no entry.
    EXPECT_THAT(heard, ElementsAre("doLogin 100"));
    EXPECT_EQ(SDKProxyManager::Get("IsQrCodeLogin"), "1");
    EXPECT_EQ(SDKProxyManager::Get("MobileAppDevice"), "`1");
}

// Covers the form parser that the service side uses to read requests, without the fixture or a
// server.
TEST(SdkStandInForms, EscapesDecodeUpToTheLastCharacter) {
    struct Case {
        const char* body;
        const char* value;
    };
    // An escape that ends the text is whole; one cut short stays as it came.
    const Case cases[] = {
        {"v=%41", "A"}, {"v=a%2F", "a/"}, {"v=x+y%3D", "x y="},
        {"v=%4", "%4"}, {"v=%", "%"},     {"v=%zz", "%zz"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FieldOf(ParseForm(c.body), "v"), c.value) << c.body;
    }
    // The pair is split at the bare equals sign before the escapes are decoded, so an escaped one
    // stays part of the key.
    EXPECT_EQ(ParseForm("k%3D=1")[0].first, "k=");
}

} // namespace
} // namespace Vantor
