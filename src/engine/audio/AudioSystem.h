#pragma once

#include <memory>

#include "engine/audio/AudioDevice.h"

namespace Vantor {

class AudioSource;
class AudioStream;

/// The mixer and its device. Once a frame (at the end of the frame, on the main thread) it asks
/// the device how much it can take, sums the playing sources and streams into that many frames,
/// clamps the sum and writes it. Without a device of its own choosing it uses a silent one.
class AudioSystem {
public:
    /// The device in use; a silent one at 48 kHz stereo when none was set.
    static AudioDevice& device();
    static void SetDevice(std::unique_ptr<AudioDevice> device);
    /// Installs a silent device and returns it, for tests that read the mix.
    static SilentAudioDevice& UseSilentDevice(int frequency = 48000, int channels = 2);
    /// The system's sound output, or a silent device when there is none.
    static void OpenOutput();
    /// Lets go of the device (and the system's sound output with it).
    static void Close();

    /// Mixes one frame's worth; the engine calls it at the end of each frame.
    static void MixFrame();
    /// Sources that the mixer visits: playing, paused or finishing a one-shot.
    static size_t SourceCount() noexcept;

    /// Installs the frame stage that mixes; once.
    static void Install();

private:
    friend class AudioSource;
    friend class AudioStream;
    static void Add(AudioSource& source);
    static void Remove(AudioSource& source);
    static void AddStream(AudioStream& stream);
    static void RemoveStream(AudioStream& stream);
};

} // namespace Vantor
