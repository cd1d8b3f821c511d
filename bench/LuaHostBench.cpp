// A frame of 10,000 script behaviours that each move their transform through the binding,
// against a bare loop of protected Lua calls that do the same through a hand-written C function,
// whose functions are closures of one chunk as the behaviours' are. The goal: at most 1.3 times.
// The ratio counter of BM_LuaBehaviourFrameRatio is the figure; both sides run in each
// iteration.

#include <benchmark/benchmark.h>
#include <lua.hpp>

#include <chrono>
#include <vector>

#include "content/lua/ContentLuaTypes.h"
#include "content/lua/LuaBehaviour.h"
#include "content/lua/LuaManager.h"
#include "engine/asset/TextAsset.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vantor {
namespace {

constexpr int kBehaviours = 10000;

/// What each behaviour runs: one step along x per frame, through the binding.
constexpr char kMover[] = R"lua(
    local transform = self.transform
    local translate = transform.Translate
    local step = Vector3(0.001, 0, 0)
    function Update() translate(transform, step) end
)lua";

constexpr char kHandTransform[] = "HandTransform";

/// The hand-written binding of the same move, as a careful C binding checks its arguments.
int HandTranslate(lua_State* L) {
    auto* transform = *static_cast<Transform**>(luaL_checkudata(L, 1, kHandTransform));
    transform->Translate(Vector3(static_cast<float>(luaL_checknumber(L, 2)),
                                 static_cast<float>(luaL_checknumber(L, 3)),
                                 static_cast<float>(luaL_checknumber(L, 4))));
    return 0;
}

void PushHandTransform(lua_State* L, Transform* transform) {
    *static_cast<Transform**>(lua_newuserdatauv(L, sizeof(Transform*), 0)) = transform;
    luaL_newmetatable(L, kHandTransform);
    lua_setmetatable(L, -2);
}

class Fixture {
public:
    explicit Fixture(int count = kBehaviours) {
        Log::SetOutput([](LogType, std::string_view) {});
        RegisterContentLuaTypes();
        Clock::Set(&clock);
        Time::Reset();
        LuaManager::Initialize();
        Ref<TextAsset> script = MakeRef<TextAsset>(std::string(kMover));
        script->name = "mover";
        for (int i = 0; i < count; ++i) {
            Ref<GameObject> object = GameObject::Create("mover");
            object->SetActive(false);
            auto* behaviour = object->AddComponent<LuaBehaviour>();
            behaviour->bindScript = script;
            object->SetActive(true);
            movers.push_back(object);
        }
        Frame(); // Started and flushed into the update list.

        // The bare loop: one Lua function per object, calling the C function with its transform.
        // The functions are closures of one compiled chunk, as the behaviours' are.
        lua_State* L = LuaManager::LuaEnv()->Raw();
        lua_pushcfunction(L, &HandTranslate);
        lua_setglobal(L, "hand_translate");
        luaL_loadstring(L, "local move, transform = hand_translate, ... "
                           "return function() move(transform, 0.001, 0, 0) end");
        for (int i = 0; i < count; ++i) {
            lua_pushvalue(L, -1);
            PushHandTransform(L, movers[static_cast<size_t>(i)]->transform());
            lua_call(L, 1, 1);
            handCalls.push_back(luaL_ref(L, LUA_REGISTRYINDEX));
        }
        lua_pop(L, 1);
    }

    /// Everything goes, so that the benchmarks after these don't run 10,000 behaviours a frame.
    ~Fixture() {
        movers.clear();
        LuaManager::Deinitialize();
        Engine::Shutdown();
        Clock::Set(nullptr);
        Log::SetOutput(nullptr);
    }

    /// A frame and the player's round of work between frames.
    [[gnu::noinline]] void Frame() {
        clock.Advance(1.0 / 60);
        Engine::Step();
        Engine::Idle(std::chrono::steady_clock::now());
    }

    /// The bare loop: each function called in protected mode, as the host calls a behaviour.
    [[gnu::noinline]] void HandLoop() {
        lua_State* L = LuaManager::LuaEnv()->Raw();
        for (int ref : handCalls) {
            lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
            if (lua_pcall(L, 0, 0, 0) != LUA_OK) {
                lua_pop(L, 1);
            }
        }
    }

    ManualClock clock;
    std::vector<Ref<GameObject>> movers;
    std::vector<int> handCalls;
};

double Seconds(auto&& run) {
    auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_LuaBehaviourFrame(benchmark::State& state) {
    Fixture fixture;
    for (auto _ : state) {
        fixture.Frame();
    }
    state.SetItemsProcessed(state.iterations() * kBehaviours);
}
BENCHMARK(BM_LuaBehaviourFrame)->Unit(benchmark::kMillisecond);

void BM_LuaHandWrittenLoop(benchmark::State& state) {
    Fixture fixture;
    for (auto _ : state) {
        fixture.HandLoop();
    }
    state.SetItemsProcessed(state.iterations() * kBehaviours);
}
BENCHMARK(BM_LuaHandWrittenLoop)->Unit(benchmark::kMillisecond);

/// Both in each iteration, so that the ratio compares like with like in one run.
void BM_LuaBehaviourFrameRatio(benchmark::State& state) {
    Fixture fixture;
    double frame = 0.0;
    double hand = 0.0;
    for (auto _ : state) {
        frame += Seconds([&] { fixture.Frame(); });
        hand += Seconds([&] { fixture.HandLoop(); });
    }
    auto iterations = static_cast<double>(state.iterations());
    state.counters["frame_ms"] = frame * 1000 / iterations;
    state.counters["hand_ms"] = hand * 1000 / iterations;
    state.counters["ratio"] = frame / hand;
}
BENCHMARK(BM_LuaBehaviourFrameRatio)->Unit(benchmark::kMillisecond)->Iterations(200);

/// Seconds to give `count` scene objects a behaviour that joins the update list, run a frame,
/// destroy them all in the order made and run the frame that drops them from the list.
double BehavioursSetUpAndTearDown(Fixture& fixture, int count) {
    Ref<TextAsset> script = MakeRef<TextAsset>(std::string(kMover));
    script->name = "mover";
    std::vector<Ref<GameObject>> objects;
    objects.reserve(static_cast<size_t>(count));
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) {
        Ref<GameObject> object = GameObject::Create("joiner");
        object->SetActive(false);
        object->AddComponent<LuaBehaviour>()->bindScript = script;
        object->SetActive(true);
        objects.push_back(object);
    }
    fixture.Frame();
    for (const Ref<GameObject>& object : objects) {
        Object::DestroyImmediate(object.Get());
    }
    objects.clear();
    fixture.Frame();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// 10,000 behaviours joining and leaving the update list against 1,000, per object, in the same
/// iteration: the goal is that each costs about the same however many there are (at most 1.5
/// times).
void BM_LuaBehavioursSetUpAndTearDownRatio(benchmark::State& state) {
    Fixture fixture(0);
    double few = 0;
    double many = 0;
    for (auto _ : state) {
        few += BehavioursSetUpAndTearDown(fixture, 1000) / 1000;
        many += BehavioursSetUpAndTearDown(fixture, 10000) / 10000;
    }
    double iterations = static_cast<double>(state.iterations());
    state.counters["per_object_1000_us"] = few * 1e6 / iterations;
    state.counters["per_object_10000_us"] = many * 1e6 / iterations;
    state.counters["ratio"] = many / few;
    state.counters["goal"] = 1.5;
}
BENCHMARK(BM_LuaBehavioursSetUpAndTearDownRatio)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
} // namespace Vantor
