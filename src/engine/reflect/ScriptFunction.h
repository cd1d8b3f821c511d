#pragma once

#include <span>
#include <string>

#include "engine/core/Ref.h"

namespace Vantor {

struct ValueType;

/// A script function held from native code. The script host implements it; callbacks and events
/// hold it without knowing the language behind it.
class ScriptFunction : public RefCounted {
public:
    /// False once the script state that owns the function has been closed: the call is inert.
    virtual bool IsAlive() const noexcept = 0;
    /// Two holders of the same script function compare equal through this.
    virtual const void* Identity() const noexcept = 0;
    /// Calls with native arguments, each described by its value type. When `resultType` is given,
    /// the first result is converted into `result`, which holds a constructed value of that type.
    virtual void Call(std::span<void* const> args, std::span<const ValueType* const> types,
                      void* result, const ValueType* resultType) = 0;
};

/// Kinds of script value, as a script would name them.
enum class ScriptType : uint8_t { Nil, Boolean, Number, String, Table, Function, Object, Other };

/// Any script value held from native code: a table, a function, a number... The script host
/// implements it.
class ScriptReference : public RefCounted {
public:
    virtual bool IsAlive() const noexcept = 0;
    virtual ScriptType Type() const noexcept = 0;
    /// The value as the script's own `tostring` would give it.
    virtual std::string ToString() const = 0;
};

/// A held script value, or nil.
class ScriptValue {
public:
    ScriptValue() = default;
    explicit ScriptValue(Ref<ScriptReference> reference) : m_Reference(std::move(reference)) {}

    bool IsNil() const noexcept {
        return !m_Reference || !m_Reference->IsAlive() || m_Reference->Type() == ScriptType::Nil;
    }
    ScriptType Type() const noexcept { return IsNil() ? ScriptType::Nil : m_Reference->Type(); }
    std::string ToString() const { return IsNil() ? "nil" : m_Reference->ToString(); }
    ScriptReference* Reference() const noexcept { return m_Reference.Get(); }

    bool operator==(const ScriptValue& other) const noexcept {
        return m_Reference == other.m_Reference;
    }

private:
    Ref<ScriptReference> m_Reference;
};

} // namespace Vantor
