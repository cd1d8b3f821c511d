#pragma once

#include <memory>
#include <span>
#include <vector>

namespace Vantor {

/// Where the mix goes. The main thread asks each frame how many frames the device can take,
/// mixes exactly that many and writes them; a device that plays on another thread keeps its own
/// buffer between the two. Replaceable, so that tests read the mix instead of hearing it.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual int frequency() const noexcept = 0;
    virtual int channels() const noexcept = 0;
    /// The frames to mix now; called once a frame.
    virtual int FramesWanted() = 0;
    /// Interleaved frames of the mix, at most `FramesWanted()` of them.
    virtual void Write(std::span<const float> samples) = 0;
};

/// The device when there is no sound output (headless runs, tests, no audio driver). It takes as
/// many frames as the engine clock's unscaled time has moved on, so that sources play at the
/// speed they would be heard, and can keep what it was given for a test to read.
class SilentAudioDevice final : public AudioDevice {
public:
    explicit SilentAudioDevice(int frequency = 48000, int channels = 2);

    int frequency() const noexcept override { return m_Frequency; }
    int channels() const noexcept override { return m_Channels; }
    int FramesWanted() override;
    void Write(std::span<const float> samples) override;

    /// Starts or stops keeping the mix; off by default, so that a long headless run does not
    /// grow without end.
    void SetRecording(bool recording);
    /// The mix kept since recording started or was last taken, interleaved.
    std::span<const float> recorded() const noexcept { return m_Recorded; }
    std::vector<float> TakeRecorded();

private:
    int m_Frequency;
    int m_Channels;
    double m_LastTime = 0.0;
    double m_Owed = 0.0; ///< Fractions of a frame carried to the next one.
    bool m_Recording = false;
    std::vector<float> m_Recorded;
};

/// Opens the system's sound output through SDL2: a callback on SDL's thread drains a lock-free
/// ring that the main thread fills. Null, with the reason logged, when no output can be opened.
std::unique_ptr<AudioDevice> OpenSdlAudioDevice(int frequency = 48000, int channels = 2);

} // namespace Vantor
