/*
 * Keeps interleaved frames in a ring: the waiting part starts at `m_Read` and runs on for
 * `m_Queued` frames, wrapping at the end. `Write` appends behind that part and `MixInto` takes
 * from its front. Both hold the one mutex for as long as they touch the ring, so samples and
 * counters change together.
 */
#include "engine/audio/AudioStream.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"

namespace Vantor {

AudioStream::AudioStream(int channels, int frequency, size_t capacityFrames)
    : m_Channels(std::max(1, channels))
    , m_Frequency(frequency)
    , m_Ring(std::max<size_t>(1, capacityFrames) * static_cast<size_t>(m_Channels)) {
    // Comes last, when the ring is sized and the mixer can use the stream.
    AudioSystem::AddStream(*this);
}

AudioStream::~AudioStream() {
    AudioSystem::RemoveStream(*this);
}

void AudioStream::Write(std::span<const float> samples) {
    const auto width = static_cast<size_t>(m_Channels);
    const size_t capacity = m_Ring.size() / width;
    size_t frames = samples.size() / width;
    std::lock_guard lock(m_Mutex);
    // Counts frames that are dropped below as well, so written can exceed played plus queued.
    m_Written += frames;
    if (frames > capacity) { // Only the newest frames fit.
        samples = samples.subspan((frames - capacity) * width);
        frames = capacity;
    }
    // Makes room by moving the read position past the oldest frames. With a capacity of 4, read 1
    // and 3 queued, writing 2 drops 1: read becomes 2, 2 stay queued and the new frames go in at
    // 0.
    if (m_Queued + frames > capacity) {
        const size_t dropped = m_Queued + frames - capacity;
        m_Read = (m_Read + dropped) % capacity;
        m_Queued -= dropped;
    }
    size_t at = (m_Read + m_Queued) % capacity;
    for (size_t frame = 0; frame < frames;) {
        // A run stops at the end of the ring, so a write takes at most two: with a capacity of 4,
        // 2 frames at 3 go to 3 and then 0.
        const size_t run = std::min(frames - frame, capacity - at);
        std::copy_n(samples.begin() + static_cast<ptrdiff_t>(frame * width), run * width,
                    m_Ring.begin() + static_cast<ptrdiff_t>(at * width));
        frame += run;
        at = (at + run) % capacity;
    }
    m_Queued += frames;
}

uint64_t AudioStream::framesWritten() const {
    std::lock_guard lock(m_Mutex);
    return m_Written;
}

size_t AudioStream::framesQueued() const {
    std::lock_guard lock(m_Mutex);
    return m_Queued;
}

uint64_t AudioStream::framesPlayed() const {
    std::lock_guard lock(m_Mutex);
    return m_Played;
}

void AudioStream::SetPlaying(bool playing) {
    std::lock_guard lock(m_Mutex);
    m_Playing = playing;
}

bool AudioStream::isPlaying() const {
    std::lock_guard lock(m_Mutex);
    return m_Playing;
}

void AudioStream::MixInto(std::span<float> out, int channels) {
    const auto width = static_cast<size_t>(m_Channels);
    const auto outWidth = static_cast<size_t>(std::max(1, channels));
    const size_t capacity = m_Ring.size() / width;
    std::lock_guard lock(m_Mutex);
    if (!m_Playing) {
        return;
    }
    const size_t frames = std::min(out.size() / outWidth, m_Queued);
    for (size_t frame = 0; frame < frames; ++frame) {
        const float* in = m_Ring.data() + ((m_Read + frame) % capacity) * width;
        float* to = out.data() + frame * outWidth;
        if (width == outWidth) {
            for (size_t c = 0; c < outWidth; ++c) {
                // Adds rather than assigns, since `out` already holds the sources and earlier
                // streams.
                to[c] += in[c];
            }
        } else if (width == 1) { // Mono to every output channel.
            for (size_t c = 0; c < outWidth; ++c) {
                to[c] += in[0];
            }
        } else { // Another layout than the device's: the channels both have.
            for (size_t c = 0; c < std::min(width, outWidth); ++c) {
                to[c] += in[c];
            }
        }
    }
    m_Read = (m_Read + frames) % capacity;
    m_Queued -= frames;
    m_Played += frames;
}

} // namespace Vantor
