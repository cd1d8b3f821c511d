/*
 * Carries out the two scene-object steps of the singleton templates: keeping a new instance across
 * scene loads and removing a duplicate.
 */
#include "stage/SingletonDontDestroy.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "shell/core/DontDestroyOnLoadRoot.h"

namespace Vantor::Detail {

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
    // Takes the whole scene object, so other components on it go too.
    Object::DestroyImmediate(duplicate.gameObject());
}

} // namespace Vantor::Detail
