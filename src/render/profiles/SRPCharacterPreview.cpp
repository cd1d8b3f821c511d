/*
 * Copies the preview settings of a character scene into a character profile every frame and then
 * applies that profile. Update calls Apply, which checks its inputs, derives the light directions,
 * cube map rotation, ambient coefficients and skin blur kernel, and writes them all to the profile
 * held by baseData. ApplyNow comes last and makes the values take effect. The profile is changed
 * in place, so other holders of the same object see the new values too.
 */
#include "render/profiles/SRPCharacterPreview.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/gfx/Shader.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vantor {

namespace {

/// The diffusion profile's gaussian of variance `v` at radius `r`, for one channel's falloff.
float Gaussian(float v, float r, float falloff) {
    // The small constant keeps the division finite when a channel's falloff is 0. A smaller
    // falloff makes x larger, so the curve drops faster and that channel spreads less.
    float x = r / (0.001f + falloff);
    // 6.28 stands in for two pi in the gaussian's normalising factor.
    return std::exp(-(x * x) / (2.0f * v)) / (6.28f * v);
}

// Adds five gaussians of growing variance for each colour channel, from a narrow peak to a wide
// tail. The weights add up to 0.767 rather than 1, which does no harm because CalculateKernel
// normalises the taps afterwards.
Vector3 Profile(float r, Color falloff) {
    auto channel = [r](float f) {
        return 0.100f * Gaussian(0.0484f, r, f) + 0.118f * Gaussian(0.187f, r, f) +
               0.113f * Gaussian(0.567f, r, f) + 0.358f * Gaussian(1.99f, r, f) +
               0.078f * Gaussian(7.41f, r, f);
    };
    return {channel(falloff.r), channel(falloff.g), channel(falloff.b)};
}

Vector4 AsVector(Color c) {
    return {c.r, c.g, c.b, c.a};
}

} // namespace

void SRPCharacterPreview::BaseData::Describe(TypeBuilder<BaseData>& type) {
    type.Base<Object>()
        .Field("profile", &BaseData::profile, Stored | Script)
        .Field("mainLight", &BaseData::mainLight, Stored | Script);
}

void SRPCharacterPreview::SHData::Describe(TypeBuilder<SHData>& type) {
    using D = SHData;
    // Each of the six axis directions has a colour, an intensity and an optional transform, and
    // intensityScale applies to all six. Apply reads them through its directions table, so a new
    // direction has to be added in both places.
    type.Base<Object>()
        .Field("positiveX", &D::positiveX, Stored | Script)
        .Field("intensityPositiveX", &D::intensityPositiveX, Stored | Script)
        .Field("SHPX", &D::SHPX, Stored | Script)
        .Field("negativeX", &D::negativeX, Stored | Script)
        .Field("intensityNegativeX", &D::intensityNegativeX, Stored | Script)
        .Field("SHNX", &D::SHNX, Stored | Script)
        .Field("positiveY", &D::positiveY, Stored | Script)
        .Field("intensityPositiveY", &D::intensityPositiveY, Stored | Script)
        .Field("SHPY", &D::SHPY, Stored | Script)
        .Field("negativeY", &D::negativeY, Stored | Script)
        .Field("intensityNegativeY", &D::intensityNegativeY, Stored | Script)
        .Field("SHNY", &D::SHNY, Stored | Script)
        .Field("positiveZ", &D::positiveZ, Stored | Script)
        .Field("intensityPositiveZ", &D::intensityPositiveZ, Stored | Script)
        .Field("SHPZ", &D::SHPZ, Stored | Script)
        .Field("negativeZ", &D::negativeZ, Stored | Script)
        .Field("intensityNegativeZ", &D::intensityNegativeZ, Stored | Script)
        .Field("SHNZ", &D::SHNZ, Stored | Script)
        .Field("intensityScale", &D::intensityScale, Stored | Script);
}

void SRPCharacterPreview::Describe(TypeBuilder<SRPCharacterPreview>& type) {
    using T = SRPCharacterPreview;
    // kernel is open to scripts but not stored, because Apply recalculates it. perfabePath is the
    // reverse: stored, but not offered to scripts.
    type.Base<Behaviour>()
        .Field("bUseEngineLight", &T::bUseEngineLight, Stored | Script)
        .Field("baseData", &T::baseData, Stored | Script)
        .Field("shData", &T::shData, Stored | Script)
        .Field("virtualViewLightX", &T::virtualViewLightX, Stored | Script)
        .Field("virtualViewLightY", &T::virtualViewLightY, Stored | Script)
        .Field("virtualViewLightColor", &T::virtualViewLightColor, Stored | Script)
        .Field("viewerLightColor", &T::viewerLightColor, Stored | Script)
        .Field("skinShadowColor", &T::skinShadowColor, Stored | Script)
        .Field("viewerLightShadowIntensity", &T::viewerLightShadowIntensity, Stored | Script)
        .Field("transparentShadowLum", &T::transparentShadowLum, Stored | Script)
        .Field("hairGITintColor", &T::hairGITintColor, Stored | Script)
        .Field("cubemap", &T::cubemap, Stored | Script)
        .Field("cubeRot", &T::cubeRot, Stored | Script)
        .Field("cubeIntensity", &T::cubeIntensity, Stored | Script)
        .Field("eyeViewLightColor", &T::eyeViewLightColor, Stored | Script)
        .Field("causticFrontLum", &T::causticFrontLum, Stored | Script)
        .Field("causticSideLum", &T::causticSideLum, Stored | Script)
        .Field("eyePupilSHStrength", &T::eyePupilSHStrength, Stored | Script)
        .Field("eyeMaxLum", &T::eyeMaxLum, Stored | Script)
        .Field("cubemapEye", &T::cubemapEye, Stored | Script)
        .Field("lipsLightDirUpOffset", &T::lipsLightDirUpOffset, Stored | Script)
        .Field("lipsLightDirRightOffset", &T::lipsLightDirRightOffset, Stored | Script)
        .Field("lipsLightLumScale", &T::lipsLightLumScale, Stored | Script)
        .Field("bloomMaskMax", &T::bloomMaskMax, Stored | Script)
        .Field("SSSSSkinBlurSize", &T::SSSSSkinBlurSize, Stored | Script)
        .Field("SSSSStrength", &T::SSSSStrength, Stored | Script)
        .Field("SSSSFalloff", &T::SSSSFalloff, Stored | Script)
        .Field("mainLightOverrideX", &T::mainLightOverrideX, Stored | Script)
        .Field("mainLightOverrideY", &T::mainLightOverrideY, Stored | Script)
        .Field("perfabePath", &T::perfabePath, Stored)
        .Field("debugCamera", &T::debugCamera, Stored | Script)
        .Field("kernel", &T::kernel, Script)
        .Method("Apply", &T::Apply, Script)
        .Method("CalculateKernel", &T::CalculateKernel, Script);
}

void SRPCharacterPreview::Update() {
    // Apply makes the same check for itself, as scripts can call it directly.
    if (!baseData) {
        Log::Error("SRPCharacterPreview baseData is null", this);
        return;
    }
    Apply();
    if (bUseEngineLight) {
        // Comes after Apply so that this call has the last word on the keyword in this update.
        // With bUseEngineLight off, the keyword is not touched here.
        Shader::DisableKeyword("_ENABLE_CHARACTER_LIGHTING");
    }
}

// Builds the blur taps: xyz is the weight for red, green and blue, and w is the offset from the
// centre. Before strength is applied, each channel's weights are scaled to add up to 1. It needs
// at least two samples for the step, and an odd count to have a tap at offset 0.
std::vector<Vector4> SRPCharacterPreview::CalculateKernel(Color strength, Color falloff) {
    constexpr float range = 2.0f;
    constexpr float exponent = 2.0f;
    std::vector<Vector4> k(nSamples);
    const float step = 2.0f * range / static_cast<float>(nSamples - 1);
    for (int i = 0; i < nSamples; ++i) {
        float o = -range + static_cast<float>(i) * step;
        float sign = o < 0.0f ? -1.0f : 1.0f;
        // Squaring packs the taps closer together near the centre, where the profile changes
        // fastest. It also loses the sign, which is why that is multiplied back in. An even
        // position of 1 becomes 2 * 1 / 4 = 0.5, while 2 stays 2 and -1 becomes -0.5.
        k[static_cast<size_t>(i)].w =
            range * sign * std::abs(std::pow(o, exponent)) / std::pow(range, exponent);
    }
    for (int i = 0; i < nSamples; ++i) {
        size_t at = static_cast<size_t>(i);
        float w0 = i > 0 ? std::abs(k[at].w - k[at - 1].w) : 0.0f;
        float w1 = i < nSamples - 1 ? std::abs(k[at].w - k[at + 1].w) : 0.0f;
        // Each tap stands for half the gap to each neighbour, which makes up for the uneven
        // spacing; the end taps have one neighbour. Five samples would sit at -2, -0.5, 0, 0.5 and
        // 2 with areas 0.75, 1, 0.5, 1 and 0.75, together the full width of 4.
        float area = (w0 + w1) / 2.0f;
        Vector3 t = Profile(k[at].w, falloff) * area;
        k[at].x = t.x;
        k[at].y = t.y;
        k[at].z = t.z;
    }
    // The centre tap goes first.
    Vector4 centre = k[static_cast<size_t>(nSamples / 2)];
    // Shifts the taps before the centre up by one, working downwards so that none is overwritten
    // before it is copied. With five samples the order 0, 1, 2, 3, 4 becomes 2, 0, 1, 3, 4.
    for (int i = nSamples / 2; i > 0; --i) {
        k[static_cast<size_t>(i)] = k[static_cast<size_t>(i - 1)];
    }
    k[0] = centre;
    Vector3 sum;
    for (const Vector4& entry : k) {
        sum += Vector3{entry.x, entry.y, entry.z};
    }
    // Scales each channel separately so that its weights add up to 1 and the blur does not change
    // overall brightness.
    for (Vector4& entry : k) {
        entry.x /= sum.x;
        entry.y /= sum.y;
        entry.z /= sum.z;
    }
    // Blends between no blur and the full kernel while keeping the sum at 1. With strength 0.5 and
    // a centre weight of 0.4, the centre becomes 0.5 + 0.2 = 0.7 and the other taps shrink from
    // 0.6 to 0.3 in total. Strength 0 leaves only the centre.
    k[0].x = (1.0f - strength.r) + strength.r * k[0].x;
    k[0].y = (1.0f - strength.g) + strength.g * k[0].y;
    k[0].z = (1.0f - strength.b) + strength.b * k[0].z;
    // Starts at 1 because the centre tap in slot 0 has already been blended above.
    for (size_t i = 1; i < k.size(); ++i) {
        k[i].x *= strength.r;
        k[i].y *= strength.g;
        k[i].z *= strength.b;
    }
    return k;
}

void SRPCharacterPreview::Apply() {
    if (!baseData) {
        Log::Error("SRPCharacterPreview baseData is null", this);
        return;
    }
    if (!shData) {
        Log::Error("SRPCharacterPreview shData is null", this);
        return;
    }
    Ref<SRPCharacterProfile> profile = baseData->profile;
    Light* light = baseData->mainLight.TryGet();
    // All inputs are checked before the first write, so a failed call never leaves the profile
    // half updated.
    if (!profile || !light) {
        Log::Error(Format("[SRPCharacterPreview] \"{}\" needs a profile and a mainLight in its "
                          "baseData; the profile is left as it was",
                          gameObject() ? gameObject()->name : std::string()),
                   this);
        return;
    }

    Transform* lt = light->transform();
    Vector3 forward = lt->forward();
    // Stored pointing towards the light, the opposite of the way it shines: a light shining along
    // (0, -1, 0) gives (0, 1, 0).
    profile->mainLightDir = {-forward.x, -forward.y, -forward.z, 0.0f};
    // The fourth component carries the intensity; the light colour's alpha is not used.
    profile->mainLightColor = {light->color.r, light->color.g, light->color.b, light->intensity};
    profile->cubemap = cubemap;
    profile->cubeIntensity = cubeIntensity;
    profile->mainLightOverrideX = mainLightOverrideX;
    profile->mainLightOverrideY = mainLightOverrideY;
    profile->lipsLightDirUpOffset = lipsLightDirUpOffset;
    profile->lipsLightDirRightOffset = lipsLightDirRightOffset;
    // The same formula as in RenderingPipelineGlobals::ApplyMainLightOverrideRot, with the up
    // offset first and the right offset second. With both at 0 it equals mainLightDir. The vector
    // is not normalised.
    Vector3 lips =
        -(forward + lt->up() * lipsLightDirUpOffset + lt->right() * lipsLightDirRightOffset);
    profile->lipsLightDirAndLum = {lips.x, lips.y, lips.z, lipsLightLumScale};
    // cubeRot is in degrees. A value of 90 gives about 1.5708 radians, so the sine is 1 and the
    // cosine close to 0.
    float theta = cubeRot * 3.1415927f / 180.0f;
    profile->cubeRotSin = std::sin(theta);
    profile->cubeRotCos = std::cos(theta);

    // The loop below writes by index and does not grow the array, so a profile with the wrong size
    // is resized first.
    if (profile->coefficients.size() != SRPCharacterProfile::kCoefficientCount) {
        profile->coefficients.assign(SRPCharacterProfile::kCoefficientCount, 0.0f);
    }
    // sh is a member and each added light accumulates in it. Without the clear, the ambient light
    // would grow with every update.
    sh.Clear();
    const SHData& d = *shData;
    struct Direction {
        // Refers to the handle inside shData instead of copying it, so the table is only valid
        // within this call.
        const Handle<Transform>& turn;
        Vector3 axis;
        Color color;
        float intensity;
    };
    const Direction directions[] = {
        {d.SHPX, {1.0f, 0.0f, 0.0f}, d.positiveX, d.intensityPositiveX},
        {d.SHNX, {-1.0f, 0.0f, 0.0f}, d.negativeX, d.intensityNegativeX},
        {d.SHPY, {0.0f, 1.0f, 0.0f}, d.positiveY, d.intensityPositiveY},
        {d.SHNY, {0.0f, -1.0f, 0.0f}, d.negativeY, d.intensityNegativeY},
        {d.SHPZ, {0.0f, 0.0f, 1.0f}, d.positiveZ, d.intensityPositiveZ},
        {d.SHNZ, {0.0f, 0.0f, -1.0f}, d.negativeZ, d.intensityNegativeZ},
    };
    for (const Direction& direction : directions) {
        Transform* turn = direction.turn.TryGet();
        // A live transform replaces the fixed axis with its own forward direction, so that light
        // can be turned in the scene. An empty handle falls back to the axis.
        sh.AddDirectionalLight(turn ? turn->forward() : direction.axis, direction.color,
                               direction.intensity * d.intensityScale);
    }
    for (int c = 0; c < 3; ++c) {
        for (int n = 0; n < SphericalHarmonicsL2::kCoefficients; ++n) {
            // Stored channel by channel, nine values each: channel 2, coefficient 3 lands at 9 * 2
            // + 3 = 21.
            profile->coefficients[static_cast<size_t>(9 * c + n)] = sh.Get(c, n);
        }
    }

    profile->virtualViewLightColor = AsVector(virtualViewLightColor);
    // Only x and y are set; the other two components are always 0.
    profile->virtualViewLightDir = {virtualViewLightX, virtualViewLightY, 0.0f, 0.0f};
    profile->viewerLightColor = AsVector(viewerLightColor);
    profile->skinShadowColor = AsVector(skinShadowColor);
    profile->viewerLightShadowIntensity = viewerLightShadowIntensity;
    profile->hairGITintColor = AsVector(hairGITintColor);
    profile->transparentShadowLum = transparentShadowLum;
    profile->cubemapEye = cubemapEye;
    profile->eyeViewLightColor = eyeViewLightColor;
    profile->causticFrontLum = causticFrontLum;
    profile->causticSideLum = causticSideLum;
    profile->eyePupilSHStrength = eyePupilSHStrength;
    profile->eyeMaxLum = eyeMaxLum;
    profile->bloomMaskMax = bloomMaskMax;

    // Recalculated on every call, so changes to strength or falloff show in the next update. The
    // member keeps the result for scripts, and the profile gets the same values.
    kernel = CalculateKernel(SSSSStrength, SSSSFalloff);
    profile->SSSSSkinBlurSize = SSSSSkinBlurSize;
    profile->SSSSKernel = kernel;
    // Must stay last: a field written after this would not be part of what is applied now.
    profile->ApplyNow();
}

} // namespace Vantor
