// Conversions between Lua values and native slots, driven by value types.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <lua.hpp>
#include <new>

#include "engine/script/LuaBinding.h"

namespace Vantor::Lua {

// Moves values between the Lua stack and native memory, choosing each conversion by the
// `ValueKind` of a `ValueType`. `ReadValue` fills storage that is already constructed, often a
// `Slot`, and recurses through containers, tuples, optionals and structs; `PushValue` goes the
// other way, and `Accepts` tests a stack value without converting it. `PushMember` and
// `WriteMember` build on these for member access, with `SelfFor` finding the native instance
// behind a userdata. Native data reaches Lua as userdata with a `Box` header, marked by the
// address of `kBoxTag` and told apart by `BoxKind`. Failed reads throw `ConversionError`, and each
// enclosing container adds its own context to the message.
const char kBoxTag = 0;

// The value lives in the same userdata block, `kStorageOffset` bytes in. A header that grew past
// that offset would be overwritten by its own value, so this stops the build instead.
static_assert(sizeof(ValueBox) <= ValueBox::kStorageOffset);
static_assert(sizeof(ProxyBox) <= ProxyBox::kStorageOffset);

// Reads the pointer kept in the extra space in front of every `lua_State`. It must have been set
// before the first call, since it is dereferenced without a test. Lua copies the main thread's
// extra space into new coroutines, so they find the same context.
Context& ContextOf(lua_State* L) noexcept {
    return **static_cast<Context**>(lua_getextraspace(L));
}

namespace {

/// `ToBox`, inlined into the lookups below that every call and member access goes through.
inline Box* BoxAt(lua_State* L, int index) noexcept {
    // A light userdata has no length, so the size test keeps to full userdata big enough to
    // hold the tag.
    auto* box = static_cast<Box*>(lua_touserdata(L, index));
    if (box == nullptr || lua_rawlen(L, index) < sizeof(Box)) {
        return nullptr;
    }
    // Only the tag's address matters, not its value: a userdata made by another library will not
    // hold a pointer to this variable, so it yields null rather than a bad cast.
    return box->tag == &kBoxTag ? box : nullptr;
}

} // namespace

Box* ToBox(lua_State* L, int index) noexcept {
    return BoxAt(L, index);
}

// A box that is returned may still have an empty `object`, so callers test `box->object` before
// they use it.
ObjectBox* ToObjectBox(lua_State* L, int index) noexcept {
    Box* box = BoxAt(L, index);
    return box && box->kind == BoxKind::Object ? static_cast<ObjectBox*>(box) : nullptr;
}

// Gives null for a box whose value has not finished constructing, so callers may use `Storage()`
// without a further test.
ValueBox* ToValueBox(lua_State* L, int index) noexcept {
    Box* box = BoxAt(L, index);
    if (box == nullptr || box->kind != BoxKind::Value) {
        return nullptr;
    }
    auto* value = static_cast<ValueBox*>(box);
    return value->constructed ? value : nullptr;
}

ProxyBox* ToProxyBox(lua_State* L, int index) noexcept {
    Box* box = BoxAt(L, index);
    return box && box->kind == BoxKind::Proxy ? static_cast<ProxyBox*>(box) : nullptr;
}

// Names a stack value for error messages. Script names are used where a described type is known,
// so a script sees the class or struct name instead of Lua's bare "userdata" or "table".
std::string DescribeValue(lua_State* L, int index) {
    switch (lua_type(L, index)) {
    case LUA_TNONE:
        return "no value";
    case LUA_TNUMBER:
        return lua_isinteger(L, index) ? "integer" : "number";
    case LUA_TTABLE:
        // Classes are exposed to Lua as tables, so a type table has to be told apart from an
        // ordinary one before the plain "table" answer.
        if (const TypeInfo* type = ToTypeTable(L, index)) {
            return "class " + type->ScriptName();
        }
        return "table";
    case LUA_TUSERDATA:
        if (Box* box = ToBox(L, index)) {
            switch (box->kind) {
            case BoxKind::Object:
                return static_cast<ObjectBox*>(box)->type->ScriptName();
            case BoxKind::Value: {
                auto* value = static_cast<ValueBox*>(box);
                // Only struct boxes have `described` set, in `PushValueBox`. Tuples and boxed
                // functions fall back to the display name of their value type.
                return value->described ? value->described->ScriptName()
                                        : value->type->DisplayName();
            }
            case BoxKind::Proxy:
                return static_cast<ProxyBox*>(box)->type->DisplayName();
            }
        }
        return "userdata";
    default:
        return luaL_typename(L, index);
    }
}

// Never returns. Callers rely on that: the code after a call goes on as if the type test had
// passed.
void ThrowMismatch(lua_State* L, int index, const ValueType& expected) {
    std::string wanted = expected.kind == ValueKind::Type ? "class" : expected.DisplayName();
    throw ConversionError(wanted + " expected, got " + DescribeValue(L, index));
}

// --- Slots ---------------------------------------------------------------------------------------

Slot::Slot(const ValueType& type) : m_Type(type) {
    bool fits = type.size <= sizeof(m_Inline) && type.align <= alignof(std::max_align_t);
    m_Data = fits ? m_Inline : ::operator new(type.size, std::align_val_t(type.align));
    try {
        // If this throws, the destructor will not run because the `Slot` was never completed, so
        // the heap block has to be released here.
        type.construct(m_Data);
    } catch (...) {
        if (m_Data != m_Inline) {
            ::operator delete(m_Data, std::align_val_t(type.align));
        }
        throw;
    }
}

// The value is destroyed before its memory goes. The heap block came from the aligned `operator
// new`, so it must go back through the aligned `operator delete` with the same alignment.
Slot::~Slot() {
    m_Type.destruct(m_Data);
    if (m_Data != m_Inline) {
        ::operator delete(m_Data, std::align_val_t(m_Type.align));
    }
}

// --- Numbers -------------------------------------------------------------------------------------

namespace {

// The bounds have different signedness so that one struct covers all the integer kinds: `min`
// reaches down to INT64_MIN and `max` up to UINT64_MAX.
struct IntegerRange {
    int64_t min;
    uint64_t max;
};

/// The integer kind that holds an enumeration's values.
ValueKind EnumStorage(const ValueType& type) {
    // An unsigned enumeration of 2 bytes maps to `UInt16`, for example, and so gets the range 0 to
    // 65535. Sizes other than 1, 2 and 4 are handled as 64 bits.
    switch (type.size) {
    case 1:
        return type.isSigned ? ValueKind::Int8 : ValueKind::UInt8;
    case 2:
        return type.isSigned ? ValueKind::Int16 : ValueKind::UInt16;
    case 4:
        return type.isSigned ? ValueKind::Int32 : ValueKind::UInt32;
    default:
        return type.isSigned ? ValueKind::Int64 : ValueKind::UInt64;
    }
}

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
    case ValueKind::UInt64:
        return {0, UINT64_MAX};
    default:
        return {INT64_MIN, INT64_MAX};
    }
}

// Exactly 2^63, which a double can represent. INT64_MAX cannot be represented and would round up
// to this same number, so range tests on floats compare against this with a strict less-than.
constexpr double kTwoTo63 = 9223372036854775808.0;

/// The integer at `index`, as the unsigned bits of a 64-bit value, checked against the range of
/// `kind`. A float is taken when it holds an exact integer.
uint64_t ReadInteger(lua_State* L, int index, const ValueType& type) {
    // An enumeration is checked against the range of its underlying integer, not against its named
    // values.
    IntegerRange range = RangeOf(type.kind == ValueKind::Enum ? EnumStorage(type) : type.kind);
    bool negative;
    uint64_t bits;
    if (lua_isinteger(L, index)) {
        lua_Integer value = lua_tointeger(L, index);
        negative = value < 0;
        bits = static_cast<uint64_t>(value);
    } else {
        // `lua_tonumber` would also convert a string such as "12", so the type is tested first to
        // keep strings out of integer slots.
        if (lua_type(L, index) != LUA_TNUMBER) {
            ThrowMismatch(L, index, type);
        }
        double value = lua_tonumber(L, index);
        // The tests are written as negations so that NaN, for which every comparison is false, is
        // refused. Infinity equals its own floor and is caught by the second test. 3.0 passes and
        // 3.5 does not; the accepted span runs from -2^63 up to, but not including, 2^64.
        if (!(value == std::floor(value)) || !(value >= -kTwoTo63 && value < 2 * kTwoTo63)) {
            throw ConversionError(Format("number has no integer representation (got {})", value));
        }
        negative = value < 0;
        // Converting a double of 2^63 or more to `int64_t` is undefined, and so is converting a
        // negative one straight to `uint64_t`. Each half therefore takes its own route, and -1.0
        // ends as all bits set.
        bits = value >= kTwoTo63 ? static_cast<uint64_t>(value)
                                 : static_cast<uint64_t>(static_cast<int64_t>(value));
    }
    // The sign picks the bound and the way the bits are compared. For `Int8`, 200 is not negative
    // and fails against 127. For `UInt8`, -1 is compared as signed with the minimum 0 and fails,
    // although its bits read as unsigned would be huge.
    bool fits = negative ? static_cast<int64_t>(bits) >= range.min : bits <= range.max;
    if (!fits) {
        std::string shown =
            negative ? std::to_string(static_cast<int64_t>(bits)) : std::to_string(bits);
        throw ConversionError(
            Format("integer between {} and {} expected, got {}", range.min, range.max, shown));
    }
    return bits;
}

// Expects bits that `ReadInteger` has already checked against the same kind. Signed and unsigned
// kinds can share a case because only the low bits are kept: -1 stored as `Int8` becomes the byte
// 0xFF, which reads back as -1.
void StoreInteger(ValueKind kind, void* out, uint64_t bits) {
    switch (kind) {
    case ValueKind::Int8:
    case ValueKind::UInt8:
        *static_cast<uint8_t*>(out) = static_cast<uint8_t>(bits);
        break;
    case ValueKind::Int16:
    case ValueKind::UInt16:
        *static_cast<uint16_t*>(out) = static_cast<uint16_t>(bits);
        break;
    case ValueKind::Int32:
    case ValueKind::UInt32:
        *static_cast<uint32_t*>(out) = static_cast<uint32_t>(bits);
        break;
    default:
        *static_cast<uint64_t*>(out) = bits;
        break;
    }
}

// Unlike `StoreInteger`, each signedness needs its own case here, since widening has to extend the
// sign: the byte 0xFF is -1 as `Int8` but 255 as `UInt8`.
void PushInteger(lua_State* L, ValueKind kind, const void* value) {
    switch (kind) {
    case ValueKind::Int8:
        lua_pushinteger(L, *static_cast<const int8_t*>(value));
        break;
    case ValueKind::UInt8:
        lua_pushinteger(L, *static_cast<const uint8_t*>(value));
        break;
    case ValueKind::Int16:
        lua_pushinteger(L, *static_cast<const int16_t*>(value));
        break;
    case ValueKind::UInt16:
        lua_pushinteger(L, *static_cast<const uint16_t*>(value));
        break;
    case ValueKind::Int32:
        lua_pushinteger(L, *static_cast<const int32_t*>(value));
        break;
    case ValueKind::UInt32:
        lua_pushinteger(L, *static_cast<const uint32_t*>(value));
        break;
    case ValueKind::Int64:
        lua_pushinteger(L, *static_cast<const int64_t*>(value));
        break;
    default: {
        uint64_t bits = *static_cast<const uint64_t*>(value);
        // Past Lua's integers, the nearest float says more than a wrapped negative number.
        if (bits > uint64_t(INT64_MAX)) {
            lua_pushnumber(L, static_cast<lua_Number>(bits));
        } else {
            lua_pushinteger(L, static_cast<lua_Integer>(bits));
        }
        break;
    }
    }
}

// Returns a view into Lua's own memory, valid only while the string stays on the stack, so callers
// copy it at once. The length is carried along because Lua strings may contain zero bytes.
std::string_view ReadString(lua_State* L, int index, const ValueType& type) {
    int kind = lua_type(L, index);
    if (kind != LUA_TSTRING && kind != LUA_TNUMBER) {
        ThrowMismatch(L, index, type);
    }
    size_t length = 0;
    // A number is converted in its own stack slot, which belongs to the caller of the binding.
    const char* text = lua_tolstring(L, index, &length);
    return {text, length};
}

// --- Containers from tables ----------------------------------------------------------------------

void ReadListTable(lua_State* L, int index, const ValueType& type, void* out) {
    const ListOps& ops = *type.list;
    auto count = static_cast<size_t>(lua_rawlen(L, index));
    // Shrinking to zero first makes every element new. Without it, an old struct element would
    // keep the fields that its new table does not mention, because `ReadStructTable` writes only
    // the fields it finds.
    ops.resize(out, 0);
    ops.resize(out, count);
    for (size_t i = 0; i < count; ++i) {
        lua_rawgeti(L, index, static_cast<lua_Integer>(i + 1));
        try {
            ReadValue(L, -1, *type.element, ops.at(out, i));
        } catch (const ConversionError& error) {
            // Rethrowing at each level builds the message from the inside out, so an error in a
            // nested list names the item at every depth. Items are counted from 1, as the script
            // sees them.
            throw ConversionError(
                Format("{} expected, item {}: {}", type.DisplayName(), i + 1, error.what()));
        }
        lua_pop(L, 1);
    }
}

/// Keys of a table in a stable order: numbers, then strings, each ascending, then the others as
/// the table gives them. A map's order can be seen, so it must not depend on Lua's hashing.
struct KeyOrder {
    // The key's index, from 1, in the temporary `keys` table, where the original Lua value is kept
    // for the second pass.
    int position;
    // 0 for numbers, 1 for strings, 2 for everything else.
    int rank;
    double number;
    std::string_view text;
};

// Works in two passes: the first collects the keys, the second reads the entries in sorted order.
// A table with the keys "b", 10, "a" and 2 is thus inserted as 2, 10, "a", "b".
void ReadMapTable(lua_State* L, int index, const ValueType& type, void* out) {
    const MapOps& ops = *type.map;
    ops.clear(out);
    lua_newtable(L);
    int keys = lua_gettop(L);
    std::vector<KeyOrder> order;
    lua_pushnil(L);
    while (lua_next(L, index) != 0) {
        // Drops the value and stores a copy of the key, because `lua_next` needs the key itself
        // left on top to find the next entry.
        lua_pop(L, 1);
        lua_pushvalue(L, -1);
        int position = static_cast<int>(order.size()) + 1;
        lua_rawseti(L, keys, position);
        KeyOrder key{position, 2, 0.0, {}};
        if (lua_type(L, -1) == LUA_TNUMBER) {
            key.rank = 0;
            key.number = lua_tonumber(L, -1);
        } else if (lua_type(L, -1) == LUA_TSTRING) {
            // Reached only for real strings. `lua_tolstring` on a number would change the key in
            // place and confuse the `lua_next` call that follows.
            size_t length = 0;
            const char* text = lua_tolstring(L, -1, &length);
            key.rank = 1;
            key.text = {text, length}; // Kept alive by the keys table.
        }
        order.push_back(key);
    }
    std::stable_sort(order.begin(), order.end(), [](const KeyOrder& a, const KeyOrder& b) {
        if (a.rank != b.rank) {
            return a.rank < b.rank;
        }
        // Two keys of rank 2 compare as equal, so the stable sort leaves them in the order in
        // which they were met.
        return a.rank == 0 ? a.number < b.number : a.rank == 1 && a.text < b.text;
    });
    Slot key(*type.key);
    for (const KeyOrder& entry : order) {
        lua_rawgeti(L, keys, entry.position);
        try {
            ReadValue(L, -1, *type.key, key.Get());
            lua_rawget(L, index);
            ReadValue(L, -1, *type.element, ops.insert(out, key.Get()));
        } catch (const ConversionError& error) {
            throw ConversionError(Format("{} expected: {}", type.DisplayName(), error.what()));
        }
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
}

// Writes the fields the table names and leaves the others in `out` as they were, so a fresh `Slot`
// supplies defaults for them. An unknown, hidden, static or read-only name is an error rather than
// being skipped, which makes a misspelled field visible to the script.
void ReadStructTable(lua_State* L, int index, const ValueType& type, void* out) {
    const TypeInfo& described = *type.Described();
    lua_pushnil(L);
    while (lua_next(L, index) != 0) {
        const MemberInfo* field = nullptr;
        if (lua_type(L, -2) == LUA_TSTRING) {
            // A name can belong to several members, so the search goes on until it meets a field
            // or property that can be written.
            for (const MemberInfo* member : described.FindMembers(lua_tostring(L, -2))) {
                if ((member->kind == MemberKind::Field || member->kind == MemberKind::Property) &&
                    !member->IsStatic() && member->IsWritable() && IsVisible(*member)) {
                    field = member;
                    break;
                }
            }
        }
        if (field == nullptr) {
            std::string key = lua_type(L, -2) == LUA_TSTRING ? Format("'{}'", lua_tostring(L, -2))
                                                             : DescribeValue(L, -2);
            throw ConversionError(Format("{} has no field {}", described.ScriptName(), key));
        }
        try {
            // The value is converted in a slot of the field's own type and handed over through
            // `Write`, so a failed conversion never reaches this field. Fields handled earlier in
            // the loop have already been written by then.
            Slot value(*field->valueType);
            ReadValue(L, -1, *field->valueType, value.Get());
            field->Write(out, value.Get());
        } catch (const ConversionError& error) {
            throw ConversionError(Format("{} expected, field '{}': {}", described.ScriptName(),
                                         field->name, error.what()));
        }
        lua_pop(L, 1);
    }
}

// The tuple's type sets the number of items, not the table. A missing item is read as nil, which
// an optional accepts and a number refuses; items past the end are ignored.
void ReadTupleTable(lua_State* L, int index, const ValueType& type, void* out) {
    auto items = type.tuple->items();
    for (size_t i = 0; i < items.size(); ++i) {
        lua_rawgeti(L, index, static_cast<lua_Integer>(i + 1));
        try {
            ReadValue(L, -1, *items[i], type.tuple->item(out, i));
        } catch (const ConversionError& error) {
            throw ConversionError(
                Format("{} expected, item {}: {}", type.DisplayName(), i + 1, error.what()));
        }
        lua_pop(L, 1);
    }
}

void ReadObject(lua_State* L, int index, const ValueType& type, void* out) {
    if (lua_isnil(L, index)) {
        type.storeObject(out, nullptr);
        return;
    }
    ObjectBox* box = ToObjectBox(L, index);
    // A box can outlast its object. Such a box is refused here, while a plain nil was stored as a
    // null object above.
    if (box == nullptr || !box->object) {
        ThrowMismatch(L, index, type);
    }
    const TypeInfo& expected = *type.Described();
    // A type without a description cannot be tested here, so for it `storeObject` decides, and its
    // `ArgumentError` is turned into the usual mismatch message below.
    if (expected.IsDescribed() && !ObjectIsA(box->object.Get(), expected)) {
        ThrowMismatch(L, index, type);
    }
    try {
        type.storeObject(out, box->object.Get());
    } catch (const ArgumentError&) {
        ThrowMismatch(L, index, type);
    }
}

} // namespace

// `out` must already hold a constructed value of `type`, because most cases assign to it. When a
// container or struct read throws, `out` may be partly filled; `WriteMember` reads into a `Slot`
// for that reason.
void ReadValue(lua_State* L, int index, const ValueType& type, void* out) {
    if (type.kind == ValueKind::Struct) {
        // The common case first: a value of the very type, such as a `Vector3` argument.
        if (ValueBox* box = ToValueBox(L, index); box && box->type == &type) {
            if (type.trivial) {
                std::memcpy(out, box->Storage(), type.size);
            } else {
                type.assign(out, box->Storage());
            }
            return;
        }
    }
    if (!IsPlainValue(type.kind)) {
        // Containers and structs push while they read.
        index = lua_absindex(L, index);
        // Runs again at every level of nesting, so each level reserves its own room. A table that
        // contains itself, read into a type that can nest without end, is stopped here with an
        // error instead of overrunning the Lua stack.
        if (!lua_checkstack(L, 8)) {
            throw ConversionError("the value is nested too deeply");
        }
    }
    switch (type.kind) {
    case ValueKind::Void:
        return;
    case ValueKind::Int32:
        // The common case first, without the general range checks.
        if (lua_isinteger(L, index)) {
            lua_Integer value = lua_tointeger(L, index);
            if (value >= INT32_MIN && value <= INT32_MAX) {
                *static_cast<int32_t*>(out) = static_cast<int32_t>(value);
                return;
            }
        }
        // Floats such as 3.0 and integers out of range come here, the first to be accepted and the
        // second to get the detailed error.
        StoreInteger(type.kind, out, ReadInteger(L, index, type));
        return;
    case ValueKind::Bool:
        if (lua_type(L, index) != LUA_TBOOLEAN) {
            ThrowMismatch(L, index, type);
        }
        *static_cast<bool*>(out) = lua_toboolean(L, index) != 0;
        return;
    case ValueKind::Int8:
    case ValueKind::UInt8:
    case ValueKind::Int16:
    case ValueKind::UInt16:
    case ValueKind::UInt32:
    case ValueKind::Int64:
    case ValueKind::UInt64:
        StoreInteger(type.kind, out, ReadInteger(L, index, type));
        return;
    case ValueKind::Enum:
        // By the value type's own size: the enumeration need not be described.
        StoreInteger(EnumStorage(type), out, ReadInteger(L, index, type));
        return;
    case ValueKind::Float:
    case ValueKind::Double: {
        if (lua_type(L, index) != LUA_TNUMBER) {
            ThrowMismatch(L, index, type);
        }
        lua_Number value = lua_tonumber(L, index);
        if (type.kind == ValueKind::Float) {
            *static_cast<float*>(out) = static_cast<float>(value);
        } else {
            *static_cast<double*>(out) = value;
        }
        return;
    }
    case ValueKind::String: {
        std::string_view text = ReadString(L, index, type);
        static_cast<std::string*>(out)->assign(text.data(), text.size());
        return;
    }
    case ValueKind::Bytes: {
        std::string_view text = ReadString(L, index, type);
        auto& data = static_cast<Bytes*>(out)->data;
        data.assign(reinterpret_cast<const uint8_t*>(text.data()),
                    reinterpret_cast<const uint8_t*>(text.data()) + text.size());
        return;
    }
    case ValueKind::Struct:
    case ValueKind::Tuple: {
        if (ValueBox* box = ToValueBox(L, index); box && box->type == &type) {
            // Matters for tuples; a struct box of this very type was already copied at the top.
            // Type tables are excluded in the next test because a class is also a Lua table and
            // would otherwise be read as a set of fields.
            type.assign(out, box->Storage());
        } else if (lua_type(L, index) == LUA_TTABLE && ToTypeTable(L, index) == nullptr) {
            if (type.kind == ValueKind::Struct) {
                ReadStructTable(L, index, type, out);
            } else {
                ReadTupleTable(L, index, type, out);
            }
        } else {
            ThrowMismatch(L, index, type);
        }
        return;
    }
    case ValueKind::Object:
    case ValueKind::Handle:
    case ValueKind::Interface:
        ReadObject(L, index, type, out);
        return;
    case ValueKind::List:
    case ValueKind::Map:
        // A native container of the same type is copied as a whole, without converting its items
        // through Lua. Only an ordinary table is read item by item.
        if (const void* same = SameContainerOf(L, index, type)) {
            type.assign(out, same);
        } else if (lua_type(L, index) == LUA_TTABLE && ToTypeTable(L, index) == nullptr) {
            if (type.kind == ValueKind::List) {
                ReadListTable(L, index, type, out);
            } else {
                ReadMapTable(L, index, type, out);
            }
        } else {
            ThrowMismatch(L, index, type);
        }
        return;
    case ValueKind::Optional:
        if (lua_isnil(L, index)) {
            type.optional->reset(out);
        } else {
            ReadValue(L, index, *type.element, type.optional->emplace(out));
        }
        return;
    case ValueKind::Function:
        if (lua_isnil(L, index)) {
            type.function->clear(out);
        } else if (lua_type(L, index) == LUA_TFUNCTION) {
            // A Lua function gets wrapped, while a native callable that was pushed earlier comes
            // back as a box of this same type and is assigned directly.
            type.function->assignScript(out, MakeFunction(L, index));
        } else if (ValueBox* box = ToValueBox(L, index); box && box->type == &type) {
            type.assign(out, box->Storage());
        } else {
            ThrowMismatch(L, index, type);
        }
        return;
    case ValueKind::Event:
        throw ConversionError("an event cannot be assigned; use :Add(f) and :Remove(f)");
    case ValueKind::Script:
        *static_cast<ScriptValue*>(out) =
            lua_isnoneornil(L, index) ? ScriptValue() : ScriptValue(MakeReference(L, index));
        return;
    case ValueKind::Type:
        if (const TypeInfo* described = ToTypeTable(L, index)) {
            *static_cast<const TypeInfo**>(out) = described;
        } else {
            ThrowMismatch(L, index, type);
        }
        return;
    }
}

// Looks at the kind of value only, so true does not promise that `ReadValue` will succeed: 300 is
// accepted for `UInt8`, and a table is accepted for a list whatever its items are. `strict` leaves
// out the conversions between integers, floats and strings, and the building of structs and tuples
// from tables.
bool Accepts(lua_State* L, int index, const ValueType& type, bool strict) {
    int kind = lua_type(L, index);
    switch (type.kind) {
    case ValueKind::Void:
    case ValueKind::Event:
        return false;
    case ValueKind::Bool:
        return kind == LUA_TBOOLEAN;
    case ValueKind::Int8:
    case ValueKind::UInt8:
    case ValueKind::Int16:
    case ValueKind::UInt16:
    case ValueKind::Int32:
    case ValueKind::UInt32:
    case ValueKind::Int64:
    case ValueKind::UInt64:
    case ValueKind::Enum:
        // With `strict`, 3 matches the integer kinds only and 3.0 the floating kinds only. Without
        // it, either one matches both groups.
        return kind == LUA_TNUMBER && (!strict || lua_isinteger(L, index));
    case ValueKind::Float:
    case ValueKind::Double:
        return kind == LUA_TNUMBER && (!strict || !lua_isinteger(L, index));
    case ValueKind::String:
    case ValueKind::Bytes:
        return kind == LUA_TSTRING || (!strict && kind == LUA_TNUMBER);
    case ValueKind::Struct:
    case ValueKind::Tuple: {
        ValueBox* box = ToValueBox(L, index);
        return (box && box->type == &type) ||
               (!strict && kind == LUA_TTABLE && ToTypeTable(L, index) == nullptr);
    }
    case ValueKind::Object:
    case ValueKind::Handle:
    case ValueKind::Interface: {
        // Nil stands for a null object, even when `strict` is set.
        if (kind == LUA_TNIL) {
            return true;
        }
        ObjectBox* box = ToObjectBox(L, index);
        if (box == nullptr || !box->object) {
            return false;
        }
        const TypeInfo& expected = *type.Described();
        return !expected.IsDescribed() || ObjectIsA(box->object.Get(), expected);
    }
    case ValueKind::List:
    case ValueKind::Map:
        return (kind == LUA_TTABLE && ToTypeTable(L, index) == nullptr) ||
               SameContainerOf(L, index, type) != nullptr;
    case ValueKind::Optional:
        return kind == LUA_TNIL || Accepts(L, index, *type.element, strict);
    case ValueKind::Function: {
        if (kind == LUA_TNIL || kind == LUA_TFUNCTION) {
            return true;
        }
        ValueBox* box = ToValueBox(L, index);
        return box && box->type == &type;
    }
    case ValueKind::Script:
        return true;
    case ValueKind::Type:
        return ToTypeTable(L, index) != nullptr;
    }
    return false;
}

// --- Pushing -------------------------------------------------------------------------------------

void* PushValueBox(lua_State* L, const ValueType& type, const void* value) {
    void* memory = lua_newuserdatauv(L, BoxSize(ValueBox::kStorageOffset, type), 0);
    auto* box = new (memory) ValueBox();
    box->kind = BoxKind::Value;
    box->type = &type;
    if (type.kind == ValueKind::Struct) {
        box->described = type.Described();
        PushMetatable(L, *box->described, &type);
    } else {
        PushValueMetatable(L, type);
    }
    lua_setmetatable(L, -2);
    void* storage = box->Storage();
    type.construct(storage);
    // Raised only after `construct` has returned, and before `assign`. If construction throws,
    // `ToValueBox` and `SelfFor` ignore the box; if the assignment throws, the box is still marked
    // as holding a live value.
    box->constructed = true;
    if (value) {
        type.assign(storage, value);
    }
    return storage;
}

// Looks in the cache first, so that an object pushed twice gives the same userdata and compares
// equal in Lua for as long as its entry lasts.
void PushObject(lua_State* L, Object* object) {
    if (object == nullptr) {
        lua_pushnil(L);
        return;
    }
    Binding& binding = BindingOf(L);
    lua_rawgeti(L, LUA_REGISTRYINDEX, binding.objectCache);
    if (lua_rawgetp(L, -1, object) == LUA_TUSERDATA) {
        lua_remove(L, -2);
        return;
    }
    lua_pop(L, 1);
    auto* box = new (lua_newuserdatauv(L, sizeof(ObjectBox), 0)) ObjectBox();
    box->kind = BoxKind::Object;
    // The object's own run-time type, not the declared type of the member or argument it came
    // from, so scripts reach the members of the derived class.
    box->type = &object->GetType();
    PushMetatable(L, *box->type, nullptr);
    lua_setmetatable(L, -2);
    box->object = object;
    lua_pushvalue(L, -1);
    // With the extra copy on top, the cache table is at -3. The call pops that copy, and the line
    // after it removes the cache, leaving just the userdata.
    lua_rawsetp(L, -3, object);
    lua_remove(L, -2);
}

// Void and empty values push nil, so that callers can count on one result whatever the type is.
void PushValue(lua_State* L, const ValueType& type, const void* value) {
    switch (type.kind) {
    case ValueKind::Void:
        lua_pushnil(L);
        return;
    case ValueKind::Bool:
        lua_pushboolean(L, *static_cast<const bool*>(value));
        return;
    case ValueKind::Int8:
    case ValueKind::UInt8:
    case ValueKind::Int16:
    case ValueKind::UInt16:
    case ValueKind::Int32:
    case ValueKind::UInt32:
    case ValueKind::Int64:
    case ValueKind::UInt64:
        PushInteger(L, type.kind, value);
        return;
    case ValueKind::Enum:
        // By the value type's own size and sign: the enumeration need not be described.
        PushInteger(L, EnumStorage(type), value);
        return;
    case ValueKind::Float:
        lua_pushnumber(L, *static_cast<const float*>(value));
        return;
    case ValueKind::Double:
        lua_pushnumber(L, *static_cast<const double*>(value));
        return;
    case ValueKind::String: {
        const auto& text = *static_cast<const std::string*>(value);
        lua_pushlstring(L, text.data(), text.size());
        return;
    }
    case ValueKind::Bytes: {
        const auto& data = static_cast<const Bytes*>(value)->data;
        lua_pushlstring(L, reinterpret_cast<const char*>(data.data()), data.size());
        return;
    }
    case ValueKind::Struct:
    case ValueKind::Tuple:
        // Structs and tuples are copied into the new box, so changes a script makes to the result
        // do not reach `value`.
        PushValueBox(L, type, value);
        return;
    case ValueKind::Object:
    case ValueKind::Handle:
    case ValueKind::Interface:
        PushObject(L, type.loadObject(value));
        return;
    case ValueKind::List:
    case ValueKind::Map:
    case ValueKind::Event:
        PushOwnedProxy(L, type, value);
        return;
    case ValueKind::Optional:
        if (type.optional->has(value)) {
            // The cast only satisfies the signature of `get`; the inner value is read, not
            // changed.
            PushValue(L, *type.element, type.optional->get(const_cast<void*>(value)));
        } else {
            lua_pushnil(L);
        }
        return;
    case ValueKind::Function: {
        if (!type.function->isSet(value)) {
            lua_pushnil(L);
        } else if (ScriptFunction* script = type.function->scriptFunction(value);
                   script == nullptr || !PushFunction(L, *script)) {
            PushValueBox(L, type, value);
        }
        return;
    }
    case ValueKind::Script: {
        const auto& held = *static_cast<const ScriptValue*>(value);
        if (held.IsNil() || !PushReference(L, *held.Reference())) {
            lua_pushnil(L);
        }
        return;
    }
    case ValueKind::Type: {
        const TypeInfo* described = *static_cast<const TypeInfo* const*>(value);
        if (described) {
            PushTypeTable(L, *described);
        } else {
            lua_pushnil(L);
        }
        return;
    }
    }
    lua_pushnil(L);
}

// --- Members -------------------------------------------------------------------------------------

void* SelfFor(lua_State* L, int index, const TypeInfo& owner) noexcept {
    Box* box = BoxAt(L, index);
    if (box == nullptr) {
        return nullptr;
    }
    if (box->kind == BoxKind::Object) {
        auto* object = static_cast<ObjectBox*>(box);
        if (!object->object || owner.Kind() == TypeKind::Struct) {
            return nullptr;
        }
        // The cheap tests run first: the same type, then inheritance. Only an interface that the
        // type's `IsA` does not cover needs the cast on the object itself.
        if (object->type == &owner || object->type->IsA(owner) ||
            (owner.Kind() == TypeKind::Interface && owner.CastObject(object->object.Get()))) {
            return object->object.Get();
        }
        return nullptr;
    }
    if (box->kind == BoxKind::Value) {
        auto* value = static_cast<ValueBox*>(box);
        if (value->constructed && value->described && value->described->IsA(owner)) {
            return value->Storage();
        }
    }
    return nullptr;
}

namespace {

bool IsContainer(ValueKind kind) {
    return kind == ValueKind::List || kind == ValueKind::Map || kind == ValueKind::Event;
}

/// The owner that a proxy of a member must keep alive: the object, or the struct's userdata.
Object* OwnerObject(lua_State* L, int selfIndex, int& ownerIndex) {
    ownerIndex = 0;
    // Zero means there is no instance on the stack, so there is nothing to keep alive. A valid
    // stack index is never 0.
    if (selfIndex == 0) {
        return nullptr;
    }
    Box* box = ToBox(L, selfIndex);
    if (box && box->kind == BoxKind::Object) {
        // An object is returned as a pointer, with `ownerIndex` left at 0. A struct has no such
        // pointer, so its userdata is named by stack index instead; at most one of the two results
        // is set.
        return static_cast<ObjectBox*>(box)->object.Get();
    }
    if (box && box->kind == BoxKind::Value) {
        ownerIndex = selfIndex;
    }
    return nullptr;
}

} // namespace

// Containers are pushed as proxies, so that `obj.items[1] = x` reaches the member itself. Other
// values go through `PushValue`, which copies structs: writing to a field of a struct read from a
// member changes only that copy.
void PushMember(lua_State* L, const MemberInfo& member, void* self, int selfIndex) {
    const ValueType& type = *member.valueType;
    if (IsContainer(type.kind)) {
        int ownerIndex = 0;
        Object* keep = OwnerObject(L, selfIndex, ownerIndex);
        // An address lets the proxy work on the container in place. A property has no fixed
        // address, so its proxy gets the member and `self` instead. An event without an address
        // matches neither branch and ends at the error below.
        if (member.address) {
            PushDirectProxy(L, type, member.address(member, self), keep, ownerIndex);
            return;
        }
        if (member.get && type.kind != ValueKind::Event) {
            PushPropertyProxy(L, member, self, keep, ownerIndex);
            return;
        }
    } else if (member.address) {
        PushValue(L, type, member.address(member, self));
        return;
    } else if (member.get) {
        Slot value(type);
        member.get(member, self, value.Get());
        PushValue(L, type, value.Get());
        return;
    }
    throw InvalidOperationError(
        Format("'{}.{}' cannot be read", member.owner->ScriptName(), member.name));
}

// Converts the value at `valueIndex` and stores it in the member. Static members may come with a
// null `self`, which is why it is tested before each use as an `Object`.
void WriteMember(lua_State* L, const MemberInfo& member, void* self, int valueIndex) {
    const ValueType& type = *member.valueType;
    if (type.kind == ValueKind::Event) {
        if (!member.Has(Assignable) || !member.address) {
            throw ConversionError("an event cannot be assigned; use :Add(f) and :Remove(f)");
        }
        // Checked before the event is cleared, so a value of the wrong type leaves the existing
        // handlers in place.
        if (!lua_isnil(L, valueIndex) && lua_type(L, valueIndex) != LUA_TFUNCTION) {
            throw ConversionError("function or nil expected, got " + DescribeValue(L, valueIndex));
        }
        void* event = member.address(member, self);
        // Assignment replaces all the handlers: nil just clears them, and a function becomes the
        // only one. On a destroyed object the clearing still happens but nothing is added.
        type.event->clear(event);
        if (!lua_isnil(L, valueIndex) &&
            !(member.owner->IsObjectClass() && self && static_cast<Object*>(self)->IsDestroyed())) {
            type.event->addScript(event, MakeFunction(L, valueIndex));
        }
        return;
    }
    if (!member.IsWritable()) {
        throw InvalidOperationError(
            Format("'{}.{}' is read-only", member.owner->ScriptName(), member.name));
    }
    if (type.kind == ValueKind::Function && member.owner->IsObjectClass() && self &&
        static_cast<Object*>(self)->IsDestroyed()) {
        // Destroying dropped the object's callbacks to break cycles through Lua; a new one would
        // make the cycle again and could never be called by the destroyed object.
        return;
    }
    // Plain kinds can be read straight into the member, because `ReadValue` checks them fully
    // before it writes. A refused value leaves the member unchanged.
    if (member.address && IsPlainValue(type.kind)) {
        ReadValue(L, valueIndex, type, member.address(member, self));
        return;
    }
    // Everything else is converted in full before the member is touched. If the third item of a
    // list is wrong, the error leaves from here and the member keeps its old list. Properties also
    // need this, as their setter takes a finished value.
    Slot value(type);
    ReadValue(L, valueIndex, type, value.Get());
    member.Write(self, value.Get());
}

} // namespace Vantor::Lua
