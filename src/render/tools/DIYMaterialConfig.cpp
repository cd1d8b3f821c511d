/*
 * Looks up customisable materials by guid or name and, within a material, its shader records by
 * tag. The lookups share one linear search and come in pairs: the Find methods return a pointer
 * into the stored list, and the Get methods wrap them and return a copy. Describe exposes only the
 * Get half to scripts, so script code gets no pointer into the lists.
 */
#include "render/tools/DIYMaterialConfig.h"

#include <algorithm>

#include "engine/reflect/Registry.h"

namespace Vantor {

namespace {

/// The first entry whose key equals `wanted`; an empty key is a missing one and matches nothing.
template <class T, class Key>
const T* FindFirst(const std::vector<T>& list, std::string_view wanted, Key key) {
    // The key is a pointer to a string member, so one search serves guid, name and tag. With the
    // guids "", "a", "a", a search for "a" gives the second entry and a search for "" gives null.
    auto found = std::find_if(list.begin(), list.end(), [&](const T& entry) {
        const std::string& value = entry.*key;
        return !value.empty() && value == wanted;
    });
    // Points into the caller's vector, so adding or removing entries there can leave it dangling.
    return found == list.end() ? nullptr : &*found;
}

template <class T>
std::optional<T> Copy(const T* entry) {
    // The copy stays valid when the list changes later; null becomes an empty optional.
    return entry ? std::optional<T>(*entry) : std::nullopt;
}

} // namespace

void DIYMaterialData::ShaderData::Describe(TypeBuilder<ShaderData>& type) {
    type.Field("tag", &ShaderData::tag, Stored | Script)
        .Field("keywords", &ShaderData::keywords, Stored | Script)
        .Field("values", &ShaderData::values, Stored | Script);
}

void DIYMaterialData::Describe(TypeBuilder<DIYMaterialData>& type) {
    type.Field("guid", &DIYMaterialData::guid, Stored | Script)
        .Field("name", &DIYMaterialData::name, Stored | Script)
        .Field("shaderDatas", &DIYMaterialData::shaderDatas, Stored | Script)
        .Method("GetShaderData", &DIYMaterialData::GetShaderData, Script);
}

const DIYMaterialData::ShaderData* DIYMaterialData::FindShaderData(std::string_view tag) const {
    return FindFirst(shaderDatas, tag, &ShaderData::tag);
}

std::optional<DIYMaterialData::ShaderData>
DIYMaterialData::GetShaderData(std::string_view tag) const {
    return Copy(FindShaderData(tag));
}

void DIYMaterialConfig::Describe(TypeBuilder<DIYMaterialConfig>& type) {
    using T = DIYMaterialConfig;
    type.Base<DataAsset>()
        .Field("materialLibTag", &T::materialLibTag, Stored | Script)
        .Field("diyMaterialDatas", &T::diyMaterialDatas, Stored | Script)
        .Method("GetData", &T::GetData, Script)
        .Method("GetDataByName", &T::GetDataByName, Script);
}

const DIYMaterialData* DIYMaterialConfig::FindData(std::string_view guid) const {
    return FindFirst(diyMaterialDatas, guid, &DIYMaterialData::guid);
}

const DIYMaterialData* DIYMaterialConfig::FindDataByName(std::string_view name) const {
    return FindFirst(diyMaterialDatas, name, &DIYMaterialData::name);
}

std::optional<DIYMaterialData> DIYMaterialConfig::GetData(std::string_view guid) const {
    return Copy(FindData(guid));
}

std::optional<DIYMaterialData> DIYMaterialConfig::GetDataByName(std::string_view name) const {
    return Copy(FindDataByName(name));
}

} // namespace Vantor
