/*
 * Lets scripts steer one scene through handles stored on its root component. Methods that work on
 * a handle turn it into a live object at the moment of the call and end quietly when there is
 * none, so scripts needn't follow what has been destroyed. Lookups go by transform name or exact
 * type, and the switches act on the day and night roots, the camera's shadow settings, the main
 * light, mirrors and glass.
 */
#include "render/profiles/SceneModule.h"

#include "engine/reflect/Registry.h"

namespace Vantor {

Transform* SceneModule::GetTransformByName(const std::string& name) const {
    return transform() ? transform()->Find(name) : nullptr;
}

// The search may also hand back components of derived types, so each one's type is compared by
// address with the requested type, and the first exact match wins. A null type is refused early
// because the search dereferences it.
Component* SceneModule::GetComponeByName(const std::string& name, const TypeInfo* type) const {
    Transform* found = GetTransformByName(name);
    if (!found || !type || !found->gameObject()) {
        return nullptr;
    }
    std::vector<Component*> components;
    found->gameObject()->GetComponents(*type, components);
    for (Component* component : components) {
        if (&component->GetType() == type) {
            return component;
        }
    }
    return nullptr;
}

// Acts on the day root alone. Going from day to night takes two calls, SetDayState(false) and
// SetNightState(true).
void SceneModule::SetDayState(bool active) {
    if (Transform* root = day.TryGet(); root && root->gameObject()) {
        root->gameObject()->SetActive(active);
    }
}

void SceneModule::SetNightState(bool active) {
    if (Transform* root = night.TryGet(); root && root->gameObject()) {
        root->gameObject()->SetActive(active);
    }
}

// Without a target the call is dropped as a whole, so the camera keeps its former shadow mode.
void SceneModule::SetCameraShadowByTarget(GameObject* obj) {
    CameraPipelineData* data = _cameraData.TryGet();
    if (!data || !obj) {
        return;
    }
    data->renderShadowCasterType = RenderShadowCasterType::RSCT_FollowTarget;
    data->renderShadowTarget = obj;
}

// The mode is switched either way. A distance of 50 turns the cap on at 50; 0 or less turns it off
// and leaves the old number in runtimeMaxShadowDistance.
void SceneModule::SetCameraShadowByDistance(float maxDis) {
    CameraPipelineData* data = _cameraData.TryGet();
    if (!data) {
        return;
    }
    data->renderShadowCasterType = RenderShadowCasterType::RSCT_CameraDistance;
    if (maxDis > 0.0f) {
        data->enableRuntimeMaxShadowDistance = true;
        data->runtimeMaxShadowDistance = maxDis;
    } else {
        data->enableRuntimeMaxShadowDistance = false;
    }
}

// shadowNum is the numeric value of a LightShadows entry and is cast as it stands, so the caller
// must pass an existing one.
void SceneModule::SetShadowNum(int shadowNum) {
    Light* light = mianLight.TryGet();
    if (light && static_cast<int>(light->shadows) != shadowNum) {
        light->shadows = static_cast<LightShadows>(shadowNum);
    }
}

void SceneModule::SetMirrorsState(bool enable) {
    MirrorSystem::EnableAllSystem(enable);
}

void SceneModule::ChangeMirrorsCamera(Camera* camera) {
    if (!camera || mirrors.empty()) {
        return;
    }
    for (const Handle<MirrorSystem>& handle : mirrors) {
        if (MirrorSystem* mirror = handle.TryGet()) {
            mirror->ChangeMainCamera(camera);
        }
    }
}

// Compares with the remembered state, not with the objects themselves, so a glass object switched
// elsewhere isn't changed by a repeated call with the same value.
void SceneModule::GlassShowOrHidden(bool isShow) {
    if (isShow == glassState) {
        return;
    }
    glassState = isShow;
    for (const Handle<GameObject>& handle : _glassGameObject) {
        if (GameObject* glass = handle.TryGet()) {
            glass->SetActive(isShow);
        }
    }
}

// Returns the profile's own object, not a copy, so a change made through it reaches whatever else
// uses the same profile.
VolumeComponent* SceneModule::GetEffectSettingss(const TypeInfo* type) const {
    Volume* volume = _volume.TryGet();
    if (!volume || !volume->sharedProfile || !type) {
        return nullptr;
    }
    for (const Ref<VolumeComponent>& effect : volume->sharedProfile->components) {
        if (effect && &effect->GetType() == type) {
            return effect.Get();
        }
    }
    return nullptr;
}

// Calls that arrive later, such as GetMainCamera or SetDayState, meet an empty handle and do
// nothing.
void SceneModule::OnDestroy() {
    day = nullptr;
    night = nullptr;
    mainCamera = nullptr;
    senseroot = nullptr;
    creatureroot = nullptr;
    points = nullptr;
    _cameraData = nullptr;
    _runtimeData = nullptr;
    _volume = nullptr;
    mianLight = nullptr;
    _glassGameObject.clear();
    _renderer.clear();
    mirrors.clear();
}

void SceneModule::Describe(TypeBuilder<SceneModule>& type) {
    using T = SceneModule;
    // These flags fit the scene references. glassState is stored but not open to scripts, which
    // leaves them GlassShowOrHidden to change it.
    const uint32_t f = Stored | Script;
    type.Base<Behaviour>()
        .Field("day", &T::day, f)
        .Field("night", &T::night, f)
        .Field("mainCamera", &T::mainCamera, f)
        .Field("senseroot", &T::senseroot, f)
        .Field("creatureroot", &T::creatureroot, f)
        .Field("points", &T::points, f)
        .Field("_cameraData", &T::_cameraData, f)
        .Field("_runtimeData", &T::_runtimeData, f)
        .Field("_volume", &T::_volume, f)
        .Field("mianLight", &T::mianLight, f)
        .Field("vCamRoot", &T::vCamRoot, f)
        .Field("_glassGameObject", &T::_glassGameObject, f)
        .Field("_renderer", &T::_renderer, f)
        .Field("mirrors", &T::mirrors, f)
        .Field("glassState", &T::glassState, Stored)
        .Method("GetMainCamera", &T::GetMainCamera, Script)
        .Method("GetMainLight", &T::GetMainLight, Script)
        .Method("GetSenseroot", &T::GetSenseroot, Script)
        .Method("GetCreatureroot", &T::GetCreatureroot, Script)
        .Method("GetVCamRoot", &T::GetVCamRoot, Script)
        .Method("GetPointsTran", &T::GetPointsTran, Script)
        .Method("GetTransformByName", &T::GetTransformByName, Script)
        .Method("GetComponeByName", &T::GetComponeByName, Script)
        .Method("LoadLightmap", &T::LoadLightmap, Script)
        .Method("SetDayState", &T::SetDayState, Script)
        .Method("SetNightState", &T::SetNightState, Script)
        .Method("SetCameraShadowByTarget", &T::SetCameraShadowByTarget, Script)
        .Method("SetCameraShadowByDistance", &T::SetCameraShadowByDistance, Script)
        .Method("SetShadowNum", &T::SetShadowNum, Script)
        .Method("SetMirrorsState", &T::SetMirrorsState, Script)
        .Method("ChangeMirrorsCamera", &T::ChangeMirrorsCamera, Script)
        .Method("GlassShowOrHidden", &T::GlassShowOrHidden, Script)
        .Method("GetEffectSettingss", &T::GetEffectSettingss, Script);
}

} // namespace Vantor
