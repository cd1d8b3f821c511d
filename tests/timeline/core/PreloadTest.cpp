// Preload items on timeline templates: the play waits for each, and each cleans up after it.

#include "PlaybackFixture.h"

namespace Vantor::TimelineCoreTests {
namespace {

using testing::IsEmpty;

// `State` gives the number of the instance's state as text, or "none" when the play has no
// instance. In these tests "0" is seen while an item is still waited for, "1" when the waiting is
// over, and "2" once the timeline runs.
class PreloadTest : public PlaybackTest {
protected:
    void SetUp() override {
        PlaybackTest::SetUp();
        Run(R"lua(
            show = MakeShow("Show", 1)
            PlayableManager.SetPrefab("Timelines/Show", show)
            function State(id)
                local instance = PlayableManager.GetInstanceFromID(id)
                return instance and tostring(instance:GetState()) or "none"
            end
        )lua");
    }
};

// Two plays of one template differ in their data alone. `missing` is requested before `hero` is
// registered and `cloned` after it, so the order of these lines decides which play finds its
// source. The callback runs in both cases and reports nil for the one without.
TEST_F(PreloadTest, ACloneIsMadeFromTheDataAndAMissingSourceStillReportsBack) {
    Run(R"lua(
        local clone = show:AddComponent(PreloadCloneGameObject)
        clone.sourceKey, clone.key = "hero", "heroCopy"
        clone.localPosition = Vector3(0, 1, 0)
        hero = GameObject("Hero")
        made = {}
        function Reported(i, key, go) made[#made + 1] = key .. "=" .. tostring(go and go.name) end
        missing = PlayableManager.Play("Timelines/Show", false)
        PlayableManager.SetPreloadGameObjectCallback(missing, Reported)
        GameObjectManager.Add("hero", hero)
        cloned = PlayableManager.Play("Timelines/Show", false)
        PlayableManager.SetPreloadGameObjectCallback(cloned, Reported)
    )lua");
    Frame();
    // The clone is published in the play's data under the item's `key`, with the item's local
    // position applied.
    EXPECT_EQ(Run(R"lua(
        copy = PlayableManager.GetDataFromID(cloned):GetGameObject("heroCopy")
        assert(copy ~= hero and copy.name == "Hero" and copy.transform.localPosition.y == 1)
        return table.concat(made, ", ")
    )lua"),
              "heroCopy=nil, heroCopy=Hero");
    // The clone belongs to the play and is destroyed with it.
    Run("PlayableManager.Stop(cloned)");
    Frame();
    auto left = lua.Run("return copy, show:GetComponent(PreloadCloneGameObject)", "=test");
    EXPECT_FALSE(Vantor::IsAlive(ScriptCast<GameObject*>(left.at(0))));
    // A designer's item stays on the template.
    EXPECT_NE(ScriptCast<Component*>(left.at(1)), nullptr);
    EXPECT_THAT(errors, IsEmpty());
}

// The character is made by the script, not by the item: the item passes a data object to the
// script's action and waits until `IsReady` is set on it. When the play stops, the character goes
// to the destroy action, so its lifetime stays in the script's hands.
TEST_F(PreloadTest, ARoleWaitsForTheScriptsCharacterAndIsHandedBackOnce) {
    Run(R"lua(
        local role = show:AddComponent(PreloadRoleInstantiate)
        role.id, role.key, role.parentRuntimeKey = "heroine", "role", "seat"
        role.localAngleRuntimeKey = "turn"
        seat = GameObject("Seat")
        GameObjectManager.Add("seat", seat)
        quick = PlayableManager.Play("Timelines/Show", false)
    )lua");
    Frame();
    EXPECT_EQ(Run("return State(quick)"), "1"); // No role action: ready at once.
    // The data of a pending play can already be changed, which is how `turn` gets in before the
    // item reads its angle.
    Run(R"lua(
        PlayableManager.Stop(quick)
        asked, returned = {}, {}
        PlayableManager.preloadRoleInstantiateAction = function(data) asked[#asked + 1] = data end
        PlayableManager.preloadRoleDestroyAction = function(go) returned[#returned + 1] = go end
        id = PlayableManager.Play("Timelines/Show", false)
        PlayableManager.GetDataFromID(id):SetVector3("turn", Vector3(0, 90, 0))
    )lua");
    Frames(3);
    // After three frames the play still waits, and the action has been called once, not once per
    // frame.
    EXPECT_EQ(Run("return State(id) .. ' ' .. #asked .. ' ' .. asked[1]:GetString('ID')"),
              "0 1 heroine");
    // `Instance` is set before `IsReady`, so the character is in place when the flag says so.
    Run(R"lua(
        character = GameObject("Character")
        asked[1]:SetGameObject("Instance", character)
        asked[1]:SetBool("IsReady", true)
    )lua");
    Frames(2);
    EXPECT_EQ(Run(R"lua(
        assert(PlayableManager.GetDataFromID(id):GetGameObject("role") == character)
        assert(character.transform.parent == seat.transform)
        return State(id) .. " " .. string.format("%.0f", character.transform.localEulerAngles.y)
    )lua"),
              "2 90");
    // The destroy action runs within `Stop`, without a frame, and gets the same object one time.
    // The character is still alive afterwards because this action merely records it.
    Run("PlayableManager.Stop(id)");
    EXPECT_EQ(Run("return #returned .. ' ' .. tostring(returned[1] == character)"), "1 true");
    auto character = lua.Run("return character", "=test");
    EXPECT_TRUE(Vantor::IsAlive(ScriptCast<GameObject*>(character.at(0))));
}

// The stage is played in place, so every play uses the same item component. An angle found in the
// data is written to that item and stays there: the second play brings no `turn` and still gets
// 90, until the third brings 45.
TEST_F(PreloadTest, ARolesPoseOverrideOutlastsAPlayWhoseDataLacksIt) {
    Run(R"lua(
        PlayableManager.preloadRoleInstantiateAction = function(data)
            data:SetGameObject("Instance", GameObject("Character"))
            data:SetBool("IsReady", true)
        end
        stage = MakeShow("Stage", 1)
        local role = stage:AddComponent(PreloadRoleInstantiate)
        role.id, role.key, role.localAngleRuntimeKey = "heroine", "role", "turn"
        function PlayRole(turn)
            local data = BindableObject.New()
            if turn then data:SetVector3("turn", turn) end
            id = PlayableManager.PlayGameObject(stage, false, false, data)
        end
        function Turned()
            local y = PlayableManager.GetDataFromID(id):GetGameObject("role").transform
                .localEulerAngles.y
            PlayableManager.Stop(id)
            return string.format("%.0f", y)
        end
    )lua");
    std::vector<std::string> turns;
    for (const char* play :
         {"PlayRole(Vector3(0, 90, 0))", "PlayRole()", "PlayRole(Vector3(0, 45, 0))"}) {
        Run(play);
        Frames(2);
        turns.push_back(Run("return Turned()"));
        // Lets the stop made in `Turned` finish before the same stage is played again.
        Frame();
    }
    EXPECT_THAT(turns, testing::ElementsAre("90", "90", "45"));
    EXPECT_THAT(errors, IsEmpty());
}

// The item starts a play of its own, and the outer play waits for it. The nested play gets the
// next id, hence `outer + 1`.
TEST_F(PreloadTest, ANestedPlayItemWaitsForTheNestedPlayAndEndsItWithTheOuterOne) {
    Run(R"lua(
        inner = MakeShow("Inner", 1)
        PlayableManager.SetPrefab("Timelines/Inner", inner)
        local item = show:AddComponent(PreloadPlayableInstance)
        item.path = "Timelines/Inner"
        item.position = Vector3(2, 0, 0)
        item.parentRuntimeKey = "anchor"
        anchor = GameObject("Anchor")
        GameObjectManager.Add("anchor", anchor)
        outer = PlayableManager.Play("Timelines/Show", false)
    )lua");
    Frame();
    EXPECT_EQ(Run("return State(outer)"), "0");
    Frame();
    // By the second frame the nested play runs while the outer one is just ready. The nested
    // director loops, so it does not run out before the outer play ends. Its position is local to
    // the anchor.
    EXPECT_EQ(Run(R"lua(
        local nested = outer + 1
        local go = PlayableManager.GetGameObjectFromID(nested)
        assert(go.transform.parent == anchor.transform and go.transform.localPosition.x == 2)
        assert(PlayableManager.GetDirectorFromID(nested).extrapolationMode == DirectorWrapMode.Loop)
        return State(outer) .. " " .. State(nested)
    )lua"),
              "1 2");
    Run("PlayableManager.Stop(outer)");
    // Stopping the outer play ended the nested one in the same call; no frame lies between.
    EXPECT_EQ(Run("return State(outer + 1)"), "none");
}

// Resources can be added to a pending play by kind, key and path. For the kinds `anim` and
// `prefab` they become preload components on the played object, and a load that fails ends the
// waiting without putting anything into the data.
TEST_F(PreloadTest, RunTimeResourcesAreAddedForOnePlayAndAFailedLoadPublishesNothing) {
    Run(R"lua(
        id = PlayableManager.Play("Timelines/Show", false)
        PlayableManager.AddPreloadResource(id, "anim", "wave", "Anims/Wave.anim")
        PlayableManager.AddPreloadResource(id, "prefab", "prop", "Props/Cup.prefab")
        PlayableManager.AddPreloadResource(id, "sound", "ignored", "Sounds/Boom.ogg")
        assert(#PlayableManager.current.requests[0].preloadResources == 3)
    )lua");
    // Without content the load fails at once: the failure is logged and the play goes on.
    Frames(3);
    // Has to be an ASSERT: reading `front()` of an empty vector is undefined.
    ASSERT_FALSE(errors.empty());
    EXPECT_THAT(errors.front(), testing::HasSubstr("Can not load asset"));
    // The object is kept in the global `played` because the id no longer leads to it after the
    // stop.
    EXPECT_EQ(Run(R"lua(
        local go = PlayableManager.GetGameObjectFromID(id)
        played = go
        assert(go:GetComponent(PreloadAnimationClip).key == "wave")
        assert(go:GetComponent(PreloadPrefabInstance).path == "Props/Cup.prefab")
        local data = PlayableManager.GetDataFromID(id)
        return State(id) .. " " .. tostring(data:HasAsset("wave")) .. " " ..
               tostring(data:HasGameObject("prop"))
    )lua"),
              "2 false false");
    Run("PlayableManager.Stop(id)");
    Frame();
    EXPECT_EQ(Run("return tostring(played:GetComponent(PreloadAnimationClip)) .. ' ' .. "
                  "PlayableManager.current.instances.Count"),
              "nil 0");
}

} // namespace
} // namespace Vantor::TimelineCoreTests
