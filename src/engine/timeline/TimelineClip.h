#pragma once

#include <cstdint>
#include <string>

#include "engine/core/AnimationCurve.h"
#include "engine/playable/PlayableAsset.h"
#include "engine/reflect/Handle.h"
#include "engine/reflect/Object.h"

namespace Vantor {

class TrackAsset;

/// One clip on a track: a span of timeline time that plays its asset. Its timing may be written
/// at run time (by a binding pass, by a script) and the timeline's duration follows; a clip of a
/// loaded timeline is shared by every director that plays it.
///
/// Inside the clip its weight is exactly 1. It rises over the first `mixInDuration` (the blend
/// with an overlapping clip, else the ease) and falls over the last `mixOutDuration`, linearly
/// unless a mix curve has keys: a curve maps the distance from the clip's edge, as 0..1 of the
/// mix, to the weight. The clip covers
/// [start, end): the start belongs to it, the end does not.
class TimelineClip final : public Object {
public:
    static void Describe(TypeBuilder<TimelineClip>& type);

    std::string displayName;
    /// What the clip plays; a clip without one contributes nothing.
    Ref<PlayableAsset> asset;
    AnimationCurve mixInCurve;
    AnimationCurve mixOutCurve;

    double start() const noexcept { return m_Start; }
    void SetStart(double start);
    double duration() const noexcept { return m_Duration; }
    void SetDuration(double duration);
    double end() const noexcept { return m_Start + m_Duration; }
    /// Where in its asset the clip begins, in the asset's seconds.
    double clipIn() const noexcept { return m_ClipIn; }
    void SetClipIn(double clipIn);
    /// How fast the asset plays: local seconds per timeline second.
    double timeScale() const noexcept { return m_TimeScale; }
    void SetTimeScale(double timeScale);
    double easeInDuration() const noexcept { return m_EaseIn; }
    void SetEaseInDuration(double seconds);
    double easeOutDuration() const noexcept { return m_EaseOut; }
    void SetEaseOutDuration(double seconds);
    double blendInDuration() const noexcept { return m_BlendIn; }
    void SetBlendInDuration(double seconds);
    double blendOutDuration() const noexcept { return m_BlendOut; }
    void SetBlendOutDuration(double seconds);
    double mixInDuration() const noexcept { return m_BlendIn > 0.0 ? m_BlendIn : m_EaseIn; }
    double mixOutDuration() const noexcept { return m_BlendOut > 0.0 ? m_BlendOut : m_EaseOut; }

    /// The clip's local time at a timeline time.
    double ToLocalTime(double time) const noexcept {
        return (time - m_Start) * m_TimeScale + m_ClipIn;
    }
    /// The local time at the clip's end: its playable's duration.
    double localDuration() const noexcept { return m_ClipIn + m_Duration * m_TimeScale; }
    /// The weight at a timeline time inside the clip, from its mixes.
    float MixWeight(double time) const noexcept;

    TrackAsset* GetParentTrack() const noexcept { return m_Track.TryGet(); }

    /// Counts changes to any timeline's timing anywhere, so that a playing timeline notices a
    /// change with one comparison a frame.
    static uint64_t EditCount() noexcept;
    static void NoteEdit() noexcept;

private:
    friend class TrackAsset;

    double m_Start = 0.0;
    double m_Duration = 0.0;
    double m_ClipIn = 0.0;
    double m_TimeScale = 1.0;
    double m_EaseIn = 0.0;
    double m_EaseOut = 0.0;
    double m_BlendIn = 0.0;
    double m_BlendOut = 0.0;
    Handle<TrackAsset> m_Track;
};

} // namespace Vantor
