/*
 * Describes the pipeline's enums, components and assets by name, so that the registry can reach
 * their members. Each Describe function fills a TypeBuilder with names bound to enum values,
 * member pointers or accessor functions, and flags state which members are Stored, open to Script,
 * or both. RegisterPipelineTypes registers the types once and then closes the batch with Finish.
 * Members whose change has to trigger other work are bound through their setters instead of
 * directly.
 */
#include "engine/gfx/Camera.h"
#include "engine/pipeline/CameraPipelineData.h"
#include "engine/pipeline/ForwardRenderer.h"
#include "engine/pipeline/PipelineAsset.h"
#include "engine/pipeline/Volume.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

// An enum cannot have member functions, so its description is a free overload told apart by the
// TypeBuilder parameter. The names are plain text that the compiler does not check against the
// enumerators, so a new event has to be added here by hand as well. The numbers leave gaps: an
// event cast from 310 sorts between AfterRenderingOpaques (300) and BeforeRenderingSkybox (350),
// but has no name here.
void Describe(TypeBuilder<RenderPassEvent>& type) {
    type.Value("BeforeRendering", RenderPassEvent::BeforeRendering)
        .Value("BeforeRenderingShadows", RenderPassEvent::BeforeRenderingShadows)
        .Value("AfterRenderingShadows", RenderPassEvent::AfterRenderingShadows)
        .Value("BeforeRenderingPrePasses", RenderPassEvent::BeforeRenderingPrePasses)
        .Value("AfterRenderingPrePasses", RenderPassEvent::AfterRenderingPrePasses)
        .Value("BeforeRenderingOpaques", RenderPassEvent::BeforeRenderingOpaques)
        .Value("AfterRenderingOpaques", RenderPassEvent::AfterRenderingOpaques)
        .Value("BeforeRenderingSkybox", RenderPassEvent::BeforeRenderingSkybox)
        .Value("AfterRenderingSkybox", RenderPassEvent::AfterRenderingSkybox)
        .Value("BeforeRenderingTransparents", RenderPassEvent::BeforeRenderingTransparents)
        .Value("AfterRenderingTransparents", RenderPassEvent::AfterRenderingTransparents)
        .Value("BeforeRenderingPostProcessing", RenderPassEvent::BeforeRenderingPostProcessing)
        .Value("AfterRenderingPostProcessing", RenderPassEvent::AfterRenderingPostProcessing)
        .Value("AfterRendering", RenderPassEvent::AfterRendering);
}

// The choice decides who draws the camera: ScriptablePipeline::Render passes over an Overlay in
// its camera list and draws it only from the stack of a base camera.
void Describe(TypeBuilder<CameraRenderType>& type) {
    type.Value("Base", CameraRenderType::Base).Value("Overlay", CameraRenderType::Overlay);
}

// Used by the depth and colour options of CameraPipelineData, where UsePipelineSettings defers to
// the asset's supportsCameraDepthTexture and supportsCameraOpaqueTexture.
void Describe(TypeBuilder<CameraOverrideOption>& type) {
    type.Value("Off", CameraOverrideOption::Off)
        .Value("On", CameraOverrideOption::On)
        .Value("UsePipelineSettings", CameraOverrideOption::UsePipelineSettings);
}

// The RSCT_ prefix is part of the registered name, so a lookup by name has to include it.
void Describe(TypeBuilder<RenderShadowCasterType>& type) {
    type.Value("RSCT_CameraDistance", RenderShadowCasterType::RSCT_CameraDistance)
        .Value("RSCT_FollowTarget", RenderShadowCasterType::RSCT_FollowTarget);
}

// Most members are bound directly, so a write to them runs no code and no range check. The limits
// apply on reading, through the methods at the end: with renderShadowTargetRange set to 0.02, the
// field reads 0.02 while GetRenderShadowTargetRange returns 0.1. Likewise a
// shadowTargetNearFarPlaneScale of 0.5 is returned as 1 by its method.
void CameraPipelineData::Describe(TypeBuilder<CameraPipelineData>& type) {
    // Shared by the directly bound fields that are both stored and scriptable. The two render
    // texture format switches are split instead: the m_ field carries only Stored, and a property
    // under the public name carries only Script, so scripts go through the getter and setter while
    // the stored name stays that of the field.
    const uint32_t f = Stored | Script;
    type.Base<Behaviour>()
        .Field("renderShadows", &CameraPipelineData::renderShadows, f)
        .Field("requiresDepthOption", &CameraPipelineData::requiresDepthOption, f)
        .Field("requiresColorOption", &CameraPipelineData::requiresColorOption, f)
        .Field("renderType", &CameraPipelineData::renderType, f)
        .Field("cameraStack", &CameraPipelineData::cameraStack, f)
        .Field("rendererIndex", &CameraPipelineData::rendererIndex, f)
        .Field("antialiasing", &CameraPipelineData::antialiasing, f)
        .Field("stopNaN", &CameraPipelineData::stopNaN, f)
        .Field("dithering", &CameraPipelineData::dithering, f)
        .Field("m_KeepUpWithRTFormat", &CameraPipelineData::m_KeepUpWithRTFormat, Stored)
        .Property("keepUpWithRTFormat", &CameraPipelineData::keepUpWithRTFormat,
                  &CameraPipelineData::SetKeepUpWithRTFormat, Script)
        .Field("m_HDRNeedAlphaRTFormat", &CameraPipelineData::m_HDRNeedAlphaRTFormat, Stored)
        .Property("hdrNeedAlphaRTFormat", &CameraPipelineData::hdrNeedAlphaRTFormat,
                  &CameraPipelineData::SetHdrNeedAlphaRTFormat, Script)
        .Field("renderShadowCasterType", &CameraPipelineData::renderShadowCasterType, f)
        .Field("enableRuntimeMaxShadowDistance",
               &CameraPipelineData::enableRuntimeMaxShadowDistance, f)
        .Field("runtimeMaxShadowDistance", &CameraPipelineData::runtimeMaxShadowDistance, f)
        .Field("renderShadowTarget", &CameraPipelineData::renderShadowTarget, f)
        .Field("renderShadowTargetRange", &CameraPipelineData::renderShadowTargetRange, f)
        .Field("renderShadowTargetOffsetX", &CameraPipelineData::renderShadowTargetOffsetX, f)
        .Field("renderShadowTargetOffsetY", &CameraPipelineData::renderShadowTargetOffsetY, f)
        .Field("renderShadowTargetOffsetZ", &CameraPipelineData::renderShadowTargetOffsetZ, f)
        .Field("shadowTargetNearFarPlaneScale", &CameraPipelineData::shadowTargetNearFarPlaneScale,
               f)
        .Field("renderShadowTargetPosition", &CameraPipelineData::renderShadowTargetPosition, f)
        .Field("shadowDepthBias", &CameraPipelineData::shadowDepthBias, f)
        .Field("shadowNormalBias", &CameraPipelineData::shadowNormalBias, f)
        .Field("cameraRuntimeDataBase", &CameraPipelineData::cameraRuntimeDataBase, f)
        .Field("contrastThreshold", &CameraPipelineData::contrastThreshold, f)
        .Field("relativeThreshold", &CameraPipelineData::relativeThreshold, f)
        .Field("subpixelBlending", &CameraPipelineData::subpixelBlending, f)
        .Field("neigbhorOffset", &CameraPipelineData::neigbhorOffset, f)
        .Field("blurDist1", &CameraPipelineData::blurDist1, f)
        .Field("blurDist2", &CameraPipelineData::blurDist2, f)
        .Field("blurReduce", &CameraPipelineData::blurReduce, f)
        .Field("innerSampleParam", &CameraPipelineData::innerSampleParam, f)
        .Field("outerSampleParam1", &CameraPipelineData::outerSampleParam1, f)
        .Field("outerSampleParam2", &CameraPipelineData::outerSampleParam2, f)
        .Field("varianceScale1", &CameraPipelineData::varianceScale1, f)
        .Field("varianceScale2", &CameraPipelineData::varianceScale2, f)
        .Field("PPParam", &CameraPipelineData::PPParam, f)
        .Method("GetRenderShadowTargetRange", &CameraPipelineData::GetRenderShadowTargetRange,
                Script)
        .Method("GetRenderShadowTargetNearFarPlaneScale",
                &CameraPipelineData::GetRenderShadowTargetNearFarPlaneScale, Script)
        .Method("GetRenderShadowTargetCasterDistance",
                &CameraPipelineData::GetRenderShadowTargetCasterDistance, Script);
}

// Switching isActive needs no new renderer, because AddFeaturePasses reads it each time it gathers
// passes. An inactive feature is still created along with its renderer.
void ScriptableRendererFeature::Describe(TypeBuilder<ScriptableRendererFeature>& type) {
    type.Base<Object>().Property("isActive", &ScriptableRendererFeature::isActive,
                                 &ScriptableRendererFeature::SetActive, Stored | Script);
}

// The list is bound to its setter because SetRendererFeatures also calls SetDirty; binding the
// member itself would skip that call. SetDirty is offered to scripts on its own as well, for
// changes that do not go through the setter.
void ScriptableRendererData::Describe(TypeBuilder<ScriptableRendererData>& type) {
    type.Base<Object>()
        .Property("rendererFeatures", &ScriptableRendererData::rendererFeatures,
                  &ScriptableRendererData::SetRendererFeatures, Stored | Script)
        .Method("SetDirty", &ScriptableRendererData::SetDirty, Script);
}

// Only the forward renderer's own settings are named here; the feature list and SetDirty come from
// the description of the base type. Each setting is bound to a getter and setter pair, so a write
// from stored data or a script passes through the setter.
void ForwardRendererData::Describe(TypeBuilder<ForwardRendererData>& type) {
    type.Base<ScriptableRendererData>()
        .Property("opaqueLayerMask", &ForwardRendererData::opaqueLayerMask,
                  &ForwardRendererData::SetOpaqueLayerMask, Stored | Script)
        .Property("transparentLayerMask", &ForwardRendererData::transparentLayerMask,
                  &ForwardRendererData::SetTransparentLayerMask, Stored | Script)
        .Property("defaultStencilState", &ForwardRendererData::defaultStencilState,
                  &ForwardRendererData::SetDefaultStencilState, Stored | Script)
        .Property("stencilReference", &ForwardRendererData::stencilReference,
                  &ForwardRendererData::SetStencilReference, Stored | Script)
        .Property("shadowTransparentReceive", &ForwardRendererData::shadowTransparentReceive,
                  &ForwardRendererData::SetShadowTransparentReceive, Stored | Script);
}

// The renderer list goes through SetRendererDataList, which also drops the cached renderers; a
// direct write would leave the cache sized for the old list. Values such as renderScale,
// shadowDistance and msaaSampleCount can be plain fields, because RenderCamera reads them afresh
// for each camera. They are stored as given and limited only on use: a renderScale of 5 stays 5
// here and is drawn as 2.
void PipelineAsset::Describe(TypeBuilder<PipelineAsset>& type) {
    const uint32_t f = Stored | Script;
    // The last entry, current, has a getter and no setter, and lacks the Stored flag, so scripts
    // can read the installed asset but not replace it through this name.
    type.Base<RenderPipelineAsset>()
        .Property("rendererDataList", &PipelineAsset::rendererDataList,
                  &PipelineAsset::SetRendererDataList, f)
        .Field("defaultRendererIndex", &PipelineAsset::defaultRendererIndex, f)
        .Field("supportsCameraDepthTexture", &PipelineAsset::supportsCameraDepthTexture, f)
        .Field("supportsCameraOpaqueTexture", &PipelineAsset::supportsCameraOpaqueTexture, f)
        .Field("opaqueDownsampling", &PipelineAsset::opaqueDownsampling, f)
        .Field("supportsHDR", &PipelineAsset::supportsHDR, f)
        .Field("msaaSampleCount", &PipelineAsset::msaaSampleCount, f)
        .Field("renderScale", &PipelineAsset::renderScale, f)
        .Field("supportsMainLightShadows", &PipelineAsset::supportsMainLightShadows, f)
        .Field("supportsAdditionalLightShadows", &PipelineAsset::supportsAdditionalLightShadows, f)
        .Field("shadowDistance", &PipelineAsset::shadowDistance, f)
        .Field("mainLightShadowmapResolution", &PipelineAsset::mainLightShadowmapResolution, f)
        .Field("maxAdditionalLightsCount", &PipelineAsset::maxAdditionalLightsCount, f)
        .Property("current", &PipelineAsset::current, Script);
}

void RegisterPipelineTypes() {
    // The function's own address is the key, so a repeated call returns before it registers
    // anything a second time.
    if (!FirstRegistration(&RegisterPipelineTypes)) {
        return;
    }
    auto& registry = Registry::Instance();
    // The enums come first, ahead of CameraPipelineData, whose fields use three of them.
    registry.Register<RenderPassEvent>();
    registry.Register<CameraRenderType>();
    registry.Register<CameraOverrideOption>();
    registry.Register<RenderShadowCasterType>();
    // Until this type is described, the DataOf lookup in PipelineAsset.cpp returns null and
    // cameras are drawn with the asset's settings alone.
    registry.Register<CameraPipelineData>();
    registry.Register<VolumeComponent>();
    registry.Register<VolumeProfile>();
    registry.Register<Volume>();
    registry.Register<ScriptableRendererFeature>();
    // Registered ahead of ForwardRendererData, which names it as its base, and of PipelineAsset,
    // which holds a list of it.
    registry.Register<ScriptableRendererData>();
    registry.Register<ForwardRendererData>();
    registry.Register<PipelineAsset>();
    // Closes the batch; a new type of this library has to be registered above this call.
    registry.Finish();
}

} // namespace Vantor
