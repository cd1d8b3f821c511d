#pragma once

// A stepping fixture for the animation tests, a component with values for curves to drive and
// methods for events to call, and the controllers that the tests play.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectJson.h"
#include "support/character/SkinnedCharacter.h"

namespace Vantor::AnimationTest {

inline std::vector<std::string> g_Heard;

/// Values for curves, and the methods that clips' events call.
class Receiver : public Behaviour {
public:
    static void Describe(TypeBuilder<Receiver>& type) {
        type.Base<Behaviour>()
            .Field("glow", &Receiver::glow, Stored | Script)
            .Field("offset", &Receiver::offset, Stored | Script)
            .Field("flag", &Receiver::flag, Stored | Script)
            .Method("Step", &Receiver::Step, Script)
            .Method("Count", &Receiver::Count, Script)
            .Method("Say", &Receiver::Say, Script)
            .Method("Hear", &Receiver::Hear, Script)
            .Method("Vanish", &Receiver::Vanish, Script)
            .Method("Replay", &Receiver::Replay, Script);
    }
    float glow = 0.0f;
    Vector3 offset;
    bool flag = false;

    void Step() { g_Heard.push_back("Step"); }
    void Count(int n) { g_Heard.push_back(Format("Count {}", n)); }
    void Say(const std::string& text) { g_Heard.push_back("Say " + text); }
    void Hear(const AnimationEvent& event) {
        g_Heard.push_back(Format("Hear {} at {}", event.functionName, event.time));
    }
    /// Poses its animator again from inside an event.
    void Replay() {
        g_Heard.push_back("Replay");
        if (auto* animator = gameObject() ? gameObject()->GetComponent<Animator>() : nullptr) {
            animator->Update(0.25f);
        }
    }
    void Vanish() {
        g_Heard.push_back("Vanish");
        Object::DestroyImmediate(gameObject());
    }
};

/// Registers the animation types and the receiver, steps frames on a manual clock, collects
/// errors and warnings.
class AnimationFixture : public testing::Test {
protected:
    void SetUp() override {
        RegisterAnimationTypes();
        Registry::Instance().Register<Receiver>();
        Registry::Instance().Finish();
        Clock::Set(&m_Clock);
        Time::Reset();
        g_Heard.clear();
        Log::SetOutput([](LogType, std::string_view) {});
        m_Listener = Log::AddListener([this](const LogMessage& message) {
            if (message.type != LogType::Log) {
                m_Messages.emplace_back(message.message);
            }
        });
    }
    void TearDown() override {
        Engine::Shutdown();
        Log::RemoveListener(m_Listener);
        Log::SetOutput(nullptr);
        Clock::Set(nullptr);
    }

    void Frame(double step = 0.25) {
        m_Clock.Advance(step);
        Engine::Step();
    }

    /// A controller with one layer per list of (state name, clip); the second layer on is
    /// additive when asked.
    static Ref<AnimatorController>
    Controller(const std::vector<std::vector<std::pair<std::string, AnimationClip*>>>& layers,
               bool additiveAbove = false) {
        auto controller = MakeRef<AnimatorController>();
        for (size_t l = 0; l < layers.size(); ++l) {
            AnimatorControllerLayer& layer = controller->layers.emplace_back();
            layer.name = l == 0 ? "Base Layer" : Format("Layer {}", l);
            layer.blendingMode = l > 0 && additiveAbove ? AnimatorLayerBlendingMode::Additive
                                                        : AnimatorLayerBlendingMode::Override;
            for (const auto& [stateName, clip] : layers[l]) {
                layer.states.push_back({stateName, clip, 1.0f, ""});
            }
        }
        return controller;
    }

    ManualClock m_Clock;
    int m_Listener = -1;
    std::vector<std::string> m_Messages;
};

/// The angle about Z in degrees, from -180 to 180.
inline float AngleZ(const Transform& transform) {
    float z = transform.localEulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
}

} // namespace Vantor::AnimationTest
