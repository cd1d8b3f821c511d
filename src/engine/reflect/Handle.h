#pragma once

#include <functional>

#include "engine/core/Error.h"
#include "engine/reflect/Object.h"

namespace Vantor {

[[noreturn]] void ThrowDestroyedHandle(const char* typeName);

/// A weak reference to an object: what a field uses to point at a scene object or component. It
/// tests false once the object is destroyed, still compares and hashes by identity, and raises
/// `NullReferenceError` when followed.
template <class T>
class Handle {
public:
    Handle() noexcept = default;
    Handle(std::nullptr_t) noexcept {}
    Handle(T* object) : m_Anchor(object ? &object->GetAnchor() : nullptr) {}
    Handle(const Ref<T>& object) : Handle(object.Get()) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
    noexcept : m_Anchor(other.Anchor()) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Ref<U>& object)
        : Handle(static_cast<T*>(object.Get())) {}

    explicit operator bool() const noexcept { return m_Anchor && m_Anchor->object; }
    /// The object, or null when it is gone.
    T* TryGet() const noexcept {
        return m_Anchor && m_Anchor->object ? static_cast<T*>(m_Anchor->object) : nullptr;
    }
    /// The object; raises when it is gone.
    T* Get() const {
        if (T* object = TryGet()) {
            return object;
        }
        ThrowDestroyedHandle(typeid(T).name());
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    Ref<T> Lock() const noexcept { return Ref<T>(TryGet()); }
    /// True when this handle was never set, as opposed to set to an object that is now gone.
    bool IsUnset() const noexcept { return !m_Anchor; }
    void Reset() noexcept { m_Anchor.Reset(); }

    const Ref<WeakAnchor>& Anchor() const noexcept { return m_Anchor; }

    template <class U>
    bool operator==(const Handle<U>& other) const noexcept {
        return m_Anchor == other.Anchor();
    }
    bool operator==(const T* object) const noexcept {
        return object ? m_Anchor.Get() == &object->GetAnchor() : !*this;
    }

private:
    Ref<WeakAnchor> m_Anchor;
};

} // namespace Vantor

template <class T>
struct std::hash<Vantor::Handle<T>> {
    size_t operator()(const Vantor::Handle<T>& handle) const noexcept {
        return std::hash<const void*>()(handle.Anchor().Get());
    }
};
