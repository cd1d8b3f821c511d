#include "services/score/ServicesScoreTypes.h"

#include "engine/reflect/Registry.h"
#include "services/score/PerformanceScore.h"
#include "shell/helpers/ShellHelpersTypes.h"

namespace Vantor {

void RegisterServicesScoreTypes() {
    RegisterShellHelpersTypes();
    auto& registry = Registry::Instance();
    registry.Register<PerformanceInfo>();
    registry.Register<PerformanceScore>();
    registry.Finish();
}

} // namespace Vantor
