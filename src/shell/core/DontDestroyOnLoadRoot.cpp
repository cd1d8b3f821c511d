/*
 * Keeps one lazily made scene object that survives scene loads and parents other objects under it.
 * `Root` tries the stored handle first and makes a new object when that no longer resolves, so
 * `Add` works again after `Destroy`.
 */
#include "shell/core/DontDestroyOnLoadRoot.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace Vantor {

Handle<GameObject> DontDestroyOnLoadRoot::root;

GameObject* DontDestroyOnLoadRoot::Root() {
    if (GameObject* live = root.TryGet()) {
        return live;
    }
    // Objects made while the engine tears the scenes down would outlive them.
    if (Engine::IsShuttingDown()) {
        return nullptr;
    }
    Ref<GameObject> made = GameObject::Create("DontDestroyOnLoadRoot");
    SceneManager::DontDestroyOnLoad(made.Get());
    root = made;
    return made.Get();
}

void DontDestroyOnLoadRoot::Add(GameObject* go) {
    if (!IsAlive(go)) {
        return;
    }
    GameObject* parent = Root();
    // The second test keeps the root from becoming its own parent.
    if (parent == nullptr || parent == go) {
        return;
    }
    go->transform()->SetParent(parent->transform(), true);
}

void DontDestroyOnLoadRoot::Destroy() {
    if (GameObject* live = root.TryGet()) {
        Object::Destroy(live);
    }
    // Cleared at once, so that a `Root` call later in the same frame does not return the object
    // awaiting destruction.
    root.Reset();
}

} // namespace Vantor
