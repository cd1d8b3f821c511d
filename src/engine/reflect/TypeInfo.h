#pragma once

#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/reflect/ValueType.h"

namespace Vantor {

/// How a member is seen: kept in stored files, visible to scripts, or both.
enum MemberFlags : uint32_t {
    NoFlags = 0,
    Stored = 1u << 0,
    Script = 1u << 1,
    ReadOnly = 1u << 2,  ///< Scripts and loaders may read but not write it.
    Private = 1u << 3,   ///< Not part of the class's public surface (still reachable by name).
    Static = 1u << 4,    ///< Set by the builder for static members.
    Extension = 1u << 5, ///< A static function that scripts call as a method of its first argument.
    Unsafe = 1u << 6,    ///< Quits, deletes files or the like: left out of blanket call tests.
    /// An event that scripts may also assign, as a single callback: a function assigned replaces
    /// every handler, nil removes them all. `:Add(f)` and `:Remove(f)` still work.
    Assignable = 1u << 7,
};

enum class MemberKind : uint8_t { Field, Property, Method, Constructor };

enum class TypeKind : uint8_t {
    Class,  ///< An `Object` subclass, shared by reference.
    Struct, ///< A value copied by value: vectors, colours, plain records.
    Enum,
    Interface, ///< An abstract class that objects implement beside their base.
    Static,    ///< A holder of static members only.
};

enum class ParamMode : uint8_t {
    In,
    Out,   ///< Not passed by scripts; an extra result.
    InOut, ///< Passed, and also an extra result.
    Rest,  ///< The remaining arguments, as a list.
};

/// Marks a parameter that is passed in and handed back to scripts as an extra result.
template <class T>
struct InOut {
    T value{};
    operator T&() noexcept { return value; }
};

/// The remaining arguments of a call, each converted to `T`.
template <class T>
struct Params {
    std::vector<T> values;
};

struct ParamInfo {
    const ValueType* type = nullptr;
    ParamMode mode = ParamMode::In;
    std::shared_ptr<const void> defaultValue; ///< Used when the caller passes fewer arguments.
};

class TypeInfo;
struct RegistryModule;

/// One field, property, method or constructor of a described type.
class MemberInfo {
public:
    using Address = void* (*)(const MemberInfo&, void* self);
    using Getter = void (*)(const MemberInfo&, void* self, void* out);
    using Setter = void (*)(const MemberInfo&, void* self, const void* in);
    using Invoker = void (*)(const MemberInfo&, void* self, void* const* args, void* result);

    MemberKind kind = MemberKind::Field;
    std::string name;
    uint32_t flags = NoFlags;
    const TypeInfo* owner = nullptr;

    /// Fields and properties: the value's type and how to reach it. A field has an address; a
    /// write-only property has no getter and a read-only one no setter.
    const ValueType* valueType = nullptr;
    Address address = nullptr;
    Getter get = nullptr;
    Setter set = nullptr;

    /// Methods and constructors.
    const ValueType* result = nullptr;
    std::vector<ParamInfo> params;
    Invoker invoke = nullptr;
    /// A generic method made concrete: the type arguments it was made with, in order.
    std::vector<const TypeInfo*> genericArguments;

    bool Has(uint32_t flag) const noexcept { return (flags & flag) != 0; }
    bool IsStatic() const noexcept { return Has(Static); }
    bool IsReadable() const noexcept { return address != nullptr || get != nullptr; }
    bool IsWritable() const noexcept {
        return !Has(ReadOnly) && (address != nullptr || set != nullptr);
    }
    /// How many arguments a script must pass at least, and may pass at most (-1: any number).
    int MinArguments() const;
    int MaxArguments() const;

    /// Reads a field or property into `out`, which holds a constructed value of `valueType`.
    void Read(void* self, void* out) const;
    void Write(void* self, const void* in) const;

    template <class P>
    const P& Target() const noexcept {
        static_assert(sizeof(P) <= sizeof(m_Target));
        return *reinterpret_cast<const P*>(m_Target);
    }
    template <class P>
    void SetTarget(P pointer) noexcept {
        static_assert(sizeof(P) <= sizeof(m_Target) && std::is_trivially_copyable_v<P>);
        std::memcpy(m_Target, &pointer, sizeof(P));
    }

private:
    alignas(std::max_align_t) unsigned char m_Target[32] = {};
};

struct EnumMember {
    std::string name;
    int64_t value;
};

/// The description of one registered type, made once by its `Describe` and read by the binding,
/// the loaders, the cloner and the reference generator.
class TypeInfo {
public:
    TypeInfo(const std::type_info& cppType, std::string cppName);
    TypeInfo(const TypeInfo&) = delete;

    const std::string& Name() const noexcept { return m_Name; }
    /// Namespace and name, dot-separated: "Vantor.HideAfterDelay".
    const std::string& FullName() const noexcept { return m_FullName; }
    /// The C++ spelling: "Vantor::HideAfterDelay".
    const std::string& CppName() const noexcept { return m_CppName; }
    /// Where scripts find it: "HideAfterDelay", "Outer.Inner", or its full name on a clash.
    const std::string& ScriptName() const noexcept { return m_ScriptName; }
    const std::type_info& CppType() const noexcept { return *m_CppType; }

    TypeKind Kind() const noexcept { return m_Kind; }
    bool IsAbstract() const noexcept { return m_Abstract; }
    bool IsDescribed() const noexcept { return m_Described; }
    bool IsObjectClass() const noexcept { return m_Kind == TypeKind::Class; }
    const TypeInfo* Base() const noexcept { return m_Base; }
    std::span<const TypeInfo* const> Interfaces() const noexcept { return m_Interfaces; }
    /// The value type of a struct or an enumeration (null for classes).
    const ValueType* Value() const noexcept { return m_Value; }

    /// True for this type, its bases and every interface they implement.
    bool IsA(const TypeInfo& other) const noexcept;
    template <class T>
    bool IsA() const {
        return IsA(TypeOf<T>());
    }

    bool CanCreate() const noexcept { return m_Create != nullptr && !m_Abstract; }
    /// A new instance of a concrete class; raises for abstract or uncreatable ones.
    Ref<Object> Create() const;
    /// Also through a default constructor that is not public (described with
    /// `NonPublicConstructor`).
    bool CanCreate(bool nonPublic) const noexcept {
        return !m_Abstract && (m_Create != nullptr || (nonPublic && m_CreateNonPublic != nullptr));
    }
    Ref<Object> Create(bool nonPublic) const;

    /// The registration (one library's `RegisterTypes`) that described the type.
    const RegistryModule* Module() const noexcept { return m_Module; }
    /// A generic type definition, which stands for its made types and is never made itself.
    bool IsGenericTypeDefinition() const noexcept { return m_OpenGeneric; }
    /// For a type made from a generic definition: that definition and the type arguments.
    const TypeInfo* GenericTypeDefinition() const noexcept { return m_GenericDefinition; }
    std::span<const TypeInfo* const> GenericArguments() const noexcept {
        return m_GenericArguments;
    }
    /// Marked as serialisable: its stored fields make a complete copy of it.
    bool IsSerializable() const noexcept { return m_Serializable; }
    /// A record's hooks around its stored form: before its fields are written and after they
    /// were read (`self` as for the JSON readers: an `Object*` for a class, the value's address
    /// for a struct).
    void BeforeWrite(void* self) const {
        if (m_BeforeWrite) {
            m_BeforeWrite(self);
        }
    }
    void AfterRead(void* self) const {
        if (m_AfterRead) {
            m_AfterRead(self);
        }
    }

    /// Own members, in declaration order.
    std::span<const MemberInfo* const> OwnMembers() const noexcept { return m_OwnMembers; }
    /// Every member of this type and its bases, own first, then the base's, each overload once.
    /// Interfaces' members come last.
    std::span<const MemberInfo* const> Members() const noexcept { return m_AllMembers; }
    /// The members that share a name: overloads, own first.
    std::span<const MemberInfo* const> FindMembers(std::string_view name) const;
    const MemberInfo* FindMember(std::string_view name) const;
    /// Stored fields, base class first, each in declaration order: the order of stored files.
    std::span<const MemberInfo* const> StoredFields() const noexcept { return m_StoredFields; }
    /// Instance fields that hold a callback or an event, own and inherited: what destroying an
    /// object clears.
    std::span<const MemberInfo* const> CallbackFields() const noexcept { return m_CallbackFields; }

    std::span<const EnumMember> EnumMembers() const noexcept { return m_EnumMembers; }
    const EnumMember* FindEnumMember(std::string_view name) const;
    const EnumMember* FindEnumValue(int64_t value) const;
    /// Reads and writes an enumeration's value as a 64-bit integer whatever its storage.
    int64_t ReadEnum(const void* at) const;
    void WriteEnum(void* at, int64_t value) const;

    /// Class-level attributes, own and then inherited.
    std::span<const Ref<Object>> Attributes() const noexcept { return m_Attributes; }
    /// The attributes given by this type's own description.
    std::span<const Ref<Object>> OwnAttributes() const noexcept { return m_OwnAttributes; }

    /// For interfaces: the implementation inside an object, or null when it has none.
    void* CastObject(Object* object) const;

private:
    friend class Registry;
    template <class T>
    friend class TypeBuilder;

    void Finish();
    void IndexMembersByName() const;
    void AddMember(std::unique_ptr<MemberInfo> member);

    const std::type_info* m_CppType;
    std::string m_CppName;
    std::string m_Name;
    std::string m_FullName;
    std::string m_ScriptName;
    TypeKind m_Kind = TypeKind::Struct;
    bool m_Abstract = false;
    bool m_Described = false;
    const TypeInfo* m_Base = nullptr;
    std::vector<const TypeInfo*> m_Interfaces;
    const ValueType* m_Value = nullptr;
    Ref<Object> (*m_Create)() = nullptr;
    Ref<Object> (*m_CreateNonPublic)() = nullptr;
    const RegistryModule* m_Module = nullptr;
    const TypeInfo* m_GenericDefinition = nullptr;
    std::vector<const TypeInfo*> m_GenericArguments;
    bool m_OpenGeneric = false;
    bool m_Serializable = false;
    void (*m_BeforeWrite)(void* self) = nullptr;
    void (*m_AfterRead)(void* self) = nullptr;
    void* (*m_CastObject)(Object*) = nullptr;
    std::vector<std::unique_ptr<MemberInfo>> m_Storage;
    std::vector<const MemberInfo*> m_OwnMembers;
    std::vector<const MemberInfo*> m_AllMembers;
    std::vector<const MemberInfo*> m_StoredFields;
    std::vector<const MemberInfo*> m_CallbackFields;
    /// Built by the first look-up by name, not by `Finish`: start-up finishes about a thousand
    /// types and looks members up by name in a few of them. Look-ups may come from any thread.
    mutable std::unordered_map<std::string_view, std::vector<const MemberInfo*>> m_ByName;
    mutable std::atomic<bool> m_ByNameIndexed = false;
    mutable std::mutex m_ByNameIndexing;
    std::vector<EnumMember> m_EnumMembers;
    std::vector<Ref<Object>> m_Attributes;
    std::vector<Ref<Object>> m_OwnAttributes;
    std::vector<const TypeInfo*> m_Chain;         ///< The root class first, this type last.
    std::vector<const TypeInfo*> m_AllInterfaces; ///< Own and inherited interfaces.
};

} // namespace Vantor
