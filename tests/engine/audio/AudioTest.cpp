/*
 * Checks sound playback from end to end without real audio hardware. A manual clock steps the
 * engine in fixed frames, the mixer writes into a silent device that records, and the tests
 * compare the recorded samples and each source's position with values worked out by hand. WAV
 * files are built byte by byte to test the decoder with good and damaged input, and the last tests
 * drive the same classes from Lua. The listener's volume and pause act on the whole mix, so tests
 * that change them set them back.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <cstring>

#include "engine/asset/AssetImporters.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Clock.h"
#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneTypes.h"
#include "engine/script/LuaState.h"
#include "support/script/ScriptSweep.h"

namespace Vantor {
namespace {

// The device's rate. A clip of this same rate moves on by one sample per device frame at pitch 1,
// so recorded samples can be compared with clip samples one to one.
constexpr int Rate = 8000;
constexpr double Pi = 3.14159265358979323846;

// Makes a mono clip that starts at phase zero, so its first sample is 0. Sine(100, 0.5f, 1.0) has
// 8000 samples with 80 to a period. A fractional frame count is cut off.
Ref<AudioClip> Sine(double hertz, float amplitude, double seconds, int frequency = Rate) {
    int frames = static_cast<int>(seconds * frequency);
    std::vector<float> samples(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        samples[size_t(i)] =
            amplitude * static_cast<float>(std::sin(2 * Pi * hertz * i / frequency));
    }
    return MakeRef<AudioClip>(std::move(samples), 1, frequency);
}

/// Frames stepped by a manual clock into a recording silent device.
class AudioTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterSceneTypes();
        RegisterAudioTypes();
        Clock::Set(&m_Clock);
        // The manual clock must be in place first, so that the reset time starts from it and not
        // from the real clock.
        Time::Reset();
        m_Device = &AudioSystem::UseSilentDevice(Rate, m_Channels);
        m_Device->SetRecording(true);
    }
    void TearDown() override {
        Engine::Shutdown();
        AudioSystem::Close();
        // m_Clock is a member of the fixture, so the global pointer to it has to go before the
        // fixture does. The engine and the audio system are shut down while the clock still
        // exists.
        Clock::Set(nullptr);
    }
    /// Frames of 1/100 s (80 device frames each) until `seconds` have passed.
    void Run(double seconds) {
        // Rounding matters because a product can land just under a whole number: 0.29 * 100 is
        // 28.999999999999996, which a plain cast would turn into 28 steps.
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 100)); ++i) {
            m_Clock.Advance(0.01);
            Engine::Step();
        }
    }
    // Gives a silent source on an object of its own; the clip may be null. m_Objects keeps the
    // object alive until the fixture ends, so a source goes on playing after the caller's Ref is
    // gone unless it is stopped.
    Ref<AudioSource> Source(Ref<AudioClip> clip) {
        auto object = GameObject::Create("speaker");
        m_Objects.push_back(object);
        auto* source = object->AddComponent<AudioSource>();
        source->playOnAwake = false;
        source->SetClip(clip.Get());
        return Ref<AudioSource>(source);
    }

    // With one channel a recorded sample is a device frame, which is why the sizes expected below
    // are plain frame counts.
    int m_Channels = 1;
    ManualClock m_Clock;
    SilentAudioDevice* m_Device = nullptr;
    std::vector<Ref<GameObject>> m_Objects;
};

TEST_F(AudioTest, MixedToneHasTheExpectedSamples) {
    auto low = Source(Sine(440, 0.25f, 1.0));
    auto high = Source(Sine(660, 0.5f, 1.0));
    high->SetVolume(0.5f);
    low->Play();
    high->Play();
    Run(0.1);

    std::vector<float> mix = m_Device->TakeRecorded();
    // 0.1 s is 10 steps of 80 frames. The comparison is made sample by sample, so both sources
    // must start on the very first frame.
    ASSERT_EQ(mix.size(), 800u);
    for (size_t i = 0; i < mix.size(); ++i) {
        float expected =
            0.25f * static_cast<float>(std::sin(2 * Pi * 440 * double(i) / Rate)) +
            0.5f * 0.5f * static_cast<float>(std::sin(2 * Pi * 660 * double(i) / Rate));
        // The volume of 0.5 halves the higher tone from 0.5 to 0.25, so the two peaks add up to
        // 0.5 at most and the clamp never comes into play.
        ASSERT_NEAR(mix[i], expected, 1e-6f) << "frame " << i;
    }
}

TEST_F(AudioTest, MixIsClampedScaledByTheListenerAndSilentWhilePaused) {
    struct Case {
        float listenerVolume;
        bool listenerPaused;
        bool mute;
        float expected; ///< Two full-scale constant clips summed.
    };
    // The second row fixes the order of the steps: (1 + 1) x 0.25 is 0.5, whereas clamping the sum
    // to 1 first would give 0.25.
    const Case cases[] = {
        {1.0f, false, false, 1.0f},  // 2.0 clamped
        {0.25f, false, false, 0.5f}, // scaled before the clamp
        {1.0f, true, false, 0.0f},
        {1.0f, false, true, 0.5f}, // one of the two muted: the other's 1.0 at a quarter
    };
    for (const Case& row : cases) {
        auto full = MakeRef<AudioClip>(std::vector<float>(Rate, 1.0f), 1, Rate);
        auto a = Source(full);
        auto b = Source(full);
        b->mute = row.mute;
        // The muted row uses a listener volume of 0.5 in place of its own field: one clip at 1.0
        // is left, and 1.0 x 0.5 gives the expected 0.5.
        AudioListener::SetVolume(row.mute ? 0.5f : row.listenerVolume);
        AudioListener::SetPause(row.listenerPaused);
        a->Play();
        b->Play();
        Run(0.05);
        std::vector<float> mix = m_Device->TakeRecorded();
        ASSERT_EQ(mix.size(), 400u);
        EXPECT_THAT(mix, testing::Each(testing::FloatEq(row.expected)))
            << row.listenerVolume << " paused " << row.listenerPaused;
        // A paused listener holds every position.
        EXPECT_FLOAT_EQ(a->time(), row.listenerPaused ? 0.0f : 0.05f);
        // The sources of this row live on in m_Objects, and without a stop their one-second clips
        // would sound in the next row's mix.
        a->Stop();
        b->Stop();
        AudioListener::SetPause(false);
        AudioListener::SetVolume(1.0f);
    }
}

TEST_F(AudioTest, PauseContinuesStopRewindsAndANaturalEndReadsTheLength) {
    enum class Do { Play, Pause, UnPause, Stop, Seek, Nothing };
    struct Step {
        Do action;
        double run; ///< Seconds stepped after it.
        float time; ///< Expected afterwards.
        bool playing;
    };
    struct Case {
        const char* name;
        bool loop;
        std::vector<Step> steps;
    };
    // The steps of a case run on one source, each from the state the last one left. Play goes on
    // from a pause but starts over from 0 while playing or after the end. A natural end leaves the
    // time at the clip's length, 1.0, while Stop sets it to 0. In the loop case 1.25 s of a
    // one-second clip reads 0.25.
    const std::vector<Case> cases = {
        {"pause and continue",
         false,
         {{Do::Play, 0.25, 0.25f, true},
          {Do::Pause, 0.25, 0.25f, false},
          {Do::Play, 0.25, 0.5f, true},
          {Do::Pause, 0.1, 0.5f, false},
          {Do::UnPause, 0.1, 0.6f, true}}},
        {"stop rewinds",
         false,
         {{Do::Play, 0.3, 0.3f, true}, {Do::Stop, 0.2, 0.0f, false}, {Do::Play, 0.1, 0.1f, true}}},
        {"natural end",
         false,
         {{Do::Play, 1.5, 1.0f, false},
          {Do::Nothing, 0.2, 1.0f, false},
          {Do::Play, 0.1, 0.1f, true}}},
        {"play while playing restarts",
         false,
         {{Do::Play, 0.4, 0.4f, true}, {Do::Play, 0.1, 0.1f, true}}},
        {"seek, then play from there",
         false,
         {{Do::Seek, 0.0, 0.5f, false}, {Do::Play, 0.2, 0.7f, true}}},
        {"loop comes round", true, {{Do::Play, 1.25, 0.25f, true}}},
    };
    for (const Case& row : cases) {
        auto source = Source(Sine(100, 0.5f, 1.0));
        source->loop = row.loop;
        for (size_t i = 0; i < row.steps.size(); ++i) {
            const Step& step = row.steps[i];
            switch (step.action) {
            case Do::Play:
                source->Play();
                break;
            case Do::Pause:
                source->Pause();
                break;
            case Do::UnPause:
                source->UnPause();
                break;
            case Do::Stop:
                source->Stop();
                break;
            case Do::Seek:
                source->SetTime(0.5f);
                break;
            case Do::Nothing:
                break;
            }
            // A run of 0.0 steps no frame at all, so the seek is checked before anything has been
            // mixed.
            Run(step.run);
            // One device frame lasts 0.000125 s, which is more than the tolerance, so being off by
            // a single frame fails.
            EXPECT_NEAR(source->time(), step.time, 1e-4f) << row.name << ", step " << i;
            EXPECT_EQ(source->isPlaying(), step.playing) << row.name << ", step " << i;
        }
        source->Stop();
    }
}

TEST_F(AudioTest, PitchAndClipFrequencySetTheDuration) {
    struct Case {
        int clipFrequency;
        float pitch;
        double seconds; ///< How long a one-second clip plays.
    };
    // The time is the clip's length divided by the size of the pitch, so -2 lasts 0.5 s just as 2
    // does. A clip of twice the rate has 16000 samples but uses up two per device frame, and still
    // takes 1 s.
    const Case cases[] = {{Rate, 1.0f, 1.0},     {Rate, 2.0f, 0.5}, {Rate * 2, 1.0f, 1.0},
                          {Rate * 2, 2.0f, 0.5}, {Rate, 0.5f, 2.0}, {Rate, -2.0f, 0.5}};
    for (const Case& row : cases) {
        auto source = Source(Sine(100, 0.5f, 1.0, row.clipFrequency));
        source->SetPitch(row.pitch);
        source->Play();
        // The two runs close in on the end from both sides: for 0.5 s the source must still play
        // at 0.48 s and be done at 0.51 s.
        Run(row.seconds - 0.02);
        EXPECT_TRUE(source->isPlaying()) << row.clipFrequency << " x" << row.pitch;
        Run(0.03);
        EXPECT_FALSE(source->isPlaying()) << row.clipFrequency << " x" << row.pitch;
    }
}

TEST_F(AudioTest, ResamplingInterpolatesBetweenFrames) {
    auto ramp = MakeRef<AudioClip>(
        std::vector<float>{0.0f, 0.5f, 1.0f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f}, 1, Rate);
    auto source = Source(ramp);
    // Each device frame moves half a clip frame, so every second output lies midway between two
    // samples: output 1 is (0 + 0.5) / 2 = 0.25. The clip is over long before the 80 frames are,
    // so only the first 9 are compared.
    source->SetPitch(0.5f);
    source->Play();
    Run(0.01);
    std::vector<float> mix = m_Device->TakeRecorded();
    ASSERT_GE(mix.size(), 9u);
    EXPECT_THAT(std::vector<float>(mix.begin(), mix.begin() + 9),
                testing::Pointwise(testing::FloatEq(),
                                   {0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f}));
}

TEST_F(AudioTest, OneShotsAndDelaysMixOverTheClip) {
    auto source = Source(Sine(100, 0.5f, 1.0));
    auto click = MakeRef<AudioClip>(std::vector<float>(80, 0.25f), 1, Rate);
    source->PlayDelayed(0.05f);
    // A source waiting out its delay already counts as playing, though its time stays at 0 until
    // the sound starts.
    EXPECT_TRUE(source->isPlaying());
    Run(0.05);
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    source->PlayOneShot(click.Get(), 2.0f);
    Run(0.01);
    std::vector<float> mix = m_Device->TakeRecorded();
    // The recording gathers over both runs: 400 silent frames of delay, then 80 in which the clip
    // and the click start together.
    ASSERT_EQ(mix.size(), 480u);
    EXPECT_THAT(std::vector<float>(mix.begin(), mix.begin() + 400), testing::Each(0.0f));
    EXPECT_FLOAT_EQ(mix[400], 0.5f); // the clip's first frame is 0; the click is 0.25 x 2
    EXPECT_FLOAT_EQ(source->time(), 0.01f);
    Run(0.02);
    // The click lasted 80 frames and is over; the clip alone keeps the source in the mix.
    EXPECT_EQ(AudioSystem::SourceCount(), 1u);
    source->Stop();
    Run(0.01);
    EXPECT_EQ(AudioSystem::SourceCount(), 0u);
}

TEST_F(AudioTest, DestroyedSourcesAndDisabledOnesLeaveTheMix) {
    auto source = Source(Sine(100, 0.5f, 1.0));
    source->Play();
    Run(0.01);
    EXPECT_EQ(AudioSystem::SourceCount(), 1u);
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    source->SetEnabled(true);
    source->Play();
    // The Ref still holds the component, so calling it after this is valid. Unlike the Stop above,
    // the count is checked here without a step in between.
    Object::DestroyImmediate(source->gameObject());
    EXPECT_EQ(AudioSystem::SourceCount(), 0u);
    source->Play(); // callable on a destroyed source, and does nothing
    Run(0.01);
    EXPECT_FALSE(source->isPlaying());
}

// WAV files built by hand: the RIFF header, a format chunk and a data chunk.
std::vector<uint8_t> Wav(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits,
                         std::vector<uint8_t> data, bool extensible = false) {
    // With a 16-byte format chunk the layout is: RIFF header at 0, LIST at 12, "fmt " at 24 with
    // its size at 28 and its body at 32, "data" at 48 and the samples from 56.
    // BadFilesAreFormatErrors patches and cuts files at these offsets, so a change here has to be
    // carried over there.
    std::vector<uint8_t> out;
    auto put16 = [&](uint32_t v) { out.insert(out.end(), {uint8_t(v), uint8_t(v >> 8)}); };
    auto put32 = [&](uint32_t v) {
        put16(v & 0xFFFF);
        put16(v >> 16);
    };
    auto tagText = [&](const char* text) {
        for (int i = 0; i < 4; ++i) {
            out.push_back(static_cast<uint8_t>(text[i]));
        }
    };
    uint16_t align = static_cast<uint16_t>(channels * bits / 8);
    tagText("RIFF");
    // The overall size is left at 0, so the reader must find its way by the chunks' own sizes.
    put32(0);
    tagText("WAVE");
    tagText("LIST"); // a chunk that the reader skips, of odd length
    put32(3);
    // Three bytes of content and one of padding, since RIFF chunks start at even offsets. A reader
    // that skipped only 3 would miss the format chunk.
    out.insert(out.end(), {'a', 'b', 'c', 0});
    tagText("fmt ");
    put32(extensible ? 40 : 16);
    // The extensible form puts a marker here and the real tag further on, at the start of the
    // sub-format field. Its body is the usual 16 bytes, a 2-byte size and the 22 bytes it counts:
    // 40 in all.
    put16(extensible ? 0xFFFE : tag);
    put16(channels);
    put32(rate);
    put32(rate * align);
    put16(align);
    put16(bits);
    if (extensible) {
        put16(22);
        put16(bits);
        put32(3);
        put16(tag);
        out.insert(out.end(), 14, 0);
    }
    tagText("data");
    put32(static_cast<uint32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

// Copies the values as they lie in memory, which matches the low-byte-first order of WAV on a
// little-endian machine.
template <class T>
std::vector<uint8_t> Bytes(std::initializer_list<T> values) {
    std::vector<uint8_t> out(values.size() * sizeof(T));
    std::memcpy(out.data(), values.begin(), out.size());
    return out;
}

TEST(WavReader, ReadsEverySampleFormat) {
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
        std::vector<float> expected;
    };
    // Integers are divided by their full range: 8-bit samples are centred on 128, so 192 gives 64
    // / 128 = 0.5, and the 24-bit bytes 0, 0, 0x80 are the lowest value, -1. Floats are clamped,
    // 2.0 to 1.0, and NaN becomes 0. Three 16-bit samples in stereo are one and a half frames, of
    // which one is kept.
    const std::vector<Case> cases = {
        {"8-bit", Wav(1, 1, 8000, 8, {0, 128, 192}), {-1.0f, 0.0f, 0.5f}},
        {"16-bit", Wav(1, 1, 8000, 16, Bytes<int16_t>({-32768, 0, 16384})), {-1.0f, 0.0f, 0.5f}},
        {"24-bit", Wav(1, 1, 8000, 24, {0, 0, 0x80, 0, 0, 0, 0, 0, 0x40}), {-1.0f, 0.0f, 0.5f}},
        {"32-bit",
         Wav(1, 1, 8000, 32, Bytes<int32_t>({INT32_MIN, 0, 1 << 30})),
         {-1.0f, 0.0f, 0.5f}},
        {"float", Wav(3, 1, 8000, 32, Bytes<float>({-1.0f, 0.0f, 2.0f})), {-1.0f, 0.0f, 1.0f}},
        {"double", Wav(3, 1, 8000, 64, Bytes<double>({-0.5, NAN, 0.5})), {-0.5f, 0.0f, 0.5f}},
        {"extensible stereo",
         Wav(1, 2, 8000, 16, Bytes<int16_t>({-32768, 16384}), true),
         {-1.0f, 0.5f}},
        {"partial last frame dropped",
         Wav(1, 2, 8000, 16, Bytes<int16_t>({0, 0, 0})),
         {0.0f, 0.0f}},
    };
    for (const Case& row : cases) {
        auto clip = AudioClip::Decode(row.file, row.name);
        EXPECT_THAT(std::vector<float>(clip->data().begin(), clip->data().end()),
                    testing::Pointwise(testing::FloatEq(), row.expected))
            << row.name;
        EXPECT_EQ(clip->frequency(), 8000) << row.name;
        EXPECT_EQ(clip->name, row.name);
    }
}

TEST_F(AudioTest, SoundFilesLoadAsClips) {
    EXPECT_EQ(AssetImporters::TypeNameForPath("assets/audios/ui/Click.WAV"), "AudioClip");
    EXPECT_EQ(AssetImporters::TypeNameForPath("assets/audios/theme.ogg"), "AudioClip");
    const AssetImporter* importer = AssetImporters::Find("AudioClip");
    ASSERT_NE(importer, nullptr);
    std::vector<uint8_t> file = Wav(1, 1, 8000, 16, Bytes<int16_t>({0, 16384}));
    AssetSource source{"assets/audios/click.wav", "click", "AudioClip", file, nullptr, nullptr};
    Ref<Object> clip = (*importer)(source);
    ASSERT_TRUE(dynamic_cast<AudioClip*>(clip.Get()));
    EXPECT_EQ(static_cast<AudioClip*>(clip.Get())->samples(), 2);
    // It starts like an Ogg file but has nothing usable after that, and must fail with the same
    // error type as a bad WAV.
    std::vector<uint8_t> junk = {'O', 'g', 'g', 'S', 1, 2};
    source.bytes = junk;
    EXPECT_THROW((*importer)(source), FormatError);
}

TEST(WavReader, BadFilesAreFormatErrors) {
    auto good = Wav(1, 1, 8000, 16, Bytes<int16_t>({1, 2}));
    // Changes a copy, so each case has just one wrong field. The use of at() makes an offset
    // outside the file throw instead of writing past it.
    auto withField = [&](size_t offset, std::vector<uint8_t> bytes) {
        auto file = good;
        for (size_t i = 0; i < bytes.size(); ++i) {
            file.at(offset + i) = bytes[i];
        }
        return file;
    };
    // Offsets into `good`: the format chunk's body starts at 32.
    struct Case {
        std::vector<uint8_t> file;
        const char* message;
    };
    // The cuts fall right before a chunk: 24 bytes end after LIST, 48 after the format body. The
    // block size should be 2 for 16-bit mono, so 7 is refused. A format size of 15 is one short of
    // the minimum, and 0xFFFF is far more than the 60 bytes of the file.
    const std::vector<Case> cases = {
        {{}, "not a WAV or Ogg Vorbis file"},
        {{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '}, "no RIFF WAVE header"},
        {std::vector<uint8_t>(good.begin(), good.begin() + 24), "no format chunk"},
        {std::vector<uint8_t>(good.begin(), good.begin() + 48), "no data chunk"},
        {withField(32, {2, 0}), "neither PCM nor float"},
        {withField(32 + 14, {12, 0}), "12-bit PCM"},
        {withField(32 + 2, {0, 0}), "0 channels"},
        {withField(32 + 4, {0, 0, 0, 0}), "a frequency of 0 Hz"},
        {withField(32 + 12, {7, 0}), "a block of 7 bytes"},
        {withField(28, {15, 0, 0, 0}), "the format chunk is too short"},
        {withField(28, {0xFF, 0xFF, 0, 0}), "runs past the end"},
    };
    for (const Case& row : cases) {
        try {
            AudioClip::Decode(row.file, "bad.wav");
            // Decode is expected to throw, so getting here is the failure. Other exception types
            // are not caught and fail the test as well.
            ADD_FAILURE() << "no error for " << row.message;
        } catch (const FormatError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(row.message));
        }
    }
}

TEST_F(AudioTest, ScriptsPlayAndReadSources) {
    LuaState state;
    state.Create();
    auto source = Source(nullptr);
    auto play = state.Run(R"lua(
        return function(source)
            local clip = AudioClip.Create("beep", 8000, 1, 8000)
            assert(clip.length == 1 and clip.channels == 1 and clip.frequency == 8000)
            assert(clip:SetData({0.5, 0.5}, 0))
            source.clip = clip
            source.pitch = 2
            source:Play()
            AudioListener.volume = 0.5
            return source.isPlaying
        end
    )lua",
                          "audio");
    EXPECT_TRUE(CallScript<bool>(play.at(0), source));
    Run(0.01);
    // At pitch 2, 0.01 s of device time covers 0.02 s of the clip. The first sample is the
    // script's 0.5 times the listener's 0.5.
    EXPECT_FLOAT_EQ(source->time(), 0.02f);
    EXPECT_FLOAT_EQ(m_Device->recorded()[0], 0.25f);
    AudioListener::SetVolume(1.0f);
    state.Close();
}

TEST_F(AudioTest, EveryMemberSurvivesJunkArguments) {
    LuaState state;
    state.Create();
    auto clip = Sine(100, 0.5f, 0.1);
    Source(clip)->Play();
    ScriptSweepResult result = SweepScriptApi(
        state, [](const TypeInfo& type) { return type.Name().starts_with("Audio"); });
    // An empty list of failures would also come from a sweep that matched no type, so the number
    // of calls is checked too.
    EXPECT_GT(result.calls, 100);
    EXPECT_THAT(result.failures, testing::IsEmpty());
    // Steps the engine once more with whatever state the junk calls left behind, so that the mixer
    // has to cope with it as well.
    Run(0.2);
    state.Close();
}

} // namespace
} // namespace Vantor
