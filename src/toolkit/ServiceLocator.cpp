#include "toolkit/ServiceLocator.h"

#include "engine/core/Error.h"
#include "engine/core/Format.h"

namespace Vantor::QKToolKit::Utilities {

namespace {

const TypeInfo* Resolved(std::string_view className) {
    const TypeInfo* type = ReflectionUtils::ResolveType(className);
    if (type == nullptr) {
        throw InvalidOperationError(Format("no class is named {}", className));
    }
    return type;
}

} // namespace

std::recursive_mutex SingletonObjectFactory::_lock;
std::unordered_map<const TypeInfo*, Ref<Object>>* SingletonObjectFactory::_cachedObjects = nullptr;

std::unordered_map<const TypeInfo*, Ref<Object>>& SingletonObjectFactory::CachedObjects() {
    std::lock_guard guard(_lock);
    if (_cachedObjects == nullptr) {
        _cachedObjects = new std::unordered_map<const TypeInfo*, Ref<Object>>();
    }
    return *_cachedObjects;
}

Ref<Object> SingletonObjectFactory::AcquireObject(std::string_view className) {
    return AcquireObject(Resolved(className));
}

Ref<Object> SingletonObjectFactory::AcquireObject(const TypeInfo* type) {
    std::lock_guard guard(_lock);
    auto& cache = CachedObjects();
    if (auto found = cache.find(type); found != cache.end()) {
        return found->second;
    }
    Ref<Object> made = type->Create(); // A failure leaves nothing cached.
    cache.emplace(type, made);
    return made;
}

Ref<Object> TransientObjectFactory::AcquireObject(std::string_view className) {
    return AcquireObject(Resolved(className));
}

Ref<Object> TransientObjectFactory::AcquireObject(const TypeInfo* type) {
    return type->Create();
}

ServiceLocator::Creator ServiceLocator::Lazy(const TypeInfo* type, FactoryType factory) {
    return [this, type, factory] {
        return factory == FactoryType::Singleton ? _singletonObjectFactory.AcquireObject(type)
                                                 : _transientObjectFactory.AcquireObject(type);
    };
}

void ServiceLocator::Add(const TypeInfo* key, const TypeInfo* type, FactoryType factory) {
    if (_container.contains(key)) {
        throw KeyError(Format("{} is already registered", key->FullName()));
    }
    _container.emplace(key, Lazy(type, factory));
}

} // namespace Vantor::QKToolKit::Utilities
