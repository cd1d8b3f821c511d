/*
 * Drives libavformat and libavcodec directly to turn a list of colours and sound levels into a
 * small file with known content. The encoders are opened first and their parameters copied to the
 * streams; then the file is opened and the header written. In the main loop a frame's sound goes
 * to the muxer before its picture. Both encoders are flushed before the trailer, and one packet
 * object is shared by the two drain steps.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "engine/core/Color.h"

namespace Vantor {

/// Writes a lossless video (FFV1 in Matroska) of `colors.size()` frames, each one colour, at
/// `fps` frames a second. With `levels`, it also has a sound stream (16-bit PCM, mono, at
/// `soundRate`) that holds `levels[i]` for the whole of frame i. Throws when the library cannot
/// write it.
inline void WriteColourVideo(const std::string& path, const std::vector<Color32>& colors,
                             int width = 32, int height = 16, int fps = 10,
                             const std::vector<float>& levels = {}, int soundRate = 24000) {
    // Library calls report failure as a negative number. Zero and positive results both count as
    // success, since writing the header may return a positive value.
    auto check = [](int result, const char* what) {
        if (result < 0) {
            throw std::runtime_error(std::string("cannot write the test video: ") + what);
        }
    };
    AVFormatContext* format = nullptr;
    check(avformat_alloc_output_context2(&format, nullptr, "matroska", path.c_str()), "format");
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_FFV1);
    AVStream* stream = avformat_new_stream(format, nullptr);
    AVCodecContext* encoder = avcodec_alloc_context3(codec);
    encoder->width = width;
    encoder->height = height;
    encoder->pix_fmt = AV_PIX_FMT_RGB32;
    // One tick is one frame, so a frame's index can serve as its timestamp: at 10 fps, index 3
    // means 0.3 s.
    encoder->time_base = AVRational{1, fps};
    encoder->framerate = AVRational{fps, 1};
    // Some containers, Matroska among them, keep the codec's setup data in the file header. The
    // flag has to be set before the encoder is opened.
    if (format->oformat->flags & AVFMT_GLOBALHEADER) {
        encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }
    check(avcodec_open2(encoder, codec, nullptr), "encoder");
    check(avcodec_parameters_from_context(stream->codecpar, encoder), "parameters");
    // Only a request: writing the header may replace it, and Matroska counts in milliseconds. That
    // is why packets are rescaled before they are written.
    stream->time_base = encoder->time_base;
    AVStream* soundStream = nullptr;
    AVCodecContext* soundEncoder = nullptr;
    if (!levels.empty()) {
        const AVCodec* pcm = avcodec_find_encoder(AV_CODEC_ID_PCM_S16LE);
        soundStream = avformat_new_stream(format, nullptr);
        soundEncoder = avcodec_alloc_context3(pcm);
        soundEncoder->sample_fmt = AV_SAMPLE_FMT_S16;
        soundEncoder->sample_rate = soundRate;
        soundEncoder->ch_layout = AV_CHANNEL_LAYOUT_MONO;
        soundEncoder->time_base = AVRational{1, soundRate};
        check(avcodec_open2(soundEncoder, pcm, nullptr), "sound encoder");
        check(avcodec_parameters_from_context(soundStream->codecpar, soundEncoder),
              "sound parameters");
        soundStream->time_base = soundEncoder->time_base;
    }
    check(avio_open(&format->pb, path.c_str(), AVIO_FLAG_WRITE), "file");
    check(avformat_write_header(format, nullptr), "header");
    AVFrame* frame = av_frame_alloc();
    frame->format = encoder->pix_fmt;
    frame->width = width;
    frame->height = height;
    check(av_frame_get_buffer(frame, 0), "frame");
    AVPacket* packet = av_packet_alloc();
    auto drain = [&] {
        // Receiving stops on any nonzero result, which covers both "needs more input" and "fully
        // flushed". Writing takes over the packet's data and leaves it blank for the next turn.
        while (avcodec_receive_packet(encoder, packet) == 0) {
            av_packet_rescale_ts(packet, encoder->time_base, stream->time_base);
            packet->stream_index = stream->index;
            check(av_interleaved_write_frame(format, packet), "packet");
        }
    };
    AVFrame* sound = av_frame_alloc();
    auto drainSound = [&] {
        while (soundEncoder && avcodec_receive_packet(soundEncoder, packet) == 0) {
            av_packet_rescale_ts(packet, soundEncoder->time_base, soundStream->time_base);
            packet->stream_index = soundStream->index;
            check(av_interleaved_write_frame(format, packet), "sound packet");
        }
    };
    // Whole division: 24000 / 10 gives 2400 samples. Sound and picture keep step only when fps
    // divides soundRate.
    const int samplesPerFrame = soundRate / fps;
    for (size_t i = 0; i < colors.size(); ++i) {
        if (soundEncoder && i < levels.size()) {
            // Unreferencing clears the fields as well as the buffer, so they are all set again. A
            // new buffer leaves alone the one the encoder may still hold.
            av_frame_unref(sound);
            sound->format = AV_SAMPLE_FMT_S16;
            sound->sample_rate = soundRate;
            sound->ch_layout = AV_CHANNEL_LAYOUT_MONO;
            sound->nb_samples = samplesPerFrame;
            check(av_frame_get_buffer(sound, 0), "sound frame");
            // Levels must lie within -1 to 1 to fit 16 bits; 0.1 becomes 3276.
            std::fill_n(reinterpret_cast<int16_t*>(sound->data[0]), samplesPerFrame,
                        static_cast<int16_t>(levels[i] * 32767.0f));
            sound->pts = static_cast<int64_t>(i) * samplesPerFrame;
            check(avcodec_send_frame(soundEncoder, sound), "send sound");
            drainSound();
        }
        // The encoder may still refer to the previous picture's buffer; in that case this call
        // gives the frame its own copy.
        check(av_frame_make_writable(frame), "writable");
        // Packed 32-bit pixels in native order: blue, green, red, alpha in memory here.
        const uint32_t pixel = (uint32_t{colors[i].a} << 24) | (uint32_t{colors[i].r} << 16) |
                               (uint32_t{colors[i].g} << 8) | uint32_t{colors[i].b};
        for (int y = 0; y < height; ++y) {
            // Rows can be padded, so the next row starts linesize bytes further on, not width * 4.
            auto* row = reinterpret_cast<uint32_t*>(frame->data[0] + y * frame->linesize[0]);
            std::fill_n(row, width, pixel);
        }
        frame->pts = static_cast<int64_t>(i);
        check(avcodec_send_frame(encoder, frame), "send");
        drain();
    }
    // A null frame tells the encoder that no more input comes, so the drain after it fetches
    // whatever was held back.
    avcodec_send_frame(encoder, nullptr);
    drain();
    if (soundEncoder) {
        avcodec_send_frame(soundEncoder, nullptr);
        drainSound();
    }
    check(av_write_trailer(format), "trailer");
    av_frame_free(&sound);
    avcodec_free_context(&soundEncoder);
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&encoder);
    avio_closep(&format->pb);
    avformat_free_context(format);
}

} // namespace Vantor
