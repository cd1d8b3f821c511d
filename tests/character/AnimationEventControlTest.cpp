/*
 * Takes a character through loading, playing and giving back an animation clip, with JSON content
 * written to disk and scripts run in Lua. The fixture swaps in a manual clock, starts the content,
 * creates the hero and leaves script globals such as `hero`, `hips`, `animator` and `state` that
 * the later scripts of a test read. Clips are told apart by where they put the hips: a given axis
 * and value can come from only one of them. A last test, without the fixture, covers event
 * delegates and the loading of name lists.
 */
#include "character/AnimationEventControl.h"

#include "character/CharacterTypes.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/scene/ObjectJson.h"
#include "tests/stage/StagePackedFixture.h"

namespace Vantor::ResourceTests {
namespace {

using testing::HasSubstr;

/// A curve of the hips' local position, as stored.
std::string HipsCurve(const char* axis, float from, float to, float seconds) {
    // Doubled braces come out of Format as single ones. The arguments run from, seconds, to
    // because the second key stores its time before its value: "x", 0, 1, 0.5 gives a key of 0 at
    // time 0 and a key of 1 at time 0.5.
    return Format(R"({{"path": "Hips", "component": "Transform", "property": "localPosition.{}",
        "curve": {{"keys": [{{"time": 0, "value": {}}}, {{"time": {}, "value": {}}}]}}}})",
                  axis, from, seconds, to);
}

/// A character whose own controller holds it at z 3, the shared override-controller template
/// over a controller of the states "Idle" and "Temp", and a clip that moves the hips along x in
/// half a second. The clip lies in a folder named like itself, so its idle clip is found in the
/// folder "idle" (every occurrence of the clip's name gives way to "idle").
class AnimationEventControlTest : public StagePackedTest {
protected:
    void RegisterTypes() override {
        StagePackedTest::RegisterTypes();
        RegisterCharacterTypes();
        InstallCharacterClipPlayback();
    }
    void WriteFiles(const fs::path& source) override {
        StagePackedTest::WriteFiles(source);
        const fs::path game = source / "assets/game";
        // The template's own clips hold y at 0 and 5, while the idle clip loaded at run time holds
        // it at 2. A hips y of 2 therefore proves that the loaded clip has replaced the
        // template's.
        WriteText(game / "animator/animation_idle.anim.json",
                  R"({"$type": "AnimationClip", "curves": [)" + HipsCurve("y", 0, 0, 1) + "]}");
        WriteText(game / "animator/animation_temp.anim.json",
                  R"({"$type": "AnimationClip", "curves": [)" + HipsCurve("y", 5, 5, 1) + "]}");
        WriteText(game / "animator/templatebase.asset.json", R"({"$type": "AnimatorController",
            "layers": [{"name": "Base", "defaultState": "Idle", "states": [
                {"name": "Idle",
                 "motion": {"$asset": "assets/game/animator/animation_idle.anim.json"}},
                {"name": "Temp",
                 "motion": {"$asset": "assets/game/animator/animation_temp.anim.json"}}]}]})");
        WriteText(game / "animator/animatoroverridecontrollertemp.overridecontroller.json",
                  R"({"$type": "AnimatorOverrideController", "runtimeAnimatorController":
                      {"$asset": "assets/game/animator/templatebase.asset.json"}})");
        // This clip has no wrap mode and ends on x 1, so the hips are expected to stay at 1 once
        // its half second is over.
        WriteText(game / "anim/wave/Wave.anim.json",
                  R"({"$type": "AnimationClip", "curves": [)" + HipsCurve("x", 0, 1, 0.5f) + "]}");
        WriteText(game / "anim/idle/idle.anim.json",
                  R"({"$type": "AnimationClip", "wrapMode": "Loop", "curves": [)" +
                      HipsCurve("y", 2, 2, 1) + "]}");
        WriteText(game / "hero/stand.asset.json", R"({"$type": "AnimatorController",
            "layers": [{"name": "Base", "states": [{"name": "Stand", "motion":
                {"$type": "AnimationClip", "curves": [)" +
                                                      HipsCurve("z", 3, 3, 1) + "]}}]}]}");
        // The child must be called "Hips" and sit directly under the object with the Animator,
        // since the curves address it by that path.
        WriteText(game / "hero/hero.template.json", R"({"$type": "GameObject", "name": "hero",
            "components": [{"$type": "Animator", "runtimeAnimatorController":
                {"$asset": "assets/game/hero/stand.asset.json"}}],
            "children": [{"$type": "GameObject", "name": "Hips"}]})");
    }
    void SetUp() override {
        StagePackedTest::SetUp();
        // The clock goes in before the time is reset and before the first frame, so that the game
        // time of a test comes from Play alone.
        Clock::Set(&clock);
        Time::Reset();
        StartContent();
        GameObjectManager::Initialize();
        Run(R"lua(
            id = GameObjectManager.CreateResInstance("Assets/Game/Hero/Hero.template", false,
                Vector3.zero, Vector3.zero, Vector3.one, nil)
        )lua");
        // The instance arrives some frames after the call, which returns just an id. A failure
        // here also keeps the test body from running with a nil hero.
        ASSERT_TRUE(RunUntilLua("GameObjectManager.GetInstanceGameObject(id) ~= nil"));
        // These names are globals on purpose: each Run is a chunk of its own, and locals would be
        // gone by the next one.
        Run(R"lua(
            hero = GameObjectManager.GetInstanceGameObject(id)
            hips = hero.transform:Find("Hips")
            animator = hero:GetComponent(Animator)
            original = animator.runtimeAnimatorController
            function state(name) return animator:GetCurrentAnimatorStateInfo(0):IsName(name) end
        )lua");
    }

    void TearDown() override {
        StagePackedTest::TearDown();
        // The clock is a member of the fixture and was set by address, so the pointer has to be
        // cleared before the fixture dies. This comes after the base teardown, which may still
        // need a clock.
        Clock::Set(nullptr);
    }

    /// Frames of 50 ms for `seconds` of game time.
    void Play(double seconds) {
        // The small tolerance absorbs the rounding of repeated 0.05 steps, which could otherwise
        // add a frame. Play(0.3) makes six frames and Play(0.25) five; zero seconds makes none.
        for (double done = 0.0; done < seconds - 1e-9; done += 0.05) {
            clock.Advance(0.05);
            Engine::Step();
        }
    }

    ManualClock clock;
};

TEST_F(AnimationEventControlTest, ALoadedClipPlaysEndsGivesWayToIdleAndTheControllerComesBack) {
    Play(0.1);
    EXPECT_EQ(Run("return tostring(state('Stand')) .. ' ' .. hips.localPosition.z"), "true 3.0");
    // Taken before the first clip is asked for, so the later checks compare against this count and
    // do not depend on what the fixture itself holds open.
    int loads = ResourceManager::ActiveLoadOperationsCount();
    Run(R"lua(
        CommonUtil.LoadClipToAnimator(hero, "Assets/Game/Anim/Wave/Wave.anim")
        control = hero:GetComponent(AnimationEventControl)
    )lua");
    // All three have to be there before playing: without the template PlayAnimatorClip raises an
    // error, and the idle clip is wanted further down.
    ASSERT_TRUE(RunUntilLua("control.newClip ~= nil and control.idleClip ~= nil and "
                            "control.targetController ~= nil"));
    EXPECT_EQ(Run(R"lua(
        return control.newClip.name .. " " .. control.idleClip.name .. " " ..
            tostring(control.animator == animator) .. " " ..
            tostring(control.originalController == original)
    )lua"),
              "Wave idle true true");
    Run("control:PlayAnimatorClip()");
    // Playing moves the clip from `newClip` to `tempClip`, so a loaded clip can be played once
    // only.
    EXPECT_EQ(Run("return tostring(control.newClip) .. ' ' .. control.tempClip.name"), "nil Wave");
    Play(0.3);
    // After 0.3 of 0.5 seconds a straight line would put x near 0.6. The wide range from 0.2 to 1
    // leaves room for the curve's easing and for the frame on which playback starts.
    EXPECT_EQ(Run(R"lua(
        local x = hips.localPosition.x
        return tostring(state("Temp")) .. " " .. tostring(x > 0.2 and x < 1) ..
            " " .. tostring(animator.runtimeAnimatorController == control.targetController) ..
            " " .. tostring(control.tempClip ~= nil)
    )lua"),
              "true true true true");
    // The event at the clip's end lets go of it, and idle plays when asked for.
    Play(0.25);
    // By now 0.3 + 0.25 = 0.55 seconds have passed, just beyond the clip's end at 0.5.
    EXPECT_EQ(Run("return tostring(control.tempClip) .. ' ' .. hips.localPosition.x"), "nil 1.0");
    Run("control:PlayAnimationIdle()");
    Play(0.3);
    EXPECT_EQ(Run("return tostring(state('Idle')) .. ' ' .. hips.localPosition.y"), "true 2.0");

    // A second clip needs no second idle load; played twice, the second time it plays none.
    Run("CommonUtil.LoadClipToAnimator(hero, 'assets/game/anim/wave/wave.anim')");
    // The first play emptied `newClip`, so a value here can only be the second arrival.
    ASSERT_TRUE(RunUntilLua("control.newClip ~= nil"));
    // Four fits the clip, its idle clip and the template from the first call, plus the second
    // clip. Loading idle again would make it five.
    EXPECT_EQ(ResourceManager::ActiveLoadOperationsCount(), loads + 4);
    // The first call moves the clip to `tempClip` and empties `newClip`; the second then moves
    // nothing over it, which leaves nil.
    EXPECT_EQ(Run(R"lua(
        control:PlayAnimatorClip()
        control:PlayAnimatorClip()
        return tostring(control.tempClip)
    )lua"),
              "nil");

    Run("CommonUtil.ResetToOriginalAnimator(hero)");
    Play(0.1);
    EXPECT_EQ(Run(R"lua(
        return tostring(animator.runtimeAnimatorController == original) .. " " ..
            tostring(hero:GetComponent(AnimationEventControl)) .. " " .. tostring(state("Stand"))
    )lua"),
              "true nil true");
    // Giving the controller back must also release the loads the control held, so the count
    // returns to where it began.
    EXPECT_EQ(ResourceManager::ActiveLoadOperationsCount(), loads);
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(AnimationEventControlTest, BadPathsAndCallsAreLoggedOrRaisedAndCrashNothing) {
    Run("CommonUtil.LoadClipToAnimator(hero, 'assets/game/anim/none/missing.anim')");
    Play(0.1);
    ASSERT_TRUE(RunUntilLua("hero:GetComponent(AnimationEventControl).targetController ~= nil"));
    // Neither the clip nor its idle clip exists.
    size_t missing = 0;
    for (const std::string& error : errors) {
        // Each error adds one at most, however often the text occurs in it. Other errors are left
        // out of the count.
        missing += error.find("no clip arrived on \"hero\"") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(missing, 2u);
    // `try` keeps the message of a failed call, so one script gathers them all. The calls made
    // outside it must not raise, or Run itself would fail: resetting nil, a plain object or one
    // without an animator is tolerated. Lending `bare` the template gets it past the first check
    // of PlayAnimatorClip and on to the one for the animator.
    EXPECT_THAT(Run(R"lua(
        local control = hero:GetComponent(AnimationEventControl)
        local results = {}
        local function try(f, ...)
            local ok, message = pcall(f, ...)
            results[#results + 1] = ok and "ok" or message
        end
        try(CommonUtil.LoadClipToAnimator, nil, "assets/game/anim/wave/wave.anim")
        try(control.LoadClipEnd, control, nil)
        try(control.LoadClip, control, "assets/game/anim/")
        CommonUtil.ResetToOriginalAnimator(nil)
        CommonUtil.ResetToOriginalAnimator(GameObject("plain"))

        -- Without the template, and on an object without an animator.
        local bare = GameObject("bare"):AddComponent(AnimationEventControl)
        try(bare.PlayAnimatorClip, bare)
        bare.targetController = control.targetController
        try(bare.PlayAnimatorClip, bare)
        try(bare.PlayAnimationIdle, bare)
        bare:AnimatorToOriginal()
        return table.concat(results, "\n")
    )lua"),
                testing::AllOf(HasSubstr("LoadClipToAnimator needs a live scene object"),
                               HasSubstr("LoadClipEnd: no clip arrived"),
                               HasSubstr("\"assets/game/anim/\" names no clip file"),
                               HasSubstr("the override controller template has not arrived"),
                               HasSubstr("PlayAnimatorClip: the object has no animator"),
                               HasSubstr("PlayAnimationIdle: the object has no animator")));
    EXPECT_TRUE(Logged("AnimationEventControl: \"bare\" has no Animator"));

    // With its animator gone, giving the controller back still clears and removes.
    Run(R"lua(
        Object.DestroyImmediate(animator)
        control = hero:GetComponent(AnimationEventControl)
        control:AnimatorToOriginal()
    )lua");
    Play(0.1);
    // The global `control` still refers to the component after the hero has lost it, which is why
    // its cleared fields can be read here.
    EXPECT_EQ(Run(R"lua(
        return tostring(control.animator) .. " " .. tostring(control.originalController) .. " " ..
            tostring(control.targetController) .. " " ..
            tostring(hero:GetComponent(AnimationEventControl))
    )lua"),
              "nil nil nil nil");
}

// Being outside the fixture, this test registers the types itself and has to shut the engine down
// at its end.
TEST(AnimationEventsTest, EventsReachTheirDelegatesAndTheNameListsLoad) {
    RegisterCharacterTypes();
    Ref<GameObject> body = GameObject::Create("body");
    auto* events = body->AddComponent<AnimEvents>();
    events->PlayFootsteps(); // No delegate: nothing.
    std::vector<std::string> heard;
    events->footstepsDelegate = [&] { heard.push_back("step"); };
    events->footstepsNpcDelegate = [&] { heard.push_back("npc"); };
    events->flowDelegate = [&](int value) { heard.push_back(Format("flow {}", value)); };
    // SendMessage finds the method by its name. PlayFlow takes a number and is called directly.
    body->SendMessage("PlayFootsteps");
    body->SendMessage("PlayFootsteps_Npc");
    events->PlayFlow(3);
    EXPECT_THAT(heard, testing::ElementsAre("step", "npc", "flow 3"));

    Ref<AnimNamConfigAsset> names = ObjectJson::Load<AnimNamConfigAsset>(
        R"({"$type": "AnimNamConfigAsset", "configs": {"flist": ["a", "b"], "mlist": ["c"]}})",
        "names.asset.json");
    EXPECT_EQ(names->configs, (NameConfigData{{"a", "b"}, {"c"}}));
    Engine::Shutdown();
}

} // namespace
} // namespace Vantor::ResourceTests
