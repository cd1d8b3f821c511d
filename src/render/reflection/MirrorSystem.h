#pragma once

#include <string>
#include <vector>

#include "engine/core/Matrix4x4.h"
#include "engine/core/Plane.h"
#include "engine/core/Vector4.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

class CameraPipelineData;
class MirrorCamera;
class QKMirrorForwardRendererRuntimeData;

/// A planar mirror on the surface's own object. While enabled it keeps a hidden camera that
/// renders the chosen layers, seen mirrored in the surface's plane, into a texture that the
/// surface's materials read as "_MirrorReflectionTexture"; the camera renders only in frames in
/// which the surface is visible to some camera.
class MirrorSystem final : public Behaviour {
public:
    static void Describe(TypeBuilder<MirrorSystem>& type);
    MirrorSystem();
    ~MirrorSystem() override;

    /// Comma-separated layer names that every mirror takes as its mask when enabled; empty
    /// keeps each mirror's own.
    static inline std::string s_maskLayerStr;
    static inline bool s_EnableAllSystem = true;
    static inline float s_MirrorRTScale = 1.0f;

    Handle<Camera> MainCamera;
    int m_MirrorCameraLayerMask = -1;
    bool m_IsRenderSkybox = true;
    bool EnableGuassBlur = false;
    float BlurSpread = 0.6f;
    float GaussMultiplier = 0.4f;
    float GaussMean = 0.0f;
    float GaussStdDev = 0.8f;
    float LocalMirrorRtScale = 0.5f;
    /// How far the near plane is pushed off the mirror along its normal, in world units.
    float ClipPlaneOffset = 0.01f;
    Handle<GameObject> m_MirrorCameraGO;
    Handle<MirrorCamera> m_MirrorCamera;
    std::vector<Ref<Material>> m_MirrorMatList;
    int m_VisableCameraNum = 0;

    /// Stores the switch and applies it to every active and enabled mirror.
    static void EnableAllSystem(bool bEnable);
    static bool EnableRuntimeGuassBlurAll();
    static void SetEnableRuntimeGuassBlurAll(bool enable);
    static float MirrorRTScale() noexcept { return s_MirrorRTScale; }
    /// Clamped to 0.5 .. 1.
    static void SetMirrorRTScale(float scale);
    int MirrorCameraLayerMask() const noexcept { return m_MirrorCameraLayerMask; }
    /// Applies the stored `m_MirrorCameraLayerMask` to the live camera; the value passed is not
    /// stored.
    void SetMirrorCameraLayerMask(int ignored);
    bool IsRenderSkybox() const noexcept { return m_IsRenderSkybox; }
    /// Applies the stored `m_IsRenderSkybox` to the live camera's clear; the value passed is not
    /// stored.
    void SetIsRenderSkybox(bool ignored);

    void ChangeMainCamera(Camera* camera);
    /// Makes a fresh mirror camera (true while enabled with a main camera) or releases it.
    bool EnableSystem(bool bEnable);
    void ResetMirrorReflectionMap() { InitMirrorReflectionRT(); }

    void CreateMirrorCamera();
    void ReleaseMirrorCamera();
    void InitMirrorReflectionRT();
    void SetMaskLayer();

    void OnBecameVisible() { ++m_VisableCameraNum; }
    void OnBecameInvisible() { --m_VisableCameraNum; }

    /// The mirrors alive now.
    static const std::vector<MirrorSystem*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
};

/// The hidden camera of one mirror: its texture, the reflection in the mirror's plane, and the
/// render under a mirrored view and an oblique projection whose near plane is the mirror.
class MirrorCamera final : public Behaviour {
public:
    static void Describe(TypeBuilder<MirrorCamera>& type);

    Handle<Camera> m_MirrorCamera;
    Ref<RenderTexture> m_ReflectionRT;
    Handle<MirrorSystem> m_MirrorSystem;
    Matrix4x4 m_ReflectionM4 = Matrix4x4::identity;
    int m_LastMainCameraW = 0;
    int m_LastMainCameraH = 0;
    float m_LastMirrorRTScale = 1.0f;
    float m_ClipPlaneOffset = 0.01f;
    Plane m_ReflectionPlane;
    Handle<CameraPipelineData> m_CameraData;
    Handle<QKMirrorForwardRendererRuntimeData> m_MirrorRumtimeData;

    void InitMirrorCamera(MirrorSystem* mirror);
    void Release();
    void OnUpdate();
    void SetMirrorRendererRuntimeData();
    void RenderMirrorCamera();
    void ReCreateReflectionRT();
    void UpdateReflectionM4();

    /// The plane through `position` with `normal` (times `sideSign`), in the space of `view`.
    /// The point is pushed off along the normal by `m_ClipPlaneOffset`.
    Vector4 CameraSpacePlane(const Matrix4x4& view, Vector3 position, Vector3 normal,
                             float sideSign) const;
    /// Makes the projection's near plane the camera-space `clipPlane`.
    static void CalculateObliqueMatrix(Matrix4x4& projection, Vector4 clipPlane);
    /// The reflection in `plane` (normal and distance).
    static void CalculateReflectionMatrix(Matrix4x4& reflection, Vector4 plane);
    static float Sgn(float a) { return a > 0.0f ? 1.0f : (a < 0.0f ? -1.0f : 0.0f); }
    /// Copies the clear, background, clip planes, projection kind, field of view, aspect and
    /// orthographic size of `source` onto `destination`.
    static void UpdateCameraModes(Camera* source, Camera* destination);

    Camera* camera() const { return m_MirrorCamera.TryGet(); }
    RenderTexture* texture() const { return m_ReflectionRT.Get(); }
};

} // namespace Vantor
