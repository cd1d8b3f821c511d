#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayables.h"
#include "engine/timeline/TrackAsset.h"

namespace Vantor {

/// The clip of an animation track: the animation clip that it plays.
class AnimationPlayableAsset : public PlayableAsset {
public:
    static void Describe(TypeBuilder<AnimationPlayableAsset>& type);

    Ref<AnimationClip> clip;

    /// An animation clip playable of the clip.
    Playable CreatePlayable(PlayableGraph& graph, GameObject* owner) override;
    /// The clip's length, or none of its own without a clip.
    double duration() const override;
};

/// A track that plays animation clips on its bound animator (or scene object) through an
/// unnormalised animation mixer: a value that its clips weigh less than 1 in total keeps the
/// rest of its value from before the graph drove it, and that value comes back when the graph
/// stops. Subclasses may make other clips and mixers.
class AnimationTrack : public TrackAsset {
public:
    static void Describe(TypeBuilder<AnimationTrack>& type);

    const TypeInfo* BindingType() const override;
    Playable CreateTrackMixer(PlayableGraph& graph, GameObject* owner, int inputCount) override;
};

} // namespace Vantor
