/*
 * Plays clips through a source's main voice and a list of one-shot voices, adding their resampled
 * samples to a buffer the caller supplies. The play calls set up a voice and register the source
 * with `AudioSystem`; `MixInto` then moves the voices on and tells whether the source still has
 * something to play. Positions are counted in clip frames and kept as doubles, so that pitch and
 * differing sample rates can step by fractions. The listener's volume and pause are global to the
 * process, and `MixInto` does not read them.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

namespace {

float g_ListenerVolume = 1.0f;
bool g_ListenerPaused = false;

/// One frame of `clip` at a whole frame index, into `channels` outputs.
inline float ChannelOf(const float* frame, int clipChannels, int channel, int outChannels) {
    if (clipChannels == outChannels) {
        return frame[channel];
    }
    if (clipChannels == 1) {
        return frame[0];
    }
    if (outChannels == 1) {
        float sum = 0.0f;
        for (int c = 0; c < clipChannels; ++c) {
            sum += frame[c];
        }
        // The average, unlike the bare sum, stays within [-1, 1].
        return sum / static_cast<float>(clipChannels);
    }
    // Otherwise channels pair up by index: a stereo clip on six outputs leaves the last four
    // silent, and a six-channel clip on two loses its last four.
    return channel < clipChannels ? frame[channel] : 0.0f;
}

} // namespace

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    type.Base<Behaviour>()
        .Property("clip", &AudioSource::clip, &AudioSource::SetClip, Stored | Script)
        .Property("volume", &AudioSource::volume, &AudioSource::SetVolume, Stored | Script)
        .Property("pitch", &AudioSource::pitch, &AudioSource::SetPitch, Stored | Script)
        .Field("loop", &AudioSource::loop, Stored | Script)
        .Field("mute", &AudioSource::mute, Stored | Script)
        .Field("playOnAwake", &AudioSource::playOnAwake, Stored | Script)
        .Property("time", &AudioSource::time, &AudioSource::SetTime, Script)
        .Property("timeSamples", &AudioSource::timeSamples, &AudioSource::SetTimeSamples, Script)
        .Property("isPlaying", &AudioSource::isPlaying, Script)
        .Method("Play", &AudioSource::Play, Script)
        .Method("PlayDelayed", &AudioSource::PlayDelayed, Script)
        .Method("Pause", &AudioSource::Pause, Script)
        .Method("UnPause", &AudioSource::UnPause, Script)
        .Method("Stop", &AudioSource::Stop, Script)
        .Method("PlayOneShot", &AudioSource::PlayOneShot, Script)
        .Defaults(1.0f);
}

AudioSource::~AudioSource() {
    AudioSystem::Remove(*this);
}

void AudioSource::SetClip(AudioClip* clip) {
    // Setting the clip already held leaves playback alone; a different one goes through `Stop`,
    // which ends the one-shots too.
    if (clip == m_Clip.Get()) {
        return;
    }
    Stop();
    m_Clip = clip;
}

void AudioSource::SetVolume(float volume) {
    // NaN is caught first because `std::clamp` would pass it through.
    m_Volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float pitch) {
    m_Pitch = std::isnan(pitch) ? 1.0f : std::clamp(pitch, -3.0f, 3.0f);
}

float AudioSource::time() const {
    if (!m_Clip) {
        return 0.0f;
    }
    return static_cast<float>(m_Main.position / m_Clip->frequency());
}

void AudioSource::SetTime(float seconds) {
    if (std::isnan(seconds)) {
        throw ArgumentError("an audio source's time must be a number");
    }
    if (m_Clip) {
        // Rounds down to a whole frame: 0.25 s at 22,050 Hz is 5512.5 and gives frame 5512.
        SetTimeSamples(Mathf::FloatToInt(std::floor(double(seconds) * m_Clip->frequency())));
    }
}

int AudioSource::timeSamples() const {
    return Mathf::FloatToInt(std::floor(m_Main.position));
}

void AudioSource::SetTimeSamples(int frames) {
    if (m_Clip) {
        m_Main.position = std::clamp(frames, 0, m_Clip->samples());
        // Without this, a `Play` after the clip's natural end would restart and lose the position
        // just set.
        m_AtEnd = false;
    }
}

bool AudioSource::CanPlay() const {
    if (IsDestroyed()) {
        return false;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning("a disabled audio source cannot play", this);
        return false;
    }
    return true;
}

void AudioSource::Play() {
    PlayDelayed(0.0f);
}

void AudioSource::PlayDelayed(float delay) {
    if (!CanPlay() || !m_Clip) {
        return;
    }
    // A source that is playing or ran to its end starts over; a paused one, or one stopped with a
    // position set since, goes on from where it stands.
    if (m_State == State::Playing || m_AtEnd) {
        Restart();
    } else if (m_State == State::Stopped && m_Pitch < 0.0f && m_Main.position == 0.0) {
        Restart(); // Backwards, the start is the clip's end.
    }
    m_Main.clip = m_Clip;
    m_Main.delay = std::isnan(delay) ? 0.0 : std::max(0.0, double(delay));
    m_State = State::Playing;
    AudioSystem::Add(*this);
}

void AudioSource::Restart() {
    m_Main.position = 0.0;
    m_AtEnd = false;
    if (m_Pitch < 0.0f && m_Clip) {
        // Backwards, a clip of 100 frames starts at frame 99. The `max` covers an empty clip,
        // whose last index would be -1.
        m_Main.position = std::max(0, m_Clip->samples() - 1);
    }
}

void AudioSource::Pause() {
    if (m_State == State::Playing) {
        m_State = State::Paused;
    }
}

void AudioSource::UnPause() {
    if (m_State == State::Paused) {
        m_State = State::Playing;
    }
}

void AudioSource::Stop() {
    m_State = State::Stopped;
    m_Main.position = 0.0;
    m_Main.delay = 0.0;
    m_AtEnd = false;
    m_OneShots.clear();
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
    if (clip == nullptr) {
        throw ArgumentNullError("PlayOneShot needs a clip");
    }
    if (!CanPlay()) {
        return;
    }
    // Each call adds a voice of its own, so one-shots overlap and leave the main voice alone. They
    // follow the source's volume and pitch while mixing, but the pitch's sign at this moment
    // decides which end they start from.
    Voice voice;
    voice.clip = clip;
    voice.volumeScale = std::isnan(volumeScale) ? 0.0f : std::max(0.0f, volumeScale);
    if (m_Pitch < 0.0f) {
        voice.position = std::max(0, clip->samples() - 1);
    }
    m_OneShots.push_back(std::move(voice));
    AudioSystem::Add(*this);
}

void AudioSource::OnEnable() {
    if (playOnAwake && m_Clip) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
    // Removed here as well as in the destructor, since a reference can keep the object in memory
    // after it is destroyed.
    AudioSystem::Remove(*this);
}

bool AudioSource::MixInto(std::span<float> out, int channels, int frequency) {
    if (m_State == State::Playing) {
        if (!MixVoice(m_Main, out, channels, frequency, loop)) {
            m_State = State::Stopped;
            // Makes the next `Play` start over instead of resuming from the end position kept
            // below.
            m_AtEnd = true;
            // The natural end leaves the position at the end it ran into.
            m_Main.position = m_Pitch < 0.0f || !m_Clip ? 0.0 : m_Clip->samples();
        }
    }
    // A pause holds the one-shots as well, while a stopped main voice lets them play out.
    if (m_State != State::Paused) {
        for (size_t i = 0; i < m_OneShots.size();) {
            if (MixVoice(m_OneShots[i], out, channels, frequency, false)) {
                ++i;
            } else {
                // The next voice slides into slot `i`, so the index stays put.
                m_OneShots.erase(m_OneShots.begin() + static_cast<ptrdiff_t>(i));
            }
        }
    }
    // A paused source answers true although it added nothing, because it may still resume.
    return m_State != State::Stopped || !m_OneShots.empty();
}

// Adds one voice to `out` and moves its position on; false means the voice has ended. What was
// added before the end stays in the buffer, so a clip that ends partway through is heard to its
// last frame.
bool AudioSource::MixVoice(Voice& voice, std::span<float> out, int channels, int frequency,
                           bool looping) {
    const AudioClip* clip = voice.clip.Get();
    if (clip == nullptr || clip->IsDestroyed() || clip->samples() == 0) {
        return false;
    }
    size_t frames = out.size() / static_cast<size_t>(channels);
    size_t first = 0;
    if (voice.delay > 0.0) {
        // At 48,000 Hz with buffers of 512 frames, a delay of 0.02 s is 960 frames: the first
        // buffer stays untouched and leaves 448 to wait, and the second starts at its frame 448
        // and clears the delay.
        double waiting = voice.delay * frequency;
        // Whole frames: a delay given in seconds is not held to a fraction of one.
        first = std::min(frames, static_cast<size_t>(std::llround(waiting)));
        voice.delay = waiting - static_cast<double>(frames) < 0.5
                          ? 0.0
                          : voice.delay - static_cast<double>(frames) / frequency;
    }
    const float* data = clip->data().data();
    const int clipChannels = clip->channels();
    const double length = clip->samples();
    const int64_t last = clip->samples() - 1;
    // Clip frames per output frame: a 44,100 Hz clip at pitch 1 steps 0.91875 into a 48,000 Hz
    // mix. A negative pitch steps backwards, and 0 holds the position.
    const double step = double(m_Pitch) * clip->frequency() / frequency;
    // Muting zeroes the gain but lets the voice run on, so its position keeps advancing unheard.
    const float gain = mute ? 0.0f : m_Volume * voice.volumeScale;
    double position = voice.position;
    for (size_t frame = first; frame < frames; ++frame) {
        if (position >= length || position < 0.0) {
            // Ended means out on the side the step heads for. When a clip of 100 frames loops,
            // 100.5 becomes 0.5 and -0.5 becomes 99.5; keeping the fraction avoids a jump in
            // timing at the seam.
            bool ended = step >= 0.0 ? position >= length : position < 0.0;
            if (ended && !looping) {
                voice.position = position;
                return false;
            }
            // Past the far end, a loop comes round again; a clip started at the end that it
            // moves away from begins with its nearest frame.
            position = ended ? position - std::floor(position / length) * length
                             : (step >= 0.0 ? 0.0 : static_cast<double>(last));
        }
        auto index = static_cast<int64_t>(position);
        auto fraction = static_cast<float>(position - static_cast<double>(index));
        // The last frame blends into the first in a loop and into itself otherwise, which keeps
        // the read inside the data. Between samples 0.4 and 0.8, a fraction of 0.25 gives 0.5
        // before gain.
        int64_t next = index < last ? index + 1 : (looping ? 0 : last);
        const float* a = data + index * clipChannels;
        const float* b = data + next * clipChannels;
        float* target = out.data() + frame * static_cast<size_t>(channels);
        for (int c = 0; c < channels; ++c) {
            float from = ChannelOf(a, clipChannels, c, channels);
            float to = ChannelOf(b, clipChannels, c, channels);
            // Added rather than assigned, since voices share the buffer; the sum is not clamped
            // here and may leave [-1, 1].
            target[c] += (from + (to - from) * fraction) * gain;
        }
        position += step;
    }
    // A clip played backwards ends as it passes its first frame; forwards, at its length.
    if (!looping && (step > 0.0 ? position >= length : step < 0.0 && position < 0.0)) {
        voice.position = position;
        return false;
    }
    // A looping voice may be left outside the clip here; the next call wraps it before reading.
    voice.position = position;
    return true;
}

void AudioListener::Describe(TypeBuilder<AudioListener>& type) {
    type.Base<Behaviour>()
        .Property("volume", &AudioListener::volume, &AudioListener::SetVolume, Script)
        .Property("pause", &AudioListener::pause, &AudioListener::SetPause, Script);
}

float AudioListener::volume() noexcept {
    return g_ListenerVolume;
}

void AudioListener::SetVolume(float volume) {
    // NaN gives silence, as it does for a source's own volume.
    g_ListenerVolume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

bool AudioListener::pause() noexcept {
    return g_ListenerPaused;
}

void AudioListener::SetPause(bool paused) {
    g_ListenerPaused = paused;
}

} // namespace Vantor
