#include "binding/data/BindBaseListener.h"

#include "binding/data/BindableObjectManager.h"
#include "engine/core/Log.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

void BindBaseListener::Describe(TypeBuilder<BindBaseListener>& type) {
    type.Base<Behaviour>()
        .Implements<IBindableListener>()
        .Field("id", &BindBaseListener::id, Script)
        // Stored files keep "id" for local ids, so the field is stored under another name.
        .Field("dataKey", &BindBaseListener::id, Stored)
        .Property("curData", &BindBaseListener::curData, Script);
}

void BindBaseListener::Bind(BindableObject* data) {
    Ref<BindableObject> target(data);
    if (!id.empty()) {
        target = BindableObjectManager::GetKeyData(id);
    }
    if (target == m_Data) {
        return;
    }
    Ref<BindBaseListener> keep(this);
    if (Ref<BindableObject> current = m_Data) {
        OnUnbind(*current);
        m_Data = nullptr;
    }
    m_Data = target;
    if (target) {
        OnBind(*target);
    }
}

void BindBaseListener::Unbind() {
    if (Ref<BindableObject> current = m_Data) {
        Ref<BindBaseListener> keep(this);
        OnUnbind(*current);
        m_Data = nullptr;
    }
}

void BindBaseListener::OnBind(BindableObject&) {}

void BindBaseListener::OnUnbind(BindableObject&) {}

void BindBaseListener::OnDestroyObject() {
    try {
        Unbind();
    } catch (const std::exception& failure) {
        Log::WriteException(failure, this);
    }
    Behaviour::OnDestroyObject();
}

} // namespace Vantor
