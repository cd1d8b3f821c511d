// Plays of the playable manager: a play of a pooled timeline template, warm, against a play that
// instantiates the cached template each time. The pooled play is to load nothing, instantiate
// nothing and take its request and instance records from their pools: the counters give the
// loads started, the distinct scene objects and records seen over the warm plays (the goal is
// one each, the first), the allocations per play, and the time of both kinds as a ratio.

#include <benchmark/benchmark.h>

#include "Allocations.h"

#include <chrono>
#include <cstdlib>
#include <set>

#include "content/resources/ResourceManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/timeline/ActivationTrack.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "timeline/core/PlayableManager.h"
#include "timeline/core/TimelineCoreTypes.h"

namespace Vantor {
namespace {

/// A timeline template of one short activation clip in the manager's cache.
class PlaybackWorld {
public:
    PlaybackWorld() {
        RegisterTimelineCoreTypes();
        Registry::Instance().Finish();
        Clock::Set(&m_Clock);
        Time::Reset();
        m_Template = GameObject::Create("Show");
        m_Template->SetActive(false);
        auto* director = m_Template->AddComponent<PlayableDirector>();
        director->playOnAwake = false;
        m_Timeline = MakeRef<TimelineAsset>();
        TrackAsset* track = m_Timeline->CreateTrack(&TypeOf<ActivationTrack>(), nullptr, "Lamp");
        track->CreateClip(MakeRef<ActivationPlayableAsset>().Get(), 0.0, 0.05);
        director->SetPlayableAsset(m_Timeline.Get());
        PlayableManager::SetPrefab("Timelines/Show", m_Template.Get());
    }
    ~PlaybackWorld() {
        PlayableManager::Clear();
        Object::DestroyImmediate(m_Template.Get());
        Engine::Step();
        Clock::Set(nullptr);
    }

    /// One whole play, from the request to its deletion.
    void Play(bool pooled) {
        int32_t id = PlayableManager::Play("Timelines/Show", false);
        PlayableManager::SetCanPool(id, pooled);
        Step();
        objects.insert(PlayableManager::GetGameObjectFromID(id));
        instances.insert(PlayableManager::GetInstanceFromID(id));
        if (PlayableManager::current()->requests().size() == 1) {
            requests.insert(PlayableManager::current()->requests().front().Get());
        }
        for (int i = 0; i < 8 && PlayableManager::IsPlaying(id); ++i) {
            Step();
        }
        if (PlayableManager::IsPlaying(id)) {
            std::abort(); // A play that never ends would measure nothing.
        }
    }
    void Step() {
        m_Clock.Advance(1.0 / 60.0);
        Engine::Step();
    }
    void ClearSeen() {
        objects.clear();
        instances.clear();
        requests.clear();
    }

    std::set<const void*> objects;
    std::set<const void*> instances;
    std::set<const void*> requests;

private:
    ManualClock m_Clock;
    Ref<GameObject> m_Template;
    Ref<TimelineAsset> m_Timeline;
};

void BM_PooledPlayAgainstInstantiatedPlay(benchmark::State& state) {
    constexpr int kPlays = 200;
    PlaybackWorld world;
    for (int i = 0; i < 3; ++i) {
        world.Play(true); // Warm: the pools hold one record and one object each.
    }
    double pooledNs = 0;
    double instantiatedNs = 0;
    double allocations = 0;
    double loads = 0;
    size_t objects = 0;
    size_t records = 0;
    for (auto _ : state) {
        world.ClearSeen();
        int32_t loadsBefore = ResourceManager::ActiveLoadOperationsCount();
        auto start = std::chrono::steady_clock::now();
        {
            Bench::AllocationCounter counter;
            for (int i = 0; i < kPlays; ++i) {
                world.Play(true);
            }
            allocations += static_cast<double>(counter.Count()) / kPlays;
        }
        pooledNs +=
            std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start)
                .count() /
            kPlays;
        loads += ResourceManager::ActiveLoadOperationsCount() - loadsBefore;
        objects = std::max(objects, world.objects.size());
        records = std::max(records, std::max(world.instances.size(), world.requests.size()));
        start = std::chrono::steady_clock::now();
        for (int i = 0; i < kPlays; ++i) {
            world.Play(false);
        }
        instantiatedNs +=
            std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start)
                .count() /
            kPlays;
        world.Play(true); // The pool holds an object again for the next round.
    }
    double iterations = static_cast<double>(state.iterations());
    state.counters["pooled_ns"] = pooledNs / iterations;
    state.counters["instantiated_ns"] = instantiatedNs / iterations;
    state.counters["ratio"] = pooledNs / instantiatedNs;
    state.counters["loads_started"] = loads;
    state.counters["distinct_objects"] = static_cast<double>(objects);
    state.counters["distinct_records"] = static_cast<double>(records);
    state.counters["allocations_per_play"] = allocations / iterations;
}
BENCHMARK(BM_PooledPlayAgainstInstantiatedPlay)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace Vantor
