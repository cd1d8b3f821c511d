// "rapidjson": Lua values to JSON text and back, over RapidJSON's reader and writer.

#include <algorithm>
#include <cmath>
#include <rapidjson/error/en.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/core/Text.h"
#include "engine/script/modules/ModuleSupport.h"

namespace Vantor::LuaModules {

namespace {

/// Registry keys of the metatables that mark a table as an array or an object, and of the null.
constexpr const char* kArrayKey = "Vantor.rapidjson.array";
constexpr const char* kObjectKey = "Vantor.rapidjson.object";
constexpr const char* kNullKey = "Vantor.rapidjson.null";
/// Deeper values are refused, on both sides: it also stops a table that contains itself.
constexpr int kMaxDepth = 1000;

// --- Decoding ------------------------------------------------------------------------------------

/// Builds the Lua value on the stack as RapidJSON's reader reports it: each open array or object
/// is a table on the stack, with the key of the member being read above it.
class Builder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Builder> {
public:
    explicit Builder(lua_State* L) : L(L) {}

    bool Null() {
        lua_getfield(L, LUA_REGISTRYINDEX, kNullKey);
        return Store();
    }
    bool Bool(bool value) {
        lua_pushboolean(L, value);
        return Store();
    }
    bool Int(int value) { return Integer(value); }
    bool Uint(unsigned value) { return Integer(value); }
    bool Int64(int64_t value) { return Integer(value); }
    // Integers past the largest Lua integer become floats, the nearest Lua can hold.
    bool Uint64(uint64_t value) {
        if (value > static_cast<uint64_t>(LUA_MAXINTEGER)) {
            return Double(static_cast<double>(value));
        }
        return Integer(static_cast<lua_Integer>(value));
    }
    bool Double(double value) {
        lua_pushnumber(L, value);
        return Store();
    }
    bool String(const char* text, rapidjson::SizeType size, bool) {
        lua_pushlstring(L, text, size);
        return Store();
    }
    bool StartObject() { return Open(kObjectKey); }
    bool Key(const char* text, rapidjson::SizeType size, bool) {
        lua_pushlstring(L, text, size);
        return true;
    }
    bool EndObject(rapidjson::SizeType) { return Close(); }
    bool StartArray() { return Open(kArrayKey); }
    bool EndArray(rapidjson::SizeType) { return Close(); }

    bool TooDeep() const { return m_TooDeep; }

private:
    bool Integer(lua_Integer value) {
        lua_pushinteger(L, value);
        return Store();
    }

    bool Open(const char* kind) {
        if (m_Counts.size() >= kMaxDepth) {
            m_TooDeep = true;
            return false;
        }
        if (!lua_checkstack(L, 4)) {
            return false;
        }
        lua_newtable(L);
        luaL_getmetatable(L, kind);
        lua_setmetatable(L, -2);
        m_Counts.push_back(kind == kArrayKey ? 0 : -1);
        return true;
    }

    bool Close() {
        m_Counts.pop_back();
        return Store();
    }

    /// Puts the value on top into the open array or object, if there is one.
    bool Store() {
        if (m_Counts.empty()) {
            return true; // The document's value: it stays on the stack.
        }
        lua_Integer& count = m_Counts.back();
        if (count >= 0) {
            lua_rawseti(L, -2, ++count);
        } else {
            lua_rawset(L, -3);
        }
        return true;
    }

    lua_State* L;
    std::vector<lua_Integer> m_Counts; ///< Per open container: elements so far, or -1 (object).
    bool m_TooDeep = false;
};

int Decode(lua_State* L) {
    size_t size = 0;
    const char* text = luaL_checklstring(L, 1, &size);
    lua_settop(L, 1);
    rapidjson::MemoryStream stream(text, size);
    Builder builder(L);
    rapidjson::Reader reader;
    constexpr unsigned kFlags = rapidjson::kParseIterativeFlag |
                                rapidjson::kParseValidateEncodingFlag |
                                rapidjson::kParseFullPrecisionFlag;
    rapidjson::ParseResult result =
        reader.Parse<kFlags, rapidjson::MemoryStream, Builder>(stream, builder);
    if (!result) {
        const char* what = builder.TooDeep() ? "values nested too deeply"
                                             : rapidjson::GetParseError_En(result.Code());
        return luaL_error(L, "rapidjson.decode: %s (at byte %I)", what,
                          static_cast<lua_Integer>(result.Offset() + 1));
    }
    return 1;
}

// --- Encoding ------------------------------------------------------------------------------------

struct EncodeOptions {
    bool pretty = false;
    bool sortKeys = false;
};

template <class Writer>
class Encoder {
public:
    Encoder(lua_State* L, Writer& writer, const EncodeOptions& options)
        : L(L)
        , m_Writer(writer)
        , m_Options(options) {}

    void Value(int index, int depth) {
        index = lua_absindex(L, index);
        switch (lua_type(L, index)) {
        case LUA_TNIL:
            m_Writer.Null();
            return;
        case LUA_TBOOLEAN:
            m_Writer.Bool(lua_toboolean(L, index) != 0);
            return;
        case LUA_TNUMBER:
            if (lua_isinteger(L, index)) {
                m_Writer.Int64(lua_tointeger(L, index));
            } else if (!m_Writer.Double(lua_tonumber(L, index))) {
                Fail("NaN and infinity have no JSON form");
            }
            return;
        case LUA_TSTRING: {
            size_t size = 0;
            const char* text = lua_tolstring(L, index, &size);
            if (!IsValidUtf8(std::string_view(text, size))) {
                Fail("a string is not valid UTF-8");
            }
            m_Writer.String(text, static_cast<rapidjson::SizeType>(size));
            return;
        }
        case LUA_TTABLE:
            Table(index, depth);
            return;
        case LUA_TLIGHTUSERDATA:
            if (IsNull(index)) {
                m_Writer.Null();
                return;
            }
            [[fallthrough]];
        default:
            Fail(Format("a {} has no JSON form", luaL_typename(L, index)));
        }
    }

private:
    [[noreturn]] void Fail(std::string_view problem) {
        luaL_error(L, "rapidjson.encode: %s", std::string(problem).c_str());
        std::terminate();
    }

    bool IsNull(int index) {
        lua_getfield(L, LUA_REGISTRYINDEX, kNullKey);
        bool null = lua_rawequal(L, index, -1);
        lua_pop(L, 1);
        return null;
    }

    /// A table is an array or an object by its mark (set by decode and by rapidjson.array and
    /// rapidjson.object); without one, by its keys: 1 to n make an array, strings an object, and
    /// no keys at all an object.
    void Table(int index, int depth) {
        if (depth >= kMaxDepth) {
            Fail("tables nested too deeply (does one contain itself?)");
        }
        luaL_checkstack(L, 6, "tables nested too deeply");
        int mark = 0; // 1 array, 2 object
        if (lua_getmetatable(L, index)) {
            luaL_getmetatable(L, kArrayKey);
            luaL_getmetatable(L, kObjectKey);
            mark = lua_rawequal(L, -3, -2) ? 1 : lua_rawequal(L, -3, -1) ? 2 : 0;
            lua_pop(L, 3);
        }
        lua_Integer count = 0, largest = 0;
        bool strings = false, others = false;
        lua_pushnil(L);
        while (lua_next(L, index) != 0) {
            lua_pop(L, 1);
            if (lua_type(L, -1) == LUA_TSTRING) {
                strings = true;
            } else if (lua_isinteger(L, -1) && lua_tointeger(L, -1) >= 1) {
                ++count;
                largest = std::max(largest, lua_tointeger(L, -1));
            } else {
                others = true;
            }
        }
        if (mark == 0 && count > 0 && strings) {
            Fail("a table has both list keys and string keys");
        }
        bool array = mark == 1 || (mark == 0 && count > 0 && !strings && !others);
        if (array) {
            // n distinct positive keys whose largest is n are exactly 1 to n.
            if (strings || others || largest != count) {
                Fail("an array has keys other than 1 to n (use rapidjson.null for a gap)");
            }
            Array(index, count, depth);
        } else {
            Object(index, count > 0 || others, depth);
        }
    }

    void Array(int index, lua_Integer count, int depth) {
        m_Writer.StartArray();
        for (lua_Integer i = 1; i <= count; ++i) {
            lua_rawgeti(L, index, i);
            Value(-1, depth + 1);
            lua_pop(L, 1);
        }
        m_Writer.EndArray();
    }

    void Object(int index, bool otherKeys, int depth) {
        if (otherKeys) {
            Fail("an object has a key that is not a string");
        }
        m_Writer.StartObject();
        if (!m_Options.sortKeys) {
            lua_pushnil(L);
            while (lua_next(L, index) != 0) {
                Member(-2, -1, depth);
                lua_pop(L, 1);
            }
        } else {
            int base = lua_gettop(L);
            lua_pushnil(L);
            while (lua_next(L, index) != 0) {
                luaL_checkstack(L, 3, "object too large");
                lua_pushvalue(L, -2); // The pair stays; the key's copy goes on.
            }
            int pairs = (lua_gettop(L) - base) / 2;
            std::vector<int> order(static_cast<size_t>(pairs));
            for (int i = 0; i < pairs; ++i) {
                order[static_cast<size_t>(i)] = base + 1 + 2 * i;
            }
            std::sort(order.begin(), order.end(), [&](int a, int b) {
                size_t sizeA = 0, sizeB = 0;
                const char* textA = lua_tolstring(L, a, &sizeA);
                const char* textB = lua_tolstring(L, b, &sizeB);
                return std::string_view(textA, sizeA) < std::string_view(textB, sizeB);
            });
            for (int key : order) {
                Member(key, key + 1, depth);
            }
            lua_settop(L, base);
        }
        m_Writer.EndObject();
    }

    void Member(int key, int value, int depth) {
        key = lua_absindex(L, key);
        value = lua_absindex(L, value);
        size_t size = 0;
        const char* text = lua_tolstring(L, key, &size);
        if (!IsValidUtf8(std::string_view(text, size))) {
            Fail("a key is not valid UTF-8");
        }
        m_Writer.Key(text, static_cast<rapidjson::SizeType>(size));
        Value(value, depth + 1);
    }

    lua_State* L;
    Writer& m_Writer;
    const EncodeOptions& m_Options;
};

template <class Writer>
int EncodeWith(lua_State* L, const EncodeOptions& options) {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer, nullptr, 32); // RapidJSON 1.1 cannot instantiate the default depth.
    Encoder<Writer>(L, writer, options).Value(1, 0);
    lua_pushlstring(L, buffer.GetString(), buffer.GetSize());
    return 1;
}

int Encode(lua_State* L) {
    luaL_checkany(L, 1);
    EncodeOptions options;
    if (!lua_isnoneornil(L, 2)) {
        luaL_checktype(L, 2, LUA_TTABLE);
        lua_getfield(L, 2, "pretty");
        options.pretty = lua_toboolean(L, -1);
        lua_getfield(L, 2, "sort_keys");
        options.sortKeys = lua_toboolean(L, -1);
        lua_pop(L, 2);
    }
    // Strings are checked for UTF-8 here: RapidJSON 1.1's pretty writer cannot take its own
    // validating flag.
    using Compact = rapidjson::Writer<rapidjson::StringBuffer>;
    using Pretty = rapidjson::PrettyWriter<rapidjson::StringBuffer>;
    return options.pretty ? EncodeWith<Pretty>(L, options) : EncodeWith<Compact>(L, options);
}

/// Marks a table (a new one when none is given) as an array or an object, and returns it.
int Mark(lua_State* L, const char* kind) {
    if (lua_isnoneornil(L, 1)) {
        lua_newtable(L);
    } else {
        luaL_checktype(L, 1, LUA_TTABLE);
        lua_settop(L, 1);
    }
    luaL_getmetatable(L, kind);
    lua_setmetatable(L, -2);
    return 1;
}

int MarkArray(lua_State* L) {
    return Mark(L, kArrayKey);
}
int MarkObject(lua_State* L) {
    return Mark(L, kObjectKey);
}

/// "array", "object" or nothing, for a table's mark.
int KindOf(lua_State* L) {
    if (!lua_istable(L, 1) || !lua_getmetatable(L, 1)) {
        return 0;
    }
    luaL_getmetatable(L, kArrayKey);
    if (lua_rawequal(L, -1, -2)) {
        lua_pushliteral(L, "array");
        return 1;
    }
    luaL_getmetatable(L, kObjectKey);
    if (lua_rawequal(L, -1, -3)) {
        lua_pushliteral(L, "object");
        return 1;
    }
    return 0;
}

} // namespace

int OpenJson(lua_State* L) {
    luaL_newmetatable(L, kArrayKey);
    luaL_newmetatable(L, kObjectKey);
    lua_pop(L, 2);
    // The null is a light userdata: the same value in every state, and never collected.
    static const char nullTag = 0;
    lua_pushlightuserdata(L, const_cast<char*>(&nullTag));
    lua_setfield(L, LUA_REGISTRYINDEX, kNullKey);
    static constexpr Function kFunctions[] = {
        {"encode", &Guarded<Encode>},
        {"decode", &Guarded<Decode>},
        {"array", &MarkArray},
        {"object", &MarkObject},
        {"kind", &KindOf},
    };
    NewModule(L, kFunctions);
    lua_getfield(L, LUA_REGISTRYINDEX, kNullKey);
    lua_setfield(L, -2, "null");
    return 1;
}

} // namespace Vantor::LuaModules
