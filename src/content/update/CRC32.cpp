/*
 * Computes the reflected CRC-32 over byte spans and streams, four bytes per lookup round where it
 * can. All entry points end in `CalculateCRC32`, which works on the raw register and inverts
 * nothing. The overloads without a seed start from all ones and invert the result; `Update` and
 * the seeded overload leave both to the caller.
 */
#include "content/update/CRC32.h"

#include <array>
#include <cstring>

#include "engine/core/Error.h"
#include "engine/core/Format.h"

namespace Vantor {

namespace {

using Table = std::array<uint32_t, 256>;

/// `crcTable` is the byte-wise step; each further table is the one before shifted by a byte.
struct Tables {
    Table crcTable{}, crcTable1{}, crcTable2{}, crcTable3{};

    // `crcTable[i]` is byte `i` pushed through eight single-bit steps. For 128, seven shifts bring
    // the set bit down to 1 and the eighth yields 0xEDB88320.
    constexpr Tables() {
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int bit = 0; bit < 8; ++bit) {
                c = (c & 1u) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
            }
            crcTable[i] = c;
        }
        // Needs a separate loop, since it looks up entries of `crcTable` at arbitrary positions
        // and so requires the whole table.
        for (uint32_t i = 0; i < 256; ++i) {
            crcTable1[i] = (crcTable[i] >> 8) ^ crcTable[crcTable[i] & 0xFFu];
            crcTable2[i] = (crcTable1[i] >> 8) ^ crcTable[crcTable1[i] & 0xFFu];
            crcTable3[i] = (crcTable2[i] >> 8) ^ crcTable[crcTable2[i] & 0xFFu];
        }
    }
};

constexpr Tables kTables;

inline uint32_t Step(uint32_t c, uint8_t byte) noexcept {
    return kTables.crcTable[(c ^ byte) & 0xFFu] ^ (c >> 8);
}

// Equals four calls of `Step`. The first byte has three more to pass through, hence `crcTable3`;
// the last has none, hence `crcTable`. Assembling the word by shifts keeps the result independent
// of the host's byte order.
inline uint32_t Word(uint32_t c, const uint8_t* at) noexcept {
    uint32_t x = c ^ (uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 |
                      uint32_t(at[3]) << 24);
    return kTables.crcTable3[x & 0xFFu] ^ kTables.crcTable2[(x >> 8) & 0xFFu] ^
           kTables.crcTable1[(x >> 16) & 0xFFu] ^ kTables.crcTable[x >> 24];
}

void CheckCount(std::span<const uint8_t> bytes, int64_t count) {
    if (count < 0 || static_cast<uint64_t>(count) > bytes.size()) {
        throw ArgumentError(Format("count {} is outside the {} bytes given", count, bytes.size()));
    }
}

} // namespace

void CRC32::Update(std::span<const uint8_t> bytes, int64_t count) {
    CheckCount(bytes, count);
    mHash = CalculateCRC32(mHash, bytes.data(), static_cast<size_t>(count));
}

// Spans can be chained by passing each result as the next `crc`; starting at 0xFFFFFFFF and
// inverting the last result matches the one-shot overload.
uint32_t CRC32::GetCRC32(uint32_t crc, std::span<const uint8_t> bytes, int64_t count) {
    CheckCount(bytes, count);
    return CalculateCRC32(crc, bytes.data(), static_cast<size_t>(count));
}

uint32_t CRC32::GetCRC32(std::span<const uint8_t> bytes) noexcept {
    return ~CalculateCRC32(0xFFFFFFFFu, bytes.data(), bytes.size());
}

uint32_t CRC32::GetCRC32(std::istream& stream) {
    uint32_t crc = 0xFFFFFFFFu;
    uint8_t block[4096];
    bool any = false;
    // A short last read sets the stream's fail state but still delivers bytes, so they are hashed
    // before the condition is tested again: 5000 bytes arrive as 4096 and 904.
    while (stream) {
        stream.read(reinterpret_cast<char*>(block), sizeof block);
        auto got = static_cast<size_t>(stream.gcount());
        if (got == 0) {
            break;
        }
        any = true;
        crc = CalculateCRC32(crc, block, got);
    }
    return any ? ~crc : 0u;
}

uint32_t CRC32::CalculateCRC32(uint32_t crc, const uint8_t* data, size_t count) noexcept {
    uint32_t c = crc;
    // Single steps up to a four-byte boundary, then blocks, words and leftovers. With 39 bytes
    // starting one short of a boundary: 1 step, one block of 32, one word, 2 steps.
    while (count > 0 && reinterpret_cast<uintptr_t>(data) % 4 != 0) {
        c = Step(c, *data++);
        --count;
    }
    while (count >= 32) {
        for (int i = 0; i < 8; ++i) {
            c = Word(c, data);
            data += 4;
        }
        count -= 32;
    }
    while (count >= 4) {
        c = Word(c, data);
        data += 4;
        count -= 4;
    }
    while (count > 0) {
        c = Step(c, *data++);
        --count;
    }
    return c;
}

} // namespace Vantor
