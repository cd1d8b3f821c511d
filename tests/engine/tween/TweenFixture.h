#pragma once

// A frame-stepped engine for the tween tests, and a float to tween.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/TweenTypes.h"
#include "engine/tween/Tweens.h"

namespace Vantor {

class TweenTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterTweenTypes();
        Clock::Set(&m_Clock);
        Time::Reset();
        m_Listener = Log::AddListener(Log::MessageListener([this](const LogMessage& message) {
            if (message.type == LogType::Error || message.type == LogType::Exception) {
                errors.emplace_back(message.message);
            }
        }));
    }
    void TearDown() override {
        Engine::Shutdown();
        Log::RemoveListener(m_Listener);
        Clock::Set(nullptr);
    }

    /// One frame of `seconds` (a quarter second unless told otherwise).
    void Frame(double seconds = 0.25) {
        m_Clock.Advance(seconds);
        Engine::Step();
    }
    void Frames(int count, double seconds = 0.25) {
        for (int i = 0; i < count; ++i) {
            Frame(seconds);
        }
    }

    /// A linear tween of `value`.
    Ref<Tweener> Animate(float& value, float end, float duration) {
        Ref<Tweener> tween =
            Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration);
        tween->SetEase(Ease::Linear);
        return tween;
    }

    /// A callback that writes its name to the log.
    TweenCallback Note(std::string name) {
        return [this, name] { log.push_back(name); };
    }
    /// Notes every callback of a tween as "<prefix><callback>".
    void NoteAll(Tween& tween, const std::string& prefix = "") {
        tween.OnStart(Note(prefix + "start"))
            ->OnUpdate(Note(prefix + "update"))
            ->OnStepComplete(Note(prefix + "step"))
            ->OnComplete(Note(prefix + "complete"))
            ->OnKill(Note(prefix + "kill"));
    }

    std::vector<std::string> log;
    std::vector<std::string> errors;
    ManualClock m_Clock;

private:
    int m_Listener = 0;
};

} // namespace Vantor
