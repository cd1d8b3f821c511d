#pragma once

#include <cstdint>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Vantor {

/// Marks the older tracks, which the reset root drives and a tween group only lists.
class IOldTween {
public:
    static void Describe(TypeBuilder<IOldTween>& type);
    virtual ~IOldTween() = default;
};

/// Marks the newer tracks, which a tween group drives and the reset root switches off.
class INewTween {
public:
    static void Describe(TypeBuilder<INewTween>& type);
    virtual ~INewTween() = default;
};

/// The colour by which editing tools show a track class; nothing at run time reads it.
class TweenColorAttribute final : public Object {
public:
    static void Describe(TypeBuilder<TweenColorAttribute>& type);

    TweenColorAttribute() = default;
    TweenColorAttribute(float r, float g, float b) : m_Color(r, g, b, 1.0f) {}

    Color color() const noexcept { return m_Color; }

private:
    Color m_Color;
};

/// One track of an effect: it animates one thing of its scene object over a percent that its
/// curve gives for the normalised time. Tracks advance on the effect clock (`TweenManager`);
/// they are stopped when made and do nothing until played, resumed, rewound or sought.
///
/// A subclass applies `percent` in `TweenUpdate` and puts its target back in `RestoreOrigin`.
class TweenBase : public Behaviour {
public:
    static void Describe(TypeBuilder<TweenBase>& type);

    /// How time maps to percent.
    enum class PlayMode : int32_t {
        Hold = 0,     ///< Clamp, then keep the last pose (or hide with `endhide`).
        Once = 1,     ///< Clamp, apply the last pose, restore the origin at once.
        Loop = 2,     ///< Repeat for ever.
        PingPong = 3, ///< Repeat for ever, every other cycle mirrored.
        None = 4,     ///< Clamp like Hold but never end.
    };

    PlayMode playMode = PlayMode::Hold;
    AnimationCurve aniCurve{Keyframe(0, 0, 0, 1), Keyframe(1, 1, 1, 0)};
    /// Seconds of one cycle; a track of 0 or less never updates.
    float duration = 1.0f;
    /// Seconds before the first cycle.
    float delay = 0.0f;
    /// Multiplies the clock step for this track.
    float timeScale = 1.0f;
    /// Hide the own scene object once a Hold or Once track has ended.
    bool endhide = false;

    bool endOfOnceCycle() const noexcept { return m_endOfOnceCycle; }
    /// The clock step the track uses.
    virtual float deltaTime() const;
    float end() const noexcept { return duration + delay; }

    virtual void Play() { Play(0.0f); }
    virtual void Play(float startTime);
    virtual void Pause();
    virtual void Stop();
    /// Runs time backwards from `time` down to 0.
    virtual void Rewind(float time);
    virtual void Resume();
    /// Seeks to `timeScale` times the given time; the track keeps running.
    virtual void StepPlay(float currTime);
    virtual void GotoEnd();
    virtual void GotoBegin();
    void TimeScale(float timeScale);

protected:
    /// The creation hook of the tracks.
    virtual void OnCreate() {}
    /// Passes a new `timeScale` on to engine components that run at their own speed.
    virtual void TimeScaleChanged() {}
    virtual void RestoreOrigin() {}
    /// Applies `percent` to the target.
    virtual void TweenUpdate() {}
    virtual void CalcBlock();

    /// One step of the track, with a clock step or as a seek without one.
    void Advance(bool withClockStep);

    void Awake() final { OnCreate(); }
    void OnDisable() override { Stop(); }
    void Update() final { Advance(true); }

    float currTime = 0.0f;
    float percent = 0.0f;
    int32_t block = 0;

private:
    bool m_endOfOnceCycle = false;
    int32_t m_playToggle = 0;
    int32_t m_playDirection = 1;
};

void Describe(TypeBuilder<TweenBase::PlayMode>& type);

} // namespace Vantor
