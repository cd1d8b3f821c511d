/*
 * Converts between JSON trees and C++ values in memory, steered at run time by the ValueType and
 * TypeInfo that describe them. The conversion functions at the end finish the registry, then pass
 * the value's address to JsonReader::ReadValue or JsonWriter::WriteValue, which switch on the kind
 * and recurse into elements, fields and map entries. Reader and writer each hold a path that scope
 * objects extend on the way down; a failure turns it into text before unwinding. Reading stores
 * straight into the caller's value, so a failure part-way leaves the parts already read in place.
 */
#include "engine/reflect/Json.h"

#include <cfloat>
#include <cmath>

#include "engine/core/Base64.h"
#include "engine/core/Format.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/ValueSlot.h"

namespace Vantor {

namespace {

// Decides whether a key can follow a dot in a printed path. Only ASCII letters, digits and
// underscore pass, and neither an empty key nor one with a leading digit does, so "hp_2" passes
// while "2hp" and "max hp" do not.
bool IsIdentifier(std::string_view key) {
    if (key.empty() || (key[0] >= '0' && key[0] <= '9')) {
        return false;
    }
    return std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_';
    });
}

// Prefers the engine error's own Message() and falls back to what() for other exceptions.
// ReadMember puts the result behind the path of the member that refused its value.
std::string MessageOf(const std::exception& error) {
    if (auto* own = dynamic_cast<const Error*>(&error)) {
        return own->Message();
    }
    return error.what();
}

// Both ends are inclusive. 128 bits are needed because one type has to hold INT64_MIN as well as
// UINT64_MAX.
struct IntegerRange {
    __int128 min;
    __int128 max;
};

// The default branch stands for UInt64, so a kind that is not an integer would silently get that
// range. ReadNumber asks IsIntegerKind first.
IntegerRange RangeOf(ValueKind kind) {
    switch (kind) {
    case ValueKind::Int8:
        return {INT8_MIN, INT8_MAX};
    case ValueKind::UInt8:
        return {0, UINT8_MAX};
    case ValueKind::Int16:
        return {INT16_MIN, INT16_MAX};
    case ValueKind::UInt16:
        return {0, UINT16_MAX};
    case ValueKind::Int32:
        return {INT32_MIN, INT32_MAX};
    case ValueKind::UInt32:
        return {0, UINT32_MAX};
    case ValueKind::Int64:
        return {INT64_MIN, INT64_MAX};
    default:
        return {0, UINT64_MAX};
    }
}

// The cast drops high bits without notice, so the value must already have been checked against
// RangeOf for the same kind.
template <class T>
void Store(void* at, __int128 value) {
    *static_cast<T*>(at) = static_cast<T>(value);
}

// Picks the storage type by kind so that exactly the field's own width is written; a wider store
// would overwrite whatever lies next to it. Here too the default branch is UInt64.
void StoreInteger(void* at, ValueKind kind, __int128 value) {
    switch (kind) {
    case ValueKind::Int8:
        return Store<int8_t>(at, value);
    case ValueKind::UInt8:
        return Store<uint8_t>(at, value);
    case ValueKind::Int16:
        return Store<int16_t>(at, value);
    case ValueKind::UInt16:
        return Store<uint16_t>(at, value);
    case ValueKind::Int32:
        return Store<int32_t>(at, value);
    case ValueKind::UInt32:
        return Store<uint32_t>(at, value);
    case ValueKind::Int64:
        return Store<int64_t>(at, value);
    default:
        return Store<uint64_t>(at, value);
    }
}

// The counterpart of StoreInteger: it reads through a pointer of the field's own width and
// signedness, so a UInt8 holding 200 comes out as 200 and not as -56.
JsonValue LoadInteger(const void* at, ValueKind kind) {
    switch (kind) {
    case ValueKind::Int8:
        return JsonValue(*static_cast<const int8_t*>(at));
    case ValueKind::UInt8:
        return JsonValue(*static_cast<const uint8_t*>(at));
    case ValueKind::Int16:
        return JsonValue(*static_cast<const int16_t*>(at));
    case ValueKind::UInt16:
        return JsonValue(*static_cast<const uint16_t*>(at));
    case ValueKind::Int32:
        return JsonValue(*static_cast<const int32_t*>(at));
    case ValueKind::UInt32:
        return JsonValue(*static_cast<const uint32_t*>(at));
    case ValueKind::Int64:
        return JsonValue(*static_cast<const int64_t*>(at));
    default:
        return JsonValue(*static_cast<const uint64_t*>(at));
    }
}

/// Infinities and NaN have no JSON number; they travel as these strings.
JsonValue NonFinite(double value) {
    // NaN has to be tested first: it compares false with everything, so the sign test below would
    // turn it into "-Infinity". ReadNumber accepts exactly these three spellings.
    if (std::isnan(value)) {
        return JsonValue("NaN");
    }
    return JsonValue(value > 0 ? "Infinity" : "-Infinity");
}

// Prints a 128-bit integer, for which std::to_string has no overload. Digits come out lowest first
// and are inserted at the front: -128 becomes "-" plus Decimal(128), which yields 8, then 28, then
// 128.
std::string Decimal(__int128 value) {
    if (value < 0) {
        return "-" + Decimal(-value);
    }
    std::string digits;
    // The body runs once even for zero, which therefore prints as "0" and not as empty text.
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    } while (value > 0);
    return digits;
}

// Returns the type's description, or fails at the reader's current path. A missing TypeInfo and
// one that exists but was never described are both refused; only the second can be named in the
// message.
const TypeInfo& DescribedOrFail(const JsonReader& reader, const ValueType& type) {
    const TypeInfo* info = type.Described();
    if (info == nullptr || !info->IsDescribed()) {
        reader.Fail(Format("{} is not described to the registry",
                           info ? info->CppName() : std::string("a type")));
    }
    return *info;
}

// Compares against stored fields only, so a member that exists but is not stored counts as unknown
// in a strict read.
bool IsStoredField(const TypeInfo& type, std::string_view name) {
    auto fields = type.StoredFields();
    return std::any_of(fields.begin(), fields.end(),
                       [&](const MemberInfo* field) { return field->name == name; });
}

} // namespace

// Builds the text from the root "$". A key "items", index 3 and key "max hp" give $.items[3]["max
// hp"].
std::string JsonPath::ToString() const {
    std::string text = "$";
    for (const Segment& segment : m_Segments) {
        if (!segment.isKey) {
            text += Format("[{}]", segment.index);
        } else if (IsIdentifier(segment.key)) {
            text += '.';
            text += segment.key;
        } else {
            // Writing the key as a JSON string quotes and escapes it, so a key that contains a dot
            // or bracket cannot be mistaken for several path segments.
            text += '[' + JsonValue(segment.key).Write() + ']';
        }
    }
    return text;
}

// Reading --------------------------------------------------------------------------------------

JsonReader::JsonReader(std::string_view fileName) : m_FileName(fileName) {}

JsonReader::~JsonReader() = default;

// Always throws, and the code after a call relies on that: checks in this reader do not return
// after failing. The path is formatted here, while the scopes of the callers are still alive.
// Without a file name the message starts at the path.
void JsonReader::Fail(std::string_view message) const {
    std::string where = m_FileName.empty() ? std::string() : m_FileName + ": ";
    throw ParseError(Format("{}{}: {}", where, m_Path.ToString(), message));
}

// Stores one JSON value at an address that must already hold a live object of the given type,
// since most branches assign to it or work on what it contains.
void JsonReader::ReadValue(const JsonValue& json, void* at, const ValueType& type) {
    // Does not return, because Fail throws. The casts and As... calls after each use depend on the
    // kind having been checked.
    auto expect = [&](const char* what) {
        Fail(Format("expected {}, got {}", what, json.KindName()));
    };
    switch (type.kind) {
    case ValueKind::Bool:
        if (!json.IsBool()) {
            expect("a boolean");
        }
        *static_cast<bool*>(at) = json.AsBool();
        return;
    case ValueKind::Int8:
    case ValueKind::UInt8:
    case ValueKind::Int16:
    case ValueKind::UInt16:
    case ValueKind::Int32:
    case ValueKind::UInt32:
    case ValueKind::Int64:
    case ValueKind::UInt64:
    case ValueKind::Float:
    case ValueKind::Double:
        ReadNumber(json, at, type.kind);
        return;
    case ValueKind::String:
        if (!json.IsString()) {
            expect("a string");
        }
        *static_cast<std::string*>(at) = json.AsString();
        return;
    case ValueKind::Bytes:
        if (!json.IsString()) {
            expect("base64 text");
        }
        try {
            static_cast<Bytes*>(at)->data = Base64::DecodeStored(json.AsString());
        } catch (const FormatError& error) {
            // Decoding knows nothing of the document, so its error is raised again as a ParseError
            // that carries the path.
            Fail(error.Message());
        }
        return;
    case ValueKind::Enum:
        ReadEnum(json, at, DescribedOrFail(*this, type));
        return;
    case ValueKind::Struct:
        ReadStruct(json, at, type);
        return;
    case ValueKind::Object:
    case ValueKind::Handle:
    case ValueKind::Interface:
        ReadReference(json, at, type);
        return;
    case ValueKind::List: {
        if (!json.IsArray()) {
            expect("an array");
        }
        // Every element starts from its default, not from what the list held before.
        size_t count = json.Size();
        // Shrinking to zero first discards the old elements. With a single resize, a list of 3
        // read from an array of 2 would keep its first two elements, and a partial struct among
        // them would mix old fields with new ones.
        type.list->resize(at, 0);
        type.list->resize(at, count);
        for (size_t i = 0; i < count; ++i) {
            JsonPath::Scope scope(m_Path, i);
            ReadValue(json[i], type.list->at(at, i), *type.element);
        }
        return;
    }
    case ValueKind::Map:
        ReadMap(json, at, type);
        return;
    case ValueKind::Optional:
        if (json.IsNull()) {
            type.optional->reset(at);
        } else {
            // Content that is already there is read over, not replaced, so a partial struct keeps
            // the fields the document leaves out. An empty optional gets fresh content first,
            // because ReadValue needs a live object to write to.
            void* content =
                type.optional->has(at) ? type.optional->get(at) : type.optional->emplace(at);
            ReadValue(json, content, *type.element);
        }
        return;
    case ValueKind::Tuple: {
        auto items = type.tuple->items();
        // The length must match exactly, unlike the array form of a struct, which may be shorter
        // than the field list.
        if (!json.IsArray() || json.Size() != items.size()) {
            Fail(Format("expected an array of {} items, got {}", items.size(),
                        json.IsArray() ? Format("{}", json.Size()) : std::string(json.KindName())));
        }
        for (size_t i = 0; i < items.size(); ++i) {
            JsonPath::Scope scope(m_Path, i);
            ReadValue(json[i], type.tuple->item(at, i), *items[i]);
        }
        return;
    }
    case ValueKind::Type: {
        if (json.IsNull()) {
            *static_cast<const TypeInfo**>(at) = nullptr;
            return;
        }
        if (!json.IsString()) {
            expect("a type name");
        }
        // The name is looked up in the registry, and the field receives a pointer to the
        // registry's TypeInfo. Null in the document stands for no type, whereas an unknown name is
        // an error.
        const TypeInfo* described = Registry::Instance().FindByName(json.AsString());
        if (described == nullptr) {
            Fail(Format("unknown type \"{}\"", json.AsString()));
        }
        *static_cast<const TypeInfo**>(at) = described;
        return;
    }
    case ValueKind::Void:
    case ValueKind::Function:
    case ValueKind::Event:
    case ValueKind::Script:
        break;
    }
    // Reached only by kinds that have no stored form: the branches that handle a value return.
    Fail(Format("a value of type {} cannot be stored", type.DisplayName()));
}

// Handles integer and floating kinds. Integers pass through 128 bits so that a single range check
// serves all eight kinds; 300 for a UInt8 fails with "expected an integer from 0 to 255, got 300".
void JsonReader::ReadNumber(const JsonValue& json, void* at, ValueKind kind) {
    if (IsIntegerKind(kind)) {
        __int128 value = 0;
        if (json.IsInteger()) {
            // A number above INT64_MAX can only be fetched as unsigned; the wide type then keeps
            // it positive for the range check, which lets it through for UInt64 alone.
            value = json.IsLargeUnsigned() ? static_cast<__int128>(json.AsUInt64())
                                           : static_cast<__int128>(json.AsInt64());
        } else if (json.IsFloat()) {
            // 2.0 is taken for 2, but only where every integer is exact.
            double number = json.AsDouble();
            // The limit is 2 to the power 53. The condition is negated as a whole so that NaN,
            // which fails each comparison, is refused too; an infinity equals its own truncation
            // but fails the limit.
            if (!(std::trunc(number) == number && std::fabs(number) <= 9007199254740992.0)) {
                Fail(Format("expected an integer, got {}", number));
            }
            value = static_cast<__int128>(number);
        } else {
            Fail(Format("expected an integer, got {}", json.KindName()));
        }
        IntegerRange range = RangeOf(kind);
        if (value < range.min || value > range.max) {
            Fail(Format("expected an integer from {} to {}, got {}", Decimal(range.min),
                        Decimal(range.max), Decimal(value)));
        }
        StoreInteger(at, kind, value);
        return;
    }
    double number = 0;
    if (json.IsNumber()) {
        number = json.AsDouble();
    } else if (json.IsString() && json.AsString() == "NaN") {
        number = NAN;
    } else if (json.IsString() && json.AsString() == "Infinity") {
        number = INFINITY;
    } else if (json.IsString() && json.AsString() == "-Infinity") {
        number = -INFINITY;
    } else {
        Fail(Format("expected a number, got {}", json.KindName()));
    }
    if (kind == ValueKind::Float) {
        // Only finite numbers are measured, so the infinities and NaN accepted above pass into a
        // float. Without the check, 1e39 would not fit the narrower type, and the conversion below
        // would have no defined result.
        if (std::isfinite(number) && std::fabs(number) > FLT_MAX) {
            Fail(Format("{} is out of range for a 32-bit float", number));
        }
        *static_cast<float*>(at) = static_cast<float>(number);
    } else {
        *static_cast<double*>(at) = number;
    }
}

// Accepts a member name or a plain integer, matching the two forms WriteValue produces for
// enumerations.
void JsonReader::ReadEnum(const JsonValue& json, void* at, const TypeInfo& type) {
    int64_t value = 0;
    if (json.IsString()) {
        const EnumMember* member = type.FindEnumMember(json.AsString());
        if (member == nullptr) {
            Fail(Format("\"{}\" is not a member of {}", json.AsString(), type.ScriptName()));
        }
        value = member->value;
    } else if (json.IsInteger() && !json.IsLargeUnsigned()) {
        // Combined flags have no name of their own; any value that fits the storage is kept.
        value = json.AsInt64();
        unsigned bits = type.Value()->size * 8;
        // The signedness of the storage is not consulted, so the accepted range joins both
        // readings: one byte takes -128 to 255. At 64 bits the test is skipped, since any int64_t
        // fits and the shift by 64 would be undefined.
        if (bits < 64 && (value < -(int64_t(1) << (bits - 1)) || value >= (int64_t(1) << bits))) {
            Fail(Format("{} does not fit {}", value, type.ScriptName()));
        }
    } else {
        Fail(Format("expected a member name of {}, got {}", type.ScriptName(), json.KindName()));
    }
    type.WriteEnum(at, value);
}

// Takes an object with named fields, or an array when all stored fields are numbers. Array items
// go to the stored fields in order: [1, 2] for fields x, y, z sets x and y and leaves z as it was.
void JsonReader::ReadStruct(const JsonValue& json, void* at, const ValueType& type) {
    const TypeInfo& info = DescribedOrFail(*this, type);
    if (json.IsArray()) {
        auto fields = info.StoredFields();
        // The emptiness test matters because all_of is true for no elements; without it a struct
        // with no stored fields would count as numeric.
        bool numeric = !fields.empty() && std::all_of(fields.begin(), fields.end(), [](auto* f) {
            return IsNumberKind(f->valueType->kind);
        });
        if (!numeric) {
            Fail(Format("expected an object, got an array ({} has fields that are not numbers)",
                        info.ScriptName()));
        }
        if (json.Size() > fields.size()) {
            Fail(Format("expected at most {} numbers for {}, got {}", fields.size(),
                        info.ScriptName(), json.Size()));
        }
        for (size_t i = 0; i < json.Size(); ++i) {
            JsonPath::Scope scope(m_Path, i);
            ReadMember(json[i], at, *fields[i]);
        }
        // The array form skips ReadFields, so it has to call the hook itself, after the last field
        // is in place.
        info.AfterRead(at);
        return;
    }
    ReadFields(json, at, info);
}

// Walks the type's stored fields, not the document's keys, so fields are set in the type's order
// whatever the document's order. A field missing from the document keeps its value. AfterRead
// comes last so that it sees all fields, and is not reached if one fails.
void JsonReader::ReadFields(const JsonValue& json, void* self, const TypeInfo& type,
                            std::span<const std::string_view> reserved) {
    CheckFieldNames(json, type, reserved);
    for (const MemberInfo* field : type.StoredFields()) {
        if (const JsonValue* value = json.Find(field->name)) {
            JsonPath::Scope scope(m_Path, field->name);
            ReadMember(*value, self, *field);
        }
    }
    type.AfterRead(self);
}

// An object is required in either mode, but unknown keys are refused only in strict mode and
// otherwise ignored. Reserved keys are names the caller accepts besides the stored fields.
void JsonReader::CheckFieldNames(const JsonValue& json, const TypeInfo& type,
                                 std::span<const std::string_view> reserved) {
    if (!json.IsObject()) {
        Fail(Format("expected an object, got {}", json.KindName()));
    }
    if (m_Strict) {
        for (const JsonMember& member : json.Members()) {
            bool known =
                std::find(reserved.begin(), reserved.end(), member.key) != reserved.end() ||
                IsStoredField(type, member.key);
            if (!known) {
                // Adds the unknown key to the path, so the error points at the key and not just at
                // its parent object.
                JsonPath::Scope scope(m_Path, member.key);
                Fail(Format("{} has no stored field \"{}\"", type.ScriptName(), member.key));
            }
        }
    }
}

// A member with an address is read in place. Any other goes through a temporary slot and is
// written back once the whole value has been read, so a failed read never reaches the setter.
void JsonReader::ReadMember(const JsonValue& json, void* self, const MemberInfo& member) {
    if (!member.IsWritable()) {
        Fail(Format("{} is read-only", member.name));
    }
    try {
        if (member.address) {
            ReadValue(json, member.address(member, self), *member.valueType);
            return;
        }
        // A property: start from its current value, so that a partial struct keeps the rest.
        ValueSlot slot(*member.valueType);
        if (member.IsReadable()) {
            member.Read(self, slot.Get());
        }
        ReadValue(json, slot.Get(), *member.valueType);
        // Has to follow the complete read: the slot is only a copy, and the member changes here
        // and nowhere earlier.
        member.Write(self, slot.Get());
    } catch (const ParseError&) {
        // A ParseError already names the exact, possibly deeper, path. Passing it to the handler
        // below would wrap it in a second, shorter one.
        throw;
    } catch (const std::exception& error) {
        // A setter that refuses the value ("a layer is 0 to 31") is bad content at this path.
        Fail(MessageOf(error));
    }
}

// Old entries are dropped before the document is looked at, so they never mix with the new ones.
// String keys use a JSON object; any other key type needs an array of pairs, because JSON object
// keys are text.
void JsonReader::ReadMap(const JsonValue& json, void* at, const ValueType& type) {
    const MapOps& map = *type.map;
    map.clear(at);
    if (json.IsObject()) {
        if (type.key->kind != ValueKind::String) {
            Fail(Format("expected an array of [key, value] pairs for {}, got an object",
                        type.DisplayName()));
        }
        for (const JsonMember& member : json.Members()) {
            JsonPath::Scope scope(m_Path, member.key);
            ReadValue(member.value, map.insert(at, &member.key), *type.element);
        }
        return;
    }
    if (!json.IsArray()) {
        Fail(Format("expected {}, got {}",
                    type.key->kind == ValueKind::String ? "an object" : "an array of pairs",
                    json.KindName()));
    }
    for (size_t i = 0; i < json.Size(); ++i) {
        JsonPath::Scope scope(m_Path, i);
        const JsonValue& pair = json[i];
        if (!pair.IsArray() || pair.Size() != 2) {
            Fail(Format("expected a [key, value] pair, got {}", pair.KindName()));
        }
        // The key is read into a slot of its own and must be complete before insert, which takes
        // the finished key and gives back the place for the value.
        ValueSlot key(*type.key);
        {
            // The inner block ends the key's scope before the value's begins. For the third pair
            // of a map at $.m, a bad key is reported at $.m[2][0] and a bad value at $.m[2][1].
            JsonPath::Scope keyScope(m_Path, size_t(0));
            ReadValue(pair[0], key.Get(), *type.key);
        }
        JsonPath::Scope valueScope(m_Path, size_t(1));
        ReadValue(pair[1], map.insert(at, key.Get()), *type.element);
    }
}

// Null is the one reference that can be read without knowing other objects, and it clears the
// target through the type's own store operation.
void JsonReader::ReadReference(const JsonValue& json, void* at, const ValueType& type) {
    if (!json.IsNull()) {
        Fail("an object reference can be read only in an object document");
    }
    type.storeObject(at, nullptr);
}

// Writing --------------------------------------------------------------------------------------

JsonWriter::~JsonWriter() = default;

// Raises InvalidOperationError where the reader raises ParseError, since here the value is at
// fault and not a document. There is no file name to put before the path.
void JsonWriter::Fail(std::string_view message) const {
    throw InvalidOperationError(Format("{}: {}", m_Path.ToString(), message));
}

// Returns the tree for one value, in the forms ReadValue accepts for the same kind.
JsonValue JsonWriter::WriteValue(const void* at, const ValueType& type) {
    void* mutableAt = const_cast<void*>(at); // The containers' operations take mutable values.
    switch (type.kind) {
    case ValueKind::Bool:
        return JsonValue(*static_cast<const bool*>(at));
    case ValueKind::Int8:
    case ValueKind::UInt8:
    case ValueKind::Int16:
    case ValueKind::UInt16:
    case ValueKind::Int32:
    case ValueKind::UInt32:
    case ValueKind::Int64:
    case ValueKind::UInt64:
        return LoadInteger(at, type.kind);
    case ValueKind::Float: {
        float value = *static_cast<const float*>(at);
        return std::isfinite(value) ? JsonValue(value) : NonFinite(value);
    }
    case ValueKind::Double: {
        double value = *static_cast<const double*>(at);
        return std::isfinite(value) ? JsonValue(value) : NonFinite(value);
    }
    case ValueKind::String:
        return JsonValue(*static_cast<const std::string*>(at));
    case ValueKind::Bytes:
        return JsonValue(Base64::Encode(static_cast<const Bytes*>(at)->data));
    case ValueKind::Enum: {
        const TypeInfo* info = type.Described();
        if (info == nullptr || !info->IsDescribed()) {
            Fail("the enumeration is not described to the registry");
        }
        int64_t value = info->ReadEnum(at);
        // A value without a member of its own, such as flags 1 and 2 combined to 3 when no member
        // equals 3, is written as a number, which ReadEnum takes back.
        if (const EnumMember* member = info->FindEnumValue(value)) {
            return JsonValue(member->name);
        }
        return JsonValue(value);
    }
    case ValueKind::Struct:
        return WriteStruct(at, type);
    case ValueKind::Object:
    case ValueKind::Handle:
    case ValueKind::Interface:
        return WriteReference(at, type);
    case ValueKind::List: {
        JsonValue array = JsonValue::Array();
        size_t count = type.list->count(at);
        for (size_t i = 0; i < count; ++i) {
            JsonPath::Scope scope(m_Path, i);
            array.Append(WriteValue(type.list->at(mutableAt, i), *type.element));
        }
        return array;
    }
    case ValueKind::Map:
        return WriteMap(at, type);
    case ValueKind::Optional:
        if (!type.optional->has(at)) {
            return JsonValue();
        }
        return WriteValue(type.optional->get(mutableAt), *type.element);
    case ValueKind::Tuple: {
        JsonValue array = JsonValue::Array();
        auto items = type.tuple->items();
        for (size_t i = 0; i < items.size(); ++i) {
            JsonPath::Scope scope(m_Path, i);
            array.Append(WriteValue(type.tuple->item(mutableAt, i), *items[i]));
        }
        return array;
    }
    case ValueKind::Type: {
        const TypeInfo* described = *static_cast<const TypeInfo* const*>(at);
        return described ? JsonValue(Json::TypeName(*described)) : JsonValue();
    }
    case ValueKind::Void:
    case ValueKind::Function:
    case ValueKind::Event:
    case ValueKind::Script:
        break;
    }
    Fail(Format("a value of type {} cannot be stored", type.DisplayName()));
}

JsonValue JsonWriter::WriteStruct(const void* at, const ValueType& type) {
    const TypeInfo* info = type.Described();
    if (info == nullptr || !info->IsDescribed()) {
        Fail(Format("{} is not described to the registry",
                    info ? info->CppName() : std::string("a type")));
    }
    JsonValue object = JsonValue::Object();
    WriteFields(object, at, *info);
    return object;
}

// Adds the fields to an object the caller supplies, so keys set beforehand can stand beside them.
// BeforeWrite runs first and gets a mutable pointer, so it can bring fields up to date before they
// are read.
void JsonWriter::WriteFields(JsonValue& object, const void* self, const TypeInfo& type) {
    void* mutableSelf = const_cast<void*>(self);
    type.BeforeWrite(mutableSelf);
    for (const MemberInfo* field : type.StoredFields()) {
        if (!field->IsReadable()) {
            continue;
        }
        JsonPath::Scope scope(m_Path, field->name);
        if (field->address) {
            object.Set(field->name,
                       WriteValue(field->address(*field, mutableSelf), *field->valueType));
        } else {
            // A property has no address to write from, so its value is fetched into a temporary
            // slot that lives until its tree has been built.
            ValueSlot slot(*field->valueType);
            field->Read(mutableSelf, slot.Get());
            object.Set(field->name, WriteValue(slot.Get(), *field->valueType));
        }
    }
}

// Chooses the form by key type, as ReadMap expects: {"a": 1} for string keys, [[1, "a"]] for
// others. Entries are fetched by position from 0 to count - 1, and an empty map still gives an
// empty object or array.
JsonValue JsonWriter::WriteMap(const void* at, const ValueType& type) {
    const MapOps& map = *type.map;
    void* mutableAt = const_cast<void*>(at);
    size_t count = map.count(at);
    if (type.key->kind == ValueKind::String) {
        JsonValue object = JsonValue::Object();
        for (size_t i = 0; i < count; ++i) {
            const auto& key = *static_cast<const std::string*>(map.keyAt(at, i));
            JsonPath::Scope scope(m_Path, key);
            object.Set(key, WriteValue(map.valueAt(mutableAt, i), *type.element));
        }
        return object;
    }
    JsonValue array = JsonValue::Array();
    for (size_t i = 0; i < count; ++i) {
        JsonPath::Scope scope(m_Path, i);
        JsonValue pair = JsonValue::Array();
        pair.Append(WriteValue(map.keyAt(at, i), *type.key));
        pair.Append(WriteValue(map.valueAt(mutableAt, i), *type.element));
        array.Append(std::move(pair));
    }
    return array;
}

// Only a null reference has a form here, JSON null. Failing on a set one keeps it from being lost
// without notice.
JsonValue JsonWriter::WriteReference(const void* at, const ValueType& type) {
    if (type.loadObject(at) != nullptr) {
        Fail("an object reference can be written only in an object document");
    }
    return JsonValue();
}

// Entry points ---------------------------------------------------------------------------------

namespace Json {

// Gives the short name only if looking it up leads back to this very type. When the lookup finds
// another type or none, the full name is used, so a reader does not resolve the text to the wrong
// type.
const std::string& TypeName(const TypeInfo& type) {
    return Registry::Instance().FindByName(type.Name()) == &type ? type.Name() : type.FullName();
}

// The registry is finished before the writer starts, because writing structs, enumerations and
// type names depends on their descriptions.
JsonValue ToTree(const void* value, const ValueType& type) {
    Registry::Instance().Finish();
    JsonWriter writer;
    return writer.WriteValue(value, type);
}

std::string Write(const void* value, const ValueType& type, bool indented) {
    return ToTree(value, type).Write(indented);
}

// Reads over the existing value: fields the document does not mention keep what the caller put
// there. The file name serves only for error messages.
void FromTree(const JsonValue& json, void* value, const ValueType& type,
              std::string_view fileName) {
    Registry::Instance().Finish();
    JsonReader reader(fileName);
    reader.ReadValue(json, value, type);
}

// The text is parsed in full before FromTree runs, so malformed JSON fails while the value is
// still untouched.
void Read(std::string_view text, void* value, const ValueType& type, std::string_view fileName) {
    FromTree(JsonValue::Parse(text, fileName), value, type, fileName);
}

} // namespace Json

} // namespace Vantor
