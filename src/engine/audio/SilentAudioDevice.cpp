#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"

namespace Vantor {

SilentAudioDevice::SilentAudioDevice(int frequency, int channels)
    : m_Frequency(frequency)
    , m_Channels(channels)
    , m_LastTime(Time::unscaledTimeAsDouble()) {
    if (frequency < 1 || frequency > 384000 || channels < 1 || channels > 16) {
        throw ArgumentError(Format("a sound device of {} channels at {} Hz", channels, frequency));
    }
}

int SilentAudioDevice::FramesWanted() {
    double now = Time::unscaledTimeAsDouble();
    // A reset of the clock starts it again from zero.
    double elapsed = now >= m_LastTime ? now - m_LastTime : now;
    m_LastTime = now;
    m_Owed += elapsed * m_Frequency;
    // Steps of the clock in decimal fractions do not add up exactly in binary; a frame short by
    // rounding noise is still a frame.
    double frames = std::floor(m_Owed + 1e-6);
    m_Owed -= frames;
    return static_cast<int>(frames);
}

void SilentAudioDevice::Write(std::span<const float> samples) {
    if (m_Recording) {
        m_Recorded.insert(m_Recorded.end(), samples.begin(), samples.end());
    }
}

void SilentAudioDevice::SetRecording(bool recording) {
    m_Recording = recording;
}

std::vector<float> SilentAudioDevice::TakeRecorded() {
    return std::exchange(m_Recorded, {});
}

} // namespace Vantor
