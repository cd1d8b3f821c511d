#pragma once

#include <cstdint>

#include "binding/data/BindableObject.h"
#include "engine/reflect/Handle.h"

namespace Vantor {

class Component;

/// The data object bound to a provider scene object, found on demand and kept once found. A
/// kept object that has been deleted since (and may have been handed out again under another
/// id) is dropped and looked up afresh, so that writes never reach someone else's data.
class ProvidedData {
public:
    /// The data bound to provider, or to self's own object when provider is unset.
    BindableObject* Find(const Handle<GameObject>& provider, const Component& self);
    /// The data bound to source.
    BindableObject* Find(GameObject* source);
    /// The kept data while it is still the same live object, else none.
    BindableObject* Get() const noexcept {
        return m_Data && m_Data->id == m_Id && m_Id != -1 ? m_Data.Get() : nullptr;
    }

private:
    Ref<BindableObject> m_Data;
    int32_t m_Id = -1;
};

} // namespace Vantor
