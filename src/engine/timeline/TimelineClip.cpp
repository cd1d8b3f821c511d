/*
 * Holds a clip's timing rules: it checks times as they are set, counts the edits that others'
 * stored timing depends on, and works out the clip's weight at a given time. The edit counter is
 * one number for the whole program, and TimelineAsset and TimelinePlayable each remember the value
 * they last saw and recompute when it differs. The setters check first and assign afterwards, so a
 * rejected value leaves the clip as it was.
 */
#include "engine/timeline/TimelineClip.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/timeline/TrackAsset.h"

namespace Vantor {

namespace {

// Starts at 1 so that a stored count of 0, as in a new TimelineAsset, never matches and means "not
// worked out yet".
uint64_t s_Edits = 1;

// Returns the value so that a setter can check and assign in one statement. Only the start may be
// negative; NaN and infinity are refused for every time.
double CheckSeconds(double value, const char* what, bool allowNegative = false) {
    if (!std::isfinite(value)) {
        throw ArgumentError(Format("a clip's {} must be a finite number, got {}", what, value));
    }
    if (!allowNegative && value < 0.0) {
        throw ArgumentError(Format("a clip's {} cannot be negative, got {}", what, value));
    }
    return value;
}

// The ends are fixed at exactly 0 and 1 whatever the curve says, so a curve shapes only the inside
// of the mix. A curve without keys gives a straight line: a fraction of 0.25 has weight 0.25.
float Mix(const AnimationCurve& curve, double fraction) {
    if (fraction <= 0.0) {
        return 0.0f;
    }
    if (fraction >= 1.0) {
        return 1.0f;
    }
    return curve.length() == 0 ? static_cast<float>(fraction)
                               : curve.Evaluate(static_cast<float>(fraction));
}

} // namespace

void TimelineClip::Describe(TypeBuilder<TimelineClip>& type) {
    using C = TimelineClip;
    type.Base<Object>()
        .Field("displayName", &C::displayName, Stored | Script)
        .Field("asset", &C::asset, Stored | Script)
        .Property("start", &C::start, &C::SetStart, Stored | Script)
        .Property("duration", &C::duration, &C::SetDuration, Stored | Script)
        .Property("clipIn", &C::clipIn, &C::SetClipIn, Stored | Script)
        .Property("timeScale", &C::timeScale, &C::SetTimeScale, Stored | Script)
        .Property("easeInDuration", &C::easeInDuration, &C::SetEaseInDuration, Stored | Script)
        .Property("easeOutDuration", &C::easeOutDuration, &C::SetEaseOutDuration, Stored | Script)
        .Property("blendInDuration", &C::blendInDuration, &C::SetBlendInDuration, Stored | Script)
        .Property("blendOutDuration", &C::blendOutDuration, &C::SetBlendOutDuration,
                  Stored | Script)
        .Field("mixInCurve", &C::mixInCurve, Stored | Script)
        .Field("mixOutCurve", &C::mixOutCurve, Stored | Script)
        .Property("end", &C::end, Script)
        .Property("mixInDuration", &C::mixInDuration, Script)
        .Property("mixOutDuration", &C::mixOutDuration, Script)
        .Method("ToLocalTime", &C::ToLocalTime, Script)
        .Method("GetParentTrack", &C::GetParentTrack, Script);
}

uint64_t TimelineClip::EditCount() noexcept {
    return s_Edits;
}

void TimelineClip::NoteEdit() noexcept {
    ++s_Edits;
}

void TimelineClip::SetStart(double start) {
    m_Start = CheckSeconds(start, "start", true);
    NoteEdit();
}

void TimelineClip::SetDuration(double duration) {
    m_Duration = CheckSeconds(duration, "duration");
    NoteEdit();
}

void TimelineClip::SetClipIn(double clipIn) {
    m_ClipIn = CheckSeconds(clipIn, "clip-in");
    // Counted as an edit because the clip-in is part of localDuration, which TimelinePlayable
    // copies to the clip's playable when it sorts again.
    NoteEdit();
}

void TimelineClip::SetTimeScale(double timeScale) {
    // Zero is refused too, so local time always advances with timeline time.
    if (!std::isfinite(timeScale) || timeScale <= 0.0) {
        throw ArgumentError(
            Format("a clip's time scale must be a finite number above 0, got {}", timeScale));
    }
    m_TimeScale = timeScale;
    NoteEdit();
}

void TimelineClip::SetEaseInDuration(double seconds) {
    // This and the three setters below count no edit: MixWeight reads the mix lengths afresh at
    // each call, and they change neither the clip's start and end nor its local duration.
    m_EaseIn = CheckSeconds(seconds, "ease-in duration");
}

void TimelineClip::SetEaseOutDuration(double seconds) {
    m_EaseOut = CheckSeconds(seconds, "ease-out duration");
}

void TimelineClip::SetBlendInDuration(double seconds) {
    m_BlendIn = CheckSeconds(seconds, "blend-in duration");
}

void TimelineClip::SetBlendOutDuration(double seconds) {
    m_BlendOut = CheckSeconds(seconds, "blend-out duration");
}

// The two mixes multiply where they overlap. For a clip over [0, 1) with both mixes 0.8 long and
// no curve keys, time 0.5 gives 0.625 * 0.625, about 0.39. At the exact end a clip with a mix-out
// has weight 0, and one without keeps 1.
float TimelineClip::MixWeight(double time) const noexcept {
    float weight = 1.0f;
    double mixIn = mixInDuration();
    if (mixIn > 0.0 && time < m_Start + mixIn) {
        weight *= Mix(mixInCurve, (time - m_Start) / mixIn);
    }
    double mixOut = mixOutDuration();
    if (mixOut > 0.0 && time > end() - mixOut) {
        weight *= Mix(mixOutCurve, (end() - time) / mixOut);
    }
    return weight;
}

} // namespace Vantor
