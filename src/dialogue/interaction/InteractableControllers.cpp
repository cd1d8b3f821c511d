/*
 * Connects an interactable manager to the speech-bubble HUD and to screen taps, through
 * controllers that the manager starts, updates and shuts. The HUD controller remembers which
 * interactable is playing, shows its bubble when the "InteractBubble" event arrives and passes
 * changes in the manager's data on to its channel. The raycast controller turns a click into ray
 * casts and hands the hit to an IInteractableHitHandle, such as the one here that forwards it to
 * stored calls. SetManager has to come before OnStart: without a manager the HUD controller does
 * not subscribe and clicks are dropped.
 */
#include "dialogue/interaction/InteractableControllers.h"

#include "dialogue/interaction/InteractHudManager.h"
#include "dialogue/interaction/Interactable.h"
#include "dialogue/interaction/InteractableManager.h"
#include "engine/gfx/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "stage/input/InputDatabase.h"
#include "timeline/core/EventPlayManager.h"

namespace Vantor {

void IInteractableHitHandle::Describe(TypeBuilder<IInteractableHitHandle>& type) {
    type.Method("OnRaycastHit", &IInteractableHitHandle::OnRaycastHit, Script);
}

void InteractableControllerBase::Describe(TypeBuilder<InteractableControllerBase>& type) {
    using C = InteractableControllerBase;
    type.Base<Behaviour>()
        .Field("id", &C::id, Stored | Script)
        .Field("order", &C::order, Stored | Script)
        .Property("manager", &C::manager, &C::SetManager, Script)
        .Property("enable", &C::enable, &C::SetEnable, Script)
        .Method("OnControlEnable", &C::OnControlEnable, Script)
        .Method("OnControlDisable", &C::OnControlDisable, Script)
        .Method("OnShut", &C::OnShut, Script)
        .Method("OnStart", &C::OnStart, Script)
        .Method("OnUpdate", &C::OnUpdate, Script);
}

void InteractableControllerBase::SetManager(InteractableManager* value) {
    m_Manager = value;
}

void InteractableControllerBase::SetEnable(bool value) {
    if (value == m_Enable) {
        return;
    }
    // Stored before the hook runs, so a hook that reads enable() sees the new state, and one that
    // sets the same value again returns at once instead of recursing.
    m_Enable = value;
    if (value) {
        OnControlEnable();
    } else {
        OnControlDisable();
    }
}

void InteractableHudController::Describe(TypeBuilder<InteractableHudController>& type) {
    using C = InteractableHudController;
    type.Base<InteractableControllerBase>()
        .Property("playID", &C::playID, Script)
        .Property("playInteract", &C::playInteract, Script)
        .Method("GetGameObject", &C::GetGameObject, Script)
        .Method("OnHudParentChanged", &C::OnHudParentChanged, Script)
        .Method("OnHudVisibleChanged", &C::OnHudVisibleChanged, Script)
        .Method("OnHudPlayingChanged", &C::OnHudPlayingChanged, Script)
        .Method("OnEventBubbleStart", &C::OnEventBubbleStart, Script)
        .Method("OnInteractToPlay", &C::OnInteractToPlay, Script);
}

// Subscribes to the manager, its data object and the bubble event, then catches up with what was
// set earlier. Without a manager, or when already started, it changes nothing, so a second call
// cannot add the handlers twice.
void InteractableHudController::OnStart() {
    InteractableManager* owner = manager();
    if (owner == nullptr || m_Started) {
        return;
    }
    m_Started = true;
    owner->onInteractableToPlay.Add({this, &InteractableHudController::OnInteractToPlay});
    BindableObject* data = owner->data();
    // Remembered because OnShut has to take the listeners off this same object; by then the
    // manager may be gone, or its data() could make a fresh one.
    m_ListenedData = data;
    data->AddBoolListener("HudVisible", {this, &InteractableHudController::OnHudVisibleChanged});
    data->AddBoolListener("HudPlaying", {this, &InteractableHudController::OnHudPlayingChanged});
    data->AddGameObjectListener("HudParent",
                                {this, &InteractableHudController::OnHudParentChanged});
    EventPlayManager::Register("InteractBubble",
                               {this, &InteractableHudController::OnEventBubbleStart});
    // The parent may have been stored before the listener existed, so a value already present is
    // applied by hand.
    if (GameObject* parent = data->GetGameObject("HudParent").TryGet()) {
        InteractHudManager::SetHudParent(kChannelID, parent->transform());
    }
    InteractHudManager::SetGetTargetFunc(
        kChannelID,
        InteractHudManager::TargetFunc(this, &InteractableHudController::GetGameObject));
    // StartToRun starts the interactables before the controllers, so one may be playing already
    // and its announcement missed.
    m_PlayInteract = owner->GetPlayInteractable();
}

// Undoes OnStart, and also tolerates a call without a start: StartToRun closes the manager first,
// which shuts the controllers even before their first run.
void InteractableHudController::OnShut() {
    if (m_Started) {
        m_Started = false;
        // The data object and the manager are checked separately, as either may be gone before
        // this controller is shut.
        if (BindableObject* data = m_ListenedData.TryGet()) {
            data->RemoveBoolListener("HudVisible",
                                     {this, &InteractableHudController::OnHudVisibleChanged});
            data->RemoveBoolListener("HudPlaying",
                                     {this, &InteractableHudController::OnHudPlayingChanged});
            data->RemoveGameObjectListener("HudParent",
                                           {this, &InteractableHudController::OnHudParentChanged});
        }
        m_ListenedData = nullptr;
        EventPlayManager::Unregister("InteractBubble",
                                     {this, &InteractableHudController::OnEventBubbleStart});
        if (InteractableManager* owner = manager()) {
            owner->onInteractableToPlay.Remove(
                {this, &InteractableHudController::OnInteractToPlay});
        }
    }
    m_PlayInteract = nullptr;
    InteractHudManager::Close(kChannelID, m_PlayID);
}

// Takes down the current bubble but keeps the subscriptions and m_PlayInteract, so enabling again
// needs no new OnStart.
void InteractableHudController::OnControlDisable() {
    InteractHudManager::Close(kChannelID, m_PlayID);
}

GameObject* InteractableHudController::GetGameObject(std::string key) {
    InteractableManager* owner = manager();
    return owner ? owner->GetGameObject(key) : nullptr;
}

void InteractableHudController::OnHudParentChanged(Handle<GameObject> value,
                                                   Handle<GameObject> /*old*/,
                                                   const std::string& /*key*/) {
    // Cleared, the channel has no parent of its own: the next show resolves one.
    GameObject* parent = value.TryGet();
    InteractHudManager::SetHudParent(kChannelID, parent ? parent->transform() : nullptr);
}

void InteractableHudController::OnHudVisibleChanged(bool value, bool /*old*/,
                                                    const std::string& /*key*/) {
    InteractHudManager::SetVisible(kChannelID, value);
}

void InteractableHudController::OnHudPlayingChanged(bool value, bool /*old*/,
                                                    const std::string& /*key*/) {
    // The data speaks of playing and the channel of pausing, hence the negation: "HudPlaying" set
    // to false becomes SetPause(-99, true).
    InteractHudManager::SetPause(kChannelID, !value);
}

// Ignores the event's arguments: the bubble ID and group come from the interactable that OnStart
// or OnInteractToPlay remembered. The returned play ID is kept for the later Close calls.
void InteractableHudController::OnEventBubbleStart(BindableObject* /*args*/) {
    Interactable* playing = m_PlayInteract.TryGet();
    if (playing == nullptr) {
        return;
    }
    m_PlayID = InteractHudManager::ShowSequence(kChannelID, playing->bubbleID(),
                                                playing->bubbleGroup, nullptr, -1, 0.0f, true, {});
}

// A switch to another interactable, or to null, closes the previous one's bubble, while announcing
// the same one again leaves it up.
void InteractableHudController::OnInteractToPlay(Interactable* interactable) {
    if (interactable != m_PlayInteract.TryGet()) {
        InteractHudManager::Close(kChannelID, m_PlayID);
    }
    m_PlayInteract = interactable;
}

void InteractableRaycastController::Item::Describe(TypeBuilder<Item>& type) {
    type.Field("desc", &Item::desc, Stored | Script)
        .Field("key", &Item::key, Stored | Script)
        .Field("raycastLayer", &Item::raycastLayer, Stored | Script)
        .Field("raycastDist", &Item::raycastDist, Stored | Script)
        .Constructor<>();
}

void InteractableRaycastController::Describe(TypeBuilder<InteractableRaycastController>& type) {
    using C = InteractableRaycastController;
    type.Base<InteractableControllerBase>()
        .Field("m_Items", &C::m_Items, Stored | Script)
        .Method("ScreenPosRaycast", &C::ScreenPosRaycast, Script)
        .Method("OnClickEvent", &C::OnClickEvent, Script);
}

void InteractableRaycastController::OnStart() {
    if (!m_Subscribed) {
        InputDatabase::current()->onClickEvent.Add(
            {this, &InteractableRaycastController::OnClickEvent});
        m_Subscribed = true;
    }
}

void InteractableRaycastController::OnShut() {
    if (m_Subscribed) {
        InputDatabase::current()->onClickEvent.Remove(
            {this, &InteractableRaycastController::OnClickEvent});
        m_Subscribed = false;
    }
}

// A click is dropped while the manager is missing, paused or has its input off. The camera may be
// null here; ScreenPosRaycast returns on that.
void InteractableRaycastController::OnClickEvent(Vector2 position) {
    InteractableManager* owner = manager();
    // Taps reach the controller whatever its own enable flag says.
    if (owner == nullptr || owner->paused() || !owner->inputEnable()) {
        return;
    }
    ScreenPosRaycast(owner->GetCamera(), position);
}

// Casts the same ray once per item, and item order outranks distance: the first item whose hit
// leads to a handle takes the tap. With ranges 5 and 20 and a matching collider 12 units away, the
// first cast misses and the second delivers the hit under its own key.
void InteractableRaycastController::ScreenPosRaycast(Camera* camera, Vector2 screenPosition) {
    if (camera == nullptr) {
        return;
    }
    Ray ray = camera->ScreenPointToRay(Vector3(screenPosition.x, screenPosition.y, 0.0f));
    // A handle may change the items or destroy this controller: walk by index, holding it.
    Ref<InteractableRaycastController> keep(this);
    for (size_t i = 0; i < m_Items.size(); ++i) {
        // Copied because item.key goes by reference to a handle that may change m_Items.
        Item item = m_Items[i];
        if (!Physics::Raycast(ray, m_RaycastHit, item.raycastDist, item.raycastLayer,
                              QueryTriggerInteraction::Collide)) {
            continue;
        }
        Collider* collider = m_RaycastHit.collider();
        if (collider == nullptr || collider->gameObject() == nullptr) {
            continue;
        }
        Component* found =
            collider->gameObject()->GetComponentInParent(TypeOf<IInteractableHitHandle>());
        // A component and a handle are unrelated types until the object's real class joins them,
        // so this needs a dynamic cast; it also turns a null result into a null handle.
        auto* handle = dynamic_cast<IInteractableHitHandle*>(found);
        // A hit without a handle uses up this item: the loop goes on to the next item, not to a
        // collider further along the ray.
        if (handle == nullptr) {
            continue;
        }
        // Keeps the component alive through its own callback, which may destroy it.
        Ref<Component> keepHandle(found);
        // m_RaycastHit is reused by later casts, so a handle that sets off another
        // ScreenPosRaycast would otherwise see its hit change while still reading it.
        RaycastHit hit = m_RaycastHit;
        handle->OnRaycastHit(item.key, hit, ray);
        return;
    }
}

void InteractableHitToEngineEvent::RaycastHitEvent::Describe(TypeBuilder<RaycastHitEvent>& type) {
    type.Field("calls", &RaycastHitEvent::calls, Stored | Script).Constructor<>();
}

void InteractableHitToEngineEvent::Describe(TypeBuilder<InteractableHitToEngineEvent>& type) {
    type.Base<Behaviour>()
        .Implements<IInteractableHitHandle>()
        .Field("onRaycastHit", &InteractableHitToEngineEvent::onRaycastHit, Stored | Script)
        .Method("OnRaycastHit", &InteractableHitToEngineEvent::OnRaycastHit, Script);
}

void InteractableHitToEngineEvent::OnRaycastHit(const std::string& key, const RaycastHit& hit,
                                                const Ray& ray) {
    if (onRaycastHit.calls.empty()) {
        return;
    }
    // Invokes a copy of the calls, as one of them may edit onRaycastHit or destroy this component
    // while the event is still running.
    StoredEvent event{onRaycastHit.calls};
    event.Invoke(key, hit, ray);
}

} // namespace Vantor
