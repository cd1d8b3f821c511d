/*
 * Builds clips of interleaved float samples, either silent for a script to fill or decoded from
 * WAV or Ogg Vorbis bytes. Both constructors check the shape before they size the data, so the
 * vector holds exactly frames times channels values, which the offset arithmetic in `SetData`
 * relies on. Decoding picks a reader by the first four bytes and hands its samples to the clip by
 * move.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstring>

#include "engine/audio/AudioDecoders.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"

namespace Vantor {

namespace {

constexpr int MaxChannels = 16;
constexpr int MaxFrequency = 384000;

// Keeps zero out of later divisions: the channel count divides in the vector constructor, the
// frequency in `length`.
void CheckShape(int channels, int frequency) {
    if (channels < 1 || channels > MaxChannels) {
        throw ArgumentError(
            Format("an audio clip has 1 to {} channels, not {}", MaxChannels, channels));
    }
    if (frequency < 1 || frequency > MaxFrequency) {
        throw ArgumentError(
            Format("an audio clip's frequency is 1 to {} Hz, not {}", MaxFrequency, frequency));
    }
}

Ref<AudioClip> Named(Ref<AudioClip> clip, std::string_view name) {
    clip->name = std::string(name);
    return clip;
}

} // namespace

void AudioClip::Describe(TypeBuilder<AudioClip>& type) {
    type.Base<Object>()
        .Method("Create", &AudioClip::Create, Script)
        .Property("channels", &AudioClip::channels, Script)
        .Property("frequency", &AudioClip::frequency, Script)
        .Property("samples", &AudioClip::samples, Script)
        .Property("length", &AudioClip::length, Script)
        .Method("SetData", &AudioClip::SetData, Script);
}

AudioClip::AudioClip(int frames, int channels, int frequency) {
    CheckShape(channels, frequency);
    if (frames < 0) {
        throw ArgumentError(Format("an audio clip cannot be {} samples long", frames));
    }
    // Widened before multiplying, since an int product could overflow: 300,000,000 frames of 16
    // channels are 4.8 billion samples.
    m_Data.assign(static_cast<size_t>(frames) * static_cast<size_t>(channels), 0.0f);
    m_Channels = channels;
    m_Frequency = frequency;
    m_Frames = frames;
}

AudioClip::AudioClip(std::vector<float> data, int channels, int frequency) {
    CheckShape(channels, frequency);
    // Rounds down: 7 stereo samples make 3 frames, and the resize below drops the seventh.
    size_t frames = data.size() / static_cast<size_t>(channels);
    if (frames > static_cast<size_t>(INT32_MAX)) {
        throw ArgumentError(Format("an audio clip of {} samples is too long", frames));
    }
    data.resize(frames * static_cast<size_t>(channels));
    m_Data = std::move(data);
    m_Channels = channels;
    m_Frequency = frequency;
    m_Frames = static_cast<int>(frames);
}

Ref<AudioClip> AudioClip::Create(const std::string& name, int lengthSamples, int channels,
                                 int frequency) {
    return Named(MakeRef<AudioClip>(lengthSamples, channels, frequency), name);
}

Ref<AudioClip> AudioClip::Decode(std::span<const uint8_t> bytes, std::string_view name) {
    auto startsWith = [&](const char* magic) {
        // The size test comes first, so input shorter than four bytes ends in the `FormatError`
        // below instead of a read past its end.
        return bytes.size() >= 4 && std::memcmp(bytes.data(), magic, 4) == 0;
    };
    if (startsWith("RIFF")) {
        return FromWav(bytes, name);
    }
    if (startsWith("OggS")) {
        return FromOggVorbis(bytes, name);
    }
    throw FormatError(Format("{}: not a WAV or Ogg Vorbis file", name.empty() ? "sound" : name));
}

Ref<AudioClip> AudioClip::FromWav(std::span<const uint8_t> bytes, std::string_view name) {
    DecodedSound sound = DecodeWav(bytes);
    return Named(MakeRef<AudioClip>(std::move(sound.samples), sound.channels, sound.frequency),
                 name);
}

Ref<AudioClip> AudioClip::FromOggVorbis(std::span<const uint8_t> bytes, std::string_view name) {
    DecodedSound sound = DecodeOggVorbis(bytes);
    return Named(MakeRef<AudioClip>(std::move(sound.samples), sound.channels, sound.frequency),
                 name);
}

float AudioClip::length() const noexcept {
    // Divided in double because a float holds whole numbers exactly only up to 16,777,216, which
    // long clips exceed.
    return static_cast<float>(static_cast<double>(m_Frames) / m_Frequency);
}

bool AudioClip::SetData(std::span<const float> values, int offsetSamples) {
    // An offset equal to the length passes and copies nothing. The upper bound also keeps the
    // subtraction below from wrapping.
    if (offsetSamples < 0 || offsetSamples > m_Frames) {
        return false;
    }
    size_t start = static_cast<size_t>(offsetSamples) * static_cast<size_t>(m_Channels);
    // In a stereo clip of 100 frames, offset 90 starts at sample 180, so at most 20 values are
    // copied and the rest are ignored.
    size_t count = std::min(values.size(), m_Data.size() - start);
    for (size_t i = 0; i < count; ++i) {
        // A NaN would poison every mix it takes part in.
        float value = values[i];
        // NaN is the one value unequal to itself; infinities pass the test and are clamped.
        m_Data[start + i] = value == value ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
    }
    return true;
}

} // namespace Vantor
