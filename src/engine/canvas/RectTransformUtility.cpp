/*
 * Converts between screen points and the planes of interface rectangles, snaps points to whole
 * pixels, and mirrors or transposes layouts. The containment test goes through the local
 * conversion, which goes through the world one, where a ray is cut with the rectangle's plane.
 * Pixel snapping runs forward to the screen, rounds, and comes back the same way. The flips go
 * through the rectangle's setters, which keep the anchored position, so it can be read or written
 * after the anchors and pivot.
 */
#include "engine/canvas/RectTransformUtility.h"

#include <cmath>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Ray.h"
#include "engine/gfx/Camera.h"

namespace Vantor {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(RectTransform* rect,
                                                              Vector2 screenPoint, Camera* camera,
                                                              Vector3& worldPoint) {
    // Written before any test, so a caller that gets false still holds the screen point at depth
    // zero.
    worldPoint = Vector3(screenPoint.x, screenPoint.y, 0.0f);
    if (!rect) {
        return false;
    }
    Vector3 origin;
    Vector3 direction;
    if (camera) {
        Ray ray = camera->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0.0f));
        origin = ray.origin;
        direction = ray.direction();
    } else {
        // Without a camera the ray runs straight along z, so a rectangle facing the screen is met
        // at the same x and y.
        origin = Vector3(screenPoint.x, screenPoint.y, -1000.0f);
        direction = Vector3(0.0f, 0.0f, 1.0f);
    }
    Vector3 normal = rect->rotation() * Vector3(0.0f, 0.0f, -1.0f);
    Vector3 center = rect->position();
    float facing = Vector3::Dot(direction, normal);
    // The ray is nearly parallel to the plane, and dividing by this value would give a huge or
    // infinite distance.
    if (std::fabs(facing) < 1e-6f) {
        return false;
    }
    float distance = Vector3::Dot(center - origin, normal) / facing;
    worldPoint = origin + direction * distance;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(RectTransform* rect,
                                                              Vector2 screenPoint, Camera* camera,
                                                              Vector2& localPoint) {
    localPoint = Vector2::zero;
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) {
        return false;
    }
    Vector3 local = rect->InverseTransformPoint(world);
    localPoint = Vector2(local.x, local.y);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(RectTransform* rect, Vector2 screenPoint,
                                                        Camera* camera) {
    Vector2 local;
    // The local point and rect() both have the pivot as origin, so they can be compared directly.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) &&
           rect->rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(Camera* camera, const Vector3& worldPoint) {
    if (!camera) {
        return {worldPoint.x, worldPoint.y};
    }
    Vector3 screen = camera->WorldToScreenPoint(worldPoint);
    return {screen.x, screen.y};
}

Vector2 RectTransformUtility::PixelAdjustPoint(Vector2 point, Transform* elementTransform,
                                               Canvas* canvas) {
    // Snapping is governed by the root canvas's setting, and points on a world space canvas come
    // back unchanged.
    if (!canvas || !elementTransform || canvas->EffectiveRenderMode() == RenderMode::WorldSpace ||
        !canvas->rootCanvas()->pixelPerfect()) {
        return point;
    }
    Camera* camera = canvas->EventCamera();
    Vector3 world = elementTransform->TransformPoint(Vector3(point.x, point.y, 0.0f));
    Vector2 screen = WorldToScreenPoint(camera, world);
    // Rounding is done in screen pixels, since a whole number in local units need not be a whole
    // pixel once scale and position apply.
    screen = {std::round(screen.x), std::round(screen.y)};
    auto* rect = dynamic_cast<RectTransform*>(elementTransform);
    Vector2 local = point;
    if (rect && ScreenPointToLocalPointInRectangle(rect, screen, camera, local)) {
        return local;
    }
    return point;
}

Rect RectTransformUtility::PixelAdjustRect(RectTransform* rect, Canvas* canvas) {
    if (!rect) {
        return Rect();
    }
    Rect r = rect->rect();
    if (!canvas || canvas->EffectiveRenderMode() == RenderMode::WorldSpace ||
        canvas->scaleFactor() == 0.0f || !canvas->rootCanvas()->pixelPerfect()) {
        return r;
    }
    // Each corner is snapped by itself, so the size can change: at one pixel per unit, edges at
    // 10.4 and 20.6 become 10 and 21, and the width goes from 10.2 to 11.
    Vector2 low = PixelAdjustPoint({r.xMin(), r.yMin()}, rect, canvas);
    Vector2 high = PixelAdjustPoint({r.xMax(), r.yMax()}, rect, canvas);
    return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

void RectTransformUtility::FlipLayoutOnAxis(RectTransform* rect, int axis, bool keepPositioning,
                                            bool recursive) {
    if (!rect) {
        return;
    }
    if (recursive) {
        for (const Ref<Transform>& child : rect->Children()) {
            if (auto* childRect = dynamic_cast<RectTransform*>(child.Get())) {
                // Children are flipped with their anchors and positions even when this rectangle
                // keeps its own, so its inside is mirrored either way.
                FlipLayoutOnAxis(childRect, axis, false, true);
            }
        }
    }
    auto flip = [axis](Vector2 v) {
        (axis == 0 ? v.x : v.y) = 1.0f - (axis == 0 ? v.x : v.y);
        return v;
    };
    Vector2 pivot = flip(rect->pivot());
    if (keepPositioning) {
        // SetPivot keeps the anchored position, so the rectangle shifts around it unless the pivot
        // was 0.5.
        rect->SetPivot(pivot);
        return;
    }
    Vector2 position = rect->anchoredPosition();
    (axis == 0 ? position.x : position.y) = -(axis == 0 ? position.x : position.y);
    Vector2 anchorMin = rect->anchorMin();
    Vector2 anchorMax = rect->anchorMax();
    // The old minimum is saved because the next statement overwrites it. Anchors 0.1 and 0.4
    // become 0.6 and 0.9, still in ascending order.
    float low = axis == 0 ? anchorMin.x : anchorMin.y;
    (axis == 0 ? anchorMin.x : anchorMin.y) = 1.0f - (axis == 0 ? anchorMax.x : anchorMax.y);
    (axis == 0 ? anchorMax.x : anchorMax.y) = 1.0f - low;
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetPivot(pivot);
    rect->SetAnchoredPosition(position);
}

void RectTransformUtility::FlipLayoutAxes(RectTransform* rect, bool keepPositioning,
                                          bool recursive) {
    if (!rect) {
        return;
    }
    if (recursive) {
        for (const Ref<Transform>& child : rect->Children()) {
            if (auto* childRect = dynamic_cast<RectTransform*>(child.Get())) {
                FlipLayoutAxes(childRect, false, true);
            }
        }
    }
    auto swap = [](Vector2 v) { return Vector2(v.y, v.x); };
    Vector2 size = rect->sizeDelta();
    rect->SetPivot(swap(rect->pivot()));
    rect->SetSizeDelta(swap(size));
    // Here only the pivot and the size have been exchanged; anchors and anchored position keep
    // their axes.
    if (keepPositioning) {
        return;
    }
    rect->SetAnchorMin(swap(rect->anchorMin()));
    rect->SetAnchorMax(swap(rect->anchorMax()));
    // The setters above left the anchored position as it was, so this still swaps the original
    // value.
    rect->SetAnchoredPosition(swap(rect->anchoredPosition()));
}

} // namespace Vantor
