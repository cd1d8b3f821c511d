/*
 * Turns a logged value of any kind into text or into an argument of a composite format. `ToString`
 * settles null, nil and text itself and sends the rest through `ToFormatArg`, so a value reads the
 * same as a message and as an unadorned argument. Object and exception arguments, and some script
 * ones, carry a callback that makes the text on demand, so what they borrow must outlive the
 * `FormatArg`.
 */
#include "shell/core/LogValue.h"

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Number.h"
#include "engine/core/StringFormat.h"
#include "engine/reflect/Object.h"

namespace Vantor {

namespace {

constexpr std::string_view KindName(LogValue::Kind kind) {
    switch (kind) {
    case LogValue::Kind::Null:
        return "null";
    case LogValue::Kind::Bool:
        return "a boolean";
    case LogValue::Kind::Integer:
    case LogValue::Kind::Unsigned:
        return "an integer";
    case LogValue::Kind::Float:
    case LogValue::Kind::Double:
        return "a number";
    case LogValue::Kind::Text:
        return "a text";
    case LogValue::Kind::Object:
        return "an object";
    case LogValue::Kind::Script:
        return "a script value";
    case LogValue::Kind::Exception:
        return "an exception";
    }
    return "a value";
}

// Rethrowing is how the type behind an `exception_ptr` is reached. The pointer must not be null;
// the `LogValue` constructor ensures that by storing a null one as the null value.
std::string ExceptionMessage(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown exception";
    }
}

/// A script value as the native value that it stands for, so that a script's number or boolean
/// is written as a native one would be: `true` is "True", 3.0 is "3", and a number format
/// applies.
FormatArg ScriptArg(const ScriptValue& value) {
    switch (value.Type()) {
    case ScriptType::Nil:
        return {};
    case ScriptType::Boolean:
        return FormatArg(value.ToString() == "true");
    case ScriptType::Number: {
        std::string text = value.ToString();
        // The integer parse comes first, so "42" becomes an integer, while "2.5" fails here and
        // becomes a double. Text that neither parse accepts falls through to the callback at the
        // end.
        if (auto integer = TryParseInt64(text)) {
            return FormatArg(*integer);
        }
        if (auto real = TryParseDouble(text)) {
            return FormatArg(*real);
        }
        break;
    }
    default:
        break;
    }
    // Captures the script value by reference, so the argument is good only while the `LogValue`
    // that holds it lives.
    return FormatArg([&value](std::string_view) { return value.ToString(); });
}

} // namespace

LogValue::LogValue(const char* text) noexcept {
    if (text != nullptr) {
        m_Value.emplace<std::string_view>(text);
    }
}

// A null pointer leaves the variant at `monostate`, so kind `Object` implies a non-null pointer,
// which `AsObject` and `ToFormatArg` dereference untested.
LogValue::LogValue(const Object* object) noexcept {
    if (object != nullptr) {
        m_Value.emplace<const Object*>(object);
    }
}

LogValue::LogValue(std::exception_ptr exception) noexcept {
    if (exception) {
        m_Value.emplace<std::exception_ptr>(std::move(exception));
    }
}

void LogValue::ThrowWrongKind(Kind wanted) const {
    // Calling `AsBool` on a text gives "the log value is a text, not a boolean".
    throw InvalidOperationError(
        Format("the log value is {}, not {}", KindName(kind()), KindName(wanted)));
}

// Null and nil are answered here because `ToFormatArg` gives both a default `FormatArg`, while a
// message on its own has to read "null".
std::string LogValue::ToString() const {
    switch (kind()) {
    case Kind::Null:
        return "null";
    case Kind::Text:
        return std::string(std::get<std::string_view>(m_Value));
    case Kind::Script:
        if (std::get<ScriptValue>(m_Value).IsNil()) {
            return "null";
        }
        break;
    default:
        break;
    }
    return ToFormatArg().ToString();
}

FormatArg LogValue::ToFormatArg() const {
    switch (kind()) {
    case Kind::Null:
        return {};
    case Kind::Bool:
        return FormatArg(std::get<bool>(m_Value));
    case Kind::Integer:
        return FormatArg(std::get<int64_t>(m_Value));
    case Kind::Unsigned:
        return FormatArg(std::get<uint64_t>(m_Value));
    case Kind::Float:
        return FormatArg(std::get<float>(m_Value));
    case Kind::Double:
        return FormatArg(std::get<double>(m_Value));
    case Kind::Text:
        return FormatArg(std::get<std::string_view>(m_Value));
    case Kind::Object: {
        const Object* object = std::get<const Object*>(m_Value);
        return FormatArg([object](std::string_view) { return object->ToString(); });
    }
    case Kind::Script:
        return ScriptArg(std::get<ScriptValue>(m_Value));
    case Kind::Exception: {
        const std::exception_ptr* exception = &std::get<std::exception_ptr>(m_Value);
        return FormatArg([exception](std::string_view) { return ExceptionMessage(*exception); });
    }
    }
    return {};
}

} // namespace Vantor
