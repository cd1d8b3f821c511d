// Animation tracks bound from the play's data pose a skinned character; additive and cross-fade
// clips blend two animations on one track.

#include "timeline/tracks/AnimationTracks.h"
#include "TrackFixture.h"
#include "engine/timeline/AnimationTrack.h"
#include "support/character/SkinnedCharacter.h"
#include "timeline/core/PlayableManager.h"

namespace Vantor::TrackTests {
namespace {

float AngleZ(const Transform& transform) {
    float z = transform.localEulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
}

class AnimationTracksTest : public TrackFixture {
protected:
    void SetUp() override {
        TrackFixture::SetUp();
        hero = SkinnedCharacter::Create("Hero");
    }
    PlayableDirector* Director(TimelineAsset* timeline) {
        m_Stage = GameObject::Create("Stage");
        auto* director = m_Stage->AddComponent<PlayableDirector>();
        director->playOnAwake = false;
        director->extrapolationMode = DirectorWrapMode::Hold;
        director->SetPlayableAsset(timeline);
        return director;
    }
    /// Steps to a timeline time in quarter seconds from the first frame.
    void FrameAt(PlayableDirector* director, double time) {
        while (director->time() < time - 1e-6) {
            Frame();
        }
    }

    SkinnedCharacter hero;

private:
    Ref<GameObject> m_Stage;
};

TEST_F(AnimationTracksTest, ATrackNamedAfterADataCharacterPosesItsSkeletonAndLeavesNothing) {
    TimelineAsset* timeline = Load(R"({"$type": "TimelineAsset", "tracks": [
        {"$type": "AnimationTrack", "name": "Hero", "clips": [
            {"$type": "TimelineClip", "displayName": "greet", "start": 0, "duration": 1,
             "asset": {"$type": "AnimationPlayableAsset"}}]}]})");
    PlayableDirector* director = Director(timeline);
    BindableObject* data = BindableObject::New();
    data->SetGameObject("Hero", Handle<GameObject>(hero.root.Get()));
    data->SetAsset("greet", hero.Clip("Nod"));
    data->SetFloat("greet_duration", 2.0f); // Nod's second, then held for one more.
    PlayableManager::BindPlayable(director, data, nullptr);
    ASSERT_EQ(director->GetGenericBinding(timeline->GetOutputTrack(0)), hero.animator);

    director->Play();
    Frame();
    EXPECT_NEAR(AngleZ(*hero.head), 0.0f, 0.5f);
    FrameAt(director, 0.5);
    EXPECT_NEAR(AngleZ(*hero.head), -45.0f, 0.5f);
    FrameAt(director, 1.5);
    EXPECT_NEAR(AngleZ(*hero.head), -90.0f, 0.5f);
    Vector3 posed = hero.TopCorner();
    EXPECT_GT(posed.x, 0.5f); // The head leans the top of the body to +X.

    director->Stop();
    Frame();
    EXPECT_NEAR(AngleZ(*hero.head), 0.0f, 0.01f);
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(AnimationTracksTest, ACrossFadeMovesFromTheFirstClipToTheSecond) {
    auto timeline = MakeRef<TimelineAsset>();
    auto* track = timeline->CreateTrack(&TypeOf<AnimationBlendTrack>(), nullptr, "HeroTrack");
    auto blend = MakeRef<AnimationBlendClip>();
    blend->firstClip = hero.Clip("Rise");
    blend->secondClip = hero.Clip("Nod");
    blend->firstClipWeight = 0.8f;
    track->CreateClip(blend.Get(), 0.0, 1.0);
    PlayableDirector* director = Director(timeline.Get());
    director->SetGenericBinding(track, hero.animator);

    director->Play();
    Frame();
    // At the start Rise weighs 0.8 and Nod 0.2, halfway 0.4 and 0.6.
    EXPECT_NEAR(hero.hips->localPosition().y, 0.0f, 1e-4f);
    FrameAt(director, 0.5);
    EXPECT_NEAR(hero.hips->localPosition().y, 0.4f * 0.5f, 0.02f);
    EXPECT_NEAR(AngleZ(*hero.head), -0.6f * 45.0f, 1.0f);
    FrameAt(director, 0.75);
    EXPECT_NEAR(hero.hips->localPosition().y, 0.2f * 0.75f, 0.02f);
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(AnimationTracksTest, AnAdditiveClipSilencesItsBaseWhileTheAdditiveAnimationRuns) {
    auto timeline = MakeRef<TimelineAsset>();
    auto* track = timeline->CreateTrack(&TypeOf<AnimationAdditiveTrack>(), nullptr, "HeroTrack");
    auto additive = MakeRef<AnimationAdditiveClip>();
    additive->baseClip = hero.Clip("Rise");
    additive->additiveClip = hero.Clip("Nod");
    additive->additiveWeight = 1.0f;
    additive->onlyOneClip = true;
    track->CreateClip(additive.Get(), 0.0, 3.0);
    PlayableDirector* director = Director(timeline.Get());
    director->SetGenericBinding(track, hero.animator);

    director->Play();
    Frame();
    FrameAt(director, 0.5);
    // Only the additive layer has weight: the head nods, the hips stay down.
    EXPECT_NEAR(hero.hips->localPosition().y, 0.0f, 1e-3f);
    EXPECT_LT(AngleZ(*hero.head), -20.0f);
    FrameAt(director, 1.5);
    // The base layer has come in: Rise has run to its end.
    EXPECT_NEAR(hero.hips->localPosition().y, 1.0f, 0.05f);
    EXPECT_THAT(errors, testing::IsEmpty());
}

} // namespace
} // namespace Vantor::TrackTests
