#include "shell/text/ShellTextTypes.h"

#include "content/resources/ResourceTypes.h"
#include "engine/reflect/Registry.h"
#include "shell/text/Strings.h"

namespace Vantor {

void RegisterShellTextTypes() {
    RegisterResourceTypes();
    auto& registry = Registry::Instance();
    registry.Register<Strings>();
    registry.Finish();
}

} // namespace Vantor
