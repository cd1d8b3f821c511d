/*
 * Tests the character preview and the spherical harmonics under it. The first two tests check pure
 * calculations: the computed blur kernel against the built-in one, and a directional light's
 * harmonics against values worked out by hand. The last drives the component through a missing
 * base data, a frame with the engine's light and a direct Apply(), reading both the profile it
 * fills and the shader globals.
 */
#include <cmath>

#include "ProfilesFixture.h"
#include "engine/core/Quaternion.h"
#include "engine/gfx/Light.h"
#include "engine/gfx/SphericalHarmonics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "render/profiles/SRPCharacterPreview.h"
#include "render/profiles/SRPCharacterProfile.h"

namespace Vantor {
namespace {

using testing::Contains;
using testing::HasSubstr;

TEST_F(ProfilesTest, ThePreviewKernelIsTheBuiltInOne) {
    auto kernel = SRPCharacterPreview::CalculateKernel({0.48f, 0.41f, 0.28f, 1.0f},
                                                       {1.0f, 0.37f, 0.3f, 1.0f});
    const auto& builtIn = SRPCharacterProfile::constKernal();
    ASSERT_EQ(kernel.size(), builtIn.size());
    for (size_t i = 0; i < kernel.size(); ++i) {
        EXPECT_TRUE(Close(kernel[i], builtIn[i], 1e-5f)) << "tap " << i;
    }
}

// What the packed vectors evaluate for a normal, as the character shaders do.
float Evaluate(const SphericalHarmonicsL2& sh, int c, Vector3 n) {
    // Multiplies by the bare polynomials alone, so the stored coefficients must already contain
    // the basis constants. The order is constant, y, z, x, and then the five quadratic terms.
    return sh.Get(c, 0) + sh.Get(c, 1) * n.y + sh.Get(c, 2) * n.z + sh.Get(c, 3) * n.x +
           sh.Get(c, 4) * n.x * n.y + sh.Get(c, 5) * n.y * n.z +
           sh.Get(c, 6) * (3.0f * n.z * n.z - 1.0f) + sh.Get(c, 7) * n.x * n.z +
           sh.Get(c, 8) * (n.x * n.x - n.y * n.y);
}

TEST_F(ProfilesTest, HarmonicsLightTheSideThatFacesTheLight) {
    SphericalHarmonicsL2 sh;
    // The direction has length 2, yet the expected values are those of a unit vector, so it has to
    // be normalised inside. It points towards the light: the normal (0, 1, 0) gets the largest
    // value.
    sh.AddDirectionalLight({0.0f, 2.0f, 0.0f}, {1.0f, 0.5f, 0.0f, 1.0f}, 3.1415927f);
    // Irradiance over pi of a light of radiance pi, as the L2 clamped cosine gives it:
    // 1/4 + cos/2 + 5/32 (3 cos^2 - 1), so 17/16 facing it, 3/32 side on, 1/16 facing away;
    // the channels scale with the colour.
    EXPECT_NEAR(Evaluate(sh, 0, {0.0f, 1.0f, 0.0f}), 1.0625f, 1e-4f);
    // Side on, the cosine is 0 and 1/4 - 5/32 = 0.09375 remains.
    EXPECT_NEAR(Evaluate(sh, 0, {1.0f, 0.0f, 0.0f}), 0.09375f, 1e-4f);
    EXPECT_NEAR(Evaluate(sh, 0, {0.0f, -1.0f, 0.0f}), 0.0625f, 1e-4f);
    EXPECT_FLOAT_EQ(sh.Get(1, 1), sh.Get(0, 1) * 0.5f);
    EXPECT_FLOAT_EQ(sh.Get(2, 0), 0.0f);
    // Valid channels are 0 to 2 and valid coefficients 0 to 8; each call goes one past one of the
    // limits.
    EXPECT_THROW(sh.Get(3, 0), IndexError);
    EXPECT_THROW(sh.Get(0, 9), IndexError);
    sh.Clear();
    EXPECT_EQ(sh, SphericalHarmonicsL2());
}

TEST_F(ProfilesTest, ThePreviewWritesAndAppliesItsProfile) {
    auto sun = GameObject::Create("sun");
    sun->transform()->SetRotation(Quaternion::Euler(90.0f, 0.0f, 0.0f)); // shines down
    auto* light = sun->AddComponent<Light>();
    light->color = {1.0f, 0.8f, 0.6f, 1.0f};
    light->intensity = 2.0f;
    auto object = GameObject::Create("preview");
    auto* preview = object->AddComponent<SRPCharacterPreview>();
    Frame();
    EXPECT_THAT(m_Errors, Contains(HasSubstr("SRPCharacterPreview baseData is null")));

    preview->baseData = MakeRef<SRPCharacterPreview::BaseData>();
    preview->baseData->profile = MakeRef<SRPCharacterProfile>();
    // Nine ones are wrong in both number and value, so finding 27 zeros later proves that the
    // array was replaced and not added to.
    preview->baseData->profile->coefficients.assign(9, 1.0f);
    preview->baseData->mainLight = light;
    preview->shData = MakeRef<SRPCharacterPreview::SHData>();
    preview->bUseEngineLight = true;
    Frame();

    const SRPCharacterProfile& profile = *preview->baseData->profile;
    ASSERT_EQ(profile.coefficients.size(), 27u) << "a fresh array of 27";
    for (float c : profile.coefficients) {
        EXPECT_EQ(c, 0.0f) << "black directions give no ambient light";
    }
    // The light shines along (0, -1, 0); the profile stores the opposite vector, from the
    // character towards the light.
    EXPECT_TRUE(Close(profile.mainLightDir, {0.0f, 1.0f, 0.0f, 0.0f}, 1e-5f));
    // The intensity of 2 travels in w and the colour stays unmultiplied.
    EXPECT_TRUE(Close(Global("_CharacterMainLightColor"), {1.0f, 0.8f, 0.6f, 2.0f}));
    EXPECT_EQ(profile.SSSSKernel.size(), 17u);
    EXPECT_FALSE(Shader::IsKeywordEnabled("_ENABLE_CHARACTER_LIGHTING"))
        << "the engine's light wins the frame";

    preview->shData->positiveY = Color::white;
    // Called directly, with no frame after it, so the keyword that Apply() sets is still on when
    // it is checked.
    preview->Apply();
    // Nine coefficients follow each other per channel, so index 1 is red's y term, which white
    // light from above makes positive.
    EXPECT_GT(profile.coefficients[1], 0.0f) << "red light from above";
    EXPECT_TRUE(Shader::IsKeywordEnabled("_ENABLE_CHARACTER_LIGHTING"));
}

} // namespace
} // namespace Vantor
