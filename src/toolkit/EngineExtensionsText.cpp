/*
 * Tests strings, converts them to numbers and vectors, and wraps them in rich-text, quote or
 * bracket marks. The pattern checks share one matcher, which keeps its compiled patterns in a
 * locked table. The bool and number conversions trim the text first and hand back the caller's
 * default when it is absent or does not parse. Those for float and double also drop group commas
 * before they parse. Apart from the compiled patterns, nothing is remembered between calls.
 */
#include "toolkit/EngineExtensions.h"

#include <mutex>

#include <unicode/uchar.h>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Text.h"
#include "engine/os/Application.h"
#include "engine/os/Regex.h"

namespace Vantor::QKToolKit::Utilities {

namespace {

// Each distinct pattern is compiled on first use and then kept for later calls. Absent or empty
// text fails before any pattern is looked up, so the checks built on this never accept an empty
// string.
bool WholeMatch(const std::optional<std::string>& text, std::string_view pattern) {
    if (!text || text->empty()) {
        return false;
    }
    static std::mutex lock;
    // Held through the lookup, the insertion and the match, so no other thread can add to the
    // table while regex points into it.
    std::lock_guard guard(lock);
    static OrderedMap<std::string, Regex> compiled;
    Regex* regex = compiled.Find(std::string(pattern));
    if (regex == nullptr) {
        regex = &compiled.Set(std::string(pattern), Regex(pattern));
    }
    try {
        return regex->IsMatch(MakeValidUtf8(*text));
    } catch (const InvalidOperationError&) {
        // The match limit: a pattern that backtracks without end does not match.
        return false;
    }
}

/// The text with "," removed where it separates digits of the integer part; absent when a ","
/// stands anywhere else.
std::optional<std::string> WithoutGroupSeparators(std::string_view text) {
    std::string out;
    bool inInteger = true;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '.' || c == 'e' || c == 'E') {
            inInteger = false;
        }
        // In "1,234.5" the comma stands between digits and is dropped, giving "1234.5". In "1.5,0"
        // the point has already ended the integer part, so the whole text is refused. Neighbours
        // are read from the input, not from out, so "1,,2" is refused too. Group size is not
        // checked: "1,2" gives "12".
        if (c == ',') {
            bool between = inInteger && i > 0 && i + 1 < text.size() &&
                           std::isdigit(static_cast<unsigned char>(text[i - 1])) &&
                           std::isdigit(static_cast<unsigned char>(text[i + 1]));
            if (!between) {
                return std::nullopt;
            }
            continue;
        }
        out += c;
    }
    return out;
}

// The caller must keep parts at 3 or below, the size of values. A piece that is missing or does
// not parse counts as 0, and pieces beyond parts are ignored: "(1, x)" with three parts gives (1,
// 0, 0).
Vector3 LenientVector(std::string_view text, int parts) {
    std::string trimmed = Trim(text, "()");
    std::vector<std::string> pieces = Split(trimmed, U',');
    float values[3] = {0, 0, 0};
    for (int i = 0; i < parts && size_t(i) < pieces.size(); ++i) {
        values[i] = TryParseFloat(Trim(pieces[size_t(i)])).value_or(0.0f);
    }
    return Vector3(values[0], values[1], values[2]);
}

} // namespace

bool EngineExtensions::IsNullOrWhiteSpace(const std::optional<std::string>& text) {
    return !text || Trim(*text).empty();
}

bool EngineExtensions::IsIP(const std::optional<std::string>& text) {
    return WholeMatch(text, RegularExp::IP);
}
bool EngineExtensions::IsMail(const std::optional<std::string>& text) {
    return WholeMatch(text, RegularExp::MAIL);
}
bool EngineExtensions::IsUrl(const std::optional<std::string>& text) {
    return WholeMatch(text, RegularExp::URL);
}
bool EngineExtensions::IsFloat(const std::optional<std::string>& text) {
    return WholeMatch(text, RegularExp::FLOAT);
}
bool EngineExtensions::IsInteger(const std::optional<std::string>& text) {
    return WholeMatch(text, RegularExp::INTEGER);
}

bool EngineExtensions::IsNumeric(std::string_view text) {
    std::string trimmed = Trim(text);
    bool first = true;
    bool point = false;
    for (size_t offset = 0; offset < trimmed.size();) {
        // DecodeUtf8 moves offset past the character it reads; the loop has no other step forward.
        char32_t c = DecodeUtf8(trimmed, offset);
        // Going by Unicode category admits more than 0 to 9: Roman numeral characters and
        // single-character fractions count as well.
        int8_t type = u_charType(UChar32(c));
        bool number =
            type == U_DECIMAL_DIGIT_NUMBER || type == U_LETTER_NUMBER || type == U_OTHER_NUMBER;
        if (!number) {
            // A sign is accepted only as the first character, and one point only after it. So
            // "-1.5" passes, while "1.2.3" fails at its second point and ".5" at its first
            // character.
            if (first && (c == U'+' || c == U'-')) {
                // A sign may lead.
            } else if (!first && c == U'.' && !point) {
                point = true;
            } else {
                return false;
            }
        }
        first = false;
    }
    return true;
}

std::optional<std::string>
EngineExtensions::StripRichTextTag(const std::optional<std::string>& text) {
    if (!text || text->empty()) {
        return text;
    }
    // Built once, on the first call that has text to strip, and reused afterwards.
    static const Regex tag(RegularExp::RICH_TEXT_TAG);
    return tag.Replace(MakeValidUtf8(*text), "");
}

// Cuts out the first stretch from begin to the next end, with or without the two marks. For
// "a<b>c</b>" with marks "<b>" and "</b>", s is 1 and e is 5: exceptTags gives "c", otherwise the
// result is "<b>c</b>". A missing mark gives an empty string, as does an empty stretch without its
// marks.
std::string EngineExtensions::Block(std::string_view text, std::string_view begin,
                                    std::string_view end, bool exceptTags) {
    size_t s = text.find(begin);
    if (s == std::string_view::npos) {
        return {};
    }
    // Searching from behind the opening mark lets begin and end be the same text; otherwise the
    // opening mark would be found as its own end.
    size_t e = text.find(end, s + begin.size());
    if (e == std::string_view::npos) {
        return {};
    }
    if (exceptTags) {
        return std::string(text.substr(s + begin.size(), e - s - begin.size()));
    }
    return std::string(text.substr(s, e + end.size() - s));
}

std::string
EngineExtensions::AppendQueryParameter(std::string_view url,
                                       const OrderedMap<std::string, std::string>& query) {
    std::string out(url);
    out += '?';
    bool first = true;
    for (const auto& [key, value] : query) {
        // Puts "&" between pairs only: a=1 and b=2 become "?a=1&b=2", in the map's own order.
        if (!first) {
            out += '&';
        }
        first = false;
        out += key + "=" + value;
    }
    return out;
}

std::string EngineExtensions::WithColor(std::string_view text, const Color& color) {
    auto channel = [](float value) {
        // The clamp keeps each channel at two hexadecimal digits: a value of 1.2 would give 306,
        // which needs three, and is held at 255.
        return Mathf::Clamp(Mathf::RoundToInt(value * 255.0f), 0, 255);
    };
    return Format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", channel(color.r), channel(color.g),
                  channel(color.b), channel(color.a), text);
}

std::string EngineExtensions::WithSize(std::string_view text, float size) {
    return Format("<size={}>{}</size>", Vantor::ToString(size, "G7"), text);
}

std::string EngineExtensions::WithQuotationMark(const std::optional<std::string>& text,
                                                std::string_view defaultValue) {
    if (!text || text->empty()) {
        return std::string(defaultValue);
    }
    // Quotes already around the text are trimmed first, so quoted and unquoted input give the same
    // result.
    return "\"" + Trim(*text, "\"") + "\"";
}

std::string EngineExtensions::WithSquareBracket(const std::optional<std::string>& text,
                                                std::string_view defaultValue) {
    if (!text || text->empty()) {
        return std::string(defaultValue);
    }
    return "[" + TrimEnd(TrimStart(*text, "["), "]") + "]";
}

std::string EngineExtensions::AsLuaTableKey(const std::optional<std::string>& text,
                                            std::string_view defaultValue) {
    if (!text || text->empty()) {
        return std::string(defaultValue);
    }
    // The quotes go on first and the brackets around them, so hp becomes ["hp"]. The default for
    // absent or empty text is returned bare, without either.
    return WithSquareBracket(WithQuotationMark(text, defaultValue), defaultValue);
}

// Finds matches that do not overlap, as UTF-16 positions: "aa" in "aaaa" from 0 gives 0 and 2. An
// absent result means there was nothing to search or to search for; an empty list means no match.
std::optional<std::vector<int64_t>>
EngineExtensions::IndexOfAll(const std::optional<std::string>& text,
                             const std::optional<std::string>& value, int64_t startIndex,
                             StringComparison mode) {
    if (!text || text->empty() || !value || value->empty()) {
        return std::nullopt;
    }
    std::vector<int64_t> positions;
    int64_t length = Utf16Length(*text);
    // The first search checks the start index, which may be bad.
    for (int64_t at = startIndex;;) {
        StringMatch match = FindString(*text, *value, at, mode);
        if (match.index < 0) {
            break;
        }
        positions.push_back(match.index);
        // Steps by the length matched in the text, which need not equal the length of value. The
        // minimum of 1 keeps a zero-length match from being found again at the same place without
        // end.
        at = match.index + std::max<int64_t>(match.length, 1);
        if (at > length) {
            break;
        }
    }
    return positions;
}

// Looks at single UTF-16 units, so characters stored as surrogate pairs lie outside the range and
// do not count.
bool EngineExtensions::ContainsChinese(std::string_view text) {
    for (char16_t unit : ToUtf16(text)) {
        if (unit >= 0x4E00 && unit <= 0x9FBB) {
            return true;
        }
    }
    return false;
}

void EngineExtensions::Print(const std::optional<std::string>& text, std::optional<Color> color) {
    if (!text || text->empty()) {
        return;
    }
    // Batch mode logs the bare text, without colour tags around it. Elsewhere a missing colour
    // means opaque green.
    if (Application::isBatchMode()) {
        Log::Info(*text);
    } else {
        Log::Info(WithColor(*text, color.value_or(Color(0, 1, 0, 1))));
    }
}

bool EngineExtensions::ToBool(const std::optional<std::string>& text, bool defaultValue) {
    return text ? TryParseBool(Trim(*text)).value_or(defaultValue) : defaultValue;
}

int32_t EngineExtensions::ToInt(const std::optional<std::string>& text, int32_t defaultValue) {
    return text ? TryParseInt32(Trim(*text)).value_or(defaultValue) : defaultValue;
}

uint32_t EngineExtensions::ToUInt(const std::optional<std::string>& text, uint32_t defaultValue) {
    if (!text) {
        return defaultValue;
    }
    // Parsing in 64 bits lets the range be checked before narrowing: 4294967295 is kept, while
    // 4294967296 and -1 give the default instead of wrapping round.
    std::optional<int64_t> value = TryParseInt64(Trim(*text));
    return value && *value >= 0 && *value <= int64_t(UINT32_MAX) ? uint32_t(*value) : defaultValue;
}

int64_t EngineExtensions::ToLong(const std::optional<std::string>& text, int64_t defaultValue) {
    return text ? TryParseInt64(Trim(*text)).value_or(defaultValue) : defaultValue;
}

float EngineExtensions::ToFloat(const std::optional<std::string>& text, float defaultValue) {
    if (!text) {
        return defaultValue;
    }
    // A misplaced comma makes plain absent, so "1,,2" gives the default and never reaches the
    // parser.
    std::optional<std::string> plain = WithoutGroupSeparators(Trim(*text));
    return plain ? TryParseFloat(*plain).value_or(defaultValue) : defaultValue;
}

double EngineExtensions::ToDouble(const std::optional<std::string>& text, double defaultValue) {
    if (!text) {
        return defaultValue;
    }
    std::optional<std::string> plain = WithoutGroupSeparators(Trim(*text));
    return plain ? TryParseDouble(*plain).value_or(defaultValue) : defaultValue;
}

// The result is a Vector3 whose z stays 0; a third number in the text is ignored.
Vector3 EngineExtensions::ToVector2(std::string_view text) {
    return LenientVector(text, 2);
}

Vector3 EngineExtensions::ToVector3(std::string_view text) {
    return LenientVector(text, 3);
}

} // namespace Vantor::QKToolKit::Utilities
