#pragma once

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneTypes.h"
#include "engine/scene/Transform.h"

namespace Vantor::Testing {

/// One error or exception that the log received.
struct LoggedError {
    LogType type;
    std::string message;
    const Object* context;
};

/// The scene tests' fixture: the scene types registered, a manual clock that each frame advances,
/// the errors that the log received, and a clean engine after each test.
class SceneTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterSceneTypes();
        // The errors are checked where they are expected, and kept off the test's output.
        Log::SetOutput([](LogType, std::string_view) {});
        Clock::Set(&clock);
        Time::Reset();
        m_Listener = Log::AddListener([this](const LogMessage& message) {
            if (message.type != LogType::Log && message.type != LogType::Warning) {
                errors.push_back({message.type, std::string(message.message), message.context});
            }
        });
    }

    void TearDown() override {
        Engine::Shutdown();
        Log::RemoveListener(m_Listener);
        Log::SetOutput(nullptr);
        Clock::Set(nullptr);
    }

    template <class... T>
    static void Register() {
        (Registry::Instance().Register<T>(), ...);
        Registry::Instance().Finish();
    }

    void Frame(double seconds = 1.0 / 60) {
        clock.Advance(seconds);
        Engine::Step();
    }
    void Frames(int count, double seconds = 1.0 / 60) {
        for (int i = 0; i < count; ++i) {
            Frame(seconds);
        }
    }

    /// Checks what must hold between frames however the scene was changed: the hierarchy's links
    /// agree both ways, nothing destroyed is still in a scene, every live object is reachable
    /// from its scene, and each object's active state follows from its parents.
    static void ExpectConsistentWorld() {
        size_t reachable = 0;
        for (int i = 0; i < SceneManager::sceneCount(); ++i) {
            Scene* scene = SceneManager::GetSceneAt(i);
            for (const Ref<GameObject>& root : scene->Roots()) {
                EXPECT_EQ(root->transform()->parent(), nullptr) << root->name;
                ExpectConsistentObject(*root, *scene, scene->isLoaded(), reachable);
            }
        }
        size_t inScenes = 0;
        for (GameObject* object : GameObject::All()) {
            EXPECT_FALSE(object->IsDestroyed()) << object->name;
            if (object->scene()) {
                ++inScenes;
            } else {
                EXPECT_FALSE(object->activeInHierarchy()) << object->name;
            }
        }
        EXPECT_EQ(reachable, inScenes);
    }

    /// The messages of the errors logged so far, and forgets them.
    std::vector<std::string> TakeErrors() {
        std::vector<std::string> messages;
        for (const LoggedError& error : errors) {
            messages.push_back(error.message);
        }
        errors.clear();
        return messages;
    }

    ManualClock clock;
    std::vector<LoggedError> errors;

private:
    static void ExpectConsistentObject(GameObject& object, Scene& scene, bool parentActive,
                                       size_t& reachable) {
        ++reachable;
        EXPECT_FALSE(object.IsDestroyed()) << object.name;
        EXPECT_EQ(object.scene(), &scene) << object.name;
        EXPECT_EQ(object.activeInHierarchy(), parentActive && object.activeSelf()) << object.name;
        ASSERT_FALSE(object.Components().empty()) << object.name;
        EXPECT_EQ(object.Components().front().Get(), object.transform()) << object.name;
        for (const Ref<Component>& component : object.Components()) {
            EXPECT_FALSE(component->IsDestroyed()) << object.name;
            EXPECT_EQ(component->gameObject(), &object) << object.name;
        }
        for (const Ref<Transform>& child : object.transform()->Children()) {
            EXPECT_EQ(child->parent(), object.transform()) << object.name;
            ExpectConsistentObject(*child->gameObject(), scene, object.activeInHierarchy(),
                                   reachable);
        }
    }

    int m_Listener = 0;
};

} // namespace Vantor::Testing
