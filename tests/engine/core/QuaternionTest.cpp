/*
 * Checks rotations by what they do to known vectors, and by comparing them with a rotation built
 * another way. ExpectNear compares vectors component by component, and SameRotation compares
 * quaternions without regard to sign. The tests go from the Euler order and its reading back,
 * through building from directions and from an axis, to interpolation, inversion and composition.
 * Zero and parallel vectors are included because they leave an axis or a direction undefined.
 */
#include "engine/core/Quaternion.h"

#include <gtest/gtest.h>

namespace Vantor {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual.ToString("F5");
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual.ToString("F5");
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual.ToString("F5");
}

// A quaternion and its negation describe the same turn, so the sign of the dot product is dropped.
// The dot product of unit quaternions is the cosine of half the angle between them, so this
// threshold accepts a difference of about half a degree.
bool SameRotation(Quaternion a, Quaternion b) {
    return std::fabs(Quaternion::Dot(a.normalized(), b.normalized())) > 1.0f - 1e-5f;
}

TEST(Quaternion, AppliesZThenXThenY) {
    // These three fix the sense of each axis: yaw takes forward to right, pitch takes forward to
    // down and roll takes right to up.
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward, Vector3::right);
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward, Vector3::down);
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right, Vector3::up);
    // Z turns up to the left, then Y turns left to forward; the other orders end elsewhere.
    ExpectNear(Quaternion::Euler(0, 90, 90) * Vector3::up, Vector3::forward);
    // X acts first and turns forward to down, which the turn about Y then leaves in place.
    ExpectNear(Quaternion::Euler(90, 90, 0) * Vector3::forward, Vector3::down);
    EXPECT_TRUE(Quaternion().Equals(Quaternion::identity));
}

TEST(Quaternion, EulerAnglesRoundTripBeyondNinetyDegrees) {
    const Vector3 cases[] = {
        {10, 20, 30},    {100, 0, 0},  {0, 270, 45},    {89.9f, 10, 20},
        {90, 30, 0},     {-90, 45, 0}, {200, 300, 400}, {180, 180, 180},
        {-30, -60, -90}, {0, 0, 0},    {270, 10, 350},  {45, 135, 225},
    };
    for (Vector3 angles : cases) {
        Quaternion q = Quaternion::Euler(angles);
        Vector3 read = q.eulerAngles();
        // Angles are read back in the range from 0 up to, but not including, 360.
        for (float component : {read.x, read.y, read.z}) {
            EXPECT_GE(component, 0.0f) << angles.ToString();
            EXPECT_LT(component, 360.0f) << angles.ToString();
        }
        // Compare the rotations, not the angles, because different triples can name the same turn:
        // (100, 0, 0) reads back as (80, 180, 180).
        EXPECT_TRUE(SameRotation(Quaternion::Euler(read), q))
            << angles.ToString() << " read back as " << read.ToString();
    }
    ExpectNear(Quaternion::Euler(100, 0, 0).eulerAngles(), {80, 180, 180}, 1e-3f);
    ExpectNear(Quaternion::Euler(-10, 0, 0).eulerAngles(), {350, 0, 0}, 1e-3f);
}

TEST(Quaternion, LookRotationSurvivesDegenerateVectors) {
    struct Case {
        Vector3 forward;
        Vector3 up;
    };
    // The vectors are of mixed length, and in several cases up is parallel to forward or zero, so
    // it cannot settle the roll. The result must still be a unit quaternion that faces forward.
    const Case cases[] = {
        {{0, 0, 5}, Vector3::up},     {{1, 0, 0}, {0, 3, 0}},     {Vector3::up, Vector3::up},
        {Vector3::down, Vector3::up}, {{0, 2, 0}, Vector3::zero}, {{1, 1, 1}, {1, 1, 1}},
        {Vector3::back, Vector3::up},
    };
    for (const Case& c : cases) {
        Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        EXPECT_NEAR(std::sqrt(Quaternion::Dot(q, q)), 1.0f, 1e-5f);
        ExpectNear(q * Vector3::forward, c.forward.normalized());
    }
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero).Equals(Quaternion::identity));
    // Up is already perpendicular to forward here, so it must be kept exactly, apart from its
    // length.
    Quaternion tilted = Quaternion::LookRotation(Vector3::right, {0, 1, 1});
    ExpectNear(tilted * Vector3::up, Vector3(0, 1, 1).normalized());
}

TEST(Quaternion, FromToTakesTheShortestTurn) {
    ExpectNear(Quaternion::FromToRotation(Vector3::right, Vector3::up) * Vector3::right,
               Vector3::up);
    // Opposite vectors have no single shortest turn, since any perpendicular axis will do. Check
    // where the vector lands and that the angle is 180, not which axis was used.
    ExpectNear(Quaternion::FromToRotation(Vector3::forward, Vector3::back) * Vector3::forward,
               Vector3::back);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity,
                                  Quaternion::FromToRotation(Vector3::forward, Vector3::back)),
                180.0f, 1e-3f);
    EXPECT_TRUE(
        Quaternion::FromToRotation(Vector3::zero, Vector3::up).Equals(Quaternion::identity));
}

TEST(Quaternion, AngleAxisRoundTrips) {
    // The axis has length 2 and must be normalized.
    Quaternion q = Quaternion::AngleAxis(120.0f, {0, 0, 2});
    float angle;
    Vector3 axis;
    q.ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 120.0f, 1e-3f);
    ExpectNear(axis, Vector3::forward);
    // A negative angle comes back as a positive one about the opposite axis.
    Quaternion::AngleAxis(-120.0f, Vector3::forward).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 120.0f, 1e-3f);
    ExpectNear(axis, Vector3::back);
    Quaternion::identity.ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_TRUE(Quaternion::AngleAxis(30.0f, Vector3::zero).Equals(Quaternion::identity));
}

TEST(Quaternion, InterpolatesAndInverts) {
    Quaternion a = Quaternion::Euler(0, 10, 0);
    Quaternion b = Quaternion::Euler(0, 110, 0);
    // Halfway between 10 and 110 degrees is 60.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 60, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 60, 0)));
    // Slerp clamps its parameter to 1 and stops at b, while the unclamped form goes on: 10 + 2 *
    // 100 = 210.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 3.0f), b));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 210, 0)));
    // The short way round, even when the second is stored with the opposite sign.
    Quaternion negated{-b.x, -b.y, -b.z, -b.w};
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, negated, 0.5f), Quaternion::Euler(0, 60, 0)));
    EXPECT_EQ(b, negated);
    EXPECT_NEAR(Quaternion::Angle(a, b), 100.0f, 1e-3f);
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 30.0f), Quaternion::Euler(0, 40, 0)));
    // A step larger than the 100 degrees left ends at b and does not overshoot.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 300.0f), b));
    ExpectNear(Quaternion::Inverse(b) * (b * Vector3(1, 2, 3)), {1, 2, 3});
    EXPECT_TRUE(SameRotation(a * b, Quaternion::Euler(0, 120, 0)));
    EXPECT_TRUE(Quaternion::Normalize({0, 0, 0, 0}).Equals(Quaternion::identity));
}

} // namespace
} // namespace Vantor
