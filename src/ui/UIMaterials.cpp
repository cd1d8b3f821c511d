#include "ui/UIMaterials.h"

#include "engine/reflect/Registry.h"

#include <map>
#include <string>

#include "engine/asset/Resources.h"
#include "engine/core/Log.h"
#include "engine/gfx/Material.h"

namespace Vantor {

Material* UIMaterials::Get(std::string_view path) {
    static std::map<std::string, Ref<Material>, std::less<>> loaded;
    if (auto it = loaded.find(path); it != loaded.end()) {
        return it->second.Get();
    }
    Ref<Material> material = dynamic_cast<Material*>(Resources::Load(path).Get());
    if (!material) {
        Log::Error(Format("[UIMaterials] Built-in material missing: {}", path));
    }
    // A missing one is remembered too, so that each image does not search again.
    return loaded.emplace(std::string(path), material).first->second.Get();
}

} // namespace Vantor
