#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Vector3.h"

namespace Vantor::QKToolKit::Utilities {

/// Byte, Base64 and byte-order-mark conversions of text, URL escaping of asset paths, byte-size
/// formatting and the naming rules of table files. Byte forms of text are UTF-8 without a
/// byte-order mark; decoded text is always valid UTF-8.
class StringUtils {
public:
    struct ByteUnit {
        std::string_view text;
        int64_t bytes;
    };

    static constexpr std::array<uint8_t, 3> UTF8Bom = {0xEF, 0xBB, 0xBF};
    /// From the largest unit down; every unit text is two characters wide.
    static constexpr std::array<ByteUnit, 5> ByteUnits = {{{"TB", int64_t(1) << 40},
                                                           {"GB", int64_t(1) << 30},
                                                           {"MB", int64_t(1) << 20},
                                                           {"KB", int64_t(1) << 10},
                                                           {" B", 1}}};

    /// `count` bytes from `index`; `ArgumentError` for a range outside the bytes.
    static std::string FromBytes(std::span<const uint8_t> bytes, int64_t index, int64_t count);
    static std::optional<std::vector<uint8_t>>
    ToBytes(const std::optional<std::string>& text,
            std::optional<std::vector<uint8_t>> defaultBytes = std::nullopt);
    /// `FormatError` for text that is not Base64.
    static std::optional<std::string> FromBase64(const std::optional<std::string>& text);
    static std::optional<std::string> ToBase64(const std::optional<std::string>& text);
    static bool HasUTF8Bom(std::span<const uint8_t> bytes) noexcept;
    static std::string RemoveUTF8Bom(std::string_view text);
    /// "(x, y, z)": a part that does not parse gives 0; fewer than three parts raise
    /// `IndexError`.
    static Vector3 ToVector3(const std::optional<std::string>& text);
    /// Each "/"-separated segment percent-escaped outside RFC 3986's unreserved set.
    static std::string UrlEncode(std::string_view assetPath);
    static std::string UrlEncodeSimple(std::string_view assetPath);
    static std::string NicifyByteSize(int64_t bytes, bool keepWidth);
    /// (table name, leading name) of "xxLeading@Table@rest"; two empty texts without "@";
    /// `ArgumentError` for a single "@" or one before the third character.
    static std::pair<std::string, std::string> GetDatatableName(std::string_view name);
    static std::string GetPureColumnHeader(const std::optional<std::string>& header,
                                           std::string_view defaultValue);
};

/// Functions of single characters.
class CharExtensions {
public:
    /// A decimal digit's value (of any script: a full-width 7 is 7); the default for any other
    /// character.
    static int32_t ToInt(char32_t c, int32_t defaultValue) noexcept;
};

} // namespace Vantor::QKToolKit::Utilities
