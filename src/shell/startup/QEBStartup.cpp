/*
 * Decides whether the device may go on with the start-up, and puts the start-up screen together.
 * One override redirects the package path in desktop test mode before the inherited sequence runs,
 * and the other lets the inherited update check run only when texture support and memory both
 * pass. The loader routine shows a background, waits, then instantiates the template for the
 * configured locale. The privacy panel forwards its button clicks to the start-up component that
 * its handle names.
 */
#include "shell/startup/QEBStartup.h"

#include "content/lua/QuickTestFolder.h"
#include "content/resources/ResourceManager.h"
#include "engine/asset/Resources.h"
#include "engine/core/Log.h"
#include "engine/gfx/GraphicsDevice.h"
#include "engine/os/SystemInfo.h"
#include "engine/reflect/JsonValue.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "shell/config/AppConfig.h"
#include "shell/config/ConfigServices.h"
#include "shell/sdk/SDKProxyManager.h"

namespace Vantor {

void QEBStartup::Describe(TypeBuilder<QEBStartup>& type) {
    type.Base<DefaultStartup>()
        .Field("bNotSupport", &QEBStartup::bNotSupport, Script)
        .Field("deviceNotSupportString", &QEBStartup::deviceNotSupportString, Stored)
        .Field("deviceScoreLowString", &QEBStartup::deviceScoreLowString, Stored);
}

Callback<bool()> QEBStartup::supportsAstc6x6 = &GraphicsDevice::SupportsAstc6x6;

Routine QEBStartup::Init() {
    if (PCTestMode::Enabled && PCTestMode::VFSPath()) {
        Log::Warning("PCTestMode Enabled, VFS Override Path: " + *PCTestMode::VFSPath());
        // Set before the base routine is awaited, so that whatever it loads through the resource
        // manager already uses the override.
        ResourceManager::SetPackagePath(*PCTestMode::VFSPath());
    }
    co_await DefaultStartup::Init();
}

void QEBStartup::CheckAppUpdate() {
    // An empty callback counts as no support, so clearing it refuses the device.
    bool astc = supportsAstc6x6 ? supportsAstc6x6() : false;
    int memory = SystemInfo::systemMemorySize();
    // The bound itself fails: 1024 MB is refused and 1025 MB passes. Neither refusal calls the
    // base check, so this step does not continue the start-up.
    if (astc && memory > kLowMemoryMB) {
        DefaultStartup::CheckAppUpdate();
        return;
    }
    // Texture support is judged first, so a device that fails both tests gets the unsupported text
    // and code, not the low-score ones.
    if (!astc) {
        bNotSupport = true;
        ShowDeviceDialog(deviceNotSupportString, ExceptionErrorCodes::device_support);
    } else {
        bNotSupport = false;
        ShowDeviceDialog(deviceScoreLowString, ExceptionErrorCodes::device_low);
    }
}

void QEBStartup::ShowDeviceDialog(const std::string& text, int errorCode) {
    // The handler ignores its argument, so whichever answer comes back leads to `Exit`.
    ShowDialog(text, "", "退出", [this](bool) { Exit(); });
    IConfigServices::Current().ReportException(errorCode, "", SDKProxyManager::Get("DeviceModel"));
}

void StartupLoader::Describe(TypeBuilder<StartupLoader>& type) {
    type.Base<Component>();
}

void StartupLoader::Start() {
    StartRoutine(Load());
}

Handle<GameObject> StartupLoader::m_Background;

Routine StartupLoader::Load() {
    if (Ref<Object> background = Resources::Load("loginbg")) {
        // The background of the last start stays up through a restart until this one replaces
        // it; left there, each restart would add one more.
        if (GameObject* previous = m_Background.TryGet()) {
            Object::Destroy(previous);
        }
        Ref<Object> made = Instantiate(background.Get());
        made->name = "loginbg";
        SceneManager::DontDestroyOnLoad(made.Get());
        m_Background = dynamic_cast<GameObject*>(made.Get());
    } else {
        // A missing background is only logged; the template is still loaded below.
        Log::Error("[StartupLoader] the built-in resource loginbg is missing");
    }
    co_await Seconds(1.0f);
    Log::Info("[StartupLoader] Start");
    AppConfig* config = AppConfig::Instance();
    // Locale "en" gives "startup_en"; without a configuration the name is just "startup_", which
    // is still looked up.
    std::string name = "startup_" + (config ? config->Locale() : std::string());
    Ref<Object> startup = Resources::Load(name);
    if (!startup) {
        Log::Error("[StartupLoader] the built-in resource " + name + " is missing");
        co_return;
    }
    // Placed under this loader's transform, unlike the background, which is kept across scene
    // loads.
    Instantiate(startup.Get(), transform());
}

} // namespace Vantor

namespace Vantor {

void PrivacyAgreementPanel::Describe(TypeBuilder<PrivacyAgreementPanel>& type) {
    using Self = PrivacyAgreementPanel;
    type.Base<Component>()
        .Field("startup", &Self::startup, Stored)
        .Field("agreeButton", &Self::agreeButton, Stored)
        .Field("userAgreementButton", &Self::userAgreementButton, Stored)
        .Field("privacyButton", &Self::privacyButton, Stored);
}

void PrivacyAgreementPanel::Awake() {
    // A button that the template leaves unassigned is skipped, and the others still work.
    if (Button* button = agreeButton.TryGet()) {
        button->onClick.Add(Callback<void()>(this, &PrivacyAgreementPanel::Agree));
    }
    if (Button* button = userAgreementButton.TryGet()) {
        button->onClick.Add(Callback<void()>(this, &PrivacyAgreementPanel::OpenUserAgreement));
    }
    if (Button* button = privacyButton.TryGet()) {
        button->onClick.Add(Callback<void()>(this, &PrivacyAgreementPanel::OpenPrivacy));
    }
}

void PrivacyAgreementPanel::Agree() {
    // The handle is resolved at each click, so the click does nothing once the start-up component
    // is gone.
    if (DefaultStartup* owner = startup.TryGet()) {
        owner->ContinueGame();
    }
}

void PrivacyAgreementPanel::OpenUserAgreement() {
    if (DefaultStartup* owner = startup.TryGet()) {
        owner->ShowUserAgreement();
    }
}

void PrivacyAgreementPanel::OpenPrivacy() {
    if (DefaultStartup* owner = startup.TryGet()) {
        owner->ShowPrivacy();
    }
}

} // namespace Vantor
