#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Vantor {

/// Samples as a decoder hands them over: interleaved floats in [-1, 1].
struct DecodedSound {
    std::vector<float> samples;
    int channels = 0;
    int frequency = 0;
};

/// The readers behind `AudioClip::FromWav` and `AudioClip::FromOggVorbis`. Input is hostile:
/// anything malformed is a `FormatError` that says what is wrong.
DecodedSound DecodeWav(std::span<const uint8_t> bytes);
DecodedSound DecodeOggVorbis(std::span<const uint8_t> bytes);

} // namespace Vantor
