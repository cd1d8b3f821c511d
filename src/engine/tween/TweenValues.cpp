/*
 * Supplies the values that tweens animate: one class template works through a getter and a setter
 * for numbers, vectors, rotations and colours, and a second class types one text over another. A
 * value gets its start from Capture, Reverse or Change; MakeRelative can then turn the end into an
 * offset from that start, and Apply computes the value in between and hands it to the setter.
 * DropAccessors can be reached from inside a running callback, so both classes protect the
 * callback they are calling.
 */
#include "engine/tween/TweenValues.h"

#include <cmath>
#include <type_traits>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Text.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

namespace Vantor {

double RoundHalfEven(double value) noexcept {
    double rounded = std::round(value);
    if (std::fabs(value - std::trunc(value)) == 0.5) {
        rounded = 2.0 * std::round(value * 0.5);
    }
    return rounded;
}

// A kind that does not override this makes Tweener::From raise an error that names the kind.
void TweenValue::Reverse(bool) {
    throw NotSupportedError(Format("a tween of a {} cannot be played from its end", Kind()));
}

// The default accepts no new value, which Tweener::Change reports as an ArgumentError.
bool TweenValue::Change(bool, const ValueType&, const void*) {
    return false;
}

namespace {

// --- Arithmetic per value kind -------------------------------------------------------------------

template <class T>
constexpr bool kIsNumber =
    std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, int>;

float Snap(float value) noexcept {
    return Mathf::Round(value);
}
double Snap(double value) noexcept {
    return RoundHalfEven(value);
}
Vector2 Snap(Vector2 value) noexcept {
    return {Mathf::Round(value.x), Mathf::Round(value.y)};
}
Vector3 Snap(Vector3 value) noexcept {
    return {Mathf::Round(value.x), Mathf::Round(value.y), Mathf::Round(value.z)};
}
Vector4 Snap(Vector4 value) noexcept {
    return {Mathf::Round(value.x), Mathf::Round(value.y), Mathf::Round(value.z),
            Mathf::Round(value.w)};
}
Color Snap(Color value) noexcept {
    return value; // Channels are fractions; whole numbers mean nothing for them.
}

float Length(float value) noexcept {
    return std::fabs(value);
}
float Length(double value) noexcept {
    return static_cast<float>(std::fabs(value));
}
float Length(Vector2 value) noexcept {
    return value.magnitude();
}
float Length(Vector3 value) noexcept {
    return value.magnitude();
}
float Length(Vector4 value) noexcept {
    return value.magnitude();
}
float Length(Color value) noexcept {
    return static_cast<Vector4>(value).magnitude();
}

template <class T>
const char* KindName() {
    if constexpr (std::is_same_v<T, float>) {
        return "float";
    } else if constexpr (std::is_same_v<T, double>) {
        return "double";
    } else if constexpr (std::is_same_v<T, int>) {
        return "int";
    } else if constexpr (std::is_same_v<T, Vector2>) {
        return "Vector2";
    } else if constexpr (std::is_same_v<T, Vector3>) {
        return "Vector3";
    } else if constexpr (std::is_same_v<T, Vector4>) {
        return "Vector4";
    } else if constexpr (std::is_same_v<T, Quaternion>) {
        return "Quaternion";
    } else {
        return "Color";
    }
}

/// Reads a value of `type` as a `T`; numbers of any kind convert to each other.
template <class T>
bool Convert(const ValueType& type, const void* value, T& out) {
    // Types are told apart by the address of their descriptor, so ValueTypeOf has to return the
    // same object each time for one type.
    if (&type == &ValueTypeOf<T>()) {
        out = *static_cast<const T*>(value);
        return true;
    }
    // Numbers pass through double, which holds each int and float exactly, before they become a T.
    // On failure out stays untouched.
    if constexpr (kIsNumber<T>) {
        double number;
        if (&type == &ValueTypeOf<double>()) {
            number = *static_cast<const double*>(value);
        } else if (&type == &ValueTypeOf<float>()) {
            number = *static_cast<const float*>(value);
        } else if (&type == &ValueTypeOf<int>()) {
            number = *static_cast<const int*>(value);
        } else {
            return false;
        }
        // A script's 2.5 given to an int tween becomes 2 and 3.5 becomes 4, the same rounding that
        // the int tween uses while it plays.
        if constexpr (std::is_same_v<T, int>) {
            out = Mathf::FloatToInt(RoundHalfEven(number));
        } else {
            out = static_cast<T>(number);
        }
        return true;
    }
    return false;
}

// --- A value through a getter and a setter -------------------------------------------------------

template <class T>
class AccessorValue final : public TweenValue {
public:
    AccessorValue(Callback<T()> getter, Callback<void(T)> setter, const T& end)
        : m_Getter(std::move(getter))
        , m_Setter(std::move(setter))
        , m_End(end) {}

    // Calls a copy of the getter, because the getter may kill the tween and so clear m_Getter
    // while it is still running.
    void Capture() override { m_Start = Callback<T()>(m_Getter)(); }

    // Needs the start to be in place, and moves the end each time it runs: start 5 and end 2 give
    // end 7, and a second call would give 12.
    void MakeRelative() override {
        if constexpr (std::is_same_v<T, Quaternion>) {
            m_End = m_Start * m_End;
        } else {
            m_End = Add(m_Start, m_End);
        }
    }

    // The new start must be worked out before m_End is overwritten. With a current value of 5 and
    // an end of 2, relative gives start 7 and end 5; otherwise start 2 and end 5.
    void Reverse(bool relative) override {
        T current = Callback<T()>(m_Getter)();
        if constexpr (std::is_same_v<T, Quaternion>) {
            m_Start = relative ? current * m_End : m_End;
        } else {
            m_Start = relative ? Add(current, m_End) : m_End;
        }
        m_End = current;
    }

    void Apply(float progress, int loops, bool snapping) override {
        T value = At(progress, loops, snapping);
        // The setter may kill the tween, which drops the setter: only once it has returned.
        Writing writing(*this);
        m_Setter(value);
    }

    float Distance() const override {
        if constexpr (std::is_same_v<T, Quaternion>) {
            return Quaternion::Angle(m_Start, m_End);
        } else if constexpr (std::is_same_v<T, int>) {
            // Subtracting as double avoids int overflow when the ends lie far apart, such as
            // -2000000000 and 2000000000.
            return static_cast<float>(std::fabs(static_cast<double>(m_End) - m_Start));
        } else {
            return Length(m_End - m_Start);
        }
    }

    bool Change(bool end, const ValueType& type, const void* value) override {
        return Convert(type, value, end ? m_End : m_Start);
    }

    const char* Kind() const override { return KindName<T>(); }

    // During a write the request is only noted, and Writing carries it out later; clearing
    // m_Setter at once would destroy the callback in the middle of its own call.
    void DropAccessors() noexcept override {
        if (m_Writing) {
            m_DropWhenWritten = true;
            return;
        }
        m_Getter = nullptr;
        m_Setter = nullptr;
    }

private:
    /// Marks a write in progress, and drops the accessors after it when that was asked meanwhile.
    struct Writing {
        explicit Writing(AccessorValue& value) : value(value) { value.m_Writing = true; }
        // Runs when the setter throws, too. m_Writing has to be cleared first, or DropAccessors
        // would only postpone itself again.
        ~Writing() {
            value.m_Writing = false;
            if (value.m_DropWhenWritten) {
                value.m_DropWhenWritten = false;
                value.DropAccessors();
            }
        }
        AccessorValue& value;
    };

    static T Add(const T& a, const T& b) {
        if constexpr (std::is_same_v<T, int>) {
            // Unsigned addition wraps, where signed overflow would be undefined behaviour: INT_MAX
            // plus 1 gives INT_MIN.
            return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
        } else {
            return a + b;
        }
    }

    // Progress is not clamped, so an ease that overshoots carries the value past its end.
    T At(float progress, int loops, bool snapping) const {
        if constexpr (std::is_same_v<T, Quaternion>) {
            (void)loops;
            (void)snapping;
            return Quaternion::SlerpUnclamped(m_Start, m_End, progress);
        } else if constexpr (std::is_same_v<T, int>) {
            (void)snapping;
            // From 0 to 10 with loops 2 and progress 0.25, the value is 10 * 2.25 = 22.5, rounded
            // to 22. The result is whole in any case, so snapping changes nothing.
            double change = static_cast<double>(m_End) - m_Start;
            double value = m_Start + change * (static_cast<double>(loops) + progress);
            return Mathf::FloatToInt(RoundHalfEven(value));
        } else if constexpr (std::is_same_v<T, double>) {
            double change = m_End - m_Start;
            double value = m_Start + change * (static_cast<double>(loops) + progress);
            return snapping ? Snap(value) : value;
        } else {
            T change = m_End - m_Start;
            T value = m_Start + change * (static_cast<float>(loops) + progress);
            return snapping ? Snap(value) : value;
        }
    }

    Callback<T()> m_Getter;
    Callback<void(T)> m_Setter;
    T m_Start{};
    T m_End{};
    bool m_Writing = false;
    bool m_DropWhenWritten = false;
};

// --- A text typed in -----------------------------------------------------------------------------

/// The start text gives way to the end text one code point at a time, from the front.
class TextValue final : public TweenValue {
public:
    TextValue(Callback<std::string()> getter, Callback<void(const std::string&)> setter,
              std::string end)
        : m_Getter(std::move(getter))
        , m_Setter(std::move(setter))
        , m_End(std::move(end)) {
        // Each change of a text has to rebuild its table of breaks, or Apply would cut at stale
        // offsets.
        m_EndBreaks = Breaks(m_End);
    }

    void Capture() override {
        m_Start = Callback<std::string()>(m_Getter)();
        m_StartBreaks = Breaks(m_Start);
    }

    void MakeRelative() override {
        m_End = m_Start + m_End;
        m_EndBreaks = Breaks(m_End);
    }

    void Reverse(bool relative) override {
        std::string current = Callback<std::string()>(m_Getter)();
        m_Start = relative ? current + m_End : m_End;
        m_End = std::move(current);
        m_StartBreaks = Breaks(m_Start);
        m_EndBreaks = Breaks(m_End);
    }

    void Apply(float progress, int, bool) override {
        // The table has one entry more than the text has code points and is never empty, so this
        // cannot wrap below zero.
        size_t endCount = m_EndBreaks.size() - 1;
        // Clamped because the result indexes the table, and an overshooting ease would run past
        // its end. With 4 code points, progress 0.5 gives 2: "wxyz" turning into "abcd" shows
        // "abyz".
        double shown = RoundHalfEven(static_cast<double>(Mathf::Clamp01(progress)) *
                                     static_cast<double>(endCount));
        size_t count = static_cast<size_t>(shown);
        // The buffer keeps its capacity, so a running tween does not allocate once it has grown.
        m_Buffer.assign(m_End, 0, m_EndBreaks[count]);
        // Only a start with more than count code points has anything left to show, and only then
        // is the index in range.
        if (count + 1 < m_StartBreaks.size()) {
            m_Buffer.append(m_Start, m_StartBreaks[count], std::string::npos);
        }
        // The copy keeps the callback alive if the setter kills the tween, since this class clears
        // m_Setter without waiting.
        Callback<void(const std::string&)> setter = m_Setter;
        setter(m_Buffer);
    }

    // Measured in code points of the end text: at a speed of 10, 20 of them take 2 seconds.
    float Distance() const override { return static_cast<float>(m_EndBreaks.size() - 1); }

    bool Change(bool end, const ValueType& type, const void* value) override {
        if (&type != &ValueTypeOf<std::string>()) {
            return false;
        }
        const auto& text = *static_cast<const std::string*>(value);
        (end ? m_End : m_Start) = text;
        (end ? m_EndBreaks : m_StartBreaks) = Breaks(text);
        return true;
    }

    const char* Kind() const override { return "string"; }

    void DropAccessors() noexcept override {
        m_Getter = nullptr;
        m_Setter = nullptr;
    }

private:
    /// The byte offset of each code point, and the length at the end.
    static std::vector<size_t> Breaks(const std::string& text) {
        std::vector<size_t> breaks;
        size_t offset = 0;
        // "aé" is three bytes in UTF-8 and gives 0, 1, 3; an empty text gives just 0. The loop
        // relies on DecodeUtf8 moving offset forward.
        while (offset < text.size()) {
            breaks.push_back(offset);
            DecodeUtf8(text, offset);
        }
        breaks.push_back(text.size());
        return breaks;
    }

    Callback<std::string()> m_Getter;
    Callback<void(const std::string&)> m_Setter;
    std::string m_Start;
    std::string m_End;
    std::vector<size_t> m_StartBreaks{0};
    std::vector<size_t> m_EndBreaks{0};
    std::string m_Buffer;
};

} // namespace

template <class T>
Ref<TweenValue> MakeTweenValue(Callback<T()> getter, Callback<void(T)> setter, const T& end) {
    return MakeRef<AccessorValue<T>>(std::move(getter), std::move(setter), end);
}

// The template's body is visible only here, so these instantiations decide which types link.
// Another type needs a line here and has to fit Snap, Length and KindName.
template Ref<TweenValue> MakeTweenValue(Callback<float()>, Callback<void(float)>, const float&);
template Ref<TweenValue> MakeTweenValue(Callback<double()>, Callback<void(double)>, const double&);
template Ref<TweenValue> MakeTweenValue(Callback<int()>, Callback<void(int)>, const int&);
template Ref<TweenValue> MakeTweenValue(Callback<Vector2()>, Callback<void(Vector2)>,
                                        const Vector2&);
template Ref<TweenValue> MakeTweenValue(Callback<Vector3()>, Callback<void(Vector3)>,
                                        const Vector3&);
template Ref<TweenValue> MakeTweenValue(Callback<Vector4()>, Callback<void(Vector4)>,
                                        const Vector4&);
template Ref<TweenValue> MakeTweenValue(Callback<Quaternion()>, Callback<void(Quaternion)>,
                                        const Quaternion&);
template Ref<TweenValue> MakeTweenValue(Callback<Color()>, Callback<void(Color)>, const Color&);

Ref<TweenValue> MakeTextTweenValue(Callback<std::string()> getter,
                                   Callback<void(const std::string&)> setter, std::string end) {
    return MakeRef<TextValue>(std::move(getter), std::move(setter), std::move(end));
}

} // namespace Vantor
