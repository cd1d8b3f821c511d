/*
 * Turns the stored bytes of assets into objects, and asset paths into objects and back. A path's
 * ending gives a type name, the type name gives an importer, and a view can present the stored
 * asset as another type. Importing a document runs `ObjectJson`, which calls back into
 * `ResolveFromDocument` for each path it meets; the top of the import stack then decides whose
 * bundle is searched first. The tables and that stack are shared by the whole process.
 * `RegisterBuiltins` installs the callbacks, so it has to run before documents with asset paths
 * are read.
 */
#include "engine/asset/AssetImporters.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/asset/AssetBundle.h"
#include "engine/asset/AssetBundleManifest.h"
#include "engine/asset/Resources.h"
#include "engine/asset/TextAsset.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/ObjectJson.h"

namespace Vantor {

namespace {

// Both types are kept as names and looked up only when a view is asked for, so a view may be
// registered before its types are.
struct StoredView {
    std::string storedType;
    std::string viewType;
    AssetView view;
};

struct ImporterState {
    std::unordered_map<std::string, AssetImporter> importers;
    std::vector<StoredView> views;
    // Empty until set; the lookups test for that and return null instead of a pointer to an empty
    // function.
    AssetImporter documents;
    SceneImporter scenes;
    /// Endings, longest first.
    std::vector<std::pair<std::string, std::string>> extensions;
};

ImporterState& State() {
    // Built on the first call, so registering works from any place, whatever the order in which
    // other statics are set up.
    static ImporterState state;
    return state;
}

/// An asset in the loaded bundles, looked for in the order that `Resolve` gives.
Ref<Object> FindInBundles(const std::string& lowerPath, const AssetSource& from) {
    auto loadFrom = [&](AssetBundle* bundle) -> Ref<Object> {
        if (bundle == nullptr || bundle->IsUnloaded()) {
            return nullptr;
        }
        // A negative index means that the path is not there. It must be tested before the cast,
        // which would turn -1 into a huge entry number.
        int64_t entry = bundle->Index().FindPath(lowerPath);
        return entry < 0 ? nullptr : bundle->LoadEntry(static_cast<size_t>(entry));
    };
    if (Ref<Object> found = loadFrom(from.bundle)) {
        return found;
    }
    if (from.bundle) {
        // Dependencies are only looked up among the loaded bundles; one that is not loaded counts
        // as a miss and the search goes on.
        for (const std::string& dependency : from.bundle->GetDependencies()) {
            if (Ref<Object> found = loadFrom(AssetBundle::FindLoaded(dependency))) {
                return found;
            }
        }
    }
    // When several other bundles hold the path, the order of this list decides which one wins.
    for (const Ref<AssetBundle>& bundle : AssetBundle::GetAllLoadedAssetBundles()) {
        if (Ref<Object> found = loadFrom(bundle.Get())) {
            return found;
        }
    }
    return nullptr;
}

Ref<Object> FindInResources(std::string_view path) {
    std::string file = Resources::FindFile(path, nullptr);
    return file.empty() ? nullptr : Resources::LoadFile(file);
}

Ref<Object> ImportText(const AssetSource& source) {
    // The span owns nothing, so the storage is handed over with it for the asset to keep its bytes
    // alive.
    return MakeRef<TextAsset>(source.storage, source.bytes);
}

Ref<Object> ImportBytes(const AssetSource& source) {
    return MakeRef<BytesAsset>(source.storage, source.bytes);
}

Ref<Object> ImportManifest(const AssetSource& source) {
    return AssetBundleManifest::Parse(source.bytes, source.Describe());
}

/// The documents being imported, innermost last: an asset path in a document is resolved from
/// the document's own bundle.
std::vector<const AssetSource*>& ImportStack() {
    // The pointers are not owned. Each stays valid because the `ImportScope` that pushed it ends
    // before the call that was given the source returns.
    static std::vector<const AssetSource*> stack;
    return stack;
}

// Popping in the destructor keeps the stack balanced when an import raises. A copy would pop a
// second time, hence the deleted copy operations.
class ImportScope {
public:
    explicit ImportScope(const AssetSource& source) { ImportStack().push_back(&source); }
    ~ImportScope() { ImportStack().pop_back(); }
    ImportScope(const ImportScope&) = delete;
    ImportScope& operator=(const ImportScope&) = delete;
};

std::string_view TextOf(const AssetSource& source) {
    // Views the source's bytes without copying them, so the result must not outlive them.
    return {reinterpret_cast<const char*>(source.bytes.data()), source.bytes.size()};
}

/// The file name that JSON errors show: the asset's path, with its bundle.
std::string DocumentName(const AssetSource& source) {
    return source.bundle ? Format("{}:{}", source.bundle->name, source.path)
                         : std::string(source.path);
}

Ref<Object> ImportDocument(const AssetSource& source) {
    // Has to come before the load, because paths in the document are resolved while it is being
    // read.
    ImportScope scope(source);
    Ref<Object> object = ObjectJson::Load(TextOf(source), DocumentName(source));
    const TypeInfo* stored = Registry::Instance().FindByName(source.typeName);
    // A listed type that is not registered skips this check. A document holding a class derived
    // from the listed one passes, so an entry listed as "DataAsset" may hold any subclass of it.
    if (stored != nullptr && !object->GetType().IsA(*stored)) {
        throw FormatError(Format("{} is listed as a {} but its document holds a {}",
                                 source.Describe(), source.typeName, object->GetType().Name()));
    }
    return object;
}

void ImportScene(Scene& scene, const AssetSource& source) {
    ImportScope scope(source);
    ObjectJson::LoadScene(scene, TextOf(source), DocumentName(source));
}

Ref<Object> ResolveFromDocument(std::string_view path, const TypeInfo& type) {
    auto& stack = ImportStack();
    if (!stack.empty()) {
        // The innermost document counts: if A's import triggers B's, paths in B start from B's
        // bundle, and once B is done, paths in A start from A's again.
        return stack.back()->Resolve(path, &type);
    }
    // Outside an import (a document read by hand): any loaded bundle, then the resources.
    return AssetSource().Resolve(path, &type);
}

// The inverse of resolving: the first loaded bundle that knows the object gives its path,
// otherwise the resources are asked.
std::string AssetPathOf(const Object& object) {
    for (const Ref<AssetBundle>& bundle : AssetBundle::GetAllLoadedAssetBundles()) {
        if (std::string path = bundle->PathOf(&object); !path.empty()) {
            return path;
        }
    }
    return Resources::PathOf(&object);
}

} // namespace

Ref<Object> AssetSource::Resolve(std::string_view assetPath, const TypeInfo* type) const {
    std::string lowerPath = ToLower(assetPath);
    Ref<Object> found;
    // Without a bundle the built-in resources win over a loaded bundle that holds the same path;
    // with one they are the last resort. Bundles are searched by the lower-cased path, resources
    // by the path as written.
    if (bundle == nullptr) {
        found = FindInResources(assetPath);
        if (!found) {
            found = FindInBundles(lowerPath, *this);
        }
    } else {
        found = FindInBundles(lowerPath, *this);
        if (!found && !Resources::FindFile(assetPath, nullptr).empty()) {
            found = FindInResources(assetPath);
        }
    }
    if (!found) {
        throw KeyError(Format("{} refers to \"{}\", which no loaded bundle or built-in resource "
                              "holds",
                              Describe(), assetPath));
    }
    // Checked after the search has ended: a find of the wrong type raises, and does not send the
    // search on to a later bundle that might hold a fitting one.
    if (type != nullptr && !found->GetType().IsA(*type)) {
        throw ArgumentError(Format("{} refers to \"{}\" as a {}, but it is a {}", Describe(),
                                   assetPath, type->Name(), found->GetType().Name()));
    }
    return found;
}

Ref<Object> AssetSource::ResolveReference(std::string_view assetPath, const TypeInfo& type) const {
    // Makes this asset the innermost source, so that a resolver reading the stack starts from its
    // bundle, just as for a document.
    ImportScope scope(*this);
    Ref<Object> found = ObjectJson::ResolveAsset(assetPath, type);
    // Null from the resolver is not yet a failure; `Resolve` searches directly and raises if it
    // finds nothing either.
    if (!found) {
        found = Resolve(assetPath, &type);
    }
    return found;
}

std::string AssetSource::Describe() const {
    if (path.empty()) {
        return "a document read outside any bundle";
    }
    if (bundle == nullptr) {
        return Format("resource \"{}\"", path);
    }
    return Format("\"{}\" in bundle \"{}\"", path, bundle->name);
}

void AssetImporters::Register(std::string typeName, AssetImporter importer) {
    // A second registration under the same name replaces the first.
    State().importers[std::move(typeName)] = std::move(importer);
}

void AssetImporters::SetDocumentImporter(AssetImporter importer) {
    State().documents = std::move(importer);
}

void AssetImporters::SetSceneImporter(SceneImporter importer) {
    State().scenes = std::move(importer);
}

const AssetImporter* AssetImporters::Find(std::string_view typeName) {
    auto& state = State();
    if (auto it = state.importers.find(std::string(typeName)); it != state.importers.end()) {
        // Map elements keep their address when the map grows, so this pointer survives later
        // registrations of other types.
        return &it->second;
    }
    if (!state.documents) {
        return nullptr;
    }
    // The fallback is limited to registered object classes; an unknown name gives null, not a
    // document importer that would fail later.
    const TypeInfo* type = Registry::Instance().FindByName(typeName);
    return type != nullptr && type->IsObjectClass() ? &state.documents : nullptr;
}

void AssetImporters::RegisterView(std::string storedType, std::string viewType, AssetView view) {
    auto& views = State().views;
    // Registering the same pair again replaces its view and moves it to the end, behind views
    // registered earlier.
    std::erase_if(views, [&](const StoredView& item) {
        return item.storedType == storedType && item.viewType == viewType;
    });
    views.push_back({std::move(storedType), std::move(viewType), std::move(view)});
}

const AssetView* AssetImporters::FindView(std::string_view storedType, const TypeInfo& asked) {
    for (const StoredView& item : State().views) {
        if (item.storedType != storedType) {
            continue;
        }
        const TypeInfo* made = Registry::Instance().FindByName(item.viewType);
        // The first registered match wins, and a view that makes a derived class satisfies a
        // request for its base. The returned pointer leads into the vector, so it holds only until
        // the next `RegisterView`.
        if (made != nullptr && made->IsA(asked)) {
            return &item.view;
        }
    }
    return nullptr;
}

const AssetImporter* AssetImporters::FindDocumentImporter() {
    auto& state = State();
    return state.documents ? &state.documents : nullptr;
}

const SceneImporter* AssetImporters::FindSceneImporter() {
    auto& state = State();
    return state.scenes ? &state.scenes : nullptr;
}

void AssetImporters::RegisterExtension(std::string extension, std::string typeName) {
    auto& extensions = State().extensions;
    std::string lower = ToLower(extension);
    std::erase_if(extensions, [&](const auto& item) { return item.first == lower; });
    // Longest first, and among endings of one length in the order registered: the list stays
    // sorted, so the new ending goes ahead of the first shorter one.
    auto place = std::find_if(extensions.begin(), extensions.end(),
                              [&](const auto& item) { return item.first.size() < lower.size(); });
    // With ".json" and ".txt" listed, ".html" lands between them: 5 characters are not fewer than
    // 5, but 4 are.
    extensions.emplace(place, std::move(lower), std::move(typeName));
}

std::string AssetImporters::TypeNameForPath(std::string_view path) {
    std::string lower = ToLower(path);
    for (const auto& [extension, typeName] : State().extensions) {
        // The size test rejects a path that is nothing but the ending. For "ui/door.template.json"
        // the 14 characters of ".template.json" are tried before ".json", which gives "GameObject"
        // and not "TextAsset".
        if (lower.size() > extension.size() && lower.ends_with(extension)) {
            return typeName;
        }
    }
    return {};
}

void AssetImporters::RegisterBuiltins() {
    Register("TextAsset", &ImportText);
    Register("BytesAsset", &ImportBytes);
    Register(std::string(AssetBundleManifest::kAssetName), &ImportManifest);
    for (const char* text : {".txt", ".lua", ".json", ".csv", ".tsv", ".xml", ".html", ".htm",
                             ".md", ".yaml", ".yml", ".fnt", ".glsl", ".vert", ".frag"}) {
        RegisterExtension(text, "TextAsset");
    }
    for (const char* bytes : {".bytes", ".bin", ".pb"}) {
        RegisterExtension(bytes, "BytesAsset");
    }
    RegisterExtension(".manifest", std::string(AssetBundleManifest::kAssetName));
    // Object documents: templates and scenes by their second ending, data assets by the class
    // that the document names.
    SetDocumentImporter(&ImportDocument);
    // Kept apart from the type table because it fills a scene that the caller made instead of
    // returning an object.
    SetSceneImporter(&ImportScene);
    RegisterExtension(".template.json", "GameObject");
    RegisterExtension(".scene.json", "Scene");
    RegisterExtension(".asset.json", "DataAsset");
    ObjectJson::SetAssetResolver(&ResolveFromDocument);
    ObjectJson::SetAssetPathFinder(&AssetPathOf);
}

} // namespace Vantor
