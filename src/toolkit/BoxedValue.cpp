#include "toolkit/BoxedValue.h"

#include <new>

#include "engine/core/Error.h"
#include "engine/core/Format.h"

namespace Vantor::QKToolKit::Utilities {

std::string FullTypeName(const ValueType& type) {
    switch (type.kind) {
    case ValueKind::Void:
        return "void";
    case ValueKind::Bool:
        return "bool";
    case ValueKind::Int8:
        return "int8";
    case ValueKind::UInt8:
        return "uint8";
    case ValueKind::Int16:
        return "int16";
    case ValueKind::UInt16:
        return "uint16";
    case ValueKind::Int32:
        return "int32";
    case ValueKind::UInt32:
        return "uint32";
    case ValueKind::Int64:
        return "int64";
    case ValueKind::UInt64:
        return "uint64";
    case ValueKind::Float:
        return "float";
    case ValueKind::Double:
        return "double";
    case ValueKind::String:
        return "string";
    case ValueKind::Bytes:
        return "bytes";
    case ValueKind::List:
        return "List<" + FullTypeName(*type.element) + ">";
    case ValueKind::Map:
        return "Map<" + FullTypeName(*type.key) + "," + FullTypeName(*type.element) + ">";
    case ValueKind::Optional:
        return FullTypeName(*type.element) + "?";
    default:
        return type.Described() ? type.Described()->FullName() : type.DisplayName();
    }
}

void BoxedValue::Free::operator()(void* at) const noexcept {
    if (at) {
        type->destruct(at);
        ::operator delete(at, std::align_val_t(type->align));
    }
}

BoxedValue BoxedValue::Empty(const ValueType& type) {
    BoxedValue box;
    box.m_Type = &type;
    void* at = ::operator new(type.size, std::align_val_t(type.align));
    type.construct(at);
    box.m_Storage = std::unique_ptr<void, Free>(at, Free{&type});
    return box;
}

BoxedValue::BoxedValue(const ValueType& type, const void* value) : BoxedValue(Empty(type)) {
    type.assign(Data(), value);
}

BoxedValue::BoxedValue(const BoxedValue& other) {
    *this = other;
}

BoxedValue& BoxedValue::operator=(const BoxedValue& other) {
    if (this != &other) {
        if (other.m_Type) {
            *this = BoxedValue(*other.m_Type, other.Data());
        } else {
            m_Storage.reset();
            m_Type = nullptr;
        }
    }
    return *this;
}

BoxedValue::~BoxedValue() = default;

bool BoxedValue::IsAbsent() const noexcept {
    return m_Type == nullptr || m_Type->kind == ValueKind::Void ||
           (m_Type->loadObject && m_Type->loadObject(Data()) == nullptr);
}

std::string BoxedValue::RunTimeTypeName() const {
    if (IsAbsent()) {
        throw ArgumentError("an absent value has no type to key a call by");
    }
    if (m_Type->loadObject) {
        return m_Type->loadObject(Data())->GetType().FullName();
    }
    return FullTypeName(*m_Type);
}

void BoxedValue::ThrowCast(const ValueType& wanted) const {
    throw InvalidOperationError(
        Format("a {} is not a {}", FullTypeName(*m_Type), FullTypeName(wanted)));
}

} // namespace Vantor::QKToolKit::Utilities
