/*
 * Handles clicks on on/off controls, lets a group of them refuse a choice, and keeps small
 * companion components in step with a toggle's state. A left click runs `Press`, which flips the
 * toggle; the flip raises `onValueChanged`, to which a group subscribes in `Start` and the
 * companions in `Awake`. The group asks its checks, then tells its listeners, and after a refusal
 * turns the earlier choice back on. Objects refer to one another through handles that are resolved
 * at each use, so one that is gone is simply skipped.
 */
#include "ui/UIToggle.h"

#include "engine/reflect/Registry.h"

#include "engine/canvas/EventData.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"
#include "ui/ClickSound.h"
#include "ui/UIButton.h"
#include "ui/UIImage.h"
#include "ui/UIText.h"

namespace Vantor {

// --- UIToggle --------------------------------------------------------------------------------

void UIToggle::Awake() {
    Toggle::Awake();
    // The press animation is handed this as the resting scale, so a scale set by other code after
    // `Awake` is not taken up.
    m_defaultScale = transform()->localScale();
}

UIText* UIToggle::label() const {
    return m_UIText.TryGet();
}

// A label attached to an already disabled toggle turns grey here; otherwise it would wait for the
// next real change of the flag. Null only detaches: the earlier label keeps the grey mode it had.
void UIToggle::SetLabel(UIText* text) {
    m_UIText = text;
    if (text) {
        text->SetGray(m_Disable);
    }
}

void UIToggle::SetDisable(bool disable) {
    // On a new toggle, `SetDisable(false)` ends here and touches neither interactability nor
    // colours.
    if (disable == m_Disable) {
        return;
    }
    m_Disable = disable;
    SetInteractable(!disable);
    SetButtonStatus();
}

// Applies the current flag again without the equality test of `SetDisable`, which helps when a
// graphic was replaced while the flag stayed the same.
void UIToggle::SetButtonStatusEditor() {
    SetInteractable(!m_Disable);
    SetButtonStatus();
}

void UIToggle::SetButtonStatus() {
    if (UIText* text = m_UIText.TryGet()) {
        text->SetGray(m_Disable);
    }
    // The label follows the flag in either case, but the images turn grey only when no disabled
    // sprite shows the state. Graphics that are not a `UIImage` are left as they are.
    if (!HasDisabledSprite(*this)) {
        if (auto* mark = dynamic_cast<UIImage*>(graphic())) {
            mark->SetGray(m_Disable);
        }
        if (auto* image = dynamic_cast<UIImage*>(targetGraphic())) {
            image->SetGray(m_Disable);
        }
    }
}

void UIToggle::SetUIText(const std::string& toggleName) {
    if (UIText* text = m_UIText.TryGet()) {
        text->SetText(toggleName);
    }
}

void UIToggle::Press() {
    if (!IsActive()) {
        return;
    }
    // Played ahead of the interval test, so a click that comes too early, or one on a disabled
    // toggle, still asks for the sound.
    ClickSound::Play(SFXOnClick);
    float now = Time::time();
    // With the default interval of 0.1, a click at 5.00 moves the limit to 5.10: one at 5.05 is
    // dropped, one at 5.20 goes through. Dropped clicks do not extend the limit.
    if (now < m_NextVaildClickTime) {
        return;
    }
    m_NextVaildClickTime = now + m_ClickInterval;
    // `Press` tests this flag and not interactability, so a grey toggle can still raise its own
    // event. Such a click has already used up the interval.
    if (m_Disable) {
        m_onClickGray();
        return;
    }
    // The flip comes before the events, so `m_onClick` listeners read the state that results from
    // the click, after a group has had its say.
    SetIsOn(!isOn());
    m_onClick();
    m_onClickGuide();
}

void UIToggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) {
        Press();
    }
}

void UIToggle::OnPointerDown(PointerEventData& eventData) {
    Toggle::OnPointerDown(eventData);
    if (PressScale::Applies(*this, eventData, m_scaleAnimation)) {
        Pressing().Press(*this);
    }
}

void UIToggle::OnPointerUp(PointerEventData& eventData) {
    Toggle::OnPointerUp(eventData);
    if (PressScale::Applies(*this, eventData, m_scaleAnimation)) {
        Pressing().Release(*this);
    }
}

// Built anew for each press and release, so changed scale, time or ease settings count from the
// next pointer event.
PressScale UIToggle::Pressing() const {
    return {m_clickScale, m_scaleAnimationTime, m_easeType, m_defaultScale, kScaleTweenId};
}

void UIToggle::Describe(TypeBuilder<UIToggle>& type) {
    using Self = UIToggle;
    // `SacleAnimation` has no getter and is for scripts only; the stored value goes through
    // `m_scaleAnimation`, which shares its setter. The stored `Disable` and `UIText` may be set in
    // either order, since both setters bring the label's grey mode up to date.
    type.Base<Toggle>()
        .Property("Disable", &Self::Disable, &Self::SetDisable, Stored | Script)
        .Field("SFXOnClick", &Self::SFXOnClick, Stored | Script)
        .Field("SFXOnClickDown", &Self::SFXOnClickDown, Stored | Script)
        .Field("SFXOnClickUp", &Self::SFXOnClickUp, Stored | Script)
        .Property("UIText", &Self::label, &Self::SetLabel, Stored | Script)
        .Field("onClick", &Self::m_onClick, Script)
        .Field("onClickGray", &Self::m_onClickGray, Script)
        .Field("onClickGuide", &Self::m_onClickGuide, Script)
        .Property("SacleAnimation", nullptr, &Self::SetSacleAnimation, Script)
        .Property("m_scaleAnimation", &Self::scaleAnimation, &Self::SetSacleAnimation, Stored)
        .Field("m_ClickInterval", &Self::m_ClickInterval, Stored)
        .Field("m_clickScale", &Self::m_clickScale, Stored)
        .Field("m_easeType", &Self::m_easeType, Stored)
        .Field("m_scaleAnimationTime", &Self::m_scaleAnimationTime, Stored)
        .Method("OnPointerDown", &Self::OnPointerDown, Script)
        .Method("OnPointerUp", &Self::OnPointerUp, Script)
        .Method("OnPointerClick", &Self::OnPointerClick, Script)
        .Method("SetButtonStatusEditor", &Self::SetButtonStatusEditor, Script)
        .Method("SetUIText", &Self::SetUIText, Script);
}

// --- UIToggleGroup ---------------------------------------------------------------------------

void UIToggleGroup::Start() {
    ToggleGroup::Start();
    // The callback captures handles, not raw pointers, because group and toggle can be destroyed
    // independently of each other.
    Handle<UIToggleGroup> self(this);
    for (Toggle* member : Toggles()) {
        auto* toggle = dynamic_cast<UIToggle*>(member);
        if (!toggle) {
            continue;
        }
        Handle<UIToggle> which(toggle);
        toggle->onValueChanged.Add([self, which](bool isOn) {
            UIToggleGroup* group = self.TryGet();
            UIToggle* changed = which.TryGet();
            if (group && changed) {
                group->ToggleValueChanged(changed, isOn);
            }
        });
        // A toggle that is already on becomes the current choice without checks or listeners being
        // called. If several are on, the last one in the list wins.
        if (toggle->isOn()) {
            m_CurToggle = toggle;
        }
    }
}

void UIToggleGroup::RegisterToggleGroupValueChanged(ToggleGroupValueChanged callback) {
    m_toggleGroupValueChanged.push_back(std::move(callback));
}

void UIToggleGroup::RegisterToggleGroupCheckValueChanged(ToggleGroupCheckValueChanged callback) {
    m_toggleGroupCheckValueChanged.push_back(std::move(callback));
}

void UIToggleGroup::ToggleValueChanged(UIToggle* toggle, bool isOn) {
    // Putting the previous choice back on is no new choice: nobody is told of it.
    if (!isOn || !toggle || m_Restoring) {
        return;
    }
    // Checks and listeners may run script code that lets go of the toggle; this reference holds it
    // until the call ends.
    Ref<UIToggle> keep(toggle);
    bool accepted = true;
    if (!m_toggleGroupCheckValueChanged.empty()) {
        // Walking by index and copying the callback allows a check to register another one: the
        // vector may then reallocate, which would invalidate an iterator or reference.
        for (size_t i = 0; i < m_toggleGroupCheckValueChanged.size(); ++i) {
            ToggleGroupCheckValueChanged check = m_toggleGroupCheckValueChanged[i];
            if (check) {
                // Each answer overwrites the one before, and the loop does not stop at a refusal:
                // answers false then true accept the choice. Empty callbacks leave the answer
                // unchanged.
                accepted = check(toggle);
            }
        }
    }
    if (accepted) {
        for (size_t i = 0; i < m_toggleGroupValueChanged.size(); ++i) {
            ToggleGroupValueChanged listener = m_toggleGroupValueChanged[i];
            if (listener) {
                listener(toggle);
            }
        }
        // Assigned after the listeners have run, so during their calls `CurToggle` still returns
        // the previous choice.
        m_CurToggle = toggle;
    }
    // After a refusal this puts the previous choice back on.
    if (UIToggle* current = m_CurToggle.TryGet(); current && !current->isOn()) {
        // Example: A is current, B is switched on and a check refuses it. `m_CurToggle` is still
        // A, which is off by now, so A is switched on again. That raises another change, which
        // `m_Restoring` keeps away from the checks and listeners.
        Ref<UIToggle> keepCurrent(current);
        m_Restoring = true;
        try {
            current->SetIsOn(true);
        } catch (...) {
            // If the flag stayed set after an exception, the group would ignore later choices.
            m_Restoring = false;
            throw;
        }
        m_Restoring = false;
    }
}

void UIToggleGroup::GenerateToggle() {
    if (!gameObject()) {
        return;
    }
    std::vector<Component*> found;
    gameObject()->GetComponentsInChildren(TypeOf<UIToggle>(), false, found);
    for (Component* component : found) {
        // The cast needs no test because the search asked for `UIToggle` components.
        auto* toggle = static_cast<UIToggle*>(component);
        if (toggle->isActiveAndEnabled()) {
            toggle->SetGroup(this);
        }
    }
}

void UIToggleGroup::Describe(TypeBuilder<UIToggleGroup>& type) {
    using Self = UIToggleGroup;
    type.Base<ToggleGroup>()
        .Property("CurToggle", &Self::CurToggle, Script)
        .Method("RegisterToggleGroupValueChanged", &Self::RegisterToggleGroupValueChanged, Script)
        .Method("RegisterToggleGroupCheckValueChanged", &Self::RegisterToggleGroupCheckValueChanged,
                Script)
        .Method("ToggleValueChanged", &Self::ToggleValueChanged, Script)
        .Method("GenerateToggle", &Self::GenerateToggle, Script);
}

// --- Companions ------------------------------------------------------------------------------

namespace {

/// Subscribes a companion to the toggle on its object.
template <class C>
Handle<Toggle> Follow(C* companion) {
    // Runs from each companion's `Awake`, so `OnEnable` can already read the handle. Without a
    // toggle on the same object nothing is subscribed, and the handle returned is null, which
    // `OnEnable` tolerates.
    GameObject* object = companion->gameObject();
    Toggle* toggle = object ? object->template GetComponent<Toggle>() : nullptr;
    if (toggle) {
        toggle->onValueChanged.Add(Callback<void(bool)>(companion, &C::OnValueChangedCallBack));
    }
    return Handle<Toggle>(toggle);
}

} // namespace

void UIToggleCheckMarkChange::Awake() {
    m_Toggle = Follow(this);
}

void UIToggleCheckMarkChange::OnEnable() {
    if (Toggle* toggle = m_Toggle.TryGet()) {
        // Zero duration makes the marks match the state at once when the object appears; only
        // later changes fade, over 0.03.
        Apply(toggle->isOn(), 0.0f);
    }
}

void UIToggleCheckMarkChange::OnValueChangedCallBack(bool isOn) {
    Apply(isOn, 0.03f);
}

// The three lists are independent and may be empty or hold dead handles. `m_checkHideObj` gets the
// opposite state, so its objects are visible while the toggle is off.
void UIToggleCheckMarkChange::Apply(bool isOn, float duration) {
    for (size_t i = 0; i < m_checkMarkGraphic.size(); ++i) {
        if (Graphic* graphic = m_checkMarkGraphic[i].TryGet()) {
            graphic->CrossFadeAlpha(isOn ? 1.0f : 0.0f, duration, true);
        }
    }
    for (size_t i = 0; i < m_checkMarkGraphic_Obj.size(); ++i) {
        if (GameObject* object = m_checkMarkGraphic_Obj[i].TryGet()) {
            object->SetActive(isOn);
        }
    }
    for (size_t i = 0; i < m_checkHideObj.size(); ++i) {
        if (GameObject* object = m_checkHideObj[i].TryGet()) {
            object->SetActive(!isOn);
        }
    }
}

void UIToggleCheckMarkChange::Describe(TypeBuilder<UIToggleCheckMarkChange>& type) {
    using Self = UIToggleCheckMarkChange;
    type.Base<Behaviour>()
        .Field("m_checkMarkGraphic", &Self::m_checkMarkGraphic, Stored | Script)
        .Field("m_checkMarkGraphic_Obj", &Self::m_checkMarkGraphic_Obj, Stored | Script)
        .Field("m_checkHideObj", &Self::m_checkHideObj, Stored | Script)
        .Method("OnValueChangedCallBack", &Self::OnValueChangedCallBack, Script);
}

void UIToggleScaleChange::Awake() {
    m_Toggle = Follow(this);
}

void UIToggleScaleChange::OnEnable() {
    if (Toggle* toggle = m_Toggle.TryGet()) {
        // A toggle may have changed before this companion was enabled, so the state is read
        // afresh.
        OnValueChangedCallBack(toggle->isOn());
    }
}

void UIToggleScaleChange::OnValueChangedCallBack(bool isOn) {
    if (Transform* target = m_tran.TryGet()) {
        target->SetLocalScale(isOn ? m_check_scale : m_uncheck_scale);
    }
}

void UIToggleScaleChange::Describe(TypeBuilder<UIToggleScaleChange>& type) {
    using Self = UIToggleScaleChange;
    type.Base<Behaviour>()
        .Field("m_tran", &Self::m_tran, Stored | Script)
        .Field("m_uncheck_scale", &Self::m_uncheck_scale, Stored | Script)
        .Field("m_check_scale", &Self::m_check_scale, Stored | Script)
        .Method("OnValueChangedCallBack", &Self::OnValueChangedCallBack, Script);
}

void UIToggleTextChange::Awake() {
    m_Toggle = Follow(this);
}

void UIToggleTextChange::OnEnable() {
    if (Toggle* toggle = m_Toggle.TryGet()) {
        OnValueChangedCallBack(toggle->isOn());
    }
}

void UIToggleTextChange::OnValueChangedCallBack(bool isOn) {
    UIText* text = m_text.TryGet();
    if (!text) {
        return;
    }
    text->SetColor(isOn ? m_check_color : m_uncheck_color);
    // Unless this is set, the text keeps its own font size and the two size fields have no effect.
    if (isResetFontSize) {
        text->SetFontSize(isOn ? m_check_textSize : m_uncheck_textSize);
    }
}

void UIToggleTextChange::Describe(TypeBuilder<UIToggleTextChange>& type) {
    using Self = UIToggleTextChange;
    type.Base<Behaviour>()
        .Field("m_text", &Self::m_text, Stored | Script)
        .Field("m_uncheck_color", &Self::m_uncheck_color, Stored | Script)
        .Field("m_check_color", &Self::m_check_color, Stored | Script)
        .Field("isResetFontSize", &Self::isResetFontSize, Stored | Script)
        .Field("m_uncheck_textSize", &Self::m_uncheck_textSize, Stored | Script)
        .Field("m_check_textSize", &Self::m_check_textSize, Stored | Script)
        .Method("OnValueChangedCallBack", &Self::OnValueChangedCallBack, Script);
}

} // namespace Vantor
