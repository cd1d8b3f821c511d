#pragma once

#include "engine/playable/ExposedReference.h"
#include "engine/playable/PlayableBehaviour.h"
#include "engine/timeline/TrackAsset.h"

namespace Vantor {

class PlayableDirector;

/// Keeps a scene object active while its clip plays (a pause of the whole graph keeps it too),
/// and leaves it as `postPlayback` says when the graph stops.
class ActivationControlPlayable final : public PlayableBehaviour {
public:
    /// The values are those of stored content.
    enum class PostPlaybackState : int32_t { Active = 0, Inactive = 1, Revert = 2 };

    static void Describe(TypeBuilder<ActivationControlPlayable>& type);
    static ScriptPlayable<ActivationControlPlayable>
    Create(PlayableGraph& graph, GameObject* target, PostPlaybackState postPlayback);

    Handle<GameObject> gameObject;
    PostPlaybackState postPlayback = PostPlaybackState::Revert;

    void OnGraphStart(const Playable& playable) override;
    void OnBehaviourPlay(const Playable& playable, const FrameData& info) override;
    void OnBehaviourPause(const Playable& playable, const FrameData& info) override;
    void OnGraphStop(const Playable& playable) override;

private:
    bool m_WasActive = false;
};

void Describe(TypeBuilder<ActivationControlPlayable::PostPlaybackState>& type);

/// Drives another director from a clip: the child plays while the clip does, its time is the
/// clip's local time and its step the parent's, it pauses with the clip and stops with the
/// parent's graph. The frame does not move the child meanwhile.
class DirectorControlPlayable final : public PlayableBehaviour {
public:
    static void Describe(TypeBuilder<DirectorControlPlayable>& type);
    static ScriptPlayable<DirectorControlPlayable> Create(PlayableGraph& graph,
                                                          PlayableDirector* director);

    Handle<PlayableDirector> director;

    void OnBehaviourPlay(const Playable& playable, const FrameData& info) override;
    void PrepareFrame(const Playable& playable, const FrameData& info) override;
    void OnBehaviourPause(const Playable& playable, const FrameData& info) override;
    void OnGraphStop(const Playable& playable) override;
    void OnPlayableDestroy(const Playable& playable) override;

private:
    void ReleaseChild();
};

/// A clip that controls a scene object of the scene: it activates it and drives the directors
/// on it (and, with `searchHierarchy`, below it) for the clip's span.
class ControlPlayableAsset final : public PlayableAsset {
public:
    static void Describe(TypeBuilder<ControlPlayableAsset>& type);

    ExposedReference sourceGameObject;
    bool updateDirector = true;
    bool active = true;
    ActivationControlPlayable::PostPlaybackState postPlayback =
        ActivationControlPlayable::PostPlaybackState::Revert;
    bool searchHierarchy = false;

    /// The null playable when the object is not found or there is nothing to control.
    Playable CreatePlayable(PlayableGraph& graph, GameObject* owner) override;
};

/// A track of control clips; it binds to nothing.
class ControlTrack final : public TrackAsset {
public:
    static void Describe(TypeBuilder<ControlTrack>& type);
};

} // namespace Vantor
