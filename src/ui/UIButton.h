#pragma once

#include <string>

#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/Handle.h"
#include "engine/tween/Ease.h"
#include "ui/PressScale.h"

namespace Vantor {

class Sprite;
class UIImage;
class UIText;

/// The game's push button: a click sound, a minimum interval between accepted clicks, a press
/// animation, a grey disabled look that still reports clicks (to `m_onClickGray`), and a guide
/// event raised after the click.
class UIButton : public Button {
public:
    static void Describe(TypeBuilder<UIButton>& type);

    static constexpr std::string_view kScaleTweenId = "uiButtonScaleAni";

    std::string SFXOnClick = "ui_click_common_btn";
    std::string SFXOnClickDown;
    std::string SFXOnClickUp;
    float m_ClickInterval = 0.5f;
    Handle<UIImage> m_UIImage;
    float m_clickScale = 0.9f;
    Ease m_easeType = Ease::Linear;
    float m_scaleAnimationTime = 0.15f;
    /// Raised instead of the click while disabled.
    Event<void()> m_onClickGray;
    /// Raised after the click, for the guide.
    Event<void()> m_onClickGuide;

    bool Disable() const noexcept { return m_Disable; }
    void SetDisable(bool disable);
    UIText* title() const;
    void SetTitleText(UIText* text);
    void SetScaleAnimation(bool value) { m_scaleAnimation = value; }
    bool scaleAnimation() const noexcept { return m_scaleAnimation; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    /// Applies the stored disabled state: interactable and look.
    void SetButtonStatusEditor();
    void SetTitle(const std::string& text);
    void SetSprite(Sprite* sprite);

protected:
    void Awake() override;
    void Press() override;

private:
    PressScale Pressing() const;
    void SetButtonStatus();

    bool m_Disable = false;
    Handle<UIText> m_UIText;
    bool m_scaleAnimation = true;
    Vector3 m_defaultScale = Vector3::one;
    float m_NextVaildClickTime = 0.0f;
};

/// Switches a button's title colour between normal and disabled.
class UIButtonTextChange : public Behaviour {
public:
    static void Describe(TypeBuilder<UIButtonTextChange>& type);

    Handle<UIText> m_text;
    Color m_normal_color = Color::white;
    Color m_disable_color = Color::white;

    void OnTextChange(bool disable);
};

/// Scales an object so that its width matches its parent's, once when created.
class UIAutoScale : public Behaviour {
public:
    static void Describe(TypeBuilder<UIAutoScale>& type);

protected:
    void Awake() override;
};

/// The grey look shared by the kit's controls: an image greys by its gray mode, a text by its
/// grey colour; other graphics are left alone.
void SetGraphicGray(Graphic* graphic, bool gray);
/// Whether a control shows its disabled state with a sprite of its own.
bool HasDisabledSprite(const Selectable& control);

} // namespace Vantor
