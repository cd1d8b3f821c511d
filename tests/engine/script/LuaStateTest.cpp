/*
 * Checks how LuaState runs, loads, calls and closes Lua, using the ScriptTest fixture, which opens
 * a state with the sample types and the Lua helpers before each test. Control crosses the border
 * both ways: native code runs chunks and calls script functions, while scripts call members of an
 * Animal that may run native callbacks or even close the state. Results come back as ScriptValue
 * or LuaTable, and the closing tests check what such values read once their state has gone. Tests
 * that work on the raw Lua stack pop what they leave there.
 */
#include <gmock/gmock.h>
#include <lua.hpp>

#include "ScriptSamples.h"

namespace Vantor::ScriptSamples {
namespace {

using testing::HasSubstr;

TEST_F(ScriptTest, RunReturnsResultsAndNamesTheChunkInErrors) {
    auto results = state.Run("return 1, 'two', nil, {}", "numbers.lua");
    // The nil in the middle keeps its place, so four results come back and the table is still at
    // index 3.
    ASSERT_EQ(results.size(), 4u);
    EXPECT_EQ(ScriptCast<int>(results[0]), 1);
    EXPECT_EQ(ScriptCast<std::string>(results[1]), "two");
    EXPECT_TRUE(results[2].IsNil());
    EXPECT_EQ(results[3].Type(), ScriptType::Table);

    try {
        state.Run("\nerror('broken')", "broken.lua");
        ADD_FAILURE();
    } catch (const ScriptError& error) {
        EXPECT_EQ(error.Message(), "broken.lua:2: broken");
        EXPECT_THAT(error.Trace(), HasSubstr("stack traceback"));
    }
    // A chunk that does not parse raises the same exception type as one that fails while running.
    EXPECT_THROW(state.Run("this is not lua", "syntax.lua"), ScriptError);
}

TEST_F(ScriptTest, ChunksMayHoldNulAndComeAsBytes) {
    // The explicit length keeps the NUL and what follows it: 7 bytes for "return ", one for #, and
    // 5 for the quoted a, NUL, b make 13. Built from the literal alone, the string would end at
    // the NUL and leave an unfinished chunk.
    std::string source("return #'a\0b'", 13);
    EXPECT_EQ(ScriptCast<int>(state.Run(source, "nul").at(0)), 3);
    // The vector has no terminating zero, so the end of the source can come only from the size of
    // the span.
    std::vector<uint8_t> bytes = {'r', 'e', 't', 'u', 'r', 'n', ' ', '4', '2'};
    EXPECT_EQ(ScriptCast<int>(state.Run(std::span<const uint8_t>(bytes), "bytes").at(0)), 42);
}

TEST_F(ScriptTest, AChunkRunsInTheEnvironmentItIsGiven) {
    LuaTable environment = state.NewTable();
    environment.Set("answer", 42);
    // `seen` is assigned without `local`, so it is a write to the chunk's environment. It must
    // appear in that table and not among the globals.
    auto results = state.Run("seen = answer; return answer", "env", environment);
    EXPECT_EQ(ScriptCast<int>(results.at(0)), 42);
    EXPECT_EQ(environment.Get<int>("seen"), 42);
    EXPECT_TRUE(state.GetGlobal("seen").IsNil());
}

TEST_F(ScriptTest, ACompiledChunkLoadsFreshClosuresWithTheirOwnEnvironments) {
    // `count` lives in the environment and not in the chunk, so the number returned tells which
    // table a run used and how often that table was used before.
    CompiledChunk chunk = state.Compile("count = (count or 0) + 1; return count", "counter");
    LuaTable first = state.NewTable();
    LuaTable second = state.NewTable();
    EXPECT_EQ(ScriptCast<int>(state.Run(chunk, first).at(0)), 1);
    EXPECT_EQ(ScriptCast<int>(state.Run(chunk, first).at(0)), 2);
    EXPECT_EQ(ScriptCast<int>(state.Run(chunk, second).at(0)), 1);
    // Load only makes the function. `second` still holds count 1 at this point, and the call below
    // raises it to 2; had Load run the chunk as well, the call would return 3.
    ScriptValue closure = state.Load(chunk, second);
    EXPECT_EQ(CallScript<int>(closure), 2);
    EXPECT_THROW(state.Compile("end end", "bad"), ScriptError);
}

// Runs of one compiled chunk share its code: what each run defined keeps its own environment
// after later runs, after a run nested inside it, and after a run that failed.
TEST_F(ScriptTest, RunsOfACompiledChunkKeepTheirOwnEnvironments) {
    // `Get` reads `name` when it is called, not when it is defined, so its answer shows which
    // environment the function is bound to. The nested run happens before `Get` is defined, which
    // checks that the outer run has its own environment back by then.
    CompiledChunk chunk = state.Compile(R"lua(
        name = label
        if nested then nested() end
        function Get() return name end
        after = label
        if fail then error("failed on purpose") end
    )lua",
                                        "shared");
    // Tables made here have no `nested` entry, so the chunk skips that call unless a test adds
    // one.
    auto environment = [&](const char* label, bool fail = false) {
        LuaTable table = state.NewTable();
        table.Set("label", std::string(label));
        table.Set("fail", fail);
        return table;
    };
    LuaTable outer = environment("outer");
    LuaTable inner = environment("inner");
    // Holds plain pointers to locals of this test, and Lua gets it as light userdata, which it
    // neither owns nor frees. The function built below must therefore not be called after the test
    // body ends.
    struct Nested {
        LuaState* state;
        CompiledChunk* chunk;
        LuaTable* environment;
    } nested{&state, &chunk, &inner};
    lua_State* L = state.Raw();
    lua_pushlightuserdata(L, &nested);
    // A lambda passed as a lua_CFunction cannot capture, so the pointer travels as upvalue 1. The
    // call takes the light userdata off the stack and leaves the closure in its place.
    lua_pushcclosure(
        L,
        [](lua_State* L) {
            auto* run = static_cast<Nested*>(lua_touserdata(L, lua_upvalueindex(1)));
            run->state->Run(*run->chunk, *run->environment);
            return 0;
        },
        1);
    // The closure is still on the stack after Read, so it is popped to leave the stack as it was.
    outer.Set("nested", LuaState::Read<ScriptValue>(L, -1));
    lua_pop(L, 1);

    // Runs the chunk for `outer`, and through `nested` for `inner`, before `outer` has defined its
    // `Get`.
    state.Run(chunk, outer);
    LuaTable failing = environment("failing", true);
    // The chunk fails on its last statement, after `Get` and `after` are set, so the failed
    // environment can be checked like the others.
    EXPECT_THROW(state.Run(chunk, failing), ScriptError);
    LuaTable last = environment("last");
    state.Run(chunk, last);
    // The run in the globals comes last, so a `Get` that followed the latest environment would
    // return nil in the loop below instead of its label.
    state.Run(chunk);

    for (auto [table, label] : {std::pair{outer, "outer"}, std::pair{inner, "inner"},
                                std::pair{failing, "failing"}, std::pair{last, "last"}}) {
        SCOPED_TRACE(label);
        EXPECT_EQ(table.Get<std::string>("after"), label);
        EXPECT_EQ(CallScript<std::string>(table.Get("Get")), label);
    }
    // Without an environment the chunk runs in the globals, where `label` is unset.
    EXPECT_FALSE(state.GetGlobal("Get").IsNil());
    EXPECT_TRUE(state.GetGlobal("after").IsNil());
}

TEST_F(ScriptTest, GlobalsAndTablesFromNativeCode) {
    state.SetGlobal("speed", 2.5);
    state.SetGlobal("title", "Vantor");
    // Neither `game` nor `ui` exists yet, so the path creates them. The next call must reuse them:
    // new tables would lose `theme`.
    state.SetGlobalPath("game.ui.theme", std::string("dark"));
    state.SetGlobalPath("game.ui.size", 3);
    Lua(R"lua(
        expect_eq(speed, 2.5)
        expect_eq(title, "Vantor")
        expect_eq(game.ui.theme, "dark")
        expect_eq(game.ui.size, 3)
    )lua");
    state.SetGlobal("notTable", 1);
    // A number in the middle of a path is an error; it is not replaced by a table.
    EXPECT_THROW(state.SetGlobalPath("notTable.x", 1), InvalidOperationError);

    LuaTable table = state.NewTable();
    table.Set("name", "box");
    table.Set(1, 10);
    table.Set(2, 20);
    LuaTable inner = state.NewTable();
    table.Set("inner", inner);
    EXPECT_EQ(table.Get<std::string>("name"), "box");
    // Length covers the sequence 1, 2 and not the keys `name` and `inner`, while ForEach below
    // visits all four.
    EXPECT_EQ(table.Length(), 2u);
    EXPECT_TRUE(table.Has("inner"));
    EXPECT_TRUE(table.GetTable("inner"));
    // Asking for a table where a string is stored gives an empty LuaTable, whereas Get<int> on the
    // same key throws. A missing key can be read without an exception through std::optional.
    EXPECT_FALSE(table.GetTable("name"));
    EXPECT_FALSE(table.Has("missing"));
    EXPECT_EQ(table.Get<std::optional<int>>("missing"), std::nullopt);
    EXPECT_THROW(table.Get<int>("name"), ScriptError);
    int keys = 0;
    table.ForEach([&](const ScriptValue&, const ScriptValue&) { ++keys; });
    EXPECT_EQ(keys, 4);

    state.SetGlobal("box", table);
    Lua(R"lua(expect_eq(box[2], 20))lua");
    LuaTable globals = state.Globals();
    EXPECT_EQ(globals.Get<double>("speed"), 2.5);
}

TEST_F(ScriptTest, NativeCodeCallsLuaFunctionsWithResults) {
    Lua("function add(a, b) return a + b end; function greet(n) return 'hi ' .. n end");
    EXPECT_EQ(CallScript<int>(state.GetGlobal("add"), 2, 3), 5);
    EXPECT_EQ(CallScript<std::string>(state.GetGlobal("greet"), "ann"), "hi ann");
    EXPECT_THROW(CallScript(state.GetGlobal("missing")), ScriptError);
    auto callback = ScriptCast<Callback<int(int, int)>>(state.GetGlobal("add"));
    EXPECT_EQ(callback(4, 5), 9);
    Ref<Animal> animal = MakeRef<Animal>();
    ScriptValue value = ToScriptValue(state, animal);
    EXPECT_EQ(value.Type(), ScriptType::Object);
    // The same pointer comes back, so the script value refers to the object itself and not to a
    // copy.
    EXPECT_EQ(ScriptCast<Animal*>(value), animal.Get());
}

// Opens a native module: lua_setfield takes the string off the stack, and the return value 1 hands
// the table left on top to `require`.
int OpenGreeting(lua_State* L) {
    lua_newtable(L);
    lua_pushstring(L, "hello");
    lua_setfield(L, -2, "word");
    return 1;
}

// Throws a C++ exception through the module opener; the test expects its text in an error that
// Lua's pcall can catch.
int OpenFailing(lua_State*) {
    throw InvalidOperationError("the module is broken");
}

TEST_F(ScriptTest, RequireFindsNativeModulesThenTheLoadersInOrder) {
    state.AddModule("greeting", &OpenGreeting);
    state.AddModule("failing", &OpenFailing);
    // Both loaders below write to this local by reference, so no `require` may reach them after
    // the test body ends.
    std::vector<std::string> asked;
    state.AddModuleLoader([&](std::string& name) -> std::optional<Bytes> {
        asked.push_back("bytes " + name);
        if (name != "util") {
            return std::nullopt;
        }
        // The loader may rewrite the name it was given. The chunk still receives the name that was
        // asked for as `...`, which is why the script expects "util" and not the path.
        name = "scripts/util.lua";
        std::string source = "return { twice = function(x) return 2 * x end, name = ... }";
        return Bytes{{source.begin(), source.end()}};
    });
    // The returned number tells what is on the stack: 0 means a loaded function, 1 an error
    // message, and -1 that this loader does not know the module and the search goes on.
    state.AddRawModuleLoader([&](lua_State* L, const std::string& name) {
        asked.push_back("raw " + name);
        if (name == "raw") {
            luaL_loadstring(L, "return 'from raw'");
            return 0;
        }
        if (name == "bad") {
            lua_pushstring(L, "no such thing");
            return 1;
        }
        return -1;
    });
    Lua(R"lua(
        expect_eq(require("greeting").word, "hello")
        expect_eq(require("util").twice(4), 8)
        expect_eq(require("util").name, "util")
        expect_eq(require("raw"), "from raw")
        expect_error("error loading module 'bad':", function() require("bad") end)
        expect_error("the module is broken", function() require("failing") end)
        expect_error("module 'nowhere' not found", function() require("nowhere") end)
    )lua");
    EXPECT_THAT(asked, testing::Contains("bytes util"));
    EXPECT_THAT(asked, testing::Contains("raw raw"));

    // This loader answers to whatever name it gets, so it is added after the check for 'nowhere',
    // which needs a name that no loader takes. The error quotes the name it writes here.
    state.AddModuleLoader([](std::string& name) -> std::optional<Bytes> {
        std::string source = "return (";
        name = "broken.lua";
        return Bytes{{source.begin(), source.end()}};
    });
    Lua(R"lua(expect_error("from 'broken.lua'", function() require("broken") end))lua");
}

TEST_F(ScriptTest, LoadChunkParsesTextInPlaceAndRefusesBinaryChunks) {
    lua_State* L = state.Raw();
    std::string source = "return 6 * 7";
    auto bytes = std::span(reinterpret_cast<const uint8_t*>(source.data()), source.size());
    // LoadChunk returns a Lua status and leaves one value on the stack, the function or the error
    // message. The pops in this test keep the stack level on both paths.
    ASSERT_EQ(LuaState::LoadChunk(L, bytes, "answer"), LUA_OK);
    lua_call(L, 0, 1);
    EXPECT_EQ(lua_tointeger(L, -1), 42);
    lua_pop(L, 1);

    std::string broken = "return (";
    EXPECT_EQ(
        LuaState::LoadChunk(
            L, std::span(reinterpret_cast<const uint8_t*>(broken.data()), broken.size()), "broken"),
        LUA_ERRSYNTAX);
    EXPECT_THAT(lua_tostring(L, -1), testing::HasSubstr("broken:1:"));
    lua_pop(L, 1);

    // Escape followed by "Lua" is the signature that opens a precompiled chunk.
    std::string binary = "\x1bLua";
    EXPECT_NE(
        LuaState::LoadChunk(
            L, std::span(reinterpret_cast<const uint8_t*>(binary.data()), binary.size()), "binary"),
        LUA_OK);
    lua_pop(L, 1);
}

TEST_F(ScriptTest, ClosingMakesFunctionsInertAndReleasesObjects) {
    Ref<Animal> animal = MakeRef<Animal>();
    state.SetGlobal("a", animal);
    Lua(R"lua(
        a.onHit = function() a.legs = 100 end    -- a cycle through Lua
        a.combine = function(x, y) return x + y end
        a.onShout:Add(function() end)
        held = Dog("held only by lua")
        held.onHit = function() return held end
    )lua");
    // A Handle does not keep the object alive, and the temporary Ref ends with this statement, so
    // from here `held` lives only through Lua.
    Handle<Animal> held = ScriptCast<Ref<Animal>>(state.GetGlobal("held"));
    ScriptValue table = state.Run("return {}", "t").at(0);
    ASSERT_TRUE(held);
    state.Close();
    EXPECT_FALSE(state.IsOpen());
    EXPECT_FALSE(held); // Lua's last hold went with the state.
    // The count of 1 is this test's own Ref: the global `a` has let go, and the cycle through
    // `onHit` did not keep a hold.
    EXPECT_EQ(animal->RefCount(), 1);
    // The callback still carries its script function, yet tests false, because that function can
    // no longer run.
    EXPECT_TRUE(static_cast<bool>(animal->onHit.GetScriptFunction()));
    EXPECT_FALSE(animal->onHit); // Inert, and calling it does nothing.
    animal->onHit(1);
    animal->onShout("nobody hears");
    EXPECT_EQ(animal->combine(2, 3), 0); // A default result.
    // The script handler would have set 100, so 4 proves that the call above did not run it.
    EXPECT_EQ(animal->legs, 4);
    EXPECT_TRUE(table.IsNil());
    EXPECT_THROW(CallScript(table), ScriptError);
    animal->onHit = nullptr; // Releasing after the close touches nothing.
    animal->combine = nullptr;
    animal->onShout.Clear();

    state.Create(); // A closed state can be opened again.
    // The Lua helpers went with the old state, so this uses plain `assert`. The sample types are
    // bound again by Create without another registration.
    Lua("assert(Dog('again').Name == 'again')");
}

TEST_F(ScriptTest, CloseFromInsideAScriptWaitsForTheOutermostCall) {
    Ref<Animal> animal = MakeRef<Animal>();
    bool pendingInside = false;
    // Called from Lua through `Animal::Hit`, so the state is still running a script when Close is
    // asked for. It can only be marked as pending, and it stays open until Run has finished.
    animal->onHit = [&](int) {
        state.Close();
        pendingInside = state.IsClosePending() && state.IsOpen();
    };
    state.SetGlobal("a", animal);
    auto results = state.Run(R"lua(
        a:Hit(1)
        after = "still running"
        return after
    )lua",
                             "closing");
    EXPECT_TRUE(pendingInside);
    EXPECT_FALSE(state.IsOpen());
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].IsNil()); // Made before the close; inert after it.
    animal->onHit = nullptr;
}

TEST_F(ScriptTest, ACloseRequestedFromANativeCallIntoLuaWaitsToo) {
    Lua("function stop() close_it(); return 'finished' end");
    Ref<Animal> animal = MakeRef<Animal>();
    animal->onHit = [&](int) { state.Close(); };
    state.SetGlobal("a", animal);
    Lua("function close_it() a:Hit(0) end");
    // Here the outermost call is CallScript and not Run. The result is converted to a std::string
    // before the state closes, so the text survives, unlike the ScriptValue in the test above.
    EXPECT_EQ(CallScript<std::string>(state.GetGlobal("stop")), "finished");
    EXPECT_FALSE(state.IsOpen());
    animal->onHit = nullptr;
}

TEST_F(ScriptTest, TickCollectsGarbageStepByStep) {
    for (int round = 0; round < 2; ++round) {
        // The second round comes after many quiet frames: new garbage is still found.
        Lua("for i = 1, 10000 do local t = {i} end");
        // Measured after the loop has dropped its tables, so a lower figure later can come only
        // from collection during the ticks.
        size_t before = state.MemoryUsed();
        for (int i = 0; i < 200; ++i) {
            state.Tick();
        }
        EXPECT_LT(state.MemoryUsed(), before) << round;
    }
}

} // namespace
} // namespace Vantor::ScriptSamples
