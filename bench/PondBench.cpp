// A frame of the sample's second chapter on its walk, over the packed sample as the player runs
// it: the garden at night with Mira, Joon, the fireflies and the pond, whose water reflects its
// lanterns and the two characters. The frames come in blocks of three kinds, taken in turn so
// that all three meet the same load of the machine: the camera swaying a little every frame
// with every reflection switched off (`ReflectionSystem.EnableAllSystem(false)`), the same with
// the reflection, which then updates in every frame, its costliest case, and the reflection
// under a camera at rest, when it only draws its last lists. The counters give each kind's
// frame outside the draw (`frame_*_ms`) and its draw (`draw_*_ms`, the render stage's own time,
// the reflection's hidden camera included), and the reflection's share as ratios to the frame
// without it (`*_ratio`).

#include <benchmark/benchmark.h>

#include "SampleWorld.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

namespace Vantor {
namespace {

/// What the frames ask of the chapter from Lua.
constexpr const char* kProbes = R"lua(
    -- The walk stands once the pond has its reflection camera.
    function Reflecting()
        return GameObject.Find("Reflect_Water") ~= nil
    end
    local home, swayed = nil, 0
    -- Moves the walk's camera a little, as a sway of the view.
    function Sway()
        local eye = Camera.main.transform
        if home == nil then
            home = eye.position
        end
        swayed = swayed + 1
        eye.position = home + Vector3(0.15 * math.sin(swayed * 0.05), 0, 0)
    end
)lua";

/// The sample's chapter 2 out on the walk by the pond, night fallen.
class WalkWorld {
public:
    WalkWorld() : m_World(kProbes) {
        m_World.Run("require('chapter2').Open()");
        m_World.RunUntil([&] { return m_World.Holds("GameObject.Find('ScreenChapter2') ~= nil"); });
        m_World.Run("require('chapter2').Walk()");
        m_World.RunUntil([&] { return m_World.Holds("Reflecting()"); });
        // Dusk has turned to night before the frames are measured.
        for (int i = 0; i < 420; ++i) {
            m_World.Frame();
        }
        if (m_World.errors() != 0) {
            std::abort();
        }
    }

    ~WalkWorld() {
        m_World.Run("require('chapter2').Close()");
        m_World.Run("ReflectionSystem.EnableAllSystem(true)");
    }

    /// One frame of a sixtieth of a second, the camera swayed first or not; returns the time
    /// outside the draw and the draw's.
    std::pair<double, double> MeasuredFrame(bool sway) {
        if (sway) {
            m_World.Run("Sway()");
        }
        return m_World.MeasuredFrame();
    }

    /// Off the clock: switches every reflection on or off, then lets three frames pass, so
    /// that a reflection at rest has done its last updates.
    void SetReflecting(bool on, bool sway) {
        m_World.Run(on ? "ReflectionSystem.EnableAllSystem(true)"
                       : "ReflectionSystem.EnableAllSystem(false)");
        for (int i = 0; i < 3; ++i) {
            if (sway) {
                m_World.Run("Sway()");
            }
            m_World.Frame();
        }
    }

    int errors() const { return m_World.errors(); }

private:
    Bench::SampleWorld m_World;
};

/// The three kinds of frame, in the order they take turns.
enum class Walk { Plain, Reflecting, AtRest };

void BM_WalkFrameByThePond(benchmark::State& state) {
    constexpr int kBlock = 30;
    WalkWorld world;
    struct Sum {
        double outside = 0;
        double draw = 0;
        int64_t frames = 0;
    };
    Sum sums[3];
    int kind = 0;
    int left = kBlock;
    world.SetReflecting(false, true);
    for (auto _ : state) {
        if (left == 0) {
            kind = (kind + 1) % 3;
            world.SetReflecting(kind != static_cast<int>(Walk::Plain),
                                kind != static_cast<int>(Walk::AtRest));
            left = kBlock;
        }
        --left;
        auto [outside, draw] = world.MeasuredFrame(kind != static_cast<int>(Walk::AtRest));
        state.SetIterationTime(outside + draw);
        Sum& sum = sums[kind];
        sum.outside += outside;
        sum.draw += draw;
        ++sum.frames;
    }
    if (world.errors() != 0) {
        state.SkipWithError("the walk logged errors");
        return;
    }
    auto ms = [](double seconds, const Sum& sum) {
        return seconds * 1e3 / static_cast<double>(std::max<int64_t>(sum.frames, 1));
    };
    const Sum& plain = sums[static_cast<int>(Walk::Plain)];
    const Sum& moving = sums[static_cast<int>(Walk::Reflecting)];
    const Sum& rest = sums[static_cast<int>(Walk::AtRest)];
    state.counters["frame_plain_ms"] = ms(plain.outside, plain);
    state.counters["frame_reflecting_ms"] = ms(moving.outside, moving);
    state.counters["frame_at_rest_ms"] = ms(rest.outside, rest);
    state.counters["draw_plain_ms"] = ms(plain.draw, plain);
    state.counters["draw_reflecting_ms"] = ms(moving.draw, moving);
    state.counters["draw_at_rest_ms"] = ms(rest.draw, rest);
    state.counters["frame_reflecting_ratio"] =
        ms(moving.outside, moving) / ms(plain.outside, plain);
    state.counters["draw_reflecting_ratio"] = ms(moving.draw, moving) / ms(plain.draw, plain);
    state.counters["draw_at_rest_ratio"] = ms(rest.draw, rest) / ms(plain.draw, plain);
}
BENCHMARK(BM_WalkFrameByThePond)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(900);

} // namespace
} // namespace Vantor
