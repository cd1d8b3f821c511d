#pragma once

#include <string>
#include <string_view>

#include "engine/core/Mathf.h"
#include "engine/core/Vector2.h"

namespace Vantor {

/// An axis-aligned rectangle by its corner (x, y) and size. With y up, (x, y) is the bottom left.
/// A negative width or height is kept as given; `xMin` is always x and `xMax` always x + width.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static const Rect zero;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height)
        : x(x)
        , y(y)
        , width(width)
        , height(height) {}
    constexpr Rect(Vector2 position, Vector2 size)
        : x(position.x)
        , y(position.y)
        , width(size.x)
        , height(size.y) {}

    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) noexcept {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr float xMin() const noexcept { return x; }
    constexpr float yMin() const noexcept { return y; }
    constexpr float xMax() const noexcept { return x + width; }
    constexpr float yMax() const noexcept { return y + height; }
    constexpr Vector2 position() const noexcept { return {x, y}; }
    constexpr Vector2 size() const noexcept { return {width, height}; }
    constexpr Vector2 center() const noexcept { return {x + width / 2.0f, y + height / 2.0f}; }
    constexpr Vector2 min() const noexcept { return {xMin(), yMin()}; }
    constexpr Vector2 max() const noexcept { return {xMax(), yMax()}; }

    /// Moves the minimum edge and keeps the maximum one where it was.
    constexpr void SetXMin(float value) noexcept {
        float oldMax = xMax();
        x = value;
        width = oldMax - x;
    }
    constexpr void SetYMin(float value) noexcept {
        float oldMax = yMax();
        y = value;
        height = oldMax - y;
    }
    /// Moves the maximum edge and keeps the minimum one.
    constexpr void SetXMax(float value) noexcept { width = value - x; }
    constexpr void SetYMax(float value) noexcept { height = value - y; }
    constexpr void SetPosition(Vector2 value) noexcept {
        x = value.x;
        y = value.y;
    }
    constexpr void SetSize(Vector2 value) noexcept {
        width = value.x;
        height = value.y;
    }
    /// Moves the rectangle so that its centre is there; the size stays.
    constexpr void SetCenter(Vector2 value) noexcept {
        x = value.x - width / 2.0f;
        y = value.y - height / 2.0f;
    }
    constexpr void SetMin(Vector2 value) noexcept {
        SetXMin(value.x);
        SetYMin(value.y);
    }
    constexpr void SetMax(Vector2 value) noexcept {
        SetXMax(value.x);
        SetYMax(value.y);
    }
    constexpr void Set(float newX, float newY, float newWidth, float newHeight) noexcept {
        *this = {newX, newY, newWidth, newHeight};
    }

    /// Whether the point is inside: the minimum edges count, the maximum ones do not. With
    /// allowInverse, a rectangle of negative size counts as its mirror image.
    constexpr bool Contains(Vector2 point, bool allowInverse = false) const noexcept {
        Rect r = allowInverse ? Normalized() : *this;
        return point.x >= r.xMin() && point.x < r.xMax() && point.y >= r.yMin() &&
               point.y < r.yMax();
    }
    /// Whether the two share some area (touching edges do not count).
    constexpr bool Overlaps(const Rect& other, bool allowInverse = false) const noexcept {
        Rect a = allowInverse ? Normalized() : *this;
        Rect b = allowInverse ? other.Normalized() : other;
        return b.xMax() > a.xMin() && b.xMin() < a.xMax() && b.yMax() > a.yMin() &&
               b.yMin() < a.yMax();
    }

    /// The point at normalised coordinates (0..1 across, clamped) inside the rectangle.
    static Vector2 NormalizedToPoint(const Rect& rect, Vector2 normalized) noexcept {
        return {Mathf::Lerp(rect.x, rect.xMax(), normalized.x),
                Mathf::Lerp(rect.y, rect.yMax(), normalized.y)};
    }
    /// Where the point lies in the rectangle, 0..1 across (clamped).
    static Vector2 PointToNormalized(const Rect& rect, Vector2 point) noexcept {
        return {Mathf::InverseLerp(rect.x, rect.xMax(), point.x),
                Mathf::InverseLerp(rect.y, rect.yMax(), point.y)};
    }

    /// "(x:0.00, y:0.00, width:0.00, height:0.00)", or with the given number format.
    std::string ToString() const;
    std::string ToString(std::string_view format) const;

    friend constexpr bool operator==(const Rect& a, const Rect& b) noexcept = default;

private:
    /// The same area with a non-negative size.
    constexpr Rect Normalized() const noexcept {
        Rect r = *this;
        if (r.width < 0.0f) {
            r.x += r.width;
            r.width = -r.width;
        }
        if (r.height < 0.0f) {
            r.y += r.height;
            r.height = -r.height;
        }
        return r;
    }
};

inline constexpr Rect Rect::zero{0.0f, 0.0f, 0.0f, 0.0f};

} // namespace Vantor
