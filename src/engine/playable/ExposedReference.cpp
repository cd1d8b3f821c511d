/*
 * Registers the reference types for scripts and resolves a reference by asking the resolver's
 * table first, then falling back to the default.
 */
#include "engine/playable/ExposedReference.h"

namespace Vantor {

void IExposedPropertyTable::Describe(TypeBuilder<IExposedPropertyTable>& type) {
    type.Method("SetReferenceValue", &IExposedPropertyTable::SetReferenceValue, Script)
        .Method("GetReferenceValue", &IExposedPropertyTable::GetReferenceValue, Script)
        .Method("ClearReferenceValue", &IExposedPropertyTable::ClearReferenceValue, Script);
}

void ExposedReference::Describe(TypeBuilder<ExposedReference>& type) {
    type.Field("exposedName", &ExposedReference::exposedName, Stored | Script)
        .Field("defaultValue", &ExposedReference::defaultValue, Stored | Script)
        .Method(
            "Resolve",
            static_cast<Object* (ExposedReference::*)(Object*) const>(&ExposedReference::Resolve),
            Script);
}

// An entry marked valid settles the result even when its object is null or gone: that gives null,
// not the default. The default serves only an empty name, a resolver that is no table, or a name
// without an entry.
Object* ExposedReference::Resolve(Object* resolver) const {
    if (!exposedName.empty()) {
        if (auto* table = dynamic_cast<IExposedPropertyTable*>(resolver)) {
            bool valid = false;
            Object* value = table->GetReferenceValue(exposedName, valid);
            if (valid) {
                return IsAlive(value) ? value : nullptr;
            }
        }
    }
    return defaultValue.TryGet();
}

} // namespace Vantor
