/*
 * Turns fog settings into shader state, in two independent ways. FogProfile packs its fields into
 * five vectors and writes them to the shader globals or to one material; FogSetup repeats the
 * global write on each Update. For a blend, BeginTransition unpacks the current globals into a
 * snapshot, and UpdateTransition then writes mixtures of snapshot and profile. Packing, unpacking
 * and blending share one slot layout and must change together. FogSetting leaves those vectors
 * alone and sets the engine's built-in fog through RenderSettings.
 */
#include "render/profiles/FogProfile.h"

#include "engine/core/Mathf.h"
#include "engine/gfx/Light.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Shader.h"
#include "engine/reflect/Registry.h"
#include "shell/core/Logger.h"

namespace Vantor {

namespace {

constexpr const char* kDisableFog = "ZQ_DISABLE_FOG";

// Property ids looked up once by name, so that the per-frame writes work with integers instead of
// strings.
struct FogIds {
    int color0 = Shader::PropertyToID("ZQ_FogColor0");
    int color1 = Shader::PropertyToID("ZQ_FogColor1");
    int color2 = Shader::PropertyToID("ZQ_FogColor2");
    int params = Shader::PropertyToID("ZQ_FogParams");
    int skyboxParams = Shader::PropertyToID("ZQ_SkyboxFogParams");
};

// The static is built on the first call rather than at program start, so PropertyToID does not run
// during static initialisation.
const FogIds& Ids() {
    static const FogIds ids;
    return ids;
}

// Colours pass as stored: the fog shaders read them as plain vectors.
Vector4 Pack(Color color, float w) {
    // The colour's own alpha is dropped, because the fourth slot carries an unrelated scalar such
    // as viewFogFactor.
    return {color.r, color.g, color.b, w};
}

// The alpha receives whatever scalar was packed in w, so it is not an opacity. That does no harm
// in a snapshot, because Pack discards alpha again.
Color Unpack(Vector4 v) {
    return {v.x, v.y, v.z, v.w};
}

Color LerpRgb(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}

} // namespace

void FogProfile::Describe(TypeBuilder<FogProfile>& type) {
    using T = FogProfile;
    // snapshot is left out on purpose of the list: it is working state of a transition, not a
    // setting. The two ApplyNow overloads need the casts, since the bare name would be ambiguous.
    type.Base<Object>()
        .Field("fogColorBase", &T::fogColorBase, Stored | Script)
        .Field("fogColorInLight", &T::fogColorInLight, Stored | Script)
        .Field("fogColorInView", &T::fogColorInView, Stored | Script)
        .Field("fogStart", &T::fogStart, Stored | Script)
        .Field("fogDensity", &T::fogDensity, Stored | Script)
        .Field("heightFogFactor", &T::heightFogFactor, Stored | Script)
        .Field("heightFogOffset", &T::heightFogOffset, Stored | Script)
        .Field("viewFogFactor", &T::viewFogFactor, Stored | Script)
        .Field("viewFogOffset", &T::viewFogOffset, Stored | Script)
        .Field("skyboxHeightFogFactor", &T::skyboxHeightFogFactor, Stored | Script)
        .Field("skyboxHeightFogOffset", &T::skyboxHeightFogOffset, Stored | Script)
        .Field("skyClarity", &T::skyClarity, Stored | Script)
        .Method("ApplyNow", static_cast<void (T::*)()>(&T::ApplyNow), Script)
        .Method("ApplyNow", static_cast<void (T::*)(Material*)>(&T::ApplyNow), Script)
        .Method("BeginTransition", &T::BeginTransition, Script)
        .Method("UpdateTransition", &T::UpdateTransition, Script);
}

// Defines the slot layout. The height factors are stored negated: with the default fields,
// fogParams becomes (500, 0.001, -0.01, 1) and fogColor0.w is 5. The result is a copy, so later
// changes to the profile need a new cache.
FogProfile::BatchingCache FogProfile::GenBatchingCache() const {
    BatchingCache cache;
    cache.fogColor0 = Pack(fogColorBase, viewFogFactor);
    cache.fogColor1 = Pack(fogColorInLight, viewFogOffset);
    cache.fogColor2 = Pack(fogColorInView, skyClarity);
    cache.fogParams = {fogStart, fogDensity, -heightFogFactor, heightFogOffset};
    cache.skyboxFogParams = {0.0f, 0.0f, -skyboxHeightFogFactor, skyboxHeightFogOffset};
    return cache;
}

void FogProfile::ApplyNow() {
    const FogIds& ids = Ids();
    BatchingCache cache = GenBatchingCache();
    // The keyword switches fog off, so it is cleared to make the vectors below take effect.
    Shader::DisableKeyword(kDisableFog);
    Shader::SetGlobalVector(ids.color0, cache.fogColor0);
    Shader::SetGlobalVector(ids.color1, cache.fogColor1);
    Shader::SetGlobalVector(ids.color2, cache.fogColor2);
    Shader::SetGlobalVector(ids.params, cache.fogParams);
    Shader::SetGlobalVector(ids.skyboxParams, cache.skyboxFogParams);
}

void FogProfile::ApplyNow(Material* material) {
    if (material) {
        ApplyNow(material, GenBatchingCache());
    }
}

// Lets a caller compute the cache once and apply it to many materials. The null check is repeated
// because this overload can be called directly.
void FogProfile::ApplyNow(Material* material, const BatchingCache& cache) {
    if (!material) {
        return;
    }
    const FogIds& ids = Ids();
    material->DisableKeyword(kDisableFog);
    material->SetVector(ids.color0, cache.fogColor0);
    material->SetVector(ids.color1, cache.fogColor1);
    material->SetVector(ids.color2, cache.fogColor2);
    material->SetVector(ids.params, cache.fogParams);
    material->SetVector(ids.skyboxParams, cache.skyboxFogParams);
}

// Call this before each new blend. The snapshot object is created once and then reused, with all
// its fog fields overwritten. Called in mid-blend, it picks up the mixed values now in force, so
// the next blend starts without a jump.
void FogProfile::BeginTransition() {
    if (!snapshot) {
        snapshot = MakeRef<FogProfile>();
    }
    const FogIds& ids = Ids();
    FogProfile& s = *snapshot;
    Vector4 c0 = Shader::GetGlobalVector(ids.color0);
    Vector4 c1 = Shader::GetGlobalVector(ids.color1);
    Vector4 c2 = Shader::GetGlobalVector(ids.color2);
    Vector4 params = Shader::GetGlobalVector(ids.params);
    Vector4 sky = Shader::GetGlobalVector(ids.skyboxParams);
    s.fogColorBase = Unpack(c0);
    s.viewFogFactor = c0.w;
    s.fogColorInLight = Unpack(c1);
    s.viewFogOffset = c1.w;
    s.fogColorInView = Unpack(c2);
    s.skyClarity = c2.w;
    s.fogStart = params.x;
    s.fogDensity = params.y;
    // Undoes the negation made when packing: a stored -0.01 becomes a factor of 0.01 again.
    s.heightFogFactor = -params.z;
    s.heightFogOffset = params.w;
    s.skyboxHeightFogFactor = -sky.z;
    s.skyboxHeightFogOffset = sky.w;
}

// percent is a fraction from 0 to 1, not a figure out of 100; 50 would clamp to 1. Going from a
// fogStart of 100 to 500, 0.25 gives 200. The snapshot stays after the blend ends.
void FogProfile::UpdateTransition(float percent) {
    if (!snapshot) {
        Logger::LogWarning("Can not update transition without calling BeginTransition()");
        // With nothing to blend from, the profile is applied in full at once, whatever percent
        // says. This path also clears the keyword.
        ApplyNow();
        return;
    }
    const FogIds& ids = Ids();
    const FogProfile& s = *snapshot;
    float t = Mathf::Clamp01(percent);
    auto lerp = [t](float a, float b) { return Mathf::Lerp(a, b, t); };
    Shader::SetGlobalVector(ids.color0, Pack(LerpRgb(s.fogColorBase, fogColorBase, t),
                                             lerp(s.viewFogFactor, viewFogFactor)));
    Shader::SetGlobalVector(ids.color1, Pack(LerpRgb(s.fogColorInLight, fogColorInLight, t),
                                             lerp(s.viewFogOffset, viewFogOffset)));
    Shader::SetGlobalVector(ids.color2, Pack(LerpRgb(s.fogColorInView, fogColorInView, t),
                                             lerp(s.skyClarity, skyClarity)));
    Shader::SetGlobalVector(ids.params, {lerp(s.fogStart, fogStart), lerp(s.fogDensity, fogDensity),
                                         -lerp(s.heightFogFactor, heightFogFactor),
                                         lerp(s.heightFogOffset, heightFogOffset)});
    Shader::SetGlobalVector(ids.skyboxParams,
                            {0.0f, 0.0f, -lerp(s.skyboxHeightFogFactor, skyboxHeightFogFactor),
                             lerp(s.skyboxHeightFogOffset, skyboxHeightFogOffset)});
}

void FogSetup::Describe(TypeBuilder<FogSetup>& type) {
    type.Base<Behaviour>().Field("profile", &FogSetup::profile, Stored | Script);
}

// Overwrites the globals each time it runs, including values that UpdateTransition wrote earlier
// in the same frame.
void FogSetup::Update() {
    if (profile) {
        profile->ApplyNow();
    }
}

void FogSetting::Describe(TypeBuilder<FogSetting>& type) {
    using T = FogSetting;
    // The strings are the names used by stored templates, so "densiy" has to stay as spelled.
    type.Base<Behaviour>()
        .Field("use", &T::use, Stored | Script)
        .Field("mode", &T::mode, Stored | Script)
        .Field("densiy", &T::densiy, Stored | Script)
        .Field("startDistance", &T::startDistance, Stored | Script)
        .Field("endDistance", &T::endDistance, Stored | Script)
        .Field("color", &T::color, Stored | Script)
        .Method("Change", &T::Change, Script);
}

// Runs at Start; later edits to the fields take effect only when this is called again.
void FogSetting::Change() {
    if (!use) {
        // Just the switch is turned off; mode, distances and colour in RenderSettings stay as they
        // were.
        RenderSettings::SetFog(false);
        return;
    }
    RenderSettings::SetFog(true);
    RenderSettings::SetFogMode(mode);
    RenderSettings::SetFogDensity(static_cast<float>(densiy));
    RenderSettings::SetFogStartDistance(static_cast<float>(startDistance));
    RenderSettings::SetFogEndDistance(static_cast<float>(endDistance));
    RenderSettings::SetFogColor(color);
}

} // namespace Vantor
