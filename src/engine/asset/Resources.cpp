/*
 * Finds loose asset files under one root folder by a case-blind path without its ending, imports
 * them and keeps the results for reuse. A load checks the path, resolves the folder to its real
 * spelling, filters the files by name and expected type, and passes each candidate to LoadFile,
 * which returns the kept object or runs the importer. The root and the kept objects live in one
 * process-wide state, which nothing here locks. Kept objects stay referenced until they are
 * unloaded, the state is cleared or the root changes.
 */
#include "engine/asset/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "engine/asset/AssetImporters.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

namespace {

namespace fs = std::filesystem;

// `loaded` is keyed by the path relative to the root as FindFiles or LoadAll spells it, so
// requests differing only in case can share an entry. `importing` holds the files whose import is
// still running, and is how LoadFile notices a cycle.
struct ResourceState {
    std::string root;
    bool rootKnown = false;
    std::unordered_map<std::string, Ref<Object>> loaded;
    std::unordered_set<std::string> importing;
};

ResourceState& State() {
    static ResourceState state;
    return state;
}

// The environment variable wins and is taken as it stands, without a test that the folder exists.
// Otherwise the search starts from the running program: for /opt/x/bin/app it tries
// /opt/x/bin/resources, then /opt/x/share/vantor/resources. An empty result means there is no
// root, and lookups then find nothing.
std::string FindRoot() {
    if (const char* configured = std::getenv("VANTOR_RESOURCES"); configured && *configured) {
        return configured;
    }
    std::error_code error;
    fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (error) {
        return {};
    }
    fs::path beside = executable.parent_path() / "resources";
    if (fs::is_directory(beside, error)) {
        return beside.string();
    }
    fs::path installed = executable.parent_path().parent_path() / "share" / "vantor" / "resources";
    if (fs::is_directory(installed, error)) {
        return installed.string();
    }
    return {};
}

/// Refuses anything that could name a file outside the folder.
void CheckPath(std::string_view path, bool allowEmpty) {
    bool bad = (path.empty() && !allowEmpty) || path.starts_with('/') ||
               path.find('\0') != std::string_view::npos ||
               path.find('\\') != std::string_view::npos;
    size_t start = 0;
    while (!bad && start < path.size()) {
        size_t slash = path.find('/', start);
        std::string_view part = path.substr(
            start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        // Doubled slashes show up as an empty part: "ui//a" splits into "ui", "" and "a" and is
        // refused. A single trailing slash passes, because the walk ends there.
        bad = part.empty() || part == "." || part == "..";
        start = slash == std::string_view::npos ? path.size() : slash + 1;
    }
    if (bad) {
        throw ArgumentError(Format(
            "resource path \"{}\" must be a relative path inside the resources folder", path));
    }
}

// Judges by the type name alone, before a file is opened, so it can let through a file whose
// object ObjectMatches later turns down. An empty type name matches nothing, even when no type is
// asked for.
bool TypeMatches(const std::string& typeName, const TypeInfo* type) {
    if (typeName.empty()) {
        return false;
    }
    if (type == nullptr || type == &TypeOf<Object>()) {
        return true;
    }
    // A file's ending may name a base class ("DataAsset"): its document can hold the type asked
    // for, which the load then checks.
    const TypeInfo* stored = Registry::Instance().FindByName(typeName);
    return stored != nullptr && (stored->IsA(*type) || type->IsA(*stored));
}

bool ObjectMatches(const Object* object, const TypeInfo* type) {
    return object && (type == nullptr || type == &TypeOf<Object>() || object->GetType().IsA(*type));
}

/// A file's name up to its first dot: "dialog" for "dialog.template.json".
std::string ResourceName(std::string_view relative) {
    size_t slash = relative.rfind('/');
    std::string_view file = slash == std::string_view::npos ? relative : relative.substr(slash + 1);
    // Searching from the second character keeps a leading dot in the name: ".theme.json" gives
    // ".theme" rather than nothing.
    size_t dot = file.find('.', 1);
    return std::string(dot == std::string_view::npos ? file : file.substr(0, dot));
}

// Directory order is unspecified, so the sort is what makes the choice among several matching
// files repeatable. A folder that cannot be read gives an empty list.
std::vector<std::string> SortedFiles(const fs::path& folder) {
    std::vector<std::string> files;
    std::error_code error;
    for (const auto& item : fs::directory_iterator(folder, error)) {
        if (item.is_regular_file(error)) {
            files.push_back(item.path().filename().string());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

/// The folder under `root` that `folder` names, each part matched ignoring case (an exact match
/// first), as the actual relative path; nothing when there is none.
std::optional<std::string> ResolveFolder(const fs::path& root, std::string_view folder) {
    std::string actual;
    size_t start = 0;
    while (start < folder.size()) {
        size_t slash = folder.find('/', start);
        std::string_view part = folder.substr(
            start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        start = slash == std::string_view::npos ? folder.size() : slash + 1;
        fs::path here = root / actual;
        std::error_code error;
        std::optional<std::string> found;
        // The direct test avoids a scan and settles the choice where "UI" and "ui" both exist.
        if (fs::is_directory(here / std::string(part), error)) {
            found = std::string(part);
        }
        for (auto it = fs::directory_iterator(here, error);
             !found && !error && it != fs::directory_iterator(); it.increment(error)) {
            std::string name = it->path().filename().string();
            if (it->is_directory(error) && EqualsIgnoreCase(name, part)) {
                found = name;
            }
        }
        if (!found) {
            return std::nullopt;
        }
        // Parts are joined in the spelling found: "ui/icons" becomes "UI/icons" when the disk has
        // "UI". The next part is then looked up inside that real folder.
        actual += (actual.empty() ? "" : "/") + *found;
    }
    return actual;
}

/// The load behind `Resources.LoadAsync`: one step, in the queue's slice.
class ResourceFileRequest final : public ResourceRequest {
public:
    ResourceFileRequest(std::string path, const TypeInfo* type)
        : m_Path(std::move(path))
        , m_Type(type) {}

private:
    // Load logs import errors and returns null, so a failed import still completes the request,
    // with a null asset.
    bool Step() override {
        m_Asset = Resources::Load(m_Path, m_Type);
        return true;
    }

    std::string m_Path;
    const TypeInfo* m_Type;
};

} // namespace

void Resources::Describe(TypeBuilder<Resources>& type) {
    type.Property("root", &Resources::root, Script)
        .Method("Load", &Resources::Load, Script)
        .Defaults(static_cast<const TypeInfo*>(nullptr))
        .Method("LoadAsync", &Resources::LoadAsync, Script)
        .Defaults(static_cast<const TypeInfo*>(nullptr))
        .Method("LoadAll", &Resources::LoadAll, Script)
        .Defaults(static_cast<const TypeInfo*>(nullptr))
        .Method("UnloadAsset", &Resources::UnloadAsset, Script)
        .Method("UnloadUnusedAssets", &Resources::UnloadUnusedAssets, Script);
}

std::string Resources::root() {
    auto& state = State();
    // The separate flag records that a search was made, so an empty result is kept too and the
    // search is not repeated on each call.
    if (!state.rootKnown) {
        state.root = FindRoot();
        state.rootKnown = true;
    }
    return state.root;
}

void Resources::ResetClassState() {
    State() = ResourceState();
}

void Resources::SetRoot(std::string root) {
    auto& state = State();
    state.root = std::move(root);
    state.rootKnown = true;
    // The keys are relative to the old root; left in place, they would answer for files of the
    // same name under the new one.
    state.loaded.clear();
}

std::string Resources::FindFile(std::string_view path, const TypeInfo* type) {
    std::vector<std::string> files = FindFiles(path, type);
    return files.empty() ? std::string() : files.front();
}

std::vector<std::string> Resources::FindFiles(std::string_view path, const TypeInfo* type) {
    CheckPath(path, false);
    std::vector<std::string> found;
    std::string folderRoot = root();
    if (folderRoot.empty()) {
        return found;
    }
    size_t slash = path.rfind('/');
    std::string_view folder =
        slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
    // "ui/Dialog" splits into the folder "ui" and the stem "dialog". That stem accepts
    // "Dialog.json" and "dialog.template.json" but not "dialog2.json", where a dot would have to
    // follow.
    std::string stem = ToLower(slash == std::string_view::npos ? path : path.substr(slash + 1));
    std::optional<std::string> actual = ResolveFolder(folderRoot, folder);
    if (!actual) {
        return found;
    }
    std::string prefix = actual->empty() ? std::string() : *actual + "/";
    // The exact file name first, then the names that add endings to it, in name order.
    std::vector<std::string> files = SortedFiles(fs::path(folderRoot) / *actual);
    // A stable partition is needed to keep the sorted order within both groups.
    std::stable_partition(files.begin(), files.end(),
                          [&](const std::string& file) { return ToLower(file) == stem; });
    for (const std::string& file : files) {
        std::string lower = ToLower(file);
        // The length test comes before the index into `lower` and also demands something after the
        // dot, so "dialog." does not match "dialog".
        bool named = lower == stem || (lower.size() > stem.size() + 1 && lower.starts_with(stem) &&
                                       lower[stem.size()] == '.');
        if (named && TypeMatches(AssetImporters::TypeNameForPath(file), type)) {
            found.push_back(prefix + file);
        }
    }
    return found;
}

Ref<Object> Resources::LoadFile(const std::string& relative) {
    CheckPath(relative, false);
    auto& state = State();
    if (auto it = state.loaded.find(relative); it != state.loaded.end()) {
        // An object can be destroyed while this map still refers to it; its entry is dropped and
        // the file imported afresh.
        if (!it->second->IsDestroyed()) {
            return it->second;
        }
        state.loaded.erase(it);
    }
    std::string typeName = AssetImporters::TypeNameForPath(relative);
    const AssetImporter* importer = AssetImporters::Find(typeName);
    if (importer == nullptr) {
        throw NotSupportedError(
            Format("resource \"{}\" is a \"{}\", which nothing imports", relative, typeName));
    }
    // If a.json needs b.json and b.json needs a.json, the nested load of a.json finds its mark
    // still set and raises here. Without the mark the two imports would call each other without
    // end.
    if (!state.importing.insert(relative).second) {
        throw FormatError(Format("resource \"{}\" refers back to itself", relative));
    }
    Ref<Object> object;
    try {
        Ref<SharedBytes> bytes = SharedBytes::MapFile((fs::path(root()) / relative).string());
        std::string name = ResourceName(relative);
        AssetSource source{relative, name, typeName, bytes->Bytes(), bytes, nullptr};
        object = (*importer)(source);
    } catch (...) {
        // The mark must go on failure as well, or every later load of this file would be reported
        // as a cycle.
        state.importing.erase(relative);
        throw;
    }
    state.importing.erase(relative);
    if (!object) {
        throw FormatError(Format("resource \"{}\" made nothing", relative));
    }
    if (object->name.empty()) {
        object->name = ResourceName(relative);
    }
    object->MarkAsLoadedAsset();
    // Only a finished object is recorded, so a file that failed is tried again on the next
    // request.
    state.loaded[relative] = object;
    return object;
}

// Tries the candidates in FindFiles order until one loads with the right type. A file that raises
// is logged and the next one gets its turn. A malformed path raises from FindFiles, outside the
// try, and so reaches the caller.
Ref<Object> Resources::Load(std::string_view path, const TypeInfo* type) {
    for (const std::string& file : FindFiles(path, type)) {
        try {
            if (Ref<Object> object = LoadFile(file); ObjectMatches(object.Get(), type)) {
                return object;
            }
        } catch (const Error& error) {
            Log::Error(error.Message());
        }
    }
    return nullptr;
}

Ref<ResourceRequest> Resources::LoadAsync(std::string_view path, const TypeInfo* type) {
    // Checking now raises a bad path to the caller instead of later, inside the queue's step.
    CheckPath(path, false);
    Ref<ResourceRequest> request(new ResourceFileRequest(std::string(path), type));
    AssetLoadQueue::Enqueue(request);
    return request;
}

// An empty folder name means the root itself. Subfolders are not entered, and one file that fails
// is logged without costing the caller the others.
std::vector<Ref<Object>> Resources::LoadAll(std::string_view folder, const TypeInfo* type) {
    CheckPath(folder, true);
    std::vector<Ref<Object>> objects;
    std::string folderRoot = root();
    if (folderRoot.empty()) {
        return objects;
    }
    std::optional<std::string> actual = ResolveFolder(folderRoot, folder);
    if (!actual) {
        return objects;
    }
    std::string prefix = actual->empty() ? std::string() : *actual + "/";
    for (const std::string& file : SortedFiles(fs::path(folderRoot) / *actual)) {
        if (!TypeMatches(AssetImporters::TypeNameForPath(file), type)) {
            continue;
        }
        try {
            Ref<Object> object = LoadFile(prefix + file);
            if (ObjectMatches(object.Get(), type)) {
                objects.push_back(std::move(object));
            }
        } catch (const Error& error) {
            Log::Error(error.Message());
        }
    }
    return objects;
}

void Resources::Clear() {
    State().loaded.clear();
}

// Compares addresses across the whole map, so the cost grows with the number of loaded files. A
// null or unknown asset gives an empty path.
std::string Resources::PathOf(const Object* asset) {
    for (const auto& [file, loaded] : State().loaded) {
        if (loaded.Get() == asset && asset != nullptr) {
            return file;
        }
    }
    return {};
}

void Resources::UnloadAsset(Object* asset) {
    if (asset == nullptr) {
        throw ArgumentNullError("UnloadAsset needs an asset");
    }
    if (dynamic_cast<GameObject*>(asset) || dynamic_cast<Component*>(asset)) {
        throw ArgumentError(Format("UnloadAsset takes single assets, not scene objects or "
                                   "components such as {}",
                                   asset->ToString()));
    }
    // This reference keeps the asset alive while its bundle or the map drops theirs, so the
    // pointer stays valid for the whole search.
    Ref<Object> keep(asset);
    for (const Ref<AssetBundle>& bundle : AssetBundle::GetAllLoadedAssetBundles()) {
        if (bundle->Forget(asset)) {
            return;
        }
    }
    auto& loaded = State().loaded;
    for (auto it = loaded.begin(); it != loaded.end(); ++it) {
        if (it->second.Get() == asset) {
            loaded.erase(it);
            return;
        }
    }
}

Ref<AsyncOperation> Resources::UnloadUnusedAssets() {
    // Dropping one asset can leave another that only it used unheld: go on until none is.
    for (size_t forgotten = 1; forgotten > 0;) {
        // Suppose only B holds A, and A is visited before B. The first pass drops B, the second
        // drops A, and the third forgets nothing and ends the loop. Bundles take part in each pass
        // because assets in a bundle and in the map may hold one another.
        forgotten = 0;
        auto& loaded = State().loaded;
        for (auto it = loaded.begin(); it != loaded.end();) {
            if (IsUnusedAsset(it->second)) {
                // ForgetAsset needs the reference that the erase below destroys, so it has to run
                // first.
                ForgetAsset(it->second);
                it = loaded.erase(it);
                ++forgotten;
            } else {
                ++it;
            }
        }
        for (const Ref<AssetBundle>& bundle : AssetBundle::GetAllLoadedAssetBundles()) {
            forgotten += bundle->ForgetUnused();
        }
    }
    auto operation = MakeRef<AsyncOperation>();
    // All the work was done above, so the caller receives an operation that is already finished.
    operation->Finish();
    return operation;
}

} // namespace Vantor
