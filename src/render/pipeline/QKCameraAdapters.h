#pragma once

#include <vector>

#include "engine/reflect/Callback.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"

namespace Vantor {

class Camera;
class CameraPipelineData;
class Light;
class QKRTCamera;
class QKRTSceneForwardRendererRuntimeData;
class QKSceneCamera;
class QKSceneForwardRendererRuntimeData;
class QKUICamera;
class QKUIForwardRendererRuntimeData;

/// Keeps the lists of camera adapters and, once a frame after all updates, decides how the
/// interface camera is composed over the scene: alone, or drawing into the scene's scaled
/// intermediate texture.
class QKCameraRenderManager final : public Behaviour {
public:
    static void Describe(TypeBuilder<QKCameraRenderManager>& type);

    /// Makes the manager once the first scene has loaded.
    static void Install();
    static void OnGameStart();
    /// Creates "_CameraRenderManager" with the manager, kept across scene loads.
    static void Initialize();

    static void AddSceneCamera(QKSceneCamera* camera);
    static void DelSceneCamera(QKSceneCamera* camera);
    static void AddUICamera(QKUICamera* camera);
    static void DelUICamera(QKUICamera* camera);
    static void AddRTCamera(QKRTCamera* camera);
    static void DelRTCamera(QKRTCamera* camera);
    static const std::vector<Handle<QKSceneCamera>>& GetSceneCameraList() {
        return m_QkSceneCameraList;
    }
    static const std::vector<Handle<QKUICamera>>& GetUICameraList() { return m_QkUICameraList; }
    static const std::vector<Handle<QKRTCamera>>& GetRTCameraList() { return m_QkRTCameraList; }
    /// The view height of the first active scene camera; -1 without one.
    static float GetSceneCameraViewSize();
    /// The composition of the interface over the scene, for this frame.
    static void UpdateMgr();
    /// Logs the hierarchy path of every active interface camera.
    static void PrintUICamera();

    static QKCameraRenderManager* s_Instance() { return m_Instance.TryGet(); }

    static inline std::vector<Handle<QKSceneCamera>> m_QkSceneCameraList;
    static inline std::vector<Handle<QKUICamera>> m_QkUICameraList;
    static inline std::vector<Handle<QKRTCamera>> m_QkRTCameraList;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    static inline Handle<QKCameraRenderManager> m_Instance;
};

/// The adapter of an on-screen scene camera: binds it to the scene renderer and holds the
/// scripts' render switches (scene texture size and scale, HDR, anti-aliasing, copies).
class QKSceneCamera final : public Behaviour {
public:
    static void Describe(TypeBuilder<QKSceneCamera>& type);

    float m_LocalRTScale = 1.0f;
    Handle<CameraPipelineData> m_CameraData;
    Handle<QKSceneForwardRendererRuntimeData> m_SceneRumtimeData;
    Handle<Camera> m_Camera;

    static inline bool sc_AllowCopyColor = false;
    static inline bool sc_AllowCopyDepth = false;
    /// Read by nothing; kept for the scripts.
    static inline bool sc_AllowCopyTansparentColor = false;
    static inline float s_Scale = 1.0f;
    static inline int s_Width = 0;
    static inline int s_Height = 0;
    static inline bool s_AllowRequiresZQColorCopy = true;
    static inline bool s_AllowRequiresZQDepthCopy = true;
    /// Has no effect; kept for the scripts.
    static inline bool s_AllowRequiresZQTransparentColorCopy = true;
    static inline bool s_EnableAllowHDR = true;
    static inline int s_AntiLevel = 0;
    /// Stored for the scripts; nothing reads it.
    static inline float s_shadowResolutionScale = 0.0f;

    static void RefreshResolution(int width, int height);
    static float Scale() noexcept { return s_Scale; }
    static void SetScale(float scale);
    static bool AllowRequiresZQColorCopy() noexcept { return s_AllowRequiresZQColorCopy; }
    static void SetAllowRequiresZQColorCopy(bool allow);
    static bool AllowRequiresZQDepthCopy() noexcept { return s_AllowRequiresZQDepthCopy; }
    static void SetAllowRequiresZQDepthCopy(bool allow);
    static bool AllowRequiresZQTransparentColorCopy() noexcept {
        return s_AllowRequiresZQTransparentColorCopy;
    }
    static void SetAllowRequiresZQTransparentColorCopy(bool allow) {
        s_AllowRequiresZQTransparentColorCopy = allow;
    }
    static bool EnableAllowHDR() noexcept { return s_EnableAllowHDR; }
    static void SetEnableAllowHDR(bool enable);
    static int AntiLevel() noexcept { return s_AntiLevel; }
    static void SetAntiLevel(int level);
    static float ShadowResolutionScale() noexcept { return s_shadowResolutionScale; }
    static void SetShadowResolutionScale(float scale) { s_shadowResolutionScale = scale; }
    /// No screen-space opaque and transparent shadow map on this pipeline: reads false.
    static bool EnableZQOpaqueTransparentShadowmap() noexcept { return false; }
    static void SetEnableZQOpaqueTransparentShadowmap(bool) {}

    Camera* GetCamera();
    CameraPipelineData* GetCameraData();
    QKSceneForwardRendererRuntimeData* GetRuntimeData();
    void ResetRequiresColorOption();
    void ResetRequiresDepthOption();
    /// The transparent colour copy is not made by this pipeline.
    void ResetCopyTransparentColorOption() {}
    void SetNeedRenderToUICamera(bool need);
    /// What the composition chose for this camera this frame.
    bool needRenderToUICamera() const noexcept { return m_NeedRenderToUICamera; }
    /// The scene's opaque colour is kept by the interface camera's choice, not this one's.
    void SetUINeedSceneOpaqueColor(bool /*need*/) {}
    /// Shadows follow the pipeline's main light on this device.
    void SetOverrideShadowLight(Light* /*light*/) {}
    float GetViewHeight();
    float LocalRTScale() const noexcept { return m_LocalRTScale; }
    void SetLocalRTScale(float scale);
    /// No screen-space outline on this pipeline: reads false.
    bool EnableSSOutline() const noexcept { return false; }
    void SetEnableSSOutline(bool) {}

    void Init();
    void SetAllowHDR(bool allow);
    void SetAntiLevelOn(int level);
    static void RefreshAntiLevel();
    static void RefreshResolutionScale();
    void UpdateShadowTargetPosition();
    /// Screen-space shadow bounds are not used by this pipeline.
    void UpdateSSShadowBounds() {}

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    bool m_NeedRenderToUICamera = false;
};

/// The adapter of a camera stacked on a scene camera; the scene adapter adds it.
class QKSceneCameraOverlay final : public Behaviour {
public:
    static void Describe(TypeBuilder<QKSceneCameraOverlay>& type);

    Handle<CameraPipelineData> m_CameraData;
    Handle<QKSceneForwardRendererRuntimeData> m_SceneRumtimeData;
    Handle<Camera> m_Camera;

    void Init();
    Camera* GetCamera();
    CameraPipelineData* GetCameraData();
    QKSceneForwardRendererRuntimeData* GetRuntimeData();

protected:
    void OnEnable() override { Init(); }
};

/// The adapter of the interface camera: binds it to the interface renderer, sets how it is
/// composed and keeps its one-shot or standing blur request.
class QKUICamera final : public Behaviour {
public:
    enum class CopyColorType { None = 0, Once = 1, Always = 2 };
    static void Describe(TypeBuilder<QKUICamera>& type);

    bool _bUseUILinearToSRGBConvert = true;
    bool _bUINeedSceneOpaqueColor = false;
    CopyColorType _copyColorType = CopyColorType::None;
    Handle<CameraPipelineData> m_CameraData;
    Handle<QKUIForwardRendererRuntimeData> m_UIRuntimeData;
    Handle<Camera> m_Camera;
    int m_UIBlurCounter = 0;

    bool bUseUILinearToSRGBConvert() const noexcept { return _bUseUILinearToSRGBConvert; }
    void SetbUseUILinearToSRGBConvert(bool value);
    bool bUINeedSceneOpaqueColor() const noexcept { return _bUINeedSceneOpaqueColor; }
    void SetbUINeedSceneOpaqueColor(bool value) { _bUINeedSceneOpaqueColor = value; }
    CopyColorType copyColorType() const noexcept { return _copyColorType; }
    void SetcopyColorType(CopyColorType type);

    Camera* GetCamera();
    QKUIForwardRendererRuntimeData* GetRuntimeData();
    void Init();
    void SetNeedRenderToUICamera(bool need);
    void SetCameraMode(bool bOnlyUICamera);
    void SetUINeedSceneOpaqueColor(bool need);
    bool GetNeedUIBlur();
    bool SetUIBlurType(CopyColorType type);
    void SetUseUILinearToSRGBConvert(bool value);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

void Describe(TypeBuilder<QKUICamera::CopyColorType>& type);

/// The adapter of a camera that renders into a texture.
class QKRTCamera final : public Behaviour {
public:
    using OnRTCameraEnableCallback = Callback<void(QKRTCamera*)>;
    using OnRTCameraDisableCallback = Callback<void(QKRTCamera*)>;
    static void Describe(TypeBuilder<QKRTCamera>& type);

    Handle<CameraPipelineData> m_CameraData;
    Handle<QKRTSceneForwardRendererRuntimeData> m_RTSceneRumtimeData;
    Handle<Camera> m_Camera;

    static inline bool s_AllowRequiresZQColorCopy = true;
    static inline bool s_AllowRequiresZQDepthCopy = true;
    static inline float s_shadowResolutionScale = 0.0f;
    static inline OnRTCameraEnableCallback onEnableCallback;
    static inline OnRTCameraDisableCallback onDisableCallback;

    static bool AllowRequiresZQColorCopy() noexcept { return s_AllowRequiresZQColorCopy; }
    static void SetAllowRequiresZQColorCopy(bool allow);
    static bool AllowRequiresZQDepthCopy() noexcept { return s_AllowRequiresZQDepthCopy; }
    static void SetAllowRequiresZQDepthCopy(bool allow);
    static float ShadowResolutionScale() noexcept { return s_shadowResolutionScale; }
    static void SetShadowResolutionScale(float scale) { s_shadowResolutionScale = scale; }

    QKRTSceneForwardRendererRuntimeData* GetRuntimeData();
    Camera* GetCamera();
    CameraPipelineData* GetCameraData();
    void SetOverrideShadowLight(Light* /*light*/) {}
    void ResetRequiresColorOption();
    void ResetRequiresDepthOption();
    bool EnableSSOutline() const noexcept { return false; }
    void SetEnableSSOutline(bool) {}
    void Init();
    void UpdateShadowTargetPosition();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
};

/// Counts renderers that read the scene's opaque colour copy while they are on screen, so that
/// scene cameras make the copy only then.
class CopyColorVisable final : public Behaviour {
public:
    static void Describe(TypeBuilder<CopyColorVisable>& type);
    static inline int s_num = 0;
    static int GetCopyColorVisableNum() noexcept { return s_num; }
    void OnBecameVisible();
    void OnBecameInvisible();
};

/// The same for the depth copy.
class CopyDepthVisable final : public Behaviour {
public:
    static void Describe(TypeBuilder<CopyDepthVisable>& type);
    static inline int s_num = 0;
    static int GetCopyDepthVisableNum() noexcept { return s_num; }
    void OnBecameVisible();
    void OnBecameInvisible();
};

/// The same for the transparent colour copy; it counts and changes nothing.
class CopyTransparentColorVisable final : public Behaviour {
public:
    static void Describe(TypeBuilder<CopyTransparentColorVisable>& type);
    static inline int s_num = 0;
    static int GetCopyTransparentColorVisableNum() noexcept { return s_num; }
    void OnBecameVisible() { ++s_num; }
    void OnBecameInvisible() { --s_num; }
};

} // namespace Vantor
