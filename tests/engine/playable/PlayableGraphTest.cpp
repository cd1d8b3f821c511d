/*
 * Checks playable graphs by the callbacks they send: a Recorder writes each one into g_Log, and
 * tests compare the whole list in order. Make() puts recorders into a graph and BuildMix() joins
 * three of them into a small tree with an output; a test then plays, evaluates, pauses or destroys
 * and reads the log. The log is cleared before a step, so that a comparison sees just what came
 * after. Other tests cover frame-driven time, error types and graphs built from Lua.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/playable/PlayableBehaviour.h"
#include "engine/playable/PlayableGraph.h"
#include "engine/playable/PlayableTypes.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/script/LuaState.h"

namespace Vantor {
namespace {

std::vector<std::string> g_Log;

/// Notes each callback as "<tag>.<callback>", with local time, weight and delta where there are
/// any, and runs `action` inside the callback named by `actOn`.
class Recorder : public PlayableBehaviour {
public:
    // The tag and the gain are described as stored fields; actOn and action are not, so tests set
    // those on the graph's own copy, which they reach through GetBehaviour().
    static void Describe(TypeBuilder<Recorder>& type) {
        type.Base<PlayableBehaviour>()
            .Field("tag", &Recorder::tag, Stored | Script)
            .Field("gain", &Recorder::gain, Stored | Script);
    }
    std::string tag = "r";
    float gain = 1.0f;
    std::string actOn;
    std::function<void(const Playable&)> action;

    void OnPlayableCreate(const Playable& p) override { Note("create", p); }
    void OnGraphStart(const Playable& p) override { Note("start", p); }
    void OnBehaviourPlay(const Playable& p, const FrameData& info) override {
        Note("play", p, Format(" d={}", info.deltaTime));
    }
    void PrepareFrame(const Playable& p, const FrameData& info) override {
        Note("prepare", p,
             Format(" t={} w={} ew={}", p.GetTime(), info.weight, info.effectiveWeight));
    }
    void ProcessFrame(const Playable& p, const FrameData&, Object* target) override {
        Note("process", p, Format(" on={}", target ? target->name : "none"));
    }
    void OnBehaviourPause(const Playable& p, const FrameData& info) override {
        Note("pause", p, Format(" d={}", info.deltaTime));
    }
    void OnGraphStop(const Playable& p) override { Note("stop", p); }
    void OnPlayableDestroy(const Playable& p) override { Note("destroy", p); }

private:
    void Note(const char* callback, const Playable& p, const std::string& detail = {}) {
        g_Log.push_back(tag + "." + callback + detail);
        if (action && actOn == callback) {
            // Moved into a local before the call, because the action may destroy the graph and
            // with it this behaviour; the running function then still exists until it returns.
            // Nothing after the call may touch a member.
            auto run = std::move(action);
            run(p);
        }
    }
};

// The graph works on a copy of the template, so the local one may go when this returns. Without an
// input count the playable is a leaf.
ScriptPlayable<Recorder> Make(PlayableGraph& graph, const std::string& tag, int inputs = 0) {
    auto made = MakeRef<Recorder>();
    made->tag = tag;
    return ScriptPlayable<Recorder>::Create(graph, made.Get(), inputs);
}

class PlayableGraphTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterPlayableTypes();
        Registry::Instance().Register<Recorder>();
        Registry::Instance().Finish();
        // The frame time comes from m_Clock from here on, so it moves just when a test advances
        // it.
        Clock::Set(&m_Clock);
        Time::Reset();
        g_Log.clear();
        m_Graph = PlayableGraph::Create("test");
        m_Target = GameObject::Create("Target");
    }
    void TearDown() override {
        // Some tests have destroyed the graph already, so Destroy() has to bear a second call. The
        // clock is unset last, since the global points at a member of this fixture.
        m_Graph->Destroy();
        Engine::Shutdown();
        Clock::Set(nullptr);
    }

    /// A mixer of two leaves at weights 0.25 and 0.75, read by an output bound to the target.
    void BuildMix() {
        m_Mixer = Make(*m_Graph, "mix", 2);
        m_A = Make(*m_Graph, "a");
        m_B = Make(*m_Graph, "b");
        m_Mixer.ConnectInput(0, m_A, 0, 0.25f);
        m_Mixer.ConnectInput(1, m_B, 0, 0.75f);
        PlayableOutput output = m_Graph->CreateOutput("out");
        output.SetSourcePlayable(m_Mixer);
        output.SetTarget(m_Target.Get());
        g_Log.clear();
    }

    ManualClock m_Clock;
    Ref<PlayableGraph> m_Graph;
    Ref<GameObject> m_Target;
    Playable m_Mixer, m_A, m_B;
};

TEST_F(PlayableGraphTest, AStandAloneGraphIsEvaluatedByHand) {
    BuildMix();
    EXPECT_EQ(m_A.GetOutput(0), m_Mixer); // What a clip's behaviour finds as its mixer.
    EXPECT_EQ(m_Graph->GetRootPlayable(0), m_Mixer);
    // The first Evaluate(0.5) takes b to 0.5 * 2 = 1 and the second to 2, while the mixer goes to
    // 0.5 and then 1.
    m_B.SetSpeed(2.0);
    m_Graph->Play();
    m_Graph->Evaluate(0.5f);
    // All prepare calls come before the first process call, with the parent ahead of its inputs in
    // both. The mixer has weight 1, so the effective weights of its inputs equal their own, 0.25
    // and 0.75.
    EXPECT_THAT(g_Log, testing::ElementsAre(
                           "mix.start", "a.start", "b.start", "mix.play d=0", "a.play d=0",
                           "b.play d=0", "mix.prepare t=0.5 w=1 ew=1",
                           "a.prepare t=0.5 w=0.25 ew=0.25", "b.prepare t=1 w=0.75 ew=0.75",
                           "mix.process on=Target", "a.process on=Target", "b.process on=Target"));

    // A paused input is neither prepared nor processed, and its time stands still.
    g_Log.clear();
    m_A.Pause();
    m_Graph->Evaluate(0.5f);
    EXPECT_THAT(g_Log, testing::ElementsAre("a.pause d=0", "mix.prepare t=1 w=1 ew=1",
                                            "b.prepare t=2 w=0.75 ew=0.75", "mix.process on=Target",
                                            "b.process on=Target"));
    EXPECT_EQ(m_A.GetTime(), 0.5);

    // A time set by hand is evaluated as set, and a propagating parent sets its inputs'.
    g_Log.clear();
    m_Mixer.SetPropagateSetTime(true);
    m_Mixer.SetTime(4.0);
    // The step of 0.5 is not added to a time just set, so the mixer stays at 4 and does not reach
    // 4.5. Its inputs get the same 4, whatever b's speed and although a is paused.
    m_Graph->Evaluate(0.5f);
    EXPECT_EQ(m_Mixer.GetTime(), 4.0);
    EXPECT_EQ(m_B.GetTime(), 4.0);
    EXPECT_EQ(m_A.GetTime(), 4.0);

    g_Log.clear();
    m_Graph->Destroy();
    // The input a was paused before, so it gets no second pause. Each phase runs over the whole
    // tree before the next begins: pause, stop, destroy.
    EXPECT_THAT(g_Log, testing::ElementsAre("mix.pause d=0", "b.pause d=0", "mix.stop", "a.stop",
                                            "b.stop", "mix.destroy", "a.destroy", "b.destroy"));
    EXPECT_FALSE(m_A.IsValid());
    EXPECT_THROW(m_A.GetTime(), InvalidOperationError);
}

TEST_F(PlayableGraphTest, PauseKeepsTheGraphAndStopStartsItAgain) {
    BuildMix();
    m_Graph->Play();
    g_Log.clear();
    m_Graph->Pause();
    EXPECT_THAT(g_Log, testing::ElementsAre("mix.pause d=0", "a.pause d=0", "b.pause d=0"));
    g_Log.clear();
    // A paused graph is still started, so this sends play without start. Stop() below sends pause
    // and then stop, and the Play() after it begins with start again.
    m_Graph->Play();
    EXPECT_THAT(g_Log, testing::ElementsAre("mix.play d=0", "a.play d=0", "b.play d=0"));
    g_Log.clear();
    m_Graph->Stop();
    m_Graph->Play();
    EXPECT_THAT(g_Log, testing::ElementsAre("mix.pause d=0", "a.pause d=0", "b.pause d=0",
                                            "mix.stop", "a.stop", "b.stop", "mix.start", "a.start",
                                            "b.start", "mix.play d=0", "a.play d=0", "b.play d=0"));
}

TEST_F(PlayableGraphTest, APlayableMadeInAStartedGraphCatchesUp) {
    m_Graph->Play();
    // The handle is dropped at once and nothing is connected, yet the graph keeps the playable and
    // sends it the callbacks it missed, in their normal order.
    Make(*m_Graph, "late");
    EXPECT_THAT(g_Log, testing::ElementsAre("late.create", "late.start", "late.play d=0"));
}

TEST_F(PlayableGraphTest, ABehaviourIsCopiedFromItsTemplate) {
    auto made = MakeRef<Recorder>();
    made->tag = "t";
    made->gain = 3.0f;
    auto playable = ScriptPlayable<Recorder>::Create(*m_Graph, made.Get());
    Recorder* copy = playable.GetBehaviour();
    ASSERT_NE(copy, made.Get());
    EXPECT_EQ(copy->gain, 3.0f);
    // The copy got 3 from the template; writing 5 to it must leave the template at 3.
    copy->gain = 5.0f;
    EXPECT_EQ(made->gain, 3.0f);
    EXPECT_EQ(playable.GetPlayableType(), &TypeOf<Recorder>());
}

TEST_F(PlayableGraphTest, DestroyingTheGraphInsideACallbackEndsTheEvaluation) {
    BuildMix();
    auto* a = static_cast<Recorder*>(m_A.GetBehaviour());
    a->actOn = "prepare";
    a->action = [this](const Playable&) { m_Graph->Destroy(); };
    m_Graph->Play();
    g_Log.clear();
    m_Graph->Evaluate(0.25f);
    // Destroy() runs inside a's prepare, so the whole teardown is logged at that point. The
    // evaluation then ends: b is not prepared, and nothing is processed.
    EXPECT_THAT(g_Log, testing::ElementsAre("mix.prepare t=0.25 w=1 ew=1",
                                            "a.prepare t=0.25 w=0.25 ew=0.25", "mix.pause d=0",
                                            "a.pause d=0", "b.pause d=0", "mix.stop", "a.stop",
                                            "b.stop", "mix.destroy", "a.destroy", "b.destroy"));
    EXPECT_FALSE(m_Graph->IsValid());
}

TEST_F(PlayableGraphTest, DestroyingAPlayableInsideACallbackSkipsIt) {
    BuildMix();
    auto* a = static_cast<Recorder*>(m_A.GetBehaviour());
    a->actOn = "prepare";
    a->action = [this](const Playable&) { m_B.Destroy(); };
    m_Graph->Play();
    g_Log.clear();
    m_Graph->Evaluate(0.25f);
    // b goes while a is being prepared, before its own turn, so it gets pause and destroy but
    // neither prepare nor process. The rest of the tree carries on, and the mixer is left with a
    // null playable at input 1.
    EXPECT_THAT(g_Log,
                testing::ElementsAre("mix.prepare t=0.25 w=1 ew=1",
                                     "a.prepare t=0.25 w=0.25 ew=0.25", "b.pause d=0", "b.destroy",
                                     "mix.process on=Target", "a.process on=Target"));
    EXPECT_EQ(m_Mixer.GetInput(1), Playable::Null());
}

TEST_F(PlayableGraphTest, AGraphIsNotEvaluatedFromInsideItsOwnEvaluation) {
    BuildMix();
    bool refused = false;
    auto* a = static_cast<Recorder*>(m_A.GetBehaviour());
    a->actOn = "process";
    a->action = [&](const Playable&) {
        EXPECT_THROW(m_Graph->Evaluate(0.0f), InvalidOperationError);
        refused = true;
    };
    m_Graph->Evaluate(0.0f);
    // The inner check sits inside the callback, so without this flag the test would also pass if
    // the callback were not reached. Note that Evaluate() is called without Play() here and still
    // processes.
    EXPECT_TRUE(refused);
}

TEST_F(PlayableGraphTest, APlayingGraphFollowsTheFrameClockUnlessManual) {
    auto leaf = Make(*m_Graph, "leaf");
    m_Graph->CreateOutput("out").SetSourcePlayable(leaf);
    m_Graph->Play();
    m_Clock.Advance(0.25);
    Engine::Step();
    EXPECT_DOUBLE_EQ(leaf.GetTime(), 0.25);
    // From here the frame step leaves the graph alone, so the leaf stays at 0.25 although the
    // clock moves on. Evaluate(0.25) then brings it to 0.5, which equals the duration and counts
    // as done.
    m_Graph->SetTimeUpdateMode(DirectorUpdateMode::Manual);
    m_Clock.Advance(0.25);
    Engine::Step();
    EXPECT_DOUBLE_EQ(leaf.GetTime(), 0.25);
    leaf.SetDuration(0.5);
    m_Graph->Evaluate(0.25f);
    EXPECT_TRUE(leaf.IsDone());
    EXPECT_TRUE(m_Graph->IsDone());
}

TEST_F(PlayableGraphTest, WrongCallsRaiseClearErrors) {
    BuildMix();
    Ref<PlayableGraph> other = PlayableGraph::Create("other");
    Playable stranger = Make(*other, "stranger");
    Playable loose = Make(*m_Graph, "loose");
    struct Row {
        const char* what;
        std::function<void()> call;
        const char* error;
    };
    // The order of the rows matters: the last one destroys the other graph, which the row with the
    // stranger needs alive. The mixer has inputs 0 and 1, so 2 is the first index out of range.
    // The cycle arises because the mixer already reads from a.
    const Row rows[] = {
        {"an input already connected", [&] { m_Mixer.ConnectInput(0, loose); },
         "InvalidOperationError"},
        {"an output port already connected", [&] { loose.AddInput(m_A); }, "InvalidOperationError"},
        {"a cycle", [&] { m_A.AddInput(m_Mixer); }, "InvalidOperationError"},
        {"an input out of range", [&] { m_Mixer.GetInputWeight(2); }, "IndexError"},
        {"another graph's playable", [&] { m_Mixer.AddInput(stranger); }, "ArgumentError"},
        {"a negative input count", [&] { loose.SetInputCount(-1); }, "ArgumentError"},
        {"a time that is not a number", [&] { loose.SetTime(std::nan("")); }, "ArgumentError"},
        {"the null playable", [&] { Playable().GetTime(); }, "InvalidOperationError"},
        {"a destroyed graph",
         [&] {
             other->Destroy();
             stranger.Play();
         },
         "InvalidOperationError"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        try {
            row.call();
            // Not fatal, so the remaining rows still run.
            ADD_FAILURE() << "no error";
        } catch (const Error& error) {
            EXPECT_EQ(error.TypeName(), row.error);
        }
    }
    // Nothing was half done.
    EXPECT_EQ(m_Mixer.GetInput(0), m_A);
    // AddInput() failed on both playables; a port added before the error and left behind would
    // show as a count of 1.
    EXPECT_EQ(loose.GetInputCount(), 0);
    EXPECT_EQ(m_A.GetInputCount(), 0);
}

TEST_F(PlayableGraphTest, ScriptsBuildAndEvaluateGraphs) {
    LuaState lua;
    lua.Create();
    // Lua tables count from 1, so answer[6] arrives as results[5]. It is filled in after
    // graph:Destroy(), to show that the leaf's handle has turned invalid.
    auto results = lua.Run(R"lua(
        local graph = PlayableGraph.Create("from lua")
        local root = Playable.Create(graph, 1)
        local leaf = Playable.Create(graph)
        root:ConnectInput(0, leaf, 0, 0.5)
        local output = graph:CreateOutput("out")
        output:SetSourcePlayable(root)
        graph:Play()
        graph:Evaluate(0.25)
        local answer = {leaf:GetTime(), root:GetInputWeight(0), root:GetInput(0) == leaf,
                        graph:FindOutput("out"):IsValid(), Playable.Null:IsValid()}
        graph:Destroy()
        answer[6] = leaf:IsValid()
        return table.unpack(answer)
    )lua",
                           "graph.lua");
    ASSERT_EQ(results.size(), 6u);
    EXPECT_EQ(results[0].ToString(), "0.25");
    EXPECT_EQ(results[1].ToString(), "0.5");
    EXPECT_EQ(results[2].ToString(), "true");
    EXPECT_EQ(results[3].ToString(), "true");
    EXPECT_EQ(results[4].ToString(), "false");
    EXPECT_EQ(results[5].ToString(), "false");
}

} // namespace
} // namespace Vantor
