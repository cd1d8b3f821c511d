/*
 * Drives a component that plays a sound when its object starts, when it is enabled, or when an
 * animation passes a set time. No audio table is loaded, so a play shows up as a logged warning,
 * which the fixture's listener turns into a count. Tests build an inactive object with Player,
 * activate it, step a manual clock and compare the count. Frames last 0.02 s, so the frame numbers
 * in the tests translate directly into delays and animation times.
 */
#include "dialogue/sound/UISFXPlayer.h"

#include <gmock/gmock.h>

#include "anim/custom/CustomAnimAssets.h"

#include "dialogue/sound/AudioPlayManager.h"
#include "dialogue/sound/DialogueSoundTypes.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectJson.h"

namespace Vantor {
namespace {

using namespace CustomAnim;

/// Counts the plays by the warnings of an event that no table has.
class UISFXPlayerTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterDialogueSoundTypes();
        Clock::Set(&clock);
        Time::Reset();
        // The whole message must equal "ZAP" while the component is given "zap", so the count also
        // relies on the name being upper-cased on its way to the warning.
        m_Listener = Log::AddListener(
            [this](const LogMessage& message) { plays += message.message == "ZAP" ? 1 : 0; });
        Log::SetOutput([](LogType, std::string_view) {});
        AudioPlayManager::Instance();
    }
    // The engine shuts down while the clock and the listener are still in place. Both refer to
    // this fixture, so they are detached before it goes away.
    void TearDown() override {
        Engine::Shutdown();
        Log::RemoveListener(m_Listener);
        Log::SetOutput(nullptr);
        Clock::Set(nullptr);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            clock.Advance(0.02);
            Engine::Step();
        }
    }
    // The object is made inactive before the component is added, so the fields are set before
    // anything can start or be enabled. The caller activates it. The returned pointer belongs to
    // the object, and the next call replaces that object.
    UISFXPlayer* Player(UISFXPlayer::PlayEvent event, float delay = 0.0f) {
        object = GameObject::Create("button");
        object->SetActive(false);
        auto* player = object->AddComponent<UISFXPlayer>();
        player->playEvent = event;
        player->sfxName = "zap";
        player->delayTime = delay;
        return player;
    }

    ManualClock clock;
    Ref<GameObject> object;
    int plays = 0;

private:
    int m_Listener = 0;
};

TEST_F(UISFXPlayerTest, StartPlaysOncePerLifeAndEnablePlaysEachTime) {
    struct Case {
        UISFXPlayer::PlayEvent event;
        int plays;
    };
    // Each object is activated three times: a start counts once, an enable counts each time, and
    // the animation event stays silent because no controller is assigned.
    const Case cases[] = {{UISFXPlayer::PlayEvent::OnStart, 1},
                          {UISFXPlayer::PlayEvent::OnEnable, 3},
                          {UISFXPlayer::PlayEvent::OnCustomAnimTime, 0}};
    for (const Case& test : cases) {
        plays = 0;
        Player(test.event);
        for (int i = 0; i < 3; ++i) {
            object->SetActive(true);
            Step();
            object->SetActive(false);
        }
        EXPECT_EQ(plays, test.plays) << static_cast<int>(test.event);
    }
}

TEST_F(UISFXPlayerTest, ADelayedPlayKeepsItsFirstDelay) {
    UISFXPlayer* player = Player(UISFXPlayer::PlayEvent::OnEnable, 0.1f);
    object->SetActive(true);
    // Four frames make 0.08 s, short of the 0.1 s delay; two more reach 0.12 s.
    Step(4);
    EXPECT_EQ(plays, 0);
    Step(2);
    EXPECT_EQ(plays, 1);
    player->delayTime = 1.0f;
    player->OnPlay();
    // Six frames are 0.12 s: enough for the old delay of 0.1 s, far too few for the new one of 1
    // s.
    Step(6);
    EXPECT_EQ(plays, 2) << "the wait of the first delayed play is reused";
    // With an empty name the request plays nothing, even after the delay has passed.
    player->sfxName.clear();
    player->OnPlay();
    Step(6);
    EXPECT_EQ(plays, 2);
}

TEST_F(UISFXPlayerTest, AnAnimationPlaysItEachTimeItPassesTheMark) {
    UISFXPlayer* player = Player(UISFXPlayer::PlayEvent::OnCustomAnimTime);
    // A clip of one second that moves the object's x.
    auto curve = MakeRef<AnimCurve>();
    curve->uid = "x";
    curve->type = AnimType::PositionX;
    curve->defaultActTime = 1.0f;
    curve->curve = AnimationCurve::Linear(0, 0, 1, 1);
    curve->SetMaxTime();
    auto* controller = object->AddComponent<CustomAnimController>();
    controller->asset = MakeRef<AnimAsset>();
    controller->asset->curves = {curve};
    AnimInfo info;
    // The uid ties this entry to the curve above, and obj names the object that the curve moves.
    info.animUid = "x";
    info.obj = object.Get();
    info.actionTime = 1.0f;
    controller->animInfos = {info};
    player->customAnimController = Handle<CustomAnimController>(controller);
    player->customAnimTime = 0.5f;
    object->SetActive(true);
    Step(3);
    EXPECT_EQ(plays, 0) << "not playing";

    controller->Play();
    // 20 frames reach 0.4 s, before the mark at 0.5 s; the next 10 reach 0.6 s and cross it.
    Step(20);
    EXPECT_EQ(plays, 0);
    Step(10);
    EXPECT_EQ(plays, 1) << "passed 0.5 s";
    // 80 frames in all are 1.6 s, past the one-second clip, so the controller has stopped by
    // itself and the mark has not fired twice.
    Step(50);
    EXPECT_FALSE(controller->isPlay());
    EXPECT_EQ(plays, 1);
    controller->Play(); // From 0 again: the mark is armed again.
    Step(30);
    EXPECT_EQ(plays, 2);

    // Disabling stops the controller and forgets the last time; a mark of 0 plays at the first
    // step in which the controller plays.
    object->SetActive(false);
    EXPECT_FALSE(controller->isPlay());
    player->customAnimTime = 0.0f;
    object->SetActive(true);
    controller->Play();
    Step();
    EXPECT_EQ(plays, 3);
}

TEST_F(UISFXPlayerTest, DesignerFieldsLoadFromJson) {
    Ref<GameObject> loaded = ObjectJson::Load<GameObject>(R"({"$type": "GameObject", "name": "b",
        "components": [{"$type": "UISFXPlayer", "playEvent": "OnEnable", "sfxName": "zap",
                        "delayTime": 0.25, "customAnimTime": 2}]})",
                                                          "b.template.json");
    auto* player = loaded->GetComponent<UISFXPlayer>();
    ASSERT_NE(player, nullptr);
    // The enum is stored by its name. The numbers have exact float values, so plain equality is
    // enough here.
    EXPECT_EQ(player->playEvent, UISFXPlayer::PlayEvent::OnEnable);
    EXPECT_EQ(player->sfxName, "zap");
    EXPECT_EQ(player->delayTime, 0.25f);
    EXPECT_EQ(player->customAnimTime, 2.0f);
}

} // namespace
} // namespace Vantor
