/*
 * Joins the system to one active SDK proxy through static state, with a scene object that exists
 * to receive the native layer's answers. Outgoing calls pass through RequireProxy, which throws
 * until Initialize has chosen a proxy. Incoming texts, whether sent by the native layer or made
 * locally by ReceiveTree, meet in Deliver, which hands them to the subscribers or logs a masked
 * warning when there are none.
 */
#include "shell/sdk/SDKProxyManager.h"

#include <utility>

#include "engine/core/Error.h"
#include "engine/core/ServiceSlot.h"
#include "engine/os/Application.h"
#include "engine/os/Regex.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "shell/core/DontDestroyOnLoadRoot.h"
#include "shell/core/Logger.h"
#include "shell/sdk/AndroidSDKProxy.h"

namespace Vantor {
namespace {

ServiceSlot<SDKProxyManager::ProxyLoader> standaloneLoader("SDKProxyManager.standaloneProxyLoader");

std::string WriteEventObject(std::string_view eventName, JsonValue eventData) {
    return ProxyEventObject{std::string(eventName), std::move(eventData)}.ToJson();
}

} // namespace

std::string ProxyEventObject::ToJson() const {
    JsonValue message = JsonValue::Object();
    message.Set("eventName", JsonValue(eventName));
    // The record is left unchanged, so the same event can be written again.
    message.Set("eventData", eventData);
    return message.Write();
}

Handle<GameObject> SDKProxyManager::m_GameObject;
// This reference owns the proxy, while m_SDKProxy is a plain pointer to the same object's
// interface. The two must change together, or the pointer outlives what it points to.
Ref<Object> SDKProxyManager::m_ProxyObject;
ISDKProxy* SDKProxyManager::m_SDKProxy = nullptr;
Event<void(std::string)> SDKProxyManager::onMsgFromSDKProxy;
Callback<void(std::string, std::string)> SDKProxyManager::onProxySetDelegate;

void SDKProxyManager::Describe(TypeBuilder<SDKProxyManager>& type) {
    using M = SDKProxyManager;
    type.Base<Component>()
        .Method("Initialize", &M::Initialize, Script)
        .Method("Deinitialize", &M::Deinitialize, Script)
        .Method("FinalizeHandler", &M::FinalizeHandler, Script)
        .Method("Get", &M::Get, Script)
        .Method("Send", static_cast<void (*)(std::string_view)>(&M::Send), Script)
        .Method("Set", &M::Set, Script)
        .Method("MaskCredentials", &M::MaskCredentials, Script)
        .Property("go", &M::go, Script)
        .Field("onMsgFromSDKProxy", &M::onMsgFromSDKProxy, Script)
        .Field("onProxySetDelegate", &M::onProxySetDelegate, Script)
        .Method("OnMsgFromSDKProxy", &M::OnMsgFromSDKProxy, Script);
}

void SDKProxyManager::Initialize() {
    if (m_GameObject) {
        return;
    }
    Ref<GameObject> object = GameObject::Create("SDKProxyManager");
    object->AddComponent<SDKProxyManager>();
    DontDestroyOnLoadRoot::Add(object.Get());
    m_GameObject = object.Get();

    Ref<AndroidSDKProxy> android = MakeRef<AndroidSDKProxy>();
    m_ProxyObject = android;
    m_SDKProxy = android.Get();
    if (!android->InitializeHandler()) {
        const ProxyLoader& loader = standaloneLoader.get();
        if (!loader) {
            throw InvalidOperationError("[SDKProxyManager] no native SDK and no standalone SDK");
        }
        Ref<Object> standalone = loader();
        // Object and ISDKProxy are unrelated bases, so only a dynamic cast can cross from one to
        // the other. A loader that returns null and one that returns some other object both end in
        // the error below.
        auto* proxy = standalone ? dynamic_cast<ISDKProxy*>(standalone.Get()) : nullptr;
        if (!proxy) {
            throw InvalidOperationError("[SDKProxyManager] the standalone SDK is not a proxy");
        }
        // Moving the reference moves ownership and not the object, so the interface pointer taken
        // above stays valid.
        m_ProxyObject = std::move(standalone);
        m_SDKProxy = proxy;
        m_SDKProxy->InitializeHandler();
    }
    // This goes straight to the proxy and not through the static Set, so onProxySetDelegate does
    // not hear of it.
    m_SDKProxy->Set("engineGameVersion", Application::version());
}

void SDKProxyManager::Deinitialize() {
    if (GameObject* object = m_GameObject.TryGet()) {
        Object::Destroy(object);
    }
    m_GameObject = nullptr;
    // Subscribers go before the proxy is closed, so a message raised during closing reaches none
    // of them.
    onMsgFromSDKProxy.Clear();
    if (m_SDKProxy) {
        m_SDKProxy->FinalizeHandler();
    }
    // The plain pointer is cleared before the owning reference lets the object go.
    m_SDKProxy = nullptr;
    m_ProxyObject = nullptr;
}

ISDKProxy& SDKProxyManager::RequireProxy() {
    if (!m_SDKProxy) {
        throw InvalidOperationError("[SDKProxyManager] not initialised: there is no SDK proxy");
    }
    return *m_SDKProxy;
}

void SDKProxyManager::Send(std::string_view strJson) {
    RequireProxy().Send(strJson);
}

void SDKProxyManager::SendTree(std::string_view eventName, JsonValue eventData) {
    RequireProxy().Send(WriteEventObject(eventName, std::move(eventData)));
}

void SDKProxyManager::ReceiveTree(std::string_view eventName, JsonValue eventData) {
    // Subscribers get the whole JSON, but the warning for a missing subscriber carries just the
    // event name, which keeps the data out of the log.
    Deliver(WriteEventObject(eventName, std::move(eventData)), eventName);
}

std::string SDKProxyManager::Get(std::string_view key) {
    return RequireProxy().Get(key);
}

std::string SDKProxyManager::GetWithParam(std::string_view key, std::string_view param) {
    return RequireProxy().GetWithParam(key, param);
}

void SDKProxyManager::Set(std::string_view key, std::string_view value) {
    // With no proxy this throws first, so the delegate is not told of a value that was not set.
    RequireProxy().Set(key, value);
    if (onProxySetDelegate) {
        onProxySetDelegate(std::string(key), std::string(value));
    }
}

void SDKProxyManager::FinalizeHandler() {
    RequireProxy().FinalizeHandler();
}

GameObject* SDKProxyManager::go() {
    return m_GameObject.TryGet();
}

std::string SDKProxyManager::MaskCredentials(std::string_view message) {
    // A JSON string member named token or pword, escapes included.
    static const Regex credential(R"re(("(?:token|pword)"\s*:\s*)"(?:[^"\\]|\\.)*")re");
    // Group 1 holds the member's name, colon and spacing, which are put back; the quoted value is
    // replaced. For example, {"token":"a\"b","uid":"7"} becomes {"token":"***","uid":"7"}: the
    // pattern takes a backslash with the character after it, so the escaped quote does not end the
    // value early.
    return credential.Replace(
        message, [](const RegexMatch& match) { return match.Group(1).value + "\"***\""; });
}

void SDKProxyManager::SetStandaloneProxyLoader(ProxyLoader loader) {
    standaloneLoader.Install(std::move(loader));
}

void SDKProxyManager::OnMsgFromSDKProxy(std::string_view strMsg) {
    std::string message(strMsg);
    Deliver(message, message);
}

void SDKProxyManager::Deliver(const std::string& message, std::string_view warningText) {
    if (onMsgFromSDKProxy.Empty()) {
        // Credentials never reach the log; the subscribers get the whole text.
        ZQ_LOG_WARNING_CALL(Logger::LogWarningFormat("onMsgFromSDKProxy is null! {0}",
                                                     MaskCredentials(warningText)));
        return;
    }
    onMsgFromSDKProxy(message);
}

void SDKProxyManager::OnDestroy() {
    // The event is static and would otherwise keep its subscribers after the scene object is gone.
    onMsgFromSDKProxy.Clear();
}

} // namespace Vantor
