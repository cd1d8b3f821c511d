/*
 * Holds one shared set of time values and advances it frame by frame. BeginFrame turns a clock
 * reading into an unscaled and a scaled step; then, while FixedStepDue holds, BeginFixedStep and
 * EndFixedStep bracket each fixed step. The flag set between those two switches the general
 * getters from the frame's values to the step's. Reset belongs before the first frame, which is
 * measured from the reading it takes.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"

namespace Vantor {
namespace {

struct TimeState {
    double startup = 0.0;
    double lastRealNow = 0.0;

    // Sums are kept in double because a float near 100000 s can only move in steps of about 0.008
    // s.
    double time = 0.0;
    double deltaTime = 0.0;
    double previousTime = 0.0;
    double unscaledTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double previousUnscaledTime = 0.0;

    double fixedTime = 0.0;
    double fixedUnscaledTime = 0.0;
    double fixedUnscaledDeltaTime = 0.0;
    bool inFixedTimeStep = false;

    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 0.3333333f;

    int frameCount = 0;
    double levelLoadTime = 0.0;
};

TimeState g_State;

} // namespace

float Time::time() {
    return static_cast<float>(timeAsDouble());
}

double Time::timeAsDouble() {
    return g_State.inFixedTimeStep ? g_State.fixedTime : g_State.time;
}

float Time::deltaTime() {
    return g_State.inFixedTimeStep ? g_State.fixedDeltaTime : static_cast<float>(g_State.deltaTime);
}

float Time::unscaledTime() {
    return static_cast<float>(unscaledTimeAsDouble());
}

double Time::unscaledTimeAsDouble() {
    return g_State.inFixedTimeStep ? g_State.fixedUnscaledTime : g_State.unscaledTime;
}

float Time::unscaledDeltaTime() {
    return static_cast<float>(g_State.inFixedTimeStep ? g_State.fixedUnscaledDeltaTime
                                                      : g_State.unscaledDeltaTime);
}

float Time::realtimeSinceStartup() {
    return static_cast<float>(realtimeSinceStartupAsDouble());
}

double Time::realtimeSinceStartupAsDouble() {
    return Clock::Current().Now() - g_State.startup;
}

float Time::fixedDeltaTime() {
    return g_State.fixedDeltaTime;
}

float Time::fixedTime() {
    return static_cast<float>(g_State.fixedTime);
}

float Time::fixedUnscaledTime() {
    return static_cast<float>(g_State.fixedUnscaledTime);
}

float Time::fixedUnscaledDeltaTime() {
    return static_cast<float>(g_State.fixedUnscaledDeltaTime);
}

float Time::timeScale() {
    return g_State.timeScale;
}

float Time::maximumDeltaTime() {
    return g_State.maximumDeltaTime;
}

int Time::frameCount() {
    return g_State.frameCount;
}

float Time::timeSinceLevelLoad() {
    // In a fixed step the current time can lie behind the frame time at which the level was
    // loaded: 1.04 against 1.05 would give -0.01, so the result stops at 0.
    return static_cast<float>(std::max(0.0, timeAsDouble() - g_State.levelLoadTime));
}

bool Time::inFixedTimeStep() {
    return g_State.inFixedTimeStep;
}

void Time::SetTimeScale(float scale) {
    // The negated comparison also rejects NaN, which fails every ordered comparison.
    if (!(scale >= 0.0f) || !std::isfinite(scale)) {
        throw ArgumentError(Format("timeScale must be zero or more, not {}", scale));
    }
    g_State.timeScale = scale;
}

void Time::SetFixedDeltaTime(float seconds) {
    if (!(seconds >= 0.0001f) || !std::isfinite(seconds)) {
        throw ArgumentError(Format("fixedDeltaTime must be at least 0.0001 s, not {}", seconds));
    }
    g_State.fixedDeltaTime = seconds;
}

void Time::SetMaximumDeltaTime(float seconds) {
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
        throw ArgumentError(Format("maximumDeltaTime must be positive, not {}", seconds));
    }
    g_State.maximumDeltaTime = seconds;
}

void Time::BeginFrame(double realNow) {
    TimeState& s = g_State;
    // A clock that stepped back (or a stall) must not produce a negative or huge frame.
    double unscaledDelta = std::clamp(realNow - s.lastRealNow, 0.0, double(s.maximumDeltaTime));
    // Keeps the highest reading, so time is not counted twice after a step back: 10, 9, 10.5 gives
    // steps of 0 and 0.5.
    s.lastRealNow = std::max(s.lastRealNow, realNow);

    s.previousUnscaledTime = s.unscaledTime;
    s.previousTime = s.time;
    s.unscaledDeltaTime = unscaledDelta;
    s.unscaledTime += unscaledDelta;
    s.deltaTime = unscaledDelta * s.timeScale;
    s.time += s.deltaTime;
    ++s.frameCount;
}

bool Time::FixedStepDue() {
    // With time at 0.05 and steps of 0.02, steps end at 0.02 and 0.04; the remaining 0.01 carries
    // over to the next frame.
    return g_State.fixedTime + g_State.fixedDeltaTime <= g_State.time;
}

void Time::BeginFixedStep() {
    TimeState& s = g_State;
    if (s.inFixedTimeStep) {
        throw InvalidOperationError("a fixed step is already running");
    }
    s.fixedTime += s.fixedDeltaTime;
    // The step's unscaled time is the real moment in this frame at which scaled time passed it.
    double unscaled = s.unscaledTime;
    if (s.deltaTime > 0.0) {
        // A frame from 1.00 with deltaTime 0.04 and a step ending at 1.02 gives 0.5, so half of
        // the unscaled step has passed. The test above avoids dividing by zero when timeScale is
        // 0.
        double progress = std::clamp((s.fixedTime - s.previousTime) / s.deltaTime, 0.0, 1.0);
        unscaled = s.previousUnscaledTime + progress * s.unscaledDeltaTime;
    }
    // Keeps fixed unscaled time from running backwards, so its delta is never negative.
    unscaled = std::max(unscaled, s.fixedUnscaledTime);
    s.fixedUnscaledDeltaTime = unscaled - s.fixedUnscaledTime;
    s.fixedUnscaledTime = unscaled;
    s.inFixedTimeStep = true;
}

void Time::EndFixedStep() {
    g_State.inFixedTimeStep = false;
}

void Time::Reset() {
    g_State = TimeState();
    g_State.startup = Clock::Current().Now();
    // Without this the first frame would measure its step from clock reading 0.
    g_State.lastRealNow = g_State.startup;
}

void Time::ResetClassState() {
    // Does not read the clock, so startup and lastRealNow stay 0 until Reset runs.
    g_State = TimeState();
}

void Time::LevelLoaded() {
    g_State.levelLoadTime = timeAsDouble();
}

} // namespace Vantor
