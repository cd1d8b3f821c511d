#pragma once

#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"
#include "engine/reflect/Event.h"

namespace Vantor::QKToolKit::Utilities {

/// Named channels that carry one argument of type `T` to their handlers, in subscription order.
/// A handler that fails stops the rest of its chain, and the failure reaches the publisher.
template <class T>
class MessageDispatcher {
public:
    using Handler = Callback<void(T)>;

    /// One dispatcher per argument type.
    static MessageDispatcher& Instance() {
        static MessageDispatcher instance;
        return instance;
    }

    /// An unset handler is ignored; the same handler may be subscribed more than once.
    void Subscribe(std::string_view name, Handler handler) {
        if (!handler && handler.GetScriptFunction() == nullptr) {
            return;
        }
        _messages[std::string(name)].Add(std::move(handler));
    }
    /// Without a handler the whole channel goes; with one, its last occurrence.
    void Unsubscribe(std::string_view name, const Handler& handler = {}) {
        std::string key(name);
        if (!handler && handler.GetScriptFunction() == nullptr) {
            _messages.Erase(key);
            return;
        }
        if (auto* chain = _messages.Find(key)) {
            chain->Remove(handler);
        }
    }
    void Publish(std::string_view name, T args) {
        if (const auto* chain = _messages.Find(std::string(name)); chain && !chain->Empty()) {
            chain->RaiseUnguarded(args);
        }
    }
    bool HasChannel(std::string_view name) const { return _messages.Contains(std::string(name)); }

private:
    OrderedMap<std::string, Event<void(T)>> _messages;
};

} // namespace Vantor::QKToolKit::Utilities
