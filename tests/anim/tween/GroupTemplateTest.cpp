/*
 * Plays one template that holds eight kinds of tween track under a single TweenGroup, and checks
 * that the group drives them together. The test instantiates the template, adds the sprites it
 * lacks, enables it, then runs frames, pauses, resumes, seeks both ways, jumps to the end and
 * stops. Frames advances the manual clock in step with the fixed tween delta, Child finds the part
 * to inspect, and Block reads what a track wrote to a renderer's property block. Logged errors are
 * gathered all the way through and must be none at the end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anim/tween/AnimTweenTypes.h"
#include "anim/tween/AnimationTracks.h"
#include "anim/tween/BezierTracks.h"
#include "anim/tween/MaterialTracks.h"
#include "anim/tween/TweenGroup.h"
#include "anim/tween/TweenManager.h"
#include "engine/canvas/Image.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/os/Application.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/ObjectJson.h"
#include "engine/scene/Transform.h"

namespace Vantor::AnimTests {
namespace {

using testing::ElementsAre;

// A tween group over every kind of newer track and the neutral ones, each on its own object.
const char* const kBurst = R"json(
{"$type": "GameObject", "name": "burst", "active": false,
 "components": [{"$type": "TweenGroup", "endAction": "NONE"}],
 "children": [
   {"$type": "GameObject", "name": "sparks", "components": [
     {"$type": "ParticleSystem", "main": {"playOnAwake": false}},
     {"$type": "TweenParticle", "duration": 2}]},
   {"$type": "GameObject", "name": "door", "components": [
     {"$type": "Animation", "clip": {"$type": "AnimationClip", "name": "open", "legacy": true,
       "curves": [{"path": "", "component": "Transform", "property": "localPosition.x",
                   "curve": {"keys": [{"time": 0, "value": 0}, {"time": 2, "value": 4}]}}]}},
     {"$type": "TweenAnimation", "duration": 2,
      "aniCurve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]}}]},
   {"$type": "GameObject", "name": "hero", "components": [
     {"$type": "Animator", "runtimeAnimatorController": {"$type": "AnimatorController",
       "layers": [{"name": "Base", "defaultState": "Idle", "states": [{"name": "Idle"}]}]}},
     {"$type": "TweenAnimator", "duration": 2}]},
   {"$type": "GameObject", "name": "glow", "components": [
     {"$type": "MeshRenderer", "sharedMaterials": [{"$type": "Material", "shaderName": "Vantor/Unlit"}]},
     {"$type": "TweenMaterialEX", "duration": 2,
      "aniCurve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]},
      "factors": [{"propertyName": "_Cutoff", "propType": "Float", "enable": true,
                   "from": {"floatValue": 0.2}, "to": {"floatValue": 1},
                   "aniCurve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]}}]}]},
   {"$type": "GameObject", "name": "sheet", "components": [
     {"$type": "MeshRenderer", "sharedMaterials": [{"$type": "Material", "shaderName": "Vantor/Unlit"}]},
     {"$type": "TweenSprite", "cols": 4, "rows": 2, "totalFrames": 8, "fps": 4, "duration": 2,
      "aniCurve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]}}]},
   {"$type": "GameObject", "name": "badge", "components": [
     {"$type": "RectTransform"}, {"$type": "Image"},
     {"$type": "TweenAtlas", "FPS": 2, "duration": 2,
      "aniCurve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]}}]},
   {"$type": "GameObject", "name": "path", "components": [
     {"$type": "TweenBezierMulti", "duration": 2, "targetObj": {"$ref": 20},
      "points": [[0, 0, 0], [1, 2, 0], [3, 2, 0], [4, 0, 0]], "modes": ["Free", "Free"],
      "aniCurve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]}}]},
   {"$type": "GameObject", "name": "arc", "components": [
     {"$type": "RectTransform"},
     {"$type": "TweenUIBezier", "duration": 2, "targetObj": {"$ref": 21}}]},
   {"$type": "GameObject", "name": "rider", "components": [
     {"$type": "Transform", "$id": 20, "localPosition": [0, -5, 0]}]},
   {"$type": "GameObject", "name": "flyer", "components": [
     {"$type": "Transform", "$id": 21, "localPosition": [0, -7, 0]}]}]}
)json";

// Holds the instance under test, which Child searches, so a test must assign fx before calling it.
// The Refs are released after TearDown, when the engine has already shut down.
class GroupTemplateTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterAnimTweenTypes();
        Registry::Instance().Finish();
        Clock::Set(&m_Clock);
        Time::Reset();
        Application::SetIsPlaying(true);
        TweenManager::Instance();
        // The same quarter second that Frames adds to the clock, so tween time and engine time
        // advance together.
        TweenManager::SetGlobalDelta(0.25f);
        // The listener captures this fixture and must be removed before it is destroyed; the
        // returned id is kept for that.
        m_Listener = Log::AddListener([this](const LogMessage& message) {
            if (message.type == LogType::Error || message.type == LogType::Exception) {
                errors.emplace_back(message.message);
            }
        });
        // An output that prints nothing keeps the test run quiet, while the listener still
        // receives the messages.
        Log::SetOutput([](LogType, std::string_view) {});
    }
    // Logging is detached first, so messages written during shutdown no longer reach the errors
    // list. The clock goes last because the engine may use it until then.
    void TearDown() override {
        Log::RemoveListener(m_Listener);
        Log::SetOutput(nullptr);
        Engine::Shutdown();
        Clock::Set(nullptr);
    }
    // The clock moves before the step, so each step sees a quarter second of new time.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            m_Clock.Advance(0.25);
            Engine::Step();
        }
    }
    // Copies the renderer's block into a local one and reads a vector from it; a float property is
    // read back through x. The object must have a MeshRenderer, as the pointer isn't checked.
    static Vector4 Block(GameObject& object, const char* name) {
        MaterialPropertyBlock block;
        object.GetComponent<MeshRenderer>()->GetPropertyBlock(block);
        return block.GetVector(Shader::PropertyToID(name));
    }
    // The name must exist directly below fx, since the result of Find is used unchecked.
    GameObject* Child(const char* name) { return fx->transform()->Find(name)->gameObject(); }

    ManualClock m_Clock;
    int m_Listener = 0;
    std::vector<std::string> errors;
    Ref<GameObject> fx;
};

TEST_F(GroupTemplateTest, EveryTrackPlaysPausesSeeksAndEndsAndStoppingPutsThemBack) {
    // The template is stored inactive, so the copy made from it can still be completed before
    // anything plays.
    Ref<GameObject> stored = ObjectJson::Load<GameObject>(kBurst, "burst.template.json");
    fx = Instantiate<GameObject>(stored.Get());
    auto sheet = MakeRef<Texture2D>(8, 8);
    for (const char* name : {"a", "b", "c"}) {
        // The three sprites cover the same whole texture and differ in name alone, which is what
        // the checks on the badge compare.
        Ref<Sprite> frame = Sprite::Create(sheet.Get(), Rect(0, 0, 8, 8), Vector2(0.5f, 0.5f));
        frame->name = name;
        Child("badge")->GetComponent<TweenAtlas>()->SpriteFrames.push_back(frame);
    }
    fx->SetActive(true); // Plays on enable.
    auto* group = fx->GetComponent<TweenGroup>();
    // One track each on sparks, door, hero, glow, sheet, badge, path and arc. The rider and the
    // flyer carry none; they are the targets that path and arc move.
    EXPECT_EQ(group->tweens.size(), 8u);
    // The template gives the group no duration, so this one has to come from the tracks, which all
    // last 2 s.
    EXPECT_FLOAT_EQ(group->duration, 2.0f);
    auto* sparks = Child("sparks")->GetComponent<ParticleSystem>();
    auto* badge = Child("badge")->GetComponent<Image>();
    Transform* rider = Child("rider")->transform();
    Transform* flyer = Child("flyer")->transform();

    // Enabling already took one step of 0.25 s, and three frames add 0.75 s.
    Frames(3); // 1 s: half way.
    EXPECT_TRUE(sparks->isPlaying());
    EXPECT_FLOAT_EQ(Child("door")->transform()->localPosition().x, 2.0f);
    // Half way from 0.2 to 1: 0.2 + 0.8 * 0.5 = 0.6.
    EXPECT_FLOAT_EQ(Block(*Child("glow"), "_Cutoff").x, 0.6f);
    // Frame 4 of a sheet of 4 by 2 is column 0 of the second row. Rows count from the top while
    // the offset counts from the bottom, so the lower row has offset 0.
    EXPECT_EQ(Block(*Child("sheet"), "_MainTex_ST"), Vector4(0.25f, 0.5f, 0.0f, 0.0f)); // Frame 4.
    // Half of 2 s at 2 sprites a second is index 2, the third sprite.
    EXPECT_EQ(badge->sprite()->name, "c");
    // The track sits on path but moves the rider. At 0.5 the curve's weights are 1/8, 3/8, 3/8 and
    // 1/8, which gives (2, 1.5, 0) and not the rider's own y of -5.
    EXPECT_EQ(rider->localPosition(),
              BezierUtility::GetPoint(Vector3(0, 0, 0), Vector3(1, 2, 0), Vector3(3, 2, 0),
                                      Vector3(4, 0, 0), 0.5f));
    // The template gives arc no children, so these four were added while the track ran.
    EXPECT_EQ(Child("arc")->transform()->childCount(), 4);

    group->Pause();
    EXPECT_TRUE(sparks->isPaused());
    const Vector3 held = rider->localPosition();
    Frames(2);
    // An exact comparison is enough, because a paused track must not write the position at all.
    EXPECT_EQ(rider->localPosition(), held);
    group->Resume();
    EXPECT_TRUE(sparks->isPlaying());

    // Forth and back: the keys are flat, so the two seeks lie either side of the middle alike.
    group->StepPlay(1.5f);
    const float forth = Child("door")->transform()->localPosition().x;
    EXPECT_GT(forth, 2.0f);
    group->StepPlay(0.5f);
    // The door's curve runs from 0 to 4 and eases alike on both sides of 2, so the positions at
    // 0.5 s and 1.5 s add up to 4. The tolerance covers rounding in the eased curves.
    EXPECT_NEAR(Child("door")->transform()->localPosition().x, 4.0f - forth, 1e-4f);
    // The flat keys ease 0.25 of the way down to 0.15625, and 0.15625 * 2 s * 2 sprites a second =
    // 0.625, still the first sprite. Even timing would already show the second.
    EXPECT_EQ(badge->sprite()->name, "a");
    group->GotoEnd();
    EXPECT_FLOAT_EQ(Block(*Child("glow"), "_Cutoff").x, 1.0f);
    EXPECT_EQ(rider->localPosition(), Vector3(4, 0, 0));

    // Stopping puts back two kinds of value: the cutoff returns to the factor's own start, while
    // the rider and the flyer return to the positions they had in the template.
    group->Stop();
    EXPECT_FLOAT_EQ(Block(*Child("glow"), "_Cutoff").x, 0.2f); // Process 0.
    EXPECT_EQ(Block(*Child("sheet"), "_MainTex_ST"), Vector4(1, 1, 0, 0));
    EXPECT_EQ(rider->localPosition(), Vector3(0, -5, 0));
    EXPECT_EQ(flyer->localPosition(), Vector3(0, -7, 0));
    EXPECT_TRUE(sparks->isStopped());
    // This also covers tracks without a check of their own, such as the hero's animator, and
    // prints any message that was logged.
    EXPECT_THAT(errors, ElementsAre());
}

} // namespace
} // namespace Vantor::AnimTests
