// Animators: states, normalised times, speed, cross-fades, layers, overrides and events.

#include "AnimationFixture.h"
#include "engine/animation/AnimatorUtility.h"
#include "engine/scene/Instantiate.h"

namespace Vantor::AnimationTest {
namespace {

class Animators : public AnimationFixture {
protected:
    void SetUp() override {
        AnimationFixture::SetUp();
        m_Character = SkinnedCharacter::Create();
        m_Animator = m_Character.animator;
    }

    SkinnedCharacter m_Character;
    Animator* m_Animator = nullptr;
};

TEST_F(Animators, PlayAStateAtANormalisedTimeAndRunAtASpeed) {
    m_Animator->SetRuntimeAnimatorController(
        Controller({{{"Rise", m_Character.Clip("Rise")}, {"Nod", m_Character.Clip("Nod")}}}).Get());
    m_Animator->Play("Nod", 0, 0.5f);
    m_Animator->Update(0.0f);
    EXPECT_NEAR(AngleZ(*m_Character.head), -45.0f, 1e-3f);
    EXPECT_TRUE(m_Animator->GetCurrentAnimatorStateInfo(0).IsName("Nod"));
    EXPECT_TRUE(m_Animator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Nod"));

    // The frame moves it on: a quarter second at half speed; then past the end it holds.
    m_Animator->Play("Rise", -1, 0.0f);
    m_Animator->speed = 0.5f;
    std::vector<float> heights;
    for (int frame = 0; frame < 3; ++frame) {
        Frame(0.25);
        heights.push_back(m_Character.hips->localPosition().y);
    }
    m_Animator->speed = 10.0f;
    Frame(0.25);
    heights.push_back(m_Character.hips->localPosition().y);
    EXPECT_THAT(heights, testing::ElementsAre(0.125f, 0.25f, 0.375f, 1.0f));
    EXPECT_FLOAT_EQ(m_Animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.875f);
    // The head was left where Nod put it: values that a state does not drive return to the
    // pose before animation.
    EXPECT_NEAR(AngleZ(*m_Character.head), 0.0f, 1e-3f);

    // Playing hash 0 replays the current state; a state nobody has is a warning.
    m_Animator->Play(0, -1, 0.5f);
    m_Animator->Update(0.0f);
    EXPECT_FLOAT_EQ(m_Character.hips->localPosition().y, 0.5f);
    m_Animator->Play("Dance");
    EXPECT_THAT(m_Messages, testing::ElementsAre(testing::HasSubstr("'Dance' could not be found")));
}

TEST_F(Animators, ACrossFadeWeighsTheStatesByItsProgress) {
    m_Animator->SetRuntimeAnimatorController(
        Controller({{{"Rise", m_Character.Clip("Rise")}, {"Nod", m_Character.Clip("Nod")}}}).Get());
    m_Animator->Play("Rise", 0, 1.0f);
    m_Animator->Update(0.0f);
    m_Animator->CrossFadeInFixedTime("Nod", 1.0f);
    m_Animator->Update(0.5f);
    // Half way: Rise (held at its end) and the value before animation, half each; the head
    // half way between no turn and Nod's 45 degrees at 0.5 s.
    EXPECT_FLOAT_EQ(m_Character.hips->localPosition().y, 0.5f);
    EXPECT_NEAR(AngleZ(*m_Character.head), -22.5f, 0.5f);
    EXPECT_TRUE(m_Animator->IsInTransition(0));
    EXPECT_TRUE(m_Animator->GetCurrentAnimatorStateInfo(0).IsName("Rise"));
    EXPECT_TRUE(m_Animator->GetNextAnimatorStateInfo(0).IsName("Nod"));

    m_Animator->Update(0.5f);
    EXPECT_FALSE(m_Animator->IsInTransition(0));
    EXPECT_FLOAT_EQ(m_Character.hips->localPosition().y, 0.0f);
    EXPECT_NEAR(AngleZ(*m_Character.head), -90.0f, 1e-3f);

    // A fade in a share of the current state's length: 0.5 of Nod's second.
    m_Animator->CrossFade("Rise", 0.5f, 0, 0.0f);
    m_Animator->Update(0.25f);
    EXPECT_FLOAT_EQ(m_Character.hips->localPosition().y, 0.5f * 0.25f);
    m_Animator->Update(0.25f);
    EXPECT_FLOAT_EQ(m_Character.hips->localPosition().y, 0.5f);
}

TEST_F(Animators, LayersOverrideOrAddByTheirWeights) {
    struct Row {
        bool additive;
        float weight;
        float height; ///< Of the hips, with Rise at 1 s in both layers.
    };
    for (Row row : {Row{false, 0.5f, 1.0f}, Row{true, 0.5f, 1.5f}, Row{true, 0.0f, 1.0f}}) {
        auto controller =
            Controller({{{"Rise", m_Character.Clip("Rise")}}, {{"Rise", m_Character.Clip("Rise")}}},
                       row.additive);
        m_Animator->SetRuntimeAnimatorController(controller.Get());
        m_Animator->SetLayerWeight(1, row.weight);
        m_Animator->Play("Rise", 0, 1.0f);
        m_Animator->Play("Rise", 1, 1.0f);
        m_Animator->Update(0.0f);
        EXPECT_FLOAT_EQ(m_Character.hips->localPosition().y, row.height)
            << row.additive << " " << row.weight;
    }
    EXPECT_EQ(m_Animator->layerCount(), 2);
    EXPECT_EQ(m_Animator->GetLayerIndex("Layer 1"), 1);
    EXPECT_THROW(m_Animator->GetLayerWeight(2), IndexError);
}

TEST_F(Animators, AnOverrideControllerPlaysItsClipsInPlaceOfTheOriginals) {
    auto temp = MakeRef<AnimationClip>();
    temp->name = "animation_temp";
    auto idle = MakeRef<AnimationClip>();
    idle->name = "animation_idle";
    auto base = Controller({{{"Idle", idle.Get()}, {"Temp", temp.Get()}}});
    auto shared = MakeRef<AnimatorOverrideController>();
    shared->runtimeAnimatorController = base;

    // Each character takes its own copy of the shared template.
    Ref<AnimatorOverrideController> copy = Instantiate(shared.Get());
    copy->SetOverride("animation_temp", m_Character.Clip("Nod"));
    copy->SetOverride("animation_idle", m_Character.Clip("Rise"));
    EXPECT_EQ(shared->overridesCount(), 0);
    EXPECT_EQ(copy->GetOverride("animation_temp"), m_Character.Clip("Nod"));
    std::vector<AnimationClip*> clips;
    for (const Ref<AnimationClip>& clip : copy->animationClips()) {
        clips.push_back(clip.Get());
    }
    EXPECT_THAT(clips, testing::ElementsAre(m_Character.Clip("Rise"), m_Character.Clip("Nod")));

    m_Animator->SetRuntimeAnimatorController(copy.Get());
    m_Animator->Update(1.0f); // The default state is the first: Idle, which plays Rise.
    EXPECT_FLOAT_EQ(m_Character.hips->localPosition().y, 1.0f);
    m_Animator->CrossFade("Temp", 0.2f);
    m_Animator->Update(0.2f);
    // A fifth of the way between glTF's two keys, blended by their components.
    EXPECT_NEAR(AngleZ(*m_Character.head), -17.09f, 0.01f);
    copy->SetOverride("animation_temp", nullptr);
    m_Animator->Update(0.0f);
    EXPECT_NEAR(AngleZ(*m_Character.head), 0.0f, 1e-3f) << "the original clip drives nothing";
}

TEST_F(Animators, EventsCallMethodsByNameWithTheirParameter) {
    auto* receiver = m_Character.root->AddComponent<Receiver>();
    (void)receiver;
    auto clip = MakeRef<AnimationClip>();
    clip->name = "wave";
    clip->wrapMode = WrapMode::Loop;
    clip->SetCurve("Hips", "Transform", "localPosition.x", AnimationCurve::Linear(0, 0, 1, 1));
    clip->AddEvent({0.0f, "Step", "", 0.0f, 0, {}});
    clip->AddEvent({0.5f, "Count", "", 0.0f, 3, {}});
    clip->AddEvent({0.5f, "Say", "hello", 0.0f, 0, {}});
    clip->AddEvent({0.75f, "Hear", "", 0.0f, 0, {}});
    clip->AddEvent({0.75f, "Nobody", "", 0.0f, 0, {}});
    m_Animator->SetRuntimeAnimatorController(Controller({{{"Wave", clip.Get()}}}).Get());
    for (int frame = 0; frame < 6; ++frame) {
        Frame(0.25);
    }
    EXPECT_THAT(g_Heard, testing::ElementsAre("Step", "Count 3", "Say hello", "Hear Hear at 0.75",
                                              "Step", "Count 3", "Say hello"));
    EXPECT_THAT(m_Messages, testing::ElementsAre(testing::HasSubstr("'Nobody'")));

    // A receiver that poses the animator again from an event gets what that passes at the next
    // dispatch; one that destroys its object in the middle of the events ends them.
    clip->AddEvent({0.6f, "Replay", "", 0.0f, 0, {}});
    clip->AddEvent({0.1f, "Vanish", "", 0.0f, 0, {}});
    g_Heard.clear();
    m_Messages.clear();
    for (int frame = 0; frame < 3; ++frame) {
        Frame(0.25);
    }
    EXPECT_THAT(g_Heard, testing::ElementsAre("Replay", "Hear Hear at 0.75", "Step", "Vanish"));
    EXPECT_TRUE(m_Character.root->IsDestroyed());
    Frame(0.25);
}

TEST_F(Animators, StoredControllersLoadAndBadOnesPlayNothing) {
    auto controller = ObjectJson::Load<AnimatorController>(R"({"$type": "AnimatorController",
        "layers": [{"name": "Base", "defaultState": "Lift", "states": [
            {"name": "Empty"},
            {"name": "Lift", "speed": 2, "tag": "moving", "motion": {"$type": "AnimationClip",
                "curves": [{"path": "Hips", "component": "Transform",
                            "property": "localPosition.y",
                            "curve": {"keys": [{"time": 0, "value": 0},
                                               {"time": 1, "value": 1}]}}]}}]}]})",
                                                           "controller.json");
    m_Animator->SetRuntimeAnimatorController(controller.Get());
    m_Animator->Update(0.25f);
    EXPECT_FLOAT_EQ(m_Character.hips->localPosition().y, 0.5f);
    EXPECT_TRUE(m_Animator->GetCurrentAnimatorStateInfo(0).IsTag("moving"));
    m_Animator->Play("Empty");
    m_Animator->Update(0.25f);
    EXPECT_FLOAT_EQ(m_Character.hips->localPosition().y, 0.0f);
    EXPECT_THROW(ObjectJson::Load<AnimatorController>(
                     R"({"$type": "AnimatorController", "layers": [{"states": 3}]})", "bad.json"),
                 Error);
    EXPECT_THAT(m_Messages, testing::IsEmpty());
}

} // namespace
} // namespace Vantor::AnimationTest

namespace Vantor::AnimationTest {
namespace {

// An optimised model shows only its meshes and the exposed bones, which follow the animation
// as the hidden skeleton does; restoring it brings the skeleton back and the exposed copies go.
TEST_F(Animators, AnOptimisedHierarchyShowsOnlyItsExposedBonesAndStillAnimates) {
    m_Animator->SetRuntimeAnimatorController(
        Controller({{{"Nod", m_Character.Clip("Nod")}}}).Get());
    GameObject* root = m_Character.root.Get();
    root->transform()->SetPosition({5.0f, 0.0f, 0.0f});
    AnimatorUtility::OptimizeTransformHierarchy(root, {"Hips/Head", "Hips/Tail"});
    AnimatorUtility::OptimizeTransformHierarchy(root, {"Hips/Head"}); // Already done: nothing.
    EXPECT_THAT(m_Messages, testing::ElementsAre(testing::HasSubstr("\"Hips/Tail\"")));
    EXPECT_EQ(root->transform()->Find("Hips"), nullptr);
    Transform* exposed = root->transform()->Find("Head");
    ASSERT_NE(exposed, nullptr);
    EXPECT_EQ(root->transform()->childCount(), 2); // The body and the exposed head.

    m_Animator->Play("Nod", 0, 0.5f);
    Frame(0.0);
    EXPECT_NEAR(AngleZ(*m_Character.head), -45.0f, 1e-3f);
    EXPECT_NEAR(exposed->rotation().eulerAngles().z, 315.0f, 1e-2f);
    EXPECT_TRUE(Vector3::Distance(exposed->position(), m_Character.head->position()) < 1e-4f);
    EXPECT_NEAR(m_Character.head->position().x, 5.0f, 1e-4f); // The skeleton follows the model.
    EXPECT_GT(m_Character.TopCorner().x, 5.0f);               // The skin follows the hidden bones.

    AnimatorUtility::DeoptimizeTransformHierarchy(root);
    EXPECT_EQ(root->transform()->Find("Hips/Head"), m_Character.head);
    EXPECT_EQ(root->transform()->Find("Head"), nullptr);
    EXPECT_EQ(root->GetComponent<OptimizedHierarchy>(), nullptr);
    m_Animator->Play("Nod", 0, 1.0f);
    Frame(0.0);
    EXPECT_NEAR(AngleZ(*m_Character.head), -90.0f, 1e-3f);
}

} // namespace
} // namespace Vantor::AnimationTest
