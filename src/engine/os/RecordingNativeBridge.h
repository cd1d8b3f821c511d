#pragma once

#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/os/NativeBridge.h"

namespace Vantor {

/// A native layer for tests: it records every call, answers from what the test told it, and
/// sends messages as the phone would, so that the code that talks to the phone runs unchanged.
/// A call that nobody told it how to answer is answered `Absent`, as a missing class would be.
///
///     auto bridge = MakeRef<RecordingNativeBridge>();
///     NativeBridge::Install(bridge);
///     bridge->Answer("com.vantor.core.MainActivity", "hasSDKProxyManager", true);
///     ... code under test ...
///     EXPECT_EQ(bridge->CountOf("com.ZQ.framework.SDKProxyManager", "InitSDKProxy"), 1);
class RecordingNativeBridge final : public NativeBridge {
public:
    using Handler = std::function<NativeCallResult(std::span<const NativeValue> arguments)>;

    enum class CallKind : uint8_t { Static, Field, Object, New, Release };

    struct RecordedCall {
        CallKind kind = CallKind::Static;
        std::string className; ///< The class, or an object's class.
        NativeObject object;   ///< For calls on objects.
        std::string member;    ///< The method or field.
        std::vector<NativeValue> arguments;
    };

    explicit RecordingNativeBridge(bool present = true) : m_Present(present) {}

    bool IsPresent() const override { return m_Present; }
    void SetPresent(bool present) { m_Present = present; }

    /// Answers every call of a static method with the value.
    void Answer(std::string_view className, std::string_view method, NativeValue result);
    /// Answers every call of a static method through the handler, which sees the arguments.
    void Answer(std::string_view className, std::string_view method, Handler handler);
    /// Makes the method raise on the native side.
    void Fail(std::string_view className, std::string_view method, std::string error);
    void AnswerField(std::string_view className, std::string_view field, NativeValue value);

    /// A native object of the class, for answers that return objects. Its methods are answered
    /// through `Answer` with its class name, unless answered for the object itself.
    NativeObject MakeObject(std::string_view className);
    /// Lets the class be made: each `New` gives a fresh object, whose methods are answered as
    /// `MakeObject`'s are, and is recorded as a call of "new" (a name no method can have).
    /// Other classes are absent.
    void AllowNew(std::string_view className);
    void Answer(NativeObject object, std::string_view method, NativeValue result);
    void Answer(NativeObject object, std::string_view method, Handler handler);

    std::span<const RecordedCall> Calls() const noexcept { return m_Calls; }
    /// The calls of one method, static or on objects of the class, in order.
    std::vector<RecordedCall> CallsTo(std::string_view className, std::string_view member) const;
    size_t CountOf(std::string_view className, std::string_view member) const;
    void ClearCalls() { m_Calls.clear(); }
    /// Objects that were made and not yet released.
    size_t LiveObjects() const noexcept { return m_Objects.size(); }

    /// Sends a message as the native layer would: it arrives at the next frame's input stage.
    static void SendMessage(std::string objectName, std::string methodName, std::string message);

protected:
    NativeCallResult DoCallStatic(std::string_view className, std::string_view method,
                                  std::span<const NativeValue> arguments) override;
    NativeCallResult DoGetStatic(std::string_view className, std::string_view field) override;
    NativeCallResult DoCall(NativeObject object, std::string_view method,
                            std::span<const NativeValue> arguments) override;
    NativeCallResult DoNew(std::string_view className,
                           std::span<const NativeValue> arguments) override;
    void DoReleaseObject(NativeObject object) override;

private:
    static std::string Key(std::string_view owner, std::string_view member);
    NativeCallResult Respond(const Handler* handler, std::span<const NativeValue> arguments,
                             std::string_view what) const;

    bool m_Present;
    std::map<std::string, Handler, std::less<>> m_Static;
    std::map<std::string, Handler, std::less<>> m_Fields;
    std::map<std::string, Handler, std::less<>> m_ObjectMethods; ///< By object id and method.
    std::map<int64_t, std::string> m_Objects;                    ///< Live objects' classes.
    std::set<std::string, std::less<>> m_Constructible;
    std::vector<RecordedCall> m_Calls;
    int64_t m_NextObject = 1;
};

} // namespace Vantor
