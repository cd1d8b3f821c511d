#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor {

/// Base64 in the standard alphabet, written with padding and without line breaks. It is read in
/// two forms that share one decoder: what scripts, servers and codes hand over, and the bytes
/// fields of stored files.
class Base64 {
public:
    static std::string Encode(std::span<const uint8_t> bytes);
    static std::string Encode(std::string_view text);

    /// Decodes handed-over text. Blanks, tabs and line breaks anywhere are skipped; anything else
    /// outside the alphabet, a length that is not a multiple of four, or padding that is not at
    /// the end is a `FormatError` that gives the position.
    static std::vector<uint8_t> Decode(std::string_view text);
    static std::string DecodeToString(std::string_view text);

    /// Decodes a stored bytes field, padded or not. Anything outside the alphabet (a blank too),
    /// padding that is not at the end, a length that no bytes encode to, or a last digit whose
    /// unused bits are not zero is a `FormatError`.
    static std::vector<uint8_t> DecodeStored(std::string_view text);
};

} // namespace Vantor
