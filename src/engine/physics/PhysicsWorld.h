#pragma once

// Internal to engine/physics: the two collision worlds behind the public classes. Bullet's
// types stay in PhysicsWorld.cpp.

#include <bitset>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Ray.h"
#include "engine/core/Vector2.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"

namespace Vantor {

class ColliderBase;
class Collider;
class Collider2D;
struct ColliderBody;

/// What a query looks for.
struct QueryFilter {
    int32_t layerMask = -1;
    bool triggers = true;
};

/// One collision world: the 3D one or the flat one. Colliders join it while enabled; it follows
/// their transforms, answers queries, and once per fixed step finds the contacts that began,
/// lasted and ended, and reports them.
class PhysicsWorld {
public:
    /// The 3D or the 2D world, made on first use.
    static PhysicsWorld& Get(bool flat);
    /// The world, if it has been made.
    static PhysicsWorld* Find(bool flat) noexcept;
    ~PhysicsWorld();

    void Add(ColliderBase& collider);
    void Remove(ColliderBase& collider);
    /// The collider's shape is rebuilt before its next use.
    void ShapeChanged(ColliderBase& collider);
    /// Every collider looks its body up again before its next use.
    void BodiesChanged() noexcept {
        ++m_BodyGeneration;
        m_Dirty = true;
    }

    /// Brings moved transforms and changed shapes into the world.
    void Sync();
    /// Finds contacts and reports them; the engine calls it once per fixed step.
    void Step();

    Bounds BoundsOf(const ColliderBase& collider);

    // 3D queries. Ray directions are of unit length; distances are finite or infinite.
    bool RaycastOne(const Collider& collider, const Ray& ray, float maxDistance, RaycastHit& hit);
    bool Raycast(const Ray& ray, float maxDistance, QueryFilter filter, RaycastHit& hit);
    void RaycastAll(const Ray& ray, float maxDistance, QueryFilter filter,
                    std::vector<RaycastHit>& hits);
    /// The nearest hits that fit; allocates nothing once warm.
    int RaycastInto(const Ray& ray, float maxDistance, QueryFilter filter,
                    std::span<RaycastHit> results);
    bool SphereCast(const Ray& ray, float radius, float maxDistance, QueryFilter filter,
                    RaycastHit& hit);
    void OverlapSphere(Vector3 center, float radius, QueryFilter filter,
                       std::vector<Collider*>& found);

    // 2D queries.
    bool ContainsPoint(const Collider2D& collider, Vector2 point);
    void OverlapPoint(Vector2 point, QueryFilter filter, std::vector<Collider2D*>& found);
    void Raycast2D(Vector2 origin, Vector2 direction, float distance, QueryFilter filter,
                   bool startInColliders, std::vector<RaycastHit2D>& hits, bool nearestOnly);

    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;

    /// Frees a collider's world state (from the collider's destructor).
    static void Destroy(ColliderBody* body) noexcept;

private:
    struct State;
    explicit PhysicsWorld(bool flat);

    std::unique_ptr<State> m_State;
    uint32_t m_BodyGeneration = 1;
    /// What `Transform::PoseChanges` said at the last sync.
    uint64_t m_SyncedPoses = 0;
    /// A collider joined, or a shape or a body changed, since the last sync.
    bool m_Dirty = true;
    bool m_Flat;
};

} // namespace Vantor
