#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/Input.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

class Camera;
class RectTransform;
struct RaycastHit;

/// The state of a gesture in one frame.
enum class TouchGestureType : int32_t {
    None = 0,
    On_TouchScreen = 1,
    On_TouchStart = 2,
    On_Click = 3,
    On_LongTapStart = 4,
    On_LongTap = 5,
    On_LongTapEnd = 6,
    On_DragStart = 7,
    On_Drag = 8,
    On_DragEnd = 9,
    On_PinchIn = 10,
    On_Pinch = 11,
    On_PinchEnd = 12,
    On_KeepLast = 13,
    /// Names a cut-off when the service is disabled; the parser never produces it.
    On_Disable = 14,
};

void Describe(TypeBuilder<TouchGestureType>& type);

/// One finger on the screen, with its position, phase and timing.
class BaseFinger final : public Object {
public:
    static void Describe(TypeBuilder<BaseFinger>& type);

    int fingerId = 0;
    bool isTouchUI = false;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 startPosition;
    Vector2 deltaPosition;
    /// How long the finger has been in its present state.
    float deltaTime = 0.0f;
    int tapCount = 0;
    /// Reported by the input source in the current frame.
    bool isUpdate = false;
    Handle<GameObject> gameObject;
    int gestureid = 0;
    Vector3 viewPosition;

    Vector3 GetWorldPosition(Camera* camera) const;
    Vector3 GetViewPosition(Camera* camera);
    /// Every physics hit along the camera's ray through the finger, up to 1000 units, on the one
    /// layer `intMask` names; absent without a camera.
    std::optional<std::vector<RaycastHit>> GetRaycastHit(Camera* camera, int intMask) const;
    Vector2 GetLocalPosition(Camera* camera, RectTransform* rtf) const;
    bool IsTouchPoint(Camera* camera, GameObject* object) const;
};

/// Fingers that belong together (one interface object, or the scene) with their parsed state.
class TouchGesture final : public Object {
public:
    static void Describe(TypeBuilder<TouchGesture>& type);

    int validTouchCount = 0;
    TouchGestureType gestureType = TouchGestureType::None;
    float deltaPinchDistance = 0.0f;
    float pinchDistance = 0.0f;
    Handle<GameObject> gameObject;
    /// The last state other than `None` and `On_KeepLast`.
    TouchGestureType gestureTypeLast = TouchGestureType::None;
    bool isUIGesture = false;
    int gestureid = 0;

    void Initialize();
    void Deinitialize() { Initialize(); }
    /// The finger of that id; when none has it, the first finger (callers that ask for finger 0
    /// rely on getting the gesture's finger whatever its id).
    BaseFinger* FindTouchFingerByFingerID(int fingerId) const;
    /// The finger of exactly that id, or null.
    BaseFinger* FindExactFinger(int fingerId) const;
    void AddTouchFinger(const Ref<BaseFinger>& finger);
    void RemoveTouchFinger(int index);
    BaseFinger* GetTouchFingerByIndex(int index) const;
    /// The start-of-frame clean-up: drops released and unreported fingers, keeps the last state.
    void ResetStatue();

private:
    std::vector<Ref<BaseFinger>> _listFinger;
};

} // namespace Vantor
