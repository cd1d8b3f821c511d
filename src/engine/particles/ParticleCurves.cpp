#include "engine/particles/ParticleCurves.h"

#include <algorithm>

#include "engine/core/Mathf.h"

namespace Vantor {

namespace {

float LargestKey(const AnimationCurve& curve) {
    float largest = 0.0f;
    for (const Keyframe& key : curve.keys()) {
        largest = std::max(largest, key.value);
    }
    return largest;
}

} // namespace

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

float MinMaxCurve::Evaluate(float time, float random) const noexcept {
    switch (mode) {
    case ParticleSystemCurveMode::Curve:
        return curve.Evaluate(time) * curveMultiplier;
    case ParticleSystemCurveMode::TwoCurves:
        return Mathf::Lerp(curveMin.Evaluate(time), curveMax.Evaluate(time), random) *
               curveMultiplier;
    case ParticleSystemCurveMode::TwoConstants:
        return Mathf::Lerp(constantMin, constantMax, random);
    default:
        return constant;
    }
}

float MinMaxCurve::Largest() const noexcept {
    switch (mode) {
    case ParticleSystemCurveMode::Curve:
        return LargestKey(curve) * curveMultiplier;
    case ParticleSystemCurveMode::TwoCurves:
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

Color MinMaxGradient::Evaluate(float time, float random) const noexcept {
    switch (mode) {
    case ParticleSystemGradientMode::Gradient:
        return gradient.Evaluate(time);
    case ParticleSystemGradientMode::TwoColors:
        return Color::Lerp(colorMin, colorMax, random);
    case ParticleSystemGradientMode::TwoGradients:
        return Color::Lerp(gradientMin.Evaluate(time), gradientMax.Evaluate(time), random);
    case ParticleSystemGradientMode::RandomColor:
        return gradient.Evaluate(random);
    default:
        return color;
    }
}

float ParticleRandom(uint32_t seed, uint32_t purpose) noexcept {
    // A 32-bit finaliser over the seed and the purpose: cheap, and well spread for neighbours.
    uint32_t h = seed * 0x9E3779B1u ^ (purpose + 0x7F4A7C15u) * 0x85EBCA77u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return static_cast<float>(h >> 8) * (1.0f / 16777215.0f);
}

} // namespace Vantor
