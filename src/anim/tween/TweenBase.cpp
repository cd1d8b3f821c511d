/*
 * Keeps the clock of a tween and turns it into percent, the curve-shaped progress that derived
 * tracks read in TweenUpdate. The control methods set the time, direction and play toggle, and
 * those that show a new position then call Advance. Advance moves the clock if asked, works out
 * the progress for the play mode and calls the track. RestoreOrigin is the track's hook for
 * putting its values back, reached from Stop and at the end of a Once play.
 */
#include "anim/tween/TweenBase.h"

#include <algorithm>
#include <cmath>

#include "anim/tween/TweenManager.h"
#include "engine/core/Mathf.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

float TweenBase::deltaTime() const {
    return TweenManager::timeDelta();
}

// Stop has to come first: it resets the direction and restores the origin, but also marks the
// cycle as ended, which would make Advance return early if the flag were not cleared afterwards.
void TweenBase::Play(float startTime) {
    Stop();
    currTime = startTime;
    m_playToggle = 1;
    CalcBlock();
    m_endOfOnceCycle = false;
    Advance(true);
}

// With the toggle at 0, Advance adds no time and skips TweenUpdate, so the track holds its last
// values.
void TweenBase::Pause() {
    m_playToggle = 0;
}

void TweenBase::Resume() {
    m_playToggle = 1;
}

void TweenBase::Stop() {
    currTime = 0.0f;
    block = 0;
    m_playToggle = 0;
    m_playDirection = 1;
    m_endOfOnceCycle = true;
    RestoreOrigin();
}

// Runs backwards from the given time without restoring the origin first. The direction stays
// reversed, through Pause and Resume too, until Stop resets it.
void TweenBase::Rewind(float time) {
    currTime = time;
    m_playDirection = -1;
    block = 0;
    m_playToggle = 1;
    CalcBlock();
    m_endOfOnceCycle = false;
    Advance(true);
}

// The time is an absolute position, scaled first: 0.5 at timeScale 2 shows time 1. No clock step
// is added, so exactly that moment is shown.
void TweenBase::StepPlay(float time) {
    m_endOfOnceCycle = false;
    m_playToggle = 1;
    currTime = timeScale * time;
    CalcBlock();
    Advance(false);
}

void TweenBase::GotoEnd() {
    m_endOfOnceCycle = false;
    m_playToggle = 1;
    currTime = duration + delay;
    CalcBlock();
    Advance(false);
}

void TweenBase::GotoBegin() {
    currTime = 0.0f;
    m_endOfOnceCycle = false;
    m_playToggle = 1;
    CalcBlock();
    Advance(false);
}

void TweenBase::TimeScale(float scale) {
    timeScale = scale;
    TimeScaleChanged();
}

// Counts finished cycles, with the delay taken off: at time 5.5, delay 1 and duration 2, 4.5 / 2
// gives block 2.
void TweenBase::CalcBlock() {
    block = Mathf::FloorToInt(std::max(0.0f, currTime - delay) / duration);
}

void TweenBase::Advance(bool withClockStep) {
    GameObject* own = gameObject();
    if (own == nullptr) {
        return;
    }
    // The end is acted on one call late, so the last frame is shown before endhide hides the
    // object. Other modes run on.
    const bool holds = playMode == PlayMode::Hold || playMode == PlayMode::Once;
    if (m_endOfOnceCycle && holds) {
        if (endhide) {
            own->SetActive(false);
        }
        return;
    }
    if (duration <= 0.0f) {
        return;
    }
    // Brings back an object that endhide switched off when it is played again.
    if (!own->activeSelf()) {
        own->SetActive(true);
    }
    if (withClockStep) {
        currTime += timeScale * (deltaTime() * static_cast<float>(m_playDirection * m_playToggle));
    }
    const float elapsed = std::max(0.0f, currTime - delay);
    // Backwards, the end is time 0, so the delay is played through as well; forwards with delay 1
    // and duration 2 it is 3.
    m_endOfOnceCycle = m_playDirection == -1 ? currTime <= 0.0f : currTime >= duration + delay;
    switch (playMode) {
    case PlayMode::Hold:
    case PlayMode::Once:
    case PlayMode::None:
        percent = aniCurve.Evaluate(std::clamp(elapsed / duration, 0.0f, 1.0f));
        if (m_playToggle == 1) {
            TweenUpdate();
        }
        // Follows the final TweenUpdate, so the restored values are the ones that remain.
        if (playMode == PlayMode::Once && m_endOfOnceCycle) {
            RestoreOrigin();
        }
        break;
    case PlayMode::Loop:
    case PlayMode::PingPong: {
        block = Mathf::FloorToInt(elapsed / duration);
        float t = elapsed / duration - static_cast<float>(block);
        // Odd cycles run backwards: 2.5 elapsed with duration 2 is block 1, and t turns from 0.25
        // into 0.75.
        if (playMode == PlayMode::PingPong && (block & 1) != 0) {
            t = 1.0f - t;
        }
        percent = aniCurve.Evaluate(t);
        if (m_playToggle == 1) {
            TweenUpdate();
        }
        break;
    }
    }
}

void IOldTween::Describe(TypeBuilder<IOldTween>&) {}

void INewTween::Describe(TypeBuilder<INewTween>&) {}

void TweenColorAttribute::Describe(TypeBuilder<TweenColorAttribute>& type) {
    type.Base<Object>().Property("color", &TweenColorAttribute::color, Script);
}

void Describe(TypeBuilder<TweenBase::PlayMode>& type) {
    using P = TweenBase::PlayMode;
    type.Value("Hold", P::Hold)
        .Value("Once", P::Once)
        .Value("Loop", P::Loop)
        .Value("PingPong", P::PingPong)
        .Value("None", P::None);
}

// Play is overloaded, so the casts are needed to pick each version.
void TweenBase::Describe(TypeBuilder<TweenBase>& type) {
    using T = TweenBase;
    type.Base<Behaviour>()
        .Abstract()
        .Field("playMode", &T::playMode, Stored | Script)
        .Field("aniCurve", &T::aniCurve, Stored | Script)
        .Field("duration", &T::duration, Stored | Script)
        .Field("delay", &T::delay, Stored | Script)
        .Field("timeScale", &T::timeScale, Stored | Script)
        .Field("endhide", &T::endhide, Stored | Script)
        .Property("endOfOnceCycle", &T::endOfOnceCycle, Script)
        .Property("deltaTime", &T::deltaTime, Script)
        .Property("end", &T::end, Script)
        .Method("Play", static_cast<void (T::*)()>(&T::Play), Script)
        .Method("Play", static_cast<void (T::*)(float)>(&T::Play), Script)
        .Method("Pause", &T::Pause, Script)
        .Method("Stop", &T::Stop, Script)
        .Method("Rewind", &T::Rewind, Script)
        .Method("Resume", &T::Resume, Script)
        .Method("StepPlay", &T::StepPlay, Script)
        .Method("GotoEnd", &T::GotoEnd, Script)
        .Method("GotoBegin", &T::GotoBegin, Script)
        .Method("TimeScale", &T::TimeScale, Script);
}

} // namespace Vantor
