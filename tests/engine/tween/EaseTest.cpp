/*
 * Checks Easing::Evaluate twice over: a sweep of the enum for the two end points and the lower
 * clamp, then a table of expected values at chosen points. The sweep catches an ease that misses
 * its ends, the table one that has the wrong shape between them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

namespace Vantor {
namespace {

TEST(Easing, EveryEaseStartsAtZeroAndEndsAtOne) {
    // The sweep relies on Unset being the first enumerator and InOutFlash the last; an ease added
    // outside that range goes untested here.
    for (int value = static_cast<int>(Ease::Unset); value <= static_cast<int>(Ease::InOutFlash);
         ++value) {
        auto ease = static_cast<Ease>(value);
        SCOPED_TRACE(value);
        EXPECT_NEAR(Easing::Evaluate(ease, 0.0f, 1.0f), 0.0f, 1e-6f);
        // An overshoot of 1 makes the flash eases flash once, which ends at 1; an even count such
        // as 2 would end at 0.
        EXPECT_NEAR(Easing::Evaluate(ease, 1.0f, 1.0f), 1.0f, 1e-6f);
        // Progress outside 0..1 is clamped.
        EXPECT_FLOAT_EQ(Easing::Evaluate(ease, -3.0f, 1.0f), Easing::Evaluate(ease, 0.0f, 1.0f));
    }
}

TEST(Easing, SamplePoints) {
    // The overshoot means different things by row: the amplitude for elastic eases, the number of
    // flashes for flash eases, where period sets the fading.
    struct Case {
        Ease ease;
        float t;
        float expected;
        float overshoot = Easing::kDefaultOvershoot;
        float period = 0.0f;
    };
    const float quarterSine = 1.0f - std::cos(3.14159265f / 4.0f);
    // InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2. InBounce at 0.5 mirrors OutBounce, 1 - 0.765625 =
    // 0.234375, and InOutBounce at 0.25 is half of that, 0.1171875.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, quarterSine},
        {Ease::OutSine, 0.5f, std::sin(3.14159265f / 4.0f)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.5f, 0.5f},
        {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutCirc, 0.4f, 0.8f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
        // An amplitude below 1 is taken as 1: a quarter period in, the wave peaks.
        {Ease::OutElastic, 0.15f, 1.0f + std::pow(2.0f, -1.5f), 0.5f, 0.3f},
        {Ease::InElastic, 0.85f, -std::pow(2.0f, -1.5f), 0.5f, 0.3f},
        // Two flashes: up, down; an even count ends back at the start.
        {Ease::Flash, 0.25f, 0.5f, 2.0f},
        {Ease::Flash, 0.5f, 1.0f, 2.0f},
        {Ease::Flash, 0.75f, 0.5f, 2.0f},
        {Ease::Flash, 1.0f, 0.0f, 2.0f},
        {Ease::Flash, 1.0f, 1.0f, 3.0f},
        // Fading flashes close in on where they end; growing ones open from the start.
        {Ease::Flash, 0.5f, 0.5f, 2.0f, 1.0f},
        {Ease::Flash, 0.5f, 0.5f, 2.0f, -1.0f},
        {Ease::InFlash, 0.5f, 0.5f, 2.0f},
        {Ease::OutFlash, 0.5f, 0.5f, 2.0f},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(row.ease) << " at " << row.t);
        EXPECT_NEAR(Easing::Evaluate(row.ease, row.t, row.overshoot, row.period), row.expected,
                    2e-5f);
    }
}

} // namespace
} // namespace Vantor
