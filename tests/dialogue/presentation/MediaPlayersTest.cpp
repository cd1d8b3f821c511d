// The interface's video component driven from Lua over a template, and the flipbook that steps
// a raw image through a sprite sheet.

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "dialogue/presentation/MediaPlayers.h"
#include "dialogue/presentation/PresentationTypes.h"
#include "engine/canvas/Image.h"
#include "engine/os/Application.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/ObjectJson.h"
#include "engine/script/LuaState.h"
#include "tests/engine/canvas/CanvasTest.h"
#include "tests/engine/video/VideoFiles.h"

namespace Vantor {
namespace {

using testing::ElementsAre;

// Tests two ways of animating a raw image. The video tests write a short film of these four
// colours to disk, play it through a component copied from a JSON template and driven from Lua,
// and compare the events a Lua delegate records as "kind:code". The flipbook tests step a sprite
// sheet by time and read back the image's uv rectangle. Both advance in whole frames of a sixtieth
// of a second, so the number of frames run decides what is showing.
const std::vector<Color32> Colours = {
    {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};

// The components refer to each other by $id: the video player draws into the raw image and reports
// its events to the UIMediaPlayer, which in turn holds the player. The reference to 3 comes before
// the object it names. "Passed" hands the event's own arguments on to the method.
constexpr const char* kTemplate = R"({"$type": "GameObject", "name": "Movie", "components": [
    {"$type": "RectTransform", "sizeDelta": [320, 240]},
    {"$type": "RawImage", "$id": 1},
    {"$type": "VideoPlayer", "$id": 2, "m_TargetImage": {"$ref": 1},
     "events": {"calls": [{"target": {"$ref": 3}, "method": "OnMediaPlayerEvent",
                           "mode": "Passed"}]}},
    {"$type": "UIMediaPlayer", "$id": 3, "mediaPlayer": {"$ref": 2}, "endAction": "Hide",
     "location": "RelativeToStreamingAssetsFolder"}]})";

class MediaPlayerTest : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        RegisterPresentationTypes();
        Registry::Instance().Finish();
        // Comes first because the streaming assets folder, where the video is written and later
        // looked up, depends on the data path.
        Application::SetDataPath(std::getenv("VANTOR_TEST_DIR"));
        std::filesystem::create_directories(Application::streamingAssetsPath());
        WriteColourVideo(Application::streamingAssetsPath() + "/intro.mkv", Colours);
        Canvas* canvas = OverlayCanvas();
        m_Template = ObjectJson::Load<GameObject>(kTemplate, "movie.template.json");
        // The tests play a copy, whose references must lead to its own components and not to the
        // template's.
        m_Movie = Instantiate(m_Template, canvas->transform());
        m_Media = m_Movie->GetComponent<UIMediaPlayer>();
        m_Lua.Create();
        m_Lua.SetGlobal("media", m_Media);
        // The delegate appends to the global table seen, which tests empty with "seen = {}" to
        // look at one stage alone. Seen() joins the entries in the order they arrived.
        m_Lua.Run(R"lua(
            seen = {}
            media.OnMedioPlayerEventDelegate = function(kind, code)
                seen[#seen + 1] = kind .. ":" .. code
            end
            function Seen() return table.concat(seen, " ") end
        )lua",
                  "setup");
    }
    void TearDown() override {
        // Lua holds the component and the component holds a Lua function, so the state is closed
        // while the objects still exist.
        m_Lua.Close();
        CanvasTest::TearDown();
    }
    // Gives the first returned value as text, or an empty string when the script returns nothing.
    std::string Lua(const std::string& source) {
        auto results = m_Lua.Run(source, "test");
        return results.empty() ? std::string() : results[0].ToString();
    }
    // Reads one pixel of the decoded texture, column 16 of row 8, and so needs no drawing context.
    // The texture exists only once a picture has been decoded.
    Color32 Shown() const {
        Texture2D* texture = m_Media->mediaPlayer->texture();
        return texture->GetPixels32()[static_cast<size_t>(8 * texture->width() + 16)];
    }
    // Stops when the player does, or after 40 frames. One showing of the film takes 24 frames and
    // two take 48, so a repeating player is left in the middle of its second round.
    void PlayThrough() {
        for (int frame = 0; frame < 40 && m_Media->mediaPlayer->isPlaying(); ++frame) {
            Frame();
        }
    }

    LuaState m_Lua;
    Ref<GameObject> m_Template;
    Ref<GameObject> m_Movie;
    UIMediaPlayer* m_Media = nullptr;
};

TEST_F(MediaPlayerTest, PlaysFromLuaShowingEachFrameThenHides) {
    EXPECT_EQ(Lua("return tostring(media.endAction == UIMediaPlayer.EndAction.Hide)"), "true");
    Lua("media:Play('intro.mkv')");
    std::vector<Color32> shown;
    for (int frame = 0; frame < 24; ++frame) {
        Frame();
        // Each colour lasts six frames, so frames 1, 7, 13 and 19 take one sample of each, just
        // after it has changed.
        if (frame % 6 == 1) {
            shown.push_back(Shown());
        }
        // Frame 7 shows the second colour, green. The check on the screen is left out where there
        // is no drawing context, while the texture samples are still compared.
        if (frame == 7 && Display::EnsureContext()) {
            EXPECT_TRUE(Near(Pixel(160, 120), Color::green));
            SavePicture("media-player-second-frame");
        }
    }
    EXPECT_EQ(shown, Colours);
    PlayThrough();
    EXPECT_EQ(Lua("return Seen()"), "0:0 1:0 2:0 3:0 4:0");
    EXPECT_FALSE(m_Movie->activeSelf());
    // Hide only deactivates the object: the file stays open and no 5:0 follows, unlike with Close.
    EXPECT_TRUE(m_Media->mediaPlayer->isOpen());
}

TEST_F(MediaPlayerTest, EndActionsRepeatAndClose) {
    Lua("media.endAction = UIMediaPlayer.EndAction.Repeat; media:Play('intro.mkv')");
    PlayThrough();
    // One more frame after the limit of 40 is still short of the 48 at which a second ending would
    // add to the list.
    Frame();
    // Finished, then opened and started again from its path.
    EXPECT_EQ(Lua("return Seen()"), "0:0 1:0 2:0 3:0 4:0 5:0 0:0 1:0 2:0 3:0");
    EXPECT_TRUE(m_Media->mediaPlayer->isPlaying());
    EXPECT_TRUE(m_Movie->activeSelf());

    // Stop with Repeat plays again, which clears the stop flag: a second Stop is not ignored.
    Lua("seen = {}; media:Stop(); media:Stop()");
    // Each Stop gives the same four entries. No frame runs between the calls, so 3:0, which needs
    // the film to advance, does not appear.
    EXPECT_EQ(Lua("return Seen()"), "5:0 0:0 1:0 2:0 5:0 0:0 1:0 2:0");
    EXPECT_FALSE(m_Media->m_isStop);

    Lua("seen = {}; media.endAction = UIMediaPlayer.EndAction.Close");
    // Stopping the inner player directly goes round the component, so no end action runs and
    // nothing is recorded. The file stays open, which is why the list below starts at 2:0 without
    // 0:0 and 1:0; the closing 5:0 comes from the end action.
    m_Media->mediaPlayer->Stop();
    m_Media->mediaPlayer->Play();
    PlayThrough();
    EXPECT_EQ(Lua("return Seen()"), "2:0 3:0 4:0 5:0");
    EXPECT_FALSE(m_Media->mediaPlayer->isOpen());
    EXPECT_FALSE(m_Movie->activeSelf());
}

TEST_F(MediaPlayerTest, AMissingFileFailsOnceAndADamagedOneWhileDecoding) {
    Lua("media:Play('missing.mkv')");
    Frame();
    EXPECT_EQ(Lua("return Seen()"), "6:100");
    EXPECT_TRUE(m_Movie->activeSelf()); // No end action for a refused file.

    std::string file = Application::streamingAssetsPath() + "/intro.mkv";
    auto size = std::filesystem::file_size(file);
    {
        // Opening for both reading and writing keeps the existing contents; writing alone would
        // empty the file. The block closes the stream, so the damage is on disk before the film is
        // played.
        std::fstream damage(file, std::ios::in | std::ios::out | std::ios::binary);
        // Three quarters of the way in, the start of the file is intact: it opens and plays, and
        // fails only on reaching the damaged part, with another code than a missing file.
        damage.seekp(static_cast<std::streamoff>(size * 3 / 4));
        std::vector<char> noise(64, '\x5a');
        damage.write(noise.data(), static_cast<std::streamsize>(noise.size()));
    }
    Lua("seen = {}; media:Play('intro.mkv')");
    PlayThrough();
    EXPECT_THAT(Lua("return seen[#seen]"), "6:200");
    EXPECT_TRUE(m_Movie->activeSelf());
}

// Flipbooks --------------------------------------------------------------------------------

class FlipbookTest : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        RegisterPresentationTypes();
        Registry::Instance().Finish();
        m_Object = Element("flipbook");
        m_Image = m_Object->AddComponent<RawImage>();
        m_Book = m_Object->AddComponent<RawImagePlayer>();
    }
    Rect Cell() const { return m_Image->uvRect(); }

    Ref<GameObject> m_Template;
    Ref<GameObject> m_Object;
    RawImage* m_Image = nullptr;
    RawImagePlayer* m_Book = nullptr;
};

// The cell is the whole part of time / duration times the number of cells, where a total of 0
// means columns times rows. Rows count from the top but uv from the bottom, so row r has y = 1 -
// (r + 1) / rows. On a 4 by 4 sheet at 0.5, cell 8 is column 0 of row 2, giving y = 1 - 3/4 =
// 0.25. At 1.0, cell 16 would be in row 4 and wraps to the top.
TEST_F(FlipbookTest, CellsRunFromTheTopLeftRowByRow) {
    struct Case {
        Vector2Int size;
        int total;
        float duration;
        float time;
        Rect rect;
    };
    const Case cases[] = {
        {{4, 4}, 0, 1.0f, 0.0f, {0.0f, 0.75f, 0.25f, 0.25f}},
        {{4, 4}, 0, 1.0f, 0.5f, {0.0f, 0.25f, 0.25f, 0.25f}},  // Cell 8.
        {{4, 4}, 0, 1.0f, 0.99f, {0.75f, 0.0f, 0.25f, 0.25f}}, // Cell 15.
        {{4, 4}, 0, 1.0f, 1.0f, {0.0f, 0.75f, 0.25f, 0.25f}},  // Past the last row: top.
        {{4, 4}, 0, 1.0f, -3.0f, {0.0f, 0.75f, 0.25f, 0.25f}}, // Clamped.
        {{4, 2}, 6, 1.0f, 0.5f, {0.75f, 0.5f, 0.25f, 0.5f}},   // 6 cells used: cell 3.
        {{4, 2}, 6, 1.0f, 1.0f, {0.5f, 0.0f, 0.25f, 0.5f}},    // Cell 6.
        {{2, 2}, 0, 0.0f, 5.0f, {0.0f, 0.5f, 0.5f, 0.5f}},     // No duration: first cell.
        {{0, 4}, 0, 1.0f, 0.5f, {0.1f, 0.2f, 0.3f, 0.4f}},     // No columns: unchanged.
        {{4, 0}, 0, 1.0f, 0.5f, {0.1f, 0.2f, 0.3f, 0.4f}},     // No rows: unchanged.
    };
    for (const Case& c : cases) {
        m_Book->size = c.size;
        m_Book->total = c.total;
        m_Book->duration = c.duration;
        // A rectangle no sheet here produces, so that the cases without columns or rows show that
        // nothing was written.
        m_Image->SetUVRect({0.1f, 0.2f, 0.3f, 0.4f});
        m_Book->SetTime(c.time);
        Rect rect = Cell();
        EXPECT_NEAR(rect.x, c.rect.x, 1e-5) << c.size.x << "x" << c.size.y << " at " << c.time;
        EXPECT_NEAR(rect.y, c.rect.y, 1e-5) << c.size.x << "x" << c.size.y << " at " << c.time;
        EXPECT_NEAR(rect.width, c.rect.width, 1e-5);
        EXPECT_NEAR(rect.height, c.rect.height, 1e-5);
    }
}

TEST_F(FlipbookTest, PlaysOnceForwardsAndBackwardsAndLoops) {
    // Forwards once: past the duration it shows p = 1 and stops.
    m_Book->Play();
    // 70 frames are about 1.17 seconds, enough to pass the duration of one second.
    for (int frame = 0; frame < 70; ++frame) {
        Frame();
    }
    EXPECT_FALSE(m_Book->isPlaying());
    // The time itself is left past the end; only the position taken from it is limited to 1, which
    // on a full sheet wraps to the top row.
    EXPECT_GT(m_Book->time(), 1.0f);
    EXPECT_NEAR(Cell().y, 0.75f, 1e-5);
    m_Book->Stop();

    // Backwards once starts from the end and stops past the first cell.
    m_Book->speed = -1.0f;
    m_Book->Play();
    EXPECT_FLOAT_EQ(m_Book->time(), 1.0f);
    // One frame back is about 0.983, and 0.983 * 16 = 15.7 gives cell 15, the bottom right one.
    Frame();
    EXPECT_TRUE(m_Book->isPlaying());
    EXPECT_NEAR(Cell().x, 0.75f, 1e-5); // Cell 15.
    EXPECT_NEAR(Cell().y, 0.0f, 1e-5);
    for (int frame = 0; frame < 70; ++frame) {
        Frame();
    }
    EXPECT_FALSE(m_Book->isPlaying());
    EXPECT_LT(m_Book->time(), 0.0f);

    // Backwards in a loop: from 0 it wraps to just below the duration.
    m_Book->loop = true;
    m_Book->Play();
    EXPECT_FLOAT_EQ(m_Book->time(), 0.0f);
    // 0 - 1/60 is below the start, so the loop adds the duration and the time becomes about 0.983.
    Frame();
    EXPECT_TRUE(m_Book->isPlaying());
    EXPECT_GT(m_Book->time(), 0.9f);
    // 130 frames are over two seconds, so the time wraps at least twice more and must stay within
    // the duration.
    for (int frame = 0; frame < 130; ++frame) {
        Frame();
    }
    EXPECT_TRUE(m_Book->isPlaying());
    EXPECT_GE(m_Book->time(), 0.0f);
    EXPECT_LE(m_Book->time(), 1.0f);
}

TEST_F(FlipbookTest, ALoopingTemplateStartsOnWaking) {
    m_Template = ObjectJson::Load<GameObject>(
        R"({"$type": "GameObject", "name": "Sparkle", "components": [
            {"$type": "RectTransform"}, {"$type": "RawImage"},
            {"$type": "RawImagePlayer", "duration": 0.5, "size": [2, 2], "loop": true,
             "total": 3}]})",
        "sparkle.template.json");
    Ref<GameObject> copy = Instantiate(m_Template);
    auto* player = copy->GetComponent<RawImagePlayer>();
    // Nothing has called Play: with loop set, waking the copy is enough.
    ASSERT_TRUE(player->isPlaying());
    for (int frame = 0; frame < 20; ++frame) { // 1/3 s: cell 2 of 3.
        Frame();
    }
    // 20/60 of a second is two thirds of the 0.5 duration, and two thirds of 3 cells is cell 2:
    // column 0 of the lower row on a 2 by 2 sheet, so both x and y are 0.
    Rect rect = copy->GetComponent<RawImage>()->uvRect();
    EXPECT_NEAR(rect.x, 0.0f, 1e-5);
    EXPECT_NEAR(rect.y, 0.0f, 1e-5);
    EXPECT_NEAR(rect.width, 0.5f, 1e-5);
}

} // namespace
} // namespace Vantor
