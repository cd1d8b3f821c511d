/*
 * Holds a list of appenders that is made on the first add and dropped with the last removal, and
 * passes log calls along it. The `AppendLoopOnAppenders` overloads and the closing pass of
 * `RemoveAllAppenders` share one loop, `ForEachAppender`, which copes with an appender that
 * changes the list while it is being called. No list and an empty list mean the same to a caller,
 * so the pointer is tested before the list is used.
 */
#include "shell/core/AppenderAttachable.h"

#include <algorithm>

namespace Vantor {

template <class Call>
void AppenderAttachable::ForEachAppender(const Call& call) {
    // The list may grow, shrink or go away during a call; it is looked at afresh each time.
    for (size_t i = 0; m_AppenderList && i < m_AppenderList->size(); ++i) {
        // With A, B and C in the list, A removing itself at `i` = 0 moves B to index 0, and the
        // loop goes on at 1 with C.
        InterfaceRef<IAppender> appender = (*m_AppenderList)[i];
        call(*appender.Get());
    }
}

void AppenderAttachable::AddAppender(InterfaceRef<IAppender> appender) {
    if (!appender) {
        return;
    }
    if (!m_AppenderList) {
        m_AppenderList = std::make_unique<std::vector<InterfaceRef<IAppender>>>();
    } else if (std::find(m_AppenderList->begin(), m_AppenderList->end(), appender) !=
               m_AppenderList->end()) {
        return;
    }
    // Reached only by an appender that is not yet listed, so one log call does not go to the same
    // appender twice.
    m_AppenderList->push_back(std::move(appender));
}

InterfaceRef<IAppender> AppenderAttachable::GetAppender(std::string_view name) const {
    if (!m_AppenderList) {
        return nullptr;
    }
    for (const InterfaceRef<IAppender>& appender : *m_AppenderList) {
        if (appender->Name() == name) {
            return appender;
        }
    }
    return nullptr;
}

void AppenderAttachable::RemoveAppender(const InterfaceRef<IAppender>& appender, bool close) {
    if (!appender || !m_AppenderList) {
        return;
    }
    // Held here: the caller's reference may be the list's own entry, and `Close` may change the
    // list.
    InterfaceRef<IAppender> removing = appender;
    if (close) {
        removing->Close();
        // `Close` may itself have removed the last appender, which resets the pointer that the
        // erase below goes through.
        if (!m_AppenderList) {
            return;
        }
    }
    // Erases nothing when the appender was never listed or its `Close` has already taken it out.
    std::erase(*m_AppenderList, removing);
    if (m_AppenderList->empty()) {
        m_AppenderList.reset();
    }
}

void AppenderAttachable::RemoveAppender(std::string_view name, bool close) {
    // When several appenders share the name, only the first in list order goes.
    if (InterfaceRef<IAppender> appender = GetAppender(name)) {
        RemoveAppender(appender, close);
    }
}

void AppenderAttachable::RemoveAllAppenders(bool close) {
    if (!m_AppenderList) {
        return;
    }
    if (close) {
        ForEachAppender([](IAppender& appender) { appender.Close(); });
    }
    m_AppenderList.reset();
}

void AppenderAttachable::AppendLoopOnAppenders(LogLevel level, const LogValue& message) {
    ForEachAppender([&](IAppender& appender) { appender.DoAppend(level, message); });
}

void AppenderAttachable::AppendLoopOnAppenders(LogLevel level, const LogValue& message,
                                               const Object* context) {
    ForEachAppender([&](IAppender& appender) { appender.DoAppend(level, message, context); });
}

void AppenderAttachable::AppendLoopOnAppenders(LogLevel level, std::string_view format,
                                               std::span<const LogValue> args) {
    ForEachAppender([&](IAppender& appender) { appender.DoAppend(level, format, args); });
}

void AppenderAttachable::AppendLoopOnAppenders(LogLevel level, const Object* context,
                                               std::string_view format,
                                               std::span<const LogValue> args) {
    ForEachAppender([&](IAppender& appender) { appender.DoAppend(level, context, format, args); });
}

// The span views the list's own storage, so adding or removing an appender can leave it dangling.
std::span<const InterfaceRef<IAppender>> AppenderAttachable::Appenders() const noexcept {
    if (!m_AppenderList) {
        return {};
    }
    return *m_AppenderList;
}

} // namespace Vantor
