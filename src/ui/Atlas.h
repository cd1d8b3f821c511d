#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/scene/DataAsset.h"

namespace Vantor {

/// The sprites of one atlas folder, found by name. The atlas of a folder is the data asset named
/// after the folder, with the ending ".asset", inside it: ui/atlas/common/common.asset.
class Atlas final : public DataAsset {
public:
    static void Describe(TypeBuilder<Atlas>& type);

    std::vector<Ref<Sprite>> spriteList;

    /// The first sprite whose name is `name`, compared exactly; null when there is none.
    Sprite* GetSprite(std::string_view name) const;

    /// Where the atlas of a sprite id lives and what the sprite is called in it: the sprite name
    /// runs from the last "/" to the extension's "." (or the end), the folder is the one the
    /// sprite is in. Empty paths when the id names no file in a folder.
    struct SpritePath {
        std::string atlasPath;
        std::string spriteName;
    };
    static SpritePath Split(std::string_view id);
};

} // namespace Vantor
