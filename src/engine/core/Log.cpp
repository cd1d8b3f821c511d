#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Format.h"

namespace Vantor {
namespace {

// A message logged by a listener is one generation after the one that it heard. Real listeners
// answer a message once or twice; deeper chains are listeners feeding each other.
constexpr int MaxGeneration = 8;

struct ListenerEntry {
    int id = 0;
    Log::MessageListener function;
    bool removed = false;
    bool reportedFailure = false;
};

struct QueuedMessage {
    LogType type;
    std::string message;
    std::string trace;
    const Object* context;
    int generation;
};

struct LogState {
    // Worker threads may log too; the owner of the mutex delivers their messages in turn.
    std::recursive_mutex mutex;
    bool enabled = true;
    Log::Output output;
    // Entries are boxed so that adding a listener during a delivery never moves the one running.
    std::vector<std::unique_ptr<ListenerEntry>> listeners;
    int nextId = 1;
    bool delivering = false;
    int currentGeneration = 0;
    std::deque<QueuedMessage> queue;
};

LogState& State() {
    static LogState state;
    return state;
}

std::string_view Tag(LogType type) {
    switch (type) {
    case LogType::Error:
        return "error: ";
    case LogType::Assert:
        return "assert: ";
    case LogType::Warning:
        return "warning: ";
    case LogType::Log:
        return "";
    case LogType::Exception:
        return "exception: ";
    }
    return "";
}

void Print(LogState& state, LogType type, std::string_view text, std::string_view trace) {
    if (state.output) {
        state.output(type, text);
        return;
    }
    // One write per message, so that lines from several threads never interleave.
    std::string line;
    line.reserve(Tag(type).size() + text.size() + trace.size() + 2);
    line += Tag(type);
    line += text;
    line += '\n';
    line += trace;
    if (!trace.empty() && trace.back() != '\n') {
        line += '\n';
    }
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void ReportListenerFailure(LogState& state, ListenerEntry& entry) {
    if (entry.reportedFailure) {
        return;
    }
    entry.reportedFailure = true;
    Print(state, LogType::Exception,
          Format("log listener {} failed; its later failures are not reported: {}", entry.id,
                 DescribeException(std::current_exception())),
          {});
}

void Deliver(LogState& state, const LogMessage& message) {
    Print(state, message.type, message.message, message.trace);
    // Listeners added during this delivery sit past the end that was seen at its start.
    size_t count = state.listeners.size();
    for (size_t i = 0; i < count; ++i) {
        ListenerEntry& entry = *state.listeners[i];
        try {
            entry.function(message);
        } catch (...) {
            ReportListenerFailure(state, entry);
        }
    }
    std::erase_if(state.listeners, [](const auto& entry) { return entry->removed; });
}

void DeliverQueued(LogState& state) {
    while (!state.queue.empty()) {
        QueuedMessage queued = std::move(state.queue.front());
        state.queue.pop_front();
        if (!state.enabled) {
            continue;
        }
        state.currentGeneration = queued.generation;
        Deliver(state, {queued.type, queued.message, queued.trace, queued.context});
    }
}

void WriteMessage(LogType type, std::string_view message, std::string_view trace,
                  const Object* context) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.enabled) {
        return;
    }
    if (state.delivering) {
        int generation = state.currentGeneration + 1;
        if (generation > MaxGeneration) {
            Print(state, LogType::Error,
                  "log listeners keep logging in answer to each other; message dropped", {});
            return;
        }
        state.queue.push_back(
            {type, std::string(message), std::string(trace), context, generation});
        return;
    }
    state.delivering = true;
    state.currentGeneration = 0;
    try {
        Deliver(state, {type, message, trace, context});
        DeliverQueued(state);
    } catch (...) {
        // Only the output can throw here (listeners are caught one by one); the log stays usable.
        state.queue.clear();
        state.delivering = false;
        throw;
    }
    state.delivering = false;
}

} // namespace

void Log::Write(LogType type, std::string_view message, const Object* context) {
    WriteMessage(type, message, {}, context);
}

void Log::WriteException(const std::exception& exception, const Object* context) {
    // Symbolising a trace is slow; a disabled log should not pay for it.
    if (!IsEnabled()) {
        return;
    }
    if (const auto* error = dynamic_cast<const Vantor::Error*>(&exception)) {
        WriteMessage(LogType::Exception, error->what(), error->Trace(), context);
    } else {
        WriteMessage(LogType::Exception, exception.what(), {}, context);
    }
}

void Log::Info(std::string_view message, const Object* context) {
    Write(LogType::Log, message, context);
}

void Log::Warning(std::string_view message, const Object* context) {
    Write(LogType::Warning, message, context);
}

void Log::Error(std::string_view message, const Object* context) {
    Write(LogType::Error, message, context);
}

void Log::SetEnabled(bool enabled) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.enabled = enabled;
}

bool Log::IsEnabled() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    return state.enabled;
}

int Log::AddListener(Listener listener) {
    if (!listener) {
        throw ArgumentNullError("Log::AddListener needs a listener");
    }
    return AddListener(MessageListener([listener = std::move(listener)](const LogMessage& message) {
        listener(message.message, message.trace, message.type);
    }));
}

int Log::AddListener(MessageListener listener) {
    if (!listener) {
        throw ArgumentNullError("Log::AddListener needs a listener");
    }
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    auto entry = std::make_unique<ListenerEntry>();
    entry->id = state.nextId++;
    entry->function = std::move(listener);
    state.listeners.push_back(std::move(entry));
    return state.listeners.back()->id;
}

bool Log::RemoveListener(int id) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    auto found =
        std::find_if(state.listeners.begin(), state.listeners.end(),
                     [&](const auto& entry) { return entry->id == id && !entry->removed; });
    if (found == state.listeners.end()) {
        return false;
    }
    if (state.delivering) {
        // The listener still hears the message being delivered; the entry goes once that is done.
        (*found)->removed = true;
    } else {
        state.listeners.erase(found);
    }
    return true;
}

void Log::SetOutput(Output output) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.output = std::move(output);
}

} // namespace Vantor
