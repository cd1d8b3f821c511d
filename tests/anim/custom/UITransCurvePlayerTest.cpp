/*
 * Plays transform curve assets on interface objects under a hand-driven clock and compares
 * positions, callbacks and errors with worked values. The fixture's helpers build on each other:
 * one makes an asset, another puts it on a player, and the frame helper moves the clock by a fixed
 * step and runs the engine, so time passes where a test asks for it. A player captures its pose in
 * its first frame, hence the frame run before it is handed out. A play that reaches its end
 * reports so one frame later, which the frame counts allow for.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anim/custom/AnimCustomTypes.h"
#include "anim/custom/UITransCurvePlayer.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/ObjectJson.h"
#include "engine/scene/Transform.h"
#include "engine/script/LuaState.h"

namespace Vantor {
namespace {

using testing::ElementsAre;

class UITransCurvePlayerTest : public testing::Test {
protected:
    // The listener captures `this` and the clock is a member of the fixture, so both are
    // registered by address and TearDown has to take them back before the fixture goes. Silencing
    // the output does not keep messages from the listener.
    void SetUp() override {
        RegisterAnimCustomTypes();
        Registry::Instance().Finish();
        Clock::Set(&m_Clock);
        Time::Reset();
        m_Listener = Log::AddListener([this](const LogMessage& message) {
            if (message.type == LogType::Error || message.type == LogType::Exception) {
                errors.emplace_back(message.message);
            }
        });
        Log::SetOutput([](LogType, std::string_view) {});
    }
    void TearDown() override {
        Log::RemoveListener(m_Listener);
        Log::SetOutput(nullptr);
        Engine::Shutdown();
        Clock::Set(nullptr);
    }
    // A quarter of a second has an exact binary value, so the steps add up without rounding and an
    // end at 0.5 s or 1 s is met exactly.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            m_Clock.Advance(0.25);
            Engine::Step();
        }
    }
    /// A curve asset of `maxTime` 2 whose x goes 0 to 20 and whose y goes 0 to -8.
    static Ref<UITransCurveAsset> Slide() {
        auto asset = MakeRef<UITransCurveAsset>();
        asset->curvePositionX = AnimationCurve::Linear(0, 0, 2, 20);
        asset->curvePositionY = AnimationCurve::Linear(0, 0, 2, -8);
        asset->SetMaxTime();
        return asset;
    }
    /// A player on an interface object at (1, 2, 3), after its first frame.
    template <class T = UIGameObjectTrans>
    T* Player(Ref<GameObject>& object, float seconds) {
        object = GameObject::Create("card");
        object->AddComponent<RectTransform>();
        object->AddComponent<CanvasGroup>();
        object->transform()->SetLocalPosition(Vector3(1, 2, 3));
        auto* player = object->AddComponent<T>();
        player->SetCurveAsset(Slide().Get());
        // A player given nothing but an asset takes the asset's length, as the script test shows
        // with 1 s. This assignment replaces that length, so it comes after the asset.
        player->totalTime = seconds;
        player->Reset();
        Frames(1);
        return player;
    }

    ManualClock m_Clock;
    int m_Listener = 0;
    std::vector<std::string> errors;
};

TEST_F(UITransCurvePlayerTest, TheAssetIsStretchedOverThePlayAndSeeksClampToItsEnd) {
    Ref<GameObject> card;
    UIGameObjectTrans* player = Player(card, 1.0f);
    std::vector<std::string> ends;
    player->Play([&](GameObject* object) { ends.push_back(object->name); });
    Frames(1); // 0.25 s of 1 s reads the curves at 0.5 s of 2.
    // The curve gives 20 * 0.5 / 2 = 5 there, which is added to the captured x of 1.
    EXPECT_FLOAT_EQ(card->transform()->localPosition().x, 6.0f);
    player->MoveToTime(5.0f);
    EXPECT_FLOAT_EQ(player->clock(), 1.0f);
    // The pose's 1 plus the curve's final 20. The seek stops at the length of 1 s and does not end
    // the play itself; the callback waits for the next frame.
    EXPECT_FLOAT_EQ(card->transform()->localPosition().x, 21.0f);
    EXPECT_TRUE(ends.empty());
    Frames(1);
    EXPECT_THAT(ends, ElementsAre("card"));
    EXPECT_FALSE(player->IsPlaying());

    // Without a length the curves are read at 0 throughout.
    player->totalTime = 0.0f;
    player->Reset();
    player->Play();
    Frames(1);
    EXPECT_FLOAT_EQ(card->transform()->localPosition().x, 1.0f);
}

TEST_F(UITransCurvePlayerTest, AHeldDelayKeepsTheLookUntilItHasPassed) {
    for (bool hold : {true, false}) {
        Ref<GameObject> card;
        UIGameObjectTrans* player = Player(card, 2.0f);
        card->transform()->SetLocalPosition(Vector3(50, 2, 3)); // Off its default pose.
        // With the hold, x stays at 50 for the 0.75 s that lie inside the delay; without it the
        // curve's start, 1 + 0, shows at once. The pose from the first frame remains the base in
        // both cases: 1.25 s after the call the curves are read at 0.25 s, giving 1 + 2.5 = 3.5
        // and not 52.5.
        player->Play({}, 1.0f, false, hold);
        Frames(3);
        EXPECT_FLOAT_EQ(card->transform()->localPosition().x, hold ? 50.0f : 1.0f);
        Frames(2); // 0.25 s past the delay.
        EXPECT_FLOAT_EQ(card->transform()->localPosition().x, 3.5f);
    }
}

TEST_F(UITransCurvePlayerTest, LoopsCallBackOncePerLoopAndHideRestoresThePose) {
    Ref<GameObject> card;
    UIGameObjectTrans* player = Player(card, 0.5f);
    player->endAction = UIGameObjectTrans::ENDACTION::LOOP;
    int loops = 0;
    player->SetSpeed(2.0f);
    player->Play([&](GameObject*) { ++loops; }, 0.0f);
    // Frames of 0.25 s: each loop reaches its end in one frame (the first at speed 2, the rest
    // with the step run at the restart) and ends in the next.
    Frames(6);
    // The calls fall on frames 2, 4 and 6. Frame 1 covers 0.25 * 2 = 0.5 s, frame 2 calls back and
    // leaves the new loop at 0.25 s, frame 3 brings it to 0.5 s and frame 4 calls back again.
    EXPECT_EQ(loops, 3);
    EXPECT_FLOAT_EQ(player->Speed(), 1.0f); // Each loop plays at speed 1.

    // A loop of no length repeats once a frame rather than for ever.
    player->totalTime = 0.0f;
    player->Reset();
    loops = 0;
    player->Play([&](GameObject*) { ++loops; });
    Frames(3);
    EXPECT_EQ(loops, 3);

    Ref<GameObject> other;
    UIGameObjectTrans* hiding = Player(other, 0.5f);
    hiding->endAction = UIGameObjectTrans::ENDACTION::HIDE;
    hiding->Play();
    // Two frames reach 0.5 s and the third ends the play. The curves' last values would leave the
    // object at (21, -6, 3), so the check below shows that the captured pose came back.
    Frames(3);
    EXPECT_FALSE(other->activeSelf());
    EXPECT_EQ(other->transform()->localPosition(), Vector3(1, 2, 3));
}

TEST_F(UITransCurvePlayerTest, AbsolutePlayersKeepLockedAxesAndMayUseTheAnchoredPosition) {
    Ref<GameObject> card;
    auto* player = Player<UIGameObjectTransAbsolute>(card, 2.0f);
    player->lockPos_x = true;
    // An absolute player writes the curve's value without adding the pose: y becomes -4, not 2 - 4
    // = -2. The locked x keeps the object's own 1 in place of the curve's 10.
    player->MoveToTime(1.0f);
    EXPECT_EQ(card->transform()->localPosition(), Vector3(1, -4, 0)); // z is always 0.
    EXPECT_FLOAT_EQ(card->transform()->localScale().z, 1.0f);
    player->lockPos_y = true;
    card->transform()->SetLocalPosition(Vector3(9, 9, 9));
    player->MoveToTime(2.0f);
    EXPECT_EQ(card->transform()->localPosition(), Vector3(9, 9, 9)); // Both locked: left alone.

    player->lockPos_x = player->lockPos_y = false;
    player->useAnchoredPos = true;
    player->MoveToTime(2.0f);
    EXPECT_EQ(card->GetComponent<RectTransform>()->anchoredPosition(), Vector2(20, -8));
}

TEST_F(UITransCurvePlayerTest, AssetsTimeTheirKeysAndAPlayerWithoutARectangleSaysSo) {
    auto asset = ObjectJson::Load<UITransCurveAsset>(R"({"$type": "UITransCurveAsset",
        "curveAlpha": {"keys": [{"time": 0, "value": 0}, {"time": 1.23456, "value": 1}]},
        "curveWidth": {"keys": [{"time": 0.5, "value": 3}]}})",
                                                     "fade.asset.json");
    // The latest key of the loaded curves decides: 1.23456 from the alpha curve outlasts 0.5 from
    // the width curve and is rounded to three decimals.
    EXPECT_FLOAT_EQ(asset->GetTime(), 1.235f);
    // This stores the length in `maxTime`, while GetTime works it out from the keys. Clearing the
    // curves therefore brings GetTime to 0 and leaves the stored 1.235 alone.
    asset->SetMaxTime();
    asset->Clear();
    EXPECT_FLOAT_EQ(asset->maxTime, 1.235f);
    EXPECT_FLOAT_EQ(asset->GetTime(), 0.0f);

    Ref<GameObject> plain = GameObject::Create("plain");
    auto* player = plain->AddComponent<UIGameObjectTrans>();
    player->SetCurveAsset(Slide().Get());
    player->Play();
    EXPECT_FALSE(player->IsPlaying());
    // ASSERT_EQ leaves the test when the count is wrong, so `errors[0]` is not read from an empty
    // list.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("[GameObjectTrans] is not inited"));
}

TEST_F(UITransCurvePlayerTest, ScriptsBuildAndDrivePlayersWithDefaultArguments) {
    Ref<GameObject> card = GameObject::Create("card");
    card->AddComponent<RectTransform>();
    LuaState lua;
    lua.Create();
    lua.SetGlobal("card", card.Get());
    // `player` and `ends` are globals so that the second script finds them again. The asset's 1 s
    // and the delay of 1 s make a TotalTime of 2.0. Locking one rotation axis leaves
    // `lockRotation` false.
    auto first = lua.Run(R"lua(
        local asset = UITransCurveAsset()
        asset.curvePositionX = AnimationCurve.Linear(0, 0, 1, 10)
        asset:SetMaxTime()
        player = card:AddComponent(UIGameObjectTransAbsolute)
        player:SetCurveAsset(asset)
        player.lockRotate_x = true
        ends = 0
        player:Play(function() ends = ends + 1 end, 1, false, true)
        player:SetSpeed()
        return player.TotalTime .. " " .. tostring(player.lockRotation)
    )lua",
                         "=test");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].ToString(), "2.0 false");
    // Eight frames cover the 2 s of delay and play, and the ninth reports the end, so `ends` is 1
    // by then.
    Frames(9);
    auto second = lua.Run(R"lua(
        player:Reset()
        return ends .. " " .. tostring(player:IsPlaying()) .. " " .. player.Speed
    )lua",
                          "=test");
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].ToString(), "1 false 1.0");
    EXPECT_FLOAT_EQ(card->transform()->localPosition().x, 10.0f);
    lua.Close();
}

} // namespace
} // namespace Vantor
