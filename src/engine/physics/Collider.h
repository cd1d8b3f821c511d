#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Ray.h"
#include "engine/physics/ColliderBase.h"

namespace Vantor {

class Rigidbody;
struct RaycastHit;

/// A 3D collider: a shape that ray casts and overlap tests find, and that takes part in trigger
/// and collision contacts while it is enabled in an active object. A trigger reports contacts
/// but is not solid; see `PhysicsReceiver` for which pairs report what.
class Collider : public ColliderBase {
public:
    static void Describe(TypeBuilder<Collider>& type);

    /// The rigidbody on this object or the nearest parent; null for a static collider.
    Rigidbody* attachedRigidbody() const;
    /// The world-space box around the shape; empty at the transform's position while the collider
    /// is not in the world.
    Bounds bounds() const;

    /// Casts a ray against this collider alone, whatever its layer and trigger setting.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;
    Vector3 ClosestPointOnBounds(Vector3 position) const;

    bool IsFlat() const noexcept final { return false; }
    PhysicsBody* FindBody() const override;
};

/// A box around `center`, `size` across, in the transform's space.
class BoxCollider : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    const Vector3& center() const noexcept { return m_Center; }
    void SetCenter(const Vector3& center);
    const Vector3& size() const noexcept { return m_Size; }
    /// Negative sizes count as their absolute values.
    void SetSize(const Vector3& size);

    ShapeDesc Shape() const override;

private:
    Vector3 m_Center{0, 0, 0};
    Vector3 m_Size{1, 1, 1};
};

/// A sphere. Under a non-uniform scale it stays a sphere, scaled by the largest axis.
class SphereCollider : public Collider {
public:
    static void Describe(TypeBuilder<SphereCollider>& type);

    const Vector3& center() const noexcept { return m_Center; }
    void SetCenter(const Vector3& center);
    float radius() const noexcept { return m_Radius; }
    void SetRadius(float radius);

    ShapeDesc Shape() const override;

private:
    Vector3 m_Center{0, 0, 0};
    float m_Radius = 0.5f;
};

/// A capsule along one local axis (`direction` 0 x, 1 y, 2 z); `height` is its whole length,
/// caps included, and is never less than the diameter.
class CapsuleCollider : public Collider {
public:
    static void Describe(TypeBuilder<CapsuleCollider>& type);

    const Vector3& center() const noexcept { return m_Center; }
    void SetCenter(const Vector3& center);
    float radius() const noexcept { return m_Radius; }
    void SetRadius(float radius);
    float height() const noexcept { return m_Height; }
    void SetHeight(float height);
    int direction() const noexcept { return m_Direction; }
    /// `ArgumentError` outside 0 to 2.
    void SetDirection(int direction);

    ShapeDesc Shape() const override;

private:
    Vector3 m_Center{0, 0, 0};
    float m_Radius = 0.5f;
    float m_Height = 2.0f;
    int m_Direction = 1;
};

} // namespace Vantor
