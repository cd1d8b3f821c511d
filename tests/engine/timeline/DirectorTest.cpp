// The director as designers and scripts meet it: stored in templates, copied by instantiation,
// driven by clocks or by hand, edited at run time, and called from callbacks and from Lua.

#include "TimelineFixtures.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/script/LuaState.h"
#include "engine/timeline/ActivationTrack.h"
#include "support/script/ScriptSweep.h"

namespace Vantor::TimelineTest {
namespace {

// The lamp's one clip runs from 0.25 to 0.75 s. With frames of 0.25 s, the first of which shows
// time 0, the lamp is off in the first frame and on in the second.
const char* kShow = R"({"$type": "TimelineAsset", "name": "show", "tracks": [
    {"$type": "ActivationTrack", "name": "Lamp", "clips": [
        {"$type": "TimelineClip", "start": 0.25, "duration": 0.5,
         "asset": {"$type": "ActivationPlayableAsset"}}]}]})";

class DirectorTest : public TimelineFixture {
protected:
    // The resolver is set for all of ObjectJson, not for one test, and the one set below captures
    // a local of its test by reference. It has to go once that test is over, or a later load would
    // call into a dead stack frame.
    void TearDown() override {
        ObjectJson::SetAssetResolver(nullptr);
        TimelineFixture::TearDown();
    }

    static PlayableDirector* DirectorOf(GameObject* object) {
        return object->GetComponent<PlayableDirector>();
    }
    // Gives null when there is no child of that name, so a caller that goes on to ask for its
    // state relies on the child being there.
    static GameObject* Child(GameObject* object, const char* name) {
        Transform* found = object->transform()->Find(name);
        return found ? found->gameObject() : nullptr;
    }
};

// Here the timeline is an asset that the template refers to by path. Each copy must refer to that
// same timeline, while the objects it binds come from its own hierarchy.
TEST_F(DirectorTest, CopiesOfATemplateShareItsTimelineAndBindTheirOwnObjects) {
    Ref<TimelineAsset> show = LoadTimeline(kShow);
    // This marks the timeline as a loaded asset, which the copies then refer to instead of
    // cloning. The embedded timeline of the next test carries no such mark and is copied with its
    // director.
    show->MarkAsLoadedAsset();
    ObjectJson::SetAssetResolver([&](std::string_view path, const TypeInfo&) -> Ref<Object> {
        if (path == "timelines/show.json") {
            return show;
        }
        // A path with a fragment names an object inside the asset. It must give the very track
        // that the timeline holds, since bindings are looked up by the track object itself.
        if (path == "timelines/show.json#Lamp") {
            return show->GetOutputTrack(0);
        }
        return nullptr;
    });
    // The director refers to object 2 before the text has declared it, so references have to be
    // resolved across the whole file. The lamp starts inactive, which lets the frames below show
    // who switched it on.
    Ref<GameObject> stage = ObjectJson::Load<GameObject>(R"({"$type": "GameObject", "$id": 1,
        "name": "Stage", "components": [{"$type": "PlayableDirector", "extrapolationMode": "Hold",
            "playableAsset": {"$asset": "timelines/show.json"},
            "sceneBindings": [{"key": {"$asset": "timelines/show.json#Lamp"},
                               "value": {"$ref": 2}}],
            "exposedReferences": [{"name": "lamp", "value": {"$ref": 2}}]}],
        "children": [{"$type": "GameObject", "$id": 2, "name": "Lamp", "active": false}]})",
                                                         "stage.json");
    // Detached, the template's director does not play.
    EXPECT_EQ(DirectorOf(stage.Get())->playableGraph(), nullptr);

    Ref<GameObject> first = Instantiate(stage);
    Ref<GameObject> second = Instantiate(stage);
    TrackAsset* track = show->GetOutputTrack(0);
    // The key of the binding stays the shared track, while its value moves from the template's
    // lamp to the copy's. The exposed reference moves in the same way, by name instead of by
    // track.
    for (GameObject* copy : {first.Get(), second.Get()}) {
        PlayableDirector* director = DirectorOf(copy);
        GameObject* lamp = Child(copy, "Lamp");
        EXPECT_EQ(director->playableAsset(), show.Get());
        EXPECT_EQ(director->GetGenericBinding(track), lamp);
        bool valid = false;
        EXPECT_EQ(director->GetReferenceValue("lamp", valid), lamp);
        EXPECT_TRUE(valid);
        EXPECT_EQ(director->state(), PlayState::Playing); // Played on awake.
    }
    // The first frame shows time 0, before the clip; the second shows 0.25, where the clip begins.
    // At the end the template's lamp is still off, so the copies drove only their own.
    Frame();
    EXPECT_FALSE(Child(first.Get(), "Lamp")->activeSelf());
    Frame();
    EXPECT_TRUE(Child(first.Get(), "Lamp")->activeSelf());
    EXPECT_TRUE(Child(second.Get(), "Lamp")->activeSelf());
    EXPECT_FALSE(Child(stage.Get(), "Lamp")->activeSelf());
    EXPECT_THAT(m_Errors, testing::IsEmpty());
}

// With the timeline written inside the director, the copy gets a timeline of its own. Both sides
// of a binding must then be moved: the key to the copied track and the value to the copied lamp.
TEST_F(DirectorTest, AnEmbeddedTimelineIsCopiedWithItsBindings) {
    Ref<GameObject> stage = ObjectJson::Load<GameObject>(R"({"$type": "GameObject", "$id": 1,
        "name": "Stage", "components": [{"$type": "PlayableDirector", "playOnAwake": false,
            "playableAsset": {"$type": "TimelineAsset", "tracks": [
                {"$type": "ActivationTrack", "$id": 10, "name": "Lamp"}]},
            "sceneBindings": [{"key": {"$ref": 10}, "value": {"$ref": 2}}]}],
        "children": [{"$type": "GameObject", "$id": 2, "name": "Lamp"}]})",
                                                         "stage.json");
    Ref<GameObject> copy = Instantiate(stage);
    PlayableDirector* original = DirectorOf(stage.Get());
    PlayableDirector* director = DirectorOf(copy.Get());
    auto* timeline = static_cast<TimelineAsset*>(director->playableAsset());
    // The checks that follow tell the copy's objects from the original's, which means something
    // only if there are two timelines, so the test ends here if there is one.
    ASSERT_NE(timeline, original->playableAsset());
    TrackAsset* track = timeline->GetOutputTrack(0);
    EXPECT_EQ(track->timelineAsset(), timeline);
    EXPECT_EQ(director->GetGenericBinding(track), Child(copy.Get(), "Lamp"));
    // The original's track is not a key in the copy. A binding left under the old key would show
    // up here.
    EXPECT_EQ(director->GetGenericBinding(
                  static_cast<TimelineAsset*>(original->playableAsset())->GetOutputTrack(0)),
              nullptr);
}

struct ModeCase {
    const char* name;
    DirectorUpdateMode mode;
    float timeScale;
    // Three frames make two steps, because the first frame shows the start time. At a time scale
    // of 0.5 that is 2 * 0.25 * 0.5 = 0.25 by game time, and 2 * 0.25 = 0.5 by unscaled time.
    double timeAfterThreeFrames;
};

// GoogleTest prints a parameter through this operator when a case fails; without it the message
// would show the struct as raw bytes.
std::ostream& operator<<(std::ostream& out, const ModeCase& row) {
    return out << row.name;
}

class UpdateModes : public DirectorTest, public testing::WithParamInterface<ModeCase> {};

TEST_P(UpdateModes, MoveTheTimeByTheirClock) {
    const ModeCase& row = GetParam();
    PlayableDirector* director =
        MakeDirector(LoadTimeline(Timeline({Track("LogTrack", "mix", {LogClip("A", 0, 10)})})));
    // The mode and the time scale are both set before Play, so they hold from the first frame on.
    director->timeUpdateMode = row.mode;
    Time::SetTimeScale(row.timeScale);
    director->Play();
    for (int i = 0; i < 3; ++i) {
        Frame();
    }
    EXPECT_DOUBLE_EQ(director->time(), row.timeAfterThreeFrames);
    // By hand, whatever the mode: the time as set, at once.
    g_Log.clear();
    // Setting the time and evaluating is a seek and not a step: the clip is prepared at 2.00 with
    // a delta of 0.00. The log was cleared first, so the line can't come from the frames above.
    director->SetTime(2.0);
    director->Evaluate();
    EXPECT_THAT(g_Log, testing::Contains("A.prepare t=2.00 d=0.00 w=1"));
}

// The last argument names each case after its mode. GoogleTest needs these names to be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Timeline, UpdateModes,
    testing::Values(ModeCase{"GameTime", DirectorUpdateMode::GameTime, 0.5f, 0.25},
                    ModeCase{"UnscaledGameTime", DirectorUpdateMode::UnscaledGameTime, 0.5f, 0.5},
                    ModeCase{"Manual", DirectorUpdateMode::Manual, 1.0f, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

// Two directors play one timeline, and a clip is edited while both graphs are live. Both must pick
// up the change without being played again.
TEST_F(DirectorTest, ClipEditsReachEveryDirectorOfASharedTimeline) {
    Ref<TimelineAsset> timeline = LoadTimeline(
        Timeline({Track("LogTrack", "mix", {LogClip("A", 0, 0.5), LogClip("B", 2, 0.5)})}));
    PlayableDirector* first = MakeDirector(timeline);
    first->extrapolationMode = DirectorWrapMode::Hold;
    Ref<GameObject> otherObject = GameObject::Create("Other");
    auto* second = otherObject->AddComponent<PlayableDirector>();
    second->extrapolationMode = DirectorWrapMode::Hold;
    second->SetPlayableAsset(timeline.Get());
    EXPECT_DOUBLE_EQ(first->duration(), 2.5);

    first->Play();
    second->Play();
    // This frame shows time 0 in both directors, so their graphs exist before the clip is edited.
    Frame();
    TimelineClip* clip = timeline->GetOutputTrack(0)->clips()[1].Get();
    // The duration is the end of the last clip. It was 2 + 0.5 = 2.5; B now ends at 0.25 + 1 =
    // 1.25, still later than A's end at 0.5.
    clip->SetStart(0.25);
    clip->SetDuration(1.0);
    EXPECT_DOUBLE_EQ(first->duration(), 1.25); // The duration follows.
    g_Log.clear();
    Frame();
    // The second frame is at 0.25, exactly B's new start, so B begins at local time 0 after a step
    // of 0.25. The count of 2 is one line for each director.
    EXPECT_EQ(std::count(g_Log.begin(), g_Log.end(), "B.play t=0.00 d=0.25"), 2);
}

TEST_F(DirectorTest, CallbacksPlayAndEvaluateOtherDirectors) {
    // A and E lie over each other on one track, and A is processed before E. Each acts from its
    // process callback once its action time is reached: A plays the other director at 0.25, E
    // evaluates it at 0.5.
    Ref<TimelineAsset> main = LoadTimeline(Timeline(
        {Track("LogTrack", "mix",
               {LogClip("A", 0, 1, {}, R"("act": "process:play Other", "actAt": 0.25)"),
                LogClip("E", 0, 1, {}, R"("act": "process:evaluate Other", "actAt": 0.5)")})}));
    Ref<TimelineAsset> other =
        LoadTimeline(Timeline({Track("LogTrack", "omix", {LogClip("O", 0, 1)})}));
    PlayableDirector* director = MakeDirector(main);
    director->extrapolationMode = DirectorWrapMode::Hold;
    Ref<GameObject> otherObject = GameObject::Create("Other");
    auto* otherDirector = otherObject->AddComponent<PlayableDirector>();
    // The other director must not start by itself, or its graph would be there before A asks for
    // it.
    otherDirector->playOnAwake = false;
    otherDirector->extrapolationMode = DirectorWrapMode::Hold;
    otherDirector->SetPlayableAsset(other.Get());

    director->Play();
    Frame();
    g_Log.clear();
    Frame(); // A starts the other director, which joins this same frame's directors.
    // Gives the position of a line's first occurrence in the log, so that two lines can be
    // compared for order.
    auto at = [&](const std::string& line) {
        return std::find(g_Log.begin(), g_Log.end(), line) - g_Log.begin();
    };
    // Play called inside A's callback builds the other graph at once, between A and E. Its first
    // step waits until the main director's callbacks are through, yet still falls in the same
    // frame.
    EXPECT_LT(at("A.process t=0.25 on=Hero"), at("O.create"));
    EXPECT_LT(at("O.create"), at("E.process t=0.25 on=Hero"));
    EXPECT_LT(at("E.process t=0.25 on=Hero"), at("O.play t=0.00 d=0.00"));
    g_Log.clear();
    Frame(); // E evaluates the other director from inside its own callback.
    // It shows its time as it is (0: its own step comes later in the frame).
    EXPECT_LT(at("E.process t=0.50 on=Hero"), at("O.prepare t=0.00 d=0.00 w=1"));
    // The other director is prepared twice in this frame: first by E's call, at time 0 with no
    // delta, and then by its own step, which moves it to 0.25.
    EXPECT_LT(at("O.prepare t=0.00 d=0.00 w=1"), at("O.prepare t=0.25 d=0.25 w=1"));
    EXPECT_THAT(m_Errors, testing::IsEmpty());
}

/// Holds its director at `holdAt` while `holding`; once, it may jump to `jumpTo` instead.
class HoldControl final : public Object, public IDirectorTimeControl {
public:
    static void Describe(TypeBuilder<HoldControl>& type) { type.Base<Object>(); }
    double holdAt = 1.0;
    bool holding = true;
    // A negative value means that no jump is waiting.
    double jumpTo = -1.0;
    // It works on the step before the director shows it: it either seeks the director and leaves
    // the step alone, or pulls the step back to the hold time and marks it as held.
    void ControlTime(PlayableDirector& director, DirectorTimeStep& step) override {
        if (jumpTo >= 0.0) {
            // The exchange clears the request before SetTime runs, so one request makes one jump.
            director.SetTime(std::exchange(jumpTo, -1.0));
        } else if (holding && step.time >= holdAt) {
            // A step rarely lands on the hold itself. Coming from 1.0, the next step proposes
            // 1.25, and this line puts it back to 1.0 before anything past the hold can be shown.
            step.time = holdAt;
            step.hold = true;
        }
    }
};

TEST_F(DirectorTest, ATimeControlDecidesEachFrameBeforeItIsShown) {
    Registry::Instance().Register<HoldControl>();
    Registry::Instance().Finish();
    // B starts just past the hold at 1; the timeline ends at 1.55.
    PlayableDirector* director = MakeDirector(LoadTimeline(
        Timeline({Track("LogTrack", "mix", {LogClip("A", 0, 1), LogClip("B", 1.05, 0.5)})})));
    auto control = MakeRef<HoldControl>();
    director->Play();
    director->AddTimeControl(control.Get());
    // The fifth frame reaches 1.0. The other three would each go to 1.25, where B is active, but
    // are pulled back, so B must neither play nor be processed.
    for (int i = 0; i < 8; ++i) {
        Frame();
    }
    auto seen = [](const std::string& line) {
        return std::find(g_Log.begin(), g_Log.end(), line) != g_Log.end();
    };
    EXPECT_EQ(director->time(), 1.0);
    EXPECT_FALSE(std::any_of(g_Log.begin(), g_Log.end(), [](const std::string& line) {
        return line.starts_with("B.play") || line.starts_with("B.process");
    }));
    // Released, it plays on from the hold by the frame's step.
    control->holding = false;
    // Released, the time goes from 1.0 to 1.25, which is 0.20 into B. The delta is the one step of
    // 0.25; the frames spent holding aren't made up for.
    g_Log.clear();
    Frame();
    EXPECT_TRUE(seen("B.play t=0.20 d=0.25"));
    // A jump shows its time as a seek.
    control->jumpTo = 0.5;
    g_Log.clear();
    Frame();
    EXPECT_EQ(director->time(), 0.5);
    EXPECT_TRUE(seen("A.play t=0.50 d=0.00"));
    // Held at its end, a director that would stop there plays on until released.
    control->holdAt = 1.55;
    control->holding = true;
    // From 0.5 the fourth frame shows 1.5 and the fifth would pass the end at 1.55, so the control
    // holds it there for the frames that remain.
    for (int i = 0; i < 8; ++i) {
        Frame();
    }
    EXPECT_EQ(director->state(), PlayState::Playing);
    EXPECT_DOUBLE_EQ(director->time(), 1.55);
    control->holding = false;
    Frame();
    EXPECT_EQ(director->state(), PlayState::Paused);
    // The director is an object but not a time control, so it is refused with an error.
    EXPECT_THROW(director->AddTimeControl(director), ArgumentError);
    EXPECT_THAT(m_Errors, testing::IsEmpty());
}

// A process callback that evaluates its own director must not run the graph inside itself. The
// request waits, and a second pass follows the first one whole.
TEST_F(DirectorTest, EvaluatingItselfFromACallbackRunsOnceTheFrameIsDone) {
    PlayableDirector* director = MakeDirector(LoadTimeline(Timeline(
        {Track("LogTrack", "mix",
               {LogClip("A", 0, 1, {}, R"("act": "process:evaluate", "actAt": 0.25)")})})));
    director->extrapolationMode = DirectorWrapMode::Hold;
    director->Play();
    Frame();
    g_Log.clear();
    Frame();
    // This matches the entire log. The second pass has the same time with a delta of 0, and it
    // doesn't ask for a third although A is processed at 0.25 again.
    EXPECT_THAT(g_Log, testing::ElementsAre(
                           "mix.prepare t=0.25 d=0.25 w=[1]", "A.prepare t=0.25 d=0.25 w=1",
                           "mix.process t=0.25 on=Hero", "A.process t=0.25 on=Hero",
                           "mix.prepare t=0.25 d=0.00 w=[1]", "A.prepare t=0.25 d=0.00 w=1",
                           "mix.process t=0.25 on=Hero", "A.process t=0.25 on=Hero"));
}

TEST_F(DirectorTest, BadContentIsReportedAndPlaysWhatItCan) {
    // A clip that cannot make its playable is reported and plays nothing; a clip without an
    // asset plays nothing either; the rest plays.
    PlayableDirector* director =
        MakeDirector(LoadTimeline(Timeline({Track("LogTrack", "mix",
                                                  {R"({"$type": "TimelineClip", "duration": 1,
                                          "asset": {"$type": "BrokenAsset"}})",
                                                   LogClip("A", 0, 1)}),
                                            Track("LogTrack", "mix2", {LogClip("B", 0, 1)})})),
                     {"Hero", "Villain"});
    // The two names bind the tracks in order, Hero to the first and Villain to the second.
    director->extrapolationMode = DirectorWrapMode::Hold;
    auto* timeline = static_cast<TimelineAsset*>(director->playableAsset());
    // The asset is taken away after loading and before Play, so the graph is built from a clip
    // that has none.
    timeline->GetOutputTrack(0)->clips()[1]->asset = nullptr;
    director->Play();
    Frame();
    // Time 0 lies inside both clips, yet both weigh 0: the mixer keeps an input for a clip that
    // has nothing to play.
    EXPECT_THAT(g_Log, testing::Contains("mix.prepare t=0.00 d=0.00 w=[0,0]"));
    EXPECT_THAT(g_Log, testing::Contains("B.process t=0.00 on=Villain"));
    EXPECT_THAT(g_Log, testing::Not(testing::Contains("A.create")));
    // One error only: the broken asset is reported, the clip without an asset is not. The
    // assertion also guards the index below.
    ASSERT_EQ(m_Errors.size(), 1u);
    EXPECT_THAT(m_Errors[0], testing::HasSubstr("cannot be made"));

    // Content that names a class that does not exist, or a clip that cannot play, is refused
    // when it loads.
    EXPECT_THROW(LoadTimeline(Timeline({Track("LogTrack", "mix", {R"({"$type": "Nope"})"})})),
                 ParseError);
    EXPECT_THROW(LoadTimeline(Timeline(
                     {Track("LogTrack", "mix", {LogClip("A", 0, 1, R"("timeScale": 0)")})})),
                 Error);
}

TEST_F(DirectorTest, ScriptsBuildBindAndPlayTimelines) {
    LuaState lua;
    lua.Create();
    Ref<GameObject> stage = GameObject::Create("Stage");
    stage->AddComponent<PlayableDirector>()->playOnAwake = false;
    lua.SetGlobal("stageDirector", stage->GetComponent<PlayableDirector>());
    // The clip and the event list are globals because later chunks read them, and a local ends
    // with its chunk. The clip runs from 0.25 to 0.75, which makes the duration 0.75.
    auto results = lua.Run(R"lua(
        local lamp = GameObject("Lamp")
        lamp:SetActive(false)
        local director = stageDirector
        local timeline = TimelineAsset()
        local track = timeline:CreateTrack(ActivationTrack, nil, "Lamp")
        local clip = track:CreateClip(ActivationPlayableAsset(), 0.25, 0.5)
        clip.displayName = "on"
        shownClip = clip
        director.playableAsset = timeline
        director:SetGenericBinding(track, lamp)
        director:SetReferenceValue("lamp", lamp)
        local value, found = director:GetReferenceValue("lamp")
        events = {}
        director.played:Add(function() events[#events + 1] = "played" end)
        director.stopped:Add(function() events[#events + 1] = "stopped" end)
        director.extrapolationMode = DirectorWrapMode.None
        director:Play()
        return director, lamp, clip, value == lamp and found, director.duration
    )lua",
                           "timeline.lua");
    auto* director = ScriptCast<PlayableDirector*>(results.at(0));
    auto* lamp = ScriptCast<GameObject*>(results.at(1));
    ASSERT_TRUE(director && lamp);
    EXPECT_EQ(results.at(3).ToString(), "true");
    EXPECT_EQ(results.at(4).ToString(), "0.75");
    Frame();
    Frame();
    EXPECT_TRUE(lamp->activeSelf());
    // Moving the start to 0 makes the clip end at 0.5. The director stands at 0.25, still inside
    // the shorter timeline, so the edit must not stop it or move its time.
    lua.Run("shownClip.start = 0", "edit.lua");
    auto edited = lua.Run(R"lua(
        local director = stageDirector
        return director.duration, director.state == PlayState.Playing, director.time
    )lua",
                          "read.lua");
    EXPECT_EQ(edited.at(0).ToString(), "0.5"); // The duration follows the clip.
    EXPECT_EQ(edited.at(1).ToString(), "true");
    EXPECT_EQ(edited.at(2).ToString(), "0.25");
    // The next step reaches the new end at 0.5. Without a wrap mode the director stops there,
    // which turns the lamp off and calls the stopped handler once.
    for (int i = 0; i < 3; ++i) {
        Frame();
    }
    EXPECT_FALSE(lamp->activeSelf());
    auto events = lua.Run("return table.concat(events, ',')", "events.lua");
    EXPECT_EQ(events.at(0).ToString(), "played,stopped");
    lua.Close();
}

TEST_F(DirectorTest, EveryMemberSurvivesJunkArgumentsFromScripts) {
    PlayableDirector* director =
        MakeDirector(LoadTimeline(Timeline({Track("LogTrack", "mix", {LogClip("A", 0, 1)})})));
    // The director is playing with a live graph while the sweep makes its calls.
    director->Play();
    Frame();
    LuaState lua;
    lua.Create();
    ScriptSweepResult result = SweepScriptApi(lua, [](const TypeInfo& type) {
        return type.IsA<PlayableBehaviour>() || type.IsA<PlayableAsset>() ||
               type.IsA<PlayableGraph>() || type.IsA<PlayableDirector>() ||
               type.IsA<TimelineClip>() || type.IsA<Marker>() ||
               type.CppName().find("Playable") != std::string::npos ||
               type.CppName().find("Signal") != std::string::npos ||
               type.CppName().find("Curve") != std::string::npos ||
               type.CppName().find("Exposed") != std::string::npos;
    });
    // An empty list of failures proves little if the filter matched hardly any types, so the
    // number of calls is checked as well.
    EXPECT_GT(result.calls, 1000);
    EXPECT_THAT(result.failures, testing::IsEmpty());
    lua.Close();
    // One more frame after the Lua state is closed shows that the engine still steps after all
    // those calls.
    Frame();
}

} // namespace
} // namespace Vantor::TimelineTest
