#include "ui/Atlas.h"

#include "engine/reflect/Registry.h"

namespace Vantor {

Sprite* Atlas::GetSprite(std::string_view name) const {
    for (const Ref<Sprite>& sprite : spriteList) {
        if (sprite && sprite->name == name) {
            return sprite.Get();
        }
    }
    return nullptr;
}

Atlas::SpritePath Atlas::Split(std::string_view id) {
    size_t s2 = id.rfind('/');
    if (s2 == std::string_view::npos || s2 == 0) {
        return {};
    }
    size_t s1 = id.rfind('/', s2 - 1);
    size_t folderStart = s1 == std::string_view::npos ? 0 : s1 + 1;
    // Only a "." after the last "/" ends the name: a dotted folder is part of the path.
    size_t dot = id.rfind('.');
    if (dot == std::string_view::npos || dot < s2) {
        dot = id.size();
    }
    std::string_view folder = id.substr(folderStart, s2 - folderStart);
    SpritePath path;
    path.spriteName = std::string(id.substr(s2 + 1, dot - s2 - 1));
    path.atlasPath = std::string(id.substr(0, s2 + 1)) + std::string(folder) + ".asset";
    return path;
}

void Atlas::Describe(TypeBuilder<Atlas>& type) {
    type.Base<DataAsset>()
        .Field("spriteList", &Atlas::spriteList, Stored | Script)
        .Method("GetSprite", &Atlas::GetSprite, Script)
        // Scripts index the atlas by name with it.
        .Method("get_Item", &Atlas::GetSprite, Script);
}

} // namespace Vantor
