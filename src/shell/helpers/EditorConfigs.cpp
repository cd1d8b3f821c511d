/*
 * Registers the editor's content records with the type builder: for each one, the quoted names,
 * the member pointers and the flags that say where a field is offered. The scene and template
 * export records carry `Stored | Script`, while the later checklist, menu, texture and material
 * types are registered with `Stored` alone. Enumerations are registered by free overloads beside
 * the structs that use them. Only two functions change data, `AddRelevanceConfig` and
 * `RemoveExportConfig`, and both edit a public list of the object they are called on. The
 * configuration menu functions are deliberately inert here.
 */
#include "shell/helpers/EditorConfigs.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"

namespace Vantor {

// The quoted names are independent of the member pointers, so renaming a member in C++ leaves the
// registered name as it was, and editing a string changes the name that data and scripts are
// matched by.
void AdditionConfig::Describe(TypeBuilder<AdditionConfig>& type) {
    type.Constructor<>()
        .Field("targetName", &AdditionConfig::targetName, Stored | Script)
        .Field("toName", &AdditionConfig::toName, Stored | Script)
        .Field("parentName", &AdditionConfig::parentName, Stored | Script)
        .Field("prefab", &AdditionConfig::prefab, Stored | Script);
}

// An enumeration cannot have a static `Describe` of its own, so this is a free overload picked by
// the builder's type argument.
void Describe(TypeBuilder<ExportConfig::ExportType>& type) {
    type.Value("scene", ExportConfig::ExportType::scene)
        .Value("objectTemplate", ExportConfig::ExportType::objectTemplate);
}

void ExportConfig::Describe(TypeBuilder<ExportConfig>& type) {
    type.Constructor<>()
        .Field("exportType", &ExportConfig::exportType, Stored | Script)
        .Field("isMainScene", &ExportConfig::isMainScene, Stored | Script)
        .Field("isInterior", &ExportConfig::isInterior, Stored | Script)
        .Field("artResPath", &ExportConfig::artResPath, Stored | Script)
        .Field("proResPath", &ExportConfig::proResPath, Stored | Script)
        .Field("baseScene", &ExportConfig::baseScene, Stored | Script)
        .Field("additionConfigs", &ExportConfig::additionConfigs, Stored | Script);
}

// The base is registered first and only the list is added here; the shape of its elements comes
// from `ExportConfig::Describe`.
void ExportConfigs::Describe(TypeBuilder<ExportConfigs>& type) {
    type.Base<DataAsset>().Field("DataList", &ExportConfigs::DataList, Stored | Script);
}

void SceneExportMd5::Describe(TypeBuilder<SceneExportMd5>& type) {
    type.Constructor<>()
        .Field("nickName", &SceneExportMd5::nickName, Stored | Script)
        .Field("md5", &SceneExportMd5::md5, Stored | Script);
}

// Only the names are given here; the numbers behind them are fixed by the enumeration in the
// header.
void Describe(TypeBuilder<ExportWeatherType>& type) {
    type.Value("Default", ExportWeatherType::Default)
        .Value("Night", ExportWeatherType::Night)
        .Value("Special", ExportWeatherType::Special);
}

void SceneExportWeather::Describe(TypeBuilder<SceneExportWeather>& type) {
    type.Constructor<>()
        .Field("weatherType", &SceneExportWeather::weatherType, Stored | Script)
        .Field("weatherProfile", &SceneExportWeather::weatherProfile, Stored | Script);
}

void SceneExportAdditionConfig::Describe(TypeBuilder<SceneExportAdditionConfig>& type) {
    type.Constructor<>()
        .Field("targetName", &SceneExportAdditionConfig::targetName, Stored | Script)
        .Field("toName", &SceneExportAdditionConfig::toName, Stored | Script)
        .Field("parentName", &SceneExportAdditionConfig::parentName, Stored | Script)
        .Field("addObj", &SceneExportAdditionConfig::addObj, Stored | Script)
        .Field("luaScript", &SceneExportAdditionConfig::luaScript, Stored | Script)
        .Field("bindVariables", &SceneExportAdditionConfig::bindVariables, Stored | Script);
}

// This enumeration has the same enumerators as `ExportConfig::ExportType` but is a distinct type,
// so it needs its own registration. A value added to one does not appear in the other.
void Describe(TypeBuilder<SceneExportConfig::ExportType>& type) {
    type.Value("scene", SceneExportConfig::ExportType::scene)
        .Value("objectTemplate", SceneExportConfig::ExportType::objectTemplate);
}

// `AddRelevanceConfig` is registered with `Script` alone, since a method has nothing to store.
void SceneExportConfig::Describe(TypeBuilder<SceneExportConfig>& type) {
    type.Constructor<>()
        .Field("exportType", &SceneExportConfig::exportType, Stored | Script)
        .Field("exportPath", &SceneExportConfig::exportPath, Stored | Script)
        .Field("baseScene", &SceneExportConfig::baseScene, Stored | Script)
        .Field("exportName", &SceneExportConfig::exportName, Stored | Script)
        .Field("relevanceConfigs", &SceneExportConfig::relevanceConfigs, Stored | Script)
        .Field("additionConfigs", &SceneExportConfig::additionConfigs, Stored | Script)
        .Method("AddRelevanceConfig", &SceneExportConfig::AddRelevanceConfig, Script);
}

// Joins the two parts and appends the result only if no equal text is present, so insertion order
// is kept. For "a/b" and "Room" the first call adds "a/b#Room" and a second one changes nothing.
// The comparison is exact, so "A/b#Room" would be a separate entry.
void SceneExportConfig::AddRelevanceConfig(std::string_view scenePath,
                                           std::string_view exportName) {
    // The views are turned into strings first because `std::string_view` has no `+` with a literal
    // to build on.
    std::string entry = std::string(scenePath) + "#" + std::string(exportName);
    if (std::find(relevanceConfigs.begin(), relevanceConfigs.end(), entry) ==
        relevanceConfigs.end()) {
        relevanceConfigs.push_back(std::move(entry));
    }
}

// `weatherProfile` is a list of `SceneExportWeather` here, whereas the field of the same name
// inside that record is a single string.
void SceneExportConfigs::Describe(TypeBuilder<SceneExportConfigs>& type) {
    type.Constructor<>()
        .Field("nickName", &SceneExportConfigs::nickName, Stored | Script)
        .Field("artResPath", &SceneExportConfigs::artResPath, Stored | Script)
        .Field("isInterior", &SceneExportConfigs::isInterior, Stored | Script)
        .Field("weatherProfile", &SceneExportConfigs::weatherProfile, Stored | Script)
        .Field("DataList", &SceneExportConfigs::DataList, Stored | Script)
        .Method("RemoveExportConfig", &SceneExportConfigs::RemoveExportConfig, Script);
}

// Matches by value through the defaulted equality of `SceneExportConfig`, so a script may pass a
// copy. With A, B, A in the list, removing A leaves B, A; with no match the list stays as it is.
void SceneExportConfigs::RemoveExportConfig(const SceneExportConfig& item) {
    auto found = std::find(DataList.begin(), DataList.end(), item);
    if (found != DataList.end()) {
        // `item` may itself be an element of `DataList`, because it is not read again after this
        // point. Erasing shifts the later elements down, so references and iterators from here on
        // no longer hold.
        DataList.erase(found);
    }
}

void SceneExportAsset::Describe(TypeBuilder<SceneExportAsset>& type) {
    type.Base<DataAsset>()
        .Constructor()
        .Field("md5List", &SceneExportAsset::md5List, Stored | Script)
        .Field("DataList", &SceneExportAsset::DataList, Stored | Script);
}

void AssetsCheckListConfig::Describe(TypeBuilder<AssetsCheckListConfig>& type) {
    type.Base<DataAsset>().Field("ignorePaths", &AssetsCheckListConfig::ignorePaths, Stored);
}

void Describe(TypeBuilder<SomeConfigs::ConfigType>& type) {
    type.Value("AssetsCheck", SomeConfigs::ConfigType::AssetsCheck);
}

// The class has only static functions and no fields, so there is nothing to register.
void SomeConfigs::Describe(TypeBuilder<SomeConfigs>& /*type*/) {}

void SomeConfigs::MenuHandler(std::string_view /*listName*/, ConfigType /*configType*/,
                              std::string_view /*ext*/) {
    // The menu belongs to the editor.
}

// The result is null for every argument, also through the template overload that takes a menu
// entry, so a caller has to test it before use.
Ref<Object> SomeConfigs::FindConfig(ConfigType /*configType*/, std::string_view /*ext*/) {
    return nullptr; // Configuration assets are found by the editor only.
}

// `configType` relies on the registration of `SomeConfigs::ConfigType` above for its value names.
void SomeConfigsMenuConfig::Menu::Describe(TypeBuilder<Menu>& type) {
    type.Constructor<>()
        .Field("listName", &Menu::listName, Stored)
        .Field("configType", &Menu::configType, Stored)
        .Field("ext", &Menu::ext, Stored);
}

void SomeConfigsMenuConfig::Describe(TypeBuilder<SomeConfigsMenuConfig>& type) {
    type.Base<DataAsset>().Field("configs", &SomeConfigsMenuConfig::configs, Stored);
}

void NameConfigData::Describe(TypeBuilder<NameConfigData>& type) {
    type.Constructor<>()
        .Field("flist", &NameConfigData::flist, Stored)
        .Field("mlist", &NameConfigData::mlist, Stored);
}

void ZQTexture2D::Describe(TypeBuilder<ZQTexture2D>& type) {
    type.Constructor<>()
        .Field("guid", &ZQTexture2D::guid, Stored)
        .Field("curSelectTex2D", &ZQTexture2D::curSelectTex2D, Stored);
}

void SelectMat::Describe(TypeBuilder<SelectMat>& type) {
    type.Base<Component>().Field("materials", &SelectMat::materials, Stored);
}

// The settings are static members, not part of an object, and none of them is registered here.
void Configure::Describe(TypeBuilder<Configure>& /*type*/) {}

// No fields of its own: what can be stored for this component comes from `Component`.
void ReopenLayoutOnExitGame::Describe(TypeBuilder<ReopenLayoutOnExitGame>& type) {
    type.Base<Component>();
}

void ReloadLayoutOnExitGame::Describe(TypeBuilder<ReloadLayoutOnExitGame>& type) {
    type.Base<Component>();
}

void ReadOnlyAttribute::Describe(TypeBuilder<ReadOnlyAttribute>& type) {
    type.Base<Object>();
}

void EnumLabelAttribute::Describe(TypeBuilder<EnumLabelAttribute>& type) {
    type.Base<Object>().Field("header", &EnumLabelAttribute::header, Stored);
}

} // namespace Vantor
