/*
 * Drives object pools through spawning, despawning, limits, destruction, loading from a document
 * and use from Lua. A fixture replaces the engine's clock with one moved by hand, so delays run
 * down only when a test asks for a frame. Most tests build a pool called "Lamps" from one detached
 * template, then compare the transforms handed out, their parents and the pool's counts. On the
 * side, the template's component records its switching on and off in a shared list, and a log
 * listener gathers errors that several tests expect to be absent at the end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/PoolTypes.h"
#include "engine/pool/SpawnPool.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/ObjectJson.h"
#include "engine/scene/Transform.h"
#include "engine/script/LuaState.h"
#include "support/script/ScriptSweep.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Outlives each test and is shared by all Lamp copies, since the pool creates them and a test
// cannot hand them a list of its own. SetUp clears it so that one test's entries do not reach the
// next.
std::vector<std::string> g_Hooks;

/// Notes when its copy is switched on and off.
class Lamp : public Behaviour {
public:
    // Naming the base makes the type known to the registry as a Behaviour, which the "$type":
    // "Lamp" entry in the document test relies on.
    static void Describe(TypeBuilder<Lamp>& type) { type.Base<Behaviour>(); }

protected:
    void OnEnable() override { g_Hooks.push_back(gameObject()->name + " on"); }
    void OnDisable() override { g_Hooks.push_back(gameObject()->name + " off"); }
};

// SetUp and TearDown run around every test, so whatever is installed globally here has to be taken
// out again: the clock and the listener both point into the fixture object, which dies with its
// test.
class SpawnPoolTest : public testing::Test {
protected:
    void SetUp() override {
        // Registration comes before Finish. It is repeated for every test on the shared registry,
        // so registering a type again has to be accepted.
        RegisterPoolTypes();
        Registry::Instance().Register<Lamp>();
        Registry::Instance().Finish();
        Clock::Set(&m_Clock);
        Time::Reset();
        g_Hooks.clear();
        // Keeps errors and exceptions only, so a warning does not make a test fail. The lambda
        // captures this, which is why TearDown must remove it by the stored id.
        m_Listener = Log::AddListener(Log::MessageListener([this](const LogMessage& message) {
            if (message.type == LogType::Error || message.type == LogType::Exception) {
                errors.emplace_back(message.message);
            }
        }));
        lamp = MakeRef<GameObject>(); // A template: detached, in no scene.
        lamp->name = "Lamp";
        // A position other than zero lets the tests tell a copy placed as its template from one
        // left at the origin or where it was last moved.
        lamp->transform()->SetLocalPosition({0, 0, 5});
        lamp->AddComponent<Lamp>();
    }
    void TearDown() override {
        // The engine goes down first, while the clock and the listener are still in place for
        // whatever runs during shutdown.
        Engine::Shutdown();
        Log::RemoveListener(m_Listener);
        Clock::Set(nullptr);
    }
    // The clock moves before the step, so the step already sees the new time. The default 0.25 is
    // exact in binary: two frames make exactly 0.5, and a delay of 0.5 is due on the second one,
    // with no rounding to allow for.
    void Frame(double seconds = 0.25) {
        m_Clock.Advance(seconds);
        Engine::Step();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }
    // The pool belongs to the engine and the caller gets only a reference. The name is fixed, so a
    // second call in the same test would throw unless the first pool had been destroyed.
    SpawnPool& MakePool(int preload = 2) {
        SpawnPool* pool = PoolManager::Create("Lamps");
        PrefabPool settings;
        settings.prefab = lamp;
        settings.preloadAmount = preload;
        pool->CreatePrefabPool(settings);
        return *pool;
    }

    Ref<GameObject> lamp;
    std::vector<std::string> errors;
    ManualClock m_Clock;

private:
    int m_Listener = 0;
};

TEST_F(SpawnPoolTest, CopiesGoOutAndComeBackAtOnce) {
    SpawnPool& pool = MakePool();
    EXPECT_EQ(pool.CountDespawned("Lamp"), 2);
    // Idle copies are parked as children of the pool's group.
    EXPECT_EQ(pool.group()->childCount(), 2);
    auto content = GameObject::Create("content");
    // Gives the parent a child beforehand, so that index 1 below shows the copy was appended and
    // not put in front.
    GameObject::Create("first")->transform()->SetParent(content->transform());
    // Drops anything recorded while the pool was filled; the list checked below starts at the
    // first spawn.
    g_Hooks.clear();

    Transform* one = pool.Spawn("Lamp", content->transform());
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->gameObject()->name, "Lamp001");
    EXPECT_EQ(one->parent(), content->transform());
    EXPECT_EQ(one->GetSiblingIndex(), 1); // The parent's last child.
    EXPECT_TRUE(one->gameObject()->activeInHierarchy());
    EXPECT_EQ(one->localPosition(), Vector3(0, 0, 5));
    EXPECT_TRUE(pool.IsSpawned(one));

    // Moved away on purpose: when this copy is reused below, its position must be the template's
    // (0, 0, 5) again.
    one->SetLocalPosition({9, 9, 9});
    pool.Despawn(one);
    EXPECT_EQ(one->parent(), pool.group()); // It leaves its parent at once.
    EXPECT_EQ(content->transform()->childCount(), 1);
    EXPECT_FALSE(one->gameObject()->activeSelf());
    EXPECT_FALSE(pool.IsSpawned(one));
    pool.Despawn(one); // Twice is harmless.

    // Copies come back in the order they went, and a reused one comes out like a new one.
    Transform* two = pool.Spawn("Lamp");
    // The idle queue was 001, 002. Spawning took 001 and the despawn put it behind 002, so this
    // second call gets 001.
    Transform* again = pool.Spawn("Lamp", content->transform());
    // Asks by template instead of by name. Both idle copies are out by now, so a third one has to
    // be made.
    Transform* three = pool.Spawn(lamp.Get());
    EXPECT_EQ(two->gameObject()->name, "Lamp002");
    EXPECT_EQ(again, one);
    EXPECT_EQ(again->localPosition(), Vector3(0, 0, 5));
    EXPECT_EQ(three->gameObject()->name, "Lamp003");
    EXPECT_EQ(pool.CountSpawned("Lamp"), 3);
    // There is a single "off" for Lamp001, although it was despawned twice: the second call did
    // not switch it off again.
    EXPECT_THAT(g_Hooks,
                ElementsAre("Lamp001 on", "Lamp001 off", "Lamp002 on", "Lamp001 on", "Lamp003 on"));

    auto stranger = GameObject::Create("stranger");
    // Three different mistakes give three different errors: a transform the pool never made, a
    // name it has no template for, and a null template.
    EXPECT_THROW(pool.Despawn(stranger->transform()), ArgumentError);
    EXPECT_THROW(pool.Spawn("Candle"), KeyError);
    EXPECT_THROW(pool.Spawn(static_cast<Object*>(nullptr)), ArgumentNullError);
    // The reference keeps the transform's memory valid after its object is destroyed, so the pool
    // can be handed a destroyed parent without a dangling pointer.
    Ref<Transform> gone(stranger->transform());
    Object::DestroyImmediate(stranger.Get());
    EXPECT_THROW(pool.Spawn("Lamp", gone.Get()), ArgumentError); // Nothing is lost to it.
    pool.DespawnAll();
    EXPECT_EQ(pool.CountSpawned("Lamp"), 0);
    // All three copies are accounted for, so the spawn that failed on the destroyed parent did not
    // use one up.
    EXPECT_EQ(pool.CountDespawned("Lamp"), 3);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(SpawnPoolTest, ADelayedDespawnWaitsAndAnEarlierOneCancelsIt) {
    SpawnPool& pool = MakePool(1);
    auto content = GameObject::Create("content");
    Transform* copy = pool.Spawn("Lamp", content->transform());
    pool.Despawn(copy, 0.5f);
    // Only 0.25 of the 0.5 seconds have passed, so the copy must still be out and under its own
    // parent.
    Frame();
    EXPECT_TRUE(pool.IsSpawned(copy));
    EXPECT_EQ(copy->parent(), content->transform());
    Frame();
    EXPECT_FALSE(pool.IsSpawned(copy));
    EXPECT_EQ(copy->parent(), pool.group());

    // Given back at once and handed out again: the old delay must not take it back.
    copy = pool.Spawn("Lamp", content->transform());
    pool.Despawn(copy, 0.5f);
    // The immediate despawn has to drop the pending delay as well. Otherwise the delay would still
    // be tied to this copy, which is the very one the next spawn hands out.
    pool.Despawn(copy);
    Transform* reused = pool.Spawn("Lamp", content->transform());
    EXPECT_EQ(reused, copy);
    // Four frames are one second, twice the old delay, so a timer left over would have fired by
    // now.
    Frames(4);
    EXPECT_TRUE(pool.IsSpawned(reused));

    // A tiny delay gives it back in the next frame, under the parent given.
    auto shelf = GameObject::Create("shelf");
    pool.Despawn(reused, 0.0001f, shelf->transform());
    EXPECT_TRUE(pool.IsSpawned(reused));
    Frame();
    EXPECT_EQ(reused->parent(), shelf->transform());
    EXPECT_FALSE(reused->gameObject()->activeSelf());
}

TEST_F(SpawnPoolTest, PlacementAndLimits) {
    // Each row says what a third spawn yields when two copies are already out: a different copy,
    // null, or the first copy taken back.
    struct Case {
        const char* name;
        bool limit;
        bool fifo;
        bool thirdIsFirst;
        bool thirdIsNull;
    };
    const Case cases[] = {
        {"unlimited", false, false, false, false},
        {"limited", true, false, false, true},
        {"first in, first out", true, true, true, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        SpawnPool* pool = PoolManager::Create(row.name);
        PrefabPool settings;
        settings.prefab = lamp;
        settings.preloadAmount = 5;
        settings.limitInstances = row.limit;
        // Set in every row, but without limitInstances it has no effect.
        settings.limitAmount = 2;
        settings.limitFIFO = row.fifo;
        pool->CreatePrefabPool(settings);
        // The limit also caps preloading: of the 5 requested copies only 2 are made.
        EXPECT_EQ(pool->CountDespawned("Lamp"), row.limit ? 2 : 5);

        Transform* first = pool->Spawn("Lamp", Vector3(1, 2, 3), Quaternion::Euler(0, 90, 0));
        EXPECT_EQ(first->position(), Vector3(1, 2, 3));
        // The angle is converted to a quaternion and back, so it is compared with a tolerance.
        EXPECT_NEAR(first->eulerAngles().y, 90.0f, 1e-3f);
        pool->Spawn("Lamp");
        // With the limit on, the first two copies use up both places. Without FIFO the pool then
        // returns null, so callers have to check the result; with it, the oldest copy is handed
        // out again while still in use.
        Transform* third = pool->Spawn("Lamp");
        EXPECT_EQ(third == first, row.thirdIsFirst);
        EXPECT_EQ(third == nullptr, row.thirdIsNull);
        PoolManager::Destroy(row.name);
    }
}

TEST_F(SpawnPoolTest, PoolsByName) {
    Ref<SpawnPool> held(&MakePool(0)); // Destroyed is not freed while held.
    SpawnPool& pool = *held;
    EXPECT_EQ(PoolManager::Get("Lamps"), &pool);
    EXPECT_EQ(PoolManager::Pools().size(), 1u);
    EXPECT_THROW(PoolManager::Create("Lamps"), InvalidOperationError);
    EXPECT_EQ(PoolManager::Get("Candles"), nullptr);

    Transform* out = pool.Spawn("Lamp");
    EXPECT_TRUE(PoolManager::Destroy("Lamps"));
    EXPECT_FALSE(PoolManager::Contains("Lamps")); // At once, though the object goes later.
    EXPECT_FALSE(PoolManager::Destroy("Lamps"));
    // The name was freed at once, but the pool object itself is destroyed only when the engine
    // steps.
    Frame();
    EXPECT_TRUE(pool.IsDestroyed());
    EXPECT_THROW(pool.Despawn(out), InvalidOperationError);
    EXPECT_TRUE(PoolManager::Pools().empty());
    // The name is free again.
    EXPECT_NE(PoolManager::Create("Lamps"), nullptr);
}

TEST_F(SpawnPoolTest, DestroyedCopiesAreForgottenNotHandedOut) {
    SpawnPool& pool = MakePool(2);
    auto content = GameObject::Create("content");
    Transform* out = pool.Spawn("Lamp", content->transform());
    // Keeps the transform readable after its object is destroyed, so the pool can still be asked
    // about it.
    Ref<Transform> kept(out);
    // Someone clears the content, pooled copy and all, and the group loses one too.
    Object::DestroyImmediate(content.Get());
    // One of the two copies is out, so child 0 is the last idle one. With both destroyed, the next
    // spawn has to skip the dead entry and make a new copy.
    Object::DestroyImmediate(pool.group()->GetChild(0)->gameObject());
    EXPECT_FALSE(pool.IsSpawned(kept.Get()));
    pool.Despawn(kept.Get()); // Gone already: nothing to do.
    Transform* fresh = pool.Spawn("Lamp");
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->IsDestroyed());
    // Only the fresh copy counts; the one destroyed while out is no longer listed as spawned.
    EXPECT_EQ(pool.CountSpawned("Lamp"), 1);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(SpawnPoolTest, SpawningDuringACanvasRebuildDestroysNothing) {
    SpawnPool& pool = MakePool(3);
    auto canvas = GameObject::Create("canvas");
    std::vector<Transform*> cells;
    for (int i = 0; i < 3; ++i) {
        cells.push_back(pool.Spawn("Lamp", canvas->transform()));
    }
    // The baseline is taken with all three copies out. Recycling may neither add objects nor
    // remove them.
    size_t objects = GameObject::All().size();
    int rebuilds = 0;
    // Runs inside the engine's step, once per frame, so the pool is used while a frame is under
    // way.
    int handler = Engine::AddStageHandler(FrameStage::Layout, [&] {
        ++rebuilds;
        // A rebuild recycles its cells: every one back, then as many out again.
        for (Transform* cell : cells) {
            // Each cell gets a short delay first and is then given back at once. If the delays
            // survived, the next frame would take back cells that are in use again.
            pool.Despawn(cell, 0.0001f, pool.group());
        }
        for (Transform* cell : cells) {
            pool.Despawn(cell);
        }
        // The three spawns below draw on the copies just returned, so the list is refilled without
        // new objects.
        cells.clear();
        for (int i = 0; i < 3; ++i) {
            cells.push_back(pool.Spawn("Lamp", canvas->transform()));
        }
    });
    Frame();
    Frame();
    // The handler captures locals by reference and must be gone before they leave scope.
    Engine::RemoveStageHandler(handler);
    EXPECT_EQ(rebuilds, 2);
    EXPECT_EQ(GameObject::All().size(), objects);
    EXPECT_EQ(canvas->transform()->childCount(), 3);
    for (GameObject* object : GameObject::All()) {
        EXPECT_FALSE(object->IsDestroyed());
    }
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(SpawnPoolTest, APoolLoadsFromItsDocument) {
    // The prefab refers to id 2, which the text defines only later, among the children, so the
    // loader has to resolve references forwards. The template is stored inactive.
    constexpr std::string_view document = R"({
        "$type": "GameObject", "name": "Pools",
        "components": [{"$type": "SpawnPool", "poolName": "Icons", "dontReparent": false,
                        "prefabPools": [{"prefab": {"$ref": 2}, "preloadAmount": 3,
                                         "limitInstances": true, "limitAmount": 4}]}],
        "children": [{"$type": "GameObject", "$id": 2, "name": "Icon", "active": false,
                      "components": [{"$type": "Lamp"}]}]})";
    Ref<GameObject> stored = ObjectJson::Load<GameObject>(document, "pools.json");
    // The pool found under "Icons" sits on this instance and not on the loaded original, as the
    // comparison with placed shows.
    Ref<GameObject> placed = Instantiate(stored);
    SpawnPool* pool = PoolManager::Get("Icons");
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->gameObject(), placed.Get());
    EXPECT_EQ(pool->CountDespawned("Icon"), 3);
    Transform* icon = pool->Spawn("Icon");
    // The copy is active although its template is not: spawning switches it on.
    EXPECT_TRUE(icon->gameObject()->activeInHierarchy());
    EXPECT_EQ(icon->gameObject()->name, "Icon001");
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(SpawnPoolTest, ScriptsSpawnThroughThePools) {
    MakePool(1);
    LuaState lua;
    lua.Create();
    // Covers from Lua what the tests above cover in C++. A missing pool reads as nil, while
    // spawning an unknown name raises an error whose message contains that name.
    auto results = lua.Run(R"lua(
        local pool = PoolManager.Pools["Lamps"]
        assert(PoolManager.Pools["Candles"] == nil)
        local holder = GameObject("holder")
        local lamp = pool:Spawn("Lamp", holder.transform)
        assert(lamp.parent == holder.transform and pool:IsSpawned(lamp))
        pool:Despawn(lamp)
        assert(lamp.parent == pool.group and not pool:IsSpawned(lamp))
        local ok, message = pcall(function() pool:Spawn("Candle") end)
        assert(not ok and message:find("Candle"), message)
        local created = PoolManager.Create("Sparks")
        return lamp.gameObject.name, PoolManager.Contains("Sparks"), created.registeredName
    )lua",
                           "pools");
    EXPECT_EQ(ScriptCast<std::string>(results.at(0)), "Lamp001");
    EXPECT_TRUE(ScriptCast<bool>(results.at(1)));
    EXPECT_EQ(ScriptCast<std::string>(results.at(2)), "Sparks");

    ScriptSweepResult sweep = SweepScriptApi(lua, [](const TypeInfo& type) {
        return type.Name() == "SpawnPool" || type.Name() == "PoolManager" ||
               type.Name() == "PrefabPool";
    });
    // Without a lower bound, a filter that matched no type would leave the failure list empty and
    // pass unnoticed.
    EXPECT_GT(sweep.calls, 100);
    EXPECT_THAT(sweep.failures, IsEmpty());
    lua.Close();
}

} // namespace
} // namespace Vantor
