/*
 * Registers the pool classes with the reflection registry, once however often it is called, after
 * the scene types.
 */
#include "engine/pool/PoolTypes.h"

#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/SceneTypes.h"

namespace Vantor {

void RegisterPoolTypes() {
    if (!FirstRegistration(&RegisterPoolTypes)) {
        return;
    }
    RegisterSceneTypes();
    auto& registry = Registry::Instance();
    registry.Register<PrefabPool>();
    registry.Register<SpawnPool>();
    registry.Register<PoolManager>();
    // Closes the batch, so further `Register` calls go above it.
    registry.Finish();
}

} // namespace Vantor
