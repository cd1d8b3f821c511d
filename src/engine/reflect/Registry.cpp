/*
 * Keeps one entry for each C++ type asked about and answers look-ups by type, by name and by
 * module. Entries may exist empty before their type is described; once a description is complete,
 * the type joins the registration list, its module and the name maps. A later finishing pass
 * settles base-first tables and script names, so script-name look-ups are current only after it
 * has run. Everything works on one shared instance, and the raw pointers passed around stay valid
 * because entries and modules are held by unique pointers.
 */
#include "engine/reflect/Registry.h"

#include <cxxabi.h>
#include <functional>
#include <unordered_set>

#include "engine/core/Format.h"
#include "engine/reflect/Registration.h"

namespace Vantor {

namespace {

// The demangler allocates its result with malloc, hence the deleter that calls free. When
// demangling fails, the mangled name is used, so an entry still gets a name.
std::string Demangle(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

} // namespace

Registry& Registry::Instance() {
    static Registry registry;
    return registry;
}

// Looks first by the address of the type_info, then by type_index, which treats separate copies of
// one type_info as equal. A second copy therefore reaches the existing entry, and its address is
// remembered for the next call.
TypeInfo& Registry::Entry(const std::type_info& type) {
    if (auto known = m_EntryOf.find(&type); known != m_EntryOf.end()) {
        return *known->second;
    }
    auto& slot = m_Entries[std::type_index(type)];
    if (!slot) {
        slot = std::make_unique<TypeInfo>(type, Demangle(type));
    }
    m_EntryOf.emplace(&type, slot.get());
    return *slot;
}

const TypeInfo* Registry::Find(const std::type_info& type) const {
    auto found = m_Entries.find(std::type_index(type));
    // An entry made only because another type referred to it counts as unknown until it is
    // described.
    return found != m_Entries.end() && found->second->IsDescribed() ? found->second.get() : nullptr;
}

const TypeInfo* Registry::FindNearest(const std::type_info& type) const {
    auto cached = m_Nearest.find(&type);
    if (cached != m_Nearest.end()) {
        // The stored answer may be null: a class with no described ancestor is remembered too, so
        // its bases are not walked again.
        return cached->second;
    }
    if (const TypeInfo* exact = Find(type)) {
        m_Nearest.emplace(&type, exact);
        return exact;
    }
    // Walk the class's native bases until one is described: an undescribed subclass is seen as
    // its nearest described ancestor.
    const TypeInfo* nearest = nullptr;
    std::function<void(const std::type_info&)> walk = [&](const std::type_info& at) {
        if (nearest) {
            return;
        }
        if (const TypeInfo* described = Find(at)) {
            if (described->IsObjectClass()) {
                nearest = described;
            }
            // A described type that is not an object class, such as an interface, ends this branch
            // without an answer; the walk goes on with the remaining bases.
            return;
        }
        // In the Itanium C++ ABI, a class with one public, non-virtual base at offset zero has the
        // first form of type_info, and other classes with bases have the second. A class without
        // bases matches neither, which ends the recursion.
        if (auto* single = dynamic_cast<const abi::__si_class_type_info*>(&at)) {
            walk(*single->__base_type);
        } else if (auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&at)) {
            // Bases are walked depth first in declaration order, so an ancestor reached through
            // the first base wins over a closer one reached through the second.
            for (unsigned i = 0; i < multiple->__base_count; ++i) {
                walk(*multiple->__base_info[i].__base_type);
            }
        }
    };
    walk(type);
    m_Nearest[&type] = nearest;
    return nearest;
}

const TypeInfo* Registry::FindByName(std::string_view name) const {
    std::string key(name);
    // Short names come first, so a name that is one type's short name and another's script name
    // gives the former.
    if (auto found = m_ByName.find(key); found != m_ByName.end()) {
        return found->second;
    }
    if (auto found = m_ByScriptName.find(key); found != m_ByScriptName.end()) {
        return found->second;
    }
    return FindByFullName(name);
}

const TypeInfo* Registry::FindByFullName(std::string_view fullName) const {
    auto found = m_ByFullName.find(std::string(fullName));
    return found == m_ByFullName.end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> Registry::DerivedFrom(const TypeInfo& base) const {
    std::vector<const TypeInfo*> types;
    for (const TypeInfo* type : m_Types) {
        if (type->IsA(base)) {
            types.push_back(type);
        }
    }
    return types;
}

RegistryModule& Registry::ModuleNamed(std::string_view name) {
    for (auto& module : m_Modules) {
        if (module->name == name) {
            return *module;
        }
    }
    m_Modules.push_back(std::make_unique<RegistryModule>());
    m_Modules.back()->name = name;
    return *m_Modules.back();
}

void Registry::EnterModule(std::string_view name) {
    m_ModuleStack.push_back(&ModuleNamed(name));
}

// Runs from the guard in InModule, so the stack is unwound even when a registration throws, and
// types described afterwards go to the enclosing module again.
void Registry::LeaveModule() {
    m_ModuleStack.pop_back();
}

std::vector<const RegistryModule*> Registry::Modules() const {
    std::vector<const RegistryModule*> modules;
    modules.reserve(m_Modules.size());
    for (const auto& module : m_Modules) {
        modules.push_back(module.get());
    }
    return modules;
}

const RegistryModule* Registry::FindModule(std::string_view name) const {
    for (const auto& module : m_Modules) {
        if (module->name == name) {
            return module.get();
        }
    }
    return nullptr;
}

void Registry::Described(TypeInfo& type) {
    RegistryModule& module = m_ModuleStack.empty() ? ModuleNamed("Vantor") : *m_ModuleStack.back();
    type.m_Module = &module;
    module.types.push_back(&type);
    m_Types.push_back(&type);
    m_ByName.try_emplace(type.Name(), &type);
    m_ByFullName.try_emplace(type.FullName(), &type);
    // A cached answer, null or a distant ancestor, may be wrong now that a nearer type is
    // described.
    m_Nearest.clear();
}

void Registry::Finish() {
    // The list of types only grows, so comparing counts is enough to see whether anything is new.
    // Inside a batch the count is left alone, so the call at the batch's end still sees all the
    // new types.
    if (m_Finished == m_Types.size() || RegistrationBatch::Open()) {
        return;
    }
    // A type's tables depend only on its own description and on its base's and interfaces'
    // tables, so a batch finishes the types it described, those never finished, and those whose
    // base or interface was finished again; the rest are as they were. Start-up registers its
    // libraries one batch at a time, and finishing every type after each batch cost more than
    // all the registrations together.
    std::unordered_set<const TypeInfo*> described(m_Types.begin() + ptrdiff_t(m_Finished),
                                                  m_Types.end());
    m_Finished = m_Types.size();

    // Bases before derived types, whatever the registration order. The answer is whether the
    // type was finished again.
    std::unordered_map<const TypeInfo*, bool> visited;
    std::function<bool(TypeInfo&)> finish = [&](TypeInfo& type) {
        // Marking the type before its bases are visited means each type is handled once per pass.
        auto [seen, first] = visited.try_emplace(&type, false);
        if (!first) {
            return seen->second;
        }
        bool again = described.contains(&type) || type.m_Chain.empty();
        if (type.m_Base) {
            // The compound assignment evaluates its right side even when the flag is already true,
            // unlike a logical or. The base must be visited in either case, since its tables have
            // to be ready before this type's.
            again |= finish(const_cast<TypeInfo&>(*type.m_Base));
        }
        for (const TypeInfo* face : type.m_Interfaces) {
            again |= finish(const_cast<TypeInfo&>(*face));
        }
        if (again) {
            type.Finish();
        }
        // Written through the key, because the recursive calls may have inserted into the map and
        // made the iterator from above invalid.
        visited[&type] = again;
        return again;
    };
    for (const TypeInfo* type : m_Types) {
        finish(const_cast<TypeInfo&>(*type));
    }

    // Script names: a nested class is "Outer.Inner"; a short name that two types share is left
    // to the first, and the others are reached by their full names.
    std::unordered_map<std::string, const TypeInfo*> byCppName;
    for (const TypeInfo* type : m_Types) {
        byCppName[type->CppName()] = type;
    }
    std::unordered_map<std::string, int> uses;
    // Names are worked out again for all types, not just new ones: an outer class described later
    // turns "Inner" into "Outer.Inner".
    for (const TypeInfo* type : m_Types) {
        auto& info = const_cast<TypeInfo&>(*type);
        std::string name = info.Name();
        std::string_view cpp = info.CppName();
        // The search starts where the short name begins. For "Vantor::Outer::Inner" it starts at
        // 15 and finds 13, leaving "Vantor::Outer"; if that is described, the name becomes
        // "Outer.Inner". The next cut leaves "Vantor", and the loop stops there unless a type has
        // that name.
        size_t cut = cpp.rfind("::", cpp.size() - info.Name().size());
        while (cut != std::string_view::npos && cut > 0) {
            auto outer = byCppName.find(std::string(cpp.substr(0, cut)));
            if (outer == byCppName.end()) {
                break;
            }
            name = outer->second->Name() + "." + name;
            cpp = cpp.substr(0, cut);
            cut = cpp.rfind("::");
        }
        info.m_ScriptName = ++uses[name] == 1 ? name : info.FullName();
    }
    m_ByScriptName.clear();
    for (const TypeInfo* type : m_Types) {
        m_ByScriptName.try_emplace(type->ScriptName(), type);
    }
}

const TypeInfo& TypeEntry(const std::type_info& type) {
    return Registry::Instance().Entry(type);
}

void ThrowWrongClass(const Object* object, const TypeInfo& expected) {
    throw ArgumentError(
        Format("expected {}, got {}", expected.ScriptName(), object->GetType().ScriptName()));
}

// Null is an instance of nothing. The described inheritance is asked first, and the cast is tried
// only when that says no.
bool ObjectIsA(const Object* object, const TypeInfo& type) {
    return object != nullptr &&
           (object->GetType().IsA(type) || type.CastObject(const_cast<Object*>(object)));
}

namespace Detail {

void ThrowNullArgument() {
    throw ArgumentNullError("an object is required");
}

} // namespace Detail

} // namespace Vantor
