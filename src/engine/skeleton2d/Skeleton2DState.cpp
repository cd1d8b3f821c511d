/*
 * Advances a skeleton's animations through time: names are turned into entries, entries are placed
 * on tracks, and `Update` moves each track's clock and hands over to queued entries. Every
 * takeover passes through `Start`, whether it comes from `SetAnimation`, an empty track or the
 * queue, so the mix rules live in one place. An entry holds the one it replaces while the two mix,
 * and that link is dropped once the mix time is up. Nothing here poses bones; `AnimationTime` and
 * `MixAlpha` supply the numbers for that.
 */
#include "engine/skeleton2d/Skeleton2DState.h"

#include <cmath>

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

namespace {
/// Tracks are few; a larger number is a mistake, not a request for memory.
constexpr int kMaxTracks = 64;
} // namespace

void Skeleton2DTrackEntry::Describe(TypeBuilder<Skeleton2DTrackEntry>& type) {
    using E = Skeleton2DTrackEntry;
    // Scripts receive entries from the state and do not build them: the accessors dereference
    // `m_Animation`, which `MakeEntry` sets.
    type.Base<Object>()
        .NonPublicConstructor()
        .Field("trackTime", &E::trackTime, Script)
        .Field("loop", &E::loop, Script)
        .Field("delay", &E::delay, Script)
        .Field("mixDuration", &E::mixDuration, Script)
        .Field("mixTime", &E::mixTime, Script)
        .Property("animationName", &E::animationName, Script)
        .Property("animationDuration", &E::animationDuration, Script)
        .Method("IsComplete", &E::IsComplete, Script);
}

// With a duration of 2, a looping entry at track time 5 gives 1, and one sought to -0.5 gives 1.5,
// since `fmod` keeps the sign. Without looping, the same times give 2 and 0.
float Skeleton2DTrackEntry::AnimationTime() const {
    float duration = m_Animation->duration;
    if (duration <= 0) {
        // Also keeps `fmod` from dividing by zero, which would give NaN.
        return 0;
    }
    if (loop) {
        float time = std::fmod(trackTime, duration);
        return time < 0 ? time + duration : time;
    }
    return std::min(std::max(trackTime, 0.0f), duration);
}

// A mix time of 0.1 over a duration of 0.4 gives 0.25. With nothing to mix from, the entry counts
// fully.
float Skeleton2DTrackEntry::MixAlpha() const {
    if (!m_MixingFrom || mixDuration <= 0) {
        return 1;
    }
    return std::min(std::max(mixTime / mixDuration, 0.0f), 1.0f);
}

void Skeleton2DState::Describe(TypeBuilder<Skeleton2DState>& type) {
    using S = Skeleton2DState;
    type.Base<Object>()
        .Constructor<Skeleton2DData*>()
        .Method("data", &S::data, Script)
        .Method("SetAnimation", &S::SetAnimation, Script)
        .Method("AddAnimation", &S::AddAnimation, Script)
        .Defaults(0.0f)
        .Method("GetCurrent", &S::GetCurrent, Script)
        .Method("ClearTrack", &S::ClearTrack, Script)
        .Method("ClearTracks", &S::ClearTracks, Script)
        .Property("trackCount", &S::trackCount, Script)
        .Method("Update", &S::Update, Script);
}

Skeleton2DState::Skeleton2DState(Skeleton2DData* data) : m_Data(data) {}

// Grows the list up to the number asked for, so track 3 on an empty state also makes empty tracks
// 0 to 2. Growing may move the tracks, so a reference from an earlier call must not be kept.
Skeleton2DState::Track& Skeleton2DState::TrackAt(int track) {
    if (track < 0 || track >= kMaxTracks) {
        throw IndexError(Format("track {} is outside 0 to {}", track, kMaxTracks - 1));
    }
    if (track >= static_cast<int>(m_Tracks.size())) {
        m_Tracks.resize(static_cast<size_t>(track) + 1);
    }
    return m_Tracks[static_cast<size_t>(track)];
}

Ref<Skeleton2DTrackEntry> Skeleton2DState::MakeEntry(const std::string& name, bool loop) {
    if (!m_Data) {
        throw InvalidOperationError("the animation state has no skeleton data");
    }
    const Skeleton2DData::Animation* animation = m_Data->FindAnimation(name);
    if (animation == nullptr) {
        throw KeyError(Format("the skeleton has no animation \"{}\"", name));
    }
    auto entry = MakeRef<Skeleton2DTrackEntry>();
    // A bare pointer into the data's animation list, which `m_Data` keeps alive for as long as
    // this state lives.
    entry->m_Animation = animation;
    entry->loop = loop;
    return entry;
}

void Skeleton2DState::Start(Track& track, Ref<Skeleton2DTrackEntry> entry, float carried) {
    Ref<Skeleton2DTrackEntry> previous = std::move(track.current);
    entry->trackTime = carried;
    entry->mixTime = 0;
    if (previous) {
        entry->mixDuration = m_Data->GetMix(previous->animationName(), entry->animationName());
        // Mixing out of an entry that was itself still mixing in keeps only the newer one.
        previous->m_MixingFrom = nullptr;
        // Without a mix duration the previous entry is released when this function returns, so
        // callers must not use it afterwards.
        if (entry->mixDuration > 0) {
            entry->m_MixingFrom = std::move(previous);
        }
    }
    track.current = std::move(entry);
}

Skeleton2DTrackEntry* Skeleton2DState::SetAnimation(int track, const std::string& name, bool loop) {
    // Comes before the track is touched: an unknown name raises and leaves the current entry and
    // queue as they were.
    Ref<Skeleton2DTrackEntry> entry = MakeEntry(name, loop);
    Track& at = TrackAt(track);
    at.queue.clear();
    Start(at, entry, 0);
    return entry.Get();
}

Skeleton2DTrackEntry* Skeleton2DState::AddAnimation(int track, const std::string& name, bool loop,
                                                    float delay) {
    Ref<Skeleton2DTrackEntry> entry = MakeEntry(name, loop);
    entry->delay = std::max(delay, 0.0f);
    Track& at = TrackAt(track);
    if (!at.current) {
        Start(at, entry, 0);
    } else {
        at.queue.push_back(entry);
    }
    return entry.Get();
}

Skeleton2DTrackEntry* Skeleton2DState::GetCurrent(int track) const {
    if (track < 0 || track >= static_cast<int>(m_Tracks.size())) {
        return nullptr;
    }
    return m_Tracks[static_cast<size_t>(track)].current.Get();
}

void Skeleton2DState::ClearTrack(int track) {
    if (track >= 0 && track < static_cast<int>(m_Tracks.size())) {
        // The track stays as an empty one, so later tracks keep their numbers and `trackCount`
        // does not change.
        m_Tracks[static_cast<size_t>(track)] = Track();
    }
}

void Skeleton2DState::ClearTracks() {
    m_Tracks.clear();
}

void Skeleton2DState::Update(float delta) {
    if (!std::isfinite(delta)) {
        // A NaN or infinity added to a track time would never leave it again.
        return;
    }
    for (Track& track : m_Tracks) {
        Skeleton2DTrackEntry* current = track.current.Get();
        if (current == nullptr) {
            continue;
        }
        current->trackTime += delta;
        if (Skeleton2DTrackEntry* from = current->m_MixingFrom.Get()) {
            // The outgoing entry keeps moving while it fades.
            from->trackTime += delta;
            current->mixTime += delta;
            if (current->mixTime >= current->mixDuration) {
                current->m_MixingFrom = nullptr;
            }
        }
        // Queued entries start once the one before them has completed and waited; the time
        // past that point carries into the new entry. A zero-length looping entry never ends.
        while (!track.queue.empty() && track.current) {
            Skeleton2DTrackEntry& playing = *track.current;
            Skeleton2DTrackEntry& next = *track.queue.front();
            float due = playing.animationDuration() + next.delay;
            if (playing.trackTime < due || (playing.loop && playing.animationDuration() <= 0)) {
                break;
            }
            // For a duration of 1, a delay of 0.5 and a track time of 1.7, 0.2 is carried. It is
            // taken before `Start`, which may release `playing`.
            float carried = playing.trackTime - due;
            Ref<Skeleton2DTrackEntry> starting = track.queue.front();
            track.queue.erase(track.queue.begin());
            Start(track, std::move(starting), carried);
            if (Skeleton2DTrackEntry* from = track.current->m_MixingFrom.Get()) {
                (void)from;
                // `Start` set this to zero; the mix began when the entry was due, so it is as far
                // along as the entry.
                track.current->mixTime = carried;
            }
        }
    }
}

} // namespace Vantor
