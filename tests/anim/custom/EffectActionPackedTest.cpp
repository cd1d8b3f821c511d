#include "anim/custom/AnimCustomTypes.h"
#include "anim/custom/CustomAnimController.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/reflect/Registry.h"
#include "support/content/ResourceFixture.h"

namespace Vantor::ResourceTests {
namespace {

using namespace CustomAnim;
using testing::ElementsAre;
using testing::IsEmpty;

/// Effect templates packed in bundles of their own behind a loopback content server, spawned by
/// a clip on "ui" whose effect is due at 0.25 s; frames of a quarter second.
class EffectActionPackedTest : public PackedContentTest {
protected:
    void RegisterTypes() override {
        RegisterAnimCustomTypes();
        Registry::Instance().Finish();
    }
    void WriteFiles(const fs::path& source) override {
        // A star that rises by 2 over 1 s and hides at its group's end.
        WriteText(source / "assets/game/ui/fx/star.template.json",
                  R"({"$type": "GameObject", "name": "star",
            "components": [{"$type": "TweenGroup"},
                {"$type": "TweenTransformEX", "duration": 1, "enablePosition": true,
                 "enablePositionY": true, "startPosition": [0, 4, 0],
                 "endPosition": [0, 6, 0]}]})");
        WriteText(source / "assets/game/ui/fx/bare.template.json",
                  R"({"$type": "GameObject", "name": "bare",
            "components": [{"$type": "RectTransform"}]})");
    }
    void SetUp() override {
        PackedContentTest::SetUp();
        Clock::Set(&m_Clock);
        Time::Reset();
        Start(packed.package, packed.manifest);
        TweenManager::Instance();

        ui = GameObject::Create("ui");
        ui->SetActive(false);
        controller = ui->AddComponent<CustomAnimController>();
        auto asset = MakeRef<AnimAsset>();
        auto entry = MakeRef<AnimCurve>();
        entry->uid = "x";
        entry->type = AnimType::PositionX;
        entry->defaultActTime = 1.0f;
        entry->curve = AnimationCurve::Linear(0, 0, 1, 1);
        entry->SetMaxTime();
        asset->curves = {entry};
        controller->asset = asset;
        AnimInfo info;
        info.animUid = "x";
        info.obj = ui.Get();
        info.actionTime = 1.0f;
        controller->animInfos = {info};
        AnimEffectInfo star;
        star.effectPath = "Assets/Game/UI/Fx/Star.template";
        star.anchoredPos = Vector2(3, 4);
        star.delayTime = 0.25f;
        controller->effectInfos = {star};
        ui->SetActive(true);
        Engine::Step();
        baseline = ResourceManager::ActiveLoadOperationsCount();
    }
    void TearDown() override {
        Clock::Set(nullptr);
        PackedContentTest::TearDown();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            m_Clock.Advance(0.25);
            Engine::Step();
        }
    }
    std::vector<GameObject*> Stars() const {
        std::vector<GameObject*> found;
        for (int i = 0; i < ui->transform()->childCount(); ++i) {
            GameObject* child = ui->transform()->GetChild(i)->gameObject();
            if (!child->IsDestroyed()) {
                found.push_back(child);
            }
        }
        return found;
    }
    EffectAction& Effect() const { return *controller->effectActions().at(0); }
    /// Plays, lets the effect's load land without moving the clock, and gives its instance.
    GameObject* PlayUntilSpawned() {
        controller->Play();
        Frames(1);
        EXPECT_TRUE(Effect().op) << "a load is in flight";
        EXPECT_TRUE(RunUntil([&] { return !Stars().empty(); })) << "the effect did not load";
        return Stars().empty() ? nullptr : Stars()[0];
    }

    ManualClock m_Clock;
    Ref<GameObject> ui;
    CustomAnimController* controller = nullptr;
    int32_t baseline = 0;
};

TEST_F(EffectActionPackedTest, ALoadedEffectIsPlacedAndFollowsTheClip) {
    GameObject* star = PlayUntilSpawned();
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->name, "Star");
    EXPECT_EQ(star->transform()->localPosition(), Vector3(3, 4, 0));
    TweenGroup* group = star->GetComponent<TweenGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->isPlaying());
    EXPECT_FLOAT_EQ(Effect().effectLength, 1.0f);
    EXPECT_EQ(ResourceManager::ActiveLoadOperationsCount(), baseline);

    controller->Pause();
    EXPECT_FALSE(group->isPlaying());
    const float paused = controller->countTime();
    Frames(2);
    EXPECT_FLOAT_EQ(controller->countTime(), paused);
    controller->Resume();
    EXPECT_TRUE(group->isPlaying());
    Frames(1);
    EXPECT_GT(controller->countTime(), paused);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(EffectActionPackedTest, ReplaysLoopsRewindsAndJumpsKeepOneInstance) {
    std::vector<std::string> calls;
    controller->endAction = AnimEndAction::Loop;
    controller->AddAction(
        0.5f, [&] { calls.push_back("half"); }, true);
    GameObject* star = PlayUntilSpawned();
    ASSERT_NE(star, nullptr);
    controller->OnComplete([&] { calls.push_back("end"); });
    Frames(4); // To the end, where the loop starts again and shows the same instance.
    EXPECT_THAT(calls, ElementsAre("half", "end"));
    EXPECT_TRUE(controller->isPlay());
    Frames(1);
    EXPECT_TRUE(star->activeSelf());
    EXPECT_TRUE(star->GetComponent<TweenGroup>()->isPlaying());

    // Rewinding from the middle: the instance comes back once and runs its group backwards.
    controller->endAction = AnimEndAction::Hold;
    Frames(1);
    controller->ReWind();
    EXPECT_FALSE(star->activeSelf()); // Reset hides it...
    Frames(1);
    EXPECT_TRUE(star->activeSelf()); // ...and the first backward step shows it.
    const float going = star->GetComponent<TweenGroup>()->time();
    Frames(1);
    EXPECT_TRUE(Effect().triggered);
    EXPECT_GT(star->GetComponent<TweenGroup>()->time(), going); // Not restarted each step.
    EXPECT_FALSE(Effect().op) << "no load while the instance lives";

    // Jumping to the end sends the effect to its end without the quick-end event.
    calls.clear();
    controller->Play([&] { calls.push_back("end"); });
    controller->MoveToEnd();
    EXPECT_THAT(calls, ElementsAre("end"));
    EXPECT_FLOAT_EQ(star->GetComponent<TweenGroup>()->time(), 1.0f);
    EXPECT_EQ(Stars().size(), 1u);
    EXPECT_EQ(ResourceManager::ActiveLoadOperationsCount(), baseline);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(EffectActionPackedTest, ALoadInFlightIsSharedAndALateOneIsReleased) {
    controller->Play();
    Frames(1);
    Ref<LoadAssetOperation> first = Effect().op;
    ASSERT_TRUE(first);
    controller->Reset(); // Untriggered while the load runs: the next play waits for it too.
    controller->Play();
    Frames(1);
    EXPECT_EQ(Effect().op, first);
    ASSERT_TRUE(RunUntil([&] { return !Stars().empty(); }));
    EXPECT_EQ(Stars().size(), 1u);

    // Rebuilt while a load runs: that load is given back and never spawns.
    controller->ClearEffectAction();
    Engine::Step(); // The old instance goes at the end of the frame.
    controller->InitEffectAction();
    controller->Play();
    Frames(1);
    ASSERT_TRUE(Effect().op);
    Ref<LoadAssetOperation> late = Effect().op;
    controller->ClearEffectAction();
    ASSERT_TRUE(RunUntil([&] { return ResourceManager::ActiveLoadOperationsCount() == baseline; }));
    for (int i = 0; i < 5; ++i) {
        Engine::Step();
    }
    EXPECT_THAT(Stars(), IsEmpty());
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(EffectActionPackedTest, EffectsWithoutAGroupOrATemplateStayHidden) {
    AnimEffectInfo bare;
    bare.effectPath = "Assets/Game/UI/Fx/Bare.template";
    bare.anchoredPos = Vector2(5, 6);
    AnimEffectInfo missing;
    missing.effectPath = "Assets/Game/UI/Fx/Missing.template";
    AnimEffectInfo unplaced;
    unplaced.effectPath = "Assets/Game/UI/Fx/Star.template";
    unplaced.parentNodePath = "no/such/node";
    controller->effectInfos = {bare, missing, unplaced};
    controller->InitEffectAction();
    ASSERT_EQ(controller->effectActions().size(), 2u); // No parent, no action.
    controller->Play();
    Frames(1);
    ASSERT_TRUE(RunUntil([&] {
        return !controller->effectActions()[0]->op && !controller->effectActions()[1]->op;
    }));
    ASSERT_EQ(Stars().size(), 1u);
    GameObject* shown = Stars()[0];
    EXPECT_EQ(shown->name, "Bare");
    EXPECT_FALSE(shown->activeSelf());
    EXPECT_EQ(static_cast<RectTransform*>(shown->transform())->anchoredPosition(), Vector2(5, 6));
    EXPECT_FLOAT_EQ(controller->effectActions()[0]->EffectLength(), 10.0f);
    EXPECT_TRUE(controller->effectActions()[1]->triggered); // Failed, still triggered.
    EXPECT_EQ(ResourceManager::ActiveLoadOperationsCount(), baseline);
}

} // namespace
} // namespace Vantor::ResourceTests
