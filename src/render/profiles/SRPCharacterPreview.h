#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector4.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Cubemap.h"
#include "engine/gfx/Light.h"
#include "engine/gfx/SphericalHarmonics.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "render/profiles/SRPCharacterProfile.h"

namespace Vantor {

/// Authoring of character lighting: a real directional light, six coloured ambient directions
/// and artist-facing values, written into a target profile every frame (with its skin
/// scattering kernel and harmonics computed) and applied, so the character shaders show the
/// result at once.
class SRPCharacterPreview final : public Behaviour {
public:
    static void Describe(TypeBuilder<SRPCharacterPreview>& type);

    static constexpr int nSamples = 17;

    /// The profile written and the light it takes its main light from.
    class BaseData final : public Object {
    public:
        static void Describe(TypeBuilder<BaseData>& type);
        Ref<SRPCharacterProfile> profile;
        Handle<Light> mainLight;
    };

    /// Six coloured ambient directions; a direction's transform, when set, turns it.
    class SHData final : public Object {
    public:
        static void Describe(TypeBuilder<SHData>& type);
        Color positiveX = Color::black;
        float intensityPositiveX = 1.0f;
        Handle<Transform> SHPX;
        Color negativeX = Color::black;
        float intensityNegativeX = 1.0f;
        Handle<Transform> SHNX;
        Color positiveY = Color::black;
        float intensityPositiveY = 1.0f;
        Handle<Transform> SHPY;
        Color negativeY = Color::black;
        float intensityNegativeY = 1.0f;
        Handle<Transform> SHNY;
        Color positiveZ = Color::black;
        float intensityPositiveZ = 1.0f;
        Handle<Transform> SHPZ;
        Color negativeZ = Color::black;
        float intensityNegativeZ = 1.0f;
        Handle<Transform> SHNZ;
        float intensityScale = 4.0f;
    };

    bool bUseEngineLight = false;
    Ref<BaseData> baseData;
    Ref<SHData> shData;
    float virtualViewLightX = 0.0f;
    float virtualViewLightY = 0.0f;
    Color virtualViewLightColor = Color::black;
    Color viewerLightColor{0.0f, 0.0f, 0.0f, 0.0f};
    Color skinShadowColor = Color::black;
    float viewerLightShadowIntensity = 1.0f;
    float transparentShadowLum = 1.0f;
    Color hairGITintColor = Color::black;
    Ref<Cubemap> cubemap;
    /// Degrees.
    float cubeRot = 0.0f;
    float cubeIntensity = 1.0f;
    Color eyeViewLightColor = Color::white;
    float causticFrontLum = 1.0f;
    float causticSideLum = 1.0f;
    float eyePupilSHStrength = 2.0f;
    float eyeMaxLum = 1.0f;
    Ref<Cubemap> cubemapEye;
    float lipsLightDirUpOffset = 0.0f;
    float lipsLightDirRightOffset = 0.0f;
    float lipsLightLumScale = 1.0f;
    float bloomMaskMax = 4.0f;
    float SSSSSkinBlurSize = 0.5f;
    Color SSSSStrength{0.48f, 0.41f, 0.28f, 1.0f};
    Color SSSSFalloff{1.0f, 0.37f, 0.3f, 1.0f};
    float mainLightOverrideX = 0.0f;
    float mainLightOverrideY = 0.0f;
    /// Authoring only.
    std::string perfabePath;
    SphericalHarmonicsL2 sh;
    Handle<Camera> debugCamera;
    /// The computed kernel, which the profile's `SSSSKernel` takes.
    std::vector<Vector4> kernel = std::vector<Vector4>(nSamples);

    void Apply();
    /// The separable skin-scattering kernel for per-channel strengths and falloffs.
    static std::vector<Vector4> CalculateKernel(Color strength, Color falloff);

protected:
    void Update() override;
};

} // namespace Vantor
