#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/reflect/Registry.h"

namespace Vantor {

/// Decoded sound: interleaved float samples in [-1, 1], frame after frame. Clips are shared
/// assets; sources read them while mixing and never change them.
class AudioClip final : public Object {
public:
    static void Describe(TypeBuilder<AudioClip>& type);

    AudioClip() = default;
    /// A clip of `frames` silent frames; `ArgumentError` for a channel count outside 1..16, a
    /// frequency outside 1..384000 or a negative length.
    AudioClip(int frames, int channels, int frequency);
    /// A clip over decoded samples, interleaved; a trailing partial frame is dropped.
    AudioClip(std::vector<float> data, int channels, int frequency);

    /// A named silent clip, for scripts that fill it with `SetData`.
    static Ref<AudioClip> Create(const std::string& name, int lengthSamples, int channels,
                                 int frequency);
    /// A clip decoded from a WAV or Ogg Vorbis file, told apart by its first bytes;
    /// `FormatError` for anything else or a damaged file.
    static Ref<AudioClip> Decode(std::span<const uint8_t> bytes, std::string_view name = {});
    /// A clip from a RIFF WAVE file: PCM of 8, 16, 24 or 32 bits, or 32- or 64-bit float.
    static Ref<AudioClip> FromWav(std::span<const uint8_t> bytes, std::string_view name = {});
    static Ref<AudioClip> FromOggVorbis(std::span<const uint8_t> bytes, std::string_view name = {});

    int channels() const noexcept { return m_Channels; }
    int frequency() const noexcept { return m_Frequency; }
    /// Frames: samples per channel.
    int samples() const noexcept { return m_Frames; }
    /// Seconds.
    float length() const noexcept;

    /// All samples, interleaved.
    std::span<const float> data() const noexcept { return m_Data; }
    /// Copies `values` (interleaved) into the clip from frame `offsetSamples` on, as far as the
    /// clip reaches; false when the offset lies outside it. Values are clamped to [-1, 1].
    bool SetData(std::span<const float> values, int offsetSamples);

private:
    std::vector<float> m_Data;
    int m_Channels = 1;
    int m_Frequency = 44100;
    int m_Frames = 0;
};

} // namespace Vantor
