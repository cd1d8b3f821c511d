// The binds that every family shares: the track name rule, clip keys of the play's data, and
// what a handler writes into the loaded timeline.

#include "TrackFixture.h"
#include "support/script/ScriptSweep.h"
#include "timeline/core/EventPlayManager.h"
#include "timeline/tracks/StandardTrackServices.h"

namespace Vantor::TrackTests {
namespace {

class TrackBindsTest : public TrackFixture {};

/// One track of each family that binds itself from the data by the track's name.
struct NameRuleRow {
    const char* trackClass;
    const char* boundComponent; ///< What the track is bound to: the object or one component.
};

// Each class gets three tracks that differ only in name, and the data holds the same hero under
// all three names. "Hero" is bound to the hero. "HeroTrack" contains the word, so it keeps the
// object bound to it beforehand. "herotrack" is bound like "Hero", which shows that the word is
// matched with its capital T.
TEST_F(TrackBindsTest, OnlyTracksWithoutTheWordInTheirNameAreBoundFromTheData) {
    // The hero carries a RectTransform, an Animator and an Image, so one object can serve every
    // row, whichever component the family binds to.
    const NameRuleRow rows[] = {
        {"ActivationTrack", "GameObject"},
        {"AnimationTrack", "Animator"},
        {"BindableSetBoolTrack", "GameObject"},
        {"BindableSetIntTrack", "GameObject"},
        {"BindableSetFloatTrack", "GameObject"},
        {"BindableEventTrack", "GameObject"},
        {"PositionPlayableTrack", "Transform"},
        {"RectTransformMovePlayableTrack", "RectTransform"},
        {"GraphicMaterialPlayableTrack", "Image"},
        {"NestedTimelineTrack", "GameObject"},
    };
    // This run only defines the global Check, which stays in the Lua state for the loop below. Its
    // helper Bound answers "nil" for a track without a binding. It tells a component from a plain
    // object by value.gameObject, which is set on the former only, and appends the expected
    // component's name or "GameObject" accordingly.
    Run(R"lua(
        function Check(trackClass, component)
            local stage = GameObject("Stage")
            local director = stage:AddComponent(PlayableDirector)
            director.playOnAwake = false
            local timeline = TimelineAsset()
            local named = timeline:CreateTrack(_G[trackClass], nil, "Hero")
            local worded = timeline:CreateTrack(_G[trackClass], nil, "HeroTrack")
            local lower = timeline:CreateTrack(_G[trackClass], nil, "herotrack")
            director.playableAsset = timeline
            local authored = GameObject("Authored")
            director:SetGenericBinding(worded, authored)
            local data = BindableObject.New()
            local hero = GameObject("Hero")
            hero:AddComponent(RectTransform)
            hero:AddComponent(Animator)
            hero:AddComponent(Image)
            data:SetGameObject("Hero", hero)
            data:SetGameObject("HeroTrack", hero)
            data:SetGameObject("herotrack", hero)
            PlayableManager.BindPlayable(director, data, nil)
            local function Bound(track)
                local value = director:GetGenericBinding(track)
                if value == nil then return "nil" end
                local object = value.gameObject or value
                return object.name .. ":" .. (value.gameObject and component or "GameObject")
            end
            return Bound(named) .. " " .. Bound(worded) .. " " .. Bound(lower)
        end
    )lua");
    for (const NameRuleRow& row : rows) {
        lua.SetGlobal("trackClass", std::string(row.trackClass));
        lua.SetGlobal("component", std::string(row.boundComponent));
        std::string hero = Format("Hero:{}", row.boundComponent);
        // For AnimationTrack the whole answer reads "Hero:Animator Authored:GameObject
        // Hero:Animator". The middle part is the same for every row, since the authored binding is
        // a plain object whatever the family would bind.
        EXPECT_EQ(Run("return Check(trackClass, component)"),
                  Format("{} Authored:GameObject {}", hero, hero))
            << row.trackClass;
    }
    EXPECT_THAT(errors, testing::IsEmpty());
}

// Both tracks are named "Hero" and the data holds a hero with an Animator, which is all a plain
// AnimationTrack needs to be bound in the test above. The two nils therefore come from the class:
// the bind is not passed down to classes derived from AnimationTrack.
TEST_F(TrackBindsTest, ADerivedTrackClassIsLeftAsAuthored) {
    EXPECT_EQ(Run(R"lua(
        local stage = GameObject("Stage")
        local director = stage:AddComponent(PlayableDirector)
        director.playOnAwake = false
        local timeline = TimelineAsset()
        local additive = timeline:CreateTrack(AnimationAdditiveTrack, nil, "Hero")
        local blend = timeline:CreateTrack(AnimationBlendTrack, nil, "Hero")
        director.playableAsset = timeline
        local data = BindableObject.New()
        local hero = GameObject("Hero")
        hero:AddComponent(Animator)
        data:SetGameObject("Hero", hero)
        PlayableManager.BindPlayable(director, data, nil)
        return tostring(director:GetGenericBinding(additive)) .. " "
            .. tostring(director:GetGenericBinding(blend))
    )lua"),
              "nil nil");
}

// Two tracks share the name "Hero", so a query by that name has clips to gather from both. No clip
// names an animation, so one found after a bind came from the data. In the first track "walk" is
// an ordinary clip, "recordIdle" carries the lower-case word and "RECORD" only the upper-case one.
const char* kAnimated = R"({"$type": "TimelineAsset", "tracks": [
    {"$type": "AnimationTrack", "name": "Hero", "clips": [
        {"$type": "TimelineClip", "displayName": "walk", "start": 0, "duration": 1,
         "asset": {"$type": "AnimationPlayableAsset"}},
        {"$type": "TimelineClip", "displayName": "recordIdle", "start": 1, "duration": 1,
         "asset": {"$type": "AnimationPlayableAsset"}},
        {"$type": "TimelineClip", "displayName": "RECORD", "start": 2, "duration": 1,
         "asset": {"$type": "AnimationPlayableAsset"}}]},
    {"$type": "AnimationTrack", "name": "Hero", "clips": [
        {"$type": "TimelineClip", "displayName": "wave", "start": 0, "duration": 1,
         "asset": {"$type": "AnimationPlayableAsset"}}]}]})";

// Clip keys are built from ids, not from the authored names: "Hero_id" turns the track into "Girl"
// and "walk_id" turns the clip into "run". A value is then found under "Girl@run" plus its suffix,
// as duration 2 and speed 1.5 are, or under "run" plus its suffix, as start 0.5 and the two eases
// are. The object itself is still looked up under the track's own name, "Hero".
TEST_F(TrackBindsTest, AnimationClipsTakeTheirAnimationAndTimingFromTheData) {
    Load(kAnimated);
    // The Animator sits on a child of the hero, so finding it takes a search below the object
    // named in the data. Binding also switches its culling to AlwaysAnimate. The query after the
    // bind still lists "walk" and not "run", so a rename by id does not reach the names it
    // reports. With 4 clips found, the indices -1 and 4 are out of range and give an empty string.
    EXPECT_EQ(Run(R"lua(
        local stage = GameObject("Stage")
        local director = stage:AddComponent(PlayableDirector)
        director.playOnAwake = false
        director.playableAsset = timeline
        local hero = GameObject("Hero")
        local body = GameObject("Body")
        body.transform:SetParent(hero.transform)
        local animator = body:AddComponent(Animator)
        animator.cullingMode = AnimatorCullingMode.CullCompletely
        local data = BindableObject.New()
        data:SetGameObject("Hero", hero)
        -- The track is renamed, the clip too; its animation sits under the combined key, its
        -- start only under the clip's id.
        data:SetString("Hero_id", "Girl")
        data:SetString("walk_id", "run")
        local run, idle = AnimationClip(), AnimationClip()
        data:SetAsset("Girl@run", run)
        data:SetFloat("run_start", 0.5)
        data:SetFloat("Girl@run_duration", 2)
        data:SetFloat("run_easeIn", 0.25)
        data:SetFloat("run_easeOut", 0.125)
        data:SetFloat("Girl@run_speed", 1.5)
        -- A recorded clip is never touched; the test is case-sensitive.
        data:SetAsset("recordIdle", idle)
        data:SetFloat("recordIdle_start", 9)
        data:SetAsset("RECORD", idle)
        data:SetFloat("RECORD_start", 4)
        PlayableManager.BindPlayable(director, data, nil)
        local track = timeline:GetOutputTrack(0)
        local clips = track:GetClips()
        local walk, record, upper = clips[0], clips[1], clips[2]
        assert(director:GetGenericBinding(track) == animator)
        assert(animator.cullingMode == AnimatorCullingMode.AlwaysAnimate)
        assert(walk.asset.clip == run and record.asset.clip == nil)
        assert(upper.asset.clip == idle and upper.start == 4 and record.start == 1)
        local count = AnimationPlayableExtension.QueryAnimationTrackClips(director, "Hero")
        local names = {}
        for i = 0, AnimationPlayableExtension.GetQueryAnimationCount() - 1 do
            names[#names + 1] = AnimationPlayableExtension.GetQueryAnimationName(i)
        end
        return table.concat({walk.start, walk.duration, walk.easeInDuration,
            walk.easeOutDuration, walk.timeScale, count, table.concat(names, ","),
            "[" .. AnimationPlayableExtension.GetQueryAnimationName(-1) .. "]",
            "[" .. AnimationPlayableExtension.GetQueryAnimationName(count) .. "]"}, " ")
    )lua"),
              "0.5 2.0 0.25 0.125 1.5 4 walk,recordIdle,RECORD,wave [] []");
}

// One data object with "walk_start" set to 3 serves both binds. In the first, the authored binding
// wins and the clip keeps its start of 0.0. In the second, the hero has no Animator, so the track
// stays unbound, yet the start becomes 3.0: writing the clips does not depend on finding an
// animator.
TEST_F(TrackBindsTest, AnAuthoredOrAnimatorlessAnimationTrack) {
    Load(kAnimated);
    EXPECT_EQ(Run(R"lua(
        local stage = GameObject("Stage")
        local director = stage:AddComponent(PlayableDirector)
        director.playOnAwake = false
        director.playableAsset = timeline
        local track = timeline:GetOutputTrack(0)
        local walk = track:GetClips()[0]
        local data = BindableObject.New()
        data:SetGameObject("Hero", GameObject("Hero"))
        data:SetFloat("walk_start", 3)
        -- Bound by the asset: the handler leaves the binding and the clips alone.
        local authored = GameObject("Authored"):AddComponent(Animator)
        director:SetGenericBinding(track, authored)
        PlayableManager.BindPlayable(director, data, nil)
        local kept = tostring(director:GetGenericBinding(track) == authored) .. " " .. walk.start
        -- Unbound, with no animator under the object: bound to nothing, clips still updated.
        director:ClearGenericBinding(track)
        data:SetAsset("walk", AnimationClip())
        PlayableManager.BindPlayable(director, data, nil)
        return kept .. " " .. tostring(director:GetGenericBinding(track)) .. " " .. walk.start
    )lua"),
              "true 0.0 nil 3.0");
}

TEST_F(TrackBindsTest, WrittenClipTimesStayInTheLoadedTimeline) {
    Load(R"({"$type": "TimelineAsset", "tracks": [
        {"$type": "ControlTrack", "name": "Control", "clips": [
            {"$type": "TimelineClip", "displayName": "child", "start": 0, "duration": 1,
             "asset": {"$type": "ControlPlayableAsset",
                           "sourceGameObject": {"exposedName": "child"}}}]}]})");
    // The child's own director plays a timeline with one clip from 0 to 5. Without
    // "child_duration" the control clip takes that length, so its authored 1 becomes 5.0; with the
    // key set to 3 the data wins.
    EXPECT_EQ(Run(R"lua(
        local stage = GameObject("Stage")
        local director = stage:AddComponent(PlayableDirector)
        director.playOnAwake = false
        director.playableAsset = timeline
        local child = GameObject("Child")
        local inner = child:AddComponent(PlayableDirector)
        inner.playOnAwake = false
        local five = TimelineAsset()
        five:CreateTrack(ActivationTrack, nil, "x"):CreateClip(ActivationPlayableAsset(), 0, 5)
        inner.playableAsset = five
        local clip = timeline:GetOutputTrack(0):GetClips()[0]
        local first = BindableObject.New()
        first:SetGameObject("child", child)
        first:SetFloat("child_start", 2)
        PlayableManager.BindPlayable(director, first, nil)
        local valid = false
        local bound, valid = director:GetReferenceValue("child")
        local afterFirst = clip.start .. " " .. clip.duration .. " " .. tostring(bound == child)
        first:SetFloat("child_duration", 3)
        PlayableManager.BindPlayable(director, first, nil)
        local overridden = clip.duration
        PlayableManager.BindPlayable(director, BindableObject.New(), nil)
        return afterFirst .. " " .. overridden .. " " .. clip.start
    )lua"),
              "2.0 5.0 true 3.0 2.0");
}

TEST_F(TrackBindsTest, EveryMemberSurvivesJunkArguments) {
    // The filter decides which types the sweep covers. Names are compared whole, so a class whose
    // name merely contains one of these is not drawn in.
    ScriptSweepResult result = SweepScriptApi(lua, [](const TypeInfo& type) {
        static const char* const names[] = {"AnimationPlayableExtension",
                                            "ActiveTimelineExtension",
                                            "BindableTimelineExtension",
                                            "PositionPlayableTrack",
                                            "RectTransformMovePlayableTrack",
                                            "NestedTimelineExtension",
                                            "ControlTrackTimelineExtension",
                                            "EmbedGameObjectTrack",
                                            "GraphicMaterialPlayableTrack",
                                            "CameraTimelineExtension",
                                            "EventHandleManager",
                                            "WayPointPathPlayableBehaviour"};
        for (const char* name : names) {
            if (type.Name() == name) {
                return true;
            }
        }
        return false;
    });
    // A filter that matches nothing would leave the failure list empty as well, so a minimum
    // number of calls has to be shown first.
    EXPECT_GT(result.calls, 50);
    EXPECT_THAT(result.failures, testing::IsEmpty());
    EXPECT_TRUE(lua.IsOpen());
}

class StandardTrackServicesTest : public TrackFixture {};

TEST_F(StandardTrackServicesTest, TheTracksReachTheApplicationsOwnBusAndPlays) {
    // Replaces the recorders that SetUp installed with the application's services; TearDown clears
    // whatever is installed, so later tests are not affected.
    InstallStandardTrackServices();
    std::vector<int> heard;
    EventPlayManager::Register(
        "door", [&](BindableObject* data) { heard.push_back(data ? data->GetInt("0") : -1); });
    TrackServices::bus().RaiseNewCustom("door", [](BindableObject* data) { data->SetInt("0", 7); });
    EXPECT_TRUE(heard.empty()) << "the bus delivers at its next update";
    Frame();
    EXPECT_EQ(heard, std::vector<int>{7});
    // No object means no play, and the answer is the id -1. Ids that were never handed out are
    // answered too, as not paused and without camera data.
    EXPECT_EQ(TrackServices::plays().PlayGameObject(nullptr, false, false, nullptr), -1);
    EXPECT_FALSE(TrackServices::plays().IsPaused(12345));
    EXPECT_EQ(TrackServices::cameras().GetPrefabCameraData(12345), nullptr);
}

} // namespace
} // namespace Vantor::TrackTests
