/*
 * Lets a clip activate a scene object and drive the directors found on it. ControlPlayableAsset
 * resolves the object and builds one playable for activation and one for each director, grouped
 * under a parent when there are several. Those playables then act on the graph's callbacks: play
 * and pause follow the clip, while a graph stop settles the object and releases the directors.
 * Targets are held by handles, so each callback first checks that its target still exists.
 */
#include "engine/timeline/ControlTrack.h"

#include "engine/playable/PlayableGraph.h"
#include "engine/scene/GameObject.h"
#include "engine/timeline/PlayableDirector.h"

namespace Vantor {

void Describe(TypeBuilder<ActivationControlPlayable::PostPlaybackState>& type) {
    using S = ActivationControlPlayable::PostPlaybackState;
    type.Value("Active", S::Active).Value("Inactive", S::Inactive).Value("Revert", S::Revert);
}

void ActivationControlPlayable::Describe(TypeBuilder<ActivationControlPlayable>& type) {
    type.Base<PlayableBehaviour>()
        .Field("gameObject", &ActivationControlPlayable::gameObject, Script)
        .Field("postPlayback", &ActivationControlPlayable::postPlayback, Script);
}

void DirectorControlPlayable::Describe(TypeBuilder<DirectorControlPlayable>& type) {
    type.Base<PlayableBehaviour>()
        .Method("Create", &DirectorControlPlayable::Create, Script)
        .Field("director", &DirectorControlPlayable::director, Script);
}

void ControlPlayableAsset::Describe(TypeBuilder<ControlPlayableAsset>& type) {
    using A = ControlPlayableAsset;
    type.Base<PlayableAsset>()
        .Constructor<>()
        .Field("sourceGameObject", &A::sourceGameObject, Stored | Script)
        .Field("updateDirector", &A::updateDirector, Stored | Script)
        .Field("active", &A::active, Stored | Script)
        .Field("postPlayback", &A::postPlayback, Stored | Script)
        .Field("searchHierarchy", &A::searchHierarchy, Stored | Script);
}

void ControlTrack::Describe(TypeBuilder<ControlTrack>& type) {
    type.Base<TrackAsset>();
}

// Activation

ScriptPlayable<ActivationControlPlayable>
ActivationControlPlayable::Create(PlayableGraph& graph, GameObject* target,
                                  PostPlaybackState postPlayback) {
    auto playable = ScriptPlayable<ActivationControlPlayable>::Create(graph);
    playable.GetBehaviour()->gameObject = target;
    playable.GetBehaviour()->postPlayback = postPlayback;
    return playable;
}

// Records the state before a clip first activates the object; OnGraphStop needs it for Revert.
void ActivationControlPlayable::OnGraphStart(const Playable&) {
    if (GameObject* object = gameObject.TryGet()) {
        m_WasActive = object->activeSelf();
    }
}

void ActivationControlPlayable::OnBehaviourPlay(const Playable&, const FrameData&) {
    if (GameObject* object = gameObject.TryGet()) {
        object->SetActive(true);
    }
}

void ActivationControlPlayable::OnBehaviourPause(const Playable& playable, const FrameData&) {
    // Only a clip that is left lets its object go: a graph that pauses or stops keeps it, and
    // a stop then leaves it as `postPlayback` says.
    GameObject* object = gameObject.TryGet();
    if (object && playable.GetGraph()->IsPlaying()) {
        object->SetActive(false);
    }
}

// Runs whether or not the clip was ever reached, so Active and Inactive apply even then. With
// Revert, an object that was inactive at the graph's start ends inactive.
void ActivationControlPlayable::OnGraphStop(const Playable&) {
    GameObject* object = gameObject.TryGet();
    if (object == nullptr) {
        return;
    }
    switch (postPlayback) {
    case PostPlaybackState::Active:
        object->SetActive(true);
        break;
    case PostPlaybackState::Inactive:
        object->SetActive(false);
        break;
    case PostPlaybackState::Revert:
        object->SetActive(m_WasActive);
        break;
    }
}

// Directors

ScriptPlayable<DirectorControlPlayable>
DirectorControlPlayable::Create(PlayableGraph& graph, PlayableDirector* director) {
    auto playable = ScriptPlayable<DirectorControlPlayable>::Create(graph);
    playable.GetBehaviour()->director = director;
    return playable;
}

void DirectorControlPlayable::OnBehaviourPlay(const Playable& playable, const FrameData&) {
    PlayableDirector* child = director.TryGet();
    // A director without an asset has nothing to play, and one that is being evaluated is left
    // alone, as in PrepareFrame.
    if (child == nullptr || child->playableAsset() == nullptr || child->IsEvaluating()) {
        return;
    }
    // The mark comes first because PrepareFrame, OnBehaviourPause and ReleaseChild act only on a
    // controlled child. A child refused above stays unmarked and is never driven or stopped from
    // here.
    child->SetControlled(true);
    // Without a graph the child starts anew, and its time is set before Play so that a clip
    // entered at local time 2 starts the child at 2. With a graph it was paused earlier and only
    // resumes; PrepareFrame then gives it the time.
    if (child->playableGraph() == nullptr) {
        child->SetTime(playable.GetTime());
        child->Play();
    } else {
        child->Resume();
    }
}

void DirectorControlPlayable::PrepareFrame(const Playable& playable, const FrameData& info) {
    PlayableDirector* child = director.TryGet();
    // A child that is being evaluated already is an ancestor of this graph: driving it again
    // would go round in a circle.
    if (child == nullptr || !child->IsControlled() || child->playableGraph() == nullptr ||
        child->state() != PlayState::Playing || child->IsEvaluating()) {
        return;
    }
    // The step is scaled by the effective speed: a delta of 0.02 at speed 2 moves the child by
    // 0.04. The time comes from the clip, so the child follows jumps as well.
    child->Drive(playable.GetTime(), info.deltaTime * static_cast<float>(info.effectiveSpeed),
                 info.evaluationType);
}

// Pauses instead of stopping, which lets OnBehaviourPlay resume the child when the clip is entered
// again.
void DirectorControlPlayable::OnBehaviourPause(const Playable&, const FrameData&) {
    PlayableDirector* child = director.TryGet();
    if (child && child->IsControlled()) {
        child->Pause();
    }
}

void DirectorControlPlayable::OnGraphStop(const Playable&) {
    ReleaseChild();
}

void DirectorControlPlayable::OnPlayableDestroy(const Playable&) {
    ReleaseChild();
}

// Both the graph's stop and the playable's destruction lead here. Clearing the mark makes the
// second call do nothing, so a child that was started by other means in between is not stopped.
void DirectorControlPlayable::ReleaseChild() {
    PlayableDirector* child = director.TryGet();
    if (child && child->IsControlled()) {
        child->SetControlled(false);
        child->Stop();
    }
}

// The clip

Playable ControlPlayableAsset::CreatePlayable(PlayableGraph& graph, GameObject*) {
    // The asset holds a reference, not the object itself, and the graph's resolver turns it into
    // the object of the scene.
    auto* source = sourceGameObject.Resolve<GameObject>(graph.GetResolver());
    if (source == nullptr) {
        return Playable();
    }
    std::vector<Playable> parts;
    if (active) {
        parts.push_back(ActivationControlPlayable::Create(graph, source, postPlayback));
    }
    if (updateDirector) {
        std::vector<Component*> directors;
        if (searchHierarchy) {
            source->GetComponentsInChildren(TypeOf<PlayableDirector>(), true, directors);
        } else {
            source->GetComponents(TypeOf<PlayableDirector>(), directors);
        }
        for (Component* component : directors) {
            auto* child = static_cast<PlayableDirector*>(component);
            if (child == graph.GetResolver()) {
                continue; // A director does not control itself.
            }
            // This changes the director component itself, so that the clip and not the scene's
            // start decides when it plays.
            child->playOnAwake = false;
            parts.push_back(DirectorControlPlayable::Create(graph, child));
        }
    }
    if (parts.empty()) {
        return Playable();
    }
    // A single part needs no group around it and is returned as it is.
    if (parts.size() == 1) {
        return parts.front();
    }
    Playable group = Playable::Create(graph, static_cast<int>(parts.size()));
    // The group must pass its time on, because DirectorControlPlayable reads the time of its own
    // playable to drive the child.
    group.SetPropagateSetTime(true);
    for (size_t i = 0; i < parts.size(); ++i) {
        // Each part has its own input at full weight, since parts act side by side and are not
        // blended: activation with two directors makes three inputs.
        group.ConnectInput(static_cast<int>(i), parts[i], 0, 1.0f);
    }
    return group;
}

} // namespace Vantor
