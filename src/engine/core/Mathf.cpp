#include "engine/core/Mathf.h"

#include "engine/core/Error.h"

namespace Vantor {

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed, float deltaTime) noexcept {
    // Without time passing there is nothing to integrate; the overshoot guard below would
    // otherwise divide by the step.
    if (!(deltaTime > 0.0f)) {
        return current;
    }
    // A critically damped spring, integrated with a Padé approximation of exp(-omega * dt).
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTarget = target;

    float maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;

    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;

    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        currentVelocity = 0.0f;
    }
    return output;
}

int32_t Mathf::DivideInt(int32_t a, int32_t b) {
    if (b == 0) {
        throw ArgumentError("integer division by zero");
    }
    if (b == -1) {
        return static_cast<int32_t>(0u - static_cast<uint32_t>(a));
    }
    return a / b;
}

} // namespace Vantor
