/*
 * Plays a CustomAnimController through whole engine frames and checks where its target stands,
 * which callbacks ran and what state is left. The fixture owns a manual clock, so a frame lasts
 * exactly a quarter second. Typically a test fills in the asset while the controller's object is
 * inactive, calls Wake, starts the clip with Play, then advances it with Frames or jumps with
 * MoveToTime or MoveToEnd. When the clip runs by frames, completion comes one frame after the one
 * that reaches the end, and the frame counts rely on this.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "anim/custom/AnimCustomTypes.h"
#include "anim/custom/CustomAnimController.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/ObjectJson.h"
#include "engine/script/LuaState.h"

namespace Vantor::CustomAnim {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A controller on "ui" driving the x of "icon", in frames of a quarter second.
class CustomAnimControllerTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterAnimCustomTypes();
        Registry::Instance().Finish();
        // The manual clock goes in before Time is reset, so that time starts from the clock the
        // tests control.
        Clock::Set(&m_Clock);
        Time::Reset();
        m_Listener = Log::AddListener([this](const LogMessage& message) {
            if (message.type == LogType::Error) {
                errors.emplace_back(message.message);
            }
        });
        Log::SetOutput([](LogType, std::string_view) {});
        ui = GameObject::Create("ui");
        icon = GameObject::Create("icon");
        icon->transform()->SetParent(ui->transform(), false);
        // The object is inactive before the controller is added, so a test can set the asset and
        // end action before Wake activates it.
        ui->SetActive(false);
        controller = ui->AddComponent<CustomAnimController>();
    }
    void TearDown() override {
        Log::RemoveListener(m_Listener);
        Log::SetOutput(nullptr);
        // The engine shuts down while m_Clock is still installed. The clock is detached afterwards
        // because it is a member of the fixture and dies with it.
        Engine::Shutdown();
        Clock::Set(nullptr);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // 0.25 is exact in binary, so repeated frames add up without rounding error and land
            // precisely on times such as 0.5 and 1.0.
            m_Clock.Advance(0.25);
            Engine::Step();
        }
    }
    /// An entry moving x from 0 to `to` over `duration` after `delay`.
    static Ref<AnimCurve> Entry(std::string uid, float duration, float delay, float to,
                                AnimType type = AnimType::PositionX) {
        auto entry = MakeRef<AnimCurve>();
        entry->uid = std::move(uid);
        entry->type = type;
        entry->defaultActTime = duration;
        entry->defaultDelayTime = delay;
        // The curve runs over a fraction of the duration, not over seconds: an entry of 0.5 s
        // still reaches `to` at key time 1.
        entry->curve = AnimationCurve::Linear(0, 0, 1, to);
        entry->SetMaxTime();
        return entry;
    }
    void UseAsset(std::initializer_list<Ref<AnimCurve>> entries) {
        auto asset = MakeRef<AnimAsset>();
        asset->curves = entries;
        controller->asset = asset;
        // The first entry alone gets a record naming its target and times, so `entries` must not
        // be empty. Later entries are left without a record, which the target test uses to check
        // what they fall back to.
        AnimInfo info;
        info.animUid = asset->curves[0]->uid;
        info.obj = icon.Get();
        info.actionTime = asset->curves[0]->defaultActTime;
        info.delayTime = asset->curves[0]->defaultDelayTime;
        controller->animInfos = {info};
    }
    float X() const { return icon->transform()->localPosition().x; }
    /// Wakes the controller and takes it past its first frame.
    void Wake() {
        ui->SetActive(true);
        // The clock is not advanced here, so the first frame passes without using up any of the
        // quarter seconds a test counts.
        Engine::Step();
    }

    ManualClock m_Clock;
    int m_Listener = 0;
    std::vector<std::string> errors;
    Ref<GameObject> ui;
    Ref<GameObject> icon;
    CustomAnimController* controller = nullptr;
};

TEST_F(CustomAnimControllerTest, TheClipRunsOnItsOwnClockThroughItsEventsToTheEnd) {
    UseAsset({Entry("a", 1.0f, 0.0f, 4.0f)});
    Wake();
    std::vector<std::string> calls;
    controller->AddAction(1.5f, [&] { calls.push_back("event"); });
    controller->Play([&] { calls.push_back("done"); }, 0.5f);
    // The 0.5 s start delay is included: 1.0 s of clip gives 1.5. The event at 1.5 s is delayed as
    // well and outlasts the clip, so it sets the total of 2.0.
    EXPECT_FLOAT_EQ(controller->actionTime(), 1.5f);
    EXPECT_FLOAT_EQ(controller->totalTime(), 2.0f);
    EXPECT_FLOAT_EQ(X(), 0.0f); // Frame 0 at once without the hold flag.
    controller->SetSpeed(2.0f);
    EXPECT_FLOAT_EQ(controller->speed(), 2.0f);
    // At speed 2 a frame covers 0.5 s. Two frames bring the count to 1.0, which is 0.5 s into the
    // clip after the delay, so x is half of 4.
    Frames(2);
    EXPECT_FLOAT_EQ(controller->countTime(), 1.0f);
    EXPECT_FLOAT_EQ(X(), 2.0f);
    EXPECT_TRUE(calls.empty());
    // The count reaches 2.0, where the delayed event is due. Completion waits for the next frame,
    // which fixes the order "event", "done".
    Frames(2);
    EXPECT_THAT(calls, ElementsAre("event"));
    EXPECT_FLOAT_EQ(X(), 4.0f);
    Frames(1);
    EXPECT_THAT(calls, ElementsAre("event", "done"));
    EXPECT_FALSE(controller->isPlay());

    // Moving still works after the clip has stopped, and it pulls the count back from the end to
    // just below the actionTime of 1.5.
    controller->MoveToFrame();
    EXPECT_FLOAT_EQ(controller->countTime(), 1.4f);
}

TEST_F(CustomAnimControllerTest, TheHoldFlagKeepsTheTargetsUntilTheDelayPasses) {
    // The curve runs from 0 to 4, so an x of 9 shows that the clip has not written to the target
    // yet.
    icon->transform()->SetLocalPosition(Vector3(9, 0, 0));
    UseAsset({Entry("a", 1.0f, 0.0f, 4.0f)});
    Wake();
    controller->Play({}, 1.0f, false, true);
    Frames(3);
    EXPECT_FLOAT_EQ(X(), 9.0f);
    Frames(1); // Crosses 1 s: frame 0 first, then the clip's own time 0.
    EXPECT_FLOAT_EQ(X(), 0.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(X(), 2.0f);

    // Without the hold flag, Play itself puts the target at frame 0: x drops from 2 to 0 before
    // any frame runs, although the delay is again 1 s.
    controller->Play({}, 1.0f, false, false);
    EXPECT_FLOAT_EQ(X(), 0.0f);
}

TEST_F(CustomAnimControllerTest, AnEmptyClipStepsOnceAndALoopOfNothingHolds) {
    controller->endAction = AnimEndAction::Loop;
    Wake();
    int done = 0;
    // With no asset there is nothing to repeat, so Play replaces Loop with Hold. The callback then
    // comes once, on the second frame, instead of again and again.
    controller->Play([&] { ++done; });
    EXPECT_EQ(controller->endAction, AnimEndAction::Hold);
    Frames(1);
    EXPECT_EQ(done, 0);
    Frames(1);
    EXPECT_EQ(done, 1);
    Frames(3);
    EXPECT_EQ(done, 1);
    controller->asset = MakeRef<AnimAsset>();
    controller->Play();
    EXPECT_EQ(controller->endAction, AnimEndAction::Hold); // For good.
}

TEST_F(CustomAnimControllerTest, ALoopCallsBackOnEveryRepetition) {
    UseAsset({Entry("a", 0.5f, 0.0f, 4.0f)});
    controller->endAction = AnimEndAction::Loop;
    Wake();
    int done = 0;
    controller->Play([&] { ++done; });
    // A repetition takes three frames: 0.25, 0.5, and the one that calls back and starts over. Six
    // frames therefore give two callbacks.
    Frames(6);
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(controller->isPlay());
}

TEST_F(CustomAnimControllerTest, MoveToEndSkipsQuickEndEventsButMarksThem) {
    UseAsset({Entry("a", 1.0f, 0.0f, 4.0f)});
    controller->endAction = AnimEndAction::Hide;
    Wake();
    std::vector<std::string> calls;
    controller->AddAction(
        0.5f, [&] { calls.push_back("skippable"); }, true);
    controller->AddAction(0.8f, [&] { calls.push_back("always"); });
    int done = 0;
    controller->Play([&] { ++done; });
    // Everything happens inside this call, with no frame in between: remaining events, the final
    // pose, the callback and the Hide action. The event added with the flag set is marked as
    // triggered without being called.
    controller->MoveToEnd();
    EXPECT_THAT(calls, ElementsAre("always"));
    EXPECT_TRUE(controller->actionEvents[0].triggered);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(X(), 4.0f);
    EXPECT_FALSE(ui->activeSelf());
}

TEST_F(CustomAnimControllerTest, RewindRefiresEventsAndEndsAtTheStart) {
    UseAsset({Entry("a", 1.0f, 0.0f, 4.0f)});
    Wake();
    std::vector<std::string> calls;
    controller->AddAction(0.5f, [&] { calls.push_back("half"); });
    controller->Play();
    // Four frames reach 1.0 s and the fifth ends the clip, so the rewind starts from a finished
    // clip.
    Frames(5);
    EXPECT_FALSE(controller->isPlay());
    ASSERT_THAT(calls, ElementsAre("half"));
    controller->ReWind([&] { calls.push_back("back"); });
    // One step back is 0.75 s, hence x = 3. The event at 0.5 s already fires again on this step,
    // not when the clip passes 0.5.
    Frames(1);
    EXPECT_THAT(calls, ElementsAre("half", "half"));
    EXPECT_FLOAT_EQ(X(), 3.0f);
    Frames(3);
    EXPECT_FLOAT_EQ(X(), 0.0f); // The step that reaches 0 moves every action there.
    Frames(1);
    EXPECT_THAT(calls, ElementsAre("half", "half", "back"));
    EXPECT_FALSE(controller->isPlay());
}

TEST_F(CustomAnimControllerTest, TargetsComeFromRecordsRegistrationsOrTheEntryBefore) {
    Ref<GameObject> other = GameObject::Create("other");
    Ref<GameObject> stand = GameObject::Create("stand");
    Ref<AnimCurve> second = Entry("b", 1.0f, 0.0f, 2.0f, AnimType::PositionY);
    second->name = "lift";
    // "b" has no record of its own, so it inherits the target of the entry before it.
    UseAsset({Entry("a", 1.0f, 0.0f, 4.0f), second});
    Wake();
    controller->Play();
    controller->MoveToTime(1.0f);
    EXPECT_EQ(icon->transform()->localPosition(), Vector3(4, 2, 0)); // "b" took icon.

    controller->SetTarget_SingleAsset("lift", other.Get());
    // A second registration under the same name is refused with an error and the first one stays,
    // so "lift" moves `other` and leaves `stand` at 0.
    controller->SetTarget_SingleAsset("lift", stand.Get());
    EXPECT_THAT(errors, ElementsAre(HasSubstr("重复设置了同名称的动画 名称：lift")));
    controller->Play();
    controller->MoveToTime(1.0f);
    EXPECT_FLOAT_EQ(other->transform()->localPosition().y, 2.0f);
    EXPECT_FLOAT_EQ(stand->transform()->localPosition().y, 0.0f);

    // Multi-asset mode: a target registered by the asset's name, for one build.
    controller->ClearAssetInfos();
    // The asset is given its own delay of 0.5 s, which makes the total 0.5 + 1.0 = 1.5.
    controller->SetTarget_MultiAsset(controller->asset.Get(), icon.Get(), 0.5f);
    controller->asset->name = "pop";
    controller->SetTarget_MultiAsset("pop", stand.Get());
    // Registering by entry name belongs to single-asset mode and logs an error here. The check
    // reads the last error because the earlier duplicate is still in the list.
    controller->SetTarget_SingleAsset("lift", other.Get());
    EXPECT_THAT(errors.back(), HasSubstr("需先设置assetMode为SingleAsset"));
    controller->Play();
    EXPECT_FLOAT_EQ(controller->totalTime(), 1.5f);
    controller->MoveToTime(1.5f);
    EXPECT_EQ(stand->transform()->localPosition(), Vector3(4, 2, 0));
    // The registration by name was used up by the previous build, so this one returns to the
    // target passed along with the asset.
    controller->Play();
    controller->MoveToTime(1.5f);
    EXPECT_EQ(icon->transform()->localPosition(), Vector3(4, 2, 0));
}

TEST_F(CustomAnimControllerTest, AStoredTemplatePlaysFromLua) {
    // The record refers to the child "badge" by an id that appears later in the text. Its
    // actionTime of 0.5 takes precedence over the entry's default of 1, as the total read from Lua
    // shows.
    Ref<GameObject> stored = ObjectJson::Load<GameObject>(R"({"$type": "GameObject",
        "name": "panel", "active": false,
        "components": [{"$type": "CustomAnimController", "playOnEnable": true,
            "endAction": "Hide",
            "asset": {"$type": "AnimAsset", "curves": [{"type": "ScaleX", "uid": "s",
                "name": "grow", "defaultActTime": 1, "maxTime": 1,
                "curve": {"keys": [{"time": 0, "value": 1}, {"time": 1, "value": 3}]}}]},
            "animInfos": [{"animUid": "s", "obj": {"$ref": 1}, "actionTime": 0.5}]}],
        "children": [{"$type": "GameObject", "$id": 1, "name": "badge"}]})",
                                                          "panel.template.json");
    // The script reads the scale of the copy's own child, so the record's reference has to lead to
    // the copied badge and not to the stored one.
    Ref<GameObject> panel = Instantiate<GameObject>(stored.Get());
    LuaState lua;
    lua.Create();
    lua.SetGlobal("panel", panel.Get());
    lua.Run(R"lua(
        panel:SetActive(true)
        anim = panel:GetComponent(CustomAnimController)
        ends = 0
        anim:OnComplete(function() ends = ends + 1 end)
    )lua",
            "=test");
    Frames(1); // The pending play starts at the end of the frame.
    auto result = lua.Run(R"lua(
        return tostring(anim.isPlay) .. " " .. anim.totalTime .. " " ..
            panel.transform:GetChild(0).localScale.x
    )lua",
                          "=test");
    EXPECT_EQ(result.at(0).ToString(), "true 0.5 1.0");
    // Two frames play the 0.5 s and the third hides the panel. The scale stays at its end value of
    // 3.
    Frames(3);
    result = lua.Run("return tostring(panel.activeSelf) .. ' ' .. "
                     "panel.transform:GetChild(0).localScale.x",
                     "=test");
    EXPECT_EQ(result.at(0).ToString(), "false 3.0");
    lua.Close();
}

} // namespace
} // namespace Vantor::CustomAnim
