#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/JsonValue.h"
#include "engine/reflect/ValueType.h"

namespace Vantor {

class MemberInfo;
class TypeInfo;

/// Where a reader or a writer is inside a document, for messages: "$.components[1].delay".
/// Keys are held as views: of the document's own keys or of member names, which outlive it.
class JsonPath {
public:
    struct Segment {
        std::string_view key;
        size_t index = 0;
        bool isKey = false;
    };

    /// Pushes a segment for the length of a scope.
    class Scope {
    public:
        Scope(JsonPath& path, std::string_view key) : m_Path(path) { path.PushKey(key); }
        Scope(JsonPath& path, size_t index) : m_Path(path) { path.PushIndex(index); }
        ~Scope() { m_Path.Pop(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        JsonPath& m_Path;
    };

    void PushKey(std::string_view key) { m_Segments.push_back({key, 0, true}); }
    void PushIndex(size_t index) { m_Segments.push_back({{}, index, false}); }
    void Pop() noexcept { m_Segments.pop_back(); }

    std::string ToString() const;
    std::span<const Segment> Segments() const noexcept { return m_Segments; }
    void Assign(std::span<const Segment> segments) {
        m_Segments.assign(segments.begin(), segments.end());
    }

private:
    std::vector<Segment> m_Segments;
};

/// Reads typed values out of a JSON tree through their value types. Stored fields are read by
/// name in declaration order and fields that the text leaves out keep their values. A failure is
/// a `ParseError` that names the file and the path: "door.json: $.delay: expected a number, got
/// a string".
///
/// Forms: numbers (an integer field takes an integral number; a float also "NaN", "Infinity" and
/// "-Infinity"), booleans, strings, enumerations by member name or integer, structs as objects
/// (or, when every stored field is a number, as an array in field order), lists as arrays, maps
/// with string keys as objects and others as arrays of [key, value] pairs, optionals with null
/// for absent, bytes as base64 text, tuples as arrays, described types by name.
///
/// The base reads plain records, in which unknown keys are ignored and an object reference can
/// only be null; object documents extend it.
class JsonReader {
public:
    explicit JsonReader(std::string_view fileName);
    virtual ~JsonReader();

    /// Reads `json` into `value`, which holds a constructed value of `type`.
    void ReadValue(const JsonValue& json, void* value, const ValueType& type);
    /// Reads the stored fields that `json` names into `self`: an `Object*` for a class, the
    /// value's address for a struct. Keys in `reserved` are the caller's.
    void ReadFields(const JsonValue& json, void* self, const TypeInfo& type,
                    std::span<const std::string_view> reserved = {});
    /// Reads one stored member, through its setter when it is a property.
    void ReadMember(const JsonValue& json, void* self, const MemberInfo& member);
    /// In strict mode, fails at the first key of `json` that is neither a stored field of `type`
    /// nor reserved.
    void CheckFieldNames(const JsonValue& json, const TypeInfo& type,
                         std::span<const std::string_view> reserved);

    /// Raises the `ParseError` for the current path.
    [[noreturn]] void Fail(std::string_view message) const;
    JsonPath& Path() noexcept { return m_Path; }
    const std::string& FileName() const noexcept { return m_FileName; }

    /// With strict fields, a key that names no stored field is an error.
    void SetStrictFields(bool strict) noexcept { m_Strict = strict; }

protected:
    /// Reads an object reference: a `Ref`, object pointer, `Handle` or `InterfaceRef`.
    virtual void ReadReference(const JsonValue& json, void* at, const ValueType& type);

private:
    void ReadNumber(const JsonValue& json, void* at, ValueKind kind);
    void ReadEnum(const JsonValue& json, void* at, const TypeInfo& type);
    void ReadStruct(const JsonValue& json, void* at, const ValueType& type);
    void ReadMap(const JsonValue& json, void* at, const ValueType& type);

    std::string m_FileName;
    JsonPath m_Path;
    bool m_Strict = false;
};

/// Builds JSON trees from typed values, in the forms that `JsonReader` reads: stored fields in
/// declaration order, structs as objects, enumeration members by name, floats with the digits
/// that read back the same, and NaN and infinities as the strings "NaN", "Infinity" and
/// "-Infinity". The base writes plain records, whose object references must be null; object
/// documents extend it. A value that cannot be written raises `InvalidOperationError` with its
/// path.
class JsonWriter {
public:
    virtual ~JsonWriter();

    JsonValue WriteValue(const void* value, const ValueType& type);
    /// Appends the stored fields of `self` (as for `JsonReader::ReadFields`) to `object`.
    void WriteFields(JsonValue& object, const void* self, const TypeInfo& type);

    [[noreturn]] void Fail(std::string_view message) const;
    JsonPath& Path() noexcept { return m_Path; }

protected:
    virtual JsonValue WriteReference(const void* at, const ValueType& type);

private:
    JsonValue WriteStruct(const void* at, const ValueType& type);
    JsonValue WriteMap(const void* at, const ValueType& type);

    JsonPath m_Path;
};

/// JSON for plain records and values, driven by their descriptions.
namespace Json {

std::string Write(const void* value, const ValueType& type, bool indented = false);
/// Fills `value`, which holds a constructed value of `type`, from the text.
void Read(std::string_view text, void* value, const ValueType& type,
          std::string_view fileName = {});

JsonValue ToTree(const void* value, const ValueType& type);
void FromTree(const JsonValue& json, void* value, const ValueType& type,
              std::string_view fileName = {});

template <class T>
std::string ToJson(const T& value, bool indented = false) {
    return Write(&value, ValueTypeOf<T>(), indented);
}

template <class T>
T FromJson(std::string_view text, std::string_view fileName = {}) {
    T value{};
    Read(text, &value, ValueTypeOf<T>(), fileName);
    return value;
}

/// Fills the fields that the text names and leaves the others as they are.
template <class T>
void FromJsonOverwrite(std::string_view text, T& value, std::string_view fileName = {}) {
    Read(text, &value, ValueTypeOf<T>(), fileName);
}

/// The name under which stored files give a type: its short name, or its full name when another
/// type has the short one.
const std::string& TypeName(const TypeInfo& type);

} // namespace Json

} // namespace Vantor
