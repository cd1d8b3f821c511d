#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace Vantor {

/// What one UTF-16 unit of a markup is to layout.
enum class TextUnitKind : uint8_t {
    Glyph,     ///< A character to draw (the first unit of a surrogate pair).
    Trail,     ///< The second unit of a surrogate pair: drawn with the first.
    Tag,       ///< Part of a rich tag: no glyph, no advance.
    Quad,      ///< The first unit of a quad tag: a solid box of the quad's size.
    LineBreak, ///< A line feed.
    Control,   ///< A carriage return or another control: no glyph, no advance.
};

/// The markup of a text split into units with their tag state. Tags are the interface's rich
/// text: `<b>`, `<i>`, `<color=#rrggbb[aa]>` or a colour name, `<size=n>`, `<material=n>` (kept
/// for content that carries it; it changes nothing here) and `<quad size=h width=w height=h/>`.
/// A closing tag counts only when its kind is open; anything else is shown as written.
struct RichTextRuns {
    static constexpr uint8_t kBold = 1;
    static constexpr uint8_t kItalic = 2;

    struct Quad {
        int unit = 0;
        float width = 0.0f;
        float height = 0.0f;
    };

    std::vector<TextUnitKind> kind;
    std::vector<uint8_t> style;   ///< kBold | kItalic.
    std::vector<float> size;      ///< From a size tag, in layout units; 0 for the text's size.
    std::vector<uint8_t> colored; ///< Whether a colour tag sets `color`.
    std::vector<Color32> color;
    std::vector<Quad> quads;

    /// Splits `units`; with `rich` false every unit is shown as written.
    void Parse(std::u16string_view units, bool rich);
    /// The quad whose first unit is `unit`; null when none.
    const Quad* QuadAt(int unit) const;

private:
    size_t ParseTag(std::u16string_view units, size_t at);

    std::string m_Tag;
    std::vector<Color32> m_Colors;
    std::vector<float> m_Sizes;
    int m_Bold = 0;
    int m_Italic = 0;
    int m_Material = 0;
};

} // namespace Vantor
