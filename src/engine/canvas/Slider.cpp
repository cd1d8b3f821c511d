/*
 * Turns presses and drags into a value between two limits and shows that value by moving anchors.
 * The pointer handlers go through UpdateDrag, which finds a fraction along the slider's axis;
 * SetNormalizedValue scales it to the limits, and Set clamps, stores, redraws and then notifies.
 * UpdateVisuals runs the other way, from the stored value back to a fraction written into the fill
 * and the handle. The limit setters store first and then pass the current value through Set again,
 * so that it fits the new limits.
 */
#include "engine/canvas/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectTransformUtility.h"

namespace Vantor {

RectTransform* Slider::fillRect() const {
    return m_FillRect.TryGet();
}

void Slider::SetFillRect(RectTransform* rect) {
    m_FillRect = rect;
    UpdateVisuals();
}

RectTransform* Slider::handleRect() const {
    return m_HandleRect.TryGet();
}

void Slider::SetHandleRect(RectTransform* rect) {
    m_HandleRect = rect;
    UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
    m_Direction = direction;
    UpdateVisuals();
}

void Slider::SetMinValue(float value) {
    m_MinValue = value;
    Set(m_Value, true);
}

void Slider::SetMaxValue(float value) {
    m_MaxValue = value;
    Set(m_Value, true);
}

void Slider::SetWholeNumbers(bool value) {
    m_WholeNumbers = value;
    Set(m_Value, true);
}

float Slider::ClampValue(float value) const {
    // The limits may be given in reverse, and std::clamp needs low <= high, so they are sorted
    // first. NaN and both infinities become the lower limit.
    float low = std::min(m_MinValue, m_MaxValue);
    float high = std::max(m_MinValue, m_MaxValue);
    float clamped = std::isfinite(value) ? std::clamp(value, low, high) : low;
    return m_WholeNumbers ? std::round(clamped) : clamped;
}

float Slider::value() const {
    return m_WholeNumbers ? std::round(m_Value) : m_Value;
}

float Slider::normalizedValue() const {
    // Equal limits would divide by zero. Reversed limits still work: from 10 to 0, the value 8
    // gives (8 - 10) / (0 - 10) = 0.2.
    if (m_MinValue == m_MaxValue) {
        return 0.0f;
    }
    return std::clamp((value() - m_MinValue) / (m_MaxValue - m_MinValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(m_MinValue + (m_MaxValue - m_MinValue) * std::clamp(value, 0.0f, 1.0f));
}

void Slider::Set(float input, bool sendCallback) {
    float clamped = ClampValue(input);
    // An unchanged value still redraws, because the limits around it may have moved: value 1 with
    // the maximum raised from 1 to 2 drops from fraction 1 to 0.5. No callback is raised then.
    if (clamped == m_Value) {
        UpdateVisuals();
        return;
    }
    m_Value = clamped;
    UpdateVisuals();
    if (sendCallback) {
        onValueChanged(clamped);
    }
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    Set(m_Value, false);
    UpdateVisuals();
}

void Slider::OnRectTransformDimensionsChange() {
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    int axis = AxisIndex();
    float fraction = normalizedValue();
    if (RectTransform* fill = m_FillRect.TryGet()) {
        Vector2 low = fill->anchorMin();
        Vector2 high = fill->anchorMax();
        // The fill spans from its starting end to the fraction. At 0.25 it covers 0 to 0.25, or
        // 0.75 to 1 when reversed; the anchors on the other axis keep their values.
        low[axis] = Reversed() ? 1.0f - fraction : 0.0f;
        high[axis] = Reversed() ? 1.0f : fraction;
        fill->SetAnchorMin(low);
        fill->SetAnchorMax(high);
    }
    if (RectTransform* handle = m_HandleRect.TryGet()) {
        Vector2 low = handle->anchorMin();
        Vector2 high = handle->anchorMax();
        float at = Reversed() ? 1.0f - fraction : fraction;
        low[axis] = at;
        high[axis] = at;
        handle->SetAnchorMin(low);
        handle->SetAnchorMax(high);
    }
}

void Slider::UpdateDrag(PointerEventData& eventData) {
    // Anchors are fractions of the parent's rectangle, so the pointer is measured in the parent of
    // the handle, or else of the fill. The slider's own rectangle serves when neither gives one.
    RectTransform* container = nullptr;
    if (RectTransform* handle = m_HandleRect.TryGet()) {
        container = dynamic_cast<RectTransform*>(handle->parent());
    } else if (RectTransform* fill = m_FillRect.TryGet()) {
        container = dynamic_cast<RectTransform*>(fill->parent());
    }
    if (!container) {
        container = rectTransform();
    }
    if (!container) {
        return;
    }
    Rect area = container->rect();
    int axis = AxisIndex();
    float length = axis == 0 ? area.width : area.height;
    Vector2 local;
    if (length <= 0.0f || !RectTransformUtility::ScreenPointToLocalPointInRectangle(
                              container, eventData.position, eventData.pressEventCamera(), local)) {
        return;
    }
    // The local point is taken from the rectangle's starting edge: with an edge at -50, a length
    // of 200 and a point at 0, the fraction is 0.25.
    float start = axis == 0 ? area.x : area.y;
    float fraction = std::clamp((local[axis] - start) / length, 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1.0f - fraction : fraction);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button == PointerEventData::InputButton::Left && IsActive() && IsInteractable()) {
        UpdateDrag(eventData);
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left && IsActive() && IsInteractable()) {
        UpdateDrag(eventData);
    }
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

} // namespace Vantor
