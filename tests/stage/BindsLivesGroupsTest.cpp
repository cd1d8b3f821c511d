/*
 * Checks three services of the scene object manager: binds that make one object follow another,
 * lives that call back after a time, and named groups of objects. Each test builds its scene in
 * Lua globals, which stay between calls of Run, then advances a manual clock frame by frame and
 * reads the result back as text. The manager's state is static, so the teardown clears it while
 * the Lua state that owns the callbacks is still open. Many checks are Lua asserts, whose failure
 * surfaces through Run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/ObjectJson.h"
#include "engine/script/LuaState.h"
#include "stage/GameObjectManager.h"
#include "stage/StageTypes.h"

namespace Vantor::StageTests {
namespace {

/// Follow binds, lives and groups of the scene object manager, driven from Lua in frames of a
/// quarter second.
class BindsLivesGroupsTest : public testing::Test {
protected:
    // The clock is replaced before Time is reset, so that time starts from the manual clock. The
    // scene has the hand two units above the target as its child, and the follower as a separate
    // root object.
    void SetUp() override {
        RegisterStageTypes();
        Registry::Instance().Finish();
        Clock::Set(&m_Clock);
        Time::Reset();
        GameObjectManager::Initialize();
        lua.Create();
        Run(R"lua(
            function Near(a, b) return (a - b).magnitude < 1e-4 end
            target = GameObject("target")
            hand = GameObject("hand")
            hand.transform:SetParent(target.transform, false)
            hand.transform.localPosition = Vector3(0, 2, 0)
            follower = GameObject("follower")
        )lua");
    }
    // Lives hold Lua functions, so the manager is cleared before the state closes. The time scale
    // goes back to 1 because a test below sets it to 0 and it is shared by the process.
    void TearDown() override {
        GameObjectManager::Clear();
        lua.Close();
        Engine::Shutdown();
        Time::SetTimeScale(1.0f);
        Clock::Set(nullptr);
    }
    // Gives the first returned value as text, or an empty string when the script returns nothing.
    std::string Run(const std::string& source) {
        auto results = lua.Run(source, "=test");
        return results.empty() ? "" : results[0].ToString();
    }
    // The clock moves first, so that the step sees the quarter second as passed.
    void Frame() {
        m_Clock.Advance(0.25);
        Engine::Step();
    }

    LuaState lua;

private:
    ManualClock m_Clock;
};

TEST_F(BindsLivesGroupsTest, BindsFollowTheirPointOnceOrEveryFrame) {
    // Binds and lives draw their ids from one counter, hence 1 to 4 across both kinds. The bind
    // without an object is refused with -1, and the instance made at the start has a count of its
    // own, hence object 1.
    EXPECT_EQ(Run(R"lua(
        local object = GameObjectManager.CreateInstance(Vector3.zero, Vector3.zero, Vector3.one, nil)
        once = GameObject("once")
        aim = GameObject("aim")
        aim.transform.position = Vector3(0, 2, -5)
        ids = {
            GameObjectManager.CreateBind(follower, target, "hand", Vector3(1, 0, 0),
                Vector3(0, 90, 0), GameObjectManager.bindPosAngle, false),
            GameObjectManager.CreateBind(once, target, "", Vector3.zero, Vector3.zero,
                "bindPos", true),
            GameObjectManager.CreateBind(aim, target, "hand", Vector3.zero, Vector3.zero,
                "bindAim", false),
            GameObjectManager.CreateLife(target, 100, nil),
            GameObjectManager.CreateBind(nil, target, "", Vector3.zero, Vector3.zero, "bindPos",
                false),
        }
        -- Applied at once, whatever bindOnce says; the hand's offset is in its own space.
        assert(Near(follower.transform.position, Vector3(1, 2, 0)), tostring(follower.transform.position))
        assert(Near(follower.transform.eulerAngles, Vector3(0, 90, 0)))
        assert(Near(aim.transform.forward, Vector3(0, 0, 1)), tostring(aim.transform.forward))
        return table.concat(ids, " ") .. " object " .. object
    )lua"),
              "1 2 3 4 -1 object 1");
    // Moves and turns the target only; the hand comes along as its child and stands at (10, 2, 0).
    Run(R"lua(
        target.transform.position = Vector3(10, 0, 0)
        target.transform.eulerAngles = Vector3(0, 90, 0)
    )lua");
    Frame();
    // The follower's own 90 degrees add to the target's 90, which gives 180. The bind made with
    // true as its last argument was applied once and stays at the origin, while the aiming object
    // keeps its place and only turns towards the hand. The first bind is then deleted before the
    // target moves on to 20.
    Run(R"lua(
        -- Turned a quarter about Y, the hand's +X offset points along -Z.
        assert(Near(follower.transform.position, Vector3(10, 2, -1)), tostring(follower.transform.position))
        assert(Near(follower.transform.eulerAngles, Vector3(0, 180, 0)), tostring(follower.transform.eulerAngles))
        assert(Near(once.transform.position, Vector3.zero))
        local toHand = (Vector3(10, 2, 0) - aim.transform.position).normalized
        assert(Near(aim.transform.forward, toHand), tostring(aim.transform.forward))
        GameObjectManager.DeleteBind(ids[1])
        target.transform.position = Vector3(20, 0, 0)
    )lua");
    Frame();
    // With its bind deleted, the follower keeps the place of the last frame instead of going to x
    // = 20.
    EXPECT_EQ(Run("return tostring(follower.transform.position)"), "(10.00, 2.00, -1.00)");
}

TEST_F(BindsLivesGroupsTest, ABindEndsWithItsObjectsAndAnUnknownActionNeverMoves) {
    // An offset of (0, 0, 3) from a target at the origin puts the follower there at once, though
    // no child is called nowhere. The action teleport is not one the manager acts on, so that
    // object must stay at (5, 5, 5).
    Run(R"lua(
        lost = GameObjectManager.CreateBind(follower, target, "nowhere", Vector3(0, 0, 3),
            Vector3.zero, "bindPos", false)
        assert(Near(follower.transform.position, Vector3(0, 0, 3)))
        still = GameObject("still")
        still.transform.position = Vector3(5, 5, 5)
        GameObjectManager.CreateBind(still, target, "", Vector3.zero, Vector3.zero, "teleport",
            false)
        Object.Destroy(hand)
    )lua");
    // Lets the deferred destruction of the hand take place; the follower's bind does not depend on
    // it and must go on.
    Frame();
    EXPECT_EQ(Run(R"lua(
        target.transform.position = Vector3(1, 0, 0)
    )lua"),
              "");
    Frame();
    // The target at (1, 0, 0) plus the offset (0, 0, 3) gives (1, 0, 3). Destroying the target
    // afterwards must end the bind without touching the follower.
    EXPECT_EQ(Run(R"lua(
        assert(Near(still.transform.position, Vector3(5, 5, 5)))
        -- "nowhere" named no descendant, so the target itself was followed; it is still there.
        assert(Near(follower.transform.position, Vector3(1, 0, 3)), tostring(follower.transform.position))
        Object.Destroy(target)
        GameObjectManager.DeleteBindByGameObject(still)
        return "ok"
    )lua"),
              "ok");
    Frame();
    // The follower stays where the bind last put it, and the frame passes without the destroyed
    // target being read.
    EXPECT_EQ(Run("return tostring(follower.transform.position)"), "(1.00, 0.00, 3.00)");
}

TEST_F(BindsLivesGroupsTest, LivesCallBackOnceTheirScaledTimeHasPassed) {
    // A time of zero and a missing object are both refused with -1, so neither gets a callback.
    // The life of the destroyed follower ends without calling back. The lives of 0.1 and 0.2
    // seconds fall due in the same quarter-second frame, so the order of the walk decides which of
    // them acts first.
    Run(R"lua(
        fired = {}
        local function note(name) return function(go) fired[#fired + 1] = name .. ":" .. go.name end end
        second = GameObjectManager.CreateLife(target, 1.0, note("second"))
        gone = GameObjectManager.CreateLife(follower, 0.5, note("gone"))
        deleted = GameObjectManager.CreateLife(hand, 0.1, note("deleted"))
        assert(GameObjectManager.CreateLife(target, 0, note("zero")) == -1)
        assert(GameObjectManager.CreateLife(nil, 1, note("none")) == -1)
        -- A life whose callback deletes another life and itself.
        selfish = GameObjectManager.CreateLife(hand, 0.2, function(go)
            fired[#fired + 1] = "selfish"
            GameObjectManager.DeleteLife(deleted)
            GameObjectManager.DeleteLife(selfish)
        end)
        Object.Destroy(follower)
    )lua");
    Frame();
    Frame();
    Frame();
    Frame();
    // The self-deleting life went first, from the end of the list, and took the other with it.
    EXPECT_EQ(Run("return table.concat(fired, ' ')"), "selfish");
    Frame();
    // The life of 1.0 seconds had not fired after four frames of 0.25 and does so by the fifth.
    // The callback receives the object that the life was made for, here the target.
    EXPECT_EQ(Run("return table.concat(fired, ' ')"), "selfish second:target");
    // At scale 0, eight frames pass two seconds on the clock but no scaled time, so even a life of
    // 0.1 seconds stays pending and the count stays at 2.
    Time::SetTimeScale(0.0f);
    Run("GameObjectManager.CreateLife(target, 0.1, function() fired[#fired + 1] = 'paused' end)");
    for (int i = 0; i < 8; ++i) {
        Frame();
    }
    EXPECT_EQ(Run("return #fired"), "2");
}

TEST_F(BindsLivesGroupsTest, ALifeThatItsCallbackRestartsRunsAgain) {
    // The callback gives its life back and asks for a new one, which takes the same record.
    Run(R"lua(
        fired = 0
        local function restart(go)
            fired = fired + 1
            GameObjectManager.DeleteLife(timer)
            if fired < 3 then timer = GameObjectManager.CreateLife(go, 0.3, restart) end
        end
        timer = GameObjectManager.CreateLife(target, 0.3, restart)
    )lua");
    // Ten frames make 2.5 seconds. A life of 0.3 seconds needs two frames of 0.25, so three in a
    // row fit, with room to show that no fourth one fires.
    for (int i = 0; i < 10; ++i) {
        Frame();
    }
    EXPECT_EQ(Run("return fired"), "3");
}

TEST_F(BindsLivesGroupsTest, GroupsKeepEachObjectOnceAndDropDestroyedOnesOnAWalk) {
    // The target is added twice but counted once, and the empty name makes no group. Destroying
    // the follower leaves the count at 3 until the walk, which runs from the last member to the
    // first and drops it. Removing the hand then leaves 1. Clearing empties the group to 0 but
    // keeps it in the list, so there is still one group, named props.
    EXPECT_EQ(Run(R"lua(
        GameObjectManager.AddGameObjectInGroup("props", target)
        GameObjectManager.AddGameObjectInGroup("props", target)
        GameObjectManager.AddGameObjectInGroup("props", follower)
        GameObjectManager.AddGameObjectInGroup("props", hand)
        GameObjectManager.AddGameObjectInGroup("", hand)
        GameObjectManager.RemoveGameObjectInGroup("missing", hand)
        local groups = GameObjectManager.current.groups
        assert(groups.Count == 1, groups.Count)
        local props = groups[0]
        Object.DestroyImmediate(follower)
        local before = props.count
        local walked = {}
        GameObjectManager.ForeachInGroup("props", function(go) walked[#walked + 1] = go.name end)
        GameObjectManager.SetInGroupActive("props", false)
        assert(not target.activeSelf and not hand.activeSelf)
        GameObjectManager.RemoveGameObjectInGroup("props", hand)
        local after = props.count
        GameObjectManager.ClearGroup("props")
        return before .. " " .. table.concat(walked, ",") .. " " .. after .. " " ..
            props.count .. " " .. groups.Count .. " " .. props.name
    )lua"),
              "3 hand,target 1 0 1 props");
}

TEST_F(BindsLivesGroupsTest, TemplateComponentsRegisterTheirObjectsWhileTheyExist) {
    // The reference to id 1 comes before the child that carries it, so the loader has to resolve
    // it forward. Of the three listed items only the first has both a key and an object; the other
    // two must register nothing.
    Ref<GameObject> prop = ObjectJson::Load<GameObject>(R"({"$type": "GameObject", "name": "prop",
        "components": [{"$type": "GameObjectComp", "key": "prop"},
                       {"$type": "GameObjectGroupComp", "key": "lamps"},
                       {"$type": "GameObjectComps", "m_Items": [
                           {"desc": "the shade", "key": "shade", "gameObject": {"$ref": 1}},
                           {"key": "", "gameObject": {"$ref": 1}},
                           {"key": "nothing"}]}],
        "children": [{"$type": "GameObject", "$id": 1, "name": "shade"}]})",
                                                        "prop.template.json");
    lua.SetGlobal("template", prop.Get());
    // The key shade leads to the child of the copy, so the reference was carried over to the new
    // object and not left on the template. The count of 1 for lamps shows that the template itself
    // does not register. Destroying the copy takes its keys and its group membership back.
    EXPECT_EQ(Run(R"lua(
        local made = Object.Instantiate(template)
        local list, keys = GameObjectManager.GetKeys(), {}
        for i = 0, list.Count - 1 do keys[#keys + 1] = list[i] end
        keys = table.concat(keys, ",")
        local group = GameObjectManager.current.groups[0]
        local counted = group.name .. "=" .. group.count
        assert(GameObjectManager.Get("shade") == made.transform:GetChild(0).gameObject)
        Object.DestroyImmediate(made)
        -- The shade went with its parent; its entry is dropped when it is next looked up.
        assert(GameObjectManager.Get("prop") == nil and GameObjectManager.Get("shade") == nil)
        return keys .. " " .. counted .. " " .. GameObjectManager.GetKeys().Count .. " " .. group.count
    )lua"),
              "prop,shade lamps=1 0 0");
}

TEST_F(BindsLivesGroupsTest, ClearAndDeleteFromInsideCallbacksAreClean) {
    // Both lives fall due in one frame. The target's was made last and is walked first, so its
    // Clear ends the hand's life before that one can call back. The group callback clears the
    // group during the walk, which must then stop after one member instead of going on to the
    // other.
    Run(R"lua(
        GameObjectManager.CreateLife(hand, 0.1, function() other = true end)
        GameObjectManager.CreateLife(target, 0.1, function()
            GameObjectManager.Clear()
            cleared = true
        end)
        GameObjectManager.AddGameObjectInGroup("g", target)
        GameObjectManager.AddGameObjectInGroup("g", hand)
        walked = 0
        GameObjectManager.ForeachInGroup("g", function(go)
            GameObjectManager.ClearGroup("g")
            walked = walked + 1
        end)
    )lua");
    Frame();
    Frame();
    EXPECT_EQ(Run("return tostring(cleared) .. ' ' .. tostring(other) .. ' ' .. walked"),
              "true nil 1");
}

TEST_F(BindsLivesGroupsTest, ClearEndsLivesBindsAndGroups) {
    // Creating the bind puts the follower on the target at the origin. The target moves only after
    // Clear, so a bind that survived would show as x = 3 in the next frame.
    EXPECT_EQ(Run(R"lua(
        fired = false
        GameObjectManager.CreateLife(target, 0.1, function() fired = true end)
        bind = GameObjectManager.CreateBind(follower, target, "", Vector3.zero, Vector3.zero,
            "bindPos", false)
        GameObjectManager.AddGameObjectInGroup("props", target)
        GameObjectManager.Clear()
        target.transform.position = Vector3(3, 0, 0)
        return GameObjectManager.current.groups.Count
    )lua"),
              "0");
    Frame();
    // Neither the life nor the bind acted in the frame after Clear, although 0.25 seconds exceed
    // the life's 0.1.
    EXPECT_EQ(Run("return tostring(fired) .. ' ' .. tostring(follower.transform.position)"),
              "false (0.00, 0.00, 0.00)");
}

} // namespace
} // namespace Vantor::StageTests
