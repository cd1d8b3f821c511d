#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/DataAsset.h"

namespace Vantor {

/// A material that players may customise: its asset guid and name, and for each shader (or
/// shader variant) the keywords and property values that the customisation sets. How keywords
/// and values pair up is the business of the code that applies a record.
struct DIYMaterialData {
    static void Describe(TypeBuilder<DIYMaterialData>& type);

    struct ShaderData {
        static void Describe(TypeBuilder<ShaderData>& type);
        std::string tag;
        std::vector<std::string> keywords;
        /// Property values in text form.
        std::vector<std::string> values;
        bool operator==(const ShaderData&) const = default;
    };

    std::string guid;
    std::string name;
    std::vector<ShaderData> shaderDatas;

    /// The first record for `tag`, compared byte for byte; none when there is none.
    std::optional<ShaderData> GetShaderData(std::string_view tag) const;
    const ShaderData* FindShaderData(std::string_view tag) const;

    bool operator==(const DIYMaterialData&) const = default;
};

/// The customisable materials of one material library, looked up by guid or name. A record
/// without a guid (or name) never matches a lookup by it.
class DIYMaterialConfig final : public DataAsset {
public:
    static void Describe(TypeBuilder<DIYMaterialConfig>& type);

    std::string materialLibTag;
    std::vector<DIYMaterialData> diyMaterialDatas;

    /// The first record, in list order, whose guid equals `guid` byte for byte; none otherwise.
    std::optional<DIYMaterialData> GetData(std::string_view guid) const;
    /// The first record whose name equals `name` byte for byte; none otherwise.
    std::optional<DIYMaterialData> GetDataByName(std::string_view name) const;

    const DIYMaterialData* FindData(std::string_view guid) const;
    const DIYMaterialData* FindDataByName(std::string_view name) const;
};

} // namespace Vantor
