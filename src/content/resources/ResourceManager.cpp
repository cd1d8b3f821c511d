/*
 * Finds, loads, shares and unloads asset bundles for the whole process through static state. A
 * load maps the requested name through the manifest, takes or creates one shared handle for the
 * bundle and for each of its dependencies, adds a reference to each, and wraps them in an
 * operation that the caller later releases. Files come from the mounted package first and, for
 * asynchronous loads, from the remote address when one is set. Update moves downloads, bundles and
 * operations forward once per call, in that order. Handles without references wait in a queue
 * until Update or GC unloads them, depending on UnloadMode. A manifest provider must be in place
 * before a name can be mapped or an asset loaded.
 */
#include "content/resources/ResourceManager.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "content/resources/AssetBundleHandle.h"
#include "content/resources/DefaultManifestProvider.h"
#include "content/resources/ResourceDownloader.h"
#include "content/vfs/PhysFS.h"
#include "engine/asset/AssetBundle.h"
#include "engine/asset/BundleDownload.h"
#include "engine/asset/Caching.h"
#include "engine/asset/Resources.h"
#include "engine/core/ClassState.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/net/WebRequest.h"
#include "engine/os/Application.h"
#include "engine/os/Digest.h"
#include "engine/os/File.h"
#include "engine/os/FileStream.h"
#include "engine/os/ZipArchive.h"
#include "engine/scene/GameObject.h"
#include "shell/config/ContentSignature.h"
#include "shell/config/EngineWebRequestUtil.h"
#include "shell/core/DontDestroyOnLoadRoot.h"
#include "shell/core/Logger.h"

namespace Vantor {

namespace {

void Info(const std::string& message) {
    ZQ_LOG_INFO_CALL(Logger::Log(message));
}
void Warn(const std::string& message) {
    ZQ_LOG_WARNING_CALL(Logger::LogWarning(message));
}
void Fail(const std::string& message) {
    ZQ_LOG_ERROR_CALL(Logger::LogError(message));
}

constexpr const char* kNoManifest =
    "[ResourceManager] Can not load asset before LoadAssetBundleManifest!";

// Marked noreturn so that the methods which must return an operation can end in this call without
// a return statement.
[[noreturn]] void ThrowNotSupported() {
    // The message carries the stack trace of the call, as the callers' logs expect.
    Error here("trace");
    throw NotSupportedError("[ResourceManager] This method is not supported! \n" + here.Trace());
}

// Compares by object identity and takes out the first match only; an absent item changes nothing.
// The erased entry may hold the last reference, so a caller that still needs the object must keep
// its own Ref.
template <class T>
void RemoveOne(std::vector<Ref<T>>& list, const T* item) {
    auto found = std::find_if(list.begin(), list.end(),
                              [item](const Ref<T>& entry) { return entry.Get() == item; });
    if (found != list.end()) {
        list.erase(found);
    }
}

template <class T>
bool Contains(const std::vector<Ref<T>>& list, const T* item) {
    return std::any_of(list.begin(), list.end(),
                       [item](const Ref<T>& entry) { return entry.Get() == item; });
}

} // namespace

int32_t ResourceManager::MaxParallelDownloads = 10;
int32_t ResourceManager::LowSpeedErrorThresholdInKB = 30;
int32_t ResourceManager::LowSpeedDetectDelay = 450;
// Chooses who empties the unload queue. When true, Update does it on each call and passes true to
// Unload; when false, the queue waits for GC, which passes false.
bool ResourceManager::UnloadMode = false;
// When true, a bundle's file name carries its manifest hash, and a name without a valid hash is
// refused. Downloads need this setting as well as a remote address.
bool ResourceManager::AppendHashToAssetBundleName = false;
Callback<void(std::string)> ResourceManager::CheckNameCallback;
// Runs when a name has no handle yet, before its file is looked for; a repeated load that finds
// the handle in m_BundleMap does not run it.
Callback<void(std::string)> ResourceManager::BundleLoadCallback;
Event<void(DownloadEvent, std::string, std::optional<std::string>)>
    ResourceManager::DownloadEventCallback;
Callback<bool(std::string, std::vector<std::string>)>
    ResourceManager::ShouldLoadBundleWithMissingDependencies;
int32_t ResourceManager::WebRequestMaxRetryCount = -1;
ResourceDebugHooks ResourceManager::debugHooks;
// Start and size of the package inside the file at m_PackagePath. Both stay 0 when the package is
// a file of its own, and a size of 0 is read as "up to the end of the file".
uint64_t ResourceManager::m_PackageOffset = 0;
uint64_t ResourceManager::m_PackageSize = 0;
std::string ResourceManager::m_Locale;
std::string ResourceManager::m_FallbackLocale = "cn";
std::string ResourceManager::m_PackagePath;
std::string ResourceManager::m_RemoteUrl;
// Keyed by mapped bundle name without the hash. This map is what keeps a handle alive between
// loads, and raw handle pointers returned by the load methods rely on it.
std::unordered_map<std::string, Ref<AssetBundleHandle>> ResourceManager::m_BundleMap;
// Dependency lists by bundle name, already mapped to the names used as keys in m_BundleMap, so
// that entries can be looked up directly.
std::unordered_map<std::string, std::vector<std::string>> ResourceManager::m_Dependencies;
InterfaceRef<IManifestProvider> ResourceManager::m_AssetBundleManifest;
// Handles that Update still has to drive. A handle is listed at most once and leaves when it
// reports that it is done; it stays in m_BundleMap after that.
std::vector<Ref<AssetBundleHandle>> ResourceManager::m_LoadingBundles;
// Handles whose count fell to zero and that await unloading. A new load of the same bundle takes
// its handle out again.
std::vector<Ref<AssetBundleHandle>> ResourceManager::m_UnloadBundles;
// Asynchronous operations that are not finished yet; a subset of the tracked operations that
// Update polls.
std::vector<Ref<LoadOperation>> ResourceManager::m_LoadingOperations;
// Each tracked operation, synchronous or not, from its creation until its release. Membership here
// is the test for whether an operation may still be released.
std::vector<Ref<LoadOperation>> ResourceManager::m_ActiveOptions;
// Mapped names that were passed to Preserve. Their dependencies are not stored here but worked out
// from the dependency lists when needed.
std::unordered_set<std::string> ResourceManager::m_PreservedBundles;
Handle<GameObject> ResourceManager::m_GameObject;

void LoadOperationRefInfo::Describe(TypeBuilder<LoadOperationRefInfo>& type) {
    type.Field("sync", &LoadOperationRefInfo::sync, Script)
        .Field("async", &LoadOperationRefInfo::async, Script)
        .Field("refCount", &LoadOperationRefInfo::refCount, Script);
}

// Each Defaults call belongs to the method registered just before it and fills its last
// parameters: the four values after Mount stand for append, offset, length and alias, while path
// stays required. Moving a line apart from its Defaults would give them to another method.
void ResourceManager::Describe(TypeBuilder<ResourceManager>& type) {
    using Self = ResourceManager;
    type.Base<Component>()
        .Method("Initialize", &Self::Initialize, Script | Unsafe)
        .Method("Deinitialize", &Self::Deinitialize, Script | Unsafe)
        .Method("Mount", &Self::Mount, Script | Unsafe)
        .Defaults(false, uint64_t{0}, uint64_t{0}, std::string())
        .Method("Unmount", &Self::Unmount, Script | Unsafe)
        .Defaults(std::string())
        .Method("LoadAssetBundleManifestFromRemote", &Self::LoadAssetBundleManifestFromRemote,
                Script | Unsafe)
        .Defaults(15)
        .Method("SetCustomManifestProvider", &Self::SetCustomManifestProvider, Script | Unsafe)
        .Method("CheckAssetBundleManifest", &Self::CheckAssetBundleManifest, Script)
        .Method("LoadAssetBundleManifest", &Self::LoadAssetBundleManifest, Script)
        .Method(
            "LoadAssetAsync",
            static_cast<Ref<LoadAssetOperation> (*)(
                std::string_view, const TypeInfo*, Callback<void(Object*)>)>(&Self::LoadAssetAsync),
            Script)
        .Defaults(Callback<void(Object*)>())
        .Method("LoadAssetAsync",
                static_cast<Ref<LoadAssetOperation> (*)(std::string_view, std::string_view,
                                                        const TypeInfo*, Callback<void(Object*)>)>(
                    &Self::LoadAssetAsync),
                Script)
        .Defaults(Callback<void(Object*)>())
        .Method("LoadAssetForceSync",
                static_cast<Ref<LoadAssetOperation> (*)(std::string_view, const TypeInfo*)>(
                    &Self::LoadAssetForceSync),
                Script)
        .Method(
            "LoadAssetForceSync",
            static_cast<Ref<LoadAssetOperation> (*)(std::string_view, std::string_view,
                                                    const TypeInfo*)>(&Self::LoadAssetForceSync),
            Script)
        .Method("LoadAssetSync",
                static_cast<Ref<LoadAssetOperation> (*)(std::string_view, const TypeInfo*)>(
                    &Self::LoadAssetSync),
                Script)
        .Method("LoadAssetSync",
                static_cast<Ref<LoadAssetOperation> (*)(std::string_view, std::string_view,
                                                        const TypeInfo*)>(&Self::LoadAssetSync),
                Script)
        .Method("LoadLevelAsync", &Self::LoadLevelAsync, Script | Unsafe)
        .Defaults(Callback<void(Object*)>())
        .Method("CheckAssetBundleExists", &Self::CheckAssetBundleExists, Script)
        .Defaults(true)
        .Method("CreateDownloadRequestIfNeeded", &Self::CreateDownloadRequestIfNeeded, Script)
        .Method("Preserve", &Self::Preserve, Script)
        .Method("ClearPreserve", &Self::ClearPreserve, Script)
        .Method("GC", &Self::GC, Script)
        .Method("UnloadUnusedAssets", &Self::UnloadUnusedAssets, Script)
        .Method("GetLocalAssetPath", &Self::GetLocalAssetPath, Script)
        .Method("LoadedAssetBundlesCount", &Self::LoadedAssetBundlesCount, Script)
        .Defaults(false)
        .Method("AsyncLoadTasksCount", &Self::AsyncLoadTasksCount, Script)
        .Defaults(false)
        .Method("AsyncLoadingOperationsCount", &Self::AsyncLoadingOperationsCount, Script)
        .Defaults(false)
        .Method("ActiveLoadOperationsCount", &Self::ActiveLoadOperationsCount, Script)
        .Defaults(false)
        .Property("Locale", &Self::Locale, &Self::SetLocale, Script)
        .Property("FallbackLocale", &Self::FallbackLocale, &Self::SetFallbackLocale, Script)
        .Property("PackagePath", &Self::PackagePath, &Self::SetPackagePath, Script | Unsafe)
        .Property("RemoteUrl", &Self::RemoteUrl, &Self::SetRemoteUrl, Script | Unsafe)
        .Field("MaxParallelDownloads", &Self::MaxParallelDownloads, Script)
        .Field("LowSpeedErrorThresholdInKB", &Self::LowSpeedErrorThresholdInKB, Script)
        .Field("LowSpeedDetectDelay", &Self::LowSpeedDetectDelay, Script)
        .Field("WebRequestMaxRetryCount", &Self::WebRequestMaxRetryCount, Script)
        .Field("UnloadMode", &Self::UnloadMode, Script)
        .Field("AppendHashToAssetBundleName", &Self::AppendHashToAssetBundleName, Script)
        .Field("CheckNameCallback", &Self::CheckNameCallback, Script)
        .Field("BundleLoadCallback", &Self::BundleLoadCallback, Script)
        .Field("DownloadEventCallback", &Self::DownloadEventCallback, Script)
        .Field("ShouldLoadBundleWithMissingDependencies",
               &Self::ShouldLoadBundleWithMissingDependencies, Script);
}

// Life.

bool ResourceManager::IsInitialized() {
    return static_cast<bool>(m_GameObject);
}

// Passes on the settings, callbacks, locale values, remote address and preserved names. The handle
// and operation lists, the manifest and the package location are not among them.
void ResourceManager::KeepClassState() {
    ClassState::Keep(MaxParallelDownloads);
    ClassState::Keep(LowSpeedErrorThresholdInKB);
    ClassState::Keep(LowSpeedDetectDelay);
    ClassState::Keep(UnloadMode);
    ClassState::Keep(AppendHashToAssetBundleName);
    ClassState::Keep(CheckNameCallback);
    ClassState::Keep(BundleLoadCallback);
    ClassState::Keep(ShouldLoadBundleWithMissingDependencies);
    ClassState::Keep(WebRequestMaxRetryCount);
    ClassState::Keep(debugHooks);
    ClassState::Keep(m_Locale);
    ClassState::Keep(m_FallbackLocale);
    ClassState::Keep(m_RemoteUrl);
    ClassState::Keep(m_PreservedBundles);
}

// Does nothing when already initialized. CleanUp runs on the way, so names preserved before this
// call are forgotten, while a manifest provider set earlier stays in place.
void ResourceManager::Initialize() {
    if (IsInitialized()) {
        return;
    }
    Ref<GameObject> go = GameObject::Create("ResourceManager");
    go->AddComponent<ResourceManager>();
    DontDestroyOnLoadRoot::Add(go.Get());
    // Set before the rest of the setup, so that IsInitialized already holds while the package is
    // being mounted.
    m_GameObject = go;
    CleanUp();
    // The virtual file system is closed and opened again so that no search path from earlier use
    // remains beneath the new mount.
    PhysFS::Deinitialize();
    PhysFS::Initialize();
    bool debug = debugHooks.vfsDebugEnabled && debugHooks.vfsDebugEnabled();
    // A path set beforehand is kept together with its offset and size; the choices below apply
    // only to an empty one. The debug folder wins over the platform's own location.
    if (m_PackagePath.empty()) {
        if (debug && debugHooks.localFolder) {
            m_PackagePath = debugHooks.localFolder();
        } else if (Application::platform() == RuntimePlatform::Android) {
            m_PackagePath = Application::dataPath();
            // On Android the package lies inside the archive at the data path, so its offset and
            // size within that archive are looked up and later handed to Mount.
            PhysFS::ZipFileOffsetLength(m_PackagePath, "main.pkg", m_PackageOffset, m_PackageSize);
        } else {
            m_PackagePath = Application::dataPath() + "/main.pkg";
        }
        if (!debug) {
            Info("[ResourceManager] PackagePath: " + m_PackagePath);
        }
    }
    Mount(m_PackagePath, false, m_PackageOffset, m_PackageSize, "main");
    if (debugHooks.startNameLog) {
        debugHooks.startNameLog();
    }
}

// Reads a small text entry straight from the package file, without the virtual file system, so it
// needs the package path but no mount. A missing file, a missing, compressed or oversized entry, a
// short read and an exception all give an empty optional; only the exception is logged.
std::optional<std::string> ResourceManager::ReadPackageEntry(std::string_view name) {
    // An entry this small is all that is ever read this way.
    constexpr uint64_t kMaxEntrySize = 64 * 1024;
    try {
        if (m_PackagePath.empty() || !File::Exists(m_PackagePath)) {
            return std::nullopt;
        }
        FileStream stream(m_PackagePath, FileStream::Mode::Read);
        // With a known package size, that size bounds the directory search. Otherwise the package
        // runs from the offset to the end of the file: offset 0 in a file of 1000 bytes gives a
        // length of 1000.
        uint64_t length = m_PackageSize > 0 ? m_PackageSize : stream.Length() - m_PackageOffset;
        uint64_t base = m_PackageOffset;
        // Positions in the zip directory count from the start of the package, so the package's own
        // offset is added for each read. A read that brings fewer bytes than asked for counts as
        // failed.
        auto readAt = [&](uint64_t position, std::span<uint8_t> buffer) {
            stream.Seek(base + position);
            return stream.Read(buffer) == buffer.size();
        };
        ZipDirectory directory = ZipDirectory::Read(readAt, length);
        const ZipEntry* entry = directory.Find(name);
        // Only stored entries qualify, because their bytes in the package are the content itself
        // and nothing here inflates them. The size is checked before the text is allocated.
        if (entry == nullptr || entry->compression != ZipCompression::Stored ||
            entry->size > kMaxEntrySize) {
            return std::nullopt;
        }
        std::string text(entry->size, '\0');
        auto bytes = std::span(reinterpret_cast<uint8_t*>(text.data()), text.size());
        if (!readAt(directory.DataOffset(*entry), bytes)) {
            return std::nullopt;
        }
        return text;
    } catch (const std::exception&) {
        Logger::LogException(std::current_exception());
        return std::nullopt;
    }
}

// Takes things down in dependency order: the manifest, then the bundles and operations, then the
// file system they were read from. Does nothing when not initialized, so a second call is
// harmless.
void ResourceManager::Deinitialize() {
    if (!IsInitialized()) {
        return;
    }
    if (debugHooks.stopNameLog) {
        debugHooks.stopNameLog();
    }
    if (m_AssetBundleManifest) {
        m_AssetBundleManifest->Dispose();
        m_AssetBundleManifest = nullptr;
    }
    CleanUp();
    // Cleared so that the next Initialize chooses the package location afresh instead of taking
    // the old path for one set by the caller.
    m_PackagePath.clear();
    m_PackageOffset = 0;
    m_PackageSize = 0;
    PhysFS::Deinitialize();
    // The static handle is emptied before the object is destroyed. OnDestroy then finds that it no
    // longer matches and does not start this teardown a second time.
    Handle<GameObject> go = m_GameObject;
    m_GameObject = nullptr;
    if (go) {
        Object::Destroy(go.Get());
    }
}

void ResourceManager::OnDestroy() {
    // The scene object going is the manager going, whoever destroyed it.
    if (m_GameObject.TryGet() == gameObject()) {
        Deinitialize();
    }
}

// Brings all loading state back to empty, for both Initialize and Deinitialize. Pending loads are
// forced to finish first, then bundles are unloaded, then operations are destroyed, and only after
// that are the containers that own them cleared.
void ResourceManager::CleanUp() {
    // Walks by index and holds its own Ref, so a change to the list during the forced load leaves
    // neither a broken iterator nor a dead handle.
    for (size_t i = 0; i < m_LoadingBundles.size(); ++i) {
        Ref<AssetBundleHandle> handle = m_LoadingBundles[i];
        handle->ForceLoadSync(true);
    }
    m_LoadingBundles.clear();
    for (auto& [name, handle] : m_BundleMap) {
        // A handle without a bundle, as after a failed open, has nothing to unload.
        if (handle->GetAssetBundle() != nullptr) {
            handle->Unload(true);
        }
    }
    // Operations still held by their owners stay valid objects that hold nothing.
    for (const Ref<LoadOperation>& op : m_ActiveOptions) {
        op->Destroy();
    }
    m_BundleMap.clear();
    m_Dependencies.clear();
    m_UnloadBundles.clear();
    m_LoadingOperations.clear();
    m_ActiveOptions.clear();
    m_PreservedBundles.clear();
    ResourceDownloader::Reset();
}

// Adds a package or folder to the search path and returns false, with the reason logged, when that
// fails. Offset and length select a package that lies inside a larger file.
bool ResourceManager::Mount(std::string_view path, bool append, uint64_t offset, uint64_t length,
                            std::string_view alias) {
    if (!PhysFS::AddToSearchPath(path, append, offset, length, alias)) {
        // Taken first: the log may touch the file system and reset the error.
        std::string why = PhysFS::LastError();
        Fail("[ResourceManager] Failed to mount: " + std::string(path));
        std::error_code error;
        // Tells a file that is there but cannot be opened from a path that is not a regular file,
        // so the log names the likelier cause. The error_code form keeps this check from throwing
        // in the middle of error handling.
        if (std::filesystem::is_regular_file(std::filesystem::path(path), error)) {
            Fail(Format("[ResourceManager] {} is damaged or not a package: {}", path,
                        why.empty() ? "it cannot be opened" : why));
        } else if (!why.empty()) {
            Fail(Format("[ResourceManager] {}: {}", path, why));
        }
        return false;
    }
    return true;
}

bool ResourceManager::Unmount(std::string_view path, std::string_view alias) {
    return PhysFS::RemoveFromSearchPath(path, alias);
}

// Keeps the rule that a non-empty address ends in a slash, because file names are appended to it
// directly: "base/res" becomes "base/res/". An empty address stays empty, since emptiness is what
// switches downloading off.
void ResourceManager::SetRemoteUrl(std::string url) {
    if (!url.empty() && url.back() != '/') {
        url += '/';
    }
    m_RemoteUrl = std::move(url);
}

// The manifest.

void ResourceManager::LoadAssetBundleManifestFromRemote(std::string_view url,
                                                        std::string_view version,
                                                        Callback<void()> callback, int timeout) {
    // A provider that is already set, custom or default, is reused; the default one is created
    // only when there is none.
    if (!m_AssetBundleManifest) {
        m_AssetBundleManifest = InterfaceRef<IManifestProvider>(MakeRef<DefaultManifestProvider>());
    }
    m_AssetBundleManifest->LoadManifestFromRemote(url, version, std::move(callback), timeout);
}

void ResourceManager::SetCustomManifestProvider(InterfaceRef<IManifestProvider> provider) {
    m_AssetBundleManifest = std::move(provider);
}

// Guards the methods that ask the manifest. It throws instead of returning a status, so the code
// after the call can use the provider directly.
void ResourceManager::CheckAssetBundleManifest() {
    if (!m_AssetBundleManifest) {
        throw InvalidOperationError(kNoManifest);
    }
}

void ResourceManager::LoadAssetBundleManifest() {
    ThrowNotSupported();
}

// Turns a requested name into the variant the manifest chooses. Handles, dependency lists and
// preserved names all use the mapped form, so a raw path must pass through here before any lookup.
std::string ResourceManager::GetMappedName(std::string_view name) {
    CheckAssetBundleManifest();
    return m_AssetBundleManifest->GetAssetBundleVariant(name);
}

// Puts the hash before the extension: "ui/menu.bundle" becomes "ui/menu_<hash>.bundle", and
// "ui/menu" becomes "ui/menu_<hash>". A name is built even for an invalid hash, so the caller must
// test the hash before using it.
std::string ResourceManager::GetAssetBundleNameWithHash(std::string_view name, Hash128& hash) {
    CheckAssetBundleManifest();
    hash = m_AssetBundleManifest->GetAssetBundleHash(name);
    std::string text = hash.ToString();
    size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) {
        return Format("{}_{}", name, text);
    }
    return Format("{}_{}{}", name.substr(0, dot), text, name.substr(dot));
}

std::string ResourceManager::FileNameOf(std::string_view bundleName, Hash128& hash) {
    // Reset first, so that a caller who reuses a variable does not see an old hash when hashed
    // names are switched off.
    hash = Hash128();
    if (!AppendHashToAssetBundleName) {
        return std::string(bundleName);
    }
    return GetAssetBundleNameWithHash(bundleName, hash);
}

// Asks the manifest once per name and then answers from the cache. Expects a mapped name. The
// returned reference points into m_Dependencies and ends when CleanUp clears that map, so copy the
// list if it must last longer.
const std::vector<std::string>& ResourceManager::GetDependencies(std::string_view name) {
    CheckAssetBundleManifest();
    std::string key(name);
    auto cached = m_Dependencies.find(key);
    if (cached != m_Dependencies.end()) {
        return cached->second;
    }
    std::vector<std::string> dependencies = m_AssetBundleManifest->GetAllDependencies(name);
    for (std::string& dependency : dependencies) {
        // Dependencies are mapped before they are cached, so they match the keys of m_BundleMap
        // without further work at each use.
        dependency = GetMappedName(dependency);
    }
    return m_Dependencies.emplace(std::move(key), std::move(dependencies)).first->second;
}

// Bundles.

AssetBundleHandle* ResourceManager::FindHandle(std::string_view name) {
    auto found = m_BundleMap.find(std::string(name));
    return found == m_BundleMap.end() ? nullptr : found->second.Get();
}

// Gathers the handles for one load, the main bundle first and its dependencies after it. An empty
// optional means that the bundle or one of its dependencies gave no handle. On success each handle
// has gained one reference, which the operation built from the list must give back.
std::optional<LoadOperation::Requests>
ResourceManager::LoadAssetBundleWithDependencies(std::string_view path, bool async) {
    std::string name = GetMappedName(path);
    AssetBundleHandle* main = LoadAssetBundleInternal(name, async);
    if (main == nullptr) {
        return std::nullopt;
    }
    LoadOperation::Requests reqs;
    // Copied: loading a dependency may add to the cache that the reference points into.
    std::vector<std::string> dependencies = GetDependencies(name);
    reqs.reserve(dependencies.size() + 1);
    reqs.emplace_back(main);
    for (const std::string& dependency : dependencies) {
        AssetBundleHandle* handle = LoadAssetBundleInternal(dependency, async);
        if (handle == nullptr) {
            return std::nullopt;
        }
        reqs.emplace_back(handle);
    }
    // Preserve can mark only handles that exist at that moment. Bundles loaded later receive their
    // mark here, and the dependencies are marked along with the main one.
    if (m_PreservedBundles.contains(name)) {
        for (const Ref<AssetBundleHandle>& handle : reqs) {
            handle->SetPreserved(true);
        }
    }
    // References are added in a second pass, after each handle has been obtained. A dependency
    // that fails above therefore leaves no counts to take back.
    for (const Ref<AssetBundleHandle>& handle : reqs) {
        handle->AddReference();
    }
    return reqs;
}

// Returns the one handle for a mapped name and creates it on first use. The pointer is borrowed
// from m_BundleMap and carries no reference yet. Null means an empty name, a name without a valid
// hash, or an asynchronous load with neither a usable file nor a download to fall back on.
AssetBundleHandle* ResourceManager::LoadAssetBundleInternal(const std::string& name, bool async) {
    if (name.empty()) {
        return nullptr;
    }
    // Both are needed: the address says where to fetch from, and the hashed name says which
    // version of the file to fetch.
    bool canDownload = !m_RemoteUrl.empty() && AppendHashToAssetBundleName;
    if (AssetBundleHandle* existing = FindHandle(name)) {
        // The handle may have been waiting for its unload. Taking it out of the queue keeps the
        // bundle in use, so it is not opened a second time.
        RemoveOne(m_UnloadBundles, existing);
        // A synchronous caller cannot wait for later frames, so a load still under way is forced
        // to its end. An asynchronous caller only needs the handle to be driven by Update, hence
        // it joins the loading list if it is downloading and not listed yet.
        if (!async) {
            existing->ForceLoadSync(false);
        } else if (canDownload && existing->IsDoingWebRequest() &&
                   !Contains(m_LoadingBundles, existing)) {
            m_LoadingBundles.emplace_back(existing);
        }
        return existing;
    }
    if (debugHooks.recordName) {
        debugHooks.recordName(name);
    }
    if (BundleLoadCallback) {
        BundleLoadCallback(name);
    }
    Hash128 hash;
    std::string fileName = name;
    if (AppendHashToAssetBundleName) {
        fileName = GetAssetBundleNameWithHash(name, hash);
        // An invalid hash means that the manifest does not know the bundle. Stopping here leaves
        // no handle behind, so a later attempt starts from the beginning.
        if (!hash.isValid()) {
            Fail("[ResourceManager] " + name + " not found in AssetBundleManifest");
            return nullptr;
        }
    }
    if (debugHooks.vfsDebugEnabled && debugHooks.vfsDebugEnabled() && debugHooks.syncFile) {
        debugHooks.syncFile(fileName);
    }
    Ref<AssetBundleHandle> handle;
    if (async) {
        // Mounted content comes first and the download is the fallback. A null request covers both
        // an absent file and one that could not be read, so either can lead to a download.
        if (Ref<AssetBundleCreateRequest> request = LoadAssetBundleFromVFSAsync(fileName)) {
            handle = AssetBundleHandle::FromAssetBundleRequest(name, std::move(request));
        } else if (canDownload) {
            handle = AssetBundleHandle::FromDownload(name, hash);
        } else {
            Fail("[ResourceManager] [Async]" + name + " file not exists");
            return nullptr;
        }
        m_LoadingBundles.push_back(handle);
    } else {
        // The synchronous path never downloads. If the open fails, the handle is still created
        // around a null bundle and entered in the map, and the debug dump marks it with '!'.
        handle = AssetBundleHandle::FromAssetBundle(name, LoadAssetBundleFromVFS(fileName));
    }
    // Stored under the plain mapped name rather than the hashed file name, because later lookups
    // by name and by dependency do not know the hash.
    m_BundleMap[name] = handle;
    return handle.Get();
}

// Unpacks a compressed entry into memory. It returns either exactly the declared number of bytes
// or an empty optional with the reason logged, so callers never see a partial bundle. Exceptions
// from the stream pass through to the caller.
std::optional<Bytes> ResourceManager::ReadCompressedEntry(const std::string& name,
                                                          uint64_t compressedSize) {
    PhysFSFileStream stream(name, PhysFSFileMode::Read);
    // A negative length is treated as 0 before the cast, since it would otherwise turn into a huge
    // unsigned number. With 0 declared the loop does not run and the result is empty bytes.
    auto declared = static_cast<uint64_t>(std::max<int64_t>(stream.Length(), 0));
    // The size that an entry declares is not trusted: it may not exceed what its compressed
    // bytes can sensibly hold, and memory grows only with the bytes that really come.
    uint64_t bound = compressedSize * MaxInflateRatio + (uint64_t(1) << 20);
    if (compressedSize > 0 && declared > bound) {
        Fail(Format("[ResourceManager] {} declares {} bytes, more than its {} compressed bytes "
                    "may hold",
                    name, declared, compressedSize));
        return std::nullopt;
    }
    constexpr uint64_t piece = uint64_t(1) << 20;
    Bytes bytes;
    uint64_t read = 0;
    // Reads at most 1 MiB at a time. An entry of 2.5 MiB grows the buffer to 1, 2 and then 2.5
    // MiB. A short read is no error yet: the next pass continues from the bytes that arrived and
    // sizes the buffer from there.
    while (read < declared) {
        uint64_t want = std::min(piece, declared - read);
        bytes.data.resize(static_cast<size_t>(read + want));
        int64_t got =
            stream.Read(bytes.data, static_cast<int64_t>(read), static_cast<int64_t>(want));
        if (got <= 0) {
            break;
        }
        read += static_cast<uint64_t>(got);
    }
    stream.Close();
    if (read != declared) {
        Fail(Format("[ResourceManager] Error reading {} {} readed, {} expected", name, read,
                    declared));
        return std::nullopt;
    }
    return bytes;
}

// Opens a bundle from mounted content, or returns null. An absent file is not logged here, because
// the caller may still download it and reports the failure itself when it cannot.
Ref<AssetBundleCreateRequest>
ResourceManager::LoadAssetBundleFromVFSAsync(std::string_view bundleName) {
    std::string realFile;
    uint64_t offset = 0, length = 0;
    int32_t state = PhysFS::GetDirectFile(bundleName, realFile, offset, length);
    if (state == static_cast<int32_t>(PhysFSFileState::DirectAccess)) {
        // The entry lies uncompressed in a real file, so the bundle is opened in place from its
        // offset and length without first copying it into memory.
        return AssetBundle::LoadFromFileAsync(realFile, 0, offset, length);
    }
    if (state != static_cast<int32_t>(PhysFSFileState::Compressed)) {
        return nullptr;
    }
    std::string name(bundleName);
    Warn("[ResourceManager] [Async]" + name + " will load from memory");
    try {
        // A short read would open a truncated bundle: it fails here as the synchronous open does.
        std::optional<Bytes> bytes = ReadCompressedEntry(name, length);
        if (!bytes) {
            return nullptr;
        }
        return AssetBundle::LoadFromMemoryAsync(std::move(*bytes));
    } catch (const std::exception& error) {
        // The engine's own errors carry their text in Message(); other exceptions offer only
        // what().
        const auto* own = dynamic_cast<const Error*>(&error);
        Fail("[ResourceManager] Exception " + (own ? own->Message() : std::string(error.what())));
        return nullptr;
    }
}

// The synchronous counterpart returns the opened bundle itself. It has no download to fall back
// on, so it logs an absent file and any unexpected state before returning null.
Ref<AssetBundle> ResourceManager::LoadAssetBundleFromVFS(std::string_view name) {
    std::string text(name);
    std::string realFile;
    uint64_t offset = 0, length = 0;
    int32_t state = PhysFS::GetDirectFile(name, realFile, offset, length);
    if (state == static_cast<int32_t>(PhysFSFileState::DirectAccess)) {
        return AssetBundle::LoadFromFile(realFile, 0, offset, length);
    }
    if (state == static_cast<int32_t>(PhysFSFileState::Compressed)) {
        Warn("[ResourceManager] [Sync]" + text + " will load from memory");
        try {
            std::optional<Bytes> bytes = ReadCompressedEntry(text, length);
            if (!bytes) {
                return nullptr;
            }
            return AssetBundle::LoadFromMemory(std::move(*bytes));
        } catch (const PhysFSException& error) {
            Fail("[ResourceManager] PhysFSException " + error.Message());
            return nullptr;
        }
    }
    if (state == static_cast<int32_t>(PhysFSFileState::NotExists)) {
        Fail("[ResourceManager] [Sync]" + text + " file not exists");
        return nullptr;
    }
    Fail(Format("[ResourceManager] PhysFS.GetDirectFile returns {} {}", state, text));
    return nullptr;
}

// Without hashed names, only mounted content is consulted. With them, the hashed file may be
// mounted or, if checkCache is true, its version may lie in the download cache. With checkCache
// false the answer covers mounted content alone.
bool ResourceManager::CheckAssetBundleExists(std::string_view name, bool checkCache) {
    std::string mapped = GetMappedName(name);
    if (!AppendHashToAssetBundleName) {
        return PhysFS::Exists(mapped);
    }
    Hash128 hash;
    std::string fileName = GetAssetBundleNameWithHash(mapped, hash);
    if (!hash.isValid()) {
        return false;
    }
    if (PhysFS::Exists(fileName)) {
        return true;
    }
    return checkCache && Caching::IsVersionCached(mapped, hash);
}

// Builds a download request for one bundle, without its dependencies. Null has two meanings: a
// missing precondition, which is logged, or nothing to fetch because the file is mounted or
// already cached, which is silent.
Ref<WebRequest> ResourceManager::CreateDownloadRequestIfNeeded(std::string_view path,
                                                               bool loadBundle) {
    std::string text(path);
    if (m_RemoteUrl.empty()) {
        Fail(Format("[ResourceManager] CreateDownloadRequestIfNeeded {} RemoteUrl empty", text));
        return nullptr;
    }
    if (!AppendHashToAssetBundleName) {
        Fail(Format("[ResourceManager] CreateDownloadRequestIfNeeded {} "
                    "AppendHashToAssetBundleName false",
                    text));
        return nullptr;
    }
    std::string name = GetMappedName(path);
    Hash128 hash;
    std::string fileName = GetAssetBundleNameWithHash(name, hash);
    if (!hash.isValid()) {
        Fail(Format("[ResourceManager] CreateDownloadRequestIfNeeded {} AssetBundleHash not valid",
                    text));
        return nullptr;
    }
    if (PhysFS::Exists(fileName)) {
        return nullptr;
    }
    // A cached version ends the matter only when the caller merely wants the file present. With
    // loadBundle set, the request is still made, because the caller expects an opened bundle from
    // it.
    if (!loadBundle && Caching::IsVersionCached(name, hash)) {
        return nullptr;
    }
    // The manifest's hash names the bundle's bytes: a download must match it before it is
    // cached, let alone opened (it may hold code that runs).
    // A download ahead of need is only cached; it opens when a load takes it.
    Ref<WebRequest> request =
        WebRequestAssetBundle::GetAssetBundle(m_RemoteUrl + fileName, name, hash, true, loadBundle);
    // Beyond its version, the signed manifest vouches for the bundle's bytes by their SHA-256.
    auto* handler = dynamic_cast<DownloadHandlerAssetBundle*>(request->downloadHandler());
    if (handler != nullptr && ContentSignature::Enabled()) {
        std::array<uint8_t, 32> expected = m_AssetBundleManifest
                                               ? m_AssetBundleManifest->GetAssetBundleSha256(name)
                                               : std::array<uint8_t, 32>{};
        std::string hex =
            expected == std::array<uint8_t, 32>{} ? std::string() : Digest::Hex(expected);
        // The file name and expected digest are captured by value, as the check runs after this
        // method has returned. Its result goes back to the download handler, and a refusal is
        // logged as well.
        handler->SetContentCheck([fileName, hex](std::span<const uint8_t> bytes) {
            std::optional<std::string> refused =
                ContentSignature::CheckDigest(fileName, Digest::Sha256(bytes), hex);
            if (refused) {
                Logger::LogError("[ResourceManager] " + *refused);
            }
            return refused;
        });
    }
    EngineWebRequestUtil::BasicSetup(*request);
    return request;
}

// Loads.

void ResourceManager::Track(const Ref<LoadOperation>& op, bool async) {
    m_ActiveOptions.push_back(op);
    if (async) {
        m_LoadingOperations.push_back(op);
    }
}

Ref<LoadAssetOperation> ResourceManager::LoadAssetAsync(std::string_view assetPath,
                                                        const TypeInfo* type,
                                                        Callback<void(Object*)> callback) {
    // A single path serves as both the bundle name and the name of the asset inside it.
    return LoadAssetAsync(assetPath, assetPath, type, std::move(callback));
}

// Starts the load and returns at once. A failed bundle lookup still yields an operation, created
// with null requests, so the caller gets an object to query and release instead of a null result.
Ref<LoadAssetOperation> ResourceManager::LoadAssetAsync(std::string_view bundleName,
                                                        std::string_view assetName,
                                                        const TypeInfo* type,
                                                        Callback<void(Object*)> callback) {
    if (!m_AssetBundleManifest) {
        throw InvalidOperationError(kNoManifest);
    }
    std::optional<LoadOperation::Requests> reqs = LoadAssetBundleWithDependencies(bundleName, true);
    // The pointer refers to the local optional and is valid only during this call, so the
    // operation must take what it needs from it here.
    Ref<LoadAssetOperation> op =
        LoadAssetOperation::NewAsync(reqs ? &*reqs : nullptr, std::string(bundleName),
                                     std::string(assetName), type, std::move(callback));
    Track(op, true);
    return op;
}

// Loads the bundles and the asset before returning. The result is tracked as active but not as
// loading, so Update does not poll it, and the caller still has to release it.
Ref<LoadAssetOperation> ResourceManager::LoadAssetForceSync(std::string_view assetPath,
                                                            const TypeInfo* type) {
    if (!m_AssetBundleManifest) {
        throw InvalidOperationError(kNoManifest);
    }
    std::optional<LoadOperation::Requests> reqs = LoadAssetBundleWithDependencies(assetPath, false);
    Ref<LoadAssetOperation> op =
        LoadAssetOperation::NewSync(reqs ? &*reqs : nullptr, std::string(assetPath), type);
    op->LoadAssetSync();
    Track(op, false);
    return op;
}

Ref<LoadAssetOperation> ResourceManager::LoadAssetForceSync(std::string_view bundleName,
                                                            std::string_view assetName,
                                                            const TypeInfo* type) {
    if (!m_AssetBundleManifest) {
        throw InvalidOperationError(kNoManifest);
    }
    std::optional<LoadOperation::Requests> reqs =
        LoadAssetBundleWithDependencies(bundleName, false);
    Ref<LoadAssetOperation> op = LoadAssetOperation::NewSync(
        reqs ? &*reqs : nullptr, std::string(bundleName), std::string(assetName), type);
    op->LoadAssetSync();
    Track(op, false);
    return op;
}

Ref<LoadAssetOperation> ResourceManager::LoadAssetSync(std::string_view, const TypeInfo*) {
    ThrowNotSupported();
}

Ref<LoadAssetOperation> ResourceManager::LoadAssetSync(std::string_view, std::string_view,
                                                       const TypeInfo*) {
    ThrowNotSupported();
}

Ref<LoadLevelOperation> ResourceManager::LoadLevelAsync(std::string_view levelPath, bool isAdditive,
                                                        Callback<void(Object*)> callback) {
    if (!m_AssetBundleManifest) {
        throw InvalidOperationError(kNoManifest);
    }
    std::optional<LoadOperation::Requests> reqs = LoadAssetBundleWithDependencies(levelPath, true);
    auto op =
        MakeRef<LoadLevelOperation>(reqs ? &*reqs : nullptr, std::string(levelPath), isAdditive);
    // The callback is in place before the operation is tracked, so no Update can finish the
    // operation without it.
    op->SetCallback(std::move(callback));
    Track(op, true);
    return op;
}

// The frame.

void ResourceManager::Update() {
    ResourceDownloader::Update();
    if (UnloadMode) {
        UnloadBundles(true);
    }
    // The index grows only when the entry stays. After an erase, the next entry has moved into the
    // same slot: removing slot 1 of three puts the old slot 2 there, and it is handled next.
    for (size_t i = 0; i < m_LoadingBundles.size();) {
        Ref<AssetBundleHandle> handle = m_LoadingBundles[i];
        handle->Update();
        if (handle->IsDone()) {
            // The list may have changed under a download event; find the handle again.
            if (i < m_LoadingBundles.size() && m_LoadingBundles[i] == handle) {
                m_LoadingBundles.erase(m_LoadingBundles.begin() + static_cast<ptrdiff_t>(i));
            } else {
                RemoveOne(m_LoadingBundles, handle.Get());
            }
        } else {
            ++i;
        }
    }
    for (size_t i = 0; i < m_LoadingOperations.size();) {
        Ref<LoadOperation> op = m_LoadingOperations[i];
        bool callbackDue = op->Update();
        if (op->IsAllDone()) {
            if (i < m_LoadingOperations.size() && m_LoadingOperations[i] == op) {
                m_LoadingOperations.erase(m_LoadingOperations.begin() + static_cast<ptrdiff_t>(i));
            } else {
                RemoveOne(m_LoadingOperations, op.Get());
            }
        } else {
            ++i;
        }
        // Called last, once the finished operation has left the loading list, so user code that
        // starts or releases loads finds the list settled. The local Ref keeps the operation alive
        // even if the callback releases it.
        if (callbackDue) {
            op->FireCallback();
        }
    }
}

// Releasing and unloading.

void ResourceManager::ReleaseOperation(LoadOperation* op) {
    if (!IsInitialized() || op == nullptr) {
        return;
    }
    // The lists may hold the last references, so this Ref keeps the object valid until both
    // removals are done.
    Ref<LoadOperation> keep(op);
    bool active = Contains(m_ActiveOptions, op);
    if (!active) {
        Fail("[ResourceManager] " + op->ToString() + " is already released!");
        return;
    }
    op->Destroy();
    RemoveOne(m_ActiveOptions, op);
    RemoveOne(m_LoadingOperations, op);
}

// Gives back one reference, the counterpart of AddReference in a load. At zero the bundle is only
// queued, not unloaded, so a load that comes soon after can take it up again.
void ResourceManager::ReleaseBundle(AssetBundleHandle* handle) {
    handle->DecRef();
    CheckReference(handle);
}

void ResourceManager::CheckReference(AssetBundleHandle* handle) {
    // A handle is queued once, and a preserved one never.
    if (handle->RefCount() <= 0 && !handle->Preserved() && !Contains(m_UnloadBundles, handle)) {
        m_UnloadBundles.emplace_back(handle);
    }
}

// Works through the queue and unloads what can go now. Handles that are not ready stay queued for
// the next call. The mode is passed on to each handle's Unload.
void ResourceManager::UnloadBundles(bool mode) {
    for (size_t i = 0; i < m_UnloadBundles.size();) {
        Ref<AssetBundleHandle> handle = m_UnloadBundles[i];
        // Preserved while it waited: it stays loaded.
        if (handle->Preserved()) {
            m_UnloadBundles.erase(m_UnloadBundles.begin() + static_cast<ptrdiff_t>(i));
            continue;
        }
        if (!handle->CanUnloadNow()) {
            ++i;
            continue;
        }
        m_UnloadBundles.erase(m_UnloadBundles.begin() + static_cast<ptrdiff_t>(i));
        handle->Unload(mode);
        auto found = m_BundleMap.find(handle->BundleName());
        // The map entry is dropped only if it is still this handle; a newer handle under the same
        // name must stay reachable.
        if (found != m_BundleMap.end() && found->second == handle) {
            m_BundleMap.erase(found);
        }
    }
}

// Empties the unload queue on request. With UnloadMode on this does nothing, since Update already
// does the work.
void ResourceManager::GC() {
    if (!UnloadMode) {
        UnloadBundles(false);
    }
}

void ResourceManager::UnloadUnusedAssets() {
    Resources::UnloadUnusedAssets();
}

// Preservation.

bool ResourceManager::NeededByPreserved(const std::string& name) {
    for (const std::string& preserved : m_PreservedBundles) {
        if (preserved == name) {
            return true;
        }
        auto cached = m_Dependencies.find(preserved);
        const std::vector<std::string>& dependencies =
            cached != m_Dependencies.end() ? cached->second : GetDependencies(preserved);
        if (std::find(dependencies.begin(), dependencies.end(), name) != dependencies.end()) {
            return true;
        }
    }
    return false;
}

// Keeps a bundle and its dependencies from being queued for unloading. It loads nothing: the name
// is remembered, handles that exist are marked now, and the others when the bundle is loaded.
void ResourceManager::Preserve(std::string_view path) {
    std::string name = GetMappedName(path);
    m_PreservedBundles.insert(name);
    if (AssetBundleHandle* handle = FindHandle(name)) {
        handle->SetPreserved(true);
    }
    for (const std::string& dependency : GetDependencies(name)) {
        if (AssetBundleHandle* handle = FindHandle(dependency)) {
            handle->SetPreserved(true);
        }
    }
}

void ResourceManager::ClearPreserve(std::string_view path) {
    std::string name = GetMappedName(path);
    // Erased before the checks below, or the bundle would count itself as the reason to keep its
    // own mark. If A and B are both preserved and need C, clearing A leaves C marked because of B;
    // clearing B afterwards frees C.
    m_PreservedBundles.erase(name);
    std::vector<std::string> names = GetDependencies(name);
    names.insert(names.begin(), name);
    for (const std::string& each : names) {
        AssetBundleHandle* handle = FindHandle(each);
        // A bundle that another preserved one still needs keeps its mark.
        if (handle == nullptr || NeededByPreserved(each)) {
            continue;
        }
        handle->SetPreserved(false);
        // While the mark was set, a handle could reach zero references without being queued. It is
        // checked again now, since no later release might come to do it.
        CheckReference(handle);
    }
}

// Loose files.

std::string ResourceManager::GetLocalAssetPath(std::string_view assetPath) {
    // These cases return the path exactly as given, with its backslashes left as they are.
    if (assetPath.empty() || m_Locale == "cn") {
        return std::string(assetPath);
    }
    std::string path(assetPath);
    std::replace(path.begin(), path.end(), '\\', '/');
    std::vector<std::string> parts;
    for (size_t start = 0;;) {
        size_t slash = path.find('/', start);
        // For the last part slash is npos; the count is then larger than the text that remains,
        // and substr stops at the end.
        parts.emplace_back(path.substr(start, slash - start));
        if (slash == std::string::npos) {
            break;
        }
        start = slash + 1;
    }
    auto join = [](const std::vector<std::string>& components) {
        std::string joined;
        for (size_t i = 0; i < components.size(); ++i) {
            joined += (i ? "/" : "") + components[i];
        }
        return joined;
    };
    // Stops at index 1, so the first component is never varied and a path of a single component is
    // never looked up. The bound also keeps the unsigned index from going below zero.
    for (size_t index = parts.size() - 1; index >= 1; --index) {
        std::vector<std::string> copy = parts;
        const std::string& part = parts[index];
        size_t dot = part.rfind('.');
        // The locale goes before the last dot: "a.b.png" becomes "a.b#en.png", and a part without
        // a dot simply gets "#en" at its end.
        std::string stem = dot == std::string::npos ? part : part.substr(0, dot);
        std::string extension = dot == std::string::npos ? "" : part.substr(dot);
        copy[index] = stem + "#" + m_Locale + extension;
        std::string candidate = join(copy);
        std::error_code error;
        if (std::filesystem::exists(candidate, error)) {
            return candidate;
        }
    }
    return join(parts);
}

// Debug counts.

int32_t ResourceManager::LoadedAssetBundlesCount(bool dumpToConsole) {
    std::vector<const AssetBundleHandle*> done;
    for (const auto& [name, handle] : m_BundleMap) {
        if (handle->IsDone()) {
            done.push_back(handle.Get());
        }
    }
    auto count = static_cast<int32_t>(done.size());
    if (dumpToConsole) {
        Info(Format("[ResourceManager]======LoadedAssetBundles======>>> Count:{}", count));
        std::sort(done.begin(), done.end(),
                  [](auto* a, auto* b) { return a->BundleName() < b->BundleName(); });
        for (const AssetBundleHandle* handle : done) {
            bool dependencyOfPreserved = false;
            for (const std::string& preserved : m_PreservedBundles) {
                // Looks only in the cached lists. GetDependencies would throw without a manifest,
                // and a debug dump should work without one.
                auto cached = m_Dependencies.find(preserved);
                if (cached != m_Dependencies.end() &&
                    std::find(cached->second.begin(), cached->second.end(), handle->BundleName()) !=
                        cached->second.end()) {
                    dependencyOfPreserved = true;
                }
            }
            std::string flags;
            // Three fixed columns: '!' for a null bundle, 'P' for a preserved name, 'X' for a
            // dependency of a preserved one. An open bundle that is only such a dependency shows
            // "--X".
            flags += handle->GetAssetBundle() == nullptr ? '!' : '-';
            flags += m_PreservedBundles.contains(handle->BundleName()) ? 'P' : '-';
            flags += dependencyOfPreserved ? 'X' : '-';
            Info(Format("{} Ref:{}\t{}", flags, handle->RefCount(), handle->BundleName()));
        }
        Info("[ResourceManager]======LoadedAssetBundles======<<<");
    }
    return count;
}

int32_t ResourceManager::AsyncLoadTasksCount(bool dumpToConsole) {
    auto count = static_cast<int32_t>(m_LoadingBundles.size());
    if (dumpToConsole) {
        Info(Format("[ResourceManager]======AsyncLoadTasks======>>> Count:{}", count));
        for (const Ref<AssetBundleHandle>& handle : m_LoadingBundles) {
            Info(handle->BundleName());
        }
        Info("[ResourceManager]======AsyncLoadTasks======<<<");
    }
    return count;
}

int32_t ResourceManager::AsyncLoadingOperationsCount(bool dumpToConsole) {
    auto count = static_cast<int32_t>(m_LoadingOperations.size());
    if (dumpToConsole) {
        Info(Format("[ResourceManager]======AsyncLoadingOperations======>>> Count:{}", count));
        for (const Ref<LoadOperation>& op : m_LoadingOperations) {
            Info(op->BundleName());
        }
        Info("[ResourceManager]======AsyncLoadingOperations======<<<");
    }
    return count;
}

// Returns the number of operations not yet released. The dump groups them by bundle, which helps
// to find callers that hold on to theirs.
int32_t ResourceManager::ActiveLoadOperationsCount(bool dumpToConsole) {
    auto count = static_cast<int32_t>(m_ActiveOptions.size());
    if (dumpToConsole) {
        Info(Format("[ResourceManager]======ActiveLoadOperationsCount======>>> Count:{}", count));
        std::map<std::string, LoadOperationRefInfo> groups;
        std::vector<std::string> order;
        for (const Ref<LoadOperation>& op : m_ActiveOptions) {
            auto [entry, added] = groups.try_emplace(op->BundleName());
            if (added) {
                order.push_back(op->BundleName());
            }
            ++entry->second.refCount;
            ++(op->IsAsync() ? entry->second.async : entry->second.sync);
        }
        // Sorts by rising count, so the bundles with the most operations end the list, and equal
        // counts keep the order in which they were first seen. One operation on a, two on b and
        // one on c print as a, c, b.
        std::stable_sort(order.begin(), order.end(), [&](const auto& a, const auto& b) {
            return groups[a].refCount < groups[b].refCount;
        });
        for (const std::string& name : order) {
            const LoadOperationRefInfo& info = groups[name];
            Info(Format("A:{}\tS:{}\t{}", info.async, info.sync, name));
        }
        Info("[ResourceManager]======ActiveLoadOperationsCount======<<<");
    }
    return count;
}

// Passes a download event to the subscribers. Their code may start or release loads, which is why
// Update looks a finished handle up again before removing it.
void ResourceManager::AnnounceDownload(DownloadEvent event, const std::string& name,
                                       const std::optional<std::string>& error) {
    DownloadEventCallback(event, name, error);
}

} // namespace Vantor
