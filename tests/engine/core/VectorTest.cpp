/*
 * Checks the arithmetic of the float and integer vectors, and the indexing they share with the
 * quaternion and colour types. The cases are pure calculations with no state between tests. They
 * centre on inputs where a plain formula would fail: zero vectors, opposite directions, integer
 * overflow, NaN and an index out of range. Exact results are compared with Equals or EXPECT_EQ,
 * rounded ones mostly through ExpectNear.
 */
#include <gtest/gtest.h>

#include "engine/core/Color.h"
#include "engine/core/Error.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector2Int.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector3Int.h"
#include "engine/core/Vector4.h"

namespace Vantor {
namespace {

// Compares each component alone, so a failure names the axis. Five decimals are printed because
// the default two would hide a difference of the size of the tolerance.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual.ToString("F5");
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual.ToString("F5");
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual.ToString("F5");
}

// Up (0,1,0) cross forward (0,0,1) is (1,0,0), which is right. Swapping the operands would flip
// the sign.
TEST(Vector3, FollowsTheLeftHandedAxes) {
    EXPECT_TRUE(Vector3::Cross(Vector3::up, Vector3::forward).Equals(Vector3::right));
    EXPECT_TRUE(Vector3::Cross(Vector3::right, Vector3::up).Equals(Vector3::forward));
    EXPECT_EQ(Vector3::Dot({1, 2, 3}, {4, 5, 6}), 32.0f);
}

// The operators == and != allow for a small rounding error: 0.000001 off is still equal, 0.001 off
// is not. Equals is exact, so the two must not be exchanged freely.
TEST(Vector3, ComparesApproximately) {
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1.000001f, 2, 3));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1.001f, 2, 3));
    EXPECT_FALSE(Vector3(1, 2, 3).Equals(Vector3(1.000001f, 2, 3)));
}

TEST(Vector3, NormalizesOnlyWhatHasADirection) {
    ExpectNear(Vector3(3, 0, 4).normalized(), {0.6f, 0, 0.8f});
    // A vector this short gives zero and not a unit vector made of rounding noise.
    EXPECT_TRUE(Vector3(1e-7f, 0, 0).normalized().Equals(Vector3::zero));
    EXPECT_FLOAT_EQ(Vector3(3, 0, 4).magnitude(), 5.0f);
    EXPECT_FLOAT_EQ(Vector3::ClampMagnitude({3, 0, 4}, 1.0f).magnitude(), 1.0f);
}

TEST(Vector3, MeasuresAngles) {
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right, Vector3::forward), 90.0f);
    // A zero vector has no direction; the angle is defined as 0 and doesn't become NaN.
    EXPECT_EQ(Vector3::Angle(Vector3::zero, Vector3::forward), 0.0f);
    // The sign follows the cross product with the axis: forward cross right is up, so this turn is
    // positive and the reverse is negative.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::right, Vector3::forward, Vector3::up), -90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f);
}

TEST(Vector3, SlerpsAlongTheArcAndLerpsTheLength) {
    // Direction and length are blended apart: halfway between right and forward, and (1 + 3) / 2 =
    // 2 long.
    ExpectNear(Vector3::Slerp(Vector3::right, Vector3::forward * 3.0f, 0.5f),
               Vector3(1, 0, 1).normalized() * 2.0f);
    // Opposite directions still turn, through some perpendicular, instead of through zero.
    Vector3 half = Vector3::Slerp(Vector3::right, Vector3::left, 0.5f);
    EXPECT_NEAR(half.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(half, Vector3::right), 0.0f, 1e-5f);
    // A fraction above 1 is clamped, so the result stops at the end.
    ExpectNear(Vector3::Slerp(Vector3::right, Vector3::forward, 2.0f), Vector3::forward);
    // The turn is limited in radians and the change in length on its own: 45 of the 90 degrees,
    // and 1 + 0.5 out of 2.
    ExpectNear(Vector3::RotateTowards(Vector3::right, Vector3::forward * 2.0f,
                                      45.0f * Mathf::Deg2Rad, 0.5f),
               Vector3(1, 0, 1).normalized() * 1.5f);
}

TEST(Vector3, MovesAndDamps) {
    ExpectNear(Vector3::MoveTowards(Vector3::zero, {10, 0, 0}, 3.0f), {3, 0, 0});
    // The step is longer than the way left, so it lands on the target and doesn't overshoot.
    ExpectNear(Vector3::MoveTowards(Vector3::zero, {1, 0, 0}, 3.0f), {1, 0, 0});
    Vector3 position;
    Vector3 velocity;
    Vector3 target{4, -2, 8};
    for (int frame = 0; frame < 300; ++frame) {
        // SmoothDamp keeps its state in velocity, which it takes by reference; the same variable
        // must be passed on each frame. The 300 frames make 6 s, or 24 smoothing times.
        position = Vector3::SmoothDamp(position, target, velocity, 0.25f, Mathf::Infinity, 0.02f);
    }
    ExpectNear(position, target, 1e-3f);
    Vector2 flat;
    Vector2 flatVelocity;
    for (int frame = 0; frame < 600; ++frame) {
        // Here the speed is capped at 1. The target is 5 units from the origin, so it takes at
        // least 5 s of the 12 s simulated.
        flat = Vector2::SmoothDamp(flat, {3, 4}, flatVelocity, 0.25f, 1.0f, 0.02f);
        ASSERT_LE(flatVelocity.magnitude(), 1.0f + 1e-3f);
    }
    EXPECT_EQ(flat, Vector2(3, 4));
}

TEST(Vector3, ProjectsAndReflects) {
    // The dot product 6 over the squared length 4 gives 1.5, times (0,2,0) is (0,3,0). The length
    // of the axis drops out.
    ExpectNear(Vector3::Project({2, 3, 4}, {0, 2, 0}), {0, 3, 0});
    // Projecting on a zero vector would divide by zero; the result is zero.
    ExpectNear(Vector3::Project({2, 3, 4}, Vector3::zero), Vector3::zero);
    ExpectNear(Vector3::ProjectOnPlane({2, 3, 4}, Vector3::up), {2, 0, 4});
    ExpectNear(Vector3::Reflect({1, -1, 0}, Vector3::up), {1, 1, 0});
    Vector3 normal{0, 5, 0};
    Vector3 tangent{1, 1, 0};
    // Both arguments are changed in place. The normal keeps its direction, and the tangent loses
    // its part along it: (1,1,0) becomes (1,0,0).
    Vector3::OrthoNormalize(normal, tangent);
    ExpectNear(normal, Vector3::up);
    ExpectNear(tangent, Vector3::right);
}

TEST(Vector3, IndexesAndWrites) {
    Vector3 v{1, 2, 3};
    v[2] = 7;
    EXPECT_EQ(v[2], 7.0f);
    EXPECT_THROW(v[3], IndexError);
    EXPECT_THROW(Vector4()[-1], IndexError);
    EXPECT_EQ(v.ToString(), "(1.00, 2.00, 7.00)");
    EXPECT_EQ(Vector2(0.5f, -1).ToString("F1"), "(0.5, -1.0)");
    EXPECT_EQ(Vector3::Scale({1, 2, 3}, {2, 2, 2}), Vector3(2, 4, 6));
    EXPECT_EQ(Vector3::Min({1, 5, 3}, {2, 2, 2}), Vector3(1, 2, 2));
    EXPECT_EQ(static_cast<Vector2>(Vector3(1, 2, 3)), Vector2(1, 2));
    EXPECT_EQ(Vector4(Vector3(1, 2, 3), 4).w, 4.0f);
}

TEST(VectorInt, WrapsAndRefusesDivisionByZero) {
    Vector2Int a{7, -9};
    // Division cuts towards zero, so -9 / 2 is -4 and not -5.
    EXPECT_EQ(a / 2, Vector2Int(3, -4));
    EXPECT_THROW(a / 0, ArgumentError);
    // The quotient 2147483648 doesn't fit in 32 bits, and in plain C++ this division is undefined.
    // Here it wraps back to INT32_MIN.
    EXPECT_EQ(Vector3Int(INT32_MIN, 0, 0) / -1, Vector3Int(INT32_MIN, 0, 0));
    EXPECT_EQ(Vector2Int(INT32_MAX, 0) + Vector2Int(1, 0), Vector2Int(INT32_MIN, 0));
    // The squares overflow 32 bits, so the sum has to be formed in a wider type.
    EXPECT_FLOAT_EQ(Vector2Int(INT32_MAX, INT32_MAX).magnitude(), 3037000498.5618362f);
    // Halves go to the even neighbour, so 2.5 goes down and 3.5 goes up.
    EXPECT_EQ(Vector2Int::RoundToInt({2.5f, 3.5f}), Vector2Int(2, 4));
    // Values out of range stop at the nearest limit, and NaN becomes 0.
    EXPECT_EQ(Vector3Int::FloorToInt({-0.5f, 1e20f, std::nanf("")}), Vector3Int(-1, INT32_MAX, 0));
    Vector2Int clamped{5, -5};
    // The bounds are given high first and still work as the range 0 to 3.
    clamped.Clamp({3, 3}, {0, 0});
    EXPECT_EQ(clamped, Vector2Int(3, 0));
    EXPECT_EQ(Vector3Int(1, 2, 3).ToString(), "(1, 2, 3)");
    EXPECT_THROW(Vector3Int()[3], IndexError);
}

/// The message of the error that indexing `value` at `index` raises; empty when it raises none.
template <class T>
std::string IndexFailure(T value, int index) {
    // Only IndexError is caught; another exception escapes and fails the test. The value is a
    // copy, so temporaries can be passed.
    try {
        (void)value[index];
    } catch (const IndexError& error) {
        return error.Message();
    }
    return "";
}

TEST(Components, EveryIndexedTypeReadsItsLastComponentAndNamesItselfPastIt) {
    EXPECT_EQ(Vector2(1, 2)[1], 2.0f);
    EXPECT_EQ(Vector2Int(5, 6)[1], 6);
    EXPECT_EQ(Quaternion(1, 2, 3, 4)[3], 4.0f);
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f, 0.4f)[3], 0.4f);
    EXPECT_EQ(Color32(1, 2, 3, 4)[3], 4);
    const std::pair<std::string, std::string> rows[] = {
        {IndexFailure(Vector2(), 2), "Vector2 index 2 is out of range 0..1"},
        {IndexFailure(Vector2Int(), -1), "Vector2Int index -1 is out of range 0..1"},
        {IndexFailure(Vector3(), 3), "Vector3 index 3 is out of range 0..2"},
        {IndexFailure(Vector3Int(), -1), "Vector3Int index -1 is out of range 0..2"},
        {IndexFailure(Vector4(), 4), "Vector4 index 4 is out of range 0..3"},
        {IndexFailure(Quaternion(), -1), "Quaternion index -1 is out of range 0..3"},
        {IndexFailure(Color(), 4), "Color index 4 is out of range 0..3"},
        {IndexFailure(Color32(), 4), "Color32 index 4 is out of range 0..3"},
    };
    // The calls already ran while the table was built. A type that failed to throw shows up here
    // as an empty message.
    for (const auto& [got, expected] : rows) {
        EXPECT_EQ(got, expected);
    }
}

} // namespace
} // namespace Vantor
