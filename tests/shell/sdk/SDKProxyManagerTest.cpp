/*
 * Exercises the static `SDKProxyManager` from both ends: a test calls it or injects a platform
 * message, then reads what the recording bridge, the standalone proxy, the log or a subscriber
 * collected. The bridge's answer to `hasSDKProxyManager` picks the side that serves, so a test
 * that wants the native one sets it before `Initialize`. Timing differs between the sides: the
 * standalone proxy answers inside `Send`, while a native message waits for the next
 * `Engine::Step`. The manager's state outlives a test body, which is why the fixture resets it
 * afterwards.
 */
#include <gmock/gmock.h>

#include "SdkFixture.h"
#include "engine/script/LuaState.h"

namespace Vantor::SdkTests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The recording bridge looks up answers and calls by class and method name, so both constants must
// equal the names the manager calls with.
constexpr std::string_view kActivity = "com.vantor.core.MainActivity";
constexpr std::string_view kBridge = "com.ZQ.framework.SDKProxyManager";

TEST_F(SdkTest, TheNativeSdkServesWhenThePhoneHasOne) {
    // Both answers must be in place before `Initialize`: the first selects the native side, the
    // second lets its start succeed.
    bridge->Answer(kActivity, "hasSDKProxyManager", true);
    bridge->Answer(kBridge, "InitSDKProxy", true);
    // The answer is built from the argument, so "native ProductCode" proves that the key itself
    // crossed the bridge.
    bridge->Answer(kBridge, "GetSDKValue", [](std::span<const NativeValue> arguments) {
        return NativeCallResult::Done("native " + arguments[0].AsString());
    });
    std::vector<std::string> delegated;
    // Captures a local by reference; the fixture clears the delegate in `TearDown`.
    SDKProxyManager::onProxySetDelegate = [&](std::string key, std::string value) {
        delegated.push_back(key + "=" + value);
    };

    SDKProxyManager::Initialize();
    SDKProxyManager::Initialize(); // The second does nothing.
    ASSERT_NE(SDKProxyManager::go(), nullptr);
    EXPECT_EQ(SDKProxyManager::go()->name, "SDKProxyManager");
    EXPECT_EQ(bridge->CountOf(kBridge, "InitSDKProxy"), 1u);
    // Not even "Initialize" was recorded, so the fixture's standalone proxy was left alone.
    EXPECT_TRUE(standalone->calls.empty());

    EXPECT_EQ(SDKProxyManager::Get("ProductCode"), "native ProductCode");
    SDKProxyManager::Set("useRGX", "1");
    SDKProxyManager::Send("doInit", EmptyEventData{});

    auto sets = bridge->CallsTo(kBridge, "SetSDKValue");
    // One call comes from `Initialize`, the other from the `Set` above.
    ASSERT_EQ(sets.size(), 2u);
    // The application version goes to the proxy directly, without the delegate.
    EXPECT_EQ(sets[0].arguments, (std::vector<NativeValue>{"engineGameVersion", "1.2.3"}));
    EXPECT_EQ(sets[1].arguments, (std::vector<NativeValue>{"useRGX", "1"}));
    EXPECT_THAT(delegated, ElementsAre("useRGX=1"));
    auto sends = bridge->CallsTo(kBridge, "SendToSDKProxy");
    ASSERT_EQ(sends.size(), 1u);
    // `Send` with a record wraps it in an envelope of event name and data; a record without fields
    // becomes `{}`.
    EXPECT_EQ(sends[0].arguments[0].AsString(), R"({"eventName":"doInit","eventData":{}})");

    SDKProxyManager::Deinitialize();
    EXPECT_EQ(bridge->CountOf(kBridge, "CloseSDKProxy"), 1u);
    // After `Deinitialize` a `Get` throws instead of returning an empty string.
    EXPECT_THROW(SDKProxyManager::Get("ProductCode"), InvalidOperationError);
}

TEST_F(SdkTest, WithoutANativeSdkTheStandaloneOneAnswersInsideSend) {
    bridge->Answer(kActivity, "hasSDKProxyManager", false);
    SDKProxyManager::Initialize();
    EXPECT_EQ(bridge->CountOf(kBridge, "InitSDKProxy"), 0u);
    EXPECT_THAT(standalone->calls, ElementsAre("Initialize", "Set engineGameVersion=1.2.3"));

    std::vector<std::string> heard;
    SDKProxyManager::onMsgFromSDKProxy.Add([&](std::string message) { heard.push_back(message); });
    // This overload takes finished JSON. `EchoProxy` finds "doInit" in it and calls `Receive` on
    // the same stack, which runs the subscriber.
    SDKProxyManager::Send(R"({"eventName":"doInit","eventData":{}})");
    // The answer arrived before Send returned.
    ASSERT_EQ(heard.size(), 1u);
    // `EchoProxy` fills in just `code`. The other fields, those of the nested `obj` included, are
    // still written as empty strings, so a reader finds each key present.
    EXPECT_EQ(heard[0], R"({"eventName":"doInit","eventData":{"code":"100","msg":"","obj":)"
                        R"({"totalSize":"","currentSize":"","speed":"","percent":"","msg":"",)"
                        R"("status":"","code":"","neverNotify":""}}})");
}

TEST_F(SdkTest, NativeMessagesReachEverySubscriberInOrder) {
    SDKProxyManager::Initialize();
    std::vector<std::string> heard;
    SDKProxyManager::onMsgFromSDKProxy.Add(
        [&](std::string message) { heard.push_back("a" + message); });
    SDKProxyManager::onMsgFromSDKProxy.Add(
        [&](std::string message) { heard.push_back("b" + message); });

    // The message is addressed by object name and method name; the first is the name that `go()`
    // carries.
    RecordingNativeBridge::SendMessage("SDKProxyManager", "OnMsgFromSDKProxy", "{\"x\":1}");
    EXPECT_TRUE(heard.empty()); // It waits for the next frame.
    Engine::Step();
    // Subscribers run in the order they were added, and each gets the same text.
    EXPECT_THAT(heard, ElementsAre("a{\"x\":1}", "b{\"x\":1}"));
}

TEST_F(SdkTest, CredentialsNeverReachTheLogButSubscribersGetThemWhole) {
    SDKProxyManager::Initialize();
    SDKLoginResultObject login;
    login.code = "100";
    login.obj.token = "tok-SECRET";
    // The value is pw, a backslash, a quote, then SECRET. Masking that stopped at the first quote,
    // or misread the backslash before it, would leave SECRET in the log.
    login.obj.pword = "pw\\\"SECRET";
    login.obj.uid = "42";

    SDKProxyManager::Receive("doLogin", login); // Nobody listens: a warning with the name.
    EXPECT_TRUE(Logged("onMsgFromSDKProxy is null! doLogin"));

    // The spaces around the colon after "pword" and the escaped quote in its value check that
    // masking copes with JSON laid out differently from the manager's own.
    std::string native = R"({"eventName":"doLogin","eventData":{"obj":{"token":"tok-SECRET",)"
                         R"("uid":"42","pword" : "pw\"SECRET"}}})";
    RecordingNativeBridge::SendMessage("SDKProxyManager", "OnMsgFromSDKProxy", native);
    Engine::Step();
    EXPECT_TRUE(Logged(R"("token":"***")"));
    EXPECT_TRUE(Logged(R"("pword" : "***")"));
    EXPECT_TRUE(Logged(R"("uid":"42")"));
    // Covers the lines logged so far, the warning for the unheard login among them.
    for (const std::string& line : lines) {
        EXPECT_THAT(line, Not(HasSubstr("SECRET")));
    }

    std::vector<std::string> heard;
    SDKProxyManager::onMsgFromSDKProxy.Add([&](std::string message) { heard.push_back(message); });
    SDKProxyManager::Receive("doLogin", login);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_THAT(heard[0], HasSubstr(R"("token":"tok-SECRET")"));
    // The backslash and the quote are each escaped in JSON, so the value's two characters become
    // four. Masking touches the logged copy, not the delivered one.
    EXPECT_THAT(heard[0], HasSubstr(R"("pword":"pw\\\"SECRET")"));
}

TEST_F(SdkTest, EveryFieldOfARecordIsWrittenInOrder) {
    SDKProxyManager::Initialize();
    SDKInitEventData data;
    data.is_use_https = "1";
    data.isMainLand = "0";
    data.rw_permission = "1";
    SDKProxyManager::Send("doInit", data);
    // `Initialize` has already recorded two calls, so the message is the last entry.
    std::string sent = standalone->calls.back();
    // Three fields were set, yet all are written, unset ones as "", in a fixed order that this
    // string pins down.
    EXPECT_EQ(sent, R"(Send {"eventName":"doInit","eventData":{"is_use_https":"1",)"
                    R"("is_in_sh_state":"","is_use_sh_url":"","isMainLand":"0","is_preStatus":"",)"
                    R"("is_showInitView":"","twitter_redirect_url":"","FBPermissions":"",)"
                    R"("customer_email":"","open_third_login":"","clientConfig":"",)"
                    R"("zq_sdk_type":"","rw_permission":"1"}})");
}

TEST_F(SdkTest, DestroyingTheBridgeObjectDropsTheSubscribersButKeepsTheProxy) {
    SDKProxyManager::Initialize();
    int heard = 0;
    SDKProxyManager::onMsgFromSDKProxy.Add([&](std::string) { ++heard; });
    Object::Destroy(SDKProxyManager::go());
    // The frame lets the destruction take effect before `go()` is checked.
    Engine::Step();
    EXPECT_EQ(SDKProxyManager::go(), nullptr);
    SDKProxyManager::Receive("doInit", SDKCommonResult{});
    EXPECT_EQ(heard, 0);
    // The answer still comes from `EchoProxy`: the proxy's life is not tied to the scene object's.
    EXPECT_EQ(SDKProxyManager::Get("k"), "value of k");
    // Unlike a repeated call while the object exists, this one has work to do.
    SDKProxyManager::Initialize(); // A new object and a new proxy.
    EXPECT_NE(SDKProxyManager::go(), nullptr);
}

TEST_F(SdkTest, ScriptsSubscribeSendAndSet) {
    SDKProxyManager::Initialize();
    LuaState lua;
    lua.Create();
    // `heard`, `handler` and `setKey` are Lua globals so that the later `Run` calls can read them.
    // `handler` is named because `Remove` must be given the same function value that `Add` got.
    lua.Run(R"(
        heard = {}
        handler = function(message) heard[#heard + 1] = message end
        SDKProxyManager.onMsgFromSDKProxy:Add(handler)
        SDKProxyManager.onProxySetDelegate = function(key, value) setKey = key .. "=" .. value end
        SDKProxyManager.Set("ServerID", "7")
        SDKProxyManager.Send('{"eventName":"doInit","eventData":{}}')
        SDKProxyManager.onMsgFromSDKProxy:Remove(handler)
        SDKProxyManager.Send('{"eventName":"doInit","eventData":{}}')
    )",
            "test");
    // Two sends, but the second follows `Remove`, so one message was heard.
    EXPECT_EQ(lua.Run("return #heard", "test").at(0).ToString(), "1");
    EXPECT_EQ(lua.Run("return setKey", "test").at(0).ToString(), "ServerID=7");
    EXPECT_EQ(lua.Run("return SDKProxyManager.Get('x')", "test").at(0).ToString(), "value of x");
    EXPECT_EQ(lua.Run("return SDKProxyManager.go.name", "test").at(0).ToString(),
              "SDKProxyManager");
    // The delegate refers to a Lua function, so it is dropped before the state that owns the
    // function closes.
    SDKProxyManager::onProxySetDelegate = nullptr;
    lua.Close();
}

} // namespace
} // namespace Vantor::SdkTests
