#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationBindings.h"
#include "engine/core/AnimationCurve.h"
#include "engine/scene/Component.h"

namespace Vantor {

class AnimationClip;

/// One clip of a legacy animation component, as it plays: its time, speed and weight.
class AnimationState final : public Object {
public:
    static void Describe(TypeBuilder<AnimationState>& type);

    AnimationClip* clip() const { return m_Clip.Get(); }
    /// Seconds into the clip, unwrapped.
    float time = 0.0f;
    float speed = 1.0f;
    float weight = 0.0f;
    /// Whether the state plays: its time moves and it has its weight in the pose.
    bool enabled = false;
    /// `Default` takes the clip's mode, and then the component's.
    WrapMode wrapMode = WrapMode::Default;

    float length() const;
    float normalizedTime() const;
    void SetNormalizedTime(float value);

private:
    friend class Animation;
    Ref<AnimationClip> m_Clip;
    double m_EventsDone = -1e-9;
    float m_FadeTarget = 1.0f;
    float m_FadeSpeed = 0.0f; ///< Weight per second towards the target; 0 when not fading.
};

/// Plays clips on its scene object without a controller, the older way that effects and props
/// use: states by clip name, played, cross-faded, stopped or sampled at a time by hand. It runs
/// with the animators.
class Animation final : public Behaviour {
public:
    static void Describe(TypeBuilder<Animation>& type);

    Animation();
    ~Animation() override;

    /// The default clip; it also has a state.
    AnimationClip* clip() const;
    void SetClip(AnimationClip* clip);
    /// The clips that have states, loaded from content.
    std::vector<Ref<AnimationClip>> animations;
    bool playAutomatically = true;
    WrapMode wrapMode = WrapMode::Default;

    bool isPlaying() const;
    bool IsPlaying(const std::string& name) const;
    /// Plays the default clip, or the named one, from where it is, alone; false when there is
    /// no such clip.
    bool Play();
    bool Play(const std::string& name);
    /// Fades the named state in and every other one out over `fadeLength` seconds.
    void CrossFade(const std::string& name, float fadeLength = 0.3f);
    /// Stops every state, or the named one, and rewinds it.
    void Stop();
    void Stop(const std::string& name);
    void Rewind();
    /// Poses the object as the playing states have it now.
    void Sample();

    void AddClip(AnimationClip* clip, const std::string& newName);
    void RemoveClip(const std::string& name);
    int GetClipCount() const;
    /// The named state, or null.
    AnimationState* GetState(const std::string& name);
    int GetStateCount();
    /// The states in the order their clips were added; `IndexError` past the end.
    AnimationState* GetStateAt(int index);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    static void StepAll();

    void BuildStates();
    void Advance(float deltaTime);
    WrapMode ModeOf(const AnimationState& state) const;

    Ref<AnimationClip> m_Clip;
    std::vector<Ref<AnimationState>> m_States;
    bool m_StatesBuilt = false;
    AnimationBindings m_Bindings;
    int m_ListSlot = -1;
};

} // namespace Vantor
