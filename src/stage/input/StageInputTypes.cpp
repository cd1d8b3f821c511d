/*
 * Registers the input types with the reflection registry and hands the static state of the input
 * classes to `ClassState`. The order is fixed: a guard against repeated calls, the types of the
 * libraries underneath, the input types themselves, then `Finish`, and the static state last.
 */
#include "stage/input/StageInputTypes.h"

#include "binding/data/BindingDataTypes.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/core/ClassState.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "stage/input/ControlBase.h"
#include "stage/input/DeviceOrientation.h"
#include "stage/input/InputDatabase.h"
#include "stage/input/InputManager.h"
#include "stage/input/Joystick.h"
#include "stage/input/ScreenTouch.h"
#include "stage/input/SmallInputs.h"

namespace Vantor {

void RegisterStageInputTypes() {
    // The function's own address serves as the key, so a repeated call returns before it registers
    // a type or adds a reset function a second time.
    if (!FirstRegistration(&RegisterStageInputTypes)) {
        return;
    }
    // The input types use these in their described signatures: `BaseFinger` alone takes a
    // `RectTransform` and returns `RaycastHit` values.
    RegisterCanvasTypes();
    RegisterPhysicsTypes();
    RegisterBindingDataTypes();
    auto& registry = Registry::Instance();
    // A new input type needs its own line between here and `Finish`. Nested types and enums are
    // not covered by their outer class, which is why `HotKey` and `HotKey::AndroidKeyCode` both
    // appear.
    registry.Register<TouchGestureType>();
    registry.Register<BaseFinger>();
    registry.Register<TouchGesture>();
    registry.Register<VirtualAxis>();
    registry.Register<VirtualButton>();
    registry.Register<VirtualInput>();
    registry.Register<MobileInput>();
    registry.Register<StandaloneInput>();
    registry.Register<StandaloneInput::MouseType>();
    registry.Register<InputManager>();
    registry.Register<ScreenTouchBase>();
    registry.Register<ScreenTouchMobile>();
    registry.Register<ScreenTouchStandalone>();
    registry.Register<ScreenTouch>();
    registry.Register<ControlType>();
    registry.Register<RectAnchor>();
    registry.Register<CameraMode>();
    registry.Register<CameraTargetMode>();
    registry.Register<AxisOption>();
    registry.Register<ControlBase>();
    registry.Register<JoystickType>();
    registry.Register<JoystickArea>();
    registry.Register<RadiusBase>();
    registry.Register<Joystick>();
    registry.Register<BtnJoystick>();
    registry.Register<CrossAreaController>();
    registry.Register<HotKey>();
    registry.Register<HotKey::AndroidKeyCode>();
    registry.Register<EdgePanControl>();
    registry.Register<EdgePanControl::IProxy>();
    registry.Register<EdgePanControl::AndroidProxy>();
    registry.Register<WXTouchEndHelper>();
    registry.Register<InputDatabase>();
    registry.Register<InputController>();
    registry.Register<InputComponent>();
    registry.Register<InputDesktopComp>();
    registry.Register<InputMobileComp>();
    registry.Register<InputGyroBind>();
    registry.Register<InputGyroAttitudeBind>();
    registry.Register<InputGyroGravityBind>();
    registry.Register<InputGyroRotRateBind>();
    registry.Register<DeviceOrientationInputController>();
    registry.Register<RectTransformDeviceOrientationBehaviour::OrientationParam>();
    registry.Register<RectTransformDeviceOrientationBehaviour>();
    registry.Register<AutoScreenOrientationController>();
    registry.Finish();
    InputManager::KeepClassState();
    ClassState::Keep(InputDatabase::assetPath);
    // `assetPath` is handed over directly above, while this passes a function that `InputDatabase`
    // supplies for its own reset.
    ClassState::AddReset(&InputDatabase::ResetClassState);
}

} // namespace Vantor
