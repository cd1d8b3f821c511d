/*
 * Checks the random generator in two ways. The first test requires that a seed, or a saved state,
 * gives back the same sequence. The second draws thousands of values and holds each kind of draw
 * to its bounds, including reversed, empty and very wide ranges.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>
#include <set>

namespace Vantor {
namespace {

TEST(Random, RepeatsItsSequenceForASeed) {
    // Pinned: the same numbers on every machine and in every version, so that seeded content
    // (procedural layouts, replays) stays as it was.
    Random random(42);
    const uint32_t expected[] = {4076870683u, 2922739962u, 1700172395u, 2620808347u};
    for (uint32_t value : expected) {
        EXPECT_EQ(random.NextUInt(), value);
    }
    Random a(7);
    Random b(8);
    // Reseeding must erase every trace of the first seed.
    b.InitState(7);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
    }
    // Save before drawing, so that restoring replays the same first value even after further
    // draws.
    Random::State saved = a.state();
    float first = a.value();
    a.value();
    a.SetState(saved);
    EXPECT_EQ(a.value(), first);
    // A default State is replaced by the one that seed 0 gives.
    a.SetState({});
    EXPECT_EQ(a.state(), Random(0).state());
}

TEST(Random, StaysWithinItsRanges) {
    Random random(1);
    std::set<int32_t> seen;
    for (int i = 0; i < 2000; ++i) {
        float value = random.value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        float ranged = random.Range(-2.0f, 3.0f);
        ASSERT_GE(ranged, -2.0f);
        ASSERT_LE(ranged, 3.0f);
        // Integer ranges leave out the second bound, so this rolls 1 to 6, and all six must turn
        // up.
        int32_t dice = random.Range(1, 7);
        ASSERT_GE(dice, 1);
        ASSERT_LT(dice, 7);
        seen.insert(dice);
        // With the bounds reversed, 10 can still come up and 5 cannot.
        int32_t reversed = random.Range(10, 5);
        ASSERT_GT(reversed, 5);
        ASSERT_LE(reversed, 10);
        // The width is 4294967295, which does not fit in an int32_t.
        int32_t wide = random.Range(INT32_MIN, INT32_MAX);
        ASSERT_LT(wide, INT32_MAX);
        ASSERT_LE(random.insideUnitCircle().magnitude(), 1.0f + 1e-6f);
        ASSERT_LE(random.insideUnitSphere().magnitude(), 1.0f + 1e-6f);
        ASSERT_NEAR(random.onUnitSphere().magnitude(), 1.0f, 1e-5f);
        Quaternion q = random.rotation();
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        Color c = random.ColorHSV(0, 1, 1, 1, 1, 1, 0.5f, 0.5f);
        ASSERT_EQ(c.a, 0.5f);
        ASSERT_FLOAT_EQ(c.maxColorComponent(), 1.0f);
    }
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);
}

} // namespace
} // namespace Vantor
