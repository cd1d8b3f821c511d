/*
 * Follows a weather change over time, first in the sky and the main light, then in a reflection
 * probe. Both tests call OnGameStart, tag a directional light as MainLight, apply one profile at
 * once, and then ask ChangeWeather for a second one over 0.5 seconds. They look at the start,
 * about half way, and after the end, because some values blend while others switch at once. Solid
 * and SkyWeather build the cube maps and profiles.
 */
#include "ProfilesFixture.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Cubemap.h"
#include "engine/gfx/Light.h"
#include "engine/gfx/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "render/profiles/RenderingPipelineGlobals.h"
#include "render/profiles/SRPWeatherProfile.h"

namespace Vantor {
namespace {

Ref<Cubemap> Solid(Color color) {
    auto cube = MakeRef<Cubemap>(4);
    // One face of a cube map with edge 4 has 4 * 4 = 16 texels, so the same list serves all six
    // faces.
    std::vector<Color> texels(16, color);
    for (int face = 0; face < 6; ++face) {
        cube->SetPixels(texels, static_cast<CubemapFace>(face));
    }
    cube->Apply();
    return cube;
}

// Builds a profile with just a light intensity and a sky material showing the given cube; other
// settings keep their defaults.
Ref<SRPWeatherProfile> SkyWeather(Cubemap* sky, float intensity) {
    auto weather = MakeRef<SRPWeatherProfile>();
    weather->mainData = MakeRef<SRPWeatherProfile::SRPWeatherProfileLightData>();
    weather->mainData->mainLightIntensity = intensity;
    weather->mainData->skyMaterial = MakeRef<Material>(
        Shader::Find(SRPWeatherProfile::SRPWeatherProfileLightData::qkSkyboxShaderName));
    weather->mainData->skyMaterial->SetTexture(Shader::PropertyToID("_Tex"), sky);
    return weather;
}

TEST_F(ProfilesTest, TheSkyCrossFadesDuringAWeatherChange) {
    VANTOR_NEED_DRAWING();
    ASSERT_NE(Shader::Find("Skybox/Bakery Skybox"), nullptr);
    RenderingPipelineGlobals::OnGameStart();
    auto sun = GameObject::Create("sun");
    sun->SetTag("MainLight");
    auto* light = sun->AddComponent<Light>();
    light->type = LightType::Directional;
    auto eye = GameObject::Create("Main Camera");
    eye->AddComponent<Camera>()->clearFlags = CameraClearFlags::Skybox;

    Ref<Cubemap> red = Solid(Color::red);
    Ref<Cubemap> blue = Solid(Color::blue);
    Ref<SRPWeatherProfile> dusk = SkyWeather(red.Get(), 1.0f);
    Ref<SRPWeatherProfile> night = SkyWeather(blue.Get(), 3.0f);
    dusk->ApplyNow();
    Frame();
    EXPECT_TRUE(Near(Pixel(160, 120), Color::red)) << SavePicture("weather-sky-dusk");

    RenderingPipelineGlobals::ChangeWeather(night.Get(), 0.5f);
    Material* sky = night->mainData->skyMaterial.Get();
    EXPECT_TRUE(sky->IsKeywordEnabled("QEB_WEATHER_CHANGE"));
    // The blend happens inside the new profile's material: its own _Tex is blue, and the old sky
    // is lent to it as a second texture.
    EXPECT_EQ(sky->GetTexture(Shader::PropertyToID("_TexWeatherChange")), red.Get());
    for (int i = 0; i < 14; ++i) {
        Frame();
    }
    std::string halfWay = SavePicture("weather-sky-half-way");
    Color mixed = Pixel(160, 120);
    EXPECT_GT(mixed.r, 0.4f) << halfWay;
    EXPECT_GT(mixed.b, 0.4f) << halfWay;
    // Going from 1 to 3, the middle is 2. These bounds accept a progress between a quarter and
    // three quarters, so the test does not hang on an exact frame count.
    EXPECT_GT(light->intensity, 1.5f);
    EXPECT_LT(light->intensity, 2.5f);

    // Enough further frames to pass the end of the change, after which the final values must be
    // exact and the blend keyword gone.
    for (int i = 0; i < 30; ++i) {
        Frame();
    }
    EXPECT_FALSE(sky->IsKeywordEnabled("QEB_WEATHER_CHANGE")) << "the closing apply";
    EXPECT_FLOAT_EQ(light->intensity, 3.0f);
    EXPECT_TRUE(Near(Pixel(160, 120), Color::blue)) << SavePicture("weather-sky-night");
}

} // namespace
} // namespace Vantor

#include "engine/gfx/ReflectionProbe.h"

namespace Vantor {
namespace {

TEST_F(ProfilesTest, ProbeCubeMapsSwapAndTheirIntensitiesBlend) {
    RenderingPipelineGlobals::OnGameStart();
    auto sun = GameObject::Create("sun");
    sun->SetTag("MainLight");
    sun->AddComponent<Light>()->type = LightType::Directional;
    auto room = GameObject::Create("room probe");
    // Inactive while dataList is filled, so that the component does not wake up with an empty
    // list.
    room->SetActive(false);
    auto* probe = room->AddComponent<ReflectionProbe>();
    auto* weatherProbe = room->AddComponent<SRPWeatherReflection>();
    Ref<Cubemap> day = MakeRef<Cubemap>(), night = MakeRef<Cubemap>();
    weatherProbe->dataList = {{day, 0.5f}, {night, 2.0f}};
    room->SetActive(true);

    Ref<SRPWeatherProfile> first = SkyWeather(Solid(Color::red).Get(), 1.0f);
    Ref<SRPWeatherProfile> second = SkyWeather(Solid(Color::blue).Get(), 1.0f);
    // Selects the second entry of dataList; the first profile keeps its default index, which picks
    // the day entry.
    second->mainData->environmentConfigIndex = 1;
    first->ApplyNow();
    EXPECT_EQ(probe->mode, ReflectionProbeMode::Custom);
    EXPECT_EQ(probe->texture(), day.Get());
    EXPECT_FLOAT_EQ(probe->intensity, 0.5f);

    RenderingPipelineGlobals::ChangeWeather(second.Get(), 0.5f);
    EXPECT_EQ(probe->texture(), night.Get()) << "swapped at the start";
    EXPECT_LT(probe->intensity, 0.6f) << "starting from the old intensity";
    for (int i = 0; i < 14; ++i) {
        Frame();
    }
    // From 0.5 to 2.0 the middle is 1.25; the bounds allow a progress from one third to two
    // thirds. The cube itself cannot blend and was swapped at the start.
    EXPECT_GT(probe->intensity, 1.0f);
    EXPECT_LT(probe->intensity, 1.5f);
    for (int i = 0; i < 30; ++i) {
        Frame();
    }
    EXPECT_FLOAT_EQ(probe->intensity, 2.0f);

    // An index outside the list keeps the probe as it was, with a warning naming it.
    weatherProbe->ApplyNow(5);
    EXPECT_EQ(probe->texture(), night.Get());
    EXPECT_THAT(m_Warnings, testing::Contains(testing::HasSubstr(
                                "name:room probe SRPWeatherReflection data is null. index = 5")));
}

} // namespace
} // namespace Vantor
