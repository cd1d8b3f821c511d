// Tracks that bring scene objects into a timeline: mounts on bind points, embedded objects that
// hold the director, and keyed objects switched or made through the scene object registry.

#include "TrackFixture.h"
#include "binding/data/BindableObjectManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Transform.h"
#include "timeline/core/EventPlayManager.h"
#include "timeline/core/PlayableManager.h"

namespace Vantor::TrackTests {
namespace {

// Fixture for timelines that reach scene objects in two ways: by key in the play's own
// BindableObject, or by name in the GameObjectManager registry. A test loads JSON, spawns objects,
// fills the data, builds a director and steps it by hand. The first frame after Play shows time 0
// and a plain Frame() then adds 0.25 s, so the fifth call shows 1.0. Many expectations depend on
// that count, so adding or dropping a Frame() shifts the ones after it.
class SceneObjectTracksTest : public TrackFixture {
protected:
    void TearDown() override {
        // Listeners registered by a test stay on the static bus and may capture locals of the
        // finished test body, so they go before the rest of the fixture is torn down.
        EventPlayManager::Clear();
        TrackFixture::TearDown();
    }
    // Returns the object's own address, not that of its slot in m_Objects, so the pointer stays
    // good when later spawns make the vector grow. Without a parent the object is left at the
    // root.
    GameObject* Spawn(const char* name, GameObject* parent = nullptr) {
        m_Objects.push_back(GameObject::Create(name));
        GameObject* go = m_Objects.back().Get();
        if (parent != nullptr) {
            go->transform()->SetParent(parent->transform(), false);
        }
        return go;
    }
    /// A director on "Stage" whose object carries `data`, as plays of the manager do.
    PlayableDirector* Director(TimelineAsset* timeline, BindableObject* data) {
        GameObject* stage = Spawn("Stage");
        auto* director = stage->AddComponent<PlayableDirector>();
        // Time must start only at the test's own Play(), or the frame counts would be off.
        director->playOnAwake = false;
        director->SetPlayableAsset(timeline);
        // The same data goes to the stage object and to the director's bindings. Tests put their
        // keys into it before calling this, and may still trigger events on it afterwards.
        BindableObjectManager::BindDataToGameObject(stage, data);
        PlayableManager::BindPlayable(director, data, nullptr);
        return director;
    }
    // Holds a reference to what Spawn made, and to templates a test adds itself, for as long as
    // the fixture lives.
    std::vector<Ref<GameObject>> m_Objects;
};

// Two mounts follow each other on one track. The sword finds its parent through the play's data
// and has a parent to return to; the shield finds its parent through the registry and has none.
TEST_F(SceneObjectTracksTest, MountsGoOnTheirPointsAndComeBack) {
    TimelineAsset* timeline = Load(R"({"$type": "TimelineAsset", "tracks": [
        {"$type": "MountPlayableTrack", "name": "Mounts", "clips": [
            {"$type": "TimelineClip", "start": 0, "duration": 1,
             "asset": {"$type": "MountPlayableAsset", "runtimeKey": "Sword",
                           "parentRuntimeKey": "Hero", "parentPointKey": "Hand",
                           "posOffset": [0, 1, 0], "scale": [2, 2, 2]}},
            {"$type": "TimelineClip", "start": 1, "duration": 1,
             "asset": {"$type": "MountPlayableAsset", "runtimeKey": "Shield",
                           "parentUseGlobal": true, "parentRuntimeKey": "Rack",
                           "parentPointKey": "NoSuchPoint", "angleOffset": [0, 90, 0]}}]}]})");
    BindableObject* data = BindableObject::New();
    GameObject* hero = Spawn("Hero");
    GameObject* hand = Spawn("Hand", Spawn("Arm", hero));
    GameObject* armory = Spawn("Armory");
    GameObject* sword = Spawn("Sword", armory);
    // Starts switched off, so the test can tell that mounting turns it on and that the end of the
    // clip restores the earlier state.
    sword->SetActive(false);
    GameObject* shield = Spawn("Shield");
    GameObject* rack = Spawn("Rack");
    // The rack is put in the registry and not in the data, because the shield's clip sets
    // parentUseGlobal and must find it there.
    GameObjectManager::Add("Rack", rack);
    data->SetGameObject("Hero", Handle<GameObject>(hero));
    data->SetGameObject("Sword", Handle<GameObject>(sword));
    data->SetGameObject("Shield", Handle<GameObject>(shield));
    PlayableDirector* director = Director(timeline, data);
    director->extrapolationMode = DirectorWrapMode::Hold;

    director->Play();
    Frame();
    Frame();
    // The point is found deep in the parent's subtree.
    EXPECT_EQ(sword->transform()->parent(), hand->transform());
    EXPECT_TRUE(sword->activeSelf());
    EXPECT_EQ(sword->transform()->localPosition(), Vector3(0, 1, 0));
    EXPECT_EQ(sword->transform()->localScale(), Vector3(2, 2, 2));
    Frame();
    Frame();
    Frame(); // 1.0: the sword's clip is over, the shield's has begun.
    EXPECT_EQ(sword->transform()->parent(), armory->transform());
    // Parent and active state are given back when the clip ends, while the local position set by
    // the mount is kept.
    EXPECT_FALSE(sword->activeSelf());
    EXPECT_EQ(sword->transform()->localPosition(), Vector3(0, 1, 0)); // The mount's pose.
    // No such point: mounted under the parent itself.
    EXPECT_EQ(shield->transform()->parent(), rack->transform());
    EXPECT_NEAR(shield->transform()->localEulerAngles().y, 90.0f, 1e-3f);

    // The shield had no parent of its own: it goes with the graph.
    director->Stop();
    // Destruction may be carried out at once or only queued, so either state is accepted.
    EXPECT_TRUE(shield->IsDestroyed() || Object::IsPendingDestroy(shield));
    // The sword went back under the armory at 1.0, so stopping the graph leaves it alone.
    EXPECT_FALSE(sword->IsDestroyed());
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(SceneObjectTracksTest, AnEmbeddedObjectHoldsTheDirectorUntilItsEventIsRaised) {
    // "show" names no waitEvent and is released by a triggered event; "dance" waits on its
    // object's active state; "made" needs a template nobody registered. The activation clip runs
    // to 5 s, past the last embed's end at 4.5 s, so the timeline does not finish with the embeds.
    TimelineAsset* timeline = Load(R"({"$type": "TimelineAsset", "tracks": [
        {"$type": "EmbedGameObjectTrack", "name": "Embeds", "clips": [
            {"$type": "TimelineClip", "displayName": "show", "start": 1, "duration": 1,
             "asset": {"$type": "EmbedGameObjectAsset", "playType": "Active",
                           "gameObjectRef": {"exposedName": "show"},
                           "playEventKey": "ShowStarted"}},
            {"$type": "TimelineClip", "displayName": "dance", "start": 2.5, "duration": 1,
             "asset": {"$type": "EmbedGameObjectAsset", "playType": "Active",
                           "waitEvent": "Active",
                           "gameObjectRef": {"exposedName": "dance"}}},
            {"$type": "TimelineClip", "displayName": "made", "start": 4, "duration": 0.5,
             "asset": {"$type": "EmbedGameObjectAsset", "playType": "Create",
                           "prefabPath": "Effects/Unloaded"}}]},
        {"$type": "ActivationTrack", "name": "LongTrack", "clips": [
            {"$type": "TimelineClip", "start": 0, "duration": 5,
             "asset": {"$type": "ActivationPlayableAsset"}}]}]})");
    BindableObject* data = BindableObject::New();
    GameObject* show = Spawn("Show");
    show->SetActive(false);
    GameObject* dance = Spawn("Dance");
    data->SetGameObject("show", Handle<GameObject>(show));
    data->SetGameObject("dance", Handle<GameObject>(dance));
    PlayableDirector* director = Director(timeline, data);

    director->Play();
    // Eight frames would reach 1.75 s if nothing held the director; the embed stops it at 1.0.
    for (int frame = 0; frame < 8; ++frame) {
        Frame();
    }
    // Waiting at the clip's start: the object plays, the bus heard of it.
    EXPECT_NEAR(director->time(), 1.0, 1e-9);
    EXPECT_TRUE(show->activeSelf());
    ASSERT_EQ(bus.Keys(), "ShowStarted");
    // The raise carries the embedded object under "0" and the play's data under "1", so a listener
    // can reach both.
    EXPECT_EQ(bus.raised[0].args->GetGameObject("0").TryGet(), show);
    EXPECT_EQ(bus.raised[0].args->GetData("1").Get(), data);

    // Ends the wait of a clip without a waitEvent. The trigger alone moves nothing; the next frame
    // acts on it.
    data->TriggerEvent("EndEmbedPlay");
    Frame(); // Jumps to the clip's end...
    EXPECT_NEAR(director->time(), 2.0, 1e-9);
    Frame(); // ...and the clip, now without weight, stops its object.
    EXPECT_FALSE(show->activeSelf());

    // "dance" waits while its object stays active.
    for (int frame = 0; frame < 6; ++frame) {
        // Time goes from 2.25 to 2.5 on the first of these frames, and the other five are spent
        // waiting.
        Frame();
    }
    EXPECT_NEAR(director->time(), 2.5, 1e-9);
    dance->SetActive(false);
    Frame();
    // The release jumps to the clip's end, 2.5 + 1, instead of adding a step to reach 2.75.
    EXPECT_NEAR(director->time(), 3.5, 1e-9);

    // A template that must load synchronously fails on each weighted frame and holds nothing.
    errors.clear();
    // These frames show 3.75, 4.0, 4.25 and 4.5. The clip covers 4.0 and 4.25, hence at least two
    // errors, and reaching 4.5 shows that a failed embed does not hold the director.
    for (int frame = 0; frame < 4; ++frame) {
        Frame();
    }
    EXPECT_GE(errors.size(), 2u);
    EXPECT_THAT(errors, testing::Each(testing::HasSubstr("not supported")));
    EXPECT_GT(director->time(), 4.25);
}

TEST_F(SceneObjectTracksTest, AWaitingEmbedShowsAndFiresNothingPastItsStartAndGoesOnFromItsEnd) {
    // An embed from 1.05 s to 2 s, event clips just past its start and its end, and an animation
    // that moves a walker one unit a second. Tenth-second frames never land on the start.
    struct Case {
        // Put into the clip's JSON as its waitEvent, and also used to label failures.
        const char* waitEvent;
        // Ends the wait in the way this waitEvent listens for. A plain function pointer is enough
        // because the lambdas capture nothing.
        void (*release)(BindableObject* data, GameObject* show);
    } cases[] = {
        {"TriggerEvent",
         [](BindableObject* data, GameObject*) { data->TriggerEvent("EndEmbedPlay"); }},
        {"Active", [](BindableObject*, GameObject* show) { show->SetActive(false); }},
    };
    // Collects what the listeners heard since it was last read. Both listeners hold it by
    // reference.
    std::string heard;
    EventPlayManager::Listener note = [&heard](BindableObject*) { heard += "past "; };
    EventPlayManager::Listener noteAfter = [&heard](BindableObject*) { heard += "after "; };
    EventPlayManager::Register("past", note);
    EventPlayManager::Register("after", noteAfter);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.waitEvent);
        // The walk curve goes from 0 to 4 over 4 s with slope 1 at both keys, so the walker's x
        // equals the time the animation was evaluated at. A director that reported 1.05 but had
        // evaluated 1.10 would be caught by x.
        std::string json = R"({"$type": "TimelineAsset", "tracks": [
            {"$type": "EmbedGameObjectTrack", "name": "Embeds", "clips": [
                {"$type": "TimelineClip", "displayName": "show", "start": 1.05, "duration": 0.95,
                 "asset": {"$type": "EmbedGameObjectAsset", "playType": "Active",
                               "waitEvent": "WAIT", "gameObjectRef": {"exposedName": "show"}}}]},
            {"$type": "EventPlayableTrack", "name": "Events", "clips": [
                {"$type": "TimelineClip", "start": 1.1, "duration": 0.1, "asset":
                  {"$type": "EventPlayAsset", "template":
                    {"$type": "EventPlayableBehaviour", "key": "past"}}},
                {"$type": "TimelineClip", "start": 2.05, "duration": 0.1, "asset":
                  {"$type": "EventPlayAsset", "template":
                    {"$type": "EventPlayableBehaviour", "key": "after"}}}]},
            {"$type": "AnimationTrack", "name": "Walk", "clips": [
                {"$type": "TimelineClip", "start": 0, "duration": 4, "asset":
                  {"$type": "AnimationPlayableAsset", "clip": {"$type": "AnimationClip",
                    "name": "Walk", "curves": [{"path": "", "component": "Transform",
                      "property": "localPosition.x", "curve": {"keys": [
                        {"time": 0, "value": 0, "outTangent": 1},
                        {"time": 4, "value": 4, "inTangent": 1}]}}]}}}]}]})";
        // Replaces the four letters of the placeholder. The search is case-sensitive, so the
        // "waitEvent" key before it does not match.
        json.replace(json.find("WAIT"), 4, each.waitEvent);
        TimelineAsset* timeline = Load(json);
        BindableObject* data = BindableObject::New();
        GameObject* show = Spawn("Show");
        show->SetActive(false);
        data->SetGameObject("show", Handle<GameObject>(show));
        GameObject* walker = Spawn("Walker");
        PlayableDirector* director = Director(timeline, data);
        // Output tracks are counted from 0 in JSON order: embeds, events, then the walk at 2.
        director->SetGenericBinding(timeline->GetOutputTrack(2), walker->AddComponent<Animator>());
        // Reading also empties the log, so each comparison covers only the events since the
        // previous one.
        auto shown = [&] {
            return Format("{:.2f} {:.3f} {}", director->time(),
                          walker->transform()->localPosition().x, std::exchange(heard, ""));
        };

        director->Play();
        // The twelfth frame would show 1.10, past both the embed's start and the "past" clip's
        // start. It must be pulled back to 1.05 before anything of 1.10 is shown.
        for (int frame = 0; frame < 20; ++frame) {
            Frame(0.1);
        }
        // Waiting at the start from the frame the object began in: nothing later was shown.
        EXPECT_EQ(shown(), "1.05 1.050 ");
        EXPECT_TRUE(show->activeSelf());
        each.release(data, show);
        Frame(0.1); // Done: the frame shows the clip's end, the event jumped over never fires.
        EXPECT_EQ(shown(), "2.00 2.000 ");
        Frame(0.1);
        // The "after" clip began at 2.05, yet its listener has not run by the end of this frame;
        // it is heard in the next one, at 2.20.
        EXPECT_EQ(shown(), "2.10 2.100 ");
        EXPECT_FALSE(show->activeSelf());
        Frame(0.1);
        EXPECT_EQ(shown(), "2.20 2.200 after ");
        // Ends this play before the next case builds its own stage, data and walker.
        director->Stop();
    }
    EXPECT_THAT(errors, testing::IsEmpty());
}

// Covers clips that switch registered objects and clips that create objects and register them
// under their key, including a creation that fails first and succeeds later.
TEST_F(SceneObjectTracksTest, KeyedObjectsAreSwitchedAndMadeThroughTheRegistry) {
    TimelineAsset* timeline = Load(R"({"$type": "TimelineAsset", "tracks": [
        {"$type": "GameObjectPlayableTrack", "name": "Objects", "clips": [
            {"$type": "TimelineClip", "start": 0, "duration": 1,
             "asset": {"$type": "GameObjectActiveAsset", "key": "Lamp", "mutexKey": "Dark",
                           "postAction": "Revert"}},
            {"$type": "TimelineClip", "start": 0.5, "duration": 1,
             "asset": {"$type": "GameObjectCreateAsset", "key": "Made",
                           "parentRuntimeKey": "Hero", "parentPointKey": "Arm/Hand",
                           "posOffset": [0, 0, 1]}},
            {"$type": "TimelineClip", "start": 0.5, "duration": 2,
             "asset": {"$type": "GameObjectCreateAsset", "key": "Chair",
                           "path": "Props/Chair", "parentRuntimeKey": "Nowhere"}}]}]})");
    BindableObject* data = BindableObject::New();
    GameObject* lamp = Spawn("Lamp");
    // Lamp off and Dark on is the reverse of what the clip sets, so both the switch and the revert
    // can be seen.
    lamp->SetActive(false);
    GameObject* dark = Spawn("Dark");
    GameObjectManager::Add("Lamp", lamp);
    GameObjectManager::Add("Dark", dark);
    GameObject* hero = Spawn("Hero");
    GameObject* hand = Spawn("Hand", Spawn("Arm", hero));
    // Hero is known only to the play's data, so the created object's parent is looked up there.
    // "Nowhere" is in neither place.
    data->SetGameObject("Hero", Handle<GameObject>(hero));
    PlayableDirector* director = Director(timeline, data);

    director->Play();
    Frame();
    EXPECT_TRUE(lamp->activeSelf());
    EXPECT_FALSE(dark->activeSelf());
    Frame();
    Frame(); // 0.5: both creation clips have weight; the chair's template was never loaded.
    GameObject* made = GameObjectManager::Get("Made");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform()->parent(), hand->transform());
    EXPECT_EQ(made->transform()->localPosition(), Vector3(0, 0, 1));
    // A failed creation leaves nothing registered under its key.
    EXPECT_EQ(GameObjectManager::Get("Chair"), nullptr);
    EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("not supported")));

    // Once the template is at hand, the next weighted frame makes the chair, at the root.
    m_Objects.push_back(GameObject::Create("ChairTemplate"));
    GameObjectManager::SetPrefab("Props/Chair", m_Objects.back().Get());
    // At 0.75 the chair's clip still has weight, so creation is tried again; the earlier failure
    // was not final.
    Frame();
    GameObject* chair = GameObjectManager::Get("Chair");
    ASSERT_NE(chair, nullptr);
    Frame();
    Frame(); // 1.25: the activation clip has been passed by playback: both switch back.
    EXPECT_FALSE(lamp->activeSelf());
    EXPECT_TRUE(dark->activeSelf());
    EXPECT_EQ(GameObjectManager::Get("Made"), made); // Made objects live with the graph.

    director->Stop();
    // Stopping also takes the keys out of the registry, so a lookup finds nothing instead of a
    // destroyed object.
    EXPECT_EQ(GameObjectManager::Get("Made"), nullptr);
    EXPECT_EQ(GameObjectManager::Get("Chair"), nullptr);
}

// Revert belongs to playback passing the clip's end. Pausing in the middle of the clip must not
// count as that.
TEST_F(SceneObjectTracksTest, APausedTimelineDoesNotRevert) {
    TimelineAsset* timeline = Load(R"({"$type": "TimelineAsset", "tracks": [
        {"$type": "GameObjectPlayableTrack", "name": "Objects", "clips": [
            {"$type": "TimelineClip", "start": 0, "duration": 1,
             "asset": {"$type": "GameObjectActiveAsset", "key": "Lamp", "active": false,
                           "postAction": "Revert"}}]}]})");
    GameObject* lamp = Spawn("Lamp");
    GameObjectManager::Add("Lamp", lamp);
    // The data is left empty, since the lamp is found through the registry alone.
    PlayableDirector* director = Director(timeline, BindableObject::New());
    director->Play();
    Frame();
    Frame();
    director->Pause();
    // Paused at 0.25, inside the clip, so the lamp has to stay off.
    Frame();
    EXPECT_FALSE(lamp->activeSelf());
    director->Resume();
    // Four frames from 0.25 end at 1.25, past the clip's end at 1.0, where the lamp gets its
    // earlier state back.
    for (int frame = 0; frame < 4; ++frame) {
        Frame();
    }
    EXPECT_TRUE(lamp->activeSelf());
}

} // namespace
} // namespace Vantor::TrackTests
