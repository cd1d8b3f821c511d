/*
 * Checks 4x4 transforms by building them from known parts and reading the parts back, then
 * applying them to points whose images are easy to compute. Projections are tested at the corners
 * and depth limits of their view volume, and indexing is tested for both its layout and its range
 * checks.
 */
#include "engine/core/Matrix4x4.h"

#include <gtest/gtest.h>

#include "engine/core/Error.h"

namespace Vantor {
namespace {

// Compares component by component, with a tolerance for rounding, and prints the whole vector on a
// mismatch.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual.ToString("F5");
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual.ToString("F5");
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual.ToString("F5");
}

TEST(Matrix4x4, ComposesAndDecomposesTRS) {
    Vector3 position{1, -2, 3};
    Quaternion rotation = Quaternion::Euler(30, 60, 90);
    Vector3 scale{2, 3, 4};
    Matrix4x4 m = Matrix4x4::TRS(position, rotation, scale);
    ExpectNear(m.GetPosition(), position);
    ExpectNear(m.lossyScale(), scale);
    EXPECT_EQ(m.rotation(), rotation);
    EXPECT_TRUE(m.ValidTRS());
    // The scale applies first, then the rotation, then the move. MultiplyVector below leaves the
    // move out, as a direction has no position.
    ExpectNear(m.MultiplyPoint3x4({1, 1, 1}), position + rotation * Vector3(2, 3, 4));
    ExpectNear(m.MultiplyVector({1, 0, 0}), rotation * Vector3(2, 0, 0));
    EXPECT_EQ(m, Matrix4x4::Translate(position) * Matrix4x4::Rotate(rotation) *
                     Matrix4x4::Scale(scale));
    // Column lengths alone would give (1, 1, 1), so the mirrored axis must be recovered
    // separately.
    ExpectNear(Matrix4x4::TRS(Vector3::zero, Quaternion::identity, {-1, 1, 1}).lossyScale(),
               {-1, 1, 1});
}

TEST(Matrix4x4, InvertsOrGivesZero) {
    Matrix4x4 m = Matrix4x4::TRS({5, 6, 7}, Quaternion::Euler(10, 20, 30), {1, 2, 0.5f});
    EXPECT_EQ(m * m.inverse(), Matrix4x4::identity);
    // A scale of 0 on y flattens space, so there is no inverse and the zero matrix stands for
    // that.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse().ToArray(), Matrix4x4::zero.ToArray());
    EXPECT_FLOAT_EQ(Matrix4x4::Scale({2, 3, 4}).determinant(), 24.0f);
    EXPECT_TRUE(Matrix4x4::identity.isIdentity());
    EXPECT_FALSE(m.isIdentity());
    EXPECT_EQ(m.transpose().transpose(), m);
    EXPECT_EQ(m.transpose().GetRow(0), m.GetColumn(0));
}

TEST(Matrix4x4, ProjectsToClipSpace) {
    // The camera looks down -z, with near at depth -1 and far at 1. With 90 degrees of vertical
    // view, the half height at distance 1 is 1 and the aspect of 2 makes the half width 2, so (2,
    // 1, -1) lands in the corner.
    Matrix4x4 projection = Matrix4x4::Perspective(90.0f, 2.0f, 1.0f, 100.0f);
    ExpectNear(projection.MultiplyPoint({0, 0, -1}), {0, 0, -1});
    ExpectNear(projection.MultiplyPoint({0, 0, -100}), {0, 0, 1}, 1e-3f);
    ExpectNear(projection.MultiplyPoint({2, 1, -1}), {1, 1, -1});
    Matrix4x4 ortho = Matrix4x4::Ortho(0, 200, 0, 100, -1, 1);
    ExpectNear(ortho.MultiplyPoint({200, 100, 0}), {1, 1, 0});
    ExpectNear(ortho.MultiplyPoint({0, 0, 0}), {-1, -1, 0});
    // LookAt points the +z axis at the target, unlike the projection above, which looks along -z.
    Matrix4x4 look = Matrix4x4::LookAt({0, 0, 0}, {10, 0, 0}, Vector3::up);
    ExpectNear(look.MultiplyVector(Vector3::forward), Vector3::right);
}

TEST(Matrix4x4, IndexesByRowAndColumn) {
    Matrix4x4 m;
    m(1, 3) = 9.0f;
    EXPECT_EQ(m.m13, 9.0f);
    // Storage runs column by column, so the flat index is row + 4 * column: 1 + 4 * 3 = 13.
    EXPECT_EQ(m[13], 9.0f);
    EXPECT_EQ(m.ToArray()[13], 9.0f);
    m.SetRow(2, {1, 2, 3, 4});
    EXPECT_EQ(m.m23, 4.0f);
    // The final 1 was never set here: a new matrix starts as the identity. The 4 comes from the
    // row just written.
    EXPECT_EQ(m.GetColumn(3), Vector4(0, 9, 4, 1));
    EXPECT_THROW(m(4, 0), IndexError);
    EXPECT_THROW(m[16], IndexError);
    EXPECT_THROW(m.GetColumn(-1), IndexError);
}

} // namespace
} // namespace Vantor
