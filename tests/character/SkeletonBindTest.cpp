/*
 * Tests bone lookup by name, and the object manager that loads characters and ties things to their
 * bones. The fixture writes a hero, a hat and a name database as source files and starts the
 * content. A script asks for an instance, RunUntilLua waits for the load, and a later script
 * inspects the object or has its helper fill its lists from the database's names. Other cases
 * build objects by hand, take the database away, flatten a hero to a few points or read designer
 * fields from JSON.
 */
#include "character/SkeletonBind.h"

#include "character/CharacterTypes.h"
#include "engine/scene/ObjectJson.h"
#include "tests/stage/StagePackedFixture.h"

namespace Vantor::ResourceTests {
namespace {

/// A character and a hat in bundles of their own, and the bind database in the basic Lua bundle.
class SkeletonBindTest : public StagePackedTest {
protected:
    void RegisterTypes() override {
        StagePackedTest::RegisterTypes();
        RegisterCharacterTypes();
    }
    void WriteFiles(const fs::path& source) override {
        StagePackedTest::WriteFiles(source);
        const fs::path assets = source / "assets";
        // Three of these names match a node of the hero. The empty one finds nothing, "Bip001 L
        // Hand" has no node, "bip001 neck" differs in case from the hero's "Bip001 Neck", and
        // bp_stand_head isn't in the template but is made by Fill.
        WriteText(assets / "game/luabasic/configs/skeleton_bind_database.asset.json",
                  R"({"$type": "SkeletonBindDatabase", "m_BindNames": [
                      "Bip001 Head", "", "bp_hand_r", "shangzuichun", "bp_stand_head",
                      "Bip001 L Hand", "bip001 neck"]})");
        // The head's name has spaces around it and is still found as "Bip001 Head", so matching
        // trims the node's name. From the root, the lip lies at (0, 2, 0.25) and the hand at (1,
        // 1, 0).
        WriteText(assets / "hero/hero.template.json", R"({"$type": "GameObject", "name": "hero",
            "components": [{"$type": "SkeletonBindHelper"}],
            "children": [{"$type": "GameObject", "name": "Bip001", "children": [
                {"$type": "GameObject", "name": "Bip001 Neck"},
                {"$type": "GameObject", "name": " Bip001 Head ",
                 "components": [{"$type": "Transform", "localPosition": [0, 2, 0]}],
                 "children": [{"$type": "GameObject", "name": "shangzuichun",
                     "components": [{"$type": "Transform", "localPosition": [0, 0, 0.25]}]}]},
                {"$type": "GameObject", "name": "bp_hand_r",
                 "components": [{"$type": "Transform", "localPosition": [1, 1, 0]}]}]}]})");
        WriteText(assets / "hat/hat.template.json", R"({"$type": "GameObject", "name": "hat"})");
    }
    void SetUp() override {
        StagePackedTest::SetUp();
        StartContent();
        GameObjectManager::Initialize();
    }
};

TEST_F(SkeletonBindTest, AKeyedInstanceLoadsFollowsABoneAndExpires) {
    // The key is set before the object exists. The script also notes how many bundles are loaded
    // now; the check after GC works out this number plus 2 minus the new count, so a 2 there means
    // the count is back where it was.
    Run(R"lua(
        hero = GameObjectManager.CreateResInstance("Assets/Hero/Hero.asset", false, Vector3.zero,
            Vector3.zero, Vector3.one, nil)
        GameObjectManager.SetKey(hero, "hero")
        bundles = ResourceManager.LoadedAssetBundlesCount(false)
    )lua");
    ASSERT_TRUE(RunUntilLua("GameObjectManager.Get('hero') ~= nil"));
    // The callback waits for the hat's object, then ties it to the hero's head with an offset of
    // 0.5 and gives it a short life that ends in deletion by key. Later scripts read the globals
    // set here.
    Run(R"lua(
        events = {}
        GameObjectManager.onRemoveEvent:Add(function(key, go) events[#events + 1] = key end)
        hat = GameObjectManager.CreateResInstance("Assets/Hat/Hat.asset", false, Vector3.zero,
            Vector3.zero, Vector3.one, nil)
        GameObjectManager.SetKey(hat, "hat")
        GameObjectManager.SetInstanceCallback(hat, function(go)
            local helper = GameObjectManager.Get("hero"):GetComponent(SkeletonBindHelper)
            helper:Fill()
            local head = helper:FindBind("Bip001 Head")
            GameObjectManager.CreateBind(go, head.gameObject, "", Vector3(0, 0.5, 0), Vector3.zero,
                GameObjectManager.bindPosAngle, false)
            GameObjectManager.CreateLife(go, 0.05, function(expiring)
                GameObjectManager.DeleteInstanceByKey("hat")
                expired = expiring.name
            end)
        end)
    )lua");
    ASSERT_TRUE(RunUntilLua("GameObjectManager.Get('hat') ~= nil"));
    // The hero moves in this script, but the hat is still where the last frame put it, at 2 + 0.5
    // = 2.5. A bound object catches up in the engine step, not when its position is read.
    EXPECT_EQ(Run(R"lua(
        local root = GameObjectManager.Get("hero")
        root.transform.position = Vector3(3, 0, 0)
        root.transform.eulerAngles = Vector3(0, 0, 90)
        return tostring(GameObjectManager.Get("hat").transform.position)
    )lua"),
              "(0.00, 2.50, 0.00)");
    Engine::Step();
    // Turned a quarter about Z, the head two units up now lies two units along -X.
    EXPECT_EQ(Run("return tostring(GameObjectManager.Get('hat').transform.position)"),
              "(0.50, 0.00, 0.00)");
    // The loads were released once their objects were made: the bundles go, the cached
    // templates stay usable.
    EXPECT_EQ(Run(R"lua(
        ResourceManager.GC()
        local again = GameObjectManager.CreateResInstance("Assets/Hat/Hat.asset", true,
            Vector3.zero, Vector3.zero, Vector3.one, nil)
        return (bundles + 2 - ResourceManager.LoadedAssetBundlesCount(false)) .. " " ..
            GameObjectManager.GetInstanceGameObject(again).name .. " " ..
            ResourceManager.ActiveLoadOperationsCount(false)
    )lua"),
              "2 hat 1");
    // The life callback reads the name after deleting the instance, so the object has to stay
    // readable until the callback is done. One more step passes before the key is checked.
    ASSERT_TRUE(RunUntilLua("expired ~= nil"));
    Engine::Step();
    // The remove event came once, with the key, and the old id no longer counts as loading.
    EXPECT_EQ(Run(R"lua(
        return expired .. " " .. table.concat(events, ",") .. " " ..
            tostring(GameObjectManager.Get("hat")) .. " " .. tostring(GameObjectManager.IsLoading(hat))
    )lua"),
              "hat hat nil false");
    EXPECT_THAT(errors, testing::IsEmpty());
}

// The derived point is a direct child of the hero at the upper lip's place: 1 from the hero plus 2
// from the head makes y 3, and the lip adds z 0.25.
TEST_F(SkeletonBindTest, FillFindsTheDatabasesNamesAndDerivesTheStandHeadPoint) {
    Run(R"lua(
        id = GameObjectManager.CreateResInstance("Assets/Hero/Hero.asset", false, Vector3(0, 1, 0),
            Vector3.zero, Vector3.one, nil)
    )lua");
    ASSERT_TRUE(RunUntilLua("GameObjectManager.GetInstanceGameObject(id) ~= nil"));
    // Names come in the database's order; in the hierarchy the lip comes before the hand. The
    // derived point is last, and filling twice doesn't list a name twice.
    EXPECT_EQ(Run(R"lua(
        local hero = GameObjectManager.GetInstanceGameObject(id)
        local helper = hero:GetComponent(SkeletonBindHelper)
        helper:Fill()
        helper:Fill()
        local names = {}
        for i = 0, helper.bindNames.Count - 1 do names[#names + 1] = helper.bindNames[i] end
        local stand = helper:FindBind("bp_stand_head")
        assert(stand.parent == hero.transform)
        assert(stand.position == helper:FindBind("shangzuichun").position)
        -- The second Fill found the first one's stand-head point by name: one object only.
        local count = 0
        for i = 0, hero.transform.childCount - 1 do
            if hero.transform:GetChild(i).gameObject.name == "bp_stand_head" then
                count = count + 1
            end
        end
        return table.concat(names, ",") .. " " .. count .. " " .. tostring(stand.position)
    )lua"),
              "Bip001 Head,bp_hand_r,shangzuichun,bp_stand_head 1 (0.00, 3.00, 0.25)");
    EXPECT_THAT(errors, testing::IsEmpty());
}

// A name in extraBindNames decides the lookup even when extraBinds is too short to hold its
// transform: the answer is nil, with no fall back to the skeleton's bind. Clearing the names too
// brings that bind back.
TEST_F(SkeletonBindTest, ExtraBindsShadowSkeletonBindsAndShortListsAnswerNothing) {
    // Three objects share one name. AddBind keeps the first and passes over the second and the
    // nil, so the count is 1, while AddExtraBind takes the third. The last two lookups fail
    // because case matters and an empty name finds nothing.
    EXPECT_EQ(Run(R"lua(
        local database = SkeletonBindDatabase.current
        assert(database:Find("bp_hand_r") and not database:Find("Bip001 R Hand"))
        database:Add("Bip001 R Hand")
        database:Add("")
        -- Every read asks the bundles again, which hand out their one loaded asset.
        local fresh = SkeletonBindDatabase.current:Find("Bip001 R Hand")
        database:Reset()
        local defaults = database:Find("root") and not database:Find("bip001 neck")

        local body = GameObject("body")
        local helper = body:AddComponent(SkeletonBindHelper)
        local head = GameObject("Bip001 Head")
        local other = GameObject("Bip001 Head")
        local cap = GameObject("Bip001 Head")
        head.transform:SetParent(body.transform, false)
        helper:AddBind(head.transform)
        helper:AddBind(other.transform)
        helper:AddBind(nil)
        local first = helper:FindBind("Bip001 Head") == head.transform
        helper:AddExtraBind(cap.transform)
        local shadowed = helper:FindBind("Bip001 Head") == cap.transform
        helper.extraBinds = {}
        local short = helper:FindBind("Bip001 Head")
        helper.extraBindNames = {}
        local back = helper:FindBind("Bip001 Head") == head.transform
        return tostring(fresh) .. " " .. tostring(defaults) .. " " .. helper.bindNames.Count ..
            " " .. tostring(first) .. " " .. tostring(shadowed) .. " " .. tostring(short) .. " " ..
            tostring(back) .. " " .. tostring(helper:FindBind("bip001 head")) .. " " ..
            tostring(helper:FindBind(""))
    )lua"),
              "true true 1 true true nil true nil nil");
    // Made without a file, so the names checked below come from Reset alone.
    SkeletonBindDatabase database;
    database.Reset();
    // The size is asserted first because index 42 is the last one it allows. The indexed checks
    // fix the order of the default names, not just their presence.
    ASSERT_EQ(database.m_BindNames.size(), 43u);
    EXPECT_EQ(database.m_BindNames[11], "bp_stand_head");
    EXPECT_EQ(database.m_BindNames[31], "Bip001 LUpArmTwist");
    EXPECT_EQ(database.m_BindNames[42], "shangzuichun");
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(SkeletonBindTest, WithoutADatabaseFillFindsNothing) {
    // This is the bundle the database is read from. Without it the name list is empty and not an
    // error, so the first Fill passes over the lip although it is there.
    BundleManager::LuaBasicBundleOp = nullptr;
    EXPECT_EQ(Run(R"lua(
        local body = GameObject("body")
        local lip = GameObject("shangzuichun")
        lip.transform:SetParent(body.transform, false)
        local helper = body:AddComponent(SkeletonBindHelper)
        helper:Fill()
        local plain = helper.bindNames.Count
        -- An upper lip kept as an extra bind still gives the stand-head point.
        helper:AddExtraBind(lip.transform)
        helper:Fill()
        return SkeletonBindDatabase.bindNames.Count .. " " .. plain .. " " ..
            helper.bindNames.Count .. " " .. helper.bindNames[0]
    )lua"),
              "0 0 1 bp_stand_head");
}

// A flattened character keeps the manifest's points as plain children at their bones' places,
// and its full skeleton comes back when it is restored.
TEST_F(SkeletonBindTest, ModelsFlattenToTheManifestsPointsAndComeBack) {
    // The hero has the first of these points and lacks the second, which is passed over without an
    // error.
    Ref<SkeletonManifest> manifest = ObjectJson::Load<SkeletonManifest>(
        R"({"$type": "SkeletonManifest", "bpPaths": ["Bip001/bp_hand_r", "Bip001/nothing"]})",
        "manifest.asset.json");
    lua.SetGlobal("manifest", manifest.Get());
    Run(R"lua(
        id = GameObjectManager.CreateResInstance("Assets/Hero/Hero.asset", false, Vector3(0, 1, 0),
            Vector3.zero, Vector3.one, nil)
    )lua");
    ASSERT_TRUE(RunUntilLua("GameObjectManager.GetInstanceGameObject(id) ~= nil"));
    // Flattening puts the hand right under the hero, yet its world position stays (0, 1, 0) + (1,
    // 1, 0) = (1, 2, 0). Once restored, the one child is Bip001 again and the hand is found by its
    // full path.
    EXPECT_EQ(Run(R"lua(
        local hero = GameObjectManager.GetInstanceGameObject(id)
        ModelUtil.OptimizeTransformHierarchy(hero, manifest)
        local flat = tostring(hero.transform:Find("Bip001") == nil) .. " " ..
            hero.transform.childCount .. " " .. tostring(hero.transform:Find("bp_hand_r").position)
        ModelUtil.DeoptimizeTransformHierarchy(hero)
        return flat .. " | " .. hero.transform.childCount .. " " ..
            tostring(hero.transform:Find("Bip001/bp_hand_r").position)
    )lua"),
              "true 1 (1.00, 2.00, 0.00) | 1 (1.00, 2.00, 0.00)");
    EXPECT_THAT(errors, testing::IsEmpty());
}

} // namespace
} // namespace Vantor::ResourceTests

namespace Vantor::CharacterTests {
namespace {

// Needs no packed content, so it runs without the fixture and registers the types and shuts the
// engine down itself.
TEST(CharacterContentTest, DesignerFieldsLoadFromTemplatesAndAssets) {
    RegisterCharacterTypes();
    // The components use ids 1, 2 and 3 before the children that define them appear, so the
    // references can't be settled until those are read. Ids 1 and 2 mark transforms, 3 a whole
    // game object.
    Ref<GameObject> hero = ObjectJson::Load<GameObject>(R"({"$type": "GameObject", "name": "hero",
        "components": [
            {"$type": "SkeletonBindHelper", "bindNames": ["Bip001 Head", "bp_hit"],
             "binds": [{"$ref": 1}], "extraBindNames": ["bp_hand_r"], "extraBinds": [{"$ref": 2}]},
            {"$type": "RoleMountDefine", "bp_hit": {"$ref": 3}, "bp_hand_r": {"$ref": 3}}],
        "children": [
            {"$type": "GameObject", "$id": 3, "name": "Bip001 Head",
             "components": [{"$type": "Transform", "$id": 1}]},
            {"$type": "GameObject", "name": "hand",
             "components": [{"$type": "Transform", "$id": 2}]}]})",
                                                        "hero.template.json");
    auto* helper = hero->GetComponent<SkeletonBindHelper>();
    ASSERT_NE(helper, nullptr);
    Transform* head = hero->transform()->GetChild(0);
    EXPECT_EQ(helper->FindBind("Bip001 Head"), head);
    EXPECT_EQ(helper->FindBind("bp_hit"), nullptr); // Its transform list is shorter.
    // The answer comes from the paired lists and not from node names: the transform found for
    // bp_hand_r belongs to a node called "hand".
    EXPECT_EQ(helper->FindBind("bp_hand_r"), hero->transform()->GetChild(1));
    auto* mounts = hero->GetComponent<RoleMountDefine>();
    EXPECT_EQ(mounts->bp_hit.TryGet(), head->gameObject());
    // Both mounts point to id 3. They are independent of the helper's lists, where bp_hand_r is a
    // different node.
    EXPECT_EQ(mounts->bp_hand_r.TryGet(), head->gameObject());
    // A mount that the JSON leaves out stays empty.
    EXPECT_FALSE(mounts->bp_foot_l);

    Ref<SkeletonManifest> manifest = ObjectJson::Load<SkeletonManifest>(
        R"({"$type": "SkeletonManifest", "bpPaths": ["Bip001/Bip001 Head", "bp_hit"]})",
        "hero.asset.json");
    ASSERT_NE(manifest, nullptr);
    // The paths load as plain text in their given order, with no hierarchy at hand to match them.
    EXPECT_EQ(manifest->bpPaths, (std::vector<std::string>{"Bip001/Bip001 Head", "bp_hit"}));
    Engine::Shutdown();
}

} // namespace
} // namespace Vantor::CharacterTests
