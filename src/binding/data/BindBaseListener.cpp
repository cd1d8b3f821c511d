/*
 * Ties a listener to one data object at a time. Bind picks the object, a non-empty id overriding
 * the one passed in, and unbinds the previous one before calling OnBind. The data id remembered at
 * binding reveals an object that has since changed identity.
 */
#include "binding/data/BindBaseListener.h"

#include "binding/data/BindableObjectManager.h"
#include "engine/core/Log.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

void BindBaseListener::Describe(TypeBuilder<BindBaseListener>& type) {
    type.Base<Behaviour>()
        .Implements<IBindableListener>()
        .Field("id", &BindBaseListener::id, Stored | Script)
        .Property("curData", &BindBaseListener::curData, Script);
}

BindableObject* BindBaseListener::curData() const noexcept {
    if (!m_Data) {
        return nullptr;
    }
    return m_Data->id == m_DataId ? m_Data.Get() : BindableObject::Deleted();
}

void BindBaseListener::Bind(BindableObject* data) {
    Ref<BindableObject> target(data);
    if (!id.empty()) {
        target = BindableObjectManager::GetKeyData(id);
    }
    // The same object is skipped only while its id still matches; a changed id forces a full
    // unbind and bind.
    if (target == m_Data && (!target || target->id == m_DataId)) {
        return;
    }
    // Keeps this listener alive should a hook release the last other reference.
    Ref<BindBaseListener> keep(this);
    Unbind();
    m_Data = target;
    m_DataId = target ? target->id : -1;
    if (target) {
        OnBind(*target);
    }
}

void BindBaseListener::Unbind() {
    if (!m_Data) {
        return;
    }
    Ref<BindBaseListener> keep(this);
    // A stale object is unbound as the deleted one: its listeners are someone else's now.
    Ref<BindableObject> current(curData());
    OnUnbind(*current);
    m_Data = nullptr;
    m_DataId = -1;
}

void BindBaseListener::OnBind(BindableObject&) {}

void BindBaseListener::OnUnbind(BindableObject&) {}

void BindBaseListener::OnDestroyObject() {
    // A standard exception from unbinding is logged, so the base class teardown still runs.
    try {
        Unbind();
    } catch (const std::exception& failure) {
        Log::WriteException(failure, this);
    }
    Behaviour::OnDestroyObject();
}

} // namespace Vantor
