/*
 * Registers the camera library's types with the reflection registry. RegisterCameraTypes is the
 * entry point: it runs once, registers the graphics and tween types first, then its own types, and
 * closes with Finish. The Describe overloads here give the enumerations their value names, while
 * the classes bring their own Describe functions.
 */
#include "engine/camera/CameraTypes.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraPath.h"
#include "engine/camera/CameraState.h"
#include "engine/camera/CameraTargetGroup.h"
#include "engine/camera/CameraTweens.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenTypes.h"

namespace Vantor {

void Describe(TypeBuilder<CameraBlendStyle>& type) {
    // The names are separate strings, so a new enumerator needs its own line here as well.
    type.Value("Cut", CameraBlendStyle::Cut)
        .Value("EaseInOut", CameraBlendStyle::EaseInOut)
        .Value("EaseIn", CameraBlendStyle::EaseIn)
        .Value("EaseOut", CameraBlendStyle::EaseOut)
        .Value("HardIn", CameraBlendStyle::HardIn)
        .Value("HardOut", CameraBlendStyle::HardOut)
        .Value("Linear", CameraBlendStyle::Linear)
        .Value("Custom", CameraBlendStyle::Custom);
}

void Describe(TypeBuilder<TargetGroupPositionMode>& type) {
    type.Value("GroupCenter", TargetGroupPositionMode::GroupCenter)
        .Value("GroupAverage", TargetGroupPositionMode::GroupAverage);
}

void Describe(TypeBuilder<TargetGroupRotationMode>& type) {
    type.Value("Manual", TargetGroupRotationMode::Manual)
        .Value("GroupAverage", TargetGroupRotationMode::GroupAverage);
}

void Describe(TypeBuilder<PositionUnits>& type) {
    type.Value("PathUnits", PositionUnits::PathUnits)
        .Value("Distance", PositionUnits::Distance)
        .Value("Normalized", PositionUnits::Normalized);
}

void RegisterCameraTypes() {
    // The function's own address serves as the key, so repeated calls return here without
    // registering anything again.
    if (!FirstRegistration(&RegisterCameraTypes)) {
        return;
    }
    RegisterGfxTypes();
    RegisterTweenTypes();
    auto& registry = Registry::Instance();
    // Types come after those they build on: CameraBlendStyle before CameraBlendDefinition,
    // VirtualCameraBase before VirtualCamera and MixingCamera, and CameraTargetGroup::Target
    // before the group that holds a vector of it. New types should keep to this order.
    registry.Register<CameraBlendStyle>();
    registry.Register<LensSettings>();
    registry.Register<CameraState>();
    registry.Register<CameraBlendDefinition>();
    registry.Register<VirtualCameraBase>();
    registry.Register<VirtualCamera>();
    registry.Register<MixingCamera>();
    registry.Register<CameraBrain>();
    registry.Register<TargetGroupPositionMode>();
    registry.Register<TargetGroupRotationMode>();
    registry.Register<CameraTargetGroup::Target>();
    registry.Register<CameraTargetGroup>();
    registry.Register<PositionUnits>();
    registry.Register<PathBase>();
    registry.Register<WaypointPath::Waypoint>();
    registry.Register<WaypointPath>();
    registry.Register<SmoothPath::Waypoint>();
    registry.Register<SmoothPath>();
    registry.Register<CameraTweens>();
    registry.Finish();
}

} // namespace Vantor
