/*
 * Answers 2D physics queries for engine code and scripts by forwarding them to the flat
 * PhysicsWorld and returning the results by value. Two process-wide switches, whether triggers are
 * reported and whether a ray may hit a collider it starts in, are read at each query and passed
 * along with the layer mask. A hit keeps a handle to its collider, through which the body and the
 * transform are looked up on request. The Describe methods expose the same members to scripts.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vantor {

namespace {

// A change takes effect at the next query; contact callbacks do not read either switch.
bool g_QueriesHitTriggers = true;
bool g_QueriesStartInColliders = true;

// The flat world is made on first use, so a query or a layer setting works before any 2D collider
// exists.
PhysicsWorld& World() {
    return PhysicsWorld::Get(true);
}

// The trigger switch is read here at each call, because the 2D queries have no trigger argument of
// their own as the 3D ones do.
QueryFilter FilterOf(int32_t layerMask) {
    return {layerMask, g_QueriesHitTriggers};
}

} // namespace

void RaycastHit2D::Describe(TypeBuilder<RaycastHit2D>& type) {
    type.Field("point", &RaycastHit2D::point, Script)
        .Field("normal", &RaycastHit2D::normal, Script)
        .Field("distance", &RaycastHit2D::distance, Script)
        .Field("fraction", &RaycastHit2D::fraction, Script)
        .Property("collider", &RaycastHit2D::collider, Script)
        .Property("rigidbody", &RaycastHit2D::rigidbody, Script)
        .Property("transform", &RaycastHit2D::transform, Script)
        .Constructor<>();
}

// Resolved at each call, so a hit that is kept for later gives null once its collider is gone.
Collider2D* RaycastHit2D::collider() const noexcept {
    return m_Collider.TryGet();
}

void RaycastHit2D::SetCollider(Collider2D* collider) {
    m_Collider = collider;
}

// Asks the collider for its body at the time of the call, not of the ray cast; null without a hit.
Rigidbody2D* RaycastHit2D::rigidbody() const {
    Collider2D* hit = collider();
    return hit ? hit->attachedRigidbody() : nullptr;
}

Transform* RaycastHit2D::transform() const {
    Collider2D* hit = collider();
    return hit ? hit->transform() : nullptr;
}

// The values in Defaults stand for the last parameters of the method before them and repeat the
// header's default arguments, so the two must be changed together. The unary plus turns a lambda
// into a plain function pointer.
void Physics2D::Describe(TypeBuilder<Physics2D>& type) {
    type.Property(
            "IgnoreRaycastLayer", +[] { return IgnoreRaycastLayer; }, Script)
        .Property(
            "DefaultRaycastLayers", +[] { return DefaultRaycastLayers; }, Script)
        .Property(
            "AllLayers", +[] { return AllLayers; }, Script)
        .Property("queriesHitTriggers", &Physics2D::queriesHitTriggers,
                  &Physics2D::SetQueriesHitTriggers, Script)
        .Property("queriesStartInColliders", &Physics2D::queriesStartInColliders,
                  &Physics2D::SetQueriesStartInColliders, Script)
        .Method("OverlapPoint", &Physics2D::OverlapPoint, Script)
        .Defaults(DefaultRaycastLayers)
        .Method("OverlapPointAll", &Physics2D::OverlapPointAll, Script)
        .Defaults(DefaultRaycastLayers)
        .Method("Raycast", &Physics2D::Raycast, Script)
        .Defaults(kInfinity, DefaultRaycastLayers)
        .Method("RaycastAll", &Physics2D::RaycastAll, Script)
        .Defaults(kInfinity, DefaultRaycastLayers)
        .Method("IgnoreLayerCollision", &Physics2D::IgnoreLayerCollision, Script)
        .Defaults(true)
        .Method("GetIgnoreLayerCollision", &Physics2D::GetIgnoreLayerCollision, Script);
}

bool Physics2D::queriesHitTriggers() {
    return g_QueriesHitTriggers;
}

void Physics2D::SetQueriesHitTriggers(bool hit) {
    g_QueriesHitTriggers = hit;
}

bool Physics2D::queriesStartInColliders() {
    return g_QueriesStartInColliders;
}

void Physics2D::SetQueriesStartInColliders(bool start) {
    g_QueriesStartInColliders = start;
}

// The world sorts the list by the order in which colliders joined, so where several overlap, the
// earliest one is returned each time.
Collider2D* Physics2D::OverlapPoint(Vector2 point, int32_t layerMask) {
    std::vector<Collider2D*> found;
    World().OverlapPoint(point, FilterOf(layerMask), found);
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int32_t layerMask) {
    std::vector<Collider2D*> found;
    World().OverlapPoint(point, FilterOf(layerMask), found);
    return found;
}

// Asks the world to cut the sorted list to its nearest hit; a miss gives an empty hit that
// converts to false.
RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance,
                                int32_t layerMask) {
    std::vector<RaycastHit2D> hits;
    World().Raycast2D(origin, direction, distance, FilterOf(layerMask), g_QueriesStartInColliders,
                      hits, true);
    return hits.empty() ? RaycastHit2D() : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                int32_t layerMask) {
    std::vector<RaycastHit2D> hits;
    World().Raycast2D(origin, direction, distance, FilterOf(layerMask), g_QueriesStartInColliders,
                      hits, false);
    return hits;
}

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    World().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    return World().GetIgnoreLayerCollision(layer1, layer2);
}

} // namespace Vantor
