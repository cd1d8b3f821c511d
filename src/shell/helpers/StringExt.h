#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/Registry.h"

namespace Vantor {

class JsonValue;

/// Base64 of texts in four encodings and the keyed descrambler of byte blocks that the scripts
/// receive. The platform's default encoding is UTF-8, so `StrToBase64` and `Base64ToStr2` are
/// each other's inverse. Decoded text is always valid UTF-8: broken sequences become U+FFFD.
class StringExt {
public:
    static void Describe(TypeBuilder<StringExt>& type);

    static std::string StrToBase64(std::string_view str);
    /// The readers raise `FormatError` for text that is not Base64.
    static std::string Base64ToStr(std::string_view str);
    static std::string Base64ToStr2(std::string_view str);
    /// The decoded bytes read as UTF-16 little-endian.
    static std::string Base64ToStr3(std::string_view str);
    /// The decoded bytes read as ASCII: bytes above 127 become "?".
    static std::string Base64ToStr4(std::string_view str);

    /// XORs `data` with `key`, whose index shifts by one for each of the equal blocks that the
    /// data is cut into, and reads the result as UTF-8 with one NUL after it. With empty data or
    /// an empty key, `data` comes back read as it is, without the NUL.
    static std::string StringDecode(const Bytes& data, std::string_view key);

    static bool IsEmptyOrNull(const std::optional<std::string>& str) noexcept {
        return !str || str->empty();
    }
    static bool IsEmptyOrNull(std::string_view str) noexcept { return str.empty(); }
};

/// Reads members of parsed JSON.
class VerdelHelper {
public:
    /// The member `key` of `json` when it is a string; otherwise, and for a missing member or a
    /// `json` that is not an object, the empty text.
    static std::string getJsonValue(const JsonValue& json, std::string_view key);
};

} // namespace Vantor
