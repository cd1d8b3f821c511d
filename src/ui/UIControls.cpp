/*
 * Adds a disabled grey look to the slider and scrollbar, a text shortcut to the dropdown, and a
 * dropdown that can report picking the current option again. For the first two, a changed flag
 * sets interactability and then Refresh greys the parts, unless the control has a disabled sprite.
 * The overriding dropdown lets its base build the list, then replaces the listeners of the item
 * toggles with its own, which lead to OnSelectItemEx.
 */
#include "ui/UIControls.h"

#include "engine/reflect/Registry.h"

#include "engine/canvas/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "ui/UIImage.h"

namespace Vantor {

namespace {

bool HasDisabledSprite(const Selectable& control) {
    return control.transition() == Selectable::Transition::SpriteSwap &&
           control.spriteState().disabledSprite;
}

// Accepts a null rect, as a slider without a fill or a scrollbar without a handle may pass one; an
// object without a UIImage is left alone.
void SetGrayOn(RectTransform* rect, bool gray) {
    if (auto* image = rect ? rect->gameObject()->GetComponent<UIImage>() : nullptr) {
        image->SetGray(gray);
    }
}

} // namespace

// --- UISlider --------------------------------------------------------------------------------

void UISlider::SetDisable(bool disable) {
    // An unchanged flag costs nothing, but it also means this call cannot repair a look that is
    // out of step.
    if (disable == m_Disable) {
        return;
    }
    m_Disable = disable;
    SetInteractable(!disable);
    Refresh();
}

// Applies the flag as it stands, for when it was written directly and not through SetDisable.
void UISlider::SetSliderStatusEditor() {
    SetInteractable(!m_Disable);
    Refresh();
}

void UISlider::Refresh() {
    // The disabled sprite switches off greying for the whole slider, fill and background included,
    // not just for the target graphic.
    if (HasDisabledSprite(*this)) {
        return;
    }
    SetGrayOn(fillRect(), m_Disable);
    if (auto* image = dynamic_cast<UIImage*>(targetGraphic())) {
        image->SetGray(m_Disable);
    }
    if (UIImage* back = backGround.TryGet()) {
        back->SetGray(m_Disable);
    }
}

void UISlider::Set(float value, bool sendCallback) {
    // Holds a whole-number slider one step above its minimum unless `ReachMinValue` is set. With a
    // minimum of 0, requests for 0 or 0.4 become 1 and 3 passes unchanged. The value is raised
    // before the base call, so the base never receives the lower one.
    if (wholeNumbers() && !ReachMinValue && value < minValue() + 1.0f) {
        value = minValue() + 1.0f;
    }
    Slider::Set(value, sendCallback);
}

// --- UIScrollbar -----------------------------------------------------------------------------

void UIScrollbar::SetDisable(bool disable) {
    if (disable == m_Disable) {
        return;
    }
    m_Disable = disable;
    SetInteractable(!disable);
    Refresh();
}

// The scrollbar's counterpart for a flag written directly: it reapplies both interactability and
// grey without comparing.
void UIScrollbar::SetScrollbarStatusEditor() {
    SetInteractable(!m_Disable);
    Refresh();
}

void UIScrollbar::Refresh() {
    if (HasDisabledSprite(*this)) {
        return;
    }
    // The handle and the target graphic are separate settings, so each is greyed in its own right.
    SetGrayOn(handleRect(), m_Disable);
    if (auto* image = dynamic_cast<UIImage*>(targetGraphic())) {
        image->SetGray(m_Disable);
    }
}

// --- UIDropdown ------------------------------------------------------------------------------

void UIDropdown::AddTextOptions(const std::vector<std::string>& options) {
    AddOptions(options);
    // Follows the adding so that the caption is worked out from the extended list.
    RefreshShownValue();
}

// --- Dropdown_override -----------------------------------------------------------------------

void Dropdown_override::Show() {
    // The base has to run first, since the items searched for below belong to the list it opens.
    // If the path is not found, the base behaviour stands.
    Dropdown::Show();
    Transform* own = transform();
    Transform* content = own ? own->Find("Dropdown List/Viewport/Content") : nullptr;
    if (!content) {
        return;
    }
    Handle<Dropdown_override> self(this);
    for (int i = 0; i < content->childCount(); ++i) {
        Transform* child = content->GetChild(i);
        auto* toggle = child->gameObject()->GetComponent<Toggle>();
        if (!toggle || !toggle->isActiveAndEnabled()) {
            continue;
        }
        // The base's listeners go first, so that each pick is handled once, by OnSelectItemEx.
        // Switching every item off silently then makes a click on the current option a change too,
        // which is what lets it be reported.
        toggle->onValueChanged.Clear();
        toggle->SetIsOnWithoutNotify(false);
        Handle<Toggle> item(toggle);
        // The listener holds handles instead of raw pointers, because the dropdown or the item may
        // be gone when it fires. The new state is ignored here; OnSelectItemEx reads it from the
        // toggle.
        toggle->onValueChanged.Add([self, item](bool) {
            Dropdown_override* dropdown = self.TryGet();
            Toggle* chosen = item.TryGet();
            if (dropdown && chosen) {
                dropdown->OnSelectItemEx(chosen);
            }
        });
    }
}

void Dropdown_override::OnSelectItemEx(Toggle* toggle) {
    if (!toggle) {
        return;
    }
    // Clicking an item that is already on switches it off, which would otherwise lose the pick.
    if (!toggle->isOn()) {
        toggle->SetIsOn(true); // Comes back here, switched on.
        return;
    }
    Transform* item = toggle->transform();
    if (!item) {
        return;
    }
    // An item at sibling position 3 is option 2; the template at position 0 gives -1 and is turned
    // away.
    int index = item->GetSiblingIndex() - 1; // The first child is the template.
    if (index < 0) {
        return;
    }
    // The event is raised directly for the option already chosen, as no value changes in that
    // case. Any other pick goes through SetValue.
    if (index == value() && m_AlwaysCallback) {
        onValueChanged(index);
    } else {
        SetValue(index);
    }
    // The handlers run above may have destroyed this dropdown, so it is checked before the list is
    // closed.
    if (IsAlive()) {
        Hide();
    }
}

// --- Descriptions ----------------------------------------------------------------------------

void UISlider::Describe(TypeBuilder<UISlider>& type) {
    using Self = UISlider;
    // `Disable` goes through the setter, while the stored `m_Disable` is the bare field: writing
    // that one changes neither interactability nor grey until SetSliderStatusEditor is called.
    type.Base<Slider>()
        .Field("SFXOnClick", &Self::SFXOnClick, Stored | Script)
        .Field("SFXOnClickDown", &Self::SFXOnClickDown, Stored | Script)
        .Field("SFXOnClickUp", &Self::SFXOnClickUp, Stored | Script)
        .Property("Disable", &Self::Disable, &Self::SetDisable, Script)
        .Field("m_Disable", &Self::m_Disable, Stored)
        .Field("backGround", &Self::backGround, Stored | Script)
        .Field("ReachMinValue", &Self::ReachMinValue, Stored | Script)
        .Method("SetSliderStatusEditor", &Self::SetSliderStatusEditor, Script);
}

void UIScrollbar::Describe(TypeBuilder<UIScrollbar>& type) {
    using Self = UIScrollbar;
    type.Base<Scrollbar>()
        .Field("SFXOnClick", &Self::SFXOnClick, Stored | Script)
        .Field("SFXOnClickDown", &Self::SFXOnClickDown, Stored | Script)
        .Field("SFXOnClickUp", &Self::SFXOnClickUp, Stored | Script)
        .Property("Disable", &Self::Disable, &Self::SetDisable, Script)
        .Field("m_Disable", &Self::m_Disable, Stored)
        .Method("SetScrollbarStatusEditor", &Self::SetScrollbarStatusEditor, Script);
}

void UIDropdown::Describe(TypeBuilder<UIDropdown>& type) {
    using Self = UIDropdown;
    // Scripts see AddTextOptions under the name "AddOptions", so a call from there also refreshes
    // the caption.
    type.Base<Dropdown>()
        .Field("SFXOnClick", &Self::SFXOnClick, Stored | Script)
        .Field("SFXOnClickDown", &Self::SFXOnClickDown, Stored | Script)
        .Field("SFXOnClickUp", &Self::SFXOnClickUp, Stored | Script)
        .Method("AddOptions", &Self::AddTextOptions, Script);
}

void Dropdown_override::Describe(TypeBuilder<Dropdown_override>& type) {
    using Self = Dropdown_override;
    type.Base<Dropdown>()
        .Field("m_AlwaysCallback", &Self::m_AlwaysCallback, Stored | Script)
        .Method("Show", &Self::Show, Script)
        .Method("OnSelectItemEx", &Self::OnSelectItemEx, Script);
}

} // namespace Vantor
