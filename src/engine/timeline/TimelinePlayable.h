#pragma once

#include <cstdint>
#include <vector>

#include "engine/playable/PlayableBehaviour.h"

namespace Vantor {

class Component;
class GameObject;
class Marker;
class TimelineAsset;
class TimelineClip;
class TrackAsset;

/// The root of a timeline's graph. Input i is the mixer of output track i; it passes each
/// output straight to its track's mixer, and its time, which the director sets, goes to every
/// mixer: a mixer's time is timeline time.
///
/// Each frame, before the mixers are prepared, it works out for every track which clips the
/// time falls in, and in this order: pauses the clips that are left (weight 0 first), plays the
/// clips that are entered, and sets every active clip's local time and weight. A clip that a
/// frame of playback carries past its end is paused with the frame's delta and a local time at
/// or past its duration; any other pause (a jump, a stop, a pause) has a delta of 0. A holding
/// director at its end keeps the clips that end there. Finding the active clips costs the log
/// of the clip count plus the clips that overlap the time, so a long track costs about what a
/// short one does.
///
/// Markers passed by playback are collected, and sent by `SendNotifications` once the frame is
/// evaluated.
class TimelinePlayable final : public PlayableBehaviour {
public:
    static void Describe(TypeBuilder<TimelinePlayable>& type);

    /// The root, the mixers and the clips' playables of `timeline`: each track's mixer first,
    /// then its clips' playables in clip order. A mixer or clip that fails to build is logged
    /// and plays nothing.
    static Playable Create(PlayableGraph& graph, TimelineAsset& timeline, GameObject* owner);

    TimelineAsset* timeline() const noexcept { return m_Timeline.Get(); }
    /// The clip's playable in this graph, or the null playable.
    Playable GetClipPlayable(TimelineClip* clip) const;
    /// Sends the notifications collected in the last frame to their receivers, with `context`
    /// (the director) as the context. Stops early when a receiver destroys the graph.
    void SendNotifications(const Playable& root, Object* context);

    void OnGraphStart(const Playable& playable) override;
    void PrepareFrame(const Playable& playable, const FrameData& info) override;

private:
    struct ClipSlot {
        Ref<TimelineClip> clip;
        Playable playable;
        int input = 0;
        double start = 0.0;
        double end = 0.0;
        uint64_t seen = 0;
        bool active = false;
    };
    struct MarkerSlot {
        Ref<Marker> marker;
        double time = 0.0;
        int32_t flags = 0;
        bool fired = false;
    };
    struct Markers {
        std::vector<MarkerSlot> slots; ///< Sorted by time.
        std::vector<double> times;
    };
    struct TrackRuntime {
        Ref<TrackAsset> track;
        Playable mixer;
        std::vector<ClipSlot> slots;
        std::vector<uint32_t> order; ///< Slots by start.
        std::vector<double> starts;  ///< Their starts, for the search.
        std::vector<double> maxEnds; ///< The latest end among the first k in `order`.
        std::vector<uint32_t> active;
        std::vector<uint32_t> next;
        Markers markers;
    };
    struct Pending {
        int track; ///< -1 for the timeline's own markers.
        uint32_t slot;
    };
    struct Frame {
        double time;
        double previous;
        double unwrapped; ///< Where playback would be without the loop.
        bool playback;    ///< Follows on from the last frame.
        bool held;
        const FrameData* info;
    };

    void Resort();
    static void SortMarkers(Markers& markers);
    /// False when a callback ended the graph.
    bool UpdateTrack(TrackRuntime& runtime, const Playable& root, const Frame& frame);
    void CollectMarkers(Markers& markers, int track, const Frame& frame, double duration);
    void Deliver(const Playable& root, Marker& marker, Object* target, Object* context);

    Ref<TimelineAsset> m_Timeline;
    std::vector<TrackRuntime> m_Tracks;
    Markers m_TimelineMarkers;
    std::vector<Pending> m_Pending;
    std::vector<Component*> m_Receivers;
    std::vector<Ref<Component>> m_HeldReceivers;
    uint64_t m_Edits = 0;
    uint64_t m_Stamp = 0;
    bool m_First = true;
};

} // namespace Vantor
