// The dialogue interface manager over script handlers: holding and moving the director, the
// answer's jump, deferred closes, hooks, sort orders and clearing.

#include "DialogueFixture.h"

namespace Vantor::DialogueTests {
namespace {

using testing::IsEmpty;

// Adds nothing to its base and only names the suite. Each test builds a timeline in Lua, steps
// frames and compares strings that Run returns. Log() hands over the notes gathered since the last
// read, so each expected log covers only what happened in between. A frame is a tenth of a second
// and the first one shows time 0, so 31 free frames end at 3.00.
class DialogueUIManagerTest : public DialogueTest {};

// Clip 1 covers 0 to 1 s and waits, clip 2 starts at 3 s, and the goto frame lies in the gap
// between them. The lamp clip runs to 5 s, past the last line's end at 4 s, so the timeline goes
// on beyond the dialogue.
TEST_F(DialogueUIManagerTest, AWaitingLineHoldsTheDirectorUntilItsProgressReachesTheTotal) {
    Run(R"lua(
        ScriptHandler(0)
        DialogueUIManager.customRefreshAction = function(id, step, uiType, data, p, total)
            Note("refresh " .. step .. " " .. p .. "/" .. total)
        end
        local go, timeline, track = MakeDialogue("d1")
        Clip(track, 1, 0, 1, {timeControl = 1, stopControl = 2, stopGotoFrame = 75})
        Clip(track, 2, 3, 1)
        timeline:CreateTrack(ActivationTrack, nil, "Lamp"):CreateClip(ActivationPlayableAsset(), 0, 5)
        id = PlayableManager.PlayGameObject(go, false, false)
    )lua");
    // Fifteen free frames would show 1.4 s, well past the clip's end at 1 s, so a time below 1.0
    // afterwards can only come from the hold.
    Frames(15);
    // The refresh hook notes as well, so the exact match also shows that it did not run during the
    // held frames.
    EXPECT_EQ(Run("return Log()"), "enter 1 ");
    // Held inside the clip: the play is sub-paused, not paused.
    double held = std::stod(Run("return Time()"));
    EXPECT_LT(held, 1.0);
    EXPECT_EQ(Run("return tostring(PlayableManager.IsPaused(id)) .. ' ' .. "
                  "tostring(PlayableManager.GetInstanceFromID(id).subPaused)"),
              "false true");
    // The clip's settings reach the data as seconds: frame 75 at 30 frames a second is 2.50, and
    // the end is start 0 plus duration 1.
    EXPECT_EQ(Run(R"lua(
        local d = Data()
        return d:GetString("ID") .. " " .. d:GetInt("TimeControl") .. " " ..
               string.format("%.2f %.1f", d:GetFloat("StopGotoTime"), d:GetFloat("End"))
    )lua"),
              "d1 1 2.50 1.0");
    // A tap: the progress reaches the total, the clip jumps to its goto frame and plays on.
    Run("Data():SetInt('Progress', 1)");
    // One frame is enough for the jump, and it shows 2.50 exactly: the jump frame does not add its
    // own tenth of a second. The log is still empty, so the exit is noted only in a later frame.
    Frames(1);
    EXPECT_EQ(Run("return Log() .. ' ' .. Time()"), " 2.50");
    Frames(6);
    EXPECT_EQ(Run("return Log()"), "exit 1/1, enter 2 ");
    EXPECT_THAT(errors, IsEmpty());
}

// Here timeControl is 2, a loop, and the goto frame 90 stands for 3.00 s, far outside the clip, so
// the final jump cannot be mistaken for playback.
TEST_F(DialogueUIManagerTest, ALoopingLineReturnsToItsStartAndAnUnfinishedExitOnlyJumpsFrames) {
    Run(R"lua(
        ScriptHandler(0)
        local go, timeline, track = MakeDialogue("d1")
        Clip(track, 1, 0, 1, {timeControl = 2, stopControl = 2, stopGotoFrame = 90})
        timeline:CreateTrack(ActivationTrack, nil, "Lamp"):CreateClip(ActivationPlayableAsset(), 0, 5)
        id = PlayableManager.PlayGameObject(go, false, false)
    )lua");
    // Played freely, the twelfth frame would show 1.1 s, which is why the check below asks for
    // less than that.
    Frames(12);
    // Never past the clip's end while its interface is incomplete.
    EXPECT_LT(std::stod(Run("return Time()")), 1.1);
    // Left unfinished (a skip past it): "StopControl" 2 still jumps to its goto time.
    Run("DialogueUIManager.ExitClip(DialogueUIManager.current:GetDialgue('1'))");
    // No frame is stepped after ExitClip, so both the exit note and the move to 3.00 happen inside
    // the call. The single "enter 1" shows that looping back to the start does not enter the line
    // again.
    EXPECT_EQ(Run("return Log() .. ' ' .. Time()"), "enter 1 , exit 1/1 3.00");
    EXPECT_THAT(errors, IsEmpty());
}

// Stop() calls ExitTimeControl with data built by hand, so each stop control is tried without
// playing a line to its end. Bind names the director to move, and every call first puts the time
// back to 0.5, so no result depends on the one before it.
TEST_F(DialogueUIManagerTest, StopControlsMoveTheDirectorWhenTheInterfaceCompletes) {
    Run(R"lua(
        local go, timeline, track = MakeDialogue("d1")
        Clip(track, 1, 0, 1)
        timeline:CreateTrack(ActivationTrack, nil, "Lamp"):CreateClip(ActivationPlayableAsset(), 0, 9)
        id = PlayableManager.PlayGameObject(go, false, false)
        DialogueUIManager.Bind(go:GetComponent(PlayableDirector))
        function Stop(control, customEnd)
            PlayableManager.SetTime(id, 0.5)
            local d = BindableObject.New()
            d:SetInt("StopControl", control)
            d:SetFloat("End", 2); d:SetFloat("StopGotoTime", 4)
            if customEnd then d:SetFloat("CustomEnd", customEnd) end
            DialogueUIManager.ExitTimeControl(d)
            return string.format("%.1f", PlayableManager.GetTime(id))
        end
    )lua");
    Frames(1);
    // End is 2, the goto time 4 and the custom end 6. Control 0 leaves the time at 0.5, 1 goes to
    // the end and 2 to the goto time. Control 3 goes to the custom end, or to the plain end when
    // none is set, hence 2.0 and then 6.0.
    EXPECT_EQ(Run("return table.concat({Stop(0), Stop(1), Stop(2), Stop(3), Stop(3, 6)}, ' ')"),
              "0.5 2.0 4.0 2.0 6.0");
    EXPECT_THAT(errors, IsEmpty());
}

// The question is step 1 at 0 s, the answer's line is step 5 from 2 to 3 s, and the option clip
// with key "5" covers the same span. Its goto frame 150 means 5.00 s, which the lamp clip's nine
// seconds leave room for.
TEST_F(DialogueUIManagerTest, AnAnswerJumpsToItsSpanAndOnToItsGotoFrameOnceTheSpanHasPlayed) {
    Run(R"lua(
        ScriptHandler(4)
        ScriptHandler(0)
        DialogueUIManager.customOptionSelectAction = function(id, step, index, key)
            Note("chose " .. index .. " " .. key)
        end
        local go, timeline, track = MakeDialogue("d1")
        Clip(track, 1, 0, 1, {uiType = 4, selectOptionClips = {"q_5", "nothing"}})
        Clip(track, 5, 2, 1)
        local options = timeline:CreateTrack(DialogueSelectOptionTrack, nil, "options")
        local option = DialogueSelectOptionAsset()
        option.key, option.gotoTimeFrame = "5", 150
        options:CreateClip(option, 2, 1)
        timeline:CreateTrack(ActivationTrack, nil, "Lamp"):CreateClip(ActivationPlayableAsset(), 0, 9)
        id = PlayableManager.PlayGameObject(go, false, false)
    )lua");
    // The third frame shows 0.2 s, so the question has been entered and its data carries the
    // answers as "SelectOption_0" and onwards.
    Frames(3);
    // The answer "q_5" has no option of its own: option 5 takes step 5's span.
    EXPECT_EQ(Run(R"lua(
        local d = Data()
        DialogueUIManager.EnterSelectOption(d, 0, d:GetString("SelectOption_0"))
        d:SetInt("Progress", 1)
        return Log() .. string.format(" %.4f", d:GetFloat("CustomEnd"))
    )lua"),
              "enter 1 , chose 0 q_5 2.0333");
    // The choice set the custom end to 2.0333, the span's start plus one thirtieth of a second.
    // Once the progress is complete the next frame lands there, just inside the answer's clip.
    Frames(1);
    EXPECT_EQ(Run("return Time()"), "2.03");
    // Nine frames lead from 2.03 to 2.93 s. The tenth would show 3.03, past the span's end at 3 s,
    // so it shows the goto time 5.00 and the chosen option is forgotten.
    Frames(10);
    EXPECT_EQ(Run("return Time() .. ' ' .. tostring(DialogueUIManager.current.curSelectOption)"),
              "5.00 nil");
    // An unknown key still reaches the hook; an empty one does not.
    Run(R"lua(
        DialogueUIManager.EnterSelectOption(Data(), 1, "nothing")
        DialogueUIManager.EnterSelectOption(Data(), 2, "")
    )lua");
    EXPECT_EQ(Run("return Log()"), "exit 1/1, enter 5 , exit 5/5, chose 1 nothing");
    EXPECT_THAT(errors, IsEmpty());
}

// The walker's x equals the time in seconds, so it shows which moment was really drawn, apart from
// what the director reports. The two events tell whether anything beyond the span was played on
// the way.
TEST_F(DialogueUIManagerTest, TheJumpPastAnAnswerShowsItsGotoTimeAndNothingPastTheAnswer) {
    Run(R"lua(
        local go, timeline, track = MakeDialogue("d1")
        -- The answer's span is 2 s to 3.05 s and it goes on at 5 s; an event clip lies just past
        -- the span and one just past the goto time, and a walker moves one unit a second.
        local options = timeline:CreateTrack(DialogueSelectOptionTrack, nil, "options")
        local option = DialogueSelectOptionAsset()
        option.key, option.gotoTimeFrame = "5", 150
        options:CreateClip(option, 2, 1.05)
        local events = timeline:CreateTrack(EventPlayableTrack, nil, "Events")
        for key, at in pairs({past = 3.06, after = 5.05}) do
            local asset = EventPlayAsset()
            asset.template.key = key
            events:CreateClip(asset, at, 0.1)
            EventPlayManager.Register(key, function() Note(key) end)
        end
        walker = GameObject("Walker")
        local walk = AnimationClip()
        walk:SetCurve("", "Transform", "localPosition.x", AnimationCurve.Linear(0, 0, 9, 9))
        local walkTrack = timeline:CreateTrack(AnimationTrack, nil, "Walk")
        local asset = AnimationPlayableAsset()
        asset.clip = walk
        walkTrack:CreateClip(asset, 0, 9)
        go:GetComponent(PlayableDirector):SetGenericBinding(walkTrack, walker:AddComponent(Animator))
        id = PlayableManager.PlayGameObject(go, false, false)
        function Shown()
            return Time() .. " " .. string.format("%.3f", walker.transform.localPosition.x) ..
                   " " .. Log()
        end
    )lua");
    Frames(5);
    // With nil for the data there is no line to complete, so the time does not jump: the option is
    // only remembered, and the director plays into its span by itself.
    Run("DialogueUIManager.EnterSelectOption(nil, 0, '5')");
    Frames(26);
    EXPECT_EQ(Run("return Shown()"), "3.00 3.000 ");
    // The frame that reaches the span's end shows the goto time instead.
    Frames(1);
    EXPECT_EQ(Run("return Shown()"), "5.00 5.000 ");
    Frames(1);
    EXPECT_EQ(Run("return Shown()"), "5.10 5.100 ");
    // The event at 5.05 s is not yet noted in the frame that shows 5.10, only in the one that
    // shows 5.20. The event at 3.06 never turns up in any read.
    Frames(1);
    EXPECT_EQ(Run("return Shown() .. tostring(DialogueUIManager.current.curSelectOption)"),
              "5.20 5.200 afternil");
    EXPECT_THAT(errors, IsEmpty());
}

// Both instances wait for step 5. Entering 3 and 4 closes neither, and the "entered 4" note marks
// that point in the log. Step 5 itself is never entered: 6 is past it, which is enough to close
// both, step 2 before step 1, and to empty the list.
TEST_F(DialogueUIManagerTest, DeferredClosesWaitForTheirStepAndTheLastAddedClosesFirst) {
    Run(R"lua(
        DialogueUIManager.customExitAction = function(id, step) Note("closed " .. step) end
        local handler = DialogueBaseUIHandler()
        for _, step in ipairs({1, 2}) do
            local d = BindableObject.New()
            d:SetInt("Step", step); d:SetInt("CloseUIOnStep", 5)
            DialogueUIManager.AddDelayToCloseInstance(d, handler)
        end
        DialogueUIManager.RefreshDelayToCloseOnEnter(3)
        DialogueUIManager.RefreshDelayToCloseOnEnter(4)
        Note("entered 4")
        DialogueUIManager.RefreshDelayToCloseOnEnter(6)
    )lua");
    EXPECT_EQ(Run("return Log() .. ' ' .. DialogueUIManager.current.delayToCloseInstances.Count"),
              "entered 4, closed 2, closed 1 0");
    EXPECT_THAT(errors, IsEmpty());
}

// No dialogue is played here. Without a condition hook an option is unlocked and its returned text
// is empty. With one, the hook fills "unlock" and "text" in the result object, so "open" with "go"
// gives true and "go!". The sort order is false and 0 until a function supplies 40, and step 3,
// which has no content, gives an empty audio id, 0.0 and nil.
TEST_F(DialogueUIManagerTest, HooksConditionsAndStepQueriesAnswerWithoutContent) {
    EXPECT_EQ(Run(R"lua(
        local free, text = DialogueUIManager.CheckCustomSelectOptionCond("d", 1, "c", "t")
        DialogueUIManager.customOptionCondAction = function(id, step, cond, text, result)
            result:SetBool("unlock", cond == "open")
            result:SetString("text", text .. "!")
        end
        local open, shown = DialogueUIManager.CheckCustomSelectOptionCond("d", 1, "open", "go")
        local shut = DialogueUIManager.CheckCustomSelectOptionCond("d", 1, "shut", "no")
        local hasOrder, order = DialogueUIManager.QueryCustomZOrder()
        DialogueUIManager.customZOrderFunc = function() return 40 end
        local _, order2 = DialogueUIManager.QueryCustomZOrder()
        return table.concat({tostring(free), "[" .. text .. "]", tostring(open), shown,
            tostring(shut), tostring(hasOrder), order, order2,
            DialogueUIManager.GetStepAudioID(3) .. "|", DialogueUIManager.GetStepStayTime(3),
            tostring(DialogueUIManager.GetStepSourceAudioClip(3))}, " ")
    )lua"),
              "true [] true go! false false 0 40 | 0.0 nil");
    EXPECT_THAT(errors, IsEmpty());
}

// Going from 10 to 100 is a step of 90. The nested canvas at 12 becomes 102 and the sorting group
// at 3 becomes 93. The canvas at 150 already lies above 100 and stays, and the one at 20 stays
// because it does not override sorting.
TEST_F(DialogueUIManagerTest, ASortOrderRaisesTheOverridingCanvasesBelowItByTheSameStep) {
    EXPECT_EQ(Run(R"lua(
        local root = GameObject("ui")
        local canvas = root:AddComponent(Canvas)
        canvas.sortingOrder = 10
        local function Nested(order, override)
            local go = GameObject("n" .. order)
            go.transform:SetParent(root.transform, false)
            local c = go:AddComponent(Canvas)
            c.overrideSorting = override
            c.sortingOrder = order
            return c
        end
        local low, high, plain = Nested(12, true), Nested(150, true), Nested(20, false)
        local group = GameObject("g"):AddComponent(SortingGroup)
        group.transform:SetParent(root.transform, false)
        group.sortingOrder = 3
        DialogueUIManager.SetZOrderToGameObject(100, root)
        return table.concat({canvas.sortingOrder, tostring(canvas.overrideSorting), low.sortingOrder,
                             high.sortingOrder, plain.sortingOrder, group.sortingOrder}, " ")
    )lua"),
              "100 true 102 150 20 93");
    EXPECT_THAT(errors, IsEmpty());
}

// Interface type 100 is served by two Lua functions, one for entering and one for leaving. Only
// step 1's entry calls EnterTimeControl, so the wait belongs to step 1 while step 2 asks for none.
TEST_F(DialogueUIManagerTest, ScriptHandlersNeitherReleaseAWaitNorOutliveClearing) {
    Run(R"lua(
        local go, timeline, track = MakeDialogue("d1")
        Clip(track, 1, 0, 1, {uiType = 100, timeControl = 1})
        Clip(track, 2, 1, 1, {uiType = 100})
        timeline:CreateTrack(ActivationTrack, nil, "Lamp"):CreateClip(ActivationPlayableAsset(), 0, 5)
        PlayTemplate(go)
        DialogueUIManager.RegisterCustomUIHandle(100,
            function(data) Note("enter " .. data:GetInt("Step")) ; if data:GetInt("Step") == 1 then
                DialogueUIManager.EnterTimeControl(data) end end,
            function(data, step) Note("exit " .. data:GetInt("Step") .. "/" .. step) end)
    )lua");
    Frames(3);
    // Skipping past the waiting clip: the next script step does not end the wait.
    Run("PlayableManager.SetTime(id, 1.2)");
    Frames(3);
    EXPECT_EQ(
        Run("return Log() .. ' ' .. tostring(PlayableManager.GetInstanceFromID(id).subPaused)"),
        "enter 1, exit 1/1, enter 2 true");
    // The stop comes while the director is still held. Step 2 must still get its exit, and the
    // manager must drop its started flag, its current data and its lines by step.
    Run("PlayableManager.Stop(id)");
    Frames(2);
    EXPECT_EQ(Run(R"lua(
        local m = DialogueUIManager.current
        return Log() .. " " .. tostring(m.hasStarted) .. " " .. tostring(Data()) .. " " ..
               tostring(m:GetDialgue("1"))
    )lua"),
              "exit 2/2 false nil nil");
    EXPECT_THAT(errors, IsEmpty());
}

} // namespace
} // namespace Vantor::DialogueTests
