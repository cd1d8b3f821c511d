#pragma once

#include <atomic>
#include <mutex>

#include "engine/reflect/Handle.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Component.h"

namespace Vantor {

namespace Detail {

/// The class-level state of one closed `QJSingleton` type.
struct QJSingletonState {
    /// The shared instance; never cleared, and tests false once destroyed.
    Handle<Component> _instance;
    /// Guards lookup and creation. A T's own start-up code may read `Instance` again.
    std::recursive_mutex _lock;
    /// Set for good when any instance is destroyed.
    std::atomic<bool> applicationIsQuitting = false;
    /// Named as class state (see `ClassState`), at the first look.
    bool kept = false;
};

Component* QJSingletonInstance(QJSingletonState& state, const TypeInfo& type);

} // namespace Detail

/// The base of a scene service of which the running application has one: `Instance` finds it
/// among the active components of the loaded scenes or makes it on a new scene object named
/// "(singleton) " plus the type's full name ("(singleton) Vantor.CellPoolService"), which is kept
/// across scene loads but not parked under `DontDestroyOnLoadRoot`.
///
/// Once any T has been destroyed (in practice when the application shuts down), `Instance` warns
/// and answers null for the rest of the process, so that nothing made during teardown outlives
/// it; it also answers null, without making anything, while the engine shuts down. Callers must
/// tolerate null.
///
/// T derives from `QJSingleton<T>`, describes `Behaviour` as its base (this base adds nothing to
/// describe), and calls this class's `OnDestroy` from an override of its own.
template <class T>
class QJSingleton : public Behaviour {
public:
    /// The one T, found or made; null once quitting. With more than one active T at the first
    /// look, an error goes to the engine's log and the first one found is taken.
    static T* Instance() {
        return static_cast<T*>(Detail::QJSingletonInstance(s_State, TypeOf<T>()));
    }

protected:
    void OnDestroy() override { s_State.applicationIsQuitting = true; }

private:
    static inline Detail::QJSingletonState s_State;
};

} // namespace Vantor
