#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/InputSource.h"
#include "engine/input/KeyCode.h"
#include "engine/reflect/Object.h"

namespace Vantor {

template <class T>
class TypeBuilder;

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };
enum class TouchType { Direct = 0, Indirect = 1, Stylus = 2 };
enum class DeviceOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    FaceUp = 5,
    FaceDown = 6,
};
enum class IMECompositionMode { Auto = 0, On = 1, Off = 2 };

/// One finger on the screen during one frame. Positions are in pixels from the bottom left.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    /// Where the finger first came down.
    Vector2 rawPosition;
    /// How far it moved since the last frame.
    Vector2 deltaPosition;
    /// Seconds since the finger last changed.
    float deltaTime = 0.0f;
    /// 1 for a single tap, 2 for a double tap and so on: taps close together in time and place.
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
    TouchType type = TouchType::Direct;
    float pressure = 1.0f;
    float maximumPossiblePressure = 1.0f;
    float radius = 0.0f;

    bool operator==(const Touch&) const = default;
};

enum class AxisType { KeyOrMouseButton = 0, MouseMovement = 1 };

/// One entry of the named-axis table. Several entries may share a name; the axis then reports
/// the one with the largest value.
struct InputAxis {
    std::string name;
    std::string negativeButton;
    std::string positiveButton;
    std::string altNegativeButton;
    std::string altPositiveButton;
    /// Units per second at which a button axis falls back to 0 when released.
    float gravity = 3.0f;
    /// Values closer to 0 than this read as 0.
    float dead = 0.001f;
    /// Units per second at which a button axis moves toward its target; for mouse movement, the
    /// factor applied to the pixels moved.
    float sensitivity = 3.0f;
    /// Jumps to 0 when the opposite button is pressed.
    bool snap = false;
    bool invert = false;
    AxisType type = AxisType::KeyOrMouseButton;
    /// For mouse movement: 0 across, 1 up, 2 the wheel.
    int axis = 0;

    bool operator==(const InputAxis&) const = default;
};

/// The device's rotation sensor.
class Gyroscope final : public Object {
public:
    static void Describe(TypeBuilder<Gyroscope>& type);

    bool enabled = false;
    float updateInterval = 1.0f / 60.0f;

    Quaternion attitude() const noexcept { return m_Attitude; }
    /// Radians per second about each axis.
    Vector3 rotationRate() const noexcept { return m_RotationRate; }
    Vector3 rotationRateUnbiased() const noexcept { return m_RotationRate; }
    /// In g, in the device's frame.
    Vector3 gravity() const noexcept { return m_Gravity; }
    /// The acceleration less gravity.
    Vector3 userAcceleration() const noexcept;

    /// What the sensor last read; the input system calls these.
    void SetRotation(Quaternion attitude, Vector3 rotationRate) noexcept {
        m_Attitude = attitude;
        m_RotationRate = rotationRate;
    }
    void SetGravity(Vector3 gravity) noexcept { m_Gravity = gravity; }

private:
    Quaternion m_Attitude;
    Vector3 m_RotationRate;
    Vector3 m_Gravity{0.0f, -1.0f, 0.0f};
};

/// What the input devices report this frame: touches, mouse, keys, typed text, named axes and
/// the motion sensors. It is read by scripts and the interface's event system, and updated once
/// a frame, at the frame's input stage, from the installed `InputSource`.
///
/// On the desktop the mouse also acts as a touch (finger `mouseTouchId`), so that code that reads
/// only touches works with a mouse; `mouseActsAsTouch` turns that off. Conversely, on a device
/// without a mouse, the first touch drives mouse button 0 and the mouse position.
class Input {
public:
    /// Adds the frame handler that updates the input state; harmless to call twice.
    static void Install();
    /// The source to read; null reads nothing. The caller keeps it alive while it is set.
    static void SetSource(InputSource* source);
    static InputSource* Source() noexcept;
    /// Reads the source and advances every state by one frame.
    static void Update();
    /// Forgets everything held and pressed, and restores the default settings and axes.
    static void Reset();

    static int touchCount();
    /// `IndexError` outside 0 .. touchCount - 1.
    static Touch GetTouch(int index);
    static std::vector<Touch> touches();
    static bool touchSupported();
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
    static bool mouseActsAsTouch();
    static void SetMouseActsAsTouch(bool enabled);
    static int mouseTouchId();
    static void SetMouseTouchId(int id);
    static bool simulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool enabled);
    /// The finger that stands for the mouse on a device without one, also in the frame in which
    /// it let go; -1 when none does.
    static int mouseFinger();
    /// Seconds between one tap's end and the next one's start that still count as a multi-tap.
    static float multiTapTime();
    static void SetMultiTapTime(float seconds);
    /// Pixels between taps that still count as a multi-tap.
    static float multiTapDistance();
    static void SetMultiTapDistance(float pixels);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    /// By name ("a", "space", "left shift"); `ArgumentError` for an unknown name.
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    static bool anyKey();
    static bool anyKeyDown();

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();
    static bool mousePresent();

    /// A named axis, smoothed (-1 .. 1 for buttons); `ArgumentError` when no axis has the name.
    static float GetAxis(std::string_view name);
    /// The same without smoothing: -1, 0 or 1 for buttons.
    static float GetAxisRaw(std::string_view name);
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
    /// Sets every axis to 0 until its buttons are pressed again.
    static void ResetInputAxes();
    static std::vector<InputAxis> axes();
    /// Replaces the axis table; `ArgumentError` names an entry with an unknown button.
    static void SetAxes(const std::vector<InputAxis>& axes);
    /// The built-in table: "Horizontal", "Vertical", "Fire1", "Fire2", "Fire3", "Jump",
    /// "Mouse X", "Mouse Y", "Mouse ScrollWheel", "Submit", "Cancel".
    static std::vector<InputAxis> DefaultAxes();

    /// Text typed this frame; backspace is "\b" and return "\n".
    static std::string inputString();
    /// The text the IME is composing, not yet typed.
    static std::string compositionString();
    /// The caret inside the composition, in UTF-16 units.
    static int compositionCaret();
    /// Where the IME's candidate window goes, in screen pixels.
    static Vector2 compositionCursorPos();
    static void SetCompositionCursorPos(Vector2 position);
    static IMECompositionMode imeCompositionMode();
    static void SetImeCompositionMode(IMECompositionMode mode);
    static bool imeIsSelected();

    /// The last acceleration, in g.
    static Vector3 acceleration();
    /// The rotation sensor's readings. There is always one to read, and it reads nothing on a
    /// device without the sensor: ask `gyroSupported` first.
    static Gyroscope* gyro();
    /// Whether the input source has a rotation sensor.
    static bool gyroSupported();
    static DeviceOrientation deviceOrientation();
};

/// Describes the input library's types to the registry.
void RegisterInputTypes();

} // namespace Vantor
