/*
 * Puts colliders into the 3D or 2D physics world while they are enabled, and passes shape and body
 * changes on to the worlds.
 */
#include "engine/physics/ColliderBase.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

ColliderBase::~ColliderBase() = default;

void ColliderBase::SetIsTrigger(bool trigger) {
    m_IsTrigger = trigger;
}

void ColliderBase::OnEnable() {
    PhysicsWorld::Get(IsFlat()).Add(*this);
}

void ColliderBase::OnDisable() {
    PhysicsWorld::Get(IsFlat()).Remove(*this);
}

void ColliderBase::ShapeChanged() {
    // Outside a world there is no state to rebuild, so setters may be called at any time.
    if (m_Body) {
        PhysicsWorld::Get(IsFlat()).ShapeChanged(*this);
    }
}

namespace {

void BodiesChanged() {
    for (bool flat : {false, true}) {
        // Both worlds are told, whichever dimension the body has; one that Find does not return is
        // skipped.
        if (PhysicsWorld* world = PhysicsWorld::Find(flat)) {
            world->BodiesChanged();
        }
    }
}

} // namespace

void PhysicsBody::OnEnable() {
    BodiesChanged();
}

void PhysicsBody::OnDisable() {
    BodiesChanged();
}

} // namespace Vantor
