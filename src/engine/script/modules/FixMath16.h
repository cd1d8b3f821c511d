#pragma once

// 16.16 fixed-point arithmetic on 32-bit integers: the value v stands for v / 65536. Everything is
// integer arithmetic, so results are the same bits on every machine. Arithmetic saturates at the
// ends of the range instead of wrapping.

#include <cmath>
#include <cstdint>
#include <optional>

namespace Vantor::FixMath16 {

constexpr int32_t kOne = 1 << 16;
constexpr int32_t kMax = INT32_MAX;
constexpr int32_t kMin = INT32_MIN;
constexpr int32_t kPi = 205887;     ///< pi, rounded to the nearest 16.16 value.
constexpr int32_t kHalfPi = 102944; ///< pi / 2
constexpr int32_t kTwoPi = 411775;  ///< 2 pi
constexpr int32_t kE = 178145;

namespace Detail {

/// Angles are worked in 2.30 fixed point in 64 bits, with these constants.
constexpr int64_t kOne30 = int64_t(1) << 30;
constexpr int64_t kPi30 = 3373259426;         // pi * 2^30
constexpr int64_t kHalfPi30 = 1686629713;     // pi / 2 * 2^30
constexpr int64_t kTwoPi30 = 6746518852;      // 2 pi * 2^30
constexpr int64_t kTanEighthPi30 = 444758426; // tan(pi / 8) * 2^30
constexpr int64_t kQuarterPi30 = 843314857;   // pi / 4 * 2^30

constexpr int32_t Saturate(int64_t value) {
    return value > kMax ? kMax : value < kMin ? kMin : static_cast<int32_t>(value);
}

/// 2.30 to 16.16, to the nearest.
constexpr int32_t From30(int64_t value) {
    return Saturate((value + (int64_t(1) << 13)) >> 14);
}

/// sin of any angle in 2.30: reduced to [-pi/2, pi/2], then its Taylor series to x^11, whose
/// error there is below 2^-24.
constexpr int64_t Sin30(int64_t x) {
    x %= kTwoPi30;
    if (x > kPi30) {
        x -= kTwoPi30;
    } else if (x < -kPi30) {
        x += kTwoPi30;
    }
    if (x > kHalfPi30) {
        x = kPi30 - x;
    } else if (x < -kHalfPi30) {
        x = -kPi30 - x;
    }
    int64_t x2 = (x * x) >> 30;
    int64_t r = kOne30 - x2 / 110;
    r = kOne30 - ((x2 * r) >> 30) / 72;
    r = kOne30 - ((x2 * r) >> 30) / 42;
    r = kOne30 - ((x2 * r) >> 30) / 20;
    r = kOne30 - ((x2 * r) >> 30) / 6;
    return (x * r) >> 30;
}

/// atan of z in [0, 1], in 2.30: above tan(pi/8) it is pi/4 + atan((z - 1) / (z + 1)), which
/// brings the argument within 0.42, where the series to t^17 errs below 2^-27.
constexpr int64_t Atan30(int64_t z) {
    int64_t base = 0;
    if (z > kTanEighthPi30) {
        base = kQuarterPi30;
        z = ((z - kOne30) << 30) / (z + kOne30);
    }
    int64_t z2 = (z * z) >> 30;
    int64_t term = z;
    int64_t sum = z;
    for (int64_t k = 3; k <= 17; k += 2) {
        term = -((term * z2) >> 30);
        sum += term / k;
    }
    return base + sum;
}

} // namespace Detail

/// The nearest 16.16 value, saturated; none for NaN.
inline std::optional<int32_t> FromNumber(double value) {
    if (std::isnan(value)) {
        return std::nullopt;
    }
    double scaled = value * kOne;
    if (scaled >= 2147483647.0) {
        return kMax;
    }
    if (scaled <= -2147483648.0) {
        return kMin;
    }
    return static_cast<int32_t>(std::llround(scaled));
}

constexpr double ToNumber(int32_t value) {
    return static_cast<double>(value) / kOne;
}

constexpr int32_t FromInteger(int64_t value) {
    return value > kMax / kOne   ? kMax
           : value < kMin / kOne ? kMin
                                 : static_cast<int32_t>(value * kOne);
}

/// Rounded down.
constexpr int32_t ToInteger(int32_t value) {
    return value >> 16;
}

constexpr int32_t Add(int32_t a, int32_t b) {
    return Detail::Saturate(int64_t(a) + b);
}

constexpr int32_t Sub(int32_t a, int32_t b) {
    return Detail::Saturate(int64_t(a) - b);
}

/// Rounded to the nearest, halves up.
constexpr int32_t Mul(int32_t a, int32_t b) {
    return Detail::Saturate((int64_t(a) * b + (1 << 15)) >> 16);
}

/// Rounded to the nearest, halves away from zero; none when `b` is zero.
constexpr std::optional<int32_t> Div(int32_t a, int32_t b) {
    if (b == 0) {
        return std::nullopt;
    }
    int64_t numerator = int64_t(a) * kOne;
    int64_t quotient = numerator / b;
    int64_t remainder = numerator % b;
    int64_t absRemainder = remainder < 0 ? -remainder : remainder;
    int64_t absDivisor = b < 0 ? -int64_t(b) : int64_t(b);
    if (2 * absRemainder >= absDivisor) {
        quotient += (numerator < 0) == (b < 0) ? 1 : -1;
    }
    return Detail::Saturate(quotient);
}

constexpr int32_t Abs(int32_t a) {
    return a == kMin ? kMax : a < 0 ? -a : a;
}

constexpr int32_t Floor(int32_t a) {
    return static_cast<int32_t>(a & ~int32_t(0xffff));
}

constexpr int32_t Ceil(int32_t a) {
    return Detail::Saturate((int64_t(a) + 0xffff) & ~int64_t(0xffff));
}

/// The square root, to the nearest; none for a negative value.
constexpr std::optional<int32_t> Sqrt(int32_t a) {
    if (a < 0) {
        return std::nullopt;
    }
    uint64_t n = uint64_t(a) << 16;
    // Digit by digit, two bits at a time: exact, with no floating point.
    uint64_t root = 0;
    uint64_t bit = uint64_t(1) << 62;
    while (bit > n) {
        bit >>= 2;
    }
    while (bit != 0) {
        if (n >= root + bit) {
            n -= root + bit;
            root = (root >> 1) + bit;
        } else {
            root >>= 1;
        }
        bit >>= 2;
    }
    // n is now the remainder of floor's square; the next root up is nearer when it is above root.
    if (n > root) {
        ++root;
    }
    return static_cast<int32_t>(root);
}

constexpr int32_t Sin(int32_t angle) {
    return Detail::From30(Detail::Sin30(int64_t(angle) << 14));
}

constexpr int32_t Cos(int32_t angle) {
    return Detail::From30(Detail::Sin30((int64_t(angle) << 14) + Detail::kHalfPi30));
}

/// The angle of (x, y) in radians, from -pi to pi; 0 for the origin.
constexpr int32_t Atan2(int32_t y, int32_t x) {
    if (x == 0 && y == 0) {
        return 0;
    }
    int64_t ax = x < 0 ? -int64_t(x) : x;
    int64_t ay = y < 0 ? -int64_t(y) : y;
    int64_t angle = ay <= ax ? Detail::Atan30((ay << 30) / ax)
                             : Detail::kHalfPi30 - Detail::Atan30((ax << 30) / ay);
    if (x < 0) {
        angle = Detail::kPi30 - angle;
    }
    return Detail::From30(y < 0 ? -angle : angle);
}

} // namespace Vantor::FixMath16
