/*
 * Checks the host itself: the order in which it walks behaviours, how changes made during a walk
 * take effect, and what it offers to scripts. A started behaviour with per-frame functions waits
 * until a host update flushes it into the list by updateOrder; the update pass and later the late
 * pass then go through that list. The tests record each call in the global `calls` and compare the
 * sequence. The rest covers print, native modules, script loaders, shutdown from inside a script
 * and garbage collection.
 */
#include "content/lua/LuaManager.h"

#include <chrono>
#include <map>

#include "LuaHostFixture.h"
#include "shell/core/DontDestroyOnLoadRoot.h"

namespace Vantor::LuaHostTests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A script that appends its name to the global `calls` each frame (and late with "late ").
constexpr char kRecorder[] = R"lua(
    function Update() table.insert(calls, tag) end
    function LateUpdate() table.insert(calls, "late " .. tag) end
)lua";

// Returns a copy, so a sequence already taken stays as it was when `calls` is reset for the next
// step.
std::vector<std::string> Calls(LuaState& lua) {
    return ScriptCast<std::vector<std::string>>(lua.GetGlobal("calls"));
}

TEST_F(LuaHostTest, TheHostLivesUnderThePersistentRootAndInitializesOnce) {
    LuaManager* host = LuaManager::instance();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->gameObject()->name, "LuaManager");
    EXPECT_EQ(host->transform()->parent(), DontDestroyOnLoadRoot::Root()->transform());
    LuaState* lua = LuaManager::LuaEnv();
    // Initializing a running host must keep its state, since everything scripts have built so far
    // lives there; the unchanged pointer shows that it does.
    LuaManager::Initialize();
    EXPECT_EQ(LuaManager::LuaEnv(), lua);
    EXPECT_GT(Eval<int>("LuaManager.TotalUsedMemory"), 0);
    // Scripts see LuaEnv as the globals table itself, while C++ gets a LuaState.
    EXPECT_TRUE(Eval<bool>("LuaManager.instance ~= nil and LuaManager.LuaEnv == _G"));
}

TEST_F(LuaHostTest, BehavioursRunInAscendingOrderNewestFirstAmongEqualOnes) {
    Run("calls = {}");
    Ref<TextAsset> script = Script(kRecorder);
    auto first = Spawn(script, 5);
    auto zero = Spawn(script, 0);
    auto second = Spawn(script, 5);
    // kRecorder looks `tag` up in its behaviour's own table when it is called, so one script can
    // record three names. The tags have to be set before the first Frame.
    LuaTable(first->scriptData()).Set("tag", "first 5");
    LuaTable(zero->scriptData()).Set("tag", "0");
    LuaTable(second->scriptData()).Set("tag", "second 5");

    Frame(); // Started before the updates, so flushed by this frame's host update.
    EXPECT_THAT(Calls(Lua()),
                ElementsAre("0", "second 5", "first 5", "late 0", "late second 5", "late first 5"));
}

// A joining behaviour is inserted before the first live entry whose order is not lower than its
// own, without sorting the list again. The second half starts from b (0), c (5), a (now -1), with
// the destroyed z still in front.
TEST_F(LuaHostTest, JoiningBehavioursGoAheadOfTheFirstLiveListedOneOfTheirOrderOrHigher) {
    Run("calls = {}");
    Ref<TextAsset> script = Script(kRecorder);
    std::map<std::string, Ref<LuaBehaviour>> spawned;
    auto spawn = [&](const std::string& tag, int order) {
        spawned[tag] = Spawn(script, order);
        LuaTable(spawned[tag]->scriptData()).Set("tag", tag);
    };
    spawn("a", 5);
    spawn("b", 0);
    spawn("c", 5);
    spawn("z", -5);
    Frame();
    // Listed z b c a. A script may change an order after joining, which leaves the list
    // unsorted, and a destroyed one counts for nothing, whatever its order.
    spawned["a"]->updateOrder = -1;
    spawned["z"]->updateOrder = 9;
    Object::DestroyImmediate(spawned["z"].Get());
    // d (3) goes before c, giving b d c a; e (5) also before c, giving b d e c a; f (-1) before b;
    // g (3) before d. The result is f b g d e c a. If z still counted, its order 9 would draw all
    // four ahead of b.
    spawn("d", 3);
    spawn("e", 5);
    spawn("f", -1);
    spawn("g", 3);
    Run("calls = {}");
    Frame();
    EXPECT_THAT(Calls(Lua()), ElementsAre("f", "b", "g", "d", "e", "c", "a", "late f", "late b",
                                          "late g", "late d", "late e", "late c", "late a"));
    // Seven live behaviours are left, a to g; z has been taken off.
    EXPECT_EQ(LuaManager::UpdateBehaviourList().size(), 7u);
}

TEST_F(LuaHostTest, DeadBehavioursLeaveTheListsAndTheOthersStillRun) {
    Run("calls = {}");
    Ref<TextAsset> script = Script(kRecorder);
    auto pending = Spawn(script, 0);
    auto listed = Spawn(script, 1);
    auto after = Spawn(script, 2);
    LuaTable(listed->scriptData()).Set("tag", "listed");
    LuaTable(after->scriptData()).Set("tag", "after");
    Frame();
    Frame();
    // All three have been listed since the first frame, `pending` included.
    EXPECT_EQ(LuaManager::UpdateBehaviourList().size(), 3u);
    LuaTable(pending->scriptData()).Set("tag", "pending");

    Object::DestroyImmediate(listed.Get());
    Run("calls = {}");
    Frame();
    EXPECT_THAT(Calls(Lua()), ElementsAre("pending", "after", "late pending", "late after"));
    // The frame after the destruction leaves only live behaviours in the list, without disturbing
    // the order of the two that remain.
    EXPECT_EQ(LuaManager::UpdateBehaviourList().size(), 2u);

    // One destroyed while still pending is dropped at the flush and never called.
    auto late = Spawn(script, 0);
    Frame(); // Started and pending.
    Object::DestroyImmediate(late.Get());
    Run("calls = {}");
    Frame();
    EXPECT_THAT(Calls(Lua()), ElementsAre("pending", "after", "late pending", "late after"));
}

TEST_F(LuaHostTest, ARegistrationDuringTheUpdatesWaitsForTheNextHostUpdate) {
    Run("calls = {}");
    // Without a script there are no functions, so starting this behaviour does not register it.
    // Setting luaUpdate and luaLateUpdate later does not register it either; the script has to
    // call RegisterForUpdate.
    auto later = Spawn(Ref<TextAsset>());
    Frame(); // Started without functions: not registered.
    Lua().SetGlobal("later", Ref<Object>(later.Get()));
    Run(R"lua(
        later.luaUpdate = function() table.insert(calls, "later") end
        later.luaLateUpdate = function() table.insert(calls, "late later") end
    )lua");
    // The `registered` flag makes the driver register `later` just once, from inside the update
    // pass.
    Spawn(Script(R"lua(
        function Update()
            table.insert(calls, "driver")
            if not registered then registered = true LuaManager.RegisterForUpdate(later) end
        end
    )lua"));
    Frame(); // Registered after this frame's flush: neither an update nor a late call yet.
    EXPECT_THAT(Calls(Lua()), ElementsAre("driver"));
    // The flush at the start of this host update adds `later`. Both have order 0 and the newest
    // goes first, so `later` now runs ahead of the driver.
    Frame();
    EXPECT_THAT(Calls(Lua()), ElementsAre("driver", "later", "driver", "late later"));
}

// The late pass reads each behaviour's function when its turn comes. c stands after b and runs its
// new function in the same pass; a, already passed, has to wait for the next frame. Position
// decides, not the order of assignment, which is c before a.
TEST_F(LuaHostTest, LateFunctionsGivenAfterJoiningRunInTheUpdateOrder) {
    Run("calls = {}");
    Ref<TextAsset> script = Script("function Update() end");
    auto a = Spawn(script, 0);
    auto b = Spawn(script, 1);
    auto c = Spawn(script, 2);
    Frame(); // Listed without late functions.
    Lua().SetGlobal("a", Ref<Object>(a.Get()));
    Lua().SetGlobal("b", Ref<Object>(b.Get()));
    Lua().SetGlobal("c", Ref<Object>(c.Get()));
    // b's late function gives one to c, listed after it, and to a, listed before it.
    Run(R"lua(
        b.luaLateUpdate = function()
            table.insert(calls, "late b")
            if not given then
                given = true
                c.luaLateUpdate = function() table.insert(calls, "late c") end
                a.luaLateUpdate = function() table.insert(calls, "late a") end
            end
        end
    )lua");
    Frame();
    EXPECT_THAT(Calls(Lua()), ElementsAre("late b", "late c"));
    Run("calls = {}");
    Frame();
    EXPECT_THAT(Calls(Lua()), ElementsAre("late a", "late b", "late c"));
    // A late function can be read back from Lua as a plain function, and one taken away reads as
    // nil.
    EXPECT_TRUE(Eval<bool>("type(b.luaLateUpdate) == 'function'"));

    // A late function taken away, or a destroyed behaviour, is called no more.
    Run("calls = {} c.luaLateUpdate = nil");
    EXPECT_TRUE(Eval<bool>("c.luaLateUpdate == nil"));
    Object::DestroyImmediate(a->gameObject());
    Frame();
    EXPECT_THAT(Calls(Lua()), ElementsAre("late b"));
    // c stayed in the list while it had no late function, so giving it another is enough and no
    // new registration is needed.
    Run("calls = {} c.luaLateUpdate = function() table.insert(calls, 'late c again') end");
    Frame();
    EXPECT_THAT(Calls(Lua()), ElementsAre("late b", "late c again"));
}

TEST_F(LuaHostTest, AnInactiveOrDisabledBehaviourIsSkippedUntilItIsBack) {
    Run("calls = {}");
    auto behaviour = Spawn(Script(kRecorder));
    LuaTable(behaviour->scriptData()).Set("tag", "b");
    Frame();
    Run("calls = {}");
    // Each skipped frame has a single cause: first the component is disabled on an active object,
    // then it is enabled on an inactive one.
    behaviour->SetEnabled(false);
    Frame();
    behaviour->gameObject()->SetActive(false);
    behaviour->SetEnabled(true);
    Frame();
    EXPECT_THAT(Calls(Lua()), IsEmpty());
    // Once back, the behaviour runs exactly once in each pass, so the pause has left no second
    // entry in the list.
    behaviour->gameObject()->SetActive(true);
    Frame();
    EXPECT_THAT(Calls(Lua()), ElementsAre("b", "late b"));
}

TEST_F(LuaHostTest, AnUpdateFunctionGivenDuringTheWalkRunsFromItsNextTurn) {
    // "first" (order 0) gives "second" (order 1) and itself new functions in its update, "second"
    // gives "first" one in its own: each runs from the behaviour's next turn, this frame for one
    // listed after the caller, from the next frame for the caller and those before it.
    Run(R"lua(
        calls = {}
        function Record(text) return function() table.insert(calls, text) end end
    )lua");
    auto first = Spawn(Script(R"lua(
        function Update()
            table.insert(calls, "first")
            other.luaUpdate = Record("second, given by first")
            self.luaUpdate = Record("first, given by itself")
        end
    )lua"),
                       0, "first");
    auto second = Spawn(Script("function Update() table.insert(calls, 'second') end"), 1);
    auto third = Spawn(Script(R"lua(
        function Update()
            table.insert(calls, "third")
            other.luaUpdate = Record("first, given by third")
            self.luaUpdate = nil
        end
    )lua"),
                       2);
    // `other` is stored in each script's own table, so the same name means second for first and
    // first for third.
    LuaTable(first->scriptData()).Set("other", Ref<Object>(second.Get()));
    LuaTable(third->scriptData()).Set("other", Ref<Object>(first.Get()));
    // second's script function is replaced before its turn, so plain `second` is never recorded.
    // third clears its own function while running and still finishes the call.
    Frame();
    EXPECT_THAT(Calls(Lua()), ElementsAre("first", "second, given by first", "third"));

    Run("calls = {} collectgarbage()"); // Nothing is left of a replaced function but its holder.
    Frame();
    // first was given a function twice during the last frame, by itself and then by third, and the
    // later one counts. third has none left and records nothing.
    EXPECT_THAT(Calls(Lua()), ElementsAre("first, given by third", "second, given by first"));

    // A native function, a failing one (logged with its line, the others go on), none, and a
    // script function again.
    int native = 0;
    // The function refers to a local variable, so it must be taken away again before the test
    // ends; the empty assignment further down does that.
    second->luaUpdate = [&] { ++native; };
    Run("calls = {}");
    // The chunk is named `given` and its error sits on the second line, which is where the
    // `given:2:` in the logged message comes from.
    first->luaUpdate = ScriptCast<LuaBehaviour::LuaFunction>(
        Lua().Run("return function()\n error('given broke') end", "given").at(0));
    third->luaUpdate = ScriptCast<LuaBehaviour::LuaFunction>(
        Lua().Run("return Record('third again')", "test").at(0));
    Frame();
    EXPECT_EQ(native, 1);
    EXPECT_THAT(Calls(Lua()), ElementsAre("third again"));
    ASSERT_FALSE(errors.empty());
    EXPECT_THAT(errors.back(), testing::HasSubstr("given:2: given broke"));
    // An empty function means that nothing is called: `native` stays at 1 and first logs no
    // further error.
    first->luaUpdate = {};
    second->luaUpdate = {};
    Run("calls = {}");
    Frame();
    EXPECT_EQ(native, 1);
    EXPECT_THAT(Calls(Lua()), ElementsAre("third again"));
    // Losing its function does not take a behaviour off the list. That is how third could run
    // again above without being registered anew.
    EXPECT_EQ(LuaManager::UpdateBehaviourList().size(), 3u);
}

TEST_F(LuaHostTest, UpdateFunctionsOfAClosedStateStayInertWhenItOpensAgain) {
    Run("calls = {}");
    // Three listed behaviours leave several function references behind when the state is replaced
    // below.
    for (int i = 0; i < 3; ++i) {
        LuaTable(Spawn(Script(kRecorder), i)->scriptData()).Set("tag", "listed");
    }
    Frame();
    Lua().Create(); // The listed functions lie in the registry of the state now gone.
    // The new state's registry fills up with functions of its own where theirs were.
    Run("calls = {}");
    // Holding the values keeps all 200 functions referenced in the new state. If an old reference
    // were still followed by its number, it could land on one of them and `stale` would show up in
    // `calls`.
    std::vector<ScriptValue> held;
    for (int i = 0; i < 200; ++i) {
        held.push_back(Lua().Run("return function() table.insert(calls, 'stale') end", "test")[0]);
    }
    Frame();
    EXPECT_THAT(Calls(Lua()), IsEmpty());
    EXPECT_THAT(errors, IsEmpty());
}

// Destroying the object does not cut short the Lua function that asked for it: `after its end` is
// still recorded, and the walk goes on to the next behaviour. In the second frame only `next` is
// added.
TEST_F(LuaHostTest, ABehaviourDestroyedInItsOwnUpdateLetsTheRestRun) {
    Run("calls = {}");
    auto doomed = Spawn(Script(R"lua(
        function Update()
            table.insert(calls, "doomed")
            Object.DestroyImmediate(self.gameObject)
            table.insert(calls, "after its end")
        end
    )lua"),
                        0);
    Spawn(Script("function Update() table.insert(calls, 'next') end"), 1);
    Frame();
    Frame();
    EXPECT_THAT(Calls(Lua()), ElementsAre("doomed", "after its end", "next", "next"));
    // The Ref still answers after the destruction, which lets the test ask the dead behaviour for
    // its state.
    EXPECT_TRUE(doomed->IsDestroyed());
    EXPECT_EQ(LuaManager::UpdateBehaviourList().size(), 1u);
    EXPECT_THAT(errors, IsEmpty());
}

// The update action and the behaviours' updates share one host update, with the action first, so
// an error in the action ends that update before any behaviour runs. `failing` is kept in a global
// because Remove needs the same function value that was added.
TEST_F(LuaHostTest, TheUpdateActionRunsFirstAndAFailureSkipsTheRestOfThatHostFrame) {
    Run(R"lua(
        calls = {}
        LuaManager.update:Add(function() table.insert(calls, "action") end)
        failing = function() error("action broke") end
    )lua");
    auto behaviour = Spawn(Script(kRecorder));
    LuaTable(behaviour->scriptData()).Set("tag", "b");
    Frame();
    EXPECT_THAT(Calls(Lua()), ElementsAre("action", "b", "late b"));

    Run("calls = {} LuaManager.update:Add(failing)");
    Frame();
    // The behaviours' update is skipped; the late pass is a hook of its own and still runs.
    EXPECT_THAT(Calls(Lua()), ElementsAre("action", "late b"));
    EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("action broke")));
    // With the failing function gone the next frame is complete again; the error has not unhooked
    // the host's update.
    Run("calls = {} LuaManager.update:Remove(failing)");
    Frame();
    EXPECT_THAT(Calls(Lua()), ElementsAre("action", "b", "late b"));
}

TEST_F(LuaHostTest, PrintWritesNothingButAFailingToStringRaises) {
    lines.clear();
    // `select` itself gives one value, the number of results from print, hence the size 1 here and
    // the value 0 in the next check.
    EXPECT_EQ(Lua().Run("return select('#', print('text', nil, 3))", "test").size(), 1u);
    EXPECT_EQ(Eval<int>("select('#', print('text', nil, 3))"), 0);
    EXPECT_THAT(lines, IsEmpty());
    // print looks up the global `tostring` at each call, so clearing it makes even a number fail.
    // It is put back before the assert, because later code in the same state depends on it.
    Run(R"lua(
        local bad = setmetatable({}, {__tostring = function() error("no text for you") end})
        local ok, message = pcall(print, "a", bad)
        assert(not ok and message:find("no text for you"), message)
        local saved = tostring
        tostring = nil
        ok, message = pcall(print, 1)
        tostring = saved
        assert(not ok and message:find("can not get tostring in print:"), message)
    )lua");
}

TEST_F(LuaHostTest, PrintTakesLongAndOddLengthsWhereverTheBufferFills) {
    // The joined text passes the buffer's first size at every length around it, at a tab as
    // well as inside an argument.
    Run(R"lua(
        for _, n in ipairs({1, 1022, 1023, 1024, 1025, 2047, 3000, 4095, 5000, 70001}) do
            local long = string.rep("a", n)
            assert(select('#', print("x", long, "y")) == 0)
            assert(select('#', print(long, "b")) == 0)
            assert(select('#', print(long, long, 1.5, nil, long)) == 0)
            local named = setmetatable({}, {__tostring = function() return long end})
            assert(select('#', print(named, "z", named)) == 0)
        end
        local saved = tostring
        tostring = function(v) return 12 end
        assert(select('#', print(string.rep("b", 1024), 2)) == 0)
        tostring = function(v) return {} end
        local ok, message = pcall(print, "a")
        tostring = saved
        assert(not ok and message:find("must return a string"), message)
    )lua");
}

TEST_F(LuaHostTest, NativeModulesOpenOnFirstRequire) {
    // package.loaded stays empty for `pb` until the first require, which stores the module there;
    // the second require returns that same table.
    Run(R"lua(
        assert(package.loaded["pb"] == nil)
        local pb = require("pb")
        assert(type(pb) == "table" and package.loaded["pb"] == pb)
        assert(require("pb") == pb)
        assert(require("rapidjson") and require("sqlite3"))
    )lua");
}

TEST_F(LuaHostTest, HostHelpersReadTextAssetsInPlaceAndSampleMarkersDoNothing) {
    // The length is given explicitly because the text holds a zero byte, at which a plain literal
    // would end: 5 + 1 + 4 = 10 bytes.
    Ref<TextAsset> asset = Script(std::string("bytes\0kept", 10));
    Lua().SetGlobal("asset", asset);
    Lua().SetGlobal("host", Ref<Object>(LuaManager::instance()));
    // nil yields no result at all, not even a nil, while an object of another type raises an
    // error. The sample markers return nothing either.
    Run(R"lua(
        local s = vantor.textasset_tostring(asset)
        assert(#s == 10 and s:sub(1, 5) == "bytes", s)
        assert(select('#', vantor.textasset_tostring(nil)) == 0)
        local ok, message = pcall(vantor.textasset_tostring, host)
        assert(not ok and message:find("TextAsset expected"), message)
        assert(select('#', vantor.begin_sample("frame")) == 0)
        assert(select('#', vantor.end_sample()) == 0)
    )lua");
    Object::DestroyImmediate(asset.Get());
    // A destroyed asset is treated like nil: no result and no error, although the Lua global still
    // refers to it.
    Run("assert(select('#', vantor.textasset_tostring(asset)) == 0)");

    // Long texts, whose length passes every buffer's first size.
    std::string longText(70001, 'z');
    Lua().SetGlobal("long", Script(longText));
    Run(R"lua(
        assert(vantor.textasset_tostring(long) == string.rep("z", 70001))
        assert(select('#', vantor.begin_sample(string.rep("s", 5000))) == 0)
    )lua");
}

// Loaders are asked in turn until one answers. A native loader gives source bytes, or nullopt to
// pass. One from AddLoader gives source text, optionally with a path, and one from AddLuaLoader
// gives a ready function, or a string that explains its failure.
TEST_F(LuaHostTest, ScriptLoadersAnswerBytesOrChunksInTheOrderAdded) {
    std::vector<std::string> asked;
    LuaManager::AddLoader([&](std::string& name) -> std::optional<Bytes> {
        asked.push_back(name);
        if (name != "native") {
            return std::nullopt;
        }
        std::string source = "return 'from native'";
        return Bytes{{source.begin(), source.end()}};
    });
    // `long` is answered by the loader added last, so the others have to pass on it first. For
    // `broken` a loader does answer, but the source does not compile, and require raises an error
    // that names the module.
    Run(R"lua(
        LuaManager.AddLoader(function(name)
            if name == "bytes" then return "return 'from bytes'", "lua/bytes.lua" end
            if name == "broken" then return "return (" end
        end)
        LuaManager.AddLuaLoader(function(name)
            if name == "chunk" then return function() return "from chunk" end end
            if name == "failing" then return "could not read it" end
        end)
        LuaManager.AddLoader(function(name)
            if name == "long" then return "return '" .. string.rep("y", 70001) .. "'" end
        end)
        assert(require("long") == string.rep("y", 70001))
        assert(require("native") == "from native")
        assert(require("bytes") == "from bytes")
        assert(require("chunk") == "from chunk")
        local ok, message = pcall(require, "broken")
        assert(not ok and message:find("broken"), message)
        ok, message = pcall(require, "failing")
        assert(not ok and message:find("could not read it"), message)
        assert(not pcall(require, "nowhere"))
    )lua");
    // The native loader was added first, so it was asked for `chunk` too, although a later loader
    // supplied it.
    EXPECT_THAT(asked, testing::Contains("chunk"));
}

// The state cannot be closed while one of its functions is on the call stack, so Deinitialize only
// marks the end here and the closing follows once the action has returned. By the end of the Frame
// both the state and the host are gone, and the log shows a single disposal.
TEST_F(LuaHostTest, DeinitializeFromAScriptClosesOnceTheCallHasReturned) {
    Run(R"lua(
        LuaManager.update:Add(function()
            LuaManager.Deinitialize()
            after = LuaManager.LuaEnv  -- still running: the state closes after this call
        end)
    )lua");
    auto behaviour =
        Spawn(Script("function Update() end function OnDestroy() destroyed = true end"));
    Frame();
    EXPECT_EQ(LuaManager::LuaEnv(), nullptr);
    EXPECT_EQ(LuaManager::instance(), nullptr);
    EXPECT_EQ(CountLines("[LuaManager] LuaEnv disposed"), 1u);
    // A behaviour destroyed after the shutdown calls nothing and releases nothing.
    Object::DestroyImmediate(behaviour.Get());
    EXPECT_TRUE(behaviour->bindTable.IsNil());
    Frame();
    LuaManager::Deinitialize(); // Harmless when nothing runs.

    // A shutdown that began inside a script does not prevent a new start: a fresh state opens and
    // the host lives through the next frame.
    LuaManager::Initialize();
    ASSERT_NE(LuaManager::LuaEnv(), nullptr);
    Frame();
    EXPECT_NE(LuaManager::instance(), nullptr);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(LuaHostTest, TheCollectorStepsBetweenFramesNotInThem) {
    LuaState& lua = *LuaManager::LuaEnv();
    // Stopped, the collector runs only the host's own steps.
    Run("collectgarbage('stop') for i = 1, 10000 do local t = {i} end");
    size_t garbage = lua.MemoryUsed();
    for (int i = 0; i < 5; ++i) {
        Frame();
    }
    // Memory may grow during the frames but must not shrink, since shrinking would mean that a
    // step ran inside one.
    EXPECT_GE(lua.MemoryUsed(), garbage);
    // The deadline is real time from steady_clock, not the fixture's manual clock. Ten seconds
    // give the collector room to free some of the garbage.
    Engine::Idle(std::chrono::steady_clock::now() + std::chrono::seconds(10));
    EXPECT_LT(lua.MemoryUsed(), garbage);
    EXPECT_THAT(errors, IsEmpty());
}

} // namespace
} // namespace Vantor::LuaHostTests
