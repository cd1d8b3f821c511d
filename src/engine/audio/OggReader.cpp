// Ogg Vorbis through libvorbisfile, reading from memory.
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

#include "engine/audio/AudioDecoders.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"

namespace Vantor {

namespace {

// Stands in for a file: borrowed bytes and a read position, which never passes their end.
struct MemoryStream {
    std::span<const uint8_t> bytes;
    size_t at = 0;
};

// Follows `fread`: copies whole items only and returns how many. With 10 bytes left and items of 4
// it copies 2 and leaves the last 2 bytes.
size_t ReadMemory(void* destination, size_t size, size_t count, void* source) {
    auto& stream = *static_cast<MemoryStream*>(source);
    if (size == 0) {
        return 0;
    }
    size_t items = std::min(count, (stream.bytes.size() - stream.at) / size);
    if (items == 0) {
        return 0; // Also keeps an empty buffer's null data out of memcpy.
    }
    std::memcpy(destination, stream.bytes.data() + stream.at, items * size);
    stream.at += items * size;
    return items;
}

// Follows `fseek`. A target outside the data is refused and the position stays as it was; the very
// end is allowed. This bound keeps the subtraction in `ReadMemory` from wrapping.
int SeekMemory(void* source, ogg_int64_t offset, int whence) {
    auto& stream = *static_cast<MemoryStream*>(source);
    ogg_int64_t base = whence == SEEK_SET   ? 0
                       : whence == SEEK_CUR ? static_cast<ogg_int64_t>(stream.at)
                                            : static_cast<ogg_int64_t>(stream.bytes.size());
    ogg_int64_t target = base + offset;
    if (target < 0 || target > static_cast<ogg_int64_t>(stream.bytes.size())) {
        return -1;
    }
    stream.at = static_cast<size_t>(target);
    return 0;
}

long TellMemory(void* source) {
    return static_cast<long>(static_cast<MemoryStream*>(source)->at);
}

[[noreturn]] void Fail(std::string_view problem) {
    throw FormatError(Format("bad Ogg Vorbis file: {}", problem));
}

/// Closes the decoder on every way out.
struct OpenFile {
    OggVorbis_File file{};
    // Also runs when `file` is all zeros, as after a failed open, and then has nothing to free.
    ~OpenFile() { ov_clear(&file); }
};

} // namespace

DecodedSound DecodeOggVorbis(std::span<const uint8_t> bytes) {
    // Declared before `open`, so it outlives the decoder that holds its address.
    MemoryStream stream{bytes};
    // No close callback, because the bytes belong to the caller.
    ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
    OpenFile open;
    if (int result = ov_open_callbacks(&stream, &open.file, nullptr, 0, callbacks); result < 0) {
        // ov_open_callbacks leaves nothing to clear when it fails.
        std::memset(&open.file, 0, sizeof open.file);
        Fail(result == OV_ENOTVORBIS ? "not Vorbis data"
                                     : Format("unreadable headers ({})", result));
    }
    const vorbis_info* info = ov_info(&open.file, -1);
    if (info == nullptr || info->channels < 1 || info->channels > 16 || info->rate < 1 ||
        info->rate > 384000) {
        Fail("unsupported channel count or frequency");
    }
    DecodedSound sound;
    sound.channels = info->channels;
    sound.frequency = static_cast<int>(info->rate);
    // Only saves regrowth: an unknown total comes back negative and is skipped, and the loop does
    // its own counting.
    if (ogg_int64_t total = ov_pcm_total(&open.file, -1); total > 0 && total < INT32_MAX) {
        sound.samples.reserve(static_cast<size_t>(total) * static_cast<size_t>(info->channels));
    }
    int section = 0;
    size_t frames = 0;
    for (;;) {
        float** channels = nullptr;
        // Returns up to 4096 frames as one array per channel. The arrays belong to the decoder and
        // last only until the next call, so they are copied out at once. `section` receives the
        // index of the chained stream they came from.
        long read = ov_read_float(&open.file, &channels, 4096, &section);
        if (read == 0) {
            break;
        }
        if (read == OV_HOLE) {
            continue; // A gap in the data: the decoder picks up after it.
        }
        if (read < 0) {
            Fail(Format("damaged audio data ({})", read));
        }
        // Each chained stream has its own header. The samples are interleaved by one fixed channel
        // count, so a change midway would misplace everything after it.
        const vorbis_info* part = ov_info(&open.file, section);
        if (part == nullptr || part->channels != sound.channels) {
            Fail("the channel count changes between chained streams");
        }
        frames += static_cast<size_t>(read);
        // Limits frames, not samples, so that a frame count fits an `int`.
        if (frames > static_cast<size_t>(INT32_MAX)) {
            Fail("too many samples");
        }
        for (long i = 0; i < read; ++i) {
            // Interleaves the arrays: in stereo, frame 1 of channel 0 becomes the third sample of
            // the batch.
            for (int c = 0; c < sound.channels; ++c) {
                float value = channels[c][i];
                // Only NaN differs from itself; it becomes silence, since `clamp` would let it
                // through.
                sound.samples.push_back(value == value ? std::clamp(value, -1.0f, 1.0f) : 0.0f);
            }
        }
    }
    return sound;
}

} // namespace Vantor
