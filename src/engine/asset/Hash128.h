#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Vantor {

template <class T>
class TypeBuilder;

/// A 128-bit content hash: the version of a bundle in the manifest, in file names and in the
/// bundle cache. All zero is the invalid hash, which names nothing.
///
/// Its text form is 32 lower-case hexadecimal digits, the high half first.
struct Hash128 {
    uint64_t high = 0;
    uint64_t low = 0;

    static void Describe(TypeBuilder<Hash128>& type);

    constexpr Hash128() = default;
    constexpr Hash128(uint64_t high, uint64_t low) : high(high), low(low) {}

    /// The XXH128 hash of the bytes.
    static Hash128 Compute(std::span<const uint8_t> bytes) noexcept;
    static Hash128 Compute(std::string_view text) noexcept;
    /// Reads 32 hexadecimal digits of either case; anything else raises `FormatError`.
    static Hash128 Parse(std::string_view text);
    static std::optional<Hash128> TryParse(std::string_view text) noexcept;

    bool isValid() const noexcept { return high != 0 || low != 0; }
    std::string ToString() const;

    friend constexpr bool operator==(const Hash128&, const Hash128&) = default;
    friend constexpr auto operator<=>(const Hash128&, const Hash128&) = default;
};

} // namespace Vantor

template <>
struct std::hash<Vantor::Hash128> {
    size_t operator()(const Vantor::Hash128& hash) const noexcept {
        return static_cast<size_t>(hash.high ^ (hash.low * 0x9E3779B97F4A7C15ull));
    }
};
