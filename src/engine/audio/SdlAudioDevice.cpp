// The SDL2 sound output. SDL's audio thread only ever reads the ring; the main thread only ever
// writes it. Each side publishes its position with release and reads the other's with acquire.
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace Vantor {

namespace {

/// How far ahead of the speaker the main thread mixes. A frame may stall for up to this long
/// before the output runs dry; a sound started now is heard at most this much later.
constexpr double LeadSeconds = 0.08;

class SdlAudioDevice final : public AudioDevice {
public:
    ~SdlAudioDevice() override {
        if (m_Device != 0) {
            SDL_CloseAudioDevice(m_Device);
        }
        if (m_Initialised) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }

    bool Open(int frequency, int channels) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning(Format("no sound output: {}", SDL_GetError()));
            return false;
        }
        m_Initialised = true;
        SDL_AudioSpec wanted{};
        wanted.freq = frequency;
        wanted.format = AUDIO_F32SYS;
        wanted.channels = static_cast<Uint8>(channels);
        wanted.samples = 1024;
        wanted.callback = &SdlAudioDevice::Pull;
        wanted.userdata = this;
        SDL_AudioSpec obtained{};
        m_Device =
            SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained,
                                SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
        if (m_Device == 0) {
            Log::Warning(Format("no sound output: {}", SDL_GetError()));
            return false;
        }
        m_Frequency = obtained.freq;
        m_Channels = obtained.channels;
        m_Lead = static_cast<size_t>(LeadSeconds * m_Frequency) + obtained.samples;
        m_Ring.assign(std::bit_ceil(m_Lead * static_cast<size_t>(m_Channels) * 2), 0.0f);
        SDL_PauseAudioDevice(m_Device, 0);
        return true;
    }

    int frequency() const noexcept override { return m_Frequency; }
    int channels() const noexcept override { return m_Channels; }

    int FramesWanted() override {
        size_t queued =
            (m_Written.load(std::memory_order_relaxed) - m_Read.load(std::memory_order_acquire)) /
            static_cast<size_t>(m_Channels);
        return queued >= m_Lead ? 0 : static_cast<int>(m_Lead - queued);
    }

    void Write(std::span<const float> samples) override {
        size_t written = m_Written.load(std::memory_order_relaxed);
        size_t room = m_Ring.size() - (written - m_Read.load(std::memory_order_acquire));
        size_t count = std::min(samples.size(), room);
        count -= count % static_cast<size_t>(m_Channels); // Whole frames only.
        size_t mask = m_Ring.size() - 1;
        for (size_t i = 0; i < count; ++i) {
            m_Ring[(written + i) & mask] = samples[i];
        }
        m_Written.store(written + count, std::memory_order_release);
    }

private:
    static void SDLCALL Pull(void* self, Uint8* stream, int length) {
        auto& device = *static_cast<SdlAudioDevice*>(self);
        auto* out = reinterpret_cast<float*>(stream);
        size_t wanted = static_cast<size_t>(length) / sizeof(float);
        size_t read = device.m_Read.load(std::memory_order_relaxed);
        size_t available = device.m_Written.load(std::memory_order_acquire) - read;
        size_t count = std::min(wanted, available);
        size_t mask = device.m_Ring.size() - 1;
        for (size_t i = 0; i < count; ++i) {
            out[i] = device.m_Ring[(read + i) & mask];
        }
        // Ran dry (a long frame): silence rather than a repeat of old sound.
        std::fill(out + count, out + wanted, 0.0f);
        device.m_Read.store(read + count, std::memory_order_release);
    }

    bool m_Initialised = false;
    SDL_AudioDeviceID m_Device = 0;
    int m_Frequency = 0;
    int m_Channels = 0;
    size_t m_Lead = 0; ///< Frames kept queued.
    std::vector<float> m_Ring;
    std::atomic<size_t> m_Written{0};
    std::atomic<size_t> m_Read{0};
};

} // namespace

std::unique_ptr<AudioDevice> OpenSdlAudioDevice(int frequency, int channels) {
    auto device = std::make_unique<SdlAudioDevice>();
    if (!device->Open(frequency, channels)) {
        return nullptr;
    }
    return device;
}

} // namespace Vantor
