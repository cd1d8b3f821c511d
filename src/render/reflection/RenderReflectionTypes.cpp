#include "render/reflection/RenderReflectionTypes.h"

#include "engine/reflect/Registry.h"
#include "render/pipeline/RenderPipelineTypes.h"
#include "render/reflection/CubeReflection.h"

namespace Vantor {

void RegisterRenderReflectionTypes() {
    RegisterRenderPipelineTypes();
    auto& registry = Registry::Instance();
    registry.Register<PlanerCubeReflection>();
    registry.Register<ReflectionCubeStaticShadow>();
    registry.Finish();
}

} // namespace Vantor
