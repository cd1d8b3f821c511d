/*
 * Puts the remote content types into the registry, after those of the libraries they build on, and
 * hands the texture manager's static state to `ClassState`.
 */
#include "content/remote/RemoteTypes.h"

#include "content/remote/ActivityManager.h"
#include "content/remote/BulletinManager.h"
#include "content/remote/IServerlistListener.h"
#include "content/remote/RemoteTexture2DManager.h"
#include "content/remote/ServerlistManager.h"
#include "content/remote/WebRequestController.h"
#include "engine/core/ClassState.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "shell/config/ShellConfigTypes.h"

namespace Vantor {

void RegisterRemoteTypes() {
    // Lets the body run once, so several libraries may call this function without registering a
    // type twice.
    if (!FirstRegistration(&RegisterRemoteTypes)) {
        return;
    }
    RegisterShellConfigTypes();
    RegisterGfxTypes();
    auto& registry = Registry::Instance();
    registry.Register<IServerlistListener>();
    registry.Register<ServerlistManager>();
    registry.Register<BulletinManager>();
    registry.Register<ActivityManager>();
    registry.Register<RemoteTexture2DManager>();
    registry.Register<DovuDurizuvizu::WebRequestController>();
    registry.Finish();
    // These three statics belong together: the entries in `sCache` hold the textures that
    // downloads run by `instance` put there.
    ClassState::Keep(RemoteTexture2DManager::instance);
    ClassState::Keep(RemoteTexture2DManager::sCache);
    ClassState::Keep(RemoteTexture2DManager::sTempReqs);
}

} // namespace Vantor
