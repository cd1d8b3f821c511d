/*
 * Sorts value kinds into integers and numbers and spells out a type's name for messages. A
 * container's name is built by recursion through its element, key or item types, ending at kinds
 * with a fixed word or a described class.
 */
#include "engine/reflect/ValueType.h"

#include "engine/reflect/Registry.h"

namespace Vantor {

// Both range tests lean on the order of ValueKind: Int8 to UInt64 are contiguous, with Float and
// Double right after, so Bool and Enum fall outside.
bool IsIntegerKind(ValueKind kind) noexcept {
    return kind >= ValueKind::Int8 && kind <= ValueKind::UInt64;
}

bool IsNumberKind(ValueKind kind) noexcept {
    return kind >= ValueKind::Int8 && kind <= ValueKind::Double;
}

std::string ValueType::DisplayName() const {
    switch (kind) {
    case ValueKind::Void:
        return "nothing";
    case ValueKind::Bool:
        return "boolean";
    case ValueKind::Int8:
    case ValueKind::UInt8:
    case ValueKind::Int16:
    case ValueKind::UInt16:
    case ValueKind::Int32:
    case ValueKind::UInt32:
    case ValueKind::Int64:
    case ValueKind::UInt64:
        return "integer";
    case ValueKind::Float:
    case ValueKind::Double:
        return "number";
    case ValueKind::String:
        return "string";
    case ValueKind::Bytes:
        return "bytes";
    case ValueKind::Enum:
    case ValueKind::Struct:
    case ValueKind::Object:
    case ValueKind::Handle:
    case ValueKind::Interface:
        // Described() is null without describedType; the traits for these five kinds all set it.
        return Described()->ScriptName();
    case ValueKind::List:
        return "List<" + element->DisplayName() + ">";
    case ValueKind::Map:
        return "Map<" + key->DisplayName() + ", " + element->DisplayName() + ">";
    case ValueKind::Optional:
        // An optional list of floats reads "List<number>?".
        return element->DisplayName() + "?";
    case ValueKind::Function:
        return "function";
    case ValueKind::Event:
        return "event";
    case ValueKind::Script:
        return "any";
    case ValueKind::Type:
        return "type";
    case ValueKind::Tuple: {
        std::string name = "Tuple<";
        auto items = tuple->items();
        for (size_t i = 0; i < items.size(); ++i) {
            name += (i ? ", " : "") + items[i]->DisplayName();
        }
        return name + ">";
    }
    }
    return "?";
}

} // namespace Vantor
