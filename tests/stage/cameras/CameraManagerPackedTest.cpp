/*
 * Drives `CameraManager` loads through a packed package and its manifest: Lua scripts issue the
 * requests, and the C++ side polls until their results show. One test follows a template that
 * turns into a rig, the other a load that finishes with nothing to instantiate. Ids, the `heard`
 * list and the load operation are Lua globals, so later scripts can read what an earlier one
 * started.
 */
#include "engine/script/LuaState.h"
#include "stage/cameras/CameraManager.h"
#include "stage/cameras/StageCameraTypes.h"
#include "support/content/ResourceFixture.h"

namespace Vantor::ResourceTests {
namespace {

/// Packed content over a loopback content server: a rig template loads by its own path; the
/// folder's bundle holds no template, so loads by its name end without an asset.
class CameraManagerPackedTest : public PackedScriptTest {
protected:
    void RegisterTypes() override { RegisterStageCameraTypes(); }
    void WriteFiles(const fs::path& source) override {
        WriteText(source / "assets/game/rigs/close.template.json",
                  R"({"$type": "GameObject", "name": "close"})");
        WriteText(source / "assets/game/rigs/readme.txt", "rigs");
    }
    // The manager is reached through static calls, so its rigs and requests would outlast the
    // test; they go first, while the base fixture is still up.
    void TearDown() override {
        CameraManager::ClearAll();
        PackedScriptTest::TearDown();
    }
};

TEST_F(CameraManagerPackedTest, ARigTemplateLoadedByItsPathBecomesItsGroupsCurrentRig) {
    Start(packed.package, packed.manifest);
    // The request spells the path with capitals and without `.json`, while the file is written in
    // lower case as `close.template.json`; the load has to match the two.
    Run(R"lua(
        heard = {}
        id = CameraManager.EnablePrefabCamera(2, "Assets/Game/Rigs/Close.template", Vector3.zero,
            Vector3.zero)
        CameraManager.SetPrefabStartCallback(id, function(i) heard[#heard + 1] = "start" .. i end)
        assert(CameraManager.QueryPrefabCameraIsLoading(id))
    )lua");
    // The number of frames a load needs is not fixed, so the test polls until the id is group 2's
    // current rig.
    ASSERT_TRUE(RunUntil([&] {
        return Run("return tostring(CameraManager.GetPrefabGroupCurInstance(2) == id)") == "true";
    }));
    EXPECT_EQ(Run(R"lua(
        local rig = CameraManager.GetPrefabCameraGameObject(id)
        return table.concat(heard, " ") == "start" .. id and
            rig.name .. " " .. CameraManager.current.prefabInstances.Count .. " " ..
            tostring(CameraManager.QueryPrefabCameraIsLoading(id))
    )lua"),
              "close 1 false");
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(CameraManagerPackedTest, ALoadWithoutATemplateStillCallsBothCallbacksAndChangesNothing) {
    Start(packed.package, packed.manifest);
    // The operation is kept in a global because its request may have left the list by the time it
    // is done. `EnableControl` gets the same template-less bundle, and must leave `eye` without a
    // control.
    Run(R"lua(
        heard = {}
        id = CameraManager.EnablePrefabCamera(2, "Assets/Game/Rigs.bundle", Vector3.zero,
            Vector3.zero)
        CameraManager.SetPrefabStartCallback(id, function(i) heard[#heard + 1] = "start" .. i end)
        CameraManager.SetPrefabStopCallback(id, function(i) heard[#heard + 1] = "stop" .. i end)
        operation = CameraManager.current.prefabLoadRequests[0].loadOperation
        eye, hero = GameObject("eye"), GameObject("hero")
        eye:AddComponent(VirtualCamera)
        CameraManager.EnableControl("Assets/Game/Rigs.bundle", eye, hero)
    )lua");
    ASSERT_TRUE(RunUntil([&] { return Run("return tostring(operation:IsAllDone())") == "true"; }));
    ASSERT_TRUE(RunUntil([&] { return Run("return #heard") == "2"; }));
    // Two spare frames give a late change the chance to appear before the test claims that nothing
    // changed.
    Engine::Step();
    Engine::Step();
    EXPECT_EQ(Run(R"lua(
        return table.concat(heard, " ") == "start" .. id .. " stop" .. id and
            CameraManager.GetPrefabGroupCurInstance(2) .. " " ..
            CameraManager.current.prefabInstances.Count .. " " ..
            tostring(CameraManager.QueryPrefabCameraIsLoading(id)) .. " " ..
            tostring(eye:GetComponent(BattleCameraControl))
    )lua"),
              "-1 0 false nil");
    EXPECT_THAT(errors, testing::IsEmpty());
}

} // namespace
} // namespace Vantor::ResourceTests
