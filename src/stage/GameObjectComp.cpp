/*
 * Ties registration with GameObjectManager to the life of a component: Awake enters objects and
 * OnDestroy takes them out again. Two of the components use the key registry, the third a named
 * group. Both halves read the same key fields, so a key must stay unchanged between the two calls.
 */
#include "stage/GameObjectComp.h"

#include "stage/GameObjectManager.h"

namespace Vantor {

void GameObjectComp::Awake() {
    GameObjectManager::Add(key, gameObject());
}

void GameObjectComp::OnDestroy() {
    GameObjectManager::Remove(key, gameObject());
}

void GameObjectComps::Awake() {
    // The size is read anew each round, since handlers of the add event may shorten the list.
    for (size_t i = 0; i < m_Items.size(); ++i) {
        if (m_Items[i].valid()) {
            Item item = m_Items[i]; // The add event may change the list.
            GameObjectManager::Add(item.key, item.gameObject.TryGet());
        }
    }
}

void GameObjectComps::OnDestroy() {
    for (size_t i = 0; i < m_Items.size(); ++i) {
        if (m_Items[i].valid()) {
            Item item = m_Items[i];
            // Takes the entry out just when the key still maps to this object; one that another
            // object took over stays.
            GameObjectManager::Remove(item.key, item.gameObject.TryGet());
        }
    }
}

void GameObjectGroupComp::Awake() {
    GameObjectManager::AddGameObjectInGroup(key, gameObject());
}

void GameObjectGroupComp::OnDestroy() {
    GameObjectManager::RemoveGameObjectInGroup(key, gameObject());
}

void GameObjectComp::Describe(TypeBuilder<GameObjectComp>& type) {
    type.Base<Behaviour>().Field("key", &GameObjectComp::key, Stored | Script);
}

void GameObjectComps::Item::Describe(TypeBuilder<Item>& type) {
    type.Field("desc", &Item::desc, Stored | Script)
        .Field("key", &Item::key, Stored | Script)
        .Field("gameObject", &Item::gameObject, Stored | Script)
        .Property("valid", &Item::valid, Script);
}

void GameObjectComps::Describe(TypeBuilder<GameObjectComps>& type) {
    type.Base<Behaviour>().Field("m_Items", &GameObjectComps::m_Items, Stored | Script);
}

void GameObjectGroupComp::Describe(TypeBuilder<GameObjectGroupComp>& type) {
    type.Base<Behaviour>().Field("key", &GameObjectGroupComp::key, Stored | Script);
}

} // namespace Vantor
