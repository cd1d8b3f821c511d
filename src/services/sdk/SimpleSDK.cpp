/*
 * Answers the SDK bridge from one settings record when a machine has no native SDK.
 * `SimpleSDKConfig::Load` picks and copies the active record, and `InitializeHandler` then passes
 * its settings to the static state of `SimpleSDKObject`, which the queries and events below rely
 * on. `Get` looks first at values stored through `Set` and then computes an answer. `Send` unpacks
 * a JSON event and either raises the result at once through `SDKProxyManager::Receive` or hands
 * the work to `SimpleSDKObject`, the panel manager or the collect reports.
 */
#include "services/sdk/SimpleSDK.h"

#include <cstdlib>

#include "engine/asset/Resources.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/gfx/Screen.h"
#include "engine/os/Application.h"
#include "engine/os/NativeBridge.h"
#include "engine/os/SystemInfo.h"
#include "engine/reflect/JsonValue.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Instantiate.h"
#include "services/sdk/QrCodeMobileAppInfo.h"
#include "services/sdk/SimpleCollectReport.h"
#include "services/sdk/SimpleSDKObject.h"
#include "shell/config/AppConfigManager.h"
#include "shell/config/ProxyEvent.h"
#include "shell/core/Logger.h"
#include "shell/sdk/SDKProxyManager.h"
#include "shell/sdk/SDKRecords.h"

namespace Vantor {
namespace {

constexpr std::string_view kActivityClass = "com.vantor.core.MainActivity";

// A result that carries only the success code; callers fill in further fields where an event needs
// them.
SDKCommonResult Success() {
    SDKCommonResult result;
    result.code = SDKProxyEvent::CODE_SUCCESS;
    return result;
}

/// A native call on the way to the expansion-file paths; a failure is the caller's error.
NativeValue Require(NativeCallResult result, std::string_view what) {
    // A failed call with no error text is reported as "no native layer", so the message names a
    // cause in both cases.
    if (!result.Succeeded()) {
        throw NotSupportedError(Format("[SimpleSDK] {} is not available: {}", what,
                                       result.error.empty() ? "no native layer" : result.error));
    }
    return result.value;
}

/// obb folder + "/" + kind + "." + version code + "." + package name + ".obb".
std::string ObbPath(std::string_view kind) {
    // Each call needs the object that the one before it returned, and the first failure throws out
    // of here, so a half-built path is never returned. With the folder "/data/obb", the kind
    // "main", version code 12 and package "a.b", the result is "/data/obb/main.12.a.b.obb".
    NativeBridge& bridge = NativeBridge::Current();
    NativeObject activity =
        Require(bridge.GetStatic(kActivityClass, "currentActivity"), "the activity").AsObject();
    NativeObject folder = Require(bridge.Call(activity, "getObbDir"), "the obb folder").AsObject();
    std::string path =
        Require(bridge.Call(folder, "getAbsolutePath"), "the obb folder's path").AsString();
    std::string package =
        Require(bridge.Call(activity, "getPackageName"), "the package name").AsString();
    NativeObject manager =
        Require(bridge.Call(activity, "getPackageManager"), "the package manager").AsObject();
    NativeObject info =
        Require(bridge.Call(manager, "getPackageInfo", {package, 0}), "the package").AsObject();
    int64_t versionCode =
        Require(bridge.Call(info, "getLongVersionCode"), "the version code").AsInteger();
    return Format("{}/{}.{}.{}.obb", path, kind, versionCode, package);
}

} // namespace

void Describe(TypeBuilder<PCUseSDKType>& type) {
    type.Value("PC", PCUseSDKType::PC)
        .Value("Android", PCUseSDKType::Android)
        .Value("IOS", PCUseSDKType::IOS)
        .Value("QKPC", PCUseSDKType::QKPC);
}

// These names must stay equal to the ones registered above: `InitChannelParam` compares the stored
// choice with them, and `SetPCParamType` compares the requested name with the running kind's.
std::string_view NameOf(PCUseSDKType kind) {
    switch (kind) {
    case PCUseSDKType::PC:
        return "PC";
    case PCUseSDKType::Android:
        return "Android";
    case PCUseSDKType::IOS:
        return "IOS";
    case PCUseSDKType::QKPC:
        return "QKPC";
    }
    // Reached only by a value outside the enumeration, which then counts as `PC`.
    return "PC";
}

// `appKey` is the one field here without the `Script` flag; it is loaded with the record but not
// offered to scripts.
void SDKParam::Describe(TypeBuilder<SDKParam>& type) {
    type.Field("channelCode", &SDKParam::channelCode, Stored | Script)
        .Field("appID", &SDKParam::appID, Stored | Script)
        .Field("appKey", &SDKParam::appKey, Stored)
        .Field("platformFlag", &SDKParam::platformFlag, Stored | Script)
        .Field("ADCode", &SDKParam::ADCode, Stored | Script)
        .Field("patchPath", &SDKParam::patchPath, Stored | Script);
}

void SimpleSDK::Describe(TypeBuilder<SimpleSDK>& type) {
    using S = SimpleSDK;
    type.Base<Object>()
        .Field("ProductCode", &S::ProductCode, Stored | Script)
        .Field("ProductId", &S::ProductId, Stored | Script)
        .Field("paramAndroid", &S::paramAndroid, Stored)
        .Field("paramIOS", &S::paramIOS, Stored)
        .Field("paramPC", &S::paramPC, Stored)
        .Field("PCUseParamType", &S::PCUseParamType, Stored | Script)
        .Field("domainlist", &S::domainlist, Stored)
        .Field("SDKChannelCode", &S::SDKChannelCode, Stored)
        // The sign keys are stored, never shown to scripts.
        .Field("Key", &S::Key, Stored)
        .Field("VQKey", &S::VQKey, Stored)
        .Field("VQDomain", &S::VQDomain, Stored)
        .Field("QrCodeDomain", &S::QrCodeDomain, Stored)
        .Field("QrCodeKey", &S::QrCodeKey, Stored)
        .Field("QrCodeEncryptionKey", &S::QrCodeEncryptionKey, Stored)
        .Field("QrCodeCheckInterval", &S::QrCodeCheckInterval, Stored)
        .Field("QrCodePlatformID", &S::QrCodePlatformID, Stored)
        .Field("collectBaseUrl", &S::collectBaseUrl, Stored)
        .Field("collectSDKUrl", &S::collectSDKUrl, Stored)
        .Field("collectGameUrl", &S::collectGameUrl, Stored)
        .Field("sdkParams", &S::sdkParams, Stored)
        .Method("InitializeHandler", &S::InitializeHandler, Script)
        .Method("FinalizeHandler", &S::FinalizeHandler, Script)
        .Method("Get", &S::Get, Script)
        .Method("GetWithParam", &S::GetWithParam, Script)
        .Method("Set", &S::Set, Script)
        .Method("Send", &S::Send, Script)
        .Method("ShowLoginDialog", &S::ShowLoginDialog, Script)
        .Method("DisableLoginDialog", &S::DisableLoginDialog, Script)
        .Method("GetDeviceLanguage", &S::GetDeviceLanguage, Script);
}

// The order matters. `Initialize` creates the component that later events need. `InitChannelParam`
// then settles the kind of client and may write it back into this record, so "PCParamType" reports
// the kind in use and not the one set in the build. `CopySettings` comes last and clears the state
// of the previous start.
bool SimpleSDK::InitializeHandler() {
    SimpleSDKObject::Initialize();
    SimpleSDKObject::InitChannelParam(*this);
    SimpleSDKObject::CopySettings(*this);
    CollectReportUrlContants::collect_base_url = collectBaseUrl;
    CollectReportUrlContants::collect_sdk_action_url = collectSDKUrl;
    CollectReportUrlContants::collect_game_action_url = collectGameUrl;
    return true;
}

void SimpleSDK::FinalizeHandler() {
    SimpleSDKObject::DeInitialize();
}

// A value set earlier hides the computed one, even when it is empty, because the test is whether
// the key exists. After `Set("ProductCode", "x")`, this returns "x" whatever the field holds.
std::string SimpleSDK::Get(std::string_view key) {
    if (const std::string* value = sdkParams.Find(std::string(key))) {
        return *value;
    }
    return AnswerOf(key);
}

// Tries the fixed names first, then the parameters kept by `SimpleSDKObject`, and ends with an
// empty text. A caller therefore can't tell an unknown key from a known one whose value is empty.
std::string SimpleSDK::AnswerOf(std::string_view key) {
    const SDKParam& param = SimpleSDKObject::ChannelParam();
    PCUseSDKType kind = SimpleSDKObject::UseType();
    if (key == "ProductCode") {
        return ProductCode;
    }
    if (key == "DeviceLanguage") {
        return GetDeviceLanguage();
    }
    if (key == "ProductId" || key == "ProjectId") {
        return Format("{}", ProductId);
    }
    if (key == "ChannelCode") {
        return param.channelCode;
    }
    if (key == "ServerID") {
        return SimpleSDKObject::ServerID();
    }
    if (key == "AdCode") {
        return param.ADCode;
    }
    if (key == "PCParamType") {
        return std::string(NameOf(PCUseParamType));
    }
    // Both names give the same identifier, so callers of either see one device.
    if (key == "DeviceMac" || key == "DeviceID") {
        return SystemInfo::deviceUniqueIdentifier();
    }
    if (key == "DeviceModel") {
        return SystemInfo::deviceModel();
    }
    if (key == "SystemVersion") {
        return SystemInfo::operatingSystem();
    }
    if (key == "Passport") {
        return SimpleSDKObject::Passport();
    }
    if (key == "Password") {
        return SimpleSDKObject::Password();
    }
    // Width comes first, joined by an asterisk: a 1920 by 1080 screen gives "1920*1080".
    if (key == "resolution" || key == "Resolution") {
        return Format("{}*{}", Screen::width(), Screen::height());
    }
    if (key == "MD5") {
        return SimpleSDKObject::MD5Key();
    }
    if (key == "IsSimpleSDK" || key == "HasSelfPermissions") {
        return "1";
    }
    if (key == "OmCode") {
        return SimpleSDKObject::UUID();
    }
    // `ObbPath` throws where the native calls are not available, and nothing here catches it, so
    // the error reaches the caller of `Get`.
    if (key == "ObbPath") {
        std::string path = ObbPath("main");
        ZQ_LOG_INFO_CALL(Logger::Log("[SimpleSDK] ObbPath: " + path));
        return path;
    }
    if (key == "ObbPatchPath") {
        std::string path = ObbPath("patch");
        ZQ_LOG_INFO_CALL(Logger::Log("[SimpleSDK] ObbPatchPath: " + path));
        return path;
    }
    // `StandaloneSDKManager::IsQRCodeLogin` reads this answer through the bridge to choose between
    // the QR panels and the plain login panel.
    if (key == "QrCodeLoginSupport") {
        return kind == PCUseSDKType::QKPC ? "1" : "0";
    }
    if (key == "IsQrCodeLogin") {
        return QrCodeMobileAppInfo::isQrCodeLogin ? "1" : "0";
    }
    if (key == "MobileAppChannel") {
        return QrCodeMobileAppInfo::MobileAppChannel;
    }
    if (key == "MobileAppDevice") {
        // The phone's records end in this marker, with or without an IMEI before it.
        bool android = QrCodeMobileAppInfo::isQrCodeLogin && QrCodeMobileAppInfo::isAndroidLogin;
        // With both flags set and the IMEI "123" the answer is "123`1"; in every other case it is
        // "`1" alone.
        return (android ? QrCodeMobileAppInfo::MobileIMEI : std::string()) + "`1";
    }
    if (key == "GameInfo") {
        return QrCodeMobileAppInfo::MobileGameInfo;
    }
    if (key == "sendGameAreaData") {
        return SimpleSDKObject::AreaDataJson();
    }
    if (key == "SdkParamsAppId") {
        return param.appID;
    }
    if (key == "PatchPath") {
        return PatchPath();
    }
    if (key == "PkgAdPlatform") {
        return {};
    }
    // `Set` writes to this store as well, but the store belongs to `SimpleSDKObject` and not to
    // the record, so it can also hold parameters that were put there directly.
    if (const std::string* value = SimpleSDKObject::SDKParams().Find(std::string(key))) {
        return *value;
    }
    return {};
}

// Takes the path from `paramAndroid` whatever kind of client runs. Both directions are replaced,
// so a record written with either number works: "a/9901/b" becomes "a/9902/b" in the pre status
// and stays as it is otherwise. A path with neither number comes back unchanged.
std::string SimpleSDK::PatchPath() const {
    if (AppConfigManager::IsPreStatus()) {
        return Replace(paramAndroid.patchPath, "9901", "9902");
    }
    return Replace(paramAndroid.patchPath, "9902", "9901");
}

std::string SimpleSDK::GetWithParam(std::string_view, std::string_view) {
    return {};
}

// Every pair is kept in `sdkParams` first, so the next `Get` returns exactly what was set; the
// branches then pass it to the owner that acts on it. For "PCParamType" the two differ on purpose:
// `Get` answers the new choice, while this run keeps its kind until the next initialization.
void SimpleSDK::Set(std::string_view key, std::string_view value) {
    sdkParams.Set(std::string(key), std::string(value));
    if (key == "ServerID") {
        SimpleSDKObject::SetServerID(value);
    } else if (key == "Passport") {
        SimpleSDKObject::SetPassport(value);
    } else if (key == "Password") {
        SimpleSDKObject::SetPassword(value);
    } else if (key == "PCParamType") {
        SimpleSDKObject::SetPCParamType(value);
    } else {
        SimpleSDKObject::SetSDKParam(key, value);
    }
}

// Works in three steps: parse the envelope, unwrap the data, then dispatch on the event name. An
// envelope that is not JSON or has no text under "eventName" is logged and dropped, so the sender
// gets no exception and no result for it.
void SimpleSDK::Send(std::string_view json) {
    std::string eventName;
    JsonValue eventData;
    bool hasData = false;
    try {
        JsonValue message = JsonValue::Parse(json, "SDK event");
        const JsonValue* name = message.IsObject() ? message.Find("eventName") : nullptr;
        if (!name || !name->IsString()) {
            Logger::LogError("[SimpleSDK] an event without a name: " +
                             SDKProxyManager::MaskCredentials(json));
            return;
        }
        eventName = name->AsString();
        // `hasData` keeps a missing "eventData" apart from one that is present but null.
        if (const JsonValue* data = message.Find("eventData")) {
            eventData = *data;
            hasData = true;
        }
    } catch (const Error& error) {
        Logger::LogError("[SimpleSDK] an event that is not JSON: " + error.Message());
        return;
    }
    // Some senders pass the data as JSON text.
    if (hasData && eventData.IsString()) {
        // `StandaloneSDKManager::SendSDKProxyEvent` sends its data in this form. Text that doesn't
        // parse is plain text, not an error: `eventData` then stays the string it was, and the
        // branches below must check its type.
        try {
            eventData = JsonValue::Parse(eventData.AsString(), "SDK event data");
        } catch (const Error&) {
        }
    }
    using E = SDKProxyEvent;
    PCUseSDKType kind = SimpleSDKObject::UseType();
    // Accepted without a result; returning here keeps them from ending in the warning for unknown
    // events.
    if (eventName == E::SDK_SET_LANGUAGE || eventName == E::SDK_COLLECT_FULL) {
        return;
    }
    // The answer carries a different name from the request: closing the splash is reported as the
    // splash having finished.
    if (eventName == E::SDK_CLOSE_SPLASH) {
        SDKProxyManager::Receive(E::SDK_SPLASH_FINISHED, Success());
    } else if (eventName == E::SDK_INIT) {
        SimpleSDKObject::StartInit(kind);
    } else if (eventName == E::SDK_UPDATE || eventName == E::SDK_LOGOUT ||
               eventName == E::SDK_CHECK_REQUISITE_PERMISSIONS) {
        // There is nothing to wait for, so success goes back under the name of the request.
        SDKProxyManager::Receive(eventName, Success());
    } else if (eventName == E::SDK_LOGIN) {
        // `Initialized` subscribes the manager to SDK results and has to run before the panel can
        // start a login; without it a successful login would not close the panel. This event only
        // opens the panel, and `SDK_LOGIN_START` runs the login itself.
        StandaloneSDKManager* manager = StandaloneSDKManager::instance();
        manager->Initialized();
        manager->ShowLoginPanel();
    } else if (eventName == E::SDK_LOGIN_START) {
        SimpleSDKObject::StartLogin(kind, false);
    } else if (eventName == E::SDK_REGISTER) {
        SimpleSDKObject::StartRegister(kind);
    } else if (eventName == E::SDK_CHECK_OBB) {
        // The object exists between `InitializeHandler` and `FinalizeHandler`; outside that span
        // the event has no effect.
        if (SimpleSDKObject* object = SimpleSDKObject::Instance()) {
            object->CheckOBB();
        }
    } else if (eventName == E::SDK_COLLECT_STARTUP || eventName == E::SDK_COLLECT_PATCH ||
               eventName == E::SDK_COLLECT_EXCEPTION || eventName == E::SDK_COLLECT_PAGE ||
               eventName == E::SDK_COLLECT_GAMEBASE || eventName == E::SDK_COLLECT_UPDATEROLEINFO ||
               eventName == E::SDK_GAMECOLLECT) {
        // The pointer refers to a local of this call and must not be kept after `OnCollectEvent`
        // returns.
        SimpleCollectReport::OnCollectEvent(eventName, hasData ? &eventData : nullptr);
    } else if (eventName == E::SDK_PAY) {
        // An order without data is built from an empty object, so the order code doesn't need a
        // case for missing data.
        SimpleSDKObject::StartGetOrder(hasData ? eventData : JsonValue::Object());
    } else if (eventName == E::SDK_GAME_NETERROR) {
        StandaloneSDKManager::instance()->ReleasePayPanel();
    } else if (eventName == E::SDK_SHOW_PRIVACY_PAGE) {
        SimpleSDKObject::ShowPrivacy();
    } else if (eventName == E::SDK_OPEN_BROWSER) {
        // Data that is not an object, or an "openUrl" that is not text, opens nothing.
        const JsonValue* url =
            hasData && eventData.IsObject() ? eventData.Find("openUrl") : nullptr;
        if (url && url->IsString()) {
            Application::OpenURL(url->AsString());
        }
    } else if (eventName == E::SDK_CHECK_PERMISSION || eventName == E::SDK_REQUEST_PERMISSION) {
        SDKCommonResult result = Success();
        result.obj.status = "0";
        SDKProxyManager::Receive(eventName, result);
    } else if (eventName == E::SDK_GET_BIND_MOBILE) {
        SDKMobileResultObject result;
        result.code = E::CODE_SUCCESS;
        SDKProxyManager::Receive(eventName, result);
    } else {
        ZQ_LOG_WARNING_CALL(Logger::LogWarning("[SimpleSDK] skip " + eventName));
    }
}

namespace {
// A static inside the function is created on first use, so it is ready even when code that runs
// before `main` asks for it.
std::string& TesterLanguage() {
    static std::string language;
    return language;
}
} // namespace

void SimpleSDK::SetTesterLanguage(std::string posixLocale) {
    TesterLanguage() = std::move(posixLocale);
}

// The tester's language comes first, then the variables in the POSIX order of precedence; one that
// is set but empty counts as unset. The first one with a value decides, even if it maps to
// nothing: with LC_ALL=C and LANG=ko_KR.UTF-8 the answer is empty.
std::string SimpleSDK::GetDeviceLanguage() {
    if (!TesterLanguage().empty()) {
        return DeviceLanguageOf(TesterLanguage());
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) {
            return DeviceLanguageOf(value);
        }
    }
    return {};
}

std::string SimpleSDK::DeviceLanguageOf(std::string_view posixLocale) {
    // Cuts off the encoding and modifier, then the region. "ko_KR.UTF-8" becomes "ko_kr", then
    // "ko", and yields "ko-KR". Where no separator is found, `substr` keeps the whole text.
    std::string locale = ToLower(posixLocale.substr(0, posixLocale.find_first_of(".@")));
    std::string language = locale.substr(0, locale.find_first_of("_-"));
    if (language == "zh") {
        // Chinese is the one language whose region or script counts: "zh_TW" and "zh-Hant" give
        // "zh-Hant", while "zh_CN" and plain "zh" give "zh-Hans". The searched words are lower
        // case because `locale` already is.
        bool traditional =
            locale.find("tw") != std::string::npos || locale.find("hk") != std::string::npos ||
            locale.find("mo") != std::string::npos || locale.find("hant") != std::string::npos;
        return traditional ? "zh-Hant" : "zh-Hans";
    }
    static const std::pair<std::string_view, std::string_view> kNames[] = {
        {"en", "en-US"}, {"fr", "fr-FR"}, {"de", "de-DE"}, {"ja", "ja-JP"},
        {"ko", "ko-KR"}, {"th", "th-TH"}, {"vi", "vi-VN"},
    };
    // The region is ignored here, so "en_GB" also becomes "en-US". A language outside the table,
    // such as "es", gives an empty text.
    for (const auto& [code, name] : kNames) {
        if (language == code) {
            return std::string(name);
        }
    }
    return {};
}

void SimpleSDKConfig::Describe(TypeBuilder<SimpleSDKConfig>& type) {
    type.Base<DataAsset>()
        .Field("ActiveConfigIndex", &SimpleSDKConfig::ActiveConfigIndex, Stored)
        .Field("Configs", &SimpleSDKConfig::Configs, Stored)
        .Method("Load", &SimpleSDKConfig::Load, Script);
}

// Throws instead of returning null, so a caller that gets a result can use it unchecked. The copy
// matters because the run writes into the record: `InitChannelParam` may change its kind, and
// `Set` fills its `sdkParams`.
Ref<SimpleSDK> SimpleSDKConfig::Load() {
    Ref<Object> asset = Resources::Load(ASSET_NAME, &TypeOf<SimpleSDKConfig>());
    auto* config = dynamic_cast<SimpleSDKConfig*>(asset.Get());
    if (!config) {
        throw InvalidOperationError("[SimpleSDKConfig] there is no built-in \"simplesdk\"");
    }
    // The loaded asset stays as the designers set it; the run works on a copy.
    Ref<Object> copy = Instantiate(config);
    auto* own = dynamic_cast<SimpleSDKConfig*>(copy.Get());
    // An empty list fails here too, since index 0 is not below a size of 0.
    if (own->ActiveConfigIndex < 0 ||
        static_cast<size_t>(own->ActiveConfigIndex) >= own->Configs.size()) {
        throw IndexError(Format("[SimpleSDKConfig] ActiveConfigIndex {} outside the {} configs",
                                own->ActiveConfigIndex, own->Configs.size()));
    }
    Ref<SimpleSDK> active = own->Configs[static_cast<size_t>(own->ActiveConfigIndex)];
    if (!active) {
        throw InvalidOperationError("[SimpleSDKConfig] the active config is empty");
    }
    return active;
}

// Only registers the loader. The asset is read when the bridge calls it, so a missing or wrong
// asset throws then and not here.
void SimpleSDKConfig::InstallAsStandalone() {
    SDKProxyManager::SetStandaloneProxyLoader([] { return Ref<Object>(Load()); });
}

} // namespace Vantor
