// An effect played on a graph of its own: its length, its loop, pausing and replacing.

#include <gmock/gmock.h>

#include "anim/tween/TweenGroup.h"
#include "dialogue/presentation/FXInstance.h"
#include "dialogue/presentation/PresentationTypes.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Transform.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"

namespace Vantor {
namespace {

// Builds one FXInstance from a prefab and steps it by hand through Update, so no engine frame runs
// and the times are exact. The prefab has two sources of length, tweens on the root and a timeline
// on a child, and the longer one sets the loop. The same instance is then paused, resumed, given
// another prefab and destroyed.
class FXInstanceTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterPresentationTypes();
        Registry::Instance().Finish();
    }
    void TearDown() override { Engine::Shutdown(); }
};

TEST_F(FXInstanceTest, TheLongerOfTweensAndDirectorIsTheLoopAndPausingHoldsTheTime) {
    Ref<GameObject> prefab = GameObject::Create("Spark");
    prefab->SetActive(false);
    prefab->AddComponent<TweenGroup>()->duration = 2.0f;
    Ref<GameObject> child = GameObject::Create("Track");
    child->transform()->SetParent(prefab->transform(), false);
    auto* director = child->AddComponent<PlayableDirector>();
    director->playOnAwake = false;
    auto timeline = MakeRef<TimelineAsset>();
    timeline->SetDurationMode(TimelineDurationMode::FixedLength);
    // The timeline has no tracks to measure, so its length is the fixed 3.5 seconds, longer than
    // the tweens' 2.
    timeline->SetFixedDuration(3.5);
    director->SetPlayableAsset(timeline.Get());

    FXInstance effect;
    effect.Create(prefab.Get());
    ASSERT_TRUE(effect.created);
    EXPECT_EQ(effect.name(), "Spark(Clone)");
    EXPECT_FLOAT_EQ(effect.duration(), 3.5f);
    effect.Update(1.0f);
    EXPECT_FLOAT_EQ(effect.time(), 1.0f);
    effect.Pause();
    effect.Update(1.0f);
    EXPECT_TRUE(effect.paused());
    EXPECT_FLOAT_EQ(effect.time(), 1.0f);
    effect.Resume();
    // 1.0 + 2.5 equals the duration exactly: the time wraps on reaching the end, not only on
    // passing it.
    effect.Update(2.5f); // Reaches 3.5: back to the start.
    EXPECT_FLOAT_EQ(effect.time(), 0.0f);

    // Another effect in its place starts at 0 on a new graph; the old copy goes.
    Ref<GameObject> plain = GameObject::Create("Plain");
    GameObject* old = effect.gameObject.TryGet();
    effect.Replace(plain.Get());
    EXPECT_TRUE(old == nullptr || old->IsDestroyed() || Object::IsPendingDestroy(old));
    EXPECT_FLOAT_EQ(effect.duration(), 0.0f);
    // With a duration of 0 an update of half a second leaves the time at 0.
    effect.Update(0.5f);
    EXPECT_FLOAT_EQ(effect.time(), 0.0f);
    effect.Destroy();
}

} // namespace
} // namespace Vantor
