/*
 * Changes how a text is drawn, what string it holds or how large it may grow. The two mesh effects
 * move generated quads, four vertices to a character, and leave the string alone. The width cutter
 * and the typewriter work on the string: they turn UTF-8 into UTF-16 and step by whole code
 * points, so that no surrogate pair is split. The typewriter and the size cap run from Update; the
 * cap relies on the handles found in Start and does nothing without its rect.
 */
#include "ui/TextEffects.h"

#include "engine/reflect/Registry.h"

#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Font.h"

namespace Vantor {

namespace {

/// The code point at UTF-16 index `i` and how many units it takes; a lone surrogate is itself.
std::pair<char32_t, int> CodePointAt(const std::u16string& units, size_t i) {
    // `i` must be below the size. A high surrogate in the last place has no partner and falls
    // through as one unit. 0xD83D followed by 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 =
    // 0x1F600 and a length of 2.
    char32_t unit = units[i];
    if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < units.size()) {
        char32_t low = units[i + 1];
        if (low >= 0xDC00 && low < 0xE000) {
            return {0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00), 2};
        }
    }
    return {unit, 1};
}

} // namespace

// --- TextVertical ----------------------------------------------------------------------------

void TextVertical::ModifyMesh(VertexHelper& helper) {
    auto* text = dynamic_cast<Text*>(graphic());
    RectTransform* rect = rectTransform();
    if (!IsActive() || !text || !rect) {
        return;
    }
    // Move reads these fields, so they are set before the loop. With font size 20, line spacing 1
    // and a rect 200 wide, `xOffset` is 100 - 10 = 90 and the columns are centred at 90, 70, 50.
    int fontSize = text->fontSize();
    lineSpacing = text->lineSpacing() * static_cast<float>(fontSize);
    textSpacing = spacing * static_cast<float>(fontSize);
    Rect area = rect->rect();
    // The offsets count from the rect's origin, so they meet its top right corner when the origin
    // lies in the middle. `fontSize / 2` is an integer division: 25 gives 12.
    xOffset = area.width * 0.5f - static_cast<float>(fontSize / 2);
    yOffset = area.height * 0.5f - static_cast<float>(fontSize / 2);

    TextGenerator* generator = text->cachedTextGenerator();
    std::vector<UIVertex>& vertices = helper.vertices();
    const std::vector<UILineInfo>& lines = generator->lines();
    // The generator's character index doubles as the quad index, which holds while every character
    // has a quad of its own.
    int visible = generator->characterCountVisible();
    for (size_t line = 0; line < lines.size(); ++line) {
        int start = lines[line].startCharIdx;
        auto column = static_cast<int>(line);
        if (line + 1 < lines.size()) {
            // Each wrapped line keeps its last character where it was, as content expects.
            int end = lines[line + 1].startCharIdx;
            // With lines starting at 0 and 5, characters 0 to 3 go to rows 0 to 3 and character 4
            // stays.
            for (int i = start; i < end - 1; ++i) {
                Move(vertices, i, column, i - start);
            }
        } else {
            // The last line has no following start to stop at, so it runs to the visible count and
            // its final character moves too.
            for (int i = start; i < visible; ++i) {
                Move(vertices, i, column, i - start);
            }
        }
    }
}

void TextVertical::Move(std::vector<UIVertex>& vertices, int index, int column, int row) const {
    size_t first = static_cast<size_t>(index) * 4;
    // Quad 3 covers vertices 12 to 15 and needs 16 in the mesh; an index without a full quad is
    // skipped.
    if (index < 0 || first + 4 > vertices.size()) {
        return;
    }
    // Corners 0 and 2 are diagonal, so their midpoint is the centre of the glyph. One shift for
    // all four corners keeps its size and shape.
    Vector3 centre = (vertices[first].position + vertices[first + 2].position) * 0.5f;
    Vector3 target(xOffset - lineSpacing * static_cast<float>(column),
                   yOffset - textSpacing * static_cast<float>(row), 0.0f);
    Vector3 shift = target - centre;
    for (size_t k = 0; k < 4; ++k) {
        vertices[first + k].position.x += shift.x;
        vertices[first + k].position.y += shift.y;
        vertices[first + k].position.z += shift.z;
    }
}

// --- TextSpacing -----------------------------------------------------------------------------

void TextSpacing::ModifyMesh(VertexHelper& helper) {
    // Fewer than four vertices make no character. With `wordLimit` at 2 the cap is 2 * 4 + 4 = 12
    // vertices: three characters are spread, four are not.
    int count = helper.currentVertCount();
    if (!IsActive() || count <= 3 || Spacing == 0.0f ||
        (wordLimit > 0 && count > wordLimit * 4 + 4)) {
        return;
    }
    // A graphic that is no Text is treated as left-aligned, so its first character stays in place.
    auto alignment = HorizontalAligmentType::Left;
    if (auto* text = dynamic_cast<Text*>(graphic())) {
        switch (text->alignment()) {
        case TextAnchor::UpperLeft:
        case TextAnchor::MiddleLeft:
        case TextAnchor::LowerLeft:
            alignment = HorizontalAligmentType::Left;
            break;
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            alignment = HorizontalAligmentType::Center;
            break;
        default:
            alignment = HorizontalAligmentType::Right;
            break;
        }
    }
    // Every character moves, the last one too, so that n characters spread over n - 1 gaps.
    int n = count / 4;
    // The total growth, shared out so that the aligned edge or the middle holds still. Three
    // characters at spacing 8 give d = 16: Left shifts them by 0, 8, 16, Center by -8, 0, 8 and
    // Right by -16, -8, 0.
    float d = Spacing * static_cast<float>(n - 1);
    std::vector<UIVertex>& vertices = helper.vertices();
    for (int i = 0; i < n; ++i) {
        float offset = Spacing * static_cast<float>(i);
        if (alignment == HorizontalAligmentType::Right) {
            offset -= d;
        } else if (alignment == HorizontalAligmentType::Center) {
            offset -= d * 0.5f;
        }
        for (size_t k = 0; k < 4; ++k) {
            vertices[static_cast<size_t>(i) * 4 + k].position.x += offset;
        }
    }
}

void Describe(TypeBuilder<TextSpacing::HorizontalAligmentType>& type) {
    using H = TextSpacing::HorizontalAligmentType;
    type.Value("Left", H::Left).Value("Center", H::Center).Value("Right", H::Right);
}

// --- TextOmit --------------------------------------------------------------------------------

Text* TextOmit::Target() {
    // A text assigned beforehand wins; otherwise the one on the same object is looked up on first
    // use and kept. Callers must expect null.
    if (!mText && gameObject()) {
        mText = gameObject()->GetComponent<Text>();
    }
    return mText.TryGet();
}

// Gives 0 without a text or font. A character the font has no information for adds nothing.
int TextOmit::CalculateLength(const std::string& str) {
    Text* text = Target();
    Font* font = text ? text->font() : nullptr;
    if (!font) {
        return 0;
    }
    // The characters are requested at the same size and style as the lookups below use; the three
    // must stay in step.
    font->RequestCharactersInTexture(str, text->fontSize(), text->fontStyle());
    std::u16string units = ToUtf16(str);
    int64_t sum = 0;
    CharacterInfo info;
    for (size_t i = 0; i < units.size();) {
        auto [codePoint, length] = CodePointAt(units, i);
        if (font->GetCharacterInfo(static_cast<int>(codePoint), info, text->fontSize(),
                                   text->fontStyle())) {
            sum += info.advance;
        }
        i += static_cast<size_t>(length);
    }
    // The sum is kept in 64 bits and capped, so a huge text gives INT32_MAX instead of wrapping to
    // a negative width.
    return static_cast<int>(std::min<int64_t>(sum, INT32_MAX));
}

// Walks the advances as CalculateLength does but stops at the first character that crosses the
// limit. Without a font nothing can be measured and the string comes back whole.
std::string TextOmit::StripLength(const std::string& str) {
    Text* text = Target();
    Font* font = text ? text->font() : nullptr;
    if (!font) {
        return str;
    }
    font->RequestCharactersInTexture(str, text->fontSize(), text->fontStyle());
    std::u16string units = ToUtf16(str);
    float sum = 0.0f;
    CharacterInfo info;
    for (size_t i = 0; i < units.size();) {
        auto [codePoint, length] = CodePointAt(units, i);
        float advance = 0.0f;
        if (font->GetCharacterInfo(static_cast<int>(codePoint), info, text->fontSize(),
                                   text->fontStyle())) {
            advance = static_cast<float>(info.advance);
        }
        // With `maxWidth` 100 and 90 used, an advance of 20 overshoots by 10 and leaves 10 free,
        // so the character stays; an advance of 24 overshoots by 14 and it is dropped. A kept edge
        // character makes the result slightly wider than `maxWidth`.
        if (sum + advance > maxWidth) {
            // The edge character goes to the nearer side; a tie keeps it.
            size_t end = sum + advance - maxWidth <= maxWidth - sum ? i + length : i;
            return ToUtf8(std::u16string_view(units).substr(0, end));
        }
        sum += advance;
        i += static_cast<size_t>(length);
    }
    return str;
}

void TextOmit::SetValue(const std::string& str, const std::string& suffix) {
    Text* text = Target();
    if (!text) {
        return;
    }
    // A text exactly `maxWidth` wide is shown uncut. The limit applies to the text before the
    // suffix, whose own width is not counted.
    if (static_cast<float>(CalculateLength(str)) > maxWidth) {
        text->SetText(StripLength(str) + suffix);
    } else {
        text->SetText(str);
    }
}

int TextOmit::GetWidth() {
    Text* text = Target();
    // Measures what the component holds now, so after a cut the suffix is included.
    return text ? CalculateLength(text->text()) : 0;
}

// --- TextShow --------------------------------------------------------------------------------

void TextShow::Show(const std::string& value) {
    if (Text* text = textComponent.TryGet()) {
        text->SetText(value);
    }
}

// Stores the content and callback, then either shows everything at once or leaves the work to
// Update. A call during a reveal replaces it and starts from the first character.
void TextShow::ShowText(const std::string& content, bool showAni, float time,
                        Callback<void()> EndAction) {
    if (!textComponent && gameObject()) {
        textComponent = gameObject()->GetComponent<Text>();
    }
    showTime = time;
    ShowEnd = std::move(EndAction);
    textContent = content;
    // The immediate path does not raise `ShowEnd`; the callback stays stored for a later
    // ShowTextEnd.
    if (!showAni) {
        isShow = false;
        Show(content);
        return;
    }
    // The text on screen is not touched here: the first character replaces it once a full interval
    // has passed.
    timer = 0.0f;
    currentIndex = 0;
    isShow = true;
}

// The state is cleared before the callback runs, so a reveal started inside it is not wiped
// afterwards.
void TextShow::Finish() {
    isShow = false;
    textContent.clear();
    timer = 0.0f;
    currentIndex = 0;
    if (ShowEnd) {
        // A copy: the callback may start another reveal, which replaces it.
        Callback<void()> end = ShowEnd;
        end();
    }
}

// Skips ahead to the full text. The callback is raised even when no reveal is running.
void TextShow::ShowTextEnd() {
    // With nothing stored (a reveal that ended, or a reset) the text shown stays.
    if (!textContent.empty()) {
        Show(textContent);
    }
    Finish();
}

void TextShow::Reset() {
    textContent.clear();
    timer = 0.0f;
    currentIndex = 0;
}

void TextShow::Update() {
    if (!isShow) {
        return;
    }
    // At most one step is taken per frame, so an interval shorter than a frame reveals one
    // character each frame.
    timer += Time::deltaTime();
    if (timer < showTime) {
        return;
    }
    // The surplus time is dropped: with an interval of 0.1 and frames of 0.04, the step comes on
    // the third frame, at 0.12, and counting restarts from 0.
    timer = 0.0f;
    std::u16string units = ToUtf16(textContent);
    if (static_cast<size_t>(currentIndex) < units.size()) {
        // One character a step: both halves of a surrogate pair together.
        currentIndex += CodePointAt(units, static_cast<size_t>(currentIndex)).second;
    } else {
        ++currentIndex;
    }
    // The clamp keeps the cut inside the string when the content is empty and the index has moved
    // past it.
    size_t shown = std::min(static_cast<size_t>(currentIndex), units.size());
    Show(ToUtf8(std::u16string_view(units).substr(0, shown)));
    // The reveal ends in the same frame that shows the last character, without waiting another
    // interval.
    if (static_cast<size_t>(currentIndex) >= units.size()) {
        Finish();
    }
}

// --- TextLimit -------------------------------------------------------------------------------

void TextLimit::Start() {
    // The handles are looked up once, so a later change of parent is not followed. A parent that
    // is no RectTransform leaves `m_Parent` empty and is not resized.
    m_Rect = dynamic_cast<RectTransform*>(transform());
    m_Parent =
        transform()->parent() ? dynamic_cast<RectTransform*>(transform()->parent()) : nullptr;
    m_Layout = gameObject()->GetComponent<LayoutElement>();
}

void TextLimit::Update() {
    RectTransform* own = m_Rect.TryGet();
    if (!own) {
        return;
    }
    // Read once before anything is written: the parent below is sized from this reading, not from
    // the new preferred size.
    Rect area = own->rect();
    if (LayoutElement* layout = m_Layout.TryGet()) {
        // A rect 130 wide with a limit of 100 gets a preferred width of 100, while the parent is
        // set to 130 + 10 = 140 in this same update. A narrower rect leaves the preferred width as
        // it was.
        if (area.width >= static_cast<float>(preferredWidth)) {
            layout->SetPreferredWidth(static_cast<float>(preferredWidth));
        }
        if (area.height >= static_cast<float>(preferredHeight)) {
            layout->SetPreferredHeight(static_cast<float>(preferredHeight));
        }
    }
    if (RectTransform* parent = m_Parent.TryGet()) {
        parent->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal,
                                          area.width + static_cast<float>(deltaWidth));
        parent->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                          area.height + static_cast<float>(deltaHeight));
    }
}

// --- Descriptions ----------------------------------------------------------------------------

void TextVertical::Describe(TypeBuilder<TextVertical>& type) {
    // Just the spacing is registered; the other fields are worked out again by each ModifyMesh
    // that gets past its checks.
    type.Base<BaseMeshEffect>().Field("spacing", &TextVertical::spacing, Stored | Script);
}

void TextSpacing::Describe(TypeBuilder<TextSpacing>& type) {
    type.Base<BaseMeshEffect>()
        .Field("Spacing", &TextSpacing::Spacing, Stored | Script)
        .Field("wordLimit", &TextSpacing::wordLimit, Stored | Script);
}

void TextOmit::Describe(TypeBuilder<TextOmit>& type) {
    using Self = TextOmit;
    type.Base<Component>()
        .Field("mText", &Self::mText, Stored | Script)
        .Field("maxWidth", &Self::maxWidth, Stored | Script)
        .Method("SetValue", &Self::SetValue, Script)
        .Method("CalculateLength", &Self::CalculateLength, Script)
        .Method("StripLength", &Self::StripLength, Script)
        .Method("GetWidth", &Self::GetWidth, Script);
}

void TextShow::Describe(TypeBuilder<TextShow>& type) {
    using Self = TextShow;
    // The callback is open to scripts but not marked Stored, and the progress of a reveal is not
    // registered at all.
    type.Base<Component>()
        .Field("showTime", &Self::showTime, Stored | Script)
        .Field("ShowEnd", &Self::ShowEnd, Script)
        .Method("ShowText", &Self::ShowText, Script)
        .Method("ShowTextEnd", &Self::ShowTextEnd, Script)
        .Method("Reset", &Self::Reset, Script);
}

void TextLimit::Describe(TypeBuilder<TextLimit>& type) {
    using Self = TextLimit;
    type.Base<Component>()
        .Field("preferredWidth", &Self::preferredWidth, Stored | Script)
        .Field("preferredHeight", &Self::preferredHeight, Stored | Script)
        .Field("deltaWidth", &Self::deltaWidth, Stored | Script)
        .Field("deltaHeight", &Self::deltaHeight, Stored | Script);
}

} // namespace Vantor
