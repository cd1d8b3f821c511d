// Streamed sound: queued by a producer, taken by the mixer while it plays.

#include <gmock/gmock.h>

#include <vector>

#include "engine/audio/AudioStream.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"

namespace Vantor {
namespace {

using testing::ElementsAre;

std::vector<float> Mix(AudioStream& stream, size_t frames, int channels) {
    std::vector<float> out(frames * static_cast<size_t>(channels), 0.0f);
    stream.MixInto(out, channels);
    return out;
}

TEST(AudioStreamTest, PlaysInOrderAndWaitsWhilePaused) {
    AudioStream stream(1, 48000, 8);
    stream.Write(std::vector<float>{0.1f, 0.2f, 0.3f});
    EXPECT_THAT(Mix(stream, 2, 1), ElementsAre(0.0f, 0.0f)); // Not playing yet: kept.
    EXPECT_EQ(stream.framesQueued(), 3u);
    stream.SetPlaying(true);
    // Mono reaches both channels; what is not there yet is silence.
    EXPECT_THAT(Mix(stream, 2, 2), ElementsAre(0.1f, 0.1f, 0.2f, 0.2f));
    EXPECT_THAT(Mix(stream, 3, 1), ElementsAre(0.3f, 0.0f, 0.0f));
    EXPECT_EQ(stream.framesPlayed(), 3u);
    EXPECT_EQ(stream.framesWritten(), 3u);
}

TEST(AudioStreamTest, AProducerTooFarAheadDropsTheOldestFrames) {
    AudioStream stream(2, 48000, 3);
    stream.SetPlaying(true);
    stream.Write(std::vector<float>{1, -1, 2, -2});
    stream.Write(std::vector<float>{3, -3, 4, -4}); // Wraps and pushes out the first frame.
    EXPECT_THAT(Mix(stream, 4, 2), ElementsAre(2, -2, 3, -3, 4, -4, 0, 0));
    stream.Write(std::vector<float>{5, -5, 6, -6, 7, -7, 8, -8, 9, -9}); // More than it holds.
    EXPECT_THAT(Mix(stream, 3, 2), ElementsAre(7, -7, 8, -8, 9, -9));
    EXPECT_EQ(stream.framesWritten(), 9u);
}

TEST(AudioStreamTest, TheMixerHearsAStreamUntilItGoes) {
    ManualClock clock;
    Clock::Set(&clock);
    Time::Reset();
    AudioSystem::Install();
    SilentAudioDevice& device = AudioSystem::UseSilentDevice(100, 1);
    device.SetRecording(true);
    {
        AudioStream stream(1, 100, 16);
        stream.SetPlaying(true);
        stream.Write(std::vector<float>{0.5f, 0.25f, 0.125f});
        clock.Advance(0.02); // Two frames of the device.
        Engine::Step();
        EXPECT_THAT(device.TakeRecorded(), ElementsAre(0.5f, 0.25f));
    }
    clock.Advance(0.02);
    Engine::Step(); // The stream has left the mixer.
    EXPECT_THAT(device.TakeRecorded(), ElementsAre(0.0f, 0.0f));
    Engine::Shutdown();
    AudioSystem::Close();
    Clock::Set(nullptr);
}

} // namespace
} // namespace Vantor
