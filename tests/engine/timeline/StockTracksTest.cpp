// The stock tracks, each driven through a director by stepping frames of 0.25 s.

#include "TimelineFixtures.h"
#include "engine/animation/Animator.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/StoredEvent.h"
#include "engine/scene/Transform.h"
#include "engine/timeline/ActivationTrack.h"
#include "engine/timeline/AnimationTrack.h"
#include "engine/timeline/ControlTrack.h"
#include "engine/timeline/SignalTrack.h"
#include "engine/timeline/VirtualCameraTrack.h"

namespace Vantor::TimelineTest {
namespace {

/// Counts the calls that a stored event makes, and has a float for curves to drive.
class Counter : public Behaviour {
public:
    // The names given here are how data finds the members: the animation curve below drives
    // "glow", and the stored call runs "Bump".
    static void Describe(TypeBuilder<Counter>& type) {
        type.Base<Behaviour>()
            .Field("glow", &Counter::glow, Stored | Script)
            .Field("level", &Counter::level, Stored | Script)
            .Method("Bump", &Counter::Bump, Script);
    }
    float glow = 0.0f;
    int level = 0;
    // This field isn't described, as only the tests read it.
    int bumps = 0;
    void Bump() { ++bumps; }
};

class StockTracks : public TimelineFixture {
protected:
    // Counter is registered after the fixture's own setup and before a test makes one. Every test
    // starts with an empty timeline.
    void SetUp() override {
        TimelineFixture::SetUp();
        Registry::Instance().Register<Counter>();
        Registry::Instance().Finish();
        m_Timeline = MakeRef<TimelineAsset>();
    }

    template <class T>
    T* AddTrack(const std::string& trackName, TrackAsset* parent = nullptr) {
        // The cast holds because the track is created from T's own type. A null parent puts the
        // track at the root of the timeline.
        return static_cast<T*>(m_Timeline->CreateTrack(&TypeOf<T>(), parent, trackName));
    }

    // Makes a director for the timeline without bindings, so each test binds what it needs. The
    // default, Hold, keeps a director at its end instead of stopping it, which leaves Stop to the
    // test.
    PlayableDirector* Director(DirectorWrapMode wrap = DirectorWrapMode::Hold) {
        PlayableDirector* director = MakeDirector(m_Timeline, {});
        director->extrapolationMode = wrap;
        return director;
    }

    Ref<TimelineAsset> m_Timeline;
    // Only the signal test sets this. Its handler is written before the director exists and reads
    // the director through this member when a signal arrives.
    PlayableDirector* m_Director = nullptr;
};

// Activation

struct ActivationCase {
    ActivationTrack::PostPlaybackState post;
    bool activeBefore;
    bool activeAfter;
};

class ActivationTracks : public StockTracks, public testing::WithParamInterface<ActivationCase> {};

// The clips cover 0.25 to 0.5 and 0.75 to 1.25, and the five frames show 0 to 1.0. The object is
// off at 0.5, so a clip's end doesn't belong to it.
TEST_P(ActivationTracks, TheObjectIsActiveInsideClipsAndLeftAsToldAtTheEnd) {
    const ActivationCase& row = GetParam();
    auto* track = AddTrack<ActivationTrack>("show");
    track->postPlaybackState = row.post;
    auto asset = MakeRef<ActivationPlayableAsset>();
    track->CreateClip(asset.Get(), 0.25, 0.25);
    track->CreateClip(asset.Get(), 0.75, 0.5);
    GameObject* target = Target("Lamp");
    // This is the state that Revert has to bring back, so it must be set before the director
    // plays.
    target->SetActive(row.activeBefore);
    PlayableDirector* director = Director();
    director->SetGenericBinding(track, target);

    director->Play();
    std::vector<bool> seen;
    for (int frame = 0; frame < 5; ++frame) {
        Frame();
        seen.push_back(target->activeSelf());
    }
    EXPECT_THAT(seen, testing::ElementsAre(false, true, false, true, true));
    // The director is stopped at 1.0, inside the second clip, while the object is active. What it
    // is afterwards therefore comes from the track's setting alone.
    director->Stop();
    EXPECT_EQ(target->activeSelf(), row.activeAfter);
}

// Active and Inactive each end opposite to the state before, and Revert is tried from both.
// LeaveAsIs ends active although the object began inactive, because the stop comes inside a clip.
INSTANTIATE_TEST_SUITE_P(
    Timeline, ActivationTracks,
    testing::Values(ActivationCase{ActivationTrack::PostPlaybackState::Active, false, true},
                    ActivationCase{ActivationTrack::PostPlaybackState::Inactive, true, false},
                    ActivationCase{ActivationTrack::PostPlaybackState::Revert, true, true},
                    ActivationCase{ActivationTrack::PostPlaybackState::Revert, false, false},
                    ActivationCase{ActivationTrack::PostPlaybackState::LeaveAsIs, false, true}));

TEST_F(StockTracks, ChildTracksAreOutputsAndFallBackOnTheirParentsBinding) {
    auto* group = AddTrack<GroupTrack>("group");
    auto* parent = AddTrack<ActivationTrack>("parent", group);
    auto* child = AddTrack<ActivationTrack>("child", parent);
    auto asset = MakeRef<ActivationPlayableAsset>();
    child->CreateClip(asset.Get(), 0.25, 0.5);
    // A group only arranges tracks and is no output itself. The parent is one even though it has
    // no clips.
    EXPECT_THAT(m_Timeline->GetOutputTracks(), testing::ElementsAre(parent, child));
    EXPECT_EQ(child->parentTrack(), parent);
    // The only clip belongs to the innermost track and ends at 0.25 + 0.5, so nested tracks count
    // towards the duration.
    EXPECT_DOUBLE_EQ(m_Timeline->duration(), 0.75);

    GameObject* lamp = Target("Lamp");
    PlayableDirector* director = Director();
    // Only the parent is bound. The child's output must still get the lamp, and its clip must
    // switch the lamp on at 0.25, in the second frame.
    director->SetGenericBinding(parent, lamp);
    director->Play();
    Frame();
    Frame();
    PlayableOutput output = director->playableGraph()->FindOutput(child);
    ASSERT_TRUE(output.IsValid());
    EXPECT_EQ(output.GetTarget(), lamp);
    EXPECT_EQ(director->playableGraph()->FindOutput("child"), output);
    EXPECT_TRUE(lamp->activeSelf());
}

// Control

TEST_F(StockTracks, AControlClipActivatesAndDrivesAChildDirector) {
    Ref<TimelineAsset> childTimeline =
        LoadTimeline(Timeline({Track("LogTrack", "mix", {LogClip("C", 0, 2)})}));
    Ref<GameObject> child = GameObject::Create("Child");
    auto* childDirector = child->AddComponent<PlayableDirector>();
    childDirector->extrapolationMode = DirectorWrapMode::Hold;
    childDirector->SetPlayableAsset(childTimeline.Get()); // Plays on awake, until controlled.
    childDirector->SetGenericBinding(childTimeline->GetOutputTrack(0), child.Get());
    // The child is switched off before the first frame, and its director has no graph until the
    // clip takes it over.
    child->SetActive(false);

    auto* track = AddTrack<ControlTrack>("control");
    auto control = MakeRef<ControlPlayableAsset>();
    // The asset holds only a name. The director playing the clip supplies the object under that
    // name, so one asset can serve different scenes.
    control->sourceGameObject.exposedName = "child";
    track->CreateClip(control.Get(), 0.5, 1.0);
    PlayableDirector* director = Director();
    director->SetReferenceValue("child", child.Get());

    director->Play();
    // These frames show 0 and 0.25, both before the clip, so the child must still be untouched.
    Frame();
    Frame();
    EXPECT_FALSE(child->activeSelf());
    EXPECT_EQ(childDirector->playableGraph(), nullptr);
    g_Log.clear();
    Frame(); // The clip starts at 0.5.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_TRUE(childDirector->IsControlled());
    EXPECT_EQ(childDirector->state(), PlayState::Playing);
    EXPECT_THAT(g_Log, testing::Contains("C.play t=0.00 d=0.00"));
    // At 1.0 the outer director is 0.5 into the clip. A child that also ran on its own clock would
    // be ahead of that.
    Frame();
    Frame();
    // The child's time is the clip's local time: the frame does not move it on as well.
    EXPECT_DOUBLE_EQ(childDirector->time(), 0.5);
    EXPECT_THAT(g_Log, testing::Contains("C.process t=0.50 on=Child"));

    // Pausing the outer director pauses the child with it. After resuming, one frame adds one
    // step, from 0.5 to 0.75.
    director->Pause();
    EXPECT_EQ(childDirector->state(), PlayState::Paused);
    director->Resume();
    Frame();
    EXPECT_DOUBLE_EQ(childDirector->time(), 0.75);
    // Stopping gives the child back: its graph is gone, it is no longer controlled, and it is
    // inactive as it was before.
    director->Stop();
    EXPECT_EQ(childDirector->playableGraph(), nullptr);
    EXPECT_FALSE(childDirector->IsControlled());
    EXPECT_FALSE(child->activeSelf()); // Reverted.
    EXPECT_THAT(m_Errors, testing::IsEmpty());
}

/// A clip that drives a director through a plain playable whose one input, the director-control
/// playable, has weight 0 and gets its time by propagation.
class NestedClip : public PlayableAsset {
public:
    static void Describe(TypeBuilder<NestedClip>& type) {
        type.Base<PlayableAsset>().Field("directorRef", &NestedClip::directorRef, Stored);
    }
    ExposedReference directorRef;

    Playable CreatePlayable(PlayableGraph& graph, GameObject*) override {
        auto* child = directorRef.Resolve<PlayableDirector>(graph.GetResolver());
        // When the name leads to no director, the clip gets an empty playable.
        if (child == nullptr) {
            return Playable();
        }
        Playable plain = Playable::Create(graph, 1);
        // The director is meant to run only through the control playable, so it must not start on
        // its own when it wakes.
        child->playOnAwake = false;
        // Weight 0 is the point of the test: a nested director has to advance by the time passed
        // to it, whatever its input weighs.
        plain.ConnectInput(0, DirectorControlPlayable::Create(graph, child), 0, 0.0f);
        plain.SetPropagateSetTime(true);
        return plain;
    }
};

TEST_F(StockTracks, ADirectorControlPlayableDrivesItsDirectorAtWeightZero) {
    Registry::Instance().Register<NestedClip>();
    Registry::Instance().Finish();
    Ref<TimelineAsset> childTimeline =
        LoadTimeline(Timeline({Track("LogTrack", "mix", {LogClip("C", 0, 0.5)})}));
    Ref<GameObject> child = GameObject::Create("Child");
    auto* childDirector = child->AddComponent<PlayableDirector>();
    childDirector->playOnAwake = false;
    childDirector->SetPlayableAsset(childTimeline.Get());

    auto* track = AddTrack<LogTrack>("mix");
    auto nested = MakeRef<NestedClip>();
    nested->directorRef.exposedName = "child";
    // The clip covers 0.25 to 1.25, longer than the child's 0.5 s, so the child reaches its end
    // while the clip is still active. The four frames show 0 to 0.75.
    track->CreateClip(nested.Get(), 0.25, 1.0);
    PlayableDirector* director = Director();
    // The reference here is the director component itself; the control test above hands over the
    // game object.
    director->SetReferenceValue("child", childDirector);
    director->Play();
    for (int frame = 0; frame < 4; ++frame) {
        Frame();
    }
    // The child ran from 0 to 0.5 and, with no wrap of its own (none), stopped at its end.
    EXPECT_THAT(g_Log, testing::IsSupersetOf(
                           {"C.play t=0.00 d=0.00", "C.pause t=0.50 d=0.25", "C.destroy"}));
    EXPECT_EQ(childDirector->playableGraph(), nullptr);
}

// Signals

TEST_F(StockTracks, SignalsReachTheirReceivers) {
    auto open = MakeRef<SignalAsset>();
    open->name = "open";
    auto* track = AddTrack<SignalTrack>("signals");
    // Puts a marker on the given track or, when that is null, on the timeline itself. All of them
    // send the same signal, so the time in the log tells them apart.
    auto emit = [&](TrackAsset* on, double time, bool retroactive, bool once) {
        auto* emitter = static_cast<SignalEmitter*>(
            on ? on->CreateMarker(&TypeOf<SignalEmitter>(), time)
               : m_Timeline->CreateMarker(&TypeOf<SignalEmitter>(), time));
        emitter->asset = open;
        emitter->retroactive = retroactive;
        emitter->emitOnce = once;
    };
    emit(track, 0.25, true, false);   // Behind the start: sent because it is retroactive.
    emit(track, 0.5, false, false);   // Passed each loop.
    emit(track, 0.75, false, true);   // Passed once only.
    emit(nullptr, 1.0, false, false); // The timeline's own, to the director's object.

    GameObject* door = Target("Door");
    auto* counter = door->AddComponent<Counter>();
    auto* receiver = door->AddComponent<SignalReceiver>();
    StoredEvent bump;
    // The stored call finds the method by the name that Counter's description gives it.
    bump.calls.push_back(StoredCall{counter, "Bump"});
    receiver->AddReaction(open.Get(), bump);
    std::vector<std::string> heard;
    // The handler reads the director's time on delivery, not the marker's, which is how a signal
    // sent late can be recognised.
    receiver->received.Add([&](SignalAsset* signal) {
        heard.push_back(Format("{} at {}", signal->name, Seconds(m_Director->time())));
    });

    m_Director = Director(DirectorWrapMode::Loop);
    // There are no clips to give the timeline a length, so it is fixed at 1.25, a step beyond the
    // last marker. That is where it loops.
    m_Timeline->SetDurationMode(TimelineDurationMode::FixedLength);
    m_Timeline->SetFixedDuration(1.25);
    m_Director->SetInitialTime(0.5);
    m_Director->SetGenericBinding(track, door); // The object: its receiver is found on it.
    auto* ownReceiver = m_DirectorObject->AddComponent<SignalReceiver>();
    int own = 0;
    ownReceiver->received.Add([&](SignalAsset*) { ++own; });

    m_Director->Play();
    for (int frame = 0; frame < 7; ++frame) { // 0.5 .. 1.0, loop, 0 .. 0.5
        Frame();
    }
    // The first two entries, both at 0.50, come from the retroactive marker behind the start and
    // the marker at 0.5. After the loop the marker at 0.25 is passed in the usual way, and the one
    // at 0.75 isn't heard again.
    EXPECT_THAT(heard, testing::ElementsAre("open at 0.50", "open at 0.50", "open at 0.75",
                                            "open at 0.25", "open at 0.50"));
    // Each signal reaches the receiver both ways, so there is one bump for each entry heard. The
    // director's own object hears only the timeline's marker at 1.0.
    EXPECT_EQ(counter->bumps, 5);
    EXPECT_EQ(own, 1);
}

TEST_F(StockTracks, AReceiverMayDestroyTheOthersDuringADelivery) {
    auto open = MakeRef<SignalAsset>();
    auto* track = AddTrack<SignalTrack>("signals");
    // A marker at time 0 is sent as soon as the director plays its first frame.
    static_cast<SignalEmitter*>(track->CreateMarker(&TypeOf<SignalEmitter>(), 0.0))->asset = open;
    Ref<GameObject> door = GameObject::Create("Door");
    auto* first = door->AddComponent<SignalReceiver>();
    auto* second = door->AddComponent<SignalReceiver>();
    int secondHeard = 0;
    // The door goes with both of its receivers while the signal is being delivered, so the
    // delivery must not go on to a receiver that no longer lives.
    first->received.Add([&](SignalAsset*) { Object::DestroyImmediate(door.Get()); });
    second->received.Add([&](SignalAsset*) { ++secondHeard; });
    PlayableDirector* director = Director();
    director->SetGenericBinding(track, door.Get());
    director->Play();
    Frame();
    // A second frame runs the director with its bound object destroyed, which must not report an
    // error either.
    Frame();
    // The reference held by the test keeps the object's memory, so it can still be asked whether
    // it was destroyed.
    EXPECT_TRUE(door->IsDestroyed());
    EXPECT_EQ(secondHeard, 0);
    EXPECT_THAT(m_Errors, testing::IsEmpty());
}

// Animation

TEST_F(StockTracks, AnAnimationTrackMixesCurvesIntoProperties) {
    auto* track = AddTrack<AnimationTrack>("walk");
    auto rise = MakeRef<AnimationClip>();
    // An empty path means the animated object itself, and "Arm" the child of that name. The
    // component and the property are then found by name; x goes from 0 to 8 over a second.
    rise->curves.push_back(
        {"", "Transform", "localPosition.x", AnimationCurve::Linear(0, 0, 1, 8)});
    rise->curves.push_back({"Arm", "Counter", "glow", AnimationCurve::Constant(0, 1, 4)});
    auto fall = MakeRef<AnimationClip>();
    fall->curves.push_back(
        {"", "Transform", "localPosition.x", AnimationCurve::Constant(0, 1, 100)});
    auto first = MakeRef<AnimationPlayableAsset>();
    first->clip = rise;
    auto second = MakeRef<AnimationPlayableAsset>();
    second->clip = fall;
    // The first clip runs from 0 to 1 and eases in over its first half. The second begins at 0.75
    // without an ease, so the two overlap for a quarter of a second at full weight.
    TimelineClip* a = track->CreateClip(first.Get(), 0, 1);
    a->SetEaseInDuration(0.5);
    track->CreateClip(second.Get(), 0.75, 0.5);

    GameObject* hero = Target("Hero");
    hero->AddComponent<Animator>();
    // The 2 is the value from before the timeline. It fills in for whatever weight the clips
    // leave, and it must come back on Stop.
    hero->transform()->SetLocalPosition(Vector3(2, 0, 0));
    Ref<GameObject> arm = GameObject::Create("Arm");
    arm->transform()->SetParent(hero->transform(), false);
    auto* counter = arm->AddComponent<Counter>();
    PlayableDirector* director = Director();
    director->SetGenericBinding(track, hero);

    director->Play();
    std::vector<std::string> xs, glows;
    for (int frame = 0; frame < 5; ++frame) {
        Frame();
        xs.push_back(Format("{}", hero->transform()->localPosition().x));
        glows.push_back(Format("{}", counter->glow));
    }
    // At 0.25 the ease gives weight 0.5: half of 2 (the value before) and half of 2 (the curve).
    // At 0.75 both clips weigh 1, unnormalised; at 1.0 only the second.
    EXPECT_THAT(xs, testing::ElementsAre("2", "2", "4", "106", "100"));
    // Only the first clip has a curve for glow. At 0.25 it has half its weight, so 4 counts as 2;
    // at 1.0 that clip is over and the value from before, 0, returns.
    EXPECT_THAT(glows, testing::ElementsAre("0", "2", "4", "4", "0"));
    // Stopping must restore both properties, the one on the bound object and the one on its child.
    director->Stop();
    EXPECT_EQ(hero->transform()->localPosition().x, 2.0f);
    EXPECT_EQ(counter->glow, 0.0f);
}

// Virtual cameras

TEST_F(StockTracks, ShotsDriveTheBoundBrainAndBlendWhereTheyOverlap) {
    auto* track = AddTrack<VirtualCameraTrack>("shots");
    auto wide = MakeRef<VirtualCameraShot>();
    wide->virtualCamera.exposedName = "wide";
    auto close = MakeRef<VirtualCameraShot>();
    close->virtualCamera.exposedName = "close";
    track->CreateClip(wide.Get(), 0, 1);
    // Overlapping the wide shot by half a second: the two blend there.
    TimelineClip* second = track->CreateClip(close.Get(), 0.5, 1);
    // The ease-in of the second shot and the ease-out of the first both span the overlap from 0.5
    // to 1, so one fades as the other comes up.
    second->SetEaseInDuration(0.5);
    track->clips()[0]->SetEaseOutDuration(0.5);

    GameObject* main = Target("Main");
    main->AddComponent<Camera>();
    auto* brain = main->AddComponent<CameraBrain>();
    // With a cut as the default, the brain returns to its own camera within one frame when the
    // timeline ends, and no blend of its own mixes into the positions.
    brain->defaultBlend = CameraBlendDefinition(CameraBlendStyle::Cut, 0.0f);
    // Each camera stands at its own x, so the position of the main camera tells which one is live:
    // -4 for the brain's own choice, 0 for wide, 8 for close.
    auto lens = [&](const char* name, float x, int priority) {
        auto* camera = Target(name)->AddComponent<VirtualCamera>();
        camera->transform()->SetPosition({x, 0, 0});
        camera->priority = priority;
        return camera;
    };
    // This camera has the highest priority and would win without the timeline, so the early frames
    // at 0 show that the shots override priority.
    lens("own", -4, 50);
    VirtualCamera* wideLens = lens("Wide", 0, 1);
    VirtualCamera* closeLens = lens("Close", 8, 1);
    int started = 0;
    // The event is static and its handler captures a local counter, which is why it is cleared at
    // the end of the test.
    VirtualCameraShot::shotStarted.Add([&](VirtualCameraBase*) { ++started; });
    PlayableDirector* director = Director(DirectorWrapMode::None);
    director->SetGenericBinding(track, main);
    // One reference gives the game object and the other the camera component; a shot must find its
    // camera from either.
    director->SetReferenceValue("wide", wideLens->gameObject());
    director->SetReferenceValue("close", closeLens);

    director->Play();
    std::vector<std::string> seen;
    for (int frame = 0; frame < 8; ++frame) {
        Frame();
        seen.push_back(Format("{:.1f} {}", main->transform()->position().x,
                              brain->IsBlending() ? "blending" : "-"));
    }
    // Frames of 0.25 s from time 0: the close shot eases in from 0.5 to 1, then holds; the graph
    // ends at 1.5 and the brain cuts back to its own choice by priority.
    EXPECT_THAT(seen, testing::ElementsAre("0.0 -", "0.0 -", "0.0 -", "4.0 blending", "8.0 -",
                                           "8.0 -", "-4.0 -", "-4.0 -"));
    EXPECT_EQ(started, 2);
    VirtualCameraShot::shotStarted.Clear();
}

// Stored content

TEST_F(StockTracks, EveryStockKindLoadsFromJsonAndWritesBackTheSame) {
    auto open = MakeRef<SignalAsset>();
    open->name = "open";
    open->MarkAsLoadedAsset();
    // The text refers to the signal by path, and this lambda turns the path into the object on
    // loading. The path finder below goes the other way when the timeline is written.
    ObjectJson::SetAssetResolver([&](std::string_view path, const TypeInfo&) -> Ref<Object> {
        return path == "signals/open.json" ? Ref<Object>(open) : nullptr;
    });
    ObjectJson::SetAssetPathFinder([&](const Object& object) {
        return &object == open.Get() ? std::string("signals/open.json") : std::string();
    });
    const char* text = R"({"$type": "TimelineAsset", "durationMode": "FixedLength",
        "fixedDuration": 3, "markers": [{"$type": "SignalEmitter", "time": 2.5,
            "asset": {"$asset": "signals/open.json"}}],
        "tracks": [
        {"$type": "GroupTrack", "name": "stage", "children": [
            {"$type": "ActivationTrack", "name": "lamp", "postPlaybackState": "Revert",
             "clips": [{"$type": "TimelineClip", "start": 1, "duration": 0.5,
                        "easeInDuration": 0.25, "asset": {"$type": "ActivationPlayableAsset"}}]},
            {"$type": "ControlTrack", "name": "control", "muted": true, "clips": [
                {"$type": "TimelineClip", "displayName": "child", "duration": 2,
                 "asset": {"$type": "ControlPlayableAsset",
                     "sourceGameObject": {"exposedName": "child"}, "postPlayback": "Inactive",
                     "searchHierarchy": true}}]}]},
        {"$type": "SignalTrack", "name": "signals", "markers": [
            {"$type": "SignalEmitter", "time": 0.5, "asset": {"$asset": "signals/open.json"},
             "retroactive": true, "emitOnce": true}]},
        {"$type": "AnimationTrack", "name": "walk", "clips": [
            {"$type": "TimelineClip", "duration": 1, "timeScale": 2, "clipIn": 0.5,
             "mixOutCurve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]},
             "asset": {"$type": "AnimationPlayableAsset", "clip": {"$type": "AnimationClip",
                 "curves": [{"component": "Transform", "property": "localPosition.y",
                             "curve": {"keys": [{"time": 0, "value": 0},
                                                {"time": 1, "value": 2}]}}]}}}]},
        {"$type": "VirtualCameraTrack", "name": "shots", "clips": [
            {"$type": "TimelineClip", "duration": 1, "asset": {"$type": "VirtualCameraShot",
                "virtualCamera": {"exposedName": "cam"}}}]}]})";
    Ref<TimelineAsset> timeline = LoadTimeline(text);

    // The outputs come in the order of the text, with the group replaced by its children: lamp,
    // control, signals, walk, shots. The indices below depend on that order.
    std::vector<TrackAsset*> outputs = timeline->GetOutputTracks();
    ASSERT_EQ(outputs.size(), 5u);
    // The fixed length decides, although the last clip ends at 2.
    EXPECT_DOUBLE_EQ(timeline->duration(), 3.0);
    auto* lamp = dynamic_cast<ActivationTrack*>(outputs[0]);
    ASSERT_TRUE(lamp);
    EXPECT_EQ(lamp->postPlaybackState, ActivationTrack::PostPlaybackState::Revert);
    EXPECT_EQ(lamp->parentTrack()->name, "stage");
    EXPECT_EQ(lamp->clips()[0]->GetParentTrack(), lamp);
    // No other clip overlaps this one, so its mix-in is simply its ease-in.
    EXPECT_DOUBLE_EQ(lamp->clips()[0]->mixInDuration(), 0.25);
    // A muted track is still listed as an output.
    EXPECT_TRUE(outputs[1]->muted());
    auto* control = dynamic_cast<ControlPlayableAsset*>(outputs[1]->clips()[0]->asset.Get());
    ASSERT_TRUE(control);
    EXPECT_EQ(control->sourceGameObject.exposedName, "child");
    EXPECT_TRUE(control->searchHierarchy);
    auto* emitter = dynamic_cast<SignalEmitter*>(outputs[2]->markers()[0].Get());
    ASSERT_TRUE(emitter);
    EXPECT_EQ(emitter->asset, open);
    EXPECT_EQ(emitter->notificationFlags(),
              static_cast<NotificationFlags>(static_cast<int>(NotificationFlags::Retroactive) |
                                             static_cast<int>(NotificationFlags::TriggerOnce)));
    TimelineClip* walk = outputs[3]->clips()[0].Get();
    // The local duration is where the clip's content ends: it starts at 0.5 and runs 1 s at twice
    // the speed, so 0.5 + 1 * 2 = 2.5. The asset's own duration below stays at 1.0, the last key
    // of its curve.
    EXPECT_DOUBLE_EQ(walk->localDuration(), 2.5);
    auto* animation = dynamic_cast<AnimationPlayableAsset*>(walk->asset.Get());
    ASSERT_TRUE(animation);
    EXPECT_DOUBLE_EQ(animation->duration(), 1.0);
    auto* shot = dynamic_cast<VirtualCameraShot*>(outputs[4]->clips()[0]->asset.Get());
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->virtualCamera.exposedName, "cam");

    std::string written = ObjectJson::Write(*timeline);
    // The written text is compared with a second write and not with the text above, whose layout
    // is free. Anything lost or changed by loading the first write would make the two differ.
    EXPECT_EQ(ObjectJson::Write(*LoadTimeline(written)), written);
    // Both lambdas capture the local signal by reference and are set for all of ObjectJson, so
    // they are taken out before the signal goes.
    ObjectJson::SetAssetResolver(nullptr);
    ObjectJson::SetAssetPathFinder(nullptr);
}

} // namespace
} // namespace Vantor::TimelineTest
