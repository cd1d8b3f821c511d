#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/reflect/JsonValue.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/DataAsset.h"
#include "shell/sdk/ISDKProxy.h"

namespace Vantor {

/// The kind of client, stored by name. `PC` is a local test client whose init and login succeed
/// at once; `Android` and `IOS` use the account services with their parameter sets; `QKPC` is the
/// desktop client that logs in and pays by QR code with a phone.
enum class PCUseSDKType : int32_t { PC = 0, Android = 1, IOS = 2, QKPC = 3 };
void Describe(TypeBuilder<PCUseSDKType>& type);
std::string_view NameOf(PCUseSDKType kind);

/// One parameter set of the account services.
struct SDKParam {
    static void Describe(TypeBuilder<SDKParam>& type);

    std::string channelCode; ///< Also the `platformid` of account requests.
    std::string appID;
    std::string appKey;
    std::string platformFlag; ///< Path segment of the client configuration address.
    std::string ADCode;
    std::string patchPath; ///< Answered for "PatchPath".

    bool operator==(const SDKParam&) const = default;
};

/// The standalone SDK: one settings record, set by the designers for each build, that is also
/// the proxy behind the SDK bridge on a machine without the native SDK. It answers the same
/// queries, takes the same events and raises the same results as the native SDK, so that the
/// start-up and the scripts run unchanged. Results that it raises reach the bridge's subscribers
/// before `Send` returns.
class SimpleSDK final : public Object, public ISDKProxy {
public:
    static void Describe(TypeBuilder<SimpleSDK>& type);

    std::string ProductCode;
    int ProductId = 0;
    SDKParam paramAndroid; ///< Also the source of "PatchPath".
    SDKParam paramIOS;
    SDKParam paramPC; ///< The `PC` and `QKPC` kinds.
    PCUseSDKType PCUseParamType = PCUseSDKType::PC;
    std::vector<std::string> domainlist;
    std::string SDKChannelCode;
    /// The service's sign keys; their values come from the service operator.
    std::string Key;
    std::string VQKey;
    std::string VQDomain;
    std::string QrCodeDomain = "https://127.0.0.1:8443";
    std::string QrCodeKey;
    std::string QrCodeEncryptionKey;
    int QrCodeCheckInterval = 5;
    std::string QrCodePlatformID = "7409";
    /// Beacon addresses: plain HTTP, as the collector speaks.
    std::string collectBaseUrl = "https://127.0.0.1:8080/_pb.gif";
    std::string collectSDKUrl = "https://127.0.0.1:8080/_pe.gif";
    std::string collectGameUrl = "https://127.0.0.1:8080/_pg.gif";
    /// Every value set through `Set`, answered first by `Get`.
    OrderedMap<std::string, std::string> sdkParams;

    bool InitializeHandler() override;
    void FinalizeHandler() override;
    std::string Get(std::string_view key) override;
    std::string GetWithParam(std::string_view key, std::string_view param) override;
    void Set(std::string_view key, std::string_view value) override;
    void Send(std::string_view json) override;

    /// Posts the game's own collect report, with the phone's SDK parameters, to the address
    /// that the report names.
    static void ReportGameCollect(const JsonValue& data);

    /// The native SDK's dialogs; the standalone SDK has none.
    void ShowLoginDialog() {}
    void DisableLoginDialog() {}

    /// The device language as the SDK names it ("zh-Hans", "en-US"); empty when unknown.
    static std::string GetDeviceLanguage();
    /// The same for a POSIX locale name such as "ko_KR.UTF-8".
    static std::string DeviceLanguageOf(std::string_view posixLocale);

private:
    std::string AnswerOf(std::string_view key);
    std::string PatchPath() const;
};

/// The built-in data asset "simplesdk": the settings records of a build and the active one.
class SimpleSDKConfig final : public DataAsset {
public:
    static void Describe(TypeBuilder<SimpleSDKConfig>& type);

    static constexpr std::string_view ASSET_NAME = "simplesdk";

    int ActiveConfigIndex = 0;
    std::vector<Ref<SimpleSDK>> Configs;

    /// A copy of the active record of the built-in asset; raises when there is no asset or the
    /// index lies outside the list.
    static Ref<SimpleSDK> Load();
    /// Makes the SDK bridge take the active record when the phone has no native SDK.
    static void InstallAsStandalone();
};

} // namespace Vantor
