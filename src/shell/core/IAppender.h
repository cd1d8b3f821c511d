#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "shell/core/LogValue.h"

namespace Vantor {

class Object;
template <class T>
class TypeBuilder;

/// The level that `Logger` gives its appenders with each call. The values are fixed: scripts and
/// stored filters use them. `Logger` never passes `None`.
enum class LogLevel : int32_t {
    None = 0,
    Debug = 1,
    Infomation = 2, ///< Scripts and stored filters use this spelling.
    Warning = 3,
    Error = 4,
    Exception = 5,
};

/// Receives every call that `Logger` makes, after the engine's log has had it: an extension point
/// for sending messages elsewhere. An object implements it beside its base class:
///
///     class NetworkAppender : public Object, public IAppender { ... };
///
/// The values that a call passes are valid during the call only; a format comes unformatted, with
/// its arguments, for the appender to format as it likes. The context is the engine object that
/// the message is about, passed through untouched; it may be null.
class IAppender {
public:
    static void Describe(TypeBuilder<IAppender>& type);

    virtual ~IAppender() = default;

    virtual void DoAppend(LogLevel level, const LogValue& message) = 0;
    virtual void DoAppend(LogLevel level, const LogValue& message, const Object* context) = 0;
    virtual void DoAppend(LogLevel level, std::string_view format,
                          std::span<const LogValue> args) = 0;
    virtual void DoAppend(LogLevel level, const Object* context, std::string_view format,
                          std::span<const LogValue> args) = 0;
    /// Releases what the appender holds; called when it is removed with close set.
    virtual void Close() = 0;
    virtual std::string Name() const = 0;
    virtual void SetName(std::string name) = 0;
};

} // namespace Vantor
