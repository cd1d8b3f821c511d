#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/reflect/Callback.h"
#include "engine/reflect/Handle.h"
#include "engine/tween/Ease.h"

namespace Vantor {

class AnimationCurve;
class Sequence;

/// How a tween with several loops plays each one after the first.
enum class LoopType : int32_t {
    Restart = 0,     ///< From the start again.
    Yoyo = 1,        ///< Forward, then backward, and so on.
    Incremental = 2, ///< From where the last loop ended, by the same change.
};

using TweenCallback = Callback<void()>;

/// Something that changes over time, moved by the engine's tween stage: a value tween
/// (`Tweener`) or a timeline of tweens and callbacks (`Sequence`). Made through `Tweens` or the
/// shortcuts of the classes that it animates, a tween plays at once and kills itself when it
/// completes, unless told otherwise.
///
/// Time counts from the end of the delay, over `Duration()` seconds per loop, scaled by the
/// tween's own `timeScale` and by `Tweens::timeScale`; with `SetUpdate(true)` it follows real
/// time instead of game time. A step raises, in this order: `onStart` (once, at the first step
/// after the delay), `onUpdate`, `onStepComplete` for each loop that ended, `onComplete`, and,
/// when the tween kills itself, `onKill`. A callback may start, control or kill any tween, its
/// own one included; a tween that a callback killed or moved raises nothing more of that step.
/// A callback that fails is logged, and the step goes on.
///
/// A tween with a target dies with it: once the target is destroyed, the tween is killed at its
/// next step (paused or not) and never touches the target again.
///
/// A killed tween stays valid memory for whoever holds it, and is inert: its settings and
/// controls do nothing, and it reads as it was when it died. A tween inside a sequence is played
/// by the sequence; controlling it on its own is an `InvalidOperationError`.
class Tween : public Object {
public:
    static void Describe(TypeBuilder<Tween>& type);

    ~Tween() override;

    // The callbacks (`onStart`, `onUpdate`, `onStepComplete`, `onComplete`, `onKill`) are
    // declared at the end.

    // Settings. Each returns the tween, so that they chain.

    /// Tags the tween so that `Tweens` finds it by text; an empty text removes the tag.
    Tween* SetId(std::string id);
    /// Tags the tween with a number; any number, 0 too, is a tag (an untagged tween has none).
    Tween* SetId(int id);
    /// The object that the tween belongs to: it dies with it, and `Tweens` finds it by it.
    Tween* SetTarget(Object* target);
    /// Seconds to wait before the first step plays. Part of a sequence's layout once inside one.
    Tween* SetDelay(float seconds);
    /// The number of loops; -1 loops for ever. Part of a sequence's layout once inside one.
    Tween* SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween* SetEase(Ease ease);
    /// `overshoot` is the overshoot of back eases, the amplitude of elastic ones and the number
    /// of flashes.
    Tween* SetEase(Ease ease, float overshoot);
    Tween* SetEase(Ease ease, float amplitude, float period);
    /// The curve, from its first key's time to its last one's, gives the eased progress.
    Tween* SetEase(const AnimationCurve& curve);
    /// A function of the progress (0..1) gives the eased progress; an unset one clears it.
    Tween* SetEase(Callback<float(float)> ease);
    /// Whether the tween kills itself when it completes (the default is `Tweens::defaultAutoKill`).
    Tween* SetAutoKill(bool autoKill = true);
    /// With true, the tween follows real time (unscaled by the game's time scale).
    Tween* SetUpdate(bool independentUpdate);
    /// Value tweens: the end value is an offset from the start value.
    virtual Tween* SetRelative(bool relative = true);
    /// Value tweens: the duration is a speed, in units (or degrees) per second.
    virtual Tween* SetSpeedBased(bool speedBased = true);
    /// Value tweens: values are rounded to whole numbers.
    virtual Tween* SetSnapping(bool snapping = true);
    /// Value tweens: plays from the end value to the current one, and shows the end value at once.
    /// With `relative`, the end value is an offset from the current one.
    virtual Tween* From(bool relative = false);

    Tween* OnStart(TweenCallback callback);
    Tween* OnUpdate(TweenCallback callback);
    Tween* OnStepComplete(TweenCallback callback);
    Tween* OnComplete(TweenCallback callback);
    Tween* OnKill(TweenCallback callback);

    // Control.

    /// Plays a paused tween; a completed one stays complete (see `Restart`).
    void Play();
    void Pause();
    void TogglePause();
    /// Back to the start and playing.
    void Restart(bool includeDelay = true);
    /// Back to the start, showing the start values, and paused.
    void Rewind(bool includeDelay = true);
    /// Jumps to the end: raises `onUpdate` and `onComplete` (not the callbacks of a sequence's
    /// content) and kills the tween when it kills itself. A tween that loops for ever ignores it.
    void Complete();
    /// Kills the tween, completing it first with `complete`. Raises `onKill`.
    void Kill(bool complete = false);
    /// Moves to a time in seconds (loops included, delay excluded) and raises `onUpdate`;
    /// reaching the end completes the tween. Pauses it, or plays it with `andPlay`.
    void Goto(float position, bool andPlay = false);

    // State.

    bool IsActive() const noexcept { return m_Active; }
    bool IsPlaying() const noexcept { return m_Active && m_Playing; }
    bool IsComplete() const noexcept { return m_Complete; }
    /// Whether it has begun: start values captured, past its delay.
    bool IsStarted() const noexcept { return m_Started; }
    bool IsNested() const noexcept { return m_Parent != nullptr; }
    /// Seconds played, the delay excluded; of the current loop only without `includeLoops`.
    float Elapsed(bool includeLoops = true) const noexcept;
    /// `Elapsed` as a part of `Duration`: 0..1.
    float ElapsedPercentage(bool includeLoops = true) const noexcept;
    /// Seconds of one loop, or of all of them (infinite for endless loops). A speed-based tween
    /// knows its duration only once started, and reads 0 before.
    float Duration(bool includeLoops = true) const noexcept;
    int CompletedLoops() const noexcept;
    int Loops() const noexcept { return m_Loops; }
    float Delay() const noexcept { return m_Delay; }
    float ElapsedDelay() const noexcept { return m_ElapsedDelay; }
    const std::string& id() const noexcept { return m_TextId; }
    std::optional<int> intId() const noexcept;
    Object* target() const noexcept { return m_Target.TryGet(); }
    float timeScale() const noexcept { return m_TimeScale; }
    /// `ArgumentError` for a negative or non-finite scale.
    void SetTimeScale(float scale);

protected:
    Tween();

    /// How a move treats callbacks: a step raises everything; a seek raises only the tween's
    /// own `onUpdate` and `onComplete`; a silent move raises nothing.
    enum class Motion : uint8_t { Step, Seek, Silent };

    /// Captures what playing needs (start values, a speed-based duration) at the first move;
    /// false when the tween cannot begin and has been dealt with.
    virtual bool Begin() = 0;
    /// Shows the tween at `position` seconds into cycle `cycle`, coming from `fromPosition` in
    /// `fromCycle`.
    virtual void Show(int fromCycle, double fromPosition, int cycle, double position,
                      Motion motion) = 0;
    /// Shows the start, silently: a rewind.
    virtual void ShowStart() = 0;
    /// False once something that the tween writes to is gone.
    virtual bool TargetsAlive() const noexcept;
    /// Drops what a killed tween held, after its own `onKill`.
    virtual void ReleaseHeld() noexcept {}
    /// Whether a setting that changes the tween's length may still change: it raises for a
    /// tween that has begun or is placed in a sequence.
    void CheckLayoutChangeable(const char* setting) const;
    void CheckNotNested(const char* action) const;

    /// The configured ease applied to progress 0..1.
    float EaseAt(float t) const;
    /// Whether the ease is a straight line, which needs no evaluation at all.
    bool HasLinearEase() const noexcept;
    /// Moves the playhead to `target` seconds (loops included, delay excluded).
    void MoveTo(double target, Motion motion);
    /// Seconds played over all loops.
    double Total() const noexcept { return static_cast<double>(m_Cycle) * m_Duration + m_Position; }
    /// Raises a callback; false when the tween was killed or moved meanwhile.
    bool Raise(const TweenCallback& callback, uint32_t move);
    /// Kills without the checks of a user call: raises `onKill` and releases.
    void KillNow();
    /// The rewind of a sequence's content: start values shown, not complete.
    void ResetToStart();

    void OnDestroyObject() override;

    double m_Duration = 0.0; ///< Seconds of one loop (the speed, for a speed-based tween).
    int m_Loops = 1;
    LoopType m_LoopType = LoopType::Restart;
    bool m_Relative = false;
    bool m_SpeedBased = false;
    bool m_Snapping = false;
    bool m_Started = false;
    uint32_t m_Moves = 0; ///< Counts moves, so that a move sees a move made by its callbacks.

private:
    friend class Tweens;
    friend class Sequence;

    /// One frame of the tween stage: `deltaTime` is scaled or real, as the tween follows.
    void Advance(float deltaTime);
    void ClearCallbacks() noexcept;

    // What a frame reads comes first.
    double m_Position = 0.0; ///< Seconds into the current loop.
    int m_Cycle = 0;         ///< The loop being played (the last one once complete).
    float m_Delay = 0.0f;
    float m_ElapsedDelay = 0.0f;
    float m_TimeScale = 1.0f;
    Ease m_Ease;
    float m_Overshoot;
    float m_Period = 0.0f;
    bool m_Active = true;
    bool m_Playing;
    bool m_Complete = false;
    bool m_StartRaised = false;
    bool m_AutoKill;
    bool m_Independent = false;
    bool m_HasTarget = false;
    bool m_HasIntId = false;
    Handle<Object> m_Target;
    Sequence* m_Parent = nullptr; ///< The sequence that holds it (and keeps it alive).
    std::unique_ptr<AnimationCurve> m_Curve;
    std::unique_ptr<Callback<float(float)>> m_EaseFunction;
    int m_Slot = -1; ///< Its place in the list of playing tweens, if there.
    int m_IntId = 0;
    std::string m_TextId;

public:
    // Declared last, so that the state that every frame reads comes first in memory.
    TweenCallback onUpdate;
    TweenCallback onStepComplete;
    TweenCallback onStart;
    TweenCallback onComplete;
    TweenCallback onKill;
};

} // namespace Vantor
