#pragma once

#include <cstdint>
#include <string>

#include "binding/components/BindTargets.h"
#include "binding/listeners/BindEventListener.h"
#include "binding/listeners/BindValueListener.h"

namespace Vantor {

class TweenGroup;
namespace CustomAnim {
class CustomAnimController;
}

/// Plays and stops, or resumes and pauses, the custom animation of its scene object by a bool.
class BindBoolToCustomAnimControl : public BindBoolListener {
public:
    /// The values are those of stored templates.
    enum class Operation : int32_t { PlayAndStop = 0, ResumeAndPause = 1 };

    static void Describe(TypeBuilder<BindBoolToCustomAnimControl>& type);

    Operation operate = Operation::PlayAndStop;

protected:
    void OnUpdate(bool value, bool) override;

private:
    OwnComponent<CustomAnim::CustomAnimController> m_Controller;
};

/// Resumes (true) or pauses (false) the tween group of its scene object.
class BindBoolToTweenGroupPlaying : public BindBoolListener {
public:
    static void Describe(TypeBuilder<BindBoolToTweenGroupPlaying>& type);

protected:
    void OnUpdate(bool value, bool) override;

private:
    OwnComponent<TweenGroup> m_Group;
};

/// Plays, stops, pauses, resumes or resets the custom animation of its scene object on each
/// event; a play can send an event on the bound data when it completes.
class BindEventToControlCustomAnim : public BindEventListener {
public:
    /// The values are those of stored templates.
    enum class Operation : int32_t { Play = 0, Stop = 1, Pause = 2, Resume = 3, Reset = 4 };

    static void Describe(TypeBuilder<BindEventToControlCustomAnim>& type);

    Operation operate = Operation::Play;
    std::string playCompleteEvent;

    bool hasPlayCompleteEvent() const noexcept { return !playCompleteEvent.empty(); }

protected:
    void OnEventRaised(const BindEventData& eventData) override;

private:
    void OnPlayComplete();

    OwnComponent<CustomAnim::CustomAnimController> m_Controller;
};

/// Sends its event when the custom animation of its scene object stops playing, as its
/// per-frame look sees it.
class TriggerEventOnCustomAnimStop : public BindEventTrigger {
public:
    static void Describe(TypeBuilder<TriggerEventOnCustomAnimStop>& type);

protected:
    void Update() override;
    void OnDisable() override { m_IsPlaying = false; }

private:
    OwnComponent<CustomAnim::CustomAnimController> m_Controller;
    bool m_IsPlaying = false;
};

/// Sends its event once each time the custom animation's play time crosses `triggerTime`,
/// looked at every fixed physics step.
class TriggerEventOnCustomAnimTime : public BindEventTrigger {
public:
    static void Describe(TypeBuilder<TriggerEventOnCustomAnimTime>& type);

    float triggerTime = 0.0f; ///< Seconds of play.

protected:
    void FixedUpdate() override;
    /// Forgets the last time and stops the animation.
    void OnDisable() override;

private:
    OwnComponent<CustomAnim::CustomAnimController> m_Controller;
    float m_LastTime = -1.0f;
};

void Describe(TypeBuilder<BindBoolToCustomAnimControl::Operation>& type);
void Describe(TypeBuilder<BindEventToControlCustomAnim::Operation>& type);

} // namespace Vantor
