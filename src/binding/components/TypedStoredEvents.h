#pragma once

#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/StoredEvent.h"

namespace Vantor {

/// A stored event whose calls take one argument of type A: templates hand the argument on with
/// the `Passed` mode, or give each call its own.
template <class A>
struct TypedStoredEvent {
    std::vector<StoredCall> calls;

    void Invoke(A argument) const {
        StoredEvent event{calls};
        event.Invoke(argument);
    }
    bool operator==(const TypedStoredEvent&) const = default;
};

/// The stored event of a screen position.
struct Vector2Event : TypedStoredEvent<Vector2> {
    static void Describe(TypeBuilder<Vector2Event>& type);
};

/// The stored event of a world point hit by a ray.
struct HitEvent : TypedStoredEvent<Vector3> {
    static void Describe(TypeBuilder<HitEvent>& type);
};

} // namespace Vantor
