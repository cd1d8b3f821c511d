#pragma once

#include <vector>

#include "engine/core/Vector3.h"
#include "engine/reflect/Handle.h"
#include "engine/reflect/Object.h"

namespace Vantor {

class Collider;
class Collider2D;
class Collision;
class GameObject;
class Rigidbody;
class Transform;
template <class T>
class TypeBuilder;

/// The contact callbacks. A component receives them by deriving from this mixin beside its
/// component base and overriding what it needs:
///
///     class Door : public Behaviour, public PhysicsReceiver {
///         void OnTriggerEnter(Collider* other) override;
///     };
///
/// Once per fixed step, after the fixed updates, each contact that began, lasted or ended since
/// the last step is reported to the components of both colliders' objects, and also to those of
/// a collider's rigidbody object when that is another one (a parent). Receivers are called
/// whether or not they are enabled, but only while their object is active; contacts are reported
/// pair by pair, the collider that joined the world first hearing first. A collider that is
/// disabled or destroyed ends its contacts: the other side gets its exit at the next step.
///
/// Which pairs report: a trigger and any other collider, when at least one of the two has a
/// body (trigger callbacks); two solid colliders, when at least one has a body that is not
/// kinematic (collision callbacks); never two colliders of the same body, nor layers told to
/// ignore each other. 2D colliders report only trigger contacts, among themselves.
///
/// A callback may destroy or deactivate either object, or change the scene in any other way; a
/// failure is logged and the step goes on. Arguments stay valid memory for the call even when
/// their objects are destroyed during it.
class PhysicsReceiver {
public:
    virtual ~PhysicsReceiver() = default;

    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    virtual void OnCollisionEnter(Collision* /*collision*/) {}
    virtual void OnCollisionStay(Collision* /*collision*/) {}
    virtual void OnCollisionExit(Collision* /*collision*/) {}
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
};

/// One point where two colliders touch.
struct ContactPoint {
    static void Describe(TypeBuilder<ContactPoint>& type);

    Vector3 point;
    /// Points away from the other collider, towards this one.
    Vector3 normal;
    /// Negative while the shapes overlap.
    float separation = 0.0f;

    Collider* thisCollider() const noexcept;
    Collider* otherCollider() const noexcept;

    bool operator==(const ContactPoint&) const = default;

private:
    friend class PhysicsWorld;
    Handle<Collider> m_This;
    Handle<Collider> m_Other;
};

/// A collision as one side sees it: the other collider and where they touch. One record is kept
/// per side of a contact and updated at each step while the contact lasts; on exit it keeps the
/// last points.
class Collision final : public Object {
public:
    static void Describe(TypeBuilder<Collision>& type);

    /// The other collider; null once it is gone.
    Collider* collider() const noexcept;
    Rigidbody* rigidbody() const;
    GameObject* gameObject() const;
    Transform* transform() const;
    int contactCount() const noexcept { return static_cast<int>(m_Contacts.size()); }
    const std::vector<ContactPoint>& contacts() const noexcept { return m_Contacts; }
    /// `IndexError` outside 0 to `contactCount` - 1.
    ContactPoint GetContact(int index) const;

private:
    friend class PhysicsWorld;
    Handle<Collider> m_Collider;
    std::vector<ContactPoint> m_Contacts;
};

} // namespace Vantor
