/*
 * Defines a float 4-tuple in which w counts like any other component in lengths, dot products and
 * comparisons. Arithmetic is built from per-component operators, and both the member and static
 * forms of normalizing share one implementation. `==` allows a small tolerance while `Equals` does
 * not, so the choice between them matters to callers. Conversions to and from the smaller vectors
 * are explicit because they drop or fill in components.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Mathf.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace Vantor {

/// A four-component vector: homogeneous points, shader parameters, matrix rows and columns.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    /// Vectors closer than this compare equal.
    static constexpr float kEpsilon = 0.00001f;

    static const Vector4 zero;
    static const Vector4 one;
    static const Vector4 positiveInfinity;
    static const Vector4 negativeInfinity;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z = 0.0f, float w = 0.0f) : x(x), y(y), z(z), w(w) {}
    // w defaults to 0, which a homogeneous transform treats as a direction; pass 1 for a point
    // that translation should move.
    constexpr explicit Vector4(Vector3 v, float w = 0.0f) : x(v.x), y(v.y), z(v.z), w(w) {}
    constexpr explicit Vector4(Vector2 v, float z = 0.0f, float w = 0.0f)
        : x(v.x)
        , y(v.y)
        , z(z)
        , w(w) {}
    /// Drops w.
    constexpr explicit operator Vector3() const noexcept { return {x, y, z}; }
    /// Drops z and w.
    constexpr explicit operator Vector2() const noexcept { return {x, y}; }

    /// 0 is x, 1 is y, 2 is z, 3 is w; any other index raises `IndexError`.
    float& operator[](int index);
    float operator[](int index) const;

    // Includes w, so a homogeneous point (0, 3, 0, 1) has length sqrt(10), not 3.
    float magnitude() const noexcept { return std::sqrt(sqrMagnitude()); }
    constexpr float sqrMagnitude() const noexcept { return x * x + y * y + z * z + w * w; }
    Vector4 normalized() const noexcept { return Normalize(*this); }
    void Normalize() noexcept { *this = Normalize(*this); }
    constexpr void Set(float newX, float newY, float newZ, float newW) noexcept {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }
    // Picks the static two-argument overload, so both forms share one formula.
    constexpr void Scale(Vector4 scale) noexcept { *this = Scale(*this, scale); }

    /// "(x, y, z, w)" with two decimals, or with the given number format.
    std::string ToString() const;
    std::string ToString(std::string_view format) const;

    static Vector4 Normalize(Vector4 value) noexcept {
        float length = value.magnitude();
        // The length check comes before the division, so a zero vector yields zero instead of NaN.
        // (0, 3, 0, 4) has length 5 and gives (0, 0.6, 0, 0.8).
        return length > kEpsilon ? value / length : zero;
    }
    static constexpr float Dot(Vector4 a, Vector4 b) noexcept {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Distance(Vector4 a, Vector4 b) noexcept { return (a - b).magnitude(); }
    static Vector4 Lerp(Vector4 a, Vector4 b, float t) noexcept {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // A t outside 0 to 1 extrapolates: from 0 to 10, t = 1.5 gives 15. At t = 1 rounding can miss
    // b when the magnitudes differ widely.
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) noexcept {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                a.w + (b.w - a.w) * t};
    }
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) noexcept {
        Vector4 toTarget = target - current;
        float sqrDistance = toTarget.sqrMagnitude();
        // Returns target itself once it is in reach, so repeated steps settle exactly, and a zero
        // distance never reaches the division below. The sign check matters because squaring hides
        // it: at distance 2 with a delta of -3, 4 <= 9 would count as arrival.
        if (sqrDistance == 0.0f ||
            (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
            return target;
        }
        // A unit direction times the step: 10 away with a delta of 3 leaves 7. A negative delta
        // moves away from target.
        return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
    }
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) noexcept {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static Vector4 Project(Vector4 a, Vector4 b) noexcept {
        float sqrLength = Dot(b, b);
        // b need not be unit length, as its squared length is divided out: (3, 4, 0, 0) onto (2,
        // 0, 0, 0) gives (3, 0, 0, 0). A near-zero b has no direction and gives zero.
        return sqrLength < Mathf::Epsilon ? zero : b * (Dot(a, b) / sqrLength);
    }
    static constexpr Vector4 Min(Vector4 a, Vector4 b) noexcept {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z),
                Mathf::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(Vector4 a, Vector4 b) noexcept {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z),
                Mathf::Max(a.w, b.w)};
    }

    friend constexpr Vector4 operator+(Vector4 a, Vector4 b) noexcept {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    friend constexpr Vector4 operator-(Vector4 a, Vector4 b) noexcept {
        return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    }
    friend constexpr Vector4 operator-(Vector4 a) noexcept { return {-a.x, -a.y, -a.z, -a.w}; }
    friend constexpr Vector4 operator*(Vector4 a, float d) noexcept {
        return {a.x * d, a.y * d, a.z * d, a.w * d};
    }
    friend constexpr Vector4 operator*(float d, Vector4 a) noexcept { return a * d; }
    // Has no zero check, unlike integer vector division: IEEE floats give infinities or NaN
    // instead of raising.
    friend constexpr Vector4 operator/(Vector4 a, float d) noexcept {
        return {a.x / d, a.y / d, a.z / d, a.w / d};
    }
    constexpr Vector4& operator+=(Vector4 b) noexcept { return *this = *this + b; }
    constexpr Vector4& operator-=(Vector4 b) noexcept { return *this = *this - b; }
    constexpr Vector4& operator*=(float d) noexcept { return *this = *this * d; }
    constexpr Vector4& operator/=(float d) noexcept { return *this = *this / d; }

    /// Approximate: equal when closer than `kEpsilon`.
    friend constexpr bool operator==(Vector4 a, Vector4 b) noexcept {
        // Compares squared values to avoid a square root. The tolerance is not transitive: steps
        // of 0.000008 along x make neighbours equal, but not vectors two steps apart.
        return (a - b).sqrMagnitude() < kEpsilon * kEpsilon;
    }
    /// Exact, component by component.
    constexpr bool Equals(Vector4 other) const noexcept {
        // Has no tolerance, though 0 and -0 still match, and a NaN component makes even a vector
        // and its own copy unequal.
        return x == other.x && y == other.y && z == other.z && w == other.w;
    }
};

inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};
// Test against the infinite constants with `Equals`: `==` subtracts first, and infinity minus
// infinity is NaN, which fails the comparison.
inline constexpr Vector4 Vector4::positiveInfinity{Mathf::Infinity, Mathf::Infinity,
                                                   Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector4 Vector4::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity};

} // namespace Vantor
