#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"
#include "engine/gfx/Cubemap.h"
#include "engine/scene/Component.h"
#include "engine/scene/DataAsset.h"

namespace Vantor {

class Material;

/// One lighting set of the character shaders: main, viewer and virtual view lights, skin shadow,
/// environment cubemaps for skin, crystal and eyes, the eye caustic, the lips light, screen-space
/// skin scattering and ambient light as packed L2 spherical harmonics. Applied globally it writes
/// the character shader globals; applied to a material it writes the same names there.
class SRPCharacterProfile final : public DataAsset {
public:
    static void Describe(TypeBuilder<SRPCharacterProfile>& type);

    /// Entries of the screen-space scattering kernel.
    static constexpr size_t kKernelSize = 17;
    /// Coefficients of three channels of L2 harmonics.
    static constexpr size_t kCoefficientCount = 27;

    Vector4 mainLightDir{1.0f, 1.0f, 1.0f, 1.0f};
    Vector4 mainLightColor{1.0f, 1.0f, 1.0f, 1.0f};
    /// Euler angles in degrees; w is not read.
    Vector4 virtualViewLightDir;
    Vector4 virtualViewLightColor;
    Vector4 viewerLightColor{1.0f, 1.0f, 1.0f, 0.5f};
    Vector4 skinShadowColor;
    float viewerLightShadowIntensity = 1.0f;
    Vector4 hairGITintColor;
    /// Channel-major: coefficient n of channel c is at 9c + n.
    std::vector<float> coefficients;
    Ref<Cubemap> cubemap;
    Ref<Cubemap> cubemapDiamond;
    float cubeRotSin = 0.0f;
    float cubeRotCos = 1.0f;
    float cubeIntensity = 1.0f;
    Color eyeViewLightColor = Color::white;
    float causticFrontLum = 1.0f;
    float causticSideLum = 1.0f;
    float eyePupilSHStrength = 2.0f;
    float eyeMaxLum = 1.0f;
    Ref<Cubemap> cubemapEye;
    float SSSSSkinBlurSize = 0.5f;
    std::vector<Vector4> SSSSKernel;
    float bloomMaskMax = 4.0f;
    float mainLightOverrideX = 0.0f;
    float mainLightOverrideY = 0.0f;
    float transparentShadowLum = 1.0f;
    Vector4 lipsLightDirAndLum;
    float lipsLightDirUpOffset = 0.0f;
    float lipsLightDirRightOffset = 0.0f;

    /// The kernel used when `SSSSKernel` does not hold 17 entries; (r, g, b weights, offset).
    static const std::array<Vector4, kKernelSize>& constKernal();
    /// The seven packed harmonics vectors (SHAr, SHAg, SHAb, SHBr, SHBg, SHBb, SHC) of 27
    /// channel-major coefficients.
    static std::array<Vector4, 7> PackHarmonics(const std::vector<float>& coefficients);

    void ApplyNow();
    void ApplyNow(Material* material);
    void BeginTransition();
    void UpdateTransition(float percent);

private:
    /// Whether the harmonics can be packed; a short array is reported as a content error.
    bool HarmonicsReadable(bool requireAny) const;

    Vector4 tmpMainLightDir{1.0f, 1.0f, 1.0f, 1.0f};
    Vector4 tmpMainLightColor{1.0f, 1.0f, 1.0f, 1.0f};
    Vector4 tmpViewerLightColor{1.0f, 1.0f, 1.0f, 0.5f};
    Vector4 tmpSkinShadowColor;
    float tmpViewerLightShadowIntensity = 1.0f;
    std::array<Vector4, 7> snapshot{};
};

/// Applies a character profile to every material below its object.
class ApplyCharacterProfileToRenderer final : public Behaviour {
public:
    static void Describe(TypeBuilder<ApplyCharacterProfileToRenderer>& type);

    Ref<SRPCharacterProfile> profile;

    void Apply();
};

/// Writes three mask rotations into a character material.
class SRPCharacterDiyRotConfig final : public Behaviour {
public:
    static void Describe(TypeBuilder<SRPCharacterDiyRotConfig>& type);

    Ref<Material> material;
    std::string rotPropName1 = "_MaskRotConfigDiy1";
    std::string rotPropName2 = "_MaskRotConfigDiy2";
    std::string rotPropName3 = "_MaskRotConfigDiy3";
    Vector3 m_rotConfig_1{0.0f, 0.5f, 0.5f};
    Vector3 m_rotConfig_2{0.0f, 0.5f, 0.5f};
    Vector3 m_rotConfig_3{0.0f, 0.5f, 0.5f};

    Vector3 rotConfig_1() const noexcept { return m_rotConfig_1; }
    void SetRotConfig_1(Vector3 value);
    Vector3 rotConfig_2() const noexcept { return m_rotConfig_2; }
    void SetRotConfig_2(Vector3 value);
    Vector3 rotConfig_3() const noexcept { return m_rotConfig_3; }
    void SetRotConfig_3(Vector3 value);

    void ApplyConfig();

protected:
    void OnEnable() override { ApplyConfig(); }
};

} // namespace Vantor
