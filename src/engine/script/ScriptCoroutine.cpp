/*
 * Compiles Lua source into a coroutine and keeps just one Lua closure for it, which every later
 * resume calls. That closure remembers the outcome: once it is no longer "running", the coroutine
 * is left alone and the same text comes back.
 */
#include "engine/script/ScriptCoroutine.h"

#include "engine/script/LuaState.h"

namespace Vantor {

ScriptCoroutine::ScriptCoroutine(LuaState& lua, std::string_view source,
                                 std::string_view chunkName) {
    // A failed `load` yields a closure that returns the message, so both cases are stepped alike.
    // The "@" makes Lua report the name as a file name.
    auto made = lua.Run(R"lua(
        return function(source, name)
            local chunk, problem = load(source, "@" .. name)
            if not chunk then
                return function() return problem end
            end
            local routine = coroutine.create(chunk)
            local outcome = "running"
            return function()
                if outcome ~= "running" then
                    return outcome
                end
                local ok, failure = coroutine.resume(routine)
                if not ok then
                    outcome = debug.traceback(routine, tostring(failure))
                elseif coroutine.status(routine) == "dead" then
                    outcome = "done"
                end
                return outcome
            end
        end
    )lua",
                        "=coroutine");
    m_Step = CallScript<ScriptValue>(made.at(0), std::string(source), std::string(chunkName));
}

// Values the chunk passes to `coroutine.yield` are dropped.
std::string ScriptCoroutine::Resume() {
    return CallScript<std::string>(m_Step);
}

} // namespace Vantor
