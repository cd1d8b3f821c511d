/*
 * Makes the 2D skeleton types known to the registry and teaches the asset system to load their two
 * JSON documents. A file's extension selects a type name, and the importer registered under that
 * name parses the bytes, asking the asset source for whatever the document refers to.
 */
#include "engine/skeleton2d/Skeleton2DTypes.h"

#include "engine/asset/AssetImporters.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/skeleton2d/Skeleton2D.h"

namespace Vantor {

void RegisterSkeleton2DTypes() {
    // Lets several callers ask for registration; only the first goes on.
    if (!FirstRegistration(&RegisterSkeleton2DTypes)) {
        return;
    }
    // Atlas pages refer to textures and materials, so the graphics types are registered first.
    RegisterGfxTypes();
    Registry& registry = Registry::Instance();
    registry.Register<Skeleton2DAtlas>();
    registry.Register<Skeleton2DData>();
    registry.Register<Skeleton2DTrackEntry>();
    registry.Register<Skeleton2DState>();
    registry.Register<Skeleton2D>();
    registry.Finish();
    // Skeletons and their atlases are JSON documents of their own (docs/skeletons-2d.md); the
    // textures, materials and atlas they name are other assets, found by path.
    AssetImporters::RegisterExtension(".skel2d.json", "Skeleton2DData");
    AssetImporters::RegisterExtension(".atlas2d.json", "Skeleton2DAtlas");
    AssetImporters::Register("Skeleton2DAtlas", [](const AssetSource& source) -> Ref<Object> {
        // A view of the source's bytes with an explicit length; no terminating zero is needed.
        std::string_view text(reinterpret_cast<const char*>(source.bytes.data()),
                              source.bytes.size());
        Ref<Skeleton2DAtlas> atlas =
            Skeleton2DAtlas::FromJson(text, source.path, [&](std::string_view path) {
                // Asks for a plain `Object`, because one resolver serves textures and materials
                // alike.
                return source.ResolveReference(path, TypeOf<Object>());
            });
        atlas->name = std::string(source.name);
        return atlas;
    });
    AssetImporters::Register("Skeleton2DData", [](const AssetSource& source) -> Ref<Object> {
        std::string_view text(reinterpret_cast<const char*>(source.bytes.data()),
                              source.bytes.size());
        Ref<Skeleton2DData> data =
            Skeleton2DData::FromJson(text, source.path, [&](std::string_view path) {
                return source.ResolveReference(path, TypeOf<Object>());
            });
        // The document does not supply the object's name; the asset source does.
        data->name = std::string(source.name);
        return data;
    });
}

} // namespace Vantor
