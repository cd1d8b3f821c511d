#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/reflect/Registry.h"

namespace Vantor {

/// Sends the application's own attribution events (install funnel milestones) through the SDK
/// bridge. Each event name has a mode that decides whether it goes out every time, once per
/// installation, or only on the activation day.
class AppsFlyerReporter {
public:
    static void Describe(TypeBuilder<AppsFlyerReporter>& type);

    enum class ReportMode : int32_t {
        Repeat = 0,          ///< Every time.
        Once = 1,            ///< Once per installation.
        ActiveDayRepeat = 2, ///< Every time, on the activation day only.
        ActiveDayOnce = 3,   ///< Once, on the activation day only.
    };

    static constexpr std::string_view UPDATE_START = "update_1";
    static constexpr std::string_view UPDATE_COMPLETE = "update_2";
    static constexpr std::string_view UPDATE_EXP_START = "update_exp_start";
    static constexpr std::string_view UPDATE_EXP_END = "update_exp_end";
    static constexpr std::string_view EVENT_OPEN = "event_open";
    static constexpr std::string_view AF_ALLOW_TRACK = "allowtrack";

    static void Report(std::string_view eventName, std::string_view eventData);
    static void SetEventReportMode(std::string_view eventName, ReportMode mode);
    /// Back to the five configured events.
    static void ResetModes();
};
void Describe(TypeBuilder<AppsFlyerReporter::ReportMode>& type);

} // namespace Vantor
