/*
 * Adds the analytics types to the process-wide type registry: a guard keyed by this function's own
 * address lets the work happen on the first call, the SDK types go in ahead of these, and Finish
 * closes the sequence.
 */
#include "shell/analytics/ShellAnalyticsTypes.h"

#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "shell/analytics/AppsFlyerReporter.h"
#include "shell/analytics/Collections.h"
#include "shell/sdk/ShellSdkTypes.h"

namespace Vantor {

void RegisterShellAnalyticsTypes() {
    if (!FirstRegistration(&RegisterShellAnalyticsTypes)) {
        return;
    }
    RegisterShellSdkTypes();
    auto& registry = Registry::Instance();
    registry.Register<CollectionPrefKeys>();
    registry.Register<CollectionCodes>();
    registry.Register<PatchCollectionContants>();
    registry.Register<BaseCollection>();
    registry.Register<StartupCollection>();
    registry.Register<GameBaseCollection>();
    registry.Register<PatchCollection>();
    registry.Register<ExceptionCollection>();
    registry.Register<PageEventCollection>();
    registry.Register<FullCollection>();
    registry.Register<CollectionManager>();
    registry.Register<AppsFlyerReporter>();
    registry.Register<AppsFlyerReporter::ReportMode>();
    // Comes after the last Register call, so a new type belongs above this line.
    registry.Finish();
}

} // namespace Vantor
