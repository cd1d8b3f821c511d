#pragma once

#include <string>
#include <string_view>

#include "engine/core/Mathf.h"
#include "engine/core/Ray.h"
#include "engine/core/Vector3.h"

namespace Vantor {

/// An infinite plane: the points p where Dot(normal, p) + distance is 0. The normal is unit
/// length and points to the plane's positive side.
struct Plane {
    Vector3 normal = Vector3::up;
    float distance = 0.0f;

    constexpr Plane() = default;
    Plane(Vector3 inNormal, float d) : normal(inNormal.normalized()), distance(d) {}
    Plane(Vector3 inNormal, Vector3 inPoint)
        : normal(inNormal.normalized())
        , distance(-Vector3::Dot(normal, inPoint)) {}
    /// Through three points; seen from the positive side they run clockwise (left-handed).
    Plane(Vector3 a, Vector3 b, Vector3 c)
        : normal(Vector3::Cross(b - a, c - a).normalized())
        , distance(-Vector3::Dot(normal, a)) {}

    void SetNormalAndPosition(Vector3 inNormal, Vector3 inPoint) noexcept {
        *this = Plane(inNormal, inPoint);
    }
    void Set3Points(Vector3 a, Vector3 b, Vector3 c) noexcept { *this = Plane(a, b, c); }
    void Flip() noexcept {
        normal = -normal;
        distance = -distance;
    }
    Plane flipped() const noexcept {
        Plane copy = *this;
        copy.Flip();
        return copy;
    }
    /// Moves the plane by translation.
    void Translate(Vector3 translation) noexcept { distance -= Vector3::Dot(normal, translation); }

    /// Signed: positive on the side the normal points to.
    constexpr float GetDistanceToPoint(Vector3 point) const noexcept {
        return Vector3::Dot(normal, point) + distance;
    }
    /// Whether the point is on the positive side.
    constexpr bool GetSide(Vector3 point) const noexcept {
        return GetDistanceToPoint(point) > 0.0f;
    }
    constexpr bool SameSide(Vector3 a, Vector3 b) const noexcept {
        return GetSide(a) == GetSide(b);
    }
    constexpr Vector3 ClosestPointOnPlane(Vector3 point) const noexcept {
        return point - normal * GetDistanceToPoint(point);
    }
    /// Where the ray meets the plane. Returns false for a ray parallel to the plane (enter is 0)
    /// or one pointing away from it (enter is then the negative distance behind the origin).
    bool Raycast(const Ray& ray, float& enter) const noexcept {
        float along = Vector3::Dot(ray.direction(), normal);
        float toPlane = -Vector3::Dot(ray.origin, normal) - distance;
        if (Mathf::Approximately(along, 0.0f)) {
            enter = 0.0f;
            return false;
        }
        enter = toPlane / along;
        return enter > 0.0f;
    }

    /// "(normal:(x, y, z), distance:d)", or with the given number format.
    std::string ToString() const;
    std::string ToString(std::string_view format) const;
};

} // namespace Vantor
