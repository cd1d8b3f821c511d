/*
 * Turns a source folder into hashed bundles, a manifest and either an application package or a
 * numbered patch. Run first has SourceSet read the files under "assets" into memory and assign
 * their types and bundles, then has Checker import or parse them. The check also fills in what
 * packing needs: the final type names and the references between bundles. So the packing loop must
 * come after it, and it works on the same SourceFile records. The bundles' bytes are then
 * collected under their hashed names and handed to the package or to PatchPublisher, whose Finish
 * writes the update list.
 */
#include "tools/pack/Packer.h"
#include "tools/pack/PackOutput.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "engine/animation/AnimationTypes.h"
#include "engine/asset/AssetBundle.h"
#include "engine/asset/AssetBundleManifest.h"
#include "engine/asset/AssetImporters.h"
#include "engine/asset/AssetPaths.h"
#include "engine/asset/AssetTypes.h"
#include "engine/asset/BundleWriter.h"
#include "engine/asset/Resources.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Number.h"
#include "engine/core/Text.h"
#include "engine/os/Digest.h"
#include "engine/os/File.h"
#include "engine/os/ZipArchive.h"
#include "engine/reflect/CoreTypes.h"
#include "engine/reflect/JsonValue.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectJson.h"
#include "engine/scene/SceneTypes.h"
#include "engine/script/LuaState.h"
#include "tools/pack/PatchPublisher.h"
#include "tools/pack/RemotePublisher.h"

namespace Vantor {

namespace fs = std::filesystem;

// The file is kept apart from the message, which has to name the place by itself. It need not be a
// path: Run passes the option name "--resource-version" for a bad patch number.
PackError::PackError(std::string file, std::string message)
    : Error("PackError", std::move(message))
    , m_File(std::move(file)) {}

namespace {

constexpr std::string_view kAssetsFolder = "assets";
// Relative to the output folder. Bundle names bring their own folders, so
// "assets/game/luabasic.bundle" lands in
// "<output>/server/streaming/StreamingAssets/main/assets/game/luabasic_<H>.bundle".
constexpr std::string_view kServerFolder = "server/streaming/StreamingAssets/main";
constexpr std::string_view kPackageName = "main.pkg";
/// Where the application's package carries the publisher's public key; the client's content
/// signature rule reads the same name.
constexpr std::string_view ContentKeyEntry = "content-key.pem";

/// Pictures, sounds, fonts and models travel as their bytes until their importers exist.
constexpr std::string_view kRawEndings[] = {".png", ".jpg", ".jpeg", ".ogg",  ".wav", ".mp3",
                                            ".ttf", ".otf", ".ttc",  ".gltf", ".glb"};

// Filled in two stages: SourceSet::Add sets the paths, type, bundle, bytes and flags, and Checker
// later sets the import state, the dependencies and, for documents, the final type name.
struct SourceFile {
    std::string path;      ///< Relative to the source folder, as written: "assets/game/...".
    std::string lowerPath; ///< The bundle's key.
    // For a document this is first the type that its path suggests; Checker::Import replaces it
    // with the class of the object that was read, and the bundle stores that one.
    std::string typeName;
    std::string bundle;
    Ref<SharedBytes> bytes;
    bool isScene = false;
    bool isDocument = false; ///< Read by ObjectJson.
    // True while the file's importer runs; meeting it again in that state means that the
    // references form a circle.
    bool importing = false;
    Ref<Object> imported;
    std::set<std::string> bundleDependencies; ///< Other bundles that its document refers to.
};

// The view borrows the bytes, so it is valid only while something holds the SharedBytes; here the
// SourceFile does.
std::string_view TextOf(const SharedBytes& bytes) {
    std::span<const uint8_t> span = bytes.Bytes();
    return {reinterpret_cast<const char*>(span.data()), span.size()};
}

// Takes the engine's own message where there is one, and what() for standard exceptions such as
// those of std::filesystem.
std::string MessageOf(const std::exception& error) {
    if (const auto* ours = dynamic_cast<const Error*>(&error)) {
        return ours->Message();
    }
    return error.what();
}

/// A version goes into file names: it must stay one plain name.
void CheckVersion(std::string_view what, std::string_view version) {
    // "_" is refused because it separates the parts of the manifest's name: versions "1_0" and "2"
    // would give "main_1_0_2", and so would "1" and "0_2". Slashes are refused as well, so a
    // version cannot add folders to a path.
    bool plain = !version.empty() && version != "." && version != ".." &&
                 std::all_of(version.begin(), version.end(), [](char c) {
                     return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
                            (c >= 'A' && c <= 'Z') || c == '.' || c == '-';
                 });
    if (!plain) {
        throw ArgumentError(
            Format("the {} \"{}\" must be letters, digits, \".\" and \"-\"", what, version));
    }
}

// The path must already be lower-cased, since the endings are compared exactly: "Logo.PNG" matches
// only as "logo.png".
bool IsRawFile(std::string_view lowerPath) {
    return std::any_of(std::begin(kRawEndings), std::end(kRawEndings),
                       [&](std::string_view ending) { return lowerPath.ends_with(ending); });
}

/// Every file under "assets", sorted by path; hidden files and folders are left out.
std::vector<std::string> ListSources(const fs::path& root) {
    fs::path assets = root / kAssetsFolder;
    if (!fs::is_directory(assets)) {
        throw IOError(Format("\"{}\" has no folder \"assets\"", root.string()));
    }
    std::vector<std::string> paths;
    for (auto it = fs::recursive_directory_iterator(assets); it != fs::end(it); ++it) {
        std::string name = it->path().filename().string();
        if (name.starts_with('.')) {
            if (it->is_directory()) {
                // Without this the iterator would still go down into the hidden folder on its next
                // step, and the files inside, whose own names may have no dot, would be listed.
                it.disable_recursion_pending();
            }
            continue;
        }
        if (it->is_regular_file()) {
            // The generic form uses "/" on every platform, which the bundle rule, the keys and
            // BareName rely on.
            paths.push_back(fs::relative(it->path(), root).generic_string());
        }
    }
    // Directory iteration has no defined order. Sorting fixes the order of the assets in each
    // bundle, so that the same sources do not give other bytes, and with them another hash, just
    // because the folder was listed differently.
    std::sort(paths.begin(), paths.end());
    return paths;
}

/// Reads every source file and gives it its type and bundle.
class SourceSet {
public:
    explicit SourceSet(const fs::path& root) {
        for (const std::string& path : ListSources(root)) {
            Add(root, path);
        }
    }

    // Checker and Run change these records in place and keep pointers to them. That holds because
    // files are added only in the constructor; a later addition could move the vector's elements.
    std::vector<SourceFile>& Files() { return m_Files; }

    // Expects a lower-cased path and gives null when no source file has it.
    SourceFile* Find(std::string_view lowerPath) {
        auto it = m_ByPath.find(std::string(lowerPath));
        return it == m_ByPath.end() ? nullptr : &m_Files[it->second];
    }

private:
    void Add(const fs::path& root, const std::string& path) {
        SourceFile file;
        file.path = path;
        file.lowerPath = ToLower(path);
        file.typeName = AssetImporters::TypeNameForPath(path);
        // Only a fallback: an ending for which the importers name a type keeps that type, even if
        // it is in the raw list.
        if (file.typeName.empty() && IsRawFile(file.lowerPath)) {
            file.typeName = "BytesAsset";
        }
        if (file.typeName.empty()) {
            throw PackError(path, Format("{}: no asset type is known for this ending", path));
        }
        file.isScene = file.typeName == "Scene";
        // Scenes need no importer because Checker loads them through ObjectJson. For the others
        // the test here is what lets Import use the result of Find without a null check.
        const AssetImporter* importer = AssetImporters::Find(file.typeName);
        if (!file.isScene && importer == nullptr) {
            throw PackError(path, Format("{}: the type {} has no importer", path, file.typeName));
        }
        // Templates and data assets; a data asset is stored under the class that it names.
        file.isDocument = !file.isScene && file.typeName != "TextAsset" &&
                          file.typeName != "BytesAsset" &&
                          file.typeName != AssetBundleManifest::kAssetName;
        file.bundle = Packer::BundleNameForPath(path);
        if (file.bundle.empty()) {
            throw PackError(path, Format("{}: belongs to no bundle; put it in a folder under "
                                         "\"assets\" or \"assets/game\"",
                                         path));
        }
        // Assets are looked up by lower-cased path, so "assets/game/A.lua" and "assets/game/a.lua"
        // would share one key and one would hide the other.
        if (m_ByPath.contains(file.lowerPath)) {
            throw PackError(path, Format("{}: differs only in case from {}", path,
                                         m_Files[m_ByPath[file.lowerPath]].path));
        }
        file.bytes = SharedBytes::Adopt(File::ReadAllBytes((root / path).string()));
        // The size before the push is the index that the file is about to get: 0 for the first
        // one. The key must also be copied before the file is moved away.
        m_ByPath.emplace(file.lowerPath, m_Files.size());
        m_Files.push_back(std::move(file));
    }

    std::vector<SourceFile> m_Files;
    std::unordered_map<std::string, size_t> m_ByPath;
};

/// Imports every file as the client would, with references to assets found among the source
/// files, so that bad content stops the pack instead of the game.
class Checker {
public:
    // The resolver is set for the whole of ObjectJson and captures this object, so it has to be
    // replaced before the object goes; the destructor does that.
    explicit Checker(SourceSet& sources) : m_Sources(sources) {
        ObjectJson::SetAssetResolver(
            [this](std::string_view path, const TypeInfo& type) { return Resolve(path, type); });
        m_Lua.Create();
    }

    ~Checker() {
        // The engine's own resolver, which finds assets in the loaded bundles, comes back.
        AssetImporters::RegisterBuiltins();
        // A scene object and its components hold each other: destroying what the check made
        // breaks that circle, so that it is freed.
        for (const Ref<GameObject>& root : m_SceneRoots) {
            Object::DestroyImmediate(root.Get());
        }
        for (SourceFile& file : m_Sources.Files()) {
            // Templates are game objects with the same circle as scene roots; other imported
            // objects are freed by dropping their reference.
            if (dynamic_cast<GameObject*>(file.imported.Get())) {
                Object::DestroyImmediate(file.imported.Get());
            }
            file.imported.Reset();
        }
    }

    // A copy's destructor would take the resolver away and destroy the imported objects while the
    // first checker still uses them.
    Checker(const Checker&) = delete;
    Checker& operator=(const Checker&) = delete;

    // The order of the tests matters: Lua goes by its ending before the type is looked at. Lua
    // files are compiled and JSON texts parsed only for their errors, and the results are dropped;
    // scenes keep their roots until the destructor.
    void Check(SourceFile& file) {
        if (file.lowerPath.ends_with(".lua")) {
            CheckLua(file);
        } else if (file.isScene) {
            Scope scope(m_Stack, file);
            Rethrow(file, [&] {
                for (Ref<GameObject>& root :
                     ObjectJson::LoadSceneObjects(TextOf(*file.bytes), file.path)) {
                    m_SceneRoots.push_back(std::move(root));
                }
            });
        } else if (file.typeName == "TextAsset" && file.lowerPath.ends_with(".json")) {
            Rethrow(file, [&] { JsonValue::Parse(TextOf(*file.bytes), file.path); });
        } else {
            Import(file);
        }
    }

private:
    class Scope {
    public:
        // Marks the file as the one whose references are being resolved. The destructor takes it
        // off again even when reading throws, so the top of the stack stays the innermost open
        // file.
        Scope(std::vector<SourceFile*>& stack, SourceFile& file) : m_Stack(stack) {
            stack.push_back(&file);
        }
        ~Scope() { m_Stack.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        std::vector<SourceFile*>& m_Stack;
    };

    template <class F>
    static void Rethrow(const SourceFile& file, F&& work) {
        // Imports nest, so a PackError arriving here may already name a file further in. It passes
        // unchanged; otherwise the error of a template would be reported against the scene that
        // refers to it.
        try {
            work();
        } catch (const PackError&) {
            throw;
        } catch (const std::exception& error) {
            // The readers name the file and the place ("file: $.components[1].delay: ...").
            std::string message = MessageOf(error);
            // The path is put in front only when the message lacks it: "unexpected end" becomes
            // "assets/game/a.json: unexpected end", while a message that already names the file is
            // not given the path twice.
            if (message.find(file.path) == std::string::npos) {
                message = Format("{}: {}", file.path, message);
            }
            throw PackError(file.path, std::move(message));
        }
    }

    void CheckLua(const SourceFile& file) {
        // Lua's own message reads "path:line: what".
        Rethrow(file, [&] { m_Lua.Compile(TextOf(*file.bytes), file.path); });
    }

    Ref<Object> Import(SourceFile& file) {
        // A file may be reached both through Check and through several references; the first
        // import is shared and the later ones return here.
        if (file.imported) {
            return file.imported;
        }
        // Catches circles: if A refers to B and B to A, importing A resolves B, which resolves A
        // while its flag is still set and its object is not there yet. Without this test the two
        // would call each other without end.
        if (file.importing) {
            throw PackError(file.path,
                            Format("{}: refers back to itself through its references", file.path));
        }
        file.importing = true;
        Scope scope(m_Stack, file);
        Rethrow(file, [&] {
            std::string name(Packer::BareName(file.path));
            AssetSource source{file.lowerPath,      name,       file.typeName,
                               file.bytes->Bytes(), file.bytes, nullptr};
            // Find cannot give null here: SourceSet::Add refused types without an importer, and
            // both Check and Resolve keep scenes away from this method.
            file.imported = (*AssetImporters::Find(file.typeName))(source);
            // The file name does not tell which class a data asset holds, so the type is taken
            // from the object. Run passes this name to the bundle writer.
            if (file.isDocument) {
                file.typeName = std::string(file.imported->GetType().Name());
            }
        });
        file.importing = false;
        return file.imported;
    }

    // Answers a reference met while a file is read: first from the source files, then from the
    // engine's resources, and null when neither has it.
    Ref<Object> Resolve(std::string_view path, const TypeInfo& type) {
        SourceFile* target = m_Sources.Find(ToLower(path));
        if (target == nullptr) {
            std::string resource = Resources::FindFile(path, &type);
            return resource.empty() ? nullptr : Resources::LoadFile(resource);
        }
        if (target->isScene) {
            throw ArgumentError(Format("\"{}\" is a scene, which is no asset", path));
        }
        // Only the file that holds the reference gets the dependency. If A refers to B and B to C,
        // each in its own bundle, A records B's bundle and B records C's, because B is on top of
        // the stack while it is read. It is recorded before the import, so it counts even when the
        // target was imported earlier.
        if (!m_Stack.empty() && m_Stack.back()->bundle != target->bundle) {
            m_Stack.back()->bundleDependencies.insert(target->bundle);
        }
        Ref<Object> object = Import(*target);
        // Can be tested only after the import, since a data asset's class is known only then.
        if (!object->GetType().IsA(type)) {
            throw ArgumentError(
                Format("\"{}\" is a {}, not a {}", path, object->GetType().Name(), type.Name()));
        }
        return object;
    }

    SourceSet& m_Sources;
    // The files being read, the innermost last; it is empty between two calls of Check.
    std::vector<SourceFile*> m_Stack;
    // Holds the loaded scene objects until the destructor can destroy them.
    std::vector<Ref<GameObject>> m_SceneRoots;
    LuaState m_Lua;
};

/// The bundles and hashes of every manifest already in the server folder.
std::set<std::pair<std::string, Hash128>> PreviousVersions(const fs::path& folder) {
    std::set<std::pair<std::string, Hash128>> versions;
    if (!fs::is_directory(folder)) {
        return versions;
    }
    for (const auto& entry : fs::directory_iterator(folder)) {
        // Manifests lie directly in this folder under "main_<V>_<R>", so subfolders with bundles
        // are not searched.
        if (!entry.is_regular_file() || !entry.path().filename().string().starts_with("main_")) {
            continue;
        }
        Ref<AssetBundle> bundle;
        try {
            bundle = AssetBundle::OpenFile(entry.path().string());
            Ref<Object> asset = bundle->LoadAsset(AssetBundleManifest::kAssetName);
            if (auto* manifest = dynamic_cast<AssetBundleManifest*>(asset.Get())) {
                for (const AssetBundleManifest::Bundle& item : manifest->Bundles()) {
                    versions.emplace(item.name, item.hash);
                }
            }
        } catch (const Error&) {
            // An unreadable manifest only costs a rebuild.
        }
        // Stands after the catch so that a bundle which opened but whose manifest failed to load
        // is unloaded too. The names and hashes were copied into the set before.
        if (bundle) {
            bundle->Unload(true);
        }
    }
    return versions;
}

/// The files that the client mounts for one published version: its bundles under their hashed
/// names, and the manifest.
std::vector<std::string> MountedFiles(const fs::path& manifestPath) {
    // Stops instead of giving an empty list, which would make every file look new and put the
    // whole content into the step patch.
    if (!fs::is_regular_file(manifestPath)) {
        throw PackError(manifestPath.string(), "the previous version's manifest is missing");
    }
    std::vector<std::string> files{manifestPath.filename().string()};
    Ref<AssetBundle> bundle = AssetBundle::OpenFile(manifestPath.string());
    Ref<Object> asset = bundle->LoadAsset(AssetBundleManifest::kAssetName);
    if (auto* manifest = dynamic_cast<AssetBundleManifest*>(asset.Get())) {
        for (const AssetBundleManifest::Bundle& item : manifest->Bundles()) {
            files.push_back(Packer::HashedFileName(item.name, item.hash));
        }
    }
    bundle->Unload(true);
    return files;
}

} // namespace

void RegisterPackTypes() {
    RegisterCoreTypes();
    RegisterSceneTypes();
    RegisterAssetTypes();
    RegisterAudioTypes();
    RegisterAnimationTypes();
}

Packer::Packer(PackOptions options) : m_Options(std::move(options)) {}

// Cuts at the first dot, not the last: "assets/game/menu.ui.json" gives "menu". A name that starts
// with a dot gives an empty one.
std::string_view Packer::BareName(std::string_view path) {
    size_t slash = path.rfind('/');
    std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    return file.substr(0, file.find('.'));
}

std::string Packer::BundleNameForPath(std::string_view path) {
    return AssetPaths::BundleNameForPath(path);
}

std::string Packer::HashedFileName(std::string_view bundleName, const Hash128& hash) {
    size_t slash = bundleName.rfind('/');
    size_t fileStart = slash == std::string_view::npos ? 0 : slash + 1;
    size_t dot = bundleName.rfind('.');
    // A dot before the file name belongs to a folder, and one that starts the file name is no
    // ending. So "assets/v1.2/core", with its dot at 9 and its name from 12, becomes
    // "assets/v1.2/core_<H>".
    if (dot == std::string_view::npos || dot <= fileStart) {
        return Format("{}_{}", bundleName, hash.ToString());
    }
    return Format("{}_{}{}", bundleName.substr(0, dot), hash.ToString(), bundleName.substr(dot));
}

std::string Packer::ManifestFileName(std::string_view appVersion,
                                     std::string_view resourceVersion) {
    return Format("main_{}_{}", appVersion, resourceVersion);
}

PackResult Packer::Run() {
    CheckVersion("application version", m_Options.appVersion);
    CheckVersion("resource version", m_Options.resourceVersion);
    SourceSet sources(m_Options.source);
    std::vector<SourceFile>& files = sources.Files();
    // The map orders the bundles by name, which gives the result and the manifest their order. Its
    // pointers refer to the records in SourceSet.
    std::map<std::string, std::vector<SourceFile*>> byBundle;
    for (SourceFile& file : files) {
        byBundle[file.bundle].push_back(&file);
    }
    // One step for each file checked, one for each bundle and one for the package or patch list:
    // 10 files in 3 bundles make 14 steps.
    size_t stepCount = files.size() + byBundle.size() + 1;
    size_t step = 0;
    auto progress = [&](std::string_view what) {
        ++step;
        if (m_Options.progress) {
            m_Options.progress(step, stepCount, what);
        }
    };

    {
        // The block ends the checker before packing starts: the imported objects are freed and the
        // engine's own resolver is back before PreviousVersions opens any bundle.
        Checker checker(sources);
        for (SourceFile& file : files) {
            progress(file.path);
            checker.Check(file);
        }
    }

    fs::path server = m_Options.output / kServerFolder;
    int32_t patchVersion = 0;
    std::vector<std::string> base;
    if (m_Options.patch) {
        std::optional<int32_t> number = TryParseInt32(m_Options.resourceVersion);
        // The number and the application's package are both tested before the first write, so a
        // patch refused here leaves the output as it was.
        if (!number || *number < 1) {
            throw PackError("--resource-version",
                            Format("a patch's resource version is its number from 1, not \"{}\"",
                                   m_Options.resourceVersion));
        }
        patchVersion = *number;
        fs::path app = m_Options.output / "app" / kPackageName;
        if (!fs::is_regular_file(app)) {
            throw PackError(app.string(), "a patch needs the application's package to build on");
        }
        ZipArchive archive = ZipArchive::FromFile(app.string());
        for (const ZipEntry& entry : archive.Entries()) {
            base.push_back(entry.name);
        }
    }
    // Read before this run writes its own manifest, so the set holds only what earlier runs
    // published.
    std::set<std::pair<std::string, Hash128>> previous = PreviousVersions(server);
    PackResult result;
    ManifestWriter manifest;
    // All that the client mounts for this version, by file name; it becomes the content of the
    // package or is compared for the patches.
    std::map<std::string, std::vector<uint8_t>> mounted;
    for (const auto& [name, members] : byBundle) {
        progress(name);
        BundleWriter writer(name);
        PackedBundle packed;
        packed.name = name;
        std::set<std::string> dependencies;
        for (SourceFile* file : members) {
            std::vector<std::string> own(file->bundleDependencies.begin(),
                                         file->bundleDependencies.end());
            if (file->isScene) {
                writer.AddScene(file->path, TextOf(*file->bytes), own);
            } else {
                writer.AddAsset(file->path, file->typeName, file->bytes->Bytes(), own);
            }
            dependencies.insert(own.begin(), own.end());
            packed.assets.push_back(file->lowerPath);
        }
        std::vector<uint8_t> bytes = writer.Write();
        // The hash covers the finished bundle, so changed content gets a new file name and the
        // published versions beside it stay.
        packed.hash = Hash128::Compute(bytes);
        Digest::Sha256Value sha256 = Digest::Sha256(std::span<const uint8_t>(bytes));
        packed.fileName = HashedFileName(name, packed.hash);
        packed.dependencies.assign(dependencies.begin(), dependencies.end());
        fs::path path = server / packed.fileName;
        // Being listed in a manifest is not enough: a file that was deleted or cut short since
        // then is written again. The size is compared without reading the old file.
        bool known = previous.contains({name, packed.hash}) && fs::is_regular_file(path) &&
                     fs::file_size(path) == bytes.size();
        if (!known) {
            fs::create_directories(path.parent_path());
            WriteFileAtomically(path, bytes);
            packed.written = true;
        }
        manifest.AddBundle(name, packed.hash, "", packed.dependencies, sha256);
        // The bytes and the record are moved away here, so the size, the hash, the file name and
        // the manifest entry must all have been taken before.
        mounted.emplace(packed.fileName, std::move(bytes));
        result.bundles.push_back(std::move(packed));
    }

    progress(m_Options.patch ? std::string_view("Patches.json") : kPackageName);
    std::string manifestName = ManifestFileName(m_Options.appVersion, m_Options.resourceVersion);
    std::vector<uint8_t> manifestBytes = manifest.WriteBundle();
    result.manifestPath = server / manifestName;
    WriteIfChanged(result.manifestPath, manifestBytes);
    WriteSignature(result.manifestPath, manifestBytes, m_Options.signingKeyPem);
    // Moved only now because the write and the signature above still need the bytes.
    mounted.emplace(manifestName, std::move(manifestBytes));

    PatchPublisher publisher(m_Options.output / "server" / m_Options.appVersion /
                                 m_Options.patchLocale,
                             m_Options.appVersion, m_Options.signingKeyPem);
    if (m_Options.patch) {
        // The step patch is measured against the version before it: patch 3 of "1.0.0" reads
        // "main_1.0.0_2". Patch 1 has only the application's package before it.
        std::vector<std::string> before =
            patchVersion > 1 ? MountedFiles(server / ManifestFileName(m_Options.appVersion,
                                                                      ToString(patchVersion - 1)))
                             : base;
        publisher.AddPatch(patchVersion, mounted, base, before);
    } else {
        // A new application package: it holds everything, and the patches start again.
        ZipWriter package;
        // The map gives the entries in name order, so equal content is packed in the same order.
        // The bytes are moved out, and nothing reads them after this.
        for (auto& [name, bytes] : mounted) {
            package.Add(name, std::move(bytes), ZipCompression::Stored);
        }
        if (!m_Options.signingKeyPem.empty()) {
            std::string publicKey = Digest::PublicKeyOf(m_Options.signingKeyPem);
            package.Add(std::string(ContentKeyEntry),
                        std::vector<uint8_t>(publicKey.begin(), publicKey.end()),
                        ZipCompression::Stored);
        }
        result.packagePath = m_Options.output / "app" / kPackageName;
        WriteIfChanged(result.packagePath, package.Finish());
        // Forgets the list of the former patches, so the next one must have number 1.
        publisher.ClearPatches();
    }
    // Must come before Finish in both modes: the publisher does not take the packages over from
    // the old list, so they would be missing from the new one.
    publisher.SetPackages(m_Options.source / "packages");
    result.updates = publisher.Finish();
    for (fs::path& file : PublishRemote(m_Options.source / "remote", m_Options.output / "server",
                                        m_Options.remoteKey, m_Options.signingKeyPem)) {
        result.updates.push_back(std::move(file));
    }
    return result;
}

} // namespace Vantor
