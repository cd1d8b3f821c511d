/*
 * Keeps a whole-number rectangle as one corner and a size, and either part of the size may be
 * negative. The edge methods sort the two ends of each axis, and the containment, overlap and
 * clamping tests are built on those edges, so a mirrored rectangle behaves like its upright twin
 * there. The position, size and centre come from the raw fields instead.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Mathf.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector2Int.h"

namespace Vantor {

/// An axis-aligned rectangle of whole cells or pixels: (x, y) and a size.
struct RectInt {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;

    constexpr RectInt() = default;
    constexpr RectInt(int32_t x, int32_t y, int32_t width, int32_t height)
        : x(x)
        , y(y)
        , width(width)
        , height(height) {}
    constexpr RectInt(Vector2Int position, Vector2Int size)
        : x(position.x)
        , y(position.y)
        , width(size.x)
        , height(size.y) {}

    // With x 5 and width -3 the ends are 5 and 2, so xMin is 2 and xMax is 5. The sum must fit in
    // an int32_t.
    constexpr int32_t xMin() const noexcept { return Mathf::Min(x, x + width); }
    constexpr int32_t yMin() const noexcept { return Mathf::Min(y, y + height); }
    constexpr int32_t xMax() const noexcept { return Mathf::Max(x, x + width); }
    constexpr int32_t yMax() const noexcept { return Mathf::Max(y, y + height); }
    constexpr Vector2Int position() const noexcept { return {x, y}; }
    constexpr Vector2Int size() const noexcept { return {width, height}; }
    constexpr Vector2Int min() const noexcept { return {xMin(), yMin()}; }
    constexpr Vector2Int max() const noexcept { return {xMax(), yMax()}; }
    // Halving in float keeps the half cell of an odd size: x 0 and width 3 give 1.5.
    constexpr Vector2 center() const noexcept {
        return {static_cast<float>(x) + static_cast<float>(width) / 2.0f,
                static_cast<float>(y) + static_cast<float>(height) / 2.0f};
    }
    // The corners are not sorted, so a minimum above the maximum leaves a negative size.
    constexpr void SetMinMax(Vector2Int minPosition, Vector2Int maxPosition) noexcept {
        x = minPosition.x;
        y = minPosition.y;
        width = maxPosition.x - minPosition.x;
        height = maxPosition.y - minPosition.y;
    }

    /// Whether the cell is inside: the minimum edges count, the maximum ones do not.
    constexpr bool Contains(Vector2Int position) const noexcept {
        return position.x >= xMin() && position.y >= yMin() && position.x < xMax() &&
               position.y < yMax();
    }
    constexpr bool Overlaps(const RectInt& other) const noexcept {
        return other.xMin() < xMax() && other.xMax() > xMin() && other.yMin() < yMax() &&
               other.yMax() > yMin();
    }
    /// Shrinks this rectangle to lie within bounds.
    constexpr void ClampToBounds(const RectInt& bounds) noexcept {
        // Both corners are worked out before SetMinMax overwrites the fields they read. In bounds
        // 0 to 5, a span of 2 to 8 becomes 2 to 5, and one of 7 to 9 collapses to width 0 at 5.
        Vector2Int low{Mathf::Clamp(xMin(), bounds.xMin(), bounds.xMax()),
                       Mathf::Clamp(yMin(), bounds.yMin(), bounds.yMax())};
        Vector2Int high{Mathf::Clamp(xMax(), bounds.xMin(), bounds.xMax()),
                        Mathf::Clamp(yMax(), bounds.yMin(), bounds.yMax())};
        SetMinMax(low, high);
    }

    /// "(x:0, y:0, width:0, height:0)".
    std::string ToString() const;

    friend constexpr bool operator==(const RectInt& a, const RectInt& b) noexcept = default;
};

} // namespace Vantor
