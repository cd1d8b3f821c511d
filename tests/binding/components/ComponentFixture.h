#pragma once

// Binding components on plain scene objects, stepped by a manual clock, with a target for stored
// events that writes down what reaches it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "binding/components/BindingComponentTypes.h"
#include "binding/data/BindableObject.h"
#include "binding/data/BindableObjectManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/StoredEvent.h"
#include "engine/scene/Transform.h"
#include "stage/GameObjectManager.h"

namespace Vantor::BindingTests {

/// What stored events call: each member writes a line.
class Tally : public Behaviour {
public:
    static void Describe(TypeBuilder<Tally>& type) {
        type.Base<Behaviour>()
            .Method("Ping", &Tally::Ping, Script)
            .Method("Count", &Tally::Count, Script)
            .Method("Flag", &Tally::Flag, Script)
            .Method("Take", &Tally::Take, Script);
    }

    std::vector<std::string> lines;

    void Ping() { lines.push_back("ping"); }
    void Count(int32_t value) { lines.push_back(Format("count {}", value)); }
    void Flag(bool value) { lines.push_back(value ? "flag true" : "flag false"); }
    void Take(Component* value) {
        lines.push_back(value ? "take " + value->gameObject()->name : "take none");
    }

    std::vector<std::string> Heard() { return std::exchange(lines, {}); }

    /// A stored event with one call of `method` with an integer of its own.
    StoredEvent CallWith(const std::string& method, int32_t argument) {
        StoredEvent event = Call(method, false);
        event.calls[0].mode = StoredArgumentMode::Int;
        event.calls[0].intArgument = argument;
        return event;
    }

    /// A stored event with one call of `method`, its argument passed on.
    StoredEvent Call(const std::string& method, bool passed = true) {
        StoredEvent event;
        StoredCall call;
        call.target = this;
        call.method = method;
        call.mode = passed ? StoredArgumentMode::Passed : StoredArgumentMode::None;
        event.calls.push_back(call);
        return event;
    }
};

class ComponentTest : public testing::Test {
public:
    void SetUp() override {
        RegisterBindingComponentTypes();
        Registry::Instance().Register<Tally>();
        Registry::Instance().Finish();
        Clock::Set(&m_Clock);
        Time::Reset();
        m_Listener = Log::AddListener([this](const LogMessage& message) {
            if (message.type == LogType::Error || message.type == LogType::Exception) {
                errors.emplace_back(message.message);
            }
        });
        data = BindableObject::New();
        tally = Object("tally")->AddComponent<Tally>();
    }
    void TearDown() override {
        GameObjectManager::Clear();
        Engine::Shutdown();
        Log::RemoveListener(m_Listener);
        Clock::Set(nullptr);
    }

    /// One frame of `seconds` (a step that floats hold exactly by default).
    void Frame(double seconds = 1.0 / 64) {
        m_Clock.Advance(seconds);
        Engine::Step();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }

    GameObject* Object(const std::string& name, GameObject* parent = nullptr) {
        Ref<GameObject> go = GameObject::Create(name);
        if (parent) {
            go->transform()->SetParent(parent->transform(), false);
        }
        m_Objects.push_back(go);
        return go.Get();
    }

    /// A listener of type T on a new object, following key.
    template <class T>
    T* Spawn(const std::string& key = "k", GameObject* parent = nullptr) {
        T* listener = Object("listener", parent)->AddComponent<T>();
        listener->key = key;
        return listener;
    }

    BindableObject* data = nullptr;
    Tally* tally = nullptr;
    std::vector<std::string> errors;

private:
    ManualClock m_Clock;
    std::vector<Ref<GameObject>> m_Objects;
    int m_Listener = 0;
};

} // namespace Vantor::BindingTests
