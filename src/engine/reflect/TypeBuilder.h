/*
 * Turns C++ function, field and accessor types into plain function pointers that work on untyped
 * slots, and records them on a type's entry through a chained builder. Traits choose the slot type
 * for each parameter and result; a call reads the arguments from their slots, finds the typed self
 * pointer, runs the target kept in the member and stores the result. The builder is created by the
 * registry for the length of one description. Calls that adjust the last member, such as the one
 * giving default values, must directly follow the call that added it.
 */
#pragma once

// Included by Registry.h: the templates that turn one class's description into type-erased
// members. Everything here is thin; the work happens in separately compiled code that reads the
// members.

#include <functional>
#include <memory>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "engine/reflect/TypeInfo.h"

namespace Vantor {

namespace Detail {

// The test needs the complete definition of the class: a forward declaration is not enough to tell
// whether it derives from Object.
template <class T>
concept ObjectType = std::is_base_of_v<Object, std::remove_cvref_t<T>>;

/// How one C++ parameter type is passed through a slot of its value type.
template <class A>
struct ParamTraits {
    using Slot = std::remove_cvref_t<A>;
    static constexpr ParamMode mode = ParamMode::In;
    // A parameter taken by value is copied out of the slot, so the function cannot change what the
    // caller put there.
    static A Pass(void* slot) { return *static_cast<Slot*>(slot); }
};

// A non-const reference is treated as an output: the function writes straight into the slot and
// the caller reads it afterwards. The slot must already hold a constructed value. Object classes
// are excluded because a reference to one is an input, passed through a Ref.
template <class X>
requires(!ObjectType<X> && !std::is_const_v<X>) struct ParamTraits<X&> {
    using Slot = X;
    static constexpr ParamMode mode = ParamMode::Out;
    static X& Pass(void* slot) { return *static_cast<X*>(slot); }
};

template <class X>
struct ParamTraits<const X&> {
    using Slot = X;
    static constexpr ParamMode mode = ParamMode::In;
    // Refers to the slot itself without a copy, so the reference is good only as long as the slot
    // is.
    static const X& Pass(void* slot) { return *static_cast<const X*>(slot); }
};

template <class X>
struct ParamTraits<InOut<X>&> {
    using Slot = X;
    static constexpr ParamMode mode = ParamMode::InOut;
    // The slot holds a plain X and is viewed as the wrapper, which depends on InOut<X> having the
    // same layout as X.
    static InOut<X>& Pass(void* slot) { return *reinterpret_cast<InOut<X>*>(slot); }
};

template <class X>
struct ParamTraits<Params<X>> {
    using Slot = std::vector<X>;
    static constexpr ParamMode mode = ParamMode::Rest;
    static Params<X> Pass(void* slot) { return Params<X>{*static_cast<std::vector<X>*>(slot)}; }
};

template <class X>
struct ParamTraits<const Params<X>&> : ParamTraits<Params<X>> {
    // Views the slot's vector as the wrapper in place, so Params<X> has to keep the layout of that
    // vector. Slot and mode come from the by-value form.
    static const Params<X>& Pass(void* slot) { return *reinterpret_cast<const Params<X>*>(slot); }
};

[[noreturn]] void ThrowNullArgument();

// The slot's Ref keeps the object alive during the call while the function gets a bare pointer,
// which may be null. Dropping const from the slot type lets Foo* and const Foo* share one value
// type.
template <ObjectType X>
struct ParamTraits<X*> {
    using Slot = Ref<std::remove_const_t<X>>;
    static constexpr ParamMode mode = ParamMode::In;
    static X* Pass(void* slot) { return static_cast<Slot*>(slot)->Get(); }
};

template <ObjectType X>
struct ParamTraits<X&> {
    using Slot = Ref<std::remove_const_t<X>>;
    static constexpr ParamMode mode = ParamMode::In;
    static X& Pass(void* slot) {
        X* object = static_cast<Slot*>(slot)->Get();
        // A reference cannot stand for a missing object, so an empty Ref is refused here, while
        // the arguments are being prepared and before the function runs.
        if (object == nullptr) {
            ThrowNullArgument();
        }
        return *object;
    }
};

template <>
struct ParamTraits<std::string_view> {
    using Slot = std::string;
    static constexpr ParamMode mode = ParamMode::In;
    // The slot owns the characters and the function only sees a view of them, so a function that
    // keeps the text beyond the call has to copy it.
    static std::string_view Pass(void* slot) { return *static_cast<std::string*>(slot); }
};

template <>
struct ParamTraits<const char*> {
    using Slot = std::string;
    static constexpr ParamMode mode = ParamMode::In;
    // The pointer is never null, even for an empty string. Text with a zero byte inside appears to
    // end there to a function that relies on the terminator.
    static const char* Pass(void* slot) { return static_cast<std::string*>(slot)->c_str(); }
};

template <class X>
struct ParamTraits<std::span<const X>> {
    using Slot = std::vector<X>;
    static constexpr ParamMode mode = ParamMode::In;
    // The elements stay in the slot's vector; the span is only valid while that vector lives and
    // keeps its size.
    static std::span<const X> Pass(void* slot) { return *static_cast<Slot*>(slot); }
};

/// How one C++ result type is kept in a slot of its value type.
template <class R>
struct ResultTraits {
    using Slot = std::remove_cvref_t<R>;
    // Results are assigned, not constructed in place, so the caller must hand over a slot that
    // already holds a value of the slot type. A function that returns a reference has its value
    // copied.
    template <class V>
    static void Store(void* slot, V&& value) {
        *static_cast<Slot*>(slot) = std::forward<V>(value);
    }
};

template <ObjectType X>
struct ResultTraits<X*> {
    using Slot = Ref<std::remove_const_t<X>>;
    // The constness is cast away because the slot is a Ref to the non-const class, the same one
    // that parameters of this class use.
    static void Store(void* slot, X* value) {
        *static_cast<Slot*>(slot) = const_cast<std::remove_const_t<X>*>(value);
    }
};

template <ObjectType X>
struct ResultTraits<X&> {
    using Slot = Ref<std::remove_const_t<X>>;
    static void Store(void* slot, X& value) {
        *static_cast<Slot*>(slot) = const_cast<std::remove_const_t<X>*>(&value);
    }
};

template <>
struct ResultTraits<std::string_view> {
    using Slot = std::string;
    // Copies the characters, so the result stays valid after whatever the view pointed into is
    // gone.
    static void Store(void* slot, std::string_view value) {
        static_cast<std::string*>(slot)->assign(value);
    }
};

template <>
struct ResultTraits<const char*> {
    using Slot = std::string;
    static void Store(void* slot, const char* value) {
        // A string slot has no null state, and assigning a null pointer to a string is undefined,
        // so null becomes the empty string.
        static_cast<std::string*>(slot)->assign(value ? value : "");
    }
};

template <class X>
struct ResultTraits<std::span<X>> {
    using Slot = std::vector<std::remove_const_t<X>>;
    // Copies the elements into the slot's own vector, replacing what it held, so the result does
    // not depend on the storage behind the span.
    static void Store(void* slot, std::span<X> value) {
        static_cast<Slot*>(slot)->assign(value.begin(), value.end());
    }
};

template <class R>
const ValueType* ResultType() {
    // A function without a result still gets a value type, the one for void, so readers of the
    // member find a pointer here in both cases.
    if constexpr (std::is_void_v<R>) {
        return &ValueTypeOf<void>();
    } else {
        return &ValueTypeOf<typename ResultTraits<R>::Slot>();
    }
}

template <class A>
ParamInfo MakeParam() {
    return ParamInfo{&ValueTypeOf<typename ParamTraits<A>::Slot>(), ParamTraits<A>::mode, {}};
}

/// The self pointer that the binding passes: an `Object*` for classes and interfaces, the value's
/// address for structs.
template <class T>
T* SelfAs(const MemberInfo& member, void* self) {
    // The pointer was made from an Object*, so it has to become an Object* again before the
    // downcast. Going straight from void* to T* would give a wrong address whenever the Object
    // part does not sit at the start of T.
    if constexpr (ObjectType<T>) {
        return static_cast<T*>(static_cast<Object*>(self));
    } else if constexpr (std::is_polymorphic_v<T>) {
        // An interface does not derive from Object, so no static cast leads to it; the owner's
        // cast function finds the interface part at run time.
        return static_cast<T*>(member.owner->CastObject(static_cast<Object*>(self)));
    } else {
        return static_cast<T*>(self);
    }
}

// Left undefined on purpose for other types: passing a lambda or functor object to the builder
// fails to compile here and is not stored with an unknown signature.
template <class F>
struct FunctionTraits;

template <class R, class... A>
struct FunctionTraits<R (*)(A...)> {
    using Result = R;
    using Args = std::tuple<A...>;
    using Class = void;
    static constexpr bool isMember = false;
};
// Since C++17 noexcept is part of a function's type, so these forms need specialisations of their
// own; they inherit everything from the plain one.
template <class R, class... A>
struct FunctionTraits<R (*)(A...) noexcept> : FunctionTraits<R (*)(A...)> {};

template <class R, class C, class... A>
struct FunctionTraits<R (C::*)(A...)> {
    using Result = R;
    using Args = std::tuple<A...>;
    using Class = C;
    static constexpr bool isMember = true;
};
template <class R, class C, class... A>
struct FunctionTraits<R (C::*)(A...) const> : FunctionTraits<R (C::*)(A...)> {};
template <class R, class C, class... A>
struct FunctionTraits<R (C::*)(A...) noexcept> : FunctionTraits<R (C::*)(A...)> {};
template <class R, class C, class... A>
struct FunctionTraits<R (C::*)(A...) const noexcept> : FunctionTraits<R (C::*)(A...)> {};

// The tuple pointer is null and never read; it exists so that the compiler can deduce the
// parameter types. For a function taking (float, Foo*), slot 0 is read as a float and slot 1 as a
// Ref<Foo>, whose pointer is passed on.
template <class T, class F, class R, class... A, size_t... I>
void CallWithSlots(const MemberInfo& member, void* self, void* const* args, void* result,
                   std::tuple<A...>*, std::index_sequence<I...>) {
    const F& function = member.Target<F>();
    // Keeps the exact return type. With plain auto, a function returning a reference would have
    // the object copied before the result could be stored.
    auto call = [&]() -> decltype(auto) {
        if constexpr (FunctionTraits<F>::isMember) {
            // Only member functions need self; for static ones it is not touched, so its value
            // does not matter.
            return (SelfAs<T>(member, self)->*function)(ParamTraits<A>::Pass(args[I])...);
        } else {
            return function(ParamTraits<A>::Pass(args[I])...);
        }
    };
    // With a void result the result pointer is not used.
    if constexpr (std::is_void_v<R>) {
        call();
    } else {
        ResultTraits<R>::Store(result, call());
    }
}

// Depends only on the function's type; the function itself is read from the member. Two methods of
// one class with the same signature therefore share a single instance of this code.
template <class T, class F>
void InvokeFunction(const MemberInfo& member, void* self, void* const* args, void* result) {
    using Traits = FunctionTraits<F>;
    using Args = typename Traits::Args;
    CallWithSlots<T, F, typename Traits::Result>(
        member, self, args, result, static_cast<Args*>(nullptr),
        std::make_index_sequence<std::tuple_size_v<Args>>());
}

template <class F>
std::vector<ParamInfo> ParamsOf() {
    using Args = typename FunctionTraits<F>::Args;
    // Expands the parameter types in order, one entry for each; a function without parameters
    // gives an empty vector.
    return []<size_t... I>(std::index_sequence<I...>) {
        return std::vector<ParamInfo>{MakeParam<std::tuple_element_t<I, Args>>()...};
    }
    (std::make_index_sequence<std::tuple_size_v<Args>>());
}

template <class T, class... A>
void Construct(const MemberInfo&, void*, void* const* args, void* result) {
    // An object class is made on the heap and handed over in a Ref, a struct is built and assigned
    // into the slot. Either way the result slot must already hold a constructed Ref or value.
    [&]<size_t... I>(std::index_sequence<I...>) {
        if constexpr (ObjectType<T>) {
            *static_cast<Ref<T>*>(result) = MakeRef<T>(ParamTraits<A>::Pass(args[I])...);
        } else {
            *static_cast<T*>(result) = T(ParamTraits<A>::Pass(args[I])...);
        }
    }
    (std::index_sequence_for<A...>());
}

/// Value type of a property whose getter returns `R`.
template <class R>
using PropertyValue = typename ResultTraits<R>::Slot;

template <class F>
using FirstArg = std::tuple_element_t<0, typename FunctionTraits<F>::Args>;

} // namespace Detail

/// Builds a `TypeInfo` from a class's `Describe`. Each call adds one member in declaration order:
///
///     type.Base<Component>()
///         .Field("delay", &HideAfterDelay::delay, Stored | Script)
///         .Method("Restart", &HideAfterDelay::Restart, Script);
template <class T>
class TypeBuilder {
public:
    // The order of the tests matters: object classes are polymorphic too, so they must be
    // recognised before interfaces. A class that is neither and has no data counts as static and
    // gets no value type, which means a struct without fields is described as Static, not Struct.
    explicit TypeBuilder(TypeInfo& type) : m_Type(type) {
        if constexpr (std::is_enum_v<T>) {
            type.m_Kind = TypeKind::Enum;
            type.m_Value = &ValueTypeOf<T>();
        } else if constexpr (std::is_base_of_v<Object, T>) {
            type.m_Kind = TypeKind::Class;
            type.m_Abstract = std::is_abstract_v<T>;
            // Without a public default constructor no creation function is set here;
            // NonPublicConstructor fills a separate one.
            if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
                type.m_Create = [] { return Ref<Object>(new T()); };
            }
        } else if constexpr (std::is_polymorphic_v<T>) {
            type.m_Kind = TypeKind::Interface;
            type.m_Abstract = true;
            // The dynamic cast crosses from the Object part to the interface part of the same
            // object and gives null when the object's class does not implement the interface.
            type.m_CastObject = [](Object* object) -> void* { return dynamic_cast<T*>(object); };
        } else if constexpr (std::is_empty_v<T>) {
            type.m_Kind = TypeKind::Static;
        } else {
            type.m_Kind = TypeKind::Struct;
            type.m_Value = &ValueTypeOf<T>();
        }
    }

    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>);
        // The base need not be described yet: its entry is made empty if missing, and the pointer
        // stays right when the description fills it. The base's tables are first needed when the
        // registry finishes.
        m_Type.m_Base = &Registry::Instance().Entry(typeid(B));
        return *this;
    }

    template <class I>
    TypeBuilder& Implements() {
        static_assert(std::is_base_of_v<I, T> && std::is_polymorphic_v<I>);
        m_Type.m_Interfaces.push_back(&Registry::Instance().Entry(typeid(I)));
        return *this;
    }

    TypeBuilder& Abstract() {
        m_Type.m_Abstract = true;
        return *this;
    }

    /// Creation through a default constructor that is not public: the class befriends
    /// `TypeBuilder<T>`.
    TypeBuilder& NonPublicConstructor() requires std::is_base_of_v<Object, T> {
        m_Type.m_CreateNonPublic = [] { return Ref<Object>(new T()); };
        return *this;
    }

    /// Marks the type as serialisable: copying its stored fields copies it whole.
    TypeBuilder& Serializable() {
        m_Type.m_Serializable = true;
        return *this;
    }

    /// Hooks that the stored form calls: `Before` ahead of writing the stored fields, `After`
    /// once they have been read.
    template <auto Before, auto After>
    TypeBuilder& SerializationHooks() {
        // The hooks are template arguments, so these lambdas capture nothing.
        m_Type.m_BeforeWrite = [](void* self) { (HookSelf(self)->*Before)(); };
        m_Type.m_AfterRead = [](void* self) { (HookSelf(self)->*After)(); };
        return *this;
    }

    /// Describes a generic type definition: `T` stands for the template with placeholder
    /// arguments. It is listed but never made.
    TypeBuilder& GenericDefinition() {
        m_Type.m_OpenGeneric = true;
        m_Type.m_Abstract = true;
        return *this;
    }

    /// Describes `T` as made from the generic definition `D` with the type arguments `A...`.
    template <class D, class... A>
    TypeBuilder& MadeFrom() {
        // Refers to entries only; neither the definition nor the argument types are described by
        // this call.
        m_Type.m_GenericDefinition = &Registry::Instance().Entry(typeid(D));
        m_Type.m_GenericArguments = {&Registry::Instance().Entry(typeid(A))...};
        return *this;
    }

    /// A generic method made concrete for the type arguments `A...`: one registration per
    /// argument list, all under the method's one name.
    template <class... A, class F>
    TypeBuilder& GenericMethod(std::string_view name, F function, uint32_t flags) {
        Method(name, function, flags);
        // Relies on the method just added being the last one in storage.
        m_Type.m_Storage.back()->genericArguments = {&Registry::Instance().Entry(typeid(A))...};
        return *this;
    }

    TypeBuilder& Attribute(Ref<Object> attribute) {
        m_Type.m_OwnAttributes.push_back(std::move(attribute));
        return *this;
    }

    /// An enumeration member.
    TypeBuilder& Value(std::string_view name, T value) requires std::is_enum_v<T> {
        m_Type.m_EnumMembers.push_back({std::string(name), static_cast<int64_t>(value)});
        return *this;
    }

    /// Scripts construct with `Class(args...)`.
    template <class... A>
    TypeBuilder& Constructor(uint32_t flags = Script) {
        // There is no object yet when a constructor runs, so the member is marked static and its
        // self argument is ignored.
        auto member = NewMember(MemberKind::Constructor, "new", flags | Static);
        member->result =
            &ValueTypeOf<std::conditional_t<std::is_base_of_v<Object, T>, Ref<T>, T>>();
        member->params = {Detail::MakeParam<A>()...};
        member->invoke = &Detail::Construct<T, A...>;
        return Add(std::move(member));
    }

    /// Scripts construct with `Class(args...)` through a static function that makes the value.
    template <class F>
    TypeBuilder& Factory(F function, uint32_t flags = Script) {
        // Added as an ordinary method and then relabelled, so parameters and the result are
        // described from the factory's own signature.
        Method("new", function, flags);
        m_Type.m_Storage.back()->kind = MemberKind::Constructor;
        return *this;
    }

    // The field's class may be a base of T: for an inherited field the expression &T::field has
    // the type of the class that declares it, so C is deduced separately.
    template <class V, class C>
    requires std::is_base_of_v<C, T> TypeBuilder& Field(std::string_view name, V C::*field,
                                                        uint32_t flags) {
        auto member = NewMember(MemberKind::Field, name, flags);
        member->valueType = &ValueTypeOf<V>();
        member->SetTarget(field);
        // The pointer to member is read back with exactly the type it was stored with, then
        // applied to the typed self, giving the field's address inside that object.
        member->address = [](const MemberInfo& self, void* object) -> void* {
            return &(Detail::SelfAs<T>(self, object)->*self.Target<V C::*>());
        };
        return Add(std::move(member));
    }

    template <class V>
    TypeBuilder& Field(std::string_view name, V* variable, uint32_t flags) {
        auto member = NewMember(MemberKind::Field, name, flags | Static);
        member->valueType = &ValueTypeOf<V>();
        member->SetTarget(variable);
        // The same address is returned whatever object is passed, so the variable must live as
        // long as the type's description, as a global or static member does.
        member->address = [](const MemberInfo& self, void*) -> void* { return self.Target<V*>(); };
        return Add(std::move(member));
    }

    /// A read-only property: a const member getter, a static getter, or a free getter that takes
    /// the object.
    template <class G>
    TypeBuilder& Property(std::string_view name, G getter, uint32_t flags) {
        return Property(name, getter, nullptr, flags | ReadOnly);
    }

    /// A property with a getter and a setter; pass nullptr as the getter for a write-only one.
    template <class G, class S>
    TypeBuilder& Property(std::string_view name, G getter, S setter, uint32_t flags) {
        using Value = typename PropertyValueOf<G, S>::Type;
        auto member = NewMember(MemberKind::Property, name, flags);
        member->valueType = &ValueTypeOf<Value>();
        // Getter and setter are kept together as one target, and both lambdas below read it back
        // under this same local type. A missing accessor is stored as a null pointer constant.
        struct Accessors {
            G getter;
            S setter;
        };
        member->SetTarget(Accessors{getter, setter});
        // A write-only property leaves the get function unset, and one without a setter leaves set
        // unset.
        if constexpr (!std::is_null_pointer_v<G>) {
            if constexpr (IsStaticAccessor<G>(0)) {
                member->flags |= Static;
            }
            member->get = [](const MemberInfo& self, void* object, void* out) {
                const G& get = self.Target<Accessors>().getter;
                if constexpr (std::is_member_function_pointer_v<G>) {
                    // The type of the call expression, not the property's value type, picks how to
                    // store the result, so a getter returning a reference, a pointer or a view is
                    // handled as for a method.
                    Detail::ResultTraits<decltype((Detail::SelfAs<T>(self, object)->*get)())>::
                        Store(out, (Detail::SelfAs<T>(self, object)->*get)());
                } else if constexpr (IsStaticAccessor<G>(0)) {
                    Detail::ResultTraits<decltype(get())>::Store(out, get());
                } else {
                    Detail::ResultTraits<decltype(get(Detail::SelfAs<T>(self, object)))>::Store(
                        out, get(Detail::SelfAs<T>(self, object)));
                }
            };
        }
        if constexpr (!std::is_null_pointer_v<S>) {
            if constexpr (IsStaticAccessor<S>(1)) {
                member->flags |= Static;
            }
            member->set = [](const MemberInfo& self, void* object, const void* in) {
                const S& set = self.Target<Accessors>().setter;
                // The setter's own parameter type decides how the value is handed over, as for
                // any call: a pointer from a Ref, a view of a string.
                using Args = typename Detail::FunctionTraits<S>::Args;
                using Param = std::tuple_element_t<std::tuple_size_v<Args> - 1, Args>;
                // Getter and setter may spell the type differently as long as both use the same
                // slot. A getter returning const std::string& and a setter taking std::string_view
                // both come down to std::string, so the pair is accepted.
                static_assert(std::is_same_v<typename Detail::ParamTraits<Param>::Slot, Value>);
                auto value = [in] {
                    // Pass takes a non-const slot for all parameter kinds, hence the cast.
                    return Detail::ParamTraits<Param>::Pass(const_cast<void*>(in));
                };
                if constexpr (std::is_member_function_pointer_v<S>) {
                    (Detail::SelfAs<T>(self, object)->*set)(value());
                } else if constexpr (IsStaticAccessor<S>(1)) {
                    set(value());
                } else {
                    set(Detail::SelfAs<T>(self, object), value());
                }
            };
        }
        return Add(std::move(member));
    }

    /// A member function, or a static one. With `Extension` in the flags, a static function is
    /// also a method of its first parameter's class.
    template <class F>
    TypeBuilder& Method(std::string_view name, F function, uint32_t flags) {
        using Traits = Detail::FunctionTraits<F>;
        auto member = NewMember(MemberKind::Method, name, flags);
        // Any function that is not a member function is marked static, including an extension
        // method, whatever flags the caller gave.
        if constexpr (!Traits::isMember) {
            member->flags |= Static;
        }
        member->SetTarget(function);
        member->result = Detail::ResultType<typename Traits::Result>();
        member->params = Detail::ParamsOf<F>();
        member->invoke = &Detail::InvokeFunction<T, F>;
        return Add(std::move(member));
    }

    /// Default values of the last member's trailing parameters, in parameter order.
    template <class... D>
    TypeBuilder& Defaults(D... values) {
        MemberInfo& member = *m_Type.m_Storage.back();
        // Lines the defaults up with the end of the parameter list: with three parameters and two
        // defaults, first is 1, so parameters 1 and 2 get them. With more defaults than parameters
        // the subtraction wraps around and at() throws.
        size_t first = member.params.size() - sizeof...(D);
        size_t index = first;
        (SetDefault(member.params.at(index++), std::move(values)), ...);
        return *this;
    }

    void Close() {}

private:
    static T* HookSelf(void* self) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(static_cast<Object*>(self));
        } else {
            return static_cast<T*>(self);
        }
    }

    template <class G, class S>
    struct PropertyValueOf {
        template <class F>
        static auto FromGetter() {
            if constexpr (std::is_member_function_pointer_v<F>) {
                return std::type_identity<
                    Detail::PropertyValue<typename Detail::FunctionTraits<F>::Result>>();
            } else {
                return std::type_identity<
                    Detail::PropertyValue<typename Detail::FunctionTraits<F>::Result>>();
            }
        }
        template <class F>
        static auto FromSetter() {
            using Args = typename Detail::FunctionTraits<F>::Args;
            // The value is the last parameter in every setter form; a free setter for an object
            // has the object before it.
            return std::type_identity<
                std::remove_cvref_t<std::tuple_element_t<std::tuple_size_v<Args> - 1, Args>>>();
        }
        using Type = typename decltype([] {
            // The getter decides the type whenever there is one. The choice is made at compile
            // time because a null pointer constant has no function traits to ask.
            if constexpr (!std::is_null_pointer_v<G>) {
                return FromGetter<G>();
            } else {
                return FromSetter<S>();
            }
        }())::type;
    };

    /// A static getter takes nothing and a static setter takes only the value; anything more is
    /// the object.
    template <class F>
    static constexpr bool IsStaticAccessor(size_t valueParams) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            return false;
        } else {
            // For a getter the expected count is 0: int() is static, while int(const Foo*) takes
            // the object. For a setter it is 1: void(int) is static, while void(Foo*, int) is not.
            return std::tuple_size_v<typename Detail::FunctionTraits<F>::Args> == valueParams;
        }
    }

    template <class V>
    static void SetDefault(ParamInfo& param, V value) {
        // The default is kept in the parameter's own slot type, converted once here.
        if (param.type->size == sizeof(V) && param.type == &ValueTypeOf<V>()) {
            // A value already of the slot type is kept as it is, whatever its kind. The shared
            // pointer remembers how to destroy it even though its type is erased.
            param.defaultValue = std::make_shared<V>(std::move(value));
        } else {
            param.defaultValue = ConvertDefault(param.type, std::move(value));
        }
    }

    // Turns the kind known at run time into a C++ type known at compile time. The text literal
    // "abc" given for a string parameter arrives as const char* and is stored as a std::string.
    template <class V>
    static std::shared_ptr<const void> ConvertDefault(const ValueType* type, V value) {
        auto convert = [&]<class S>(std::type_identity<S>) -> std::shared_ptr<const void> {
            // All the cases below are compiled for each V, including pairs with no conversion, so
            // the test has to be made at compile time; such a pair gives null.
            if constexpr (std::is_constructible_v<S, V>) {
                // This is an explicit conversion, so narrowing passes silently: 300 given for a
                // uint8_t parameter is stored as 44.
                return std::make_shared<S>(S(std::move(value)));
            } else {
                return nullptr;
            }
        };
        switch (type->kind) {
        case ValueKind::Bool:
            return convert(std::type_identity<bool>());
        case ValueKind::Int8:
            return convert(std::type_identity<int8_t>());
        case ValueKind::UInt8:
            return convert(std::type_identity<uint8_t>());
        case ValueKind::Int16:
            return convert(std::type_identity<int16_t>());
        case ValueKind::UInt16:
            return convert(std::type_identity<uint16_t>());
        case ValueKind::UInt64:
            return convert(std::type_identity<uint64_t>());
        case ValueKind::Int32:
            return convert(std::type_identity<int32_t>());
        case ValueKind::UInt32:
            return convert(std::type_identity<uint32_t>());
        case ValueKind::Int64:
            return convert(std::type_identity<int64_t>());
        case ValueKind::Float:
            return convert(std::type_identity<float>());
        case ValueKind::Double:
            return convert(std::type_identity<double>());
        case ValueKind::String:
            return convert(std::type_identity<std::string>());
        // Other kinds, such as enums, structs and objects, are not converted. A default for them
        // is kept only if it is given in exactly the parameter's slot type, which SetDefault
        // handles before coming here.
        default:
            return nullptr;
        }
    }

    std::unique_ptr<MemberInfo> NewMember(MemberKind kind, std::string_view name, uint32_t flags) {
        auto member = std::make_unique<MemberInfo>();
        member->kind = kind;
        member->name = name;
        member->flags = flags;
        // The owner is needed later at call time, when the self pointer of an interface member is
        // found through it.
        member->owner = &m_Type;
        return member;
    }

    // Hands the finished member over to the type, which owns it from here on, so it has to be
    // filled in completely before this call or reached again through the type's storage.
    TypeBuilder& Add(std::unique_ptr<MemberInfo> member) {
        m_Type.AddMember(std::move(member));
        return *this;
    }

    TypeInfo& m_Type;
};

} // namespace Vantor
