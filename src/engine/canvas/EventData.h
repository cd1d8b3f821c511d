#pragma once

#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/reflect/Handle.h"
#include "engine/reflect/Object.h"

namespace Vantor {

template <class T>
class TypeBuilder;
class BaseRaycaster;
class Camera;
class EventSystem;
class GameObject;
class BaseInputModule;

/// What a ray cast hit: the object, the raycaster that found it and where.
struct RaycastResult {
    static void Describe(TypeBuilder<RaycastResult>& type);

    Handle<GameObject> gameObject;
    Handle<BaseRaycaster> module;
    float distance = 0.0f;
    float index = 0.0f;
    int depth = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vector3 worldPosition;
    Vector3 worldNormal;
    Vector2 screenPosition;
    int displayIndex = 0;

    bool isValid() const;
    void Clear() { *this = RaycastResult(); }
    bool operator==(const RaycastResult&) const = default;
};

/// The data of an event: it can be used up, so that later handlers leave it alone.
class BaseEventData : public Object {
public:
    static void Describe(TypeBuilder<BaseEventData>& type);
    BaseEventData() = default;
    explicit BaseEventData(EventSystem* eventSystem);

    bool used() const noexcept { return m_Used; }
    void Use() noexcept { m_Used = true; }
    void Reset() noexcept { m_Used = false; }
    BaseInputModule* currentInputModule() const;
    GameObject* selectedObject() const;
    void SetSelectedObject(GameObject* object);

protected:
    Handle<EventSystem> m_EventSystem;

private:
    bool m_Used = false;
};

/// One pointer (a finger or the mouse) as events see it: where it is and was pressed, what it
/// is over, pressed, dragging and clicking. Scripts hold it across calls and make their own.
class PointerEventData final : public BaseEventData {
public:
    static void Describe(TypeBuilder<PointerEventData>& type);
    PointerEventData() = default;
    explicit PointerEventData(EventSystem* eventSystem) : BaseEventData(eventSystem) {}

    enum class InputButton { Left = 0, Right = 1, Middle = 2 };
    enum class FramePressState {
        Pressed = 0,
        Released = 1,
        PressedAndReleased = 2,
        NotChanged = 3
    };

    int pointerId = -1;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    float clickTime = 0.0f;
    int clickCount = 0;
    Vector2 scrollDelta;
    bool useDragThreshold = true;
    bool dragging = false;
    bool eligibleForClick = false;
    InputButton button = InputButton::Left;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    /// The objects that the pointer is over and that heard it enter, nearest last.
    std::vector<Handle<GameObject>> hovered;

    GameObject* pointerEnter() const;
    void SetPointerEnter(GameObject* object);
    GameObject* pointerPress() const;
    /// Sets the pressed object; the one it replaces becomes `lastPress`.
    void SetPointerPress(GameObject* object);
    GameObject* lastPress() const;
    GameObject* rawPointerPress() const;
    void SetRawPointerPress(GameObject* object);
    GameObject* pointerDrag() const;
    void SetPointerDrag(GameObject* object);
    GameObject* pointerClick() const;
    void SetPointerClick(GameObject* object);
    GameObject* pointerCurrentRaycastObject() const;
    Camera* enterEventCamera() const;
    Camera* pressEventCamera() const;

    bool IsPointerMoving() const noexcept { return delta.sqrMagnitude() > 0.0f; }
    bool IsScrolling() const noexcept { return scrollDelta.sqrMagnitude() > 0.0f; }
    std::vector<GameObject*> hoveredObjects() const;

private:
    Handle<GameObject> m_PointerEnter;
    Handle<GameObject> m_PointerPress;
    Handle<GameObject> m_LastPress;
    Handle<GameObject> m_RawPointerPress;
    Handle<GameObject> m_PointerDrag;
    Handle<GameObject> m_PointerClick;
};

/// Which way a move event goes.
enum class MoveDirection { Left = 0, Up = 1, Right = 2, Down = 3, None = 4 };

/// A move of the selection from the keys or a stick: the axes' values and the direction that
/// dominates.
class AxisEventData final : public BaseEventData {
public:
    static void Describe(TypeBuilder<AxisEventData>& type);
    AxisEventData() = default;
    explicit AxisEventData(EventSystem* eventSystem) : BaseEventData(eventSystem) {}

    Vector2 moveVector;
    MoveDirection moveDir = MoveDirection::None;
};

} // namespace Vantor
