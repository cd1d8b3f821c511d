#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/playable/PlayableBehaviour.h"
#include "engine/playable/PlayableGraph.h"

namespace Vantor {

class Animator;
class AnimationBindings;
class AnimationClip;
class GameObject;
struct AnimationPose;

/// The base of the playables that make poses. In a graph, the animation playables nearest an
/// output mix everything below them into one pose and write it to the output's target (an
/// animator, or a scene object) when the graph processes them. While a graph drives an animator
/// its controller stands aside, and when the graph stops the values that it drove go back to
/// what they were. Any other playable passes its inputs on at their input weights, or, set to
/// pass through, its first input whole.
class AnimationPlayableBehaviour : public PlayableBehaviour {
public:
    static void Describe(TypeBuilder<AnimationPlayableBehaviour>& type);

    AnimationPlayableBehaviour();
    ~AnimationPlayableBehaviour() override;

    void ProcessFrame(const Playable& playable, const FrameData& info, Object* playerData) override;
    void OnGraphStop(const Playable& playable) override;
    void OnPlayableDestroy(const Playable& playable) override;

    /// Adds the pose of `playable` and what is below it, times `weight`, to `pose`.
    static void Evaluate(AnimationBindings& bindings, const Playable& playable, float weight,
                         AnimationPose& pose, size_t depth, bool additive);

private:
    void LetGo();

    std::unique_ptr<AnimationBindings> m_Bindings;
    Handle<Animator> m_Driven;
};

/// Plays one clip at the playable's local time, calling its events as the time passes them
/// while the clip has weight.
class AnimationClipPlayable final : public AnimationPlayableBehaviour {
public:
    static void Describe(TypeBuilder<AnimationClipPlayable>& type);
    static ScriptPlayable<AnimationClipPlayable> Create(PlayableGraph& graph, AnimationClip* clip);

    Ref<AnimationClip> clip;
    bool fireEvents = true;

    AnimationClip* GetAnimationClip() const { return clip.Get(); }

private:
    friend class AnimationPlayableBehaviour;
    /// The time up to which events have been called; not a number before the first frame.
    double m_EventsDone = std::numeric_limits<double>::quiet_NaN();
};

/// Mixes its inputs by their weights. Unnormalised by default: inputs that weigh less than 1 in
/// total leave the rest to the value before animation, more than 1 add up.
class AnimationMixerPlayable final : public AnimationPlayableBehaviour {
public:
    static void Describe(TypeBuilder<AnimationMixerPlayable>& type);
    static ScriptPlayable<AnimationMixerPlayable> Create(PlayableGraph& graph, int inputCount = 0,
                                                         bool normalizeWeights = false);

    /// Divides each input's weight by the sum of the playing inputs' weights.
    bool normalizeWeights = false;
};

/// Lays its inputs over each other, input 0 at the bottom: each input is a layer whose weight is
/// its input weight; an override layer replaces what it drives by that much, an additive layer
/// adds its clips' change since their first pose.
class AnimationLayerMixerPlayable final : public AnimationPlayableBehaviour {
public:
    static void Describe(TypeBuilder<AnimationLayerMixerPlayable>& type);
    static ScriptPlayable<AnimationLayerMixerPlayable> Create(PlayableGraph& graph,
                                                              int inputCount = 0);

    /// `IndexError` for a layer that is not an input.
    void SetLayerAdditive(const Playable& playable, int layer, bool additive);
    bool IsLayerAdditive(int layer) const;

private:
    std::vector<uint8_t> m_Additive;
};

/// Makes graph outputs that pose an animator.
class AnimationPlayableOutput {
public:
    static void Describe(TypeBuilder<AnimationPlayableOutput>& type);
    static PlayableOutput Create(PlayableGraph& graph, const std::string& name, Animator* target);
};

} // namespace Vantor
