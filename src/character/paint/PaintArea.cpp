/*
 * Projects two opposite corners of a rectangle into a camera's viewport to bound where painting is
 * accepted.
 */
#include "character/paint/PaintArea.h"

#include <vector>

#include "engine/canvas/RectTransform.h"
#include "engine/gfx/Camera.h"

namespace Vantor {

PaintArea PaintArea::Of(const Camera& camera, const RectTransform* rect) {
    if (rect == nullptr) {
        return {{0.0f, 0.0f}, {1.0f, 1.0f}};
    }
    std::vector<Vector3> corners;
    rect->GetWorldCorners(corners);
    // Only x and y are used below; the projected depth is dropped.
    Vector3 lower = camera.WorldToViewportPoint(corners[0]);
    Vector3 upper = camera.WorldToViewportPoint(corners[2]);
    return {{lower.x, lower.y}, {upper.x, upper.y}};
}

} // namespace Vantor
