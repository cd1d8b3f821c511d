/*
 * Keeps an integer between a minimum and a maximum and changes it through clicks, long presses and
 * typed text. Awake looks up the widgets, Start subscribes to the touch events and OnDestroy
 * undoes that. SideOf maps a gesture to a side, then Step or the growing repeat in On_UILongTap
 * works out the target, while typed text arrives through OnEndEdit. These paths meet in
 * SetCurNumber, which checks the range, updates the field, raises the event and refreshes the
 * buttons. Listeners run in the middle of that, so code that follows a SetCurNumber call has to
 * allow for a destroyed selector.
 */
#include "ui/NumberSelector.h"

#include "engine/reflect/Registry.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Number.h"
#include "engine/scene/GameObject.h"
#include "stage/input/ScreenTouch.h"
#include "stage/input/TouchGesture.h"

namespace Vantor {

NumberSelector::~NumberSelector() = default;

// Null when the rect is unset or gone, or when its object has no Button. Callers store the result
// in handles and test those on use, so each of the four buttons is optional.
Button* NumberSelector::ButtonOn(const Handle<RectTransform>& rect) {
    RectTransform* target = rect.TryGet();
    return target ? target->gameObject()->GetComponent<Button>() : nullptr;
}

void NumberSelector::Awake() {
    ControlBase::Awake();
    controlType = ControlType::NumberSelector;
    m_ButtonL = ButtonOn(buttonLeft);
    m_ButtonR = ButtonOn(buttonRight);
    m_ButtonMin = ButtonOn(buttonMin);
    m_ButtonMax = ButtonOn(buttonMax);
    if (RectTransform* field = inputField.TryGet()) {
        m_Input = field->gameObject()->GetComponent<InputField>();
    }
    if (InputField* input = m_Input.TryGet()) {
        input->onEndEdit.Add(Callback<void(std::string)>(this, &NumberSelector::OnEndEdit));
    }
}

void NumberSelector::Start() {
    ControlBase::Start();
    ScreenTouch* touch = ScreenTouch::instance();
    float longTap = touch ? touch->longTapTime : 0.0f;
    // Both thresholds start at the long-tap time, so the first long-tap event that reaches it
    // already makes a step. Without a ScreenTouch they are 0 and the first event steps at once.
    _nextRateTime = _nextStepTime = longTap;
    _curRate = increaseRate;
    ScreenTouch::OnUI_Click.Add(Callback<void(TouchGesture*)>(this, &NumberSelector::On_UIClick));
    ScreenTouch::OnUI_LongTap.Add(
        Callback<void(TouchGesture*)>(this, &NumberSelector::On_UILongTap));
    ScreenTouch::OnUI_LongTapEnd.Add(
        Callback<void(TouchGesture*)>(this, &NumberSelector::On_UILongTapEnd));
    ScreenTouch::On_Disable.Add(
        Callback<void(TouchGesture*)>(this, &NumberSelector::On_ScreenTouchDisable));
    // Tells OnDestroy that there is something to remove; a selector destroyed before Start has run
    // skips the removal.
    m_Subscribed = true;
    SetButtonStatus();
}

void NumberSelector::OnDestroy() {
    ControlBase::OnDestroy();
    if (m_Subscribed) {
        m_Subscribed = false;
        // The callbacks are built anew from the same object and method that Start used, so the two
        // lists must be kept in step.
        ScreenTouch::OnUI_Click.Remove(
            Callback<void(TouchGesture*)>(this, &NumberSelector::On_UIClick));
        ScreenTouch::OnUI_LongTap.Remove(
            Callback<void(TouchGesture*)>(this, &NumberSelector::On_UILongTap));
        ScreenTouch::OnUI_LongTapEnd.Remove(
            Callback<void(TouchGesture*)>(this, &NumberSelector::On_UILongTapEnd));
        ScreenTouch::On_Disable.Remove(
            Callback<void(TouchGesture*)>(this, &NumberSelector::On_ScreenTouchDisable));
    }
}

// Out of range is refused, not clamped. Setting the present number succeeds without raising the
// event.
bool NumberSelector::SetCurNumber(int number) {
    if (number < minNumber || number > maxNumber) {
        return false;
    }
    if (number == curNumber) {
        return true;
    }
    int previous = curNumber;
    // Stored before the event, so a listener that reads curNumber sees the new value. If a
    // listener sets another number, the nested call finishes first, and the button refresh below
    // then works from the field and not from `number`.
    curNumber = number;
    if (InputField* input = m_Input.TryGet()) {
        input->SetTextWithoutNotify(Vantor::ToString(number));
    }
    onNumberChanged(number, previous);
    if (IsDestroyed()) { // A listener may have destroyed it: its buttons are left alone.
        return true;
    }
    SetButtonStatus();
    return true;
}

bool NumberSelector::SetMaxNumber(int number) {
    if (number < minNumber) {
        return false;
    }
    // The current number is lowered while the old maximum still holds; the new one lies below the
    // current number and not below the minimum, so SetCurNumber accepts it. False after a
    // destroying listener means that the new maximum was not stored.
    if (number < curNumber) {
        SetCurNumber(number);
        if (IsDestroyed()) {
            return false;
        }
    }
    maxNumber = number;
    return true;
}

// Negative minimums are refused. As in SetMaxNumber, the current number is moved first and the
// bound is stored last.
bool NumberSelector::SetMinNumber(int number) {
    if (number < 0 || number > maxNumber) {
        return false;
    }
    if (curNumber < number) {
        SetCurNumber(number);
        if (IsDestroyed()) {
            return false;
        }
    }
    minNumber = number;
    return true;
}

bool NumberSelector::SetStepNumber(int number) {
    if (number <= 0) {
        return false;
    }
    stepNumber = number;
    return true;
}

// The new maximum is tested against the old minimum, before `min` is looked at. Example: from the
// range 1 to 999 at 1, the call (5, 10, 20, 1) sets the maximum to 10, raises the number to 5,
// sets the minimum to 5, then refuses 20 and returns false with the step untouched.
bool NumberSelector::SetNumberInfo(int min, int max, int cur, int step) {
    // Each step keeps its effect when a later one fails. A listener of the number may destroy
    // the selector: the steps after that one are not taken.
    if (max < minNumber) {
        return false;
    }
    if (max < curNumber) {
        SetCurNumber(max);
        if (IsDestroyed()) {
            return false;
        }
    }
    maxNumber = max;
    if (min < 0 || max < min) {
        return false;
    }
    if (curNumber < min) {
        SetCurNumber(min);
        if (IsDestroyed()) {
            return false;
        }
    }
    minNumber = min;
    if (!SetCurNumber(cur) || IsDestroyed()) {
        return false;
    }
    if (step <= 0) {
        return false;
    }
    stepNumber = step;
    return true;
}

void NumberSelector::SetButtonStatus() {
    // Widened so that a step near the int range cannot wrap.
    auto cur = static_cast<int64_t>(curNumber);
    // A side is enabled while one whole step still fits. With minimum 1 and step 5, the number 4
    // disables the left side and 6 enables it.
    SetEnableButtonL(cur >= static_cast<int64_t>(minNumber) + stepNumber);
    SetEnableButtonR(static_cast<int64_t>(maxNumber) - stepNumber >= cur);
}

// Drives the decrease and minimum buttons together. The cached flag skips repeated calls, and it
// starts as true, which takes the buttons to be interactable at first.
void NumberSelector::SetEnableButtonL(bool enable) {
    if (enable == _enableButtonL) {
        return;
    }
    _enableButtonL = enable;
    for (const Handle<Button>& button : {m_ButtonL, m_ButtonMin}) {
        if (Button* target = button.TryGet()) {
            target->SetInteractable(enable);
        }
    }
}

void NumberSelector::SetEnableButtonR(bool enable) {
    if (enable == _enableButtonR) {
        return;
    }
    _enableButtonR = enable;
    for (const Handle<Button>& button : {m_ButtonR, m_ButtonMax}) {
        if (Button* target = button.TryGet()) {
            target->SetInteractable(enable);
        }
    }
}

// Writes the private cache as well as the public field. The early return looks at the cache, so
// assigning enableInputField directly does not reach the widget.
void NumberSelector::SetEnableInputField(bool enable) {
    if (enable == _enableInputField) {
        return;
    }
    _enableInputField = enable;
    enableInputField = enable;
    if (InputField* input = m_Input.TryGet()) {
        input->SetInteractable(enable);
    }
}

// The gesture has to be on the button's own object; a hit on a child object gives None. If one
// object serves as several buttons, the first match in the order left, right, minimum, maximum
// wins.
NumberSelector::Side NumberSelector::SideOf(TouchGesture* gesture) const {
    GameObject* object = gesture ? gesture->gameObject.TryGet() : nullptr;
    if (!object) {
        return Side::None;
    }
    auto is = [&](const Handle<RectTransform>& rect) {
        RectTransform* target = rect.TryGet();
        return target && target->gameObject() == object;
    };
    if (is(buttonLeft)) {
        return Side::Left;
    }
    if (is(buttonRight)) {
        return Side::Right;
    }
    if (is(buttonMin)) {
        return Side::Min;
    }
    if (is(buttonMax)) {
        return Side::Max;
    }
    return Side::None;
}

void NumberSelector::Step(Side side) {
    auto cur = static_cast<int64_t>(curNumber);
    switch (side) {
    case Side::Left:
        // A step that would pass the bound is dropped, not shortened: at 4 with minimum 1 and step
        // 5 nothing happens. The sums are 64-bit, so the comparison cannot wrap, and the cast back
        // is reached just for values within the bounds.
        if (cur - stepNumber >= minNumber) {
            SetCurNumber(static_cast<int>(cur - stepNumber));
        }
        break;
    case Side::Right:
        if (cur + stepNumber <= maxNumber) {
            SetCurNumber(static_cast<int>(cur + stepNumber));
        }
        break;
    case Side::Min:
        SetCurNumber(minNumber);
        break;
    case Side::Max:
        SetCurNumber(maxNumber);
        break;
    case Side::None:
        break;
    }
}

void NumberSelector::On_UIClick(TouchGesture* gesture) {
    Step(SideOf(gesture));
}

void NumberSelector::On_UILongTap(TouchGesture* gesture) {
    if (!enableLongTap) {
        return;
    }
    Side side = SideOf(gesture);
    BaseFinger* finger = gesture ? gesture->GetTouchFingerByIndex(0) : nullptr;
    if (side == Side::None || !finger) {
        return;
    }
    float held = finger->deltaTime;
    // Long-tap events may come more often than steps are due, so those before the next threshold
    // are ignored.
    if (held < _nextStepTime) {
        return;
    }
    // Advanced by one interval from the threshold, not from `held`, so a late event does not shift
    // the rhythm. One event makes at most one step.
    _nextStepTime += stepTime;
    if (!increase) {
        Step(side);
        return;
    }
    auto cur = static_cast<int64_t>(curNumber);
    bool down = side == Side::Left;
    bool up = side == Side::Right;
    // The growing repeat serves the left and right buttons alone, and needs room for one plain
    // step. Holding the minimum or maximum button has an effect here just when `increase` is off,
    // through Step.
    if ((!down || cur - stepNumber < minNumber) && (!up || cur + stepNumber > maxNumber)) {
        return;
    }
    // The rate threshold starts equal to the step threshold, so the first repeat already grows the
    // rate. With the default settings the rates are 1.96, 2.74, 3.84 and 5.38, floored to steps of
    // 1, 2, 3 and 5: holding right from 1 gives 2, 4, 7, 12.
    if (held >= _nextRateTime) {
        _nextRateTime += increaseTime;
        _curRate *= increaseRate;
    }
    // The grown step saturates instead of wrapping past the int range.
    int64_t grown = Mathf::FloatToInt64(std::floor(static_cast<double>(_curRate) * stepNumber));
    int64_t next = down ? cur - grown : cur + grown;
    // A grown step is cut to the bound, unlike a plain one: at 9 with maximum 10, a step of 5
    // lands on 10. Reaching past a bound also puts the rate back to its starting value.
    if (next > maxNumber) {
        next = maxNumber;
        _curRate = increaseRate;
    } else if (next < minNumber) {
        next = minNumber;
        _curRate = increaseRate;
    }
    SetCurNumber(static_cast<int>(next));
}

// Rearms the hold for the next press. The long-tap time is read again, so a changed setting takes
// effect here. Without this, the next hold would have to last as long as the previous one before
// it stepped.
void NumberSelector::ResetHold() {
    ScreenTouch* touch = ScreenTouch::instance();
    float longTap = touch ? touch->longTapTime : 0.0f;
    _nextRateTime = _nextStepTime = longTap;
    _curRate = increaseRate;
}

void NumberSelector::On_UILongTapEnd(TouchGesture* /*gesture*/) {
    if (enableLongTap) {
        ResetHold();
    }
}

// Resets even with long taps turned off, unlike On_UILongTapEnd, as the touch source going away
// leaves no hold to continue.
void NumberSelector::On_ScreenTouchDisable(TouchGesture* /*gesture*/) {
    ResetHold();
}

void NumberSelector::OnEndEdit(std::string text) {
    // Text that does not parse as a 32-bit integer leaves the number alone.
    std::optional<int32_t> typed = TryParseInt32(text);
    if (typed && *typed != curNumber) {
        // Out of range: refused, and the field keeps what was typed.
        SetCurNumber(*typed);
    }
}

void NumberSelector::SetActivated() {
    if (activated()) {
        return;
    }
    for (const Handle<Button>& button : {m_ButtonL, m_ButtonR}) {
        if (Button* target = button.TryGet()) {
            target->SetInteractable(true);
        }
    }
    if (InputField* input = m_Input.TryGet()) {
        input->SetInteractable(true);
    }
}

void NumberSelector::Describe(TypeBuilder<NumberSelector>& type) {
    using Self = NumberSelector;
    // The strings are registered names, separate from the C++ identifiers, so renaming a member
    // does not rename it for scripts.
    type.Base<ControlBase>()
        .Field("onNumberChanged", &Self::onNumberChanged, Script)
        .Field("inputField", &Self::inputField, Stored | Script)
        .Field("buttonLeft", &Self::buttonLeft, Stored | Script)
        .Field("buttonRight", &Self::buttonRight, Stored | Script)
        .Field("buttonMin", &Self::buttonMin, Stored | Script)
        .Field("buttonMax", &Self::buttonMax, Stored | Script)
        .Field("maxNumber", &Self::maxNumber, Stored | Script)
        .Field("minNumber", &Self::minNumber, Stored | Script)
        .Field("curNumber", &Self::curNumber, Stored | Script)
        .Field("stepNumber", &Self::stepNumber, Stored | Script)
        .Field("increase", &Self::increase, Stored | Script)
        .Field("increaseRate", &Self::increaseRate, Stored | Script)
        .Field("increaseTime", &Self::increaseTime, Stored | Script)
        .Field("stepTime", &Self::stepTime, Stored | Script)
        .Field("enableInputField", &Self::enableInputField, Stored | Script)
        .Field("enableLongTap", &Self::enableLongTap, Stored | Script)
        .Field("showNumberInspector", &Self::showNumberInspector, Stored | Script)
        .Field("showIncreaseInspector", &Self::showIncreaseInspector, Stored | Script)
        .Method("SetNumberInfo", &Self::SetNumberInfo, Script)
        .Method("SetMaxNumber", &Self::SetMaxNumber, Script)
        .Method("SetMinNumber", &Self::SetMinNumber, Script)
        .Method("SetCurNumber", &Self::SetCurNumber, Script)
        .Method("SetStepNumber", &Self::SetStepNumber, Script)
        .Method("SetButtonStatus", &Self::SetButtonStatus, Script)
        .Method("SetEnableInputField", &Self::SetEnableInputField, Script)
        .Method("SetEnableButtonL", &Self::SetEnableButtonL, Script)
        .Method("SetEnableButtonR", &Self::SetEnableButtonR, Script)
        .Method("On_UIClick", &Self::On_UIClick, Script)
        .Method("On_UILongTap", &Self::On_UILongTap, Script)
        .Method("On_UILongTapEnd", &Self::On_UILongTapEnd, Script)
        .Method("On_ScreenTouchDisable", &Self::On_ScreenTouchDisable, Script);
}

} // namespace Vantor
