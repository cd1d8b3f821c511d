/*
 * Checks curve-driven movement at two levels: a GameObjectTrans that moves its own object, and a
 * GameObjectTransController that starts several of them at set delays. Tests step the engine on a
 * manual clock and compare positions, activity and the order of callbacks. Curves are offsets
 * added to the pose the object had, and their keys run from 0 to 1 over the asset's totleTime. A
 * player finishes on the frame after the one that reaches its end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "anim/custom/AnimCustomTypes.h"
#include "anim/custom/TransCurvePlayer.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/ObjectJson.h"
#include "engine/scene/Transform.h"

namespace Vantor {
namespace {

using testing::ElementsAre;

// A sequence of two players of 1 s and 2 s, started at 0 and 0.5 s, that plays from the start.
const char* const kSequence = R"json(
{"$type": "GameObject", "name": "menu", "active": false,
 "components": [{"$type": "GameObjectTransController", "m_playing": true, "m_totalTime": 2.5,
   "variables": [{"delayTime": 0, "value": {"$ref": 1}}, {"delayTime": 0.5, "value": {"$ref": 2}}]}],
 "children": [
   {"$type": "GameObject", "name": "title", "components": [
     {"$type": "GameObjectTrans", "$id": 1, "endAction": "HOLD",
      "m_transCurveAsset": {"$type": "TransCurveAsset", "totleTime": 1,
        "curvePositionX": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 10}]}}}]},
   {"$type": "GameObject", "name": "button", "components": [
     {"$type": "GameObjectTrans", "$id": 2, "endAction": "HOLD",
      "m_transCurveAsset": {"$type": "TransCurveAsset", "totleTime": 2,
        "curvePositionY": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 4}]}}}]}]}
)json";

class TransCurvePlayerTest : public testing::Test {
protected:
    void SetUp() override {
        // Types have to be registered before the sequence test loads its template, which names
        // them as text.
        RegisterAnimCustomTypes();
        Registry::Instance().Finish();
        Clock::Set(&m_Clock);
        Time::Reset();
    }
    void TearDown() override {
        // The engine goes down before the clock is detached, since the clock is a member that dies
        // with the fixture.
        Engine::Shutdown();
        Clock::Set(nullptr);
    }
    void Frames(int count, double step = 0.25) {
        for (int i = 0; i < count; ++i) {
            m_Clock.Advance(step);
            Engine::Step();
        }
    }
    /// An inactive object with a canvas group and a player of `seconds` whose x goes 0 to 10.
    GameObjectTrans* Player(Ref<GameObject>& object, float seconds) {
        object = GameObject::Create("panel");
        // The object stays inactive until asset and position are set, so the player wakes with
        // both in place and takes (1, 2, 3) as its pose.
        object->SetActive(false);
        object->AddComponent<CanvasGroup>();
        auto asset = MakeRef<TransCurveAsset>();
        asset->totleTime = seconds;
        asset->curvePositionX = AnimationCurve::Linear(0, 0, 1, 10);
        auto* player = object->AddComponent<GameObjectTrans>();
        player->m_transCurveAsset = asset;
        object->transform()->SetLocalPosition(Vector3(1, 2, 3));
        object->SetActive(true);
        return player;
    }
    ManualClock m_Clock;
};

TEST_F(TransCurvePlayerTest, APlayerMovesFromItsPoseAndHidesOnTheFrameAfterItsEnd) {
    Ref<GameObject> panel;
    // The end action is left at its default, which hides the object. The tests that need the
    // object to stay at its end set HOLD.
    GameObjectTrans* player = Player(panel, 2.0f);
    int completed = 0;
    player->OnComplete([&] { ++completed; });
    player->Play();
    // No alpha keys: the group turns fully transparent at play.
    EXPECT_FLOAT_EQ(panel->GetComponent<CanvasGroup>()->alpha(), 0.0f);
    Frames(4);
    EXPECT_FLOAT_EQ(panel->transform()->localPosition().x, 6.0f); // 1 + 10 x 0.5.
    // At 2 s the curve is at its end, 1 + 10 = 11, yet the object is still shown and nothing has
    // completed. This gives the final pose a frame on screen.
    Frames(4);
    EXPECT_FLOAT_EQ(panel->transform()->localPosition().x, 11.0f);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(completed, 0);
    Frames(1);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(panel->transform()->localPosition(), Vector3(1, 2, 3)); // Hidden at its pose.
}

TEST_F(TransCurvePlayerTest, NoDurationJumpsToTheEndAndAutoResetUsesTheCustomPosition) {
    Ref<GameObject> panel;
    // A duration of zero leaves no time to divide by, so the player must go straight to the end of
    // the curve instead of computing a fraction.
    GameObjectTrans* player = Player(panel, 0.0f);
    player->endAction = GameObjectTrans::ENDACTION::HOLD;
    player->SetAutoResetTransform(true);
    // The custom position matters for the reset and not for the movement: x still ends at 1 + 10 =
    // 11, counted from the real pose.
    player->SetCustomDefaultPosition(0, 100, 0);
    player->Play();
    Frames(1);
    EXPECT_FLOAT_EQ(panel->transform()->localPosition().x, 11.0f);
    EXPECT_FALSE(std::isnan(panel->transform()->localPosition().x));
    Frames(1);
    EXPECT_FALSE(player->isPlaying());
    // With HOLD the object stays at the end until it is deactivated. Deactivating triggers the
    // automatic reset, which uses the custom position instead of (1, 2, 3).
    panel->SetActive(false);
    EXPECT_EQ(panel->transform()->localPosition(), Vector3(0, 100, 0));

    player->SetCurrentCurveAsset(5); // Out of range: ignored.
    EXPECT_NE(player->m_transCurveAsset, nullptr);
}

TEST_F(TransCurvePlayerTest, ATemplateSequenceStartsItsPlayersAtTheirDelays) {
    Ref<GameObject> stored = ObjectJson::Load<GameObject>(kSequence, "menu.template.json");
    Ref<GameObject> menu = Instantiate<GameObject>(stored.Get());
    auto* sequence = menu->GetComponent<GameObjectTransController>();
    std::vector<std::string> events;
    // Callbacks are attached while the menu is inactive. The template has m_playing set, so
    // activation starts the sequence and the first "begin" could come before a later registration.
    sequence->OnTransItemBegin([&](GameObject* item) { events.push_back("begin " + item->name); });
    sequence->OnTransItemComplete([&](GameObject* item) { events.push_back("end " + item->name); });
    sequence->OnComplete([&] { events.push_back("done"); });
    menu->SetActive(true);
    // The total is the latest end among the items: title ends at 0 + 1, button at 0.5 + 2 = 2.5.
    EXPECT_FLOAT_EQ(sequence->FindTotalTime(), 2.5f);
    Frames(1);
    EXPECT_THAT(events, ElementsAre("begin title"));
    Frames(1); // Clock 0.5: the second starts.
    EXPECT_THAT(events, ElementsAre("begin title", "begin button"));
    // This takes the clock to 3.5 s, past the title's end at 1 s and the button's at 2.5 s, with
    // spare frames for the completions that follow.
    Frames(12);
    EXPECT_THAT(events,
                ElementsAre("begin title", "begin button", "end title", "end button", "done"));
    EXPECT_FLOAT_EQ(menu->transform()->Find("button")->localPosition().y, 4.0f);

    // A window of 0.3 to 0.4 s falls between the frames at 0.25 and 0.5 s: it is skipped.
    events.clear();
    Ref<GameObject> flash;
    GameObjectTrans* quick = Player(flash, 0.1f);
    // The name is what the callbacks would record, so a player started by mistake would show up as
    // "begin flash".
    flash->name = "flash";
    // The list is replaced as a whole, so title and button take no part in the second run. The
    // callbacks registered earlier remain in force.
    sequence->variables = {{0.3f, Handle<GameObjectTrans>(quick)}};
    sequence->Play();
    // Neither begin nor end is reported for the skipped item, but the sequence itself still
    // completes.
    Frames(4);
    EXPECT_THAT(events, ElementsAre("done"));
    EXPECT_FALSE(quick->isPlaying());
}

} // namespace
} // namespace Vantor
