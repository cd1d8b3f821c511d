/*
 * Runs calls that are kept as data, finding each one's member by name at the moment it is invoked.
 * The `Invoke` overloads copy the list and give each entry to `Call`, which locks the target,
 * chooses between the fixed argument and the passed ones, and asks `FindTarget` for a member that
 * takes them. The arguments are then converted into temporary slots of the member's own types, and
 * the member is written or invoked through reflection. `CanConvert` decides what `Convert` later
 * carries out, so a conversion added to one must be added to the other.
 */
#include "engine/scene/StoredEvent.h"

#include <optional>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/ValueSlot.h"

namespace Vantor {

namespace {

// These kinds hold an object in different ways, but each is read with `loadObject` and written
// with `storeObject`, so they convert freely into one another.
bool IsObjectKind(ValueKind kind) {
    return kind == ValueKind::Object || kind == ValueKind::Handle || kind == ValueKind::Interface;
}

// Widens to `int64_t`, which holds every value of the 8 to 32 bit kinds exactly. Any kind not
// listed is read as eight bytes, so callers must pass integer kinds only.
int64_t LoadInteger(const void* at, ValueKind kind) {
    switch (kind) {
    case ValueKind::Int8:
        return *static_cast<const int8_t*>(at);
    case ValueKind::UInt8:
        return *static_cast<const uint8_t*>(at);
    case ValueKind::Int16:
        return *static_cast<const int16_t*>(at);
    case ValueKind::UInt16:
        return *static_cast<const uint16_t*>(at);
    case ValueKind::Int32:
        return *static_cast<const int32_t*>(at);
    case ValueKind::UInt32:
        return *static_cast<const uint32_t*>(at);
    default:
        return *static_cast<const int64_t*>(at);
    }
}

// Narrows without a range check: 300 stored as `UInt8` becomes 44, which is 300 - 256. As in
// `LoadInteger`, an unlisted kind touches eight bytes.
void StoreInteger(void* at, ValueKind kind, int64_t value) {
    switch (kind) {
    case ValueKind::Int8:
        *static_cast<int8_t*>(at) = static_cast<int8_t>(value);
        break;
    case ValueKind::UInt8:
        *static_cast<uint8_t*>(at) = static_cast<uint8_t>(value);
        break;
    case ValueKind::Int16:
        *static_cast<int16_t*>(at) = static_cast<int16_t>(value);
        break;
    case ValueKind::UInt16:
        *static_cast<uint16_t*>(at) = static_cast<uint16_t>(value);
        break;
    case ValueKind::Int32:
        *static_cast<int32_t*>(at) = static_cast<int32_t>(value);
        break;
    case ValueKind::UInt32:
        *static_cast<uint32_t*>(at) = static_cast<uint32_t>(value);
        break;
    default:
        *static_cast<int64_t*>(at) = value;
        break;
    }
}

/// Whether an argument of type `from` can be handed to a parameter of type `to`: the same type,
/// an integer to any number or enumeration, a float to a float, an enumeration to an integer,
/// or an object to an object reference (its class is checked when it is handed over).
bool CanConvert(const ValueType& from, const ValueType& to) {
    // The same type means the same `ValueType` object, compared by address. This also admits kinds
    // that have no rule of their own below.
    if (&from == &to) {
        return true;
    }
    if (IsIntegerKind(from.kind)) {
        return IsNumberKind(to.kind) || to.kind == ValueKind::Enum;
    }
    // A float never goes to an integer: 2.5 for an `int32_t` parameter is refused, not cut to 2.
    if (from.kind == ValueKind::Float || from.kind == ValueKind::Double) {
        return to.kind == ValueKind::Float || to.kind == ValueKind::Double;
    }
    if (from.kind == ValueKind::Enum) {
        // Two enumeration types also match when their `ValueType` objects differ but describe the
        // same enumeration.
        return IsIntegerKind(to.kind) ||
               (to.kind == ValueKind::Enum && from.Described() == to.Described());
    }
    if (IsObjectKind(from.kind)) {
        return IsObjectKind(to.kind);
    }
    return from.kind == to.kind && (from.kind == ValueKind::Bool || from.kind == ValueKind::String);
}

// Expects a pair that `CanConvert` has accepted, and `to` pointing at a live value of `toType`,
// such as the one in a `ValueSlot`.
void Convert(const void* from, const ValueType& fromType, void* to, const ValueType& toType) {
    if (&fromType == &toType) {
        toType.assign(to, from);
        return;
    }
    if (IsObjectKind(fromType.kind)) {
        // The holders may be laid out differently, so the object is taken out of one and put into
        // the other instead of being assigned across.
        toType.storeObject(to, fromType.loadObject(from));
        return;
    }
    if (fromType.kind == ValueKind::Bool || fromType.kind == ValueKind::String) {
        toType.assign(to, from);
        return;
    }
    // Floats travel in `real`, integers and enumerations in `whole`. Keeping integers out of a
    // `double` matters for large ones: past 2^53 a `double` can no longer tell every whole number
    // from its neighbour.
    bool fromFloat = fromType.kind == ValueKind::Float || fromType.kind == ValueKind::Double;
    double real = 0;
    int64_t whole = 0;
    if (fromType.kind == ValueKind::Float) {
        real = *static_cast<const float*>(from);
    } else if (fromType.kind == ValueKind::Double) {
        real = *static_cast<const double*>(from);
    } else if (fromType.kind == ValueKind::Enum) {
        whole = fromType.Described()->ReadEnum(from);
    } else {
        whole = LoadInteger(from, fromType.kind);
    }
    // A floating source reaches only the first two cases, because `CanConvert` refuses it for the
    // others; there `whole` would still be 0.
    switch (toType.kind) {
    case ValueKind::Float:
        *static_cast<float*>(to) = static_cast<float>(fromFloat ? real : double(whole));
        break;
    case ValueKind::Double:
        *static_cast<double*>(to) = fromFloat ? real : double(whole);
        break;
    case ValueKind::Enum:
        toType.Described()->WriteEnum(to, whole);
        break;
    default:
        StoreInteger(to, toType.kind, whole);
        break;
    }
}

/// Whether `member` is a method whose parameters, all passed in, take `arguments` in order;
/// `exact` tells whether every type matched without conversion.
bool Takes(const MemberInfo& member, std::span<const PassedArgument> arguments, bool& exact) {
    // The count must match exactly. Default values of a described method are not filled in here.
    if (member.params.size() != arguments.size()) {
        return false;
    }
    // Starts as true, so a method without parameters counts as an exact match for an empty list.
    exact = true;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const ParamInfo& param = member.params[i];
        // Arguments only travel inwards: a parameter that hands a value back would have nowhere to
        // put it.
        if (param.mode != ParamMode::In) {
            return false;
        }
        if (param.type != arguments[i].type) {
            exact = false;
            if (!CanConvert(*arguments[i].type, *param.type)) {
                return false;
            }
        }
    }
    return true;
}

/// The member that a call reaches: a method of the right arity whose parameters take the
/// arguments (exact types first), or, for one argument, a writable field or property.
const MemberInfo* FindTarget(const TypeInfo& type, const std::string& name,
                             std::span<const PassedArgument> arguments) {
    // An exact match returns at once, while the first convertible one is only remembered. If
    // `Set(double)` is listed before `Set(int32_t)`, an `int32_t` argument notes the first and
    // returns the second; without the second it gets the first. Among merely convertible members,
    // the order of `FindMembers` decides.
    const MemberInfo* best = nullptr;
    for (const MemberInfo* member : type.FindMembers(name)) {
        bool exact = false;
        if (member->kind == MemberKind::Method) {
            if (!Takes(*member, arguments, exact)) {
                continue;
            }
        } else if (member->kind == MemberKind::Field || member->kind == MemberKind::Property) {
            // A field or property needs a value to write, so a call in `None` mode can reach
            // methods only.
            if (arguments.size() != 1 || !member->IsWritable()) {
                continue;
            }
            exact = member->valueType == arguments[0].type;
            if (!exact && !CanConvert(*arguments[0].type, *member->valueType)) {
                continue;
            }
        } else {
            continue;
        }
        if (exact) {
            return member;
        }
        if (best == nullptr) {
            best = member;
        }
    }
    return best;
}

// Words the argument list for the log, for example "2 arguments of types" followed by both display
// names.
std::string DescribeArguments(std::span<const PassedArgument> arguments) {
    if (arguments.empty()) {
        return "no argument";
    }
    if (arguments.size() == 1) {
        return "one argument of type " + arguments[0].type->DisplayName();
    }
    std::string types;
    for (const PassedArgument& argument : arguments) {
        types += types.empty() ? "" : ", ";
        types += argument.type->DisplayName();
    }
    return Format("{} arguments of types {}", arguments.size(), types);
}

// Carries out one call. `anyPassed` separates an invoke that came with arguments from one that
// came without, which matters only to `Passed` mode.
void Call(const StoredCall& call, std::span<const PassedArgument> passed, bool anyPassed) {
    // The strong reference keeps the target in memory until the call returns, even if the member
    // drops the last other one. An object can be destroyed and still be held somewhere, hence the
    // second test.
    Ref<Object> target = call.target.Lock();
    if (!target || target->IsDestroyed()) {
        return;
    }
    // The fixed argument, as a value of its own type.
    Handle<Object> object = call.objectArgument;
    // `fixed` only points at the value, which lives in `call` or in the local handle, and both
    // outlast its use. Its type stays null in the `None` and `Passed` modes.
    PassedArgument fixed;
    std::span<const PassedArgument> arguments;
    switch (call.mode) {
    case StoredArgumentMode::None:
        break;
    case StoredArgumentMode::Bool:
        fixed = {&call.boolArgument, &ValueTypeOf<bool>()};
        break;
    case StoredArgumentMode::Int:
        fixed = {&call.intArgument, &ValueTypeOf<int32_t>()};
        break;
    case StoredArgumentMode::Float:
        fixed = {&call.floatArgument, &ValueTypeOf<float>()};
        break;
    case StoredArgumentMode::String:
        fixed = {&call.stringArgument, &ValueTypeOf<std::string>()};
        break;
    case StoredArgumentMode::Object:
        fixed = {&object, &ValueTypeOf<Handle<Object>>()};
        break;
    case StoredArgumentMode::Passed:
        if (!anyPassed) {
            Log::Error(Format("a stored call to {}.{} expects an argument, and none was passed",
                              target->GetType().ScriptName(), call.method),
                       target.Get());
            return;
        }
        arguments = passed;
        break;
    }
    // Only the fixed modes set a type. `None` goes on with an empty list and `Passed` with the
    // caller's span.
    if (fixed.type != nullptr) {
        arguments = std::span<const PassedArgument>(&fixed, 1);
    }
    const MemberInfo* member = FindTarget(target->GetType(), call.method, arguments);
    if (member == nullptr) {
        Log::Error(Format("{} has no method or property \"{}\" that takes {}",
                          target->GetType().ScriptName(), call.method,
                          DescribeArguments(arguments)),
                   target.Get());
        return;
    }
    // A `void*` no longer knows its class, so the address is fixed as that of the `Object` part
    // before the type is dropped.
    void* self = static_cast<Object*>(target.Get());
    // The block covers the conversions as well as the member itself, so an exception from either
    // ends this call only and the loop in `Invoke` goes on to the next.
    try {
        // `FindTarget` returns a field or property only for exactly one argument, so
        // `arguments[0]` exists here.
        if (member->kind != MemberKind::Method) {
            ValueSlot value(*member->valueType);
            Convert(arguments[0].value, *arguments[0].type, value.Get(), *member->valueType);
            member->Write(self, value.Get());
            return;
        }
        // The invoker needs somewhere to put the result, though a stored call has no use for it
        // and drops it.
        ValueSlot result(*member->result);
        if (arguments.empty()) {
            member->invoke(*member, self, nullptr, result.Get());
            return;
        }
        // Methods of stored events take few arguments; more than this is a content error.
        constexpr size_t kMaxArguments = 8;
        // Guards the fixed arrays below: eight arguments pass, nine are logged and not called.
        // Only `Passed` mode can get this far, since a fixed mode gives one argument.
        if (arguments.size() > kMaxArguments) {
            Log::Error(Format("a stored call to {}.{} passes more than {} arguments",
                              target->GetType().ScriptName(), call.method, kMaxArguments),
                       target.Get());
            return;
        }
        // A slot needs its type when it is built, so each starts as an empty `optional` and is
        // filled in the loop. The slots live until after the invoke, which keeps the pointers in
        // `args` valid.
        std::optional<ValueSlot> parameters[kMaxArguments];
        void* args[kMaxArguments] = {};
        for (size_t i = 0; i < arguments.size(); ++i) {
            const ValueType& to = *member->params[i].type;
            parameters[i].emplace(to);
            // Even an argument of the exact type is copied, so the method works on a slot of its
            // own and the same passed value can serve the next call.
            Convert(arguments[i].value, *arguments[i].type, parameters[i]->Get(), to);
            args[i] = parameters[i]->Get();
        }
        member->invoke(*member, self, args, result.Get());
    } catch (const std::exception& error) {
        Log::WriteException(error, target.Get());
    } catch (...) {
        Log::Write(LogType::Exception, "unknown exception in a stored call", target.Get());
    }
}

} // namespace

void Describe(TypeBuilder<StoredArgumentMode>& type) {
    type.Value("None", StoredArgumentMode::None)
        .Value("Bool", StoredArgumentMode::Bool)
        .Value("Int", StoredArgumentMode::Int)
        .Value("Float", StoredArgumentMode::Float)
        .Value("String", StoredArgumentMode::String)
        .Value("Object", StoredArgumentMode::Object)
        .Value("Passed", StoredArgumentMode::Passed);
}

// Every argument field is stored, whatever the mode, so the ones a call does not use are kept too.
void StoredCall::Describe(TypeBuilder<StoredCall>& type) {
    type.Field("target", &StoredCall::target, Stored | Script)
        .Field("method", &StoredCall::method, Stored | Script)
        .Field("mode", &StoredCall::mode, Stored | Script)
        .Field("boolArgument", &StoredCall::boolArgument, Stored | Script)
        .Field("intArgument", &StoredCall::intArgument, Stored | Script)
        .Field("floatArgument", &StoredCall::floatArgument, Stored | Script)
        .Field("stringArgument", &StoredCall::stringArgument, Stored | Script)
        .Field("objectArgument", &StoredCall::objectArgument, Stored | Script)
        .Constructor<>();
}

// A template has no address until its type is chosen, so scripts get these instantiations of
// `Invoke`. Other types are met by conversion: a `double` passed here still reaches a method that
// takes a `float`.
void StoredEvent::Describe(TypeBuilder<StoredEvent>& type) {
    type.Field("calls", &StoredEvent::calls, Stored | Script)
        .Constructor<>()
        .Method("Invoke", static_cast<void (StoredEvent::*)() const>(&StoredEvent::Invoke), Script)
        .Method("Invoke", &StoredEvent::Invoke<bool>, Script)
        .Method("Invoke", &StoredEvent::Invoke<int64_t>, Script)
        .Method("Invoke", &StoredEvent::Invoke<double>, Script)
        .Method("Invoke", &StoredEvent::Invoke<std::string>, Script)
        .Method("Invoke", &StoredEvent::Invoke<Ref<Object>>, Script);
}

// Passes nothing, so a call in `Passed` mode logs an error instead of running.
void StoredEvent::Invoke() const {
    // A call may edit this list, or destroy the object that holds it: walk a copy.
    std::vector<StoredCall> snapshot = calls;
    for (const StoredCall& call : snapshot) {
        Call(call, {}, false);
    }
}

// `type` must describe what `argument` points at, as nothing can check a `void*`. The value is
// only pointed to, so it has to live until the invoke returns.
void StoredEvent::Invoke(const void* argument, const ValueType& type) const {
    const PassedArgument passed{argument, &type};
    Invoke(std::span<const PassedArgument>(&passed, 1));
}

// An empty span acts like `Invoke()`: a `Passed` call is reported, and does not fall back to a
// method without parameters.
void StoredEvent::Invoke(std::span<const PassedArgument> arguments) const {
    // The copy fixes the list but not the targets. `Call` looks at each target when its turn
    // comes, so one destroyed by an earlier call is skipped.
    std::vector<StoredCall> snapshot = calls;
    for (const StoredCall& call : snapshot) {
        Call(call, arguments, !arguments.empty());
    }
}

} // namespace Vantor
