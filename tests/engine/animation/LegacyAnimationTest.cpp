// The legacy animation component: states by clip name, played, faded, stopped and sampled.

#include "engine/animation/LegacyAnimation.h"
#include "AnimationFixture.h"

namespace Vantor::AnimationTest {
namespace {

class LegacyAnimations : public AnimationFixture {};

TEST_F(LegacyAnimations, StatesPlayFadeStopAndSample) {
    SkinnedCharacter character = SkinnedCharacter::Create();
    auto* animation = character.root->AddComponent<Animation>();
    animation->SetEnabled(false);
    animation->SetClip(character.Clip("Rise"));
    animation->animations = {character.clips.begin(), character.clips.end()};
    EXPECT_EQ(animation->GetClipCount(), 4);
    EXPECT_EQ(animation->GetStateCount(), 3) << "the default clip is one of the list";
    animation->SetEnabled(true); // Plays the default clip automatically.
    EXPECT_TRUE(animation->IsPlaying("Rise"));

    std::vector<float> heights;
    for (int frame = 0; frame < 5; ++frame) {
        Frame(0.25);
        heights.push_back(character.hips->localPosition().y);
    }
    // Played once, it stops after its last pose.
    EXPECT_THAT(heights, testing::ElementsAre(0.25f, 0.5f, 0.75f, 1.0f, 1.0f));
    EXPECT_FALSE(animation->isPlaying());

    // A cross-fade over half a second: Rise plays again from 0 and fades out, Nod fades in.
    animation->Play("Rise");
    animation->GetState("Rise")->speed = 0.0f;
    animation->GetState("Rise")->time = 1.0f;
    animation->CrossFade("Nod", 0.5f);
    Frame(0.25);
    EXPECT_FLOAT_EQ(animation->GetState("Nod")->weight, 0.5f);
    EXPECT_FLOAT_EQ(character.hips->localPosition().y, 0.5f);
    Frame(0.25);
    EXPECT_FALSE(animation->IsPlaying("Rise"));
    EXPECT_NEAR(AngleZ(*character.head), -45.0f, 1e-3f);

    // Stopped and sampled by hand at a time, as effect tracks do.
    animation->Stop();
    AnimationState* smile = animation->GetStateAt(2);
    ASSERT_EQ(smile->name, "Smile");
    smile->enabled = true;
    smile->weight = 1.0f;
    smile->SetNormalizedTime(0.5f);
    animation->Sample();
    EXPECT_FLOAT_EQ(character.body->GetBlendShapeWeight(0), 50.0f);
    EXPECT_FALSE(animation->Play("Dance"));
    EXPECT_THROW(animation->GetStateAt(3), IndexError);
    EXPECT_THAT(m_Messages, testing::IsEmpty());
}

} // namespace
} // namespace Vantor::AnimationTest
