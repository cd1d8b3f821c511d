/*
 * Gives a dialogue test a fresh Lua state, the engine's managers and a clock that moves only when
 * told to. A test sends Lua source to Run, which returns the first result as text, and lets time
 * pass with Frames. Lua globals such as log and id carry state from one Run call to the next. Log
 * empties what it returns, so a check sees just the notes made since the previous one. The
 * managers are shared by the whole process, so TearDown has to clear them before the next test.
 */
#pragma once

// Dialogue timelines built in Lua and played by id: a stepping fixture, a log that hooks write
// to, and helpers that build dialogue and option tracks.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/dialogue/DialogueDatabase.h"
#include "dialogue/dialogue/DialogueTypes.h"
#include "dialogue/dialogue/DialogueUIManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/script/LuaState.h"
#include "stage/GameObjectManager.h"
#include "timeline/core/EventPlayManager.h"
#include "timeline/core/PlayableManager.h"
#include "timeline/core/PlaybackServices.h"
#include "timeline/core/TimelineCoreTypes.h"

namespace Vantor::DialogueTests {

/// The helpers every dialogue test's Lua has.
inline constexpr const char* kDialogueLua = R"lua(
    log = {}
    function Note(text) log[#log + 1] = text end
    function Log() local text = table.concat(log, ", "); log = {}; return text end
    -- A dialogue clip of `step` over [start, start + length) seconds, with fields from `fields`.
    function Clip(track, step, start, length, fields)
        local asset = DialoguePlayableAsset()
        asset.step = step
        for k, v in pairs(fields or {}) do asset[k] = v end
        track:CreateClip(asset, start, length)
        return asset
    end
    -- An inactive scene object whose director plays a timeline with one dialogue track.
    function MakeDialogue(id, group)
        local go = GameObject("Dialogue")
        go:SetActive(false)
        local director = go:AddComponent(PlayableDirector)
        director.playOnAwake = false
        local timeline = TimelineAsset()
        local track = timeline:CreateTrack(DialoguePlayableTrack, nil, id)
        track.group = group or "0"
        director.playableAsset = timeline
        return go, timeline, track
    end
    -- A script handler for `uiType` that notes what it sees and, as interface scripts do, enters
    -- the step's time control.
    function ScriptHandler(uiType)
        DialogueUIManager.RegisterCustomUIHandle(uiType,
            function(data)
                Note("enter " .. data:GetInt("Step") .. " " .. data:GetString("UIPath"))
                DialogueUIManager.EnterTimeControl(data)
            end,
            function(data, step) Note("exit " .. data:GetInt("Step") .. "/" .. step) end)
    end
    -- Plays the dialogue object as a cached template, as content plays.
    function PlayTemplate(go)
        PlayableManager.SetPrefab("Timelines/Talk", go)
        id = PlayableManager.Play("Timelines/Talk", false)
        return id
    end
    function Time() return string.format("%.2f", PlayableManager.GetTime(id)) end
    function Data() return DialogueUIManager.GetCurrentData() end
)lua";

class DialogueTest : public testing::Test {
protected:
    // The order matters: types are registered before Finish, the manual clock is in place before
    // Time is reset, and the log listener is added before any Lua runs, so that errors in the
    // helpers are collected too.
    void SetUp() override {
        RegisterDialogueTypes();
        Registry::Instance().Finish();
        InitTimelineCorePlayables();
        InstallDialoguePlaybackServices();
        Clock::Set(&m_Clock);
        Time::Reset();
        // Warnings and plain messages are passed over. The callback captures this, so TearDown
        // must remove it before the fixture goes away.
        m_Log = Log::AddListener([this](std::string_view message, std::string_view, LogType type) {
            if (type == LogType::Error || type == LogType::Exception) {
                errors.emplace_back(message);
            }
        });
        lua.Create();
        Run(kDialogueLua);
    }
    void TearDown() override {
        // The managers are emptied while the Lua state is still open, because handlers registered
        // by ScriptHandler are Lua functions.
        DovuDurizuvizu::DialogueUIManager::Clear();
        DovuDurizuvizu::DialogueUIManager::ClearCustomUIHandlers();
        PlayableManager::Clear();
        EventPlayManager::Clear();
        GameObjectManager::Clear();
        lua.Close();
        Log::RemoveListener(m_Log);
        Engine::Shutdown();
        // The clock is a member of this fixture, so the global pointer is reset before it dangles,
        // and after the shutdown above.
        Clock::Set(nullptr);
    }
    std::string Run(const std::string& source) {
        // Only the first result is used, so a test joins several values into one string. A chunk
        // that returns nothing gives an empty string.
        auto results = lua.Run(source, "=test");
        return results.empty() ? "" : results[0].ToString();
    }
    void Frames(int count, double seconds = 0.1) {
        for (int i = 0; i < count; ++i) {
            // The clock moves before the step, so the frame already sees the new time. Frames(15)
            // therefore covers 1.5 seconds.
            m_Clock.Advance(seconds);
            Engine::Step();
        }
    }

    LuaState lua;
    // Filled by the log listener; tests expect it to be empty unless they provoke an error.
    std::vector<std::string> errors;

private:
    ManualClock m_Clock;
    int m_Log = 0;
};

} // namespace Vantor::DialogueTests
