/*
 * Holds one mixer state for the whole program and turns it into sound in `MixFrame`. Sources and
 * streams put themselves on its lists and take themselves off; the lists hold plain pointers and
 * own nothing. Each mix sums the sources, then the streams, into one reused buffer, applies the
 * listener's gain and hands the result to the device. There is no lock here, so every call belongs
 * on the same thread.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioStream.h"
#include "engine/scene/Engine.h"

namespace Vantor {

namespace {

struct MixerState {
    std::unique_ptr<AudioDevice> device;
    /// Sources with something to mix. A source takes itself off before it goes, and mixing
    /// calls no script, so the pointers stay good.
    std::vector<AudioSource*> sources;
    /// Streams, which leave before they go.
    std::vector<AudioStream*> streams;
    std::vector<float> buffer; ///< Grows to the largest frame and stays, so mixing allocates not.
    bool installed = false;
};

MixerState& State() {
    static MixerState state;
    return state;
}

} // namespace

// Makes the silent device on demand, so after `Close` the next call, such as the one in
// `MixFrame`, installs a new one.
AudioDevice& AudioSystem::device() {
    auto& state = State();
    if (!state.device) {
        state.device = std::make_unique<SilentAudioDevice>();
    }
    return *state.device;
}

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device) {
    State().device = std::move(device);
}

SilentAudioDevice& AudioSystem::UseSilentDevice(int frequency, int channels) {
    auto device = std::make_unique<SilentAudioDevice>(frequency, channels);
    // Taken before the move, which empties `device`; it holds until another device is set.
    SilentAudioDevice& silent = *device;
    SetDevice(std::move(device));
    return silent;
}

void AudioSystem::OpenOutput() {
    if (auto output = OpenSdlAudioDevice()) {
        SetDevice(std::move(output));
    } else {
        UseSilentDevice();
    }
}

void AudioSystem::Close() {
    State().device.reset();
}

void AudioSystem::MixFrame() {
    auto& state = State();
    AudioDevice& output = device();
    int frames = output.FramesWanted();
    if (frames <= 0) {
        return;
    }
    const int channels = output.channels();
    size_t count = static_cast<size_t>(frames) * static_cast<size_t>(channels);
    if (state.buffer.size() < count) {
        state.buffer.resize(count);
    }
    // The span is made after any resize, which may move the buffer, and covers just this frame's
    // part of it.
    std::span<float> mix(state.buffer.data(), count);
    std::fill(mix.begin(), mix.end(), 0.0f);
    // In a pause neither list is visited, so streams keep their queues too, but the zeroed buffer
    // is still written below.
    if (!AudioListener::pause()) {
        auto& sources = state.sources;
        for (size_t i = 0; i < sources.size();) {
            if (sources[i]->MixInto(mix, channels, output.frequency())) {
                ++i;
            } else {
                // Cleared so that `Add` can list the source again. `i` stays put because erasing
                // moves the next source into its place.
                sources[i]->m_Mixed = false;
                sources.erase(sources.begin() + static_cast<ptrdiff_t>(i));
            }
        }
        for (AudioStream* stream : state.streams) {
            stream->MixInto(mix, channels);
        }
        const float gain = AudioListener::volume();
        for (float& sample : mix) {
            // Clamped only after summing and gain: two samples of 0.8 at a gain of 0.5 give 0.8,
            // where clamping the sum first would give 0.5.
            sample = std::clamp(sample * gain, -1.0f, 1.0f);
        }
    }
    output.Write(mix);
}

size_t AudioSystem::SourceCount() noexcept {
    return State().sources.size();
}

void AudioSystem::Install() {
    auto& state = State();
    if (!state.installed) {
        state.installed = true;
        Engine::AddStageHandler(FrameStage::EndOfFrame, &AudioSystem::MixFrame);
    }
}

void AudioSystem::Add(AudioSource& source) {
    // The flag mirrors membership of the list, so a source is never listed twice and mixed twice.
    if (!source.m_Mixed) {
        source.m_Mixed = true;
        State().sources.push_back(&source);
    }
}

void AudioSystem::Remove(AudioSource& source) {
    if (source.m_Mixed) {
        source.m_Mixed = false;
        std::erase(State().sources, &source);
    }
}

void AudioSystem::AddStream(AudioStream& stream) {
    State().streams.push_back(&stream);
}

void AudioSystem::RemoveStream(AudioStream& stream) {
    std::erase(State().streams, &stream);
}

} // namespace Vantor
