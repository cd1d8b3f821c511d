/*
 * Offers the 3D physics queries as static functions and registers them for scripts. The overloads
 * narrow down to one form that turns the layer mask and trigger option into a QueryFilter and
 * passes the work to the 3D PhysicsWorld. Results come back as RaycastHit values, which store the
 * collider and look up its transform and rigidbody on demand. The only state kept here is the
 * global switch for hitting triggers; layer rules are held by the world.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vantor {

namespace {

// Applies to queries that pass UseGlobal; an explicit Ignore or Collide overrides it.
bool g_QueriesHitTriggers = true;

QueryFilter FilterOf(int32_t layerMask, QueryTriggerInteraction triggers) {
    // Collide gives true and Ignore gives false whatever the switch says, which leaves UseGlobal
    // to follow it. With the switch off, a UseGlobal query skips triggers while a Collide query
    // still finds them.
    bool hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                       (triggers != QueryTriggerInteraction::Ignore && g_QueriesHitTriggers);
    return {layerMask, hitTriggers};
}

PhysicsWorld& World() {
    return PhysicsWorld::Get(false);
}

/// Scripts get out-parameters as extra results and pass a list to fill as a copy that comes
/// back: `local count, hits = Physics.RaycastNonAlloc(ray, hits)`.
int RaycastIntoList(const Ray& ray, InOut<std::vector<RaycastHit>>& results, float maxDistance,
                    int32_t layerMask, QueryTriggerInteraction triggers) {
    // The list is passed as a span, which cannot grow it. Its length on entry is therefore the
    // limit: a list of 4 takes at most 4 hits, and an empty one takes none.
    return Physics::RaycastNonAlloc(ray, results.value, maxDistance, layerMask, triggers);
}

} // namespace

void Describe(TypeBuilder<QueryTriggerInteraction>& type) {
    type.Value("UseGlobal", QueryTriggerInteraction::UseGlobal)
        .Value("Ignore", QueryTriggerInteraction::Ignore)
        .Value("Collide", QueryTriggerInteraction::Collide);
}

void RaycastHit::Describe(TypeBuilder<RaycastHit>& type) {
    type.Field("point", &RaycastHit::point, Script)
        .Field("normal", &RaycastHit::normal, Script)
        .Field("distance", &RaycastHit::distance, Script)
        .Field("triangleIndex", &RaycastHit::triangleIndex, Script | ReadOnly)
        .Field("barycentricCoordinate", &RaycastHit::barycentricCoordinate, Script)
        .Field("textureCoord", &RaycastHit::textureCoord, Script | ReadOnly)
        .Property("collider", &RaycastHit::collider, Script)
        .Property("transform", &RaycastHit::transform, Script)
        .Property("rigidbody", &RaycastHit::rigidbody, Script)
        .Constructor<>();
}

// Null when no collider is set. The two lookups below build on this and handle that case.
Collider* RaycastHit::collider() const noexcept {
    return m_Collider.TryGet();
}

void RaycastHit::SetCollider(Collider* collider) {
    m_Collider = collider;
}

Transform* RaycastHit::transform() const {
    // Fetched once into a local, so the pointer tested is the pointer used.
    Collider* hit = collider();
    return hit ? hit->transform() : nullptr;
}

// Searched for at the time of the call, not recorded at the hit, so it reflects the collider's
// current parents. Null also for a static collider.
Rigidbody* RaycastHit::rigidbody() const {
    Collider* hit = collider();
    return hit ? hit->attachedRigidbody() : nullptr;
}

// The casts pick one overload per registration, and each Defaults fills the last parameters of the
// method before it. The defaults are not uniform: OverlapSphere looks at AllLayers, while
// CheckSphere and the casts use DefaultRaycastLayers. Keep the order of the values in step with
// the parameters.
void Physics::Describe(TypeBuilder<Physics>& type) {
    using Trigger = QueryTriggerInteraction;
    constexpr Trigger global = Trigger::UseGlobal;
    // The plus sign turns the lambda into a plain function pointer, here used as the getter of a
    // property that has no setter.
    type.Property(
            "IgnoreRaycastLayer", +[] { return IgnoreRaycastLayer; }, Script)
        .Property(
            "DefaultRaycastLayers", +[] { return DefaultRaycastLayers; }, Script)
        .Property(
            "AllLayers", +[] { return AllLayers; }, Script)
        .Property("queriesHitTriggers", &Physics::queriesHitTriggers,
                  &Physics::SetQueriesHitTriggers, Script)
        .Property("gravity", &Physics::gravity, &Physics::SetGravity, Script)
        .Method("Raycast",
                static_cast<bool (*)(Vector3, Vector3, RaycastHit&, float, int32_t, Trigger)>(
                    &Physics::Raycast),
                Script)
        .Defaults(kInfinity, DefaultRaycastLayers, global)
        .Method("Raycast",
                static_cast<bool (*)(const Ray&, RaycastHit&, float, int32_t, Trigger)>(
                    &Physics::Raycast),
                Script)
        .Defaults(kInfinity, DefaultRaycastLayers, global)
        .Method("RaycastAll",
                static_cast<std::vector<RaycastHit> (*)(const Ray&, float, int32_t, Trigger)>(
                    &Physics::RaycastAll),
                Script)
        .Defaults(kInfinity, DefaultRaycastLayers, global)
        .Method("RaycastAll",
                static_cast<std::vector<RaycastHit> (*)(Vector3, Vector3, float, int32_t, Trigger)>(
                    &Physics::RaycastAll),
                Script)
        .Defaults(kInfinity, DefaultRaycastLayers, global)
        .Method("RaycastNonAlloc", &RaycastIntoList, Script)
        .Defaults(kInfinity, DefaultRaycastLayers, global)
        .Method("Linecast", &Physics::Linecast, Script)
        .Defaults(DefaultRaycastLayers, global)
        .Method(
            "SphereCast",
            static_cast<bool (*)(Vector3, float, Vector3, RaycastHit&, float, int32_t, Trigger)>(
                &Physics::SphereCast),
            Script)
        .Defaults(kInfinity, DefaultRaycastLayers, global)
        .Method("SphereCast",
                static_cast<bool (*)(const Ray&, float, RaycastHit&, float, int32_t, Trigger)>(
                    &Physics::SphereCast),
                Script)
        .Defaults(kInfinity, DefaultRaycastLayers, global)
        .Method("OverlapSphere", &Physics::OverlapSphere, Script)
        .Defaults(AllLayers, global)
        .Method("CheckSphere", &Physics::CheckSphere, Script)
        .Defaults(DefaultRaycastLayers, global)
        .Method("IgnoreLayerCollision", &Physics::IgnoreLayerCollision, Script)
        .Defaults(true)
        .Method("GetIgnoreLayerCollision", &Physics::GetIgnoreLayerCollision, Script)
        .Method("SyncTransforms", &Physics::SyncTransforms, Script);
}

bool Physics::queriesHitTriggers() {
    return g_QueriesHitTriggers;
}

void Physics::SetQueriesHitTriggers(bool hit) {
    // FilterOf reads the switch on each query, so a change takes effect from the next one.
    g_QueriesHitTriggers = hit;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                      int32_t layerMask, QueryTriggerInteraction triggers) {
    // Only packs origin and direction into a Ray; the overload below does the filtering and the
    // cast.
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int32_t layerMask,
                      QueryTriggerInteraction triggers) {
    return World().Raycast(ray, maxDistance, FilterOf(layerMask, triggers), hit);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int32_t layerMask,
                                            QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    // The list starts empty and is returned empty when nothing is hit.
    World().RaycastAll(ray, maxDistance, FilterOf(layerMask, triggers), hits);
    return hits;
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            int32_t layerMask, QueryTriggerInteraction triggers) {
    return RaycastAll(Ray(origin, direction), maxDistance, layerMask, triggers);
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance,
                             int32_t layerMask, QueryTriggerInteraction triggers) {
    // The caller provides the storage and no vector is created here, which suits queries repeated
    // often. The span must stay valid during the call.
    return World().RaycastInto(ray, maxDistance, FilterOf(layerMask, triggers), results);
}

bool Physics::Linecast(Vector3 start, Vector3 end, RaycastHit& hit, int32_t layerMask,
                       QueryTriggerInteraction triggers) {
    Vector3 span = end - start;
    float length = span.magnitude();
    // Equal end points give no direction to cast along. The hit is reset so that the caller does
    // not read a result left from an earlier query.
    if (length == 0.0f) {
        hit = RaycastHit();
        return false;
    }
    // The length of the segment is the distance limit, so nothing beyond `end` counts. From (0, 0,
    // 0) to (3, 4, 0) the limit is 5.
    return Raycast(Ray(start, span), hit, length, layerMask, triggers);
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                         float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers) {
    return SphereCast(Ray(origin, direction), radius, hit, maxDistance, layerMask, triggers);
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance,
                         int32_t layerMask, QueryTriggerInteraction triggers) {
    // The radius goes to the world as given; this layer does not check it.
    return World().SphereCast(ray, radius, maxDistance, FilterOf(layerMask, triggers), hit);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    // The pointers returned are borrowed: the caller does not own the colliders and must not keep
    // them beyond their lifetime.
    std::vector<Collider*> found;
    World().OverlapSphere(position, radius, FilterOf(layerMask, triggers), found);
    return found;
}

bool Physics::CheckSphere(Vector3 position, float radius, int32_t layerMask,
                          QueryTriggerInteraction triggers) {
    // Collects all matches just to see whether there are any, so it costs as much as
    // OverlapSphere, including the list.
    return !OverlapSphere(position, radius, layerMask, triggers).empty();
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // The rule is stored in the 3D world alone; the 2D world is not told.
    World().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return World().GetIgnoreLayerCollision(layer1, layer2);
}

void Physics::SyncTransforms() {
    // Covers both dimensions, although the other functions here use only the 3D world. A world
    // that Find does not return is skipped.
    for (bool flat : {false, true}) {
        if (PhysicsWorld* world = PhysicsWorld::Find(flat)) {
            world->Sync();
        }
    }
}

} // namespace Vantor
