#pragma once

#include <vector>

#include "engine/core/Rect.h"
#include "engine/input/InputEvent.h"

namespace Vantor {

/// Where input comes from: the window's events on the desktop, a queue in tests. The input
/// system asks it once a frame, at the frame's input stage, for what happened since.
class InputSource {
public:
    virtual ~InputSource() = default;

    /// Appends the events since the last poll, oldest first.
    virtual void Poll(std::vector<InputEvent>& events) = 0;
    /// Whether a real mouse is attached; on a phone there is none.
    virtual bool HasMouse() const { return true; }
    /// Whether the device has a rotation sensor; a desktop has none.
    virtual bool HasGyroscope() const { return false; }
    /// Text entry starts or stops (an input field took or lost focus); `area` is where the
    /// candidate window of an IME may go, in screen pixels.
    virtual void SetTextInput(bool active, Rect area) {
        (void)active;
        (void)area;
    }
};

/// A source that hands out the events pushed into it: the tests' source, and the way a script
/// or a replay drives the input system.
class QueuedInputSource final : public InputSource {
public:
    void Push(InputEvent event) { m_Pending.push_back(std::move(event)); }
    void Poll(std::vector<InputEvent>& events) override;
    bool HasMouse() const override { return hasMouse; }
    bool HasGyroscope() const override { return hasGyroscope; }
    void SetTextInput(bool active, Rect area) override {
        textInputActive = active;
        textInputArea = area;
    }

    bool hasMouse = true;
    bool hasGyroscope = false;
    bool textInputActive = false;
    Rect textInputArea;

private:
    std::vector<InputEvent> m_Pending;
};

} // namespace Vantor
