#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ray.h"
#include "engine/core/Vector3.h"

namespace Vantor {

/// An axis-aligned box by its centre and half-size: the extent of meshes, renderers and colliders.
struct Bounds {
    Vector3 center;
    /// Half the size; never negative for a box built through the methods.
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 center, Vector3 size) : center(center), extents(size * 0.5f) {}

    constexpr Vector3 size() const noexcept { return extents * 2.0f; }
    constexpr Vector3 min() const noexcept { return center - extents; }
    constexpr Vector3 max() const noexcept { return center + extents; }
    constexpr void SetSize(Vector3 value) noexcept { extents = value * 0.5f; }
    constexpr void SetMin(Vector3 value) noexcept { SetMinMax(value, max()); }
    constexpr void SetMax(Vector3 value) noexcept { SetMinMax(min(), value); }
    constexpr void SetMinMax(Vector3 minCorner, Vector3 maxCorner) noexcept {
        extents = (maxCorner - minCorner) * 0.5f;
        center = minCorner + extents;
    }

    /// Grows the box to take in the point, or the other box.
    constexpr void Encapsulate(Vector3 point) noexcept {
        SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
    }
    constexpr void Encapsulate(const Bounds& other) noexcept {
        Encapsulate(other.min());
        Encapsulate(other.max());
    }
    /// Grows the size by amount along every axis (half of it on each side).
    constexpr void Expand(float amount) noexcept {
        float half = amount * 0.5f;
        extents += Vector3(half, half, half);
    }
    constexpr void Expand(Vector3 amount) noexcept { extents += amount * 0.5f; }

    /// Whether the point is inside or on the surface.
    constexpr bool Contains(Vector3 point) const noexcept {
        Vector3 low = min();
        Vector3 high = max();
        return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y &&
               point.z >= low.z && point.z <= high.z;
    }
    /// Whether the boxes overlap or touch.
    constexpr bool Intersects(const Bounds& other) const noexcept {
        Vector3 low = min(), high = max(), otherLow = other.min(), otherHigh = other.max();
        return low.x <= otherHigh.x && high.x >= otherLow.x && low.y <= otherHigh.y &&
               high.y >= otherLow.y && low.z <= otherHigh.z && high.z >= otherLow.z;
    }
    bool IntersectRay(const Ray& ray) const noexcept {
        float ignored;
        return IntersectRay(ray, ignored);
    }
    /// Whether the ray hits the box, and the distance to where it enters (0 if it starts inside).
    bool IntersectRay(const Ray& ray, float& distance) const noexcept;
    /// The point of the box nearest to point (the point itself if it is inside).
    constexpr Vector3 ClosestPoint(Vector3 point) const noexcept {
        return Vector3::Min(Vector3::Max(point, min()), max());
    }
    constexpr float SqrDistance(Vector3 point) const noexcept {
        return (ClosestPoint(point) - point).sqrMagnitude();
    }

    /// "Center: (x, y, z), Extents: (x, y, z)", or with the given number format.
    std::string ToString() const;
    std::string ToString(std::string_view format) const;

    /// Approximate, as `Vector3` compares.
    friend constexpr bool operator==(const Bounds& a, const Bounds& b) noexcept {
        return a.center == b.center && a.extents == b.extents;
    }
};

} // namespace Vantor
