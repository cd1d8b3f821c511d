/*
 * Orbits a camera around a target from touch or mouse input. Input only changes the angles xRotate
 * and yRotate and the distance curDistance; ForceUpdate alone turns them into a rotation and
 * position on the transform. Update reads touches and decides whether the finger is on the UI, and
 * LateUpdate then applies the pose unless it is. The PC methods are not called from Update: a
 * caller drives them, starting a drag with RotationOnPC(true) before the calls that rotate. Touch
 * and mouse share oldTouchPos1 and bTouchUI.
 */
#include "stage/cameras/BattleCameraControl.h"

#include "engine/canvas/EventSystem.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Transform.h"
#include "stage/input/InputManager.h"

namespace Vantor {

void BattleCameraControl::Describe(TypeBuilder<BattleCameraControl>& type) {
    using Self = BattleCameraControl;
    // Tuning values carry both Stored and Script, bControlCameral is Script only, and the touch
    // state is Stored only. tmp is not listed; ForceUpdate rewrites it before each read.
    type.Base<Behaviour>()
        .Field("bControlCameral", &Self::bControlCameral, Script)
        .Field("target", &Self::target, Stored | Script)
        .Field("targetOffset", &Self::targetOffset, Stored | Script)
        .Field("maxDistance", &Self::maxDistance, Stored | Script)
        .Field("minDistance", &Self::minDistance, Stored | Script)
        .Field("curDistance", &Self::curDistance, Stored | Script)
        .Field("xSpeed", &Self::xSpeed, Stored | Script)
        .Field("ySpeed", &Self::ySpeed, Stored | Script)
        .Field("dSpeed", &Self::dSpeed, Stored | Script)
        .Field("xRotate", &Self::xRotate, Stored | Script)
        .Field("yRotate", &Self::yRotate, Stored | Script)
        .Field("xRotateMinLimit", &Self::xRotateMinLimit, Stored | Script)
        .Field("xRotateMaxLimit", &Self::xRotateMaxLimit, Stored | Script)
        .Field("yRotateMinLimit", &Self::yRotateMinLimit, Stored | Script)
        .Field("yRotateMaxLimit", &Self::yRotateMaxLimit, Stored | Script)
        .Field("xLock", &Self::xLock, Stored | Script)
        .Field("yLock", &Self::yLock, Stored | Script)
        .Field("dLock", &Self::dLock, Stored | Script)
        .Field("bFirstTouch", &Self::bFirstTouch, Stored)
        .Field("oldTouchPos1", &Self::oldTouchPos1, Stored)
        .Field("oldTouchPos2", &Self::oldTouchPos2, Stored)
        .Field("bTouchUI", &Self::bTouchUI, Stored)
        .Method("ForceUpdate", &Self::ForceUpdate, Script)
        .Method("ResetData", &Self::ResetData, Script)
        .Method("RotationOnPC", &Self::RotationOnPC, Script)
        .Method("DistanceChangedOnPC", &Self::DistanceChangedOnPC, Script)
        .Method("isEnlarge", &Self::isEnlarge, Script)
        .Method("ClampAngle", &Self::ClampAngle, Script);
}

void BattleCameraControl::Update() {
    if (!bControlCameral) {
        return;
    }
    int count = InputManager::touchCount();
    // Recomputed every controlled frame, so the flag falls back to false once no finger is down.
    // While bControlCameral is false it keeps its last value.
    bTouchUI = false;
    if (count > 0) {
        Touch first = InputManager::GetTouch(0);
        EventSystem* system = EventSystem::current();
        // Only the first finger is tested, and only when it has just landed or moved. Without a
        // current event system the touch counts as off the UI.
        bTouchUI = (first.phase == TouchPhase::Began || first.phase == TouchPhase::Moved) &&
                   system && system->IsPointerOverGameObject(first.fingerId);
    }
    if (count == 1) {
        switch (InputManager::GetTouch(0).phase) {
        case TouchPhase::Began:
            // Marks the next pinch as new, so it does not compare its fingers with positions left
            // from an earlier one.
            bFirstTouch = true;
            break;
        case TouchPhase::Ended:
            bFirstTouch = true;
            bTouchUI = false;
            break;
        case TouchPhase::Moved:
            Rotation();
            break;
        default:
            break;
        }
    } else if (count == 2) {
        TouchPhase a = InputManager::GetTouch(0).phase;
        TouchPhase b = InputManager::GetTouch(1).phase;
        // Movement of either finger wins over the other one ending in the same frame.
        if (a == TouchPhase::Moved || b == TouchPhase::Moved) {
            DistanceChangedOnMobile();
        } else if (a == TouchPhase::Ended || b == TouchPhase::Ended) {
            bFirstTouch = true;
        }
    }
}

void BattleCameraControl::LateUpdate() {
    // A finger on the UI freezes the pose, while scripts can still call ForceUpdate directly.
    if (bControlCameral && !bTouchUI) {
        ForceUpdate();
    }
}

void BattleCameraControl::Rotation() {
    if (bTouchUI) {
        return;
    }
    Vector2 delta = InputManager::GetTouch(0).deltaPosition;
    if (!xLock) {
        // The step is the finger's movement this frame, not its total travel: with delta.x 50 and
        // xSpeed 200 the angle grows by 50 * 200 * 0.001 = 10 degrees.
        xRotate = ClampAngle(xRotate + delta.x * xSpeed * 0.001f, xRotateMinLimit, xRotateMaxLimit);
    }
    if (!yLock) {
        // Subtracted, so a positive delta.y lowers yRotate.
        yRotate = ClampAngle(yRotate - delta.y * ySpeed * 0.001f, yRotateMinLimit, yRotateMaxLimit);
    }
}

void BattleCameraControl::DistanceChangedOnMobile() {
    Vector2 p1 = InputManager::GetTouch(0).position;
    Vector2 p2 = InputManager::GetTouch(1).position;
    // The first frame of a pinch only records the two positions, since there is no earlier span to
    // compare. From the second frame on, spreading the fingers from 100 to 120 apart takes one
    // dSpeed off curDistance. The step has the same size however far they moved.
    if (!bFirstTouch) {
        if (isEnlarge(oldTouchPos1, oldTouchPos2, p1, p2)) {
            if (curDistance > minDistance) {
                curDistance -= dSpeed;
            }
        } else if (curDistance < maxDistance) {
            curDistance += dSpeed;
        }
    }
    bFirstTouch = false;
    oldTouchPos1 = p1;
    oldTouchPos2 = p2;
}

bool BattleCameraControl::isEnlarge(Vector2 oldPos1, Vector2 oldPos2, Vector2 newPos1,
                                    Vector2 newPos2) {
    // Strict comparison: an unchanged span returns false.
    return Vector2::Distance(oldPos1, oldPos2) < Vector2::Distance(newPos1, newPos2);
}

// Takes off or adds at most one full turn, then clamps. With limits -20 and 80, an angle of 370
// becomes 10 and stays there, while 100 is not wrapped and ends at 80.
float BattleCameraControl::ClampAngle(float angle, float min, float max) {
    if (angle < -360.0f) {
        angle += 360.0f;
    }
    if (angle > 360.0f) {
        angle -= 360.0f;
    }
    return Mathf::Clamp(angle, min, max);
}

void BattleCameraControl::ForceUpdate() {
    GameObject* centre = target.TryGet();
    // With the target unset or destroyed, the camera stays at its last pose.
    if (!Vantor::IsAlive(centre)) {
        return;
    }
    // yRotate is the pitch about the X axis and xRotate the yaw about the Y axis; the names follow
    // the drag direction, not the axis.
    Quaternion rotation = Quaternion::Euler(yRotate, xRotate, 0.0f);
    transform()->SetRotation(rotation);
    tmp = {0.0f, 0.0f, -curDistance};
    // The arm of length curDistance is rotated, but targetOffset is added in world axes and does
    // not turn with the camera. With both angles 0, distance 10, the target at the origin and an
    // offset of (0, 1, 0), the camera sits at (0, 1, -10).
    transform()->SetPosition(rotation * tmp + centre->transform()->position() + targetOffset);
}

void BattleCameraControl::RotationOnPC(bool isStart) {
    if (bTouchUI) {
        return;
    }
    // The start call only stores the mouse position and turns nothing.
    if (isStart) {
        Vector3 mouse = InputManager::mousePosition();
        oldTouchPos1 = {mouse.x, mouse.y};
        return;
    }
    // A zero position means no drag has been started, which is the state ResetData restores. The
    // stored value is just this marker; the turn itself comes from the mouse axes below.
    if (oldTouchPos1 == Vector2()) {
        return;
    }
    if (!xLock) {
        xRotate = ClampAngle(xRotate + InputManager::GetAxis("Mouse X") * xSpeed * 0.02f,
                             xRotateMinLimit, xRotateMaxLimit);
    }
    if (!yLock) {
        yRotate = ClampAngle(yRotate - InputManager::GetAxis("Mouse Y") * ySpeed * 0.02f,
                             yRotateMinLimit, yRotateMaxLimit);
    }
}

void BattleCameraControl::DistanceChangedOnPC() {
    if (bTouchUI) {
        return;
    }
    float wheel = InputManager::GetAxis("Mouse ScrollWheel");
    // A negative wheel value brings the camera closer and a positive one moves it away, one dSpeed
    // per call; zero changes nothing.
    if (wheel < 0.0f && curDistance > minDistance) {
        curDistance -= dSpeed;
    } else if (wheel > 0.0f && curDistance < maxDistance) {
        curDistance += dSpeed;
    }
}

void BattleCameraControl::ResetData() {
    bTouchUI = false;
    // Ends a mouse drag: RotationOnPC(false) does nothing again until a new start call.
    oldTouchPos1 = {};
}

void BattleCameraControl::CopySettings(const BattleCameraControl& other) {
    // Copies limits, speeds, locks and the current angles and distance, but not the target,
    // bControlCameral or the touch state. The transform does not move until the next ForceUpdate.
    maxDistance = other.maxDistance;
    minDistance = other.minDistance;
    xSpeed = other.xSpeed;
    ySpeed = other.ySpeed;
    dSpeed = other.dSpeed;
    xRotateMinLimit = other.xRotateMinLimit;
    xRotateMaxLimit = other.xRotateMaxLimit;
    yRotateMinLimit = other.yRotateMinLimit;
    yRotateMaxLimit = other.yRotateMaxLimit;
    xLock = other.xLock;
    yLock = other.yLock;
    dLock = other.dLock;
    targetOffset = other.targetOffset;
    curDistance = other.curDistance;
    xRotate = other.xRotate;
    yRotate = other.yRotate;
}

} // namespace Vantor
