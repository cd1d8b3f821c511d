#pragma once

#include <string>

#include "engine/reflect/Handle.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

/// A table of scene objects by name, kept by whatever plays an asset (a director), so that an
/// asset shared by many scenes can name the objects of each.
class IExposedPropertyTable {
public:
    static void Describe(TypeBuilder<IExposedPropertyTable>& type);

    virtual ~IExposedPropertyTable() = default;
    virtual void SetReferenceValue(const std::string& name, Object* value) = 0;
    /// The object stored under `name`; `valid` tells whether there is an entry at all.
    virtual Object* GetReferenceValue(const std::string& name, bool& valid) const = 0;
    virtual void ClearReferenceValue(const std::string& name) = 0;
};

/// A reference from an asset to a scene object, by name: the object that the player's table holds
/// under `exposedName`, or `defaultValue` when the table has no entry for it.
struct ExposedReference {
    static void Describe(TypeBuilder<ExposedReference>& type);

    std::string exposedName;
    Handle<Object> defaultValue;

    /// Looks the name up in `resolver` when it is a table; null when nothing is found or the
    /// object is gone.
    Object* Resolve(Object* resolver) const;
    template <class T>
    T* Resolve(Object* resolver) const {
        return dynamic_cast<T*>(Resolve(resolver));
    }

    bool operator==(const ExposedReference&) const = default;
};

} // namespace Vantor
