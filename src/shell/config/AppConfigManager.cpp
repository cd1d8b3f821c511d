/*
 * Keeps the start-up state of the shell in static members and answers questions about it: which
 * configuration domain is in turn, what the client configuration allows, which version was
 * installed and where cached files lie. One component on a lasting game object does the work that
 * needs an instance, and the static entry points forward to it through ManagerFor. The derived
 * getters read m_clientCfg anew on each call, so they follow a newly loaded configuration at once
 * and fall back to fixed answers before the first load. AppConfig should be initialised first,
 * because the storage folder, the domains and the patch paths are taken from it. The extra
 * parameters are the exception among the derived values: InitExtParam parses them into a map that
 * stays as it is until the next call.
 */
#include "shell/config/AppConfigManager.h"

#include <exception>

#include "engine/asset/Resources.h"
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Number.h"
#include "engine/core/SettingsStore.h"
#include "engine/core/Text.h"
#include "engine/os/Application.h"
#include "engine/os/File.h"
#include "engine/os/NativeBridge.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "shell/config/AppConfig.h"
#include "shell/config/ConfigServices.h"
#include "shell/config/ShellSettings.h"
#include "shell/config/StartupContants.h"
#include "shell/config/SysModalLogic.h"
#include "shell/config/TimeUtil.h"
#include "shell/core/DontDestroyOnLoadRoot.h"
#include "shell/core/Logger.h"

namespace Vantor {

std::string AppConfigManager::SecretKeySeparator = "#";
std::string AppConfigManager::SecretKeySuffix = "vtr";

InterfaceRef<IClientConfigListener> AppConfigManager::m_ClientListener;
std::optional<ClientConfig> AppConfigManager::m_clientCfg;
std::optional<AgeConfig> AppConfigManager::m_ageCfg;
// Minus one means that no domain has been chosen yet; the first GetNextDomain raises it to 0, the
// head of the list.
int32_t AppConfigManager::m_DomainIndex = -1;
bool AppConfigManager::m_bUseSDK = false;
std::string AppConfigManager::m_sChannelCode;
std::string AppConfigManager::m_sCurrentPlatform;
bool AppConfigManager::m_bUseHttps = true;
bool AppConfigManager::m_bServerListUpdateSuccess = false;
std::string AppConfigManager::m_sCurVersion;
bool AppConfigManager::m_bFirstActivation = false;
bool AppConfigManager::m_bIsActivationDay = false;
std::string AppConfigManager::m_sResPatchPath;
std::string AppConfigManager::clientConfigJsonName = "cc.json";
std::string AppConfigManager::clientConfigPKGName = "cc.pkg";
bool AppConfigManager::m_bCoolBoot = true;
std::optional<OrderedMap<std::string, std::string>> AppConfigManager::m_dic_ext_param;
// Empty until InitHomePath has run, so the package paths built from it are bare file names before
// that.
std::string AppConfigManager::GameCacheHomePath;
std::vector<WriteData> AppConfigManager::m_toWriteList;
std::vector<WriteData> AppConfigManager::m_writingList;
int32_t AppConfigManager::m_recordTicks = 0;
Handle<GameObject> AppConfigManager::s_ManagerObject;

namespace {

/// The client configuration's value of a key, empty before any load.
const std::string& ConfigValue(std::string ClientConfig::*field) {
    // The empty string is static because the function returns a reference. Since an unloaded
    // configuration reads as empty text, a getter that tests != "0" starts as true and one that
    // tests == "1" starts as false.
    static const std::string none;
    return AppConfigManager::m_clientCfg ? (*AppConfigManager::m_clientCfg).*field : none;
}

std::string ProductCode() {
    // Empty while no AppConfig is loaded, so addresses and paths built from it lack that part
    // instead of failing.
    AppConfig* config = AppConfig::Instance();
    return config ? config->ProductCode() : std::string();
}

std::string PatchLocale() {
    AppConfig* config = AppConfig::Instance();
    return config ? config->PatchLocale() : std::string();
}

bool ListContains(std::string_view list, std::string_view item) {
    // Whole entries are compared, so "1.0" is not found in "1.0.1,1.0.2", as a plain substring
    // search would have it.
    for (const std::string& entry : Split(list, U',')) {
        if (entry == item) {
            return true;
        }
    }
    return false;
}

/// Compares the first `count` parts as numbers; 0 when a part is not one.
int32_t ComparePartsAsNumbers(const std::vector<std::string>& a, const std::vector<std::string>& b,
                              size_t count) {
    // The parts run from most to least significant and the first difference decides: "1.10.0"
    // against "1.9.0" gives 1, because 10 is greater than 9 as a number. A part that is not a
    // number matters only when everything before it is equal. Both lists must hold at least
    // `count` parts, since the indexing does not check; the callers test the sizes first.
    for (size_t i = 0; i < count; ++i) {
        std::optional<int64_t> left = TryParseInt64(a[i]);
        std::optional<int64_t> right = TryParseInt64(b[i]);
        if (!left || !right) {
            return 0;
        }
        if (*left != *right) {
            return *left > *right ? 1 : -1;
        }
    }
    return 0;
}

/// The internal files folder of the phone's current activity; absent with the failure logged.
std::optional<std::string> AndroidInternalFilesFolder() {
    NativeBridge& bridge = NativeBridge::Current();
    try {
        // Three calls in a chain, each made only when the one before it succeeded: the activity,
        // its files folder, then the folder's path. A later result left untouched therefore does
        // not hide where the chain broke.
        NativeCallResult activity =
            bridge.GetStatic("com.vantor.core.MainActivity", "currentActivity");
        NativeCallResult folder;
        if (activity.Succeeded()) {
            folder = bridge.Call(activity.value.AsObject(), "getFilesDir");
        }
        NativeCallResult path;
        if (folder.Succeeded()) {
            path = bridge.Call(folder.value.AsObject(), "getAbsolutePath");
        }
        // An empty path counts as a failure too, since the caller would otherwise build
        // "/gamecache/" at the root of the file system.
        if (!path.Succeeded() || path.value.AsString().empty()) {
            // Picks the earliest call that failed, as its error is the cause of the later gaps.
            const NativeCallResult& failed = !activity.Succeeded() ? activity
                                             : !folder.Succeeded() ? folder
                                                                   : path;
            // Caught just below, so a failed call and an exception from the bridge end the same
            // way, as one logged exception and an absent result.
            throw IOError("no internal files folder: " +
                          (failed.error.empty() ? std::string("no answer") : failed.error));
        }
        return path.value.AsString();
    } catch (const std::exception&) {
        Logger::LogException(std::current_exception());
        return std::nullopt;
    }
}

} // namespace

void Describe(TypeBuilder<ResNotifyMode>& type) {
    type.Value("Never", ResNotifyMode::Never)
        .Value("CarrierDataNetworkOnly", ResNotifyMode::CarrierDataNetworkOnly)
        .Value("LocalAreaNetworkOnly", ResNotifyMode::LocalAreaNetworkOnly)
        .Value("AnyNetworkType", ResNotifyMode::AnyNetworkType);
}

void Describe(TypeBuilder<ResNotifyType>& type) {
    type.Value("Never", ResNotifyType::Never)
        .Value("PackageOnly", ResNotifyType::PackageOnly)
        .Value("PatchOnly", ResNotifyType::PatchOnly)
        .Value("AnyAssetType", ResNotifyType::AnyAssetType);
}

void Describe(TypeBuilder<CGType>& type) {
    type.Value("Unshow", CGType::Unshow)
        .Value("BeforeBuiltin", CGType::BeforeBuiltin)
        .Value("PatchUpdate", CGType::PatchUpdate);
}

void WriteData::Describe(TypeBuilder<WriteData>& type) {
    type.Constructor<>()
        .Field("path", &WriteData::path, Script)
        .Field("bytes", &WriteData::bytes, Script)
        .Field("bWriting", &WriteData::bWriting, Script)
        .Field("callback", &WriteData::callback, Script);
}

// Lifecycle.

void AppConfigManager::Initialize() {
    // A second call reuses the existing object but still resets the domain and protocol choice
    // below and works out the folders again.
    if (!s_ManagerObject) {
        Ref<GameObject> object = GameObject::Create("AppConfigManager");
        object->AddComponent<AppConfigManager>();
        DontDestroyOnLoadRoot::Add(object.Get());
        s_ManagerObject = object.Get();
    }
    m_DomainIndex = -1;
    m_bUseHttps = true;
    InitHomePath();
    FlushWritesAtQuit();
}

void AppConfigManager::FlushWritesAtQuit() {
    // Writes already reported as accepted reach the disk at an orderly quit.
    static bool subscribed = [] {
        // The initialiser of a local static runs once in the process, so calling Initialize again,
        // also after Deinitialize, adds no second handler.
        Engine::quitting.Add(&AppConfigManager::FlushWrites);
        return true;
    }();
    (void)subscribed;
}

// Patches stay under the persistent data path on every platform; only the game cache folder can
// move to internal storage.
void AppConfigManager::InitHomePath() {
    SafeCreateDirectory(PatchesHomePath());
    // This is set before the Android branch so that a failed lookup of the internal folder leaves
    // a usable path. Without a loaded AppConfig the branch is skipped and this path stays too.
    GameCacheHomePath = Application::persistentDataPath() + "/gamecache/";
    AppConfig* config = AppConfig::Instance();
    // Only a phone has an internal files folder of its own.
    if (config && config->AndroidUseInternalStorage &&
        Application::platform() == RuntimePlatform::Android) {
        if (std::optional<std::string> folder = AndroidInternalFilesFolder()) {
            GameCacheHomePath = *folder + "/gamecache/";
        }
    }
    SafeCreateDirectory(GameCacheHomePath);
}

void AppConfigManager::Deinitialize() {
    if (GameObject* object = s_ManagerObject.TryGet()) {
        Object::Destroy(object);
    }
    // Clearing the handle makes Manager() return null at once, whether or not the object has gone
    // yet, and lets a later Initialize create a new one. The static state, such as the loaded
    // configuration, is left as it is.
    s_ManagerObject = nullptr;
}

AppConfigManager* AppConfigManager::Manager() {
    // The object may have been destroyed elsewhere, so it is looked up through TryGet on every
    // call and no component pointer is kept.
    GameObject* object = s_ManagerObject.TryGet();
    return object ? object->GetComponent<AppConfigManager>() : nullptr;
}

namespace {

/// The manager for a forwarding call; null, with an error, before `Initialize`.
AppConfigManager* ManagerFor(std::string_view operation) {
    // The operation's name goes into the message, so the log shows which entry point was called
    // too early; the call itself is then dropped.
    AppConfigManager* manager = AppConfigManager::Manager();
    if (!manager) {
        Logger::LogError("[AppConfigManager] " + std::string(operation) +
                         ": the manager is not initialised");
    }
    return manager;
}

} // namespace

void AppConfigManager::LoadRemoteClientConfig() {
    if (AppConfigManager* manager = ManagerFor("LoadRemoteClientConfig")) {
        manager->LoadRemoteClientCfg();
    }
}

void AppConfigManager::LoadLocalClientConfig() {
    if (AppConfigManager* manager = ManagerFor("LoadLocalClientConfig")) {
        manager->LoadLocalClientCfg();
    }
}

// Does nothing beyond the error when there is no manager, so the listener does not get
// OnShowBulletinEnd in that case.
void AppConfigManager::ShowBulletin() {
    if (AppConfigManager* manager = ManagerFor("ShowBulletin")) {
        manager->DoShowBulletin();
    }
}

void AppConfigManager::LoadAgeConfig() {
    if (AppConfigManager* manager = ManagerFor("LoadAgeConfig")) {
        manager->GetAgeConfig();
    }
}

// Domains and addresses.

std::string AppConfigManager::GetCurDomain() {
    AppConfig* config = AppConfig::Instance();
    // The index is tested for being negative before the cast, because -1 as size_t would be a huge
    // number. The upper test also covers an empty list.
    if (!config || m_DomainIndex < 0 ||
        static_cast<size_t>(m_DomainIndex) >= config->DomainList.size()) {
        return {};
    }
    return config->DomainList[static_cast<size_t>(m_DomainIndex)];
}

std::string AppConfigManager::GetNextDomain() {
    AppConfig* config = AppConfig::Instance();
    size_t count = config ? config->DomainList.size() : 0;
    // With two domains the index goes -1, 0, 1, 0 and so on, so the list is walked in a circle.
    // The caller has to count its attempts, as the wrap is not reported. With an empty list the
    // index rests at 0 and GetCurDomain answers with empty text.
    ++m_DomainIndex;
    if (static_cast<size_t>(m_DomainIndex) >= count) {
        m_DomainIndex = 0;
    }
    return GetCurDomain();
}

std::string AppConfigManager::FixProtocol(std::string_view strUrl) {
    if (strUrl.starts_with("https://")) {
        strUrl.remove_prefix(8);
    }
    if (strUrl.starts_with("http://")) {
        strUrl.remove_prefix(7);
    }
    return (m_bUseHttps ? "https://" : "http://") + std::string(strUrl);
}

// States derived from the client configuration.

ResNotifyMode AppConfigManager::GetResNotifyMode() {
    // Text that is no number, including the empty text before a load, gives Never.
    std::optional<int32_t> value = TryParseInt32(ConfigValue(&ClientConfig::res_notify_mode));
    return value ? static_cast<ResNotifyMode>(*value) : ResNotifyMode::Never;
}

ResNotifyType AppConfigManager::GetResNotifyType() {
    std::optional<int32_t> value = TryParseInt32(ConfigValue(&ClientConfig::res_notify_type));
    return value ? static_cast<ResNotifyType>(*value) : ResNotifyType::Never;
}

int32_t AppConfigManager::GetResNotifySize() {
    std::optional<int32_t> value = TryParseInt32(ConfigValue(&ClientConfig::res_notify_size));
    // A size beyond 2 GiB would wrap: it reads as the largest.
    if (!value) {
        // Tells "no size configured" apart from a configured 0.
        return -1;
    }
    // The configured number is multiplied by 1024 in 64 bits, so the product cannot overflow
    // before it is clamped: "512" gives 524288, and "2097152" would give 2147483648, one more than
    // an int32_t holds, and becomes 2147483647.
    int64_t bytes = int64_t{*value} * 1024;
    return static_cast<int32_t>(std::clamp<int64_t>(bytes, INT32_MIN, INT32_MAX));
}

bool AppConfigManager::GetIsAllowReportStart() {
    // Only an exact "0" switches the report off; a missing value leaves it on. The three getters
    // below follow the same rule.
    return ConfigValue(&ClientConfig::report_start) != "0";
}

bool AppConfigManager::GetIsAllowReportPatch() {
    return ConfigValue(&ClientConfig::report_patch) != "0";
}

bool AppConfigManager::GetIsAllowReportException() {
    return ConfigValue(&ClientConfig::report_exception) != "0";
}

bool AppConfigManager::GetIsAllowReportPageEvent() {
    return ConfigValue(&ClientConfig::report_page_event) != "0";
}

std::string AppConfigManager::GetAgeVersion() {
    return ConfigValue(&ClientConfig::age_version);
}

CGType AppConfigManager::GetCGType() {
    // A value that is no number gives Unshow.
    std::optional<int32_t> value = TryParseInt32(ConfigValue(&ClientConfig::cg_type));
    return value ? static_cast<CGType>(*value) : CGType::Unshow;
}

bool AppConfigManager::IsPreStatus() {
    // Only an exact "1" turns this on, so it is off until a configuration says otherwise.
    return ConfigValue(&ClientConfig::pre_status) == "1";
}

bool AppConfigManager::GetIsInReviewState() {
    // Both conditions must hold: the running version is in the list and the package's ad platform
    // is covered. The version is tested first, so the SDK is asked only for a listed version.
    return ListContains(ConfigValue(&ClientConfig::sh_version_list), Application::version()) &&
           GetADCodeIsInReview();
}

bool AppConfigManager::GetADCodeIsInReview() {
    const std::string& list = ConfigValue(&ClientConfig::sh_ad_list);
    // An empty list or "default" means that no platform is singled out, so the answer rests on the
    // version list alone.
    if (list.empty() || list == "default") {
        return true;
    }
    return ListContains(list, IConfigServices::Current().GetSdkValue("PkgAdPlatform"));
}

bool AppConfigManager::GetIsInCommendState() {
    // Unlike the review state, this depends on the version alone and does not look at the ad
    // platform.
    return ListContains(ConfigValue(&ClientConfig::tj_version_list), Application::version());
}

bool AppConfigManager::GetIsUseReviewUrl() {
    return ConfigValue(&ClientConfig::review_open_state) == "1";
}

bool AppConfigManager::GetIsMainLand() {
    // True unless the configuration holds an exact "0", so also before any load.
    return ConfigValue(&ClientConfig::mainland_status) != "0";
}

void AppConfigManager::UpdateReportSwitch() {
    // Passes on the values of this moment. After another configuration has been loaded this has to
    // be called again, or the services keep working with the old switches.
    IConfigServices::Current().SetReportSwitches(GetIsAllowReportStart(), GetIsAllowReportPatch(),
                                                 GetIsAllowReportException(),
                                                 GetIsAllowReportPageEvent());
}

// Install record and versions.

void AppConfigManager::SetFirstActivationStatus() {
    SettingsStore& settings = SettingsStore::Instance();
    // The default "0.0.0" stands for no record, so a first start of any other three-part version
    // differs from it and counts as an activation.
    std::string installed = settings.GetString("INSTALL_VERSION", "0.0.0");
    std::string today = Vantor::ToString(TimeUtil::GetTodayUnixTime());
    // Any difference counts, so an update and a return to an older version both start a new
    // activation: with "1.2.0" stored, "1.3.0" and "1.1.0" both pass. A version that is not made
    // of three parts compares as equal and leaves the record alone.
    if (CheckVersion(installed, Application::version()) != 0) {
        settings.SetString("INSTALL_VERSION", Application::version());
        settings.SetString("INSTALL_TIME", today);
        SaveShellSettings();
        // This holds until the next call: the version has just been stored, so a second call in
        // the same process takes the branch below and sets it to false.
        m_bFirstActivation = true;
        m_bIsActivationDay = true;
        return;
    }
    // A later start on the day of installation is therefore an activation day but no longer a
    // first activation. Both sides are text, and the default "0" matches no real day.
    m_bIsActivationDay = today == settings.GetString("INSTALL_TIME", "0");
    m_bFirstActivation = false;
}

int32_t AppConfigManager::CheckVersion(std::string_view version1, std::string_view version2) {
    std::vector<std::string> a = Split(version1, U'.');
    std::vector<std::string> b = Split(version2, U'.');
    // Zero means "equal" as well as "cannot be compared", so a caller cannot tell "1.2" against
    // "1.3.0" from two equal versions.
    if (a.size() != 3 || b.size() != 3) {
        return 0;
    }
    return ComparePartsAsNumbers(a, b, 3);
}

int32_t AppConfigManager::CheckIOSVersion(std::string_view version1, std::string_view version2) {
    std::vector<std::string> a = Split(version1, U'.');
    std::vector<std::string> b = Split(version2, U'.');
    // Only the first two parts count and further ones are ignored: "17.4.1" and "17.4" compare as
    // equal, while "16.7" against "17.0" gives -1.
    if (a.size() < 2 || b.size() < 2) {
        return 0;
    }
    return ComparePartsAsNumbers(a, b, 2);
}

// Extra parameters.

void AppConfigManager::InitExtParam() {
    // Starts from an empty map each time, so no parameters of an earlier configuration remain. It
    // must run after the client configuration is loaded; before that the map exists but is empty.
    m_dic_ext_param.emplace();
    for (const std::string& item :
         Split(ConfigValue(&ClientConfig::ext_param), U';', SplitOptions::RemoveEmptyEntries)) {
        std::vector<std::string> parts = Split(item, U':');
        // For "a:1;;b:2;c" the empty entry is dropped by the split, a and b are added, and "c" is
        // logged and skipped. A value cannot contain a colon itself, since the item then splits
        // into more than two parts.
        if (parts.size() != 2) {
            Log::Error("InitExtParam error: length not 2, str: " + item);
            continue;
        }
        m_dic_ext_param->TryAdd(parts[0], parts[1]);
    }
}

std::string AppConfigManager::GetExtParamValue(std::string_view key) {
    // An empty answer can mean that InitExtParam has not run, that the key is unknown or that its
    // value is empty.
    if (!m_dic_ext_param) {
        return {};
    }
    const std::string* value = m_dic_ext_param->Find(std::string(key));
    return value ? *value : std::string();
}

// Start bulletin.

void AppConfigManager::DoShowBulletin() {
    // Each run through this method notifies a present listener once: with OnShowBulletin when
    // there is a page to show, otherwise with OnShowBulletinEnd, so that start-up can go on
    // without one.
    auto end = [] {
        if (m_ClientListener) {
            m_ClientListener->OnShowBulletinEnd();
        }
    };
    // This test stands before the startup step is reported, so a skipped bulletin leaves no such
    // report.
    if (GetIsInReviewState() || GetIsInCommendState()) {
        Logger::Log("[AppConfigManager] Inreview, skip bulletin");
        end();
        return;
    }
    IConfigServices::Current().ReportStartupStep(StartupContants::before_show_bulletin);
    std::vector<std::string> dates = Split(ConfigValue(&ClientConfig::bulletin_date), U'_');
    // The value is a start and an end joined by "_". Any other number of parts, as with an empty
    // value, means that no bulletin is planned and gives no warning.
    if (dates.size() == 2) {
        std::optional<DateTime> start = DateTime::TryParse(dates[0]);
        std::optional<DateTime> finish = DateTime::TryParse(dates[1]);
        if (!start || !finish) {
            Logger::LogWarning("[AppConfigManager] bulletin_date does not parse: " +
                               ConfigValue(&ClientConfig::bulletin_date));
        } else {
            int64_t now = TimeUtil::GetCurUnixTime();
            // Both ends are exclusive, so the bulletin is not shown in the very second at which it
            // starts or ends.
            if (now > TimeUtil::ToUnixTime(*start) && now < TimeUtil::ToUnixTime(*finish)) {
                // The address is built from domain, product, locale and channel. The time in "v"
                // changes with the clock, so a page cached under an earlier address is not taken
                // for the current one.
                std::string address = FixProtocol(
                    ConfigValue(&ClientConfig::domain_dyn_conf) + "/GameConfig/" + ProductCode() +
                    "/bulletin/start/" +
                    (AppConfig::Instance() ? AppConfig::Instance()->Locale() : "") + "/" +
                    m_sChannelCode + ".html?v=" + Vantor::ToString(TimeUtil::GetCurUnixTime()));
                if (m_ClientListener) {
                    m_ClientListener->OnShowBulletin(address);
                }
                // Returns without calling end(), because the bulletin is only now being shown and
                // its end is not known here.
                return;
            }
        }
    }
    end();
}

// The system modal.

bool AppConfigManager::ShowModal(Transform* uiRoot, std::string_view content,
                                 std::string_view leftStr, std::string_view rightStr,
                                 Callback<void(bool)> clickCallback, bool showCancel) {
    // A caller without a root gets the shared system root; when the scene has none, nothing is
    // shown and the click callback is not called.
    if (!uiRoot) {
        GameObject* systemRoot = GameObject::Find("ScreenRoot/FlyMsgRoot/SystemRoot");
        if (!systemRoot) {
            return false;
        }
        uiRoot = systemRoot->transform();
    }
    // There is one modal at a time, found by its name. A second call while it exists fills the
    // same object with new texts and a new callback; it stays under its first parent, and `uiRoot`
    // has no effect then.
    GameObject* modal = GameObject::Find("SysModal");
    if (!modal) {
        Ref<Object> prefab = Resources::Load("sysmodal", &TypeOf<GameObject>());
        if (!prefab) {
            Logger::LogError("[AppConfigManager] ShowModal: no template \"sysmodal\"");
            return false;
        }
        Ref<Object> made = Instantiate(prefab.Get(), uiRoot, false);
        // The cast needs no check because the template was loaded as a GameObject and the clone
        // has the same type.
        modal = static_cast<GameObject*>(made.Get());
        // The name is what the search above relies on; under another name each call would add one
        // more modal.
        modal->name = "SysModal";
        modal->transform()->SetLocalPosition(Vector3(0, 0, 0));
    }
    // The callback is moved, so it belongs to the modal's logic from here on and must not be used
    // again in this method.
    if (auto* logic = modal->GetComponent<SysModalLogic>()) {
        logic->SetData(content, leftStr, rightStr, std::move(clickCallback), showCancel);
    }
    return true;
}

// Storage paths.

std::string AppConfigManager::PatchesHomePath() {
    // The folder paths in this group end with a slash, and the others append to them without
    // adding one.
    return Application::persistentDataPath() + "/patches/";
}

std::string AppConfigManager::PatchesCacheJsonPath() {
    // Lies beside the version folders, so it is shared by all application versions with the same
    // patch locale.
    return PatchesHomePath() + PatchLocale() + "_cache.json";
}

std::string AppConfigManager::PatchesJsonPath() {
    // Version and patch locale are both part of the path, so an updated application or another
    // locale starts with a folder of its own. Version 1.2.0 with locale "cn" gives
    // "patches/1.2.0/cn/Patches.json" under the persistent data path.
    return PatchesHomePath() + Application::version() + "/" + PatchLocale() + "/Patches.json";
}

std::string AppConfigManager::PatchesPath() {
    return PatchesHomePath() + Application::version() + "/" + PatchLocale() + "/patches/";
}

std::string AppConfigManager::PackagesPath() {
    return PatchesHomePath() + Application::version() + "/" + PatchLocale() + "/packages/";
}

std::string AppConfigManager::ServerlistZipPath() {
    // This and the two paths below follow GameCacheHomePath, so they may point into Android's
    // internal storage while the patches do not.
    return GameCacheHomePath + "server_list.pkg";
}

std::string AppConfigManager::AgePackPath() {
    return GameCacheHomePath + "age.pkg";
}

std::string AppConfigManager::ClientConfigZipPath() {
    return GameCacheHomePath + clientConfigPKGName;
}

const std::string& AppConfigManager::CurrentPlatform() {
    // An unset platform becomes "app" on the first read and keeps that value, so callers do not
    // get empty text.
    if (m_sCurrentPlatform.empty()) {
        m_sCurrentPlatform = "app";
    }
    return m_sCurrentPlatform;
}

} // namespace Vantor

namespace Vantor {

void AppConfigManager::Describe(TypeBuilder<AppConfigManager>& type) {
    using M = AppConfigManager;
    // The strings are the script-side names and often differ from the members, as "UseSDK" does
    // from m_bUseSDK, so renaming one breaks scripts. Operations that write, delete or copy files
    // carry the Unsafe flag, and a new one of that kind should carry it too. Defaults belongs to
    // the method right before it and makes the callback of SafeWriteFile optional. PatchesHomePath
    // has an empty setter, so an assignment is accepted without effect, while CurVersion has no
    // getter and is read through GetCurrentVersion.
    type.Base<Component>()
        // Lifecycle and the downloads.
        .Method("Initialize", &M::Initialize, Script)
        .Method("InitHomePath", &M::InitHomePath, Script)
        .Method("Deinitialize", &M::Deinitialize, Script)
        .Method("LoadRemoteClientConfig", &M::LoadRemoteClientConfig, Script)
        .Method("LoadLocalClientConfig", &M::LoadLocalClientConfig, Script)
        .Method("ShowBulletin", &M::ShowBulletin, Script)
        .Method("LoadAgeConfig", &M::LoadAgeConfig, Script)
        .Method("Decrypt", &M::Decrypt, Script)
        // Domains and addresses.
        .Method("GetCurDomain", &M::GetCurDomain, Script)
        .Method("FixProtocol", &M::FixProtocol, Script)
        .Method("IsUseHttps", &M::IsUseHttps, Script)
        .Property("UseHttps", &M::UseHttps, &M::SetUseHttps, Script)
        // Derived states.
        .Method("GetResNotifyMode", &M::GetResNotifyMode, Script)
        .Method("GetResNotifyType", &M::GetResNotifyType, Script)
        .Method("GetResNotifySize", &M::GetResNotifySize, Script)
        .Method("GetIsAllowReportStart", &M::GetIsAllowReportStart, Script)
        .Method("GetIsAllowReportPatch", &M::GetIsAllowReportPatch, Script)
        .Method("GetIsAllowReportException", &M::GetIsAllowReportException, Script)
        .Method("GetIsAllowReportPageEvent", &M::GetIsAllowReportPageEvent, Script)
        .Method("GetAgeVersion", &M::GetAgeVersion, Script)
        .Method("GetCGType", &M::GetCGType, Script)
        .Method("IsPreStatus", &M::IsPreStatus, Script)
        .Method("GetIsInReviewState", &M::GetIsInReviewState, Script)
        .Method("GetADCodeIsInReview", &M::GetADCodeIsInReview, Script)
        .Method("GetIsInCommendState", &M::GetIsInCommendState, Script)
        .Method("GetIsUseReviewUrl", &M::GetIsUseReviewUrl, Script)
        .Method("GetIsMainLand", &M::GetIsMainLand, Script)
        .Method("UpdateReportSwitch", &M::UpdateReportSwitch, Script)
        // Install record and versions.
        .Method("SetFirstActivationStatus", &M::SetFirstActivationStatus, Script)
        .Property("FirstActivation", &M::FirstActivation, Script)
        .Method("IsFirstActivationDay", &M::IsFirstActivationDay, Script)
        .Method("CheckVersion", &M::CheckVersion, Script)
        .Method("CheckIOSVersion", &M::CheckIOSVersion, Script)
        .Method("InitExtParam", &M::InitExtParam, Script)
        .Method("GetExtParamValue", &M::GetExtParamValue, Script)
        .Method("ShowModal", &M::ShowModal, Script)
        // Storage paths.
        .Property(
            "PatchesHomePath", &M::PatchesHomePath, +[](const std::string&) {}, Script)
        .Property("PatchesCacheJsonPath", &M::PatchesCacheJsonPath, Script)
        .Property("PatchesJsonPath", &M::PatchesJsonPath, Script)
        .Property("PatchesPath", &M::PatchesPath, Script)
        .Property("PackagesPath", &M::PackagesPath, Script)
        .Field("GameCacheHomePath", &M::GameCacheHomePath, Script | ReadOnly)
        .Property("ServerlistZipPath", &M::ServerlistZipPath, Script)
        .Property("AgePackPath", &M::AgePackPath, Script)
        .Property("ClientConfigZipPath", &M::ClientConfigZipPath, Script)
        // The file store.
        .Method("IsFileExists", &M::IsFileExists, Script)
        .Method("SafeReadFile", &M::SafeReadFile, Script)
        .Method("SafeWriteFile", &M::SafeWriteFile, Script | Unsafe)
        .Defaults(Callback<void()>())
        .Method("DoWriteFile", &M::DoWriteFile, Script | Unsafe)
        .Method("DoUpdate", &M::DoUpdate, Script | Unsafe)
        .Method("FlushWrites", &M::FlushWrites, Script | Unsafe)
        .Method("SafeCreateDirectory", &M::SafeCreateDirectory, Script | Unsafe)
        .Method("SafeDeleteDirectory", &M::SafeDeleteDirectory, Script | Unsafe)
        .Method("IsDirectoryExists", &M::IsDirectoryExists, Script)
        .Method("SafeDeleteFileInFolder", &M::SafeDeleteFileInFolder, Script | Unsafe)
        .Method("SafeDeleteFile", &M::SafeDeleteFile, Script | Unsafe)
        .Method("SafeCopyFile", &M::SafeCopyFile, Script | Unsafe)
        .Field("m_toWriteList", &M::m_toWriteList, Script)
        .Field("m_writingList", &M::m_writingList, Script)
        .Field("m_recordTicks", &M::m_recordTicks, Script)
        // Plain state.
        .Field("ClientListener", &M::m_ClientListener, Script)
        .Field("ClientConfig", &M::m_clientCfg, Script | ReadOnly)
        .Field("AgeConfig", &M::m_ageCfg, Script | ReadOnly)
        .Field("UseSDK", &M::m_bUseSDK, Script)
        .Field("ChannelCode", &M::m_sChannelCode, Script)
        .Property("CurrentPlatform", &M::CurrentPlatform, Script)
        .Property(
            "CurrentEnv", +[] { return CurrentEnv; }, Script)
        .Field("ResPatchPath", &M::m_sResPatchPath, Script)
        .Field("ServerListUpdateSuccess", &M::m_bServerListUpdateSuccess, Script)
        .Method(
            "IsServerListUpdateSuccess", +[] { return m_bServerListUpdateSuccess; }, Script)
        .Property(
            "CurVersion", nullptr, +[](const std::string& version) { m_sCurVersion = version; },
            Script)
        .Method("GetCurrentVersion", &M::GetCurrentVersion, Script)
        .Method("SetCoolBootStatus", &M::SetCoolBootStatus, Script)
        .Method("GetCoolBootStatus", &M::GetCoolBootStatus, Script);
}

// Scripts see the listener's callbacks under these names. DoShowBulletin raises the two bulletin
// callbacks, after checking that a listener is set.
void IClientConfigListener::Describe(TypeBuilder<IClientConfigListener>& type) {
    using L = IClientConfigListener;
    type.Method("OnLoadRemoteAppCfgFailed", &L::OnLoadRemoteAppCfgFailed, Script)
        .Method("OnLoadRemoteAppCfgSuccess", &L::OnLoadRemoteAppCfgSuccess, Script)
        .Method("OnShowBulletin", &L::OnShowBulletin, Script)
        .Method("OnShowBulletinEnd", &L::OnShowBulletinEnd, Script)
        .Method("OnLoadAgeCfgComplete", &L::OnLoadAgeCfgComplete, Script);
}

} // namespace Vantor
