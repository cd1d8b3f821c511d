#include "render/reflection/RenderReflectionTypes.h"

#include "engine/reflect/Registry.h"
#include "render/pipeline/RenderPipelineTypes.h"
#include "render/reflection/CubeReflection.h"
#include "render/reflection/MirrorSystem.h"

namespace Vantor {

void RegisterRenderReflectionTypes() {
    RegisterRenderPipelineTypes();
    auto& registry = Registry::Instance();
    registry.Register<PlanerCubeReflection>();
    registry.Register<ReflectionCubeStaticShadow>();
    registry.Register<MirrorSystem>();
    registry.Register<MirrorCamera>();
    registry.Finish();
}

} // namespace Vantor
