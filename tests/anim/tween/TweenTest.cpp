/*
 * Runs the tween clock, single tracks, track groups, transform tracks and delays through whole
 * engine frames and checks the percents they apply and the events they send. The fixture registers
 * the reflected types, installs a manual clock and fixes the effect step, so a call of Frames
 * moves engine time and effect time by known amounts. Probe tracks record what the base class
 * feeds them, and a second fixture puts two of them under one group. Steps are mostly binary
 * fractions such as 0.25, which add up without rounding.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "anim/tween/AnimTweenTypes.h"
#include "anim/tween/TransformTracks.h"
#include "anim/tween/TweenGroup.h"
#include "anim/tween/TweenManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/ObjectJson.h"
#include "engine/scene/Transform.h"
#include "engine/script/LuaState.h"

namespace Vantor::AnimTests {

/// A track that shows what it was given: the percent of each application and its restores.
class ProbeTrack final : public TweenBase {
public:
    // The base link makes a probe count as a TweenBase in the registry; the quality test also
    // creates probes from JSON by their type name.
    static void Describe(TypeBuilder<ProbeTrack>& type) { type.Base<TweenBase>(); }
    // Gets one entry per TweenUpdate, so its size also counts the applications.
    std::vector<float> applied;
    int restores = 0;
    // Reads the percent from the base, so a seek can be checked without going through applied.
    float current() const { return percent; }

protected:
    void TweenUpdate() override { applied.push_back(percent); }
    void RestoreOrigin() override { ++restores; }
};

/// An older track, which a tween group only lists.
class OldProbeTrack final : public TweenBase, public IOldTween {
public:
    static void Describe(TypeBuilder<OldProbeTrack>& type) {
        type.Base<TweenBase>().Implements<IOldTween>();
    }
    int plays = 0;
    // Counts before handing on to the base, so a call shows up whatever the base then does with
    // it.
    void Play(float startTime) override {
        ++plays;
        TweenBase::Play(startTime);
    }
};

namespace {

using testing::ElementsAre;
using testing::FloatEq;

/// Frames of a quarter second on a fixed effect step of a quarter second.
class TweenTest : public testing::Test {
protected:
    // Types have to be registered before Finish, and the clock has to be in place before
    // Time::Reset starts from it. The step and the quality are set again for each test because
    // several tests change them.
    void SetUp() override {
        RegisterAnimTweenTypes();
        Registry::Instance().Register<ProbeTrack>();
        Registry::Instance().Register<OldProbeTrack>();
        Registry::Instance().Finish();
        Clock::Set(&m_Clock);
        Time::Reset();
        TweenManager::Instance();
        TweenManager::SetGlobalDelta(0.25f);
        TweenManager::effectQuality = EffectQuality::High;
    }
    // The engine goes down while the clock still exists. The pointer is then cleared because
    // m_Clock is a member and dies with the fixture.
    void TearDown() override {
        Engine::Shutdown();
        Clock::Set(nullptr);
    }
    // The clock moves before the step, so the frame being run already sees its quarter second.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            m_Clock.Advance(0.25);
            Engine::Step();
        }
    }
    // Adds a probe whose curve is the straight line from (0, 0) to (1, 1), so the percent equals
    // the share of the duration that has passed. The returned pointer does not own the track.
    ProbeTrack* Track(GameObject& on, float duration, float delay = 0.0f,
                      TweenBase::PlayMode mode = TweenBase::PlayMode::Hold) {
        auto* track = on.AddComponent<ProbeTrack>();
        track->duration = duration;
        track->delay = delay;
        track->playMode = mode;
        track->aniCurve = AnimationCurve::Linear(0, 0, 1, 1);
        return track;
    }

    ManualClock m_Clock;
};

// Pausing is a step of 0, and setting a rate replaces that step, which also ends the pause: 1 / 20
// gives 0.05 s.
TEST_F(TweenTest, TheClockSwitchesBetweenEngineTimeAFixedStepAndPause) {
    TweenManager::GlobalPause();
    EXPECT_TRUE(TweenManager::isPause());
    EXPECT_FLOAT_EQ(TweenManager::frameRate(), 4.0f); // A step of 0 keeps the last rate.
    TweenManager::SetFrameRate(20.0f);
    EXPECT_FLOAT_EQ(TweenManager::timeDelta(), 0.05f);
    EXPECT_FALSE(TweenManager::isPause());

    // One engine frame gives Time::deltaTime() a real value before the manager is told to follow
    // it. The checks compare with that value and not with 0.5, so they hold for whatever step the
    // engine reports.
    m_Clock.Advance(0.5);
    Engine::Step();
    TweenManager::SetDefaultDelta();
    EXPECT_FALSE(TweenManager::isPause());
    EXPECT_FLOAT_EQ(TweenManager::timeDelta(), Time::deltaTime());
    EXPECT_FLOAT_EQ(TweenManager::frameRate(), 1.0f / Time::deltaTime());
}

TEST_F(TweenTest, PlayModesMapTimeToPercent) {
    Ref<GameObject> fx = GameObject::Create("fx");
    struct Case {
        TweenBase::PlayMode mode;
        float delay;
        float seek;
        float percent;
    };
    // The delay is taken off before the cycle is worked out: Loop at 1.75 s with a delay of 0.5 s
    // is 1.25 cycles in, so 0.25. PingPong at 1.25 s is a quarter into a mirrored cycle, so 1 -
    // 0.25 = 0.75. Hold and None stay at 1 past their end.
    const Case cases[] = {
        {TweenBase::PlayMode::PingPong, 0.0f, 0.25f, 0.25f},
        {TweenBase::PlayMode::PingPong, 0.0f, 1.25f, 0.75f}, // The second cycle mirrored.
        {TweenBase::PlayMode::PingPong, 0.0f, 2.25f, 0.25f},
        {TweenBase::PlayMode::Loop, 0.5f, 0.25f, 0.0f}, // Still in its delay.
        {TweenBase::PlayMode::Loop, 0.5f, 1.75f, 0.25f},
        {TweenBase::PlayMode::Hold, 0.0f, 3.0f, 1.0f},
        {TweenBase::PlayMode::None, 0.0f, 5.0f, 1.0f},
    };
    for (const Case& c : cases) {
        // Each case gets a new track and destroys it again, so no play state carries over into the
        // next row.
        ProbeTrack* track = Track(*fx, 1.0f, c.delay, c.mode);
        track->StepPlay(c.seek);
        EXPECT_FLOAT_EQ(track->current(), c.percent) << "at " << c.seek;
        Object::DestroyImmediate(track);
    }
}

TEST_F(TweenTest, OnceAppliesItsEndRestoresAndHidesAtTheNextUpdate) {
    Ref<GameObject> fx = GameObject::Create("fx");
    ProbeTrack* track = Track(*fx, 1.0f, 0.0f, TweenBase::PlayMode::Once);
    track->endhide = true;
    track->Play();                              // Takes its first step at once.
    const int restoresAtPlay = track->restores; // Play stops first, which restores.
    Frames(3);
    // Four entries from three frames: Play itself applies 0.25, and the frames add 0.5, 0.75 and
    // 1.
    EXPECT_THAT(track->applied, ElementsAre(0.25f, 0.5f, 0.75f, 1.0f));
    EXPECT_TRUE(track->endOfOnceCycle());
    // Counted from the value after Play, so just the restore made at the end of the cycle is
    // measured.
    EXPECT_EQ(track->restores, restoresAtPlay + 1);
    EXPECT_TRUE(fx->activeSelf());
    // Hiding waits one more update, so the end percent stays visible for a frame. That update
    // applies nothing, which is why the count remains at four.
    Frames(1);
    EXPECT_FALSE(fx->activeSelf());
    EXPECT_EQ(track->applied.size(), 4u);
}

TEST_F(TweenTest, RewindRunsBackToZeroAndSeeksScaleTheirTime) {
    Ref<GameObject> fx = GameObject::Create("fx");
    ProbeTrack* track = Track(*fx, 1.0f);
    // Quarter steps back from 0.5 s give 0.25 and 0. Three frames leave two entries, so nothing
    // more is applied once zero is reached.
    track->Rewind(0.5f);
    Frames(3);
    EXPECT_THAT(track->applied, ElementsAre(0.25f, 0.0f));
    EXPECT_TRUE(track->endOfOnceCycle());

    // A seek is multiplied by the time scale: 0.25 s x 2 is 0.5 s of a one-second track.
    track->timeScale = 2.0f;
    track->StepPlay(0.25f);
    EXPECT_FLOAT_EQ(track->current(), 0.5f);

    ProbeTrack* flat = Track(*fx, 0.0f);
    fx->SetActive(false);
    flat->StepPlay(0.5f);
    EXPECT_FALSE(fx->activeSelf()); // A track of no length never wakes its object.
    EXPECT_TRUE(flat->applied.empty());
}

/// An effect of two tracks ending at 1.5 and 2.0 s.
class TweenGroupTest : public TweenTest {
protected:
    // The object is inactive while it is put together, so nothing plays until a test activates it.
    // The first track ends at 0.5 + 1.0 = 1.5 s; the second sits on a child, has no delay and ends
    // at 2.0 s.
    void SetUp() override {
        TweenTest::SetUp();
        fx = GameObject::Create("fx");
        fx->SetActive(false);
        first = Track(*fx, 1.0f, 0.5f);
        Ref<GameObject> child = GameObject::Create("child");
        child->transform()->SetParent(fx->transform(), false);
        second = Track(*child, 2.0f);
        group = fx->AddComponent<TweenGroup>();
        // The listener captures the fixture and records the end action, so finished shows both how
        // often the effect ended and with which action.
        group->onEffectFinished.Add([this](EndAction action) { finished.push_back(action); });
    }
    Ref<GameObject> fx;
    ProbeTrack* first = nullptr;
    ProbeTrack* second = nullptr;
    TweenGroup* group = nullptr;
    std::vector<EndAction> finished;
};

TEST_F(TweenGroupTest, TheLongestTrackEndsTheEffectAndHidesIt) {
    fx->SetActive(true); // Plays on enable.
    EXPECT_FLOAT_EQ(group->duration, 2.0f);
    EXPECT_TRUE(group->isPlaying());
    // Seven frames of 0.25 s make 1.75 s, one step short of the end. The group's timer takes no
    // step at activation, unlike a track, which applies its first step inside Play.
    Frames(7);
    EXPECT_TRUE(finished.empty());
    EXPECT_FLOAT_EQ(group->time(), 1.75f);
    Frames(1);
    EXPECT_THAT(finished, ElementsAre(EndAction::HIDE));
    EXPECT_FALSE(fx->activeSelf());
    EXPECT_FALSE(group->isPlaying()); // Hidden, so stopped.
}

TEST_F(TweenGroupTest, PauseSpeedAndSeeksDriveTracksAndTimer) {
    group->endAction = EndAction::NONE;
    fx->SetActive(true);
    Frames(2);
    // Pausing holds the timer and the tracks together: the four frames that follow change neither.
    group->Pause();
    Frames(4);
    EXPECT_FLOAT_EQ(group->time(), 0.5f);
    EXPECT_FLOAT_EQ(second->current(), 0.375f); // Played a step at once, then two frames.
    group->Resume();
    // The speed reaches the tracks through their timeScale, so they and the timer stay in step.
    group->SetSpeed(2.0f);
    EXPECT_FLOAT_EQ(second->timeScale, 2.0f);
    Frames(3); // 0.5 + 3 x 0.5 reaches 2.0.
    EXPECT_THAT(finished, ElementsAre(EndAction::NONE));
    Frames(4);
    EXPECT_EQ(finished.size(), 1u); // Once; the object stays.
    EXPECT_TRUE(fx->activeSelf());

    // Seeks move tracks but never start the timer.
    group->Play();
    // The speed of 2 set above outlasts Play, so the seek to 0.5 s lands at 1 s. The pause matters
    // too: twenty running frames would pass the 2 s end and send a second event.
    group->Pause();
    group->StepPlay(0.5f);
    EXPECT_FLOAT_EQ(second->current(), 0.5f); // 2 x 0.5 s of 2 s.
    Frames(20);
    EXPECT_EQ(finished.size(), 1u);
    // Puts the timer and the tracks at the end without sending the finish event.
    group->GotoEnd();
    EXPECT_FLOAT_EQ(group->time(), group->duration);
    EXPECT_FLOAT_EQ(second->current(), 1.0f);
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(TweenGroupTest, QualityChildrenDecideWhichTracksCount) {
    // A template names its quality children.
    Ref<GameObject> stored = ObjectJson::Load<GameObject>(R"({"$type": "GameObject", "name": "q",
        "active": false, "components": [{"$type": "TweenGroup", "m_highGo": {"$ref": 1},
        "playOnEnable": false}],
        "children": [{"$type": "GameObject", "$id": 1, "name": "high",
            "components": [{"$type": "ProbeTrack", "duration": 5}]},
            {"$type": "GameObject", "name": "low", "components": [{"$type": "ProbeTrack"}]},
            {"$type": "GameObject", "name": "old", "components": [{"$type": "OldProbeTrack",
             "duration": 9}]}]})",
                                                          "q.template.json");
    // Chosen before the object wakes, because the group picks its tracks by the quality in force
    // when it is enabled.
    TweenManager::effectQuality = EffectQuality::Low;
    Ref<GameObject> made = Instantiate<GameObject>(stored.Get());
    made->SetActive(true);
    auto* quality = made->GetComponent<TweenGroup>();
    EXPECT_FALSE(made->transform()->GetChild(0)->gameObject()->activeSelf());
    // The high child is off, so just the low track counts. The older track goes to errorTweens,
    // and its 9 s do not lengthen the effect.
    EXPECT_EQ(quality->tweens.size(), 1u);
    EXPECT_EQ(quality->errorTweens.size(), 1u);
    EXPECT_FLOAT_EQ(quality->duration, 1.0f);
    EXPECT_FALSE(quality->isPlaying());

    // The setter reaches groups that are already awake: the high child comes on, and the duration
    // becomes the larger of 5 and 1.
    TweenManager::SetGlobalEffectQuality(EffectQuality::High);
    EXPECT_TRUE(made->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_EQ(quality->tweens.size(), 2u);
    EXPECT_FLOAT_EQ(quality->duration, 5.0f);
    EXPECT_FALSE(quality->isPlaying()); // Collected again, not restarted.
    quality->Play();
    // Playing the group passes the older track by, so its own Play is not called.
    EXPECT_EQ(made->transform()->GetChild(2)->gameObject()->GetComponent<OldProbeTrack>()->plays,
              0);
}

TEST_F(TweenGroupTest, AGroupWithoutTracksEndsOnItsFirstUpdateEvenWhilePaused) {
    // From here on, first and second must not be used in this test.
    Object::DestroyImmediate(first);
    Object::DestroyImmediate(second);
    group->endAction = EndAction::DESTORY;
    fx->SetActive(true);
    EXPECT_FLOAT_EQ(group->duration, 0.0f);
    // The step is now 0, so the timer cannot advance; a duration of 0 is reached even so.
    TweenManager::GlobalPause();
    Frames(1);
    EXPECT_THAT(finished, ElementsAre(EndAction::DESTORY));
    // The event is checked after one frame and the destruction after two. The Ref in the fixture
    // keeps the object reachable, so it can still be asked.
    Frames(1);
    EXPECT_TRUE(fx->IsDestroyed());
}

TEST_F(TweenGroupTest, ScriptsDriveTheClockAndTheGroup) {
    fx->SetActive(true);
    LuaState lua;
    lua.Create();
    lua.SetGlobal("fx", fx.Get());
    auto result = lua.Run(R"lua(
        local group = fx:GetComponent(TweenGroup)
        local ends = {}
        group.onEffectFinished:Add(function(action) ends[#ends + 1] = action end)
        group.endAction = EndAction.NONE
        TweenManager.SetGlobalDelta(0.5)
        group:Play(0.5)
        TweenManager.effectQuality = EffectQuality.Midium
        return tostring(group.isPlaying) .. " " .. group.duration .. " " ..
            tostring(TweenManager.isPause) .. " " .. TweenManager.frameRate .. " " ..
            group.tweens.Count .. " " .. TweenManager.effectQuality
    )lua",
                          "=test");
    ASSERT_EQ(result.size(), 1u);
    // In order: playing, duration 2.0, not paused, rate 1 / 0.5 = 2.0, two tracks, and the quality
    // written as its number.
    EXPECT_EQ(result[0].ToString(), "true 2.0 false 2.0 2 1");
    lua.Close();
}

TEST_F(TweenTest, TransformTracksMoveTurnAndScale) {
    Ref<GameObject> fx = GameObject::Create("fx");
    fx->transform()->SetLocalPosition(Vector3(1, 1, 1));
    auto* old = fx->AddComponent<TweenTransform>();
    old->playMode = TweenBase::PlayMode::Once;
    old->_usePos = true;
    // The end is an offset from the start: (1, 1, 1) + (0, 2, 0) gives (1, 3, 1).
    old->_posEnd = Vector3(0, 2, 0);
    old->Play();
    Frames(4);
    EXPECT_EQ(fx->transform()->localPosition(), Vector3(1, 3, 1)); // Nothing to restore.

    // The random offset lies within one unit either way on x; the zero components leave y alone.
    old->AddRandomPos(Vector3(1, 0, 0));
    const Vector3 moved = fx->transform()->localPosition();
    EXPECT_LE(std::abs(moved.x - 1.0f), 1.0f);
    EXPECT_EQ(moved.y, 3.0f);
    old->StepPlay(0.0f);
    EXPECT_FLOAT_EQ(fx->transform()->localPosition().x, moved.x); // The offset stays.

    Ref<GameObject> axis = GameObject::Create("axis");
    axis->transform()->SetLocalPosition(Vector3(7, 0, 7));
    auto* ex = axis->AddComponent<TweenTransformEX>();
    ex->enablePosition = true;
    // Just the y axis is enabled, so halfway to 4 gives y = 2, while x and z keep their 7 and
    // ignore the 5s.
    ex->enablePositionY = true;
    ex->endPosition = Vector3(5, 4, 5);
    ex->StepPlay(0.5f);
    EXPECT_EQ(axis->transform()->localPosition(), Vector3(7, 2, 7));
    // Stopping puts the position from before the seek back.
    ex->Stop();
    EXPECT_EQ(axis->transform()->localPosition(), Vector3(7, 0, 7));

    Ref<GameObject> target = GameObject::Create("target");
    target->transform()->SetPosition(Vector3(0, 5, 10));
    Ref<GameObject> board = GameObject::Create("board");
    auto* billboard = board->AddComponent<TweenBillboard>();
    billboard->lookTarget = target->transform();
    // Turning about y drops the height difference, so a target at (0, 5, 10) is looked at level.
    billboard->baseAxis = TweenBillboard::BaseAxis::Y;
    billboard->StepPlay(0.5f);
    const Vector3 forward = board->transform()->forward();
    EXPECT_NEAR(forward.y, 0.0f, 1e-5f); // Looks at (0, 0, 10).
    EXPECT_NEAR(forward.z, 1.0f, 1e-5f);
}

TEST_F(TweenTest, ADelayEnablesItsTargetOnceAndStopsCountingWhenSomeoneElseDid) {
    Ref<GameObject> fx = GameObject::Create("fx");
    fx->SetActive(false);
    auto* target = fx->AddComponent<ProbeTrack>();
    // When the object wakes, the delay switches its target off, then counts two frames of 0.25 s
    // to reach 0.5 s.
    auto* delay = fx->AddComponent<TweenDelay>();
    delay->targetObject = target;
    delay->delayTime = 0.5f;
    fx->SetActive(true);
    EXPECT_FALSE(target->enabled());
    Frames(1);
    EXPECT_FALSE(target->enabled());
    Frames(1);
    EXPECT_TRUE(target->enabled());

    delay->delayTime = 0.0f;
    // Switching the delay off and on starts it again. With a delay of 0 the target is enabled at
    // once, without a frame.
    delay->SetEnabled(false);
    target->SetEnabled(false);
    delay->SetEnabled(true);
    EXPECT_TRUE(target->enabled());
}

} // namespace
} // namespace Vantor::AnimTests
