// Timelines that write values into, and raise events on, the data of their bound scene object.

#include "TrackFixture.h"

namespace Vantor::TrackTests {
namespace {

// Plays a stored timeline whose tracks write a bool, an int and a float into a scene object's data
// and raise events on it, and records what the data held after each frame. The four tracks share
// the name "Hero", so binding one data entry of that name serves them all. The setup binds the
// object but leaves its data unattached, because one test starts without data and the other
// attaches it before playing. Frames are a quarter of a second, the first one at time 0, and the
// clip times are chosen to fall on them.
const char* kValues = R"({"$type": "TimelineAsset", "tracks": [
    {"$type": "BindableSetBoolTrack", "name": "Hero", "key": "flag", "clips": [
        {"$type": "TimelineClip", "start": 0, "duration": 1,
         "asset": {"$type": "BindableSetBoolClip",
                       "template": {"$type": "BindableSetBoolBehaviour", "value": true}}},
        {"$type": "TimelineClip", "start": 0.5, "duration": 1,
         "asset": {"$type": "BindableSetBoolClip",
                       "template": {"$type": "BindableSetBoolBehaviour", "value": false}}}]},
    {"$type": "BindableSetIntTrack", "name": "Hero", "key": "count", "clips": [
        {"$type": "TimelineClip", "start": 0, "duration": 1,
         "asset": {"$type": "BindableSetIntClip",
                       "template": {"$type": "BindableSetIntBehaviour", "value": 7}}}]},
    {"$type": "BindableSetFloatTrack", "name": "Hero", "key": "amount", "clips": [
        {"$type": "TimelineClip", "start": 0, "duration": 1,
         "asset": {"$type": "BindableSetFloatClip",
                       "template": {"$type": "BindableSetFloatBehaviour", "value": 2}}},
        {"$type": "TimelineClip", "start": 2, "duration": 1,
         "asset": {"$type": "BindableSetFloatClip",
                       "template": {"$type": "BindableSetFloatBehaviour", "value": 4}}}]},
    {"$type": "BindableEventTrack", "name": "Hero", "clips": [
        {"$type": "TimelineClip", "start": 0, "duration": 1,
         "asset": {"$type": "BindableEventClip",
                       "template": {"$type": "BindableEventBehaviour", "key": "a"}}},
        {"$type": "TimelineClip", "start": 0.5, "duration": 1,
         "asset": {"$type": "BindableEventClip",
                       "template": {"$type": "BindableEventBehaviour", "key": "b"}}},
        {"$type": "TimelineClip", "start": 2, "duration": 0.5,
         "asset": {"$type": "BindableEventClip",
                       "template": {"$type": "BindableEventBehaviour", "key": "c"}}},
        {"$type": "TimelineClip", "start": 2.75, "duration": 0.5,
         "asset": {"$type": "BindableEventClip",
                       "template": {"$type": "BindableEventBehaviour", "key": "c"}}},
        {"$type": "TimelineClip", "start": 3.5, "duration": 0.5,
         "asset": {"$type": "BindableEventClip",
                       "template": {"$type": "BindableEventBehaviour", "key": ""}}}]}]})";

// Shares the loaded timeline, the Lua globals and the event log between the tests; heroData
// reaches the hero only when a test calls BindDataToGameObject.
class BindableTracksTest : public TrackFixture {
protected:
    void SetUp() override {
        TrackFixture::SetUp();
        // Must come before the script, which reads the loaded asset through the global "timeline".
        Load(kValues);
        Run(R"lua(
            stage = GameObject("Stage")
            director = stage:AddComponent(PlayableDirector)
            director.playOnAwake = false
            director.playableAsset = timeline
            director.extrapolationMode = DirectorWrapMode.Hold
            hero = GameObject("Hero")
            heroData = BindableObject.New()
            raised = {}
            for _, key in ipairs({"a", "b", "c"}) do
                heroData:AddEventListener(key, function(evt)
                    raised[#raised + 1] = evt.key .. "@" .. director.time
                end)
            end
            local data = BindableObject.New()
            data:SetGameObject("Hero", hero)
            PlayableManager.BindPlayable(director, data, nil)
            function State()
                return tostring(heroData:GetBool("flag")) .. " " .. heroData:GetInt("count")
                    .. " " .. heroData:GetFloat("amount")
            end
        )lua");
    }
};

TEST_F(BindableTracksTest, ValuesWaitForDataThenFollowTheWeightedClips) {
    // Playing before the data is attached is the point of this test; the order is reversed in the
    // next one.
    Run("director:Play()");
    Frame();
    // No data on the object yet: nothing is written, and the mixers try again.
    EXPECT_EQ(Run("return tostring(heroData:HasBool('flag')) .. ' ' .. #raised"), "false 0");
    // The first frame at 0 has passed, so the values first appear in the frame at 0.25.
    Run("BindableObjectManager.BindDataToGameObject(hero, heroData)");
    std::vector<std::string> states;
    // Nine frames run from 0.25 to 2.25: past the bool overlap, through the float gap from 1 to 2
    // and into the second float clip.
    for (int frame = 0; frame < 9; ++frame) {
        Frame();
        states.push_back(Run("return director.time .. ': ' .. State()"));
    }
    EXPECT_THAT(states,
                testing::ElementsAre("0.25: true 7 2.0", "0.5: true 7 2.0",
                                     // Overlapping bool clips: the earlier input wins.
                                     "0.75: true 7 2.0",
                                     // Between float clips the float track writes 0; the others
                                     // keep their last value.
                                     "1.0: false 7 0.0", "1.25: false 7 0.0", "1.5: false 7 0.0",
                                     "1.75: false 7 0.0", "2.0: false 7 4.0", "2.25: false 7 4.0"));
    EXPECT_THAT(errors, testing::IsEmpty());
}

// Clips are told apart by themselves and not by key: two of them raise "c", and both are heard.
TEST_F(BindableTracksTest, EachEventClipRaisesOnceWhenItBecomesActive) {
    Run("BindableObjectManager.BindDataToGameObject(hero, heroData); director:Play()");
    // Seventeen frames run from 0 to 4.0, the end of the last clip, so every clip has been entered
    // once.
    for (int frame = 0; frame < 17; ++frame) {
        Frame();
    }
    // Back into the clip that raised last, with no other clip between: quiet. Into the one
    // before it: raised again.
    Run("director.time = 2.8");
    Frame();
    Run("director.time = 2.1");
    Frame();
    // "a" and "b" overlap from 0.5 to 1: each raises once; the clip without a key makes nothing.
    EXPECT_EQ(Run("return table.concat(raised, ' ')"), "a@0.0 b@0.5 c@2.0 c@2.75 c@2.35");
    EXPECT_THAT(errors, testing::IsEmpty());
}

} // namespace
} // namespace Vantor::TrackTests
