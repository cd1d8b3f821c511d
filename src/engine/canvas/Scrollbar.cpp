/*
 * Keeps a value, a handle size and a step count, and turns them into anchors on the handle, so the
 * handle's parent acts as the track. Setters and drags end in `UpdateVisuals`, and the value goes
 * through `Set`, which limits it and raises `onValueChanged`. A press first records where the
 * handle was taken; each drag then uses that offset to turn the pointer's place on the track back
 * into a value.
 */
#include "engine/canvas/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectTransformUtility.h"

namespace Vantor {

RectTransform* Scrollbar::handleRect() const {
    return m_HandleRect.TryGet();
}

void Scrollbar::SetHandleRect(RectTransform* rect) {
    m_HandleRect = rect;
    UpdateVisuals();
}

void Scrollbar::SetDirection(Direction direction) {
    m_Direction = direction;
    UpdateVisuals();
}

// Snaps on reading and leaves `m_Value` unrounded. With 5 steps a stored 0.3 gives round(1.2) / 4
// = 0.25. Step counts of 0 and 1 read as continuous, which also avoids dividing by zero.
float Scrollbar::value() const {
    if (m_Steps > 1) {
        return std::round(m_Value * (m_Steps - 1)) / (m_Steps - 1);
    }
    return m_Value;
}

void Scrollbar::SetSize(float size) {
    // The finite test comes first because `std::clamp` lets NaN through; infinity becomes 0 too,
    // not 1.
    m_Size = std::isfinite(size) ? std::clamp(size, 0.0f, 1.0f) : 0.0f;
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
    m_Steps = std::clamp(steps, 0, 11);
    Set(m_Value, true);
}

void Scrollbar::Set(float input, bool sendCallback) {
    float before = value();
    m_Value = std::isfinite(input) ? std::clamp(input, 0.0f, 1.0f) : 0.0f;
    UpdateVisuals();
    // Compares the snapped values, so moving within one step stays silent: with 5 steps, 0.26 and
    // 0.3 both read as 0.25.
    if (sendCallback && value() != before) {
        onValueChanged(value());
    }
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Scrollbar::OnRectTransformDimensionsChange() {
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = m_HandleRect.TryGet();
    if (!handle) {
        return;
    }
    int axis = AxisIndex();
    // The handle's near edge travels only the room the handle leaves free. Value 0.25 with size
    // 0.2 starts at 0.2, and reversed at 1 - 0.2 - 0.2 = 0.6. Anchors on the other axis keep their
    // values.
    float start = value() * (1.0f - m_Size);
    if (Reversed()) {
        start = 1.0f - m_Size - start;
    }
    Vector2 low = handle->anchorMin();
    Vector2 high = handle->anchorMax();
    low[axis] = start;
    high[axis] = start + m_Size;
    handle->SetAnchorMin(low);
    handle->SetAnchorMax(high);
}

RectTransform* Scrollbar::Track() const {
    RectTransform* handle = m_HandleRect.TryGet();
    return handle ? dynamic_cast<RectTransform*>(handle->parent()) : nullptr;
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    // Cleared before the checks, so a press beside the handle leaves no old offset and a drag from
    // there centres the handle on the pointer.
    m_Offset = Vector2();
    RectTransform* handle = m_HandleRect.TryGet();
    if (eventData.button != PointerEventData::InputButton::Left || !IsActive() ||
        !IsInteractable() || !handle) {
        return;
    }
    Vector2 local;
    if (RectTransformUtility::RectangleContainsScreenPoint(handle, eventData.position,
                                                           eventData.enterEventCamera()) &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(
            handle, eventData.position, eventData.pressEventCamera(), local)) {
        m_Offset = local - handle->rect().center();
    }
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    RectTransform* track = Track();
    if (eventData.button != PointerEventData::InputButton::Left || !IsActive() ||
        !IsInteractable() || !track) {
        return;
    }
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
            track, eventData.position, eventData.pressEventCamera(), local)) {
        return;
    }
    int axis = AxisIndex();
    Rect area = track->rect();
    // The handle's centre can move only this far. On a track 200 wide from x = -100 with size 0.2,
    // the length is 160 and the centre starts at -80, so a pointer at 0 with no offset gives 80 /
    // 160 = 0.5.
    float length = (axis == 0 ? area.width : area.height) * (1.0f - m_Size);
    // A handle that fills the track has nowhere to go, and the division below needs a positive
    // length.
    if (length <= 0.0f) {
        return;
    }
    float handleHalf = (axis == 0 ? area.width : area.height) * m_Size * 0.5f;
    float start = (axis == 0 ? area.x : area.y) + handleHalf;
    float fraction = std::clamp((local[axis] - m_Offset[axis] - start) / length, 0.0f, 1.0f);
    SetValue(Reversed() ? 1.0f - fraction : fraction);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

} // namespace Vantor
