#pragma once

#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

namespace Vantor {

template <class T>
class TypeBuilder;

/// How glyphs are drawn. The values are fixed: stored texts use them.
enum class FontStyle {
    Normal = 0,
    Bold = 1,
    Italic = 2,
    BoldAndItalic = 3,
    /// Each glyph with a dark rim around it.
    Outline = 4,
};

/// Where content sits in its box, text or a layout's children: three rows of three.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

/// What a line longer than the box does.
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
/// What lines below the box do: dropped, or kept.
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

/// One vertex of an interface mesh: what text layout gives and what the canvas draws.
struct UIVertex {
    static void Describe(TypeBuilder<UIVertex>& type);

    Vector3 position;
    Vector3 normal{0.0f, 0.0f, -1.0f};
    Vector4 tangent{1.0f, 0.0f, 0.0f, -1.0f};
    Color32 color{255, 255, 255, 255};
    Vector4 uv0;
    Vector4 uv1;
    Vector4 uv2;
    Vector4 uv3;

    /// A white vertex at the origin.
    static UIVertex simpleVert() { return UIVertex(); }
    bool operator==(const UIVertex&) const = default;
};

/// Where a laid-out character sits: the pen position at its left, on its line's top, and how far
/// it moves the pen.
struct UICharInfo {
    Vector2 cursorPos;
    float charWidth = 0.0f;

    bool operator==(const UICharInfo&) const = default;
};

/// One laid-out line.
struct UILineInfo {
    /// The UTF-16 index of its first character in the markup.
    int startCharIdx = 0;
    /// Its height, line spacing included.
    int height = 0;
    /// Its top edge.
    float topY = 0.0f;
    /// The space above its glyphs that line spacing added.
    float leading = 0.0f;

    bool operator==(const UILineInfo&) const = default;
};

/// The metrics of one glyph at one size and style, in pixels.
struct CharacterInfo {
    int index = 0; ///< The code point.
    int size = 0;
    FontStyle style = FontStyle::Normal;
    int advance = 0;
    int glyphWidth = 0;
    int glyphHeight = 0;
    int bearing = 0; ///< From the pen to the glyph's left edge.
    int minX = 0;
    int maxX = 0;
    int minY = 0; ///< From the baseline, up.
    int maxY = 0;
    Vector2 uvBottomLeft;
    Vector2 uvBottomRight;
    Vector2 uvTopLeft;
    Vector2 uvTopRight;

    bool operator==(const CharacterInfo&) const = default;
};

/// Describes the text library's types to the registry: fonts, the generator and its settings.
void RegisterTextTypes();

} // namespace Vantor
