#define ZX_USE_UTF8 1
#include <gmock/gmock.h>

#include <ZXing/ReadBarcode.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/asset/Resources.h"
#include "engine/canvas/EventData.h"
#include "engine/core/Log.h"
#include "engine/core/SettingsStore.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Screen.h"
#include "engine/net/WebRequest.h"
#include "engine/net/server/LocalServer.h"
#include "engine/os/Application.h"
#include "engine/os/RecordingNativeBridge.h"
#include "engine/reflect/JsonValue.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "services/qr/QrLoginBehaviour.h"
#include "services/qr/QrPayBehaviour.h"
#include "services/qr/ServicesQrTypes.h"
#include "services/sdk/QrCodeMobileAppInfo.h"
#include "services/sdk/SimpleSDK.h"
#include "services/sdk/SimpleSDKObject.h"
#include "shell/config/AppConfigManager.h"
#include "shell/sdk/SDKProxyManager.h"
#include "support/gfx/DrawingTest.h"
#include "tools/serve/QrLoginStandIn.h"
#include "tools/serve/SdkStandIns.h"
#include "ui/UIButton.h"
#include "ui/UIImage.h"
#include "ui/UIText.h"
#include "ui/UIToggle.h"

namespace Vantor {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr const char* kScrambleKey = "5f3c9a0e7b21d864";
constexpr const char* kOrder =
    R"({"orderNo":"g-1","productId":"60","count":"1","cash":"600","currency":"CNY",)"
    R"("currencyMoney":"6","price":"6.00","serverId":"s1","serverName":"North",)"
    R"("roleId":"r1","roleName":"Ann","iap_product_name":"Gems",)"
    R"("iap_product_price_yuanbao":"60","callbackUrl":"http://127.0.0.1/cb",)"
    R"("callbackInfo":"x"})";

/// The desktop QR client with its real panels, drawn on a phone-sized screen, against the QR,
/// order and pay services on loopback. What the phone reads is what the screen shows.
class QrPanelsTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        VANTOR_NEED_DRAWING();
        Screen::SetResolution(720, 1280, false);
        RegisterServicesQrTypes();
        QrCodeMobileAppInfo::Clear();
        root = std::filesystem::path(std::getenv("VANTOR_TEST_DIR"));
        std::filesystem::create_directories(root / "resources");
        for (const char* name : {"QrCodeLogin", "QrCodePay", "QrCodePay_iOS"}) {
            std::filesystem::copy_file(std::filesystem::path(std::getenv("VANTOR_SOURCE_DIR")) /
                                           "resources" / (std::string(name) + ".template.json"),
                                       root / "resources" / (std::string(name) + ".template.json"),
                                       std::filesystem::copy_options::overwrite_existing);
        }
        Resources::SetRoot((root / "resources").string());
        SettingsStore::Instance().Open(root / "settings");
        SettingsStore::Instance().DeleteAll();
        Application::SetVersion("1.2.3");
        AppConfigManager::SetUseHttps(false);
        AppConfigManager::m_clientCfg.emplace();
        AppConfigManager::m_clientCfg->mainland_status = "1";
        Log::SetOutput([](LogType, std::string_view) {});
        m_Listener = Log::AddListener(
            [this](const LogMessage& message) { lines.push_back(std::string(message.message)); });
        NativeBridge::Install(MakeRef<RecordingNativeBridge>(false));

        server = std::make_unique<LocalServer>(LocalServer::Options{.https = false});
        server->Start();
        QrServeSettings qr;
        qr.qrKey = "qr-sign-key";
        qr.sdkKey = "sdk-key";
        qr.scrambleKey = kScrambleKey;
        qr.phoneAppKey = "phone-key";
        qrService = std::make_unique<QrLoginStandIn>(qr);
        qrService->Install(*server);
        SdkServeSettings pay;
        pay.sdkKey = "sdk-key";
        pay.vqKey = "vq-key";
        pay.phoneAppKey = "phone-key";
        pay.channels = {{"pc-ch", "pc", "pc-app", "pc-key"}};
        payService = std::make_unique<SdkStandIns>(pay);
        payService->Install(*server);

        std::string base = server->HttpUrl("");
        std::ofstream(root / "resources" / "simplesdk.asset.json")
            << R"({
            "$type": "SimpleSDKConfig", "ActiveConfigIndex": 0,
            "Configs": [{"$type": "SimpleSDK", "ProductCode": "vt", "PCUseParamType": "QKPC",
                "paramPC": {"channelCode": "pc-ch", "appID": "pc-app", "appKey": "pc-key"},
                "Key": "sdk-key", "VQKey": "vq-key", "VQDomain": ")" +
                   base + R"(",
                "QrCodeDomain": ")" +
                   base + R"(", "QrCodeKey": "qr-sign-key",
                "QrCodeEncryptionKey": ")" +
                   kScrambleKey +
                   R"(", "QrCodeCheckInterval": 5,
                "collectBaseUrl": ")" +
                   base + R"(/_pb.gif"}]})";
        Resources::Clear();
        SimpleSDKConfig::InstallAsStandalone();
        SDKProxyManager::onMsgFromSDKProxy.Add([this](std::string message) {
            JsonValue parsed = JsonValue::Parse(message);
            heard.push_back(parsed["eventName"].AsString() + " " +
                            parsed["eventData"]["code"].AsString());
            messages.push_back(std::move(parsed));
        });
        SDKProxyManager::Initialize();
    }
    void TearDown() override {
        WebRequest::AbortAll();
        SDKProxyManager::Deinitialize();
        SDKProxyManager::SetStandaloneProxyLoader(nullptr);
        AppConfigManager::m_clientCfg.reset();
        if (server) {
            server->Stop();
        }
        NativeBridge::Install(nullptr);
        Resources::Clear();
        Log::RemoveListener(m_Listener);
        Log::SetOutput(nullptr);
        DrawingTest::TearDown();
    }

    void Send(std::string_view eventName, std::string_view data = "{}") {
        SDKProxyManager::Send(R"({"eventName":")" + std::string(eventName) + R"(","eventData":)" +
                              std::string(data) + "}");
    }
    void Step() {
        m_Clock.Advance(0.05);
        Engine::Step();
    }
    /// Steps frames until the test holds; the network needs real time, so it is bounded by
    /// frames, each of which lets the requests on.
    template <class Test>
    bool StepUntil(Test test, int frames = 6000) {
        for (int i = 0; i < frames && !test(); ++i) {
            Step();
        }
        return test();
    }
    /// Steps `seconds` of time in frames of `step` seconds.
    void StepSeconds(double seconds, double step = 0.05) {
        for (double t = 0; t < seconds; t += step) {
            m_Clock.Advance(step);
            Engine::Step();
        }
    }
    /// Whether the image shows a code, fully opaque.
    static bool ShowsCode(const Handle<UIImage>& image) {
        return image && image->sprite() && image->color().a == 1.0f &&
               image->gameObject()->activeInHierarchy();
    }
    bool Heard(const std::string& what) const {
        return std::find(heard.begin(), heard.end(), what) != heard.end();
    }

    /// What a camera reads from the screen; empty when it finds no code.
    std::string ReadScreen() {
        Step();
        int width = Screen::width();
        int height = Screen::height();
        RenderTexture::SetActive(nullptr);
        std::vector<Color> pixels = RenderTexture::ReadActivePixels(0, 0, width, height);
        std::vector<uint8_t> luminance(pixels.size());
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const Color& c = pixels[static_cast<size_t>((height - 1 - y) * width + x)];
                luminance[static_cast<size_t>(y * width + x)] =
                    static_cast<uint8_t>(std::clamp(c.g, 0.0f, 1.0f) * 255.0f);
            }
        }
        ZXing::DecodeHints hints;
        hints.setFormats(ZXing::BarcodeFormat::QRCode);
        ZXing::Result result = ZXing::ReadBarcode(
            ZXing::ImageView(luminance.data(), width, height, ZXing::ImageFormat::Lum), hints);
        return result.isValid() ? result.text() : std::string();
    }

    template <class T>
    static T* On(GameObject* object) {
        return object ? static_cast<T*>(object->GetComponentInChildren(TypeOf<T>(), true))
                      : nullptr;
    }
    static void Click(Selectable* control) {
        auto data = MakeRef<PointerEventData>(nullptr);
        data->button = PointerEventData::InputButton::Left;
        if (auto* button = dynamic_cast<UIButton*>(control)) {
            button->OnPointerClick(*data);
        } else if (auto* toggle = dynamic_cast<Toggle*>(control)) {
            toggle->OnPointerClick(*data);
        }
    }
    static bool Shown(const Handle<GameObject>& object) { return object && object->activeSelf(); }
    /// Logs the client in through the QR panel with a phone of the kind.
    void LogInByQr() {
        Send("doLogin");
        auto* panel = On<QrLoginBehaviour>(StandaloneSDKManager::instance()->LoginPanel());
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(StepUntil([&] { return ShowsCode(panel->qrImage); }));
        ASSERT_EQ(qrService->ScanPayload(ReadScreen()), "");
        ASSERT_TRUE(StepUntil([&] { return Heard("doLogin 100"); }));
        Step();
    }

    std::filesystem::path root;
    std::unique_ptr<LocalServer> server;
    std::unique_ptr<QrLoginStandIn> qrService;
    std::unique_ptr<SdkStandIns> payService;
    std::vector<std::string> lines;
    std::vector<std::string> heard;
    std::vector<JsonValue> messages;

private:
    int m_Listener = 0;
};

TEST_F(QrPanelsTest, TheLoginCodeIsReadFromTheScreenExpiresRefreshesAndLogsIn) {
    Send("doLogin");
    GameObject* panelObject = StandaloneSDKManager::instance()->LoginPanel();
    auto* panel = On<QrLoginBehaviour>(panelObject);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(StepUntil([&] { return ShowsCode(panel->qrImage); }));
    std::string first = ReadScreen();
    SavePicture("qr-login-panel");
    ASSERT_THAT(first, testing::StartsWith("qksdkqr://"));
    EXPECT_EQ(QrLoginStandIn::Unscramble(first, kScrambleKey),
              R"({"qrType":0,"qrCode":")" + qrService->Codes().at(0) + R"(","productCode":"vt"})");
    EXPECT_TRUE(SimpleSDKObject::QrCodeCheck());

    // The code expires: the expired view with its refresh button, and polling stops.
    qrService->Expire();
    ASSERT_TRUE(StepUntil([&] { return Shown(panel->qrOutTimePanel); }));
    EXPECT_FALSE(SimpleSDKObject::QrCodeCheck());
    EXPECT_EQ(ReadScreen(), "");
    SavePicture("qr-login-expired");
    EXPECT_NE(qrService->ScanPayload(first), "");

    // Refreshing asks for a new code, which the screen shows.
    Click(panel->btn_refresh.TryGet());
    ASSERT_TRUE(
        StepUntil([&] { return qrService->Codes().size() == 2 && ShowsCode(panel->qrImage); }));
    std::string second = ReadScreen();
    EXPECT_NE(second, first);
    EXPECT_FALSE(Shown(panel->qrOutTimePanel));
    EXPECT_EQ(qrService->Codes().size(), 2u);
    EXPECT_EQ(qrService->ScanPayload(first), "not the current code");

    // The phone scans what the screen shows and the client logs in.
    ASSERT_EQ(qrService->ScanPayload(second), "");
    ASSERT_TRUE(StepUntil([&] { return Heard("doLogin 100"); }));
    Step();
    EXPECT_EQ(StandaloneSDKManager::instance()->LoginPanel(), nullptr);
    EXPECT_FALSE(SimpleSDKObject::QrCodeCheck());
    const JsonValue& login = messages.back()["eventData"]["obj"];
    EXPECT_EQ(login.Find("uid")->AsString(), "vq-7");
    EXPECT_EQ(login.Find("passport")->AsString(), "phone-uid-7");
    EXPECT_EQ(SDKProxyManager::Get("IsQrCodeLogin"), "1");
    EXPECT_EQ(SDKProxyManager::Get("MobileAppDevice"), "860000000000001`1");
    EXPECT_THAT(qrService->Refusals(), IsEmpty());
}

TEST_F(QrPanelsTest, MalformedPollRepliesGiveNoLoginAndClosingEndsThePolls) {
    Send("doLogin");
    auto* panel = On<QrLoginBehaviour>(StandaloneSDKManager::instance()->LoginPanel());
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(StepUntil([&] { return !qrService->Codes().empty(); }));
    for (const char* reply : {"not json", R"({"code":"0"})", R"({"code":"0","obj":{}})",
                              R"({"code":"0","obj":{"uid":""}})", R"([1,2])"}) {
        SCOPED_TRACE(reply);
        qrService->BreakNextReply(reply);
        int before = qrService->Polls();
        ASSERT_TRUE(StepUntil([&] { return qrService->Polls() > before; }));
        StepSeconds(0.5);
        EXPECT_FALSE(Heard("doLogin 100"));
        EXPECT_TRUE(SimpleSDKObject::QrCodeCheck());
        EXPECT_FALSE(Shown(panel->qrOutTimePanel));
    }
    EXPECT_FALSE(QrCodeMobileAppInfo::isQrCodeLogin);

    // Closing the panel ends its polls and raises nothing.
    Click(panel->btn_close.TryGet());
    Step();
    EXPECT_EQ(StandaloneSDKManager::instance()->LoginPanel(), nullptr);
    EXPECT_FALSE(SimpleSDKObject::QrCodeCheck());
    int polls = qrService->Polls();
    StepSeconds(20, 0.5);
    EXPECT_EQ(qrService->Polls(), polls);
    EXPECT_THAT(heard, Not(Contains(HasSubstr("doLogin"))));
}

TEST_F(QrPanelsTest, TheAndroidRoadChoosesItsMethodShowsAPlainCodeAndIsPaid) {
    LogInByQr();
    Send("doPay", kOrder);
    auto* panel = On<QrPayBehaviour>(nullptr);
    ASSERT_TRUE(StepUntil([&] {
        return (panel = On<QrPayBehaviour>(StandaloneSDKManager::instance()->PayPanel())) &&
               Shown(panel->go_paySelect);
    }));
    EXPECT_EQ(StandaloneSDKManager::instance()->PayPanel()->name, "QrCodePay(Clone)");
    EXPECT_EQ(panel->m_curPayID, "126");
    EXPECT_EQ(panel->txt_payCash->text(), "6.00");
    EXPECT_EQ(panel->txt_payInfo->text(), "Gems");
    EXPECT_EQ(panel->txt_selectDes->text(), "手机支付宝扫码支付");
    SavePicture("qr-pay-choose");

    // Choosing WeChat switches the texts, the icons and the id; choosing it again does nothing.
    Click(panel->toggle_vx.TryGet());
    Step();
    EXPECT_EQ(panel->m_curPayID, "128");
    EXPECT_EQ(panel->txt_paySelectItem->text(), "手机微信扫码支付");
    EXPECT_FLOAT_EQ(panel->img_vxIcon->color().a, 1.0f);
    EXPECT_FLOAT_EQ(panel->img_aliyIcon->color().a, 0.0f);
    panel->OnSelect_PayItem_VX(true);
    EXPECT_EQ(panel->m_curPayID, "128");

    Click(panel->btn_pay.TryGet());
    ASSERT_TRUE(StepUntil([&] { return ShowsCode(panel->img_qrCode); }));
    std::string code = ReadScreen();
    SavePicture("qr-pay-code");
    ASSERT_FALSE(payService->Orders().empty());
    EXPECT_EQ(code,
              payService->Orders().back().payInfo); // a plain code, as the phone's SDK made it
    EXPECT_EQ(FieldOf(payService->LastForm("/zq/pay/sdk/mobileorder.do"), "payid"), "128");
    EXPECT_EQ(FieldOf(payService->LastForm("/zq/pay/sdk/mobileorder.do"), "money"), "6");
    EXPECT_TRUE(panel->TimeoutRunning());

    payService->Pay();
    ASSERT_TRUE(StepUntil([&] { return Shown(panel->go_paySucess); }));
    EXPECT_FALSE(Shown(panel->go_payQrCode));
    EXPECT_FALSE(SimpleSDKObject::QrCodeCheck());
    SavePicture("qr-pay-paid");
    // The time limit then ends without effect.
    StepSeconds(301, 1.0);
    EXPECT_FALSE(Shown(panel->go_qrOutTime));
    EXPECT_TRUE(Shown(panel->go_paySucess));
    EXPECT_THAT(payService->Refusals(), IsEmpty());
}

TEST_F(QrPanelsTest, AnUnpaidPlainCodeExpiresAndTheRefreshPlacesANewOrder) {
    LogInByQr();
    Send("doPay", kOrder);
    QrPayBehaviour* panel = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        return (panel = On<QrPayBehaviour>(StandaloneSDKManager::instance()->PayPanel())) &&
               Shown(panel->go_paySelect);
    }));
    Click(panel->btn_pay.TryGet());
    ASSERT_TRUE(StepUntil([&] { return Shown(panel->go_payQrCode); }));
    size_t orders = payService->Orders().size();
    StepSeconds(300.5, 0.5);
    EXPECT_TRUE(Shown(panel->go_qrOutTime));
    EXPECT_FALSE(SimpleSDKObject::QrCodeCheck());
    SavePicture("qr-pay-expired");

    Click(panel->btn_refresh.TryGet());
    ASSERT_TRUE(StepUntil([&] { return !Shown(panel->go_qrOutTime); }));
    EXPECT_EQ(FieldOf(payService->LastForm("/zq/pay/sdk/mobileorder.do"), "payid"), "126");
    EXPECT_EQ(payService->Orders().size(), orders);
    EXPECT_TRUE(SimpleSDKObject::QrCodeCheck());

    // Closing the panel ends its polls.
    Click(panel->btn_close.TryGet());
    Step();
    EXPECT_EQ(StandaloneSDKManager::instance()->PayPanel(), nullptr);
    EXPECT_FALSE(SimpleSDKObject::QrCodeCheck());
}

TEST_F(QrPanelsTest, TheScanRoadShowsAScrambledPayCodeThenScannedAndFailed) {
    LogInByQr();
    // Another phone: an iOS phone pays by scanning the pay information.
    QrCodeMobileAppInfo::isAndroidLogin = false;
    QrCodeMobileAppInfo::MobileAppChannel = "ios-app";
    Send("doPay", kOrder);
    QrPayBehaviour* panel = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        return (panel = On<QrPayBehaviour>(StandaloneSDKManager::instance()->PayPanel())) &&
               ShowsCode(panel->img_qrCode);
    }));
    std::string code = ReadScreen();
    EXPECT_EQ(StandaloneSDKManager::instance()->PayPanel()->name, "QrCodePay_iOS(Clone)");
    JsonValue payload = JsonValue::Parse(QrLoginStandIn::Unscramble(code, kScrambleKey));
    EXPECT_EQ(payload["qrType"].AsInt64(), 1);
    EXPECT_EQ(payload["productCode"].AsString(), "vt");
    EXPECT_EQ(payload["qrInfo"].AsString(), payService->Orders().back().payInfo);
    EXPECT_FALSE(panel->TimeoutRunning());

    payService->Scan();
    ASSERT_TRUE(StepUntil([&] { return Shown(panel->go_scanSucess); }));
    EXPECT_FALSE(Shown(panel->go_payQrCode));
    SavePicture("qr-pay-scanned");
    payService->Fail();
    ASSERT_TRUE(StepUntil([&] { return Shown(panel->go_payFailed); }));
    EXPECT_FALSE(Shown(panel->go_scanSucess));
    EXPECT_FALSE(SimpleSDKObject::QrCodeCheck());
    EXPECT_THAT(payService->Refusals(), IsEmpty());
}

} // namespace
} // namespace Vantor
