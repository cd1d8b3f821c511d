#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor {

/// Base64 in the standard alphabet with padding, without line breaks.
class Base64 {
public:
    static std::string Encode(std::span<const uint8_t> bytes);
    static std::string Encode(std::string_view text);

    /// Decodes standard Base64. Blanks, tabs and line breaks anywhere are skipped; anything else
    /// outside the alphabet, a length that is not a multiple of four, or padding that is not at
    /// the end is a `FormatError` that gives the position.
    static std::vector<uint8_t> Decode(std::string_view text);
    static std::string DecodeToString(std::string_view text);
};

} // namespace Vantor
