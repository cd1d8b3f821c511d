#pragma once

#include "engine/reflect/Object.h"
#include "engine/reflect/Registry.h"
#include "shell/sdk/ISDKProxy.h"

namespace Vantor {

/// The proxy of the phone's native SDK, reached through the native bridge. Its answers arrive as
/// messages to the scene object "SDKProxyManager".
class AndroidSDKProxy final : public Object, public ISDKProxy {
public:
    static void Describe(TypeBuilder<AndroidSDKProxy>& type);

    static constexpr std::string_view ACTIVITY_CLASS = "com.vantor.core.MainActivity";
    static constexpr std::string_view BRIDGE_CLASS = "com.ZQ.framework.SDKProxyManager";

    /// False when the phone has no native SDK, or its bridge is not ready.
    bool InitializeHandler() override;
    void FinalizeHandler() override;
    std::string Get(std::string_view key) override;
    std::string GetWithParam(std::string_view key, std::string_view param) override;
    void Set(std::string_view key, std::string_view value) override;
    void Send(std::string_view strJson) override;
};

} // namespace Vantor
