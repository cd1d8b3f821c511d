#pragma once

// The protobuf wire format: varints, fixed-width values, length-delimited bytes and tags, read
// from untrusted bytes and written to a string.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Error.h"
#include "engine/core/Format.h"

namespace Vantor::Pb {

enum class WireType : uint8_t {
    Varint = 0,
    Fixed64 = 1,
    Bytes = 2,
    StartGroup = 3,
    EndGroup = 4,
    Fixed32 = 5,
};

/// Field numbers run from 1 to 2^29 - 1.
constexpr uint32_t kMaxFieldNumber = (1u << 29) - 1;
/// Messages and groups nest at most this deep, on reading and on writing.
constexpr int kMaxDepth = 100;

inline uint64_t ZigZag64(int64_t value) {
    return (static_cast<uint64_t>(value) << 1) ^ static_cast<uint64_t>(value >> 63);
}
inline int64_t UnZigZag64(uint64_t value) {
    return static_cast<int64_t>((value >> 1) ^ (~(value & 1) + 1));
}
inline uint32_t ZigZag32(int32_t value) {
    return (static_cast<uint32_t>(value) << 1) ^ static_cast<uint32_t>(value >> 31);
}
inline int32_t UnZigZag32(uint32_t value) {
    return static_cast<int32_t>((value >> 1) ^ (~(value & 1) + 1));
}

/// Reads wire values in order. A malformed value raises `ParseError` naming what was wrong and
/// the byte (counted from 1) where it starts.
class WireReader {
public:
    /// `base` is where `data` starts in the bytes that messages count from.
    explicit WireReader(std::string_view data, size_t base = 0) : m_Data(data), m_Base(base) {}

    bool AtEnd() const noexcept { return m_Position >= m_Data.size(); }
    size_t Position() const noexcept { return m_Position; }
    /// Where the next byte is in the bytes that messages count from.
    size_t Offset() const noexcept { return m_Base + m_Position; }
    size_t Remaining() const noexcept { return m_Data.size() - m_Position; }
    void Seek(size_t position) noexcept { m_Position = position; }

    uint64_t ReadVarint() {
        uint64_t value = 0;
        for (size_t i = 0, at = m_Position; i < 10; ++i, ++at) {
            if (at >= m_Data.size()) {
                Fail("truncated varint");
            }
            auto byte = static_cast<uint8_t>(m_Data[at]);
            value |= static_cast<uint64_t>(byte & 0x7f) << (7 * i);
            if ((byte & 0x80) == 0) {
                m_Position = at + 1;
                return value;
            }
        }
        Fail("varint longer than 10 bytes");
    }

    uint32_t ReadFixed32() { return static_cast<uint32_t>(Little(Take(4, "truncated fixed32"))); }

    uint64_t ReadFixed64() { return Little(Take(8, "truncated fixed64")); }

    /// A length-delimited value: the bytes after its length.
    std::string_view ReadBytes() {
        size_t start = m_Position;
        uint64_t size = ReadVarint();
        if (size > Remaining()) {
            m_Position = start;
            Fail("length past the end of the data");
        }
        return Take(static_cast<size_t>(size), "");
    }

    std::string_view ReadRaw(size_t size) { return Take(size, "not enough bytes"); }

    /// A tag: its field number (1 to 2^29 - 1) and wire type.
    void ReadTag(uint32_t& number, WireType& type) {
        size_t start = m_Position;
        uint64_t tag = ReadVarint();
        uint64_t wire = tag & 7;
        if (tag >> 3 == 0 || tag >> 3 > kMaxFieldNumber || wire > 5) {
            m_Position = start;
            Fail(wire > 5 ? "bad wire type" : "bad field number");
        }
        number = static_cast<uint32_t>(tag >> 3);
        type = static_cast<WireType>(wire);
    }

    /// Skips the value of a field whose tag was just read; a group up to its end tag.
    void SkipValue(uint32_t number, WireType type, int depth = 0) {
        switch (type) {
        case WireType::Varint:
            ReadVarint();
            return;
        case WireType::Fixed64:
            Take(8, "truncated fixed64");
            return;
        case WireType::Bytes:
            ReadBytes();
            return;
        case WireType::Fixed32:
            Take(4, "truncated fixed32");
            return;
        case WireType::StartGroup:
            SkipGroup(number, depth + 1);
            return;
        case WireType::EndGroup:
            Fail("end of a group that was not started");
        }
    }

    /// Skips the fields of a group whose start tag was just read, and its end tag.
    void SkipGroup(uint32_t number, int depth) {
        if (depth > kMaxDepth) {
            Fail("groups nested too deeply");
        }
        while (true) {
            if (AtEnd()) {
                Fail("truncated group");
            }
            uint32_t inner = 0;
            WireType type{};
            ReadTag(inner, type);
            if (type == WireType::EndGroup) {
                if (inner != number) {
                    Fail("group ended by another field's end tag");
                }
                return;
            }
            SkipValue(inner, type, depth);
        }
    }

    [[noreturn]] void Fail(std::string_view what) const {
        throw ParseError(Format("{} at byte {}", what, m_Base + m_Position + 1));
    }

private:
    static uint64_t Little(std::string_view bytes) {
        uint64_t value = 0;
        for (size_t i = 0; i < bytes.size(); ++i) {
            value |= static_cast<uint64_t>(static_cast<uint8_t>(bytes[i])) << (8 * i);
        }
        return value;
    }

    std::string_view Take(size_t size, std::string_view what) {
        if (size > Remaining()) {
            Fail(what);
        }
        std::string_view taken = m_Data.substr(m_Position, size);
        m_Position += size;
        return taken;
    }

    std::string_view m_Data;
    size_t m_Base = 0;
    size_t m_Position = 0;
};

inline void WriteVarint(std::string& out, uint64_t value) {
    char bytes[10];
    size_t size = 0;
    while (value >= 0x80) {
        bytes[size++] = static_cast<char>((value & 0x7f) | 0x80);
        value >>= 7;
    }
    bytes[size++] = static_cast<char>(value);
    out.append(bytes, size);
}

inline size_t VarintSize(uint64_t value) {
    size_t size = 1;
    while (value >= 0x80) {
        value >>= 7;
        ++size;
    }
    return size;
}

inline void WriteFixed32(std::string& out, uint32_t value) {
    char bytes[4];
    for (int i = 0; i < 4; ++i) {
        bytes[i] = static_cast<char>(value >> (8 * i));
    }
    out.append(bytes, 4);
}

inline void WriteFixed64(std::string& out, uint64_t value) {
    char bytes[8];
    for (int i = 0; i < 8; ++i) {
        bytes[i] = static_cast<char>(value >> (8 * i));
    }
    out.append(bytes, 8);
}

inline void WriteTag(std::string& out, uint32_t number, WireType type) {
    WriteVarint(out, (static_cast<uint64_t>(number) << 3) | static_cast<uint64_t>(type));
}

inline void WriteBytes(std::string& out, std::string_view bytes) {
    WriteVarint(out, bytes.size());
    out.append(bytes);
}

/// Puts the length of everything written since `start` in front of it.
inline void PrefixLength(std::string& out, size_t start) {
    size_t length = out.size() - start;
    char bytes[10];
    size_t size = 0;
    for (uint64_t value = length;; value >>= 7) {
        bytes[size++] = static_cast<char>((value & 0x7f) | (value >= 0x80 ? 0x80 : 0));
        if (value < 0x80) {
            break;
        }
    }
    out.insert(start, bytes, size);
}

} // namespace Vantor::Pb
