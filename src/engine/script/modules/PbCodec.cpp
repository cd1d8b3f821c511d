/*
 * Converts Lua tables to protobuf wire bytes and back, guided by message descriptions from a
 * schema that is kept in the Lua registry. Encoding walks a table recursively, parks its values on
 * the Lua stack, sorts them by field number and appends them to one output string, while a path of
 * steps is kept for error messages. Decoding runs the other way: a reader yields tags, and each
 * known field is stored in a table whose metatable supplies defaults for absent fields. Those
 * metatables are cached per message type across calls until ForgetMetatables drops them. Bad input
 * leaves both directions as a C++ exception, with the Lua stack not restored.
 */
#include "engine/script/modules/PbCodec.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <numeric>

#include "engine/script/modules/ModuleSupport.h"

namespace Vantor::Pb {

using LuaModules::PushBytes;
using LuaModules::ToExactInteger;

namespace {

constexpr const char* kSchemaKey = "Vantor.pb.schema";
constexpr const char* kSchemaClass = "Vantor.pb.Schema";
// Registry slot of a table that maps the address of a MessageType to the metatable shared by its
// decoded tables. Decoder creates it on demand and ForgetMetatables removes it.
constexpr const char* kMetatablesKey = "Vantor.pb.metatables";

// The 64-bit types belong to neither this group nor the unsigned one, so Integer puts no range
// limit on them.
bool IsSigned32(FieldType type) {
    return type == FieldType::Int32 || type == FieldType::Sint32 || type == FieldType::Sfixed32;
}
bool IsUnsigned32(FieldType type) {
    return type == FieldType::Uint32 || type == FieldType::Fixed32;
}

// --- Encoding ------------------------------------------------------------------------------------

class Encoder {
public:
    explicit Encoder(lua_State* L) : L(L) {}

    std::string Run(int index, const MessageType& type) {
        Message(index, type, 0);
        return std::move(m_Out);
    }

private:
    /// Where a bad value was, for messages: "scene.actors[2].name".
    struct Step {
        // Null for a list element or map entry, whose step adds only its key to the path and so
        // gets no dot before it.
        const Field* field;
        std::string key; ///< "[2]" for list elements and map values, else empty.
    };

    // Joins the steps of the current path in front of the problem. With an empty path, as for a
    // fault in the outermost table itself, the problem stands alone.
    [[noreturn]] void Fail(std::string_view problem) const {
        std::string where;
        for (const Step& step : m_Path) {
            if (!where.empty() && step.field) {
                where += '.';
            }
            where += step.field ? step.field->name : "";
            where += step.key;
        }
        throw ArgumentError(where.empty() ? std::string(problem)
                                          : Format("field '{}': {}", where, problem));
    }

    [[noreturn]] void Mismatch(int index, std::string_view expected) const {
        Fail(Format("{} expected, got {}", expected, luaL_typename(L, index)));
    }

    // Writes the fields of one table without a tag or length; Nested adds those. The walk with
    // lua_next sees only entries really in the table, so defaults that a decoded table gets from
    // its metatable are not written back as if they had been set.
    void Message(int index, const MessageType& type, int depth) {
        // A table that contains itself would otherwise recurse without end, so the depth limit is
        // also the check for cycles.
        if (depth >= kMaxDepth) {
            Fail("messages nested too deeply (does a table contain itself?)");
        }
        if (!lua_istable(L, index)) {
            Mismatch(index, Format("table for message '{}'", type.fullName));
        }
        // List passes -1 here, and a relative index would point elsewhere as soon as the loop
        // pushes its first key.
        index = lua_absindex(L, index);
        int base = lua_gettop(L);
        // The values go on the stack in the table's order, to be written in field order.
        std::vector<const Field*> fields;
        lua_pushnil(L);
        while (lua_next(L, index) != 0) {
            if (lua_type(L, -2) != LUA_TSTRING) {
                Fail(Format("message '{}' has a key of type {}; field names are strings",
                            type.fullName, luaL_typename(L, -2)));
            }
            size_t size = 0;
            const char* name = lua_tolstring(L, -2, &size);
            const Field* field = type.FindField(std::string_view(name, size));
            if (field == nullptr) {
                Fail(Format("message '{}' has no field '{}'", type.fullName,
                            std::string_view(name, size)));
            }
            fields.push_back(field);
            luaL_checkstack(L, 3, "message too large");
            // Moves the value below its key. The key is then on top, where the next lua_next
            // expects it, and the value stays behind for good: the value of fields[i] ends up at
            // stack slot base + 1 + i.
            lua_insert(L, -2);
        }
        // Positions are sorted instead of the fields themselves, because a position is also what
        // finds the value on the stack. If the table yields fields 3, 1, 2, order becomes 1, 2, 0
        // and the slots read are base + 2, base + 3 and base + 1. Lua's own table order is
        // unspecified, so without this equal tables could encode differently.
        std::vector<size_t> order(fields.size());
        std::iota(order.begin(), order.end(), size_t(0));
        std::sort(order.begin(), order.end(),
                  [&](size_t a, size_t b) { return fields[a]->number < fields[b]->number; });
        CheckPresence(type, fields);
        for (size_t i : order) {
            m_Path.push_back({fields[i], {}});
            FieldValue(*fields[i], base + 1 + static_cast<int>(i), depth);
            m_Path.pop_back();
        }
        lua_settop(L, base);
    }

    // Rejects a table that sets two members of one oneof or lacks a required field. It runs before
    // any field of this message is written.
    void CheckPresence(const MessageType& type, const std::vector<const Field*>& present) {
        // One slot per oneof, holding the member already met; a field with a negative oneof index
        // belongs to none.
        std::vector<const Field*> oneofs(type.oneofs.size(), nullptr);
        for (const Field* field : present) {
            if (field->oneof < 0) {
                continue;
            }
            const Field*& seen = oneofs[static_cast<size_t>(field->oneof)];
            if (seen) {
                // The two names are reported in field number order, so the message does not depend
                // on the order in which Lua walked the table.
                const Field* first = seen->number < field->number ? seen : field;
                const Field* second = first == seen ? field : seen;
                Fail(Format("message '{}' sets both '{}' and '{}' of oneof '{}'", type.fullName,
                            first->name, second->name,
                            type.oneofs[static_cast<size_t>(field->oneof)]));
            }
            seen = field;
        }
        for (const Field& field : type.fields) {
            if (field.required &&
                std::find(present.begin(), present.end(), &field) == present.end()) {
                Fail(Format("message '{}' lacks its required field '{}'", type.fullName,
                            field.name));
            }
        }
    }

    // Picks the form of a field. Maps are tested first, since their entries have a message type
    // and would otherwise match a later branch. A singular scalar is left out only if it has
    // implicit presence and equals its default; with explicit presence a zero is still written.
    void FieldValue(const Field& field, int index, int depth) {
        if (field.IsMap()) {
            Map(field, index, depth);
        } else if (field.repeated) {
            List(field, index, depth);
        } else if (field.type == FieldType::Message || field.type == FieldType::Group) {
            Nested(field, index, depth);
        } else if (!field.implicitPresence || !IsDefault(field, index)) {
            WriteTag(m_Out, field.number, WireTypeOf(field.type));
            Scalar(field, index);
        }
    }

    // Writes a message or group together with its tag. A group is closed by an end tag of the same
    // number, while a message needs its byte length in front, which is known only after the body
    // is written.
    void Nested(const Field& field, int index, int depth) {
        if (field.type == FieldType::Group) {
            WriteTag(m_Out, field.number, WireType::StartGroup);
            Message(index, *field.message, depth + 1);
            WriteTag(m_Out, field.number, WireType::EndGroup);
            return;
        }
        WriteTag(m_Out, field.number, WireType::Bytes);
        // The body starts here. PrefixLength puts the length in at this point afterwards, so
        // nested messages can all share one output string.
        size_t start = m_Out.size();
        Message(index, *field.message, depth + 1);
        PrefixLength(m_Out, start);
    }

    // Writes the elements 1 to the raw length. Zeros inside a list are written too, because
    // leaving one out would shift the elements after it.
    void List(const Field& field, int index, int depth) {
        if (!lua_istable(L, index)) {
            Mismatch(index, "table (a list)");
        }
        auto count = static_cast<lua_Integer>(lua_rawlen(L, index));
        size_t start = 0;
        // A packed list is one tag and one length around bare values, whereas an unpacked one
        // repeats the tag for each element. An empty list writes nothing in either form, not even
        // a tag with length 0.
        if (field.packed && count > 0) {
            WriteTag(m_Out, field.number, WireType::Bytes);
            start = m_Out.size();
        }
        luaL_checkstack(L, 2, "list too deep");
        for (lua_Integer i = 1; i <= count; ++i) {
            m_Path.push_back({nullptr, Format("[{}]", i)});
            lua_rawgeti(L, index, i);
            // The raw length of a table with holes may reach past a hole, so a nil can turn up
            // here. Skipping it would silently renumber the rest.
            if (lua_isnil(L, -1)) {
                Fail("nil in a list");
            }
            if (field.type == FieldType::Message || field.type == FieldType::Group) {
                Nested(field, -1, depth);
            } else {
                if (!field.packed) {
                    WriteTag(m_Out, field.number, WireTypeOf(field.type));
                }
                Scalar(field, lua_gettop(L));
            }
            lua_pop(L, 1);
            m_Path.pop_back();
        }
        if (field.packed && count > 0) {
            PrefixLength(m_Out, start);
        }
    }

    /// Entries go out in the order of their keys, so that equal maps encode the same.
    void Map(const Field& field, int index, int depth) {
        if (!lua_istable(L, index)) {
            Mismatch(index, "table (a map)");
        }
        // A map travels as repeated entry messages, with the key as field 1 and the value as field
        // 2.
        const Field& key = field.message->fields[0];
        const Field& value = field.message->fields[1];
        int base = lua_gettop(L);
        lua_pushnil(L);
        while (lua_next(L, index) != 0) {
            luaL_checkstack(L, 4, "map too large");
            // lua_next consumes the copied key and leaves the original, so pair i occupies slots
            // base + 1 + 2 * i for the key and the one after it for the value.
            lua_pushvalue(L, -2); // The pair stays on the stack, and its key's copy goes on.
        }
        int count = (lua_gettop(L) - base) / 2;
        // All keys are checked before sorting, because KeyLess reads them as the declared type
        // without testing. The path says only "[key]" here, as a key of the wrong type may have no
        // text form.
        for (int i = 0; i < count; ++i) {
            m_Path.push_back({nullptr, "[key]"});
            CheckMapKey(key, base + 1 + 2 * i);
            m_Path.pop_back();
        }
        std::vector<int> order(static_cast<size_t>(count));
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(),
                  [&](int a, int b) { return KeyLess(key, base + 1 + 2 * a, base + 1 + 2 * b); });
        for (int i : order) {
            int keyIndex = base + 1 + 2 * i;
            m_Path.push_back({nullptr, Format("[{}]", KeyText(keyIndex))});
            WriteTag(m_Out, field.number, WireType::Bytes);
            size_t start = m_Out.size();
            // Key and value are both written even when they are zero or empty; IsDefault is not
            // consulted inside an entry.
            WriteTag(m_Out, 1, WireTypeOf(key.type));
            Scalar(key, keyIndex);
            if (value.type == FieldType::Message) {
                Nested(value, keyIndex + 1, depth);
            } else {
                WriteTag(m_Out, 2, WireTypeOf(value.type));
                Scalar(value, keyIndex + 1);
            }
            PrefixLength(m_Out, start);
            m_Path.pop_back();
        }
        lua_settop(L, base);
    }

    // Accepts a key of exactly the declared kind, without turning numbers into strings or back.
    // For integer keys the call to Integer is made for its type and range checks, and its result
    // is dropped.
    void CheckMapKey(const Field& key, int index) {
        if (key.type == FieldType::String) {
            if (lua_type(L, index) != LUA_TSTRING) {
                Mismatch(index, "string key");
            }
        } else if (key.type == FieldType::Bool) {
            if (!lua_isboolean(L, index)) {
                Mismatch(index, "boolean key");
            }
        } else {
            Integer(key, index);
        }
    }

    // Text of a key for error paths. Strings are quoted, so the key "1" and the number 1 can be
    // told apart. Relies on CheckMapKey having passed, so the key is a boolean, number or string.
    std::string KeyText(int index) {
        if (lua_isboolean(L, index)) {
            return lua_toboolean(L, index) ? "true" : "false";
        }
        lua_pushvalue(L, index); // lua_tolstring would turn a number key into a string in place.
        size_t size = 0;
        const char* text = lua_tolstring(L, -1, &size);
        std::string key = lua_type(L, index) == LUA_TSTRING
                              ? Format("\"{}\"", std::string_view(text, size))
                              : std::string(text, size);
        lua_pop(L, 1);
        return key;
    }

    // Strict ordering for the sort in Map: strings by their bytes, false before true, numbers by
    // value.
    bool KeyLess(const Field& key, int a, int b) {
        switch (key.type) {
        case FieldType::String: {
            size_t sizeA = 0, sizeB = 0;
            const char* textA = lua_tolstring(L, a, &sizeA);
            const char* textB = lua_tolstring(L, b, &sizeB);
            return std::string_view(textA, sizeA) < std::string_view(textB, sizeB);
        }
        case FieldType::Bool:
            return !lua_toboolean(L, a) && lua_toboolean(L, b);
        case FieldType::Uint64:
        case FieldType::Fixed64:
            // Lua integers are signed, so an unsigned value of 2^63 or more is held as a negative
            // one. Compared as unsigned, -1 stands for 2^64 - 1 and sorts after 1, not before it.
            return static_cast<uint64_t>(lua_tointeger(L, a)) <
                   static_cast<uint64_t>(lua_tointeger(L, b));
        default:
            return lua_tointeger(L, a) < lua_tointeger(L, b);
        }
    }

    /// Whether a value is the zero of its field's type, which fields without presence leave out.
    /// A value of the wrong type is not, so that writing it reports the mismatch.
    bool IsDefault(const Field& field, int index) {
        int type = lua_type(L, index);
        switch (field.type) {
        case FieldType::Bool:
            return type == LUA_TBOOLEAN && !lua_toboolean(L, index);
        case FieldType::String:
        case FieldType::Bytes:
            return type == LUA_TSTRING && lua_rawlen(L, index) == 0;
        case FieldType::Enum:
            // A name counts as default if its number is 0. An unknown name or number already fails
            // in EnumNumber, before anything is written for the field.
            return (type == LUA_TNUMBER || type == LUA_TSTRING) && EnumNumber(field, index) == 0;
        case FieldType::Float:
            // Negative zero is written: it differs from the default.
            return type == LUA_TNUMBER &&
                   std::bit_cast<uint32_t>(static_cast<float>(lua_tonumber(L, index))) == 0;
        case FieldType::Double:
            return type == LUA_TNUMBER && std::bit_cast<uint64_t>(lua_tonumber(L, index)) == 0;
        default: {
            lua_Integer value = 0;
            return type == LUA_TNUMBER && ToExactInteger(L, index, value) && value == 0;
        }
        }
    }

    // Reads an integer and checks it against the field's type. For uint32, 4294967295 passes and
    // -1 fails; for the unsigned 64-bit types a negative value passes and stands for its two's
    // complement bits. Numeric strings are refused, although Lua itself would convert them.
    lua_Integer Integer(const Field& field, int index) {
        lua_Integer value = 0;
        if (lua_type(L, index) != LUA_TNUMBER) {
            Mismatch(index, "integer");
        }
        if (!ToExactInteger(L, index, value)) {
            Fail(Format("integer expected, got {}", lua_tonumber(L, index)));
        }
        if ((IsSigned32(field.type) && (value < INT32_MIN || value > INT32_MAX)) ||
            (IsUnsigned32(field.type) &&
             (value < 0 || value > static_cast<lua_Integer>(UINT32_MAX)))) {
            Fail(Format("{} does not fit {}", value, FieldTypeName(field.type)));
        }
        return value;
    }

    // Takes an enum value by name or by number. A number the enum does not name is refused only if
    // the enum is closed; an open one accepts any 32-bit value.
    int32_t EnumNumber(const Field& field, int index) {
        const EnumType& type = *field.enumType;
        if (lua_type(L, index) == LUA_TSTRING) {
            size_t size = 0;
            const char* name = lua_tolstring(L, index, &size);
            auto number = type.NumberOf(std::string_view(name, size));
            if (!number) {
                Fail(Format("enum '{}' has no value '{}'", type.fullName,
                            std::string_view(name, size)));
            }
            // A string is looked up only as a name, so "1" is not taken for the number 1.
            return *number;
        }
        if (lua_type(L, index) != LUA_TNUMBER) {
            Mismatch(index, Format("name or number of enum '{}'", type.fullName));
        }
        lua_Integer value = 0;
        if (!ToExactInteger(L, index, value) || value < INT32_MIN || value > INT32_MAX) {
            Fail(Format("enum '{}' has no value {}", type.fullName, lua_tostring(L, index)));
        }
        auto number = static_cast<int32_t>(value);
        if (type.closed && type.NameOf(number) == nullptr) {
            Fail(Format("enum '{}' has no value {}", type.fullName, number));
        }
        return number;
    }

    /// One value of a scalar field, without its tag.
    void Scalar(const Field& field, int index) {
        switch (field.type) {
        case FieldType::Double:
        case FieldType::Float: {
            if (lua_type(L, index) != LUA_TNUMBER) {
                Mismatch(index, "number");
            }
            double value = lua_tonumber(L, index);
            if (field.type == FieldType::Double) {
                WriteFixed64(m_Out, std::bit_cast<uint64_t>(value));
            } else {
                // Narrowing to float can lose precision, and this is not reported: 0.1 is written
                // as the nearest float and reads back slightly different.
                WriteFixed32(m_Out, std::bit_cast<uint32_t>(static_cast<float>(value)));
            }
            return;
        }
        case FieldType::Bool:
            if (!lua_isboolean(L, index)) {
                Mismatch(index, "boolean");
            }
            WriteVarint(m_Out, lua_toboolean(L, index) ? 1 : 0);
            return;
        case FieldType::String:
        case FieldType::Bytes: {
            if (lua_type(L, index) != LUA_TSTRING) {
                Mismatch(index, "string");
            }
            size_t size = 0;
            const char* data = lua_tolstring(L, index, &size);
            WriteBytes(m_Out, std::string_view(data, size));
            return;
        }
        case FieldType::Enum:
            WriteVarint(m_Out,
                        static_cast<uint64_t>(static_cast<int64_t>(EnumNumber(field, index))));
            return;
        case FieldType::Message:
        case FieldType::Group:
            return; // Written by Nested.
        default:
            break;
        }
        // The remaining types are all integers, so they share one check of type and range; the
        // casts below cannot lose bits after it.
        lua_Integer value = Integer(field, index);
        switch (field.type) {
        case FieldType::Sint32:
            // Zigzag maps 0, -1, 1, -2 to 0, 1, 2, 3, which keeps small negative numbers short as
            // varints.
            WriteVarint(m_Out, ZigZag32(static_cast<int32_t>(value)));
            return;
        case FieldType::Sint64:
            WriteVarint(m_Out, ZigZag64(value));
            return;
        case FieldType::Fixed32:
        case FieldType::Sfixed32:
            WriteFixed32(m_Out, static_cast<uint32_t>(value));
            return;
        case FieldType::Fixed64:
        case FieldType::Sfixed64:
            WriteFixed64(m_Out, static_cast<uint64_t>(value));
            return;
        default:
            // Int32, int64, uint32 and uint64 end here. A negative int32 is sign-extended by the
            // cast and takes ten bytes, as with enums.
            WriteVarint(m_Out, static_cast<uint64_t>(value));
            return;
        }
    }

    lua_State* L;
    std::string m_Out;
    std::vector<Step> m_Path;
};

// --- Decoding ------------------------------------------------------------------------------------

class Decoder {
public:
    explicit Decoder(lua_State* L) : L(L) {
        lua_getfield(L, LUA_REGISTRYINDEX, kMetatablesKey);
        if (lua_isnil(L, -1)) {
            lua_pop(L, 1);
            lua_newtable(L);
            lua_pushvalue(L, -1);
            lua_setfield(L, LUA_REGISTRYINDEX, kMetatablesKey);
        }
        m_Metatables = lua_gettop(L);
    }

    /// Leaves the decoded table on the stack, in place of the metatable cache.
    void Run(std::string_view bytes, const MessageType& type) {
        WireReader reader(bytes);
        NewMessage(type);
        Message(reader, type, lua_gettop(L), 0, 0);
        // Removing the slot below the result moves the decoded table down into its place, so the
        // net effect on the stack is one pushed value.
        lua_remove(L, m_Metatables);
    }

private:
    /// Pushes an empty message table, whose metatable gives the defaults of absent fields, with a
    /// list for each repeated field.
    void NewMessage(const MessageType& type) {
        luaL_checkstack(L, 6, "message nested too deeply");
        // The field count is only a size hint, capped at 32 so that a type with many fields does
        // not reserve a large table for each message that sets few of them.
        lua_createtable(L, 0, static_cast<int>(std::min<size_t>(type.fields.size(), 32)));
        for (const Field& field : type.fields) {
            if (field.repeated) {
                lua_newtable(L);
                SetField(-2, field);
            }
        }
        PushMetatable(type);
        lua_setmetatable(L, -2);
    }

    // Pushes the metatable of a type, building it on first use. The cache key is the address of
    // the type, so an entry must not outlive its type: another type at the same address would get
    // the old defaults.
    void PushMetatable(const MessageType& type) {
        lua_pushlightuserdata(L, const_cast<MessageType*>(&type));
        if (lua_rawget(L, m_Metatables) != LUA_TNIL) {
            return;
        }
        lua_pop(L, 1);
        lua_createtable(L, 0, 2);
        lua_createtable(L, 0, static_cast<int>(type.fields.size()));
        for (const Field& field : type.fields) {
            // These fields get no default and read as nil when absent. For a oneof this lets a
            // script see which member is set, and repeated fields already have a real list in the
            // table.
            if (field.repeated || field.oneof >= 0 || field.type == FieldType::Message ||
                field.type == FieldType::Group) {
                continue;
            }
            PushDefault(field);
            SetField(-2, field);
        }
        lua_setfield(L, -2, "__index");
        lua_pushstring(L, type.fullName.c_str());
        lua_setfield(L, -2, "__name");
        lua_pushlightuserdata(L, const_cast<MessageType*>(&type));
        lua_pushvalue(L, -2);
        // Consumes the address and the copy, which leaves the new metatable on top, just as the
        // early return does with a cached one.
        lua_rawset(L, m_Metatables);
    }

    void PushDefault(const Field& field) {
        switch (field.type) {
        case FieldType::Double:
        case FieldType::Float:
            lua_pushnumber(L, field.real);
            return;
        case FieldType::Bool:
            lua_pushboolean(L, field.integer != 0);
            return;
        case FieldType::String:
        case FieldType::Bytes:
            PushBytes(L, field.bytes);
            return;
        case FieldType::Enum:
            PushEnum(*field.enumType, static_cast<int32_t>(field.integer));
            return;
        case FieldType::Message:
        case FieldType::Group:
            // Reached for map values that are missing from their entry; PushMetatable skips
            // message fields before it gets here. The new table holds no nested messages, so a
            // type that contains itself does not recurse.
            NewMessage(*field.message);
            return;
        default:
            lua_pushinteger(L, field.integer);
            return;
        }
    }

    // Gives scripts the name where there is one and the plain number otherwise. Encoding accepts
    // both, so a value unknown to an open enum survives a round trip.
    void PushEnum(const EnumType& type, int32_t number) {
        if (const std::string* name = type.NameOf(number)) {
            PushBytes(L, *name);
        } else {
            lua_pushinteger(L, number);
        }
    }

    // Pops the value on top into the field of the table. The name pushed here moves a relative
    // index by one: with the table at -2 and its value on top, the table is at -3 by the time of
    // lua_rawset.
    void SetField(int table, const Field& field) {
        lua_pushlstring(L, field.name.data(), field.name.size());
        lua_insert(L, -2);
        lua_rawset(L, table < 0 ? table - 1 : table);
    }

    // Pushes what the table itself holds, or nil; the raw access bypasses the defaults in the
    // metatable. The index must be absolute, because the name is pushed before it is used.
    void GetField(int table, const Field& field) {
        lua_pushlstring(L, field.name.data(), field.name.size());
        lua_rawget(L, table);
    }

    /// Reads fields into the table at `table` to the end of the reader, or of the group.
    void Message(WireReader& reader, const MessageType& type, int table, int depth,
                 uint32_t group) {
        if (depth >= kMaxDepth) {
            reader.Fail("messages nested too deeply");
        }
        while (!reader.AtEnd()) {
            uint32_t number = 0;
            WireType wire{};
            reader.ReadTag(number, wire);
            if (wire == WireType::EndGroup) {
                // A `group` of 0 means a plain message, where no end tag may appear. Inside a
                // group the end tag must carry the group's own number, so groups cannot overlap.
                if (group == 0 || number != group) {
                    reader.Fail("end of a group that was not started");
                }
                CheckRequired(type, table);
                return;
            }
            const Field* field = type.FindField(number);
            if (field == nullptr) {
                // Fields unknown to the schema are passed over and not kept, so they are lost if
                // the table is encoded again.
                reader.SkipValue(number, wire, depth);
            } else {
                FieldValue(reader, type, *field, wire, table, depth);
            }
        }
        // Running out of bytes is the normal end for a message, but a group ends only at its end
        // tag.
        if (group != 0) {
            reader.Fail("truncated group");
        }
        CheckRequired(type, table);
    }

    // Runs after all fields are read, since they may come in any order. GetField sees only what
    // was really stored; a normal lookup would find the default and hide the missing field.
    void CheckRequired(const MessageType& type, int table) {
        for (const Field& field : type.fields) {
            if (!field.required) {
                continue;
            }
            GetField(table, field);
            bool absent = lua_isnil(L, -1);
            lua_pop(L, 1);
            if (absent) {
                throw ParseError(Format("message '{}' lacks its required field '{}'", type.fullName,
                                        field.name));
            }
        }
    }

    // Stores one value read from the wire. A value whose wire type does not suit the field is
    // skipped like an unknown field instead of failing. The reader must be moved past the value on
    // every path, or the next tag would be read from the middle of it.
    void FieldValue(WireReader& reader, const MessageType& type, const Field& field, WireType wire,
                    int table, int depth) {
        if (field.IsMap()) {
            if (wire != WireType::Bytes) {
                reader.SkipValue(field.number, wire, depth);
                return;
            }
            GetField(table, field);
            MapEntry(reader, field, lua_gettop(L), depth);
            lua_pop(L, 1);
            return;
        }
        if (field.repeated) {
            GetField(table, field);
            if (!lua_istable(L, -1)) { // Merged into a table whose list a script replaced.
                lua_pop(L, 1);
                lua_newtable(L);
                lua_pushvalue(L, -1);
                SetField(table, field);
            }
            int list = lua_gettop(L);
            // Packed and unpacked input are both accepted, whatever the schema says, as the format
            // requires. Strings and messages also arrive as Bytes but are not packable, so they go
            // to the next branch as single elements.
            if (wire == WireType::Bytes && IsPackable(field.type)) {
                std::string_view bytes = reader.ReadBytes();
                // The second argument is the offset where these bytes begin: if the outer reader
                // stands at 10 after reading 4 bytes, the inner one starts at 6. Positions then
                // still refer to the whole input.
                WireReader packed(bytes, reader.Offset() - bytes.size());
                while (!packed.AtEnd()) {
                    Append(list, packed, field);
                }
            } else if (wire == WireTypeOf(field.type)) {
                Element(reader, field, depth, [&] { Append(list); });
            } else {
                reader.SkipValue(field.number, wire, depth);
            }
            lua_pop(L, 1);
            return;
        }
        if (wire != WireTypeOf(field.type)) {
            reader.SkipValue(field.number, wire, depth);
            return;
        }
        if (field.type == FieldType::Message || field.type == FieldType::Group) {
            // A message seen twice is merged, as the format requires.
            GetField(table, field);
            if (!lua_istable(L, -1)) {
                lua_pop(L, 1);
                NewMessage(*field.message);
            }
            NestedInto(reader, field, depth);
            SetField(table, field);
        } else if (!ScalarValue(reader, field)) {
            // A dropped enum value counts as not seen: the field keeps what it had, and in a oneof
            // the member set earlier is not cleared.
            return;
        } else {
            // A scalar that occurs more than once overwrites its earlier value, so the last one
            // wins.
            SetField(table, field);
        }
        if (field.oneof >= 0) {
            ClearOtherMembers(type, field, table);
        }
    }

    /// Reads one value of a field whose wire type matches; `store` takes it from the stack.
    template <class Store>
    void Element(WireReader& reader, const Field& field, int depth, Store&& store) {
        if (field.type == FieldType::Message || field.type == FieldType::Group) {
            NewMessage(*field.message);
            NestedInto(reader, field, depth);
            store();
        } else if (ScalarValue(reader, field)) {
            store();
        }
    }

    /// Reads a nested message or group into the table on top of the stack.
    void NestedInto(WireReader& reader, const Field& field, int depth) {
        int table = lua_gettop(L);
        if (field.type == FieldType::Group) {
            Message(reader, *field.message, table, depth + 1, field.number);
            return;
        }
        std::string_view bytes = reader.ReadBytes();
        WireReader inner(bytes, reader.Offset() - bytes.size());
        Message(inner, *field.message, table, depth + 1, 0);
    }

    // Pops the top value into the next free position. The length is read before lua_rawseti stores
    // anything, so an empty list gets index 1.
    void Append(int list) {
        lua_rawseti(L, list, static_cast<lua_Integer>(lua_rawlen(L, list)) + 1);
    }

    void Append(int list, WireReader& packed, const Field& field) {
        if (ScalarValue(packed, field)) {
            Append(list);
        }
    }

    /// Setting one member of a oneof clears the others, as in any reader of the format.
    void ClearOtherMembers(const MessageType& type, const Field& field, int table) {
        // The nil is stored with a raw set, which removes the entry. The last member on the wire
        // therefore wins, and a message member that was cleared starts empty if it comes again.
        for (const Field& other : type.fields) {
            if (other.oneof == field.oneof && &other != &field) {
                lua_pushnil(L);
                SetField(table, other);
            }
        }
    }

    // Reads one entry and stores it in the map at the given index. Key and value wait in the fixed
    // slots base + 1 and base + 2, so they may arrive in either order. A key that repeats an
    // earlier entry replaces that entry's value.
    void MapEntry(WireReader& reader, const Field& field, int map, int depth) {
        const Field& key = field.message->fields[0];
        const Field& value = field.message->fields[1];
        std::string_view bytes = reader.ReadBytes();
        WireReader entry(bytes, reader.Offset() - bytes.size());
        int base = lua_gettop(L);
        bool hasKey = false, hasValue = false, keep = true;
        lua_pushnil(L); // key
        lua_pushnil(L); // value
        while (!entry.AtEnd()) {
            uint32_t number = 0;
            WireType wire{};
            entry.ReadTag(number, wire);
            const Field* target = number == 1 ? &key : number == 2 ? &value : nullptr;
            if (target == nullptr || wire != WireTypeOf(target->type)) {
                entry.SkipValue(number, wire, depth);
                continue;
            }
            if (target == &value && value.type == FieldType::Message) {
                // A second value within the same entry is merged into the first table, as for
                // other nested messages.
                if (!hasValue) {
                    NewMessage(*value.message);
                    lua_replace(L, base + 2);
                }
                // NestedInto works on the top of the stack, so the table is pushed again and only
                // this extra reference is popped; the slot keeps the table that was filled.
                lua_pushvalue(L, base + 2);
                NestedInto(entry, value, depth);
                lua_pop(L, 1);
            } else if (ScalarValue(entry, *target)) {
                lua_replace(L, target == &key ? base + 1 : base + 2);
            } else {
                keep = false; // An unknown number of a closed enum drops the entry.
            }
            (target == &key ? hasKey : hasValue) = true;
        }
        // An encoder may leave out a zero key or value, so a missing part takes its default.
        // Without this a nil key would make lua_rawset raise an error.
        if (!hasKey) {
            PushDefault(key);
            lua_replace(L, base + 1);
        }
        if (lua_isnil(L, base + 2)) {
            PushDefault(value);
            lua_replace(L, base + 2);
        }
        if (keep) {
            // Takes the top two slots as key and value, which works because the loop leaves
            // nothing above base + 2. A dropped entry is cleared by lua_settop instead.
            lua_rawset(L, map);
        }
        lua_settop(L, base);
    }

    /// Pushes one scalar value; returns false, pushing nothing, for a number that a closed enum
    /// does not name, which is dropped.
    bool ScalarValue(WireReader& reader, const Field& field) {
        switch (field.type) {
        case FieldType::Double:
            lua_pushnumber(L, std::bit_cast<double>(reader.ReadFixed64()));
            return true;
        case FieldType::Float:
            lua_pushnumber(L, std::bit_cast<float>(reader.ReadFixed32()));
            return true;
        case FieldType::Fixed32:
            lua_pushinteger(L, reader.ReadFixed32());
            return true;
        case FieldType::Sfixed32:
            lua_pushinteger(L, static_cast<int32_t>(reader.ReadFixed32()));
            return true;
        case FieldType::Fixed64:
        case FieldType::Sfixed64:
            // Values of 2^63 and above come out as negative Lua integers with the same bits, which
            // is the form the encoder takes back.
            lua_pushinteger(L, static_cast<lua_Integer>(reader.ReadFixed64()));
            return true;
        case FieldType::String:
        case FieldType::Bytes:
            PushBytes(L, reader.ReadBytes());
            return true;
        default:
            break;
        }
        uint64_t value = reader.ReadVarint();
        switch (field.type) {
        case FieldType::Int32:
            // Only the low 32 bits count. A negative number arrives as a sign-extended 64-bit
            // varint, and cutting it to 32 bits gives -1 for ten bytes of -1.
            lua_pushinteger(L, static_cast<int32_t>(value));
            return true;
        case FieldType::Uint32:
            lua_pushinteger(L, static_cast<uint32_t>(value));
            return true;
        case FieldType::Sint32:
            lua_pushinteger(L, UnZigZag32(static_cast<uint32_t>(value)));
            return true;
        case FieldType::Sint64:
            lua_pushinteger(L, UnZigZag64(value));
            return true;
        case FieldType::Bool:
            lua_pushboolean(L, value != 0);
            return true;
        case FieldType::Enum: {
            auto number = static_cast<int32_t>(value);
            if (field.enumType->closed && field.enumType->NameOf(number) == nullptr) {
                return false;
            }
            PushEnum(*field.enumType, number);
            return true;
        }
        default:
            lua_pushinteger(L, static_cast<lua_Integer>(value));
            return true;
        }
    }

    lua_State* L;
    int m_Metatables = 0;
};

} // namespace

// Returns the schema of this Lua state, creating it on first use. The registry keeps the userdata
// alive, so the reference stays valid after the pop for as long as that slot is not overwritten.
Schema& SchemaOf(lua_State* L) {
    lua_getfield(L, LUA_REGISTRYINDEX, kSchemaKey);
    if (auto* schema = static_cast<Schema*>(lua_touserdata(L, -1))) {
        lua_pop(L, 1);
        return *schema;
    }
    lua_pop(L, 1);
    // The metatable is pushed whether or not it existed before, so it is popped in both cases;
    // only a new one needs its `__gc`, which destroys the schema when Lua collects it.
    if (luaL_newmetatable(L, kSchemaClass)) {
        lua_pushcfunction(L, &LuaModules::DestroyObject<Schema>);
        lua_setfield(L, -2, "__gc");
    }
    lua_pop(L, 1);
    Schema* schema = LuaModules::NewObject<Schema>(L, kSchemaClass, 0);
    lua_setfield(L, LUA_REGISTRYINDEX, kSchemaKey);
    return *schema;
}

// The next Decoder builds a new cache, with defaults taken from the types as they are then. Tables
// decoded earlier hold on to their old metatables and keep their old defaults.
void ForgetMetatables(lua_State* L) {
    lua_pushnil(L);
    lua_setfield(L, LUA_REGISTRYINDEX, kMetatablesKey);
}

// Returns the bytes and, on success, leaves the stack as it was.
std::string Encode(lua_State* L, int index, const MessageType& type) {
    return Encoder(L).Run(index, type);
}

// On success the stack has grown by one value, the decoded table.
void Decode(lua_State* L, std::string_view bytes, const MessageType& type) {
    Decoder(L).Run(bytes, type);
}

} // namespace Vantor::Pb
