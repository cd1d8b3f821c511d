/*
 * Pins the scalar math helpers at their edges: numbers outside the integer range, NaN, reversed
 * bounds, zero lengths and oversized shift counts. The angle tests fix which way round a turn
 * goes, and the damping tests simulate many frames, feeding the value and velocity of one frame
 * into the next.
 */
#include "engine/core/Mathf.h"

#include <gtest/gtest.h>

#include "engine/core/Error.h"

namespace Vantor {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Total means that any input has a defined result: NaN gives 0 and values out of range saturate. A
// plain C++ cast is undefined for them.
TEST(Mathf, FloatToIntIsTotal) {
    struct Case {
        double value;
        int32_t expected;
    };
    // The values around 2147483647 and -2147483648 probe both limits. In range, the fraction is
    // cut towards zero, so -2.9 gives -2.
    const Case cases[] = {
        {kNaN, 0},
        {Mathf::Infinity, INT32_MAX},
        {Mathf::NegativeInfinity, INT32_MIN},
        {1e30, INT32_MAX},
        {-1e30, INT32_MIN},
        {2147483647.0, INT32_MAX},
        {2147483648.0, INT32_MAX},
        {-2147483648.0, INT32_MIN},
        {-2147483649.0, INT32_MIN},
        {2.9, 2},
        {-2.9, -2},
        {-0.0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::FloatToInt(c.value), c.expected) << c.value;
    }
    EXPECT_EQ(Mathf::FloatToInt64(1e300), INT64_MAX);
    EXPECT_EQ(Mathf::FloatToInt64(-1e300), INT64_MIN);
    // This is 2^63, one more than INT64_MAX. A double cannot hold INT64_MAX itself, so the limit
    // must be tested with care.
    EXPECT_EQ(Mathf::FloatToInt64(9223372036854775808.0), INT64_MAX);
    EXPECT_EQ(Mathf::FloatToInt64(kNaN), 0);
    EXPECT_EQ(Mathf::RoundToInt(kNaN), 0);
    EXPECT_EQ(Mathf::FloorToInt(3e9f), INT32_MAX);
    EXPECT_EQ(Mathf::CeilToInt(-3e9f), INT32_MIN);
}

TEST(Mathf, RoundsHalfToEven) {
    // Ties go to the even neighbor: 0.5 gives 0, while 1.5 and 2.5 both give 2.
    const std::pair<float, int32_t> cases[] = {
        {0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-0.5f, 0}, {-1.5f, -2}, {2.4f, 2}, {2.6f, 3}, {-2.6f, -3},
    };
    for (auto [value, expected] : cases) {
        EXPECT_EQ(Mathf::RoundToInt(value), expected) << value;
    }
}

TEST(Mathf, ClampTakesReversedBounds) {
    // Bounds of 10 and 0 act as the range 0 to 10, so -5 becomes 0 and 15 becomes 10.
    EXPECT_EQ(Mathf::Clamp(5.0f, 10.0f, 0.0f), 5.0f);
    EXPECT_EQ(Mathf::Clamp(-5.0f, 10.0f, 0.0f), 0.0f);
    EXPECT_EQ(Mathf::Clamp(15.0f, 10.0f, 0.0f), 10.0f);
    EXPECT_EQ(Mathf::Clamp(15, 10, 0), 10);
    EXPECT_EQ(Mathf::Clamp01(-1.0f), 0.0f);
}

TEST(Mathf, WrapsAndMeasuresAngles) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.5f, 3.0f), 1.5f);
    // Negative input wraps upwards into the range: -0.5 + 3 = 2.5.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-0.5f, 3.0f), 2.5f);
    EXPECT_EQ(Mathf::Repeat(1.0f, 0.0f), 0.0f); // No NaN from a zero length.
    // The wave goes up to 2 and back within 4, so 3.5 is on the way down at 4 - 3.5 = 0.5.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.5f, 2.0f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(1.5f, 2.0f), 1.5f);

    // The result is the shorter turn: 10 to 350 is 340 - 360 = -20. An exact half turn comes out
    // as +180, even from 90 to -90.
    const std::tuple<float, float, float> deltas[] = {
        {10.0f, 350.0f, -20.0f}, {350.0f, 10.0f, 20.0f},  {0.0f, 180.0f, 180.0f},
        {0.0f, 540.0f, 180.0f},  {90.0f, -90.0f, 180.0f}, {-720.0f, 30.0f, 30.0f},
    };
    for (auto [current, target, expected] : deltas) {
        EXPECT_NEAR(Mathf::DeltaAngle(current, target), expected, 1e-4f)
            << current << "->" << target;
    }
    // The result is not wrapped: 350 plus half of the 20 degree turn is 360, not 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    // A step larger than the 20 degrees left returns the target as it was given, 10 and not 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f);
}

TEST(Mathf, Interpolates) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 2.0f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 2.0f), 6.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    // Equal ends would mean dividing by zero, so the answer is fixed at 0.
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 3.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
}

TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
    // The 600 frames make 10 seconds. At a speed limit of 2 the distance of 10 takes at least 5 of
    // them, which leaves time to settle.
    for (float maxSpeed : {Mathf::Infinity, 2.0f}) {
        float value = 0.0f;
        float velocity = 0.0f;
        float previous = value;
        for (int frame = 0; frame < 600; ++frame) {
            value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, maxSpeed, 1.0f / 60.0f);
            ASSERT_LE(value, 10.0f);
            ASSERT_GE(value, previous);
            // With the limit, one frame may move the value by at most 2 / 60, plus a little
            // rounding.
            if (maxSpeed == 2.0f) {
                ASSERT_LE(value - previous, 2.0f / 60.0f + 1e-4f);
            }
            previous = value;
        }
        EXPECT_NEAR(value, 10.0f, 1e-3f) << maxSpeed;
        EXPECT_NEAR(velocity, 0.0f, 1e-2f);
    }
    float angle = 350.0f;
    float angularVelocity = 0.0f;
    for (int frame = 0; frame < 300; ++frame) {
        angle = Mathf::SmoothDampAngle(angle, 10.0f, angularVelocity, 0.2f, Mathf::Infinity,
                                       1.0f / 60.0f);
        ASSERT_LE(angle, 370.0f); // Up through 360, not back down through 180.
        ASSERT_GE(angle, 350.0f);
    }
    EXPECT_NEAR(angle, 370.0f, 1e-3f);
    // A frame of no time changes nothing, and never makes the velocity NaN.
    float velocity = 0.0f;
    EXPECT_EQ(Mathf::SmoothDamp(5.0f, 5.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 5.0f);
    EXPECT_EQ(velocity, 0.0f);
    // A nonzero velocity shows that a frame of no time keeps it, rather than resetting it.
    velocity = 1.0f;
    EXPECT_EQ(Mathf::SmoothDamp(2.0f, 5.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 2.0f);
    EXPECT_EQ(velocity, 1.0f);
}

TEST(Mathf, PowersOfTwoAndShifts) {
    // Values of zero or less give 0, and so does anything above 2^30, because the next power,
    // 2^31, does not fit in an int32_t.
    const std::pair<int32_t, int32_t> next[] = {
        {-5, 0},
        {0, 0},
        {1, 1},
        {2, 2},
        {3, 4},
        {1000, 1024},
        {1 << 30, 1 << 30},
        {(1 << 30) + 1, 0},
    };
    for (auto [value, expected] : next) {
        EXPECT_EQ(Mathf::NextPowerOfTwo(value), expected) << value;
    }
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(20), 16);
    // 24 lies exactly between 16 and 32, and the tie goes up.
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(24), 32);
    EXPECT_TRUE(Mathf::IsPowerOfTwo(64));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
    // INT32_MIN has a single bit set, so a pure bit test would accept it. The sign must be checked
    // too.
    EXPECT_FALSE(Mathf::IsPowerOfTwo(INT32_MIN));

    // Just the low bits of the count are used, 5 for 32-bit values and 6 for 64-bit ones: 33 acts
    // as 1, -1 as 31 and 65 as 1. C++ leaves such counts undefined for its own operators.
    EXPECT_EQ(Mathf::ShiftLeft(int32_t(1), 33), 2);
    EXPECT_EQ(Mathf::ShiftLeft(int32_t(1), 31), INT32_MIN);
    EXPECT_EQ(Mathf::ShiftLeft(int32_t(1), -1), INT32_MIN);
    EXPECT_EQ(Mathf::ShiftLeft(int64_t(1), 65), 2);
    // The arithmetic shift keeps the sign, -8 by 2 giving -2. The logical one fills with zeros, so
    // the top 4 bits of -1 become 15.
    EXPECT_EQ(Mathf::ShiftRight(int32_t(-8), 34), -2);
    EXPECT_EQ(Mathf::ShiftRightLogical(int32_t(-1), 28), 15);
    EXPECT_EQ(Mathf::ShiftRightLogical(int64_t(-1), 60), 15);
}

TEST(Mathf, DivideIntNeverTraps) {
    EXPECT_EQ(Mathf::DivideInt(7, -2), -3);
    // The true quotient, 2147483648, does not fit, so the dividend itself comes back. Plain
    // division is undefined here and traps on some processors.
    EXPECT_EQ(Mathf::DivideInt(INT32_MIN, -1), INT32_MIN);
    EXPECT_THROW(Mathf::DivideInt(1, 0), ArgumentError);
}

TEST(Mathf, GammaCurveRoundTrips) {
    // The samples cover both the straight part of the curve near black and the power part above
    // it.
    for (float value : {0.0f, 0.002f, 0.04f, 0.2f, 0.5f, 0.9f, 1.0f}) {
        EXPECT_NEAR(Mathf::LinearToGammaSpace(Mathf::GammaToLinearSpace(value)), value, 1e-5f);
    }
    EXPECT_NEAR(Mathf::GammaToLinearSpace(0.5f), 0.214041f, 1e-5f);
}

} // namespace
} // namespace Vantor
