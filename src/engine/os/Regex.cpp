/*
 * Compiles and runs regular expressions through PCRE2 over UTF-8 text, and reports matches both in
 * bytes and in UTF-16 units. The constructor builds one Compiled, which copies of a Regex share
 * and which stays unchanged from then on; each matching call makes its own match data.
 * Compiled::Search runs a single search and turns PCRE2's errors into exceptions, and MakeMatch
 * copies the outcome into a RegexMatch that no longer needs the text. Matches, Replace and Split
 * walk the text through ForEachMatch, which deals with empty matches and the limit on their
 * number. The static shorthands take their compiled patterns from a small table.
 */
#include "engine/os/Regex.h"

// Must come before the include: it makes the plain pcre2_ names stand for the library's 8-bit
// functions, which take UTF-8.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <unordered_map>

#include "engine/core/Format.h"
#include "engine/core/Text.h"

namespace Vantor {

namespace {

// PCRE2 returns a negative length for a code that it does not know or a message that does not fit;
// the bare number is given then.
std::string ErrorMessage(int code) {
    PCRE2_UCHAR buffer[256];
    int length = pcre2_get_error_message(code, buffer, sizeof buffer);
    if (length < 0) {
        return Format("error {}", code);
    }
    return std::string(reinterpret_cast<const char*>(buffer), static_cast<size_t>(length));
}

uint32_t CompileFlags(RegexOptions options) {
    // Both are set whatever the options. Without PCRE2_UTF, a dot would match one byte of a longer
    // character, and offsets could fall inside it.
    uint32_t flags = PCRE2_UTF | PCRE2_UCP;
    if (HasOption(options, RegexOptions::IgnoreCase)) {
        flags |= PCRE2_CASELESS;
    }
    if (HasOption(options, RegexOptions::Multiline)) {
        flags |= PCRE2_MULTILINE;
    }
    if (HasOption(options, RegexOptions::Singleline)) {
        flags |= PCRE2_DOTALL;
    }
    if (HasOption(options, RegexOptions::IgnorePatternWhitespace)) {
        flags |= PCRE2_EXTENDED;
    }
    if (HasOption(options, RegexOptions::ExplicitCapture)) {
        flags |= PCRE2_NO_AUTO_CAPTURE;
    }
    return flags;
}

// Steps over one character by skipping continuation bytes, whose top two bits are 10. For "é" (C3
// A9) at 0, the offset becomes 1, A9 is a continuation byte, and the result is 2. The caller makes
// sure that the offset lies before the end.
size_t NextCharacter(std::string_view text, size_t offset) {
    ++offset;
    while (offset < text.size() && (static_cast<uint8_t>(text[offset]) & 0xC0) == 0x80) {
        ++offset;
    }
    return offset;
}

// Lets a unique_ptr own the match data, so that it is freed even when a search or a visitor
// throws.
struct MatchDataDeleter {
    void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
};

/// UTF-16 positions of byte offsets, found by walking forward from the last one asked for:
/// matches come in order, so a whole search costs one pass over the text.
class Utf16Cursor {
public:
    explicit Utf16Cursor(std::string_view text) : m_Text(text) {}

    int64_t At(size_t offset) {
        // An offset behind the cursor is counted from the start, and the cursor stays where it is.
        // This can happen when a group captured in a lookahead has moved it past the start of the
        // next match.
        if (offset < m_Byte) {
            return Utf16Length(m_Text.substr(0, offset));
        }
        // Adds only the stretch since the last position. In "é😀x", At(2) gives 1, and At(6) then
        // adds the 2 units of the emoji and gives 3.
        m_Index += Utf16Length(m_Text.substr(m_Byte, offset - m_Byte));
        m_Byte = offset;
        return m_Index;
    }

private:
    std::string_view m_Text;
    size_t m_Byte = 0;
    int64_t m_Index = 0;
};

} // namespace

// Owns the PCRE2 code, which is freed with the last Regex that shares it. The code is null when
// compiling failed, which pcre2_code_free accepts. The names are null when the pattern has no
// named groups.
struct Regex::Compiled {
    pcre2_code* code = nullptr;
    std::string pattern;
    RegexOptions options = RegexOptions::None;
    size_t captures = 0;
    std::shared_ptr<const std::vector<std::pair<std::string, size_t>>> names;

    ~Compiled() { pcre2_code_free(code); }

    /// One search from `offset`; false when nothing matches. Fills `ovector` pairs.
    bool Search(std::string_view text, size_t offset, uint32_t flags,
                pcre2_match_data* data) const {
        int result = pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(),
                                 offset, flags, data, nullptr);
        // Zero would mean too few pairs for the groups, but the match data is made from this
        // pattern and has room for them all.
        if (result >= 0) {
            return true;
        }
        if (result == PCRE2_ERROR_NOMATCH) {
            return false;
        }
        // The codes are negative and run downwards, so ERR1 is the upper bound of the range and
        // ERR21 the lower.
        if (result <= PCRE2_ERROR_UTF8_ERR1 && result >= PCRE2_ERROR_UTF8_ERR21) {
            throw ArgumentError(Format("the text is not valid UTF-8 at byte {}: {}",
                                       pcre2_get_startchar(data), ErrorMessage(result)));
        }
        if (result == PCRE2_ERROR_BADOFFSET || result == PCRE2_ERROR_BADUTFOFFSET) {
            throw ArgumentError(
                Format("the start offset {} is not a character of the text", offset));
        }
        // Among what is left are PCRE2's own limits on matching, which a pattern that backtracks
        // heavily can reach.
        throw InvalidOperationError(
            Format("the regular expression '{}' gave up: {}", pattern, ErrorMessage(result)));
    }

    RegexMatch MakeMatch(std::string_view text, pcre2_match_data* data, Utf16Cursor& cursor) const {
        RegexMatch match;
        match.m_Names = names;
        const PCRE2_SIZE* pairs = pcre2_get_ovector_pointer(data);
        // Sized by the pattern and not by what matched, so each group number of the pattern is
        // valid in each match. A group that took no part keeps its defaults, with success false.
        match.m_Groups.resize(captures + 1);
        for (size_t i = 0; i <= captures; ++i) {
            RegexGroup& group = match.m_Groups[i];
            // Pairs are byte offsets, the end exclusive. For \d+ in "né 42", the whole match is
            // the pair 4 and 6: offset 4 and byteLength 2, but index 3, as "é" takes two bytes and
            // one UTF-16 unit.
            PCRE2_SIZE start = pairs[2 * i];
            PCRE2_SIZE end = pairs[2 * i + 1];
            if (start == PCRE2_UNSET || end < start) {
                continue;
            }
            group.success = true;
            group.offset = start;
            group.byteLength = end - start;
            group.value.assign(text.substr(start, end - start));
            group.index = cursor.At(start);
            group.length = Utf16Length(group.value);
        }
        return match;
    }
};

const RegexGroup& RegexMatch::Group(size_t number) const {
    if (number >= m_Groups.size()) {
        throw IndexError(
            Format("group {} does not exist; the match has {} groups", number, m_Groups.size()));
    }
    return m_Groups[number];
}

// Null means that the pattern has no such name. A named group that took no part still gives a
// pointer, with success false, so callers have to check both. The pointer is valid only as long as
// this match.
const RegexGroup* RegexMatch::Group(std::string_view name) const {
    if (!m_Names) {
        return nullptr;
    }
    for (const auto& [groupName, number] : *m_Names) {
        if (groupName == name) {
            return &m_Groups[number];
        }
    }
    return nullptr;
}

Regex::Regex(std::string_view pattern, RegexOptions options) {
    auto compiled = std::make_shared<Compiled>();
    compiled->pattern.assign(pattern);
    compiled->options = options;
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    compiled->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                                   CompileFlags(options), &error, &errorOffset, nullptr);
    if (!compiled->code) {
        // Kept within the pattern, so that substr cannot throw. The position counts UTF-16 units:
        // in "é(", byte 3 is position 2.
        size_t offset = std::min<size_t>(errorOffset, pattern.size());
        int64_t position = Utf16Length(pattern.substr(0, offset));
        throw RegexSyntaxError(Format("the regular expression '{}' is invalid at position {}: {}",
                                      pattern, position, ErrorMessage(error)),
                               offset, position);
    }
    // Compiling to machine code makes matching several times faster; without it, matching
    // still works.
    pcre2_jit_compile(compiled->code, PCRE2_JIT_COMPLETE);

    uint32_t captures = 0;
    pcre2_pattern_info(compiled->code, PCRE2_INFO_CAPTURECOUNT, &captures);
    compiled->captures = captures;

    uint32_t nameCount = 0;
    uint32_t entrySize = 0;
    PCRE2_SPTR table = nullptr;
    pcre2_pattern_info(compiled->code, PCRE2_INFO_NAMECOUNT, &nameCount);
    if (nameCount > 0) {
        pcre2_pattern_info(compiled->code, PCRE2_INFO_NAMEENTRYSIZE, &entrySize);
        pcre2_pattern_info(compiled->code, PCRE2_INFO_NAMETABLE, &table);
        auto names = std::make_shared<std::vector<std::pair<std::string, size_t>>>();
        for (uint32_t i = 0; i < nameCount; ++i) {
            // Entries have a fixed size: two bytes of group number, the high one first, then the
            // name with a zero at its end. Bytes 1 and 2 thus give group 258.
            PCRE2_SPTR entry = table + static_cast<size_t>(i) * entrySize;
            size_t number = (static_cast<size_t>(entry[0]) << 8) | entry[1];
            names->emplace_back(reinterpret_cast<const char*>(entry + 2), number);
        }
        compiled->names = std::move(names);
    }
    // Stored last, and as a pointer to const: a constructor that throws leaves nothing behind, and
    // copies can share the pattern without seeing it change.
    m_Compiled = std::move(compiled);
}

const std::string& Regex::Pattern() const noexcept {
    return m_Compiled->pattern;
}

RegexOptions Regex::Options() const noexcept {
    return m_Compiled->options;
}

size_t Regex::CaptureCount() const noexcept {
    return m_Compiled->captures;
}

bool Regex::IsMatch(std::string_view text, size_t startOffset) const {
    std::unique_ptr<pcre2_match_data, MatchDataDeleter> data(
        pcre2_match_data_create_from_pattern(m_Compiled->code, nullptr));
    return m_Compiled->Search(text, startOffset, 0, data.get());
}

std::optional<RegexMatch> Regex::Match(std::string_view text, size_t startOffset) const {
    std::unique_ptr<pcre2_match_data, MatchDataDeleter> data(
        pcre2_match_data_create_from_pattern(m_Compiled->code, nullptr));
    if (!m_Compiled->Search(text, startOffset, 0, data.get())) {
        return std::nullopt;
    }
    // The cursor starts at the beginning of the text even when the search did not, so index counts
    // from the start of the text and not from startOffset.
    Utf16Cursor cursor(text);
    return m_Compiled->MakeMatch(text, data.get(), cursor);
}

// Calls the visitor for each match in order; a negative count sets no limit, and zero visits
// nothing. For a* in "baa", it visits the empty match at 0, fails to find a non-empty one there,
// steps to 1, visits "aa", and last visits the empty match at 3.
template <class Visit>
void Regex::ForEachMatch(std::string_view text, int64_t count, Visit&& visit) const {
    std::unique_ptr<pcre2_match_data, MatchDataDeleter> data(
        pcre2_match_data_create_from_pattern(m_Compiled->code, nullptr));
    Utf16Cursor cursor(text);
    size_t offset = 0;
    uint32_t flags = 0;
    for (int64_t found = 0; count < 0 || found < count;) {
        if (!m_Compiled->Search(text, offset, flags, data.get())) {
            // With no flags set, the search covered the whole rest of the text, so there is
            // nothing more to find. With flags set, it only tried this one place, and the end of
            // the text is the only reason to stop.
            if (flags == 0 || offset >= text.size()) {
                return;
            }
            // No non-empty match where the empty one was: go on one character further.
            offset = NextCharacter(text, offset);
            flags = 0;
            continue;
        }
        const PCRE2_SIZE* pairs = pcre2_get_ovector_pointer(data.get());
        size_t start = pairs[0];
        size_t end = std::max(pairs[1], pairs[0]);
        visit(m_Compiled->MakeMatch(text, data.get(), cursor));
        ++found;
        // After an empty match, look first for a non-empty one at the same place.
        flags = end == start ? PCRE2_NOTEMPTY_ATSTART | PCRE2_ANCHORED : 0;
        // Going on from the end keeps matches from overlapping. The whole text is still passed to
        // each search, so lookbehind and \b see what comes before the offset.
        offset = end;
    }
}

std::vector<RegexMatch> Regex::Matches(std::string_view text) const {
    std::vector<RegexMatch> matches;
    ForEachMatch(text, -1, [&](RegexMatch match) { matches.push_back(std::move(match)); });
    return matches;
}

// Copies the replacement and fills in its references. Text that comes from a group is not scanned
// again, so a dollar sign inside a captured value stays as it is.
std::string Regex::Expand(const RegexMatch& match, std::string_view replacement) const {
    std::string out;
    auto group = [&](size_t number) {
        const RegexGroup& captured = match.Group(number);
        if (captured.success) {
            out += captured.value;
        }
    };
    for (size_t i = 0; i < replacement.size(); ++i) {
        char c = replacement[i];
        // A dollar sign at the very end has nothing to refer to and is copied like any other
        // character.
        if (c != '$' || i + 1 == replacement.size()) {
            out.push_back(c);
            continue;
        }
        char next = replacement[i + 1];
        if (next == '$') {
            out.push_back('$');
            ++i;
        } else if (next == '&') {
            group(0);
            ++i;
        } else if (next >= '0' && next <= '9') {
            // The longest run of digits that names a group.
            size_t number = 0;
            size_t used = 0;
            size_t value = 0;
            // Reads on while a longer number might still name a group, and remembers the last one
            // that did. With two captures GroupCount is 3, so "$12" accepts 1, rejects 12 and
            // stops: group 1 is written, then the digit 2. The bound on value also keeps it from
            // overflowing.
            for (size_t j = i + 1; j < replacement.size() && replacement[j] >= '0' &&
                                   replacement[j] <= '9' && value <= match.GroupCount();
                 ++j) {
                value = value * 10 + static_cast<size_t>(replacement[j] - '0');
                if (value < match.GroupCount()) {
                    number = value;
                    used = j - i;
                }
            }
            // Even the first digit names no group. Only the dollar sign is written here; the
            // digits follow as plain characters in the next rounds.
            if (used == 0) {
                out.push_back('$');
                continue;
            }
            group(number);
            // Ends on the last digit used, as the loop itself adds the final step.
            i += used;
        } else if (next == '{') {
            size_t close = replacement.find('}', i + 2);
            if (close == std::string_view::npos) {
                out.push_back('$');
                continue;
            }
            std::string_view name = replacement.substr(i + 2, close - i - 2);
            bool numeric = !name.empty() && name.find_first_not_of("0123456789") == name.npos;
            // At most nine digits always fit an unsigned long, so stoul cannot throw. A longer
            // number is tried as a name, finds none and is kept as written.
            if (numeric && name.size() < 10) {
                size_t number = std::stoul(std::string(name));
                if (number < match.GroupCount()) {
                    group(number);
                    i = close;
                    continue;
                }
            } else if (const RegexGroup* named = match.Group(name)) {
                if (named->success) {
                    out += named->value;
                }
                i = close;
                continue;
            }
            out.push_back('$'); // Not a group: kept as written.
        } else {
            out.push_back('$');
        }
    }
    return out;
}

std::string Regex::Replace(std::string_view text, std::string_view replacement,
                           int64_t count) const {
    return Replace(
        text, [&](const RegexMatch& match) { return Expand(match, replacement); }, count);
}

std::string Regex::Replace(std::string_view text,
                           const std::function<std::string(const RegexMatch&)>& evaluator,
                           int64_t count) const {
    std::string out;
    size_t copied = 0;
    // Here copied is the end of the last match in the text. For \d+ replaced by "#" in "a1b22",
    // this appends "a", "#", "b" and "#", and the tail after the loop is empty.
    ForEachMatch(text, count, [&](const RegexMatch& match) {
        out.append(text.substr(copied, match.Offset() - copied));
        out += evaluator(match);
        copied = match.Offset() + match.ByteLength();
    });
    out.append(text.substr(copied));
    return out;
}

std::vector<std::string> Regex::Split(std::string_view text, int64_t count) const {
    std::vector<std::string> pieces;
    // One piece is the whole text, so no search is needed. Zero and negative counts set no limit.
    if (count == 1) {
        pieces.emplace_back(text);
        return pieces;
    }
    size_t copied = 0;
    // A limit of n pieces allows n - 1 matches: "a,b,c" split at commas with 2 gives "a" and
    // "b,c". Captured groups come on top of that number.
    ForEachMatch(text, count > 1 ? count - 1 : -1, [&](const RegexMatch& match) {
        pieces.emplace_back(text.substr(copied, match.Offset() - copied));
        for (size_t i = 1; i < match.GroupCount(); ++i) {
            if (match.Group(i).success) {
                pieces.push_back(match.Group(i).value);
            }
        }
        copied = match.Offset() + match.ByteLength();
    });
    // Added even when empty, so the result has at least one piece, and a match at the end of the
    // text leaves an empty last one.
    pieces.emplace_back(text.substr(copied));
    return pieces;
}

std::string Regex::Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '\\':
        case '*':
        case '+':
        case '?':
        case '|':
        case '{':
        case '}':
        case '[':
        case ']':
        case '(':
        case ')':
        case '^':
        case '$':
        case '.':
        // The number sign and the blank matter only under IgnorePatternWhitespace, which would
        // otherwise drop them from the pattern. Tabs and line breaks below are written as escapes,
        // which that option leaves alone.
        case '#':
        case ' ':
            out.push_back('\\');
            out.push_back(c);
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\f':
            out += "\\f";
            break;
        default:
            // Bytes of characters beyond ASCII come here too and pass unchanged, since none of
            // them equals a character listed above.
            out.push_back(c);
        }
    }
    return out;
}

namespace {

/// Patterns used through the static shorthands, compiled once each. The table is emptied when
/// it grows large, so that patterns made from data cannot fill memory.
Regex Cached(std::string_view pattern, RegexOptions options) {
    static std::unordered_map<std::string, Regex> cache;
    // The options are part of the key, as the same pattern compiles differently under others: "a"
    // has the key "0:a", and "1:a" with IgnoreCase. The number holds no colon, so two pairs cannot
    // share a key.
    std::string key = Format("{}:{}", static_cast<uint32_t>(options), pattern);
    auto found = cache.find(key);
    if (found != cache.end()) {
        return found->second;
    }
    // Compiled before the table is touched, so a pattern that throws neither empties it nor leaves
    // an entry.
    Regex compiled(pattern, options);
    if (cache.size() >= 64) {
        cache.clear();
    }
    // The caller gets a copy that shares the compiled pattern, so a Regex in use outlives a later
    // clearing of the table.
    return cache.emplace(std::move(key), std::move(compiled)).first->second;
}

} // namespace

bool Regex::IsMatch(std::string_view text, std::string_view pattern, RegexOptions options) {
    return Cached(pattern, options).IsMatch(text);
}

std::string Regex::Replace(std::string_view text, std::string_view pattern,
                           std::string_view replacement, RegexOptions options) {
    return Cached(pattern, options).Replace(text, replacement);
}

} // namespace Vantor
