#pragma once

#include <cstdint>
#include <string>

#include "binding/listeners/BindEventListener.h"
#include "engine/physics/PhysicsEvents.h"

namespace Vantor {

class Button;
class PlayableDirector;

/// Sends its event at one moment of its own life: before its first frame, when enabled, when
/// disabled or when destroyed (before it unbinds). Disabling it keeps the count and cooldown.
class TriggerEventOnBehaviourEvent : public BindEventTrigger {
public:
    /// The values are those of stored templates.
    enum class EventType : int32_t { Start = 0, Enable = 1, Disable = 2, OnDestroy = 3 };

    static void Describe(TypeBuilder<TriggerEventOnBehaviourEvent>& type);

    EventType m_EventType = EventType::Start;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroyObject() override;
};

/// Sends its event when the button of its scene object is clicked (and, with `needInteractable`,
/// is interactable).
class TriggerEventOnButtonClick : public BindEventTrigger {
public:
    static void Describe(TypeBuilder<TriggerEventOnButtonClick>& type);

    bool needInteractable = true;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();

    Handle<Button> m_Button;
};

/// Sends its event when the timeline director of its scene object stops.
class TriggerEventOnPlayableDirectorStop : public BindEventTrigger {
public:
    static void Describe(TypeBuilder<TriggerEventOnPlayableDirectorStop>& type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnStopped(PlayableDirector* director);

    Handle<PlayableDirector> m_Director;
};

/// Sends its event on a physics trigger contact of one kind with a collider of a tag (any
/// collider when the tag is empty).
class TriggerEventOnTriggerEvent : public BindEventTrigger, public PhysicsReceiver {
public:
    /// The values are those of stored templates.
    enum class EventType : int32_t { Enter = 0, Exit = 1, Stay = 2 };

    static void Describe(TypeBuilder<TriggerEventOnTriggerEvent>& type);

    EventType eventType = EventType::Enter;
    std::string targetTag;

protected:
    void OnTriggerEnter(Collider* other) override { OnContact(EventType::Enter, other); }
    void OnTriggerExit(Collider* other) override { OnContact(EventType::Exit, other); }
    void OnTriggerStay(Collider* other) override { OnContact(EventType::Stay, other); }

private:
    void OnContact(EventType kind, Collider* other);
};

/// Sends nothing by itself: its `Trigger` is for stored events wired on the template, and it
/// tells whether the pointer is over the interface.
class TriggerEventOnPointerEvent : public BindEventTrigger {
public:
    static void Describe(TypeBuilder<TriggerEventOnPointerEvent>& type);

    bool isPointerOverGameObject() const;
};

/// A plain listener that the media player's templates carry; it has no behaviour of its own.
class TriggerEventsOnUIMediaPlayer : public BindBaseListener {
public:
    static void Describe(TypeBuilder<TriggerEventsOnUIMediaPlayer>& type);
};

void Describe(TypeBuilder<TriggerEventOnBehaviourEvent::EventType>& type);
void Describe(TypeBuilder<TriggerEventOnTriggerEvent::EventType>& type);

} // namespace Vantor
