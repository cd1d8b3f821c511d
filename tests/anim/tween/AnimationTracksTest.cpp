/*
 * Seeks animator, particle and legacy animation tracks to chosen times and reads the outcome back
 * from the component that each track controls. The seeks call the track directly and no engine
 * frames are run, so the results depend on the time passed in and on what earlier seeks left
 * behind. That makes the order of the calls inside a test matter: later checks build on the state
 * or simulation time reached before. Logged errors are collected by the fixture, as one test
 * expects a message about an unsuitable clip.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anim/tween/AnimTweenTypes.h"
#include "anim/tween/AnimationTracks.h"
#include "anim/tween/TweenManager.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectJson.h"
#include "engine/scene/Transform.h"

namespace Vantor::AnimTests {
namespace {

using testing::ElementsAre;

class AnimationTracksTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterAnimTweenTypes();
        Registry::Instance().Finish();
        Clock::Set(&m_Clock);
        Time::Reset();
        TweenManager::Instance();
        TweenManager::SetGlobalDelta(0.25f);
        // The lambda keeps `this`, so TearDown removes it while the fixture still exists. Messages
        // of other types are passed over.
        m_Listener = Log::AddListener([this](const LogMessage& message) {
            if (message.type == LogType::Error) {
                errors.emplace_back(message.message);
            }
        });
        Log::SetOutput([](LogType, std::string_view) {});
    }
    void TearDown() override {
        Log::RemoveListener(m_Listener);
        Log::SetOutput(nullptr);
        Engine::Shutdown();
        Clock::Set(nullptr);
    }
    // The empty path addresses the animated object itself, and x rises by 2 a second. `legacy` is
    // the sole difference between the clip that plays and the one that is refused.
    static Ref<AnimationClip> Slide(bool legacy) {
        auto clip = Ref<AnimationClip>(new AnimationClip());
        clip->name = "slide";
        clip->legacy = legacy;
        clip->SetCurve("", "Transform", "localPosition.x", AnimationCurve::Linear(0, 0, 2, 4));
        return clip;
    }

    ManualClock m_Clock;
    int m_Listener = 0;
    std::vector<std::string> errors;
};

TEST_F(AnimationTracksTest, AnAnimatorSequencePlaysEachStateFromItsStart) {
    Ref<GameObject> fx = GameObject::Create("fx");
    auto controller = ObjectJson::Load<AnimatorController>(R"({"$type": "AnimatorController",
        "layers": [{"name": "Base", "defaultState": "A", "states": [
            {"name": "A", "motion": {"$type": "AnimationClip", "curves": [{"path": "",
                "component": "Transform", "property": "localPosition.x",
                "curve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]}}]}},
            {"name": "B", "motion": {"$type": "AnimationClip", "curves": [{"path": "",
                "component": "Transform", "property": "localPosition.y",
                "curve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]}}]}}]}]})",
                                                           "fx.controller.json");
    auto* animator = fx->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(controller.Get());
    auto* track = fx->AddComponent<TweenAnimator>();
    track->delay = 0.5f;
    track->duration = 3.5f;
    // The lengths given here count, not those of the clips: B's clip lasts 1 s but is spread over
    // 2 s.
    track->states = {{"A", 1.0f, ""}, {"B", 2.0f, ""}};
    struct Case {
        float time;
        const char* state;
        float normalized;
    };
    // The delay is taken off first, then the lengths of the states already passed. For 1.7 s that
    // is 1.7 - 0.5 - 1 = 0.2 s into B, or 0.1 of its 2 s. Times outside the sequence are not
    // clamped: 0.2 s gives (0.2 - 0.5) / 1 = -0.3, and 4 s gives 2.5 / 2 = 1.25.
    const Case cases[] = {{0.2f, "A", -0.3f}, {1.7f, "B", 0.1f}, {4.0f, "B", 1.25f}};
    for (const Case& c : cases) {
        track->StepPlay(c.time);
        const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
        EXPECT_TRUE(info.IsName(c.state)) << "at " << c.time;
        EXPECT_NEAR(info.normalizedTime, c.normalized, 1e-5f) << "at " << c.time;
    }
    EXPECT_TRUE(animator->isInPlayback());

    // With one state the update plays whatever is current, at the percent.
    track->states = {{"A", 1.0f, ""}};
    track->delay = 0.0f;
    track->duration = 2.0f;
    // B is still current from the last seek and stays so, although the list now names A. The time
    // is 1 s of a duration of 2 s, hence 0.5.
    track->StepPlay(1.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("B"));
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);

    track->TimeScale(3.0f);
    EXPECT_FLOAT_EQ(animator->speed, 3.0f);
    // Pausing sets the animator's speed to 0 without losing the scale, so Resume returns to 3 and
    // not to 1.
    track->Pause();
    EXPECT_FLOAT_EQ(animator->speed, 0.0f);
    track->Resume();
    EXPECT_FLOAT_EQ(animator->speed, 3.0f);

    // A state of no length gives an infinite or undefined time, which plays from the start.
    track->states = {{"A", 0.0f, ""}, {"B", 0.0f, ""}};
    track->StepPlay(0.0f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

TEST_F(AnimationTracksTest, AParticleTrackSimulatesForwardOrOverAgain) {
    Ref<GameObject> fx = GameObject::Create("fx");
    fx->SetActive(false);
    auto* system = fx->AddComponent<ParticleSystem>();
    // The object is inactive up to here and stays so until the track has its mode, so activation
    // meets the finished settings. It is then that the track replaces Loop.
    system->main()->playOnAwake = false;
    auto* track = fx->AddComponent<TweenParticle>();
    track->playMode = TweenBase::PlayMode::Loop;
    fx->SetActive(true);
    EXPECT_EQ(track->playMode, TweenBase::PlayMode::None); // Made a one-way track.

    struct Step {
        float time;
        double simulated;
    };
    // Each seek starts a paused system from where the last one left it, or over again.
    const Step steps[] = {{0.5f, 0.5}, {0.3f, 0.3}, {0.8f, 0.8}};
    // Going from 0.5 to 0.3 is a step back, so the simulation begins again at zero, while 0.3 to
    // 0.8 adds 0.5 s to what is there. Both have to end at the time asked for.
    for (const Step& step : steps) {
        track->StepPlay(step.time);
        EXPECT_TRUE(system->isPlaying());
        EXPECT_NEAR(system->simulationTime(), step.simulated, 1e-4) << "at " << step.time;
        track->Pause();
        EXPECT_TRUE(system->isPaused());
    }

    track->playMode = TweenBase::PlayMode::Hold;
    track->StepPlay(1.0f);
    EXPECT_TRUE(system->isPaused()); // Frozen at the end.
    EXPECT_NEAR(system->simulationTime(), 1.0, 1e-4);
    track->Resume();
    EXPECT_TRUE(system->isPaused()); // Past its end, it is not played again.

    track->TimeScale(2.0f);
    EXPECT_FLOAT_EQ(system->main()->simulationSpeed, 2.0f);
    track->Stop();
    EXPECT_TRUE(system->isStopped());
    // The end is reached from a stopped system whose simulation speed is 2, and the simulated time
    // is still 1 s.
    track->GotoEnd();
    EXPECT_NEAR(system->simulationTime(), 1.0, 1e-4);
}

TEST_F(AnimationTracksTest, ALegacyTrackSamplesItsClipAndNamesAClipThatIsNot) {
    for (bool legacy : {true, false}) {
        Ref<GameObject> fx = GameObject::Create("fx");
        auto* animation = fx->AddComponent<Animation>();
        animation->SetClip(Slide(legacy).Get());
        auto* track = fx->AddComponent<TweenAnimation>();
        track->duration = 2.0f;
        track->StepPlay(0.5f);
        // The legacy clip gives 4 * 0.5 / 2 = 1. The other clip is not sampled, so x keeps its
        // starting 0.
        EXPECT_FLOAT_EQ(fx->transform()->localPosition().x, legacy ? 1.0f : 0.0f);
    }
    // Errors gather over both passes, so the single entry also shows that the legacy pass logged
    // none. The text is compared exactly, including the blank at its end.
    EXPECT_THAT(errors,
                ElementsAre("Animation Component 中使用了非Legacy的AnimationClip : slide "));
}

} // namespace
} // namespace Vantor::AnimTests
