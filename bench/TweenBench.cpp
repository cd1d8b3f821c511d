// The tween stage's costs: frames of 1,000 playing tweens of each kind, and the allocations of
// those frames (the goal is none), counted by the replaced operator new of Allocations.cpp.

#include <benchmark/benchmark.h>

#include <vector>

#include "Allocations.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/TweenTypes.h"
#include "engine/tween/Tweens.h"

namespace Vantor {
namespace {

// Each benchmark run picks one kind of tween and a count, and builds a world that owns the clock,
// the tweened floats and the engine's lifetime. The constructor starts the tweens and warms them
// up; the benchmark then times single steps and afterwards counts allocations over a separate
// batch of the same steps.
enum class Kind { Transforms, Values, Sequences, Paths };

/// The engine on a manual clock with `count` tweens of one kind that play for ever.
class TweenWorld {
public:
    TweenWorld(Kind kind, int count) : m_Values(static_cast<size_t>(count)) {
        RegisterTweenTypes();
        Clock::Set(&m_Clock);
        Time::Reset();
        for (int i = 0; i < count; ++i) {
            Ref<Tween> tween = Make(kind, i);
            // Endless loops keep the load constant: the longest tween here lasts 2.6 seconds and
            // would otherwise end during the measurement.
            tween->SetLoops(-1, LoopType::Yoyo);
        }
        // The first frames begin every tween: start values, paths, the sequences' content.
        Steps(10);
    }
    ~TweenWorld() {
        // The engine shuts down while the clock and the floats still exist, since tweens hold
        // references to the floats. The clock is then unset before the member it points to is
        // destroyed.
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
    size_t AllocationsIn(int frames) {
        Bench::AllocationCounter counter;
        Steps(frames);
        return counter.Count();
    }

private:
    Ref<Tween> Make(Kind kind, int index) {
        // Offsets run from 0 to 16, so targets differ. For moves the duration differs too: index
        // 20 gives offset 3 and 1.3 seconds, which spreads the loop ends over different frames.
        float offset = static_cast<float>(index % 17);
        switch (kind) {
        case Kind::Transforms:
            return TweenShortcuts::DOMove(GameObject::Create("moved")->transform(), {offset, 1, 0},
                                          1.0f + offset * 0.1f);
        case Kind::Values: {
            // The lambdas keep this reference for the tween's whole life, so the vector is sized
            // in the constructor and must not be resized afterwards.
            float& value = m_Values[static_cast<size_t>(index)];
            return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, offset,
                              2.0f);
        }
        case Kind::Sequences: {
            Transform* moved = GameObject::Create("sequenced")->transform();
            auto sequence = Tweens::NewSequence();
            sequence->Append(TweenShortcuts::DOMove(moved, {offset, 0, 0}, 0.5f).Get())
                ->Join(TweenShortcuts::DOScale(moved, 2.0f, 0.25f).Get())
                ->AppendCallback([] {})
                ->Append(TweenShortcuts::DORotate(moved, {0, 90, 0}, 0.5f).Get());
            return sequence;
        }
        case Kind::Paths:
            return TweenShortcuts::DOPath(GameObject::Create("walker")->transform(),
                                          {{offset, 0, 0}, {offset, 2, 1}, {0, 3, 0}}, 1.5f,
                                          PathType::CatmullRom, 10, true);
        }
        // The constructor dereferences the result at once, so the kind must be one of the four
        // above.
        return nullptr;
    }

    ManualClock m_Clock;
    std::vector<float> m_Values;
};

void BM_TweenFrame(benchmark::State& state) {
    TweenWorld world(static_cast<Kind>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        world.Step();
    }
    // Counted outside the timed loop. 600 frames are 10 seconds of clock time, so loop turns are
    // included; 3 allocations in total would show as 0.005.
    state.counters["allocations_per_frame"] = static_cast<double>(world.AllocationsIn(600)) / 600.0;
    state.counters["goal"] = 0;
}
BENCHMARK(BM_TweenFrame)
    ->ArgNames({"kind", "tweens"})
    ->Args({static_cast<int>(Kind::Transforms), 1000})
    ->Args({static_cast<int>(Kind::Values), 1000})
    ->Args({static_cast<int>(Kind::Sequences), 1000})
    ->Args({static_cast<int>(Kind::Paths), 1000});

} // namespace
} // namespace Vantor
