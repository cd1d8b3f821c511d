/*
 * Puts a weather into force, at once or blended from the state before it, and holds the scene
 * components that react to it. The profile passes its calls to the character, light and fog parts;
 * the light part sets the main light, skybox and global tints, then sends its environment index to
 * the active reflection probes and outdoor buildings. A blend runs on the weather being entered:
 * BeginTransition snapshots the current state, UpdateTransition moves from it to the profile's own
 * values, and EndTransition applies them.
 */
#include "render/profiles/SRPWeatherProfile.h"

#include "engine/core/Format.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/gfx/Light.h"
#include "engine/gfx/ReflectionProbe.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Shader.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "render/profiles/FogProfile.h"
#include "render/profiles/SRPCharacterProfile.h"
#include "shell/core/Logger.h"

namespace Vantor {

namespace {

using LightData = SRPWeatherProfile::SRPWeatherProfileLightData;

// Shader property numbers. Ids() builds them on its first call and keeps them, so per-step calls
// such as UpdateTransition do no lookups by name.
struct WeatherIds {
    int lightmapTint = Shader::PropertyToID("_GILightmapTintColor");
    int directTint = Shader::PropertyToID("_GIDirectLightmapTintColor");
    int right = Shader::PropertyToID("_MatrixRight");
    int up = Shader::PropertyToID("_MatrixUp");
    int forward = Shader::PropertyToID("_MatrixForward");
    int rightLast = Shader::PropertyToID("_MatrixRightLast");
    int upLast = Shader::PropertyToID("_MatrixUpLast");
    int forwardLast = Shader::PropertyToID("_MatrixForwardLast");
    int tex = Shader::PropertyToID("_Tex");
    int texChange = Shader::PropertyToID("_TexWeatherChange");
    int lerp = Shader::PropertyToID("_WeatherChangeLerp");
    int mainTex = Shader::PropertyToID("_MainTex");
};

const WeatherIds& Ids() {
    static const WeatherIds ids;
    return ids;
}

Light* FindMainLight() {
    GameObject* object = GameObject::FindWithTag("MainLight");
    return object ? object->GetComponent<Light>() : nullptr;
}

Vector4 Direction(Vector3 v) {
    return {v.x, v.y, v.z, 0.0f};
}

Vector4 Xyz(Vector4 v) {
    return {v.x, v.y, v.z, 0.0f};
}

/// Every active component of `T` in the loaded scenes, kept-alive objects included.
template <class T>
std::vector<Handle<T>> FindActive() {
    // Handles, not pointers, are returned because LightData keeps the lists from BeginTransition
    // through later updates, and a component may be destroyed in between.
    std::vector<Handle<T>> found;
    std::vector<Component*> components;
    auto collect = [&](Scene* scene) {
        if (!scene) {
            return;
        }
        for (GameObject* root : scene->GetRootGameObjects()) {
            components.clear();
            root->GetComponentsInChildren(TypeOf<T>(), false, components);
            for (Component* component : components) {
                auto* typed = static_cast<T*>(component);
                // A component can be switched off by itself on an active object; such a one is
                // left out.
                if (typed->isActiveAndEnabled()) {
                    found.emplace_back(typed);
                }
            }
        }
    };
    for (int i = 0; i < SceneManager::sceneCount(); ++i) {
        collect(SceneManager::GetSceneAt(i));
    }
    collect(SceneManager::DontDestroyOnLoadScene());
    return found;
}

// Packs a tint as colour times intensity in xyz and the intensity alone in w. Colour (1, 0.5,
// 0.25) at intensity 2 becomes (2, 1, 0.5, 2). The colour's alpha is dropped, and BeginTransition
// relies on this layout when it reads the vector back.
void SetTint(int id, Color color, float intensity) {
    Shader::SetGlobalVector(
        id, {color.r * intensity, color.g * intensity, color.b * intensity, intensity});
}

void SetSkyMatrix(Material& sky, Vector3 euler) {
    const WeatherIds& ids = Ids();
    Quaternion rotation = Quaternion::Euler(euler);
    sky.SetVector(ids.right, Direction(rotation * Vector3::right));
    sky.SetVector(ids.up, Direction(rotation * Vector3::up));
    sky.SetVector(ids.forward, Direction(rotation * Vector3::forward));
}

} // namespace

// --- weather profile
// -------------------------------------------------------------------------------

void SRPWeatherProfile::Describe(TypeBuilder<SRPWeatherProfile>& type) {
    using T = SRPWeatherProfile;
    type.Base<DataAsset>()
        .Field("characterData", &T::characterData, Stored | Script)
        .Field("fogProfile", &T::fogProfile, Stored | Script)
        .Field("mainData", &T::mainData, Stored | Script)
        .Method("ApplyNow", &T::ApplyNow, Script)
        .Method("BeginTransition", &T::BeginTransition, Script)
        .Method("UpdateTransition", &T::UpdateTransition, Script)
        .Method("EndTransition", &T::EndTransition, Script)
        .Method("UpdateMaterialTransition", &T::UpdateMaterialTransition, Script)
        .Method("Destory", &T::Destory, Script);
}

void SRPWeatherProfile::ApplyNow() {
    Shader::EnableKeyword(ENABLE_WEATHER_LIGHTING);
    // Each part is held for its call: a script may swap the fields from inside one.
    if (Ref<SRPCharacterProfile> part = characterData) {
        part->ApplyNow();
    }
    if (Ref<LightData> part = mainData) {
        part->ApplyNow();
    }
    if (Ref<FogProfile> part = fogProfile) {
        part->ApplyNow();
    }
}

// Must come before UpdateTransition, on the same profile, since the light part takes its starting
// values here. The keyword is set here too because UpdateTransition doesn't touch it.
void SRPWeatherProfile::BeginTransition() {
    Shader::EnableKeyword(ENABLE_WEATHER_LIGHTING);
    if (Ref<SRPCharacterProfile> part = characterData) {
        part->BeginTransition();
    }
    if (Ref<LightData> part = mainData) {
        part->BeginTransition();
    }
    if (Ref<FogProfile> part = fogProfile) {
        part->BeginTransition();
    }
}

void SRPWeatherProfile::UpdateTransition(float percent) {
    if (Ref<SRPCharacterProfile> part = characterData) {
        part->UpdateTransition(percent);
    }
    if (Ref<LightData> part = mainData) {
        part->UpdateTransition(percent);
    }
    if (Ref<FogProfile> part = fogProfile) {
        part->UpdateTransition(percent);
    }
}

void SRPWeatherProfile::Destory() {
    RenderSettings::SetSkybox(nullptr);
}

// --- light data
// ------------------------------------------------------------------------------------

void LightData::Describe(TypeBuilder<LightData>& type) {
    // The snapshot and the cached handles aren't registered: they are the working state of a
    // blend, filled in by BeginTransition.
    type.Base<Object>()
        .Field("mainLightColor", &LightData::mainLightColor, Stored | Script)
        .Field("mainLightIntensity", &LightData::mainLightIntensity, Stored | Script)
        .Field("mainLightRotation", &LightData::mainLightRotation, Stored | Script)
        .Field("giDirectLightmapTintColor", &LightData::giDirectLightmapTintColor, Stored | Script)
        .Field("giDirectLightmapTintIntensity", &LightData::giDirectLightmapTintIntensity,
               Stored | Script)
        .Field("giLightmapTintColor", &LightData::giLightmapTintColor, Stored | Script)
        .Field("giLightmapTintIntensity", &LightData::giLightmapTintIntensity, Stored | Script)
        .Field("skyMaterial", &LightData::skyMaterial, Stored | Script)
        .Field("skyboxRotation", &LightData::skyboxRotation, Stored | Script)
        .Field("environmentConfigIndex", &LightData::environmentConfigIndex, Stored | Script)
        .Method("ApplyNow", &LightData::ApplyNow, Script)
        .Method("BeginTransition", &LightData::BeginTransition, Script)
        .Method("UpdateTransition", &LightData::UpdateTransition, Script);
}

// A material made here stays in the field, so later calls return the same one, along with the
// keyword and values last set on it.
Material* LightData::SkyMaterial() {
    if (!skyMaterial) {
        skyMaterial = MakeRef<Material>(Shader::Find(qkSkyboxShaderName));
    }
    return skyMaterial.Get();
}

// Sets the final state in one go. Without a main light it stops before touching the sky, tints,
// probes or buildings, so none of them change.
void LightData::ApplyNow() {
    Light* light = FindMainLight();
    if (!light) {
        Logger::LogWarning("Can not find main light");
        return;
    }
    light->color = mainLightColor;
    light->intensity = mainLightIntensity;
    light->transform()->SetRotation(
        Quaternion::Euler(mainLightRotation.x, mainLightRotation.y, 0.0f));

    Ref<Material> sky(SkyMaterial());
    // Ends a sky blend: BeginTransition may have turned this keyword on, and the material would
    // stay in blend mode if it remained set.
    sky->DisableKeyword(c_skyboxKeyWord);
    SetSkyMatrix(*sky, skyboxRotation);
    RenderSettings::SetSkybox(sky.Get());

    const WeatherIds& ids = Ids();
    SetTint(ids.lightmapTint, giLightmapTintColor, giLightmapTintIntensity);
    SetTint(ids.directTint, giDirectLightmapTintColor, giDirectLightmapTintIntensity);

    cachedReflections = FindActive<SRPWeatherReflection>();
    // Size and element are read anew on each pass and the component is held by a Ref, so the loop
    // stays valid if a call ends up replacing the list.
    for (size_t i = 0; i < cachedReflections.size(); ++i) {
        if (Ref<SRPWeatherReflection> reflection{cachedReflections[i].TryGet()}) {
            reflection->ApplyNow(environmentConfigIndex);
        }
    }
    cachedOutDoorBuildings = FindActive<SRPWeatherOutDoorBuilding>();
    for (size_t i = 0; i < cachedOutDoorBuildings.size(); ++i) {
        if (Ref<SRPWeatherOutDoorBuilding> building{cachedOutDoorBuildings[i].TryGet()}) {
            building->ApplyNow(environmentConfigIndex);
        }
    }
}

// Records where the blend starts and switches over what isn't blended. The snapshot is itself a
// LightData, used as a plain record and overwritten by each new blend.
void LightData::BeginTransition() {
    if (!snapshot) {
        snapshot = MakeRef<LightData>();
    }
    LightData& s = *snapshot;
    cachedMainLight = FindMainLight();
    if (Light* light = cachedMainLight.TryGet()) {
        s.mainLightColor = light->color;
        s.mainLightIntensity = light->intensity;
        Vector3 euler = light->transform()->eulerAngles();
        s.mainLightRotation = {euler.x, euler.y, 0.0f};
    } else {
        Logger::LogWarning("Can not find main light");
    }

    const WeatherIds& ids = Ids();
    // Reads the tints in force, even halfway through another blend. The colour is stored already
    // multiplied by its intensity: a global of (2, 1, 0.5, 2) gives colour (2, 1, 0.5) and
    // intensity 2, unlike the profile's own fields, which hold the two apart.
    Vector4 tint = Shader::GetGlobalVector(ids.lightmapTint);
    s.giLightmapTintColor = {tint.x, tint.y, tint.z, 1.0f};
    s.giLightmapTintIntensity = tint.w;
    Vector4 direct = Shader::GetGlobalVector(ids.directTint);
    s.giDirectLightmapTintColor = {direct.x, direct.y, direct.z, 1.0f};
    s.giDirectLightmapTintIntensity = direct.w;

    Ref<Material> sky(SkyMaterial());
    Material* current = RenderSettings::skybox();
    // A blend needs the old sky's texture and axes under the same property names, so it is set up
    // just for a sky using this shader. With another sky, or none, the keyword goes off and the
    // new sky shows at once.
    if (current && current->shader() && current->shader()->name == qkSkyboxShaderName) {
        // Read from the sky in force before anything of the new one is written: the two may be
        // the same material when a weather blends into itself.
        Texture* previous = current->GetTexture(ids.tex);
        Vector4 right = Xyz(current->GetVector(ids.right));
        Vector4 up = Xyz(current->GetVector(ids.up));
        Vector4 forward = Xyz(current->GetVector(ids.forward));
        sky->EnableKeyword(c_skyboxKeyWord);
        sky->SetTexture(ids.texChange, previous);
        // Starts at the old sky; a value left from an earlier blend on this material would
        // otherwise stay until the first UpdateTransition.
        sky->SetFloat(ids.lerp, 0.0f);
        sky->SetVector(ids.rightLast, right);
        sky->SetVector(ids.upLast, up);
        sky->SetVector(ids.forwardLast, forward);
    } else {
        sky->DisableKeyword(c_skyboxKeyWord);
    }
    RenderSettings::SetSkybox(sky.Get());

    cachedReflections = FindActive<SRPWeatherReflection>();
    for (size_t i = 0; i < cachedReflections.size(); ++i) {
        if (Ref<SRPWeatherReflection> reflection{cachedReflections[i].TryGet()}) {
            reflection->BeginTransition(environmentConfigIndex);
        }
    }
    cachedOutDoorBuildings = FindActive<SRPWeatherOutDoorBuilding>();
    for (size_t i = 0; i < cachedOutDoorBuildings.size(); ++i) {
        if (Ref<SRPWeatherOutDoorBuilding> building{cachedOutDoorBuildings[i].TryGet()}) {
            building->BeginTransition(environmentConfigIndex);
        }
    }
}

// Works out each value from the snapshot, not from the last step, so steps may be uneven, repeated
// or go backwards. Intensities 1 and 3 at percent 0.25 give 1.5.
void LightData::UpdateTransition(float percent) {
    // With no starting values the final state is applied instead. ApplyNow makes no snapshot, so
    // further calls do the same until BeginTransition runs.
    if (!snapshot) {
        Logger::LogWarning("Can not update transition without calling BeginTransition()");
        ApplyNow();
        return;
    }
    if (!cachedMainLight) {
        cachedMainLight = FindMainLight();
    }
    Light* light = cachedMainLight.TryGet();
    if (!light) {
        Logger::LogWarning("Can not find main light");
        return;
    }
    const LightData& s = *snapshot;
    float t = Mathf::Clamp01(percent);
    light->color = Color::Lerp(s.mainLightColor, mainLightColor, t);
    light->intensity = Mathf::Lerp(s.mainLightIntensity, mainLightIntensity, t);
    light->transform()->SetRotation(Quaternion::Lerp(Quaternion::Euler(s.mainLightRotation),
                                                     Quaternion::Euler(mainLightRotation), t));

    const WeatherIds& ids = Ids();
    // The starting colour already contains its intensity and the target doesn't, so the target is
    // first multiplied by the blended intensity. From colour 0.5 with intensity 0.5 to colour 1
    // with intensity 2, t = 0.5 gives i = 1.25, a target of 1.25 and a result of 0.875. At t = 1
    // the result is 2 with intensity 2, just what SetTint writes, so the closing ApplyNow causes
    // no jump in the tints.
    auto blendTint = [t](Color from, float fromIntensity, Color to, float toIntensity) {
        float i = Mathf::Lerp(fromIntensity, toIntensity, t);
        Color target{to.r * i, to.g * i, to.b * i, to.a};
        Color c = Color::Lerp(from, target, t);
        return Vector4{c.r, c.g, c.b, i};
    };
    Shader::SetGlobalVector(ids.lightmapTint,
                            blendTint(s.giLightmapTintColor, s.giLightmapTintIntensity,
                                      giLightmapTintColor, giLightmapTintIntensity));
    Shader::SetGlobalVector(ids.directTint,
                            blendTint(s.giDirectLightmapTintColor, s.giDirectLightmapTintIntensity,
                                      giDirectLightmapTintColor, giDirectLightmapTintIntensity));
    if (skyMaterial) {
        // Unclamped: the sky shader reads the raw blend amount.
        skyMaterial->SetFloat(ids.lerp, percent);
    }
    // Outdoor buildings have no loop here: they took their new texture in BeginTransition.
    for (size_t i = 0; i < cachedReflections.size(); ++i) {
        if (Ref<SRPWeatherReflection> reflection{cachedReflections[i].TryGet()}) {
            reflection->UpdateTransition(percent);
        }
    }
}

// --- reflection probes
// -----------------------------------------------------------------------------

void Describe(TypeBuilder<SRPWeatherReflection::SRPWeatherReflectionData>& type) {
    using D = SRPWeatherReflection::SRPWeatherReflectionData;
    type.Field("cubemap", &D::cubemap, Stored | Script)
        .Field("intensity", &D::intensity, Stored | Script);
}

void SRPWeatherReflection::Describe(TypeBuilder<SRPWeatherReflection>& type) {
    using T = SRPWeatherReflection;
    type.Base<Behaviour>()
        .Field("dataList", &T::dataList, Stored | Script)
        .Field("curIndex", &T::curIndex, Script)
        .Field("cacheIntensity", &T::cacheIntensity, Script)
        .Method("ApplyNow", &T::ApplyNow, Script)
        .Method("BeginTransition", &T::BeginTransition, Script)
        .Method("UpdateTransition", &T::UpdateTransition, Script);
}

// Searches once and remembers the outcome, even when it is none, so a probe added later isn't
// noticed. While there is no game object the search isn't counted and is tried again on the next
// call.
ReflectionProbe* SRPWeatherReflection::Probe() {
    if (!m_LookedUp && gameObject()) {
        m_LookedUp = true;
        m_Probe = gameObject()->GetComponent<ReflectionProbe>();
    }
    return m_Probe.TryGet();
}

// Returns a pointer into dataList, good until that list changes, or logs and returns null. With an
// empty list even index 0 is refused.
const SRPWeatherReflection::SRPWeatherReflectionData* SRPWeatherReflection::Entry(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= dataList.size()) {
        Logger::LogWarning(Format("name:{} SRPWeatherReflection index >= dataList.Count || index "
                                  "< 0. index = {}",
                                  gameObject()->name, index));
        return nullptr;
    }
    return &dataList[static_cast<size_t>(index)];
}

// Checks everything before changing anything: an index without a usable entry, cube map or probe
// leaves the old entry and curIndex in force.
void SRPWeatherReflection::ApplyNow(int index) {
    const std::string& name = gameObject()->name;
    const SRPWeatherReflectionData* entry = Entry(index);
    if (!entry) {
        Logger::LogWarning(
            Format("name:{} SRPWeatherReflection data is null. index = {}", name, index));
        return;
    }
    if (!entry->cubemap) {
        Logger::LogWarning(
            Format("name:{} SRPWeatherReflection data cubemap is null. index = {}", name, index));
        return;
    }
    ReflectionProbe* probe = Probe();
    if (!probe) {
        Logger::LogWarning(Format("name:{} SRPWeatherReflection ReflectionProbe is null.", name));
        return;
    }
    curIndex = index;
    probe->mode = ReflectionProbeMode::Custom;
    probe->customBakedTexture = entry->cubemap;
    probe->intensity = entry->intensity;
}

// Shows the new cube map at the old intensity. From 0.5 to 1.5, the probe starts at 0.5 and
// UpdateTransition(0.25) sets 0.75.
void SRPWeatherReflection::BeginTransition(int index) {
    // Read before ApplyNow moves curIndex to the new entry. Before the first apply curIndex is -1,
    // so Entry logs a warning and cacheIntensity keeps its value, 1 by default.
    if (const SRPWeatherReflectionData* current = Entry(curIndex)) {
        cacheIntensity = current->intensity;
    }
    ApplyNow(index);
    // ApplyNow has just written the new intensity, so the old one is put back as the start of the
    // blend. If it refused the index instead, curIndex still names the old entry and the blend
    // runs between equal values.
    if (ReflectionProbe* probe = Probe()) {
        probe->intensity = cacheIntensity;
    }
}

void SRPWeatherReflection::UpdateTransition(float percent) {
    ReflectionProbe* probe = Probe();
    // Tests the range itself, because Entry would log a warning on every step of a blend.
    if (!probe || curIndex < 0 || static_cast<size_t>(curIndex) >= dataList.size()) {
        return;
    }
    probe->intensity =
        Mathf::Lerp(cacheIntensity, dataList[static_cast<size_t>(curIndex)].intensity, percent);
}

// --- outdoor buildings
// -----------------------------------------------------------------------------

void Describe(TypeBuilder<SRPWeatherOutDoorBuilding::SRPWeatherOutDoorBuildingData>& type) {
    using D = SRPWeatherOutDoorBuilding::SRPWeatherOutDoorBuildingData;
    type.Field("diffuseTex", &D::diffuseTex, Stored | Script);
}

void SRPWeatherOutDoorBuilding::Describe(TypeBuilder<SRPWeatherOutDoorBuilding>& type) {
    using T = SRPWeatherOutDoorBuilding;
    type.Base<Behaviour>()
        .Field("dataList", &T::dataList, Stored | Script)
        .Field("curIndex", &T::curIndex, Script)
        .Method("ApplyNow", &T::ApplyNow, Script)
        .Method("BeginTransition", &T::BeginTransition, Script)
        .Method("UpdateTransition", &T::UpdateTransition, Script);
}

// Unlike in the reflections, a bad index or an entry without a texture is passed over silently,
// and the building keeps its look.
void SRPWeatherOutDoorBuilding::ApplyNow(int index) {
    if (index < 0 || static_cast<size_t>(index) >= dataList.size()) {
        return;
    }
    Texture* texture = dataList[static_cast<size_t>(index)].diffuseTex.Get();
    if (!texture) {
        return;
    }
    // Renderers are gathered once, at the first apply that has a texture; children added
    // afterwards aren't switched.
    if (!m_Gathered && gameObject()) {
        m_Gathered = true;
        std::vector<Component*> found;
        gameObject()->GetComponentsInChildren(TypeOf<Renderer>(), false, found);
        for (Component* component : found) {
            m_Renderers.emplace_back(static_cast<Renderer*>(component));
        }
    }
    if (!m_Block) {
        m_Block = MakeRef<MaterialPropertyBlock>();
    }
    curIndex = index;
    // One block serves all the gathered renderers. Clearing it means it holds nothing but the
    // texture set next.
    m_Block->Clear();
    m_Block->SetTexture(Ids().mainTex, texture);
    for (const Handle<Renderer>& renderer : m_Renderers) {
        if (Renderer* alive = renderer.TryGet()) {
            alive->SetPropertyBlock(m_Block.Get());
        }
    }
}

void SRPWeatherSetup::Describe(TypeBuilder<SRPWeatherSetup>& type) {
    type.Base<Behaviour>().Field("weatherProfile", &SRPWeatherSetup::weatherProfile,
                                 Stored | Script);
}

// The weather is set at once, without a blend. With no profile assigned, whatever is in force
// stays.
void SRPWeatherSetup::Start() {
    if (Ref<SRPWeatherProfile> profile = weatherProfile) {
        profile->ApplyNow();
    }
}

} // namespace Vantor
