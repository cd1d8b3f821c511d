#pragma once

#include <concepts>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/reflect/ScriptFunction.h"

namespace Vantor {

class Object;
class FormatArg;

/// What a logging call hands on as its message or as one argument of its format: null, a
/// boolean, a number, a text, an engine object, a script value or an exception. A text and an
/// object are borrowed, like the views of the engine's log messages, so that a call costs no copy:
/// an appender that keeps a value past the call keeps its `ToString()`.
class LogValue {
public:
    enum class Kind : uint8_t {
        Null,
        Bool,
        Integer,
        Unsigned,
        Float,
        Double,
        Text,
        Object,
        Script,
        Exception,
    };

    LogValue() noexcept = default;
    LogValue(std::nullptr_t) noexcept {}
    template <std::same_as<bool> B>
    LogValue(B value) noexcept : m_Value(std::in_place_type<bool>, value) {}
    template <std::integral I>
    requires(!std::same_as<I, bool> && !std::same_as<I, char>) LogValue(I value)
    noexcept {
        if constexpr (std::is_signed_v<I>) {
            m_Value.emplace<int64_t>(value);
        } else {
            m_Value.emplace<uint64_t>(value);
        }
    }
    LogValue(float value) noexcept : m_Value(std::in_place_type<float>, value) {}
    LogValue(double value) noexcept : m_Value(std::in_place_type<double>, value) {}
    /// A null pointer is the null value.
    LogValue(const char* text) noexcept;
    LogValue(std::string_view text) noexcept
        : m_Value(std::in_place_type<std::string_view>, text) {}
    LogValue(const std::string& text) noexcept
        : m_Value(std::in_place_type<std::string_view>, text) {}
    /// A null pointer is the null value.
    LogValue(const Object* object) noexcept;
    LogValue(ScriptValue value) noexcept
        : m_Value(std::in_place_type<ScriptValue>, std::move(value)) {}
    /// A null exception is the null value.
    LogValue(std::exception_ptr exception) noexcept;

    Kind kind() const noexcept { return static_cast<Kind>(m_Value.index()); }
    bool IsNull() const noexcept { return kind() == Kind::Null; }

    /// The held value; each raises `InvalidOperationError` when the value is of another kind.
    bool AsBool() const { return Held<bool>(Kind::Bool); }
    int64_t AsInteger() const { return Held<int64_t>(Kind::Integer); }
    uint64_t AsUnsigned() const { return Held<uint64_t>(Kind::Unsigned); }
    /// A `Float` or a `Double`.
    double AsDouble() const {
        return kind() == Kind::Float ? std::get<float>(m_Value) : Held<double>(Kind::Double);
    }
    std::string_view AsText() const { return Held<std::string_view>(Kind::Text); }
    const Object& AsObject() const { return *Held<const Object*>(Kind::Object); }
    const ScriptValue& AsScript() const { return Held<ScriptValue>(Kind::Script); }
    const std::exception_ptr& AsException() const {
        return Held<std::exception_ptr>(Kind::Exception);
    }

    /// The text that the engine's log writes for the value: "null", "True" or "False", a number
    /// written without the locale, the text itself, an object's `ToString()`, or an exception's
    /// message. A script's nil, boolean or number is written as the native value that it stands
    /// for (3.0 is "3"), and any other script value as the script would write it.
    std::string ToString() const;
    /// The value as the argument of a composite format, borrowing from this value.
    FormatArg ToFormatArg() const;

private:
    template <class V>
    const V& Held(Kind wanted) const {
        if (const V* value = std::get_if<V>(&m_Value)) {
            return *value;
        }
        ThrowWrongKind(wanted);
    }
    [[noreturn]] void ThrowWrongKind(Kind wanted) const;

    // The alternatives are in the order of `Kind`.
    std::variant<std::monostate, bool, int64_t, uint64_t, float, double, std::string_view,
                 const Object*, ScriptValue, std::exception_ptr>
        m_Value;
};

} // namespace Vantor
