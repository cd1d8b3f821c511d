/*
 * Encodes a tone to Ogg Vorbis in memory and decodes it again through AudioClip, so the expected
 * samples can be computed and no sound file is needed. EncodeSine supplies the bytes for the first
 * test, which checks format, length and sample error and then decodes truncated copies of the same
 * bytes. The second test feeds input that holds no Vorbis stream and expects FormatError.
 */
#include <gmock/gmock.h>
#include <vorbis/vorbisenc.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Error.h"

namespace Vantor {
namespace {

/// A stereo sine (left) and silence (right) encoded as Ogg Vorbis in memory.
std::vector<uint8_t> EncodeSine(int frames, int rate) {
    vorbis_info info;
    vorbis_info_init(&info);
    EXPECT_EQ(vorbis_encode_init_vbr(&info, 2, rate, 0.6f), 0);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);
    std::vector<uint8_t> out;
    ogg_page page;
    // With `all` false a page comes out once libogg has gathered enough for one; with `all` true
    // whatever is waiting is forced out. The page points into memory owned by the stream, so its
    // bytes are copied before the next libogg call.
    auto flush = [&](bool all) {
        while (all ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
            out.insert(out.end(), page.header, page.header + page.header_len);
            out.insert(out.end(), page.body, page.body + page.body_len);
        }
    };
    ogg_packet header, commentPacket, codebook;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codebook);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentPacket);
    ogg_stream_packetin(&stream, &codebook);
    // The three header packets are forced out here because Vorbis in Ogg requires the audio to
    // begin on a fresh page.
    flush(true);
    float** buffer = vorbis_analysis_buffer(&dsp, frames);
    for (int i = 0; i < frames; ++i) {
        buffer[0][i] = 0.5f * static_cast<float>(std::sin(2 * 3.14159265358979 * 440 * i / rate));
        buffer[1][i] = 0.0f;
    }
    vorbis_analysis_wrote(&dsp, frames);
    // A write of zero frames marks the end of the stream. Without it the encoder holds back the
    // last blocks, and the decoded length would not match `frames`.
    vorbis_analysis_wrote(&dsp, 0);
    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
            ogg_stream_packetin(&stream, &packet);
            flush(false);
        }
    }
    flush(true);
    // Torn down in reverse order of set-up, since the block refers to the dsp state and that
    // refers to `info`.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

TEST(OggReader, DecodesWhatWasEncoded) {
    constexpr int Rate = 22050;
    // 11025 frames at 22050 Hz, which is the half second expected from length().
    std::vector<uint8_t> file = EncodeSine(Rate / 2, Rate);
    auto clip = AudioClip::Decode(file, "tone.ogg");
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), Rate);
    EXPECT_EQ(clip->samples(), Rate / 2);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    // Lossy: the tone comes back close, and the silent channel stays near silent.
    auto data = clip->data();
    double error = 0.0, right = 0.0;
    for (int i = 0; i < clip->samples(); ++i) {
        double expected = 0.5 * std::sin(2 * 3.14159265358979 * 440 * i / Rate);
        // Samples are interleaved: frame i has its left sample at 2i and its right one at 2i + 1.
        error = std::max(error, std::abs(data[size_t(i) * 2] - expected));
        right = std::max(right, double(std::abs(data[size_t(i) * 2 + 1])));
    }
    EXPECT_LT(error, 0.05);
    EXPECT_LT(right, 0.01);

    // Cut anywhere, the file gives a shorter clip or a clear error, never a crash.
    for (size_t cut : {file.size() / 4, file.size() / 2, file.size() - 7}) {
        std::vector<uint8_t> part(file.begin(), file.begin() + static_cast<ptrdiff_t>(cut));
        try {
            EXPECT_LE(AudioClip::Decode(part)->samples(), clip->samples());
        } catch (const FormatError&) {
        }
    }
}

TEST(OggReader, DamagedStreamsAreFormatErrors) {
    // The data opens with the Ogg capture pattern, but filler follows, so recognising the pattern
    // is not enough to accept it.
    std::vector<uint8_t> notVorbis = {'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0, 0, 0, 0, 0};
    notVorbis.resize(200, 0x5A);
    EXPECT_THROW(AudioClip::Decode(notVorbis), FormatError);
    EXPECT_THROW(AudioClip::FromOggVorbis({}), FormatError);
}

} // namespace
} // namespace Vantor
