#pragma once

namespace Vantor {

/// Describes the Lua host's types: the host, script behaviours and the script helpers.
void RegisterContentLuaTypes();

} // namespace Vantor
