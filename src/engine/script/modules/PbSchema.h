#pragma once

// Message and enum types read from serialized descriptor sets (the output of
// `protoc --descriptor_set_out`), which are themselves protobuf messages, read here with our own
// wire reader.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/script/modules/PbWire.h"

namespace Vantor::Pb {

/// The field types, numbered as descriptors number them.
enum class FieldType : uint8_t {
    Double = 1,
    Float = 2,
    Int64 = 3,
    Uint64 = 4,
    Int32 = 5,
    Fixed64 = 6,
    Fixed32 = 7,
    Bool = 8,
    String = 9,
    Group = 10,
    Message = 11,
    Bytes = 12,
    Uint32 = 13,
    Enum = 14,
    Sfixed32 = 15,
    Sfixed64 = 16,
    Sint32 = 17,
    Sint64 = 18,
};

/// The name that descriptors and .proto files use: "int32", "message".
std::string_view FieldTypeName(FieldType type);
/// The wire type of one value of a field of this type.
WireType WireTypeOf(FieldType type);
/// Numbers and booleans: the types whose repeated fields may be packed.
bool IsPackable(FieldType type);

struct MessageType;
class SchemaBuilder;

struct EnumType {
    std::string fullName;                                ///< Without a leading dot: "game.Mood".
    std::vector<std::pair<std::string, int32_t>> values; ///< As declared; the first is the default.
    /// Proto2 enums are closed: numbers that they do not name are not kept.
    bool closed = false;

    /// The first name declared for a number, or null.
    const std::string* NameOf(int32_t number) const;
    std::optional<int32_t> NumberOf(std::string_view name) const;

private:
    friend class SchemaBuilder;
    std::unordered_map<std::string_view, int32_t> m_ByName;
    std::unordered_map<int32_t, size_t> m_ByNumber;
};

struct Field {
    std::string name;
    uint32_t number = 0;
    FieldType type = FieldType::Int32;
    bool repeated = false;
    bool packed = false;   ///< Written packed; reading takes both forms.
    bool required = false; ///< Proto2 `required`.
    /// Proto3 singular fields without `optional`: a default value is not written.
    bool implicitPresence = false;
    int oneof = -1;                       ///< Index into the message's oneofs, or -1.
    const MessageType* message = nullptr; ///< For message and group fields.
    const EnumType* enumType = nullptr;

    /// The default of a singular scalar field: in `integer` (its bits, for the unsigned 64-bit
    /// types, and the number for enums), `real`, or `bytes` (strings and bytes).
    int64_t integer = 0;
    double real = 0;
    std::string bytes;

    bool IsMap() const;
};

struct MessageType {
    std::string fullName;      ///< Without a leading dot: "game.Scene.Actor".
    std::vector<Field> fields; ///< In ascending field number.
    std::vector<std::string> oneofs;
    bool mapEntry = false; ///< The synthetic entry type of a map field: key 1, value 2.
    bool proto3 = false;

    const Field* FindField(uint32_t number) const;
    const Field* FindField(std::string_view name) const;

private:
    friend class SchemaBuilder;
    std::unordered_map<std::string_view, size_t> m_ByName;
    std::vector<int32_t> m_ByNumber; ///< Dense index when the numbers are small.
    std::unordered_map<uint32_t, size_t> m_ByLargeNumber;
};

/// The parts of a descriptor set that encoding and decoding need, as read.
struct FileProto;

/// A registry of message and enum types. Files loaded later replace those of the same name
/// loaded earlier; a type's fields may refer to types of any file loaded so far.
class Schema {
public:
    Schema();
    ~Schema();
    Schema(const Schema&) = delete;
    Schema& operator=(const Schema&) = delete;

    /// Adds the files of a serialized `FileDescriptorSet`. All or nothing: on a malformed set, a
    /// type defined twice or a reference to an unknown type it raises `ParseError` and keeps the
    /// types it had. Returns the number of message types that the set defines.
    size_t Load(std::string_view descriptorSet);
    void Clear();

    /// By full name, with or without the leading dot: "game.Scene" or ".game.Scene".
    const MessageType* FindMessage(std::string_view name) const;
    const EnumType* FindEnum(std::string_view name) const;
    /// Every message type, in the order of their full names.
    std::vector<const MessageType*> Messages() const;
    /// Keeps the types found so far alive while they are in use, even if the schema is cleared or
    /// reloaded meanwhile (by a finalizer that runs in the middle of a decode, say).
    std::shared_ptr<const void> Hold() const { return m_Types; }

private:
    friend class SchemaBuilder;
    struct Types;
    static std::unique_ptr<Types> Build(const std::vector<FileProto>& files);

    std::vector<FileProto> m_Files;
    std::shared_ptr<const Types> m_Types;
};

} // namespace Vantor::Pb
