/*
 * Tests the physics API as Lua scripts see it. One test calls the members of the physics types
 * with junk arguments while live colliders exist, and checks that nothing fails and the engine can
 * still step. The other runs a script that builds its own objects, casts rays and tests points,
 * and asserts the results on the Lua side. Each test closes its Lua state before the fixture shuts
 * the engine down.
 */
#include <gmock/gmock.h>

#include "PhysicsFixture.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "support/script/ScriptSweep.h"

namespace Vantor {
namespace {

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class PhysicsScriptTest : public PhysicsTest {};

TEST_F(PhysicsScriptTest, EveryMemberSurvivesJunkArguments) {
    {
        LuaState state;
        state.Create();
        // Live colliders of every kind for the sweep to call on.
        Spawn<BoxCollider>("box")->gameObject()->AddComponent<Rigidbody>();
        Spawn<SphereCollider>("sphere", Vector3(0, 0, 3));
        Spawn<CapsuleCollider>("capsule", Vector3(0, 0, 6));
        // One triangle is enough to give the mesh collider real geometry.
        Spawn<MeshCollider>("mesh")->SetMesh({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, {0, 1, 2});
        Spawn<PolygonCollider2D>("polygon")->gameObject()->AddComponent<Rigidbody2D>();
        Spawn<CircleCollider2D>("circle");
        // The filter picks types by parts of their names, so a new physics type whose name matches
        // none of these is left out of the sweep.
        ScriptSweepResult result = SweepScriptApi(state, [](const TypeInfo& type) {
            return type.FullName().find("Collider") != std::string::npos ||
                   type.Name().find("Physics") != std::string::npos ||
                   type.Name().find("Rigidbody") != std::string::npos ||
                   type.Name().find("Raycast") != std::string::npos || type.Name() == "Collision" ||
                   type.Name() == "ContactPoint" || type.Name() == "Ray" || type.Name() == "Bounds";
        });
        // Guards the check below: a filter that matched no types would also produce an empty list
        // of failures.
        EXPECT_GT(result.calls, 300);
        EXPECT_THAT(result.failures, testing::IsEmpty());
        EXPECT_TRUE(state.IsOpen());
        // Runs physics on whatever state the junk calls left in the colliders and bodies.
        Steps(2);
        state.Close();
    }
}

TEST_F(PhysicsScriptTest, ScriptsCastAndTestPoints) {
    LuaState state;
    state.Create();
    // The wall is 1 deep at z = 5, so its face is at 4.5: length 10 hits and 4 is too short. Mask
    // 1 covers only layer 0, so moving the wall to layer 8 hides it. Once its body is at x = 10,
    // the polygon's lower edge is at y = 0, 5 above the second ray's start. The returned lists are
    // indexed from 0, unlike Lua's own tables. 0 / 0 gives NaN, and pcall turns the refusal into
    // false.
    auto results = state.Run(R"lua(
        local wall = GameObject("Wall")
        wall.transform.position = Vector3(0, 0, 5)
        local box = wall:AddComponent(BoxCollider)
        box.size = Vector3(4, 4, 1)
        local ok, hit = Physics.Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), 10)
        assert(ok and hit.collider == box, "a hit with its collider")
        assert(math.abs(hit.distance - 4.5) < 1e-4 and hit.transform == wall.transform)
        local missed = Physics.Raycast(Ray(Vector3(0, 0, 0), Vector3(0, 0, 1)), 4)
        assert(not missed, "too short")
        local hits = Physics.RaycastAll(Ray(Vector3(0, 0, 0), Vector3(0, 0, 1)))
        assert(hits.Count == 1 and hits[0].collider == box, "a list of hits")
        local count, buffer = Physics.RaycastNonAlloc(Ray(Vector3(0, 0, 0), Vector3(0, 0, 1)),
                                                      {RaycastHit(), RaycastHit()})
        assert(count == 1 and buffer[0].collider == box, "a buffer filled")
        wall.layer = 8
        assert(not Physics.Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), 10, 1), "masked out")
        assert(Physics.OverlapSphere(Vector3(0, 0, 5), 0.1)[0] == box)

        local tile = GameObject("Tile")
        local polygon = tile:AddComponent(PolygonCollider2D)
        polygon.points = {Vector2(0, 0), Vector2(2, 0), Vector2(0, 2)}
        assert(polygon:OverlapPoint(Vector2(0.5, 0.5)) and not polygon:OverlapPoint(Vector2(1.5, 1.5)))
        assert(Physics2D.OverlapPoint(Vector2(0.5, 0.5)) == polygon)
        local body = tile:AddComponent(Rigidbody2D)
        body.position = Vector2(10, 0)
        assert(Physics2D.OverlapPoint(Vector2(0.5, 0.5)) == nil, "moved with its body")
        local ray2 = Physics2D.Raycast(Vector2(10.5, -5), Vector2(0, 1))
        assert(ray2.collider == polygon and math.abs(ray2.distance - 5) < 1e-4)
        local g = Physics.gravity
        assert(g.x == 0 and math.abs(g.y + 9.81) < 1e-6 and g.z == 0, "earth's pull, downward")
        Physics.gravity = Vector3(0, -1.62, 0)
        assert(math.abs(Physics.gravity.y + 1.62) < 1e-6, "scripts set it")
        local bad = pcall(function() box.size = Vector3(0 / 0, 1, 1) end)
        assert(not bad, "a broken size is refused")
        return polygon.points.Count
    )lua",
                             "physics");
    // The script returns the number of points it gave the polygon, which is three.
    EXPECT_EQ(ScriptCast<int>(results.at(0)), 3);
    state.Close();
}

} // namespace
} // namespace Vantor
