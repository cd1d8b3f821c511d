/*
 * Keeps a timeline's tree of tracks and its own markers, and derives its length and its output
 * tracks from them. Changes made here report themselves through TimelineClip::NoteEdit, and
 * duration() compares that count with the one it last saw to decide whether its stored length
 * still holds. The depth-first order of GetOutputTracks numbers the outputs, so outputs(),
 * GetOutputTrack and TimelinePlayable::Create agree on which track is number i. Tracks carry links
 * back to their timeline and parent, which CreateTrack, DeleteTrack and Adopt set or clear along
 * with the lists.
 */
#include "engine/timeline/TimelineAsset.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/timeline/TimelinePlayable.h"

namespace Vantor {

namespace {

// Adds a track before its children, so a parent with an output comes ahead of them. A track
// without an output adds nothing itself, yet its children are still visited. Muted tracks are not
// left out, so muting one does not shift the numbers of the outputs after it.
void CollectOutputs(const Ref<TrackAsset>& track, std::vector<TrackAsset*>& out) {
    if (!track) {
        return;
    }
    if (track->HasOutput()) {
        out.push_back(track.Get());
    }
    for (const Ref<TrackAsset>& child : track->childTracks()) {
        CollectOutputs(child, out);
    }
}

} // namespace

void TimelineFrames::Describe(TypeBuilder<TimelineFrames>& type) {
    type.Method("ToFrames", &TimelineFrames::ToFrames, Script)
        .Method("FromFrames", &TimelineFrames::FromFrames, Script);
}

namespace {

void CheckFrameRate(double frameRate) {
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // rejected along with zero and negative rates. Infinity passes the first test and needs the
    // second.
    if (!(frameRate > 0.0) || !std::isfinite(frameRate)) {
        throw ArgumentError(Format("a frame rate must be positive, not {}", frameRate));
    }
}

} // namespace

int32_t TimelineFrames::ToFrames(double time, double frameRate) {
    CheckFrameRate(frameRate);
    // The small addition makes up for products that land just under a whole frame: 0.29 s at 100
    // frames per second multiplies to 28.999999999999996, which would floor to 28 instead of 29.
    // Flooring also sends negative times downwards: -0.01 s at 30 frames per second is frame -1,
    // not 0.
    double frames = std::floor(time * frameRate + 1e-6);
    // Must come before the clamp and cast, as NaN has no integer value to convert to. An infinite
    // time gets past this and is clamped to the nearest int32_t limit.
    if (std::isnan(frames)) {
        throw ArgumentError("a time of frames must be a number");
    }
    return static_cast<int32_t>(std::clamp(frames, -2147483648.0, 2147483647.0));
}

double TimelineFrames::FromFrames(int32_t frames, double frameRate) {
    CheckFrameRate(frameRate);
    return static_cast<double>(frames) / frameRate;
}

void TimelineAsset::Describe(TypeBuilder<TimelineAsset>& type) {
    using T = TimelineAsset;
    type.Base<PlayableAsset>()
        .Constructor<>()
        .Field("tracks", &T::m_Tracks, Stored)
        .Field("markers", &T::m_Markers, Stored)
        .Property("durationMode", &T::durationMode, &T::SetDurationMode, Stored | Script)
        .Property("fixedDuration", &T::fixedDuration, &T::SetFixedDuration, Stored | Script)
        .Property("rootTrackCount", &T::rootTrackCount, Script)
        .Method("GetRootTrack", &T::GetRootTrack, Script)
        .Method("GetRootTracks", &T::GetRootTracks, Script)
        .Method("GetOutputTracks", &T::GetOutputTracks, Script)
        .Property("outputTrackCount", &T::outputTrackCount, Script)
        .Method("GetOutputTrack", &T::GetOutputTrack, Script)
        .Method("CreateTrack", &T::CreateTrack, Script)
        .Method("DeleteTrack", &T::DeleteTrack, Script)
        .Method("GetMarkers", &T::GetMarkers, Script)
        .Method("CreateMarker", &T::CreateMarker, Script)
        .Method("DeleteMarker", &T::DeleteMarker, Script);
}

void TimelineAsset::SetDurationMode(TimelineDurationMode mode) {
    m_DurationMode = mode;
    TimelineClip::NoteEdit();
}

void TimelineAsset::SetFixedDuration(double duration) {
    // Checked before the assignment, so a rejected length leaves the old one in place. Zero is
    // allowed.
    if (!std::isfinite(duration) || duration < 0.0) {
        throw ArgumentError(
            Format("a timeline's length must be a finite number of at least 0, got {}", duration));
    }
    m_FixedDuration = duration;
    TimelineClip::NoteEdit();
}

// A fixed length is returned as it is, even when clips run past it. Otherwise the result is the
// latest end of a track or time of a marker. The walk starts from 0, so an empty timeline, or one
// lying wholly before time 0, has length 0.
double TimelineAsset::duration() const {
    if (m_DurationMode == TimelineDurationMode::FixedLength) {
        return m_FixedDuration;
    }
    uint64_t edits = TimelineClip::EditCount();
    // m_DurationEdit starts at 0 while the edit count starts at 1, so the first call always does
    // the walk. The count is shared by all timelines, so an edit to another one also causes a new
    // walk here, with the same result.
    if (m_DurationEdit != edits) {
        // Worked out again only after a change somewhere: a playing director asks every frame.
        double last = 0.0;
        std::function<void(const Ref<TrackAsset>&)> visit = [&](const Ref<TrackAsset>& track) {
            if (track) {
                last = std::max(last, track->end());
                for (const Ref<TrackAsset>& child : track->childTracks()) {
                    visit(child);
                }
            }
        };
        for (const Ref<TrackAsset>& track : m_Tracks) {
            visit(track);
        }
        for (const Ref<Marker>& marker : m_Markers) {
            if (marker) {
                last = std::max(last, marker->time());
            }
        }
        m_Duration = last;
        m_DurationEdit = edits;
    }
    return m_Duration;
}

// Indexes the stored list directly, empty entries included, so it can return null, and its index
// can differ from a position in GetRootTracks, which leaves empty entries out.
TrackAsset* TimelineAsset::GetRootTrack(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= m_Tracks.size()) {
        throw IndexError(Format("root track {} is outside the timeline's {} root tracks", index,
                                m_Tracks.size()));
    }
    return m_Tracks[static_cast<size_t>(index)].Get();
}

std::vector<TrackAsset*> TimelineAsset::GetRootTracks() const {
    std::vector<TrackAsset*> tracks;
    for (const Ref<TrackAsset>& track : m_Tracks) {
        if (track) {
            tracks.push_back(track.Get());
        }
    }
    return tracks;
}

std::vector<TrackAsset*> TimelineAsset::GetOutputTracks() const {
    std::vector<TrackAsset*> tracks;
    for (const Ref<TrackAsset>& track : m_Tracks) {
        CollectOutputs(track, tracks);
    }
    return tracks;
}

int TimelineAsset::outputTrackCount() const {
    return static_cast<int>(GetOutputTracks().size());
}

// Builds the whole output list on each call. A loop over the outputs does less work by calling
// GetOutputTracks once.
TrackAsset* TimelineAsset::GetOutputTrack(int index) const {
    std::vector<TrackAsset*> tracks = GetOutputTracks();
    if (index < 0 || static_cast<size_t>(index) >= tracks.size()) {
        throw IndexError(Format("output track {} is outside the timeline's {} output tracks", index,
                                tracks.size()));
    }
    return tracks[static_cast<size_t>(index)];
}

TrackAsset* TimelineAsset::CreateTrack(const TypeInfo* type, TrackAsset* parent,
                                       const std::string& trackName) {
    // The null test comes first because the other two read through the pointer. Both this check
    // and the parent check run before anything is created, so a throw leaves the timeline
    // unchanged.
    if (type == nullptr || !type->IsA<TrackAsset>() || !type->CanCreate()) {
        throw ArgumentError(Format("{} is not a kind of track that can be made",
                                   type ? type->ScriptName() : std::string("nil")));
    }
    // Without this the new track would sit in one timeline's tree while being adopted by another.
    if (parent && parent->timelineAsset() != this) {
        throw ArgumentError("the parent track belongs to another timeline");
    }
    Ref<TrackAsset> track = StaticRefCast<TrackAsset>(type->Create());
    track->name = trackName;
    if (parent) {
        parent->m_Children.push_back(track);
        track->m_ParentTrack = parent;
    } else {
        m_Tracks.push_back(track);
    }
    track->Adopt(this);
    TimelineClip::NoteEdit();
    return track.Get();
}

bool TimelineAsset::DeleteTrack(TrackAsset* track) {
    if (track == nullptr || track->timelineAsset() != this) {
        return false;
    }
    bool removed = false;
    // The parent link decides which one list is searched: a child is looked for only among its
    // parent's children, a track without a parent only among the roots.
    if (TrackAsset* parent = track->parentTrack()) {
        auto& siblings = parent->m_Children;
        auto found = std::find(siblings.begin(), siblings.end(), track);
        if (found != siblings.end()) {
            siblings.erase(found);
            removed = true;
        }
    } else {
        auto found = std::find(m_Tracks.begin(), m_Tracks.end(), track);
        if (found != m_Tracks.end()) {
            m_Tracks.erase(found);
            removed = true;
        }
    }
    if (removed) {
        track->m_ParentTrack.Reset();
        track->m_Timeline.Reset();
        TimelineClip::NoteEdit();
    }
    return removed;
}

std::vector<Marker*> TimelineAsset::GetMarkers() const {
    std::vector<Marker*> markers;
    for (const Ref<Marker>& marker : m_Markers) {
        if (marker) {
            markers.push_back(marker.Get());
        }
    }
    return markers;
}

Marker* TimelineAsset::CreateMarker(const TypeInfo* type, double time) {
    if (type == nullptr || !type->IsA<Marker>() || !type->CanCreate()) {
        throw ArgumentError(Format("{} is not a kind of marker that can be made",
                                   type ? type->ScriptName() : std::string("nil")));
    }
    Ref<Marker> marker = StaticRefCast<Marker>(type->Create());
    // The time is set before the marker joins the list, so if SetTime throws, the timeline has not
    // gained a marker.
    marker->SetTime(time);
    m_Markers.push_back(marker);
    TimelineClip::NoteEdit();
    return marker.Get();
}

bool TimelineAsset::DeleteMarker(Marker* marker) {
    auto found = std::find(m_Markers.begin(), m_Markers.end(), marker);
    // The null test matters even when the search succeeds: a null argument can match an empty
    // entry in the list, which must not count as a deleted marker.
    if (marker == nullptr || found == m_Markers.end()) {
        return false;
    }
    m_Markers.erase(found);
    TimelineClip::NoteEdit();
    return true;
}

Playable TimelineAsset::CreatePlayable(PlayableGraph& graph, GameObject* owner) {
    return TimelinePlayable::Create(graph, *this, owner);
}

std::vector<PlayableBinding> TimelineAsset::outputs() const {
    std::vector<PlayableBinding> bindings;
    // Goes through the output tracks in order, so binding i belongs to output track i. The track
    // itself is the key, the same one TimelinePlayable uses to find the output for its markers.
    for (TrackAsset* track : GetOutputTracks()) {
        bindings.push_back(PlayableBinding{track->name, track, track->BindingType()});
    }
    return bindings;
}

void TimelineAsset::OnAfterDeserialize() {
    // Loading fills the track and marker lists directly, without CreateTrack or CreateMarker, so
    // the edit is counted here to make duration() work the length out again.
    TimelineClip::NoteEdit();
    Adopt();
}

void TimelineAsset::Adopt() {
    for (const Ref<TrackAsset>& track : m_Tracks) {
        if (track) {
            // A root is known by having no parent, which is how DeleteTrack chooses the list to
            // search, so the link is cleared for every track held at the top level.
            track->m_ParentTrack.Reset();
            track->Adopt(this);
        }
    }
}

} // namespace Vantor
