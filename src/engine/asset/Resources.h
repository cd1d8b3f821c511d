#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/asset/AssetBundle.h"

namespace Vantor {

/// The application's built-in resources: the system's own templates, shaders and texts, loaded
/// by path apart from any bundle. They are the files of the resources/ folder that ships beside
/// the program (the build links build/bin/resources to the repository's folder), found at run
/// time: `VANTOR_RESOURCES` when set, else "resources" beside the executable, else
/// "../share/vantor/resources" from it. A path names a file relative to that folder with or
/// without its extension, ignoring case as bundles do ("UI/Dialog" finds ui/dialog.template.json);
/// the file's ending gives its type (`AssetImporters::TypeNameForPath`). Paths never leave the
/// folder.
class Resources {
public:
    static void Describe(TypeBuilder<Resources>& type);

    /// The folder in use, found on first use when none was set.
    static std::string root();
    static void SetRoot(std::string root);
    /// The root found again on next use, and nothing loaded (see `ClassState`).
    static void ResetClassState();

    /// The resource at `path` of `type` (null: any), loaded once and shared; null when there is
    /// none. A path that tries to leave the folder raises `ArgumentError`; bad content is logged
    /// and gives null.
    static Ref<Object> Load(std::string_view path, const TypeInfo* type = nullptr);
    static Ref<ResourceRequest> LoadAsync(std::string_view path, const TypeInfo* type = nullptr);
    /// Every resource of `type` in a folder (not its subfolders), in name order.
    static std::vector<Ref<Object>> LoadAll(std::string_view folder,
                                            const TypeInfo* type = nullptr);

    /// Forgets one loaded asset, from a bundle or from here, so that the next load makes it
    /// anew; holders keep theirs. Scene objects and components are refused.
    static void UnloadAsset(Object* asset);
    /// Forgets every loaded asset that nothing holds any more; an unused template is destroyed.
    /// What only such a template used goes at a later call, once the frame has freed it.
    static Ref<AsyncOperation> UnloadUnusedAssets();

    /// Forgets every loaded resource; their holders keep theirs.
    static void Clear();
    /// Loads the file `relative` (checked, with its extension), once; raises on bad content.
    static Ref<Object> LoadFile(const std::string& relative);
    /// The file of a loaded resource, or "".
    static std::string PathOf(const Object* asset);
    /// The relative files that `path` may name for `type`, the likeliest first.
    static std::vector<std::string> FindFiles(std::string_view path, const TypeInfo* type);
    /// The first of them, or "".
    static std::string FindFile(std::string_view path, const TypeInfo* type);
};

} // namespace Vantor
