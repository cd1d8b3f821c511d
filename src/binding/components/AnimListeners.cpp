/*
 * Connects bound data with custom animations and tween groups in both directions. Some components
 * take a bound bool or event and turn it into calls on a controller or group; others poll a
 * controller's state and raise an event when it stops or reaches a set time. The target is looked
 * up again at each use, and without one no call or event is made.
 */
#include "binding/components/AnimListeners.h"

#include "anim/custom/CustomAnimController.h"
#include "anim/tween/TweenGroup.h"
#include "binding/data/BindableObject.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

using CustomAnim::CustomAnimController;

void Describe(TypeBuilder<BindBoolToCustomAnimControl::Operation>& type) {
    using Operation = BindBoolToCustomAnimControl::Operation;
    type.Value("PlayAndStop", Operation::PlayAndStop)
        .Value("ResumeAndPause", Operation::ResumeAndPause);
}

void BindBoolToCustomAnimControl::Describe(TypeBuilder<BindBoolToCustomAnimControl>& type) {
    type.Base<BindBoolListener>().Field("operate", &BindBoolToCustomAnimControl::operate,
                                        Stored | Script);
}

void BindBoolToCustomAnimControl::OnUpdate(bool value, bool) {
    CustomAnimController* controller = m_Controller.Find(*this);
    if (!controller) {
        return;
    }
    // The stop comes first for either value, so a true that arrives during playback starts the
    // animation over. The other mode never calls Play or Stop.
    if (operate == Operation::PlayAndStop) {
        controller->Stop();
        if (value) {
            controller->Play({}, 0.0f, false, false);
        }
    } else if (value) {
        controller->Resume();
    } else {
        controller->Pause();
    }
}

void BindBoolToTweenGroupPlaying::Describe(TypeBuilder<BindBoolToTweenGroupPlaying>& type) {
    type.Base<BindBoolListener>();
}

void BindBoolToTweenGroupPlaying::OnUpdate(bool value, bool) {
    if (TweenGroup* group = m_Group.Find(*this)) {
        if (value) {
            group->Resume();
        } else {
            group->Pause();
        }
    }
}

void Describe(TypeBuilder<BindEventToControlCustomAnim::Operation>& type) {
    using Operation = BindEventToControlCustomAnim::Operation;
    type.Value("Play", Operation::Play)
        .Value("Stop", Operation::Stop)
        .Value("Pause", Operation::Pause)
        .Value("Resume", Operation::Resume)
        .Value("Reset", Operation::Reset);
}

void BindEventToControlCustomAnim::Describe(TypeBuilder<BindEventToControlCustomAnim>& type) {
    using Self = BindEventToControlCustomAnim;
    type.Base<BindEventListener>()
        .Field("operate", &Self::operate, Stored | Script)
        .Field("playCompleteEvent", &Self::playCompleteEvent, Stored | Script)
        .Property("hasPlayCompleteEvent", &Self::hasPlayCompleteEvent, Script);
}

void BindEventToControlCustomAnim::OnEventRaised(const BindEventData&) {
    CustomAnimController* controller = m_Controller.Find(*this);
    if (!controller) {
        return;
    }
    switch (operate) {
    case Operation::Play: {
        // Held weakly: a completion after the component is gone does nothing.
        Callback<void()> onComplete;
        // Without a configured event the callback stays empty, and completion is not reported back
        // to this component.
        if (hasPlayCompleteEvent()) {
            onComplete = Callback<void()>(this, &BindEventToControlCustomAnim::OnPlayComplete);
        }
        controller->Play(std::move(onComplete), 0.0f, false, false);
        break;
    }
    case Operation::Stop:
        controller->Stop();
        break;
    case Operation::Pause:
        controller->Pause();
        break;
    case Operation::Resume:
        controller->Resume();
        break;
    case Operation::Reset:
        controller->Reset();
        break;
    }
}

// The data is fetched at completion, not when Play was called, so the event goes to whatever is
// bound by then; with nothing bound it is dropped.
void BindEventToControlCustomAnim::OnPlayComplete() {
    if (BindableObject* data = curData()) {
        data->TriggerEvent(playCompleteEvent);
    }
}

void TriggerEventOnCustomAnimStop::Describe(TypeBuilder<TriggerEventOnCustomAnimStop>& type) {
    type.Base<BindEventTrigger>();
}

// Fires on the change from playing to not playing, whatever caused it. The state is only sampled
// here, so a stop and restart between two updates goes unnoticed.
void TriggerEventOnCustomAnimStop::Update() {
    CustomAnimController* controller = m_Controller.Find(*this);
    if (!controller) {
        return;
    }
    bool playing = controller->isPlay();
    if (playing == m_IsPlaying) {
        return;
    }
    m_IsPlaying = playing;
    if (!playing) {
        Trigger();
    }
}

void TriggerEventOnCustomAnimTime::Describe(TypeBuilder<TriggerEventOnCustomAnimTime>& type) {
    type.Base<BindEventTrigger>().Field("triggerTime", &TriggerEventOnCustomAnimTime::triggerTime,
                                        Stored | Script);
}

void TriggerEventOnCustomAnimTime::FixedUpdate() {
    CustomAnimController* controller = m_Controller.Find(*this);
    if (!controller || !controller->isPlay()) {
        return;
    }
    float time = controller->countTime();
    // Fires when the trigger time lies after the last reading and up to this one. With a trigger
    // of 0.5, readings of 0.48 and then 0.52 fire once; the next step compares 0.5 with 0.52 and
    // stays quiet.
    if (time >= triggerTime && triggerTime > m_LastTime) {
        Trigger();
    }
    m_LastTime = time;
}

void TriggerEventOnCustomAnimTime::OnDisable() {
    // Lies below any clock reading from 0 up, so a trigger time of 0 can fire after the next
    // enable.
    m_LastTime = -1.0f;
    if (CustomAnimController* controller = m_Controller.Find(*this)) {
        controller->Stop();
    }
}

} // namespace Vantor
