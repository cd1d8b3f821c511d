/*
 * Looks up a scene object's bound data once and then serves it for as long as its id matches the
 * one recorded at lookup.
 */
#include "binding/components/ProvidedData.h"

#include "binding/data/BindableObjectManager.h"
#include "engine/scene/Component.h"

namespace Vantor {

BindableObject* ProvidedData::Find(const Handle<GameObject>& provider, const Component& self) {
    // Kept data wins even when provider differs from the one first used.
    if (BindableObject* kept = Get()) {
        return kept;
    }
    return Find(provider ? provider.TryGet() : self.gameObject());
}

BindableObject* ProvidedData::Find(GameObject* source) {
    if (BindableObject* kept = Get()) {
        return kept;
    }
    m_Data = BindableObjectManager::GetData(source);
    // Recorded so that Get can notice reuse; -1 stands for nothing found.
    m_Id = m_Data ? m_Data->id : -1;
    return Get();
}

} // namespace Vantor
