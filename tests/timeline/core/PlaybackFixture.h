/*
 * Runs the engine on a hand-driven clock, so that time passes for a play when a test calls `Frame`
 * and not otherwise. Scripts build templates with `MakeShow`, hand them to the playback managers,
 * and let callbacks write to a Lua list that `Log` returns and empties. Errors logged by the
 * engine are gathered in `errors`, where a test can expect them or require that there are none.
 */
#pragma once

// Scripts play timelines built in Lua: a stepping fixture with a log that callbacks write to.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/script/LuaState.h"
#include "stage/GameObjectManager.h"
#include "timeline/core/EventPlayManager.h"
#include "timeline/core/PlayableManager.h"
#include "timeline/core/TimelineCoreTypes.h"

namespace Vantor::TimelineCoreTests {

class PlaybackTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterTimelineCoreTypes();
        Registry::Instance().Finish();
        InitTimelineCorePlayables();
        Clock::Set(&m_Clock);
        Time::Reset();
        // Warnings and plain messages are passed over, so an empty `errors` means no error and no
        // exception was logged.
        m_Log = Log::AddListener([this](std::string_view message, std::string_view, LogType type) {
            if (type == LogType::Error || type == LogType::Exception) {
                errors.emplace_back(message);
            }
        });
        lua.Create();
        Run(R"lua(
            log = {}
            function Note(text) log[#log + 1] = text end
            function Log() local text = table.concat(log, ", "); log = {}; return text end
            -- An inactive template whose director plays a timeline of `length` seconds.
            function MakeShow(name, length)
                local go = GameObject(name)
                go:SetActive(false)
                local director = go:AddComponent(PlayableDirector)
                director.playOnAwake = false
                local timeline = TimelineAsset()
                local track = timeline:CreateTrack(ActivationTrack, nil, "Lamp")
                track:CreateClip(ActivationPlayableAsset(), 0, length)
                director.playableAsset = timeline
                return go, timeline
            end
            -- Notes every callback of a play as "<callback> <id>".
            function Watch(id)
                PlayableManager.SetPrePlayCallback(id, function(i) Note("prePlay " .. i - id) end)
                PlayableManager.SetPlayCallback(id, function(i) Note("play " .. i - id) end)
                PlayableManager.SetStopCallback(id, function(i) Note("stop " .. i - id) end)
            end
        )lua");
    }
    // The managers are cleared while the Lua state is open, since they may still hold plays and
    // listeners with Lua callbacks. The log listener captures `this` and must be removed before
    // the fixture goes away.
    void TearDown() override {
        PlayableManager::Clear();
        EventPlayManager::Clear();
        GameObjectManager::Clear();
        lua.Close();
        Log::RemoveListener(m_Log);
        Engine::Shutdown();
        Clock::Set(nullptr);
    }
    // Each call is a chunk of its own, so Lua locals end with it; values needed by a later call
    // must be globals.
    std::string Run(const std::string& source) {
        auto results = lua.Run(source, "=test");
        return results.empty() ? "" : results[0].ToString();
    }
    // The clock moves first, so that the step sees the new time.
    void Frame(double seconds = 0.1) {
        m_Clock.Advance(seconds);
        Engine::Step();
    }
    void Frames(int count, double seconds = 0.1) {
        for (int i = 0; i < count; ++i) {
            Frame(seconds);
        }
    }

    LuaState lua;
    std::vector<std::string> errors;

private:
    ManualClock m_Clock;
    int m_Log = 0;
};

} // namespace Vantor::TimelineCoreTests
