// Animation playables in graphs made by hand, and the animation API from scripts.

#include "AnimationFixture.h"
#include "engine/animation/AnimationPlayables.h"
#include "engine/script/LuaState.h"
#include "support/script/ScriptSweep.h"

namespace Vantor::AnimationTest {
namespace {

// Each test gets its own character and an empty graph in Manual mode, so the graph's poses change
// when the test calls Evaluate, unless the test switches the mode as the takeover test does.
class AnimationPlayables : public AnimationFixture {
protected:
    void SetUp() override {
        AnimationFixture::SetUp();
        m_Character = SkinnedCharacter::Create();
        m_Graph = PlayableGraph::Create("poses");
        m_Graph->SetTimeUpdateMode(DirectorUpdateMode::Manual);
    }
    void TearDown() override {
        // The graph goes before the base fixture is torn down, and is left alone if a test has
        // already made it invalid.
        if (m_Graph->IsValid()) {
            m_Graph->Destroy();
        }
        AnimationFixture::TearDown();
    }

    // The clip is made in the shared graph and set to a fixed time, but connected to nothing. The
    // caller has to wire it to an input or make it an output's source before it can show.
    Playable Clip(const std::string& clipName, double time) {
        Playable clip = AnimationClipPlayable::Create(*m_Graph, m_Character.Clip(clipName));
        clip.SetTime(time);
        return clip;
    }

    SkinnedCharacter m_Character;
    Ref<PlayableGraph> m_Graph;
};

TEST_F(AnimationPlayables, MixersWeighTheirInputsAndLayersAdd) {
    struct Row {
        const char* what;
        bool normalize;
        float first, second; ///< The weights of Rise at 1 s and of Rise at 0.5 s.
        float height;
    };
    // Rise puts the hips at a height equal to its time in seconds, so the inputs give 1 and 0.5.
    // Weights of 0.25 each give 0.25 + 0.125 = 0.375 when unnormalised, and the rest pose, at
    // height 0, fills what is left. Normalised, that sum is divided by the total weight: 0.375 /
    // 0.5 = 0.75. A total of 0 must give the rest height, not a division by zero.
    const Row rows[] = {
        {"unnormalised, the rest from before", false, 0.25f, 0.25f, 0.25f + 0.125f},
        {"unnormalised, more than one adds up", false, 1.0f, 1.0f, 1.5f},
        {"normalised", true, 0.25f, 0.25f, 0.75f},
        {"normalised, nothing playing", true, 0.0f, 0.0f, 0.0f},
    };
    PlayableOutput output = AnimationPlayableOutput::Create(*m_Graph, "pose", m_Character.animator);
    for (const Row& row : rows) {
        Playable mixer = AnimationMixerPlayable::Create(*m_Graph, 2, row.normalize);
        mixer.ConnectInput(0, Clip("Rise", 1.0), 0, row.first);
        mixer.ConnectInput(1, Clip("Rise", 0.5), 0, row.second);
        output.SetSourcePlayable(mixer);
        m_Graph->Evaluate();
        EXPECT_FLOAT_EQ(m_Character.hips->localPosition().y, row.height) << row.what;
        // The row's mixer and both clips go together, while the output stays and takes the next
        // row's mixer as its source.
        m_Graph->DestroySubgraph(mixer);
    }

    // A base layer of Rise at 0.5 s, an additive one of Nod and Rise at 1 s by half.
    auto layers = AnimationLayerMixerPlayable::Create(*m_Graph, 2);
    layers.ConnectInput(0, Clip("Rise", 0.5), 0, 1.0f);
    Playable additive = AnimationMixerPlayable::Create(*m_Graph, 2);
    additive.ConnectInput(0, Clip("Rise", 1.0), 0, 1.0f);
    additive.ConnectInput(1, Clip("Nod", 1.0), 0, 1.0f);
    // The layer weight of 0.5 scales the whole additive pose: Rise adds 0.5 to the base's 0.5, and
    // Nod's turn of -90 degrees at 1 s becomes -45.
    layers.ConnectInput(1, additive, 0, 0.5f);
    layers.GetBehaviour()->SetLayerAdditive(layers, 1, true);
    // Layers are numbered like the inputs, so with two inputs 1 is the last index and 2 throws.
    EXPECT_THROW(layers.GetBehaviour()->SetLayerAdditive(layers, 2, true), IndexError);
    output.SetSourcePlayable(layers);
    m_Graph->Evaluate();
    EXPECT_FLOAT_EQ(m_Character.hips->localPosition().y, 0.5f + 0.5f * 1.0f);
    EXPECT_NEAR(AngleZ(*m_Character.head), -45.0f, 1e-3f);

    // A plain playable between them passes its input on by its weight, or whole when it passes
    // through.
    m_Graph->DestroySubgraph(layers); // What it drove goes back first.
    Playable holder = Playable::Create(*m_Graph, 1);
    holder.ConnectInput(0, Clip("Rise", 1.0), 0, 0.5f);
    // The mixer starts with no inputs and AddInput gives it one, at weight 1. The 0.5 on the
    // holder's own input is then all that scales the pose.
    output.SetSourcePlayable(AnimationMixerPlayable::Create(*m_Graph, 0));
    output.GetSourcePlayable().AddInput(holder, 0, 1.0f);
    m_Graph->Evaluate();
    EXPECT_FLOAT_EQ(m_Character.hips->localPosition().y, 0.5f);
    // Passing through ignores the holder's 0.5, so the same clip at 1 s now shows at its full
    // height of 1.
    holder.SetTraversalMode(PlayableTraversalMode::Passthrough);
    m_Graph->Evaluate();
    EXPECT_FLOAT_EQ(m_Character.hips->localPosition().y, 1.0f);
    EXPECT_THAT(m_Messages, testing::IsEmpty());
}

// The controller turns the head and the graph lifts the hips, so the two bones tell which of them
// is driving the animator at each point.
TEST_F(AnimationPlayables, AGraphTakesTheAnimatorOverAndGivesItBack) {
    m_Character.animator->SetRuntimeAnimatorController(
        Controller({{{"Nod", m_Character.Clip("Nod")}}}).Get());
    PlayableOutput output = AnimationPlayableOutput::Create(*m_Graph, "pose", m_Character.animator);
    output.SetSourcePlayable(Clip("Rise", 0.5));
    // Under game time Frame advances the graph. The first frame shows the set 0.5 s and the second
    // adds 0.25 s, which gives the height of 0.75.
    m_Graph->SetTimeUpdateMode(DirectorUpdateMode::GameTime);
    m_Graph->Play();
    Frame(0.25); // A set time is shown as set.
    // Taken once the graph is driving. If the controller still ran, Nod would turn the head
    // further during the next frame.
    float head = AngleZ(*m_Character.head);
    Frame(0.25);
    EXPECT_TRUE(m_Character.animator->hasBoundPlayables());
    EXPECT_FLOAT_EQ(m_Character.hips->localPosition().y, 0.75f);
    EXPECT_FLOAT_EQ(AngleZ(*m_Character.head), head) << "the controller stands aside";

    // The hips return within the call to Stop, as no frame runs before the check.
    m_Graph->Stop();
    EXPECT_FLOAT_EQ(m_Character.hips->localPosition().y, 0.0f) << "what the graph drove returns";
    EXPECT_FALSE(m_Character.animator->hasBoundPlayables());
    Frame(0.25);
    EXPECT_LT(AngleZ(*m_Character.head), -1.0f) << "the controller plays again";
}

TEST_F(AnimationPlayables, ScriptsMakeClipsAndDriveAnimators) {
    LuaState lua;
    lua.Create();
    lua.SetGlobal("character", m_Character.root.Get());
    lua.SetGlobal("nod", m_Character.Clip("Nod"));
    // The curve climbs by 2 over one second, so the height is twice the time. Play starts at a
    // normalised 0.25 and Update adds 0.5 s of a clip 1 s long, giving 0.75 and a height of 1.5.
    // The state info is taken before CrossFade and so describes Lift. Nothing updates after the
    // fade begins, so the height stays at 1.5 while the animator already reports a transition.
    auto results = lua.Run(R"lua(
        local lift = AnimationClip()
        lift.name = "Lift"
        lift:SetCurve("Hips", "Transform", "localPosition.y", AnimationCurve.Linear(0, 0, 1, 2))
        local event = AnimationEvent()
        event.time = 0.5
        event.functionName = "Say"
        event.stringParameter = "up"
        lift:AddEvent(event)
        local layer = AnimatorControllerLayer()
        local lifting = AnimatorState()
        lifting.name = "Lift"
        lifting.motion = lift
        local nodding = AnimatorState()
        nodding.name = "Nod"
        nodding.motion = nod
        layer.states = {lifting, nodding}
        local controller = AnimatorController()
        controller.layers = {layer}
        local animator = character:GetComponent(Animator)
        animator.cullingMode = AnimatorCullingMode.AlwaysAnimate
        animator.runtimeAnimatorController = controller
        animator:Play("Lift", 0, 0.25)
        animator:Update(0.5)
        local info = animator:GetCurrentAnimatorStateInfo(0)
        animator:CrossFade(Animator.StringToHash("Nod"), 0.5)
        return lift.length, info.normalizedTime, info:IsName("Lift"), #controller.animationClips,
               animator:IsInTransition(0)
    )lua",
                           "animator.lua");
    EXPECT_EQ(results.at(0).ToString(), "1.0");
    EXPECT_EQ(results.at(1).ToString(), "0.75");
    EXPECT_EQ(results.at(2).ToString(), "true");
    EXPECT_EQ(results.at(3).ToString(), "2");
    EXPECT_EQ(results.at(4).ToString(), "true");
    EXPECT_FLOAT_EQ(m_Character.hips->localPosition().y, 1.5f);
    lua.Close();
}

TEST_F(AnimationPlayables, EveryMemberSurvivesJunkArgumentsFromScripts) {
    m_Character.animator->SetRuntimeAnimatorController(
        Controller({{{"Nod", m_Character.Clip("Nod")}}}).Get());
    LuaState lua;
    lua.Create();
    // Types are picked by a part of their C++ name, so a new type whose name holds none of these
    // parts is not swept here.
    ScriptSweepResult result = SweepScriptApi(lua, [](const TypeInfo& type) {
        return type.CppName().find("Anim") != std::string::npos ||
               type.CppName().find("Avatar") != std::string::npos ||
               type.CppName().find("PropertyCurve") != std::string::npos;
    });
    // Without a lower bound, a filter that matched nothing would pass with no failures.
    EXPECT_GT(result.calls, 500);
    EXPECT_THAT(result.failures, testing::IsEmpty());
    lua.Close();
    // One more frame runs the animator in whatever state the junk calls left it.
    Frame();
}

} // namespace
} // namespace Vantor::AnimationTest
