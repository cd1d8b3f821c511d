/*
 * Drives three kinds of engine playback from the tween clock: a legacy animation clip, an animator
 * and a particle system. Each track looks up its component in OnCreate, keeps it as a handle and
 * checks that handle before use, so a missing component makes the calls do nothing. TweenUpdate
 * turns the base's percent or currTime into a clip time, a normalised state time or a simulation
 * time. The animator and particle tracks also pass pause, resume and time scale on to their
 * component, because it has a speed or playback of its own. In Once mode, reaching the end returns
 * to time 0 instead of keeping the last frame.
 */
#include "anim/tween/AnimationTracks.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

namespace {

// Holds the result between a and b even when t overshoots: from 0 to 2, a t of 1.5 gives 2.
float Lerp01(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

} // namespace

// Stops the component's own playback, since the pose is to come from sampling, and keeps the clip
// it has at this moment; a clip assigned to the component later is not picked up here.
void TweenAnimation::OnCreate() {
    Animation* animation = gameObject()->GetComponent<Animation>();
    m_animation = animation;
    if (animation != nullptr) {
        animation->Stop();
        m_animationClip = Ref<AnimationClip>(animation->clip());
    }
}

void TweenAnimation::OnEnable() {
    if (Animation* animation = m_animation.TryGet(); Vantor::IsAlive(animation)) {
        animation->Stop();
    }
}

void TweenAnimation::TweenUpdate() {
    if (!m_animation || !m_animationClip) {
        return;
    }
    float t = Lerp01(0.0f, duration, percent);
    // Once ends on the clip's first frame; the other modes sample the time that percent gives.
    if (playMode == PlayMode::Once && percent == 1.0f) {
        t = 0.0f;
    }
    // Only legacy clips are sampled directly on an object. For others the error is logged on each
    // update and the pose is left alone.
    if (m_animationClip->legacy) {
        m_animationClip->SampleAnimation(gameObject(), t);
    } else {
        Log::Error(Format("Animation Component 中使用了非Legacy的AnimationClip : {} ",
                          m_animationClip->name));
    }
}

// Looked up again for each use, because the animator may be disabled or destroyed between updates;
// callers treat null as nothing to do.
Animator* TweenAnimator::Driven() const {
    Animator* animator = m_animator.TryGet();
    return Vantor::IsAlive(animator) && animator->isActiveAndEnabled() ? animator : nullptr;
}

void TweenAnimator::OnCreate() {
    m_animator = gameObject()->GetComponent<Animator>();
}

void TweenAnimator::OnEnable() {
    if (Animator* animator = Driven()) {
        // An update of zero seconds evaluates the animator without advancing it, here before the
        // states are started and again afterwards so that their first pose shows at once.
        animator->Update(0.0f);
        for (size_t i = 0; i < states.size(); ++i) {
            animator->Play(states[i].StateName, -1, 0.0f);
        }
        animator->Update(0.0f);
    }
}

void TweenAnimator::TweenUpdate() {
    Animator* animator = Driven();
    if (animator == nullptr) {
        return;
    }
    const bool onceAtEnd = playMode == PlayMode::Once && percent == 1.0f;
    if (states.size() < 2) {
        // A single listed state is only played when enabled: the update plays the current one.
        animator->StartPlayback();
        animator->Play(0, -1, onceAtEnd ? 0.0f : percent);
        return;
    }
    float start = 0.0f;
    // Plays each state whose start time has been reached, in list order, so the latest one reached
    // is played last. With a delay of 1 and durations 2 and 4, a currTime of 5 gives the first
    // state (5 - 0 - 1) / 2 = 2 and the second, starting at 3, (5 - 3) / 4 = 0.5.
    for (size_t i = 0; i < states.size() && currTime >= start; ++i) {
        // Copied: the animator's callbacks may change the list.
        const AnimatorStateIntanel state = states[i];
        const float offset = i == 0 ? delay : 0.0f;
        const float normalized = onceAtEnd ? 0.0f : (currTime - start - offset) / state.Duration;
        animator->StartPlayback();
        animator->Play(state.StateName, -1, normalized);
        // The delay is counted once, in the first state's end; later states follow on directly.
        start = i == 0 ? delay + state.Duration : start + state.Duration;
    }
}

void TweenAnimator::TimeScaleChanged() {
    if (Animator* animator = Driven()) {
        animator->speed = timeScale;
    }
}

void TweenAnimator::Pause() {
    TweenBase::Pause();
    if (Animator* animator = Driven()) {
        // Speed 0 freezes the animator; Resume then sets timeScale, which also takes in a scale
        // changed during the pause.
        animator->speed = 0.0f;
    }
}

void TweenAnimator::Resume() {
    TweenBase::Resume();
    if (Animator* animator = Driven()) {
        animator->speed = timeScale;
    }
}

void TweenParticle::OnCreate() {
    m_particle = gameObject()->GetComponent<ParticleSystem>();
    // The repeating modes are turned into None before any update, so the switches below need no
    // case for them.
    if (playMode == PlayMode::Loop || playMode == PlayMode::PingPong ||
        playMode == PlayMode::None) {
        playMode = PlayMode::None;
    }
}

void TweenParticle::SimulateTo(float t) {
    ParticleSystem* system = m_particle.TryGet();
    if (!Vantor::IsAlive(system)) {
        return;
    }
    // Moving forward from a non-zero time simulates only the difference; going back, or starting
    // from 0, restarts the system. From 0.5 to 0.8 it adds 0.3 seconds, and then to 0.2 it
    // restarts and simulates 0.2.
    const float previous = m_timer;
    m_timer = t;
    if (previous != 0.0f && t >= previous) {
        system->Simulate(t - previous, false, false);
    } else {
        system->Simulate(t, false, true);
    }
}

void TweenParticle::StartAt(float t) {
    ParticleSystem* system = m_particle.TryGet();
    // A system that is already playing runs on its own clock, so calling this on every update
    // starts it just once.
    if (!Vantor::IsAlive(system) || system->isPlaying()) {
        return;
    }
    // A prewarmed system starts as if it had already run a full cycle, so it is not simulated
    // forward first.
    if (!system->main()->prewarm) {
        SimulateTo(t);
    }
    system->Play(false);
}

void TweenParticle::TweenUpdate() {
    const float t = Lerp01(0.0f, duration, percent);
    // At percent 1 the interpolation gives exactly duration, so the equality test is reliable. At
    // t = 0 with a positive duration nothing is started.
    if (t == duration) {
        switch (playMode) {
        case PlayMode::Once:
            SimulateTo(0.0f);
            break;
        case PlayMode::Hold:
            // Started first so that there are particles to show, then paused to freeze them.
            StartAt(t);
            if (ParticleSystem* system = m_particle.TryGet(); Vantor::IsAlive(system)) {
                system->Pause(false);
            }
            break;
        default:
            StartAt(t);
            break;
        }
    } else if (t != 0.0f) {
        StartAt(t);
    }
}

void TweenParticle::Play(float startTime) {
    // StartAt ignores a playing system, so an earlier run has to be stopped for the new one to
    // begin at its own time.
    if (ParticleSystem* system = m_particle.TryGet(); Vantor::IsAlive(system)) {
        system->Stop(false);
    }
    TweenBase::Play(startTime);
}

void TweenParticle::RestoreOrigin() {
    m_timer = 0.0f;
    SimulateTo(0.0f);
    if (ParticleSystem* system = m_particle.TryGet(); Vantor::IsAlive(system)) {
        system->Stop(false);
    }
}

void TweenParticle::Pause() {
    TweenBase::Pause();
    if (ParticleSystem* system = m_particle.TryGet(); Vantor::IsAlive(system)) {
        system->Pause(false);
    }
}

void TweenParticle::Resume() {
    TweenBase::Resume();
    ParticleSystem* system = m_particle.TryGet();
    // A track past its end stays as it finished; only an unfinished one plays on.
    if (Vantor::IsAlive(system) && currTime < end()) {
        system->Play(false);
    }
}

void TweenParticle::TimeScaleChanged() {
    if (ParticleSystem* system = m_particle.TryGet(); Vantor::IsAlive(system)) {
        system->main()->simulationSpeed = timeScale;
    }
}

void TweenParticle::GotoEnd() {
    // Read before the base call, so the test below is about where the track stood before the jump;
    // one already at its end does not apply its end state again.
    const float before = currTime;
    TweenBase::GotoEnd();
    if (before >= end()) {
        return;
    }
    switch (playMode) {
    case PlayMode::Hold:
        // Restarts and simulates the full duration in one go, whatever time was applied before,
        // and records that time for the next SimulateTo.
        m_timer = duration;
        if (ParticleSystem* system = m_particle.TryGet(); Vantor::IsAlive(system)) {
            system->Simulate(duration, false, true);
        }
        break;
    case PlayMode::Once:
        SimulateTo(0.0f);
        break;
    case PlayMode::None:
        StartAt(duration);
        break;
    default:
        break;
    }
}

void TweenAnimation::Describe(TypeBuilder<TweenAnimation>& type) {
    type.Base<TweenBase>().Implements<INewTween>();
}

void AnimatorStateIntanel::Describe(TypeBuilder<AnimatorStateIntanel>& type) {
    using S = AnimatorStateIntanel;
    type.Constructor<>()
        .Field("StateName", &S::StateName, Stored | Script)
        .Field("Duration", &S::Duration, Stored | Script)
        .Field("MotionName", &S::MotionName, Stored | Script);
}

void TweenAnimator::Describe(TypeBuilder<TweenAnimator>& type) {
    // Only the list is registered here; the animator handle is looked up again in OnCreate.
    type.Base<TweenBase>().Implements<INewTween>().Field("states", &TweenAnimator::states,
                                                         Stored | Script);
}

void TweenParticle::Describe(TypeBuilder<TweenParticle>& type) {
    type.Base<TweenBase>().Implements<INewTween>().Field(
        "useAutoRandomSeed", &TweenParticle::useAutoRandomSeed, Stored | Script);
}

} // namespace Vantor
