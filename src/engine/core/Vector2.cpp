#include "engine/core/Vector2.h"

#include "engine/core/Error.h"
#include "engine/core/Number.h"

namespace Vantor {

float& Vector2::operator[](int index) {
    switch (index) {
    case 0:
        return x;
    case 1:
        return y;
    default:
        throw IndexError(Format("Vector2 index {} is out of range 0..1", index));
    }
}

float Vector2::operator[](int index) const {
    return const_cast<Vector2&>(*this)[index];
}

std::string Vector2::ToString() const {
    return ToString("F2");
}

std::string Vector2::ToString(std::string_view format) const {
    return "(" + Vantor::ToString(x, format) + ", " + Vantor::ToString(y, format) + ")";
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) noexcept {
    Vector2 toTarget = target - current;
    float sqrDistance = toTarget.sqrMagnitude();
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) noexcept {
    if (!(deltaTime > 0.0f)) {
        return current;
    }
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    Vector2 change = current - target;
    Vector2 originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    float sqrChange = change.sqrMagnitude();
    if (sqrChange > maxChange * maxChange) {
        change = change / std::sqrt(sqrChange) * maxChange;
    }
    target = current - change;

    Vector2 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    Vector2 output = target + (change + temp) * decay;

    // Stop at the target instead of passing it.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        currentVelocity = zero;
    }
    return output;
}

float Vector2::Angle(Vector2 from, Vector2 to) noexcept {
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) {
        return 0.0f;
    }
    float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) noexcept {
    float unsignedAngle = Angle(from, to);
    float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
    return unsignedAngle * sign;
}

Vector2 Vector2::ClampMagnitude(Vector2 vector, float maxLength) noexcept {
    float sqrLength = vector.sqrMagnitude();
    if (sqrLength > maxLength * maxLength) {
        return vector / std::sqrt(sqrLength) * maxLength;
    }
    return vector;
}

} // namespace Vantor
