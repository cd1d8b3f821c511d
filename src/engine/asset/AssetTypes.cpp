/*
 * Makes the asset classes known to the reflection registry, adds the built-in importers and sets
 * up what happens to loaded assets at quit. The network types are registered first, and a repeated
 * call returns early.
 */
#include "engine/asset/AssetTypes.h"

#include "engine/asset/AssetBundle.h"
#include "engine/asset/AssetBundleManifest.h"
#include "engine/asset/AssetImporters.h"
#include "engine/asset/BundleDownload.h"
#include "engine/asset/Caching.h"
#include "engine/asset/Hash128.h"
#include "engine/asset/Resources.h"
#include "engine/asset/TextAsset.h"
#include "engine/core/ClassState.h"
#include "engine/net/NetTypes.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Engine.h"

namespace Vantor {

void RegisterAssetTypes() {
    if (!FirstRegistration(&RegisterAssetTypes)) {
        return;
    }
    RegisterNetTypes();
    auto& registry = Registry::Instance();
    registry.Register<Hash128>();
    registry.Register<AssetLoadQueue>();
    registry.Register<AssetBundle>();
    registry.Register<AssetBundleCreateRequest>();
    registry.Register<ResourceRequest>();
    registry.Register<AssetBundleRequest>();
    registry.Register<TextAsset>();
    registry.Register<BytesAsset>();
    registry.Register<AssetBundleManifest>();
    registry.Register<Caching>();
    registry.Register<Resources>();
    registry.Register<DownloadHandlerAssetBundle>();
    registry.Register<WebRequestAssetBundle>();
    registry.Finish();
    AssetImporters::RegisterBuiltins();
    ClassState::AddReset(&Resources::ResetClassState);
    // At quit the tables of loaded assets let go first, so that shutting down frees them.
    static bool listening = false;
    // Has its own flag, apart from the guard at the top, so that the quit handler is added once
    // even if registration runs again.
    if (!listening) {
        listening = true;
        Engine::quitting.Add([] {
            // Queued loads are finished while the bundles are still loaded; unloading first would
            // pull the bundles from under them.
            AssetLoadQueue::CompleteAll();
            AssetBundle::UnloadAllAssetBundles(false);
            Resources::Clear();
        });
    }
}

} // namespace Vantor
