#include "timeline/core/TimelineCoreTypes.h"

#include "binding/data/BindingDataTypes.h"
#include "engine/reflect/Registry.h"
#include "engine/timeline/TimelineTypes.h"
#include "stage/StageTypes.h"
#include "timeline/core/PlayableManager.h"

namespace Vantor {

void RegisterTimelineCoreTypes() {
    RegisterStageTypes();
    RegisterBindingDataTypes();
    RegisterTimelineTypes();
    Registry& registry = Registry::Instance();
    registry.Register<PlayableManager>();
    registry.Register<TimelineExtension>();
}

} // namespace Vantor
