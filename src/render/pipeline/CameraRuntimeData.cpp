#include "render/pipeline/CameraRuntimeData.h"

#include "engine/gfx/Camera.h"
#include "engine/os/SystemInfo.h"
#include "engine/pipeline/CameraPipelineData.h"
#include "engine/pipeline/PipelineAsset.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

CameraRuntimeDataBase* CameraRuntimeDataBase::Lookup(CameraPipelineData* data, Camera* camera) {
    Component* found = data ? data->cameraRuntimeDataBase.TryGet() : nullptr;
    if (!found && camera && camera->gameObject()) {
        found = camera->gameObject()->GetComponent<CameraRuntimeDataBase>();
        if (found && data) {
            data->cameraRuntimeDataBase = found;
        }
    }
    return dynamic_cast<CameraRuntimeDataBase*>(found);
}

void CameraRuntimeDataBase::Describe(TypeBuilder<CameraRuntimeDataBase>& type) {
    type.Base<Behaviour>().Method("IsQKStandardForwardCameraPass",
                                  &CameraRuntimeDataBase::IsQKStandardForwardCameraPass, Script);
}

void Describe(TypeBuilder<QKCommonForwardRendererRuntimeData::DepthOnlyPassType>& type) {
    using T = QKCommonForwardRendererRuntimeData::DepthOnlyPassType;
    type.Value("DOPT_None", T::DOPT_None)
        .Value("DOPT_Dof", T::DOPT_Dof)
        .Value("DOPT_Always", T::DOPT_Always);
}

void QKCommonForwardRendererRuntimeData::Describe(
    TypeBuilder<QKCommonForwardRendererRuntimeData>& type) {
    type.Base<CameraRuntimeDataBase>().Field(
        "DepthOnlyType", &QKCommonForwardRendererRuntimeData::DepthOnlyType, Stored | Script);
}

void QKSceneForwardRendererRuntimeData::Describe(
    TypeBuilder<QKSceneForwardRendererRuntimeData>& type) {
    type.Base<QKCommonForwardRendererRuntimeData>();
}

void QKRTSceneForwardRendererRuntimeData::Describe(
    TypeBuilder<QKRTSceneForwardRendererRuntimeData>& type) {
    type.Base<QKCommonForwardRendererRuntimeData>();
}

void QKUIForwardRendererRuntimeData::Describe(TypeBuilder<QKUIForwardRendererRuntimeData>& type) {
    type.Base<CameraRuntimeDataBase>().Field(
        "UseUILinearToSRGBConvert", &QKUIForwardRendererRuntimeData::UseUILinearToSRGBConvert,
        Stored | Script);
}

void QKMirrorForwardRendererRuntimeData::Describe(
    TypeBuilder<QKMirrorForwardRendererRuntimeData>& type) {
    using T = QKMirrorForwardRendererRuntimeData;
    const uint32_t f = Stored | Script;
    type.Base<CameraRuntimeDataBase>()
        .Field("EnableGuassBlur", &T::EnableGuassBlur, f)
        .Field("BlurSpread", &T::BlurSpread, f)
        .Field("GaussMultiplier", &T::GaussMultiplier, f)
        .Field("GaussMean", &T::GaussMean, f)
        .Field("GaussStdDev", &T::GaussStdDev, f)
        .Field("EnableGuassBlurAll", &T::EnableGuassBlurAll, Script);
}

bool QKReflectionForwardRendererRuntimeData::SupportGPUInstance() {
    if (s_SupportGPUInscence < 0) {
        s_SupportGPUInscence = SystemInfo::supportsInstancing() ? 1 : 0;
    }
    return s_SupportGPUInscence == 1;
}

void QKReflectionForwardRendererRuntimeData::Describe(
    TypeBuilder<QKReflectionForwardRendererRuntimeData>& type) {
    using T = QKReflectionForwardRendererRuntimeData;
    const uint32_t f = Stored | Script;
    type.Base<CameraRuntimeDataBase>()
        .Field("EnableBlur", &T::EnableBlur, f)
        .Field("BlurSpread", &T::BlurSpread, f)
        .Field("GaussMultiplier", &T::GaussMultiplier, f)
        .Field("GaussMean", &T::GaussMean, f)
        .Field("GaussStdDev", &T::GaussStdDev, f)
        .Field("EnableBlurAll", &T::EnableBlurAll, Script)
        .Field("s_SupportGPUInscence", &T::s_SupportGPUInscence, Script)
        .Method("SupportGPUInstance", &T::SupportGPUInstance, Script);
}

bool DeviceFeatureUtil::SupportsSoftParticles() {
    return (FramebufferFetchFlags() & (1 << 4)) != 0;
}

void DeviceFeatureUtil::EnableSoftParticles(bool enable) {
    SetForceSoftParticlesOn(enable && !SupportsSoftParticles());
}

void DeviceFeatureUtil::SetForceSoftParticlesOn(bool value) {
    s_ForceSoftParticlesOn = value;
    ForceCopyDepth(value);
}

void DeviceFeatureUtil::ForceCopyDepth(bool value) {
    if (PipelineAsset* asset = PipelineAsset::current()) {
        asset->supportsCameraDepthTexture = value;
    }
}

void DeviceFeatureUtil::Describe(TypeBuilder<DeviceFeatureUtil>& type) {
    type.Method("EnableSoftParticles", &DeviceFeatureUtil::EnableSoftParticles, Script)
        .Method("SupportsSoftParticles", &DeviceFeatureUtil::SupportsSoftParticles, Script)
        .Method("ForceCopyDepth", &DeviceFeatureUtil::ForceCopyDepth, Script)
        .Property("ForceSoftParticlesOn", &DeviceFeatureUtil::ForceSoftParticlesOn,
                  &DeviceFeatureUtil::SetForceSoftParticlesOn, Script);
}

} // namespace Vantor
