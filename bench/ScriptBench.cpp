// The binding's call path against a hand-written C binding of the same class, in one state and
// one run: a method call, a property read and a property write.
//
// A class with fields needs an __index function, hand-written or not: Lua hands a table __index
// the key alone, so nothing else can find a property's object. The "MethodsOnly" pair compares
// the case without fields, where both bindings make __index the methods table itself.

#include <benchmark/benchmark.h>
#include <lua.hpp>

#include "engine/reflect/Registry.h"
#include "engine/script/LuaState.h"

namespace Vantor {
namespace {

class Counter : public Object {
public:
    int value = 0;
    int Add(int amount) { return value += amount; }
    static void Describe(TypeBuilder<Counter>& type) {
        type.Field("value", &Counter::value, Script).Method("Add", &Counter::Add, Script);
    }
};

/// The same method on a class without fields: its objects' __index is the methods table itself.
class Tally : public Object {
public:
    int value = 0;
    int Add(int amount) { return value += amount; }
    static void Describe(TypeBuilder<Tally>& type) { type.Method("Add", &Tally::Add, Script); }
};

// --- The hand-written binding: what a careful C binding of Counter looks like ------------------

constexpr char kWithProperties[] = "HandCounter";
constexpr char kMethodsOnly[] = "HandCounterMethods";

template <const char* Name>
Counter* CheckCounter(lua_State* L) {
    return *static_cast<Counter**>(luaL_checkudata(L, 1, Name));
}

template <const char* Name>
int HandAdd(lua_State* L) {
    Counter* counter = CheckCounter<Name>(L);
    lua_Integer amount = luaL_checkinteger(L, 2);
    lua_pushinteger(L, counter->Add(static_cast<int>(amount)));
    return 1;
}

/// Methods from the table in upvalue 1, then the one property.
int HandIndex(lua_State* L) {
    lua_pushvalue(L, 2);
    if (lua_rawget(L, lua_upvalueindex(1)) != LUA_TNIL) {
        return 1;
    }
    Counter* counter = CheckCounter<kWithProperties>(L);
    const char* key = luaL_checkstring(L, 2);
    if (std::strcmp(key, "value") == 0) {
        lua_pushinteger(L, counter->value);
        return 1;
    }
    return 0;
}

int HandNewIndex(lua_State* L) {
    Counter* counter = CheckCounter<kWithProperties>(L);
    const char* key = luaL_checkstring(L, 2);
    if (std::strcmp(key, "value") != 0) {
        return luaL_error(L, "no field %s", key);
    }
    counter->value = static_cast<int>(luaL_checkinteger(L, 3));
    return 0;
}

/// Pushes a userdata for `counter` with a hand-written metatable. `methodsOnly` makes __index
/// the methods table itself: the fastest a method lookup can be, for a class without properties.
void PushHandCounter(lua_State* L, Counter* counter, bool methodsOnly) {
    *static_cast<Counter**>(lua_newuserdatauv(L, sizeof(Counter*), 0)) = counter;
    if (methodsOnly) {
        if (luaL_newmetatable(L, kMethodsOnly)) {
            lua_newtable(L);
            lua_pushcfunction(L, &HandAdd<kMethodsOnly>);
            lua_setfield(L, -2, "Add");
            lua_setfield(L, -2, "__index");
        }
    } else if (luaL_newmetatable(L, kWithProperties)) {
        lua_newtable(L);
        lua_pushcfunction(L, &HandAdd<kWithProperties>);
        lua_setfield(L, -2, "Add");
        lua_pushcclosure(L, &HandIndex, 1);
        lua_setfield(L, -2, "__index");
        lua_pushcfunction(L, &HandNewIndex);
        lua_setfield(L, -2, "__newindex");
    }
    lua_setmetatable(L, -2);
}

/// A state with Counter bound both ways and a loop of `body` compiled for each.
class Fixture {
public:
    Fixture() {
        Registry::Instance().Register<Counter>();
        Registry::Instance().Register<Tally>();
        state.Create();
        counter = MakeRef<Counter>();
        state.SetGlobal("bound", counter);
        state.SetGlobal("tally", MakeRef<Tally>());
    }

    /// A Lua function that runs `body` with `c` as the counter, `n` times.
    int Loop(const char* body, bool hand, bool methodsOnly = false) {
        return Loop(body, hand, methodsOnly, methodsOnly ? "tally" : "bound");
    }
    int Loop(const char* body, bool hand, bool methodsOnly, const char* global) {
        lua_State* L = state.Raw();
        std::string source =
            std::string("local c = ...; return function(n) for i = 1, n do ") + body + " end end";
        luaL_loadstring(L, source.c_str());
        if (hand) {
            PushHandCounter(L, counter.Get(), methodsOnly);
        } else {
            lua_getglobal(L, global);
        }
        lua_call(L, 1, 1);
        return luaL_ref(L, LUA_REGISTRYINDEX);
    }

    void Run(benchmark::State& run, int loop) {
        lua_State* L = state.Raw();
        constexpr int kCalls = 1000;
        for (auto _ : run) {
            lua_rawgeti(L, LUA_REGISTRYINDEX, loop);
            lua_pushinteger(L, kCalls);
            if (lua_pcall(L, 1, 0, 0) != LUA_OK) {
                run.SkipWithError(lua_tostring(L, -1));
                lua_pop(L, 1);
                return;
            }
        }
        run.SetItemsProcessed(run.iterations() * kCalls);
    }

    LuaState state;
    Ref<Counter> counter;
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

void MethodCallBinding(benchmark::State& run) {
    static int loop = Shared().Loop("c:Add(1)", false);
    Shared().Run(run, loop);
}
void MethodCallHandWritten(benchmark::State& run) {
    static int loop = Shared().Loop("c:Add(1)", true);
    Shared().Run(run, loop);
}
void MethodCallHandWrittenMethodsOnly(benchmark::State& run) {
    static int loop = Shared().Loop("c:Add(1)", true, true);
    Shared().Run(run, loop);
}
void MethodCallBindingMethodsOnly(benchmark::State& run) {
    static int loop = Shared().Loop("c:Add(1)", false, true);
    Shared().Run(run, loop);
}
void PropertyGetBinding(benchmark::State& run) {
    static int loop = Shared().Loop("local v = c.value", false);
    Shared().Run(run, loop);
}
void PropertyGetHandWritten(benchmark::State& run) {
    static int loop = Shared().Loop("local v = c.value", true);
    Shared().Run(run, loop);
}
void PropertySetBinding(benchmark::State& run) {
    static int loop = Shared().Loop("c.value = i", false);
    Shared().Run(run, loop);
}
void PropertySetHandWritten(benchmark::State& run) {
    static int loop = Shared().Loop("c.value = i", true);
    Shared().Run(run, loop);
}

BENCHMARK(MethodCallBinding);
BENCHMARK(MethodCallHandWritten);
BENCHMARK(MethodCallHandWrittenMethodsOnly);
BENCHMARK(MethodCallBindingMethodsOnly);
BENCHMARK(PropertyGetBinding);
BENCHMARK(PropertyGetHandWritten);
BENCHMARK(PropertySetBinding);
BENCHMARK(PropertySetHandWritten);

} // namespace
} // namespace Vantor
