/*
 * Declares a bounded integer picker whose range, step and repeat settings are public fields, with
 * setters that check their input and private state for the running hold. Assigning a field
 * directly skips the range checks, the change event and the button refresh, so running code should
 * go through the setters.
 */
#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/InputField.h"
#include "engine/reflect/Event.h"
#include "stage/input/ControlBase.h"

namespace Vantor {

class TouchGesture;

/// The quantity picker: a number field between a decrease and an increase button, with optional
/// buttons to the minimum and the maximum. Clicks and long presses come from `ScreenTouch`;
/// holding repeats the step and, with `increase`, grows it geometrically.
class NumberSelector : public ControlBase {
public:
    static void Describe(TypeBuilder<NumberSelector>& type);
    ~NumberSelector() override;

    /// New value, previous value.
    using OnNumberChanged = Event<void(int, int)>;
    OnNumberChanged onNumberChanged;

    Handle<RectTransform> inputField;
    Handle<RectTransform> buttonLeft;
    Handle<RectTransform> buttonRight;
    Handle<RectTransform> buttonMin;
    Handle<RectTransform> buttonMax;
    // The setters expect minNumber <= curNumber <= maxNumber and a step above 0.
    int maxNumber = 999;
    int minNumber = 1;
    int curNumber = 1;
    int stepNumber = 1;
    bool increase = true;
    // Factor applied to the repeat rate after each further increaseTime of holding; a value above
    // 1 makes the steps grow.
    float increaseRate = 1.4f;
    float increaseTime = 0.5f;
    float stepTime = 0.5f;
    bool enableInputField = true;
    bool enableLongTap = true;
    bool showNumberInspector = false;
    bool showIncreaseInspector = false;

    // These return false when a value is refused; all but SetStepNumber can raise onNumberChanged
    // before they return.
    bool SetNumberInfo(int min, int max, int cur, int step);
    bool SetMaxNumber(int number);
    bool SetMinNumber(int number);
    bool SetCurNumber(int number);
    bool SetStepNumber(int number);
    void SetButtonStatus();
    void SetEnableInputField(bool enable);
    void SetEnableButtonL(bool enable);
    void SetEnableButtonR(bool enable);

    void On_UIClick(TouchGesture* gesture);
    void On_UILongTap(TouchGesture* gesture);
    void On_UILongTapEnd(TouchGesture* gesture);
    void On_ScreenTouchDisable(TouchGesture* gesture);

    void SetActivated() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    enum class Side { None, Left, Right, Min, Max };
    Side SideOf(TouchGesture* gesture) const;
    void Step(Side side);
    void ResetHold();
    void OnEndEdit(std::string text);
    static Button* ButtonOn(const Handle<RectTransform>& rect);

    Handle<Button> m_ButtonL;
    Handle<Button> m_ButtonR;
    Handle<Button> m_ButtonMin;
    Handle<Button> m_ButtonMax;
    Handle<InputField> m_Input;
    // Last states sent to the widgets, used to skip repeated calls.
    bool _enableButtonL = true;
    bool _enableButtonR = true;
    bool _enableInputField = true;
    // Hold lengths, counted from the start of the press, at which the rate next grows and the next
    // step is due.
    float _nextRateTime = 0.0f;
    float _nextStepTime = 0.0f;
    float _curRate = 1.4f;
    bool m_Subscribed = false;
};

} // namespace Vantor
