/*
 * Tests TweenReset, the root component that plays, pauses, speeds up and ends a whole effect
 * through its lists of tracks, particles, trails, animators, animations and hide items. Most tests
 * call Make for an enabled copy of the stored slash template, and one loads a swing template with
 * material, sprite, Bezier and weapon trail tracks. Frames then moves the manual clock and the
 * engine by quarter seconds, which match the fixed tween delta. Tracks take their first step when
 * enabled, but the root's timer does not, so the two differ by one step in the expected numbers.
 * The quality level is static and shared between roots, and two tests use Lua to reach the same
 * members.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "anim/tween/AnimTweenTypes.h"
#include "anim/tween/MaterialTracks.h"
#include "anim/tween/TransformTracks.h"
#include "anim/tween/TweenReset.h"
#include "anim/tween/WeaponTrail.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/gfx/Shader.h"
#include "engine/os/Application.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/ObjectJson.h"
#include "engine/scene/Transform.h"
#include "engine/script/LuaState.h"

namespace Vantor::AnimTests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A reset root with an older transform track, a newer one that it leaves aside, a particle
// system, a trail, an animator, one hide item and the three detail children.
const char* const kResetEffect = R"json(
{"$type": "GameObject", "name": "slash", "active": false,
 "components": [
   {"$type": "TweenReset", "$id": 1, "duration": -1,
    "effects": [{"$ref": 10}], "particleSystems": [{"$ref": 11}],
    "trailRenderers": [{"$ref": 12}], "animators": [{"$ref": 13}], "animations": [{"$ref": 15}],
    "hideList": [{"gameObject": {"$ref": 14}, "duration": 3}]}],
 "children": [
   {"$type": "GameObject", "name": "blade",
    "components": [
      {"$type": "TweenTransform", "$id": 10, "playMode": "Hold", "duration": 1,
       "_usePos": true, "_posEnd": [0, 4, 0]},
      {"$type": "TweenTransformEX", "duration": 1},
      {"$type": "TrailRenderer", "$id": 12, "time": 1},
      {"$type": "Animator", "$id": 13}]},
   {"$type": "GameObject", "name": "door", "components": [
      {"$type": "Animation", "$id": 15, "playAutomatically": false,
       "clip": {"$type": "AnimationClip", "name": "open", "legacy": true,
        "curves": [{"path": "", "component": "Transform", "property": "localPosition.x",
                    "curve": {"keys": [{"time": 0, "value": 0}, {"time": 9, "value": 9}]}}]}}]},
   {"$type": "GameObject", "name": "sparks",
    "components": [{"$type": "ParticleSystem", "$id": 11, "main": {"simulationSpeed": 0.5}}]},
   {"$type": "GameObject", "$id": 14, "name": "flash"},
   {"$type": "GameObject", "name": "L"},
   {"$type": "GameObject", "name": "M"},
   {"$type": "GameObject", "name": "H"}]}
)json";

// A reset root over a material track, a sprite sheet, a Bezier swing of the blade's tip and the
// tip's weapon trail, ending after 2 s without hiding.
const char* const kSwing = R"json(
{"$type": "GameObject", "name": "swing", "active": false,
 "components": [
   {"$type": "MeshRenderer", "sharedMaterials": [{"$type": "Material", "shaderName": "Vantor/Unlit"}]},
   {"$type": "TweenMaterial", "$id": 1, "propertyName": "_Color", "mPropertyType": "Color",
    "fromColor": [1, 0, 0, 1], "toColor": [0, 0, 1, 1], "duration": 1,
    "aniCurve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]}},
   {"$type": "TweenSprite", "$id": 2, "cols": 4, "rows": 2, "totalFrames": 8, "fps": 8,
    "duration": 1, "playMode": "Loop"},
   {"$type": "TweenBezier", "$id": 3, "targetObj": {"$ref": 10}, "duration": 1},
   {"$type": "TweenReset", "duration": 2, "endAction": "NONE",
    "effects": [{"$ref": 1}, {"$ref": 2}, {"$ref": 3}, {"$ref": 4}]}],
 "children": [
   {"$type": "GameObject", "name": "tip", "components": [
     {"$type": "Transform", "$id": 10, "localPosition": [0, 9, 0]}, {"$type": "MeshFilter"},
     {"$type": "TweenWeaponTrailController", "$id": 4, "duration": 2,
      "_weaponTrail": {"$type": "TweenWeaponTrail", "desiredTime": 0.3, "height": 0.5}}]}]}
)json";

/// Frames of a quarter second on a fixed effect step of a quarter second.
class TweenResetTest : public testing::Test {
protected:
    // The registry must be finished before the template is loaded, since its $type names are
    // looked up there. The listener is added before that too, so errors while loading are also
    // recorded.
    void SetUp() override {
        RegisterAnimTweenTypes();
        Registry::Instance().Finish();
        Clock::Set(&m_Clock);
        Time::Reset();
        Application::SetIsPlaying(true);
        TweenManager::Instance();
        TweenManager::SetGlobalDelta(0.25f);
        // Static, so a value set by one test would otherwise carry over into the next.
        TweenManager::effectQuality = EffectQuality::High;
        // Captures this fixture and therefore has to be removed in TearDown. Messages of type
        // Exception are not collected here.
        m_Listener = Log::AddListener([this](const LogMessage& message) {
            if (message.type == LogType::Error) {
                errors.emplace_back(message.message);
            }
        });
        Log::SetOutput([](LogType, std::string_view) {});
        stored = ObjectJson::Load<GameObject>(kResetEffect, "slash.template.json");
    }
    // The listener goes before the shutdown so that nothing is recorded during it; the clock, a
    // member of this fixture, is unset once the engine has stopped.
    void TearDown() override {
        Log::RemoveListener(m_Listener);
        Log::SetOutput(nullptr);
        Engine::Shutdown();
        Clock::Set(nullptr);
    }
    // One frame is 0.25 s of clock, so eight frames reach an end time of 2 s.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            m_Clock.Advance(0.25);
            Engine::Step();
        }
    }
    // The stored template is inactive and stays so. Enabling the copy is what starts the effect,
    // and each call gives an independent one named slash(Clone).
    Ref<GameObject> Make() {
        Ref<GameObject> made = Instantiate<GameObject>(stored.Get());
        made->SetActive(true);
        return made;
    }
    // Looks directly below the root and uses the result unchecked, so the name must exist in the
    // template.
    static GameObject* Child(GameObject& root, const char* name) {
        return root.transform()->Find(name)->gameObject();
    }

    ManualClock m_Clock;
    int m_Listener = 0;
    std::vector<std::string> errors;
    Ref<GameObject> stored;
};

TEST_F(TweenResetTest, EveryEnableReplaysAndSpeedReachesEveryComponent) {
    Ref<GameObject> fx = Make();
    auto* root = fx->GetComponent<TweenReset>();
    GameObject* blade = Child(*fx, "blade");
    auto* trail = blade->GetComponent<TrailRenderer>();
    auto* particles = Child(*fx, "sparks")->GetComponent<ParticleSystem>();
    GameObject* flash = Child(*fx, "flash");

    Frames(2); // The track started at enable and took its first step then.
    // One step at enable and two frames make 0.75 s of a one second move to y = 4, so 3.
    EXPECT_FLOAT_EQ(blade->transform()->localPosition().y, 3.0f);
    root->SetSpeed(2.0f);
    // A trail gets shorter as speed rises, its lifetime of 1 divided by 2, while the particles'
    // own speed of 0.5 is multiplied to 1.
    EXPECT_FLOAT_EQ(trail->time, 0.5f);
    EXPECT_FLOAT_EQ(particles->main()->simulationSpeed, 1.0f);
    EXPECT_FLOAT_EQ(blade->GetComponent<Animator>()->speed, 2.0f);
    EXPECT_FLOAT_EQ(blade->GetComponent<TweenTransform>()->timeScale, 2.0f);

    // The hide item hides at 3 / 2 = 1.5 s of timer, which runs at twice the clock: 0.75 s.
    root->timer = 0.0f;
    // Two frames bring the timer to 2 * 0.25 * 2 = 1.0, short of 1.5. The third reaches exactly
    // 1.5, so the item hides at its time and not a frame later.
    Frames(2);
    EXPECT_TRUE(flash->activeSelf());
    Frames(1);
    EXPECT_FALSE(flash->activeSelf());

    // Disabled and enabled again: the timer starts over, the track from 0, the item shows.
    fx->SetActive(false);
    // The timer is cleared by disabling, before the object is enabled again.
    EXPECT_FLOAT_EQ(root->timer, 0.0f);
    fx->SetActive(true);
    EXPECT_TRUE(flash->activeSelf());
    // The speed of 2 survives disabling: one step covers 0.25 * 2 = 0.5 s, half of the way to 4.
    EXPECT_FLOAT_EQ(blade->transform()->localPosition().y, 2.0f); // One step at speed 2.
    EXPECT_THAT(errors, ElementsAre());
}

TEST_F(TweenResetTest, PauseHoldsTrailsAndResumeGivesBackTheFirstRecordedTime) {
    Ref<GameObject> fx = Make();
    auto* root = fx->GetComponent<TweenReset>();
    GameObject* blade = Child(*fx, "blade");
    auto* trail = blade->GetComponent<TrailRenderer>();
    auto* animator = blade->GetComponent<Animator>();
    auto* particles = Child(*fx, "sparks")->GetComponent<ParticleSystem>();

    auto* door = Child(*fx, "door")->GetComponent<Animation>();
    // The door's animation doesn't play by itself, so once the root has been stopped, finding it
    // playing shows that Play walked the animation list.
    root->Stop();
    root->Play(); // Stopped, so the lists play again: the default clip too.
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_TRUE(door->isPlaying());
    root->SetSpeed(3.0f);
    EXPECT_FLOAT_EQ(door->GetStateAt(0)->speed, 3.0f);
    // Back to normal speed before pausing, so the trail time recorded by the pause is the
    // template's 1.
    root->SetSpeed(1.0f);
    root->Pause();
    // The animation is paused by switching its component off, the animator by setting its speed to
    // 0.
    EXPECT_FALSE(door->enabled());
    // With the largest possible lifetime no trail point gets old enough to vanish while the effect
    // is paused.
    EXPECT_EQ(trail->time, std::numeric_limits<float>::max());
    EXPECT_FLOAT_EQ(animator->speed, 0.0f);
    EXPECT_TRUE(particles->isPaused());
    const float timerAtPause = root->timer;
    // The clock and the engine keep running here; the root alone holds its timer.
    Frames(3);
    EXPECT_FLOAT_EQ(root->timer, timerAtPause);

    root->Resume();
    EXPECT_TRUE(door->enabled());
    EXPECT_FLOAT_EQ(trail->time, 1.0f);
    EXPECT_FLOAT_EQ(animator->speed, 1.0f);
    EXPECT_TRUE(particles->isPlaying());
    // Changed by hand between two pauses, to show that the second pause does not record the new
    // value.
    trail->time = 4.0f;
    root->Pause();
    root->Resume();
    EXPECT_FLOAT_EQ(trail->time, 1.0f); // The time of the first pause, every time.

    root->Pause();
    // Recording again at this point would store the huge paused lifetime as if it were the trail's
    // own.
    root->Pause(); // Already paused: nothing recorded again.
    fx->SetActive(false);
    root->Resume(); // Disabled: ignored.
    // The trail keeps its paused lifetime, which shows that the ignored call restored nothing.
    EXPECT_EQ(trail->time, std::numeric_limits<float>::max());
}

TEST_F(TweenResetTest, TheEndTimerHidesDestroysOrHolds) {
    // Each case runs with its own playing flag; active and destroyed are the states expected after
    // the frame in which the timer ends.
    struct Case {
        EndAction action;
        bool playing;
        bool active;
        bool destroyed;
    };
    const Case cases[] = {
        {EndAction::HIDE, true, false, false},
        {EndAction::NONE, true, true, false},
        {EndAction::DESTORY, false, false, true}, // At once, without waiting for the frame.
    };
    for (const Case& c : cases) {
        // Set before Make, so the effect is already enabled in the right mode.
        Application::SetIsPlaying(c.playing);
        Ref<GameObject> fx = Make();
        auto* root = fx->GetComponent<TweenReset>();
        root->endAction = c.action;
        // Replaces the template's -1. No frame has run yet, so the timer still starts from 0 with
        // the new end.
        root->duration = 2.0f;
        GameObject* blade = Child(*fx, "blade");
        blade->GetComponent<TweenTransform>()->duration = 10.0f; // Still running at the end.
        // Seven frames are 1.75 s, just before the end at 2 s; the next one reaches it.
        Frames(7);
        EXPECT_TRUE(fx->activeSelf());
        // Holds the component through the frame that may destroy its object.
        Ref<TweenReset> keep(root);
        Frames(1);
        // A destroyed object counts as not active here, whatever its own flag says.
        EXPECT_EQ(fx->activeSelf() && !fx->IsDestroyed(), c.active);
        EXPECT_EQ(fx->IsDestroyed(), c.destroyed);
        if (c.action == EndAction::NONE) {
            // Its tracks are stopped and the timer is held.
            EXPECT_TRUE(blade->GetComponent<TweenTransform>()->endOfOnceCycle());
            // Without the hold these two frames would take the timer to 2.5.
            Frames(2);
            EXPECT_FLOAT_EQ(root->timer, 2.0f);
        }
    }
}

TEST_F(TweenResetTest, QualityLevelsAreSharedByEveryRoot) {
    Ref<GameObject> first = Make();
    Ref<GameObject> second = Make();
    // Disabled first, so it misses the change and has to pick it up at its next enable.
    second->SetActive(false);
    first->GetComponent<TweenReset>()->ChangeQuality(EffectQuality::Low, false);
    // Low is level 1, at which the child L stays and M and H are hidden.
    EXPECT_EQ(TweenReset::lodLevel, 1);
    EXPECT_TRUE(Child(*first, "L")->activeSelf());
    EXPECT_FALSE(Child(*first, "M")->activeSelf());
    EXPECT_FALSE(Child(*first, "H")->activeSelf());
    EXPECT_TRUE(Child(*second, "M")->activeSelf()); // Until its next enable.
    second->SetActive(true);
    // Enabling applies the shared level, though the change was made through the first root.
    EXPECT_FALSE(Child(*second, "M")->activeSelf());

    TweenReset::OpenLod(false);
    // Level 3 would show H, but with the switch off enabling leaves the children as they are.
    TweenReset::SetLodLevel(3);
    first->SetActive(false);
    first->SetActive(true);
    EXPECT_FALSE(Child(*first, "H")->activeSelf()); // The switch is off.

    // A broadcast turns it on again for every root that hears it.
    TweenManager::SetGlobalEffectQuality(EffectQuality::Midium);
    EXPECT_TRUE(TweenReset::openLod);
    // The second root is active and reacts at once, without being enabled again. The middle
    // quality brings M back and keeps H hidden.
    EXPECT_TRUE(Child(*second, "M")->activeSelf());
    EXPECT_FALSE(Child(*second, "H")->activeSelf());
}

TEST_F(TweenResetTest, BadEntriesAreReportedAndTheWalkGoesOn) {
    Ref<GameObject> fx = Make();
    auto* root = fx->GetComponent<TweenReset>();
    auto* particles = Child(*fx, "sparks")->GetComponent<ParticleSystem>();
    // The empty handle goes in front of the valid one, so the particles play only if the walk
    // carries on after reporting it.
    root->particleSystems.insert(root->particleSystems.begin(), Handle<ParticleSystem>());
    // Exactly one message is expected, which carries the operation and the object's name.
    root->Play();
    EXPECT_THAT(errors, ElementsAre("[Tween Error] errorMsg = script:TweenReset, list:effect, "
                                    "operation:Play, objName:slash(Clone)"));
    EXPECT_TRUE(particles->isPlaying());

    // Filling again finds every component below, leaving out and switching off the newer track.
    root->FillAll();
    GameObject* blade = Child(*fx, "blade");
    // The blade has two transform tracks. The older one is listed, while the newer one is left out
    // and disabled.
    EXPECT_EQ(root->effects.size(), 1u);
    EXPECT_FALSE(blade->GetComponent<TweenTransformEX>()->enabled());
    // The list is built anew, so the empty handle added above is gone and the real system appears
    // once.
    EXPECT_EQ(root->particleSystems.size(), 1u);
    EXPECT_EQ(root->trailRenderers.size(), 1u);
    EXPECT_EQ(root->animators.size(), 1u);
    EXPECT_EQ(root->animations.size(), 1u);
    EXPECT_EQ(root->hideList.size(), 1u); // Untouched.
}

TEST_F(TweenResetTest, APackedSwingPlaysItsNewerTracksAndPutsTheMaterialBack) {
    Ref<GameObject> swingTemplate = ObjectJson::Load<GameObject>(kSwing, "swing.template.json");
    // The template is inactive, so its tracks begin with the SetActive below.
    Ref<GameObject> fx = Instantiate<GameObject>(swingTemplate.Get());
    fx->SetActive(true);
    auto* renderer = fx->GetComponent<MeshRenderer>();
    Transform* tip = fx->transform()->Find("tip");
    TweenWeaponTrail* trail =
        tip->gameObject()->GetComponent<TweenWeaponTrailController>()->weaponTrail();
    const int color = Shader::PropertyToID("_Color");
    // One step at enable plus two frames is 0.75 s. Flat keys follow 3t^2 - 2t^3, which is 1.6875
    // - 0.84375 at t = 0.75.
    Frames(2);
    // 0.75 s of 1 on flat keys, which ease in and out: 0.84375 of the way.
    EXPECT_EQ(renderer->material()->GetColor(color), Color(0.15625f, 0, 0.84375f, 1));
    EXPECT_NE(tip->position(), Vector3(0, 9, 0)); // Swung along the curve.
    EXPECT_GT(trail->sectionCount(), 1);
    EXPECT_FLOAT_EQ(trail->desiredTime, 0.3f); // The template's, not the stop's 0.

    // Pausing and resuming from a script runs no frame, so the root's timer is unchanged and the
    // frame count below still holds.
    LuaState lua;
    lua.Create();
    lua.SetGlobal("fx", fx.Get());
    auto result = lua.Run(R"lua(
        local root = fx:GetComponent(TweenReset)
        root:Pause()
        root:Resume()
        return root.effects.Count .. " " .. root.effects[0].duration
    )lua",
                          "=test");
    ASSERT_EQ(result.size(), 1u);
    // Four entries in the root's effects list, and a duration that Lua prints as 1.0 because it is
    // a float.
    EXPECT_EQ(result[0].ToString(), "4 1.0");
    lua.Close();

    // With the two earlier frames this makes eight, 2 s, the root's duration.
    Frames(6); // The end timer: every track stops.
    EXPECT_EQ(renderer->material()->GetColor(color), Color(1, 1, 1, 1)); // From before the track.
    MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    // The sprite sheet gives way to the whole texture again.
    EXPECT_EQ(block.GetVector(Shader::PropertyToID("_MainTex_ST")), Vector4(1, 1, 0, 0));
    // Back to the tip's position in the template rather than the end of the curve.
    EXPECT_EQ(tip->localPosition(), Vector3(0, 9, 0));
    EXPECT_EQ(trail->sectionCount(), 0);
    // The end action is NONE, so the tracks stop but the object stays visible.
    EXPECT_TRUE(fx->activeSelf());
    EXPECT_THAT(errors, ElementsAre());
}

TEST_F(TweenResetTest, ScriptsReachEveryMemberAndTheStatics) {
    Ref<GameObject> fx = Make();
    LuaState lua;
    lua.Create();
    // The script works on the same object, so its calls act on the live effect and its results are
    // handed back as one string.
    lua.SetGlobal("fx", fx.Get());
    auto result = lua.Run(R"lua(
        local root = fx:GetComponent(TweenReset)
        root:Stop()
        local stopped = root.isPlaying
        root:Play()
        root:SetSpeed(2)
        root:Reset()
        root:StepPlay(1)
        root:UpdateTrack(1)
        TweenReset.OpenLod(false)
        TweenReset.SetLodLevel(2)
        local item = TweenReset.HideItem()
        item.duration = 5
        root.hideList:Add(item)
        return tostring(stopped) .. " " .. tostring(root.isPlaying) .. " " ..
            tostring(TweenReset.openLod) .. " " .. TweenReset.lodLevel .. " " ..
            root.hideList.Count .. " " .. root.hideList[1].speed .. " " .. root.endAction ..
            " " .. root.effects.Count
    )lua",
                          "=test");
    ASSERT_EQ(result.size(), 1u);
    // In order: isPlaying after Stop and after Play, the LOD switch and level just set, then two
    // hide items, the template's one and the new one. Index 1 is the new item, as lists count from
    // 0 here, and its speed is the default 1.0. The end action comes back as a number, followed by
    // the one effect.
    EXPECT_EQ(result[0].ToString(), "false true false 2 2 1.0 1 1");
    // Closed before TearDown shuts down the engine whose objects the script was using.
    lua.Close();
}

} // namespace
} // namespace Vantor::AnimTests
