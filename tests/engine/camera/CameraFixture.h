#pragma once

// A scene with an engine camera carrying a brain, and virtual cameras to show on it, stepped in
// frames of a chosen length.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraTypes.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/gfx/DrawingTest.h"

namespace Vantor::CameraTest {

class CameraFixture : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        RegisterCameraTypes();
        m_Main = GameObject::Create("Main Camera");
        m_Main->SetTag("MainCamera");
        m_Camera = m_Main->AddComponent<Camera>();
        m_Brain = m_Main->AddComponent<CameraBrain>();
        m_Listener = Log::AddListener([this](const LogMessage& message) {
            if (message.type == LogType::Error || message.type == LogType::Exception) {
                m_Errors.emplace_back(message.message);
            }
        });
    }
    void TearDown() override {
        Log::RemoveListener(m_Listener);
        m_Main = nullptr;
        DrawingTest::TearDown();
    }

    /// A virtual camera at `position` looking along +Z, with the lens' field of view.
    VirtualCamera* Virtual(const std::string& name, Vector3 position, float fieldOfView,
                           int priority = 10) {
        Ref<GameObject> object = GameObject::Create(name);
        object->transform()->SetPosition(position);
        auto* camera = object->AddComponent<VirtualCamera>();
        camera->lens.fieldOfView = fieldOfView;
        camera->priority = priority;
        return camera;
    }

    /// One frame of `seconds`.
    void Step(double seconds) {
        m_Clock.Advance(seconds);
        Engine::Step();
    }

    /// Where the engine camera is and what it sees through, as text that tables compare.
    std::string Shown() const {
        Vector3 at = m_Main->transform()->position();
        return Format("x={:.2f} fov={:.1f}", at.x, m_Camera->fieldOfView());
    }

    Ref<GameObject> m_Main;
    Camera* m_Camera = nullptr;
    CameraBrain* m_Brain = nullptr;
    std::vector<std::string> m_Errors;
    int m_Listener = -1;
};

inline bool Close(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
    return (a - b).magnitude() <= tolerance;
}

} // namespace Vantor::CameraTest
