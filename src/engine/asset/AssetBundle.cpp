/*
 * Opens asset bundles from a file or memory, keeps the loaded ones in a shared list under unique
 * names, and turns their entries into objects when asked. A lookup picks an entry by path or name
 * and type; its payload is checked against its checksum, an importer makes the object, and the
 * result is cached by entry until it is forgotten or the bundle is unloaded. The asynchronous
 * requests do the same work in small steps, and unloading first completes those still pending. The
 * LoadFrom functions log a failure and return null, where the Open functions throw.
 */
#include "engine/asset/AssetBundle.h"

#include <algorithm>
#include <zlib.h>

#include "engine/asset/AssetImporters.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

namespace {

std::string DamagedText(std::string_view bundle, std::string_view path) {
    return Format("bundle \"{}\": asset \"{}\" is damaged: its bytes do not match their checksum",
                  bundle, path);
}

/// Bytes of CRC-32 computed in one step of an asynchronous open.
constexpr size_t kCrcStep = size_t(1) << 20;

// The list owns its bundles: an open bundle lives on with no other holder until Unload takes it
// out.
std::vector<Ref<AssetBundle>>& LoadedBundles() {
    static std::vector<Ref<AssetBundle>> bundles;
    return bundles;
}

// Continues from crc, so a bundle hashed in pieces over several calls gets the same value as one
// hashed at once; a new sum begins at 0. zlib takes the length as an uInt, which a large span
// could exceed, so the bytes go in pieces of at most 1 MiB.
uint32_t Crc32(uint32_t crc, std::span<const uint8_t> bytes) {
    while (!bytes.empty()) {
        size_t piece = std::min(bytes.size(), kCrcStep);
        crc = static_cast<uint32_t>(::crc32(crc, bytes.data(), static_cast<uInt>(piece)));
        bytes = bytes.subspan(piece);
    }
    return crc;
}

void CheckCrc(uint32_t expected, uint32_t actual, const std::string& source) {
    if (expected != actual) {
        throw FormatError(Format("{}: the bundle's CRC-32 is {:08x}, not the {:08x} expected",
                                 source, actual, expected));
    }
}

bool IsAnyType(const TypeInfo* type) {
    return type == nullptr || type == &TypeOf<Object>();
}

/// Whether an entry's stored type can satisfy a typed request, before it is made.
bool EntryMatches(const BundleEntry& entry, const TypeInfo* type) {
    // Scenes are loaded through the scene loader and are refused here even when any type will do.
    if (entry.IsScene()) {
        return false;
    }
    if (IsAnyType(type)) {
        return true;
    }
    // An entry of a type the registry does not know can still match through a view, which makes an
    // object of the wanted type from the imported one.
    const TypeInfo* stored = Registry::Instance().FindByName(entry.typeName);
    return (stored != nullptr && stored->IsA(*type)) ||
           AssetImporters::FindView(entry.typeName, *type) != nullptr;
}

bool ObjectMatches(const Object* object, const TypeInfo* type) {
    return object != nullptr && (IsAnyType(type) || object->GetType().IsA(*type));
}

std::string SourceName(const std::string& path, uint64_t offset) {
    return offset == 0 ? path : Format("{} at byte {}", path, offset);
}

Ref<AssetBundle> OpenStorage(Ref<SharedBytes> storage, uint32_t crc, const std::string& source) {
    BundleIndexReader reader(storage->Bytes(), source);
    // 0 means that no CRC was given, so the check is skipped. It comes before the index is
    // finished, so altered bytes are reported as a mismatch and not as a broken index.
    if (crc != 0) {
        CheckCrc(crc, Crc32(0, reader.Bundle()), source);
    }
    reader.Finish();
    return MakeRef<AssetBundle>(std::move(storage), std::move(reader.Index()));
}

template <class Open>
Ref<AssetBundle> LogFailure(Open&& open) {
    try {
        return open();
    } catch (const Error& error) {
        Log::Error(error.Message());
        return nullptr;
    }
}

} // namespace

void AssetBundle::Describe(TypeBuilder<AssetBundle>& type) {
    type.Base<Object>()
        .Method("LoadFromFile", &AssetBundle::LoadFromFile, Script)
        .Defaults(uint32_t(0), uint64_t(0), uint64_t(0))
        .Method("LoadFromFileAsync", &AssetBundle::LoadFromFileAsync, Script)
        .Defaults(uint32_t(0), uint64_t(0), uint64_t(0))
        .Method("LoadFromMemory", &AssetBundle::LoadFromMemory, Script)
        .Defaults(uint32_t(0))
        .Method("LoadFromMemoryAsync", &AssetBundle::LoadFromMemoryAsync, Script)
        .Defaults(uint32_t(0))
        .Method("GetAllLoadedAssetBundles", &AssetBundle::GetAllLoadedAssetBundles, Script)
        .Method("UnloadAllAssetBundles", &AssetBundle::UnloadAllAssetBundles, Script)
        .Property("isStreamedSceneAssetBundle", &AssetBundle::isStreamedSceneAssetBundle, Script)
        .Method("Contains", &AssetBundle::Contains, Script)
        .Method("GetAllAssetNames", &AssetBundle::GetAllAssetNames, Script)
        .Method("GetAllScenePaths", &AssetBundle::GetAllScenePaths, Script)
        .Method("GetDependencies", &AssetBundle::GetDependencies, Script)
        .Method("LoadAsset", &AssetBundle::LoadAsset, Script)
        .Defaults(static_cast<const TypeInfo*>(nullptr))
        .Method("LoadAssetAsync", &AssetBundle::LoadAssetAsync, Script)
        .Defaults(static_cast<const TypeInfo*>(nullptr))
        .Method("LoadAllAssets", &AssetBundle::LoadAllAssets, Script)
        .Defaults(static_cast<const TypeInfo*>(nullptr))
        .Method("LoadAllAssetsAsync", &AssetBundle::LoadAllAssetsAsync, Script)
        .Defaults(static_cast<const TypeInfo*>(nullptr))
        .Method("Unload", &AssetBundle::Unload, Script);
}

AssetBundle::AssetBundle(Ref<SharedBytes> storage, BundleIndex index)
    : m_Storage(std::move(storage))
    , m_Index(std::move(index)) {
    // Copied out of the index, because the name is still needed for error messages after Unload
    // has emptied the index.
    name = std::string(m_Index.bundleName);
    // The four tables run parallel to the index entries, so one entry number works in all of them;
    // Unload clears them together.
    m_Loaded.resize(m_Index.entries.size());
    m_Views.resize(m_Index.entries.size());
    m_Checked.resize(m_Index.entries.size());
    m_Importing.resize(m_Index.entries.size());
    m_HasScenes = std::any_of(m_Index.entries.begin(), m_Index.entries.end(),
                              [](const BundleEntry& entry) { return entry.IsScene(); });
}

AssetBundle::~AssetBundle() = default;

Ref<AssetBundle> AssetBundle::OpenFile(const std::string& path, uint32_t crc, uint64_t offset,
                                       uint64_t length) {
    std::string source = SourceName(path, offset);
    Ref<AssetBundle> bundle = OpenStorage(SharedBytes::MapFile(path, offset, length), crc, source);
    // Publishing comes last, so a bundle that fails to open is not listed. When its name is taken,
    // Publish throws and the newly opened bundle goes away with its reference.
    Publish(bundle);
    return bundle;
}

Ref<AssetBundle> AssetBundle::OpenMemory(Ref<SharedBytes> bytes, uint32_t crc, std::string source) {
    if (!bytes) {
        throw ArgumentNullError("a bundle in memory needs its bytes");
    }
    Ref<AssetBundle> bundle = OpenStorage(std::move(bytes), crc, source);
    Publish(bundle);
    return bundle;
}

Ref<AssetBundle> AssetBundle::LoadFromFile(const std::string& path, uint32_t crc, uint64_t offset,
                                           uint64_t length) {
    return LogFailure([&] { return OpenFile(path, crc, offset, length); });
}

Ref<AssetBundle> AssetBundle::LoadFromMemory(Bytes bytes, uint32_t crc) {
    return LogFailure([&] { return OpenMemory(SharedBytes::Adopt(std::move(bytes.data)), crc); });
}

Ref<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(std::string path, uint32_t crc,
                                                             uint64_t offset, uint64_t length) {
    auto request = MakeRef<AssetBundleCreateRequest>();
    request->m_Path = std::move(path);
    request->m_Offset = offset;
    request->m_Length = length;
    request->m_Crc = crc;
    AssetLoadQueue::Enqueue(request);
    return request;
}

Ref<AssetBundleCreateRequest> AssetBundle::LoadFromMemoryAsync(Bytes bytes, uint32_t crc) {
    auto request = MakeRef<AssetBundleCreateRequest>();
    request->m_Path = "bundle in memory";
    request->m_Storage = SharedBytes::Adopt(std::move(bytes.data));
    request->m_Crc = crc;
    AssetLoadQueue::Enqueue(request);
    return request;
}

std::vector<Ref<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() {
    return LoadedBundles();
}

AssetBundle* AssetBundle::FindLoaded(std::string_view bundleName) {
    for (const Ref<AssetBundle>& bundle : LoadedBundles()) {
        if (bundle->name == bundleName) {
            return bundle.Get();
        }
    }
    return nullptr;
}

void AssetBundle::UnloadAllAssetBundles(bool unloadAllObjects) {
    // A copy, because Unload removes each bundle from the list while this loop runs.
    std::vector<Ref<AssetBundle>> bundles = LoadedBundles();
    for (const Ref<AssetBundle>& bundle : bundles) {
        bundle->Unload(unloadAllObjects);
    }
}

void AssetBundle::Publish(const Ref<AssetBundle>& bundle) {
    if (FindLoaded(bundle->name)) {
        throw InvalidOperationError(Format(
            "cannot open bundle \"{}\": a bundle of that name is already loaded", bundle->name));
    }
    LoadedBundles().push_back(bundle);
}

void AssetBundle::RequireOpen() const {
    if (IsUnloaded()) {
        throw InvalidOperationError(Format("bundle \"{}\" has been unloaded", name));
    }
}

const BundleIndex& AssetBundle::Index() const {
    RequireOpen();
    return m_Index;
}

bool AssetBundle::isStreamedSceneAssetBundle() const {
    RequireOpen();
    return m_HasScenes;
}

// Tries the full path, then the bare name, then the folder with the bare name, all in lower case.
// A path that exists with the wrong type ends the search at once, while a name shared by several
// entries goes to the first of a fitting type. Returns -1 when nothing fits.
int64_t AssetBundle::Find(std::string_view name, const TypeInfo* type) const {
    RequireOpen();
    std::string lower = ToLower(name);
    int64_t exact = m_Index.FindPath(lower);
    if (exact >= 0) {
        return EntryMatches(m_Index.entries[static_cast<size_t>(exact)], type) ? exact : -1;
    }
    for (const auto& [key, entry] : m_Index.FindName(lower)) {
        if (EntryMatches(m_Index.entries[entry], type)) {
            return entry;
        }
    }
    // A path whose ending is not the source's names the asset of its folder with its bare name:
    // callers ask for "assets/lamp/lamp.asset", the bundle holds "assets/lamp/lamp.template.json".
    size_t slash = lower.rfind('/');
    // Takes the first dot after the last slash, so that compound endings drop off whole. For
    // assets/lamp/lamp.asset the slash is at 11 and the dot at 16, giving the folder assets/lamp/
    // and the bare name lamp.
    size_t dot = lower.find('.', slash == std::string::npos ? 0 : slash + 1);
    if (slash == std::string::npos || dot == std::string::npos) {
        return -1;
    }
    std::string_view folder = std::string_view(lower).substr(0, slash + 1);
    std::string_view bare = std::string_view(lower).substr(slash + 1, dot - slash - 1);
    for (const auto& [key, entry] : m_Index.FindName(bare)) {
        const BundleEntry& stored = m_Index.entries[entry];
        // The second test keeps to the folder itself: assets/lamp/old/lamp.json also begins with
        // assets/lamp/, but has a further slash and is passed over.
        if (stored.path.starts_with(folder) &&
            stored.path.find('/', folder.size()) == std::string::npos &&
            EntryMatches(stored, type)) {
            return entry;
        }
    }
    return -1;
}

int64_t AssetBundle::FindScene(std::string_view name) const {
    RequireOpen();
    std::string lower = ToLower(name);
    int64_t exact = m_Index.FindPath(lower);
    if (exact >= 0) {
        return m_Index.entries[static_cast<size_t>(exact)].IsScene() ? exact : -1;
    }
    for (const auto& [key, entry] : m_Index.FindName(lower)) {
        if (m_Index.entries[entry].IsScene()) {
            return entry;
        }
    }
    return -1;
}

bool AssetBundle::Contains(std::string_view name) const {
    RequireOpen();
    std::string lower = ToLower(name);
    return m_Index.FindPath(lower) >= 0 || !m_Index.FindName(lower).empty();
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    RequireOpen();
    std::vector<std::string> names;
    for (const BundleEntry& entry : m_Index.entries) {
        if (!entry.IsScene()) {
            names.emplace_back(entry.path);
        }
    }
    return names;
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
    RequireOpen();
    std::vector<std::string> paths;
    for (const BundleEntry& entry : m_Index.entries) {
        if (entry.IsScene()) {
            paths.emplace_back(entry.path);
        }
    }
    return paths;
}

std::vector<std::string> AssetBundle::GetDependencies() const {
    RequireOpen();
    return {m_Index.dependencies.begin(), m_Index.dependencies.end()};
}

// A view into the storage, not a copy, so it is good while the storage is held; importers are
// given m_Storage beside it. It skips the checksum, which CheckedPayload adds.
std::span<const uint8_t> AssetBundle::Payload(const BundleEntry& entry) const {
    return m_Storage->Bytes().subspan(static_cast<size_t>(entry.offset),
                                      static_cast<size_t>(entry.length));
}

std::span<const uint8_t> AssetBundle::CheckedPayload(size_t entry) {
    RequireOpen();
    const BundleEntry& stored = m_Index.entries.at(entry);
    std::span<const uint8_t> payload = Payload(stored);
    // An entry that passes is not hashed again. Failure is not recorded, so a damaged entry throws
    // on each request.
    if (!m_Checked[entry]) {
        if (!PayloadCheck::Verify(payload, stored.checksum)) {
            throw FormatError(DamagedText(name, stored.path));
        }
        m_Checked[entry] = true;
    }
    return payload;
}

Ref<Object> AssetBundle::LoadEntry(size_t entry) {
    RequireOpen();
    if (entry >= m_Loaded.size()) {
        throw IndexError(Format("bundle \"{}\" has no asset {}", name, entry));
    }
    // A destroyed asset (a script destroyed a template) is made anew rather than handed out.
    if (m_Loaded[entry] && !m_Loaded[entry]->IsDestroyed()) {
        return m_Loaded[entry];
    }
    m_Loaded[entry].Reset();
    return Import(entry);
}

Ref<Object> AssetBundle::Import(size_t entry) {
    const BundleEntry& stored = m_Index.entries[entry];
    // An importer gets this bundle and can load further entries from it. If A needs B and B needs
    // A, the second import of A finds its flag set and throws, where it would otherwise recurse
    // without end.
    if (m_Importing[entry]) {
        throw FormatError(
            Format("bundle \"{}\": asset \"{}\" refers back to itself", name, stored.path));
    }
    std::span<const uint8_t> payload = CheckedPayload(entry);
    const AssetImporter* importer = AssetImporters::Find(stored.typeName);
    if (importer == nullptr) {
        throw NotSupportedError(Format("bundle \"{}\": asset \"{}\" is a \"{}\", which nothing "
                                       "imports",
                                       name, stored.path, stored.typeName));
    }
    AssetSource source{stored.path, stored.name, stored.typeName, payload, m_Storage, this};
    // The importer may run code that unloads this bundle, which could drop its last reference.
    Ref<AssetBundle> keep(this);
    m_Importing[entry] = true;
    Ref<Object> object;
    try {
        object = (*importer)(source);
    } catch (...) {
        // After an unload the table has been cleared, so the entry number would be out of range.
        if (!IsUnloaded()) {
            m_Importing[entry] = false;
        }
        throw;
    }
    // Tested before anything else is touched: Unload has replaced the index, so stored no longer
    // refers to an entry, and the message takes the path from source.
    if (IsUnloaded()) {
        throw InvalidOperationError(
            Format("bundle \"{}\" was unloaded while \"{}\" was loading", name, source.path));
    }
    m_Importing[entry] = false;
    if (!object) {
        throw FormatError(Format("bundle \"{}\": asset \"{}\" made nothing", name, stored.path));
    }
    if (object->name.empty()) {
        object->name = std::string(stored.name);
    }
    object->MarkAsLoadedAsset();
    // Cached after all checks have passed, so a failed import is tried again at the next request.
    m_Loaded[entry] = object;
    return object;
}

// Gives the imported object itself when its type fits, otherwise a view made over it by the
// function registered for the stored type and the wanted one. Null means that no such view exists;
// a view that makes nothing throws.
Ref<Object> AssetBundle::LoadAs(size_t entry, const TypeInfo* type) {
    Ref<Object> object = LoadEntry(entry);
    if (ObjectMatches(object.Get(), type)) {
        return object;
    }
    const AssetView* view =
        object ? AssetImporters::FindView(m_Index.entries[entry].typeName, *type) : nullptr;
    if (view == nullptr) {
        return nullptr;
    }
    // There is one view slot for an entry. Asking again for a type it fits returns the same view,
    // and asking for one it does not fit replaces it.
    Ref<Object>& made = m_Views[entry];
    if (made && !made->IsDestroyed() && ObjectMatches(made.Get(), type)) {
        return made;
    }
    made = (*view)(*object);
    if (!made) {
        throw FormatError(Format("bundle \"{}\": asset \"{}\" gave no {}", name,
                                 m_Index.entries[entry].path, type->Name()));
    }
    if (made->name.empty()) {
        made->name = object->name;
    }
    made->MarkAsLoadedAsset();
    return made;
}

Ref<Object> AssetBundle::LoadAsset(std::string_view name, const TypeInfo* type) {
    // Outside the try, so a call on an unloaded bundle throws, while an asset not found gives null
    // without a log line.
    int64_t entry = Find(name, type);
    if (entry < 0) {
        return nullptr;
    }
    try {
        return LoadAs(static_cast<size_t>(entry), type);
    } catch (const Error& error) {
        Log::Error(error.Message(), this);
        return nullptr;
    }
}

std::vector<Ref<Object>> AssetBundle::LoadAllAssets(const TypeInfo* type) {
    RequireOpen();
    std::vector<Ref<Object>> objects;
    // An import can unload the bundle, which ends the loop with the objects made so far.
    for (size_t i = 0; i < m_Index.entries.size() && !IsUnloaded(); ++i) {
        if (!EntryMatches(m_Index.entries[i], type)) {
            continue;
        }
        try {
            if (Ref<Object> object = LoadAs(i, type)) {
                objects.push_back(std::move(object));
            }
        } catch (const Error& error) {
            Log::Error(error.Message(), this);
        }
    }
    return objects;
}

Ref<AssetBundleRequest> AssetBundle::LoadAssetAsync(std::string_view name, const TypeInfo* type) {
    auto request = MakeRef<AssetBundleRequest>();
    request->m_Bundle = this;
    request->m_Type = type;
    // The entry is looked up now, not when the request runs. A name not found leaves the list
    // empty, and the request then finishes with a null asset.
    if (int64_t entry = Find(name, type); entry >= 0) {
        request->m_Entries.push_back(static_cast<size_t>(entry));
    }
    // Registered so that Unload can complete the request before it drops the tables.
    AddPending(request.Get());
    AssetLoadQueue::Enqueue(request);
    return request;
}

Ref<AssetBundleRequest> AssetBundle::LoadAllAssetsAsync(const TypeInfo* type) {
    RequireOpen();
    auto request = MakeRef<AssetBundleRequest>();
    request->m_Bundle = this;
    request->m_Type = type;
    for (size_t i = 0; i < m_Index.entries.size(); ++i) {
        if (EntryMatches(m_Index.entries[i], type)) {
            request->m_Entries.push_back(i);
        }
    }
    AddPending(request.Get());
    AssetLoadQueue::Enqueue(request);
    return request;
}

void AssetBundle::AddPending(AssetBundleRequest* request) {
    m_Pending.emplace_back(request);
}

void AssetBundle::RemovePending(AssetBundleRequest* request) {
    auto it = std::find(m_Pending.begin(), m_Pending.end(), request);
    if (it != m_Pending.end()) {
        m_Pending.erase(it);
    }
}

// Drops the bundle's own reference without destroying the object, so the next load that needs this
// slot makes a new one. The null test keeps empty slots from matching a null asset.
bool AssetBundle::Forget(const Object* asset) {
    for (auto* table : {&m_Views, &m_Loaded}) {
        for (Ref<Object>& loaded : *table) {
            if (loaded.Get() == asset && asset != nullptr) {
                loaded.Reset();
                return true;
            }
        }
    }
    return false;
}

std::string AssetBundle::PathOf(const Object* asset) const {
    for (size_t i = 0; i < m_Loaded.size() && asset != nullptr; ++i) {
        if (m_Loaded[i].Get() == asset || m_Views[i].Get() == asset) {
            return std::string(m_Index.entries[i].path);
        }
    }
    return {};
}

bool IsUnusedAsset(const Ref<Object>& asset) {
    // A template's components hold it as well: it is unused when nothing else does, and then
    // destroying it breaks that circle.
    if (auto* object = dynamic_cast<GameObject*>(asset.Get())) {
        // One reference is the table's and one comes from each component: with three components, a
        // count of 4 means that nothing else holds the template, and 5 means that something does.
        return object->RefCount() <= 1 + static_cast<int>(object->Components().size());
    }
    return asset->RefCount() == 1;
}

void ForgetAsset(Ref<Object>& asset) {
    // Dropping the table's reference would not free a template that its components hold, so it is
    // destroyed first.
    if (dynamic_cast<GameObject*>(asset.Get())) {
        Object::DestroyImmediate(asset.Get());
    }
    asset.Reset();
}

// Makes a single pass over each table. An asset held by a later entry still counts as used when
// its turn comes, so it can go at a later call.
size_t AssetBundle::ForgetUnused() {
    size_t forgotten = 0;
    // Views first: a view holds the asset it was made over.
    for (auto* table : {&m_Views, &m_Loaded}) {
        for (Ref<Object>& loaded : *table) {
            if (loaded && IsUnusedAsset(loaded)) {
                ForgetAsset(loaded);
                ++forgotten;
            }
        }
    }
    return forgotten;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (IsUnloaded()) {
        return;
    }
    // Leaving the shared list may release the last reference to this bundle while the function
    // still uses it.
    Ref<AssetBundle> keep(this);
    // Pending loads get their assets first, so that nothing waiting on them is left hanging.
    while (!m_Pending.empty()) {
        Ref<AssetBundleRequest> request = m_Pending.front();
        request->Complete();
        // A finishing request takes itself off the list; doing it here as well makes sure that the
        // loop moves on.
        RemovePending(request.Get());
    }
    // The references are moved aside and the bundle is emptied before anything is destroyed, so
    // code run by a destruction finds it closed already. Views lead the list, ahead of the assets
    // they were made over.
    std::vector<Ref<Object>> loaded = std::move(m_Views);
    loaded.insert(loaded.end(), m_Loaded.begin(), m_Loaded.end());
    auto& bundles = LoadedBundles();
    bundles.erase(std::remove(bundles.begin(), bundles.end(), this), bundles.end());
    m_Index = BundleIndex();
    m_Loaded.clear();
    m_Views.clear();
    m_Checked.clear();
    m_Importing.clear();
    m_Storage.Reset();
    if (unloadAllLoadedObjects) {
        for (const Ref<Object>& object : loaded) {
            if (object) {
                Object::DestroyImmediate(object.Get());
            }
        }
    }
}

void AssetBundle::OnDestroyObject() {
    Unload(false);
}

void AssetBundle::InstallSceneLoader(std::function<void(Scene&, std::string_view)> fallback) {
    SceneManager::SetSceneLoader(
        [fallback = std::move(fallback)](Scene& scene, std::string_view path) {
            // A copy that keeps the bundles alive, since an importer may open or unload some. It
            // is searched from the back, so of two bundles with the same scene the one opened last
            // wins.
            std::vector<Ref<AssetBundle>> bundles = LoadedBundles();
            for (auto it = bundles.rbegin(); it != bundles.rend(); ++it) {
                AssetBundle& bundle = **it;
                int64_t entry = bundle.FindScene(path);
                if (entry < 0) {
                    continue;
                }
                const SceneImporter* importer = AssetImporters::FindSceneImporter();
                if (importer == nullptr) {
                    throw NotSupportedError(Format("scene \"{}\" is in bundle \"{}\" but nothing "
                                                   "imports scenes",
                                                   path, bundle.name));
                }
                auto index = static_cast<size_t>(entry);
                std::span<const uint8_t> payload = bundle.CheckedPayload(index);
                const BundleEntry& stored = bundle.m_Index.entries[index];
                AssetSource source{stored.path, stored.name,      stored.typeName,
                                   payload,     bundle.m_Storage, &bundle};
                scene.name = std::string(stored.name);
                (*importer)(scene, source);
                return;
            }
            // Asked after the bundles, so a bundled scene takes precedence over the fallback's;
            // without a fallback, an unknown path throws.
            if (fallback) {
                fallback(scene, path);
                return;
            }
            throw KeyError(Format("no loaded bundle holds the scene \"{}\"", path));
        });
}

void AssetBundleCreateRequest::Describe(TypeBuilder<AssetBundleCreateRequest>& type) {
    type.Base<AsyncOperation>()
        .Property("assetBundle", &AssetBundleCreateRequest::assetBundle, Script)
        .Property("error", &AssetBundleCreateRequest::error, Script);
}

AssetBundle* AssetBundleCreateRequest::assetBundle() {
    // Reading the bundle early finishes the open on the spot. The result is null if it failed.
    Complete();
    return m_Bundle.Get();
}

// Each call does one piece of work and returns: map the file and start the reader, hash up to 1
// MiB, read part of the index, and in the end publish. True means done.
bool AssetBundleCreateRequest::Step() {
    if (!m_Reader) {
        if (!m_Storage) {
            m_Storage = SharedBytes::MapFile(m_Path, m_Offset, m_Length);
        }
        m_Reader =
            std::make_unique<BundleIndexReader>(m_Storage->Bytes(), SourceName(m_Path, m_Offset));
        return false;
    }
    std::span<const uint8_t> bundle = m_Reader->Bundle();
    if (m_Crc != 0 && m_CrcDone < bundle.size()) {
        // A 2.5 MiB bundle takes three calls: 1 MiB, 1 MiB and 0.5 MiB. The last one compares the
        // sum.
        size_t piece = std::min<size_t>(kCrcStep, bundle.size() - m_CrcDone);
        m_CrcValue = Crc32(m_CrcValue, bundle.subspan(m_CrcDone, piece));
        m_CrcDone += piece;
        if (m_CrcDone == bundle.size()) {
            CheckCrc(m_Crc, m_CrcValue, m_Reader->Source());
        }
        return false;
    }
    if (!m_Reader->Step()) {
        SetProgress(0.9f * m_Reader->Progress());
        return false;
    }
    auto opened = MakeRef<AssetBundle>(std::move(m_Storage), std::move(m_Reader->Index()));
    m_Reader.reset();
    AssetBundle::Publish(opened);
    // Set after Publish, which throws on a name already loaded; the request then keeps a null
    // bundle.
    m_Bundle = std::move(opened);
    return true;
}

void AssetBundleCreateRequest::Failed(const std::exception& error) {
    const auto* own = dynamic_cast<const Error*>(&error);
    m_Error = own ? own->Message() : error.what();
    Log::Error(m_Error);
    m_Reader.reset();
    m_Storage.Reset();
}

void ResourceRequest::Describe(TypeBuilder<ResourceRequest>& type) {
    type.Base<AsyncOperation>()
        .Property("asset", &ResourceRequest::asset, Script)
        .Property("error", &ResourceRequest::error, Script);
}

Object* ResourceRequest::asset() {
    Complete();
    return m_Asset.Get();
}

void ResourceRequest::Failed(const std::exception& error) {
    const auto* own = dynamic_cast<const Error*>(&error);
    m_Error = own ? own->Message() : error.what();
    Log::Error(m_Error);
}

void AssetBundleRequest::Describe(TypeBuilder<AssetBundleRequest>& type) {
    type.Base<ResourceRequest>().Property("allAssets", &AssetBundleRequest::allAssets, Script);
}

std::vector<Ref<Object>> AssetBundleRequest::allAssets() {
    Complete();
    return m_All;
}

bool AssetBundleRequest::Step() {
    // Also ends early when the bundle is gone or unloaded, with what has been loaded so far; the
    // single asset is the first of it, or null.
    if (!m_Bundle || m_Bundle->IsUnloaded() || m_Next >= m_Entries.size()) {
        if (m_Bundle) {
            m_Bundle->RemovePending(this);
        }
        m_Asset = m_All.empty() ? nullptr : m_All.front();
        return true;
    }
    size_t entry = m_Entries[m_Next];
    // The flags are shared with CheckedPayload, so an entry that an immediate load has checked is
    // not hashed again.
    if (!m_Bundle->IsChecked(entry)) {
        if (!m_Check) {
            const BundleEntry& stored = m_Bundle->m_Index.entries[entry];
            m_Check = std::make_unique<PayloadCheck>(m_Bundle->Payload(stored), stored.checksum);
        }
        bool hashed = m_Check->Step();
        // Hashing counts for the first half of an entry's share: the second of four entries, half
        // hashed, gives (1 + 0.25) / 4 = 0.3125.
        SetProgress((static_cast<float>(m_Next) + 0.5f * m_Check->Progress()) /
                    static_cast<float>(m_Entries.size()));
        if (!hashed) {
            return false;
        }
        bool matches = m_Check->Matches();
        m_Check.reset();
        if (!matches) {
            // The same bytes would fail again: the asset is reported once and skipped.
            m_Error = DamagedText(m_Bundle->name, m_Bundle->m_Index.entries[entry].path);
            Log::Error(m_Error, m_Bundle.Get());
            ++m_Next;
            return false;
        }
        m_Bundle->MarkChecked(entry);
        return false;
    }
    // A failure is caught for this asset alone, so the rest still load; the request's error tells
    // of the latest one.
    try {
        if (Ref<Object> object = m_Bundle->LoadAs(entry, m_Type)) {
            m_All.push_back(std::move(object));
        }
    } catch (const Error& error) {
        m_Error = error.Message();
        Log::Error(m_Error, m_Bundle.Get());
    }
    ++m_Next;
    // Dividing by one more than the count holds progress below 1 until the closing step: four of
    // four entries give 0.8.
    SetProgress(static_cast<float>(m_Next) / static_cast<float>(m_Entries.size() + 1));
    return false;
}

void AssetBundleRequest::Failed(const std::exception& error) {
    ResourceRequest::Failed(error);
    if (m_Bundle) {
        m_Bundle->RemovePending(this);
    }
}

} // namespace Vantor
