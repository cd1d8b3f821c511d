/*
 * Raises bus events from timeline clips and from components. While a play is being built, the bind
 * function may move clips by values in the data object, and CreateTrackMixer then copies each
 * clip's range into its template behaviour, so the binding has to come first. The mixer collects
 * the clip behaviours on its first frame and afterwards compares the time with their ranges, using
 * hasPlayed to avoid repeats. Clips and EventPlayTrigger both end in EventPlayManager::Raise, and
 * EventPlayHandler receives such events through the same bus.
 */
#include "timeline/core/EventPlayableTrack.h"

#include "binding/data/BindableObject.h"
#include "binding/data/BindableObjectManager.h"
#include "engine/playable/PlayableGraph.h"
#include "engine/scene/GameObject.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineClip.h"
#include "timeline/core/EventPlayManager.h"
#include "timeline/core/PlayableManager.h"

namespace Vantor {

namespace {

// Gives null once the director is gone; callers then raise without data or skip listening.
BindableObject* DataOf(PlayableDirector* director) {
    return Vantor::IsAlive(director) ? BindableObjectManager::GetData(director->gameObject())
                                     : nullptr;
}

} // namespace

// Clips.

Playable EventPlayAsset::CreatePlayable(PlayableGraph& graph, GameObject*) {
    // A clip without a key has nothing to raise. The mixer skips the invalid input this leaves
    // behind.
    if (!templateBehaviour || templateBehaviour->key.empty()) {
        return Playable::Null();
    }
    return ScriptPlayable<EventPlayableBehaviour>::Create(graph, templateBehaviour.Get());
}

void EventPlayableBehaviour::OnPlayableCreate(const Playable& playable) {
    PlayableGraph* graph = playable.GetGraph();
    // The director is found as the graph's resolver. With no graph, or a resolver of another type,
    // the handle stays empty and the event is raised with null data.
    m_Director = graph ? dynamic_cast<PlayableDirector*>(graph->GetResolver()) : nullptr;
}

void EventPlayableBehaviour::PlayEvent() {
    // The data belongs to the director's object, so it is passed as not owned and the bus leaves
    // it alone after delivery.
    EventPlayManager::Raise(key, DataOf(m_Director.TryGet()), false);
}

// Mixer.

void EventPlayabeMixerBehavior::PrepareFrame(const Playable& playable, const FrameData&) {
    // Inputs are gathered once, on the first prepared frame, since the mixer is created before it
    // has any clips to read. Inputs connected later are not picked up.
    if (!m_Collected) {
        m_Collected = true;
        int count = playable.GetInputCount();
        for (int i = 0; i < count; ++i) {
            Playable input = playable.GetInput(i);
            auto* clip =
                input.IsValid() ? dynamic_cast<EventBaseBehaviour*>(input.GetBehaviour()) : nullptr;
            if (clip && !clip->key.empty()) {
                m_BehaviourList.emplace_back(clip);
            }
        }
        // The reset event is listened for on the director's data object, not on the bus. Without a
        // key or data, emit-once clips stay spent for the life of this mixer.
        if (!resetEventKey.empty()) {
            PlayableGraph* graph = playable.GetGraph();
            auto* director =
                graph ? dynamic_cast<PlayableDirector*>(graph->GetResolver()) : nullptr;
            m_Data = DataOf(director);
            if (m_Data) {
                m_ResetHandler =
                    BindableEvent::Handler(this, &EventPlayabeMixerBehavior::OnResetEvent);
                m_Data->AddEventListener(resetEventKey, m_ResetHandler);
            }
        }
    }
    double t = playable.GetTime();
    // A fired event may stop the play and destroy this graph: keep the list while walking it.
    std::vector<Ref<EventBaseBehaviour>> clips = m_BehaviourList;
    for (const Ref<EventBaseBehaviour>& clip : clips) {
        // Both ends count as inside. A clip from 2.0 to 3.0 fires at 2.1, stays quiet at 2.5
        // because hasPlayed is set, and at 3.1 is armed again unless it is emit-once.
        if (clip->start <= t && t <= clip->end && !clip->hasPlayed) {
            clip->PlayEvent();
            clip->hasPlayed = true;
        }
        if (clip->end < t && !clip->emitOnce) {
            clip->hasPlayed = false;
        }
    }
}

void EventPlayabeMixerBehavior::OnResetEvent(BindEventData) {
    // Only emit-once clips need this; the others are armed again by PrepareFrame after their end.
    // If the time is still within the range, the clip fires again on the next frame.
    for (const Ref<EventBaseBehaviour>& clip : m_BehaviourList) {
        if (clip->emitOnce) {
            clip->hasPlayed = false;
        }
    }
}

void EventPlayabeMixerBehavior::StopListening() {
    // Removal needs the key used when listening began, so resetEventKey must not change in
    // between. Both members are emptied afterwards, which makes a second call do nothing.
    if (m_Data && m_ResetHandler) {
        m_Data->RemoveEventListener(resetEventKey, m_ResetHandler);
    }
    m_Data.Reset();
    m_ResetHandler = {};
}

void EventPlayabeMixerBehavior::OnPlayableDestroy(const Playable&) {
    // The handler holds a pointer to this mixer, so it has to be removed before the mixer goes
    // away.
    StopListening();
    m_BehaviourList.clear();
}

// Track.

Playable EventPlayableTrack::CreateTrackMixer(PlayableGraph& graph, GameObject*, int inputCount) {
    // The range is written to the template, so behaviours copied from it afterwards carry it. A
    // clip starting at 1.5 and lasting 2.0 gets the end 3.5. Clips with other kinds of asset are
    // passed over.
    for (const Ref<TimelineClip>& clip : clips()) {
        auto* asset = dynamic_cast<EventClipAsset*>(clip->asset.Get());
        if (EventBaseBehaviour* behaviour = asset ? asset->eventTemplate() : nullptr) {
            behaviour->start = clip->start();
            behaviour->end = clip->start() + clip->duration();
        }
    }
    auto mixer = ScriptPlayable<EventPlayabeMixerBehavior>::Create(graph, inputCount);
    // Set before the first frame, which is when the mixer reads it.
    mixer.GetBehaviour()->resetEventKey = resetEventKey;
    return mixer;
}

void EventPlayTimelineExtension::InitPlayable() {
    // Ties the bind function to this exact track type. Until this has run, the manager has no such
    // function to call for event tracks.
    PlayableManager::RegisterCustomBind(&TypeOf<EventPlayableTrack>(),
                                        &EventPlayTimelineExtension::OnBindEventPlayableTrack);
}

void EventPlayTimelineExtension::OnBindEventPlayableTrack(Object* track, PlayableDirector*,
                                                          BindableObject* data, GameObject*) {
    auto* eventTrack = dynamic_cast<EventPlayableTrack*>(track);
    if (!eventTrack || !data) {
        return;
    }
    // A clip named "Hit" moves to 2.5 if the data holds a float "Hit_start" of 2.5; without that
    // value it stays where it is. Clips sharing a name get the same start, and durations are not
    // touched here.
    for (TimelineClip* clip : eventTrack->GetClips()) {
        float start = 0.0f;
        if (data->GetFloat(clip->displayName + "_start", start)) {
            clip->SetStart(start);
        }
    }
}

// Components.

void EventPlayTrigger::TriggerOn(TriggerType moment) {
    // Each life-cycle callback passes its own moment and at most one matches. None passes Manual,
    // so that setting leaves raising to explicit Trigger calls.
    if (triggerType == moment) {
        Trigger();
    }
}

void EventPlayTrigger::Trigger() {
    // A missing provider does not stop the event; it is raised with null data. Delivery comes
    // later, so if the provider's data is deleted before then, listeners get the empty object
    // instead.
    GameObject* provider = dataProvider.TryGet();
    EventPlayManager::Raise(eventKey, provider ? BindableObjectManager::GetData(provider) : nullptr,
                            false);
}

void EventPlayHandler::OnEnable() {
    EventPlayManager::Register(eventKey,
                               EventPlayManager::Listener(this, &EventPlayHandler::OnEvent));
}

void EventPlayHandler::OnDisable() {
    // The callback built here equals the one from OnEnable, which is how the bus finds it.
    // eventKey must be the same in both calls, or the old registration remains.
    EventPlayManager::Unregister(eventKey,
                                 EventPlayManager::Listener(this, &EventPlayHandler::OnEvent));
}

// The raised data is not passed on; the designer-set calls run without it.
void EventPlayHandler::OnEvent(BindableObject*) {
    onEvent.Invoke();
}

// Script and designer surface.

void EventBaseBehaviour::Describe(TypeBuilder<EventBaseBehaviour>& type) {
    using B = EventBaseBehaviour;
    // hasPlayed is run state, so it is open to scripts but not stored.
    type.Base<PlayableBehaviour>()
        .Field("key", &B::key, Stored | Script)
        .Field("emitOnce", &B::emitOnce, Stored | Script)
        .Field("start", &B::start, Stored | Script)
        .Field("end", &B::end, Stored | Script)
        .Field("hasPlayed", &B::hasPlayed, Script)
        .Method("PlayEvent", &B::PlayEvent, Script);
}

void EventClipAsset::Describe(TypeBuilder<EventClipAsset>& type) {
    type.Base<PlayableAsset>().Abstract();
}

void EventPlayableBehaviour::Describe(TypeBuilder<EventPlayableBehaviour>& type) {
    type.Base<EventBaseBehaviour>();
}

void EventPlayAsset::Describe(TypeBuilder<EventPlayAsset>& type) {
    // The exposed name is "template", which C++ reserves as a keyword, so the member has another
    // name.
    type.Base<EventClipAsset>().Constructor<>().Field(
        "template", &EventPlayAsset::templateBehaviour, Stored | Script);
}

void EventPlayabeMixerBehavior::Describe(TypeBuilder<EventPlayabeMixerBehavior>& type) {
    // Not stored here, because CreateTrackMixer copies the value from the track, where it is
    // stored.
    type.Base<PlayableBehaviour>().Field("resetEventKey", &EventPlayabeMixerBehavior::resetEventKey,
                                         Script);
}

void EventPlayableTrack::Describe(TypeBuilder<EventPlayableTrack>& type) {
    type.Base<TrackAsset>().Field("resetEventKey", &EventPlayableTrack::resetEventKey,
                                  Stored | Script);
}

void EventPlayTimelineExtension::Describe(TypeBuilder<EventPlayTimelineExtension>& type) {
    using E = EventPlayTimelineExtension;
    type.Method("InitPlayable", &E::InitPlayable, Script)
        .Method("OnBindEventPlayableTrack", &E::OnBindEventPlayableTrack, Script);
}

void Describe(TypeBuilder<EventPlayTrigger::TriggerType>& type) {
    using T = EventPlayTrigger::TriggerType;
    type.Value("Awake", T::Awake)
        .Value("Start", T::Start)
        .Value("OnEnable", T::OnEnable)
        .Value("OnDisable", T::OnDisable)
        .Value("OnDestroy", T::OnDestroy)
        .Value("Manual", T::Manual);
}

void EventPlayTrigger::Describe(TypeBuilder<EventPlayTrigger>& type) {
    using T = EventPlayTrigger;
    type.Base<Behaviour>()
        .Field("eventKey", &T::eventKey, Stored | Script)
        .Field("dataProvider", &T::dataProvider, Stored | Script)
        .Field("triggerType", &T::triggerType, Stored | Script)
        .Method("Trigger", &T::Trigger, Script);
}

void EventPlayHandler::Describe(TypeBuilder<EventPlayHandler>& type) {
    using H = EventPlayHandler;
    type.Base<Behaviour>()
        .Field("eventKey", &H::eventKey, Stored | Script)
        .Field("onEvent", &H::onEvent, Stored | Script);
}

} // namespace Vantor
