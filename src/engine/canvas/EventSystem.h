#pragma once

#include <vector>

#include "engine/canvas/EventInterfaces.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/UIBehaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vantor {

class Canvas;

/// Sends an event to the handlers on an object: every component on it that implements the
/// handler's interface hears it, in component order.
class ExecuteEvents {
public:
    static void Describe(TypeBuilder<ExecuteEvents>& type);

    /// The events, for scripts that send them (`ExecuteEvents.Execute(go, data,
    /// ExecuteEvents.pointerClickHandler)`).
    enum class Handler {
        pointerEnterHandler = 0,
        pointerExitHandler,
        pointerDownHandler,
        pointerUpHandler,
        pointerClickHandler,
        initializePotentialDrag,
        beginDragHandler,
        dragHandler,
        endDragHandler,
        dropHandler,
        scrollHandler,
        updateSelectedHandler,
        selectHandler,
        deselectHandler,
        submitHandler,
        cancelHandler,
        moveHandler,
    };

    template <class H, class D>
    static bool Execute(GameObject* target, D& data, void (H::*function)(D&)) {
        if (!target || !target->IsAlive()) {
            return false;
        }
        Ref<GameObject> keep(target);
        bool any = false;
        auto components = target->Components();
        for (size_t i = 0; i < components.size(); ++i) {
            Ref<Component> component = components[i];
            auto* handler = dynamic_cast<H*>(component.Get());
            if (handler && Listens(*component)) {
                any = true;
                try {
                    (handler->*function)(data);
                } catch (const std::exception& error) {
                    LogHandlerError(error, component.Get());
                }
            }
            components = target->Components();
        }
        return any;
    }

    /// The object itself or the nearest one above it that has a handler of that kind.
    template <class H>
    static GameObject* GetEventHandler(GameObject* root) {
        for (GameObject* at = root; at;) {
            if (CanHandleEvent<H>(at)) {
                return at;
            }
            Transform* parent = ParentOf(*at);
            at = parent ? parent->gameObject() : nullptr;
        }
        return nullptr;
    }

    template <class H>
    static bool CanHandleEvent(GameObject* target) {
        if (!target || !target->IsAlive()) {
            return false;
        }
        for (const Ref<Component>& component : target->Components()) {
            if (dynamic_cast<H*>(component.Get()) && Listens(*component)) {
                return true;
            }
        }
        return false;
    }

    /// Sends to the nearest object at or above `root` that handles it; that object, or null.
    template <class H, class D>
    static GameObject* ExecuteHierarchy(GameObject* root, D& data, void (H::*function)(D&)) {
        GameObject* target = GetEventHandler<H>(root);
        if (target) {
            Execute(target, data, function);
        }
        return target;
    }

    /// The script forms, by handler kind.
    static bool ExecuteKind(GameObject* target, BaseEventData* data, Handler kind);
    static GameObject* ExecuteHierarchyKind(GameObject* root, BaseEventData* data, Handler kind);
    static GameObject* GetEventHandlerKind(GameObject* root, Handler kind);
    static bool CanHandleEventKind(GameObject* target, Handler kind);

private:
    static bool Listens(const Component& component);
    static Transform* ParentOf(const GameObject& object);
    static void LogHandlerError(const std::exception& error, const Component* component);
};

/// Finds what a pointer is over, for the event system.
class BaseRaycaster : public UIBehaviour {
public:
    static void Describe(TypeBuilder<BaseRaycaster>& type);

    virtual void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
    /// The camera whose view the hits are in; none for a canvas over the screen.
    virtual Camera* eventCamera() const = 0;
    virtual int sortOrderPriority() const { return std::numeric_limits<int>::min(); }
    virtual int renderOrderPriority() const { return std::numeric_limits<int>::min(); }
    BaseRaycaster* rootRaycaster() const;

    static const std::vector<BaseRaycaster*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Hits the graphics of the canvas on its object, the topmost first.
class GraphicRaycaster : public BaseRaycaster {
public:
    static void Describe(TypeBuilder<GraphicRaycaster>& type);

    enum class BlockingObjects { None = 0, TwoD = 1, ThreeD = 2, All = 3 };

    bool ignoreReversedGraphics = true;
    BlockingObjects blockingObjects = BlockingObjects::None;
    int blockingMask = -1;

    void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    Camera* eventCamera() const override;
    int sortOrderPriority() const override;
    int renderOrderPriority() const override;

private:
    Canvas* canvas() const;
    std::vector<Graphic*> m_Hits;
};

class BaseInputModule;

/// Runs the interface's input: each frame, in the interface events stage, its input module
/// turns touches and the mouse into pointer events, and the selected object hears that it is
/// still selected.
class EventSystem : public UIBehaviour {
public:
    static void Describe(TypeBuilder<EventSystem>& type);

    /// The event system in use: the first one enabled.
    static EventSystem* current();
    static void SetCurrent(EventSystem* system);

    bool sendNavigationEvents = true;
    /// Pixels a pointer must move before a press becomes a drag.
    int pixelDragThreshold() const noexcept { return m_DragThreshold; }
    void SetPixelDragThreshold(int pixels) { m_DragThreshold = std::max(0, pixels); }
    GameObject* firstSelectedGameObject() const;
    void SetFirstSelectedGameObject(GameObject* object);
    GameObject* currentSelectedGameObject() const;
    BaseInputModule* currentInputModule() const;
    bool alreadySelecting() const noexcept { return m_Selecting; }
    bool isFocused() const noexcept { return true; }

    void SetSelectedGameObject(GameObject* selected, BaseEventData* pointer = nullptr);
    /// Every hit under the pointer, the topmost first.
    void RaycastAll(PointerEventData& eventData, std::vector<RaycastResult>& results);
    std::vector<RaycastResult> RaycastAllResults(PointerEventData* eventData);
    /// Whether the pointer (the mouse with -1) is over an interface object. A press belongs to
    /// what it began over, the interface or not, through the frame of its release.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    /// The frame's work; the frame calls it for the current system.
    void Tick();
    /// Whether the selected object used this frame's update-selected event (a focused text box
    /// takes the keys, so the selection does not move).
    bool updateSelectedUsed() const;
    /// Hooks the event system into the frame; called by `RegisterCanvasTypes`.
    static void Install();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    Handle<GameObject> m_FirstSelected;
    Handle<GameObject> m_CurrentSelected;
    Ref<BaseEventData> m_DummyData;
    int m_DragThreshold = 10;
    bool m_Selecting = false;
};

/// Turns a device's input into events.
class BaseInputModule : public UIBehaviour {
public:
    static void Describe(TypeBuilder<BaseInputModule>& type);

    virtual void UpdateModule() {}
    virtual void Process() = 0;
    virtual bool IsPointerOverGameObject(int pointerId) const;
    EventSystem* eventSystem() const;

    /// A move event for the axes' values: its direction is the larger axis, or none inside the
    /// dead zone.
    AxisEventData* GetAxisEventData(float x, float y, float moveDeadZone);
    static MoveDirection DetermineMoveDirection(float x, float y, float deadZone = 0.6f);

protected:
    static RaycastResult FindFirstRaycast(const std::vector<RaycastResult>& results);
    /// Sends exits to what the pointer left and enters to what it came over.
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);
    void DeselectIfSelectionChanged(GameObject* current, BaseEventData& data);

    std::vector<RaycastResult> m_RaycastResults;
    Ref<AxisEventData> m_AxisEventData;
    Ref<BaseEventData> m_BaseEventData;
};

/// Pointer events from touches, and from the mouse: as a touch when the mouse acts as one,
/// else by its buttons; hovering and the wheel in either case. The selection hears moves from
/// the named axes (held down, a move repeats after `repeatDelay`, then `inputActionsPerSecond`
/// times a second) and submit and cancel from the named buttons.
class StandaloneInputModule : public BaseInputModule {
public:
    static void Describe(TypeBuilder<StandaloneInputModule>& type);

    /// Seconds within which a second press on the same object counts as a double click.
    float doubleClickTime = 0.3f;
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    std::string submitButton = "Submit";
    std::string cancelButton = "Cancel";
    float inputActionsPerSecond = 10.0f;
    float repeatDelay = 0.5f;

    /// Sends this frame's move to the selected object; whether a handler used it.
    bool SendMoveEventToSelectedObject();
    /// Sends submit and cancel to the selected object when their buttons went down; whether a
    /// handler used them.
    bool SendSubmitEventToSelectedObject();

    void Process() override;
    bool IsPointerOverGameObject(int pointerId) const override;
    /// The data of a pointer, made on first use; null when that pointer is unknown.
    PointerEventData* GetPointerData(int pointerId) const;

    /// Feeds one pointer's state of this frame; the module calls it for every touch.
    void ProcessPointer(int pointerId, Vector2 position, bool pressed, bool released,
                        Vector2 scroll = Vector2::zero, bool present = true);

protected:
    void OnDisable() override;

private:
    PointerEventData& DataFor(int pointerId, Vector2 position);
    void ProcessPress(PointerEventData& data, bool pressed, bool released);
    void ProcessDrag(PointerEventData& data);
    void Release(PointerEventData& data);
    /// Notes whom the pointer's new press belongs to: the interface, or what lies behind it.
    void ClaimPress(int pointerId, bool overInterface);
    /// Marks the pointer's press as let go of in this frame.
    void EndPress(int pointerId);

    Vector2 GetRawMoveVector() const;

    /// A press and whom it belongs to. Everything that reads input after the event system in the
    /// frame (a 3D scene's taps, a camera's drag) asks whether a pointer is the interface's, and
    /// the release itself lets go of the hover; so a press stays with what it began over until its
    /// release frame has passed.
    struct PointerPress {
        int pointerId = -1;
        bool overInterface = false;
        int releasedFrame = -1; ///< -1 while the press is held.
    };

    std::vector<Ref<PointerEventData>> m_Pointers;
    std::vector<PointerPress> m_Presses;
    std::vector<int> m_SeenPointers;
    Vector2 m_LastMoveVector;
    Vector2 m_LastRawMove;
    float m_PrevActionTime = 0.0f;
    int m_ConsecutiveMoveCount = 0;
};

} // namespace Vantor
