#pragma once

#include <string>
#include <string_view>

#include "engine/core/Mathf.h"
#include "engine/core/Vector2.h"

namespace Vantor {

/// A 3D vector or point. Space is left-handed: +X right, +Y up, +Z forward.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    /// Vectors closer than this compare equal.
    static constexpr float kEpsilon = 0.00001f;
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    static const Vector3 zero;
    static const Vector3 one;
    static const Vector3 up;
    static const Vector3 down;
    static const Vector3 left;
    static const Vector3 right;
    static const Vector3 forward;
    static const Vector3 back;
    static const Vector3 positiveInfinity;
    static const Vector3 negativeInfinity;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z = 0.0f) : x(x), y(y), z(z) {}
    constexpr explicit Vector3(Vector2 v, float z = 0.0f) : x(v.x), y(v.y), z(z) {}
    /// Drops z.
    constexpr explicit operator Vector2() const noexcept { return {x, y}; }

    /// 0 is x, 1 is y, 2 is z; any other index raises `IndexError`.
    float& operator[](int index);
    float operator[](int index) const;

    float magnitude() const noexcept { return std::sqrt(x * x + y * y + z * z); }
    constexpr float sqrMagnitude() const noexcept { return x * x + y * y + z * z; }
    /// This vector with a length of 1, or zero when it is too short to have a direction.
    Vector3 normalized() const noexcept { return Normalize(*this); }
    void Normalize() noexcept { *this = Normalize(*this); }
    constexpr void Set(float newX, float newY, float newZ) noexcept {
        x = newX;
        y = newY;
        z = newZ;
    }
    constexpr void Scale(Vector3 scale) noexcept {
        x *= scale.x;
        y *= scale.y;
        z *= scale.z;
    }

    /// "(x, y, z)" with two decimals, or with the given number format.
    std::string ToString() const;
    std::string ToString(std::string_view format) const;

    static Vector3 Normalize(Vector3 value) noexcept;
    static constexpr float Dot(Vector3 a, Vector3 b) noexcept {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    /// The usual cross product; in this left-handed space Cross(up, forward) is right.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) noexcept {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) noexcept { return (a - b).magnitude(); }
    static float Magnitude(Vector3 vector) noexcept { return vector.magnitude(); }
    static constexpr float SqrMagnitude(Vector3 vector) noexcept { return vector.sqrMagnitude(); }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) noexcept {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static constexpr Vector3 Min(Vector3 a, Vector3 b) noexcept {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) noexcept {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }

    static Vector3 Lerp(Vector3 a, Vector3 b, float t) noexcept {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) noexcept {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    /// Turns a toward b along the arc between their directions while their lengths are lerped.
    static Vector3 Slerp(Vector3 a, Vector3 b, float t) noexcept {
        return SlerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Vector3 SlerpUnclamped(Vector3 a, Vector3 b, float t) noexcept;
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) noexcept;
    /// Turns current toward target by at most maxRadiansDelta, and changes its length by at most
    /// maxMagnitudeDelta.
    static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                                 float maxMagnitudeDelta) noexcept;
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime) noexcept;

    static Vector3 Project(Vector3 vector, Vector3 onNormal) noexcept;
    static Vector3 ProjectOnPlane(Vector3 vector, Vector3 planeNormal) noexcept;
    static constexpr Vector3 Reflect(Vector3 direction, Vector3 normal) noexcept {
        float factor = -2.0f * Dot(normal, direction);
        return {factor * normal.x + direction.x, factor * normal.y + direction.y,
                factor * normal.z + direction.z};
    }
    /// The unsigned angle between the two, in degrees; 0 if either is zero.
    static float Angle(Vector3 from, Vector3 to) noexcept;
    /// The angle from `from` to `to` around axis, in degrees, signed by the turn's direction.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) noexcept;
    static Vector3 ClampMagnitude(Vector3 vector, float maxLength) noexcept;
    /// Makes normal unit length and tangent a unit vector perpendicular to it.
    static void OrthoNormalize(Vector3& normal, Vector3& tangent) noexcept;

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) noexcept {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) noexcept {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend constexpr Vector3 operator-(Vector3 a) noexcept { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float d) noexcept {
        return {a.x * d, a.y * d, a.z * d};
    }
    friend constexpr Vector3 operator*(float d, Vector3 a) noexcept {
        return {a.x * d, a.y * d, a.z * d};
    }
    friend constexpr Vector3 operator/(Vector3 a, float d) noexcept {
        return {a.x / d, a.y / d, a.z / d};
    }
    constexpr Vector3& operator+=(Vector3 b) noexcept { return *this = *this + b; }
    constexpr Vector3& operator-=(Vector3 b) noexcept { return *this = *this - b; }
    constexpr Vector3& operator*=(float d) noexcept { return *this = *this * d; }
    constexpr Vector3& operator/=(float d) noexcept { return *this = *this / d; }

    /// Approximate: equal when closer than `kEpsilon`.
    friend constexpr bool operator==(Vector3 a, Vector3 b) noexcept {
        return (a - b).sqrMagnitude() < kEpsilon * kEpsilon;
    }
    /// Exact, component by component.
    constexpr bool Equals(Vector3 other) const noexcept {
        return x == other.x && y == other.y && z == other.z;
    }
};

inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};
inline constexpr Vector3 Vector3::positiveInfinity{Mathf::Infinity, Mathf::Infinity,
                                                   Mathf::Infinity};
inline constexpr Vector3 Vector3::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity};

inline Vector3 Vector3::Normalize(Vector3 value) noexcept {
    float length = value.magnitude();
    return length > kEpsilon ? value / length : zero;
}

} // namespace Vantor
