#pragma once

// What the native modules share: the openers, native failures turned into Lua errors, objects in
// userdata, and the checks on arguments. Internal to engine/script/modules; the Lua headers stay in
// its .cpp files, which are the only ones that include this.

#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <lua.hpp>
#include <new>
#include <string_view>
#include <utility>

#include "engine/core/Error.h"

namespace Vantor::LuaModules {

int OpenPb(lua_State* L);
int OpenPbBuffer(lua_State* L);
int OpenPbConv(lua_State* L);
int OpenPbSlice(lua_State* L);
int OpenZlib(lua_State* L);
int OpenLz4(lua_State* L);
int OpenJson(lua_State* L);
int OpenPack(lua_State* L);
int OpenStruct(lua_State* L);
int OpenTimeouts(lua_State* L);
int OpenTimeout(lua_State* L);
int OpenFixMath16(lua_State* L);
int OpenSqlite3(lua_State* L);

/// A Lua function whose native failures become Lua errors: an `Error` with its message, which
/// says what went wrong in the script's terms, any other exception with its text. Lua's own errors
/// are not `std::exception`s and pass through untouched.
template <lua_CFunction F>
int Guarded(lua_State* L) {
    try {
        return F(L);
    } catch (const std::bad_alloc&) {
        return luaL_error(L, "not enough memory");
    } catch (const Error& error) {
        return luaL_error(L, "%s", error.Message().c_str());
    } catch (const std::exception& error) {
        return luaL_error(L, "%s", error.what());
    }
}

/// Runs `body`, raising the `Error`s that it throws as Lua errors that start with the function's
/// name.
template <class Body>
int Named(lua_State* L, const char* function, Body&& body) {
    try {
        return body();
    } catch (const Error& error) {
        return luaL_error(L, "%s: %s", function, error.Message().c_str());
    }
}

/// One function of a module or a method of an object.
struct Function {
    const char* name;
    lua_CFunction function;
};

/// Sets the functions into the table on top of the stack.
template <size_t N>
void SetFunctions(lua_State* L, const Function (&functions)[N]) {
    for (const Function& function : functions) {
        lua_pushcfunction(L, function.function);
        lua_setfield(L, -2, function.name);
    }
}

/// A new module table holding `functions`, left on the stack.
template <size_t N>
void NewModule(lua_State* L, const Function (&functions)[N]) {
    lua_createtable(L, 0, static_cast<int>(N));
    SetFunctions(L, functions);
}

// --- Objects in userdata -------------------------------------------------------------------------

/// Destroys the object of a userdata made by `NewObject`; the metatable's `__gc`.
template <class T>
int DestroyObject(lua_State* L) {
    static_cast<T*>(lua_touserdata(L, 1))->~T();
    return 0;
}

/// Makes (once per state) the metatable named `name` for objects of type T: `__gc` destroys the
/// object, `__index` is a table of the methods, `__name` names the type in messages. Leaves it on
/// the stack.
template <class T, size_t N>
void DefineClass(lua_State* L, const char* name, const Function (&methods)[N]) {
    if (luaL_newmetatable(L, name) == 0) {
        return;
    }
    lua_pushcfunction(L, &DestroyObject<T>);
    lua_setfield(L, -2, "__gc");
    lua_createtable(L, 0, static_cast<int>(N));
    SetFunctions(L, methods);
    lua_setfield(L, -2, "__index");
}

/// Pushes a new userdata holding a T made from `args`, with the metatable `name` (defined before)
/// and `userValues` user values.
template <class T, class... Args>
T* NewObject(lua_State* L, const char* name, int userValues, Args&&... args) {
    void* memory = lua_newuserdatauv(L, sizeof(T), userValues);
    T* object = new (memory) T(std::forward<Args>(args)...);
    luaL_setmetatable(L, name);
    return object;
}

template <class T>
T& CheckObject(lua_State* L, int index, const char* name) {
    return *static_cast<T*>(luaL_checkudata(L, index, name));
}

// --- Arguments -----------------------------------------------------------------------------------

inline std::string_view CheckBytes(lua_State* L, int index) {
    size_t size = 0;
    const char* data = luaL_checklstring(L, index, &size);
    return {data, size};
}

inline void PushBytes(lua_State* L, std::string_view bytes) {
    lua_pushlstring(L, bytes.data(), bytes.size());
}

/// The integer value of a Lua integer, or of a float that holds one exactly.
inline bool ToExactInteger(lua_State* L, int index, lua_Integer& out) {
    int isInteger = 0;
    out = lua_tointegerx(L, index, &isInteger);
    return isInteger != 0;
}

/// Raises "bad argument #index to 'f' (message)".
[[noreturn]] inline void RaiseArgumentError(lua_State* L, int index, const char* message) {
    luaL_argerror(L, index, message);
    std::terminate(); // luaL_argerror does not return.
}

/// An optional string argument that must be one of `options`; returns its position there.
template <size_t N>
int CheckOption(lua_State* L, int index, const char* fallback, const char* const (&options)[N]) {
    const char* given = fallback ? luaL_optstring(L, index, fallback) : luaL_checkstring(L, index);
    for (size_t i = 0; i < N; ++i) {
        if (std::string_view(given) == options[i]) {
            return static_cast<int>(i);
        }
    }
    luaL_Buffer message;
    luaL_buffinit(L, &message);
    luaL_addstring(&message, "one of ");
    for (size_t i = 0; i < N; ++i) {
        luaL_addstring(&message, i ? ", '" : "'");
        luaL_addstring(&message, options[i]);
        luaL_addchar(&message, '\'');
    }
    luaL_addstring(&message, " expected, got '");
    luaL_addstring(&message, given);
    luaL_addchar(&message, '\'');
    luaL_pushresult(&message);
    RaiseArgumentError(L, index, lua_tostring(L, -1));
}

} // namespace Vantor::LuaModules
