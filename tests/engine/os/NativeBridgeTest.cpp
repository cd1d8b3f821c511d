/*
 * Checks the calls from the engine to a native layer and the messages coming back. Calls go
 * through NativeBridge::Current() to a RecordingNativeBridge, which returns prepared answers and
 * keeps a record of what was asked. Messages travel the other way: they are posted to a queue, and
 * Engine::Step hands them to a receiver set for the target name or to a component method on the
 * GameObject of that name. The fixture installs the bridge, a manual clock and a log capture
 * before a test and removes them afterwards, because they are reached through static functions and
 * would otherwise outlast it.
 */
#include "engine/os/NativeBridge.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/os/OsTypes.h"
#include "engine/os/RecordingNativeBridge.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneTypes.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Shared by the SdkListener instances, because the engine creates the components and a test keeps
// no pointer to them. SetUp empties it, so entries do not carry over between tests.
std::vector<std::string> g_Received;

/// Receives messages the way the SDK bridge's component does.
class SdkListener : public Component {
public:
    // Message delivery finds methods by the names registered here, so a method left out would be
    // undeliverable. The three signatures differ on purpose of coverage: one returns a value, one
    // takes no argument and one takes a string_view.
    static void Describe(TypeBuilder<SdkListener>& type) {
        type.Base<Component>()
            .Method("OnMsgFromSDKProxy", &SdkListener::OnMsgFromSDKProxy, Script)
            .Method("Ping", &SdkListener::Ping, Script)
            .Method("Fail", &SdkListener::Fail, Script);
    }
    bool OnMsgFromSDKProxy(const std::string& message) {
        g_Received.push_back("sdk:" + message);
        return true;
    }
    void Ping() { g_Received.push_back("ping"); }
    // Throws the message text itself, so a test can recognise in the log which delivery failed.
    void Fail(std::string_view message) { throw InvalidOperationError(std::string(message)); }
};

class NativeBridgeTest : public testing::Test {
protected:
    // The type registrations come before Finish, and the scene types, which SdkListener builds on,
    // come before SdkListener. The log callback drops plain Log entries, so the vector holds just
    // warnings and more serious lines.
    void SetUp() override {
        RegisterSceneTypes();
        RegisterOsTypes();
        Registry::Instance().Register<SdkListener>();
        Registry::Instance().Finish();
        Clock::Set(&m_Clock);
        Time::Reset();
        g_Received.clear();
        Log::SetOutput([this](LogType type, std::string_view text) {
            if (type != LogType::Log) {
                logged.emplace_back(text);
            }
        });
        bridge = MakeRef<RecordingNativeBridge>();
        NativeBridge::Install(bridge);
    }
    // The clock pointer refers to a member and the log callback captures this, so both must be
    // unset before the fixture is destroyed. The engine shuts down while they are still in place,
    // so anything it logs on the way out still has a valid target.
    void TearDown() override {
        NativeBridge::Install(nullptr);
        Engine::Shutdown();
        Clock::Set(nullptr);
        Log::SetOutput(nullptr);
    }
    // Runs one engine step at a sixtieth of a second. Posted messages are delivered inside the
    // step, so tests post first, call this and then look at what arrived.
    void Frame() {
        m_Clock.Advance(1.0 / 60);
        Engine::Step();
    }

    Ref<RecordingNativeBridge> bridge;
    std::vector<std::string> logged;
    ManualClock m_Clock;
};

TEST_F(NativeBridgeTest, WithoutANativeLayerEveryCallIsAbsent) {
    // Current() still returns a usable reference after a null install. Calls on it report Absent
    // as a status instead of throwing, so callers need no null check; an empty class name is a
    // caller's mistake and throws even here.
    NativeBridge::Install(nullptr);
    NativeBridge& none = NativeBridge::Current();
    EXPECT_FALSE(none.IsPresent());
    EXPECT_EQ(none.CallStatic("com.vantor.core.MainActivity", "hasSDKProxyManager").status,
              NativeCallStatus::Absent);
    EXPECT_EQ(none.GetStatic("com.vantor.core.MainActivity", "currentActivity").status,
              NativeCallStatus::Absent);
    EXPECT_EQ(none.Call(NativeObject{7}, "getFilesDir").status, NativeCallStatus::Absent);
    EXPECT_THROW(none.CallStatic("", "method"), ArgumentError);
}

TEST_F(NativeBridgeTest, TheRecordingBridgeRecordsCallsAndAnswersThem) {
    const std::string sdk = "com.ZQ.framework.SDKProxyManager";
    bridge->Answer("com.vantor.core.MainActivity", "hasSDKProxyManager", true);
    // An answer may be a function of the arguments. This one returns "qeb" for the key ProductCode
    // and an empty string for other keys, which is still a completed call and differs from Absent.
    bridge->Answer(sdk, "GetSDKValue", [](std::span<const NativeValue> arguments) {
        std::string key = arguments.empty() ? "" : arguments[0].AsString();
        return NativeCallResult::Done(key == "ProductCode" ? "qeb" : "");
    });
    bridge->Fail(sdk, "SendToSDKProxy", "java.lang.IllegalStateException");

    NativeBridge& native = NativeBridge::Current();
    EXPECT_TRUE(
        native.CallStatic("com.vantor.core.MainActivity", "hasSDKProxyManager").value.AsBool());
    EXPECT_EQ(native.CallStatic(sdk, "GetSDKValue", {"ProductCode"}).value.AsString(), "qeb");
    EXPECT_EQ(native.CallStatic(sdk, "GetSDKValue", {"DeviceModel", "x"}).value.AsString(), "");
    NativeCallResult failed = native.CallStatic(sdk, "SendToSDKProxy", {R"({"eventName":"x"})"});
    EXPECT_EQ(failed.status, NativeCallStatus::Failed);
    EXPECT_THAT(failed.error, HasSubstr("IllegalStateException"));
    // No answer was prepared for this method, so the call is Absent, whereas the prepared failure
    // above gives Failed with the exception's name in the error.
    EXPECT_EQ(native.CallStatic(sdk, "Unknown").status, NativeCallStatus::Absent);

    EXPECT_EQ(bridge->CountOf(sdk, "GetSDKValue"), 2u);
    auto calls = bridge->CallsTo(sdk, "GetSDKValue");
    EXPECT_THAT(calls[1].arguments, ElementsAre(NativeValue("DeviceModel"), NativeValue("x")));
    // One hasSDKProxyManager, two GetSDKValue, one SendToSDKProxy and one Unknown make five:
    // failed and unanswered calls are recorded too.
    EXPECT_EQ(bridge->Calls().size(), 5u);
}

TEST_F(NativeBridgeTest, ValuesKeepTheirKinds) {
    struct Row {
        NativeValue value;
        NativeValue::Kind kind;
        const char* text;
    };
    // Small integer types widen to Integer, and 1 << 40 shows that more than 32 bits survive.
    // ToString quotes strings, so the text "42" cannot be mistaken for the number, and prints
    // whole floating-point values without a fraction.
    for (const Row& row : std::vector<Row>{
             {NativeValue(), NativeValue::Kind::None, "none"},
             {NativeValue(true), NativeValue::Kind::Bool, "true"},
             {NativeValue(42), NativeValue::Kind::Integer, "42"},
             {NativeValue(uint16_t(7)), NativeValue::Kind::Integer, "7"},
             {NativeValue(int64_t(1) << 40), NativeValue::Kind::Integer, "1099511627776"},
             {NativeValue(2.5f), NativeValue::Kind::Number, "2.5"},
             {NativeValue("text"), NativeValue::Kind::String, "\"text\""},
             {NativeValue(NativeObject{3}), NativeValue::Kind::Object, "object 3"},
             {NativeValue(std::vector<NativeValue>{1800.0, 2400.0}), NativeValue::Kind::Array,
              "[1800, 2400]"},
         }) {
        EXPECT_EQ(row.value.kind(), row.kind) << row.text;
        EXPECT_EQ(row.value.ToString(), row.text);
    }
    // Conversions work between the numeric kinds only: 3.9 is cut to 3, while the string "3" is
    // not parsed and yields the fallback -1. An integer 1 is not true, and 1e300 does not fit an
    // int64_t, so it also gives the fallback.
    EXPECT_EQ(NativeValue(3).AsNumber(), 3.0);
    EXPECT_EQ(NativeValue(3.9).AsInteger(), 3);
    EXPECT_EQ(NativeValue("3").AsInteger(-1), -1);
    EXPECT_FALSE(NativeValue(1).AsBool());
    EXPECT_EQ(NativeValue(1e300).AsInteger(-1), -1);
}

TEST_F(NativeBridgeTest, ObjectsAnswerTheirMethodsUntilReleased) {
    const std::string activityClass = "com.vantor.core.MainActivity";
    NativeObject activity = bridge->MakeObject(activityClass);
    NativeObject folder = bridge->MakeObject("java.io.File");
    bridge->AnswerField(activityClass, "currentActivity", activity);
    // This answer belongs to one object handle, while the next is given for a class name and
    // serves the object made with that class.
    bridge->Answer(activity, "getFilesDir", folder);
    bridge->Answer("java.io.File", "getAbsolutePath", "/data/user/0/com.vantor/files");

    NativeBridge& native = NativeBridge::Current();
    NativeObject current = native.GetStatic(activityClass, "currentActivity").value.AsObject();
    NativeObject files = native.Call(current, "getFilesDir").value.AsObject();
    EXPECT_EQ(native.Call(files, "getAbsolutePath").value.AsString(),
              "/data/user/0/com.vantor/files");
    native.ReleaseObject(files);
    // The class still has its answer, but the released handle no longer leads to it. The activity
    // object was not released, which leaves one live object.
    EXPECT_EQ(native.Call(files, "getAbsolutePath").status, NativeCallStatus::Absent);
    EXPECT_EQ(bridge->LiveObjects(), 1u);
    EXPECT_EQ(native.Call(NativeObject{}, "anything").status, NativeCallStatus::Absent);
}

TEST_F(NativeBridgeTest, ObjectsOfAllowedClassesCanBeMade) {
    const std::string boxClass = "com.vantor.core.NativeEditBox";
    // New succeeds for classes allowed beforehand and gives a fresh handle per call. The class's
    // answers then apply to the objects made, and the record lists their creation under the method
    // name "new".
    bridge->AllowNew(boxClass);
    bridge->Answer(boxClass, "GetCaretPosition", 4);
    NativeBridge& native = NativeBridge::Current();
    NativeObject first = native.New(boxClass).value.AsObject();
    NativeObject second = native.New(boxClass).value.AsObject();
    EXPECT_TRUE(first);
    EXPECT_NE(first, second);
    EXPECT_EQ(native.Call(second, "GetCaretPosition").value.AsInteger(), 4);
    EXPECT_EQ(native.New("com.vantor.core.Missing").status, NativeCallStatus::Absent);
    EXPECT_EQ(bridge->CountOf(boxClass, "new"), 2u);
    EXPECT_THROW(native.New(""), ArgumentError);

    NativeBridge::Install(nullptr);
    EXPECT_EQ(NativeBridge::Current().New(boxClass).status, NativeCallStatus::Absent);
}

TEST_F(NativeBridgeTest, MessagesArriveAtTheNextFrameInOrder) {
    auto object = GameObject::Create("SDKProxyManager");
    object->AddComponent<SdkListener>();
    RecordingNativeBridge::SendMessage("SDKProxyManager", "OnMsgFromSDKProxy", R"({"code":"100"})");
    RecordingNativeBridge::SendMessage("SDKProxyManager", "Ping", "ignored");
    // Posting only queues; nothing runs until the frame. The second Frame further down shows that
    // a delivered message is not repeated.
    EXPECT_THAT(g_Received, IsEmpty());
    EXPECT_EQ(NativeBridge::PendingMessages(), 2u);
    Frame();
    EXPECT_THAT(g_Received, ElementsAre(R"(sdk:{"code":"100"})", "ping"));
    EXPECT_EQ(NativeBridge::PendingMessages(), 0u);
    Frame();
    EXPECT_EQ(g_Received.size(), 2u);
}

TEST_F(NativeBridgeTest, MessagesFromOtherThreadsAreQueued) {
    std::vector<std::string> seen;
    // The receiver appends without a lock: it runs during Frame on the test's own thread, after
    // the posting threads have ended.
    NativeBridge::SetReceiver("Worker", [&](std::string_view method, std::string_view message) {
        seen.push_back(std::string(method) + ":" + std::string(message));
    });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 250; ++i) {
                NativeBridge::PostMessage("Worker", Format("t{}", t), Format("{}", i));
            }
        });
    }
    // Joining first guarantees that all 4 × 250 messages are queued before the single frame that
    // must deliver them.
    for (std::thread& thread : threads) {
        thread.join();
    }
    Frame();
    ASSERT_EQ(seen.size(), 1000u);
    // Each thread's messages keep their order.
    for (int t = 0; t < 4; ++t) {
        int next = 0;
        for (const std::string& entry : seen) {
            // Order between threads is left open. Filtering by prefix and counting up from 0
            // checks order within one thread, and the final 250 catches lost messages.
            if (entry.starts_with(Format("t{}:", t))) {
                EXPECT_EQ(entry, Format("t{}:{}", t, next++));
            }
        }
        EXPECT_EQ(next, 250);
    }
}

TEST_F(NativeBridgeTest, AReceiverTakesPrecedenceAndMessagesItPostsWaitForTheNextFrame) {
    auto object = GameObject::Create("SDKProxyManager");
    object->AddComponent<SdkListener>();
    std::vector<std::string> seen;
    // The receiver gets the message although a component on an object of the same name has a
    // matching method. What it posts while running waits a frame, so a receiver that answers
    // itself cannot keep one frame going forever.
    NativeBridge::SetReceiver("SDKProxyManager", [&](std::string_view, std::string_view message) {
        seen.push_back(std::string(message));
        if (message == "first") {
            NativeBridge::PostMessage("SDKProxyManager", "x", "later");
        }
    });
    NativeBridge::PostMessage("SDKProxyManager", "OnMsgFromSDKProxy", "first");
    Frame();
    EXPECT_THAT(seen, ElementsAre("first"));
    EXPECT_THAT(g_Received, IsEmpty());
    Frame();
    EXPECT_THAT(seen, ElementsAre("first", "later"));
    // A null receiver removes the entry, and delivery falls back to the component on the
    // GameObject.
    NativeBridge::SetReceiver("SDKProxyManager", nullptr);
    NativeBridge::PostMessage("SDKProxyManager", "OnMsgFromSDKProxy", "direct");
    Frame();
    EXPECT_THAT(g_Received, ElementsAre("sdk:direct"));
}

TEST_F(NativeBridgeTest, UndeliverableMessagesAreLoggedWithoutTheirText) {
    auto object = GameObject::Create("SDKProxyManager");
    object->AddComponent<SdkListener>();
    auto inactive = GameObject::Create("Sleeping");
    inactive->AddComponent<SdkListener>();
    inactive->SetActive(false);
    // Four deliveries fail for different reasons: no such object, no such method, an inactive
    // object and a method that throws. Log lines name target and method but leave out the message,
    // which may hold tokens. The word "broken" is logged because Fail puts it in its exception.
    NativeBridge::PostMessage("Nobody", "OnMsgFromSDKProxy", "token=secret-1");
    NativeBridge::PostMessage("SDKProxyManager", "NoSuchMethod", "token=secret-2");
    NativeBridge::PostMessage("Sleeping", "Ping", "token=secret-3");
    NativeBridge::PostMessage("SDKProxyManager", "Fail", "broken");
    NativeBridge::PostMessage("SDKProxyManager", "Ping", "");
    Frame();
    EXPECT_THAT(g_Received, ElementsAre("ping")); // The failures did not stop the last one.
    ASSERT_EQ(logged.size(), 4u);
    EXPECT_THAT(logged[0], HasSubstr("Nobody.OnMsgFromSDKProxy"));
    EXPECT_THAT(logged[1], HasSubstr("SDKProxyManager.NoSuchMethod"));
    EXPECT_THAT(logged[2], HasSubstr("Sleeping.Ping"));
    EXPECT_THAT(logged[3], HasSubstr("broken"));
    for (const std::string& line : logged) {
        EXPECT_THAT(line, Not(HasSubstr("secret")));
    }
}

TEST_F(NativeBridgeTest, ADestroyedReceiverObjectGetsNothing) {
    auto object = GameObject::Create("SDKProxyManager");
    object->AddComponent<SdkListener>();
    NativeBridge::PostMessage("SDKProxyManager", "Ping", "");
    // The target is looked up at delivery, not when posting, so an object destroyed in between
    // leads to one log line and no call.
    Object::DestroyImmediate(object.Get());
    Frame();
    EXPECT_THAT(g_Received, IsEmpty());
    EXPECT_EQ(logged.size(), 1u);
}

} // namespace
} // namespace Vantor
