/*
 * Writes one character lighting set either to the shader globals or to a single material. On the
 * global path, BeginTransition records the current globals and writes the values that switch at
 * once, and UpdateTransition then blends the rest from that record towards the profile. A fade
 * therefore needs one BeginTransition followed by UpdateTransition calls with a rising fraction,
 * while the parameterless ApplyNow does both in one go. The material path writes the final values
 * directly, with no record and no blend. Two behaviours build on this: one runs the material path
 * over the renderers of a hierarchy, the other writes rotation vectors to a material.
 */
#include "render/profiles/SRPCharacterProfile.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Shader.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "render/profiles/RenderingPipelineGlobals.h"

namespace Vantor {

namespace {

constexpr const char* kKeyword = "_ENABLE_CHARACTER_LIGHTING";

// Property ids of the character shaders, looked up by the member initialisers when the one
// instance is built. The global and the material path share them, so a name changed here changes
// for both.
struct CharacterIds {
    int cubemap = Shader::PropertyToID("_CharacterCubemap");
    int crystalCubemap = Shader::PropertyToID("_CharacterCrystalCubemap");
    int cubemapInfo = Shader::PropertyToID("_CharacterCubemapInfo");
    int mainLightColor = Shader::PropertyToID("_CharacterMainLightColor");
    int mainLightDir = Shader::PropertyToID("_CharacterMainLightDir");
    int lipsLight = Shader::PropertyToID("_CharacterLipsLightDirAndLum");
    int viewerLightColor = Shader::PropertyToID("_ViewerLightColor");
    int skinShadowColor = Shader::PropertyToID("_SkinShadowColor");
    int viewerShadowIntensity = Shader::PropertyToID("_ViewerLightShadowIntensity");
    int virtualViewDir = Shader::PropertyToID("_VirtualViewLightRotDir");
    int virtualViewColor = Shader::PropertyToID("_VirtualViewLightColor");
    int hairTint = Shader::PropertyToID("_CharacterHairGITintColor");
    int transparentShadowLum = Shader::PropertyToID("_TransparentShadowLum");
    int eyeCubemap = Shader::PropertyToID("_CharacterEyeCubemap");
    int eyeViewLightColor = Shader::PropertyToID("_CharacterEyeViewLightColor");
    int eyeCaustic = Shader::PropertyToID("_CharacterEyeCausticInfo");
    int bloomClamp = Shader::PropertyToID("_BloomClampMax");
    int blurSize = Shader::PropertyToID("_SSSSSkinBlurSize");
    int kernel = Shader::PropertyToID("_SSSSKernel");
    // The order must match the vectors returned by PackHarmonics, because the writing loops pair
    // the two arrays by index.
    std::array<int, 7> harmonics{Shader::PropertyToID("ZQ_SHAr"), Shader::PropertyToID("ZQ_SHAg"),
                                 Shader::PropertyToID("ZQ_SHAb"), Shader::PropertyToID("ZQ_SHBr"),
                                 Shader::PropertyToID("ZQ_SHBg"), Shader::PropertyToID("ZQ_SHBb"),
                                 Shader::PropertyToID("ZQ_SHC")};
};

// The instance is a function-local static, so the names are looked up on the first call and not
// during static initialisation, when the shader system might not be ready.
const CharacterIds& Ids() {
    static const CharacterIds ids;
    return ids;
}

Color AsColor(Vector4 v) {
    return {v.x, v.y, v.z, v.w};
}

/// The +Z axis turned by Euler angles in degrees; z turns about the axis itself and so does
/// not change it.
Vector4 RotatedForward(Vector4 euler) {
    float x = euler.x * Mathf::Deg2Rad;
    float y = euler.y * Mathf::Deg2Rad;
    // With pitch 0 and yaw 90 this gives (1, 0, 0); with pitch 90 it gives (0, -1, 0), so a
    // positive pitch points downwards. The w of 0 in the result marks a direction and carries no
    // data.
    Vector3 d =
        Vector3{std::cos(x) * std::sin(y), -std::sin(x), std::cos(x) * std::cos(y)}.normalized();
    return {d.x, d.y, d.z, 0.0f};
}

Vector4 Lerp(Vector4 a, Vector4 b, float t) {
    return Vector4::Lerp(a, b, t);
}

} // namespace

void SRPCharacterProfile::Describe(TypeBuilder<SRPCharacterProfile>& type) {
    using T = SRPCharacterProfile;
    // Both ApplyNow overloads are registered under one name, and the casts select which is meant,
    // since the bare member name would be ambiguous. The tmp fields and the snapshot are left out:
    // they are working state that each BeginTransition fills again.
    type.Base<DataAsset>()
        .Field("mainLightDir", &T::mainLightDir, Stored | Script)
        .Field("mainLightColor", &T::mainLightColor, Stored | Script)
        .Field("virtualViewLightDir", &T::virtualViewLightDir, Stored | Script)
        .Field("virtualViewLightColor", &T::virtualViewLightColor, Stored | Script)
        .Field("viewerLightColor", &T::viewerLightColor, Stored | Script)
        .Field("skinShadowColor", &T::skinShadowColor, Stored | Script)
        .Field("viewerLightShadowIntensity", &T::viewerLightShadowIntensity, Stored | Script)
        .Field("hairGITintColor", &T::hairGITintColor, Stored | Script)
        .Field("coefficients", &T::coefficients, Stored | Script)
        .Field("cubemap", &T::cubemap, Stored | Script)
        .Field("cubemapDiamond", &T::cubemapDiamond, Stored | Script)
        .Field("cubeRotSin", &T::cubeRotSin, Stored | Script)
        .Field("cubeRotCos", &T::cubeRotCos, Stored | Script)
        .Field("cubeIntensity", &T::cubeIntensity, Stored | Script)
        .Field("eyeViewLightColor", &T::eyeViewLightColor, Stored | Script)
        .Field("causticFrontLum", &T::causticFrontLum, Stored | Script)
        .Field("causticSideLum", &T::causticSideLum, Stored | Script)
        .Field("eyePupilSHStrength", &T::eyePupilSHStrength, Stored | Script)
        .Field("eyeMaxLum", &T::eyeMaxLum, Stored | Script)
        .Field("cubemapEye", &T::cubemapEye, Stored | Script)
        .Field("SSSSSkinBlurSize", &T::SSSSSkinBlurSize, Stored | Script)
        .Field("SSSSKernel", &T::SSSSKernel, Stored | Script)
        .Field("bloomMaskMax", &T::bloomMaskMax, Stored | Script)
        .Field("mainLightOverrideX", &T::mainLightOverrideX, Stored | Script)
        .Field("mainLightOverrideY", &T::mainLightOverrideY, Stored | Script)
        .Field("transparentShadowLum", &T::transparentShadowLum, Stored | Script)
        .Field("lipsLightDirAndLum", &T::lipsLightDirAndLum, Stored | Script)
        .Field("lipsLightDirUpOffset", &T::lipsLightDirUpOffset, Stored | Script)
        .Field("lipsLightDirRightOffset", &T::lipsLightDirRightOffset, Stored | Script)
        .Method("ApplyNow", static_cast<void (T::*)()>(&T::ApplyNow), Script)
        .Method("ApplyNow", static_cast<void (T::*)(Material*)>(&T::ApplyNow), Script)
        .Method("BeginTransition", &T::BeginTransition, Script)
        .Method("UpdateTransition", &T::UpdateTransition, Script);
}

const std::array<Vector4, SRPCharacterProfile::kKernelSize>& SRPCharacterProfile::constKernal() {
    // Entry 0 is the centre sample; the other 16 run from offset -2 to 2 in mirrored pairs. The
    // offsets grow with the square of the distance in steps, for example 2 * (7/8)^2 = 1.53125, so
    // samples lie closer together near the centre. The weights of each channel add up to about 1,
    // which keeps the overall brightness unchanged by the blur; an edit to one weight has to be
    // balanced in the others.
    static const std::array<Vector4, kKernelSize> kernel{{
        {0.536343f, 0.624624f, 0.748867f, 0.0f},
        {0.00317394f, 0.000134823f, 0.0000377269f, -2.0f},
        {0.0100386f, 0.000914679f, 0.000275702f, -1.53125f},
        {0.0144609f, 0.00317269f, 0.00106399f, -1.125f},
        {0.0216301f, 0.00794618f, 0.00376991f, -0.78125f},
        {0.0347317f, 0.0151085f, 0.00871983f, -0.5f},
        {0.0571056f, 0.0287432f, 0.0172844f, -0.28125f},
        {0.0582416f, 0.0659959f, 0.0411329f, -0.125f},
        {0.0324462f, 0.0656718f, 0.0532821f, -0.03125f},
        {0.0324462f, 0.0656718f, 0.0532821f, 0.03125f},
        {0.0582416f, 0.0659959f, 0.0411329f, 0.125f},
        {0.0571056f, 0.0287432f, 0.0172844f, 0.28125f},
        {0.0347317f, 0.0151085f, 0.00871983f, 0.5f},
        {0.0216301f, 0.00794618f, 0.00376991f, 0.78125f},
        {0.0144609f, 0.00317269f, 0.00106399f, 1.125f},
        {0.0100386f, 0.000914679f, 0.000275702f, 1.53125f},
        {0.00317394f, 0.000134823f, 0.0000377269f, 2.0f},
    }};
    return kernel;
}

// Coefficient 6 belongs to the basis term 3z² - 1, so it is split: three times its value goes with
// z² and its negative joins the constant term. With coefficient 0 at 1.0 and coefficient 6 at 0.2,
// the constant is 0.8 and the z² factor 0.6, which together give 1.4 at z = 1, the same as 1.0 +
// 0.2 * 2. The linear terms are reordered from 1, 2, 3 to 3, 1, 2 so that they line up with x, y,
// z.
std::array<Vector4, 7> SRPCharacterProfile::PackHarmonics(const std::vector<float>& c) {
    // The highest index read is 9 * 2 + 8 = 26. The checked access throws std::out_of_range on a
    // shorter array, so callers test the size first.
    auto at = [&c](int channel, int n) { return c.at(static_cast<size_t>(9 * channel + n)); };
    std::array<Vector4, 7> packed{};
    for (int ch = 0; ch < 3; ++ch) {
        packed[static_cast<size_t>(ch)] = {at(ch, 3), at(ch, 1), at(ch, 2), at(ch, 0) - at(ch, 6)};
        packed[static_cast<size_t>(3 + ch)] = {at(ch, 4), at(ch, 5), 3.0f * at(ch, 6), at(ch, 7)};
    }
    // The last coefficient of each of the three channels shares one vector.
    packed[6] = {at(0, 8), at(1, 8), at(2, 8), 1.0f};
    return packed;
}

// Entries beyond the 27th are accepted and ignored. An empty array gives false in both modes but
// is logged only with requireAny; callers for which empty is a valid state test for it themselves
// before they ask.
bool SRPCharacterProfile::HarmonicsReadable(bool requireAny) const {
    if (coefficients.empty()) {
        if (requireAny) {
            Log::Error("SRPCharacterProfile sh data is null", this);
        }
        return false;
    }
    if (coefficients.size() < kCoefficientCount) {
        // The packing reads all 27; a short array would read past its end.
        Log::Error(Format("[SRPCharacterProfile] \"{}\" has {} spherical-harmonics coefficients "
                          "of the 27 it needs; nothing is written",
                          name, coefficients.size()),
                   this);
        return false;
    }
    return true;
}

void SRPCharacterProfile::ApplyNow() {
    // Checked before the first write, so a profile with missing or short harmonics leaves the
    // globals as they were.
    if (!HarmonicsReadable(true)) {
        return;
    }
    // Only this full apply hands over the override angles and lips offsets. A fade driven through
    // BeginTransition and UpdateTransition does not touch them.
    RenderingPipelineGlobals::SetCharacterMainLightOverrideLocalDirXY(mainLightOverrideX,
                                                                      mainLightOverrideY);
    RenderingPipelineGlobals::SetCharacterLipsLightDirOffsetXYAndLum(
        lipsLightDirUpOffset, lipsLightDirRightOffset, lipsLightDirAndLum.w);
    // The record has to be taken before the blend reads it. At fraction 1 the blend ends on the
    // profile's own values, so the recorded ones do not show.
    BeginTransition();
    UpdateTransition(1.0f);
}

void SRPCharacterProfile::BeginTransition() {
    // An empty array is allowed here and means a transition without ambient light; a short one
    // stops the call before anything is written.
    if (!coefficients.empty() && !HarmonicsReadable(false)) {
        return;
    }
    const CharacterIds& ids = Ids();
    Shader::EnableKeyword(kKeyword);
    Shader::SetGlobalTexture(ids.cubemap, cubemap.Get());
    // Crystal falls back to the common cubemap when the profile has none of its own.
    Shader::SetGlobalTexture(ids.crystalCubemap,
                             cubemapDiamond ? cubemapDiamond.Get() : cubemap.Get());
    Shader::SetGlobalVector(ids.cubemapInfo, {cubeRotSin, cubeRotCos, cubeIntensity, 0.0f});

    // The start values come from the live globals and not from the previous profile, so a
    // transition begun in the middle of another continues from what is on display. They must be
    // read before UpdateTransition overwrites the same globals.
    tmpMainLightDir = Shader::GetGlobalVector(ids.mainLightDir);
    tmpMainLightColor = Shader::GetGlobalVector(ids.mainLightColor);
    tmpViewerLightColor = Shader::GetGlobalVector(ids.viewerLightColor);
    tmpSkinShadowColor = Shader::GetGlobalVector(ids.skinShadowColor);
    tmpViewerLightShadowIntensity = Shader::GetGlobalFloat(ids.viewerShadowIntensity);
    for (size_t i = 0; i < snapshot.size(); ++i) {
        snapshot[i] = Shader::GetGlobalVector(ids.harmonics[i]);
    }

    // The values from here on jump to their new state when the transition begins; they have no
    // recorded start value to blend from.
    Shader::SetGlobalVector(ids.virtualViewDir, RotatedForward(virtualViewLightDir));
    Shader::SetGlobalColor(ids.virtualViewColor, AsColor(virtualViewLightColor));
    Shader::SetGlobalColor(ids.hairTint, AsColor(hairGITintColor));
    Shader::SetGlobalFloat(ids.transparentShadowLum, transparentShadowLum);
    Shader::SetGlobalTexture(ids.eyeCubemap, cubemapEye.Get());
    Shader::SetGlobalColor(ids.eyeViewLightColor, eyeViewLightColor);
    Shader::SetGlobalVector(ids.eyeCaustic,
                            {causticFrontLum, causticSideLum, eyePupilSHStrength, eyeMaxLum});
    Shader::SetGlobalFloat(ids.bloomClamp, bloomMaskMax);
    Shader::SetGlobalFloat(ids.blurSize, SSSSSkinBlurSize);
    // A kernel of any other length is replaced as a whole by the built-in one, neither padded nor
    // cut, so the shader array receives 17 entries either way.
    if (SSSSKernel.size() == kKernelSize) {
        Shader::SetGlobalVectorArray(ids.kernel, std::span<const Vector4>(SSSSKernel));
    } else {
        Shader::SetGlobalVectorArray(ids.kernel, std::span<const Vector4>(constKernal()));
    }
}

// Blends from the values recorded by BeginTransition and not from the current globals, so repeated
// calls do not build on each other: from 0 to 1, fractions 0.25 and then 0.5 give 0.25 and then
// 0.5. Despite its name, percent is a fraction from 0 to 1.
void SRPCharacterProfile::UpdateTransition(float percent) {
    bool harmonics = !coefficients.empty();
    if (harmonics && !HarmonicsReadable(false)) {
        return;
    }
    const CharacterIds& ids = Ids();
    // A fraction that overshoots, such as 1.03 on the last frame of a fade, ends exactly at 1.
    float t = Mathf::Clamp01(percent);
    Shader::SetGlobalVector(ids.mainLightColor, Lerp(tmpMainLightColor, mainLightColor, t));
    Vector4 d = Lerp(tmpMainLightDir, mainLightDir, t);
    if (RenderingPipelineGlobals::IsEnableCharacterMainLightOverride()) {
        // The override steers both globals each frame; these take effect when it ends.
        RenderingPipelineGlobals::SetBakeCurCharacterMainLightDir(d);
        // In both branches the lips light is passed on whole at any fraction; only the main light
        // direction is blended.
        RenderingPipelineGlobals::SetBakeCurCharacterLipsLightDirAndLum(lipsLightDirAndLum);
    } else {
        Shader::SetGlobalVector(ids.mainLightDir, d);
        Shader::SetGlobalVector(ids.lipsLight, lipsLightDirAndLum);
    }
    Shader::SetGlobalVector(ids.viewerLightColor, Lerp(tmpViewerLightColor, viewerLightColor, t));
    Shader::SetGlobalVector(ids.skinShadowColor, Lerp(tmpSkinShadowColor, skinShadowColor, t));
    Shader::SetGlobalFloat(ids.viewerShadowIntensity, Mathf::Lerp(tmpViewerLightShadowIntensity,
                                                                  viewerLightShadowIntensity, t));
    // Without coefficients the harmonics globals keep their present values. Blending the packed
    // vectors gives the same result as packing blended coefficients, because each packed component
    // is a linear sum of coefficients or the constant 1.
    if (harmonics) {
        std::array<Vector4, 7> packed = PackHarmonics(coefficients);
        for (size_t i = 0; i < packed.size(); ++i) {
            Shader::SetGlobalVector(ids.harmonics[i], Lerp(snapshot[i], packed[i], t));
        }
    }
}

// Sets the final values on one material. Bloom clamp, skin blur size and scattering kernel are not
// among them; those are written by the global path alone. A profile without readable harmonics
// leaves the material untouched, its keyword included.
void SRPCharacterProfile::ApplyNow(Material* material) {
    if (!HarmonicsReadable(true) || !material) {
        return;
    }
    const CharacterIds& ids = Ids();
    material->EnableKeyword(kKeyword);
    // This goes to the pipeline and not to the material, so every material applied passes the
    // direction again. The w component is dropped.
    RenderingPipelineGlobals::SetUICharacterOverrideMainShadowLightDir(
        {mainLightDir.x, mainLightDir.y, mainLightDir.z});
    material->SetVector(ids.virtualViewDir, RotatedForward(virtualViewLightDir));
    material->SetColor(ids.virtualViewColor, AsColor(virtualViewLightColor));
    material->SetTexture(ids.cubemap, cubemap.Get());
    material->SetTexture(ids.crystalCubemap, cubemapDiamond ? cubemapDiamond.Get() : cubemap.Get());
    material->SetVector(ids.cubemapInfo, {cubeRotSin, cubeRotCos, cubeIntensity, 0.0f});
    material->SetVector(ids.mainLightColor, mainLightColor);
    material->SetVector(ids.mainLightDir, mainLightDir);
    material->SetVector(ids.lipsLight, lipsLightDirAndLum);
    material->SetVector(ids.viewerLightColor, viewerLightColor);
    material->SetVector(ids.skinShadowColor, skinShadowColor);
    material->SetFloat(ids.viewerShadowIntensity, viewerLightShadowIntensity);
    material->SetColor(ids.hairTint, AsColor(hairGITintColor));
    material->SetFloat(ids.transparentShadowLum, transparentShadowLum);
    std::array<Vector4, 7> packed = PackHarmonics(coefficients);
    for (size_t i = 0; i < packed.size(); ++i) {
        material->SetVector(ids.harmonics[i], packed[i]);
    }
    material->SetTexture(ids.eyeCubemap, cubemapEye.Get());
    material->SetColor(ids.eyeViewLightColor, eyeViewLightColor);
    material->SetVector(ids.eyeCaustic,
                        {causticFrontLum, causticSideLum, eyePupilSHStrength, eyeMaxLum});
}

void ApplyCharacterProfileToRenderer::Describe(TypeBuilder<ApplyCharacterProfileToRenderer>& type) {
    using T = ApplyCharacterProfileToRenderer;
    type.Base<Behaviour>()
        .Field("profile", &T::profile, Stored | Script)
        .Method("Apply", &T::Apply, Script);
}

// Does nothing without a profile or an owning object. If the profile's harmonics cannot be read,
// the error is logged once for each material and none of them is changed.
void ApplyCharacterProfileToRenderer::Apply() {
    if (!profile || !gameObject()) {
        return;
    }
    std::vector<Component*> renderers;
    gameObject()->GetComponentsInChildren(TypeOf<Renderer>(), true, renderers);
    // Holds its own reference, so the profile outlives the loop even if the field is reassigned
    // meanwhile.
    Ref<SRPCharacterProfile> held = profile;
    for (Component* component : renderers) {
        // The cast relies on the query above having asked for Renderer components only.
        for (const Ref<Material>& material : static_cast<Renderer*>(component)->materials()) {
            // Renderers can have empty material slots, which are skipped.
            if (material) {
                held->ApplyNow(material.Get());
            }
        }
    }
}

void SRPCharacterDiyRotConfig::Describe(TypeBuilder<SRPCharacterDiyRotConfig>& type) {
    using T = SRPCharacterDiyRotConfig;
    // The stored fields carry the m_ prefix and are hidden from scripts, which see the properties
    // instead; their setters apply the new value at once. Changing the material or a property name
    // from a script has no such effect and needs a call to ApplyConfig.
    type.Base<Behaviour>()
        .Field("material", &T::material, Stored | Script)
        .Field("rotPropName1", &T::rotPropName1, Stored | Script)
        .Field("rotPropName2", &T::rotPropName2, Stored | Script)
        .Field("rotPropName3", &T::rotPropName3, Stored | Script)
        .Field("m_rotConfig_1", &T::m_rotConfig_1, Stored)
        .Field("m_rotConfig_2", &T::m_rotConfig_2, Stored)
        .Field("m_rotConfig_3", &T::m_rotConfig_3, Stored)
        .Property("rotConfig_1", &T::rotConfig_1, &T::SetRotConfig_1, Script)
        .Property("rotConfig_2", &T::rotConfig_2, &T::SetRotConfig_2, Script)
        .Property("rotConfig_3", &T::rotConfig_3, &T::SetRotConfig_3, Script)
        .Method("ApplyConfig", &T::ApplyConfig, Script);
}

// Like its two siblings, rewrites all three vectors and not just the changed one. Without a
// material the value is still kept and gets written by a later ApplyConfig.
void SRPCharacterDiyRotConfig::SetRotConfig_1(Vector3 value) {
    m_rotConfig_1 = value;
    ApplyConfig();
}
void SRPCharacterDiyRotConfig::SetRotConfig_2(Vector3 value) {
    m_rotConfig_2 = value;
    ApplyConfig();
}
void SRPCharacterDiyRotConfig::SetRotConfig_3(Vector3 value) {
    m_rotConfig_3 = value;
    ApplyConfig();
}

void SRPCharacterDiyRotConfig::ApplyConfig() {
    if (!material) {
        return;
    }
    auto write = [this](const std::string& name, Vector3 v) {
        // The angle in x is in radians and is sent as sine and cosine, which spares the shader the
        // trigonometry; y and z move to the front. The default (0, 0.5, 0.5) becomes (0.5, 0.5, 0,
        // 1). The id is looked up on each call because the names are editable fields.
        material->SetVector(Shader::PropertyToID(name), {v.y, v.z, std::sin(v.x), std::cos(v.x)});
    };
    write(rotPropName1, m_rotConfig_1);
    write(rotPropName2, m_rotConfig_2);
    write(rotPropName3, m_rotConfig_3);
}

} // namespace Vantor
