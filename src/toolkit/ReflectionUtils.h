#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/reflect/Registry.h"
#include "toolkit/BindingFlags.h"
#include "toolkit/BoxedValue.h"
#include "toolkit/ObjectPool.h"

namespace Vantor::QKToolKit::Utilities {

namespace Detail {

/// Whether a member is seen under the flags: its kind of binding and its visibility.
bool MemberMatches(const MemberInfo& member, BindingFlags flags) noexcept;
/// An object of the class or interface `T` as the list of instances holds it.
template <class T>
using InstanceRef = std::conditional_t<std::is_base_of_v<Object, T>, Ref<T>, InterfaceRef<T>>;

template <class T>
InstanceRef<T> AsInstance(Object* object) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return Ref<T>(dynamic_cast<T*>(object));
    } else {
        return InterfaceRef<T>::FromObject(object);
    }
}

} // namespace Detail

/// Finding, creating and calling classes by name or base type, over the registry's modules.
class ReflectionUtils {
public:
    using Type = const TypeInfo*;

    /// Every class of every module (in module order) that derives from or implements
    /// `destType`, is not it, and is neither abstract nor a generic definition.
    static void GetSubClassTypes(Type destType, std::vector<Type>& list);
    static void GetSubClassTypes(std::vector<Type>& list, Type destType,
                                 std::span<const RegistryModule* const> assemblies);

    /// One instance of each such class for `T`, made with its public default constructor. A
    /// class that cannot be made makes the call fail.
    template <class T>
    static void
    GetSubClassInstances(std::vector<Detail::InstanceRef<T>>& instances,
                         const std::function<bool(const Detail::InstanceRef<T>&)>& filter = {}) {
        GetSubClassInstances<T>(instances, filter, Registry::Instance().Modules());
    }
    template <class T>
    static void
    GetSubClassInstances(std::vector<Detail::InstanceRef<T>>& instances,
                         const std::function<bool(const Detail::InstanceRef<T>&)>& filter,
                         std::span<const RegistryModule* const> assemblies) {
        auto types = ListPool<Type>::Get();
        GetSubClassTypes(*types, &TypeOf<T>(), assemblies);
        for (Type type : *types) {
            Ref<Object> made = type->Create();
            auto instance = Detail::AsInstance<T>(made.Get());
            if (instance && (!filter || filter(instance))) {
                instances.push_back(std::move(instance));
            }
        }
        ListPool<Type>::Release(std::move(types));
    }

    /// The first class over all modules whose short name is `className`.
    static Type ResolveType(std::string_view className);
    /// namespace.className, first in the toolkit's own module, then in the module named by
    /// `assemblyName`, then anywhere; made with its default constructor, public or not.
    static Ref<Object> CreateInstanceOf(std::string_view assemblyName, std::string_view nameSpace,
                                        std::string_view className);
    template <class T>
    static Ref<T> CreateInstance(std::string_view assemblyName, std::string_view nameSpace,
                                 std::string_view className) {
        Ref<Object> made = CreateInstanceOf(assemblyName, nameSpace, className);
        return Ref<T>(dynamic_cast<T*>(made.Get()));
    }
    /// Calls a method found by its name and the exact run-time types of the arguments; any
    /// failure gives nothing.
    static std::optional<BoxedValue> InvokeMethodOf(std::string_view assemblyName,
                                                    std::string_view nameSpace,
                                                    std::string_view className,
                                                    std::string_view methodName, bool staticMethod,
                                                    std::span<const BoxedValue> args);
    template <class T>
    static std::optional<T> InvokeMethod(std::string_view assemblyName, std::string_view nameSpace,
                                         std::string_view className, std::string_view methodName,
                                         bool staticMethod, std::span<const BoxedValue> args = {}) {
        std::optional<BoxedValue> result =
            InvokeMethodOf(assemblyName, nameSpace, className, methodName, staticMethod, args);
        try {
            return result ? result->As<T>() : std::nullopt;
        } catch (const Error&) {
            return std::nullopt;
        }
    }

    /// The class-level attributes, inherited ones too when asked; cached by type and flag.
    static const std::vector<Ref<Object>>& GetTypeAttributes(Type type, bool inherit);
    template <class T>
    static std::vector<T*> GetTypeAttributes(Type type, bool inherit) {
        std::vector<T*> found;
        for (const Ref<Object>& attribute : GetTypeAttributes(type, inherit)) {
            if (T* cast = dynamic_cast<T*>(attribute.Get())) {
                found.push_back(cast);
            }
        }
        return found;
    }
    template <class T>
    static bool TryGetTypeAttribute(Type type, T*& attribute) {
        for (const Ref<Object>& candidate : GetTypeAttributes(type, true)) {
            if (T* cast = dynamic_cast<T*>(candidate.Get())) {
                attribute = cast;
                return true;
            }
        }
        attribute = nullptr;
        return false;
    }

    /// Calls a member through the registry: `self` is the instance (null for static members).
    static BoxedValue Call(const MemberInfo& method, Object* self,
                           std::span<const BoxedValue> args);
    static BoxedValue Read(const MemberInfo& member, Object* self);
    static void Write(const MemberInfo& member, Object* self, const BoxedValue& value);
};

/// Fields (or properties) of one class registered by name once, then read and written by name.
class ReflectionField {
public:
    explicit ReflectionField(const TypeInfo* type, MemberKind kind = MemberKind::Field)
        : _type(type)
        , _kind(kind) {}

    /// Looks the member up once; `KeyError` when the class has none of that name.
    void Register(std::string_view name, BindingFlags flags);
    /// `KeyError` for a name never registered; absent for an absent value.
    template <class T>
    std::optional<T> GetValue(std::string_view name, Object* instance) const {
        return ReflectionUtils::Read(Member(name), instance).As<T>();
    }
    template <class T>
    std::optional<T> GetStaticValue(std::string_view name) const {
        return GetValue<T>(name, nullptr);
    }
    template <class V>
    void SetValue(std::string_view name, Object* instance, const V& value) const {
        ReflectionUtils::Write(Member(name), instance, BoxedValue::Of(value));
    }
    template <class V>
    void SetStaticValue(std::string_view name, const V& value) const {
        SetValue(name, nullptr, value);
    }

private:
    const MemberInfo& Member(std::string_view name) const;

    const TypeInfo* _type;
    MemberKind _kind;
    std::unordered_map<std::string, const MemberInfo*> _map;
};

/// The same for properties.
class ReflectionProperty : public ReflectionField {
public:
    explicit ReflectionProperty(const TypeInfo* type)
        : ReflectionField(type, MemberKind::Property) {}
};

/// Methods of one class registered by name and exact argument types, then called by one
/// look-up of their key.
class ReflectionMethod {
public:
    explicit ReflectionMethod(const TypeInfo* type) : _type(type) {}

    void Register(std::string_view name, BindingFlags flags,
                  std::span<const ValueType* const> argTypes);
    /// A generic method made concrete for `genericTypes`.
    void Register(std::string_view name, BindingFlags flags,
                  std::span<const TypeInfo* const> genericTypes,
                  std::span<const ValueType* const> argTypes);

    static std::string MakeMethodKey(std::string_view name,
                                     std::span<const ValueType* const> argTypes);
    static std::string MakeMethodKey(std::string_view name,
                                     std::span<const TypeInfo* const> genericTypes,
                                     std::span<const ValueType* const> argTypes);
    /// From the run-time types of the values; `ArgumentError` for an absent value.
    static std::string MakeMethodKey(std::string_view name, std::span<const BoxedValue> args);
    static std::string MakeMethodKey(std::string_view name,
                                     std::span<const TypeInfo* const> genericTypes,
                                     std::span<const BoxedValue> args);

    /// `KeyError` when no method was registered under the key of the call.
    void Invoke(std::string_view name, Object* instance, std::span<const BoxedValue> args) const;
    void Invoke(std::string_view name, Object* instance,
                std::span<const TypeInfo* const> genericTypes,
                std::span<const BoxedValue> args) const;
    void InvokeStatic(std::string_view name, std::span<const BoxedValue> args) const {
        Invoke(name, nullptr, args);
    }
    void InvokeStatic(std::string_view name, std::span<const TypeInfo* const> genericTypes,
                      std::span<const BoxedValue> args) const {
        Invoke(name, nullptr, genericTypes, args);
    }
    template <class T>
    std::optional<T> Invoke(std::string_view name, Object* instance,
                            std::span<const BoxedValue> args) const {
        return Call(MakeMethodKey(name, args), instance, args).As<T>();
    }
    template <class T>
    std::optional<T> Invoke(std::string_view name, Object* instance,
                            std::span<const TypeInfo* const> genericTypes,
                            std::span<const BoxedValue> args) const {
        return Call(MakeMethodKey(name, genericTypes, args), instance, args).As<T>();
    }
    template <class T>
    std::optional<T> InvokeStatic(std::string_view name, std::span<const BoxedValue> args) const {
        return Invoke<T>(name, nullptr, args);
    }
    template <class T>
    std::optional<T> InvokeStatic(std::string_view name,
                                  std::span<const TypeInfo* const> genericTypes,
                                  std::span<const BoxedValue> args) const {
        return Invoke<T>(name, nullptr, genericTypes, args);
    }

private:
    BoxedValue Call(const std::string& key, Object* instance,
                    std::span<const BoxedValue> args) const;
    void Store(std::string_view name, BindingFlags flags,
               std::span<const TypeInfo* const> genericTypes,
               std::span<const ValueType* const> argTypes, std::string key);

    const TypeInfo* _type;
    std::unordered_map<std::string, const MemberInfo*> _map;
};

/// The three member caches of one class.
class ReflectionClassBase {
public:
    explicit ReflectionClassBase(const TypeInfo* type)
        : Field(type)
        , Property(type)
        , Method(type)
        , m_Type(type) {}

    const TypeInfo* Type() const noexcept { return m_Type; }
    void SetType(const TypeInfo* type) noexcept { m_Type = type; }

    ReflectionField Field;
    ReflectionProperty Property;
    ReflectionMethod Method;

private:
    const TypeInfo* m_Type;
};

} // namespace Vantor::QKToolKit::Utilities

/// Calls and reads by type name for tools: types are found by full name, static members among
/// static public and non-public ones, instance members among instance ones. A missing member or
/// a value of another type is logged as an error and gives nothing.
class ReflectionTools {
public:
    using BoxedValue = Vantor::QKToolKit::Utilities::BoxedValue;

    static std::optional<BoxedValue> CallOf(std::string_view typeName, std::string_view methodName,
                                            std::span<const BoxedValue> args);
    template <class T>
    static std::optional<T> Call(std::string_view typeName, std::string_view methodName,
                                 std::span<const BoxedValue> args = {}) {
        return Cast<T>(CallOf(typeName, methodName, args), "method", methodName);
    }
    static void Call(std::string_view typeName, std::string_view methodName,
                     std::span<const BoxedValue> args = {}) {
        CallOf(typeName, methodName, args);
    }
    static std::optional<BoxedValue> GetFieldOf(Vantor::Object* instance, std::string_view typeName,
                                                std::string_view fieldName, bool property);
    template <class T>
    static std::optional<T> GetField(Vantor::Object* instance, std::string_view typeName,
                                     std::string_view fieldName) {
        return Cast<T>(GetFieldOf(instance, typeName, fieldName, false), "field", fieldName);
    }
    template <class T>
    static std::optional<T> GetField(std::string_view typeName, std::string_view fieldName) {
        return GetField<T>(nullptr, typeName, fieldName);
    }
    template <class T>
    static std::optional<T> GetProperty(Vantor::Object* instance, std::string_view typeName,
                                        std::string_view propertyName) {
        return Cast<T>(GetFieldOf(instance, typeName, propertyName, true), "property",
                       propertyName);
    }
    template <class T>
    static std::optional<T> GetProperty(std::string_view typeName, std::string_view propertyName) {
        return GetProperty<T>(nullptr, typeName, propertyName);
    }

private:
    template <class T>
    static std::optional<T> Cast(const std::optional<BoxedValue>& value, std::string_view kind,
                                 std::string_view name) {
        if (!value || value->IsAbsent()) {
            return std::nullopt;
        }
        try {
            return value->As<T>();
        } catch (const Vantor::Error&) {
            Vantor::Log::Error(std::string(kind) + " " + std::string(name) + " cast failed!");
            return std::nullopt;
        }
    }
};
