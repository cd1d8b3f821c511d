#include "render/reflection/RenderReflectionTypes.h"

#include "engine/core/ClassState.h"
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
    ClassState::Keep(MirrorSystem::s_maskLayerStr);
    ClassState::Keep(MirrorSystem::s_EnableAllSystem);
    ClassState::Keep(MirrorSystem::s_MirrorRTScale);
    registry.Finish();
}

} // namespace Vantor
