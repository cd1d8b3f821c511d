#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "engine/reflect/Callback.h"

namespace Vantor {

class LuaState;

namespace LuaDetail {

// The type-erased work behind the templates below. Each raises `ScriptError` when the value is
// not what is wanted or its state is closed.
void ReadScriptValue(const ScriptValue& value, const ValueType& type, void* out);
ScriptValue MakeScriptValue(LuaState& state, const ValueType& type, const void* value);
void GetField(const ScriptValue& table, const ValueType& keyType, const void* key,
              const ValueType& type, void* out);
void SetField(const ScriptValue& table, const ValueType& keyType, const void* key,
              const ValueType& type, const void* value);
void CallFunction(const ScriptValue& function, std::span<void* const> args,
                  std::span<const ValueType* const> types, void* result,
                  const ValueType* resultType);

template <class T>
using Slot = typename Detail::ResultTraits<T>::Slot;

/// A native value in the slot type of its kind: a string literal as a `std::string`, an object
/// pointer as a `Ref`.
template <class T>
using Decayed = std::decay_t<const T>;

template <class T>
Slot<Decayed<T>> ToSlot(const T& value) {
    Slot<Decayed<T>> slot{};
    Detail::ResultTraits<Decayed<T>>::Store(&slot, value);
    return slot;
}

template <class T>
T FromSlot(Slot<T>& slot) {
    if constexpr (std::is_same_v<Slot<T>, std::remove_cvref_t<T>>) {
        return std::move(slot);
    } else {
        return static_cast<T>(slot.Get());
    }
}

} // namespace LuaDetail

/// Reads a held script value as a native one, by the same rules as a call's argument: a Lua
/// function becomes a `Callback`, a table a list or a map, nil an empty optional or null object.
template <class T>
T ScriptCast(const ScriptValue& value) {
    LuaDetail::Slot<T> slot{};
    LuaDetail::ReadScriptValue(value, ValueTypeOf<LuaDetail::Slot<T>>(), &slot);
    return LuaDetail::FromSlot<T>(slot);
}

/// A native value as a script value of `state`.
template <class T>
ScriptValue ToScriptValue(LuaState& state, const T& value) {
    auto slot = LuaDetail::ToSlot(value);
    return LuaDetail::MakeScriptValue(state, ValueTypeOf<decltype(slot)>(), &slot);
}

/// Calls a held Lua function with native arguments; its first result is converted to `R`. A Lua
/// error is raised as a `ScriptError` carrying the Lua traceback.
template <class R = void, class... A>
R CallScript(const ScriptValue& function, const A&... args) {
    // Arguments go through the same slots as a call into native code.
    std::tuple<LuaDetail::Slot<LuaDetail::Decayed<A>>...> slots;
    void* pointers[sizeof...(A) + 1] = {};
    [&]<size_t... I>(std::index_sequence<I...>) {
        (Detail::ResultTraits<LuaDetail::Decayed<A>>::Store(&std::get<I>(slots), args), ...);
        ((pointers[I] = &std::get<I>(slots)), ...);
    }
    (std::index_sequence_for<A...>());
    const ValueType* types[sizeof...(A) + 1] = {
        &ValueTypeOf<LuaDetail::Slot<LuaDetail::Decayed<A>>>()...};
    std::span<void* const> argSpan(pointers, sizeof...(A));
    std::span<const ValueType* const> typeSpan(types, sizeof...(A));
    if constexpr (std::is_void_v<R>) {
        LuaDetail::CallFunction(function, argSpan, typeSpan, nullptr, nullptr);
    } else {
        LuaDetail::Slot<R> result{};
        LuaDetail::CallFunction(function, argSpan, typeSpan, &result,
                                &ValueTypeOf<LuaDetail::Slot<R>>());
        return LuaDetail::FromSlot<R>(result);
    }
}

/// A Lua table held from native code. Reads and writes are raw: metatables are not consulted.
class LuaTable {
public:
    LuaTable() = default;
    /// Holds `value` if it is a table, and is empty otherwise.
    explicit LuaTable(ScriptValue value);

    explicit operator bool() const noexcept { return m_Value.Type() == ScriptType::Table; }
    const ScriptValue& Value() const noexcept { return m_Value; }

    /// The field under `key` as `T`; nil gives an empty optional, a null object, or an error for
    /// types that have no absent value.
    template <class T = ScriptValue>
    T Get(std::string_view key) const {
        std::string name(key);
        return GetAs<T>(ValueTypeOf<std::string>(), &name);
    }
    template <class T = ScriptValue>
    T Get(int64_t index) const {
        return GetAs<T>(ValueTypeOf<int64_t>(), &index);
    }
    template <class T>
    void Set(std::string_view key, const T& value) {
        std::string name(key);
        auto slot = LuaDetail::ToSlot(value);
        LuaDetail::SetField(m_Value, ValueTypeOf<std::string>(), &name,
                            ValueTypeOf<decltype(slot)>(), &slot);
    }
    template <class T>
    void Set(int64_t index, const T& value) {
        auto slot = LuaDetail::ToSlot(value);
        LuaDetail::SetField(m_Value, ValueTypeOf<int64_t>(), &index, ValueTypeOf<decltype(slot)>(),
                            &slot);
    }
    /// The table under `key`, or an empty one when the field holds no table.
    LuaTable GetTable(std::string_view key) const { return LuaTable(Get(key)); }
    LuaTable GetTable(int64_t index) const { return LuaTable(Get(index)); }
    void Set(std::string_view key, const LuaTable& table) { Set(key, table.Value()); }
    void Set(int64_t index, const LuaTable& table) { Set(index, table.Value()); }
    bool Has(std::string_view key) const { return !Get(key).IsNil(); }

    /// The length of the sequence part, as `#` sees it without metamethods.
    size_t Length() const;
    /// Visits every key and value in the table's own order.
    void ForEach(
        const std::function<void(const ScriptValue& key, const ScriptValue& value)>& visit) const;

private:
    template <class T>
    T GetAs(const ValueType& keyType, const void* key) const {
        LuaDetail::Slot<T> slot{};
        LuaDetail::GetField(m_Value, keyType, key, ValueTypeOf<LuaDetail::Slot<T>>(), &slot);
        return LuaDetail::FromSlot<T>(slot);
    }

    ScriptValue m_Value;
};

} // namespace Vantor
