#pragma once

#include <string>
#include <vector>

#include "engine/canvas/Toggle.h"
#include "engine/reflect/Callback.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/Handle.h"
#include "engine/tween/Ease.h"
#include "ui/PressScale.h"

namespace Vantor {

class UIText;

/// The game's on/off control: the button's click handling (sound, interval, press animation,
/// grey disabled state with its own event, guide event), flipping its state on each accepted
/// click.
class UIToggle : public Toggle {
public:
    static void Describe(TypeBuilder<UIToggle>& type);

    static constexpr std::string_view kScaleTweenId = "uiToggleScaleAni";

    std::string SFXOnClick = "ui_click_common_btn";
    std::string SFXOnClickDown;
    std::string SFXOnClickUp;
    float m_ClickInterval = 0.1f;
    float m_clickScale = 1.1f;
    Ease m_easeType = Ease::Linear;
    float m_scaleAnimationTime = 0.1f;
    Event<void()> m_onClickGray;
    /// Raised after each accepted click.
    Event<void()> m_onClick;
    Event<void()> m_onClickGuide;

    bool Disable() const noexcept { return m_Disable; }
    void SetDisable(bool disable);
    UIText* label() const;
    void SetLabel(UIText* text);
    /// Stored templates use this spelling.
    void SetSacleAnimation(bool value) { m_scaleAnimation = value; }
    bool scaleAnimation() const noexcept { return m_scaleAnimation; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void SetButtonStatusEditor();
    void SetUIText(const std::string& toggleName);

protected:
    void Awake() override;

private:
    PressScale Pressing() const;
    void Press();
    void SetButtonStatus();

    bool m_Disable = false;
    Handle<UIText> m_UIText;
    bool m_scaleAnimation = false;
    Vector3 m_defaultScale = Vector3::one;
    float m_NextVaildClickTime = 0.0f;
};

/// A toggle group that tells scripts which toggle was chosen and lets them refuse a choice.
class UIToggleGroup : public ToggleGroup {
public:
    static void Describe(TypeBuilder<UIToggleGroup>& type);

    using ToggleGroupValueChanged = Callback<void(UIToggle*)>;
    using ToggleGroupCheckValueChanged = Callback<bool(UIToggle*)>;

    UIToggle* CurToggle() const { return m_CurToggle.TryGet(); }
    /// Adds a listener of the choice.
    void RegisterToggleGroupValueChanged(ToggleGroupValueChanged callback);
    /// Adds a check of a choice; the last one's answer counts.
    void RegisterToggleGroupCheckValueChanged(ToggleGroupCheckValueChanged callback);
    void ToggleValueChanged(UIToggle* toggle, bool isOn);
    /// Puts every active toggle below the group into it.
    void GenerateToggle();

protected:
    void Start() override;

private:
    std::vector<ToggleGroupValueChanged> m_toggleGroupValueChanged;
    std::vector<ToggleGroupCheckValueChanged> m_toggleGroupCheckValueChanged;
    Handle<UIToggle> m_CurToggle;
    bool m_Restoring = false;
};

/// Shows a toggle's state: fades check marks, shows objects when on and others when off.
class UIToggleCheckMarkChange : public Behaviour {
public:
    static void Describe(TypeBuilder<UIToggleCheckMarkChange>& type);

    std::vector<Handle<Graphic>> m_checkMarkGraphic;
    std::vector<Handle<GameObject>> m_checkMarkGraphic_Obj;
    std::vector<Handle<GameObject>> m_checkHideObj;

    void OnValueChangedCallBack(bool isOn);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Apply(bool isOn, float duration);
    Handle<Toggle> m_Toggle;
};

/// Sets a scale for a toggle's on and off states.
class UIToggleScaleChange : public Behaviour {
public:
    static void Describe(TypeBuilder<UIToggleScaleChange>& type);

    Handle<Transform> m_tran;
    Vector3 m_uncheck_scale = Vector3::one;
    Vector3 m_check_scale = Vector3::one;

    void OnValueChangedCallBack(bool isOn);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Handle<Toggle> m_Toggle;
};

/// Sets a text's colour, and optionally its size, for a toggle's on and off states.
class UIToggleTextChange : public Behaviour {
public:
    static void Describe(TypeBuilder<UIToggleTextChange>& type);

    Handle<UIText> m_text;
    Color m_uncheck_color = Color::white;
    Color m_check_color = Color::white;
    bool isResetFontSize = false;
    int m_uncheck_textSize = 22;
    int m_check_textSize = 22;

    void OnValueChangedCallBack(bool isOn);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Handle<Toggle> m_Toggle;
};

} // namespace Vantor
