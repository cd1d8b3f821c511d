/*
 * Registers the error log dialog's state type, then the dialog itself, after the core, OS, net and
 * overlay types have been registered. A call that `FirstRegistration` turns down returns before it
 * touches the registry.
 */
#include "shell/console/ShellConsoleTypes.h"

#include "engine/net/NetTypes.h"
#include "engine/os/OsTypes.h"
#include "engine/overlay/OverlayTypes.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "shell/console/ErrorLogDialog.h"
#include "shell/core/ShellCoreTypes.h"

namespace Vantor {

void RegisterShellConsoleTypes() {
    if (!FirstRegistration(&RegisterShellConsoleTypes)) {
        return;
    }
    RegisterShellCoreTypes();
    RegisterOsTypes();
    RegisterNetTypes();
    RegisterOverlayTypes();
    auto& registry = Registry::Instance();
    registry.Register<ErrorLogDialog::DialogState>();
    registry.Register<ErrorLogDialog>();
    registry.Finish();
}

} // namespace Vantor
