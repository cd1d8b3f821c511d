#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Error.h"

namespace Vantor {

enum class RegexOptions : uint32_t {
    None = 0,
    IgnoreCase = 1,
    /// `^` and `$` match at every line's start and end.
    Multiline = 2,
    /// `.` matches line breaks too.
    Singleline = 4,
    /// Blanks and `#` comments in the pattern are ignored.
    IgnorePatternWhitespace = 8,
    /// Only named groups capture; plain parentheses only group.
    ExplicitCapture = 16,
};

constexpr RegexOptions operator|(RegexOptions a, RegexOptions b) noexcept {
    return static_cast<RegexOptions>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasOption(RegexOptions options, RegexOptions option) noexcept {
    return (static_cast<uint32_t>(options) & static_cast<uint32_t>(option)) != 0;
}

/// A pattern that does not compile. It is an `ArgumentError`, and also tells where in the
/// pattern the fault lies.
class RegexSyntaxError : public ArgumentError {
public:
    RegexSyntaxError(std::string message, size_t offset, int64_t position)
        : ArgumentError(std::move(message))
        , m_Offset(offset)
        , m_Position(position) {}

    /// In bytes of the pattern's UTF-8.
    size_t Offset() const noexcept { return m_Offset; }
    /// In UTF-16 units, as scripts count.
    int64_t Position() const noexcept { return m_Position; }

private:
    size_t m_Offset;
    int64_t m_Position;
};

/// One capture of a match. Offsets are in bytes of the subject; `index` and `length` count
/// UTF-16 units, as scripts see them.
struct RegexGroup {
    bool success = false;
    size_t offset = 0;
    size_t byteLength = 0;
    int64_t index = 0;
    int64_t length = 0;
    std::string value;
};

/// A successful match: group 0 is the whole match, then the pattern's groups in order.
class RegexMatch {
public:
    const RegexGroup& Whole() const noexcept { return m_Groups.front(); }
    const std::string& Value() const noexcept { return Whole().value; }
    size_t Offset() const noexcept { return Whole().offset; }
    size_t ByteLength() const noexcept { return Whole().byteLength; }
    int64_t Index() const noexcept { return Whole().index; }
    int64_t Length() const noexcept { return Whole().length; }

    /// The number of groups, the whole match included.
    size_t GroupCount() const noexcept { return m_Groups.size(); }
    /// `IndexError` beyond the pattern's groups.
    const RegexGroup& Group(size_t number) const;
    /// A named group; null when the pattern has no group of that name.
    const RegexGroup* Group(std::string_view name) const;

private:
    friend class Regex;
    std::vector<RegexGroup> m_Groups;
    std::shared_ptr<const std::vector<std::pair<std::string, size_t>>> m_Names;
};

/// A compiled regular expression in Perl's syntax over UTF-8 text, with Unicode properties:
/// `\w`, `\d`, `\s`, `\b` and case-insensitive matching know every script, not only ASCII.
/// Copies share the compiled pattern. Subjects must be valid UTF-8 (`ArgumentError` otherwise);
/// a match that would take unreasonably long is an `InvalidOperationError`.
class Regex {
public:
    /// `RegexSyntaxError` for a pattern that does not compile.
    explicit Regex(std::string_view pattern, RegexOptions options = RegexOptions::None);

    const std::string& Pattern() const noexcept;
    RegexOptions Options() const noexcept;
    /// The number of capturing groups, not counting the whole match.
    size_t CaptureCount() const noexcept;

    /// Searches from byte `startOffset`, which must lie on a character boundary.
    bool IsMatch(std::string_view text, size_t startOffset = 0) const;
    std::optional<RegexMatch> Match(std::string_view text, size_t startOffset = 0) const;
    /// Every match that does not overlap the one before, in order. An empty match is followed
    /// by a search one character further on.
    std::vector<RegexMatch> Matches(std::string_view text) const;

    /// Replaces the first `count` matches (all with -1). In `replacement`, `$1` or `${1}` is a
    /// group, `${name}` a named group, `$&` and `$0` the whole match and `$$` a dollar sign; a
    /// group that did not take part gives nothing, and a reference to a group that does not
    /// exist is kept as it is written.
    std::string Replace(std::string_view text, std::string_view replacement,
                        int64_t count = -1) const;
    std::string Replace(std::string_view text,
                        const std::function<std::string(const RegexMatch&)>& evaluator,
                        int64_t count = -1) const;

    /// The pieces between matches, with the text of any groups that took part in each match
    /// placed after the piece before it. At most `count` pieces when `count` is positive: the
    /// last holds the rest of the text.
    std::vector<std::string> Split(std::string_view text, int64_t count = -1) const;

    /// The text with every character that has a meaning in a pattern escaped.
    static std::string Escape(std::string_view text);

    /// Shorthands that compile the pattern once and keep it for later calls.
    static bool IsMatch(std::string_view text, std::string_view pattern,
                        RegexOptions options = RegexOptions::None);
    static std::string Replace(std::string_view text, std::string_view pattern,
                               std::string_view replacement,
                               RegexOptions options = RegexOptions::None);

private:
    struct Compiled;
    template <class Visit>
    void ForEachMatch(std::string_view text, int64_t count, Visit&& visit) const;
    std::string Expand(const RegexMatch& match, std::string_view replacement) const;

    std::shared_ptr<const Compiled> m_Compiled;
};

} // namespace Vantor
