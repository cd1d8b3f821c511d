/*
 * Puts AutoplayCensus and Autoplay into the shared type registry, after the content Lua and canvas
 * types, and returns early when this same registration has already been made.
 */
#include "shell/autoplay/ShellAutoplayTypes.h"

#include "content/lua/ContentLuaTypes.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "shell/autoplay/Autoplay.h"

namespace Vantor {

void RegisterShellAutoplayTypes() {
    if (!FirstRegistration(&RegisterShellAutoplayTypes)) {
        return;
    }
    RegisterContentLuaTypes();
    RegisterCanvasTypes();
    auto& registry = Registry::Instance();
    registry.Register<AutoplayCensus>();
    registry.Register<Autoplay>();
    registry.Finish();
}

} // namespace Vantor
