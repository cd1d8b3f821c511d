/*
 * Holds the Vector2 members that need error handling, text formatting or trigonometry. Indexing,
 * formatting and the movement functions pass the components on to the shared VectorMath helpers,
 * while the angle functions and ClampMagnitude are worked out here.
 */
#include "engine/core/Vector2.h"

#include "engine/core/Error.h"
#include "engine/core/Number.h"
#include "engine/core/VectorMath.h"

namespace Vantor {

float& Vector2::operator[](int index) {
    static constexpr float Vector2::*kMembers[] = {&Vector2::x, &Vector2::y};
    return VectorMath::ComponentAt(*this, kMembers, index, "Vector2");
}

float Vector2::operator[](int index) const {
    // Reuses the index check of the other overload; the cast does no harm because the component is
    // only read.
    return const_cast<Vector2&>(*this)[index];
}

std::string Vector2::ToString() const {
    return ToString("F2");
}

std::string Vector2::ToString(std::string_view format) const {
    return VectorMath::JoinComponents({x, y}, format);
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) noexcept {
    return VectorMath::MoveTowards(current, target, maxDistanceDelta);
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) noexcept {
    return VectorMath::SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed,
                                  deltaTime);
}

float Vector2::Angle(Vector2 from, Vector2 to) noexcept {
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) {
        return 0.0f;
    }
    // Rounding can push the quotient just past 1 for parallel vectors, and acos would then return
    // NaN.
    float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) noexcept {
    float unsignedAngle = Angle(from, to);
    // The cross product gives the side: from (1, 0) to (0, 1) it is 1, so the angle is +90.
    float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
    return unsignedAngle * sign;
}

Vector2 Vector2::ClampMagnitude(Vector2 vector, float maxLength) noexcept {
    float sqrLength = vector.sqrMagnitude();
    // Comparing squares saves the root for short vectors. (6, 8) with a limit of 5 has 100 > 25
    // and becomes (3, 4).
    if (sqrLength > maxLength * maxLength) {
        return vector / std::sqrt(sqrLength) * maxLength;
    }
    return vector;
}

} // namespace Vantor
