/*
 * Builds and measures the styles that overlay controls are drawn with, and registers the style
 * types for reflection. A style owns its states and offsets as separate objects, so Copy
 * duplicates those, while fonts and textures are shared between copies. The skin's constructor
 * assembles the built-in look in code from small generated textures. CalcSize and CalcHeight
 * provide the sizes that the automatic layout works with: the first for unwrapped text, the second
 * for text wrapped to a known width.
 */
#include "engine/overlay/GUIStyle.h"

#include <cmath>

#include "engine/overlay/OverlayState.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

namespace {

/// A small background: a fill with a one-pixel rim, sliced so that the rim keeps its width.
Ref<Texture2D> Frame(Color fill, Color rim) {
    // Pixels are stored row by row, so with a size of 8 the first loop line writes the top and
    // bottom rows (indices 0 to 7 and 56 to 63) and the second the two outer columns. The 6 by 6
    // inside keeps the fill.
    constexpr int kSize = 8;
    auto texture = MakeRef<Texture2D>(kSize, kSize, TextureFormat::RGBA32, false);
    std::vector<Color> pixels(kSize * kSize, fill);
    for (int i = 0; i < kSize; ++i) {
        pixels[i] = pixels[(kSize - 1) * kSize + i] = rim;
        pixels[i * kSize] = pixels[i * kSize + kSize - 1] = rim;
    }
    texture->SetPixels(pixels);
    texture->Apply(false);
    texture->name = "GUISkin";
    return texture;
}

// The background may be null, as for labels; GUILayout draws no box behind a group whose style has
// none.
Ref<GUIStyleState> StateOf(Ref<Texture2D> background, Color text) {
    auto state = MakeRef<GUIStyleState>();
    state->background = std::move(background);
    state->textColor = text;
    return state;
}

// Returns a new state even for a null one, so a copied style has all its states. The texture is
// shared with the source, the colour is its own.
Ref<GUIStyleState> CopyState(const Ref<GUIStyleState>& state) {
    auto copy = MakeRef<GUIStyleState>();
    if (state) {
        copy->background = state->background;
        copy->textColor = state->textColor;
    }
    return copy;
}

// Lets the skin write its edges as short brace lists. The order is left, right, top, bottom, so
// {22, 2, 3, 3} pads 22 on the left and 2 on the right.
struct Sides {
    int left = 0, right = 0, top = 0, bottom = 0;
};

Ref<RectOffset> OffsetOf(Sides sides) {
    return MakeRef<RectOffset>(sides.left, sides.right, sides.top, sides.bottom);
}

// A null offset becomes a default one, so the copy can be read without a null check.
Ref<RectOffset> CopyOffset(const Ref<RectOffset>& offset) {
    return offset ? MakeRef<RectOffset>(offset->left, offset->right, offset->top, offset->bottom)
                  : MakeRef<RectOffset>();
}

Ref<GUIStyle> NamedStyle(std::string name, Sides padding, Sides margin) {
    auto style = MakeRef<GUIStyle>();
    style->name = std::move(name);
    style->padding = OffsetOf(padding);
    style->margin = OffsetOf(margin);
    return style;
}

/// Scripts copy a style with `GUIStyle(other)`.
Ref<GUIStyle> CopyOf(GUIStyle* other) {
    if (!other) {
        // Copy takes a reference, so a null has to be turned into an error before it is
        // dereferenced.
        throw ArgumentNullError("GUIStyle(other) needs a style to copy");
    }
    return GUIStyle::Copy(*other);
}

} // namespace

// Each style gets its own states and offsets from the start. Code can thus change something like
// normal->textColor at once, without affecting another style.
GUIStyle::GUIStyle()
    : normal(MakeRef<GUIStyleState>())
    , hover(MakeRef<GUIStyleState>())
    , active(MakeRef<GUIStyleState>())
    , focused(MakeRef<GUIStyleState>())
    , onNormal(MakeRef<GUIStyleState>())
    , border(MakeRef<RectOffset>())
    , padding(MakeRef<RectOffset>())
    , margin(MakeRef<RectOffset>()) {}

// Copies member by member, so a field added to the style has to be added here as well or copies
// will silently keep its default. Changing a state or offset of the copy leaves the source
// untouched, because those objects are duplicated.
Ref<GUIStyle> GUIStyle::Copy(const GUIStyle& other) {
    auto copy = MakeRef<GUIStyle>();
    copy->name = other.name;
    copy->normal = CopyState(other.normal);
    copy->hover = CopyState(other.hover);
    copy->active = CopyState(other.active);
    copy->focused = CopyState(other.focused);
    copy->onNormal = CopyState(other.onNormal);
    copy->border = CopyOffset(other.border);
    copy->padding = CopyOffset(other.padding);
    copy->margin = CopyOffset(other.margin);
    copy->font = other.font;
    copy->fontSize = other.fontSize;
    copy->fontStyle = other.fontStyle;
    copy->alignment = other.alignment;
    copy->wordWrap = other.wordWrap;
    copy->richText = other.richText;
    copy->fixedWidth = other.fixedWidth;
    copy->fixedHeight = other.fixedHeight;
    copy->stretchWidth = other.stretchWidth;
    copy->stretchHeight = other.stretchHeight;
    return copy;
}

// Padding plus the size of the text without wrapping. Without text or a font only the padding
// counts, which is why GUILayout measures a space for an empty field.
Vector2 GUIStyle::CalcSize(std::string_view text) const {
    const OverlayDetail::Edges edges = OverlayDetail::EdgesOf(padding);
    Vector2 size{edges.horizontal(), edges.vertical()};
    if (!text.empty()) {
        TextGenerationSettings settings = OverlayDetail::TextSettings(*this, Color::white);
        if (settings.font) {
            // Wrapping is switched off even for styles that wrap, as the width found here is the
            // one the text would like to have.
            settings.horizontalOverflow = HorizontalWrapMode::Overflow;
            Vector2 measured = OverlayDetail::Measure(text, settings);
            // Rounded up so that a fraction of a pixel is not cut from the text: a width of 41.3
            // with padding 6 and 6 gives 12 + 42 = 54.
            size.x += std::ceil(measured.x);
            size.y += std::ceil(measured.y);
        }
    }
    // A fixed size replaces the whole measured one, padding included, rather than being added to
    // it.
    if (fixedWidth > 0.0f) {
        size.x = fixedWidth;
    }
    if (fixedHeight > 0.0f) {
        size.y = fixedHeight;
    }
    return size;
}

// The height of the text when wrapped into the given outer width. The layout calls this once a
// control's width is settled.
float GUIStyle::CalcHeight(std::string_view text, float width) const {
    if (fixedHeight > 0.0f) {
        return fixedHeight;
    }
    const OverlayDetail::Edges edges = OverlayDetail::EdgesOf(padding);
    float height = edges.vertical();
    TextGenerationSettings settings = OverlayDetail::TextSettings(*this, Color::white);
    if (text.empty() || !settings.font) {
        return height;
    }
    // The width includes the padding, so at 100 with padding 2 and 2 the text wraps at 96. The
    // lower limit of 1 keeps the extent positive when a control is squeezed to its padding or
    // below.
    settings.generationExtents = {std::max(1.0f, width - edges.horizontal()), 0.0f};
    return height + std::ceil(OverlayDetail::Measure(text, settings).y);
}

// Builds a complete skin, so each style that GUILayout falls back on exists. Several states share
// one texture, which makes an edit to such a texture show in all of them.
GUISkin::GUISkin() {
    font = Font::GetDefault();
    const Color text{0.95f, 0.95f, 0.95f, 1.0f};
    auto boxBack = Frame({0.1f, 0.1f, 0.1f, 0.75f}, {0.35f, 0.35f, 0.35f, 0.85f});
    auto buttonBack = Frame({0.3f, 0.3f, 0.32f, 0.95f}, {0.55f, 0.55f, 0.58f, 1.0f});
    auto buttonHover = Frame({0.38f, 0.38f, 0.4f, 0.95f}, {0.7f, 0.7f, 0.72f, 1.0f});
    auto buttonDown = Frame({0.18f, 0.18f, 0.2f, 0.95f}, {0.8f, 0.8f, 0.82f, 1.0f});
    auto fieldBack = Frame({0.05f, 0.05f, 0.06f, 0.95f}, {0.45f, 0.45f, 0.48f, 1.0f});
    auto fieldFocus = Frame({0.05f, 0.05f, 0.06f, 0.95f}, {0.45f, 0.65f, 0.95f, 1.0f});
    // The border is 2 pixels, so the one-pixel rim of the 8-pixel texture lies wholly within the
    // part that is kept when slicing.
    const Sides rim{2, 2, 2, 2};
    const Sides gap{4, 4, 4, 4};

    box = NamedStyle("box", {6, 6, 6, 6}, gap);
    box->normal = StateOf(boxBack, text);
    box->border = OffsetOf(rim);
    box->alignment = TextAnchor::UpperCenter;

    label = NamedStyle("label", {2, 2, 3, 3}, gap);
    label->normal = StateOf(nullptr, text);
    // Wrapping and stretching work together in the layout: a label takes the width on offer, may
    // be squeezed to its 4 pixels of horizontal padding, and then gets the height its wrapped
    // lines need.
    label->wordWrap = true;
    label->stretchWidth = true;

    button = NamedStyle("button", {6, 6, 4, 4}, gap);
    button->normal = StateOf(buttonBack, text);
    button->hover = StateOf(buttonHover, Color::white);
    button->active = StateOf(buttonDown, Color::white);
    button->focused = StateOf(buttonBack, text);
    button->border = OffsetOf(rim);
    button->alignment = TextAnchor::MiddleCenter;
    button->stretchWidth = true;

    toggle = NamedStyle("toggle", {22, 2, 3, 3}, gap);
    toggle->normal = StateOf(fieldBack, text);
    toggle->hover = StateOf(fieldFocus, Color::white);
    toggle->active = StateOf(fieldFocus, Color::white);
    // The toggled-on look reuses the lighter button texture, so on and off differ by their fill as
    // well as their rim.
    toggle->onNormal = StateOf(buttonHover, text);
    toggle->border = OffsetOf(rim);
    toggle->alignment = TextAnchor::MiddleLeft;

    textField = NamedStyle("textfield", {4, 4, 3, 3}, gap);
    textField->normal = StateOf(fieldBack, text);
    textField->hover = StateOf(fieldBack, Color::white);
    // Active and focused share the blue-rimmed texture, so the rim does not change between
    // pressing the field and having it focused.
    textField->active = StateOf(fieldFocus, Color::white);
    textField->focused = StateOf(fieldFocus, Color::white);
    textField->border = OffsetOf(rim);
    textField->alignment = TextAnchor::MiddleLeft;
    textField->stretchWidth = true;

    // Has to follow the full setup of textField, since the copy takes the values of this moment.
    // Being a deep copy, it can get its own name, alignment and wrapping without changing the
    // single-line field.
    textArea = GUIStyle::Copy(*textField);
    textArea->name = "textarea";
    textArea->alignment = TextAnchor::UpperLeft;
    textArea->wordWrap = true;

    scrollView = NamedStyle("scrollview", {0, 0, 0, 0}, {});
    scrollView->normal = StateOf(nullptr, text);
    scrollView->stretchWidth = true;
    scrollView->stretchHeight = true;

    verticalScrollbarThumb = NamedStyle("verticalscrollbarthumb", {}, {});
    // Fill and rim have the same colour, so the thumb is a plain bar without a visible edge.
    verticalScrollbarThumb->normal =
        StateOf(Frame({0.6f, 0.6f, 0.62f, 0.8f}, {0.6f, 0.6f, 0.62f, 0.8f}), text);
    verticalScrollbarThumb->fixedWidth = 6.0f;
}

// The flags mark both fields as stored and as visible to scripts.
void GUIStyleState::Describe(TypeBuilder<GUIStyleState>& type) {
    type.Base<Object>()
        .Constructor<>()
        .Field("background", &GUIStyleState::background, Stored | Script)
        .Field("textColor", &GUIStyleState::textColor, Stored | Script);
}

// Besides the default constructor, CopyOf is registered as a factory, which gives scripts a way to
// duplicate a style. Fields are both stored and open to scripts, while the two measuring methods
// are for scripts alone. A new style field needs an entry here as well as in Copy.
void GUIStyle::Describe(TypeBuilder<GUIStyle>& type) {
    type.Base<Object>()
        .Constructor<>()
        .Factory(&CopyOf)
        .Field("name", &GUIStyle::name, Stored | Script)
        .Field("normal", &GUIStyle::normal, Stored | Script)
        .Field("hover", &GUIStyle::hover, Stored | Script)
        .Field("active", &GUIStyle::active, Stored | Script)
        .Field("focused", &GUIStyle::focused, Stored | Script)
        .Field("onNormal", &GUIStyle::onNormal, Stored | Script)
        .Field("border", &GUIStyle::border, Stored | Script)
        .Field("padding", &GUIStyle::padding, Stored | Script)
        .Field("margin", &GUIStyle::margin, Stored | Script)
        .Field("font", &GUIStyle::font, Stored | Script)
        .Field("fontSize", &GUIStyle::fontSize, Stored | Script)
        .Field("fontStyle", &GUIStyle::fontStyle, Stored | Script)
        .Field("alignment", &GUIStyle::alignment, Stored | Script)
        .Field("wordWrap", &GUIStyle::wordWrap, Stored | Script)
        .Field("richText", &GUIStyle::richText, Stored | Script)
        .Field("fixedWidth", &GUIStyle::fixedWidth, Stored | Script)
        .Field("fixedHeight", &GUIStyle::fixedHeight, Stored | Script)
        .Field("stretchWidth", &GUIStyle::stretchWidth, Stored | Script)
        .Field("stretchHeight", &GUIStyle::stretchHeight, Stored | Script)
        .Method("CalcSize", &GUIStyle::CalcSize, Script)
        .Method("CalcHeight", &GUIStyle::CalcHeight, Script);
}

// Registers the font settings and the style slots that the constructor fills. A style added to the
// skin needs its own entry here to be stored and reachable from scripts.
void GUISkin::Describe(TypeBuilder<GUISkin>& type) {
    type.Base<Object>()
        .Constructor<>()
        .Field("font", &GUISkin::font, Stored | Script)
        .Field("fontSize", &GUISkin::fontSize, Stored | Script)
        .Field("box", &GUISkin::box, Stored | Script)
        .Field("label", &GUISkin::label, Stored | Script)
        .Field("button", &GUISkin::button, Stored | Script)
        .Field("toggle", &GUISkin::toggle, Stored | Script)
        .Field("textField", &GUISkin::textField, Stored | Script)
        .Field("textArea", &GUISkin::textArea, Stored | Script)
        .Field("scrollView", &GUISkin::scrollView, Stored | Script)
        .Field("verticalScrollbarThumb", &GUISkin::verticalScrollbarThumb, Stored | Script);
}

} // namespace Vantor
