// One timeline that uses the whole of playback at once, as a story scene does.

#include "PlaybackFixture.h"

namespace Vantor::TimelineCoreTests {
namespace {

using testing::IsEmpty;

// Plays one five-second timeline from Lua and steps it frame by frame through every stage of its
// life: preload, event, hold, nested play, skip and stop. The script sets up assets, callbacks and
// the prefab first and plays last, and the C++ side then alternates between advancing frames and
// reading the time and the log. Reading the log empties it, so each expectation lists only what
// happened since the one before.
class StoryTimelineTest : public PlaybackTest {};

TEST_F(StoryTimelineTest, APreloadedSceneHoldsWaitsForANestedPlaySkipsRaisesAndStopsItself) {
    // The variable id and the function Time are global on purpose: later Run calls are separate
    // chunks and could not see locals. The hold clip covers 0.5 to 1.0 and pauses at its end until
    // "step" equals 2.
    Run(R"lua(
        -- The nested scene that the handler plays: half a second long.
        PlayableManager.SetPrefab("Timelines/Inset", (MakeShow("Inset", 0.5)))
        PlayableManager.RegisterCustomNestedPlayAction("inset", function(data)
            Note("nested " .. data:GetString("Path"))
            local inner = PlayableManager.Play(data:GetString("Path"), false)
            PlayableManager.SetStopCallback(inner, function()
                Note("nested done")
                data:SetBool("IsPlaying", false)
            end)
        end)
        EventPlayManager.Register("entered", function(data)
            Note("entered " .. tostring(data:GetGameObject("guide").name))
        end)

        local story, timeline = MakeShow("Story", 5)
        local clone = story:AddComponent(PreloadCloneGameObject)
        clone.sourceKey, clone.key = "guideSource", "guide"
        local control = timeline:CreateTrack(PlayableManagerTrack, nil, "Control")
        local hold = PlayableTimeControlAsset()
        hold.template.controlType, hold.template.pausePoint = 1, 1
        hold.template.propType, hold.template.canControlIntProp = 1, "step"
        hold.template.intComparion, hold.template.intValue = 0, 2
        control:CreateClip(hold, 0.5, 0.5)
        local nested = PlayableCustomNestedPlayAsset()
        nested.key, nested.path = "inset", "Timelines/Inset"
        control:CreateClip(nested, 1.5, 0.5)
        control:CreateClip(PlayableStopAsset(), 4, 0.5)
        timeline:CreateMarker(SkipMarker, 3.5)
        local events = timeline:CreateTrack(EventPlayableTrack, nil, "Events")
        local entered = EventPlayAsset()
        entered.template.key = "entered"
        events:CreateClip(entered, 0.2, 0.1)
        PlayableManager.SetPrefab("Timelines/Story", story)

        GameObjectManager.Add("guideSource", GameObject("Guide"))
        id = PlayableManager.Play("Timelines/Story", false)
        PlayableManager.GetDataFromID(id):SetInt("step", 1)
        PlayableManager.SetStopCallback(id, function() Note("story stopped") end)
        function Time() return string.format("%.2f", PlayableManager.GetTime(id)) end
    )lua");
    // More frames than the way to 1.0 needs, so a clock still at 1.00 shows a hold and not a slow
    // start.
    Frames(20);
    EXPECT_EQ(Run("return Time() .. ' | ' .. Log()"), "1.00 | entered Guide");
    Run("PlayableManager.GetDataFromID(id):SetInt('step', 2)");
    // Released at 1.0, the story runs on to 1.5, where the nested clip stops it again until its
    // data says "IsPlaying" is false.
    Frames(8);
    EXPECT_EQ(Run("return Time() .. ' | ' .. Log()"), "1.50 | nested Timelines/Inset");
    Frames(10);
    EXPECT_EQ(Run("return Log()"), "nested done");
    // The exact time depends on the frame in which the inner play ended, so only a range is
    // checked.
    double resumed = std::stod(Run("return Time()"));
    EXPECT_GT(resumed, 2.0);
    EXPECT_LT(resumed, 3.0);
    // Skip lands on the marker at 3.5, short of the stop clip at 4.
    EXPECT_EQ(Run("return tostring(PlayableManager.Skip(id)) .. ' ' .. Time()"), "true 3.50");
    Frames(8);
    EXPECT_EQ(Run("return Log()"), "story stopped");
    // A stopped play must leave neither an instance nor a pending request behind, the nested one
    // included.
    EXPECT_EQ(Run(R"lua(
        local m = PlayableManager.current
        return m.instances.Count .. " " .. m.requests.Count
    )lua"),
              "0 0");
    EXPECT_THAT(errors, IsEmpty());
}

} // namespace
} // namespace Vantor::TimelineCoreTests
