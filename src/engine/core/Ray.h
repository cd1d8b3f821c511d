#pragma once

#include <string>
#include <string_view>

#include "engine/core/Vector3.h"

namespace Vantor {

/// A half-line from an origin along a unit direction, as ray casts and pointer picking use it.
struct Ray {
    Vector3 origin;

    constexpr Ray() = default;
    /// The direction is normalised (a zero one stays zero).
    Ray(Vector3 origin, Vector3 direction) : origin(origin), m_Direction(direction.normalized()) {}

    constexpr Vector3 direction() const noexcept { return m_Direction; }
    void SetDirection(Vector3 value) noexcept { m_Direction = value.normalized(); }

    /// The point at distance along the ray.
    constexpr Vector3 GetPoint(float distance) const noexcept {
        return origin + m_Direction * distance;
    }

    /// "Origin: (x, y, z), Dir: (x, y, z)", or with the given number format.
    std::string ToString() const;
    std::string ToString(std::string_view format) const;

private:
    Vector3 m_Direction = Vector3::forward;
};

} // namespace Vantor
