#include "shell/helpers/SceneTimer.h"

#include <gmock/gmock.h>

#include <limits>
#include <stdexcept>

#include "HelpersFixture.h"

namespace Vantor::HelpersTests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SceneTimerTest : public HelpersTest {
protected:
    Ref<SceneTimer> Started(std::vector<int>& frames) {
        Ref<SceneTimer> timer = SceneTimerControl::instance()->PushTimer();
        timer->UpdateFrame = [&frames](int frame) { frames.push_back(frame); };
        timer->StartPlay();
        return timer;
    }
};

TEST_F(SceneTimerTest, StepsWholeFramesOfThirtyPerSecondAndCarriesTheRest) {
    std::vector<int> frames;
    Ref<SceneTimer> timer = MakeRef<SceneTimer>();
    timer->UpdateFrame = [&](int frame) { frames.push_back(frame); };
    timer->StartPlay();
    EXPECT_THAT(frames, ElementsAre(0)); // At once, before any engine frame.

    // In 32-bit floats, 0.1 s is just short of three steps: the rest waits for the next frame.
    timer->Refresh(0.1f);
    EXPECT_THAT(frames, ElementsAre(0, 1, 2));
    EXPECT_GT(timer->playTime, 0.0f);
    EXPECT_LE(timer->playTime, timer->UpdateTime);
    timer->Refresh(0.001f);
    EXPECT_THAT(frames, ElementsAre(0, 1, 2, 3));

    // Exactly one step does not advance: the test is "greater than".
    Ref<SceneTimer> exact = MakeRef<SceneTimer>();
    exact->isPlay = true;
    exact->Refresh(exact->UpdateTime);
    EXPECT_EQ(exact->frame, 0);
}

TEST_F(SceneTimerTest, StartAndEndAreIdempotent) {
    int ends = 0;
    std::vector<int> frames;
    Ref<SceneTimer> timer = MakeRef<SceneTimer>();
    timer->EndAction = [&] { ++ends; };
    timer->EndPlay(); // Idle: no end.
    EXPECT_EQ(ends, 0);

    timer->UpdateFrame = [&](int frame) { frames.push_back(frame); };
    timer->StartPlay();
    timer->Refresh(0.05f);
    timer->StartPlay(); // Running: nothing changes.
    EXPECT_THAT(frames, ElementsAre(0, 1));
    EXPECT_EQ(timer->frame, 1);

    timer->EndPlay();
    timer->EndPlay();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(timer->frame, 0);
    EXPECT_EQ(timer->playTime, 0.0f);
    EXPECT_FALSE(timer->isPlay);
}

TEST_F(SceneTimerTest, APauseDuringCatchUpUsesTheStepsWithoutCounting) {
    Ref<SceneTimer> timer = MakeRef<SceneTimer>();
    std::vector<int> frames;
    timer->UpdateFrame = [&](int frame) {
        frames.push_back(frame);
        if (frame == 1) {
            timer->PausePlay();
        }
    };
    timer->StartPlay();
    timer->Refresh(0.2f); // Six steps.
    EXPECT_THAT(frames, ElementsAre(0, 1));
    EXPECT_EQ(timer->frame, 1);
    EXPECT_LT(timer->playTime, timer->UpdateTime);
}

TEST_F(SceneTimerTest, AStepThatIsNotPositiveTakesNoSteps) {
    for (float step : {0.0f, -0.5f}) {
        Ref<SceneTimer> timer = MakeRef<SceneTimer>();
        timer->UpdateTime = step;
        timer->StartPlay();
        timer->Refresh(1.0f); // Would never finish.
        EXPECT_EQ(timer->frame, 0) << step;
        EXPECT_EQ(timer->playTime, 1.0f) << step;
    }
}

TEST_F(SceneTimerTest, AStepTooSmallToLowerTheTimeHeldTakesNoSteps) {
    struct Case {
        float step;
        float time;
    };
    // Against 0.1 s a step of 1e-10 s is below the float's resolution; infinity never shrinks.
    for (Case c :
         {Case{1e-10f, 0.1f}, Case{1.0f / 30.0f, std::numeric_limits<float>::infinity()}}) {
        Ref<SceneTimer> timer = MakeRef<SceneTimer>();
        timer->UpdateTime = c.step;
        int calls = 0;
        timer->UpdateFrame = [&calls](int) {
            if (++calls > 1000) {
                throw std::runtime_error("the steps never use the time up");
            }
        };
        timer->StartPlay();
        calls = 0;
        EXPECT_NO_THROW(timer->Refresh(c.time)) << c.step;
        EXPECT_EQ(calls, 0) << c.step;
        EXPECT_EQ(timer->frame, 0) << c.step;
        EXPECT_EQ(timer->playTime, c.time) << c.step;
    }
}

TEST_F(SceneTimerTest, TheControlAdvancesPlayingTimersWithScaledTime) {
    std::vector<int> playing;
    std::vector<int> paused;
    std::vector<int> late;
    Ref<SceneTimer> first = Started(playing);
    Ref<SceneTimer> second = Started(paused);
    second->PausePlay();
    first->SetLateUpdateFrame([&](int frame) { late.push_back(frame); });
    Ref<SceneTimer> idle = SceneTimerControl::instance()->PushTimer();
    idle->LateUpdateFrame = [&](int frame) { late.push_back(-frame - 100); };

    Frame(0.05);
    EXPECT_THAT(playing, ElementsAre(0, 1));
    EXPECT_THAT(paused, ElementsAre(0));
    EXPECT_THAT(late, ElementsAre(1));

    // The global scale halves what every timer receives; StartPlay sets it back to 1.
    first->SetTimeScale(0.5f);
    EXPECT_EQ(Time::timeScale(), 0.5f);
    Frame(0.1);
    EXPECT_THAT(playing, ElementsAre(0, 1, 2));

    SceneTimerControl::instance()->PopTimer(first.Get());
    SceneTimerControl::instance()->PopTimer(first.Get()); // Not in the list: ignored.
    Frame(0.2);
    EXPECT_THAT(playing, ElementsAre(0, 1, 2));
    EXPECT_EQ(SceneTimerControl::instance()->listTimer.size(), 2u);
}

TEST_F(SceneTimerTest, TheControlIsFoundOrMadeAndLivesWithTheScene) {
    SceneManager::SetBuildScenes({"scenes/a.scene", "scenes/b.scene"});
    Ref<GameObject> placed = GameObject::Create("placed");
    auto* existing = placed->AddComponent<SceneTimerControl>();
    EXPECT_EQ(SceneTimerControl::instance(), existing);
    Object::DestroyImmediate(placed.Get());

    SceneTimerControl* made = SceneTimerControl::instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name, "SceneTimerControl");
    made->PushTimer();
    Ref<SceneTimerControl> keep(made);

    SceneManager::LoadScene(1);
    Frame();
    EXPECT_TRUE(made->IsDestroyed());
    SceneTimerControl* next = SceneTimerControl::instance();
    EXPECT_NE(next, made);
    EXPECT_THAT(next->listTimer, IsEmpty());
}

TEST_F(SceneTimerTest, ScriptsDriveTimers) {
    EXPECT_EQ(Lua(R"(
        frames = {}
        timer = SceneTimerControl.instance:PushTimer(function(f) frames[#frames + 1] = f end)
        timer.UpdateTime = 0.01
        timer:StartPlay()
        return timer.isPlay and SceneTimerControl._instance ~= nil
    )"),
              "true");
    Frame(0.025);
    EXPECT_EQ(Lua("return table.concat(frames, ',') .. '/' .. timer.frame"), "0,1,2/2");
    EXPECT_EQ(Lua(R"(
        ended = false
        timer.EndAction = function() ended = true end
        timer:EndPlay()
        SceneTimerControl.instance:PopTimer(timer)
        return tostring(ended) .. SceneTimerControl.instance.listTimer.Count
    )"),
              "true0");
}

} // namespace
} // namespace Vantor::HelpersTests
