#pragma once

// The decoding libraries, opened the first time a video is. Linked in directly, they and the
// hundred or so codec libraries that they pull in would be loaded, and their symbols looked up,
// by every start of every program, which cost the player's start tens of milliseconds before
// `main`; most runs never play a video.
//
// Only the video folder includes this: it brings in the libraries' own headers.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/dict.h>
#include <libavutil/frame.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <string>

namespace Vantor {

// Each function that the decoder calls, with the library that holds it.
#define VANTOR_FFMPEG_FUNCTIONS(X)                                                                 \
    X(avutil, av_channel_layout_default)                                                           \
    X(avutil, av_channel_layout_uninit)                                                            \
    X(avutil, av_dict_free)                                                                        \
    X(avutil, av_dict_set)                                                                         \
    X(avutil, av_frame_alloc)                                                                      \
    X(avutil, av_frame_free)                                                                       \
    X(avutil, av_frame_unref)                                                                      \
    X(swresample, swr_alloc_set_opts2)                                                             \
    X(swresample, swr_convert)                                                                     \
    X(swresample, swr_free)                                                                        \
    X(swresample, swr_get_out_samples)                                                             \
    X(swresample, swr_init)                                                                        \
    X(swscale, sws_freeContext)                                                                    \
    X(swscale, sws_getCachedContext)                                                               \
    X(swscale, sws_scale)                                                                          \
    X(avcodec, av_packet_alloc)                                                                    \
    X(avcodec, av_packet_free)                                                                     \
    X(avcodec, av_packet_unref)                                                                    \
    X(avcodec, avcodec_alloc_context3)                                                             \
    X(avcodec, avcodec_free_context)                                                               \
    X(avcodec, avcodec_open2)                                                                      \
    X(avcodec, avcodec_parameters_to_context)                                                      \
    X(avcodec, avcodec_receive_frame)                                                              \
    X(avcodec, avcodec_send_packet)                                                                \
    X(avformat, av_find_best_stream)                                                               \
    X(avformat, av_guess_frame_rate)                                                               \
    X(avformat, av_read_frame)                                                                     \
    X(avformat, avformat_close_input)                                                              \
    X(avformat, avformat_find_stream_info)                                                         \
    X(avformat, avformat_open_input)

/// The decoding libraries' functions, called as `av.avformat_open_input(...)`.
struct FFmpegLibrary {
#define VANTOR_FFMPEG_POINTER(library, name) decltype(&::name) name = nullptr;
    VANTOR_FFMPEG_FUNCTIONS(VANTOR_FFMPEG_POINTER)
#undef VANTOR_FFMPEG_POINTER

    /// Opens the libraries of the version that the build compiled against, once for the
    /// process; null when one of them or one of its functions is missing, and then `Failure()`
    /// says which. The libraries stay open to the process's end.
    static const FFmpegLibrary* Load();
    static const std::string& Failure();
};

} // namespace Vantor
