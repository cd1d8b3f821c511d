#pragma once

#include <string>
#include <string_view>

#include "engine/core/Mathf.h"
#include "engine/core/Vector3.h"

namespace Vantor {

/// A rotation. Euler angles are in degrees and apply Z first, then X, then Y, each about the
/// fixed world axes (so Y turns last, around the world's up).
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    /// A default quaternion is the identity rotation.
    float w = 1.0f;

    /// Rotations whose dot product is within this of 1 compare equal.
    static constexpr float kEpsilon = 0.000001f;

    static const Quaternion identity;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    /// 0 is x, 1 is y, 2 is z, 3 is w; any other index raises `IndexError`.
    float& operator[](int index);
    float operator[](int index) const;

    /// The rotation as Euler angles, each in [0, 360).
    Vector3 eulerAngles() const noexcept;
    void SetEulerAngles(Vector3 angles) noexcept { *this = Euler(angles); }
    Quaternion normalized() const noexcept { return Normalize(*this); }
    void Normalize() noexcept { *this = Normalize(*this); }
    constexpr void Set(float newX, float newY, float newZ, float newW) noexcept {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }
    void SetLookRotation(Vector3 view, Vector3 up = Vector3::up) noexcept {
        *this = LookRotation(view, up);
    }
    void SetFromToRotation(Vector3 from, Vector3 to) noexcept { *this = FromToRotation(from, to); }
    /// The angle in degrees, in [0, 180], and the unit axis; the identity gives 0 about +X.
    void ToAngleAxis(float& angle, Vector3& axis) const noexcept;

    /// "(x, y, z, w)" with five decimals, or with the given number format.
    std::string ToString() const;
    std::string ToString(std::string_view format) const;

    /// Z degrees about Z, then x about X, then y about Y.
    static Quaternion Euler(float x, float y, float z) noexcept;
    static Quaternion Euler(Vector3 angles) noexcept { return Euler(angles.x, angles.y, angles.z); }
    /// A turn of angle degrees about axis; a zero axis gives the identity.
    static Quaternion AngleAxis(float angle, Vector3 axis) noexcept;
    /// The rotation that turns +Z to forward and +Y toward upwards. A zero forward gives the
    /// identity; an up parallel to forward is replaced by the shortest turn from +Z to forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up) noexcept;
    /// The shortest rotation that turns from's direction to to's; zero vectors give the identity.
    static Quaternion FromToRotation(Vector3 from, Vector3 to) noexcept;
    /// The rotation whose matrix has the given orthonormal columns.
    static Quaternion FromAxes(Vector3 right, Vector3 up, Vector3 forward) noexcept;
    static Quaternion Inverse(Quaternion rotation) noexcept;
    /// Unit length; a quaternion too short to have a direction becomes the identity.
    static Quaternion Normalize(Quaternion q) noexcept;
    static constexpr float Dot(Quaternion a, Quaternion b) noexcept {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    /// The angle between the two rotations, in degrees.
    static float Angle(Quaternion a, Quaternion b) noexcept;
    /// Normalised linear interpolation along the shorter way; t is clamped to [0, 1].
    static Quaternion Lerp(Quaternion a, Quaternion b, float t) noexcept {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t) noexcept;
    /// Spherical interpolation along the shorter way; t is clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t) noexcept {
        return SlerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) noexcept;
    /// Turns from toward to by at most maxDegreesDelta.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) noexcept;

    /// Applies b first, then a.
    friend constexpr Quaternion operator*(Quaternion a, Quaternion b) noexcept {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
                a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
                a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    constexpr Quaternion& operator*=(Quaternion b) noexcept { return *this = *this * b; }
    /// Rotates the point.
    friend constexpr Vector3 operator*(Quaternion rotation, Vector3 point) noexcept {
        // v + 2w(q x v) + 2q x (q x v), for a unit quaternion.
        Vector3 q{rotation.x, rotation.y, rotation.z};
        Vector3 t = 2.0f * Vector3::Cross(q, point);
        return point + rotation.w * t + Vector3::Cross(q, t);
    }

    /// Approximate: the same rotation within `kEpsilon` (q and -q are the same rotation).
    friend constexpr bool operator==(Quaternion a, Quaternion b) noexcept {
        float dot = Dot(a, b);
        return dot > 1.0f - kEpsilon || dot < -(1.0f - kEpsilon);
    }
    /// Exact, component by component.
    constexpr bool Equals(Quaternion other) const noexcept {
        return x == other.x && y == other.y && z == other.z && w == other.w;
    }
};

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

} // namespace Vantor
