#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/ScriptFunction.h"
#include "engine/script/LuaValue.h"

struct lua_State;

namespace Vantor {

namespace Lua {
class Context;
}

/// A chunk parsed once. Each `LuaState::Load` makes a fresh closure of it, which may be given its
/// own environment; `LuaState::Run` runs it in a state with the functions of one copy, so that
/// everything the chunk defines shares its compiled code, however many times it runs.
class CompiledChunk {
public:
    const std::string& Name() const noexcept { return m_Name; }
    bool IsEmpty() const noexcept { return m_Code.empty(); }

private:
    friend class LuaState;
    std::string m_Name;
    std::string m_Code;         ///< The dumped function: made by this process only.
    mutable ScriptValue m_Main; ///< The chunk loaded once in the state that last ran it.
};

/// A script function's place in its state's registry (`LuaState::Locate`). It stays the
/// function's while the caller holds the function.
struct RegisteredFunction {
    const Lua::Context* context = nullptr; ///< The state it was located in, while it is open.
    int index = 0;                         ///< 0 for none.
    /// What a call of the function reads first, for a caller that calls many in turn to ask for
    /// ahead of each call: the function's own memory, its first upvalues and the tables and
    /// userdata that those held when it was located. Null past the last.
    std::array<const void*, 8> memory{};

    explicit operator bool() const noexcept { return index != 0; }
};

/// Finds a module's source text. It may rewrite `name` to the chunk name that messages should
/// show (its path, say), and returns nothing when it does not have the module.
using ModuleBytesLoader = std::function<std::optional<Bytes>(std::string& name)>;
/// Pushes a module's chunk (a function) and returns 0; returns a negative number, having pushed
/// nothing, when it does not have the module; returns a positive number, having pushed an error
/// message, when the module failed to load.
using ModuleRawLoader = std::function<int(lua_State* L, const std::string& name)>;
/// Opens a native module: pushes its value (usually a table), as `require` returns it.
using NativeModuleOpener = int (*)(lua_State* L);

/// One Lua state with the standard libraries and every described type bound.
///
/// Calls from native code into Lua go through this class, `CallScript` and the callbacks and
/// events that hold Lua functions; a Lua error comes out of them as a `ScriptError` with the Lua
/// traceback. Closing releases every object that Lua values held, and makes every script function
/// and reference made from the state inert.
class LuaState {
public:
    LuaState();
    ~LuaState();
    LuaState(const LuaState&) = delete;
    LuaState& operator=(const LuaState&) = delete;

    /// Opens the state (after closing a previous one) and binds the registry's types.
    void Create();
    /// Closes the state. Requested during a call into Lua, it happens when the outermost such
    /// call returns.
    void Close();
    bool IsOpen() const noexcept;
    bool IsClosePending() const noexcept;

    /// The raw state, for native modules; null while closed.
    lua_State* Raw() const noexcept;
    /// The state object of a raw state or of one of its threads.
    static LuaState* From(lua_State* L) noexcept;

    /// Runs source text (which may hold NUL bytes) and returns its results. The chunk name is
    /// shown in messages; `environment`, if given, is the chunk's `_ENV`.
    std::vector<ScriptValue> Run(std::string_view source, std::string_view chunkName,
                                 const LuaTable& environment = {});
    std::vector<ScriptValue> Run(std::span<const uint8_t> source, std::string_view chunkName,
                                 const LuaTable& environment = {});
    /// Parses once; raises `ScriptError` for a syntax error.
    CompiledChunk Compile(std::string_view source, std::string_view chunkName);
    /// A fresh closure of a compiled chunk, with `environment` as its `_ENV` if given.
    ScriptValue Load(const CompiledChunk& chunk, const LuaTable& environment = {});
    /// Runs a compiled chunk with `environment` as its `_ENV` for this run only, and returns its
    /// results. The functions it defines are fresh closures of one loaded copy of the chunk.
    std::vector<ScriptValue> Run(const CompiledChunk& chunk, const LuaTable& environment = {});

    /// Where a script function of this open state lies in its registry, for a caller that calls
    /// the same functions again and again: while it holds the function the index stays the
    /// function's, and `CallRegistered` then touches nothing of the function object. None for a
    /// function of another state or of none, and while the state is closed.
    RegisteredFunction Locate(const ScriptFunction& function) const;
    /// Calls a function that `Locate` gave, without arguments or results, as calling the script
    /// function would: a Lua error comes out as a `ScriptError`, and nothing runs once the state
    /// it was located in has closed, even if this one has been opened again since.
    void CallRegistered(const RegisteredFunction& function);

    LuaTable NewTable();
    LuaTable Globals();
    ScriptValue GetGlobal(std::string_view name);

    /// Sets a global.
    template <class T>
    void SetGlobal(std::string_view name, const T& value) {
        auto slot = LuaDetail::ToSlot(value);
        SetGlobalValue(name, false, ValueTypeOf<decltype(slot)>(), &slot);
    }
    /// Sets the value at a dotted path ("game.ui.theme"), making the tables on the way.
    template <class T>
    void SetGlobalPath(std::string_view path, const T& value) {
        auto slot = LuaDetail::ToSlot(value);
        SetGlobalValue(path, true, ValueTypeOf<decltype(slot)>(), &slot);
    }
    void SetGlobal(std::string_view name, const LuaTable& table) { SetGlobal(name, table.Value()); }
    void SetGlobalPath(std::string_view path, const LuaTable& table) {
        SetGlobalPath(path, table.Value());
    }
    void SetGlobalValue(std::string_view path, bool makeTables, const ValueType& type,
                        const void* value);

    /// Makes `require(name)` open a native module.
    void AddModule(std::string_view name, NativeModuleOpener opener);
    /// Adds a module loader after those added before; `require` asks them in order after the
    /// native modules.
    void AddModuleLoader(ModuleBytesLoader loader);
    void AddRawModuleLoader(ModuleRawLoader loader);

    /// Between frames: collects a step of garbage while a collection cycle is under way or the
    /// state's memory has changed since the last cycle ended; a state that has allocated nothing
    /// since then has nothing new to find, and is left alone. True while the cycle goes on.
    bool Tick();
    /// A full collection, releasing every object that only unreachable Lua values held.
    void CollectGarbage();
    /// Bytes in use by the state.
    size_t MemoryUsed() const;

    /// Values on a raw state, for native modules. `Read` raises a Lua error when the value does
    /// not fit, so call it only from a function that Lua called.
    template <class T>
    static void Push(lua_State* L, const T& value) {
        auto slot = LuaDetail::ToSlot(value);
        PushValue(L, ValueTypeOf<decltype(slot)>(), &slot);
    }
    template <class T>
    static T Read(lua_State* L, int index) {
        LuaDetail::Slot<T> slot{};
        ReadValue(L, index, ValueTypeOf<LuaDetail::Slot<T>>(), &slot);
        return LuaDetail::FromSlot<T>(slot);
    }
    /// Parses source text (never a precompiled chunk) onto a raw state's stack without copying
    /// it: pushes the chunk's function and returns 0, or pushes the message and returns Lua's
    /// load status.
    static int LoadChunk(lua_State* L, std::span<const uint8_t> source, std::string_view chunkName);
    static void PushValue(lua_State* L, const ValueType& type, const void* value);
    static void ReadValue(lua_State* L, int index, const ValueType& type, void* out);

private:
    struct Loaders;

    static int Setup(lua_State* L);
    static int SearchModule(lua_State* L);

    lua_State* RequireOpen() const;
    std::vector<ScriptValue> CallChunk(lua_State* L, int handler);
    void PushEnvironment(lua_State* L, const LuaTable& environment);
    void PushLoaded(lua_State* L, const CompiledChunk& chunk);

    Ref<Lua::Context> m_Context;
    std::unique_ptr<Loaders> m_Loaders;
    /// Bytes in use when the collector last finished a cycle; none while a cycle is open.
    std::optional<size_t> m_BytesAfterCycle;
};

} // namespace Vantor
