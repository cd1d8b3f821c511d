#pragma once

namespace Vantor {

/// Registers the listener bases: the typed value listeners, the event listener and trigger, the
/// writer base and the keyed scene-object follower (and the data model and stage below them).
void RegisterBindingListenerTypes();

} // namespace Vantor
