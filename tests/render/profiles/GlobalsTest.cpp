/*
 * Tests the one-time setup, the character light override, the shadow light for render-texture
 * cameras and the weather changes of RenderingPipelineGlobals. That state is static and outlives a
 * single test, so the fixture runs OnGameStart() before each test and empties the camera callbacks
 * after it. The tests call the static functions, step time with Frame() and read the outcome from
 * the shader globals, the lights and the warnings kept by ProfilesTest. For weather, two free
 * helpers reduce a whole profile to one number, the fog start, which shows how far a change has
 * come.
 */
#include "render/profiles/RenderingPipelineGlobals.h"

#include "ProfilesFixture.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Light.h"
#include "engine/pipeline/CameraPipelineData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/script/LuaState.h"
#include "engine/script/LuaValue.h"
#include "render/pipeline/QKCameraAdapters.h"
#include "render/profiles/FogProfile.h"
#include "render/profiles/SRPWeatherProfile.h"

namespace Vantor {
namespace {

using testing::Contains;
using testing::HasSubstr;

class Globals : public ProfilesTest {
protected:
    void SetUp() override {
        ProfilesTest::SetUp();
        // Has to follow the base SetUp(), which registers the profile types and sets the resource
        // root; the tonemapping profile that the first test finds loaded depends on both.
        RenderingPipelineGlobals::OnGameStart();
    }
    void TearDown() override {
        // The callbacks are static, so one left in place would still be called for cameras that a
        // later test enables or disables.
        QKRTCamera::onEnableCallback = {};
        QKRTCamera::onDisableCallback = {};
        ProfilesTest::TearDown();
    }

    static int ChildrenNamed(const char* name) {
        GameObject* root = GameObject::Find(RenderingPipelineGlobals::kObjectName);
        int count = 0;
        // A missing root ends the loop at once and gives 0, so a setup that made no object fails
        // the count of 1 instead of crashing.
        for (int i = 0; root && i < root->transform()->childCount(); ++i) {
            count += root->transform()->GetChild(i)->gameObject()->name == name ? 1 : 0;
        }
        return count;
    }
};

TEST_F(Globals, SetupWritesTheCurveOnceAndMakesEachLightOnce) {
    EXPECT_TRUE(Close(Global("_TonemappingACES_ABCD"), {2.51f, 0.03f, 2.43f, 0.59f}));
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(Shader::PropertyToID("_TonemappingACES_E")), 0.14f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(Shader::PropertyToID("_BloomClampMax")), 4.0f);
    SRPTonemappingProfile* loaded = RenderingPipelineGlobals::s_TonemappingProfile.Get();
    ASSERT_NE(loaded, nullptr);

    // Setup is repeated in three ways: a direct second call, a change of the active scene and two
    // further frames. The same profile pointer and one child per light name afterwards show that
    // none of them loaded or created anything again.
    RenderingPipelineGlobals::DoSetup();
    SceneManager::SetActiveScene(SceneManager::CreateScene("second"));
    Frame();
    Frame();

    EXPECT_EQ(RenderingPipelineGlobals::s_TonemappingProfile.Get(), loaded) << "loaded once";
    EXPECT_EQ(ChildrenNamed(RenderingPipelineGlobals::kCharacterLightName), 1);
    EXPECT_EQ(ChildrenNamed(RenderingPipelineGlobals::kUIShadowLightName), 1);
    Light* light = RenderingPipelineGlobals::GetCharacterOverrideMainLight();
    ASSERT_NE(light, nullptr);
    EXPECT_FALSE(light->enabled());
    EXPECT_EQ(light->type, LightType::Directional);
    EXPECT_FLOAT_EQ(light->shadowStrength, 0.6f);
    RenderingPipelineGlobals::SetEnableMainShadowLight(false);
    EXPECT_EQ(light->shadows, LightShadows::None);
    EXPECT_THAT(m_Warnings, testing::IsEmpty());
}

TEST_F(Globals, TheOverrideFollowsTheCameraAndRestoresTheSavedDirection) {
    auto object = GameObject::Create("Main Camera");
    // A yaw of 90 degrees turns the view from +Z to +X, so an override that ignored the camera's
    // rotation would give a different vector below.
    object->transform()->SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    object->AddComponent<Camera>();
    object->AddComponent<CameraPipelineData>();
    object->AddComponent<QKSceneCamera>();
    SetGlobal("_CharacterMainLightDir", {0.0f, 1.0f, 0.0f, 0.0f});

    RenderingPipelineGlobals::SetCharacterMainLightOverrideLocalDirXY(0.0f, 0.0f);
    RenderingPipelineGlobals::EnableCharacterMainLightOverride(true);
    // The nines stand in for a direction written while the override is on. If the second enable
    // saved the current value again, switching the override off would bring back the nines instead
    // of (0, 1, 0).
    SetGlobal("_CharacterMainLightDir", {9.0f, 9.0f, 9.0f, 0.0f});
    RenderingPipelineGlobals::EnableCharacterMainLightOverride(true); // saves nothing again
    Frame();

    // Facing +X, the camera's local +Z (behind it) is world -X.
    EXPECT_TRUE(Close(Global("_CharacterMainLightDir"), {-1.0f, 0.0f, 0.0f, 0.0f}, 1e-4f));
    // With no rotation the camera faces +Z, and behind it is -Z. One more frame is enough for the
    // global to follow, so the direction is worked out anew as the camera turns and not just when
    // the override is enabled.
    object->transform()->SetRotation(Quaternion::identity);
    Frame();
    EXPECT_TRUE(Close(Global("_CharacterMainLightDir"), {0.0f, 0.0f, -1.0f, 0.0f}, 1e-4f));

    RenderingPipelineGlobals::EnableCharacterMainLightOverride(false);
    EXPECT_TRUE(Close(Global("_CharacterMainLightDir"), {0.0f, 1.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(RenderingPipelineGlobals::GetCharacterOverrideMainLight()->enabled());
}

TEST_F(Globals, TheShadowLightStaysOnUntilTheLastRenderTextureCameraGoes) {
    auto make = [](const char* name) {
        auto object = GameObject::Create(name);
        object->AddComponent<Camera>();
        object->AddComponent<CameraPipelineData>();
        return object->AddComponent<QKRTCamera>();
    };
    QKRTCamera* first = make("portrait 1");
    QKRTCamera* second = make("portrait 2");
    Light* light = RenderingPipelineGlobals::s_UICharacterOverrideMainShadowLight.TryGet();
    ASSERT_NE(light, nullptr);
    EXPECT_TRUE(light->enabled());

    // Two cameras are on and one goes: the light must stay. A plain on/off switch driven by the
    // latest callback would turn it off here and leave the second portrait without its shadow
    // light.
    first->SetEnabled(false);
    EXPECT_TRUE(light->enabled());
    second->SetEnabled(false);
    EXPECT_FALSE(light->enabled());
}

// A fog-only weather, so that the blend can be read from the globals.
Ref<SRPWeatherProfile> FogWeather(float start) {
    auto weather = MakeRef<SRPWeatherProfile>();
    weather->fogProfile = MakeRef<FogProfile>();
    weather->fogProfile->fogStart = start;
    return weather;
}

float FogStart() {
    // The fog start travels in the x component of ZQ_FogParams.
    return Shader::GetGlobalVector(Shader::PropertyToID("ZQ_FogParams")).x;
}

TEST_F(Globals, AnInterruptedWeatherChangeStaysContinuousAndEndsAtTheSecondProfile) {
    Ref<SRPWeatherProfile> first = FogWeather(100.0f);
    Ref<SRPWeatherProfile> second = FogWeather(300.0f);
    // Puts 100 in force before the change, so the blend has a known start and runs from 100
    // towards dawn's 200.
    first->ApplyNow();
    Ref<SRPWeatherProfile> dawn = FogWeather(200.0f);

    RenderingPipelineGlobals::ChangeWeather(dawn.Get(), 0.5f);
    // The first sample is taken right after the call, before any frame, so a jump made by
    // ChangeWeather() itself would show up as a step too.
    std::vector<float> seen{FogStart()};
    for (int i = 0; i < 14; ++i) {
        Frame();
        seen.push_back(FogStart());
    }
    // Comes while the first change is still under way. The new blend has to start from the mixed
    // value in force, not from 100 or 200, or the next sample would jump.
    RenderingPipelineGlobals::ChangeWeather(second.Get(), 0.5f);
    seen.push_back(FogStart());
    for (int i = 0; i < 40; ++i) {
        Frame();
        seen.push_back(FogStart());
    }

    for (size_t i = 1; i < seen.size(); ++i) {
        // The limit is the full range from 100 to 300 spread over 30 frames, about 6.67 a frame,
        // with 0.01 for rounding. Both blends cover less than that range, so a smooth change stays
        // below it.
        EXPECT_LE(std::abs(seen[i] - seen[i - 1]), 200.0f / 30.0f + 0.01f) << "step " << i;
    }
    EXPECT_FLOAT_EQ(seen.back(), 300.0f);
    EXPECT_FALSE(RenderingPipelineGlobals::s_Instance->weatherRoutine().IsRunning());
    EXPECT_EQ(RenderingPipelineGlobals::s_LastProfile, second);
}

TEST_F(Globals, AShortChangeAppliesInTheCallAndAMissingProfileWritesNothing) {
    Ref<SRPWeatherProfile> weather = FogWeather(42.0f);
    // No frame is stepped before the check, so a change as short as 0.01 s has to be written
    // within the call and not left to the routine.
    RenderingPipelineGlobals::ChangeWeather(weather.Get(), 0.01f);
    EXPECT_FLOAT_EQ(FogStart(), 42.0f);

    LuaState lua;
    lua.Create();
    // The nil comes in through the script binding and ends in an exception. The last profile and
    // the fog start must both still be those of the 42 weather, so the failure has to come before
    // either is touched.
    EXPECT_THROW(lua.Run("RenderingPipelineGlobals.ChangeWeather(nil, 1)", "change"), Error);
    EXPECT_EQ(RenderingPipelineGlobals::s_LastProfile, weather);
    EXPECT_FLOAT_EQ(FogStart(), 42.0f);
    lua.Close();
}

TEST_F(Globals, WithoutTheComponentAChangeAppliesAtOnce) {
    // Destroying the object also ends the component that would run the blend over the frames;
    // s_Instance then tests as false, although nothing assigned it here.
    Object::DestroyImmediate(GameObject::Find(RenderingPipelineGlobals::kObjectName));
    ASSERT_FALSE(RenderingPipelineGlobals::s_Instance);
    Ref<SRPWeatherProfile> weather = FogWeather(7.0f);
    // Two seconds would normally be a blend. With no component to step it, the full value must be
    // in force when the call returns.
    RenderingPipelineGlobals::ChangeWeather(weather.Get(), 2.0f);
    EXPECT_FLOAT_EQ(FogStart(), 7.0f);
    RenderingPipelineGlobals::DoSetup();
    EXPECT_THAT(m_Warnings, Contains(HasSubstr("RenderingPipelineGlobals is disable")));
}

} // namespace
} // namespace Vantor
