/*
 * Keeps colour and alpha keys in two separate lists and blends them into one colour on request.
 * Setting keys clamps and sorts them, so that evaluation can find its place by binary search
 * without checking the order again. Both lists go through the same sampling template, which
 * differs only in how a value is read from a key and interpolated.
 */
#include "engine/core/Gradient.h"

#include <algorithm>

namespace Vantor {
namespace {

template <class Key>
std::vector<Key> SortedKeys(std::span<const Key> keys) {
    std::vector<Key> sorted(keys.begin(), keys.end());
    for (Key& key : sorted) {
        key.time = Mathf::Clamp01(key.time);
        // NaN compares false with everything, which would break the ordering that the sort and the
        // later search depend on.
        if (!(key.time == key.time)) {
            key.time = 0.0f; // NaN
        }
    }
    // Keys that share a time keep the caller's order, which makes a hard step possible: at that
    // very time the first of them counts, just after it the last.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
    return sorted;
}

/// The keyed quantity at time, by the gradient's mode; the keys are sorted and not empty.
template <class Key, class Value, class Lerp>
Value Sample(std::span<const Key> keys, float time, GradientMode mode, Value (*value)(const Key&),
             Lerp lerp) {
    auto next = std::lower_bound(keys.begin(), keys.end(), time,
                                 [](const Key& key, float t) { return key.time < t; });
    if (next == keys.end()) {
        return value(keys.back());
    }
    // With keys at 0.25 and 0.75, time 0.5 gives the second key's value when Fixed, and an even
    // mix (t = 0.5) when Blend. A time before the first key takes that key's value in either mode.
    if (mode == GradientMode::Fixed || next == keys.begin() || next->time == time) {
        return value(*next);
    }
    const Key& previous = *(next - 1);
    float span = next->time - previous.time;
    float t = span > 0.0f ? (time - previous.time) / span : 1.0f;
    return lerp(value(previous), value(*next), t);
}

Color ColorOf(const GradientColorKey& key) {
    return key.color;
}
float AlphaOf(const GradientAlphaKey& key) {
    return key.alpha;
}

} // namespace

Gradient::Gradient() {
    m_ColorKeys = {{Color::white, 0.0f}, {Color::white, 1.0f}};
    m_AlphaKeys = {{1.0f, 0.0f}, {1.0f, 1.0f}};
}

void Gradient::SetKeys(std::span<const GradientColorKey> colorKeys,
                       std::span<const GradientAlphaKey> alphaKeys) {
    // Sort into new vectors first: the spans may be this gradient's own keys.
    std::vector<GradientColorKey> colors = SortedKeys(colorKeys);
    std::vector<GradientAlphaKey> alphas = SortedKeys(alphaKeys);
    m_ColorKeys = std::move(colors);
    m_AlphaKeys = std::move(alphas);
}

Color Gradient::Evaluate(float time) const noexcept {
    time = Mathf::Clamp01(time);
    if (!(time == time)) {
        time = 0.0f;
    }
    Color color = Color::white;
    if (!m_ColorKeys.empty()) {
        color = Sample(std::span<const GradientColorKey>(m_ColorKeys), time, mode, &ColorOf,
                       [](Color a, Color b, float t) { return Color::LerpUnclamped(a, b, t); });
    }
    // Interpolation carries the colour keys' own alpha along, so it is overwritten here.
    color.a = 1.0f;
    if (!m_AlphaKeys.empty()) {
        color.a = Sample(std::span<const GradientAlphaKey>(m_AlphaKeys), time, mode, &AlphaOf,
                         [](float a, float b, float t) { return a + (b - a) * t; });
    }
    return color;
}

} // namespace Vantor
