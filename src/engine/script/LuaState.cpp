/*
 * Opens and closes Lua states and runs source text, compiled chunks and modules in them, turning
 * Lua failures into C++ exceptions. Each open state has a Context that the functions and
 * references made from it share; it counts nested runs, and a close requested during one waits for
 * the outermost to end. Results leave the Lua stack as registry-backed values, so they survive the
 * stack reset at the end of each method. `require` looks among the native modules first and then
 * walks the added loaders in order. Create must come before running code or adding modules, and
 * closing discards the loaders.
 */
#include "engine/script/LuaState.h"

#include <lua.hpp>

#include "engine/script/LuaBinding.h"

namespace Vantor {

using namespace Lua;

// The loaders in the order they were added, which is the order they are asked in. Each entry has
// one of its two members filled, and SearchModule tells the kinds apart by testing `bytes`.
struct LuaState::Loaders {
    struct Loader {
        ModuleBytesLoader bytes;
        ModuleRawLoader raw;
    };
    std::vector<Loader> list;
};

namespace {

/// "@name" shows a chunk as the file it came from; names that already choose their form stay.
std::string ChunkName(std::string_view name) {
    // "ui/main.lua" becomes "@ui/main.lua", while "=console" is left alone. An empty name becomes
    // "@".
    if (!name.empty() && (name.front() == '@' || name.front() == '=')) {
        return std::string(name);
    }
    return "@" + std::string(name);
}

/// Calls a native module opener with native failures turned into Lua errors.
int OpenNative(lua_State* L) {
    // AddModule stored the opener's address as this closure's first upvalue, so one C function
    // serves all native modules.
    auto opener = reinterpret_cast<NativeModuleOpener>(lua_touserdata(L, lua_upvalueindex(1)));
    try {
        return opener(L);
    } catch (const std::exception& error) {
        RaiseException(L, error);
    }
}

// lua_dump delivers the chunk in pieces, so each is appended; returning 0 tells it to go on.
int WriteDump(lua_State*, const void* data, size_t size, void* out) {
    static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
    return 0;
}

/// Replaces the value on top of the stack with a Lua function whose one upvalue is a new cell
/// holding it: the cell that `lua_upvaluejoin` hands on. The maker is loaded once per state.
void PushCell(lua_State* L) {
    // The variable's address is the registry key, which no other code can hit by accident; its
    // value is not used.
    static const char kMakerKey = 0;
    if (lua_rawgetp(L, LUA_REGISTRYINDEX, &kMakerKey) != LUA_TFUNCTION) {
        lua_pop(L, 1);
        if (luaL_loadstring(L, "local value = ... return function() return value end") != LUA_OK) {
            throw ScriptError(lua_tostring(L, -1));
        }
        // A copy goes into the registry and the original stays on the stack, so both branches
        // continue with the maker on top.
        lua_pushvalue(L, -1);
        lua_rawsetp(L, LUA_REGISTRYINDEX, &kMakerKey);
    }
    // Moves the maker below the value, as lua_call expects the function first. The call consumes
    // both and leaves the new closure where the value was.
    lua_insert(L, -2);
    lua_call(L, 1, 1);
}

} // namespace

namespace Lua {

// Closes the state at once, whatever the depth, so callers must check that no call is running. A
// second call finds no state and returns.
void CloseContext(Context& context) {
    lua_State* L = context.L;
    if (L == nullptr) {
        return;
    }
    Ref<Context> keep(&context);
    // Must come before lua_close: finalizers that run there may destroy anchors, which would
    // otherwise release registry slots in a state that is being torn down.
    context.L = nullptr; // Functions and references made from the state are inert from here on.
    context.closeRequested = false;
    lua_close(L);
    // Deleted after lua_close, since finalizers still run during it.
    delete context.binding;
    context.binding = nullptr;
}

} // namespace Lua

LuaState::LuaState() = default;

LuaState::~LuaState() {
    if (m_Context && m_Context->depth > 0) {
        // Destroyed from inside one of its own calls: the outermost call closes the state.
        m_Context->closeRequested = true;
        // Scripts may go on running after this object is gone, so they must not find it: From
        // gives null from here on, and SearchModule asks no loaders.
        m_Context->owner = nullptr;
        return;
    }
    Close();
}

// Replaces any state that is already open, along with its loaders. If setup fails, the new state
// is closed again before the exception leaves.
void LuaState::Create() {
    if (m_Context && m_Context->depth > 0) {
        throw InvalidOperationError("a script state cannot be re-created from inside its calls");
    }
    Close();
    // The byte count belongs to the old state; if kept, it could make Tick take the new one for
    // idle.
    m_BytesAfterCycle.reset();
    Registry::Instance().Finish();
    lua_State* L = luaL_newstate();
    if (L == nullptr) {
        throw ScriptError("out of memory while opening a script state");
    }
    // Incremental steps of 1 KB (2^10) rather than Lua's 8 KB: the collector keeps the same pace
    // and pause, but each step that `Tick` takes between frames does an eighth of the work.
    lua_gc(L, LUA_GCINC, 0, 0, 10);
    // The context is filled in and stored in the state's extra space before Setup runs, because
    // Setup looks it up with ContextOf. Lua copies that space into each new coroutine, so the
    // lookup works from those too.
    m_Context = MakeRef<Context>();
    m_Context->L = L;
    m_Context->owner = this;
    *static_cast<Context**>(lua_getextraspace(L)) = m_Context.Get();
    m_Loaders = std::make_unique<Loaders>();
    // Setup runs under lua_pcall because opening the libraries can raise Lua errors, for example
    // when memory runs out, and unprotected these would end the process.
    lua_pushcfunction(L, &Setup);
    if (lua_pcall(L, 0, 0, 0) != LUA_OK) {
        // Copied before Close, which frees the Lua string.
        std::string message = lua_tostring(L, -1) ? lua_tostring(L, -1) : "unknown error";
        Close();
        throw ScriptError("could not open a script state: " + message);
    }
}

int LuaState::Setup(lua_State* L) {
    try {
        luaL_openlibs(L);
        // Owned by the context from here on and deleted by CloseContext, also when a later step of
        // the setup fails.
        ContextOf(L).binding = new Binding(L);
        BindTypes(L);
        // `require` asks the native modules, then the loaders given to the state. Modules never
        // come from the process's working folder or the system's Lua paths.
        lua_getglobal(L, "package");
        lua_getfield(L, -1, "searchers");
        // The new list keeps only Lua's first searcher, which looks in `package.preload` where
        // AddModule puts its openers, and adds SearchModule as the second. The standard searchers
        // for Lua files and C libraries are left out.
        lua_createtable(L, 2, 0);
        lua_rawgeti(L, -2, 1);
        lua_rawseti(L, -2, 1);
        lua_pushcfunction(L, &SearchModule);
        lua_rawseti(L, -2, 2);
        // The stack holds `package`, the old list and the new one, so `package` is at -3; the pop
        // that follows removes the first two.
        lua_setfield(L, -3, "searchers");
        lua_pop(L, 2);
        return 0;
    } catch (const std::exception& error) {
        RaiseException(L, error);
    }
}

void LuaState::Close() {
    if (!m_Context) {
        return;
    }
    // From inside a call this only leaves a request, and the state stays open until the outermost
    // EntryGuard ends. The context and loaders then remain until the next Close or Create, where
    // CloseContext finds no state and the rest is cleared.
    if (m_Context->depth > 0) {
        m_Context->closeRequested = true;
        return;
    }
    CloseContext(*m_Context);
    m_Context->owner = nullptr;
    m_Context = nullptr;
    m_Loaders.reset();
}

bool LuaState::IsOpen() const noexcept {
    return m_Context && m_Context->IsOpen();
}

// True between a Close made inside a call and the end of the outermost call, while scripts can
// still run.
bool LuaState::IsClosePending() const noexcept {
    return IsOpen() && m_Context->closeRequested;
}

lua_State* LuaState::Raw() const noexcept {
    return IsOpen() ? m_Context->L : nullptr;
}

LuaState* LuaState::From(lua_State* L) noexcept {
    return L ? ContextOf(L).owner : nullptr;
}

lua_State* LuaState::RequireOpen() const {
    if (!IsOpen()) {
        throw InvalidOperationError("the script state is not open");
    }
    return m_Context->L;
}

// --- Running -------------------------------------------------------------------------------------

void LuaState::PushEnvironment(lua_State* L, const LuaTable& environment) {
    if (!environment) {
        return;
    }
    if (!PushReference(L, *environment.Value().Reference())) {
        throw ScriptError("the environment is a table of another script state");
    }
    // The first upvalue of a main chunk is its `_ENV`, so this redirects all of the chunk's global
    // names. The table is popped by the call.
    lua_setupvalue(L, -2, 1);
}

// Expects the chunk directly above the handler. The results take the chunk's place: with the
// handler at 1 and three results, they are at 2, 3 and 4.
std::vector<ScriptValue> LuaState::CallChunk(lua_State* L, int handler) {
    if (lua_pcall(L, 0, LUA_MULTRET, handler) != LUA_OK) {
        size_t length = 0;
        const char* text = lua_tolstring(L, -1, &length);
        throw MakeScriptError(text ? std::string_view(text, length) : "script error");
    }
    std::vector<ScriptValue> results;
    for (int i = handler + 1, top = lua_gettop(L); i <= top; ++i) {
        // A nil result keeps its place in the list as an empty value, so positions match the
        // script's `return`.
        results.push_back(lua_isnil(L, i) ? ScriptValue() : ScriptValue(MakeReference(L, i)));
    }
    return results;
}

std::vector<ScriptValue> LuaState::Run(std::string_view source, std::string_view chunkName,
                                       const LuaTable& environment) {
    lua_State* L = RequireOpen();
    // Declared before the stack guard, so that the stack is reset first and a pending close runs
    // after it.
    EntryGuard entry(*m_Context);
    StackGuard stack(L);
    lua_pushcfunction(L, &Lua::Traceback);
    int handler = stack.Top() + 1;
    // Text only: Lua does not check precompiled chunks, and a broken one can corrupt memory.
    if (luaL_loadbufferx(L, source.data(), source.size(), ChunkName(chunkName).c_str(), "t") !=
        LUA_OK) {
        // A syntax error happens before anything runs, so there is no trace to split off.
        throw ScriptError(lua_tostring(L, -1));
    }
    PushEnvironment(L, environment);
    return CallChunk(L, handler);
}

std::vector<ScriptValue> LuaState::Run(std::span<const uint8_t> source, std::string_view chunkName,
                                       const LuaTable& environment) {
    return Run(std::string_view(reinterpret_cast<const char*>(source.data()), source.size()),
               chunkName, environment);
}

// Produces plain bytes that are not tied to this state, so the chunk can be loaded into others as
// well. Nothing is executed, and so no EntryGuard is needed.
CompiledChunk LuaState::Compile(std::string_view source, std::string_view chunkName) {
    lua_State* L = RequireOpen();
    StackGuard stack(L);
    CompiledChunk chunk;
    chunk.m_Name = ChunkName(chunkName);
    if (luaL_loadbufferx(L, source.data(), source.size(), chunk.m_Name.c_str(), "t") != LUA_OK) {
        throw ScriptError(lua_tostring(L, -1));
    }
    // The 0 keeps debug information, so errors from the loaded chunk still name their lines.
    lua_dump(L, &WriteDump, &chunk.m_Code, 0);
    return chunk;
}

// Makes a new function on each call, with an `_ENV` cell of its own, and returns it without
// running it.
ScriptValue LuaState::Load(const CompiledChunk& chunk, const LuaTable& environment) {
    lua_State* L = RequireOpen();
    StackGuard stack(L);
    if (chunk.IsEmpty()) {
        throw InvalidOperationError("the chunk was never compiled");
    }
    // A dump made by Compile in this process: the one case where a binary chunk is trusted.
    if (luaL_loadbufferx(L, chunk.m_Code.data(), chunk.m_Code.size(), chunk.m_Name.c_str(), "b") !=
        LUA_OK) {
        throw ScriptError(lua_tostring(L, -1));
    }
    PushEnvironment(L, environment);
    return ScriptValue(MakeReference(L, -1));
}

// Pushes the chunk's function, loading it only when the cached one is missing, closed or from
// another state. The cache holds one function, so a chunk that alternates between two states is
// loaded again at each switch.
void LuaState::PushLoaded(lua_State* L, const CompiledChunk& chunk) {
    if (chunk.m_Main.Reference() != nullptr && PushReference(L, *chunk.m_Main.Reference())) {
        return;
    }
    ScriptValue main = Load(chunk);
    // Load resets the stack before it returns, so the function has to be pushed again from its
    // reference.
    PushReference(L, *main.Reference());
    chunk.m_Main = std::move(main);
}

// Runs the chunk's cached function instead of loading it anew. From an empty stack, the handler is
// at 1, the function at 2, the run's environment cell at 3, the holder of the previous cell at 4,
// and the results start at 5.
std::vector<ScriptValue> LuaState::Run(const CompiledChunk& chunk, const LuaTable& environment) {
    lua_State* L = RequireOpen();
    EntryGuard entry(*m_Context);
    StackGuard stack(L);
    lua_pushcfunction(L, &Lua::Traceback);
    int handler = stack.Top() + 1;
    PushLoaded(L, chunk);
    int main = lua_gettop(L);
    // The closures that the chunk makes capture its `_ENV` cell, not its value, so each run gets
    // a cell of its own. The cell it had is put back afterwards: a run of the same chunk nested
    // inside this one must leave this run's environment as it found it.
    if (!environment) {
        lua_pushglobaltable(L);
    } else if (!PushReference(L, *environment.Value().Reference())) {
        throw ScriptError("the environment is a table of another script state");
    }
    PushCell(L);
    // The nil is only a filler: this closure exists to hold on to the chunk's present cell once
    // the join below redirects it.
    lua_pushnil(L);
    PushCell(L);
    int saved = lua_gettop(L);
    // The order matters: first the holder takes over the chunk's current cell, then the chunk gets
    // the new one. The other way round, the old cell would be lost.
    lua_upvaluejoin(L, saved, 1, main, 1);
    lua_upvaluejoin(L, main, 1, saved - 1, 1);
    // lua_pcall consumes the function it calls, and the original is needed afterwards to restore
    // its cell.
    lua_pushvalue(L, main);
    int status = lua_pcall(L, 0, LUA_MULTRET, handler);
    // Done before the status is checked, so a run that fails restores the cell too.
    lua_upvaluejoin(L, main, 1, saved, 1);
    if (status != LUA_OK) {
        size_t length = 0;
        const char* text = lua_tolstring(L, -1, &length);
        throw MakeScriptError(text ? std::string_view(text, length) : "script error");
    }
    std::vector<ScriptValue> results;
    for (int i = saved + 1, top = lua_gettop(L); i <= top; ++i) {
        results.push_back(lua_isnil(L, i) ? ScriptValue() : ScriptValue(MakeReference(L, i)));
    }
    return results;
}

// --- Tables and globals --------------------------------------------------------------------------

RegisteredFunction LuaState::Locate(const ScriptFunction& function) const {
    return IsOpen() ? Lua::Locate(*m_Context, function) : RegisteredFunction();
}

void LuaState::CallRegistered(const RegisteredFunction& function) {
    // An index found in another state's registry would name some unrelated value here, so such a
    // place is ignored.
    if (IsOpen() && function.context == m_Context.Get()) {
        Lua::CallRegistered(*m_Context, function.index);
    }
}

LuaTable LuaState::NewTable() {
    lua_State* L = RequireOpen();
    StackGuard stack(L);
    lua_newtable(L);
    return LuaTable(ScriptValue(MakeReference(L, -1)));
}

LuaTable LuaState::Globals() {
    lua_State* L = RequireOpen();
    StackGuard stack(L);
    lua_pushglobaltable(L);
    return LuaTable(ScriptValue(MakeReference(L, -1)));
}

ScriptValue LuaState::GetGlobal(std::string_view name) {
    lua_State* L = RequireOpen();
    StackGuard stack(L);
    // A raw read of the global table, so no `__index` runs. Dots have no meaning here: "a.b" is
    // looked up as one key, unlike the paths that SetGlobalValue can split.
    lua_pushglobaltable(L);
    lua_pushlstring(L, name.data(), name.size());
    lua_rawget(L, -2);
    return lua_isnil(L, -1) ? ScriptValue() : ScriptValue(MakeReference(L, -1));
}

// With `makeTables`, "game.ui.scale" is walked as "game" and "ui", each created if nil, and the
// value is stored under "scale". Without it, the whole path is a single key. The value is
// converted first, so a failed conversion leaves no new tables behind.
void LuaState::SetGlobalValue(std::string_view path, bool makeTables, const ValueType& type,
                              const void* value) {
    lua_State* L = RequireOpen();
    StackGuard stack(L);
    Lua::PushValue(L, type, value);
    int pushed = lua_gettop(L);
    lua_pushglobaltable(L);
    std::string name(path);
    size_t start = 0;
    if (makeTables) {
        for (size_t dot = name.find('.'); dot != std::string::npos; dot = name.find('.', start)) {
            std::string part = name.substr(start, dot - start);
            GetTableField(L, -1, part);
            if (lua_isnil(L, -1)) {
                lua_pop(L, 1);
                lua_newtable(L);
                // The copy is consumed by the store into the parent, and the original stays on the
                // stack as the next table to walk into.
                lua_pushvalue(L, -1);
                SetTableField(L, -3, part);
            } else if (!lua_istable(L, -1)) {
                // The message names the path so far: if `game.ui` holds a number, it says
                // 'game.ui' is not a table.
                throw InvalidOperationError(
                    Format("'{}' is not a table", std::string_view(name).substr(0, dot)));
            }
            // Drops the parent, so that the top of the stack is again the table to search next.
            lua_remove(L, -2);
            start = dot + 1;
        }
    }
    lua_pushvalue(L, pushed);
    SetTableField(L, -2, name.substr(start));
}

// --- Modules -------------------------------------------------------------------------------------

void LuaState::AddModule(std::string_view name, NativeModuleOpener opener) {
    lua_State* L = RequireOpen();
    StackGuard stack(L);
    lua_getglobal(L, "package");
    lua_getfield(L, -1, "preload");
    lua_pushlightuserdata(L, reinterpret_cast<void*>(opener));
    lua_pushcclosure(L, &OpenNative, 1);
    lua_setfield(L, -2, std::string(name).c_str());
}

void LuaState::AddModuleLoader(ModuleBytesLoader loader) {
    // The loader list exists only once Create has run and is discarded on closing, so loaders have
    // to be added again for each new state.
    RequireOpen();
    m_Loaders->list.push_back({std::move(loader), nullptr});
}

void LuaState::AddRawModuleLoader(ModuleRawLoader loader) {
    RequireOpen();
    m_Loaders->list.push_back({nullptr, std::move(loader)});
}

// Follows the protocol of Lua's searchers: two results, the chunk and a string that `require`
// passes on to it, mean found; a single string is the reason that `require` puts in its error if
// nothing else finds the module.
int LuaState::SearchModule(lua_State* L) {
    std::string name = luaL_checkstring(L, 1);
    // Null when the LuaState was destroyed during the call that is still running; the loop is then
    // skipped and the module is reported as not found.
    LuaState* owner = ContextOf(L).owner;
    try {
        // By index, with each loader copied: a loader may add loaders.
        for (size_t i = 0; owner && i < owner->m_Loaders->list.size(); ++i) {
            Loaders::Loader loader = owner->m_Loaders->list[i];
            if (loader.bytes) {
                // The loader gets a string of its own, so `name` stays as requested for the error
                // message below.
                std::string chunk = name;
                std::optional<Bytes> source = loader.bytes(chunk);
                if (!source) {
                    continue;
                }
                const auto& data = source->data;
                if (luaL_loadbufferx(L, reinterpret_cast<const char*>(data.data()), data.size(),
                                     ChunkName(chunk).c_str(), "t") != LUA_OK) {
                    RaiseError(L, Format("error loading module '{}' from '{}':\n\t{}", name, chunk,
                                         lua_tostring(L, -1)));
                }
                lua_pushlstring(L, chunk.data(), chunk.size());
                return 2;
            }
            int top = lua_gettop(L);
            // A negative status means the module is not this loader's, and anything it pushed is
            // dropped. Zero means success with exactly one function pushed. A positive status
            // stops the search as a failure, with the message on top if there is one.
            int status = loader.raw(L, name);
            if (status < 0) {
                lua_settop(L, top);
                continue;
            }
            if (status == 0) {
                if (lua_gettop(L) != top + 1 || !lua_isfunction(L, -1)) {
                    RaiseError(L, Format("the loader of module '{}' gave no chunk", name));
                }
                lua_pushlstring(L, name.data(), name.size());
                return 2;
            }
            // The height is compared because the module name is itself a string on the stack: a
            // loader that pushed nothing would otherwise have that name reported as its error.
            std::string message = lua_gettop(L) > top && lua_isstring(L, -1)
                                      ? lua_tostring(L, -1)
                                      : std::string("unknown failure");
            RaiseError(L, Format("error loading module '{}':\n\t{}", name, message));
        }
    } catch (const std::exception& error) {
        RaiseException(L, error);
    }
    lua_pushfstring(L, "no module '%s' in the module loaders", name.c_str());
    return 1;
}

// --- Upkeep --------------------------------------------------------------------------------------

bool LuaState::Tick() {
    lua_State* L = Raw();
    if (L == nullptr || m_BytesAfterCycle == MemoryUsed()) {
        return false;
    }
    if (lua_gc(L, LUA_GCSTEP, 0) != 0) {
        m_BytesAfterCycle = MemoryUsed();
        return false;
    }
    // With no count stored, the comparison above cannot match, so the next tick carries on with
    // the cycle.
    m_BytesAfterCycle.reset();
    return true;
}

void LuaState::CollectGarbage() {
    if (lua_State* L = Raw()) {
        lua_gc(L, LUA_GCCOLLECT);
        // Recorded as at the end of a stepped cycle, so Tick does not begin another until memory
        // use changes.
        m_BytesAfterCycle = MemoryUsed();
    }
}

size_t LuaState::MemoryUsed() const {
    lua_State* L = Raw();
    if (L == nullptr) {
        return 0;
    }
    // Lua gives whole kilobytes and the remaining bytes separately: 130 and 512 make 133632.
    return static_cast<size_t>(lua_gc(L, LUA_GCCOUNT)) * 1024 +
           static_cast<size_t>(lua_gc(L, LUA_GCCOUNTB));
}

// Does not throw: it returns Lua's status and leaves the function or the error message on top.
// This matches what SearchModule expects of a raw loader, which can return the status as it is.
int LuaState::LoadChunk(lua_State* L, std::span<const uint8_t> source, std::string_view chunkName) {
    return luaL_loadbufferx(L, reinterpret_cast<const char*>(source.data()), source.size(),
                            ChunkName(chunkName).c_str(), "t");
}

void LuaState::PushValue(lua_State* L, const ValueType& type, const void* value) {
    Lua::PushValue(L, type, value);
}

// Meant for native functions that Lua calls: a failed conversion becomes a Lua error, so it needs
// a protected call further out. The stack index doubles as the argument number in the message.
void LuaState::ReadValue(lua_State* L, int index, const ValueType& type, void* out) {
    try {
        Lua::ReadValue(L, index, type, out);
    } catch (const ConversionError& error) {
        RaiseError(L, Format("bad argument #{} ({})", index, error.what()));
    }
}

} // namespace Vantor
