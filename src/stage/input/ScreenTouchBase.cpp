/*
 * Turns raw touches, or the mouse standing in for them, into finger records grouped under gesture
 * records, then gives each gesture its state for the frame. The two parsers share one base, which
 * owns the gesture list, the interface hit test and the one-finger rules; each adds its own way to
 * read input and its own two-finger rules. UpdateTouchInfo has to run before UpdateGestureStatus,
 * because it files the fingers that the parse step reads. A finger is hit-tested once, when it is
 * first seen, and that result decides which gesture takes it. Classification compares the finger's
 * present phase and held time with gestureTypeLast.
 */
#include "stage/input/ScreenTouchBase.h"

#include "engine/core/Time.h"
#include "engine/reflect/Registry.h"
#include "shell/core/Logger.h"
#include "stage/input/InputManager.h"

namespace Vantor {

namespace {

bool Released(const BaseFinger& finger) {
    return finger.phase == TouchPhase::Ended || finger.phase == TouchPhase::Canceled;
}

// A finger counts as live while it has been refreshed and has not been lifted, so one that drops
// out of the input without an Ended phase is treated like a released one.
bool Live(const BaseFinger& finger) {
    return finger.isUpdate && !Released(finger);
}

} // namespace

// The strings are the names under which the members are registered, so they have to stay in step
// with whatever looks the members up by name. The gesture list and the screen gesture are
// registered as read-only, while the tuning fields are not.
void ScreenTouchBase::Describe(TypeBuilder<ScreenTouchBase>& type) {
    type.Base<Object>()
        .Field("enableTouchCount", &ScreenTouchBase::enableTouchCount, Script)
        .Field("longTapTime", &ScreenTouchBase::longTapTime, Script)
        .Field("dSpeedStandalone", &ScreenTouchBase::dSpeedStandalone, Script)
        .Field("clickDeviation", &ScreenTouchBase::clickDeviation, Script)
        .Field("innerUIAsClick", &ScreenTouchBase::innerUIAsClick, Script)
        .Field("touchGestureList", &ScreenTouchBase::touchGestureList, Script | ReadOnly)
        .Field("touchScreen", &ScreenTouchBase::touchScreen, Script | ReadOnly)
        .Property("uiRaycastResultCache", &ScreenTouchBase::uiRaycastResultCache, Script)
        .Method("UpdateTouchInfo", &ScreenTouchBase::UpdateTouchInfo, Script)
        .Method("UpdateGestureStatus", &ScreenTouchBase::UpdateGestureStatus, Script)
        .Method("Initialize", &ScreenTouchBase::Initialize, Script)
        .Method("Deinitialize", &ScreenTouchBase::Deinitialize, Script)
        .Method("ResetStatue", &ScreenTouchBase::ResetStatue, Script)
        .Method("ParseOneFingerGestureStatus", &ScreenTouchBase::ParseOneFingerGestureStatus,
                Script)
        .Method("ParseTwoFingerGestureStatus", &ScreenTouchBase::ParseTwoFingerGestureStatus,
                Script)
        .Method("Destory", &ScreenTouchBase::Destory, Script)
        .Method("GetScreenTouchGesture", &ScreenTouchBase::GetScreenTouchGesture, Script)
        .Method("GetSceneTouchGesture", &ScreenTouchBase::GetSceneTouchGesture, Script)
        .Method("GetUnuseTouchGesture", &ScreenTouchBase::GetUnuseTouchGesture, Script)
        .Method("GetUITouchGestureByGameobject", &ScreenTouchBase::GetUITouchGestureByGameobject,
                Script)
        .Method("GetTouchGestureByID", &ScreenTouchBase::GetTouchGestureByID, Script)
        .Method("GetTouchFinggerByFingerID", &ScreenTouchBase::GetTouchFinggerByFingerID, Script)
        .Method("GetTouchGestureByFingerID", &ScreenTouchBase::GetTouchGestureByFingerID, Script)
        .Method("IsExceededValidCount", &ScreenTouchBase::IsExceededValidCount, Script)
        .Method("IsTouchUI", &ScreenTouchBase::IsTouchUI, Script)
        .Method("IsTouchUIGameObject", &ScreenTouchBase::IsTouchUIGameObject, Script);
}

ScreenTouchBase::ScreenTouchBase() : touchScreen(MakeRef<TouchGesture>()) {}

void ScreenTouchBase::Initialize() {
    touchScreen->Initialize();
    // Set after Initialize, so the type holds whatever Initialize does to the record.
    touchScreen->gestureType = TouchGestureType::On_TouchScreen;
    for (const Ref<TouchGesture>& gesture : touchGestureList) {
        gesture->Initialize();
    }
}

void ScreenTouchBase::Deinitialize() {
    touchScreen->Deinitialize();
    for (const Ref<TouchGesture>& gesture : touchGestureList) {
        gesture->Deinitialize();
    }
}

void ScreenTouchBase::ResetStatue() {
    touchScreen->ResetStatue();
    for (const Ref<TouchGesture>& gesture : touchGestureList) {
        gesture->ResetStatue();
    }
}

// Drops the gesture records themselves, where Deinitialize keeps them in the list. The screen
// gesture is only deinitialized, so touchScreen stays non-null for later calls.
void ScreenTouchBase::Destory() {
    touchScreen->Deinitialize();
    touchGestureList.clear();
}

// The screen gesture is given one finger record on first use and reuses it afterwards, so it shows
// the position and object of the latest new finger. Only the position is copied into that record;
// its id, phase and times are not.
void ScreenTouchBase::AddTouchScreenFinger(const BaseFinger& finger) {
    touchScreen->gameObject = finger.gameObject;
    BaseFinger* shown = touchScreen->GetTouchFingerByIndex(0);
    if (!shown) {
        auto made = MakeRef<BaseFinger>();
        shown = made.Get();
        touchScreen->AddTouchFinger(made);
    }
    shown->position = finger.position;
    touchScreen->gestureType = TouchGestureType::On_TouchScreen;
}

TouchGesture& ScreenTouchBase::NewGesture(bool isUI) {
    auto gesture = MakeRef<TouchGesture>();
    gesture->Initialize();
    gesture->isUIGesture = isUI;
    // The id is the index the record is about to take, so it must be read before the push: the
    // first record gets 0, the next 1. GetTouchGestureByID indexes the list with it, which holds
    // because records are appended or cleared all together, never removed singly or reordered.
    gesture->gestureid = static_cast<int>(touchGestureList.size());
    touchGestureList.push_back(gesture);
    // The reference outlives the local handle because the list holds its own.
    return *gesture;
}

// Returns the first scene record whether or not it already has fingers. Scene fingers therefore
// gather in one gesture, which is how two of them can become a pinch. Null means there is no scene
// record and the list is full.
TouchGesture* ScreenTouchBase::GetSceneTouchGesture() {
    for (const Ref<TouchGesture>& gesture : touchGestureList) {
        if (!gesture->isUIGesture) {
            return gesture.Get();
        }
    }
    if (!IsExceededValidCount()) {
        return &NewGesture(false);
    }
    return nullptr;
}

// An idle record, one with no valid touches, is relabelled for the new use before the list is
// allowed to grow. A former scene record can thus serve the interface and the reverse, so
// isUIGesture is not fixed for a record's life.
TouchGesture* ScreenTouchBase::GetUnuseTouchGesture(bool isUI) {
    for (const Ref<TouchGesture>& gesture : touchGestureList) {
        if (gesture->validTouchCount == 0) {
            gesture->isUIGesture = isUI;
            return gesture.Get();
        }
    }
    if (!IsExceededValidCount()) {
        return &NewGesture(isUI);
    }
    return nullptr;
}

TouchGesture* ScreenTouchBase::GetUITouchGestureByGameobject(GameObject* object) const {
    for (const Ref<TouchGesture>& gesture : touchGestureList) {
        // Idle records are skipped because they may still name the object they last served. A null
        // object matches nothing, even a record whose own object is gone.
        if (gesture->isUIGesture && gesture->validTouchCount > 0 &&
            gesture->gameObject.TryGet() == object && object) {
            return gesture.Get();
        }
    }
    return nullptr;
}

// An id outside the list, negative ones included, gives null.
TouchGesture* ScreenTouchBase::GetTouchGestureByID(int id) const {
    if (id < 0 || static_cast<size_t>(id) >= touchGestureList.size()) {
        return nullptr;
    }
    return touchGestureList[static_cast<size_t>(id)].Get();
}

BaseFinger* ScreenTouchBase::GetTouchFinggerByFingerID(int fingerId) const {
    for (const Ref<TouchGesture>& gesture : touchGestureList) {
        if (BaseFinger* finger = gesture->FindTouchFingerByFingerID(fingerId)) {
            return finger;
        }
    }
    return nullptr;
}

TouchGesture* ScreenTouchBase::GetTouchGestureByFingerID(int fingerId) const {
    for (const Ref<TouchGesture>& gesture : touchGestureList) {
        if (gesture->FindTouchFingerByFingerID(fingerId)) {
            return gesture.Get();
        }
    }
    return nullptr;
}

BaseFinger* ScreenTouchBase::FindFingerExactly(int fingerId) const {
    for (const Ref<TouchGesture>& gesture : touchGestureList) {
        if (BaseFinger* finger = gesture->FindExactFinger(fingerId)) {
            return finger;
        }
    }
    return nullptr;
}

TouchGesture* ScreenTouchBase::FindGestureExactly(int fingerId) const {
    for (const Ref<TouchGesture>& gesture : touchGestureList) {
        if (gesture->FindExactFinger(fingerId)) {
            return gesture.Get();
        }
    }
    return nullptr;
}

// The limit counts gesture records, idle ones included, and not fingers. With enableTouchCount at
// 5, a list of five records refuses a sixth, though those five may hold more than five fingers.
bool ScreenTouchBase::IsExceededValidCount() const {
    return static_cast<int>(touchGestureList.size()) >= enableTouchCount;
}

void ScreenTouchBase::RaycastUI(Vector2 position) {
    // Cleared before the event system is looked up, so without one the callers see an empty result
    // and not the hits of an earlier test.
    _uiRaycastResultCache.clear();
    EventSystem* system = EventSystem::current();
    // Remembered for DragThreshold, which then uses the system of the latest hit test, or its
    // default when there was none.
    _uiEventSystem = system;
    if (!system) {
        return;
    }
    if (!_uiPointerEventData) {
        _uiPointerEventData = MakeRef<PointerEventData>(system);
    }
    _uiPointerEventData->position = position;
    system->RaycastAll(*_uiPointerEventData, _uiRaycastResultCache);
}

// Only the frontmost hit decides: an object on another layer lying over an interface object makes
// this a scene touch. When it returns true the hit list is not empty, and callers rely on that to
// read its front entry before another hit test replaces it.
bool ScreenTouchBase::IsTouchUI(Vector2 position) {
    RaycastUI(position);
    if (_uiRaycastResultCache.empty()) {
        return false;
    }
    GameObject* top = _uiRaycastResultCache.front().gameObject.TryGet();
    if (!top) {
        return false;
    }
    // Both layer numbers are looked up once and kept. A negative number is treated as a layer that
    // does not exist and matches nothing.
    static const int ui = LayerMask::NameToLayer("UI");
    static const int photo = LayerMask::NameToLayer("Photo");
    return (ui >= 0 && top->layer() == ui) || (photo >= 0 && top->layer() == photo);
}

// Unlike IsTouchUI, this accepts the object at any depth among the hits and on any layer. It also
// replaces the cached hit list.
bool ScreenTouchBase::IsTouchUIGameObject(Vector2 position, GameObject* object) {
    RaycastUI(position);
    for (const RaycastResult& result : _uiRaycastResultCache) {
        if (object && result.gameObject.TryGet() == object) {
            return true;
        }
    }
    return false;
}

int ScreenTouchBase::DragThreshold() const {
    // Without an event system the parser uses the threshold an event system starts with.
    constexpr int defaultThreshold = 10;
    EventSystem* system = _uiEventSystem.TryGet();
    return system ? system->pixelDragThreshold() : defaultThreshold;
}

// An interface finger joins the busy gesture already on its object, so two fingers on one object
// can pinch it; otherwise it takes an idle or new record. A scene finger goes to the scene record.
TouchGesture* ScreenTouchBase::GestureForNewFinger(BaseFinger& finger) {
    if (finger.isTouchUI) {
        if (TouchGesture* held = GetUITouchGestureByGameobject(finger.gameObject.TryGet())) {
            return held;
        }
        TouchGesture* idle = GetUnuseTouchGesture(true);
        if (idle) {
            // Stored at once, not left to the parse step, because another finger landing on the
            // same object in this frame is matched by this field.
            idle->gameObject = finger.gameObject;
        }
        return idle;
    }
    if (TouchGesture* scene = GetSceneTouchGesture()) {
        return scene;
    }
    // The list is full of interface records; an idle one may serve the scene.
    return GetUnuseTouchGesture(false);
}

// When no record is available the finger is dropped and the screen gesture is left as it was. Only
// interface fingers are given the gesture's id here.
bool ScreenTouchBase::TakeFinger(Ref<BaseFinger> finger) {
    TouchGesture* gesture = GestureForNewFinger(*finger);
    if (!gesture) {
        return false;
    }
    if (finger->isTouchUI) {
        finger->gestureid = gesture->gestureid;
    }
    gesture->AddTouchFinger(finger);
    AddTouchScreenFinger(*finger);
    return true;
}

// Works from the first finger only, and does nothing for a gesture that has none. Some paths leave
// gestureType as it stood, namely a move still within the threshold and a hold still shorter than
// longTapTime.
void ScreenTouchBase::ParseOneFingerGestureStatus(TouchGesture& gesture) {
    BaseFinger* f = gesture.GetTouchFingerByIndex(0);
    if (!f) {
        return;
    }
    gesture.gameObject = f->gameObject;
    TouchGestureType last = gesture.gestureTypeLast;
    if (Released(*f) || !f->isUpdate) {
        // A release after dragging ends the drag however short the held time; On_KeepLast belongs
        // here because it is the state of a drag that has paused. Other releases go by held time:
        // with longTapTime at 0.3, 0.1 gives On_Click and 0.45 gives On_LongTapEnd.
        if (last == TouchGestureType::On_DragStart || last == TouchGestureType::On_Drag ||
            last == TouchGestureType::On_KeepLast) {
            gesture.gestureType = TouchGestureType::On_DragEnd;
        } else {
            gesture.gestureType = f->deltaTime < longTapTime ? TouchGestureType::On_Click
                                                             : TouchGestureType::On_LongTapEnd;
        }
        return;
    }
    switch (f->phase) {
    case TouchPhase::Began:
        gesture.gestureType = TouchGestureType::On_TouchStart;
        break;
    case TouchPhase::Moved:
        if (last == TouchGestureType::On_TouchStart) {
            Vector2 moved = f->position - f->startPosition;
            int64_t threshold = DragThreshold();
            // Squared lengths are compared, which avoids a square root, and the 64-bit threshold
            // keeps its square from overflowing an int. With a threshold of 10, a move of (6, 8)
            // gives 100, which is not greater than 100, so no drag starts; (8, 8) gives 128 and
            // starts one.
            if (moved.x * moved.x + moved.y * moved.y > static_cast<float>(threshold * threshold)) {
                gesture.gestureType = TouchGestureType::On_DragStart;
            }
        } else {
            // Any last state but On_TouchStart leads here, so a finger that moves after a long tap
            // goes to On_Drag without an On_DragStart.
            gesture.gestureType = TouchGestureType::On_Drag;
        }
        break;
    case TouchPhase::Stationary:
        if (f->deltaTime < longTapTime) {
            break;
        }
        // A still finger passes from On_TouchStart to On_LongTapStart and then stays in
        // On_LongTap. From other states, such as a drag, holding still gives On_KeepLast.
        if (last == TouchGestureType::On_LongTapStart || last == TouchGestureType::On_LongTap) {
            gesture.gestureType = TouchGestureType::On_LongTap;
        } else if (last == TouchGestureType::On_TouchStart) {
            gesture.gestureType = TouchGestureType::On_LongTapStart;
        } else {
            gesture.gestureType = TouchGestureType::On_KeepLast;
        }
        break;
    default:
        break;
    }
}

void ScreenTouchMobile::Describe(TypeBuilder<ScreenTouchMobile>& type) {
    type.Base<ScreenTouchBase>().Method("UpdateTouch", &ScreenTouchMobile::UpdateTouch, Script);
}

void ScreenTouchMobile::UpdateTouchInfo() {
    // Touches past the limit are not read at all in this frame.
    int count = std::min(enableTouchCount, InputManager::touchCount());
    for (int i = 0; i < count; ++i) {
        UpdateTouch(InputManager::GetTouch(i));
    }
}

void ScreenTouchMobile::UpdateTouch(const Touch& touch) {
    if (BaseFinger* finger = FindFingerExactly(touch.fingerId)) {
        finger->phase = touch.phase;
        finger->position = touch.position;
        finger->deltaPosition = touch.deltaPosition;
        if (touch.phase == TouchPhase::Stationary) {
            // Held time grows only over stationary frames; another phase replaces it with the
            // touch's own delta. For example, a long tap held for 0.32 keeps that value when the
            // finger lifts, so it ends as On_LongTapEnd; replaced by a delta of 0.02 it would fall
            // below 0.3 and count as a click.
            finger->deltaTime += Time::deltaTime();
        } else if (TouchGesture* gesture = FindGestureExactly(finger->fingerId)) {
            // A long tap in progress, or one that just started, keeps its held time so that
            // its release ends the long tap.
            if (gesture->gestureTypeLast != TouchGestureType::On_LongTap &&
                gesture->gestureTypeLast != TouchGestureType::On_LongTapStart) {
                finger->deltaTime = touch.deltaTime;
            }
        }
        finger->tapCount = touch.tapCount;
        finger->isUpdate = true;
        return;
    }
    auto finger = MakeRef<BaseFinger>();
    // Began is set whatever phase the touch reports, so a finger first noticed midway through its
    // life still opens with On_TouchStart, the state from which drags and long taps start.
    finger->phase = TouchPhase::Began;
    finger->fingerId = touch.fingerId;
    finger->deltaTime = touch.deltaTime;
    finger->position = touch.position;
    finger->startPosition = touch.position;
    finger->deltaPosition = touch.deltaPosition;
    finger->tapCount = touch.tapCount;
    finger->isTouchUI = IsTouchUI(touch.position);
    finger->isUpdate = true;
    if (finger->isTouchUI) {
        // Reading the front entry is valid because IsTouchUI has just returned true for this
        // position, and the list still holds that test's hits.
        finger->gameObject = _uiRaycastResultCache.front().gameObject;
    }
    if (!TakeFinger(std::move(finger))) {
        Logger::Log("Touch is exceeded valid count");
    }
}

void ScreenTouchMobile::UpdateGestureStatus() {
    for (size_t i = 0; i < touchGestureList.size(); ++i) {
        // The handle is copied, so the record stays alive while it is parsed even if the list
        // changes.
        Ref<TouchGesture> gesture = touchGestureList[i];
        if (gesture->validTouchCount >= 2) {
            ParseTwoFingerGestureStatus(*gesture);
        } else {
            ParseOneFingerGestureStatus(*gesture);
        }
    }
}

// Measures the first two fingers only. The pinch opens when either finger is new, follows their
// distance while they move, and closes when one of them is no longer live.
void ScreenTouchMobile::ParseTwoFingerGestureStatus(TouchGesture& gesture) {
    BaseFinger* f0 = gesture.GetTouchFingerByIndex(0);
    BaseFinger* f1 = gesture.GetTouchFingerByIndex(1);
    if (gesture.validTouchCount < 2 || !f0 || !f1) {
        Logger::Log("valid touch count is less than 2");
        return;
    }
    if (gesture.isUIGesture) {
        // Fingers on different interface objects do not form a pinch; the gesture is then parsed
        // by its first finger alone. Scene gestures skip this test.
        if (f0->gameObject != f1->gameObject) {
            ParseOneFingerGestureStatus(gesture);
            return;
        }
        gesture.gameObject = f0->gameObject;
    }
    Vector2 between = f1->position - f0->position;
    float d = between.magnitude();
    if (f0->phase == TouchPhase::Began || f1->phase == TouchPhase::Began) {
        gesture.gestureType = TouchGestureType::On_PinchIn;
        // Stores the starting distance, against which the next On_Pinch frame measures its change.
        gesture.pinchDistance = d;
        return;
    }
    TouchGestureType last = gesture.gestureTypeLast;
    bool live = Live(*f0) && Live(*f1);
    // Tested before the stationary and pinch cases, so a pinch that loses a finger is closed and
    // not reported as still going on.
    if (!live && (last == TouchGestureType::On_PinchIn || last == TouchGestureType::On_Pinch ||
                  last == TouchGestureType::On_KeepLast)) {
        gesture.gestureType = TouchGestureType::On_PinchEnd;
        return;
    }
    if (f0->phase == TouchPhase::Stationary && f1->phase == TouchPhase::Stationary) {
        gesture.gestureType = TouchGestureType::On_KeepLast;
        return;
    }
    gesture.gestureType = TouchGestureType::On_Pinch;
    // The change must be taken before the stored distance is overwritten. Going from 200 to 230
    // gives 30, so positive values mean the fingers are spreading and negative ones that they are
    // closing.
    gesture.deltaPinchDistance = d - gesture.pinchDistance;
    gesture.pinchDistance = d;
}

void ScreenTouchStandalone::Describe(TypeBuilder<ScreenTouchStandalone>& type) {
    type.Base<ScreenTouchBase>()
        .Method("SimulateOneFingger", &ScreenTouchStandalone::SimulateOneFingger, Script)
        .Method("SimulateTwoFingger", &ScreenTouchStandalone::SimulateTwoFingger, Script);
}

void ScreenTouchStandalone::UpdateTouchInfo() {
    _isSimulationTwoFingger = false;
    // The release frame counts too, so the two-finger path still runs once to see the right button
    // go up. While it is chosen, the left button is not read.
    if (InputManager::GetMouseButton(1) || InputManager::GetMouseButtonDown(1) ||
        InputManager::GetMouseButtonUp(1)) {
        _isSimulationTwoFingger = true;
        SimulateTwoFingger();
    } else {
        SimulateOneFingger();
    }
}

void ScreenTouchStandalone::MakeMouseFinger(int fingerId, Vector2 at) {
    auto finger = MakeRef<BaseFinger>();
    finger->phase = TouchPhase::Began;
    finger->fingerId = fingerId;
    finger->position = at;
    finger->startPosition = at;
    finger->tapCount = 1;
    finger->isTouchUI = IsTouchUI(at);
    finger->isUpdate = true;
    if (finger->isTouchUI) {
        finger->gameObject = _uiRaycastResultCache.front().gameObject;
    }
    // The result is ignored: if no record can take the finger it is dropped, and the next frame
    // with the button held finds no such finger and tries again.
    TakeFinger(std::move(finger));
}

void ScreenTouchStandalone::SimulateOneFingger() {
    _isSimulationTwoFingger = false;
    Vector3 mouse = InputManager::mousePosition();
    Vector2 at{mouse.x, mouse.y};
    BaseFinger* finger = FindFingerExactly(0);
    if (InputManager::GetMouseButton(0) || InputManager::GetMouseButtonDown(0)) {
        if (!finger) {
            MakeMouseFinger(0, at);
            return;
        }
        // Must be computed before the position is overwritten below, since the old position is the
        // only record of where the mouse was.
        finger->deltaPosition = at - finger->position;
        if (finger->deltaPosition == Vector2{}) {
            // The first still frame only changes the phase; time is added from the second one on.
            // Moving sets the held time back to a single frame.
            if (finger->phase == TouchPhase::Stationary) {
                finger->deltaTime += Time::deltaTime();
            }
            finger->phase = TouchPhase::Stationary;
        } else {
            finger->phase = TouchPhase::Moved;
            finger->deltaTime = Time::deltaTime();
        }
        finger->position = at;
        finger->tapCount = 1;
        finger->isUpdate = true;
    } else if (InputManager::GetMouseButtonUp(0) && finger) {
        finger->deltaPosition = at - finger->position;
        // Adds the last frame to the time held still, or counts that frame alone if the mouse was
        // moving. With frames of 0.02, a hold of 0.35 ends at 0.37 and is a long tap under the 0.3
        // limit, while a release straight from moving has 0.02.
        finger->deltaTime = Time::deltaTime() +
                            (finger->phase == TouchPhase::Stationary ? finger->deltaTime : 0.0f);
        finger->position = at;
        finger->phase = TouchPhase::Ended;
        finger->tapCount = 1;
        finger->isUpdate = true;
    }
}

// One finger with id 1 stands for the whole pinch. It stays where the button went down, since the
// distance comes from the scroll wheel and not from finger positions.
void ScreenTouchStandalone::SimulateTwoFingger() {
    _isSimulationTwoFingger = true;
    Vector3 mouse = InputManager::mousePosition();
    BaseFinger* finger = FindFingerExactly(1);
    if (InputManager::GetMouseButton(1) || InputManager::GetMouseButtonDown(1)) {
        if (!finger) {
            MakeMouseFinger(1, {mouse.x, mouse.y});
        }
    } else if (InputManager::GetMouseButtonUp(1) && finger) {
        finger->phase = TouchPhase::Ended;
    }
}

void ScreenTouchStandalone::UpdateGestureStatus() {
    for (size_t i = 0; i < touchGestureList.size(); ++i) {
        Ref<TouchGesture> gesture = touchGestureList[i];
        // The mode is chosen by the flag that UpdateTouchInfo set, not by counting touches as the
        // mobile parser does, because the simulated pinch has a single finger.
        if (_isSimulationTwoFingger) {
            ParseTwoFingerGestureStatus(*gesture);
        } else {
            ParseOneFingerGestureStatus(*gesture);
        }
    }
}

void ScreenTouchStandalone::ParseTwoFingerGestureStatus(TouchGesture& gesture) {
    BaseFinger* finger = gesture.FindTouchFingerByFingerID(1);
    if (!finger) {
        return;
    }
    // Zeroed first, so a frame in which the wheel does not turn reports no change.
    gesture.deltaPinchDistance = 0.0f;
    if (finger->phase == TouchPhase::Ended) {
        gesture.gestureType = TouchGestureType::On_PinchEnd;
        return;
    }
    // Holding the button without scrolling gives this state; the loop replaces it when the wheel
    // turns.
    gesture.gestureType = TouchGestureType::On_KeepLast;
    for (float sign : {-1.0f, 1.0f}) {
        float wheel = InputManager::GetAxis("Mouse ScrollWheel");
        // The wheel supplies only a direction, so one sign at most passes and the step is the same
        // however fast it turns. From 500 with a step of 0.5, a positive turn gives distance 500.5
        // and change 0.5, a negative one 499.5 and -0.5. The running distance is a member of the
        // parser, so it carries over from one pinch to the next.
        if (wheel * sign > 0.0f) {
            _curDistanceStandalone += sign * dSpeedStandalone;
            gesture.pinchDistance = _curDistanceStandalone;
            gesture.gestureType = TouchGestureType::On_Pinch;
            gesture.deltaPinchDistance = sign * dSpeedStandalone;
        }
    }
}

} // namespace Vantor
