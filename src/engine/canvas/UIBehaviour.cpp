/*
 * Finds a component's rectangle through a checked downcast of its object's transform.
 */
#include "engine/canvas/UIBehaviour.h"

#include "engine/canvas/RectTransform.h"

namespace Vantor {

RectTransform* UIBehaviour::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

} // namespace Vantor
