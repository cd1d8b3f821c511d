// 2D skeletons: what their controllers cost a frame, and what a playing skeleton allocates.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "Allocations.h"
#include "character/CharacterTypes.h"
#include "character/Rig2D.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/character/Skeleton2DFixture.h"

namespace Vantor {
namespace {

/// Skeletons playing on a manual clock, each optionally under a parent `Rig2DController` whose
/// look has been pushed and settled, so that nothing is dirty.
class SkeletonCrowd {
public:
    // Builds root, rig and skeleton levels alike for both kinds of crowd, so that the two differ
    // only in the controller components and not in the depth of the hierarchy.
    SkeletonCrowd(Skeleton2DFixture& fixture, int count, bool controlled) {
        root = GameObject::Create(controlled ? "controlled" : "bare");
        for (int i = 0; i < count; ++i) {
            Ref<GameObject> parent = GameObject::Create("rig");
            parent->transform()->SetParent(root->transform(), false);
            Ref<GameObject> body = GameObject::Create("skeleton");
            body->transform()->SetParent(parent->transform(), false);
            auto* skeleton = body->AddComponent<Skeleton2D>();
            skeleton->SetSkeletonData(fixture.data.Get());
            // Starts each skeleton 0.01 s further into the looped animation, so they are not all
            // in the same pose: number 0 starts at 0 s and number 199 at 1.99 s.
            skeleton->state()->SetAnimation(0, "raise", true)->trackTime = 0.01f * i;
            if (controlled) {
                parent->AddComponent<SortingGroup>();
                auto* control = body->AddComponent<Rig2DAnimationController>();
                control->skeletonAnimation = Handle<Skeleton2D>(skeleton);
                // Added after the child's controller exists, and told of its children before the
                // look changes. Setting grey and cancelling it sends a look through once and ends
                // with none applied.
                auto* rig = parent->AddComponent<Rig2DController>();
                rig->ChangeChildren();
                rig->SetGray(1);
                rig->CancelGray();
            }
        }
    }
    // Holds the crowd together: the rigs hang below it, so switching this one object on or off
    // switches the whole crowd.
    Ref<GameObject> root;
};

// Declared first in each benchmark, so it is destroyed last: the crowds drop their references
// before the engine shuts down. The clock must be in place before Time::Reset, and the types
// registered before the fixture is made.
struct World {
    World() {
        RegisterCharacterTypes();
        Clock::Set(&clock);
        Time::Reset();
        fixture = Skeleton2DFixture::Make();
    }
    ~World() {
        Engine::Shutdown();
        Clock::Set(nullptr);
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(1.0 / 60);
            Engine::Step();
        }
    }
    ManualClock clock;
    Skeleton2DFixture fixture;
};

// Keeps both crowds in one world and activates one at a time, so the ratio compares frames of the
// same process and scene. The benchmark's own time covers both crowds and the settling frames; the
// ratio counter is the result to read.
void BM_Rig2DControllersAtRest(benchmark::State& state) {
    World world;
    SkeletonCrowd bare(world.fixture, 200, false);
    SkeletonCrowd controlled(world.fixture, 200, true);
    std::chrono::steady_clock::duration bareTime{};
    std::chrono::steady_clock::duration controlledTime{};
    // Switches the other crowd off before this one on, then adds the real time of 30 frames, half
    // a simulated second, to the total passed by reference.
    auto run = [&](SkeletonCrowd& on, SkeletonCrowd& off, auto& total) {
        off.root->SetActive(false);
        on.root->SetActive(true);
        world.Steps(2); // Settle what enabling did.
        auto start = std::chrono::steady_clock::now();
        world.Steps(30);
        total += std::chrono::steady_clock::now() - start;
    };
    for (auto _ : state) {
        // Alternating the crowds within an iteration spreads slow changes in the machine's speed
        // over both totals.
        run(bare, controlled, bareTime);
        run(controlled, bare, controlledTime);
    }
    double bareSeconds = std::chrono::duration<double>(bareTime).count();
    double controlledSeconds = std::chrono::duration<double>(controlledTime).count();
    // For example, 0.40 s bare and 0.42 s controlled give 1.05, just at the goal.
    state.counters["controlled_over_bare"] =
        bareSeconds > 0.0 ? controlledSeconds / bareSeconds : 0.0;
    state.counters["goal_at_most"] = 1.05;
}
BENCHMARK(BM_Rig2DControllersAtRest)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_Rig2DPlayingAndMixing(benchmark::State& state) {
    World world;
    // Set on the shared data before the crowd is built from it. Half a second of mixing is 30
    // frames at this clock's step.
    world.fixture.data->defaultMix = 0.5f;
    SkeletonCrowd crowd(world.fixture, 1, true);
    Skeleton2D* skeleton =
        crowd.root->GetComponentInChildren(TypeOf<Skeleton2D>())
            ? static_cast<Skeleton2D*>(crowd.root->GetComponentInChildren(TypeOf<Skeleton2D>()))
            : nullptr;
    world.Steps(5);
    size_t allocations = 0;
    int frames = 0;
    for (auto _ : state) {
        // A new entry mixes in over half a second, then queues the next behind it.
        state.PauseTiming();
        // Queuing the entries and the first frame after it are kept out of both the timing and the
        // allocation count, so what is measured is playback, not the making of entries.
        skeleton->state()->SetAnimation(0, "turn", false);
        skeleton->state()->AddAnimation(0, "raise", true, 0.0f);
        world.Steps(1);
        state.ResumeTiming();
        Bench::AllocationCounter counter;
        world.Steps(90); // The mix, the end of "turn", the queued entry starting and mixing.
        allocations += counter.Count();
        // Must match the number of steps counted above, since it is the divisor of the per-frame
        // figure.
        frames += 90;
    }
    state.counters["allocations_per_frame"] =
        frames > 0 ? static_cast<double>(allocations) / frames : 0.0;
    state.counters["goal_at_most"] = 0.0;
}
BENCHMARK(BM_Rig2DPlayingAndMixing)->Unit(benchmark::kMillisecond)->MinTime(0.5);

// Checks that changing the look goes through without allocating and without giving the renderer
// another material.
void BM_Rig2DGreyAndFillCopyNoMaterial(benchmark::State& state) {
    World world;
    SkeletonCrowd crowd(world.fixture, 1, true);
    auto* control = static_cast<Rig2DAnimationController*>(
        crowd.root->GetComponentInChildren(TypeOf<Rig2DAnimationController>()));
    auto* renderer =
        static_cast<MeshRenderer*>(crowd.root->GetComponentInChildren(TypeOf<MeshRenderer>()));
    world.Steps(2);
    // Remembered before the look is first changed, to be compared by address at the end.
    Material* shared = renderer->sharedMaterial();
    // Ends with grey and fill both cancelled, so each round starts from the same state as the one
    // before.
    auto cycle = [&] {
        control->SetGray(1);
        control->SetFill(0.5f, 1, 1, 1, 1);
        control->CancelGray();
        control->CancelFill();
    };
    cycle(); // The two property blocks are made once.
    size_t allocations = 0;
    int cycles = 0;
    for (auto _ : state) {
        Bench::AllocationCounter counter;
        cycle();
        allocations += counter.Count();
        ++cycles;
    }
    // Runs a whole frame after the last cycle, so that the material is compared after the engine
    // has had its turn too.
    world.Steps(1);
    state.counters["allocations_per_cycle"] =
        cycles > 0 ? static_cast<double>(allocations) / cycles : 0.0;
    state.counters["material_changed"] = renderer->sharedMaterial() == shared ? 0.0 : 1.0;
    state.counters["goal_at_most"] = 0.0;
}
BENCHMARK(BM_Rig2DGreyAndFillCopyNoMaterial)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Vantor
