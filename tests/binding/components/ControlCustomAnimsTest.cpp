/*
 * Sends events through a data object to a component that plays, pauses, stops, resumes or rewinds
 * an animation controller. The fixture builds a one-second clip in code, puts controller and
 * component on the same object, and records the completion events they send back. Each test sets
 * the component's items before binding, since the keys are taken at the first binding, and then
 * steps frames to let the clip run out or to stop partway.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "anim/custom/CustomAnimAssets.h"
#include "anim/custom/CustomAnimController.h"
#include "binding/components/BindEventsAndInputs.h"
#include "binding/components/ComponentsTest.h"
#include "engine/core/Time.h"

namespace Vantor {
namespace {

using CustomAnim::AnimAsset;
using CustomAnim::AnimCurve;
using CustomAnim::AnimInfo;
using CustomAnim::CustomAnimController;
using testing::ElementsAre;
using Operation = BindEventsToControlCustomAnims::Operation;

/// A controller that moves "icon" along x over one second, and the component that drives it.
class ControlCustomAnimsTest : public ComponentsTest {
protected:
    void SetUp() override {
        ComponentsTest::SetUp();
        ui = GameObject::Create("ui");
        ui->SetActive(false); // The controller takes its clip when it wakes.
        Ref<GameObject> icon = GameObject::Create("icon");
        icon->transform()->SetParent(ui->transform());
        controller = ui->AddComponent<CustomAnimController>();
        auto entry = MakeRef<AnimCurve>();
        entry->uid = "x";
        entry->type = CustomAnim::AnimType::PositionX;
        entry->defaultActTime = 1.0f;
        // The curve rises from 0 at time 0 to 10 at time 1, so the clip has a definite end for the
        // completion events to follow.
        entry->curve = AnimationCurve::Linear(0, 0, 1, 10);
        entry->SetMaxTime();
        auto asset = MakeRef<AnimAsset>();
        asset->curves = {entry};
        controller->asset = asset;
        AnimInfo info;
        // The same uid as the curve entry above: it ties the icon to that curve.
        info.animUid = "x";
        info.obj = icon.Get();
        info.actionTime = 1.0f;
        controller->animInfos = {info};
        control = ui->AddComponent<BindEventsToControlCustomAnims>();
        // Activation comes last, after the asset, the anim infos and the second component are in
        // place, because waking is when the controller reads them.
        ui->SetActive(true);
        for (const char* key : {"played", "rewound"}) {
            data->AddEventListener(key, [this](BindEventData e) { sent.push_back(e.key); });
        }
        Frame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }

    Ref<GameObject> ui;
    CustomAnimController* controller = nullptr;
    BindEventsToControlCustomAnims* control = nullptr;
    // Completion events in the order they were sent; the triggering keys are not recorded.
    std::vector<std::string> sent;
};

TEST_F(ControlCustomAnimsTest, AFlipPlaysWhenStoppedAndRewindsWhilePlaying) {
    // The last two fields are the events sent when the clip has played to its end and when it has
    // been rewound.
    control->m_Items = {{"", "flip", controller, Operation::PlayFlip, "played", "rewound"}};
    control->Bind(data);

    data->TriggerEvent("flip");
    EXPECT_TRUE(controller->isPlay());
    // 90 frames outlast the one-second clip, while the 20 used below leave it in the middle.
    Frames(90);
    EXPECT_THAT(sent, ElementsAre("played"));

    data->TriggerEvent("flip"); // Stopped again: plays.
    Frames(20);
    // The flip interrupts the second play, which therefore never completes: `played` is expected
    // once, from the first run, followed by `rewound`.
    data->TriggerEvent("flip"); // Playing: rewinds.
    Frames(90);
    EXPECT_THAT(sent, ElementsAre("played", "rewound"));
}

TEST_F(ControlCustomAnimsTest, EachItemOfTheKeyRunsItsOperation) {
    control->m_Items = {{"", "go", controller, Operation::Play, "", ""},
                        {"", "halt", controller, Operation::Pause, "", ""},
                        {"", "halt", controller, Operation::Stop, "", ""},
                        {"", "again", controller, Operation::Resume, "", ""},
                        {"", "", controller, Operation::Reset, "", ""}}; // No key: skipped.
    control->Bind(data);
    data->TriggerEvent("go");
    EXPECT_TRUE(controller->isPlay());
    // Two items share `halt`, so one event runs Pause and then Stop, and the controller ends up
    // both paused and not playing.
    data->TriggerEvent("halt");
    EXPECT_TRUE(controller->isPause());
    EXPECT_FALSE(controller->isPlay());
    data->TriggerEvent("again");
    EXPECT_FALSE(controller->isPause());

    // Items edited after the first binding get no handler of their own.
    control->m_Items = {};
    // Unbind runs while the list is empty, so it cannot depend on the items that were there when
    // the handlers were attached.
    control->Unbind();
    control->m_Items = {{"", "late", controller, Operation::Play, "played", ""}};
    control->Bind(data);
    data->TriggerEvent("late"); // Keys were taken at the first binding.
    EXPECT_FALSE(controller->isPlay());
    EXPECT_THAT(sent, testing::IsEmpty());
}

TEST_F(ControlCustomAnimsTest, ACompletionAfterTheComponentIsGoneSendsNothing) {
    control->m_Items = {{"", "go", controller, Operation::Play, "played", ""}};
    control->Bind(data);
    data->TriggerEvent("go");
    // Only the component is destroyed. The controller keeps its clip and the listener for `played`
    // is still attached, so a completion callback that still reached the data would be recorded
    // within the 90 frames.
    Object::DestroyImmediate(control);
    Frames(90);
    EXPECT_THAT(sent, testing::IsEmpty());
    EXPECT_THAT(errors, testing::IsEmpty());
}

} // namespace
} // namespace Vantor
