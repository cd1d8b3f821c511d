/*
 * Builds rotations from angles, axes, directions and matrix columns, reads them back as angles or
 * text, and blends between them. LookRotation makes a basis for FromAxes, or falls back to
 * FromToRotation when the up vector gives none; RotateTowards measures with Angle and steps with
 * SlerpUnclamped. Because q and -q are the same rotation, the blends, Angle and ToAngleAxis settle
 * the sign before taking an arc.
 */
#include "engine/core/Quaternion.h"

#include "engine/core/Error.h"
#include "engine/core/Number.h"
#include "engine/core/VectorMath.h"

namespace Vantor {
namespace {

// Crosses with X, or with Y once the direction is within about 26 degrees of the X axis, so the
// product stays well away from zero. The direction must be unit length.
Vector3 AnyPerpendicular(Vector3 direction) {
    Vector3 other = std::fabs(direction.x) < 0.9f ? Vector3::right : Vector3::up;
    return Vector3::Cross(direction, other).normalized();
}

/// Wraps degrees into [0, 360), including the values that round up to 360 on the way.
float WrapDegrees(double degrees) {
    float wrapped = static_cast<float>(degrees);
    // One turn is enough: the callers pass atan2 results, which lie within [-180, 180].
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    if (wrapped >= 360.0f) {
        wrapped -= 360.0f;
    }
    return wrapped == 0.0f ? 0.0f : wrapped; // No -0.
}

} // namespace

float& Quaternion::operator[](int index) {
    // The order of this table is what gives each index its component.
    static constexpr float Quaternion::*kMembers[] = {&Quaternion::x, &Quaternion::y,
                                                      &Quaternion::z, &Quaternion::w};
    return VectorMath::ComponentAt(*this, kMembers, index, "Quaternion");
}

float Quaternion::operator[](int index) const {
    return const_cast<Quaternion&>(*this)[index];
}

std::string Quaternion::ToString() const {
    return ToString("F5");
}

std::string Quaternion::ToString(std::string_view format) const {
    return VectorMath::JoinComponents({x, y, z, w}, format);
}

Quaternion Quaternion::Euler(float x, float y, float z) noexcept {
    // A quaternion holds the sine and cosine of half the angle: Euler(0, 90, 0) gives (0, 0.7071,
    // 0, 0.7071).
    float halfX = x * Mathf::Deg2Rad * 0.5f;
    float halfY = y * Mathf::Deg2Rad * 0.5f;
    float halfZ = z * Mathf::Deg2Rad * 0.5f;
    Quaternion aboutX{std::sin(halfX), 0.0f, 0.0f, std::cos(halfX)};
    Quaternion aboutY{0.0f, std::sin(halfY), 0.0f, std::cos(halfY)};
    Quaternion aboutZ{0.0f, 0.0f, std::sin(halfZ), std::cos(halfZ)};
    return aboutY * aboutX * aboutZ;
}

// The angles may differ from those given to Euler while the rotation is the same: X is taken from
// [-90, 90] before wrapping, so Euler(120, 0, 0) reads back as (60, 180, 180).
Vector3 Quaternion::eulerAngles() const noexcept {
    // The rotation matrix is Ry * Rx * Rz. Its elements, in double for a clean inverse:
    // m12 = -sin(x); m02, m22 give y; m10, m11 give z, all scaled by cos(x).
    double length = std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y +
                              static_cast<double>(z) * z + static_cast<double>(w) * w);
    if (length == 0.0) {
        return Vector3::zero;
    }
    double qx = x / length, qy = y / length, qz = z / length, qw = w / length;
    double m12 = 2.0 * (qy * qz - qw * qx);
    double m10 = 2.0 * (qx * qy + qw * qz);
    double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    double cosX = std::sqrt(m10 * m10 + m11 * m11);
    double angleX = std::atan2(-m12, cosX);
    double angleY;
    double angleZ;
    // Near cos(x) = 0 both arguments of each atan2 below would be little more than rounding noise.
    if (cosX > 1e-6) {
        double m02 = 2.0 * (qx * qz + qw * qy);
        double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
        angleY = std::atan2(m02, m22);
        angleZ = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: Y and Z turn about the same axis; Z takes none of it.
        double m20 = 2.0 * (qx * qz - qw * qy);
        double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
        angleY = std::atan2(-m20, m00);
        angleZ = 0.0;
    }
    constexpr double toDegrees = 180.0 / 3.14159265358979323846;
    return {WrapDegrees(angleX * toDegrees), WrapDegrees(angleY * toDegrees),
            WrapDegrees(angleZ * toDegrees)};
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) noexcept {
    float length = axis.magnitude();
    // Written as a negation so that a NaN length also gives the identity.
    if (!(length > Vector3::kEpsilon)) {
        return identity;
    }
    float half = angle * Mathf::Deg2Rad * 0.5f;
    // Dividing by the length here normalises the axis in the same step: 90 degrees about (0, 0, 2)
    // scales by 0.7071 / 2 and gives z = 0.7071.
    Vector3 scaled = axis * (std::sin(half) / length);
    return {scaled.x, scaled.y, scaled.z, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const noexcept {
    Quaternion q = normalized();
    if (q.w < 0.0f) {
        q = {-q.x, -q.y, -q.z, -q.w}; // The same rotation, taken the short way.
    }
    // Rounding can leave w just above 1, where acos would return NaN.
    angle = 2.0f * std::acos(Mathf::Min(q.w, 1.0f)) * Mathf::Rad2Deg;
    // This is sin(angle / 2), the length of the vector part; near zero the axis is undefined and
    // +X stands in.
    float sine = std::sqrt(Mathf::Max(0.0f, 1.0f - q.w * q.w));
    axis = sine < 1e-6f ? Vector3::right : Vector3(q.x, q.y, q.z) / sine;
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) noexcept {
    Vector3 look = forward.normalized();
    if (look == Vector3::zero) {
        return identity;
    }
    Vector3 right = Vector3::Cross(upwards.normalized(), look);
    // Also taken for a zero upwards vector, whose cross product is zero too.
    if (right.sqrMagnitude() < 1e-10f) {
        return FromToRotation(Vector3::forward, look);
    }
    right = right.normalized();
    // Upwards need not be perpendicular to look; recomputing up from look and right gives FromAxes
    // the orthonormal columns it relies on.
    return FromAxes(right, Vector3::Cross(look, right), look);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) noexcept {
    Vector3 start = from.normalized();
    Vector3 end = to.normalized();
    if (start == Vector3::zero || end == Vector3::zero) {
        return identity;
    }
    float cosine = Vector3::Dot(start, end);
    if (cosine >= 1.0f - 1e-6f) {
        return identity;
    }
    // For opposite directions the cross product vanishes and 1 + cosine is near 0, so a half turn
    // (w = 0) about any perpendicular axis is used.
    if (cosine <= -1.0f + 1e-6f) {
        Vector3 axis = AnyPerpendicular(start);
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    // Half way between the identity and the full turn: (sin(a) * axis, 1 + cos(a)), normalised.
    Vector3 axis = Vector3::Cross(start, end);
    // For a 90 degree turn this is a unit axis with w = 1, which normalises to w = 0.7071, the
    // cosine of 45 degrees.
    return Normalize({axis.x, axis.y, axis.z, 1.0f + cosine});
}

Quaternion Quaternion::FromAxes(Vector3 right, Vector3 up, Vector3 forward) noexcept {
    // The matrix's columns are right, up and forward; mRC is row R, column C.
    float m00 = right.x, m10 = right.y, m20 = right.z;
    float m01 = up.x, m11 = up.y, m21 = up.z;
    float m02 = forward.x, m12 = forward.y, m22 = forward.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch takes s as four times one component and divides by it, choosing a component that
    // is not small. The identity has trace 3, so s = 4 and w = 1; a half turn about X has trace -1
    // and goes to the next branch, where x = 1.
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Normalize(q);
}

// Dividing the conjugate by the squared length makes this the true inverse for lengths other than
// 1 as well: (0, 0, 0, 2) gives w = 2 / 4 = 0.5.
Quaternion Quaternion::Inverse(Quaternion rotation) noexcept {
    float sqrLength = Dot(rotation, rotation);
    if (!(sqrLength > 0.0f)) {
        return identity;
    }
    return {-rotation.x / sqrLength, -rotation.y / sqrLength, -rotation.z / sqrLength,
            rotation.w / sqrLength};
}

Quaternion Quaternion::Normalize(Quaternion q) noexcept {
    float length = std::sqrt(Dot(q, q));
    if (!(length > Mathf::Epsilon)) {
        return identity;
    }
    return {q.x / length, q.y / length, q.z / length, q.w / length};
}

// Expects unit quaternions. Angles below roughly 0.16 degrees come out as exactly 0, in step with
// the tolerance of operator==.
float Quaternion::Angle(Quaternion a, Quaternion b) noexcept {
    float dot = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
    return dot > 1.0f - kEpsilon ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) noexcept {
    // Without the flip, the blend would take the long way round.
    if (Dot(a, b) < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    float s = 1.0f - t;
    return Normalize({a.x * s + b.x * t, a.y * s + b.y * t, a.z * s + b.z * t, a.w * s + b.w * t});
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) noexcept {
    float cosine = Dot(a, b);
    if (cosine < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosine = -cosine;
    }
    float weightA;
    float weightB;
    if (cosine > 0.9995f) {
        // So close that the arc is a line; sin(theta) would lose all precision.
        weightA = 1.0f - t;
        weightB = t;
    } else {
        // The cosine is within [0, 0.9995] here, so the sine cannot be near zero. At theta = 60
        // degrees and t = 0.5 both weights are 0.577.
        float theta = std::acos(cosine);
        float sine = std::sin(theta);
        weightA = std::sin((1.0f - t) * theta) / sine;
        weightB = std::sin(t * theta) / sine;
    }
    return Normalize({a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB,
                      a.z * weightA + b.z * weightB, a.w * weightA + b.w * weightB});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to,
                                     float maxDegreesDelta) noexcept {
    float angle = Angle(from, to);
    // Returning the target here makes repeated steps end on it exactly, and keeps the division
    // below from a zero angle.
    if (angle == 0.0f) {
        return to;
    }
    // With 90 degrees to go and a limit of 30, t is 1/3. Only the upper end is limited: a negative
    // maxDegreesDelta gives a negative t and turns away from the target.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

} // namespace Vantor
