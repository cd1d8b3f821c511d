#pragma once

#include <cstring>
#include <functional>
#include <tuple>
#include <type_traits>

#include "engine/reflect/Registry.h"
#include "engine/reflect/ScriptFunction.h"

namespace Vantor {

void LogCallbackFailure(const std::exception_ptr& failure);

template <class Sig>
class Callback;

/// One function to call: a free function, a method of an object (held weakly), a native closure,
/// or a script function. It compares by receiver and method, by function, by closure identity or
/// by the script function's identity, so that it can be removed from an event. Calling an unset
/// callback, or one whose receiver or script state is gone, does nothing and gives a default
/// result.
template <class R, class... A>
class Callback<R(A...)> {
public:
    using Signature = R(A...);

    Callback() noexcept = default;
    Callback(std::nullptr_t) noexcept {}
    Callback(R (*function)(A...)) : m_Free(function) {}

    /// A closure; two callbacks compare equal only if they are copies of the same one. A closure
    /// that captures nothing is kept as a plain function.
    template <class F>
    requires(std::is_invocable_r_v<R, F&, A...> &&
             !std::is_same_v<std::remove_cvref_t<F>, Callback> &&
             !std::is_same_v<std::remove_cvref_t<F>, R (*)(A...)>) Callback(F&& closure) {
        if constexpr (std::is_convertible_v<F, R (*)(A...)>) {
            m_Free = closure;
        } else {
            m_Box = MakeRef<Closure>(std::forward<F>(closure));
        }
    }

    /// A method of an object, which the callback does not keep alive.
    template <class C>
    requires std::is_base_of_v<Object, C> Callback(C* receiver, R (C::*method)(A...))
        : m_Receiver(receiver) {
        static_assert(sizeof(method) <= sizeof(m_Method));
        std::memcpy(m_Method, &method, sizeof(method));
        m_Thunk = [](const Callback& self, A... args) -> R {
            R (C::*target)(A...);
            std::memcpy(&target, self.m_Method, sizeof(target));
            return (static_cast<C*>(self.m_Receiver.TryGet())->*target)(std::forward<A>(args)...);
        };
    }

    explicit Callback(Ref<ScriptFunction> function) : m_Script(std::move(function)) {}

    explicit operator bool() const noexcept {
        if (m_Thunk) {
            return static_cast<bool>(m_Receiver);
        }
        if (m_Script) {
            return m_Script->IsAlive();
        }
        return m_Free != nullptr || m_Box;
    }

    R operator()(A... args) const {
        // Script functions first: they are what the host calls for every behaviour each frame.
        // The call itself is inert once the script state has closed.
        if (m_Script) {
            return CallScript(args...);
        }
        CallUnderWay call;
        if (m_Free) {
            return m_Free(std::forward<A>(args)...);
        }
        if (m_Box) {
            return static_cast<Closure&>(*m_Box).function(std::forward<A>(args)...);
        }
        if (m_Thunk && m_Receiver) {
            Ref<Object> keep(m_Receiver.TryGet());
            return m_Thunk(*this, std::forward<A>(args)...);
        }
        return Default();
    }

    ScriptFunction* GetScriptFunction() const noexcept { return m_Script.Get(); }

    bool operator==(const Callback& other) const noexcept {
        if (m_Script || other.m_Script) {
            return m_Script && other.m_Script && m_Script->Identity() == other.m_Script->Identity();
        }
        return m_Free == other.m_Free && m_Box == other.m_Box && m_Receiver == other.m_Receiver &&
               std::memcmp(m_Method, other.m_Method, sizeof(m_Method)) == 0;
    }

private:
    struct Closure final : RefCounted {
        template <class F>
        explicit Closure(F&& f) : function(std::forward<F>(f)) {}
        std::function<R(A...)> function;
    };

    static R Default() {
        if constexpr (!std::is_void_v<R>) {
            return R();
        }
    }

    R CallScript(A&... args) const {
        // Arguments go through the same slots as any call into native code, on the stack.
        std::tuple<typename Detail::ResultTraits<A>::Slot...> slots;
        [&]<size_t... I>(std::index_sequence<I...>) {
            (Detail::ResultTraits<A>::Store(&std::get<I>(slots), args), ...);
        }
        (std::index_sequence_for<A...>());
        void* pointers[sizeof...(A) + 1] = {};
        [&]<size_t... I>(std::index_sequence<I...>) {
            ((pointers[I] = &std::get<I>(slots)), ...);
        }
        (std::index_sequence_for<A...>());
        static const ValueType* const types[sizeof...(A) + 1] = {
            &ValueTypeOf<typename Detail::ResultTraits<A>::Slot>()...};
        std::span<void* const> argSpan(pointers, sizeof...(A));
        std::span<const ValueType* const> typeSpan(types, sizeof...(A));
        if constexpr (std::is_void_v<R>) {
            m_Script->Call(argSpan, typeSpan, nullptr, nullptr);
        } else {
            using Slot = typename Detail::ResultTraits<R>::Slot;
            Slot result{};
            m_Script->Call(argSpan, typeSpan, &result, &ValueTypeOf<Slot>());
            if constexpr (std::is_same_v<Slot, std::remove_cvref_t<R>>) {
                return result;
            } else {
                return static_cast<R>(result.Get());
            }
        }
    }

    R (*m_Free)(A...) = nullptr;
    Ref<RefCounted> m_Box;
    Ref<ScriptFunction> m_Script;
    Handle<Object> m_Receiver;
    R (*m_Thunk)(const Callback&, A...) = nullptr;
    alignas(void*) unsigned char m_Method[2 * sizeof(void*)] = {};
};

namespace Detail {

template <class R, class... A>
const Signature& SignatureOf() {
    static const Signature signature{ResultType<R>(),
                                     {&ValueTypeOf<typename ParamTraits<A>::Slot>()...}};
    return signature;
}

template <class Function, class... A, size_t... I>
decltype(auto) CallFromSlots(const Function& function, void* const* args,
                             std::index_sequence<I...>) {
    return function(ParamTraits<A>::Pass(args[I])...);
}

} // namespace Detail

template <class R, class... A>
struct ValueTraits<Callback<R(A...)>> {
    using Type = Callback<R(A...)>;
    static ValueType Make() {
        ValueType type = Detail::BasicValueType<Type>(ValueKind::Function);
        static const FunctionOps ops{
            &Detail::SignatureOf<R, A...>,
            [](const void* at) { return static_cast<bool>(*static_cast<const Type*>(at)); },
            [](void* at) { *static_cast<Type*>(at) = nullptr; },
            [](void* at, Ref<ScriptFunction> function) {
                *static_cast<Type*>(at) = function ? Type(std::move(function)) : Type();
            },
            [](const void* at) { return static_cast<const Type*>(at)->GetScriptFunction(); },
            [](const void* at, void* const* args, void* result) {
                const Type& callback = *static_cast<const Type*>(at);
                if constexpr (std::is_void_v<R>) {
                    (void)result;
                    Detail::CallFromSlots<Type, A...>(callback, args,
                                                      std::index_sequence_for<A...>());
                } else {
                    Detail::ResultTraits<R>::Store(
                        result, Detail::CallFromSlots<Type, A...>(callback, args,
                                                                  std::index_sequence_for<A...>()));
                }
            },
        };
        type.function = &ops;
        return type;
    }
};

} // namespace Vantor
