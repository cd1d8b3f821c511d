#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/reflect/Handle.h"
#include "engine/reflect/ValueType.h"

namespace Vantor {

template <class T>
class TypeBuilder;

/// Where a stored call's argument comes from. The values are those of stored files.
enum class StoredArgumentMode : int32_t {
    None = 0, ///< The member takes no argument.
    Bool = 1, ///< `boolArgument`, and so on for the fixed kinds.
    Int = 2,
    Float = 3,
    String = 4,
    Object = 5,
    Passed = 6, ///< The arguments given to `Invoke`, all of them, in order.
};

void Describe(TypeBuilder<StoredArgumentMode>& type);

/// One argument that `StoredEvent::Invoke` hands to its calls in `Passed` mode.
struct PassedArgument {
    const void* value = nullptr;
    const ValueType* type = nullptr;
};

/// One call of a `StoredEvent`: a member of a target object, named, with its argument.
struct StoredCall {
    static void Describe(TypeBuilder<StoredCall>& type);

    Handle<Object> target;
    /// A described method that takes nothing, one argument or (in `Passed` mode) as many as the
    /// event passes; or a writable field or property, for one argument.
    std::string method;
    StoredArgumentMode mode = StoredArgumentMode::None;
    bool boolArgument = false;
    int32_t intArgument = 0;
    float floatArgument = 0.0f;
    std::string stringArgument;
    Handle<Object> objectArgument;

    bool operator==(const StoredCall&) const = default;
};

/// An event whose calls are data: set in a template by a designer, loaded from JSON, and
/// re-aimed at the copies when the template is instantiated. Each call reaches its target's
/// member by name through the registry.
///
/// A call whose target is unset or destroyed is skipped. A call that names no suitable member,
/// and a member that fails, are logged with the target as context, and the other calls still
/// run. Calls added or removed during an invoke take effect from the next one.
class StoredEvent {
public:
    static void Describe(TypeBuilder<StoredEvent>& type);

    std::vector<StoredCall> calls;

    void Invoke() const;
    /// Passes `argument` to the calls in `Passed` mode; the others use their own.
    void Invoke(const void* argument, const ValueType& type) const;
    /// Passes every argument, in order, to the calls in `Passed` mode: such a call reaches a
    /// method with as many parameters, each taking its argument.
    void Invoke(std::span<const PassedArgument> arguments) const;
    template <class... A>
    requires(sizeof...(A) > 0) void Invoke(const A&... arguments) const {
        const PassedArgument passed[] = {{&arguments, &ValueTypeOf<A>()}...};
        Invoke(std::span<const PassedArgument>(passed));
    }

    bool operator==(const StoredEvent&) const = default;
};

} // namespace Vantor
