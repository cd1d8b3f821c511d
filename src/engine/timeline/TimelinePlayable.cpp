/*
 * Plays a timeline: builds one mixer per unmuted output track with the clips' playables as its
 * inputs, then each frame starts, stops, times and weights those clips and sends the markers that
 * were passed. Create comes first, OnGraphStart resets the state of a play, PrepareFrame updates
 * the clips and queues markers in m_Pending, and SendNotifications later empties that queue. Clip
 * and marker times are copied into sorted arrays for binary search, and Resort refreshes them
 * whenever the shared edit count has moved. Clips and reactions can run code that destroys the
 * graph, so validity is tested again after such calls.
 */
#include "engine/timeline/TimelinePlayable.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/playable/PlayableGraph.h"
#include "engine/scene/GameObject.h"
#include "engine/timeline/Marker.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TrackAsset.h"

namespace Vantor {

namespace {

void LogBuildFailure(const std::exception& error, const std::string& what, const Object& context) {
    Log::Error(Format("{} plays nothing: {}", what, error.what()), &context);
}

} // namespace

void TimelinePlayable::Describe(TypeBuilder<TimelinePlayable>& type) {
    type.Base<PlayableBehaviour>()
        .Property("timeline", &TimelinePlayable::timeline, Script)
        .Method("GetClipPlayable", &TimelinePlayable::GetClipPlayable, Script);
}

Playable TimelinePlayable::Create(PlayableGraph& graph, TimelineAsset& timeline,
                                  GameObject* owner) {
    std::vector<TrackAsset*> tracks = timeline.GetOutputTracks();
    // The root gets one input for each output track, whether or not that track ends up with a
    // mixer, so input i always stands for output track i.
    auto root = ScriptPlayable<TimelinePlayable>::Create(graph, static_cast<int>(tracks.size()));
    root.SetTraversalMode(PlayableTraversalMode::Passthrough);
    root.SetPropagateSetTime(true);
    TimelinePlayable& self = *root.GetBehaviour();
    self.m_Timeline = &timeline;
    self.m_Tracks.resize(tracks.size());
    size_t markerCount = timeline.markers().size();

    for (size_t i = 0; i < tracks.size(); ++i) {
        TrackAsset& track = *tracks[i];
        TrackRuntime& runtime = self.m_Tracks[i];
        runtime.track = &track;
        for (const Ref<Marker>& marker : track.markers()) {
            if (marker) {
                auto* note = dynamic_cast<INotification*>(marker.Get());
                // Markers that are not notifications are kept with flags of -1, and CollectMarkers
                // passes over them.
                runtime.markers.slots.push_back(
                    {marker, 0.0, note ? static_cast<int32_t>(note->notificationFlags()) : -1});
            }
        }
        markerCount += runtime.markers.slots.size();
        // Muting is read once here for clips: a track muted now gets no mixer, and unmuting it
        // later does not add one to this playable. Its markers are gathered beforehand because
        // PrepareFrame reads the muted flag again each frame.
        if (track.muted()) {
            continue;
        }
        auto clips = track.clips();
        Playable mixer;
        // A failure is logged and costs only this track, or below only one clip, while the rest of
        // the timeline is still built.
        try {
            mixer = track.CreateTrackMixer(graph, owner, static_cast<int>(clips.size()));
        } catch (const std::exception& error) {
            LogBuildFailure(error, Format("the mixer of {}", track.ToString()), track);
        }
        if (!mixer.IsValid()) {
            continue;
        }
        runtime.mixer = mixer;
        runtime.slots.reserve(clips.size());
        for (size_t c = 0; c < clips.size(); ++c) {
            if (!clips[c]) {
                continue;
            }
            TimelineClip& clip = *clips[c];
            try {
                Playable playable = track.CreateClipPlayable(graph, owner, clip);
                if (!playable.IsValid()) {
                    continue;
                }
                // Clips begin paused and with weight 0; UpdateTrack starts them when the time
                // first falls inside them.
                playable.Pause();
                playable.SetTime(clip.clipIn());
                playable.SetDuration(clip.localDuration());
                graph.Connect(playable, 0, mixer, static_cast<int>(c), 0.0f);
                // The input number is stored because it is the clip's place in the track, which
                // differs from its place in slots once an empty or failed clip has been left out.
                runtime.slots.push_back({&clip, playable, static_cast<int>(c)});
            } catch (const std::exception& error) {
                LogBuildFailure(
                    error, Format("clip {} \"{}\" of {}", c, clip.displayName, track.ToString()),
                    clip);
            }
        }
        size_t count = runtime.slots.size();
        runtime.order.resize(count);
        runtime.starts.resize(count);
        runtime.maxEnds.resize(count);
        // A frame adds each slot to next at most once, so with this room in both lists, which swap
        // places every frame, UpdateTrack never has to grow them.
        runtime.active.reserve(count);
        runtime.next.reserve(count);
        graph.Connect(mixer, 0, root, static_cast<int>(i), 1.0f);
    }
    for (const Ref<Marker>& marker : timeline.markers()) {
        if (marker) {
            auto* note = dynamic_cast<INotification*>(marker.Get());
            self.m_TimelineMarkers.slots.push_back(
                {marker, 0.0, note ? static_cast<int32_t>(note->notificationFlags()) : -1});
        }
    }
    // Each marker can be passed twice in a frame that loops: the list never grows in a frame.
    self.m_Pending.reserve(markerCount * 2);
    self.Resort();
    return root;
}

// Gives an empty playable for a clip that was not built: one on a muted track, one that failed, or
// one added to the track after Create.
Playable TimelinePlayable::GetClipPlayable(TimelineClip* clip) const {
    for (const TrackRuntime& runtime : m_Tracks) {
        for (const ClipSlot& slot : runtime.slots) {
            if (slot.clip == clip) {
                return slot.playable;
            }
        }
    }
    return Playable();
}

void TimelinePlayable::OnGraphStart(const Playable&) {
    // Marks the next playback frame as the first of a play, so that CollectMarkers looks at
    // everything up to the starting time, and lets once-only markers fire again.
    m_First = true;
    for (TrackRuntime& runtime : m_Tracks) {
        for (MarkerSlot& slot : runtime.markers.slots) {
            slot.fired = false;
        }
    }
    for (MarkerSlot& slot : m_TimelineMarkers.slots) {
        slot.fired = false;
    }
}

// Whole slots are sorted, so each marker's fired state moves with it. Entries in m_Pending are
// positions in this sorted list and keep their meaning only until the next sort.
void TimelinePlayable::SortMarkers(Markers& markers) {
    for (MarkerSlot& slot : markers.slots) {
        slot.time = slot.marker->time();
    }
    // Sorting a sorted list is the usual case; ties keep their order by falling back to the
    // marker objects' addresses only when the times match, which is as stable as needed.
    std::sort(markers.slots.begin(), markers.slots.end(),
              [](const MarkerSlot& a, const MarkerSlot& b) { return a.time < b.time; });
    markers.times.resize(markers.slots.size());
    for (size_t i = 0; i < markers.slots.size(); ++i) {
        markers.times[i] = markers.slots[i].time;
    }
}

void TimelinePlayable::Resort() {
    m_Edits = TimelineClip::EditCount();
    for (TrackRuntime& runtime : m_Tracks) {
        for (ClipSlot& slot : runtime.slots) {
            slot.start = slot.clip->start();
            slot.end = slot.clip->end();
            if (slot.playable.IsValid()) {
                // The local duration depends on duration, clip-in and time scale, so an edit to
                // one of them reaches the playable here.
                slot.playable.SetDuration(slot.clip->localDuration());
            }
        }
        // Only this list of indices is sorted. The slots stay where they are, so the indices in
        // active remain right when clips are moved during play.
        for (size_t i = 0; i < runtime.order.size(); ++i) {
            runtime.order[i] = static_cast<uint32_t>(i);
        }
        std::sort(runtime.order.begin(), runtime.order.end(), [&](uint32_t a, uint32_t b) {
            const ClipSlot& first = runtime.slots[a];
            const ClipSlot& second = runtime.slots[b];
            return first.start != second.start ? first.start < second.start : a < b;
        });
        double latest = -std::numeric_limits<double>::infinity();
        for (size_t k = 0; k < runtime.order.size(); ++k) {
            const ClipSlot& slot = runtime.slots[runtime.order[k]];
            runtime.starts[k] = slot.start;
            latest = std::max(latest, slot.end);
            // Holds the latest end among this clip and all that start before it, so a backward
            // search knows when to stop. Clips [0, 10), [2, 3) and [5, 6) give 10, 10, 10; without
            // the first they would give 3, 6.
            runtime.maxEnds[k] = latest;
        }
        SortMarkers(runtime.markers);
    }
    SortMarkers(m_TimelineMarkers);
}

void TimelinePlayable::PrepareFrame(const Playable& playable, const FrameData& info) {
    if (m_Edits != TimelineClip::EditCount()) {
        Resort();
    }
    Frame frame;
    frame.time = playable.GetTime();
    frame.previous = playable.GetPreviousTime();
    // True only when time moved forward by playing. Evaluating by hand, seeking or a zero step
    // must not look like a clip running to its end.
    frame.playback = info.evaluationType == EvaluationType::Playback && !info.seekOccurred &&
                     info.deltaTime > 0.0f;
    frame.held = info.timeHeld;
    // The time reached as if there had been no loop. With a length of 10, a previous time of 9.8
    // and a step of 0.5, the time is now 0.3 but this is 10.3, so a clip ending at 10 is seen to
    // have run to its end.
    frame.unwrapped = info.timeLooped ? frame.previous + static_cast<double>(info.deltaTime)
                                      : std::max(frame.time, frame.previous);
    frame.info = &info;
    ++m_Stamp;

    for (size_t i = 0; i < m_Tracks.size(); ++i) {
        if (m_Tracks[i].mixer.IsValid() && !UpdateTrack(m_Tracks[i], playable, frame)) {
            // The root or a mixer was destroyed by a clip's callback, so the frame stops here
            // without touching this object's state again.
            return;
        }
    }

    // Evaluating by hand sends no markers and leaves m_First set for the first real playback
    // frame.
    if (info.evaluationType == EvaluationType::Playback) {
        double duration = m_Timeline->duration();
        for (size_t i = 0; i < m_Tracks.size(); ++i) {
            if (!m_Tracks[i].track->muted()) {
                CollectMarkers(m_Tracks[i].markers, static_cast<int>(i), frame, duration);
            }
        }
        CollectMarkers(m_TimelineMarkers, -1, frame, duration);
        m_First = false;
    }
}

bool TimelinePlayable::UpdateTrack(TrackRuntime& runtime, const Playable& root,
                                   const Frame& frame) {
    const double t = frame.time;
    // The clips that start at or before t, latest start first, while some earlier clip may
    // still cover t.
    runtime.next.clear();
    size_t upto = static_cast<size_t>(
        std::upper_bound(runtime.starts.begin(), runtime.starts.end(), t) - runtime.starts.begin());
    // Walks back from the last clip that has started. With clips [0, 1) and [2, 3) at time 4, the
    // latest end is 3, so the walk stops at once. When the time is held, an end equal to it still
    // counts, which keeps the last clip showing at the end of the timeline.
    for (size_t k = upto; k-- > 0;) {
        double reach = runtime.maxEnds[k];
        if (reach < t || (reach == t && !frame.held)) {
            break;
        }
        uint32_t index = runtime.order[k];
        const ClipSlot& slot = runtime.slots[index];
        if (t < slot.end || (frame.held && t == slot.end)) {
            runtime.next.push_back(index);
        }
    }
    // The clips were found latest start first; turning them round starts them in timeline order.
    std::reverse(runtime.next.begin(), runtime.next.end());
    for (uint32_t index : runtime.next) {
        // The frame's stamp marks clips that still cover the time, so the next loop can tell which
        // active ones to stop without searching the list.
        runtime.slots[index].seen = m_Stamp;
    }

    // A copy of the handle, so that the validity tests after Pause and Play do not read from a
    // runtime that may be gone by then.
    Playable mixer = runtime.mixer;
    // Copied because the step passed to Pause and Play differs from clip to clip.
    FrameData info = *frame.info;
    for (size_t k = 0; k < runtime.active.size(); ++k) {
        ClipSlot& slot = runtime.slots[runtime.active[k]];
        if (slot.seen == m_Stamp || !slot.active) {
            continue;
        }
        slot.active = false;
        if (!slot.playable.IsValid()) {
            continue; // Destroyed by hand: nothing to pause.
        }
        // A clip that played through its end is given the time it reached, beyond its own
        // duration: for [2, 5) at normal speed with no clip-in, reaching 5.1 sets 3.1 against a
        // duration of 3. A clip left by a jump keeps its last time and gets a step of 0.
        bool ranToEnd = frame.playback && frame.unwrapped >= slot.end;
        if (ranToEnd) {
            slot.playable.SetTime(slot.clip->ToLocalTime(frame.unwrapped));
        }
        mixer.SetInputWeight(slot.input, 0.0f);
        info.deltaTime = ranToEnd ? frame.info->deltaTime : 0.0f;
        slot.playable.Pause(info);
        if (!root.IsValid() || !mixer.IsValid()) {
            return false;
        }
    }

    info.deltaTime = frame.playback ? frame.info->deltaTime : 0.0f;
    for (size_t k = 0; k < runtime.next.size(); ++k) {
        ClipSlot& slot = runtime.slots[runtime.next[k]];
        if (!slot.playable.IsValid()) {
            continue;
        }
        // Set every frame from the timeline's time, so a clip follows the timeline rather than its
        // own clock. Time and weight both come before Play, so that the clip starts with the right
        // values.
        slot.playable.SetTime(slot.clip->ToLocalTime(t));
        mixer.SetInputWeight(slot.input, slot.clip->MixWeight(t));
        if (!slot.active) {
            slot.active = true;
            slot.playable.Play(info);
            if (!root.IsValid() || !mixer.IsValid()) {
                return false;
            }
        }
    }
    // The clips of this frame become the active ones, and the old list is kept as scratch space
    // for the next frame.
    runtime.active.swap(runtime.next);
    return true;
}

void TimelinePlayable::CollectMarkers(Markers& markers, int track, const Frame& frame,
                                      double duration) {
    if (markers.slots.empty()) {
        return;
    }
    // Markers in the range from..to; those before `retroactiveBelow` only when retroactive.
    auto collect = [&](double from, bool fromInclusive, double to, double retroactiveBelow) {
        auto begin = fromInclusive
                         ? std::lower_bound(markers.times.begin(), markers.times.end(), from)
                         : std::upper_bound(markers.times.begin(), markers.times.end(), from);
        auto end = std::upper_bound(markers.times.begin(), markers.times.end(), to);
        // Compared with < because begin can lie beyond end, for example when the timeline was
        // shortened to less than the previous time; the range is then empty.
        for (auto at = begin; at < end; ++at) {
            uint32_t index = static_cast<uint32_t>(at - markers.times.begin());
            MarkerSlot& slot = markers.slots[index];
            if (slot.flags < 0) {
                continue; // Not a notification.
            }
            auto flags = static_cast<NotificationFlags>(slot.flags);
            if (slot.time < retroactiveBelow && !HasFlag(flags, NotificationFlags::Retroactive)) {
                continue;
            }
            if (slot.fired && HasFlag(flags, NotificationFlags::TriggerOnce)) {
                continue;
            }
            // Set only for a marker that is really queued. Being set at once, it also stops a
            // once-only marker from being sent twice in a frame that loops.
            slot.fired = true;
            m_Pending.push_back({track, index});
        }
    };
    constexpr double infinity = std::numeric_limits<double>::infinity();
    const double t = frame.time;
    if (m_First) {
        // Playback that starts at a marker reaches it; the ones before it were passed.
        collect(-infinity, true, t, t);
    } else if (frame.info->timeLooped) {
        // Two ranges cover a loop. Going from 9.8 to 0.3 in a timeline of length 10 collects
        // markers after 9.8 up to 10, then from 0 to 0.3 with 0 included.
        collect(frame.previous, false, duration, -infinity);
        collect(0.0, true, t, -infinity);
    } else if (frame.playback) {
        // The previous time is left out and the current one included, so a marker exactly on a
        // frame's time fires in that frame and not again in the next.
        collect(frame.previous, false, t, -infinity);
    } else if (frame.info->seekOccurred && t > frame.previous) {
        // The infinite limit lets only retroactive markers through after a forward jump. A
        // backward jump collects nothing.
        collect(frame.previous, false, t, infinity);
    }
}

void TimelinePlayable::SendNotifications(const Playable& root, Object* context) {
    if (m_Pending.empty()) {
        return;
    }
    // Holds the graph for the whole loop, since a reaction may release it while outputs still have
    // to be looked up.
    Ref<PlayableGraph> graph(root.IsValid() ? root.GetGraph() : nullptr);
    GameObject* contextObject = nullptr;
    if (auto* component = dynamic_cast<Component*>(context)) {
        contextObject = component->gameObject();
    }
    for (size_t i = 0; i < m_Pending.size() && root.IsValid(); ++i) {
        Pending pending = m_Pending[i];
        Object* target = contextObject;
        MarkerSlot* slot = nullptr;
        if (pending.track < 0) {
            slot = &m_TimelineMarkers.slots[pending.slot];
        } else {
            TrackRuntime& runtime = m_Tracks[static_cast<size_t>(pending.track)];
            slot = &runtime.markers.slots[pending.slot];
            // A track's markers go to whatever its output is bound to at the time of sending; the
            // timeline's own markers go to the object that carries the context component.
            PlayableOutput output = graph->FindOutput(runtime.track.Get());
            target = output.IsValid() ? output.GetTarget() : nullptr;
        }
        // Keeps the marker alive through its delivery, even if a reaction deletes it from the
        // timeline.
        Ref<Marker> marker = slot->marker;
        Deliver(root, *marker, target, context);
    }
    m_Pending.clear();
}

void TimelinePlayable::Deliver(const Playable& root, Marker& marker, Object* target,
                               Object* context) {
    // The target may be a game object or one of its components; either way all receivers on that
    // object are told.
    GameObject* object = dynamic_cast<GameObject*>(target);
    if (object == nullptr) {
        if (auto* component = dynamic_cast<Component*>(target)) {
            object = component->gameObject();
        }
    }
    if (!Vantor::IsAlive(object)) {
        return;
    }
    m_Receivers.clear();
    object->GetComponents(TypeOf<INotificationReceiver>(), m_Receivers);
    // Held for the whole delivery: a reaction may destroy the receivers after it.
    m_HeldReceivers.assign(m_Receivers.begin(), m_Receivers.end());
    for (size_t i = 0; i < m_HeldReceivers.size() && root.IsValid(); ++i) {
        Ref<Component> receiver = m_HeldReceivers[i];
        // Tested just before each call, so a receiver disabled by an earlier reaction to the same
        // marker is passed over.
        if (!receiver->IsEnabledInHierarchy()) {
            continue;
        }
        auto* listener = dynamic_cast<INotificationReceiver*>(receiver.Get());
        // An exception is logged against its receiver and does not keep the marker from the
        // remaining ones.
        try {
            listener->OnNotify(root, marker, context);
        } catch (const std::exception& error) {
            Log::WriteException(error, receiver.Get());
        }
    }
    m_HeldReceivers.clear();
}

} // namespace Vantor
