#pragma once

#include <memory>
#include <string>

#include "engine/reflect/Registry.h"

namespace Vantor::QKToolKit::Utilities {

/// The full name of a value's type as method keys spell it: a described type's full name,
/// "int32", "int64", "float", "string" and the like for plain values, "List<...>" for lists.
std::string FullTypeName(const ValueType& type);

/// One value of any described value type, held with its type: the arguments and results of
/// calls by name. Its run-time type is the value's own; an object's is its class.
class BoxedValue {
public:
    BoxedValue() = default;
    BoxedValue(const ValueType& type, const void* value);
    BoxedValue(const BoxedValue& other);
    BoxedValue& operator=(const BoxedValue& other);
    BoxedValue(BoxedValue&&) noexcept = default;
    BoxedValue& operator=(BoxedValue&&) noexcept = default;
    ~BoxedValue();

    template <class V>
    static BoxedValue Of(const V& value) {
        return BoxedValue(ValueTypeOf<V>(), &value);
    }
    /// An empty box of the type, ready to receive a result.
    static BoxedValue Empty(const ValueType& type);

    const ValueType* Type() const noexcept { return m_Type; }
    void* Data() noexcept { return m_Storage.get(); }
    const void* Data() const noexcept { return m_Storage.get(); }
    /// An object reference that is null, or nothing at all.
    bool IsAbsent() const noexcept;
    /// The full name of the run-time type; `ArgumentError` for an absent value, which has none.
    std::string RunTimeTypeName() const;

    /// The value as `T`: absent for an absent value; `InvalidOperationError` when it is not a
    /// `T`.
    template <class T>
    std::optional<T> As() const {
        if (IsAbsent()) {
            return std::nullopt;
        }
        const ValueType& wanted = ValueTypeOf<T>();
        if (m_Type == &wanted) {
            return *static_cast<const T*>(Data());
        }
        if (wanted.storeObject && m_Type->loadObject) {
            T out{};
            try {
                wanted.storeObject(&out, m_Type->loadObject(Data()));
            } catch (const ArgumentError&) {
                ThrowCast(wanted);
            }
            return out;
        }
        ThrowCast(wanted);
    }

private:
    [[noreturn]] void ThrowCast(const ValueType& wanted) const;
    struct Free {
        const ValueType* type;
        void operator()(void* at) const noexcept;
    };
    const ValueType* m_Type = nullptr;
    std::unique_ptr<void, Free> m_Storage{nullptr, Free{nullptr}};
};

} // namespace Vantor::QKToolKit::Utilities
