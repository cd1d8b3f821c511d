// "pack" and "struct": values to bytes and back by a format string. Both use one format language;
// "struct" takes and returns values as arguments and results, "pack" as lists, and compiles a
// format once for repeated use.

#include <bit>

#include "engine/script/modules/ModuleSupport.h"

namespace Vantor::LuaModules {

namespace {

// Registry name of the metatable of compiled formats. OpenPack defines it, PackCompile attaches it
// and CheckFormat tests for it, so all three must use this same key.
constexpr const char* kFormatClass = "Vantor.pack.format";

/// Repeat counts and fixed lengths stay below this, so that sizes cannot overflow.
constexpr uint64_t kMaxCount = 1u << 30;

// A new kind needs handling in Parse, PackValues and UnpackValues. In PackValues, a kind without
// its own case lands in the default branch and is treated as a string.
enum class Kind : uint8_t {
    Signed,   ///< i1 i2 i4 i8
    Unsigned, ///< u1 u2 u4 u8
    Float,    ///< f
    Double,   ///< d
    Prefixed, ///< s1 s2 s4 s8: a string after its length
    Zero,     ///< z: a string and a zero byte
    Fixed,    ///< cN: a string of exactly N bytes, padded with zero bytes when shorter
    Padding,  ///< x: a zero byte, skipped when reading
};

// One item with its repeat count: "3u2" is a single Item of size 2 and count 3, not three items.
struct Item {
    Kind kind;
    bool bigEndian;
    uint32_t size; ///< Bytes of the value, of the length prefix (s) or of the field (c).
    uint32_t count;
};

/// A parsed format: items in order, each with its byte order.
struct PackFormat {
    // Byte order is stored per item, so packing and unpacking need no state from the format text.
    std::vector<Item> items;
    size_t values = 0;          ///< Values that packing takes and unpacking gives.
    std::optional<size_t> size; ///< Bytes, when no item has a variable size.
};

// Reads the text once from left to right. A byte order mark holds for the items after it until the
// next mark, and little-endian applies before the first. For "<u2 3x d" the byte total runs 2, 5,
// 13, with 2 values, as padding takes none.
PackFormat Parse(std::string_view text) {
    PackFormat format;
    bool bigEndian = false;
    size_t bytes = 0;
    bool variable = false;
    // Returns the exception instead of throwing it, so each caller shows a `throw`. Positions in
    // messages count from 1.
    auto fail = [&](size_t at, std::string_view problem) {
        return ArgumentError(Format("bad format '{}' at character {}: {}", text, at + 1, problem));
    };
    // Reads digits greedily and moves `at` past them; with no digit there it leaves `at` alone. So
    // "i24u1" asks for an i24 and fails, while "i2 4u1" is an i2 and four u1.
    auto number = [&](size_t& at) -> std::optional<uint64_t> {
        if (at >= text.size() || text[at] < '0' || text[at] > '9') {
            return std::nullopt;
        }
        uint64_t value = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            value = value * 10 + static_cast<uint64_t>(text[at++] - '0');
            // Testing after each digit keeps the value small enough that the next multiplication
            // by 10 cannot overflow, however long the digits run.
            if (value > kMaxCount) {
                throw fail(at - 1, "number too large");
            }
        }
        return value;
    };
    for (size_t at = 0; at < text.size();) {
        char c = text[at];
        if (c == ' ' || c == '\t' || c == '\n') {
            ++at;
            continue;
        }
        if (c == '<' || c == '>' || c == '=') {
            // '=' is settled here into the byte order of the machine that parses the format.
            bigEndian = c == '>' || (c == '=' && std::endian::native == std::endian::big);
            ++at;
            continue;
        }
        size_t start = at;
        // A missing count means 1. The item must follow its count directly: in "3 i2" the space
        // itself is taken as the item code and refused.
        uint64_t count = number(at).value_or(1);
        if (count == 0) {
            throw fail(start, "a count must be at least 1");
        }
        if (at >= text.size()) {
            throw fail(start, "a count must come before an item");
        }
        char code = text[at++];
        // Starts as padding of one byte, so 'x' has nothing left to set, and the other codes
        // change what differs.
        Item item{Kind::Padding, bigEndian, 1, static_cast<uint32_t>(count)};
        switch (code) {
        case 'i':
        case 'u':
        case 's': {
            auto size = number(at);
            if (!size || (*size != 1 && *size != 2 && *size != 4 && *size != 8)) {
                throw fail(at - 1, Format("'{}' needs a size of 1, 2, 4 or 8", code));
            }
            item.kind = code == 'i' ? Kind::Signed : code == 'u' ? Kind::Unsigned : Kind::Prefixed;
            item.size = static_cast<uint32_t>(*size);
            break;
        }
        case 'f':
            item = {Kind::Float, bigEndian, 4, item.count};
            break;
        case 'd':
            item = {Kind::Double, bigEndian, 8, item.count};
            break;
        case 'z':
            item.kind = Kind::Zero;
            break;
        case 'x':
            break;
        case 'c': {
            // A length of 0 is allowed: c0 still takes a value, which must be the empty string,
            // and writes no bytes.
            auto size = number(at);
            if (!size) {
                throw fail(at - 1, "'c' needs a length");
            }
            item.kind = Kind::Fixed;
            item.size = static_cast<uint32_t>(*size);
            break;
        }
        default:
            throw fail(at - 1, Format("unknown item '{}'", code));
        }
        // The length of s and z strings depends on the values, so one such item leaves the whole
        // format without a size.
        if (item.kind == Kind::Prefixed || item.kind == Kind::Zero) {
            variable = true;
        } else {
            // The cast comes before the product: in 32 bits "65536c65536" would multiply to 0.
            bytes += static_cast<size_t>(item.size) * item.count;
        }
        if (item.kind != Kind::Padding) {
            format.values += item.count;
        }
        format.items.push_back(item);
    }
    if (!variable) {
        format.size = bytes;
    }
    return format;
}

// Appends the low `size` bytes of `value`. For 0x0102 in 2 bytes, big-endian shifts by 8 and then
// 0, giving 01 02; little-endian gives 02 01. Negative numbers arrive as two's complement, so -2
// as a little-endian i2 is FE FF.
void WriteInteger(std::string& out, uint64_t value, uint32_t size, bool bigEndian) {
    for (uint32_t i = 0; i < size; ++i) {
        uint32_t shift = 8 * (bigEndian ? size - 1 - i : i);
        out += static_cast<char>(value >> shift);
    }
}

// The reverse of WriteInteger, without sign extension, which UnpackValues adds for signed items.
// The caller must have checked that `size` bytes are there.
uint64_t ReadInteger(const char* data, uint32_t size, bool bigEndian) {
    uint64_t value = 0;
    for (uint32_t i = 0; i < size; ++i) {
        uint32_t shift = 8 * (bigEndian ? size - 1 - i : i);
        // Without the cast to uint8_t, a byte such as 0xFF could be sign-extended where char is
        // signed and overwrite the higher bytes.
        value |= static_cast<uint64_t>(static_cast<uint8_t>(data[i])) << shift;
    }
    return value;
}

/// Packs values that `push(k)` puts on the stack, k counting from 0.
template <class Push>
std::string PackValues(lua_State* L, const PackFormat& format, Push&& push) {
    std::string out;
    if (format.size) {
        out.reserve(*format.size);
    }
    size_t k = 0;
    for (const Item& item : format.items) {
        for (uint32_t n = 0; n < item.count; ++n) {
            // Padding uses up no value, so it neither calls `push` nor advances k, which matches
            // how Parse counts values.
            if (item.kind == Kind::Padding) {
                out += '\0';
                continue;
            }
            // `push` must leave exactly one value on the stack; it is read at -1 and popped at the
            // end of the round.
            push(k);
            auto fail = [&](std::string_view problem) {
                return ArgumentError(Format("value #{}: {}", k + 1, problem));
            };
            int type = lua_type(L, -1);
            switch (item.kind) {
            case Kind::Signed:
            case Kind::Unsigned: {
                lua_Integer value = 0;
                // The type is tested first because Lua's conversion would also accept a numeric
                // string. A float such as 3.0 passes as 3, while 3.5 and "3" are refused.
                if (type != LUA_TNUMBER || !ToExactInteger(L, -1, value)) {
                    throw fail(Format("integer expected, got {}", type == LUA_TNUMBER
                                                                      ? lua_tostring(L, -1)
                                                                      : luaL_typename(L, -1)));
                }
                // 8-byte items take any integer: u8 values past 2^63 - 1 are negative in Lua.
                if (item.size < 8) {
                    // For i2 the range is -32768 to 32767, for u2 0 to 65535. The shifts stay
                    // within a 64-bit lua_Integer because 8-byte items do not get here.
                    int bits = static_cast<int>(item.size) * 8;
                    lua_Integer low =
                        item.kind == Kind::Signed ? -(lua_Integer(1) << (bits - 1)) : 0;
                    lua_Integer high = item.kind == Kind::Signed
                                           ? (lua_Integer(1) << (bits - 1)) - 1
                                           : (lua_Integer(1) << bits) - 1;
                    if (value < low || value > high) {
                        throw fail(Format("{} does not fit {}{}", value,
                                          item.kind == Kind::Signed ? 'i' : 'u', item.size));
                    }
                }
                WriteInteger(out, static_cast<uint64_t>(value), item.size, item.bigEndian);
                break;
            }
            case Kind::Float:
            case Kind::Double: {
                if (type != LUA_TNUMBER) {
                    throw fail(Format("number expected, got {}", luaL_typename(L, -1)));
                }
                double value = lua_tonumber(L, -1);
                if (item.kind == Kind::Float) {
                    // Goes through the integer writer so that the item's byte order applies to the
                    // float's bits. Narrowing loses precision: 0.1 written as f does not read back
                    // equal to 0.1.
                    WriteInteger(out, std::bit_cast<uint32_t>(static_cast<float>(value)), 4,
                                 item.bigEndian);
                } else {
                    WriteInteger(out, std::bit_cast<uint64_t>(value), 8, item.bigEndian);
                }
                break;
            }
            // Reached by Prefixed, Zero and Fixed; Padding has already been dealt with above.
            // Numbers are refused here, although lua_tolstring would convert them.
            default: {
                if (type != LUA_TSTRING) {
                    throw fail(Format("string expected, got {}", luaL_typename(L, -1)));
                }
                size_t size = 0;
                const char* data = lua_tolstring(L, -1, &size);
                std::string_view text(data, size);
                if (item.kind == Kind::Prefixed) {
                    // For s1, 255 >> 8 is 0 and fits, while 300 >> 8 is 1 and is refused. An
                    // 8-byte prefix skips the test, since shifting a 64-bit size by 64 bits is
                    // undefined.
                    if (item.size < 8 && size >> (8 * item.size) != 0) {
                        throw fail(
                            Format("a string of {} bytes is too long for s{}", size, item.size));
                    }
                    WriteInteger(out, size, item.size, item.bigEndian);
                    out += text;
                } else if (item.kind == Kind::Zero) {
                    // Reading z stops at the first zero byte, so a zero inside the text would cut
                    // the string short and shift everything after it.
                    if (text.find('\0') != std::string_view::npos) {
                        throw fail("a string with a zero byte cannot be written as z");
                    }
                    out += text;
                    out += '\0';
                } else {
                    if (size > item.size) {
                        throw fail(
                            Format("a string of {} bytes is too long for c{}", size, item.size));
                    }
                    out += text;
                    // "abc" as c5 gains two zero bytes. Unpacking returns all five bytes, so the
                    // padding comes back as part of the string.
                    out.append(item.size - size, '\0');
                }
                break;
            }
            }
            lua_pop(L, 1);
            ++k;
        }
    }
    return out;
}

/// Reads values from `data` at `position` (from 0), giving each, on top of the stack, to `take`.
/// Returns the position after the last.
template <class Take>
size_t UnpackValues(lua_State* L, const PackFormat& format, std::string_view data, size_t position,
                    Take&& take) {
    // `position` starts at or before the end of the data and moves forward after a bounds check or
    // a found zero byte, so it stays within the data.
    for (const Item& item : format.items) {
        for (uint32_t n = 0; n < item.count; ++n) {
            auto need = [&](size_t size, std::string_view what) {
                // Compares with the bytes left instead of adding to `position`: the subtraction
                // cannot go below zero, and a sum with a huge size could wrap.
                if (size > data.size() - position) {
                    throw ArgumentError(
                        Format("the data ends inside {} at byte {}", what, position + 1));
                }
            };
            switch (item.kind) {
            case Kind::Padding:
                need(1, "padding");
                ++position;
                // Continues the loop over n, past the shared step below, because padding gives no
                // value to `take`.
                continue;
            case Kind::Signed:
            case Kind::Unsigned: {
                need(item.size, "an integer");
                uint64_t value = ReadInteger(data.data() + position, item.size, item.bigEndian);
                if (item.kind == Kind::Signed && item.size < 8) {
                    // Moves the sign bit to the top and shifts back arithmetically. The i1 byte FE
                    // is shifted left by 56, then right by 56 as a signed number, giving -2.
                    uint32_t unused = 64 - 8 * item.size;
                    value = static_cast<uint64_t>(static_cast<int64_t>(value << unused) >> unused);
                }
                // A u8 value above the largest Lua integer comes out negative: eight bytes of FF
                // give -1, which packs to the same bytes again.
                lua_pushinteger(L, static_cast<lua_Integer>(value));
                break;
            }
            case Kind::Float:
                need(4, "a float");
                lua_pushnumber(L, std::bit_cast<float>(static_cast<uint32_t>(
                                      ReadInteger(data.data() + position, 4, item.bigEndian))));
                break;
            case Kind::Double:
                need(8, "a double");
                lua_pushnumber(L, std::bit_cast<double>(
                                      ReadInteger(data.data() + position, 8, item.bigEndian)));
                break;
            case Kind::Prefixed: {
                need(item.size, "a length");
                uint64_t size = ReadInteger(data.data() + position, item.size, item.bigEndian);
                position += item.size;
                // Compared as a 64-bit number before any narrowing, since the length comes from
                // the data. For s1 with the bytes 03 61 62, three bytes are promised and two are
                // left, so it fails. `position` is already past the prefix, so the message points
                // at the string itself.
                if (size > data.size() - position) {
                    throw ArgumentError(
                        Format("the data ends inside a string of {} bytes at byte {}", size,
                               position + 1));
                }
                PushBytes(L, data.substr(position, static_cast<size_t>(size)));
                position += static_cast<size_t>(size);
                take();
                continue;
            }
            case Kind::Zero: {
                // A search that starts at the end of the data finds nothing and so reports the
                // missing zero byte.
                size_t end = data.find('\0', position);
                if (end == std::string_view::npos) {
                    throw ArgumentError(
                        Format("no zero byte ends the string at byte {}", position + 1));
                }
                PushBytes(L, data.substr(position, end - position));
                // Steps over the zero byte too: reading "ab", a zero and "c" from 0 gives "ab" and
                // goes on at 3.
                position = end + 1;
                take();
                continue;
            }
            case Kind::Fixed:
                need(item.size, "a fixed-size string");
                PushBytes(L, data.substr(position, item.size));
                break;
            }
            // The shared step for integers, floats and fixed strings, whose width is item.size.
            // Padding, Prefixed and Zero have moved `position` themselves and do not come here.
            position += item.size;
            take();
        }
    }
    return position;
}

/// The optional start position (from 1; negative counts from the end), as an offset from 0.
size_t CheckPosition(lua_State* L, int index, size_t size) {
    lua_Integer position = luaL_optinteger(L, index, 1);
    if (position < 0) {
        // With 5 bytes, -1 becomes 5, the last byte, and -5 becomes 1; -6 becomes 0 and is refused
        // below.
        position += static_cast<lua_Integer>(size) + 1;
    }
    // One past the end is allowed, so a loop that has read everything may pass the returned
    // position back in, and empty data accepts position 1.
    luaL_argcheck(L, position >= 1 && position <= static_cast<lua_Integer>(size) + 1, index,
                  "position out of range");
    return static_cast<size_t>(position - 1);
}

// --- struct --------------------------------------------------------------------------------------

int StructPack(lua_State* L) {
    std::string_view text = CheckBytes(L, 1);
    return Named(L, "struct.pack", [&] {
        PackFormat format = Parse(text);
        int given = lua_gettop(L) - 1;
        // Extra values are an error as well as missing ones. The check also means the indexes
        // pushed below are all real arguments.
        if (static_cast<size_t>(given) != format.values) {
            throw ArgumentError(
                Format("the format takes {} values, and {} were given", format.values, given));
        }
        luaL_checkstack(L, 2, nullptr);
        std::string out =
            PackValues(L, format, [&](size_t k) { lua_pushvalue(L, 2 + static_cast<int>(k)); });
        PushBytes(L, out);
        return 1;
    });
}

int StructUnpack(lua_State* L) {
    std::string_view text = CheckBytes(L, 1);
    std::string_view data = CheckBytes(L, 2);
    // Done outside Named, so a bad position is raised as an ordinary argument error, before the
    // format is parsed.
    size_t position = CheckPosition(L, 3, data.size());
    return Named(L, "struct.unpack", [&] {
        PackFormat format = Parse(text);
        // All results stay on the Lua stack, so room for them and the end position is reserved
        // before reading. The first test keeps the count plus one within int.
        if (format.values >= INT32_MAX || !lua_checkstack(L, static_cast<int>(format.values) + 1)) {
            throw ArgumentError("the format gives too many values for results");
        }
        // `take` does nothing because a value left on the stack is already a result, in order.
        size_t end = UnpackValues(L, format, data, position, [] {});
        // Counts from 1 and names the first unread byte, so it can be the start of the next call:
        // "i2" read from the beginning returns its value and 3.
        lua_pushinteger(L, static_cast<lua_Integer>(end + 1));
        return static_cast<int>(format.values) + 1;
    });
}

int StructSize(lua_State* L) {
    std::string_view text = CheckBytes(L, 1);
    return Named(L, "struct.size", [&] {
        PackFormat format = Parse(text);
        if (!format.size) {
            throw ArgumentError("the format has strings of variable size");
        }
        lua_pushinteger(L, static_cast<lua_Integer>(*format.size));
        return 1;
    });
}

// --- pack ----------------------------------------------------------------------------------------

/// The format of argument `index`: a compiled one, or text parsed now into `parsed`.
const PackFormat& CheckFormat(lua_State* L, int index, PackFormat& parsed) {
    // The returned reference points into the userdata or to `parsed`. The caller must therefore
    // keep the argument on the stack and `parsed` alive while using the format.
    if (auto* compiled = static_cast<PackFormat*>(luaL_testudata(L, index, kFormatClass))) {
        return *compiled;
    }
    parsed = Parse(CheckBytes(L, index));
    return parsed;
}

int PackPack(lua_State* L) {
    return Named(L, "pack.pack", [&] {
        PackFormat parsed;
        const PackFormat& format = CheckFormat(L, 1, parsed);
        luaL_checktype(L, 2, LUA_TTABLE);
        // The raw length ignores any `__len`, as the raw reads below ignore `__index`. A nil that
        // the length counts over is pushed as nil and fails the type check in PackValues.
        auto given = static_cast<size_t>(lua_rawlen(L, 2));
        if (given != format.values) {
            throw ArgumentError(
                Format("the format takes {} values, and the list has {}", format.values, given));
        }
        std::string out = PackValues(
            L, format, [&](size_t k) { lua_rawgeti(L, 2, static_cast<lua_Integer>(k + 1)); });
        PushBytes(L, out);
        return 1;
    });
}

int PackUnpack(lua_State* L) {
    return Named(L, "pack.unpack", [&] {
        PackFormat parsed;
        const PackFormat& format = CheckFormat(L, 1, parsed);
        std::string_view data = CheckBytes(L, 2);
        size_t position = CheckPosition(L, 3, data.size());
        // Fixes the stack at three slots, filling an absent position with nil, so the new list is
        // at index 4, where the `take` below stores.
        lua_settop(L, 3);
        // The size is a hint, capped at 2^20, so a short format with an enormous count cannot
        // claim a huge table before the data proves long enough. The list still grows past it as
        // needed.
        lua_createtable(L, static_cast<int>(std::min<size_t>(format.values, 1u << 20)), 0);
        lua_Integer n = 0;
        // lua_rawseti pops each value, so the stack stays level for any number of values, unlike
        // struct.unpack, which needs a slot for each.
        size_t end = UnpackValues(L, format, data, position, [&] { lua_rawseti(L, 4, ++n); });
        lua_pushinteger(L, static_cast<lua_Integer>(end + 1));
        return 2;
    });
}

int PackSize(lua_State* L) {
    return Named(L, "pack.size", [&] {
        PackFormat parsed;
        const PackFormat& format = CheckFormat(L, 1, parsed);
        if (!format.size) {
            throw ArgumentError("the format has strings of variable size");
        }
        lua_pushinteger(L, static_cast<lua_Integer>(*format.size));
        return 1;
    });
}

int PackCompile(lua_State* L) {
    std::string_view text = CheckBytes(L, 1);
    return Named(L, "pack.compile", [&] {
        // Parse runs before NewObject is entered, so a bad format raises its error without leaving
        // a userdata behind. The object's vector is freed by the `__gc` that DefineClass set.
        NewObject<PackFormat>(L, kFormatClass, 0, Parse(text));
        return 1;
    });
}

} // namespace

// This module has no compiled formats: its functions parse the text on each call.
int OpenStruct(lua_State* L) {
    static constexpr Function kFunctions[] = {
        {"pack", &Guarded<StructPack>},
        {"unpack", &Guarded<StructUnpack>},
        {"size", &Guarded<StructSize>},
    };
    NewModule(L, kFunctions);
    return 1;
}

int OpenPack(lua_State* L) {
    // A compiled format's methods are the module's functions, with the format as the first
    // argument.
    static constexpr Function kMethods[] = {
        {"pack", &Guarded<PackPack>},
        {"unpack", &Guarded<PackUnpack>},
        {"size", &Guarded<PackSize>},
    };
    // Must happen before a script can compile a format, as NewObject looks the metatable up by
    // name. Its `__index` makes fmt:unpack(data) the same call as pack.unpack(fmt, data).
    DefineClass<PackFormat>(L, kFormatClass, kMethods);
    // DefineClass leaves the metatable on the stack; the registry keeps it.
    lua_pop(L, 1);
    static constexpr Function kFunctions[] = {
        {"pack", &Guarded<PackPack>},
        {"unpack", &Guarded<PackUnpack>},
        {"size", &Guarded<PackSize>},
        {"compile", &Guarded<PackCompile>},
    };
    NewModule(L, kFunctions);
    return 1;
}

} // namespace Vantor::LuaModules
