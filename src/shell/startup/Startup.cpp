#include "shell/startup/Startup.h"

#include "dialogue/sound/AudioPlayManager.h"
#include "engine/core/Log.h"
#include "engine/gfx/Screen.h"
#include "engine/os/ProcessMemory.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "shell/config/AppConfig.h"
#include "shell/config/AppConfigManager.h"
#include "shell/config/AppRepair.h"
#include "shell/config/EngineWebRequestUtil.h"
#include "shell/core/DontDestroyOnLoadRoot.h"
#include "shell/core/Logger.h"
#include "shell/crash/CrashAgent.h"
#include "shell/sdk/SDKProxyManager.h"
#include "shell/text/Strings.h"

namespace Vantor {

Handle<GameObject> Startup::m_GameObject;
Handle<GameObject> AppRuntime::m_GameObject;
AppRuntime::ApplicationFocusHandler AppRuntime::On_ApplicationFocus;
AppRuntime::ApplicationPauseHandler AppRuntime::On_ApplicationPause;
Callback<void()> AppRuntime::On_ApplicationLowMemory;

void Startup::Describe(TypeBuilder<Startup>& type) {
    type.Base<Component>().Method("Restart", &Startup::Restart, Script);
}

void Startup::BeforeSceneLoad() {
    CrashReporter::Initialize();
    SDKProxyManager::Initialize();

    std::string productCode = SDKProxyManager::Get("ProductCode");
    std::string deviceLanguage = SDKProxyManager::Get("DeviceLanguage");
    ZQ_LOG_INFO_CALL(
        Logger::Log("[Startup] ProductCode:" + productCode + " DeviceLanguage:" + deviceLanguage));

    AppConfig::Initialize(productCode, deviceLanguage);
    AppConfig* config = AppConfig::Instance();
    EngineWebRequestUtil::Locale = config->currentLocale;
    AppRepair::RepairImmediateIfNeeded();
    Log::SetEnabled(config->UseLog);
    if (config->StartupLockScreen) {
        Screen::SetSleepTimeout(Screen::NeverSleep);
    }
    AppConfigManager::Initialize();
}

void Startup::InstallHook() {
    Engine::AddStartupHook(StartupPhase::BeforeSceneLoad, &Startup::BeforeSceneLoad);
}

void Startup::Restart() {
    if (m_GameObject) {
        return;
    }
    Ref<GameObject> object = GameObject::Create("Startup");
    // Kept by itself, not under the persistent root, which the restart destroys.
    SceneManager::DontDestroyOnLoad(object.Get());
    m_GameObject = object.Get();
    object->AddComponent<Startup>();
}

void Startup::Start() {
    StartRoutine(RunRestart());
}

Routine Startup::RunRestart() {
    co_await SceneManager::LoadSceneAsync(1);
    // Sounds of the last start give their loads back while the resource manager that made them
    // still stands; the next start plays its own.
    AudioPlayManager::DestroyAll();
    DontDestroyOnLoadRoot::Destroy();
    AppConfig::Deinitialize();
    // The string table went with the bundles of the last start; the next start loads it again
    // from its own mounts, which a patch or a repair may have changed.
    Strings::Reset();
    co_await NextFrame();
    // The last start is gone with the frame's destroys. What it freed goes back to the system:
    // kept by the allocator, the free pages of every start would add up in the resident set.
    ProcessMemory::ReleaseFreed();
    BeforeSceneLoad();
    co_await SceneManager::LoadSceneAsync(0);
    if (GameObject* object = m_GameObject.TryGet()) {
        Object::Destroy(object);
    }
    m_GameObject = nullptr;
}

void AppRuntime::Describe(TypeBuilder<AppRuntime>& type) {
    type.Base<Component>()
        .Method("Initialize", &AppRuntime::Initialize, Script)
        .Field("On_ApplicationFocus", &AppRuntime::On_ApplicationFocus, Script)
        .Field("On_ApplicationPause", &AppRuntime::On_ApplicationPause, Script)
        .Field("On_ApplicationLowMemory", &AppRuntime::On_ApplicationLowMemory, Script);
}

void AppRuntime::Initialize() {
    Ref<GameObject> object = GameObject::Create("AppRuntime");
    object->AddComponent<AppRuntime>();
    DontDestroyOnLoadRoot::Add(object.Get());
    m_GameObject = object.Get();
}

void AppRuntime::OnApplicationFocus(bool hasFocus) {
    if (On_ApplicationFocus) {
        On_ApplicationFocus(hasFocus);
    }
}

void AppRuntime::OnApplicationPause(bool pauseStatus) {
    if (On_ApplicationPause) {
        On_ApplicationPause(pauseStatus);
    }
}

void AppRuntime::OnLowMemory() {
    if (On_ApplicationLowMemory) {
        On_ApplicationLowMemory();
    }
}

void AppRuntime::OnDestroy() {
    On_ApplicationFocus = nullptr;
    On_ApplicationPause = nullptr;
    On_ApplicationLowMemory = nullptr;
}

} // namespace Vantor
