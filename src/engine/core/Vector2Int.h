/*
 * Defines an exact integer pair whose arithmetic works per component and returns new values, with
 * the compound assignments built on those operators. Going to floats is implicit, while coming
 * back takes a named rounding function. Equality and the hash at the end both use the two full
 * components, so the type can key hash containers.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Mathf.h"
#include "engine/core/Vector2.h"

namespace Vantor {

/// A 2D vector of integers: grid cells, pixel positions and sizes. Arithmetic wraps on overflow,
/// and dividing by zero raises `ArgumentError`.
struct Vector2Int {
    int32_t x = 0;
    int32_t y = 0;

    // Only declared here, because the type is incomplete inside its own body; the constexpr
    // definitions follow the struct.
    static const Vector2Int zero;
    static const Vector2Int one;
    static const Vector2Int up;
    static const Vector2Int down;
    static const Vector2Int left;
    static const Vector2Int right;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int32_t x, int32_t y) : x(x), y(y) {}
    // A float holds every integer only up to 2^24, so larger components may be rounded: 16777217
    // becomes 16777216.
    constexpr operator Vector2() const noexcept {
        return {static_cast<float>(x), static_cast<float>(y)};
    }

    /// 0 is x, 1 is y; any other index raises `IndexError`.
    int32_t& operator[](int index);
    int32_t operator[](int index) const;

    float magnitude() const noexcept;
    // Exact while the sum fits in int32_t: (3, 4) gives 25, and two equal components may reach
    // 32767.
    constexpr int32_t sqrMagnitude() const noexcept { return x * x + y * y; }
    constexpr void Set(int32_t newX, int32_t newY) noexcept {
        x = newX;
        y = newY;
    }
    constexpr void Scale(Vector2Int scale) noexcept {
        x *= scale.x;
        y *= scale.y;
    }
    /// Keeps each component within the bounds' (either order is accepted).
    constexpr void Clamp(Vector2Int min, Vector2Int max) noexcept {
        x = Mathf::Clamp(x, min.x, max.x);
        y = Mathf::Clamp(y, min.y, max.y);
    }

    /// "(x, y)".
    std::string ToString() const;

    // The subtraction runs in int32_t; `magnitude` widens to double only afterwards.
    static float Distance(Vector2Int a, Vector2Int b) noexcept { return (a - b).magnitude(); }
    static constexpr Vector2Int Min(Vector2Int a, Vector2Int b) noexcept {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2Int Max(Vector2Int a, Vector2Int b) noexcept {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    static constexpr Vector2Int Scale(Vector2Int a, Vector2Int b) noexcept { return a * b; }
    // Rounds toward negative infinity, so -0.5 lands in cell -1, where a plain cast would give 0.
    static Vector2Int FloorToInt(Vector2 v) noexcept {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)};
    }
    static Vector2Int CeilToInt(Vector2 v) noexcept {
        return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)};
    }
    static Vector2Int RoundToInt(Vector2 v) noexcept {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)};
    }

    friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) noexcept {
        return {a.x + b.x, a.y + b.y};
    }
    friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) noexcept {
        return {a.x - b.x, a.y - b.y};
    }
    friend constexpr Vector2Int operator*(Vector2Int a, Vector2Int b) noexcept {
        return {a.x * b.x, a.y * b.y};
    }
    friend constexpr Vector2Int operator-(Vector2Int a) noexcept { return {-a.x, -a.y}; }
    friend constexpr Vector2Int operator*(Vector2Int a, int32_t d) noexcept {
        return {a.x * d, a.y * d};
    }
    friend constexpr Vector2Int operator*(int32_t d, Vector2Int a) noexcept { return a * d; }
    /// Truncating division; raises `ArgumentError` for a zero divisor.
    friend Vector2Int operator/(Vector2Int a, int32_t d) {
        return {Mathf::DivideInt(a.x, d), Mathf::DivideInt(a.y, d)};
    }
    constexpr Vector2Int& operator+=(Vector2Int b) noexcept { return *this = *this + b; }
    constexpr Vector2Int& operator-=(Vector2Int b) noexcept { return *this = *this - b; }
    constexpr Vector2Int& operator*=(int32_t d) noexcept { return *this = *this * d; }
    friend constexpr bool operator==(Vector2Int a, Vector2Int b) noexcept = default;
};

inline constexpr Vector2Int Vector2Int::zero{0, 0};
inline constexpr Vector2Int Vector2Int::one{1, 1};
inline constexpr Vector2Int Vector2Int::up{0, 1};
inline constexpr Vector2Int Vector2Int::down{0, -1};
inline constexpr Vector2Int Vector2Int::left{-1, 0};
inline constexpr Vector2Int Vector2Int::right{1, 0};

} // namespace Vantor

template <>
struct std::hash<Vantor::Vector2Int> {
    size_t operator()(Vantor::Vector2Int v) const noexcept {
        // x fills the high 32 bits and y the low ones. Going through uint32_t first stops a
        // negative y from sign-extending over x: (1, -1) packs to 0x00000001FFFFFFFF.
        uint64_t packed =
            (static_cast<uint64_t>(static_cast<uint32_t>(v.x)) << 32) | static_cast<uint32_t>(v.y);
        return std::hash<uint64_t>()(packed);
    }
};
