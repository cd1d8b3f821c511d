#include "toolkit/ReflectionUtils.h"

#include <map>

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace Vantor::QKToolKit::Utilities {

namespace {

/// The slot that a parameter of type `param` reads: the argument's own when the types agree,
/// or a converted object reference.
struct ArgumentSlots {
    std::vector<BoxedValue> converted;
    std::vector<void*> pointers;

    ArgumentSlots(const MemberInfo& method, std::span<const BoxedValue> args) {
        if (args.size() < method.params.size()) {
            throw ArgumentError(Format("{} takes {} arguments, got {}", method.name,
                                       method.params.size(), args.size()));
        }
        converted.reserve(args.size());
        for (size_t i = 0; i < method.params.size(); ++i) {
            const ValueType& wanted = *method.params[i].type;
            const BoxedValue& arg = args[i];
            if (arg.Type() == &wanted) {
                pointers.push_back(const_cast<void*>(arg.Data()));
            } else if (wanted.storeObject && arg.Type() && arg.Type()->loadObject) {
                converted.push_back(BoxedValue::Empty(wanted));
                wanted.storeObject(converted.back().Data(), arg.Type()->loadObject(arg.Data()));
                pointers.push_back(converted.back().Data());
            } else {
                throw ArgumentError(Format("argument {} of {} is not a {}", i + 1, method.name,
                                           FullTypeName(wanted)));
            }
        }
    }
};

std::string JoinTypeNames(std::span<const ValueType* const> types) {
    std::string out;
    for (size_t i = 0; i < types.size(); ++i) {
        out += (i ? "+" : "") + FullTypeName(*types[i]);
    }
    return out;
}

std::string JoinTypeNames(std::span<const TypeInfo* const> types) {
    std::string out;
    for (size_t i = 0; i < types.size(); ++i) {
        out += (i ? "+" : "") + types[i]->FullName();
    }
    return out;
}

std::string JoinValueTypes(std::span<const BoxedValue> args) {
    std::string out;
    for (size_t i = 0; i < args.size(); ++i) {
        out += (i ? "+" : "") + args[i].RunTimeTypeName();
    }
    return out;
}

bool ParamsAre(const MemberInfo& member, std::span<const ValueType* const> types) {
    if (member.params.size() != types.size()) {
        return false;
    }
    for (size_t i = 0; i < types.size(); ++i) {
        if (member.params[i].type != types[i]) {
            return false;
        }
    }
    return true;
}

const TypeInfo* FindByFullNameIn(const RegistryModule* module, std::string_view fullName) {
    if (module == nullptr) {
        return nullptr;
    }
    for (const TypeInfo* type : module->types) {
        if (type->FullName() == fullName) {
            return type;
        }
    }
    return nullptr;
}

} // namespace

bool Detail::MemberMatches(const MemberInfo& member, BindingFlags flags) noexcept {
    uint32_t f = static_cast<uint32_t>(flags);
    bool binding = member.IsStatic() ? (f & uint32_t(BindingFlags::Static)) != 0
                                     : (f & uint32_t(BindingFlags::Instance)) != 0;
    bool visible = member.Has(Private) ? (f & uint32_t(BindingFlags::NonPublic)) != 0
                                       : (f & uint32_t(BindingFlags::Public)) != 0;
    return binding && visible;
}

void ReflectionUtils::GetSubClassTypes(Type destType, std::vector<Type>& list) {
    GetSubClassTypes(list, destType, Registry::Instance().Modules());
}

void ReflectionUtils::GetSubClassTypes(std::vector<Type>& list, Type destType,
                                       std::span<const RegistryModule* const> assemblies) {
    if (destType == nullptr || assemblies.empty()) {
        return;
    }
    Registry::Instance().Finish();
    for (const RegistryModule* module : assemblies) {
        for (Type type : module->types) {
            if (type != destType && type->IsObjectClass() && !type->IsAbstract() &&
                !type->IsGenericTypeDefinition() && type->IsA(*destType)) {
                list.push_back(type);
            }
        }
    }
}

ReflectionUtils::Type ReflectionUtils::ResolveType(std::string_view className) {
    for (const RegistryModule* module : Registry::Instance().Modules()) {
        for (Type type : module->types) {
            if (type->Name() == className) {
                return type;
            }
        }
    }
    return nullptr;
}

Ref<Object> ReflectionUtils::CreateInstanceOf(std::string_view assemblyName,
                                              std::string_view nameSpace,
                                              std::string_view className) {
    Registry& registry = Registry::Instance();
    std::string fullName = nameSpace.empty()
                               ? std::string(className)
                               : std::string(nameSpace) + "." + std::string(className);
    Type type = FindByFullNameIn(registry.FindModule("Toolkit"), fullName);
    if (type == nullptr) {
        type = FindByFullNameIn(registry.FindModule(assemblyName), fullName);
    }
    if (type == nullptr) {
        type = registry.FindByFullName(fullName);
    }
    if (type == nullptr || !type->CanCreate(true)) {
        return nullptr;
    }
    return type->Create(true);
}

std::optional<BoxedValue>
ReflectionUtils::InvokeMethodOf(std::string_view assemblyName, std::string_view nameSpace,
                                std::string_view className, std::string_view methodName,
                                bool staticMethod, std::span<const BoxedValue> args) {
    try {
        Registry& registry = Registry::Instance();
        std::string fullName = std::string(nameSpace) + "." + std::string(className);
        Type type = FindByFullNameIn(registry.FindModule("Toolkit"), fullName);
        if (!type) {
            type = FindByFullNameIn(registry.FindModule(assemblyName), fullName);
        }
        if (!type) {
            type = registry.FindByFullName(fullName);
        }
        if (!type) {
            return std::nullopt;
        }
        std::string key = args.empty() ? std::string() : JoinValueTypes(args);
        const MemberInfo* found = nullptr;
        for (const MemberInfo* member : type->FindMembers(methodName)) {
            if (member->kind != MemberKind::Method || member->IsStatic() != staticMethod) {
                continue;
            }
            std::vector<const ValueType*> types;
            for (const ParamInfo& param : member->params) {
                types.push_back(param.type);
            }
            if (args.empty() || JoinTypeNames(types) == key) {
                found = member;
                break;
            }
        }
        if (!found) {
            return std::nullopt;
        }
        Ref<Object> instance;
        if (!staticMethod) {
            instance = type->Create(true);
        }
        return Call(*found, instance.Get(), args);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

const std::vector<Ref<Object>>& ReflectionUtils::GetTypeAttributes(Type type, bool inherit) {
    // Keyed by type and flag: the first question does not decide the other's answer.
    static std::unordered_map<const TypeInfo*, std::vector<Ref<Object>>> own;
    static std::unordered_map<const TypeInfo*, std::vector<Ref<Object>>> all;
    auto& cache = inherit ? all : own;
    auto found = cache.find(type);
    if (found != cache.end()) {
        return found->second;
    }
    auto attributes = inherit ? type->Attributes() : type->OwnAttributes();
    return cache.emplace(type, std::vector<Ref<Object>>(attributes.begin(), attributes.end()))
        .first->second;
}

BoxedValue ReflectionUtils::Call(const MemberInfo& method, Object* self,
                                 std::span<const BoxedValue> args) {
    ArgumentSlots slots(method, args);
    BoxedValue result;
    if (method.result && method.result->kind != ValueKind::Void) {
        result = BoxedValue::Empty(*method.result);
    }
    method.invoke(method, method.IsStatic() ? nullptr : self, slots.pointers.data(), result.Data());
    return result;
}

BoxedValue ReflectionUtils::Read(const MemberInfo& member, Object* self) {
    BoxedValue value = BoxedValue::Empty(*member.valueType);
    member.Read(member.IsStatic() ? nullptr : self, value.Data());
    return value;
}

void ReflectionUtils::Write(const MemberInfo& member, Object* self, const BoxedValue& value) {
    const ValueType& wanted = *member.valueType;
    void* self_ = member.IsStatic() ? nullptr : self;
    if (value.Type() == &wanted) {
        member.Write(self_, value.Data());
        return;
    }
    if (wanted.storeObject && value.Type() && value.Type()->loadObject) {
        BoxedValue converted = BoxedValue::Empty(wanted);
        wanted.storeObject(converted.Data(), value.Type()->loadObject(value.Data()));
        member.Write(self_, converted.Data());
        return;
    }
    throw InvalidOperationError(Format("{} takes a {}, not a {}", member.name, FullTypeName(wanted),
                                       FullTypeName(*value.Type())));
}

// Member caches.

void ReflectionField::Register(std::string_view name, BindingFlags flags) {
    for (const MemberInfo* member : _type->FindMembers(name)) {
        if (member->kind == _kind && Detail::MemberMatches(*member, flags)) {
            _map[std::string(name)] = member;
            return;
        }
    }
    throw KeyError(Format("{} has no {} {}", _type->FullName(),
                          _kind == MemberKind::Field ? "field" : "property", name));
}

const MemberInfo& ReflectionField::Member(std::string_view name) const {
    auto found = _map.find(std::string(name));
    if (found == _map.end()) {
        throw KeyError(Format("{} was not registered", name));
    }
    return *found->second;
}

std::string ReflectionMethod::MakeMethodKey(std::string_view name,
                                            std::span<const ValueType* const> argTypes) {
    return std::string(name) + "#" + JoinTypeNames(argTypes);
}

std::string ReflectionMethod::MakeMethodKey(std::string_view name,
                                            std::span<const TypeInfo* const> genericTypes,
                                            std::span<const ValueType* const> argTypes) {
    return std::string(name) + "@" + JoinTypeNames(genericTypes) + "#" + JoinTypeNames(argTypes);
}

std::string ReflectionMethod::MakeMethodKey(std::string_view name,
                                            std::span<const BoxedValue> args) {
    return std::string(name) + "#" + JoinValueTypes(args);
}

std::string ReflectionMethod::MakeMethodKey(std::string_view name,
                                            std::span<const TypeInfo* const> genericTypes,
                                            std::span<const BoxedValue> args) {
    return std::string(name) + "@" + JoinTypeNames(genericTypes) + "#" + JoinValueTypes(args);
}

void ReflectionMethod::Store(std::string_view name, BindingFlags flags,
                             std::span<const TypeInfo* const> genericTypes,
                             std::span<const ValueType* const> argTypes, std::string key) {
    for (const MemberInfo* member : _type->FindMembers(name)) {
        if (member->kind == MemberKind::Method && Detail::MemberMatches(*member, flags) &&
            ParamsAre(*member, argTypes) &&
            std::equal(member->genericArguments.begin(), member->genericArguments.end(),
                       genericTypes.begin(), genericTypes.end())) {
            _map[std::move(key)] = member;
            return;
        }
    }
    throw KeyError(Format("{} has no method {}", _type->FullName(), key));
}

void ReflectionMethod::Register(std::string_view name, BindingFlags flags,
                                std::span<const ValueType* const> argTypes) {
    Store(name, flags, {}, argTypes, MakeMethodKey(name, argTypes));
}

void ReflectionMethod::Register(std::string_view name, BindingFlags flags,
                                std::span<const TypeInfo* const> genericTypes,
                                std::span<const ValueType* const> argTypes) {
    Store(name, flags, genericTypes, argTypes, MakeMethodKey(name, genericTypes, argTypes));
}

BoxedValue ReflectionMethod::Call(const std::string& key, Object* instance,
                                  std::span<const BoxedValue> args) const {
    auto found = _map.find(key);
    if (found == _map.end()) {
        throw KeyError(Format("no method was registered as {}", key));
    }
    return ReflectionUtils::Call(*found->second, instance, args);
}

void ReflectionMethod::Invoke(std::string_view name, Object* instance,
                              std::span<const BoxedValue> args) const {
    Call(MakeMethodKey(name, args), instance, args);
}

void ReflectionMethod::Invoke(std::string_view name, Object* instance,
                              std::span<const TypeInfo* const> genericTypes,
                              std::span<const BoxedValue> args) const {
    Call(MakeMethodKey(name, genericTypes, args), instance, args);
}

} // namespace Vantor::QKToolKit::Utilities

using Vantor::QKToolKit::Utilities::BindingFlags;
using Vantor::QKToolKit::Utilities::ReflectionUtils;

namespace {

const Vantor::TypeInfo* ToolType(std::string_view typeName) {
    const Vantor::Registry& registry = Vantor::Registry::Instance();
    const Vantor::TypeInfo* type =
        Vantor::QKToolKit::Utilities::FindByFullNameIn(registry.FindModule("Vantor"), typeName);
    return type ? type : registry.FindByFullName(typeName);
}

} // namespace

std::optional<ReflectionTools::BoxedValue>
ReflectionTools::CallOf(std::string_view typeName, std::string_view methodName,
                        std::span<const BoxedValue> args) {
    const Vantor::TypeInfo* type = ToolType(typeName);
    if (type == nullptr) {
        return std::nullopt;
    }
    // An absent argument has no type to look the method up by: that is the caller's error.
    std::string key =
        Vantor::QKToolKit::Utilities::ReflectionMethod::MakeMethodKey(methodName, args);
    for (const Vantor::MemberInfo* member : type->FindMembers(methodName)) {
        if (member->kind != Vantor::MemberKind::Method || !member->IsStatic()) {
            continue;
        }
        std::vector<const Vantor::ValueType*> types;
        for (const Vantor::ParamInfo& param : member->params) {
            types.push_back(param.type);
        }
        if (Vantor::QKToolKit::Utilities::ReflectionMethod::MakeMethodKey(methodName, types) ==
            key) {
            return ReflectionUtils::Call(*member, nullptr, args);
        }
    }
    Vantor::Log::Error("method " + std::string(methodName) + " does not exist!");
    return std::nullopt;
}

std::optional<ReflectionTools::BoxedValue> ReflectionTools::GetFieldOf(Vantor::Object* instance,
                                                                       std::string_view typeName,
                                                                       std::string_view fieldName,
                                                                       bool property) {
    const Vantor::TypeInfo* type = ToolType(typeName);
    if (type == nullptr) {
        return std::nullopt;
    }
    BindingFlags flags = (instance ? BindingFlags::Instance : BindingFlags::Static) |
                         BindingFlags::Public | BindingFlags::NonPublic;
    Vantor::MemberKind kind = property ? Vantor::MemberKind::Property : Vantor::MemberKind::Field;
    for (const Vantor::MemberInfo* member : type->FindMembers(fieldName)) {
        if (member->kind == kind &&
            Vantor::QKToolKit::Utilities::Detail::MemberMatches(*member, flags)) {
            return ReflectionUtils::Read(*member, instance);
        }
    }
    Vantor::Log::Error((property ? "property " : "field ") + std::string(fieldName) +
                       " does not exist!");
    return std::nullopt;
}
