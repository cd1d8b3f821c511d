/*
 * Enters the reflection and mirror types in the registry after the render pipeline types, then
 * closes the round with Finish. Before that it hands ClassState the reset functions of the
 * reflection classes and names the MirrorSystem statics that are to be kept. A guard at the top
 * lets the body run only when FirstRegistration allows it.
 */
#include "render/reflection/RenderReflectionTypes.h"

#include "engine/core/ClassState.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "render/pipeline/RenderPipelineTypes.h"
#include "render/reflection/CubeReflection.h"
#include "render/reflection/MirrorSystem.h"
#include "render/reflection/ReflectionProxies.h"
#include "render/reflection/ReflectionRemovable.h"
#include "render/reflection/ReflectionSystem.h"

namespace Vantor {

void RegisterRenderReflectionTypes() {
    // Keyed by this function's own address; on false nothing below runs, so a repeated call adds
    // neither types nor resets.
    if (!FirstRegistration(&RegisterRenderReflectionTypes)) {
        return;
    }
    RegisterRenderPipelineTypes();
    auto& registry = Registry::Instance();
    registry.Register<PlanerCubeReflection>();
    registry.Register<ReflectionCubeStaticShadow>();
    registry.Register<MirrorSystem>();
    registry.Register<MirrorCamera>();
    // Here and below, a nested type goes in ahead of the class that encloses it; keep to that
    // order when adding one.
    registry.Register<ReflectionSystem::GuassBlurData>();
    registry.Register<ReflectionSystem::ImageProxyPrefabBakeData>();
    registry.Register<ReflectionSystem>();
    registry.Register<ReflectionImageProxy::GuassBlurData>();
    registry.Register<ReflectionImageProxyBase>();
    registry.Register<ReflectionImageProxy>();
    registry.Register<ReflectionCustomGeomtryProxy>();
    registry.Register<ReflectionGeomtryProxy>();
    registry.Register<ReflectionRemovableAsset::ProxyConfig>();
    registry.Register<ReflectionRemovableAsset>();
    registry.Register<ReflectionRemovableProxy>();
    registry.Register<ReflectionRemovableSystem>();
    registry.Register<ReflectionRemovableSystemRuntime::RemovableProxyGroup>();
    registry.Register<ReflectionRemovableSystemRuntime>();
    ClassState::AddReset(&ReflectionSystem::ResetClassState);
    ClassState::AddReset(&ReflectionImageProxyBase::ResetClassState);
    ClassState::AddReset(&ReflectionRemovableSystemRuntime::ResetClassState);
    ClassState::Keep(MirrorSystem::s_maskLayerStr);
    ClassState::Keep(MirrorSystem::s_EnableAllSystem);
    ClassState::Keep(MirrorSystem::s_MirrorRTScale);
    registry.Finish();
}

} // namespace Vantor
