/*
 * Creates one persistent component after the first scene loads and uses it to run the global
 * render setup, two override lights and timed weather changes. OnEnable publishes the component in
 * s_Instance, which light creation and ChangeWeather look up, so it has to exist before DoSetup
 * can make the lights. DoSetup runs at start and again one frame after each change of active
 * scene, skipping what is already there. While the character override is on, LateUpdate turns a
 * camera-relative direction into world space and writes it to the light and to two shader globals.
 * The render-texture light is driven by camera callbacks instead.
 */
#include "render/profiles/RenderingPipelineGlobals.h"

#include <cmath>

#include "engine/asset/Resources.h"
#include "engine/core/Error.h"
#include "engine/core/Mathf.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Light.h"
#include "engine/gfx/Shader.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "render/pipeline/QKCameraAdapters.h"
#include "render/profiles/SRPTonemappingProfile.h"
#include "render/profiles/SRPWeatherProfile.h"
#include "shell/core/Logger.h"

namespace Vantor {

namespace {

// The id is looked up on the first call and then reused, so nothing asks Shader for it during
// static initialisation.
int MainLightDirId() {
    static const int id = Shader::PropertyToID("_CharacterMainLightDir");
    return id;
}

int LipsLightId() {
    static const int id = Shader::PropertyToID("_CharacterLipsLightDirAndLum");
    return id;
}

/// The override light named `name` under the component's object, made once.
Light* CreateOverrideLight(const char* name, Handle<Light>& slot, bool playerLayerOnly) {
    // The light is parented to the component's object, so without a live instance there is nowhere
    // to put it.
    RenderingPipelineGlobals* globals = RenderingPipelineGlobals::s_Instance.TryGet();
    if (!globals) {
        Logger::LogWarning("RenderingPipelineGlobals is disable");
        return nullptr;
    }
    // Null here means that nothing new was made, not that something failed. Callers use the result
    // to run their follow-up only for a fresh light, which lets DoSetup repeat after each scene
    // change without making duplicates.
    if (slot) {
        return nullptr;
    }
    Transform* root = globals->transform();
    if (!root || root->Find(name)) {
        return nullptr;
    }
    Ref<GameObject> child = GameObject::Create(name);
    // The parent object is marked DontDestroyOnLoad, so the light outlives scene changes along
    // with it.
    child->transform()->SetParent(root, false);
    child->transform()->SetLocalPositionAndRotation(Vector3::zero, Quaternion::identity);
    auto* light = child->AddComponent<Light>();
    light->type = LightType::Directional;
    light->shadows = LightShadows::Soft;
    // Per-vertex: the override acts on characters through their own shaders, not as a pixel
    // light of the scene.
    light->renderMode = LightRenderMode::ForceVertex;
    light->shadowStrength = RenderingPipelineGlobals::defaultShadowStrength;
    if (playerLayerOnly) {
        // The mask keeps the shift count within 0 to 31. Layer 8, for example, gives 1 << 8 = 256,
        // a culling mask with just that layer set.
        int layer = LayerMask::NameToLayer("Player") & 31;
        light->cullingMask = static_cast<int>(1u << layer);
    }
    // Starts switched off to match the two enable flags, which begin as false. The enable
    // functions return early when the flag already has the requested value, so light and flag must
    // agree from the start.
    light->SetEnabled(false);
    slot = light;
    return light;
}

} // namespace

void RenderingPipelineGlobals::Describe(TypeBuilder<RenderingPipelineGlobals>& type) {
    using T = RenderingPipelineGlobals;
    // The strings are the registered names and are independent of the C++ names.
    // EnableMainShadowLight is a property whose writes go through its setter, so assigning it also
    // refreshes the lights.
    type.Base<Behaviour>()
        .Method("OnGameStart", &T::OnGameStart, Script)
        .Method("DoSetup", &T::DoSetup, Script)
        .Method("ChangeWeather", &T::ChangeWeather, Script)
        .Property("EnableMainShadowLight", &T::EnableMainShadowLight, &T::SetEnableMainShadowLight,
                  Script)
        .Method("SetShadowStrength", &T::SetShadowStrength, Script)
        .Method("EnableCharacterMainLightOverride", &T::EnableCharacterMainLightOverride, Script)
        .Method("IsEnableCharacterMainLightOverride", &T::IsEnableCharacterMainLightOverride,
                Script)
        .Method("GetCharacterOverrideMainLight", &T::GetCharacterOverrideMainLight, Script)
        .Method("SetCharacterMainLightOverrideLocalDirXY",
                &T::SetCharacterMainLightOverrideLocalDirXY, Script)
        .Method("SetCharacterLipsLightDirOffsetXYAndLum",
                &T::SetCharacterLipsLightDirOffsetXYAndLum, Script)
        .Method("SetBakeCurCharacterMainLightDir", &T::SetBakeCurCharacterMainLightDir, Script)
        .Method("SetBakeCurCharacterLipsLightDirAndLum", &T::SetBakeCurCharacterLipsLightDirAndLum,
                Script)
        .Method("SetUICharacterOverrideMainShadowLightDir",
                &T::SetUICharacterOverrideMainShadowLightDir, Script)
        .Method("OnRTCameraEnable", &T::OnRTCameraEnable, Script)
        .Method("OnRTCameraDisable", &T::OnRTCameraDisable, Script)
        .Method("EnablePostProcess", &T::EnablePostProcess, Script)
        .Method("SetPostProcessParam", &T::SetPostProcessParam, Script);
}

void RenderingPipelineGlobals::Install() {
    Engine::AddStartupHook(StartupPhase::AfterSceneLoad, &RenderingPipelineGlobals::OnGameStart);
}

void RenderingPipelineGlobals::OnGameStart() {
    Ref<GameObject> object = GameObject::Create(kObjectName);
    // Must come before DoSetup: OnEnable of this component sets s_Instance, and
    // CreateOverrideLight needs it.
    object->AddComponent<RenderingPipelineGlobals>();
    SceneManager::DontDestroyOnLoad(object.Get());
    DoSetup();
}

void RenderingPipelineGlobals::OnEnable() {
    SceneManager::activeSceneChanged.Add({this, &RenderingPipelineGlobals::OnActiveSceneChanged});
    // The component enabled last becomes the instance.
    s_Instance = this;
}

void RenderingPipelineGlobals::OnDisable() {
    SceneManager::activeSceneChanged.Remove(
        {this, &RenderingPipelineGlobals::OnActiveSceneChanged});
    // Clears the handle only if it still points here, so disabling an older component does not
    // drop a newer one.
    if (s_Instance.TryGet() == this) {
        s_Instance.Reset();
    }
}

void RenderingPipelineGlobals::OnActiveSceneChanged(Scene*, Scene*) {
    // The routine runs on this object, so it is started only while the object is active in the
    // hierarchy.
    if (gameObject() && gameObject()->activeInHierarchy()) {
        StartRoutine(SetupNextFrame());
    }
}

Routine RenderingPipelineGlobals::SetupNextFrame() {
    // Puts the setup off to the frame after the switch, instead of running it inside the
    // scene-change callback.
    co_await NextFrame{};
    DoSetup();
}

void RenderingPipelineGlobals::DoSetup() {
    static const int colorTransform = Shader::PropertyToID("_MatrixColorTransform");
    static const int bloomClamp = Shader::PropertyToID("_BloomClampMax");
    Shader::SetGlobalMatrix(colorTransform, Matrix4x4::identity);
    // Loaded once and then held by the static Ref. After a failed load it stays null, so the next
    // DoSetup tries again.
    if (!s_TonemappingProfile) {
        Ref<Object> loaded =
            Resources::Load(kTonemappingResource, &TypeOf<SRPTonemappingProfile>());
        // The cast yields null if the resource is missing or of another type, and both cases end
        // in the warning below.
        s_TonemappingProfile =
            Ref<SRPTonemappingProfile>(dynamic_cast<SRPTonemappingProfile*>(loaded.Get()));
    }
    if (s_TonemappingProfile) {
        s_TonemappingProfile->ApplyNow();
    } else {
        Logger::LogWarning("Can not find tonemapping profile");
    }
    Shader::SetGlobalFloat(bloomClamp, 4.0f);
    // Both calls do nothing when their light already exists, so repeating DoSetup leaves the
    // lights' current state alone.
    CreateCharacterOverrideMainLight();
    CreateUICharacterOverrideMainShadowLight();
}

void RenderingPipelineGlobals::CreateCharacterOverrideMainLight() {
    if (CreateOverrideLight(kCharacterLightName, s_CharacterOverrideMainLight, false)) {
        // Applies settings made before the light existed. If shadows were turned off earlier, the
        // new light goes from Soft to None here.
        RefreshEnableMainShadowLight();
    }
}

void RenderingPipelineGlobals::CreateUICharacterOverrideMainShadowLight() {
    if (CreateOverrideLight(kUIShadowLightName, s_UICharacterOverrideMainShadowLight, true)) {
        RefreshEnableMainShadowLight();
        // Hooked up only once the light has been made, since the callbacks exist to hand that
        // light to cameras.
        QKRTCamera::onEnableCallback = &RenderingPipelineGlobals::OnRTCameraEnable;
        QKRTCamera::onDisableCallback = &RenderingPipelineGlobals::OnRTCameraDisable;
    }
}

// Pushes the two static shadow settings to whichever override lights exist. The setters store
// first and then call this, so a value set while a light is missing is picked up when the light is
// created.
void RenderingPipelineGlobals::RefreshEnableMainShadowLight() {
    for (Light* light :
         {s_CharacterOverrideMainLight.TryGet(), s_UICharacterOverrideMainShadowLight.TryGet()}) {
        if (light) {
            light->shadows = s_EnableMainShadowLight ? LightShadows::Soft : LightShadows::None;
            light->shadowStrength = defaultShadowStrength;
        }
    }
}

void RenderingPipelineGlobals::SetEnableMainShadowLight(bool enable) {
    s_EnableMainShadowLight = enable;
    RefreshEnableMainShadowLight();
}

void RenderingPipelineGlobals::SetShadowStrength(float strength) {
    defaultShadowStrength = strength;
    RefreshEnableMainShadowLight();
}

// --- character main light override ---------------------------------------------------------------

void RenderingPipelineGlobals::EnableCharacterMainLightOverride(bool bEnable) {
    // Protects the baked values. A second enable would otherwise bake the direction that the
    // override itself had written, and switching off would then restore that instead of the
    // original.
    if (bEnable == s_bEnableCharacterMainLightOverride) {
        return;
    }
    Light* light = s_CharacterOverrideMainLight.TryGet();
    // Returns before the flag changes, so the same request can succeed later, once the light
    // exists.
    if (!light) {
        Logger::LogWarning("Can not find CharacterOverrideMainLight");
        return;
    }
    const auto& scene = QKCameraRenderManager::m_QkSceneCameraList;
    // Takes the override light off every camera before the state changes. When the override is on,
    // the next LateUpdate gives it to one scene camera again.
    for (size_t i = 0; i < scene.size(); ++i) {
        if (QKSceneCamera* adapter = scene[i].TryGet()) {
            adapter->SetOverrideShadowLight(nullptr);
        }
    }
    const auto& rt = QKCameraRenderManager::m_QkRTCameraList;
    for (size_t i = 0; i < rt.size(); ++i) {
        if (QKRTCamera* adapter = rt[i].TryGet()) {
            adapter->SetOverrideShadowLight(nullptr);
        }
    }
    s_bEnableCharacterMainLightOverride = bEnable;
    if (!bEnable) {
        light->SetEnabled(false);
        // Writes back the two globals saved when the override was switched on. The flag is already
        // false, so LateUpdate will not overwrite them.
        RecoverCurCharacterMainLightDir();
    } else {
        light->SetEnabled(true);
        // Has to happen before the next LateUpdate, which replaces both globals with the
        // override's values.
        BakeCurCharacterMainLightDir();
        // The setter skips this calculation while the override is off, so angles set in the
        // meantime take effect here.
        s_MainLightOverrideLocalDir = GetMainLightOverrideRotLocalDir();
    }
}

void RenderingPipelineGlobals::SetCharacterMainLightOverrideLocalDirXY(float x, float y) {
    // The angles are stored in either state, but the direction is derived from them only while the
    // override is on.
    s_MainLightOverrideX = x;
    s_MainLightOverrideY = y;
    if (s_bEnableCharacterMainLightOverride) {
        s_MainLightOverrideLocalDir = GetMainLightOverrideRotLocalDir();
    }
}

void RenderingPipelineGlobals::SetCharacterLipsLightDirOffsetXYAndLum(float x, float y, float lum) {
    s_LipsLightDirOffsetX = x;
    s_LipsLightDirOffsetY = y;
    s_LipsLightLum = lum;
}

void RenderingPipelineGlobals::BakeCurCharacterMainLightDir() {
    s_BakeMainLightDir = Shader::GetGlobalVector(MainLightDirId());
    s_BakeLipsLightDirAndLum = Shader::GetGlobalVector(LipsLightId());
}

void RenderingPipelineGlobals::RecoverCurCharacterMainLightDir() {
    Shader::SetGlobalVector(MainLightDirId(), s_BakeMainLightDir);
    Shader::SetGlobalVector(LipsLightId(), s_BakeLipsLightDirAndLum);
}

Vector3 RenderingPipelineGlobals::GetMainLightOverrideRotLocalDir() {
    // The angles turn the forward axis about X and Y, with no roll. The result is relative to the
    // camera and becomes a world direction in ApplyMainLightOverrideRot.
    Quaternion rotation = Quaternion::Euler(s_MainLightOverrideX, s_MainLightOverrideY, 0.0f);
    return (rotation * Vector3::forward).normalized();
}

void RenderingPipelineGlobals::LateUpdate() {
    UpdateMainLightOverrideRot();
}

void RenderingPipelineGlobals::UpdateMainLightOverrideRot() {
    Light* light = s_CharacterOverrideMainLight.TryGet();
    if (!s_bEnableCharacterMainLightOverride || !light) {
        return;
    }
    // One scene camera at most gets the light: the first in the list that is active and enabled.
    // If there is none, the globals and the light keep their last direction.
    QKSceneCamera* chosen = nullptr;
    const auto& scene = QKCameraRenderManager::m_QkSceneCameraList;
    for (size_t i = 0; i < scene.size(); ++i) {
        QKSceneCamera* adapter = scene[i].TryGet();
        if (!adapter) {
            continue;
        }
        // Cleared on every adapter each frame, so a camera that was chosen before does not keep
        // the light when another takes over.
        adapter->SetOverrideShadowLight(nullptr);
        Camera* camera = adapter->GetCamera();
        if (!chosen && camera && camera->isActiveAndEnabled()) {
            chosen = adapter;
        }
    }
    if (chosen) {
        chosen->SetOverrideShadowLight(light);
        ApplyMainLightOverrideRot(chosen->GetCamera(), light);
    }
}

void RenderingPipelineGlobals::ApplyMainLightOverrideRot(Camera* camera, Light* light) {
    if (!camera || !light) {
        return;
    }
    // Redone every frame so that the light follows the camera's rotation. MultiplyVector
    // transforms a direction, so the camera's position has no effect.
    Vector3 d = camera->cameraToWorldMatrix().MultiplyVector(s_MainLightOverrideLocalDir);
    Shader::SetGlobalVector(MainLightDirId(), {d.x, d.y, d.z, 0.0f});
    Transform* t = light->transform();
    // The global points towards the light while the light's forward is the way it shines, hence
    // the sign. With d = (0, 1, 0) the light shines along (0, -1, 0), straight down.
    t->SetForward(-d);
    // Read after SetForward, because it uses the light's new axes. With both offsets at 0 this
    // equals d; the X offset moves it along the light's up axis and the Y offset along its right
    // axis. The result is not normalised, and w carries the luminance.
    Vector3 l =
        -(t->forward() + t->up() * s_LipsLightDirOffsetX + t->right() * s_LipsLightDirOffsetY);
    Shader::SetGlobalVector(LipsLightId(), {l.x, l.y, l.z, s_LipsLightLum});
}

// --- render-texture character shadow light
// ---------------------------------------------------------

void RenderingPipelineGlobals::SetUICharacterOverrideMainShadowLightDir(Vector3 dir) {
    // Stored even without a light, since enabling the light reads it again.
    s_UICharacterMainShadowLightDir = dir;
    if (Light* light = s_UICharacterOverrideMainShadowLight.TryGet()) {
        light->transform()->SetForward(-dir);
    }
}

void RenderingPipelineGlobals::EnableUICharacterOverrideMainShadowLight(bool bEnable) {
    if (bEnable == s_EnableUICharacterMainShadow) {
        return;
    }
    Light* light = s_UICharacterOverrideMainShadowLight.TryGet();
    if (!light) {
        Logger::LogWarning("Can not find UICharacterOverrideMainShadowLight");
        return;
    }
    // Set only after the light is found, so a failed request leaves the flag unchanged and can be
    // repeated.
    s_EnableUICharacterMainShadow = bEnable;
    if (!bEnable) {
        light->SetEnabled(false);
    } else {
        // Aimed before it is switched on, so the light never starts with an outdated direction.
        light->transform()->SetForward(-s_UICharacterMainShadowLightDir);
        light->SetEnabled(true);
    }
}

void RenderingPipelineGlobals::OnRTCameraEnable(QKRTCamera* cam) {
    Light* light = s_UICharacterOverrideMainShadowLight.TryGet();
    if (!light || !cam) {
        return;
    }
    // Does nothing when another camera has already switched the light on; this camera still gets
    // the light on the next line.
    EnableUICharacterOverrideMainShadowLight(true);
    cam->SetOverrideShadowLight(light);
}

void RenderingPipelineGlobals::OnRTCameraDisable(QKRTCamera* cam) {
    // The light is shared by all render-texture cameras, so it stays on while the list still holds
    // one.
    if (QKCameraRenderManager::m_QkRTCameraList.empty()) {
        EnableUICharacterOverrideMainShadowLight(false);
    }
    if (cam) {
        cam->SetOverrideShadowLight(nullptr);
    }
}

// --- weather
// ---------------------------------------------------------------------------------------

void RenderingPipelineGlobals::ChangeWeather(SRPWeatherProfile* profile, float transitionTime) {
    if (!profile) {
        throw ArgumentError("[RenderingPipelineGlobals] ChangeWeather needs a profile");
    }
    // Holds a reference for the whole call and hands one to the routine, so the profile stays
    // alive through the blend even if the caller lets go of it.
    Ref<SRPWeatherProfile> held(profile);
    if (RenderingPipelineGlobals* self = s_Instance.TryGet()) {
        // Stops the old blend first, so that two routines never write weather values in the same
        // frame.
        if (self->m_WeatherRoutine.IsRunning()) {
            self->StopRoutine(self->m_WeatherRoutine);
        }
        self->m_WeatherRoutine = {};
        RoutineHandle started =
            self->StartRoutine(self->ChangeWeatherRoutine(held, transitionTime));
        // A change that finishes inside StartRoutine has nothing left to track, so the handle
        // stays empty in that case.
        if (started.IsRunning()) {
            self->m_WeatherRoutine = started;
        }
    } else {
        // Without the component no routine can run, so the profile applies at once and the
        // transition time is ignored.
        profile->ApplyNow();
    }
    s_LastProfile = held;
}

Routine RenderingPipelineGlobals::ChangeWeatherRoutine(Ref<SRPWeatherProfile> profile,
                                                       float transitionTime) {
    // Very short times skip the blend, which also keeps zero and negative values out of the
    // division below.
    if (transitionTime <= 0.01f) {
        profile->ApplyNow();
        m_WeatherRoutine = {};
        co_return;
    }
    profile->BeginTransition();
    float elapsed = 0.0f;
    for (;;) {
        // Time is added before the first step, so the blend already moves in its first frame. With
        // a transition of 2 seconds and frames of 0.5, p runs 0.25, 0.5, 0.75, 1.
        elapsed += Time::deltaTime();
        float p = Mathf::Clamp01(elapsed / transitionTime);
        profile->UpdateTransition(p);
        if (p >= 1.0f) {
            // Ends on the profile's own full state after the last blend step, then leaves the loop
            // without waiting another frame.
            profile->ApplyNow();
            break;
        }
        co_await NextFrame{};
    }
    // Empties the handle so that weatherRoutine() no longer reports a finished change.
    m_WeatherRoutine = {};
}

} // namespace Vantor
