/*
 * Drives a TweenAniTrack clip through a PlayableDirector and checks what each seek does to the
 * bound object. SetUp builds the object, the loaded timeline and the director; Seek moves the
 * director's time and evaluates it, and Clones counts the preview copies left in the scene. While
 * editing, the tests expect a seek inside the clip to pose a clone and hide the original; while
 * playing, they expect the original itself to be shown. The last test checks the arithmetic of the
 * frame-based key times separately.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "anim/tween/AnimTweenTypes.h"
#include "anim/tween/EffectTimeline.h"
#include "anim/tween/TransformTracks.h"
#include "anim/tween/TweenGroup.h"
#include "anim/tween/TweenManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/os/Application.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectJson.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"

namespace Vantor::AnimTests {
namespace {

// One effect clip from 0.25 s to 1.25 s.
const char* const kTimeline = R"json(
{"$type": "TimelineAsset", "name": "cast", "tracks": [
  {"$type": "TweenAniTrack", "name": "fx", "clips": [
    {"$type": "TimelineClip", "start": 0.25, "duration": 1, "asset": {"$type": "TweenAniAsset"}}]}]}
)json";

class EffectTimelineTest : public testing::Test {
protected:
    // The types must be registered and the registry finished before ObjectJson can build the
    // timeline from its $type names. The object stays inactive while its track is filled in, so
    // enabling it sees the final settings.
    void SetUp() override {
        RegisterAnimTweenTypes();
        Registry::Instance().Finish();
        Clock::Set(&m_Clock);
        Time::Reset();
        TweenManager::Instance();
        TweenManager::SetGlobalDelta(0.0f); // Only seeks move the preview.
        fx = GameObject::Create("fx");
        fx->SetActive(false);
        auto* track = fx->AddComponent<TweenTransformEX>();
        track->enablePosition = true;
        track->enablePositionX = true;
        track->endPosition = Vector3(4, 0, 0);
        fx->AddComponent<TweenGroup>();
        fx->SetActive(true);
        timeline = ObjectJson::Load<TimelineAsset>(kTimeline, "cast.timeline.json");
        holder = GameObject::Create("director");
        director = holder->AddComponent<PlayableDirector>();
        // The seeking tests choose editing or playing first and then call Play themselves.
        director->playOnAwake = false;
        director->SetPlayableAsset(timeline.Get());
        // Binds the asset's one track to the scene object; at(0) throws if the timeline loaded
        // without a track.
        director->SetGenericBinding(timeline->GetOutputTracks().at(0), fx.Get());
    }
    // The engine shuts down while the manual clock is still installed. The clock is then unset
    // because it is a member of this fixture and would dangle afterwards.
    void TearDown() override {
        Engine::Shutdown();
        Clock::Set(nullptr);
    }
    // SetTime moves the playhead and Evaluate applies it, so no frame has to run between seeks.
    void Seek(double time) {
        director->SetTime(time);
        director->Evaluate();
    }
    // Counts root objects by exact name, which would reveal a second clone that GameObject::Find
    // could not.
    int Clones() const {
        int count = 0;
        for (GameObject* object : fx->scene()->GetRootGameObjects()) {
            count += object->name == "fx(Clone)" ? 1 : 0;
        }
        return count;
    }

    ManualClock m_Clock;
    Ref<GameObject> fx;
    Ref<TimelineAsset> timeline;
    Ref<GameObject> holder;
    // Owned by the holder object, which the Ref above keeps alive.
    PlayableDirector* director = nullptr;
};

TEST_F(EffectTimelineTest, EditingSeeksOneCloneAndLeavingRemovesIt) {
    Application::SetIsPlaying(false);
    director->Play();
    // 0.1 s lies before the clip's start at 0.25 s, so there is nothing to preview yet.
    Seek(0.1);
    EXPECT_EQ(Clones(), 0);
    Seek(0.75); // In the clip: half a second into it.
    ASSERT_EQ(Clones(), 1);
    GameObject* clone = GameObject::Find("fx(Clone)");
    EXPECT_FALSE(fx->activeSelf());
    EXPECT_TRUE(clone->activeSelf());
    // 0.75 - 0.25 = 0.5 s into a one second clip, half of the way to x = 4.
    EXPECT_FLOAT_EQ(clone->transform()->localPosition().x, 2.0f);
    Seek(0.5);
    Seek(1.0);
    EXPECT_EQ(Clones(), 1); // Scrubbing reuses it.
    EXPECT_EQ(GameObject::Find("fx(Clone)"), clone);
    // 1.0 - 0.25 = 0.75 s into the clip, and 0.75 * 4 = 3. The same pointer is read, so the reused
    // clone has really moved.
    EXPECT_FLOAT_EQ(clone->transform()->localPosition().x, 3.0f);
    // Past the clip's end at 1.25 s. The clone pointer must not be used from here on.
    Seek(1.5);
    EXPECT_EQ(Clones(), 0);
    EXPECT_FALSE(fx->activeSelf()); // Left hidden.
}

TEST_F(EffectTimelineTest, PlayingNeverClonesAndShowsTheObject) {
    Application::SetIsPlaying(true);
    // SetUp left the object active, so it is hidden here to prove that the seek is what shows it.
    fx->SetActive(false);
    director->Play();
    Seek(0.75);
    EXPECT_EQ(Clones(), 0);
    EXPECT_TRUE(fx->activeSelf());
}

TEST_F(EffectTimelineTest, KeyTimesSnapToFrames) {
    // A negative frame is clamped to 0 and its time follows the clamped frame.
    const TweenAniKeyTime early = TweenAniKeyTime::FromFrame(-3, 30.0f);
    EXPECT_EQ(early.frame(), 0);
    EXPECT_FLOAT_EQ(early.time(), 0.0f);
    const TweenAniKeyTime half = TweenAniKeyTime::FromTime(0.5f, 30.0f);
    EXPECT_EQ(half.frame(), 15);
    // At 30 frames a second 0.49 s is frame 14.7 and 0.52 s is frame 15.6. The first rounds to 15
    // and the second to 16, so a key covers about half a frame on either side.
    EXPECT_TRUE(half.ContainsTime(0.49f));
    EXPECT_TRUE(half.ContainsTime(0.5f));
    EXPECT_FALSE(half.ContainsTime(0.52f));
    EXPECT_TRUE(half.Equals(TweenAniKeyTime::FromFrame(15, 30.0f)));
    // No frame rate: infinite bounds, never a trap or an undefined frame.
    const TweenAniKeyTime still = TweenAniKeyTime::FromTime(2.0f, 0.0f);
    EXPECT_EQ(still.frame(), 0);
    EXPECT_TRUE(std::isinf(TweenAniKeyTime::FromFrame(2, 0.0f).time()));
}

} // namespace
} // namespace Vantor::AnimTests
