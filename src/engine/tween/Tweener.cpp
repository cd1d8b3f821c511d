/*
 * Plays one animated value on top of Tween: it turns a cycle and a position into eased progress
 * and has the value write itself. Begin settles the ends in a fixed order (capture, relative
 * offset, speed-based duration); Show and ShowStart then write through Apply. From and Change can
 * set the start earlier, and m_StartFixed tells Begin to leave it alone. A failed accessor or a
 * dead target kills a tween on its own, while one inside a sequence only sets m_Broken and stops
 * writing.
 */
#include "engine/tween/Tweener.h"

#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"
#include "engine/reflect/Registry.h"
#include "engine/tween/TweenValue.h"

namespace Vantor {

namespace {

/// The three ways of changing values, for one value type.
template <class T>
void DescribeChanges(TypeBuilder<Tweener>& type) {
    // Defaults belongs to the method registered just before it, here ChangeEndValue with its
    // snapStartValue.
    type.Method("ChangeEndValue", &Tweener::ChangeEndValue<T>, Script)
        .Defaults(false)
        .Method("ChangeStartValue", &Tweener::ChangeStartValue<T>, Script)
        .Method("ChangeValues", &Tweener::ChangeValues<T>, Script);
}

} // namespace

void Tweener::Describe(TypeBuilder<Tweener>& type) {
    type.Base<Tween>();
    // Scripts' numbers arrive as doubles and convert to the tween's own kind of number.
    DescribeChanges<double>(type);
    DescribeChanges<Vector2>(type);
    DescribeChanges<Vector3>(type);
    DescribeChanges<Vector4>(type);
    DescribeChanges<Quaternion>(type);
    DescribeChanges<Color>(type);
    DescribeChanges<std::string>(type);
    type.Property("valueKind", &Tweener::ValueKind, Script);
}

Tweener::Tweener(Ref<TweenValue> value, float duration)
    : m_Value(std::move(value))
    , m_Given(duration) {
    if (!std::isfinite(duration) || duration < 0.0f) {
        throw ArgumentError(
            Format("a duration of {} is not a finite number of seconds, 0 or more", duration));
    }
    // SetSpeedBased may replace m_Duration; m_Given keeps the number as passed, so it can be put
    // back.
    m_Duration = duration;
}

// Defined here, where TweenValue is complete; the header only declares it, and the Ref member has
// to release it.
Tweener::~Tweener() = default;

const char* Tweener::ValueKind() const {
    return m_Value->Kind();
}

Tween* Tweener::SetRelative(bool relative) {
    if (IsActive() && !m_Started) {
        m_Relative = relative;
    }
    return this;
}

Tween* Tweener::SetSpeedBased(bool speedBased) {
    if (IsActive() && !m_Started) {
        CheckLayoutChangeable("speed");
        m_SpeedBased = speedBased;
        // A speed-based tween learns its duration from the distance when it begins.
        m_Duration = speedBased ? 0.0 : m_Given;
    }
    return this;
}

Tween* Tweener::SetSnapping(bool snapping) {
    if (IsActive()) {
        m_Snapping = snapping;
    }
    return this;
}

Tween* Tweener::From(bool relative) {
    if (!IsActive()) {
        return this;
    }
    if (m_Started || m_From) {
        throw InvalidOperationError("From must be set before the tween begins, and only once");
    }
    if (!TargetsAlive()) {
        return this;
    }
    Ref<TweenValue> value = m_Value;
    value->Reverse(relative);
    // m_From keeps Begin from applying the relative offset again, and m_StartFixed keeps it from
    // capturing over the start that Reverse set.
    m_From = true;
    m_StartFixed = true;
    // The start shows at once, so that nothing flashes at the end value until the first step.
    value->Apply(EaseAt(0.0f), 0, m_Snapping);
    return this;
}

void Tweener::Change(const ValueType* type, const void* start, const void* end, bool snapStart) {
    if (!IsActive()) {
        return;
    }
    CheckNotNested("changed");
    // Holds the tween through the accessor calls below, which may drop the last outside reference.
    Ref<Tweener> keep(this);
    Ref<TweenValue> value = m_Value;
    for (auto [given, isEnd] : {std::pair{start, false}, std::pair{end, true}}) {
        if (given && !value->Change(isEnd, *type, given)) {
            throw ArgumentError(
                Format("the tween animates a {}, not a {}", value->Kind(), type->DisplayName()));
        }
    }
    if (snapStart) {
        value->Capture();
    }
    if (start || snapStart) {
        m_StartFixed = true;
    }
    if (m_Started) {
        if (m_SpeedBased) {
            float distance = value->Distance();
            // Distance 10 at speed 4 gives 2.5 seconds; speed 0 gives a length of 0 instead of a
            // division by zero.
            m_Duration = m_Given > 0.0 ? distance / m_Given : 0.0;
        }
        ResetToStart(); // It starts over, and plays on if it was playing.
    }
}

bool Tweener::Begin() {
    if (!TargetsAlive()) {
        if (IsNested()) {
            m_Broken = true;
        } else {
            KillNow();
        }
        return false;
    }
    Ref<TweenValue> value = m_Value;
    try {
        // The relative offset counts from the start, so the capture has to come first, and the
        // distance below needs both ends settled.
        if (!m_StartFixed) {
            value->Capture();
        }
        if (m_Relative && !m_From) {
            value->MakeRelative();
        }
    } catch (const std::exception& error) {
        Fail(error);
        return false;
    }
    if (m_SpeedBased) {
        m_Duration = m_Given > 0.0 ? value->Distance() / m_Given : 0.0;
    }
    m_Started = true;
    return true;
}

void Tweener::Show(int, double, int cycle, double position, Motion) {
    // A tween of no length has no fraction to compute: it shows its end once complete and its
    // start before that.
    double fraction = m_Duration > 0.0 ? position / m_Duration : (IsComplete() ? 1.0 : 0.0);
    float t = static_cast<float>(fraction);
    // Odd yoyo cycles run backwards: in cycle 1, position 0.5 of 2 seconds gives 0.25, turned into
    // 0.75 before the ease.
    if (m_LoopType == LoopType::Yoyo && cycle % 2 == 1) {
        t = 1.0f - t;
    }
    // Only incremental loops shift the value by whole changes; the other loop types pass 0.
    Apply(EaseAt(t), m_LoopType == LoopType::Incremental ? cycle : 0);
}

void Tweener::ShowStart() {
    Apply(EaseAt(0.0f), 0);
}

void Tweener::Apply(float progress, int cycle) {
    if (m_Broken || !IsActive()) {
        return;
    }
    if (!TargetsAlive()) {
        // Never touch what is gone: on its own the tween dies now, in a sequence it stops.
        if (IsNested()) {
            m_Broken = true;
        } else {
            KillNow();
        }
        return;
    }
    try {
        // The value lives as long as the tweener, which its caller keeps alive.
        m_Value->Apply(progress, cycle, m_Snapping);
    } catch (const std::exception& error) {
        Fail(error);
    }
}

void Tweener::Fail(const std::exception& error) {
    Log::WriteException(error, this);
    if (IsNested()) {
        m_Broken = true;
    } else {
        KillNow();
    }
}

void Tweener::ReleaseHeld() noexcept {
    // m_Value itself stays, so ValueKind still answers after the accessors are gone.
    m_Value->DropAccessors();
}

} // namespace Vantor
