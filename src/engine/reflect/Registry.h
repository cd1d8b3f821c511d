#pragma once

#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/reflect/TypeInfo.h"

namespace Vantor {

template <class T>
class TypeBuilder;

/// One registration of types, as one library's `RegisterTypes` makes it: a name and its types
/// in registration order. Modules are listed in the order they were first entered.
struct RegistryModule {
    std::string name;
    std::vector<const TypeInfo*> types;
};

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

    /// Runs `registerTypes` with the types it describes put in the module `name` (made when
    /// new). Types described outside any module belong to the module "Vantor"; a type already
    /// described keeps its module.
    template <class F>
    void InModule(std::string_view name, F&& registerTypes) {
        EnterModule(name);
        struct Leave {
            Registry& registry;
            ~Leave() { registry.LeaveModule(); }
        } leave{*this};
        registerTypes();
    }
    /// The modules in a fixed order: the order in which they were first entered.
    std::vector<const RegistryModule*> Modules() const;
    const RegistryModule* FindModule(std::string_view name) const;

    /// Settles names, inheritance and member tables. Run after a batch of registrations; cheap
    /// when nothing changed.
    void Finish();

private:
    Registry() = default;
    void Described(TypeInfo& type);
    void EnterModule(std::string_view name);
    void LeaveModule();
    RegistryModule& ModuleNamed(std::string_view name);

    std::vector<std::unique_ptr<RegistryModule>> m_Modules;
    std::vector<RegistryModule*> m_ModuleStack;

    std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> m_Entries;
    /// The same entries by the address of a `type_info`: registration asks for an entry several
    /// times a type (its own, its base's, its members' types), and hashing the address is far
    /// cheaper than hashing the class's name. Libraries may hold copies of one `type_info`, so
    /// each copy's address is added when it is first asked for.
    std::unordered_map<const std::type_info*, TypeInfo*> m_EntryOf;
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
