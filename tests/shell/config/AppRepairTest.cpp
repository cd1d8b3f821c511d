/*
 * Exercises the repair request: an integer kind kept in the settings under
 * AppRepair::REPAIR_PREFS_KEY and carried out by RepairImmediateIfNeeded. The tests store a kind
 * directly, through RequestRepairOnRestart or from Lua, and the ones that run the repair then look
 * at which folders are left, what was logged and whether the key is gone. Whether the game cache
 * is deleted depends on AppConfigManager::GameCacheHomePath having been set before the repair
 * runs.
 */
#include <gmock/gmock.h>

#include "ConfigFixture.h"
#include "engine/script/LuaState.h"
#include "shell/config/AppRepair.h"

namespace Vantor::ConfigTests {
namespace {

namespace fs = std::filesystem;

class AppRepairTest : public ConfigTest {
protected:
    void SetUp() override {
        ConfigTest::SetUp();
        LoadAppConfig({});
    }
    /// Fills the patch, package and cache folders of this and an older version.
    void Fill() {
        for (const std::string& folder :
             {AppConfigManager::PatchesPath(), AppConfigManager::PackagesPath(),
              AppConfigManager::PatchesHomePath() + "0.9.0/kr/patches/", GameCache()}) {
            fs::create_directories(folder);
            // The file name is appended without a separator, so each folder string has to end in a
            // slash for the file to land inside it.
            std::ofstream(folder + "file") << "x";
        }
    }
    std::string GameCache() const { return Application::persistentDataPath() + "/gamecache/"; }
    // Counts over everything logged since SetUp, so a second repair in the same test adds to the
    // first one's count.
    int Exceptions() const {
        int count = 0;
        for (const std::string& line : lines) {
            count += line.find("no such folder") != std::string::npos ? 1 : 0;
        }
        return count;
    }
};

TEST_F(AppRepairTest, DeletesWhatEachKindNamesAndClearsTheRequest) {
    struct Case {
        int kind;
        bool patches, packages, older, cache;
    };
    // At a cold start the game cache is not named yet, so it stays.
    const Case cases[] = {
        {1, false, true, true, true}, {2, true, false, true, true}, {3, false, false, false, true},
        {4, true, true, true, true},  {0, true, true, true, true},
    };
    for (const Case& c : cases) {
        // This path is static and would carry over from a previous row or test. GameCache() builds
        // the folder name by itself, so the test can still look there.
        AppConfigManager::GameCacheHomePath.clear();
        Fill();
        SettingsStore::Instance().SetInt(AppRepair::REPAIR_PREFS_KEY, c.kind);
        AppRepair::RepairImmediateIfNeeded();
        EXPECT_EQ(fs::exists(AppConfigManager::PatchesPath()), c.patches) << c.kind;
        EXPECT_EQ(fs::exists(AppConfigManager::PackagesPath()), c.packages) << c.kind;
        EXPECT_EQ(fs::exists(AppConfigManager::PatchesHomePath() + "0.9.0"), c.older) << c.kind;
        EXPECT_EQ(fs::exists(GameCache()), c.cache) << c.kind;
        // Kinds 4 and 0 lie outside 1 to 3: they delete nothing and their key stays, so known is
        // false and HasKey has to be true.
        bool known = c.kind >= 1 && c.kind <= 3;
        EXPECT_EQ(SettingsStore::Instance().HasKey(AppRepair::REPAIR_PREFS_KEY), !known) << c.kind;
    }
}

TEST_F(AppRepairTest, AfterARestartTheGameCacheGoesToo) {
    // Gives GameCacheHomePath its value, which is what makes kind 1 delete the cache here and not
    // in the table above.
    AppConfigManager::Initialize();
    Fill();
    AppRepair::RequestRepairOnRestart(AppRepair::RepairType::RepairPatches);
    // A second store opened on the same file shows that the request has reached the disk, as it
    // must to outlive a restart.
    SettingsStore reread;
    reread.Open(root / "settings");
    EXPECT_EQ(reread.GetInt(AppRepair::REPAIR_PREFS_KEY), 1);
    AppRepair::RepairImmediateIfNeeded();
    EXPECT_FALSE(fs::exists(GameCache()));
    EXPECT_TRUE(fs::exists(AppConfigManager::PackagesPath()));
}

TEST_F(AppRepairTest, AMissingFolderIsLoggedAndTheRequestStillGoes) {
    // Fill() is not called in this test, so the folder that kind 1 deletes is missing.
    SettingsStore::Instance().SetInt(AppRepair::REPAIR_PREFS_KEY, 1);
    AppRepair::RepairImmediateIfNeeded();
    EXPECT_EQ(Exceptions(), 1);
    EXPECT_FALSE(SettingsStore::Instance().HasKey(AppRepair::REPAIR_PREFS_KEY));
    // Kind 3 looks first and says nothing.
    SettingsStore::Instance().SetInt(AppRepair::REPAIR_PREFS_KEY, 3);
    AppRepair::RepairImmediateIfNeeded();
    EXPECT_EQ(Exceptions(), 1);
}

TEST_F(AppRepairTest, ScriptsRequestARepair) {
    LuaState lua;
    lua.Create();
    lua.Run("AppRepair.RequestRepairOnRestart(AppRepair.RepairType.RepairPackages)", "test");
    EXPECT_EQ(SettingsStore::Instance().GetInt(AppRepair::REPAIR_PREFS_KEY), 2);
    lua.Close();
}

} // namespace
} // namespace Vantor::ConfigTests
