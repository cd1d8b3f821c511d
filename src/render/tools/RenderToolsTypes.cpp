#include "render/tools/RenderToolsTypes.h"

#include "engine/core/ClassState.h"
#include "engine/reflect/Registry.h"
#include "render/pipeline/RenderPipelineTypes.h"
#include "render/tools/KMeanPP.h"

namespace Vantor {

void RegisterRenderToolsTypes() {
    RegisterRenderPipelineTypes();
    auto& registry = Registry::Instance();
    registry.Register<KMeanPP::ReturnState>();
    registry.Register<KMeanPP::ColorItem>();
    registry.Register<KMeanPP>();
    registry.Finish();
    ClassState::AddReset(&KMeanPP::ResetClassState);
}

} // namespace Vantor
