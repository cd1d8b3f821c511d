/*
 * Holds the state of the standalone SDK and carries out its work, with `SimpleSDKObject` for
 * accounts and orders and `StandaloneSDKManager` for the login and pay panels. The settings are
 * static and are filled by `InitChannelParam` and then `CopySettings`, while routines run on the
 * component that `Initialize` creates. Requests branch on the kind of client, and results leave
 * through `SDKProxyManager::Receive`. The manager listens to those results, so a login started
 * from a panel comes back to close that panel or to show its error.
 */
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
#include "services/sdk/QrCodeMobileAppInfo.h"
#include "services/sdk/SimpleAppUpdateUI.h"
#include "services/sdk/SimpleLoginPanel.h"
#include "shell/config/AppConfig.h"
#include "shell/config/ProxyEvent.h"
#include "shell/core/DontDestroyOnLoadRoot.h"
#include "shell/core/Logger.h"
#include "shell/sdk/SDKProxyManager.h"
#include "shell/sdk/SDKRecords.h"

namespace Vantor {
namespace {

/// The percent-escaped form of a text, as addresses carry it.
std::string EscapeUri(std::string_view text) {
    // Works byte by byte, so a character of several UTF-8 bytes becomes several escapes: "a b"
    // gives "a%20b" and "é" gives "%C3%A9". The loop variable is unsigned so that bytes above 127
    // format as two hex digits and not as negative numbers.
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
    // Reads what was stored last, so new inputs must be stored before the login starts. An account
    // that was never stored gives empty texts and still counts as a success.
    SDKLoginResultObject result;
    result.code = SDKProxyEvent::CODE_SUCCESS;
    result.obj.pport = SimpleSDKObject::Passport();
    result.obj.pword = SimpleSDKObject::Password();
    result.obj.rzType = "2";
    return result;
}

} // namespace

// These handles are read through `TryGet`, which gives null once the object is gone, so callers
// test the result instead of assuming that the object is still there.
Handle<GameObject> SimpleSDKObject::s_Object;
Handle<SimpleSDKObject> SimpleSDKObject::s_Instance;
Handle<StandaloneSDKManager> StandaloneSDKManager::s_Instance;
Handle<GameObject> StandaloneSDKManager::m_loginPanel;
Handle<GameObject> StandaloneSDKManager::m_payPanel;

// The addresses are static and get their values in `SimpleSDK::InitializeHandler`, copied from the
// active record.
void CollectReportUrlContants::Describe(TypeBuilder<CollectReportUrlContants>& type) {
    using C = CollectReportUrlContants;
    type.Field("collect_base_url", &C::collect_base_url, Script)
        .Field("collect_sdk_action_url", &C::collect_sdk_action_url, Script)
        .Field("collect_game_action_url", &C::collect_game_action_url, Script);
}

// "PlatformFlag", "OrderInfo" and "DomainIndex" are registered with a getter only, so scripts can
// read them but not assign them.
void SimpleSDKObject::Describe(TypeBuilder<SimpleSDKObject>& type) {
    using S = SimpleSDKObject;
    type.Base<Component>()
        .Property("ProductCode", &S::ProductCode, &S::SetProductCode, Script)
        .Property("PlatformFlag", &S::PlatformFlag, Script)
        .Property("SDKChannelCode", &S::SDKChannelCode, &S::SetSDKChannelCode, Script)
        .Property("ServerID", &S::ServerID, &S::SetServerID, Script)
        .Property("QrDomain", &S::QrDomain, &S::SetQrDomain, Script)
        .Property("QrPlatformID", &S::QrPlatformID, &S::SetQrPlatformID, Script)
        .Property("QrCodeCheck", &S::QrCodeCheck, &S::SetQrCodeCheck, Script)
        .Property("QrCodeCheckInterval", &S::QrCodeCheckInterval, &S::SetQrCodeCheckInterval,
                  Script)
        .Property("Passport", &S::Passport, &S::SetPassport, Script)
        .Property("UUID", &S::UUID, &S::SetUUID, Script)
        .Property("DomainList", &S::DomainList, &S::SetDomainList, Script)
        .Property("MD5Key", &S::MD5Key, &S::SetMD5Key, Script)
        .Property("VQMD5Key", &S::VQMD5Key, &S::SetVQMD5Key, Script)
        .Property("VQDomain", &S::VQDomain, &S::SetVQDomain, Script)
        .Property("QrCodeEncryptionKey", &S::QrCodeEncryptionKey, &S::SetQrCodeEncryptionKey,
                  Script)
        .Property("QrCodeKey", &S::QrCodeKey, &S::SetQrCodeKey, Script)
        .Property("OrderInfo", &S::OrderInfoCopy, Script)
        .Property("ChannelParam", &S::ChannelParam, &S::SetChannelParam, Script)
        .Property("Password", &S::Password, &S::SetPassword, Script)
        .Property("DomainIndex", &S::DomainIndex, Script)
        .Field("m_qrCode", &S::m_qrCode, Script)
        .Method("StartInit", &S::StartInit, Script)
        .Method("StartLogin", &S::StartLogin, Script)
        .Method("StartRegister", &S::StartRegister, Script)
        .Method("StartTry", &S::StartTry, Script)
        .Method("DoLogout", &S::DoLogout, Script)
        .Method("CheckVersion", &S::CheckVersion, Script)
        .Method("SDKLogin", &S::SDKLogin, Script)
        .Method("SDKTry", &S::SDKTry, Script)
        .Method("SDKRegister", &S::SDKRegister, Script)
        .Method("StartDoPay", &S::StartDoPay, Script)
        .Method("QrCodeScanCheck", &S::QrCodeScanCheck, Script)
        .Method("QrCodePayCheck", &S::QrCodePayCheck, Script)
        .Method("CreateVQOrder", &S::CreateVQOrder, Script)
        .Method("CreateSDKOrder_Android", &S::CreateSDKOrder_Android, Script)
        .Method("CreateSDKOrder_iOS", &S::CreateSDKOrder_iOS, Script)
        .Method("QrCodeLogin", &S::QrCodeLogin, Script)
        .Method("QrCodeLoginCheck", &S::QrCodeLoginCheck, Script)
        .Method("StopQrCodeCheck", &S::StopQrCodeCheck, Script)
        .Method("CalcSign", &S::CalcSign, Script)
        .Method("GetNextDomain", &S::GetNextDomain, Script)
        .Method("GetCurDomain", &S::GetCurDomain, Script)
        .Method("DoAssistantLogin", &S::DoAssistantLogin, Script)
        .Method("ShowPrivacy", &S::ShowPrivacy, Script)
        .Method("CheckOBB", &S::CheckOBB, Script);
}

// A second call while the object is alive does nothing, so a repeated initialization doesn't
// create a second component. The object goes under the persistent root because its routines have
// to outlive a change of scene.
void SimpleSDKObject::Initialize() {
    if (s_Object) {
        return;
    }
    // The device identifier follows the player across accounts: it stays out of the shipped
    // log, which debug lines never reach.
    ZQ_LOG_DEBUG_CALL(Logger::LogDebug("[SimpleSDKObject] DeviceID: " +
                                       EscapeUri(SystemInfo::deviceUniqueIdentifier())));
    Ref<GameObject> object = GameObject::Create("SimpleSDKObject");
    object->AddComponent<SimpleSDKObject>();
    DontDestroyOnLoadRoot::Add(object.Get());
    s_Object = object.Get();
}

// Both handles are cleared here without waiting for `OnDestroy`, so `Initialize` can create a new
// object straight away, even if the old one is destroyed later.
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
    // An old component may be destroyed after a new one has registered itself; without this test
    // it would clear the handle of its successor.
    if (s_Instance.TryGet() == this) {
        s_Instance = nullptr;
    }
}

// Settles the kind of client for this run and selects its parameter set. The product code has to
// be set first because `PrefKey` builds the settings key from it. A stored choice replaces the
// build's kind: with `PC` in the build and "Android" stored, the run uses `Android`. A stored
// "QKPC" becomes `PC`, and an unknown name leaves the build's kind. A `QKPC` build doesn't look at
// the stored choice.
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
    // The result is kept twice, here for the event handling and in `config` for the "PCParamType"
    // query, and the two must agree.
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

// Runs after `InitChannelParam` at each initialization. Because the order is cleared, `StartDoPay`
// does nothing until `StartGetOrder` has made a new one.
void SimpleSDKObject::CopySettings(const SimpleSDK& config) {
    // A new start forgets what the services told the last one.
    _domainIndex = -1;
    _SDKCfg.reset();
    _areaData.reset();
    m_orderInfo.reset();
    _qrCodeCheck = false;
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
    // `s_UseType` is left alone, since the new kind only takes effect at the next
    // `InitChannelParam`. A logout is raised just when the choice differs from the running kind.
    // In a `PC` run, choosing "Android" stores it and logs out; choosing "PC" again stores that
    // and raises nothing.
    if (name != NameOf(s_UseType)) {
        SDKCommonResult result;
        result.code = SDKProxyEvent::CODE_SUCCESS;
        SDKProxyManager::Receive(SDKProxyEvent::SDK_LOGOUT, result);
    }
}

// `PC` reports success before this call returns. The other kinds answer later from a routine on
// the live component, so `Initialize` must have run before.
void SimpleSDKObject::StartInit(PCUseSDKType kind) {
    ZQ_LOG_INFO_CALL(
        Logger::Log("[SimpleSDKObject] StartInit  useType : " + std::string(NameOf(kind))));
    SimpleSDKObject* self = Instance();
    switch (kind) {
    case PCUseSDKType::PC:
        RaiseInit(true, "");
        return;
    case PCUseSDKType::QKPC:
        if (self) {
            self->CheckVersion();
        }
        return;
    case PCUseSDKType::Android:
    case PCUseSDKType::IOS:
        if (self) {
            self->StartRoutine(self->DoStartInitSDK());
        }
        return;
    }
}

void SimpleSDKObject::CheckVersion() {
    StartRoutine(DoCheckVersion());
}

// The Pelv login is handled ahead of the switch, so it works the same for every kind and needs no
// component. It answers under its own event name, which the panel manager accepts like a normal
// login.
void SimpleSDKObject::StartLogin(PCUseSDKType kind, bool isPelvLogin) {
    if (isPelvLogin) {
        SDKProxyManager::Receive(SDKProxyEvent::SDK_PELV, LocalLogin());
        return;
    }
    SimpleSDKObject* self = Instance();
    switch (kind) {
    case PCUseSDKType::PC:
        SDKProxyManager::Receive(SDKProxyEvent::SDK_LOGIN, LocalLogin());
        return;
    case PCUseSDKType::QKPC:
        if (self) {
            self->QrCodeLogin();
        }
        return;
    case PCUseSDKType::Android:
    case PCUseSDKType::IOS:
        if (self) {
            self->SDKLogin();
        }
        return;
    }
}

// A local registration is reported as a login, because the stored inputs already are the account;
// that result also closes the login panel.
void SimpleSDKObject::StartRegister(PCUseSDKType kind) {
    if (kind == PCUseSDKType::PC) {
        SDKProxyManager::Receive(SDKProxyEvent::SDK_LOGIN, LocalLogin());
    } else if (SimpleSDKObject* self = Instance()) {
        self->SDKRegister();
    }
}

void SimpleSDKObject::StartTry() {
    if (SimpleSDKObject* self = Instance()) {
        self->SDKTry();
    }
}

// Only raises the event. The stored passport and password are not touched here, so they are still
// there for the next login.
void SimpleSDKObject::DoLogout() {
    SDKCommonResult result;
    result.code = SDKProxyEvent::CODE_SUCCESS;
    SDKProxyManager::Receive(SDKProxyEvent::SDK_LOGOUT, result);
}

void SimpleSDKObject::StartGetOrder(const JsonValue& data) {
    if (!m_orderInfo) {
        m_orderInfo.emplace();
    }
    // The record is reused between orders, so it is reset before it is filled; otherwise a field
    // missing from the new data could keep the value of the previous order.
    m_orderInfo->Reset();
    m_orderInfo->SetOrderInfoByJsonData(data);
    if (SimpleSDKObject* self = Instance()) {
        self->CreateVQOrder();
    }
}

// Continues the order begun by `StartGetOrder` and does nothing when there is no order or no live
// component. `payID` is recorded only when the phone doesn't pay by scan; the scan path doesn't
// use it.
void SimpleSDKObject::StartDoPay(std::string_view payID) {
    SimpleSDKObject* self = Instance();
    if (!m_orderInfo || !self) {
        return;
    }
    if (QrCodeMobileAppInfo::PaysByScan()) {
        self->CreateSDKOrder_iOS();
    } else {
        m_orderInfo->payID = payID;
        self->CreateSDKOrder_Android();
    }
}

void SimpleSDKObject::ShowAppUpdateUI(const CheckVersionObject& version) {
    AppConfig* config = AppConfig::Instance();
    // The dialog is chosen by locale, as in "updateDialog_cn", which is also the name used when
    // there is no `AppConfig` yet.
    std::string name = "updateDialog_" + (config ? config->Locale() : std::string("cn"));
    Ref<Object> asset = Resources::Load(name, &TypeOf<GameObject>());
    auto* dialogTemplate = dynamic_cast<GameObject*>(asset.Get());
    if (!dialogTemplate) {
        // Without the dialog nobody could answer it: the start-up goes on.
        Logger::LogError("[SimpleSDKObject] there is no built-in " + name);
        RaiseInit(true, "");
        return;
    }
    Ref<Object> made = Instantiate(dialogTemplate);
    auto* dialog = dynamic_cast<GameObject*>(made.Get());
    auto* ui = dialog ? static_cast<SimpleAppUpdateUI*>(
                            dialog->GetComponentInChildren(TypeOf<SimpleAppUpdateUI>(), true))
                      : nullptr;
    // Treated like a missing template: the error is logged and init is reported as successful,
    // since no button could raise it later.
    if (!ui) {
        Logger::LogError("[SimpleSDKObject] " + name + " has no SimpleAppUpdateUI");
        RaiseInit(true, "");
        return;
    }
    // The init result is held back until the player answers, and the callback raises it for `NO`
    // only. An `isForceUpdate` of "1" gives the dialog with one button; any other text gives two.
    ui->Show(version.gv, version.forceUpdateUrl,
             version.isForceUpdate == "1" ? ShowStyle::ONEBUTTON : ShowStyle::TWOBUTTON,
             [](ShowResult answer) {
                 if (answer == ShowResult::NO) {
                     RaiseInit(true, "");
                 }
             });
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

// Plays a made-up progress without looking at any file. It sends 21 results, one per frame, from 0
// to 100 in steps of 5. The sizes are derived from the percentage: at 35 the current size is 35 *
// 1024000 = 35840000, and at 100 it reaches the total of 102400000.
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

// The code is part of every key from `PrefKey`, so changing it also changes which stored passport,
// password and UUID are read.
void SimpleSDKObject::SetProductCode(std::string_view code) {
    if (code != _productCode) {
        _productCode = code;
    }
}

void SimpleSDKObject::SetSDKParam(std::string_view key, std::string_view value) {
    _SDKParams.Set(std::string(key), std::string(value));
}

// Gives each product its own entries: for the product code "abc" and the name "UUID" the key is
// `PREFS_KEY` followed by "abc.UUID". The settings and the credential store use the same key,
// which lets `Passport` move a value from one to the other.
std::string SimpleSDKObject::PrefKey(std::string_view name) {
    return std::string(PREFS_KEY) + _productCode + "." + std::string(name);
}

// The passport is the login e-mail: it is kept beside the password in the credential store (in
// memory for the run where there is none), never in the settings file.
std::string SimpleSDKObject::Passport() {
    std::string key = PrefKey("Passport");
    if (std::optional<std::string> stored = CredentialStore::Get(key)) {
        return *stored;
    }
    // Earlier builds kept it in the settings in the clear: it moves over on first read.
    SettingsStore& settings = SettingsStore::Instance();
    // Tells an account that was never stored from an old entry; without an old entry nothing is
    // written.
    if (!settings.HasKey(key)) {
        return {};
    }
    std::string passport = settings.GetString(key);
    // The value is written to its new place before the old entry is deleted, so stopping between
    // the two steps leaves it stored twice and not lost.
    CredentialStore::Set(key, passport);
    settings.DeleteKey(key);
    settings.Save();
    return passport;
}

void SimpleSDKObject::SetPassport(std::string_view passport) {
    std::string key = PrefKey("Passport");
    CredentialStore::Set(key, passport);
    SettingsStore& settings = SettingsStore::Instance();
    // An entry left in the settings by an earlier build would otherwise stay there in the clear,
    // because `Passport` returns the credential first and would never reach the step that removes
    // it. The settings are saved only when something was deleted.
    if (settings.HasKey(key)) {
        settings.DeleteKey(key);
        settings.Save();
    }
}

// Unlike the passport, this has no fallback to the settings; a missing credential reads as an
// empty text.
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
    // Saved at once, so the value doesn't depend on a later save by other code.
    settings.Save();
}

// The panels' manager.

void StandaloneSDKManager::Describe(TypeBuilder<StandaloneSDKManager>& type) {
    using M = StandaloneSDKManager;
    // Reading "instance" from a script can have an effect, since the getter creates the manager
    // when none exists.
    type.Base<Component>()
        .Property("instance", &M::instance, Script)
        .Method("Initialized", &M::Initialized, Script)
        .Method("SendSDKProxyEvent", &M::SendSDKProxyEvent, Script)
        .Method("OpenBrowser", &M::OpenBrowser, Script)
        .Method("ShowErrorMsg", &M::ShowErrorMsg, Script)
        .Method("IsQRCodeLogin", &M::IsQRCodeLogin, Script)
        .Method("ShowLoginPanel", &M::ShowLoginPanel, Script)
        .Method("ReleaseLoginPanel", &M::ReleaseLoginPanel, Script)
        .Method("UpdateLoginMsg", &M::UpdateLoginMsg, Script)
        .Method("ShowPayPanel", &M::ShowPayPanel, Script)
        .Method("ReleasePayPanel", &M::ReleasePayPanel, Script)
        .Method("ShowPrivacyPage", &M::ShowPrivacyPage, Script)
        .Method("UpdateQrCode", &M::UpdateQrCode, Script)
        .Method("UpdateQrCodeTimeOut", &M::UpdateQrCodeTimeOut, Script)
        .Method("OnPaySucess", &M::OnPaySucess, Script)
        .Method("OnPayFailed", &M::OnPayFailed, Script)
        .Method("OnScanSucess", &M::OnScanSucess, Script)
        .Property("LoginPanel", &M::LoginPanel, Script)
        .Property("PayPanel", &M::PayPanel, Script);
}

// Looks in three places: the cached handle, then the roots of the loaded scenes, then a new object
// under the persistent root. The search comes before the creation so that a manager placed in a
// scene is used and not doubled. Callers use the result without a null check.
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

// `SimpleSDK::Send` calls this at each login request, so the flag has to keep the subscription
// single; a second one would handle each result twice.
void StandaloneSDKManager::Initialized() {
    if (m_IsInit) {
        return;
    }
    m_IsInit = true;
    SDKProxyManager::onMsgFromSDKProxy.Add({this, &StandaloneSDKManager::OnMsgFromSDKProxy});
}

void StandaloneSDKManager::OnDestroy() {
    if (m_IsInit) {
        // The pair of object and method must be the same as in `Initialized` for the entry to be
        // found. Were it left in place, the next SDK result would be delivered to a destroyed
        // manager.
        SDKProxyManager::onMsgFromSDKProxy.Remove({this, &StandaloneSDKManager::OnMsgFromSDKProxy});
        m_IsInit = false;
    }
    ReleaseLoginPanel();
    ReleasePayPanel();
}

// The data travels as a JSON string, not as a nested object; `SimpleSDK::Send` parses it again on
// arrival. The message goes through the bridge, so the sender doesn't depend on which proxy is
// installed.
void StandaloneSDKManager::SendSDKProxyEvent(std::string_view eventName, std::string_view data) {
    JsonValue message = JsonValue::Object();
    message.Set("eventName", JsonValue(eventName));
    message.Set("eventData", JsonValue(data));
    SDKProxyManager::Send(message.Write());
}

// Receives every SDK result and acts on the two login events only. Success releases the panel, and
// any other code leaves it open with the message, so the player can try again. `name` and `data`
// point into `parsed`, which has to live until the end of the method.
void StandaloneSDKManager::OnMsgFromSDKProxy(std::string message) {
    std::optional<JsonValue> parsed = SDKReplies::ParseObject(message, "an SDK message");
    const JsonValue* name = parsed ? parsed->Find("eventName") : nullptr;
    const JsonValue* data = parsed ? parsed->Find("eventData") : nullptr;
    if (!name || !data || !name->IsString()) {
        return;
    }
    if (name->AsString() != SDKProxyEvent::SDK_LOGIN &&
        name->AsString() != SDKProxyEvent::SDK_PELV) {
        return;
    }
    if (SDKReplies::TextOf(*data, "code") == SDKProxyEvent::CODE_SUCCESS) {
        ReleaseLoginPanel();
    } else {
        UpdateLoginMsg(SDKReplies::TextOf(*data, "msg"));
    }
}

void StandaloneSDKManager::OpenBrowser(std::string_view url) {
    Application::OpenURL(url);
}

// Asks through the bridge instead of reading the static state; `SimpleSDK` computes "1" for the
// `QKPC` kind alone.
bool StandaloneSDKManager::IsQRCodeLogin() const {
    return SDKProxyManager::Get("QrCodeLoginSupport") == "1";
}

namespace {

/// A kept instance of a built-in panel template under the persistent root; null, logged, when the
/// template is missing.
GameObject* MakePanel(std::string_view name) {
    Ref<Object> asset = Resources::Load(name, &TypeOf<GameObject>());
    auto* panelTemplate = dynamic_cast<GameObject*>(asset.Get());
    if (!panelTemplate) {
        Logger::LogError("[StandaloneSDKManager] there is no built-in " + std::string(name));
        return nullptr;
    }
    // The template is the shared asset, so the panel shown is an instance of it. Under the
    // persistent root it survives a change of scene and stays until one of the release methods
    // destroys it.
    Ref<Object> made = Instantiate(panelTemplate);
    auto* panel = dynamic_cast<GameObject*>(made.Get());
    DontDestroyOnLoadRoot::Add(panel);
    return panel;
}

} // namespace

void StandaloneSDKManager::ShowLoginPanel() {
    // A panel that still exists is shown again instead of being built twice. If the template was
    // missing, the handle stays empty and the next call tries again.
    if (!m_loginPanel) {
        m_loginPanel = MakePanel(IsQRCodeLogin() ? QR_LOGIN_PANEL : LOGIN_PANEL);
    }
    if (GameObject* panel = m_loginPanel.TryGet()) {
        panel->SetActive(true);
    }
}

// The code checks and the panel's requests are stopped before the panel is destroyed, so they
// don't go on for a panel that is gone. It is fine to call this with no panel open, as `OnDestroy`
// may do.
void StandaloneSDKManager::ReleaseLoginPanel() {
    SimpleSDKObject::SetQrCodeCheck(false);
    SimpleSDKObject::StopPanelRequests(true);
    if (GameObject* panel = m_loginPanel.TryGet()) {
        Object::Destroy(panel);
    }
    m_loginPanel = nullptr;
}

void StandaloneSDKManager::UpdateLoginMsg(std::string_view text) {
    GameObject* panel = m_loginPanel.TryGet();
    if (!panel) {
        return;
    }
    // The text is shown only if the open panel contains a `SimpleLoginPanel`; otherwise it is
    // dropped.
    if (auto* login = static_cast<SimpleLoginPanel*>(
            panel->GetComponentInChildren(TypeOf<SimpleLoginPanel>(), true))) {
        login->ShowErrorMsg(text);
    }
}

// Does nothing for kinds without QR login. The template is chosen when the panel is made, so an
// open panel keeps its form until `ReleasePayPanel`, even if the way of paying changes in the
// meantime.
void StandaloneSDKManager::ShowPayPanel() {
    if (!IsQRCodeLogin()) {
        return;
    }
    if (!m_payPanel) {
        m_payPanel =
            MakePanel(QrCodeMobileAppInfo::PaysByScan() ? PAY_PANEL_SCAN : PAY_PANEL_ANDROID);
    }
    if (GameObject* panel = m_payPanel.TryGet()) {
        panel->SetActive(true);
    }
}

// Also called when the game reports a network error, whether or not a panel is open. The check
// flag is the one the login panel uses, so releasing either panel turns off the checks of both.
void StandaloneSDKManager::ReleasePayPanel() {
    SimpleSDKObject::SetQrCodeCheck(false);
    SimpleSDKObject::StopPanelRequests(false);
    if (GameObject* panel = m_payPanel.TryGet()) {
        Object::Destroy(panel);
    }
    m_payPanel = nullptr;
}

void StandaloneSDKManager::ShowPrivacyPage() {
    SimpleSDKObject::ShowPrivacy();
}

// `IQrCodePanel` is an interface that differing panel components can implement, so the search
// collects the components and casts each in turn. The first match is returned; a null panel or one
// without a match gives null, and the callers below then do nothing.
IQrCodePanel* StandaloneSDKManager::PanelOf(GameObject* panel) {
    if (!panel) {
        return nullptr;
    }
    std::vector<Component*> found;
    panel->GetComponentsInChildren(TypeOf<Component>(), true, found);
    for (Component* component : found) {
        if (auto* qr = dynamic_cast<IQrCodePanel*>(component)) {
            return qr;
        }
    }
    return nullptr;
}

void StandaloneSDKManager::UpdateQrCode(std::string_view code) {
    // A login panel that is still open takes the codes before the pay panel does.
    GameObject* panel = m_loginPanel ? m_loginPanel.TryGet() : m_payPanel.TryGet();
    // With neither panel open, `PanelOf` gets null and the code is dropped.
    if (IQrCodePanel* qr = PanelOf(panel)) {
        qr->OnQrCodeRefresh(std::string(code));
    }
}

void StandaloneSDKManager::UpdateQrCodeTimeOut() {
    // Must choose the panel in the same way as `UpdateQrCode`, so that the timeout reaches the
    // panel that showed the code.
    GameObject* panel = m_loginPanel ? m_loginPanel.TryGet() : m_payPanel.TryGet();
    if (IQrCodePanel* qr = PanelOf(panel)) {
        qr->OnQrCodeTimeOut();
    }
}

// Payment results go to the pay panel alone, even while a login panel is open.
void StandaloneSDKManager::OnPaySucess() {
    if (IQrCodePanel* qr = PanelOf(m_payPanel.TryGet())) {
        qr->OnPaySucess();
    }
}

void StandaloneSDKManager::OnPayFailed() {
    if (IQrCodePanel* qr = PanelOf(m_payPanel.TryGet())) {
        qr->OnPayFailed();
    }
}

// Goes to the pay panel too, unlike the code and timeout updates, which prefer an open login
// panel.
void StandaloneSDKManager::OnScanSucess() {
    if (IQrCodePanel* qr = PanelOf(m_payPanel.TryGet())) {
        qr->OnScanSucess();
    }
}

} // namespace Vantor
