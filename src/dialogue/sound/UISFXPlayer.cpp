/*
 * Plays a named sound effect through AudioPlayManager when the chosen event occurs. Start,
 * OnEnable and FixedUpdate each react to their own playEvent value and meet in OnPlay, which plays
 * at once or starts a routine that waits first.
 */
#include "dialogue/sound/UISFXPlayer.h"

#include "dialogue/sound/AudioPlayManager.h"

namespace Vantor {

void UISFXPlayer::OnPlay() {
    if (sfxName.empty()) {
        return;
    }
    // delayTime is read on each play to choose between now and later, while the length of the wait
    // is fixed by the first delayed play.
    if (delayTime > 0.0f) {
        if (!m_Wait) {
            m_Wait = delayTime;
        }
        StartRoutine(PlayLater());
        return;
    }
    PlayNow(sfxName);
}

void UISFXPlayer::PlayNow(const std::string& sfxName) {
    AudioPlayManager::Instance()->DoPlay(AudioPlayType::UI_SFX, sfxName);
}

Routine UISFXPlayer::PlayLater() {
    co_await Seconds(*m_Wait);
    // The name is read after the wait, so a change made meanwhile takes effect.
    PlayNow(sfxName);
}

void UISFXPlayer::Start() {
    if (playEvent == PlayEvent::OnStart) {
        OnPlay();
    }
}

void UISFXPlayer::OnEnable() {
    if (playEvent == PlayEvent::OnEnable) {
        OnPlay();
    }
}

void UISFXPlayer::OnDisable() {
    if (playEvent != PlayEvent::OnCustomAnimTime) {
        return;
    }
    // Below any mark from 0 up, so the next run can fire again.
    m_LastAnimTime = -1.0f;
    if (CustomAnim::CustomAnimController* controller = customAnimController.TryGet()) {
        controller->Stop();
    }
}

void UISFXPlayer::FixedUpdate() {
    if (playEvent != PlayEvent::OnCustomAnimTime) {
        return;
    }
    CustomAnim::CustomAnimController* controller = customAnimController.TryGet();
    if (controller == nullptr || !controller->isPlay()) {
        return;
    }
    float t = controller->countTime();
    // Fires on the step that reaches the mark: with mark 0.5, last time 0.48 and t 0.5 it plays,
    // and next step 0.5 > 0.5 fails. If the controller's time falls back below the mark, it can
    // fire again.
    if (t >= customAnimTime && customAnimTime > m_LastAnimTime) {
        OnPlay();
    }
    m_LastAnimTime = t;
}

void Describe(TypeBuilder<UISFXPlayer::PlayEvent>& type) {
    using E = UISFXPlayer::PlayEvent;
    type.Value("OnStart", E::OnStart)
        .Value("OnEnable", E::OnEnable)
        .Value("OnCustomAnimTime", E::OnCustomAnimTime);
}

void UISFXPlayer::Describe(TypeBuilder<UISFXPlayer>& type) {
    using U = UISFXPlayer;
    // Designers set it on templates; scripts have no members of it.
    type.Base<Behaviour>()
        .Field("playEvent", &U::playEvent, Stored)
        .Field("sfxName", &U::sfxName, Stored)
        .Field("delayTime", &U::delayTime, Stored)
        .Field("customAnimController", &U::customAnimController, Stored)
        .Field("customAnimTime", &U::customAnimTime, Stored);
}

} // namespace Vantor
