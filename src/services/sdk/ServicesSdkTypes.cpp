/*
 * Makes the SDK's types known to the shared registry: the shell and UI registrations run first,
 * then the SDK's own enums, data records and components are added, and Finish ends the batch.
 * Callers need not track whether it has run, because a repeated call returns at once.
 */
#include "services/sdk/ServicesSdkTypes.h"

#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "services/sdk/QrCodeMobileAppInfo.h"
#include "services/sdk/ReconnectData.h"
#include "services/sdk/SDKReplies.h"
#include "services/sdk/SimpleAppUpdateUI.h"
#include "services/sdk/SimpleCollectReport.h"
#include "services/sdk/SimpleLoginPanel.h"
#include "services/sdk/SimpleSDK.h"
#include "services/sdk/SimpleSDKObject.h"
#include "shell/analytics/ShellAnalyticsTypes.h"
#include "shell/sdk/ShellSdkTypes.h"
#include "ui/UITypes.h"

namespace Vantor {

void RegisterServicesSdkTypes() {
    // The function's own address is the key, so a second call returns here before it can register
    // the same types twice.
    if (!FirstRegistration(&RegisterServicesSdkTypes)) {
        return;
    }
    RegisterShellSdkTypes();
    RegisterShellAnalyticsTypes();
    RegisterUITypes();
    auto& registry = Registry::Instance();
    registry.Register<PCUseSDKType>();
    registry.Register<SDKParam>();
    registry.Register<SimpleSDK>();
    registry.Register<SimpleSDKConfig>();
    registry.Register<CollectReportUrlContants>();
    registry.Register<SimpleCollectionType>();
    registry.Register<SimpleCollectReport>();
    registry.Register<ReconnectData::SDKLoginObject>();
    registry.Register<ReconnectData::SDKLoginResultObject>();
    registry.Register<ReconnectData>();
    registry.Register<FPSDisplay>();
    registry.Register<ADBanner>();
    registry.Register<SimpleSDKObject>();
    registry.Register<StandaloneSDKManager>();
    registry.Register<AreaInfo>();
    registry.Register<AreaData>();
    registry.Register<PayOrderInfo>();
    registry.Register<QrCodeMobileAppInfo>();
    registry.Register<ShowStyle>();
    registry.Register<ShowResult>();
    registry.Register<SimpleAppUpdateUI>();
    registry.Register<SimpleLoginPanel>();
    // Comes after the last Register call; a new type belongs above it.
    registry.Finish();
}

} // namespace Vantor
