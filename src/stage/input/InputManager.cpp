/*
 * Answers input queries by combining the engine's input with values injected by code. Most calls
 * on InputManager pass through activeInput() to one shared VirtualInput, which Create makes as a
 * MobileInput and which holds the named axes and buttons, the touch list and the simulation flag.
 * Setters write that state, and getters read it or fall back on the engine's Input, so a script
 * and an on-screen control using the same name meet in the same object. Keys and the gyroscope
 * bypass the source: injected keys wait in a static queue, and gyroscope calls go to the engine's
 * device.
 */
#include "stage/input/InputManager.h"

#include <algorithm>

#include "engine/core/ClassState.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "shell/helpers/TouchSource.h"

namespace Vantor {

void VirtualAxis::Describe(TypeBuilder<VirtualAxis>& type) {
    // Both constructors are listed because a default argument is not part of a C++ signature;
    // without the one-string form a script would have to pass the flag each time.
    type.Base<Object>()
        .Constructor<std::string>()
        .Constructor<std::string, bool>()
        .Field("name", &VirtualAxis::name, Script)
        .Field("matchWithInputManager", &VirtualAxis::matchWithInputManager, Script)
        .Method("Update", &VirtualAxis::Update, Script)
        .Property("GetValue", &VirtualAxis::GetValue, Script)
        .Property("GetValueRaw", &VirtualAxis::GetValueRaw, Script)
        .Method("Remove", &VirtualAxis::Remove, Script);
}

// Works by name through the active source, so it drops whatever axis is filed under that name,
// even a different object. A name that is not registered is ignored.
void VirtualAxis::Remove() {
    InputManager::UnRegisterVirtualAxis(name);
}

void VirtualButton::Describe(TypeBuilder<VirtualButton>& type) {
    type.Base<Object>()
        .Constructor<std::string>()
        .Constructor<std::string, bool>()
        .Field("name", &VirtualButton::name, Script)
        .Field("matchWithInputManager", &VirtualButton::matchWithInputManager, Script)
        .Method("Pressed", &VirtualButton::Pressed, Script)
        .Method("Released", &VirtualButton::Released, Script)
        .Property("GetButton", &VirtualButton::GetButton, Script)
        .Property("GetButtonDown", &VirtualButton::GetButtonDown, Script)
        .Property("GetButtonUp", &VirtualButton::GetButtonUp, Script)
        .Method("Remove", &VirtualButton::Remove, Script);
}

void VirtualButton::Pressed() {
    // A control may call Pressed every frame while held. Without this check each call would renew
    // the press frame, and GetButtonDown would stay true for the whole hold.
    if (m_Pressed) {
        return;
    }
    m_Pressed = true;
    m_LastPressedFrame = Time::frameCount();
}

// There is no held check here, so a release without a press is still reported by GetButtonUp in
// the next frame.
void VirtualButton::Released() {
    m_Pressed = false;
    m_ReleasedFrame = Time::frameCount();
}

// Looks one frame back, so every reader sees the press for one whole frame, whatever order the
// scripts run in. A press in frame 100 gives false during 100, true during 101 and false again in
// 102.
bool VirtualButton::GetButtonDown() const {
    return m_LastPressedFrame == Time::frameCount() - 1;
}
// If a press and its release both fall in frame 100, this and GetButtonDown are both true during
// 101, while GetButton is already false.
bool VirtualButton::GetButtonUp() const {
    return m_ReleasedFrame == Time::frameCount() - 1;
}
// After removal, the next query for this name on a MobileInput makes a fresh, unpressed button; a
// Ref to the old one no longer affects what the facade reports.
void VirtualButton::Remove() {
    InputManager::UnRegisterVirtualButton(name);
}

void VirtualInput::Describe(TypeBuilder<VirtualInput>& type) {
    // These pointers name the base's virtual methods, so a call through them reaches the override
    // of the actual source. Derived types therefore describe just what they add.
    type.Base<Object>()
        .Field("virtualMousePosition", &VirtualInput::virtualMousePosition, Script)
        .Property("IsSimulate", &VirtualInput::IsSimulate, Script)
        .Method("GetAxis", &VirtualInput::GetAxis, Script)
        .Method("GetButton", &VirtualInput::GetButton, Script)
        .Method("GetButtonDown", &VirtualInput::GetButtonDown, Script)
        .Method("GetButtonUp", &VirtualInput::GetButtonUp, Script)
        .Method("SetButtonDown", &VirtualInput::SetButtonDown, Script)
        .Method("SetButtonUp", &VirtualInput::SetButtonUp, Script)
        .Method("SetAxisPositive", &VirtualInput::SetAxisPositive, Script)
        .Method("SetAxisNegative", &VirtualInput::SetAxisNegative, Script)
        .Method("SetAxisZero", &VirtualInput::SetAxisZero, Script)
        .Method("SetAxis", &VirtualInput::SetAxis, Script)
        .Method("MousePosition", &VirtualInput::MousePosition, Script)
        .Method("GetMouseButton", &VirtualInput::GetMouseButton, Script)
        .Method("GetMouseButtonDown", &VirtualInput::GetMouseButtonDown, Script)
        .Method("GetMouseButtonUp", &VirtualInput::GetMouseButtonUp, Script)
        .Method("SetMouseButton", &VirtualInput::SetMouseButton, Script)
        .Method("SetMouseButtonDown", &VirtualInput::SetMouseButtonDown, Script)
        .Method("SetMouseButtonUp", &VirtualInput::SetMouseButtonUp, Script)
        .Method("SetTouch", &VirtualInput::SetTouch, Script)
        .Method("TouchCount", &VirtualInput::TouchCount, Script)
        .Method("GetTouch", &VirtualInput::GetTouch, Script);
}

// Files the axis under the name it has at this moment. The first holder of a name keeps it; a
// later one is logged as an error and not stored, and the caller gets no exception.
void VirtualInput::RegisterVirtualAxis(const Ref<VirtualAxis>& axis) {
    // Must precede the log line below, which already reads the axis's name.
    if (!axis) {
        throw ArgumentNullError("axis");
    }
    Log::Warning("RegisterVirtualAxis start: " + axis->name);
    if (!m_VirtualAxes.TryAdd(axis->name, axis)) {
        Log::Error("There is already a virtual axis named " + axis->name + " registered.");
        return;
    }
    // Reached only after a successful insert, so a refused duplicate leaves the list untouched.
    if (!axis->matchWithInputManager) {
        m_AlwaysUseVirtual.push_back(axis->name);
    }
}

// Follows the same rules as the axis version. Axes and buttons live in separate maps, so one of
// each may share a name.
void VirtualInput::RegisterVirtualButton(const Ref<VirtualButton>& button) {
    if (!button) {
        throw ArgumentNullError("button");
    }
    if (!m_VirtualButtons.TryAdd(button->name, button)) {
        Log::Error("There is already a virtual button named " + button->name + " registered.");
        return;
    }
    if (!button->matchWithInputManager) {
        m_AlwaysUseVirtual.push_back(button->name);
    }
}

void VirtualInput::UnRegisterVirtualAxis(const std::string& name) {
    if (m_VirtualAxes.Contains(name)) {
        Log::Warning("UnRegisterVirtualAxis Found: " + name);
        m_VirtualAxes.Erase(name);
    }
}

void VirtualInput::UnRegisterVirtualButton(const std::string& name) {
    m_VirtualButtons.Erase(name);
}

// Returns a borrowed pointer, or null for an unknown name. The map's Ref is what keeps the axis
// alive here, so do not hold the pointer beyond its unregistration without a Ref of your own.
VirtualAxis* VirtualInput::VirtualAxisReference(const std::string& name) const {
    const Ref<VirtualAxis>* axis = m_VirtualAxes.Find(name);
    return axis ? axis->Get() : nullptr;
}

void MobileInput::Describe(TypeBuilder<MobileInput>& type) {
    type.Base<VirtualInput>()
        .Method("AddButton", &MobileInput::AddButton, Script)
        .Method("AddAxes", &MobileInput::AddAxes, Script)
        .Property("TouchCountChange", &MobileInput::TouchCountChange, Script);
}

// For a name already in use, registration logs an error and the old button stays, so ButtonNamed
// checks before calling this.
void MobileInput::AddButton(const std::string& name) {
    RegisterVirtualButton(MakeRef<VirtualButton>(name));
}

// The axis gets the default flag, so its name does not enter m_AlwaysUseVirtual.
void MobileInput::AddAxes(const std::string& name) {
    RegisterVirtualAxis(MakeRef<VirtualAxis>(name));
}

// Injected and real touches are never added together: with one injected touch and two fingers on
// the screen, the count is 1.
int MobileInput::TouchCountChange() {
    return IsSimulation ? static_cast<int>(touchList.size()) : Input::touchCount();
}

// A nonzero virtual value wins, then disableInput can silence the device, then the device answers.
// With disableInput set, a virtual 0.5 still returns 0.5, while a device value of 0.3 returns 0.
float MobileInput::GetAxis(const std::string& name, bool raw) {
    if (const Ref<VirtualAxis>* axis = m_VirtualAxes.Find(name)) {
        // Zero counts as "no virtual input", so an axis at rest lets the device through instead of
        // blocking it.
        if ((*axis)->GetValue() != 0.0f) {
            return (*axis)->GetValue();
        }
    }
    // Looking up the instance can create the "InputManager" scene object, so even a plain axis
    // read may add an object to the scene.
    InputManager* manager = InputManager::instance();
    if (manager && manager->disableInput) {
        return 0.0f;
    }
    // The raw flag matters only here; virtual values are the same either way.
    return raw ? Input::GetAxisRaw(name) : Input::GetAxis(name);
}

// Creates the button on first mention, so a query may come before the control that drives it
// exists. From then on ButtonExists is true for the name, and registering another button under it
// is refused.
VirtualButton& MobileInput::ButtonNamed(const std::string& name) {
    if (!m_VirtualButtons.Contains(name)) {
        AddButton(name);
    }
    // Find cannot miss, since the name was either present or has just been added. The reference is
    // to the button object itself, not to the map's entry.
    return **m_VirtualButtons.Find(name);
}

bool MobileInput::GetButton(const std::string& name) {
    return ButtonNamed(name).GetButton();
}
bool MobileInput::GetButtonDown(const std::string& name) {
    return ButtonNamed(name).GetButtonDown();
}
bool MobileInput::GetButtonUp(const std::string& name) {
    return ButtonNamed(name).GetButtonUp();
}
// Takes effect at once for GetButton but only in the next frame for GetButtonDown.
void MobileInput::SetButtonDown(const std::string& name) {
    ButtonNamed(name).Pressed();
}
void MobileInput::SetButtonUp(const std::string& name) {
    ButtonNamed(name).Released();
}

// Creates an unknown axis first. The value holds until the next call, with no decay, so a control
// has to set 0 when it is let go.
void MobileInput::SetAxis(const std::string& name, float value) {
    if (!m_VirtualAxes.Contains(name)) {
        AddAxes(name);
    }
    (*m_VirtualAxes.Find(name))->Update(value);
}

// This source has no mouse buttons: its three setters throw, while the matching getters quietly
// answer false.
void MobileInput::SetMouseButton(int, bool) {
    throw Error("Error", "no suit method");
}
void MobileInput::SetMouseButtonDown(int, bool) {
    throw Error("Error", "no suit method");
}
void MobileInput::SetMouseButtonUp(int, bool) {
    throw Error("Error", "no suit method");
}

// Overwrites the touch at the given slot, or appends one when the slot does not exist. On an empty
// list, index 0 appends; a second call with index 0 updates that same entry. Slot and fingerId
// agree as long as new indices arrive in the order 0, 1, 2.
void MobileInput::SetTouch(Vector2 position, TouchPhase phase, int index) {
    // The size is cast before 1 is subtracted; in unsigned arithmetic an empty list would give a
    // huge number instead of -1, and slot 0 would be indexed without existing.
    if (index < 0 || index > static_cast<int>(touchList.size()) - 1) {
        Touch touch{};
        touch.position = position;
        touch.fingerId = index;
        touch.tapCount = 1;
        touch.phase = phase;
        touch.pressure = 0.0f;
        touch.maximumPossiblePressure = 0.0f;
        touchList.push_back(touch);
    } else {
        Touch& touch = touchList[static_cast<size_t>(index)];
        touch.position = position;
        touch.fingerId = index;
        touch.tapCount = 1;
        touch.phase = phase;
    }
    // From here on counts and touches come from the list, and the device's touches are hidden
    // until a reset clears the flag.
    IsSimulation = true;
}

// The index is checked only for simulated touches; otherwise it goes to the engine as given.
Touch MobileInput::GetTouch(int index) {
    if (!IsSimulation) {
        return Input::GetTouch(index);
    }
    if (index < 0 || index >= static_cast<int>(touchList.size())) {
        throw Error("Error", "Out of index");
    }
    return touchList[static_cast<size_t>(index)];
}

// An enum cannot have a static member, so its description is a free function rather than a
// Describe inside the type.
void Describe(TypeBuilder<StandaloneInput::MouseType>& type) {
    type.Value("Left_Click", StandaloneInput::MouseType::Left_Click)
        .Value("Right_Click", StandaloneInput::MouseType::Right_Click);
}

void StandaloneInput::Describe(TypeBuilder<StandaloneInput>& type) {
    // No names are added: the mouse setters are already described on VirtualInput and reach this
    // class by virtual dispatch.
    type.Base<VirtualInput>();
}

void StandaloneInput::NotPossible() {
    throw Error("Error", " This is not possible to be called for standalone input. Please check "
                         "your platform and code where this is called");
}

// The order is the reverse of MobileInput's: a nonzero device value wins, and the virtual axis is
// read only when the device gives 0. disableInput is not consulted.
float StandaloneInput::GetAxis(const std::string& name, bool raw) {
    float value = raw ? Input::GetAxisRaw(name) : Input::GetAxis(name);
    if (value == 0.0f) {
        // Because SetAxis throws on this source, an axis found here was registered by a caller and
        // is driven through its own Update.
        if (const Ref<VirtualAxis>* axis = m_VirtualAxes.Find(name)) {
            return (*axis)->GetValue();
        }
    }
    return value;
}

Vector3 StandaloneInput::MousePosition() {
    return IsSimulation ? virtualMousePosition : Input::mousePosition();
}

bool StandaloneInput::GetMouseButton(int button) {
    // One flag covers both buttons, so simulating the left also hides the real right button.
    // Button 2 and above still come from the engine.
    if (IsSimulation && (button == 0 || button == 1)) {
        return button == 0 ? SimulateMouseButton_Left : SimulateMouseButton_Right;
    }
    return Input::GetMouseButton(button);
}
// Reads a stored flag, not a frame number, so a simulated "down" lasts until the caller stores
// false.
bool StandaloneInput::GetMouseButtonDown(int button) {
    if (IsSimulation && (button == 0 || button == 1)) {
        return button == 0 ? SimulateMouseButtonDown_Left : SimulateMouseButtonDown_Right;
    }
    return Input::GetMouseButtonDown(button);
}
bool StandaloneInput::GetMouseButtonUp(int button) {
    if (IsSimulation && (button == 0 || button == 1)) {
        return button == 0 ? SimulateMouseButtonUp_Left : SimulateMouseButtonUp_Right;
    }
    return Input::GetMouseButtonUp(button);
}

// Picks the left or right flag of the pair passed in, so the held, down and up setters can share
// it. A type other than 0 or 1 changes neither.
void StandaloneInput::Store(bool& left, bool& right, int type, bool value) {
    if (type == static_cast<int>(MouseType::Left_Click)) {
        left = value;
    } else if (type == static_cast<int>(MouseType::Right_Click)) {
        right = value;
    }
}

// Sets just the held state; down and up have their own setters, and a caller simulating a full
// click has to drive all three.
void StandaloneInput::SetMouseButton(int type, bool isClick) {
    Store(SimulateMouseButton_Left, SimulateMouseButton_Right, type, isClick);
    IsSimulation = true;
}
void StandaloneInput::SetMouseButtonDown(int type, bool isClick) {
    Store(SimulateMouseButtonDown_Left, SimulateMouseButtonDown_Right, type, isClick);
    IsSimulation = true;
}
void StandaloneInput::SetMouseButtonUp(int type, bool isClick) {
    Store(SimulateMouseButtonUp_Left, SimulateMouseButtonUp_Right, type, isClick);
    IsSimulation = true;
}

void InputManager::Describe(TypeBuilder<InputManager>& type) {
    type.Base<Behaviour>()
        .Field("disableInput", &InputManager::disableInput, Stored | Script)
        .Property("instance", &InputManager::instance, Script)
        .Property("activeInput", &InputManager::activeInput, Script)
        .Method("Create", &InputManager::Create, Script)
        .Method("AxisExists", &InputManager::AxisExists, Script)
        .Method("ButtonExists", &InputManager::ButtonExists, Script)
        .Method("RegisterVirtualAxis", &InputManager::RegisterVirtualAxis, Script)
        .Method("RegisterVirtualButton", &InputManager::RegisterVirtualButton, Script)
        .Method("UnRegisterVirtualAxis", &InputManager::UnRegisterVirtualAxis, Script)
        .Method("UnRegisterVirtualButton", &InputManager::UnRegisterVirtualButton, Script)
        .Method("VirtualAxisReference", &InputManager::VirtualAxisReference, Script)
        .Method("GetAxis", &InputManager::GetAxis, Script)
        .Method("GetAxisRaw", &InputManager::GetAxisRaw, Script)
        .Method("GetButton", &InputManager::GetButton, Script)
        .Method("GetButtonDown", &InputManager::GetButtonDown, Script)
        .Method("GetButtonUp", &InputManager::GetButtonUp, Script)
        .Method("SetButtonDown", &InputManager::SetButtonDown, Script)
        .Method("SetButtonUp", &InputManager::SetButtonUp, Script)
        .Method("SetAxisPositive", &InputManager::SetAxisPositive, Script)
        .Method("SetAxisNegative", &InputManager::SetAxisNegative, Script)
        .Method("SetAxisZero", &InputManager::SetAxisZero, Script)
        .Method("SetAxis", &InputManager::SetAxis, Script)
        .Property("mousePosition", &InputManager::mousePosition, Script)
        .Method("SetVirtualMousePositionX", &InputManager::SetVirtualMousePositionX, Script)
        .Method("SetVirtualMousePositionY", &InputManager::SetVirtualMousePositionY, Script)
        .Method("SetVirtualMousePositionZ", &InputManager::SetVirtualMousePositionZ, Script)
        .Method("SetVirtualMousePosition", &InputManager::SetVirtualMousePosition, Script)
        .Method("ResetVirtualMousePosition", &InputManager::ResetVirtualMousePosition, Script)
        .Method("GetMouseButton", &InputManager::GetMouseButton, Script)
        .Method("GetMouseButtonDown", &InputManager::GetMouseButtonDown, Script)
        .Method("GetMouseButtonUp", &InputManager::GetMouseButtonUp, Script)
        .Method("SetMouseButton", &InputManager::SetMouseButton, Script)
        .Method("SetMouseButtonDown", &InputManager::SetMouseButtonDown, Script)
        .Method("SetMouseMouseButtonUp", &InputManager::SetMouseMouseButtonUp, Script)
        .Property("touchCount", &InputManager::touchCount, Script)
        .Method("SetTouch", &InputManager::SetTouch, Script)
        .Method("GetTouch", &InputManager::GetTouch, Script)
        .Method("ResetVirtualTouch", &InputManager::ResetVirtualTouch, Script)
        .Property("anyKeyDown", &InputManager::anyKeyDown, Script)
        .Method("GetKeyDown", &InputManager::GetKeyDown, Script)
        .Method("SetKeyDown", &InputManager::SetKeyDown, Script)
        .Method("GetAcceleration", &InputManager::GetAcceleration, Script)
        .Property("isGyroAvailable", &InputManager::isGyroAvailable, Script)
        .Method("GetGyro", &InputManager::GetGyro, Script)
        .Method("GetGyroRotationRateUnbiased", &InputManager::GetGyroRotationRateUnbiased, Script)
        .Method("EnableGyro", &InputManager::EnableGyro, Script)
        .Method("SetGyroInterval", &InputManager::SetGyroInterval, Script);
}

// Tries the cheapest answer first: the remembered handle, then a search of the objects, then a new
// object. Each later step refreshes the handle, so the search is not repeated while that instance
// lives.
InputManager* InputManager::instance() {
    if (InputManager* live = s_Instance.TryGet()) {
        return live;
    }
    for (GameObject* object : GameObject::All()) {
        // Destroyed components are skipped, or the handle could be set to one on its way out. With
        // several live ones, the first found is taken.
        if (InputManager* found = object->GetComponent<InputManager>();
            found && !found->IsDestroyed()) {
            s_Instance = found;
            return found;
        }
    }
    Ref<GameObject> made = GameObject::Create("InputManager");
    auto* manager = made->AddComponent<InputManager>();
    s_Instance = manager;
    // Makes sure the source exists by the time the new manager is returned; harmless if it was
    // already made.
    Create();
    return manager;
}

VirtualInput& InputManager::activeInput() {
    // Read before the component exists, the facade still has its source.
    Create();
    return *s_ActiveInput;
}

// Does nothing when a source exists. instance(), activeInput() and Awake can therefore all call it
// without losing registered axes, buttons or touches.
void InputManager::Create() {
    if (!s_ActiveInput) {
        s_ActiveInput = MakeRef<MobileInput>();
    }
}

// The first manager to wake claims the handle. A later one stays in the scene but does not replace
// it.
void InputManager::Awake() {
    if (!s_Instance) {
        s_Instance = this;
    }
    if (s_Instance.TryGet() == this) {
        Create();
    }
}

// Only the remembered manager clears the handle, so destroying a second one does no harm. The
// input source is left alone, and its registrations outlive the component.
void InputManager::OnDestroy() {
    if (s_Instance.TryGet() == this) {
        s_Instance.Reset();
    }
}

void InputManager::RegisterVirtualAxis(const Ref<VirtualAxis>& axis) {
    activeInput().RegisterVirtualAxis(axis);
}
void InputManager::RegisterVirtualButton(const Ref<VirtualButton>& button) {
    activeInput().RegisterVirtualButton(button);
}
// The optional lets a missing name be told apart from an empty string: the first throws, the
// second is looked up like any other name.
void InputManager::UnRegisterVirtualAxis(const std::optional<std::string>& name) {
    if (!name) {
        throw ArgumentNullError("name");
    }
    activeInput().UnRegisterVirtualAxis(*name);
}
void InputManager::UnRegisterVirtualButton(const std::string& name) {
    activeInput().UnRegisterVirtualButton(name);
}
VirtualAxis* InputManager::VirtualAxisReference(const std::string& name) {
    return activeInput().VirtualAxisReference(name);
}

namespace {

/// The shell's helpers see the touches of whichever virtual input is active when they ask.
class ActiveInputTouches final : public ITouchSource {
public:
    int TouchCount() override { return InputManager::touchCount(); }
    Touch GetTouch(int index) override { return InputManager::GetTouch(index); }
};

} // namespace

void InputManager::InstallAsTouchSource() {
    // The adapter keeps no state and looks up the active source on each call, so installing it
    // again loses nothing.
    ITouchSource::Install(std::make_shared<ActiveInputTouches>());
}

// Looks at the queue without removing from it, so it stays true until GetKeyDown has taken every
// injected key.
bool InputManager::anyKeyDown() {
    return Input::anyKeyDown() || !keyCodes.empty();
}

// Asking consumes an injected press: after one SetKeyDown, the first call returns true and the
// next returns false unless the device reports the key.
bool InputManager::GetKeyDown(KeyCode key) {
    // A real press returns before the queue is touched, so an injected press of the same key
    // remains for a later call.
    if (Input::GetKeyDown(key)) {
        return true;
    }
    auto queued = std::find(keyCodes.begin(), keyCodes.end(), key);
    if (queued == keyCodes.end()) {
        return false;
    }
    keyCodes.erase(queued);
    return true;
}

// Duplicates are kept, so two calls for one key satisfy two queries. Entries have no frame and do
// not expire by themselves.
void InputManager::SetKeyDown(KeyCode key) {
    keyCodes.push_back(key);
}

// Lists all three static members of the class; a new static that counts as class state needs its
// own line here.
void InputManager::KeepClassState() {
    ClassState::Keep(s_ActiveInput);
    ClassState::Keep(s_Instance);
    ClassState::Keep(keyCodes);
}

bool InputManager::isGyroAvailable() {
    return Input::gyroSupported();
}

// Without a gyroscope the result is a zero vector, which looks the same as a device at rest;
// isGyroAvailable tells them apart.
Vector3 InputManager::GetGyroRotationRateUnbiased() {
    Gyroscope* gyro = Input::gyro();
    return gyro ? gyro->rotationRateUnbiased() : Vector3{};
}

// Does nothing when the engine has no gyroscope, so callers need no check of their own.
void InputManager::EnableGyro(bool enabled) {
    if (Gyroscope* gyro = Input::gyro()) {
        gyro->enabled = enabled;
    }
}

void InputManager::SetGyroInterval(float seconds) {
    if (Gyroscope* gyro = Input::gyro()) {
        gyro->updateInterval = seconds;
    }
}

} // namespace Vantor
