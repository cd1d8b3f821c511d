#pragma once

#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Vector2.h"
#include "engine/physics/ColliderBase.h"

namespace Vantor {

class Rigidbody2D;

/// A 2D collider: a shape in its transform's x-y plane that point tests and 2D ray casts find,
/// and that reports 2D trigger contacts while it is enabled in an active object. Its depth is
/// ignored: all 2D colliders share one plane.
class Collider2D : public ColliderBase {
public:
    static void Describe(TypeBuilder<Collider2D>& type);

    const Vector2& offset() const noexcept { return m_Offset; }
    void SetOffset(const Vector2& offset);
    /// The 2D rigidbody on this object or the nearest parent; null for a static collider.
    Rigidbody2D* attachedRigidbody() const;
    /// The world-space box around the shape (zero depth); empty while not in the world.
    Bounds bounds() const;

    /// Whether the world point lies inside or on the shape; false while disabled.
    bool OverlapPoint(Vector2 point) const;

    bool IsFlat() const noexcept final { return true; }
    PhysicsBody* FindBody() const override;

protected:
    ShapeDesc BaseShape(ShapeKind kind) const;

private:
    Vector2 m_Offset{0, 0};
};

class BoxCollider2D : public Collider2D {
public:
    static void Describe(TypeBuilder<BoxCollider2D>& type);

    const Vector2& size() const noexcept { return m_Size; }
    /// Negative sizes count as their absolute values.
    void SetSize(const Vector2& size);

    ShapeDesc Shape() const override;

private:
    Vector2 m_Size{1, 1};
};

/// A circle; under a non-uniform scale it stays a circle, scaled by the larger axis.
class CircleCollider2D : public Collider2D {
public:
    static void Describe(TypeBuilder<CircleCollider2D>& type);

    float radius() const noexcept { return m_Radius; }
    void SetRadius(float radius);

    ShapeDesc Shape() const override;

private:
    float m_Radius = 0.5f;
};

/// A closed polygon, convex or not, given by its corners in order. A point is inside by the
/// even-odd rule, so a self-crossing outline still answers consistently.
class PolygonCollider2D : public Collider2D {
public:
    static void Describe(TypeBuilder<PolygonCollider2D>& type);

    const std::vector<Vector2>& points() const noexcept { return m_Points; }
    /// `ArgumentError` for a corner that is not finite.
    void SetPoints(std::vector<Vector2> points);
    int GetTotalPointCount() const noexcept { return static_cast<int>(m_Points.size()); }

    ShapeDesc Shape() const override;

private:
    std::vector<Vector2> m_Points{{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}};
};

} // namespace Vantor
