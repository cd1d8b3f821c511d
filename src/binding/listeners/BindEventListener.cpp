/*
 * Carries named events both ways between components and the data they are bound to. The listener
 * adds a callback at bind time, and its arrivals pass the cooldown before they reach
 * `OnEventRaised`. The trigger runs its own checks and then raises its key on the current data.
 * Both store the cooldown as the game time at which it ends, so nothing has to count down per
 * frame.
 */
#include "binding/listeners/BindEventListener.h"

#include "binding/data/BindableObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

void BindEventListener::Describe(TypeBuilder<BindEventListener>& type) {
    type.Base<BindBaseListener>()
        .Field("key", &BindEventListener::key, Stored | Script)
        .Field("hasCooldown", &BindEventListener::hasCooldown, Stored | Script)
        .Field("cooldownTime", &BindEventListener::cooldownTime, Stored | Script)
        .Property("canTrigger", &BindEventListener::canTrigger, Script);
}

bool BindEventListener::canTrigger() const {
    return Time::time() > m_NextTriggerTime;
}

void BindEventListener::OnEventRaised(const BindEventData&) {}

void BindEventListener::OnBind(BindableObject& data) {
    data.AddEventListener(key, BindableObject::EventListener(this, &BindEventListener::OnEvent));
}

void BindEventListener::OnUnbind(BindableObject& data) {
    // Removal looks under the present `key`, so the key must be the same as at bind time.
    data.RemoveEventListener(key, BindableObject::EventListener(this, &BindEventListener::OnEvent));
}

void BindEventListener::OnEvent(BindEventData eventData) {
    if (hasCooldown) {
        // With a cooldown of 0.5, an event let through at 10.0 drops one at 10.5 and lets a later
        // one pass.
        if (!canTrigger()) {
            return;
        }
        m_NextTriggerTime = Time::time() + cooldownTime;
    }
    // Keeps this component's memory valid until the handler returns, even if the handler drops the
    // last other reference.
    Ref<Object> keep(this);
    OnEventRaised(eventData);
}

void BindEventTrigger::Describe(TypeBuilder<BindEventTrigger>& type) {
    type.Base<BindBaseListener>()
        .Field("key", &BindEventTrigger::key, Stored | Script)
        .Field("triggerOnce", &BindEventTrigger::triggerOnce, Stored | Script)
        .Field("hasCooldown", &BindEventTrigger::hasCooldown, Stored | Script)
        .Field("cooldownTime", &BindEventTrigger::cooldownTime, Stored | Script)
        .Method("Trigger", &BindEventTrigger::Trigger, Script)
        .Method("ResetTrigger", &BindEventTrigger::ResetTrigger, Script)
        .Property("canTrigger", &BindEventTrigger::canTrigger, Script);
}

bool BindEventTrigger::canTrigger() const {
    // Sends are counted with `triggerOnce` off too, so switching it on after a send closes the
    // trigger until `ResetTrigger`.
    if (triggerOnce && m_TriggerCount > 0) {
        return false;
    }
    return !hasCooldown || Time::time() >= m_NextTriggerTime;
}

void BindEventTrigger::Trigger() {
    if (!canTrigger()) {
        return;
    }
    Ref<Object> keep(this);
    if (BindableObject* data = curData()) {
        data->TriggerEvent(key);
    }
    if (hasCooldown) {
        m_NextTriggerTime = Time::time() + cooldownTime;
    }
    ++m_TriggerCount;
}

void BindEventTrigger::ResetTrigger() {
    m_TriggerCount = 0;
    m_NextTriggerTime = 0.0f;
}

} // namespace Vantor
