/*
 * Checks the rectangle, bounds, plane and ray types against small shapes whose results can be
 * worked out by hand. The shapes sit on whole-number edges, so the tests pin down which borders
 * count as inside. Several tests change one object step by step, so later expectations hold only
 * after the earlier calls have run in order.
 */
#include <gtest/gtest.h>

#include "engine/core/Bounds.h"
#include "engine/core/Plane.h"
#include "engine/core/Ray.h"
#include "engine/core/Rect.h"
#include "engine/core/RectInt.h"

namespace Vantor {
namespace {

TEST(Rect, ContainsWithItsMinimumEdgesOnly) {
    Rect r{10, 20, 30, 40};
    EXPECT_TRUE(r.Contains({10, 20}));
    // The far edges lie at x 10 + 30 = 40 and y 20 + 40 = 60, and points on them are outside.
    EXPECT_FALSE(r.Contains({40, 30}));
    EXPECT_FALSE(r.Contains({20, 60}));
    EXPECT_EQ(r.center(), Vector2(25, 40));
    // A negative size spans the same area, x 10 to 40 and y 20 to 60, but it counts only when the
    // flag is true.
    Rect inverted{40, 60, -30, -40};
    EXPECT_FALSE(inverted.Contains({20, 30}));
    EXPECT_TRUE(inverted.Contains({20, 30}, true));
    // One unit of overlap at (39, 59) is enough, while a rectangle starting at x 40 merely
    // touches.
    EXPECT_TRUE(r.Overlaps({39, 59, 5, 5}));
    EXPECT_FALSE(r.Overlaps({40, 20, 5, 5}));
    EXPECT_TRUE(r.Overlaps(inverted, true));
}

TEST(Rect, MovesEdgesAndMapsPoints) {
    Rect r = Rect::MinMaxRect(0, 0, 100, 50);
    // Moving the left edge keeps the right one at 100, so the width drops to 80.
    r.SetXMin(20);
    EXPECT_EQ(r, Rect(20, 0, 80, 50));
    // Centering keeps the size: x becomes 0 - 80 / 2 = -40.
    r.SetCenter({0, 0});
    EXPECT_EQ(r, Rect(-40, -25, 80, 50));
    // Both mappings clamp: 2.0 acts as 1 and -10 as 0.
    EXPECT_EQ(Rect::NormalizedToPoint({0, 0, 100, 50}, {0.25f, 2.0f}), Vector2(25, 50));
    EXPECT_EQ(Rect::PointToNormalized({0, 0, 100, 50}, {50, -10}), Vector2(0.5f, 0));
    EXPECT_EQ(Rect(1, 2, 3, 4).ToString(), "(x:1.00, y:2.00, width:3.00, height:4.00)");
    RectInt cells{0, 0, 4, 4};
    EXPECT_TRUE(cells.Contains({3, 3}));
    EXPECT_FALSE(cells.Contains({4, 0}));
    RectInt wide{-2, 1, 10, 10};
    // The result starts at (0, 1) and may reach only 4 on both axes, which leaves a height of 3.
    wide.ClampToBounds(cells);
    EXPECT_EQ(wide, RectInt(0, 1, 4, 3));
}

TEST(Bounds, GrowsAndMeasures) {
    Bounds b{Vector3::zero, {2, 2, 2}};
    // The second constructor argument is the full size, so x ran from -1 to 1 and now ends at 3,
    // which moves the center to 1.
    b.Encapsulate(Vector3(3, 0, 0));
    EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
    EXPECT_EQ(b.max(), Vector3(3, 1, 1));
    EXPECT_EQ(b.center, Vector3(1, 0, 0));
    // Expand adds to the total size, one unit per side here, so the x maximum becomes 4.
    b.Expand(2.0f);
    EXPECT_EQ(b.size(), Vector3(6, 4, 4));
    EXPECT_TRUE(b.Contains({4, 2, 2}));
    EXPECT_FALSE(b.Contains({4.1f, 0, 0}));
    EXPECT_EQ(b.ClosestPoint({10, 0, -10}), Vector3(4, 0, -2));
    EXPECT_FLOAT_EQ(b.SqrDistance({10, 0, -10}), 36.0f + 64.0f);
    EXPECT_EQ(b.SqrDistance({0, 0, 0}), 0.0f);
    // The other box spans x 4 to 6, and a shared face counts as an intersection.
    EXPECT_TRUE(b.Intersects(Bounds({5, 0, 0}, {2, 2, 2})));
    EXPECT_FALSE(b.Intersects(Bounds({6, 0, 0}, {1, 1, 1})));
}

TEST(Bounds, IntersectsRays) {
    Bounds box{Vector3::zero, {2, 2, 2}};
    struct Case {
        Ray ray;
        bool hits;
        float distance;
    };
    // A start inside the box hits at distance 0, and a ray grazing the face at y 1 still hits. The
    // diagonal ray enters at (-1, -1), 4 units away on both axes, hence the root of 32.
    const Case cases[] = {
        {Ray({-5, 0, 0}, {1, 0, 0}), true, 4.0f},
        {Ray({-5, 0, 0}, {-1, 0, 0}), false, 0.0f},
        {Ray({0, 0, 0}, {0, 1, 0}), true, 0.0f},
        {Ray({-5, 3, 0}, {1, 0, 0}), false, 0.0f},
        {Ray({-5, 1, 0}, {1, 0, 0}), true, 4.0f},
        {Ray({-5, -5, 0}, {1, 1, 0}), true, std::sqrt(32.0f)},
    };
    for (const Case& c : cases) {
        // Starting from -1 shows that a miss writes 0 itself.
        float distance = -1.0f;
        EXPECT_EQ(box.IntersectRay(c.ray, distance), c.hits) << c.ray.ToString();
        EXPECT_NEAR(distance, c.distance, 1e-4f) << c.ray.ToString();
    }
}

TEST(Plane, CastsAndSides) {
    Plane ground{Vector3::up, Vector3(0, 2, 0)};
    EXPECT_EQ(ground.distance, -2.0f);
    float enter = 0.0f;
    // The direction is normalized, so the result is the 8 units from y 10 down to 2, not 8 / 5.
    EXPECT_TRUE(ground.Raycast(Ray({0, 10, 0}, {0, -5, 0}), enter));
    EXPECT_FLOAT_EQ(enter, 8.0f);
    EXPECT_FALSE(ground.Raycast(Ray({0, 10, 0}, {0, 1, 0}), enter));
    EXPECT_FALSE(ground.Raycast(Ray({0, 10, 0}, {1, 0, 0}), enter));
    EXPECT_EQ(enter, 0.0f);
    EXPECT_TRUE(ground.GetSide({0, 3, 0}));
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint({5, -1, 5}), -3.0f);
    EXPECT_EQ(ground.ClosestPointOnPlane({5, -1, 5}), Vector3(5, 2, 5));
    // The plane now lies at y 5, which the next two checks rely on.
    ground.Translate({0, 3, 0});
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint({0, 5, 0}), 0.0f);
    EXPECT_FALSE(ground.flipped().GetSide({0, 6, 0}));
    // The order of the points sets the side: forward cross right gives up, and swapping the last
    // two would give down.
    Plane through{Vector3::zero, Vector3::forward, Vector3::right};
    EXPECT_EQ(through.normal, Vector3::up);
}

TEST(Ray, KeepsAUnitDirection) {
    Ray ray({1, 2, 3}, {0, 0, 10});
    EXPECT_EQ(ray.direction(), Vector3::forward);
    // The unit direction makes the argument a distance: z is 3 + 2.
    EXPECT_EQ(ray.GetPoint(2.0f), Vector3(1, 2, 5));
    ray.SetDirection({-3, 0, 0});
    EXPECT_EQ(ray.direction(), Vector3::left);
}

} // namespace
} // namespace Vantor
