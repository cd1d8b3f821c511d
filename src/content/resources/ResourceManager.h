#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "content/resources/IManifestProvider.h"
#include "content/resources/LoadOperation.h"
#include "content/resources/ResourceTypes.h"
#include "engine/asset/Hash128.h"
#include "engine/reflect/Callback.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/Handle.h"
#include "engine/reflect/ValueType.h"
#include "engine/scene/Component.h"

namespace Vantor {

class AssetBundle;
class AssetBundleCreateRequest;
class AssetBundleHandle;
class IManifestProvider;
class WebRequest;

/// One row of the debug dump of active operations.
struct LoadOperationRefInfo {
    static void Describe(TypeBuilder<LoadOperationRefInfo>& type);
    int32_t sync = 0;
    int32_t async = 0;
    int32_t refCount = 0;
};

/// What the resource debug tools plug in: a local folder of bundles synchronised from a
/// development server, and the log of bundle names. Unset, each does nothing.
struct ResourceDebugHooks {
    /// Whether bundles come from the development server's folder instead of the package.
    std::function<bool()> vfsDebugEnabled;
    /// That folder.
    std::function<std::string()> localFolder;
    /// Fetches one file into that folder before it is opened.
    std::function<void(std::string_view fileName)> syncFile;
    std::function<void()> startNameLog;
    std::function<void()> stopNameLog;
    std::function<void(std::string_view bundleName)> recordName;
};

/// The one place where the system and its scripts load assets and scenes, by path. A path
/// names a bundle (the lower-case asset path, as the manifest stores it, with its locale
/// variant where there is one) and the asset in it. The manager mounts "main.pkg" into the
/// virtual file system, keeps one handle per bundle with a reference count, opens each bundle
/// with its dependencies from the virtual file system, or downloads it when it is missing there
/// and a content server is set, hands out load operations, advances them every frame and calls
/// their callbacks, and unloads bundles that no operation holds, unless they are preserved.
///
/// All state is static. Names are compared exactly: the manager never changes a path's case.
/// Its component lives on the scene object "ResourceManager", made by `Initialize` and kept
/// across scene loads; its per-frame update drives all loading.
class ResourceManager final : public Component {
public:
    static void Describe(TypeBuilder<ResourceManager>& type);

    // Settings that scripts read and write.
    static int32_t MaxParallelDownloads;
    static int32_t LowSpeedErrorThresholdInKB;
    static int32_t LowSpeedDetectDelay;
    /// True: bundles at zero references are unloaded every frame with their loaded objects;
    /// false: only by `GC`, and loaded objects stay alive.
    static bool UnloadMode;
    /// Bundle files carry their manifest hash in their names; also needed for downloads.
    static bool AppendHashToAssetBundleName;
    /// Held for scripts; never called.
    static Callback<void(std::string)> CheckNameCallback;
    /// Called with each bundle name that is requested for the first time.
    static Callback<void(std::string)> BundleLoadCallback;
    /// Told about bundle and manifest downloads: (event, bundle name or address, error text).
    static Event<void(DownloadEvent, std::string, std::optional<std::string>)>
        DownloadEventCallback;
    /// Lets a load go on although some dependencies failed: (bundle name, failed names).
    static Callback<bool(std::string, std::vector<std::string>)>
        ShouldLoadBundleWithMissingDependencies;
    /// Download attempts of a bundle before it is given up; negative: without end.
    static int32_t WebRequestMaxRetryCount;
    static ResourceDebugHooks debugHooks;

    /// The text of an entry of the application's package, read from the package's own file
    /// (never through the mounts, which patches override); absent when the package has no such
    /// stored entry or cannot be read. The publisher's public key travels this way.
    static std::optional<std::string> ReadPackageEntry(std::string_view name);
    static void Initialize();
    static void Deinitialize();
    static bool IsInitialized();
    /// Names the settings, the locales and the remote address as class state (see `ClassState`).
    static void KeepClassState();

    static bool Mount(std::string_view path, bool append = false, uint64_t offset = 0,
                      uint64_t length = 0, std::string_view alias = "");
    static bool Unmount(std::string_view path, std::string_view alias = "");

    static void LoadAssetBundleManifestFromRemote(std::string_view url, std::string_view version,
                                                  Callback<void()> callback, int timeout = 15);
    static void SetCustomManifestProvider(InterfaceRef<IManifestProvider> provider);
    static IManifestProvider* ManifestProvider() { return m_AssetBundleManifest.Get(); }
    /// `InvalidOperationError` when no manifest provider is set.
    static void CheckAssetBundleManifest();
    /// Not supported: always `NotSupportedError`.
    static void LoadAssetBundleManifest();

    static Ref<LoadAssetOperation> LoadAssetAsync(std::string_view assetPath, const TypeInfo* type,
                                                  Callback<void(Object*)> callback = {});
    static Ref<LoadAssetOperation> LoadAssetAsync(std::string_view bundleName,
                                                  std::string_view assetName, const TypeInfo* type,
                                                  Callback<void(Object*)> callback = {});
    /// Loads at once; a bundle still being downloaded is not waited for.
    static Ref<LoadAssetOperation> LoadAssetForceSync(std::string_view assetPath,
                                                      const TypeInfo* type);
    /// The same, for an asset of a bundle that holds many.
    static Ref<LoadAssetOperation> LoadAssetForceSync(std::string_view bundleName,
                                                      std::string_view assetName,
                                                      const TypeInfo* type);
    /// Not supported: always `NotSupportedError`; `LoadAssetForceSync` is the synchronous load.
    static Ref<LoadAssetOperation> LoadAssetSync(std::string_view assetPath, const TypeInfo* type);
    static Ref<LoadAssetOperation> LoadAssetSync(std::string_view bundleName,
                                                 std::string_view assetName, const TypeInfo* type);
    static Ref<LoadLevelOperation> LoadLevelAsync(std::string_view levelPath, bool isAdditive,
                                                  Callback<void(Object*)> callback = {});

    static bool CheckAssetBundleExists(std::string_view name, bool checkCache = true);
    /// The unsent download of one bundle, or null when there is nothing to download.
    static Ref<WebRequest> CreateDownloadRequestIfNeeded(std::string_view path, bool loadBundle);

    static void Preserve(std::string_view path);
    static void ClearPreserve(std::string_view path);
    static void GC();
    static void UnloadUnusedAssets();
    static std::string GetLocalAssetPath(std::string_view assetPath);

    static int32_t LoadedAssetBundlesCount(bool dumpToConsole = false);
    static int32_t AsyncLoadTasksCount(bool dumpToConsole = false);
    static int32_t AsyncLoadingOperationsCount(bool dumpToConsole = false);
    static int32_t ActiveLoadOperationsCount(bool dumpToConsole = false);

    static const std::string& Locale() { return m_Locale; }
    static void SetLocale(std::string locale) { m_Locale = std::move(locale); }
    static const std::string& FallbackLocale() { return m_FallbackLocale; }
    static void SetFallbackLocale(std::string locale) { m_FallbackLocale = std::move(locale); }
    static const std::string& PackagePath() { return m_PackagePath; }
    static void SetPackagePath(std::string path) { m_PackagePath = std::move(path); }
    static const std::string& RemoteUrl() { return m_RemoteUrl; }
    /// Stores the address with a final "/".
    static void SetRemoteUrl(std::string url);

    // Used by the bundle handles, the operations and the downloader.

    static std::string GetMappedName(std::string_view name);
    static std::string GetAssetBundleNameWithHash(std::string_view name, Hash128& hash);
    /// The file that holds a bundle in the virtual file system: with its hash when hashed
    /// names are on.
    static std::string FileNameOf(std::string_view bundleName, Hash128& hash);
    static const std::vector<std::string>& GetDependencies(std::string_view name);
    /// The main bundle and its dependencies, each with one more reference; none when one of
    /// them is not found.
    static std::optional<LoadOperation::Requests>
    LoadAssetBundleWithDependencies(std::string_view path, bool async);
    static Ref<AssetBundle> LoadAssetBundleFromVFS(std::string_view name);
    static Ref<AssetBundleCreateRequest> LoadAssetBundleFromVFSAsync(std::string_view bundleName);
    static void ReleaseOperation(LoadOperation* op);
    static void ReleaseBundle(AssetBundleHandle* handle);
    /// Tells `DownloadEventCallback`; a start or retry passes no error (nil to scripts).
    /// Inflated bytes per compressed byte above which an entry's declared size is refused.
    static constexpr uint64_t MaxInflateRatio = 64;
    /// Reads a compressed entry of the virtual file system in pieces; null (logged) when it
    /// declares more than its compressed size may hold or brings fewer bytes than it declares.
    static std::optional<Bytes> ReadCompressedEntry(const std::string& name,
                                                    uint64_t compressedSize);
    static void AnnounceDownload(DownloadEvent event, const std::string& name,
                                 const std::optional<std::string>& error);
    /// The handle of a bundle name, or null.
    static AssetBundleHandle* FindHandle(std::string_view name);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    static AssetBundleHandle* LoadAssetBundleInternal(const std::string& name, bool async);
    static void CleanUp();
    static void CheckReference(AssetBundleHandle* handle);
    static void UnloadBundles(bool mode);
    /// Whether a preserved bundle, or a dependency of one, is `name`.
    static bool NeededByPreserved(const std::string& name);
    static void Track(const Ref<LoadOperation>& op, bool async);

    static uint64_t m_PackageOffset;
    static uint64_t m_PackageSize;
    static std::string m_Locale;
    static std::string m_FallbackLocale;
    static std::string m_PackagePath;
    static std::string m_RemoteUrl;
    static std::unordered_map<std::string, Ref<AssetBundleHandle>> m_BundleMap;
    static std::unordered_map<std::string, std::vector<std::string>> m_Dependencies;
    static InterfaceRef<IManifestProvider> m_AssetBundleManifest;
    static std::vector<Ref<AssetBundleHandle>> m_LoadingBundles;
    static std::vector<Ref<AssetBundleHandle>> m_UnloadBundles;
    static std::vector<Ref<LoadOperation>> m_LoadingOperations;
    static std::vector<Ref<LoadOperation>> m_ActiveOptions;
    static std::unordered_set<std::string> m_PreservedBundles;
    static Handle<GameObject> m_GameObject;
};

} // namespace Vantor
