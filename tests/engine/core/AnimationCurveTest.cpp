/*
 * Checks how an AnimationCurve evaluates between, before and after its keys, and how it keeps the
 * keys sorted while they are added, moved and removed. The global allocation functions are
 * replaced as well, so that a counter shared by the whole program shows whether Evaluate touches
 * the heap. The last test builds its curve first, then compares the counter before and after a
 * long run of evaluations.
 */
#include "engine/core/AnimationCurve.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <new>

#include "engine/core/Error.h"
#include "engine/core/Mathf.h"

// Counts every allocation of this test program, to show that evaluating allocates nothing.
namespace {
// Raised by both replaced forms of new and never lowered, so equal readings mean that no
// allocation passed through them in between.
int64_t g_Allocations = 0;
}

// malloc may return null for a size of zero, which would look like a failure here, so one byte is
// requested instead. The library's default array new forwards to this function and is counted too.
void* operator new(size_t size) {
    ++g_Allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    ++g_Allocations;
    return std::malloc(size == 0 ? 1 : size);
}
// The memory comes from malloc, so each replaced form of delete must hand it to free; the
// library's own delete need not match.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

namespace Vantor {
namespace {

TEST(AnimationCurve, WrapsBeforeAndAfterItsKeys) {
    struct Case {
        WrapMode mode;
        float time;
        float expected;
    };
    // Over keys at 0 and 1 the expected value equals the wrapped time. Loop takes -0.25 to 0.75
    // and 7.5 to 0.5; PingPong runs back on odd passes, so 1.25 gives 2 - 1.25 = 0.75, and forward
    // again at 2.25, giving 0.25.
    const Case cases[] = {
        {WrapMode::Clamp, 5.0f, 1.0f},        {WrapMode::Clamp, -5.0f, 0.0f},
        {WrapMode::ClampForever, 3.0f, 1.0f}, {WrapMode::Default, -1.0f, 0.0f},
        {WrapMode::Loop, 1.25f, 0.25f},       {WrapMode::Loop, -0.25f, 0.75f},
        {WrapMode::Loop, 7.5f, 0.5f},         {WrapMode::PingPong, 1.25f, 0.75f},
        {WrapMode::PingPong, 2.25f, 0.25f},   {WrapMode::PingPong, -0.25f, 0.25f},
    };
    for (const Case& c : cases) {
        AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
        curve.preWrapMode = c.mode;
        curve.postWrapMode = c.mode;
        EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-5f)
            << static_cast<int>(c.mode) << " at " << c.time;
    }
    AnimationCurve shifted = AnimationCurve::Linear(2, 10, 4, 20);
    shifted.postWrapMode = WrapMode::Loop;
    // Wrapping counts from the first key, not from zero: 5 lies 3 after the start at 2, one period
    // of 2 leaves 1, so the curve is read at time 3, halfway from 10 to 20.
    EXPECT_NEAR(shifted.Evaluate(5.0f), 15.0f, 1e-4f);
}

TEST(AnimationCurve, InterpolatesWithTangents) {
    AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_NEAR(linear.Evaluate(0.5f), 1.0f, 1e-6f);
    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-6f);
    // With flat tangents the curve is 3t² - 2t³, so 0.1 gives 0.03 - 0.002 = 0.028.
    EXPECT_NEAR(ease.Evaluate(0.1f), 0.028f, 1e-6f);
    EXPECT_FLOAT_EQ(AnimationCurve::Constant(0, 1, 7).Evaluate(0.3f), 7.0f);
    // An infinite tangent on either side of a segment holds its first value: a step.
    AnimationCurve step({Keyframe(0, 0, 0, Mathf::Infinity), Keyframe(1, 1), Keyframe(2, 3)});
    EXPECT_EQ(step.Evaluate(0.99f), 0.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 1.0f);
    EXPECT_GT(step.Evaluate(1.5f), 1.0f);
    AnimationCurve stepIn({Keyframe(0, 5), Keyframe(1, 1, Mathf::NegativeInfinity, 0)});
    EXPECT_EQ(stepIn.Evaluate(0.5f), 5.0f);
}

TEST(AnimationCurve, WeightsOfOneThirdMatchTheUnweightedCurve) {
    Keyframe first(0, 0, 0, 2);
    Keyframe second(1, 1, -1, 0);
    AnimationCurve plain({first, second});
    // A cubic with plain tangents is the Bezier curve whose handles sit a third of the way in.
    // Here they are (1/3, 2/3) from the slope 2 and (2/3, 4/3) from the slope -1.
    first.weightedMode = WeightedMode::Both;
    second.weightedMode = WeightedMode::Both;
    AnimationCurve weighted({first, second});
    // Steps of 0.125 are exact in binary, so the loop reaches 1.0 itself and checks the last key
    // too.
    for (float t = 0.0f; t <= 1.0f; t += 0.125f) {
        EXPECT_NEAR(weighted.Evaluate(t), plain.Evaluate(t), 1e-5f) << t;
    }
    // Heavier handles pull the curve toward the tangent for longer, but keep the ends.
    first.outWeight = 0.9f;
    AnimationCurve heavy({first, second});
    EXPECT_NEAR(heavy.Evaluate(0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(heavy.Evaluate(1.0f), 1.0f, 1e-6f);
    EXPECT_GT(heavy.Evaluate(0.4f), plain.Evaluate(0.4f));
}

TEST(AnimationCurve, KeepsKeysInTimeOrder) {
    AnimationCurve curve({Keyframe(2, 20), Keyframe(0, 0), Keyframe(1, 10)});
    EXPECT_EQ(curve[0].time, 0.0f);
    EXPECT_EQ(curve[2].time, 2.0f);
    EXPECT_EQ(curve.AddKey(1, 99), -1);
    EXPECT_EQ(curve.AddKey(0.5f, 5), 1);
    EXPECT_FLOAT_EQ(curve[1].inTangent, 10.0f); // Smooth: the slope through its neighbours.
    EXPECT_EQ(curve.length(), 4);
    // Moving onto another key's time keeps the old time.
    EXPECT_EQ(curve.MoveKey(1, Keyframe(2, 7)), 1);
    EXPECT_EQ(curve[1].time, 0.5f);
    EXPECT_EQ(curve[1].value, 7.0f);
    // The return value is the key's new index: moved from 0 to time 3, it passes the other three
    // and becomes the last.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(3, 30)), 3);
    EXPECT_EQ(curve[3].value, 30.0f);
    curve.RemoveKey(0);
    EXPECT_EQ(curve.length(), 3);
    EXPECT_THROW(curve.RemoveKey(3), IndexError);
    EXPECT_THROW(curve[-1], IndexError);
    EXPECT_THROW(curve.AddKey(std::nanf(""), 1), ArgumentError);
    EXPECT_THROW(AnimationCurve({Keyframe(Mathf::Infinity, 0)}), ArgumentError);
}

TEST(AnimationCurve, EvaluatesEmptyAndSingleCurves) {
    EXPECT_EQ(AnimationCurve().Evaluate(3.0f), 0.0f);
    AnimationCurve single({Keyframe(1, 4)});
    single.postWrapMode = WrapMode::Loop;
    // One key spans no time to loop over, so its value holds everywhere.
    EXPECT_EQ(single.Evaluate(100.0f), 4.0f);
    AnimationCurve linear = AnimationCurve::Linear(0, 0, 1, 1);
    EXPECT_EQ(linear.Evaluate(std::nanf("")), 0.0f);
}

TEST(AnimationCurve, EvaluatesWithoutAllocating) {
    Keyframe weightedKey(0, 0, 0, 1, 0.5f, 0.5f);
    weightedKey.weightedMode = WeightedMode::Out;
    AnimationCurve curve({weightedKey, Keyframe(1, 1), Keyframe(2, 0), Keyframe(3, 2)});
    curve.preWrapMode = WrapMode::PingPong;
    curve.postWrapMode = WrapMode::Loop;
    int64_t before = g_Allocations;
    float sum = 0.0f;
    // Runs through the times before, between and after the keys at 0 to 3, so both wrap modes and
    // the weighted first segment are covered.
    for (float t = -5.0f; t < 10.0f; t += 0.01f) {
        sum += curve.Evaluate(t);
    }
    EXPECT_EQ(g_Allocations, before);
    EXPECT_TRUE(std::isfinite(sum));
}

} // namespace
} // namespace Vantor
