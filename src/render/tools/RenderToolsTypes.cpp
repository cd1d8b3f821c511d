/*
 * Adds the rendering tools' types to the shared registry once, then hands the class-wide state of
 * two of them to ClassState for resetting.
 */
#include "render/tools/RenderToolsTypes.h"

#include "engine/core/ClassState.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "render/pipeline/RenderPipelineTypes.h"
#include "render/profiles/RenderProfileTypes.h"
#include "render/tools/DIYMaterialConfig.h"
#include "render/tools/KMeanPP.h"
#include "render/tools/OverDraw.h"
#include "render/tools/RendererTextureSave.h"
#include "render/tools/ShaderWarmUp.h"

namespace Vantor {

void RegisterRenderToolsTypes() {
    // Later calls stop here, so neither the types nor the two resets are added twice.
    if (!FirstRegistration(&RegisterRenderToolsTypes)) {
        return;
    }
    // The profile types go in first, as ShaderTestLogic has an SRPWeatherProfile field.
    RegisterRenderProfileTypes();
    auto& registry = Registry::Instance();
    registry.Register<KMeanPP::ReturnState>();
    registry.Register<KMeanPP::ColorItem>();
    registry.Register<KMeanPP>();
    registry.Register<RendererTextureSave>();
    registry.Register<ScreenShotRTT>();
    registry.Register<DIYMaterialData::ShaderData>();
    registry.Register<DIYMaterialData>();
    registry.Register<DIYMaterialConfig>();
    registry.Register<SVCWarnUp>();
    registry.Register<ShaderTestLogic>();
    registry.Register<OverDrawRendererData>();
    registry.Register<OverDrawController>();
    // The nested record is registered ahead of the component whose list holds it.
    registry.Register<QKDrawMeshWireSceneView::DrawMeshWireInfo>();
    registry.Register<QKDrawMeshWireSceneView>();
    registry.Register<QKSSShadowAABB>();
    registry.Finish();
    ClassState::AddReset(&KMeanPP::ResetClassState);
    ClassState::AddReset(&QKSSShadowAABB::ResetClassState);
}

} // namespace Vantor
