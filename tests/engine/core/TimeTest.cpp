/*
 * Drives the static engine time with a hand-moved clock and checks each figure it reports. A frame
 * goes one way: the clock advances, its reading goes to BeginFrame, and the fixed steps that have
 * come due then run until scaled time is caught up. The gap between readings is first cut to the
 * longest frame allowed and then multiplied by the time scale. Time and the current clock are
 * shared by the whole process, so the fixture puts both back around each test. The last two tests
 * cover the clocks themselves.
 */
#include "engine/core/Time.h"

#include <gtest/gtest.h>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Error.h"

namespace Vantor {
namespace {

/// Frames driven by a hand-moved clock that starts far from zero, so that start-up time matters.
class TimeTest : public testing::Test {
protected:
    // The clock goes in before Reset, because Reset takes its start from the clock then current.
    // The other way round, real time would be counted from a different clock than the one the
    // frames use.
    void SetUp() override {
        Clock::Set(&clock);
        Time::Reset();
    }
    // The fixture's clock dies with the test, so it is taken out first. Reset then measures from
    // the clock that stays.
    void TearDown() override {
        Clock::Set(nullptr);
        Time::Reset();
    }

    // Time sees only the reading passed to BeginFrame, so the clock must move first or the frame
    // would be empty.
    void Frame(double realSeconds) {
        clock.Advance(realSeconds);
        Time::BeginFrame(clock.Now());
    }
    /// Runs the fixed steps that are due, as the engine loop does; returns how many ran.
    int FixedSteps() {
        int steps = 0;
        // EndFixedStep has to close each step before the next begins, since BeginFixedStep throws
        // while one is open. The loop ends because each step moves fixed time closer to scaled
        // time.
        while (Time::FixedStepDue()) {
            Time::BeginFixedStep();
            ++steps;
            Time::EndFixedStep();
        }
        return steps;
    }

    // Starting at 1000 shows up any figure that is taken from the raw reading and not from the
    // reading at Reset.
    ManualClock clock{1000.0};
};

TEST_F(TimeTest, StartsAtTheDefaults) {
    EXPECT_EQ(Time::time(), 0.0f);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_EQ(Time::maximumDeltaTime(), 0.3333333f);
    EXPECT_EQ(Time::realtimeSinceStartup(), 0.0f);
    EXPECT_FALSE(Time::inFixedTimeStep());
}

TEST_F(TimeTest, FramesFollowTheClockAtTheTimeScale) {
    // Scale and real are the input of one frame; the rest is expected after it. The two times add
    // up over the rows, so a row depends on those above it.
    struct Step {
        float scale;
        double real;
        float delta;
        float unscaledDelta;
        float time;
        float unscaledTime;
    };
    // Clamping comes before scaling: in the last row 5 s is cut to 0.3333 s and then doubled, so
    // deltaTime may exceed the maximum. Time goes from 0.6833 to 1.35 there.
    const Step steps[] = {
        {1.0f, 0.1, 0.1f, 0.1f, 0.1f, 0.1f},
        {0.5f, 0.1, 0.05f, 0.1f, 0.15f, 0.2f},
        {0.0f, 0.2, 0.0f, 0.2f, 0.15f, 0.4f},
        {2.0f, 0.1, 0.2f, 0.1f, 0.35f, 0.5f},
        // A stall counts as the longest frame allowed; real time still moves on in full.
        {1.0f, 5.0, 0.3333333f, 0.3333333f, 0.6833333f, 0.8333333f},
        {2.0f, 5.0, 0.6666666f, 0.3333333f, 1.35f, 1.1666666f},
    };
    // Summed without the clamp, to 10.5 s over the six rows, while unscaled time reaches only
    // 1.1667 s.
    double real = 0.0;
    int frame = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(++frame);
        Time::SetTimeScale(step.scale);
        Frame(step.real);
        real += step.real;
        EXPECT_FLOAT_EQ(Time::deltaTime(), step.delta);
        EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), step.unscaledDelta);
        EXPECT_FLOAT_EQ(Time::time(), step.time);
        EXPECT_FLOAT_EQ(Time::unscaledTime(), step.unscaledTime);
        EXPECT_NEAR(Time::realtimeSinceStartupAsDouble(), real, 1e-9);
        EXPECT_EQ(Time::frameCount(), frame);
    }
}

// Real time asks the clock at each call and gives 0.25 + 0.125. Unscaled time stays as the last
// BeginFrame left it.
TEST_F(TimeTest, RealtimeIsReadLive) {
    Frame(0.25);
    clock.Advance(0.125);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 0.375f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.25f);
}

TEST_F(TimeTest, AClockThatStepsBackGivesAnEmptyFrame) {
    Frame(1.0 / 30);
    ManualClock earlier(clock.Now() - 10.0);
    Clock::Set(&earlier);
    Time::BeginFrame(earlier.Now());
    EXPECT_EQ(Time::unscaledDeltaTime(), 0.0f);
    EXPECT_EQ(Time::deltaTime(), 0.0f);

    // Time resumes from the latest reading, not from the one that went back.
    Time::BeginFrame(clock.Now() + 0.1);
    // Measured from the reading that went back, the gap would be 10.1 s and come out clamped to
    // 0.3333 s.
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
}

TEST_F(TimeTest, FixedStepsCatchUpWithScaledTime) {
    int steps = 0;
    for (int frame = 0; frame < 100; ++frame) {
        Frame(1.0 / 60);
        steps += FixedSteps();
        // Once the due steps have run, fixed time lies at or behind scaled time, by less than one
        // step.
        EXPECT_LE(Time::fixedTime(), Time::time());
        EXPECT_GT(Time::fixedTime() + Time::fixedDeltaTime(), Time::time());
    }
    EXPECT_EQ(steps, 83); // 100 / 60 s in steps of 0.02 s.

    // At scale zero a whole second of real time adds nothing to scaled time, so no step comes due.
    Time::SetTimeScale(0.0f);
    Frame(1.0);
    EXPECT_EQ(FixedSteps(), 0);

    // A stall runs only as many steps as the clamped frame holds: the 0.0067 s left over from
    // before and 0.3333 s make 17.
    Time::SetTimeScale(1.0f);
    Frame(10.0);
    EXPECT_EQ(FixedSteps(), 17);
}

TEST_F(TimeTest, AFixedStepReportsItsOwnTime) {
    Time::SetTimeScale(0.5f);
    Frame(0.1); // Scaled time moves 0.05 s: two steps, at 0.02 and 0.04.

    ASSERT_TRUE(Time::FixedStepDue());
    Time::BeginFixedStep();
    EXPECT_TRUE(Time::inFixedTimeStep());
    EXPECT_FLOAT_EQ(Time::time(), 0.02f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.02f);
    // At scale 0.5 a step of 0.02 s scaled stands for 0.04 s of real time, so the unscaled figures
    // are twice the scaled ones.
    EXPECT_FLOAT_EQ(Time::fixedUnscaledTime(), 0.04f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.04f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.04f);
    EXPECT_THROW(Time::BeginFixedStep(), InvalidOperationError);
    Time::EndFixedStep();

    ASSERT_TRUE(Time::FixedStepDue());
    Time::BeginFixedStep();
    EXPECT_FLOAT_EQ(Time::time(), 0.04f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.08f);
    Time::EndFixedStep();

    // The 0.01 s left is less than a step. Outside a step the same getters give the frame's own
    // values again.
    EXPECT_FALSE(Time::FixedStepDue());
    EXPECT_FALSE(Time::inFixedTimeStep());
    EXPECT_FLOAT_EQ(Time::time(), 0.05f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.1f);
}

TEST_F(TimeTest, CountsFromTheLevelLoad) {
    Frame(0.25);
    Time::LevelLoaded();
    EXPECT_EQ(Time::timeSinceLevelLoad(), 0.0f);
    Frame(0.125);
    EXPECT_FLOAT_EQ(Time::timeSinceLevelLoad(), 0.125f);
    EXPECT_FLOAT_EQ(Time::time(), 0.375f);
}

// NaN needs a check of its own kind, since it compares false with everything. Zero is a valid
// scale, but as a step it would never let the fixed loop catch up. A step of 0.00001 s would need
// some 33,000 rounds for one clamped frame.
TEST_F(TimeTest, RejectsSettingsThatBreakTheLoop) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    for (float scale : {-0.5f, nan, infinity}) {
        EXPECT_THROW(Time::SetTimeScale(scale), ArgumentError) << scale;
    }
    for (float step : {0.0f, -0.02f, 0.00001f, nan, infinity}) {
        EXPECT_THROW(Time::SetFixedDeltaTime(step), ArgumentError) << step;
    }
    for (float maximum : {0.0f, -1.0f, nan, infinity}) {
        EXPECT_THROW(Time::SetMaximumDeltaTime(maximum), ArgumentError) << maximum;
    }
    // A refused value leaves the earlier setting in place.
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_EQ(Time::maximumDeltaTime(), 0.3333333f);

    Time::SetTimeScale(0.0f);
    Time::SetFixedDeltaTime(0.01f);
    Time::SetMaximumDeltaTime(0.1f);
    Frame(1.0);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    EXPECT_EQ(FixedSteps(), 0);
}

TEST_F(TimeTest, ResetStartsAfresh) {
    Time::SetTimeScale(3.0f);
    Time::SetFixedDeltaTime(0.05f);
    Frame(0.2);
    Time::Reset();
    EXPECT_EQ(Time::time(), 0.0f);
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_EQ(Time::realtimeSinceStartup(), 0.0f);
    // The 0.2 s before Reset must not leak into this frame, which would otherwise be 0.3 s long.
    Frame(0.1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);
}

TEST(Clock, TheManualClockMovesOnlyForward) {
    ManualClock clock(2.0);
    clock.Advance(0.5);
    // Advancing by zero is allowed; a negative or NaN amount throws and leaves the reading at 2.5.
    clock.Advance(0.0);
    EXPECT_EQ(clock.Now(), 2.5);
    EXPECT_THROW(clock.Advance(-0.1), ArgumentError);
    EXPECT_THROW(clock.Advance(std::numeric_limits<double>::quiet_NaN()), ArgumentError);
    EXPECT_EQ(clock.Now(), 2.5);
}

TEST(Clock, TheSteadyClockIsCurrentUnlessReplaced) {
    ManualClock manual(7.0);
    Clock::Set(&manual);
    EXPECT_EQ(Clock::Current().Now(), 7.0);
    Clock::Set(nullptr);
    Clock& steady = Clock::Current();
    EXPECT_NE(dynamic_cast<SteadyClock*>(&steady), nullptr);
    double first = steady.Now();
    double second = steady.Now();
    // Two readings in a row may be equal, so the test asks only that the clock doesn't go back.
    EXPECT_GE(first, 0.0);
    EXPECT_GE(second, first);
}

} // namespace
} // namespace Vantor
