#pragma once

#include "engine/canvas/Selectable.h"
#include "engine/reflect/Event.h"

namespace Vantor {

class RectTransform;

/// A value between a minimum and a maximum, shown by a fill rectangle that grows from one end
/// and a handle that moves along; a press or a drag in it sets the value under the pointer.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    static void Describe(TypeBuilder<Slider>& type);

    RectTransform* fillRect() const;
    void SetFillRect(RectTransform* rect);
    RectTransform* handleRect() const;
    void SetHandleRect(RectTransform* rect);
    Direction direction() const noexcept { return m_Direction; }
    void SetDirection(Direction direction);
    float minValue() const noexcept { return m_MinValue; }
    void SetMinValue(float value);
    float maxValue() const noexcept { return m_MaxValue; }
    void SetMaxValue(float value);
    bool wholeNumbers() const noexcept { return m_WholeNumbers; }
    void SetWholeNumbers(bool value);
    float value() const;
    /// Sets the value, clamped (and rounded with `wholeNumbers`), raising `onValueChanged` when
    /// it changes.
    virtual void SetValue(float value) { Set(value, true); }
    virtual void SetValueWithoutNotify(float value) { Set(value, false); }
    /// The value as a fraction of the range, 0 to 1.
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    /// Raised with the new value whenever it changes.
    Event<void(float)> onValueChanged;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnRectTransformDimensionsChange() override;
    /// Stores the clamped value and places the fill and the handle.
    virtual void Set(float value, bool sendCallback);
    float ClampValue(float value) const;
    void UpdateVisuals();

private:
    void UpdateDrag(PointerEventData& eventData);
    bool Reversed() const {
        return m_Direction == Direction::RightToLeft || m_Direction == Direction::TopToBottom;
    }
    int AxisIndex() const {
        return m_Direction == Direction::LeftToRight || m_Direction == Direction::RightToLeft ? 0
                                                                                              : 1;
    }

    Handle<RectTransform> m_FillRect;
    Handle<RectTransform> m_HandleRect;
    Direction m_Direction = Direction::LeftToRight;
    float m_MinValue = 0.0f;
    float m_MaxValue = 1.0f;
    float m_Value = 0.0f;
    bool m_WholeNumbers = false;
};

} // namespace Vantor
