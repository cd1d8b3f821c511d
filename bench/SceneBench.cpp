// The frame loop's costs: a frame with 100,000 idle objects against an empty one (the goal is at
// most 1.2 times), and the allocations of steady frames and event raises (the goal is none),
// counted through Allocations.h.

#include <benchmark/benchmark.h>

#include "Allocations.h"

#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneTypes.h"
#include "engine/scene/Transform.h"

namespace Vantor {
namespace {

/// A component without hooks.
class BenchIdle : public Component {
public:
    static void Describe(TypeBuilder<BenchIdle>& type) { type.Base<Component>(); }
};

/// A component with per-frame hooks and routines that wait in every way, for the steady frame
/// that does something.
class BenchBusy : public Behaviour {
public:
    static void Describe(TypeBuilder<BenchBusy>& type) { type.Base<Behaviour>(); }
    float angle = 0;

    Routine Waits() {
        while (true) {
            co_await NextFrame();
            co_await EndOfFrame();
            co_await WaitUntil([this] { return angle > 0; });
            co_await WaitWhile([this] { return angle < 0; });
            co_await Seconds(0.001f);
            co_await RealSeconds(0.001f);
        }
    }
    Routine Nested() {
        while (true) {
            co_await NextFrame();
        }
    }
    Routine Outer() { co_await Nested(); }

protected:
    void Update() override { angle += 1; }
    void LateUpdate() override { transform()->SetLocalEulerAngles({0, angle, 0}); }
    void FixedUpdate() override { angle -= 0.5f; }
};

/// The engine on a manual clock, with `idle` idle objects and `busy` busy ones.
class World {
public:
    World(int idle, int busy) {
        RegisterSceneTypes();
        Registry::Instance().Register<BenchIdle>();
        Registry::Instance().Register<BenchBusy>();
        Registry::Instance().Finish();
        Clock::Set(&m_Clock);
        Time::Reset();
        for (int i = 0; i < idle; ++i) {
            GameObject::Create("idle")->AddComponent<BenchIdle>();
        }
        for (int i = 0; i < busy; ++i) {
            auto* component = GameObject::Create("busy")->AddComponent<BenchBusy>();
            component->StartRoutine(component->Waits());
            component->StartRoutine(component->Outer());
        }
        // Long enough for the starts, the first hooks and a fixed step: the frames after are
        // steady.
        Steps(10);
    }
    ~World() {
        Engine::Shutdown();
        Clock::Set(nullptr);
    }

    void Step() {
        m_Clock.Advance(1.0 / 60);
        Engine::Step();
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            Step();
        }
    }

    /// The best of a few batches, which is the least disturbed by the rest of the machine.
    double NanosecondsPerFrame(int frames) {
        double best = 1e300;
        for (int batch = 0; batch < 7; ++batch) {
            auto start = std::chrono::steady_clock::now();
            Steps(frames);
            std::chrono::duration<double, std::nano> spent =
                std::chrono::steady_clock::now() - start;
            best = std::min(best, spent.count() / frames);
        }
        return best;
    }

    size_t AllocationsIn(int frames) {
        Bench::AllocationCounter counter;
        Steps(frames);
        return counter.Count();
    }

private:
    ManualClock m_Clock;
};

void BM_Frame(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        world.Step();
    }
    state.counters["allocations_per_frame"] = static_cast<double>(world.AllocationsIn(600)) / 600.0;
}
BENCHMARK(BM_Frame)->ArgNames({"idle", "busy"})->Args({0, 0})->Args({100000, 0})->Args({0, 1000});

/// The empty frame and the idle one measured in the same iteration, so that the ratio compares
/// like with like.
void BM_IdleFrameAgainstEmpty(benchmark::State& state) {
    double empty = 0;
    double idle = 0;
    size_t allocations = 0;
    for (auto _ : state) {
        {
            World world(0, 0);
            empty += world.NanosecondsPerFrame(2000);
        }
        World world(100000, 0);
        idle += world.NanosecondsPerFrame(2000);
        allocations += world.AllocationsIn(600);
    }
    double iterations = static_cast<double>(state.iterations());
    state.counters["empty_ns"] = empty / iterations;
    state.counters["idle_ns"] = idle / iterations;
    state.counters["ratio"] = idle / empty;
    state.counters["goal"] = 1.2;
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(BM_IdleFrameAgainstEmpty)->Unit(benchmark::kMillisecond)->Iterations(3);

/// Seconds to make `count` root objects, move every third under the one before it and back out,
/// and destroy them all in the order made, then free them at the frame's end.
double RootsSetUpAndTearDown(World& world, int count) {
    std::vector<Ref<GameObject>> objects;
    objects.reserve(static_cast<size_t>(count));
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) {
        objects.push_back(GameObject::Create("root"));
    }
    for (int i = 2; i < count; i += 3) {
        Transform* transform = objects[static_cast<size_t>(i)]->transform();
        transform->SetParent(objects[static_cast<size_t>(i - 1)]->transform(), false);
        transform->SetParent(nullptr, false);
    }
    for (const Ref<GameObject>& object : objects) {
        Object::DestroyImmediate(object.Get());
    }
    objects.clear();
    world.Step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Setting up and tearing down 10,000 roots against 1,000, per object, in the same iteration:
/// the goal is that each costs about the same however many there are (at most 1.5 times).
void BM_RootsSetUpAndTearDownRatio(benchmark::State& state) {
    World world(0, 0);
    double few = 0;
    double many = 0;
    for (auto _ : state) {
        few += RootsSetUpAndTearDown(world, 1000) / 1000;
        many += RootsSetUpAndTearDown(world, 10000) / 10000;
    }
    double iterations = static_cast<double>(state.iterations());
    state.counters["per_object_1000_us"] = few * 1e6 / iterations;
    state.counters["per_object_10000_us"] = many * 1e6 / iterations;
    state.counters["ratio"] = many / few;
    state.counters["goal"] = 1.5;
}
BENCHMARK(BM_RootsSetUpAndTearDownRatio)->Unit(benchmark::kMillisecond)->Iterations(5);

/// Raising an event with a closure, a method of an object and a plain function on it: the goal
/// is no allocation per raise.
class EventTarget : public Object {
public:
    int total = 0;
    void Add(int value) { total += value; }
};

void BM_EventRaise(benchmark::State& state) {
    Event<void(int)> event;
    int closureTotal = 0;
    auto target = MakeRef<EventTarget>();
    event.Add([&closureTotal](int value) { closureTotal += value; });
    event.Add(Callback<void(int)>(target.Get(), &EventTarget::Add));
    event.Add(+[](int value) { benchmark::DoNotOptimize(value); });
    size_t allocations = 0;
    {
        Bench::AllocationCounter counter;
        for (auto _ : state) {
            event(1);
        }
        allocations = counter.Count();
    }
    benchmark::DoNotOptimize(closureTotal);
    state.counters["allocations_per_raise"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EventRaise);

} // namespace
} // namespace Vantor
