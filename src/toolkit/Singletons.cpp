#include "toolkit/Singletons.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Vantor::QKToolKit::Utilities::Detail {

Component* FindOrMakeComponentSingleton(const TypeInfo& type) {
    Component* component = nullptr;
    if (GameObject* found = GameObject::Find(type.FullName())) {
        component = found->GetComponent(type);
        if (component == nullptr) {
            component = found->AddComponent(type);
        }
    } else {
        component = Vantor::Detail::MakeKeptSingleton(type);
    }
    if (component != nullptr) {
        SceneManager::DontDestroyOnLoad(component->gameObject());
    }
    return component;
}

void DestroySingletonObject(Component& component) {
    Object::Destroy(component.gameObject());
}

} // namespace Vantor::QKToolKit::Utilities::Detail
