#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Vantor {

class WebRequest;

/// Prepares every outgoing request of the engine's web request client the same way, so that the
/// servers answer in the player's language.
class EngineWebRequestUtil {
public:
    /// Sent with every prepared request as "X-ZQ-Locale". Absent until the start-up hook copies
    /// the configuration's locale into it; a later locale switch does not change it.
    static std::optional<std::string> Locale;

    /// Adds the locale header when a locale is set. Certificates are checked as for any request,
    /// so a server whose certificate does not validate fails with a connection error. Callers set
    /// their own time-out afterwards.
    static void BasicSetup(WebRequest& www);

    /// The settings-store key that lets reports (analytics beacons, error-log uploads) travel
    /// over plain HTTP when it holds 1.
    static constexpr const char* kPlainHttpReportsKey = "ReportsOverPlainHttp";
    /// A report's address as it is sent: an "http://" address goes over HTTPS unless the setting
    /// above allows plain HTTP.
    static std::string ReportUrl(std::string_view url);
};

} // namespace Vantor
