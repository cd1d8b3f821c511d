#pragma once

#include <string>

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Layout.h"
#include "engine/text/TextGenerator.h"

namespace Vantor {

/// A text drawn on a canvas: laid out by the text generator in its rectangle, one quad for
/// every UTF-16 unit of its markup, with the font's glyph atlas as its texture. It is a layout
/// element whose preferred size is the text's.
class Text : public MaskableGraphic, public ILayoutElement {
public:
    static void Describe(TypeBuilder<Text>& type);
    Text();
    ~Text() override;

    /// The font; the default one until a font is given.
    Font* font() const;
    void SetFont(Font* font);
    virtual const std::string& text() const { return m_Text; }
    virtual void SetText(const std::string& text);
    /// What loading and copying a stored text call. A subclass that tells a stored text from one
    /// that code assigns overrides it; here it is `SetText`.
    virtual void LoadText(const std::string& text) { SetText(text); }
    bool supportRichText() const noexcept { return m_RichText; }
    void SetSupportRichText(bool value);
    int fontSize() const noexcept { return m_FontSize; }
    void SetFontSize(int size);
    FontStyle fontStyle() const noexcept { return m_FontStyle; }
    void SetFontStyle(FontStyle style);
    float lineSpacing() const noexcept { return m_LineSpacing; }
    void SetLineSpacing(float spacing);
    TextAnchor alignment() const noexcept { return m_Alignment; }
    void SetAlignment(TextAnchor alignment);
    bool alignByGeometry() const noexcept { return m_AlignByGeometry; }
    void SetAlignByGeometry(bool value);
    HorizontalWrapMode horizontalOverflow() const noexcept { return m_HorizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode verticalOverflow() const noexcept { return m_VerticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode);
    bool resizeTextForBestFit() const noexcept { return m_BestFit; }
    void SetResizeTextForBestFit(bool value);
    int resizeTextMinSize() const noexcept { return m_MinSize; }
    void SetResizeTextMinSize(int size);
    int resizeTextMaxSize() const noexcept { return m_MaxSize; }
    void SetResizeTextMaxSize(int size);

    /// The generator of the drawn layout, and the one that measures for layout.
    TextGenerator* cachedTextGenerator() const noexcept { return m_Generator.Get(); }
    TextGenerator* cachedTextGeneratorForLayout() const noexcept { return m_LayoutGenerator.Get(); }
    /// Pixels per canvas unit: the canvas's scale factor.
    float pixelsPerUnit() const;
    TextGenerationSettings GetGenerationSettings(Vector2 extents) const;
    static Vector2 GetTextAnchorPivot(TextAnchor anchor);
    /// The font's atlas changed: the quads are made again (at once, inside a rebuild).
    void FontTextureChanged();
    /// Lays out again every enabled text that uses `font`.
    static void RebuildForFont(Font* font);
    /// Lays `text` out in `generator` as this text's own mesh is laid out: a glyph atlas that
    /// grows meanwhile has the layout made once more instead of this text rebuilt inside it.
    bool PopulateGenerator(TextGenerator& generator, std::string_view text,
                           const TextGenerationSettings& settings);

    Texture* mainTexture() const override;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPopulateMesh(VertexHelper& helper) override;

private:
    template <class V>
    void Set(V& field, V value) {
        if (field != value) {
            field = value;
            SetVerticesDirty();
            SetLayoutDirty();
        }
    }

    Ref<Font> m_Font;
    std::string m_Text;
    Ref<TextGenerator> m_Generator;
    Ref<TextGenerator> m_LayoutGenerator;
    int m_FontSize = 14;
    FontStyle m_FontStyle = FontStyle::Normal;
    float m_LineSpacing = 1.0f;
    TextAnchor m_Alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode m_HorizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode m_VerticalOverflow = VerticalWrapMode::Truncate;
    int m_MinSize = 10;
    int m_MaxSize = 40;
    bool m_RichText = true;
    bool m_AlignByGeometry = false;
    bool m_BestFit = false;
    bool m_Populating = false;
    bool m_AtlasChanged = false;
};

} // namespace Vantor
