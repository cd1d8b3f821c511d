#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/asset/AssetLoadQueue.h"
#include "engine/asset/BundleFormat.h"
#include "engine/asset/SharedBytes.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/ValueType.h"

namespace Vantor {

class AssetBundleCreateRequest;
class AssetBundleRequest;

/// An open bundle: an index of assets over bytes read in place, mapped from a file (at an offset
/// inside a bigger one, such as a package) or held in memory. Assets are found by full path, by
/// bare name or by file name, ignoring case: "initfirst" and "initFirst.lua" both find
/// assets/game/lua/first/initfirst.lua. Each asset is made once, by the importer of its type;
/// every load returns that one instance until the bundle is unloaded or the asset is unloaded
/// on its own.
///
/// Loaded assets do not need their bundle: they, the objects made from them and the assets they
/// use stay whole after `Unload(false)`. A bundle's name is unique among the loaded bundles.
class AssetBundle final : public Object {
public:
    static void Describe(TypeBuilder<AssetBundle>& type);

    AssetBundle(Ref<SharedBytes> storage, BundleIndex index);
    ~AssetBundle() override;

    // Opening. The Open forms raise `FormatError` or `IOError` with the reason; the Load forms,
    // as scripts and the resource layer call them, log it and give null.

    /// Opens `length` bytes of a file from `offset` (0: to the end, the bundle then knows its
    /// own size) in place. A nonzero `crc` is checked against the CRC-32 of the bundle's bytes.
    static Ref<AssetBundle> OpenFile(const std::string& path, uint32_t crc = 0, uint64_t offset = 0,
                                     uint64_t length = 0);
    static Ref<AssetBundle> OpenMemory(Ref<SharedBytes> bytes, uint32_t crc = 0,
                                       std::string source = "bundle in memory");
    static Ref<AssetBundle> LoadFromFile(const std::string& path, uint32_t crc = 0,
                                         uint64_t offset = 0, uint64_t length = 0);
    static Ref<AssetBundle> LoadFromMemory(Bytes bytes, uint32_t crc = 0);
    static Ref<AssetBundleCreateRequest>
    LoadFromFileAsync(std::string path, uint32_t crc = 0, uint64_t offset = 0, uint64_t length = 0);
    static Ref<AssetBundleCreateRequest> LoadFromMemoryAsync(Bytes bytes, uint32_t crc = 0);

    static std::vector<Ref<AssetBundle>> GetAllLoadedAssetBundles();
    /// The loaded bundle of that name, or null.
    static AssetBundle* FindLoaded(std::string_view bundleName);
    static void UnloadAllAssetBundles(bool unloadAllObjects);

    /// Loads scenes by path from the loaded bundles, through `SceneManager::SetSceneLoader`;
    /// a path that no loaded bundle holds goes to `fallback`, if given.
    static void InstallSceneLoader(std::function<void(Scene&, std::string_view)> fallback = {});

    // Contents.

    bool isStreamedSceneAssetBundle() const;
    bool Contains(std::string_view name) const;
    std::vector<std::string> GetAllAssetNames() const;
    std::vector<std::string> GetAllScenePaths() const;
    /// The bundles whose assets this one's documents refer to.
    std::vector<std::string> GetDependencies() const;

    /// The asset of that name and of `type` (null: any), made on first use; null when there is
    /// none. Bad content is logged and gives null.
    Ref<Object> LoadAsset(std::string_view name, const TypeInfo* type = nullptr);
    Ref<AssetBundleRequest> LoadAssetAsync(std::string_view name, const TypeInfo* type = nullptr);
    std::vector<Ref<Object>> LoadAllAssets(const TypeInfo* type = nullptr);
    Ref<AssetBundleRequest> LoadAllAssetsAsync(const TypeInfo* type = nullptr);

    /// Closes the bundle. With true, the objects loaded from it are destroyed; with false they
    /// stay. Pending loads from it finish first.
    void Unload(bool unloadAllLoadedObjects);
    bool IsUnloaded() const noexcept { return m_Storage == nullptr; }

    // For importers and loaders.

    const BundleIndex& Index() const;
    /// The entry that `name` finds for `type`, or -1.
    int64_t Find(std::string_view name, const TypeInfo* type) const;
    /// The entry of a scene by path or bare name, or -1.
    int64_t FindScene(std::string_view name) const;
    /// The shared instance of an entry, made now if need be; raises on bad content.
    Ref<Object> LoadEntry(size_t entry);
    /// The bytes of an entry, checked against its checksum once.
    std::span<const uint8_t> CheckedPayload(size_t entry);
    /// Forgets a loaded asset, so that the next load makes a new one; false if it is not from here.
    bool Forget(const Object* asset);
    /// Forgets the loaded assets that nothing else holds; returns how many.
    size_t ForgetUnused();
    /// The path of a loaded asset of this bundle, or "".
    std::string PathOf(const Object* asset) const;

protected:
    void OnDestroyObject() override;

private:
    friend class AssetBundleRequest;
    friend class AssetBundleCreateRequest;

    void RequireOpen() const;
    std::span<const uint8_t> Payload(const BundleEntry& entry) const;
    void MarkChecked(size_t entry) { m_Checked[entry] = true; }
    bool IsChecked(size_t entry) const { return m_Checked[entry]; }
    Ref<Object> Import(size_t entry);
    /// The entry as `type`: the stored asset, or the view of it that gives that type.
    Ref<Object> LoadAs(size_t entry, const TypeInfo* type);
    void AddPending(AssetBundleRequest* request);
    void RemovePending(AssetBundleRequest* request);
    /// Publishes a freshly opened bundle among the loaded ones; raises on a name clash.
    static void Publish(const Ref<AssetBundle>& bundle);

    Ref<SharedBytes> m_Storage;
    BundleIndex m_Index;
    std::vector<Ref<Object>> m_Loaded;
    /// Per entry, the view made over its asset when another type was asked for.
    std::vector<Ref<Object>> m_Views;
    std::vector<bool> m_Checked;
    std::vector<bool> m_Importing;
    std::vector<Ref<AssetBundleRequest>> m_Pending;
    bool m_HasScenes = false;
};

/// Whether nothing but a table of loaded assets holds the asset.
bool IsUnusedAsset(const Ref<Object>& asset);
/// Drops a table's hold on an unused asset (destroying a template, whose parts hold it too).
void ForgetAsset(Ref<Object>& asset);

/// An asynchronous open. Reading `assetBundle` finishes it at once.
class AssetBundleCreateRequest final : public QueuedOperation {
public:
    static void Describe(TypeBuilder<AssetBundleCreateRequest>& type);

    /// The open bundle; null when opening failed (see `error`).
    AssetBundle* assetBundle();
    const std::string& error() const noexcept { return m_Error; }

private:
    friend class AssetBundle;
    bool Step() override;
    void Failed(const std::exception& error) override;

    std::string m_Path;
    uint64_t m_Offset = 0;
    uint64_t m_Length = 0;
    uint32_t m_Crc = 0;
    uint64_t m_CrcDone = 0;
    uint32_t m_CrcValue = 0;
    Ref<SharedBytes> m_Storage;
    std::unique_ptr<BundleIndexReader> m_Reader;
    Ref<AssetBundle> m_Bundle;
    std::string m_Error;
};

/// An asynchronous load: built-in resources make one, and bundles the subclass below.
class ResourceRequest : public QueuedOperation {
public:
    static void Describe(TypeBuilder<ResourceRequest>& type);

    /// The loaded asset, or null; reading it finishes the load at once.
    Object* asset();
    const std::string& error() const noexcept { return m_Error; }

protected:
    void Failed(const std::exception& error) override;

    Ref<Object> m_Asset;
    std::string m_Error;
};

/// An asynchronous load of one asset or of all assets of a type from a bundle.
class AssetBundleRequest final : public ResourceRequest {
public:
    static void Describe(TypeBuilder<AssetBundleRequest>& type);

    /// Everything loaded (one asset, or all of them); reading it finishes the load at once.
    std::vector<Ref<Object>> allAssets();

private:
    friend class AssetBundle;
    bool Step() override;
    void Failed(const std::exception& error) override;

    Ref<AssetBundle> m_Bundle;
    const TypeInfo* m_Type = nullptr;
    std::vector<size_t> m_Entries;
    size_t m_Next = 0;
    std::unique_ptr<PayloadCheck> m_Check;
    std::vector<Ref<Object>> m_All;
};

} // namespace Vantor
