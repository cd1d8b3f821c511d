/*
 * Starts the scale tweens for a press and its release; callers test Applies first, since neither
 * Press nor Release checks the control.
 */
#include "ui/PressScale.h"

#include <string>

#include "engine/canvas/EventData.h"
#include "engine/canvas/Selectable.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"

namespace Vantor {

bool PressScale::Applies(const Selectable& control, const PointerEventData& eventData,
                         bool enabled) {
    return enabled && eventData.button == PointerEventData::InputButton::Left &&
           control.IsActive() && control.IsInteractable();
}

void PressScale::Press(Selectable& control) const {
    TweenShortcuts::DOScale(control.transform(), restingScale * clickScale, time)
        ->SetEase(ease)
        ->SetId(std::string(tweenId));
}

void PressScale::Release(Selectable& control) const {
    // Killed first so that a running press does not compete with the way back. The return tween
    // has no id, so a later Kill of tweenId does not find it.
    if (Tweens::IsTweening(tweenId)) {
        Tweens::Kill(tweenId);
    }
    TweenShortcuts::DOScale(control.transform(), restingScale, time);
}

} // namespace Vantor
