#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/reflect/Callback.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/Handle.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/JsonValue.h"
#include "engine/reflect/ValueType.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "shell/sdk/ISDKProxy.h"

namespace Vantor {

/// One event or answer as the bridge carries it: its name and its data record, written as
/// `{"eventName": ..., "eventData": ...}`.
struct ProxyEventObject {
    std::string eventName;
    JsonValue eventData;

    /// Compact JSON, members in this order.
    std::string ToJson() const;
};

/// The one doorway between the system and the platform SDK: accounts, payment, splash,
/// permissions and analytics forwarding. Outgoing events are JSON objects `{eventName,
/// eventData}`; values are got and set as text by key; the SDK's answers come back as JSON texts,
/// which the bridge hands to every subscriber of `onMsgFromSDKProxy`.
///
/// All state is static. The component sits on the kept scene object "SDKProxyManager", to which
/// the native layer addresses its answers (`OnMsgFromSDKProxy`). Behind it is one proxy: the
/// native SDK's, or, when the phone has none, the standalone SDK that the layer above installs
/// with `SetStandaloneProxyLoader`.
class SDKProxyManager final : public Component {
public:
    static void Describe(TypeBuilder<SDKProxyManager>& type);

    /// Makes the standalone proxy; it raises when its settings cannot be loaded.
    using ProxyLoader = std::function<Ref<Object>()>;

    /// Makes the bridge object, then the native proxy active, or the standalone one when the
    /// native proxy cannot serve, and tells the proxy the application version. Does nothing
    /// while the bridge object exists.
    static void Initialize();
    /// Destroys the bridge object, drops the subscribers, and closes and drops the proxy.
    static void Deinitialize();

    /// Passes a ready JSON text to the proxy.
    static void Send(std::string_view strJson);
    /// Writes `{eventName, eventData}` and passes it to the proxy.
    template <class T>
    static void Send(std::string_view eventName, const T& eventData) {
        SendTree(eventName, Json::ToTree(&eventData, ValueTypeOf<T>()));
    }
    static void SendTree(std::string_view eventName, JsonValue eventData);
    /// Writes `{eventName, eventData}` and delivers it at once, as if the SDK had sent it.
    template <class T>
    static void Receive(std::string_view eventName, const T& eventData) {
        ReceiveTree(eventName, Json::ToTree(&eventData, ValueTypeOf<T>()));
    }
    static void ReceiveTree(std::string_view eventName, JsonValue eventData);

    static std::string Get(std::string_view key);
    static std::string GetWithParam(std::string_view key, std::string_view param);
    /// The proxy's `Set`, then `onProxySetDelegate`.
    static void Set(std::string_view key, std::string_view value);
    static void FinalizeHandler();

    /// The bridge's scene object; null before `Initialize`.
    static GameObject* go();
    /// The active proxy; null before `Initialize`.
    static ISDKProxy* Proxy() noexcept { return m_SDKProxy; }

    /// The message as the log shows it: the values of the credentials (`token`, `pword`) masked.
    static std::string MaskCredentials(std::string_view message);

    static void SetStandaloneProxyLoader(ProxyLoader loader);

    /// Every SDK message, as JSON text, in subscription order.
    static Event<void(std::string)> onMsgFromSDKProxy;
    /// Called after every `Set`, with its key and value.
    static Callback<void(std::string, std::string)> onProxySetDelegate;

    /// An answer of the native layer.
    void OnMsgFromSDKProxy(std::string_view strMsg);

private:
    void OnDestroy() override;
    static void Deliver(const std::string& message, std::string_view warningText);
    static ISDKProxy& RequireProxy();

    static Handle<GameObject> m_GameObject;
    static Ref<Object> m_ProxyObject;
    static ISDKProxy* m_SDKProxy;
};

} // namespace Vantor
