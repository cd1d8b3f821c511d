/*
 * Text becomes vertices in stages that share arrays indexed by UTF-16 unit, so one index means the
 * same unit in every stage. `Prepare` decodes the markup, parses its tags and flags the line
 * breaks; `Layout` calls `Shape` for advances and then cuts and measures lines; `Emit` puts the
 * glyphs in the font's atlas and writes quads. `Layout` needs `Prepare` to have run and
 * `m_TagScale` to be set, and `Emit` reads the line spans and kept-line count that the latest
 * `Layout` left. The preferred-size queries run the early stages over the same working buffers but
 * leave the published vertices, characters and lines alone. Decoding, shaping and the whole result
 * are each cached under their own key.
 */
#include "engine/text/TextGenerator.h"

#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Text.h"

namespace Vantor {

/// Unicode's line-break rules over the shown units of a markup, kept between layouts.
struct TextGenerator::BreakFinder {
    // Null when ICU could not create it; `FindBreaks` then flags no breaks, and wrapping falls
    // back to cutting between units.
    std::unique_ptr<icu::BreakIterator> iterator;
    // Reopened over `m_Plain` for each search and reads that buffer in place, so the boundaries
    // must be walked before the buffer changes.
    UText text = UTEXT_INITIALIZER;

    // The root locale keeps break positions independent of the user's language settings.
    BreakFinder() {
        UErrorCode status = U_ZERO_ERROR;
        iterator.reset(icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status)) {
            iterator.reset();
        }
    }
    ~BreakFinder() { utext_close(&text); }
};

namespace {

// Tolerance in pixels for float rounding when widths and heights are compared with the box. In a
// box 100 wide a line of 100.005 still fits, while one of 100.02 does not.
constexpr float kFitSlack = 0.01f;

bool IsHighSurrogate(char16_t unit) noexcept {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit) noexcept {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Joins a surrogate pair: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A lone
// surrogate gives the replacement character, and so does asking at the second unit of a pair. `at`
// must be inside `units`.
char32_t CodePointAt(std::u16string_view units, size_t at) {
    char16_t unit = units[at];
    if (IsHighSurrogate(unit) && at + 1 < units.size() && IsLowSurrogate(units[at + 1])) {
        return 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) +
               (static_cast<char32_t>(units[at + 1]) - 0xDC00);
    }
    if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
        return kReplacementCharacter;
    }
    return unit;
}

// Tags can add bold or italic but never remove them, as the bits are OR-ed: 1 with 2 gives 3. This
// relies on `FontStyle` numbering its styles with the same bits as `kBold` and `kItalic`. An
// outline base ignores tags.
FontStyle UnitStyle(FontStyle base, uint8_t tagStyle) {
    if (base == FontStyle::Outline || tagStyle == 0) {
        return base;
    }
    int bits = static_cast<int>(base) | tagStyle;
    return static_cast<FontStyle>(bits & 3);
}

// Anchors are numbered row by row, three to a row, so value 5 is row 1 and column 2. `Emit` takes
// row 1 as the middle and row 2 as the bottom.
int Row(TextAnchor anchor) {
    return static_cast<int>(anchor) / 3;
}

int Column(TextAnchor anchor) {
    return static_cast<int>(anchor) % 3;
}

int Round(float value) {
    return Mathf::RoundToInt(value);
}

// The lower bound keeps a small scale from asking the font for size zero: 0.3 rounds to 0 and
// becomes 1.
int ClampPixels(float size) {
    return std::clamp(Round(size), 1, Font::kMaxPixelSize);
}

} // namespace

// This is the cache key of `Populate`, so a new setting that affects layout must be compared here
// or old vertices would be returned. Fonts compare by identity and floats exactly.
bool TextGenerationSettings::operator==(const TextGenerationSettings& other) const {
    return font.Get() == other.font.Get() && color.r == other.color.r && color.g == other.color.g &&
           color.b == other.color.b && color.a == other.color.a && fontSize == other.fontSize &&
           lineSpacing == other.lineSpacing && richText == other.richText &&
           scaleFactor == other.scaleFactor && fontStyle == other.fontStyle &&
           textAnchor == other.textAnchor && resizeTextForBestFit == other.resizeTextForBestFit &&
           resizeTextMinSize == other.resizeTextMinSize &&
           resizeTextMaxSize == other.resizeTextMaxSize &&
           verticalOverflow == other.verticalOverflow &&
           horizontalOverflow == other.horizontalOverflow &&
           generationExtents.x == other.generationExtents.x &&
           generationExtents.y == other.generationExtents.y && pivot.x == other.pivot.x &&
           pivot.y == other.pivot.y;
}

// The finder is created on first use and never deleted. It holds the text being searched, so two
// searches must not overlap, even from different generators.
TextGenerator::BreakFinder& TextGenerator::Breaks() {
    // One for every generator: lines are found within one call, and a break iterator is large.
    static BreakFinder* finder = new BreakFinder;
    return *finder;
}

TextGenerator::TextGenerator() = default;

// A negative capacity counts as zero and a huge one is capped at 1048576 units. This only reserves
// memory, four vertices per unit; longer texts still grow the buffers.
TextGenerator::TextGenerator(int initialCapacity) {
    size_t capacity = static_cast<size_t>(std::clamp(initialCapacity, 0, 1 << 20));
    m_Units.reserve(capacity);
    m_Verts.reserve(capacity * 4);
    m_Chars.reserve(capacity);
}

TextGenerator::~TextGenerator() = default;

// A missing or destroyed font is the one way `Populate` fails, which is why the message can be
// fixed.
bool TextGenerator::PopulateWithErrors(std::string_view text,
                                       const TextGenerationSettings& settings,
                                       const Object* context) {
    if (Populate(text, settings)) {
        return true;
    }
    Log::Error("a text cannot be laid out without a font", context);
    return false;
}

bool TextGenerator::Populate(std::string_view text, const TextGenerationSettings& settings) {
    Font* font = settings.font.Get();
    // Old results are cleared so that callers do not draw them with a font that is gone, and the
    // cache is dropped so that the next call with a font lays out again.
    if (!font || font->IsDestroyed()) {
        m_Verts.clear();
        m_Chars.clear();
        m_Lines.clear();
        m_VisibleCount = 0;
        m_RectExtents = {};
        m_Valid = false;
        return false;
    }
    // The vertices hold atlas coordinates, so an atlas of another version makes them stale even
    // when text and settings are equal.
    if (m_Valid && m_LastAtlasVersion == font->atlasVersion() && settings == m_LastSettings &&
        text == m_LastText) {
        return true;
    }
    ++m_LayoutCount;
    Prepare(text, settings.richText);
    float scale = settings.scaleFactor > 0.0f ? settings.scaleFactor : 1.0f;
    float width = std::max(0.0f, settings.generationExtents.x) * scale;
    float height = std::max(0.0f, settings.generationExtents.y) * scale;
    // Must come before `Layout`: it sets `m_TagScale`, and its trials overwrite the line spans,
    // which the `Layout` call below then rebuilds at the chosen size.
    int baseSize = ChooseSize(settings, width, height);
    Layout(settings, baseSize, width, height,
           settings.horizontalOverflow == HorizontalWrapMode::Wrap,
           settings.verticalOverflow == VerticalWrapMode::Truncate);
    Emit(settings, baseSize);
    m_LastText.assign(text);
    m_LastSettings = settings;
    // Read after `Emit`, because placing glyphs can change the atlas; an earlier value could make
    // the next identical call miss the cache.
    m_LastAtlasVersion = font->atlasVersion();
    m_Valid = true;
    // Last: a listener may lay this very generator out again.
    Ref<Font> keep(font);
    // The extra reference keeps the font alive through the callbacks, even if a listener drops the
    // last other one. The cache is already complete, so a nested `Populate` starts from a
    // consistent state.
    font->RaisePendingRebuild();
    return true;
}

// With wrapping and truncation off, the zero width and height passed to `Layout` are not limits.
// Best fit is ignored, and `m_TagScale` is reset because an earlier best-fit layout may have left
// another value in it. Without a usable font the result is 0.
float TextGenerator::GetPreferredWidth(std::string_view text,
                                       const TextGenerationSettings& settings) {
    if (!settings.font || settings.font->IsDestroyed()) {
        return 0.0f;
    }
    Prepare(text, settings.richText);
    int baseSize = settings.fontSize > 0 ? settings.fontSize : settings.font->fontSize();
    m_TagScale = 1.0f;
    return Layout(settings, baseSize, 0.0f, 0.0f, false, false).width;
}

// The width decides where lines wrap, so it must be scaled to pixels like the advances. Best fit
// plays no part here either.
float TextGenerator::GetPreferredHeight(std::string_view text,
                                        const TextGenerationSettings& settings) {
    if (!settings.font || settings.font->IsDestroyed()) {
        return 0.0f;
    }
    Prepare(text, settings.richText);
    float scale = settings.scaleFactor > 0.0f ? settings.scaleFactor : 1.0f;
    float width = std::max(0.0f, settings.generationExtents.x) * scale;
    int baseSize = settings.fontSize > 0 ? settings.fontSize : settings.font->fontSize();
    m_TagScale = 1.0f;
    return Layout(settings, baseSize, width, 0.0f,
                  settings.horizontalOverflow == HorizontalWrapMode::Wrap, false)
        .height;
}

void TextGenerator::Prepare(std::string_view text, bool richText) {
    // Only the text and the rich flag matter here, so a change of size, box or colour reuses the
    // decoded units and breaks.
    if (m_PreparedValid && richText == m_LastRich && text == m_PreparedText) {
        return;
    }
    m_Units.clear();
    for (size_t offset = 0; offset < text.size();) {
        // `DecodeUtf8` moves `offset` past the character it read; the loop has no step of its own.
        char32_t codePoint = DecodeUtf8(text, offset);
        if (codePoint >= 0x10000) {
            codePoint -= 0x10000;
            m_Units.push_back(static_cast<char16_t>(0xD800 + (codePoint >> 10)));
            m_Units.push_back(static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF)));
        } else {
            m_Units.push_back(static_cast<char16_t>(codePoint));
        }
    }
    m_Runs.Parse(m_Units, richText);
    FindBreaks();
    m_PreparedText.assign(text);
    m_LastRich = richText;
    m_PreparedValid = true;
    // The per-unit arrays belong to the old units, so the key is set to a size that matches no
    // real one and `Shape` must run again.
    m_ShapedSize = -1;
}

// Flags the units before which a line may begin. Boundaries are found in the text without tags and
// mapped back: in `a <b>b` the boundary before the second letter is plain index 2, which maps to
// unit 5, so the tag stays at the end of the earlier line.
void TextGenerator::FindBreaks() {
    size_t count = m_Units.size();
    m_BreakBefore.assign(count + 1, 0);
    // Tags are not text to the break rules: they see the shown units only, quads as objects.
    m_Plain.clear();
    m_PlainToUnit.clear();
    for (size_t i = 0; i < count; ++i) {
        TextUnitKind kind = m_Runs.kind[i];
        if (kind == TextUnitKind::Tag) {
            continue;
        }
        m_Plain.push_back(kind == TextUnitKind::Quad ? u'\uFFFC' : m_Units[i]);
        m_PlainToUnit.push_back(static_cast<int>(i));
    }
    m_PlainToUnit.push_back(static_cast<int>(count));
    BreakFinder& breaks = Breaks();
    if (!breaks.iterator || m_Plain.empty()) {
        return;
    }
    UErrorCode status = U_ZERO_ERROR;
    utext_openUChars(&breaks.text, reinterpret_cast<const UChar*>(m_Plain.data()),
                     static_cast<int64_t>(m_Plain.size()), &status);
    breaks.iterator->setText(&breaks.text, status);
    if (U_FAILURE(status)) {
        return;
    }
    for (int32_t at = breaks.iterator->first(); at != icu::BreakIterator::DONE;
         at = breaks.iterator->next()) {
        // The boundaries at the very start and end of the text are no places to wrap, so they are
        // left out.
        if (at > 0 && static_cast<size_t>(at) < m_Plain.size()) {
            m_BreakBefore[static_cast<size_t>(m_PlainToUnit[static_cast<size_t>(at)])] = 1;
        }
    }
}

// Tag sizes follow best fit through `m_TagScale`. With a font size of 40 shrunk to 20 the tag
// scale is 0.5, so a tag of 30 becomes 15 units, or 30 pixels at a scale factor of 2.
int TextGenerator::PixelSize(size_t unit, int baseSize, float scale) const {
    float tagSize = m_Runs.size[unit];
    float size = tagSize > 0.0f ? tagSize * m_TagScale : static_cast<float>(baseSize);
    return ClampPixels(size * scale);
}

void TextGenerator::Shape(const TextGenerationSettings& settings, int baseSize) {
    float scale = settings.scaleFactor > 0.0f ? settings.scaleFactor : 1.0f;
    // Everything that shaping depends on besides the units themselves, which `Prepare` covers by
    // resetting the size. Best-fit trials change the size and so shape again.
    if (m_ShapedSize == baseSize && m_ShapedScale == scale && m_ShapedTagScale == m_TagScale &&
        m_ShapedFont == settings.font.Get() && m_ShapedStyle == settings.fontStyle &&
        m_ShapedClears == settings.font->atlasClearCount()) {
        return;
    }
    Font& font = *settings.font;
    size_t count = m_Units.size();
    m_Advance.assign(count, 0.0f);
    m_Glyph.assign(count, 0);
    m_Member.assign(count, -1);
    m_Offset.assign(count, Vector2{});
    m_PixelSize.assign(count, 0);
    for (size_t i = 0; i < count; ++i) {
        m_PixelSize[i] = PixelSize(i, baseSize, scale);
        if (m_Runs.kind[i] == TextUnitKind::Glyph) {
            // A negative member means that no font takes the character: it is not shaped, has no
            // advance and ends up as an empty quad.
            m_Member[i] = static_cast<int8_t>(font.FindMember(CodePointAt(m_Units, i)));
        } else if (m_Runs.kind[i] == TextUnitKind::Trail) {
            // The second half of a pair shares its first half's member, so the pair is not split
            // between runs.
            m_Member[i] = m_Member[i - 1];
        } else if (m_Runs.kind[i] == TextUnitKind::Quad) {
            const RichTextRuns::Quad* quad = m_Runs.QuadAt(static_cast<int>(i));
            m_Advance[i] = quad ? quad->width * m_TagScale * scale : 0.0f;
        }
    }
    // Runs of one member, size and style are shaped together, so that kerning applies.
    for (size_t start = 0; start < count;) {
        TextUnitKind kind = m_Runs.kind[start];
        if ((kind != TextUnitKind::Glyph && kind != TextUnitKind::Trail) || m_Member[start] < 0) {
            ++start;
            continue;
        }
        int member = m_Member[start];
        int size = m_PixelSize[start];
        uint8_t style = m_Runs.style[start];
        size_t end = start + 1;
        // A tag has member -1 and so ends the run: kerning does not reach across it, even when it
        // changes only the colour.
        while (
            end < count && m_Member[end] == member && m_PixelSize[end] == size &&
            m_Runs.style[end] == style &&
            (m_Runs.kind[end] == TextUnitKind::Glyph || m_Runs.kind[end] == TextUnitKind::Trail)) {
            ++end;
        }
        m_Shaped.clear();
        font.Shape(member, m_Units, static_cast<int>(start), static_cast<int>(end - start), size,
                   UnitStyle(settings.fontStyle, style), m_Shaped);
        for (const Font::ShapedGlyph& glyph : m_Shaped) {
            auto at = static_cast<size_t>(glyph.cluster);
            if (at < start || at >= end) {
                continue;
            }
            // A glyph reported on the second half of a pair is moved to the first, the unit that
            // gets drawn.
            if (m_Runs.kind[at] == TextUnitKind::Trail) {
                --at;
            }
            // A unit holds one glyph. The first to arrive supplies the shape and offset, and
            // further ones in its cluster only add advance: 9 and 2 give 11.
            if (m_Glyph[at] == 0) {
                m_Glyph[at] = glyph.glyph;
                m_Offset[at] = {glyph.offsetX, glyph.offsetY};
            }
            m_Advance[at] += glyph.advance;
        }
        start = end;
    }
    m_ShapedSize = baseSize;
    m_ShapedScale = scale;
    m_ShapedTagScale = m_TagScale;
    m_ShapedFont = settings.font.Get();
    m_ShapedStyle = settings.fontStyle;
    m_ShapedClears = font.atlasClearCount();
}

// Works in two passes: the first cuts the units into lines greedily, the second finds each line's
// height and counts the lines that fit. Dropped lines stay in `m_LineSpans`, and `m_KeptLines`
// tells `Emit` where the shown ones end.
TextGenerator::Measure TextGenerator::Layout(const TextGenerationSettings& settings, int baseSize,
                                             float width, float height, bool wrap, bool truncate) {
    Shape(settings, baseSize);
    size_t count = m_Units.size();
    m_LineSpans.clear();
    Font& font = *settings.font;
    float scale = settings.scaleFactor > 0.0f ? settings.scaleFactor : 1.0f;

    auto closeLine = [&](int start, int end) {
        Line line;
        line.start = start;
        line.end = end;
        float pen = 0.0f;
        // The pen moves over every unit, but the width is taken only at visible ones, so trailing
        // spaces do not shift centred or right-aligned lines. Advances 8, 8, 4, 4 with two final
        // spaces give 16, not 24.
        for (int i = start; i < end; ++i) {
            auto at = static_cast<size_t>(i);
            pen += m_Advance[at];
            if (m_Advance[at] > 0.0f && !IsWhiteSpace(CodePointAt(m_Units, at))) {
                line.width = pen;
            }
        }
        m_LineSpans.push_back(line);
    };

    int start = 0;
    float pen = 0.0f;
    int lastBreak = -1;
    for (size_t i = 0; i < count; ++i) {
        TextUnitKind kind = m_Runs.kind[i];
        if (kind == TextUnitKind::LineBreak) {
            // The line feed belongs to the line it ends. After a final one, the last `closeLine`
            // still adds an empty line.
            closeLine(start, static_cast<int>(i) + 1);
            start = static_cast<int>(i) + 1;
            pen = 0.0f;
            lastBreak = -1;
            continue;
        }
        // A break at the line's own start is ignored, since cutting there would make an empty
        // line.
        if (static_cast<int>(i) > start && m_BreakBefore[i]) {
            lastBreak = static_cast<int>(i);
        }
        float advance = m_Advance[i];
        // White space may hang over the edge without wrapping. Requiring `pen > 0` gives every
        // line at least one advancing unit, even in a box narrower than a glyph.
        if (wrap && advance > 0.0f && pen > 0.0f && pen + advance > width + kFitSlack &&
            !IsWhiteSpace(CodePointAt(m_Units, i))) {
            // Cuts at the latest break, or in the middle of a word when the line has none. With
            // advances of 10 and a width of 50, `abc defg` overflows at `e`; the cut is at `d`,
            // and the new line's pen restarts at 10 for the `d` carried over.
            int cut = lastBreak > start ? lastBreak : static_cast<int>(i);
            closeLine(start, cut);
            start = cut;
            pen = 0.0f;
            for (size_t k = static_cast<size_t>(cut); k < i; ++k) {
                pen += m_Advance[k];
            }
            lastBreak = -1;
        }
        pen += advance;
    }
    closeLine(start, static_cast<int>(count));

    // Line heights: the tallest size on the line, and quads that stand above it.
    Font::VerticalMetrics base = font.Metrics(ClampPixels(static_cast<float>(baseSize) * scale));
    Measure measure;
    float top = 0.0f;
    int kept = 0;
    for (size_t l = 0; l < m_LineSpans.size(); ++l) {
        Line& line = m_LineSpans[l];
        float ascent = 0.0f, descent = 0.0f, lineHeight = 0.0f, quadTop = 0.0f;
        int lastSize = -1;
        for (int i = line.start; i < line.end; ++i) {
            auto at = static_cast<size_t>(i);
            TextUnitKind kind = m_Runs.kind[at];
            // Line feeds and controls are not skipped, so an empty line takes its height from the
            // size in force at its line feed.
            if (kind == TextUnitKind::Tag || kind == TextUnitKind::Trail) {
                continue;
            }
            if (kind == TextUnitKind::Quad) {
                const RichTextRuns::Quad* quad = m_Runs.QuadAt(i);
                quadTop = std::max(quadTop, quad ? quad->height * m_TagScale * scale : 0.0f);
                continue;
            }
            if (m_PixelSize[at] != lastSize) {
                lastSize = m_PixelSize[at];
                Font::VerticalMetrics metrics = font.Metrics(lastSize);
                ascent = std::max(ascent, metrics.ascent);
                descent = std::max(descent, metrics.descent);
                lineHeight = std::max(lineHeight, metrics.lineHeight);
            }
        }
        // Nothing on the line had a height, as in an empty text or a line of tags alone, so the
        // base size supplies it.
        if (lineHeight <= 0.0f && quadTop <= 0.0f) {
            ascent = base.ascent;
            lineHeight = base.lineHeight;
        }
        // Quads stand on the baseline; a tall one raises the line.
        if (quadTop > ascent) {
            // With an ascent of 12, a height of 16 and a quad of 20, the height becomes 24 and the
            // ascent 20; the room below the baseline stays 4.
            lineHeight += quadTop - ascent;
            ascent = quadTop;
        }
        line.ascent = ascent;
        line.height = lineHeight;
        float bottom = top + lineHeight;
        // The first line that passes the bottom is dropped together with all that follow, which
        // may leave no line at all.
        if (truncate && bottom > height + kFitSlack) {
            measure.fits = false;
            break;
        }
        ++kept;
        measure.width = std::max(measure.width, line.width);
        measure.height = bottom;
        measure.visibleEnd = line.end;
        // Spacing stretches the pitch between lines but not the last line's own height: two lines
        // of 20 at spacing 1.5 end at 20 and 50.
        top += lineHeight * settings.lineSpacing;
    }
    m_KeptLines = kept;
    if (wrap == false && width > 0.0f && measure.width > width + kFitSlack) {
        measure.fits = false;
    }
    return measure;
}

// Searches by halving, which assumes that a text fitting at one size also fits at smaller ones.
// Swapped limits are accepted, and the lower limit is the answer when nothing fits. Trials always
// truncate, so the box height bounds the size even when vertical overflow is allowed.
int TextGenerator::ChooseSize(const TextGenerationSettings& settings, float width, float height) {
    int size = settings.fontSize > 0 ? settings.fontSize : settings.font->fontSize();
    m_TagScale = 1.0f;
    if (!settings.resizeTextForBestFit) {
        return size;
    }
    int low = std::max(1, std::min(settings.resizeTextMinSize, settings.resizeTextMaxSize));
    int high = std::max(low, std::max(settings.resizeTextMinSize, settings.resizeTextMaxSize));
    bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    int best = low;
    // The largest size at which every line fits the box, found by halving.
    while (low <= high) {
        int middle = low + (high - low) / 2;
        m_TagScale = static_cast<float>(middle) / static_cast<float>(size);
        Measure measure = Layout(settings, middle, width, height, wrap, true);
        bool fits = measure.fits && measure.visibleEnd == static_cast<int>(m_Units.size());
        if (fits) {
            best = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    // The last trial need not be the best one, so the tag scale is set again for the layout that
    // follows.
    m_TagScale = static_cast<float>(best) / static_cast<float>(size);
    return best;
}

void TextGenerator::PlaceGlyphs(const TextGenerationSettings& settings, int visibleEnd) {
    // Every glyph first, so that the atlas settles before coordinates are read from it. When
    // the atlas had to start over, the glyphs placed before are gone: place them again.
    Font& font = *settings.font;
    // Units left at -1 have no atlas slot and get an empty quad in `Emit`.
    m_Slot.assign(m_Units.size(), -1);
    // The limit ends the loop even when placing the glyphs clears the atlas on every pass. Only
    // units up to `visibleEnd` are placed, so hidden lines take no atlas room.
    for (int attempt = 0; attempt < 3; ++attempt) {
        uint32_t clears = font.atlasClearCount();
        for (size_t i = 0; i < static_cast<size_t>(visibleEnd); ++i) {
            if (m_Runs.kind[i] == TextUnitKind::Glyph && m_Member[i] >= 0) {
                m_Slot[i] = font.EnsureGlyph(m_Member[i], m_Glyph[i], m_PixelSize[i],
                                             UnitStyle(settings.fontStyle, m_Runs.style[i]));
            }
        }
        font.UploadAtlas();
        if (clears == font.atlasClearCount()) {
            break;
        }
    }
}

// Coordinates have y pointing up and the pivot at the origin. A box of 200 by 100 with a centred
// pivot has its left edge at -100 and its top at 50.
void TextGenerator::Emit(const TextGenerationSettings& settings, int baseSize) {
    Font& font = *settings.font;
    float scale = settings.scaleFactor > 0.0f ? settings.scaleFactor : 1.0f;
    size_t count = m_Units.size();
    int visibleEnd = m_KeptLines > 0 ? m_LineSpans[static_cast<size_t>(m_KeptLines - 1)].end : 0;
    m_VisibleCount = visibleEnd;
    m_FontSizeUsed = baseSize;

    PlaceGlyphs(settings, visibleEnd);

    float width = std::max(0.0f, settings.generationExtents.x) * scale;
    float height = std::max(0.0f, settings.generationExtents.y) * scale;
    float left = -settings.pivot.x * width;
    float rectTop = (1.0f - settings.pivot.y) * height;
    float blockHeight = 0.0f;
    // The block's height: line pitches, then the last line's own height.
    float top = 0.0f;
    for (int l = 0; l < m_KeptLines; ++l) {
        const Line& line = m_LineSpans[static_cast<size_t>(l)];
        blockHeight = top + line.height;
        top += line.height * settings.lineSpacing;
    }
    int row = Row(settings.textAnchor);
    int column = Column(settings.textAnchor);
    float blockTop = rectTop;
    // For a top at 50, a box height of 100 and a block of 40, the middle row starts at 20 and the
    // bottom row at -10, which ends the block at the box's bottom of -50. A block taller than the
    // box overflows evenly in the middle row.
    if (row == 1) {
        blockTop = rectTop - (height - blockHeight) * 0.5f;
    } else if (row == 2) {
        blockTop = rectTop - height + blockHeight;
    }

    Color32 baseColor(settings.color);
    // The atlas is read only after `PlaceGlyphs`, once its contents have settled.
    Vector2 solid = font.SolidUV();
    float atlasWidth = static_cast<float>(font.texture()->width());
    float atlasHeight = static_cast<float>(font.texture()->height());
    m_Verts.clear();
    m_Chars.assign(count, UICharInfo{});
    m_Lines.clear();
    bool anyInk = false;
    float minX = 0.0f, minY = 0.0f, maxX = 0.0f, maxY = 0.0f;
    auto quad = [&](float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                    Color32 color) {
        UIVertex vertex;
        vertex.color = color;
        vertex.position = {x0, y1, 0.0f};
        vertex.uv0 = {u0, v1, 0.0f, 0.0f};
        m_Verts.push_back(vertex);
        vertex.position = {x1, y1, 0.0f};
        vertex.uv0 = {u1, v1, 0.0f, 0.0f};
        m_Verts.push_back(vertex);
        vertex.position = {x1, y0, 0.0f};
        vertex.uv0 = {u1, v0, 0.0f, 0.0f};
        m_Verts.push_back(vertex);
        vertex.position = {x0, y0, 0.0f};
        vertex.uv0 = {u0, v0, 0.0f, 0.0f};
        m_Verts.push_back(vertex);
        // Empty quads still add their four vertices, so unit i starts at vertex 4 * i, but they do
        // not widen the drawn extents.
        if (x1 > x0 && y1 > y0) {
            if (!anyInk) {
                minX = x0, minY = y0, maxX = x1, maxY = y1;
                anyInk = true;
            }
            minX = std::min(minX, x0), minY = std::min(minY, y0);
            maxX = std::max(maxX, x1), maxY = std::max(maxY, y1);
        }
    };

    float lineTop = 0.0f;
    // Hidden lines are walked too, so that every unit gets a cursor position and width; they add
    // no vertices and no line info.
    for (size_t l = 0; l < m_LineSpans.size(); ++l) {
        const Line& line = m_LineSpans[l];
        bool shown = static_cast<int>(l) < m_KeptLines;
        float x = left;
        if (column == 1) {
            x = left + (width - line.width) * 0.5f;
        } else if (column == 2) {
            x = left + width - line.width;
        }
        float cursorY = blockTop - lineTop;
        // Whole pixels keep glyphs sharp.
        float pen = static_cast<float>(Round(x));
        float baseline = static_cast<float>(Round(cursorY - line.ascent));
        if (shown) {
            UILineInfo info;
            info.startCharIdx = line.start;
            info.height = Round(line.height * settings.lineSpacing);
            info.topY = cursorY;
            // The extra pitch from line spacing: a line of 20 at spacing 1.5 has a leading of 10.
            info.leading = line.height * (settings.lineSpacing - 1.0f);
            m_Lines.push_back(info);
        }
        for (int i = line.start; i < line.end; ++i) {
            auto at = static_cast<size_t>(i);
            m_Chars[at].cursorPos = {pen, cursorY};
            m_Chars[at].charWidth = m_Advance[at];
            if (shown) {
                Color32 color = m_Runs.colored[at] ? m_Runs.color[at] : baseColor;
                TextUnitKind kind = m_Runs.kind[at];
                int slot = m_Slot[at];
                if (kind == TextUnitKind::Quad) {
                    const RichTextRuns::Quad* box = m_Runs.QuadAt(i);
                    float quadHeight = box ? box->height * m_TagScale * scale : 0.0f;
                    quad(pen, baseline, pen + m_Advance[at], baseline + quadHeight, solid.x,
                         solid.y, solid.x, solid.y, color);
                } else if (slot >= 0 && font.Slot(slot).width > 0) {
                    const Font::AtlasGlyph& glyph = font.Slot(slot);
                    // The pen keeps its fraction and each glyph is rounded on its own, so rounding
                    // errors do not add up along the line.
                    float gx = static_cast<float>(Round(pen + m_Offset[at].x) + glyph.left);
                    float gy = static_cast<float>(Round(baseline + m_Offset[at].y) + glyph.top);
                    // The glyph's first atlas row goes with its lower edge, matching the lambda's
                    // pairing of `v0` with `y0`.
                    quad(gx, gy - static_cast<float>(glyph.height),
                         gx + static_cast<float>(glyph.width), gy,
                         static_cast<float>(glyph.x) / atlasWidth,
                         static_cast<float>(glyph.y) / atlasHeight,
                         static_cast<float>(glyph.x + glyph.width) / atlasWidth,
                         static_cast<float>(glyph.y + glyph.height) / atlasHeight, color);
                } else {
                    // Tags, second halves of pairs, controls and glyphs without pixels come here
                    // and get a quad of no area at the pen.
                    quad(pen, baseline, pen, baseline, solid.x, solid.y, solid.x, solid.y, color);
                }
            }
            pen += m_Advance[at];
        }
        // Must use the same pitch as the block height above, or the vertical alignment would drift
        // from the drawn lines.
        lineTop += line.height * settings.lineSpacing;
    }
    m_RectExtents = anyInk ? Rect{minX, minY, maxX - minX, maxY - minY} : Rect{};
}

} // namespace Vantor
