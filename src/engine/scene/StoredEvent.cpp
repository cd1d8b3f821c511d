#include "engine/scene/StoredEvent.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/ValueSlot.h"

namespace Vantor {

namespace {

bool IsObjectKind(ValueKind kind) {
    return kind == ValueKind::Object || kind == ValueKind::Handle || kind == ValueKind::Interface;
}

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
    if (&from == &to) {
        return true;
    }
    if (IsIntegerKind(from.kind)) {
        return IsNumberKind(to.kind) || to.kind == ValueKind::Enum;
    }
    if (from.kind == ValueKind::Float || from.kind == ValueKind::Double) {
        return to.kind == ValueKind::Float || to.kind == ValueKind::Double;
    }
    if (from.kind == ValueKind::Enum) {
        return IsIntegerKind(to.kind) || (to.kind == ValueKind::Enum && from.Described() == to.Described());
    }
    if (IsObjectKind(from.kind)) {
        return IsObjectKind(to.kind);
    }
    return from.kind == to.kind && (from.kind == ValueKind::Bool || from.kind == ValueKind::String);
}

void Convert(const void* from, const ValueType& fromType, void* to, const ValueType& toType) {
    if (&fromType == &toType) {
        toType.assign(to, from);
        return;
    }
    if (IsObjectKind(fromType.kind)) {
        toType.storeObject(to, fromType.loadObject(from));
        return;
    }
    if (fromType.kind == ValueKind::Bool || fromType.kind == ValueKind::String) {
        toType.assign(to, from);
        return;
    }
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

/// The member that a call reaches: a method of the right arity whose parameter takes the
/// argument (an exact type first), or a writable field or property.
const MemberInfo* FindTarget(const TypeInfo& type, const std::string& name,
                             const ValueType* argument) {
    const MemberInfo* best = nullptr;
    for (const MemberInfo* member : type.FindMembers(name)) {
        const ValueType* takes = nullptr;
        if (member->kind == MemberKind::Method) {
            if (argument == nullptr) {
                if (member->params.empty()) {
                    return member;
                }
                continue;
            }
            if (member->params.size() != 1 || member->params[0].mode != ParamMode::In) {
                continue;
            }
            takes = member->params[0].type;
        } else if (member->kind == MemberKind::Field || member->kind == MemberKind::Property) {
            if (argument == nullptr || !member->IsWritable()) {
                continue;
            }
            takes = member->valueType;
        } else {
            continue;
        }
        if (takes == argument) {
            return member;
        }
        if (best == nullptr && CanConvert(*argument, *takes)) {
            best = member;
        }
    }
    return best;
}

void Call(const StoredCall& call, const void* passed, const ValueType* passedType) {
    Ref<Object> target = call.target.Lock();
    if (!target || target->IsDestroyed()) {
        return;
    }
    // The fixed argument, as a value of its own type.
    Handle<Object> object = call.objectArgument;
    const void* argument = nullptr;
    const ValueType* argumentType = nullptr;
    switch (call.mode) {
    case StoredArgumentMode::None:
        break;
    case StoredArgumentMode::Bool:
        argument = &call.boolArgument;
        argumentType = &ValueTypeOf<bool>();
        break;
    case StoredArgumentMode::Int:
        argument = &call.intArgument;
        argumentType = &ValueTypeOf<int32_t>();
        break;
    case StoredArgumentMode::Float:
        argument = &call.floatArgument;
        argumentType = &ValueTypeOf<float>();
        break;
    case StoredArgumentMode::String:
        argument = &call.stringArgument;
        argumentType = &ValueTypeOf<std::string>();
        break;
    case StoredArgumentMode::Object:
        argument = &object;
        argumentType = &ValueTypeOf<Handle<Object>>();
        break;
    case StoredArgumentMode::Passed:
        if (passedType == nullptr) {
            Log::Error(Format("a stored call to {}.{} expects an argument, and none was passed",
                              target->GetType().ScriptName(), call.method),
                       target.Get());
            return;
        }
        argument = passed;
        argumentType = passedType;
        break;
    }
    const MemberInfo* member = FindTarget(target->GetType(), call.method, argumentType);
    if (member == nullptr) {
        std::string takes = argumentType
                                ? "one argument of type " + argumentType->DisplayName()
                                : std::string("no argument");
        Log::Error(Format("{} has no method or property \"{}\" that takes {}",
                          target->GetType().ScriptName(), call.method, takes),
                   target.Get());
        return;
    }
    void* self = static_cast<Object*>(target.Get());
    try {
        if (member->kind != MemberKind::Method) {
            ValueSlot value(*member->valueType);
            Convert(argument, *argumentType, value.Get(), *member->valueType);
            member->Write(self, value.Get());
            return;
        }
        ValueSlot result(*member->result);
        if (argumentType == nullptr) {
            member->invoke(*member, self, nullptr, result.Get());
            return;
        }
        ValueSlot parameter(*member->params[0].type);
        Convert(argument, *argumentType, parameter.Get(), *member->params[0].type);
        void* args[] = {parameter.Get()};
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

void StoredEvent::Invoke() const {
    // A call may edit this list, or destroy the object that holds it: walk a copy.
    std::vector<StoredCall> snapshot = calls;
    for (const StoredCall& call : snapshot) {
        Call(call, nullptr, nullptr);
    }
}

void StoredEvent::Invoke(const void* argument, const ValueType& type) const {
    std::vector<StoredCall> snapshot = calls;
    for (const StoredCall& call : snapshot) {
        Call(call, argument, &type);
    }
}

} // namespace Vantor
