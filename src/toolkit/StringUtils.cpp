#include "toolkit/StringUtils.h"

#include <unicode/uchar.h>

#include "engine/core/Base64.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Number.h"
#include "engine/core/Text.h"

namespace Vantor::QKToolKit::Utilities {

std::string StringUtils::FromBytes(std::span<const uint8_t> bytes, int64_t index, int64_t count) {
    if (bytes.empty()) {
        return {};
    }
    if (index < 0 || count < 0 || index > int64_t(bytes.size()) - count) {
        throw ArgumentError(
            Format("{} bytes from {} lie outside {} bytes", count, index, bytes.size()));
    }
    auto piece = bytes.subspan(size_t(index), size_t(count));
    return MakeValidUtf8(
        std::string_view(reinterpret_cast<const char*>(piece.data()), piece.size()));
}

std::optional<std::vector<uint8_t>>
StringUtils::ToBytes(const std::optional<std::string>& text,
                     std::optional<std::vector<uint8_t>> defaultBytes) {
    if (!text || text->empty()) {
        return defaultBytes;
    }
    return std::vector<uint8_t>(text->begin(), text->end());
}

std::optional<std::string> StringUtils::FromBase64(const std::optional<std::string>& text) {
    if (!text || text->empty()) {
        return text;
    }
    return MakeValidUtf8(Base64::DecodeToString(*text));
}

std::optional<std::string> StringUtils::ToBase64(const std::optional<std::string>& text) {
    if (!text || text->empty()) {
        return text;
    }
    return Base64::Encode(*text);
}

bool StringUtils::HasUTF8Bom(std::span<const uint8_t> bytes) noexcept {
    return bytes.size() >= 3 && bytes[0] == UTF8Bom[0] && bytes[1] == UTF8Bom[1] &&
           bytes[2] == UTF8Bom[2];
}

std::string StringUtils::RemoveUTF8Bom(std::string_view text) {
    return std::string(text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text);
}

Vector3 StringUtils::ToVector3(const std::optional<std::string>& text) {
    if (!text || text->empty()) {
        return Vector3(0, 0, 0);
    }
    std::string_view rest = *text;
    while (rest.starts_with('(')) {
        rest.remove_prefix(1);
    }
    while (rest.ends_with(')')) {
        rest.remove_suffix(1);
    }
    std::vector<std::string> parts = Split(rest, U',');
    if (parts.size() < 3) {
        throw IndexError(Format("\"{}\" has {} parts of a 3-vector", *text, parts.size()));
    }
    auto part = [&](size_t i) { return TryParseFloat(Trim(parts[i])).value_or(0.0f); };
    return Vector3(part(0), part(1), part(2));
}

std::string StringUtils::UrlEncode(std::string_view assetPath) {
    std::string path = Replace(assetPath, "\\", "/");
    std::string out;
    for (char c : path) {
        auto byte = static_cast<unsigned char>(c);
        bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                          (byte >= '0' && byte <= '9') || c == '-' || c == '.' || c == '_' ||
                          c == '~' || c == '/';
        if (unreserved) {
            out += c;
        } else {
            out += Format("%{:02X}", byte);
        }
    }
    return out;
}

std::string StringUtils::UrlEncodeSimple(std::string_view assetPath) {
    return Replace(Replace(assetPath, " ", "%20"), "#", "%23");
}

std::string StringUtils::NicifyByteSize(int64_t bytes, bool keepWidth) {
    if (bytes < 1) {
        return "0 B";
    }
    for (const ByteUnit& unit : ByteUnits) {
        if (unit.bytes <= bytes) {
            double value = double(bytes) / double(unit.bytes);
            return Vantor::ToString(value, keepWidth ? "0000.00" : "####.##") + " " +
                   std::string(unit.text);
        }
    }
    return "0 B";
}

std::pair<std::string, std::string> StringUtils::GetDatatableName(std::string_view name) {
    size_t first = name.find('@');
    size_t last = name.rfind('@');
    if (first == std::string_view::npos) {
        return {};
    }
    if (first == last || first < 2) {
        throw ArgumentError(Format("\"{}\" is not a table file name", name));
    }
    return {std::string(name.substr(first + 1, last - first - 1)),
            std::string(name.substr(2, first - 2))};
}

std::string StringUtils::GetPureColumnHeader(const std::optional<std::string>& header,
                                             std::string_view defaultValue) {
    if (!header || header->empty()) {
        return std::string(defaultValue);
    }
    if (header->starts_with("n_") || header->starts_with("s_")) {
        return header->substr(2);
    }
    return *header;
}

int32_t CharExtensions::ToInt(char32_t c, int32_t defaultValue) noexcept {
    if (u_charType(UChar32(c)) == U_DECIMAL_DIGIT_NUMBER) {
        return u_charDigitValue(UChar32(c));
    }
    return defaultValue;
}

} // namespace Vantor::QKToolKit::Utilities
