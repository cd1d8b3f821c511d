/*
 * Tests the 3D physics queries: raycasts, line and sphere casts, overlaps, mesh hits and what a
 * hit reports. The fixture lays out a fixed row of shapes along +z, and the expected distances
 * follow from their positions and half depths. Tests change single things about that row, such as
 * a mask, a transform or an enabled flag, and query again. Casts are often cut short by a mask or
 * a maximum distance so that the next shape in the row can't be found by mistake.
 */
#include <gmock/gmock.h>

#include "PhysicsFixture.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

// Tolerance for distances and normals that follow directly from the shapes. Sphere casts, convex
// hulls and bounds are given looser ones.
constexpr float kClose = 1e-4f;

/// A row of shapes along +z, each one unit deep, centred at z = 5, 10, 15 and 20 on layers 0,
/// 1, 2 (Ignore Raycast) and 3; the one at 15 is a trigger.
class RaycastTest : public PhysicsTest {
protected:
    // The base SetUp comes first, because it registers the types that Spawn creates.
    void SetUp() override {
        PhysicsTest::SetUp();
        m_Box = Spawn<BoxCollider>("box", Vector3(0, 0, 5), 0);
        m_Sphere = Spawn<SphereCollider>("sphere", Vector3(0, 0, 10), 1);
        m_Ignored = Spawn<BoxCollider>("ignored", Vector3(0, 0, 15), 2);
        m_Trigger = Spawn<CapsuleCollider>("trigger", Vector3(0, 0, 20), 3);
        // The capsule's long axis lies across the row, so along z only its radius counts: it
        // covers 19.5 to 20.5.
        m_Trigger->SetDirection(0);
        m_Trigger->SetRadius(0.5f);
        m_Trigger->SetIsTrigger(true);
    }

    std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> names;
        for (const RaycastHit& hit : hits) {
            // A hit whose collider is gone shows up as "null" in a failed comparison instead of
            // crashing the test.
            names.push_back(hit.collider() ? hit.collider()->gameObject()->name : "null");
        }
        return names;
    }

    // Plain pointers into the scene that own nothing. After a test destroys the object behind one,
    // that pointer must not be used again.
    BoxCollider* m_Box = nullptr;
    SphereCollider* m_Sphere = nullptr;
    BoxCollider* m_Ignored = nullptr;
    CapsuleCollider* m_Trigger = nullptr;
};

TEST_F(RaycastTest, NearestHitRespectsMaskDistanceAndTriggers) {
    struct Case {
        const char* what;
        Vector3 origin;
        float maxDistance;
        int32_t mask;
        QueryTriggerInteraction triggers;
        const char* expected; ///< Null for no hit.
        float distance;
    };
    // Each distance is the shape's near side minus the start: 5 - 0.5 = 4.5 for the box, 9.5 for
    // the sphere, 14.5 - 12 = 2.5 for the ignored box and 19.5 - 12 = 7.5 for the trigger. A mask
    // has one bit per layer, so 1 << 1 leaves only the sphere. From z = 16 the trigger is the only
    // shape ahead, so ignoring triggers finds nothing.
    const Case cases[] = {
        {"the first box",
         {0, 0, 0},
         Physics::kInfinity,
         Physics::DefaultRaycastLayers,
         QueryTriggerInteraction::UseGlobal,
         "box",
         4.5f},
        {"too short",
         {0, 0, 0},
         4.4f,
         Physics::DefaultRaycastLayers,
         QueryTriggerInteraction::UseGlobal,
         nullptr,
         0},
        {"just long enough",
         {0, 0, 0},
         4.501f,
         Physics::DefaultRaycastLayers,
         QueryTriggerInteraction::UseGlobal,
         "box",
         4.5f},
        {"box masked out",
         {0, 0, 0},
         Physics::kInfinity,
         1 << 1,
         QueryTriggerInteraction::UseGlobal,
         "sphere",
         9.5f},
        {"default mask skips Ignore Raycast",
         {0, 0, 12},
         Physics::kInfinity,
         Physics::DefaultRaycastLayers,
         QueryTriggerInteraction::UseGlobal,
         "trigger",
         7.5f},
        {"all layers see it",
         {0, 0, 12},
         Physics::kInfinity,
         Physics::AllLayers,
         QueryTriggerInteraction::UseGlobal,
         "ignored",
         2.5f},
        {"triggers ignored",
         {0, 0, 16},
         Physics::kInfinity,
         Physics::AllLayers,
         QueryTriggerInteraction::Ignore,
         nullptr,
         0},
        {"starting inside the box",
         {0, 0, 5},
         Physics::kInfinity,
         1,
         QueryTriggerInteraction::UseGlobal,
         nullptr,
         0},
        {"starting inside the sphere",
         {0, 0, 10.2f},
         Physics::kInfinity,
         1 << 3,
         QueryTriggerInteraction::UseGlobal,
         "trigger",
         9.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RaycastHit hit;
        bool found =
            Physics::Raycast(c.origin, Vector3(0, 0, 1), hit, c.maxDistance, c.mask, c.triggers);
        // Must stop the test on a mismatch: the lines below read the collider when one was found.
        ASSERT_EQ(found, c.expected != nullptr);
        if (found) {
            EXPECT_EQ(hit.collider()->gameObject()->name, c.expected);
            EXPECT_THAT(hit.distance, FloatNear(c.distance, kClose));
            // The ray runs along +z with unit length, so the hit's z is just the start plus the
            // distance.
            EXPECT_THAT(hit.point.z, FloatNear(c.origin.z + c.distance, kClose));
            EXPECT_THAT(hit.normal.z, FloatNear(-1.0f, kClose));
            // These shapes have no triangles, which a hit reports as -1.
            EXPECT_EQ(hit.triangleIndex, -1);
        } else {
            EXPECT_EQ(hit.collider(), nullptr);
        }
    }
}

TEST_F(RaycastTest, AllAndLineCasts) {
    Ray ray(Vector3(0, 0, 0), Vector3(0, 0, 1));
    EXPECT_THAT(Names(Physics::RaycastAll(ray, Physics::kInfinity, Physics::AllLayers)),
                ElementsAre("box", "sphere", "ignored", "trigger"));
    // The third shape begins at 14.5, past the length of 12, so two are left.
    EXPECT_THAT(Names(Physics::RaycastAll(ray, 12.0f)), ElementsAre("box", "sphere"));
    EXPECT_THAT(Names(Physics::RaycastAll(ray, Physics::kInfinity, Physics::AllLayers,
                                          QueryTriggerInteraction::Ignore)),
                ElementsAre("box", "sphere", "ignored"));
    // The global setting only decides for queries that leave the trigger choice at its default.
    // The explicit Collide below finds the trigger even while the setting is off.
    Physics::SetQueriesHitTriggers(false);
    EXPECT_THAT(Names(Physics::RaycastAll(ray, Physics::kInfinity, Physics::AllLayers)),
                ElementsAre("box", "sphere", "ignored"));
    EXPECT_THAT(Names(Physics::RaycastAll(ray, Physics::kInfinity, Physics::AllLayers,
                                          QueryTriggerInteraction::Collide)),
                ElementsAre("box", "sphere", "ignored", "trigger"));
    Physics::SetQueriesHitTriggers(true);

    // Four shapes lie on the ray but the buffer has room for two, so the result is the number
    // written, not the number there.
    RaycastHit buffer[2];
    EXPECT_EQ(Physics::RaycastNonAlloc(ray, buffer, Physics::kInfinity, Physics::AllLayers), 2);
    EXPECT_EQ(buffer[1].collider(), m_Sphere);

    // A line stops at its end, and goes backwards too.
    RaycastHit hit;
    EXPECT_FALSE(Physics::Linecast(Vector3(0, 0, 0), Vector3(0, 0, 4.4f), hit));
    // Going back from 12, the line first meets the sphere's far side at 10.5, after 1.5, and the
    // normal there points to +z, against the line.
    ASSERT_TRUE(Physics::Linecast(Vector3(0, 0, 12), Vector3(0, 0, 0), hit));
    EXPECT_EQ(hit.collider(), m_Sphere);
    EXPECT_THAT(hit.distance, FloatNear(1.5f, kClose));
    EXPECT_THAT(hit.normal.z, FloatNear(1.0f, kClose));
}

TEST_F(RaycastTest, QueriesFollowMovedRotatedAndScaledTransforms) {
    Transform* box = m_Box->transform();
    box->SetPosition(Vector3(3, 0, 5));
    box->SetEulerAngles(Vector3(0, 45, 0));
    box->SetLocalScale(Vector3(2, 1, 1));
    m_Box->SetCenter(Vector3(0.25f, 0, 0));
    // The box's local x runs along world (cos 45, 0, -sin 45); its face at local x = 1.25 (in
    // world units 2.5 from the centre after scaling) faces a ray coming along that axis.
    Vector3 axis = box->right();
    // The collider's centre is local, so it goes through scale, rotation and position. With a
    // scale of 2 it ends up 0.5 along the box's axis from the object's position.
    Vector3 center = box->TransformPoint(Vector3(0.25f, 0, 0));
    Vector3 origin = center + axis * 10.0f;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(origin, -axis, hit));
    EXPECT_EQ(hit.collider(), m_Box);
    // The box reaches 0.5 from its own centre, which the scale of 2 makes 1.0 in the world. The
    // ray starts 10 out, so it travels 9.
    EXPECT_THAT(hit.distance, FloatNear(9.0f, 1e-3f));
    EXPECT_THAT(Vector3::Dot(hit.normal, axis), FloatNear(1.0f, kClose));

    // Off along the old line now, and a disabled collider is gone from queries.
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), hit, 6.0f));
    // A length of 12 reaches the sphere at 9.5 but not the next box at 14.5, so whether there is a
    // hit depends on the sphere alone. Switching it back on in between shows that disabling can be
    // undone before deactivation is tried.
    m_Sphere->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), hit, 12.0f));
    m_Sphere->SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), hit, 12.0f));
    m_Sphere->gameObject()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), hit, 12.0f));
}

TEST_F(RaycastTest, SphereCastsAndOverlaps) {
    RaycastHit hit;
    // A sphere of radius 1 swept along x = 0.8, beside the box's front face: it first touches
    // the face's edge at x = 0.5, when its centre is sqrt(1 - 0.3^2) short of the face.
    ASSERT_TRUE(Physics::SphereCast(Vector3(0.8f, 0, 0), 1.0f, Vector3(0, 0, 1), hit));
    EXPECT_EQ(hit.collider(), m_Box);
    EXPECT_THAT(hit.point.x, FloatNear(0.5f, 2e-3f));
    EXPECT_THAT(hit.point.z, FloatNear(4.5f, 2e-3f));
    // The sphere's centre passes 0.8 - 0.5 = 0.3 beside the edge, so it touches when it is
    // sqrt(0.91), about 0.954, short of the face, after travelling about 3.546.
    EXPECT_THAT(hit.distance, FloatNear(4.5f - std::sqrt(0.91f), 2e-3f));
    // Overlapping where it starts: the box is left out, the sphere is next.
    ASSERT_TRUE(Physics::SphereCast(Vector3(0, 0, 5), 0.5f, Vector3(0, 0, 1), hit, 100.0f, 3));
    EXPECT_EQ(hit.collider(), m_Sphere);
    // Two radii of 0.5 meet when the centres are 1 apart, so from z = 5 the sweep runs 4 to reach
    // the sphere at 10. Mask 3 holds layers 0 and 1.
    EXPECT_THAT(hit.distance, FloatNear(4.0f, 2e-3f));

    // From z = 7.5 the box's far face at 5.5 and the sphere's near side at 9.5 are both 2 away, so
    // 2.1 finds both and 1.9 neither.
    EXPECT_THAT(Physics::OverlapSphere(Vector3(0, 0, 7.5f), 2.1f), ElementsAre(m_Box, m_Sphere));
    EXPECT_THAT(Physics::OverlapSphere(Vector3(0, 0, 7.5f), 1.9f), testing::IsEmpty());
    EXPECT_THAT(Physics::OverlapSphere(Vector3(0, 0, 7.5f), 2.1f, 1 << 1), ElementsAre(m_Sphere));
    EXPECT_TRUE(Physics::CheckSphere(Vector3(0, 0, 20), 0.1f));
    EXPECT_FALSE(Physics::CheckSphere(Vector3(0, 0, 20), 0.1f, Physics::DefaultRaycastLayers,
                                      QueryTriggerInteraction::Ignore));
    // The default mask leaves out layer 2, so the box at 15 isn't seen even from its own centre.
    EXPECT_FALSE(Physics::CheckSphere(Vector3(0, 0, 15), 0.1f));
}

TEST_F(RaycastTest, BadRaysFindNothing) {
    RaycastHit hit;
    float nan = std::numeric_limits<float>::quiet_NaN();
    // A zero direction, a NaN, a negative length and a negative radius all count as a miss; none
    // of them throws.
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 0), hit));
    EXPECT_FALSE(Physics::Raycast(Vector3(nan, 0, 0), Vector3(0, 0, 1), hit));
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), hit, -1.0f));
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), hit, nan));
    EXPECT_FALSE(Physics::SphereCast(Vector3(0, 0, 0), -1.0f, Vector3(0, 0, 1), hit));
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(0, 0, 0), nan).empty());
    // A collider whose transform is broken leaves the world until it is mended.
    m_Box->transform()->SetPosition(Vector3(nan, 0, 5));
    // A length of 6 can only reach the box, so its absence can't be hidden by a hit on the sphere
    // at 9.5.
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), hit, 6.0f));
    m_Box->transform()->SetPosition(Vector3(0, 0, 5));
    EXPECT_TRUE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), hit, 6.0f));
    // Directions are 0 to 2, one for each axis. Unlike a bad ray, a bad setting throws.
    EXPECT_THROW(m_Trigger->SetDirection(3), ArgumentError);
}

/// A unit quad in the x-y plane facing -z, made of two triangles, with texture coordinates
/// running 0 to 1 across it.
PhysicsMesh Quad() {
    PhysicsMesh mesh;
    // Going round from the lower left by way of the upper left is what makes the quad face -z: the
    // edges (0, 1, 0) and (1, 1, 0) have the cross product (0, 0, -1). Reversing the order would
    // turn it round.
    mesh.vertices = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
    // Both triangles use vertices 0 and 2, so they share the diagonal from lower left to upper
    // right.
    mesh.triangles = {0, 1, 2, 0, 2, 3};
    // One entry for each vertex, in the same order.
    mesh.uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    return mesh;
}

TEST_F(RaycastTest, MeshHitsGiveTriangleAndTextureCoordinate) {
    auto* quad = Spawn<MeshCollider>("quad", Vector3(10, 0, 0));
    quad->SetMesh(Quad());
    quad->transform()->SetLocalScale(Vector3(4, 2, 1)); // 4 wide, 2 high.

    struct Case {
        float x, y;
        int triangle;
        Vector2 uv;
    };
    // Scaled, the quad covers x from 8 to 12 and y from -1 to 1. For the first row u = (9 - 8) / 4
    // = 0.25 and v = (0.5 + 1) / 2 = 0.75. A negative triangle number means that either one may be
    // reported; the texture coordinate is (0.5, 0.5) both ways.
    const Case cases[] = {
        {10.0f - 1.0f, 0.5f, 0, {0.25f, 0.75f}},   // Upper left: the first triangle.
        {10.0f + 1.5f, -0.5f, 1, {0.875f, 0.25f}}, // Lower right: the second.
        {10.0f, 0.0f, -2, {}},                     // On the diagonal: either.
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(Vector3(c.x, c.y, -3), Vector3(0, 0, 1), hit));
        EXPECT_EQ(hit.collider(), quad);
        EXPECT_THAT(hit.distance, FloatNear(3.0f, kClose));
        EXPECT_THAT(hit.normal.z, FloatNear(-1.0f, kClose));
        if (c.triangle >= 0) {
            EXPECT_EQ(hit.triangleIndex, c.triangle);
            EXPECT_THAT(hit.textureCoord.x, FloatNear(c.uv.x, kClose));
            EXPECT_THAT(hit.textureCoord.y, FloatNear(c.uv.y, kClose));
        } else {
            EXPECT_THAT(hit.textureCoord.x, FloatNear(0.5f, kClose));
            EXPECT_THAT(hit.textureCoord.y, FloatNear(0.5f, kClose));
        }
        // The three weights place the point within its triangle, so they add up to 1 whichever
        // triangle was hit.
        Vector3 b = hit.barycentricCoordinate;
        EXPECT_THAT(b.x + b.y + b.z, FloatNear(1.0f, kClose));
    }
    // The back face is not hit, nor a point beside the quad.
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(Vector3(10, 0, 3), Vector3(0, 0, -1), hit));
    // The quad's edge is at 10 + 2 = 12, so this ray passes 0.1 beside it.
    EXPECT_FALSE(Physics::Raycast(Vector3(12.1f, 0, -3), Vector3(0, 0, 1), hit));

    // As its hull the quad has no triangles to report, and is hit from both sides.
    quad->SetConvex(true);
    ASSERT_TRUE(Physics::Raycast(Vector3(10, 0, 3), Vector3(0, 0, -1), hit));
    EXPECT_EQ(hit.triangleIndex, -1);
    EXPECT_THAT(hit.distance, FloatNear(3.0f, 1e-3f));

    // The first mesh names vertices 1 and 2 but has only vertex 0; the second has two indices,
    // which don't make a whole triangle.
    EXPECT_THROW(quad->SetMesh({{0, 0, 0}}, {0, 1, 2}), ArgumentError);
    EXPECT_THROW(quad->SetMesh({{0, 0, 0}}, {0, 0}), ArgumentError);
    // No reader is installed in this test, and without one a shared mesh can't be turned into
    // geometry.
    EXPECT_THROW(quad->SetSharedMesh(quad), InvalidOperationError);
}

TEST_F(RaycastTest, MeshCollidersTakeMeshesFromTheInstalledReader) {
    // The reader is shared by all mesh colliders, so it has to be removed at the end or later
    // tests would get it too. It accepts one object name and throws for others.
    MeshCollider::SetMeshReader([](const Object& object) {
        if (object.name != "quad mesh") {
            throw ArgumentError("not a mesh");
        }
        return Quad();
    });
    auto* quad = Spawn<MeshCollider>("quad", Vector3(10, 0, 0));
    auto source = GameObject::Create("quad mesh");
    quad->SetSharedMesh(source.Get());
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast(Vector3(10, 0, -3), Vector3(0, 0, 1), hit));
    // The quad's own object has another name, so the reader throws.
    EXPECT_THROW(quad->SetSharedMesh(quad->gameObject()), ArgumentError);
    EXPECT_EQ(quad->sharedMesh(), source.Get()); // A failed read changes nothing.
    // Clearing the shared mesh takes the geometry away too, so the same ray now passes through.
    quad->SetSharedMesh(nullptr);
    EXPECT_FALSE(Physics::Raycast(Vector3(10, 0, -3), Vector3(0, 0, 1), hit));
    MeshCollider::SetMeshReader(nullptr);
}

TEST_F(RaycastTest, HitsOnAttachedBodiesAndOwnCasts) {
    auto* body = m_Sphere->gameObject()->AddComponent<Rigidbody>();
    RaycastHit hit;
    // The mask leaves only the sphere's layer, because the box in front would otherwise be hit
    // first.
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), hit, 100.0f, 1 << 1));
    EXPECT_EQ(hit.rigidbody(), body);
    EXPECT_EQ(hit.transform(), m_Sphere->transform());
    EXPECT_EQ(m_Sphere->attachedRigidbody(), body);
    // A collider's own cast ignores every other collider and its layer.
    ASSERT_TRUE(m_Ignored->Raycast(Ray(Vector3(0, 0, 0), Vector3(0, 0, 1)), hit, 100.0f));
    EXPECT_EQ(hit.collider(), m_Ignored);
    // The near face is at 15 - 0.5 = 14.5. Two other shapes stand in the way, and layer 2 is left
    // out of the default mask, but neither matters here.
    EXPECT_THAT(hit.distance, FloatNear(14.5f, kClose));
    Bounds bounds = m_Box->bounds();
    EXPECT_THAT(bounds.center.z, FloatNear(5.0f, kClose));
    // Extents are half sizes, so a unit box gives 0.5.
    EXPECT_THAT(bounds.extents.x, FloatNear(0.5f, 2e-3f));
    // A hit does not keep its collider: once destroyed it reads as null.
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), hit));
    Object::DestroyImmediate(m_Box->gameObject());
    EXPECT_EQ(hit.collider(), nullptr);
    EXPECT_EQ(hit.transform(), nullptr);
}

} // namespace
} // namespace Vantor
