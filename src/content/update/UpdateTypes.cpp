/*
 * Enters the update library's types into the shared reflection registry in one pass. The shell
 * configuration types go in first through their own function, then the types of this library, and
 * `Finish` ends the pass. `UpdateManager::KeepClassState` runs last, when `UpdateManager` itself
 * is already registered.
 */
#include "content/update/UpdateTypes.h"

#include "content/update/ExtendsUpdater.h"
#include "content/update/IUpdateListener.h"
#include "content/update/PatchDownload.h"
#include "content/update/PatchesConfig.h"
#include "content/update/ScriptUpdateListener.h"
#include "content/update/SegmentedDownloader.h"
#include "content/update/UpdateManager.h"
#include "engine/net/WebRequest.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "shell/config/ShellConfigTypes.h"

namespace Vantor {

void RegisterUpdateTypes() {
    // The function passes its own address as the key that marks this registration, so a repeated
    // call returns here and registers nothing twice.
    if (!FirstRegistration(&RegisterUpdateTypes)) {
        return;
    }
    RegisterShellConfigTypes();
    auto& registry = Registry::Instance();
    registry.Register<UpdateError>();
    registry.Register<IUpdateListener>();
    registry.Register<ResPkg>();
    registry.Register<Package>();
    registry.Register<Patch>();
    registry.Register<PatchesConfig>();
    registry.Register<UpdateCacheDataConfig>();
    registry.Register<SegmentedDownloader::ErrorType>();
    registry.Register<SegmentedDownloader::State>();
    registry.Register<SegmentedDownloader::IListener>();
    registry.Register<SegmentedDownloader::DownloadHandler>();
    registry.Register<SegmentedDownloader>();
    registry.Register<HeadRequestHandler>();
    registry.Register<PatchDownloadHandler>();
    registry.Register<ExtendsState>();
    registry.Register<ExtendsDownloader>();
    registry.Register<ExtendsUpdater>();
    registry.Register<ExtendDownloadHandler>();
    registry.Register<UpdateManagerBehaviour>();
    registry.Register<UpdateManager>();
    registry.Register<ScriptUpdateListener>();
    registry.Finish();
    // The manager keeps its paths, addresses, listener and run state in static members rather than
    // in an object, so they are named in a separate step.
    UpdateManager::KeepClassState();
}

} // namespace Vantor
