#include "shell/config/ConfigServices.h"

#include "engine/core/Format.h"
#include "engine/core/ServiceSlot.h"
#include "shell/core/Logger.h"

namespace Vantor {
namespace {

/// Before the SDK bridge and the collections are there: nothing is known, reports are logged.
class LoggingConfigServices final : public IConfigServices {
public:
    std::string GetSdkValue(std::string_view) override { return {}; }
    void ReportStartupStep(int eventId) override {
        Logger::Log(Format("[AppConfigManager] startup step {}", eventId));
    }
    void ReportException(int errorCode, std::string_view errorUrl,
                         std::string_view errorInfo) override {
        Logger::LogWarning(
            Format("[AppConfigManager] exception {} {} {}", errorCode, errorUrl, errorInfo));
    }
    void SetReportSwitches(bool, bool, bool, bool) override {}
};

ServiceSlot<std::shared_ptr<IConfigServices>> installed("IConfigServices.services");

} // namespace

void ExceptionErrorCodes::Describe(TypeBuilder<ExceptionErrorCodes>& type) {
    type.Property(
            "w001", +[] { return w001; }, Script)
        .Property(
            "server_list", +[] { return server_list; }, Script)
        .Property(
            "patches", +[] { return patches; }, Script)
        .Property(
            "proxy_login", +[] { return proxy_login; }, Script)
        .Property(
            "create_role", +[] { return create_role; }, Script)
        .Property(
            "role_name", +[] { return role_name; }, Script)
        .Property(
            "login_histroy", +[] { return login_histroy; }, Script)
        .Property(
            "activity", +[] { return activity; }, Script)
        .Property(
            "upload", +[] { return upload; }, Script)
        .Property(
            "download", +[] { return download; }, Script)
        .Property(
            "socket", +[] { return socket; }, Script)
        .Property(
            "age", +[] { return age; }, Script)
        .Property(
            "cloud_streaming", +[] { return cloud_streaming; }, Script)
        .Property(
            "device_support", +[] { return device_support; }, Script)
        .Property(
            "device_low", +[] { return device_low; }, Script)
        .Property(
            "h5_streaming", +[] { return h5_streaming; }, Script);
}

IConfigServices& IConfigServices::Current() {
    static LoggingConfigServices standIn;
    if (installed.filled()) {
        return *installed.get();
    }
    return standIn;
}

void IConfigServices::Install(std::shared_ptr<IConfigServices> services) {
    installed.Install(std::move(services));
}

} // namespace Vantor
