#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/playable/PlayableAsset.h"
#include "engine/timeline/TrackAsset.h"

namespace Vantor {

/// How long a timeline is: up to its last clip or marker, or a length of its own.
enum class TimelineDurationMode : int32_t { BasedOnClips = 0, FixedLength = 1 };

/// Timelines' conversion between seconds and frames. A time belongs to the frame that starts at
/// or before it, allowing for the rounding of times written as decimals (0.1 s at 30 frames per
/// second is frame 3). A frame rate that is not positive is an `ArgumentError`.
class TimelineFrames {
public:
    static void Describe(TypeBuilder<TimelineFrames>& type);

    static int32_t ToFrames(double time, double frameRate);
    static double FromFrames(int32_t frames, double frameRate);
};

/// A timeline: ordered tracks, each of which may hold child tracks, and markers of its own. A
/// loaded timeline is shared by every director that plays it, and changes made to it at run time
/// (a clip moved by a binding pass) stay for the next play.
///
/// Its output tracks are its tracks and their children, depth first, leaving out groups; output
/// i of a director's graph stands for output track i.
class TimelineAsset final : public PlayableAsset {
public:
    static void Describe(TypeBuilder<TimelineAsset>& type);

    TimelineDurationMode durationMode() const noexcept { return m_DurationMode; }
    void SetDurationMode(TimelineDurationMode mode);
    double fixedDuration() const noexcept { return m_FixedDuration; }
    void SetFixedDuration(double duration);
    /// Follows every change to the clips and markers.
    double duration() const override;

    std::span<const Ref<TrackAsset>> rootTracks() const noexcept { return m_Tracks; }
    int rootTrackCount() const noexcept { return static_cast<int>(m_Tracks.size()); }
    TrackAsset* GetRootTrack(int index) const;
    std::vector<TrackAsset*> GetRootTracks() const;
    std::vector<TrackAsset*> GetOutputTracks() const;
    int outputTrackCount() const;
    TrackAsset* GetOutputTrack(int index) const;

    /// A new track of a described `TrackAsset` class, last among the roots or among `parent`'s
    /// children.
    TrackAsset* CreateTrack(const TypeInfo* type, TrackAsset* parent, const std::string& trackName);
    /// Removes a track (with its children) from wherever it is in this timeline.
    bool DeleteTrack(TrackAsset* track);

    std::span<const Ref<Marker>> markers() const noexcept { return m_Markers; }
    std::vector<Marker*> GetMarkers() const;
    Marker* CreateMarker(const TypeInfo* type, double time);
    bool DeleteMarker(Marker* marker);

    Playable CreatePlayable(PlayableGraph& graph, GameObject* owner) override;
    std::vector<PlayableBinding> outputs() const override;

protected:
    void OnAfterDeserialize() override;

private:
    void Adopt();

    std::vector<Ref<TrackAsset>> m_Tracks;
    std::vector<Ref<Marker>> m_Markers;
    TimelineDurationMode m_DurationMode = TimelineDurationMode::BasedOnClips;
    double m_FixedDuration = 0.0;
    mutable double m_Duration = 0.0;
    mutable uint64_t m_DurationEdit = 0;
};

} // namespace Vantor
