/*
 * Drives a small game screen, built by a Lua script, through the autoplay player and checks what
 * the player does to it. Play starts a run from a text of steps, makes the player the input source
 * and renders frames until the run ends or the frame allowance is used up; the touches then pass
 * through the ordinary input system to the game's button. The game keeps its own Lua state, in
 * which the tests can read the effect. Further tests cover seeded random touches, frame limits,
 * failure texts and the census of live objects and textures. Much of this state is static, so
 * TearDown stops the run and restores the input source before the game closes.
 */
#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Texture2D.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/script/LuaState.h"
#include "shell/autoplay/Autoplay.h"
#include "shell/autoplay/ShellAutoplayTypes.h"
#include "support/gfx/DrawingTest.h"

namespace Vantor {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

/// The game's own state builds a screen with a button "BtnGo" off the screen's centre; a click
/// counts and shows "Done".
constexpr std::string_view kGame = R"lua(
clicks = 0
local function element(name, parent)
    local object = GameObject(name)
    local rect = object:AddComponent(RectTransform)
    rect.parent = parent
    object:AddComponent(Image)
    return object, rect
end
local canvas = GameObject("Canvas")
canvas:AddComponent(RectTransform)
canvas:AddComponent(Canvas).renderMode = RenderMode.ScreenSpaceOverlay
canvas:AddComponent(GraphicRaycaster)
local events = GameObject("EventSystem")
events:AddComponent(EventSystem)
events:AddComponent(StandaloneInputModule)
local button, rect = element("BtnGo", canvas.transform)
rect.sizeDelta = Vector2(60, 30)
rect.anchoredPosition = Vector2(80, -50)
local done = element("Done", canvas.transform)
done:SetActive(false)
button:AddComponent(Button).onClick:Add(function()
    clicks = clicks + 1
    done:SetActive(true)
end)
)lua";

// The base class is set up first and torn down last, so the drawing environment outlives the game
// and the run that use it.
class AutoplayTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        RegisterShellAutoplayTypes();
        Log::SetOutput([](LogType, std::string_view) {});
        pictures = fs::path(std::getenv("VANTOR_TEST_DIR")) / "pictures";
        game.Create();
        game.Run(kGame, "=game");
    }
    void TearDown() override {
        // The handler holds a reference to a vector local to the test, which no longer exists at
        // this point, so it has to go before another frame runs. A value of -1 means that no
        // touches were recorded.
        if (m_Recorder >= 0) {
            Engine::RemoveStageHandler(m_Recorder);
        }
        Autoplay::Stop();
        Input::SetSource(nullptr);
        Input::Reset();
        game.Close();
        Log::SetOutput(nullptr);
        DrawingTest::TearDown();
    }
    // Each call starts a fresh run, and the steps are copied into the callback that supplies them.
    // The loop stops early when the run finishes or fails; if the allowance runs out first, the
    // outcome stays Running and the caller has to check for it.
    void Play(std::string steps, int frames = 200) {
        Autoplay::Start(
            pictures.string(), [steps] { return std::optional(steps); }, nullptr);
        Input::SetSource(Autoplay::Input());
        for (int i = 0; i < frames && Autoplay::outcome() == Autoplay::Outcome::Running; ++i) {
            Frame();
        }
    }

    /// Each frame's touches as "phase x,y".
    void RecordTouches(std::vector<std::string>& touches) {
        m_Recorder = Engine::AddStageHandler(FrameStage::Updates, [&touches] {
            for (const Touch& touch : Input::touches()) {
                touches.push_back(Format("{} {:.0f},{:.0f}", static_cast<int>(touch.phase),
                                         touch.position.x, touch.position.y));
            }
        });
    }

    LuaState game;
    fs::path pictures;
    int m_Recorder = -1;
};

TEST_F(AutoplayTest, TapsAndDragsThroughTheInputSystemAndPicturesTheScreen) {
    VANTOR_NEED_DRAWING();
    std::vector<std::string> touches;
    RecordTouches(touches);
    // BtnGo is anchored at (80, -50) from the centre, which here is (160, 120), and so lies at
    // (240, 70). WaitShown makes the steps wait for the click to take effect before the picture is
    // taken.
    Play(R"lua(
        assert(Autoplay.enabled)
        local at = Autoplay.ScreenPointOf("BtnGo")
        assert(at.x == 240 and at.y == 70, tostring(at))
        Tap("BtnGo")
        WaitShown("Done")
        Capture("done")
        Drag(Vector2(10, 10), Vector2(40, 70), 3)
    )lua");

    EXPECT_EQ(Autoplay::outcome(), Autoplay::Outcome::Finished) << Autoplay::failure();
    // Read from the game's own Lua state, which shows that the tap arrived there as one real
    // click.
    EXPECT_EQ(ScriptCast<int>(game.GetGlobal("clicks")), 1);
    // The picture's number in the run is put before the name given to Capture.
    EXPECT_TRUE(fs::file_size(pictures / "01-done.png") > 0);
    EXPECT_EQ(Autoplay::pictures(), 1);
    // A tap is a touch down and up at the button's centre; a drag moves in even steps.
    EXPECT_THAT(touches, ElementsAre("0 240,70", "3 240,70", "0 10,10", "1 20,30", "1 30,50",
                                     "1 40,70", "3 40,70"));
}

TEST_F(AutoplayTest, RandomTouchesRepeatForASeedAndAlwaysEnd) {
    std::vector<std::string> touches;
    RecordTouches(touches);
    // The recorder appends to the same vector across runs, so it is emptied before each one. The
    // lambda returns a copy, which is why the first result survives the later calls.
    auto scatter = [&](int seed) {
        touches.clear();
        // The cap lies well above the 300 frames asked for, because the last touch may need some
        // frames more to end.
        Play(Format("Scatter(300, {})", seed), 1000);
        EXPECT_EQ(Autoplay::outcome(), Autoplay::Outcome::Finished) << Autoplay::failure();
        return touches;
    };
    std::vector<std::string> first = scatter(5);
    EXPECT_EQ(scatter(5), first);
    EXPECT_NE(scatter(6), first);
    // The first character of a recorded line is the phase.
    long downs = std::count_if(first.begin(), first.end(), [](auto& t) { return t[0] == '0'; });
    long ups = std::count_if(first.begin(), first.end(), [](auto& t) { return t[0] == '3'; });
    EXPECT_GT(downs, 10);
    // Equal counts and an up at the very end together show that no touch is left held down.
    EXPECT_EQ(downs, ups);
    EXPECT_EQ(first.back()[0], '3');
}

TEST_F(AutoplayTest, RandomTouchesSayHowFarTheyGot) {
    std::vector<std::string> touches;
    RecordTouches(touches);
    // Each line with whether injected touches were still waiting when it was logged.
    std::vector<std::pair<std::string, bool>> lines;
    // Whether the player is busy has to be asked while the line is being logged; after the run the
    // answer would be a different one.
    int listener = Log::AddListener([&lines](const LogMessage& message) {
        if (message.message.starts_with("[Autoplay] random touches")) {
            lines.emplace_back(message.message, Autoplay::busy());
        }
    });
    // A tap queued ahead: the random touches count their own frames only.
    Play("Autoplay.TapAt(Vector2(5, 5)) Scatter(20000, 2)", 21000);
    Log::RemoveListener(listener);
    EXPECT_EQ(Autoplay::outcome(), Autoplay::Outcome::Finished) << Autoplay::failure();

    // A tap is a touch down followed by its up, a drag a touch down followed by a move.
    int taps = -1;
    // The tap count starts at -1 to take off the TapAt queued before Scatter: its touches are
    // recorded too, but the closing line counts only the random ones.
    int drags = 0;
    // Written as i + 1 < size so that the look at the next touch stays inside the vector and an
    // empty one does not wrap around.
    for (size_t i = 0; i + 1 < touches.size(); ++i) {
        if (touches[i][0] == '0') {
            (touches[i + 1][0] == '3' ? taps : drags) += 1;
        }
    }
    // Progress is logged each 10000 frames, which gives two lines for 20000, and the closing line
    // is the third.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].first, "[Autoplay] random touches: 10000 of 20000 frames");
    EXPECT_EQ(lines[1].first, "[Autoplay] random touches: 20000 of 20000 frames");
    int frames = 0;
    ASSERT_EQ(std::sscanf(lines[2].first.c_str(), "[Autoplay] random touches ended after %d frames",
                          &frames),
              1)
        << lines[2].first;
    // The last touch ends past the frames asked for, within the longest drag.
    EXPECT_GE(frames, 20000);
    EXPECT_LT(frames, 20040);
    EXPECT_THAT(lines[2].first,
                HasSubstr(Format(": {} touches, {} taps and {} drags", taps + drags, taps, drags)));
    // The closing line comes with the last touch, when nothing is left to deliver.
    EXPECT_FALSE(lines[2].second);
}

// The limit starts at 36000 frames. Random frames are added to it, so 100000 give 136000, and ten
// soak rounds add another 36000. In the last row 2147480000 + 36000 would exceed the int range,
// and the limit stops at the largest int instead.
TEST_F(AutoplayTest, ARunThatPlaysItselfGetsFramesForItsRandomTouchesAndRounds) {
    struct Row {
        int random;
        int soak;
        int limit;
    };
    for (const Row& row : std::vector<Row>{{0, 0, 36000},
                                           {100000, 0, 136000},
                                           {0, 10, 72000},
                                           {2147480000, 0, std::numeric_limits<int>::max()}}) {
        Autoplay::SetRandomFrames(row.random);
        Autoplay::SetSoakRounds(row.soak);
        EXPECT_EQ(Autoplay::frameLimit(), row.limit) << row.random << " " << row.soak;
    }
    // Both settings are static and would otherwise change the limit for the tests that follow.
    Autoplay::SetRandomFrames(0);
    Autoplay::SetSoakRounds(0);
}

TEST_F(AutoplayTest, ARunFailsSayingWhy) {
    struct Row {
        std::string steps;
        std::string failure;
    };
    // The plain Tap waits for its object and fails after the time given, while Autoplay.Tap fails
    // at once when the object is not shown. A logged error also ends a run, even if the steps
    // themselves go on.
    for (const Row& row : std::vector<Row>{
             {"Tap('Nothing', 0.2)", "Nothing to show within 0.2 s"},
             {"Autoplay.Tap('Nothing')", "no object called \"Nothing\" is shown"},
             {"Autoplay.TapAt(Vector2(-1, 5))", "(-1, 5) is off the screen"},
             {"Capture('../up')", "\"../up\" is not a picture name"},
             {"Autoplay.Drag(Vector2(1, 1), Vector2(2, 2), 0)", "frames is 0"},
             {"Autoplay.Scatter(0, 1)", "frames is 0"},
             {"this is not Lua", "the steps stopped with an error: autoplay.lua:1:"},
             {"Frames(2) Logger.LogError('[Game] boom') Frames(2)",
              "an error was logged: [Game] boom"},
             {"Autoplay.Fail('gave up') Frames(2)", "gave up (at frame 1"},
         }) {
        Play(row.steps);
        EXPECT_EQ(Autoplay::outcome(), Autoplay::Outcome::Failed) << row.steps;
        // Only a part of the text is compared, since some messages go on with details such as the
        // frame number.
        EXPECT_THAT(Autoplay::failure(), HasSubstr(row.failure)) << row.steps;
    }
    // Steps that the content lacks.
    Autoplay::Start(
        pictures.string(), []() -> std::optional<std::string> { throw KeyError("no steps"); },
        nullptr);
    // An exception from the callback that supplies the steps becomes the failure of the run and
    // does not escape into the test.
    Frame();
    EXPECT_THAT(Autoplay::failure(), HasSubstr("no steps"));
    // Steps that do not end are still running when the frames run out; the player fails them.
    Play("while true do coroutine.yield() end", 20);
    EXPECT_EQ(Autoplay::outcome(), Autoplay::Outcome::Running);
    EXPECT_EQ(Autoplay::frames(), 20);
}

TEST_F(AutoplayTest, ACensusCountsObjectsTexturesAndMemory) {
    Play("Frames(1)", 1);
    // The fixture has textures of its own, so the checks below compare with this count and not
    // with fixed numbers.
    int textures = Texture::liveCount();
    Ref<Texture2D> texture = MakeRef<Texture2D>(4, 4, TextureFormat::RGBA32, false);
    EXPECT_EQ(Texture::liveCount(), textures + 1);
    // Every texture is listed by its kind, name and size.
    texture->name = "Probe";
    EXPECT_THAT(Autoplay::TakeCensus().listing, HasSubstr("texture Texture2D \"Probe\" 4x4\n"));
    // This was the only reference, so the texture is destroyed here and the count falls back.
    texture = nullptr;
    EXPECT_EQ(Texture::liveCount(), textures);
    // A render target that the pool only keeps for its next user is let go of before counting;
    // one in use is counted.
    Ref<RenderTexture> used = RenderTexture::GetTemporary(8, 8);
    // Given back at once, so the 16x16 target stays alive in the pool without a user.
    RenderTexture::ReleaseTemporary(RenderTexture::GetTemporary(16, 16).Get());
    EXPECT_EQ(Texture::liveCount(), textures + 2);
    AutoplayCensus census = Autoplay::TakeCensus();
    // The count before the census was two higher; taking the census let go of the pooled target,
    // and the 8x8 one in use remains.
    EXPECT_EQ(census.textures, textures + 1);
    EXPECT_EQ(RenderTexture::TemporariesPooled(), 1);
    RenderTexture::ReleaseTemporary(used.Get());
    // The target is kept alive by this reference as well as by the pool, so both have to let go
    // before the next census returns to the starting count.
    used = nullptr;
    census = Autoplay::TakeCensus();
    EXPECT_EQ(census.textures, textures);
    // Canvas, EventSystem, BtnGo and the inactive Done, each listed by its path.
    EXPECT_EQ(census.objects, 4);
    std::vector<std::string> lines;
    int textureLines = 0;
    // Cuts the listing at its newlines and sorts the pieces into texture and object lines. The
    // loop ends when no newline is left, so an entry counts only if its line is complete.
    for (size_t start = 0, end; (end = census.listing.find('\n', start)) != std::string::npos;
         start = end + 1) {
        std::string line = census.listing.substr(start, end - start);
        if (line.starts_with("texture ")) {
            ++textureLines;
        } else {
            lines.push_back(line);
        }
    }
    EXPECT_EQ(textureLines, census.textures);
    ASSERT_EQ(lines.size(), 4u) << census.listing;
    // Parents come before their children, and the objects under Canvas before the next root.
    EXPECT_THAT(lines[0], testing::MatchesRegex("object .*/Canvas"));
    EXPECT_THAT(lines[1], testing::MatchesRegex("object .*/Canvas/BtnGo"));
    EXPECT_THAT(lines[2], testing::MatchesRegex("object .*/Canvas/Done"));
    EXPECT_THAT(lines[3], testing::MatchesRegex("object .*/EventSystem"));
    EXPECT_GT(census.processKilobytes, 1000.0);
    EXPECT_LT(census.heapKilobytes, census.processKilobytes);
}

// make returns only the width, so afterwards the texture is reachable through nothing but Lua
// garbage. If the census did not collect that first, the second count would be higher and error
// would fail the run.
TEST_F(AutoplayTest, ACensusDoesNotCountWhatOnlyTheStepsGarbageHolds) {
    // The steps' own state is collected too: a texture that they made and let go of is not held.
    Play(R"(
        local function make() return Texture2D(4, 4).width end
        local before = Autoplay.TakeCensus().textures
        make()
        local after = Autoplay.TakeCensus().textures
        if after ~= before then
            error(("the census counted %d textures, then %d"):format(before, after))
        end
    )");
    EXPECT_EQ(Autoplay::outcome(), Autoplay::Outcome::Finished) << Autoplay::failure();
}

TEST_F(AutoplayTest, ACensusListsDestroyedObjectsThatAreStillHeld) {
    Play("Frames(1)", 1);
    Ref<GameObject> object = GameObject::Create("Kept");
    Ref<Component> camera(object->AddComponent(TypeOf<Camera>()));
    Object::Destroy(object.Get());
    // Destroy takes effect with the frame, so one has to run before the object counts as
    // destroyed.
    Frame();
    // Held through its camera only, and then not at all.
    object = nullptr;
    Frame();
    // The line names the destroyed object and then the type of the component that is still
    // referenced.
    EXPECT_THAT(Autoplay::TakeCensus().listing, HasSubstr("held Kept Camera\n"));
    camera = nullptr;
    Frame();
    EXPECT_THAT(Autoplay::TakeCensus().listing, testing::Not(HasSubstr("held ")));
}

// The game's scripts can always ask whether autoplay is on, but its actions need a run: here Tap
// raises a script error, although BtnGo exists.
TEST_F(AutoplayTest, OutsideARunTheGameSeesItOffAndCannotTap) {
    EXPECT_FALSE(ScriptCast<bool>(game.Run("return Autoplay.enabled", "=probe").at(0)));
    EXPECT_THAT([&] { game.Run("Autoplay.Tap('BtnGo')", "=probe"); },
                testing::ThrowsMessage<ScriptError>(HasSubstr("there is no autoplay run")));
}

} // namespace
} // namespace Vantor
