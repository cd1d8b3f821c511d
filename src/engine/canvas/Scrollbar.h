#pragma once

#include "engine/canvas/Selectable.h"
#include "engine/reflect/Event.h"

namespace Vantor {

class RectTransform;

/// A handle that slides along a track: `value` (0 to 1) places it, `size` (0 to 1) is its share
/// of the track, and `numberOfSteps` above 1 snaps the value to as many even steps. A drag moves
/// the handle with the pointer, keeping where on the handle it was taken.
class Scrollbar : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    static void Describe(TypeBuilder<Scrollbar>& type);

    RectTransform* handleRect() const;
    void SetHandleRect(RectTransform* rect);
    Direction direction() const noexcept { return m_Direction; }
    void SetDirection(Direction direction);
    float value() const;
    virtual void SetValue(float value) { Set(value, true); }
    virtual void SetValueWithoutNotify(float value) { Set(value, false); }
    float size() const noexcept { return m_Size; }
    void SetSize(float size);
    int numberOfSteps() const noexcept { return m_Steps; }
    void SetNumberOfSteps(int steps);

    /// Raised with the new value whenever it changes.
    Event<void(float)> onValueChanged;

    /// Also notes where on the handle the press is, so that a drag keeps it there.
    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnRectTransformDimensionsChange() override;
    virtual void Set(float value, bool sendCallback);
    void UpdateVisuals();

private:
    RectTransform* Track() const;
    bool Reversed() const {
        return m_Direction == Direction::RightToLeft || m_Direction == Direction::TopToBottom;
    }
    int AxisIndex() const {
        return m_Direction == Direction::LeftToRight || m_Direction == Direction::RightToLeft ? 0
                                                                                              : 1;
    }

    Handle<RectTransform> m_HandleRect;
    Direction m_Direction = Direction::LeftToRight;
    Vector2 m_Offset;
    float m_Value = 0.0f;
    float m_Size = 0.2f;
    int m_Steps = 0;
};

} // namespace Vantor
