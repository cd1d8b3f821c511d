#pragma once

#include "engine/canvas/EventInterfaces.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIBehaviour.h"
#include "engine/core/Vector2.h"
#include "engine/reflect/Handle.h"

namespace Vantor {

class Scrollbar;

/// The scrolling of a recycling list: a drag moves the content inside the viewport, a released
/// drag glides on and slows down, and content pulled past an end springs back. It keeps to the
/// axes it is allowed and knows nothing of the list's items.
class ListScroller : public UIBehaviour,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    static void Describe(TypeBuilder<ListScroller>& type);

    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    Handle<RectTransform> content;
    /// The visible area; the scroller's own rectangle when empty.
    Handle<RectTransform> viewport;
    Handle<Scrollbar> horizontalScrollbar;
    Handle<Scrollbar> verticalScrollbar;
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    /// Seconds the spring takes to pull overscrolled content back.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The share of speed that is left after one second of gliding.
    float decelerationRate = 0.135f;

    Vector2 velocity() const noexcept { return m_Velocity; }
    void SetVelocity(Vector2 value) { m_Velocity = value; }
    bool isDragging() const noexcept { return m_Dragging; }
    void StopMovement() { m_Velocity = Vector2::zero; }
    RectTransform* viewRect() const;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    void LateUpdate() override;

private:
    bool LocalPoint(const PointerEventData& eventData, Vector2& local) const;
    /// How far the content must move to sit inside its bounds again, after moving by `delta`.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentPosition(Vector2 position);

    Vector2 m_Velocity;
    Vector2 m_PointerStart;
    Vector2 m_ContentStart;
    Vector2 m_PrevPosition;
    bool m_Dragging = false;
};

void Describe(TypeBuilder<ListScroller::MovementType>& type);

} // namespace Vantor
