#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/playable/PlayableAsset.h"
#include "engine/timeline/Marker.h"
#include "engine/timeline/TimelineClip.h"

namespace Vantor {

class GameObject;
class TimelineAsset;

/// A row of a timeline: clips, markers and child tracks. A track with an output gets a mixer in
/// the director's graph, its clips' playables as the mixer's inputs (input i is clip i), and an
/// output bound to the director's binding for the track.
///
/// Subclasses choose their mixer, their clips' playables and the class of object they bind to.
class TrackAsset : public PlayableAsset {
public:
    static void Describe(TypeBuilder<TrackAsset>& type);

    bool muted() const noexcept { return m_Muted; }
    /// A muted track keeps its output but plays nothing.
    void SetMuted(bool muted);

    std::span<const Ref<TimelineClip>> clips() const noexcept { return m_Clips; }
    std::vector<TimelineClip*> GetClips() const;
    bool hasClips() const noexcept { return !m_Clips.empty(); }
    /// A new clip of `asset` (which may be null) at `start` for `duration` seconds, last in the
    /// track's order.
    TimelineClip* CreateClip(PlayableAsset* asset, double start, double duration);
    /// False when the clip is not on this track.
    bool DeleteClip(TimelineClip* clip);

    std::span<const Ref<Marker>> markers() const noexcept { return m_Markers; }
    std::vector<Marker*> GetMarkers() const;
    /// A new marker of a described `Marker` class at `time`.
    Marker* CreateMarker(const TypeInfo* type, double time);
    bool DeleteMarker(Marker* marker);

    std::span<const Ref<TrackAsset>> childTracks() const noexcept { return m_Children; }
    std::vector<TrackAsset*> GetChildTracks() const;
    TrackAsset* parentTrack() const noexcept { return m_ParentTrack.TryGet(); }
    TimelineAsset* timelineAsset() const noexcept;

    /// The end of the last clip or marker, in timeline seconds.
    double end() const;
    double duration() const override { return end(); }

    /// Whether the track has an output of its own (a group has none: only its children).
    virtual bool HasOutput() const { return true; }
    /// The class of object that the track drives; null for any.
    virtual const TypeInfo* BindingType() const { return nullptr; }
    /// What a binding means to the track: a track that drives scene objects takes a component's
    /// object, one that drives a component finds it on a bound object. Null when it does not fit.
    virtual Object* ResolveBinding(Object* binding) const;

    /// The track's mixer, made before any of its clips' playables: a plain playable with one
    /// input per clip unless the track says otherwise.
    virtual Playable CreateTrackMixer(PlayableGraph& graph, GameObject* owner, int inputCount);
    /// A clip's playable: its asset's, or the null playable.
    virtual Playable CreateClipPlayable(PlayableGraph& graph, GameObject* owner,
                                        TimelineClip& clip);
    /// The mixer with the clips' playables connected, outside a timeline.
    Playable CreatePlayable(PlayableGraph& graph, GameObject* owner) override;
    std::vector<PlayableBinding> outputs() const override;

protected:
    void OnAfterDeserialize() override;

private:
    friend class TimelineAsset;

    /// Points the clips, markers and children at this track, and the children at `timeline`.
    void Adopt(TimelineAsset* timeline);

    std::vector<Ref<TimelineClip>> m_Clips;
    std::vector<Ref<Marker>> m_Markers;
    std::vector<Ref<TrackAsset>> m_Children;
    Handle<TrackAsset> m_ParentTrack;
    Handle<TimelineAsset> m_Timeline;
    bool m_Muted = false;
};

/// A track that only holds child tracks, to order and fold them.
class GroupTrack final : public TrackAsset {
public:
    static void Describe(TypeBuilder<GroupTrack>& type);
    bool HasOutput() const override { return false; }
};

} // namespace Vantor
