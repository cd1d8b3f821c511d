/*
 * Implements the 3D colliders: the queries they share, and the box, sphere and capsule with their
 * checked setters. A setter checks its input first, stores it, then calls ShapeChanged so that the
 * physics world can rebuild the shape. Shape() is the way back: it packs the stored fields into a
 * ShapeDesc whose kind tells which of them count. Queries such as bounds and Raycast hold no
 * geometry here; they hand the collider to the 3D PhysicsWorld.
 */
#include "engine/physics/Collider.h"

#include <cmath>
#include <limits>

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

namespace {

// Rejects NaN and both infinities and drops the sign of the rest, so -2 comes back as 2. `what`
// only names the property in the error text.
float CheckedLength(float value, const char* what) {
    if (!std::isfinite(value)) {
        throw ArgumentError(Format("a collider's {} must be finite, not {}", what, value));
    }
    return std::fabs(value);
}

// Signs are kept, unlike in CheckedLength, because a center may lie on either side of the origin.
Vector3 CheckedVector(const Vector3& value, const char* what) {
    if (!std::isfinite(value.x) || !std::isfinite(value.y) || !std::isfinite(value.z)) {
        throw ArgumentError(Format("a collider's {} must be finite", what));
    }
    return value;
}

} // namespace

// Defaults belongs to the Method just before it: a script that leaves out Raycast's maxDistance
// casts without a limit.
void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Base<Behaviour>()
        .Property("isTrigger", &Collider::isTrigger, &Collider::SetIsTrigger, Stored | Script)
        .Property("attachedRigidbody", &Collider::attachedRigidbody, Script)
        .Property("bounds", &Collider::bounds, Script)
        .Method("Raycast", &Collider::Raycast, Script)
        .Defaults(std::numeric_limits<float>::infinity())
        .Method("ClosestPointOnBounds", &Collider::ClosestPointOnBounds, Script);
}

// The parents are searched on every call and nothing is cached here, so the answer follows a
// change of parent. A collider without a game object has no body.
Rigidbody* Collider::attachedRigidbody() const {
    GameObject* object = gameObject();
    return object ? static_cast<Rigidbody*>(object->GetComponentInParent(TypeOf<Rigidbody>()))
                  : nullptr;
}

PhysicsBody* Collider::FindBody() const {
    return attachedRigidbody();
}

Bounds Collider::bounds() const {
    // False picks the 3D world, matching what IsFlat returns for these classes.
    return PhysicsWorld::Get(false).BoundsOf(*this);
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    return PhysicsWorld::Get(false).RaycastOne(*this, ray, maxDistance, hit);
}

Vector3 Collider::ClosestPointOnBounds(Vector3 position) const {
    // This measures against the world-space box, not the shape, so for a sphere the result can lie
    // off its surface.
    return bounds().ClosestPoint(position);
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Base<Collider>()
        .Property("center", &BoxCollider::center, &BoxCollider::SetCenter, Stored | Script)
        .Property("size", &BoxCollider::size, &BoxCollider::SetSize, Stored | Script);
}

void BoxCollider::SetCenter(const Vector3& center) {
    m_Center = CheckedVector(center, "center");
    ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& size) {
    Vector3 checked = CheckedVector(size, "size");
    // Only the extent of each axis matters: (-1, 2, -3) is stored as (1, 2, 3).
    m_Size = Vector3(std::fabs(checked.x), std::fabs(checked.y), std::fabs(checked.z));
    ShapeChanged();
}

ShapeDesc BoxCollider::Shape() const {
    ShapeDesc shape;
    shape.kind = ShapeKind::Box;
    shape.center = m_Center;
    shape.size = m_Size;
    return shape;
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
    type.Base<Collider>()
        .Property("center", &SphereCollider::center, &SphereCollider::SetCenter, Stored | Script)
        .Property("radius", &SphereCollider::radius, &SphereCollider::SetRadius, Stored | Script);
}

void SphereCollider::SetCenter(const Vector3& center) {
    m_Center = CheckedVector(center, "center");
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    m_Radius = CheckedLength(radius, "radius");
    ShapeChanged();
}

ShapeDesc SphereCollider::Shape() const {
    ShapeDesc shape;
    shape.kind = ShapeKind::Sphere;
    shape.center = m_Center;
    shape.radius = m_Radius;
    return shape;
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
    type.Base<Collider>()
        .Property("center", &CapsuleCollider::center, &CapsuleCollider::SetCenter, Stored | Script)
        .Property("radius", &CapsuleCollider::radius, &CapsuleCollider::SetRadius, Stored | Script)
        .Property("height", &CapsuleCollider::height, &CapsuleCollider::SetHeight, Stored | Script)
        .Property("direction", &CapsuleCollider::direction, &CapsuleCollider::SetDirection,
                  Stored | Script);
}

void CapsuleCollider::SetCenter(const Vector3& center) {
    m_Center = CheckedVector(center, "center");
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    m_Radius = CheckedLength(radius, "radius");
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    m_Height = CheckedLength(height, "height");
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    // The test runs before the member is written, so a rejected value leaves the capsule
    // unchanged.
    if (direction < 0 || direction > 2) {
        throw ArgumentError(
            Format("a capsule's direction is 0 (x), 1 (y) or 2 (z), not {}", direction));
    }
    m_Direction = direction;
    ShapeChanged();
}

ShapeDesc CapsuleCollider::Shape() const {
    ShapeDesc shape;
    shape.kind = ShapeKind::Capsule;
    shape.center = m_Center;
    // Radius and height are passed on as stored; a radius of 2 with a height of 1 leaves here as
    // just that.
    shape.radius = m_Radius;
    shape.height = m_Height;
    shape.direction = m_Direction;
    return shape;
}

} // namespace Vantor
