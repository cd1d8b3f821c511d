#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/playable/PlayableBehaviour.h"
#include "engine/timeline/AnimationTrack.h"

namespace Vantor {

class BindableObject;
class GameObject;
class PlayableDirector;
class TimelineClip;

/// Binds the engine's animation tracks to the animators of a play's characters and retimes
/// their clips from the play's data; lists the clip names of an animation track for scripts.
class AnimationPlayableExtension {
public:
    static void Describe(TypeBuilder<AnimationPlayableExtension>& type);

    static void InitPlayable();
    static void OnBindAnimationTrack(Object* track, PlayableDirector* director,
                                     BindableObject* data, GameObject* source);
    /// Applies the data's keys for one clip: its animation, start, duration, eases and speed.
    static void UpdateAnimationClip(const std::string& trackKey, TimelineClip* clip,
                                    BindableObject* data);
    /// Recorded clips are never retimed.
    static bool IgnoreClipByID(const std::string& id);
    /// Lists the clip names of every animation track named `trackName`; their count.
    static int32_t QueryAnimationTrackClips(PlayableDirector* director,
                                            const std::string& trackName);
    static int32_t GetQueryAnimationCount();
    /// The empty text for an index outside the list.
    static std::string GetQueryAnimationName(int32_t index);

private:
    static inline std::vector<std::string> m_QueryAnimationNames;
};

/// Binds the engine's activation tracks to the play's scene objects.
class ActiveTimelineExtension {
public:
    static void Describe(TypeBuilder<ActiveTimelineExtension>& type);
    static void InitPlayable();
    static void OnBindActivationTrack(Object* track, PlayableDirector* director,
                                      BindableObject* data, GameObject* source);
};

/// Plays a base clip with an additive clip laid over it.
class AnimationAdditiveClip final : public PlayableAsset {
public:
    static void Describe(TypeBuilder<AnimationAdditiveClip>& type);

    Ref<AnimationClip> baseClip;
    Ref<AnimationClip> additiveClip;
    float additiveWeight = 0.0f;
    /// While the additive clip runs, the base layer is silent.
    bool onlyOneClip = true;

    Playable CreatePlayable(PlayableGraph& graph, GameObject* owner) override;
};

/// The additive clip's sub-graph: a two-layer mixer, base below, additive above. Weights are
/// handed from clip to clip along the track: the first clip is armed when the graph starts, each
/// later one when the clip before it has run out.
class AnimationAdditiveBehaviour final : public PlayableBehaviour {
public:
    static void Describe(TypeBuilder<AnimationAdditiveBehaviour>& type);

    void Init(AnimationClip* baseClip, AnimationClip* additiveClip, float additiveWeight,
              bool onlyOneClip);
    /// Reset: both layers silent; else the working weights.
    void SetWeight(bool reset);

    void OnPlayableCreate(const Playable& playable) override;
    void OnGraphStart(const Playable& playable) override;
    void PrepareFrame(const Playable& playable, const FrameData& info) override;
    void OnBehaviourPause(const Playable& playable, const FrameData& info) override;
    void OnGraphStop(const Playable& playable) override;

private:
    PlayableGraph* _graph = nullptr;
    Playable _mixer;
    float _additiveWeight = 0.0f;
    bool _onlyOneClip = true;
    float _additiveClipLenght = 0.0f;
    Playable _fatherMixerPlayable;
    Playable _clipBase;
    Playable _clipAdditive;
};

/// Cross-fades from a first clip to a second over the clip's span.
class AnimationBlendClip final : public PlayableAsset {
public:
    static void Describe(TypeBuilder<AnimationBlendClip>& type);

    Ref<AnimationClip> firstClip;
    Ref<AnimationClip> secondClip;
    /// The first clip's weight at the start; it falls to 0 at the end.
    float firstClipWeight = 1.0f;

    Playable CreatePlayable(PlayableGraph& graph, GameObject* owner) override;
};

/// The cross-fade clip's sub-graph: an unnormalised two-input mixer.
class AnimationBlendPlayableBehaviour final : public PlayableBehaviour {
public:
    static void Describe(TypeBuilder<AnimationBlendPlayableBehaviour>& type);

    void Init(AnimationClip* firstClip, AnimationClip* secondClip, float weight);
    void SetWeight();
    float currentFirstClipWeight() const noexcept { return _curFirstClipWeight; }

    void OnPlayableCreate(const Playable& playable) override;
    void OnGraphStart(const Playable& playable) override;
    void PrepareFrame(const Playable& playable, const FrameData& info) override;
    void OnBehaviourPause(const Playable& playable, const FrameData& info) override;
    void OnGraphStop(const Playable& playable) override;

private:
    void ZeroWeights();

    float _firstClipWeight = 1.0f;
    float _curFirstClipWeight = 1.0f;
    Playable _mixer;
    Playable _fatherMixerPlayable;
    PlayableGraph* _graph = nullptr;
    Playable _firstClip;
    Playable _secondClip;
};

/// An animation track of additive clips, bound to an animator.
class AnimationAdditiveTrack final : public AnimationTrack {
public:
    static void Describe(TypeBuilder<AnimationAdditiveTrack>& type);
};

/// An animation track of cross-fade clips.
class AnimationBlendTrack final : public AnimationTrack {
public:
    static void Describe(TypeBuilder<AnimationBlendTrack>& type);
};

} // namespace Vantor
