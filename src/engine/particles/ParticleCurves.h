#pragma once

#include <cstdint>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Color.h"
#include "engine/core/Gradient.h"
#include "engine/core/Mathf.h"

namespace Vantor {

template <class T>
class TypeBuilder;

enum class ParticleSystemCurveMode { Constant = 0, Curve = 1, TwoCurves = 2, TwoConstants = 3 };
enum class ParticleSystemGradientMode {
    Color = 0,
    Gradient = 1,
    TwoColors = 2,
    TwoGradients = 3,
    RandomColor = 4,
};

/// A value that a particle system reads over a span of time (its loop, or a particle's life,
/// from 0 to 1): a constant, a curve times a multiplier, or random between two constants or two
/// curves. The random pick is the caller's, so that one particle keeps the same pick all its
/// life.
struct MinMaxCurve {
    static void Describe(TypeBuilder<MinMaxCurve>& type);

    MinMaxCurve() = default;
    explicit MinMaxCurve(float value) : constant(value), constantMax(value) {}
    MinMaxCurve(float min, float max);
    MinMaxCurve(float multiplier, const AnimationCurve& curve);
    MinMaxCurve(float multiplier, const AnimationCurve& min, const AnimationCurve& max);

    ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
    float constant = 0.0f;
    float constantMin = 0.0f;
    float constantMax = 0.0f;
    float curveMultiplier = 1.0f;
    AnimationCurve curve;
    AnimationCurve curveMin;
    AnimationCurve curveMax;

    /// The value at `time` (0 to 1) for the random pick `random` (0 to 1).
    float Evaluate(float time, float random = 1.0f) const noexcept {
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
    /// Whether the random pick changes the value.
    bool UsesRandom() const noexcept {
        return mode == ParticleSystemCurveMode::TwoCurves ||
               mode == ParticleSystemCurveMode::TwoConstants;
    }
    /// The largest value it can give anywhere: for bounds and horizons.
    float Largest() const noexcept;

    bool operator==(const MinMaxCurve&) const = default;
};

/// A colour read the same way: one colour, a gradient, random between two colours or two
/// gradients, or a random point of one gradient.
struct MinMaxGradient {
    static void Describe(TypeBuilder<MinMaxGradient>& type);

    MinMaxGradient() = default;
    explicit MinMaxGradient(Color value) : color(value), colorMax(value) {}
    MinMaxGradient(Color min, Color max);
    explicit MinMaxGradient(const Gradient& value);

    ParticleSystemGradientMode mode = ParticleSystemGradientMode::Color;
    Color color = Color::white;
    Color colorMin = Color::white;
    Color colorMax = Color::white;
    Gradient gradient;
    Gradient gradientMin;
    Gradient gradientMax;

    Color Evaluate(float time, float random = 1.0f) const noexcept {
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
    bool UsesRandom() const noexcept {
        return mode == ParticleSystemGradientMode::TwoColors ||
               mode == ParticleSystemGradientMode::TwoGradients ||
               mode == ParticleSystemGradientMode::RandomColor;
    }

    bool operator==(const MinMaxGradient&) const = default;
};

/// A well-spread value in [0, 1] for a particle's seed and a purpose, the same every time.
inline float ParticleRandom(uint32_t seed, uint32_t purpose) noexcept {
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
