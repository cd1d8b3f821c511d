/*
 * Puts the SDK records, the Android proxy and the proxy manager into the shared type registry,
 * after the configuration and OS types they are layered on.
 */
#include "shell/sdk/ShellSdkTypes.h"

#include "engine/os/OsTypes.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "shell/config/ShellConfigTypes.h"
#include "shell/sdk/AndroidSDKProxy.h"
#include "shell/sdk/SDKProxyManager.h"
#include "shell/sdk/SDKRecords.h"

namespace Vantor {

void RegisterShellSdkTypes() {
    // A repeated call returns here, so any library that needs these types may call the function
    // without registering them twice.
    if (!FirstRegistration(&RegisterShellSdkTypes)) {
        return;
    }
    // The lower libraries guard themselves in their own registration functions; they come first so
    // that their types exist before the ones below.
    RegisterShellConfigTypes();
    RegisterOsTypes();
    auto& registry = Registry::Instance();
    registry.Register<EmptyEventData>();
    registry.Register<SDKSetLanguageEventData>();
    registry.Register<SDKSetPositionEventData>();
    registry.Register<SDKInitEventData>();
    registry.Register<AppsFlyerEventData>();
    // Each nested obj record is registered just before the result record that has it as a field.
    registry.Register<SDKCommonResultObj>();
    registry.Register<SDKCommonResult>();
    registry.Register<SDKLoginObject>();
    registry.Register<SDKLoginResultObject>();
    registry.Register<SDKMobileObject>();
    registry.Register<SDKMobileResultObject>();
    registry.Register<AssistantLoginObj>();
    registry.Register<AssistantLoginResultObj>();
    registry.Register<PrivacyObject>();
    registry.Register<PrivacyResultObject>();
    registry.Register<AndroidSDKProxy>();
    registry.Register<SDKProxyManager>();
    // Called once, after the last type of this group.
    registry.Finish();
}

} // namespace Vantor
