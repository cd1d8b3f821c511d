/*
 * Turns engine happenings (lifecycle moments, physics triggers, widget changes, timeline markers,
 * pointer presses) into stored events or events on bindable data. The widget bridges subscribe in
 * Awake and unsubscribe in OnDestroy through a handle kept in between. The two raycast components
 * cast only in the frame of a press. Components that send on bindable data find it once in Start,
 * note its id and compare that id before later use, because a data object can be reused under
 * another id.
 */
#include "binding/components/EngineEventBridges.h"

#include "binding/data/BindableObject.h"
#include "binding/data/BindableObjectManager.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Toggle.h"
#include "engine/gfx/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "stage/input/InputDatabase.h"
#include "timeline/core/PlayableMarkers.h"

namespace Vantor {

namespace {

/// The data bound to provider, or to the component's own object when provider is unset.
Ref<BindableObject> ProvidedData(const Handle<GameObject>& provider, const Component& self) {
    GameObject* source = provider ? provider.TryGet() : self.gameObject();
    // The reference keeps the object but not its identity, so callers that hold it across frames
    // also store its id and compare it later.
    return Ref<BindableObject>(BindableObjectManager::GetData(source));
}

/// A ray through the pointer when the primary button went down in this frame.
bool PressRay(Camera* camera, Ray& ray) {
    // Without a camera, or in a frame without a press, ray keeps its former value.
    if (camera == nullptr || !Input::GetMouseButtonDown(0)) {
        return false;
    }
    ray = camera->ScreenPointToRay(Input::mousePosition());
    return true;
}

} // namespace

void OnComponentToEngineEvent::TriggerEvent(Trigger trigger) {
    // The lifecycle and physics overrides all come through here, each with its own moment. With
    // m_Trigger at OnEnable, for instance, the calls from Awake and Start have no effect.
    if (trigger == m_Trigger) {
        action.Invoke();
    }
}

bool OnComponentToEngineEvent::isPointerOverGameObject() const {
    InputDatabase* input = InputDatabase::current();
    return input != nullptr && input->CheckIsPointerOverGameObject();
}

void OnToggleValueChangeToEngineEvent::Awake() {
    if (auto* toggle = gameObject()->GetComponent<Toggle>()) {
        // The handle lets OnDestroy reach the same toggle again if it is still alive. On an object
        // without a Toggle it stays unset and nothing is subscribed.
        m_Toggle = toggle;
        toggle->onValueChanged.Add({this, &OnToggleValueChangeToEngineEvent::OnValueChanged});
    }
}

void OnToggleValueChangeToEngineEvent::OnDestroy() {
    // The toggle may be destroyed before this component. Removal names the same object and method
    // as the Add in Awake; a subscription left behind would call into a destroyed component.
    if (Toggle* toggle = m_Toggle.TryGet()) {
        toggle->onValueChanged.Remove({this, &OnToggleValueChangeToEngineEvent::OnValueChanged});
    }
}

void OnToggleValueChangeToEngineEvent::OnValueChanged(bool isOn) {
    (isOn ? trueEvent : falseEvent).Invoke();
}

void BindEngineEventOnButton::Awake() {
    if (auto* button = gameObject()->GetComponent<Button>()) {
        m_Button = button;
        button->onClick.Add({this, &BindEngineEventOnButton::OnClick});
    }
}

void BindEngineEventOnButton::OnDestroy() {
    if (Button* button = m_Button.TryGet()) {
        button->onClick.Remove({this, &BindEngineEventOnButton::OnClick});
    }
}

void BindEngineEventOnButton::OnClick() {
    onClickEvent.Invoke();
}

void BindEngineEventOnToggle::Awake() {
    if (auto* toggle = gameObject()->GetComponent<Toggle>()) {
        m_Toggle = toggle;
        toggle->onValueChanged.Add({this, &BindEngineEventOnToggle::OnValueChanged});
    }
}

void BindEngineEventOnToggle::OnDestroy() {
    if (Toggle* toggle = m_Toggle.TryGet()) {
        toggle->onValueChanged.Remove({this, &BindEngineEventOnToggle::OnValueChanged});
    }
}

void BindEngineEventOnToggle::OnValueChanged(bool isOn) {
    (isOn ? isOnEvent : isOffEvent).Invoke();
}

void PollEngineEventInvoke::Invoke() {
    // A list that shrank since the last call can leave the cursor past its end; this call then
    // fires nothing and only brings the cursor back into range. With three events left and the
    // cursor at 4, it becomes (4 + 1) % 3 = 2.
    if (m_Cur < count()) {
        StoredEvent event = m_EventList[static_cast<size_t>(m_Cur)]; // A call may edit the list.
        event.Invoke();
    }
    // An empty list keeps the cursor at the start instead of wrapping by zero.
    int32_t total = count();
    // The total is taken after the event ran, since the event may have changed the list. With
    // three events the cursor goes 0, 1, 2 and then (2 + 1) % 3 = 0.
    m_Cur = total == 0 ? 0 : (m_Cur + 1) % total;
}

void CustomMarkToEngineEvent::OnNotify(const Playable&, Marker& notification, Object*) {
    // Markers of other types and custom markers with an empty key are ignored.
    if (auto* marker = dynamic_cast<CustomMarker*>(&notification); marker && !marker->key.empty()) {
        Trigger(marker->key);
    }
}

// Searches in list order. The event is copied before it runs and the loop is left right after, so
// an event that edits m_Handlers disturbs neither the call nor the iteration. A key without a
// handler does nothing.
void CustomMarkToEngineEvent::Trigger(const std::string& key) {
    for (const Handler& handler : m_Handlers) {
        if (handler.key == key) {
            StoredEvent event = handler.onEvent;
            event.Invoke();
            return;
        }
    }
}

void CameraRaycastToEngineEvent::Update() {
    if (!PressRay(m_Camera.TryGet(), m_LastRay)) {
        return;
    }
    if (Physics::Raycast(m_LastRay, m_LastHit, maxDistance, layerMask)) {
        hitEvent.Invoke(m_LastHit.point);
    }
}

void BindRaycastHitToEvent::Start() {
    m_Data = ProvidedData(dataProvider, *this);
    // Without data nothing is subscribed, and LiveData then returns null, so Update and OnDestroy
    // do nothing either.
    if (!m_Data) {
        return;
    }
    m_DataId = m_Data->id;
    // Takes the camera that the data already holds; the listener added below covers later changes.
    if (GameObject* go = m_Data->GetGameObject(cameraName).TryGet()) {
        m_Camera = go->GetComponent<Camera>();
    }
    m_Data->AddGameObjectListener(cameraName, {this, &BindRaycastHitToEvent::OnCameraChanged});
}

BindableObject* BindRaycastHitToEvent::LiveData() const {
    // A deleted data object may be handed out again under another id: that one is not ours.
    return m_Data && m_Data->id == m_DataId ? m_Data.Get() : nullptr;
}

void BindRaycastHitToEvent::OnCameraChanged(Handle<GameObject> value, Handle<GameObject>,
                                            const std::string&) {
    GameObject* go = value.TryGet();
    // A cleared or destroyed object, or one without a Camera, leaves m_Camera null, and presses
    // are ignored until the data names another camera.
    m_Camera = go ? go->GetComponent<Camera>() : nullptr;
}

void BindRaycastHitToEvent::Update() {
    BindableObject* data = LiveData();
    if (data == nullptr || !PressRay(m_Camera.TryGet(), m_LastRay)) {
        return;
    }
    if (Physics::Raycast(m_LastRay, m_LastHit, maxDistance, layerMask)) {
        Collider* collider = m_LastHit.collider();
        // The target is written before the event is sent, so that listeners of the event read the
        // object just hit. A hit without a collider writes null and still sends the event; a miss
        // leaves the earlier target in the data.
        data->SetGameObject(hitTargetName, collider ? collider->gameObject() : nullptr);
        data->TriggerEvent(mouseDownEvent);
    }
}

void BindRaycastHitToEvent::OnDestroy() {
    // Only the data that took the listener in Start is asked to drop it; once the id differs, the
    // object belongs to someone else.
    if (BindableObject* data = LiveData()) {
        data->RemoveGameObjectListener(cameraName, {this, &BindRaycastHitToEvent::OnCameraChanged});
    }
}

void BindMouseEventToEvent::Start() {
    m_Data = ProvidedData(dataProvider, *this);
    m_DataId = m_Data ? m_Data->id : -1;
}

void BindMouseEventToEvent::TriggerEvent(const std::string& eventKey) {
    // The event is dropped silently when there is no data, when the data object now carries
    // another id, or when the key is empty. A call before Start is dropped too, since m_Data is
    // still unset.
    if (m_Data && m_Data->id == m_DataId && !eventKey.empty()) {
        m_Data->TriggerEvent(eventKey);
    }
}

void Describe(TypeBuilder<OnComponentToEngineEvent::Trigger>& type) {
    using Trigger = OnComponentToEngineEvent::Trigger;
    // Values are registered by hand, so a new moment needs a line here as well as in the enum.
    type.Value("Awake", Trigger::Awake)
        .Value("Start", Trigger::Start)
        .Value("OnEnable", Trigger::OnEnable)
        .Value("OnDisable", Trigger::OnDisable)
        .Value("OnDestroy", Trigger::OnDestroy)
        .Value("OnTriggerEnter", Trigger::OnTriggerEnter)
        .Value("OnTriggerExit", Trigger::OnTriggerExit)
        .Value("OnMouseEnter", Trigger::OnMouseEnter)
        .Value("OnMouseExit", Trigger::OnMouseExit)
        .Value("OnMouseDown", Trigger::OnMouseDown)
        .Value("OnMouseUp", Trigger::OnMouseUp)
        .Value("OnMouseOver", Trigger::OnMouseOver)
        .Value("OnMouseDrag", Trigger::OnMouseDrag);
}

void OnComponentToEngineEvent::Describe(TypeBuilder<OnComponentToEngineEvent>& type) {
    using C = OnComponentToEngineEvent;
    type.Base<Behaviour>()
        .Field("m_Trigger", &C::m_Trigger, Stored | Script)
        .Field("action", &C::action, Stored | Script)
        .Method("TriggerEvent", &C::TriggerEvent, Script)
        .Property("isPointerOverGameObject", &C::isPointerOverGameObject, Script);
}

void OnToggleValueChangeToEngineEvent::Describe(
    TypeBuilder<OnToggleValueChangeToEngineEvent>& type) {
    // m_Toggle is left out because Awake finds it anew.
    type.Base<Behaviour>()
        .Field("trueEvent", &OnToggleValueChangeToEngineEvent::trueEvent, Stored | Script)
        .Field("falseEvent", &OnToggleValueChangeToEngineEvent::falseEvent, Stored | Script);
}

void BindEngineEventOnButton::Describe(TypeBuilder<BindEngineEventOnButton>& type) {
    type.Base<Behaviour>().Field("onClickEvent", &BindEngineEventOnButton::onClickEvent,
                                 Stored | Script);
}

void BindEngineEventOnToggle::Describe(TypeBuilder<BindEngineEventOnToggle>& type) {
    type.Base<Behaviour>()
        .Field("isOnEvent", &BindEngineEventOnToggle::isOnEvent, Stored | Script)
        .Field("isOffEvent", &BindEngineEventOnToggle::isOffEvent, Stored | Script);
}

void PollEngineEventInvoke::Describe(TypeBuilder<PollEngineEventInvoke>& type) {
    // The cursor is not registered, so it is not stored with the list and starts at 0.
    type.Base<Behaviour>()
        .Field("m_EventList", &PollEngineEventInvoke::m_EventList, Stored | Script)
        .Property("count", &PollEngineEventInvoke::count, Script)
        .Method("Invoke", &PollEngineEventInvoke::Invoke, Script)
        .Method("Reset", &PollEngineEventInvoke::Reset, Script);
}

void CustomMarkToEngineEvent::Handler::Describe(TypeBuilder<Handler>& type) {
    type.Constructor<>()
        .Field("key", &Handler::key, Stored | Script)
        .Field("onEvent", &Handler::onEvent, Stored | Script);
}

void CustomMarkToEngineEvent::Describe(TypeBuilder<CustomMarkToEngineEvent>& type) {
    type.Base<Behaviour>()
        .Implements<INotificationReceiver>()
        .Field("m_Handlers", &CustomMarkToEngineEvent::m_Handlers, Stored | Script)
        .Method("Trigger", &CustomMarkToEngineEvent::Trigger, Script);
}

void CameraRaycastToEngineEvent::Describe(TypeBuilder<CameraRaycastToEngineEvent>& type) {
    using C = CameraRaycastToEngineEvent;
    type.Base<Behaviour>()
        .Field("m_Camera", &C::m_Camera, Stored | Script)
        .Field("maxDistance", &C::maxDistance, Stored | Script)
        .Field("layerMask", &C::layerMask, Stored | Script)
        .Field("hitEvent", &C::hitEvent, Stored | Script);
}

void BindRaycastHitToEvent::Describe(TypeBuilder<BindRaycastHitToEvent>& type) {
    using C = BindRaycastHitToEvent;
    type.Base<Behaviour>()
        .Field("dataProvider", &C::dataProvider, Stored | Script)
        .Field("cameraName", &C::cameraName, Stored | Script)
        .Field("hitTargetName", &C::hitTargetName, Stored | Script)
        .Field("maxDistance", &C::maxDistance, Stored | Script)
        .Field("layerMask", &C::layerMask, Stored | Script)
        .Field("mouseDownEvent", &C::mouseDownEvent, Stored | Script)
        .Method("OnMount", &C::OnMount, Script)
        .Method("OnUnmount", &C::OnUnmount, Script);
}

void BindMouseEventToEvent::Describe(TypeBuilder<BindMouseEventToEvent>& type) {
    using C = BindMouseEventToEvent;
    // The four event names are registered so that they are stored with the template; TriggerEvent
    // takes its key as an argument instead.
    type.Base<Behaviour>()
        .Field("dataProvider", &C::dataProvider, Stored | Script)
        .Field("mouseEnterEvent", &C::mouseEnterEvent, Stored | Script)
        .Field("mouseExitEvent", &C::mouseExitEvent, Stored | Script)
        .Field("mouseDownEvent", &C::mouseDownEvent, Stored | Script)
        .Field("mouseUpEvent", &C::mouseUpEvent, Stored | Script)
        .Method("TriggerEvent", &C::TriggerEvent, Script)
        .Method("OnMount", &C::OnMount, Script)
        .Method("OnUnmount", &C::OnUnmount, Script);
}

} // namespace Vantor
