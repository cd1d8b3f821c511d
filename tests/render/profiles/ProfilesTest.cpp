/*
 * Tests how the profiles for fog, character lighting, weather and the inverse lookup table turn
 * their fields into shader globals, keywords and render settings. Most tests fill a profile, call
 * ApplyNow() and compare the packed vectors with values worked out by hand. Passing a material to
 * ApplyNow() sends the same values there instead, and the globals must then stay as they were. Bad
 * content, a missing light and an empty table are covered as well, with their messages read from
 * the lists that ProfilesTest keeps.
 */
#include <cmath>
#include <numbers>

#include "ProfilesFixture.h"
#include "engine/asset/AssetBundle.h"
#include "engine/asset/BundleWriter.h"
#include "engine/gfx/ImageCodec.h"
#include "engine/gfx/Light.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Texture2D.h"
#include "engine/gfx/Texture3D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectJson.h"
#include "engine/scene/Transform.h"
#include "engine/script/LuaState.h"
#include "engine/script/LuaValue.h"
#include "render/profiles/FogProfile.h"
#include "render/profiles/RenderingPipelineGlobals.h"
#include "render/profiles/SRPCharacterProfile.h"
#include "render/profiles/SRPTonemappingProfile.h"
#include "render/profiles/SRPWeatherProfile.h"

namespace Vantor {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// --- fog
// --------------------------------------------------------------------------------------------

TEST_F(ProfilesTest, FogPacksItsContractAndBlendsFromWhatIsInForce) {
    FogProfile fog;
    fog.fogColorBase = {0.5f, 0.25f, 0.125f, 1.0f};
    fog.heightFogFactor = 0.02f;
    fog.skyboxHeightFogFactor = 0.3f;
    fog.skyboxHeightFogOffset = 0.4f;
    // Switched on beforehand to tell the two paths apart: blending must leave the keyword alone,
    // while ApplyNow() must clear it.
    Shader::EnableKeyword("ZQ_DISABLE_FOG");

    // Nothing was applied yet: the blend starts from zero vectors, not the defaults.
    fog.BeginTransition();
    fog.UpdateTransition(0.5f);
    // Halfway from zero, each component is half its final value: the start is 250 of 500. The
    // height factor is stored negated, so 0.02 becomes -0.02 in the end and -0.01 here.
    EXPECT_TRUE(Close(Global("ZQ_FogParams"), {250.0f, 0.0005f, -0.01f, 0.5f}));
    EXPECT_TRUE(Shader::IsKeywordEnabled("ZQ_DISABLE_FOG")) << "a blend leaves the keyword";
    // A progress of 2 is held at 1. Without that limit the blend would overshoot to twice the
    // colour, (1, 0.5, 0.25).
    fog.UpdateTransition(2.0f);
    EXPECT_TRUE(Close(Global("ZQ_FogColor0"), {0.5f, 0.25f, 0.125f, 5.0f}));

    fog.ApplyNow();
    EXPECT_FALSE(Shader::IsKeywordEnabled("ZQ_DISABLE_FOG"));
    EXPECT_TRUE(Close(Global("ZQ_FogParams"), {500.0f, 0.001f, -0.02f, 1.0f}));
    // The skybox factor is negated like the height factor, but the offset keeps its sign.
    EXPECT_TRUE(Close(Global("ZQ_SkyboxFogParams"), {0.0f, 0.0f, -0.3f, 0.4f}));

    // A material gets the same values and leaves the globals alone.
    Material material;
    FogProfile other;
    // A start of 7 differs from the 500 in force, so a write that went to the globals by mistake
    // would show.
    other.fogStart = 7.0f;
    other.ApplyNow(&material);
    EXPECT_FLOAT_EQ(material.GetVector(Shader::PropertyToID("ZQ_FogParams")).x, 7.0f);
    EXPECT_FLOAT_EQ(Global("ZQ_FogParams").x, 500.0f);

    FogProfile fresh;
    // BeginTransition() never ran on this profile, so it has no start values to blend from and
    // must warn.
    fresh.UpdateTransition(0.5f);
    EXPECT_THAT(m_Warnings,
                Contains(HasSubstr("Can not update transition without calling BeginTransition()")));
    EXPECT_FLOAT_EQ(Global("ZQ_FogParams").x, 500.0f) << "applied at once";
}

TEST_F(ProfilesTest, FogSettingOnlySwitchesTheEngineFogOffWhenUnused) {
    auto object = GameObject::Create("fog");
    auto* setting = object->AddComponent<FogSetting>();
    // A value of 3 that differs from the component's 20 shows whether Change() wrote the distance.
    // While use is off it must switch the fog off and nothing else; with use on, the 20 goes
    // through.
    RenderSettings::SetFogStartDistance(3.0f);
    setting->startDistance = 20;
    setting->Change();
    EXPECT_FALSE(RenderSettings::fog());
    EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance(), 3.0f);
    setting->use = true;
    setting->mode = FogMode::Exponential;
    setting->densiy = 2;
    setting->Change();
    EXPECT_TRUE(RenderSettings::fog());
    EXPECT_EQ(RenderSettings::fogMode(), FogMode::Exponential);
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), 2.0f);
    EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance(), 20.0f);
}

// --- character lighting
// -----------------------------------------------------------------------------

Ref<SRPCharacterProfile> Character() {
    auto profile = MakeRef<SRPCharacterProfile>();
    // Nine coefficients for each of three channels. Setting indices 0, 9 and 18 to 1 gives each
    // channel its constant term alone, an even white ambient light whose packed form is easy to
    // predict.
    profile->coefficients.assign(27, 0.0f);
    for (int c = 0; c < 3; ++c) {
        profile->coefficients[static_cast<size_t>(9 * c)] = 1.0f;
    }
    return profile;
}

TEST_F(ProfilesTest, CharacterHarmonicsPackChannelMajor) {
    std::vector<float> c(27);
    for (size_t i = 0; i < c.size(); ++i) {
        // Each coefficient equals its own index, so a packed number tells directly which
        // coefficient it came from.
        c[i] = static_cast<float>(i);
    }
    // Gives seven vectors: 0 to 2 hold the constant and linear terms of a channel, 3 to 5 four of
    // its quadratic terms, and 6 the last coefficient of all three. For green, with base 9, the
    // first is (9+3, 9+1, 9+2, 9-15).
    auto packed = SRPCharacterProfile::PackHarmonics(c);
    // Channel 1 (green) holds coefficients 9..17.
    EXPECT_TRUE(Close(packed[1], {12.0f, 10.0f, 11.0f, 9.0f - 15.0f}));
    // Blue has base 18, so this is (18+4, 18+5, 3*(18+6), 18+7). The term c6 * (3z*z - 1) is
    // split: three times c6 goes in here, and its -1 part is taken from the constant in w of the
    // linear vector, which is the 9 - 15 above.
    EXPECT_TRUE(Close(packed[5], {22.0f, 23.0f, 3.0f * 24.0f, 25.0f}));
    EXPECT_TRUE(Close(packed[6], {8.0f, 17.0f, 26.0f, 1.0f}));

    Ref<SRPCharacterProfile> profile = Character();
    profile->ApplyNow();
    for (const char* name : {"ZQ_SHAr", "ZQ_SHAg", "ZQ_SHAb"}) {
        // The constant is 1 and coefficient 6 is 0, so w is 1 - 0 = 1 and the linear part is zero.
        EXPECT_TRUE(Close(Global(name), {0.0f, 0.0f, 0.0f, 1.0f})) << name;
    }
    EXPECT_TRUE(Close(Global("ZQ_SHBg"), {}));
    EXPECT_TRUE(Close(Global("ZQ_SHC"), {0.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(Shader::IsKeywordEnabled("_ENABLE_CHARACTER_LIGHTING"));
    auto kernel = Shader::GetGlobalVectorArray(Shader::PropertyToID("_SSSSKernel"));
    ASSERT_EQ(kernel.size(), 17u);
    EXPECT_FLOAT_EQ(kernel[0].x, 0.536343f);
    EXPECT_FLOAT_EQ(kernel[16].w, 2.0f);
}

TEST_F(ProfilesTest, CharacterContentErrorsWriteNothing) {
    struct Case {
        const char* what;
        size_t count;
        const char* message;
    };
    for (const Case& row : {Case{"empty", 0, "SRPCharacterProfile sh data is null"},
                            Case{"short", 26, "has 26 spherical-harmonics coefficients"}}) {
        // Globals and keywords outlive a loop pass. The reset, with the clearing of the errors,
        // keeps one case from passing or failing on what the previous one left.
        Shader::ResetGlobalState();
        m_Errors.clear();
        Ref<SRPCharacterProfile> profile = Character();
        profile->name = "dusk";
        profile->coefficients.resize(row.count);
        // A colour other than zero, so that a write made before the coefficients are checked would
        // be visible in the global.
        profile->mainLightColor = {2.0f, 2.0f, 2.0f, 2.0f};
        profile->ApplyNow();
        // The material path goes through the same check, and a bad profile must not switch on the
        // keyword there either.
        Material material;
        profile->ApplyNow(&material);
        EXPECT_THAT(m_Errors, Contains(HasSubstr(row.message))) << row.what;
        EXPECT_FALSE(Shader::IsKeywordEnabled("_ENABLE_CHARACTER_LIGHTING")) << row.what;
        EXPECT_TRUE(Close(Global("_CharacterMainLightColor"), {})) << row.what;
        EXPECT_FALSE(material.IsKeywordEnabled("_ENABLE_CHARACTER_LIGHTING")) << row.what;
    }
}

TEST_F(ProfilesTest, CharacterApplyUnderTheOverrideStoresTheDirectionForLater) {
    // Needed here because this test uses the plain fixture, which does not start the globals; the
    // override and its light come from that setup.
    RenderingPipelineGlobals::OnGameStart();
    SetGlobal("_CharacterMainLightDir", {0.0f, 0.0f, 1.0f, 0.0f});
    // Enabling saves (0, 0, 1) as the direction to return to. The value written next plays the
    // part of the override's own output.
    RenderingPipelineGlobals::EnableCharacterMainLightOverride(true);
    SetGlobal("_CharacterMainLightDir", {5.0f, 5.0f, 5.0f, 0.0f}); // as the override wrote it

    Ref<SRPCharacterProfile> profile = Character();
    profile->mainLightDir = {0.0f, 1.0f, 0.0f, 0.0f};
    profile->lipsLightDirAndLum = {1.0f, 0.0f, 0.0f, 0.7f};
    profile->cubemap = MakeRef<Cubemap>();
    // Under the override the profile must not touch the live direction, but it has to replace the
    // saved one. Disabling therefore brings (0, 1, 0) from the profile and not the older (0, 0,
    // 1).
    profile->ApplyNow();

    EXPECT_TRUE(Close(Global("_CharacterMainLightDir"), {5.0f, 5.0f, 5.0f, 0.0f}));
    // Just the directions are held back; the cubemap goes to its global at once.
    EXPECT_EQ(Shader::GetGlobalTexture(Shader::PropertyToID("_CharacterCrystalCubemap")),
              profile->cubemap.Get());
    // The fourth component of the lips vector is kept separately while the override is on, and is
    // joined to the direction again when it goes off.
    EXPECT_FLOAT_EQ(RenderingPipelineGlobals::s_LipsLightLum, 0.7f);
    RenderingPipelineGlobals::EnableCharacterMainLightOverride(false);
    EXPECT_TRUE(Close(Global("_CharacterMainLightDir"), {0.0f, 1.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(Close(Global("_CharacterLipsLightDirAndLum"), {1.0f, 0.0f, 0.0f, 0.7f}));
}

TEST_F(ProfilesTest, MaskRotationsAndRendererMaterialsTakeTheProfile) {
    auto object = GameObject::Create("body");
    auto material = MakeRef<Material>();
    auto* rot = object->AddComponent<SRPCharacterDiyRotConfig>();
    rot->material = material;
    // The first component is an angle in radians and the other two are passed on. For pi/2 the
    // result is (0.3, 0.7, sin = 1, cos = 0); the float cosine is not exactly 0, hence the
    // tolerance.
    rot->SetRotConfig_2({std::numbers::pi_v<float> / 2.0f, 0.3f, 0.7f});
    Vector4 written = material->GetVector(Shader::PropertyToID("_MaskRotConfigDiy2"));
    EXPECT_TRUE(Close(written, {0.3f, 0.7f, 1.0f, 0.0f}, 1e-6f));

    auto child = GameObject::Create("head");
    // The component sits on the body and the renderer on the head, so the profile arrives only if
    // children are searched too. The link has to exist before Apply().
    child->transform()->SetParent(object->transform());
    auto* renderer = child->AddComponent<MeshRenderer>();
    renderer->SetMaterial(material.Get());
    auto* apply = object->AddComponent<ApplyCharacterProfileToRenderer>();
    apply->profile = Character();
    apply->profile->mainLightDir = {0.0f, 0.0f, -1.0f, 0.0f};
    apply->Apply();
    Material* own = renderer->materials().at(0).Get();
    EXPECT_TRUE(own->IsKeywordEnabled("_ENABLE_CHARACTER_LIGHTING"));
    EXPECT_TRUE(Close(own->GetVector(Shader::PropertyToID("ZQ_SHC")), {0.0f, 0.0f, 0.0f, 1.0f}));
    // The profile's direction is (0, 0, -1), so a leak into the globals would not read as zero.
    EXPECT_TRUE(Close(Global("_CharacterMainLightDir"), {})) << "a material leaves the globals";
}

// --- weather
// ----------------------------------------------------------------------------------------

constexpr const char* kWeatherJson = R"({
    "$type": "SRPWeatherProfile",
    "fogProfile": {"$type": "FogProfile", "fogStart": 80},
    "mainData": {
        "$type": "SRPWeatherProfile.SRPWeatherProfileLightData",
        "mainLightColor": {"r": 1, "g": 0.5, "b": 0.25, "a": 1},
        "mainLightIntensity": 3,
        "mainLightRotation": {"x": 30, "y": 60, "z": 0},
        "giLightmapTintColor": {"r": 1, "g": 0.5, "b": 0.25, "a": 1},
        "giLightmapTintIntensity": 2,
        "environmentConfigIndex": 1
    }
})";

TEST_F(ProfilesTest, AWeatherLightsTheSceneAndSwapsBuildingTextures) {
    Ref<SRPWeatherProfile> weather = ObjectJson::Load<SRPWeatherProfile>(kWeatherJson, "day.asset");
    // Both the profile and its nested light data have to be built, since mainData is dereferenced
    // further down.
    ASSERT_TRUE(weather && weather->mainData);

    // Without a main light, fog still applies.
    weather->ApplyNow();
    EXPECT_THAT(m_Warnings, Contains(HasSubstr("Can not find main light")));
    EXPECT_FLOAT_EQ(Global("ZQ_FogParams").x, 80.0f);
    EXPECT_TRUE(Shader::IsKeywordEnabled("_ENABLE_WEATHER_LIGHTING"));

    auto sun = GameObject::Create("sun");
    // The weather finds its main light by this tag; the first ApplyNow() had no such object and
    // warned.
    sun->SetTag("MainLight");
    auto* light = sun->AddComponent<Light>();
    light->type = LightType::Directional;
    auto building = GameObject::Create("tower");
    auto* renderer = building->AddComponent<MeshRenderer>();
    auto* outdoor = building->AddComponent<SRPWeatherOutDoorBuilding>();
    auto night = MakeRef<Texture2D>(2, 2);
    auto day = MakeRef<Texture2D>(2, 2);
    // The entries are picked by index: 0 is night and 1 is day. The JSON gives
    // environmentConfigIndex 1, so day is expected.
    outdoor->dataList = {{night}, {day}};

    weather->ApplyNow();
    // The tint colour (1, 0.5, 0.25) is multiplied by the intensity 2, which gives (2, 1, 0.5)
    // with 2 in w.
    EXPECT_TRUE(Close(Global("_GILightmapTintColor"), {2.0f, 1.0f, 0.5f, 2.0f}));
    EXPECT_FLOAT_EQ(light->intensity, 3.0f);
    // The angle goes through a quaternion and back, so it is compared with a small tolerance.
    EXPECT_NEAR(light->transform()->eulerAngles().y, 60.0f, 1e-3f);
    EXPECT_EQ(RenderSettings::skybox(), weather->mainData->skyMaterial.Get());
    EXPECT_EQ(outdoor->curIndex, 1);
    MaterialPropertyBlock block;
    // The texture is set in the renderer's property block, so it has to be read from there;
    // buildings that share a material can then differ.
    renderer->GetPropertyBlock(block);
    EXPECT_EQ(block.GetTexture(Shader::PropertyToID("_MainTex")), day.Get());
}

// --- inverse lookup table
// --------------------------------------------------------------------------------------------

TEST_F(ProfilesTest, AnInverseLutLoadsAsAVolumeAndWritesItsSamplingParameters) {
    // A 4-texel table stored as its slices side by side, and a profile that names it.
    RgbaImage slices;
    // Four slices of 4 x 4 texels side by side make an image of 16 x 4, with four bytes per texel.
    // The content does not matter here, so it is filled with 255.
    slices.width = 16;
    slices.height = 4;
    slices.pixels.assign(16 * 4 * 4, 255);
    BundleWriter writer("grading");
    writer.AddAsset("grading/invert.lut3d.png", "Texture3D", EncodePng(slices));
    std::string profile = R"({"$type": "SRPInvertLutProfile",
                              "InverLogLut3D": {"$asset": "grading/invert.lut3d.png"}})";
    // The profile names the table by its path within the bundle, so loading the profile alone must
    // bring in the texture as well.
    writer.AddAsset("grading/invert.asset.json", "SRPInvertLutProfile",
                    std::vector<uint8_t>(profile.begin(), profile.end()));
    Ref<AssetBundle> bundle = AssetBundle::LoadFromMemory(Bytes{writer.Write()});
    ASSERT_TRUE(bundle);
    // This is a plain pointer to an asset of the bundle, so the bundle is unloaded at the very
    // end, after the last use.
    auto* loaded = dynamic_cast<SRPInvertLutProfile*>(
        bundle->LoadAsset("grading/invert.asset.json", &TypeOf<SRPInvertLutProfile>()).Get());
    ASSERT_TRUE(loaded && loaded->InverLogLut3D);
    // The depth follows from the image: 16 texels of width at a height of 4 make 4 slices.
    EXPECT_EQ(loaded->InverLogLut3D->depth(), 4);
    loaded->ApplyNow();
    // The parameters are 1 / size and size - 1, so a table of 4 gives 0.25 and 3; the one of 32
    // below gives 0.03125 and 31.
    EXPECT_TRUE(Close(Global("_InverLogLut3D_Params"), {0.25f, 3.0f, 0.0f, 0.0f}));

    SRPInvertLutProfile sized;
    sized.InverLogLut3D = MakeRef<Texture3D>(32, 32, 32);
    sized.ApplyNow();
    const int lut = Shader::PropertyToID("_InverLogLut3D");
    EXPECT_EQ(Shader::GetGlobalTexture(lut), sized.InverLogLut3D.Get());
    EXPECT_TRUE(Close(Global("_InverLogLut3D_Params"), {0.03125f, 31.0f, 0.0f, 0.0f}));

    // Without a table the texture global clears and the parameters stay as they were.
    SRPInvertLutProfile empty;
    // The global still holds the table of 32 from the step before. It must become null, while the
    // parameters keep the values for 32.
    empty.ApplyNow();
    EXPECT_EQ(Shader::GetGlobalTexture(lut), nullptr);
    EXPECT_TRUE(Close(Global("_InverLogLut3D_Params"), {0.03125f, 31.0f, 0.0f, 0.0f}));
    bundle->Unload(true);
}

} // namespace
} // namespace Vantor
