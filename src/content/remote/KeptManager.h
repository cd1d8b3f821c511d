#pragma once

#include <string>

#include "engine/reflect/Handle.h"
#include "engine/reflect/Object.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

/// The one object that carries a remote package's manager `T`: made by the manager's `Initialize`,
/// destroyed when a run ends, and forgotten by the manager's `OnDestroy` only when it is still the
/// kept one, so that a manager made after an old one was let go keeps what is subscribed to it.
template <typename T>
class KeptManager {
public:
    /// Makes the object named `name` with a `T` on it, unless a live one is kept already; the
    /// object made, or null.
    Ref<GameObject> Create(std::string name) {
        if (m_Object && !Object::IsPendingDestroy(m_Object.Get())) {
            return nullptr;
        }
        Ref<GameObject> object = GameObject::Create(std::move(name));
        object->template AddComponent<T>();
        m_Object = object.Get();
        return object;
    }

    void Destroy() {
        if (GameObject* object = m_Object.TryGet()) {
            Object::Destroy(object);
        }
        m_Object = nullptr;
    }

    /// The kept manager, or null when there is none.
    T* Get() const {
        GameObject* object = m_Object.TryGet();
        return object ? object->template GetComponent<T>() : nullptr;
    }

    /// For the manager's `OnDestroy`: true, and the object forgotten, when `self` is the kept
    /// object or none is kept.
    bool Release(const GameObject* self) {
        if (m_Object && m_Object.Get() != self) {
            return false;
        }
        m_Object = nullptr;
        return true;
    }

private:
    Handle<GameObject> m_Object;
};

} // namespace Vantor
