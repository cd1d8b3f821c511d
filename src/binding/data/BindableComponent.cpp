#include "binding/data/BindableComponent.h"

#include "binding/data/BindableObjectManager.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

void BindableComponent::Describe(TypeBuilder<BindableComponent>& type) {
    type.Base<Behaviour>()
        .Field("id", &BindableComponent::id, Stored | Script)
        .Property("data", &BindableComponent::data, Script);
}

void BindableComponent::Awake() {
    m_Data = id.empty() ? BindableObject::New() : BindableObjectManager::GetKeyData(id);
    BindableObjectManager::BindDataToGameObject(gameObject(), m_Data.Get());
}

void BindableComponent::OnDestroy() {
    BindableObjectManager::UnbindDataToGameObject(gameObject());
    if (id.empty()) {
        if (m_Data) {
            m_Data->Delete();
        }
    } else {
        // Kept as designed: the shared key data goes for every other user of the key as well.
        BindableObjectManager::DeleteKeyData(id);
    }
    m_Data = nullptr;
}

} // namespace Vantor
