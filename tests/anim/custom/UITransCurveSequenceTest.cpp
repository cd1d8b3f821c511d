/*
 * Runs a controller that starts curve players, activation changes and actions at their own delays,
 * and checks what fires, when and in which order. Each test gets a fresh panel that holds the
 * controller, and the players are made as children of that panel. Where a test plays the sequence,
 * a frame runs first so that the players can capture their poses; from then on the controller's
 * clock moves with the frames or jumps with a seek. A seek past the end fires what is due but
 * leaves the completion to the next frame. The last test builds the same records from Lua.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anim/custom/AnimCustomTypes.h"
#include "anim/custom/UITransCurveSequence.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Transform.h"
#include "engine/script/LuaState.h"

namespace Vantor {
namespace {

using testing::ElementsAre;

class UITransCurveSequenceTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterAnimCustomTypes();
        Registry::Instance().Finish();
        Clock::Set(&m_Clock);
        Time::Reset();
        panel = GameObject::Create("panel");
        panel->AddComponent<RectTransform>();
        sequence = panel->AddComponent<UIGameObjectTransController>();
    }
    void TearDown() override {
        Engine::Shutdown();
        Clock::Set(nullptr);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            m_Clock.Advance(0.25);
            Engine::Step();
        }
    }
    /// A player of one second on a new interface object whose x goes 0 to 10 and y 0 to 6.
    template <class T = UIGameObjectTrans>
    T* Player(const char* name,
              UIGameObjectTrans::ENDACTION end = UIGameObjectTrans::ENDACTION::HOLD) {
        // This reference ends with the function, yet the tests go on using the bare pointer that
        // is returned: the object lives on as a child of the panel. Once a test destroys the
        // object, the pointer must not be used again.
        Ref<GameObject> card = GameObject::Create(name);
        card->AddComponent<RectTransform>();
        card->transform()->SetParent(panel->transform(), false);
        auto asset = MakeRef<UITransCurveAsset>();
        asset->curvePositionX = AnimationCurve::Linear(0, 0, 1, 10);
        asset->curvePositionY = AnimationCurve::Linear(0, 0, 1, 6);
        asset->SetMaxTime();
        auto* player = card->AddComponent<T>();
        player->SetCurveAsset(asset.Get());
        player->endAction = end;
        return player;
    }

    ManualClock m_Clock;
    Ref<GameObject> panel;
    UIGameObjectTransController* sequence = nullptr;
};

TEST_F(UITransCurveSequenceTest, TheLengthIsTheLatestEndButLoopsAddOnlyTheirDelay) {
    sequence->AddGameObjectTrans(Player("a"), 0.0f);
    sequence->AddGameObjectTrans(Player("b"), 0.5f);
    sequence->AddAction(2.0f, {});
    // The ends are 0 + 1, 0.5 + 1 and 2, so the action decides the length although its callback is
    // empty.
    EXPECT_FLOAT_EQ(sequence->FindTotalTime(), 2.0f);
    sequence->OnDelay(0.5f);
    EXPECT_FLOAT_EQ(sequence->totalTime(), 2.5f);
    sequence->AddGameObjectTrans(Player("spin", UIGameObjectTrans::ENDACTION::LOOP), 3.0f);
    // A looping player has no end of its own, so its 1 s is left out and the result is 3, not 4.
    // The start delay of 0.5 s is not part of this value either.
    EXPECT_FLOAT_EQ(sequence->FindTotalTime(), 3.0f);
}

TEST_F(UITransCurveSequenceTest, ASeekStartsAndDrivesEverythingDueAndResetPutsActivationsBack) {
    UIGameObjectTrans* first = Player("first");
    UIGameObjectTrans* second = Player("second");
    sequence->AddGameObjectTrans(first, 0.0f);
    sequence->AddGameObjectTrans(second, 1.0f);
    Ref<GameObject> badge = GameObject::Create("badge");
    badge->SetActive(false);
    // The badge is off now and is to be switched on at 1.5 s, so Reset must know its earlier state
    // to switch it off again.
    sequence->activeStates.push_back({1.5f, Handle<GameObject>(badge.Get()), true, false, false});
    std::vector<std::string> seen;
    sequence->AddAction(0.5f, [&] { seen.push_back("half"); });
    sequence->AddAction(0.5f, [&] { seen.push_back("again"); }); // The same delay: both fire.
    sequence->OnTransItemBegin([&](GameObject* item) { seen.push_back("begin " + item->name); });
    sequence->OnComplete([&] { seen.push_back("done"); });
    Frames(1); // The players' first frames capture their poses.
    sequence->Play([&] { seen.push_back("done"); });

    sequence->MoveToTime(5.0f);
    // Starts come list by list and not by time: `second` is due at 1 s and still begins before the
    // actions due at 0.5 s. Within a list the order of adding holds. No "done" has come yet,
    // although 5 s lies well past the end at 2 s.
    EXPECT_THAT(seen, ElementsAre("begin first", "begin second", "half", "again"));
    EXPECT_FLOAT_EQ(first->transform()->localPosition().x, 10.0f);
    EXPECT_FLOAT_EQ(second->transform()->localPosition().x, 10.0f);
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_TRUE(sequence->IsPlaying());
    Frames(1);
    EXPECT_FALSE(sequence->IsPlaying());
    EXPECT_EQ(seen.back(), "done");

    sequence->Reset();
    EXPECT_FALSE(badge->activeSelf());
}

TEST_F(UITransCurveSequenceTest, PausedClocksStandAndLateItemsStartFromTheClock) {
    UIGameObjectTrans* first = Player("first");
    sequence->AddGameObjectTrans(first, 0.0f);
    sequence->AddAction(10.0f, {}); // Keeps the sequence going.
    Frames(1);
    sequence->Play();
    Frames(2);
    // Two frames of 0.25 s. The three paused frames add nothing, and the 14 after Resume lead to
    // 0.5 + 3.5 = 4.
    EXPECT_FLOAT_EQ(sequence->countTime(), 0.5f);
    sequence->Pause();
    Frames(3);
    EXPECT_FLOAT_EQ(sequence->countTime(), 0.5f);
    sequence->Resume();
    Frames(14); // Clock 4.
    UIGameObjectTrans* late = Player("late");
    Frames(1); // Its pose; clock 4.25.
    std::vector<float> started;
    // The callback reads the clock while it runs, so the recorded 5 also shows that the time has
    // moved on before starts are reported.
    sequence->OnTransItemBegin([&](GameObject*) { started.push_back(sequence->countTime()); });
    EXPECT_EQ(sequence->AddGameObjectTrans(late, 0.75f), 2); // At 0.75 s from now: 5.
    Frames(2);
    EXPECT_TRUE(started.empty());
    Frames(1);
    EXPECT_THAT(started, ElementsAre(5.0f));
}

TEST_F(UITransCurveSequenceTest, CallbacksMayChangeTheListsWhileTheyAreWalked) {
    UIGameObjectTrans* first = Player("first");
    sequence->AddGameObjectTrans(first, 0.0f);
    sequence->AddGameObjectTrans(Player("second"), 0.0f);
    // This empties the list of actions while it is being walked, so the walk must notice the
    // change before it comes to the next action, which is due at the same moment.
    sequence->AddAction(0.0f, [&] { sequence->ClearAction(); });
    sequence->AddAction(0.0f, [&] { FAIL() << "cleared before it came"; });
    sequence->OnTransItemBegin([&](GameObject* item) {
        if (item->name == "first") {
            // The start of `first` destroys the object of the item next in line and then clears
            // the item list. Neither a position in that list nor the player of `second` can be
            // relied on after such a callback.
            Object::Destroy(panel->transform()->Find("second")->gameObject());
            sequence->ClearGameObjectTrans();
        }
    });
    Frames(1);
    sequence->Play();
    // FAIL inside a lambda returns from that lambda alone and the frames would run on. This macro
    // picks up the fatal failure recorded during them.
    EXPECT_NO_FATAL_FAILURE(Frames(3));
    EXPECT_TRUE(sequence->variables.empty());
}

TEST_F(UITransCurveSequenceTest, ScriptsBuildASequenceOfRecordsAndDriveIt) {
    Ref<GameObject> badge = GameObject::Create("badge");
    LuaState lua;
    lua.Create();
    lua.SetGlobal("panel", panel.Get());
    lua.SetGlobal("badge", badge.Get());
    lua.SetGlobal("slide", Player("slide"));
    lua.SetGlobal("fixed", Player("fixed"));
    lua.SetGlobal("spin", Player("spin", UIGameObjectTrans::ENDACTION::LOOP));
    lua.SetGlobal("pinned", Player<UIGameObjectTransAbsolute>("pinned"));
    Frames(1);
    // Records made in the script go straight into the lists, next to items added through the
    // method, and both kinds have to play. Completion is reported for other items too, so the
    // callback picks out `spin` by name.
    auto result = lua.Run(R"lua(
        local seq = panel:GetComponent(UIGameObjectTransController)
        loops, fired = 0, 0
        seq:AddGameObjectTrans(slide, 0)
        local item = UIGameObjectTransController.Variable()
        item.delayTime = 0.5
        item.value = fixed
        seq.variables:Add(item)
        seq:AddGameObjectTrans(spin, 0)
        pinned.lockPos_x = true
        pinned.useAnchoredPos = true
        pinned:SetCustoAnchoredPosition(-3, 0)
        seq:AddGameObjectTrans(pinned, 0)
        seq:OnTransItemComplete(function(object)
            if object.name == "spin" then loops = loops + 1 end
        end)
        local state = UIGameObjectTransController.GameOjbectActiveState()
        state.delayTime = 1
        state.obj = badge
        state.active = false
        seq.activeStates:Add(state)
        seq:AddAction(1.5, function() fired = fired + 1 end)
        seq:Play()
        seq:MoveToTime(5)
        local during = tostring(badge.activeSelf) .. " " .. fired .. " " ..
            seq.variables.Count .. " " .. seq.totalTime .. " " ..
            tostring(seq.variables[1].DelayTime)
        local anchored = pinned.transform.anchoredPosition
        during = during .. " " .. anchored.x .. " " .. anchored.y
        seq:Pause()
        seq:Resume()
        seq:MoveToEnd()
        return during
    )lua",
                          "=test");
    ASSERT_EQ(result.size(), 1u);
    // In order: the badge switched off at 1 s, one action fired, four items, the length of 1.5 s
    // shared by `fixed` (0.5 + 1) and the action, the delay of `fixed`, and the anchored position
    // of `pinned`. Index 1 is the second item, as the list counts from 0. The locked x keeps the
    // -3 set by hand while y follows its curve to 6.
    EXPECT_EQ(result[0].ToString(), "false 1 4 1.5 0.5 -3.0 6.0");

    // The looping player runs on by itself after the sequence and calls back once a loop.
    // Loops of 1 s in frames of 0.25 s: each reaches its end in one frame and ends in the next,
    // at frames 5 and 9.
    Frames(9);
    // The restart in frame 5 already takes a step, so frame 8 brings the second loop to 1 s and
    // frame 9 ends it, four frames later and not five. The count is copied before Reset, and the
    // badge comes back on because it was active before the sequence.
    auto after = lua.Run(R"lua(
        local seq = panel:GetComponent(UIGameObjectTransController)
        local loopsSeen = loops
        seq:Reset()
        return loopsSeen .. " " .. tostring(badge.activeSelf) .. " " .. tostring(seq:IsPlaying())
    )lua",
                         "=test");
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0].ToString(), "2 true false");
    lua.Close();
}

} // namespace
} // namespace Vantor
