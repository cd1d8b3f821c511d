// Once warm, parsing a frame of touches into gestures allocates nothing: records, fingers and the
// hit test's buffers are reused, and raising the events allocates nothing.

#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "engine/core/Clock.h"
#include "engine/scene/Engine.h"
#include "stage/input/InputManager.h"
#include "stage/input/ScreenTouch.h"
#include "stage/input/StageInputTypes.h"

namespace Vantor {
namespace {

/// Two fingers pinching on the scene while the service parses and raises every frame.
class PinchWorld {
public:
    PinchWorld() {
        Clock::Set(&m_Clock);
        RegisterStageInputTypes();
        InputManager::instance();
        m_Touch = ScreenTouch::instance();
        ScreenTouch::On_Pinch.Add([this](TouchGesture* gesture) {
            ++m_Pinches;
            m_Distance += gesture->deltaPinchDistance;
        });
        InputManager::SetTouch({100, 100}, TouchPhase::Began, 0);
        InputManager::SetTouch({200, 100}, TouchPhase::Began, 1);
        Step();
    }
    ~PinchWorld() {
        InputManager::ResetVirtualTouch();
        Engine::Shutdown();
        Clock::Set(nullptr);
    }
    void Step() {
        float wave = static_cast<float>(++m_Frame % 50);
        InputManager::SetTouch({100 - wave, 100}, TouchPhase::Moved, 0);
        InputManager::SetTouch({200 + wave, 100}, TouchPhase::Moved, 1);
        m_Clock.Advance(1.0 / 60);
        Engine::Step();
    }
    size_t AllocationsIn(int frames) {
        Bench::AllocationCounter counter;
        for (int i = 0; i < frames; ++i) {
            Step();
        }
        return counter.Count();
    }
    float Distance() const { return m_Distance; }
    int Pinches() const { return m_Pinches; }

private:
    ManualClock m_Clock;
    ScreenTouch* m_Touch = nullptr;
    float m_Distance = 0.0f;
    int m_Pinches = 0;
    int m_Frame = 0;
};

void BM_PinchGestureFrame(benchmark::State& state) {
    PinchWorld world;
    for (auto _ : state) {
        world.Step();
    }
    state.counters["allocations_per_frame"] = static_cast<double>(world.AllocationsIn(600)) / 600.0;
    state.counters["goal"] = 0;
    state.counters["pinches_per_frame"] =
        static_cast<double>(world.Pinches()) / static_cast<double>(state.iterations() + 601);
    benchmark::DoNotOptimize(world.Distance());
}
BENCHMARK(BM_PinchGestureFrame);

} // namespace
} // namespace Vantor
