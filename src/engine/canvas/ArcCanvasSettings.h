#pragma once

#include <cstdint>

#include "engine/core/Quaternion.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace Vantor {

/// Bends an interface canvas around a vertical axis: the canvas's width is laid along an arc of
/// `angle` degrees, its edges turned towards the viewer (away from it for a negative angle), so
/// that a wide interface wraps round the one who looks at it. An animation drives `animAngle`,
/// which takes the place of `angle` while `useAnimAngle` is on.
///
/// The canvas asks for its graphics' points through `CurvePoint` and `CurveRotation` when it
/// rebuilds; `ActiveAngle` tells it whether anything changed.
class ArcCanvasSettings final : public Behaviour {
public:
    static void Describe(TypeBuilder<ArcCanvasSettings>& type);

    /// Degrees of arc across the canvas's width; 0 keeps it flat. Limited to -360..360.
    int32_t angle = 90;
    /// The animated-angle switch.
    bool useAnimAngle = false;
    /// The angle that animations write; used while `useAnimAngle` is on.
    int32_t animAngle = 0;

    /// The angle that bends the canvas now, in -360..360.
    int32_t ActiveAngle() const noexcept;
    /// The radius of the arc for a canvas `width` wide; 0 for a flat canvas.
    float Radius(float width) const noexcept;
    /// Where a point of the canvas's plane (in its local units, z towards its back) lies once
    /// the canvas of rectangle `rect` is bent: the horizontal distance from the centre becomes a
    /// length along the arc, which keeps its centre line in place.
    Vector3 CurvePoint(Vector3 point, const Rect& rect) const noexcept;
    /// How a graphic at horizontal position `x` of the rectangle is turned to lie on the arc.
    Quaternion CurveRotation(float x, const Rect& rect) const noexcept;
};

} // namespace Vantor
