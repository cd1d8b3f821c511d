/*
 * Checks components that join named events on bound data to the engine, in both directions. Some
 * wait for an event and then write values, steer cameras or run a stored call; others watch a
 * button, a director, a trigger volume or a behaviour's own moments and send an event. A test
 * fills in the component's fields, calls Bind(data) and then raises the event or the engine
 * action. Results are read from the data, from counters in listener lambdas, or from `tally`,
 * whose Heard() gives the calls made since it was last read.
 */
#include "binding/components/EventListeners.h"
#include "binding/components/EventTriggers.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/canvas/Button.h"
#include "engine/gfx/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "tests/binding/components/ComponentFixture.h"

namespace Vantor::BindingTests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(ComponentTest, SetValueListenersWriteTheBoundDataInOrder) {
    auto* flip = Spawn<BindEventToSetBoolValue>("tap");
    flip->propName = "open";
    flip->operate = BindEventToSetBoolValue::Operation::FlipFlop;
    // The component's own operation on "open" and its items all run on one tap. "open" flips to
    // true on the first tap and back to false on the second, while "shut" is set to false each
    // time.
    flip->m_Items = {{"shut", BindEventToSetBoolValue::Operation::SetFalse},
                     {"", BindEventToSetBoolValue::Operation::SetTrue}};
    auto* count = Spawn<BindEventToSetIntValue>("tap");
    count->propName = "clicks";
    count->value = 2;
    // Items run after the component's own write, so "clicks" ends at 10 and not at 2. "total"
    // starts absent, counts as 0 and reaches 2 after two taps.
    count->m_Items = {{"clicks", BindEventToSetIntValue::Operation::Set, 10},
                      {"total", BindEventToSetIntValue::Operation::Add, 1}};
    // Written before any tap, so SetFalse has something to change and "shut" comes ahead of "open"
    // in the key list.
    data->SetBool("shut", true);
    flip->Bind(data);
    count->Bind(data);
    data->TriggerEvent("tap");
    EXPECT_TRUE(data->GetBool("open"));
    EXPECT_FALSE(data->GetBool("shut"));
    EXPECT_EQ(data->GetInt("clicks"), 10);
    data->TriggerEvent("tap");
    EXPECT_FALSE(data->GetBool("open"));
    EXPECT_EQ(data->GetInt("total"), 2);
    EXPECT_THAT(data->GetBoolKeys(), ElementsAre("shut", "open")) << "an empty name writes nothing";

    // A third tap would raise "total" to 3 if the listener were still attached.
    count->Unbind();
    data->TriggerEvent("tap");
    EXPECT_EQ(data->GetInt("total"), 2);
}

TEST_F(ComponentTest, EventListenersHonourTheCooldown) {
    auto* listener = Spawn<BindEventToEngineEvent>("tap");
    listener->hasCooldown = true;
    listener->onEvent = tally->Call("Ping", false);
    listener->Bind(data);
    Frame(0.25);
    data->TriggerEvent("tap");
    // This puts the second tap 0.05 after the first, inside the cooldown, so it is dropped. The
    // third comes 0.30 after the first and passes, which leaves two pings from three taps.
    Frame(0.05);
    data->TriggerEvent("tap");
    Frame(0.25);
    data->TriggerEvent("tap");
    EXPECT_THAT(tally->Heard(), ElementsAre("ping", "ping"));
}

TEST_F(ComponentTest, CameraEventsSetTheBlendAndTheNextPriority) {
    GameObject* eye = Object("eye");
    eye->AddComponent<Camera>();
    auto* brain = eye->AddComponent<CameraBrain>();
    auto* blend = Spawn<BindEventToLensorVirtualCameraBlend>("go", eye);
    blend->blend = CameraBlendDefinition(CameraBlendStyle::Linear, 0.5f);
    auto* first = Spawn<BindEventToLensorVirtualCameraPriority>("go");
    auto* firstCamera = first->gameObject()->AddComponent<VirtualCamera>();
    auto* second = Spawn<BindEventToLensorVirtualCameraPriority>("again");
    auto* secondCamera = second->gameObject()->AddComponent<VirtualCamera>();
    for (IBindableListener* listener :
         std::initializer_list<IBindableListener*>{blend, first, second}) {
        listener->Bind(data);
    }
    data->TriggerEvent("go");
    EXPECT_EQ(brain->defaultBlend, blend->blend);
    // Each event lifts its own camera above the other, so the lead goes from the first to the
    // second and back. Only the comparison is checked, so the numbers themselves may change.
    data->TriggerEvent("again");
    EXPECT_GT(secondCamera->priority, firstCamera->priority);
    data->TriggerEvent("go");
    EXPECT_GT(firstCamera->priority, secondCamera->priority);
}

TEST_F(ComponentTest, BehaviourMomentsSendTheirEvents) {
    std::vector<std::string> sent;
    for (const char* name : {"start", "enable", "disable", "destroy"}) {
        data->AddEventListener(name, [&sent](BindEventData e) { sent.push_back(e.key); });
    }
    using EventType = TriggerEventOnBehaviourEvent::EventType;
    // Makes a bound trigger on an inactive object, so that its key, moment and data are all in
    // place before the first enable. With triggerOnce set, each one may send a single time.
    auto make = [&](const char* key, EventType type) {
        GameObject* go = Object(key);
        go->SetActive(false);
        auto* trigger = go->AddComponent<TriggerEventOnBehaviourEvent>();
        trigger->key = key;
        trigger->m_EventType = type;
        trigger->triggerOnce = true;
        trigger->Bind(data);
        return trigger;
    };
    auto* onStart = make("start", EventType::Start);
    auto* onEnable = make("enable", EventType::Enable);
    auto* onDisable = make("disable", EventType::Disable);
    auto* onDestroy = make("destroy", EventType::OnDestroy);
    // "enable" is sent during activation while "start" waits for the frame, which is why "start"
    // comes second in the list although its object is activated first.
    for (auto* trigger : {onStart, onEnable, onDisable, onDestroy}) {
        trigger->gameObject()->SetActive(true);
    }
    Frame();
    onDisable->SetEnabled(false);
    onDisable->SetEnabled(true);
    onDisable->SetEnabled(false); // Disabling keeps the count: once is once.
    onEnable->SetEnabled(false);
    onEnable->SetEnabled(true);
    // Holds a reference across DestroyImmediate, so that curData() can still be read from the
    // destroyed component.
    Ref<TriggerEventOnBehaviourEvent> keep(onDestroy);
    Object::DestroyImmediate(onDestroy);
    EXPECT_THAT(sent, ElementsAre("enable", "start", "disable", "destroy"));
    EXPECT_EQ(onDestroy->curData(), nullptr) << "it sends, then unbinds";
}

TEST_F(ComponentTest, ButtonClicksCountOnlyWhenInteractable) {
    int taps = 0;
    data->AddEventListener("tap", [&](BindEventData) { ++taps; });
    GameObject* go = Object("button");
    auto* button = go->AddComponent<Button>();
    auto* strict = go->AddComponent<TriggerEventOnButtonClick>();
    strict->key = "tap";
    // The two triggers share a key and differ in needInteractable. The first click counts for
    // both, giving 2, the click on the disabled button for this one alone, giving 3, and the click
    // after `strict` is destroyed again for this one, giving 4.
    auto* loose = go->AddComponent<TriggerEventOnButtonClick>();
    loose->key = "tap";
    loose->needInteractable = false;
    strict->Bind(data);
    loose->Bind(data);
    button->onClick();
    EXPECT_EQ(taps, 2);
    button->SetInteractable(false);
    button->onClick(); // A click on a control that is not interactable.
    EXPECT_EQ(taps, 3);
    Object::DestroyImmediate(strict);
    button->SetInteractable(true);
    button->onClick();
    EXPECT_EQ(taps, 4) << "a destroyed trigger has left the button";
}

TEST_F(ComponentTest, DirectorStopSendsItsEvent) {
    int stops = 0;
    data->AddEventListener("done", [&](BindEventData) { ++stops; });
    GameObject* go = Object("director");
    auto* director = go->AddComponent<PlayableDirector>();
    auto timeline = MakeRef<TimelineAsset>();
    director->SetPlayableAsset(timeline.Get());
    auto* trigger = go->AddComponent<TriggerEventOnPlayableDirectorStop>();
    trigger->key = "done";
    trigger->Bind(data);
    // The timeline is empty and no frame runs between Play and Stop, so the event must come from
    // the stop itself and not from reaching an end.
    director->Play();
    director->Stop();
    EXPECT_EQ(stops, 1);
}

TEST_F(ComponentTest, StayingInATriggerSendsEveryStepWithinTheRules) {
    int contacts = 0;
    data->AddEventListener("inside", [&](BindEventData) { ++contacts; });
    GameObject* zone = Object("zone");
    zone->AddComponent<BoxCollider>()->SetIsTrigger(true);
    // Kinematic, so that forces do not move the zone off the player while the frames run.
    zone->AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto* stay = zone->AddComponent<TriggerEventOnTriggerEvent>();
    stay->key = "inside";
    stay->eventType = TriggerEventOnTriggerEvent::EventType::Stay;
    stay->targetTag = "Player";
    // Waits for an Enter by an object tagged "Untagged", whereas the player that overlaps the zone
    // is tagged "Player".
    auto* tagged = zone->AddComponent<TriggerEventOnTriggerEvent>();
    tagged->key = "inside";
    tagged->eventType = TriggerEventOnTriggerEvent::EventType::Enter;
    tagged->targetTag = "Untagged";
    GameObject* player = Object("player");
    player->SetTag("Player");
    player->AddComponent<BoxCollider>();
    stay->Bind(data);
    tagged->Bind(data);
    // A power of two is exact in binary, so adding up step times brings no rounding.
    Time::SetFixedDeltaTime(1.0f / 64);
    Frames(5);
    // A lower bound, because the number of fixed steps in five frames depends on the frame length.
    EXPECT_GE(contacts, 3) << "once a step while staying";
    int before = contacts;
    // Switched on in the middle of the stay: one more contact gets through and starts the ten
    // seconds, and the later steps of these frames fall inside them.
    stay->hasCooldown = true;
    stay->cooldownTime = 10.0f;
    Frames(5);
    EXPECT_EQ(contacts, before + 1) << "the cooldown limits it";
}

TEST_F(ComponentTest, PointerTriggerOnlyOffersItsTrigger) {
    auto* pointer = Spawn<TriggerEventOnPointerEvent>("press");
    int presses = 0;
    data->AddEventListener("press", [&](BindEventData) { ++presses; });
    pointer->Bind(data);
    // Without pointer input the frames must send nothing; the event goes out when Trigger() is
    // called by hand.
    Frames(3);
    EXPECT_EQ(presses, 0);
    EXPECT_FALSE(pointer->isPointerOverGameObject());
    pointer->Trigger();
    EXPECT_EQ(presses, 1);
}

} // namespace
} // namespace Vantor::BindingTests
