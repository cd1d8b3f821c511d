#include "services/sdk/ServicesSdkTypes.h"

#include "engine/reflect/Registry.h"
#include "services/qr/ServicesQrTypes.h"
#include "services/sdk/SimpleSDK.h"
#include "services/sdk/SimpleSDKObject.h"
#include "shell/sdk/ShellSdkTypes.h"

namespace Vantor {

void RegisterServicesSdkTypes() {
    RegisterShellSdkTypes();
    RegisterServicesQrTypes();
    auto& registry = Registry::Instance();
    registry.Register<PCUseSDKType>();
    registry.Register<SDKParam>();
    registry.Register<SimpleSDK>();
    registry.Register<SimpleSDKConfig>();
    registry.Register<CollectReportUrlContants>();
    registry.Register<SimpleSDKObject>();
    registry.Register<StandaloneSDKManager>();
    registry.Finish();
}

} // namespace Vantor
