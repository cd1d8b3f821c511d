#include "engine/video/VideoPlayer.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/audio/AudioStream.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/canvas/Image.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/gfx/Texture2D.h"
#include "engine/os/Application.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/ValueType.h"
#include "engine/scene/GameObject.h"
#include "engine/video/FFmpegLibrary.h"

namespace Vantor {

namespace {

// Frames decoded ahead of the one shown; they are reused in turn.
constexpr size_t FrameSlots = 3;
// How long the main thread waits for a frame that is due before it calls the video stalled.
constexpr auto DueFrameWait = std::chrono::milliseconds(500);
// Sound decoded ahead of the mixer, at most; the video's few frames ahead are far less.
constexpr double SoundAheadSeconds = 2.0;

bool IsRelative(VideoPlayer::FileLocation location) {
    return location == VideoPlayer::FileLocation::RelativeToStreamingAssetsFolder;
}

std::string ResolvePath(VideoPlayer::FileLocation location, const std::string& path) {
    if (!IsRelative(location)) {
        return path;
    }
    return (std::filesystem::path(Application::streamingAssetsPath()) / path).string();
}

} // namespace

/// The file, its decoder and the decoding thread. The thread fills free slots in order; the
/// main thread takes them when they are due and hands them back. A sound stream, when the file
/// has one, is decoded by the same thread, converted to the mixer's format and queued on an
/// `AudioStream`, which plays while the video does.
struct VideoDecoder {
    struct Slot {
        Bytes pixels; ///< RGBA, bottom row first.
        double time = 0.0;
        bool full = false;
    };

    explicit VideoDecoder(const FFmpegLibrary& library) : av(library) {}

    const FFmpegLibrary& av;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    int stream = -1;
    int width = 0;
    int height = 0;
    double timeBase = 0.0;
    double duration = 0.0;
    double frameDuration = 0.0; ///< How long the last frame stays; 0 when the rate is unknown.

    int audioIndex = -1;
    AVCodecContext* audioCodec = nullptr;
    AVFrame* audioFrame = nullptr;
    SwrContext* resampler = nullptr;
    std::vector<float> converted; ///< The thread's conversion buffer.
    std::unique_ptr<AudioStream> sound;
    double soundDecoded = 0.0; ///< Seconds of sound queued so far, under the mutex.

    std::mutex mutex;
    std::condition_variable changed;
    std::array<Slot, FrameSlots> slots;
    size_t next = 0; ///< The slot the main thread takes next.
    size_t fill = 0; ///< The slot the thread fills next.
    bool quit = false;
    bool ended = false;
    bool failed = false;
    std::thread thread;

    ~VideoDecoder() {
        {
            std::lock_guard lock(mutex);
            quit = true;
        }
        changed.notify_all();
        if (thread.joinable()) {
            thread.join();
        }
        sound.reset();
        av.swr_free(&resampler);
        av.av_frame_free(&audioFrame);
        av.avcodec_free_context(&audioCodec);
        av.sws_freeContext(scaler);
        av.av_frame_free(&frame);
        av.av_packet_free(&packet);
        av.avcodec_free_context(&codec);
        av.avformat_close_input(&format);
    }

    bool Open(const std::string& file, bool filesOnly) {
        AVDictionary* options = nullptr;
        if (filesOnly) {
            av.av_dict_set(&options, "protocol_whitelist", "file", 0);
        }
        int opened = av.avformat_open_input(&format, file.c_str(), nullptr, &options);
        av.av_dict_free(&options);
        if (opened < 0 || av.avformat_find_stream_info(format, nullptr) < 0) {
            return false;
        }
        const AVCodec* decoder = nullptr;
        stream = av.av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
        if (stream < 0 || decoder == nullptr) {
            return false;
        }
        AVStream* video = format->streams[stream];
        codec = av.avcodec_alloc_context3(decoder);
        if (codec == nullptr || av.avcodec_parameters_to_context(codec, video->codecpar) < 0 ||
            av.avcodec_open2(codec, decoder, nullptr) < 0 || codec->width <= 0 ||
            codec->height <= 0) {
            return false;
        }
        width = codec->width;
        height = codec->height;
        timeBase = av_q2d(video->time_base);
        if (video->duration != AV_NOPTS_VALUE) {
            duration = static_cast<double>(video->duration) * timeBase;
        } else if (format->duration != AV_NOPTS_VALUE) {
            duration = static_cast<double>(format->duration) / AV_TIME_BASE;
        }
        if (AVRational rate = av.av_guess_frame_rate(format, video, nullptr); rate.num > 0) {
            frameDuration = 1.0 / av_q2d(rate);
        }
        packet = av.av_packet_alloc();
        frame = av.av_frame_alloc();
        for (Slot& slot : slots) {
            slot.pixels.data.resize(static_cast<size_t>(width) * height * 4);
        }
        OpenSound();
        return packet != nullptr && frame != nullptr;
    }

    // The file's sound, when it has one that can be decoded; a video plays without it otherwise.
    void OpenSound() {
        const AVCodec* decoder = nullptr;
        int found = av.av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, stream, &decoder, 0);
        if (found < 0 || decoder == nullptr) {
            return;
        }
        audioCodec = av.avcodec_alloc_context3(decoder);
        if (audioCodec == nullptr ||
            av.avcodec_parameters_to_context(audioCodec, format->streams[found]->codecpar) < 0 ||
            av.avcodec_open2(audioCodec, decoder, nullptr) < 0 || audioCodec->sample_rate <= 0) {
            av.avcodec_free_context(&audioCodec);
            return;
        }
        if (audioCodec->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
            av.av_channel_layout_default(&audioCodec->ch_layout, audioCodec->ch_layout.nb_channels);
        }
        AudioDevice& device = AudioSystem::device();
        // Mono stays mono, so that the mixer gives it to every channel at its own level.
        const int channels = audioCodec->ch_layout.nb_channels == 1 ? 1 : device.channels();
        AVChannelLayout output{};
        av.av_channel_layout_default(&output, channels);
        int made = av.swr_alloc_set_opts2(
            &resampler, &output, AV_SAMPLE_FMT_FLT, device.frequency(), &audioCodec->ch_layout,
            audioCodec->sample_fmt, audioCodec->sample_rate, 0, nullptr);
        av.av_channel_layout_uninit(&output);
        audioFrame = av.av_frame_alloc();
        if (made < 0 || av.swr_init(resampler) < 0 || audioFrame == nullptr) {
            av.swr_free(&resampler);
            av.av_frame_free(&audioFrame);
            av.avcodec_free_context(&audioCodec);
            return;
        }
        audioIndex = found;
        sound = std::make_unique<AudioStream>(
            channels, device.frequency(),
            static_cast<size_t>(SoundAheadSeconds * device.frequency()));
    }

    void Start() {
        thread = std::thread([this] { Run(); });
    }

    // Decodes until the end, an error or `quit`.
    void Run() {
        bool draining = false;
        for (;;) {
            int received = av.avcodec_receive_frame(codec, frame);
            if (received == 0) {
                if (!Deliver()) {
                    return;
                }
                continue;
            }
            if (received == AVERROR_EOF) {
                Finish(false);
                return;
            }
            if (received != AVERROR(EAGAIN) || draining) {
                Finish(received != AVERROR(EAGAIN));
                return;
            }
            int read = av.av_read_frame(format, packet);
            if (read == AVERROR_EOF) {
                draining = true;
                av.avcodec_send_packet(codec, nullptr);
                DecodeSound(nullptr);
                continue;
            }
            if (read < 0) {
                Finish(true);
                return;
            }
            int sent = 0;
            if (packet->stream_index == stream) {
                sent = av.avcodec_send_packet(codec, packet);
            } else if (packet->stream_index == audioIndex) {
                DecodeSound(packet); // Damaged sound is skipped; the picture goes on.
            }
            av.av_packet_unref(packet);
            if (sent < 0 && sent != AVERROR(EAGAIN)) {
                Finish(true);
                return;
            }
        }
    }

    // Decodes a sound packet (null: the end) and queues what it gives in the mixer's format.
    void DecodeSound(const AVPacket* input) {
        if (audioCodec == nullptr || av.avcodec_send_packet(audioCodec, input) < 0) {
            return;
        }
        while (av.avcodec_receive_frame(audioCodec, audioFrame) == 0) {
            Queue(const_cast<const uint8_t**>(audioFrame->extended_data), audioFrame->nb_samples);
            av.av_frame_unref(audioFrame);
        }
        if (input == nullptr) {
            Queue(nullptr, 0); // What the resampler still holds.
        }
    }

    void Queue(const uint8_t** input, int inputFrames) {
        const int channels = sound->channels();
        const int room = av.swr_get_out_samples(resampler, inputFrames);
        if (room <= 0) {
            return;
        }
        converted.resize(static_cast<size_t>(room) * static_cast<size_t>(channels));
        uint8_t* output[1] = {reinterpret_cast<uint8_t*>(converted.data())};
        const int frames = av.swr_convert(resampler, output, room, input, inputFrames);
        if (frames <= 0) {
            return;
        }
        sound->Write(
            std::span<const float>(converted.data(), static_cast<size_t>(frames) * channels));
        {
            std::lock_guard lock(mutex);
            soundDecoded += static_cast<double>(frames) / sound->frequency();
        }
        changed.notify_all();
    }

    // Converts the decoded frame into the next free slot; false when told to quit.
    bool Deliver() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return quit || !slots[fill].full; });
        if (quit) {
            return false;
        }
        Slot& slot = slots[fill];
        lock.unlock();
        if (frame->width != width || frame->height != height) {
            av.av_frame_unref(frame);
            Finish(true); // A size change in the middle of a stream is not supported.
            return false;
        }
        scaler = av.sws_getCachedContext(scaler, width, height,
                                         static_cast<AVPixelFormat>(frame->format), width, height,
                                         AV_PIX_FMT_RGBA, SWS_POINT, nullptr, nullptr, nullptr);
        if (scaler == nullptr) {
            av.av_frame_unref(frame);
            Finish(true);
            return false;
        }
        // Textures keep their bottom row first: write the rows upwards.
        const int stride = width * 4;
        uint8_t* planes[4] = {slot.pixels.data.data() + static_cast<size_t>(height - 1) * stride};
        int strides[4] = {-stride};
        av.sws_scale(scaler, frame->data, frame->linesize, 0, height, planes, strides);
        int64_t pts = frame->best_effort_timestamp;
        av.av_frame_unref(frame);
        lock.lock();
        slot.time = pts == AV_NOPTS_VALUE ? 0.0 : static_cast<double>(pts) * timeBase;
        slot.full = true;
        fill = (fill + 1) % FrameSlots;
        lock.unlock();
        changed.notify_all();
        return true;
    }

    void Finish(bool withError) {
        {
            std::lock_guard lock(mutex);
            ended = true;
            failed = withError;
        }
        changed.notify_all();
    }
};

void Describe(TypeBuilder<VideoPlayer::FileLocation>& type) {
    using L = VideoPlayer::FileLocation;
    type.Value("AbsolutePath", L::AbsolutePath)
        .Value("RelativeToStreamingAssetsFolder", L::RelativeToStreamingAssetsFolder);
}

void Describe(TypeBuilder<VideoPlayer::EventType>& type) {
    using E = VideoPlayer::EventType;
    type.Value("MetaDataReady", E::MetaDataReady)
        .Value("ReadyToPlay", E::ReadyToPlay)
        .Value("Started", E::Started)
        .Value("FirstFrameReady", E::FirstFrameReady)
        .Value("FinishedPlaying", E::FinishedPlaying)
        .Value("Closing", E::Closing)
        .Value("Error", E::Error)
        .Value("Stalled", E::Stalled)
        .Value("Unstalled", E::Unstalled)
        .Value("ResolutionChanged", E::ResolutionChanged);
}

void VideoPlayer::Describe(TypeBuilder<VideoPlayer>& type) {
    using V = VideoPlayer;
    type.Base<Behaviour>()
        .Field("m_TargetImage", &V::m_TargetImage, Stored | Script)
        .Field("events", &V::events, Stored)
        .Method("OpenMedia", &V::OpenMedia, Script)
        .Method("Play", &V::Play, Script)
        .Method("Pause", &V::Pause, Script)
        .Method("Stop", &V::Stop, Script)
        .Method("CloseMedia", &V::CloseMedia, Script)
        .Property("isPlaying", &V::isPlaying, Script)
        .Property("isOpen", &V::isOpen, Script)
        .Property("hasSound", &V::hasSound, Script)
        .Property("time", &V::time, Script)
        .Property("duration", &V::duration, Script)
        .Property("width", &V::width, Script)
        .Property("height", &V::height, Script)
        .Property("texture", &V::texture, Script)
        .Property("path", &V::path, Script);
}

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

bool VideoPlayer::isOpen() const noexcept {
    return m_Decoder != nullptr;
}
double VideoPlayer::duration() const noexcept {
    return m_Decoder ? m_Decoder->duration : 0.0;
}
int VideoPlayer::width() const noexcept {
    return m_Decoder ? m_Decoder->width : 0;
}
int VideoPlayer::height() const noexcept {
    return m_Decoder ? m_Decoder->height : 0;
}

bool VideoPlayer::OpenMedia(FileLocation location, const std::string& path, bool autoPlay) {
    CloseMedia();
    std::string file = ResolvePath(location, path);
    const FFmpegLibrary* av = FFmpegLibrary::Load();
    if (av == nullptr) {
        Log::Warning(
            Format("The video \"{}\" cannot be opened: {}", file, FFmpegLibrary::Failure()), this);
        return false;
    }
    auto decoder = std::make_unique<VideoDecoder>(*av);
    if (path.empty() || !decoder->Open(file, IsRelative(location))) {
        Log::Warning(Format("The video \"{}\" cannot be opened", file), this);
        return false;
    }
    m_Path = path;
    m_Location = location;
    m_Decoder = std::move(decoder);
    ++m_Generation;
    m_Clock = 0.0;
    m_Shown = -1.0;
    m_FirstFrame = false;
    m_Stalled = false;
    m_Failed = false;
    m_SoundLate = false;
    int oldWidth = m_Texture ? m_Texture->width() : 0;
    int oldHeight = m_Texture ? m_Texture->height() : 0;
    bool resized = m_Texture && (oldWidth != width() || oldHeight != height());
    if (!m_Texture || resized) {
        m_Texture = Texture2D::Create(width(), height(), TextureFormat::RGBA32, false, false);
        m_Texture->name = Format("Video {}", path);
    }
    if (RawImage* image = m_TargetImage.TryGet()) {
        image->SetTexture(m_Texture.Get());
    }
    m_Decoder->Start();
    Raise(EventType::MetaDataReady);
    if (resized) {
        Raise(EventType::ResolutionChanged);
    }
    Raise(EventType::ReadyToPlay);
    if (autoPlay && m_Decoder) {
        Play();
    }
    return true;
}

void VideoPlayer::Play() {
    if (!m_Decoder || m_Playing) {
        return;
    }
    m_Playing = true;
    PlaySound(true);
    Raise(EventType::Started);
}

void VideoPlayer::Pause() {
    m_Playing = false;
    PlaySound(false);
}

void VideoPlayer::PlaySound(bool playing) {
    if (m_Decoder && m_Decoder->sound) {
        m_Decoder->sound->SetPlaying(playing);
    }
}

bool VideoPlayer::hasSound() const noexcept {
    return m_Decoder && m_Decoder->sound;
}

void VideoPlayer::Stop() {
    m_Playing = false;
    if (!m_Decoder) {
        return;
    }
    // Going back to the start means reading the file again.
    const FFmpegLibrary& av = m_Decoder->av;
    m_Decoder.reset();
    ++m_Generation;
    auto reopened = std::make_unique<VideoDecoder>(av);
    if (reopened->Open(ResolvePath(m_Location, m_Path), IsRelative(m_Location))) {
        m_Decoder = std::move(reopened);
        ++m_Generation;
        m_Decoder->Start();
    }
    m_Clock = 0.0;
    m_Shown = -1.0;
    m_FirstFrame = false;
    m_SoundLate = false;
}

void VideoPlayer::CloseMedia() {
    if (!m_Decoder) {
        return;
    }
    m_Playing = false;
    m_Stalled = false;
    m_Decoder.reset(); // Ends the thread.
    ++m_Generation;
    Raise(EventType::Closing);
}

void VideoPlayer::OnEnable() {
    PlaySound(m_Playing);
}

void VideoPlayer::OnDisable() {
    PlaySound(false); // The picture's clock stops with the updates.
}

void VideoPlayer::OnDestroy() {
    m_Playing = false;
    m_Decoder.reset();
}

void VideoPlayer::Raise(EventType type, ErrorCode code) {
    Ref<Object> keep(this); // A handler may destroy the player.
    events.Invoke(Handle<Object>(this), static_cast<int32_t>(type), static_cast<int32_t>(code));
}

void VideoPlayer::Update() {
    if (!m_Decoder || !m_Playing) {
        return;
    }
    m_Clock += Time::deltaTime();
    ShowDueFrame();
}

void VideoPlayer::ShowDueFrame() {
    VideoDecoder& decoder = *m_Decoder;
    std::unique_lock lock(decoder.mutex);
    auto due = [&] {
        const auto& slot = decoder.slots[decoder.next];
        return slot.full && slot.time <= m_Clock;
    };
    // The frame shown depends on the clock alone: when the next frame is due but not decoded
    // yet, wait a little for it before calling the video stalled.
    auto ready = [&] {
        const auto& slot = decoder.slots[decoder.next];
        return slot.full || decoder.ended || decoder.quit;
    };
    bool shown = false;
    bool stalled = false;
    for (;;) {
        if (!decoder.changed.wait_for(lock, DueFrameWait, ready)) {
            stalled = true;
            break;
        }
        if (!due()) {
            break;
        }
        // Take every frame that is due; the last one is shown.
        auto& slot = decoder.slots[decoder.next];
        const auto& following = decoder.slots[(decoder.next + 1) % FrameSlots];
        if (!following.full || following.time > m_Clock) {
            m_Texture->LoadRawTextureData(slot.pixels);
            m_Shown = slot.time;
            shown = true;
        }
        slot.full = false;
        decoder.next = (decoder.next + 1) % FrameSlots;
        decoder.changed.notify_all();
    }
    // The sound due by the clock, too, before the mixer takes it at the end of the frame. A file
    // whose sound lags its picture too far is not waited for again.
    if (decoder.sound && !m_SoundLate && !decoder.changed.wait_for(lock, DueFrameWait, [&] {
            return decoder.soundDecoded >= m_Clock || decoder.ended || decoder.quit;
        })) {
        m_SoundLate = true;
    }
    bool finished = decoder.ended && !decoder.slots[decoder.next].full;
    bool failed = decoder.failed;
    double lastFrameEnd = std::max(m_Shown, 0.0) + decoder.frameDuration;
    const uint64_t generation = m_Generation;
    lock.unlock();

    if (shown) {
        m_Texture->Apply(false);
    }
    if (stalled != m_Stalled) {
        m_Stalled = stalled;
        Raise(stalled ? EventType::Stalled : EventType::Unstalled);
        if (m_Generation != generation) {
            return; // A handler closed or reopened the video.
        }
    }
    if (shown && !m_FirstFrame) {
        m_FirstFrame = true;
        Raise(EventType::FirstFrameReady);
        if (m_Generation != generation) {
            return; // A handler closed or reopened the video.
        }
    }
    if (failed && !m_Failed) {
        m_Failed = true;
        m_Playing = false;
        PlaySound(false);
        Raise(EventType::Error, ErrorCode::DecodeFailed);
        return;
    }
    // The last frame stays for its own duration before the video counts as finished.
    if (finished && !failed && m_Clock >= lastFrameEnd) {
        m_Playing = false; // The sound plays out what this frame is due to mix.
        Raise(EventType::FinishedPlaying);
    }
}

void RegisterVideoTypes() {
    if (!FirstRegistration(&RegisterVideoTypes)) {
        return;
    }
    RegisterCanvasTypes();
    RegisterAudioTypes();
    Registry& registry = Registry::Instance();
    registry.Register<VideoPlayer::FileLocation>();
    registry.Register<VideoPlayer::EventType>();
    registry.Register<VideoPlayer>();
}

} // namespace Vantor
