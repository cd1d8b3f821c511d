#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

namespace Vantor {

/// Base of everything shared through `Ref`: an intrusive, non-atomic reference count.
/// Everything runs on one thread, so counting needs no atomics.
class RefCounted {
public:
    RefCounted() = default;
    RefCounted(const RefCounted&) noexcept {}
    RefCounted& operator=(const RefCounted&) noexcept { return *this; }
    virtual ~RefCounted() = default;

    void AddRef() const noexcept { ++m_RefCount; }
    void Release() const noexcept {
        if (--m_RefCount == 0) {
            delete this;
        }
    }
    int RefCount() const noexcept { return m_RefCount; }

private:
    mutable int m_RefCount = 0;
};

/// Whether a `U*` converts to a `T*`: a `Ref<U>` then converts to a `Ref<T>`.
template <class U, class T>
concept PointsInto = std::is_convertible_v<U*, T*>;

/// An owning pointer to a `RefCounted`. Copying shares, and the object goes with its last `Ref`.
template <class T>
class Ref {
public:
    using element_type = T;

    Ref() noexcept = default;
    Ref(std::nullptr_t) noexcept {}
    Ref(T* object) noexcept : m_Ptr(object) { Retain(); }
    Ref(const Ref& other) noexcept : m_Ptr(other.m_Ptr) { Retain(); }
    Ref(Ref&& other) noexcept : m_Ptr(std::exchange(other.m_Ptr, nullptr)) {}
    template <PointsInto<T> U>
    Ref(const Ref<U>& other) noexcept : m_Ptr(other.Get()) {
        Retain();
    }
    template <PointsInto<T> U>
    Ref(Ref<U>&& other) noexcept : m_Ptr(other.Detach()) {}
    ~Ref() { Drop(); }

    Ref& operator=(const Ref& other) noexcept {
        Ref(other).Swap(*this);
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept {
        Ref(std::move(other)).Swap(*this);
        return *this;
    }
    Ref& operator=(std::nullptr_t) noexcept {
        Reset();
        return *this;
    }

    T* Get() const noexcept { return m_Ptr; }
    T* operator->() const noexcept { return m_Ptr; }
    T& operator*() const noexcept { return *m_Ptr; }
    explicit operator bool() const noexcept { return m_Ptr != nullptr; }

    void Reset() noexcept { Ref().Swap(*this); }
    void Swap(Ref& other) noexcept { std::swap(m_Ptr, other.m_Ptr); }
    /// Gives up ownership without releasing.
    [[nodiscard]] T* Detach() noexcept { return std::exchange(m_Ptr, nullptr); }

    template <class U>
    friend bool operator==(const Ref& a, const Ref<U>& b) noexcept {
        return a.Get() == b.Get();
    }
    friend bool operator==(const Ref& a, std::nullptr_t) noexcept { return a.m_Ptr == nullptr; }
    friend bool operator==(const Ref& a, const T* b) noexcept { return a.m_Ptr == b; }

private:
    // Counting goes through the base, so that a class with an `AddRef` or `Release` of its own
    // (a render texture releases its storage) does not hide the count.
    void Retain() const noexcept {
        if (m_Ptr) {
            static_cast<const RefCounted*>(m_Ptr)->AddRef();
        }
    }
    void Drop() noexcept {
        if (T* ptr = std::exchange(m_Ptr, nullptr)) {
            static_cast<const RefCounted*>(ptr)->Release();
        }
    }

    T* m_Ptr = nullptr;
};

template <class T, class... Args>
Ref<T> MakeRef(Args&&... args) {
    return Ref<T>(new T(std::forward<Args>(args)...));
}

template <class T, class U>
Ref<T> StaticRefCast(const Ref<U>& ref) noexcept {
    return Ref<T>(static_cast<T*>(ref.Get()));
}

template <class T, class U>
Ref<T> DynamicRefCast(const Ref<U>& ref) noexcept {
    return Ref<T>(dynamic_cast<T*>(ref.Get()));
}

} // namespace Vantor

template <class T>
struct std::hash<Vantor::Ref<T>> {
    size_t operator()(const Vantor::Ref<T>& ref) const noexcept {
        return std::hash<const void*>()(ref.Get());
    }
};
