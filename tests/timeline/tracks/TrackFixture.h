/*
 * Replaces the services that timeline tracks call with recorders, so that a test can drive a
 * timeline step by step and then read what was asked of each neighbour. SetUp installs the
 * recorders before any script runs, Run and Load bring in Lua code and timelines, and Frame moves
 * time. The recorders start nothing on their own: a play ends when it is stopped or a test calls
 * Finish, and a rig starts when a test calls Start. TearDown unhooks the recorders, the clock and
 * the log listener, since all of them depend on the fixture being alive.
 */
#pragma once

// A stepping fixture for the custom tracks: the types and bind handlers registered, a Lua state,
// and neighbours that record what the tracks ask of them (the event bus, the playable manager's
// plays, the camera manager's rigs).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "binding/data/BindableObject.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectJson.h"
#include "engine/script/LuaState.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "stage/GameObjectManager.h"
#include "timeline/tracks/TimelineTracksTypes.h"
#include "timeline/tracks/TrackBinds.h"
#include "timeline/tracks/TrackServices.h"

namespace Vantor::TrackTests {

/// Keeps every raise in order; `Deliver` hands them to listeners and lets owned data go.
class RecordingBus final : public ITrackEventBus {
public:
    struct Raised {
        std::string key;
        Ref<BindableObject> args;
        bool owned = false;
    };
    std::vector<Raised> raised;

    void Raise(const std::string& key, BindableObject* args, bool deleteArgs) override {
        raised.push_back({key, args, deleteArgs});
    }
    // The fill function runs at once, so a test can read the arguments as soon as the raise is
    // recorded; without one they stay empty. The data is made here, so it is always marked as
    // owned.
    void RaiseNewCustom(const std::string& key,
                        const std::function<void(BindableObject*)>& fill) override {
        BindableObject* args = BindableObject::New();
        if (fill) {
            fill(args);
        }
        raised.push_back({key, args, true});
    }
    std::string Keys() const {
        std::string text;
        for (const Raised& each : raised) {
            text += (text.empty() ? "" : " ") + each.key;
        }
        return text;
    }
};

/// Plays by id, each a record of what was asked of it.
class RecordingPlays final : public ITrackPlays {
public:
    struct Play {
        std::string object;
        bool loop = false;
        bool clone = false;
        bool hold = false;
        bool stopped = false;
        bool paused = false;
        // Stays at -1 until SetTime is called, so a test can tell a jump to 0 from no jump.
        double time = -1.0;
        Ref<BindableObject> data;
        std::function<void(int)> stopCallback;
    };
    std::map<int, Play> plays;
    std::vector<std::string> calls;
    // Counts from 1 in each test, so expected call texts can name ids outright and -1 stays free
    // to mean no play.
    int nextId = 1;
    std::map<PlayableDirector*, int> directorIds;

    // Makes a play even for a null object, which is recorded as "none". The play gets its own data
    // object, filled from the source, because Finish deletes the play's data and must leave the
    // caller's alone.
    int PlayGameObject(GameObject* go, bool loop, bool clone, BindableObject* source) override {
        int id = nextId++;
        Play& play = plays[id];
        play.object = go ? go->name : "none";
        play.loop = loop;
        play.clone = clone;
        play.data = BindableObject::New();
        if (source != nullptr) {
            play.data->Set(source);
        }
        calls.push_back(Format("play {} {}", id, play.object));
        return id;
    }
    // Recorded before the play ends, so "stop 1" comes ahead of whatever the stop callback does.
    void Stop(int id, float) override {
        calls.push_back(Format("stop {}", id));
        Finish(id);
    }
    // Indexing the map adds an entry for an unknown id, here and in the setters below; the lookups
    // use find and add none.
    void SetIsHold(int id, bool hold) override {
        plays[id].hold = hold;
        calls.push_back(Format("hold {} {}", id, hold));
    }
    void SetIsLoop(int id, bool loop) override {
        plays[id].loop = loop;
        calls.push_back(Format("loop {} {}", id, loop));
    }
    void SetTime(int id, double time) override {
        plays[id].time = time;
        calls.push_back(Format("time {} {}", id, time));
    }
    void Pause(int id) override {
        plays[id].paused = true;
        calls.push_back(Format("pause {}", id));
    }
    void Resume(int id) override {
        plays[id].paused = false;
        calls.push_back(Format("resume {}", id));
    }
    bool IsPaused(int id) override {
        auto found = plays.find(id);
        return found != plays.end() && found->second.paused;
    }
    void SetStopCallback(int id, std::function<void(int)> callback) override {
        plays[id].stopCallback = std::move(callback);
    }
    BindableObject* GetDataFromID(int id) override {
        auto found = plays.find(id);
        return found != plays.end() ? found->second.data.Get() : nullptr;
    }
    int GetIDFromDirector(PlayableDirector* director) override {
        auto found = directorIds.find(director);
        return found != directorIds.end() ? found->second : -1;
    }
    /// Ends a play as the manager does: its stop callback, then its data goes back to the pool.
    void Finish(int id) {
        Play& play = plays[id];
        if (play.stopped) {
            return;
        }
        // Set before the callback runs, so a callback that stops the same play again returns at
        // once instead of ending it twice.
        play.stopped = true;
        // Runs while the play's data is still there, so the callback can read it through
        // GetDataFromID. The copy keeps the function alive if the callback sets another one.
        if (auto callback = play.stopCallback) {
            callback(id);
        }
        play.data->Delete();
    }
    std::string Calls() {
        std::string text;
        for (const std::string& each : calls) {
            text += (text.empty() ? "" : ", ") + each;
        }
        // Each reading covers only what came after the previous one, so a test can check one step
        // at a time.
        calls.clear();
        return text;
    }
};

/// Rig requests by id, each with its data.
class RecordingCameras final : public ITrackCameras {
public:
    std::vector<std::string> calls;
    std::map<int, std::function<void(int)>> startCallbacks;
    std::map<int, Ref<BindableObject>> rigData;
    int nextId = 1;
    Camera* mainCamera = nullptr;
    CameraBrain* brain = nullptr;

    int EnablePrefabCamera(int group, const std::string& path, const Vector3& position,
                           const Vector3&) override {
        return Request("async", group, path, position);
    }
    int EnablePrefabCameraSync(int group, const std::string& path, const Vector3& position,
                               const Vector3&) override {
        return Request("sync", group, path, position);
    }
    void SetPrefabStartCallback(int id, std::function<void(int)> callback) override {
        startCallbacks[id] = std::move(callback);
    }
    BindableObject* GetPrefabCameraData(int id) override {
        auto found = rigData.find(id);
        return found != rigData.end() ? found->second.Get() : nullptr;
    }
    Camera* GetCurEnableMainCamera() override { return mainCamera; }
    CameraBrain* enabledVcamBrain() override { return brain; }

    /// The rig starts: the manager calls its start callback.
    void Start(int id) {
        if (auto found = startCallbacks.find(id); found != startCallbacks.end() && found->second) {
            found->second(id);
        }
    }

private:
    // Both forms share one id sequence and one text layout, such as "sync 2 0 rig (x, y, z)"; the
    // second vector of the request is not recorded.
    int Request(const char* form, int group, const std::string& path, const Vector3& position) {
        int id = nextId++;
        rigData[id] = BindableObject::New();
        calls.push_back(Format("{} {} {} {} ({}, {}, {})", form, id, group, path, position.x,
                               position.y, position.z));
        return id;
    }
};

class TrackFixture : public testing::Test {
protected:
    void SetUp() override {
        RegisterTimelineTracksTypes();
        Registry::Instance().Finish();
        Clock::Set(&m_Clock);
        Time::Reset();
        static bool registered = false;
        if (!registered) { // Bind registrations last for the whole run.
            TrackBinds::InitPlayables();
            registered = true;
        }
        // The services are given plain pointers to members of this fixture, so they must be
        // cleared before it is destroyed.
        TrackServices::Install(&bus, &plays, &cameras);
        Log::SetOutput([](LogType, std::string_view) {});
        m_Listener = Log::AddListener([this](const LogMessage& message) {
            if (message.type == LogType::Error || message.type == LogType::Exception) {
                errors.emplace_back(message.message);
            }
        });
        lua.Create();
    }
    void TearDown() override {
        GameObjectManager::Clear();
        lua.Close();
        Engine::Shutdown();
        // Comes after the shutdown, so a track that is torn down there can still reach the
        // services.
        TrackServices::Install(nullptr, nullptr, nullptr);
        Log::RemoveListener(m_Listener);
        Log::SetOutput(nullptr);
        Clock::Set(nullptr);
    }

    // The clock moves first, so the engine step sees the new time. Steps of 0.25 have an exact
    // binary form: four frames add up to exactly 1.
    void Frame(double step = 0.25) {
        m_Clock.Advance(step);
        Engine::Step();
    }
    // Gives back the first result only, as text, and an empty text if the script returns nothing;
    // scripts that check several values join them into one string.
    std::string Run(const std::string& source) {
        auto results = lua.Run(source, "=test");
        return results.empty() ? "" : results[0].ToString();
    }
    /// A timeline from stored JSON, as designers write it, handed to Lua under `global`.
    TimelineAsset* Load(const std::string& json, const char* global = "timeline") {
        Ref<TimelineAsset> timeline = ObjectJson::Load<TimelineAsset>(json, "timeline.json");
        // Keeps the timeline alive as long as the fixture, so the plain pointer given to the
        // caller stays good even after another Load reuses the global.
        m_Timelines.push_back(timeline);
        lua.SetGlobal(global, timeline.Get());
        return timeline.Get();
    }

    LuaState lua;
    RecordingBus bus;
    RecordingPlays plays;
    RecordingCameras cameras;
    std::vector<std::string> errors;

private:
    ManualClock m_Clock;
    int m_Listener = -1;
    std::vector<Ref<TimelineAsset>> m_Timelines;
};

} // namespace Vantor::TrackTests
