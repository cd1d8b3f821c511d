/*
 * Publishes the render pipeline's classes to the reflection registry, so that scripts and stored
 * data can reach their members by name. Each Describe function hands a TypeBuilder the names,
 * accessors and flags of one type, and RegisterRenderPipelineTypes registers those types together
 * with the runtime data, renderer data and blur types of the same system. Control runs in a fixed
 * order: a once-only guard, the base pipeline types, the registrations, Finish, and last the
 * static members handed to ClassState. The strings are the members' outside names, so a C++ member
 * can be renamed freely as long as its string stays.
 */
#include "render/pipeline/RenderPipelineTypes.h"

#include "engine/core/ClassState.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Light.h"
#include "engine/pipeline/CameraPipelineData.h"
#include "engine/pipeline/PipelineAsset.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "render/pipeline/CameraRuntimeData.h"
#include "render/pipeline/QKCameraAdapters.h"
#include "render/pipeline/QKGuassBlur.h"
#include "render/pipeline/QKRendererData.h"
#include "render/pipeline/QKSceneForwardRenderer.h"

namespace Vantor {

// s_Instance is registered with a getter alone, which makes it a read-only property. The camera
// lists are likewise offered through getters, with the Add and Del pairs as the registered way to
// change them.
void QKCameraRenderManager::Describe(TypeBuilder<QKCameraRenderManager>& type) {
    using T = QKCameraRenderManager;
    type.Base<Behaviour>()
        .Property("s_Instance", &T::s_Instance, Script)
        .Method("OnGameStart", &T::OnGameStart, Script)
        .Method("Initialize", &T::Initialize, Script)
        .Method("AddSceneCamera", &T::AddSceneCamera, Script)
        .Method("DelSceneCamera", &T::DelSceneCamera, Script)
        .Method("AddUICamera", &T::AddUICamera, Script)
        .Method("DelUICamera", &T::DelUICamera, Script)
        .Method("AddRTCamera", &T::AddRTCamera, Script)
        .Method("DelRTCamera", &T::DelRTCamera, Script)
        .Method("GetSceneCameraList", &T::GetSceneCameraList, Script)
        .Method("GetUICameraList", &T::GetUICameraList, Script)
        .Method("GetRTCameraList", &T::GetRTCameraList, Script)
        .Method("GetSceneCameraViewSize", &T::GetSceneCameraViewSize, Script)
        .Method("UpdateMgr", &T::UpdateMgr, Script)
        .Method("PrintUICamera", &T::PrintUICamera, Script);
}

// Storage and scripts meet the render target scale by different routes. m_LocalRTScale is flagged
// Stored and addressed directly as a field, while scripts use the LocalRTScale property, whose
// writes go through SetLocalRTScale. Work that must follow a script's change belongs in that
// setter.
void QKSceneCamera::Describe(TypeBuilder<QKSceneCamera>& type) {
    using T = QKSceneCamera;
    // The sc_ entries are static members registered as plain fields: a script writes them with no
    // setter in between, and the new value holds for all instances at once.
    // RegisterRenderPipelineTypes also hands them to ClassState.
    type.Base<Behaviour>()
        .Field("m_LocalRTScale", &T::m_LocalRTScale, Stored)
        .Method("RefreshResolution", &T::RefreshResolution, Script)
        .Property("Scale", &T::Scale, &T::SetScale, Script)
        .Property("AllowRequiresZQColorCopy", &T::AllowRequiresZQColorCopy,
                  &T::SetAllowRequiresZQColorCopy, Script)
        .Property("AllowRequiresZQDepthCopy", &T::AllowRequiresZQDepthCopy,
                  &T::SetAllowRequiresZQDepthCopy, Script)
        .Property("AllowRequiresZQTransparentColorCopy", &T::AllowRequiresZQTransparentColorCopy,
                  &T::SetAllowRequiresZQTransparentColorCopy, Script)
        .Property("EnableAllowHDR", &T::EnableAllowHDR, &T::SetEnableAllowHDR, Script)
        .Property("AntiLevel", &T::AntiLevel, &T::SetAntiLevel, Script)
        .Property("ShadowResolutionScale", &T::ShadowResolutionScale, &T::SetShadowResolutionScale,
                  Script)
        .Property("EnableZQOpaqueTransparentShadowmap", &T::EnableZQOpaqueTransparentShadowmap,
                  &T::SetEnableZQOpaqueTransparentShadowmap, Script)
        .Field("sc_AllowCopyColor", &T::sc_AllowCopyColor, Script)
        .Field("sc_AllowCopyDepth", &T::sc_AllowCopyDepth, Script)
        .Field("sc_AllowCopyTansparentColor", &T::sc_AllowCopyTansparentColor, Script)
        .Method("GetCamera", &T::GetCamera, Script)
        .Method("GetCameraData", &T::GetCameraData, Script)
        .Method("GetRuntimeData", &T::GetRuntimeData, Script)
        .Method("ResetRequiresColorOption", &T::ResetRequiresColorOption, Script)
        .Method("ResetRequiresDepthOption", &T::ResetRequiresDepthOption, Script)
        .Method("ResetCopyTransparentColorOption", &T::ResetCopyTransparentColorOption, Script)
        .Method("SetNeedRenderToUICamera", &T::SetNeedRenderToUICamera, Script)
        .Method("SetUINeedSceneOpaqueColor", &T::SetUINeedSceneOpaqueColor, Script)
        .Method("SetOverrideShadowLight", &T::SetOverrideShadowLight, Script)
        .Method("GetViewHeight", &T::GetViewHeight, Script)
        .Property("LocalRTScale", &T::LocalRTScale, &T::SetLocalRTScale, Script)
        .Property("EnableSSOutline", &T::EnableSSOutline, &T::SetEnableSSOutline, Script);
}

// No member carries the Stored flag here, so this description gives the overlay no saved settings;
// scripts get Init and the getters.
void QKSceneCameraOverlay::Describe(TypeBuilder<QKSceneCameraOverlay>& type) {
    using T = QKSceneCameraOverlay;
    type.Base<Behaviour>()
        .Method("Init", &T::Init, Script)
        .Method("GetCamera", &T::GetCamera, Script)
        .Method("GetCameraData", &T::GetCameraData, Script)
        .Method("GetRuntimeData", &T::GetRuntimeData, Script);
}

// An enum cannot have a member function, so its description is a free overload. It sits in the
// namespace of the enum's class, where argument-dependent lookup finds it.
void Describe(TypeBuilder<QKUICamera::CopyColorType>& type) {
    using C = QKUICamera::CopyColorType;
    // C++ cannot list an enum's values by itself, so the names are paired by hand. A new
    // enumerator needs its own Value entry here before it can be referred to by name.
    type.Value("None", C::None).Value("Once", C::Once).Value("Always", C::Always);
}

// The three underscored options are registered twice: as Stored fields, read and written in place,
// and as Script properties that go through accessors. The field strings keep the leading
// underscore, so the two names of one option do not collide.
void QKUICamera::Describe(TypeBuilder<QKUICamera>& type) {
    using T = QKUICamera;
    // SetbUINeedSceneOpaqueColor, used by the property, and SetUINeedSceneOpaqueColor, offered as
    // a method, are different functions. The same holds for the linear-to-sRGB pair, so a change
    // to either option has to consider both entry points.
    type.Base<Behaviour>()
        .Field("_bUseUILinearToSRGBConvert", &T::_bUseUILinearToSRGBConvert, Stored)
        .Field("_bUINeedSceneOpaqueColor", &T::_bUINeedSceneOpaqueColor, Stored)
        .Field("_copyColorType", &T::_copyColorType, Stored)
        .Property("bUseUILinearToSRGBConvert", &T::bUseUILinearToSRGBConvert,
                  &T::SetbUseUILinearToSRGBConvert, Script)
        .Property("bUINeedSceneOpaqueColor", &T::bUINeedSceneOpaqueColor,
                  &T::SetbUINeedSceneOpaqueColor, Script)
        .Property("copyColorType", &T::copyColorType, &T::SetcopyColorType, Script)
        .Method("GetCamera", &T::GetCamera, Script)
        .Method("GetRuntimeData", &T::GetRuntimeData, Script)
        .Method("Init", &T::Init, Script)
        .Method("SetNeedRenderToUICamera", &T::SetNeedRenderToUICamera, Script)
        .Method("SetCameraMode", &T::SetCameraMode, Script)
        .Method("SetUINeedSceneOpaqueColor", &T::SetUINeedSceneOpaqueColor, Script)
        .Method("GetNeedUIBlur", &T::GetNeedUIBlur, Script)
        .Method("SetUIBlurType", &T::SetUIBlurType, Script)
        .Method("SetUseUILinearToSRGBConvert", &T::SetUseUILinearToSRGBConvert, Script);
}

// onEnableCallback and onDisableCallback are static, so one pair serves all cameras of this class.
// A script that assigns one replaces the callback for every instance, not just for the camera it
// has at hand.
void QKRTCamera::Describe(TypeBuilder<QKRTCamera>& type) {
    using T = QKRTCamera;
    type.Base<Behaviour>()
        .Method("GetRuntimeData", &T::GetRuntimeData, Script)
        .Method("GetCamera", &T::GetCamera, Script)
        .Method("GetCameraData", &T::GetCameraData, Script)
        .Method("SetOverrideShadowLight", &T::SetOverrideShadowLight, Script)
        .Method("ResetRequiresColorOption", &T::ResetRequiresColorOption, Script)
        .Method("ResetRequiresDepthOption", &T::ResetRequiresDepthOption, Script)
        .Property("AllowRequiresZQColorCopy", &T::AllowRequiresZQColorCopy,
                  &T::SetAllowRequiresZQColorCopy, Script)
        .Property("AllowRequiresZQDepthCopy", &T::AllowRequiresZQDepthCopy,
                  &T::SetAllowRequiresZQDepthCopy, Script)
        .Property("ShadowResolutionScale", &T::ShadowResolutionScale, &T::SetShadowResolutionScale,
                  Script)
        .Field("onEnableCallback", &T::onEnableCallback, Script)
        .Field("onDisableCallback", &T::onDisableCallback, Script)
        .Property("EnableSSOutline", &T::EnableSSOutline, &T::SetEnableSSOutline, Script);
}

// Only the count getter is flagged Script. The visibility callbacks are registered with NoFlags,
// which puts their names in the registry without marking them for scripts.
void CopyColorVisable::Describe(TypeBuilder<CopyColorVisable>& type) {
    type.Base<Behaviour>()
        .Method("GetCopyColorVisableNum", &CopyColorVisable::GetCopyColorVisableNum, Script)
        .Method("OnBecameVisible", &CopyColorVisable::OnBecameVisible, NoFlags)
        .Method("OnBecameInvisible", &CopyColorVisable::OnBecameInvisible, NoFlags);
}

// Follows the pattern of CopyColorVisable but has its own static s_num, so the depth figure and
// the colour figure are separate state.
void CopyDepthVisable::Describe(TypeBuilder<CopyDepthVisable>& type) {
    type.Base<Behaviour>()
        .Method("GetCopyDepthVisableNum", &CopyDepthVisable::GetCopyDepthVisableNum, Script)
        .Method("OnBecameVisible", &CopyDepthVisable::OnBecameVisible, NoFlags)
        .Method("OnBecameInvisible", &CopyDepthVisable::OnBecameInvisible, NoFlags);
}

// The third class of this pattern, again with its own s_num. A change to how the callbacks are
// registered has to be made in all three descriptions to keep them alike.
void CopyTransparentColorVisable::Describe(TypeBuilder<CopyTransparentColorVisable>& type) {
    type.Base<Behaviour>()
        .Method("GetCopyTransparentColorVisableNum",
                &CopyTransparentColorVisable::GetCopyTransparentColorVisableNum, Script)
        .Method("OnBecameVisible", &CopyTransparentColorVisable::OnBecameVisible, NoFlags)
        .Method("OnBecameInvisible", &CopyTransparentColorVisable::OnBecameInvisible, NoFlags);
}

// Safe to call from several start-up paths, since only the first call gets past the guard. A new
// type needs a Register line here besides its Describe function, and a new static that should be
// kept needs a Keep line.
void RegisterRenderPipelineTypes() {
    // The function passes its own address to identify itself. Without this early return, a second
    // call would register every type below again.
    if (!FirstRegistration(&RegisterRenderPipelineTypes)) {
        return;
    }
    // The base pipeline's types go in first, ahead of the types of this system that build on them.
    RegisterPipelineTypes();
    auto& registry = Registry::Instance();
    registry.Register<CameraRuntimeDataBase>();
    // Nested types are registered before the class that encloses them, here and throughout the
    // list. Keep that order when adding one, so that a description can refer to a member's type
    // that is already known.
    registry.Register<QKCommonForwardRendererRuntimeData::DepthOnlyPassType>();
    registry.Register<QKCommonForwardRendererRuntimeData>();
    registry.Register<QKSceneForwardRendererRuntimeData>();
    registry.Register<QKRTSceneForwardRendererRuntimeData>();
    registry.Register<QKUIForwardRendererRuntimeData>();
    registry.Register<QKMirrorForwardRendererRuntimeData>();
    registry.Register<QKReflectionForwardRendererRuntimeData>();
    registry.Register<DeviceFeatureUtil>();
    registry.Register<StencilStateData>();
    // These resource types belong to data classes registered further down; each precedes its own
    // class.
    registry.Register<QKCommonForwardRendererData::ShaderResources>();
    registry.Register<QKUIForwardRendererData::ShaderResources>();
    registry.Register<QKRendererSettings>();
    registry.Register<QKCommonForwardRendererData>();
    registry.Register<QKSceneForwardRendererData>();
    registry.Register<QKRTSceneForwardRendererData>();
    registry.Register<QKUIForwardRendererData>();
    registry.Register<QKMirrorForwardRendererData::ShaderResources>();
    registry.Register<QKMirrorForwardRendererData>();
    registry.Register<QKReflectionForwardRendererData::ShaderResources>();
    registry.Register<QKReflectionForwardRendererData>();
    registry.Register<QKGuassBlurTool>();
    registry.Register<QKCameraRenderManager>();
    registry.Register<QKSceneCamera>();
    registry.Register<QKSceneCameraOverlay>();
    // Comes before QKUICamera because that class describes a stored field and a property of this
    // enum type.
    registry.Register<QKUICamera::CopyColorType>();
    registry.Register<QKUICamera>();
    registry.Register<QKRTCamera>();
    registry.Register<CopyColorVisable>();
    registry.Register<CopyDepthVisable>();
    registry.Register<CopyTransparentColorVisable>();
    // Closes the batch after the last Register call. A further type has to be added above this
    // line, not after it.
    registry.Finish();
    // The switches that scripts and tests set (see `ClassState`).
    ClassState::Keep(QKMirrorForwardRendererRuntimeData::EnableGuassBlurAll);
    // Keep is given the static members themselves, not names or instances, so this list is
    // independent of the registrations above: a static can be kept whether or not a Describe
    // function exposes it.
    ClassState::Keep(QKReflectionForwardRendererRuntimeData::EnableBlurAll);
    ClassState::Keep(QKReflectionForwardRendererRuntimeData::s_SupportGPUInscence);
    ClassState::Keep(DeviceFeatureUtil::s_ForceSoftParticlesOn);
    ClassState::Keep(QKSceneCamera::sc_AllowCopyColor);
    ClassState::Keep(QKSceneCamera::sc_AllowCopyDepth);
    ClassState::Keep(QKSceneCamera::sc_AllowCopyTansparentColor);
    // The s_ members of QKSceneCamera do not appear under these names in its Describe function, so
    // this list is the place that shows them as class-wide state.
    ClassState::Keep(QKSceneCamera::s_Scale);
    ClassState::Keep(QKSceneCamera::s_Width);
    ClassState::Keep(QKSceneCamera::s_Height);
    ClassState::Keep(QKSceneCamera::s_AllowRequiresZQColorCopy);
    ClassState::Keep(QKSceneCamera::s_AllowRequiresZQDepthCopy);
    ClassState::Keep(QKSceneCamera::s_AllowRequiresZQTransparentColorCopy);
    ClassState::Keep(QKSceneCamera::s_EnableAllowHDR);
    ClassState::Keep(QKSceneCamera::s_AntiLevel);
    ClassState::Keep(QKSceneCamera::s_shadowResolutionScale);
    ClassState::Keep(QKRTCamera::s_AllowRequiresZQColorCopy);
    ClassState::Keep(QKRTCamera::s_AllowRequiresZQDepthCopy);
    ClassState::Keep(QKRTCamera::s_shadowResolutionScale);
    // The callbacks are kept along with the plain values, since an assigned callback is class-wide
    // state as well and can outlast the camera that was in use when it was set.
    ClassState::Keep(QKRTCamera::onEnableCallback);
    ClassState::Keep(QKRTCamera::onDisableCallback);
    // Counters are kept too, one for each of the three visibility classes.
    ClassState::Keep(CopyColorVisable::s_num);
    ClassState::Keep(CopyDepthVisable::s_num);
    ClassState::Keep(CopyTransparentColorVisable::s_num);
    ClassState::Keep(QKGuassBlurTool::BlurSpread);
    ClassState::Keep(QKGuassBlurTool::GaussMultiplier);
    ClassState::Keep(QKGuassBlurTool::GaussMean);
    ClassState::Keep(QKGuassBlurTool::GaussStdDev);
    ClassState::Keep(QKGuassBlurTool::c_BloomSize);
    // QKSceneForwardRenderer has no Register line in this function; just its static render target
    // size and scale are listed.
    ClassState::Keep(QKSceneForwardRenderer::s_SceneCameraRTWidth);
    ClassState::Keep(QKSceneForwardRenderer::s_SceneCameraRTHeight);
    ClassState::Keep(QKSceneForwardRenderer::s_SceneCameraRTScale);
}

} // namespace Vantor
