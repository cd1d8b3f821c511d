// Lua values held from native code: script functions for callbacks and events, references for
// any other value, and the helpers of LuaValue.h.

#include <lua.hpp>

#include <cstdint>

#include "engine/script/LuaBinding.h"
#include "engine/script/LuaState.h"

namespace Vantor::Lua {

namespace {

/// A registry reference that lets go of its value only while its state is open: once the state
/// has closed, releasing must not touch it.
class Anchor {
public:
    // The copy that lua_pushvalue makes is popped again by luaL_ref, so the caller's stack is left
    // as it was.
    Anchor(lua_State* L, int index) : m_Context(&ContextOf(L)) {
        lua_pushvalue(L, index);
        m_Ref = luaL_ref(L, LUA_REGISTRYINDEX);
    }
    // Releases through the context's own state rather than the constructor's L, which may have
    // been a coroutine that is gone by now.
    ~Anchor() {
        if (m_Context->IsOpen()) {
            luaL_unref(m_Context->L, LUA_REGISTRYINDEX, m_Ref);
        }
    }
    // A copy would release the same registry slot twice, and the second release could free a slot
    // that had since been given to another value.
    Anchor(const Anchor&) = delete;
    Anchor& operator=(const Anchor&) = delete;

    bool IsAlive() const noexcept { return m_Context->IsOpen(); }
    Context& GetContext() const noexcept { return *m_Context; }
    /// Pushes the value; the state must be open.
    void Push(lua_State* L) const { lua_rawgeti(L, LUA_REGISTRYINDEX, m_Ref); }
    /// Where the value lies in the registry: its own while the anchor lives.
    int Index() const noexcept { return m_Ref; }

private:
    // Held by count, so the context can still be asked whether it is open after lua_close has run.
    Ref<Context> m_Context;
    int m_Ref = LUA_NOREF;
};

/// Calls the function at `index` of the context's registry.
void CallAt(Context& context, int index, std::span<void* const> args,
            std::span<const ValueType* const> types, void* result, const ValueType* resultType) {
    EntryGuard entry(
        context); // Declared first: a close that it runs comes after the stack is reset.
    lua_State* L = context.L;
    StackGuard stack(L);
    // Counts the arguments, the handler and the function, plus two slots to spare. Lua does not
    // grow the stack for pushes made from native code, so the room must be claimed first.
    if (!lua_checkstack(L, static_cast<int>(args.size()) + 4)) {
        throw ScriptError("too many arguments for a script function");
    }
    lua_pushcfunction(L, &Traceback);
    // An absolute position, because the function and its arguments go above it: with 3 values on
    // the stack beforehand, the handler is at 4, the function at 5 and the first argument at 6.
    int handler = stack.Top() + 1;
    lua_rawgeti(L, LUA_REGISTRYINDEX, index);
    for (size_t i = 0; i < args.size(); ++i) {
        PushValue(L, *types[i], args[i]);
    }
    // The handler runs where the error happens, before the stack unwinds, which is the last moment
    // a trace can be taken. Without a result type, Lua drops whatever the function returns.
    int status = lua_pcall(L, static_cast<int>(args.size()), resultType ? 1 : 0, handler);
    if (status != LUA_OK) {
        size_t length = 0;
        const char* text = lua_tolstring(L, -1, &length);
        throw MakeScriptError(text ? std::string_view(text, length) : "script error");
    }
    if (resultType) {
        // A result of the wrong type surfaces as the same exception type as a script that fails,
        // so callers need to catch only ScriptError for both.
        try {
            ReadValue(L, -1, *resultType, result);
        } catch (const ConversionError& error) {
            throw ScriptError(Format("bad result from a script function ({})", error.what()));
        }
    }
}

void CallAnchored(const Anchor& anchor, std::span<void* const> args,
                  std::span<const ValueType* const> types, void* result,
                  const ValueType* resultType) {
    CallAt(anchor.GetContext(), anchor.Index(), args, types, result, resultType);
}

// A script function kept by native code. Wrappers made separately for one Lua function have
// anchors of their own but share the same Identity.
class LuaFunction final : public ScriptFunction {
public:
    LuaFunction(lua_State* L, int index)
        : m_Anchor(L, index)
        , m_Identity(lua_topointer(L, index)) {}

    bool IsAlive() const noexcept override { return m_Anchor.IsAlive(); }
    const void* Identity() const noexcept override { return m_Identity; }

    void Call(std::span<void* const> args, std::span<const ValueType* const> types, void* result,
              const ValueType* resultType) override {
        // Once the state has closed, a call does nothing and leaves `result` unwritten, so a
        // caller that reads it must have given it a value beforehand.
        if (!IsAlive()) {
            return;
        }
        // The call may drop the last holder of this function (a handler that unsets itself).
        Ref<LuaFunction> keep(this);
        CallAnchored(m_Anchor, args, types, result, resultType);
    }

    const Anchor& GetAnchor() const noexcept { return m_Anchor; }

private:
    Anchor m_Anchor;
    // Taken once at construction, so identities can be compared even after the state has closed.
    const void* m_Identity;
};

ScriptType ScriptTypeOf(int luaType) {
    switch (luaType) {
    case LUA_TNIL:
        return ScriptType::Nil;
    case LUA_TBOOLEAN:
        return ScriptType::Boolean;
    case LUA_TNUMBER:
        return ScriptType::Number;
    case LUA_TSTRING:
        return ScriptType::String;
    case LUA_TTABLE:
        return ScriptType::Table;
    case LUA_TFUNCTION:
        return ScriptType::Function;
    // Threads and userdata end up here; LuaReference picks out boxed native objects before it
    // asks.
    default:
        return ScriptType::Other;
    }
}

// Runs as a C function under lua_pcall with the value as its one argument, so an error in
// `__tostring` becomes a status code instead of reaching Lua's panic handler.
int ToStringInProtection(lua_State* L) {
    luaL_tolstring(L, 1, nullptr);
    return 1;
}

class LuaReference final : public ScriptReference {
public:
    // ToBox is asked first, since Lua reports a boxed native object as plain userdata, which
    // ScriptTypeOf would turn into Other.
    LuaReference(lua_State* L, int index)
        : m_Anchor(L, index)
        , m_Type(ToBox(L, index) ? ScriptType::Object : ScriptTypeOf(lua_type(L, index))) {}

    bool IsAlive() const noexcept override { return m_Anchor.IsAlive(); }
    // The stored type would outlive the value, so a closed state makes every reference read as
    // Nil, in step with ToString.
    ScriptType Type() const noexcept override { return IsAlive() ? m_Type : ScriptType::Nil; }

    std::string ToString() const override {
        if (!IsAlive()) {
            return "nil";
        }
        lua_State* L = m_Anchor.GetContext().L;
        StackGuard stack(L);
        // __tostring may run Lua code, which may fail.
        lua_pushcfunction(L, &ToStringInProtection);
        m_Anchor.Push(L);
        if (lua_pcall(L, 1, 1, 0) != LUA_OK) {
            return "(error while converting to a string)";
        }
        // The string belongs to Lua and may be collected once the stack guard pops it, so it is
        // copied out with its length, which also keeps embedded zero bytes.
        size_t length = 0;
        const char* text = lua_tolstring(L, -1, &length);
        return std::string(text, length);
    }

    const Anchor& GetAnchor() const noexcept { return m_Anchor; }

private:
    Anchor m_Anchor;
    ScriptType m_Type;
};

/// The live reference behind a held value, or null when it is nil, closed or foreign.
const LuaReference* Live(const ScriptValue& value) {
    auto* reference = dynamic_cast<const LuaReference*>(value.Reference());
    return reference && reference->IsAlive() ? reference : nullptr;
}

// Gives the reference only if it is live and of the wanted type. A value whose state has closed is
// reported like a plain nil, as in "table expected, got nil".
const LuaReference& RequireLive(const ScriptValue& value, ScriptType type, const char* what) {
    const LuaReference* reference = Live(value);
    if (reference == nullptr || reference->Type() != type) {
        throw ScriptError(Format("{} expected, got {}", what,
                                 reference ? reference->ToString() : std::string("nil")));
    }
    return *reference;
}

} // namespace

// The index is made absolute so that it names the same value whatever is pushed above it: with 5
// values on the stack, -1 becomes 5.
Ref<ScriptFunction> MakeFunction(lua_State* L, int index) {
    return MakeRef<LuaFunction>(L, lua_absindex(L, index));
}

Ref<ScriptReference> MakeReference(lua_State* L, int index) {
    return MakeRef<LuaReference>(L, lua_absindex(L, index));
}

bool PushFunction(lua_State* L, const ScriptFunction& function) {
    auto* lua = dynamic_cast<const LuaFunction*>(&function);
    // A registry index has meaning only in the registry it came from, so the contexts must match.
    // On failure nothing is pushed, and callers must not pop.
    if (lua == nullptr || !lua->IsAlive() || &lua->GetAnchor().GetContext() != &ContextOf(L)) {
        return false;
    }
    lua->GetAnchor().Push(L);
    return true;
}

/// About how far ahead of a full userdata's bytes the library keeps its header.
constexpr uintptr_t kUserdataHeader = 32;

// Collects the function's registry index and the addresses that calling it is likely to read,
// until `memory` is full. Given room, a function whose upvalues are a number, a table and a full
// userdata fills seven slots: the function, the number's cell, the table's cell, the table, the
// userdata's cell, its header and its bytes. A function that is closed or from another context
// gives an empty place.
RegisteredFunction Locate(const Context& context, const ScriptFunction& function) {
    auto* lua = dynamic_cast<const LuaFunction*>(&function);
    if (lua == nullptr || !lua->IsAlive() || &lua->GetAnchor().GetContext() != &context) {
        return {};
    }
    RegisteredFunction place;
    place.context = &context;
    place.index = lua->GetAnchor().Index();
    lua_State* L = context.L;
    StackGuard stack(L);
    lua->GetAnchor().Push(L);
    size_t next = 0;
    place.memory[next++] = lua_topointer(L, -1);
    // The size is tested before lua_getupvalue, so a full array ends the loop with no upvalue left
    // on the stack. The upvalue is pushed above the function, which is why the function is at -2
    // in the body.
    for (int n = 1; next < place.memory.size() && lua_getupvalue(L, -1, n) != nullptr; ++n) {
        // This library's identifier of an upvalue is the upvalue's own memory.
        place.memory[next++] = lua_upvalueid(L, -2, n);
        int type = lua_type(L, -1);
        // Header and bytes go in as a pair, so this needs two free slots where a table needs one.
        if (type == LUA_TUSERDATA && next + 1 < place.memory.size()) {
            // Its header, which every read of it looks at first, lies just ahead of its bytes.
            const void* bytes = lua_topointer(L, -1);
            place.memory[next++] =
                reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(bytes) - kUserdataHeader);
            place.memory[next++] = bytes;
        } else if (type == LUA_TTABLE && next < place.memory.size()) {
            place.memory[next++] = lua_topointer(L, -1);
        }
        lua_pop(L, 1);
    }
    return place;
}

// Calls whatever the slot holds, with no liveness check. The function that Locate was given must
// still be alive, because a released index can be handed out again by luaL_ref.
void CallRegistered(Context& context, int index) {
    CallAt(context, index, {}, {}, nullptr, nullptr);
}

bool PushReference(lua_State* L, const ScriptReference& reference) {
    auto* lua = dynamic_cast<const LuaReference*>(&reference);
    if (lua == nullptr || !lua->IsAlive() || &lua->GetAnchor().GetContext() != &ContextOf(L)) {
        return false;
    }
    lua->GetAnchor().Push(L);
    return true;
}

int Traceback(lua_State* L) {
    const char* message = lua_tostring(L, 1);
    if (message == nullptr) {
        // An error object without a string form of its own is described by type, so `error({})`
        // gives "(error object is a table value)". Numbers never get here, as lua_tostring
        // converts them.
        if (luaL_callmeta(L, 1, "__tostring") && lua_type(L, -1) == LUA_TSTRING) {
            message = lua_tostring(L, -1);
        } else {
            message = lua_pushfstring(L, "(error object is a %s value)", luaL_typename(L, 1));
        }
    }
    // Level 1 starts the trace at the function that raised the error and leaves this handler out.
    luaL_traceback(L, L, message, 1);
    return 1;
}

// Splits what Traceback joined: "a.lua:3: boom\nstack traceback:..." has its cut at 13, so the
// message is "a.lua:3: boom" and the trace starts at 14, past the newline. Text without the
// marker, such as an out-of-memory error for which Lua runs no handler, becomes the message whole.
ScriptError MakeScriptError(std::string_view messageAndTrace) {
    constexpr std::string_view kMarker = "\nstack traceback:";
    size_t cut = messageAndTrace.find(kMarker);
    ScriptError error(std::string(messageAndTrace.substr(0, cut)));
    if (cut != std::string_view::npos) {
        error.AddTrace(messageAndTrace.substr(cut + 1));
    }
    return error;
}

EntryGuard::EntryGuard(Context& context) noexcept : m_Context(&context) {
    ++context.depth;
}

// Only the outermost guard closes the state: leaving a nested call takes the depth from 2 to 1 and
// does nothing, and the step from 1 to 0 carries out a close requested meanwhile.
EntryGuard::~EntryGuard() {
    if (--m_Context->depth == 0 && m_Context->closeRequested) {
        CloseContext(*m_Context);
    }
}

StackGuard::StackGuard(lua_State* L) noexcept : m_L(L), m_Top(lua_gettop(L)) {}

// Drops whatever was pushed since construction, on normal return and on exceptions alike, so the
// code in between need not balance its pushes.
StackGuard::~StackGuard() {
    lua_settop(m_L, m_Top);
}

} // namespace Vantor::Lua

namespace Vantor::LuaDetail {

using namespace Lua;

namespace {

/// Converts nil without a state: only types with an absent value take it.
void ReadNil(const ValueType& type, void* out) {
    // Shared by values that are nil in Lua and values whose state is gone, so both give the same
    // result or the same error.
    switch (type.kind) {
    case ValueKind::Optional:
        type.optional->reset(out);
        return;
    case ValueKind::Object:
    case ValueKind::Handle:
    case ValueKind::Interface:
        type.storeObject(out, nullptr);
        return;
    case ValueKind::Function:
        type.function->clear(out);
        return;
    case ValueKind::Script:
        *static_cast<ScriptValue*>(out) = ScriptValue();
        return;
    default:
        throw ScriptError(Format("{} expected, got nil", type.DisplayName()));
    }
}

/// Reads the value on top of the stack.
void ReadTop(lua_State* L, const ValueType& type, void* out) {
    // Handled ahead of ReadValue so that a missing table field follows the rules of ReadNil.
    if (lua_isnil(L, -1)) {
        ReadNil(type, out);
        return;
    }
    try {
        ReadValue(L, -1, type, out);
    } catch (const ConversionError& error) {
        throw ScriptError(error.what());
    }
}

} // namespace

void ReadScriptValue(const ScriptValue& value, const ValueType& type, void* out) {
    const LuaReference* reference = Live(value);
    if (reference == nullptr) {
        ReadNil(type, out);
        return;
    }
    lua_State* L = reference->GetAnchor().GetContext().L;
    StackGuard stack(L);
    reference->GetAnchor().Push(L);
    ReadTop(L, type, out);
}

ScriptValue MakeScriptValue(LuaState& state, const ValueType& type, const void* value) {
    lua_State* L = state.Raw();
    if (L == nullptr) {
        throw InvalidOperationError("the script state is closed");
    }
    StackGuard stack(L);
    PushValue(L, type, value);
    // Nil is held as an empty ScriptValue and takes no registry slot.
    return lua_isnil(L, -1) ? ScriptValue() : ScriptValue(MakeReference(L, -1));
}

void GetField(const ScriptValue& table, const ValueType& keyType, const void* key,
              const ValueType& type, void* out) {
    const LuaReference& reference = RequireLive(table, ScriptType::Table, "table");
    lua_State* L = reference.GetAnchor().GetContext().L;
    StackGuard stack(L);
    reference.GetAnchor().Push(L);
    PushValue(L, keyType, key);
    // A raw read runs no `__index`, so no script code can raise an error here, outside a protected
    // call. The value replaces the key on top, where ReadTop expects it.
    lua_rawget(L, -2);
    ReadTop(L, type, out);
}

void SetField(const ScriptValue& table, const ValueType& keyType, const void* key,
              const ValueType& type, const void* value) {
    const LuaReference& reference = RequireLive(table, ScriptType::Table, "table");
    lua_State* L = reference.GetAnchor().GetContext().L;
    StackGuard stack(L);
    reference.GetAnchor().Push(L);
    PushValue(L, keyType, key);
    // lua_rawset would raise a Lua error for a nil key, and there is no protected call here to
    // catch it.
    if (lua_isnil(L, -1)) {
        throw ScriptError("a table key cannot be nil");
    }
    PushValue(L, type, value);
    // The table lies below key and value, at -3. A value that was pushed as nil removes the entry.
    lua_rawset(L, -3);
}

void CallFunction(const ScriptValue& function, std::span<void* const> args,
                  std::span<const ValueType* const> types, void* result,
                  const ValueType* resultType) {
    // Unlike ScriptFunction::Call, which silently does nothing once its state is closed, this
    // throws for a dead value.
    const LuaReference& reference = RequireLive(function, ScriptType::Function, "function");
    CallAnchored(reference.GetAnchor(), args, types, result, resultType);
}

} // namespace Vantor::LuaDetail

namespace Vantor {

using namespace Lua;

// Anything but a table leaves the wrapper empty rather than throwing.
LuaTable::LuaTable(ScriptValue value) {
    if (value.Type() == ScriptType::Table) {
        m_Value = std::move(value);
    }
}

size_t LuaTable::Length() const {
    const LuaReference* reference = Live(m_Value);
    if (reference == nullptr || reference->Type() != ScriptType::Table) {
        return 0;
    }
    lua_State* L = reference->GetAnchor().GetContext().L;
    StackGuard stack(L);
    reference->GetAnchor().Push(L);
    // The raw length ignores `__len` and counts only the sequence part: `{1, 2, 3, x = 4}` gives
    // 3.
    return static_cast<size_t>(lua_rawlen(L, -1));
}

void LuaTable::ForEach(
    const std::function<void(const ScriptValue& key, const ScriptValue& value)>& visit) const {
    const LuaReference* reference = Live(m_Value);
    if (reference == nullptr || reference->Type() != ScriptType::Table) {
        return;
    }
    // Taken whole first: the visitor may change the table, which a traversal must not see.
    std::vector<std::pair<ScriptValue, ScriptValue>> entries;
    {
        lua_State* L = reference->GetAnchor().GetContext().L;
        StackGuard stack(L);
        reference->GetAnchor().Push(L);
        lua_pushnil(L);
        // lua_next takes the previous key from the top and pushes the next key and value. Only the
        // value is popped afterwards, since the key has to stay for the next step.
        while (lua_next(L, -2) != 0) {
            entries.emplace_back(ScriptValue(MakeReference(L, -2)),
                                 ScriptValue(MakeReference(L, -1)));
            lua_pop(L, 1);
        }
    }
    // The stack is already reset and the state is no longer needed, so a visitor may even close
    // it; the remaining entries are then visited as dead references.
    for (const auto& [key, value] : entries) {
        visit(key, value);
    }
}

} // namespace Vantor
