/*
 * Answers two questions about a director's timeline: when a time marker with a given id occurs,
 * and where the next skip point after the current time lies. Both queries read the timeline
 * asset's own markers and then those of its output tracks, and both give false and a time of 0
 * when the director is dead or its asset is not a timeline. The skip query gathers its candidates
 * in a static list shared between calls, so two calls must not overlap.
 */
#include "timeline/core/PlayableMarkers.h"

#include <algorithm>

#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TrackAsset.h"

namespace Vantor {

namespace {

// Null covers a dead director as well as a live one whose asset is missing or of another type, so
// callers need one check.
TimelineAsset* TimelineOf(PlayableDirector* director) {
    return Vantor::IsAlive(director) ? dynamic_cast<TimelineAsset*>(director->playableAsset())
                                     : nullptr;
}

/// The output tracks, in the asset's order.
std::vector<TrackAsset*> OutputTracks(TimelineAsset& timeline) {
    std::vector<TrackAsset*> tracks;
    for (const PlayableBinding& output : timeline.outputs()) {
        if (auto* track = dynamic_cast<TrackAsset*>(output.sourceObject.TryGet())) {
            tracks.push_back(track);
        }
    }
    return tracks;
}

// Writes `time` just on a match, so a failed search leaves the caller's 0 in place.
bool FindTimeMarker(std::span<const Ref<Marker>> markers, const std::string& id, double& time) {
    for (const Ref<Marker>& marker : markers) {
        if (auto* named = dynamic_cast<TimeMarker*>(marker.Get()); named && named->id == id) {
            time = named->time();
            return true;
        }
    }
    return false;
}

} // namespace

// Derived from the object's instance id, not from `key`: instance 42 gives "CustomMarker42".
std::string CustomMarker::id() const {
    return "CustomMarker" + std::to_string(GetInstanceID());
}

bool TimeMarkerExtension::QueryTimeMarkTime(PlayableDirector* director, const std::string& id,
                                            double& time) {
    time = 0.0;
    TimelineAsset* timeline = TimelineOf(director);
    if (!timeline) {
        return false;
    }
    if (FindTimeMarker(timeline->markers(), id, time)) {
        return true;
    }
    for (TrackAsset* track : OutputTracks(*timeline)) {
        if (FindTimeMarker(track->markers(), id, time)) {
            return true;
        }
    }
    time = 0.0;
    return false;
}

bool SkipMarkerExtension::QueryNextSkipMarkerTime(PlayableDirector* director, double& outSkipTime) {
    outSkipTime = 0.0;
    TimelineAsset* timeline = TimelineOf(director);
    if (!timeline) {
        return false;
    }
    m_SkipMarkers.clear();
    auto collect = [](std::span<const Ref<Marker>> markers) {
        for (const Ref<Marker>& marker : markers) {
            if (dynamic_cast<SkipMarker*>(marker.Get())) {
                m_SkipMarkers.push_back(marker.Get());
            }
        }
    };
    collect(timeline->markers());
    for (TrackAsset* track : OutputTracks(*timeline)) {
        collect(track->markers());
    }
    // Sorting by time lets the loop below stop at its first hit. With markers at 2, 5 and 9 and
    // the director at 5, the result is 9, because a marker at the current time does not count.
    std::stable_sort(m_SkipMarkers.begin(), m_SkipMarkers.end(),
                     [](const Marker* a, const Marker* b) { return a->time() < b->time(); });
    bool found = false;
    for (const Marker* marker : m_SkipMarkers) {
        if (marker->time() > director->time()) {
            outSkipTime = marker->time();
            found = true;
            break;
        }
    }
    // The list holds raw pointers, so it is emptied before returning and none outlives the call.
    m_SkipMarkers.clear();
    return found;
}

void SkipMarker::Describe(TypeBuilder<SkipMarker>& type) {
    type.Base<Marker>();
}

void TimeMarker::Describe(TypeBuilder<TimeMarker>& type) {
    type.Base<Marker>().Field("id", &TimeMarker::id, Stored | Script);
}

void CustomMarker::Describe(TypeBuilder<CustomMarker>& type) {
    type.Base<Marker>()
        .Implements<INotification>()
        .Field("key", &CustomMarker::key, Stored | Script)
        .Property("id", &CustomMarker::id, Script);
}

void TimeMarkerExtension::Describe(TypeBuilder<TimeMarkerExtension>& type) {
    type.Method("QueryTimeMarkTime", &TimeMarkerExtension::QueryTimeMarkTime, Script);
}

void SkipMarkerExtension::Describe(TypeBuilder<SkipMarkerExtension>& type) {
    type.Method("QueryNextSkipMarkerTime", &SkipMarkerExtension::QueryNextSkipMarkerTime, Script);
}

} // namespace Vantor
