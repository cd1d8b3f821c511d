/*
 * Filters attribution events by name before they reach the SDK bridge. Report looks up the event's
 * mode in one process-wide table, checks the activation day and a stored marker where the mode
 * asks for them, and only then sends. SetEventReportMode changes the table for later reports,
 * while the markers live in the settings store and are untouched by a table reset.
 */
#include "shell/analytics/AppsFlyerReporter.h"

#include <map>

#include "engine/core/SettingsStore.h"
#include "shell/config/AppConfigManager.h"
#include "shell/config/ProxyEvent.h"
#include "shell/core/Logger.h"
#include "shell/sdk/SDKProxyManager.h"
#include "shell/sdk/SDKRecords.h"

namespace Vantor {
namespace {

using Mode = AppsFlyerReporter::ReportMode;

std::map<std::string, Mode, std::less<>> DefaultConfig() {
    using R = AppsFlyerReporter;
    return {{std::string(R::UPDATE_START), Mode::ActiveDayOnce},
            {std::string(R::UPDATE_COMPLETE), Mode::ActiveDayOnce},
            {std::string(R::UPDATE_EXP_START), Mode::ActiveDayOnce},
            {std::string(R::UPDATE_EXP_END), Mode::ActiveDayOnce},
            {std::string(R::EVENT_OPEN), Mode::ActiveDayRepeat}};
}

// Built on first use, so it does not depend on the order in which static objects are initialised.
std::map<std::string, Mode, std::less<>>& sEventConfig() {
    static std::map<std::string, Mode, std::less<>> config = DefaultConfig();
    return config;
}

// Turns a constant's address into a plain getter function, the form in which Describe hands
// constants to the type builder.
template <const std::string_view* Value>
std::string_view Text() {
    return *Value;
}

/// The once-marker is stored before the message goes: the SDK confirms nothing.
bool TakeOnce(std::string_view eventName) {
    // The event name itself is the settings key, so Once and ActiveDayOnce share one marker per
    // event.
    SettingsStore& settings = SettingsStore::Instance();
    if (settings.GetInt(eventName) == 1) {
        return false;
    }
    settings.SetInt(eventName, 1);
    return true;
}

} // namespace

void Describe(TypeBuilder<AppsFlyerReporter::ReportMode>& type) {
    type.Value("Repeat", Mode::Repeat)
        .Value("Once", Mode::Once)
        .Value("ActiveDayRepeat", Mode::ActiveDayRepeat)
        .Value("ActiveDayOnce", Mode::ActiveDayOnce);
}

void AppsFlyerReporter::Describe(TypeBuilder<AppsFlyerReporter>& type) {
    using R = AppsFlyerReporter;
    type.Property("UPDATE_START", &Text<&R::UPDATE_START>, Script)
        .Property("UPDATE_COMPLETE", &Text<&R::UPDATE_COMPLETE>, Script)
        .Property("UPDATE_EXP_START", &Text<&R::UPDATE_EXP_START>, Script)
        .Property("UPDATE_EXP_END", &Text<&R::UPDATE_EXP_END>, Script)
        .Property("EVENT_OPEN", &Text<&R::EVENT_OPEN>, Script)
        .Property("AF_ALLOW_TRACK", &Text<&R::AF_ALLOW_TRACK>, Script)
        .Method("Report", &R::Report, Script)
        .Method("SetEventReportMode", &R::SetEventReportMode, Script);
}

void AppsFlyerReporter::Report(std::string_view eventName, std::string_view eventData) {
    Mode mode = Mode::Repeat;
    // The table's std::less<> comparator lets find take the string_view without building a string.
    auto found = sEventConfig().find(eventName);
    if (found == sEventConfig().end()) {
        ZQ_LOG_WARNING_CALL(Logger::LogWarningFormat(
            "[AppsFlyerReporter] {0} ReportMode not configured, will use Repeat mode",
            std::string(eventName)));
    } else {
        mode = found->second;
    }
    switch (mode) {
    case Mode::Repeat:
        break;
    case Mode::Once:
        if (!TakeOnce(eventName)) {
            return;
        }
        break;
    case Mode::ActiveDayRepeat:
        if (!AppConfigManager::IsFirstActivationDay()) {
            return;
        }
        break;
    case Mode::ActiveDayOnce:
        // The day is tested first: on a later day the short circuit skips TakeOnce, and no marker
        // is written for an event that was not sent.
        if (!AppConfigManager::IsFirstActivationDay() || !TakeOnce(eventName)) {
            return;
        }
        break;
    // A number outside the four modes sends nothing.
    default:
        return;
    }
    AppsFlyerEventData data;
    data.selfEventName = eventName;
    data.values = eventData;
    SDKProxyManager::Send(ProxyEvent::SDK_APPSFLYER_TRACK_SELF_DEFINE, data);
}

void AppsFlyerReporter::SetEventReportMode(std::string_view eventName, ReportMode mode) {
    sEventConfig()[std::string(eventName)] = mode;
}

// Drops modes set at run time, but an event already marked as sent stays marked.
void AppsFlyerReporter::ResetModes() {
    sEventConfig() = DefaultConfig();
}

} // namespace Vantor
