#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace Vantor {

class Object;

/// The kinds of log message. The values are fixed: scripts and stored filters use them.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

/// One message as a listener receives it. The views are valid during the call only.
struct LogMessage {
    LogType type = LogType::Log;
    std::string_view message;
    /// Where an exception came from; empty for plain messages.
    std::string_view trace;
    /// The object that the message is about, passed through untouched; may be null.
    const Object* context = nullptr;
};

/// The engine's log. Each message is written to stderr as one line, its text exactly as given after
/// a tag for the kinds other than `LogType::Log` ("warning: "), and then heard by every listener.
///
/// Listeners may log: a message logged during a delivery is queued and delivered to everyone once
/// the current one has finished, so that a listener never re-enters itself. A chain of such
/// messages stops after a few generations, with one line on stderr, so that two listeners that
/// answer each other cannot hang the frame. A listener added or removed during a delivery takes
/// effect from the next message. A listener that throws is reported once on stderr and delivery
/// goes on; it stays registered.
///
/// While the log is disabled it writes nothing and calls no listener: the messages are dropped.
class Log {
public:
    using Listener =
        std::function<void(std::string_view message, std::string_view trace, LogType type)>;
    using MessageListener = std::function<void(const LogMessage& message)>;
    /// Receives each message's type and text (without tag or line end) in place of stderr.
    using Output = std::function<void(LogType type, std::string_view text)>;

    static void Write(LogType type, std::string_view message, const Object* context = nullptr);
    /// Writes an `LogType::Exception` message: the exception's what(), and the trace of an `Error`.
    static void WriteException(const std::exception& exception, const Object* context = nullptr);

    static void Info(std::string_view message, const Object* context = nullptr);
    static void Warning(std::string_view message, const Object* context = nullptr);
    static void Error(std::string_view message, const Object* context = nullptr);

    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    /// Returns an id for `RemoveListener`; ids are never reused.
    static int AddListener(Listener listener);
    /// The same, for a listener that also wants the message's context.
    static int AddListener(MessageListener listener);
    /// Returns whether the id was registered.
    static bool RemoveListener(int id);

    /// Sends the output to `output` instead of stderr; null restores stderr. Meant for tests.
    static void SetOutput(Output output);
};

} // namespace Vantor
