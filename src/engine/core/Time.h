#pragma once

namespace Vantor {

/// The frame's time values: written by the engine loop, read by components and scripts. Getters
/// keep the names that scripts see.
///
/// Scaled time (`time`, `deltaTime`) runs at `timeScale`; unscaled time follows the real clock, one
/// frame's step being clamped to `maximumDeltaTime` so that a stall does not turn into one huge
/// step. Fixed steps advance `fixedTime` by `fixedDeltaTime` until it catches up with `time`; while
/// one runs (`inFixedTimeStep`), `time`, `deltaTime`, `unscaledTime` and `unscaledDeltaTime` report
/// the fixed step's values.
class Time {
public:
    static float time();
    static double timeAsDouble();
    static float deltaTime();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    static float unscaledDeltaTime();
    /// Real seconds since `Reset`, read from `Clock::Current()` at each call.
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static float fixedDeltaTime();
    static float fixedTime();
    static float fixedUnscaledTime();
    static float fixedUnscaledDeltaTime();
    static float timeScale();
    static float maximumDeltaTime();
    /// Frames begun since `Reset`: 1 during the first frame.
    static int frameCount();
    static float timeSinceLevelLoad();
    static bool inFixedTimeStep();

    /// `ArgumentError` for a negative or non-finite scale.
    static void SetTimeScale(float scale);
    /// `ArgumentError` below 0.0001 s, which would make a frame run countless fixed steps.
    static void SetFixedDeltaTime(float seconds);
    /// `ArgumentError` unless positive and finite.
    static void SetMaximumDeltaTime(float seconds);

    /// Starts a frame at the real time `realNow` (a reading of `Clock::Current()`).
    static void BeginFrame(double realNow);
    /// Whether another fixed step is due in this frame.
    static bool FixedStepDue();
    static void BeginFixedStep();
    static void EndFixedStep();
    /// Back to the start: every value at its default and the start-up time read from the clock.
    static void Reset();
    /// Puts every value back as it is at program start, the start-up time included.
    static void ResetClassState();
    /// Starts `timeSinceLevelLoad` from now.
    static void LevelLoaded();
};

} // namespace Vantor
