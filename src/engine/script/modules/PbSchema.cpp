/*
 * Decodes a serialized descriptor set into plain proto structs, then turns those into linked
 * message and enum types that are looked up by full name. Schema::Load drives the whole path: it
 * reads the new files, merges them by name with the files already kept, and has Build make a fresh
 * set of types from the merged list. Build declares the types of all files before it links any
 * field, because a field may point at a type from another file. The new files and types replace
 * the old ones only after Build has returned, so a ParseError on the way leaves the schema as it
 * was.
 */
#include "engine/script/modules/PbSchema.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/core/Number.h"

namespace Vantor::Pb {

// --- Descriptors as read -------------------------------------------------------------------------

struct FieldProto {
    std::string name;
    // Numbers stay at the 64 bits they were read with, so that MakeField can range-check them
    // before it narrows them.
    int64_t number = 0;
    int64_t label = 1; // 1 optional, 2 required, 3 repeated
    int64_t type = 0;  // 0 when the descriptor leaves it to the type name
    std::string typeName;
    // Kept as text because its meaning depends on the field's type, which may be read later or
    // come from the type name; SetDefault parses it.
    std::optional<std::string> defaultValue;
    std::optional<int64_t> oneofIndex;
    // Empty when the option is absent, which is different from false: MakeField then lets the
    // file's syntax decide.
    std::optional<bool> packed;
    bool proto3Optional = false;
};

struct EnumProto {
    std::string name;
    std::vector<std::pair<std::string, int32_t>> values;
};

// SchemaBuilder keeps pointers to these while it works, so the tree must not be moved or changed
// between Declare and Link.
struct MessageProto {
    std::string name;
    std::vector<FieldProto> fields;
    std::vector<MessageProto> nested;
    std::vector<EnumProto> enums;
    std::vector<std::string> oneofs;
    bool mapEntry = false;
};

struct FileProto {
    std::string name;
    std::string package;
    // Empty counts as proto2.
    std::string syntax;
    std::vector<MessageProto> messages;
    std::vector<EnumProto> enums;
};

namespace {

/// Walks the fields of one descriptor message. Each handler reads the value of the field whose
/// tag was just read, or returns false to have it skipped; a value of the wrong wire type is an
/// error, since descriptors are written by tools that know their schema.
class DescriptorReader {
public:
    explicit DescriptorReader(std::string_view bytes) : m_Reader(bytes) {}

    // A handler that returns true must have consumed the value completely, since the next tag is
    // read from wherever it stopped. One that returns false must not have touched the value, or
    // SkipValue would start in the wrong place.
    template <class Handler>
    void Fields(Handler&& handler) {
        while (!m_Reader.AtEnd()) {
            m_Reader.ReadTag(m_Number, m_Type);
            if (!handler(m_Number)) {
                m_Reader.SkipValue(m_Number, m_Type);
            }
        }
    }

    std::string String() { return std::string(Bytes()); }
    std::string_view Bytes() {
        Expect(WireType::Bytes);
        return m_Reader.ReadBytes();
    }
    // Negative numbers arrive as the varint of their 64-bit two's complement, so the cast restores
    // them: a varint with all 64 bits set becomes -1.
    int64_t Integer() {
        Expect(WireType::Varint);
        return static_cast<int64_t>(m_Reader.ReadVarint());
    }
    bool Bool() { return Integer() != 0; }

private:
    void Expect(WireType type) {
        if (m_Type != type) {
            m_Reader.Fail(Format("field {} of a descriptor has the wrong wire type", m_Number));
        }
    }

    WireReader m_Reader;
    uint32_t m_Number = 0;
    WireType m_Type = WireType::Varint;
};

// Fields may come in any order, and when a number occurs twice the later value overwrites the
// earlier. Checks that need several fields together are therefore left to MakeField.
FieldProto ReadField(std::string_view bytes) {
    FieldProto field;
    DescriptorReader reader(bytes);
    reader.Fields([&](uint32_t number) {
        switch (number) {
        case 1:
            field.name = reader.String();
            return true;
        case 3:
            field.number = reader.Integer();
            return true;
        case 4:
            field.label = reader.Integer();
            return true;
        case 5:
            field.type = reader.Integer();
            return true;
        case 6:
            field.typeName = reader.String();
            return true;
        case 7:
            field.defaultValue = reader.String();
            return true;
        case 9:
            field.oneofIndex = reader.Integer();
            return true;
        case 17:
            field.proto3Optional = reader.Bool();
            return true;
        case 8: { // FieldOptions
            // The options are a message inside this one, so they get a reader of their own; the
            // inner handler must read from `options`, not from `reader`, which already stands
            // behind these bytes.
            DescriptorReader options(reader.Bytes());
            options.Fields([&](uint32_t option) {
                if (option == 2) {
                    field.packed = options.Bool();
                    return true;
                }
                return false;
            });
            return true;
        }
        default:
            return false;
        }
    });
    return field;
}

EnumProto ReadEnum(std::string_view bytes) {
    EnumProto enumProto;
    DescriptorReader reader(bytes);
    reader.Fields([&](uint32_t number) {
        if (number == 1) {
            enumProto.name = reader.String();
            return true;
        }
        if (number != 2) {
            return false;
        }
        std::pair<std::string, int32_t> value;
        DescriptorReader valueReader(reader.Bytes());
        valueReader.Fields([&](uint32_t field) {
            if (field == 1) {
                value.first = valueReader.String();
            } else if (field == 2) {
                value.second = static_cast<int32_t>(valueReader.Integer());
            } else {
                return false;
            }
            return true;
        });
        // Declaration order is kept because the first value serves as the enum's default. A value
        // without a number keeps 0 from the pair's initialization.
        enumProto.values.push_back(std::move(value));
        return true;
    });
    return enumProto;
}

MessageProto ReadMessage(std::string_view bytes, int depth) {
    // ReadFile starts at depth 1, so a type at depth kMaxDepth is still accepted and the next
    // level throws. This also bounds the recursion in DeclareMessage and in Load's count, which
    // walk the same tree without a limit of their own.
    if (depth > kMaxDepth) {
        throw ParseError("message types nested too deeply");
    }
    MessageProto message;
    DescriptorReader reader(bytes);
    reader.Fields([&](uint32_t number) {
        switch (number) {
        case 1:
            message.name = reader.String();
            return true;
        case 2:
            message.fields.push_back(ReadField(reader.Bytes()));
            return true;
        case 3:
            message.nested.push_back(ReadMessage(reader.Bytes(), depth + 1));
            return true;
        case 4:
            message.enums.push_back(ReadEnum(reader.Bytes()));
            return true;
        case 7: { // MessageOptions
            DescriptorReader options(reader.Bytes());
            options.Fields([&](uint32_t option) {
                if (option == 7) {
                    message.mapEntry = options.Bool();
                    return true;
                }
                return false;
            });
            return true;
        }
        case 8: { // OneofDescriptorProto
            std::string name;
            DescriptorReader oneof(reader.Bytes());
            oneof.Fields([&](uint32_t field) {
                if (field == 1) {
                    name = oneof.String();
                    return true;
                }
                return false;
            });
            // Added even when no name was read, because a field refers to its oneof by position
            // and a gap would shift the later ones.
            message.oneofs.push_back(std::move(name));
            return true;
        }
        default:
            return false;
        }
    });
    return message;
}

FileProto ReadFile(std::string_view bytes) {
    FileProto file;
    DescriptorReader reader(bytes);
    reader.Fields([&](uint32_t number) {
        switch (number) {
        case 1:
            file.name = reader.String();
            return true;
        case 2:
            file.package = reader.String();
            return true;
        case 4:
            file.messages.push_back(ReadMessage(reader.Bytes(), 1));
            return true;
        case 5:
            file.enums.push_back(ReadEnum(reader.Bytes()));
            return true;
        case 12:
            // The syntax may be read after the messages it governs, so nothing here depends on it;
            // Declare applies it once the whole file is known.
            file.syntax = reader.String();
            return true;
        default:
            return false;
        }
    });
    return file;
}

std::vector<FileProto> ReadDescriptorSet(std::string_view bytes) {
    std::vector<FileProto> files;
    DescriptorReader reader(bytes);
    reader.Fields([&](uint32_t number) {
        if (number != 1) {
            return false;
        }
        files.push_back(ReadFile(reader.Bytes()));
        return true;
    });
    return files;
}

/// A name that may stand in a type's full name: letters, digits and underscores, not empty.
bool IsIdentifier(std::string_view name) {
    // A dot is refused, which keeps the dots in a full name as separators between scopes, as
    // Resolve relies on when it cuts the last part off.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_';
    });
}

std::string Join(std::string_view scope, std::string_view name) {
    // With an empty scope the name stands alone, without a leading dot; the keys of the type maps
    // have the same form.
    return scope.empty() ? std::string(name) : std::string(scope) + "." + std::string(name);
}

/// Undoes the C escapes of a bytes field's default: \n, \\, \' \", octal \ooo and hex \xhh.
std::string Unescape(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (c != '\\' || i + 1 == text.size()) {
            out += c;
            continue;
        }
        char e = text[++i];
        // Gives -1 past the end of the text as well as for a character that is no digit in the
        // base, so the loops below need no bounds check of their own.
        auto digit = [&](size_t at, int base) {
            if (at >= text.size()) {
                return -1;
            }
            int value = HexDigitValue(text[at]);
            return value < base ? value : -1;
        };
        if (e >= '0' && e <= '7') {
            int value = 0;
            // Counts from 0 because `i` already stands on the first digit. For \101 the value is
            // 1*64 + 0*8 + 1 = 65, 'A', and `i` moves on by 2 to the last digit; the outer loop
            // then steps past it.
            size_t n = 0;
            for (; n < 3 && digit(i + n, 8) >= 0; ++n) {
                value = value * 8 + digit(i + n, 8);
            }
            out += static_cast<char>(value);
            i += n - 1;
        } else if (e == 'x' && digit(i + 1, 16) >= 0) {
            int value = 0;
            // Counts from 1 because `i` stands on the 'x'. For \x41 the value is 4*16 + 1 = 65,
            // `n` ends at 3, and `i` moves on by 2 to the last digit. At most two digits are
            // taken, and an 'x' without a digit after it goes to the branch below.
            size_t n = 1;
            for (; n < 3 && digit(i + n, 16) >= 0; ++n) {
                value = value * 16 + digit(i + n, 16);
            }
            out += static_cast<char>(value);
            i += n - 1;
        } else {
            // The two strings correspond position by position. A character not in the first one,
            // such as a quote or a backslash, stands for itself.
            static constexpr std::string_view kFrom = "abfnrtv", kTo = "\a\b\f\n\r\t\v";
            size_t at = kFrom.find(e);
            out += at == std::string_view::npos ? e : kTo[at];
        }
    }
    return out;
}

} // namespace

// --- Types ---------------------------------------------------------------------------------------

std::string_view FieldTypeName(FieldType type) {
    // Indexed by the enumerator's number, so the order must follow FieldType. The empty first
    // entry fills position 0, which no type uses; 5 gives "int32".
    static constexpr std::string_view kNames[] = {
        "",        "double",   "float",    "int64",  "uint64",  "int32", "fixed64",
        "fixed32", "bool",     "string",   "group",  "message", "bytes", "uint32",
        "enum",    "sfixed32", "sfixed64", "sint32", "sint64"};
    auto index = static_cast<size_t>(type);
    return index < std::size(kNames) ? kNames[index] : "";
}

WireType WireTypeOf(FieldType type) {
    switch (type) {
    case FieldType::Double:
    case FieldType::Fixed64:
    case FieldType::Sfixed64:
        return WireType::Fixed64;
    case FieldType::Float:
    case FieldType::Fixed32:
    case FieldType::Sfixed32:
        return WireType::Fixed32;
    case FieldType::String:
    case FieldType::Bytes:
    case FieldType::Message:
        return WireType::Bytes;
    case FieldType::Group:
        return WireType::StartGroup;
    default:
        // Covers the plain and zigzag integers, booleans and enums. A new fixed-width or
        // length-delimited type would need a case above.
        return WireType::Varint;
    }
}

bool IsPackable(FieldType type) {
    return type != FieldType::String && type != FieldType::Bytes && type != FieldType::Message &&
           type != FieldType::Group;
}

const std::string* EnumType::NameOf(int32_t number) const {
    // Maps to a position in `values`, so the returned pointer refers to the type's own string and
    // lives as long as the type does.
    auto found = m_ByNumber.find(number);
    return found == m_ByNumber.end() ? nullptr : &values[found->second].first;
}

std::optional<int32_t> EnumType::NumberOf(std::string_view name) const {
    auto found = m_ByName.find(name);
    if (found == m_ByName.end()) {
        return std::nullopt;
    }
    return found->second;
}

bool Field::IsMap() const {
    // The entry type alone is not enough: a singular field of an entry type holds one entry and is
    // no map.
    return repeated && message && message->mapEntry;
}

const Field* MessageType::FindField(uint32_t number) const {
    // The dense table either covers the largest field number or is empty, so one lookup decides. A
    // -1 marks a number inside the range that no field uses.
    if (number < m_ByNumber.size()) {
        int32_t index = m_ByNumber[number];
        return index < 0 ? nullptr : &fields[static_cast<size_t>(index)];
    }
    auto found = m_ByLargeNumber.find(number);
    return found == m_ByLargeNumber.end() ? nullptr : &fields[found->second];
}

const Field* MessageType::FindField(std::string_view name) const {
    auto found = m_ByName.find(name);
    return found == m_ByName.end() ? nullptr : &fields[found->second];
}

// --- Building ------------------------------------------------------------------------------------

struct Schema::Types {
    // Types are held by pointer so that their addresses, which fields and callers keep, stay the
    // same when ownership moves into the map. std::less<> lets a string_view be looked up without
    // building a string.
    std::map<std::string, std::unique_ptr<MessageType>, std::less<>> messages;
    std::map<std::string, std::unique_ptr<EnumType>, std::less<>> enums;
};

/// Turns what was read into linked types, in two passes: every type is named first, so that
/// fields may refer to types declared after them or in other files.
class SchemaBuilder {
public:
    explicit SchemaBuilder(Schema::Types& types) : m_Types(types) {}

    // To be called for all files before Link. The file must outlive the builder's work, since
    // pointers into its messages are kept for the second pass.
    void Declare(const FileProto& file) {
        if (!file.package.empty()) {
            CheckPackage(file.package, file.name);
        }
        bool proto3 = file.syntax == "proto3";
        if (!proto3 && !file.syntax.empty() && file.syntax != "proto2") {
            throw ParseError(Format("file '{}' has syntax '{}', which is not supported", file.name,
                                    file.syntax));
        }
        for (const EnumProto& enumProto : file.enums) {
            DeclareEnum(enumProto, file.package, proto3);
        }
        for (const MessageProto& message : file.messages) {
            DeclareMessage(message, file.package, proto3);
        }
    }

    void Link() {
        // The order of linking does not matter: a field takes only the address of another message,
        // and enum values are complete since declaration. Types may thus refer to themselves or to
        // each other.
        for (auto& [name, pending] : m_Pending) {
            LinkMessage(*pending.type, *pending.proto);
        }
    }

private:
    struct Pending {
        MessageType* type;
        const MessageProto* proto;
    };

    void CheckPackage(std::string_view package, std::string_view file) {
        size_t start = 0;
        while (true) {
            size_t dot = package.find('.', start);
            // In the last part `dot` is npos, and the huge length that results is cut by substr to
            // the end of the name. For "game..x" the second part is empty and is refused.
            if (!IsIdentifier(package.substr(start, dot - start))) {
                throw ParseError(Format("file '{}' has a bad package name '{}'", file, package));
            }
            if (dot == std::string_view::npos) {
                return;
            }
            start = dot + 1;
        }
    }

    void CheckNew(const std::string& fullName, std::string_view name) {
        if (!IsIdentifier(name)) {
            throw ParseError(Format("bad type name '{}'", fullName));
        }
        // Messages and enums share one space of names. Resolve looks among the messages first, so
        // an enum with the same full name could never be reached.
        if (m_Types.messages.count(fullName) || m_Types.enums.count(fullName)) {
            throw ParseError(Format("type '{}' is defined twice", fullName));
        }
    }

    void DeclareEnum(const EnumProto& proto, std::string_view scope, bool proto3) {
        std::string fullName = Join(scope, proto.name);
        CheckNew(fullName, proto.name);
        if (proto.values.empty()) {
            throw ParseError(Format("enum '{}' has no values", fullName));
        }
        auto type = std::make_unique<EnumType>();
        type->fullName = fullName;
        type->values = proto.values;
        type->closed = !proto3;
        // The name index holds views of the strings in `type->values`, so it is filled from the
        // type's own copy, and `values` must not change afterwards. Moving the unique_ptr is
        // harmless because the EnumType itself stays put.
        for (size_t i = 0; i < type->values.size(); ++i) {
            const auto& [name, number] = type->values[i];
            if (!type->m_ByName.emplace(name, number).second) {
                throw ParseError(Format("enum '{}' names '{}' twice", fullName, name));
            }
            // emplace keeps the first entry, so with A = 1 and B = 1 the number 1 gives back A,
            // while both names still lead to 1.
            type->m_ByNumber.emplace(number, i);
        }
        m_Types.enums.emplace(fullName, std::move(type));
    }

    void DeclareMessage(const MessageProto& proto, std::string_view scope, bool proto3) {
        std::string fullName = Join(scope, proto.name);
        CheckNew(fullName, proto.name);
        auto type = std::make_unique<MessageType>();
        type->fullName = fullName;
        type->mapEntry = proto.mapEntry;
        type->proto3 = proto3;
        type->oneofs = proto.oneofs;
        // Takes the raw pointer while `type` still owns the object; the next line moves it away,
        // leaving `type` null.
        m_Pending.emplace(fullName, Pending{type.get(), &proto});
        m_Types.messages.emplace(fullName, std::move(type));
        // Nested types take the message's full name as their scope: Actor inside game.Scene
        // becomes game.Scene.Actor.
        for (const EnumProto& nested : proto.enums) {
            DeclareEnum(nested, fullName, proto3);
        }
        for (const MessageProto& nested : proto.nested) {
            DeclareMessage(nested, fullName, proto3);
        }
    }

    /// Resolves a type name as .proto scoping does: a leading dot makes it absolute; otherwise it
    /// is looked for in the message's scope, then in each enclosing one.
    void Resolve(const std::string& scope, const FieldProto& proto, Field& field,
                 const std::string& where) {
        std::string_view name = proto.typeName;
        std::vector<std::string> candidates;
        if (!name.empty() && name.front() == '.') {
            candidates.emplace_back(name.substr(1));
        } else {
            // Works from the innermost scope outwards. For "Mood" in the scope "game.Scene" the
            // candidates are "game.Scene.Mood", "game.Mood" and "Mood"; the empty scope comes last
            // and ends the loop.
            for (std::string_view at = scope;;) {
                candidates.push_back(Join(at, name));
                if (at.empty()) {
                    break;
                }
                size_t dot = at.rfind('.');
                at = dot == std::string_view::npos ? std::string_view() : at.substr(0, dot);
            }
        }
        // The first hit wins, so an inner type hides an outer one of the same name. On return
        // exactly one of `message` and `enumType` is set.
        for (const std::string& candidate : candidates) {
            if (auto message = m_Types.messages.find(candidate);
                message != m_Types.messages.end()) {
                field.message = message->second.get();
                return;
            }
            if (auto found = m_Types.enums.find(candidate); found != m_Types.enums.end()) {
                field.enumType = found->second.get();
                return;
            }
        }
        throw ParseError(Format("field '{}' refers to an unknown type '{}'", where, name));
    }

    void LinkMessage(MessageType& type, const MessageProto& proto) {
        type.fields.reserve(proto.fields.size());
        for (const FieldProto& fieldProto : proto.fields) {
            type.fields.push_back(MakeField(type, fieldProto));
        }
        // Sorting must come before the indexes are filled, since they store positions and views of
        // the field names. It also puts equal numbers side by side for the check below and the
        // largest one at the back.
        std::sort(type.fields.begin(), type.fields.end(),
                  [](const Field& a, const Field& b) { return a.number < b.number; });
        uint32_t largest = type.fields.empty() ? 0 : type.fields.back().number;
        // Allows the table about four entries per field plus a fixed allowance. Three fields give
        // a limit of 4*3 + 64 = 76: a largest number of 75 gets a table of 76 entries, while 76
        // sends all fields to the hash map.
        if (largest < 4 * type.fields.size() + 64) {
            type.m_ByNumber.assign(largest + 1, -1);
        }
        for (size_t i = 0; i < type.fields.size(); ++i) {
            const Field& field = type.fields[i];
            if (i > 0 && type.fields[i - 1].number == field.number) {
                throw ParseError(
                    Format("message '{}' uses field number {} twice", type.fullName, field.number));
            }
            if (!type.m_ByName.emplace(field.name, i).second) {
                throw ParseError(
                    Format("message '{}' has two fields named '{}'", type.fullName, field.name));
            }
            if (field.number < type.m_ByNumber.size()) {
                type.m_ByNumber[field.number] = static_cast<int32_t>(i);
            } else {
                type.m_ByLargeNumber.emplace(field.number, i);
            }
        }
        // The size is tested first because the other conditions index both fields. After sorting,
        // key and value can be checked by position.
        if (type.mapEntry && (type.fields.size() != 2 || type.fields[0].number != 1 ||
                              type.fields[1].number != 2 || type.fields[0].repeated ||
                              type.fields[1].repeated || !IsMapKey(type.fields[0].type))) {
            throw ParseError(
                Format("map entry '{}' needs a scalar key 1 and a value 2", type.fullName));
        }
    }

    static bool IsMapKey(FieldType type) {
        if (type == FieldType::String) {
            return true;
        }
        // Leaves the integer types and booleans, besides strings; floating-point numbers and enums
        // are packable but cannot be keys.
        return IsPackable(type) && type != FieldType::Double && type != FieldType::Float &&
               type != FieldType::Enum;
    }

    Field MakeField(const MessageType& type, const FieldProto& proto) {
        std::string where = type.fullName + "." + proto.name;
        Field field;
        field.name = proto.name;
        if (!IsIdentifier(proto.name)) {
            throw ParseError(
                Format("message '{}' has a field with a bad name '{}'", type.fullName, proto.name));
        }
        // Checked before the narrowing cast, which could otherwise turn a number that is too large
        // into a valid one. A field without a number still has 0 and is refused too.
        if (proto.number < 1 || proto.number > kMaxFieldNumber) {
            throw ParseError(Format("field '{}' has a bad number {}", where, proto.number));
        }
        field.number = static_cast<uint32_t>(proto.number);
        if (proto.label < 1 || proto.label > 3) {
            throw ParseError(Format("field '{}' has a bad label {}", where, proto.label));
        }
        field.repeated = proto.label == 3;
        field.required = proto.label == 2;
        // These are the types that need a name resolved: unspecified (0), group (10), message (11)
        // and enum (14). The remaining ones are scalars, and their type name is ignored.
        if (proto.type == 0 || proto.type == 11 || proto.type == 10 || proto.type == 14) {
            Resolve(type.fullName, proto, field, where);
            bool message = field.message != nullptr;
            if (proto.type == 0) {
                field.type = message ? FieldType::Message : FieldType::Enum;
            } else {
                field.type = static_cast<FieldType>(proto.type);
                // The kind found must agree with the kind declared. Type 11 that resolves to an
                // enum gives false against true, and type 14 that resolves to a message gives true
                // against false; both throw.
                if (message != (field.type != FieldType::Enum)) {
                    throw ParseError(Format("field '{}' has a type that is not a {}", where,
                                            message ? "enum" : "message"));
                }
            }
        } else if (proto.type < 1 || proto.type > 18) {
            throw ParseError(Format("field '{}' has a bad type {}", where, proto.type));
        } else {
            field.type = static_cast<FieldType>(proto.type);
        }
        if (proto.oneofIndex) {
            if (*proto.oneofIndex < 0 ||
                static_cast<uint64_t>(*proto.oneofIndex) >= type.oneofs.size() || field.repeated) {
                throw ParseError(Format("field '{}' has a bad oneof", where));
            }
            field.oneof = static_cast<int>(*proto.oneofIndex);
        }
        // An explicit option wins over the syntax; without one, proto3 packs and proto2 does not.
        // The option has no effect on singular fields or on types that cannot be packed.
        field.packed =
            field.repeated && IsPackable(field.type) && proto.packed.value_or(type.proto3);
        // Relies on `repeated`, `type` and `oneof` having been set above. Members of a oneof,
        // `optional` fields and messages track whether they are present, so a default value in
        // them still carries information.
        field.implicitPresence = type.proto3 && !field.repeated && field.oneof < 0 &&
                                 !proto.proto3Optional && field.type != FieldType::Message &&
                                 field.type != FieldType::Group;
        // A default given for a repeated field is ignored rather than refused.
        if (!field.repeated) {
            SetDefault(field, proto.defaultValue, where);
        }
        return field;
    }

    static void SetDefault(Field& field, const std::optional<std::string>& text,
                           const std::string& where) {
        if (field.type == FieldType::Enum) {
            // An enum's default is its first declared value, which need not be 0. front() is valid
            // because DeclareEnum refuses enums without values.
            field.integer = field.enumType->values.front().second;
            if (text) {
                auto number = field.enumType->NumberOf(*text);
                if (!number) {
                    throw ParseError(
                        Format("field '{}' defaults to an unknown value '{}'", where, *text));
                }
                field.integer = *number;
            }
            return;
        }
        if (!text) {
            return;
        }
        auto bad = [&]() {
            return ParseError(Format("field '{}' has a bad default '{}'", where, *text));
        };
        switch (field.type) {
        case FieldType::Double:
        case FieldType::Float:
            if (*text == "inf") {
                field.real = std::numeric_limits<double>::infinity();
            } else if (*text == "-inf") {
                field.real = -std::numeric_limits<double>::infinity();
            } else if (*text == "nan") {
                field.real = std::numeric_limits<double>::quiet_NaN();
            } else if (auto value = TryParseDouble(*text)) {
                // Rounds a float's default to single precision, so that it equals the same number
                // after a trip over the wire: 0.1 becomes about 0.100000001.
                field.real = field.type == FieldType::Float ? static_cast<float>(*value) : *value;
            } else {
                throw bad();
            }
            return;
        case FieldType::Bool:
            if (*text != "true" && *text != "false") {
                throw bad();
            }
            field.integer = *text == "true";
            return;
        case FieldType::String:
            // Text is taken literally here; only the defaults of bytes fields are escaped.
            field.bytes = *text;
            return;
        case FieldType::Bytes:
            field.bytes = Unescape(*text);
            return;
        case FieldType::Message:
        case FieldType::Group:
            throw bad();
        case FieldType::Uint64:
        case FieldType::Fixed64: {
            // Parsed as unsigned because the upper half of the range does not fit an int64_t.
            // 18446744073709551615 is stored as its bits, -1, and readers must cast it back.
            // Comparing `end` refuses trailing characters, as in "12x".
            uint64_t value = 0;
            auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
            if (error != std::errc() || end != text->data() + text->size()) {
                throw bad();
            }
            field.integer = static_cast<int64_t>(value);
            return;
        }
        default: {
            auto value = TryParseInt64(*text);
            bool is32 = field.type == FieldType::Int32 || field.type == FieldType::Sint32 ||
                        field.type == FieldType::Sfixed32;
            bool unsigned32 = field.type == FieldType::Uint32 || field.type == FieldType::Fixed32;
            // 64-bit types need only a successful parse, while narrower ones are checked against
            // their own range. "-1" passes for int32 but not for uint32, and 4294967295 fits
            // uint32 and is stored as a positive number.
            if (!value || (is32 && (*value < INT32_MIN || *value > INT32_MAX)) ||
                (unsigned32 && (*value < 0 || *value > UINT32_MAX))) {
                throw bad();
            }
            field.integer = *value;
            return;
        }
        }
    }

    Schema::Types& m_Types;
    // Points into both the types and the files passed to Declare, so it is valid only while both
    // exist.
    std::map<std::string, Pending> m_Pending;
};

// Defined here rather than in the header because the members' constructor and destructor need
// FileProto to be a complete type.
Schema::Schema() = default;
Schema::~Schema() = default;

std::unique_ptr<Schema::Types> Schema::Build(const std::vector<FileProto>& files) {
    // Owned locally until the end, so an exception from Declare or Link discards the half-built
    // types.
    auto types = std::make_unique<Types>();
    SchemaBuilder builder(*types);
    for (const FileProto& file : files) {
        builder.Declare(file);
    }
    builder.Link();
    return types;
}

size_t Schema::Load(std::string_view descriptorSet) {
    std::vector<FileProto> added = ReadDescriptorSet(descriptorSet);
    // Works on a copy, so that `m_Files` still matches `m_Types` if Build throws.
    std::vector<FileProto> files = m_Files;
    size_t count = 0;
    for (FileProto& file : added) {
        // A std::function because a lambda cannot call itself by name. Nested messages count too,
        // including the entry types of maps.
        std::function<void(const std::vector<MessageProto>&)> countTypes =
            [&](const std::vector<MessageProto>& messages) {
                for (const MessageProto& message : messages) {
                    ++count;
                    countTypes(message.nested);
                }
            };
        // Must run before the file is moved into the list below, which would leave its messages
        // empty.
        countTypes(file.messages);
        // A file of the same name is replaced in its place, and its old types disappear with it.
        // If another file still refers to one of them, Build throws and the load has no effect.
        auto same = std::find_if(files.begin(), files.end(),
                                 [&](const FileProto& old) { return old.name == file.name; });
        if (same != files.end()) {
            *same = std::move(file);
        } else {
            files.push_back(std::move(file));
        }
    }
    // Builds the types of all files again, not just those of the added ones, since any field may
    // point into a replaced file. The result keeps copies of what it needs and no pointers into
    // `files`.
    std::unique_ptr<Types> types = Build(files);
    m_Files = std::move(files);
    // Every type object is new after this, even for files that did not change. Pointers from
    // earlier lookups stay valid only while a Hold taken before the load still exists.
    m_Types = std::move(types);
    return count;
}

void Schema::Clear() {
    m_Files.clear();
    // Gives up only the schema's own share; types kept through Hold live on until that is
    // released.
    m_Types.reset();
}

const MessageType* Schema::FindMessage(std::string_view name) const {
    // There are no types before the first successful load or after Clear, and each name is then
    // unknown.
    if (!m_Types) {
        return nullptr;
    }
    if (!name.empty() && name.front() == '.') {
        // The keys have no leading dot, so the absolute form used in descriptors is reduced to
        // them.
        name.remove_prefix(1);
    }
    auto found = m_Types->messages.find(name);
    return found == m_Types->messages.end() ? nullptr : found->second.get();
}

const EnumType* Schema::FindEnum(std::string_view name) const {
    if (!m_Types) {
        return nullptr;
    }
    if (!name.empty() && name.front() == '.') {
        name.remove_prefix(1);
    }
    // Searches enums only; the full name of a message gives null here.
    auto found = m_Types->enums.find(name);
    return found == m_Types->enums.end() ? nullptr : found->second.get();
}

std::vector<const MessageType*> Schema::Messages() const {
    std::vector<const MessageType*> messages;
    if (m_Types) {
        // The map is sorted by full name, which gives the promised order. Nested types and map
        // entry types are included, and before the first load the result is empty.
        for (const auto& [name, type] : m_Types->messages) {
            messages.push_back(type.get());
        }
    }
    return messages;
}

} // namespace Vantor::Pb
