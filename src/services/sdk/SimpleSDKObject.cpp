#include "services/sdk/SimpleSDKObject.h"

#include "engine/asset/Resources.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/SettingsStore.h"
#include "engine/os/Application.h"
#include "engine/os/CredentialStore.h"
#include "engine/os/SystemInfo.h"
#include "engine/reflect/JsonValue.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "shell/config/ProxyEvent.h"
#include "shell/core/DontDestroyOnLoadRoot.h"
#include "shell/core/Logger.h"
#include "shell/sdk/SDKProxyManager.h"
#include "shell/sdk/SDKRecords.h"

namespace Vantor {
namespace {

/// The percent-escaped form of a text, as addresses carry it.
std::string EscapeUri(std::string_view text) {
    std::string escaped;
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '_' || c == '.' || c == '~') {
            escaped += static_cast<char>(c);
        } else {
            escaped += Format("%{:02X}", c);
        }
    }
    return escaped;
}

/// The account of the local `PC` kind: the stored passport and password.
SDKLoginResultObject LocalLogin() {
    SDKLoginResultObject result;
    result.code = SDKProxyEvent::CODE_SUCCESS;
    result.obj.pport = SimpleSDKObject::Passport();
    result.obj.pword = SimpleSDKObject::Password();
    result.obj.rzType = "2";
    return result;
}

void NotBuilt(std::string_view flow, PCUseSDKType kind) {
    Logger::LogError(Format("[SimpleSDKObject] {}: the account services of the kind {} are not "
                            "part of this build",
                            flow, NameOf(kind)));
}

} // namespace

Handle<GameObject> SimpleSDKObject::s_Object;
Handle<SimpleSDKObject> SimpleSDKObject::s_Instance;
Handle<StandaloneSDKManager> StandaloneSDKManager::s_Instance;

void CollectReportUrlContants::Describe(TypeBuilder<CollectReportUrlContants>& type) {
    using C = CollectReportUrlContants;
    type.Field("collect_base_url", &C::collect_base_url, Script)
        .Field("collect_sdk_action_url", &C::collect_sdk_action_url, Script)
        .Field("collect_game_action_url", &C::collect_game_action_url, Script);
}

void SimpleSDKObject::Describe(TypeBuilder<SimpleSDKObject>& type) {
    using S = SimpleSDKObject;
    type.Base<Component>()
        .Property("ProductCode", &S::ProductCode, &S::SetProductCode, Script)
        .Property("PlatformFlag", &S::PlatformFlag, Script)
        .Property("SDKChannelCode", &S::SDKChannelCode, Script)
        .Property("ServerID", &S::ServerID, &S::SetServerID, Script)
        .Property("QrDomain", &S::QrDomain, Script)
        .Property("QrPlatformID", &S::QrPlatformID, Script)
        .Property("QrCodeCheck", &S::QrCodeCheck, Script)
        .Property("QrCodeCheckInterval", &S::QrCodeCheckInterval, Script)
        .Property("Passport", &S::Passport, &S::SetPassport, Script)
        .Property("UUID", &S::UUID, &S::SetUUID, Script)
        .Method("DoAssistantLogin", &S::DoAssistantLogin, Script)
        .Method("ShowPrivacy", &S::ShowPrivacy, Script)
        .Method("CheckOBB", &S::CheckOBB, Script);
}

void SimpleSDKObject::Initialize() {
    ZQ_LOG_INFO_CALL(Logger::Log("[SimpleSDKObject] DeviceID: " +
                                 EscapeUri(SystemInfo::deviceUniqueIdentifier())));
    if (s_Object) {
        return;
    }
    Ref<GameObject> object = GameObject::Create("SimpleSDKObject");
    object->AddComponent<SimpleSDKObject>();
    DontDestroyOnLoadRoot::Add(object.Get());
    s_Object = object.Get();
}

void SimpleSDKObject::DeInitialize() {
    if (GameObject* object = s_Object.TryGet()) {
        Object::Destroy(object);
    }
    s_Object = nullptr;
    s_Instance = nullptr;
}

SimpleSDKObject* SimpleSDKObject::Instance() {
    return s_Instance.TryGet();
}

void SimpleSDKObject::Awake() {
    s_Instance = this;
}

void SimpleSDKObject::OnDestroy() {
    if (s_Instance.TryGet() == this) {
        s_Instance = nullptr;
    }
}

void SimpleSDKObject::InitChannelParam(SimpleSDK& config) {
    _productCode = config.ProductCode;
    if (config.PCUseParamType != PCUseSDKType::QKPC) {
        std::string stored = SettingsStore::Instance().GetString(PrefKey("PARAMTYPE"),
                                                                 NameOf(config.PCUseParamType));
        for (PCUseSDKType kind :
             {PCUseSDKType::PC, PCUseSDKType::Android, PCUseSDKType::IOS, PCUseSDKType::QKPC}) {
            if (stored == NameOf(kind)) {
                // The QR kind is chosen in the build, never on the login panel.
                config.PCUseParamType = kind == PCUseSDKType::QKPC ? PCUseSDKType::PC : kind;
            }
        }
    }
    s_UseType = config.PCUseParamType;
    switch (s_UseType) {
    case PCUseSDKType::IOS:
        _SDKParam = config.paramIOS;
        break;
    case PCUseSDKType::Android:
        _SDKParam = config.paramAndroid;
        break;
    case PCUseSDKType::PC:
    case PCUseSDKType::QKPC:
        _SDKParam = config.paramPC;
        break;
    }
}

void SimpleSDKObject::CopySettings(const SimpleSDK& config) {
    SetProductCode(config.ProductCode);
    _domianlist = config.domainlist;
    _SDKChannelCode = config.SDKChannelCode;
    _md5Key = config.Key;
    _vqMD5Key = config.VQKey;
    _vqDomain = config.VQDomain;
    _sQrCodeEncryptionKey = config.QrCodeEncryptionKey;
    _qrCodeKey = config.QrCodeKey;
    _qrDomain = config.QrCodeDomain;
    _qrPlatformID = config.QrCodePlatformID;
    _qrCodeCheckInterval = config.QrCodeCheckInterval;
}

void SimpleSDKObject::SetPCParamType(std::string_view name) {
    // The choice is always stored, so that choosing another kind and then this run's again
    // leaves this run's kind for the next start.
    SettingsStore& settings = SettingsStore::Instance();
    settings.SetString(PrefKey("PARAMTYPE"), name);
    settings.Save();
    if (name != NameOf(s_UseType)) {
        SDKCommonResult result;
        result.code = SDKProxyEvent::CODE_SUCCESS;
        SDKProxyManager::Receive(SDKProxyEvent::SDK_LOGOUT, result);
    }
}

void SimpleSDKObject::StartInit(PCUseSDKType kind) {
    ZQ_LOG_INFO_CALL(
        Logger::Log("[SimpleSDKObject] StartInit  useType : " + std::string(NameOf(kind))));
    if (kind != PCUseSDKType::PC) {
        NotBuilt("StartInit", kind);
        return;
    }
    SDKCommonResult result;
    result.code = SDKProxyEvent::CODE_SUCCESS;
    SDKProxyManager::Receive(SDKProxyEvent::SDK_INIT, result);
}

void SimpleSDKObject::StartLogin(PCUseSDKType kind, bool isPelvLogin) {
    if (isPelvLogin) {
        SDKProxyManager::Receive(SDKProxyEvent::SDK_PELV, LocalLogin());
        return;
    }
    if (kind != PCUseSDKType::PC) {
        NotBuilt("StartLogin", kind);
        return;
    }
    SDKProxyManager::Receive(SDKProxyEvent::SDK_LOGIN, LocalLogin());
}

void SimpleSDKObject::StartRegister(PCUseSDKType kind) {
    if (kind != PCUseSDKType::PC) {
        NotBuilt("StartRegister", kind);
        return;
    }
    SDKProxyManager::Receive(SDKProxyEvent::SDK_LOGIN, LocalLogin());
}

void SimpleSDKObject::DoAssistantLogin() {
    AssistantLoginResultObj result;
    result.code = SDKProxyEvent::CODE_SUCCESS;
    SDKProxyManager::Receive(SDKProxyEvent::DO_ASSISTANT_LOGIN, result);
}

void SimpleSDKObject::ShowPrivacy() {
    PrivacyResultObject result;
    result.code = SDKProxyEvent::CODE_SUCCESS;
    SDKProxyManager::Receive(SDKProxyEvent::SDK_SHOW_PRIVACY_PAGE, result);
}

void SimpleSDKObject::CheckOBB() {
    StartRoutine(RunCheckOBB());
}

Routine SimpleSDKObject::RunCheckOBB() {
    for (int percent = 0; percent <= 100; percent += 5) {
        SDKCommonResult result;
        result.code = SDKProxyEvent::CODE_SUCCESS;
        result.obj.totalSize = "102400000";
        result.obj.currentSize = Format("{}", static_cast<int64_t>(percent) * 1024000);
        result.obj.speed = "1024000";
        result.obj.percent = Format("{}", percent);
        SDKProxyManager::Receive(SDKProxyEvent::SDK_CHECK_OBB, result);
        co_await NextFrame();
    }
}

void SimpleSDKObject::SetProductCode(std::string_view code) {
    if (code != _productCode) {
        _productCode = code;
    }
}

void SimpleSDKObject::SetSDKParam(std::string_view key, std::string_view value) {
    _SDKParams.Set(std::string(key), std::string(value));
}

std::string SimpleSDKObject::PrefKey(std::string_view name) {
    return std::string(PREFS_KEY) + _productCode + "." + std::string(name);
}

std::string SimpleSDKObject::Passport() {
    return SettingsStore::Instance().GetString(PrefKey("Passport"));
}

void SimpleSDKObject::SetPassport(std::string_view passport) {
    SettingsStore& settings = SettingsStore::Instance();
    settings.SetString(PrefKey("Passport"), passport);
    settings.Save();
}

std::string SimpleSDKObject::Password() {
    return CredentialStore::Get(PrefKey("Password")).value_or(std::string());
}

void SimpleSDKObject::SetPassword(std::string_view password) {
    CredentialStore::Set(PrefKey("Password"), password);
}

std::string SimpleSDKObject::UUID() {
    return SettingsStore::Instance().GetString(PrefKey("UUID"));
}

void SimpleSDKObject::SetUUID(std::string_view uuid) {
    SettingsStore& settings = SettingsStore::Instance();
    settings.SetString(PrefKey("UUID"), uuid);
    settings.Save();
}

// The panels' manager.

void StandaloneSDKManager::Describe(TypeBuilder<StandaloneSDKManager>& type) {
    using M = StandaloneSDKManager;
    type.Base<Component>()
        .Property("instance", &M::instance, Script)
        .Method("Initialized", &M::Initialized, Script)
        .Method("SendSDKProxyEvent", &M::SendSDKProxyEvent, Script)
        .Method("OpenBrowser", &M::OpenBrowser, Script)
        .Method("ShowErrorMsg", &M::ShowErrorMsg, Script)
        .Method("IsQRCodeLogin", &M::IsQRCodeLogin, Script)
        .Method("ShowLoginPanel", &M::ShowLoginPanel, Script)
        .Method("ReleaseLoginPanel", &M::ReleaseLoginPanel, Script)
        .Method("ReleasePayPanel", &M::ReleasePayPanel, Script);
}

StandaloneSDKManager* StandaloneSDKManager::instance() {
    if (StandaloneSDKManager* live = s_Instance.TryGet()) {
        return live;
    }
    for (int i = 0; i < SceneManager::sceneCount(); ++i) {
        Scene* scene = SceneManager::GetSceneAt(i);
        for (const Ref<GameObject>& root : scene->Roots()) {
            std::vector<Component*> found;
            root->GetComponentsInChildren(TypeOf<StandaloneSDKManager>(), true, found);
            if (!found.empty()) {
                s_Instance = static_cast<StandaloneSDKManager*>(found.front());
                return s_Instance.TryGet();
            }
        }
    }
    Ref<GameObject> object = GameObject::Create("StandaloneSDKManager");
    auto* manager = object->AddComponent<StandaloneSDKManager>();
    DontDestroyOnLoadRoot::Add(object.Get());
    s_Instance = manager;
    return manager;
}

void StandaloneSDKManager::Initialized() {
    if (m_IsInit) {
        return;
    }
    m_IsInit = true;
    SDKProxyManager::onMsgFromSDKProxy.Add({this, &StandaloneSDKManager::OnMsgFromSDKProxy});
}

void StandaloneSDKManager::OnDestroy() {
    if (m_IsInit) {
        SDKProxyManager::onMsgFromSDKProxy.Remove({this, &StandaloneSDKManager::OnMsgFromSDKProxy});
        m_IsInit = false;
    }
    ReleaseLoginPanel();
    ReleasePayPanel();
}

void StandaloneSDKManager::SendSDKProxyEvent(std::string_view eventName, std::string_view data) {
    JsonValue message = JsonValue::Object();
    message.Set("eventName", JsonValue(eventName));
    message.Set("eventData", JsonValue(data));
    SDKProxyManager::Send(message.Write());
}

void StandaloneSDKManager::OnMsgFromSDKProxy(std::string message) {
    try {
        JsonValue parsed = JsonValue::Parse(message, "SDK message");
        const JsonValue* name = parsed.IsObject() ? parsed.Find("eventName") : nullptr;
        const JsonValue* data = parsed.IsObject() ? parsed.Find("eventData") : nullptr;
        const JsonValue* code = data && data->IsObject() ? data->Find("code") : nullptr;
        if (name && name->IsString() && name->AsString() == SDKProxyEvent::SDK_LOGIN && code &&
            code->IsString() && code->AsString() == SDKProxyEvent::CODE_SUCCESS) {
            ReleaseLoginPanel();
        }
    } catch (const Error& error) {
        Logger::LogWarning("[StandaloneSDKManager] an SDK message that is not JSON: " +
                           error.Message());
    }
}

void StandaloneSDKManager::OpenBrowser(std::string_view url) {
    Application::OpenURL(url);
}

bool StandaloneSDKManager::IsQRCodeLogin() const {
    return SimpleSDKObject::UseType() == PCUseSDKType::QKPC;
}

void StandaloneSDKManager::ShowLoginPanel() {
    if (!m_LoginPanel) {
        std::string_view name = IsQRCodeLogin() ? QR_LOGIN_PANEL : LOGIN_PANEL;
        Ref<Object> asset = Resources::Load(name, &TypeOf<GameObject>());
        auto* panelTemplate = dynamic_cast<GameObject*>(asset.Get());
        if (!panelTemplate) {
            Logger::LogError("[StandaloneSDKManager] there is no built-in " + std::string(name));
            return;
        }
        Ref<Object> made = Instantiate(panelTemplate);
        auto* panel = dynamic_cast<GameObject*>(made.Get());
        DontDestroyOnLoadRoot::Add(panel);
        m_LoginPanel = panel;
    }
    m_LoginPanel->SetActive(true);
}

void StandaloneSDKManager::ReleaseLoginPanel() {
    if (GameObject* panel = m_LoginPanel.TryGet()) {
        Object::Destroy(panel);
    }
    m_LoginPanel = nullptr;
}

void StandaloneSDKManager::ReleasePayPanel() {
    if (GameObject* panel = m_PayPanel.TryGet()) {
        Object::Destroy(panel);
    }
    m_PayPanel = nullptr;
}

} // namespace Vantor
