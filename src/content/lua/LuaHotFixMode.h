#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/ValueType.h"

namespace Vantor {

class LuaBehaviour;

/// Lets a developer change Lua scripts and JSON data of a running game: while it is on, the
/// module loader takes a script from the hot-reload folders of the game cache ("lua/", "data/",
/// "assembly/") before any other source, and `ReloadFile` rebuilds the behaviours that run a
/// changed file or hands a plain module to the game's own hot-update code (the global "HU").
class LuaHotFixMode {
public:
    static inline bool Enabled = false;
    static constexpr std::string_view LUA_GMAE_EP_ROOT = "assets/expansionpack/game/lua/";
    static constexpr std::string_view LUA_GAME_BP_ROOT = "assets/game/lua/";
    static constexpr std::string_view LUA_JSON_EP_ROOT = "assets/expansionpack/game/data/json/";
    static constexpr std::string_view LUA_JSON_BP_ROOT = "assets/game/data/json/";

    /// The hot-reload copy of an asset path, or none.
    static std::optional<Bytes> LoadLuaFile(std::string_view path);
    /// Whether the hot-reload copy of a path exists; a path outside the roots counts as existing.
    static bool IsExists(std::string_view path);
    /// Reloads one changed file.
    static void ReloadFile(std::string_view path);
};

/// Rebuilds one script behaviour from new code.
class LuaHotFixExtern {
public:
    static void LuaHotFix(LuaBehaviour& behaviour, std::string_view fileName);
};

} // namespace Vantor
