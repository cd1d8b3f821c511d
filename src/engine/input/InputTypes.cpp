/*
 * Describes the input enums, structs and the static Input interface to the reflection registry, so
 * that scripts can reach them by name. The Describe overloads pair each name with an enumerator,
 * field, getter or method, and RegisterInputTypes hands the types to the registry, closes the
 * batch and adds a hook that resets the input state. The strings are the names that callers on the
 * script side use, so they have to stay the same when a C++ member is renamed. The flags on a
 * member tell how it is exposed: Script alone, or Stored as well for the axis settings.
 */
#include "engine/core/ClassState.h"
#include "engine/input/Input.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

namespace {

// Input::GetKey accepts a key code or a name, so its bare address does not say which version is
// meant. This wrapper and the five after it have one signature each, and their addresses can be
// passed to the type builder without a cast.
bool GetKeyByCode(KeyCode key) {
    return Input::GetKey(key);
}
bool GetKeyDownByCode(KeyCode key) {
    return Input::GetKeyDown(key);
}
bool GetKeyUpByCode(KeyCode key) {
    return Input::GetKeyUp(key);
}
// The versions by name take a string view and pass it on unchanged; turning the name into a key is
// left to Input. They are registered under the same script names as the versions by code.
bool GetKeyByName(std::string_view name) {
    return Input::GetKey(name);
}
bool GetKeyDownByName(std::string_view name) {
    return Input::GetKeyDown(name);
}
bool GetKeyUpByName(std::string_view name) {
    return Input::GetKeyUp(name);
}

} // namespace

// Gives the enumerators their reflected names, spelled as in C++. These are not the names that
// KeyName returns and KeyFromName accepts: KeypadEnter is "KeypadEnter" here but "enter" there,
// and PageUp is "PageUp" here but "page up" there. A key added to the enum needs a line in this
// chain to have a reflected name, and separately a name in KeyCode.cpp to be found by text.
void Describe(TypeBuilder<KeyCode>& type) {
    type.Value("None", KeyCode::None)
        .Value("Backspace", KeyCode::Backspace)
        .Value("Tab", KeyCode::Tab)
        .Value("Clear", KeyCode::Clear)
        .Value("Return", KeyCode::Return)
        .Value("Pause", KeyCode::Pause)
        .Value("Escape", KeyCode::Escape)
        .Value("Space", KeyCode::Space)
        .Value("Exclaim", KeyCode::Exclaim)
        .Value("DoubleQuote", KeyCode::DoubleQuote)
        .Value("Hash", KeyCode::Hash)
        .Value("Dollar", KeyCode::Dollar)
        .Value("Percent", KeyCode::Percent)
        .Value("Ampersand", KeyCode::Ampersand)
        .Value("Quote", KeyCode::Quote)
        .Value("LeftParen", KeyCode::LeftParen)
        .Value("RightParen", KeyCode::RightParen)
        .Value("Asterisk", KeyCode::Asterisk)
        .Value("Plus", KeyCode::Plus)
        .Value("Comma", KeyCode::Comma)
        .Value("Minus", KeyCode::Minus)
        .Value("Period", KeyCode::Period)
        .Value("Slash", KeyCode::Slash)
        .Value("Alpha0", KeyCode::Alpha0)
        .Value("Alpha1", KeyCode::Alpha1)
        .Value("Alpha2", KeyCode::Alpha2)
        .Value("Alpha3", KeyCode::Alpha3)
        .Value("Alpha4", KeyCode::Alpha4)
        .Value("Alpha5", KeyCode::Alpha5)
        .Value("Alpha6", KeyCode::Alpha6)
        .Value("Alpha7", KeyCode::Alpha7)
        .Value("Alpha8", KeyCode::Alpha8)
        .Value("Alpha9", KeyCode::Alpha9)
        .Value("Colon", KeyCode::Colon)
        .Value("Semicolon", KeyCode::Semicolon)
        .Value("Less", KeyCode::Less)
        .Value("Equals", KeyCode::Equals)
        .Value("Greater", KeyCode::Greater)
        .Value("Question", KeyCode::Question)
        .Value("At", KeyCode::At)
        .Value("LeftBracket", KeyCode::LeftBracket)
        .Value("Backslash", KeyCode::Backslash)
        .Value("RightBracket", KeyCode::RightBracket)
        .Value("Caret", KeyCode::Caret)
        .Value("Underscore", KeyCode::Underscore)
        .Value("BackQuote", KeyCode::BackQuote)
        .Value("A", KeyCode::A)
        .Value("B", KeyCode::B)
        .Value("C", KeyCode::C)
        .Value("D", KeyCode::D)
        .Value("E", KeyCode::E)
        .Value("F", KeyCode::F)
        .Value("G", KeyCode::G)
        .Value("H", KeyCode::H)
        .Value("I", KeyCode::I)
        .Value("J", KeyCode::J)
        .Value("K", KeyCode::K)
        .Value("L", KeyCode::L)
        .Value("M", KeyCode::M)
        .Value("N", KeyCode::N)
        .Value("O", KeyCode::O)
        .Value("P", KeyCode::P)
        .Value("Q", KeyCode::Q)
        .Value("R", KeyCode::R)
        .Value("S", KeyCode::S)
        .Value("T", KeyCode::T)
        .Value("U", KeyCode::U)
        .Value("V", KeyCode::V)
        .Value("W", KeyCode::W)
        .Value("X", KeyCode::X)
        .Value("Y", KeyCode::Y)
        .Value("Z", KeyCode::Z)
        .Value("LeftCurlyBracket", KeyCode::LeftCurlyBracket)
        .Value("Pipe", KeyCode::Pipe)
        .Value("RightCurlyBracket", KeyCode::RightCurlyBracket)
        .Value("Tilde", KeyCode::Tilde)
        .Value("Delete", KeyCode::Delete)
        .Value("Keypad0", KeyCode::Keypad0)
        .Value("Keypad1", KeyCode::Keypad1)
        .Value("Keypad2", KeyCode::Keypad2)
        .Value("Keypad3", KeyCode::Keypad3)
        .Value("Keypad4", KeyCode::Keypad4)
        .Value("Keypad5", KeyCode::Keypad5)
        .Value("Keypad6", KeyCode::Keypad6)
        .Value("Keypad7", KeyCode::Keypad7)
        .Value("Keypad8", KeyCode::Keypad8)
        .Value("Keypad9", KeyCode::Keypad9)
        .Value("KeypadPeriod", KeyCode::KeypadPeriod)
        .Value("KeypadDivide", KeyCode::KeypadDivide)
        .Value("KeypadMultiply", KeyCode::KeypadMultiply)
        .Value("KeypadMinus", KeyCode::KeypadMinus)
        .Value("KeypadPlus", KeyCode::KeypadPlus)
        .Value("KeypadEnter", KeyCode::KeypadEnter)
        .Value("KeypadEquals", KeyCode::KeypadEquals)
        .Value("UpArrow", KeyCode::UpArrow)
        .Value("DownArrow", KeyCode::DownArrow)
        .Value("RightArrow", KeyCode::RightArrow)
        .Value("LeftArrow", KeyCode::LeftArrow)
        .Value("Insert", KeyCode::Insert)
        .Value("Home", KeyCode::Home)
        .Value("End", KeyCode::End)
        .Value("PageUp", KeyCode::PageUp)
        .Value("PageDown", KeyCode::PageDown)
        .Value("F1", KeyCode::F1)
        .Value("F2", KeyCode::F2)
        .Value("F3", KeyCode::F3)
        .Value("F4", KeyCode::F4)
        .Value("F5", KeyCode::F5)
        .Value("F6", KeyCode::F6)
        .Value("F7", KeyCode::F7)
        .Value("F8", KeyCode::F8)
        .Value("F9", KeyCode::F9)
        .Value("F10", KeyCode::F10)
        .Value("F11", KeyCode::F11)
        .Value("F12", KeyCode::F12)
        .Value("F13", KeyCode::F13)
        .Value("F14", KeyCode::F14)
        .Value("F15", KeyCode::F15)
        .Value("Numlock", KeyCode::Numlock)
        .Value("CapsLock", KeyCode::CapsLock)
        .Value("ScrollLock", KeyCode::ScrollLock)
        .Value("RightShift", KeyCode::RightShift)
        .Value("LeftShift", KeyCode::LeftShift)
        .Value("RightControl", KeyCode::RightControl)
        .Value("LeftControl", KeyCode::LeftControl)
        .Value("RightAlt", KeyCode::RightAlt)
        .Value("LeftAlt", KeyCode::LeftAlt)
        .Value("RightCommand", KeyCode::RightCommand)
        .Value("LeftCommand", KeyCode::LeftCommand)
        .Value("LeftWindows", KeyCode::LeftWindows)
        .Value("RightWindows", KeyCode::RightWindows)
        .Value("AltGr", KeyCode::AltGr)
        .Value("Help", KeyCode::Help)
        .Value("Print", KeyCode::Print)
        .Value("SysReq", KeyCode::SysReq)
        .Value("Break", KeyCode::Break)
        .Value("Menu", KeyCode::Menu)
        .Value("Mouse0", KeyCode::Mouse0)
        .Value("Mouse1", KeyCode::Mouse1)
        .Value("Mouse2", KeyCode::Mouse2)
        .Value("Mouse3", KeyCode::Mouse3)
        .Value("Mouse4", KeyCode::Mouse4)
        .Value("Mouse5", KeyCode::Mouse5)
        .Value("Mouse6", KeyCode::Mouse6);
}

// Each value is tied to its enumerator and not to its position in the chain, so reordering these
// lines does not change which name belongs to which phase.
void Describe(TypeBuilder<TouchPhase>& type) {
    type.Value("Began", TouchPhase::Began)
        .Value("Moved", TouchPhase::Moved)
        .Value("Stationary", TouchPhase::Stationary)
        .Value("Ended", TouchPhase::Ended)
        .Value("Canceled", TouchPhase::Canceled);
}

void Describe(TypeBuilder<TouchType>& type) {
    type.Value("Direct", TouchType::Direct)
        .Value("Indirect", TouchType::Indirect)
        .Value("Stylus", TouchType::Stylus);
}

// Unknown is a named value like the others, so a script can compare the result of Input's
// `deviceOrientation` with it.
void Describe(TypeBuilder<DeviceOrientation>& type) {
    type.Value("Unknown", DeviceOrientation::Unknown)
        .Value("Portrait", DeviceOrientation::Portrait)
        .Value("PortraitUpsideDown", DeviceOrientation::PortraitUpsideDown)
        .Value("LandscapeLeft", DeviceOrientation::LandscapeLeft)
        .Value("LandscapeRight", DeviceOrientation::LandscapeRight)
        .Value("FaceUp", DeviceOrientation::FaceUp)
        .Value("FaceDown", DeviceOrientation::FaceDown);
}

// The names for the mode that Input exposes as `imeCompositionMode`, a property with both a getter
// and a setter, so scripts may assign these values as well as read them.
void Describe(TypeBuilder<IMECompositionMode>& type) {
    type.Value("Auto", IMECompositionMode::Auto)
        .Value("On", IMECompositionMode::On)
        .Value("Off", IMECompositionMode::Off);
}

// Tells apart axes driven by keys or buttons from axes driven by mouse movement. These names
// should stay stable, because an axis's `type` is among the fields marked Stored.
void Describe(TypeBuilder<AxisType>& type) {
    type.Value("KeyOrMouseButton", AxisType::KeyOrMouseButton)
        .Value("MouseMovement", AxisType::MouseMovement);
}

// A touch is plain data: its members are registered as fields, by member pointer, with no getter
// in between. None is marked Stored, unlike those of InputAxis, since a touch is a momentary
// reading and not a setting. The default constructor is registered too, so a Touch can be made
// through reflection.
void Describe(TypeBuilder<Touch>& type) {
    type.Field("fingerId", &Touch::fingerId, Script)
        .Field("position", &Touch::position, Script)
        .Field("rawPosition", &Touch::rawPosition, Script)
        .Field("deltaPosition", &Touch::deltaPosition, Script)
        .Field("deltaTime", &Touch::deltaTime, Script)
        .Field("tapCount", &Touch::tapCount, Script)
        .Field("phase", &Touch::phase, Script)
        .Field("type", &Touch::type, Script)
        .Field("pressure", &Touch::pressure, Script)
        .Field("maximumPossiblePressure", &Touch::maximumPossiblePressure, Script)
        .Field("radius", &Touch::radius, Script)
        .Constructor<>();
}

// Every field carries Stored besides Script, because an axis is configuration. A field added to
// InputAxis has to be listed here with both flags to be treated like its neighbours, and renaming
// one of these strings changes the name that goes with the stored value. Whole lists of axes are
// read and replaced through Input's `axes` property.
void Describe(TypeBuilder<InputAxis>& type) {
    type.Field("name", &InputAxis::name, Stored | Script)
        .Field("negativeButton", &InputAxis::negativeButton, Stored | Script)
        .Field("positiveButton", &InputAxis::positiveButton, Stored | Script)
        .Field("altNegativeButton", &InputAxis::altNegativeButton, Stored | Script)
        .Field("altPositiveButton", &InputAxis::altPositiveButton, Stored | Script)
        .Field("gravity", &InputAxis::gravity, Stored | Script)
        .Field("dead", &InputAxis::dead, Stored | Script)
        .Field("sensitivity", &InputAxis::sensitivity, Stored | Script)
        .Field("snap", &InputAxis::snap, Stored | Script)
        .Field("invert", &InputAxis::invert, Stored | Script)
        .Field("type", &InputAxis::type, Stored | Script)
        .Field("axis", &InputAxis::axis, Stored | Script)
        .Constructor<>();
}

// The two settings, `enabled` and `updateInterval`, are fields and can be written. The sensor
// readings are properties with a getter and no setter, so a script can read them but not assign
// them. No constructor is registered: a script gets at the gyroscope through Input's `gyro`
// property.
void Gyroscope::Describe(TypeBuilder<Gyroscope>& type) {
    type.Field("enabled", &Gyroscope::enabled, Script)
        .Field("updateInterval", &Gyroscope::updateInterval, Script)
        .Property("attitude", &Gyroscope::attitude, Script)
        .Property("rotationRate", &Gyroscope::rotationRate, Script)
        .Property("rotationRateUnbiased", &Gyroscope::rotationRateUnbiased, Script)
        .Property("gravity", &Gyroscope::gravity, Script)
        .Property("userAcceleration", &Gyroscope::userAcceleration, Script);
}

// Input is used through its static members, so no constructor is registered. A property given two
// functions has a getter and a setter, as `multiTapTime` does; one given a single function, such
// as `touchCount` or `mousePosition`, is read-only. GetKey, GetKeyDown and GetKeyUp are each
// registered twice under one name, once for a KeyCode and once for a string, so the type of the
// argument picks the wrapper. The remaining methods pass the address of the Input function
// directly, which works while that function has a single signature; adding an overload to one of
// them would call for wrappers like those at the top.
void Describe(TypeBuilder<Input>& type) {
    type.Property("touchCount", &Input::touchCount, Script)
        .Method("GetTouch", &Input::GetTouch, Script)
        .Property("touches", &Input::touches, Script)
        .Property("touchSupported", &Input::touchSupported, Script)
        .Property("multiTouchEnabled", &Input::multiTouchEnabled, &Input::SetMultiTouchEnabled,
                  Script)
        .Property("mouseActsAsTouch", &Input::mouseActsAsTouch, &Input::SetMouseActsAsTouch, Script)
        .Property("mouseTouchId", &Input::mouseTouchId, &Input::SetMouseTouchId, Script)
        .Property("simulateMouseWithTouches", &Input::simulateMouseWithTouches,
                  &Input::SetSimulateMouseWithTouches, Script)
        .Property("multiTapTime", &Input::multiTapTime, &Input::SetMultiTapTime, Script)
        .Property("multiTapDistance", &Input::multiTapDistance, &Input::SetMultiTapDistance, Script)
        .Method("GetKey", &GetKeyByCode, Script)
        .Method("GetKey", &GetKeyByName, Script)
        .Method("GetKeyDown", &GetKeyDownByCode, Script)
        .Method("GetKeyDown", &GetKeyDownByName, Script)
        .Method("GetKeyUp", &GetKeyUpByCode, Script)
        .Method("GetKeyUp", &GetKeyUpByName, Script)
        .Property("anyKey", &Input::anyKey, Script)
        .Property("anyKeyDown", &Input::anyKeyDown, Script)
        .Method("GetMouseButton", &Input::GetMouseButton, Script)
        .Method("GetMouseButtonDown", &Input::GetMouseButtonDown, Script)
        .Method("GetMouseButtonUp", &Input::GetMouseButtonUp, Script)
        .Property("mousePosition", &Input::mousePosition, Script)
        .Property("mouseScrollDelta", &Input::mouseScrollDelta, Script)
        .Property("mousePresent", &Input::mousePresent, Script)
        .Method("GetAxis", &Input::GetAxis, Script)
        .Method("GetAxisRaw", &Input::GetAxisRaw, Script)
        .Method("GetButton", &Input::GetButton, Script)
        .Method("GetButtonDown", &Input::GetButtonDown, Script)
        .Method("GetButtonUp", &Input::GetButtonUp, Script)
        .Method("ResetInputAxes", &Input::ResetInputAxes, Script)
        .Property("axes", &Input::axes, &Input::SetAxes, Script)
        .Property("inputString", &Input::inputString, Script)
        .Property("compositionString", &Input::compositionString, Script)
        .Property("compositionCaret", &Input::compositionCaret, Script)
        .Property("compositionCursorPos", &Input::compositionCursorPos,
                  &Input::SetCompositionCursorPos, Script)
        .Property("imeCompositionMode", &Input::imeCompositionMode, &Input::SetImeCompositionMode,
                  Script)
        .Property("imeIsSelected", &Input::imeIsSelected, Script)
        .Property("acceleration", &Input::acceleration, Script)
        .Property("gyro", &Input::gyro, Script)
        .Property("deviceOrientation", &Input::deviceOrientation, Script);
}

namespace {

/// What the input system holds and its settings, and no source: a test's source goes with it.
void ResetInputState() {
    // The source is detached before the reset, so the state is cleared with no source installed
    // and later polling cannot reach one left behind by a test.
    Input::SetSource(nullptr);
    Input::Reset();
}

} // namespace

// Safe to call from several places that need the input types: the calls after the first do
// nothing.
void RegisterInputTypes() {
    // The function's own address serves as the key that tells this registration from others.
    // Without the check, a second call would register every type again and add the reset hook
    // twice.
    if (!FirstRegistration(&RegisterInputTypes)) {
        return;
    }
    auto& registry = Registry::Instance();
    // The enums come first, then the structs, and Input last, since its members refer to types
    // from the earlier lines, such as the KeyCode that GetKey takes. A new input type needs a
    // Describe overload above and a line here, before the call to Finish.
    registry.Register<KeyCode>();
    registry.Register<TouchPhase>();
    registry.Register<TouchType>();
    registry.Register<DeviceOrientation>();
    registry.Register<IMECompositionMode>();
    registry.Register<AxisType>();
    registry.Register<Touch>();
    registry.Register<InputAxis>();
    registry.Register<Gyroscope>();
    registry.Register<Input>();
    // Ends the batch, so it has to follow the last Register call.
    registry.Finish();
    // Hooks the input state into the shared reset of class state. It sits behind the
    // first-registration check, so the hook is added once however often this function is called.
    ClassState::AddReset(&ResetInputState);
}

} // namespace Vantor
