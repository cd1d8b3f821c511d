#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace Vantor {

/// Scalar maths for scripts and the engine: constants, interpolation, angles, damping and the
/// one way a float becomes an integer. Every step is 32-bit float arithmetic.
struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
    static constexpr float Rad2Deg = 1.0f / Deg2Rad;
    /// The smallest positive float (a denormal), as scripts expect.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    // Float to integer. Everything that turns a float into an integer comes here: NaN gives 0 and
    // values beyond the integer's range saturate, so no input is undefined behaviour.

    /// Truncates toward zero into an int32: NaN -> 0, saturating at the int32 range.
    static constexpr int32_t FloatToInt(double value) noexcept {
        return FloatToIntegral<int32_t>(value);
    }
    /// Truncates toward zero into an int64: NaN -> 0, saturating at the int64 range.
    static constexpr int64_t FloatToInt64(double value) noexcept {
        return FloatToIntegral<int64_t>(value);
    }
    /// Rounds half to even, as `Round` does.
    static int32_t RoundToInt(float f) noexcept { return FloatToInt(Round(f)); }
    static int32_t FloorToInt(float f) noexcept { return FloatToInt(std::floor(f)); }
    static int32_t CeilToInt(float f) noexcept { return FloatToInt(std::ceil(f)); }

    // Basics.
    static float Abs(float f) noexcept { return std::fabs(f); }
    static constexpr int32_t Abs(int32_t value) noexcept {
        // The most negative value has no positive twin; it stays as it is (wrapping).
        return value < 0 ? static_cast<int32_t>(0u - static_cast<uint32_t>(value)) : value;
    }
    static constexpr float Min(float a, float b) noexcept { return a < b ? a : b; }
    static constexpr float Max(float a, float b) noexcept { return a > b ? a : b; }
    static constexpr int32_t Min(int32_t a, int32_t b) noexcept { return a < b ? a : b; }
    static constexpr int32_t Max(int32_t a, int32_t b) noexcept { return a > b ? a : b; }
    /// 1 for zero and positive values, -1 for negative ones.
    static constexpr float Sign(float f) noexcept { return f >= 0.0f ? 1.0f : -1.0f; }
    static float Sqrt(float f) noexcept { return std::sqrt(f); }
    static float Pow(float f, float p) noexcept { return std::pow(f, p); }
    static float Exp(float power) noexcept { return std::exp(power); }
    static float Log(float f) noexcept { return std::log(f); }
    static float Log(float f, float base) noexcept { return std::log(f) / std::log(base); }
    static float Log10(float f) noexcept { return std::log10(f); }
    static float Sin(float f) noexcept { return std::sin(f); }
    static float Cos(float f) noexcept { return std::cos(f); }
    static float Tan(float f) noexcept { return std::tan(f); }
    static float Asin(float f) noexcept { return std::asin(f); }
    static float Acos(float f) noexcept { return std::acos(f); }
    static float Atan(float f) noexcept { return std::atan(f); }
    static float Atan2(float y, float x) noexcept { return std::atan2(y, x); }
    static float Floor(float f) noexcept { return std::floor(f); }
    static float Ceil(float f) noexcept { return std::ceil(f); }
    /// Rounds to the nearest integer; a value halfway between two goes to the even one.
    static float Round(float f) noexcept {
        float rounded = std::round(f);
        if (std::fabs(f - std::trunc(f)) == 0.5f) {
            rounded = 2.0f * std::round(f * 0.5f);
        }
        return rounded;
    }
    static bool IsFinite(float f) noexcept { return std::isfinite(f); }

    /// Limits a value to [min, max]; reversed bounds are taken in either order. NaN stays NaN.
    static constexpr float Clamp(float value, float min, float max) noexcept {
        if (min > max) {
            float swap = min;
            min = max;
            max = swap;
        }
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr int32_t Clamp(int32_t value, int32_t min, int32_t max) noexcept {
        if (min > max) {
            int32_t swap = min;
            min = max;
            max = swap;
        }
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr float Clamp01(float value) noexcept { return Clamp(value, 0.0f, 1.0f); }

    // Interpolation.
    static constexpr float Lerp(float a, float b, float t) noexcept {
        return a + (b - a) * Clamp01(t);
    }
    static constexpr float LerpUnclamped(float a, float b, float t) noexcept {
        return a + (b - a) * t;
    }
    /// Where `value` lies between a and b, as 0..1; 0 when a equals b.
    static constexpr float InverseLerp(float a, float b, float value) noexcept {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    static constexpr float SmoothStep(float from, float to, float t) noexcept {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
    static float MoveTowards(float current, float target, float maxDelta) noexcept {
        if (std::fabs(target - current) <= maxDelta) {
            return target;
        }
        return current + Sign(target - current) * maxDelta;
    }
    /// Wraps t into [0, length). A zero length gives 0 instead of NaN.
    static float Repeat(float t, float length) noexcept {
        if (length == 0.0f) {
            return 0.0f;
        }
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    /// Bounces t between 0 and length.
    static float PingPong(float t, float length) noexcept {
        t = Repeat(t, length * 2.0f);
        return length - std::fabs(t - length);
    }

    // Angles, in degrees.

    /// The shortest difference from current to target, in (-180, 180].
    static float DeltaAngle(float current, float target) noexcept {
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f) {
            delta -= 360.0f;
        }
        return delta;
    }
    static float LerpAngle(float a, float b, float t) noexcept {
        return a + DeltaAngle(a, b) * Clamp01(t);
    }
    static float MoveTowardsAngle(float current, float target, float maxDelta) noexcept {
        float delta = DeltaAngle(current, target);
        if (-maxDelta < delta && delta < maxDelta) {
            return target;
        }
        return MoveTowards(current, current + delta, maxDelta);
    }

    /// Follows target like a critically damped spring that reaches it in about smoothTime seconds,
    /// moving no faster than maxSpeed. A step of zero (or negative) time changes nothing.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) noexcept;

    /// SmoothDamp for an angle in degrees, taking the shorter way round.
    static float SmoothDampAngle(float current, float target, float& currentVelocity,
                                 float smoothTime, float maxSpeed, float deltaTime) noexcept {
        target = current + DeltaAngle(current, target);
        return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
    }

    /// Whether two floats are equal within a small relative tolerance.
    static bool Approximately(float a, float b) noexcept {
        return std::fabs(b - a) < Max(0.000001f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
    }

    // Powers of two. No int32 power of two is at least a value above 2^30, so those give 0, as do
    // values below 1.
    static constexpr int32_t NextPowerOfTwo(int32_t value) noexcept {
        if (value <= 0 || value > (1 << 30)) {
            return 0;
        }
        uint32_t v = static_cast<uint32_t>(value) - 1u;
        v |= v >> 1;
        v |= v >> 2;
        v |= v >> 4;
        v |= v >> 8;
        v |= v >> 16;
        return static_cast<int32_t>(v + 1u);
    }
    /// The power of two nearest to value (the larger one on a tie); 0 for values below 1.
    static constexpr int32_t ClosestPowerOfTwo(int32_t value) noexcept {
        if (value <= 0) {
            return 0;
        }
        if (value > (1 << 30)) {
            return 1 << 30;
        }
        int32_t next = NextPowerOfTwo(value);
        int32_t previous = next == value ? next : next / 2;
        return value - previous < next - value ? previous : next;
    }
    static constexpr bool IsPowerOfTwo(int32_t value) noexcept {
        return value > 0 && (value & (value - 1)) == 0;
    }

    // Shifts with the count masked to the width, as the hardware and scripts do.
    static constexpr int32_t ShiftLeft(int32_t value, int count) noexcept {
        return static_cast<int32_t>(static_cast<uint32_t>(value) << (count & 31));
    }
    static constexpr int64_t ShiftLeft(int64_t value, int count) noexcept {
        return static_cast<int64_t>(static_cast<uint64_t>(value) << (count & 63));
    }
    /// Arithmetic: the sign is copied in.
    static constexpr int32_t ShiftRight(int32_t value, int count) noexcept {
        return value >> (count & 31);
    }
    static constexpr int64_t ShiftRight(int64_t value, int count) noexcept {
        return value >> (count & 63);
    }
    /// Logical: zeros are shifted in.
    static constexpr int32_t ShiftRightLogical(int32_t value, int count) noexcept {
        return static_cast<int32_t>(static_cast<uint32_t>(value) >> (count & 31));
    }
    static constexpr int64_t ShiftRightLogical(int64_t value, int count) noexcept {
        return static_cast<int64_t>(static_cast<uint64_t>(value) >> (count & 63));
    }

    /// Integer division that never traps: dividing by zero raises `ArgumentError`, and the one
    /// overflowing quotient (the most negative value by -1) wraps.
    static int32_t DivideInt(int32_t a, int32_t b);

    // The sRGB transfer curve.
    static float GammaToLinearSpace(float value) noexcept {
        if (value <= 0.04045f) {
            return value / 12.92f;
        }
        return std::pow((value + 0.055f) / 1.055f, 2.4f);
    }
    static float LinearToGammaSpace(float value) noexcept {
        if (value <= 0.0031308f) {
            return value * 12.92f;
        }
        return 1.055f * std::pow(value, 1.0f / 2.4f) - 0.055f;
    }

private:
    template <class Int>
    static constexpr Int FloatToIntegral(double value) noexcept {
        // Both limits as doubles: the upper one is 2^31 (or 2^63), one past the largest value.
        constexpr double lowest = static_cast<double>(std::numeric_limits<Int>::min());
        constexpr double upper = -lowest;
        if (!(value == value)) {
            return 0;
        }
        if (value >= upper) {
            return std::numeric_limits<Int>::max();
        }
        if (value <= lowest) {
            return std::numeric_limits<Int>::min();
        }
        return static_cast<Int>(value);
    }
};

} // namespace Vantor
