#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/reflect/ValueType.h"
#include "shell/core/IAppender.h"

namespace Vantor {

/// An ordered list of appenders, in the order in which they were added, and the loop that hands
/// each of them a call. The list exists only while it holds an appender.
///
/// An appender may add or remove appenders while it is being called: the loop walks by index,
/// checks its bounds after each call and keeps the current appender alive, so an appender removed
/// during the loop may cause the one after it to miss that call, and one added during the loop
/// gets it.
class AppenderAttachable {
public:
    /// Adds at the end. A null appender, or one already in the list, is ignored.
    void AddAppender(InterfaceRef<IAppender> appender);
    /// The first appender, in list order, whose name is exactly `name`; null when none.
    InterfaceRef<IAppender> GetAppender(std::string_view name) const;
    /// Takes an appender out of the list. With `close`, its `Close` runs first, even when it is
    /// not in the list; when `Close` raises, the appender stays. A null appender, or no list at
    /// all, does nothing.
    void RemoveAppender(const InterfaceRef<IAppender>& appender, bool close);
    /// Removes the appender that `GetAppender(name)` finds; an unknown name does nothing.
    void RemoveAppender(std::string_view name, bool close);
    /// With `close`, closes each appender in list order first; when a `Close` raises, the list
    /// stays as it is.
    void RemoveAllAppenders(bool close);

    /// Hands the call to each appender in list order. An appender that raises ends the loop.
    void AppendLoopOnAppenders(LogLevel level, const LogValue& message);
    void AppendLoopOnAppenders(LogLevel level, const LogValue& message, const Object* context);
    void AppendLoopOnAppenders(LogLevel level, std::string_view format,
                               std::span<const LogValue> args);
    void AppendLoopOnAppenders(LogLevel level, const Object* context, std::string_view format,
                               std::span<const LogValue> args);

    /// The appenders in list order; empty when there is no list.
    std::span<const InterfaceRef<IAppender>> Appenders() const noexcept;

private:
    template <class Call>
    void ForEachAppender(const Call& call);

    std::unique_ptr<std::vector<InterfaceRef<IAppender>>> m_AppenderList;
};

} // namespace Vantor
