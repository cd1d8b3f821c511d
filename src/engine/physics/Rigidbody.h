#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/physics/ColliderBase.h"

namespace Vantor {

/// A body that the colliders on its object and below belong to. Nothing here simulates motion:
/// the body goes where its transform goes. What it decides is which contacts are reported (see
/// `PhysicsReceiver`): a static collider meets nothing without a body, and collisions need a
/// body that is not kinematic.
class Rigidbody : public PhysicsBody {
public:
    static void Describe(TypeBuilder<Rigidbody>& type);

    bool isKinematic() const noexcept { return m_IsKinematic; }
    void SetIsKinematic(bool kinematic) noexcept { m_IsKinematic = kinematic; }

    /// The transform's world position and rotation; setting them moves the transform.
    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    /// The same as setting the pose: without simulation a move takes effect at once.
    void MovePosition(const Vector3& position) { SetPosition(position); }
    void MoveRotation(const Quaternion& rotation) { SetRotation(rotation); }

    bool IsKinematicBody() const noexcept override { return m_IsKinematic; }

private:
    bool m_IsKinematic = false;
};

enum class RigidbodyType2D : int32_t { Dynamic = 0, Kinematic = 1, Static = 2 };

/// The 2D body: the same role for 2D colliders, with a position in the x-y plane.
class Rigidbody2D : public PhysicsBody {
public:
    static void Describe(TypeBuilder<Rigidbody2D>& type);

    RigidbodyType2D bodyType() const noexcept { return m_BodyType; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const noexcept { return m_BodyType == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool kinematic);

    /// The transform's world x and y; setting it keeps the transform's depth.
    Vector2 position() const;
    void SetPosition(const Vector2& position);
    /// The rotation about the z axis, in degrees.
    float rotation() const;
    void SetRotation(float degrees);
    void MovePosition(const Vector2& position) { SetPosition(position); }
    void MoveRotation(float degrees) { SetRotation(degrees); }

    bool IsKinematicBody() const noexcept override {
        return m_BodyType != RigidbodyType2D::Dynamic;
    }

private:
    RigidbodyType2D m_BodyType = RigidbodyType2D::Dynamic;
};

} // namespace Vantor
