#pragma once

#include "engine/core/Vector2.h"

namespace Vantor {

class Camera;
class RectTransform;

/// The part of a camera's viewport that a painting component accepts points in.
struct PaintArea {
    Vector2 lower;
    Vector2 upper;

    /// The viewport projection of the rectangle's lower-left and upper-right world corners;
    /// the whole viewport without a rectangle.
    static PaintArea Of(const Camera& camera, const RectTransform* rect);
    /// Bounds included.
    bool Contains(Vector2 point) const noexcept {
        return point.x >= lower.x && point.x <= upper.x && point.y >= lower.y && point.y <= upper.y;
    }
};

} // namespace Vantor
