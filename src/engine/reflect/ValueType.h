#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/reflect/Handle.h"
#include "engine/reflect/Object.h"
#include "engine/reflect/ScriptFunction.h"

namespace Vantor {

class TypeInfo;
class ScriptFunction;
struct ValueType;

/// What a value is, as far as the binding, the loaders and the cloner need to know.
enum class ValueKind : uint8_t {
    Void,
    Bool,
    Int8,
    UInt8,
    Int16,
    UInt16,
    Int32,
    UInt32,
    Int64,
    UInt64,
    Float,
    Double,
    String,
    Enum,      ///< An integer with named members; `type` describes them.
    Struct,    ///< A value with fields (a vector, a colour, a plain record); `type` describes it.
    Object,    ///< `Ref<T>`, an owning reference to an object.
    Handle,    ///< `Handle<T>`, a weak reference to an object.
    Interface, ///< `InterfaceRef<I>`, an object seen through an interface it implements.
    List,      ///< `std::vector<E>`.
    Map,       ///< `OrderedMap<K, V>`.
    Optional,  ///< `std::optional<E>`: absent differs from a default value.
    Function,  ///< `Callback<Sig>`.
    Event,     ///< `Event<Sig>`.
    Script,    ///< `ScriptValue`: any script value held from native code.
    Tuple,     ///< `std::tuple<...>`, seen by scripts with fields Item1, Item2, ...
    Bytes,     ///< `Bytes`: raw bytes, a string in scripts.
    Type,      ///< `const TypeInfo*`: a described type; scripts pass the class itself.
};

bool IsIntegerKind(ValueKind kind) noexcept;
bool IsNumberKind(ValueKind kind) noexcept;

/// The call shape of a callback or an event.
struct Signature {
    const ValueType* result;
    std::vector<const ValueType*> params;
};

struct ListOps {
    size_t (*count)(const void* list);
    void* (*at)(void* list, size_t index);
    void (*resize)(void* list, size_t count);
    void (*insert)(void* list, size_t index); ///< A default element at index.
    void (*erase)(void* list, size_t index);
};

struct MapOps {
    size_t (*count)(const void* map);
    const void* (*keyAt)(const void* map, size_t index);
    void* (*valueAt)(void* map, size_t index);
    void* (*find)(void* map, const void* key);
    void* (*insert)(void* map, const void* key); ///< The value slot, default-made when new.
    bool (*erase)(void* map, const void* key);
    void (*clear)(void* map);
};

struct OptionalOps {
    bool (*has)(const void* optional);
    void* (*get)(void* optional);
    void* (*emplace)(void* optional);
    void (*reset)(void* optional);
};

struct FunctionOps {
    const Signature& (*signature)();
    bool (*isSet)(const void* callback);
    void (*clear)(void* callback);
    void (*assignScript)(void* callback, Ref<ScriptFunction> function);
    /// The script function behind a callback, if it holds one.
    ScriptFunction* (*scriptFunction)(const void* callback);
    void (*invoke)(const void* callback, void* const* args, void* result);
};

struct EventOps {
    const Signature& (*signature)();
    size_t (*count)(const void* event);
    void (*clear)(void* event);
    void (*addScript)(void* event, Ref<ScriptFunction> function);
    bool (*removeScript)(void* event, const Ref<ScriptFunction>& function);
    void (*raise)(const void* event, void* const* args);
};

struct TupleOps {
    std::span<const ValueType* const> (*items)();
    void* (*item)(void* tuple, size_t index);
};

/// The type-erased description of one C++ value type: how to make, copy and destroy it, and what
/// it holds. One exists per type, made on first use by `ValueTypeOf<T>()`.
struct ValueType {
    ValueKind kind = ValueKind::Void;
    uint32_t size = 0;
    uint32_t align = 1;
    /// Trivially copyable: a copy is a memcpy and destroying does nothing.
    bool trivial = false;
    /// Enumerations: whether the underlying integer is signed.
    bool isSigned = false;
    void (*construct)(void* at) = nullptr;
    void (*destruct)(void* at) noexcept = nullptr;
    void (*assign)(void* to, const void* from) = nullptr;
    bool (*equals)(const void* a, const void* b) = nullptr;
    /// The described type: members of an enumeration, fields of a struct, class of an object.
    const TypeInfo& (*describedType)() = nullptr;
    const ValueType* element = nullptr; ///< List elements, map values, the optional's content.
    const ValueType* key = nullptr;     ///< Map keys.
    const ListOps* list = nullptr;
    const MapOps* map = nullptr;
    const OptionalOps* optional = nullptr;
    const FunctionOps* function = nullptr;
    const EventOps* event = nullptr;
    const TupleOps* tuple = nullptr;
    /// Object references: the object behind a `Ref`, `Handle` or `InterfaceRef` (null when none
    /// or gone), and storing one (null clears). `store` raises `ArgumentError` for a wrong class.
    Object* (*loadObject)(const void* at) = nullptr;
    void (*storeObject)(void* at, Object* object) = nullptr;

    const TypeInfo* Described() const { return describedType ? &describedType() : nullptr; }
    /// A readable name for messages: "int", "string", "Transform", "List<Vector3>".
    std::string DisplayName() const;
};

/// Raw bytes, seen by scripts as a string.
struct Bytes {
    std::vector<uint8_t> data;
    bool operator==(const Bytes&) const = default;
};

/// An object seen through an interface `I` that its class implements. Holds the object strongly.
template <class I>
class InterfaceRef {
public:
    InterfaceRef() = default;
    InterfaceRef(std::nullptr_t) {}
    template <class T>
    requires(std::is_base_of_v<Object, T>&& std::is_convertible_v<T*, I*>) InterfaceRef(T* object)
        : m_Object(object)
        , m_Interface(object) {}
    template <class T>
    requires(std::is_base_of_v<Object, T>&& std::is_convertible_v<T*, I*>)
        InterfaceRef(const Ref<T>& object)
        : InterfaceRef(object.Get()) {}

    /// Null unless the object implements `I`.
    static InterfaceRef FromObject(Object* object) {
        InterfaceRef result;
        if (I* implementation = dynamic_cast<I*>(object)) {
            result.m_Object = object;
            result.m_Interface = implementation;
        }
        return result;
    }

    I* Get() const noexcept { return m_Interface; }
    I* operator->() const noexcept { return m_Interface; }
    explicit operator bool() const noexcept { return m_Interface != nullptr; }
    Object* GetObject() const noexcept { return m_Object.Get(); }
    bool operator==(const InterfaceRef& other) const noexcept { return m_Object == other.m_Object; }

private:
    Ref<Object> m_Object;
    I* m_Interface = nullptr;
};

/// The registry's entry for a C++ type, made empty when new (see Registry.h).
const TypeInfo& TypeEntry(const std::type_info& type);

/// The described type of `T`, looked up once.
template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo& type = TypeEntry(typeid(T));
    return type;
}

[[noreturn]] void ThrowWrongClass(const Object* object, const TypeInfo& expected);
bool ObjectIsA(const Object* object, const TypeInfo& type);

template <class T>
struct ValueTraits;

/// The one `ValueType` of `T`.
template <class T>
const ValueType& ValueTypeOf();

namespace Detail {

template <class T>
ValueType BasicValueType(ValueKind kind) {
    ValueType type;
    type.kind = kind;
    if constexpr (!std::is_void_v<T>) {
        type.size = sizeof(T);
        type.align = alignof(T);
        type.trivial = std::is_trivially_copyable_v<T>;
        type.construct = [](void* at) { new (at) T(); };
        type.destruct = [](void* at) noexcept { static_cast<T*>(at)->~T(); };
        type.assign = [](void* to, const void* from) {
            *static_cast<T*>(to) = *static_cast<const T*>(from);
        };
        if constexpr (requires(const T& a) { a == a; }) {
            type.equals = [](const void* a, const void* b) {
                return *static_cast<const T*>(a) == *static_cast<const T*>(b);
            };
        }
    }
    return type;
}

template <class T>
constexpr ValueKind ArithmeticKind() {
    if constexpr (std::is_same_v<T, bool>) {
        return ValueKind::Bool;
    } else if constexpr (std::is_floating_point_v<T>) {
        return sizeof(T) == 4 ? ValueKind::Float : ValueKind::Double;
    } else if constexpr (std::is_signed_v<T>) {
        return sizeof(T) == 1   ? ValueKind::Int8
               : sizeof(T) == 2 ? ValueKind::Int16
               : sizeof(T) == 4 ? ValueKind::Int32
                                : ValueKind::Int64;
    } else {
        return sizeof(T) == 1   ? ValueKind::UInt8
               : sizeof(T) == 2 ? ValueKind::UInt16
               : sizeof(T) == 4 ? ValueKind::UInt32
                                : ValueKind::UInt64;
    }
}

template <class T>
const TypeInfo& DescribedTypeOf() {
    return TypeOf<T>();
}

template <class T>
concept ObjectClass = std::is_base_of_v<Object, T>;

} // namespace Detail

template <class T>
requires std::is_arithmetic_v<T>
struct ValueTraits<T> {
    static ValueType Make() { return Detail::BasicValueType<T>(Detail::ArithmeticKind<T>()); }
};

template <>
struct ValueTraits<void> {
    static ValueType Make() { return Detail::BasicValueType<void>(ValueKind::Void); }
};

template <>
struct ValueTraits<std::string> {
    static ValueType Make() { return Detail::BasicValueType<std::string>(ValueKind::String); }
};

template <>
struct ValueTraits<Bytes> {
    static ValueType Make() { return Detail::BasicValueType<Bytes>(ValueKind::Bytes); }
};

/// A described type as a value: scripts pass the class table, as in `go:AddComponent(Transform)`.
template <>
struct ValueTraits<const TypeInfo*> {
    static ValueType Make() { return Detail::BasicValueType<const TypeInfo*>(ValueKind::Type); }
};

template <>
struct ValueTraits<ScriptValue> {
    static ValueType Make() { return Detail::BasicValueType<ScriptValue>(ValueKind::Script); }
};

template <class T>
requires std::is_enum_v<T>
struct ValueTraits<T> {
    static ValueType Make() {
        ValueType type = Detail::BasicValueType<T>(ValueKind::Enum);
        type.describedType = &Detail::DescribedTypeOf<T>;
        type.isSigned = std::is_signed_v<std::underlying_type_t<T>>;
        return type;
    }
};

/// A class that is not an object is a struct: it is copied by value and described by its fields.
template <class T>
requires(std::is_class_v<T> && !std::is_base_of_v<Object, T>) struct ValueTraits<T> {
    static ValueType Make() {
        ValueType type = Detail::BasicValueType<T>(ValueKind::Struct);
        type.describedType = &Detail::DescribedTypeOf<T>;
        return type;
    }
};

template <class T>
struct ValueTraits<Ref<T>> {
    static ValueType Make() {
        ValueType type = Detail::BasicValueType<Ref<T>>(ValueKind::Object);
        type.describedType = &Detail::DescribedTypeOf<T>;
        type.loadObject = [](const void* at) -> Object* {
            return static_cast<const Ref<T>*>(at)->Get();
        };
        type.storeObject = [](void* at, Object* object) {
            *static_cast<Ref<T>*>(at) = Cast(object);
        };
        return type;
    }
    static T* Cast(Object* object);
};

/// A plain pointer to an object: a transient, non-owning value, as results and list items.
template <class T>
requires std::is_base_of_v<Object, T>
struct ValueTraits<T*> {
    static ValueType Make() {
        ValueType type = Detail::BasicValueType<T*>(ValueKind::Object);
        type.describedType = &Detail::DescribedTypeOf<std::remove_const_t<T>>;
        type.loadObject = [](const void* at) -> Object* {
            return const_cast<std::remove_const_t<T>*>(*static_cast<T* const*>(at));
        };
        type.storeObject = [](void* at, Object* object) {
            *static_cast<T**>(at) = ValueTraits<Ref<std::remove_const_t<T>>>::Cast(object);
        };
        return type;
    }
};

template <class T>
struct ValueTraits<Handle<T>> {
    static ValueType Make() {
        ValueType type = Detail::BasicValueType<Handle<T>>(ValueKind::Handle);
        type.describedType = &Detail::DescribedTypeOf<T>;
        type.loadObject = [](const void* at) -> Object* {
            return static_cast<const Handle<T>*>(at)->TryGet();
        };
        type.storeObject = [](void* at, Object* object) {
            *static_cast<Handle<T>*>(at) = ValueTraits<Ref<T>>::Cast(object);
        };
        return type;
    }
};

template <class I>
struct ValueTraits<InterfaceRef<I>> {
    static ValueType Make() {
        ValueType type = Detail::BasicValueType<InterfaceRef<I>>(ValueKind::Interface);
        type.describedType = &Detail::DescribedTypeOf<I>;
        type.loadObject = [](const void* at) -> Object* {
            return static_cast<const InterfaceRef<I>*>(at)->GetObject();
        };
        type.storeObject = [](void* at, Object* object) {
            auto value = InterfaceRef<I>::FromObject(object);
            if (object && !value) {
                ThrowWrongClass(object, TypeOf<I>());
            }
            *static_cast<InterfaceRef<I>*>(at) = std::move(value);
        };
        return type;
    }
};

template <class T>
T* ValueTraits<Ref<T>>::Cast(Object* object) {
    if (object == nullptr) {
        return nullptr;
    }
    if constexpr (std::is_same_v<T, Object>) {
        return object;
    } else {
        if (T* cast = dynamic_cast<T*>(object)) {
            return cast;
        }
        ThrowWrongClass(object, TypeOf<T>());
    }
}

template <class E>
struct ValueTraits<std::vector<E>> {
    static ValueType Make() {
        using List = std::vector<E>;
        ValueType type = Detail::BasicValueType<List>(ValueKind::List);
        type.element = &ValueTypeOf<E>();
        static const ListOps ops{
            [](const void* list) { return static_cast<const List*>(list)->size(); },
            [](void* list, size_t index) -> void* { return &(*static_cast<List*>(list))[index]; },
            [](void* list, size_t count) { static_cast<List*>(list)->resize(count); },
            [](void* list, size_t index) {
                auto& items = *static_cast<List*>(list);
                items.insert(items.begin() + static_cast<ptrdiff_t>(index), E());
            },
            [](void* list, size_t index) {
                auto& items = *static_cast<List*>(list);
                items.erase(items.begin() + static_cast<ptrdiff_t>(index));
            },
        };
        type.list = &ops;
        return type;
    }
};

template <>
struct ValueTraits<std::vector<bool>>; // A packed bit vector has no element addresses.

template <class K, class V>
struct ValueTraits<OrderedMap<K, V>> {
    static ValueType Make() {
        using Map = OrderedMap<K, V>;
        ValueType type = Detail::BasicValueType<Map>(ValueKind::Map);
        type.key = &ValueTypeOf<K>();
        type.element = &ValueTypeOf<V>();
        static const MapOps ops{
            [](const void* map) { return static_cast<const Map*>(map)->size(); },
            [](const void* map, size_t index) -> const void* {
                return &static_cast<const Map*>(map)->KeyAt(index);
            },
            [](void* map, size_t index) -> void* {
                return &static_cast<Map*>(map)->ValueAt(index);
            },
            [](void* map, const void* key) -> void* {
                return static_cast<Map*>(map)->Find(*static_cast<const K*>(key));
            },
            [](void* map, const void* key) -> void* {
                return &(*static_cast<Map*>(map))[*static_cast<const K*>(key)];
            },
            [](void* map, const void* key) {
                return static_cast<Map*>(map)->Erase(*static_cast<const K*>(key));
            },
            [](void* map) { static_cast<Map*>(map)->Clear(); },
        };
        type.map = &ops;
        return type;
    }
};

template <class E>
struct ValueTraits<std::optional<E>> {
    static ValueType Make() {
        using Optional = std::optional<E>;
        ValueType type = Detail::BasicValueType<Optional>(ValueKind::Optional);
        type.element = &ValueTypeOf<E>();
        static const OptionalOps ops{
            [](const void* at) { return static_cast<const Optional*>(at)->has_value(); },
            [](void* at) -> void* { return &**static_cast<Optional*>(at); },
            [](void* at) -> void* { return &static_cast<Optional*>(at)->emplace(); },
            [](void* at) { static_cast<Optional*>(at)->reset(); },
        };
        type.optional = &ops;
        return type;
    }
};

template <class... Items>
struct ValueTraits<std::tuple<Items...>> {
    static ValueType Make() {
        using Tuple = std::tuple<Items...>;
        ValueType type = Detail::BasicValueType<Tuple>(ValueKind::Tuple);
        static const TupleOps ops{
            []() -> std::span<const ValueType* const> {
                static const ValueType* const items[] = {&ValueTypeOf<Items>()..., nullptr};
                return {items, sizeof...(Items)};
            },
            [](void* tuple, size_t index) -> void* {
                return ItemAddress(*static_cast<Tuple*>(tuple), index,
                                   std::index_sequence_for<Items...>());
            },
        };
        type.tuple = &ops;
        return type;
    }

private:
    template <size_t... I>
    static void* ItemAddress(std::tuple<Items...>& tuple, size_t index, std::index_sequence<I...>) {
        void* addresses[] = {static_cast<void*>(&std::get<I>(tuple))..., nullptr};
        return addresses[index];
    }
};

template <class T>
const ValueType& ValueTypeOf() {
    using Plain = std::remove_cvref_t<T>;
    static const ValueType type = ValueTraits<Plain>::Make();
    return type;
}

} // namespace Vantor
