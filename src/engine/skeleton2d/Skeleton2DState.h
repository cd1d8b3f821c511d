#pragma once

#include <string>
#include <vector>

#include "engine/skeleton2d/Skeleton2DData.h"

namespace Vantor {

/// One animation playing, or waiting to play, on a track of a skeleton's animation state.
class Skeleton2DTrackEntry final : public Object {
public:
    static void Describe(TypeBuilder<Skeleton2DTrackEntry>& type);

    const std::string& animationName() const noexcept { return m_Animation->name; }
    const Skeleton2DData::Animation& animation() const noexcept { return *m_Animation; }
    float animationDuration() const noexcept { return m_Animation->duration; }

    /// Seconds since the entry started, before looping; writable to seek.
    float trackTime = 0;
    bool loop = false;
    /// For a queued entry: the seconds to wait after the previous entry completes.
    float delay = 0;
    /// The seconds over which this entry takes over from the one before it.
    float mixDuration = 0;
    float mixTime = 0;
    /// The time at which the animation is applied: looped, or held at its end.
    float AnimationTime() const;
    /// The entry being mixed out while this one comes in; null when none.
    Skeleton2DTrackEntry* mixingFrom() const { return m_MixingFrom.Get(); }
    /// How far this entry has taken over, 0 to 1.
    float MixAlpha() const;
    /// Whether it has played once through.
    bool IsComplete() const { return trackTime >= m_Animation->duration; }

private:
    friend class Skeleton2DState;
    const Skeleton2DData::Animation* m_Animation = nullptr;
    Ref<Skeleton2DTrackEntry> m_MixingFrom;
};

/// Plays a skeleton's animations on numbered tracks: each track has a current entry and a queue
/// of entries that follow it; a new entry takes over from the one before it over the mix
/// duration of the skeleton data. Later tracks are applied over earlier ones.
class Skeleton2DState final : public Object {
public:
    static void Describe(TypeBuilder<Skeleton2DState>& type);
    explicit Skeleton2DState(Skeleton2DData* data = nullptr);

    Skeleton2DData* data() const { return m_Data.Get(); }

    /// Starts an animation on a track now, mixing from the current one; the queue is dropped.
    /// Raises `KeyError` for an animation that the skeleton does not have.
    Skeleton2DTrackEntry* SetAnimation(int track, const std::string& name, bool loop);
    /// Queues an animation to start `delay` seconds after the last entry of the track completes
    /// (at once on an empty track).
    Skeleton2DTrackEntry* AddAnimation(int track, const std::string& name, bool loop, float delay);
    /// The entry playing on a track; null when none.
    Skeleton2DTrackEntry* GetCurrent(int track) const;
    /// Empties a track at once.
    void ClearTrack(int track);
    void ClearTracks();
    int trackCount() const noexcept { return static_cast<int>(m_Tracks.size()); }

    /// Moves time on by `delta` seconds: tracks advance, mixes progress and queued entries start.
    void Update(float delta);

private:
    struct Track {
        Ref<Skeleton2DTrackEntry> current;
        std::vector<Ref<Skeleton2DTrackEntry>> queue;
    };
    Track& TrackAt(int track);
    Ref<Skeleton2DTrackEntry> MakeEntry(const std::string& name, bool loop);
    void Start(Track& track, Ref<Skeleton2DTrackEntry> entry, float carried);

    Ref<Skeleton2DData> m_Data;
    std::vector<Track> m_Tracks;
};

} // namespace Vantor
