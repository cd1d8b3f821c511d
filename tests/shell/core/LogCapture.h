#pragma once

// What the logger's tests watch: the engine's log, and appenders that write down every call.

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/reflect/Registry.h"
#include "shell/core/IAppender.h"

namespace Vantor::LogTests {

/// One message of the engine's log.
struct EngineLine {
    LogType type;
    std::string text;
    const Object* context = nullptr;

    bool operator==(const EngineLine&) const = default;
};

/// Records the engine's log while it lives, and keeps it off stderr.
class EngineLogCapture {
public:
    EngineLogCapture() {
        Log::SetOutput([](LogType, std::string_view) {});
        m_Listener = Log::AddListener([this](const LogMessage& message) {
            lines.push_back({message.type, std::string(message.message), message.context});
        });
    }
    ~EngineLogCapture() {
        Log::RemoveListener(m_Listener);
        Log::SetOutput(nullptr);
        Log::SetEnabled(true);
    }
    EngineLogCapture(const EngineLogCapture&) = delete;
    EngineLogCapture& operator=(const EngineLogCapture&) = delete;

    std::vector<EngineLine> lines;

private:
    int m_Listener = 0;
};

/// One call that an appender received, its values written out as text.
struct AppendCall {
    std::string appender;
    LogLevel level = LogLevel::None;
    /// Which overload: "message", "message, context", "format" or "context, format".
    std::string overload;
    /// The message's text, or the format as it came.
    std::string text;
    std::vector<std::string> args;
    const Object* context = nullptr;
    LogValue::Kind kind = LogValue::Kind::Null;
    /// The message itself when it was an exception.
    std::exception_ptr exception;
};

/// Every call that any `RecordingAppender` received, in order.
inline std::vector<AppendCall> g_Appended;

/// An appender that writes down each call in `g_Appended`, and that can be made to fail or to act
/// during a call.
class RecordingAppender : public Object, public IAppender {
public:
    static void Describe(TypeBuilder<RecordingAppender>& type) {
        type.Base<Object>().Implements<IAppender>();
    }

    explicit RecordingAppender(std::string appenderName = "recorder")
        : m_Name(std::move(appenderName)) {}

    void DoAppend(LogLevel level, const LogValue& message) override {
        Note({m_Name,
              level,
              "message",
              message.ToString(),
              {},
              nullptr,
              message.kind(),
              Exception(message)});
    }
    void DoAppend(LogLevel level, const LogValue& message, const Object* context) override {
        Note({m_Name,
              level,
              "message, context",
              message.ToString(),
              {},
              context,
              message.kind(),
              Exception(message)});
    }
    void DoAppend(LogLevel level, std::string_view format,
                  std::span<const LogValue> args) override {
        Note({m_Name, level, "format", std::string(format), Texts(args), nullptr,
              LogValue::Kind::Text, nullptr});
    }
    void DoAppend(LogLevel level, const Object* context, std::string_view format,
                  std::span<const LogValue> args) override {
        Note({m_Name, level, "context, format", std::string(format), Texts(args), context,
              LogValue::Kind::Text, nullptr});
    }
    void Close() override {
        ++closes;
        if (duringClose) {
            duringClose();
        }
        if (failClose) {
            throw InvalidOperationError(m_Name + " cannot close");
        }
    }
    std::string Name() const override { return m_Name; }
    void SetName(std::string appenderName) override { m_Name = std::move(appenderName); }

    int closes = 0;
    bool failAppend = false;
    bool failClose = false;
    /// Runs inside each call, after it has been written down.
    std::function<void()> duringAppend;
    std::function<void()> duringClose;

private:
    static std::exception_ptr Exception(const LogValue& message) {
        return message.kind() == LogValue::Kind::Exception ? message.AsException() : nullptr;
    }
    static std::vector<std::string> Texts(std::span<const LogValue> args) {
        std::vector<std::string> texts;
        for (const LogValue& arg : args) {
            texts.push_back(arg.ToString());
        }
        return texts;
    }
    void Note(AppendCall call) {
        g_Appended.push_back(std::move(call));
        if (duringAppend) {
            duringAppend();
        }
        if (failAppend) {
            throw InvalidOperationError(m_Name + " cannot append");
        }
    }

    std::string m_Name;
};

/// The names of the appenders that received the calls, in order.
inline std::vector<std::string> AppendersCalled() {
    std::vector<std::string> names;
    for (const AppendCall& call : g_Appended) {
        names.push_back(call.appender);
    }
    return names;
}

} // namespace Vantor::LogTests
