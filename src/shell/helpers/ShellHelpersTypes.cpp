#include "shell/helpers/ShellHelpersTypes.h"

#include "engine/reflect/Registry.h"
#include "shell/core/ShellCoreTypes.h"
#include "shell/helpers/StringExt.h"

namespace Vantor {

void RegisterShellHelpersTypes() {
    RegisterShellCoreTypes();
    auto& registry = Registry::Instance();
    registry.Register<StringExt>();
    registry.Finish();
}

} // namespace Vantor
