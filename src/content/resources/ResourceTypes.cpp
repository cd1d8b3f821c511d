/*
 * Registers the resource layer's types with the reflection registry and names the static settings
 * that count as class state. The `Describe` overloads supply the value names of the enums, while
 * `RegisterResourceTypes` does the work in a fixed order: the layers underneath, this layer's own
 * types, the registry's `Finish`, then the class state. A guard at its top makes repeated calls
 * return early.
 */
#include "content/resources/ResourceTypes.h"

#include "content/resources/AssetBundleHandle.h"
#include "content/resources/DefaultManifestProvider.h"
#include "content/resources/GooglePADExtension.h"
#include "content/resources/LoadOperation.h"
#include "content/resources/ResourceDownloader.h"
#include "content/resources/ResourceManager.h"
#include "content/vfs/VfsTypes.h"
#include "engine/asset/AssetTypes.h"
#include "engine/core/ClassState.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "shell/core/ShellCoreTypes.h"

namespace Vantor {

// An enum can have no member functions, so its description is a free overload picked by the
// `TypeBuilder` argument, where a class such as `LoadOperationRefInfo` has a static `Describe`
// member.
void Describe(TypeBuilder<DownloadEvent>& type) {
    type.Value("DownloadStart", DownloadEvent::DownloadStart)
        .Value("DownloadRetry", DownloadEvent::DownloadRetry)
        .Value("DownloadFailed", DownloadEvent::DownloadFailed);
}

// The strings are independent of the enumerators: renaming one in C++ leaves its name here
// unchanged, and a new state has no name until a `Value` call is added.
void Describe(TypeBuilder<LoadState>& type) {
    type.Value("WaitAssetBundle", LoadState::WaitAssetBundle)
        .Value("WaitMainAsset", LoadState::WaitMainAsset)
        .Value("AllDone", LoadState::AllDone);
}

void Describe(TypeBuilder<ResourceDownloader::EventType>& type) {
    using E = ResourceDownloader::EventType;
    type.Value("Progress", E::Progress)
        .Value("Timeout", E::Timeout)
        .Value("Canceled", E::Canceled)
        .Value("Success", E::Success)
        .Value("Failed", E::Failed);
}

void Describe(TypeBuilder<AssetPackErrorCode>& type) {
    type.Value("PackLocationError", AssetPackErrorCode::PackLocationError)
        .Value("PackMountError", AssetPackErrorCode::PackMountError)
        .Value("SplitAPKNotFound", AssetPackErrorCode::SplitAPKNotFound);
}

void RegisterResourceTypes() {
    // The function's own address serves as the key that tells this layer's registration from the
    // others.
    if (!FirstRegistration(&RegisterResourceTypes)) {
        return;
    }
    // The layers underneath go first, so their types are already registered when the types below
    // refer to them.
    RegisterShellCoreTypes();
    RegisterAssetTypes();
    RegisterVfsTypes();
    auto& registry = Registry::Instance();
    registry.Register<DownloadEvent>();
    registry.Register<LoadState>();
    registry.Register<IManifestProvider>();
    registry.Register<DefaultManifestProvider>();
    registry.Register<ResourceDownloader>();
    registry.Register<ResourceDownloader::IRequestHandleOwner>();
    registry.Register<ResourceDownloader::RequestHandle>();
    registry.Register<ResourceDownloader::EventType>();
    registry.Register<ResourceDownloader::Event>();
    registry.Register<ResourceDownloader::Operation>();
    registry.Register<AssetBundleHandle>();
    registry.Register<LoadOperation>();
    registry.Register<LoadAssetOperation>();
    registry.Register<LoadLevelOperation>();
    registry.Register<LoadOperationRefInfo>();
    registry.Register<ResourceManager>();
    registry.Register<AssetPackErrorCode>();
    registry.Register<GooglePADExtension>();
    registry.Register<GooglePADExtension::Listener>();
    registry.Finish();
    // The manager names its own statics because some, such as `m_Locale`, are private to it. Those
    // listed below are accessible from here, so a new one needs its own line.
    ResourceManager::KeepClassState();
    ClassState::Keep(ResourceDownloader::MaxParallelDownloadsForPreload);
    ClassState::Keep(ResourceDownloader::MaxParallelDownloadsForLoading);
    ClassState::Keep(ResourceDownloader::RateLimitForPreloadInKB);
    ClassState::Keep(ResourceDownloader::RateLimitForLoadingInKB);
    ClassState::Keep(ResourceDownloader::LowSpeedErrorThresholdInKB);
    ClassState::Keep(ResourceDownloader::LowSpeedDetectDelay);
    ClassState::Keep(ResourceDownloader::LoadingQueuePriority);
    ClassState::Keep(GooglePADExtension::OnMountAssetPack);
    ClassState::Keep(GooglePADExtension::assetPackFolder);
}

} // namespace Vantor
