#pragma once

#include <atomic>
#include <mutex>
#include <typeinfo>

namespace Vantor {

class Component;
class TypeInfo;

namespace Detail {

/// The class-level state of one closed lazily made singleton type.
struct SingletonState {
    /// The shared instance; null until the first request, then kept.
    std::atomic<void*> instance = nullptr;
    /// Guards creation.
    std::recursive_mutex syslock;
    bool creating = false;
};

/// Makes the instance under the lock unless another thread just did (the second check). A
/// constructor that asks for its own instance raises `InvalidOperationError` instead of
/// recursing; a constructor that raises leaves nothing made, and the next call tries again.
void* CreateSingleton(SingletonState& state, void* (*make)(), const std::type_info& type);

/// A new scene object named after the class (without its namespace) with a component of it;
/// null while the engine shuts down. A failing component leaves no half-made object behind.
Component* MakeKeptSingleton(const TypeInfo& type);

} // namespace Detail

} // namespace Vantor
