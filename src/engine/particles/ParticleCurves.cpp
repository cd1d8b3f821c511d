/*
 * Builds particle curves and gradients in their different modes and finds the upper bound of a
 * curve. The two-value constructors also fill the single value with the maximum.
 */
#include "engine/particles/ParticleCurves.h"

#include <algorithm>

#include "engine/core/Mathf.h"

namespace Vantor {

namespace {

// The search starts at 0, so a curve with keys -2 and -1, or with no keys, gives 0 and not a
// negative bound.
float LargestKey(const AnimationCurve& curve) {
    float largest = 0.0f;
    for (const Keyframe& key : curve.keys()) {
        largest = std::max(largest, key.value);
    }
    return largest;
}

} // namespace

// MinMaxCurve(2, 5) also sets constant to 5, so a later switch to Constant mode reads the maximum.
MinMaxCurve::MinMaxCurve(float min, float max)
    : mode(ParticleSystemCurveMode::TwoConstants)
    , constant(max)
    , constantMin(min)
    , constantMax(max) {}

MinMaxCurve::MinMaxCurve(float multiplier, const AnimationCurve& value)
    : mode(ParticleSystemCurveMode::Curve)
    , curveMultiplier(multiplier)
    , curve(value)
    , curveMax(value) {}

MinMaxCurve::MinMaxCurve(float multiplier, const AnimationCurve& min, const AnimationCurve& max)
    : mode(ParticleSystemCurveMode::TwoCurves)
    , curveMultiplier(multiplier)
    , curve(max)
    , curveMin(min)
    , curveMax(max) {}

float MinMaxCurve::Largest() const noexcept {
    switch (mode) {
    case ParticleSystemCurveMode::Curve:
        return LargestKey(curve) * curveMultiplier;
    case ParticleSystemCurveMode::TwoCurves:
        // The multiplier applies after the larger key is chosen: keys up to 2 and 3 with
        // multiplier 4 give 12.
        return std::max(LargestKey(curveMin), LargestKey(curveMax)) * curveMultiplier;
    case ParticleSystemCurveMode::TwoConstants:
        return std::max(constantMin, constantMax);
    default:
        return constant;
    }
}

MinMaxGradient::MinMaxGradient(Color min, Color max)
    : mode(ParticleSystemGradientMode::TwoColors)
    , color(max)
    , colorMin(min)
    , colorMax(max) {}

MinMaxGradient::MinMaxGradient(const Gradient& value)
    : mode(ParticleSystemGradientMode::Gradient)
    , gradient(value)
    , gradientMax(value) {}

} // namespace Vantor
