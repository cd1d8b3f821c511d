#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"

namespace Vantor {

/// What a text is laid out with. Sizes and extents are in layout units; `scaleFactor` turns them
/// into the pixels that glyphs are drawn at and that the generator's results are given in.
struct TextGenerationSettings {
    Ref<Font> font;
    Color color = Color::white;
    int fontSize = 14; ///< 0: the font's own size.
    float lineSpacing = 1.0f;
    bool richText = true;
    float scaleFactor = 1.0f;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor textAnchor = TextAnchor::UpperLeft;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    /// The box's size; 0 along an axis whose overflow is allowed means unbounded.
    Vector2 generationExtents;
    /// The point of the box at the origin: (0, 0) its bottom left, (1, 1) its top right.
    Vector2 pivot{0.5f, 0.5f};

    bool operator==(const TextGenerationSettings& other) const;
};

/// Lays text out: line breaks by Unicode's rules, alignment, truncation, best fit and rich tags.
/// Every UTF-16 unit of the markup, tags included, gives one character and (up to the visible
/// count) one quad of four vertices, top left, top right, bottom right, bottom left; a unit that
/// draws nothing has an empty quad. Positions are in pixels from the pivot. Laying out the same
/// text with the same settings again does no work, and a changed text reuses every buffer.
class TextGenerator final : public Object {
public:
    static void Describe(TypeBuilder<TextGenerator>& type);

    TextGenerator();
    /// Buffers made ready for texts of this many UTF-16 units.
    explicit TextGenerator(int initialCapacity);
    ~TextGenerator() override;

    /// Lays the text out; false when the settings have no font.
    bool Populate(std::string_view text, const TextGenerationSettings& settings);
    /// As `Populate`, logging the reason for a failure with `context`.
    bool PopulateWithErrors(std::string_view text, const TextGenerationSettings& settings,
                            const Object* context = nullptr);
    /// The width of the text laid out without a width limit, in pixels.
    float GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings);
    /// The height of the text laid out at the settings' width without a height limit, in pixels.
    float GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings);
    /// Forgets the last layout, so that the next `Populate` lays out anew.
    void Invalidate() noexcept { m_Valid = false; }

    const std::vector<UIVertex>& verts() const noexcept { return m_Verts; }
    const std::vector<UICharInfo>& characters() const noexcept { return m_Chars; }
    const std::vector<UILineInfo>& lines() const noexcept { return m_Lines; }
    int vertexCount() const noexcept { return static_cast<int>(m_Verts.size()); }
    /// UTF-16 units of the markup.
    int characterCount() const noexcept { return static_cast<int>(m_Chars.size()); }
    /// Units up to the end of the last line that fits.
    int characterCountVisible() const noexcept { return m_VisibleCount; }
    int lineCount() const noexcept { return static_cast<int>(m_Lines.size()); }
    int fontSizeUsedForBestFit() const noexcept { return m_FontSizeUsed; }
    /// The box of the drawn glyphs, in pixels.
    Rect rectExtents() const noexcept { return m_RectExtents; }
    /// Counts layouts actually made, for tests and benchmarks of caching.
    int layoutCount() const noexcept { return m_LayoutCount; }

private:
    struct Measure {
        float width = 0.0f;  ///< The widest line without its trailing white space.
        float height = 0.0f; ///< All lines, line spacing between them.
        int visibleEnd = 0;  ///< Units up to the end of the last line that fits.
        bool fits = true;
    };

    void Prepare(std::string_view text, bool richText);
    Measure Layout(const TextGenerationSettings& settings, int baseSize, float width, float height,
                   bool wrap, bool truncate);
    void Shape(const TextGenerationSettings& settings, int baseSize);
    void FindBreaks();
    int PixelSize(size_t unit, int baseSize, float scale) const;
    void PlaceGlyphs(const TextGenerationSettings& settings, int visibleEnd);
    void Emit(const TextGenerationSettings& settings, int baseSize);
    int ChooseSize(const TextGenerationSettings& settings, float width, float height);

    // The markup and what each unit is.
    std::u16string m_Units;
    RichTextRuns m_Runs;
    std::vector<uint8_t> m_BreakBefore;
    std::vector<char16_t> m_Plain;
    std::vector<int> m_PlainToUnit;

    // Per unit, after shaping.
    std::vector<float> m_Advance;
    std::vector<uint32_t> m_Glyph;
    std::vector<int8_t> m_Member;
    std::vector<Vector2> m_Offset;
    std::vector<int> m_Slot;
    std::vector<int> m_PixelSize;
    int m_ShapedSize = -1;
    float m_ShapedScale = 0.0f;
    float m_ShapedTagScale = 0.0f;
    const Font* m_ShapedFont = nullptr;
    FontStyle m_ShapedStyle = FontStyle::Normal;
    uint32_t m_ShapedClears = 0;
    int m_KeptLines = 0;
    std::vector<Font::ShapedGlyph> m_Shaped;

    // Lines of the last layout: first unit, and metrics.
    struct Line {
        int start = 0;
        int end = 0;
        float width = 0.0f;
        float ascent = 0.0f;
        float height = 0.0f;
    };
    std::vector<Line> m_LineSpans;

    std::vector<UIVertex> m_Verts;
    std::vector<UICharInfo> m_Chars;
    std::vector<UILineInfo> m_Lines;
    int m_VisibleCount = 0;
    int m_FontSizeUsed = 0;
    Rect m_RectExtents;
    int m_LayoutCount = 0;
    float m_TagScale = 1.0f;

    std::string m_LastText;
    TextGenerationSettings m_LastSettings;
    uint32_t m_LastAtlasVersion = 0;
    bool m_Valid = false;
    bool m_LastRich = false;
    std::string m_PreparedText;
    bool m_PreparedValid = false;

    struct BreakFinder;
    static BreakFinder& Breaks();
};

} // namespace Vantor
