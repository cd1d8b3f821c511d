/*
 * Provides the common part of on-screen controls: placing the rectangle at an anchor, publishing
 * virtual axes to the input manager, keeping visible and activated state, and moving a linked
 * camera. Property setters store a changed value first and then call the hook that applies it.
 * Axis registration follows the component's life cycle in one of two ways, chosen by
 * isUnregisterAtDisable. The frame callbacks only decide when the action and state hooks run; what
 * these do is left to the concrete control.
 */
#include "stage/input/ControlBase.h"

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vantor {

void Describe(TypeBuilder<ControlType>& type) {
    type.Value("Joystick", ControlType::Joystick)
        .Value("Button", ControlType::Button)
        .Value("NumberSelector", ControlType::NumberSelector)
        .Value("BtnJoystick", ControlType::BtnJoystick);
}

void Describe(TypeBuilder<RectAnchor>& type) {
    type.Value("UserDefined", RectAnchor::UserDefined)
        .Value("BottomLeft", RectAnchor::BottomLeft)
        .Value("BottomCenter", RectAnchor::BottomCenter)
        .Value("BottonRight", RectAnchor::BottonRight)
        .Value("CenterLeft", RectAnchor::CenterLeft)
        .Value("Center", RectAnchor::Center)
        .Value("CenterRight", RectAnchor::CenterRight)
        .Value("TopLeft", RectAnchor::TopLeft)
        .Value("TopCenter", RectAnchor::TopCenter)
        .Value("TopRight", RectAnchor::TopRight);
}

void Describe(TypeBuilder<CameraMode>& type) {
    type.Value("Follow", CameraMode::Follow).Value("SmoothFollow", CameraMode::SmoothFollow);
}

void Describe(TypeBuilder<CameraTargetMode>& type) {
    type.Value("UserDefined", CameraTargetMode::UserDefined)
        .Value("LinkOnTag", CameraTargetMode::LinkOnTag)
        .Value("FromDirectActionAxisX", CameraTargetMode::FromDirectActionAxisX)
        .Value("FromDirectActionAxisY", CameraTargetMode::FromDirectActionAxisY);
}

void Describe(TypeBuilder<AxisOption>& type) {
    type.Value("Both", AxisOption::Both)
        .Value("OnlyHorizontal", AxisOption::OnlyHorizontal)
        .Value("OnlyVertical", AxisOption::OnlyVertical);
}

// The underscored fields are marked Stored only, while scripts get the matching properties. A
// script's write thus passes through the setter and takes effect at once, whereas a write to the
// raw field applies nothing by itself.
void ControlBase::Describe(TypeBuilder<ControlBase>& type) {
    type.Base<Behaviour>()
        .Abstract()
        .Field("isUnregisterAtDisable", &ControlBase::isUnregisterAtDisable, Stored | Script)
        .Field("_anchor", &ControlBase::_anchor, Stored)
        .Field("_anchorOffet", &ControlBase::_anchorOffet, Stored)
        .Field("_visible", &ControlBase::_visible, Stored)
        .Field("_activated", &ControlBase::_activated, Stored)
        .Field("enableCamera", &ControlBase::enableCamera, Stored)
        .Field("cameraMode", &ControlBase::cameraMode, Stored)
        .Field("camTargetTag", &ControlBase::camTargetTag, Stored)
        .Field("autoLinkTagCam", &ControlBase::autoLinkTagCam, Stored)
        .Field("autoCamTag", &ControlBase::autoCamTag, Stored)
        .Field("cameraTransform", &ControlBase::cameraTransform, Stored)
        .Field("cameraTargetMode", &ControlBase::cameraTargetMode, Stored)
        .Field("enableWallDetection", &ControlBase::enableWallDetection, Stored)
        .Field("wallLayer", &ControlBase::wallLayer, Stored)
        .Field("cameraLookAt", &ControlBase::cameraLookAt, Stored)
        .Field("followOffset", &ControlBase::followOffset, Stored)
        .Field("followDistance", &ControlBase::followDistance, Stored)
        .Field("followHeight", &ControlBase::followHeight, Stored)
        .Field("followRotationDamping", &ControlBase::followRotationDamping, Stored)
        .Field("followHeightDamping", &ControlBase::followHeightDamping, Stored)
        .Field("horizontalAxisName", &ControlBase::horizontalAxisName, Stored | Script)
        .Field("verticalAxisName", &ControlBase::verticalAxisName, Stored | Script)
        .Field("buttonAxisName", &ControlBase::buttonAxisName, Stored | Script)
        .Field("enableAxis", &ControlBase::enableAxis, Stored | Script)
        .Field("useFixedUpdate", &ControlBase::useFixedUpdate, Stored | Script)
        .Field("controlType", &ControlBase::controlType, Stored | Script)
        .Field("showPSInspector", &ControlBase::showPSInspector, Stored)
        .Field("showSpriteInspector", &ControlBase::showSpriteInspector, Stored)
        .Field("showEventInspector", &ControlBase::showEventInspector, Stored)
        .Field("showBehaviourInspector", &ControlBase::showBehaviourInspector, Stored)
        .Field("showAxesInspector", &ControlBase::showAxesInspector, Stored)
        .Field("showTouchEventInspector", &ControlBase::showTouchEventInspector, Stored)
        .Field("showDownEventInspector", &ControlBase::showDownEventInspector, Stored)
        .Field("showPressEventInspector", &ControlBase::showPressEventInspector, Stored)
        .Field("showCameraInspector", &ControlBase::showCameraInspector, Stored)
        .Property("anchor", &ControlBase::anchor, &ControlBase::SetAnchor, Script)
        .Property("anchorOffet", &ControlBase::anchorOffet, &ControlBase::SetAnchorOffet, Script)
        .Property("visible", &ControlBase::visible, &ControlBase::SetVisibleProperty, Script)
        .Property("activated", &ControlBase::activated, &ControlBase::SetActivatedProperty, Script)
        .Method("SetAnchorPosition", &ControlBase::SetAnchorPosition, Script);
}

// An unchanged value does no layout work. Switching to UserDefined stores the value but leaves the
// rectangle where the previous anchor put it.
void ControlBase::SetAnchor(RectAnchor value) {
    if (value != _anchor) {
        _anchor = value;
        SetAnchorPosition();
    }
}

void ControlBase::SetAnchorOffet(Vector2 value) {
    if (value != _anchorOffet) {
        _anchorOffet = value;
        SetAnchorPosition();
    }
}

void ControlBase::SetVisibleProperty(bool value) {
    if (value != _visible) {
        _visible = value;
        // The argument is true for hiding as well as showing, so it cannot tell the two apart; the
        // new state is in _visible, which must be assigned before the call.
        SetVisible(true);
    }
}

void ControlBase::SetActivatedProperty(bool value) {
    if (value != _activated) {
        _activated = value;
        SetActivated();
    }
}

// Pins the rectangle to one of nine points of its parent, using half its size plus the offset. For
// a 200 by 100 rectangle with offset (10, 20), BottomLeft gives (110, 70) and TopRight gives
// (-110, -70): at an edge the offset points inwards, on a centred axis it moves right or up. The
// half size brings the rectangle's edge to the parent's edge when the pivot is in the middle.
void ControlBase::SetAnchorPosition() {
    // The setters can run before Awake has filled the cache, so it is filled here on demand. The
    // cast gives null for a plain Transform, and the method then does nothing.
    if (!cachedRectTransform) {
        cachedRectTransform = dynamic_cast<RectTransform*>(transform());
    }
    RectTransform* rect = cachedRectTransform.TryGet();
    if (!rect || _anchor == RectAnchor::UserDefined) {
        return;
    }
    Vector2 size = rect->rect().size();
    float hw = size.x / 2.0f;
    float hh = size.y / 2.0f;
    float ox = _anchorOffet.x;
    float oy = _anchorOffet.y;
    struct Placement {
        Vector2 anchor;
        Vector2 position;
    };
    Placement placement;
    switch (_anchor) {
    case RectAnchor::BottomLeft:
        placement = {{0, 0}, {hw + ox, hh + oy}};
        break;
    case RectAnchor::BottomCenter:
        placement = {{0.5f, 0}, {ox, hh + oy}};
        break;
    case RectAnchor::BottonRight:
        placement = {{1, 0}, {-hw - ox, hh + oy}};
        break;
    case RectAnchor::CenterLeft:
        placement = {{0, 0.5f}, {hw + ox, oy}};
        break;
    case RectAnchor::Center:
        placement = {{0.5f, 0.5f}, {ox, oy}};
        break;
    case RectAnchor::CenterRight:
        placement = {{1, 0.5f}, {-hw - ox, oy}};
        break;
    case RectAnchor::TopLeft:
        placement = {{0, 1}, {hw + ox, -hh - oy}};
        break;
    case RectAnchor::TopCenter:
        placement = {{0.5f, 1}, {ox, -hh - oy}};
        break;
    case RectAnchor::TopRight:
        placement = {{1, 1}, {-hw - ox, -hh - oy}};
        break;
    default:
        return;
    }
    // Equal minimum and maximum make the anchor a single point, so the rectangle does not stretch
    // with its parent, and the position below is measured from that point.
    rect->SetAnchorMin(placement.anchor);
    rect->SetAnchorMax(placement.anchor);
    rect->SetAnchoredPosition(placement.position);
}

// Axis objects are made on first use and kept, so a control that is disabled and enabled again
// registers the same objects. The axis name is read only when the object is made. NumberSelector
// and BtnJoystick controls register nothing here.
void ControlBase::RegisterControlAxis() {
    if (controlType == ControlType::Button) {
        if (!buttonAxis) {
            buttonAxis = MakeRef<VirtualAxis>(buttonAxisName);
        }
        InputManager::RegisterVirtualAxis(buttonAxis);
    } else if (controlType == ControlType::Joystick) {
        if (!horizomtalAxis) {
            horizomtalAxis = MakeRef<VirtualAxis>(horizontalAxisName);
        }
        if (!verticalAxis) {
            verticalAxis = MakeRef<VirtualAxis>(verticalAxisName);
        }
        InputManager::RegisterVirtualAxis(horizomtalAxis);
        InputManager::RegisterVirtualAxis(verticalAxis);
    }
}

// Removes the axes by name and leaves the axis objects in their members, ready for the next
// registration. The type branches must mirror those in RegisterControlAxis.
void ControlBase::UnregisterControlAxis() {
    if (controlType == ControlType::Button) {
        InputManager::UnRegisterVirtualAxis(buttonAxisName);
    } else if (controlType == ControlType::Joystick) {
        InputManager::UnRegisterVirtualAxis(horizontalAxisName);
        InputManager::UnRegisterVirtualAxis(verticalAxisName);
    }
}

void ControlBase::Awake() {
    cachedRectTransform = dynamic_cast<RectTransform*>(transform());
    // Only the direct parent is asked for a canvas; one further up the hierarchy is not found.
    if (Transform* parent = transform()->parent()) {
        cachedRootCanvas = parent->gameObject()->GetComponent<Canvas>();
    }
    // Remembering the initial state here makes the comparisons in the first OnEnable come out
    // equal, so the hooks are not called needlessly.
    visibleAtStart = _visible;
    activatedAtStart = _activated;
}

void ControlBase::Start() {
    // Controls that keep their axes while disabled register once, here, and hold them until
    // OnDestroy. The others register at each OnEnable and let go at each OnDisable.
    if (!isUnregisterAtDisable) {
        RegisterControlAxis();
    }
}

void ControlBase::OnEnable() {
    if (isUnregisterAtDisable) {
        RegisterControlAxis();
    }
    // Brings back what OnDisable hid. A control visible when disabled has visibleAtStart true and
    // _visible false, so it is shown again; one that was already hidden has both false and stays
    // hidden.
    if (_visible != visibleAtStart) {
        _visible = visibleAtStart;
        SetVisible(true);
    }
    if (_activated != activatedAtStart) {
        _activated = activatedAtStart;
        SetActivated();
    }
}

void ControlBase::OnDisable() {
    // The input manager may already be gone when a scene or the program shuts down, so it is
    // checked before the axes are removed.
    if (InputManager::instance() && isUnregisterAtDisable) {
        UnregisterControlAxis();
    }
    // Must come before _visible is cleared below; otherwise false would be remembered and the
    // control would stay hidden when enabled again.
    visibleAtStart = _visible;
    if (_visible) {
        _visible = false;
        SetVisible(true);
    }
    if (_activated) {
        _activated = false;
        SetActivated();
    }
}

// Runs whatever isUnregisterAtDisable says, as this is the only removal for controls that keep
// their axes while disabled. For the others it can follow a removal already made in OnDisable.
void ControlBase::OnDestroy() {
    if (InputManager::instance()) {
        UnregisterControlAxis();
    }
}

// Update and FixedUpdate test the same flag in opposite ways, so only one of them performs the
// action. With useFixedUpdate the action follows the physics step and may run several times or not
// at all in a rendered frame.
void ControlBase::Update() {
    if (!useFixedUpdate) {
        DoActionBeforeEndOfFrame();
    }
}

void ControlBase::FixedUpdate() {
    if (useFixedUpdate) {
        DoActionBeforeEndOfFrame();
    }
}

void ControlBase::LateUpdate() {
    UpdateControlState();
}

// Places the camera at a fixed world-space offset, which does not swing round when the target
// turns. The position is set before LookAt because the viewing direction depends on it.
void ControlBase::CameraFollow() {
    Transform* camera = cameraTransform.TryGet();
    Transform* target = cameraLookAt.TryGet();
    if (!camera || !target) {
        return;
    }
    camera->SetPosition(target->position() + followOffset);
    camera->LookAt(target->position());
}

void ControlBase::CameraSmoothFollow() {
    Transform* camera = cameraTransform.TryGet();
    Transform* target = cameraLookAt.TryGet();
    if (!camera || !target) {
        return;
    }
    float dt = Time::deltaTime();
    // Moves the yaw part of the way each call, by damping times frame time: damping 3 at 0.02 s
    // gives 0.06, so from 0 towards 90 degrees the step is 5.4. LerpAngle takes the short way
    // round, so 350 to 10 passes through 0 and not back through 180.
    float angle = Mathf::LerpAngle(camera->eulerAngles().y, target->eulerAngles().y,
                                   followRotationDamping * dt);
    float height = Mathf::Lerp(camera->position().y, target->position().y + followHeight,
                               followHeightDamping * dt);
    // Steps back from the target along the smoothed yaw only, so followDistance is horizontal: yaw
    // 0 and distance 10 with the target at the origin give (0, 0, -10). The height taken from the
    // target is then replaced by the smoothed one.
    Vector3 position =
        target->position() - Quaternion::Euler(0, angle, 0) * Vector3(0, 0, 1) * followDistance;
    position.y = height;
    if (enableWallDetection) {
        RaycastHit hit;
        // The line starts one unit above the target's position, not at the position itself. On a
        // hit the camera takes x and z from the hit point but keeps the smoothed height, so an
        // obstacle pulls it closer without a vertical jump.
        if (Physics::Linecast(target->position() + Vector3(0, 1, 0), position, hit)) {
            position = {hit.point.x, height, hit.point.z};
        }
    }
    camera->SetPosition(position);
    camera->LookAt(target->position());
}

} // namespace Vantor
