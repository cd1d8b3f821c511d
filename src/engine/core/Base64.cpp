/*
 * Encodes bytes as Base64 text and decodes it again under two sets of rules. Both decoders run the
 * same loop, `DecodeInto`, which appends bytes to the caller's container and reports the first
 * fault as a value instead of throwing. `DecodeHanded` and `DecodeStored` each turn that fault
 * into a `FormatError` in their own wording, so a change to the loop reaches both forms while a
 * change to a message reaches one. Encoding shares just the alphabet with them.
 */
#include "engine/core/Base64.h"

#include <array>

#include "engine/core/Error.h"
#include "engine/core/Format.h"

namespace Vantor {

namespace {

// A character's index here is its six-bit value; `MakeTable` inverts this same string, so the two
// directions cannot drift apart.
constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Negative like `Invalid`, so that a form which does not skip blanks rejects them through the same
// `value < 0` test.
constexpr int8_t Blank = -2;
constexpr int8_t Invalid = -1;

constexpr std::array<int8_t, 256> MakeTable() {
    std::array<int8_t, 256> table{};
    for (auto& entry : table) {
        entry = Invalid;
    }
    // Stops at 64 to leave out the string's terminating zero, which must stay `Invalid`.
    for (int i = 0; i < 64; ++i) {
        table[static_cast<uint8_t>(Alphabet[i])] = static_cast<int8_t>(i);
    }
    for (char blank : {' ', '\t', '\r', '\n'}) {
        table[static_cast<uint8_t>(blank)] = Blank;
    }
    return table;
}

constexpr std::array<int8_t, 256> Values = MakeTable();

/// What sets the two forms apart.
struct Form {
    bool skipBlanks;
    bool paddingRequired;
    bool zeroUnusedBits;
};

constexpr Form Handed{.skipBlanks = true, .paddingRequired = true, .zeroUnusedBits = false};
constexpr Form Stored{.skipBlanks = false, .paddingRequired = false, .zeroUnusedBits = true};

// `DecodeInto` stops at the first of these it meets; both callers fold some of them together in
// their `default` branch.
enum class Fault { None, Character, Padding, AfterPadding, Length, UnusedBits };

/// Where a text went wrong: the position, or for a wrong length the count of digits and padding.
struct Failure {
    Fault fault = Fault::None;
    size_t at = 0;
};

template <class Out>
Failure DecodeInto(std::string_view text, const Form& form, Out& out) {
    using Byte = typename Out::value_type;
    // An upper bound: seven unpadded digits give 7 / 4 * 3 + 2 = 5 bytes, three from the full
    // group and two from the tail.
    out.reserve(text.size() / 4 * 3 + 2);
    uint32_t group = 0;
    int filled = 0;   // Digits in the current group.
    int padding = 0;  // '=' seen so far.
    size_t count = 0; // Digits and padding, skipped blanks not counted.
    for (size_t i = 0; i < text.size(); ++i) {
        // Without the unsigned cast a byte above 127 could become a negative index where `char` is
        // signed.
        uint8_t c = static_cast<uint8_t>(text[i]);
        int8_t value = Values[c];
        if (value == Blank && form.skipBlanks) {
            continue;
        }
        // Must come before the `value < 0` test, because '=' is not in the alphabet and the table
        // marks it `Invalid`.
        if (c == '=') {
            // Padding completes a group of two or three digits and ends the text.
            if (filled < 2 || padding + filled >= 4) {
                return {Fault::Padding, i};
            }
            ++padding;
            ++count;
            continue;
        }
        if (value < 0) {
            return {Fault::Character, i};
        }
        if (padding > 0) {
            return {Fault::AfterPadding, i};
        }
        // The first digit ends up in the highest bits: "TWFu" is 19, 22, 5, 46, which makes
        // 0x4D616E, the bytes of "Man".
        group = (group << 6) | static_cast<uint32_t>(value);
        ++filled;
        ++count;
        if (filled == 4) {
            out.push_back(static_cast<Byte>(group >> 16));
            out.push_back(static_cast<Byte>((group >> 8) & 0xFF));
            out.push_back(static_cast<Byte>(group & 0xFF));
            group = 0;
            filled = 0;
        }
    }
    // Unpadded, a last group of two or three digits still gives whole bytes; one digit never does.
    bool unpadded = !form.paddingRequired && padding == 0 && filled != 1;
    // Also catches incomplete padding in either form: "QQ=" counts three and has padding, so it is
    // not `unpadded`. Past this check `filled` is 0, 2 or 3.
    if (count % 4 != 0 && !unpadded) {
        return {Fault::Length, count};
    }
    // Two digits carry 12 bits for one byte and three carry 18 for two, leaving 4 or 2 bits over.
    // "QQ" is 0x410 and leaves 0; "QR" is 0x411 and leaves 1, so the stored form refuses it while
    // the handed form reads both as "A".
    uint32_t unused = filled == 2 ? group & 0xF : filled == 3 ? group & 0x3 : 0;
    if (form.zeroUnusedBits && unused != 0) {
        return {Fault::UnusedBits, text.size()};
    }
    if (filled == 2) {
        out.push_back(static_cast<Byte>(group >> 4));
    } else if (filled == 3) {
        out.push_back(static_cast<Byte>(group >> 10));
        out.push_back(static_cast<Byte>((group >> 2) & 0xFF));
    }
    return {};
}

// Scripts and content authors each read the faults in the words that they have always been shown.

template <class Out>
Out DecodeHanded(std::string_view text) {
    Out out;
    Failure failure = DecodeInto(text, Handed, out);
    switch (failure.fault) {
    case Fault::None:
        return out;
    case Fault::Padding:
        throw FormatError(Format("misplaced Base64 padding at position {}", failure.at));
    case Fault::AfterPadding:
        throw FormatError(Format("Base64 goes on after its padding at position {}", failure.at));
    // Here `at` is the count without skipped blanks, not a position.
    case Fault::Length:
        throw FormatError(
            Format("Base64 text of {} characters is not a multiple of four", failure.at));
    // Only `Character` arrives here, since `Handed` never asks for the unused bits to be checked.
    default:
        throw FormatError(Format("the character at position {} is not Base64", failure.at));
    }
}

} // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        uint32_t group = (uint32_t(bytes[i]) << 16) | (uint32_t(bytes[i + 1]) << 8) | bytes[i + 2];
        out.push_back(Alphabet[group >> 18]);
        out.push_back(Alphabet[(group >> 12) & 63]);
        out.push_back(Alphabet[(group >> 6) & 63]);
        out.push_back(Alphabet[group & 63]);
    }
    // One or two bytes are left, or none. The missing low bytes stay zero in the group, which
    // gives the zero unused bits that `DecodeStored` demands.
    size_t rest = bytes.size() - i;
    if (rest > 0) {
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
    return DecodeHanded<std::vector<uint8_t>>(text);
}

std::string Base64::DecodeToString(std::string_view text) {
    return DecodeHanded<std::string>(text);
}

std::vector<uint8_t> Base64::DecodeStored(std::string_view text) {
    std::vector<uint8_t> out;
    Failure failure = DecodeInto(text, Stored, out);
    switch (failure.fault) {
    case Fault::None:
        return out;
    case Fault::Length:
        throw FormatError("invalid base64 text: wrong length");
    case Fault::UnusedBits:
        throw FormatError("invalid base64 text: stray bits at the end");
    // Stray characters and both padding faults share this message; for all three `at` is a
    // position in the text.
    default:
        throw FormatError(Format("invalid base64 text: unexpected character at {}", failure.at));
    }
}

} // namespace Vantor
