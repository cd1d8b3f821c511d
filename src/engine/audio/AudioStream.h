#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

namespace Vantor {

/// Sound that arrives while it plays, such as a video's: a producer on another thread writes
/// interleaved frames already in the mixer's format, and the mixer takes them as it goes while
/// the stream plays. A stream holds a bounded queue: when a producer gets too far ahead the
/// oldest frames make room, so that it never waits for the mixer. A stream joins the mixer when
/// it is made and leaves it when it goes; both on the main thread.
class AudioStream {
public:
    AudioStream(int channels, int frequency, size_t capacityFrames);
    ~AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    int channels() const noexcept { return m_Channels; }
    int frequency() const noexcept { return m_Frequency; }

    /// Queues interleaved frames; any thread.
    void Write(std::span<const float> samples);
    /// Frames written since the stream was made; any thread.
    uint64_t framesWritten() const;
    /// Frames waiting to be mixed; any thread.
    size_t framesQueued() const;
    /// Frames mixed since the stream was made.
    uint64_t framesPlayed() const;

    /// Whether the mixer takes frames; a paused stream keeps what it holds. Main thread.
    void SetPlaying(bool playing);
    bool isPlaying() const;

    /// Adds the queued frames to `out` (interleaved, `channels` wide); silence where none are
    /// queued yet. For the mixer.
    void MixInto(std::span<float> out, int channels);

private:
    const int m_Channels;
    const int m_Frequency;
    mutable std::mutex m_Mutex;
    std::vector<float> m_Ring; ///< Interleaved frames, `m_Channels` samples each.
    size_t m_Read = 0;         ///< Frame index of the oldest queued frame.
    size_t m_Queued = 0;
    uint64_t m_Written = 0;
    uint64_t m_Played = 0;
    bool m_Playing = false;
};

} // namespace Vantor
