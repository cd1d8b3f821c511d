/*
 * Lays tweens, gaps and callbacks out on one timeline and plays them as a single tween. The
 * building calls check that the layout is still open, take the tween over and place it in m_Items,
 * sorted by start time. When played, Tween::MoveTo calls Show, which splits the move into one pass
 * per cycle; Pass then moves each nested tween it crosses to its local time and raises the
 * callbacks. Any of these may kill or move the sequence, so m_Moves is noted at the outset and all
 * work stops once it has changed.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/reflect/Registry.h"
#include "engine/tween/Tweens.h"

namespace Vantor {

void Sequence::Describe(TypeBuilder<Sequence>& type) {
    type.Base<Tween>()
        .Factory(&Tweens::NewSequence)
        .Method("Append", &Sequence::Append, Script)
        .Method("Prepend", &Sequence::Prepend, Script)
        .Method("Join", &Sequence::Join, Script)
        .Method("Insert", &Sequence::Insert, Script)
        .Method("AppendInterval", &Sequence::AppendInterval, Script)
        .Method("PrependInterval", &Sequence::PrependInterval, Script)
        .Method("AppendCallback", &Sequence::AppendCallback, Script)
        .Method("PrependCallback", &Sequence::PrependCallback, Script)
        .Method("InsertCallback", &Sequence::InsertCallback, Script)
        .Property("Count", &Sequence::Count, Script);
}

Sequence::Sequence() {
    // A sequence's own ease bends its whole timeline; straight is what callers expect.
    SetEase(Ease::Linear);
}

Sequence::~Sequence() = default;

// --- Building ------------------------------------------------------------------------------------

void Sequence::CheckOpen() const {
    // Playing relies on a fixed layout: Pass holds references into m_Items while callbacks run,
    // and an insertion could move the items.
    if (m_Started) {
        throw InvalidOperationError("a sequence cannot change once it has begun");
    }
    if (IsNested()) {
        throw InvalidOperationError(
            "a sequence inside another cannot change: its length is part of the other's layout");
    }
}

// Makes all its checks before it changes anything, so a throw leaves the tween as it was. Once
// m_Parent is set, the tween refuses Play, Pause, SetDelay and the like, and MoveTo no longer
// auto-kills it, so it can be played again in the next loop.
void Sequence::Take(Tween& tween) {
    if (!tween.IsActive()) {
        throw InvalidOperationError("a killed tween cannot join a sequence");
    }
    if (tween.m_Parent) {
        throw InvalidOperationError("the tween is already inside a sequence");
    }
    for (const Tween* at = this; at; at = at->m_Parent) {
        if (at == &tween) {
            throw InvalidOperationError("a sequence cannot contain itself");
        }
    }
    if (tween.m_SpeedBased) {
        throw InvalidOperationError(
            "a speed-based tween cannot join a sequence: its length is known only once it plays");
    }
    Tweens::Detach(tween);
    tween.m_Parent = this;
    // An item's length is duration times loops, and -1 would make a 2 s tween -2 s long.
    if (tween.m_Loops < 0) {
        tween.m_Loops = 1;
    }
}

void Sequence::Place(double at, Item item) {
    // A new item at 1 among starts 0, 1, 1, 2 goes in just before the 2. The duration only grows:
    // 4 s placed at 8 makes a 10 s sequence 12 s long, while 1 s placed at 3 leaves it at 10.
    item.start = at;
    // After every item that starts at the same time or before, so that ties keep their order.
    auto position =
        std::upper_bound(m_Items.begin(), m_Items.end(), at,
                         [](double time, const Item& other) { return time < other.start; });
    m_Duration = std::max(m_Duration, at + item.length);
    m_LastStart = at;
    m_Items.insert(position, std::move(item));
}

void Sequence::Shift(double seconds) {
    // Equal shifts keep the items in order. m_LastStart is not moved here; both callers set it to
    // 0 afterwards.
    for (Item& item : m_Items) {
        item.start += seconds;
    }
    m_Duration += seconds;
}

namespace {

double CheckTime(float seconds, const char* what) {
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        throw ArgumentError(Format("the {} must be a finite number of seconds, 0 or more", what));
    }
    return seconds;
}

Tween& Required(Tween* tween) {
    if (tween == nullptr) {
        throw ArgumentNullError("a sequence needs a tween here");
    }
    return *tween;
}

} // namespace

Sequence* Sequence::Append(Tween* tween) {
    return Insert(static_cast<float>(m_Duration), tween);
}

Sequence* Sequence::Prepend(Tween* added) {
    Tween& tween = Required(added);
    if (!IsActive()) {
        return this;
    }
    CheckOpen();
    Take(tween);
    // Read after Take, which may have changed the loops. With a delay of 1 s and 3 loops of 2 s
    // the length is 7: everything else moves 7 s later and the tween runs from 1 to 7.
    double gap = tween.m_Delay;
    double length = gap + tween.m_Duration * tween.m_Loops;
    tween.m_Delay = 0.0f;
    Shift(length);
    Place(gap, Item{0.0, tween.m_Duration * tween.m_Loops, Ref<Tween>(&tween), {}});
    m_LastStart = 0.0;
    return this;
}

Sequence* Sequence::Join(Tween* tween) {
    return Insert(static_cast<float>(m_LastStart), tween);
}

Sequence* Sequence::Insert(float atPosition, Tween* added) {
    Tween& tween = Required(added);
    double at = CheckTime(atPosition, "position");
    if (!IsActive()) {
        return this;
    }
    CheckOpen();
    Take(tween);
    // The tween's delay becomes a gap before it.
    double start = at + tween.m_Delay;
    tween.m_Delay = 0.0f;
    Place(start, Item{0.0, tween.m_Duration * tween.m_Loops, Ref<Tween>(&tween), {}});
    // Join lines up with the position asked for, before the delay: a tween inserted at 3 with a
    // delay of 0.5 starts at 3.5, and one joined to it at 3.
    m_LastStart = at;
    return this;
}

Sequence* Sequence::AppendInterval(float seconds) {
    double gap = CheckTime(seconds, "interval");
    if (IsActive()) {
        CheckOpen();
        // A gap is not an item, just a longer timeline: after 2 s are added to a 3 s sequence,
        // Join places at 3 and Append at 5.
        m_LastStart = m_Duration;
        m_Duration += gap;
    }
    return this;
}

Sequence* Sequence::PrependInterval(float seconds) {
    double gap = CheckTime(seconds, "interval");
    if (IsActive()) {
        CheckOpen();
        Shift(gap);
        m_LastStart = 0.0;
    }
    return this;
}

Sequence* Sequence::AppendCallback(TweenCallback callback) {
    return InsertCallback(static_cast<float>(m_Duration), std::move(callback));
}

Sequence* Sequence::PrependCallback(TweenCallback callback) {
    if (IsActive()) {
        CheckOpen();
        // Before anything else that starts at 0.
        Item item{0.0, 0.0, nullptr, std::move(callback)};
        m_Items.insert(m_Items.begin(), std::move(item));
        m_LastStart = 0.0;
    }
    return this;
}

Sequence* Sequence::InsertCallback(float atPosition, TweenCallback callback) {
    double at = CheckTime(atPosition, "position");
    if (IsActive()) {
        CheckOpen();
        Place(at, Item{0.0, 0.0, nullptr, std::move(callback)});
    }
    return this;
}

// --- Playing -------------------------------------------------------------------------------------

bool Sequence::Begin() {
    m_Started = true;
    return true;
}

double Sequence::Map(double position, bool mirrored) const {
    if (m_Duration <= 0.0) {
        return 0.0;
    }
    if (HasLinearEase()) {
        // Exact: the content's start and end times are met without rounding.
        return mirrored ? m_Duration - position : position;
    }
    // Mirroring turns the time before the ease is applied, so a backward loop retraces the same
    // curve. An ease that overshoots gives times outside the timeline, which Pass clamps for each
    // tween.
    float t = static_cast<float>(position / m_Duration);
    return m_Duration * EaseAt(mirrored ? 1.0f - t : t);
}

void Sequence::Show(int fromCycle, double fromPosition, int cycle, double position, Motion motion) {
    const uint32_t move = m_Moves;
    const bool yoyo = m_LoopType == LoopType::Yoyo;
    auto behind = [&] {
        return cycle < fromCycle || (cycle == fromCycle && position < fromPosition);
    };
    if (behind()) {
        // Seeking back: from the very start, silently, and forward to the place.
        if (!RewindContent(move)) {
            return;
        }
        fromCycle = 0;
        fromPosition = 0.0;
        if (motion == Motion::Step) {
            motion = Motion::Seek;
        }
    }
    if (motion != Motion::Step && cycle > fromCycle) {
        // A seek needs only the state at the start of the last cycle.
        if (!RewindContent(move)) {
            return;
        }
        // An odd yoyo cycle starts at the far end. Seeking to 0.5 in cycle 3 of a 2 s sequence
        // first passes silently from 0 to 2, and the loop below then goes from 2 to 1.5.
        bool mirrored = yoyo && cycle % 2 == 1;
        if (mirrored && !Pass(0.0, m_Duration, Motion::Silent, false, move)) {
            return;
        }
        fromCycle = cycle;
        fromPosition = 0.0;
    }
    // A step walks through each cycle it enters, so a long frame skips no callback: with
    // restarting 1 s cycles, going from 0.9 in cycle 0 to 0.2 in cycle 2 makes the passes 0.9 to
    // 1, 0 to 1 and 0 to 0.2.
    for (int at = fromCycle; at <= cycle; ++at) {
        bool entering = at != fromCycle;
        if (entering && !yoyo && !RewindContent(move)) {
            return;
        }
        bool mirrored = yoyo && at % 2 == 1;
        double from = Map(entering ? 0.0 : fromPosition, mirrored);
        double to = Map(at == cycle ? position : m_Duration, mirrored);
        // Callbacks at the very start are raised on the first pass of a cycle that begins there.
        bool includeStart = !mirrored && from == 0.0 && (entering || !m_PassedStart);
        if (!Pass(from, to, motion, includeStart, move)) {
            return;
        }
        m_PassedStart = true;
    }
}

bool Sequence::Pass(double from, double to, Motion motion, bool includeStart, uint32_t move) {
    const bool forward = to >= from;
    const Motion inner = motion == Motion::Step ? Motion::Step : Motion::Silent;
    const size_t count = m_Items.size();
    for (size_t n = 0; n < count; ++n) {
        Item& item = m_Items[forward ? n : count - 1 - n];
        double end = item.start + item.length;
        if (item.tween) {
            if (forward ? (item.start > to || end < from) : (item.start > from || end < to)) {
                continue; // Not crossed.
            }
            Tween& tween = *item.tween;
            double local = std::clamp(to - item.start, 0.0, item.length);
            // Moving a tween that is already there would raise its OnUpdate for nothing.
            // m_Complete is compared too, because a zero-length tween has the same total before
            // and after it has run.
            if (tween.m_Started
                    ? tween.Total() == local && tween.m_Complete == (local >= item.length)
                    : !forward) {
                continue; // Already there, or never begun and left behind.
            }
            if (tween.IsActive()) {
                tween.MoveTo(local, inner);
            }
        } else if (motion == Motion::Step) {
            double at = item.start;
            // The starting end is left out, so a callback at 2 is raised by the step that arrives
            // at 2 and not by the one that leaves it, nor twice when a yoyo loop turns there.
            bool crossed = forward ? (at > from || (includeStart && at == from)) && at <= to
                                   : at >= to && at < from;
            if (crossed && !Raise(item.callback, move)) {
                return false;
            }
        }
        if (!IsActive() || move != m_Moves) {
            return false;
        }
    }
    return true;
}

bool Sequence::RewindContent(uint32_t move) {
    m_PassedStart = false;
    // Last first, so when two tweens move the same value, the start value of the earlier one is
    // what remains.
    for (size_t n = m_Items.size(); n-- > 0;) {
        Item& item = m_Items[n];
        if (item.tween && item.tween->m_Started && item.tween->IsActive()) {
            item.tween->ResetToStart();
        }
        if (!IsActive() || move != m_Moves) {
            return false;
        }
    }
    return true;
}

void Sequence::ShowStart() {
    RewindContent(m_Moves);
}

void Sequence::ReleaseHeld() noexcept {
    // The items stay: a pass that is running may still walk them.
    for (Item& item : m_Items) {
        // KillNow has no check for nesting, unlike Kill. Each tween's OnKill runs here, before the
        // sequence's own.
        if (item.tween) {
            item.tween->KillNow();
        }
        item.callback = nullptr;
    }
}

} // namespace Vantor
