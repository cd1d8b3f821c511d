/*
 * Runs the scene object manager against packed content, where a template has to be loaded from a
 * bundle before an instance can be made. The fixture writes a small source tree for the base class
 * to pack, and each test starts the packed content, files requests from Lua and waits with
 * RunUntil for the load to finish. One test follows a template from its load through the cache to
 * the release of its bundle; the other covers a load that finishes without an asset.
 */
#include "stage/GameObjectManager.h"

#include "engine/script/LuaState.h"
#include "stage/StageTypes.h"
#include "support/content/ResourceFixture.h"

namespace Vantor::ResourceTests {
namespace {

/// Packed content over a loopback content server: a template has a bundle of its own, named by
/// its path without ".json"; the folder's other files share one.
class GameObjectManagerPackedTest : public PackedScriptTest {
protected:
    void RegisterTypes() override { RegisterStageTypes(); }
    // The crate has one child, which the test counts on the instance. The text file gives the
    // folder a shared bundle with no template in it, for the test of a load that yields nothing.
    void WriteFiles(const fs::path& source) override {
        WriteText(source / "assets/game/props/crate.template.json",
                  R"({"$type": "GameObject", "name": "crate",
                      "children": [{"$type": "GameObject", "name": "lid"}]})");
        WriteText(source / "assets/game/props/readme.txt", "props");
    }
    // The manager is static, so its requests and cached templates are dropped before the base
    // class takes down what it set up.
    void TearDown() override {
        GameObjectManager::Clear();
        PackedScriptTest::TearDown();
    }
};

TEST_F(GameObjectManagerPackedTest, AKeyedTemplateLoadsByItsPathAndItsBundleIsReleased) {
    Start(packed.package, packed.manifest);
    // Taken as a baseline, so the later check is that this test's load has ended, whatever else
    // was active at the start.
    int32_t active = ResourceManager::ActiveLoadOperationsCount();
    // The path is written in mixed case and without .json, yet must find the lower-case file. Key
    // and callback are given while the request is pending and must wait for the object. The
    // operation is kept in a global so that it can be examined after the request is gone.
    Run(R"lua(
        made = {}
        first = GameObjectManager.CreateResInstance("Assets/Game/Props/Crate.template", false,
            Vector3(0, 2, 0), Vector3.zero, Vector3.one, nil)
        GameObjectManager.SetKey(first, "crate")
        GameObjectManager.SetInstanceCallback(first, function(go) made[#made + 1] = go end)
        operation = GameObjectManager.current.requests[0].loadOperation
    )lua");
    ASSERT_TRUE(RunUntil([&] { return Run("return #made") == "1"; }));
    // A second instance of the same path, from the cached template.
    Run(R"lua(
        second = GameObjectManager.CreateResInstance("Assets/Game/Props/Crate.template", false,
            Vector3.zero, Vector3.zero, Vector3.one, nil)
        GameObjectManager.SetInstanceCallback(second, function(go) made[#made + 1] = go end)
    )lua");
    ASSERT_TRUE(RunUntil([&] { return Run("return #made") == "2"; }));
    EXPECT_EQ(ResourceManager::ActiveLoadOperationsCount(), active);
    // The collection runs once no load is active any more, and the template's bundle must then be
    // gone.
    ResourceManager::GC();
    EXPECT_EQ(AssetBundle::FindLoaded("assets/game/props/crate.template"), nullptr);
    // The key belongs to the first instance, and the second is a separate object. The finished
    // operation no longer gives an asset, since the manager let go of it.
    EXPECT_EQ(Run(R"lua(
        local crate = GameObjectManager.Get("crate")
        assert(crate == made[1] and GameObjectManager.GetInstanceGameObject(first) == crate)
        assert(made[2] ~= crate and made[2].name == "crate")
        return crate.name .. " " .. crate.transform.childCount .. " " ..
            crate.transform.localPosition.y .. " " .. tostring(operation:GetAsset())
    )lua"),
              "crate 1 2.0 nil");
    // The cached template outlives its load and its bundle: a third instance loads nothing.
    Run(R"lua(
        third = GameObjectManager.CreateResInstance("Assets/Game/Props/Crate.template", false,
            Vector3.zero, Vector3.zero, Vector3.one, nil)
        GameObjectManager.SetInstanceCallback(third, function(go) made[#made + 1] = go end)
        assert(GameObjectManager.current.requests[0].loadOperation == nil, "no new load")
    )lua");
    // Even without a load the instance is not made inside the call: it waits as a request until a
    // later frame.
    ASSERT_TRUE(RunUntil([&] { return Run("return #made") == "3"; }));
    EXPECT_EQ(AssetBundle::FindLoaded("assets/game/props/crate.template"), nullptr);
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(GameObjectManagerPackedTest, ALoadWithoutAnAssetIsDroppedSilently) {
    Start(packed.package, packed.manifest);
    // Asks for the bundle itself as if it were a template. The request counts as loading until its
    // operation is done.
    Run(R"lua(
        made = nil
        id = GameObjectManager.CreateResInstance("Assets/Game/Props.bundle", false,
            Vector3(0, 2, 0), Vector3.zero, Vector3.one, nil)
        GameObjectManager.SetKey(id, "crate")
        GameObjectManager.SetInstanceCallback(id, function(go) made = go end)
        operation = GameObjectManager.current.requests[0].loadOperation
        assert(GameObjectManager.IsLoading(id))
    )lua");
    ASSERT_TRUE(RunUntil([&] { return Run("return tostring(operation:IsAllDone())") == "true"; }));
    // The operation being done does not yet mean that the manager has handled it; these steps give
    // it frames in which to drop the request.
    Engine::Step();
    Engine::Step();
    // The request leaves no instance, no key and no callback behind, and the error list below
    // stays empty too.
    EXPECT_EQ(Run(R"lua(
        assert(made == nil and not GameObjectManager.IsLoading(id))
        assert(GameObjectManager.GetInstanceGameObject(id) == nil)
        assert(GameObjectManager.Get("crate") == nil)
        return GameObjectManager.current.requests.Count .. " " .. tostring(operation:GetAsset())
    )lua"),
              "0 nil");
    EXPECT_THAT(errors, testing::IsEmpty());
}

} // namespace
} // namespace Vantor::ResourceTests
