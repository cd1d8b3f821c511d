#pragma once

#include <string>
#include <string_view>

#include "engine/script/LuaValue.h"

namespace Vantor {

class LuaState;

/// A chunk run as a Lua coroutine that its owner resumes, once a frame say: inside it,
/// `coroutine.yield()` waits for the next resume. Scripts that play over many frames read as
/// one straight list of steps this way.
class ScriptCoroutine {
public:
    /// Parses `source`; a syntax error is reported by the first `Resume`.
    ScriptCoroutine(LuaState& lua, std::string_view source, std::string_view chunkName);

    /// Runs the chunk to its next yield: "running", "done" once it has returned, or the error
    /// text with the coroutine's traceback. A finished or failed chunk reports the same again.
    std::string Resume();

private:
    ScriptValue m_Step;
};

} // namespace Vantor
