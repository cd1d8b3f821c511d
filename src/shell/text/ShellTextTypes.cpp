/*
 * Registers the string table after the resource types it depends on, and does nothing when called
 * again.
 */
#include "shell/text/ShellTextTypes.h"

#include "content/resources/ResourceTypes.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "shell/text/Strings.h"

namespace Vantor {

void RegisterShellTextTypes() {
    if (!FirstRegistration(&RegisterShellTextTypes)) {
        return;
    }
    RegisterResourceTypes();
    auto& registry = Registry::Instance();
    registry.Register<Strings>();
    registry.Finish();
}

} // namespace Vantor
