/*
 * Turns left clicks into a sound, a rate-limited click event and a guide event, or into a separate
 * event while the button is disabled. The disabled flag drives both interactability and look, and
 * a change to it goes through SetButtonStatus, which greys the title and image or hands the title
 * to a companion that swaps colours. Pointer down and up go to the base button first and then to
 * the press animation, which works from the scale saved in Awake. A last component fits an
 * object's width to its parent's.
 */
#include "ui/UIButton.h"

#include "engine/reflect/Registry.h"

#include "engine/canvas/EventData.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"
#include "ui/ClickSound.h"
#include "ui/UIImage.h"
#include "ui/UIText.h"

namespace Vantor {

// Each cast gives null for a null graphic or another type, so such a call does nothing.
void SetGraphicGray(Graphic* graphic, bool gray) {
    if (auto* image = dynamic_cast<UIImage*>(graphic)) {
        image->SetGray(gray);
    } else if (auto* text = dynamic_cast<UITextBase*>(graphic)) {
        text->SetGray(gray);
    }
}

// Both parts are needed: a control set to swap sprites but given no disabled sprite still has to
// be greyed.
bool HasDisabledSprite(const Selectable& control) {
    return control.transition() == Selectable::Transition::SpriteSwap &&
           control.spriteState().disabledSprite;
}

// --- UIButton --------------------------------------------------------------------------------

void UIButton::Awake() {
    Button::Awake();
    // The press animation is given this scale as its normal one, so a scale set on the object
    // later is not picked up.
    m_defaultScale = transform()->localScale();
}

UIText* UIButton::title() const {
    return m_UIText.TryGet();
}

void UIButton::SetTitleText(UIText* text) {
    m_UIText = text;
    if (text) {
        // A title assigned while the button is disabled takes the grey look at once, since
        // SetDisable does nothing until the flag changes.
        text->SetGray(m_Disable);
    }
}

void UIButton::SetDisable(bool disable) {
    if (disable == m_Disable) {
        return;
    }
    m_Disable = disable;
    SetInteractable(!disable);
    SetButtonStatus();
}

// Has no check for an unchanged flag, unlike SetDisable, so it can bring the look back in line
// with the stored state.
void UIButton::SetButtonStatusEditor() {
    SetInteractable(!m_Disable);
    SetButtonStatus();
}

void UIButton::SetButtonStatus() {
    // The companion takes precedence: with it on the object the title changes colour and is not
    // greyed here.
    auto* change = gameObject() ? gameObject()->GetComponent<UIButtonTextChange>() : nullptr;
    if (change) {
        change->OnTextChange(m_Disable);
    } else if (UIText* text = m_UIText.TryGet()) {
        text->SetGray(m_Disable);
    }
    // A disabled sprite replaces the grey on the image alone; the title has been handled above
    // either way.
    if (!HasDisabledSprite(*this)) {
        if (auto* image = dynamic_cast<UIImage*>(targetGraphic())) {
            image->SetGray(m_Disable);
        }
    }
}

void UIButton::SetTitle(const std::string& text) {
    if (UIText* title = m_UIText.TryGet()) {
        title->SetText(text);
    }
}

void UIButton::SetSprite(Sprite* sprite) {
    if (UIImage* image = m_UIImage.TryGet()) {
        image->SetSprite(sprite);
    }
}

void UIButton::Press() {
    if (!IsActive()) {
        return;
    }
    // Every click that gets this far sounds, dropped and disabled ones included.
    ClickSound::Play(SFXOnClick);
    // With an interval of 0.5, a click accepted at 10.0 sets the next time to 10.5: one at 10.3 is
    // dropped, one at exactly 10.5 passes.
    float now = Time::time();
    if (now < m_NextVaildClickTime) {
        return;
    }
    // Set before any handler runs, so a handler that presses the button again is held off by the
    // interval. Disabled clicks use up the interval as well.
    m_NextVaildClickTime = now + m_ClickInterval;
    if (m_Disable) {
        m_onClickGray();
        return;
    }
    // The order matters to the guide, whose listeners run after the click's own handlers have done
    // their work.
    onClick();
    m_onClickGuide();
}

void UIButton::OnPointerClick(PointerEventData& eventData) {
    // Goes straight to Press without asking whether the button is interactable; this is how a
    // disabled button can still raise `m_onClickGray`.
    if (eventData.button == PointerEventData::InputButton::Left) {
        Press();
    }
}

void UIButton::OnPointerDown(PointerEventData& eventData) {
    Button::OnPointerDown(eventData);
    // Release asks the same question with the same arguments, so a change to the condition belongs
    // in both places.
    if (PressScale::Applies(*this, eventData, m_scaleAnimation)) {
        Pressing().Press(*this);
    }
}

void UIButton::OnPointerUp(PointerEventData& eventData) {
    Button::OnPointerUp(eventData);
    if (PressScale::Applies(*this, eventData, m_scaleAnimation)) {
        Pressing().Release(*this);
    }
}

PressScale UIButton::Pressing() const {
    // Built anew on each call, so changes to the scale, time or easing count from the next press
    // or release. Both share one tween id.
    return {m_clickScale, m_scaleAnimationTime, m_easeType, m_defaultScale, kScaleTweenId};
}

void UIButton::Describe(TypeBuilder<UIButton>& type) {
    using Self = UIButton;
    // The disabled flag and the title are registered through their setters, so writing them also
    // updates the look. The animation flag appears twice: write-only for scripts and readable
    // under its stored name.
    type.Base<Button>()
        .Property("Disable", &Self::Disable, &Self::SetDisable, Stored | Script)
        .Field("SFXOnClick", &Self::SFXOnClick, Stored | Script)
        .Field("SFXOnClickDown", &Self::SFXOnClickDown, Stored | Script)
        .Field("SFXOnClickUp", &Self::SFXOnClickUp, Stored | Script)
        .Property("UIText", &Self::title, &Self::SetTitleText, Stored | Script)
        .Field("onClickGray", &Self::m_onClickGray, Script)
        .Field("onClickGuide", &Self::m_onClickGuide, Script)
        .Property("ScaleAnimation", nullptr, &Self::SetScaleAnimation, Script)
        .Property("m_scaleAnimation", &Self::scaleAnimation, &Self::SetScaleAnimation, Stored)
        .Field("m_ClickInterval", &Self::m_ClickInterval, Stored)
        .Field("m_UIImage", &Self::m_UIImage, Stored)
        .Field("m_clickScale", &Self::m_clickScale, Stored)
        .Field("m_easeType", &Self::m_easeType, Stored)
        .Field("m_scaleAnimationTime", &Self::m_scaleAnimationTime, Stored)
        .Method("OnPointerDown", &Self::OnPointerDown, Script)
        .Method("OnPointerUp", &Self::OnPointerUp, Script)
        .Method("OnPointerClick", &Self::OnPointerClick, Script)
        .Method("SetButtonStatusEditor", &Self::SetButtonStatusEditor, Script)
        .Method("SetTitle", &Self::SetTitle, Script)
        .Method("SetSprite", &Self::SetSprite, Script);
}

// --- Companions ------------------------------------------------------------------------------

void UIButtonTextChange::OnTextChange(bool disable) {
    if (UIText* text = m_text.TryGet()) {
        // Both colours start out white, so the two states look alike until one of them is set.
        text->SetColor(disable ? m_disable_color : m_normal_color);
    }
}

void UIButtonTextChange::Describe(TypeBuilder<UIButtonTextChange>& type) {
    using Self = UIButtonTextChange;
    type.Base<Behaviour>()
        .Field("m_text", &Self::m_text, Stored | Script)
        .Field("m_normal_color", &Self::m_normal_color, Stored | Script)
        .Field("m_disable_color", &Self::m_disable_color, Stored | Script)
        .Method("OnTextChange", &Self::OnTextChange, Script);
}

void UIAutoScale::Awake() {
    auto* own = dynamic_cast<RectTransform*>(transform());
    auto* parent = own ? dynamic_cast<RectTransform*>(own->parent()) : nullptr;
    // The width is a divisor below, so an object with no width yet keeps its scale.
    if (!own || !parent || own->rect().width == 0.0f) {
        return;
    }
    // A parent 300 wide and an object 200 wide give 1.5. The factor goes to all three axes, which
    // keeps the proportions but does not fit the height to the parent.
    float factor = parent->rect().width / own->rect().width;
    own->SetLocalScale({factor, factor, factor});
}

void UIAutoScale::Describe(TypeBuilder<UIAutoScale>& type) {
    type.Base<Behaviour>();
}

} // namespace Vantor
