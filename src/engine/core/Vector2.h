/*
 * Defines a two-float value type whose small operations are inline, and mostly constexpr, so they
 * can be used in constants and cost little in loops. Operators and static functions take vectors
 * by value and return new ones; Normalize, Set, the one-argument Scale and the compound
 * assignments change the object itself. Two kinds of equality exist side by side: the == operator
 * allows a small distance, while Equals compares the components exactly.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Mathf.h"

namespace Vantor {

/// A 2D vector or point: screen and texture positions (origin bottom left), sizes, directions.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    /// Vectors closer than this compare equal.
    static constexpr float kEpsilon = 0.00001f;
    // Lower limit for the product of two lengths in Angle; below it the angle is taken as 0
    // instead of dividing by almost nothing.
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    // Only declared here, because the type is still incomplete inside its own body; the constexpr
    // definitions follow the struct.
    static const Vector2 zero;
    static const Vector2 one;
    static const Vector2 up;
    static const Vector2 down;
    static const Vector2 left;
    static const Vector2 right;
    static const Vector2 positiveInfinity;
    static const Vector2 negativeInfinity;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    /// 0 is x, 1 is y; any other index raises `IndexError`.
    float& operator[](int index);
    // Returns a copy, so a component of a const vector cannot be assigned through it.
    float operator[](int index) const;

    float magnitude() const noexcept { return std::sqrt(x * x + y * y); }
    // Needs no root, so it is the cheaper choice for comparing lengths, as long as the limit is
    // squared too.
    constexpr float sqrMagnitude() const noexcept { return x * x + y * y; }
    /// This vector with a length of 1, or zero when it is too short to have a direction.
    Vector2 normalized() const noexcept {
        Vector2 copy = *this;
        copy.Normalize();
        return copy;
    }
    void Normalize() noexcept;
    constexpr void Set(float newX, float newY) noexcept {
        x = newX;
        y = newY;
    }
    constexpr void Scale(Vector2 scale) noexcept {
        x *= scale.x;
        y *= scale.y;
    }

    /// "(x, y)" with two decimals, or with the given number format.
    std::string ToString() const;
    std::string ToString(std::string_view format) const;

    // Positive when the two point broadly the same way, 0 at a right angle, negative when they
    // point apart: (1, 0) and (-1, 0) give -1.
    static constexpr float Dot(Vector2 a, Vector2 b) noexcept { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) noexcept;
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) noexcept;
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) noexcept;
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) noexcept;
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime) noexcept;
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) noexcept;
    static Vector2 Reflect(Vector2 direction, Vector2 normal) noexcept;
    /// The vector turned a quarter to the left (counter-clockwise).
    static constexpr Vector2 Perpendicular(Vector2 direction) noexcept;
    /// The unsigned angle between the two, in degrees; 0 if either is zero.
    static float Angle(Vector2 from, Vector2 to) noexcept;
    /// The angle from `from` to `to`, positive counter-clockwise, in degrees.
    static float SignedAngle(Vector2 from, Vector2 to) noexcept;
    // Shortens a vector longer than maxLength and keeps its direction; a shorter one comes back
    // unchanged.
    static Vector2 ClampMagnitude(Vector2 vector, float maxLength) noexcept;
    static constexpr Vector2 Min(Vector2 a, Vector2 b) noexcept;
    static constexpr Vector2 Max(Vector2 a, Vector2 b) noexcept;

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) noexcept {
        return {a.x + b.x, a.y + b.y};
    }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) noexcept {
        return {a.x - b.x, a.y - b.y};
    }
    /// Component by component.
    friend constexpr Vector2 operator*(Vector2 a, Vector2 b) noexcept {
        return {a.x * b.x, a.y * b.y};
    }
    // No check for zero: a zero component in b gives infinity or NaN under IEEE floats.
    friend constexpr Vector2 operator/(Vector2 a, Vector2 b) noexcept {
        return {a.x / b.x, a.y / b.y};
    }
    friend constexpr Vector2 operator-(Vector2 a) noexcept { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float d) noexcept { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator*(float d, Vector2 a) noexcept { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator/(Vector2 a, float d) noexcept { return {a.x / d, a.y / d}; }
    // The compound forms go through the binary operators, so a change to those applies here as
    // well.
    constexpr Vector2& operator+=(Vector2 b) noexcept { return *this = *this + b; }
    constexpr Vector2& operator-=(Vector2 b) noexcept { return *this = *this - b; }
    constexpr Vector2& operator*=(float d) noexcept { return *this = *this * d; }
    constexpr Vector2& operator/=(float d) noexcept { return *this = *this / d; }

    /// Approximate: equal when closer than `kEpsilon`.
    friend constexpr bool operator==(Vector2 a, Vector2 b) noexcept {
        // Squares both sides to avoid a root. Closeness does not carry over: x values 0, 0.000008
        // and 0.000016 are equal pair by pair in order, yet the first and last differ.
        return (a - b).sqrMagnitude() < kEpsilon * kEpsilon;
    }
    /// Exact, component by component.
    constexpr bool Equals(Vector2 other) const noexcept { return x == other.x && y == other.y; }
};

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};
inline constexpr Vector2 Vector2::positiveInfinity{Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector2 Vector2::negativeInfinity{Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity};

inline void Vector2::Normalize() noexcept {
    // (3, 4) has length 5 and becomes (0.6, 0.8). At a length of kEpsilon or less the result is
    // zero, which also keeps a zero vector from being divided by 0.
    float length = magnitude();
    *this = length > kEpsilon ? *this / length : zero;
}

inline float Vector2::Distance(Vector2 a, Vector2 b) noexcept {
    return (a - b).magnitude();
}

inline Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) noexcept {
    // Limiting t first keeps the result between a and b; a t of 1.5 gives b.
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

inline constexpr Vector2 Vector2::LerpUnclamped(Vector2 a, Vector2 b, float t) noexcept {
    // A t outside 0 to 1 runs past the ends: from (0, 0) to (10, 0), 1.5 gives (15, 0).
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

inline constexpr Vector2 Vector2::Scale(Vector2 a, Vector2 b) noexcept {
    return {a.x * b.x, a.y * b.y};
}

inline Vector2 Vector2::Reflect(Vector2 direction, Vector2 normal) noexcept {
    // Takes away twice the part of direction that lies along normal: (1, -1) on normal (0, 1) has
    // dot -1 and becomes (1, 1). The normal must have length 1, or that part is scaled by its
    // squared length.
    return direction - 2.0f * Dot(normal, direction) * normal;
}

inline constexpr Vector2 Vector2::Perpendicular(Vector2 direction) noexcept {
    // (1, 0) becomes (0, 1); the length is kept, and turning twice gives the opposite vector.
    return {-direction.y, direction.x};
}

inline constexpr Vector2 Vector2::Min(Vector2 a, Vector2 b) noexcept {
    // Each component is chosen on its own, so the result may be neither input: (1, 5) and (3, 2)
    // give (1, 2).
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
}

inline constexpr Vector2 Vector2::Max(Vector2 a, Vector2 b) noexcept {
    // For (1, 5) and (3, 2) this gives (3, 5), the upper corner of the box that spans both points.
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
}

} // namespace Vantor
