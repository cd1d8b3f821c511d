#pragma once

#include <cstdint>
#include <string>

#include "binding/data/BindBaseListener.h"
#include "binding/data/BindableEvent.h"

namespace Vantor {

/// Follows one named event of the bound data and hands each arrival to `OnEventRaised`, with an
/// optional cooldown in game time. No event is replayed at bind time.
class BindEventListener : public BindBaseListener {
public:
    static void Describe(TypeBuilder<BindEventListener>& type);

    std::string key;
    bool hasCooldown = false;
    float cooldownTime = 0.1f; ///< Seconds of game time.

    /// Whether an event arriving now would pass the cooldown: game time strictly past the next
    /// allowed time.
    bool canTrigger() const;

protected:
    /// An event that passed the cooldown; empty in the base.
    virtual void OnEventRaised(const BindEventData& eventData);

    void OnBind(BindableObject& data) override;
    void OnUnbind(BindableObject& data) override;

private:
    void OnEvent(BindEventData eventData);

    float m_NextTriggerTime = 0.0f;
};

/// Sends one named event into the bound data, once only or with a cooldown if asked. It counts
/// its sends, also those made while nothing is bound; `ResetTrigger` and disabling it forget the
/// count and the cooldown.
class BindEventTrigger : public BindBaseListener {
public:
    static void Describe(TypeBuilder<BindEventTrigger>& type);

    std::string key;
    bool triggerOnce = false;
    bool hasCooldown = false;
    float cooldownTime = 0.1f; ///< Seconds of game time.

    /// Sends the event when the rules allow it.
    void Trigger();
    void ResetTrigger();
    /// Whether `Trigger` would send now. Game time equal to the next allowed time passes.
    bool canTrigger() const;

protected:
    void OnDisable() override { ResetTrigger(); }

private:
    int32_t m_TriggerCount = 0;
    float m_NextTriggerTime = 0.0f;
};

} // namespace Vantor
