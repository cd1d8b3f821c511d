#pragma once

#include <vector>

#include "engine/tween/Tween.h"

namespace Vantor {

/// A timeline of tweens, gaps and callbacks, played as one tween. Each tween added leaves the
/// list of playing tweens and is played by the sequence from then on: its delay becomes a gap
/// before it, endless loops play once, and the tween begins (reads its start value) when the
/// sequence first reaches it. Callbacks placed at a time are raised when the sequence passes that
/// time, forward or backward (in yoyo loops), but not by seeks (`Goto`, `Complete`, `Rewind`).
///
/// Restart and incremental loops both restart the content; yoyo loops play it backward. The
/// sequence's own ease (linear by default) bends its timeline. The content is fixed once the
/// sequence has begun.
class Sequence final : public Tween {
public:
    static void Describe(TypeBuilder<Sequence>& type);

    ~Sequence() override;

    /// At the end of the sequence. `InvalidOperationError` once the sequence has begun or is
    /// inside another, and for a tween that is killed, already in a sequence, speed-based, or
    /// this sequence or one of those that hold it.
    Sequence* Append(Tween* tween);
    /// At the start, moving everything else later by its length.
    Sequence* Prepend(Tween* tween);
    /// At the time of the last tween, gap or callback added.
    Sequence* Join(Tween* tween);
    Sequence* Insert(float atPosition, Tween* tween);
    Sequence* AppendInterval(float seconds);
    Sequence* PrependInterval(float seconds);
    Sequence* AppendCallback(TweenCallback callback);
    Sequence* PrependCallback(TweenCallback callback);
    Sequence* InsertCallback(float atPosition, TweenCallback callback);

    /// The tweens and callbacks in it.
    int Count() const noexcept { return static_cast<int>(m_Items.size()); }

private:
    friend class Tweens;

    struct Item {
        double start = 0.0;
        double length = 0.0;
        Ref<Tween> tween; ///< Null for a callback.
        TweenCallback callback;
    };

    Sequence();

    bool Begin() override;
    void Show(int fromCycle, double fromPosition, int cycle, double position,
              Motion motion) override;
    void ShowStart() override;
    void ReleaseHeld() noexcept override;

    void CheckOpen() const;
    void Take(Tween& tween);
    void Place(double at, Item item);
    void Shift(double seconds);
    /// Moves the content from one time of the timeline to another; false when a callback
    /// killed or moved the sequence meanwhile.
    bool Pass(double from, double to, Motion motion, bool includeStart, uint32_t move);
    /// Every tween that has begun back at its start, last first; false as for `Pass`.
    bool RewindContent(uint32_t move);
    /// A position in a cycle as a time of the timeline: eased, and mirrored for a backward loop.
    double Map(double position, bool mirrored) const;

    std::vector<Item> m_Items; ///< In time order; items at the same time in the order added.
    double m_LastStart = 0.0;
    bool m_PassedStart = false; ///< Callbacks at the very start have been raised.
};

} // namespace Vantor
