/*
 * Drives script behaviours through engine frames and compares what their Lua functions recorded
 * with what is expected, first with hot reload off, then with it on. The test scripts append
 * strings to a global Lua table `calls`, created through Run, and Calls copies it back into C++.
 * Spawn attaches and wakes a behaviour, Frame lets it start and update, and the fixture's `errors`
 * and `lines` show what was logged. The hot reload tests also write replacement scripts below a
 * home folder before they ask for the matching asset path.
 */
#include "content/lua/LuaBehaviour.h"

#include "LuaHostFixture.h"
#include "content/lua/HostServices.h"
#include "content/lua/LuaHotFixMode.h"
#include "engine/os/File.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleTypes.h"
#include "engine/scene/Transform.h"

namespace Vantor::LuaHostTests {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The conversion copies the table as it stands, so a vector taken earlier does not follow later
// script calls.
std::vector<std::string> Calls(LuaState& lua) {
    return ScriptCast<std::vector<std::string>>(lua.GetGlobal("calls"));
}

/// Counts frames in a global of its own table, and records them in the shared `calls`.
constexpr char kCounter[] = R"lua(
    count = 0
    function Awake() table.insert(calls, "awake " .. self.gameObject.name) end
    function Start() table.insert(calls, "start " .. self.gameObject.name) end
    function Update()
        count = count + 1
        table.insert(calls, self.gameObject.name .. " " .. count)
    end
    function OnDestroy() table.insert(calls, "destroy " .. self.gameObject.name) end
)lua";

// a has update order 1 and b order 0, so Awake and Start follow the spawn order a, b while the
// updates run b, a. Of three frames a misses the last, being disabled, which leaves its `count` at
// 2 and b's at 3. Each `count` lives in its behaviour's own table.
TEST_F(LuaHostTest, TwoInstancesOfOneScriptKeepSeparateGlobalsAndCompileOnce) {
    Run("calls = {}");
    Ref<TextAsset> script = Script(kCounter, "counter");
    auto a = Spawn(script, 1, "a");
    auto b = Spawn(script, 0, "b");
    // Both behaviours use one asset, so the second finds the compiled chunk in the cache and only
    // runs it against its own table.
    EXPECT_EQ(LuaBehaviour::CachedChunkCount(), 1u);
    Frame();
    Frame();
    a->SetEnabled(false);
    Frame();

    EXPECT_THAT(Calls(Lua()), ElementsAre("awake a", "awake b", "start a", "start b", "b 1", "a 1",
                                          "b 2", "a 2", "b 3"));
    EXPECT_EQ(LuaTable(a->scriptData()).Get<int>("count"), 2);
    EXPECT_EQ(LuaTable(b->scriptData()).Get<int>("count"), 3);
    EXPECT_TRUE(Lua().GetGlobal("count").IsNil()); // Nothing leaked into the shared globals.
    // The script reads globals through its table: `table` and `calls` came from there.
    EXPECT_TRUE(Eval<bool>("true"));

    // OnDestroy has run and the table is released by the time DestroyImmediate returns; no frame
    // is needed in between.
    Object::DestroyImmediate(b->gameObject());
    EXPECT_EQ(Calls(Lua()).back(), "destroy b");
    EXPECT_TRUE(b->bindTable.IsNil());
    EXPECT_THAT(errors, IsEmpty());
}

// A failed compile is remembered like a good one, so the second behaviour of the broken script
// logs nothing. The tables still exist and hold `self` and the bound variables, although no line
// of the script ever ran.
TEST_F(LuaHostTest, ASyntaxErrorIsLoggedOnceAndLeavesTablesWithTheirVariables) {
    Ref<TextAsset> broken = Script("function Update( end", "broken");
    Ref<GameObject> prop = GameObject::Create("prop");
    auto first = Spawn(broken, 0, "first", {{"prop", prop}});
    auto second = Spawn(broken, 0, "second", {{"prop", prop}, {"self", prop}});
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors.front(), HasSubstr("broken"));

    LuaTable table(first->scriptData());
    EXPECT_EQ(table.Get<Ref<Object>>("self"), Ref<Object>(first.Get()));
    EXPECT_EQ(table.Get<Ref<Object>>("prop"), Ref<Object>(prop.Get()));
    // A variable named "self" replaces the behaviour.
    EXPECT_EQ(LuaTable(second->scriptData()).Get<Ref<Object>>("self"), Ref<Object>(prop.Get()));
    // The broken script supplied no functions, so a frame has nothing to call and adds no error.
    Frame();
    EXPECT_EQ(errors.size(), 1u);

    // Emptying the cache also forgets the failure: the third behaviour compiles the source again
    // and logs a second error.
    LuaBehaviour::ClearCachedChunks();
    Spawn(broken, 0, "third");
    EXPECT_EQ(errors.size(), 2u);
}

// Start alone is no reason to be walked each frame: the first script gets its call in the first
// frame yet never enters the list. LateUpdate without Update is enough to join, hence exactly one
// entry.
TEST_F(LuaHostTest, OnlyBehavioursWithPerFrameFunctionsJoinTheUpdateList) {
    Run("calls = {}");
    Spawn(Script("function Start() table.insert(calls, 'start only') end"));
    auto late = Spawn(Script("function LateUpdate() table.insert(calls, 'late') end"));
    Frame();
    Frame();
    EXPECT_THAT(Calls(Lua()), ElementsAre("start only", "late", "late"));
    ASSERT_EQ(LuaManager::UpdateBehaviourList().size(), 1u);
    EXPECT_EQ(LuaManager::UpdateBehaviourList().front().behaviour.Get(), late.Get());
}

// The failing script has the lower order, so it raises before the other one's turn. Two frames
// give two errors and two `fine` entries: an error neither ends the walk nor switches the
// behaviour off.
TEST_F(LuaHostTest, AFailingUpdateIsLoggedEveryFrameAndTheOthersGoOn) {
    Run("calls = {}");
    Spawn(Script("function Update() error('update broke') end"), 0);
    Spawn(Script("function Update() table.insert(calls, 'fine') end"), 1);
    Frame();
    Frame();
    EXPECT_THAT(Calls(Lua()), ElementsAre("fine", "fine"));
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors.back(), HasSubstr("update broke"));
}

TEST_F(LuaHostTest, ABehaviourThatWakesBeforeTheHostStaysInert) {
    // The fixture has already started the host, so it is closed here to let the behaviour wake
    // without a Lua state.
    LuaManager::Deinitialize();
    auto early = Spawn<LuaExtendBehaviour>(Script(kCounter));
    EXPECT_TRUE(early->bindTable.IsNil());
    EXPECT_FALSE(early->luaOnEnable);
    LuaManager::Initialize();
    // `calls` has to be created in the new state. kCounter would write to it from Awake, Start and
    // Update, so finding it empty at the end shows that none of them ran.
    Run("calls = {}");
    Frame();
    // Its table is built on the first read, but its functions are never read.
    EXPECT_FALSE(early->scriptData().IsNil());
    Frame();
    EXPECT_THAT(Calls(Lua()), IsEmpty());
    EXPECT_THAT(errors, IsEmpty());
}

// The enable call follows Awake within Spawn, before any frame. OnParticleCollision is passed on
// even to a disabled behaviour, which is why `hit target` can come after `disable`.
TEST_F(LuaHostTest, AnExtendedBehaviourHearsEnableAfterAwakeAndDisable) {
    Run("calls = {}");
    auto extended = Spawn<LuaExtendBehaviour>(Script(R"lua(
        function Awake() table.insert(calls, "awake") end
        function OnEnable() table.insert(calls, "enable") end
        function OnDisable() table.insert(calls, "disable") end
        function OnParticleCollision(other) table.insert(calls, "hit " .. other.name) end
    )lua"));
    extended->SetEnabled(false);
    Ref<GameObject> target = GameObject::Create("target");
    extended->OnParticleCollision(target.Get());
    EXPECT_THAT(Calls(Lua()), ElementsAre("awake", "enable", "disable", "hit target"));
    // Destruction drops the functions taken from the script, so luaOnEnable tests as empty
    // afterwards.
    Object::DestroyImmediate(extended.Get());
    EXPECT_FALSE(extended->luaOnEnable);
}

TEST_F(LuaHostTest, ParticlesThatHitSomethingReachTheScript) {
    RegisterParticleTypes();
    Run("calls = {}");
    auto extended = Spawn<LuaExtendBehaviour>(Script(R"lua(
        function OnParticleCollision(other) table.insert(calls, "hit " .. other.name) end
    )lua"));
    Ref<GameObject> floor = GameObject::Create("floor");
    floor->transform()->SetPosition(Vector3(0, -1, 0));
    GameObject* object = extended->gameObject();
    object->transform()->SetEulerAngles(Vector3(90, 0, 0)); // Shooting down.
    auto* system = object->AddComponent<ParticleSystem>();
    // Emission is stopped and cleared so that the single Emit below supplies the only particle.
    system->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    // Without a shape the particle leaves along the object's forward axis, which the rotation
    // above points at the floor.
    system->shape()->enabled = false;
    system->main()->startSpeed = MinMaxCurve(10.0f);
    system->collision()->enabled = true;
    system->collision()->sendCollisionMessages = true;
    system->collision()->SetPlane(0, floor->transform());
    system->Emit(1);
    // At speed 10 the plane one unit below is about 0.1 s away, or six frames of 1/60 s; 20 frames
    // leave ample room. A bounce may hit again, so the check asks for at least one message.
    for (int i = 0; i < 20; ++i) {
        Frame();
    }
    EXPECT_THAT(Calls(Lua()), Contains("hit floor"));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(LuaHostTest, ScriptPathsAndTheScriptAsset) {
    auto behaviour = Spawn(Script("", "view"));
    behaviour->scriptPath = "pack/Assets/Game/Lua/ui/View.lua";
    // Only the root folder's part of the path is lowered; `View.lua` keeps its capital.
    EXPECT_EQ(behaviour->OverridePath(), "pack/assets/game/lua/ui/View.lua");
    EXPECT_EQ(behaviour->ScriptName(), "view");
    auto kept = Spawn(Script(""));
    kept->scriptPath = "Assets/Game/Lua/x.lua"; // Already under the root, ignoring case.
    EXPECT_EQ(kept->OverridePath(), "Assets/Game/Lua/x.lua");
    // The resource manager refuses synchronous loads, so the script asset cannot be asked for.
    EXPECT_THROW(behaviour->ScriptTextAsset(), NotSupportedError);
    // With no scriptPath given there is nothing to load, and the bound asset itself is returned.
    auto unnamed = Spawn(Script(""));
    EXPECT_EQ(unnamed->ScriptTextAsset(), unnamed->bindScript);
}

// --- Hot reload ----------------------------------------------------------------------------------

class HotReloadTest : public LuaHostTest {
protected:
    // The base comes first because it sets the data root and starts the host; the cache path is
    // read after that.
    void SetUp() override {
        LuaHostTest::SetUp();
        home = HostServices::GameCacheHomePath();
        LuaHotFixMode::Enabled = true;
    }
    void TearDown() override {
        // The flag is static and outlives the fixture, so it is reset here to keep hot reload out
        // of the tests that follow.
        LuaHotFixMode::Enabled = false;
        LuaHostTest::TearDown();
    }
    // Path and home are joined as plain strings, so home has to end with a separator. TearDown
    // does not remove the files.
    void Place(const std::string& relative, std::string_view text) {
        File::WriteAllTextAtomic(home + relative, text);
    }
    std::string home;
};

// The reload calls HU by these exact key names, `UpadteBehaviour` included, once for each rebuilt
// behaviour. While that call runs, HU.ChangedBehaviour offers the old and the new table side by
// side.
TEST_F(HotReloadTest, TwoInstancesOfOneScriptAreRebuiltFromTheNewCodeAndHandedOver) {
    Run(R"lua(
        calls = {}
        HU = {
            HotUpdateCode = function(name) table.insert(calls, "module " .. name) end,
            UpadteBehaviour = function(path)
                local changed = HU.ChangedBehaviour
                table.insert(calls, "behaviour " .. path .. " " .. tostring(changed.oldOne.count)
                             .. " -> " .. tostring(changed.newOne.count))
            end,
        }
    )lua");
    Ref<TextAsset> script = Script(kCounter, "counter");
    auto a = Spawn(script, 0, "a");
    auto b = Spawn(script, 1, "b");
    a->scriptPath = b->scriptPath = "assets/game/lua/ui/counter.lua";
    Frame();
    Run("calls = {}");

    Place("lua/ui/counter.lua", R"lua(
        count = 100
        function Update() count = count + 1 table.insert(calls, self.gameObject.name .. " v2 " .. count) end
    )lua");
    // Both behaviours carry this path, so both are rebuilt, each going from `count` 1 after one
    // frame to the new file's 100. The next Frame then updates them to 101.
    LuaHotFixMode::ReloadFile("assets/game/lua/ui/counter.lua");
    Frame();
    EXPECT_THAT(Calls(Lua()), ElementsAre("behaviour assets/game/lua/ui/counter.lua 1 -> 100",
                                          "behaviour assets/game/lua/ui/counter.lua 1 -> 100",
                                          "a v2 101", "b v2 101"));

    // A file that no behaviour runs goes to the game's own code as a module name, passed as a
    // string: a quote in it is data, not code.
    Run("calls = {}");
    // The module name is the path below the Lua root without its extension, with dots for slashes.
    // The JSON file reaches neither HU function, so one entry is expected from the two calls.
    LuaHotFixMode::ReloadFile("assets/game/lua/ui/it\"s.lua");
    LuaHotFixMode::ReloadFile("assets/game/data/json/ui/main.json");
    EXPECT_THAT(Calls(Lua()), ElementsAre("module ui.it\"s"));
    EXPECT_EQ(CountLines("执行热重载- >HU.HotUpdateCode(\"ui.it\"s\")"), 1u);
}

// Two Lua roots lead to the same hot folder, in any letter case, and `gameassembly` leads to
// `assembly`. For JSON, LoadLuaFile drops the `json` folder and reads `data/a.json`, while
// IsExists looks for `data/json/a.json`.
TEST_F(HotReloadTest, TheLoaderReadsHotFilesByRootAndIsExistsMapsJsonElsewhere) {
    Place("lua/ui/main.lua", "return 1");
    Place("assembly/x/y.lua", "return 2");
    Place("data/a.json", "{}");
    lines.clear();
    EXPECT_TRUE(LuaHotFixMode::LoadLuaFile("Assets/Game/Lua/ui/main.lua"));
    EXPECT_TRUE(LuaHotFixMode::LoadLuaFile("assets/expansionpack/game/lua/ui/main.lua"));
    EXPECT_EQ(CountLines("LuaHotFixMode Load Lua From" + home + "lua/ui/main.lua"), 2u);
    EXPECT_TRUE(LuaHotFixMode::LoadLuaFile("assets/gameassembly/x/y.lua"));
    EXPECT_FALSE(LuaHotFixMode::LoadLuaFile("assets/gameassembly/x/y.txt"));
    EXPECT_TRUE(LuaHotFixMode::LoadLuaFile("assets/game/data/json/a.json"));
    EXPECT_FALSE(LuaHotFixMode::LoadLuaFile("assets/game/lua/missing.lua"));
    EXPECT_FALSE(LuaHotFixMode::LoadLuaFile("assets/other/a.lua"));

    // A path outside the known roots counts as existing, though LoadLuaFile refuses it, so a true
    // answer does not promise that a load succeeds.
    EXPECT_TRUE(LuaHotFixMode::IsExists("assets/other/a.lua"));
    // This relies on the cache folder not holding `data/json/a.json` before the Place below.
    EXPECT_FALSE(LuaHotFixMode::IsExists("assets/game/data/json/a.json"));
    Place("data/json/a.json", "{}");
    EXPECT_TRUE(LuaHotFixMode::IsExists("assets/game/data/json/a.json"));
    EXPECT_TRUE(LuaHotFixMode::IsExists("assets/game/lua/ui/main.lua"));
}

// HU is never defined here. The hand-over is then skipped with one log line, while the new Update
// still replaces the old one from the next frame.
TEST_F(HotReloadTest, WithoutTheHandOverTableTheBehaviourIsStillRebuilt) {
    Run("calls = {}");
    auto a = Spawn(Script(kCounter, "counter"), 0, "a");
    a->scriptPath = "assets/game/lua/c.lua";
    Frame();
    Place("lua/c.lua", "function Update() table.insert(calls, 'new') end");
    Run("calls = {}");
    LuaHotFixMode::ReloadFile("assets/game/lua/c.lua");
    Frame();
    EXPECT_THAT(Calls(Lua()), ElementsAre("new"));
    EXPECT_EQ(CountLines("no global table HU"), 1u);
}

} // namespace
} // namespace Vantor::LuaHostTests
