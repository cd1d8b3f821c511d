// The RIFF WAVE reader: chunks walked with every size checked against what is left.
#include <cmath>
#include <cstring>
#include <optional>

#include "engine/audio/AudioDecoders.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"

namespace Vantor {

namespace {

constexpr uint16_t FormatPcm = 1;
constexpr uint16_t FormatFloat = 3;
constexpr uint16_t FormatExtensible = 0xFFFE;

// Low byte first, as RIFF stores it, whatever the machine's own order. The caller makes sure the
// bytes are there.
uint16_t Read16(const uint8_t* at) {
    return static_cast<uint16_t>(at[0] | at[1] << 8);
}

// Bytes are widened to unsigned before the shift, since a top byte of 0x80 or more would reach the
// sign bit of an `int`.
uint32_t Read32(const uint8_t* at) {
    return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 |
           static_cast<uint32_t>(at[2]) << 16 | static_cast<uint32_t>(at[3]) << 24;
}

struct WavFormat {
    uint16_t tag = 0;
    int channels = 0;
    int frequency = 0;
    int bits = 0;
    size_t blockAlign = 0;
};

[[noreturn]] void Fail(std::string_view problem) {
    throw FormatError(Format("bad WAV file: {}", problem));
}

// Lets through only layouts that `Sample` can convert; `DecodeWav` relies on these checks and does
// not repeat them.
WavFormat ReadFormat(std::span<const uint8_t> chunk) {
    if (chunk.size() < 16) {
        Fail("the format chunk is too short");
    }
    WavFormat format;
    format.tag = Read16(chunk.data());
    format.channels = Read16(chunk.data() + 2);
    // A rate above INT32_MAX would turn negative; capped, it still fails the range check below.
    format.frequency = static_cast<int>(std::min<uint32_t>(Read32(chunk.data() + 4), INT32_MAX));
    format.blockAlign = Read16(chunk.data() + 12);
    format.bits = Read16(chunk.data() + 14);
    if (format.tag == FormatExtensible) {
        // The real format is the first two bytes of the sub-format GUID.
        if (chunk.size() < 40) {
            Fail("the extensible format chunk is too short");
        }
        format.tag = Read16(chunk.data() + 24);
    }
    if (format.tag != FormatPcm && format.tag != FormatFloat) {
        Fail(Format("format {} is neither PCM nor float", format.tag));
    }
    bool pcmBits = format.bits == 8 || format.bits == 16 || format.bits == 24 || format.bits == 32;
    bool floatBits = format.bits == 32 || format.bits == 64;
    // Each tag has its own widths: 8 bits pass as PCM but not as float, 64 bits as float but not
    // as PCM.
    if (format.tag == FormatPcm ? !pcmBits : !floatBits) {
        Fail(Format("{}-bit {} samples are not supported", format.bits,
                    format.tag == FormatPcm ? "PCM" : "float"));
    }
    if (format.channels < 1 || format.channels > 16) {
        Fail(Format("{} channels", format.channels));
    }
    if (format.frequency < 1 || format.frequency > 384000) {
        Fail(Format("a frequency of {} Hz", format.frequency));
    }
    // Samples must be packed without padding, because `DecodeWav` steps by `bits / 8`: 2 channels
    // of 24 bits need a block of 6 bytes. This also rules out a block of 0, by which `DecodeWav`
    // divides.
    if (format.blockAlign != static_cast<size_t>(format.channels * format.bits / 8)) {
        Fail(Format("a block of {} bytes for {} channels of {} bits", format.blockAlign,
                    format.channels, format.bits));
    }
    return format;
}

// Converts one stored sample to the range -1 to 1. Integers are divided by the size of their
// lowest value, so that value gives exactly -1.
float Sample(const WavFormat& format, const uint8_t* at) {
    if (format.tag == FormatFloat) {
        double value;
        if (format.bits == 32) {
            float single;
            // Copied bytewise because `at` need not be aligned for a float.
            std::memcpy(&single, at, 4);
            value = single;
        } else {
            std::memcpy(&value, at, 8);
        }
        // Stored floats may be out of range or not numbers at all.
        return std::isnan(value) ? 0.0f : static_cast<float>(std::clamp(value, -1.0, 1.0));
    }
    switch (format.bits) {
    case 8:
        // 8-bit samples are unsigned with silence at 128: 0 gives -1 and 255 gives 127/128.
        return (static_cast<int>(at[0]) - 128) / 128.0f;
    case 16:
        return static_cast<int16_t>(Read16(at)) / 32768.0f;
    case 24: {
        // The three bytes fill the top of the word so that their highest bit becomes the sign,
        // which the shift back by 8 then extends. Bytes 00 00 80 make 0x80000000, then -8388608,
        // then -1.
        uint32_t raw = static_cast<uint32_t>(at[0]) << 8 | static_cast<uint32_t>(at[1]) << 16 |
                       static_cast<uint32_t>(at[2]) << 24;
        return static_cast<float>((static_cast<int32_t>(raw) >> 8) / 8388608.0);
    }
    default:
        return static_cast<float>(static_cast<int32_t>(Read32(at)) / 2147483648.0);
    }
}

} // namespace

// Walks the chunks, noting the first format and the first data chunk, and converts only after the
// walk, so the two may come in either order.
DecodedSound DecodeWav(std::span<const uint8_t> bytes) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        Fail("no RIFF WAVE header");
    }
    std::optional<WavFormat> format;
    std::span<const uint8_t> data;
    bool haveData = false;
    size_t at = 12;
    // `at` is never past the end here, so the subtraction cannot wrap. A tail of under 8 bytes
    // holds no chunk header and is ignored.
    while (bytes.size() - at >= 8) {
        const uint8_t* header = bytes.data() + at;
        size_t size = Read32(header + 4);
        at += 8;
        // A data chunk cut short (or written by a streamer that never came back to fix the
        // size) keeps what is there; any other chunk must fit.
        bool isData = std::memcmp(header, "data", 4) == 0;
        if (size > bytes.size() - at) {
            if (!isData) {
                Fail(Format("the '{}' chunk runs past the end of the file",
                            std::string_view(reinterpret_cast<const char*>(header), 4)));
            }
            size = bytes.size() - at;
        }
        std::span<const uint8_t> chunk = bytes.subspan(at, size);
        // Later format chunks are skipped unread, like chunks of unknown kinds.
        if (std::memcmp(header, "fmt ", 4) == 0 && !format) {
            format = ReadFormat(chunk);
        } else if (isData && !haveData) {
            data = chunk;
            haveData = true;
        }
        at += size;
        at += size & 1; // Chunks are padded to an even length.
        // The last chunk may lack its pad byte: if it has 5 bytes and ends the file, `at` lands
        // one past the end, and the loop's subtraction would wrap.
        if (at > bytes.size()) {
            break;
        }
    }
    if (!format) {
        Fail("no format chunk");
    }
    if (!haveData) {
        Fail("no data chunk");
    }
    // Drops a partial last frame: 10 bytes in blocks of 4 give 2 frames. An empty data chunk gives
    // a sound without samples.
    size_t frames = data.size() / format->blockAlign;
    if (frames > static_cast<size_t>(INT32_MAX)) {
        Fail("too many samples");
    }
    DecodedSound sound;
    sound.channels = format->channels;
    sound.frequency = format->frequency;
    size_t count = frames * static_cast<size_t>(format->channels);
    sound.samples.resize(count);
    size_t width = static_cast<size_t>(format->bits / 8);
    for (size_t i = 0; i < count; ++i) {
        sound.samples[i] = Sample(*format, data.data() + i * width);
    }
    return sound;
}

} // namespace Vantor
