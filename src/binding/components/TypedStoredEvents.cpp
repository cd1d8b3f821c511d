/*
 * Registers the two stored event types for reflection, giving each its inherited call list as a
 * stored, script-visible field and Invoke as a script-callable method.
 */
#include "binding/components/TypedStoredEvents.h"

#include "engine/reflect/Registry.h"

namespace Vantor {

void Vector2Event::Describe(TypeBuilder<Vector2Event>& type) {
    type.Constructor<>()
        .Field("calls", &Vector2Event::calls, Stored | Script)
        .Method("Invoke", &Vector2Event::Invoke, Script);
}

void HitEvent::Describe(TypeBuilder<HitEvent>& type) {
    type.Constructor<>()
        .Field("calls", &HitEvent::calls, Stored | Script)
        .Method("Invoke", &HitEvent::Invoke, Script);
}

} // namespace Vantor
