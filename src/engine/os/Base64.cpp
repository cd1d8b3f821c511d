/*
 * Converts between bytes and Base64 text, three bytes to four digits at a time. Encoding indexes
 * the alphabet directly; decoding goes through a reverse table built from it at compile time, and
 * one template serves both the vector and the string result.
 */
#include "engine/os/Base64.h"

#include <array>

#include "engine/core/Error.h"
#include "engine/core/Format.h"

namespace Vantor {

namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int8_t Skip = -2;
constexpr int8_t Invalid = -1;

constexpr std::array<int8_t, 256> MakeTable() {
    // Every byte starts as invalid, including '=', which the decoder therefore has to test for
    // before it rejects invalid characters.
    std::array<int8_t, 256> table{};
    for (auto& entry : table) {
        entry = Invalid;
    }
    for (int i = 0; i < 64; ++i) {
        table[static_cast<uint8_t>(Alphabet[i])] = static_cast<int8_t>(i);
    }
    for (char blank : {' ', '\t', '\r', '\n'}) {
        table[static_cast<uint8_t>(blank)] = Skip;
    }
    return table;
}

constexpr std::array<int8_t, 256> Values = MakeTable();

template <class Out>
Out DecodeInto(std::string_view text) {
    Out out;
    out.reserve(text.size() / 4 * 3);
    uint32_t group = 0;
    int filled = 0;   // Digits in the current group.
    int padding = 0;  // '=' seen so far.
    size_t count = 0; // Digits and padding, blanks not counted.
    for (size_t i = 0; i < text.size(); ++i) {
        // Unsigned, so that bytes above 127 index the upper half of the table rather than a
        // negative position.
        uint8_t c = static_cast<uint8_t>(text[i]);
        int8_t value = Values[c];
        if (value == Skip) {
            continue;
        }
        if (c == '=') {
            // Padding completes a group of two or three digits and ends the text.
            if (filled < 2 || padding + filled >= 4) {
                throw FormatError(Format("misplaced Base64 padding at position {}", i));
            }
            ++padding;
            ++count;
            continue;
        }
        if (value == Invalid) {
            throw FormatError(Format("the character at position {} is not Base64", i));
        }
        if (padding > 0) {
            throw FormatError(Format("Base64 goes on after its padding at position {}", i));
        }
        group = (group << 6) | static_cast<uint32_t>(value);
        ++filled;
        ++count;
        if (filled == 4) {
            out.push_back(static_cast<typename Out::value_type>(group >> 16));
            out.push_back(static_cast<typename Out::value_type>((group >> 8) & 0xFF));
            out.push_back(static_cast<typename Out::value_type>(group & 0xFF));
            group = 0;
            filled = 0;
        }
    }
    // Also catches groups left without padding: "TQ" counts 2. A lone digit cannot get past this
    // check, so only two or three leftover digits remain below.
    if (count % 4 != 0) {
        throw FormatError(Format("Base64 text of {} characters is not a multiple of four", count));
    }
    if (filled == 2) {
        // Two digits hold 12 bits, of which the upper 8 are the byte: "TQ==" gives 19 * 64 + 16 =
        // 1232, and 1232 >> 4 is 77, 'M'.
        out.push_back(static_cast<typename Out::value_type>(group >> 4));
    } else if (filled == 3) {
        // Three digits hold 18 bits, which are two bytes and two spare low bits: "TWE=" gives
        // 79236, from which come 77 and 97, "Ma".
        out.push_back(static_cast<typename Out::value_type>(group >> 10));
        out.push_back(static_cast<typename Out::value_type>((group >> 2) & 0xFF));
    }
    return out;
}

} // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes take (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        uint32_t group = (uint32_t(bytes[i]) << 16) | (uint32_t(bytes[i + 1]) << 8) | bytes[i + 2];
        out.push_back(Alphabet[group >> 18]);
        out.push_back(Alphabet[(group >> 12) & 63]);
        out.push_back(Alphabet[(group >> 6) & 63]);
        out.push_back(Alphabet[group & 63]);
    }
    size_t rest = bytes.size() - i;
    if (rest > 0) {
        // The missing bytes count as zero bits. The single byte 77 yields digits 19 and 16, 'T'
        // and 'Q', followed by two '='.
        uint32_t group = uint32_t(bytes[i]) << 16;
        if (rest == 2) {
            group |= uint32_t(bytes[i + 1]) << 8;
        }
        out.push_back(Alphabet[group >> 18]);
        out.push_back(Alphabet[(group >> 12) & 63]);
        out.push_back(rest == 2 ? Alphabet[(group >> 6) & 63] : '=');
        out.push_back('=');
    }
    return out;
}

std::string Base64::Encode(std::string_view text) {
    return Encode(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::vector<uint8_t> Base64::Decode(std::string_view text) {
    return DecodeInto<std::vector<uint8_t>>(text);
}

std::string Base64::DecodeToString(std::string_view text) {
    return DecodeInto<std::string>(text);
}

} // namespace Vantor
