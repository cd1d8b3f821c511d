/*
 * Intersects a ray with the box by narrowing one interval of distances axis by axis, and formats a
 * box as text.
 */
#include "engine/core/Bounds.h"

#include "engine/core/Number.h"

namespace Vantor {

bool Bounds::IntersectRay(const Ray& ray, float& distance) const noexcept {
    // Slabs: the ray is inside the box while it is between all three pairs of planes.
    Vector3 low = min();
    Vector3 high = max();
    Vector3 direction = ray.direction();
    float enter = Mathf::NegativeInfinity;
    float exit = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        float origin = ray.origin[axis];
        float along = direction[axis];
        // A parallel ray never crosses this pair of planes, so it either misses or leaves the
        // interval alone; dividing would give infinities or NaN.
        if (along == 0.0f) {
            if (origin < low[axis] || origin > high[axis]) {
                distance = 0.0f;
                return false;
            }
            continue;
        }
        float first = (low[axis] - origin) / along;
        float second = (high[axis] - origin) / along;
        // A negative direction meets the high plane first.
        if (first > second) {
            std::swap(first, second);
        }
        enter = Mathf::Max(enter, first);
        exit = Mathf::Min(exit, second);
    }
    // An empty interval is a miss; a negative exit puts the whole box behind the origin.
    if (enter > exit || exit < 0.0f) {
        distance = 0.0f;
        return false;
    }
    distance = Mathf::Max(enter, 0.0f);
    return true;
}

std::string Bounds::ToString() const {
    return ToString("F2");
}

std::string Bounds::ToString(std::string_view format) const {
    return "Center: " + center.ToString(format) + ", Extents: " + extents.ToString(format);
}

} // namespace Vantor
