// A video written by the library's encoder plays into a raw image frame by frame, by the
// player's clock, and reports what happens.

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioSystem.h"
#include "engine/canvas/Image.h"
#include "engine/gfx/Texture2D.h"
#include "engine/os/Application.h"
#include "engine/reflect/Registry.h"
#include "engine/video/VideoPlayer.h"
#include "tests/engine/canvas/CanvasTest.h"
#include "tests/engine/video/VideoFiles.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// Records what the player raises.
class EventRecorder : public Behaviour {
public:
    // The name given here is the one the stored call in SetUp looks for, so the two strings must
    // stay equal.
    static void Describe(TypeBuilder<EventRecorder>& type) {
        type.Base<Behaviour>().Method("OnEvent", &EventRecorder::OnEvent, Script);
    }
    void OnEvent(Object* player, int type, int code) {
        EXPECT_NE(player, nullptr);
        seen.emplace_back(type, code);
    }
    std::vector<std::pair<int, int>> seen;
};

// Neighbouring frames have clearly different colours, so a picture shown too early or too late
// fails the comparison. Four frames at 10 fps make a clip of 0.4 s.
const std::vector<Color32> Colours = {
    {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};

// Every test starts with a freshly written clip and a player that draws into a RawImage on the
// same object, with its events wired to a recorder. The component pointers are borrowed from that
// object and are not to be used once it is destroyed.
class VideoPlayerTest : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        RegisterVideoTypes();
        Registry::Instance().Register<EventRecorder>();
        Registry::Instance().Finish();
        m_Folder = std::filesystem::path(std::getenv("VANTOR_TEST_DIR"));
        Application::SetDataPath(m_Folder.string());
        std::filesystem::create_directories(Application::streamingAssetsPath());
        // Written anew for each test, which matters because one of them overwrites bytes in this
        // file.
        WriteColourVideo(Application::streamingAssetsPath() + "/colours.mkv", Colours);

        Canvas* canvas = OverlayCanvas();
        Ref<GameObject> object = Element("video", canvas->transform());
        RectOf(object.Get())->SetSizeDelta({320, 240});
        m_Image = object->AddComponent<RawImage>();
        m_Player = object->AddComponent<VideoPlayer>();
        m_Player->m_TargetImage = m_Image;
        m_Recorder = object->AddComponent<EventRecorder>();
        StoredCall call;
        call.target = static_cast<Object*>(m_Recorder);
        call.method = "OnEvent";
        // In this mode the recorder receives the arguments the player raises, so the tests can
        // tell one event from another.
        call.mode = StoredArgumentMode::Passed;
        m_Player->events.calls.push_back(call);
    }

    // The colour at the middle of the video's texture.
    Color32 Shown() const {
        Texture2D* texture = m_Player->texture();
        // The index is row 8, column 16 of a 32 by 16 picture: 8 * 32 + 16 = 272. It relies on the
        // default clip size and on a player whose media is already open.
        return texture->GetPixels32()[static_cast<size_t>(8 * texture->width() + 16)];
    }

    std::filesystem::path m_Folder;
    RawImage* m_Image = nullptr;
    VideoPlayer* m_Player = nullptr;
    EventRecorder* m_Recorder = nullptr;
};

TEST_F(VideoPlayerTest, ShowsEachFrameAtItsTimeAndFinishes) {
    ASSERT_TRUE(m_Player->OpenMedia(VideoPlayer::FileLocation::RelativeToStreamingAssetsFolder,
                                    "colours.mkv"));
    EXPECT_EQ(m_Image->texture(), m_Player->texture());
    EXPECT_EQ(m_Player->width(), 32);
    EXPECT_EQ(m_Player->height(), 16);
    EXPECT_GT(m_Player->duration(), 0.0);

    // Frames last 0.1 s; the clock moves 1/60 s a frame, so frame k shows from 6k frames on.
    std::vector<Color32> shown;
    // Four pictures take 24 steps, so 30 leaves some slack while still ending the loop if playback
    // never finishes.
    for (int frame = 0; frame < 30 && m_Player->isPlaying(); ++frame) {
        Frame();
        // Samples fall at steps 1, 7, 13 and 19, just after each change of picture and never on
        // the change itself. Playback that ran on to step 25 would add a fifth sample and fail the
        // size check.
        if (frame % 6 == 1) {
            shown.push_back(Shown());
        }
        // Step 13 is 2 * 6 + 1, inside the third picture, which is blue. The drawn result is
        // compared only where a graphics context exists; the texture samples above need none.
        if (frame == 13 && Display::EnsureContext()) {
            EXPECT_TRUE(Near(Pixel(160, 120), Color::blue));
            SavePicture("video-third-frame");
        }
    }
    EXPECT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown, Colours);
    EXPECT_FALSE(m_Player->isPlaying());
    // The match is exact, so a missing, repeated or reordered event fails. Closing the media later
    // adds type 5.
    EXPECT_THAT(m_Recorder->seen,
                ElementsAre(Pair(0, 0), Pair(1, 0), Pair(2, 0), Pair(3, 0), Pair(4, 0)));

    VANTOR_NEED_DRAWING();
    // A further step after the end shows that the last picture stays on the image.
    Frame();
    EXPECT_TRUE(Near(Pixel(160, 120), Color::white));
    SavePicture("video-last-frame");

    m_Player->CloseMedia();
    EXPECT_FALSE(m_Player->isOpen());
    // Read without a step in between, so the event has to be raised during CloseMedia itself.
    EXPECT_EQ(m_Recorder->seen.back(), std::pair(5, 0));
}

TEST_F(VideoPlayerTest, PausesAndStopsBackToTheStart) {
    ASSERT_TRUE(m_Player->OpenMedia(VideoPlayer::FileLocation::AbsolutePath,
                                    Application::streamingAssetsPath() + "/colours.mkv"));
    // Eight steps are about 0.13 s, inside the second picture.
    for (int frame = 0; frame < 8; ++frame) {
        Frame();
    }
    EXPECT_EQ(Shown(), Colours[1]);
    m_Player->Pause();
    // Twenty more steps would bring the clock to about 0.47 s, past the end of the clip, if
    // pausing did not hold it.
    for (int frame = 0; frame < 20; ++frame) {
        Frame();
    }
    EXPECT_EQ(Shown(), Colours[1]);
    m_Player->Stop();
    // The time is back at zero before any further step, and Play works without opening the file
    // again.
    EXPECT_NEAR(m_Player->time(), 0.0, 1e-9);
    m_Player->Play();
    Frame();
    EXPECT_EQ(Shown(), Colours[0]);
}

TEST_F(VideoPlayerTest, RefusesWhatItCannotOpenAndReportsDamage) {
    struct Case {
        VideoPlayer::FileLocation location;
        std::string path;
    };
    const std::string absolute = (m_Folder / "absent.mkv").string();
    for (const Case& refused :
         {Case{VideoPlayer::FileLocation::AbsolutePath, absolute},
          Case{VideoPlayer::FileLocation::RelativeToStreamingAssetsFolder, "absent.mkv"},
          Case{VideoPlayer::FileLocation::RelativeToStreamingAssetsFolder, ""}}) {
        EXPECT_FALSE(m_Player->OpenMedia(refused.location, refused.path)) << refused.path;
    }
    // A refused open is told by the return value alone; no event is raised for it.
    EXPECT_TRUE(m_Recorder->seen.empty());

    // A readable header over damaged frames opens, then fails while decoding.
    std::string file = Application::streamingAssetsPath() + "/colours.mkv";
    auto size = std::filesystem::file_size(file);
    {
        // Opening for both reading and writing keeps the rest of the file, and the inner block
        // closes the stream so that the bytes are on disk before the player reads them.
        std::fstream damage(file, std::ios::in | std::ios::out | std::ios::binary);
        // Three quarters of the way in lies beyond the header, so opening still succeeds and the
        // damage is met later.
        damage.seekp(static_cast<std::streamoff>(size * 3 / 4));
        std::vector<char> noise(64, '\x5a');
        damage.write(noise.data(), static_cast<std::streamsize>(noise.size()));
    }
    ASSERT_TRUE(m_Player->OpenMedia(VideoPlayer::FileLocation::RelativeToStreamingAssetsFolder,
                                    "colours.mkv"));
    for (int frame = 0; frame < 60 && m_Player->isPlaying(); ++frame) {
        Frame();
    }
    EXPECT_FALSE(m_Player->isPlaying());
    // The failure arrives as the last event and ends playback, with no call to Stop.
    EXPECT_EQ(m_Recorder->seen.back(), std::pair(6, 200));
}

TEST_F(VideoPlayerTest, SoundPlaysPausesAndStartsAgainWithThePicture) {
    SilentAudioDevice& device = AudioSystem::UseSilentDevice(48000, 2);
    device.SetRecording(true);
    const std::vector<float> levels = {0.1f, 0.2f, 0.3f, 0.4f};
    // Sound at half the mixer's rate and mono, so it is resampled and spread to both channels.
    WriteColourVideo(Application::streamingAssetsPath() + "/voiced.mkv", Colours, 32, 16, 10,
                     levels, 24000);
    ASSERT_TRUE(m_Player->OpenMedia(VideoPlayer::FileLocation::RelativeToStreamingAssetsFolder,
                                    "voiced.mkv"));
    ASSERT_TRUE(m_Player->hasSound());

    // The middle of each frame's mix holds the level of the picture shown: six steps a picture.
    auto level = [&] {
        std::vector<float> mix = device.TakeRecorded();
        // Samples alternate between the two channels, and clearing the lowest bit makes the index
        // even, so the first channel is read. One step is 48000 / 60 = 800 pairs, or 1600 values,
        // which gives index 800. An empty recording yields -1, which matches no expected level.
        return mix.empty() ? -1.0f : mix[mix.size() / 2 & ~size_t{1}];
    };
    size_t heard = 0;
    auto count = [&](const std::vector<float>& mix) {
        for (size_t i = 0; i < mix.size(); i += 2) {
            // The threshold lies between silence and the quietest level, 0.1. Only one channel is
            // counted, so the total is in sample pairs.
            heard += mix[i] > 0.05f ? 1 : 0;
        }
    };
    for (int step = 1; step <= 12; ++step) {
        Frame();
        // Steps 3 and 9 are the middles of the first two pictures; step / 6 gives 0 and 1.
        if (step % 6 == 3) {
            const size_t picture = static_cast<size_t>(step / 6);
            EXPECT_EQ(Shown(), Colours[picture]) << step;
            // Copied first because level() empties the recording, and count() needs the same
            // samples.
            std::vector<float> mix(device.recorded().begin(), device.recorded().end());
            EXPECT_NEAR(level(), levels[picture], 0.01f) << step;
            count(mix);
        } else {
            count(device.TakeRecorded());
        }
    }

    // Paused, nothing is heard and the sound waits where it was.
    m_Player->Pause();
    for (int step = 0; step < 6; ++step) {
        Frame();
        for (float sample : device.TakeRecorded()) {
            ASSERT_EQ(sample, 0.0f);
        }
    }
    m_Player->Play();
    // Numbering goes on from 12 as if the pause had taken no time. Step 15 is then the middle of
    // the third picture.
    for (int step = 13; step <= 18; ++step) {
        Frame();
        if (step == 15) {
            std::vector<float> mix(device.recorded().begin(), device.recorded().end());
            EXPECT_EQ(Shown(), Colours[2]);
            EXPECT_NEAR(level(), levels[2], 0.01f);
            count(mix);
        } else {
            count(device.TakeRecorded());
        }
    }
    for (int step = 0; step < 60 && m_Player->isPlaying(); ++step) {
        Frame();
        count(device.TakeRecorded());
    }
    ASSERT_FALSE(m_Player->isPlaying());
    // All 0.4 s of it, once: nothing lost, nothing doubled.
    EXPECT_NEAR(static_cast<double>(heard), 0.4 * 48000, 0.4 * 48000 * 0.01);
    Frame();
    EXPECT_NEAR(level(), 0.0f, 1e-6); // Finished: silent.

    // Stopped, it goes back to the start, the sound too.
    m_Player->Stop();
    m_Player->Play();
    // Nothing is taken during these three steps, so level() reads the middle of all three, still
    // within the first picture's six.
    for (int step = 1; step <= 3; ++step) {
        Frame();
    }
    EXPECT_NEAR(level(), levels[0], 0.01f);
    m_Player->CloseMedia();
    Frame();
    // The mix of the first step after closing is thrown away; only the one after it has to be
    // silent.
    device.TakeRecorded();
    Frame();
    EXPECT_NEAR(level(), 0.0f, 1e-6);
    AudioSystem::Close();
}

TEST_F(VideoPlayerTest, DestroyingThePlayerEndsItsThread) {
    ASSERT_TRUE(m_Player->OpenMedia(VideoPlayer::FileLocation::RelativeToStreamingAssetsFolder,
                                    "colours.mkv"));
    Frame();
    // The object goes while the clip is still playing, one step in. There is no value to compare:
    // the test passes when the destruction and the following step both return.
    Object::DestroyImmediate(m_Player->gameObject());
    Frame();
}

} // namespace
} // namespace Vantor
