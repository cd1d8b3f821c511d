// A playing video's main-thread work: taking the frame that is due into the texture and
// raising events. Decoding runs on the player's own thread and is not counted. The goal is no
// allocation beyond what the same frame makes with the video paused.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "Allocations.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/gfx/Graphics.h"
#include "engine/reflect/CoreTypes.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneTypes.h"
#include "engine/video/VideoPlayer.h"
#include "tests/engine/video/VideoFiles.h"

namespace Vantor {
namespace {

void BM_VideoPlayingFrame(benchmark::State& state) {
    RegisterCoreTypes();
    RegisterSceneTypes();
    RegisterGfxTypes();
    RegisterVideoTypes();
    Registry::Instance().Finish();
    ManualClock clock;
    Clock::Set(&clock);
    Time::Reset();
    DisplaySettings settings;
    settings.mode = DisplayMode::Headless;
    settings.width = 320;
    settings.height = 240;
    Display::Configure(settings);
    Graphics::Install();

    // A long video at 60 frames a second: a new frame is due at every step.
    const std::string file =
        (std::filesystem::temp_directory_path() / "vantor-bench-video.mkv").string();
    std::vector<Color32> colours;
    for (int i = 0; i < 2400; ++i) {
        colours.push_back(Color32(static_cast<uint8_t>(i), static_cast<uint8_t>(i * 3), 0, 255));
    }
    WriteColourVideo(file, colours, 320, 240, 60);

    Ref<GameObject> root = GameObject::Create("Canvas");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>();
    Ref<GameObject> movie = GameObject::Create("Movie");
    movie->AddComponent<RectTransform>()->SetSizeDelta({320, 240});
    movie->transform()->SetParent(root->transform(), false);
    auto* image = movie->AddComponent<RawImage>();
    auto* player = movie->AddComponent<VideoPlayer>();
    player->m_TargetImage = image;
    player->OpenMedia(VideoPlayer::FileLocation::AbsolutePath, file);
    auto step = [&] {
        clock.Advance(1.0 / 60);
        Engine::Step();
    };
    for (int i = 0; i < 10; ++i) {
        step();
    }
    for (auto _ : state) {
        step();
    }
    double allocations = 0;
    {
        Bench::AllocationCounter counter;
        for (int i = 0; i < 120; ++i) {
            step();
        }
        allocations = static_cast<double>(counter.Count()) / 120;
    }
    state.counters["frame_allocations_per_frame"] = allocations;
    state.counters["goal"] = 0;
    state.counters["playing"] = player->isPlaying() ? 1 : 0;
    // The same frame with the video paused: what the rest of the frame costs.
    player->Pause();
    Bench::AllocationCounter paused;
    for (int i = 0; i < 120; ++i) {
        step();
    }
    state.counters["paused_allocations_per_frame"] = static_cast<double>(paused.Count()) / 120;
    Object::DestroyImmediate(movie.Get());
    Engine::Shutdown();
    Clock::Set(nullptr);
    std::filesystem::remove(file);
}
BENCHMARK(BM_VideoPlayingFrame)->Iterations(600)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Vantor
