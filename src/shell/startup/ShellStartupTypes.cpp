/*
 * Registers the start-up components after the libraries they depend on, then passes three static
 * members to `ClassState`.
 */
#include "shell/startup/ShellStartupTypes.h"

#include "content/lua/ContentLuaTypes.h"
#include "content/update/UpdateTypes.h"
#include "engine/core/ClassState.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "services/sdk/ServicesSdkTypes.h"
#include "shell/analytics/ShellAnalyticsTypes.h"
#include "shell/config/ShellConfigTypes.h"
#include "shell/crash/ShellCrashTypes.h"
#include "shell/startup/QEBStartup.h"
#include "shell/startup/Startup.h"

namespace Vantor {

void RegisterShellStartupTypes() {
    // The function's own address is the key, so a repeated call returns here and registers nothing
    // twice.
    if (!FirstRegistration(&RegisterShellStartupTypes)) {
        return;
    }
    // Dependencies come first, so their types are already in the registry when the components
    // below are described.
    RegisterGfxTypes();
    RegisterShellCrashTypes();
    RegisterShellAnalyticsTypes();
    RegisterServicesSdkTypes();
    RegisterShellConfigTypes();
    RegisterContentLuaTypes();
    RegisterUpdateTypes();
    auto& registry = Registry::Instance();
    registry.Register<Startup>();
    registry.Register<AppRuntime>();
    registry.Register<DefaultStartup>();
    // Follows `DefaultStartup`, which its description names as the base.
    registry.Register<QEBStartup>();
    registry.Register<StartupLoader>();
    registry.Register<PrivacyAgreementPanel>();
    registry.Finish();
    ClassState::Keep(QEBStartup::supportsAstc6x6);
    ClassState::Keep(DefaultStartup::onBeforeEnterGame);
    ClassState::Keep(DefaultStartup::splashFinished);
}

} // namespace Vantor
