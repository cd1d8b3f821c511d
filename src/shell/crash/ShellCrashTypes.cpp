#include "shell/crash/ShellCrashTypes.h"

#include "engine/os/OsTypes.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "shell/core/ShellCoreTypes.h"
#include "shell/crash/CrashAgent.h"

namespace Vantor {

void RegisterShellCrashTypes() {
    if (!FirstRegistration(&RegisterShellCrashTypes)) {
        return;
    }
    RegisterShellCoreTypes();
    RegisterOsTypes();
    auto& registry = Registry::Instance();
    registry.Register<LogSeverity>();
    registry.Register<CrashAgent>();
    registry.Register<CrashReporter>();
    registry.Register<Faultwing::FaultwingAgent>();
    registry.Finish();
}

} // namespace Vantor
