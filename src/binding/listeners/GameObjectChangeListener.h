#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Vantor {

class GameObject;

/// The base of components that follow the scene object registered under `key` in the
/// scene-object manager: told of the one present when created, and of every later add and remove
/// of that key.
class GameObjectChangeListener : public Behaviour {
public:
    static void Describe(TypeBuilder<GameObjectChangeListener>& type);

    std::string key;

protected:
    void Awake() override;
    void OnDestroy() override;

    virtual void OnAddGameObject(GameObject* go) = 0;
    virtual void OnRemoveGameObject(GameObject* go) = 0;

private:
    void OnAdded(std::string addedKey, GameObject* go);
    void OnRemoved(std::string removedKey, GameObject* go);
};

} // namespace Vantor
