/*
 * Maps a progress value to an eased one for each Ease curve. Evaluate clamps the progress to 0..1
 * and picks the formula; the bounce, elastic and flash families share the helpers above it. Its
 * last two parameters change meaning with the family: the first is the overshoot of a back ease,
 * the amplitude of an elastic one or the number of flashes, and the second is the elastic period
 * or the flash power. Results may leave 0..1 for the back and elastic curves.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

namespace {

constexpr float kHalfPi = Mathf::PI * 0.5f;
constexpr float kTwoPi = Mathf::PI * 2.0f;

// Four parabolas that meet at height 1, each later one a shallower dip. At t = 0.5 the second
// applies: t becomes about -0.0455, its scaled square is 0.015625, and the result is 0.765625.
float OutBounce(float t) noexcept {
    constexpr float scale = 7.5625f;
    if (t < 1.0f / 2.75f) {
        return scale * t * t;
    }
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return scale * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return scale * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return scale * t * t + 0.984375f;
}

/// The sine of an elastic ease: `amplitude` below 1 is taken as 1.
float ElasticWave(float t, float amplitude, float period) noexcept {
    float shift;
    // An amplitude below 1 would push the asin argument past 1 and give NaN, hence the clamp.
    // Either shift makes the wave exactly -1 at t = 0, which is what lets the elastic curves join
    // their end values: OutElastic starts from -1 + 1 = 0.
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        shift = period / 4.0f;
    } else {
        shift = period / kTwoPi * std::asin(1.0f / amplitude);
    }
    return amplitude * std::sin((t - shift) * kTwoPi / period);
}

/// A triangle wave through `count` flashes over warped time, held in a band that grows or fades
/// with `power`. The band keeps both ends exact: 0 at the start, and 0 or 1 at the end.
float Flash(float warped, float t, float countValue, float power) noexcept {
    // The count arrives as a float, so it is rounded, and at least one flash is made.
    int count = Mathf::Max(1, Mathf::RoundToInt(countValue));
    float steps = warped * static_cast<float>(count);
    int step = Mathf::FloorToInt(steps);
    float part = steps - static_cast<float>(step);
    // At the very end steps equals the count, which would begin a flash too many. With 3 flashes,
    // step 3 is folded back to the end of step 2, where the triangle is 1.
    if (step >= count) {
        step = count - 1;
        part = 1.0f;
    }
    // Even steps rise from 0 to 1 and odd ones fall back, so an odd count ends at 1 and an even
    // count at 0.
    float triangle = step % 2 == 0 ? part : 1.0f - part;
    power = Mathf::Clamp(power, -1.0f, 1.0f);
    // With power -1 the factor is simply t: the flashes have no height at the start, half at t =
    // 0.5 and full height at the end.
    if (power < 0.0f) {
        // Starts weak: the band opens from the start value.
        return triangle * (1.0f + power * (1.0f - t));
    }
    // Fades: the band closes on the value the flashes end at.
    float final = count % 2 == 1 ? 1.0f : 0.0f;
    // With 2 flashes, power 1 and unwarped time, t = 0.5 has the triangle at 1 and the end value
    // at 0, so the result is 0.5. Power 0 leaves the plain triangle.
    return final + (triangle - final) * (1.0f - power * t);
}

} // namespace

void Easing::Describe(TypeBuilder<Easing>& type) {
    // The defaults cover the last two parameters; a period of 0 makes the elastic curves use their
    // built-in one.
    type.Method("Evaluate", &Easing::Evaluate, Script).Defaults(kDefaultOvershoot, 0.0f);
}

float Easing::Evaluate(Ease ease, float t, float overshootOrAmplitude, float period) noexcept {
    // Progress outside the range gives the end values, and the square roots of the circular curves
    // never see a negative number.
    t = Mathf::Clamp01(t);
    const float s = overshootOrAmplitude;
    switch (ease) {
    case Ease::Unset:
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * kHalfPi);
    case Ease::OutSine:
        return std::sin(t * kHalfPi);
    case Ease::InOutSine:
        return -0.5f * (std::cos(Mathf::PI * t) - 1.0f);
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return -t * (t - 2.0f);
    case Ease::InOutQuad:
        // The in-out curves double t and run one half on each side of 1. Here t = 0.75 becomes
        // 1.5, then 0.5 after the shift, and gives 0.875.
        t *= 2.0f;
        if (t < 1.0f) {
            return 0.5f * t * t;
        }
        t -= 1.0f;
        return -0.5f * (t * (t - 2.0f) - 1.0f);
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        t -= 1.0f;
        return t * t * t + 1.0f;
    case Ease::InOutCubic:
        t *= 2.0f;
        if (t < 1.0f) {
            return 0.5f * t * t * t;
        }
        t -= 2.0f;
        return 0.5f * (t * t * t + 2.0f);
    case Ease::InQuart:
        return t * t * t * t;
    case Ease::OutQuart:
        t -= 1.0f;
        return -(t * t * t * t - 1.0f);
    case Ease::InOutQuart:
        t *= 2.0f;
        if (t < 1.0f) {
            return 0.5f * t * t * t * t;
        }
        t -= 2.0f;
        return -0.5f * (t * t * t * t - 2.0f);
    case Ease::InQuint:
        return t * t * t * t * t;
    case Ease::OutQuint:
        t -= 1.0f;
        return t * t * t * t * t + 1.0f;
    case Ease::InOutQuint:
        t *= 2.0f;
        if (t < 1.0f) {
            return 0.5f * t * t * t * t * t;
        }
        t -= 2.0f;
        return 0.5f * (t * t * t * t * t + 2.0f);
    case Ease::InExpo:
        // The power alone would give about 0.001 at t = 0, so the end is pinned to an exact 0. The
        // other exponential and elastic curves pin their ends for the same reason.
        return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::OutExpo:
        return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        if (t == 0.0f || t == 1.0f) {
            return t;
        }
        t *= 2.0f;
        if (t < 1.0f) {
            return 0.5f * std::pow(2.0f, 10.0f * (t - 1.0f));
        }
        return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (t - 1.0f)));
    case Ease::InCirc:
        return -(std::sqrt(1.0f - t * t) - 1.0f);
    case Ease::OutCirc:
        t -= 1.0f;
        return std::sqrt(1.0f - t * t);
    case Ease::InOutCirc:
        t *= 2.0f;
        if (t < 1.0f) {
            return -0.5f * (std::sqrt(1.0f - t * t) - 1.0f);
        }
        t -= 2.0f;
        return 0.5f * (std::sqrt(1.0f - t * t) + 1.0f);
    case Ease::InElastic:
        if (t == 0.0f || t == 1.0f) {
            return t;
        }
        t -= 1.0f;
        return -std::pow(2.0f, 10.0f * t) * ElasticWave(t, s, period > 0.0f ? period : 0.3f);
    case Ease::OutElastic:
        if (t == 0.0f || t == 1.0f) {
            return t;
        }
        return std::pow(2.0f, -10.0f * t) * ElasticWave(t, s, period > 0.0f ? period : 0.3f) + 1.0f;
    case Ease::InOutElastic: {
        if (t == 0.0f || t == 1.0f) {
            return t;
        }
        float p = period > 0.0f ? period : 0.45f;
        // Progress now runs from -1 to 1. At 0 the wave is -1, so both branches give 0.5 and the
        // halves meet.
        t = t * 2.0f - 1.0f;
        if (t < 0.0f) {
            return -0.5f * std::pow(2.0f, 10.0f * t) * ElasticWave(t, s, p);
        }
        return 0.5f * std::pow(2.0f, -10.0f * t) * ElasticWave(t, s, p) + 1.0f;
    }
    case Ease::InBack:
        // Falls below 0 while t is under s / (s + 1): with s = 1, t = 0.25 gives -0.03125.
        return t * t * ((s + 1.0f) * t - s);
    case Ease::OutBack:
        t -= 1.0f;
        return t * t * ((s + 1.0f) * t + s) + 1.0f;
    case Ease::InOutBack: {
        float k = s * 1.525f;
        t *= 2.0f;
        if (t < 1.0f) {
            return 0.5f * (t * t * ((k + 1.0f) * t - k));
        }
        t -= 2.0f;
        return 0.5f * (t * t * ((k + 1.0f) * t + k) + 2.0f);
    }
    case Ease::InBounce:
        // The in form is the out form turned about the centre, so only OutBounce needs its own
        // pieces. InOutBounce plays both at half size.
        return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        if (t < 0.5f) {
            return 0.5f * (1.0f - OutBounce(1.0f - t * 2.0f));
        }
        return 0.5f * OutBounce(t * 2.0f - 1.0f) + 0.5f;
    case Ease::Flash:
        return Flash(t, t, s, period);
    case Ease::InFlash:
        // Only the position among the flashes is warped, while the band still follows plain t.
        // With 4 flashes, t = 0.5 warps to 0.25 and has finished one step, where the plain Flash
        // has finished two.
        return Flash(t * t, t, s, period);
    case Ease::OutFlash:
        return Flash(1.0f - (1.0f - t) * (1.0f - t), t, s, period);
    case Ease::InOutFlash: {
        // The two halves of the warp meet at 0.5, so flashes pass slowly at both ends and fastest
        // in the middle.
        float warped = t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        return Flash(warped, t, s, period);
    }
    }
    // Reached by a value that no case lists, which then acts as linear on the clamped progress.
    return t;
}

} // namespace Vantor
