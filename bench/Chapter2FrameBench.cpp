// A frame of the sample's second chapter on its walk, over the packed sample as the player runs
// it: the garden stage with Mira and its camera, the fireflies (particles with trails, at the
// high quality level), the weather blending from dusk into night and then night, and the
// interface over it. As for the first chapter's frame, the time of a measured frame is
// everything but the draw, and the draw is the counter `draw_ms`. The goal for the frame outside
// the draw is under 2 ms.

#include <benchmark/benchmark.h>

#include "SampleWorld.h"

#include <cstdlib>

namespace Vantor {
namespace {

constexpr const char* kProbes = R"lua(
    local function Active(path)
        local first, rest = path:match("^([^/]+)/?(.*)$")
        local go = GameObject.Find(first)
        if go ~= nil and rest ~= "" then
            local below = go.transform:Find(rest)
            go = below and below.gameObject or nil
        end
        return go ~= nil and go.activeInHierarchy and go or nil
    end
    function WardrobeShown()
        return Active("ScreenChapter2/Wardrobe/BtnWalk") ~= nil
    end
    function Walking()
        return Active("ScreenChapter2/Walk") ~= nil
    end
)lua";

/// The sample's chapter 2 out on its walk, just after it went out.
class WalkWorld {
public:
    WalkWorld() : m_World(kProbes) {
        // The weather's timed change runs as a routine of the rendering globals.
        m_World.Run("RenderingPipelineGlobals.OnGameStart()");
        m_World.Run("require('chapter2').Open()");
        m_World.RunUntil([&] { return m_World.Holds("WardrobeShown()"); });
        m_World.Run("require('chapter2').Walk()");
        m_World.RunUntil([&] { return m_World.Holds("Walking()"); });
        // The stage's items come in: the blend starts once they are all there.
        for (int i = 0; i < 30; ++i) {
            m_World.Frame();
        }
        if (m_World.errors() != 0 || !m_World.Holds("Walking()")) {
            std::abort();
        }
    }

    std::pair<double, double> MeasuredFrame() { return m_World.MeasuredFrame(); }
    int errors() const { return m_World.errors(); }
    double idleSeconds() const { return m_World.idleSeconds(); }

private:
    Bench::SampleWorld m_World;
};

// Ten seconds of the walk: the six of the blend into night, then night.
void BM_Chapter2WalkFrame(benchmark::State& state) {
    WalkWorld world;
    Bench::TimeFrames(state, world, 2.0, [] {});
}
BENCHMARK(BM_Chapter2WalkFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(600);

} // namespace
} // namespace Vantor
