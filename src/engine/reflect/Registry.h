#pragma once

#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/reflect/TypeInfo.h"

namespace Vantor {

template <class T>
class TypeBuilder;

/// The process-wide table of described types. Each library adds its types in one explicit
/// `RegisterTypes` function; a type asked for before it is described gets an empty entry that its
/// description fills later, so nothing depends on the order of static initialisation.
class Registry {
public:
    static Registry& Instance();

    /// Describes `T` through `T::Describe`, or through a free `Describe(TypeBuilder<T>&)` found
    /// beside `T`. Registering twice describes once.
    template <class T>
    TypeInfo& Register();

    /// The entry of a C++ type, made empty when new.
    TypeInfo& Entry(const std::type_info& type);
    /// The entry of an object's dynamic class or of its nearest described base; null when
    /// neither is known.
    const TypeInfo* FindNearest(const std::type_info& type) const;

    const TypeInfo* Find(const std::type_info& type) const;
    /// By short name (first registered wins), full name or script name.
    const TypeInfo* FindByName(std::string_view name) const;
    const TypeInfo* FindByFullName(std::string_view fullName) const;

    /// Described types in registration order.
    std::span<const TypeInfo* const> Types() const noexcept { return m_Types; }
    /// Every described type that is, or derives from, `base`, in registration order.
    std::vector<const TypeInfo*> DerivedFrom(const TypeInfo& base) const;

    /// Settles names, inheritance and member tables. Run after a batch of registrations; cheap
    /// when nothing changed.
    void Finish();

private:
    Registry() = default;
    void Described(TypeInfo& type);

    std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> m_Entries;
    std::vector<const TypeInfo*> m_Types;
    std::unordered_map<std::string, const TypeInfo*> m_ByName;
    std::unordered_map<std::string, const TypeInfo*> m_ByFullName;
    std::unordered_map<std::string, const TypeInfo*> m_ByScriptName;
    /// Answers of `FindNearest` by the address of the class's `type_info`: objects ask for their
    /// type once each, and hashing the address is far cheaper than hashing the class's name.
    mutable std::unordered_map<const std::type_info*, const TypeInfo*> m_Nearest;
    size_t m_Finished = 0;
    bool m_Describing = false;
};

} // namespace Vantor

#include "engine/reflect/TypeBuilder.h"

namespace Vantor {

template <class T>
TypeInfo& Registry::Register() {
    TypeInfo& type = Entry(typeid(T));
    if (!type.IsDescribed()) {
        type.m_Described = true;
        TypeBuilder<T> builder(type);
        if constexpr (requires { T::Describe(builder); }) {
            T::Describe(builder);
        } else {
            Describe(builder);
        }
        builder.Close();
        Described(type);
    }
    return type;
}

} // namespace Vantor
