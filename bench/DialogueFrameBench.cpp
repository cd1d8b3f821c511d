// A frame of the sample's chapter while a dialogue line types out, over the packed sample as the
// player runs it: the stage, its cameras, the timeline, the dialogue and the interface. The time
// of each measured frame is everything but the draw (input, loads, updates, routines, tweens,
// directors, camera brains, late updates and the canvas rebuild, then the end of the frame); the
// draw, the render stage's own time, is the counter `draw_ms`; what waits for the time between
// frames (the script state's collector) is not part of the frame. Only frames that begin with the
// typewriter revealing characters are measured; between them, off the clock, a tap moves the
// story on, an answer is picked, or the chapter opens again once it has closed. The goal for the
// frame outside the draw is under a millisecond.

#include <benchmark/benchmark.h>

#include "SampleWorld.h"

#include <cstdlib>

namespace Vantor {
namespace {

/// What the frames ask of the chapter from Lua.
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
    local function Click(go)
        local data = PointerEventData(EventSystem.current)
        data.button = PointerEventData.InputButton.Left
        ExecuteEvents.Execute(go, data, ExecuteEvents.pointerDownHandler)
        ExecuteEvents.Execute(go, data, ExecuteEvents.pointerUpHandler)
        ExecuteEvents.Execute(go, data, ExecuteEvents.pointerClickHandler)
    end
    -- The typewriter of the line is revealing characters.
    function Typing()
        local content = Active("DialogueBox/Content")
        return content ~= nil and content:GetComponent(BindStringToText).typeWriteState == 0
    end
    -- Moves the story on by one player's action, at most every tenth call.
    local waited = 0
    function MoveOn()
        waited = waited + 1
        if waited < 10 then return end
        waited = 0
        if not require("chapter").IsOpen() then
            require("chapter").Open(1)
        elseif Active("Choice/Card/BtnChoiceA") then
            Click(Active("Choice/Card/BtnChoiceA"))
        elseif Active("DialogueBox") then
            Click(Active("DialogueBox"))
        end
    end
)lua";

/// The sample's chapter 1 open and typing its first line.
class ChapterWorld {
public:
    ChapterWorld() : m_World(kProbes) {
        m_World.Run("require('chapter').Open(1)");
        m_World.RunUntil([&] { return Typing(); });
        if (m_World.errors() != 0) {
            std::abort();
        }
    }

    bool Typing() { return m_World.Holds("Typing()"); }

    /// Off the clock: frames and player's actions until a line is typing out again.
    void UntilTyping() {
        while (!Typing()) {
            m_World.Run("MoveOn()");
            m_World.Frame();
        }
    }

    std::pair<double, double> MeasuredFrame() { return m_World.MeasuredFrame(); }
    int errors() const { return m_World.errors(); }
    double idleSeconds() const { return m_World.idleSeconds(); }

private:
    Bench::SampleWorld m_World;
};

void BM_DialogueFrameTyping(benchmark::State& state) {
    ChapterWorld world;
    Bench::TimeFrames(state, world, 1.0, [&world] { world.UntilTyping(); });
}
BENCHMARK(BM_DialogueFrameTyping)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(600);

} // namespace
} // namespace Vantor
