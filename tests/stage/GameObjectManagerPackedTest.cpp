#include "stage/GameObjectManager.h"

#include "engine/script/LuaState.h"
#include "stage/StageTypes.h"
#include "tests/content/resources/ResourceFixture.h"

namespace Vantor::ResourceTests {
namespace {

/// Packed content over a loopback content server; the path names a bundle, not an asset in it.
class GameObjectManagerPackedTest : public ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        RegisterStageTypes();
        WriteSource(root / "source", "one");
        WriteText(root / "source/assets/game/props/crate.template.json",
                  R"({"type": "GameObject", "name": "crate",
                      "children": [{"type": "GameObject", "name": "lid"}]})");
        packed = Pack(root / "source", "1");
        Serve(packed.server);
        lua.Create();
    }
    void TearDown() override {
        GameObjectManager::Clear();
        lua.Close();
        ResourceTest::TearDown();
    }
    std::string Run(const std::string& source) {
        auto results = lua.Run(source, "=test");
        return results.empty() ? "" : results[0].ToString();
    }

    Packed packed;
    LuaState lua;
};

TEST_F(GameObjectManagerPackedTest, ALoadWithoutAnAssetIsDroppedSilently) {
    Start(packed.package, packed.manifest);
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
    Engine::Step();
    Engine::Step();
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
