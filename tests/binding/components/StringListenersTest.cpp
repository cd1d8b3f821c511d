/*
 * Checks the components that turn a string in the bound data into text, an image id or a playing
 * timeline. TypewriterTest advances a fixed clock, sets "line" on the data and reads the text, the
 * writer's state and a count of "over" events. The plain tests read their result straight after
 * the value is set or the listener is bound. The playable test drives its listener from Lua, in
 * two chunks with frames between them.
 */
#include "binding/components/StringListeners.h"

#include "engine/canvas/Text.h"
#include "engine/core/Text.h"
#include "engine/script/LuaState.h"
#include "tests/binding/components/ComponentFixture.h"
#include "timeline/core/PlayableManager.h"
#include "timeline/core/TimelineCoreTypes.h"
#include "ui/UIImage.h"

namespace Vantor::BindingTests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A typewriter at one character per two fixed steps of 1/64 s, waiting half a second.
class TypewriterTest : public ComponentTest {
public:
    void SetUp() override {
        ComponentTest::SetUp();
        // 1/64 and 1/32 are powers of two, so sums of steps carry no rounding error and the tests
        // can count whole steps.
        Time::SetFixedDeltaTime(1.0f / 64);
        writer = Spawn<BindStringToText>("line");
        text = writer->gameObject()->AddComponent<Text>();
        writer->typeWriter = true;
        writer->typeWriterSpeed = 1.0f / 32;
        writer->typeWriterWaitTime = 0.5f;
        writer->typeWriterOverEvent = "over";
        // The event goes through the shared data, so this counts an "over" from whichever listener
        // raises it.
        data->AddEventListener("over", [this](BindEventData) { ++overs; });
        writer->Bind(data);
    }
    /// Fixed steps until the over event, at most `limit`.
    int StepsUntilOver(int limit = 1000) {
        // Compares with the count at entry, so events from before the call do not end the wait.
        // The -1 after `limit` steps makes a caller's range check fail instead of looping forever.
        int before = overs;
        for (int steps = 1; steps <= limit; ++steps) {
            Frame();
            if (overs > before) {
                return steps;
            }
        }
        return -1;
    }

    BindStringToText* writer = nullptr;
    Text* text = nullptr;
    int overs = 0;
};

TEST_F(TypewriterTest, RevealsACharacterPerStepOfItsSpeedThenWaits) {
    data->SetString("line", SharedText("abcdefghij"));
    EXPECT_EQ(text->text(), "");
    Frames(7); // Counted before the step's time is added: steps 0..6 show 0, 0, 1, 1, 2, 2, 3.
    EXPECT_EQ(text->text(), "abc");
    // 23 frames in all run steps 0..22. The tenth character is due at step 20, so the line is
    // complete and the wait has begun.
    Frames(16);
    EXPECT_EQ(text->text(), "abcdefghij");
    EXPECT_EQ(writer->typeWriteState(), TypeWriteState::WaitTime);
    int waited = StepsUntilOver();
    EXPECT_NEAR(waited, 32, 2) << "half a second after the last character";
    EXPECT_EQ(writer->typeWriteState(), TypeWriteState::Stop);
}

TEST_F(TypewriterTest, TheDataCanAskForALongerLine) {
    // Set before the line, so it is there when the typing starts. At its own speed the line would
    // take about 20 + 32 = 52 steps; two seconds are 128.
    data->SetFloat("TypeWriteTime", 2.0f);
    data->SetString("line", SharedText("abcdefghij"));
    int total = StepsUntilOver();
    EXPECT_NEAR(total, 128, 3) << "the line lasts the two seconds that the data asks for";
}

TEST_F(TypewriterTest, CloseShowsTheLineThenEndsIt) {
    data->SetString("line", SharedText("abcdefghij"));
    // Steps 0, 1 and 2 show at most one character, so the full text below can only come from the
    // close event.
    Frames(3);
    data->TriggerEvent("CloseTypeWriter");
    EXPECT_EQ(text->text(), "abcdefghij");
    EXPECT_EQ(writer->typeWriteState(), TypeWriteState::WaitTime);
    data->TriggerEvent("CloseTypeWriter");
    EXPECT_EQ(overs, 1);
    data->TriggerEvent("CloseTypeWriter");
    EXPECT_EQ(overs, 1) << "a stopped line ignores the event";
}

TEST_F(TypewriterTest, NoSpeedShowsAtOnceAndAnEmptyValueStops) {
    // Both components listen to "line" and both would raise "over". Unbinding the fixture's writer
    // leaves `instant` as the only possible source.
    writer->Unbind();
    writer->typeWriterSpeed = 0.0f;
    auto* instant = Spawn<BindStringToText>("line");
    instant->gameObject()->AddComponent<Text>();
    instant->typeWriter = true;
    instant->typeWriterSpeed = 0.0f;
    instant->Bind(data);
    data->SetString("line", SharedText("hello"));
    Frame();
    EXPECT_EQ(instant->gameObject()->GetComponent<Text>()->text(), "hello");
    EXPECT_EQ(instant->typeWriteState(), TypeWriteState::WaitTime);

    // Named only now, so the count covers just what the empty value causes.
    instant->typeWriterOverEvent = "over";
    data->SetString("line", SharedText(""));
    EXPECT_EQ(instant->typeWriteState(), TypeWriteState::Stop);
    // 100 steps are over a second and a half: a wait still running in secret would have time to
    // raise its event.
    Frames(100);
    EXPECT_EQ(overs, 0);
}

TEST_F(TypewriterTest, CountsUtf16UnitsAndNeverCutsAPair) {
    writer->typeWriterSpeed = 1.0f / 64; // One unit a step.
    // The emoji is four bytes in UTF-8 but two units in UTF-16, so the line has 1 + 2 + 1 = 4
    // units. The literal is split before "b" because b is a hex digit and would be read as part of
    // the \x80 escape.
    data->SetString("line", SharedText("a\xF0\x9F\x98\x80"
                                       "b"));
    std::vector<std::string> shown;
    for (int i = 0; i < 5; ++i) {
        Frame();
        shown.push_back(text->text());
        EXPECT_TRUE(IsValidUtf8(text->text()));
    }
    // Steps 0..4 allow 0 to 4 units. Two units would end inside the pair, so the third frame still
    // shows "a".
    EXPECT_THAT(shown, ElementsAre("", "a", "a", "a\xF0\x9F\x98\x80",
                                   "a\xF0\x9F\x98\x80"
                                   "b"));
    // A count past the end gives the whole string.
    EXPECT_EQ(writer->GetTypeString(0), "");
    EXPECT_EQ(writer->GetTypeString(99), "a\xF0\x9F\x98\x80"
                                         "b");
}

TEST_F(ComponentTest, PlainTextShowsTheValueOrTheKeyWithoutATable) {
    auto* plain = Spawn<BindStringToText>();
    auto* text = plain->gameObject()->AddComponent<Text>();
    auto* keyed = Spawn<BindStringToText>();
    auto* keyedText = keyed->gameObject()->AddComponent<Text>();
    keyed->asStringKey = true;
    data->SetString("k", SharedText("menu.title"));
    // The value is already in the data, so Bind itself has to apply it.
    plain->Bind(data);
    keyed->Bind(data);
    EXPECT_EQ(text->text(), "menu.title");
    EXPECT_EQ(keyedText->text(), "menu.title");
    // A null text must clear what is shown, not leave the old title standing.
    data->SetString("k", nullptr);
    EXPECT_EQ(text->text(), "");
}

TEST_F(ComponentTest, ImageTakesTheValueAsItsResourceId) {
    auto* listener = Spawn<BindStringToUIImageRes>();
    listener->gameObject()->SetActive(false); // Not started: the image only records the id.
    auto* image = listener->gameObject()->AddComponent<UIImage>();
    listener->Bind(data);
    data->SetString("k", SharedText("UI/Icons/Atlas/Star"));
    EXPECT_EQ(image->resID(), "ui/icons/atlas/star");
    EXPECT_EQ(image->loadStatus(), UIImage::LoadStatus::Wait_Altas);
}

TEST_F(ComponentTest, PlayableFollowsTheValueWithItsSourceAndStopsWhenDestroyed) {
    InitTimelineCorePlayables();
    LuaState lua;
    lua.Create();
    lua.SetGlobal("data", data);
    // The template is held by the manager, so with syncLoad the id can be read right after
    // SetString. Without a "where" object the source is the host itself. Setting the same path
    // again still starts a new playable and stops the first. `player`, `second` and the other
    // names without `local` are globals, which the next chunk reads.
    lua.Run(R"lua(
        local show = GameObject("Show")
        show:SetActive(false)
        local director = show:AddComponent(PlayableDirector)
        director.playOnAwake = false
        local timeline = TimelineAsset()
        timeline:CreateTrack(ActivationTrack, nil, "Lamp"):CreateClip(ActivationPlayableAsset(), 0, 10)
        director.playableAsset = timeline
        PlayableManager.SetPrefab("Timelines/Show", show)

        host = GameObject("host")
        stage = GameObject("stage")
        player = host:AddComponent(BindStringToPlayable)
        player.key = "show"
        player.syncLoad = true
        player.runtimeSourceProp = "where"
        player:Bind(data)
        data:SetString("show", "Timelines/Show")
        first = player.playId
        assert(first > 0, "a held template plays at once")
        assert(PlayableManager.GetInstanceFromID(first).source == host, "the source is set")

        data:SetGameObject("where", stage)
        player.syncLoad = false
        data:SetString("show", "Timelines/Show")
        second = player.playId
        assert(second > first and not PlayableManager.IsPlaying(first))
    )lua",
            "=test");
    // With syncLoad off, the second instance is looked up only after frames have run.
    Frames(2);
    lua.Run(R"lua(
        assert(PlayableManager.GetInstanceFromID(second).source == stage)
        Object.DestroyImmediate(player)
        assert(not PlayableManager.IsPlaying(second), "destroying stops it at once")
    )lua",
            "=test");
    lua.Close();
    // The manager is static, so the template set from the script could otherwise outlive this
    // test.
    PlayableManager::Clear();
    EXPECT_THAT(errors, IsEmpty());
}

} // namespace
} // namespace Vantor::BindingTests
