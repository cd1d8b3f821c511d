#pragma once

#include "CanvasTest.h"

#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Selectable.h"
#include "engine/canvas/Toggle.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputSource.h"

namespace Vantor {

/// An event system over a canvas, driven by injected touches.
class Controls : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        Input::SetSource(&m_Input);
        Ref<GameObject> system = GameObject::Create("EventSystem");
        m_System = system->AddComponent<EventSystem>();
        system->AddComponent<StandaloneInputModule>();
        m_Canvas = OverlayCanvas();
        m_Canvas->gameObject()->AddComponent<GraphicRaycaster>();
        m_Listener = Log::AddListener([this](const LogMessage& message) {
            if (message.type != LogType::Log && message.type != LogType::Warning) {
                m_Errors.emplace_back(message.message);
            }
        });
    }

    void TearDown() override {
        Log::RemoveListener(m_Listener);
        Input::SetSource(nullptr);
        Input::Reset();
        CanvasTest::TearDown();
    }

    void Touch(InputEventType type, Vector2 at) {
        m_Input.Push(InputEvent::Touch(type, 1, at));
        Frame();
    }

    /// Enough frames for the colour fades to end.
    void Settle() {
        for (int i = 0; i < 12; ++i) {
            Frame();
        }
    }

    void Tap(Vector2 at) {
        Touch(InputEventType::TouchDown, at);
        Touch(InputEventType::TouchUp, at);
    }

    /// A control of type `T` on a white image placed by its centre.
    template <class T>
    T* Control(Vector2 size, Vector2 at, const char* name) {
        Image* image = Box(m_Canvas->transform(), size, at, Color::white, name);
        T* control = image->gameObject()->template AddComponent<T>();
        control->SetTargetGraphic(image);
        return control;
    }

    /// A toggle with a check mark: a smaller dark image inside it.
    Toggle* CheckBox(Vector2 at, const char* name, ToggleGroup* group) {
        auto* toggle = Control<Toggle>({40, 40}, at, name);
        Image* mark = Box(toggle->transform(), {20, 20}, {0, 0}, Color(0.1f, 0.1f, 0.6f), "mark");
        mark->SetRaycastTarget(false);
        toggle->SetGraphic(mark);
        toggle->SetGroup(group);
        toggle->onValueChanged.Add([this, name](bool on) {
            m_Heard.push_back(std::string(name) + (on ? ":on" : ":off"));
        });
        return toggle;
    }

    /// Presses and releases a key, a frame each, while `held` is held.
    void Key(KeyCode key, KeyCode held = KeyCode::None) {
        if (held != KeyCode::None) {
            m_Input.Push(InputEvent::KeyDown(held));
        }
        m_Input.Push(InputEvent::KeyDown(key));
        Frame();
        m_Input.Push(InputEvent::KeyUp(key));
        if (held != KeyCode::None) {
            m_Input.Push(InputEvent::KeyUp(held));
        }
        Frame();
    }

    QueuedInputSource m_Input;
    EventSystem* m_System = nullptr;
    Canvas* m_Canvas = nullptr;
    std::vector<std::string> m_Heard;
    /// Errors and exceptions logged during the test.
    std::vector<std::string> m_Errors;
    int m_Listener = 0;
};

} // namespace Vantor
