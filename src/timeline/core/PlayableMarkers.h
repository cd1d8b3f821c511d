#pragma once

#include <string>
#include <vector>

#include "engine/timeline/Marker.h"

namespace Vantor {

class PlayableDirector;

/// Where a player's skip may land.
class SkipMarker final : public Marker {
public:
    static void Describe(TypeBuilder<SkipMarker>& type);
};

/// A named point that scripts and time-control clips jump to.
class TimeMarker final : public Marker {
public:
    static void Describe(TypeBuilder<TimeMarker>& type);
    std::string id;
};

/// A named notification; receivers tell them apart by `key`, and each marker object has an id
/// of its own.
class CustomMarker final : public Marker, public INotification {
public:
    static void Describe(TypeBuilder<CustomMarker>& type);

    std::string key;

    std::string id() const;
    NotificationFlags notificationFlags() const override { return NotificationFlags::None; }
};

/// Time markers of a director's timeline: its own markers first, then its output tracks'.
class TimeMarkerExtension {
public:
    static void Describe(TypeBuilder<TimeMarkerExtension>& type);
    /// The first time marker with exactly this id; `time` is 0 unless found.
    static bool QueryTimeMarkTime(PlayableDirector* director, const std::string& id, double& time);
};

/// Skip markers of a director's timeline.
class SkipMarkerExtension {
public:
    static void Describe(TypeBuilder<SkipMarkerExtension>& type);
    /// The earliest skip marker strictly after the director's time; 0 unless found.
    static bool QueryNextSkipMarkerTime(PlayableDirector* director, double& outSkipTime);

private:
    static inline std::vector<Marker*> m_SkipMarkers;
};

} // namespace Vantor
