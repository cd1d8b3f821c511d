#pragma once

#include "engine/tween/Tween.h"

namespace Vantor {

class TweenValue;

/// A tween of one value from a start to an end: a number, a vector, a rotation, a colour, a text
/// typed in, or a point moving along a path. The start is read from the value when the tween
/// begins (after its delay), unless it was given. A tween of no length completes at its first
/// step. A getter or setter that fails is logged and ends the tween; inside a sequence, the
/// tween stops writing and the sequence plays on.
class Tweener final : public Tween {
public:
    static void Describe(TypeBuilder<Tweener>& type);

    ~Tweener() override;

    Tween* SetRelative(bool relative = true) override;
    Tween* SetSpeedBased(bool speedBased = true) override;
    Tween* SetSnapping(bool snapping = true) override;
    /// `InvalidOperationError` once the tween has begun.
    Tween* From(bool relative = false) override;

    /// A new end value, and the tween starts over (playing or paused as it was). With
    /// `snapStartValue` it starts from the current value. A relative tween that has not begun
    /// keeps the new end relative. `ArgumentError` for a value of another kind than the tween's
    /// (numbers of any kind convert to each other).
    template <class T>
    Tweener* ChangeEndValue(const T& value, bool snapStartValue = false) {
        Change(&ValueTypeOf<T>(), nullptr, &value, snapStartValue);
        return this;
    }
    /// A new start value, and the tween starts over.
    template <class T>
    Tweener* ChangeStartValue(const T& value) {
        Change(&ValueTypeOf<T>(), &value, nullptr, false);
        return this;
    }
    template <class T>
    Tweener* ChangeValues(const T& start, const T& end) {
        Change(&ValueTypeOf<T>(), &start, &end, false);
        return this;
    }

    /// The kind of value tweened, as a message would name it: "float", "Vector3"...
    const char* ValueKind() const;

private:
    friend class Tweens;

    Tweener(Ref<TweenValue> value, float duration);

    bool Begin() override;
    void Show(int fromCycle, double fromPosition, int cycle, double position,
              Motion motion) override;
    void ShowStart() override;
    void ReleaseHeld() noexcept override;

    void Change(const ValueType* type, const void* start, const void* end, bool snapStart);
    /// Writes the value at the given progress of a cycle; a failing accessor ends the tween.
    void Apply(float progress, int cycle);
    /// A value accessor failed: a tween on its own is killed, one in a sequence stops writing.
    void Fail(const std::exception& error);

    Ref<TweenValue> m_Value;
    double m_Given; ///< The duration as given: seconds, or the speed of a speed-based tween.
    bool m_StartFixed = false;
    bool m_From = false;
    bool m_Broken = false;
};

} // namespace Vantor
