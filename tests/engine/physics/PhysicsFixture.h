#pragma once

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/reflect/CoreTypes.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneTypes.h"
#include "engine/scene/Transform.h"

namespace Vantor {

/// A scene whose frames run exactly one fixed step each.
class PhysicsTest : public testing::Test {
protected:
    static constexpr float kStep = 0.02f;

    void SetUp() override {
        RegisterCoreTypes();
        RegisterSceneTypes();
        RegisterPhysicsTypes();
        Clock::Set(&m_Clock);
        Time::Reset();
        Time::SetFixedDeltaTime(kStep);
    }
    void TearDown() override {
        Engine::Shutdown();
        Clock::Set(nullptr);
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            // A hair over one step, so that rounding never skips or doubles a fixed step.
            m_Clock.Advance(kStep * 1.001);
            Engine::Step();
        }
    }

    /// A scene object with one component, placed at `position`.
    template <class T>
    T* Spawn(std::string name, Vector3 position = Vector3(0, 0, 0), int layer = 0) {
        auto object = GameObject::Create(std::move(name));
        object->transform()->SetPosition(position);
        object->SetLayer(layer);
        return object->AddComponent<T>();
    }

    ManualClock m_Clock;
};

} // namespace Vantor
