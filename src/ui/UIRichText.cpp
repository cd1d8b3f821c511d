/*
 * Shows text with markup by keeping the stored string and the RichMarkup parsed from it in step. A
 * new text is stored, parsed and marked for redrawing; OnPopulateMesh then builds the vertices
 * from the parse, and Update places the icons while meshDirty is set and reports the newly spawned
 * ones to loadDelegate. Clicks are tested against the parsed areas first. UIRichText puts a
 * TextAdaption layout in front of this path and remembers the value as it was before that layout.
 */
#include "ui/UIRichText.h"

#include "engine/reflect/Registry.h"

#include "engine/canvas/EventData.h"
#include "engine/canvas/VertexHelper.h"
#include "engine/scene/GameObject.h"
#include "ui/TextAdaption.h"

namespace Vantor {

// --- UIRichTextBase --------------------------------------------------------------------------

UIRichTextBase::~UIRichTextBase() = default;

RichMarkup::Style UIRichTextBase::Style() const {
    RichMarkup::Style style;
    style.breakFactor = newlineFactor;
    return style;
}

void UIRichTextBase::Parse() {
    m_Markup.Parse(Text::text(), iconPool.TryGet(), Style());
}

// Calls Text::SetText directly and so goes past UIText::SetText: the TextChangeCallback and the
// stored value of UIText play no part here. Each change of the stored string must be followed by
// Parse, or drawing and measuring would still use the old parse.
void UIRichTextBase::StoreMarkup(const std::string& markup, bool layoutDirty) {
    Text::SetText(markup);
    Parse();
    SetVerticesDirty();
    if (layoutDirty) {
        SetLayoutDirty();
    }
}

void UIRichTextBase::SetText(const std::string& value) {
    if (value.empty()) {
        if (Text::text().empty()) {
            return;
        }
        // Clearing redraws the text but does not ask for a new layout.
        StoreMarkup(value, false);
        return;
    }
    if (value == Text::text()) {
        return;
    }
    StoreMarkup(value, true);
}

// Needed after a change to something other than the text, such as newlineFactor, because SetText
// returns early when the value is equal.
void UIRichTextBase::UpdateText() {
    Parse();
    SetVerticesDirty();
    SetLayoutDirty();
}

void UIRichTextBase::OnEnable() {
    UIText::OnEnable();
    SetSupportRichText(true);
    // Parsing on each enable gives the mesh a parse to work from even if the text never came
    // through SetText.
    Parse();
    SetVerticesDirty();
}

void UIRichTextBase::OnDestroy() {
    // Spawned objects are handed back while the pool handle and the markup are still in use,
    // before the base class is torn down.
    m_Markup.DespawnAll(iconPool.TryGet(), Style());
    UIText::OnDestroy();
}

void UIRichTextBase::OnPopulateMesh(VertexHelper& helper) {
    m_Markup.BuildMesh(*this, helper, iconPool.TryGet(), Style());
    // Applied after the mesh is built, so grey also overrides colours that came from the markup,
    // alpha included.
    if (Gray()) {
        Color32 gray(grayColor);
        for (UIVertex& vertex : helper.vertices()) {
            vertex.color = gray;
        }
    }
}

void UIRichTextBase::Update() {
    if (!m_Markup.meshDirty) {
        return;
    }
    m_Spawned.clear();
    m_Markup.Place(*this, iconPool.TryGet(), Style(), m_Spawned);
    if (!loadDelegate) {
        return;
    }
    // The delegate may set a new text, which replaces the list being walked.
    for (size_t index : m_Spawned) {
        // With icons 0, 1 and 2 spawned, a delegate that sets a text with a single icon during the
        // first call ends the loop at index 1, since 1 is no longer below the icon count.
        if (!IsAlive() || index >= m_Markup.icons.size()) {
            break;
        }
        // Copied for the same reason: a reference into the list would dangle once the delegate
        // sets a new text.
        IconInfo icon = m_Markup.icons[index];
        RectTransform* object = icon.trans.TryGet();
        if (object) {
            loadDelegate(icon.name, icon.type, object->gameObject(), icon.size);
        }
    }
}

float UIRichTextBase::preferredWidth() const {
    if (!font()) {
        return 0.0f;
    }
    TextGenerationSettings settings = GetGenerationSettings(Vector2::zero);
    // Measures the parsed text, not the stored markup. The result is divided by the pixels per
    // unit, so a measured 240 at 2 pixels per unit gives 120.
    return cachedTextGeneratorForLayout()->GetPreferredWidth(m_Markup.parsedText, settings) /
           pixelsPerUnit();
}

float UIRichTextBase::preferredHeight() const {
    if (!font()) {
        return 0.0f;
    }
    // The height depends on where lines wrap, so it holds for the current width only and has to be
    // read again after the width changes.
    TextGenerationSettings settings = GetGenerationSettings({GetPixelAdjustedRect().width, 0.0f});
    return cachedTextGeneratorForLayout()->GetPreferredHeight(m_Markup.parsedText, settings) /
           pixelsPerUnit();
}

void UIRichTextBase::OnPointerClick(PointerEventData& eventData) {
    RichMarkup::ClickResult hit = m_Markup.Hit(*this, eventData);
    // A click on an area ends here even when no clickHandler is set; onClickedDelegate is for
    // clicks outside the areas.
    if (hit.area) {
        // Copied: the handler may set a new text, which clears the areas.
        std::string name = hit.area->name;
        std::string args = hit.area->args;
        if (clickHandler) {
            clickHandler(std::move(name), std::move(args));
        }
        return;
    }
    if (onClickedDelegate) {
        onClickedDelegate();
    }
}

// --- UIRichText ------------------------------------------------------------------------------

void UIRichText::OnEnable() {
    // Looked up once per enable. A TextAdaption added while the text is enabled is not used until
    // the next enable.
    textAdaption = gameObject()->GetComponent<TextAdaption>();
    UIRichTextBase::OnEnable();
}

// Compares with _curValue and not with the stored text, which is the result of the layout. If the
// layout breaks "abcd" into two lines, the stored text no longer equals "abcd", but giving "abcd"
// again is still recognised as no change. An empty value skips the layout.
void UIRichText::SetText(const std::string& value) {
    if (value.empty()) {
        if (_curValue.empty()) {
            return;
        }
        _curValue.clear();
        StoreMarkup(value, true);
        return;
    }
    if (value == _curValue) {
        return;
    }
    TextAdaption* layout = textAdaption.TryGet();
    // Laid out before anything is stored: a layout that fails leaves the text as it was, and
    // the same value can be given again.
    std::string markup = layout ? layout->OnStart(value) : value;
    _curValue = value;
    StoreMarkup(markup, true);
    // Children are positioned only after the new markup is stored and parsed. The component is
    // checked again because OnStart and the store have run since it was fetched.
    if (layout && layout->IsAlive()) {
        layout->SetChildPos();
    }
}

// --- Descriptions ----------------------------------------------------------------------------

namespace {
const std::string& RichTextOf(UIRichTextBase* text) {
    return text->text();
}
void SetRichTextOf(UIRichTextBase* text, const std::string& value) {
    text->SetText(value);
}
float RichPreferredWidthOf(UIRichTextBase* text) {
    return text->preferredWidth();
}
float RichPreferredHeightOf(UIRichTextBase* text) {
    return text->preferredHeight();
}
// Scripts can pass null for either argument, while the member function takes a reference, so null
// has to be stopped before the dereference.
void ClickOf(UIRichTextBase* text, PointerEventData* eventData) {
    if (!text || !eventData) {
        throw ArgumentError("OnPointerClick: a rich text and an event data are expected");
    }
    text->OnPointerClick(*eventData);
}
// Reads the stored text, which is the markup after the layout, while the setter takes the value
// before it. What is read back can therefore differ from what was set; curValue keeps the
// original.
const std::string& BubbleTextOf(UIRichText* text) {
    return text->text();
}
void SetBubbleTextOf(UIRichText* text, const std::string& value) {
    text->SetText(value);
}
} // namespace

void UIRichTextBase::Describe(TypeBuilder<UIRichTextBase>& type) {
    using Self = UIRichTextBase;
    type.Base<UIText>()
        .Implements<IPointerClickHandler>()
        .Property("text", &RichTextOf, &SetRichTextOf, Script)
        .Property("text2", &Self::text2, Script)
        .Field("iconPool", &Self::iconPool, Stored | Script)
        .Field("newlineFactor", &Self::newlineFactor, Stored | Script)
        .Field("loadDelegate", &Self::loadDelegate, Script)
        .Field("onClickedDelegate", &Self::onClickedDelegate, Script)
        .Field("clickHandler", &Self::clickHandler, Script)
        .Property("preferredWidth", &RichPreferredWidthOf, Script)
        .Property("preferredHeight", &RichPreferredHeightOf, Script)
        .Method("UpdateText", &Self::UpdateText, Script)
        .Method("OnPointerClick", &ClickOf, Script);
}

void UIRichText::Describe(TypeBuilder<UIRichText>& type) {
    type.Base<UIRichTextBase>().Property("text", &BubbleTextOf, &SetBubbleTextOf, Script);
}

} // namespace Vantor
