// Way-point paths: positions, tangents and orientations at a position in any of the units.

#include <gmock/gmock.h>

#include "engine/camera/CameraPath.h"
#include "engine/camera/CameraTypes.h"
#include "engine/core/Format.h"
#include "engine/reflect/CoreTypes.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vantor {
namespace {

// Measures the distance between the points, so the tolerance bounds the whole offset and not each
// component.
bool Close(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
    return (a - b).magnitude() <= tolerance;
}

class Paths : public testing::Test {
protected:
    // The types are registered before the first object is created.
    void SetUp() override {
        RegisterCoreTypes();
        RegisterCameraTypes();
        m_Object = GameObject::Create("path");
    }
    // m_Object still holds its Ref while the engine shuts down; it lets go when the fixture is
    // destroyed.
    void TearDown() override { Engine::Shutdown(); }

    /// An L of straight legs: 4 along +X, then 2 along +Z.
    WaypointPath* Plain() {
        auto* path = m_Object->AddComponent<WaypointPath>();
        // The last value is the roll in degrees, rising to 90 at the corner and falling back to 0.
        path->waypoints = {{{0, 0, 0}, {}, 0}, {{4, 0, 0}, {}, 90}, {{4, 0, 2}, {}, 0}};
        return path;
    }
    Ref<GameObject> m_Object;
};

TEST_F(Paths, APlainPathIsMeasuredInEachUnit) {
    WaypointPath* path = Plain();
    // On an open path the largest position is the index of the last way point, 2 for three points.
    EXPECT_FLOAT_EQ(path->MaxPos(), 2.0f);
    EXPECT_NEAR(path->PathLength(), 6.0f, 1e-4f);
    struct Case {
        float pos;
        PositionUnits units;
        Vector3 position;
    };
    // The legs are 4 and 2 long, 6 in all. Normalized 0.5 is a distance of 3, still on the first
    // leg. A distance of 5 is 1 into the second leg, the same place as 1.5 in path units, which
    // count way points and not length.
    const Case cases[] = {
        {0.5f, PositionUnits::Normalized, {3, 0, 0}},
        {5.0f, PositionUnits::Distance, {4, 0, 1}},
        {1.5f, PositionUnits::PathUnits, {4, 0, 1}},
        {-3.0f, PositionUnits::Normalized, {0, 0, 0}}, // Clamped on an open path.
        {9.0f, PositionUnits::Distance, {4, 0, 2}},
    };
    for (const Case& c : cases) {
        Vector3 at = path->EvaluatePositionAtUnit(c.pos, c.units);
        EXPECT_TRUE(Close(at, c.position, 1e-2f))
            << c.pos << " in units " << static_cast<int>(c.units) << ": " << at.ToString();
    }
    EXPECT_NEAR(path->FromPathNativeUnits(1.5f, PositionUnits::Distance), 5.0f, 1e-3f);
    // Two thirds of 6 is 4, exactly the end of the first leg and so path position 1.
    EXPECT_NEAR(path->ToNativePathUnits(2.0f / 3.0f, PositionUnits::Normalized), 1.0f, 1e-3f);
}

TEST_F(Paths, OrientationFacesAlongThePathAndRolls) {
    WaypointPath* path = Plain();
    Quaternion start = path->EvaluateOrientationAtUnit(0.0f, PositionUnits::Normalized);
    EXPECT_TRUE(Close(start * Vector3::forward, {1, 0, 0}));
    EXPECT_TRUE(Close(start * Vector3::up, {0, 1, 0}));
    // Halfway along the first leg, rolled halfway to 90 degrees about the direction of travel.
    Quaternion rolled = path->EvaluateOrientation(0.5f);
    EXPECT_TRUE(Close(rolled * Vector3::forward, {1, 0, 0}));
    EXPECT_TRUE(Close(rolled * Vector3::up, Vector3(0, 1, 1).normalized()))
        << (rolled * Vector3::up).ToString();
    // Halfway down the second leg the path runs along +Z. The roll is again 45 degrees there, so
    // just the forward direction is checked.
    Quaternion second = path->EvaluateOrientation(1.5f);
    EXPECT_TRUE(Close(second * Vector3::forward, {0, 0, 1}));
}

TEST_F(Paths, FollowTheirObjectAndNoticeChangedWaypoints) {
    WaypointPath* path = Plain();
    m_Object->transform()->SetPosition({0, 5, 0});
    m_Object->transform()->SetLocalScale({2, 2, 2});
    // The object's scale doubles the length from 6 to 12. Half of that is 6, still on the first
    // leg, which is now 8 long; the object's position adds y = 5.
    EXPECT_NEAR(path->PathLength(), 12.0f, 1e-3f);
    EXPECT_TRUE(
        Close(path->EvaluatePositionAtUnit(0.5f, PositionUnits::Normalized), {6, 5, 0}, 1e-2f));
    // The list is edited directly, with no call that tells the path, so the path must notice the
    // change by itself when asked for its length. The remaining leg is 4 * 2 = 8 long.
    path->waypoints.pop_back();
    EXPECT_NEAR(path->PathLength(), 8.0f, 1e-3f);
    path->waypoints.clear();
    EXPECT_FLOAT_EQ(path->PathLength(), 0.0f);
    // Without way points there is no curve, and the position falls back to that of the object.
    EXPECT_TRUE(Close(path->EvaluatePositionAtUnit(0.7f, PositionUnits::Normalized), {0, 5, 0}));
}

TEST_F(Paths, ALoopedPathWrapsRound) {
    auto* path = m_Object->AddComponent<SmoothPath>();
    path->looped = true;
    path->waypoints = {{{0, 0, 0}, 0}, {{4, 0, 0}, 0}, {{4, 0, 4}, 0}, {{0, 0, 4}, 0}};
    // The closing leg from the last point back to the first counts too, so four points give 4
    // where an open path would give 3.
    EXPECT_FLOAT_EQ(path->MaxPos(), 4.0f);
    // Positions wrap round instead of being clamped: 1.25 laps is 0.25, and -1 in path units is 4
    // - 1 = 3.
    EXPECT_FLOAT_EQ(path->StandardizeUnit(1.25f, PositionUnits::Normalized), 0.25f);
    EXPECT_FLOAT_EQ(path->StandardizeUnit(-1.0f, PositionUnits::PathUnits), 3.0f);
    EXPECT_TRUE(Close(path->EvaluatePositionAtUnit(1.0f, PositionUnits::Normalized), {0, 0, 0}));
    // A square of four: by symmetry, a quarter of the way round is the second way point.
    EXPECT_TRUE(
        Close(path->EvaluatePositionAtUnit(0.25f, PositionUnits::Normalized), {4, 0, 0}, 2e-3f));
}

TEST_F(Paths, ASmoothPathPassesThroughItsPointsWithoutCorners) {
    auto* path = m_Object->AddComponent<SmoothPath>();
    path->waypoints = {{{0, 0, 0}, 0}, {{4, 0, 0}, 0}, {{4, 0, 4}, 0}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Close(path->EvaluatePosition(static_cast<float>(i)),
                          path->waypoints[static_cast<size_t>(i)].position));
    }
    // Sampled just before and just after way point 1, where two curve pieces meet. On the plain
    // path these directions would be at right angles, with a dot product near 0.
    Vector3 before = path->EvaluateTangent(0.999f).normalized();
    Vector3 after = path->EvaluateTangent(1.001f).normalized();
    EXPECT_GT(Vector3::Dot(before, after), 0.999f) << "the tangent turns smoothly";
    // The outer points (0, 0, 0) and (4, 0, 4) lie symmetrically about the corner, so the tangent
    // there runs parallel to the line between them.
    Vector3 corner = path->EvaluateTangent(1.0f).normalized();
    EXPECT_TRUE(Close(corner, Vector3(1, 0, 1).normalized()));
    // The curve bulges out of the corner that the plain path would make.
    Vector3 mid = path->EvaluatePosition(0.5f);
    // The straight leg would stay at z = 0. To reach the corner already heading towards +Z, the
    // curve first has to swing to negative z.
    EXPECT_LT(mid.z, 0.0f);
}

} // namespace
} // namespace Vantor
