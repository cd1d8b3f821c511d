#include "services/sdk/ServicesSdkTypes.h"

#include "engine/reflect/Registry.h"
#include "services/sdk/QrCodeMobileAppInfo.h"
#include "services/sdk/ReconnectData.h"
#include "services/sdk/SimpleCollectReport.h"
#include "services/sdk/SimpleSDK.h"
#include "services/sdk/SimpleSDKObject.h"
#include "shell/analytics/ShellAnalyticsTypes.h"
#include "shell/sdk/ShellSdkTypes.h"

namespace Vantor {

void RegisterServicesSdkTypes() {
    RegisterShellSdkTypes();
    RegisterShellAnalyticsTypes();
    auto& registry = Registry::Instance();
    registry.Register<PCUseSDKType>();
    registry.Register<SDKParam>();
    registry.Register<SimpleSDK>();
    registry.Register<SimpleSDKConfig>();
    registry.Register<CollectReportUrlContants>();
    registry.Register<QrCodeMobileAppInfo>();
    registry.Register<SimpleCollectionType>();
    registry.Register<SimpleCollectReport>();
    registry.Register<ReconnectData::SDKLoginObject>();
    registry.Register<ReconnectData::SDKLoginResultObject>();
    registry.Register<ReconnectData>();
    registry.Register<FPSDisplay>();
    registry.Register<ADBanner>();
    registry.Register<SimpleSDKObject>();
    registry.Register<StandaloneSDKManager>();
    registry.Finish();
}

} // namespace Vantor
