/*
 * Lays out rich-text markup: it measures the characters and icons, breaks the lines at maxWidth
 * and sizes the text's own object, a background and a further element to fit. OnStart drives it
 * and returns the adjusted markup. Its steps pass data through members: FindTags fills tagList,
 * Measure turns that and the text into charList, BreakLines turns charList into preLineInfoList,
 * and Size adds the lines up into totalWidth and totalHeight. Each step therefore needs the one
 * before it, and the lists and totals must be empty when a layout begins.
 */
#include "ui/TextAdaption.h"

#include "engine/reflect/Registry.h"

#include <algorithm>

#include "engine/core/Number.h"
#include "engine/core/Text.h"
#include "engine/scene/GameObject.h"
#include "ui/UIRichText.h"

namespace Vantor {

// --- TextAdaptionIns -------------------------------------------------------------------------

TextAdaptionIns::TextAdaptionIns()
    : _widthReg(R"(width=([^>\s]+)([^>]*))")
    , _heightReg(R"(height=([^>\s]+)([^>]*))")
    , _sizeReg(R"(size=([^>\s]+)([^>]*))")
    , _iconReg(R"(<icon name=([^>\s]+)([^>]*)/>)")
    , _materialsReg(R"(\<material=[^>]+\>)")
    , _materialReg(R"(</material>)")
    , _colorsReg(R"(\<color=[^>]+\>)")
    , _colorReg(R"(</color>)") {}

// One shared instance, built on the first call, so the patterns are constructed once for all
// texts.
TextAdaptionIns* TextAdaptionIns::Instance() {
    static Ref<TextAdaptionIns> instance = MakeRef<TextAdaptionIns>();
    return instance.Get();
}

void TextAdaptionIns::AddPeculiarChar(const std::string& /*value*/) {}

// --- Targets ---------------------------------------------------------------------------------

void TextAdaption::Target::Capture(GameObject* object) {
    // A layout element takes precedence over the rectangle, and only one of the two handles is
    // set. Resize follows the same order, so the size read here and the size written there belong
    // to the same thing.
    present = object != nullptr;
    if (!object) {
        return;
    }
    if (auto* element = object->GetComponent<LayoutElement>()) {
        layout = element;
        size = {element->preferredWidth(), element->preferredHeight()};
    } else if (auto* own = dynamic_cast<RectTransform*>(object->transform())) {
        rect = own;
        size = own->rect().size();
    }
}

void TextAdaption::Target::Resize(Vector2 value) const {
    if (LayoutElement* element = layout.TryGet()) {
        element->SetPreferredWidth(value.x);
        element->SetPreferredHeight(value.y);
    } else if (RectTransform* own = rect.TryGet()) {
        own->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, value.x);
        own->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, value.y);
    }
}

// --- Layout ----------------------------------------------------------------------------------

void TextAdaption::Init() {
    // The sizes are captured once, before the first layout changes them. OnStart adds its
    // differences to these originals, so repeated layouts do not add up.
    if (m_Initialised) {
        return;
    }
    UIRichText* owner = gameObject() ? gameObject()->GetComponent<UIRichText>() : nullptr;
    if (!owner) {
        return; // Looked for again by the next layout.
    }
    // Set only after the owner is found; a failed attempt leaves the component ready for another.
    m_Initialised = true;
    richText = owner;
    fontSize = owner->fontSize();
    myFont = owner->font();
    m_Vertycal.Capture(vertycal.TryGet());
    m_BgImage.Capture(bgImage.TryGet());
    m_Self.Capture(gameObject());
}

std::string TextAdaption::OnStart(const std::string& markup) {
    Init();
    UIRichText* owner = richText.TryGet();
    if (!owner || !myFont) {
        throw InvalidOperationError("TextAdaption: no UIRichText with a font on its object");
    }
    text = markup;
    RemoveChildren();
    for (const std::string& peculiar : TextAdaptionIns::Instance()->peculiarCharList) {
        // Searching from the start after each removal also catches an occurrence that the removal
        // has just joined together: taking "ab" out of "aabb" leaves "ab", which goes as well. The
        // empty-string test is needed because an empty string is found everywhere and erasing it
        // removes nothing, so the loop would not end.
        for (size_t at; !peculiar.empty() && (at = text.find(peculiar)) != std::string::npos;) {
            text.erase(at, peculiar.size());
        }
    }
    // A destructor does the clearing so that it also happens when a step throws, as FindTags does
    // on a bad icon size. Without it the next layout would start with old tags and totals.
    struct Reset {
        TextAdaption& self;
        ~Reset() {
            self.totalWidth = 0.0f;
            self.totalHeight = 0.0f;
            self.preLineInfoList.clear();
            self.tagList.clear();
            self.charList.clear();
        }
    } reset{*this};

    FindTags(text);
    // Requested with the same size and style that Measure uses, and before it, so that the font
    // has the glyphs' advances ready.
    myFont->RequestCharactersInTexture(text, fontSize, owner->fontStyle());
    std::u16string units = ToUtf16(text);
    Measure(units);
    std::string adjusted = ToUtf8(BreakLines(std::move(units)));
    Size();
    // The element keeps its width and changes its height by as much as the text outgrew its
    // original one. With an element of 100, a text object of 30 and a new total of 50, it becomes
    // 120. Negative results are raised to 0.
    m_Vertycal.Resize({std::max(m_Vertycal.size.x, 0.0f),
                       std::max(m_Vertycal.size.y + totalHeight - m_Self.size.y, 0.0f)});
    // The background follows the text on both axes, which keeps the original margin around it.
    m_BgImage.Resize({std::max(m_BgImage.size.x + totalWidth - m_Self.size.x, 0.0f),
                      std::max(m_BgImage.size.y + totalHeight - m_Self.size.y, 0.0f)});
    m_Self.Resize({totalWidth, totalHeight});
    return adjusted;
}

void TextAdaption::RemoveChildren() {
    Transform* own = transform();
    UIRichText* owner = richText.TryGet();
    SpawnPool* pool = owner ? owner->iconPool.TryGet() : nullptr;
    // Runs from the last child to the first, so that one leaving the list does not shift those
    // still to be visited.
    for (int i = own->childCount(); i-- > 0;) {
        Transform* child = own->GetChild(i);
        // The icons and underlines belong to the pool, which hands them out again.
        if (pool && pool->IsSpawned(child)) {
            continue;
        }
        Object::Destroy(child->gameObject());
    }
}

void TextAdaption::FindTags(const std::string& markup) {
    TextAdaptionIns& ins = *TextAdaptionIns::Instance();
    struct Kind {
        const Regex* pattern;
        CharType type;
        bool sized;
    };
    // Only icons have a size to read. The material and colour tags, opening and closing, are
    // collected so that their characters are not measured as text.
    const Kind kinds[] = {{&ins._iconReg, CharType::Icon, true},
                          {&ins._materialsReg, CharType::Material, false},
                          {&ins._materialReg, CharType::Material, false},
                          {&ins._colorsReg, CharType::Color, false},
                          {&ins._colorReg, CharType::Color, false}};
    auto number = [](const std::string& value) {
        std::optional<float> parsed = TryParseFloat(value);
        if (!parsed) {
            throw FormatError(Format("TextAdaption: the icon size \"{}\" is no number", value));
        }
        return *parsed;
    };
    for (const Kind& kind : kinds) {
        for (const RegexMatch& match : kind.pattern->Matches(markup)) {
            CharInfo tag;
            tag.type = kind.type;
            tag.info = match.Value();
            tag.index = static_cast<int>(match.Index());
            tag.length = static_cast<int>(match.Length());
            if (kind.sized && match.GroupCount() > 2) {
                // Group 2 holds what follows the icon's name. For "<icon name=star size=40/>" it
                // is " size=40", and the icon becomes 40 x 40. `size` wins over `width` and
                // `height`, which count only when both are given; otherwise the defaults of
                // CharInfo stay.
                const std::string& attributes = match.Group(2).value;
                if (std::optional<RegexMatch> size = ins._sizeReg.Match(attributes)) {
                    tag.width = tag.height = number(size->Group(1).value);
                } else {
                    std::optional<RegexMatch> width = ins._widthReg.Match(attributes);
                    std::optional<RegexMatch> height = ins._heightReg.Match(attributes);
                    if (width && height) {
                        tag.width = number(width->Group(1).value);
                        tag.height = number(height->Group(1).value);
                    }
                }
            }
            tagList.push_back(std::move(tag));
        }
    }
    // The placeholder keeps tagList from being empty, since Measure reads tagList[cursor]
    // unchecked. Its index of -1 matches no position in the text.
    if (tagList.empty()) {
        CharInfo none;
        none.index = -1;
        tagList.push_back(std::move(none));
        return;
    }
    // The list was filled one pattern after another; Measure walks it once from front to back and
    // needs it in text order.
    std::stable_sort(tagList.begin(), tagList.end(),
                     [](const CharInfo& a, const CharInfo& b) { return a.index < b.index; });
}

void TextAdaption::Measure(const std::u16string& units) {
    UIRichText* owner = richText.TryGet();
    FontStyle style = owner ? owner->fontStyle() : FontStyle::Normal;
    size_t cursor = 0;
    int count = static_cast<int>(units.size());
    for (int i = 0; i < count;) {
        // The cursor stops at the last tag instead of running off the end. That tag then lies
        // behind `i` and cannot match a second time.
        while (cursor + 1 < tagList.size() && tagList[cursor].index >= 0 &&
               tagList[cursor].index < i) {
            ++cursor; // A tag inside one already taken.
        }
        const CharInfo& tag = tagList[cursor];
        // The whole tag becomes one entry and is stepped over. The length test guarantees that `i`
        // moves forward.
        if (tag.index == i && tag.length > 0) {
            charList.push_back(tag);
            i += tag.length;
            cursor = std::min(cursor + 1, tagList.size() - 1);
            continue;
        }
        char32_t unit = units[static_cast<size_t>(i)];
        int length = 1;
        // Joins a surrogate pair into one code point, so the font is asked for the real character:
        // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A half without its partner is
        // measured alone as a single unit.
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < count) {
            char32_t low = units[static_cast<size_t>(i) + 1];
            if (low >= 0xDC00 && low < 0xE000) {
                unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                length = 2;
            }
        }
        CharInfo entry;
        entry.index = i;
        entry.length = length;
        entry.info = ToUtf8(units.substr(static_cast<size_t>(i), static_cast<size_t>(length)));
        if (unit == U'\n') {
            entry.type = CharType::Line;
        } else {
            entry.type = CharType::Char;
            // Cleared first so that nothing of the previous character remains. A character the
            // font does not know keeps the entry's default width.
            characterInfo = CharacterInfo();
            if (myFont->GetCharacterInfo(static_cast<int>(unit), characterInfo, fontSize, style)) {
                entry.width = static_cast<float>(characterInfo.advance);
            }
        }
        charList.push_back(std::move(entry));
        i += length;
    }
}

std::u16string TextAdaption::BreakLines(std::u16string units) {
    auto size = static_cast<float>(fontSize);
    float w = 0.0f;
    float a = size;
    // Entry indexes refer to the text before any insertion; `inserted` counts the units added so
    // far and corrects each later position.
    int inserted = 0;
    // PreLineInfo takes the height first, the reverse of this lambda's parameters.
    auto close = [&](float width, float height) { preLineInfoList.push_back({height, width}); };
    for (size_t n = 0; n < charList.size(); ++n) {
        const CharInfo& entry = charList[n];
        w += entry.width;
        switch (entry.type) {
        case CharType::Icon:
            // An icon that does not fit gets a real break in front of it and opens the next line.
            // With maxWidth 100, 90 used and an icon 40 wide, w is 130; the line closes at 130 + 2
            // - 40 = 92 and the new one starts at 40.
            if (w > maxWidth) {
                close(w + 2.0f - entry.width, a);
                units.insert(static_cast<size_t>(entry.index + inserted), u"\r\n");
                w = entry.width;
                a = entry.height;
                inserted += 2;
            } else if (entry.height >= a) {
                a = entry.height;
            }
            break;
        case CharType::Line:
            close(w + 2.0f, a);
            a = size;
            w = 0.0f;
            break;
        case CharType::Char:
            // Lifts a line begun by an icon lower than the font size back to the height of text.
            a = std::max(a, size);
            // Unlike an icon, a character that overflows gets no break in the text; the line is
            // only recorded at full width, and the character counts toward the next one.
            if (w > maxWidth) {
                close(maxWidth, a);
                a = size;
                w = entry.width;
            }
            break;
        case CharType::Material:
        case CharType::Color:
            break;
        }
        // The last line has nothing after it to close it, so it is closed here, with the offsets
        // added. A text ending in a newline thus gets one more, empty line.
        if (n + 1 == charList.size()) {
            close(w + offsetX, a + offsetY);
        }
        // A no-break space keeps the engine's word wrap from undoing these breaks.
        if (entry.type == CharType::Char && entry.info == " ") {
            // The replacement is also a single unit, so no later position moves.
            units[static_cast<size_t>(entry.index + inserted)] = u'\u00A0';
        }
    }
    return units;
}

void TextAdaption::Size() {
    UIRichText* owner = richText.TryGet();
    float spacing = owner ? owner->lineSpacing() : 1.0f;
    for (size_t i = 0; i < preLineInfoList.size(); ++i) {
        const PreLineInfo& line = preLineInfoList[i];
        totalWidth = std::max(totalWidth, line.lineWidth);
        totalHeight += line.lineHeight * heightScale;
        // Spacing counts between lines, as a share of the line above. Two lines of 20 at spacing
        // 1.5 and scale 1 make 20 + 20 + 10 = 50, and 51 with the closing unit.
        if (i > 0) {
            totalHeight += (spacing - 1.0f) * preLineInfoList[i - 1].lineHeight * heightScale;
        }
        // Tested after adding, so the line that crosses maxHeight still counts in full; those
        // after it add neither height nor width.
        if (totalHeight > maxHeight) {
            break;
        }
    }
    totalHeight += 1.0f;
}

void TextAdaption::SetChildPos() {
    Transform* own = transform();
    if (!own) {
        return;
    }
    for (int i = 0; i < own->childCount(); ++i) {
        Transform* child = own->GetChild(i);
        // Applies to every child, pooled icons and underlines included.
        child->SetLocalPositionAndRotation(Vector3::zero, Quaternion::identity);
        child->SetLocalScale(Vector3::one);
    }
}

// --- Descriptions ----------------------------------------------------------------------------

void Describe(TypeBuilder<TextAdaption::CharType>& type) {
    using CharType = TextAdaption::CharType;
    type.Value("Char", CharType::Char)
        .Value("Line", CharType::Line)
        .Value("Icon", CharType::Icon)
        .Value("Material", CharType::Material)
        .Value("Color", CharType::Color);
}

void TextAdaptionIns::Describe(TypeBuilder<TextAdaptionIns>& type) {
    type.Base<Object>()
        .Property("Instance", &TextAdaptionIns::Instance, Script)
        .Method("AddPeculiarChar", &TextAdaptionIns::AddPeculiarChar, Script);
}

void TextAdaption::Describe(TypeBuilder<TextAdaption>& type) {
    using Self = TextAdaption;
    // `vertycal` and `bgImage` are read only by Init, so replacing them after the first successful
    // layout has no effect. The limits, offsets and `heightScale` are read anew in each layout.
    type.Base<Component>()
        .Field("vertycal", &Self::vertycal, Stored | Script)
        .Field("bgImage", &Self::bgImage, Stored | Script)
        .Field("maxWidth", &Self::maxWidth, Stored | Script)
        .Field("maxHeight", &Self::maxHeight, Stored | Script)
        .Field("offsetX", &Self::offsetX, Stored | Script)
        .Field("offsetY", &Self::offsetY, Stored | Script)
        .Field("heightScale", &Self::heightScale, Stored | Script)
        .Method("OnStart", &Self::OnStart, Script)
        .Method("SetChildPos", &Self::SetChildPos, Script)
        .Method("Init", &Self::Init, Script);
}

} // namespace Vantor
