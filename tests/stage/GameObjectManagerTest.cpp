/*
 * Checks how the scene object manager creates, keys, finds and deletes objects, with Lua scripts
 * as the caller. A call either makes its object at once or files a request that a later frame
 * fulfils, and key, active state and callback can be given before the object exists. The template
 * is built from JSON in memory and put in the manager's cache with SetPrefab, so these tests need
 * no content files. Two static events report keys being added and removed, and the fixture writes
 * them to a list that the tests compare as text. Manager and events outlive a fixture, so the
 * teardown empties both.
 */
#include "stage/GameObjectManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/ObjectJson.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/script/LuaState.h"
#include "shell/core/DontDestroyOnLoadRoot.h"
#include "stage/StageTypes.h"
#include "support/script/ScriptSweep.h"

namespace Vantor::StageTests {
namespace {

/// Scripts drive the manager; templates come from memory through the cache.
class GameObjectManagerTest : public testing::Test {
protected:
    // The template has one child, so that a test can tell a full copy by its child count.
    void SetUp() override {
        RegisterStageTypes();
        Registry::Instance().Finish();
        Clock::Set(&m_Clock);
        Time::Reset();
        lua.Create();
        crate = ObjectJson::Load<GameObject>(R"({"$type": "GameObject", "name": "crate",
            "children": [{"$type": "GameObject", "name": "lid"}]})",
                                             "crate.template.json");
        lua.SetGlobal("crate", crate.Get());
        // Events() returns the recorded lines and empties the list, so each call covers only what
        // happened since the one before.
        Run(R"lua(
            events = {}
            GameObjectManager.onAddEvent:Add(function(key, go)
                events[#events + 1] = "add " .. key .. " " .. go.name end)
            GameObjectManager.onRemoveEvent:Add(function(key, go)
                events[#events + 1] = "remove " .. key .. " " .. go.name end)
            function Events() local text = table.concat(events, ", "); events = {}; return text end
        )lua");
    }
    // The event handlers and pending callbacks are Lua functions, so they are dropped before the
    // state closes. The template is released before the engine shuts down.
    void TearDown() override {
        GameObjectManager::onAddEvent.Clear();
        GameObjectManager::onRemoveEvent.Clear();
        GameObjectManager::Clear();
        lua.Close();
        crate.Reset();
        Engine::Shutdown();
        Clock::Set(nullptr);
    }
    // The text of the first result, or an empty string when there is none.
    std::string Run(const std::string& source) {
        auto results = lua.Run(source, "=test");
        return results.empty() ? "" : results[0].ToString();
    }
    void Frame() {
        m_Clock.Advance(1.0 / 60);
        Engine::Step();
    }

    LuaState lua;
    Ref<GameObject> crate;

private:
    ManualClock m_Clock;
};

TEST_F(GameObjectManagerTest, EmptyObjectsAreMadeAtOnceUnderTheManager) {
    // An empty path needs no template, so CreateResInstance behaves like CreateInstance here and
    // the ids follow each other. Without a parent argument the object goes under the manager, and
    // its name is GO_ with the id appended.
    EXPECT_EQ(Run(R"lua(
        local first = GameObjectManager.CreateInstance(Vector3(1, 2, 3), Vector3(0, 90, 0),
            Vector3(2, 2, 2), nil)
        local second = GameObjectManager.CreateResInstance("", true, Vector3.zero, Vector3.zero,
            Vector3.one, nil)
        assert(second == first + 1)
        local go = GameObjectManager.GetInstanceGameObject(first)
        assert(go.name == "GO_" .. first, go.name)
        assert(go.transform.parent == GameObjectManager.current.transform)
        assert(go.transform.localPosition == Vector3(1, 2, 3))
        assert(go.transform.localScale == Vector3(2, 2, 2))
        assert(not GameObjectManager.IsLoading(first))
        return GameObjectManager.GetInstanceGameObject(second).name == "GO_" .. second
    )lua"),
              "true");
    // The manager's own object hangs below the root that is kept across scene loads, and so do the
    // instances under it.
    EXPECT_EQ(GameObjectManager::current()->transform()->parent(),
              DontDestroyOnLoadRoot::Root()->transform());
}

TEST_F(GameObjectManagerTest, ACachedTemplateIsMadeInTheNextFrameWithItsKeyAndCallback) {
    // The template is cached, but the false argument still files a request, so there is no object
    // yet. The settings made meanwhile are kept with the request. The second callback replaces the
    // first.
    Run(R"lua(
        GameObjectManager.SetPrefab("Props/Crate", crate)
        made = nil
        id = GameObjectManager.CreateResInstance("Props/Crate", false, Vector3(0, 1, 0),
            Vector3.zero, Vector3.one, nil)
        GameObjectManager.SetKey(id, "box")
        GameObjectManager.SetActive(id, false)
        GameObjectManager.SetInstanceCallback(id, function(go) made = "first" end)
        GameObjectManager.SetInstanceCallback(id, function(go) made = go.name end)
        assert(GameObjectManager.IsLoading(id))
        assert(GameObjectManager.GetInstanceGameObject(id) == nil)
    )lua");
    Frame();
    // The new object got its key, its inactive state and the later callback in one frame. Setting
    // the same key again raises no event, which is why a single add is listed.
    EXPECT_EQ(Run(R"lua(
        assert(made == "crate", tostring(made))
        assert(not GameObjectManager.IsLoading(id))
        local go = GameObjectManager.GetInstanceGameObject(id)
        assert(go ~= crate and go.transform.childCount == 1 and not go.activeSelf)
        assert(GameObjectManager.Get("box") == go)
        assert(GameObjectManager.GetInstanceGameObjectByKey("box") == go)
        GameObjectManager.SetKey(id, "box")
        return Events()
    )lua"),
              "add box crate");
    // A new key for a live instance is reported as a removal of the old one followed by an
    // addition. A callback set when the object already exists runs inside the call. Deleting the
    // instance also takes its key out of the registry.
    EXPECT_EQ(Run(R"lua(
        GameObjectManager.SetKey(id, "chest")
        local live = GameObjectManager.GetInstanceGameObject(id)
        local called = nil
        GameObjectManager.SetInstanceCallback(id, function(go) called = go end)
        assert(called == live)
        GameObjectManager.DeleteInstance(id)
        assert(GameObjectManager.GetInstanceGameObject(id) == nil)
        assert(GameObjectManager.Get("chest") == nil)
        return Events()
    )lua"),
              "remove box crate, add chest crate, remove chest crate");
}

TEST_F(GameObjectManagerTest, DeletingAPendingRequestMakesNothing) {
    // Two items share one key: a is still pending, while b was made at once. Deleting by key must
    // end the pending request and leave the live object alone.
    Run(R"lua(
        GameObjectManager.SetPrefab("crate", crate)
        called = false
        a = GameObjectManager.CreateResInstance("crate", false, Vector3.zero, Vector3.zero,
            Vector3.one, nil)
        GameObjectManager.SetKey(a, "shared")
        GameObjectManager.SetInstanceCallback(a, function() called = true end)
        b = GameObjectManager.CreateResInstance("crate", true, Vector3.zero, Vector3.zero,
            Vector3.one, nil)
        GameObjectManager.SetKey(b, "shared")
        GameObjectManager.DeleteInstanceByKey("shared")
        assert(not GameObjectManager.IsLoading(a))
    )lua");
    // Two frames give a request that was not really removed the chance to make its object.
    Frame();
    Frame();
    // The result reads as no requests and one instance, the one of b.
    EXPECT_EQ(Run(R"lua(
        assert(not called and GameObjectManager.GetInstanceGameObject(a) == nil)
        assert(GameObjectManager.GetInstanceGameObject(b) ~= nil)
        return #GameObjectManager.current.requests .. " " .. #GameObjectManager.current.instances
    )lua"),
              "0 1");
}

TEST_F(GameObjectManagerTest, ASyncLoadOfAnUncachedPathFailsAndSpendsTheId) {
    std::string before = Run(
        "return GameObjectManager.CreateInstance(Vector3.zero, Vector3.zero, Vector3.one, nil)");
    // With true the object has to be made inside the call, which is impossible for a path that is
    // not in the cache, so the call throws.
    EXPECT_THROW(Run(R"lua(
        GameObjectManager.CreateResInstance("Props/None", true, Vector3.zero, Vector3.zero,
            Vector3.one, nil))lua"),
                 std::exception);
    std::string after = Run(
        "return GameObjectManager.CreateInstance(Vector3.zero, Vector3.zero, Vector3.one, nil)");
    // The failed call used up an id: if the first was 1, the failure took 2 and the next instance
    // got 3.
    EXPECT_EQ(std::stoi(after), std::stoi(before) + 2);
    // The failure left no half-made instance: only the two successful calls count.
    EXPECT_EQ(GameObjectManager::current()->instances().size(), 2u);
}

TEST_F(GameObjectManagerTest, TheRegistryKeepsOrderAndDropsDeadObjects) {
    // The empty key is ignored, and Remove does nothing when the object given is not the one
    // stored under the key. Keys are listed in the order they were added, not sorted. After c is
    // destroyed, the first TryGet still finds the key with a nil object and drops the entry, so
    // the second finds nothing. That drop raises no event, hence no removal of k in the list.
    EXPECT_EQ(Run(R"lua(
        local a, b, c = GameObject("a"), GameObject("b"), GameObject("c")
        GameObjectManager.Add("z", a)
        GameObjectManager.Add("m", b)
        GameObjectManager.Add("k", c)
        GameObjectManager.Add("", c)
        GameObjectManager.Remove("m", a)
        assert(GameObjectManager.FindKeyFromGameObject(b) == "m")
        local list, keys = GameObjectManager.GetKeys(), ""
        for i = 0, list.Count - 1 do keys = keys .. (i > 0 and " " or "") .. list[i] end
        assert(keys == "z m k", keys)
        GameObject.DestroyImmediate(c)
        local found, go = GameObjectManager.TryGet("k")
        assert(found and go == nil)
        found, go = GameObjectManager.TryGet("k")
        assert(not found)
        GameObjectManager.TryRemoveByGameObject(b)
        assert(GameObjectManager.GetUniqueKey() ~= GameObjectManager.GetUniqueKey())
        return Events()
    )lua"),
              "add z a, add m b, add k c, remove m b");
}

TEST_F(GameObjectManagerTest, ObjectsDestroyedElsewhereAreForgottenAndClearEmptiesAll) {
    // The instance is destroyed behind the manager's back, so its record is still counted right
    // away: the 1 returned here is the dead one, since the second object is only a request.
    EXPECT_EQ(Run(R"lua(
        GameObjectManager.SetPrefab("crate", crate)
        id = GameObjectManager.CreateResInstance("crate", true, Vector3.zero, Vector3.zero,
            Vector3.one, nil)
        GameObjectManager.SetKey(id, "kept")
        GameObjectManager.Add("outside", GameObject("outside"))
        GameObject.DestroyImmediate(GameObjectManager.GetInstanceGameObject(id))
        pending = GameObjectManager.CreateResInstance("crate", false, Vector3.zero, Vector3.zero,
            Vector3.one, nil)
        return #GameObjectManager.current.instances
    )lua"),
              "1");
    Frame();
    // One instance again, but now the one from the request; the frame dropped the dead record.
    // Clear raises no remove events, so the list is empty at the end. It also forgets cached
    // templates, which is why the immediate creation from crate now fails.
    EXPECT_EQ(Run(R"lua(
        local manager = GameObjectManager.current
        assert(#manager.instances == 1 and GameObjectManager.GetInstanceGameObject(pending))
        Events()
        GameObjectManager.Clear()
        assert(#manager.instances == 0 and #manager.requests == 0)
        assert(GameObjectManager.GetKeys().Count == 0)
        assert(not pcall(GameObjectManager.CreateResInstance, "crate", true, Vector3.zero,
            Vector3.zero, Vector3.one, nil))
        return Events()
    )lua"),
              "");
}

TEST_F(GameObjectManagerTest, ScriptsHoldingPooledRecordsSeeThemReset) {
    // A script can keep a record after its instance is deleted. The record must then read as
    // invalid, with id -1 and no object, and writing a key to it must not bring it back into the
    // list.
    EXPECT_EQ(Run(R"lua(
        GameObjectManager.SetPrefab("crate", crate)
        local id = GameObjectManager.CreateResInstance("crate", true, Vector3.zero, Vector3.zero,
            Vector3.one, nil)
        local record = GameObjectManager.current.instances[0]
        assert(record.isValid and record.id == id)
        GameObjectManager.DeleteInstance(id)
        assert(not record.isValid and record.id == -1 and record.gameObject == nil)
        record.key = "stale"
        return tostring(GameObjectManager.current.instances.Count == 0)
    )lua"),
              "true");
}

TEST_F(GameObjectManagerTest, PlacementAndLayersReachEveryDescendant) {
    // The position counts as local to the parent: 1 under a parent at 10 gives 11 in the world.
    // The child is switched off to show that the layer also reaches inactive descendants.
    EXPECT_EQ(Run(R"lua(
        local parent, go = GameObject("parent"), GameObject("go")
        parent.transform.position = Vector3(10, 0, 0)
        GameObjectManager.SetParent(go, Vector3(1, 0, 0), Vector3.zero, Vector3.one, parent)
        assert(go.transform.parent == parent.transform)
        assert(go.transform.position == Vector3(11, 0, 0))
        local child = GameObject("child")
        child.transform:SetParent(go.transform)
        child:SetActive(false)
        GameObjectManager.SetGameObjectLayer(go, 5)
        return go.layer .. " " .. child.layer
    )lua"),
              "5 5");
}

TEST_F(GameObjectManagerTest, EveryMemberSurvivesJunkArguments) {
    // Calls the script members of the types whose full name contains GameObjectManager.
    ScriptSweepResult result = SweepScriptApi(lua, [](const TypeInfo& type) {
        return type.FullName().find("GameObjectManager") != std::string::npos;
    });
    // Guards against a filter that matches nothing: a sweep without calls would have no failures
    // either.
    EXPECT_GT(result.calls, 100);
    EXPECT_THAT(result.failures, testing::IsEmpty());
    // The Lua state must still be usable after the bad arguments, not merely free of reported
    // failures.
    EXPECT_TRUE(lua.IsOpen());
}

} // namespace
} // namespace Vantor::StageTests
