/*
 * Holds the state that lighting reads: the list of enabled lights, the scene's surroundings and
 * the quality choices. Each lives in a function-local static, built on first use and reached
 * through its accessor. Lights add and remove themselves as they are enabled and disabled, and the
 * sun is searched for in that list when none was chosen. The setters for numbers clean or reject
 * bad input, so the getters can return what is stored without checking it.
 */
#include "engine/gfx/Light.h"

#include "engine/core/Format.h"
#include "engine/gfx/Material.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

namespace {

std::vector<Light*>& EnabledLights() {
    static std::vector<Light*> lights;
    return lights;
}

// Member initialisers are the defaults of a new scene; Reset restores them by assigning a fresh
// object.
struct Surroundings {
    AmbientMode ambientMode = AmbientMode::Trilight;
    Color sky{0.212f, 0.227f, 0.259f, 1.0f};
    Color equator{0.114f, 0.125f, 0.133f, 1.0f};
    Color ground{0.047f, 0.043f, 0.035f, 1.0f};
    float ambientIntensity = 1.0f;
    Ref<Material> skybox;
    // Tells a sky that was never chosen, which gets the default, from one set to null on purpose.
    bool skyboxSet = false;
    Handle<Light> sun;
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStart = 0.0f;
    float fogEnd = 300.0f;
};

Surroundings& Settings() {
    static Surroundings settings;
    return settings;
}

// Kept apart from the surroundings, so RenderSettings::Reset leaves the quality choices alone.
struct Quality {
    float shadowDistance = 50.0f;
    int shadowResolution = 2048;
    int pixelLights = 8;
    int antiAliasing = 0;
};

Quality& QualityState() {
    static Quality quality;
    return quality;
}

// NaN, infinities and negative values all become 0, so -2 gives 0 and 1.5 stays 1.5.
float NonNegative(float value) {
    return Mathf::IsFinite(value) && value > 0.0f ? value : 0.0f;
}

} // namespace

Light::~Light() {
    // Covers a light destroyed while still listed, which would otherwise leave a dangling pointer
    // for All and the sun search.
    std::erase(EnabledLights(), this);
}

void Light::OnEnable() {
    auto& lights = EnabledLights();
    // A repeated enable neither lists the light twice nor moves it, which matters because list
    // order settles ties in the sun search.
    if (std::find(lights.begin(), lights.end(), this) == lights.end()) {
        lights.push_back(this);
    }
}

void Light::OnDisable() {
    std::erase(EnabledLights(), this);
}

const std::vector<Light*>& Light::All() {
    return EnabledLights();
}

Color Light::finalColor() const {
    // Conversion comes before scaling, since the intensity applies to linear light: an sRGB 0.5 is
    // about 0.21 linear, so intensity 2 gives about 0.43. Results may exceed 1.
    Color linear = color.linear();
    float i = NonNegative(intensity);
    return {linear.r * i, linear.g * i, linear.b * i, 1.0f};
}

AmbientMode RenderSettings::ambientMode() {
    return Settings().ambientMode;
}

void RenderSettings::SetAmbientMode(AmbientMode mode) {
    Settings().ambientMode = mode;
}

Color RenderSettings::ambientSkyColor() {
    return Settings().sky;
}

void RenderSettings::SetAmbientSkyColor(Color color) {
    Settings().sky = color;
}

Color RenderSettings::ambientEquatorColor() {
    return Settings().equator;
}

void RenderSettings::SetAmbientEquatorColor(Color color) {
    Settings().equator = color;
}

Color RenderSettings::ambientGroundColor() {
    return Settings().ground;
}

void RenderSettings::SetAmbientGroundColor(Color color) {
    Settings().ground = color;
}

Color RenderSettings::ambientLight() {
    return Settings().sky;
}

void RenderSettings::SetAmbientLight(Color color) {
    // The flat colour and the sky colour share one value, so setting either changes both.
    Settings().sky = color;
}

float RenderSettings::ambientIntensity() {
    return Settings().ambientIntensity;
}

void RenderSettings::SetAmbientIntensity(float intensity) {
    Settings().ambientIntensity = NonNegative(intensity);
}

Material* RenderSettings::skybox() {
    Surroundings& settings = Settings();
    if (!settings.skyboxSet) {
        // Set before the lookup, so it runs once: if the shader is not found, the sky stays null
        // until SetSkybox or Reset.
        settings.skyboxSet = true;
        if (Shader* sky = Shader::Find("Skybox/Procedural")) {
            settings.skybox = MakeRef<Material>(sky);
            settings.skybox->name = "Default-Skybox";
        }
    }
    Material* material = settings.skybox.Get();
    // The reference can outlast the material's destruction, so a destroyed sky is reported as
    // none.
    return material && !material->IsDestroyed() ? material : nullptr;
}

void RenderSettings::SetSkybox(Material* material) {
    Settings().skybox = material;
    // Without this flag a null sky would be replaced by the default at the next read.
    Settings().skyboxSet = true;
}

Light* RenderSettings::sun() {
    // A chosen light is returned as it is, whatever its type or enabled state; only the search
    // below filters.
    if (Light* chosen = Settings().sun.TryGet()) {
        return chosen;
    }
    Light* brightest = nullptr;
    for (Light* light : Light::All()) {
        // The comparison is strict, so of two equally bright lights the one enabled first stays
        // the sun. Only the intensity counts, not the colour, and with no directional light the
        // result is null.
        if (light->type == LightType::Directional && light->IsEnabledInHierarchy() &&
            (!brightest || light->intensity > brightest->intensity)) {
            brightest = light;
        }
    }
    return brightest;
}

void RenderSettings::SetSun(Light* light) {
    Settings().sun = light;
}

bool RenderSettings::fog() {
    return Settings().fog;
}

void RenderSettings::SetFog(bool enabled) {
    Settings().fog = enabled;
}

Color RenderSettings::fogColor() {
    return Settings().fogColor;
}

void RenderSettings::SetFogColor(Color color) {
    Settings().fogColor = color;
}

FogMode RenderSettings::fogMode() {
    return Settings().fogMode;
}

void RenderSettings::SetFogMode(FogMode mode) {
    Settings().fogMode = mode;
}

float RenderSettings::fogDensity() {
    return Settings().fogDensity;
}

void RenderSettings::SetFogDensity(float density) {
    Settings().fogDensity = NonNegative(density);
}

float RenderSettings::fogStartDistance() {
    return Settings().fogStart;
}

void RenderSettings::SetFogStartDistance(float distance) {
    // Negative distances are kept, unlike with the density; only NaN and infinities are replaced.
    Settings().fogStart = Mathf::IsFinite(distance) ? distance : 0.0f;
}

float RenderSettings::fogEndDistance() {
    return Settings().fogEnd;
}

void RenderSettings::SetFogEndDistance(float distance) {
    Settings().fogEnd = Mathf::IsFinite(distance) ? distance : 300.0f;
}

void RenderSettings::Reset() {
    // This also drops the sky material and the chosen sun, so the next skybox read looks up the
    // default again.
    Settings() = Surroundings();
}

float QualitySettings::shadowDistance() {
    return QualityState().shadowDistance;
}

void QualitySettings::SetShadowDistance(float distance) {
    QualityState().shadowDistance = NonNegative(distance);
}

int QualitySettings::shadowMapResolution() {
    return QualityState().shadowResolution;
}

void QualitySettings::SetShadowMapResolution(int pixels) {
    // Both limits are allowed and the size need not be a power of two; a rejected value leaves the
    // old one in place.
    if (pixels < 16 || pixels > 8192) {
        throw ArgumentError(Format("a shadow map of {} pixels a side is not possible", pixels));
    }
    QualityState().shadowResolution = pixels;
}

int QualitySettings::pixelLightCount() {
    return QualityState().pixelLights;
}

void QualitySettings::SetPixelLightCount(int count) {
    // Clamped rather than rejected: 12 is stored as 8 and -1 as 0.
    QualityState().pixelLights = Mathf::Clamp(count, 0, 8);
}

int QualitySettings::antiAliasing() {
    return QualityState().antiAliasing;
}

void QualitySettings::SetAntiAliasing(int samples) {
    // Both 0 and 1 are accepted and stored as given, so readers must treat them alike.
    if (samples != 0 && samples != 1 && samples != 2 && samples != 4 && samples != 8) {
        throw ArgumentError(Format("anti-aliasing must be 0, 2, 4 or 8 samples, not {}", samples));
    }
    QualityState().antiAliasing = samples;
}

} // namespace Vantor
