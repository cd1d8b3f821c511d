/*
 * Sends each log call first to the engine's log and then to the registered appenders, and offers
 * the same calls to scripts. The level families funnel into `Write` or `WriteFormat`, which map
 * the level to an engine type for the log but give appenders the level and the arguments as they
 * came. Assertions take a shorter path: a false condition goes to the engine's log alone, and
 * appenders are not called. Script entries wrap what they receive in `LogValue` and then join the
 * native path.
 */
#include "shell/core/Logger.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
// Callback.h holds the value type of ScriptValue, which the script entries take.
#include "engine/reflect/Callback.h"
#include "engine/reflect/Registry.h"
#include "shell/core/AppenderAttachable.h"

namespace Vantor {

// Null until the first `AddAppender`; until then the appender step of a log call costs one pointer
// test.
AppenderAttachable* Logger::m_AppenderAttachable = nullptr;

namespace {

constexpr LogType EngineType(LogLevel level) {
    switch (level) {
    case LogLevel::Warning:
        return LogType::Warning;
    case LogLevel::Error:
        return LogType::Error;
    case LogLevel::Exception:
        return LogType::Exception;
    // `None`, `Debug` and `Infomation` all end here, so the engine's log does not tell them apart
    // by type. Appenders still can, as they receive the level itself: 1 for `Debug`, 2 for
    // `Infomation`.
    default:
        return LogType::Log;
    }
}

void WriteToEngine(LogType type, const LogValue& message, const Object* context) {
    if (message.kind() == LogValue::Kind::Text) {
        // A text needs no string built, so its borrowed view goes straight on without the
        // `IsEnabled` test that the other kinds pass through.
        Vantor::Log::Write(type, message.AsText(), context);
        return;
    }
    // Making the text of anything else costs more than asking whether anyone reads it.
    if (!Vantor::Log::IsEnabled()) {
        return;
    }
    switch (message.kind()) {
    case LogValue::Kind::Exception:
        // The trace is written only when an exception value meets the exception type. The same
        // value logged as a warning skips this block and is written as its message text.
        if (type == LogType::Exception) {
            // The engine writes an exception with its trace.
            try {
                std::rethrow_exception(message.AsException());
            } catch (const std::exception& error) {
                // Called inside the handler because `error` refers to an exception object that is
                // sure to be alive only there.
                Vantor::Log::WriteException(error, context);
                return;
            } catch (...) {
                // Something thrown that is not a `std::exception` has no message to read; it
                // leaves the switch and is written below as "unknown exception".
                break;
            }
        }
        break;
    default:
        break;
    }
    Vantor::Log::Write(type, message.ToString(), context);
}

void WriteFormatToEngine(LogType type, const Object* context, std::string_view format,
                         std::span<const LogValue> args) {
    // Returning here skips the conversion of the arguments and the formatting, which nobody would
    // read. It does not stop the appenders, which `WriteFormat` calls afterwards in either case.
    if (!Vantor::Log::IsEnabled()) {
        return;
    }
    // These arguments borrow from `args`, so the formatting has to finish while the caller's
    // values are still alive, as it does within this call.
    std::vector<FormatArg> formatArgs;
    formatArgs.reserve(args.size());
    for (const LogValue& arg : args) {
        formatArgs.push_back(arg.ToFormatArg());
    }
    Vantor::Log::Write(type, CompositeFormat(format, formatArgs), context);
}

/// The engine's assertions, present only in a build with assertions.
void EngineAssert(bool condition, const LogValue& message, const Object* context) {
    // A true condition ends here, before any text is made from the message.
    if (!condition) {
        WriteToEngine(LogType::Assert, message, context);
    }
}

void EngineAssertFormat(bool condition, const Object* context, std::string_view format,
                        std::span<const LogValue> args) {
    if (!condition) {
        WriteFormatToEngine(LogType::Assert, context, format, args);
    }
}

// Stands in as the message for the `Assert` overloads that are given none.
constexpr std::string_view AssertionFailed = "Assertion failed";

// Each script value is copied into a `LogValue` of kind `Script`. Callers pass the returned
// temporary directly as a span, which works because the vector lives until the end of the full
// expression, past the return of the call it feeds. Storing that span would leave it dangling.
std::vector<LogValue> ToLogValues(const Params<ScriptValue>& args) {
    return std::vector<LogValue>(args.values.begin(), args.values.end());
}

} // namespace

// --- Writing ------------------------------------------------------------------------------------

void Logger::Write(LogLevel level, const LogValue& message) {
    // The engine's log comes first so that it already has the message if an appender raises. Such
    // an exception is not caught here or in the appender loop, so it travels on to whoever made
    // the log call.
    WriteToEngine(EngineType(level), message, nullptr);
    CallAppenders(level, message);
}

void Logger::Write(LogLevel level, const LogValue& message, const Object* context) {
    WriteToEngine(EngineType(level), message, context);
    CallAppenders(level, message, context);
}

void Logger::WriteFormat(LogLevel level, std::string_view format, std::span<const LogValue> args) {
    WriteFormatToEngine(EngineType(level), nullptr, format, args);
    // Appenders get the format and its arguments separately, not the text that the engine's log
    // was given.
    CallAppenders(level, format, args);
}

void Logger::WriteFormat(LogLevel level, const Object* context, std::string_view format,
                         std::span<const LogValue> args) {
    WriteFormatToEngine(EngineType(level), context, format, args);
    CallAppenders(level, context, format, args);
}

// Each overload leads to the `DoAppend` with the same parameters, so an appender can tell a call
// made without a context from one whose context is null.
void Logger::CallAppenders(LogLevel level, const LogValue& message) {
    if (m_AppenderAttachable) {
        m_AppenderAttachable->AppendLoopOnAppenders(level, message);
    }
}

void Logger::CallAppenders(LogLevel level, const LogValue& message, const Object* context) {
    if (m_AppenderAttachable) {
        m_AppenderAttachable->AppendLoopOnAppenders(level, message, context);
    }
}

void Logger::CallAppenders(LogLevel level, std::string_view format,
                           std::span<const LogValue> args) {
    if (m_AppenderAttachable) {
        m_AppenderAttachable->AppendLoopOnAppenders(level, format, args);
    }
}

void Logger::CallAppenders(LogLevel level, const Object* context, std::string_view format,
                           std::span<const LogValue> args) {
    if (m_AppenderAttachable) {
        m_AppenderAttachable->AppendLoopOnAppenders(level, context, format, args);
    }
}

// --- The families -------------------------------------------------------------------------------

void Logger::LogDebug(const LogValue& message) {
    Write(LogLevel::Debug, message);
}

void Logger::LogDebug(const LogValue& message, const Object* context) {
    Write(LogLevel::Debug, message, context);
}

void Logger::LogDebugFormat(std::string_view format, std::span<const LogValue> args) {
    WriteFormat(LogLevel::Debug, format, args);
}

// The context stands before the format in the format calls but after the message in the plain
// ones. `Write`, `WriteFormat`, `CallAppenders` and `DoAppend` keep the same two orders.
void Logger::LogDebugFormat(const Object* context, std::string_view format,
                            std::span<const LogValue> args) {
    WriteFormat(LogLevel::Debug, context, format, args);
}

void Logger::Log(const LogValue& message) {
    Write(LogLevel::Infomation, message);
}

void Logger::Log(const LogValue& message, const Object* context) {
    Write(LogLevel::Infomation, message, context);
}

void Logger::LogFormat(std::string_view format, std::span<const LogValue> args) {
    WriteFormat(LogLevel::Infomation, format, args);
}

void Logger::LogFormat(const Object* context, std::string_view format,
                       std::span<const LogValue> args) {
    WriteFormat(LogLevel::Infomation, context, format, args);
}

void Logger::LogWarning(const LogValue& message) {
    Write(LogLevel::Warning, message);
}

void Logger::LogWarning(const LogValue& message, const Object* context) {
    Write(LogLevel::Warning, message, context);
}

void Logger::LogWarningFormat(std::string_view format, std::span<const LogValue> args) {
    WriteFormat(LogLevel::Warning, format, args);
}

void Logger::LogWarningFormat(const Object* context, std::string_view format,
                              std::span<const LogValue> args) {
    WriteFormat(LogLevel::Warning, context, format, args);
}

// An exception handed over as the message is written as its text only; it takes the exception
// level to reach `WriteException`.
void Logger::LogError(const LogValue& message) {
    Write(LogLevel::Error, message);
}

void Logger::LogError(const LogValue& message, const Object* context) {
    Write(LogLevel::Error, message, context);
}

void Logger::LogErrorFormat(std::string_view format, std::span<const LogValue> args) {
    WriteFormat(LogLevel::Error, format, args);
}

void Logger::LogErrorFormat(const Object* context, std::string_view format,
                            std::span<const LogValue> args) {
    WriteFormat(LogLevel::Error, context, format, args);
}

// A null exception becomes the null value, so the engine's log gets the text "null" under the
// exception type, and the appenders get a null message at level 5.
void Logger::LogException(std::exception_ptr exception) {
    Write(LogLevel::Exception, LogValue(std::move(exception)));
}

void Logger::LogException(std::exception_ptr exception, const Object* context) {
    Write(LogLevel::Exception, LogValue(std::move(exception)), context);
}

void Logger::Assert(bool condition) {
    VANTOR_ASSERTION_CALL(EngineAssert(condition, AssertionFailed, nullptr));
}

void Logger::Assert(bool condition, const Object* context) {
    VANTOR_ASSERTION_CALL(EngineAssert(condition, AssertionFailed, context));
}

void Logger::Assert(bool condition, const LogValue& message) {
    VANTOR_ASSERTION_CALL(EngineAssert(condition, message, nullptr));
}

// The characters are borrowed, not copied. A null pointer turns into the null value, and a failed
// assertion then writes "null".
void Logger::Assert(bool condition, const char* message) {
    VANTOR_ASSERTION_CALL(EngineAssert(condition, message, nullptr));
}

void Logger::Assert(bool condition, const LogValue& message, const Object* context) {
    VANTOR_ASSERTION_CALL(EngineAssert(condition, message, context));
}

void Logger::Assert(bool condition, const char* message, const Object* context) {
    VANTOR_ASSERTION_CALL(EngineAssert(condition, message, context));
}

void Logger::AssertFormat(bool condition, const Object* context, std::string_view format,
                          std::span<const LogValue> args) {
    VANTOR_ASSERTION_CALL(EngineAssertFormat(condition, context, format, args));
}

// Passing a constant false reuses the assertion helper with its test already decided, so these
// calls are present or absent in the same builds as `Assert`.
void Logger::LogAssertion(const LogValue& message) {
    VANTOR_ASSERTION_CALL(EngineAssert(false, message, nullptr));
}

void Logger::LogAssertion(const LogValue& message, const Object* context) {
    VANTOR_ASSERTION_CALL(EngineAssert(false, message, context));
}

void Logger::LogAssertionFormat(std::string_view format, std::span<const LogValue> args) {
    VANTOR_ASSERTION_CALL(EngineAssertFormat(false, nullptr, format, args));
}

void Logger::LogAssertionFormat(const Object* context, std::string_view format,
                                std::span<const LogValue> args) {
    VANTOR_ASSERTION_CALL(EngineAssertFormat(false, context, format, args));
}

// --- Appenders ----------------------------------------------------------------------------------

void Logger::AddAppender(InterfaceRef<IAppender> appender) {
    // A null appender gets this far too and causes the object to be made, but the call below
    // ignores it, so no list comes of it.
    if (m_AppenderAttachable == nullptr) {
        // Never freed: messages logged while the process ends still find it.
        m_AppenderAttachable = new AppenderAttachable();
    }
    m_AppenderAttachable->AddAppender(std::move(appender));
}

// Before the first `AddAppender` there is nothing to ask, so the appender is not closed either,
// even with `close` set.
void Logger::RemoveAppender(const InterfaceRef<IAppender>& appender, bool close) {
    if (m_AppenderAttachable) {
        m_AppenderAttachable->RemoveAppender(appender, close);
    }
}

void Logger::RemoveAppender(std::string_view name, bool close) {
    if (m_AppenderAttachable) {
        m_AppenderAttachable->RemoveAppender(name, close);
    }
}

// Empties the list but keeps the object that `m_AppenderAttachable` points to, so a later
// `AddAppender` goes on using it.
void Logger::RemoveAllAppenders(bool close) {
    if (m_AppenderAttachable) {
        m_AppenderAttachable->RemoveAllAppenders(close);
    }
}

// --- Scripts ------------------------------------------------------------------------------------

/// The script entries of one family, taking what a script passes: any value as the message or
/// the exception, and script values as the arguments of a format. In a build without the family
/// they take the same arguments and do nothing.
template <LogLevel Level>
struct Logger::ScriptFamily {
    // Fixed at compile time from the level. A level without an arm of its own falls to the
    // exception switch, so a new family needs a new arm here.
    static constexpr bool On = Level == LogLevel::Debug        ? LogSwitch::Debug
                               : Level == LogLevel::Infomation ? LogSwitch::Info
                               : Level == LogLevel::Warning    ? LogSwitch::Warning
                               : Level == LogLevel::Error      ? LogSwitch::Error
                                                               : LogSwitch::Exception;

    static void Message(const ScriptValue& message) {
        if constexpr (On) {
            // The message has kind `Script` whatever the script passed, even a text. It is
            // therefore written through `ToString`, and a script's `LogException` produces text
            // under the exception type without going through `WriteException`.
            Write(Level, LogValue(message));
        }
    }
    static void MessageWithContext(const ScriptValue& message, Object* context) {
        if constexpr (On) {
            // A null context still selects the overload with a context, so appenders are called
            // through that form of `DoAppend`.
            Write(Level, LogValue(message), context);
        }
    }
    static void Formatted(std::string_view format, const Params<ScriptValue>& args) {
        if constexpr (On) {
            WriteFormat(Level, format, ToLogValues(args));
        }
    }
    static void FormattedWithContext(Object* context, std::string_view format,
                                     const Params<ScriptValue>& args) {
        if constexpr (On) {
            WriteFormat(Level, context, format, ToLogValues(args));
        }
    }
};

/// The script entries of the assertion family; the operations that they call are empty in a build
/// without assertions.
struct Logger::ScriptAssertions {
    static void Condition(bool condition) { Assert(condition); }
    static void WithContext(bool condition, Object* context) { Assert(condition, context); }
    // A text arrives as a view and becomes kind `Text`, which is written without a conversion;
    // `WithMessage` wraps its value as kind `Script`, which has to be turned into text first.
    static void WithText(bool condition, std::string_view message) {
        Assert(condition, LogValue(message));
    }
    static void WithMessage(bool condition, const ScriptValue& message) {
        Assert(condition, LogValue(message));
    }
    static void WithTextAndContext(bool condition, std::string_view message, Object* context) {
        Assert(condition, LogValue(message), context);
    }
    static void WithMessageAndContext(bool condition, const ScriptValue& message, Object* context) {
        Assert(condition, LogValue(message), context);
    }
    static void Formatted(bool condition, Object* context, std::string_view format,
                          const Params<ScriptValue>& args) {
        // The arguments are converted before `AssertFormat` looks at the condition, so a check
        // that passes still pays for the copies.
        AssertFormat(condition, context, format, ToLogValues(args));
    }
    static void Assertion(const ScriptValue& message) { LogAssertion(LogValue(message)); }
    static void AssertionWithContext(const ScriptValue& message, Object* context) {
        LogAssertion(LogValue(message), context);
    }
    static void AssertionFormatted(std::string_view format, const Params<ScriptValue>& args) {
        LogAssertionFormat(format, ToLogValues(args));
    }
    static void AssertionFormattedWithContext(Object* context, std::string_view format,
                                              const Params<ScriptValue>& args) {
        LogAssertionFormat(context, format, ToLogValues(args));
    }
};

// Binds the script names to the entries above, several entries to one name. The two-argument
// `Assert` shows why the order matters: a text passes over `WithContext` and is taken by
// `WithText`, but with `WithMessage` listed ahead of them, that entry would accept texts and
// objects alike. The `RemoveAppender` entries need a cast because the address of an overloaded
// function is ambiguous by itself, while the script entries have distinct names and need none.
void Logger::Describe(TypeBuilder<Logger>& type) {
    using Debug = ScriptFamily<LogLevel::Debug>;
    using Info = ScriptFamily<LogLevel::Infomation>;
    using Warning = ScriptFamily<LogLevel::Warning>;
    using Error = ScriptFamily<LogLevel::Error>;
    using Exception = ScriptFamily<LogLevel::Exception>;
    using Assertions = ScriptAssertions;
    // Overloads are chosen in the order given here, first by count and then by kind: a text
    // before any value, an object (or nil) before any value.
    type.Method("LogDebug", &Debug::Message, Script)
        .Method("LogDebug", &Debug::MessageWithContext, Script)
        .Method("LogDebugFormat", &Debug::Formatted, Script)
        .Method("LogDebugFormat", &Debug::FormattedWithContext, Script)
        .Method("Log", &Info::Message, Script)
        .Method("Log", &Info::MessageWithContext, Script)
        .Method("LogFormat", &Info::Formatted, Script)
        .Method("LogFormat", &Info::FormattedWithContext, Script)
        .Method("LogWarning", &Warning::Message, Script)
        .Method("LogWarning", &Warning::MessageWithContext, Script)
        .Method("LogWarningFormat", &Warning::Formatted, Script)
        .Method("LogWarningFormat", &Warning::FormattedWithContext, Script)
        .Method("LogError", &Error::Message, Script)
        .Method("LogError", &Error::MessageWithContext, Script)
        .Method("LogErrorFormat", &Error::Formatted, Script)
        .Method("LogErrorFormat", &Error::FormattedWithContext, Script)
        .Method("LogException", &Exception::Message, Script)
        .Method("LogException", &Exception::MessageWithContext, Script)
        .Method("Assert", &Assertions::Condition, Script)
        .Method("Assert", &Assertions::WithContext, Script)
        .Method("Assert", &Assertions::WithText, Script)
        .Method("Assert", &Assertions::WithMessage, Script)
        .Method("Assert", &Assertions::WithTextAndContext, Script)
        .Method("Assert", &Assertions::WithMessageAndContext, Script)
        .Method("AssertFormat", &Assertions::Formatted, Script)
        .Method("LogAssertion", &Assertions::Assertion, Script)
        .Method("LogAssertion", &Assertions::AssertionWithContext, Script)
        .Method("LogAssertionFormat", &Assertions::AssertionFormatted, Script)
        .Method("LogAssertionFormat", &Assertions::AssertionFormattedWithContext, Script)
        .Method("AddAppender", &Logger::AddAppender, Script)
        .Method(
            "RemoveAppender",
            static_cast<void (*)(const InterfaceRef<IAppender>&, bool)>(&Logger::RemoveAppender),
            Script)
        .Method("RemoveAppender",
                static_cast<void (*)(std::string_view, bool)>(&Logger::RemoveAppender), Script)
        .Method("RemoveAllAppenders", &Logger::RemoveAllAppenders, Script);
}

// Gives scripts the name, to read and to set, and `Close`. The `DoAppend` overloads are not
// registered, so this description offers scripts no way to send a message to one appender
// directly.
void IAppender::Describe(TypeBuilder<IAppender>& type) {
    type.Property("Name", &IAppender::Name, &IAppender::SetName, Script)
        .Method("Close", &IAppender::Close, Script);
}

} // namespace Vantor
