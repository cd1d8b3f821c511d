#pragma once

#include <array>
#include <exception>
#include <span>
#include <string_view>
#include <type_traits>

#include "engine/reflect/ValueType.h"
#include "shell/core/IAppender.h"
#include "shell/core/LogValue.h"

namespace Vantor {

class AppenderAttachable;
class Object;
template <class T>
class TypeBuilder;

/// A value that a logging call takes as its message or as an argument of its format.
template <class T>
concept LogArg = std::is_constructible_v<LogValue, const T&>;

/// Which logging families this build keeps. Each is a build switch of the same name, set by
/// CMake; the shipped configuration keeps info, warning, error and exception, and leaves debug
/// messages and assertions out.
struct LogSwitch {
#ifdef ZQ_LOG_DEBUG
    static constexpr bool Debug = true;
#else
    static constexpr bool Debug = false;
#endif
#ifdef ZQ_LOG_INFO
    static constexpr bool Info = true;
#else
    static constexpr bool Info = false;
#endif
#ifdef ZQ_LOG_WARNING
    static constexpr bool Warning = true;
#else
    static constexpr bool Warning = false;
#endif
#ifdef ZQ_LOG_ERROR
    static constexpr bool Error = true;
#else
    static constexpr bool Error = false;
#endif
#ifdef ZQ_LOG_EXCEPTION
    static constexpr bool Exception = true;
#else
    static constexpr bool Exception = false;
#endif
#ifdef VANTOR_ASSERTIONS
    static constexpr bool Assertions = true;
#else
    static constexpr bool Assertions = false;
#endif
};

/// Call sites of the logging families. Each wraps a whole call, which a build without the family
/// compiles but never evaluates, arguments included:
///
///     ZQ_LOG_DEBUG_CALL(Logger::LogDebugFormat("[ResourceManager] {0} bundles", Describe(all)));
///
/// Every call of a family goes through its macro; only the script binding calls them directly.
#define ZQ_LOG_DEBUG_CALL(...) VANTOR_LOG_SWITCHED_(::Vantor::LogSwitch::Debug, __VA_ARGS__)
#define ZQ_LOG_INFO_CALL(...) VANTOR_LOG_SWITCHED_(::Vantor::LogSwitch::Info, __VA_ARGS__)
#define ZQ_LOG_WARNING_CALL(...) VANTOR_LOG_SWITCHED_(::Vantor::LogSwitch::Warning, __VA_ARGS__)
#define ZQ_LOG_ERROR_CALL(...) VANTOR_LOG_SWITCHED_(::Vantor::LogSwitch::Error, __VA_ARGS__)
#define ZQ_LOG_EXCEPTION_CALL(...) VANTOR_LOG_SWITCHED_(::Vantor::LogSwitch::Exception, __VA_ARGS__)
#define VANTOR_ASSERTION_CALL(...)                                                                 \
    VANTOR_LOG_SWITCHED_(::Vantor::LogSwitch::Assertions, __VA_ARGS__)

// A discarded branch of `if constexpr` is still checked, so a switched-off call cannot rot, and
// never runs.
#define VANTOR_LOG_SWITCHED_(on, ...)                                                              \
    do {                                                                                           \
        if constexpr (on) {                                                                        \
            __VA_ARGS__;                                                                           \
        }                                                                                          \
    } while (false)

/// The one log of the system. Each operation writes to the engine's log with the type of its
/// family and then hands the very same call, with its `LogLevel`, to every registered appender.
/// It adds nothing of its own: callers begin their messages with their class name in square
/// brackets ("[DefaultStartup] step 1 LoadRemoteClientConfig").
///
/// | Family                           | Engine log type | Level given to the appenders   |
/// |----------------------------------|-----------------|--------------------------------|
/// | `LogDebug`, `LogDebugFormat`     | info            | `Debug`                        |
/// | `Log`, `LogFormat`               | info            | `Infomation`                   |
/// | `LogWarning`, `LogWarningFormat` | warning         | `Warning`                      |
/// | `LogError`, `LogErrorFormat`     | error           | `Error`                        |
/// | `LogException`                   | exception       | `Exception`                    |
/// | `Assert`, `LogAssertion`, ...    | assert          | none: appenders never see them |
///
/// A format family writes the formatted text to the engine's log ("{0}", "{1:F2}": composite
/// formats) and hands the appenders the format and its arguments unformatted. Formatting happens
/// only while the engine's log is enabled; then a bad format raises `FormatError` before anything
/// is written. The appenders get every call, whether the engine's log is on or off.
///
/// Nothing is caught: an appender that raises ends the loop over the appenders, and the error
/// reaches the caller after the engine's log has the message. Errors and exceptions reach the crash
/// agent and the error console through the engine's log, not through appenders. Like the rest of
/// the system, it is for the main thread: nothing here locks.
class Logger {
public:
    static void Describe(TypeBuilder<Logger>& type);

    static void LogDebug(const LogValue& message);
    static void LogDebug(const LogValue& message, const Object* context);
    static void LogDebugFormat(std::string_view format, std::span<const LogValue> args);
    static void LogDebugFormat(const Object* context, std::string_view format,
                               std::span<const LogValue> args);

    static void Log(const LogValue& message);
    static void Log(const LogValue& message, const Object* context);
    static void LogFormat(std::string_view format, std::span<const LogValue> args);
    static void LogFormat(const Object* context, std::string_view format,
                          std::span<const LogValue> args);

    static void LogWarning(const LogValue& message);
    static void LogWarning(const LogValue& message, const Object* context);
    static void LogWarningFormat(std::string_view format, std::span<const LogValue> args);
    static void LogWarningFormat(const Object* context, std::string_view format,
                                 std::span<const LogValue> args);

    static void LogError(const LogValue& message);
    static void LogError(const LogValue& message, const Object* context);
    static void LogErrorFormat(std::string_view format, std::span<const LogValue> args);
    static void LogErrorFormat(const Object* context, std::string_view format,
                               std::span<const LogValue> args);

    /// Writes the exception's message and trace; the appenders get the exception itself as the
    /// message.
    static void LogException(std::exception_ptr exception);
    static void LogException(std::exception_ptr exception, const Object* context);

    /// The assertion family writes only to the engine's log, and only in a build with
    /// assertions: a false condition, or any `LogAssertion`, writes an assert message.
    static void Assert(bool condition);
    static void Assert(bool condition, const Object* context);
    static void Assert(bool condition, const LogValue& message);
    static void Assert(bool condition, const char* message);
    static void Assert(bool condition, const LogValue& message, const Object* context);
    static void Assert(bool condition, const char* message, const Object* context);
    static void AssertFormat(bool condition, const Object* context, std::string_view format,
                             std::span<const LogValue> args);
    static void LogAssertion(const LogValue& message);
    static void LogAssertion(const LogValue& message, const Object* context);
    static void LogAssertionFormat(std::string_view format, std::span<const LogValue> args);
    static void LogAssertionFormat(const Object* context, std::string_view format,
                                   std::span<const LogValue> args);

    // The format families with their arguments listed: LogFormat("{0} of {1}", done, total).
    template <LogArg... A>
    static void LogDebugFormat(std::string_view format, const A&... args) {
        LogDebugFormat(format, Args(args...));
    }
    template <LogArg... A>
    static void LogDebugFormat(const Object* context, std::string_view format, const A&... args) {
        LogDebugFormat(context, format, Args(args...));
    }
    template <LogArg... A>
    static void LogFormat(std::string_view format, const A&... args) {
        LogFormat(format, Args(args...));
    }
    template <LogArg... A>
    static void LogFormat(const Object* context, std::string_view format, const A&... args) {
        LogFormat(context, format, Args(args...));
    }
    template <LogArg... A>
    static void LogWarningFormat(std::string_view format, const A&... args) {
        LogWarningFormat(format, Args(args...));
    }
    template <LogArg... A>
    static void LogWarningFormat(const Object* context, std::string_view format, const A&... args) {
        LogWarningFormat(context, format, Args(args...));
    }
    template <LogArg... A>
    static void LogErrorFormat(std::string_view format, const A&... args) {
        LogErrorFormat(format, Args(args...));
    }
    template <LogArg... A>
    static void LogErrorFormat(const Object* context, std::string_view format, const A&... args) {
        LogErrorFormat(context, format, Args(args...));
    }
    template <LogArg... A>
    static void AssertFormat(bool condition, const Object* context, std::string_view format,
                             const A&... args) {
        AssertFormat(condition, context, format, Args(args...));
    }
    template <LogArg... A>
    static void LogAssertionFormat(std::string_view format, const A&... args) {
        LogAssertionFormat(format, Args(args...));
    }
    template <LogArg... A>
    static void LogAssertionFormat(const Object* context, std::string_view format,
                                   const A&... args) {
        LogAssertionFormat(context, format, Args(args...));
    }

    /// Registers an appender after the others; a null one, or one already there, is ignored.
    static void AddAppender(InterfaceRef<IAppender> appender);
    /// See `AppenderAttachable`. Both do nothing before the first `AddAppender`.
    static void RemoveAppender(const InterfaceRef<IAppender>& appender, bool close);
    static void RemoveAppender(std::string_view name, bool close);
    static void RemoveAllAppenders(bool close);

private:
    template <LogLevel Level>
    struct ScriptFamily;
    struct ScriptAssertions;

    static void Write(LogLevel level, const LogValue& message);
    static void Write(LogLevel level, const LogValue& message, const Object* context);
    static void WriteFormat(LogLevel level, std::string_view format,
                            std::span<const LogValue> args);
    static void WriteFormat(LogLevel level, const Object* context, std::string_view format,
                            std::span<const LogValue> args);

    static void CallAppenders(LogLevel level, const LogValue& message);
    static void CallAppenders(LogLevel level, const LogValue& message, const Object* context);
    static void CallAppenders(LogLevel level, std::string_view format,
                              std::span<const LogValue> args);
    static void CallAppenders(LogLevel level, const Object* context, std::string_view format,
                              std::span<const LogValue> args);

    /// The arguments as a list that lives until the end of the call that it is passed to.
    template <class... A>
    static std::array<LogValue, sizeof...(A)> Args(const A&... args) {
        return {LogValue(args)...};
    }

    /// Made by the first `AddAppender`, and kept until the process ends.
    static AppenderAttachable* m_AppenderAttachable;
};

} // namespace Vantor
