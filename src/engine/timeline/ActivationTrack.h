#pragma once

#include "engine/playable/PlayableBehaviour.h"
#include "engine/timeline/TrackAsset.h"

namespace Vantor {

/// A track that keeps its bound scene object active while one of its clips is, and inactive
/// between them. When the graph stops it leaves the object as `postPlaybackState` says.
class ActivationTrack final : public TrackAsset {
public:
    /// The values are those of stored content.
    enum class PostPlaybackState : int32_t { Active = 0, Inactive = 1, Revert = 2, LeaveAsIs = 3 };

    static void Describe(TypeBuilder<ActivationTrack>& type);

    PostPlaybackState postPlaybackState = PostPlaybackState::LeaveAsIs;

    const TypeInfo* BindingType() const override;
    Playable CreateTrackMixer(PlayableGraph& graph, GameObject* owner, int inputCount) override;
};

void Describe(TypeBuilder<ActivationTrack::PostPlaybackState>& type);

/// The clip of an activation track: its span is all there is to it.
class ActivationPlayableAsset final : public PlayableAsset {
public:
    static void Describe(TypeBuilder<ActivationPlayableAsset>& type);
    Playable CreatePlayable(PlayableGraph& graph, GameObject* owner) override;
};

/// The activation track's mixer: the bound object is active exactly when an input has weight.
class ActivationMixerPlayable final : public PlayableBehaviour {
public:
    static void Describe(TypeBuilder<ActivationMixerPlayable>& type);

    ActivationTrack::PostPlaybackState postPlaybackState =
        ActivationTrack::PostPlaybackState::LeaveAsIs;

    void ProcessFrame(const Playable& playable, const FrameData& info, Object* playerData) override;
    void OnGraphStop(const Playable& playable) override;

private:
    Handle<GameObject> m_Bound;
    bool m_WasActive = false; ///< Before this graph first drove it.
};

} // namespace Vantor
