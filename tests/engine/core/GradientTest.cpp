/*
 * Evaluates a color gradient in its blending and fixed modes, at the keys, between them and
 * outside their range. It also covers how keys are sorted, clamped and replaced by defaults when
 * none are given.
 */
#include "engine/core/Gradient.h"

#include <gtest/gtest.h>

namespace Vantor {
namespace {

TEST(Gradient, BlendsOrHoldsBetweenKeys) {
    Gradient gradient;
    EXPECT_EQ(gradient.Evaluate(0.3f), Color::white);
    // The keys are out of order on purpose: setting them sorts by time, so red comes first.
    const GradientColorKey colors[] = {
        {Color::blue, 1.0f}, {Color::red, 0.0f}, {Color::green, 0.5f}};
    const GradientAlphaKey alphas[] = {{1.0f, 0.0f}, {0.0f, 1.0f}};
    gradient.SetKeys(colors, alphas);
    EXPECT_EQ(gradient.colorKeys()[0].color, Color::red);

    struct Case {
        GradientMode mode;
        float time;
        Color expected;
    };
    // Blend at 0.25 is halfway from red at 0 to green at 0.5, and alpha has fallen to 0.75. Fixed
    // takes the first key at or after the time, so 0.5 is still green, 0.6 is already blue, and
    // alpha is 0 anywhere past the start.
    const Case cases[] = {
        {GradientMode::Blend, 0.0f, Color(1, 0, 0, 1)},
        {GradientMode::Blend, 0.25f, Color(0.5f, 0.5f, 0, 0.75f)},
        {GradientMode::Blend, 0.75f, Color(0, 0.5f, 0.5f, 0.25f)},
        {GradientMode::Blend, 2.0f, Color(0, 0, 1, 0)},
        {GradientMode::Blend, -1.0f, Color(1, 0, 0, 1)},
        {GradientMode::Fixed, 0.25f, Color(0, 1, 0, 0)},
        {GradientMode::Fixed, 0.5f, Color(0, 1, 0, 0)},
        {GradientMode::Fixed, 0.6f, Color(0, 0, 1, 0)},
        {GradientMode::Fixed, 0.0f, Color(1, 0, 0, 1)},
    };
    for (const Case& c : cases) {
        gradient.mode = c.mode;
        EXPECT_EQ(gradient.Evaluate(c.time), c.expected)
            << static_cast<int>(c.mode) << " at " << c.time << ": "
            << gradient.Evaluate(c.time).ToString();
    }
}

TEST(Gradient, KeepsTimesInRangeAndFillsMissingKeys) {
    Gradient gradient;
    const GradientColorKey colors[] = {{Color::red, -3.0f}, {Color::blue, 7.0f}};
    // Without alpha keys the gradient is opaque, and the color times -3 and 7 are clamped to 0 and
    // 1.
    gradient.SetKeys(colors, {});
    EXPECT_EQ(gradient.colorKeys()[0].time, 0.0f);
    EXPECT_EQ(gradient.colorKeys()[1].time, 1.0f);
    EXPECT_EQ(gradient.Evaluate(0.5f), Color(0.5f, 0, 0.5f, 1));
    gradient.SetColorKeys({});
    EXPECT_EQ(gradient.Evaluate(0.5f), Color::white);
    gradient.SetKeys(gradient.colorKeys(), gradient.alphaKeys()); // Its own keys again.
    EXPECT_EQ(gradient.Evaluate(0.5f), Color::white);
}

} // namespace
} // namespace Vantor
