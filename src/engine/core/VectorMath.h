#pragma once

#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Mathf.h"
#include "engine/core/Number.h"

/// What the vector, quaternion and colour types share: indexed components, their text, and the
/// steps toward a target that work the same in any number of dimensions.
namespace Vantor::VectorMath {

/// The component `members[index]` of `value`; an `IndexError` that names `type` out of range.
template <class V, class T, size_t N>
T& ComponentAt(V& value, T V::*const (&members)[N], int index, std::string_view type) {
    if (index < 0 || static_cast<size_t>(index) >= N) {
        throw IndexError(Format("{} index {} is out of range 0..{}", type, index, N - 1));
    }
    return value.*members[index];
}

/// "(a, b, ...)", each component written in `format`.
inline std::string JoinComponents(std::initializer_list<float> components,
                                  std::string_view format) {
    std::string text = "(";
    for (float component : components) {
        if (text.size() > 1) {
            text += ", ";
        }
        text += Vantor::ToString(component, format);
    }
    return text + ")";
}

/// `current` moved toward `target` by at most `maxDistanceDelta`, never past it.
template <class V>
V MoveTowards(V current, V target, float maxDistanceDelta) noexcept {
    V toTarget = target - current;
    float sqrDistance = toTarget.sqrMagnitude();
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

/// A critically damped spring from `current` toward `target`, at most `maxSpeed` fast.
template <class V>
V SmoothDamp(V current, V target, V& currentVelocity, float smoothTime, float maxSpeed,
             float deltaTime) noexcept {
    if (!(deltaTime > 0.0f)) {
        return current;
    }
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    V change = current - target;
    V originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    float sqrChange = change.sqrMagnitude();
    if (sqrChange > maxChange * maxChange) {
        change = change / std::sqrt(sqrChange) * maxChange;
    }
    target = current - change;

    V temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    V output = target + (change + temp) * decay;

    // Stop at the target instead of passing it.
    if (V::Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        currentVelocity = V::zero;
    }
    return output;
}

} // namespace Vantor::VectorMath
