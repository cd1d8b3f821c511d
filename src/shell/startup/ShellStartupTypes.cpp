#include "shell/startup/ShellStartupTypes.h"

#include "content/lua/ContentLuaTypes.h"
#include "engine/reflect/Registry.h"
#include "shell/config/ShellConfigTypes.h"
#include "shell/startup/QEBStartup.h"

namespace Vantor {

void RegisterShellStartupTypes() {
    RegisterShellConfigTypes();
    RegisterContentLuaTypes();
    auto& registry = Registry::Instance();
    registry.Register<DefaultStartup>();
    registry.Register<QEBStartup>();
    registry.Register<StartupLoader>();
    registry.Register<PrivacyAgreementPanel>();
    registry.Finish();
}

} // namespace Vantor
