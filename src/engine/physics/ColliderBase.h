#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace Vantor {

class PhysicsBody;
struct PhysicsMesh;
struct ColliderBody;

/// The shapes that colliders take.
enum class ShapeKind : uint8_t { Box, Sphere, Capsule, Mesh, Box2D, Circle2D, Polygon2D };

/// A collider's shape in its transform's space, as the physics world reads it. 2D shapes lie in
/// the transform's x-y plane and use only x and y.
struct ShapeDesc {
    ShapeKind kind = ShapeKind::Box;
    Vector3 center;                          ///< The shape's offset from the transform.
    Vector3 size;                            ///< Boxes.
    float radius = 0.0f;                     ///< Spheres, capsules, circles.
    float height = 0.0f;                     ///< Capsules, caps included.
    int direction = 1;                       ///< A capsule's axis: 0 x, 1 y, 2 z.
    std::shared_ptr<const PhysicsMesh> mesh; ///< Meshes.
    bool convex = false;                     ///< A mesh taken as its convex hull.
    std::span<const Vector2> points;         ///< A polygon's outline.
};

/// What 3D and 2D colliders share: the switch between trigger and solid, and a place in one of
/// the two physics worlds while the collider is enabled in an active object. Shape classes only
/// describe their shape and say when it changes; the world follows their transforms.
class ColliderBase : public Behaviour {
public:
    ~ColliderBase() override;

    bool isTrigger() const noexcept { return m_IsTrigger; }
    void SetIsTrigger(bool trigger);

    /// The shape as it is now.
    virtual ShapeDesc Shape() const = 0;
    /// True for 2D colliders.
    virtual bool IsFlat() const noexcept = 0;
    /// The body that this collider moves with: the nearest of the right dimension on its object
    /// or on a parent; null for a static collider.
    virtual PhysicsBody* FindBody() const = 0;

    /// Internal: the collider's state in its world; null while it is not in one.
    ColliderBody* Body() const noexcept { return m_Body.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Tells the world that the shape must be rebuilt before its next use.
    void ShapeChanged();

private:
    friend class PhysicsWorld;

    struct BodyDeleter {
        void operator()(ColliderBody* body) const noexcept;
    };
    std::unique_ptr<ColliderBody, BodyDeleter> m_Body;
    bool m_IsTrigger = false;
};

/// What 3D and 2D bodies share: colliders on the body's object and below it move with it and
/// take part in contacts.
class PhysicsBody : public Component {
public:
    virtual bool IsKinematicBody() const noexcept = 0;

protected:
    /// Colliders below look their body up again when one comes or goes.
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Vantor
