#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/JsonValue.h"
#include "engine/reflect/Object.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

class GameObject;
class Scene;

/// Objects stored as JSON documents: templates, data assets, any described object, and scenes.
///
/// An object is a JSON object that names its registered class and may carry a local id:
///
///     {"$type": "GameObject", "$id": 1, "name": "Door", "active": true, "layer": 0,
///      "tag": "Untagged",
///      "components": [{"$type": "Transform", "localPosition": [0, 1, 0]},
///                     {"$type": "HideAfterDelay", "$id": 2, "delay": 2.5,
///                      "target": {"$ref": 3}}],
///      "children": [{"$type": "GameObject", "$id": 3, "name": "Leaf"}]}
///
/// The keys of the format itself start with "$", which no field name can, so every other key is
/// a stored field under its own name (a class may well store an "id" or a "type"), and fields
/// left out keep their defaults; "active", "components" and "children" belong to scene objects.
/// The Transform entry, if any, fills the transform that every scene object has. An object
/// reference is null, `{"$ref": id}` for an object of the same document (also one that comes
/// later), `{"$asset": "path"}` for an asset found through the installed resolver, or, in an
/// owning reference (`Ref`, `InterfaceRef`), an embedded object of any class that fits the field
/// (a polymorphic sub-asset); an embedded object without "$type" is of the field's own class,
/// when that class can be made. An embedded object belongs to the object that holds it: it is
/// not marked as a loaded asset, and `Instantiate` copies it with its owner.
///
/// Loading is strict, since the packer relies on it: an unknown type or field, a bad value or a
/// `$ref` that names no object is a `ParseError` that names the file and the JSON path, and
/// nothing of a failed load is left behind. A key that the format used to spell without the
/// "$" ("type", "id", "ref", "asset") where the class has no field of that name is such an
/// error too, and names the key's new spelling. A loaded scene object is detached: it wakes only
/// when it is placed in a scene. Every scene object of a document, and its root, is marked as a
/// loaded asset. Data assets get `OnAfterDeserialize` and then `OnEnable` once the whole
/// document is read.
///
/// A scene file is `{"objects": [root scene objects...]}`, one id space for all of them.
class ObjectJson {
public:
    /// The format's own keys.
    static constexpr std::string_view TypeKey = "$type";
    static constexpr std::string_view IdKey = "$id";
    static constexpr std::string_view RefKey = "$ref";
    static constexpr std::string_view AssetKey = "$asset";

    /// Finds the object stored under an asset path, of (or derived from) `type`; null when there
    /// is none.
    using AssetResolver = std::function<Ref<Object>(std::string_view path, const TypeInfo& type)>;
    /// The asset path of an object, for writing `{"$asset": path}`; empty for an object that is
    /// not an asset.
    using AssetPathFinder = std::function<std::string(const Object& object)>;

    /// Installed by the content layer; tests install their own.
    static void SetAssetResolver(AssetResolver resolver);
    static void SetAssetPathFinder(AssetPathFinder finder);
    /// Finds an asset by path through the installed resolver, for formats of their own that
    /// refer to other assets; null when none is installed or none is found.
    static Ref<Object> ResolveAsset(std::string_view path, const TypeInfo& type);

    /// A document whose root is an object: a template (a detached `GameObject`), a data asset...
    static Ref<Object> Load(std::string_view text, std::string_view fileName);
    static Ref<Object> FromTree(const JsonValue& document, std::string_view fileName);
    /// The same, raising a `ParseError` when the root is not a `T`.
    template <class T>
    static Ref<T> Load(std::string_view text, std::string_view fileName) {
        return StaticRefCast<T>(LoadAs(JsonValue::Parse(text, fileName), fileName, TypeOf<T>()));
    }

    /// The root objects of a scene file, detached.
    static std::vector<Ref<GameObject>> LoadSceneObjects(std::string_view text,
                                                         std::string_view fileName);
    /// Loads a scene file into `scene`: all roots are placed first, then they wake in order, as
    /// a scene load does.
    static void LoadScene(Scene& scene, std::string_view text, std::string_view fileName);
    /// Makes `SceneManager::LoadScene` read scene files from a folder: the path names a file
    /// under it, ".json" added when it has no extension. A path that is absolute or climbs out of
    /// the folder is refused.
    static void UseSceneFolder(std::filesystem::path folder);

    /// An object as a document, with everything that it embeds; a scene object with its
    /// components and children. References to objects outside the document are written as
    /// assets, or raise `InvalidOperationError` for an object that is not one.
    static JsonValue ToTree(const Object& object);
    static std::string Write(const Object& object, bool indented = true);
    static std::string WriteScene(std::span<GameObject* const> roots, bool indented = true);
    static std::string WriteScene(const Scene& scene, bool indented = true);

private:
    static Ref<Object> LoadAs(const JsonValue& document, std::string_view fileName,
                              const TypeInfo& type);
};

} // namespace Vantor
