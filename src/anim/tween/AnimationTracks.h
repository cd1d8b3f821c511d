#pragma once

#include <string>
#include <vector>

#include "anim/tween/TweenBase.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/LegacyAnimation.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Handle.h"

namespace Vantor {

/// Samples the default clip of the object's legacy animation component at the track's time.
class TweenAnimation final : public TweenBase, public INewTween {
public:
    static void Describe(TypeBuilder<TweenAnimation>& type);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void TweenUpdate() override;

private:
    Handle<Animation> m_animation;
    Ref<AnimationClip> m_animationClip;
};

/// One state of an animator sequence and how long it lasts.
struct AnimatorStateIntanel {
    static void Describe(TypeBuilder<AnimatorStateIntanel>& type);
    std::string StateName;
    float Duration = 0.0f; ///< Seconds.
    /// Kept with the record; nothing reads it.
    std::string MotionName;
    bool operator==(const AnimatorStateIntanel&) const = default;
};

/// Plays the object's animator at the track's normalised time, or through a timed sequence of
/// states when it lists two or more.
class TweenAnimator final : public TweenBase, public INewTween {
public:
    static void Describe(TypeBuilder<TweenAnimator>& type);

    std::vector<AnimatorStateIntanel> states;

    void Pause() override;
    void Resume() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void TweenUpdate() override;
    void TimeScaleChanged() override;

private:
    /// The animator, when it may be driven: active and enabled.
    Animator* Driven() const;

    Handle<Animator> m_animator;
};

/// Starts, simulates, pauses and speeds up the object's particle system with the track. It runs
/// only as `Hold`, `Once` or `None`: the repeating modes become `None` when it is made.
class TweenParticle final : public TweenBase, public INewTween {
public:
    static void Describe(TypeBuilder<TweenParticle>& type);

    /// Kept on templates; nothing reads it.
    bool useAutoRandomSeed = false;

    using TweenBase::Play;
    void Play(float startTime) override;
    void Pause() override;
    void Resume() override;
    void GotoEnd() override;

protected:
    void OnCreate() override;
    void TweenUpdate() override;
    void RestoreOrigin() override;
    void TimeScaleChanged() override;

private:
    /// Brings the simulation to time `t`: forward from the last time applied, or over again.
    void SimulateTo(float t);
    /// Plays the system from time `t` unless it is already playing.
    void StartAt(float t);

    Handle<ParticleSystem> m_particle;
    float m_timer = 0.0f;
};

} // namespace Vantor
