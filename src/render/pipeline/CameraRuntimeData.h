#pragma once

#include "engine/scene/Component.h"
#include "render/pipeline/ReflectionProxyInterfaces.h"

namespace Vantor {

class CameraPipelineData;
class Camera;

/// Per-camera switches that a renderer reads each frame, on the camera's object. Each renderer
/// takes only the class it knows; any other is treated as none.
class CameraRuntimeDataBase : public Behaviour {
public:
    static void Describe(TypeBuilder<CameraRuntimeDataBase>& type);
    /// Whether the camera is drawn by one of the standard forward renderers.
    virtual bool IsQKStandardForwardCameraPass() const { return true; }

    /// The runtime data that a camera's pipeline data names or, when it names none, the one on
    /// the camera's object (then remembered in the data); null when it is not a `T`.
    template <class T>
    static T* Find(CameraPipelineData* data, Camera* camera) {
        return dynamic_cast<T*>(Lookup(data, camera));
    }

private:
    static CameraRuntimeDataBase* Lookup(CameraPipelineData* data, Camera* camera);
};

/// What the scene renderers share: whether transparent depth is written after the sky.
class QKCommonForwardRendererRuntimeData : public CameraRuntimeDataBase {
public:
    enum class DepthOnlyPassType { DOPT_None = 0, DOPT_Dof = 1, DOPT_Always = 2 };
    static void Describe(TypeBuilder<QKCommonForwardRendererRuntimeData>& type);

    DepthOnlyPassType DepthOnlyType = DepthOnlyPassType::DOPT_None;
};

void Describe(TypeBuilder<QKCommonForwardRendererRuntimeData::DepthOnlyPassType>& type);

/// On scene cameras and the overlays stacked on them.
class QKSceneForwardRendererRuntimeData final : public QKCommonForwardRendererRuntimeData {
public:
    static void Describe(TypeBuilder<QKSceneForwardRendererRuntimeData>& type);
};

/// On cameras that render into a texture.
class QKRTSceneForwardRendererRuntimeData final : public QKCommonForwardRendererRuntimeData {
public:
    static void Describe(TypeBuilder<QKRTSceneForwardRendererRuntimeData>& type);
};

/// On the interface camera.
class QKUIForwardRendererRuntimeData final : public CameraRuntimeDataBase {
public:
    static void Describe(TypeBuilder<QKUIForwardRendererRuntimeData>& type);
    /// The interface writes linear colour into a target that does not encode it; the adapter
    /// pushes its own default (on).
    bool UseUILinearToSRGBConvert = false;
};

/// On a mirror's hidden camera: whether and how the mirror image is softened.
class QKMirrorForwardRendererRuntimeData final : public CameraRuntimeDataBase {
public:
    static void Describe(TypeBuilder<QKMirrorForwardRendererRuntimeData>& type);
    bool IsQKStandardForwardCameraPass() const override { return false; }

    bool EnableGuassBlur = false;
    float BlurSpread = 0.6f;
    float GaussMultiplier = 0.4f;
    float GaussMean = 0.0f;
    float GaussStdDev = 0.8f;
    static inline bool EnableGuassBlurAll = true;
};

/// On a planar reflection's hidden camera: its blur settings and the proxies it draws. The
/// three lists belong to the reflection camera, which refills them in place; this only points
/// at them (null: none).
class QKReflectionForwardRendererRuntimeData final : public CameraRuntimeDataBase {
public:
    static void Describe(TypeBuilder<QKReflectionForwardRendererRuntimeData>& type);
    bool IsQKStandardForwardCameraPass() const override { return false; }

    bool EnableBlur = false;
    float BlurSpread = 0.6f;
    float GaussMultiplier = 0.4f;
    float GaussMean = 0.0f;
    float GaussStdDev = 0.8f;
    const CustomGeomtryProxyGroups* SortCustomGeomtryProxyList = nullptr;
    const ImageProxyGroups* SortImageProxyList = nullptr;
    const ImageProxyArray* SortRemovableProxyList = nullptr;
    static inline bool EnableBlurAll = true;
    /// -1 until the device is first asked.
    static inline int s_SupportGPUInscence = -1;
    /// Whether the device draws instanced; asked once.
    static bool SupportGPUInstance();
};

/// Device switches that the pipeline's copies depend on.
class DeviceFeatureUtil {
public:
    static void Describe(TypeBuilder<DeviceFeatureUtil>& type);

    /// Soft particles read the scene depth; forced on only where the device cannot fetch depth
    /// from the framebuffer.
    static void EnableSoftParticles(bool enable);
    /// Whether the device fetches depth from the framebuffer (bit 4 of its fetch flags).
    static bool SupportsSoftParticles();
    static bool ForceSoftParticlesOn() noexcept { return s_ForceSoftParticlesOn; }
    static void SetForceSoftParticlesOn(bool value);
    /// Every camera needs a depth texture, or not, in the installed pipeline asset.
    static void ForceCopyDepth(bool value);
    /// The device's framebuffer-fetch flags: this device fetches nothing.
    static int FramebufferFetchFlags() noexcept { return 0; }

    static inline bool s_ForceSoftParticlesOn = false;
};

} // namespace Vantor
