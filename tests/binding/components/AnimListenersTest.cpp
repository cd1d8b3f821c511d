/*
 * Checks the components that link bound data to animations: booleans and events that control a
 * custom animation or a tween group, and triggers that send events when an animation stops or
 * passes a time. The fixture builds a one-second animation and puts its controller on the object
 * that also receives the components under test. Tests then change data or play the controller, run
 * frames, and read the controller's state or the recorded events.
 */
#include "binding/components/AnimListeners.h"

#include "anim/custom/CustomAnimAssets.h"
#include "anim/custom/CustomAnimController.h"
#include "anim/tween/TweenGroup.h"
#include "tests/binding/components/ComponentFixture.h"

namespace Vantor::BindingTests {
namespace {

using CustomAnim::AnimAsset;
using CustomAnim::AnimCurve;
using CustomAnim::AnimInfo;
using CustomAnim::CustomAnimController;
using testing::ElementsAre;

/// Binding components beside a controller that moves "icon" along x over one second.
class AnimComponentTest : public ComponentTest {
public:
    void SetUp() override {
        ComponentTest::SetUp();
        // A step of 1/64 s is exact in binary, so sums of steps do not drift.
        Time::SetFixedDeltaTime(1.0f / 64);
        ui = Object("ui");
        ui->SetActive(false); // The controller takes its clip when it wakes.
        GameObject* icon = Object("icon", ui);
        controller = ui->AddComponent<CustomAnimController>();
        auto entry = MakeRef<AnimCurve>();
        // This uid ties the curve to its object: the info below names the same "x" and points at
        // the icon.
        entry->uid = "x";
        entry->type = CustomAnim::AnimType::PositionX;
        entry->defaultActTime = 1.0f;
        entry->curve = AnimationCurve::Linear(0, 0, 1, 10);
        // Called after the act time and the curve are set, so it works on the finished entry.
        entry->SetMaxTime();
        auto asset = MakeRef<AnimAsset>();
        asset->curves = {entry};
        controller->asset = asset;
        AnimInfo info;
        info.animUid = "x";
        info.obj = icon;
        info.actionTime = 1.0f;
        controller->animInfos = {info};
        ui->SetActive(true);
        Frame();
    }
    template <class T>
    T* Add(const std::string& key) {
        T* component = ui->AddComponent<T>();
        component->key = key;
        component->Bind(data);
        return component;
    }
    // Subscribes to the given keys. Events arrive in the member sent in the order they are fired;
    // the returned list is empty.
    std::vector<std::string> Sent(std::initializer_list<const char*> keys) {
        for (const char* key : keys) {
            data->AddEventListener(key, [this](BindEventData e) { sent.push_back(e.key); });
        }
        return {};
    }

    GameObject* ui = nullptr;
    CustomAnimController* controller = nullptr;
    std::vector<std::string> sent;
};

TEST_F(AnimComponentTest, BoolsPlayStopResumeAndPause) {
    auto* play = Add<BindBoolToCustomAnimControl>("play");
    data->SetBool("play", true);
    EXPECT_TRUE(controller->isPlay());
    Frames(16);
    float partway = controller->countTime();
    EXPECT_GT(partway, 0.0f);
    data->SetBool("play", false);
    // The false in between makes this a change of value. The smaller count shows a new start and
    // not a continuation.
    data->SetBool("play", true); // True again restarts from the start.
    EXPECT_TRUE(controller->isPlay());
    EXPECT_LT(controller->countTime(), partway);
    data->SetBool("play", false);
    EXPECT_FALSE(controller->isPlay());

    // The mode is changed on a component that is already bound and applies from the next change of
    // the value.
    play->operate = BindBoolToCustomAnimControl::Operation::ResumeAndPause;
    controller->Play();
    data->SetBool("play", true);
    EXPECT_FALSE(controller->isPause());
    data->SetBool("play", false);
    EXPECT_TRUE(controller->isPause());
}

TEST_F(AnimComponentTest, EventsControlTheAnimationAndReportItsEnd) {
    Sent({"finished"});
    auto* control = Add<BindEventToControlCustomAnim>("go");
    control->playCompleteEvent = "finished";
    EXPECT_TRUE(control->hasPlayCompleteEvent());
    data->TriggerEvent("go");
    EXPECT_TRUE(controller->isPlay());
    // Runs past the one-second clip. The event must then be there exactly once.
    Frames(80);
    EXPECT_THAT(sent, ElementsAre("finished"));

    control->operate = BindEventToControlCustomAnim::Operation::Stop;
    controller->Play();
    data->TriggerEvent("go");
    EXPECT_FALSE(controller->isPlay());
    control->operate = BindEventToControlCustomAnim::Operation::Pause;
    // The controller was stopped just before, and the pause is recorded all the same.
    data->TriggerEvent("go");
    EXPECT_TRUE(controller->isPause());
    control->operate = BindEventToControlCustomAnim::Operation::Resume;
    data->TriggerEvent("go");
    EXPECT_FALSE(controller->isPause());
}

TEST_F(AnimComponentTest, StopAndTimeTriggersFireOncePerPlay) {
    Sent({"stopped", "half"});
    Add<TriggerEventOnCustomAnimStop>("stopped");
    auto* half = Add<TriggerEventOnCustomAnimTime>("half");
    // Half of the one-second clip, so this event comes before the one for the stop.
    half->triggerTime = 0.5f;
    controller->Play();
    Frames(80);
    EXPECT_THAT(sent, ElementsAre("half", "stopped"));
    controller->Play(); // A replay crosses the time again.
    Frames(80);
    // The record is not cleared between plays, so the second pair follows the first.
    EXPECT_THAT(sent, ElementsAre("half", "stopped", "half", "stopped"));

    half->SetEnabled(false);
    EXPECT_FALSE(controller->isPlay()) << "disabling stops the animation";
}

TEST_F(AnimComponentTest, BoolsResumeAndPauseATweenGroup) {
    auto* group = ui->AddComponent<TweenGroup>();
    // The component is given no reference to the group; it finds it on the object they share.
    Add<BindBoolToTweenGroupPlaying>("run");
    group->Play();
    // No frame runs between Play and the check. A group without tracks ends on its first update,
    // so the false read below comes from the binding and not from the group's own end.
    data->SetBool("run", false);
    EXPECT_FALSE(group->isPlaying());
    EXPECT_THAT(errors, testing::IsEmpty());
}

} // namespace
} // namespace Vantor::BindingTests
