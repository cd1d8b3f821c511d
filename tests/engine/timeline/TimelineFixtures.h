/*
 * Gives timeline tests one shared text log, g_Log, to compare against: the callbacks of a
 * LogBehaviour append to it whichever clip, mixer or director they belong to, so it shows the
 * order across playables. A test nests the strings of LogClip in Track and those in Timeline,
 * loads the result with LoadTimeline, hands it to MakeDirector, and then moves time with Frame.
 * SetUp has to register the types before JSON that names them is loaded. A behaviour can also
 * command a director from inside a callback, which lets tests cover re-entrant calls.
 */
#pragma once

// Small described classes and a stepping fixture for the timeline's tests: a behaviour that
// writes every callback to one log, the clip asset and the track that make it, and functions that
// write timelines as JSON.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/playable/PlayableBehaviour.h"
#include "engine/playable/PlayableGraph.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectJson.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TimelineTypes.h"

namespace Vantor::TimelineTest {

// Emptied by SetUp and not by TearDown, so whatever behaviours write while the engine shuts down
// is gone before the next test looks.
inline std::vector<std::string> g_Log;

inline std::string Seconds(double value) {
    return Format("{:.2f}", value);
}

/// Writes "<tag>.<callback> ..." for every callback, and runs `act` ("<callback>:<command>")
/// the first time that callback comes with a local time of at least `actAt`.
class LogBehaviour : public PlayableBehaviour {
public:
    static void Describe(TypeBuilder<LogBehaviour>& type) {
        type.Base<PlayableBehaviour>()
            .Field("tag", &LogBehaviour::tag, Stored | Script)
            .Field("act", &LogBehaviour::act, Stored | Script)
            .Field("actAt", &LogBehaviour::actAt, Stored | Script)
            .Field("logWeights", &LogBehaviour::logWeights, Stored | Script);
    }

    std::string tag = "b";
    // For example, prepare:time 1.5 with actAt 0.5 moves the director to 1.5 in the first
    // PrepareFrame whose playable time is 0.5 or later; empty means no action.
    std::string act;
    double actAt = 0.0;
    bool logWeights = false; ///< Mixers write their inputs' weights.

    void OnPlayableCreate(const Playable& playable) override { Note("create", playable); }
    void OnGraphStart(const Playable& playable) override { Note("start", playable); }
    void OnBehaviourPlay(const Playable& playable, const FrameData& info) override {
        Note("play", playable,
             Format(" t={} d={}", Seconds(playable.GetTime()), Seconds(info.deltaTime)));
    }
    // With logWeights the behaviour's own weight gives way to the list of its inputs' weights, in
    // input order: two inputs at 0.5 and 0.25 give w=[0.5,0.25], and no inputs give w=[].
    void PrepareFrame(const Playable& playable, const FrameData& info) override {
        std::string weights = Format(" w={}", info.weight);
        if (logWeights) {
            weights = " w=[";
            for (int i = 0; i < playable.GetInputCount(); ++i) {
                weights += (i ? "," : "") + Format("{}", playable.GetInputWeight(i));
            }
            weights += "]";
        }
        Note("prepare", playable,
             Format(" t={} d={}{}", Seconds(playable.GetTime()), Seconds(info.deltaTime), weights));
    }
    void ProcessFrame(const Playable& playable, const FrameData& info,
                      Object* playerData) override {
        (void)info;
        Note("process", playable,
             Format(" t={} on={}", Seconds(playable.GetTime()),
                    playerData ? playerData->name : std::string("none")));
    }
    void OnBehaviourPause(const Playable& playable, const FrameData& info) override {
        Note("pause", playable,
             Format(" t={} d={}", Seconds(playable.GetTime()), Seconds(info.deltaTime)));
    }
    void OnGraphStop(const Playable& playable) override { Note("stop", playable); }
    void OnPlayableDestroy(const Playable& playable) override { Note("destroy", playable); }

private:
    // The entry is written before the command runs, so the callback that triggers a command stands
    // in the log ahead of the callbacks the command causes.
    void Note(const char* callback, const Playable& playable, const std::string& detail = {}) {
        g_Log.push_back(tag + "." + callback + detail);
        if (act.empty() || m_Acted) {
            return;
        }
        size_t colon = act.find(':');
        if (act.compare(0, colon, callback) != 0 || playable.GetTime() < actAt) {
            return;
        }
        // Set before the command runs, because a command such as evaluate can come back into this
        // same behaviour; otherwise prepare:evaluate could start itself again without end. It also
        // holds when the command throws.
        m_Acted = true;
        std::string command = act.substr(colon + 1);
        auto* director = dynamic_cast<PlayableDirector*>(playable.GetGraph()->GetResolver());
        if (command == "destroy") {
            // This may end the behaviour while its callback is still on the stack, so nothing
            // after the command chain reads a member.
            Object::DestroyImmediate(director->gameObject());
        } else if (command == "stop") {
            director->Stop();
        } else if (command == "pause") {
            director->Pause();
        } else if (command == "evaluate") {
            director->Evaluate();
        } else if (command == "rebuild") {
            director->RebuildGraph();
        } else if (command == "throw") {
            throw InvalidOperationError(tag + " failed on purpose");
        } else if (command.starts_with("time ")) {
            director->SetTime(std::stod(command.substr(5)));
        } else if (command.starts_with("play ") || command.starts_with("evaluate ")) {
            // Another director, found by its object's name.
            size_t space = command.find(' ');
            // The name is everything after the first space, so it may hold spaces itself. That
            // object must exist and carry a PlayableDirector by the time the command runs.
            GameObject* other = GameObject::Find(command.substr(space + 1));
            auto* otherDirector = other ? other->GetComponent<PlayableDirector>() : nullptr;
            if (command.starts_with("play ")) {
                otherDirector->Play();
            } else {
                otherDirector->Evaluate();
            }
        }
    }

    bool m_Acted = false;
};

/// A clip asset whose behaviour is copied from its template.
class LogAsset : public PlayableAsset {
public:
    static void Describe(TypeBuilder<LogAsset>& type) {
        // The JSON key is template, which LogClip writes; the member needs another name since
        // template is a C++ keyword.
        type.Base<PlayableAsset>().Field("template", &LogAsset::behaviourTemplate, Stored | Script);
    }
    Ref<LogBehaviour> behaviourTemplate;

    Playable CreatePlayable(PlayableGraph& graph, GameObject*) override {
        return ScriptPlayable<LogBehaviour>::Create(graph, behaviourTemplate.Get());
    }
};

/// A clip asset whose playable cannot be made.
class BrokenAsset : public PlayableAsset {
public:
    static void Describe(TypeBuilder<BrokenAsset>& type) { type.Base<PlayableAsset>(); }
    Playable CreatePlayable(PlayableGraph&, GameObject*) override {
        // Comes up while the playable is being made, before the clip has any callback to log.
        // LogClip writes only LogAsset clips, so a test spells out the JSON for this one itself.
        throw InvalidOperationError("this clip cannot be made");
    }
};

/// A track whose mixer writes its callbacks under the track's name, with the input weights.
class LogTrack : public TrackAsset {
public:
    static void Describe(TypeBuilder<LogTrack>& type) { type.Base<TrackAsset>(); }

    Playable CreateTrackMixer(PlayableGraph& graph, GameObject*, int inputCount) override {
        auto mixerTemplate = MakeRef<LogBehaviour>();
        mixerTemplate->tag = name;
        mixerTemplate->logWeights = true;
        return ScriptPlayable<LogBehaviour>::Create(graph, mixerTemplate.Get(), inputCount);
    }
};

/// JSON for a clip of a `LogAsset` whose behaviour is tagged `tag`; `extra` adds clip fields.
inline std::string LogClip(const std::string& tag, double start, double duration,
                           const std::string& extra = {}, const std::string& behaviour = {}) {
    // Doubled braces are literal ones in the format. The last two arguments bring their own
    // leading comma or are empty, so the JSON stays valid either way. Nothing is escaped, so a tag
    // must not contain a quote.
    return Format(R"({{"$type": "TimelineClip", "displayName": "{0}", "start": {1},
        "duration": {2}{3}, "asset": {{"$type": "LogAsset", "template":
        {{"$type": "LogBehaviour", "tag": "{0}"{4}}}}}}})",
                  tag, start, duration, extra.empty() ? "" : ", " + extra,
                  behaviour.empty() ? "" : ", " + behaviour);
}

inline std::string Track(const std::string& type, const std::string& name,
                         const std::vector<std::string>& clips, const std::string& extra = {}) {
    std::string list;
    for (const std::string& clip : clips) {
        list += (list.empty() ? "" : ", ") + clip;
    }
    return Format(R"({{"$type": "{}", "name": "{}", "clips": [{}]{}}})", type, name, list,
                  extra.empty() ? "" : ", " + extra);
}

inline std::string Timeline(const std::vector<std::string>& tracks, const std::string& extra = {}) {
    std::string list;
    for (const std::string& track : tracks) {
        list += (list.empty() ? "" : ", ") + track;
    }
    return Format(R"({{"$type": "TimelineAsset", "name": "timeline", "tracks": [{}]{}}})", list,
                  extra.empty() ? "" : ", " + extra);
}

/// Registers the timeline's types and the fixtures, steps frames of `step` seconds on a manual
/// clock, and collects error messages.
class TimelineFixture : public testing::Test {
protected:
    // The manual clock goes in before Time::Reset, so that whatever the reset reads of the clock
    // is already under the test's control. Finish comes after the last Register.
    void SetUp() override {
        RegisterTimelineTypes();
        auto& registry = Registry::Instance();
        registry.Register<LogBehaviour>();
        registry.Register<LogAsset>();
        registry.Register<BrokenAsset>();
        registry.Register<LogTrack>();
        registry.Finish();
        Clock::Set(&m_Clock);
        Time::Reset();
        g_Log.clear();
        // The messages that tests expect are read here, not printed.
        Log::SetOutput([](LogType, std::string_view) {});
        // The listener holds this, so TearDown must remove it before the fixture goes. Messages
        // are copied into strings of their own, and types other than errors and exceptions are
        // left out.
        m_Listener = Log::AddListener([this](const LogMessage& message) {
            if (message.type == LogType::Error || message.type == LogType::Exception) {
                m_Errors.emplace_back(message.message);
            }
        });
    }
    // The engine shuts down first, while the listener, the silent output and the manual clock are
    // still in place. The clock has to be unset here because m_Clock is a member and dies with the
    // fixture.
    void TearDown() override {
        Engine::Shutdown();
        Log::RemoveListener(m_Listener);
        Log::SetOutput(nullptr);
        Clock::Set(nullptr);
    }

    // The clock moves first so that the step sees the new time. A quarter second is exact in
    // binary, so four default frames add up to exactly 1.
    void Frame(double step = 0.25) {
        m_Clock.Advance(step);
        Engine::Step();
    }

    static Ref<TimelineAsset> LoadTimeline(const std::string& json) {
        return ObjectJson::Load<TimelineAsset>(json, "timeline.json");
    }

    /// A director on an object named "Director", bound track by track to objects named after
    /// `targets` (made on first use).
    PlayableDirector* MakeDirector(const Ref<TimelineAsset>& timeline,
                                   const std::vector<std::string>& targets = {"Hero"}) {
        m_DirectorObject = GameObject::Create("Director");
        auto* director = m_DirectorObject->AddComponent<PlayableDirector>();
        director->playOnAwake = false;
        director->SetPlayableAsset(timeline.Get());
        std::vector<TrackAsset*> tracks = timeline->GetOutputTracks();
        // Stops at the shorter of the two lists: with the default target and three tracks, only
        // the first track is bound. An empty name skips its track, so an empty string followed by
        // Hero binds just the second.
        for (size_t i = 0; i < tracks.size() && i < targets.size(); ++i) {
            if (!targets[i].empty()) {
                director->SetGenericBinding(tracks[i], Target(targets[i]));
            }
        }
        return director;
    }

    // Asking twice for one name gives the same object, so two tracks can share a target. m_Targets
    // keeps a reference to it; the returned pointer stays good when the vector grows, since only
    // the references move.
    GameObject* Target(const std::string& name) {
        for (const Ref<GameObject>& object : m_Targets) {
            if (object->name == name) {
                return object.Get();
            }
        }
        m_Targets.push_back(GameObject::Create(name));
        return m_Targets.back().Get();
    }

    ManualClock m_Clock;
    Ref<GameObject> m_DirectorObject;
    std::vector<Ref<GameObject>> m_Targets;
    std::vector<std::string> m_Errors;
    int m_Listener = 0;
};

} // namespace Vantor::TimelineTest
