#include "dialogue/sound/UISFXPlayer.h"

#include <gmock/gmock.h>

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

/// Stands for the curve animation controller: a play time that the test moves and a stop.
class FakeAnimController final : public Behaviour {
public:
    static void Describe(TypeBuilder<FakeAnimController>& type) {
        type.Base<Behaviour>()
            .Field("m_isPlay", &FakeAnimController::m_isPlay, Script)
            .Field("m_countTime", &FakeAnimController::m_countTime, Script)
            .Method("Stop", &FakeAnimController::Stop, Script);
    }
    void Stop() {
        m_isPlay = false;
        ++stops;
    }
    bool m_isPlay = false;
    float m_countTime = 0.0f;
    int stops = 0;
};

/// Counts the plays by the warnings of an event that no table has.
class UISFXPlayerTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterDialogueSoundTypes();
        Registry::Instance().Register<FakeAnimController>();
        Registry::Instance().Finish();
        Clock::Set(&clock);
        Time::Reset();
        m_Listener = Log::AddListener(
            [this](const LogMessage& message) { plays += message.message == "ZAP" ? 1 : 0; });
        Log::SetOutput([](LogType, std::string_view) {});
        AudioPlayManager::Instance();
    }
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
    Step(4);
    EXPECT_EQ(plays, 0);
    Step(2);
    EXPECT_EQ(plays, 1);
    player->delayTime = 1.0f;
    player->OnPlay();
    Step(6);
    EXPECT_EQ(plays, 2) << "the wait of the first delayed play is reused";
    player->sfxName.clear();
    player->OnPlay();
    Step(6);
    EXPECT_EQ(plays, 2);
}

TEST_F(UISFXPlayerTest, AnAnimationPlaysItEachTimeItPassesTheMark) {
    UISFXPlayer* player = Player(UISFXPlayer::PlayEvent::OnCustomAnimTime);
    auto* controller = object->AddComponent<FakeAnimController>();
    player->customAnimController = Handle<Component>(controller);
    player->customAnimTime = 0.0f;
    object->SetActive(true);
    Step(3);
    EXPECT_EQ(plays, 0) << "not playing";
    controller->m_isPlay = true;
    Step();
    EXPECT_EQ(plays, 1) << "mark 0 plays at the first step";
    Step(5);
    EXPECT_EQ(plays, 1);

    player->customAnimTime = 0.5f;
    for (float t : {0.1f, 0.3f, 0.6f, 0.9f, 0.0f, 0.2f, 0.7f}) {
        controller->m_countTime = t;
        Step();
    }
    EXPECT_EQ(plays, 3) << "crossed twice; the restart from 0 arms it again";

    object->SetActive(false);
    EXPECT_EQ(controller->stops, 1);
    controller->m_isPlay = true;
    controller->m_countTime = 0.8f;
    object->SetActive(true);
    Step();
    EXPECT_EQ(plays, 4) << "disabling forgets the last time";
}

TEST_F(UISFXPlayerTest, DesignerFieldsLoadFromJson) {
    Ref<GameObject> loaded = ObjectJson::Load<GameObject>(R"({"type": "GameObject", "name": "b",
        "components": [{"type": "UISFXPlayer", "playEvent": "OnEnable", "sfxName": "zap",
                        "delayTime": 0.25, "customAnimTime": 2}]})",
                                                          "b.template.json");
    auto* player = loaded->GetComponent<UISFXPlayer>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->playEvent, UISFXPlayer::PlayEvent::OnEnable);
    EXPECT_EQ(player->sfxName, "zap");
    EXPECT_EQ(player->delayTime, 0.25f);
    EXPECT_EQ(player->customAnimTime, 2.0f);
}

} // namespace
} // namespace Vantor
