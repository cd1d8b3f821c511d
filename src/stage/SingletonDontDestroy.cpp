#include "stage/SingletonDontDestroy.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "shell/core/DontDestroyOnLoadRoot.h"

namespace Vantor::Detail {

Component* MakeKeptSingleton(const TypeInfo& type) {
    // Objects made while the engine tears the scenes down would outlive them.
    if (Engine::IsShuttingDown()) {
        return nullptr;
    }
    Ref<GameObject> made = GameObject::Create(type.Name());
    try {
        return made->AddComponent(type);
    } catch (...) {
        // No half-made object is left behind.
        Object::DestroyImmediate(made.Get());
        throw;
    }
}

void KeepSingleton(Component& singleton, KeptSingletonPlace place) {
    GameObject* object = singleton.gameObject();
    if (!IsAlive(object)) {
        return;
    }
    if (place == KeptSingletonPlace::UnderPersistentRoot) {
        DontDestroyOnLoadRoot::Add(object);
    } else {
        SceneManager::DontDestroyOnLoad(object);
    }
}

void DestroyDuplicate(Component& duplicate) {
    Object::DestroyImmediate(duplicate.gameObject());
}

} // namespace Vantor::Detail
