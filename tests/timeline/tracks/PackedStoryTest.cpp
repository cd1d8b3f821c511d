// The packed story played from Lua through the whole of playback, and every way a script can
// clear playback from inside one of its callbacks.

#include "PackedStoryFixture.h"

namespace Vantor::ResourceTests {
namespace {

using testing::IsEmpty;

/// What the scripts share: a log their callbacks write to, and the story's handlers.
const char* kStoryScript = R"lua(
    log = {}
    function Note(text) log[#log + 1] = text end
    function Log() local text = table.concat(log, ", "); log = {}; return text end
    function Time() return string.format("%.2f", PlayableManager.GetTime(id)) end
    function Near(a, b, within) return math.abs(a - b) < (within or 0.01) end
    function TurnZ(transform)
        local z = transform.localEulerAngles.z
        return z > 180 and z - 360 or z
    end
    function Counts()
        local m = PlayableManager.current
        return m.instances.Count .. " " .. m.requests.Count .. " " ..
            EventPlayManager.current.requests.Count .. " " ..
            (ResourceManager.ActiveLoadOperationsCount(false) - loadsBefore)
    end

    loadsBefore = ResourceManager.ActiveLoadOperationsCount(false)
    function OnInset(data)
        Note("nested " .. data:GetString("Path"))
        local inner = PlayableManager.Play(data:GetString("Path"), false)
        PlayableManager.SetStopCallback(inner, function()
            Note("nested done")
            data:SetBool("IsPlaying", false)
        end)
    end
    PlayableManager.RegisterCustomNestedPlayAction("inset", OnInset)
    -- A listener after one that cleared playback finds the play's data emptied.
    function OnEntered(data)
        local hero = data:GetGameObject("Hero")
        Note("entered " .. (hero and hero.name or "nobody"))
    end
    EventPlayManager.Register("entered", OnEntered)

    id = PlayableManager.Play("Assets/Game/Timelines/Story.template", false)
    PlayableManager.GetDataFromID(id):SetInt("step", 1)
    PlayableManager.SetStopCallback(id, function() Note("story stopped") end)
)lua";

TEST_F(PackedStoryTest, TheStoryPreloadsPosesHoldsNestsSkipsRaisesStopsAndLeavesNothing) {
    Run(kStoryScript);
    ASSERT_TRUE(RunUntilLua("not PlayableManager.IsLoading(id)"));
    // Every preload is in the play's data; their loads are handed back.
    EXPECT_EQ(Run(R"lua(
        local data = PlayableManager.GetDataFromID(id)
        hero, sword, cart, rail, badge = data:GetGameObject("Hero"), data:GetGameObject("Sword"),
            data:GetGameObject("Cart"), data:GetGameObject("Rail"), data:GetGameObject("Badge")
        head = hero.transform:Find("Hips/Head")
        story = PlayableManager.GetGameObjectFromID(id)
        image = badge:GetComponent(Image)
        ownMaterial = image.material
        assert(data:GetAsset("greet").name == "Nod")
        assert(sword.transform.parent == story.transform)
        return hero.name .. " " .. tostring(data:HasAsset("greet"))
    )lua"),
              "Hero true");

    // The first frame starts the play; the raise at 0.2 is delivered on the next frame.
    Frames(4);
    EXPECT_EQ(Run("return Time() .. ' | ' .. Log()"), "0.30 | entered Hero");
    Frames(7);
    EXPECT_EQ(Run("held = TurnZ(head) return Time()"), "1.00");
    Frames(3);
    // Held at the end of the hold clip while "step" is 1: the head is half turned, the sword
    // rides on it, the cart is halfway along the rail and the badge shows the clip's material,
    // all as at 1 s: nothing past the hold is shown.
    EXPECT_EQ(Run(R"lua(
        assert(Near(TurnZ(head), -45) and TurnZ(head) == held, TurnZ(head))
        assert(sword.transform.parent == head, tostring(sword.transform.parent))
        assert(Near(sword.transform.localPosition.y, 1))
        assert(Near(cart.transform.position.x, 5), tostring(cart.transform.position))
        assert(image.material ~= ownMaterial and image.material.name == "glow")
        -- The camera track asked the camera manager for its rig.
        local cameras = CameraManager.current
        assert(cameras.prefabLoadRequests.Count + cameras.prefabInstances.Count == 1)
        return Time() .. " " .. Log()
    )lua"),
              "1.00 ");

    Run("PlayableManager.GetDataFromID(id):SetInt('step', 2)");
    Frames(6);
    EXPECT_EQ(Run("return Time() .. ' | ' .. Log()"),
              "1.50 | nested Assets/Game/Timelines/Inset.template");
    Frames(10);
    EXPECT_EQ(Run("return Log()"), "nested done");
    // Past its clip, the sword is back where it was made.
    EXPECT_EQ(Run(R"lua(
        local resumed = PlayableManager.GetTime(id)
        assert(resumed > 2 and resumed < 3, resumed)
        return tostring(sword.transform.parent == story.transform)
    )lua"),
              "true");
    EXPECT_EQ(Run("return tostring(PlayableManager.Skip(id)) .. ' ' .. Time()"), "true 3.50");
    Frames(8);
    EXPECT_EQ(Run("return Log()"), "story stopped");

    // Nothing is left: plays, requests, queued raises, loads, the preloaded objects (the badge
    // with the clip's material among them), and the rig is its group's one current rig, which the
    // camera manager keeps.
    ASSERT_TRUE(RunUntilLua("CameraManager.current.prefabLoadRequests.Count == 0"));
    EXPECT_EQ(Run(R"lua(
        assert(hero:IsNull() and sword:IsNull() and cart:IsNull() and rail:IsNull() and
               badge:IsNull() and story:IsNull())
        local rig = CameraManager.GetPrefabGroupCurInstance(3)
        assert(CameraManager.GetPrefabCameraGameObject(rig).name == "Close")
        assert(CameraManager.current.prefabInstances.Count == 1)
        -- Listeners go when unregistered.
        EventPlayManager.Unregister("entered", OnEntered)
        EventPlayManager.Raise("entered", 1)
        return Counts()
    )lua"),
              "0 0 1 0");
    Frames(1);
    EXPECT_EQ(Run("return Log() .. '|' .. EventPlayManager.current.requests.Count"), "|0");
    EXPECT_THAT(errors, IsEmpty());
}

/// A callback of the story's, what the script calls from inside it, and what holds after.
struct ClearCase {
    const char* name;
    const char* callback; ///< Lua that installs `Inside` as one of the story's callbacks.
    const char* entry;    ///< Lua run inside that callback, the first time it is called.
    const char* after;    ///< Lua that is true a few frames later.
};

std::ostream& operator<<(std::ostream& out, const ClearCase& each) {
    return out << each.name;
}

constexpr const char* kStopCallback = "PlayableManager.SetStopCallback(id, Inside)";
constexpr const char* kBusHandler = "EventPlayManager.Register('entered', Inside)";
constexpr const char* kNestedPlay =
    "PlayableManager.RegisterCustomNestedPlayAction('inset', Inside)";
constexpr const char* kPreloaded = "PlayableManager.SetPreloadGameObjectCallback(id, Inside)";
constexpr const char* kTrackBind = "PlayableManager.RegisterCustomBind(MountPlayableTrack, Inside)";

constexpr const char* kClearPlayback = "PlayableManager.Clear()";
constexpr const char* kStopStory = "PlayableManager.Stop(id, 0)";
constexpr const char* kCleared = "Counts() == '0 0 0 0'";
constexpr const char* kStopped =
    "not PlayableManager.IsPlaying(id) and PlayableManager.GetInstanceFromID(id) == nil";
// The bind runs before the camera clip first plays: its rig is asked for after the clearing.
constexpr const char* kRigAskedAgain = "CameraManager.current.prefabInstances.Count + "
                                       "CameraManager.current.prefabLoadRequests.Count > 0";

const ClearCase kClearCases[] = {
    {"StopCallbackClearsPlayback", kStopCallback, kClearPlayback, kCleared},
    {"BusHandlerClearsPlayback", kBusHandler, kClearPlayback, kCleared},
    {"BusHandlerStopsTheStory", kBusHandler, kStopStory, kStopped},
    {"BusHandlerClearsTheBus", kBusHandler, "EventPlayManager.Clear()",
     "EventPlayManager.current.requests.Count == 0"},
    {"NestedPlayHandlerClearsPlayback", kNestedPlay, kClearPlayback, kCleared},
    {"NestedPlayHandlerStopsTheStory", kNestedPlay, kStopStory, kStopped},
    {"PreloadCompletionClearsPlayback", kPreloaded, kClearPlayback, kCleared},
    {"PreloadCompletionStopsTheStory", kPreloaded, kStopStory, kStopped},
    {"PreloadCompletionClearsTheSceneObjects", kPreloaded, "GameObjectManager.Clear()",
     "GameObjectManager.Get('Hero') == nil"},
    {"TrackBindClearsPlayback", kTrackBind, kClearPlayback, kCleared},
    {"TrackBindStopsTheStory", kTrackBind, kStopStory, kStopped},
    {"TrackBindClearsTheCameras", kTrackBind, "CameraManager.ClearAll()", kRigAskedAgain},
};

class ClearInsideCallbackTest : public PackedStoryTest,
                                public testing::WithParamInterface<ClearCase> {
protected:
    /// Steps timed frames until the story is over, for at most ten seconds of it.
    void PlayOut() {
        for (int frame = 0; frame < 100 && Run("return PlayableManager.IsPlaying(id)") == "true";
             ++frame) {
            Frames(1);
        }
    }
};

TEST_P(ClearInsideCallbackTest, PlaybackIsCleanAndPlaysAgain) {
    const ClearCase& each = GetParam();
    Run(kStoryScript);
    Run(std::string("calls = 0 function Inside() calls = calls + 1 if calls == 1 then ") +
        each.entry + " end end " + each.callback +
        " PlayableManager.GetDataFromID(id):SetInt('step', 2)");
    ASSERT_TRUE(RunUntilLua("not PlayableManager.IsLoading(id)"));
    for (int frame = 0; frame < 60 && Run("return calls") == "0"; ++frame) {
        Frames(1);
    }
    ASSERT_NE(Run("return calls"), "0");
    // The rest of that frame and the next ones run over whatever the callback left.
    Frames(3);
    EXPECT_EQ(Run(std::string("return tostring(") + each.after + ")"), "true");
    PlayOut();
    ASSERT_TRUE(RunUntilLua("CameraManager.current.prefabLoadRequests.Count == 0"));
    Frames(2);
    EXPECT_EQ(Run("return PlayableManager.current.instances.Count .. ' ' .. "
                  "PlayableManager.current.requests.Count"),
              "0 0");

    // Playback still works: the story plays again to its own stop.
    Run(R"lua(
        EventPlayManager.Register("entered", OnEntered)
        PlayableManager.RegisterCustomNestedPlayAction("inset", OnInset)
        log = {}
        id = PlayableManager.Play("Assets/Game/Timelines/Story.template", false)
        PlayableManager.GetDataFromID(id):SetInt("step", 2)
        PlayableManager.SetStopCallback(id, function() Note("story stopped") end)
    )lua");
    ASSERT_TRUE(RunUntilLua("not PlayableManager.IsLoading(id)"));
    PlayOut();
    EXPECT_THAT(Run("return Log()"), testing::HasSubstr("story stopped"));
    Frames(2);
    EXPECT_EQ(Run("return PlayableManager.current.instances.Count .. ' ' .. "
                  "PlayableManager.current.requests.Count"),
              "0 0");
    EXPECT_THAT(errors, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EachCallback, ClearInsideCallbackTest, testing::ValuesIn(kClearCases),
                         [](const testing::TestParamInfo<ClearCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace Vantor::ResourceTests
