/*
 * Turns milestones, patch progress, failures and interface events into JSON messages for the SDK
 * bridge. A caller gets a collection from CollectionManager, which makes it on first use, and the
 * constructor loads its switch from the settings store. Report drops the event if the switch is
 * off; otherwise it builds a record that BaseCollection::Send serialises and passes on. Some
 * collections are filled through setters before Report, so their fields are shared by all users of
 * that one instance. Configuration code reaches the same instances through
 * AnalyticsConfigServices.
 */
#include "shell/analytics/Collections.h"

#include <memory>

#include "engine/core/Format.h"
#include "engine/core/SettingsStore.h"
#include "engine/os/Application.h"
#include "engine/reflect/JsonValue.h"
#include "engine/reflect/TypeBuilder.h"
#include "shell/config/AppConfigManager.h"
#include "shell/config/ConfigServices.h"
#include "shell/config/ProxyEvent.h"
#include "shell/core/Logger.h"
#include "shell/sdk/SDKProxyManager.h"

namespace Vantor {
namespace {

template <const std::string_view* Value>
std::string_view Text() {
    return *Value;
}

template <const int* Value>
int Number() {
    return *Value;
}

// Record values are texts, so numbers are sent as strings: 101 becomes "101".
std::string Decimal(int value) {
    return Format("{}", value);
}

/// What the configuration code reaches through its seam: the SDK bridge and the collections.
class AnalyticsConfigServices final : public IConfigServices {
public:
    std::string GetSdkValue(std::string_view name) override {
        // Without a proxy the value reads as empty, so configuration code may ask before the
        // bridge is set up.
        return SDKProxyManager::Proxy() ? SDKProxyManager::Get(name) : std::string();
    }
    void ReportStartupStep(int eventId) override {
        // Goes through the collection's own Report, so the switch and the once-per-version check
        // apply here too.
        CollectionManager::StartupCollection()->Report(eventId);
    }
    void ReportException(int errorCode, std::string_view errorUrl,
                         std::string_view errorInfo) override {
        ExceptionCollection* collection = CollectionManager::ExceptionCollection();
        // Report takes its values from the instance, so all three must be set before the call.
        // They overwrite whatever a script had placed there.
        collection->SetErrorCode(errorCode);
        collection->SetErrorUrl(errorUrl);
        collection->SetErrorInfo(errorInfo);
        collection->Report();
    }
    void SetReportSwitches(bool start, bool patch, bool exception, bool pageEvent) override {
        // The start-up collection has no immediate effect: this call stores the value, but the
        // running instance keeps the switch it loaded. The other three follow at once. The
        // game-base and full-behaviour switches are not touched here.
        CollectionManager::StartupCollection()->SetSwitch(start);
        CollectionManager::PatchCollection()->SetSwitch(patch);
        CollectionManager::ExceptionCollection()->SetSwitch(exception);
        CollectionManager::PageEventCollection()->SetSwitch(pageEvent);
    }
};

} // namespace

// Constant tables.

void CollectionPrefKeys::Describe(TypeBuilder<CollectionPrefKeys>& type) {
    using K = CollectionPrefKeys;
    type.Property("prefs_switch_report_base", &Text<&K::prefs_switch_report_base>, Script)
        .Property("prefs_switch_report_startup", &Text<&K::prefs_switch_report_startup>, Script)
        .Property("prefs_switch_report_patch", &Text<&K::prefs_switch_report_patch>, Script)
        .Property("prefs_switch_report_exception", &Text<&K::prefs_switch_report_exception>, Script)
        .Property("prefs_switch_report_pageevent", &Text<&K::prefs_switch_report_pageevent>, Script)
        .Property("prefs_switch_report_behaviour_full",
                  &Text<&K::prefs_switch_report_behaviour_full>, Script)
        .Property("prefs_record_collection_step", &Text<&K::prefs_record_collection_step>, Script)
        .Property("prefs_record_game_active", &Text<&K::prefs_record_game_active>, Script);
}

void CollectionCodes::Describe(TypeBuilder<CollectionCodes>& type) {
    using C = CollectionCodes;
    type.Property("collect_active", &Number<&C::collect_active>, Script)
        .Property("collect_start", &Number<&C::collect_start>, Script)
        .Property("collect_login", &Number<&C::collect_login>, Script)
        .Property("collect_exception", &Number<&C::collect_exception>, Script)
        .Property("collect_custom", &Number<&C::collect_custom>, Script)
        .Property("collect_patch", &Number<&C::collect_patch>, Script)
        .Property("collect_process", &Number<&C::collect_process>, Script);
}

void PatchCollectionContants::Describe(TypeBuilder<PatchCollectionContants>& type) {
    using P = PatchCollectionContants;
    // The two groups overlap in value: 1 is type_event_patch as an event type, but
    // patch_download_start as a process state. The first belongs in EventType, the second in the
    // argument of Report.
    type.Property("type_event_patch", &Number<&P::type_event_patch>, Script)
        .Property("type_event_package", &Number<&P::type_event_package>, Script)
        .Property("patch_download_start", &Number<&P::patch_download_start>, Script)
        .Property("patch_download_status", &Number<&P::patch_download_status>, Script)
        .Property("patch_download_finsh", &Number<&P::patch_download_finsh>, Script)
        .Property("patch_check_success", &Number<&P::patch_check_success>, Script)
        .Property("patch_mount_success", &Number<&P::patch_mount_success>, Script)
        .Property("patch_breakpoint_start", &Number<&P::patch_breakpoint_start>, Script)
        .Property("patch_line_switch", &Number<&P::patch_line_switch>, Script)
        .Property("patch_download_retry", &Number<&P::patch_download_retry>, Script)
        .Property("patch_download_failed", &Number<&P::patch_download_failed>, Script)
        .Property("patch_check_failed", &Number<&P::patch_check_failed>, Script)
        .Property("patch_code_11", &Number<&P::patch_code_11>, Script)
        .Property("patch_code_12", &Number<&P::patch_code_12>, Script)
        .Property("patch_mount_failed", &Number<&P::patch_mount_failed>, Script);
}

// The base.

BaseCollection::BaseCollection(bool defaultSwitch, bool immediateEffect)
    : bSwitch(defaultSwitch)
    , bImmediateEffect(immediateEffect) {}

void BaseCollection::Describe(TypeBuilder<BaseCollection>& type) {
    // IsOpen is read-only and shows the running switch. For a collection without immediate effect
    // it can differ from the value just stored by SetSwitch.
    type.Base<Object>()
        .Method("SetSwitch", &BaseCollection::SetSwitch, Script)
        .Property("IsOpen", &BaseCollection::IsOpen, Script);
}

// Calls the virtual GetPrefKey, so it must run from the derived constructor's body; during the
// base constructor the derived override is not yet in place.
void BaseCollection::LoadSwitch(bool defaultSwitch) {
    SettingsStore& settings = SettingsStore::Instance();
    std::string_view key = GetPrefKey();
    // HasKey separates a switch stored as 0, which means off, from one never stored, which takes
    // the collection's default.
    bSwitch = settings.HasKey(key) ? settings.GetInt(key) != 0 : defaultSwitch;
}

void BaseCollection::SetSwitch(bool isOpen) {
    if (bImmediateEffect) {
        bSwitch = isOpen;
    }
    // Stored in both cases, so an instance made later starts with this value.
    SettingsStore::Instance().SetInt(GetPrefKey(), isOpen ? 1 : 0);
}

void BaseCollection::Send(std::string_view eventName, const CollectionRecord& data) {
    // One shared map reused by every send, as the event dictionary of the collections.
    static JsonValue sEventDict = JsonValue::Object();
    JsonValue eventData = JsonValue::Object();
    for (const auto& [key, value] : data) {
        // An absent value becomes JSON null, while an empty text stays an empty string; receivers
        // can tell the two apart.
        eventData.Set(key, value ? JsonValue(*value) : JsonValue(nullptr));
    }
    // Both entries are written on every send, so nothing from the previous event remains in the
    // shared map.
    sEventDict.Set("eventName", JsonValue(eventName));
    sEventDict.Set("eventData", std::move(eventData));
    std::string json;
    try {
        json = sEventDict.Write();
    } catch (const std::exception&) {
        // A throwing writer is reduced to an empty text, so one check below handles both kinds of
        // failure. The event is then logged and dropped, with no retry and no result for the
        // caller.
        json.clear();
    }
    if (json.empty()) {
        ZQ_LOG_ERROR_CALL(Logger::LogError("[CollectionManager] " + std::string(eventName) +
                                           " JSON Serialize error"));
        return;
    }
    ZQ_LOG_INFO_CALL(Logger::Log("[CollectionManager] " + json));
    SDKProxyManager::Send(json);
}

// Start-up steps.

StartupCollection::StartupCollection() : BaseCollection(true, false) {
    // The defaults are on and no immediate effect: SetSwitch changes only what the next instance
    // will load, for example after CollectionManager::Reset.
    LoadSwitch(true);
}

void StartupCollection::Describe(TypeBuilder<StartupCollection>& type) {
    type.Base<BaseCollection>().Method("Report", &StartupCollection::Report, Script);
}

std::string_view StartupCollection::GetPrefKey() const {
    return CollectionPrefKeys::prefs_switch_report_startup;
}

// Restores the ids sent by this application version. The stored text is the version followed by
// ids, all joined with bars: "1.2.0|5|7" gives the list 5, 7 when the running version is 1.2.0.
void StartupCollection::LoadRecorded() {
    // An empty list is put in place first, so that Report can read it on every path out of here
    // and does not load again.
    s_eventsRecorded.emplace();
    SettingsStore& settings = SettingsStore::Instance();
    std::string_view key = CollectionPrefKeys::prefs_record_collection_step;
    if (!settings.HasKey(key)) {
        return;
    }
    std::string stored = settings.GetString(key);
    ZQ_LOG_INFO_CALL(
        Logger::Log("[CollectionManager] StartupCollection Recorded Events:" + stored));
    std::vector<std::string> pieces;
    size_t start = 0;
    // The bound includes the size itself: for an empty text or one ending in a bar, the last pass
    // finds an empty piece, skips it and leaves the loop.
    while (start <= stored.size()) {
        size_t bar = stored.find('|', start);
        size_t end = bar == std::string::npos ? stored.size() : bar;
        if (end > start) {
            pieces.push_back(stored.substr(start, end - start));
        }
        if (bar == std::string::npos) {
            break;
        }
        start = bar + 1;
    }
    // A record of another version is ignored and the list stays empty, so every step may be sent
    // again after a version change. The old text is replaced at the next report that gets through.
    if (!pieces.empty() && pieces.front() == Application::version()) {
        s_eventsRecorded->assign(pieces.begin() + 1, pieces.end());
    }
}

void StartupCollection::Report(int eventId) {
    std::string id = Decimal(eventId);
    // A step skipped here is not recorded, so it can still be sent later in the same version once
    // the switch is on.
    if (!bSwitch) {
        ZQ_LOG_INFO_CALL(
            Logger::Log("[CollectionManager] StartupCollection switch off, report skipped:" + id));
        return;
    }
    // Loaded on the first report that passes the switch; later reports work from the list in
    // memory.
    if (!s_eventsRecorded) {
        LoadRecorded();
    }
    for (const std::string& sent : *s_eventsRecorded) {
        if (sent == id) {
            ZQ_LOG_INFO_CALL(Logger::Log(
                "[CollectionManager] StartupCollection already sended, report skipped:" + id));
            return;
        }
    }
    s_eventsRecorded->push_back(id);
    // The whole record is rebuilt from the list. With version 1.2.0, 5 already sent and 7 new, it
    // becomes "1.2.0|5|7", the form LoadRecorded splits.
    std::string record = Application::version();
    for (const std::string& sent : *s_eventsRecorded) {
        record += "|" + sent;
    }
    // The id counts as sent from here on, whatever the SDK does with the message.
    SettingsStore::Instance().SetString(CollectionPrefKeys::prefs_record_collection_step, record);
    Send(ProxyEvent::SDK_COLLECT_STARTUP, {{"eventId", id}});
}

// Game-base activity.

GameBaseCollection::GameBaseCollection() : BaseCollection(true, false) {
    LoadSwitch(true);
}

void GameBaseCollection::Describe(TypeBuilder<GameBaseCollection>& type) {
    type.Base<BaseCollection>().Method("Report", &GameBaseCollection::Report, Script);
}

std::string_view GameBaseCollection::GetPrefKey() const {
    return CollectionPrefKeys::prefs_switch_report_base;
}

// Sends the given type unchanged, except collect_active, which may be turned into collect_start by
// comparing the stored version with the running one.
void GameBaseCollection::Report(int collectType, std::string_view extra_param) {
    // Leaving before the version is stored keeps the comparison intact for the first report made
    // with the switch on.
    if (!bSwitch) {
        ZQ_LOG_INFO_CALL(Logger::Log("[CollectionManager] GameBaseCollection switch off, "
                                     "report skipped:" +
                                     Decimal(collectType)));
        return;
    }
    if (collectType == CollectionCodes::collect_active) {
        SettingsStore& settings = SettingsStore::Instance();
        // With nothing stored yet, "0.0.0" stands in as the last reported version.
        std::string stored =
            settings.GetString(CollectionPrefKeys::prefs_record_game_active, "0.0.0");
        // Only a result of -1 keeps 101 (collect_active); any other result sends 102
        // (collect_start) instead.
        if (AppConfigManager::CheckVersion(stored, Application::version()) != -1) {
            collectType = CollectionCodes::collect_start;
        }
        // Must follow the comparison, which needs the previous version. Types other than
        // collect_active leave the stored version alone.
        settings.SetString(CollectionPrefKeys::prefs_record_game_active, Application::version());
    }
    Send(ProxyEvent::SDK_COLLECT_GAMEBASE,
         {{"extra_param", std::string(extra_param)}, {"collectType", Decimal(collectType)}});
}

// Patch and package downloads.

PatchCollection::PatchCollection() : BaseCollection(false, true) {
    // Off unless the settings store says otherwise, but with immediate effect, so SetSwitch can
    // open the running instance.
    LoadSwitch(false);
}

void PatchCollection::Describe(TypeBuilder<PatchCollection>& type) {
    using P = PatchCollection;
    // Scripts describe the patch through these properties, then call Report once for each process
    // state.
    type.Base<BaseCollection>()
        .Property("EventType", &P::EventType, &P::SetEventType, Script)
        .Property("PatchId", &P::PatchId, &P::SetPatchId, Script)
        .Property("PatchUrl", &P::PatchUrl, &P::SetPatchUrl, Script)
        .Property("ExtraParam", &P::ExtraParam, &P::SetExtraParam, Script)
        .Method("Report", &P::Report, Script);
}

std::string_view PatchCollection::GetPrefKey() const {
    return CollectionPrefKeys::prefs_switch_report_patch;
}

void PatchCollection::Report(int processState) {
    // A skipped report clears nothing, so the extra parameter stays set for the next one.
    if (!bSwitch) {
        ZQ_LOG_INFO_CALL(
            Logger::Log("[CollectionManager] PatchCollection switch off, report skipped:" +
                        Decimal(processState)));
        return;
    }
    // The fields are plain strings, so an unset one is sent as an empty text rather than null, and
    // an unset event type as "0".
    Send(ProxyEvent::SDK_COLLECT_PATCH, {{"eventType", Decimal(s_event_type)},
                                         {"processState", Decimal(processState)},
                                         {"patchId", s_patch_id},
                                         {"url", s_url},
                                         {"extraParams", s_extra_param}});
    // The type, the patch and its address stay for the next report of the same patch.
    s_extra_param.clear();
}

// Failures.

ExceptionCollection::ExceptionCollection() : BaseCollection(true, true) {
    LoadSwitch(true);
}

void ExceptionCollection::Describe(TypeBuilder<ExceptionCollection>& type) {
    using E = ExceptionCollection;
    type.Base<BaseCollection>()
        .Property("ErrorCode", &E::ErrorCode, &E::SetErrorCode, Script)
        .Property("ErrorInfo", &E::ErrorInfo, &E::SetErrorInfo, Script)
        .Property("ErrorUrl", &E::ErrorUrl, &E::SetErrorUrl, Script)
        .Method("Report", &E::Report, Script);
}

std::string_view ExceptionCollection::GetPrefKey() const {
    return CollectionPrefKeys::prefs_switch_report_exception;
}

// Sends the failure described by the three fields and then clears them, so that a later failure
// cannot carry an old code, text or address. With the switch off they stay until they are
// overwritten or sent.
void ExceptionCollection::Report() {
    if (!bSwitch) {
        ZQ_LOG_INFO_CALL(
            Logger::Log("[CollectionManager] ExceptionCollection switch off, report skipped"));
        return;
    }
    Send(ProxyEvent::SDK_COLLECT_EXCEPTION, {{"errorCode", Decimal(s_errorcode)},
                                             {"errorInfo", s_errorinfo},
                                             {"errorUrl", s_errorurl}});
    s_errorcode = 0;
    s_errorinfo.clear();
    s_errorurl.clear();
}

// Page events.

PageEventCollection::PageEventCollection() : BaseCollection(false, true) {
    LoadSwitch(false);
}

void PageEventCollection::Describe(TypeBuilder<PageEventCollection>& type) {
    using P = PageEventCollection;
    type.Base<BaseCollection>()
        .Property("PageId", &P::PageId, &P::SetPageId, Script)
        .Property("ButtonId", &P::ButtonId, &P::SetButtonId, Script)
        .Property("ExtraParam", &P::ExtraParam, &P::SetExtraParam, Script)
        .Property("PPI", &P::PPI, &P::SetPPI, Script)
        .Property("Url", &P::Url, &P::SetUrl, Script)
        .Method("Report", &P::Report, Script);
}

std::string_view PageEventCollection::GetPrefKey() const {
    return CollectionPrefKeys::prefs_switch_report_pageevent;
}

// Sends the page, the button and the carried-over values. A field never set is absent and goes out
// as null.
void PageEventCollection::Report() {
    if (!bSwitch) {
        ZQ_LOG_INFO_CALL(
            Logger::Log("[CollectionManager] PageEventCollection switch off, report skipped"));
        return;
    }
    // Stored reports and their readers use the spelling "modleID".
    Send(ProxyEvent::SDK_COLLECT_PAGE, {{"modleID", std::string("game")},
                                        {"pagesID", s_pages_id},
                                        {"buttonID", s_button_id},
                                        {"extraParams", s_extra_param},
                                        {"ppi", s_ppi},
                                        {"au", s_au}});
    // Reset to an empty text, not to absent: a page id that was never set is null in the first
    // report, but "" in the next if still not set.
    s_pages_id = std::string();
    s_button_id = std::string();
}

// Full behaviour.

FullCollection::FullCollection() : BaseCollection(false, true) {
    LoadSwitch(false);
}

void FullCollection::Describe(TypeBuilder<FullCollection>& type) {
    using F = FullCollection;
    type.Base<BaseCollection>()
        .Property("ModuleId", &F::ModuleId, &F::SetModuleId, Script)
        .Property("PageId", &F::PageId, &F::SetPageId, Script)
        .Property("ButtonId", &F::ButtonId, &F::SetButtonId, Script)
        .Property("ExtraParam", &F::ExtraParam, &F::SetExtraParam, Script)
        .Method("Report", &F::Report, Script);
}

std::string_view FullCollection::GetPrefKey() const {
    return CollectionPrefKeys::prefs_switch_report_behaviour_full;
}

// Unlike the page events, nothing carries over here: all four fields are emptied after a send, so
// each event must set everything it needs.
void FullCollection::Report() {
    if (!bSwitch) {
        ZQ_LOG_INFO_CALL(
            Logger::Log("[CollectionManager] FullCollection switch off, report skipped"));
        return;
    }
    Send(ProxyEvent::SDK_COLLECT_FULL, {{"moduleId", s_module_id},
                                        {"pageId", s_page_id},
                                        {"buttonId", s_button_id},
                                        {"extraParams", s_extra_param}});
    // The fields now hold empty texts, so one left unset next time is sent as "" instead of null.
    s_module_id = s_page_id = s_button_id = s_extra_param = std::string();
}

// The holder.

Ref<GameBaseCollection> CollectionManager::m_GameBaseCollection;
// These references start out null; the accessors below fill them.
Ref<StartupCollection> CollectionManager::m_StartupCollection;
Ref<PatchCollection> CollectionManager::m_PatchCollection;
Ref<ExceptionCollection> CollectionManager::m_ExceptionCollection;
Ref<PageEventCollection> CollectionManager::m_PageEventCollection;
Ref<FullCollection> CollectionManager::m_FullCollection;

namespace {

// Makes the instance on first access, which is also when its switch is read from the settings
// store. The slot keeps the reference and callers get a plain pointer, so they should fetch it
// again after a Reset rather than hold on to it.
template <class T>
T* Lazy(Ref<T>& slot) {
    if (!slot) {
        slot = MakeRef<T>();
    }
    return slot.Get();
}

} // namespace

void CollectionManager::Describe(TypeBuilder<CollectionManager>& type) {
    using C = CollectionManager;
    // Reading one of these properties from a script runs the accessor, and so creates the
    // collection if it does not exist yet.
    type.Property("GameBaseCollection", &C::GameBaseCollection, Script)
        .Property("StartupCollection", &C::StartupCollection, Script)
        .Property("PatchCollection", &C::PatchCollection, Script)
        .Property("ExceptionCollection", &C::ExceptionCollection, Script)
        .Property("PageEventCollection", &C::PageEventCollection, Script)
        .Property("FullCollection", &C::FullCollection, Script);
}

GameBaseCollection* CollectionManager::GameBaseCollection() {
    return Lazy(m_GameBaseCollection);
}
StartupCollection* CollectionManager::StartupCollection() {
    return Lazy(m_StartupCollection);
}
PatchCollection* CollectionManager::PatchCollection() {
    return Lazy(m_PatchCollection);
}
ExceptionCollection* CollectionManager::ExceptionCollection() {
    return Lazy(m_ExceptionCollection);
}
PageEventCollection* CollectionManager::PageEventCollection() {
    return Lazy(m_PageEventCollection);
}
FullCollection* CollectionManager::FullCollection() {
    return Lazy(m_FullCollection);
}

// The installed object keeps no collection pointers; it asks the accessors on each call, so it
// goes on working after Reset.
void CollectionManager::InstallConfigServices() {
    IConfigServices::Install(std::make_shared<AnalyticsConfigServices>());
}

// Field values not yet sent are lost with the instances, while stored switches and records remain.
// A start-up or game-base switch changed earlier takes effect when the new instance loads it.
void CollectionManager::Reset() {
    m_GameBaseCollection = nullptr;
    m_StartupCollection = nullptr;
    m_PatchCollection = nullptr;
    m_ExceptionCollection = nullptr;
    m_PageEventCollection = nullptr;
    m_FullCollection = nullptr;
}

} // namespace Vantor
