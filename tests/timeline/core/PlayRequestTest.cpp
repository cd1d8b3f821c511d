// Plays of timeline templates and scene objects by id: their callbacks, stops, pools and the
// edges where a play never starts.

#include "PlaybackFixture.h"
#include "support/script/ScriptSweep.h"

namespace Vantor::TimelineCoreTests {
namespace {

using testing::IsEmpty;

// Each test gets its own Lua state from the base class, and with it a new inactive `Show` template
// one second long. The template is registered under its path up front, so plays of that path find
// it cached. Time moves in steps of 0.1 s, so a whole play takes about ten frames.
class PlayRequestTest : public PlaybackTest {
protected:
    void SetUp() override {
        // The base goes first because it creates the Lua state and defines `MakeShow`, which the
        // script below calls.
        PlaybackTest::SetUp();
        Run(R"lua(
            show = MakeShow("Show", 1)
            PlayableManager.SetPrefab("Timelines/Show", show)
        )lua");
    }
};

// Follows one play from request to end. Until the first frame it is a pending request: it counts
// as loading and playing, but it has no instance. The first frame makes the instance and runs
// prePlay, the second runs play, and the stop callback follows once the one-second timeline has
// run out.
TEST_F(PlayRequestTest, ACachedTemplatePlaysItsCallbacksInOrderAndStopsAtItsEnd) {
    // Ids are handed out in sequence, and a refused empty path answers -1 without using one up,
    // which is why `second` must be `first + 1`. `Watch` notes the difference between the id
    // passed to the callback and the watched id, so a 0 in the log means that the callback got its
    // own play's id.
    Run(R"lua(
        assert(PlayableManager.Play("", false) == -1)
        first = PlayableManager.Play("Timelines/Show", false)
        second = PlayableManager.Play("Timelines/Show", false)
        assert(second == first + 1, "an empty path spends no id")
        PlayableManager.Stop(second)
        id = first
        Watch(id)
        assert(PlayableManager.IsLoading(id) and PlayableManager.IsPlaying(id))
        assert(PlayableManager.GetInstanceFromID(id) == nil)
    )lua");
    Frame();
    // The state is already Playing here although the play callback has not run; it comes with the
    // next frame. The played object is an active copy (`go ~= show`), so the template itself stays
    // inactive and can be played again.
    EXPECT_EQ(Run(R"lua(
        local instance = PlayableManager.GetInstanceFromID(id)
        assert(instance:GetState() == PlayableManager.Instance.State.Playing)
        local go = PlayableManager.GetGameObjectFromID(id)
        assert(go.name == "Show" and go.activeSelf and go ~= show)
        assert(PlayableManager.GetIDFromDirector(PlayableManager.GetDirectorFromID(id)) == id)
        assert(PlayableManager.GetIDFromData(PlayableManager.GetDataFromID(id)) == id)
        assert(PlayableManager.GetDuration(id) == 1)
        return Log()
    )lua"),
              "prePlay 0");
    Frame();
    EXPECT_EQ(Run("return Log()"), "play 0");
    // Twelve frames are 1.2 s, enough to pass the end at 1 s and leave room for the update that
    // removes the instance.
    Frames(12);
    EXPECT_EQ(Run(R"lua(
        assert(not PlayableManager.IsPlaying(id) and PlayableManager.GetInstanceFromID(id) == nil)
        return Log()
    )lua"),
              "stop 0");
    EXPECT_THAT(errors, IsEmpty());
}

// Four plays end in four ways: `pending` before it has an instance, `delayed` after a countdown,
// `shaken` once the script gives its consent, and `forced` by a second stop. Each stop callback
// notes its name, so the log shows which play ended by which frame.
TEST_F(PlayRequestTest, StopsWaitForTheirDelayOrTheScriptsHandShake) {
    Run(R"lua(
        delayed = PlayableManager.Play("Timelines/Show", true)
        shaken = PlayableManager.Play("Timelines/Show", true)
        forced = PlayableManager.Play("Timelines/Show", true)
        pending = PlayableManager.Play("Timelines/Show", true)
        for name, id in pairs({delayed = delayed, shaken = shaken, forced = forced,
                               pending = pending}) do
            PlayableManager.SetStopCallback(id, function() Note(name) end)
        end
        PlayableManager.Stop(pending)
        for _, id in ipairs({shaken, forced}) do
            PlayableManager.SetPreStopCallback(id, function(data)
                Note("preStop " .. tostring(data:GetBool("WaitToStop")))
            end)
        end
    )lua");
    // `pending` was stopped while still a request. Its stop callback runs all the same, so a
    // script that waits for the end of a play is told even if the play did not start.
    Frame();
    EXPECT_EQ(Run("return Log()"), "pending");
    // The second stop of `delayed` asks for no delay, yet it does not shorten the 0.25 s already
    // running: the play is still there at 0.3 s and gone at 0.4 s, counted from here.
    Run(R"lua(
        PlayableManager.Stop(delayed, 0.25)
        PlayableManager.Stop(delayed, 0)
        PlayableManager.Stop(shaken, 0.15)
        PlayableManager.Stop(forced, 0)
        heldAt = PlayableManager.GetTime(shaken)
    )lua");
    // No frame has passed, so the preStop callbacks ran inside `Stop` itself. Both saw
    // `WaitToStop` already true, which means that the flag is raised before the callback and a
    // script can lower it from there on.
    EXPECT_EQ(Run("return Log()"), "preStop true, preStop true");
    // A second stop during the hand-shake ends a play whose first stop had no delay.
    Run("PlayableManager.Stop(forced, 5)");
    // The 5 s passed with the second stop play no part: `forced` is gone without a single frame in
    // between.
    EXPECT_EQ(Run("return Log()"), "forced");
    Frames(2);
    // 0.2 s after its stop `shaken` has outlived its 0.15 s delay, because the delay does not run
    // while the play waits for the script. Clearing `WaitToStop` in the play's data is the
    // script's answer. Meanwhile the director is switched to Hold.
    EXPECT_EQ(Run(R"lua(
        local instance = PlayableManager.GetInstanceFromID(shaken)
        assert(instance:GetState() == PlayableManager.Instance.State.WaitToStop)
        assert(PlayableManager.GetDirectorFromID(shaken).extrapolationMode == DirectorWrapMode.Hold)
        PlayableManager.GetDataFromID(shaken):SetBool("WaitToStop", false)
        return Log()
    )lua"),
              "");
    // A stop that has run out is deleted, with its callback, at the next update.
    Frame();
    EXPECT_EQ(Run("return Log()"), "");
    Frame();
    EXPECT_EQ(Run("return Log()"), "delayed");
    // The flag was cleared at 0.2 s and nothing was noted up to 0.4 s except `delayed`; `shaken`
    // ends by 0.6 s. A delay counted from the stop call would have ended it together with
    // `delayed` or sooner.
    Frames(2);
    EXPECT_EQ(Run("return Log()"), "shaken");
    EXPECT_THAT(errors, IsEmpty());
}

// A time and a pause set on a pending play are kept with the request and applied when the instance
// exists. Until then `IsPaused` answers false even though `Pause` was called.
TEST_F(PlayRequestTest, TimeAndPauseFollowTheScripts) {
    Run(R"lua(
        id = PlayableManager.Play("Timelines/Show", false)
        PlayableManager.SetTime(id, 0.5)
        PlayableManager.Pause(id)
        assert(not PlayableManager.IsPaused(id), "a pending play has no instance")
    )lua");
    Frame();
    EXPECT_EQ(Run("return PlayableManager.GetTime(id)"), "0.5");
    Frame();
    // Paused on the first playing update, after running one frame.
    Frames(3);
    // `SetTime` clamps to the length of the timeline: -5 becomes 0 and 9 becomes the duration of
    // 1. Each new time can be read back at once, without a frame, while the play is paused.
    EXPECT_EQ(Run(R"lua(
        assert(PlayableManager.IsPaused(id))
        local paused = PlayableManager.GetTime(id)
        PlayableManager.SetTime(id, -5)
        local low = PlayableManager.GetTime(id)
        PlayableManager.SetTime(id, 9)
        return string.format("%.2f %.2f %.2f", paused, low, PlayableManager.GetTime(id))
    )lua"),
              "0.50 0.00 1.00");
    // Skipping also ends the pause, so the play runs on from the new time: 0.25 plus two frames of
    // 0.1 gives 0.45.
    Run("PlayableManager.SkipToTime(id, 0.25)");
    Frame();
    Frame();
    EXPECT_EQ(Run("return tostring(PlayableManager.IsPaused(id)) .. string.format(' %.2f', "
                  "PlayableManager.GetTime(id))"),
              "false 0.45");
}

// A play marked with `SetCanPool` leaves its object inactive for the next play of the same path
// instead of having it destroyed. The same object is traced through a normal reuse, a play dropped
// before it starts and a synchronous play.
TEST_F(PlayRequestTest, APooledObjectIsPlayedAgainAsItWasLeft) {
    Run(R"lua(
        id = PlayableManager.Play("Timelines/Show", false)
        PlayableManager.SetCanPool(id, true)
        PlayableManager.SetStartPosition(id, Vector3(1, 2, 3), Vector3.zero)
    )lua");
    Frame();
    Run(R"lua(
        played = PlayableManager.GetGameObjectFromID(id)
        firstData = PlayableManager.GetDataFromID(id)
        assert(played.transform.position == Vector3(1, 2, 3))
        PlayableManager.Stop(id)
        assert(not played.activeSelf)
        again = PlayableManager.Play("Timelines/Show", false)
        PlayableManager.SetStartPosition(again, Vector3(7, 7, 7), Vector3.zero)
    )lua");
    Frame();
    // The reused object still stands at (1, 2, 3), where the first play put it; the (7, 7, 7)
    // requested for the second play has no effect on a pooled object. The expected text comes from
    // Lua as well, so the test does not depend on how a vector is printed.
    EXPECT_EQ(Run(R"lua(
        assert(PlayableManager.GetGameObjectFromID(again) == played)
        assert(PlayableManager.GetDataFromID(again) ~= nil)
        return tostring(played.transform.position)
    )lua"),
              Run("return tostring(Vector3(1, 2, 3))"));
    // A play dropped before it starts hands its pooled object back instead of losing it.
    Run(R"lua(
        PlayableManager.SetCanPool(again, true)
        PlayableManager.Stop(again)
        dropped = PlayableManager.Play("Timelines/Show", false)
        PlayableManager.Stop(dropped)
    )lua");
    Frame();
    // `PlaySync` makes its object within the call, so the pool must already hold `played` again.
    // `dropped` was not marked for pooling itself; had its stop kept or destroyed the object, this
    // play would get a different one.
    EXPECT_EQ(Run(R"lua(
        local id = PlayableManager.PlaySync("Timelines/Show", false)
        return tostring(PlayableManager.GetGameObjectFromID(id) == played)
    )lua"),
              "true");
}

// `PlaySync` returns with the instance already made, or with -1. The `Broken` template has no
// director and so cannot be played, while `Show` gives an instance that is ready before any frame
// has run.
TEST_F(PlayRequestTest, SynchronousPlaysAnswerMinusOneWhenNothingWasMade) {
    Run(R"lua(
        broken = GameObject("Broken")
        broken:SetActive(false)
        PlayableManager.SetPrefab("Timelines/Broken", broken)
        made = {}
        ok = PlayableManager.PlaySync("Timelines/Show", false, function(i) made[#made + 1] = i end)
    )lua");
    EXPECT_EQ(Run(R"lua(
        assert(#made == 1 and made[1] == ok)
        local instance = PlayableManager.GetInstanceFromID(ok)
        assert(instance:GetState() == PlayableManager.Instance.State.ReadyToPlay)
        return PlayableManager.PlaySync("Timelines/Broken", false,
                                        function() made[#made + 1] = "broken" end)
    )lua"),
              "-1");
    // The callback did not run for the broken template, so `made` still holds one id, and the
    // failed attempt left no request behind for a later update to pick up.
    EXPECT_EQ(Run("return #made .. ' ' .. PlayableManager.current.requests.Count"), "1 0");
    std::string failure;
    // A path without a registered template raises an error, unlike a template that cannot play.
    // The error is caught by hand so that its text can be checked; if nothing is thrown, `failure`
    // stays empty and the match below fails.
    try {
        Run("PlayableManager.PlaySync('Timelines/Missing', false)");
    } catch (const std::exception& error) {
        failure = error.what();
    }
    EXPECT_THAT(failure, testing::HasSubstr("This method is not supported!"));
    // The request must be gone even when the call leaves by an exception.
    EXPECT_EQ(Run("return PlayableManager.current.requests.Count"), "0");
}

// A scene object needs no template path. It is played either in place or as a copy, and both kinds
// are running as soon as the call returns or can be looked up then. An object without a director
// answers -1, and values in the `extra` object can be read from the play's data.
TEST_F(PlayRequestTest, ASceneObjectPlaysItsOwnDirectorWithOrWithoutACopy) {
    Run(R"lua(
        stage = MakeShow("Stage", 1)
        stage:SetActive(true)
        extra = BindableObject.New()
        extra:SetInt("level", 4)
        own = PlayableManager.PlayGameObject(stage, false, false, extra)
        copied = PlayableManager.PlayGameObject(stage, true, true)
        assert(PlayableManager.PlayGameObject(GameObject("bare")) == -1)
        assert(PlayableManager.GetInstanceFromID(own):GetState() ==
               PlayableManager.Instance.State.Playing)
        assert(PlayableManager.GetDataFromID(own):GetInt("level") == 4)
        copy = PlayableManager.GetGameObjectFromID(copied)
        assert(copy ~= stage and copy.name == "Stage")
        PlayableManager.Stop(own)
        PlayableManager.Stop(copied)
    )lua");
    // Both plays are stopped before this frame, and the objects are checked after it, so that a
    // destroy put off to the end of a frame has taken effect.
    Frame();
    // Read through `lua.Run` because the `Run` helper returns just the first result, as text. The
    // scene object belongs to the scene and must survive its play; the copy belongs to the play
    // and must go with it.
    auto left = lua.Run("return stage, copy", "=test");
    EXPECT_TRUE(Vantor::IsAlive(ScriptCast<GameObject*>(left.at(0))));
    EXPECT_FALSE(Vantor::IsAlive(ScriptCast<GameObject*>(left.at(1))));
}

// Group and source are set on pending plays and must carry over to the instances that the first
// frame makes. Both group members note the same word, so the order in which they stop does not
// matter, and a `c` in the first log would show that the group stop reached too far.
TEST_F(PlayRequestTest, GroupsAndSourcesStopTheirPlays) {
    Run(R"lua(
        hero = GameObject("hero")
        a = PlayableManager.Play("Timelines/Show", true)
        b = PlayableManager.Play("Timelines/Show", true)
        c = PlayableManager.Play("Timelines/Show", true)
        PlayableManager.SetGroup(a, 3)
        PlayableManager.SetGroup(b, 3)
        PlayableManager.SetSource(c, hero)
        for _, id in ipairs({a, b, c}) do
            PlayableManager.SetStopCallback(id, function(i) Note(i == c and "c" or "group") end)
        end
    )lua");
    Frame();
    Run("PlayableManager.StopByGroup(3)");
    Frame();
    EXPECT_EQ(Run("return Log()"), "group, group");
    Run("PlayableManager.StopByGameObject(hero)");
    Frame();
    EXPECT_EQ(Run("return Log()"), "c");
}

/// Every callback that a play makes, and a bus listener, clears everything from inside.
TEST_F(PlayRequestTest, ClearingFromInsideAnyCallbackLeavesNothingBehind) {
    // Each name serves twice: it selects the callback to set and is the word that `clear` notes
    // when it runs.
    const char* cases[] = {"prePlay", "play", "preStop", "stop", "listener"};
    for (const char* which : cases) {
        SCOPED_TRACE(which);
        lua.SetGlobal("which", std::string(which));
        // `other` runs beside `id` and is marked for pooling, so `Clear` has a second play to drop
        // while the first one is still in its callback. In the listener case a second event is
        // raised right behind the one whose listener clears.
        Run(R"lua(
            local function clear() Note(which); PlayableManager.Clear(); EventPlayManager.Clear() end
            id = PlayableManager.Play("Timelines/Show", false)
            other = PlayableManager.Play("Timelines/Show", true)
            PlayableManager.SetCanPool(other, true)
            if which == "prePlay" then PlayableManager.SetPrePlayCallback(id, clear) end
            if which == "play" then PlayableManager.SetPlayCallback(id, clear) end
            if which == "preStop" then PlayableManager.SetPreStopCallback(id, clear) end
            if which == "stop" then PlayableManager.SetStopCallback(id, clear) end
            if which == "listener" then
                EventPlayManager.Register("go", clear)
                EventPlayManager.Raise("go", 1)
                EventPlayManager.Raise("later", 2)
            end
        )lua");
        Frames(3);
        // Three frames are 0.3 s, so a play that has not been cleared is still running and ends by
        // this call, not by reaching its end. In the prePlay and play cases the id is already
        // gone, and stopping it must do nothing.
        Run("PlayableManager.Stop(id)");
        Frames(3);
        // The name must appear exactly once. If clearing from inside a stop callback ran that
        // callback again, the log would read "stop, stop".
        EXPECT_EQ(Run("return Log()"), which);
        EXPECT_EQ(Run(R"lua(
            PlayableManager.Clear()
            local m = PlayableManager.current
            return m.instances.Count .. " " .. m.requests.Count .. " " ..
                   EventPlayManager.current.requests.Count
        )lua"),
                  "0 0 0");
        // Still working afterwards.
        Run("PlayableManager.SetPrefab('Timelines/Show', show); again = "
            "PlayableManager.Play('Timelines/Show', false)");
        Frame();
        EXPECT_EQ(Run("return tostring(PlayableManager.GetInstanceFromID(again) ~= nil)"), "true");
        // The template is registered after the `Clear`, in that order, so the next case finds it
        // whatever has been dropped.
        Run("PlayableManager.Clear(); PlayableManager.SetPrefab('Timelines/Show', show)");
    }
    EXPECT_THAT(errors, IsEmpty());
}

// Settings made on a pending play reach the object once it exists, and the same calls on a live
// play act at once. The camera rig is a child of the template, so the played copy brings its own
// camera.
TEST_F(PlayRequestTest, ParentsPosesCamerasAndRebindsReachThePlayedObject) {
    Run(R"lua(
        local rig = GameObject("Rig")
        rig.transform.parent = show.transform
        rig:AddComponent(Camera)
        rig:AddComponent(CameraBrain)
        seat = GameObject("Seat")
        seat.transform.position = Vector3(10, 0, 0)
        id = PlayableManager.Play("Timelines/Show", false)
        PlayableManager.SetParent(id, seat, Vector3(1, 0, 0), Vector3(0, 90, 0))
        PlayableManager.SetParent(id, nil, Vector3(5, 5, 5), Vector3.zero)
        binds = 0
        countBind = function() binds = binds + 1 end
        PlayableManager.RegisterCustomBind(ActivationTrack, countBind)
    )lua");
    Frame();
    // The second `SetParent` passed nil and changed nothing: the parent is still the seat, and the
    // object stands at 10 + 1 = 11. `SetStartPosition` then works in world space, despite the
    // parent. The count of 2 is one bind at the start and one from `Rebuild`. The bind belongs to
    // the track class, not to this play, so the script removes it.
    EXPECT_EQ(Run(R"lua(
        local go = PlayableManager.GetGameObjectFromID(id)
        assert(go.transform.parent == seat.transform)
        assert(go.transform.position == Vector3(11, 0, 0))
        PlayableManager.SetStartPosition(id, Vector3(0, 3, 0), Vector3.zero)
        assert(go.transform.position == Vector3(0, 3, 0))
        local camera = PlayableManager.FindCamera(id)
        assert(camera ~= nil and camera.gameObject.name == "Rig")
        PlayableManager.SetVcamBlendCut(id)
        local brain = camera.gameObject:GetComponent(CameraBrain)
        assert(brain.defaultBlend.style == CameraBlendStyle.Cut)
        PlayableManager.Rebuild(id)
        PlayableManager.UnregisterCustomBind(ActivationTrack, countBind)
        return binds
    )lua"),
              "2");
}

// Position, rotation and scale are taken as local values under the new parent. With the seat at x
// = 10 and scale 2, a local x of 1 lands at 10 + 2 * 1 = 12, and the scale stays 3. Keeping the
// world pose instead would have turned the scale into 1.5.
TEST_F(PlayRequestTest, ALivePlayMovedUnderAParentKeepsItsLocalPose) {
    Run(R"lua(
        seat = GameObject("Seat")
        seat.transform.position = Vector3(10, 0, 0)
        seat.transform.localScale = Vector3(2, 2, 2)
        id = PlayableManager.Play("Timelines/Show", false)
    )lua");
    Frame();
    EXPECT_EQ(Run(R"lua(
        local go = PlayableManager.GetGameObjectFromID(id)
        go.transform.localScale = Vector3(3, 3, 3)
        PlayableManager.SetParent(id, seat, Vector3(1, 0, 0), Vector3(0, 90, 0))
        local t = go.transform
        assert(t.parent == seat.transform)
        return string.format("%g %g %g", t.localScale.x, t.localPosition.x, t.position.x)
    )lua"),
              "3 1 12");
    EXPECT_THAT(errors, IsEmpty());
}

// Scripts can reach the manager's own request and instance records and delete them directly. A
// deleted record has to leave its list before a new play may use it; otherwise the list would hold
// one record twice.
TEST_F(PlayRequestTest, RecordsThatScriptsDeleteLeaveTheirListsBeforeTheyAreReused) {
    // The second `Delete` must have no effect. One request remains, the one for `second`; a
    // deleted record still listed would make it 2.
    EXPECT_EQ(Run(R"lua(
        local first = PlayableManager.Play("Timelines/Show", false)
        local record = PlayableManager.current.requests[0]
        record:Delete()
        record:Delete()
        second = PlayableManager.Play("Timelines/Show", false)
        return PlayableManager.current.requests.Count
    )lua"),
              "1");
    Frame();
    // The same rule for instances, whose `Delete` takes the manager. `third` starts right after,
    // and in the end it must be the single entry, with its own id.
    Run(R"lua(
        local instance = PlayableManager.GetInstanceFromID(second)
        instance:Delete(PlayableManager.current)
        third = PlayableManager.Play("Timelines/Show", true)
    )lua");
    Frames(2);
    EXPECT_EQ(Run(R"lua(
        local m = PlayableManager.current
        assert(PlayableManager.GetInstanceFromID(second) == nil)
        return m.instances.Count .. " " .. m.requests.Count .. " " ..
               tostring(m.instances[0].id == third)
    )lua"),
              "1 0 true");
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(PlayRequestTest, EveryPlaybackMemberSurvivesJunkArguments) {
    // Types join the sweep by the start of their name, so a new type with one of these prefixes is
    // covered without a change here.
    const std::string prefixes[] = {"Playable",     "Preload",        "Event",
                                    "Skip",         "Time",           "Custom",
                                    "BindPlayable", "GameObjectBind", "DestroyOnDirector"};
    ScriptSweepResult result = SweepScriptApi(lua, [&](const TypeInfo& type) {
        for (const std::string& prefix : prefixes) {
            // These names share the `Playable` prefix but are left out of this sweep.
            if (type.Name().starts_with(prefix) && type.Name() != "PlayableDirector" &&
                type.Name() != "PlayableGraph" && type.Name() != "PlayableOutput" &&
                type.Name() != "Playable" && type.Name() != "PlayableBehaviour" &&
                type.Name() != "PlayableAsset" && type.Name() != "PlayableBinding") {
                return true;
            }
        }
        return false;
    });
    // A filter that matched nothing would give no failures either, so a minimum number of calls
    // shows that the sweep did reach the playback types.
    EXPECT_GT(result.calls, 500);
    EXPECT_THAT(result.failures, IsEmpty());
    EXPECT_TRUE(lua.IsOpen());
}

} // namespace
} // namespace Vantor::TimelineCoreTests
