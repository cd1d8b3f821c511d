#pragma once

#include <string_view>

#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"

namespace Vantor {

class PointerEventData;
class Selectable;

/// The press animation that the kit's buttons and toggles share: while the left button is held
/// an interactable control scales to `clickScale` times its resting scale, and back when it is
/// released. All controls of one kind share a tween id, so a release stops every press of that
/// kind still under way.
struct PressScale {
    float clickScale;
    float time;
    Ease ease;
    Vector3 restingScale;
    std::string_view tweenId;

    static bool Applies(const Selectable& control, const PointerEventData& eventData, bool enabled);
    void Press(Selectable& control) const;
    void Release(Selectable& control) const;
};

} // namespace Vantor
