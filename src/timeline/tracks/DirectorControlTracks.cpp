/*
 * Runs child timelines from the tracks of a parent timeline in four ways. Nested clips put the
 * child director into the parent's graph, and control tracks get their clips filled from the data
 * at bind time. State and event clips start children as separate plays through
 * TrackServices::plays() and track them by id. For these two, CreatePlayable files the directors
 * by key before the behaviour runs, frame and event callbacks start and stop them, and OnGraphStop
 * ends the plays still tracked and removes the data listeners.
 */
#include "timeline/tracks/DirectorControlTracks.h"

#include <algorithm>
#include <vector>

#include "binding/data/BindableObject.h"
#include "engine/scene/GameObject.h"
#include "engine/timeline/ControlTrack.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineClip.h"
#include "timeline/core/PlayableManager.h"
#include "timeline/tracks/TrackBinds.h"
#include "timeline/tracks/TrackServices.h"

namespace Vantor {

namespace {

// Accepts a director or a GameObject that carries one, as an exposed reference can hold either.
PlayableDirector* DirectorOf(Object* object) {
    if (auto* director = dynamic_cast<PlayableDirector*>(object); Vantor::IsAlive(director)) {
        return director;
    }
    if (auto* go = dynamic_cast<GameObject*>(object); Vantor::IsAlive(go)) {
        return go->GetComponent<PlayableDirector>();
    }
    return nullptr;
}

/// Turns the director's play-on-awake off, files it under the key and deactivates its object:
/// it is only ever played through the playable manager.
void FileDirector(std::map<std::string, Handle<PlayableDirector>>& directors,
                  const std::string& key, PlayableDirector* director) {
    director->playOnAwake = false;
    // A key filed twice keeps the later director; the earlier one has still been switched off.
    directors[key] = director;
    if (Vantor::IsAlive(director->gameObject())) {
        director->gameObject()->SetActive(false);
    }
}

// Null for an empty key, an unknown key or a director destroyed since it was filed; callers treat
// the three alike.
PlayableDirector* Lookup(const std::map<std::string, Handle<PlayableDirector>>& directors,
                         const std::string& key) {
    if (key.empty()) {
        return nullptr;
    }
    auto found = directors.find(key);
    return found != directors.end() ? found->second.TryGet() : nullptr;
}

} // namespace

// Nested timelines.

Playable NestedTimelineClip::CreatePlayable(PlayableGraph& graph, GameObject*) {
    PlayableDirector* child = DirectorOf(directorRef.Resolve(graph.GetResolver()));
    if (child == nullptr) {
        return Playable::Null();
    }
    Playable playable = Playable::Create(graph, 1);
    // The parent's graph drives the child, so the child must not also start by itself on awake.
    child->playOnAwake = false;
    auto control = DirectorControlPlayable::Create(graph, child);
    playable.ConnectInput(0, control, 0, 0.0f);
    // A time set on the outer playable has to reach the control playable, or a jump in the parent
    // would leave the child behind.
    playable.SetPropagateSetTime(true);
    return playable;
}

void NestedTimelineExtension::InitPlayable() {
    PlayableManager::RegisterCustomBind(&TypeOf<NestedTimelineTrack>(), &OnBindFacePlayableTrack);
}

void NestedTimelineExtension::OnBindFacePlayableTrack(Object* bindSourceObject,
                                                      PlayableDirector* director,
                                                      BindableObject* data, GameObject* source) {
    auto* track = dynamic_cast<NestedTimelineTrack*>(bindSourceObject);
    if (track == nullptr || !Vantor::IsAlive(director)) {
        return;
    }
    if (TrackBinds::BindsFromData(track)) {
        // The track's name is the data key. The result is written even when it is null, which
        // replaces an earlier binding.
        director->SetGenericBinding(track, TrackBinds::DataObject(data, track->name));
    }
    // Children are bound even when this track itself does not bind from data.
    for (TimelineClip* clip : track->GetClips()) {
        auto* asset = dynamic_cast<NestedTimelineClip*>(clip->asset.Get());
        if (asset == nullptr) {
            continue;
        }
        PlayableDirector* child = DirectorOf(asset->directorRef.Resolve(director));
        // Directors that nest each other in a ring are bound once each, not without end.
        static std::vector<PlayableDirector*> binding;
        // The list holds the directors whose children are being bound right now. If A nests B and
        // B nests A, binding A lists A and enters B, where A is found and skipped. The separate
        // test against director is needed because a director is listed only after this check. A
        // child used by two clips is bound for each of them.
        if (child == nullptr || child == director ||
            std::find(binding.begin(), binding.end(), child) != binding.end()) {
            continue;
        }
        binding.push_back(director);
        // The list is static, so an entry left behind by an exception would make later binds skip
        // this director; hence the pop on both paths.
        try {
            PlayableManager::BindPlayable(child, data, source);
        } catch (...) {
            binding.pop_back();
            throw;
        }
        binding.pop_back();
    }
}

// Control tracks.

void ControlTrackTimelineExtension::InitPlayable() {
    PlayableManager::RegisterCustomBind(&TypeOf<ControlTrack>(), &OnBindPlayableControlTrack);
}

void ControlTrackTimelineExtension::OnBindPlayableControlTrack(Object* bindSourceObject,
                                                               PlayableDirector* director,
                                                               BindableObject* data, GameObject*) {
    auto* track = dynamic_cast<ControlTrack*>(bindSourceObject);
    // Without data the clips keep their own times and sources.
    if (track == nullptr || !Vantor::IsAlive(director) || data == nullptr) {
        return;
    }
    for (TimelineClip* clip : track->GetClips()) {
        const std::string& name = clip->displayName;
        if (GameObject* go = TrackBinds::DataObject(data, name)) {
            if (auto* own = go->GetComponent<PlayableDirector>()) {
                // Applied first so that a duration in the data wins: for a clip named Door whose
                // director lasts 4, a Door_duration of 2.5 ends as 2.5, and without that key the
                // clip ends as 4.
                clip->SetDuration(own->duration());
            }
            if (auto* asset = dynamic_cast<ControlPlayableAsset*>(clip->asset.Get())) {
                director->SetReferenceValue(asset->sourceGameObject.exposedName, go);
            }
        }
        float value = 0.0f;
        // These keys are read whether or not an object was found. The value is used only after a
        // true result.
        if (TrackBinds::DataFloat(data, name + "_start", value)) {
            clip->SetStart(value);
        }
        if (TrackBinds::DataFloat(data, name + "_duration", value)) {
            clip->SetDuration(value);
        }
    }
}

// State clips.

Playable StateControlTimelineAsset::CreatePlayable(PlayableGraph& graph, GameObject*) {
    if (stateProp.empty()) {
        return Playable::Null();
    }
    auto playable = ScriptPlayable<StateControlTimelineBehaviour>::Create(graph);
    StateControlTimelineBehaviour* behaviour = playable.GetBehaviour();
    behaviour->stateProp = stateProp;
    behaviour->directStopBoolProp = directStopBoolProp;
    behaviour->defaultDirectoStop = defaultDirectoStop;
    behaviour->resetEvent = resetEvent;
    behaviour->loopPlay = loopPlay;
    behaviour->cloneToPlay = cloneToPlay;
    // The start value counts as the current state, so the first frame plays it without asking the
    // data.
    behaviour->m_CurValue = startValue;
    for (const State& state : states) {
        // An empty value could never be selected, as Lookup refuses empty keys.
        if (state.value.empty()) {
            continue;
        }
        if (PlayableDirector* director =
                DirectorOf(state.directorRef.Resolve(graph.GetResolver()))) {
            behaviour->AddDirector(state.value, director);
        }
    }
    return playable;
}

void StateControlTimelineBehaviour::AddDirector(const std::string& value,
                                                PlayableDirector* director) {
    if (Vantor::IsAlive(director)) {
        FileDirector(m_Directors, value, director);
    }
}

PlayableDirector* StateControlTimelineBehaviour::GetDirector(const std::string& value) const {
    return Lookup(m_Directors, value);
}

// The last known state stands in when the data has no such text, so a missing key does not cause a
// switch.
std::string StateControlTimelineBehaviour::QueryState() const {
    SharedText state;
    if (m_Data != nullptr && m_Data->GetString(stateProp, state)) {
        return state.String();
    }
    return m_CurValue;
}

// Without data the stop is immediate. Otherwise the data's flag decides, and the default counts
// only when that flag is absent.
bool StateControlTimelineBehaviour::QueryDirectStop() const {
    if (m_Data == nullptr) {
        return true;
    }
    bool direct = false;
    if (m_Data->GetBool(directStopBoolProp, direct)) {
        return direct;
    }
    return defaultDirectoStop;
}

void StateControlTimelineBehaviour::SetCurrent(const std::string& value) {
    // The old play has to go first, because Play overwrites m_CurPlayableID and the old id would
    // be lost. A value with no director ends the old timeline and starts nothing.
    Stop(QueryDirectStop());
    if (PlayableDirector* director = GetDirector(value)) {
        Play(director);
    }
}

void StateControlTimelineBehaviour::Play(PlayableDirector* director) {
    ITrackPlays& plays = TrackServices::plays();
    int32_t id = plays.PlayGameObject(director->gameObject(), loopPlay, cloneToPlay, m_Data.Get());
    m_CurPlayableID = id;
    // A held timeline does not stop by itself at its end; Stop lifts the hold when it lets the
    // play run out.
    plays.SetIsHold(id, true);
    plays.SetTime(id, 0.0);
}

void StateControlTimelineBehaviour::Stop(bool direct) {
    if (m_CurPlayableID == -1) {
        return;
    }
    int32_t id = m_CurPlayableID;
    // Cleared before the calls below, so that a reset event or a second Stop no longer reaches
    // this play.
    m_CurPlayableID = -1;
    ITrackPlays& plays = TrackServices::plays();
    if (direct) {
        plays.Stop(id, 0.0f);
        return;
    }
    // Released, the timeline plays on to its end and stops by itself: a loop would keep it
    // running with nobody tracking it.
    plays.SetIsHold(id, false);
    plays.SetIsLoop(id, false);
}

void StateControlTimelineBehaviour::ProcessFrame(const Playable& playable, const FrameData&,
                                                 Object*) {
    if (m_FirstFrame) {
        PlayableDirector* director = TrackBinds::DirectorOf(playable.GetGraph()->GetResolver());
        BindableObject* data = TrackBinds::DirectorData(director);
        // m_FirstFrame stays set until the director has data, so the start is tried again on the
        // next frame.
        if (data == nullptr) {
            return;
        }
        m_Data = data;
        if (!resetEvent.empty()) {
            m_Data->AddEventListener(
                resetEvent,
                BindableObject::EventListener(this, &StateControlTimelineBehaviour::OnResetEvent));
        }
        m_FirstFrame = false;
        // The data's state is first compared on the following frame: with a start value of Idle
        // and data saying Open, the first frame plays Idle and the second switches to Open.
        SetCurrent(m_CurValue);
        return;
    }
    if (m_Data == nullptr) {
        return;
    }
    std::string state = QueryState();
    if (state != m_CurValue) {
        // Stored even if the new state has no director, so the switch is not repeated on every
        // frame.
        m_CurValue = state;
        SetCurrent(state);
    }
}

void StateControlTimelineBehaviour::OnResetEvent(BindEventData) {
    // Rewinds the current play without changing the state; with nothing tracked the event has no
    // effect.
    if (m_CurPlayableID != -1) {
        TrackServices::plays().SetTime(m_CurPlayableID, 0.0);
    }
}

void StateControlTimelineBehaviour::OnGraphStop(const Playable&) {
    Stop(true);
    // m_Data is set together with the listener, so null means there is nothing to remove. The
    // listener is built from the same object and method as the one that was added.
    if (m_Data != nullptr && !resetEvent.empty()) {
        m_Data->RemoveEventListener(
            resetEvent,
            BindableObject::EventListener(this, &StateControlTimelineBehaviour::OnResetEvent));
    }
}

// Event clips.

Playable EventControlTimelineAsset::CreatePlayable(PlayableGraph& graph, GameObject*) {
    // An event clip yields a real playable even when it has no usable events, unlike the state
    // clip, which needs its key.
    auto playable = ScriptPlayable<EventControlTimelineBehaviour>::Create(graph);
    EventControlTimelineBehaviour* behaviour = playable.GetBehaviour();
    behaviour->startEvent = startEvent;
    behaviour->stopAllEvent = stopAllEvent;
    for (const Event& each : events) {
        if (each.eventKey.empty()) {
            continue;
        }
        if (PlayableDirector* director =
                DirectorOf(each.directorRef.Resolve(graph.GetResolver()))) {
            behaviour->AddDirector(each.eventKey, director, each.stopEvent);
        }
    }
    return playable;
}

void EventControlTimelineBehaviour::AddDirector(const std::string& eventKey,
                                                PlayableDirector* director,
                                                const std::string& stopEvent) {
    if (!Vantor::IsAlive(director)) {
        return;
    }
    FileDirector(m_Directors, eventKey, director);
    if (!stopEvent.empty()) {
        m_StopEvents[eventKey] = stopEvent;
    }
}

PlayableDirector* EventControlTimelineBehaviour::GetDirector(const std::string& eventKey) const {
    return Lookup(m_Directors, eventKey);
}

void EventControlTimelineBehaviour::OnGraphStart(const Playable& playable) {
    PlayableDirector* director = TrackBinds::DirectorOf(playable.GetGraph()->GetResolver());
    ITrackPlays& plays = TrackServices::plays();
    m_ID = plays.GetIDFromDirector(director);
    m_Data = TrackBinds::DirectorData(director);
    if (m_Data == nullptr) {
        return;
    }
    auto listener =
        BindableObject::EventListener(this, &EventControlTimelineBehaviour::OnDataEvent);
    if (!stopAllEvent.empty()) {
        m_Data->AddEventListener(stopAllEvent, listener);
    }
    for (const auto& [key, ignored] : m_Directors) {
        // A key that is also the stop-all event already has its listener from above; adding it
        // again would register the same listener twice.
        if (key != stopAllEvent) {
            m_Data->AddEventListener(key, listener);
        }
    }
}

void EventControlTimelineBehaviour::PrepareFrame(const Playable&, const FrameData&) {
    if (m_FirstFrame) {
        // The start event is played directly, not raised on the data. It runs before the pause
        // check, so if the parent is already paused, the new child is paused further down in the
        // same call.
        m_FirstFrame = false;
        if (!startEvent.empty()) {
            Play(startEvent);
        }
    }
    ITrackPlays& plays = TrackServices::plays();
    bool paused = plays.IsPaused(m_ID);
    // Children are touched only when the parent's pause changes, so a child paused by other means
    // is not resumed on each frame.
    if (paused == m_IsPaused) {
        return;
    }
    m_IsPaused = paused;
    // A copy, because a child that stops during the loop would erase its id from m_PlayableIDs
    // through OnChildStopped.
    std::vector<int32_t> children = m_PlayableIDs;
    for (int32_t id : children) {
        if (paused) {
            plays.Pause(id);
        } else {
            plays.Resume(id);
        }
    }
}

void EventControlTimelineBehaviour::OnDataEvent(BindEventData data) {
    // Stop-all is tested first and wins over a director filed under the same key.
    if (!stopAllEvent.empty() && data.key == stopAllEvent) {
        StopAll();
        return;
    }
    if (m_Directors.contains(data.key)) {
        Play(data.key);
    }
}

void EventControlTimelineBehaviour::Play(const std::string& eventKey) {
    PlayableDirector* director = GetDirector(eventKey);
    if (director == nullptr) {
        return;
    }
    ITrackPlays& plays = TrackServices::plays();
    // Earlier plays of the same key are left running, so an event raised twice can leave two
    // children tracked.
    int32_t id = plays.PlayGameObject(director->gameObject(), false, true, m_Data.Get());
    if (id == -1) {
        return;
    }
    // PrepareFrame acts on changes alone, so a child started during a pause has to be paused here.
    if (m_IsPaused) {
        plays.Pause(id);
    }
    // The callback must not keep a bare this, as the behaviour may be gone when the child stops.
    Handle<EventControlTimelineBehaviour> self(this);
    plays.SetStopCallback(id, [self](int stopped) {
        if (EventControlTimelineBehaviour* live = self.TryGet()) {
            live->OnChildStopped(stopped);
        }
    });
    m_PlayableIDs.push_back(id);
    // Both maps are filled together, and only for a play whose key has a stop event.
    auto stopEvent = m_StopEvents.find(eventKey);
    if (stopEvent != m_StopEvents.end()) {
        m_PlayStopEvents[id] = stopEvent->second;
        m_PlayableDatas[id] = plays.GetDataFromID(id);
    }
}

void EventControlTimelineBehaviour::OnChildStopped(int32_t id) {
    std::erase(m_PlayableIDs, id);
    auto stopEvent = m_PlayStopEvents.find(id);
    if (stopEvent == m_PlayStopEvents.end()) {
        return;
    }
    // Key and data are taken out first, because the erases below invalidate the iterator and drop
    // the map's reference.
    std::string key = stopEvent->second;
    Ref<BindableObject> data = m_PlayableDatas[id];
    m_PlayStopEvents.erase(id);
    m_PlayableDatas.erase(id);
    // The child's data is deleted with its play, before the bus delivers: listeners get a copy
    // that the bus owns.
    TrackServices::bus().RaiseNewCustom(key, [data](BindableObject* args) {
        if (data != nullptr) {
            args->Set(data.Get());
        }
    });
}

void EventControlTimelineBehaviour::StopAll() {
    std::vector<int32_t> children = m_PlayableIDs;
    ITrackPlays& plays = TrackServices::plays();
    for (int32_t id : children) {
        // The callback is removed before the stop, so OnChildStopped does not run and no stop
        // event is raised for children ended this way.
        plays.SetStopCallback(id, nullptr);
        plays.Stop(id, 0.0f);
    }
    m_PlayableIDs.clear();
    m_PlayableDatas.clear();
    m_PlayStopEvents.clear();
}

void EventControlTimelineBehaviour::StopListening() {
    if (m_Data == nullptr) {
        return;
    }
    auto listener =
        BindableObject::EventListener(this, &EventControlTimelineBehaviour::OnDataEvent);
    if (!stopAllEvent.empty()) {
        m_Data->RemoveEventListener(stopAllEvent, listener);
    }
    // Mirrors the additions in OnGraphStart, so m_Directors should hold the same keys in both
    // places.
    for (const auto& [key, ignored] : m_Directors) {
        if (key != stopAllEvent) {
            m_Data->RemoveEventListener(key, listener);
        }
    }
}

void EventControlTimelineBehaviour::OnGraphStop(const Playable&) {
    StopAll();
    StopListening();
}

// Descriptions.

void NestedTimelineClip::Describe(TypeBuilder<NestedTimelineClip>& type) {
    using C = NestedTimelineClip;
    // One length under two names: the stored field, and the script property that goes through
    // duration() and its setter.
    type.Base<PlayableAsset>()
        .Constructor<>()
        .Field("directorRef", &C::directorRef, Stored | Script)
        .Field("m_SubTimelineLength", &C::m_SubTimelineLength, Stored)
        .Property("subTimelineLength", &C::duration, &C::SetSubTimelineLength, Script);
}

void NestedTimelineTrack::Describe(TypeBuilder<NestedTimelineTrack>& type) {
    type.Base<TrackAsset>();
}

void NestedTimelineExtension::Describe(TypeBuilder<NestedTimelineExtension>& type) {
    using N = NestedTimelineExtension;
    type.Method("InitPlayable", &N::InitPlayable, Script)
        .Method("OnBindFacePlayableTrack", &N::OnBindFacePlayableTrack, Script);
}

void ControlTrackTimelineExtension::Describe(TypeBuilder<ControlTrackTimelineExtension>& type) {
    using C = ControlTrackTimelineExtension;
    type.Method("InitPlayable", &C::InitPlayable, Script)
        .Method("OnBindPlayableControlTrack", &C::OnBindPlayableControlTrack, Script);
}

void StateControlTimelineBehaviour::Describe(TypeBuilder<StateControlTimelineBehaviour>& type) {
    using B = StateControlTimelineBehaviour;
    // The current value and play id are registered with getters alone. A script that calls
    // SetCurrent does not change m_CurValue, so the next ProcessFrame still compares against the
    // old one.
    type.Base<PlayableBehaviour>()
        .Field("stateProp", &B::stateProp, Script)
        .Field("directStopBoolProp", &B::directStopBoolProp, Script)
        .Field("defaultDirectoStop", &B::defaultDirectoStop, Script)
        .Field("resetEvent", &B::resetEvent, Script)
        .Field("loopPlay", &B::loopPlay, Script)
        .Field("cloneToPlay", &B::cloneToPlay, Script)
        .Property("m_CurValue", &B::currentValue, Script)
        .Property("m_CurPlayableID", &B::currentPlayableID, Script)
        .Method("AddDirector", &B::AddDirector, Script)
        .Method("GetDirector", &B::GetDirector, Script)
        .Method("QueryState", &B::QueryState, Script)
        .Method("QueryDirectStop", &B::QueryDirectStop, Script)
        .Method("SetCurrent", &B::SetCurrent, Script)
        .Method("Play", &B::Play, Script)
        .Method("Stop", &B::Stop, Script);
}

void StateControlTimelineAsset::State::Describe(TypeBuilder<State>& type) {
    type.Field("desc", &State::desc, Stored | Script)
        .Field("value", &State::value, Stored | Script)
        .Field("directorRef", &State::directorRef, Stored | Script);
}

void StateControlTimelineAsset::Describe(TypeBuilder<StateControlTimelineAsset>& type) {
    using A = StateControlTimelineAsset;
    // CreatePlayable copies these settings, so editing the asset does not affect a behaviour that
    // already exists.
    type.Base<PlayableAsset>()
        .Constructor<>()
        .Field("stateProp", &A::stateProp, Stored | Script)
        .Field("startValue", &A::startValue, Stored | Script)
        .Field("directStopBoolProp", &A::directStopBoolProp, Stored | Script)
        .Field("defaultDirectoStop", &A::defaultDirectoStop, Stored | Script)
        .Field("resetEvent", &A::resetEvent, Stored | Script)
        .Field("loopPlay", &A::loopPlay, Stored | Script)
        .Field("cloneToPlay", &A::cloneToPlay, Stored | Script)
        .Field("states", &A::states, Stored | Script);
}

void EventControlTimelineBehaviour::Describe(TypeBuilder<EventControlTimelineBehaviour>& type) {
    using B = EventControlTimelineBehaviour;
    // The id list has a getter only; scripts change it through Play and StopAll.
    type.Base<PlayableBehaviour>()
        .Field("startEvent", &B::startEvent, Script)
        .Field("stopAllEvent", &B::stopAllEvent, Script)
        .Property("m_PlayableIDs", &B::playableIDs, Script)
        .Method("AddDirector", &B::AddDirector, Script)
        .Method("GetDirector", &B::GetDirector, Script)
        .Method("Play", &B::Play, Script)
        .Method("StopAll", &B::StopAll, Script);
}

void EventControlTimelineAsset::Event::Describe(TypeBuilder<Event>& type) {
    type.Field("desc", &Event::desc, Stored | Script)
        .Field("eventKey", &Event::eventKey, Stored | Script)
        .Field("directorRef", &Event::directorRef, Stored | Script)
        .Field("stopEvent", &Event::stopEvent, Stored | Script);
}

void EventControlTimelineAsset::Describe(TypeBuilder<EventControlTimelineAsset>& type) {
    using A = EventControlTimelineAsset;
    type.Base<PlayableAsset>()
        .Constructor<>()
        .Field("startEvent", &A::startEvent, Stored | Script)
        .Field("stopAllEvent", &A::stopAllEvent, Stored | Script)
        .Field("events", &A::events, Stored | Script);
}

void StateControlTimelineTrack::Describe(TypeBuilder<StateControlTimelineTrack>& type) {
    type.Base<TrackAsset>();
}

void EventControlTimelineTrack::Describe(TypeBuilder<EventControlTimelineTrack>& type) {
    type.Base<TrackAsset>();
}

} // namespace Vantor
