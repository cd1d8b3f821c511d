/*
 * Finds the data object that a writing component fills, and notices when that object has since
 * been given to another use. `data()` resolves the target by one of two routes, then caches it
 * together with the id it had at that moment. Later calls skip the lookup and only compare ids.
 */
#include "binding/listeners/BaseBindValueToBindableObject.h"

#include "binding/data/BindableObjectManager.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "stage/GameObjectManager.h"

namespace Vantor {

void Describe(TypeBuilder<BaseBindValueToBindableObject::Type>& type) {
    type.Value("KeyData", BaseBindValueToBindableObject::Type::KeyData)
        .Value("GameObjectData", BaseBindValueToBindableObject::Type::GameObjectData);
}

void BaseBindValueToBindableObject::Describe(TypeBuilder<BaseBindValueToBindableObject>& type) {
    type.Base<Behaviour>()
        .Field("type", &BaseBindValueToBindableObject::type, Stored | Script)
        .Field("dataKey", &BaseBindValueToBindableObject::dataKey, Stored | Script)
        .Field("dataGameObject", &BaseBindValueToBindableObject::dataGameObject, Stored | Script)
        .Field("runtimeGameObjectKey", &BaseBindValueToBindableObject::runtimeGameObjectKey,
               Stored | Script)
        .Property("data", &BaseBindValueToBindableObject::data, Script);
}

BindableObject* BaseBindValueToBindableObject::data() {
    if (!m_Data) {
        BindableObject* found = nullptr;
        if (type == Type::GameObjectData) {
            // A directly set object wins over the key. One found by key is written into
            // `dataGameObject`, so the manager is not asked again while that handle holds.
            if (!dataGameObject && !runtimeGameObjectKey.empty()) {
                if (GameObject* registered = GameObjectManager::Get(runtimeGameObjectKey)) {
                    dataGameObject = registered;
                }
            }
            if (dataGameObject) {
                found = BindableObjectManager::GetData(dataGameObject.Get());
            }
        } else {
            found = BindableObjectManager::GetKeyData(dataKey);
        }
        m_Data = found;
        m_DataId = found ? found->id : -1;
    }
    // If the target was cached with id 7 and now carries 8, the reference still points at an
    // object, but no longer at the one that was looked up.
    if (m_Data && m_Data->id != m_DataId) {
        return BindableObject::Deleted();
    }
    return m_Data.Get();
}

} // namespace Vantor
