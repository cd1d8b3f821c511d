#pragma once

#include <memory>
#include <mutex>

#include "engine/reflect/Handle.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Component.h"
#include "engine/scene/DataAsset.h"
#include "toolkit/SingletonCore.h"

namespace Vantor::QKToolKit::Utilities {

namespace Detail {

/// Finds the scene object named `fullName` or makes one named `shortName`, with a component of
/// the type on it, kept across scene loads.
Component* FindOrMakeComponentSingleton(const TypeInfo& type);
void DestroySingletonObject(Component& component);

} // namespace Detail

/// A plain object with one shared instance, made on first use. Every construction of a `T`
/// makes the new object the shared one.
template <class T>
class Singleton {
public:
    virtual ~Singleton() {
        if (s_State.instance.load() == static_cast<Singleton*>(this)) {
            s_State.instance.store(nullptr);
        }
    }

    static T& Instance() {
        void* made = s_State.instance.load(std::memory_order_acquire);
        if (made == nullptr) {
            made = Vantor::Detail::CreateSingleton(s_State, &Make, typeid(T));
        }
        // The state holds the base: a constructor cannot yet name its object as a `T`.
        return static_cast<T&>(*static_cast<Singleton*>(made));
    }
    static bool IsNull() noexcept { return s_State.instance.load() == nullptr; }
    static void Init() { Instance().OnInit(); }
    static void Shutdown() {
        std::lock_guard lock(s_State.syslock);
        if (void* made = s_State.instance.load()) {
            static_cast<Singleton*>(made)->OnBeforeDestroy();
            s_State.instance.store(nullptr);
            s_Owned.reset(); // Made by `Instance`: the object goes with it.
        }
    }

    virtual void OnInit() {}
    virtual void OnBeforeDestroy() {}

protected:
    Singleton() { s_State.instance.store(static_cast<Singleton*>(this)); }

private:
    static void* Make() {
        auto made = std::make_unique<T>();
        Singleton* base = made.get();
        s_Owned = std::move(made);
        return base;
    }

    static inline Vantor::Detail::SingletonState s_State;
    static inline std::unique_ptr<T> s_Owned;
};

/// A component with one shared instance on a scene object that survives scene loads. A `T`
/// made later replaces the shared one. `T` describes `Behaviour` as its base.
///
/// `Instance` looks for a scene object named after `T`'s full name but names a new one after the
/// short name, so an object it made is found again only when `T` has no namespace; the shared
/// instance is kept by handle, so that does not make a second one.
template <class T>
class ComponentSingleton : public Behaviour {
public:
    static T* Instance() {
        if (T* live = s_Instance.TryGet()) {
            return live;
        }
        std::lock_guard lock(s_Lock);
        if (T* live = s_Instance.TryGet()) {
            return live;
        }
        auto* made = static_cast<T*>(Detail::FindOrMakeComponentSingleton(TypeOf<T>()));
        s_Instance = made;
        return made;
    }
    static bool IsNull() noexcept { return !s_Instance.TryGet(); }
    static void Init() {
        if (T* instance = Instance()) {
            instance->OnInit();
        }
    }
    static void Shutdown() {
        if (T* instance = s_Instance.TryGet()) {
            instance->OnBeforeDestroy();
            Detail::DestroySingletonObject(*instance);
        }
        s_Instance.Reset();
    }

    virtual void OnInit() {}
    virtual void OnBeforeDestroy() {}

protected:
    /// The creation hook: the new component becomes the shared instance.
    void Awake() override { s_Instance = static_cast<T*>(this); }

private:
    static inline Handle<T> s_Instance;
    static inline std::mutex s_Lock;
};

/// A data asset with one shared instance, made empty in memory (not loaded from content).
template <class T>
class DataAssetSingleton : public DataAsset {
public:
    static T& Instance() {
        if (T* live = s_Instance.Get()) {
            return *live;
        }
        std::lock_guard lock(s_Lock);
        if (!s_Instance) {
            s_Instance = MakeRef<T>();
        }
        return *s_Instance;
    }
    static bool IsNull() noexcept { return !s_Instance; }
    static void Init() { Instance().OnInit(); }
    static void Shutdown() {
        if (s_Instance) {
            s_Instance->OnBeforeDestroy();
            s_Instance.Reset();
        }
    }

    virtual void OnInit() {}
    virtual void OnBeforeDestroy() {}

private:
    static inline Ref<T> s_Instance;
    static inline std::mutex s_Lock;
};

} // namespace Vantor::QKToolKit::Utilities
