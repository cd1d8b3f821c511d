#pragma once

namespace Vantor {

class LuaState;

/// Makes the native modules that scripts may `require` known to a state: "pb", "pb.buffer",
/// "pb.conv", "pb.slice", "zlib", "lz4", "rapidjson", "pack", "struct", "timeouts", "timeout",
/// "fixmath16" and "sqlite3", in that order. None is opened here: each opens on its first
/// `require`, and later ones return the same value. docs/lua-modules.md describes what they offer.
void RegisterNativeModules(LuaState& lua);

} // namespace Vantor
