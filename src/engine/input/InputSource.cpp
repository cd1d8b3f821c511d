/*
 * Builds input events and hands out the queued ones. The factory methods set the event's type and
 * the fields that type uses, leaving the rest at their defaults. An event pushed into the queue
 * waits there until the next poll moves it to the caller's list.
 */
#include "engine/input/InputSource.h"

namespace Vantor {

// Appends in push order and leaves what the caller's list already holds untouched.
void QueuedInputSource::Poll(std::vector<InputEvent>& events) {
    for (InputEvent& event : m_Pending) {
        events.push_back(std::move(event));
    }
    // The moved-from events are still in the queue, so without this the next poll would deliver
    // them again, emptied of their text.
    m_Pending.clear();
}

InputEvent InputEvent::MouseMove(Vector2 position) {
    InputEvent event;
    event.type = InputEventType::MouseMove;
    event.position = position;
    return event;
}

InputEvent InputEvent::MouseDown(int button, Vector2 position) {
    InputEvent event;
    event.type = InputEventType::MouseDown;
    event.id = button;
    event.position = position;
    return event;
}

InputEvent InputEvent::MouseUp(int button, Vector2 position) {
    // Shares the button and position setup with MouseDown, so only the type differs.
    InputEvent event = MouseDown(button, position);
    event.type = InputEventType::MouseUp;
    return event;
}

InputEvent InputEvent::Wheel(Vector2 delta) {
    InputEvent event;
    event.type = InputEventType::MouseWheel;
    event.delta = delta;
    return event;
}

InputEvent InputEvent::KeyDown(KeyCode key) {
    InputEvent event;
    event.type = InputEventType::KeyDown;
    event.key = key;
    return event;
}

InputEvent InputEvent::KeyUp(KeyCode key) {
    InputEvent event = KeyDown(key);
    event.type = InputEventType::KeyUp;
    return event;
}

InputEvent InputEvent::Typed(std::string text) {
    InputEvent event;
    event.type = InputEventType::Text;
    event.text = std::move(text);
    return event;
}

InputEvent InputEvent::Composition(std::string text, int cursor) {
    InputEvent event;
    event.type = InputEventType::Composition;
    event.text = std::move(text);
    event.cursor = cursor;
    return event;
}

// The caller picks the type, which is not checked here. The finger goes into `id`, the field that
// holds the button for mouse events.
InputEvent InputEvent::Touch(InputEventType type, int finger, Vector2 position) {
    InputEvent event;
    event.type = type;
    event.id = finger;
    event.position = position;
    return event;
}

} // namespace Vantor
