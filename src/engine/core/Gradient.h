#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Color.h"

namespace Vantor {

/// A colour at a time 0..1 of a gradient (its alpha is ignored: alpha has keys of its own).
struct GradientColorKey {
    Color color;
    float time = 0.0f;

    constexpr GradientColorKey() = default;
    constexpr GradientColorKey(Color color, float time) : color(color), time(time) {}
    friend constexpr bool operator==(const GradientColorKey&, const GradientColorKey&) = default;
};

/// An opacity at a time 0..1 of a gradient.
struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;

    constexpr GradientAlphaKey() = default;
    constexpr GradientAlphaKey(float alpha, float time) : alpha(alpha), time(time) {}
    friend constexpr bool operator==(const GradientAlphaKey&, const GradientAlphaKey&) = default;
};

/// How a gradient fills between keys. The values are those stored in content.
enum class GradientMode : int32_t {
    /// Linear interpolation between neighbouring keys.
    Blend = 0,
    /// Each key's value holds from the previous key's time up to its own.
    Fixed = 1,
};

/// Colour over a time 0..1, from colour keys and alpha keys, as particles, lines and trails use
/// it. A new gradient is opaque white.
class Gradient {
public:
    GradientMode mode = GradientMode::Blend;

    Gradient();

    /// Replaces the keys; times are clamped to 0..1 and the keys sorted by time (stably). A
    /// gradient without colour keys is white; without alpha keys, opaque.
    void SetKeys(std::span<const GradientColorKey> colorKeys,
                 std::span<const GradientAlphaKey> alphaKeys);
    std::span<const GradientColorKey> colorKeys() const noexcept { return m_ColorKeys; }
    std::span<const GradientAlphaKey> alphaKeys() const noexcept { return m_AlphaKeys; }
    void SetColorKeys(std::span<const GradientColorKey> keys) { SetKeys(keys, m_AlphaKeys); }
    void SetAlphaKeys(std::span<const GradientAlphaKey> keys) { SetKeys(m_ColorKeys, keys); }

    /// The colour at time (clamped to 0..1). Allocates nothing.
    Color Evaluate(float time) const noexcept;

    friend bool operator==(const Gradient&, const Gradient&) = default;

private:
    std::vector<GradientColorKey> m_ColorKeys;
    std::vector<GradientAlphaKey> m_AlphaKeys;
};

} // namespace Vantor
