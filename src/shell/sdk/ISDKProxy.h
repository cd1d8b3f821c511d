#pragma once

#include <string>
#include <string_view>

namespace Vantor {

/// What stands behind the SDK bridge: the native SDK of the phone, or the standalone SDK of a
/// machine without one. Traffic is text: values are got and set by key, events go out as JSON
/// `{eventName, eventData}`, and answers come back through `SDKProxyManager`.
class ISDKProxy {
public:
    virtual ~ISDKProxy() = default;

    /// Prepares the proxy; false means that it cannot serve.
    virtual bool InitializeHandler() = 0;
    virtual void FinalizeHandler() = 0;
    virtual std::string Get(std::string_view key) = 0;
    virtual std::string GetWithParam(std::string_view key, std::string_view param) = 0;
    virtual void Set(std::string_view key, std::string_view value) = 0;
    virtual void Send(std::string_view strJson) = 0;
};

} // namespace Vantor
