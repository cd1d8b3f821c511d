#include "engine/core/Text.h"

#include <unicode/uchar.h>

#include "engine/core/Error.h"
#include "engine/core/Format.h"

namespace Vantor {
namespace {

bool IsContinuation(uint8_t byte) {
    return (byte & 0xC0) == 0x80;
}

/// The decoder behind every function here. Ill-formed input follows the Unicode practice of
/// replacing each maximal subpart (the longest prefix of a well-formed sequence) by one U+FFFD.
char32_t Decode(std::string_view text, size_t& offset, bool& valid) noexcept {
    size_t size = text.size();
    auto byteAt = [&](size_t index) { return static_cast<uint8_t>(text[index]); };
    uint8_t lead = byteAt(offset);
    valid = true;
    if (lead < 0x80) {
        ++offset;
        return lead;
    }
    valid = false;
    if (lead < 0xC2 || lead > 0xF4) {
        ++offset; // A stray continuation byte, an overlong lead or no lead at all.
        return kReplacementCharacter;
    }
    int trailing = lead < 0xE0 ? 1 : (lead < 0xF0 ? 2 : 3);
    // The second byte's range excludes overlong forms, surrogates and values past U+10FFFF.
    uint8_t low = 0x80;
    uint8_t high = 0xBF;
    if (lead == 0xE0) {
        low = 0xA0;
    } else if (lead == 0xED) {
        high = 0x9F;
    } else if (lead == 0xF0) {
        low = 0x90;
    } else if (lead == 0xF4) {
        high = 0x8F;
    }
    char32_t codePoint = lead & (0x3F >> trailing);
    size_t position = offset + 1;
    for (int i = 0; i < trailing; ++i, ++position) {
        if (position >= size) {
            offset = position;
            return kReplacementCharacter;
        }
        uint8_t byte = byteAt(position);
        bool inRange = i == 0 ? (byte >= low && byte <= high) : IsContinuation(byte);
        if (!inRange) {
            offset = position;
            return kReplacementCharacter;
        }
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    offset = position;
    valid = true;
    return codePoint;
}

int Utf16Width(char32_t codePoint) {
    return codePoint >= 0x10000 ? 2 : 1;
}

/// The code points of a trim set.
std::u32string CodePoints(std::string_view text) {
    std::u32string points;
    for (size_t offset = 0; offset < text.size();) {
        points += DecodeUtf8(text, offset);
    }
    return points;
}

template <class InSet>
std::string_view TrimStartView(std::string_view text, InSet inSet) {
    size_t offset = 0;
    while (offset < text.size()) {
        size_t next = offset;
        if (!inSet(DecodeUtf8(text, next))) {
            break;
        }
        offset = next;
    }
    return text.substr(offset);
}

template <class InSet>
std::string_view TrimEndView(std::string_view text, InSet inSet) {
    size_t end = text.size();
    while (end > 0) {
        // Step back to the lead byte, then check that it decodes up to exactly here; otherwise
        // the last byte stands alone as an ill-formed subpart.
        size_t start = end - 1;
        while (start > 0 && end - start < 4 && IsContinuation(static_cast<uint8_t>(text[start]))) {
            --start;
        }
        size_t next = start;
        char32_t codePoint = DecodeUtf8(text, next);
        if (next != end) {
            start = end - 1;
            codePoint = kReplacementCharacter;
        }
        if (!inSet(codePoint)) {
            break;
        }
        end = start;
    }
    return text.substr(0, end);
}

auto InWhiteSpace() {
    return [](char32_t c) { return IsWhiteSpace(c); };
}

auto InChars(const std::u32string& chars) {
    return [&chars](char32_t c) { return chars.find(c) != std::u32string::npos; };
}

/// Where a separator starts at or after a position, remembering each separator's next match so
/// that a rare one is not searched for again for every piece.
class SeparatorFinder {
public:
    explicit SeparatorFinder(std::string_view text, std::span<const std::string_view> separators)
        : m_Text(text)
        , m_Separators(separators)
        , m_Next(separators.size(), 0)
        , m_Searched(separators.size(), false) {}

    /// The first match at or after `from`, as (position, length); npos when there is none.
    std::pair<size_t, size_t> Find(size_t from) {
        size_t best = std::string_view::npos;
        size_t bestLength = 0;
        for (size_t i = 0; i < m_Separators.size(); ++i) {
            std::string_view separator = m_Separators[i];
            if (separator.empty()) {
                continue;
            }
            if (!m_Searched[i] || (m_Next[i] != std::string_view::npos && m_Next[i] < from)) {
                m_Next[i] = m_Text.find(separator, from);
                m_Searched[i] = true;
            }
            if (m_Next[i] < best) {
                best = m_Next[i];
                bestLength = separator.size();
            }
        }
        return {best, bestLength};
    }

private:
    std::string_view m_Text;
    std::span<const std::string_view> m_Separators;
    std::vector<size_t> m_Next;
    std::vector<bool> m_Searched;
};

bool HasOption(SplitOptions options, SplitOptions option) {
    return (static_cast<uint8_t>(options) & static_cast<uint8_t>(option)) != 0;
}

template <class Part>
std::string JoinParts(std::string_view separator, std::span<const Part> parts) {
    std::string joined;
    size_t size = parts.empty() ? 0 : separator.size() * (parts.size() - 1);
    for (const Part& part : parts) {
        size += part.size();
    }
    joined.reserve(size);
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            joined += separator;
        }
        joined += parts[i];
    }
    return joined;
}

/// The first UTF-16 code unit of a code point, for ordering as UTF-16 does.
uint32_t FirstUtf16Unit(char32_t codePoint) {
    return codePoint >= 0x10000 ? 0xD800 + ((codePoint - 0x10000) >> 10) : codePoint;
}

template <class MapCodePoint>
std::string MapCase(std::string_view text, char asciiBase, MapCodePoint map) {
    std::string mapped;
    mapped.reserve(text.size());
    for (size_t offset = 0; offset < text.size();) {
        char c = text[offset];
        if (static_cast<uint8_t>(c) < 0x80) {
            bool inRange = c >= asciiBase && c < asciiBase + 26;
            mapped += inRange ? static_cast<char>(c ^ 0x20) : c;
            ++offset;
            continue;
        }
        AppendUtf8(mapped, map(DecodeUtf8(text, offset)));
    }
    return mapped;
}

} // namespace

char32_t DecodeUtf8(std::string_view text, size_t& offset) noexcept {
    bool valid;
    return Decode(text, offset, valid);
}

void AppendUtf8(std::string& out, char32_t codePoint) {
    if ((codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF) {
        codePoint = kReplacementCharacter;
    }
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

bool IsValidUtf8(std::string_view text) noexcept {
    for (size_t offset = 0; offset < text.size();) {
        if (static_cast<uint8_t>(text[offset]) < 0x80) {
            ++offset;
            continue;
        }
        bool valid;
        Decode(text, offset, valid);
        if (!valid) {
            return false;
        }
    }
    return true;
}

std::string MakeValidUtf8(std::string_view text) {
    if (IsValidUtf8(text)) {
        return std::string(text);
    }
    std::string valid;
    valid.reserve(text.size() + 8);
    for (size_t offset = 0; offset < text.size();) {
        AppendUtf8(valid, DecodeUtf8(text, offset));
    }
    return valid;
}

int64_t Utf16Length(std::string_view text) noexcept {
    int64_t length = 0;
    for (size_t offset = 0; offset < text.size();) {
        if (static_cast<uint8_t>(text[offset]) < 0x80) {
            ++offset;
            ++length;
            continue;
        }
        length += Utf16Width(DecodeUtf8(text, offset));
    }
    return length;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    units.reserve(text.size());
    for (size_t offset = 0; offset < text.size();) {
        char32_t codePoint = DecodeUtf8(text, offset);
        if (codePoint < 0x10000) {
            units += static_cast<char16_t>(codePoint);
        } else {
            codePoint -= 0x10000;
            units += static_cast<char16_t>(0xD800 + (codePoint >> 10));
            units += static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
        }
    }
    return units;
}

std::string ToUtf8(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            unit = 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        AppendUtf8(bytes, unit); // A lone surrogate becomes U+FFFD there.
    }
    return bytes;
}

size_t Utf16IndexToByteOffset(std::string_view text, int64_t index) noexcept {
    int64_t units = 0;
    size_t offset = 0;
    while (offset < text.size() && units < index) {
        size_t start = offset;
        int width = Utf16Width(DecodeUtf8(text, offset));
        if (units + width > index) {
            return start; // The index is inside a surrogate pair.
        }
        units += width;
    }
    return offset;
}

int64_t ByteOffsetToUtf16Index(std::string_view text, size_t offset) noexcept {
    int64_t units = 0;
    size_t position = 0;
    while (position < text.size()) {
        int width = Utf16Width(DecodeUtf8(text, position));
        if (offset < position) {
            return units;
        }
        units += width;
    }
    return units;
}

std::string Utf16Substring(std::string_view text, int64_t start, int64_t length) {
    int64_t total = Utf16Length(text);
    if (start < 0 || length < 0 || start > total || length > total - start) {
        throw IndexError(Format("a substring of {} UTF-16 units from index {} does not fit in a "
                                "text of {} units",
                                length, start, total));
    }
    int64_t end = start + length;
    std::string result;
    size_t offset = Utf16IndexToByteOffset(text, start);
    int64_t units = ByteOffsetToUtf16Index(text, offset);
    while (offset < text.size() && units < end) {
        size_t begin = offset;
        bool valid;
        char32_t codePoint = Decode(text, offset, valid);
        int64_t unitsEnd = units + Utf16Width(codePoint);
        int64_t overlap = std::min(unitsEnd, end) - std::max(units, start);
        if (overlap == unitsEnd - units && valid) {
            result.append(text.substr(begin, offset - begin));
        } else if (overlap > 0) {
            // An ill-formed subpart, or one half of a surrogate pair cut by the range.
            AppendUtf8(result, kReplacementCharacter);
        }
        units = unitsEnd;
    }
    return result;
}

std::string Utf16Substring(std::string_view text, int64_t start) {
    int64_t total = Utf16Length(text);
    if (start < 0 || start > total) {
        throw IndexError(
            Format("substring index {} is outside a text of {} UTF-16 units", start, total));
    }
    return Utf16Substring(text, start, total - start);
}

int64_t Utf16IndexOf(std::string_view text, std::string_view value, int64_t startIndex) {
    int64_t total = Utf16Length(text);
    if (startIndex < 0 || startIndex > total) {
        throw IndexError(
            Format("search index {} is outside a text of {} UTF-16 units", startIndex, total));
    }
    if (!IsValidUtf8(text) || !IsValidUtf8(value)) {
        // Search what the indices describe: the text as decoded.
        return Utf16IndexOf(MakeValidUtf8(text), MakeValidUtf8(value), startIndex);
    }
    if (value.empty()) {
        return startIndex;
    }
    size_t from = Utf16IndexToByteOffset(text, startIndex);
    int64_t fromIndex = ByteOffsetToUtf16Index(text, from);
    if (fromIndex < startIndex) {
        DecodeUtf8(text, from); // Inside a pair: a match can only begin after it.
        fromIndex += 2;
    }
    size_t found = text.find(value, from);
    if (found == std::string_view::npos) {
        return -1;
    }
    return fromIndex + Utf16Length(text.substr(from, found - from));
}

int64_t Utf16LastIndexOf(std::string_view text, std::string_view value) {
    if (!IsValidUtf8(text) || !IsValidUtf8(value)) {
        return Utf16LastIndexOf(MakeValidUtf8(text), MakeValidUtf8(value));
    }
    size_t found = text.rfind(value);
    if (found == std::string_view::npos) {
        return -1;
    }
    return Utf16Length(text.substr(0, found));
}

std::vector<std::string> Split(std::string_view text, char32_t separator, SplitOptions options,
                               size_t count) {
    std::string encoded;
    AppendUtf8(encoded, separator);
    return Split(text, std::string_view(encoded), options, count);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               SplitOptions options, size_t count) {
    return Split(text, std::span<const std::string_view>(&separator, 1), options, count);
}

std::vector<std::string> Split(std::string_view text,
                               std::initializer_list<std::string_view> separators,
                               SplitOptions options, size_t count) {
    return Split(text, std::span<const std::string_view>(separators.begin(), separators.size()),
                 options, count);
}

std::vector<std::string> Split(std::string_view text, std::span<const std::string_view> separators,
                               SplitOptions options, size_t count) {
    std::vector<std::string> pieces;
    bool removeEmpty = HasOption(options, SplitOptions::RemoveEmptyEntries);
    bool trim = HasOption(options, SplitOptions::TrimEntries);
    auto shape = [&](std::string_view piece) {
        return trim ? TrimEndView(TrimStartView(piece, InWhiteSpace()), InWhiteSpace()) : piece;
    };
    auto add = [&](std::string_view piece) {
        piece = shape(piece);
        if (!(removeEmpty && piece.empty())) {
            pieces.emplace_back(piece);
        }
    };
    if (count == 0) {
        return pieces;
    }
    SeparatorFinder finder(text, separators);
    size_t position = 0;
    while (true) {
        std::pair<size_t, size_t> match = finder.Find(position);
        if (pieces.size() + 1 >= count) {
            // The last piece takes the rest; pieces that would be removed do not begin it.
            while (removeEmpty && match.first != std::string_view::npos &&
                   shape(text.substr(position, match.first - position)).empty()) {
                position = match.first + match.second;
                match = finder.Find(position);
            }
            add(text.substr(position));
            break;
        }
        if (match.first == std::string_view::npos) {
            add(text.substr(position));
            break;
        }
        add(text.substr(position, match.first - position));
        position = match.first + match.second;
    }
    return pieces;
}

std::string Join(std::string_view separator, std::span<const std::string> parts) {
    return JoinParts(separator, parts);
}

std::string Join(std::string_view separator, std::span<const std::string_view> parts) {
    return JoinParts(separator, parts);
}

std::string Join(std::string_view separator, std::initializer_list<std::string_view> parts) {
    return JoinParts(separator, std::span<const std::string_view>(parts.begin(), parts.size()));
}

bool IsWhiteSpace(char32_t c) noexcept {
    if (c < 0x80) {
        return c == ' ' || (c >= 0x09 && c <= 0x0D);
    }
    return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
           c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string Trim(std::string_view text) {
    return std::string(TrimEndView(TrimStartView(text, InWhiteSpace()), InWhiteSpace()));
}

std::string TrimStart(std::string_view text) {
    return std::string(TrimStartView(text, InWhiteSpace()));
}

std::string TrimEnd(std::string_view text) {
    return std::string(TrimEndView(text, InWhiteSpace()));
}

std::string Trim(std::string_view text, std::string_view trimChars) {
    std::u32string chars = CodePoints(trimChars);
    return std::string(TrimEndView(TrimStartView(text, InChars(chars)), InChars(chars)));
}

std::string TrimStart(std::string_view text, std::string_view trimChars) {
    std::u32string chars = CodePoints(trimChars);
    return std::string(TrimStartView(text, InChars(chars)));
}

std::string TrimEnd(std::string_view text, std::string_view trimChars) {
    std::u32string chars = CodePoints(trimChars);
    return std::string(TrimEndView(text, InChars(chars)));
}

std::string Replace(std::string_view text, std::string_view oldValue, std::string_view newValue) {
    if (oldValue.empty()) {
        throw ArgumentError("Replace needs a non-empty text to look for");
    }
    std::string result;
    size_t position = 0;
    for (size_t found; (found = text.find(oldValue, position)) != std::string_view::npos;) {
        result.append(text.substr(position, found - position));
        result.append(newValue);
        position = found + oldValue.size();
    }
    result.append(text.substr(position));
    return result;
}

char32_t ToLower(char32_t codePoint) noexcept {
    return static_cast<char32_t>(u_tolower(static_cast<UChar32>(codePoint)));
}

char32_t ToUpper(char32_t codePoint) noexcept {
    return static_cast<char32_t>(u_toupper(static_cast<UChar32>(codePoint)));
}

std::string ToLower(std::string_view text) {
    return MapCase(text, 'A', [](char32_t c) { return ToLower(c); });
}

std::string ToUpper(std::string_view text) {
    return MapCase(text, 'a', [](char32_t c) { return ToUpper(c); });
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) noexcept {
    size_t i = 0;
    size_t j = 0;
    while (i < a.size() && j < b.size()) {
        uint8_t x = static_cast<uint8_t>(a[i]);
        uint8_t y = static_cast<uint8_t>(b[j]);
        if (x < 0x80 && y < 0x80) {
            if (x != y && ((x | 0x20) != (y | 0x20) || (x | 0x20) < 'a' || (x | 0x20) > 'z')) {
                return false;
            }
            ++i;
            ++j;
            continue;
        }
        UChar32 first = static_cast<UChar32>(DecodeUtf8(a, i));
        UChar32 second = static_cast<UChar32>(DecodeUtf8(b, j));
        if (first != second &&
            u_foldCase(first, U_FOLD_CASE_DEFAULT) != u_foldCase(second, U_FOLD_CASE_DEFAULT)) {
            return false;
        }
    }
    return i == a.size() && j == b.size();
}

int CompareOrdinal(std::string_view a, std::string_view b) noexcept {
    size_t i = 0;
    size_t j = 0;
    while (i < a.size() && j < b.size()) {
        uint8_t x = static_cast<uint8_t>(a[i]);
        uint8_t y = static_cast<uint8_t>(b[j]);
        if (x == y && x < 0x80) {
            ++i;
            ++j;
            continue;
        }
        char32_t first = DecodeUtf8(a, i);
        char32_t second = DecodeUtf8(b, j);
        if (first != second) {
            uint32_t unitA = FirstUtf16Unit(first);
            uint32_t unitB = FirstUtf16Unit(second);
            if (unitA != unitB) {
                return unitA < unitB ? -1 : 1;
            }
            return first < second ? -1 : 1; // Two pairs with the same high surrogate.
        }
    }
    bool aDone = i == a.size();
    bool bDone = j == b.size();
    return aDone == bDone ? 0 : (aDone ? -1 : 1);
}

} // namespace Vantor
