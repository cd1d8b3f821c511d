#pragma once

// What the binding's source files share: the userdata layouts, the per-state binding tables and
// the conversions between Lua values and native slots. Internal to engine/script; the Lua headers
// stay in the .cpp files.

#include <deque>
#include <exception>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/reflect/Event.h"
#include "engine/reflect/Registry.h"
#include "engine/script/LuaState.h"

struct lua_State;

namespace Vantor {

class LuaState;

namespace Lua {

class Binding;

/// Shared by a state and every script function or reference made from it, so that they know
/// whether the state is still open after it has gone.
class Context final : public RefCounted {
public:
    lua_State* L = nullptr; ///< Null once the state is closed (or while it closes).
    LuaState* owner = nullptr;
    Binding* binding = nullptr;
    int depth = 0; ///< Calls from native code into Lua now running.
    bool closeRequested = false;

    bool IsOpen() const noexcept { return L != nullptr; }
};

/// The context of a state or of one of its threads.
Context& ContextOf(lua_State* L) noexcept;
inline Binding& BindingOf(lua_State* L) noexcept {
    return *ContextOf(L).binding;
}

// --- Userdata ------------------------------------------------------------------------------------

/// The address that marks our userdata: foreign userdata never starts with it.
extern const char kBoxTag;

enum class BoxKind : uint8_t { Object, Value, Proxy };

struct Box {
    const void* tag = &kBoxTag;
    BoxKind kind;
};

/// Lua aligns userdata for plain numbers and pointers only; a value that wants more is placed
/// further in, and its box is allocated that much larger.
inline void* StorageAt(void* box, size_t offset, size_t align) noexcept {
    auto at = reinterpret_cast<uintptr_t>(box) + offset;
    return reinterpret_cast<void*>((at + align - 1) & ~(uintptr_t(align) - 1));
}
inline size_t BoxSize(size_t offset, const ValueType& type) noexcept {
    return offset + type.size + (type.align > 8 ? type.align : 0);
}

/// An object seen from Lua: one per object and state, found again through the state's cache.
struct ObjectBox : Box {
    const TypeInfo* type = nullptr; ///< The object's class (its nearest described one).
    Ref<Object> object;
};

/// A value that the userdata owns: a struct, a tuple or a native callback.
struct ValueBox : Box {
    const ValueType* type = nullptr;
    const TypeInfo* described = nullptr; ///< The struct's description; null for other values.
    bool constructed = false;
    void* Storage() noexcept { return StorageAt(this, kStorageOffset, type->align); }

    static constexpr size_t kStorageOffset = 48;
};

/// Where a list, map or event proxy finds its container.
enum class ProxySource : uint8_t {
    Direct,      ///< At a fixed address: a field, or the proxy's own copy.
    Property,    ///< Read through a getter into the proxy's copy, written back through the setter.
    ListElement, ///< An element of the parent proxy (user value 1), by index.
    MapElement,  ///< A value of the parent proxy (user value 1), by the key in the proxy's copy.
};

/// A live view of a list, map or event owned by something else, which the proxy keeps alive
/// (an object through `keep`, a Lua value through user value 1).
struct ProxyBox : Box {
    ProxySource source = ProxySource::Direct;
    const ValueType* type = nullptr;    ///< The container's type.
    const ValueType* storage = nullptr; ///< What the proxy's own copy holds, if anything.
    bool constructed = false;
    void* address = nullptr; ///< Direct: the container. Property: the owner's self pointer.
    const MemberInfo* member = nullptr;
    size_t index = 0;
    Ref<Object> keep;
    void* Storage() noexcept { return StorageAt(this, kStorageOffset, storage->align); }

    static constexpr size_t kStorageOffset = 80;
};

/// Our userdata at `index`, or null for any other value.
Box* ToBox(lua_State* L, int index) noexcept;
ObjectBox* ToObjectBox(lua_State* L, int index) noexcept;
ValueBox* ToValueBox(lua_State* L, int index) noexcept;
ProxyBox* ToProxyBox(lua_State* L, int index) noexcept;

// --- Conversions ---------------------------------------------------------------------------------

/// A Lua value that does not fit the native type wanted: "integer expected, got string".
class ConversionError : public std::exception {
public:
    explicit ConversionError(std::string message) : m_Message(std::move(message)) {}
    const char* what() const noexcept override { return m_Message.c_str(); }

private:
    std::string m_Message;
};

[[noreturn]] void ThrowMismatch(lua_State* L, int index, const ValueType& expected);
/// What a script would call the value at `index`: "string", "no value", "Vector3".
std::string DescribeValue(lua_State* L, int index);

/// Pushes a native value of `type`. Lists, maps and events become proxies that own a copy.
void PushValue(lua_State* L, const ValueType& type, const void* value);
/// Converts the Lua value at `index` into `out`, which holds a constructed value of `type`.
/// Raises `ConversionError` when it does not fit.
void ReadValue(lua_State* L, int index, const ValueType& type, void* out);
/// Whether the value at `index` converts to `type`. Strict: numbers only to their own Lua
/// subtype (integer or float), strings only from strings, structs only from their own values.
bool Accepts(lua_State* L, int index, const ValueType& type, bool strict);

void PushObject(lua_State* L, Object* object);
/// Pushes a new value box of `type` holding a copy of `value`, or a default value when null.
void* PushValueBox(lua_State* L, const ValueType& type, const void* value);

/// A constructed value of one type on the stack, or on the heap when large.
class Slot {
public:
    explicit Slot(const ValueType& type);
    ~Slot();
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;
    void* Get() noexcept { return m_Data; }

private:
    const ValueType& m_Type;
    void* m_Data;
    alignas(std::max_align_t) unsigned char m_Inline[64];
};

// --- Members -------------------------------------------------------------------------------------

/// Pushes the value of a field or property of the object or struct at `selfIndex`.
void PushMember(lua_State* L, const MemberInfo& member, void* self, int selfIndex);
/// Writes the Lua value at `valueIndex` into a field or property.
void WriteMember(lua_State* L, const MemberInfo& member, void* self, int valueIndex);
/// The native self pointer for a member of `owner` from the box at `index`, or null when the
/// value there is not one.
void* SelfFor(lua_State* L, int index, const TypeInfo& owner) noexcept;

/// Pushes a proxy for the container at a fixed address, kept alive by `keep` or by the Lua value
/// at `ownerIndex` (0 for none).
void PushDirectProxy(lua_State* L, const ValueType& type, void* address, Object* keep,
                     int ownerIndex);
/// Pushes a proxy that owns a copy of a container.
void PushOwnedProxy(lua_State* L, const ValueType& type, const void* value);
void PushPropertyProxy(lua_State* L, const MemberInfo& member, void* self, Object* keep,
                       int ownerIndex);
/// The container behind a proxy of exactly `type` at `index`, for copying it whole; else null.
const void* SameContainerOf(lua_State* L, int index, const ValueType& type);

// --- Calls ---------------------------------------------------------------------------------------

/// Reads the commonest form of an argument of one kind into its slot: a number in the slot's
/// range, a box of the very struct type, a string. False leaves every other form, and each
/// mismatch with its message, to `ReadValue`. Chosen once per parameter.
using ArgumentReader = bool (*)(lua_State* L, int index, const ValueType& type, void* slot);
/// Pushes a result: `PushValue`, or a shorter path chosen once for a plain kind.
using ResultPusher = void (*)(lua_State* L, const ValueType& type, const void* value);

struct ParamPlan {
    const ValueType* type = nullptr;
    ParamMode mode = ParamMode::In;
    bool init = false;     ///< Needs constructing and destroying (not a plain number).
    bool required = false; ///< Takes no nil: the first parameter of an extension method.
    uint32_t offset = 0;
    const void* defaultValue = nullptr;
    ArgumentReader read = nullptr; ///< Null when every form goes through `ReadValue`.
};

/// How one method, static function or constructor is called from Lua, worked out once.
struct CallPlan {
    const MemberInfo* member = nullptr;
    const TypeInfo* selfType = nullptr; ///< Instance methods: the owner; null for static ones.
    std::vector<ParamPlan> params;
    const ValueType* result = nullptr;
    ResultPusher push = nullptr; ///< Set with `result`.
    uint32_t resultOffset = 0;
    bool resultInit = false;
    uint32_t bufferSize = 0;
    int minArgs = 0;
    int maxArgs = 0; ///< -1: any number.
    int outCount = 0;
    /// Every parameter a plain value passed in and the result plain or nothing: no slot needs
    /// constructing, and the call takes the short path.
    bool plain = false;
};

/// The members that a name reaches in one place, tried in declaration order.
struct OverloadSet {
    std::string name; ///< "Animal.Add", as errors show it.
    std::vector<CallPlan> plans;
};

/// Calls the overload set in upvalue 1 with the arguments from stack index 1.
int CallOverloads(lua_State* L);
/// The same, with the first argument (the class table of `Class(...)`) dropped.
int CallConstructor(lua_State* L);
/// The same, with only the first argument kept (unary operators receive their operand twice).
int CallUnary(lua_State* L);
void PushOverloads(lua_State* L, const OverloadSet& set, int (*function)(lua_State*));

/// Raises a Lua error with the position of the calling Lua code in front of `message`.
[[noreturn]] void RaiseError(lua_State* L, std::string_view message);
/// Raises the exception being handled as a Lua error; call only from a catch block's end.
[[noreturn]] void RaiseException(lua_State* L, const std::exception& error);

// --- Types ---------------------------------------------------------------------------------------

/// Puts every described type's table at its script name.
void BindTypes(lua_State* L);
/// `t[key]` of the table at `index`, through a class table's statics.
void GetTableField(lua_State* L, int index, const std::string& key);
/// Pops a value into `t[key]` of the table at `index`, into a class table's statics if it is one.
void SetTableField(lua_State* L, int index, const std::string& key);
/// The metatable of objects of a class, or of values of a struct (`value` is then its value
/// type), built on first use. The type need not be described.
void PushMetatable(lua_State* L, const TypeInfo& type, const ValueType* value);
/// The metatable of value boxes of a type without a description (tuples, native callbacks).
void PushValueMetatable(lua_State* L, const ValueType& type);
/// The class table of a type; nil when scripts have none.
void PushTypeTable(lua_State* L, const TypeInfo& type);
const TypeInfo* ToTypeTable(lua_State* L, int index) noexcept;
/// True for the metamethods that build a class table on its first use: errors raised under one
/// are placed at the script's line that used the table.
bool IsClassStandIn(lua_CFunction function) noexcept;
void PushProxyMetatable(lua_State* L, const ValueType& type);

// --- Script functions and references -------------------------------------------------------------

Ref<ScriptFunction> MakeFunction(lua_State* L, int index);
Ref<ScriptReference> MakeReference(lua_State* L, int index);
/// Pushes the Lua function behind a script function of this state; false when it is not one.
bool PushFunction(lua_State* L, const ScriptFunction& function);
bool PushReference(lua_State* L, const ScriptReference& reference);
/// Where a live script function of `context` lies in its registry; none for any other function.
RegisteredFunction Locate(const Context& context, const ScriptFunction& function);
/// Calls the function at a registry index, without arguments or results.
void CallRegistered(Context& context, int index);
/// The message handler that adds a traceback to an error.
int Traceback(lua_State* L);
/// Splits a message from `Traceback` into a `ScriptError` carrying the traceback.
ScriptError MakeScriptError(std::string_view messageAndTrace);

/// Closes a state: every function and reference made from it turns inert first, then Lua
/// releases everything that its values held.
void CloseContext(Context& context);

/// Counts calls from native code into Lua, so that a close requested inside one waits for the
/// outermost to return.
class EntryGuard {
public:
    explicit EntryGuard(Context& context) noexcept;
    ~EntryGuard();
    EntryGuard(const EntryGuard&) = delete;
    EntryGuard& operator=(const EntryGuard&) = delete;

private:
    Ref<Context> m_Context;
};

/// Restores the stack's top on every way out.
class StackGuard {
public:
    explicit StackGuard(lua_State* L) noexcept;
    ~StackGuard();
    StackGuard(const StackGuard&) = delete;
    StackGuard& operator=(const StackGuard&) = delete;

    /// The top it restores.
    int Top() const noexcept { return m_Top; }

private:
    lua_State* m_L;
    int m_Top;
};

/// The per-state tables and call plans of the binding.
class Binding {
public:
    explicit Binding(lua_State* L);

    /// The overload set of these members, made once and shared by every table that shows them.
    const OverloadSet& Overloads(std::string name, std::vector<const MemberInfo*> members);
    /// Extension methods whose first parameter is of `type`.
    std::span<const MemberInfo* const> ExtensionsOf(const TypeInfo& type) const;
    /// A stand-in constructor for structs that describe none without arguments.
    const MemberInfo& DefaultConstructor(const TypeInfo& type);

    // Registry references of the binding's tables.
    int objectCache = 0; ///< Object* -> userdata, weak values.
    int metatables = 0;  ///< TypeInfo* or ValueType* -> metatable.
    int typeTables = 0;  ///< TypeInfo* -> class table.
    int tableTypes = 0;  ///< class table -> TypeInfo*, weak keys.
    int proxyTables = 0; ///< ValueType* -> proxy metatable.
    int closures = 0;    ///< OverloadSet* -> its function, so that shared sets are one value.

private:
    std::deque<OverloadSet> m_Sets;
    std::map<std::vector<const MemberInfo*>, const OverloadSet*> m_ByMembers;
    std::unordered_map<const TypeInfo*, std::vector<const MemberInfo*>> m_Extensions;
    std::deque<MemberInfo> m_Defaults;
    std::unordered_map<const TypeInfo*, const MemberInfo*> m_DefaultByType;
};

/// Numbers, booleans and enumerations: slots that need no constructing or destroying.
inline bool IsPlainValue(ValueKind kind) noexcept {
    return IsNumberKind(kind) || kind == ValueKind::Bool || kind == ValueKind::Enum;
}

/// Script-visible members.
inline bool IsVisible(const MemberInfo& member) noexcept {
    return member.Has(Script);
}

} // namespace Lua
} // namespace Vantor
