/*
 * Turns moments of a component's life, button clicks, timeline stops and physics contacts into
 * calls of the inherited `Trigger`. The button and timeline triggers look up their source in
 * Awake, add a callback to it and keep a handle, through which OnDestroy takes the same callback
 * off again. The others are driven by overridden engine callbacks that compare the moment or
 * contact with a configured kind. The pointer and media player classes start nothing here
 * themselves.
 */
#include "binding/components/EventTriggers.h"

#include "engine/canvas/Button.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Registry.h"
#include "engine/timeline/PlayableDirector.h"
#include "stage/input/InputDatabase.h"

namespace Vantor {

void Describe(TypeBuilder<TriggerEventOnBehaviourEvent::EventType>& type) {
    using EventType = TriggerEventOnBehaviourEvent::EventType;
    type.Value("Start", EventType::Start)
        .Value("Enable", EventType::Enable)
        .Value("Disable", EventType::Disable)
        .Value("OnDestroy", EventType::OnDestroy);
}

void TriggerEventOnBehaviourEvent::Describe(TypeBuilder<TriggerEventOnBehaviourEvent>& type) {
    type.Base<BindEventTrigger>().Field("m_EventType", &TriggerEventOnBehaviourEvent::m_EventType,
                                        Stored | Script);
}

// Start, OnEnable, OnDisable and OnDestroyObject each test `m_EventType`, so one component reacts
// to one kind of moment. Set to Enable, for example, it calls `Trigger` on every OnEnable and
// stays quiet in the other three.
void TriggerEventOnBehaviourEvent::Start() {
    if (m_EventType == EventType::Start) {
        Trigger();
    }
}

void TriggerEventOnBehaviourEvent::OnEnable() {
    if (m_EventType == EventType::Enable) {
        Trigger();
    }
}

void TriggerEventOnBehaviourEvent::OnDisable() {
    if (m_EventType == EventType::Disable) {
        Trigger();
    }
}

void TriggerEventOnBehaviourEvent::OnDestroyObject() {
    if (m_EventType == EventType::OnDestroy) {
        try {
            // Must come before the base call below, which unbinds; after that the event would have
            // no bound data to go to.
            Trigger();
        } catch (const std::exception& failure) {
            // Logged and not passed on, so that a failing handler can't keep the base class from
            // finishing its own teardown.
            Log::WriteException(failure, this);
        }
    }
    BindEventTrigger::OnDestroyObject();
}

void TriggerEventOnButtonClick::Describe(TypeBuilder<TriggerEventOnButtonClick>& type) {
    type.Base<BindEventTrigger>().Field(
        "needInteractable", &TriggerEventOnButtonClick::needInteractable, Stored | Script);
}

void TriggerEventOnButtonClick::Awake() {
    m_Button = gameObject()->GetComponent<Button>();
    // Without a button on the scene object nothing is subscribed, and this trigger stays silent.
    if (Button* button = m_Button.TryGet()) {
        button->onClick.Add(Callback<void()>(this, &TriggerEventOnButtonClick::OnClick));
    }
}

void TriggerEventOnButtonClick::OnDestroy() {
    if (Button* button = m_Button.TryGet()) {
        // Has to name the same object and method as the callback added in Awake, or the button
        // would keep calling a destroyed trigger.
        button->onClick.Remove(Callback<void()>(this, &TriggerEventOnButtonClick::OnClick));
    }
}

void TriggerEventOnButtonClick::OnClick() {
    Button* button = m_Button.TryGet();
    // The check needs a live button: if the handle no longer resolves, the click counts as
    // allowed.
    if (needInteractable && button && !button->IsInteractable()) {
        return;
    }
    Trigger();
}

void TriggerEventOnPlayableDirectorStop::Describe(
    TypeBuilder<TriggerEventOnPlayableDirectorStop>& type) {
    type.Base<BindEventTrigger>();
}

void TriggerEventOnPlayableDirectorStop::Awake() {
    m_Director = gameObject()->GetComponent<PlayableDirector>();
    if (PlayableDirector* director = m_Director.TryGet()) {
        director->stopped.Add(Callback<void(PlayableDirector*)>(
            this, &TriggerEventOnPlayableDirectorStop::OnStopped));
    }
}

void TriggerEventOnPlayableDirectorStop::OnDestroy() {
    if (PlayableDirector* director = m_Director.TryGet()) {
        director->stopped.Remove(Callback<void(PlayableDirector*)>(
            this, &TriggerEventOnPlayableDirectorStop::OnStopped));
    }
}

void TriggerEventOnPlayableDirectorStop::OnStopped(PlayableDirector*) {
    Trigger();
}

void Describe(TypeBuilder<TriggerEventOnTriggerEvent::EventType>& type) {
    using EventType = TriggerEventOnTriggerEvent::EventType;
    type.Value("Enter", EventType::Enter)
        .Value("Exit", EventType::Exit)
        .Value("Stay", EventType::Stay);
}

void TriggerEventOnTriggerEvent::Describe(TypeBuilder<TriggerEventOnTriggerEvent>& type) {
    using Self = TriggerEventOnTriggerEvent;
    type.Base<BindEventTrigger>()
        .Field("eventType", &Self::eventType, Stored | Script)
        .Field("targetTag", &Self::targetTag, Stored | Script);
}

// Common end of the three physics callbacks. With `eventType` Exit and `targetTag` "Door", an
// Enter contact stops at the first test, and an Exit contact goes on only for a collider tagged
// "Door". An empty tag skips the comparison altogether.
void TriggerEventOnTriggerEvent::OnContact(EventType kind, Collider* other) {
    if (kind != eventType || other == nullptr) {
        return;
    }
    if (targetTag.empty() || other->CompareTag(targetTag)) {
        Trigger();
    }
}

void TriggerEventOnPointerEvent::Describe(TypeBuilder<TriggerEventOnPointerEvent>& type) {
    type.Base<BindEventTrigger>().Property(
        "isPointerOverGameObject", &TriggerEventOnPointerEvent::isPointerOverGameObject, Script);
}

// Answers false while there is no current input database.
bool TriggerEventOnPointerEvent::isPointerOverGameObject() const {
    InputDatabase* input = InputDatabase::current();
    return input && input->CheckIsPointerOverGameObject();
}

void TriggerEventsOnUIMediaPlayer::Describe(TypeBuilder<TriggerEventsOnUIMediaPlayer>& type) {
    type.Base<BindBaseListener>();
}

} // namespace Vantor
