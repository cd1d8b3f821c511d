/*
 * Enters the Lua host's types in the reflection registry. The registration functions of the
 * modules listed first run before the registry is touched here, then this module's own types
 * follow and Finish closes the sequence.
 */
#include "content/lua/ContentLuaTypes.h"

#include "content/lua/BundleManager.h"
#include "content/lua/LuaBehaviour.h"
#include "content/lua/LuaManager.h"
#include "content/lua/LuaUtil.h"
#include "content/lua/QuickTestFolder.h"
#include "content/resources/ResourceTypes.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/asset/AssetTypes.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "engine/tween/TweenTypes.h"
#include "shell/config/ShellConfigTypes.h"

namespace Vantor {

void RegisterContentLuaTypes() {
    // The function's own address is the key of this check; when it yields false, neither the other
    // modules nor the registry are called again.
    if (!FirstRegistration(&RegisterContentLuaTypes)) {
        return;
    }
    RegisterShellConfigTypes();
    RegisterResourceTypes();
    RegisterAssetTypes();
    RegisterGfxTypes();
    RegisterPhysicsTypes();
    RegisterTweenTypes();
    RegisterAnimationTypes();
    auto& registry = Registry::Instance();
    registry.Register<LuaManager>();
    registry.Register<Variable>();
    registry.Register<LuaBehaviour>();
    // Comes after LuaBehaviour, which its description names as its base; keep a base ahead of the
    // types built on it.
    registry.Register<LuaExtendBehaviour>();
    registry.Register<LuaUtil>();
    registry.Register<LuaExtension>();
    registry.Register<GameLuaExtension>();
    registry.Register<BindDataToLua>();
    registry.Register<QuickTestFolder>();
    registry.Register<BundleManager>();
    registry.Register<LuaConfigManager>();
    registry.Finish();
}

} // namespace Vantor
