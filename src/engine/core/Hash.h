#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace Vantor {

/// The 64-bit FNV-1a hash of the bytes: quick, stable across runs and machines, and usable at
/// compile time, for identifiers and names. Not for anything an attacker chooses and a table
/// depends on.
constexpr uint64_t Hash64(std::string_view text) noexcept {
    uint64_t hash = 0xCBF29CE484222325ull;
    for (char c : text) {
        hash ^= static_cast<uint8_t>(c);
        hash *= 0x100000001B3ull;
    }
    return hash;
}

/// Folds value into seed, mixing well enough for hash tables keyed by several parts.
constexpr uint64_t HashCombine(uint64_t seed, uint64_t value) noexcept {
    value *= 0x9E3779B97F4A7C15ull;
    value ^= value >> 32;
    return seed ^ (value + 0x9E3779B97F4A7C15ull + (seed << 6) + (seed >> 2));
}

/// Hashes texts for tables keyed by `std::string` that are searched with a `std::string_view`
/// (with `std::equal_to<>`), so that a look-up copies nothing.
struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const noexcept {
        return std::hash<std::string_view>{}(text);
    }
};

} // namespace Vantor
