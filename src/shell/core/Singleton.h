#pragma once

#include <type_traits>
#include <typeinfo>

#include "engine/core/Ref.h"
#include "toolkit/SingletonCore.h"

namespace Vantor {

/// The base of a plain object of which the process has one, made on first use with T's
/// parameterless constructor and kept until the process ends (its destructor never runs). Safe
/// to call from any thread: the first call makes it under a lock, and later calls take no lock.
///
///     class DressupSystem : public Singleton<DressupSystem> { ... };
///     DressupSystem::GetSington().Dress(role);
///
/// When the constructor raises, the error reaches the caller and the next call tries again.
template <class T>
class Singleton {
public:
    static T& GetSington() {
        if (void* made = s_State.instance.load(std::memory_order_acquire)) {
            return *static_cast<T*>(made);
        }
        return *static_cast<T*>(Detail::CreateSingleton(s_State, &Make, typeid(T)));
    }

protected:
    Singleton() = default;

private:
    static void* Make() {
        T* made = new T();
        if constexpr (std::is_base_of_v<RefCounted, T>) {
            made->AddRef(); // Held for good: no Ref that a caller drops may free it.
        }
        return made;
    }

    static inline Detail::SingletonState s_State;
};

} // namespace Vantor
