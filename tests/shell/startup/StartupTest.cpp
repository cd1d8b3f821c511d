/*
 * Boots the shell as the application would and checks what the hook before the first scene leaves
 * in place, how a restart replaces it, and how engine notifications reach handlers set from C++ or
 * Lua. The fixture writes small JSON assets into a resource folder of its own and swaps the scene
 * loader for one that notes the paths, so no real scenes are needed. A restart is spread over
 * frames, so those tests step the engine until it reports the end. A separate test at the end
 * loads the screen templates of the source tree and follows the references between their parts.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/asset/Resources.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/canvas/Text.h"
#include "engine/core/Log.h"
#include "engine/core/SettingsStore.h"
#include "engine/gfx/Screen.h"
#include "engine/os/Application.h"
#include "engine/os/RecordingNativeBridge.h"
#include "engine/scene/Engine.h"
#include "engine/scene/ObjectJson.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/script/LuaState.h"
#include "engine/webview/WebView.h"
#include "engine/webview/WebViewTypes.h"
#include "services/score/PerformanceScore.h"
#include "services/sdk/SimpleSDK.h"
#include "shell/analytics/Collections.h"
#include "shell/config/AppConfig.h"
#include "shell/config/AppConfigManager.h"
#include "shell/config/ConfigServices.h"
#include "shell/config/EngineWebRequestUtil.h"
#include "shell/core/DontDestroyOnLoadRoot.h"
#include "shell/crash/CrashAgent.h"
#include "shell/helpers/TouchSource.h"
#include "shell/sdk/SDKProxyManager.h"
#include "shell/startup/QEBStartup.h"
#include "shell/startup/ShellStartupTypes.h"
#include "shell/startup/Startup.h"

namespace Vantor {
namespace {

using testing::ElementsAre;

// Holds everything the hook relies on, but does not run it: each test calls BeforeSceneLoad
// itself, after changing the assets if it needs to.
class StartupTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterShellStartupTypes();
        root = std::filesystem::path(std::getenv("VANTOR_TEST_DIR")) /
               testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::create_directories(root / "resources");
        Application::SetDataRoot((root / "data").string());
        Application::SetVersion("1.2.3");
        SettingsStore::Instance().Open(root / "settings");
        Resources::SetRoot((root / "resources").string());
        Resources::Clear();
        Log::SetOutput([](LogType, std::string_view) {});
        m_Listener = Log::AddListener(
            [this](const LogMessage& message) { lines.push_back(std::string(message.message)); });
        NativeBridge::Install(MakeRef<RecordingNativeBridge>(false));
        // What the application's start-up installs before the hook runs.
        SimpleSDKConfig::InstallAsStandalone();
        CollectionManager::InstallConfigServices();
        PerformanceScore::InstallAsDeviceScore();
        // The hook reads these values from the asset; tests find them again as the product code
        // "vt" and, as text, the SDK value ProjectId "7".
        Write("simplesdk.asset.json", R"({"$type": "SimpleSDKConfig", "ActiveConfigIndex": 0,
            "Configs": [{"$type": "SimpleSDK", "ProductCode": "vt", "ProductId": 7}]})");
        WriteAppConfig(true);
        // The order gives the build indices: 0 is the start scene and 1 the empty one that a
        // restart passes through.
        SceneManager::SetBuildScenes({"scenes/start.scene", "scenes/empty.scene"});
        // Notes the path and puts one object into the scene instead of reading a file. The loader
        // captures `this` and is removed again in TearDown.
        SceneManager::SetSceneLoader([this](Scene& scene, std::string_view path) {
            loads.push_back(std::string(path));
            GameObject::Create("in " + scene.name, &scene);
        });
    }
    void TearDown() override {
        SDKProxyManager::Deinitialize();
        AppConfigManager::Deinitialize();
        AppConfig::Deinitialize();
        CollectionManager::Reset();
        IConfigServices::Install(nullptr);
        SDKProxyManager::SetStandaloneProxyLoader(nullptr);
        ITouchSource::Install(nullptr);
        CrashAgent::Reset();
        Engine::Shutdown();
        SceneManager::SetSceneLoader(nullptr);
        // A configuration without UseLog turns the log off for the whole process, so it is turned
        // on again for the tests that follow.
        Log::SetEnabled(true);
        NativeBridge::Install(nullptr);
        Resources::Clear();
        Log::RemoveListener(m_Listener);
        Log::SetOutput(nullptr);
    }

    // The cache is emptied after each write, so that the next load reads the new text even when
    // the same asset was loaded before.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(root / "resources" / name, std::ios::binary) << text;
        Resources::Clear();
    }
    // Overwrites the one configuration asset, so it has an effect only before BeforeSceneLoad
    // reads it. StartupLockScreen is what the sleep timeout check depends on.
    void WriteAppConfig(bool useLog) {
        Write("appconfig.asset.json",
              std::string(R"({"$type": "AppConfig", "SupportedLocales": ["cn", "kr"],
                  "DefaultLocale": "kr", "StartupLockScreen": true, "UseLog": )") +
                  (useLog ? "true" : "false") + "}");
    }
    bool Logged(std::string_view text) const {
        for (const std::string& line : lines) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    // Steps the engine until `done` holds, testing it before each frame, and gives up after
    // `limit` frames. The returned value is a last look at `done`, so a sequence that hangs fails
    // an assertion instead of blocking the run.
    template <class F>
    bool StepUntil(F done, int limit = 200) {
        for (int i = 0; i < limit && !done(); ++i) {
            Engine::Step();
        }
        return done();
    }

    std::filesystem::path root;
    std::vector<std::string> lines;
    std::vector<std::string> loads;

private:
    int m_Listener = 0;
};

TEST_F(StartupTest, TheHookLeavesEverythingThatTheStartUpNeeds) {
    Startup::BeforeSceneLoad();
    EXPECT_TRUE(CrashAgent::IsInitialized());
    ASSERT_NE(SDKProxyManager::go(), nullptr);
    EXPECT_EQ(SDKProxyManager::Get("IsSimpleSDK"), "1");
    EXPECT_EQ(SDKProxyManager::Get("engineGameVersion"), "1.2.3");
    // Depends on the machine, so it is read back and not compared with a fixed value.
    std::string language = SDKProxyManager::Get("DeviceLanguage");
    EXPECT_TRUE(Logged("[Startup] ProductCode:vt DeviceLanguage:" + language));
    ASSERT_NE(AppConfig::Instance(), nullptr);
    EXPECT_EQ(AppConfig::Instance()->productCode, "vt");
    EXPECT_EQ(EngineWebRequestUtil::Locale, AppConfig::Instance()->currentLocale);
    EXPECT_EQ(Screen::sleepTimeout(), Screen::NeverSleep);
    EXPECT_NE(AppConfigManager::Manager(), nullptr);
    EXPECT_TRUE(Log::IsEnabled());
    // The configuration's reports reach the collections and the SDK.
    EXPECT_EQ(IConfigServices::Current().GetSdkValue("ProjectId"), "7");
}

TEST_F(StartupTest, WithoutUseLogTheEnginesLogIsSilent) {
    WriteAppConfig(false);
    Startup::BeforeSceneLoad();
    EXPECT_FALSE(Log::IsEnabled());
    // Lines written before the configuration was read may still be there; only what comes after
    // the hook counts.
    lines.clear();
    Log::Write(LogType::Error, "unheard");
    EXPECT_TRUE(lines.empty());
}

TEST_F(StartupTest, ARestartBootsAgainWithNewManagers) {
    Startup::BeforeSceneLoad();
    SceneManager::LoadScene(0);
    Engine::Step();
    // Instance ids, not addresses: a new object may take the freed one's memory.
    int oldBridge = SDKProxyManager::go()->GetInstanceID();
    int oldManager = AppConfigManager::Manager()->gameObject()->GetInstanceID();
    AppRuntime::Initialize();
    int focused = 0;
    // Set before the restart to show that the handler does not survive it.
    AppRuntime::On_ApplicationFocus = [&](bool) { ++focused; };
    // Forgets the first load of the start scene, so that the list below holds the restart's loads
    // alone.
    loads.clear();

    Startup::Restart();
    Startup::Restart(); // Already running: nothing more.
    EXPECT_TRUE(Startup::IsRestarting());
    ASSERT_TRUE(StepUntil([] { return !Startup::IsRestarting(); }));
    // The empty scene comes first, so the start scene is left before it is loaded afresh. Just two
    // entries also show that the second Restart call added nothing.
    EXPECT_THAT(loads, ElementsAre("scenes/empty.scene", "scenes/start.scene"));
    EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 0);
    ASSERT_NE(SDKProxyManager::go(), nullptr);
    EXPECT_NE(SDKProxyManager::go()->GetInstanceID(), oldBridge);
    EXPECT_NE(AppConfigManager::Manager()->gameObject()->GetInstanceID(), oldManager);
    EXPECT_FALSE(AppRuntime::On_ApplicationFocus); // Gone with its object.
    // The handler is gone, so this change of focus must not be counted.
    Engine::SetFocus(false);
    EXPECT_EQ(focused, 0);
}

TEST_F(StartupTest, EachStartReplacesTheLoginBackgroundOfTheOneBefore) {
    Write("loginbg.template.json", R"({"$type": "GameObject", "name": "loginbg"})");
    // The name carries the locale kr, the DefaultLocale of the fixture's configuration.
    Write("startup_kr.template.json", R"({"$type": "GameObject", "name": "screen"})");
    // Replaces the fixture's loader: the start scene now gets the component that brings up the
    // screen, and the empty scene stays empty.
    SceneManager::SetSceneLoader([](Scene& scene, std::string_view path) {
        if (path == "scenes/start.scene") {
            GameObject::Create("StartupLoader", &scene)->AddComponent<StartupLoader>();
        }
    });
    // Collects the live login backgrounds from all scenes the manager lists, inactive objects
    // included, so that a leftover is found wherever it hangs. Objects already destroyed do not
    // count.
    auto backgrounds = [] {
        std::vector<GameObject*> found;
        std::vector<Component*> transforms;
        for (int i = 0; i < SceneManager::sceneCount(); ++i) {
            for (const Ref<GameObject>& root : SceneManager::GetSceneAt(i)->Roots()) {
                transforms.clear();
                root->GetComponentsInChildren(TypeOf<Transform>(), true, transforms);
                for (Component* transform : transforms) {
                    if (transform->gameObject()->name == "loginbg" &&
                        !transform->gameObject()->IsDestroyed()) {
                        found.push_back(transform->gameObject());
                    }
                }
            }
        }
        return found;
    };
    Startup::BeforeSceneLoad();
    SceneManager::LoadScene(0);
    Engine::Step();
    Engine::Step();
    ASSERT_EQ(backgrounds().size(), 1u);
    int first = backgrounds().front()->GetInstanceID();

    // Several rounds, since a background left behind by each start would show as a growing count.
    for (int restart = 0; restart < 3; ++restart) {
        Startup::Restart();
        ASSERT_TRUE(StepUntil([] { return !Startup::IsRestarting(); }));
        Engine::Step();
        Engine::Step();
        EXPECT_EQ(backgrounds().size(), 1u) << "after restart " << restart + 1;
    }
    ASSERT_EQ(backgrounds().size(), 1u);
    // A single background could also be the first one kept all along; the new instance id shows
    // that it was replaced.
    EXPECT_NE(backgrounds().front()->GetInstanceID(), first);
}

TEST_F(StartupTest, TheRuntimeForwardsNotificationsOncePerObject) {
    Engine::SetFocus(true); // Without an object or a handler nothing happens.
    AppRuntime::Initialize();
    std::vector<std::string> heard;
    AppRuntime::On_ApplicationFocus = [&](bool hasFocus) {
        heard.push_back(hasFocus ? "focus" : "blur");
    };
    AppRuntime::On_ApplicationPause = [&](bool paused) {
        heard.push_back(paused ? "pause" : "resume");
    };
    Engine::NotifyLowMemory(); // No handler for it yet.
    AppRuntime::On_ApplicationLowMemory = [&] { heard.push_back("low"); };
    Engine::SetFocus(false);
    Engine::SetPaused(true);
    Engine::NotifyLowMemory();
    AppRuntime::Initialize(); // A second object forwards as well.
    Engine::Step();
    Engine::SetPaused(false);
    // The handlers are static and shared by all AppRuntime objects. Blur, pause and low came while
    // there was one object and are heard once; the single resume passes through two objects and is
    // heard twice. The low memory notice sent before its handler was set left no entry.
    EXPECT_THAT(heard, ElementsAre("blur", "pause", "low", "resume", "resume"));
}

TEST_F(StartupTest, ScriptsSetTheHandlers) {
    AppRuntime::Initialize();
    LuaState lua;
    lua.Create();
    // Counts only calls with `paused` true, so the result shows that the argument reaches the
    // script as well as the call.
    lua.Run("calls = 0\n"
            "AppRuntime.On_ApplicationPause = function(paused) if paused then calls = calls + 1 "
            "end end",
            "test");
    Engine::SetPaused(true);
    EXPECT_EQ(lua.Run("return calls", "test").at(0).ToString(), "1");
    // The handler refers to a function inside the Lua state, so it is let go before the state is
    // closed.
    AppRuntime::On_ApplicationPause = nullptr;
    lua.Close();
}

} // namespace
} // namespace Vantor

namespace Vantor {
namespace {

// Reads the templates from the source tree, not ones written for the test, so a reference lost
// while editing one locale's screen fails here under that locale's name.
TEST(StartupScreens, EachLocalesScreenWiresItsPanelStatusLineAndCanvas) {
    // The templates name their components by type, so the types must be registered before the
    // first load.
    RegisterShellStartupTypes();
    RegisterCanvasTypes();
    RegisterWebViewTypes();
    for (const char* locale : {"kr", "en", "cn", "tw", "jp"}) {
        SCOPED_TRACE(locale);
        std::ifstream file(Format("{}/resources/startup_{}.template.json",
                                  std::getenv("VANTOR_SOURCE_DIR"), locale));
        std::stringstream text;
        text << file.rdbuf();
        Ref<Object> loaded = ObjectJson::Load(text.str(), "startup.template.json");
        auto* root = dynamic_cast<GameObject*>(loaded.Get());
        ASSERT_NE(root, nullptr);
        auto* startup = root->GetComponent<QEBStartup>();
        ASSERT_NE(startup, nullptr);
        EXPECT_NE(dynamic_cast<Text*>(startup->msgInfo.TryGet()), nullptr);
        Transform* ui = startup->uiRoot.TryGet();
        ASSERT_NE(ui, nullptr);
        EXPECT_NE(ui->gameObject()->GetComponent<Canvas>(), nullptr);
        // The bulletin's web view lies in its hidden panel, placed by the screen's canvas.
        GameObject* bulletin = startup->bulletin.TryGet();
        ASSERT_NE(bulletin, nullptr);
        EXPECT_FALSE(bulletin->activeSelf());
        WebView* view = startup->webview.TryGet();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->transform()->parent(), bulletin->transform());
        EXPECT_EQ(startup->webCanvas.TryGet(), ui->gameObject()->GetComponent<Canvas>());
        GameObject* panel = startup->go_PrivacyAgreement.TryGet();
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(panel->activeSelf()) << "shown by the sequence when needed";
        auto* privacy = panel->GetComponent<PrivacyAgreementPanel>();
        ASSERT_NE(privacy, nullptr);
        // The reference has to lead back to this very component, since the panel's buttons act on
        // the start-up it names.
        EXPECT_EQ(privacy->startup.TryGet(), startup);
        for (Button* button : {privacy->agreeButton.TryGet(), privacy->userAgreementButton.TryGet(),
                               privacy->privacyButton.TryGet()}) {
            ASSERT_NE(button, nullptr);
            // The search includes inactive objects, because the panel holding the buttons is
            // hidden at this point.
            auto* label = static_cast<Text*>(
                button->gameObject()->GetComponentInChildren(TypeOf<Text>(), true));
            ASSERT_NE(label, nullptr);
            EXPECT_FALSE(label->text().empty());
        }
        // Each screen is removed before the next is loaded, so the five never exist side by side.
        Object::DestroyImmediate(root);
    }
}

} // namespace
} // namespace Vantor
