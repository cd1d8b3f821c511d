/*
 * Carries what an event is about: the event system behind it and, for a pointer, the objects it
 * entered, pressed, clicked or dragged. Objects are held by handles that are looked up on each
 * call, so callers must expect null once a target is gone. The selection is not stored here but
 * read from and written to the event system.
 */
#include "engine/canvas/EventData.h"

#include "engine/canvas/EventSystem.h"

namespace Vantor {

// A hit stops counting when either its raycaster or its object has gone.
bool RaycastResult::isValid() const {
    return module.TryGet() != nullptr && gameObject.TryGet() != nullptr;
}

BaseEventData::BaseEventData(EventSystem* eventSystem) : m_EventSystem(eventSystem) {}

BaseInputModule* BaseEventData::currentInputModule() const {
    EventSystem* system = m_EventSystem.TryGet();
    return system ? system->currentInputModule() : nullptr;
}

GameObject* BaseEventData::selectedObject() const {
    EventSystem* system = m_EventSystem.TryGet();
    return system ? system->currentSelectedGameObject() : nullptr;
}

// Passes this event along with the new selection; without an event system nothing happens.
void BaseEventData::SetSelectedObject(GameObject* object) {
    if (EventSystem* system = m_EventSystem.TryGet()) {
        system->SetSelectedGameObject(object, this);
    }
}

GameObject* PointerEventData::pointerEnter() const {
    return m_PointerEnter.TryGet();
}

void PointerEventData::SetPointerEnter(GameObject* object) {
    m_PointerEnter = object;
}

GameObject* PointerEventData::pointerPress() const {
    return m_PointerPress.TryGet();
}

// Setting the same object again leaves lastPress alone. Pressing A and then B makes lastPress A,
// while A, null, B leaves it null.
void PointerEventData::SetPointerPress(GameObject* object) {
    if (m_PointerPress.TryGet() != object) {
        m_LastPress = m_PointerPress;
        m_PointerPress = object;
    }
}

GameObject* PointerEventData::lastPress() const {
    return m_LastPress.TryGet();
}

GameObject* PointerEventData::rawPointerPress() const {
    return m_RawPointerPress.TryGet();
}

void PointerEventData::SetRawPointerPress(GameObject* object) {
    m_RawPointerPress = object;
}

GameObject* PointerEventData::pointerDrag() const {
    return m_PointerDrag.TryGet();
}

void PointerEventData::SetPointerDrag(GameObject* object) {
    m_PointerDrag = object;
}

GameObject* PointerEventData::pointerClick() const {
    return m_PointerClick.TryGet();
}

void PointerEventData::SetPointerClick(GameObject* object) {
    m_PointerClick = object;
}

GameObject* PointerEventData::pointerCurrentRaycastObject() const {
    return pointerCurrentRaycast.gameObject.TryGet();
}

Camera* PointerEventData::enterEventCamera() const {
    BaseRaycaster* module = pointerCurrentRaycast.module.TryGet();
    return module ? module->eventCamera() : nullptr;
}

// Uses the raycast of the press, so it can differ from enterEventCamera once the pointer has moved
// on.
Camera* PointerEventData::pressEventCamera() const {
    BaseRaycaster* module = pointerPressRaycast.module.TryGet();
    return module ? module->eventCamera() : nullptr;
}

// Leaves out objects that have gone, so the result may be shorter than hovered.
std::vector<GameObject*> PointerEventData::hoveredObjects() const {
    std::vector<GameObject*> found;
    for (const Handle<GameObject>& object : hovered) {
        if (GameObject* alive = object.TryGet()) {
            found.push_back(alive);
        }
    }
    return found;
}

} // namespace Vantor
