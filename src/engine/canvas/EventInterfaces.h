/*
 * Declares the abstract interfaces through which components receive pointer, selection, submit,
 * cancel and move events. Two short-lived macros stamp out the interfaces that differ just in name
 * and callback, one for PointerEventData and one for BaseEventData. The event data type in each
 * callback's signature decides which kind of data a sender must supply.
 */
#pragma once

#include "engine/canvas/EventData.h"

namespace Vantor {

/// The base of the interfaces through which components hear interface events. A component
/// implements the ones it wants; every such component on the target object hears the event.
class IEventSystemHandler {
public:
    static void Describe(TypeBuilder<IEventSystemHandler>& type);
    virtual ~IEventSystemHandler() = default;
};

// Inheritance is virtual so that a component implementing several of these interfaces still has
// one IEventSystemHandler base; without it, converting such a component to that base would be
// ambiguous.
#define VANTOR_POINTER_HANDLER(Interface, Function)                                                \
    class Interface : public virtual IEventSystemHandler {                                         \
    public:                                                                                        \
        static void Describe(TypeBuilder<Interface>& type);                                        \
        virtual void Function(PointerEventData& eventData) = 0;                                    \
    };

// Each line expands to a complete class, closing semicolon included, so none follows here.
VANTOR_POINTER_HANDLER(IPointerEnterHandler, OnPointerEnter)
VANTOR_POINTER_HANDLER(IPointerExitHandler, OnPointerExit)
VANTOR_POINTER_HANDLER(IPointerDownHandler, OnPointerDown)
VANTOR_POINTER_HANDLER(IPointerUpHandler, OnPointerUp)
VANTOR_POINTER_HANDLER(IPointerClickHandler, OnPointerClick)
VANTOR_POINTER_HANDLER(IInitializePotentialDragHandler, OnInitializePotentialDrag)
VANTOR_POINTER_HANDLER(IBeginDragHandler, OnBeginDrag)
VANTOR_POINTER_HANDLER(IDragHandler, OnDrag)
VANTOR_POINTER_HANDLER(IEndDragHandler, OnEndDrag)
VANTOR_POINTER_HANDLER(IDropHandler, OnDrop)
VANTOR_POINTER_HANDLER(IScrollHandler, OnScroll)

#undef VANTOR_POINTER_HANDLER

#define VANTOR_BASE_HANDLER(Interface, Function)                                                   \
    class Interface : public virtual IEventSystemHandler {                                         \
    public:                                                                                        \
        static void Describe(TypeBuilder<Interface>& type);                                        \
        virtual void Function(BaseEventData& eventData) = 0;                                       \
    };

VANTOR_BASE_HANDLER(IUpdateSelectedHandler, OnUpdateSelected)
VANTOR_BASE_HANDLER(ISelectHandler, OnSelect)
VANTOR_BASE_HANDLER(IDeselectHandler, OnDeselect)
VANTOR_BASE_HANDLER(ISubmitHandler, OnSubmit)
VANTOR_BASE_HANDLER(ICancelHandler, OnCancel)

#undef VANTOR_BASE_HANDLER

class IMoveHandler : public virtual IEventSystemHandler {
public:
    static void Describe(TypeBuilder<IMoveHandler>& type);
    // Written out by hand because its callback takes AxisEventData, which neither macro covers.
    // Both macros are already undefined at this point.
    virtual void OnMove(AxisEventData& eventData) = 0;
};

} // namespace Vantor
