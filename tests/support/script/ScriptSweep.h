#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/script/LuaState.h"

namespace Vantor {

/// What a sweep over the script API found.
struct ScriptSweepResult {
    int calls = 0;  ///< Calls made from Lua.
    int errors = 0; ///< Calls that ended in a Lua error, the expected end of most of them.
    /// Calls that ended in anything but a return or a Lua error raised by the binding: a native
    /// exception that reached Lua unconverted, or a failure of the state itself.
    std::vector<std::string> failures;
};

/// Calls every script-visible method, static function and constructor of every described type,
/// and writes every writable field and property, from Lua, with no arguments, nil arguments and
/// wrong-typed ones (a string, a table, numbers, a boolean, a function, a destroyed object), on
/// a live, a destroyed and a wrong self. Members flagged `Unsafe` are left out. A crash ends the
/// test process; everything else is reported in the result.
///
/// It walks `Registry::Instance().Types()`, so a library's test can register its types, open a
/// state and run it over them: pass `include` to keep to those types.
ScriptSweepResult SweepScriptApi(LuaState& state,
                                 const std::function<bool(const TypeInfo&)>& include = {});

} // namespace Vantor
