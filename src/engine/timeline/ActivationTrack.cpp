/*
 * Switches a scene object on and off from the weights of a track's clips. The track creates one
 * mixer and gives it the post-playback state; the clips' playables are plain ones that matter only
 * through their weight. The mixer notes the object's state when it first meets it, drives it each
 * frame, and settles it when the graph stops.
 */
#include "engine/timeline/ActivationTrack.h"

#include "engine/playable/PlayableGraph.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

void Describe(TypeBuilder<ActivationTrack::PostPlaybackState>& type) {
    using S = ActivationTrack::PostPlaybackState;
    type.Value("Active", S::Active)
        .Value("Inactive", S::Inactive)
        .Value("Revert", S::Revert)
        .Value("LeaveAsIs", S::LeaveAsIs);
}

void ActivationTrack::Describe(TypeBuilder<ActivationTrack>& type) {
    type.Base<TrackAsset>().Field("postPlaybackState", &ActivationTrack::postPlaybackState,
                                  Stored | Script);
}

void ActivationPlayableAsset::Describe(TypeBuilder<ActivationPlayableAsset>& type) {
    type.Base<PlayableAsset>().Constructor<>();
}

void ActivationMixerPlayable::Describe(TypeBuilder<ActivationMixerPlayable>& type) {
    type.Base<PlayableBehaviour>().Field("postPlaybackState",
                                         &ActivationMixerPlayable::postPlaybackState, Script);
}

const TypeInfo* ActivationTrack::BindingType() const {
    return &TypeOf<GameObject>();
}

// The state is copied into the mixer here, so a later change on the track does not reach a mixer
// that already exists.
Playable ActivationTrack::CreateTrackMixer(PlayableGraph& graph, GameObject*, int inputCount) {
    auto mixer = ScriptPlayable<ActivationMixerPlayable>::Create(graph, inputCount);
    mixer.GetBehaviour()->postPlaybackState = postPlaybackState;
    return mixer;
}

Playable ActivationPlayableAsset::CreatePlayable(PlayableGraph& graph, GameObject*) {
    return Playable::Create(graph);
}

void ActivationMixerPlayable::ProcessFrame(const Playable& playable, const FrameData&,
                                           Object* playerData) {
    auto* object = dynamic_cast<GameObject*>(playerData);
    if (object == nullptr) {
        return;
    }
    // This must come before any SetActive below, or Revert would restore a state that the mixer
    // itself had set.
    if (!(m_Bound == object)) {
        m_Bound = object;
        m_WasActive = object->activeSelf();
    }
    // One input above zero is enough, and the loop ends there: weights 0 and 0.4 give active,
    // while no playing inputs give inactive.
    bool active = false;
    for (int k = 0; k < playable.GetPlayingInputCount() && !active; ++k) {
        active = playable.GetInputWeight(playable.GetPlayingInputIndex(k)) > 0.0f;
    }
    if (object->activeSelf() != active) {
        object->SetActive(active);
    }
}

void ActivationMixerPlayable::OnGraphStop(const Playable&) {
    GameObject* object = m_Bound.TryGet();
    if (object == nullptr) {
        return;
    }
    switch (postPlaybackState) {
    case ActivationTrack::PostPlaybackState::Active:
        object->SetActive(true);
        break;
    case ActivationTrack::PostPlaybackState::Inactive:
        object->SetActive(false);
        break;
    case ActivationTrack::PostPlaybackState::Revert:
        object->SetActive(m_WasActive);
        break;
    case ActivationTrack::PostPlaybackState::LeaveAsIs:
        break;
    }
    // Forgetting the object makes the next run record its state afresh.
    m_Bound.Reset();
}

} // namespace Vantor
