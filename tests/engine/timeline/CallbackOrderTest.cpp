// The order of every behaviour callback, with local times, deltas and weights, across the ways a
// director plays: one table, each row a timeline, the actions and frames applied to it, and the
// log they must give. Frames are 0.25 s; "--" marks the start of each frame in the log.

#include "TimelineFixtures.h"

namespace Vantor::TimelineTest {
namespace {

// One row of the table. The steps are small text commands that the test body parses, and the log
// must match line for line. The name also becomes part of the test's name, so it must be unique
// and made of letters and digits.
struct OrderCase {
    const char* name;
    std::string timeline;
    DirectorWrapMode wrap;
    std::vector<std::string> steps;
    std::vector<std::string> log;
    size_t errors = 0;
};

// GoogleTest uses this to print the parameter, so a failure shows the row's name instead of the
// raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const OrderCase& row) {
    return out << row.name;
}

// These strings are built at run time and the table below copies them. Objects in one source file
// are initialised in the order they are defined, so they must stay above kCases, as must the
// shared log pieces.
const std::string kOneClip = Timeline({Track("LogTrack", "mix", {LogClip("A", 0, 0.5)})});
// B starts exactly where A ends, so at 0.50 A pauses and B plays in the same frame, with weights
// going straight from [1,0] to [0,1].
const std::string kTwoClips =
    Timeline({Track("LogTrack", "mix", {LogClip("A", 0, 0.5), LogClip("B", 0.5, 0.5)})});
const std::string kLongClip = Timeline({Track("LogTrack", "mix", {LogClip("A", 0, 1)})});

// The opening of most rows: the graph is built at play, each mixer before its clips, and only
// the mixer plays until the first frame.
std::vector<std::string> Opening(const std::vector<std::string>& clips) {
    // For {"A", "B"} this gives mix.create, A.create, B.create, mix.start, A.start, B.start,
    // mix.play and played. It knows a single mixer called mix, so the row with two tracks spells
    // out its own opening.
    std::vector<std::string> log{"mix.create"};
    for (const std::string& clip : clips) {
        log.push_back(clip + ".create");
    }
    log.push_back("mix.start");
    for (const std::string& clip : clips) {
        log.push_back(clip + ".start");
    }
    log.push_back("mix.play t=0.00 d=0.00");
    log.push_back("played");
    return log;
}

// Flattens the pieces in the order given, so a row reads as the phases of its playback while the
// comparison still sees one flat list.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// One frame in which only clip `clip` is active at local time `local`, timeline time `time`.
std::vector<std::string> Steady(const std::string& clip, const std::string& time,
                                const std::string& local, const std::string& delta,
                                const std::string& weights) {
    // The clip's own weight is fixed at 1, so frames inside a blend are written out in the rows
    // instead. The two times differ when a clip starts late: in OverlapBlends B starts at 0.25, so
    // timeline time 1.00 is local time 0.75.
    return {"--", "mix.prepare t=" + time + " d=" + delta + " w=" + weights,
            clip + ".prepare t=" + local + " d=" + delta + " w=1",
            "mix.process t=" + time + " on=Hero", clip + ".process t=" + local + " on=Hero"};
}

// The first frame after play evaluates time 0 with a zero delta instead of advancing by 0.25. The
// clip's play comes before the mixer's prepare, and the weight list has one entry, so timelines
// with two clips write out their own "[1,0]" version.
const std::vector<std::string> kFirstFrameOfA = {"--",
                                                 "A.play t=0.00 d=0.00",
                                                 "mix.prepare t=0.00 d=0.00 w=[1]",
                                                 "A.prepare t=0.00 d=0.00 w=1",
                                                 "mix.process t=0.00 on=Hero",
                                                 "A.process t=0.00 on=Hero"};

// Pause lines are left out because they depend on how playback ended. When the timeline runs out,
// A has paused before the mixer's last prepare; when it is stopped while playing, the mixer pauses
// first and then A. Rows put those lines in front of this piece.
const std::vector<std::string> kTeardownOfA = {"mix.stop", "A.stop", "mix.destroy", "A.destroy",
                                               "stopped"};

// The wrap modes part at the end of the timeline. With kOneClip, the third frame reaches 0.50:
// None pauses A, prepares the mixer with w=[0], tears the graph down and leaves the time at 0,
// while Hold keeps A at 0.50 with weight 1 on every further frame, still with a delta of 0.25.
// With kTwoClips under Loop, the fifth frame reaches 1.00 and wraps to 0.00, so B pauses at its
// local 0.50 and A plays again in that same frame.
const OrderCase kCases[] = {
    {"PlayToTheEnd",
     kOneClip,
     DirectorWrapMode::None,
     {"play", "frame 3", "check time 0"},
     Join({Opening({"A"}),
           kFirstFrameOfA,
           Steady("A", "0.25", "0.25", "0.25", "[1]"),
           {"--", "A.pause t=0.50 d=0.25", "mix.prepare t=0.50 d=0.25 w=[0]",
            "mix.process t=0.50 on=Hero", "mix.pause t=0.50 d=0.00"},
           kTeardownOfA})},

    {"OverlapBlends",
     Timeline({Track("LogTrack", "mix",
                     {LogClip("A", 0, 0.75, R"("blendOutDuration": 0.5)"),
                      LogClip("B", 0.25, 0.75, R"("blendInDuration": 0.5)")})}),
     DirectorWrapMode::Hold,
     {"play", "frame 5"},
     Join(
         {Opening({"A", "B"}),
          {"--", "A.play t=0.00 d=0.00", "mix.prepare t=0.00 d=0.00 w=[1,0]",
           "A.prepare t=0.00 d=0.00 w=1", "mix.process t=0.00 on=Hero", "A.process t=0.00 on=Hero"},
          {"--", "B.play t=0.00 d=0.25", "mix.prepare t=0.25 d=0.25 w=[1,0]",
           "A.prepare t=0.25 d=0.25 w=1", "B.prepare t=0.00 d=0.25 w=0",
           "mix.process t=0.25 on=Hero", "A.process t=0.25 on=Hero", "B.process t=0.00 on=Hero"},
          {"--", "mix.prepare t=0.50 d=0.25 w=[0.5,0.5]", "A.prepare t=0.50 d=0.25 w=0.5",
           "B.prepare t=0.25 d=0.25 w=0.5", "mix.process t=0.50 on=Hero",
           "A.process t=0.50 on=Hero", "B.process t=0.25 on=Hero"},
          {"--", "A.pause t=0.75 d=0.25", "mix.prepare t=0.75 d=0.25 w=[0,1]",
           "B.prepare t=0.50 d=0.25 w=1", "mix.process t=0.75 on=Hero", "B.process t=0.50 on=Hero"},
          Steady("B", "1.00", "0.75", "0.25", "[0,1]")})},

    {"SeekForwardAndBack",
     Timeline({Track("LogTrack", "mix", {LogClip("A", 0, 0.5), LogClip("B", 1, 0.5)})}),
     DirectorWrapMode::Hold,
     {"play", "frame", "time 1", "frame", "time 0", "frame"},
     Join(
         {Opening({"A", "B"}),
          {"--", "A.play t=0.00 d=0.00", "mix.prepare t=0.00 d=0.00 w=[1,0]",
           "A.prepare t=0.00 d=0.00 w=1", "mix.process t=0.00 on=Hero", "A.process t=0.00 on=Hero"},
          {"--", "A.pause t=0.00 d=0.00", "B.play t=0.25 d=0.00",
           "mix.prepare t=1.25 d=0.00 w=[0,1]", "B.prepare t=0.25 d=0.00 w=1",
           "mix.process t=1.25 on=Hero", "B.process t=0.25 on=Hero"},
          {"--", "B.pause t=0.25 d=0.00", "A.play t=0.25 d=0.00",
           "mix.prepare t=0.25 d=0.00 w=[1,0]", "A.prepare t=0.25 d=0.00 w=1",
           "mix.process t=0.25 on=Hero", "A.process t=0.25 on=Hero"}})},

    {"HoldKeepsTheLastClipAndItsWeight",
     kOneClip,
     DirectorWrapMode::Hold,
     {"play", "frame 4", "check time 0.5", "stop"},
     Join({Opening({"A"}),
           kFirstFrameOfA,
           Steady("A", "0.25", "0.25", "0.25", "[1]"),
           Steady("A", "0.50", "0.50", "0.25", "[1]"),
           Steady("A", "0.50", "0.50", "0.25", "[1]"),
           {"mix.pause t=0.50 d=0.00", "A.pause t=0.50 d=0.00"},
           kTeardownOfA})},

    {"LoopPausesAtTheEndAndPlaysAgain",
     kTwoClips,
     DirectorWrapMode::Loop,
     {"play", "frame 5"},
     Join(
         {Opening({"A", "B"}),
          {"--", "A.play t=0.00 d=0.00", "mix.prepare t=0.00 d=0.00 w=[1,0]",
           "A.prepare t=0.00 d=0.00 w=1", "mix.process t=0.00 on=Hero", "A.process t=0.00 on=Hero"},
          Steady("A", "0.25", "0.25", "0.25", "[1,0]"),
          {"--", "A.pause t=0.50 d=0.25", "B.play t=0.00 d=0.25",
           "mix.prepare t=0.50 d=0.25 w=[0,1]", "B.prepare t=0.00 d=0.25 w=1",
           "mix.process t=0.50 on=Hero", "B.process t=0.00 on=Hero"},
          Steady("B", "0.75", "0.25", "0.25", "[0,1]"),
          {"--", "B.pause t=0.50 d=0.25", "A.play t=0.00 d=0.25",
           "mix.prepare t=0.00 d=0.25 w=[1,0]", "A.prepare t=0.00 d=0.25 w=1",
           "mix.process t=0.00 on=Hero", "A.process t=0.00 on=Hero"}})},

    {"WrapModeChangesDuringPlay",
     kOneClip,
     DirectorWrapMode::Loop,
     {"play", "frame", "wrap hold", "frame 2", "wrap none", "frame"},
     Join({Opening({"A"}),
           kFirstFrameOfA,
           Steady("A", "0.25", "0.25", "0.25", "[1]"),
           Steady("A", "0.50", "0.50", "0.25", "[1]"),
           {"--", "A.pause t=0.50 d=0.25", "mix.prepare t=0.50 d=0.25 w=[0]",
            "mix.process t=0.50 on=Hero", "mix.pause t=0.50 d=0.00"},
           kTeardownOfA})},

    {"PauseKeepsTheGraph",
     kLongClip,
     DirectorWrapMode::Hold,
     {"play", "frame", "pause", "frame", "resume", "frame"},
     Join({Opening({"A"}),
           kFirstFrameOfA,
           {"mix.pause t=0.00 d=0.00", "A.pause t=0.00 d=0.00", "paused", "--",
            "mix.play t=0.00 d=0.00", "A.play t=0.00 d=0.00", "played"},
           Steady("A", "0.25", "0.25", "0.25", "[1]")})},

    {"StopDestroysTheGraphAndPlayStartsAgain",
     kLongClip,
     DirectorWrapMode::Hold,
     {"play", "frame 2", "stop", "check time 0", "frame", "play", "frame"},
     Join({Opening({"A"}),
           kFirstFrameOfA,
           Steady("A", "0.25", "0.25", "0.25", "[1]"),
           {"mix.pause t=0.25 d=0.00", "A.pause t=0.25 d=0.00"},
           kTeardownOfA,
           {"--"},
           Opening({"A"}),
           kFirstFrameOfA})},

    {"RebuildKillsTheOldGraphFirst",
     kLongClip,
     DirectorWrapMode::Hold,
     {"play", "frame", "rebuild", "frame"},
     Join({Opening({"A"}),
           kFirstFrameOfA,
           {"mix.pause t=0.00 d=0.00", "A.pause t=0.00 d=0.00", "mix.stop", "A.stop", "mix.destroy",
            "A.destroy", "mix.create", "A.create", "mix.start", "A.start", "mix.play t=0.00 d=0.00",
            "--", "A.play t=0.25 d=0.00", "mix.prepare t=0.25 d=0.00 w=[1]",
            "A.prepare t=0.25 d=0.00 w=1", "mix.process t=0.25 on=Hero",
            "A.process t=0.25 on=Hero"}})},

    {"DirectorDestroyedFromItsOwnClip",
     Timeline({Track("LogTrack", "mix",
                     {LogClip("A", 0, 1, {}, R"("act": "process:destroy", "actAt": 0.25)")}),
               Track("LogTrack", "mix2", {LogClip("B", 0, 1)})}),
     DirectorWrapMode::Hold,
     {"play", "frame 3"},
     {"mix.create",
      "A.create",
      "mix2.create",
      "B.create",
      "mix.start",
      "A.start",
      "mix2.start",
      "B.start",
      "mix.play t=0.00 d=0.00",
      "mix2.play t=0.00 d=0.00",
      "played",
      "--",
      "A.play t=0.00 d=0.00",
      "B.play t=0.00 d=0.00",
      "mix.prepare t=0.00 d=0.00 w=[1]",
      "A.prepare t=0.00 d=0.00 w=1",
      "mix2.prepare t=0.00 d=0.00 w=[1]",
      "B.prepare t=0.00 d=0.00 w=1",
      "mix.process t=0.00 on=Hero",
      "A.process t=0.00 on=Hero",
      "mix2.process t=0.00 on=Villain",
      "B.process t=0.00 on=Villain",
      "--",
      "mix.prepare t=0.25 d=0.25 w=[1]",
      "A.prepare t=0.25 d=0.25 w=1",
      "mix2.prepare t=0.25 d=0.25 w=[1]",
      "B.prepare t=0.25 d=0.25 w=1",
      "mix.process t=0.25 on=Hero",
      "A.process t=0.25 on=Hero",
      "mix.pause t=0.25 d=0.00",
      "A.pause t=0.25 d=0.00",
      "mix2.pause t=0.25 d=0.00",
      "B.pause t=0.25 d=0.00",
      "mix.stop",
      "A.stop",
      "mix2.stop",
      "B.stop",
      "mix.destroy",
      "A.destroy",
      "mix2.destroy",
      "B.destroy",
      "stopped",
      "--"}},

    {"DirectorStoppedFromItsOwnClip",
     Timeline({Track("LogTrack", "mix",
                     {LogClip("A", 0, 1, {}, R"("act": "prepare:stop", "actAt": 0.25)")})}),
     DirectorWrapMode::Hold,
     {"play", "frame 3"},
     Join({Opening({"A"}),
           kFirstFrameOfA,
           {"--", "mix.prepare t=0.25 d=0.25 w=[1]", "A.prepare t=0.25 d=0.25 w=1",
            "mix.pause t=0.25 d=0.00", "A.pause t=0.25 d=0.00"},
           kTeardownOfA,
           {"--"}})},

    {"TimeSetInsideACallbackWaitsForTheNextFrame",
     Timeline({Track("LogTrack", "mix",
                     {LogClip("A", 0, 2, {}, R"("act": "process:time 0.25", "actAt": 0.5)")})}),
     DirectorWrapMode::Hold,
     {"play", "frame 5"},
     Join({Opening({"A"}), kFirstFrameOfA, Steady("A", "0.25", "0.25", "0.25", "[1]"),
           Steady("A", "0.50", "0.50", "0.25", "[1]"), Steady("A", "0.50", "0.50", "0.00", "[1]"),
           Steady("A", "0.75", "0.75", "0.25", "[1]")})},

    {"ACallbackThatRaisesIsLoggedAndTheFrameGoesOn",
     Timeline({Track("LogTrack", "mix",
                     {LogClip("A", 0, 1, {}, R"("act": "prepare:throw", "actAt": 0.25)")})}),
     DirectorWrapMode::Hold,
     {"play", "frame 3"},
     Join({Opening({"A"}), kFirstFrameOfA, Steady("A", "0.25", "0.25", "0.25", "[1]"),
           Steady("A", "0.50", "0.50", "0.25", "[1]")}),
     1},
};

// The parameter is mixed in here and not in TimelineFixture, so the last test can use the plain
// fixture with TEST_F.
class CallbackOrder : public TimelineFixture, public testing::WithParamInterface<OrderCase> {};

TEST_P(CallbackOrder, MatchesTheLog) {
    const OrderCase& row = GetParam();
    Ref<TimelineAsset> timeline = LoadTimeline(row.timeline);
    PlayableDirector* director = MakeDirector(timeline, {"Hero", "Villain"});
    // In one row a clip destroys the director in the middle of a frame. This reference keeps the
    // object's memory valid for the code that still uses the pointer afterwards.
    Ref<PlayableDirector> keep(director);
    director->extrapolationMode = row.wrap;
    // The director's events go into the same log as the behaviour callbacks, so their place among
    // the callbacks is checked too: "played" follows mix.play, and "stopped" follows the last
    // destroy.
    director->played.Add([](PlayableDirector*) { g_Log.push_back("played"); });
    director->paused.Add([](PlayableDirector*) { g_Log.push_back("paused"); });
    director->stopped.Add([](PlayableDirector*) { g_Log.push_back("stopped"); });

    for (const std::string& step : row.steps) {
        // Adds the current step to the message of any failure inside this iteration, since one row
        // may run several checks.
        SCOPED_TRACE(step);
        if (step.starts_with("frame")) {
            // A bare "frame" has 5 characters and means one frame. In "frame 3" the number starts
            // at index 6, after the space.
            int count = step.size() > 5 ? std::stoi(step.substr(6)) : 1;
            for (int i = 0; i < count; ++i) {
                // The marker goes in before the frame runs, so a frame in which nothing plays
                // still leaves a lone "--", as after a stop or while paused.
                g_Log.push_back("--");
                Frame(0.25);
            }
        } else if (step == "play") {
            // The graph is created and started inside this call, but clips get their play callback
            // in the first frame that reaches them.
            director->Play();
        } else if (step == "pause") {
            // The graph survives a pause: the log shows pause callbacks and "paused", but no stop
            // or destroy. Resuming gives play callbacks and a second "played" with no new create,
            // and the next frame goes on from 0.00 to 0.25.
            director->Pause();
        } else if (step == "resume") {
            director->Resume();
        } else if (step == "stop") {
            // Stopping destroys the graph and puts the time back to 0, so a later play logs the
            // whole opening again.
            director->Stop();
        } else if (step == "rebuild") {
            // The old graph is paused, stopped and destroyed before the new one is created, and
            // neither "stopped" nor "played" is raised. The time is kept: the next frame is at
            // 0.25, with a delta of 0 as in the first frame of a graph.
            director->RebuildGraph();
        } else if (step.starts_with("time ")) {
            // A seek does no evaluation by itself. The next frame still advances from the new time
            // but reports a zero delta, so "time 1" followed by "frame" logs t=1.25 d=0.00. A time
            // set inside a callback behaves alike: 0.25 set during the frame at 0.50 gives t=0.50
            // d=0.00 in the next one.
            director->SetTime(std::stod(step.substr(5)));
        } else if (step.starts_with("check time ")) {
            // Exact comparison works because the expected times and the 0.25 s steps are exact in
            // binary. The prefix tests are anchored at the start, so "check time 0" is not taken
            // for a "time " step.
            EXPECT_EQ(director->time(), std::stod(step.substr(11)));
        } else if (step.starts_with("wrap ")) {
            std::string mode = step.substr(5);
            // The mode is changed in the middle of playback and takes effect at the next frame.
            // After "wrap hold" A stays active at 0.50; after "wrap none" the following frame
            // finishes the timeline and tears the graph down. Any word but loop and hold selects
            // None.
            director->extrapolationMode = mode == "loop"   ? DirectorWrapMode::Loop
                                          : mode == "hold" ? DirectorWrapMode::Hold
                                                           : DirectorWrapMode::None;
        } else {
            // FAIL returns from the test body, so a mistyped step ends the row here, before the
            // log is compared.
            FAIL() << "unknown step " << step;
        }
    }

    // Length and order both count, so an extra callback fails the row just as a missing one does.
    EXPECT_THAT(g_Log, testing::ElementsAreArray(row.log));
    // Also true when an earlier time check failed, in which case the log is printed even though it
    // matched.
    if (HasFailure()) {
        for (const std::string& line : g_Log) {
            std::cout << "    " << line << "\n";
        }
    }
    // Just one row expects an error. Its clip throws in prepare at 0.25, and the log still holds
    // A.process for that frame and the complete frame after it, so the exception costs one logged
    // error and no callbacks.
    EXPECT_EQ(m_Errors.size(), row.errors) << testing::PrintToString(m_Errors);
}

INSTANTIATE_TEST_SUITE_P(Timeline, CallbackOrder, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<OrderCase>& info) {
                             // Replaces the default numeric suffix, so a single row can be picked
                             // by name in a test filter.
                             return std::string(info.param.name);
                         });

// A listener of the director's own events may destroy it: the call that raised the event ends,
// the listeners after it still hear it, and the next frame plays nothing.
TEST_F(TimelineFixture, AListenerThatDestroysItsDirectorEndsTheCallCleanly) {
    // Each pass uses a new director and gets it destroyed at a different point: inside Play,
    // inside Pause after one frame, or inside Stop after a frame and a pause.
    for (const char* event : {"played", "paused", "stopped"}) {
        SCOPED_TRACE(event);
        // The log is global and outlives a pass, so lines left from the previous event would upset
        // the count of "heard".
        g_Log.clear();
        PlayableDirector* director = MakeDirector(LoadTimeline(kLongClip), {"Hero", "Villain"});
        Ref<PlayableDirector> keep(director);
        // This must be a reference to the director's own event, since listeners added to a copy
        // would not be called. The string_view makes the comparison look at the text and not at
        // the pointers.
        Event<void(PlayableDirector*)>& raised =
            std::string_view(event) == "played"   ? director->played
            : std::string_view(event) == "paused" ? director->paused
                                                  : director->stopped;
        // The destroying listener is added first, so the second one runs when the director is
        // already gone. That order is what the test is about.
        raised.Add([](PlayableDirector* self) { Object::DestroyImmediate(self->gameObject()); });
        raised.Add([](PlayableDirector*) { g_Log.push_back("heard"); });
        director->Play();
        Frame(0.25);
        // The director may already be destroyed by Play, so the later calls are made only while it
        // is alive.
        if (!director->IsDestroyed()) {
            director->Pause();
        }
        if (!director->IsDestroyed()) {
            director->Stop();
        }
        EXPECT_TRUE(director->IsDestroyed());
        // Exactly one: zero would mean the destruction cut off the remaining listeners, and two
        // that tearing the director down raised the same event again.
        EXPECT_EQ(std::count(g_Log.begin(), g_Log.end(), "heard"), 1);
        size_t logged = g_Log.size();
        Frame(0.25);
        EXPECT_EQ(std::count(g_Log.begin() + static_cast<std::ptrdiff_t>(logged), g_Log.end(),
                             std::string("A.process t=0.50 on=Hero")),
                  0);
        EXPECT_TRUE(m_Errors.empty()) << testing::PrintToString(m_Errors);
    }
}

} // namespace
} // namespace Vantor::TimelineTest
