/*
 * Components that sit on the same object as a `PlayableDirector` and act on it: one binds data
 * before playing, one points animation tracks at scene objects, and two react to the director's
 * events. Each fetches the director in `Awake` and keeps it in a handle, which is resolved again
 * at each later use because the director may be gone by then. Those that subscribe in `Awake`
 * unsubscribe in `OnDestroy`.
 */
#include "timeline/core/DirectorComponents.h"

#include "binding/data/BindableObject.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/timeline/AnimationTrack.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "stage/GameObjectManager.h"
#include "timeline/core/PlayableManager.h"

namespace Vantor {

// Bind and play.

void BindPlayableDirectorPlay::Awake() {
    PlayableDirector* director = gameObject()->GetComponent<PlayableDirector>();
    m_Director = director;
    if (director) {
        // Takes over the director's automatic start, so that it does not play before `Play` has
        // bound its data. `Start` makes up for it if the setting was on.
        m_AutoPlay = director->playOnAwake;
        director->playOnAwake = false;
    }
}

void BindPlayableDirectorPlay::Start() {
    if (m_AutoPlay) {
        Play();
    }
}

void BindPlayableDirectorPlay::Play() {
    PlayableDirector* director = m_Director.TryGet();
    if (!director) {
        return;
    }
    Ref<BindableObject> data;
    // The manager is optional: without one the director is bound with null data and still plays.
    if (PlayableManager* manager = PlayableManager::current()) {
        data = manager->NewData();
    }
    PlayableManager::BindPlayable(director, data.Get(), nullptr);
    // The data object serves only the binding and is deleted before playback begins.
    if (data) {
        data->Delete();
    }
    // Binding runs other code, which may destroy the director, so the pointer from the top of the
    // method is not used again.
    if (PlayableDirector* live = m_Director.TryGet()) {
        live->Play();
    }
}

// Bind scene objects to animation tracks.

void GameObjectBindToPlayableDirector::Awake() {
    m_Director = gameObject()->GetComponent<PlayableDirector>();
}

// Runs at each enabling, so objects that became available under their key since the last time are
// picked up then.
void GameObjectBindToPlayableDirector::OnEnable() {
    Bind();
}

// Returns the first output track of the given type, or of one derived from it, whose name contains
// `key`. The match is case-sensitive and partial: "Hero" also finds "HeroCape" if that track comes
// first.
TrackAsset* GameObjectBindToPlayableDirector::FindTrack(const TypeInfo* trackType,
                                                        const std::string& key) const {
    PlayableDirector* director = m_Director.TryGet();
    auto* timeline = director ? dynamic_cast<TimelineAsset*>(director->playableAsset()) : nullptr;
    // An empty key has to be refused here, because searching for an empty string succeeds in every
    // name.
    if (!timeline || key.empty() || !trackType) {
        return nullptr;
    }
    for (TrackAsset* track : timeline->GetOutputTracks()) {
        if (track->GetType().IsA(*trackType) && track->name.find(key) != std::string::npos) {
            return track;
        }
    }
    return nullptr;
}

void GameObjectBindToPlayableDirector::Bind() {
    PlayableDirector* director = m_Director.TryGet();
    if (!director || !director->playableAsset()) {
        return;
    }
    // Only a director that was playing is paused and later resumed; a paused or stopped one gets
    // its bindings and keeps its state.
    bool wasPlaying = director->state() == PlayState::Playing;
    if (wasPlaying) {
        director->Pause();
    }
    // Works on a copy, since adding a component can run other code and scripts can change
    // `m_BindItems`, which would invalidate the loop.
    std::vector<BindItem> items = m_BindItems;
    for (const BindItem& item : items) {
        if (item.gameObjectKey.empty()) {
            continue;
        }
        GameObject* go = GameObjectManager::Get(item.gameObjectKey);
        // An item that cannot be bound is skipped by itself, and the remaining items are still
        // handled.
        if (!Vantor::IsAlive(go) || item.type != BindType::Animation) {
            continue;
        }
        TrackAsset* track = FindTrack(&TypeOf<AnimationTrack>(), item.sourceKey);
        PlayableDirector* live = m_Director.TryGet();
        if (!track || !live) {
            continue;
        }
        // An animator on the object or below it is preferred; only when there is none does the
        // object itself get a new one. The cast holds because the lookup asks for exactly that
        // type.
        auto* animator = static_cast<Animator*>(go->GetComponentInChildren(TypeOf<Animator>()));
        if (!animator) {
            animator = go->AddComponent<Animator>();
        }
        live->SetGenericBinding(track, animator);
    }
    if (PlayableDirector* live = m_Director.TryGet(); live && wasPlaying) {
        // The graph was built with the old bindings, so it is rebuilt before playback goes on.
        live->RebuildGraph();
        live->Resume();
    }
}

// Director events.

void PlayableDirectorEventTrigger::Awake() {
    PlayableDirector* director = gameObject()->GetComponent<PlayableDirector>();
    m_Director = director;
    if (director) {
        director->played.Add({this, &PlayableDirectorEventTrigger::OnPlayed});
        director->stopped.Add({this, &PlayableDirectorEventTrigger::OnStopped});
    }
}

void PlayableDirectorEventTrigger::OnDestroy() {
    // Without the removal, a director that outlives this component would call into a destroyed
    // object.
    if (PlayableDirector* director = m_Director.TryGet()) {
        director->played.Remove({this, &PlayableDirectorEventTrigger::OnPlayed});
        director->stopped.Remove({this, &PlayableDirectorEventTrigger::OnStopped});
    }
}

void PlayableDirectorEventTrigger::OnPlayed(PlayableDirector*) {
    onStartEvent.Invoke();
}

void PlayableDirectorEventTrigger::OnStopped(PlayableDirector*) {
    onStopEvent.Invoke();
}

// Destroy on stop.

void DestroyOnDirectorStop::Awake() {
    PlayableDirector* director = gameObject()->GetComponent<PlayableDirector>();
    m_Director = director;
    if (director) {
        director->stopped.Add({this, &DestroyOnDirectorStop::OnStopped});
    }
}

void DestroyOnDirectorStop::OnDestroy() {
    if (PlayableDirector* director = m_Director.TryGet()) {
        director->stopped.Remove({this, &DestroyOnDirectorStop::OnStopped});
    }
}

void DestroyOnDirectorStop::OnStopped(PlayableDirector*) {
    // Destroys the whole object, including the director and its other components, at the first
    // stop, whatever caused it.
    Object::Destroy(gameObject());
}

// Script and designer surface.

void BindPlayableDirectorPlay::Describe(TypeBuilder<BindPlayableDirectorPlay>& type) {
    type.Base<Behaviour>().Method("Play", &BindPlayableDirectorPlay::Play, Script);
}

void Describe(TypeBuilder<GameObjectBindToPlayableDirector::BindType>& type) {
    type.Value("Animation", GameObjectBindToPlayableDirector::BindType::Animation);
}

void GameObjectBindToPlayableDirector::BindItem::Describe(TypeBuilder<BindItem>& type) {
    type.Field("type", &BindItem::type, Stored | Script)
        .Field("sourceKey", &BindItem::sourceKey, Stored | Script)
        .Field("gameObjectKey", &BindItem::gameObjectKey, Stored | Script);
}

void GameObjectBindToPlayableDirector::Describe(
    TypeBuilder<GameObjectBindToPlayableDirector>& type) {
    using G = GameObjectBindToPlayableDirector;
    // Scripts may change `m_BindItems`, but a change takes effect only at the next `Bind`, either
    // called directly or through enabling.
    type.Base<Behaviour>()
        .Field("m_BindItems", &G::m_BindItems, Stored | Script)
        .Method("Bind", &G::Bind, Script)
        .Method("FindTrack", &G::FindTrack, Script);
}

void PlayableDirectorEventTrigger::Describe(TypeBuilder<PlayableDirectorEventTrigger>& type) {
    using P = PlayableDirectorEventTrigger;
    type.Base<Behaviour>()
        .Field("onStartEvent", &P::onStartEvent, Stored | Script)
        .Field("onStopEvent", &P::onStopEvent, Stored | Script);
}

void DestroyOnDirectorStop::Describe(TypeBuilder<DestroyOnDirectorStop>& type) {
    type.Base<Behaviour>();
}

} // namespace Vantor
