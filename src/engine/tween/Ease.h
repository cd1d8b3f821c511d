#pragma once

#include <cstdint>

namespace Vantor {

template <class T>
class TypeBuilder;

/// The shape of a tween's progress over its time. The values are those stored in content.
enum class Ease : int32_t {
    Unset = 0, ///< The tweens' default ease (`Tweens::defaultEase`).
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    /// Blinks between the start and the end: the overshoot is the number of flashes (an even
    /// number ends on the start value, an odd one on the end value) and the period, from -1 to 1,
    /// how the flashes grow (below 0) or fade (above 0) over time.
    Flash,
    InFlash,    ///< Flashes that speed up.
    OutFlash,   ///< Flashes that slow down.
    InOutFlash, ///< Flashes that speed up and then slow down.
};

/// The ease functions: progress 0..1 in, eased progress out. Every ease gives 0 at 0 and 1 at 1,
/// except the flashes with an even count, which end at 0; in between, back and elastic eases
/// overshoot.
struct Easing {
    static void Describe(TypeBuilder<Easing>& type);

    static constexpr float kDefaultOvershoot = 1.70158f;

    /// `overshootOrAmplitude` is the overshoot of the back eases, the amplitude of the elastic
    /// ones and the count of the flashes; `period` is the period of the elastic eases (0 takes
    /// 0.3, or 0.45 for InOutElastic) and the power of the flashes. Progress outside 0..1 is
    /// clamped; `Unset` is taken as linear.
    static float Evaluate(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot,
                          float period = 0.0f) noexcept;
};

} // namespace Vantor
