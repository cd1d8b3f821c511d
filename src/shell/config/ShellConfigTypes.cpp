#include "shell/config/ShellConfigTypes.h"

#include "engine/net/NetTypes.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "shell/config/ClientConfig.h"
#include "shell/config/ProxyEvent.h"
#include "shell/config/WebRequestComponent.h"
#include "shell/core/ShellCoreTypes.h"

namespace Vantor {

void RegisterShellConfigTypes() {
    RegisterShellCoreTypes();
    RegisterNetTypes();
    auto& registry = Registry::Instance();
    registry.Register<ProxyEvent>();
    registry.Register<SDKProxyEvent>();
    registry.Register<ClientConfig>();
    registry.Register<WebRequestComponent>();
    registry.Finish();
}

} // namespace Vantor
