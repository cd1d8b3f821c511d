#pragma once

#include <cstdint>
#include <functional>
#include <iostream>
#include <memory>
#include <vector>

namespace Vantor::QKToolKit::Utilities {

/// A stack of reusable instances of `T`, with optional hooks on taking and giving back. The
/// pool never destroys what it made; instances are shared, so one given back twice stays valid.
template <class T>
class ObjectPool {
public:
    using Action = std::function<void(T&)>;

    explicit ObjectPool(Action actionOnGet = {}, Action actionOnRelease = {})
        : m_ActionOnGet(std::move(actionOnGet))
        , m_ActionOnRelease(std::move(actionOnRelease)) {}

    /// How many instances the pool has made.
    int32_t countAll() const noexcept { return m_CountAll; }
    int32_t countInactive() const noexcept { return static_cast<int32_t>(m_Stack.size()); }
    int32_t countActive() const noexcept { return countAll() - countInactive(); }

    std::shared_ptr<T> Get() {
        std::shared_ptr<T> element;
        if (!m_Stack.empty()) {
            element = std::move(m_Stack.back());
            m_Stack.pop_back();
        } else {
            element = std::make_shared<T>();
            ++m_CountAll;
        }
        if (m_ActionOnGet) {
            m_ActionOnGet(*element);
        }
        return element;
    }

    /// Only the top of the stack is checked for a second release of the same element.
    void Release(std::shared_ptr<T> element) {
        if (!m_Stack.empty() && m_Stack.back() == element) {
            std::cout << "Internal error. Trying to destroy object that is already released to "
                         "pool.\n";
            return;
        }
        if (m_ActionOnRelease) {
            m_ActionOnRelease(*element);
        }
        m_Stack.push_back(std::move(element));
    }

private:
    std::vector<std::shared_ptr<T>> m_Stack;
    Action m_ActionOnGet;
    Action m_ActionOnRelease;
    int32_t m_CountAll = 0;
};

/// One process-wide pool of empty lists per item type, for temporary lists.
template <class T>
class ListPool {
public:
    using List = std::vector<T>;

    static std::shared_ptr<List> Get() { return Pool().Get(); }
    /// Empties the list and puts it back.
    static void Release(std::shared_ptr<List> toRelease) { Pool().Release(std::move(toRelease)); }
    static void Clear(List& list) { list.clear(); }
    /// The shared pool, for its counts.
    static ObjectPool<List>& Pool() {
        static ObjectPool<List> s_ListPool({}, &ListPool::Clear);
        return s_ListPool;
    }
};

} // namespace Vantor::QKToolKit::Utilities
