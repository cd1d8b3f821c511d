#pragma once

// A story scene as the game ships it: a timeline template, its nested scene, a character, its
// animation, props and a camera rig, packed into bundles and served over loopback. The
// timeline's director preloads what its tracks bind, and Lua plays it by path.

#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/script/LuaState.h"
#include "stage/GameObjectManager.h"
#include "stage/cameras/CameraManager.h"
#include "support/content/ResourceFixture.h"
#include "timeline/core/EventPlayManager.h"
#include "timeline/core/PlayableManager.h"
#include "timeline/core/TimelineCoreTypes.h"
#include "timeline/tracks/StandardTrackServices.h"
#include "timeline/tracks/TimelineTracksTypes.h"
#include "timeline/tracks/TrackBinds.h"
#include "timeline/tracks/TrackServices.h"

namespace Vantor::ResourceTests {

/// The story, five seconds long:
/// - 0.2: the event track raises "entered" with the play's data;
/// - 0 to 2: the animation track turns the preloaded hero's head by the preloaded clip, the mount
///   track puts the preloaded sword on the head, the dolly track drives the cart along the rail
///   and the material track shows its own material on the badge;
/// - 0 to 1: the camera track asks the camera manager for the "Close" rig in group 3;
/// - 0.5 to 1: the control track holds at 1 until the data's int "step" is 2;
/// - 1.5: the nested-play clip waits while the "inset" handler plays the preloaded inset;
/// - 3.5: a skip marker, and at 4 the control track stops the play.
inline constexpr const char* kStoryTemplate = R"({"$type": "GameObject", "name": "Story",
    "components": [
      {"$type": "PlayableDirector", "playOnAwake": false, "playableAsset": {
        "$type": "TimelineAsset", "name": "story",
        "markers": [{"$type": "SkipMarker", "time": 3.5}],
        "tracks": [
          {"$type": "PlayableManagerTrack", "name": "Control", "clips": [
            {"$type": "TimelineClip", "start": 0.5, "duration": 0.5, "asset":
              {"$type": "PlayableTimeControlAsset", "template":
                {"$type": "PlayableTimeControlBehaviour", "controlType": "Pause",
                 "pausePoint": "End", "propType": "IntProp", "canControlIntProp": "step",
                 "intComparion": "Equal", "intValue": 2}}},
            {"$type": "TimelineClip", "start": 1.5, "duration": 0.5, "asset":
              {"$type": "PlayableCustomNestedPlayAsset", "key": "inset",
               "path": "Assets/Game/Timelines/Inset.template"}},
            {"$type": "TimelineClip", "start": 4, "duration": 0.5, "asset":
              {"$type": "PlayableStopAsset"}}]},
          {"$type": "EventPlayableTrack", "name": "Events", "clips": [
            {"$type": "TimelineClip", "start": 0.2, "duration": 0.1, "asset":
              {"$type": "EventPlayAsset", "template":
                {"$type": "EventPlayableBehaviour", "key": "entered"}}}]},
          {"$type": "AnimationTrack", "name": "Hero", "clips": [
            {"$type": "TimelineClip", "displayName": "greet", "start": 0, "duration": 2,
             "asset": {"$type": "AnimationPlayableAsset"}}]},
          {"$type": "MountPlayableTrack", "name": "Mounts", "clips": [
            {"$type": "TimelineClip", "start": 0, "duration": 2, "asset":
              {"$type": "MountPlayableAsset", "runtimeKey": "Sword", "parentRuntimeKey": "Hero",
               "parentPointKey": "Head", "posOffset": [0, 1, 0]}}]},
          {"$type": "PositionPlayableTrack", "name": "Cart", "clips": [
            {"$type": "TimelineClip", "start": 0, "duration": 2, "asset":
              {"$type": "DollyCartPlayableAsset", "pathRef": {"exposedName": "rail"},
               "pathRuntimeKey": "Rail", "controlAngle": false}}]},
          {"$type": "GraphicMaterialPlayableTrack", "name": "Badge", "clips": [
            {"$type": "TimelineClip", "start": 0, "duration": 2, "asset":
              {"$type": "GraphicMaterialPlayableAsset", "template":
                {"$type": "GraphicMaterialPlayableBehaviour", "material":
                  {"$type": "Material", "name": "glow", "shaderName": "UI/Default"}}}}]},
          {"$type": "CameraPlayableTrack", "name": "Cameras", "clips": [
            {"$type": "TimelineClip", "start": 0, "duration": 1, "asset":
              {"$type": "CameraPlayableAsset", "group": 3, "syncLoad": true,
               "path": "Assets/Game/Rigs/Close.template"}}]}]}},
      {"$type": "PreloadPrefabInstance", "path": "Assets/Game/Hero/Hero.template", "key": "Hero",
       "alwaysAnimate": true},
      {"$type": "PreloadAnimationClip", "key": "greet", "path": "Assets/Game/Anims/Nod.asset"},
      {"$type": "PreloadPrefabInstance", "path": "Assets/Game/Props/Sword.template", "key": "Sword"},
      {"$type": "PreloadPrefabInstance", "path": "Assets/Game/Props/Cart.template", "key": "Cart"},
      {"$type": "PreloadPrefabInstance", "path": "Assets/Game/Props/Rail.template", "key": "Rail"},
      {"$type": "PreloadPrefabInstance", "path": "Assets/Game/Props/Badge.template", "key": "Badge"},
      {"$type": "PreloadPlayableInstance", "path": "Assets/Game/Timelines/Inset.template"}]})";

inline constexpr const char* kInsetTemplate = R"({"$type": "GameObject", "name": "Inset",
    "components": [{"$type": "PlayableDirector", "playOnAwake": false, "playableAsset": {
      "$type": "TimelineAsset", "name": "inset", "tracks": [
        {"$type": "ActivationTrack", "name": "Lamp", "clips": [
          {"$type": "TimelineClip", "start": 0, "duration": 0.5,
           "asset": {"$type": "ActivationPlayableAsset"}}]}]}}]})";

/// The hero's skeleton: "Head" two units above "Hips".
inline constexpr const char* kHeroTemplate = R"({"$type": "GameObject", "name": "Hero",
    "children": [{"$type": "GameObject", "name": "Hips", "children": [
      {"$type": "GameObject", "name": "Head",
       "components": [{"$type": "Transform", "localPosition": [0, 2, 0]}]}]}]})";

/// Turns the head from no turn to -90 degrees about Z over two seconds.
inline constexpr const char* kNodClip = R"({"$type": "AnimationClip", "name": "Nod", "curves": [
    {"path": "Hips/Head", "component": "Transform", "property": "localEulerAngles.z",
     "curve": {"keys": [{"time": 0, "value": 0, "outTangent": -45},
                        {"time": 2, "value": -90, "inTangent": -45}]}}]})";

class PackedStoryTest : public PackedScriptTest {
protected:
    void RegisterTypes() override {
        RegisterTimelineTracksTypes();
        Registry::Instance().Finish();
        InitTimelineCorePlayables();
        TrackBinds::InitPlayables();
        InstallStandardTrackServices();
    }
    void WriteFiles(const fs::path& source) override {
        const fs::path game = source / "assets/game";
        WriteText(game / "timelines/story.template.json", kStoryTemplate);
        WriteText(game / "timelines/inset.template.json", kInsetTemplate);
        WriteText(game / "hero/hero.template.json", kHeroTemplate);
        WriteText(game / "anims/nod.asset.json", kNodClip);
        WriteText(game / "props/sword.template.json",
                  R"({"$type": "GameObject", "name": "Sword"})");
        WriteText(game / "props/cart.template.json", R"({"$type": "GameObject", "name": "Cart"})");
        WriteText(game / "props/rail.template.json", R"({"$type": "GameObject", "name": "Rail",
            "components": [{"$type": "WaypointPath", "waypoints": [
              {"position": [0, 0, 0]}, {"position": [10, 0, 0]}]}]})");
        WriteText(game / "props/badge.template.json", R"({"$type": "GameObject", "name": "Badge",
            "components": [{"$type": "RectTransform"}, {"$type": "Image"}]})");
        WriteText(game / "rigs/close.template.json", R"({"$type": "GameObject", "name": "Close"})");
    }
    void SetUp() override {
        PackedScriptTest::SetUp();
        // Timeline time moves only when a frame is stepped with time; loads run meanwhile.
        Clock::Set(&clock);
        Time::Reset();
        Start(packed.package, packed.manifest);
    }

    void TearDown() override {
        PlayableManager::Clear();
        EventPlayManager::Clear();
        CameraManager::ClearAll();
        GameObjectManager::Clear();
        TrackServices::Install(nullptr, nullptr, nullptr);
        PackedScriptTest::TearDown();
        Clock::Set(nullptr);
    }

    /// Steps `count` frames of a tenth of a second each.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(0.1);
            Engine::Step();
        }
    }

    ManualClock clock;
};

} // namespace Vantor::ResourceTests
