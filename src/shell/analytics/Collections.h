#pragma once

// The analytics event collections: application milestones and failures turned into SDK events.
// Each collection has an on/off switch kept in the settings store; a report builds a flat record
// of named texts, logs it and sends it at once through the SDK bridge, or drops it.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/reflect/Object.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

/// The settings keys of the collections' switches and records.
struct CollectionPrefKeys {
    static void Describe(TypeBuilder<CollectionPrefKeys>& type);

    static constexpr std::string_view prefs_switch_report_base = "prefs_switch_report_base";
    static constexpr std::string_view prefs_switch_report_startup = "prefs_switch_report_startup";
    static constexpr std::string_view prefs_switch_report_patch = "prefs_switch_report_patch";
    static constexpr std::string_view prefs_switch_report_exception =
        "prefs_switch_report_exception";
    static constexpr std::string_view prefs_switch_report_pageevent =
        "prefs_switch_report_pageevent";
    static constexpr std::string_view prefs_switch_report_behaviour_full =
        "prefs_switch_report_behaviour_full";
    /// The start-up events already sent in this application version.
    static constexpr std::string_view prefs_record_collection_step = "prefs_record_collection_step";
    /// The application version of the last activity report.
    static constexpr std::string_view prefs_record_game_active = "prefs_record_game_active";
};

/// The collect types of the game-base collection.
struct CollectionCodes {
    static void Describe(TypeBuilder<CollectionCodes>& type);

    static constexpr int collect_active = 101;
    static constexpr int collect_start = 102;
    static constexpr int collect_login = 103;
    static constexpr int collect_exception = 201;
    static constexpr int collect_custom = 202;
    static constexpr int collect_patch = 301;
    static constexpr int collect_process = 302;
};

/// The event types and process states of the patch collection.
struct PatchCollectionContants {
    static void Describe(TypeBuilder<PatchCollectionContants>& type);

    static constexpr int type_event_patch = 1;
    static constexpr int type_event_package = 2;
    static constexpr int patch_download_start = 1;
    static constexpr int patch_download_status = 2;
    static constexpr int patch_download_finsh = 3;
    static constexpr int patch_check_success = 4;
    static constexpr int patch_mount_success = 5;
    static constexpr int patch_breakpoint_start = 6;
    static constexpr int patch_line_switch = 7;
    static constexpr int patch_download_retry = 8;
    static constexpr int patch_download_failed = 9;
    static constexpr int patch_check_failed = 10;
    static constexpr int patch_code_11 = 11;
    static constexpr int patch_code_12 = 12;
    static constexpr int patch_mount_failed = 13;
};

/// One record value: absent (sent as JSON null) or a text.
using CollectionValue = std::optional<std::string>;
/// A record: named values in the order they are sent.
using CollectionRecord = std::vector<std::pair<std::string, CollectionValue>>;

/// What every collection shares: the switch and the sending.
class BaseCollection : public Object {
public:
    static void Describe(TypeBuilder<BaseCollection>& type);

    /// Stores the switch; the running instance follows it at once only with immediate effect.
    void SetSwitch(bool isOpen);
    bool IsOpen() const noexcept { return bSwitch; }

    /// The settings key of the switch.
    virtual std::string_view GetPrefKey() const = 0;

protected:
    BaseCollection(bool defaultSwitch, bool immediateEffect);
    /// Reads the switch from the settings store; called by each collection's constructor.
    void LoadSwitch(bool defaultSwitch);
    /// Wraps the record with the event name, logs it and passes it to the SDK bridge.
    static void Send(std::string_view eventName, const CollectionRecord& data);

    bool bSwitch = false;
    bool bImmediateEffect = false;
};

/// Start-up steps, each sent at most once per application version.
class StartupCollection final : public BaseCollection {
public:
    static void Describe(TypeBuilder<StartupCollection>& type);
    StartupCollection();
    std::string_view GetPrefKey() const override;
    void Report(int eventId);

private:
    void LoadRecorded();
    std::optional<std::vector<std::string>> s_eventsRecorded;
};

/// Game-base activity: first start of a version, later starts, logins and the scripts' own.
class GameBaseCollection final : public BaseCollection {
public:
    static void Describe(TypeBuilder<GameBaseCollection>& type);
    GameBaseCollection();
    std::string_view GetPrefKey() const override;
    void Report(int collectType, std::string_view extra_param);
};

/// Patch and package downloads.
class PatchCollection final : public BaseCollection {
public:
    static void Describe(TypeBuilder<PatchCollection>& type);
    PatchCollection();
    std::string_view GetPrefKey() const override;
    void Report(int processState);

    void SetEventType(int value) { s_event_type = value; }
    void SetPatchId(std::string_view value) { s_patch_id = value; }
    void SetPatchUrl(std::string_view value) { s_url = value; }
    void SetExtraParam(std::string_view value) { s_extra_param = value; }
    int EventType() const noexcept { return s_event_type; }
    const std::string& PatchId() const noexcept { return s_patch_id; }
    const std::string& PatchUrl() const noexcept { return s_url; }
    const std::string& ExtraParam() const noexcept { return s_extra_param; }

private:
    int s_event_type = 0;
    std::string s_patch_id;
    std::string s_url;
    std::string s_extra_param;
};

/// Network and configuration failures, with an `ExceptionErrorCodes` value.
class ExceptionCollection final : public BaseCollection {
public:
    static void Describe(TypeBuilder<ExceptionCollection>& type);
    ExceptionCollection();
    std::string_view GetPrefKey() const override;
    void Report();

    void SetErrorCode(int value) { s_errorcode = value; }
    void SetErrorInfo(std::string_view value) { s_errorinfo = value; }
    void SetErrorUrl(std::string_view value) { s_errorurl = value; }
    int ErrorCode() const noexcept { return s_errorcode; }
    const std::string& ErrorInfo() const noexcept { return s_errorinfo; }
    const std::string& ErrorUrl() const noexcept { return s_errorurl; }

private:
    int s_errorcode = 0;
    std::string s_errorinfo;
    std::string s_errorurl;
};

/// Page events of the interface. The three extra values carry over from report to report.
class PageEventCollection final : public BaseCollection {
public:
    static void Describe(TypeBuilder<PageEventCollection>& type);
    PageEventCollection();
    std::string_view GetPrefKey() const override;
    void Report();

    void SetPageId(CollectionValue value) { s_pages_id = std::move(value); }
    void SetButtonId(CollectionValue value) { s_button_id = std::move(value); }
    void SetExtraParam(CollectionValue value) { s_extra_param = std::move(value); }
    void SetPPI(CollectionValue value) { s_ppi = std::move(value); }
    void SetUrl(CollectionValue value) { s_au = std::move(value); }
    const CollectionValue& PageId() const noexcept { return s_pages_id; }
    const CollectionValue& ButtonId() const noexcept { return s_button_id; }
    const CollectionValue& ExtraParam() const noexcept { return s_extra_param; }
    const CollectionValue& PPI() const noexcept { return s_ppi; }
    const CollectionValue& Url() const noexcept { return s_au; }

private:
    CollectionValue s_pages_id;
    CollectionValue s_button_id;
    CollectionValue s_extra_param;
    CollectionValue s_ppi;
    CollectionValue s_au;
};

/// Full behaviour events.
class FullCollection final : public BaseCollection {
public:
    static void Describe(TypeBuilder<FullCollection>& type);
    FullCollection();
    std::string_view GetPrefKey() const override;
    void Report();

    void SetModuleId(CollectionValue value) { s_module_id = std::move(value); }
    void SetPageId(CollectionValue value) { s_page_id = std::move(value); }
    void SetButtonId(CollectionValue value) { s_button_id = std::move(value); }
    void SetExtraParam(CollectionValue value) { s_extra_param = std::move(value); }
    const CollectionValue& ModuleId() const noexcept { return s_module_id; }
    const CollectionValue& PageId() const noexcept { return s_page_id; }
    const CollectionValue& ButtonId() const noexcept { return s_button_id; }
    const CollectionValue& ExtraParam() const noexcept { return s_extra_param; }

private:
    CollectionValue s_module_id;
    CollectionValue s_page_id;
    CollectionValue s_button_id;
    CollectionValue s_extra_param;
};

/// One lazily made instance of each collection, kept for the process.
class CollectionManager {
public:
    static void Describe(TypeBuilder<CollectionManager>& type);

    static Vantor::GameBaseCollection* GameBaseCollection();
    static Vantor::StartupCollection* StartupCollection();
    static Vantor::PatchCollection* PatchCollection();
    static Vantor::ExceptionCollection* ExceptionCollection();
    static Vantor::PageEventCollection* PageEventCollection();
    static Vantor::FullCollection* FullCollection();

    /// Lets the configuration code reach the SDK bridge and the collections.
    static void InstallConfigServices();
    /// Forgets the instances, so that the next read makes them anew from the settings store.
    static void Reset();

private:
    static Ref<Vantor::GameBaseCollection> m_GameBaseCollection;
    static Ref<Vantor::StartupCollection> m_StartupCollection;
    static Ref<Vantor::PatchCollection> m_PatchCollection;
    static Ref<Vantor::ExceptionCollection> m_ExceptionCollection;
    static Ref<Vantor::PageEventCollection> m_PageEventCollection;
    static Ref<Vantor::FullCollection> m_FullCollection;
};

} // namespace Vantor
