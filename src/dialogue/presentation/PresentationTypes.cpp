#include "dialogue/presentation/PresentationTypes.h"

#include "dialogue/presentation/GuideRegistry.h"
#include "dialogue/presentation/HoleImage.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/core/ClassState.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

void RegisterPresentationTypes() {
    RegisterCanvasTypes();
    Registry& registry = Registry::Instance();
    registry.Register<GuideManager>();
    registry.Register<GuideTarget>();
    registry.Register<GuideTag>();
    registry.Register<GuideTrigger>();
    registry.Register<RedDotManager>();
    registry.Register<RedDotTarget>();
    registry.Register<HoleImageBase::CoverItem>();
    registry.Register<HoleImageBase>();
    registry.Register<HoleImage>();
    registry.Register<HoleImageRound>();
    ClassState::AddReset(&GuideManager::ResetClassState);
    ClassState::AddReset(&RedDotManager::ResetClassState);
}

} // namespace Vantor
