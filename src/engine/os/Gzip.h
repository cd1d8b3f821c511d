#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor {

/// The gzip format (RFC 1952) over bytes in memory: what standard gzip tools write and read.
class Gzip {
public:
    /// One gzip member holding the bytes, deflated at `level` (0 to 9; -1 is zlib's default).
    static std::vector<uint8_t> Compress(std::span<const uint8_t> bytes, int level = -1);
    static std::vector<uint8_t> Compress(std::string_view text, int level = -1);

    /// The bytes of every member in turn. A truncated or corrupt stream, a wrong checksum,
    /// bytes after the last member that are not another member, or output beyond `maxSize`
    /// is a `FormatError`.
    static std::vector<uint8_t> Decompress(std::span<const uint8_t> bytes,
                                           size_t maxSize = std::numeric_limits<size_t>::max());
    static std::string DecompressToString(std::span<const uint8_t> bytes,
                                          size_t maxSize = std::numeric_limits<size_t>::max());

    /// Whether the bytes begin like a gzip stream.
    static bool HasHeader(std::span<const uint8_t> bytes) noexcept;
};

} // namespace Vantor
