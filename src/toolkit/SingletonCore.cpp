#include "toolkit/SingletonCore.h"

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace Vantor::Detail {

void* CreateSingleton(SingletonState& state, void* (*make)(), const std::type_info& type) {
    std::lock_guard lock(state.syslock);
    if (void* made = state.instance.load(std::memory_order_acquire)) {
        return made;
    }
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

Component* MakeKeptSingleton(const TypeInfo& type) {
    // Objects made while the engine tears the scenes down would outlive them.
    if (Engine::IsShuttingDown()) {
        return nullptr;
    }
    Ref<GameObject> made = GameObject::Create(type.Name());
    try {
        return made->AddComponent(type);
    } catch (...) {
        Object::DestroyImmediate(made.Get());
        throw;
    }
}

} // namespace Vantor::Detail
