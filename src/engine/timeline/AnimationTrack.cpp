/*
 * Connects animation clips to the timeline: each clip asset becomes a clip playable, and the track
 * blends them in a mixer for its bound Animator.
 */
#include "engine/timeline/AnimationTrack.h"

#include "engine/animation/Animator.h"
#include "engine/playable/PlayableGraph.h"

namespace Vantor {

void AnimationPlayableAsset::Describe(TypeBuilder<AnimationPlayableAsset>& type) {
    type.Base<PlayableAsset>().Constructor<>().Field("clip", &AnimationPlayableAsset::clip,
                                                     Stored | Script);
}

void AnimationTrack::Describe(TypeBuilder<AnimationTrack>& type) {
    type.Base<TrackAsset>();
}

Playable AnimationPlayableAsset::CreatePlayable(PlayableGraph& graph, GameObject*) {
    return AnimationClipPlayable::Create(graph, clip.Get());
}

// A clip of length 2.5 gives 2.5; without a clip the base class answers.
double AnimationPlayableAsset::duration() const {
    return clip ? static_cast<double>(clip->length()) : PlayableAsset::duration();
}

const TypeInfo* AnimationTrack::BindingType() const {
    return &TypeOf<Animator>();
}

Playable AnimationTrack::CreateTrackMixer(PlayableGraph& graph, GameObject*, int inputCount) {
    // The false leaves weights unnormalised, so a lone clip at 0.4 counts as 0.4, not 1.
    return AnimationMixerPlayable::Create(graph, inputCount, false);
}

} // namespace Vantor
