/*
 * Lays a string out through a text generator and turns the resulting pixel-sized vertices into
 * quads in canvas units. The setters store a field and mark vertices and layout dirty, and
 * OnPopulateMesh does the work later; a second generator measures the preferred sizes, so
 * measuring leaves the drawn layout alone. Enabled texts sit in one shared list, which a single
 * listener on the font event walks when an atlas changes. A change that arrives in the middle of a
 * text's own layout is only noted, and leads to a second pass.
 */
#include "engine/canvas/Text.h"

#include <algorithm>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasUpdateRegistry.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Mathf.h"
#include "engine/gfx/Texture2D.h"

namespace Vantor {

namespace {

/// The enabled texts, which hear when their font's atlas changes.
std::vector<Text*>& Texts() {
    static std::vector<Text*> texts;
    return texts;
}

void AtlasRebuilt(Font* font) {
    auto& texts = Texts();
    // Remaking a text's geometry can run code that changes this list, so the loop uses an index
    // and reads the size again each time instead of holding iterators. The Ref keeps the text in
    // memory during its call.
    for (size_t i = 0; i < texts.size(); ++i) {
        Ref<Text> text(texts[i]);
        if (text->font() == font) {
            text->FontTextureChanged();
        }
    }
}

void ListenToFonts() {
    // The flag keeps the handler to one registration however many texts are enabled; a second one
    // would walk the whole list twice for each atlas change.
    static bool listening = false;
    if (!listening) {
        listening = true;
        Font::textureRebuilt.Add(&AtlasRebuilt);
    }
}

} // namespace

void Text::RebuildForFont(Font* font) {
    AtlasRebuilt(font);
}

Text::Text() : m_Generator(MakeRef<TextGenerator>()), m_LayoutGenerator(MakeRef<TextGenerator>()) {}

Text::~Text() = default;

Font* Text::font() const {
    // A text that was never given a font uses the default one; one whose font was destroyed
    // draws nothing.
    if (!m_Font) {
        return Font::GetDefault();
    }
    return m_Font->IsAlive() ? m_Font.Get() : nullptr;
}

void Text::SetFont(Font* font) {
    // Compares with the stored font, not with font(), so giving the default font to a text that
    // had none still stores it.
    if (font != m_Font.Get()) {
        m_Font = font;
        SetAllDirty();
    }
}

void Text::SetText(const std::string& text) {
    if (text != m_Text) {
        m_Text = text;
        SetVerticesDirty();
        SetLayoutDirty();
    }
}

void Text::SetSupportRichText(bool value) {
    Set(m_RichText, value);
}

void Text::SetFontSize(int size) {
    Set(m_FontSize, std::clamp(size, 0, Font::kMaxPixelSize));
}

void Text::SetFontStyle(FontStyle style) {
    Set(m_FontStyle, style);
}

void Text::SetLineSpacing(float spacing) {
    // NaN and infinite spacings are ignored and the old value stays. NaN also differs from itself,
    // so storing it would make each later call with NaN count as a change.
    if (Mathf::IsFinite(spacing)) {
        Set(m_LineSpacing, spacing);
    }
}

void Text::SetAlignment(TextAnchor alignment) {
    Set(m_Alignment, alignment);
}

void Text::SetAlignByGeometry(bool value) {
    Set(m_AlignByGeometry, value);
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    Set(m_HorizontalOverflow, mode);
}

void Text::SetVerticalOverflow(VerticalWrapMode mode) {
    Set(m_VerticalOverflow, mode);
}

void Text::SetResizeTextForBestFit(bool value) {
    Set(m_BestFit, value);
}

void Text::SetResizeTextMinSize(int size) {
    Set(m_MinSize, std::clamp(size, 0, Font::kMaxPixelSize));
}

void Text::SetResizeTextMaxSize(int size) {
    Set(m_MaxSize, std::clamp(size, 0, Font::kMaxPixelSize));
}

float Text::pixelsPerUnit() const {
    Canvas* drawing = canvas();
    return drawing ? drawing->scaleFactor() : 1.0f;
}

Vector2 Text::GetTextAnchorPivot(TextAnchor anchor) {
    // The anchor's number is read as a cell in rows of three: the remainder picks the column from
    // left to right, the quotient the row from the top down. The number 5 gives column 2 and row
    // 1, so the pivot is (1, 0.5).
    int value = static_cast<int>(anchor);
    return {static_cast<float>(value % 3) * 0.5f, 1.0f - static_cast<float>(value / 3) * 0.5f};
}

TextGenerationSettings Text::GetGenerationSettings(Vector2 extents) const {
    TextGenerationSettings settings;
    settings.font = font();
    settings.color = m_Color;
    settings.fontSize = m_FontSize;
    settings.lineSpacing = m_LineSpacing;
    settings.richText = m_RichText;
    settings.scaleFactor = pixelsPerUnit();
    settings.fontStyle = m_FontStyle;
    settings.textAnchor = m_Alignment;
    settings.resizeTextForBestFit = m_BestFit;
    settings.resizeTextMinSize = m_MinSize;
    settings.resizeTextMaxSize = m_MaxSize;
    settings.verticalOverflow = m_VerticalOverflow;
    settings.horizontalOverflow = m_HorizontalOverflow;
    settings.generationExtents = extents;
    RectTransform* rect = rectTransform();
    settings.pivot = rect ? rect->pivot() : Vector2(0.5f, 0.5f);
    return settings;
}

Texture* Text::mainTexture() const {
    // The glyph atlas comes first, then the texture of the text's own material if that is still
    // alive, and the white texture last, for a text without a font or an atlas.
    if (Font* f = font()) {
        if (Texture2D* atlas = f->texture()) {
            return atlas;
        }
    }
    if (Material* own = m_Material.Get(); own && own->IsAlive() && own->mainTexture()) {
        return own->mainTexture();
    }
    return Texture2D::whiteTexture();
}

void Text::FontTextureChanged() {
    if (!IsAlive() || !isActiveAndEnabled()) {
        return;
    }
    // The cached quads point into the old atlas, so they are dropped before the choice of when to
    // make them again.
    m_Generator->Invalidate();
    if (m_Populating) {
        m_AtlasChanged = true; // Laid out again once the layout under way ends.
        return;
    }
    if (CanvasUpdateRegistry::IsRebuildingGraphics() ||
        CanvasUpdateRegistry::IsRebuildingLayout()) {
        UpdateGeometryNow();
    } else {
        SetAllDirty();
    }
}

void Text::OnEnable() {
    ListenToFonts();
    // Joins the list before the base class enables, so that an atlas change raised while it does
    // so already finds this text there.
    Texts().push_back(this);
    MaskableGraphic::OnEnable();
}

void Text::OnDisable() {
    std::erase(Texts(), this);
    MaskableGraphic::OnDisable();
}

float Text::preferredWidth() const {
    if (!font()) {
        return 0.0f;
    }
    TextGenerationSettings settings = GetGenerationSettings(Vector2::zero);
    // The generator measures in pixels, and the division brings the result back to canvas units:
    // 300 pixels at a scale factor of 2 are 150 units.
    return m_LayoutGenerator->GetPreferredWidth(m_Text, settings) / pixelsPerUnit();
}

float Text::preferredHeight() const {
    if (!font()) {
        return 0.0f;
    }
    RectTransform* rect = rectTransform();
    // The height depends on the width the lines wrap at, so the rectangle must already have its
    // final width when this is asked; an earlier answer would be for the old width.
    float width = rect ? rect->rect().width : 0.0f;
    TextGenerationSettings settings = GetGenerationSettings({width, 0.0f});
    return m_LayoutGenerator->GetPreferredHeight(m_Text, settings) / pixelsPerUnit();
}

bool Text::PopulateGenerator(TextGenerator& generator, std::string_view text,
                             const TextGenerationSettings& settings) {
    m_Populating = true;
    m_AtlasChanged = false;
    bool laidOut = generator.PopulateWithErrors(text, settings, this);
    // FontTextureChanged sets the flag when the first pass makes the atlas change, which leaves
    // the quads already placed with stale coordinates. It invalidates only m_Generator, while the
    // generator here may be another one, hence the call below. There is one repeat at most, and
    // none after a failed first pass.
    if (laidOut && m_AtlasChanged) {
        generator.Invalidate();
        laidOut = generator.PopulateWithErrors(text, settings, this);
    }
    m_Populating = false;
    return laidOut;
}

void Text::OnPopulateMesh(VertexHelper& helper) {
    helper.Clear();
    RectTransform* rect = rectTransform();
    if (!font() || !rect) {
        return;
    }
    TextGenerationSettings settings = GetGenerationSettings(rect->rect().size());
    // A layout can grow the font's atlas, which has every text of the font laid out again,
    // this one included: that one waits, and other texts use the shared builder meanwhile.
    bool laidOut = PopulateGenerator(*m_Generator, m_Text, settings);
    helper.Clear();
    if (!laidOut) {
        return;
    }
    const std::vector<UIVertex>& verts = m_Generator->verts();
    if (verts.empty()) {
        return;
    }
    float unitsPerPixel = 1.0f / pixelsPerUnit();
    Vector2 first(verts[0].position.x * unitsPerPixel, verts[0].position.y * unitsPerPixel);
    // One offset, taken from the first vertex, moves the whole text, so the spacing between glyphs
    // stays as laid out. If the first x of 10.3 is adjusted to 10, each vertex moves by -0.3.
    Vector2 rounding = PixelAdjustPoint(first) - first;
    // Four vertices make a quad, and the integer division leaves out an incomplete last group: 10
    // vertices give 2 quads.
    size_t quads = verts.size() / 4;
    UIVertex quad[4];
    for (size_t q = 0; q < quads; ++q) {
        for (size_t k = 0; k < 4; ++k) {
            quad[k] = verts[q * 4 + k];
            quad[k].position.x = quad[k].position.x * unitsPerPixel + rounding.x;
            quad[k].position.y = quad[k].position.y * unitsPerPixel + rounding.y;
            quad[k].position.z *= unitsPerPixel;
        }
        helper.AddUIVertexQuad(quad);
    }
}

} // namespace Vantor
