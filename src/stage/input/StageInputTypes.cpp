#include "stage/input/StageInputTypes.h"

#include "engine/canvas/CanvasTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/reflect/Registry.h"
#include "stage/input/ControlBase.h"
#include "stage/input/InputManager.h"
#include "stage/input/Joystick.h"
#include "stage/input/ScreenTouch.h"

namespace Vantor {

void RegisterStageInputTypes() {
    RegisterCanvasTypes();
    RegisterPhysicsTypes();
    auto& registry = Registry::Instance();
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
    registry.Finish();
}

} // namespace Vantor
