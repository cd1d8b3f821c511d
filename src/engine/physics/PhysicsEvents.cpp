/*
 * Gives access to the contact records that PhysicsWorld fills: what the other collider is and
 * where the two touch. Colliders are held by handle and resolved when asked, so a record kept
 * after its callback gives null for one that has gone. Body, object and transform are reached
 * through that collider and share its null case.
 */
#include "engine/physics/PhysicsEvents.h"

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vantor {

// Scripts may read the points but not write them, since the world fills them.
void ContactPoint::Describe(TypeBuilder<ContactPoint>& type) {
    type.Field("point", &ContactPoint::point, Script | ReadOnly)
        .Field("normal", &ContactPoint::normal, Script | ReadOnly)
        .Field("separation", &ContactPoint::separation, Script | ReadOnly)
        .Property("thisCollider", &ContactPoint::thisCollider, Script)
        .Property("otherCollider", &ContactPoint::otherCollider, Script);
}

void Collision::Describe(TypeBuilder<Collision>& type) {
    type.Base<Object>()
        .Property("collider", &Collision::collider, Script)
        .Property("rigidbody", &Collision::rigidbody, Script)
        .Property("gameObject", &Collision::gameObject, Script)
        .Property("transform", &Collision::transform, Script)
        .Property("contactCount", &Collision::contactCount, Script)
        .Property("contacts", &Collision::contacts, Script)
        .Method("GetContact", &Collision::GetContact, Script);
}

Collider* ContactPoint::thisCollider() const noexcept {
    return m_This.TryGet();
}

Collider* ContactPoint::otherCollider() const noexcept {
    return m_Other.TryGet();
}

Collider* Collision::collider() const noexcept {
    return m_Collider.TryGet();
}

Rigidbody* Collision::rigidbody() const {
    Collider* other = collider();
    return other ? other->attachedRigidbody() : nullptr;
}

GameObject* Collision::gameObject() const {
    Collider* other = collider();
    return other ? other->gameObject() : nullptr;
}

Transform* Collision::transform() const {
    Collider* other = collider();
    return other ? other->transform() : nullptr;
}

// Returns a copy, which stays as it is when the next step replaces the record's points.
ContactPoint Collision::GetContact(int index) const {
    // The sign is tested before the cast, which would turn -1 into a huge index. With 3 contacts,
    // 0 to 2 pass and 3 throws; with none, any index throws.
    if (index < 0 || index >= contactCount()) {
        throw IndexError(
            Format("contact {} is out of range (the collision has {})", index, contactCount()));
    }
    return m_Contacts[static_cast<size_t>(index)];
}

} // namespace Vantor
