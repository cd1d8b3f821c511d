/*
 * Registers the physics types with the reflection registry, once per process, and hands the
 * gravity setting to ClassState.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/core/ClassState.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsEvents.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vantor {

// Enums cannot have a static Describe member as the classes do, so free functions describe them.
void Describe(TypeBuilder<QueryTriggerInteraction>& type);
void Describe(TypeBuilder<RigidbodyType2D>& type);

void RegisterPhysicsTypes() {
    // The function's own address is the key, so a repeated call returns before it registers
    // anything twice.
    if (!FirstRegistration(&RegisterPhysicsTypes)) {
        return;
    }
    auto& registry = Registry::Instance();
    registry.Register<QueryTriggerInteraction>();
    registry.Register<RaycastHit>();
    registry.Register<ContactPoint>();
    registry.Register<Collision>();
    registry.Register<Collider>();
    registry.Register<BoxCollider>();
    registry.Register<SphereCollider>();
    registry.Register<CapsuleCollider>();
    registry.Register<PhysicsMesh>();
    registry.Register<MeshCollider>();
    registry.Register<Rigidbody>();
    registry.Register<Physics>();
    // Gravity is a changeable static that belongs to no object, so it is handed over apart from
    // its type.
    ClassState::Keep(Physics::s_Gravity);
    registry.Register<RigidbodyType2D>();
    registry.Register<RaycastHit2D>();
    registry.Register<Collider2D>();
    registry.Register<BoxCollider2D>();
    registry.Register<CircleCollider2D>();
    registry.Register<PolygonCollider2D>();
    registry.Register<Rigidbody2D>();
    registry.Register<Physics2D>();
    // Comes after the last Register because descriptions refer forward: Collision names Rigidbody,
    // which is registered several lines after it.
    registry.Finish();
}

} // namespace Vantor
