#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"
#include "engine/gfx/Light.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "render/profiles/SRPTonemappingProfile.h"
#include "render/profiles/SRPWeatherProfile.h"

namespace Vantor {

class Camera;
class QKRTCamera;
class Scene;

/// The shader state that belongs to no single camera, profile or scene: the colour transform,
/// the tonemapping curve, the bloom clamp, the two override lights for characters (scene
/// characters, and characters drawn by render-texture cameras), the steering of the character
/// main light while its override is on, and the timed weather change. One persistent component
/// on "_RenderingPipelineGlobals" holds the routine and the lights; everything else is static, so
/// scripts and profiles call it without reaching the component.
class RenderingPipelineGlobals final : public Behaviour {
public:
    static void Describe(TypeBuilder<RenderingPipelineGlobals>& type);

    static inline Handle<RenderingPipelineGlobals> s_Instance;
    static inline Ref<SRPWeatherProfile> s_LastProfile;
    static inline Ref<SRPTonemappingProfile> s_TonemappingProfile;
    static inline float defaultShadowStrength = 0.6f;
    static inline bool s_EnableMainShadowLight = true;
    static inline bool s_bEnableCharacterMainLightOverride = false;
    static inline Handle<Light> s_CharacterOverrideMainLight;
    static inline float s_MainLightOverrideX = 0.0f;
    static inline float s_MainLightOverrideY = 0.0f;
    static inline Vector4 s_BakeMainLightDir;
    static inline Vector3 s_MainLightOverrideLocalDir;
    static inline Vector4 s_BakeLipsLightDirAndLum;
    static inline float s_LipsLightDirOffsetX = 0.0f;
    static inline float s_LipsLightDirOffsetY = 0.0f;
    static inline float s_LipsLightLum = 0.0f;
    static inline Handle<Light> s_UICharacterOverrideMainShadowLight;
    static inline Vector3 s_UICharacterMainShadowLightDir{0.0f, 0.0f, 1.0f};
    static inline bool s_EnableUICharacterMainShadow = false;

    static constexpr const char* kObjectName = "_RenderingPipelineGlobals";
    static constexpr const char* kCharacterLightName = "QKCharacterOverrideMainLight";
    static constexpr const char* kUIShadowLightName = "QKUICharacterOverrideMainShadowLight";
    static constexpr const char* kTonemappingResource =
        "RenderingPipelineInternal/SRPTonemappingProfile";

    /// Adds the start-up hook that makes the component once the first scene has loaded.
    static void Install();
    static void OnGameStart();
    static void DoSetup();
    /// Blends to `profile` over `transitionTime` seconds; a change during a blend goes on from
    /// the values then in force.
    static void ChangeWeather(SRPWeatherProfile* profile, float transitionTime);

    static bool EnableMainShadowLight() noexcept { return s_EnableMainShadowLight; }
    static void SetEnableMainShadowLight(bool enable);
    static void SetShadowStrength(float strength);
    static void EnableCharacterMainLightOverride(bool bEnable);
    static bool IsEnableCharacterMainLightOverride() noexcept {
        return s_bEnableCharacterMainLightOverride;
    }
    static Light* GetCharacterOverrideMainLight() { return s_CharacterOverrideMainLight.TryGet(); }
    static void SetCharacterMainLightOverrideLocalDirXY(float x, float y);
    static void SetCharacterLipsLightDirOffsetXYAndLum(float x, float y, float lum);
    static void SetBakeCurCharacterMainLightDir(Vector4 dir) { s_BakeMainLightDir = dir; }
    static void SetBakeCurCharacterLipsLightDirAndLum(Vector4 value) {
        s_BakeLipsLightDirAndLum = value;
    }
    static void SetUICharacterOverrideMainShadowLightDir(Vector3 dir);
    static void OnRTCameraEnable(QKRTCamera* cam);
    static void OnRTCameraDisable(QKRTCamera* cam);
    /// There is no post-processing stack to switch; kept as entry points for the scripts.
    static void EnablePostProcess(bool /*enable*/) {}
    static void SetPostProcessParam(int /*param*/, int /*rtparam*/) {}

    /// The running weather change, if any.
    const RoutineHandle& weatherRoutine() const noexcept { return m_WeatherRoutine; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    static void RefreshEnableMainShadowLight();
    static void CreateCharacterOverrideMainLight();
    static void CreateUICharacterOverrideMainShadowLight();
    static void BakeCurCharacterMainLightDir();
    static void RecoverCurCharacterMainLightDir();
    static Vector3 GetMainLightOverrideRotLocalDir();
    static void ApplyMainLightOverrideRot(Camera* camera, Light* light);
    static void EnableUICharacterOverrideMainShadowLight(bool bEnable);
    static void UpdateMainLightOverrideRot();

    void OnActiveSceneChanged(Scene* previous, Scene* next);
    Routine SetupNextFrame();
    Routine ChangeWeatherRoutine(Ref<SRPWeatherProfile> profile, float transitionTime);

    RoutineHandle m_WeatherRoutine;
};

} // namespace Vantor
