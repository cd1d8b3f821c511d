// Timelines that steer their own play: holds and loops on data values, jumps to markers, stops
// and nested plays, and skips to the next skip point.

#include "PlaybackFixture.h"
#include "timeline/core/PlaybackServices.h"

namespace Vantor::TimelineCoreTests {
namespace {

using testing::IsEmpty;

/// A dialogue that offers one fixed skip time.
class FixedDialogue final : public IPlaybackDialogue {
public:
    // A negative value means no skip time is on offer, while 0.0 counts as a real one. The skip
    // test changes it between calls, which works because the installed service is this same object
    // and not a copy.
    double skipTime = -1.0;
    GameObject* role = nullptr;
    // `time` is written even when the answer is false, so the return value decides: with the
    // default a caller gets false and a time of -1.0.
    bool QueryNextSkipDialogueTime(PlayableDirector*, double& time) override {
        time = skipTime;
        return skipTime >= 0.0;
    }
    // Steps are half a second apart, so step 3 answers 1.5; zero and negative steps answer false.
    bool QueryDialogueTimeByStep(PlayableDirector*, int32_t step, double& time) override {
        time = step * 0.5;
        return step > 0;
    }
    void SetRoleInstance(GameObject* go) override { role = go; }
};

// The tests follow a play through the Lua globals `id`, `clip` and `controlTimeline`, which the
// next play overwrites. A test that starts a second play therefore stops the first one while `id`
// still names it.
class ControlTrackTest : public PlaybackTest {
protected:
    void SetUp() override {
        PlaybackTest::SetUp();
        // `build` runs before the show is activated, `setup` after the play call, because the
        // play's data is looked up by the id which that call returns. No frame runs in between, so
        // a condition set by `setup` is in place well before the director reaches the clip at 1 s.
        Run(R"lua(
            -- A 4 s show with one control clip from 1 s to 2 s, played at once; `build` adds
            -- to the show before it plays.
            function PlayControlled(asset, setup, build)
                local go, timeline = MakeShow("Controlled", 4)
                local track = timeline:CreateTrack(PlayableManagerTrack, nil, "Control")
                clip = track:CreateClip(asset, 1, 1)
                controlTimeline = timeline
                if build then build(go, timeline) end
                go:SetActive(true)
                local id = PlayableManager.PlayGameObject(go, false, false)
                if setup then setup(PlayableManager.GetDataFromID(id)) end
                return id
            end
            function TimeControl(fields)
                local asset = PlayableTimeControlAsset()
                for name, value in pairs(fields) do asset.template[name] = value end
                return asset
            end
            function Time(id) return string.format("%.2f", PlayableManager.GetTime(id)) end
        )lua");
    }
    void TearDown() override {
        // The skip test installs a dialogue that lives on its own stack, so the service must let
        // go of it before another test plays anything. The cast gives the null pointer a type,
        // which says which service is being cleared.
        PlaybackServices::Install(static_cast<IPlaybackDialogue*>(nullptr));
        PlaybackTest::TearDown();
    }
    // Reads the play in the Lua global `id`, which must be set first. A frame moves a running play
    // on by 0.1 s, so five frames from 2.00 give 2.50. Two decimals hide the rounding error of
    // repeated steps and let the tests compare strings.
    std::string TimeAfter(int frames) {
        Frames(frames);
        return Run("return Time(id)");
    }
};

// With `intValue` 3, a `step` of 1 leaves the comparison false and the director waits at 2.00,
// although 30 frames would otherwise carry it to about 3 s. Setting 3 releases it, and it plays on
// from 2.00 without catching up the time spent waiting.
TEST_F(ControlTrackTest, AnIntConditionHoldsAtTheClipsEndUntilItsComparisonComesTrue) {
    Run(R"lua(
        id = PlayControlled(TimeControl({controlType = 1, pausePoint = 1, propType = 1,
                                          canControlIntProp = "step", intComparion = 0,
                                          intValue = 3}),
                            function(data) data:SetInt("step", 1) end)
    )lua");
    EXPECT_EQ(TimeAfter(30), "2.00");
    Run("PlayableManager.GetDataFromID(id):SetInt('step', 3)");
    EXPECT_EQ(TimeAfter(5), "2.50");
    EXPECT_THAT(errors, IsEmpty());
}

// The sense is the reverse of the integer condition: a true value holds and a false one releases.
// Here `pausePoint` 0 stops the director at 1.00, where the test above uses 1 to stop it at 2.00.
TEST_F(ControlTrackTest, ABoolConditionHoldsAtTheClipsStartWhileTrue) {
    Run(R"lua(
        id = PlayControlled(TimeControl({controlType = 1, pausePoint = 0,
                                          canControlBoolProp = "wait"}),
                            function(data) data:SetBool("wait", true) end)
    )lua");
    EXPECT_EQ(TimeAfter(30), "1.00");
    Run("PlayableManager.GetDataFromID(id):SetBool('wait', false)");
    EXPECT_EQ(TimeAfter(5), "1.50");
}

TEST_F(ControlTrackTest, ARewindLoopsItsRangeAndJumpsToItsEndOnceReleased) {
    Run(R"lua(
        id = PlayControlled(TimeControl({controlType = 2, canControlBoolProp = "loop",
                                          rewindOverToEnd = true}),
                            function(data) data:SetBool("loop", true) end)
    )lua");
    // 25 frames are worth 2.5 s, enough to pass the clip's end, so a time below 2 shows that the
    // director was sent back. The checks accept the whole range and do not pin the position within
    // the loop.
    Frames(25);
    double looped = std::stod(Run("return Time(id)"));
    EXPECT_GE(looped, 1.0);
    EXPECT_LT(looped, 2.0);
    Run("PlayableManager.GetDataFromID(id):SetBool('loop', false)");
    // The first frame after the release jumps to the clip's end at 2.00 and the second adds 0.1.
    // Without the jump the two frames would just move on 0.2 s from wherever the loop stood.
    EXPECT_EQ(TimeAfter(2), "2.10");
}

// Both cases name the marker "there" and frame 45, and differ only in whether that marker exists.
// If it does, it wins over the frame number; if not, frame 45 is used, which is 1.50 s at 30
// frames a second.
TEST_F(ControlTrackTest, AGotoJumpsToItsMarkerOrItsFrameNumber) {
    struct Case {
        const char* marker;
        const char* expected;
    } cases[] = {{"", "1.50"}, {"there", "3.10"}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.marker);
        lua.SetGlobal("markerName", std::string(each.marker));
        // The marker is added after the play has started, so it has to be looked up when the jump
        // happens. Of the twelve frames that follow, ten reach the clip at 1 s, one jumps to 3.00
        // and one plays on to 3.10.
        Run(R"lua(
            id = PlayControlled(TimeControl({controlType = 3, gotoTimeMark = "there",
                                              gotoTime = 45}))
            if markerName ~= "" then
                controlTimeline:CreateMarker(TimeMarker, 3).id = markerName
            end
        )lua");
        // Without the marker the jump lands inside the clip, which catches the director again.
        EXPECT_EQ(TimeAfter(12), each.expected);
        Run("PlayableManager.Stop(id)");
    }
}

// `PlayStopTime` moves the stop clip from 3 to 0.5, and the control clip takes its place from keys
// that begin with its asset's id, `hold_start` and `hold_duration`. The assertion runs before any
// frame, so the clips must already be moved when the play call returns.
TEST_F(ControlTrackTest, DataPlacesClipsAndAStopClipEndsThePlay) {
    Run(R"lua(
        local go, timeline = MakeShow("Stopper", 4)
        local track = timeline:CreateTrack(PlayableManagerTrack, nil, "Control")
        local stop = PlayableStopAsset()
        stopClip = track:CreateClip(stop, 3, 0.5)
        local control = PlayableTimeControlAsset()
        control.id = "hold"
        controlClip = track:CreateClip(control, 0, 1)
        go:SetActive(true)
        local director = go:GetComponent(PlayableDirector)
        local source = BindableObject.New()
        source:SetFloat("PlayStopTime", 0.5)
        source:SetFloat("hold_start", 2)
        source:SetFloat("hold_duration", 0.5)
        id = PlayableManager.PlayGameObject(go, false, false, source)
        PlayableManager.SetStopCallback(id, function() Note("stopped") end)
        assert(stopClip.start == 0.5 and controlClip.start == 2 and controlClip.duration == 0.5)
    )lua");
    // Four frames reach 0.4 s, short of the stop clip at 0.5; the three after them carry the play
    // past it.
    Frames(4);
    EXPECT_EQ(Run("return Log()"), "");
    Frames(3);
    EXPECT_EQ(Run("return Log()"), "stopped");
}

// The handler receives a data object with the path and the id, and the director waits at the
// clip's start until `IsPlaying` on that object turns false. The handler keeps the object in
// `nestedData` so that the test can end the nested play itself.
TEST_F(ControlTrackTest, ANestedPlayHoldsTheDirectorUntilItsHandlerIsDone) {
    Run(R"lua(
        nested = {}
        PlayableManager.RegisterCustomNestedPlayAction("story", function(data)
            nested[#nested + 1] = data:GetString("Path") .. " " .. data:GetString("ID")
            nestedData = data
        end)
        local asset = PlayableCustomNestedPlayAsset()
        asset.key, asset.path, asset.id = "story", "Stories/One", "7"
        id = PlayControlled(asset)
    )lua");
    EXPECT_EQ(TimeAfter(30), "1.00");
    EXPECT_EQ(Run("return table.concat(nested, ',')"), "Stories/One 7");
    Run("nestedData:SetBool('IsPlaying', false)");
    // Release skips the rest of the clip: one frame takes the director from 1.00 straight to the
    // clip's end.
    EXPECT_EQ(TimeAfter(1), "2.00");
    // Once done the clip lets go: the director runs on instead of staying at its end.
    EXPECT_EQ(TimeAfter(5), "2.50");
    EXPECT_EQ(Run("return #nested"), "1");
    // A key without a handler is finished at once.
    Run(R"lua(
        PlayableManager.Stop(id)
        local asset = PlayableCustomNestedPlayAsset()
        asset.key, asset.path = "unknown", "Stories/Two"
        id = PlayControlled(asset)
    )lua");
    // Ten frames reach the clip, the eleventh jumps to its end at 2.00 and the twelfth plays on to
    // 2.10, so an unknown key costs no waiting.
    EXPECT_EQ(TimeAfter(12), "2.10");
}

TEST_F(ControlTrackTest, AHeldPlayShowsAndFiresNothingPastItsHoldAndGoesOnFromIt) {
    // The walker's curve runs from 0 to 4 over 4 s, so its x equals the time at which the
    // animation was last evaluated. If a frame overshot the hold and only the clock was set back,
    // x would differ from the printed time.
    Run(R"lua(
        -- An event clip just past `hold`, and an animation that moves a walker one unit a second.
        function Watched(hold)
            return function(go, timeline)
                local events = timeline:CreateTrack(EventPlayableTrack, nil, "Events")
                local past = EventPlayAsset()
                past.template.key = "past"
                events:CreateClip(past, hold + 0.05, 0.1)
                walker = GameObject("Walker")
                local walk = AnimationClip()
                walk:SetCurve("", "Transform", "localPosition.x",
                              AnimationCurve.Linear(0, 0, 4, 4))
                local track = timeline:CreateTrack(AnimationTrack, nil, "Walk")
                local asset = AnimationPlayableAsset()
                asset.clip = walk
                track:CreateClip(asset, 0, 4)
                go:GetComponent(PlayableDirector):SetGenericBinding(track,
                                                                  walker:AddComponent(Animator))
            end
        end
        EventPlayManager.Register("past", function() Note("past") end)
        PlayableManager.RegisterCustomNestedPlayAction("inset", function(data) inset = data end)
        function Shown()
            return Time(id) .. " " .. string.format("%.3f", walker.transform.localPosition.x) ..
                   " " .. Log()
        end
    )lua");
    // With a hold at 1 s the event clip spans 1.05 to 1.15. The frame after the release steps to
    // 1.10 and raises the event, but the bus delivers at the next update, so "past" shows up at
    // 1.20. The nested case goes from 1.00 to 2.00 and steps over that span.
    struct Case {
        const char* hold;    // Lua: plays the held timeline and sets `release`.
        const char* held;    // What shows while held: time, walker, raised events.
        const char* resumed; // The frame after the release.
        const char* later;   // The frame after that, once the bus has delivered.
    } cases[] = {
        {R"lua(id = PlayControlled(TimeControl({controlType = 1, canControlBoolProp = "wait"}),
                                   function(data) data:SetBool("wait", true) end, Watched(1))
               release = function() PlayableManager.GetDataFromID(id):SetBool("wait", false) end)lua",
         "1.00 1.000 ", "1.10 1.100 ", "1.20 1.200 past"},
        {R"lua(id = PlayControlled(TimeControl({controlType = 1, pausePoint = 1,
                                                canControlBoolProp = "wait"}),
                                   function(data) data:SetBool("wait", true) end, Watched(2))
               release = function() PlayableManager.GetDataFromID(id):SetBool("wait", false) end)lua",
         "2.00 2.000 ", "2.10 2.100 ", "2.20 2.200 past"},
        // A nested play that ends jumps to its clip's end: the event it jumps over never fires.
        {R"lua(local asset = PlayableCustomNestedPlayAsset()
               asset.key, asset.path = "inset", "Timelines/Inset"
               id = PlayControlled(asset, nil, Watched(1))
               release = function() inset:SetBool("IsPlaying", false) end)lua",
         "1.00 1.000 ", "2.00 2.000 ", "2.10 2.100 "},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.hold);
        Run(each.hold);
        // 40 frames equal the whole 4 s show, so a hold that leaked even a little per frame would
        // be visible by now.
        Frames(40);
        EXPECT_EQ(Run("return Shown()"), each.held);
        Run("release()");
        Frames(1);
        EXPECT_EQ(Run("return Shown()"), each.resumed);
        Frames(1);
        EXPECT_EQ(Run("return Shown()"), each.later);
        // `walker` is overwritten when the next case builds its show, so it is destroyed here
        // while the global still refers to it.
        Run("PlayableManager.Stop(id) Object.Destroy(walker)");
        Frames(1);
    }
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(ControlTrackTest, SkipLandsOnTheEarlierOfTheNextMarkerAndTheDialoguesSkipTime) {
    FixedDialogue dialogue;
    PlaybackServices::Install(&dialogue);
    // One skip marker sits on the timeline and one on the clip's track, so both places have to be
    // searched. The play is paused so that the skips alone move its time.
    Run(R"lua(
        id = PlayControlled(PlayableTimeControlAsset())
        controlTimeline:CreateMarker(SkipMarker, 2)
        clip:GetParentTrack():CreateMarker(SkipMarker, 3.5)
        controlTimeline:CreateMarker(TimeMarker, 1).id = "mark"
        clip:GetParentTrack():CreateMarker(TimeMarker, 3).id = "mark"
        PlayableManager.Pause(id)
    )lua");
    Frames(2);
    struct Case {
        double dialogueTime;
        const char* expected;
    } cases[] = {
        {-1.0, "true 2.00"}, {-1.0, "true 3.50"}, {-1.0, "false 3.50"}, {3.75, "true 3.75"}};
    // The cases depend on their order, since each starts where the last one landed. From 2.00 the
    // next marker is 3.50 and not 2.00 again; from 3.50 there is none, so the skip answers false
    // and leaves the time alone, until the dialogue offers 3.75.
    for (const Case& each : cases) {
        dialogue.skipTime = each.dialogueTime;
        EXPECT_EQ(Run("return tostring(PlayableManager.Skip(id)) .. ' ' .. Time(id)"),
                  each.expected);
    }
    // From 1 s both candidates lie ahead, the dialogue's 1.5 and the marker at 2, and the earlier
    // one wins.
    dialogue.skipTime = 1.5;
    Run("PlayableManager.SetTime(id, 1)");
    EXPECT_EQ(Run("return tostring(PlayableManager.Skip(id)) .. ' ' .. Time(id)"), "true 1.50");
    // Two markers share the id "mark", at 1 s on the timeline and 3 s on the track, and the query
    // answers 1.0. An unknown id answers 0.0, which cannot be told from a marker at the start.
    // Step 3 comes from the dialogue as 3 * 0.5.
    EXPECT_EQ(Run(R"lua(
        assert(not PlayableManager.IsPaused(id), "a skip resumes")
        return PlayableManager.QueryTimeMarkTime(id, "mark") .. " " ..
               PlayableManager.QueryTimeMarkTime(id, "none") .. " " ..
               PlayableManager.QueryDiaologueTimeByStep(id, 3)
    )lua"),
              "1.0 0.0 1.5");
    // An id that belongs to no play gives false instead of a Lua error.
    EXPECT_EQ(Run("return PlayableManager.Skip(-1)"), "false");
}

} // namespace
} // namespace Vantor::TimelineCoreTests
