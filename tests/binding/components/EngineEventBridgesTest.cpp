/*
 * Drives the components that turn engine moments, clicks, camera rays and timeline markers into
 * stored calls or events on bound data. A stored call lands in CallLog, which appends a line to
 * the shared g_Calls list, and a test drains that list through Calls() and compares it. Input
 * comes from a queued source that the fixture installs before a test and removes after it, so a
 * press needs a push followed by a frame. The last two tests listen on `data` instead of the log,
 * as their components send events by name.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "binding/components/ComponentsTest.h"
#include "binding/components/EngineEventBridges.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Toggle.h"
#include "engine/gfx/Camera.h"
#include "engine/input/Input.h"
#include "engine/input/InputSource.h"
#include "engine/physics/Collider.h"
#include "engine/playable/Playable.h"
#include "engine/scene/Transform.h"
#include "timeline/core/PlayableMarkers.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Filled in call order and shared by the whole program run; SetUp empties it, so no entry leaks
// into the next test.
std::vector<std::string> g_Calls;

/// What stored calls reach in these tests.
class CallLog final : public Behaviour {
public:
    // The names registered here are the ones that the stored calls below carry as text, so
    // renaming "Note" or "NotePoint" means changing those calls too.
    static void Describe(TypeBuilder<CallLog>& type) {
        type.Base<Behaviour>()
            .Method("Note", &CallLog::Note, Script)
            .Method("NotePoint", &CallLog::NotePoint, Script);
    }
    void Note(const std::string& text) { g_Calls.push_back(text); }
    // Joins the coordinates with single spaces, so a hit at (0, 0, 4.5) is logged as "0 0 4.5".
    void NotePoint(Vector3 point) {
        g_Calls.push_back(Format("{} {} {}", point.x, point.y, point.z));
    }
};

class EngineEventBridgesTest : public ComponentsTest {
protected:
    // The base fixture comes first, and CallLog is registered before the registry is finished and
    // before one is spawned.
    void SetUp() override {
        ComponentsTest::SetUp();
        Registry::Instance().Register<CallLog>();
        Registry::Instance().Finish();
        Input::SetSource(&m_Input);
        g_Calls.clear();
        log = Spawn<CallLog>("log");
    }
    // Input was given the address of a fixture member, so it is taken back here, before m_Input is
    // destroyed and the address dangles.
    void TearDown() override {
        Input::SetSource(nullptr);
        ComponentsTest::TearDown();
    }
    // Builds an event with one call that passes `text` as its fixed argument. It stores the
    // current `log` pointer, so it is of use only after SetUp has spawned the log.
    StoredEvent Noting(const std::string& text) {
        StoredEvent event;
        event.calls.push_back({log, "Note", StoredArgumentMode::String, false, 0, 0.0f, text, {}});
        return event;
    }
    // Moves the list out and leaves an empty one behind, so each check sees just what was logged
    // since the previous one.
    std::vector<std::string> Calls() { return std::exchange(g_Calls, {}); }

    CallLog* log = nullptr;
    QueuedInputSource m_Input;
};

TEST_F(EngineEventBridgesTest, TheDefaultMomentIsEachEnable) {
    Ref<GameObject> host = GameObject::Create("host");
    // The host is inactive while the component is added, so the first enable comes at
    // SetActive(true), when the action is already stored.
    host->SetActive(false);
    auto* bridge = host->AddComponent<OnComponentToEngineEvent>();
    bridge->action = Noting("fired");
    host->SetActive(true);
    Frame();
    bridge->SetEnabled(false);
    bridge->SetEnabled(true);
    // One "fired" is from activating the host and one from SetEnabled(true); the disable between
    // them adds none, and neither does destroying the host.
    EXPECT_THAT(Calls(), ElementsAre("fired", "fired"));
    Object::DestroyImmediate(host.Get());
    EXPECT_THAT(Calls(), IsEmpty());

    auto* start = Spawn<OnComponentToEngineEvent>();
    start->m_Trigger = OnComponentToEngineEvent::Trigger::OnMouseDown;
    start->action = Noting("mouse");
    Frame();
    EXPECT_THAT(Calls(), IsEmpty()); // No moment of its own.
    start->TriggerEvent(OnComponentToEngineEvent::Trigger::OnMouseDown);
    EXPECT_THAT(Calls(), ElementsAre("mouse"));
}

TEST_F(EngineEventBridgesTest, PollingWalksTheListInTurnAndAnEmptyListDoesNothing) {
    auto* poll = Spawn<PollEngineEventInvoke>();
    poll->m_EventList = {Noting("0"), Noting("1"), Noting("2")};
    for (int i = 0; i < 5; ++i) {
        poll->Invoke();
    }
    // Five calls over three entries wrap once and leave entry 2 as the next one, so the "0" logged
    // after this shows that Reset moved the cursor back.
    poll->Reset();
    poll->Invoke();
    EXPECT_THAT(Calls(), ElementsAre("0", "1", "2", "0", "1", "0"));

    auto* empty = Spawn<PollEngineEventInvoke>();
    // An empty list is a case of its own: a remainder by zero entries is undefined in C++, so the
    // cursor must not be wrapped by the list's size here.
    empty->Invoke();
    empty->Invoke();
    EXPECT_EQ(empty->count(), 0);
    empty->m_EventList = {Noting("a"), Noting("b")};
    empty->Invoke(); // The cursor stayed at the start.
    EXPECT_THAT(Calls(), ElementsAre("a"));
}

TEST_F(EngineEventBridgesTest, AMarkerReachesTheFirstHandlerOfItsKeyOnly) {
    auto* marks = Spawn<CustomMarkToEngineEvent>();
    marks->m_Handlers = {
        {"boom", Noting("first")}, {"boom", Noting("second")}, {"", Noting("empty")}};
    Ref<CustomMarker> marker = MakeRef<CustomMarker>();
    marker->key = "boom";
    Ref<CustomMarker> blank = MakeRef<CustomMarker>();
    marks->OnNotify(Playable(), *marker, nullptr);
    // `blank` never gets a key, and even the entry whose key is empty must not answer it.
    marks->OnNotify(Playable(), *blank, nullptr);
    marks->Trigger("unknown");
    EXPECT_THAT(Calls(), ElementsAre("first"));
}

TEST_F(EngineEventBridgesTest, ClicksAndTogglesInvokeTheirStoredEvents) {
    Ref<GameObject> host = GameObject::Create("controls");
    auto* button = host->AddComponent<Button>();
    auto* toggle = host->AddComponent<Toggle>();
    // Switched off before the binders are added, so that their events are filled in by the time
    // they are enabled.
    host->SetActive(false);
    auto* onClick = host->AddComponent<BindEngineEventOnButton>();
    onClick->onClickEvent = Noting("click");
    auto* onToggle = host->AddComponent<BindEngineEventOnToggle>();
    onToggle->isOnEvent = Noting("on");
    onToggle->isOffEvent = Noting("off");
    auto* onChange = host->AddComponent<OnToggleValueChangeToEngineEvent>();
    onChange->trueEvent = Noting("true");
    onChange->falseEvent = Noting("false");
    host->SetActive(true);

    button->onClick();
    // Two flips pass through both states whatever the toggle starts as, which gives one "on" with
    // "true" and one "off" with "false". Which of the two binders hears first is left open, so
    // these four are compared without order.
    toggle->SetIsOn(!toggle->isOn());
    toggle->SetIsOn(!toggle->isOn());
    std::vector<std::string> calls = Calls();
    // An assertion that stops the test, since calls[0] and begin() + 1 below need a filled list.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0], "click");
    EXPECT_THAT(std::vector<std::string>(calls.begin() + 1, calls.end()),
                testing::UnorderedElementsAre("on", "true", "off", "false"));

    // Destroying the binder must take its listener off the button, which lives on and is clicked
    // once more.
    Object::DestroyImmediate(onClick);
    button->onClick();
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(EngineEventBridgesTest, APressCastsARayThatHitsOnlyTheMaskedLayers) {
    Ref<GameObject> eye = GameObject::Create("eye");
    auto* camera = eye->AddComponent<Camera>();
    Ref<GameObject> box = GameObject::Create("box");
    // The box is centred at z 5 and the ray meets its near face at 5 - 0.5 = 4.5, the depth
    // expected at the end.
    box->transform()->SetPosition(Vector3(0, 0, 5));
    box->AddComponent<BoxCollider>();
    auto* ray = Spawn<CameraRaycastToEngineEvent>();
    ray->m_Camera = camera;
    // In Passed mode the call receives what the event is raised with, here the hit point, and not
    // the empty text stored beside it.
    ray->hitEvent.calls.push_back(
        {log, "NotePoint", StoredArgumentMode::Passed, false, 0, 0.0f, "", {}});
    Frame();

    auto press = [&](Vector2 at) {
        m_Input.Push(InputEvent::MouseDown(0, at));
        Frame();
        m_Input.Push(InputEvent::MouseUp(0, at));
        Frame();
    };
    press({160, 120});
    EXPECT_THAT(Calls(), IsEmpty()); // The default mask holds no layer.
    // Bit 0 alone covers the box, whose layer is never set. The point (160, 120) looks straight
    // along z and hits, while (2, 2) lies near a corner and misses, so just one of the next two
    // presses is logged.
    ray->layerMask = 1;
    press({160, 120});
    press({2, 2});
    EXPECT_THAT(Calls(), ElementsAre("0 0 4.5"));
}

TEST_F(EngineEventBridgesTest, AHitIsWrittenAndSentWithTheCameraTheDataNamesLater) {
    Ref<GameObject> eye = GameObject::Create("eye");
    eye->AddComponent<Camera>();
    Ref<GameObject> box = GameObject::Create("box");
    box->transform()->SetPosition(Vector3(0, 0, 5));
    box->AddComponent<BoxCollider>();
    auto* hit = Spawn<BindRaycastHitToEvent>();
    hit->cameraName = "camera";
    hit->hitTargetName = "picked";
    hit->mouseDownEvent = "pressed";
    hit->layerMask = 1;
    int pressed = 0;
    data->AddEventListener("pressed", [&](BindEventData) { ++pressed; });
    // Bound while the data has no object under "camera". The name is looked up again later, so
    // setting it after the first press is enough.
    BindableObjectManager::BindDataToGameObject(hit->gameObject(), data);
    Frame();

    auto press = [&](Vector2 at) {
        m_Input.Push(InputEvent::MouseDown(0, at));
        Frame();
        m_Input.Push(InputEvent::MouseUp(0, at));
        Frame();
    };
    press({160, 120});
    EXPECT_EQ(pressed, 0); // No camera yet.
    data->SetGameObject("camera", eye.Get());
    press({2, 2});
    EXPECT_EQ(pressed, 0); // A miss writes and sends nothing.
    EXPECT_FALSE(data->HasGameObject("picked"));
    press({160, 120});
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(data->GetGameObject("picked").TryGet(), box.Get());

    // The component goes before its camera entry is cleared. No step may have reported an error,
    // the press without a camera included.
    Object::DestroyImmediate(hit->gameObject());
    data->SetGameObject("camera", nullptr);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(EngineEventBridgesTest, MouseEventsAreSentOnlyThroughTheirCall) {
    auto* mouse = Spawn<BindMouseEventToEvent>();
    mouse->mouseDownEvent = "down";
    std::vector<std::string> sent;
    data->AddEventListener("down", [&](BindEventData e) { sent.push_back(e.key); });
    BindableObjectManager::BindDataToGameObject(mouse->gameObject(), data);
    Frame();
    // The frame before this sends nothing by itself; the event goes out through this call, and an
    // empty name sends none.
    mouse->TriggerEvent("down");
    mouse->TriggerEvent("");
    data->Delete(); // Handed out again, it belongs to someone else.
    Ref<BindableObject> reused(BindableObject::New());
    reused->AddEventListener("down", [&](BindEventData) { sent.push_back("reused"); });
    // Neither the old listener nor the one on the reused object may hear this, so the component
    // must have let go of the data when it was deleted.
    mouse->TriggerEvent("down");
    EXPECT_THAT(sent, ElementsAre("down"));
}

} // namespace
} // namespace Vantor
