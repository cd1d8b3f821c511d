/*
 * Holds the settings, controls and clock that tweens and sequences share. Advance takes a frame's
 * time, uses up the delay and passes the rest to MoveTo, which turns a total time into a cycle and
 * a position, has the derived class display it through Show, and then raises the callbacks. Goto
 * and Complete reach MoveTo as seeks, while Rewind and Restart go through ResetToStart. Callbacks
 * may kill or move the tween at any point, so each move takes a new number from m_Moves and gives
 * up once that number is out of date. Most setters ignore a killed tween and return it, so chained
 * calls still work.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Log.h"
#include "engine/reflect/Registry.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace Vantor {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

void CheckFinite(float value, const char* what) {
    if (!std::isfinite(value)) {
        throw ArgumentError(Format("the {} must be a finite number", what));
    }
}

} // namespace

void Tween::Describe(TypeBuilder<Tween>& type) {
    using Self = Tween;
    type.Base<Object>()
        .Abstract()
        .Field("onStart", &Self::onStart, Script)
        .Field("onUpdate", &Self::onUpdate, Script)
        .Field("onStepComplete", &Self::onStepComplete, Script)
        .Field("onComplete", &Self::onComplete, Script)
        .Field("onKill", &Self::onKill, Script)
        .Method("SetId", static_cast<Tween* (Self::*)(int)>(&Self::SetId), Script)
        .Method("SetId", static_cast<Tween* (Self::*)(std::string)>(&Self::SetId), Script)
        .Method("SetTarget", &Self::SetTarget, Script)
        .Method("SetDelay", &Self::SetDelay, Script)
        .Method("SetLoops", &Self::SetLoops, Script)
        .Defaults(LoopType::Restart)
        .Method("SetEase", static_cast<Tween* (Self::*)(Ease)>(&Self::SetEase), Script)
        .Method("SetEase", static_cast<Tween* (Self::*)(Ease, float)>(&Self::SetEase), Script)
        .Method("SetEase", static_cast<Tween* (Self::*)(Ease, float, float)>(&Self::SetEase),
                Script)
        .Method("SetEase", static_cast<Tween* (Self::*)(Callback<float(float)>)>(&Self::SetEase),
                Script)
        .Method("SetAutoKill", &Self::SetAutoKill, Script)
        .Defaults(true)
        .Method("SetUpdate", &Self::SetUpdate, Script)
        .Method("SetRelative", &Self::SetRelative, Script)
        .Defaults(true)
        .Method("SetSpeedBased", &Self::SetSpeedBased, Script)
        .Defaults(true)
        .Method("SetSnapping", &Self::SetSnapping, Script)
        .Defaults(true)
        .Method("From", &Self::From, Script)
        .Defaults(false)
        .Method("OnStart", &Self::OnStart, Script)
        .Method("OnUpdate", &Self::OnUpdate, Script)
        .Method("OnStepComplete", &Self::OnStepComplete, Script)
        .Method("OnComplete", &Self::OnComplete, Script)
        .Method("OnKill", &Self::OnKill, Script)
        .Method("Play", &Self::Play, Script)
        .Method("Pause", &Self::Pause, Script)
        .Method("TogglePause", &Self::TogglePause, Script)
        .Method("Restart", &Self::Restart, Script)
        .Defaults(true)
        .Method("Rewind", &Self::Rewind, Script)
        .Defaults(true)
        .Method("Complete", &Self::Complete, Script)
        .Method("Kill", &Self::Kill, Script)
        .Defaults(false)
        .Method("Goto", &Self::Goto, Script)
        .Defaults(false)
        .Method("IsActive", &Self::IsActive, Script)
        .Method("IsPlaying", &Self::IsPlaying, Script)
        .Method("IsComplete", &Self::IsComplete, Script)
        .Method("IsStarted", &Self::IsStarted, Script)
        .Method("IsNested", &Self::IsNested, Script)
        .Method("Elapsed", &Self::Elapsed, Script)
        .Defaults(true)
        .Method("ElapsedPercentage", &Self::ElapsedPercentage, Script)
        .Defaults(true)
        .Method("Duration", &Self::Duration, Script)
        .Defaults(true)
        .Method("CompletedLoops", &Self::CompletedLoops, Script)
        .Method("Loops", &Self::Loops, Script)
        .Method("Delay", &Self::Delay, Script)
        .Method("ElapsedDelay", &Self::ElapsedDelay, Script)
        .Property("id", &Self::id, Script)
        .Property("intId", &Self::intId, Script)
        .Property("target", &Self::target, Script)
        .Property("timeScale", &Self::timeScale, &Self::SetTimeScale, Script);
}

// The defaults are copied now, so changing them later leaves this tween alone. The exception is an
// ease of Unset, which EaseAt looks up again at each call.
Tween::Tween()
    : m_Ease(Tweens::defaultEase)
    , m_Overshoot(Easing::kDefaultOvershoot)
    , m_Playing(Tweens::defaultAutoPlay)
    , m_AutoKill(Tweens::defaultAutoKill) {
    m_LoopType = Tweens::defaultLoopType;
}

Tween::~Tween() = default;

// --- Settings ------------------------------------------------------------------------------------

Tween* Tween::SetId(std::string id) {
    if (m_Active) {
        m_TextId = std::move(id);
    }
    return this;
}

Tween* Tween::SetId(int id) {
    if (m_Active) {
        m_IntId = id;
        // Keeps 0 usable as an id, distinct from having no id.
        m_HasIntId = true;
    }
    return this;
}

Tween* Tween::SetTarget(Object* target) {
    if (m_Active) {
        m_Target = target;
        // Remembers that a target was given, so that TargetsAlive can tell one that is gone from
        // none at all.
        m_HasTarget = target != nullptr;
    }
    return this;
}

Tween* Tween::SetDelay(float seconds) {
    if (m_Active) {
        CheckFinite(seconds, "delay");
        // Sequence::Insert has already turned the delay into a gap and the loops into part of the
        // item's length, so a change here would not reach the layout.
        CheckLayoutChangeable("delay");
        m_Delay = seconds > 0.0f ? seconds : 0.0f;
    }
    return this;
}

Tween* Tween::SetLoops(int loops, LoopType type) {
    if (m_Active) {
        if (loops < -1) {
            throw ArgumentError(Format("{} loops: give a count, or -1 to loop for ever", loops));
        }
        CheckLayoutChangeable("loops");
        // m_Loops is thus -1 or at least 1, and duration times loops is 0 only for a tween without
        // duration.
        m_Loops = loops == 0 ? 1 : loops;
        m_LoopType = type;
    }
    return this;
}

Tween* Tween::SetEase(Ease ease) {
    return SetEase(ease, Easing::kDefaultOvershoot, 0.0f);
}

Tween* Tween::SetEase(Ease ease, float overshoot) {
    return SetEase(ease, overshoot, 0.0f);
}

Tween* Tween::SetEase(Ease ease, float amplitude, float period) {
    if (m_Active) {
        m_Ease = ease;
        m_Overshoot = amplitude;
        m_Period = period;
        // One source of ease at a time: a function or curve left over here would be taken by
        // EaseAt before m_Ease.
        m_Curve.reset();
        m_EaseFunction.reset();
    }
    return this;
}

Tween* Tween::SetEase(const AnimationCurve& curve) {
    if (m_Active) {
        m_Curve = std::make_unique<AnimationCurve>(curve);
        m_EaseFunction.reset();
    }
    return this;
}

Tween* Tween::SetEase(Callback<float(float)> ease) {
    if (m_Active) {
        // An empty callback clears both the function and the curve, which leaves m_Ease in force.
        m_EaseFunction.reset();
        if (ease || ease.GetScriptFunction()) {
            m_EaseFunction = std::make_unique<Callback<float(float)>>(std::move(ease));
        }
        m_Curve.reset();
    }
    return this;
}

Tween* Tween::SetAutoKill(bool autoKill) {
    if (m_Active) {
        m_AutoKill = autoKill;
    }
    return this;
}

Tween* Tween::SetUpdate(bool independentUpdate) {
    if (m_Active) {
        m_Independent = independentUpdate;
    }
    return this;
}

Tween* Tween::SetRelative(bool) {
    // Does nothing here, like the three settings below. A Sequence uses these versions, so they
    // can stand in a chain of calls on it without effect.
    return this;
}

Tween* Tween::SetSpeedBased(bool) {
    return this;
}

Tween* Tween::SetSnapping(bool) {
    return this;
}

Tween* Tween::From(bool) {
    return this;
}

Tween* Tween::OnStart(TweenCallback callback) {
    // Replaces any earlier callback. A killed tween takes none, since KillNow has already cleared
    // them and would not do so again.
    if (m_Active) {
        onStart = std::move(callback);
    }
    return this;
}

Tween* Tween::OnUpdate(TweenCallback callback) {
    if (m_Active) {
        onUpdate = std::move(callback);
    }
    return this;
}

Tween* Tween::OnStepComplete(TweenCallback callback) {
    if (m_Active) {
        onStepComplete = std::move(callback);
    }
    return this;
}

Tween* Tween::OnComplete(TweenCallback callback) {
    if (m_Active) {
        onComplete = std::move(callback);
    }
    return this;
}

Tween* Tween::OnKill(TweenCallback callback) {
    if (m_Active) {
        onKill = std::move(callback);
    }
    return this;
}

void Tween::SetTimeScale(float scale) {
    // Checked and stored for a killed tween too, unlike the setters above. A scale of 0 holds the
    // tween in place and also stops its delay.
    if (!std::isfinite(scale) || scale < 0.0f) {
        throw ArgumentError(
            Format("a time scale of {} is not a finite number of 0 or more", scale));
    }
    m_TimeScale = scale;
}

void Tween::CheckLayoutChangeable(const char* setting) const {
    if (m_Parent) {
        throw InvalidOperationError(Format(
            "the {} of a tween inside a sequence is part of the sequence's layout", setting));
    }
}

void Tween::CheckNotNested(const char* action) const {
    if (m_Parent) {
        throw InvalidOperationError(Format(
            "a tween inside a sequence cannot be {} on its own: its sequence plays it", action));
    }
}

// --- Control -------------------------------------------------------------------------------------

void Tween::Play() {
    if (!m_Active) {
        return;
    }
    CheckNotNested("played");
    // A complete tween stays stopped; Restart, or Goto to an earlier time, sets it going again.
    if (!m_Complete) {
        m_Playing = true;
    }
}

void Tween::Pause() {
    if (!m_Active) {
        return;
    }
    CheckNotNested("paused");
    m_Playing = false;
}

void Tween::TogglePause() {
    if (m_Playing) {
        Pause();
    } else {
        Play();
    }
}

void Tween::Restart(bool includeDelay) {
    if (!m_Active) {
        return;
    }
    CheckNotNested("restarted");
    // Showing the start can run outside code that drops the last reference; this one keeps the
    // tween alive until m_Active has been read.
    Ref<Tween> keep(this);
    Rewind(includeDelay);
    if (m_Active) {
        m_Playing = true;
    }
}

void Tween::Rewind(bool includeDelay) {
    if (!m_Active) {
        return;
    }
    CheckNotNested("rewound");
    Ref<Tween> keep(this);
    m_Playing = false;
    if (includeDelay) {
        m_ElapsedDelay = 0.0f;
    }
    ResetToStart();
}

void Tween::Complete() {
    // An endless tween has no end to go to and is left as it is.
    if (!m_Active || m_Complete || m_Loops < 0) {
        return;
    }
    CheckNotNested("completed");
    Ref<Tween> keep(this);
    m_ElapsedDelay = m_Delay;
    // Infinity lies past any finite length, so MoveTo lands on the end of the last loop. A seek
    // raises OnUpdate and OnComplete, but not OnStart or OnStepComplete.
    MoveTo(kInfinity, Motion::Seek);
}

void Tween::Kill(bool complete) {
    if (!m_Active) {
        return;
    }
    CheckNotNested("killed");
    Ref<Tween> keep(this);
    if (complete) {
        // This may already kill the tween through auto-kill, and KillNow then returns at once.
        Complete();
    }
    KillNow();
}

void Tween::Goto(float position, bool andPlay) {
    if (!m_Active) {
        return;
    }
    CheckNotNested("moved");
    CheckFinite(position, "position");
    Ref<Tween> keep(this);
    m_ElapsedDelay = m_Delay;
    MoveTo(position, Motion::Seek);
    if (m_Active) {
        // A position at or past the end completes the tween, which then stays stopped even if
        // asked to play.
        m_Playing = andPlay && !m_Complete;
    }
}

void Tween::KillNow() {
    if (!m_Active) {
        return;
    }
    Ref<Tween> keep(this);
    // Cleared before any outside code runs, so a second kill from there returns at once. The
    // raised m_Moves tells a MoveTo still on the stack to stop.
    m_Active = false;
    m_Playing = false;
    ++m_Moves;
    Tweens::Detach(*this);
    ReleaseHeld();
    // Moved out so that it survives ClearCallbacks and runs last, when the tween is already
    // detached.
    TweenCallback killed = std::move(onKill);
    ClearCallbacks();
    if (killed) {
        // Sequence::ReleaseHeld is noexcept and calls this for its tweens, so an exception that
        // got out there would end the program.
        try {
            killed();
        } catch (const std::exception& error) {
            Log::WriteException(error, this);
        }
    }
}

void Tween::ClearCallbacks() noexcept {
    onStart = nullptr;
    onUpdate = nullptr;
    onStepComplete = nullptr;
    onComplete = nullptr;
    onKill = nullptr;
    m_EaseFunction.reset();
}

void Tween::OnDestroyObject() {
    // Kill would throw for a tween inside a sequence.
    KillNow();
}

// --- State ---------------------------------------------------------------------------------------

float Tween::Elapsed(bool includeLoops) const noexcept {
    return static_cast<float>(includeLoops ? Total() : m_Position);
}

float Tween::Duration(bool includeLoops) const noexcept {
    if (!includeLoops) {
        return static_cast<float>(m_Duration);
    }
    if (m_Loops < 0) {
        return std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(m_Duration * m_Loops);
}

float Tween::ElapsedPercentage(bool includeLoops) const noexcept {
    if (m_Complete) {
        return 1.0f;
    }
    double duration = includeLoops ? (m_Loops < 0 ? kInfinity : m_Duration * m_Loops) : m_Duration;
    // An endless or zero-length tween has no fraction to give. Otherwise, 2.5 s into 4 loops of 2
    // s is 0.3125 with loops and 0.25 without.
    if (!(duration > 0.0) || std::isinf(duration)) {
        return 0.0f;
    }
    return static_cast<float>((includeLoops ? Total() : m_Position) / duration);
}

int Tween::CompletedLoops() const noexcept {
    if (m_Complete) {
        // m_Cycle stops at the last loop, 2 for 3 loops, so a complete tween must give the count
        // itself. An endless tween completes only when it has no duration, and counts 1.
        return m_Loops < 0 ? 1 : m_Loops;
    }
    return m_Cycle;
}

std::optional<int> Tween::intId() const noexcept {
    if (m_HasIntId) {
        return m_IntId;
    }
    return std::nullopt;
}

bool Tween::TargetsAlive() const noexcept {
    return !m_HasTarget || static_cast<bool>(m_Target);
}

// --- Moving --------------------------------------------------------------------------------------

float Tween::EaseAt(float t) const {
    if (m_EaseFunction) {
        Callback<float(float)> ease = *m_EaseFunction; // It may clear itself.
        try {
            return ease(t);
        } catch (const std::exception& error) {
            Log::WriteException(error, this);
            // A failed ease falls back on linear progress, so the tween still arrives.
            return t;
        }
    }
    if (m_Curve && m_Curve->length() > 0) {
        // The key range is stretched over the whole tween: with keys from 1 to 3, t = 0.5 reads
        // the curve at 2.
        float first = m_Curve->keys().front().time;
        float last = m_Curve->keys().back().time;
        return m_Curve->Evaluate(first + (last - first) * t);
    }
    return Easing::Evaluate(m_Ease == Ease::Unset ? Tweens::defaultEase : m_Ease, t, m_Overshoot,
                            m_Period);
}

bool Tween::HasLinearEase() const noexcept {
    Ease ease = m_Ease == Ease::Unset ? Tweens::defaultEase : m_Ease;
    return !m_EaseFunction && !m_Curve && (ease == Ease::Linear || ease == Ease::Unset);
}

bool Tween::Raise(const TweenCallback& callback, uint32_t move) {
    if (callback) {
        TweenCallback call = callback; // The callback may replace or clear itself.
        try {
            call();
        } catch (const std::exception& error) {
            Log::WriteException(error, this);
        }
    }
    // False when the callback killed or moved the tween: the caller's cycle and position are then
    // out of date, and it must return without doing more.
    return m_Active && move == m_Moves;
}

void Tween::Advance(float deltaTime) {
    if (!m_Active) {
        return;
    }
    // Tested before m_Playing, so that a paused tween goes with its target too.
    if (!TargetsAlive()) {
        KillNow();
        return;
    }
    if (!m_Playing) {
        return;
    }
    double step = static_cast<double>(deltaTime) * m_TimeScale;
    if (m_ElapsedDelay < m_Delay) {
        m_ElapsedDelay += static_cast<float>(step);
        if (m_ElapsedDelay < m_Delay) {
            return;
        }
        // Time left over from the delay goes into the tween: 0.4 into a 0.5 s delay, a step of
        // 0.25 gives 0.65 and moves the tween by 0.15.
        step = static_cast<double>(m_ElapsedDelay) - m_Delay;
        m_ElapsedDelay = m_Delay;
    }
    MoveTo(Total() + step, Motion::Step);
}

void Tween::MoveTo(double target, Motion motion) {
    if (!m_Active) {
        return;
    }
    Ref<Tween> keep(this);
    // Begin waits for the first move, which Advance makes only once the delay is over.
    if (!m_Started && (!Begin() || !m_Active)) {
        return;
    }
    uint32_t move = ++m_Moves;
    // OnStart belongs to the first step; a seek made earlier does not raise it.
    if (motion == Motion::Step && !m_StartRaised) {
        m_StartRaised = true;
        if (!Raise(onStart, move)) {
            return;
        }
    }

    double full = m_Loops < 0 ? kInfinity : m_Duration * m_Loops;
    if (!(target > 0.0)) {
        target = 0.0; // NaN too.
    }
    const int fromCycle = m_Cycle;
    const double fromPosition = m_Position;
    const double fromTotal = Total();
    const int fromCompleted = CompletedLoops();
    const bool wasComplete = m_Complete;

    // Tested first because the last branch divides by m_Duration.
    if (m_Duration <= 0.0) {
        // A tween without length completes at once, whatever it is asked.
        m_Cycle = m_Loops > 0 ? m_Loops - 1 : 0;
        m_Position = 0.0;
        m_Complete = true;
    } else if (target >= full) {
        // The end is the last loop at full length, not the start of another: 3 loops of 2 s end at
        // cycle 2, position 2.
        m_Cycle = m_Loops - 1;
        m_Position = m_Duration;
        m_Complete = true;
    } else {
        double cycleStart = static_cast<double>(m_Cycle) * m_Duration;
        if (target >= cycleStart && target < cycleStart + m_Duration) {
            m_Position = target - cycleStart; // Within the same cycle: most steps.
        } else {
            // A target of 5 in 2 s cycles gives cycle 2, position 1. The cap keeps the cast within
            // int when an endless tween is sent very far.
            double cycles = std::floor(target / m_Duration);
            m_Cycle = static_cast<int>(std::min(cycles, 2.0e9));
            m_Position = target - static_cast<double>(m_Cycle) * m_Duration;
        }
        if (m_Position >= m_Duration) { // Rounding at a cycle's end.
            m_Position = 0.0;
            ++m_Cycle;
        }
        m_Complete = false;
    }
    if (m_Complete && !wasComplete) {
        // Done before the callbacks, so that a Restart from OnComplete is not undone.
        m_Playing = false;
    }

    Show(fromCycle, fromPosition, m_Cycle, m_Position, motion);
    if (!m_Active || move != m_Moves) {
        return;
    }
    if (motion != Motion::Silent && !Raise(onUpdate, move)) {
        return;
    }
    // A long step can finish several loops: 1.2 s from the start in 0.5 s cycles raises the
    // callback twice. A step backward raises none.
    if (motion == Motion::Step && Total() >= fromTotal) {
        for (int i = CompletedLoops() - fromCompleted; i > 0; --i) {
            if (!Raise(onStepComplete, move)) {
                return;
            }
        }
    }
    if (m_Complete && !wasComplete) {
        if (motion != Motion::Silent && !Raise(onComplete, move)) {
            return;
        }
        // Not reached when OnComplete restarted the tween, as Raise then returned false. A tween
        // in a sequence is kept, since the sequence may play it again.
        if (m_AutoKill && m_Parent == nullptr) {
            KillNow();
        }
    }
}

// Raises none of the tween's callbacks. m_Started and m_StartRaised are left as they are, so a
// tween that has begun does not begin again or repeat OnStart; one that has not has no start to
// show.
void Tween::ResetToStart() {
    m_Cycle = 0;
    m_Position = 0.0;
    m_Complete = false;
    ++m_Moves;
    if (m_Started) {
        ShowStart();
    }
}

} // namespace Vantor
