#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "engine/core/Ray.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/reflect/Handle.h"
#include "engine/reflect/TypeInfo.h"

namespace Vantor {

class Collider;
class Rigidbody;
class Transform;
template <class T>
class TypeBuilder;

/// Whether a query reports trigger colliders: as `Physics::queriesHitTriggers` says, never, or
/// always.
enum class QueryTriggerInteraction : int32_t { UseGlobal = 0, Ignore = 1, Collide = 2 };

/// Where a ray or a swept sphere met a collider. On a mesh collider that is not convex it also
/// tells which triangle was hit and where on it: the barycentric coordinate and the texture
/// coordinate interpolated from the triangle's corners. Other colliders report triangle -1 and
/// zero coordinates.
struct RaycastHit {
    static void Describe(TypeBuilder<RaycastHit>& type);

    Vector3 point;
    Vector3 normal; ///< The surface normal at the point, of unit length.
    float distance = 0.0f;
    int triangleIndex = -1;
    Vector3 barycentricCoordinate;
    Vector2 textureCoord;

    /// Null when nothing was hit, or once the collider is gone.
    Collider* collider() const noexcept;
    void SetCollider(Collider* collider);
    Transform* transform() const;
    Rigidbody* rigidbody() const;

    bool operator==(const RaycastHit& other) const = default;

private:
    Handle<Collider> m_Collider;
};

/// Queries against the 3D physics world, and its settings. Layer masks are sets of the 32 scene
/// object layers; a collider is seen when its object's layer is in the mask. A query brings
/// moved transforms into the world first, so it sees the scene as it is at the call.
///
/// A ray does not hit a collider that it starts inside, nor the back faces of a mesh collider;
/// a swept sphere does not hit what it overlaps at its start. `RaycastAll` and the other queries
/// that return several hits give one hit per collider, nearest first.
class Physics {
public:
    static void Describe(TypeBuilder<Physics>& type);

    static constexpr int32_t IgnoreRaycastLayer = 1 << 2;
    static constexpr int32_t DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int32_t AllLayers = -1;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    /// Whether queries with `UseGlobal` report triggers; true at start.
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    /// The acceleration that effects simulating weight fall with: (0, -9.81, 0) at start.
    static Vector3 gravity() noexcept { return s_Gravity; }
    static void SetGravity(Vector3 gravity) noexcept { s_Gravity = gravity; }
    static inline Vector3 s_Gravity{0.0f, -9.81f, 0.0f};

    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                        float maxDistance = kInfinity, int32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Every collider along the ray, nearest first.
    static std::vector<RaycastHit>
    RaycastAll(const Ray& ray, float maxDistance = kInfinity,
               int32_t layerMask = DefaultRaycastLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit>
    RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
               int32_t layerMask = DefaultRaycastLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// The nearest hits that fit into `results`; returns how many were written.
    static int
    RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance = kInfinity,
                    int32_t layerMask = DefaultRaycastLayers,
                    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Whether anything lies on the segment from `start` to `end`.
    static bool Linecast(Vector3 start, Vector3 end, RaycastHit& hit,
                         int32_t layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Sweeps a sphere of `radius` along the ray; the hit's point is where the sphere first
    /// touches, and its distance how far the sphere's centre travelled.
    static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                           float maxDistance = kInfinity, int32_t layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool SphereCast(const Ray& ray, float radius, RaycastHit& hit,
                           float maxDistance = kInfinity, int32_t layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// The colliders that touch or lie inside the sphere.
    static std::vector<Collider*>
    OverlapSphere(Vector3 position, float radius, int32_t layerMask = AllLayers,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CheckSphere(Vector3 position, float radius,
                            int32_t layerMask = DefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    /// Makes two layers ignore each other in contacts (queries are not affected).
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    /// Brings moved transforms and changed shapes into both worlds now. Queries and fixed steps
    /// do it themselves.
    static void SyncTransforms();
};

} // namespace Vantor
