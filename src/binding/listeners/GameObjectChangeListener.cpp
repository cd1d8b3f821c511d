/*
 * Follows one key of the scene-object manager by filtering the events it raises for all keys.
 * `Awake` subscribes and then reports an object that is already there; `OnDestroy` takes both
 * handlers out.
 */
#include "binding/listeners/GameObjectChangeListener.h"

#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "stage/GameObjectManager.h"

namespace Vantor {

void GameObjectChangeListener::Describe(TypeBuilder<GameObjectChangeListener>& type) {
    type.Base<Behaviour>().Field("key", &GameObjectChangeListener::key, Stored | Script);
}

void GameObjectChangeListener::Awake() {
    GameObjectManager::onAddEvent.Add(
        GameObjectManager::KeyEvent::Handler(this, &GameObjectChangeListener::OnAdded));
    GameObjectManager::onRemoveEvent.Add(
        GameObjectManager::KeyEvent::Handler(this, &GameObjectChangeListener::OnRemoved));
    // An object registered before this component woke has already had its add event, so without
    // this query it would go unreported.
    if (GameObject* present = GameObjectManager::Get(key)) {
        OnAddGameObject(present);
    }
}

void GameObjectChangeListener::OnDestroy() {
    // The events are static and outlive this component; a handler left in them would point at a
    // destroyed receiver.
    GameObjectManager::onAddEvent.Remove(
        GameObjectManager::KeyEvent::Handler(this, &GameObjectChangeListener::OnAdded));
    GameObjectManager::onRemoveEvent.Remove(
        GameObjectManager::KeyEvent::Handler(this, &GameObjectChangeListener::OnRemoved));
}

void GameObjectChangeListener::OnAdded(std::string addedKey, GameObject* go) {
    if (addedKey == key) {
        OnAddGameObject(go);
    }
}

void GameObjectChangeListener::OnRemoved(std::string removedKey, GameObject* go) {
    if (removedKey == key) {
        OnRemoveGameObject(go);
    }
}

} // namespace Vantor
