#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <span>

namespace Vantor {

/// The standard CRC-32 (polynomial 0xEDB88320 reflected, start 0xFFFFFFFF, result inverted, as
/// in ZIP) by which patch files and package segments are checked against their list. Large
/// files go through it in blocks, four bytes at a time over four tables.
class CRC32 {
public:
    /// Starts again from nothing.
    void Reset() noexcept { mHash = 0xFFFFFFFFu; }
    /// Folds the first `count` bytes in; `ArgumentError` when `count` exceeds the bytes given.
    void Update(std::span<const uint8_t> bytes, int64_t count);
    void Update(std::span<const uint8_t> bytes) noexcept {
        mHash = CalculateCRC32(mHash, bytes.data(), bytes.size());
    }
    /// The checksum of everything folded in so far; the running value stays.
    uint32_t Final() const noexcept { return ~mHash; }

    /// Folds `count` bytes into a running value and gives the running value (not inverted).
    static uint32_t GetCRC32(uint32_t crc, std::span<const uint8_t> bytes, int64_t count);
    /// The checksum of a whole array.
    static uint32_t GetCRC32(std::span<const uint8_t> bytes) noexcept;
    /// The checksum of a stream read to its end in 4096-byte blocks; 0 for an empty one.
    static uint32_t GetCRC32(std::istream& stream);
    /// The core: folds `count` bytes at `data` into the running value `crc`.
    static uint32_t CalculateCRC32(uint32_t crc, const uint8_t* data, size_t count) noexcept;

private:
    uint32_t mHash = 0xFFFFFFFFu;
};

} // namespace Vantor
