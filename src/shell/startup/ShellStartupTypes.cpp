#include "shell/startup/ShellStartupTypes.h"

#include "engine/gfx/GfxTypes.h"
#include "engine/reflect/Registry.h"
#include "services/sdk/ServicesSdkTypes.h"
#include "shell/analytics/ShellAnalyticsTypes.h"
#include "shell/crash/ShellCrashTypes.h"
#include "shell/startup/Startup.h"

namespace Vantor {

void RegisterShellStartupTypes() {
    RegisterGfxTypes();
    RegisterShellCrashTypes();
    RegisterShellAnalyticsTypes();
    RegisterServicesSdkTypes();
    auto& registry = Registry::Instance();
    registry.Register<Startup>();
    registry.Register<AppRuntime>();
    registry.Finish();
}

} // namespace Vantor
