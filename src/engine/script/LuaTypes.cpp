// The tables that scripts see for described types: class tables with their static members and
// constructors, enumeration tables, and the metatables of objects and values.

#include <algorithm>
#include <lua.hpp>
#include <set>

#include "engine/script/LuaBinding.h"

namespace Vantor::Lua {

namespace {

// Each name is looked up among a type's visible methods and bound with CallOverloads, so both
// operands reach the overloads as arguments. An operator that is not listed here gets no
// metamethod, even if a type has a method of that name.
constexpr const char* kBinaryOperators[] = {"__add", "__sub", "__mul", "__div",
                                            "__eq",  "__lt",  "__le",  "__concat"};
// Lua passes the operand of a unary operator twice, the second time as a dummy. These are
// therefore bound with CallUnary instead of CallOverloads, which would count two arguments.
constexpr const char* kUnaryOperators[] = {"__unm", "__len"};

// Accessors are the members that lookup tables hold as light userdata, while methods are held as
// functions. The __index and __newindex functions below tell the two apart by that Lua type alone.
bool IsAccessor(const MemberInfo& member) {
    return member.kind == MemberKind::Field || member.kind == MemberKind::Property;
}

std::string QualifiedName(const MemberInfo& member) {
    return member.owner->ScriptName() + "." + member.name;
}

// Only real strings go through lua_tostring, because it converts a number in place and would
// change the key on the stack. Other keys are described in parentheses, so that the key 1 is not
// mistaken for the string "1" in a message.
std::string KeyText(lua_State* L, int index) {
    if (lua_type(L, index) == LUA_TSTRING) {
        return lua_tostring(L, index);
    }
    return "(" + DescribeValue(L, index) + ")";
}

// Runs a member access and turns C++ exceptions into Lua errors, so that none unwinds into the Lua
// function that made the access. A conversion failure is caught on its own, to name the member in
// the message. Neither raising function returns, which is why nothing follows the handlers.
template <class Body>
int Protected(lua_State* L, const MemberInfo& member, Body&& body) {
    try {
        return body();
    } catch (const ConversionError& error) {
        RaiseError(L, Format("bad value for '{}' ({})", QualifiedName(member), error.what()));
    } catch (const std::exception& error) {
        RaiseException(L, error);
    }
}

// --- Instances -----------------------------------------------------------------------------------

/// __index of objects and structs: a method straight from the lookup table (upvalue 1), or the
/// value of the field or property that it names.
int IndexInstance(lua_State* L) {
    // The key is the last argument, so it is already on top and rawget replaces it with what it
    // finds. Anything but light userdata is the answer itself: a method's function, or nil for an
    // unknown name. Reading an unknown field thus gives nil, while writing one raises an error.
    if (lua_rawget(L, lua_upvalueindex(1)) != LUA_TLIGHTUSERDATA) {
        return 1;
    }
    const auto& member = *static_cast<const MemberInfo*>(lua_touserdata(L, -1));
    // Self is resolved for the type that owns the member, not for the type that this metatable was
    // built for, since the member may be inherited from a base.
    void* self = SelfFor(L, 1, *member.owner);
    if (self == nullptr) {
        RaiseError(L,
                   Format("reading '{}' of bad self ({} expected, got {})", QualifiedName(member),
                          member.owner->ScriptName(), DescribeValue(L, 1)));
    }
    return Protected(L, member, [&] {
        PushMember(L, member, self, 1);
        return 1;
    });
}

int NewIndexInstance(lua_State* L) {
    // The arguments are self, key and value. The key is copied to the top for rawget to consume,
    // which leaves the original at 2 for messages and the value at 3 for WriteMember.
    lua_pushvalue(L, 2);
    int found = lua_rawget(L, lua_upvalueindex(1));
    // Light userdata is a field or property that can be assigned. A function means that the script
    // tried to replace a method, and nil that the name is unknown; the two get different messages.
    if (found != LUA_TLIGHTUSERDATA) {
        const char* name = luaL_checkstring(L, lua_upvalueindex(2));
        if (found == LUA_TFUNCTION) {
            RaiseError(L, Format("cannot assign to method '{}.{}'", name, KeyText(L, 2)));
        }
        RaiseError(L, Format("{} has no field '{}'", name, KeyText(L, 2)));
    }
    const auto& member = *static_cast<const MemberInfo*>(lua_touserdata(L, -1));
    void* self = SelfFor(L, 1, *member.owner);
    if (self == nullptr) {
        RaiseError(L,
                   Format("writing '{}' of bad self ({} expected, got {})", QualifiedName(member),
                          member.owner->ScriptName(), DescribeValue(L, 1)));
    }
    return Protected(L, member, [&] {
        WriteMember(L, member, self, 3);
        return 0;
    });
}

// Finalizer of object boxes: it drops the reference and leaves the box empty. A box that is still
// reached afterwards, say from another finalizer, is then seen as released, as ObjectToString
// shows.
int CollectObject(lua_State* L) {
    if (ObjectBox* box = ToObjectBox(L, 1)) {
        box->object.Reset();
    }
    return 0;
}

int CollectValue(lua_State* L) {
    Box* box = ToBox(L, 1);
    if (box && box->kind == BoxKind::Value) {
        auto* value = static_cast<ValueBox*>(box);
        if (value->constructed) {
            // The flag is cleared before the destructor runs, so that a second call on the same
            // box, or one made while the destructor runs, does not destroy the value again.
            value->constructed = false;
            value->type->destruct(value->Storage());
        }
    }
    return 0;
}

int ObjectToString(lua_State* L) {
    ObjectBox* box = ToObjectBox(L, 1);
    if (box == nullptr || !box->object) {
        lua_pushstring(L, "released object");
        return 1;
    }
    try {
        std::string text = box->object->ToString();
        lua_pushlstring(L, text.data(), text.size());
    } catch (const std::exception& error) {
        RaiseException(L, error);
    }
    return 1;
}

/// "Vector3(x=1, y=2, z=3)": the readable fields, as `tostring` shows them.
int ValueToString(lua_State* L) {
    ValueBox* box = ToValueBox(L, 1);
    if (box == nullptr) {
        lua_pushstring(L, "released value");
        return 1;
    }
    // While the buffer is in use it may keep values of its own on the stack, so each step below
    // must leave the stack as it found it, apart from the one string that luaL_addvalue consumes.
    luaL_Buffer buffer;
    luaL_buffinit(L, &buffer);
    try {
        if (box->described) {
            luaL_addstring(&buffer, box->described->ScriptName().c_str());
            luaL_addchar(&buffer, '(');
            bool first = true;
            for (const MemberInfo* member : box->described->Members()) {
                if (!IsAccessor(*member) || member->IsStatic() || !IsVisible(*member) ||
                    !member->IsReadable()) {
                    continue;
                }
                // A member of the value's own type (a colour's `linear`) would be written the
                // same way, and so on without end.
                if (member->valueType && member->valueType->Described() == box->described) {
                    continue;
                }
                if (!first) {
                    luaL_addstring(&buffer, ", ");
                }
                first = false;
                luaL_addstring(&buffer, member->name.c_str());
                luaL_addchar(&buffer, '=');
                PushMember(L, *member, box->Storage(), 1);
                // luaL_tolstring pushes the text above the value and honours the value's own
                // __tostring, so nested structs print in full. The value beneath is then removed,
                // because luaL_addvalue takes exactly the top string.
                luaL_tolstring(L, -1, nullptr);
                lua_remove(L, -2);
                luaL_addvalue(&buffer);
            }
            luaL_addchar(&buffer, ')');
        } else if (box->type->kind == ValueKind::Tuple) {
            luaL_addchar(&buffer, '(');
            auto items = box->type->tuple->items();
            for (size_t i = 0; i < items.size(); ++i) {
                if (i > 0) {
                    luaL_addstring(&buffer, ", ");
                }
                PushValue(L, *items[i], box->type->tuple->item(box->Storage(), i));
                luaL_tolstring(L, -1, nullptr);
                lua_remove(L, -2);
                luaL_addvalue(&buffer);
            }
            luaL_addchar(&buffer, ')');
        } else {
            luaL_addstring(&buffer, box->type->DisplayName().c_str());
        }
    } catch (const std::exception& error) {
        RaiseException(L, error);
    }
    luaL_pushresult(&buffer);
    return 1;
}

/// Two values of one type compare by the type's own equality.
int ValueEquals(lua_State* L) {
    // Lua may call this with operands of two different types, using the metamethod of either one.
    // Types are compared by address first, since equals may only be given storage of its own type;
    // a mismatch gives false and no error.
    ValueBox* a = ToValueBox(L, 1);
    ValueBox* b = ToValueBox(L, 2);
    bool equal = a && b && a->type == b->type && a->type->equals &&
                 a->type->equals(a->Storage(), b->Storage());
    lua_pushboolean(L, equal);
    return 1;
}

// --- Tuples and native callbacks -----------------------------------------------------------------

/// "Item1" -> 0; -1 for anything else.
int TupleItem(lua_State* L, int index, const ValueType& type) {
    if (lua_type(L, index) != LUA_TSTRING) {
        return -1;
    }
    std::string_view key = lua_tostring(L, index);
    // Five characters are the least that can match: "Item" and one digit.
    if (key.size() < 5 || key.substr(0, 4) != "Item") {
        return -1;
    }
    int item = 0;
    for (char c : key.substr(4)) {
        // The limit is tested before each multiplication, so item never exceeds 1000 * 10 + 9 =
        // 10009 and cannot overflow, however long the key is.
        if (c < '0' || c > '9' || item > 1000) {
            return -1;
        }
        item = item * 10 + (c - '0');
    }
    // Script names count from 1 and the tuple from 0. For "Item12", item goes 0, 1, 12 and the
    // result is 11 if the tuple has at least 12 items; "Item0" and numbers past the end give -1.
    return item >= 1 && static_cast<size_t>(item) <= type.tuple->items().size() ? item - 1 : -1;
}

int IndexTuple(lua_State* L) {
    ValueBox* box = ToValueBox(L, 1);
    if (box == nullptr || box->type->kind != ValueKind::Tuple) {
        RaiseError(L, "bad self for a tuple");
    }
    int item = TupleItem(L, 2, *box->type);
    // An unknown key reads as nil, as in a plain table; NewIndexTuple raises an error for the same
    // key.
    if (item < 0) {
        lua_pushnil(L);
        return 1;
    }
    try {
        PushValue(L, *box->type->tuple->items()[item],
                  box->type->tuple->item(box->Storage(), item));
    } catch (const std::exception& error) {
        RaiseException(L, error);
    }
    return 1;
}

int NewIndexTuple(lua_State* L) {
    ValueBox* box = ToValueBox(L, 1);
    if (box == nullptr || box->type->kind != ValueKind::Tuple) {
        RaiseError(L, "bad self for a tuple");
    }
    int item = TupleItem(L, 2, *box->type);
    if (item < 0) {
        RaiseError(L, Format("{} has no field '{}'", box->type->DisplayName(), KeyText(L, 2)));
    }
    const ValueType& itemType = *box->type->tuple->items()[item];
    try {
        // The new value is converted into a temporary first, so a value that does not fit leaves
        // the tuple's item as it was.
        Slot value(itemType);
        ReadValue(L, 3, itemType, value.Get());
        itemType.assign(box->type->tuple->item(box->Storage(), item), value.Get());
    } catch (const ConversionError& error) {
        RaiseError(L, Format("bad value for 'Item{}' ({})", item + 1, error.what()));
    } catch (const std::exception& error) {
        RaiseException(L, error);
    }
    return 0;
}

/// Calls a native callback that Lua read from a field: its arguments follow the callback.
int CallNative(lua_State* L) {
    ValueBox* box = ToValueBox(L, 1);
    if (box == nullptr || box->type->kind != ValueKind::Function) {
        RaiseError(L, "bad self for a native function");
    }
    const Signature& signature = box->type->function->signature();
    // __call puts the callback itself at index 1, so the arguments start at 2. With two
    // parameters, cb(5) has a stack top of 2 and a count of 1: parameter 0 is read from index 2,
    // and parameter 1 would be at index 3, past the top, so it keeps the value that its slot was
    // made with. Only too many arguments are an error.
    int count = lua_gettop(L) - 1;
    if (count > static_cast<int>(signature.params.size())) {
        RaiseError(L, Format("wrong number of arguments to a native function ({} expected, got "
                             "{})",
                             signature.params.size(), count));
    }
    try {
        // Each slot is allocated on its own, so that the pointers gathered in args stay valid
        // while the vector grows.
        std::vector<std::unique_ptr<Slot>> slots;
        std::vector<void*> args;
        for (size_t i = 0; i < signature.params.size(); ++i) {
            const ValueType& type = *signature.params[i];
            slots.push_back(std::make_unique<Slot>(type));
            int index = static_cast<int>(i) + 2;
            if (index <= lua_gettop(L)) {
                // This inner handler exists to name the argument, counted from 1. Exceptions from
                // the callback itself or from pushing its result go to the outer one.
                try {
                    ReadValue(L, index, type, slots.back()->Get());
                } catch (const ConversionError& error) {
                    RaiseError(L, Format("bad argument #{} to a native function ({})", i + 1,
                                         error.what()));
                }
            }
            args.push_back(slots.back()->Get());
        }
        bool hasResult = signature.result && signature.result->kind != ValueKind::Void;
        std::unique_ptr<Slot> result;
        if (hasResult) {
            result = std::make_unique<Slot>(*signature.result);
        }
        // The callback is copied first: the call may replace the field that it came from.
        Slot callback(*box->type);
        box->type->assign(callback.Get(), box->Storage());
        box->type->function->invoke(callback.Get(), args.data(),
                                    hasResult ? result->Get() : nullptr);
        if (hasResult) {
            PushValue(L, *signature.result, result->Get());
            return 1;
        }
        return 0;
    } catch (const std::exception& error) {
        RaiseException(L, error);
    }
}

// --- Class tables --------------------------------------------------------------------------------

/// __index of a class's statics table: static fields and properties (upvalue 1: name -> member).
int IndexStatic(lua_State* L) {
    // Reached only when the statics table has no entry for the key, because Lua looks there first.
    // Unknown names come back as nil, and static members are read with a null self.
    if (lua_rawget(L, lua_upvalueindex(1)) != LUA_TLIGHTUSERDATA) {
        return 1;
    }
    const auto& member = *static_cast<const MemberInfo*>(lua_touserdata(L, -1));
    return Protected(L, member, [&] {
        PushMember(L, member, nullptr, 0);
        return 1;
    });
}

/// __newindex of a class table: static fields and properties, and nothing else.
int NewIndexStatic(lua_State* L) {
    lua_pushvalue(L, 2);
    // Only the table of static accessors is searched, so assigning to the name of a method or
    // nested type ends in the same error as an unknown name.
    if (lua_rawget(L, lua_upvalueindex(1)) != LUA_TLIGHTUSERDATA) {
        const char* name = luaL_checkstring(L, lua_upvalueindex(2));
        RaiseError(L, Format("{} has no static field '{}'", name, KeyText(L, 2)));
    }
    const auto& member = *static_cast<const MemberInfo*>(lua_touserdata(L, -1));
    return Protected(L, member, [&] {
        WriteMember(L, member, nullptr, 3);
        return 0;
    });
}

int NotConstructible(lua_State* L) {
    RaiseError(L, Format("{} cannot be constructed from scripts",
                         luaL_checkstring(L, lua_upvalueindex(1))));
}

int ReadOnlyTable(lua_State* L) {
    RaiseError(L, Format("cannot assign '{}.{}': {} is read-only",
                         luaL_checkstring(L, lua_upvalueindex(1)), KeyText(L, 2),
                         luaL_checkstring(L, lua_upvalueindex(1))));
}

int TypeToString(lua_State* L) {
    lua_pushfstring(L, "class %s", luaL_checkstring(L, lua_upvalueindex(1)));
    return 1;
}

/// __pairs of an enumeration: its members (upvalue 1).
int EnumPairs(lua_State* L) {
    // Returns the three values that a generic for expects: an iterator, the table to walk and the
    // first key. The walk goes over the hidden members table, since the enumeration's visible
    // table is empty.
    lua_getglobal(L, "next");
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_pushnil(L);
    return 3;
}

// Expects the metatable on top of the stack. Lua's library uses __name in its type error messages
// and in the default tostring.
void SetName(lua_State* L, const std::string& name) {
    lua_pushlstring(L, name.data(), name.size());
    lua_setfield(L, -2, "__name");
}

/// Script-visible overloads of `name` on `type`, filtered by `keep`.
template <class Keep>
std::vector<const MemberInfo*> VisibleMembers(const TypeInfo& type, std::string_view name,
                                              Keep keep) {
    std::vector<const MemberInfo*> members;
    for (const MemberInfo* member : type.FindMembers(name)) {
        if (IsVisible(*member) && keep(*member)) {
            members.push_back(member);
        }
    }
    return members;
}

std::vector<std::string> VisibleNames(const TypeInfo& type) {
    std::vector<std::string> names;
    // Overloads share a name, so the set lets each name through once, at its first place in member
    // order. Two overloads of Add give a single "Add", and VisibleMembers then collects both.
    std::set<std::string_view> seen;
    for (const MemberInfo* member : type.Members()) {
        if (IsVisible(*member) && seen.insert(member->name).second) {
            names.push_back(member->name);
        }
    }
    return names;
}

// The list must not be empty: its first member supplies the qualified name that the overload set
// is made under. Callers test for an empty list before they come here.
void PushOverloadsOf(lua_State* L, const std::vector<const MemberInfo*>& members,
                     int (*function)(lua_State*)) {
    const OverloadSet& set = BindingOf(L).Overloads(QualifiedName(*members.front()), members);
    PushOverloads(L, set, function);
}

void BuildEnumTable(lua_State* L, const TypeInfo& type) {
    lua_newtable(L); // What scripts see: empty, so that every write reaches __newindex.
    lua_createtable(L, 0, 6);
    lua_createtable(L, 0, static_cast<int>(type.EnumMembers().size()));
    for (const EnumMember& member : type.EnumMembers()) {
        lua_pushinteger(L, member.value);
        lua_setfield(L, -2, member.name.c_str());
    }
    // The stack holds the visible table, its metatable and the members. The copy becomes the
    // upvalue of EnumPairs, and the original becomes __index, so lookups and iteration share one
    // table.
    lua_pushvalue(L, -1);
    lua_pushcclosure(L, &EnumPairs, 1);
    lua_setfield(L, -3, "__pairs");
    lua_setfield(L, -2, "__index");
    lua_pushstring(L, type.ScriptName().c_str());
    lua_pushcclosure(L, &ReadOnlyTable, 1);
    lua_setfield(L, -2, "__newindex");
    lua_pushstring(L, type.ScriptName().c_str());
    lua_pushcclosure(L, &TypeToString, 1);
    lua_setfield(L, -2, "__tostring");
    // A false __metatable makes getmetatable return false and setmetatable raise an error, so
    // scripts can neither reach nor replace the real metatable through them.
    lua_pushboolean(L, 0);
    lua_setfield(L, -2, "__metatable");
    SetName(L, type.ScriptName());
    lua_setmetatable(L, -2);
}

/// Pushes the metatable that gives a class table its statics (methods, nested types and static
/// fields through __index), its static writes and its constructors (__call).
void PushClassMetatable(lua_State* L, const TypeInfo& type) {
    Binding& binding = BindingOf(L);
    lua_newtable(L); // Its statics: methods, nested types, and static fields through __index.
    int statics = lua_gettop(L);
    lua_newtable(L); // Static fields and properties by name.
    int accessors = lua_gettop(L);

    for (const std::string& name : VisibleNames(type)) {
        if (name == "new") {
            continue;
        }
        // Static and instance methods are both taken, so an instance method can also be reached
        // through the class table, with the object passed as its first argument. A method takes
        // precedence over a static field of the same name.
        auto methods = VisibleMembers(
            type, name, [](const MemberInfo& m) { return m.kind == MemberKind::Method; });
        if (!methods.empty()) {
            PushOverloadsOf(L, methods, &CallOverloads);
            lua_setfield(L, statics, name.c_str());
            continue;
        }
        auto fields = VisibleMembers(
            type, name, [](const MemberInfo& m) { return IsAccessor(m) && m.IsStatic(); });
        if (!fields.empty()) {
            // Fields have no overloads, so the first match stands for the name. The cast is there
            // because light userdata holds a plain void pointer; the readers cast it back to
            // const.
            lua_pushlightuserdata(L, const_cast<MemberInfo*>(fields.front()));
            lua_setfield(L, accessors, name.c_str());
        }
    }

    // This makes a chain for reads. A key missing from the empty class table is looked up in
    // statics; if it is missing there too, Lua calls IndexStatic, which searches accessors.
    // Methods and nested types are thus found without a call, and only static fields cost one.
    lua_createtable(L, 0, 1);
    lua_pushvalue(L, accessors);
    lua_pushcclosure(L, &IndexStatic, 1);
    lua_setfield(L, -2, "__index");
    lua_setmetatable(L, statics);

    lua_createtable(L, 0, 6);
    lua_pushvalue(L, statics);
    lua_setfield(L, -2, "__index");
    lua_pushvalue(L, accessors);
    lua_pushstring(L, type.ScriptName().c_str());
    lua_pushcclosure(L, &NewIndexStatic, 2);
    lua_setfield(L, -2, "__newindex");

    // Constructors are the type's own: a derived class is not made by its base's.
    std::vector<const MemberInfo*> constructors;
    for (const MemberInfo* member : type.OwnMembers()) {
        if (member->kind == MemberKind::Constructor && IsVisible(*member)) {
            constructors.push_back(member);
        }
    }
    // A struct can be made without arguments even if it declares only constructors that need some.
    // A constructor whose parameters are all optional has a minimum of 0 and already serves that
    // call, so no default is added beside it.
    if (type.Kind() == TypeKind::Struct &&
        std::none_of(constructors.begin(), constructors.end(),
                     [](const MemberInfo* m) { return m->MinArguments() == 0; })) {
        constructors.push_back(&binding.DefaultConstructor(type));
    }
    if (!constructors.empty()) {
        PushOverloadsOf(L, constructors, &CallConstructor);
    } else {
        lua_pushstring(L, type.ScriptName().c_str());
        lua_pushcclosure(L, &NotConstructible, 1);
    }
    lua_setfield(L, -2, "__call");
    lua_pushstring(L, type.ScriptName().c_str());
    lua_pushcclosure(L, &TypeToString, 1);
    lua_setfield(L, -2, "__tostring");
    lua_pushboolean(L, 0);
    lua_setfield(L, -2, "__metatable");
    SetName(L, type.ScriptName());
    // The stack holds statics, accessors and the metatable. The metatable moves into the slot of
    // statics and the rest is dropped, leaving exactly one new value; the two tables live on
    // through the metatable and its closures.
    lua_replace(L, statics);
    lua_settop(L, statics);
}

// A class table starts with a stand-in metatable, and gets its statics and constructors the first
// time it is read, written or called: building them for every class would cost each state tens of
// milliseconds, for classes most scripts never touch. The table itself is the same from the
// start, and empty either way, so `pairs`, `rawget` and `rawequal` see the same as before its
// first use; `getmetatable` gives false for both. What is placed into an unused class table
// (nested types, a state's globals) waits in the stand-in and goes over its members when they are
// built, as it would have gone over them had they been there.

/// Key, in a stand-in metatable, of what was placed into its class table.
const char kPlaced = 0;

int IndexStandIn(lua_State* L);

/// True when the class table at `index` still has its stand-in metatable.
bool HasStandIn(lua_State* L, int index) {
    if (!lua_getmetatable(L, index)) {
        return false;
    }
    lua_getfield(L, -1, "__index");
    bool standIn = lua_tocfunction(L, -1) == &IndexStandIn;
    lua_pop(L, 2);
    return standIn;
}

/// Gives the class table at `index` its statics and constructors, if it has not got them yet.
void CompleteClassTable(lua_State* L, int index) {
    index = lua_absindex(L, index);
    if (!HasStandIn(L, index)) {
        return;
    }
    // PushTypeTable records each class table that it builds, so the type is found here. A class
    // table must be recorded before anything uses it.
    const TypeInfo* type = ToTypeTable(L, index);
    lua_getmetatable(L, index);
    int standIn = lua_gettop(L);
    PushClassMetatable(L, *type);
    if (lua_rawgetp(L, standIn, &kPlaced) == LUA_TTABLE) {
        lua_getfield(L, standIn + 1, "__index");
        lua_pushnil(L);
        while (lua_next(L, -3) != 0) {
            // lua_next needs the key again for its next step, so the key is duplicated and the
            // copy moved under the value. The raw set uses up the copy and the value and leaves
            // the original key on top. A placed entry replaces a method of the same name.
            lua_pushvalue(L, -2);
            lua_insert(L, -2);
            lua_rawset(L, -4);
        }
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    lua_setmetatable(L, index);
    lua_settop(L, standIn - 1);
}

/// Builds the class table given as argument 1, as a stand-in's first step; errors are Lua's.
void CompleteFirst(lua_State* L) {
    try {
        CompleteClassTable(L, 1);
    } catch (const std::exception& error) {
        RaiseException(L, error);
    }
}

int IndexStandIn(lua_State* L) {
    CompleteFirst(L);
    // Repeats the read that led here, with the key still on top. The class table now has its full
    // metatable, so the lookup goes through that and does not come back to this function.
    lua_gettable(L, 1);
    return 1;
}

int NewIndexStandIn(lua_State* L) {
    CompleteFirst(L);
    // Key and value are still the top two values, in the order that lua_settable consumes them, so
    // the write now goes to NewIndexStatic.
    lua_settable(L, 1);
    return 0;
}

int CallStandIn(lua_State* L) {
    CompleteFirst(L);
    // For a call with arguments 1 and 2 the stack holds the table and both arguments, so the top
    // is 3 and 2 arguments are passed. The call consumes all three, and what remains on the stack
    // is exactly the results.
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET); // The table, now callable, and its arguments.
    return lua_gettop(L);
}

void BuildClassTable(lua_State* L, const TypeInfo& type) {
    lua_newtable(L); // The class table: empty, so that every write reaches __newindex.
    lua_createtable(L, 0, 6);
    lua_pushcfunction(L, &IndexStandIn);
    lua_setfield(L, -2, "__index");
    lua_pushcfunction(L, &NewIndexStandIn);
    lua_setfield(L, -2, "__newindex");
    lua_pushcfunction(L, &CallStandIn);
    lua_setfield(L, -2, "__call");
    lua_pushstring(L, type.ScriptName().c_str());
    lua_pushcclosure(L, &TypeToString, 1);
    lua_setfield(L, -2, "__tostring");
    lua_pushboolean(L, 0);
    lua_setfield(L, -2, "__metatable");
    SetName(L, type.ScriptName());
    lua_setmetatable(L, -2);
}

// Leaves the new metatable on the stack. A null value means that the type's instances are objects
// held by reference; otherwise it describes the value type whose instances are stored in the box,
// and decides their finalizer and equality.
void BuildInstanceMetatable(lua_State* L, const TypeInfo& type, const ValueType* value) {
    Binding& binding = BindingOf(L);
    lua_createtable(L, 0, 8);
    int meta = lua_gettop(L);
    lua_newtable(L);
    int lookup = lua_gettop(L);

    // Methods by name: instance methods, then extension methods of this type, its bases and
    // its interfaces.
    std::vector<std::pair<std::string, std::vector<const MemberInfo*>>> methods;
    bool hasAccessors = false;
    // Finds or adds the entry for a name, keeping the order in which names were added. The
    // reference is good only until the next name is added, since the vector may then move its
    // entries.
    auto methodsNamed = [&](const std::string& name) -> std::vector<const MemberInfo*>& {
        for (auto& entry : methods) {
            if (entry.first == name) {
                return entry.second;
            }
        }
        return methods.emplace_back(name, std::vector<const MemberInfo*>()).second;
    };
    for (const std::string& name : VisibleNames(type)) {
        auto own = VisibleMembers(type, name, [](const MemberInfo& m) {
            return m.kind == MemberKind::Method && !m.IsStatic();
        });
        // An instance method hides a field of the same name, because the name is settled here and
        // the field is not looked at.
        if (!own.empty()) {
            methodsNamed(name) = std::move(own);
            continue;
        }
        auto fields = VisibleMembers(
            type, name, [](const MemberInfo& m) { return IsAccessor(m) && !m.IsStatic(); });
        if (!fields.empty()) {
            hasAccessors = true;
            lua_pushlightuserdata(L, const_cast<MemberInfo*>(fields.front()));
            lua_setfield(L, lookup, name.c_str());
        }
    }
    std::vector<const TypeInfo*> targets;
    for (const TypeInfo* at = &type; at; at = at->Base()) {
        targets.push_back(at);
    }
    // The count of bases is fixed before the loop, since the loop appends to the same vector. If
    // Dog derives from Animal, Dog lists IRun and Animal lists IEat, the order becomes Dog,
    // Animal, IRun, IEat.
    for (size_t i = 0, bases = targets.size(); i < bases; ++i) {
        for (const TypeInfo* face : targets[i]->Interfaces()) {
            targets.push_back(face);
        }
    }
    for (const TypeInfo* target : targets) {
        for (const MemberInfo* extension : binding.ExtensionsOf(*target)) {
            auto& named = methodsNamed(extension->name);
            // An interface listed by both a type and its base appears twice among the targets;
            // this test keeps its extensions from being added twice. Extensions join the overloads
            // of a method with the same name, after the type's own.
            if (std::find(named.begin(), named.end(), extension) == named.end()) {
                named.push_back(extension);
            }
        }
    }
    // This runs after the fields were entered, so an extension method with the name of a field
    // takes over that entry in the lookup table.
    for (const auto& [name, members] : methods) {
        PushOverloadsOf(L, members, &CallOverloads);
        lua_setfield(L, lookup, name.c_str());
    }

    lua_pushvalue(L, lookup);
    // With fields, the copy of the lookup table becomes the upvalue of IndexInstance; without
    // them, the copy itself stays on the stack and is stored as __index.
    if (hasAccessors) {
        lua_pushcclosure(L, &IndexInstance, 1);
    }
    // Without fields, the methods table itself serves lookups with no call at all.
    lua_setfield(L, meta, "__index");
    lua_pushvalue(L, lookup);
    lua_pushstring(L, type.ScriptName().c_str());
    lua_pushcclosure(L, &NewIndexInstance, 2);
    lua_setfield(L, meta, "__newindex");
    lua_pushstring(L, type.ScriptName().c_str());
    lua_setfield(L, meta, "__name");

    bool isValue = value != nullptr;
    // An object box always needs a finalizer to release its reference. A value needs one only if
    // its type is not trivial; trivial values spare the collector that work.
    if (!isValue) {
        lua_pushcfunction(L, &CollectObject);
        lua_setfield(L, meta, "__gc");
    } else if (!value->trivial) {
        lua_pushcfunction(L, &CollectValue);
        lua_setfield(L, meta, "__gc");
    }

    // Operators come from the type's visible methods only. Extension methods gathered above are
    // not considered, even if they carry an operator's name.
    auto operatorMembers = [&](const char* name) {
        return VisibleMembers(type, name,
                              [](const MemberInfo& m) { return m.kind == MemberKind::Method; });
    };
    for (const char* name : kBinaryOperators) {
        auto members = operatorMembers(name);
        if (!members.empty()) {
            PushOverloadsOf(L, members, &CallOverloads);
            lua_setfield(L, meta, name);
        }
    }
    for (const char* name : kUnaryOperators) {
        auto members = operatorMembers(name);
        if (!members.empty()) {
            PushOverloadsOf(L, members, &CallUnary);
            lua_setfield(L, meta, name);
        }
    }
    if (auto members = operatorMembers("__tostring"); !members.empty()) {
        PushOverloadsOf(L, members, &CallUnary);
    } else {
        lua_pushcfunction(L, isValue ? &ValueToString : &ObjectToString);
    }
    lua_setfield(L, meta, "__tostring");
    // A declared __eq takes precedence over the type's built-in equality. Objects without a
    // declared __eq get none here, so Lua compares them by the identity of their userdata.
    if (isValue && operatorMembers("__eq").empty() && value->equals) {
        lua_pushcfunction(L, &ValueEquals);
        lua_setfield(L, meta, "__eq");
    }
    lua_settop(L, meta);
}

// Serves value types that are identified by their ValueType alone. Tuples get item access and
// functions get a call; other kinds have only their text and, if they are not trivial, a
// finalizer.
void BuildValueMetatable(lua_State* L, const ValueType& type) {
    lua_createtable(L, 0, 6);
    if (type.kind == ValueKind::Tuple) {
        lua_pushcfunction(L, &IndexTuple);
        lua_setfield(L, -2, "__index");
        lua_pushcfunction(L, &NewIndexTuple);
        lua_setfield(L, -2, "__newindex");
        if (type.equals) {
            lua_pushcfunction(L, &ValueEquals);
            lua_setfield(L, -2, "__eq");
        }
    } else if (type.kind == ValueKind::Function) {
        lua_pushcfunction(L, &CallNative);
        lua_setfield(L, -2, "__call");
    }
    if (!type.trivial) {
        lua_pushcfunction(L, &CollectValue);
        lua_setfield(L, -2, "__gc");
    }
    lua_pushcfunction(L, &ValueToString);
    lua_setfield(L, -2, "__tostring");
    SetName(L, type.DisplayName());
}

bool Exposed(const TypeInfo& type) {
    switch (type.Kind()) {
    case TypeKind::Class:
    case TypeKind::Interface:
    case TypeKind::Enum:
        return true;
    default:
        // Other kinds, such as structs, become globals only if they have at least one visible
        // member. PushTypeTable does not ask this, so it can still make a table for a described
        // type that was left out.
        return std::any_of(type.Members().begin(), type.Members().end(),
                           [](const MemberInfo* member) { return IsVisible(*member); });
    }
}

} // namespace

// Pushes exactly one value, nil if there is none. The index is made absolute first, because the
// pushes that follow would shift a relative one.
void GetTableField(lua_State* L, int index, const std::string& key) {
    index = lua_absindex(L, index);
    lua_pushlstring(L, key.data(), key.size());
    if (ToTypeTable(L, index) != nullptr) {
        if (HasStandIn(L, index)) {
            lua_getmetatable(L, index);
            if (lua_rawgetp(L, -1, &kPlaced) == LUA_TTABLE) {
                lua_pushvalue(L, -3);
                if (lua_rawget(L, -2) != LUA_TNIL) {
                    // The stack holds the key, the metatable, the placed table and the value. The
                    // value takes the key's slot and the two tables are popped, so the caller sees
                    // one result, as on the other paths.
                    lua_replace(L, -4);
                    lua_pop(L, 2);
                    return;
                }
                lua_pop(L, 1);
            }
            lua_pop(L, 2);
        }
        lua_gettable(L, index); // Through the class table's statics.
    } else {
        lua_rawget(L, index);
    }
}

// Takes the value from the top of the stack and pops it. For a type's table the value goes into a
// table behind it, because an ordinary write would reach __newindex and be refused.
void SetTableField(lua_State* L, int index, const std::string& key) {
    index = lua_absindex(L, index);
    if (ToTypeTable(L, index) != nullptr) {
        lua_getmetatable(L, index);
        if (HasStandIn(L, index)) {
            // The table of placed values is made on the first placement, so a class with nothing
            // nested in it carries none.
            if (lua_rawgetp(L, -1, &kPlaced) != LUA_TTABLE) {
                lua_pop(L, 1);
                lua_newtable(L);
                lua_pushvalue(L, -1);
                lua_rawsetp(L, -3, &kPlaced);
            }
        } else {
            lua_getfield(L, -1, "__index");
        }
        lua_pushlstring(L, key.data(), key.size());
        // Below the new key lie the destination, the metatable and the value, so -4 is the value.
        // Popping three afterwards removes the destination, the metatable and the original value.
        lua_pushvalue(L, -4);
        lua_rawset(L, -3);
        lua_pop(L, 3);
        return;
    }
    lua_pushlstring(L, key.data(), key.size());
    lua_insert(L, -2);
    lua_rawset(L, index);
}

void PushTypeTable(lua_State* L, const TypeInfo& type) {
    Binding& binding = BindingOf(L);
    lua_rawgeti(L, LUA_REGISTRYINDEX, binding.typeTables);
    // Tables are cached under the address of their type, so a type has one table per state and
    // scripts can compare class tables by identity.
    if (lua_rawgetp(L, -1, &type) == LUA_TTABLE) {
        lua_remove(L, -2);
        return;
    }
    lua_pop(L, 1);
    if (!type.IsDescribed()) {
        lua_pop(L, 1);
        lua_pushnil(L);
        return;
    }
    if (type.Kind() == TypeKind::Enum) {
        BuildEnumTable(L, type);
    } else {
        BuildClassTable(L, type);
    }
    lua_pushvalue(L, -1);
    lua_rawsetp(L, -3, &type);
    // The reverse entry, from table to type, is what ToTypeTable reads. Without it the table would
    // count as a plain one, and CompleteClassTable would have no type to build from.
    lua_rawgeti(L, LUA_REGISTRYINDEX, binding.tableTypes);
    lua_pushvalue(L, -2);
    lua_pushlightuserdata(L, const_cast<TypeInfo*>(&type));
    lua_rawset(L, -3);
    lua_pop(L, 1);
    lua_remove(L, -2);
}

// The three functions are local to this translation unit, so this test lets other code recognise
// them without naming them.
bool IsClassStandIn(lua_CFunction function) noexcept {
    return function == &IndexStandIn || function == &NewIndexStandIn || function == &CallStandIn;
}

const TypeInfo* ToTypeTable(lua_State* L, int index) noexcept {
    if (lua_type(L, index) != LUA_TTABLE) {
        return nullptr;
    }
    index = lua_absindex(L, index);
    lua_rawgeti(L, LUA_REGISTRYINDEX, BindingOf(L).tableTypes);
    lua_pushvalue(L, index);
    lua_rawget(L, -2);
    // A table that is not in the map gives nil, for which lua_touserdata returns null; plain
    // tables need no separate test. The lookup is raw and runs no metamethod of the table.
    auto* type = static_cast<const TypeInfo*>(lua_touserdata(L, -1));
    lua_pop(L, 2);
    return type;
}

// The metatable is built on the first request and cached under the type's address. Value is used
// only for that first build, so callers must agree on it for a given type: later calls get the
// same metatable whatever they pass.
void PushMetatable(lua_State* L, const TypeInfo& type, const ValueType* value) {
    Binding& binding = BindingOf(L);
    lua_rawgeti(L, LUA_REGISTRYINDEX, binding.metatables);
    if (lua_rawgetp(L, -1, &type) != LUA_TTABLE) {
        lua_pop(L, 1);
        BuildInstanceMetatable(L, type, value);
        lua_pushvalue(L, -1);
        lua_rawsetp(L, -3, &type);
    }
    lua_remove(L, -2);
}

void PushValueMetatable(lua_State* L, const ValueType& type) {
    Binding& binding = BindingOf(L);
    lua_rawgeti(L, LUA_REGISTRYINDEX, binding.metatables);
    // This shares one cache table with PushMetatable. The keys are the addresses of ValueType
    // objects here and of TypeInfo objects there, so the entries do not clash.
    if (lua_rawgetp(L, -1, &type) != LUA_TTABLE) {
        lua_pop(L, 1);
        BuildValueMetatable(L, type);
        lua_pushvalue(L, -1);
        lua_rawsetp(L, -3, &type);
    }
    lua_remove(L, -2);
}

void BindTypes(lua_State* L) {
    std::vector<const TypeInfo*> types;
    for (const TypeInfo* type : Registry::Instance().Types()) {
        if (Exposed(*type)) {
            types.push_back(type);
        }
    }
    // Outer tables first, so that "Outer.Inner" finds Outer's table.
    auto depth = [](const TypeInfo* type) {
        // The number of dots is the nesting depth: "Outer" has 0 and "Outer.Inner" has 1. The
        // stable sort keeps registry order among types of equal depth.
        return std::count(type->ScriptName().begin(), type->ScriptName().end(), '.');
    };
    std::stable_sort(types.begin(), types.end(),
                     [&](const TypeInfo* a, const TypeInfo* b) { return depth(a) < depth(b); });
    for (const TypeInfo* type : types) {
        int top = lua_gettop(L);
        PushTypeTable(L, *type);
        std::string path = type->ScriptName();
        lua_pushglobaltable(L);
        size_t start = 0;
        bool placed = true;
        // Walks from the globals to the table that will hold the type. For "game.ui.Theme" the
        // dots at 4 and 7 give the parts "game" and "ui", and start ends at 8, which leaves
        // "Theme" as the final key.
        for (size_t dot = path.find('.'); dot != std::string::npos; dot = path.find('.', start)) {
            std::string part = path.substr(start, dot - start);
            GetTableField(L, -1, part);
            // No type provided this part of the path, so it becomes a plain table that acts as a
            // namespace. Later types with the same prefix find it and share it.
            if (lua_isnil(L, -1)) {
                lua_pop(L, 1);
                lua_newtable(L);
                lua_pushvalue(L, -1);
                SetTableField(L, -3, part);
            } else if (!lua_istable(L, -1)) {
                // Something other than a table already has this name. The type is then left out of
                // the globals and the existing value is kept; its table stays cached, so
                // PushTypeTable still gives it.
                placed = false;
                break;
            }
            // The child table replaces its parent on the stack, so the current container is on top
            // at each round and the type's own table stays at top + 1.
            lua_remove(L, -2);
            start = dot + 1;
        }
        if (placed) {
            lua_pushvalue(L, top + 1);
            SetTableField(L, -2, path.substr(start));
        }
        lua_settop(L, top);
    }
}

} // namespace Vantor::Lua
