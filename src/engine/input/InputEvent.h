#pragma once

#include <string>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/KeyCode.h"

namespace Vantor {

enum class InputEventType : uint8_t {
    MouseMove,    ///< position
    MouseDown,    ///< button, position
    MouseUp,      ///< button, position
    MouseWheel,   ///< delta (lines; +y is away from the user)
    KeyDown,      ///< key; a held key repeats without a new down
    KeyUp,        ///< key
    Text,         ///< text: committed characters, UTF-8
    Composition,  ///< text: the IME's text being composed, cursor: its caret in UTF-16 units
    TouchDown,    ///< finger, position, pressure
    TouchMove,    ///< finger, position, pressure
    TouchUp,      ///< finger, position
    TouchCancel,  ///< finger
    Acceleration, ///< vector, in g
    Gyroscope,    ///< attitude, vector: rotation rate in radians per second
    Gravity,      ///< vector, in g
    Orientation,  ///< orientation: a `DeviceOrientation` value
    FocusLost,    ///< Everything held is let go.
};

/// One thing that happened on an input device, in screen pixels with the origin at the bottom
/// left.
struct InputEvent {
    InputEventType type = InputEventType::MouseMove;
    /// The mouse button (0 left, 1 right, 2 middle) or the finger.
    int id = 0;
    KeyCode key = KeyCode::None;
    Vector2 position;
    Vector2 delta;
    Vector3 vector;
    Quaternion attitude;
    float pressure = 1.0f;
    int orientation = 0;
    int cursor = 0;
    std::string text;

    static InputEvent MouseMove(Vector2 position);
    static InputEvent MouseDown(int button, Vector2 position);
    static InputEvent MouseUp(int button, Vector2 position);
    static InputEvent Wheel(Vector2 delta);
    static InputEvent KeyDown(KeyCode key);
    static InputEvent KeyUp(KeyCode key);
    static InputEvent Typed(std::string text);
    static InputEvent Composition(std::string text, int cursor);
    static InputEvent Touch(InputEventType type, int finger, Vector2 position);
};

} // namespace Vantor
