// Live proxies of lists, maps and events: reads and writes go to the container where it lives,
// and the proxy keeps its owner alive.

#include <lua.hpp>
#include <new>

#include "engine/script/LuaBinding.h"

namespace Vantor::Lua {

namespace {

// These kinds are handed to scripts as proxies; PushElement uses the test to choose between a
// proxy and a plain value.
bool IsContainer(ValueKind kind) {
    return kind == ValueKind::List || kind == ValueKind::Map || kind == ValueKind::Event;
}

// Leaves the new userdata on top of the stack. A non-null `storage` type reserves room for one
// native value inside the same block: the container's own type for property and owned proxies, the
// key type for map elements. The single user value is the slot for whatever must outlive the
// proxy.
ProxyBox* NewProxy(lua_State* L, const ValueType& type, const ValueType* storage) {
    size_t size = storage ? BoxSize(ProxyBox::kStorageOffset, *storage) : ProxyBox::kStorageOffset;
    auto* box = new (lua_newuserdatauv(L, size, 1)) ProxyBox();
    box->kind = BoxKind::Proxy;
    box->type = &type;
    box->storage = storage;
    PushProxyMetatable(L, type);
    lua_setmetatable(L, -2);
    // `constructed` turns true only after construct returns. The metatable with its __gc is
    // already attached, so if construct throws, CollectProxy sees false and does not destroy a
    // value that never existed.
    if (storage) {
        storage->construct(box->Storage());
        box->constructed = true;
    }
    return box;
}

// The proxy must be on top of the stack, because after the push the user value is set on index -2.
// `ownerIndex` therefore has to count from the bottom; with 0 or less the user value stays nil and
// only `keep` holds the owner.
void SetOwner(lua_State* L, ProxyBox& box, Object* keep, int ownerIndex) {
    box.keep = keep;
    if (ownerIndex > 0) {
        lua_pushvalue(L, ownerIndex);
        lua_setiuservalue(L, -2, 1);
    }
}

std::string MemberName(const MemberInfo& member) {
    return member.owner->ScriptName() + "." + member.name;
}

/// The container behind a proxy, read again from its owner when it is a property's.
void* Open(lua_State* L, int index, ProxyBox& box, bool write) {
    // Takes `obj.rows[0]:Add(5)` as an example. The inner list is a ListElement, so its parent is
    // opened first; that one is a Property, so the member is read into the parent's storage, and
    // the result is item 0 inside that storage. The pointer holds only until the container changes
    // or the property is opened again.
    switch (box.source) {
    case ProxySource::Direct:
        // CollectProxy leaves a finished proxy as Direct with a null address, so later use ends
        // here whatever its source was before.
        if (box.address == nullptr) {
            throw InvalidOperationError("the collection is no longer available");
        }
        return box.address;
    case ProxySource::Property: {
        const MemberInfo& member = *box.member;
        // Since `write` is passed up the parent chain, a read-only property also refuses changes
        // to the containers nested in it.
        if (write && !member.IsWritable()) {
            throw InvalidOperationError(Format("'{}' is read-only", MemberName(member)));
        }
        if (!box.constructed || !member.IsReadable()) {
            throw InvalidOperationError(Format("'{}' cannot be read", MemberName(member)));
        }
        // Each Open overwrites the storage with the property's current value. A change made there
        // reaches the property only through Commit, and another Open in between would discard it.
        member.Read(box.address, box.Storage());
        return box.Storage();
    }
    case ProxySource::ListElement:
    case ProxySource::MapElement: {
        index = lua_absindex(L, index);
        lua_getiuservalue(L, index, 1);
        ProxyBox* parent = ToProxyBox(L, -1);
        if (parent == nullptr) {
            throw InvalidOperationError("the collection is no longer available");
        }
        // The parent stays alive through this proxy's user value once popped.
        void* container = Open(L, lua_gettop(L), *parent, write);
        lua_pop(L, 1);
        if (box.source == ProxySource::ListElement) {
            // The child remembers a position, not an item. After an earlier item is erased, index
            // 2 means whichever item sits there now, and once the list is too short the proxy
            // reports an error.
            if (box.index >= parent->type->list->count(container)) {
                throw IndexError(Format("item {} of the list is gone", box.index));
            }
            return parent->type->list->at(container, box.index);
        }
        // For a map element the storage holds a copy of the key, and the value is looked up anew
        // each time, so the proxy follows its key wherever the map keeps the value.
        void* value = parent->type->map->find(container, box.Storage());
        if (value == nullptr) {
            throw KeyError("the key is no longer in the map");
        }
        return value;
    }
    }
    return nullptr;
}

/// Writes a changed container back where it came from.
void Commit(lua_State* L, int index, ProxyBox& box) {
    // Call it after the change, with no Open of the same proxy in between. Direct containers were
    // changed in place and need nothing more.
    switch (box.source) {
    case ProxySource::Direct:
        return;
    case ProxySource::Property:
        // Writes the whole container back through the member, even when a single item changed.
        box.member->Write(box.address, box.Storage());
        return;
    case ProxySource::ListElement:
    case ProxySource::MapElement: {
        index = lua_absindex(L, index);
        lua_getiuservalue(L, index, 1);
        // The element was changed inside its parent's container, so there is nothing to write at
        // this level. The walk goes up until it meets a Property, which is written, or a Direct
        // proxy, which ends it.
        if (ProxyBox* parent = ToProxyBox(L, -1)) {
            Commit(L, lua_gettop(L), *parent);
        }
        lua_pop(L, 1);
        return;
    }
    }
}

/// Pushes an element of the container behind the proxy at `proxyIndex`: a nested container as a
/// proxy of its own, anything else as a value.
void PushElement(lua_State* L, int proxyIndex, const ValueType& type, const void* element,
                 ProxySource source, size_t index, const void* key, const ValueType* keyType) {
    if (!IsContainer(type.kind)) {
        PushValue(L, type, element);
        return;
    }
    // NewProxy pushes a value, which would shift a relative index; fixing it first keeps it
    // pointing at the parent proxy.
    proxyIndex = lua_absindex(L, proxyIndex);
    ProxyBox* child = NewProxy(L, type, keyType);
    child->source = source;
    child->index = index;
    // Map callers pass a key that lives in a temporary slot or in the map itself, so the child
    // takes its own copy. List callers pass no key type, and the child then relies on `index`
    // alone.
    if (keyType) {
        keyType->assign(child->Storage(), key);
    }
    // The child holds its parent, which in turn holds its own parent or owner, so the chain that
    // Open walks stays alive as long as the innermost proxy does.
    lua_pushvalue(L, proxyIndex);
    lua_setiuservalue(L, -2, 1);
}

// Raises the Lua error itself and is called before Guarded. The reference it returns stays valid
// during the call because the userdata remains at stack index 1.
ProxyBox& CheckProxy(lua_State* L, ValueKind kind, const char* method) {
    ProxyBox* box = ToProxyBox(L, 1);
    if (box == nullptr || box->type->kind != kind) {
        const char* wanted = kind == ValueKind::List  ? "List"
                             : kind == ValueKind::Map ? "Map"
                                                      : "event";
        RaiseError(L, Format("calling '{}' on bad self ({} expected, got {})", method, wanted,
                             DescribeValue(L, 1)));
    }
    return *box;
}

/// Runs the body of a proxy function, turning native failures into Lua errors.
template <class Body>
int Guarded(lua_State* L, const char* method, Body&& body) {
    try {
        // The body returns how many results it pushed. ConversionError is caught ahead of the
        // general handler so that a bad argument is reported with the method's name.
        return body();
    } catch (const ConversionError& error) {
        RaiseError(L, Format("bad argument to '{}' ({})", method, error.what()));
    } catch (const std::exception& error) {
        RaiseException(L, error);
    }
}

/// An index from 0 below `count`, or up to it when `orEnd` (for inserting at the end).
size_t ReadIndex(lua_State* L, int arg, size_t count, bool orEnd = false) {
    int64_t index = 0;
    ReadValue(L, arg, ValueTypeOf<int64_t>(), &index);
    // With a count of 3, indices 0 to 2 pass; 3 passes only with `orEnd`, where the limit becomes
    // 4. Negative values are turned away before the cast to unsigned matters.
    if (index < 0 || static_cast<uint64_t>(index) >= count + (orEnd ? 1 : 0)) {
        throw IndexError(Format("index {} out of range (Count is {})", index, count));
    }
    return static_cast<size_t>(index);
}

int PushCount(lua_State* L, size_t count) {
    lua_pushinteger(L, static_cast<lua_Integer>(count));
    return 1;
}

/// Whether the value at `arg` equals an element; false when it cannot be one.
template <class Visit>
void ForEqual(lua_State* L, int arg, const ValueType& element, void* list, Visit visit) {
    // `visit` runs at most once, with the converted value and the list. An element type without
    // equality is an error for any argument, because no answer could be given.
    if (!element.equals) {
        throw NotSupportedError(Format("{} items cannot be compared", element.DisplayName()));
    }
    // A value of the wrong type cannot be in the list, so `visit` is skipped and the search finds
    // nothing instead of failing.
    if (!Accepts(L, arg, element, false)) {
        return;
    }
    Slot value(element);
    try {
        ReadValue(L, arg, element, value.Get());
    } catch (const ConversionError&) {
        // Accepts can agree to a value that then fails to convert; that also counts as not found.
        return;
    }
    visit(value.Get(), list);
}

// --- Lists ---------------------------------------------------------------------------------------

int ListAdd(lua_State* L) {
    ProxyBox& box = CheckProxy(L, ValueKind::List, "List.Add");
    return Guarded(L, "List.Add", [&] {
        const ValueType& element = *box.type->element;
        // The argument is converted before the list is opened, so a bad value raises an error
        // while the list is still unchanged.
        Slot value(element);
        ReadValue(L, 2, element, value.Get());
        void* list = Open(L, 1, box, true);
        size_t count = box.type->list->count(list);
        // Insert makes the place and assign fills it. With two items, the place is made at index 2
        // and the value is then assigned to item 2.
        box.type->list->insert(list, count);
        element.assign(box.type->list->at(list, count), value.Get());
        Commit(L, 1, box);
        return 0;
    });
}

int ListInsert(lua_State* L) {
    ProxyBox& box = CheckProxy(L, ValueKind::List, "List.Insert");
    return Guarded(L, "List.Insert", [&] {
        const ValueType& element = *box.type->element;
        Slot value(element);
        ReadValue(L, 3, element, value.Get());
        void* list = Open(L, 1, box, true);
        // The index can be checked only once the list is open, since its range depends on the
        // current count. An index equal to the count appends.
        size_t index = ReadIndex(L, 2, box.type->list->count(list), true);
        box.type->list->insert(list, index);
        element.assign(box.type->list->at(list, index), value.Get());
        Commit(L, 1, box);
        return 0;
    });
}

int ListRemoveAt(lua_State* L) {
    ProxyBox& box = CheckProxy(L, ValueKind::List, "List.RemoveAt");
    return Guarded(L, "List.RemoveAt", [&] {
        void* list = Open(L, 1, box, true);
        // Here the count itself is out of range, so removing from an empty list is an index error.
        box.type->list->erase(list, ReadIndex(L, 2, box.type->list->count(list)));
        Commit(L, 1, box);
        return 0;
    });
}

int ListClear(lua_State* L) {
    ProxyBox& box = CheckProxy(L, ValueKind::List, "List.Clear");
    return Guarded(L, "List.Clear", [&] {
        box.type->list->resize(Open(L, 1, box, true), 0);
        Commit(L, 1, box);
        return 0;
    });
}

/// The first index of an element equal to the value at `arg`, or -1.
int64_t FindInList(lua_State* L, ProxyBox& box, int arg) {
    // Stays -1 when the value cannot be an element, as `visit` then never runs. The list is opened
    // for reading only, so searching works on a read-only property too.
    int64_t found = -1;
    ForEqual(L, arg, *box.type->element, Open(L, 1, box, false), [&](void* value, void* list) {
        const ListOps& ops = *box.type->list;
        for (size_t i = 0, count = ops.count(list); i < count; ++i) {
            if (box.type->element->equals(ops.at(list, i), value)) {
                found = static_cast<int64_t>(i);
                return;
            }
        }
    });
    return found;
}

int ListContains(lua_State* L) {
    ProxyBox& box = CheckProxy(L, ValueKind::List, "List.Contains");
    return Guarded(L, "List.Contains", [&] {
        lua_pushboolean(L, FindInList(L, box, 2) >= 0);
        return 1;
    });
}

int ListIndexOf(lua_State* L) {
    ProxyBox& box = CheckProxy(L, ValueKind::List, "List.IndexOf");
    return Guarded(L, "List.IndexOf", [&] {
        lua_pushinteger(L, FindInList(L, box, 2));
        return 1;
    });
}

int ListRemove(lua_State* L) {
    ProxyBox& box = CheckProxy(L, ValueKind::List, "List.Remove");
    return Guarded(L, "List.Remove", [&] {
        int64_t index = FindInList(L, box, 2);
        // The list is opened for writing only when there is something to erase. A value that is
        // absent gives false, even on a read-only property, and causes no write to the property.
        if (index >= 0) {
            box.type->list->erase(Open(L, 1, box, true), static_cast<size_t>(index));
            Commit(L, 1, box);
        }
        lua_pushboolean(L, index >= 0);
        return 1;
    });
}

int ListIndex(lua_State* L) {
    ProxyBox& box = CheckProxy(L, ValueKind::List, "List.__index");
    // Tests the actual type, so a string such as "1" is looked up as a method name and never taken
    // as an index.
    if (lua_type(L, 2) == LUA_TSTRING) {
        if (std::string_view(lua_tostring(L, 2)) == "Count") {
            return Guarded(L, "List.Count", [&] {
                return PushCount(L, box.type->list->count(Open(L, 1, box, false)));
            });
        }
        lua_pushvalue(L, 2);
        // Upvalue 1 is the method table set up by BuildProxyMetatable. An unknown name gives nil,
        // not an error.
        lua_rawget(L, lua_upvalueindex(1));
        return 1;
    }
    if (lua_type(L, 2) != LUA_TNUMBER) {
        lua_pushnil(L);
        return 1;
    }
    return Guarded(L, "List.__index", [&] {
        void* list = Open(L, 1, box, false);
        // Items count from 0, and an index outside the list raises an error instead of giving nil.
        // With three items, `list[2]` is the last and `list[3]` fails.
        size_t index = ReadIndex(L, 2, box.type->list->count(list));
        PushElement(L, 1, *box.type->element, box.type->list->at(list, index),
                    ProxySource::ListElement, index, nullptr, nullptr);
        return 1;
    });
}

int ListNewIndex(lua_State* L) {
    ProxyBox& box = CheckProxy(L, ValueKind::List, "List.__newindex");
    if (lua_type(L, 2) != LUA_TNUMBER) {
        RaiseError(L, Format("cannot assign field '{}' of a {}",
                             lua_type(L, 2) == LUA_TSTRING ? lua_tostring(L, 2) : "?",
                             box.type->DisplayName()));
    }
    return Guarded(L, "List.__newindex", [&] {
        const ValueType& element = *box.type->element;
        Slot value(element);
        ReadValue(L, 3, element, value.Get());
        void* list = Open(L, 1, box, true);
        // Assignment replaces an existing item and never grows the list: an index equal to the
        // count is refused, and Add or Insert must be used.
        size_t index = ReadIndex(L, 2, box.type->list->count(list));
        element.assign(box.type->list->at(list, index), value.Get());
        Commit(L, 1, box);
        return 0;
    });
}

int ListNext(lua_State* L) {
    ProxyBox& box = CheckProxy(L, ValueKind::List, "List.__pairs");
    return Guarded(L, "List.__pairs", [&] {
        // The control value is the index returned last, so nil starts at 0 and 4 leads to 5.
        lua_Integer index = lua_isnil(L, 2) ? 0 : luaL_checkinteger(L, 2) + 1;
        // The list is opened again at each step, so the loop sees changes made in its body. Only
        // the index is carried over: erasing the current item moves the next one into its place,
        // and the loop then steps past it.
        void* list = Open(L, 1, box, false);
        if (index < 0 || static_cast<size_t>(index) >= box.type->list->count(list)) {
            lua_pushnil(L);
            return 1;
        }
        lua_pushinteger(L, index);
        PushElement(L, 1, *box.type->element, box.type->list->at(list, static_cast<size_t>(index)),
                    ProxySource::ListElement, static_cast<size_t>(index), nullptr, nullptr);
        return 2;
    });
}

int ListPairs(lua_State* L) {
    // Checked here so that a wrong self fails at the `pairs` call. What follows is the triple a
    // generic `for` expects: iterator, state and starting control value.
    CheckProxy(L, ValueKind::List, "List.__pairs");
    lua_pushcfunction(L, &ListNext);
    lua_pushvalue(L, 1);
    lua_pushnil(L);
    return 3;
}

int ListLength(lua_State* L) {
    ProxyBox& box = CheckProxy(L, ValueKind::List, "List.__len");
    return Guarded(L, "List.__len",
                   [&] { return PushCount(L, box.type->list->count(Open(L, 1, box, false))); });
}

// --- Maps ----------------------------------------------------------------------------------------

/// Reads the key at `arg` into `key`; false when the value cannot be a key of this map.
bool ReadKey(lua_State* L, int arg, const ValueType& keyType, void* key) {
    // Lookups treat a value of the wrong type as a missing key; `key` holds a usable value only
    // when this returns true.
    if (!Accepts(L, arg, keyType, false)) {
        return false;
    }
    try {
        ReadValue(L, arg, keyType, key);
    } catch (const ConversionError&) {
        return false;
    }
    return true;
}

int MapGetAt(lua_State* L, ProxyBox& box, int keyArg) {
    Slot key(*box.type->key);
    if (!ReadKey(L, keyArg, *box.type->key, key.Get())) {
        lua_pushnil(L);
        return 1;
    }
    void* value = box.type->map->find(Open(L, 1, box, false), key.Get());
    if (value == nullptr) {
        lua_pushnil(L);
        return 1;
    }
    // The local key slot ends with this function, which is why a nested container's proxy must
    // copy the key.
    PushElement(L, 1, *box.type->element, value, ProxySource::MapElement, 0, key.Get(),
                box.type->key);
    return 1;
}

void MapSetAt(lua_State* L, ProxyBox& box, int keyArg, int valueArg, bool mustBeNew) {
    Slot key(*box.type->key);
    // Unlike in a lookup, a key of the wrong type is an error here, since there is nowhere to
    // store the value.
    ReadValue(L, keyArg, *box.type->key, key.Get());
    // Setting nil removes the entry, as in a Lua table, and erasing an absent key writes nothing
    // back. Add does not take this path: its nil goes on to ReadValue like any other value.
    if (lua_isnil(L, valueArg) && !mustBeNew) {
        if (box.type->map->erase(Open(L, 1, box, true), key.Get())) {
            Commit(L, 1, box);
        }
        return;
    }
    Slot value(*box.type->element);
    ReadValue(L, valueArg, *box.type->element, value.Get());
    void* map = Open(L, 1, box, true);
    // The check uses the same opened map that the insert below changes, and it comes before any
    // change, so a duplicate key leaves the map as it was.
    if (mustBeNew && box.type->map->find(map, key.Get()) != nullptr) {
        throw ArgumentError("the key is already in the map");
    }
    // Insert gives the address for the key's value, and the assignment fills it. For Set this also
    // replaces the value of a key already present.
    box.type->element->assign(box.type->map->insert(map, key.Get()), value.Get());
    Commit(L, 1, box);
}

int MapGet(lua_State* L) {
    ProxyBox& box = CheckProxy(L, ValueKind::Map, "Map.Get");
    return Guarded(L, "Map.Get", [&] { return MapGetAt(L, box, 2); });
}

/// The value of a key that must be there: a missing key is an error, where `Get` gives nil.
int MapLuaIndexGet(lua_State* L) {
    ProxyBox& box = CheckProxy(L, ValueKind::Map, "Map.LuaIndexGet");
    return Guarded(L, "Map.LuaIndexGet", [&] {
        Slot key(*box.type->key);
        // When the key does not convert, the map is not opened at all and the null leads to the
        // same error as a missing key.
        void* value = ReadKey(L, 2, *box.type->key, key.Get())
                          ? box.type->map->find(Open(L, 1, box, false), key.Get())
                          : nullptr;
        if (value == nullptr) {
            throw KeyError(Format("the key {} is not in the map", luaL_tolstring(L, 2, nullptr)));
        }
        PushElement(L, 1, *box.type->element, value, ProxySource::MapElement, 0, key.Get(),
                    box.type->key);
        return 1;
    });
}

int MapSet(lua_State* L) {
    ProxyBox& box = CheckProxy(L, ValueKind::Map, "Map.Set");
    return Guarded(L, "Map.Set", [&] {
        MapSetAt(L, box, 2, 3, false);
        return 0;
    });
}

int MapAdd(lua_State* L) {
    ProxyBox& box = CheckProxy(L, ValueKind::Map, "Map.Add");
    return Guarded(L, "Map.Add", [&] {
        MapSetAt(L, box, 2, 3, true);
        return 0;
    });
}

int MapContainsKey(lua_State* L) {
    ProxyBox& box = CheckProxy(L, ValueKind::Map, "Map.ContainsKey");
    return Guarded(L, "Map.ContainsKey", [&] {
        Slot key(*box.type->key);
        // The key is converted first; if that fails, the answer is false without reading the
        // property.
        bool found = ReadKey(L, 2, *box.type->key, key.Get()) &&
                     box.type->map->find(Open(L, 1, box, false), key.Get()) != nullptr;
        lua_pushboolean(L, found);
        return 1;
    });
}

int MapRemove(lua_State* L) {
    ProxyBox& box = CheckProxy(L, ValueKind::Map, "Map.Remove");
    return Guarded(L, "Map.Remove", [&] {
        Slot key(*box.type->key);
        bool removed = false;
        if (ReadKey(L, 2, *box.type->key, key.Get())) {
            // The map is opened for writing before it is known whether the key exists, so on a
            // read-only property even an absent key raises an error. List.Remove differs there by
            // searching first.
            removed = box.type->map->erase(Open(L, 1, box, true), key.Get());
            if (removed) {
                Commit(L, 1, box);
            }
        }
        lua_pushboolean(L, removed);
        return 1;
    });
}

int MapClear(lua_State* L) {
    ProxyBox& box = CheckProxy(L, ValueKind::Map, "Map.Clear");
    return Guarded(L, "Map.Clear", [&] {
        box.type->map->clear(Open(L, 1, box, true));
        Commit(L, 1, box);
        return 0;
    });
}

int MapIndex(lua_State* L) {
    ProxyBox& box = CheckProxy(L, ValueKind::Map, "Map.__index");
    if (lua_type(L, 2) == LUA_TSTRING) {
        // "Count" and the method names win over string keys. In a map holding the key "Add",
        // `map.Add` is the method, and `map:Get("Add")` reaches the entry.
        if (std::string_view(lua_tostring(L, 2)) == "Count") {
            return Guarded(L, "Map.Count", [&] {
                return PushCount(L, box.type->map->count(Open(L, 1, box, false)));
            });
        }
        lua_pushvalue(L, 2);
        if (lua_rawget(L, lua_upvalueindex(1)) != LUA_TNIL) {
            return 1;
        }
        // Drops the nil left by the failed method lookup before the key is tried as a map key.
        lua_pop(L, 1);
    }
    return Guarded(L, "Map.__index", [&] { return MapGetAt(L, box, 2); });
}

int MapNewIndex(lua_State* L) {
    ProxyBox& box = CheckProxy(L, ValueKind::Map, "Map.__newindex");
    return Guarded(L, "Map.__newindex", [&] {
        // Method names are not checked here: `map.Count = 1` stores an entry under "Count", if the
        // key type takes strings, though reading `map.Count` still gives the number of entries.
        MapSetAt(L, box, 2, 3, false);
        return 0;
    });
}

/// The iterator of `pairs` over a map: upvalue 1 is the next position, in insertion order.
int MapNext(lua_State* L) {
    ProxyBox& box = CheckProxy(L, ValueKind::Map, "Map.__pairs");
    return Guarded(L, "Map.__pairs", [&] {
        // The position comes from the closure and the key passed in by the loop is ignored, so no
        // search for the previous key is needed at each step.
        lua_Integer position = lua_tointeger(L, lua_upvalueindex(1));
        void* map = Open(L, 1, box, false);
        if (position < 0 || static_cast<size_t>(position) >= box.type->map->count(map)) {
            lua_pushnil(L);
            return 1;
        }
        // Stores the next position before the results are pushed; at position 0 the upvalue
        // becomes 1.
        lua_pushinteger(L, position + 1);
        lua_replace(L, lua_upvalueindex(1));
        const void* key = box.type->map->keyAt(map, static_cast<size_t>(position));
        // Keys go out as plain values, while the entry's value may become a proxy that remembers
        // this key.
        PushValue(L, *box.type->key, key);
        PushElement(L, 1, *box.type->element,
                    box.type->map->valueAt(map, static_cast<size_t>(position)),
                    ProxySource::MapElement, 0, key, box.type->key);
        return 2;
    });
}

int MapPairs(lua_State* L) {
    CheckProxy(L, ValueKind::Map, "Map.__pairs");
    // Each `pairs` call creates its own closure starting at 0, so nested loops over one map do not
    // disturb each other.
    lua_pushinteger(L, 0);
    lua_pushcclosure(L, &MapNext, 1);
    lua_pushvalue(L, 1);
    lua_pushnil(L);
    return 3;
}

int MapLength(lua_State* L) {
    ProxyBox& box = CheckProxy(L, ValueKind::Map, "Map.__len");
    return Guarded(L, "Map.__len",
                   [&] { return PushCount(L, box.type->map->count(Open(L, 1, box, false))); });
}

// --- Events --------------------------------------------------------------------------------------

void CheckFunction(lua_State* L, const char* method) {
    // The function is at stack index 2 but is called argument #1 in the message, because self
    // takes the first place in a `:` call.
    if (lua_type(L, 2) != LUA_TFUNCTION) {
        RaiseError(L, Format("bad argument #1 to '{}' (function expected, got {})", method,
                             DescribeValue(L, 2)));
    }
}

int EventAdd(lua_State* L) {
    ProxyBox& box = CheckProxy(L, ValueKind::Event, "Event.Add");
    CheckFunction(L, "Event.Add");
    return Guarded(L, "Event.Add", [&] {
        // Opened without `write` and never committed, so handlers can be added to an event whose
        // member is read-only.
        void* event = Open(L, 1, box, false);
        // Destroying dropped the object's handlers to break cycles through Lua; a handler added
        // now would make one again, and a destroyed object raises nothing.
        if (!box.keep || box.keep->IsAlive()) {
            box.type->event->addScript(event, MakeFunction(L, 2));
        }
        return 0;
    });
}

int EventRemove(lua_State* L) {
    ProxyBox& box = CheckProxy(L, ValueKind::Event, "Event.Remove");
    CheckFunction(L, "Event.Remove");
    return Guarded(L, "Event.Remove", [&] {
        void* event = Open(L, 1, box, false);
        Ref<ScriptFunction> function = MakeFunction(L, 2);
        // Lua receives the result of removeScript. Unlike Add, this does not depend on the kept
        // object being alive.
        lua_pushboolean(L, box.type->event->removeScript(event, function));
        return 1;
    });
}

int EventIndex(lua_State* L) {
    CheckProxy(L, ValueKind::Event, "Event.__index");
    lua_pushvalue(L, 2);
    // An unknown name raises an error instead of giving nil, so a misspelt method is reported with
    // the names that do exist.
    if (lua_rawget(L, lua_upvalueindex(1)) == LUA_TNIL) {
        RaiseError(L, Format("an event has only :Add(f) and :Remove(f), not '{}'",
                             lua_type(L, 2) == LUA_TSTRING ? lua_tostring(L, 2) : "?"));
    }
    return 1;
}

int EventNewIndex(lua_State* L) {
    RaiseError(L, "an event cannot be assigned; use :Add(f) and :Remove(f)");
}

// --- All proxies ---------------------------------------------------------------------------------

int CollectProxy(lua_State* L) {
    if (ProxyBox* box = ToProxyBox(L, 1)) {
        // The flag is cleared before destruct runs, so a second call cannot destroy the stored
        // value twice.
        if (box->constructed) {
            box->constructed = false;
            box->storage->destruct(box->Storage());
        }
        // Other finalizers may still reach this proxy afterwards. Letting go of the owner and
        // leaving a Direct source with a null address makes Open report an unavailable collection
        // instead of following old pointers.
        box->keep.Reset();
        box->address = nullptr;
        box->source = ProxySource::Direct;
    }
    return 0;
}

int ProxyToString(lua_State* L) {
    ProxyBox* box = ToProxyBox(L, 1);
    if (box == nullptr) {
        lua_pushstring(L, "collection");
        return 1;
    }
    std::string name = box->type->DisplayName();
    // An event has nothing to count, so its type name is the whole text and it is never opened.
    if (box->type->kind == ValueKind::Event) {
        lua_pushlstring(L, name.data(), name.size());
        return 1;
    }
    return Guarded(L, "tostring", [&] {
        // Turning a property's proxy into text reads the property, and it fails like any other
        // access when the container is gone. A list of three items gives its type name followed by
        // ": 3 items".
        void* container = Open(L, 1, *box, false);
        size_t count = box->type->kind == ValueKind::List ? box->type->list->count(container)
                                                          : box->type->map->count(container);
        std::string text = Format("{}: {} items", name, count);
        lua_pushlstring(L, text.data(), text.size());
        return 1;
    });
}

// The table to fill must be on top of the stack, and it is there again afterwards.
void AddFunctions(lua_State* L, std::initializer_list<luaL_Reg> functions) {
    for (const luaL_Reg& function : functions) {
        lua_pushcfunction(L, function.func);
        lua_setfield(L, -2, function.name);
    }
}

void BuildProxyMetatable(lua_State* L, const ValueType& type) {
    lua_createtable(L, 0, 8);
    // The stack now holds the metatable with the method table above it. The first AddFunctions of
    // each case fills the method table; pushing the __index closure then takes that table as its
    // upvalue, so later calls fill the metatable. Changing this order would put entries in the
    // wrong table.
    lua_newtable(L); // Methods, the upvalue of __index.
    switch (type.kind) {
    case ValueKind::List:
        AddFunctions(L, {{"Add", &ListAdd},
                         {"Insert", &ListInsert},
                         {"RemoveAt", &ListRemoveAt},
                         {"Remove", &ListRemove},
                         {"Clear", &ListClear},
                         {"Contains", &ListContains},
                         {"IndexOf", &ListIndexOf}});
        lua_pushcclosure(L, &ListIndex, 1);
        lua_setfield(L, -2, "__index");
        AddFunctions(
            L, {{"__newindex", &ListNewIndex}, {"__pairs", &ListPairs}, {"__len", &ListLength}});
        break;
    case ValueKind::Map:
        AddFunctions(L, {{"Add", &MapAdd},
                         {"Get", &MapGet},
                         {"LuaIndexGet", &MapLuaIndexGet},
                         {"Set", &MapSet},
                         {"ContainsKey", &MapContainsKey},
                         {"Remove", &MapRemove},
                         {"Clear", &MapClear}});
        lua_pushcclosure(L, &MapIndex, 1);
        lua_setfield(L, -2, "__index");
        AddFunctions(L,
                     {{"__newindex", &MapNewIndex}, {"__pairs", &MapPairs}, {"__len", &MapLength}});
        break;
    // Every kind other than List and Map gets the event functions, without __pairs or __len.
    default:
        AddFunctions(L, {{"Add", &EventAdd}, {"Remove", &EventRemove}});
        lua_pushcclosure(L, &EventIndex, 1);
        lua_setfield(L, -2, "__index");
        AddFunctions(L, {{"__newindex", &EventNewIndex}});
        break;
    }
    // __gc has to be present before the metatable is set on a userdata, or Lua does not mark the
    // object for finalization. NewProxy meets this because it attaches only a fully built table.
    AddFunctions(L, {{"__gc", &CollectProxy}, {"__tostring", &ProxyToString}});
    std::string name = type.DisplayName();
    lua_pushlstring(L, name.data(), name.size());
    lua_setfield(L, -2, "__name");
}

} // namespace

void PushProxyMetatable(lua_State* L, const ValueType& type) {
    Binding& binding = BindingOf(L);
    lua_rawgeti(L, LUA_REGISTRYINDEX, binding.proxyTables);
    // One metatable per type is built on first use and cached under the type's address, so a
    // ValueType must stay at the same address while the Lua state uses it.
    if (lua_rawgetp(L, -1, &type) != LUA_TTABLE) {
        lua_pop(L, 1);
        BuildProxyMetatable(L, type);
        // The copy is consumed by the store at -3, the cache table, and the original stays on top.
        // Removing the cache table then leaves just the metatable.
        lua_pushvalue(L, -1);
        lua_rawsetp(L, -3, &type);
    }
    lua_remove(L, -2);
}

// The proxy works on the container at `address` itself, without storage or write-back. That memory
// must last as long as the proxy, which `keep` and the owner's user value are there to ensure.
void PushDirectProxy(lua_State* L, const ValueType& type, void* address, Object* keep,
                     int ownerIndex) {
    if (ownerIndex > 0) {
        ownerIndex = lua_absindex(L, ownerIndex);
    }
    ProxyBox* box = NewProxy(L, type, nullptr);
    box->source = ProxySource::Direct;
    box->address = address;
    SetOwner(L, *box, keep, ownerIndex);
}

// Holds a copy, so script changes do not reach the original value, and no owner is needed. The
// address points into the proxy's own block, which stays valid because Lua does not move userdata.
void PushOwnedProxy(lua_State* L, const ValueType& type, const void* value) {
    ProxyBox* box = NewProxy(L, type, &type);
    box->source = ProxySource::Direct;
    type.assign(box->Storage(), value);
    box->address = box->Storage();
}

// Nothing is read yet: the storage starts as a newly constructed value and each Open fills it from
// the member. The proxy keeps only a pointer to `member`, which must outlive it.
void PushPropertyProxy(lua_State* L, const MemberInfo& member, void* self, Object* keep,
                       int ownerIndex) {
    if (ownerIndex > 0) {
        ownerIndex = lua_absindex(L, ownerIndex);
    }
    ProxyBox* box = NewProxy(L, *member.valueType, member.valueType);
    box->source = ProxySource::Property;
    box->address = self;
    box->member = &member;
    SetOwner(L, *box, keep, ownerIndex);
}

// Types are compared by address, and null means the value is no proxy of exactly this type. For a
// property the result points into the proxy's storage, which the next Open overwrites, so use it
// at once.
const void* SameContainerOf(lua_State* L, int index, const ValueType& type) {
    ProxyBox* box = ToProxyBox(L, index);
    if (box == nullptr || box->type != &type) {
        return nullptr;
    }
    return Open(L, index, *box, false);
}

} // namespace Vantor::Lua
