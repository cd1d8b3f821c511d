/*
 * Enters the configuration types into the reflection registry, after the core, network and asset
 * types. One function does it all, and repeated calls have no further effect.
 */
#include "shell/config/ShellConfigTypes.h"

#include "engine/asset/AssetTypes.h"
#include "engine/net/NetTypes.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "shell/config/AgeConfig.h"
#include "shell/config/AppConfig.h"
#include "shell/config/AppConfigManager.h"
#include "shell/config/AppRepair.h"
#include "shell/config/ClientConfig.h"
#include "shell/config/ConfigServices.h"
#include "shell/config/Delay.h"
#include "shell/config/IClientConfigListener.h"
#include "shell/config/ProxyEvent.h"
#include "shell/config/StartupContants.h"
#include "shell/config/SysModalLogic.h"
#include "shell/config/WebRequestComponent.h"
#include "shell/core/ShellCoreTypes.h"

namespace Vantor {

void RegisterShellConfigTypes() {
    // The function's own address identifies this group, so several callers may each ask for it and
    // only the first gets past this line.
    if (!FirstRegistration(&RegisterShellConfigTypes)) {
        return;
    }
    RegisterShellCoreTypes();
    RegisterNetTypes();
    RegisterAssetTypes();
    auto& registry = Registry::Instance();
    // SdkEventCore is not registered; its constants are reached through these two tables.
    registry.Register<ProxyEvent>();
    registry.Register<SDKProxyEvent>();
    registry.Register<ClientConfig>();
    registry.Register<WebRequestComponent>();
    registry.Register<AppConfig>();
    registry.Register<ResNotifyMode>();
    registry.Register<ResNotifyType>();
    registry.Register<CGType>();
    registry.Register<WriteData>();
    registry.Register<IClientConfigListener>();
    registry.Register<AgeConfig>();
    registry.Register<AppConfigManager>();
    registry.Register<SysModalLogic>();
    // Registered ahead of Delay, whose `delayVariables` field holds a list of this type.
    registry.Register<DelayVariable>();
    registry.Register<Delay>();
    registry.Register<AppRepair>();
    registry.Register<AppRepair::RepairType>();
    registry.Register<ExceptionErrorCodes>();
    registry.Register<StartupContants>();
    // Closes the group, so a new type's Register call belongs above this line.
    registry.Finish();
}

} // namespace Vantor
