#pragma once

#include <functional>
#include <mutex>
#include <string_view>
#include <unordered_map>

#include "engine/reflect/Registry.h"
#include "toolkit/ReflectionUtils.h"

namespace Vantor::QKToolKit::Utilities {

enum class FactoryType : int32_t {
    Singleton = 0,
    Transient = 1,
};

/// Makes instances of registered classes.
class IObjectFactory {
public:
    virtual ~IObjectFactory() = default;
    /// The class whose short name is `className`; `InvalidOperationError` when there is none or
    /// it cannot be made.
    virtual Ref<Object> AcquireObject(std::string_view className) = 0;
    template <class T>
    Ref<T> AcquireObject() {
        return Ref<T>(dynamic_cast<T*>(AcquireObject(&TypeOf<T>()).Get()));
    }
    virtual Ref<Object> AcquireObject(const TypeInfo* type) = 0;
    virtual void ReleaseObject(Object* object) = 0;
};

/// One instance per class for the whole process, shared by every factory; made under one lock
/// so that a class never gets two.
class SingletonObjectFactory final : public IObjectFactory {
public:
    using IObjectFactory::AcquireObject;
    static std::unordered_map<const TypeInfo*, Ref<Object>>& CachedObjects();

    Ref<Object> AcquireObject(std::string_view className) override;
    Ref<Object> AcquireObject(const TypeInfo* type) override;
    /// Instances live as long as the process.
    void ReleaseObject(Object*) override {}

private:
    static std::recursive_mutex _lock;
    static std::unordered_map<const TypeInfo*, Ref<Object>>* _cachedObjects;
};

/// A new instance on every request.
class TransientObjectFactory final : public IObjectFactory {
public:
    using IObjectFactory::AcquireObject;
    Ref<Object> AcquireObject(std::string_view className) override;
    Ref<Object> AcquireObject(const TypeInfo* type) override;
    void ReleaseObject(Object*) override {}
};

/// A small dependency container: a key type, the class that serves it and how instances are
/// made. Registration makes nothing; the first `Resolve` does. The locator itself belongs to
/// one thread.
class ServiceLocator {
public:
    using Creator = std::function<Ref<Object>()>;

    template <class TInterface, class T>
    void RegisterSingleton() {
        Add(&TypeOf<TInterface>(), &TypeOf<T>(), FactoryType::Singleton);
    }
    template <class T>
    void RegisterSingleton() {
        Add(&TypeOf<T>(), &TypeOf<T>(), FactoryType::Singleton);
    }
    template <class TInterface>
    void RegisterSingleton(const TypeInfo* instanceType) {
        Add(&TypeOf<TInterface>(), instanceType, FactoryType::Singleton);
    }
    void RegisterSingleton(const TypeInfo* instanceType) {
        Add(instanceType, instanceType, FactoryType::Singleton);
    }
    template <class TInterface, class T>
    void RegisterTransient() {
        Add(&TypeOf<TInterface>(), &TypeOf<T>(), FactoryType::Transient);
    }
    template <class T>
    void RegisterTransient() {
        Add(&TypeOf<T>(), &TypeOf<T>(), FactoryType::Transient);
    }
    template <class TInterface>
    void RegisterTransient(const TypeInfo* instanceType) {
        Add(&TypeOf<TInterface>(), instanceType, FactoryType::Transient);
    }
    void RegisterTransient(const TypeInfo* instanceType) {
        Add(instanceType, instanceType, FactoryType::Transient);
    }

    template <class T>
    Detail::InstanceRef<T> Resolve() {
        return Resolve<T>(&TypeOf<T>());
    }
    /// Nothing for an unknown key or an object that is not a `T`.
    template <class T>
    Detail::InstanceRef<T> Resolve(const TypeInfo* key) {
        auto found = _container.find(key);
        if (found == _container.end()) {
            return {};
        }
        Ref<Object> made = found->second();
        return Detail::AsInstance<T>(made.Get());
    }
    /// Removes every registration; singletons made stay in the factory's cache.
    void Clear() { _container.clear(); }

private:
    /// `KeyError` for a key that is already registered.
    void Add(const TypeInfo* key, const TypeInfo* type, FactoryType factory);
    Creator Lazy(const TypeInfo* type, FactoryType factory);

    std::unordered_map<const TypeInfo*, Creator> _container;
    SingletonObjectFactory _singletonObjectFactory;
    TransientObjectFactory _transientObjectFactory;
};

} // namespace Vantor::QKToolKit::Utilities
