// The packed sample served on loopback and run as the player runs it, for the benchmarks that
// time a frame of one of its chapters.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Ref.h"
#include "engine/net/server/LocalServer.h"

namespace Vantor {

class PipelineAsset;

namespace Bench {

/// The sample packed into a temporary folder and served on loopback, with its Lua bundles and
/// string table loaded, an event system, and the render pipeline on a headless 432x768 display.
/// `probes` is Lua that the benchmark defines its questions and moves with. The frame's stages
/// are timed so that a measured frame gives its time outside the draw and the draw's apart.
class SampleWorld {
public:
    explicit SampleWorld(const std::string& probes);
    ~SampleWorld();
    SampleWorld(const SampleWorld&) = delete;
    SampleWorld& operator=(const SampleWorld&) = delete;

    /// Runs Lua in the game's state; its first result as text.
    std::string Run(const std::string& code);
    /// Whether the Lua expression `expression` is true.
    bool Holds(const std::string& expression);
    /// One frame of a sixtieth of a second, off the clock.
    void Frame();
    /// Real frames (downloads take real time) until the condition holds, at most 30 s of them;
    /// aborts when it never does, since a benchmark of a chapter that did not open measures
    /// nothing.
    void RunUntil(const std::function<bool()>& condition);
    /// One frame of a sixtieth of a second; returns the time outside the draw and the draw's.
    std::pair<double, double> MeasuredFrame();

    int errors() const { return m_Errors; }
    /// The time between the measured frames that the work which waits for it took.
    double idleSeconds() const { return m_IdleSeconds; }

private:
    using Instant = std::chrono::steady_clock::time_point;

    static Instant Now() { return std::chrono::steady_clock::now(); }
    static double Seconds(std::chrono::steady_clock::duration span) {
        return std::chrono::duration<double>(span).count();
    }
    /// The time between frames, in which the player gives the work that can wait one round, as
    /// it does on a fixed step.
    static void Between();

    std::filesystem::path m_Folder;
    std::unique_ptr<LocalServer> m_Server;
    Ref<PipelineAsset> m_Pipeline;
    ManualClock m_Clock{0.0};
    int m_Errors = 0;
    int m_Handlers[2] = {0, 0};
    Instant m_LayoutDone;
    Instant m_RenderDone;
    double m_IdleSeconds = 0;
};

/// Times the benchmark's frames of `world` (a `SampleWorld` or a world around one), each after
/// `before()`, off the clock, and reports a frame's time outside the draw (`frame_ms`, the timed
/// figure), its draw and its idle time against `goalMs`; a chapter that logged errors fails.
template <class World, class Before>
void TimeFrames(benchmark::State& state, World& world, double goalMs, Before before) {
    double drawSeconds = 0;
    double outsideSeconds = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        before();
        auto [outside, draw] = world.MeasuredFrame();
        state.SetIterationTime(outside);
        outsideSeconds += outside;
        drawSeconds += draw;
        ++frames;
    }
    if (world.errors() != 0) {
        state.SkipWithError("the chapter logged errors");
        return;
    }
    state.counters["frame_ms"] = outsideSeconds * 1e3 / static_cast<double>(frames);
    state.counters["draw_ms"] = drawSeconds * 1e3 / static_cast<double>(frames);
    state.counters["idle_ms"] = world.idleSeconds() * 1e3 / static_cast<double>(frames);
    state.counters["goal_ms"] = goalMs;
}

} // namespace Bench
} // namespace Vantor
