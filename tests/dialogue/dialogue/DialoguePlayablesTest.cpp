// Dialogue and option tracks: the records their clips make, the mixer's entering and exiting,
// and the director queries that playback asks.

#include "DialogueFixture.h"

namespace Vantor::DialogueTests {
namespace {

using testing::IsEmpty;

class DialoguePlayablesTest : public DialogueTest {};

// The authored values are the same for all the clips, so differences between the records come from
// the interface type. SelectOption turns time control 0 and stop control 1 into 1 and 3, closes by
// itself and keeps the two options. CutBlack at step 5 closes on step 6 and EndLoading at step 7
// on step 8, in place of the authored 9.
TEST_F(DialoguePlayablesTest, EachInterfaceTypeMakesItsRecordFromTheAuthoredClip) {
    // Clip i starts at i * 10 seconds. The goto frame 45 comes out as 1.5 seconds, which is 30
    // frames per second.
    Run(R"lua(
        local go, timeline, track = MakeDialogue("d1")
        local authored = {timeControl = 0, stopControl = 1, autoCloseUI = false, closeUIOnStep = 9,
                          stopGotoFrame = 45, uiKey = "k", selectOptionClips = {"a", "b"}}
        local rows = {{1, "Default"}, {2, "SelectOption"}, {3, "ScrewSelection"},
                      {7, "EndLoading"}, {4, "PlaceIntroduce"}, {5, "CutBlack"}, {6, "Empty"},
                      {8, "SimpleLoading"}}
        for i, row in ipairs(rows) do
            local fields = {uiType = DialoguePlayableBehaviour.UIType[row[2]]}
            for k, v in pairs(authored) do fields[k] = v end
            Clip(track, row[1], i * 10, 1, fields)
        end
        id = PlayableManager.PlayGameObject(go, false, false)
    )lua");
    // One frame of 0.1 seconds is enough although the first clip starts at 10: the records are
    // made for the whole track, not when a clip is entered.
    Frames(1);
    // time control, stop control, auto close, close step, options, goto time, id
    EXPECT_EQ(Run(R"lua(
        local out = {}
        for _, step in ipairs({1, 2, 3, 7, 4, 5, 6, 8}) do
            local r = DialogueUIManager.current:GetDialgue(tostring(step))
            out[#out + 1] = string.format("%d:%d%d %s %d %d %.1f %s", step, r.timeControl,
                r.stopControl, tostring(r.autoCloseUI), r.closeUIOnStep, r.selectOptionClips.Count,
                r.stopGotoTime, r.id)
        end
        return table.concat(out, " | ")
    )lua"),
              "1:01 false 9 0 1.5 d1 | 2:13 true 0 2 1.5 d1 | 3:13 true 0 2 1.5 d1 | "
              "7:11 false 8 0 1.5 d1 | 4:01 true 0 0 1.5 d1 | 5:01 false 6 0 1.5 d1 | "
              "6:00 true 0 0 1.5 d1 | 8:11 false 9 0 1.5 d1");
    EXPECT_THAT(errors, IsEmpty());
}

// A plain clip is no stop, so from 0.5 the answer is the QTE clip at 1. From 4 nothing follows on
// either track, and a miss gives false with time 0.
TEST_F(DialoguePlayablesTest, SkipStopsAtTheFirstInteractiveClipOfTheFirstTrackAfterNow) {
    Run(R"lua(
        local go, timeline, track = MakeDialogue("d1")
        Clip(track, 1, 0, 1)
        Clip(track, 2, 1, 1, {uiType = DialoguePlayableBehaviour.UIType.QTE})
        Clip(track, 3, 4, 1, {uiType = DialoguePlayableBehaviour.UIType.SelectOption})
        local second = timeline:CreateTrack(DialoguePlayableTrack, nil, "d2")
        Clip(second, 9, 2, 1, {uiType = DialoguePlayableBehaviour.UIType.External})
        director = go:GetComponent(PlayableDirector)
        id = PlayableManager.PlayGameObject(go, false, false)
        function Query(time)
            director.time = time
            local found, at = DialoguePlayableExtension.QueryNextSkipDialogueTime(director)
            return tostring(found) .. " " .. at
        end
    )lua");
    Frames(1);
    // At 1 the second track's External clip at 2 is earlier, but the first track is asked
    // first; a query at exactly a start passes that clip.
    EXPECT_EQ(Run("return Query(0.5) .. ' | ' .. Query(1) .. ' | ' .. Query(4)"),
              "true 1.0 | true 4.0 | false 0.0");
    // The search by step covers the second track too, where step 9 starts at 2. A miss gives -1
    // here, not 0, and a nil director is a miss rather than an error.
    EXPECT_EQ(Run(R"lua(
        local a, at = DialoguePlayableExtension.QueryDialogueTimeByStep(director, 9)
        local b, bt = DialoguePlayableExtension.QueryDialogueTimeByStep(director, 5)
        local c, ct = DialoguePlayableExtension.QueryDialogueTimeByStep(nil, 1)
        return string.format("%s %.1f %s %.1f %s %.1f", tostring(a), at, tostring(b), bt,
                             tostring(c), ct)
    )lua"),
              "true 2.0 false -1.0 false -1.0");
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(DialoguePlayablesTest, TheClipAtFullWeightEntersAndTheLastStepStaysAfterItsClip) {
    // Clip 2 covers 1 to 1.6 and clip 3 covers 1.4 to 1.8, so they overlap for the 0.2 seconds
    // given as blend times. GetClips counts from 0, so index 1 is the second clip. The Lamp track
    // keeps the timeline running until 5, well past the last dialogue clip.
    Run(R"lua(
        ScriptHandler(0)
        local go, timeline, track = MakeDialogue("d1")
        Clip(track, 1, 0, 0.5)
        -- Two clips that blend: neither reaches full weight inside the overlap.
        local a = Clip(track, 2, 1, 0.6)
        Clip(track, 3, 1.4, 0.4)
        track:GetClips()[1].blendOutDuration = 0.2
        track:GetClips()[2].blendInDuration = 0.2
        Clip(track, 4, 2.5, 0.3)
        timeline:CreateTrack(ActivationTrack, nil, "Lamp"):CreateClip(ActivationPlayableAsset(), 0, 5)
        id = PlayableManager.PlayGameObject(go, false, false)
    )lua");
    // Inside the overlap neither clip is at full weight: nothing is entered.
    for (int i = 0; i < 30 && Run("return Time()") != "1.50"; ++i) {
        Frames(1);
    }
    // Step 2 is exited as soon as its weight drops, before its clip ends at 1.6, so there is no
    // current data. The space after a step's number precedes its empty UIPath.
    EXPECT_EQ(Run("return Log() .. '|' .. tostring(Data())"),
              "enter 1 , exit 1/1, enter 2 , exit 2/2|nil");
    // Step 3 of 4 ends in a gap and is exited; step 4, the last, stays after its clip.
    Frames(20);
    // Twenty frames lead from 1.50 to 3.50, which is 0.7 seconds after clip 4 ended at 2.8, and
    // its data is still current.
    EXPECT_EQ(Run("return Log() .. '|' .. Time() .. ' ' .. Data():GetInt('Step')"),
              "enter 3 , exit 3/3, enter 4 |3.50 4");
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(DialoguePlayablesTest, AClipOfAnotherKindOnADialogueTrackIsReportedAndPassedOver) {
    Run(R"lua(
        ScriptHandler(0)
        local go, timeline, track = MakeDialogue("d1")
        track:CreateClip(ActivationPlayableAsset(), 0, 1)
        Clip(track, 2, 1, 1)
        timeline:CreateTrack(ActivationTrack, nil, "Lamp"):CreateClip(ActivationPlayableAsset(), 0, 5)
        id = PlayableManager.PlayGameObject(go, false, false)
    )lua");
    // About 1.5 seconds pass, which crosses the foreign clip and stops inside the clip of step 2.
    Frames(15);
    EXPECT_EQ(Run("return Log()"), "enter 2 ");
    // The foreign clip is reported once, not once per frame. The assertion also guards the access
    // to errors[0] below.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("holds a clip of ActivationPlayableAsset"));
}

} // namespace
} // namespace Vantor::DialogueTests
