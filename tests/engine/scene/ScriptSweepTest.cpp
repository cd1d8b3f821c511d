/*
 * Tests the Lua side of the engine in two ways: a bulk sweep through SweepScriptApi, and a fixed
 * script whose asserts and two return values are examined. The sweep is judged by its totals, its
 * failures and whether the state is still open. Both tests register the core and scene types
 * before they create a LuaState, and close it before Engine::Shutdown.
 */
#include <gmock/gmock.h>

#include "engine/reflect/CoreTypes.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneTypes.h"
#include "engine/scene/Transform.h"
#include "support/script/ScriptSweep.h"

namespace Vantor {
namespace {

TEST(SceneScriptApi, EveryMemberSurvivesJunkArguments) {
    RegisterCoreTypes();
    RegisterSceneTypes();
    {
        LuaState state;
        state.Create();
        // Live objects for the sweep to find through searches and the scene.
        auto object = GameObject::Create("Swept");
        GameObject::Create("Child")->transform()->SetParent(object->transform());

        ScriptSweepResult result = SweepScriptApi(state);
        // A sweep that called nothing would also report no failures, so the count has to pass 1000
        // as well.
        EXPECT_GT(result.calls, 1000);
        EXPECT_THAT(result.failures, testing::IsEmpty());
        EXPECT_TRUE(state.IsOpen());
        state.Close();
    }
    Engine::Shutdown();
}

TEST(SceneScriptApi, EngineBasicsFromLua) {
    RegisterCoreTypes();
    RegisterSceneTypes();
    LuaState state;
    state.Create();
    // Setting right to (0, 0, 1) is a quarter turn about y, which takes forward to (-1, 0, 0),
    // hence x + 1 near 0. With the rotation back at identity the child stands at 10 + 1 = 11.
    auto results = state.Run(R"lua(
        local parent = GameObject("Parent")
        local child = GameObject("Child")
        child.transform.parent = parent.transform
        child.transform.localPosition = Vector3(1, 2, 3)
        parent.transform.position = Vector3(10, 0, 0)
        parent.transform.right = Vector3(0, 0, 1)
        assert(math.abs(parent.transform.forward.x + 1) < 1e-5, "right set: forward turns too")
        parent.transform.rotation = Quaternion.identity
        assert(child.transform.position.x == 11, "world position follows the parent")
        assert(parent.transform:GetChild(0) == child.transform, "same Lua value every time")
        assert(GameObject.Find("Parent/Child") == child)
        child:SetActive(false)
        assert(not child.activeInHierarchy and child.activeSelf == false)
        local ok, message = pcall(function() return parent.transform:GetChild(3) end)
        assert(not ok and message:find("out of range"), message)
        Object.DestroyImmediate(parent)
        return child.name, LayerMask.NameToLayer("UI")
    )lua",
                             "basics");
    EXPECT_EQ(ScriptCast<std::string>(results.at(0)), "Child");
    EXPECT_EQ(ScriptCast<int>(results.at(1)), 5);
    state.Close();
    Engine::Shutdown();
}

} // namespace
} // namespace Vantor
