#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/Registry.h"

namespace Vantor {

/// The error codes that the exception collection sends with a failure: what failed. The system
/// reports `w001`, `server_list`, `patches`, `activity`, `download`, `age`, `device_support` and
/// `device_low`; the others are the scripts'.
struct ExceptionErrorCodes {
    static void Describe(TypeBuilder<ExceptionErrorCodes>& type);

    static constexpr int w001 = 1; ///< The remote client configuration.
    static constexpr int server_list = 2;
    static constexpr int patches = 3; ///< The patch list.
    static constexpr int proxy_login = 4;
    static constexpr int create_role = 5;
    static constexpr int role_name = 6;
    static constexpr int login_histroy = 7;
    static constexpr int activity = 8; ///< The activity list.
    static constexpr int upload = 9;
    static constexpr int download = 10; ///< A remote texture.
    static constexpr int socket = 11;
    static constexpr int age = 12; ///< The age-rating configuration.
    static constexpr int cloud_streaming = 13;
    static constexpr int device_support = 14;
    static constexpr int device_low = 15;
    static constexpr int h5_streaming = 16;
};

/// What the configuration code asks of the parts of the shell that stand above it: values of
/// the SDK bridge, and reports to the analytics collections. Those parts install an
/// implementation at start-up; until one is installed, values read as empty and reports reach
/// only the log.
class IConfigServices {
public:
    virtual ~IConfigServices() = default;

    /// A value that the SDK reports by name ("ProjectId", "PkgAdPlatform"); empty when unknown.
    virtual std::string GetSdkValue(std::string_view name) = 0;
    /// A start-up step, which the start-up collection sends once per application version.
    virtual void ReportStartupStep(int eventId) = 0;
    /// A failure for the exception collection: an `ExceptionErrorCodes` value, the failing
    /// address and the request's error text.
    virtual void ReportException(int errorCode, std::string_view errorUrl,
                                 std::string_view errorInfo) = 0;
    /// The switches that the client configuration sets on the start-up, patch, exception and
    /// page-event collections.
    virtual void SetReportSwitches(bool start, bool patch, bool exception, bool pageEvent) = 0;

    /// The installed services, or the stand-in that only logs.
    static IConfigServices& Current();
    /// Installs services; null goes back to the stand-in.
    static void Install(std::shared_ptr<IConfigServices> services);
};

} // namespace Vantor
