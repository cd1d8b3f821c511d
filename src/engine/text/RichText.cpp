/*
 * Turns UTF-16 text into parallel arrays with one entry per unit, so that index i in any of them
 * describes unit i of the text. `Parse` walks left to right and, in rich mode, offers each '<' it
 * reaches to `ParseTag`, which either consumes a whole tag and updates the open bold, italic, size
 * and colour state, or returns 0 and leaves the '<' as ordinary text. Units that follow take
 * whatever state is then open. Quads are recorded in text order, which the binary search of
 * `QuadAt` depends on.
 */
#include "engine/text/RichText.h"

#include <algorithm>

#include "engine/core/Number.h"

namespace Vantor {

namespace {

constexpr size_t kLongestTag = 256;

bool IsHighSurrogate(char16_t unit) noexcept {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit) noexcept {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Strips one matching pair of quotes; the size check keeps a lone quote mark from counting as its
// own pair. The result views the caller's characters.
std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

bool ParseNumber(std::string_view text, float& out) {
    auto value = TryParseFloat(Unquote(text));
    // Written as a negated `>=` so that NaN is refused too. `out` is left untouched on failure.
    if (!value || !(*value >= 0.0f) || *value > 100000.0f) {
        return false;
    }
    out = *value;
    return true;
}

} // namespace

void RichTextRuns::Parse(std::u16string_view units, bool rich) {
    size_t count = units.size();
    kind.assign(count, TextUnitKind::Glyph);
    style.assign(count, 0);
    size.assign(count, 0.0f);
    colored.assign(count, 0);
    color.assign(count, Color32{});
    quads.clear();
    m_Colors.clear();
    m_Sizes.clear();
    // State is reset with the arrays, so a tag left open in one text does not carry over into the
    // next.
    m_Bold = m_Italic = m_Material = 0;

    for (size_t i = 0; i < count;) {
        if (rich && units[i] == u'<') {
            size_t quadsBefore = quads.size();
            size_t length = ParseTag(units, i);
            if (length > 0) {
                // A tag's own units get the state that holds after it: in "a<b>c</b>" units 1 to 4
                // are bold and 5 to 8 are not.
                for (size_t k = i; k < i + length; ++k) {
                    kind[k] = TextUnitKind::Tag;
                    style[k] = static_cast<uint8_t>((m_Bold > 0 ? kBold : 0) |
                                                    (m_Italic > 0 ? kItalic : 0));
                    size[k] = m_Sizes.empty() ? 0.0f : m_Sizes.back();
                    colored[k] = m_Colors.empty() ? 0 : 1;
                    color[k] = m_Colors.empty() ? Color32{} : m_Colors.back();
                }
                if (quads.size() > quadsBefore) {
                    // Only the first unit of a quad tag stands for the quad; the rest stay `Tag`.
                    kind[i] = TextUnitKind::Quad;
                }
                i += length;
                continue;
            }
        }
        char16_t unit = units[i];
        TextUnitKind unitKind = TextUnitKind::Glyph;
        if (unit == u'\n') {
            unitKind = TextUnitKind::LineBreak;
        } else if (unit < 0x20 || unit == 0x7F) {
            unitKind = TextUnitKind::Control;
        } else if (IsLowSurrogate(unit) && i > 0 && IsHighSurrogate(units[i - 1]) &&
                   kind[i - 1] == TextUnitKind::Glyph) {
            // The second half of a pair, as in D83D DE00; a low surrogate with no high one before
            // it stays a `Glyph`.
            unitKind = TextUnitKind::Trail;
        }
        kind[i] = unitKind;
        style[i] = static_cast<uint8_t>((m_Bold > 0 ? kBold : 0) | (m_Italic > 0 ? kItalic : 0));
        // Size 0 means that no size tag is open. Colour needs its own flag, since any `Color32`
        // could be a real choice.
        size[i] = m_Sizes.empty() ? 0.0f : m_Sizes.back();
        colored[i] = m_Colors.empty() ? 0 : 1;
        color[i] = m_Colors.empty() ? Color32{} : m_Colors.back();
        ++i;
    }
}

// The pointer goes into `quads`, so the next `Parse` invalidates it.
const RichTextRuns::Quad* RichTextRuns::QuadAt(int unit) const {
    auto found = std::lower_bound(quads.begin(), quads.end(), unit,
                                  [](const Quad& q, int u) { return q.unit < u; });
    return found != quads.end() && found->unit == unit ? &*found : nullptr;
}

// Returns the units consumed, brackets included ("<b>" gives 3), or 0 with the open state and
// `quads` unchanged.
size_t RichTextRuns::ParseTag(std::u16string_view units, size_t at) {
    // Tags are ASCII; copy one into a narrow buffer to read it.
    m_Tag.clear();
    size_t end = at + 1;
    for (; end < units.size() && end - at < kLongestTag; ++end) {
        char16_t unit = units[end];
        if (unit == u'>') {
            break;
        }
        // Stopping at a second '<' lets "<<b>" show the first one and still open bold at the
        // second.
        if (unit == u'<' || unit >= 0x80) {
            return 0;
        }
        m_Tag.push_back(static_cast<char>(unit));
    }
    // The scan may also have ended at the end of the text or at the length limit.
    if (end >= units.size() || units[end] != u'>') {
        return 0;
    }
    size_t length = end - at + 1;
    std::string_view tag = m_Tag;

    if (tag.starts_with('/')) {
        std::string_view name = tag.substr(1);
        // Closing with nothing open returns 0, so the tag shows as text. Each kind is tracked
        // apart, so "<b><i></b>" leaves italic on.
        auto close = [&](auto& stack) {
            if (stack.empty()) {
                return size_t{0};
            }
            stack.pop_back();
            return length;
        };
        // Depths are counted, so "<b><b>x</b>" is still bold afterwards.
        auto closeCount = [&](int& depth) {
            if (depth <= 0) {
                return size_t{0};
            }
            --depth;
            return length;
        };
        if (name == "b") {
            return closeCount(m_Bold);
        }
        if (name == "i") {
            return closeCount(m_Italic);
        }
        if (name == "color") {
            return close(m_Colors);
        }
        if (name == "size") {
            return close(m_Sizes);
        }
        if (name == "material") {
            return closeCount(m_Material);
        }
        return 0;
    }
    if (tag == "b") {
        ++m_Bold;
        return length;
    }
    if (tag == "i") {
        ++m_Italic;
        return length;
    }
    if (tag.starts_with("color=")) {
        auto value = ColorUtility::TryParseHtmlString(Unquote(tag.substr(6)));
        // Nothing is pushed for a refused colour, so a later "</color>" closes an enclosing one,
        // if any.
        if (!value) {
            return 0;
        }
        m_Colors.push_back(Color32(*value));
        return length;
    }
    if (tag.starts_with("size=")) {
        float value = 0.0f;
        if (!ParseNumber(tag.substr(5), value)) {
            return 0;
        }
        m_Sizes.push_back(value);
        return length;
    }
    if (tag.starts_with("material=")) {
        // Material ranges belong to the interface kit's effects; here they are only consumed.
        ++m_Material;
        return length;
    }
    if (tag.starts_with("quad") && tag.ends_with('/') && (tag.size() == 5 || tag[4] == ' ')) {
        float quadSize = 0.0f, width = 0.0f, height = 0.0f;
        // Drops "quad" and the final slash, leaving only the attributes.
        std::string_view rest = tag.substr(4, tag.size() - 5);
        while (!rest.empty()) {
            size_t start = rest.find_first_not_of(' ');
            if (start == std::string_view::npos) {
                break;
            }
            rest = rest.substr(start);
            size_t stop = rest.find(' ');
            std::string_view item = rest.substr(0, stop);
            rest = stop == std::string_view::npos ? std::string_view{} : rest.substr(stop);
            size_t equals = item.find('=');
            // Items without '=', with a bad number or with an unknown key are skipped without
            // refusing the tag; a repeated key takes its last value.
            if (equals == std::string_view::npos) {
                continue;
            }
            std::string_view key = item.substr(0, equals);
            float value = 0.0f;
            if (!ParseNumber(item.substr(equals + 1), value)) {
                continue;
            }
            if (key == "size") {
                quadSize = value;
            } else if (key == "width") {
                width = value;
            } else if (key == "height") {
                height = value;
            }
        }
        // For example, size=20 width=2 height=1 gives a quad 40 wide and 20 high; without a size
        // both are 0.
        Quad quad;
        quad.unit = static_cast<int>(at);
        quad.height = quadSize;
        // The width and height attributes give the quad's shape; its size, its height.
        quad.width = width > 0.0f && height > 0.0f ? quadSize * width / height : quadSize;
        quads.push_back(quad);
        return length;
    }
    return 0;
}

} // namespace Vantor
