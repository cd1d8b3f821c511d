#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "binding/components/TypedStoredEvents.h"
#include "engine/core/Ray.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsEvents.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/StoredEvent.h"
#include "engine/timeline/Marker.h"
#include "engine/timeline/TrackAsset.h"

namespace Vantor {

class BindableObject;
class Button;
class Camera;
class Toggle;

/// Invokes a stored event at one moment of its own life, or of a physics trigger on its object.
class OnComponentToEngineEvent final : public Behaviour, public PhysicsReceiver {
public:
    static void Describe(TypeBuilder<OnComponentToEngineEvent>& type);

    /// The moments; the mouse values have no moment of their own and fire only through
    /// `TriggerEvent`.
    enum class Trigger : int32_t {
        Awake = 0,
        Start = 1,
        OnEnable = 2,
        OnDisable = 3,
        OnDestroy = 4,
        OnTriggerEnter = 5,
        OnTriggerExit = 6,
        OnMouseEnter = 7,
        OnMouseExit = 8,
        OnMouseDown = 9,
        OnMouseUp = 10,
        OnMouseOver = 11,
        OnMouseDrag = 12,
    };

    Trigger m_Trigger = Trigger::OnEnable;
    StoredEvent action;

    /// Invokes `action` when trigger is the chosen moment.
    void TriggerEvent(Trigger trigger);
    bool isPointerOverGameObject() const;

protected:
    void Awake() override { TriggerEvent(Trigger::Awake); }
    void Start() override { TriggerEvent(Trigger::Start); }
    void OnEnable() override { TriggerEvent(Trigger::OnEnable); }
    void OnDisable() override { TriggerEvent(Trigger::OnDisable); }
    void OnDestroy() override { TriggerEvent(Trigger::OnDestroy); }
    void OnTriggerEnter(Collider*) override { TriggerEvent(Trigger::OnTriggerEnter); }
    void OnTriggerExit(Collider*) override { TriggerEvent(Trigger::OnTriggerExit); }
};

void Describe(TypeBuilder<OnComponentToEngineEvent::Trigger>& type);

/// Invokes one stored event when the toggle of its object is switched on, another when off.
class OnToggleValueChangeToEngineEvent final : public Behaviour {
public:
    static void Describe(TypeBuilder<OnToggleValueChangeToEngineEvent>& type);

    StoredEvent trueEvent;
    StoredEvent falseEvent;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnValueChanged(bool isOn);
    Handle<Toggle> m_Toggle;
};

/// Invokes a stored event on each click of the button of its object.
class BindEngineEventOnButton final : public Behaviour {
public:
    static void Describe(TypeBuilder<BindEngineEventOnButton>& type);

    StoredEvent onClickEvent;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();
    Handle<Button> m_Button;
};

/// The same as `OnToggleValueChangeToEngineEvent`, under the names that other templates use.
class BindEngineEventOnToggle final : public Behaviour {
public:
    static void Describe(TypeBuilder<BindEngineEventOnToggle>& type);

    StoredEvent isOnEvent;
    StoredEvent isOffEvent;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnValueChanged(bool isOn);
    Handle<Toggle> m_Toggle;
};

/// Each `Invoke` fires the next stored event of its list, wrapping round to the first.
class PollEngineEventInvoke final : public Behaviour {
public:
    static void Describe(TypeBuilder<PollEngineEventInvoke>& type);

    std::vector<StoredEvent> m_EventList;

    int32_t count() const noexcept { return static_cast<int32_t>(m_EventList.size()); }
    void Invoke();
    void Reset() { m_Cur = 0; }

private:
    int32_t m_Cur = 0;
};

/// Turns the named timeline markers that reach its object into stored events.
class CustomMarkToEngineEvent final : public Behaviour, public INotificationReceiver {
public:
    static void Describe(TypeBuilder<CustomMarkToEngineEvent>& type);

    struct Handler {
        static void Describe(TypeBuilder<Handler>& type);

        std::string key;
        StoredEvent onEvent;

        bool operator==(const Handler&) const = default;
    };

    std::vector<Handler> m_Handlers;

    void OnNotify(const Playable& origin, Marker& notification, Object* context) override;
    /// Invokes the first handler of the key; later handlers of the same key never run.
    void Trigger(const std::string& key);
};

/// A press of the primary pointer button casts a ray from its camera into the physics world;
/// a hit invokes a stored event with the world point.
class CameraRaycastToEngineEvent final : public Behaviour {
public:
    static void Describe(TypeBuilder<CameraRaycastToEngineEvent>& type);

    Handle<Camera> m_Camera;
    float maxDistance = 50.0f;
    int32_t layerMask = 0; ///< No layer: templates must choose.
    HitEvent hitEvent;

protected:
    void Update() override;

private:
    Ray m_LastRay;
    RaycastHit m_LastHit;
};

/// A press of the primary pointer button casts a ray from the camera that the data names; a
/// hit writes the object hit into the data and sends an event on it.
class BindRaycastHitToEvent final : public Behaviour {
public:
    static void Describe(TypeBuilder<BindRaycastHitToEvent>& type);

    Handle<GameObject> dataProvider; ///< Unset: its own object.
    std::string cameraName;          ///< The scene-object key of the camera in the data.
    std::string hitTargetName;       ///< Where the object hit is written.
    float maxDistance = 50.0f;
    int32_t layerMask = 0;
    std::string mouseDownEvent;

    void OnMount(GameObject* /*source*/) {}
    void OnUnmount(GameObject* /*source*/) {}

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnCameraChanged(Handle<GameObject> value, Handle<GameObject> old, const std::string& key);
    BindableObject* LiveData() const;

    Handle<Camera> m_Camera;
    Ref<BindableObject> m_Data;
    int32_t m_DataId = -1;
    Ray m_LastRay;
    RaycastHit m_LastHit;
};

/// Sends the events that a template wires to it on the data of its provider.
class BindMouseEventToEvent final : public Behaviour {
public:
    static void Describe(TypeBuilder<BindMouseEventToEvent>& type);

    Handle<GameObject> dataProvider;
    // Kept for the template's wiring; the component reads none of them.
    std::string mouseEnterEvent;
    std::string mouseExitEvent;
    std::string mouseDownEvent;
    std::string mouseUpEvent;

    void TriggerEvent(const std::string& eventKey);
    void OnMount(GameObject* /*source*/) {}
    void OnUnmount(GameObject* /*source*/) {}

protected:
    void Start() override;

private:
    Ref<BindableObject> m_Data;
    int32_t m_DataId = -1;
};

} // namespace Vantor
