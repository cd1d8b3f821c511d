#pragma once

// The one place for text. Text is UTF-8 in std::string. Wherever an index or a length is
// observable (by scripts, in content, in the interface) it counts UTF-16 code units, through the
// Utf16 functions below. Every decoder here reads ill-formed UTF-8 the same way: each maximal
// ill-formed subpart becomes one U+FFFD, so a length, an index and a conversion always agree, and
// nothing here produces ill-formed UTF-8 from well-formed input. Comparison and search are
// ordinal (by code units); case mapping is invariant and ignores the locale.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// UTF-8 and UTF-16.

/// Decodes the code point at offset and moves offset past it. An ill-formed subpart gives
/// U+FFFD. offset must be below text.size().
char32_t DecodeUtf8(std::string_view text, size_t& offset) noexcept;
/// Appends the code point; a surrogate or a value above U+10FFFF appends U+FFFD instead.
void AppendUtf8(std::string& out, char32_t codePoint);
bool IsValidUtf8(std::string_view text) noexcept;
/// The text with each ill-formed subpart replaced by U+FFFD.
std::string MakeValidUtf8(std::string_view text);

/// The number of UTF-16 code units the text takes.
int64_t Utf16Length(std::string_view text) noexcept;
std::u16string ToUtf16(std::string_view text);
/// Lone surrogates become U+FFFD.
std::string ToUtf8(std::u16string_view text);
/// The byte offset where the code point holding UTF-16 index `index` starts, clamped to the
/// text's ends.
size_t Utf16IndexToByteOffset(std::string_view text, int64_t index) noexcept;
/// The UTF-16 index of the code point that holds byte `offset` (clamped to the end).
int64_t ByteOffsetToUtf16Index(std::string_view text, size_t offset) noexcept;
/// `length` UTF-16 units from `start`. A cut through a surrogate pair leaves U+FFFD for the
/// severed half, so the result is valid UTF-8 of exactly `length` units. A range outside the
/// text raises `IndexError`.
std::string Utf16Substring(std::string_view text, int64_t start, int64_t length);
std::string Utf16Substring(std::string_view text, int64_t start);
/// The UTF-16 index of the first occurrence of value at or after startIndex, or -1. An empty
/// value is found at startIndex. A startIndex outside 0..length raises `IndexError`.
int64_t Utf16IndexOf(std::string_view text, std::string_view value, int64_t startIndex = 0);
/// The UTF-16 index of the last occurrence of value, or -1.
int64_t Utf16LastIndexOf(std::string_view text, std::string_view value);

// Splitting and joining.

enum class SplitOptions : uint8_t {
    None = 0,
    /// Leaves out empty pieces (after trimming, when both are given).
    RemoveEmptyEntries = 1,
    /// Trims white space from each piece.
    TrimEntries = 2,
};

constexpr SplitOptions operator|(SplitOptions a, SplitOptions b) noexcept {
    return static_cast<SplitOptions>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}

/// Splits at each separator, keeping empty pieces unless asked not to. At most `count` pieces are
/// made; the last holds the rest of the text, separators and all. An empty separator never
/// matches.
std::vector<std::string> Split(std::string_view text, char32_t separator,
                               SplitOptions options = SplitOptions::None, size_t count = SIZE_MAX);
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               SplitOptions options = SplitOptions::None, size_t count = SIZE_MAX);
/// Splits at any of the separators; where several match at one place, the first listed wins.
std::vector<std::string> Split(std::string_view text, std::span<const std::string_view> separators,
                               SplitOptions options = SplitOptions::None, size_t count = SIZE_MAX);
std::vector<std::string> Split(std::string_view text,
                               std::initializer_list<std::string_view> separators,
                               SplitOptions options = SplitOptions::None, size_t count = SIZE_MAX);

std::string Join(std::string_view separator, std::span<const std::string> parts);
std::string Join(std::string_view separator, std::span<const std::string_view> parts);
std::string Join(std::string_view separator, std::initializer_list<std::string_view> parts);

// Trimming: white space is Unicode's White_Space; a set is given as the UTF-8 text of its code
// points.

bool IsWhiteSpace(char32_t codePoint) noexcept;
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);
std::string Trim(std::string_view text, std::string_view trimChars);
std::string TrimStart(std::string_view text, std::string_view trimChars);
std::string TrimEnd(std::string_view text, std::string_view trimChars);

// Ordinal search and replace. Offsets here are bytes; `npos` is absent.

constexpr bool StartsWith(std::string_view text, std::string_view value) noexcept {
    return text.starts_with(value);
}
constexpr bool EndsWith(std::string_view text, std::string_view value) noexcept {
    return text.ends_with(value);
}
constexpr bool Contains(std::string_view text, std::string_view value) noexcept {
    return text.find(value) != std::string_view::npos;
}
constexpr size_t IndexOf(std::string_view text, std::string_view value, size_t start = 0) noexcept {
    return text.find(value, start);
}
constexpr size_t LastIndexOf(std::string_view text, std::string_view value) noexcept {
    return text.rfind(value);
}
/// Every occurrence of oldValue replaced, left to right; an empty oldValue raises
/// `ArgumentError`.
std::string Replace(std::string_view text, std::string_view oldValue, std::string_view newValue);

// Case, invariant and over all of Unicode: each code point maps to its simple (one to one) case
// partner, so "ß" stays and the dotted and dotless i of Turkish are not special.

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
char32_t ToLower(char32_t codePoint) noexcept;
char32_t ToUpper(char32_t codePoint) noexcept;
/// Equal after case folding, code point by code point.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) noexcept;
/// Negative, zero or positive as a sorts before, with or after b by UTF-16 code units, so that
/// sorting agrees with the indices scripts see.
int CompareOrdinal(std::string_view a, std::string_view b) noexcept;

} // namespace Vantor
