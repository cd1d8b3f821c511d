#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/gfx/RenderTypes.h"
#include "engine/scene/Component.h"

namespace Vantor {

class Material;

enum class LightShadows { None = 0, Hard = 1, Soft = 2 };
enum class LightRenderMode { Auto = 0, ForcePixel = 1, ForceVertex = 2 };

/// A light: directional (like the sun; it shines along the transform's forward), point or spot.
/// The main directional light casts shadows when asked.
class Light final : public Behaviour {
public:
    static void Describe(TypeBuilder<Light>& type);
    ~Light() override;

    LightType type = LightType::Point;
    /// Designer colour (sRGB); lighting uses it converted to linear, times the intensity.
    Color color = Color::white;
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;
    float innerSpotAngle = 21.8f;
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1.0f;
    float shadowBias = 0.05f;
    float shadowNormalBias = 0.4f;
    float shadowNearPlane = 0.2f;
    int cullingMask = -1;
    LightRenderMode renderMode = LightRenderMode::Auto;
    float bounceIntensity = 1.0f;

    /// Linear colour times intensity.
    Color finalColor() const;

    /// Enabled lights in active objects, in the order they were enabled.
    static const std::vector<Light*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

enum class AmbientMode { Skybox = 0, Trilight = 1, Flat = 3 };
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

/// The scene's lighting surroundings: ambient light, the sky, fog and the sun.
class RenderSettings {
public:
    static AmbientMode ambientMode();
    static void SetAmbientMode(AmbientMode mode);
    static Color ambientSkyColor();
    static void SetAmbientSkyColor(Color color);
    static Color ambientEquatorColor();
    static void SetAmbientEquatorColor(Color color);
    static Color ambientGroundColor();
    static void SetAmbientGroundColor(Color color);
    /// The flat ambient colour: the sky colour.
    static Color ambientLight();
    static void SetAmbientLight(Color color);
    static float ambientIntensity();
    static void SetAmbientIntensity(float intensity);
    /// The sky material drawn by cameras that clear to the skybox; null clears to their
    /// background colour. The procedural sky by default.
    static Material* skybox();
    static void SetSkybox(Material* material);
    /// The light that counts as the sun; the brightest directional light when unset.
    static Light* sun();
    static void SetSun(Light* light);
    static bool fog();
    static void SetFog(bool enabled);
    static Color fogColor();
    static void SetFogColor(Color color);
    static FogMode fogMode();
    static void SetFogMode(FogMode mode);
    static float fogDensity();
    static void SetFogDensity(float density);
    static float fogStartDistance();
    static void SetFogStartDistance(float distance);
    static float fogEndDistance();
    static void SetFogEndDistance(float distance);
    /// Back to the defaults of a new scene.
    static void Reset();
};

class RenderPipelineAsset;

enum class ColorSpace { Uninitialized = -1, Gamma = 0, Linear = 1 };

/// Quality choices that drawing reads.
class QualitySettings {
public:
    static float shadowDistance();
    static void SetShadowDistance(float distance);
    /// Pixels per side of the main light's shadow map.
    static int shadowMapResolution();
    static void SetShadowMapResolution(int pixels);
    static int pixelLightCount();
    static void SetPixelLightCount(int count);
    /// Samples of the screen target: 0 (or 1), 2, 4 or 8.
    static int antiAliasing();
    static void SetAntiAliasing(int samples);
    /// Lighting is linear: textures and framebuffers are sRGB, colours are converted.
    static ColorSpace activeColorSpace() { return ColorSpace::Linear; }
    /// The current quality level's pipeline asset; when set it is drawn with in place of
    /// `GraphicsSettings::renderPipelineAsset`.
    static RenderPipelineAsset* renderPipeline();
    static void SetRenderPipeline(RenderPipelineAsset* asset);
};

} // namespace Vantor
