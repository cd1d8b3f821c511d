/*
 * Implements the 2D colliders, which live in the flat physics world. The base class owns the
 * offset and the point and bounds queries, while box, circle and polygon add their own dimensions.
 * Setters check, store and then call ShapeChanged, in that order, so a value that throws changes
 * nothing. Shape() starts from BaseShape, which fills in the kind and offset, and adds what its
 * kind needs.
 */
#include "engine/physics/Collider2D.h"

#include <cmath>

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

namespace {

// Checks only for NaN and infinity and returns the value with its signs; SetSize takes the
// absolute values afterwards.
Vector2 CheckedVector(const Vector2& value, const char* what) {
    if (!std::isfinite(value.x) || !std::isfinite(value.y)) {
        throw ArgumentError(Format("a 2D collider's {} must be finite", what));
    }
    return value;
}

} // namespace

void Collider2D::Describe(TypeBuilder<Collider2D>& type) {
    type.Base<Behaviour>()
        .Property("isTrigger", &Collider2D::isTrigger, &Collider2D::SetIsTrigger, Stored | Script)
        .Property("offset", &Collider2D::offset, &Collider2D::SetOffset, Stored | Script)
        .Property("attachedRigidbody", &Collider2D::attachedRigidbody, Script)
        .Property("bounds", &Collider2D::bounds, Script)
        .Method("OverlapPoint", &Collider2D::OverlapPoint, Script);
}

void Collider2D::SetOffset(const Vector2& offset) {
    m_Offset = CheckedVector(offset, "offset");
    ShapeChanged();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    GameObject* object = gameObject();
    return object ? static_cast<Rigidbody2D*>(object->GetComponentInParent(TypeOf<Rigidbody2D>()))
                  : nullptr;
}

PhysicsBody* Collider2D::FindBody() const {
    return attachedRigidbody();
}

Bounds Collider2D::bounds() const {
    // True picks the 2D world, the one that OnEnable adds flat colliders to.
    return PhysicsWorld::Get(true).BoundsOf(*this);
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    // The enabled test comes first, so a disabled collider answers false without the world being
    // asked.
    return IsEnabledInHierarchy() && PhysicsWorld::Get(true).ContainsPoint(*this, point);
}

ShapeDesc Collider2D::BaseShape(ShapeKind kind) const {
    ShapeDesc shape;
    shape.kind = kind;
    // The offset becomes the shape's center with z at 0, which keeps it in the transform's x-y
    // plane.
    shape.center = Vector3(m_Offset.x, m_Offset.y, 0.0f);
    return shape;
}

void BoxCollider2D::Describe(TypeBuilder<BoxCollider2D>& type) {
    type.Base<Collider2D>().Property("size", &BoxCollider2D::size, &BoxCollider2D::SetSize,
                                     Stored | Script);
}

void BoxCollider2D::SetSize(const Vector2& size) {
    Vector2 checked = CheckedVector(size, "size");
    // A size of (-2, 3) is stored as (2, 3).
    m_Size = Vector2(std::fabs(checked.x), std::fabs(checked.y));
    ShapeChanged();
}

ShapeDesc BoxCollider2D::Shape() const {
    ShapeDesc shape = BaseShape(ShapeKind::Box2D);
    shape.size = Vector3(m_Size.x, m_Size.y, 0.0f);
    return shape;
}

void CircleCollider2D::Describe(TypeBuilder<CircleCollider2D>& type) {
    type.Base<Collider2D>().Property("radius", &CircleCollider2D::radius,
                                     &CircleCollider2D::SetRadius, Stored | Script);
}

void CircleCollider2D::SetRadius(float radius) {
    if (!std::isfinite(radius)) {
        throw ArgumentError(Format("a circle's radius must be finite, not {}", radius));
    }
    m_Radius = std::fabs(radius);
    ShapeChanged();
}

ShapeDesc CircleCollider2D::Shape() const {
    ShapeDesc shape = BaseShape(ShapeKind::Circle2D);
    shape.radius = m_Radius;
    return shape;
}

void PolygonCollider2D::Describe(TypeBuilder<PolygonCollider2D>& type) {
    type.Base<Collider2D>()
        .Property("points", &PolygonCollider2D::points, &PolygonCollider2D::SetPoints,
                  Stored | Script)
        .Method("GetTotalPointCount", &PolygonCollider2D::GetTotalPointCount, Script);
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    // The loop is there only for the exception. All corners are checked before the move, so one
    // bad corner leaves the old outline in place.
    for (const Vector2& point : points) {
        CheckedVector(point, "points");
    }
    m_Points = std::move(points);
    ShapeChanged();
}

ShapeDesc PolygonCollider2D::Shape() const {
    ShapeDesc shape = BaseShape(ShapeKind::Polygon2D);
    // The description holds a span over m_Points, not a copy. It must not be used after SetPoints
    // replaces the corners or the collider is destroyed.
    shape.points = m_Points;
    return shape;
}

} // namespace Vantor
