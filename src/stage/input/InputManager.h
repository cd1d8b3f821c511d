/*
 * Declares named virtual controls, the sources that hold them and the static facade in front of
 * them. VirtualInput owns the shared state (axis and button maps, touch list, simulation flag),
 * while its two subclasses decide when that state outranks the engine's Input. InputManager
 * forwards to one source held in a static Ref, so its static calls work before any manager
 * component exists. Setters and getters meet only in that source: a value set under a name is read
 * back under the same name.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/core/Vector3.h"
#include "engine/input/Input.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"

namespace Vantor {

/// A named axis that on-screen controls and scripts set in place of a device.
class VirtualAxis final : public Object {
public:
    static void Describe(TypeBuilder<VirtualAxis>& type);

    VirtualAxis() = default;
    // Explicit, so a plain string does not turn into an axis by accident. The flag has no effect
    // until the axis is registered.
    explicit VirtualAxis(std::string name, bool matchWithInputManager = true)
        : name(std::move(name))
        , matchWithInputManager(matchWithInputManager) {}

    // Becomes the map key on registration. Changing it afterwards does not move the entry, and
    // Remove would then look under the new name.
    std::string name;
    // When false, registration also records the name in m_AlwaysUseVirtual; the GetAxis overrides
    // do not look at it.
    bool matchWithInputManager = true;

    void Update(float value) noexcept { m_Value = value; }
    float GetValue() const noexcept { return m_Value; }
    // Equal to GetValue, because no smoothing is applied to a virtual axis.
    float GetValueRaw() const noexcept { return m_Value; }
    /// Unregisters the axis from the input facade by its name.
    void Remove();

private:
    float m_Value = 0.0f;
};

/// A named button pressed and released by code. Its down and up queries report a change during
/// the frame after the one in which it happened.
class VirtualButton final : public Object {
public:
    static void Describe(TypeBuilder<VirtualButton>& type);

    VirtualButton() = default;
    explicit VirtualButton(std::string name, bool matchWithInputManager = true)
        : name(std::move(name))
        , matchWithInputManager(matchWithInputManager) {}

    std::string name;
    bool matchWithInputManager = true;

    void Pressed();
    void Released();
    // Gives the current state at once, unlike the down and up queries, which wait for the next
    // frame.
    bool GetButton() const noexcept { return m_Pressed; }
    bool GetButtonDown() const;
    bool GetButtonUp() const;
    void Remove();

private:
    // Starts well below any real frame. At frame 0 the queries compare with -1, so an initial 0 or
    // -1 would make an untouched button report a change early on.
    int m_LastPressedFrame = -5;
    int m_ReleasedFrame = -5;
    bool m_Pressed = false;
};

/// An input source: the engine's input mixed with injected axes, buttons, mouse and touches.
class VirtualInput : public Object {
public:
    static void Describe(TypeBuilder<VirtualInput>& type);

    // Setting it does not raise IsSimulation. MobileInput returns it at all times, StandaloneInput
    // only while simulating.
    Vector3 virtualMousePosition;

    bool IsSimulate() const noexcept { return IsSimulation; }

    bool AxisExists(const std::string& name) const { return m_VirtualAxes.Contains(name); }
    bool ButtonExists(const std::string& name) const { return m_VirtualButtons.Contains(name); }
    void RegisterVirtualAxis(const Ref<VirtualAxis>& axis);
    void RegisterVirtualButton(const Ref<VirtualButton>& button);
    void UnRegisterVirtualAxis(const std::string& name);
    void UnRegisterVirtualButton(const std::string& name);
    VirtualAxis* VirtualAxisReference(const std::string& name) const;

    void SetVirtualMousePositionX(float x) { virtualMousePosition.x = x; }
    void SetVirtualMousePositionY(float y) { virtualMousePosition.y = y; }
    void SetVirtualMousePositionZ(float z) { virtualMousePosition.z = z; }
    void SetVirtualMousePosition(Vector3 position) { virtualMousePosition = position; }
    // The flag is shared with touches and mouse buttons, so this also sends touch reads back to
    // the device; the entries in touchList stay.
    void ResetVirtualMousePosition() {
        virtualMousePosition = {};
        IsSimulation = false;
    }
    // The one place that shortens touchList. Clearing the flag along with it hands touch reads
    // back to the device instead of reporting zero simulated touches.
    void ResetVirtualTouch() {
        touchList.clear();
        IsSimulation = false;
    }

    // raw selects the engine's unsmoothed reading and makes no difference to a virtual value.
    virtual float GetAxis(const std::string& name, bool raw) = 0;
    virtual bool GetButton(const std::string& name) = 0;
    virtual bool GetButtonDown(const std::string& name) = 0;
    virtual bool GetButtonUp(const std::string& name) = 0;
    virtual void SetButtonDown(const std::string& name) = 0;
    virtual void SetButtonUp(const std::string& name) = 0;
    virtual void SetAxisPositive(const std::string& name) = 0;
    virtual void SetAxisNegative(const std::string& name) = 0;
    virtual void SetAxisZero(const std::string& name) = 0;
    virtual void SetAxis(const std::string& name, float value) = 0;
    virtual Vector3 MousePosition() = 0;
    virtual bool GetMouseButton(int button) = 0;
    virtual bool GetMouseButtonDown(int button) = 0;
    virtual bool GetMouseButtonUp(int button) = 0;
    virtual void SetMouseButton(int type, bool isClick) = 0;
    virtual void SetMouseButtonDown(int type, bool isClick) = 0;
    virtual void SetMouseButtonUp(int type, bool isClick) = 0;
    // The index is a slot in the source's touch list, not an identifier handed out by the device.
    virtual void SetTouch(Vector2 position, TouchPhase phase, int index) = 0;
    virtual int TouchCount() = 0;
    virtual Touch GetTouch(int index) = 0;

protected:
    // Holds a Ref to each axis, so a registered axis lives at least until it is unregistered.
    OrderedMap<std::string, Ref<VirtualAxis>> m_VirtualAxes;
    OrderedMap<std::string, Ref<VirtualButton>> m_VirtualButtons;
    /// Names registered without matching the engine's axes; kept for callers that list them.
    std::vector<std::string> m_AlwaysUseVirtual;
    // One switch for all simulated input, raised by the touch setter of MobileInput and the mouse
    // button setters of StandaloneInput, and lowered by the two resets above.
    bool IsSimulation = false;
    // Position in the list is the index that SetTouch and GetTouch use, so removing a single entry
    // would renumber those after it.
    std::vector<Touch> touchList;
    int m_TouchCount = 0;
};

/// The input source in use: virtual axes and buttons first, simulated touches in place of the
/// device's once one is injected.
class MobileInput final : public VirtualInput {
public:
    static void Describe(TypeBuilder<MobileInput>& type);

    void AddButton(const std::string& name);
    void AddAxes(const std::string& name);
    // Despite its name it returns the current number of touches, not a difference; TouchCount
    // forwards to it.
    int TouchCountChange();

    float GetAxis(const std::string& name, bool raw) override;
    bool GetButton(const std::string& name) override;
    bool GetButtonDown(const std::string& name) override;
    bool GetButtonUp(const std::string& name) override;
    void SetButtonDown(const std::string& name) override;
    void SetButtonUp(const std::string& name) override;
    // The three shortcuts go through SetAxis, so they too create an axis that does not exist yet.
    void SetAxisPositive(const std::string& name) override { SetAxis(name, 1.0f); }
    void SetAxisNegative(const std::string& name) override { SetAxis(name, -1.0f); }
    void SetAxisZero(const std::string& name) override { SetAxis(name, 0.0f); }
    void SetAxis(const std::string& name, float value) override;
    // Always the injected position; the engine's mouse is not read, and the value is zero until
    // something sets it.
    Vector3 MousePosition() override { return virtualMousePosition; }
    bool GetMouseButton(int) override { return false; }
    bool GetMouseButtonDown(int) override { return false; }
    bool GetMouseButtonUp(int) override { return false; }
    void SetMouseButton(int type, bool isClick) override;
    void SetMouseButtonDown(int type, bool isClick) override;
    void SetMouseButtonUp(int type, bool isClick) override;
    void SetTouch(Vector2 position, TouchPhase phase, int index) override;
    int TouchCount() override { return TouchCountChange(); }
    Touch GetTouch(int index) override;

private:
    // Gives every button method get-or-create behaviour, so none of them has to handle a missing
    // name.
    VirtualButton& ButtonNamed(const std::string& name);
};

/// A desktop source that simulates mouse buttons; nothing selects it.
class StandaloneInput final : public VirtualInput {
public:
    static void Describe(TypeBuilder<StandaloneInput>& type);

    // The values match the engine's button numbers as used by the getters, where 0 is left and 1
    // is right; Store compares them with the int passed by callers.
    enum class MouseType { Left_Click = 0, Right_Click = 1 };

    float GetAxis(const std::string& name, bool raw) override;
    // Named buttons come straight from the engine, so a VirtualButton registered on this source
    // does not affect these three queries.
    bool GetButton(const std::string& name) override { return Input::GetButton(name); }
    bool GetButtonDown(const std::string& name) override { return Input::GetButtonDown(name); }
    bool GetButtonUp(const std::string& name) override { return Input::GetButtonUp(name); }
    void SetButtonDown(const std::string&) override { NotPossible(); }
    void SetButtonUp(const std::string&) override { NotPossible(); }
    void SetAxisPositive(const std::string&) override { NotPossible(); }
    void SetAxisNegative(const std::string&) override { NotPossible(); }
    void SetAxisZero(const std::string&) override { NotPossible(); }
    void SetAxis(const std::string&, float) override { NotPossible(); }
    Vector3 MousePosition() override;
    bool GetMouseButton(int button) override;
    bool GetMouseButtonDown(int button) override;
    bool GetMouseButtonUp(int button) override;
    void SetMouseButton(int type, bool isClick) override;
    void SetMouseButtonDown(int type, bool isClick) override;
    void SetMouseButtonUp(int type, bool isClick) override;
    // Injected touches are ignored here without an error, unlike the button and axis setters,
    // which throw.
    void SetTouch(Vector2, TouchPhase, int) override {}
    int TouchCount() override { return m_TouchCount; }
    Touch GetTouch(int) override { return Touch{0, {}, {}, {}, 0.0f, 0, TouchPhase::Began}; }

private:
    // Marked noreturn because every call ends in an exception, so no code after it runs.
    [[noreturn]] static void NotPossible();
    static void Store(bool& left, bool& right, int type, bool value);

    // Three independent pairs for held, down and up. Setting one does not update the others, and
    // no frame count resets them.
    bool SimulateMouseButton_Left = false;
    bool SimulateMouseButton_Right = false;
    bool SimulateMouseButtonDown_Left = false;
    bool SimulateMouseButtonDown_Right = false;
    bool SimulateMouseButtonUp_Left = false;
    bool SimulateMouseButtonUp_Right = false;
};

// Declared at namespace scope, beside the enum's own namespace, so that code describing types can
// find it by argument type.
void Describe(TypeBuilder<StandaloneInput::MouseType>& type);

/// The input facade that gestures, on-screen controls and scripts read in place of the engine's
/// input. Its static members forward to one `VirtualInput` source.
class InputManager final : public Behaviour {
public:
    static void Describe(TypeBuilder<InputManager>& type);

    // Makes MobileInput::GetAxis return 0 instead of the device's value. Nonzero virtual axes
    // still get through, and virtual buttons and touches do not check it.
    bool disableInput = false;

    /// The single instance: the live one, one found in the loaded scenes, or a new scene object
    /// named "InputManager".
    static InputManager* instance();
    /// The input source, made on first need.
    static VirtualInput& activeInput();
    // Makes the input source, not the component; instance() is what makes the component.
    static void Create();

    // A plain lookup: unlike GetButton and its relatives, the two Exists queries do not create
    // what they ask about.
    static bool AxisExists(const std::string& name) { return activeInput().AxisExists(name); }
    static bool ButtonExists(const std::string& name) { return activeInput().ButtonExists(name); }
    static void RegisterVirtualAxis(const Ref<VirtualAxis>& axis);
    static void RegisterVirtualButton(const Ref<VirtualButton>& button);
    // Throws ArgumentNullError when no name is given, whereas the button version below takes a
    // plain string.
    static void UnRegisterVirtualAxis(const std::optional<std::string>& name);
    static void UnRegisterVirtualButton(const std::string& name);
    static VirtualAxis* VirtualAxisReference(const std::string& name);
    static float GetAxis(const std::string& name) { return activeInput().GetAxis(name, false); }
    static float GetAxisRaw(const std::string& name) { return activeInput().GetAxis(name, true); }
    static bool GetButton(const std::string& name) { return activeInput().GetButton(name); }
    static bool GetButtonDown(const std::string& name) { return activeInput().GetButtonDown(name); }
    static bool GetButtonUp(const std::string& name) { return activeInput().GetButtonUp(name); }
    static void SetButtonDown(const std::string& name) { activeInput().SetButtonDown(name); }
    static void SetButtonUp(const std::string& name) { activeInput().SetButtonUp(name); }
    static void SetAxisPositive(const std::string& name) { activeInput().SetAxisPositive(name); }
    static void SetAxisNegative(const std::string& name) { activeInput().SetAxisNegative(name); }
    static void SetAxisZero(const std::string& name) { activeInput().SetAxisZero(name); }
    static void SetAxis(const std::string& name, float value) {
        activeInput().SetAxis(name, value);
    }
    // With a MobileInput as the source this is the injected position, so code that needs the
    // device's pointer has to read the engine's Input.
    static Vector3 mousePosition() { return activeInput().MousePosition(); }
    static void SetVirtualMousePositionX(float x) { activeInput().SetVirtualMousePositionX(x); }
    static void SetVirtualMousePositionY(float y) { activeInput().SetVirtualMousePositionY(y); }
    static void SetVirtualMousePositionZ(float z) { activeInput().SetVirtualMousePositionZ(z); }
    static void SetVirtualMousePosition(Vector3 p) { activeInput().SetVirtualMousePosition(p); }
    static void ResetVirtualMousePosition() { activeInput().ResetVirtualMousePosition(); }
    static bool GetMouseButton(int button) { return activeInput().GetMouseButton(button); }
    static bool GetMouseButtonDown(int button) { return activeInput().GetMouseButtonDown(button); }
    static bool GetMouseButtonUp(int button) { return activeInput().GetMouseButtonUp(button); }
    // Throws while the source is a MobileInput, which has no mouse buttons; the same goes for the
    // two setters that follow.
    static void SetMouseButton(int type, bool isClick) {
        activeInput().SetMouseButton(type, isClick);
    }
    static void SetMouseButtonDown(int type, bool isClick) {
        activeInput().SetMouseButtonDown(type, isClick);
    }
    /// Stored scripts call it by this name.
    static void SetMouseMouseButtonUp(int type, bool isClick) {
        activeInput().SetMouseButtonUp(type, isClick);
    }
    // Valid indices for GetTouch run from 0 to this value minus 1. Read it again after SetTouch or
    // a reset, since either can switch between device and simulated touches.
    static int touchCount() { return activeInput().TouchCount(); }
    static void SetTouch(Vector2 position, TouchPhase phase, int index) {
        activeInput().SetTouch(position, phase, index);
    }
    static Touch GetTouch(int index) { return activeInput().GetTouch(index); }
    /// Makes the active virtual input the touches that the shell's script helpers read.
    static void InstallAsTouchSource();
    static void ResetVirtualTouch() { activeInput().ResetVirtualTouch(); }
    static bool anyKeyDown();
    // Not a pure query: it removes one injected press when it finds one, so two scripts asking for
    // the same key share a single injection.
    static bool GetKeyDown(KeyCode key);
    static void SetKeyDown(KeyCode key);
    // Read straight from the engine, so simulation has no effect on it.
    static Vector3 GetAcceleration() { return Input::acceleration(); }
    static bool isGyroAvailable();
    // Can be null, so check it before use; the gyroscope helpers below do that themselves.
    static Gyroscope* GetGyro() { return Input::gyro(); }
    static Vector3 GetGyroRotationRateUnbiased();
    static void EnableGyro(bool enabled);
    static void SetGyroInterval(float seconds);

    /// Names the input source and the key-down queue as class state (see `ClassState`).
    static void KeepClassState();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Held apart from the component, so axes and buttons registered before a manager wakes, or
    // after it is destroyed, are kept.
    static inline Ref<VirtualInput> s_ActiveInput;
    // Refers to the component without being its owner; read it through TryGet, which yields null
    // once the component is gone.
    static inline Handle<InputManager> s_Instance;
    // Injected key presses in the order they were set, each waiting for one GetKeyDown call.
    static inline std::vector<KeyCode> keyCodes;
};

} // namespace Vantor
