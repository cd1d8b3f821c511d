#pragma once

#include "engine/canvas/Selectable.h"
#include "engine/reflect/Event.h"

namespace Vantor {

/// A push button: a click with the primary button, or a submit while selected, raises `onClick`
/// when the button is active and interactable.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    static void Describe(TypeBuilder<Button>& type);

    /// Raised by each accepted click.
    Event<void()> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

protected:
    /// Raises `onClick` when the button is active and interactable.
    virtual void Press();
};

} // namespace Vantor
