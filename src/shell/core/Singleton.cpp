/*
 * Makes a plain singleton under its state's lock, once the caller's lock-free look has found
 * nothing.
 */
#include "shell/core/Singleton.h"

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/reflect/Registry.h"

namespace Vantor::Detail {

void* CreateSingleton(SingletonState& state, void* (*make)(), const std::type_info& type) {
    std::lock_guard lock(state.syslock);
    // Another thread may have made it while this one waited for the lock.
    if (void* made = state.instance.load(std::memory_order_acquire)) {
        return made;
    }
    // Still set only when `make` is running further up this same call chain.
    if (state.creating) {
        throw InvalidOperationError(Format("the constructor of {} asks for its own instance",
                                           Registry::Instance().Entry(type).FullName()));
    }
    state.creating = true;
    void* made = nullptr;
    try {
        made = make();
    } catch (...) {
        state.creating = false;
        throw;
    }
    state.creating = false;
    state.instance.store(made, std::memory_order_release);
    return made;
}

} // namespace Vantor::Detail
