/*
 * Routes left clicks and submits through Press; a submit then also shows the pressed state and
 * settles on the current one.
 */
#include "engine/canvas/Button.h"

namespace Vantor {

void Button::Press() {
    if (IsActive() && IsInteractable()) {
        onClick();
    }
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) {
        Press();
    }
}

void Button::OnSubmit(BaseEventData&) {
    Press();
    // Checked again because an onClick handler may have disabled the button.
    if (IsActive() && IsInteractable()) {
        DoStateTransition(SelectionState::Pressed, true);
        EvaluateAndTransitionToSelectionState();
    }
}

} // namespace Vantor
