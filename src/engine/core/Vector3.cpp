/*
 * Turns, projects and measures 3D vectors and builds perpendicular pairs. `RotateTowards` works
 * out a fraction of the arc and hands it to `SlerpUnclamped`, while `OrthoNormalize` relies on
 * `ProjectOnPlane`, which subtracts the result of `Project`. Vectors too short to have a direction
 * take a separate path in those functions, which avoids dividing by a near-zero length.
 */
#include "engine/core/Vector3.h"

#include "engine/core/Error.h"
#include "engine/core/Number.h"
#include "engine/core/VectorMath.h"

namespace Vantor {
namespace {

/// Some unit vector perpendicular to the unit vector `direction`.
Vector3 AnyPerpendicular(Vector3 direction) {
    // A cross product with a parallel vector is zero, so the helper axis must differ clearly from
    // direction. For (1, 0, 0) up is chosen and the result is (0, 0, 1).
    Vector3 other = std::fabs(direction.x) < 0.9f ? Vector3::right : Vector3::up;
    return Vector3::Cross(direction, other).normalized();
}

} // namespace

float& Vector3::operator[](int index) {
    static constexpr float Vector3::*kMembers[] = {&Vector3::x, &Vector3::y, &Vector3::z};
    return VectorMath::ComponentAt(*this, kMembers, index, "Vector3");
}

float Vector3::operator[](int index) const {
    return const_cast<Vector3&>(*this)[index];
}

std::string Vector3::ToString() const {
    return ToString("F2");
}

std::string Vector3::ToString(std::string_view format) const {
    return VectorMath::JoinComponents({x, y, z}, format);
}

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) noexcept {
    float lengthA = a.magnitude();
    float lengthB = b.magnitude();
    if (lengthA < kEpsilon || lengthB < kEpsilon) {
        return LerpUnclamped(a, b, t);
    }
    Vector3 directionA = a / lengthA;
    Vector3 directionB = b / lengthB;
    float length = lengthA + (lengthB - lengthA) * t;
    // Rounding can push the dot product of two unit vectors just past 1, where acos returns NaN.
    float cosine = Mathf::Clamp(Dot(directionA, directionB), -1.0f, 1.0f);
    float angle = std::acos(cosine);

    Vector3 axis = Cross(directionA, directionB);
    // The cross product's length is the sine of the angle, near zero for equal and for opposite
    // directions alike; the sign of cosine tells them apart.
    if (axis.sqrMagnitude() < 1e-12f) {
        if (cosine > 0.0f) {
            return LerpUnclamped(a, b, t); // The same direction: only the length changes.
        }
        axis = AnyPerpendicular(directionA); // Opposite: every arc is as short as any other.
    } else {
        axis = axis.normalized();
    }
    float turn = angle * t;
    // Rotates directionA about an axis perpendicular to it. From (2, 0, 0) to (0, 4, 0) at t = 0.5
    // the turn is 45 degrees and the length 3, giving about (2.12, 2.12, 0).
    Vector3 direction = directionA * std::cos(turn) + Cross(axis, directionA) * std::sin(turn);
    return direction * length;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) noexcept {
    return VectorMath::MoveTowards(current, target, maxDistanceDelta);
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                               float maxMagnitudeDelta) noexcept {
    float currentLength = current.magnitude();
    float targetLength = target.magnitude();
    if (currentLength < kEpsilon || targetLength < kEpsilon) {
        return MoveTowards(current, target, maxMagnitudeDelta);
    }
    Vector3 currentDirection = current / currentLength;
    Vector3 targetDirection = target / targetLength;
    float angle = std::acos(Mathf::Clamp(Dot(currentDirection, targetDirection), -1.0f, 1.0f));
    float length = Mathf::MoveTowards(currentLength, targetLength, maxMagnitudeDelta);
    if (angle <= maxRadiansDelta) {
        return targetDirection * length;
    }
    // The share of the arc allowed in this step: 90 degrees to go with a limit of 30 gives 1/3. A
    // zero angle gets this far only with a negative limit.
    float fraction = angle > 0.0f ? maxRadiansDelta / angle : 0.0f;
    return SlerpUnclamped(currentDirection, targetDirection, fraction) * length;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) noexcept {
    return VectorMath::SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed,
                                  deltaTime);
}

Vector3 Vector3::Project(Vector3 vector, Vector3 onNormal) noexcept {
    float sqrLength = Dot(onNormal, onNormal);
    if (sqrLength < Mathf::Epsilon) {
        return zero;
    }
    // Dividing by the squared length lets onNormal have any usable length: (3, 4, 0) onto (2, 0,
    // 0) gives (3, 0, 0).
    return onNormal * (Dot(vector, onNormal) / sqrLength);
}

Vector3 Vector3::ProjectOnPlane(Vector3 vector, Vector3 planeNormal) noexcept {
    return vector - Project(vector, planeNormal);
}

float Vector3::Angle(Vector3 from, Vector3 to) noexcept {
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) {
        return 0.0f;
    }
    float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) noexcept {
    // The cross product supplies the side: right to up is +90 around forward and -90 around back.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength) noexcept {
    float sqrLength = vector.sqrMagnitude();
    if (sqrLength > maxLength * maxLength) {
        return vector / std::sqrt(sqrLength) * maxLength;
    }
    return vector;
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) noexcept {
    normal = normal.normalized();
    if (normal == zero) {
        normal = right;
    }
    // Needs the unit normal from above. A tangent parallel to it projects to zero, and is then
    // replaced by an arbitrary perpendicular.
    tangent = ProjectOnPlane(tangent, normal).normalized();
    if (tangent == zero) {
        tangent = AnyPerpendicular(normal);
    }
}

} // namespace Vantor
