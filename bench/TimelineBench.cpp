// Directors' costs: the directors stage of a frame that plays a 1,000-clip track with one clip
// active, against the same for a 10-clip track (the goal is at most 2 times), and the
// allocations of whole frames while directors play (the goal is none), counted through
// Allocations.h.

#include <benchmark/benchmark.h>

#include "Allocations.h"

#include <chrono>
#include <cstdlib>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/playable/PlayableBehaviour.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TimelineTypes.h"

namespace Vantor {
namespace {

/// What a clip of a real track does in a frame: a little work with its weight and time.
class BenchBehaviour : public PlayableBehaviour {
public:
    static void Describe(TypeBuilder<BenchBehaviour>& type) { type.Base<PlayableBehaviour>(); }
    double sum = 0.0;
    void ProcessFrame(const Playable& playable, const FrameData& info, Object*) override {
        sum += info.weight * playable.GetTime();
    }
};

class BenchAsset : public PlayableAsset {
public:
    static void Describe(TypeBuilder<BenchAsset>& type) { type.Base<PlayableAsset>(); }
    Playable CreatePlayable(PlayableGraph& graph, GameObject*) override {
        return ScriptPlayable<BenchBehaviour>::Create(graph);
    }
};

/// A director that loops over one track of back-to-back one-second clips, so that one clip is
/// active at a time, stepped at 60 frames a second.
class TimelineWorld {
public:
    explicit TimelineWorld(int clips) {
        RegisterTimelineTypes();
        Registry::Instance().Register<BenchBehaviour>();
        Registry::Instance().Register<BenchAsset>();
        Registry::Instance().Finish();
        Clock::Set(&m_Clock);
        Time::Reset();
        m_Timeline = MakeRef<TimelineAsset>();
        TrackAsset* track = m_Timeline->CreateTrack(&TypeOf<TrackAsset>(), nullptr, "track");
        auto asset = MakeRef<BenchAsset>();
        for (int i = 0; i < clips; ++i) {
            track->CreateClip(asset.Get(), i, 1.0);
        }
        m_Object = GameObject::Create("Director");
        m_Director = m_Object->AddComponent<PlayableDirector>();
        m_Director->extrapolationMode = DirectorWrapMode::Loop;
        m_Director->SetPlayableAsset(m_Timeline.Get());
        m_Director->SetGenericBinding(track, m_Object.Get());
        m_Director->Play();
        Steps(120); // Past the first frame and a clip change.
        if (m_Director->state() != PlayState::Playing || m_Director->time() <= 0.0) {
            std::abort(); // Measuring a director that does not play would measure nothing.
        }
    }
    ~TimelineWorld() {
        Object::DestroyImmediate(m_Object.Get());
        Engine::Step();
        Clock::Set(nullptr);
    }

    void Step() {
        m_Clock.Advance(1.0 / 60.0);
        Engine::Step();
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            Step();
        }
    }

    /// The directors stage alone, the best of a few batches.
    double NanosecondsPerDirectorsStage(int frames) {
        double best = 1e300;
        for (int batch = 0; batch < 7; ++batch) {
            std::chrono::duration<double, std::nano> spent{0};
            for (int i = 0; i < frames; ++i) {
                m_Clock.Advance(1.0 / 60.0);
                Time::BeginFrame(m_Clock.Now());
                auto start = std::chrono::steady_clock::now();
                PlayableDirector::StepDirectors();
                spent += std::chrono::steady_clock::now() - start;
            }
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
    Ref<TimelineAsset> m_Timeline;
    Ref<GameObject> m_Object;
    PlayableDirector* m_Director = nullptr;
};

/// Whether the counter sees allocations at all: a count of none means nothing otherwise.
bool CounterWorks() {
    Bench::AllocationCounter counter;
    std::vector<int> probe(64);
    benchmark::DoNotOptimize(probe.data());
    return counter.Count() > 0;
}

void BM_TimelineFrame(benchmark::State& state) {
    if (!CounterWorks()) {
        state.SkipWithError("the allocation counter sees nothing");
        return;
    }
    TimelineWorld world(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        world.Step();
    }
    state.counters["allocations_per_frame"] = static_cast<double>(world.AllocationsIn(600)) / 600.0;
}
BENCHMARK(BM_TimelineFrame)->ArgName("clips")->Arg(10)->Arg(1000);

/// The two tracks measured in the same iteration, so that the ratio compares like with like.
void BM_LongTrackAgainstShort(benchmark::State& state) {
    if (!CounterWorks()) {
        state.SkipWithError("the allocation counter sees nothing");
        return;
    }
    double shortTrack = 0;
    double longTrack = 0;
    size_t allocations = 0;
    for (auto _ : state) {
        {
            TimelineWorld world(10);
            shortTrack += world.NanosecondsPerDirectorsStage(2000);
            allocations += world.AllocationsIn(600);
        }
        TimelineWorld world(1000);
        longTrack += world.NanosecondsPerDirectorsStage(2000);
        allocations += world.AllocationsIn(600);
    }
    double iterations = static_cast<double>(state.iterations());
    state.counters["clips10_ns"] = shortTrack / iterations;
    state.counters["clips1000_ns"] = longTrack / iterations;
    state.counters["ratio"] = longTrack / shortTrack;
    state.counters["goal"] = 2.0;
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(BM_LongTrackAgainstShort)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace Vantor
