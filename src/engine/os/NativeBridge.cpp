/*
 * Carries calls from the engine to a native layer and messages back from it. A public call checks
 * its names, then runs the matching Do method of the bridge behind a guard that turns exceptions
 * into failed results. Messages go the other way: PostMessage queues them, and DeliverMessages,
 * attached to the engine's input stage, hands them to a receiver registered for the object name or
 * else to the GameObject of that name. The queue has a lock, but the installed bridge and the
 * receivers have none, so those must be used from one thread.
 */
#include "engine/os/NativeBridge.h"

#include <cmath>
#include <mutex>
#include <unordered_map>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

namespace {

struct BridgeState {
    Ref<NativeBridge> installed;
    std::unordered_map<std::string, NativeBridge::Receiver> receivers;
    int frameHandler = 0;
};

BridgeState& State() {
    static BridgeState state;
    return state;
}

/// The one part of the bridge that other threads touch: the native layer posts from its own.
struct MessageQueue {
    std::mutex lock;
    std::vector<NativeMessage> messages;
};

MessageQueue& Queue() {
    static MessageQueue queue;
    return queue;
}

NullNativeBridge& NoBridge() {
    static NullNativeBridge* bridge = [] {
        auto* made = new NullNativeBridge();
        made->AddRef(); // Never released: it stands in for as long as the process runs.
        return made;
    }();
    return *bridge;
}

void DeliverToObject(const NativeMessage& message) {
    // The object is looked up at delivery, not when the message was posted, so one destroyed in
    // between leads to the warning.
    GameObject* target = GameObject::Find(message.objectName);
    if (!target) {
        // The message text is left out: SDK answers carry sign-in tokens.
        Log::Warning(Format("[NativeBridge] a message for {}.{} is dropped: there is no active "
                            "object of that name",
                            message.objectName, message.methodName));
        return;
    }
    bool received = target->SendTextMessage(message.methodName, message.message);
    if (!received) {
        Log::Warning(Format("[NativeBridge] a message for {}.{} is dropped: no component of the "
                            "object has that method",
                            message.objectName, message.methodName));
    }
}

// A receiver takes precedence: when one is registered, a GameObject of the same name does not get
// the message.
void Deliver(const NativeMessage& message) {
    auto& receivers = State().receivers;
    if (auto found = receivers.find(message.objectName); found != receivers.end()) {
        NativeBridge::Receiver receiver = found->second; // It may replace itself.
        receiver(message.methodName, message.message);
        return;
    }
    DeliverToObject(message);
}

// Runs the call and turns a std::exception into a failed result that starts with `what`, so a
// native error reaches the caller as a value. Other thrown types pass through.
template <class Call>
NativeCallResult Guarded(std::string_view what, Call&& call) {
    try {
        return call();
    } catch (const std::exception& error) {
        return NativeCallResult::Failed(Format("{}: {}", what, error.what()));
    }
}

// Called outside Guarded, so an empty name throws to the caller instead of becoming a failed
// result.
void RequireName(std::string_view name, std::string_view what) {
    if (name.empty()) {
        throw ArgumentError(Format("a native call needs a {} name", what));
    }
}

} // namespace

bool NativeValue::AsBool(bool fallback) const noexcept {
    // Booleans share m_Integer with integers and object ids, so the kind must be tested first. An
    // integer 1 is not taken as true; it gives the fallback.
    return m_Kind == Kind::Bool ? m_Integer != 0 : fallback;
}

int64_t NativeValue::AsInteger(int64_t fallback) const noexcept {
    if (m_Kind == Kind::Integer) {
        return m_Integer;
    }
    // The bound lies just below 2^63, about 9.223e18, because casting a double outside the range
    // of int64_t is undefined. The cast drops the fraction: 2.7 gives 2, and -2.7 gives -2.
    if (m_Kind == Kind::Number && std::isfinite(m_Number) && std::fabs(m_Number) < 9.2e18) {
        return static_cast<int64_t>(m_Number);
    }
    return fallback;
}

double NativeValue::AsNumber(double fallback) const noexcept {
    if (m_Kind == Kind::Number) {
        return m_Number;
    }
    // Integers beyond 2^53 may be rounded, since a double cannot hold them all.
    return m_Kind == Kind::Integer ? static_cast<double>(m_Integer) : fallback;
}

std::string NativeValue::AsString(std::string fallback) const {
    return m_Kind == Kind::String ? m_String : fallback;
}

NativeObject NativeValue::AsObject() const noexcept {
    return m_Kind == Kind::Object ? NativeObject{m_Integer} : NativeObject{};
}

std::string NativeValue::ToString() const {
    switch (m_Kind) {
    case Kind::None:
        return "none";
    case Kind::Bool:
        return m_Integer ? "true" : "false";
    case Kind::Integer:
        return Format("{}", m_Integer);
    case Kind::Number:
        return Format("{}", m_Number);
    case Kind::String:
        // The quotes tell the string "1" from the integer 1 in the text. Quotes inside the string
        // are not escaped.
        return Format("\"{}\"", m_String);
    case Kind::Object:
        return Format("object {}", m_Integer);
    case Kind::Array: {
        std::string text = "[";
        for (size_t i = 0; i < m_Items.size(); ++i) {
            // Nested arrays are written by recursion, so the integer 1 and an array holding true
            // give "[1, [true]]".
            text += (i ? ", " : "") + m_Items[i].ToString();
        }
        return text + "]";
    }
    }
    return {};
}

NativeCallResult NativeBridge::CallStatic(std::string_view className, std::string_view method,
                                          std::span<const NativeValue> arguments) {
    RequireName(className, "class");
    RequireName(method, "method");
    return Guarded(Format("{}.{}", className, method),
                   [&] { return DoCallStatic(className, method, arguments); });
}

NativeCallResult NativeBridge::CallStatic(std::string_view className, std::string_view method,
                                          std::initializer_list<NativeValue> arguments) {
    return CallStatic(className, method, std::span(arguments.begin(), arguments.size()));
}

NativeCallResult NativeBridge::GetStatic(std::string_view className, std::string_view field) {
    RequireName(className, "class");
    RequireName(field, "field");
    return Guarded(Format("{}.{}", className, field),
                   [&] { return DoGetStatic(className, field); });
}

NativeCallResult NativeBridge::Call(NativeObject object, std::string_view method,
                                    std::span<const NativeValue> arguments) {
    RequireName(method, "method");
    // An empty handle gives an Absent result, not an exception, so the result of a failed lookup
    // can be called on and checked once.
    if (!object) {
        return NativeCallResult::Absent(Format("{} called on no object", method));
    }
    return Guarded(Format("object {}.{}", object.id, method),
                   [&] { return DoCall(object, method, arguments); });
}

NativeCallResult NativeBridge::Call(NativeObject object, std::string_view method,
                                    std::initializer_list<NativeValue> arguments) {
    return Call(object, method, std::span(arguments.begin(), arguments.size()));
}

NativeCallResult NativeBridge::New(std::string_view className,
                                   std::span<const NativeValue> arguments) {
    RequireName(className, "class");
    return Guarded(Format("new {}", className), [&] { return DoNew(className, arguments); });
}

NativeCallResult NativeBridge::New(std::string_view className,
                                   std::initializer_list<NativeValue> arguments) {
    return New(className, std::span(arguments.begin(), arguments.size()));
}

void NativeBridge::ReleaseObject(NativeObject object) {
    if (object) {
        DoReleaseObject(object);
    }
}

NativeBridge& NativeBridge::Current() {
    auto& installed = State().installed;
    return installed ? *installed : NoBridge();
}

void NativeBridge::Install(Ref<NativeBridge> bridge) {
    State().installed = std::move(bridge);
    AttachToFrame();
}

void NativeBridge::PostMessage(std::string objectName, std::string methodName,
                               std::string message) {
    auto& queue = Queue();
    std::lock_guard guard(queue.lock);
    // Posting does not attach delivery to the frame. Messages wait here until Install or
    // SetReceiver has done so, or until DeliverMessages is called directly.
    queue.messages.push_back({std::move(objectName), std::move(methodName), std::move(message)});
}

void NativeBridge::DeliverMessages() {
    std::vector<NativeMessage> messages;
    {
        auto& queue = Queue();
        std::lock_guard guard(queue.lock);
        // Takes the whole batch and releases the lock before delivery. A handler may therefore
        // post again without a deadlock, and its message waits for the next call.
        messages.swap(queue.messages);
    }
    for (const NativeMessage& message : messages) {
        // Caught per message, so that one failing handler does not lose the rest of the batch.
        try {
            Deliver(message);
        } catch (const std::exception& error) {
            Log::WriteException(error);
        }
    }
}

size_t NativeBridge::PendingMessages() {
    auto& queue = Queue();
    std::lock_guard guard(queue.lock);
    return queue.messages.size();
}

void NativeBridge::SetReceiver(std::string objectName, Receiver receiver) {
    // An empty receiver unregisters the name, and later messages go to the GameObject again.
    if (receiver) {
        State().receivers[std::move(objectName)] = std::move(receiver);
        AttachToFrame();
    } else {
        State().receivers.erase(objectName);
    }
}

void NativeBridge::AttachToFrame() {
    // Both Install and SetReceiver come here; without the test, a second call would add a second
    // handler.
    if (State().frameHandler == 0) {
        State().frameHandler =
            Engine::AddStageHandler(FrameStage::Input, &NativeBridge::DeliverMessages);
    }
}

NativeCallResult NullNativeBridge::DoCallStatic(std::string_view className, std::string_view method,
                                                std::span<const NativeValue>) {
    // Absent, not Failed: callers can tell a platform without a native layer from a call that went
    // wrong.
    return NativeCallResult::Absent(Format("no native layer for {}.{}", className, method));
}

NativeCallResult NullNativeBridge::DoGetStatic(std::string_view className, std::string_view field) {
    return NativeCallResult::Absent(Format("no native layer for {}.{}", className, field));
}

NativeCallResult NullNativeBridge::DoCall(NativeObject object, std::string_view method,
                                          std::span<const NativeValue>) {
    return NativeCallResult::Absent(Format("no native layer for object {}.{}", object.id, method));
}

NativeCallResult NullNativeBridge::DoNew(std::string_view className, std::span<const NativeValue>) {
    return NativeCallResult::Absent(Format("no native layer for new {}", className));
}

} // namespace Vantor
