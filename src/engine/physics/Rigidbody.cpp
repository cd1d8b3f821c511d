/*
 * Binds the 3D and 2D rigid bodies to the reflection registry and implements their pose and body
 * type accessors. The bodies shown here keep no copy of position or rotation: each read or write
 * goes through PoseOf to the Transform of the owning object, so a body and its transform cannot
 * disagree. The 2D body works on the same 3D transform, exposing x, y and the z angle and carrying
 * the other components over unchanged.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vantor {

namespace {

// Takes a const component yet returns a mutable Transform, so getters and setters share one null
// check. Throws rather than returning null, so callers use the result unchecked.
Transform& PoseOf(const Component& body) {
    Transform* transform = body.transform();
    if (transform == nullptr) {
        throw InvalidOperationError("the body's object is gone");
    }
    return *transform;
}

} // namespace

void Rigidbody::Describe(TypeBuilder<Rigidbody>& type) {
    type.Base<Component>()
        .Property("isKinematic", &Rigidbody::isKinematic, &Rigidbody::SetIsKinematic,
                  Stored | Script)
        .Property("position", &Rigidbody::position, &Rigidbody::SetPosition, Script)
        .Property("rotation", &Rigidbody::rotation, &Rigidbody::SetRotation, Script)
        .Method("MovePosition", &Rigidbody::MovePosition, Script)
        .Method("MoveRotation", &Rigidbody::MoveRotation, Script);
}

Vector3 Rigidbody::position() const {
    return PoseOf(*this).position();
}

void Rigidbody::SetPosition(const Vector3& position) {
    PoseOf(*this).SetPosition(position);
}

Quaternion Rigidbody::rotation() const {
    return PoseOf(*this).rotation();
}

void Rigidbody::SetRotation(const Quaternion& rotation) {
    PoseOf(*this).SetRotation(rotation);
}

void Describe(TypeBuilder<RigidbodyType2D>& type) {
    type.Value("Dynamic", RigidbodyType2D::Dynamic)
        .Value("Kinematic", RigidbodyType2D::Kinematic)
        .Value("Static", RigidbodyType2D::Static);
}

// isKinematic is registered without Stored because its setter writes the same m_BodyType that
// bodyType already stores.
void Rigidbody2D::Describe(TypeBuilder<Rigidbody2D>& type) {
    type.Base<Component>()
        .Property("bodyType", &Rigidbody2D::bodyType, &Rigidbody2D::SetBodyType, Stored | Script)
        .Property("isKinematic", &Rigidbody2D::isKinematic, &Rigidbody2D::SetIsKinematic, Script)
        .Property("position", &Rigidbody2D::position, &Rigidbody2D::SetPosition, Script)
        .Property("rotation", &Rigidbody2D::rotation, &Rigidbody2D::SetRotation, Script)
        .Method("MovePosition", &Rigidbody2D::MovePosition, Script)
        .Method("MoveRotation", &Rigidbody2D::MoveRotation, Script);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    // An enum can hold a cast integer outside its named values. Checking before the assignment
    // leaves the old type in place when this throws.
    if (type != RigidbodyType2D::Dynamic && type != RigidbodyType2D::Kinematic &&
        type != RigidbodyType2D::Static) {
        throw ArgumentError(Format("{} is not a 2D body type (Dynamic, Kinematic or Static)",
                                   static_cast<int>(type)));
    }
    m_BodyType = type;
}

void Rigidbody2D::SetIsKinematic(bool kinematic) {
    // Static is overwritten either way: passing false to a Static body makes it Dynamic.
    m_BodyType = kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic;
}

Vector2 Rigidbody2D::position() const {
    Vector3 position = PoseOf(*this).position();
    return Vector2(position.x, position.y);
}

void Rigidbody2D::SetPosition(const Vector2& position) {
    Transform& transform = PoseOf(*this);
    // The current z is read back so that a 2D move keeps the object's depth.
    transform.SetPosition(Vector3(position.x, position.y, transform.position().z));
}

float Rigidbody2D::rotation() const {
    float degrees = PoseOf(*this).eulerAngles().z;
    // Angles above 180 drop one full turn: 270 reads as -90, while exactly 180 stays 180.
    return degrees > 180.0f ? degrees - 360.0f : degrees;
}

void Rigidbody2D::SetRotation(float degrees) {
    Transform& transform = PoseOf(*this);
    // x and y are carried over so that only the turn about z changes.
    Vector3 angles = transform.eulerAngles();
    transform.SetEulerAngles(Vector3(angles.x, angles.y, degrees));
}

} // namespace Vantor
