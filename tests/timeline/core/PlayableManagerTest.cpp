/*
 * Binds timeline tracks through Lua functions registered per track class, and checks the clip,
 * frame and data helpers that plays build on. The fixture builds one director whose timeline has a
 * single `Lamp` track, and two bind functions that add to a shared `calls` list. Tests register
 * these functions, run a bind pass and read the list through `Calls`, which also empties it. No
 * frame is stepped here: binding is finished when the call returns. Registrations outlast a single
 * pass, so `TearDown` takes them back before the Lua state closes.
 */
#include "timeline/core/PlayableManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "binding/data/BindableObject.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/script/LuaState.h"
#include "engine/timeline/PlayableDirector.h"
#include "stage/GameObjectManager.h"
#include "support/script/ScriptSweep.h"
#include "timeline/core/TimelineCoreTypes.h"

namespace Vantor::TimelineCoreTests {
namespace {

/// Scripts register bind functions and bind timelines that they build themselves.
class TrackBindTest : public testing::Test {
protected:
    // Types are registered and the registry finished before the Lua state is created, since the
    // script below uses them by name.
    void SetUp() override {
        RegisterTimelineCoreTypes();
        Registry::Instance().Finish();
        Clock::Set(&m_Clock);
        Time::Reset();
        lua.Create();
        // `first` logs and then binds the track to the data's `lamp`, so it fails without data,
        // though its log entry is already written. `second` just logs. A missing source shows up
        // as the word "nil".
        Run(R"lua(
            calls = {}
            stage = GameObject("Stage")
            director = stage:AddComponent(PlayableDirector)
            director.playOnAwake = false
            timeline = TimelineAsset()
            lampTrack = timeline:CreateTrack(ActivationTrack, nil, "Lamp")
            lampTrack:CreateClip(ActivationPlayableAsset(), 0, 1)
            director.playableAsset = timeline
            function first(track, bound, data, source)
                calls[#calls + 1] = "first " .. track.name .. " " .. tostring(source and source.name)
                bound:SetGenericBinding(track, data:GetGameObject("lamp"))
            end
            function second(track) calls[#calls + 1] = "second " .. track.name end
            function Calls() local text = table.concat(calls, ", "); calls = {}; return text end
        )lua");
    }
    // The binds are Lua functions, so they are removed while the state is still open. All three
    // possible registrations are taken back whatever the test did, including ones it has already
    // removed. The clock is unset last because it is a member that dies with the fixture.
    void TearDown() override {
        Run(R"lua(
            PlayableManager.UnregisterCustomBind(ActivationTrack, first)
            PlayableManager.UnregisterCustomBind(ActivationTrack, second)
            PlayableManager.UnregisterCustomBind(TrackAsset, first)
        )lua");
        GameObjectManager::Clear();
        lua.Close();
        Engine::Shutdown();
        Clock::Set(nullptr);
    }
    /// `NewData` is the manager's own: plays start with it.
    void NewData() { lua.SetGlobal("data", PlayableManager::current()->NewData()); }
    std::string Run(const std::string& source) {
        auto results = lua.Run(source, "=test");
        return results.empty() ? "" : results[0].ToString();
    }

    LuaState lua;

private:
    ManualClock m_Clock;
};

// Three passes give three entries: the first runs both binds in the order they were registered,
// the second runs the one that is left, and the third runs none. Once the last bind is removed,
// looking one up for the track gives nil.
TEST_F(TrackBindTest, EveryBindOfATrackClassRunsInRegistrationOrder) {
    Run(R"lua(
        PlayableManager.RegisterCustomBind(ActivationTrack, first)
        PlayableManager.RegisterCustomBind(ActivationTrack, second)
        lamp = GameObject("lamp")
        GameObjectManager.Add("lamp", lamp)
    )lua");
    // Taken after `lamp` is registered, because the data is filled with the objects known at this
    // moment.
    NewData();
    EXPECT_EQ(Run(R"lua(
        PlayableManager.BindPlayable(director, data, stage)
        assert(director:GetGenericBinding(lampTrack) == lamp)
        PlayableManager.UnregisterCustomBind(ActivationTrack, first)
        PlayableManager.BindPlayable(director, data, nil)
        PlayableManager.UnregisterCustomBind(ActivationTrack, second)
        assert(PlayableManager.GetCustomBind(lampTrack) == nil)
        PlayableManager.BindPlayable(director, data, nil)
        return Calls()
    )lua"),
              "first Lamp Stage, second Lamp, second Lamp");
}

// A bind for `TrackAsset` is not used for an `ActivationTrack`, and a director without an asset
// has no tracks to bind, so the first two passes log nothing. The last pass also covers directors
// on child objects: the outer and the inner one share the timeline, which gives "second Lamp"
// twice.
TEST_F(TrackBindTest, OnlyTheExactClassIsBoundAndAnAssetlessDirectorIsLeftAlone) {
    EXPECT_EQ(Run(R"lua(
        PlayableManager.RegisterCustomBind(TrackAsset, first)
        PlayableManager.BindPlayable(director, BindableObject.New(), nil)
        director.playableAsset = nil
        PlayableManager.RegisterCustomBind(ActivationTrack, second)
        PlayableManager.BindPlayable(director, BindableObject.New(), nil)
        director.playableAsset = timeline
        local child = GameObject("child")
        child.transform:SetParent(stage.transform)
        local inner = child:AddComponent(PlayableDirector)
        inner.playOnAwake = false
        inner.playableAsset = timeline
        PlayableManager.BindAllPlayables(director, BindableObject.New(), nil)
        return Calls()
    )lua"),
              "second Lamp, second Lamp");
}

// `second` is registered ahead of `first`, so `Lamp` runs both and the failure comes from the
// latter. The pass stops there: the track named `Second` is not reached, or its name would be in
// the log.
TEST_F(TrackBindTest, AFailingBindEndsThePassAndReachesTheCaller) {
    Run(R"lua(
        timeline:CreateTrack(ActivationTrack, nil, "Second")
        PlayableManager.RegisterCustomBind(ActivationTrack, second)
        PlayableManager.RegisterCustomBind(ActivationTrack, first)
    )lua");
    // The first bind has no data object to read from.
    EXPECT_ANY_THROW(Run("PlayableManager.BindPlayable(director, nil, nil)"));
    EXPECT_EQ(Run("return Calls()"), "second Lamp, first Lamp nil");
}

// `gone` is destroyed but not taken out of `GameObjectManager`, so leaving it out of the data is
// up to `NewData`.
TEST_F(TrackBindTest, NewDataHoldsTheLiveRegisteredObjects) {
    Run(R"lua(
        gone, kept = GameObject("gone"), GameObject("kept")
        GameObjectManager.Add("gone", gone)
        GameObjectManager.Add("kept", kept)
        GameObject.DestroyImmediate(gone)
    )lua");
    NewData();
    EXPECT_EQ(Run(R"lua(
        assert(data:GetGameObject("kept") == kept)
        return tostring(data:HasGameObject("gone"))
    )lua"),
              "false");
}

// The clips run from 2 to 4 and from 0 to 2.5, and the later one is created first so that sorting
// has work to do. Their overlap, 2.5 - 2 = 0.5, becomes the blend on both sides. A clip that
// merely touches the range is not counted: 2.5 to 4 finds one clip, while 4 to 5 and -1 to 0 find
// none.
TEST_F(TrackBindTest, OverlapsBecomeBlendsAndCountsKeepTheirEnds) {
    EXPECT_EQ(Run(R"lua(
        local track = timeline:CreateTrack(ActivationTrack, nil, "Blend")
        local late = track:CreateClip(ActivationPlayableAsset(), 2, 2)
        local early = track:CreateClip(ActivationPlayableAsset(), 0, 2.5)
        local sorted = TimelineExtension.GetSortedClips(track)
        assert(sorted[0] == early and sorted[1] == late)
        TimelineExtension.RefreshBlendDuration(track)
        assert(early.blendOutDuration == 0.5 and late.blendInDuration == 0.5)
        return TimelineExtension.GetBlendClipCount(track, 2.5, 4) .. " "
            .. TimelineExtension.GetBlendClipCount(track, 4, 5) .. " "
            .. TimelineExtension.GetBlendClipCount(track, -1, 0)
    )lua"),
              "1 0 0");
}

// Part frames are dropped, not rounded to the nearest: 1.99 * 30 is 59.7 and gives 59. Negative
// times are allowed, and a frame rate of 0 raises an error, which `pcall` turns into false.
TEST_F(TrackBindTest, SecondsAndFramesConvertAsTimelinesDo) {
    EXPECT_EQ(Run(R"lua(
        return TimeUtility.ToFrames(0.1, 30) .. " " .. TimeUtility.ToFrames(1.99, 30) .. " "
            .. TimeUtility.ToFrames(-0.5, 30) .. " " .. TimeUtility.FromFrames(45, 30) .. " "
            .. tostring(pcall(TimeUtility.ToFrames, 1, 0))
    )lua"),
              "3 59 -15 1.5 false");
}

TEST_F(TrackBindTest, EveryMemberSurvivesJunkArguments) {
    ScriptSweepResult result = SweepScriptApi(lua, [](const TypeInfo& type) {
        return type.Name() == "PlayableManager" || type.Name() == "TimelineExtension" ||
               type.Name() == "TimeUtility";
    });
    // The minimum guards against a filter that matches no type and so reports no failures.
    EXPECT_GT(result.calls, 50);
    EXPECT_THAT(result.failures, testing::IsEmpty());
    EXPECT_TRUE(lua.IsOpen());
}

} // namespace
} // namespace Vantor::TimelineCoreTests
