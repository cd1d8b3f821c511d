// Capturing a camera picture while switching cameras reads only the pixels that it keeps, so a
// 1920 x 1080 picture costs about what a 1280 x 720 one does: both reduce to about 910 x 512.
// The goal is a ratio of at most 1.2 between the two, timed alternately in the same run.

#include <benchmark/benchmark.h>

#include <chrono>

#include "dialogue/presentation/PresentationTypes.h"
#include "dialogue/presentation/WebCameraTex.h"
#include "engine/core/Clock.h"
#include "engine/core/SettingsStore.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Engine.h"

namespace Vantor {
namespace {

double SecondsToCapture(const DeviceCameraTexture& camera) {
    auto start = std::chrono::steady_clock::now();
    Ref<Texture2D> captured = WebCameraTex::Capture(camera, 0.8f);
    benchmark::DoNotOptimize(captured.Get());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_CameraCaptureBySize(benchmark::State& state) {
    RegisterPresentationTypes();
    Registry::Instance().Finish();
    ManualClock clock;
    Clock::Set(&clock);
    SettingsStore& settings = SettingsStore::Instance();
    settings.SetString("Vantor.DeviceCamera.Backend", "fake");
    settings.SetString("Vantor.DeviceCamera.FakeDevices", "Rear");
    auto small = DeviceCameraTexture::Create("Rear", 1280, 720, 30);
    auto large = DeviceCameraTexture::Create("Rear", 1920, 1080, 30);
    small->Play();
    large->Play();
    clock.Advance(1.0 / 60);
    Engine::Step();
    small->Stop();
    large->Stop();

    double smallSeconds = 0;
    double largeSeconds = 0;
    for (auto _ : state) {
        smallSeconds += SecondsToCapture(*small);
        largeSeconds += SecondsToCapture(*large);
    }
    state.counters["ms_per_capture_1280x720"] = 1000 * smallSeconds / state.iterations();
    state.counters["ms_per_capture_1920x1080"] = 1000 * largeSeconds / state.iterations();
    state.counters["ratio_1920x1080_to_1280x720"] = largeSeconds / smallSeconds;
    state.counters["goal_at_most"] = 1.2;

    Engine::Shutdown();
    Clock::Set(nullptr);
    DeviceCameras::ResetClassState();
    SettingsStore::ResetClassState();
}
BENCHMARK(BM_CameraCaptureBySize)->Iterations(60)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Vantor
