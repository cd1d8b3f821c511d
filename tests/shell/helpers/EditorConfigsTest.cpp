#include "shell/helpers/EditorConfigs.h"

#include <gmock/gmock.h>

#include "HelpersFixture.h"

namespace Vantor::HelpersTests {
namespace {

using testing::ElementsAre;

class EditorConfigsTest : public HelpersTest {};

TEST_F(EditorConfigsTest, RelevanceEntriesAreKeptOnce) {
    SceneExportConfig config;
    EXPECT_EQ(config.exportType, SceneExportConfig::ExportType::objectTemplate);
    config.AddRelevanceConfig("scenes/town.scene", "shop");
    config.AddRelevanceConfig("scenes/town.scene", "shop");
    config.AddRelevanceConfig("scenes/town.scene", "inn");
    EXPECT_THAT(config.relevanceConfigs,
                ElementsAre("scenes/town.scene#shop", "scenes/town.scene#inn"));

    SceneExportConfigs group;
    group.DataList = {config, SceneExportConfig{}, config};
    group.RemoveExportConfig(config);
    ASSERT_EQ(group.DataList.size(), 2u);
    EXPECT_TRUE(group.DataList[0].relevanceConfigs.empty());
}

TEST_F(EditorConfigsTest, TheConfigurationMenuFindsNothingInTheApplication) {
    SomeConfigsMenuConfig::Menu menu{"checks", SomeConfigs::ConfigType::AssetsCheck, ".asset"};
    SomeConfigs::MenuHandler(menu.listName, menu.configType, menu.ext);
    EXPECT_EQ(SomeConfigs::FindConfig(menu), nullptr);
    EXPECT_EQ(SomeConfigs::FindConfig(menu.configType, menu.ext), nullptr);
}

TEST_F(EditorConfigsTest, ScriptsMakeAndFillTheSceneExportAsset) {
    EXPECT_EQ(Lua(R"(
        local asset = SceneExportAsset()
        local md5 = SceneExportMd5()
        md5.nickName = 'town'
        md5.md5 = 'abc'
        asset.md5List = {md5}
        local group = SceneExportConfigs()
        group.DataList = {SceneExportConfig()}
        asset.DataList = {group}
        return asset.md5List[0].nickName .. asset.DataList.Count .. asset.DataList[0].DataList[0].exportType
            .. ExportWeatherType.Night
    )"),
              "town111");
}

} // namespace
} // namespace Vantor::HelpersTests
