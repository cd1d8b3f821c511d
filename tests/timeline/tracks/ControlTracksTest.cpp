// Timelines that drive other directors through the playable manager's plays, ask the camera
// manager for rigs, and raise constant events on the bus.

#include "TrackFixture.h"
#include "binding/data/BindableObjectManager.h"
#include "engine/camera/CameraBrain.h"
#include "engine/gfx/Camera.h"
#include "engine/playable/PlayableGraph.h"
#include "engine/scene/Transform.h"
#include "engine/timeline/ActivationTrack.h"
#include "engine/timeline/VirtualCameraTrack.h"
#include "timeline/core/PlayableManager.h"
#include "timeline/tracks/CameraTracks.h"
#include "timeline/tracks/EventRules.h"

namespace Vantor::TrackTests {
namespace {

// Runs timelines against the fixture's recorders for plays, cameras and bus events, and checks the
// requests that the clips make instead of real playback. Most tests load a timeline, give its
// director data and child references, step frames and compare the recorded calls. Reading
// plays.Calls() empties it, so each expectation covers only the steps since the last. References
// and data entries have to be in place before BindPlayable, since binding looks them up there. The
// fixture owns the objects and child timelines, so the tests work with plain pointers.
class ControlTracksTest : public TrackFixture {
protected:
    // The returned pointer stays good for the whole test: the list holds a reference to the
    // object, and growing the list moves references, not objects.
    GameObject* Spawn(const char* name) {
        m_Objects.push_back(GameObject::Create(name));
        return m_Objects.back().Get();
    }
    // Attaches the data to the stage and binds the tracks in one go. Tests that need references
    // set first, or data attached late, build their director by hand.
    PlayableDirector* Director(TimelineAsset* timeline, BindableObject* data) {
        GameObject* stage = Spawn("Stage");
        auto* director = stage->AddComponent<PlayableDirector>();
        director->playOnAwake = false;
        director->SetPlayableAsset(timeline);
        BindableObjectManager::BindDataToGameObject(stage, data);
        PlayableManager::BindPlayable(director, data, nullptr);
        return director;
    }
    /// A director with a one-second timeline of its own, referenced by the parent under `name`.
    PlayableDirector* Child(PlayableDirector* parent, const char* name) {
        GameObject* go = Spawn(name);
        auto* child = go->AddComponent<PlayableDirector>();
        // The list keeps the asset alive after this function returns; the director is handed only
        // a plain pointer.
        m_Children.push_back(MakeRef<TimelineAsset>());
        // The activation clip has no target. It is there to give the timeline its length of one
        // second.
        m_Children.back()
            ->CreateTrack(&TypeOf<ActivationTrack>(), nullptr, "x")
            ->CreateClip(MakeRef<ActivationPlayableAsset>().Get(), 0, 1);
        child->SetPlayableAsset(m_Children.back().Get());
        // The name must equal the "exposedName" in the parent's JSON, which is how a clip finds
        // this child.
        parent->SetReferenceValue(name, child);
        return child;
    }
    std::vector<Ref<GameObject>> m_Objects;
    std::vector<Ref<TimelineAsset>> m_Children;
};

// Follows one clip through waiting for data, a first state, a change, an unknown state, a reset
// and the end. Play ids count upwards, so the number in each call tells which play it was meant
// for.
TEST_F(ControlTracksTest, AStateClipKeepsOneStateTimelinePlaying) {
    TimelineAsset* timeline = Load(R"({"$type": "TimelineAsset", "tracks": [
        {"$type": "StateControlTimelineTrack", "name": "States", "clips": [
            {"$type": "TimelineClip", "start": 0, "duration": 10,
             "asset": {"$type": "StateControlTimelineAsset", "startValue": "idle",
                           "loopPlay": true, "states": [
                 {"desc": "standing", "value": "idle", "directorRef": {"exposedName": "idle"}},
                 {"value": "walk", "directorRef": {"exposedName": "walk"}}]}}]}]})");
    BindableObject* data = BindableObject::New();
    GameObject* stage = Spawn("Stage");
    auto* director = stage->AddComponent<PlayableDirector>();
    director->playOnAwake = false;
    director->SetPlayableAsset(timeline);
    PlayableDirector* idle = Child(director, "idle");
    // The pointer is not kept, since the recorded calls name the child by its object.
    Child(director, "walk");
    director->Play();
    Frame(); // No data on the director's object yet: the clip waits.
    EXPECT_EQ(plays.Calls(), "");
    EXPECT_FALSE(idle->gameObject()->activeSelf()); // Played only through the manager.
    BindableObjectManager::BindDataToGameObject(stage, data);
    // With data attached the clip starts "startValue": it plays idle, holds it and sets its time
    // to 0.
    Frame();
    EXPECT_EQ(plays.Calls(), "play 1 idle, hold 1 true, time 1 0");
    // The loop flag comes from "loopPlay" and is not listed among the calls, so it is read from
    // the play itself.
    EXPECT_TRUE(plays.plays[1].loop);

    data->SetString("State", SharedText("walk"));
    Frame(); // Released, not stopped: and without its loop, so that it ends by itself.
    EXPECT_EQ(plays.Calls(), "hold 1 false, loop 1 false, play 2 walk, hold 2 true, time 2 0");
    // With this flag the state being left is stopped at once, where the change from idle to walk
    // only released it.
    data->SetBool("DirectStop", true);
    // No state has this value, so the old play ends and nothing takes its place.
    data->SetString("State", SharedText("swim"));
    Frame();
    EXPECT_EQ(plays.Calls(), "stop 2");
    // Coming back to walk makes a new play with id 3; the stopped play 2 is not used again.
    data->SetString("State", SharedText("walk"));
    Frame();
    EXPECT_EQ(plays.Calls(), "play 3 walk, hold 3 true, time 3 0");
    // Listeners answer at once, so the time is set back without a frame in between.
    data->TriggerEvent("ResetStateEvent");
    EXPECT_EQ(plays.Calls(), "time 3 0");
    director->Stop();
    EXPECT_EQ(plays.Calls(), "stop 3");
    // The clip has stopped listening, so the same event now reaches nobody.
    data->TriggerEvent("ResetStateEvent");
    EXPECT_EQ(plays.Calls(), "");
    EXPECT_THAT(errors, testing::IsEmpty());
}

// Play 1 is the intro and plays 2 and 3 are the blasts. Play 99 stands for the parent, whose pause
// the clip looks up each frame.
TEST_F(ControlTracksTest, AnEventClipStartsChildrenThatFollowTheParentsPause) {
    TimelineAsset* timeline = Load(R"({"$type": "TimelineAsset", "tracks": [
        {"$type": "EventControlTimelineTrack", "name": "Events", "clips": [
            {"$type": "TimelineClip", "start": 0, "duration": 10,
             "asset": {"$type": "EventControlTimelineAsset", "startEvent": "begin",
                           "stopAllEvent": "cut", "events": [
                 {"eventKey": "begin", "directorRef": {"exposedName": "intro"},
                  "stopEvent": "introDone"},
                 {"eventKey": "boom", "directorRef": {"exposedName": "blast"}}]}}]}]})");
    BindableObject* data = BindableObject::New();
    // Put in before playing, so that the value can be traced into the data of the child plays and
    // from there into the stop event.
    data->SetInt("score", 5);
    GameObject* stage = Spawn("Stage");
    auto* director = stage->AddComponent<PlayableDirector>();
    director->playOnAwake = false;
    director->SetPlayableAsset(timeline);
    BindableObjectManager::BindDataToGameObject(stage, data);
    Child(director, "intro");
    Child(director, "blast");
    // Registers the parent itself as a play, under an id well away from the ones counted up from
    // 1. Without it the clip would have no parent play whose pause it could follow.
    plays.directorIds[director] = 99;
    plays.plays[99].object = "parent";

    director->Play();
    Frame();
    // "startEvent" names the same key as the first entry, so the intro starts with the clip and
    // nobody has to raise "begin".
    EXPECT_EQ(plays.Calls(), "play 1 intro");
    data->TriggerEvent("boom");
    data->TriggerEvent("boom"); // Two clones of one director.
    EXPECT_EQ(plays.Calls(), "play 2 blast, play 3 blast");
    plays.plays[99].paused = true;
    // The pause is noticed in the frame, unlike the events above, which act as they are raised.
    Frame();
    EXPECT_EQ(plays.Calls(), "pause 1, pause 2, pause 3");
    plays.plays[99].paused = false;
    Frame();
    EXPECT_EQ(plays.Calls(), "resume 1, resume 2, resume 3");

    // The intro ends: its stop event goes out with a copy that outlives the play's data.
    plays.Finish(1);
    ASSERT_EQ(bus.Keys(), "introDone");
    EXPECT_TRUE(bus.raised[0].owned);
    // The score went from the parent's data to the play's data and on into the event's own copy.
    EXPECT_EQ(bus.raised[0].args->GetInt("score"), 5);
    // The play's data has been given back by now, so a listener that was handed it directly would
    // read an invalid object.
    EXPECT_FALSE(plays.plays[1].data->valid());

    data->TriggerEvent("cut");
    // Play 1 has already finished and must not be stopped again.
    EXPECT_EQ(plays.Calls(), "stop 2, stop 3");
    // Keys() does not empty its list as Calls() does, so an unchanged list means that nothing new
    // was raised.
    EXPECT_EQ(bus.Keys(), "introDone"); // Stopping all raises no stop events.
    // No play is left, so the end of the clip has nothing to stop.
    director->Stop();
    EXPECT_EQ(plays.Calls(), "");
    EXPECT_THAT(errors, testing::IsEmpty());
}

// The second clip refers to "nobody", which is set nowhere. It must be passed over without an
// error while the first clip works.
TEST_F(ControlTracksTest, ANestedTimelineIsBoundByTheSameRulesAndPlaysInStep) {
    TimelineAsset* timeline = Load(R"({"$type": "TimelineAsset", "tracks": [
        {"$type": "NestedTimelineTrack", "name": "Face", "clips": [
            {"$type": "TimelineClip", "start": 1, "duration": 1,
             "asset": {"$type": "NestedTimelineClip", "directorRef": {"exposedName": "child"},
                           "m_SubTimelineLength": 1}},
            {"$type": "TimelineClip", "start": 0, "duration": 1,
             "asset": {"$type": "NestedTimelineClip",
                           "directorRef": {"exposedName": "nobody"}}}]}]})");
    TimelineAsset* inner = Load(R"({"$type": "TimelineAsset", "tracks": [
        {"$type": "ActivationTrack", "name": "Lamp", "clips": [
            {"$type": "TimelineClip", "start": 0.5, "duration": 0.5,
             "asset": {"$type": "ActivationPlayableAsset"}}]}]})",
                                "inner");
    GameObject* stage = Spawn("Stage");
    auto* director = stage->AddComponent<PlayableDirector>();
    director->playOnAwake = false;
    director->SetPlayableAsset(timeline);
    GameObject* childObject = Spawn("Child");
    auto* child = childObject->AddComponent<PlayableDirector>();
    child->SetPlayableAsset(inner);
    // Set before binding, because BindPlayable reaches the child director through this reference.
    director->SetReferenceValue("child", child);
    GameObject* lamp = Spawn("Lamp");
    // Starts off, so that an "on" in the list can only come from the child's activation clip.
    lamp->SetActive(false);
    // The object's name differs from the track's, so the binding can only come from the data key
    // "Face".
    GameObject* face = Spawn("FaceObject");
    BindableObject* data = BindableObject::New();
    data->SetGameObject("Lamp", Handle<GameObject>(lamp));
    data->SetGameObject("Face", Handle<GameObject>(face));
    PlayableManager::BindPlayable(director, data, nullptr);
    EXPECT_EQ(director->GetGenericBinding(timeline->GetOutputTrack(0)), face);
    // One call on the parent bound the child's track too, from the same data.
    EXPECT_EQ(child->GetGenericBinding(inner->GetOutputTrack(0)), lamp);

    director->Play();
    std::vector<std::string> states;
    // Eight frames run from 0 to 1.75. At 1.5 the clip that starts at 1 is half a second in, and
    // child time 0.5 is where the lamp's clip begins; at 1.25 the child is only at 0.25.
    for (int frame = 0; frame < 8; ++frame) {
        Frame();
        states.push_back(Format("{}:{}", director->time(), lamp->activeSelf() ? "on" : "off"));
    }
    // The child's time is the clip's: its lamp is on from 1.5 to 2 of the parent.
    EXPECT_THAT(states, testing::ElementsAre("0:off", "0.25:off", "0.5:off", "0.75:off", "1:off",
                                             "1.25:off", "1.5:on", "1.75:on"));
    EXPECT_THAT(errors, testing::IsEmpty());
}

// Both directors share one timeline asset, but bindings belong to the director, so each needs its
// own check.
TEST_F(ControlTracksTest, DirectorsThatNestEachOtherAreEachBoundOnce) {
    TimelineAsset* timeline = Load(R"({"$type": "TimelineAsset", "tracks": [
        {"$type": "NestedTimelineTrack", "name": "Ring", "clips": [
            {"$type": "TimelineClip", "start": 0, "duration": 1,
             "asset": {"$type": "NestedTimelineClip",
                           "directorRef": {"exposedName": "other"}}}]}]})");
    auto* first = Spawn("First")->AddComponent<PlayableDirector>();
    auto* second = Spawn("Second")->AddComponent<PlayableDirector>();
    for (PlayableDirector* each : {first, second}) {
        each->playOnAwake = false;
        each->SetPlayableAsset(timeline);
    }
    // First leads to second and second back to first. Binding has to remember which directors it
    // has visited, or it would follow this ring without end.
    first->SetReferenceValue("other", second);
    second->SetReferenceValue("other", first);
    GameObject* ring = Spawn("RingObject");
    BindableObject* data = BindableObject::New();
    data->SetGameObject("Ring", Handle<GameObject>(ring));
    PlayableManager::BindPlayable(first, data, nullptr);
    EXPECT_EQ(first->GetGenericBinding(timeline->GetOutputTrack(0)), ring);
    EXPECT_EQ(second->GetGenericBinding(timeline->GetOutputTrack(0)), ring);
}

// Uses a rig path from the data, a fixed path and a loop, so that a repeated request would show up
// as a third call.
TEST_F(ControlTracksTest, CameraClipsAskForTheirRigOncePerGraph) {
    TimelineAsset* timeline = Load(R"({"$type": "TimelineAsset", "tracks": [
        {"$type": "CameraPlayableTrack", "name": "Cameras", "clips": [
            {"$type": "TimelineClip", "start": 0, "duration": 1,
             "asset": {"$type": "CameraPlayableAsset", "group": 2, "syncLoad": true,
                           "pathRuntimeKey": "rigPath", "positionRef": {"exposedName": "pose"},
                           "positionRuntimeKey": "Pose"}},
            {"$type": "TimelineClip", "start": 1, "duration": 1,
             "asset": {"$type": "CameraPlayableAsset", "path": "rigs/close"}}]},
        {"$type": "CameraPlayableTrack", "name": "CameraTrack", "clips": [
            {"$type": "TimelineClip", "start": 0, "duration": 1,
             "asset": {"$type": "CameraPlayableAsset", "pathRuntimeKey": "rigPath"}}]}]})");
    BindableObject* data = BindableObject::New();
    data->SetString("rigPath", SharedText("rigs/wide"));
    GameObject* pose = Spawn("Pose");
    // Reaches the first request through "positionRuntimeKey"; the exposed name "pose" is never set
    // on the director.
    pose->transform()->SetPosition({1, 2, 3});
    data->SetGameObject("Pose", Handle<GameObject>(pose));
    PlayableDirector* director = Director(timeline, data);
    // Set before playing. The timeline is two seconds long, so from 2.0 on the first camera clip
    // is active for the second time in the same graph.
    director->extrapolationMode = DirectorWrapMode::Loop;

    director->Play();
    for (int frame = 0; frame < 14; ++frame) { // Three and a half seconds: the loop comes back.
        Frame();
    }
    // Set means the asynchronous request; the "Track" track kept its empty path and made none.
    EXPECT_THAT(cameras.calls, testing::ElementsAre("async 1 2 rigs/wide (1, 2, 3)",
                                                    "sync 2 0 rigs/close (0, 0, 0)"));
    // Lets the first requested rig start, which is when its data can be looked at.
    cameras.Start(1);
    // The rig's data carries the play's values, so a rig can read the same keys as the timeline
    // that asked for it.
    EXPECT_EQ(cameras.rigData[1]->GetString("rigPath").String(), "rigs/wide");
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(ControlTracksTest, AVirtualCameraTrackIsBoundToThePlaysBrain) {
    GameObject* stage = Spawn("Stage");
    auto* director = stage->AddComponent<PlayableDirector>();
    director->playOnAwake = false;
    auto timeline = MakeRef<TimelineAsset>();
    TrackAsset* shots = timeline->CreateTrack(&TypeOf<VirtualCameraTrack>(), nullptr, "Shots");
    director->SetPlayableAsset(timeline.Get());
    GameObject* eye = Spawn("Eye");
    auto* camera = eye->AddComponent<Camera>();
    auto* brain = eye->AddComponent<CameraBrain>();
    BindableObject* data = BindableObject::New();

    // Starts as null, so the address checked further down must have been written by the second
    // search.
    Camera* found = nullptr;
    // The track exists but nothing is bound to it yet, so there is no brain to lead to a camera.
    EXPECT_FALSE(CameraTimelineExtension::FindCameraInTimelineTrack(director, found));
    cameras.mainCamera = camera;
    // The data names no camera, so the manager's main camera is the fallback.
    EXPECT_EQ(CameraTimelineExtension::GetPlayableCamera(data), camera);
    // There is no such fallback for the brain, even though the main camera's object has one.
    EXPECT_EQ(CameraTimelineExtension::GetPlayableVcamBrain(data), nullptr);

    // The track is called "Shots", so this binding goes by the track's type and the key "Brain",
    // not by the track's name.
    data->SetGameObject("Brain", Handle<GameObject>(eye));
    PlayableManager::BindPlayable(director, data, nullptr);
    EXPECT_EQ(director->GetGenericBinding(shots), brain);
    EXPECT_TRUE(CameraTimelineExtension::FindCameraInTimelineTrack(director, found));
    // The camera is found beside the bound brain, on the same object.
    EXPECT_EQ(found, camera);

    // A brain that the asset binds is kept.
    GameObject* other = Spawn("Other");
    auto* authored = other->AddComponent<CameraBrain>();
    // Stands for a binding made in the asset. Binding again with the same data must fill only what
    // is empty.
    director->SetGenericBinding(shots, authored);
    PlayableManager::BindPlayable(director, data, nullptr);
    EXPECT_EQ(director->GetGenericBinding(shots), authored);
}

TEST_F(ControlTracksTest, ConstantEventsCarryTheirItemsOnAnOwnedDataObject) {
    // Holds one key in two lists, one key twice in a list and an item with an empty key, each
    // checked below.
    Ref<EventConstantAsset> asset = ObjectJson::Load<EventConstantAsset>(
        R"({"$type": "EventConstantAsset", "template": {"$type": "EventConstantBehaviour",
            "key": "score", "floatItems": [{"key": "v", "value": 1.5}, {"key": "", "value": 9}],
            "intItems": [{"key": "v", "value": 3}, {"key": "n", "value": 1},
                         {"key": "n", "value": 2}],
            "stringItems": [{"key": "who", "value": "hero"}],
            "boolItems": [{"key": "won", "value": true}]}})",
        "event.json");
    Ref<PlayableGraph> graph = PlayableGraph::Create();
    Playable playable = asset->CreatePlayable(*graph, nullptr);
    ASSERT_TRUE(playable.IsValid());
    // Raised by hand: the graph is never played, so this covers the contents of the event and not
    // its timing.
    static_cast<EventBaseBehaviour*>(playable.GetBehaviour())->PlayEvent();
    ASSERT_EQ(bus.Keys(), "score");
    BindableObject* args = bus.raised[0].args.Get();
    EXPECT_TRUE(bus.raised[0].owned);
    // The float and the int under one key are separate stores; a later item wins.
    EXPECT_EQ(args->GetFloat("v"), 1.5f);
    EXPECT_EQ(args->GetInt("v"), 3);
    // The items are written in order, so the 2 replaces the 1 stored under the same key.
    EXPECT_EQ(args->GetInt("n"), 2);
    EXPECT_EQ(args->GetString("who").String(), "hero");
    EXPECT_TRUE(args->GetBool("won"));
    // Two float items were given but only "v" is stored: the one with the empty key is left out.
    EXPECT_EQ(args->GetFloatKeys().size(), 1u);

    // Without a key the asset makes no playable at all, so callers must be ready for an invalid
    // one.
    asset->templateBehaviour->key.clear();
    EXPECT_FALSE(asset->CreatePlayable(*graph, nullptr).IsValid());
    graph->Destroy();
}

// Enabling a rule twice records it once, and disabling it empties the list but keeps the instance,
// hence "1 true 0". The last "true" is the context, which is still valid straight after its object
// is destroyed.
TEST_F(ControlTracksTest, EventRulesAreRecordedPerObjectWithAPooledContext) {
    EXPECT_EQ(Run(R"lua(
        local manager = EventHandleManager.current
        local rule = EventHandleRule()
        local go = GameObject("Guard")
        manager:EnableRule(go, rule)
        manager:EnableRule(go, rule)
        local instance = manager:GetInstance(go, false)
        local twice = instance.rules.Count
        manager:DisableRule(go, rule)
        local context = manager:GetInstanceContext(go)
        local kept = tostring(manager:GetInstance(go, false) ~= nil) .. " " .. instance.rules.Count
        GameObject.DestroyImmediate(go)
        return twice .. " " .. kept .. " " .. tostring(context.valid)
    )lua"),
              "1 true 0 true");
    // Instances of destroyed objects are cleared in the frame and not at the moment of
    // destruction, so the count may be read only after this step.
    Frame();
    EXPECT_EQ(Run("return EventHandleManager.current.instanceCount"), "0");
    EXPECT_THAT(errors, testing::IsEmpty());
}

} // namespace
} // namespace Vantor::TrackTests
