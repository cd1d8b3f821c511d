/*
 * Keeps the fingers of a gesture and answers where a finger lies and which finger has a given id
 * or index. `ResetStatue` opens a frame: it drops finished or unreported fingers and clears
 * `isUpdate` on the others, which must be set again before the next call. `validTouchCount` is a
 * public number beside the private list, so the lookups check both. The list shares ownership of
 * its fingers, while callers receive plain pointers that they must not keep beyond the finger's
 * life.
 */
#include "stage/input/TouchGesture.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectTransformUtility.h"
#include "engine/gfx/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Registry.h"
#include "shell/helpers/CommonUtil.h"

namespace Vantor {

namespace {

/// Fingers are dropped after their release frame or once the source stops reporting them.
bool Stays(const BaseFinger& finger) {
    return finger.isUpdate && finger.phase != TouchPhase::Ended &&
           finger.phase != TouchPhase::Canceled;
}

} // namespace

void Describe(TypeBuilder<TouchGestureType>& type) {
    type.Value("None", TouchGestureType::None)
        .Value("On_TouchScreen", TouchGestureType::On_TouchScreen)
        .Value("On_TouchStart", TouchGestureType::On_TouchStart)
        .Value("On_Click", TouchGestureType::On_Click)
        .Value("On_LongTapStart", TouchGestureType::On_LongTapStart)
        .Value("On_LongTap", TouchGestureType::On_LongTap)
        .Value("On_LongTapEnd", TouchGestureType::On_LongTapEnd)
        .Value("On_DragStart", TouchGestureType::On_DragStart)
        .Value("On_Drag", TouchGestureType::On_Drag)
        .Value("On_DragEnd", TouchGestureType::On_DragEnd)
        .Value("On_PinchIn", TouchGestureType::On_PinchIn)
        .Value("On_Pinch", TouchGestureType::On_Pinch)
        .Value("On_PinchEnd", TouchGestureType::On_PinchEnd)
        .Value("On_KeepLast", TouchGestureType::On_KeepLast)
        .Value("On_Disable", TouchGestureType::On_Disable);
}

void BaseFinger::Describe(TypeBuilder<BaseFinger>& type) {
    type.Base<Object>()
        .Constructor<>()
        .Field("fingerId", &BaseFinger::fingerId, Script)
        .Field("isTouchUI", &BaseFinger::isTouchUI, Script)
        .Field("phase", &BaseFinger::phase, Script)
        .Field("position", &BaseFinger::position, Script)
        .Field("startPosition", &BaseFinger::startPosition, Script)
        .Field("deltaPosition", &BaseFinger::deltaPosition, Script)
        .Field("deltaTime", &BaseFinger::deltaTime, Script)
        .Field("tapCount", &BaseFinger::tapCount, Script)
        .Field("isUpdate", &BaseFinger::isUpdate, Script)
        .Field("gameObject", &BaseFinger::gameObject, Script)
        .Field("gestureid", &BaseFinger::gestureid, Script)
        .Field("viewPosition", &BaseFinger::viewPosition, Script)
        .Method("GetWorldPosition", &BaseFinger::GetWorldPosition, Script)
        .Method("GetViewPosition", &BaseFinger::GetViewPosition, Script)
        .Method("GetRaycastHit", &BaseFinger::GetRaycastHit, Script)
        .Method("GetLocalPosition", &BaseFinger::GetLocalPosition, Script)
        .Method("IsTouchPoint", &BaseFinger::IsTouchPoint, Script);
}

// Without a camera the result is the plain screen position, so a caller that may pass null has to
// expect either space.
Vector3 BaseFinger::GetWorldPosition(Camera* camera) const {
    Vector3 screen{position.x, position.y, 0.0f};
    return camera ? camera->ScreenToWorldPoint(screen) : screen;
}

// Not const, because the result is also kept in `viewPosition`. Without a camera that field is
// left alone and still holds the value of an earlier call.
Vector3 BaseFinger::GetViewPosition(Camera* camera) {
    Vector3 screen{position.x, position.y, 0.0f};
    if (!camera) {
        return screen;
    }
    viewPosition = camera->ScreenToViewportPoint(screen);
    return viewPosition;
}

std::optional<std::vector<RaycastHit>> BaseFinger::GetRaycastHit(Camera* camera,
                                                                 int intMask) const {
    return CommonUtil::CameraRaycastHit(camera, position, intMask, 1000.0f);
}

Vector2 BaseFinger::GetLocalPosition(Camera* camera, RectTransform* rtf) const {
    // With no camera the finger's screen position comes back unconverted, and `rtf` is not used.
    if (!camera) {
        return position;
    }
    Vector2 local;
    RectTransformUtility::ScreenPointToLocalPointInRectangle(rtf, position, camera, local);
    return local;
}

bool BaseFinger::IsTouchPoint(Camera*, GameObject*) const {
    return false;
}

// `FindExactFinger` and `RemoveTouchFinger` are not described, so scripts reach fingers by index
// or through the lookup that falls back to the first finger.
void TouchGesture::Describe(TypeBuilder<TouchGesture>& type) {
    type.Base<Object>()
        .Constructor<>()
        .Field("validTouchCount", &TouchGesture::validTouchCount, Script)
        .Field("gestureType", &TouchGesture::gestureType, Script)
        .Field("deltaPinchDistance", &TouchGesture::deltaPinchDistance, Script)
        .Field("pinchDistance", &TouchGesture::pinchDistance, Script)
        .Field("gameObject", &TouchGesture::gameObject, Script)
        .Field("gestureTypeLast", &TouchGesture::gestureTypeLast, Script)
        .Field("isUIGesture", &TouchGesture::isUIGesture, Script)
        .Field("gestureid", &TouchGesture::gestureid, Script)
        .Method("Initialize", &TouchGesture::Initialize, Script)
        .Method("Deinitialize", &TouchGesture::Deinitialize, Script)
        .Method("FindTouchFingerByFingerID", &TouchGesture::FindTouchFingerByFingerID, Script)
        .Method("AddTouchFinger", &TouchGesture::AddTouchFinger, Script)
        .Method("GetTouchFingerByIndex", &TouchGesture::GetTouchFingerByIndex, Script)
        .Method("ResetStatue", &TouchGesture::ResetStatue, Script);
}

// Clears the parsed state and releases the fingers. `isUIGesture` and `gestureid` are not touched
// and carry over when the object is used again.
void TouchGesture::Initialize() {
    validTouchCount = 0;
    gestureType = TouchGestureType::None;
    deltaPinchDistance = 0.0f;
    pinchDistance = 0.0f;
    gestureTypeLast = TouchGestureType::None;
    gameObject.Reset();
    _listFinger.clear();
}

BaseFinger* TouchGesture::FindTouchFingerByFingerID(int fingerId) const {
    // Both tests are needed: the public count can differ from the list, and `front()` below must
    // not run on an empty one.
    if (validTouchCount < 1 || _listFinger.empty()) {
        return nullptr;
    }
    if (BaseFinger* exact = FindExactFinger(fingerId)) {
        return exact;
    }
    // In a gesture that holds only finger 2, a request for finger 0 ends here and returns finger
    // 2.
    return _listFinger.front().Get();
}

BaseFinger* TouchGesture::FindExactFinger(int fingerId) const {
    // Searches no further than the smaller of the two counts: three listed fingers with a count of
    // 2 means the first two. The inner `max` turns a negative count into 0, which the cast would
    // otherwise make a huge number.
    size_t count = std::min(_listFinger.size(), static_cast<size_t>(std::max(validTouchCount, 0)));
    for (size_t i = 0; i < count; ++i) {
        if (_listFinger[i]->fingerId == fingerId) {
            return _listFinger[i].Get();
        }
    }
    return nullptr;
}

void TouchGesture::AddTouchFinger(const Ref<BaseFinger>& finger) {
    // A gesture holds fingers; an absent one would be read by every state machine.
    if (!finger) {
        throw ArgumentNullError("finger");
    }
    // Duplicates are not detected: a finger added twice takes two places and counts twice.
    _listFinger.push_back(finger);
    ++validTouchCount;
}

// Fingers behind the removed one move down by one index. A count of zero returns before the index
// is looked at, so a bad index throws only while the count is not zero.
void TouchGesture::RemoveTouchFinger(int index) {
    if (validTouchCount == 0) {
        return;
    }
    if (index < 0 || static_cast<size_t>(index) >= _listFinger.size()) {
        throw IndexError("finger index " + std::to_string(index) + " is outside the list");
    }
    _listFinger.erase(_listFinger.begin() + index);
    validTouchCount = std::max(validTouchCount - 1, 0);
}

BaseFinger* TouchGesture::GetTouchFingerByIndex(int index) const {
    // A count of 2 admits the indices 0 and 1. Unlike in `RemoveTouchFinger`, an index out of
    // range is an ordinary case here and gives null.
    if (index < 0 || validTouchCount < index + 1 ||
        static_cast<size_t>(index) >= _listFinger.size()) {
        return nullptr;
    }
    return _listFinger[static_cast<size_t>(index)].Get();
}

void TouchGesture::ResetStatue() {
    // Runs from the back because removal shifts the later fingers: dropping index 1 of three moves
    // index 2 down to 1, and that one has already been handled.
    for (int i = static_cast<int>(_listFinger.size()) - 1; i >= 0; --i) {
        BaseFinger& finger = *_listFinger[static_cast<size_t>(i)];
        if (Stays(finger)) {
            // The finger survives the next call only if `isUpdate` has been set again by then. New
            // fingers start with false, so whoever adds one must set it too.
            finger.isUpdate = false;
        } else {
            RemoveTouchFinger(i);
        }
    }
    // A drag followed by `On_KeepLast` therefore still shows `On_Drag` as the last state.
    if (gestureType != TouchGestureType::None && gestureType != TouchGestureType::On_KeepLast) {
        gestureTypeLast = gestureType;
    }
    gestureType = TouchGestureType::None;
}

} // namespace Vantor
