#pragma once

#include <string_view>

namespace Vantor {

class Material;

/// The interface kit's shared materials, loaded once by path from the built-in resources and
/// kept for the whole run.
class UIMaterials {
public:
    static constexpr std::string_view kDefaultLinear = "materials/UIDefaultLinear";
    static constexpr std::string_view kSpriteGrayLinear = "materials/SpriteGrayLinear";
    static constexpr std::string_view kSpriteGrayETCLinear = "materials/SpriteGrayETCLinear";
    static constexpr std::string_view kText = "materials/UIText";

    /// The material at `path`; null, with an error in the log, when the resource is missing.
    static Material* Get(std::string_view path);
};

} // namespace Vantor
