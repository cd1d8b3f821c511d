/*
 * Answers native calls from tables of handlers and keeps a log of them. A call is first appended
 * to m_Calls, then its handler is looked up under a text key, and Respond chooses between an
 * absent answer and the handler's result. Methods set by class name, for static calls and for
 * calls on objects, share one table; fields have a second, and methods set for a single object a
 * third, keyed by its id. MakeObject hands out ids and marks them live, and releasing an object
 * ends that.
 */
#include "engine/os/RecordingNativeBridge.h"

#include "engine/core/Format.h"

namespace Vantor {

namespace {

// Wraps a fixed value as a handler that ignores its arguments, so that fixed and computed answers
// fit the same table. The value is copied into each result, so one answer serves any number of
// calls.
RecordingNativeBridge::Handler Constant(NativeValue value) {
    return [value = std::move(value)](std::span<const NativeValue>) {
        return NativeCallResult::Done(value);
    };
}

} // namespace

// The separator keeps owner and member apart: "ab" with "c" gives "ab#c", while "a" with "bc"
// gives "a#bc". For a single object the owner is its id as text, as in "7#getName".
std::string RecordingNativeBridge::Key(std::string_view owner, std::string_view member) {
    return Format("{}#{}", owner, member);
}

void RecordingNativeBridge::Answer(std::string_view className, std::string_view method,
                                   NativeValue result) {
    // Assignment replaces what was there, so the last Answer or Fail for a method is the one that
    // counts.
    m_Static[Key(className, method)] = Constant(std::move(result));
}

void RecordingNativeBridge::Answer(std::string_view className, std::string_view method,
                                   Handler handler) {
    m_Static[Key(className, method)] = std::move(handler);
}

void RecordingNativeBridge::Fail(std::string_view className, std::string_view method,
                                 std::string error) {
    // A failure is only another handler in the same table: it overrides an earlier Answer for the
    // method, and a later Answer ends it.
    m_Static[Key(className, method)] = [error = std::move(error)](std::span<const NativeValue>) {
        return NativeCallResult::Failed(error);
    };
}

void RecordingNativeBridge::AnswerField(std::string_view className, std::string_view field,
                                        NativeValue value) {
    m_Fields[Key(className, field)] = Constant(std::move(value));
}

NativeObject RecordingNativeBridge::MakeObject(std::string_view className) {
    // Ids count up from 1 and are not used again, so answers set for a released object can never
    // reach a newer one.
    NativeObject object{m_NextObject++};
    m_Objects[object.id] = std::string(className);
    return object;
}

void RecordingNativeBridge::Answer(NativeObject object, std::string_view method,
                                   NativeValue result) {
    m_ObjectMethods[Key(Format("{}", object.id), method)] = Constant(std::move(result));
}

void RecordingNativeBridge::Answer(NativeObject object, std::string_view method, Handler handler) {
    m_ObjectMethods[Key(Format("{}", object.id), method)] = std::move(handler);
}

std::vector<RecordingNativeBridge::RecordedCall>
RecordingNativeBridge::CallsTo(std::string_view className, std::string_view member) const {
    std::vector<RecordedCall> found;
    for (const RecordedCall& call : m_Calls) {
        if (call.className == className && call.member == member) {
            found.push_back(call);
        }
    }
    return found;
}

size_t RecordingNativeBridge::CountOf(std::string_view className, std::string_view member) const {
    size_t count = 0;
    for (const RecordedCall& call : m_Calls) {
        // The comparison adds 1 when both names match and 0 otherwise.
        count += call.className == className && call.member == member;
    }
    return count;
}

void RecordingNativeBridge::SendMessage(std::string objectName, std::string methodName,
                                        std::string message) {
    PostMessage(std::move(objectName), std::move(methodName), std::move(message));
}

// Presence is checked before the handler, so SetPresent(false) silences the answers without
// erasing them, and SetPresent(true) brings them back. A null handler means that nobody set an
// answer.
NativeCallResult RecordingNativeBridge::Respond(const Handler* handler,
                                                std::span<const NativeValue> arguments,
                                                std::string_view what) const {
    if (!m_Present) {
        return NativeCallResult::Absent(Format("no native layer for {}", what));
    }
    if (!handler) {
        return NativeCallResult::Absent(Format("{} is not answered", what));
    }
    return (*handler)(arguments);
}

NativeCallResult RecordingNativeBridge::DoCallStatic(std::string_view className,
                                                     std::string_view method,
                                                     std::span<const NativeValue> arguments) {
    // Logged before the lookup, so calls that end up absent or failed are found by CallsTo and
    // CountOf too. The arguments are copied because the span only borrows them from the caller.
    m_Calls.push_back({CallKind::Static,
                       std::string(className),
                       {},
                       std::string(method),
                       {arguments.begin(), arguments.end()}});
    auto found = m_Static.find(Key(className, method));
    // A copy, so that a handler which sets a new answer for its own method does not destroy itself
    // while it runs. An empty handler in the table counts as no answer.
    Handler handler = found == m_Static.end() ? Handler() : found->second;
    return Respond(handler ? &handler : nullptr, arguments, Format("{}.{}", className, method));
}

NativeCallResult RecordingNativeBridge::DoGetStatic(std::string_view className,
                                                    std::string_view field) {
    m_Calls.push_back({CallKind::Field, std::string(className), {}, std::string(field), {}});
    auto found = m_Fields.find(Key(className, field));
    Handler handler = found == m_Fields.end() ? Handler() : found->second;
    return Respond(handler ? &handler : nullptr, {}, Format("{}.{}", className, field));
}

NativeCallResult RecordingNativeBridge::DoCall(NativeObject object, std::string_view method,
                                               std::span<const NativeValue> arguments) {
    auto live = m_Objects.find(object.id);
    // An object that is not live has no class to look up, so its call is logged with an empty
    // class name and CallsTo does not find it under its former class.
    std::string className = live == m_Objects.end() ? std::string() : live->second;
    m_Calls.push_back({CallKind::Object,
                       className,
                       object,
                       std::string(method),
                       {arguments.begin(), arguments.end()}});
    if (live == m_Objects.end()) {
        return NativeCallResult::Absent(Format("object {} does not exist", object.id));
    }
    Handler handler;
    // An answer for this very object comes before one for its class. The class is looked up in the
    // table of static methods, so one Answer by class name covers both kinds of call.
    if (auto own = m_ObjectMethods.find(Key(Format("{}", object.id), method));
        own != m_ObjectMethods.end()) {
        handler = own->second;
    } else if (auto byClass = m_Static.find(Key(className, method)); byClass != m_Static.end()) {
        handler = byClass->second;
    }
    return Respond(handler ? &handler : nullptr, arguments,
                   Format("{}.{} of object {}", className, method, object.id));
}

void RecordingNativeBridge::AllowNew(std::string_view className) {
    m_Constructible.emplace(className);
}

NativeCallResult RecordingNativeBridge::DoNew(std::string_view className,
                                              std::span<const NativeValue> arguments) {
    // The object does not exist yet, so its field is left at the default. A refused creation stays
    // in the log that way.
    m_Calls.push_back(
        {CallKind::New, std::string(className), {}, "new", {arguments.begin(), arguments.end()}});
    if (!m_Present || !m_Constructible.contains(className)) {
        return NativeCallResult::Absent(Format("no native class {}", className));
    }
    NativeObject object = MakeObject(className);
    // MakeObject logs nothing, so the last entry is still this creation and can be given its
    // object now.
    m_Calls.back().object = object;
    return NativeCallResult::Done(object);
}

void RecordingNativeBridge::DoReleaseObject(NativeObject object) {
    auto live = m_Objects.find(object.id);
    // The class name is copied into the log before the erase below ends the entry that holds it.
    // Releasing an unknown or already released object is logged with an empty class name and
    // changes nothing else.
    m_Calls.push_back({CallKind::Release,
                       live == m_Objects.end() ? std::string() : live->second,
                       object,
                       {},
                       {}});
    if (live != m_Objects.end()) {
        m_Objects.erase(live);
    }
}

} // namespace Vantor
