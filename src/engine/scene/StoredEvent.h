#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Handle.h"
#include "engine/reflect/ValueType.h"

namespace Vantor {

template <class T>
class TypeBuilder;

/// Where a stored call's argument comes from. The values are those of stored files.
enum class StoredArgumentMode : int32_t {
    None = 0,   ///< The member takes no argument.
    Bool = 1,   ///< `boolArgument`, and so on for the fixed kinds.
    Int = 2,
    Float = 3,
    String = 4,
    Object = 5,
    Passed = 6, ///< The argument given to `Invoke`.
};

void Describe(TypeBuilder<StoredArgumentMode>& type);

/// One call of a `StoredEvent`: a member of a target object, named, with its argument.
struct StoredCall {
    static void Describe(TypeBuilder<StoredCall>& type);

    Handle<Object> target;
    /// A described method that takes nothing or one argument, or a writable field or property.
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
    template <class A>
    void Invoke(const A& argument) const {
        Invoke(&argument, ValueTypeOf<A>());
    }

    bool operator==(const StoredEvent&) const = default;
};

} // namespace Vantor
