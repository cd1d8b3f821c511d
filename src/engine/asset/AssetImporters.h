#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/asset/SharedBytes.h"
#include "engine/reflect/Object.h"

namespace Vantor {

class AssetBundle;
class Scene;
class TypeInfo;

/// The stored form of one asset, as an importer receives it.
struct AssetSource {
    std::string_view path;     ///< The full path, lower-cased in a bundle.
    std::string_view name;     ///< The bare name as written.
    std::string_view typeName; ///< The type that the index names.
    std::span<const uint8_t> bytes;
    /// Holds `bytes`; an asset that reads its bytes in place keeps it.
    Ref<SharedBytes> storage;
    /// The bundle that holds it; null for a built-in resource.
    AssetBundle* bundle = nullptr;

    /// The asset that a document refers to by path: in this asset's bundle, then in the loaded
    /// bundles that it depends on, then in any loaded bundle, then among the built-in resources
    /// (for a resource, the resources come first). One shared instance, loaded when needed.
    /// Raises `KeyError` naming both paths when none holds it, `ArgumentError` when it is not
    /// of `type` (null: any).
    Ref<Object> Resolve(std::string_view assetPath, const TypeInfo* type = nullptr) const;
    /// The same for an importer of a format of its own, found as documents find their
    /// references: among the packer's source files while content is packed. Raises as
    /// `Resolve` does.
    Ref<Object> ResolveReference(std::string_view assetPath, const TypeInfo& type) const;
    /// "assets/ui/door.json in bundle assets/ui.bundle", for messages.
    std::string Describe() const;
};

/// Makes an object from an asset's stored form; raises on bad content.
using AssetImporter = std::function<Ref<Object>(const AssetSource& source)>;
/// Makes an asset of another type over a loaded one (a sprite over a whole picture).
using AssetView = std::function<Ref<Object>(Object& stored)>;
/// Fills a freshly made scene from a scene document.
using SceneImporter = std::function<void(Scene& scene, const AssetSource& source)>;

/// The table from asset type names to the functions that make assets from bytes. The engine's
/// own (text, bytes, the manifest) are there from `RegisterAssetTypes`; libraries that add asset
/// types (pictures, sounds) register theirs. Documents of registered object classes without an
/// importer of their own (templates, data assets) go to the document importer.
class AssetImporters {
public:
    static void Register(std::string typeName, AssetImporter importer);
    static void SetDocumentImporter(AssetImporter importer);
    static void SetSceneImporter(SceneImporter importer);

    /// The importer of a type name: its own, else the document importer when the name is a
    /// registered object class; null when there is none.
    static const AssetImporter* Find(std::string_view typeName);
    /// The importer of object documents; null before one is set.
    static const AssetImporter* FindDocumentImporter();
    static const SceneImporter* FindSceneImporter();

    /// The asset type of a source file by the end of its name (".lua" -> "TextAsset"; the longest
    /// registered ending wins, so ".template.json" beats ".json"). Empty when none matches.
    static void RegisterExtension(std::string extension, std::string typeName);
    static std::string TypeNameForPath(std::string_view path);

    /// Lets an asset stored as `storedType` load when `viewType` is asked for, made by `view`
    /// over the stored asset.
    static void RegisterView(std::string storedType, std::string viewType, AssetView view);
    /// The view of a stored type that gives `asked` (or a class derived from it); null when
    /// there is none.
    static const AssetView* FindView(std::string_view storedType, const TypeInfo& asked);

    /// The engine's own importers and file endings.
    static void RegisterBuiltins();
};

} // namespace Vantor
