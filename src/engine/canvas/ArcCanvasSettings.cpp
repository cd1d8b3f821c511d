/*
 * Turns an angle and a canvas width into a radius, then maps flat points and rotations onto that
 * arc. CurvePoint and CurveRotation both start from Radius, which reads ActiveAngle, and a radius
 * of 0 means flat: the point comes back unchanged and the rotation is the identity.
 */
#include "engine/canvas/ArcCanvasSettings.h"

#include "engine/core/Mathf.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

void ArcCanvasSettings::Describe(TypeBuilder<ArcCanvasSettings>& type) {
    type.Base<Behaviour>()
        .Field("angle", &ArcCanvasSettings::angle, Stored | Script)
        .Field("useAnimAngle", &ArcCanvasSettings::useAnimAngle, Stored | Script)
        .Field("animAngle", &ArcCanvasSettings::animAngle, Stored | Script)
        .Property("ActiveAngle", &ArcCanvasSettings::ActiveAngle, Script)
        .Method("Radius", &ArcCanvasSettings::Radius, Script)
        .Method("CurvePoint", &ArcCanvasSettings::CurvePoint, Script)
        .Method("CurveRotation", &ArcCanvasSettings::CurveRotation, Script);
}

int32_t ArcCanvasSettings::ActiveAngle() const noexcept {
    return Mathf::Clamp(useAnimAngle ? animAngle : angle, -360, 360);
}

float ArcCanvasSettings::Radius(float width) const noexcept {
    int32_t degrees = ActiveAngle();
    // The negated comparison also rejects a NaN width, and a zero angle leaves before the
    // division.
    if (degrees == 0 || !(width > 0.0f) || !Mathf::IsFinite(width)) {
        return 0.0f;
    }
    // Arc length over angle in radians: a width of 1570.8 at 90 degrees gives a radius of about
    // 1000.
    return width / (Mathf::Abs(static_cast<float>(degrees)) * Mathf::Deg2Rad);
}

Vector3 ArcCanvasSettings::CurvePoint(Vector3 point, const Rect& rect) const noexcept {
    float radius = Radius(rect.width);
    if (radius <= 0.0f) {
        return point;
    }
    float side = ActiveAngle() > 0 ? 1.0f : -1.0f;
    float centre = rect.x + rect.width * 0.5f;
    float along = point.x - centre;
    // Length over radius gives radians: with a 90 degree arc the right edge turns by 0.785, half
    // the angle.
    float turn = along / radius;
    return {centre + radius * Mathf::Sin(turn), point.y,
            point.z - side * radius * (1.0f - Mathf::Cos(turn))};
}

Quaternion ArcCanvasSettings::CurveRotation(float x, const Rect& rect) const noexcept {
    float radius = Radius(rect.width);
    if (radius <= 0.0f) {
        return Quaternion::identity;
    }
    float side = ActiveAngle() > 0 ? 1.0f : -1.0f;
    float turn = (x - (rect.x + rect.width * 0.5f)) / radius;
    return Quaternion::AngleAxis(side * turn * Mathf::Rad2Deg, Vector3::up);
}

} // namespace Vantor
