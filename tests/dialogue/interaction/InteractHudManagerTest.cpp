// Speech bubbles over packed content: talk sequences, direct text and options on channels, the
// pool of bubbles per style, and bubbles that arrive after their show was given up.

#include "InteractionFixture.h"

#include "support/gfx/DrawingTest.h"

namespace Vantor::ResourceTests {
namespace {

using testing::IsEmpty;

// A white bubble drawn above the middle of the screen.
constexpr const char* kBubble = R"({"$type": "GameObject", "name": "Bubble", "layer": 5,
    "components": [{"$type": "RectTransform", "sizeDelta": [600, 200],
                    "anchoredPosition": [0, 500]},
                   {"$type": "Image", "color": [1, 1, 1, 1]},
                   {"$type": "BindableComponent"}, {"$type": "InteractHudBehaviour"}]})";

class InteractHudTest : public InteractionTest {
protected:
    void WriteFiles(const fs::path& source) override {
        InteractionTest::WriteFiles(source);
        const fs::path game = source / "assets/game";
        WriteText(game / "luabasic/configs/interactables/interactablehuddatabase.asset.json",
                  R"({"$type": "InteractHudDatabase",
            "faceItems": [{"desc": "faces", "type": "Image", "path": "Faces/Role"}],
            "hudItems": [{"type": 1, "path": "Assets/Game/UI/Bubble.template"},
                         {"type": 2, "path": "Assets/Game/UI/Bubble.template",
                          "contentType": "Face", "contentIndex": 0},
                         {"type": 3, "path": "Assets/Game/UI/Slow.template"},
                         {"type": 4, "path": "Assets/Game/UI/Missing.template"}]})");
        WriteText(game / "luabasic/data/json/placebubble.json", R"([
            {"key_interactId": "Door", "group": 0, "key_step": 2, "bubble": "Bye",
             "playtime": 1},
            {"key_interactId": "Door", "group": 0, "key_step": 1, "bubble": "Hello",
             "playtime": 1},
            {"key_interactId": "Door", "group": 3, "key_step": 1, "bubble": "Other"}])");
        WriteText(game / "ui/bubble.template.json", kBubble);
        WriteText(game / "ui/slow.template.json", kBubble);
        auto clip = [](double start, const std::string& display, const std::string& asset) {
            return Format(R"({{"$type": "TimelineClip", "start": {}, "duration": 1,
                "displayName": "{}", "asset": {}}})",
                          start, display, asset);
        };
        WriteText(game / "timelines/hud.template.json",
                  R"({"$type": "GameObject", "name": "Hud",
            "components": [{"$type": "PlayableDirector", "playOnAwake": false,
              "playableAsset": {"$type": "TimelineAsset", "name": "hud", "tracks": [
                {"$type": "InteractHudPlayableTrack", "name": "HudTrack", "clips": [)" +
                      clip(0, "Line1", R"({"$type": "InteractHudDirectAsset", "channel": 2,
                               "content": "authored", "style": 1})") +
                      "," + clip(1.5, "Talk", R"({"$type": "InteractHudSequenceAsset", "channel": 2,
                               "id": "Door", "group": 0})") +
                      "," + clip(3, "A", R"({"$type": "InteractHudOptionAsset", "name": "optA",
                               "channel": 2, "content": "Pick A", "style": 1})") +
                      "," + clip(4.5, "B", R"({"$type": "InteractHudOptionAsset", "name": "optB",
                               "channel": 2, "content": "Pick B", "style": 1})") +
                      R"(]},
                {"$type": "ActivationTrack", "name": "Lamp", "clips": [
                  {"$type": "TimelineClip", "start": 0, "duration": 9,
                   "asset": {"$type": "ActivationPlayableAsset"}}]}]}}]})");
    }
    void TearDown() override {
        InteractHudManager::Clear();
        InteractionTest::TearDown();
    }
};

constexpr const char* kHelpers = R"lua(
    H = InteractHudManager
    function Shown(channel)
        local found, c = pcall(function() return H.current.channels[channel] end)
        if not found or c == nil then return "none" end
        local go = c.instance
        if go == nil or not go.activeSelf then return "none" end
        return c.data:GetString("content")
    end
)lua";

TEST_F(InteractHudTest, TalkStepsShowInTurnFromOnePoolAndCloseAfterTheirTime) {
    Run(kHelpers);
    Run("first = H.ShowSequence(5, 'Door', 0, nil, -1, 0, false, nil)");
    ASSERT_TRUE(FramesUntil("Shown(5) ~= 'none'"));
    EXPECT_EQ(Run("return Shown(5) .. ' ' .. tostring(H.IsPlaying(5, first)) .. ' ' .. "
                  "H.current.channels[5].data:GetInt('Style')"),
              "Hello true 1");
    // The step's own time: a second.
    Frames(11);
    EXPECT_EQ(Run("return Shown(5) .. ' ' .. tostring(H.IsPlaying(5, first)) .. ' ' .. "
                  "H.current:pooledCount(1)"),
              "none false 1");
    // The next step comes from the pool at once; after the last the list refills.
    EXPECT_EQ(Run("second = H.ShowSequence(5, 'Door', 0, nil, -1, 0, false, nil); "
                  "return Shown(5)"),
              "Bye");
    EXPECT_EQ(Run("H.ShowSequence(5, 'Door', 0, nil, -1, 0, false, nil); return Shown(5) .. ' ' .. "
                  "H.current:usedCount(1) .. ' ' .. tostring(H.IsPlaying(5, second))"),
              "Hello 0 false");
    // A face style turns the text into a picture path; direct bubbles are destroyed on close.
    Run("direct = H.ShowDirect(6, 'Smile', nil, 2, '', false, nil)");
    ASSERT_TRUE(FramesUntil("Shown(6) ~= 'none'"));
    EXPECT_EQ(Run("return Shown(6)"), "faces/role/smile.png");
    Run("H.Close(6, direct + 100); H.Close(6, direct)");
    EXPECT_EQ(Run("return Shown(6) .. ' ' .. H.current:pooledCount(2) .. ' ' .. "
                  "H.current:usedCount(2)"),
              "none 0 0");
    // Pointed at a path with no database, the next use finds an empty one: no style has a
    // template.
    Run("InteractableManager.SetInteractHudDatabase('Assets/Game/Configs/None.asset')");
    EXPECT_EQ(Run("return tostring(InteractHudDatabase.current.hudItems.Count)"), "0");
    Run("InteractableManager.SetInteractHudDatabase("
        "'Assets/Game/Configs/Interactables/interactablehuddatabase.asset')");
    // A paused channel refuses, and the id it returned never plays.
    Run("H.SetPause(9, true); refused = H.ShowDirect(9, 'x', nil, 1, '', false, nil)");
    EXPECT_EQ(Run("return tostring(H.IsPlaying(9, refused)) .. ' ' .. tostring(refused > direct)"),
              "false true");
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(InteractHudTest, AThousandStepsOfOneStyleLoadAndInstantiateOnce) {
    Run(kHelpers);
    Run("H.ShowSequence(5, 'Door', 0, nil, 1, 0, false, nil)");
    ASSERT_TRUE(FramesUntil("Shown(5) ~= 'none'"));
    Run(R"lua(
        seen, distinct, texts = {}, 0, {}
        function Note()
            local go = H.current.channels[5].instance
            if not seen[go] then seen[go] = true; distinct = distinct + 1 end
            texts[#texts + 1] = Shown(5)
        end
        Note()
    )lua");
    for (int batch = 0; batch < 9; ++batch) {
        Run("for i = 1, 111 do H.ShowSequence(5, 'Door', 0, nil, 1, 0, false, nil); Note() end");
        Frames(1);
    }
    // Each show closes the last one and takes it back from the pool at once: one bubble made.
    EXPECT_EQ(Run("return #texts .. ' ' .. distinct .. ' ' .. texts[2] .. ' ' .. texts[1000]"),
              "1000 1 Bye Bye");
    EXPECT_EQ(Run("H.Close(5); return H.current:pooledCount(1)"), "1");
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(InteractHudTest, AnOptionWaitsForItsChoiceAndACallbackAddsValues) {
    Run(kHelpers);
    Run(R"lua(
        option = H.ShowOption(7, "Pick", nil, 1, function(data) data:SetString("extra", "yes") end)
    )lua");
    ASSERT_TRUE(FramesUntil("Shown(7) ~= 'none'"));
    Frames(20);
    EXPECT_EQ(Run("local d = H.current.channels[7].data; return Shown(7) .. ' ' .. "
                  "d:GetString('extra') .. ' ' .. tostring(H.IsPlaying(7, option))"),
              "Pick yes true");
    Run("H.current.channels[7].data:SetInt('Option', 0)");
    Frames(2);
    EXPECT_EQ(Run("return Shown(7)"), "Pick");
    Run("H.current.channels[7].data:SetInt('Option', 2)");
    Frames(1);
    EXPECT_EQ(Run("return Shown(7) .. ' ' .. tostring(H.IsPlaying(7, option))"), "none false");
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(InteractHudTest, ABubbleArrivingForAShowThatWasGivenUpNeverShows) {
    Run(kHelpers);
    // Closed before its template arrives: the copy goes to the pool, not onto the screen.
    Run("late = H.ShowDirect(3, 'late', nil, 3, '', false, nil); H.Close(3)");
    ASSERT_TRUE(FramesUntil("H.current:pooledCount(3) == 1"));
    EXPECT_EQ(Run("return Shown(3) .. ' ' .. tostring(H.current.channels[3].instance)"),
              "none nil");
    // A newer show on the channel while the first still loads: only the newer one shows.
    Run("H.ShowSequence(4, 'Door', 0, nil, 3, 0, false, nil); H.Clear()");
    Run("a = H.ShowDirect(4, 'older', nil, 4, '', false, nil)");
    Run("b = H.ShowDirect(4, 'newer', nil, 1, '', false, nil)");
    ASSERT_TRUE(FramesUntil("Shown(4) ~= 'none'"));
    Frames(5);
    EXPECT_EQ(Run("return Shown(4) .. ' ' .. tostring(H.IsPlaying(4, b))"), "newer true");
    // A show that waits for its template counts as playing, and the last bubble's close time
    // does not close it.
    Run("s = H.ShowSequence(8, 'Door', 0, nil, 1, 0.5, false, nil)");
    ASSERT_TRUE(FramesUntil("Shown(8) == 'Hello'"));
    Run("d = H.ShowDirect(8, 'slow', nil, 3, '', false, nil)");
    EXPECT_EQ(Run("return tostring(H.IsPlaying(8, d))"), "true");
    ASSERT_TRUE(FramesUntil("Shown(8) == 'slow'"));
    Frames(5);
    EXPECT_EQ(Run("return Shown(8) .. ' ' .. tostring(H.IsPlaying(8, d))"), "slow true");
    // The older show's style names a template the content lacks: said once, with its path.
    EXPECT_THAT(errors,
                testing::ElementsAre(testing::HasSubstr("assets/game/ui/missing.template")));
}

TEST_F(InteractHudTest, TheSceneShowsThePlayingInteractablesStepsOnItsChannel) {
    Run(kHelpers);
    Run(R"lua(
        InteractableManager.SetInteractableBubbleGroup("Door", 0)
        m = InteractableManager.LoadManager("Garden")
        m:StartToRun(GameObject("Stage"))
        m:PlayInteractable("Door", "", nil)
        EventPlayManager.Raise("InteractBubble", nil, false)
    )lua");
    ASSERT_TRUE(FramesUntil("Shown(-99) ~= 'none'"));
    EXPECT_EQ(Run("return Shown(-99)"), "Hello");
    Run("EventPlayManager.Raise('InteractBubble', nil, false)");
    ASSERT_TRUE(FramesUntil("Shown(-99) == 'Bye'"));
    // The scene's data pauses the channel: the bubble stays past its time.
    Run("m.data:SetBool('HudPlaying', false)");
    Frames(15);
    EXPECT_EQ(Run("return Shown(-99)"), "Bye");
    Run("m.data:SetBool('HudPlaying', true); m.data:SetGameObject('HudParent', nil)");
    EXPECT_EQ(Run("return Shown(-99)"), "none");
    // Closing the scene closes its bubble and keeps no load.
    Run("EventPlayManager.Raise('InteractBubble', nil, false)");
    ASSERT_TRUE(FramesUntil("Shown(-99) ~= 'none'"));
    Run("m:Close()");
    EXPECT_EQ(Run("return Shown(-99) .. ' ' .. m.pendingRequests"), "none 0");
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(InteractHudTest, TheScenesBubbleDrawsOverItInTheStoredLayoutsUnits) {
    VANTOR_NEED_DRAWING();
    Run(kHelpers);
    Run(R"lua(
        InteractableManager.SetInteractableBubbleGroup("Door", 0)
        m = InteractableManager.LoadManager("Garden")
        m:StartToRun(GameObject("Stage"))
        m:PlayInteractable("Door", "", nil)
        EventPlayManager.Raise("InteractBubble", nil, false)
    )lua");
    ASSERT_TRUE(FramesUntil("Shown(-99) ~= 'none'"));
    Frames(1);
    // The layouts' 1917 units high fill the 120 pixels: the bubble, 500 units up, sits 31
    // pixels above the knob, 38 by 13 pixels.
    std::string picture = SaveScreenPicture("interactable-scene-bubble");
    const Color background(0.1f, 0.1f, 0.15f, 1.0f);
    EXPECT_TRUE(Near(ScreenPixel(80, 91), Color::white, 0.05f)) << picture;
    EXPECT_TRUE(Near(ScreenPixel(62, 91), Color::white, 0.05f)) << picture;
    EXPECT_TRUE(Near(ScreenPixel(59, 91), background, 0.05f)) << picture;
    EXPECT_TRUE(Near(ScreenPixel(80, 99), background, 0.05f)) << picture;
    EXPECT_TRUE(Near(ScreenPixel(80, 60), Color::red, 0.05f)) << picture;
    // Closed with the scene, it goes.
    Run("m:Close()");
    Frames(1);
    picture = SaveScreenPicture("interactable-scene-closed");
    EXPECT_TRUE(Near(ScreenPixel(80, 91), background, 0.05f)) << picture;
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(InteractHudTest, ATimelineShowsItsClipsBubblesWaitsForEachChoiceAndWritesItBack) {
    InteractHudPlayableTrack::InitPlayable();
    Run(kHelpers);
    Run(R"lua(
        id = PlayableManager.Play("Assets/Game/Timelines/Hud.prefab", false)
        data = PlayableManager.GetDataFromID(id)
        data:SetString("Line1_content", "from data")
        function Time() return string.format("%.1f", PlayableManager.GetTime(id)) end
    )lua");
    // The direct clip takes its text from the data before the timeline plays.
    ASSERT_TRUE(FramesUntil("Shown(2) ~= 'none'"));
    EXPECT_EQ(Run("return Shown(2)"), "from data");
    ASSERT_TRUE(FramesUntil("Shown(2) == 'Hello'", 40));
    // The first option holds the director at its clip's start until the choice.
    ASSERT_TRUE(FramesUntil("Shown(2) == 'Pick A'", 40));
    Frames(10);
    EXPECT_EQ(Run("return Time() .. ' ' .. Shown(2)"), "3.0 Pick A");
    Run("H.current.channels[2].data:SetInt('Option', 1)");
    ASSERT_TRUE(FramesUntil("Shown(2) == 'Pick B'", 40));
    EXPECT_EQ(Run("return data:GetInt('Option')"), "1");
    // The answer left in the data does not answer the second question.
    Frames(10);
    EXPECT_EQ(Run("return Time() .. ' ' .. Shown(2)"), "4.5 Pick B");
    Run("H.current.channels[2].data:SetInt('Option', 2)");
    ASSERT_TRUE(FramesUntil("Shown(2) == 'none'", 40));
    Frames(3);
    EXPECT_EQ(Run("return data:GetInt('Option')"), "2");
    EXPECT_THAT(errors, IsEmpty());
}

} // namespace
} // namespace Vantor::ResourceTests
