/*
 * Defines an exact integer triple that sits between the integer 2D vector and the float 3D one. It
 * widens to `Vector3` implicitly and comes back through the floor, ceil or round functions.
 * In-place operations other than `Set` and `Clamp` go through the binary operators, so a change to
 * an operator reaches them too. The hash extends that of `Vector2Int` with z.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Mathf.h"
#include "engine/core/Vector2Int.h"
#include "engine/core/Vector3.h"

namespace Vantor {

/// A 3D vector of integers: grid cells and volumes. Arithmetic wraps on overflow, and dividing by
/// zero raises `ArgumentError`.
struct Vector3Int {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;

    // Defined after the struct, where the type is complete and can be constexpr.
    static const Vector3Int zero;
    static const Vector3Int one;
    static const Vector3Int up;
    static const Vector3Int down;
    static const Vector3Int left;
    static const Vector3Int right;
    static const Vector3Int forward;
    static const Vector3Int back;

    constexpr Vector3Int() = default;
    // With two arguments the cell lies in the z = 0 plane.
    constexpr Vector3Int(int32_t x, int32_t y, int32_t z = 0) : x(x), y(y), z(z) {}
    // Implicit, so an integer vector can be passed where a `Vector3` is expected. Components
    // beyond 2^24 may be rounded to the nearest float.
    constexpr operator Vector3() const noexcept {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
    /// Drops z.
    constexpr explicit operator Vector2Int() const noexcept { return {x, y}; }

    /// 0 is x, 1 is y, 2 is z; any other index raises `IndexError`.
    int32_t& operator[](int index);
    int32_t operator[](int index) const;

    float magnitude() const noexcept;
    // Integer result, exact while the sum fits in int32_t; three equal components may reach 26754.
    constexpr int32_t sqrMagnitude() const noexcept { return x * x + y * y + z * z; }
    constexpr void Set(int32_t newX, int32_t newY, int32_t newZ) noexcept {
        x = newX;
        y = newY;
        z = newZ;
    }
    // Goes through the component-wise operator, since `*=` takes only a single int32_t.
    constexpr void Scale(Vector3Int scale) noexcept { *this = *this * scale; }
    /// Keeps each component within the bounds' (either order is accepted).
    constexpr void Clamp(Vector3Int min, Vector3Int max) noexcept {
        // Each axis is limited on its own: with bounds 0 and 9, an x of 12 becomes 9 whatever y
        // and z are.
        x = Mathf::Clamp(x, min.x, max.x);
        y = Mathf::Clamp(y, min.y, max.y);
        z = Mathf::Clamp(z, min.z, max.z);
    }

    /// "(x, y, z)".
    std::string ToString() const;

    static float Distance(Vector3Int a, Vector3Int b) noexcept { return (a - b).magnitude(); }
    static constexpr Vector3Int Min(Vector3Int a, Vector3Int b) noexcept {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3Int Max(Vector3Int a, Vector3Int b) noexcept {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static constexpr Vector3Int Scale(Vector3Int a, Vector3Int b) noexcept { return a * b; }
    // (-0.5, 1.5, 2) gives (-1, 1, 2), so cells keep the same width on both sides of zero.
    static Vector3Int FloorToInt(Vector3 v) noexcept {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
    }
    // (-0.5, 1.5, 2) gives (0, 2, 2).
    static Vector3Int CeilToInt(Vector3 v) noexcept {
        return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
    }
    static Vector3Int RoundToInt(Vector3 v) noexcept {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
    }

    friend constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) noexcept {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) noexcept {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend constexpr Vector3Int operator*(Vector3Int a, Vector3Int b) noexcept {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    friend constexpr Vector3Int operator-(Vector3Int a) noexcept { return {-a.x, -a.y, -a.z}; }
    // d is an integer, so a float argument loses its fraction before the multiplication: 2.5f acts
    // as 2. Convert the vector to `Vector3` first to scale by a fraction.
    friend constexpr Vector3Int operator*(Vector3Int a, int32_t d) noexcept {
        return {a.x * d, a.y * d, a.z * d};
    }
    friend constexpr Vector3Int operator*(int32_t d, Vector3Int a) noexcept { return a * d; }
    /// Truncating division; raises `ArgumentError` for a zero divisor.
    friend Vector3Int operator/(Vector3Int a, int32_t d) {
        return {Mathf::DivideInt(a.x, d), Mathf::DivideInt(a.y, d), Mathf::DivideInt(a.z, d)};
    }
    constexpr Vector3Int& operator+=(Vector3Int b) noexcept { return *this = *this + b; }
    constexpr Vector3Int& operator-=(Vector3Int b) noexcept { return *this = *this - b; }
    constexpr Vector3Int& operator*=(int32_t d) noexcept { return *this = *this * d; }
    // Exact comparison, which hashing needs: keys that compare equal must have equal hashes, and a
    // tolerance like that of `Vector3` could not promise this.
    friend constexpr bool operator==(Vector3Int a, Vector3Int b) noexcept = default;
};

inline constexpr Vector3Int Vector3Int::zero{0, 0, 0};
inline constexpr Vector3Int Vector3Int::one{1, 1, 1};
inline constexpr Vector3Int Vector3Int::up{0, 1, 0};
inline constexpr Vector3Int Vector3Int::down{0, -1, 0};
inline constexpr Vector3Int Vector3Int::left{-1, 0, 0};
inline constexpr Vector3Int Vector3Int::right{1, 0, 0};
inline constexpr Vector3Int Vector3Int::forward{0, 0, 1};
inline constexpr Vector3Int Vector3Int::back{0, 0, -1};

} // namespace Vantor

template <>
struct std::hash<Vantor::Vector3Int> {
    size_t operator()(Vantor::Vector3Int v) const noexcept {
        // x and y are hashed together as a `Vector2Int`, so for z = 0 the result equals that 2D
        // hash.
        size_t hash = std::hash<Vantor::Vector2Int>()({v.x, v.y});
        // Multiplying by a large odd constant spreads a small z over the high bits before the XOR;
        // without it, neighbouring z values would change only a few low bits.
        return hash ^ (static_cast<size_t>(static_cast<uint32_t>(v.z)) * 0x9E3779B97F4A7C15ull);
    }
};
