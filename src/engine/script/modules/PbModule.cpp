// "pb": message types from descriptor sets, and tables encoded and decoded by them; "pb.buffer",
// "pb.slice" and "pb.conv": the wire format by hand.

#include <bit>

#include "engine/script/modules/ModuleSupport.h"
#include "engine/script/modules/PbCodec.h"

namespace Vantor::LuaModules {

using namespace Pb;

namespace {

/// The message type named by argument `index`; `hold` keeps it alive during the call.
const MessageType& CheckMessageType(lua_State* L, int index, std::shared_ptr<const void>& hold) {
    const char* name = luaL_checkstring(L, index);
    Schema& schema = SchemaOf(L);
    const MessageType* type = schema.FindMessage(name);
    if (type == nullptr) {
        luaL_error(L, "no message type '%s' is loaded", name);
    }
    hold = schema.Hold();
    return *type;
}

// --- pb ------------------------------------------------------------------------------------------

int Load(lua_State* L) {
    std::string_view bytes = CheckBytes(L, 1);
    return Named(L, "pb.load", [&] {
        size_t count = SchemaOf(L).Load(bytes);
        ForgetMetatables(L);
        lua_pushinteger(L, static_cast<lua_Integer>(count));
        return 1;
    });
}

int Clear(lua_State* L) {
    SchemaOf(L).Clear();
    ForgetMetatables(L);
    return 0;
}

int EncodeMessage(lua_State* L) {
    std::shared_ptr<const void> hold;
    const MessageType& type = CheckMessageType(L, 1, hold);
    luaL_checktype(L, 2, LUA_TTABLE);
    return Named(L, "pb.encode", [&] {
        PushBytes(L, Encode(L, 2, type));
        return 1;
    });
}

int DecodeMessage(lua_State* L) {
    std::shared_ptr<const void> hold;
    const MessageType& type = CheckMessageType(L, 1, hold);
    std::string_view bytes = CheckBytes(L, 2);
    return Named(L, "pb.decode", [&] {
        Decode(L, bytes, type);
        return 1;
    });
}

int Types(lua_State* L) {
    Schema& schema = SchemaOf(L);
    std::shared_ptr<const void> hold = schema.Hold();
    std::vector<const MessageType*> messages = schema.Messages();
    lua_createtable(L, static_cast<int>(messages.size()), 0);
    for (size_t i = 0; i < messages.size(); ++i) {
        PushBytes(L, messages[i]->fullName);
        lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
    }
    return 1;
}

int Fields(lua_State* L) {
    Schema& schema = SchemaOf(L);
    const MessageType* type = schema.FindMessage(luaL_checkstring(L, 1));
    if (type == nullptr) {
        return 0;
    }
    std::shared_ptr<const void> hold = schema.Hold();
    lua_createtable(L, static_cast<int>(type->fields.size()), 0);
    for (size_t i = 0; i < type->fields.size(); ++i) {
        const Field& field = type->fields[i];
        lua_createtable(L, 0, 6);
        PushBytes(L, field.name);
        lua_setfield(L, -2, "name");
        lua_pushinteger(L, field.number);
        lua_setfield(L, -2, "number");
        PushBytes(L, field.IsMap() ? "map" : FieldTypeName(field.type));
        lua_setfield(L, -2, "type");
        lua_pushstring(L, field.IsMap()    ? "map"
                          : field.repeated ? "repeated"
                          : field.required ? "required"
                                           : "optional");
        lua_setfield(L, -2, "label");
        if (field.IsMap()) {
            PushBytes(L, FieldTypeName(field.message->fields[0].type));
            lua_setfield(L, -2, "key");
            const Field& value = field.message->fields[1];
            PushBytes(L, value.message    ? value.message->fullName
                         : value.enumType ? value.enumType->fullName
                                          : std::string(FieldTypeName(value.type)));
            lua_setfield(L, -2, "value");
        } else if (field.message || field.enumType) {
            PushBytes(L, field.message ? field.message->fullName : field.enumType->fullName);
            lua_setfield(L, -2, "typeName");
        }
        if (field.oneof >= 0) {
            PushBytes(L, type->oneofs[static_cast<size_t>(field.oneof)]);
            lua_setfield(L, -2, "oneof");
        }
        lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
    }
    return 1;
}

int EnumValue(lua_State* L) {
    const char* name = luaL_checkstring(L, 1);
    Schema& schema = SchemaOf(L);
    const EnumType* type = schema.FindEnum(name);
    if (type == nullptr) {
        return luaL_error(L, "no enum type '%s' is loaded", name);
    }
    std::shared_ptr<const void> hold = schema.Hold();
    if (lua_type(L, 2) == LUA_TSTRING) {
        auto number = type->NumberOf(CheckBytes(L, 2));
        if (!number) {
            return 0;
        }
        lua_pushinteger(L, *number);
        return 1;
    }
    lua_Integer number = luaL_checkinteger(L, 2);
    const std::string* valueName = number < INT32_MIN || number > INT32_MAX
                                       ? nullptr
                                       : type->NameOf(static_cast<int32_t>(number));
    if (valueName == nullptr) {
        return 0;
    }
    PushBytes(L, *valueName);
    return 1;
}

// --- pb.buffer -----------------------------------------------------------------------------------

constexpr const char* kBufferClass = "Vantor.pb.buffer";

struct Buffer {
    std::string bytes;
};

Buffer& CheckBuffer(lua_State* L) {
    return CheckObject<Buffer>(L, 1, kBufferClass);
}

/// A wire type by number (0 to 5) or by name.
WireType CheckWireType(lua_State* L, int index) {
    static constexpr const char* kNames[] = {"varint",      "fixed64",   "bytes",
                                             "start_group", "end_group", "fixed32"};
    if (lua_type(L, index) == LUA_TSTRING) {
        return static_cast<WireType>(CheckOption(L, index, nullptr, kNames));
    }
    lua_Integer wire = luaL_checkinteger(L, index);
    luaL_argcheck(L, wire >= 0 && wire <= 5, index, "wire type 0 to 5 expected");
    return static_cast<WireType>(wire);
}

/// Methods that write return the buffer, so that writes chain.
int ReturnBuffer(lua_State* L) {
    lua_settop(L, 1);
    return 1;
}

int BufferNew(lua_State* L) {
    std::string_view initial = lua_isnoneornil(L, 1) ? std::string_view() : CheckBytes(L, 1);
    NewObject<Buffer>(L, kBufferClass, 0, Buffer{std::string(initial)});
    return 1;
}

int BufferVarint(lua_State* L) {
    WriteVarint(CheckBuffer(L).bytes, static_cast<uint64_t>(luaL_checkinteger(L, 2)));
    return ReturnBuffer(L);
}

int BufferSint(lua_State* L) {
    WriteVarint(CheckBuffer(L).bytes, ZigZag64(luaL_checkinteger(L, 2)));
    return ReturnBuffer(L);
}

int BufferFixed32(lua_State* L) {
    lua_Integer value = luaL_checkinteger(L, 2);
    luaL_argcheck(L, value >= INT32_MIN && value <= static_cast<lua_Integer>(UINT32_MAX), 2,
                  "32-bit value expected");
    WriteFixed32(CheckBuffer(L).bytes, static_cast<uint32_t>(value));
    return ReturnBuffer(L);
}

int BufferFixed64(lua_State* L) {
    WriteFixed64(CheckBuffer(L).bytes, static_cast<uint64_t>(luaL_checkinteger(L, 2)));
    return ReturnBuffer(L);
}

int BufferFloat(lua_State* L) {
    auto value = static_cast<float>(luaL_checknumber(L, 2));
    WriteFixed32(CheckBuffer(L).bytes, std::bit_cast<uint32_t>(value));
    return ReturnBuffer(L);
}

int BufferDouble(lua_State* L) {
    WriteFixed64(CheckBuffer(L).bytes, std::bit_cast<uint64_t>(luaL_checknumber(L, 2)));
    return ReturnBuffer(L);
}

int BufferBytes(lua_State* L) {
    WriteBytes(CheckBuffer(L).bytes, CheckBytes(L, 2));
    return ReturnBuffer(L);
}

int BufferRaw(lua_State* L) {
    CheckBuffer(L).bytes.append(CheckBytes(L, 2));
    return ReturnBuffer(L);
}

int BufferTag(lua_State* L) {
    Buffer& buffer = CheckBuffer(L);
    lua_Integer number = luaL_checkinteger(L, 2);
    luaL_argcheck(L, number >= 1 && number <= kMaxFieldNumber, 2, "field number out of range");
    WriteTag(buffer.bytes, static_cast<uint32_t>(number), CheckWireType(L, 3));
    return ReturnBuffer(L);
}

int BufferResult(lua_State* L) {
    PushBytes(L, CheckBuffer(L).bytes);
    return 1;
}

int BufferSize(lua_State* L) {
    lua_pushinteger(L, static_cast<lua_Integer>(CheckBuffer(L).bytes.size()));
    return 1;
}

int BufferReset(lua_State* L) {
    CheckBuffer(L).bytes.clear();
    return ReturnBuffer(L);
}

// --- pb.slice ------------------------------------------------------------------------------------

constexpr const char* kSliceClass = "Vantor.pb.slice";

/// A view of part of a string, which user value 1 keeps alive. Offsets count from the string's
/// start, from 0; scripts see them from 1.
struct Slice {
    const char* data;
    size_t begin;
    size_t end;
    size_t position;

    WireReader Reader() const {
        WireReader reader(std::string_view(data + begin, end - begin), begin);
        reader.Seek(position - begin);
        return reader;
    }
    void Advance(const WireReader& reader) { position = reader.Offset(); }
};

Slice& CheckSlice(lua_State* L) {
    return CheckObject<Slice>(L, 1, kSliceClass);
}

/// Pushes a slice of the string at `string` (an absolute index) from `begin` to `end`.
void PushSlice(lua_State* L, int string, size_t begin, size_t end) {
    const char* data = lua_tostring(L, string);
    NewObject<Slice>(L, kSliceClass, 1, Slice{data, begin, end, begin});
    lua_pushvalue(L, string);
    lua_setiuservalue(L, -2, 1);
}

/// Reads with the slice's reader; a malformed value is a Lua error and leaves the position.
template <class Read>
int SliceRead(lua_State* L, Read&& read) {
    Slice& slice = CheckSlice(L);
    return Named(L, "pb.slice", [&] {
        WireReader reader = slice.Reader();
        int results = read(reader);
        slice.Advance(reader);
        return results;
    });
}

int SliceNew(lua_State* L) {
    std::string_view bytes = CheckBytes(L, 1);
    auto size = static_cast<lua_Integer>(bytes.size());
    lua_Integer first = luaL_optinteger(L, 2, 1);
    lua_Integer last = luaL_optinteger(L, 3, size);
    // As string.sub counts: negative positions from the end, and out-of-range ones clamped.
    if (first < 0) {
        first = std::max<lua_Integer>(size + first + 1, 1);
    } else if (first == 0) {
        first = 1;
    }
    if (last < 0) {
        last = size + last + 1;
    } else if (last > size) {
        last = size;
    }
    auto begin = static_cast<size_t>(first - 1);
    size_t end = last < first ? begin : static_cast<size_t>(last);
    begin = std::min(begin, bytes.size());
    end = std::max(std::min(end, bytes.size()), begin);
    PushSlice(L, 1, begin, end);
    return 1;
}

int SliceVarint(lua_State* L) {
    return SliceRead(L, [&](WireReader& reader) {
        lua_pushinteger(L, static_cast<lua_Integer>(reader.ReadVarint()));
        return 1;
    });
}

int SliceSint(lua_State* L) {
    return SliceRead(L, [&](WireReader& reader) {
        lua_pushinteger(L, UnZigZag64(reader.ReadVarint()));
        return 1;
    });
}

int SliceFixed32(lua_State* L) {
    return SliceRead(L, [&](WireReader& reader) {
        lua_pushinteger(L, reader.ReadFixed32());
        return 1;
    });
}

int SliceFixed64(lua_State* L) {
    return SliceRead(L, [&](WireReader& reader) {
        lua_pushinteger(L, static_cast<lua_Integer>(reader.ReadFixed64()));
        return 1;
    });
}

int SliceFloat(lua_State* L) {
    return SliceRead(L, [&](WireReader& reader) {
        lua_pushnumber(L, std::bit_cast<float>(reader.ReadFixed32()));
        return 1;
    });
}

int SliceDouble(lua_State* L) {
    return SliceRead(L, [&](WireReader& reader) {
        lua_pushnumber(L, std::bit_cast<double>(reader.ReadFixed64()));
        return 1;
    });
}

int SliceBytes(lua_State* L) {
    return SliceRead(L, [&](WireReader& reader) {
        PushBytes(L, reader.ReadBytes());
        return 1;
    });
}

int SliceRaw(lua_State* L) {
    lua_Integer size = luaL_checkinteger(L, 2);
    luaL_argcheck(L, size >= 0, 2, "size must not be negative");
    return SliceRead(L, [&](WireReader& reader) {
        PushBytes(L, reader.ReadRaw(static_cast<size_t>(size)));
        return 1;
    });
}

/// The field number and wire type of the next tag, or nothing at the end.
int SliceTag(lua_State* L) {
    return SliceRead(L, [&](WireReader& reader) {
        if (reader.AtEnd()) {
            return 0;
        }
        uint32_t number = 0;
        WireType wire{};
        reader.ReadTag(number, wire);
        lua_pushinteger(L, number);
        lua_pushinteger(L, static_cast<lua_Integer>(wire));
        return 2;
    });
}

/// Skips a value of the given wire type; a group needs the number of its field.
int SliceSkip(lua_State* L) {
    WireType wire = CheckWireType(L, 2);
    lua_Integer number = luaL_optinteger(L, 3, 0);
    luaL_argcheck(L, wire != WireType::StartGroup || (number >= 1 && number <= kMaxFieldNumber), 3,
                  "a group is skipped by its field number");
    return SliceRead(L, [&](WireReader& reader) {
        reader.SkipValue(static_cast<uint32_t>(number), wire);
        return 0;
    });
}

/// A new slice over the next length-delimited value, which this slice skips.
int SliceSub(lua_State* L) {
    Slice& slice = CheckSlice(L);
    size_t begin = 0, end = 0;
    Named(L, "pb.slice", [&] {
        WireReader reader = slice.Reader();
        std::string_view bytes = reader.ReadBytes();
        end = reader.Offset();
        begin = end - bytes.size();
        slice.Advance(reader);
        return 0;
    });
    lua_getiuservalue(L, 1, 1);
    PushSlice(L, lua_gettop(L), begin, end);
    return 1;
}

int SlicePos(lua_State* L) {
    lua_pushinteger(L, static_cast<lua_Integer>(CheckSlice(L).position + 1));
    return 1;
}

int SliceSeek(lua_State* L) {
    Slice& slice = CheckSlice(L);
    lua_Integer position = luaL_checkinteger(L, 2);
    luaL_argcheck(L,
                  position >= static_cast<lua_Integer>(slice.begin + 1) &&
                      position <= static_cast<lua_Integer>(slice.end + 1),
                  2, "position outside the slice");
    slice.position = static_cast<size_t>(position - 1);
    lua_settop(L, 1);
    return 1;
}

int SliceRemaining(lua_State* L) {
    Slice& slice = CheckSlice(L);
    lua_pushinteger(L, static_cast<lua_Integer>(slice.end - slice.position));
    return 1;
}

int SliceDone(lua_State* L) {
    Slice& slice = CheckSlice(L);
    lua_pushboolean(L, slice.position >= slice.end);
    return 1;
}

// --- pb.conv -------------------------------------------------------------------------------------

int ConvZigzag(lua_State* L) {
    lua_pushinteger(L, static_cast<lua_Integer>(ZigZag64(luaL_checkinteger(L, 1))));
    return 1;
}

int ConvUnzigzag(lua_State* L) {
    lua_pushinteger(L, UnZigZag64(static_cast<uint64_t>(luaL_checkinteger(L, 1))));
    return 1;
}

int ConvZigzag32(lua_State* L) {
    lua_Integer value = luaL_checkinteger(L, 1);
    luaL_argcheck(L, value >= INT32_MIN && value <= INT32_MAX, 1, "32-bit signed value expected");
    lua_pushinteger(L, ZigZag32(static_cast<int32_t>(value)));
    return 1;
}

int ConvUnzigzag32(lua_State* L) {
    lua_pushinteger(L, UnZigZag32(static_cast<uint32_t>(luaL_checkinteger(L, 1))));
    return 1;
}

int ConvFloatToBits(lua_State* L) {
    lua_pushinteger(L, std::bit_cast<uint32_t>(static_cast<float>(luaL_checknumber(L, 1))));
    return 1;
}

int ConvBitsToFloat(lua_State* L) {
    lua_pushnumber(L, std::bit_cast<float>(static_cast<uint32_t>(luaL_checkinteger(L, 1))));
    return 1;
}

int ConvDoubleToBits(lua_State* L) {
    lua_pushinteger(L, std::bit_cast<lua_Integer>(luaL_checknumber(L, 1)));
    return 1;
}

int ConvBitsToDouble(lua_State* L) {
    lua_pushnumber(L, std::bit_cast<double>(luaL_checkinteger(L, 1)));
    return 1;
}

int ConvToInt32(lua_State* L) {
    lua_pushinteger(L, static_cast<int32_t>(static_cast<uint32_t>(luaL_checkinteger(L, 1))));
    return 1;
}

int ConvToUint32(lua_State* L) {
    lua_pushinteger(L, static_cast<uint32_t>(luaL_checkinteger(L, 1)));
    return 1;
}

} // namespace

int OpenPb(lua_State* L) {
    static constexpr Function kFunctions[] = {
        {"load", &Guarded<Load>},
        {"clear", &Guarded<Clear>},
        {"encode", &Guarded<EncodeMessage>},
        {"decode", &Guarded<DecodeMessage>},
        {"types", &Guarded<Types>},
        {"fields", &Guarded<Fields>},
        {"enum", &Guarded<EnumValue>},
    };
    NewModule(L, kFunctions);
    return 1;
}

int OpenPbBuffer(lua_State* L) {
    static constexpr Function kMethods[] = {
        {"varint", &Guarded<BufferVarint>},
        {"sint", &Guarded<BufferSint>},
        {"fixed32", &Guarded<BufferFixed32>},
        {"fixed64", &Guarded<BufferFixed64>},
        {"float", &Guarded<BufferFloat>},
        {"double", &Guarded<BufferDouble>},
        {"bytes", &Guarded<BufferBytes>},
        {"raw", &Guarded<BufferRaw>},
        {"tag", &Guarded<BufferTag>},
        {"result", &BufferResult},
        {"size", &BufferSize},
        {"reset", &BufferReset},
    };
    DefineClass<Buffer>(L, kBufferClass, kMethods);
    lua_pushcfunction(L, &BufferSize);
    lua_setfield(L, -2, "__len");
    lua_pop(L, 1);
    static constexpr Function kFunctions[] = {{"new", &Guarded<BufferNew>}};
    NewModule(L, kFunctions);
    return 1;
}

int OpenPbSlice(lua_State* L) {
    static constexpr Function kMethods[] = {
        {"varint", &Guarded<SliceVarint>},
        {"sint", &Guarded<SliceSint>},
        {"fixed32", &Guarded<SliceFixed32>},
        {"fixed64", &Guarded<SliceFixed64>},
        {"float", &Guarded<SliceFloat>},
        {"double", &Guarded<SliceDouble>},
        {"bytes", &Guarded<SliceBytes>},
        {"raw", &Guarded<SliceRaw>},
        {"tag", &Guarded<SliceTag>},
        {"skip", &Guarded<SliceSkip>},
        {"sub", &Guarded<SliceSub>},
        {"pos", &SlicePos},
        {"seek", &SliceSeek},
        {"remaining", &SliceRemaining},
        {"done", &SliceDone},
    };
    DefineClass<Slice>(L, kSliceClass, kMethods);
    lua_pushcfunction(L, &SliceRemaining);
    lua_setfield(L, -2, "__len");
    lua_pop(L, 1);
    static constexpr Function kFunctions[] = {{"new", &SliceNew}};
    NewModule(L, kFunctions);
    return 1;
}

int OpenPbConv(lua_State* L) {
    static constexpr Function kFunctions[] = {
        {"zigzag", &ConvZigzag},
        {"unzigzag", &ConvUnzigzag},
        {"zigzag32", &ConvZigzag32},
        {"unzigzag32", &ConvUnzigzag32},
        {"float_to_bits", &ConvFloatToBits},
        {"bits_to_float", &ConvBitsToFloat},
        {"double_to_bits", &ConvDoubleToBits},
        {"bits_to_double", &ConvBitsToDouble},
        {"to_int32", &ConvToInt32},
        {"to_uint32", &ConvToUint32},
    };
    NewModule(L, kFunctions);
    return 1;
}

} // namespace Vantor::LuaModules
