#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "content/resources/GooglePADExtension.h"
#include "content/resources/ResourceManager.h"
#include "content/vfs/PhysFS.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/SettingsStore.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/Screen.h"
#include "engine/os/Application.h"
#include "engine/os/File.h"
#include "engine/os/RecordingNativeBridge.h"
#include "engine/os/SystemInfo.h"
#include "engine/os/ZipArchive.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/webview/WebView.h"
#include "engine/webview/WebViewTypes.h"
#include "shell/config/AppConfigManager.h"
#include "shell/config/ConfigServices.h"
#include "shell/config/StartupContants.h"
#include "shell/sdk/SDKProxyManager.h"
#include "shell/startup/DefaultStartup.h"
#include "shell/startup/QEBStartup.h"
#include "shell/startup/ShellStartupTypes.h"

namespace Vantor {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// A start-up component on a phone whose SDK answers nothing, so that each step runs only when
/// the test calls it; the messages sent to the SDK are the bridge's recorded calls.
class StartupStepsTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterShellStartupTypes();
        RegisterCanvasTypes();
        RegisterWebViewTypes();
        // Each test works in a folder named after it, so settings and files are not shared between
        // tests. VANTOR_TEST_DIR must be set.
        root = fs::path(std::getenv("VANTOR_TEST_DIR")) /
               testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::create_directories(root);
        Application::SetDataRoot((root / "data").string());
        SettingsStore::Instance().Open(root / "settings");
        Log::SetOutput([](LogType, std::string_view) {});
        // The listener still receives what the silent output drops; Logged searches these lines.
        m_Listener = Log::AddListener(
            [this](const LogMessage& message) { lines.push_back(std::string(message.message)); });
        bridge = MakeRef<RecordingNativeBridge>();
        // Both answers and the bridge are in place before SDKProxyManager::Initialize, so that the
        // manager meets a phone with a working SDK from its first call.
        bridge->Answer("com.vantor.core.MainActivity", "hasSDKProxyManager", true);
        bridge->Answer("com.ZQ.framework.SDKProxyManager", "InitSDKProxy", true);
        NativeBridge::Install(bridge);
        SDKProxyManager::Initialize();
        // The margins expected by the web view test are worked out from this size.
        Screen::NotifyResized(400, 300);
        host = GameObject::Create("Startup");
        startup = host->AddComponent<DefaultStartup>();
    }
    // Takes things down from the user to the used: the component goes while the SDK manager and
    // the configuration still stand, and the bridge is removed only after the managers and the
    // engine have ended.
    void TearDown() override {
        Object::DestroyImmediate(host.Get());
        host = nullptr;
        SDKProxyManager::Deinitialize();
        AppConfigManager::Deinitialize();
        // These two are static and would carry one test's pack folder into the next.
        GooglePADExtension::OnMountAssetPack = nullptr;
        GooglePADExtension::assetPackFolder.clear();
        ResourceManager::Deinitialize();
        Engine::Shutdown();
        NativeBridge::Install(nullptr);
        // The listener captures `this`, so it has to be removed before the fixture is destroyed.
        Log::RemoveListener(m_Listener);
        Log::SetOutput(nullptr);
    }

    /// The texts sent to the SDK, in order.
    std::vector<std::string> SentToSdk() const {
        std::vector<std::string> texts;
        for (const RecordingNativeBridge::RecordedCall& call : bridge->Calls()) {
            // The bridge records other native calls as well; a message to the SDK is the first
            // argument of SendToSDKProxy.
            if (call.member == "SendToSDKProxy" && !call.arguments.empty()) {
                texts.push_back(call.arguments.front().AsString());
            }
        }
        return texts;
    }
    // Matches any part of a line, so a test can leave out what varies. It looks at everything
    // since SetUp unless the test cleared `lines`; an EXPECT_FALSE is therefore a statement about
    // the whole test so far.
    bool Logged(std::string_view text) const {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    }
    /// A rectangle under an overlay canvas over the whole screen, `min` to `max` in pixels.
    RectTransform* Area(Vector2 min, Vector2 max) {
        Ref<GameObject> canvasObject = GameObject::Create("WebCanvas");
        canvasObject->AddComponent<RectTransform>();
        canvas = canvasObject->AddComponent<Canvas>();
        Engine::Step(); // The canvas takes the screen's size.
        Ref<GameObject> area = GameObject::Create("Web");
        auto* rect = area->AddComponent<RectTransform>();
        rect->SetParent(canvas->transform(), false);
        // With anchors and pivot at the bottom left corner, the anchored position is the lower
        // left corner itself and the size delta the full size: (100, 50) to (300, 200) becomes
        // position (100, 50) and size (200, 150).
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetPivot({0, 0});
        rect->SetAnchoredPosition(min);
        rect->SetSizeDelta(max - min);
        return rect;
    }

    fs::path root;
    std::vector<std::string> lines;
    Ref<RecordingNativeBridge> bridge;
    Ref<GameObject> host;
    DefaultStartup* startup = nullptr;
    Canvas* canvas = nullptr;

private:
    int m_Listener = 0;
};

TEST_F(StartupStepsTest, ThePanelsPagesOpenInTheSdksBrowser) {
    startup->userAgreementUrl = "https://127.0.0.1:8443/terms.html";
    startup->privacyUrl = "https://127.0.0.1:8443/privacy.html";
    startup->ShowUserAgreement();
    startup->ShowPrivacy();
    // The messages are compared as whole texts, so the order of the keys counts, and so does
    // sending numbers as strings, as in "orientation":"0".
    EXPECT_THAT(
        SentToSdk(),
        testing::ElementsAre(
            R"({"eventName":"doOpenBrowser","eventData":{"openUrl":"https://127.0.0.1:8443/terms.html","themeColor":"#E87C7C","orientation":"0","canBackKey":"1"}})",
            R"({"eventName":"doOpenBrowser","eventData":{"openUrl":"https://127.0.0.1:8443/privacy.html","themeColor":"#E87C7C","orientation":"0","canBackKey":"1"}})"));
    EXPECT_TRUE(Logged("用户协议"));
    EXPECT_TRUE(Logged("隐私政策"));
}

TEST_F(StartupStepsTest, TheSdkIsInitialisedWithEveryKeyOfItsInitData) {
    struct Case {
        const char* name;
        bool configured; // In review and pre-release, with a support address.
        const char* init;
    };
    // Both rows hold the same keys in the same order: a value that is not known is sent as an
    // empty string, not left out, and the two state flags fall back to "0".
    const Case cases[] = {
        {"configured", true,
         R"({"eventName":"doInit","eventData":{"is_use_https":"","is_in_sh_state":"1",)"
         R"("is_use_sh_url":"","isMainLand":"","is_preStatus":"1","is_showInitView":"",)"
         R"("twitter_redirect_url":"","FBPermissions":"","customer_email":"help@example.com",)"
         R"("open_third_login":"","clientConfig":"","zq_sdk_type":"","rw_permission":""}})"},
        {"no configuration", false,
         R"({"eventName":"doInit","eventData":{"is_use_https":"","is_in_sh_state":"0",)"
         R"("is_use_sh_url":"","isMainLand":"","is_preStatus":"0","is_showInitView":"",)"
         R"("twitter_redirect_url":"","FBPermissions":"","customer_email":"",)"
         R"("open_third_login":"","clientConfig":"","zq_sdk_type":"","rw_permission":""}})"},
    };
    Application::SetVersion("1.2.3");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The configuration is static and optional. Emptying it first makes the second row run
        // with no configuration at all, not with the values of the first.
        AppConfigManager::m_clientCfg.reset();
        if (c.configured) {
            ClientConfig& config = AppConfigManager::m_clientCfg.emplace();
            // The application's version 1.2.3 is one entry of this list, which turns
            // is_in_sh_state to "1".
            config.sh_version_list = "1.0.0,1.2.3";
            config.pre_status = "1";
            config.customer_email = "help@example.com";
        }
        // Drops the calls of SetUp and of the previous row, so that the count of three below
        // covers this InitSDK alone.
        bridge->ClearCalls();
        startup->InitSDK();
        std::vector<std::string> sent = SentToSdk();
        ASSERT_EQ(sent.size(), 3u);
        // Only the start is compared, because the language depends on the machine that runs the
        // test.
        EXPECT_THAT(sent[0], HasSubstr(R"({"eventName":"setLanguage","eventData":{"language":)"));
        EXPECT_EQ(sent[1],
                  R"({"eventName":"doSetFloatPosition","eventData":{"position":"l|0.5"}})");
        EXPECT_EQ(sent[2], c.init);
    }
    AppConfigManager::m_clientCfg.reset();
}

TEST_F(StartupStepsTest, TheWebViewKeepsClearOfTheScreenOutsideItsRectangle) {
    RectTransform* area = Area({100, 50}, {300, 200});
    startup->webCanvas = canvas;
    startup->webview = area->gameObject()->AddComponent<WebView>();
    startup->UpdateWebViewInsets();
    WebView* view = startup->webview.TryGet();
    // Screen 400 x 300, the rectangle from (100, 50) to (300, 200).
    EXPECT_EQ(view->marginLeft(), 100);
    // Margins are distances to the screen's edges, while the rectangle is measured from the
    // bottom: top is 300 - 200 = 100, right is 400 - 300 = 100, and left and bottom are the lower
    // corner's 100 and 50.
    EXPECT_EQ(view->marginTop(), 100);
    EXPECT_EQ(view->marginRight(), 100);
    EXPECT_EQ(view->marginBottom(), 50);

    // The placement routine follows the canvas once a frame.
    host->SetActive(false);
    // The component was added to an active object before it had a canvas or a view. Becoming
    // active again gives it a fresh start with both set, and webviewGo then names the view's
    // object.
    host->SetActive(true);
    Engine::Step();
    EXPECT_EQ(startup->webviewGo.TryGet(), area->gameObject());
    Screen::NotifyResized(800, 600);
    Engine::Step();
    // Two frames, so that the result does not depend on whether the canvas or the placement
    // routine runs first within a frame.
    Engine::Step();
    // The canvas grew with the screen; the rectangle kept its place at the bottom left.
    EXPECT_EQ(view->marginTop(), 400);
    // The corner at (300, 200) has not moved, so top is 600 - 200 = 400 and right is 800 - 300 =
    // 500.
    EXPECT_EQ(view->marginRight(), 500);
}

TEST_F(StartupStepsTest, TheBulletinLoadsInAWebViewThatEndsWithIt) {
    RectTransform* area = Area({0, 0}, {400, 300});
    Ref<GameObject> panel = GameObject::Create("Bulletin");
    startup->bulletin = panel.Get();
    startup->webCanvas = canvas;
    // Only the object is given, without a WebView on it, so the view has to be made by
    // OnShowBulletin.
    startup->webviewGo = area->gameObject();
    startup->OnShowBulletin("https://127.0.0.1:1/bulletin.html");
    EXPECT_TRUE(Logged("[DefaultStartup] BulletinUrl:https://127.0.0.1:1/bulletin.html"));
    // The sequence goes on in the same call: the view is made, loaded and let go again.
    EXPECT_TRUE(Logged("[DefaultStartup] step 4 InitSDK"));
    EXPECT_EQ(startup->webview.TryGet(), nullptr);
    // The component is removed from the object, not just forgotten by the start-up; the object
    // itself stays.
    EXPECT_EQ(area->gameObject()->GetComponent<WebView>(), nullptr);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(StartupStepsTest, InstallTimePacksMountFromTheFolderOfZipFiles) {
    ZipWriter inner;
    inner.AddText("assets/game/pad/hello.txt", "from the pack");
    ZipWriter outer;
    // A pack is a zip within a zip: packs/extra.zip holds assets/extra.pkg, whose own entries are
    // the files to mount. Stored keeps the inner archive's bytes uncompressed.
    outer.Add("assets/extra.pkg", inner.Finish(), ZipCompression::Stored);
    fs::create_directories(root / "packs");
    File::WriteAllBytes((root / "packs/extra.zip").string(), outer.Finish());
    GooglePADExtension::assetPackFolder = (root / "packs").string();
    bridge->SetPresent(false); // The desktop: the folder stands in for the store.
    ResourceManager::Initialize();

    // The first name has no zip file in the folder. It must be passed over without keeping the
    // second from being mounted.
    startup->MountAssetPacks("missing,extra");
    EXPECT_TRUE(Logged("[DefaultStartup] Google PAD"));
    EXPECT_TRUE(Logged("[DefaultStartup] Google PAD succ " + (root / "packs/extra.zip").string()));
    EXPECT_FALSE(Logged("Google PAD succ " + (root / "packs/missing.zip").string()));
    // The path is the one inside the inner archive, which shows that both layers were opened.
    EXPECT_TRUE(PhysFS::Exists("assets/game/pad/hello.txt"));
}

/// Writes down the start-up steps reported.
class RecordingServices final : public IConfigServices {
public:
    std::string GetSdkValue(std::string_view) override { return {}; }
    void ReportStartupStep(int id) override { steps.push_back(id); }
    void ReportException(int code, std::string_view, std::string_view) override {
        exceptions.push_back(code);
    }
    void SetReportSwitches(bool, bool, bool, bool) override {}
    std::vector<int> steps;
    std::vector<int> exceptions;
};

/// The game's start-up once the SDK reports its start: the device check of step 5.
class DeviceCheckTest : public StartupStepsTest {
protected:
    void SetUp() override {
        StartupStepsTest::SetUp();
        // Installed before the component exists, so that nothing it reports is missed.
        IConfigServices::Install(services);
        game = GameObject::Create("GameStartup");
        check = game->AddComponent<QEBStartup>();
    }
    void TearDown() override {
        // The component goes first, while the services and the SDK manager it may use are still
        // there.
        Object::DestroyImmediate(game.Get());
        IConfigServices::Install(nullptr);
        StartupStepsTest::TearDown();
    }
    void SdkStarted() {
        // Plays the SDK's reply to doInit with the code that counts as success here. The device
        // check runs within this call, so callers can look at the results at once.
        check->OnMsgFromSDKProxy(R"({"eventName": "doInit", "eventData": {"code": "100"}})");
    }
    // Judged by the reported step, so `steps` has to be cleared between cases or an earlier pass
    // would still count.
    bool WentOnToTheUpdateCheck() const {
        return std::find(services->steps.begin(), services->steps.end(),
                         StartupContants::before_app_update) != services->steps.end();
    }

    std::shared_ptr<RecordingServices> services = std::make_shared<RecordingServices>();
    Ref<GameObject> game;
    QEBStartup* check = nullptr;
};

TEST_F(DeviceCheckTest, RefusesADeviceWithoutTheTextureFormatOrWithTooLittleMemory) {
    struct Case {
        bool astc;
        int memoryMB;
        std::vector<int> reported; ///< The exception codes.
        bool notSupported;
    };
    // The memory limit itself is refused: 1024 MB is too low and 1025 MB passes. The last row
    // fails on both counts yet reports only the texture format, because that check comes first and
    // ends the matter.
    const Case cases[] = {
        {true, 1025, {}, false},
        {true, 1024, {ExceptionErrorCodes::device_low}, false},
        {false, 4096, {ExceptionErrorCodes::device_support}, true},
        {false, 512, {ExceptionErrorCodes::device_support}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Format("astc {}, {} MB", c.astc, c.memoryMB));
        services->steps.clear();
        services->exceptions.clear();
        // Starts from the opposite of the expected value, so that a refusal has to write the flag
        // to satisfy the test.
        check->bNotSupport = !c.notSupported;
        QEBStartup::supportsAstc6x6 = [astc = c.astc] { return astc; };
        SystemFacts facts;
        facts.systemMemorySize = c.memoryMB;
        SystemInfo::SetFacts(facts);
        SdkStarted();
        EXPECT_EQ(services->exceptions, c.reported);
        EXPECT_EQ(WentOnToTheUpdateCheck(), c.reported.empty());
        // For a device that passes, the flag's value is left open.
        if (!c.reported.empty()) {
            EXPECT_EQ(check->bNotSupport, c.notSupported);
        }
    }
}

TEST_F(DeviceCheckTest, TheDrawingDeviceSaysWhetherItReadsTheTextureFormat) {
    SystemFacts facts;
    // Ample memory, so that the texture format alone can decide.
    facts.systemMemorySize = 4096;
    SystemInfo::SetFacts(facts);
    // A device on which no drawing context can be made reads no textures at all.
    Display::Shutdown();
    Display::Configure({.mode = DisplayMode::Window});
    // SDL reads this variable when its video part starts. The display is therefore shut down
    // beforehand and set to a window, so that the check has to start SDL anew and fails with an
    // unknown driver.
    setenv("SDL_VIDEODRIVER", "none-such", 1);
    SdkStarted();
    unsetenv("SDL_VIDEODRIVER");
    // Forgets the failed attempt and returns to the default configuration, from which
    // EnsureContext can succeed below.
    Display::Shutdown();
    Display::Configure({});
    EXPECT_THAT(services->exceptions, testing::ElementsAre(ExceptionErrorCodes::device_support));
    EXPECT_TRUE(check->bNotSupport);

    // The software rasteriser reads ASTC.
    ASSERT_TRUE(Display::EnsureContext()) << Display::FailureReason();
    services->exceptions.clear();
    SdkStarted();
    EXPECT_THAT(services->exceptions, testing::IsEmpty());
    EXPECT_TRUE(WentOnToTheUpdateCheck());
}

TEST_F(StartupStepsTest, EveryServerListOutcomeIsReportedAndGoesOnToTheManifest) {
    struct Case {
        const char* name;
        // Holds the outcomes that take no argument; the failed one takes an error text and is run
        // separately after the loop.
        void (DefaultStartup::*outcome)();
        int reported;
        bool success;
    };
    const Case cases[] = {
        {"success", &DefaultStartup::OnDownloadServerlistSuccess,
         StartupContants::update_serverlist_success, true},
        {"no update", &DefaultStartup::OnDownloadServerlistNoUpdate,
         StartupContants::update_no_serverlist, false},
    };
    auto recorder = std::make_shared<RecordingServices>();
    RecordingServices& services = *recorder;
    IConfigServices::Install(recorder);
    // No resource versions: step 7 ends the sequence.
    AppConfigManager::m_clientCfg.emplace().h5_res_version.clear();
    // Runs one outcome from a clean slate and checks what all of them share. The success flag is
    // set to false first, so a true afterwards can only come from the outcome itself.
    auto run = [&](auto call) {
        services.steps.clear();
        lines.clear();
        AppConfigManager::m_bServerListUpdateSuccess = false;
        call();
        EXPECT_TRUE(Logged("[DefaultStartup] UpdateServerlistComplete @"));
        EXPECT_TRUE(Logged("[DefaultStartup] step 7 LoadABManifest"));
        EXPECT_TRUE(Logged("[DefaultStartup] h5_res_version is null"));
        EXPECT_FALSE(Logged("step 8")) << "a manifest version error stops the sequence";
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run([&] { (startup->*c.outcome)(); });
        // Exactly one step is reported: the outcome's own, and nothing from the part of the
        // sequence that follows it.
        EXPECT_THAT(services.steps, testing::ElementsAre(c.reported));
        EXPECT_EQ(AppConfigManager::m_bServerListUpdateSuccess, c.success);
    }
    run([&] { startup->OnDownloadServerlistFailed("404"); });
    EXPECT_THAT(services.steps, testing::ElementsAre(StartupContants::update_serverlist_error));
    EXPECT_FALSE(AppConfigManager::m_bServerListUpdateSuccess);
    AppConfigManager::m_clientCfg.reset();
    IConfigServices::Install(nullptr);
}

} // namespace
} // namespace Vantor
