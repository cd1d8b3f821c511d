#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace Vantor {

/// An object that lives in the native layer, named by the id that the bridge gave it. Zero is
/// no object.
struct NativeObject {
    int64_t id = 0;
    explicit operator bool() const noexcept { return id != 0; }
    bool operator==(const NativeObject&) const = default;
};

/// One argument or result of a native call: nothing, a bool, an integer, a number, a text, a
/// native object or an array of values.
class NativeValue {
public:
    enum class Kind : uint8_t { None, Bool, Integer, Number, String, Object, Array };

    NativeValue() = default;
    // Templates, so that a pointer never turns into a bool and every integer type is an integer.
    template <std::same_as<bool> B>
    NativeValue(B value) : m_Kind(Kind::Bool)
                         , m_Integer(value) {}
    template <std::integral I>
    requires(!std::same_as<I, bool>) NativeValue(I value)
        : m_Kind(Kind::Integer)
        , m_Integer(static_cast<int64_t>(value)) {}
    template <std::floating_point F>
    NativeValue(F value) : m_Kind(Kind::Number)
                         , m_Number(static_cast<double>(value)) {}
    NativeValue(std::string value) : m_Kind(Kind::String), m_String(std::move(value)) {}
    NativeValue(std::string_view value) : m_Kind(Kind::String), m_String(value) {}
    NativeValue(const char* value) : m_Kind(Kind::String), m_String(value) {}
    NativeValue(NativeObject object) : m_Kind(Kind::Object), m_Integer(object.id) {}
    NativeValue(std::vector<NativeValue> items) : m_Kind(Kind::Array), m_Items(std::move(items)) {}

    Kind kind() const noexcept { return m_Kind; }

    /// The value as the kind asked for, or `fallback` when it is another kind. Integers and
    /// numbers convert to each other.
    bool AsBool(bool fallback = false) const noexcept;
    int64_t AsInteger(int64_t fallback = 0) const noexcept;
    double AsNumber(double fallback = 0.0) const noexcept;
    std::string AsString(std::string fallback = {}) const;
    NativeObject AsObject() const noexcept;
    /// The items of an array; empty for any other kind.
    std::span<const NativeValue> Items() const noexcept { return m_Items; }

    /// A readable form for logs and test messages: `"text"`, `12`, `[1, 2]`.
    std::string ToString() const;

    bool operator==(const NativeValue& other) const = default;

private:
    Kind m_Kind = Kind::None;
    int64_t m_Integer = 0;
    double m_Number = 0.0;
    std::string m_String;
    std::vector<NativeValue> m_Items;
};

enum class NativeCallStatus : uint8_t {
    Done,   ///< The method ran; `value` holds its result (none for a void method).
    Absent, ///< No native layer, or no such class, object or method.
    Failed, ///< The method raised; `error` says why.
};

struct NativeCallResult {
    NativeCallStatus status = NativeCallStatus::Absent;
    NativeValue value;
    std::string error;

    bool Succeeded() const noexcept { return status == NativeCallStatus::Done; }
    static NativeCallResult Done(NativeValue value = {}) {
        return {NativeCallStatus::Done, std::move(value), {}};
    }
    static NativeCallResult Absent(std::string why = {}) {
        return {NativeCallStatus::Absent, {}, std::move(why)};
    }
    static NativeCallResult Failed(std::string why) {
        return {NativeCallStatus::Failed, {}, std::move(why)};
    }
};

/// A message from the native layer to a scene object: the object's name, the method to call
/// and one text argument.
struct NativeMessage {
    std::string objectName;
    std::string methodName;
    std::string message;
    bool operator==(const NativeMessage&) const = default;
};

/// The one way to the phone's native layer (the SDK, the crash agent, the edit box, permissions,
/// the safe area, asset packs): calls by class name, method name and arguments, and messages
/// back between frames.
///
/// Calls are synchronous and made on the main thread. Messages may be posted from any thread;
/// they wait in a queue until the input stage of the next frame, which delivers each in order:
/// to the receiver registered for the object's name when there is one, otherwise to the active
/// scene object of that name, whose components get the call as if from a script (a method of
/// that name that takes one text, or else none). The desktop has no native layer: its bridge
/// answers every call `Absent`. Tests install a `RecordingNativeBridge`.
class NativeBridge : public RefCounted {
public:
    using Receiver = std::function<void(std::string_view methodName, std::string_view message)>;

    /// Whether a native layer stands behind the bridge.
    virtual bool IsPresent() const = 0;

    /// Calls a static method of a native class, such as "com.vantor.core.MainActivity".
    NativeCallResult CallStatic(std::string_view className, std::string_view method,
                                std::span<const NativeValue> arguments);
    NativeCallResult CallStatic(std::string_view className, std::string_view method,
                                std::initializer_list<NativeValue> arguments = {});
    /// Reads a static field of a native class.
    NativeCallResult GetStatic(std::string_view className, std::string_view field);
    /// Calls a method of a native object that an earlier call returned.
    NativeCallResult Call(NativeObject object, std::string_view method,
                          std::span<const NativeValue> arguments);
    NativeCallResult Call(NativeObject object, std::string_view method,
                          std::initializer_list<NativeValue> arguments = {});
    /// Makes an object of a native class with the constructor that takes the arguments; the
    /// result's value is the object.
    NativeCallResult New(std::string_view className, std::span<const NativeValue> arguments);
    NativeCallResult New(std::string_view className,
                         std::initializer_list<NativeValue> arguments = {});
    /// Lets the native layer forget an object; its id is not used again.
    void ReleaseObject(NativeObject object);

    /// The bridge in use: the installed one, or the one that answers `Absent`.
    static NativeBridge& Current();
    /// Installs a bridge; null goes back to none.
    static void Install(Ref<NativeBridge> bridge);

    /// Queues a message for the next frame; safe from any thread.
    static void PostMessage(std::string objectName, std::string methodName, std::string message);
    /// Delivers the queued messages now; the frame's input stage calls it. Messages posted
    /// meanwhile wait for the next time.
    static void DeliverMessages();
    /// The number of messages waiting.
    static size_t PendingMessages();

    /// Routes the messages for `objectName` to `receiver` instead of the scene object of that
    /// name; null removes it.
    static void SetReceiver(std::string objectName, Receiver receiver);

    /// Makes the frame's input stage deliver the messages. Installing a bridge or a receiver
    /// does it too.
    static void AttachToFrame();

protected:
    /// What a bridge implements. An empty class, method or field name never reaches them.
    virtual NativeCallResult DoCallStatic(std::string_view className, std::string_view method,
                                          std::span<const NativeValue> arguments) = 0;
    virtual NativeCallResult DoGetStatic(std::string_view className, std::string_view field) = 0;
    virtual NativeCallResult DoCall(NativeObject object, std::string_view method,
                                    std::span<const NativeValue> arguments) = 0;
    virtual NativeCallResult DoNew(std::string_view className,
                                   std::span<const NativeValue> arguments) = 0;
    virtual void DoReleaseObject(NativeObject object) = 0;
};

/// The bridge of a platform without a native layer.
class NullNativeBridge final : public NativeBridge {
public:
    bool IsPresent() const override { return false; }

protected:
    NativeCallResult DoCallStatic(std::string_view className, std::string_view method,
                                  std::span<const NativeValue> arguments) override;
    NativeCallResult DoGetStatic(std::string_view className, std::string_view field) override;
    NativeCallResult DoCall(NativeObject object, std::string_view method,
                            std::span<const NativeValue> arguments) override;
    NativeCallResult DoNew(std::string_view className,
                           std::span<const NativeValue> arguments) override;
    void DoReleaseObject(NativeObject) override {}
};

} // namespace Vantor
