#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace Vantor {

template <class T>
class TypeBuilder;
class Camera;
class Canvas;
class RectTransform;
class Transform;

/// Conversions between screen points and interface rectangles. A null camera means a canvas
/// drawn over the screen, whose space is the screen's pixels.
class RectTransformUtility {
public:
    static void Describe(TypeBuilder<RectTransformUtility>& type);

    static bool RectangleContainsScreenPoint(RectTransform* rect, Vector2 screenPoint,
                                             Camera* camera = nullptr);
    /// Where the screen point's ray meets the rectangle's plane, in world space; false when it
    /// runs parallel to it.
    static bool ScreenPointToWorldPointInRectangle(RectTransform* rect, Vector2 screenPoint,
                                                   Camera* camera, Vector3& worldPoint);
    static bool ScreenPointToLocalPointInRectangle(RectTransform* rect, Vector2 screenPoint,
                                                   Camera* camera, Vector2& localPoint);
    static Vector2 WorldToScreenPoint(Camera* camera, const Vector3& worldPoint);
    static Vector2 PixelAdjustPoint(Vector2 point, Transform* elementTransform, Canvas* canvas);
    static Rect PixelAdjustRect(RectTransform* rect, Canvas* canvas);
    /// Mirrors the rectangle's pivot and alignment along an axis (0 horizontal, 1 vertical).
    static void FlipLayoutOnAxis(RectTransform* rect, int axis, bool keepPositioning,
                                 bool recursive);
    static void FlipLayoutAxes(RectTransform* rect, bool keepPositioning, bool recursive);
};

} // namespace Vantor
